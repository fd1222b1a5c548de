// Per-kernel queries, all answered from the kernel list RZ_kernellist.def.
#include "frame/RZ_queries.h"

#include <cmath>
#include <cstring>

#include "core/RZ_settings.h"
#include "frame/RZ_dispatch.h"

unsigned forceCPU_RZ_loaded = 0;
int forceCPU_RZ_calcPixelReExposePicture = 0;
int forceCPU_RZ_calcPixelSyntheticExposePicture = 0;
int forceCPU_RZ_calcPixelColorIntensity = 0;
int forceCPU_RZ_calcPixelDeNoiseMedian = 0;
int forceCPU_RZ_calcPixelSharpen = 0;
int forceCPU_RZ_calcPixelColorSpaceConversion = 0;
int forceCPU_RZ_calcPixelDeNoiseLumHD = 0;
int forceCPU_RZ_calcPixelHDLumSharpen = 0;
int forceCPU_RZ_calcPixelHDRlumentropy = 0;
int forceCPU_RZ_calcPixelHDRlumrgb = 0;
int forceCPU_RZ_calcPixelHDRlinear = 0;
int forceCPU_RZ_calcPixelHDRloglinear = 0;
int forceCPU_RZ_calcPixelHDRquadriclinear = 0;
int forceCPU_RZ_calcPixelHDRsatlig = 0;

