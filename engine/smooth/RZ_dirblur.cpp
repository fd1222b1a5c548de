// Directional blur: RZ_calcPixelDirBlur ("gerichtete Weichzeichnung").
//
// Every pixel becomes the mean of samples on a segment through it, parallel to the line the
// user drew and a quarter of its length (the segment of directional sharpening), and the
// mean is brightened toward a glow (s^2 + mean^2) x 0.707 as far as the masking curve over
// the pixel's luminance allows. The mean divides by the number of samples summed. Segments
// leaving the picture repeat the edge pixels; in panorama mode columns wrap.
//
// Passes: masking curve, main pass (always the full task) into the scratch picture, copy to
// the destination, so source and destination may be the same picture.
#include <algorithm>
#include <cstdint>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen/RZ_sharpencommon.h"

namespace {

struct DirBlurV : TaskParamsV {
    float gamma = 0.0f;  // glow share
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    bool panorama = false;
    RZ_DirSharpenSegment seg{};
    const RZ_DirSegmentRows* rows = nullptr;
};

TaskFuncParams TaskParams;
DirBlurV s_v;

void RZ_TaskPre1_calcPixelDirBlur(TaskFuncParams tp)
{
    RZ_SharpenCurveTable(tp.yfrom, tp.yto, RZ_temp_table, tp.params->p[2]);
}

// Blurred colour of pixel (x, y) with colour s; rowSums: the segment sums of its row, or
// null to sum the pixel's own segment.
RZ_float3 Blurred(const DirBlurV& v, RZ_float3 s, int x, int y, const uint32_t* rowSums)
{
    int64_t sum[3];
    RZ_DirPixelSums(rowSums, v.seg, v, v.panorama, x, y, sum);
    const float M = RZ_temp_table[(int)((v.lr * s.x + v.lg * s.y + v.lb * s.z) * 65535.0f) & 0xFFFF];
    auto ch = [&](float sk, int64_t sumk) {
        const float mu = (float)sumk * v.seg.meanFactor;
        const float G = std::min(1.0f, (sk * sk + mu * mu) * 0.707f);
        return sk * (1.0f - M) + (mu * (1.0f - v.gamma) + G * v.gamma) * M;
    };
    return RZ_float3{ch(s.x, sum[0]), ch(s.y, sum[1]), ch(s.z, sum[2])};
}

void RZ_Task_calcPixelDirBlur(TaskFuncParams tp) { RZ_DirSegmentTask<DirBlurV>(tp, Blurred); }

}  // namespace

int RZ_calcPixelDirBlur(unsigned width, unsigned height, unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const int go =
        RZ_SharpenBegin(&s_v, &TaskParams, width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
    if (go != 1)
        return go;
    const int w = s_v.width, h = s_v.height;
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(w, h, 6));
    if (scratch == nullptr || RZ_FramePrepareLayer(&s_v, 3, 4) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    const float* line = params->p[1];
    s_v.gamma = params->p[0][0];
    s_v.seg = RZ_DirSharpenSegmentOf(line[0] * (float)w, line[1] * (float)h, line[2] * (float)w, line[3] * (float)h,
                                     params->previewscalingfactor);
    s_v.lr = params->lumr;
    s_v.lg = params->lumg;
    s_v.lb = params->lumb;
    s_v.panorama = RZ_UI_GetPanoramaMode() != 0;
    const RZ_DirSegmentRows rows(s_v.seg, w, h, s_v.panorama, RZ_FrameThreads() * RZ_FrameMultiplier());
    if (!rows.ok())
        return RZ_ERR_NOMEMORY;
    s_v.rows = &rows;
    s_v.destination = scratch;
    TaskParams.pv = &s_v;
    TaskParams.params = params;
    const bool complete =
        RZ_FramePre1Pass(RZ_TaskPre1_calcPixelDirBlur, &TaskParams) &&
        RZ_FrameMainPass(RZ_Task_calcPixelDirBlur, &TaskParams, h, RZ_FRAME_PROGRESS_EVERY_BATCH);
    RZ_FrameFinish(complete, destination, scratch, (size_t)w * (size_t)h * 6);
    return RZ_OK;
}
