// Oil paint filter (see RZ_oilpaint.h).
#include "painterly/RZ_oilpaint.h"

#include "RZ_kernels.h"
#include "core/RZ_math.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

TaskFuncParams TaskParams;
RZ_FrameWindowV s_v;

// Mean colour of the window of (x, y) when the pixel stands out (levels in mean[]), false
// when it keeps its colour (or the window holds no sample).
template <bool Inner>
inline bool OutlierMean(const RZ_FrameWindowV& v, int x, int y, int dyFirst, int dyLast, int64_t sc, float mean[3])
{
    // n counts the samples, and k counts the samples darker than the pixel.
    uint64_t n = 0, k = 0, r = 0, g = 0, b = 0;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int, int dy, int column) {
        const uint16_t* p = v.source + ((size_t)(y + dy) * (size_t)v.width + (size_t)column) * 3;
        // A sample is darker when its channel sum is below sc, the pixel's own channel sum.
        k += ((int64_t)p[0] + p[1] + p[2]) < sc ? 1u : 0u;
        r += p[0];
        g += p[1];
        b += p[2];
        ++n;
    });
    // The pixel keeps its colour when k lies strictly between n/4 and 3n/4 (integer shifts). For
    // example, with n = 9 the bounds are 2 and 6, so k of 3 to 5 keeps the pixel, while k of 2 or
    // less, or 6 or more, takes the mean.
    if (n == 0 || ((n >> 2) < k && k < ((3 * n) >> 2)))
        return false;
    const float inv = 1.0f / (float)n;
    mean[0] = (float)r * inv;
    mean[1] = (float)g * inv;
    mean[2] = (float)b * inv;
    return true;
}

struct OilKernel {
    using V = RZ_FrameWindowV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        const size_t px = (size_t)y * (size_t)v.width + (size_t)x;
        const uint16_t* s = v.source + px * 3;
        uint16_t* d = v.destination + px * 3;
        float mean[3];
        // The comparison value is the source pixel's own channel sum.
        if (OutlierMean<Inner>(v, x, y, dyFirst, dyLast, (int64_t)s[0] + s[1] + s[2], mean)) {
            // The mean is truncated to 16-bit integers.
            d[0] = (uint16_t)(int)mean[0];
            d[1] = (uint16_t)(int)mean[1];
            d[2] = (uint16_t)(int)mean[2];
        } else {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
    }
};

// Used by RZ_FrameMainPassAuto when it picks the reduced pass; each pixel goes through OilKernel.
void RZ_Task_calcPixelOilpaintReduced(TaskFuncParams tp) { RZ_FrameTaskReducedSplit<OilKernel>(tp); }

void RZ_Task_calcPixelOilpaint(TaskFuncParams tp)
{
    const RZ_FrameWindowV& v = *static_cast<const RZ_FrameWindowV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        // Window rows for this picture row, from radius, step, height and panorama. They are
        // shared by every pixel of the row.
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int x, int yy) {
            float mean[3];
            // The float colour is brought back to the 16-bit scale, truncated, so it can be
            // compared with the samples' integer sums.
            const int64_t sc = (int64_t)((s.x + s.y + s.z) * 65535.0f);
            if (!OutlierMean<false>(v, x, yy, dyFirst, dyLast, sc, mean))
                return s;
            // The mean is scaled back to 0..1 for the full row pass.
            return RZ_float3{mean[0] * RZ_FRAME_TOFLOAT, mean[1] * RZ_FRAME_TOFLOAT, mean[2] * RZ_FRAME_TOFLOAT};
        });
    }
}

}  // namespace

int RZ_calcPixelOilpaint(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                         unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    RZ_FrameWindowV& v = s_v;
    const int go = RZ_SharpenBegin(&v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    v.wrap = nullptr;
    // Radius in pixels. For example, a slider value of 0.1 with both factors at 1 gives 50.
    int m = (int)(500.0f * params->p[0][0] * params->previewscalingfactor * params->unit_kernel_multiplier);
    const int d = RZ_calcLoopstep(params->loopstep, m, params);
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(v.width, v.height, 6));
    // The window is not prepared yet, so there is nothing to release here.
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&v) != RZ_OK || RZ_FramePrepareLayer(&v, 1, 2) != RZ_OK) {
        RZ_FrameReleaseWindow(&v);
        return RZ_ERR_NOMEMORY;
    }
    // The radius is rounded down to a multiple of the step. For example, 50 with a step of 3
    // becomes 48.
    m -= m % d;
    // The radius is clamped to 1..RZ_MAX_KERNEL_HEIGHT. A radius of zero or below becomes 1.
    v.radius = RZ_imin(RZ_MAX_KERNEL_HEIGHT, m <= 0 ? 1 : m);
    v.step = d;
    // Results go to the scratch buffer, so the source can also be the destination.
    v.destination = scratch;
    TaskParams.pv = &v;
    const bool ran = RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelOilpaint, RZ_Task_calcPixelOilpaintReduced,
                                          RZ_FRAME_PROGRESS_EVERY_BATCH);
    // The scratch buffer's contents are written to the destination depending on ran, which is
    // false when cancelled.
    RZ_FrameFinish(ran, destination, scratch, (size_t)v.width * (size_t)v.height * 6);
    RZ_FrameReleaseWindow(&v);
    return RZ_OK;
}