namespace {

// Skip-test rules (see Skippable below). NEVER: no rule.
enum SkipRule {
    SKIP_NEVER,
    SKIP_P0P2,         // p0 and p2 off
    SKIP_P0P3,         // p0 and p3 off
    SKIP_P0P1,         // p0 and p1 off
    SKIP_P1P2,         // p1 and p2 off
    SKIP_P1P3,         // p1 and p3 off
    SKIP_P1P4,         // p1 and p4 off
    SKIP_LIGHTSHADOW,  // p0 full, p1 off, p2 and p3 centred, p4 off
    SKIP_MANUALBW,     // p0 off, p1 full, p2 off
    SKIP_C012P3,       // p0..p2 centred, p3 off
    SKIP_C012P4,       // p0..p2 centred, p4 off (p3 not looked at)
    SKIP_C01P2,        // p0, p1 centred, p2 off
    SKIP_C0TO5P6,      // p0..p5 centred, p6 off
    SKIP_C0TO7P8,      // p0..p7 centred, p8 off
    SKIP_COLORMIX,     // p0 <= 0 (exactly), p2 off
    SKIP_WHITEBALANCE, // grey colour in row 0 (elements 2..4), p1 off
    SKIP_RADIALBLUR,   // p0 off, p1 centred, p2 off
    SKIP_COLORTEMP,    // p0 within 0.001 of 0.35385185, p2 off
    SKIP_CURVEP1,      // identity curve in row 0, p1 off
    SKIP_BWCORR,       // p0..p7 within 0.4999..0.5001, p8 off
    SKIP_HALFP3,       // p1 within 0.001 of 0.5, p3 off
    SKIP_ZEROP3,       // p1 within 0.001 of 0, p3 off
    SKIP_QUARTERP3     // p1 within 0.001 of 0.25, p3 off
};

enum SizeRule { SIZE_DEF, SIZE_K, SIZE_P0S, SIZE_P0D3S, SIZE_P0, SIZE_S };
enum MultRule { MULT_MNONE, MULT_M090, MULT_M100 };
enum CpuRule { CPU_NO, CPU_YES, CPU_FLAG, CPU_ADAPT };
enum Kind { KIND_NONE, KIND_FOCUS, KIND_ORIGBLEND, KIND_TM, KIND_MASK };

struct QueryRow {
    const char* name;
    SkipRule skip;
    SizeRule size;
    int sizec;
    MultRule mult;
    CpuRule cpu;
    const int* cpuflag;  // the kernel's force-CPU flag for CPU_FLAG, else null
    int full;
    int scale;
    int geom;
    int curve;
    int imp;
    Kind kind;
};

#define RZ_CPUFLAG_FLAG(name) &forceCPU_RZ_calcPixel##name
#define RZ_CPUFLAG_YES(name) nullptr
#define RZ_CPUFLAG_NO(name) nullptr
#define RZ_CPUFLAG_ADAPT(name) nullptr
#define RZ_KERNEL(name, drv, skip, size, sizec, mult, cpu, slow, full, scale, geom, curve, imp, \
                  kind)                                                                         \
    {"RZ_calcPixel" #name, SKIP_##skip, SIZE_##size, sizec, MULT_##mult, CPU_##cpu,           \
     RZ_CPUFLAG_##cpu(name), full, scale, geom, curve, imp, KIND_##kind},
const QueryRow s_rows[] = {
#include "frame/RZ_kernellist.def"
};
#undef RZ_KERNEL
#undef RZ_CPUFLAG_FLAG
#undef RZ_CPUFLAG_YES
#undef RZ_CPUFLAG_NO
#undef RZ_CPUFLAG_ADAPT

static_assert(sizeof(s_rows) / sizeof(s_rows[0]) == RZ_KERNEL_COUNT,
              "the kernel list must hold one row per kernel of the table");

// Names of the fusion's pixel-stack detail modes. They are not kernels of the table (they
// have arguments of their own); only the detail-remove query knows them.
const char* const s_detailModes[] = {
    "RZ_calcPixelDetailMedian",        "RZ_calcPixelDetailRGBMedian",
    "RZ_calcPixelDetailMultiMedian",   "RZ_calcPixelDetailLumBubble",
    "RZ_calcPixelDetailSigma",         "RZ_calcPixelDetailSimpleMedian",
    "RZ_calcPixelDetailCreateLUM",     "RZ_calcPixelDetailCreateDark",
    "RZ_calcPixelDetailCreateBright",  "RZ_calcPixelDetailCreateSaturationMaximum"};

// Walks the rows in table order and returns the answer of the last matching row for
// which `answer` gives one (returns true), else `fallback`. A null name matches nothing.
template <class T, class Answer>
T LastMatch(const char* name, T fallback, Answer answer)
{
    if (name == nullptr)
        return fallback;
    const size_t n = std::strlen(name);
    T result = fallback;
    for (const QueryRow& row : s_rows) {
        T value;
        if (RZ_KernelNameMatches(name, n, row.name) && answer(row, &value))
            result = value;
    }
    return result;
}

// Parameter value pK: the first value of row K.
inline float P(const RZ_Params* params, int k) { return params->p[k][0]; }
inline bool Off(float v) { return v <= 0.001f; }
inline bool Full(float v) { return v >= 0.999f; }
inline bool Centred(float v) { return v >= 0.499f && v <= 0.501f; }
inline bool Near(float v, float target) { return std::fabs(v - target) <= 0.001f; }

bool AllCentred(const RZ_Params* params, int lastRow)
{
    for (int k = 0; k <= lastRow; ++k)
        if (!Centred(P(params, k)))
            return false;
    return true;
}

// True when the controls of a kernel with rule `rule` leave the picture unchanged.
bool Skippable(SkipRule rule, const RZ_Params* params)
{
    const float p0 = P(params, 0), p1 = P(params, 1), p2 = P(params, 2), p3 = P(params, 3);
    switch (rule) {
    case SKIP_P0P2: return Off(p0) && Off(p2);
    case SKIP_P0P3: return Off(p0) && Off(p3);
    case SKIP_P0P1: return Off(p0) && Off(p1);
    case SKIP_P1P2: return Off(p1) && Off(p2);
    case SKIP_P1P3: return Off(p1) && Off(p3);
    case SKIP_P1P4: return Off(p1) && Off(P(params, 4));
    case SKIP_LIGHTSHADOW:
        return Full(p0) && Off(p1) && Centred(p2) && Centred(p3) && Off(P(params, 4));
    case SKIP_MANUALBW: return Off(p0) && Full(p1) && Off(p2);
    case SKIP_C012P3: return AllCentred(params, 2) && Off(p3);
    case SKIP_C012P4: return AllCentred(params, 2) && Off(P(params, 4));
    case SKIP_C01P2: return AllCentred(params, 1) && Off(p2);
    case SKIP_C0TO5P6: return AllCentred(params, 5) && Off(P(params, 6));
    case SKIP_C0TO7P8: return AllCentred(params, 7) && Off(P(params, 8));
    case SKIP_COLORMIX: return p0 <= 0.0f && Off(p2);
    case SKIP_WHITEBALANCE: {
        const float r = params->p[0][2], g = params->p[0][3], b = params->p[0][4];
        return Near(r, g) && Near(r, b) && Near(g, b) && Off(p1);
    }
    case SKIP_RADIALBLUR: return Off(p0) && Centred(p1) && Off(p2);
    case SKIP_COLORTEMP: return Near(p0, 0.35385185f) && Off(p2);
    case SKIP_CURVEP1:
        for (int k = 0; k < 6; ++k)
            if (!Near(params->p[0][2 * k], params->p[0][2 * k + 1]))
                return false;
        return Off(p1);
    case SKIP_BWCORR:
        for (int k = 0; k <= 7; ++k) {
            const float v = P(params, k);
            if (!(v >= 0.4999f && v <= 0.5001f))
                return false;
        }
        return Off(P(params, 8));
    case SKIP_HALFP3: return Near(p1, 0.5f) && Off(p3);
    case SKIP_ZEROP3: return std::fabs(p1) <= 0.001f && Off(p3);
    case SKIP_QUARTERP3: return Near(p1, 0.25f) && Off(p3);
    case SKIP_NEVER:
    default:
        return false;
    }
}

// Kernel size of a row's rule; products in single precision, in the order written.
int SizeOf(const QueryRow& row, const RZ_Params* params)
{
    const float c = (float)row.sizec;
    const float p0 = P(params, 0);
    const float s = params->previewscalingfactor;
    switch (row.size) {
    case SIZE_K: return row.sizec;
    case SIZE_P0S: return (int)(c * p0 * s);
    case SIZE_P0D3S: return (int)(c * p0 / 3.0f * s);
    case SIZE_P0: return (int)p0;
    case SIZE_S: return (int)(c * s);
    case SIZE_DEF:
    default:
        return 500;
    }
}

int KindQuery(const char* name, Kind kind)
{
    return LastMatch<int>(name, 0, [kind](const QueryRow& row, int* v) {
        *v = 1;
        return row.kind == kind;
    });
}

}  // namespace

