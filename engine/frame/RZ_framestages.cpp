// Fixed bands, ping-pong passes, layer and blend tasks, stage progress and the composite
// call of the effect frame (see RZ_framestages.h).
#include "frame/RZ_framestages.h"

#include "core/RZ_math.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"

void RZ_FrameSeedBands(int seed, int bands)
{
    if (bands < 1)
        bands = 1;
    if (bands > RZ_FRAME_MAX_FIXED_BANDS)
        bands = RZ_FRAME_MAX_FIXED_BANDS;
    RZ_UI_SetRandomSeed(seed);
    // The random states are drawn in band order from one global sequence, so they depend only on
    // the seed and the band count, never on which thread later uses them.
    for (int k = 0; k < bands; ++k) {
        const int hi = RZ_rand();
        RZ_arrayrandomseed[k] = (hi << 15) | RZ_rand();
    }
}

bool RZ_FrameFixedBandPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, int bands)
{
    // An empty picture counts as done without checking the launch guard or the cancel request.
    if (height <= 0)
        return true;
    RZ_LaunchGuardCheck();
    if (RZ_FrameCancelled())
        return false;
    if (bands < 1)
        bands = 1;
    if (bands > RZ_FRAME_MAX_FIXED_BANDS)
        bands = RZ_FRAME_MAX_FIXED_BANDS;
    RZ_RunBands(task, tp, height, bands);
    // Cancel is checked again after the bands ran, so a request made during the pass also gives
    // false.
    return !RZ_FrameCancelled();
}

const uint16_t* RZ_FramePingPong(RZ_TaskFunc task, TaskFuncParams* tp, TaskParamsV* v,
                                 int passes, const uint16_t* source, uint16_t* work0,
                                 uint16_t* work1, float stageFrom, float stageTo)
{
    const uint16_t* in = source;
    for (int i = 0; i < passes; ++i) {
        // Even passes write work0 and odd passes write work1. For example, with 3 passes: 0 writes
        // work0, 1 reads work0 and writes work1, and 2 reads work1 and writes work0, which is
        // returned.
        uint16_t* out = (i % 2) == 0 ? work0 : work1;
        v->source = in;
        v->destination = out;
        tp->pv = v;
        tp->pdata2 = (void*)(intptr_t)i;
        // The main pass reports no progress of its own, so the stage fraction below is the only
        // progress shown. For example, with stageFrom 0.2, stageTo 0.6 and 2 passes, it reports
        // 0.4 and then 0.6.
        if (!RZ_FrameMainPass(task, tp, v->height, RZ_FRAME_PROGRESS_NONE))
            return nullptr;
        if (stageTo > stageFrom)
            RZ_FrameStageProgress(stageFrom + (float)(i + 1) / (float)passes * (stageTo - stageFrom));
        in = out;
    }
    return in;
}

void RZ_TaskLayer_calcPixelFrame(TaskFuncParams tp)
{
    const RZ_FrameLayerV& v = *static_cast<const RZ_FrameLayerV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        // The layer row uses the layer's own channel stride, which may differ from the base and
        // destination strides.
        const uint16_t* l = v.layer + (size_t)y * (size_t)v.width * (size_t)v.layerchannels;
        // The lambda ignores the colour and row it is given and returns the layer pixel as the
        // effect, so the blend row does the rest of the finishing.
        RZ_FrameBlendRow(v, v.base, v.basechannels, y, [&](RZ_float3, int x, int) {
            return RZ_FrameReadPixel(l + (size_t)x * (size_t)v.layerchannels);
        });
    }
}

namespace {

void RZ_Task_copyLayerFrame(TaskFuncParams tp)
{
    const RZ_FrameLayerV& v = *static_cast<const RZ_FrameLayerV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint16_t* l = v.layer + (size_t)y * (size_t)v.width * (size_t)v.layerchannels;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
        // Only the first three values of each pixel are copied. Any further destination channels
        // keep what they held.
        for (int x = 0; x < v.width; ++x, l += v.layerchannels, d += v.destinationchannels) {
            d[0] = l[0];
            d[1] = l[1];
            d[2] = l[2];
        }
    }
}

}  // namespace

bool RZ_FrameLayerFinish(TaskFuncParams* tp, RZ_FrameLayerV* v, bool blendAlways, int progressMode)
{
    tp->pv = v;
    // The full-task path is tried first. It blends even when the layer is the destination, whereas
    // the copy path below does nothing in that case.
    if (blendAlways || RZ_FrameUseFullTask(v))
        return RZ_FrameMainPass(RZ_TaskLayer_calcPixelFrame, tp, v->height, progressMode);
    if (v->layer == v->destination)
        return !RZ_FrameCancelled();
    if (RZ_FrameCancelled())
        return false;
    return RZ_FrameSweepPass(RZ_Task_copyLayerFrame, tp, v->height);
}

void RZ_FrameStageProgress(float fraction)
{
    C_AddMessage(category, fraction * progressdelta + progressstart);
}

void RZ_FrameCompositeNeutral(RZ_Params* copy, int comboRow, int geometryRow)
{
    // A row outside 0..RZ_MAX_PARAMETER-1 is skipped, at either end.
    if (comboRow >= 0 && comboRow < RZ_MAX_PARAMETER) {
        copy->p[comboRow][0] = 0.0f;
        copy->p[comboRow][1] = 100.0f;
    }
    if (geometryRow >= 0 && geometryRow < RZ_MAX_PARAMETER)
        std::memset(copy->p[geometryRow], 0, sizeof(copy->p[geometryRow]));
}
