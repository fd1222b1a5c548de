// Edge enhancers: RZ_calcPixelEnhance ("Kantenverstärker"), RZ_calcPixelColorEnhance
// ("Farbton Kantenverstärker") and RZ_calcPixelArtworkEnhance ("künstlerischer
// Kantenverstärker").
//
// Each compares a pixel's luminance with a window around it, weighting the neighbours by
// distance (localexp) and by luminance difference (so a strong edge does not bleed across),
// and turns the weighted signed differences into a gain on the pixel's colour.
//
// Passes: the luminance picture (16-bit, scratch buffer), the spatial weights, the
// difference tables, then the main pass. The main task reads the source only at its own
// pixel, so it writes the destination directly and source and destination may be the same
// picture. Progress after every batch; with the panorama mode on the window wraps at the
// left and right edges (one wrap table per run).
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "mask/RZ_maskroutines.h"
#include "sharpen/RZ_sharpencommon.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;
constexpr float kMakroMul = 1.3f;  // gain of the detail value in the multiplicative form
constexpr float kMikroMul = 5.0f;  // gain in the additive form

enum Variant { ENHANCE, COLOR, ARTWORK };

struct EnhanceV : RZ_FrameWindowV {
    const uint16_t* lum = nullptr;  // luminance picture
    float u = 0.0f;                 // macro detail (Enhance)
    float t = 0.0f;                 // micro detail (Enhance), micro share e (ColorEnhance)
    float P = 1.0f;                 // difference exponent (ColorEnhance, ArtworkEnhance)
    RZ_float3 target{1.0f, 1.0f, 1.0f};  // hue target direction (ColorEnhance), normalised
    float curve[12] = {};           // masking curve row (Enhance)
    Variant variant = ENHANCE;
};

TaskFuncParams TaskParams;
EnhanceV s_v;

// ---- tables ------------------------------------------------------------------------------

// Bilateral weight of a luminance difference, both halves: 1 / (|d| c + 0.001).
inline float Bilateral(int, float x) { return 1.0f / (x + 0.001f); }

// Signed-difference table of f: -f(i) for +i (neighbour brighter), +f(i) for -i.
template <class F>
inline void FillSignedOdd(float* table, int from, int to, F&& f)
{
    for (int i = from; i < to; ++i) {
        const float v = f((float)i * C);
        table[65536 + i] = -v;
        table[65535 - i] = v;
    }
}

void RZ_TaskPre1_calcPixelEnhance(TaskFuncParams tp)
{
    const EnhanceV& v = *static_cast<const EnhanceV*>(tp.pv);
    RZ_FrameFillSignedTable(RZ_temp_table, tp.yfrom, tp.yto, Bilateral);
    FillSignedOdd(RZ_temp4_table, tp.yfrom, tp.yto, [](float x) { return std::sqrt(x); });
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp3_table, v.curve);
}

// The standard single-precision power with 0^P = 0.
inline float Power(float x, float P) { return x > 0.0f ? RZ_pow(x, P) : 0.0f; }

void RZ_TaskPre1_calcPixelColorEnhance(TaskFuncParams tp)
{
    const EnhanceV& v = *static_cast<const EnhanceV*>(tp.pv);
    const float P = v.P;
    FillSignedOdd(RZ_temp_table, tp.yfrom, tp.yto, [P](float x) { return Power(x, P); });
    RZ_FrameFillSignedTable(RZ_temp4_table, tp.yfrom, tp.yto, Bilateral);
    if (v.variant == COLOR)
        for (int i = tp.yfrom; i < tp.yto; ++i)
            RZ_temp2_table[i] = Power((float)i * C, 24.0f);
}

// ---- per pixel ---------------------------------------------------------------------------