int RZ_UI_isKernelExecutionNeeded(const char* name, const RZ_Params* params)
{
    return LastMatch<int>(name, 1, [params](const QueryRow& row, int* v) {
        if (row.skip == SKIP_NEVER)
            return false;
        *v = Skippable(row.skip, params) ? 0 : 1;
        return true;
    });
}

int RZ_UI_getKernelSize(const char* name, const RZ_Params* params)
{
    return LastMatch<int>(name, 500, [params](const QueryRow& row, int* v) {
        if (row.size == SIZE_DEF)
            return false;
        *v = SizeOf(row, params);
        return true;
    });
}

float RZ_UI_getSpecificKernelMultiplier(const char* name)
{
    return LastMatch<float>(name, 1.0f, [](const QueryRow& row, float* v) {
        if (row.mult == MULT_MNONE)
            return false;
        *v = row.mult == MULT_M090 ? 0.9f : 1.0f;
        return true;
    });
}

int RZ_UI_checkKernelForcesCPU(const char* name)
{
    const int adaptive = RZ_UI_GetAdaptiveLumPerPixelMode() > 0 ? 1 : 0;
    return LastMatch<int>(name, 0, [adaptive](const QueryRow& row, int* v) {
        switch (row.cpu) {
        case CPU_YES: *v = 1; return true;
        case CPU_FLAG: *v = *row.cpuflag; return true;
        case CPU_ADAPT: *v = adaptive; return true;
        case CPU_NO:
        default:
            return false;
        }
    });
}

int RZ_UI_checkKernelNeedFullSize(const char* name)
{
    return LastMatch<int>(name, 0, [](const QueryRow& row, int* v) {
        *v = 1;
        return row.full != 0;
    });
}

int RZ_UI_checkKernelAllowsScaling(const char* name)
{
    return LastMatch<int>(name, 1, [](const QueryRow& row, int* v) {
        *v = 0;
        return row.scale == 0;
    });
}

int RZ_UI_getKernelGeometryIndex(const char* name)
{
    return LastMatch<int>(name, -1, [](const QueryRow& row, int* v) {
        *v = row.geom;
        return row.geom >= 0;
    });
}

int RZ_UI_getKernelSplineIndex(const char* name)
{
    return LastMatch<int>(name, -1, [](const QueryRow& row, int* v) {
        *v = row.curve;
        return row.curve >= 0;
    });
}

int RZ_UI_getKernelImportance(const char* name)
{
    return LastMatch<int>(name, 3, [](const QueryRow& row, int* v) {
        *v = row.imp;
        return row.imp > 0;
    });
}

int RZ_UI_checkKernelIsDetailRemove(const char* name)
{
    if (name == nullptr)
        return 0;
    const size_t n = std::strlen(name);
    int result = 0;
    for (const char* mode : s_detailModes)
        if (RZ_KernelNameMatches(name, n, mode))
            result = 1;
    return result;
}

int RZ_UI_checkKernelIsFocusStacking(const char* name) { return KindQuery(name, KIND_FOCUS); }
int RZ_UI_checkKernelIsOriginalBlend(const char* name) { return KindQuery(name, KIND_ORIGBLEND); }
int RZ_UI_checkKernelIsTonemapping(const char* name) { return KindQuery(name, KIND_TM); }
int RZ_UI_checkKernelIsMask(const char* name) { return KindQuery(name, KIND_MASK); }
