// Directional sharpening ("Bewegungsunschärfe reduzieren", RZ_calcPixelDirSharpen):
// counters motion blur of a known direction. Every pixel is compared with the mean of the
// picture along a short segment parallel to the line the user drew along the blur, and
// each channel is pushed away from that mean by the power 0.65 of the difference. Strength,
// masking curve, layer blend and geometry follow.
//
// Passes: the power and masking tables, then the main pass (always the full task) into the
// scratch buffer, copied to the destination at the end, so source and destination may be
// the same picture. Progress after every batch. With the panorama mode on, sample columns
// wrap around the width.
#include <cmath>
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

struct DirV : TaskParamsV {
    float strength = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;  // line end points in pixels
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    int panorama = 0;
    RZ_DirSharpenSegment seg{};  // derived once per run from the line
    const RZ_DirSegmentRows* rows = nullptr;
};

TaskFuncParams TaskParams;
DirV s_v;

void RZ_TaskPre1_calcPixelDirSharpen(TaskFuncParams tp)
{
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp2_table[i] = std::pow((float)i * C, 0.65f);
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp_table, tp.params->p[2]);
}

// Masked sharpened colour of pixel (x, y) with colour S; rowSums: the segment sums of its
// row, or null to sum the pixel's own segment.
RZ_float3 DirColour(const DirV& v, RZ_float3 S, int x, int y, const uint32_t* rowSums)
{
    const RZ_DirSharpenSegment& g = v.seg;
    int64_t sum[3];
    RZ_DirPixelSums(rowSums, g, v, v.panorama != 0, x, y, sum);
    const float in[3] = {S.x, S.y, S.z};
    const int mi = (int)((v.lr * S.x + v.lg * S.y + v.lb * S.z) * 65535.0f) & 0xFFFF;
    const float mk = RZ_temp_table[mi];
    float out[3];
    for (int k = 0; k < 3; ++k) {
        const float val = in[k];
        const float mv = (float)sum[k] * g.meanFactor;
        const float diff = std::fabs(mv - val) * 65535.0f;
        const int i = diff > 65535.0f ? 65535 : (int)diff;
        const float sharpened = mv >= val ? val - RZ_temp2_table[i] : val + RZ_temp2_table[i];
        const float sv = sharpened * v.strength + val * (1.0f - v.strength);
        out[k] = val * (1.0f - mk) + sv * mk;
    }
    return RZ_float3{out[0], out[1], out[2]};
}

void RZ_Task_calcPixelDirSharpen(TaskFuncParams tp) { RZ_DirSegmentTask<DirV>(tp, DirColour); }

}  // namespace

RZ_DirSharpenSegment RZ_DirSharpenSegmentOf(float x1, float y1, float x2, float y2, float scaling)
{
    RZ_DirSharpenSegment g{};
    g.dx = x2 - x1;
    g.dy = y2 - y1;
    const float vx = g.dx * 0.125f - g.dx * (-0.125f), vy = g.dy * 0.125f - g.dy * (-0.125f);
    g.length = (int)std::sqrt(vx * vx + vy * vy);
    const int over = g.length - 1000 > 0 ? g.length - 1000 : 0;
    g.step = (int)std::pow((float)over, 0.125f);
    g.step = g.step < 1 ? 1 : g.step;
    const int cap = (int)(500.0f * scaling);
    g.span = g.length < cap ? g.length : cap;
    g.span = g.span < 1 ? 1 : g.span;
    const float b = (float)g.step / (float)g.span;
    g.stepx = vx * b;
    g.stepy = vy * b;
    g.samples = (g.span + g.step - 1) / g.step;
    // The mean divides by the samples actually summed (K x step can pass the span).
    g.meanFactor = C * (1.0f / (float)g.samples);
    return g;
}

int RZ_calcPixelDirSharpen(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go = RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes,
                                   dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    uint16_t* out = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (out == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    s_v.strength = params->p[0][0];
    s_v.x1 = params->p[1][0] * (float)w;
    s_v.y1 = params->p[1][1] * (float)h;
    s_v.x2 = params->p[1][2] * (float)w;
    s_v.y2 = params->p[1][3] * (float)h;
    s_v.seg = RZ_DirSharpenSegmentOf(s_v.x1, s_v.y1, s_v.x2, s_v.y2, params->previewscalingfactor);
    s_v.lr = params->lumr;
    s_v.lg = params->lumg;
    s_v.lb = params->lumb;
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    const RZ_DirSegmentRows rows(s_v.seg, w, h, s_v.panorama != 0, RZ_FrameThreads() * RZ_FrameMultiplier());
    if (!rows.ok())
        return RZ_ERR_NOMEMORY;
    s_v.rows = &rows;
    s_v.destination = out;
    if (!RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDirSharpen, &TaskParams))
        return RZ_OK;
    const bool ran = RZ_FrameMainPass(RZ_Task_calcPixelDirSharpen, &TaskParams, h, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(ran, destination, out, (size_t)w * (size_t)h * 6);
    return RZ_OK;
}
