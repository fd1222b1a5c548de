// The frame's reference windowed effect (see RZ_framewindow.h).
#include "frame/RZ_framewindow.h"

#include "frame/RZ_frame.h"

namespace {

// Adds the optional per-pixel sample counter to the window record.
struct MeanV : RZ_FrameWindowV {
    uint32_t* visits = nullptr;
};

// These file-level statics hold the only task record and window record, so two calls must never
// overlap.
TaskFuncParams TaskParams;
MeanV s_v;

// Weighted channel sums of the window of (x, y).
template <bool Inner>
inline void Sums(const MeanV& v, int x, int y, int dyFirst, int dyLast, float sum[4])
{
    sum[0] = sum[1] = sum[2] = sum[3] = 0.0f;
    // n counts samples whatever their weight, while sum[3] accumulates the total weight used to
    // normalise the channel sums.
    uint32_t n = 0;
    RZ_FrameWindowWalk<Inner>(v, x, dyFirst, dyLast, [&](int dx, int dy, int column) {
        const float w = localexp[RZ_LocalExpIndex(dx, dy)];
        // The walk supplies the source column, which may differ from x + dx where the panorama
        // wrap applies. The row is y + dy, with 3 values per pixel.
        const uint16_t* p = v.source + ((size_t)(y + dy) * (size_t)v.width + (size_t)column) * 3;
        sum[0] += w * p[0];
        sum[1] += w * p[1];
        sum[2] += w * p[2];
        sum[3] += w;
        ++n;
    });
    if (v.visits)
        v.visits[(size_t)y * (size_t)v.width + (size_t)x] = n;
}

struct MeanKernel {
    using V = MeanV;
    template <bool Inner>
    static void Pixel(const V& v, int x, int y, int dyFirst, int dyLast)
    {
        float s[4];
        Sums<Inner>(v, x, y, dyFirst, dyLast, s);
        uint16_t* d = v.destination + ((size_t)y * (size_t)v.width + (size_t)x) * 3;
        for (int c = 0; c < 3; ++c) {
            // Adding 0.5 before truncation rounds the mean. For example, 302 / 4 = 75.5 becomes
            // 76.0 and is stored as 76. A window with no weight writes 0.
            const float m = s[3] > 0.0f ? s[c] / s[3] + 0.5f : 0.0f;
            // Clamping before the cast keeps a rounded 65535.5 from wrapping.
            d[c] = (uint16_t)(int)(m < 65535.0f ? m : 65535.0f);
        }
    }
};

void RZ_Task_calcPixelFrameWindowMeanReduced(TaskFuncParams tp)
{
    RZ_FrameTaskReducedPlain<MeanKernel>(tp);
}

void RZ_Task_calcPixelFrameWindowMeanReduced_split(TaskFuncParams tp)
{
    RZ_FrameTaskReducedSplit<MeanKernel>(tp);
}

void RZ_Task_calcPixelFrameWindowMean(TaskFuncParams tp)
{
    const MeanV& v = *static_cast<const MeanV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        // The window's row span depends only on y, so it is computed once per row and shared by
        // every column.
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        RZ_FrameFullRow(v, y, [&](RZ_float3, int x, int yy) {
            float s[4];
            Sums<false>(v, x, yy, dyFirst, dyLast, s);
            // The mean is multiplied by RZ_FRAME_TOFLOAT to give the float form that
            // RZ_FrameFullRow blends over the source.
            const float k = s[3] > 0.0f ? RZ_FRAME_TOFLOAT / s[3] : 0.0f;
            return RZ_float3{s[0] * k, s[1] * k, s[2] * k};
        });
    }
}

}  // namespace

int RZ_FrameWindowMean(unsigned width, unsigned height, const unsigned short* source,
                       unsigned short* destination, RZ_Params* params, float factor, int form,
                       uint32_t* visits)
{
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, width, height, source, destination, 6, 6, params))
        return RZ_ERR_NOBUFFER;
    s_v.visits = visits;
    // The wrap table is cleared before RZ_FramePrepareWindow so that only a table from the current
    // preparation can be seen.
    s_v.wrap = nullptr;
    // A picture with no rows or columns succeeds after the record is set up, before any buffer is
    // requested.
    if (s_v.width == 0 || s_v.height == 0)
        return RZ_OK;
    s_v.radius = RZ_FrameKernelRadius(params->p[0][0], factor, params, &s_v.step, &s_v.localexpk);

    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(s_v.width, s_v.height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareWindow(&s_v) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 1, 2) != RZ_OK) {
        // The window tables are already prepared at this point, so they are released before
        // failing.
        RZ_FrameReleaseWindow(&s_v);
        return RZ_ERR_NOMEMORY;
    }
    // The passes write into scratch. RZ_FrameFinish copies to destination only when the run
    // completed, which also allows the source and destination to be the same picture.
    s_v.destination = scratch;

    // Split is the default. PLAIN picks the plain reduced walk, BLEND picks the blending task, and
    // AUTO picks the blending task only under the full-task rule. SPLIT and any other form value
    // keep the split task.
    RZ_TaskFunc task = RZ_Task_calcPixelFrameWindowMeanReduced_split;
    if (form == RZ_FRAMEWINDOW_PLAIN)
        task = RZ_Task_calcPixelFrameWindowMeanReduced;
    else if (form == RZ_FRAMEWINDOW_BLEND || (form == RZ_FRAMEWINDOW_AUTO && RZ_FrameUseFullTask(&s_v)))
        task = RZ_Task_calcPixelFrameWindowMean;

    // The && makes a cancelled Pre3 pass skip the main pass, and both results decide whether the
    // scratch is copied.
    const bool complete =
        RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &TaskParams, s_v.radius) &&
        RZ_FrameMainPass(task, &TaskParams, s_v.height, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)s_v.width * (size_t)s_v.height * 6);
    RZ_FrameReleaseWindow(&s_v);
    // A cancelled run also returns RZ_OK. Only the copy in RZ_FrameFinish depends on complete.
    return RZ_OK;
}