// Effect colour of pixel (x, y) with colour c (0..1); Inner: the whole window lies in the row.
template <bool Inner>
RZ_float3 EnhanceEffect(const EnhanceV& v, RZ_float3 c, int x, int y, int dyFirst, int dyLast)
{
    const uint16_t* lrow = v.lum;
    const size_t w = (size_t)v.width;
    const int Y0 = v.lum[(size_t)y * w + (size_t)x];
    const float q = 1.0f / (std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z) + 0.001f);
    auto sample = [&](int dy, int column) { return (int)lrow[(size_t)(y + dy) * w + (size_t)column]; };

    if (v.variant == ENHANCE) {
        const float* T = RZ_temp_table + 65536 - Y0;
        const float* T4 = RZ_temp4_table + 65536 - Y0;
        float S = 0.0f, V = 0.0f;
        RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
            const int Y1 = sample(dy, column);
            const float a = localexp[RZ_LocalExpIndex(dx, dy)] * T[Y1];
            S += a;
            V += a * T4[Y1];
        });
        const float D = (1.0f / S) * V;
        const float f = kMakroMul * D + 1.0f;
        const float J = (1.0f - v.u) + ((1.0f - v.t) * f + (D * (q * kMikroMul) + 1.0f) * v.t) * v.u;
        const float M = RZ_temp3_table[Y0];
        return RZ_float3{c.x * (1.0f - M) + c.x * J * M, c.y * (1.0f - M) + c.y * J * M,
                         c.z * (1.0f - M) + c.z * J * M};
    }

    if (v.variant == COLOR) {
        const float delta = std::fabs(v.target.x - c.x * q) + std::fabs(v.target.y - c.y * q) +
                            std::fabs(v.target.z - c.z * q);
        const int i = (int)((1.0f + delta * (-0.333333f)) * 65535.0f) & 0xFFFF;
        const float H = (RZ_temp2_table[i] - 0.1f) / 0.9f;
        if (!(H > 0.0f))
            return c;
        const float* T = RZ_temp_table + 65536 - Y0;
        const float* T4 = RZ_temp4_table + 65536 - Y0;
        float S = 0.0001f, U = 0.0f;
        RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
            const int Y1 = sample(dy, column);
            const float a = localexp[RZ_LocalExpIndex(dx, dy)] * T4[Y1];
            S += a;
            U += a * T[Y1];
        });
        const float J = (1.0f / S) * U;
        const float K = J + 1.0f;
        const float G = (1.0f - H) + ((q * 5.0f * J + 1.0f) * v.t + K * (1.0f - v.t)) * H;
        return RZ_float3{c.x * G, c.y * G, c.z * G};
    }

    // ARTWORK: bilateral local mean Ya, then the signed differences to it.
    const float* T4c = RZ_temp4_table + 65536 - Y0;
    float S1 = 0.0f, A = 0.0f;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const int Y1 = sample(dy, column);
        const float a = localexp[RZ_LocalExpIndex(dx, dy)] * T4c[Y1];
        S1 += a;
        A += a * (float)Y1;
    });
    // The mean level is rounded, not truncated: a flat window's mean comes out a hair below
    // its level in single precision, and one level lower reads the far side of the nearly
    // sign-like difference table (a flat picture would turn almost black).
    int Ya = (int)(((A * C) / S1) * 65535.0f + 0.5f);
    Ya = Ya < 0 ? 0 : (Ya > 65535 ? 65535 : Ya);
    const float* T = RZ_temp_table + 65536 - Ya;
    const float* T4 = RZ_temp4_table + 65536 - Ya;
    float S2 = 0.0f, U = 0.0f;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const int Y1 = sample(dy, column);
        const float a = localexp[RZ_LocalExpIndex(dx, dy)] * T4[Y1];
        S2 += a;
        U += a * T[Y1];
    });
    const float G = U / S2 + 1.0f;
    return RZ_float3{c.x * G, c.y * G, c.z * G};
}

struct EnhanceKernel {
    using V = EnhanceV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const RZ_float3 c = RZ_FrameReadPixel(v.source + px * 3);
        const RZ_float3 e = EnhanceEffect<Inner>(v, c, x, y, dyFirst, dyLast);
        const float ef[3] = {e.x, e.y, e.z};
        RZ_SharpenStore<false>(v, v.destination + px * 3, c, ef, 1.0f);
    }
};

void RZ_Task_calcPixelEnhanceReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<EnhanceKernel>(tp); }

void RZ_Task_calcPixelEnhance(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<EnhanceV>(tp, [](const EnhanceV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
        return EnhanceEffect<false>(v, s, x, y, dyFirst, dyLast);
    });
}

// ---- driver ------------------------------------------------------------------------------

// The common driver. layerRow / geometryRow: the operator's combo and geometry rows.
int RunEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
               unsigned sb, unsigned db, RZ_Params* params, Variant variant, int layerRow, int geometryRow)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, sb, db, params);
    if (go != 1)
        return go;
    s_v.wrap = nullptr;
    s_v.variant = variant;
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], RZ_FRAME_RADIUS_WIDE, params, &s_v.step, &s_v.localexpk);
    // The artistic enhancer's spatial scale is 1 / r^2: its weights are practically uniform.
    if (variant == ARTWORK)
        s_v.localexpk = 1.0f / (float)(s_v.radius * s_v.radius);
    switch (variant) {
    case ENHANCE:
        s_v.u = params->p[1][0];
        s_v.t = params->p[2][0];
        for (int i = 0; i < 12; ++i)
            s_v.curve[i] = params->p[3][i];
        break;
    case COLOR:
        s_v.P = 1.0f + params->p[1][0] * (-0.5f);
        s_v.t = params->p[2][0];
        s_v.target = RZ_normalize(params->p[3][2] + 0.001f, params->p[3][3] + 0.001f, params->p[3][4] + 0.001f);
        break;
    case ARTWORK:
        s_v.P = params->p[1][0] * (-0.5f) + 0.5f + 0.001f;
        break;
    }

    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    s_v.lum = lum;
    if (RZ_FramePrepareLayer(&s_v, layerRow, geometryRow) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&s_v) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    const EnhanceV prepared = s_v;
    RZ_Mask_LuminanceMap(source, nullptr, lum, prepared.width, prepared.height, params);
    s_v = prepared;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    if (!RZ_FrameCancelled() && RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
        RZ_FramePre1Pass(variant == ENHANCE ? RZ_TaskPre1_calcPixelEnhance : RZ_TaskPre1_calcPixelColorEnhance,
                         &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelEnhance, RZ_Task_calcPixelEnhanceReduced_split,
                             RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&s_v);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunEnhance(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, ENHANCE, 4, 5);
}

int RZ_calcPixelColorEnhance(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                             unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunEnhance(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, COLOR, 4, 5);
}

int RZ_calcPixelArtworkEnhance(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params)
{
    return RunEnhance(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, ARTWORK, 2, 3);
}
