// Pencil, colour-pencil and comic drawing (see RZ_drawing.h).
#include "painterly/RZ_drawing.h"

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_maskdetail.h"
#include "painterly/RZ_painterlycommon.h"
#include "sharpen/RZ_sharpencommon.h"
#include "tonal/RZ_tonalpass.h"

namespace {

constexpr float K = RZ_FRAME_TOFLOAT;

TaskFuncParams TaskParams;
RZ_PainterlyWindowV s_pencil;

// ---- Pencil and colour pencil ------------------------------------------------------------------------

void RZ_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp)
{
    const RZ_PainterlyWindowV& v = *static_cast<const RZ_PainterlyWindowV*>(tp.pv);
    const float e1 = v.e1 + 0.001f;
    RZ_PainterlyFillDifferenceTable(RZ_temp_table, tp.yfrom, tp.yto, [e1](int, float x) { return RZ_pow(x, e1); });
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp2_table, v.curve);
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp3_table[i] = RZ_pow((float)i * K, v.e2);
}

// The colour pencil's tables are the pencil's.
void RZ_TaskPre1_calcPixelColorPencilPaint(TaskFuncParams tp) { RZ_TaskPre1_calcPixelPencilPaint(tp); }

// Stroke strength of pixel (x, y) with centre luminance lc: the window's mean difference
// weight m, t = (m - 0.4) x 1.66666, 0 below 0, else the stroke table at t.
template <bool Inner>
inline float StrokeStrength(const RZ_PainterlyWindowV& v, int x, int y, int dyFirst, int dyLast, int lc)
{
    const float m = RZ_PainterlyMeanDifference<Inner>(v, RZ_temp_table, x, y, dyFirst, dyLast, lc);
    const float t = (m - 0.4f) * 1.66666f;
    if (t < 0.0f)
        return 0.0f;
    return RZ_temp3_table[RZ_TonalIndex(t * 65535.0f)];
}

// Reduced form (16-bit levels, no layer, opacity or geometry) of both pencils.
template <bool Colour>
struct PencilKernel {
    using V = RZ_PainterlyWindowV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * 3;
        uint16_t* d = v.destination + px * 3;
        const int lc = v.lum[px];
        const float lambda = StrokeStrength<Inner>(v, x, y, dyFirst, dyLast, lc);
        const float G = RZ_temp2_table[lc];
        uint16_t out[3];
        for (int c = 0; c < 3; ++c) {
            const float S = (float)s[c];
            if (!Colour) {
                out[c] = (uint16_t)(int)(S * (1.0f - G) + G * (65535.0f * (1.0f - lambda)));
            } else {
                const float sc = S * K;
                const float e = sc * (65535.0f - 65535.0f * G) + (sc * lambda + 1.0f - lambda) * 65535.0f * G;
                out[c] = (uint16_t)RZ_TonalIndex(e);
            }
        }
        d[0] = out[0];
        d[1] = out[1];
        d[2] = out[2];
    }
};

// Full form: the drawing value of the source colour s, blended by the frame.
template <bool Colour>
void PencilFullTask(TaskFuncParams tp)
{
    RZ_TonalWindowFullTask<RZ_PainterlyWindowV>(
        tp, [](const RZ_PainterlyWindowV& v, RZ_float3 s, int x, int y, int dyFirst, int dyLast) {
            const int lc = v.lum[(size_t)y * (size_t)v.width + (size_t)x];
            const float lambda = StrokeStrength<false>(v, x, y, dyFirst, dyLast, lc);
            const float G = RZ_temp2_table[lc];
            const float c[3] = {s.x, s.y, s.z};
            float e[3];
            for (int k = 0; k < 3; ++k) {
                const float ink = Colour ? c[k] : 0.0f;
                e[k] = c[k] * (1.0f - G) + G * (ink * lambda + 1.0f - lambda);
            }
            return RZ_float3{e[0], e[1], e[2]};
        });
}

void RZ_Task_calcPixelPencilPaint(TaskFuncParams tp) { PencilFullTask<false>(tp); }
void RZ_Task_calcPixelColorPencilPaint(TaskFuncParams tp) { PencilFullTask<true>(tp); }
void RZ_Task_calcPixelPencilPaintReduced_split(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<PencilKernel<false>>(tp); }
void RZ_Task_calcPixelColorPencilPaintReduced_split(TaskFuncParams tp)
{
    RZ_FrameTaskReducedSplit<PencilKernel<true>>(tp);
}

// The common driver of both pencils: radius, luminance picture in the scratch buffer, the
// window and geometry, the tables, the main pass straight into the destination.
int RunPencil(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
              unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params, RZ_TaskFunc pre1, RZ_TaskFunc full,
              RZ_TaskFunc reduced)
{
    RZ_PainterlyWindowV& v = s_pencil;
    const int go = RZ_SharpenBegin(&v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    v.wrap = nullptr;
    const int k = (int)(25.0f * params->previewscalingfactor * params->unit_kernel_multiplier);
    v.radius = RZ_imin(RZ_MAX_KERNEL_HEIGHT, RZ_imax(2, k));
    v.step = 1;
    uint16_t* lum = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 2));
    if (lum == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&v) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    if (RZ_FramePrepareLayer(&v, 3, 4) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    RZ_calcMaskLumPic(source, lum, nullptr, v.width, v.height, params);
    v.lum = lum;
    v.e1 = 1.0f - (0.16f * params->p[0][0] + 0.74f);
    v.e2 = (1.0f - params->p[1][0]) * 0.5f + 0.4f;
    std::memcpy(v.curve, params->p[2], sizeof(v.curve));
    TaskParams.pv = &v;
    TaskParams.params = params;
    if (!RZ_FrameCancelled() && RZ_FramePre1Pass(pre1, &TaskParams))
        RZ_FrameMainPassAuto(&TaskParams, full, reduced, RZ_FRAME_PROGRESS_EVERY_BATCH | RZ_FRAME_FINISH_BEGUN);
    RZ_FrameReleaseWindow(&v);
    return RZ_OK;
}

}  // namespace

int RZ_calcPixelPencilPaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                            unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    return RunPencil(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                     RZ_TaskPre1_calcPixelPencilPaint, RZ_Task_calcPixelPencilPaint,
                     RZ_Task_calcPixelPencilPaintReduced_split);
}

int RZ_calcPixelColorPencilPaint(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                 RZ_Params* params)
{
    return RunPencil(width, height, source, destination, srcPixelBytes, dstPixelBytes, params,
                     RZ_TaskPre1_calcPixelColorPencilPaint, RZ_Task_calcPixelColorPencilPaint,
                     RZ_Task_calcPixelColorPencilPaintReduced_split);
}
