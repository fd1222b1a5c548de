// Gradient-domain softening and sharpening: RZ_calcPixelGradientSoften ("Entrauschen
// (soften)") and RZ_calcPixelGradientHDSharpen ("Schärfen HD Gradient").
//
// Each builds a 16-bit field from the luminance gradient shaped by an exponent (inverted
// for softening: high where the picture is flat), runs local contrast on the source with
// its strength at the bottom (softening) or the top (sharpening) of its range, and mixes
// that picture into the source with the weight strength x field. The local-contrast run
// gets a private copy of the record; the caller's record is never written (the geometry of
// the final blend is prepared on a copy too). The blend reads the source only at its own
// pixel and writes the destination directly, so source and destination may be the same.
// Progress: the gradient pass in the first half of the span, the local-contrast run in the
// second.
#include "sharpen/RZ_gradient.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_subkernels.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

// Gradient of pixel (x, y): |Gx| + |Gy| of the normalised weighted differences.
float GradientAt(const RZ_GradientV& v, int x, int y)
{
    const RZ_Params* p = v.params;
    const uint16_t* s = v.source + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
    const float Lc = (float)s[0] * C * p->lumr + (float)s[1] * C * p->lumg + (float)s[2] * C * p->lumb;
    const int r = v.radius, w = v.width, h = v.height;
    const int reach = RZ_GRADIENT_WEIGHT_REACH;
    const int my0 = -r > -y ? -r : -y, my1 = r < h - 1 - y ? r : h - 1 - y;
    float Sx = 0.0f, Sy = 0.0f, Ax = 0.0f, Ay = 0.0f;
    for (int my = my0; my <= my1; ++my) {
        int K = p->lx[RZ_MAX_KERNEL_HEIGHT + my];
        K = K > reach ? reach : K;
        const int nx0 = -K > -x ? -K : -x, nx1 = K < w - 1 - x ? K : w - 1 - x;
        const float* row = v.lum + (size_t)(y + my) * (size_t)w + (size_t)x;
        const float wy = v.weight[my + reach];
        for (int nx = nx0; nx <= nx1; ++nx) {
            const float d = Lc - row[nx];
            Sx += v.weight[nx + reach] * d;
            Sy += wy * d;
            Ax += v.absWeight[nx + reach];
        }
        Ay += (float)(nx1 - nx0 + 1) * v.absWeight[my + reach];
    }
    const float Gx = Ax > 0.0f ? Sx * 5.0f / Ax : Sx;
    const float Gy = Ay > 0.0f ? Sy * 5.0f / Ay : Sy;
    return std::fabs(Gx) + std::fabs(Gy);
}

template <bool Inverted>
void FieldRows(TaskFuncParams tp)
{
    const RZ_GradientV& v = *static_cast<const RZ_GradientV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const float G = GradientAt(v, x, y);
            int index;
            if (Inverted)
                index = G > 1.0f ? 0 : (int)((1.0f - G) * 65535.0f);
            else
                index = G > 1.0f ? 65535 : (int)(G * 65535.0f);
            v.field[(size_t)y * (size_t)v.width + (size_t)x] = (uint16_t)(int)(RZ_temp_table[index] * 65535.0f);
        }
}

// ---- the drivers' record and blend -------------------------------------------------------

struct GradientV : RZ_GradientV {
    const uint16_t* contrast = nullptr;  // local-contrast picture
    float strength = 0.0f;               // s
};

TaskFuncParams TaskParams;
GradientV s_v;
RZ_Params s_own;       // the run's copy of the caller's record (geometry, window outline)
RZ_Params s_contrast;  // the local-contrast run's record

struct BlendKernel {
    using V = GradientV;
    static RZ_float3 Effect(RZ_float3 S, int x, int y, const V& v)
    {
        const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
        const float b = (float)v.field[i] * C * v.strength;
        const RZ_float3 lc = RZ_FrameReadPixel(v.contrast + i * 3);
        return RZ_float3{lc.x * b + S.x * (1.0f - b), lc.y * b + S.y * (1.0f - b), lc.z * b + S.z * (1.0f - b)};
    }
    static void ReducedRow(const V& v, int y)
    {
        const int a = (int)(16384.0f * v.strength);
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x) {
            const size_t i = row + (size_t)x;
            const int e = ((v.field[i] >> 2) * a) >> 14;
            const uint16_t* s = v.source + i * 3;
            const uint16_t* lc = v.contrast + i * 3;
            uint16_t* d = v.destination + i * 3;
            for (int k = 0; k < 3; ++k)
                d[k] = (uint16_t)((s[k] * (16384 - e) + lc[k] * e) >> 14);
        }
    }
};

void RZ_Taskblend_calcPixelGradient(TaskFuncParams tp) { RZ_FrameTaskFull<BlendKernel>(tp); }
void RZ_Taskblend_calcPixelGradientReduced(TaskFuncParams tp) { RZ_FrameTaskReduced<BlendKernel>(tp); }

struct GradientBuffers {
    float* lum = nullptr;
    uint16_t* field = nullptr;
    uint16_t* contrast = nullptr;
    ~GradientBuffers()
    {
        RZ_FrameFree(lum);
        RZ_FrameFree(field);
        RZ_FrameFree(contrast);
    }
};

int RunGradient(unsigned width, unsigned height, unsigned short* source, unsigned short* destination, unsigned sb,
                unsigned db, RZ_Params* params, bool soften)
{
    if (params != nullptr)
        s_own = *params;
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, sb, db, params, &s_own);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    const size_t pixels = (size_t)w * (size_t)h;
    const float c = s_own.p[1][0];
    s_v.strength = s_own.p[2][0];

    GradientBuffers b;
    b.lum = static_cast<float*>(RZ_FrameAlloc(pixels * 4));
    b.field = b.lum ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 2)) : nullptr;
    b.contrast = b.field ? static_cast<uint16_t*>(RZ_FrameAlloc(pixels * 6)) : nullptr;
    if (b.contrast == nullptr)
        return RZ_ERR_NOMEMORY;

    const float vv = soften ? c : 1.0f - c;
    s_v.exponent = (0.75f * vv) * (0.75f * vv) * 4.0f + 0.001f;
    s_v.lum = b.lum;
    s_v.lumOut = b.lum;
    s_v.field = b.field;
    s_v.contrast = b.contrast;
    RZ_GradientWeights(&s_v, (int)(50.0f * s_own.p[0][0] * s_own.previewscalingfactor * s_own.unit_kernel_multiplier));
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelGradient, &TaskParams) ||
        !RZ_FramePre2Pass(RZ_TaskPre2_calcPixelGradient, &TaskParams, h))
        return RZ_OK;
    progressdelta *= 0.5f;
    if (!RZ_FrameMainPass(soften ? RZ_Task_calcPixelCalcInvertedGradient : RZ_Task_calcPixelCalcGradient,
                          &TaskParams, h, RZ_FRAME_PROGRESS_EVERY_BATCH))
        return RZ_OK;
    progressstart += progressdelta;
    RZ_FrameFree(b.lum);
    b.lum = nullptr;

    // Local contrast on the source, strength at the bottom or the top of its range, with the
    // operator's masking curve, normal blend and no geometry, on a private record.
    s_contrast = *params;
    s_contrast.p[0][0] = 0.1f;
    RZ_setKernelSuperquadricTable(
        (int)(50.0f * s_contrast.previewscalingfactor * s_contrast.unit_kernel_multiplier), &s_contrast);
    s_contrast.p[1][0] = soften ? 0.0f : 1.0f;
    std::memcpy(s_contrast.p[2], params->p[4], sizeof(s_contrast.p[2]));
    s_contrast.p[3][0] = 0.0f;
    s_contrast.p[3][1] = 100.0f;
    std::memset(s_contrast.p[4], 0, sizeof(s_contrast.p[4]));
    const int rc = RZ_CallSubKernel("RZ_calcPixelLocalContrast", width, height, source, b.contrast, sb, db,
                                    &s_contrast);
    if (rc != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FrameCancelled())
        return RZ_OK;

    // The final blend, with the geometry prepared on the run's own copy (the local-contrast
    // run keeps its task block and record in its own file).
    if (RZ_FramePrepareLayer(&s_v, 5, 6) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    TaskParams.pv = &s_v;
    TaskParams.params = &s_own;
    RZ_FrameMainPass(RZ_FrameUseFullTask(&s_v) ? RZ_Taskblend_calcPixelGradient : RZ_Taskblend_calcPixelGradientReduced,
                     &TaskParams, h, RZ_FRAME_PROGRESS_NONE | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

}  // namespace

void RZ_GradientWeights(RZ_GradientV* v, int r)
{
    r = r < 1 ? 1 : (r > RZ_GRADIENT_MAX_RADIUS ? RZ_GRADIENT_MAX_RADIUS : r);
    v->radius = r;
    for (int j = -RZ_GRADIENT_WEIGHT_REACH; j <= RZ_GRADIENT_WEIGHT_REACH; ++j) {
        const int a = j < 0 ? -j : j;
        float wj = 0.0f;
        if (j != 0 && a <= r)
            wj = (j < 0 ? -1.0f : 1.0f) * (float)r / (float)(a + 1);
        v->weight[j + RZ_GRADIENT_WEIGHT_REACH] = wj;
        v->absWeight[j + RZ_GRADIENT_WEIGHT_REACH] = std::fabs(wj);
    }
}

void RZ_TaskPre1_calcPixelGradient(TaskFuncParams tp)
{
    const RZ_GradientV& v = *static_cast<const RZ_GradientV*>(tp.pv);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = std::pow((float)i * C, v.exponent);
}

void RZ_TaskPre2_calcPixelGradient(TaskFuncParams tp)
{
    const RZ_GradientV& v = *static_cast<const RZ_GradientV*>(tp.pv);
    const RZ_Params* p = tp.params;
    const int64_t wr = (int)(p->lumr * 16384.0f), wg = (int)(p->lumg * 16384.0f), wb = (int)(p->lumb * 16384.0f);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
            const uint16_t* s = v.source + i * 3;
            v.lumOut[i] = (float)((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) * C;
        }
}

void RZ_Task_calcPixelCalcGradient(TaskFuncParams tp) { FieldRows<false>(tp); }
void RZ_Task_calcPixelCalcInvertedGradient(TaskFuncParams tp) { FieldRows<true>(tp); }

int RZ_calcPixelGradientSoften(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                               unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunGradient(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, true);
}

int RZ_calcPixelGradientHDSharpen(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                  RZ_Params* params)
{
    return RunGradient(width, height, source, destination, srcPixelBytes, dstPixelBytes, params, false);
}
