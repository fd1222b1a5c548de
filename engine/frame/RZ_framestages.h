// Further shapes of the effect frame (beside RZ_frame.h): passes over a fixed number of
// bands with one random state per band, ping-pong passes between two work pictures, the
// layer and blend tasks that finish a picture drawn first, progress reported by stage,
// and the composite call that runs another kernel as a step on a copy of the record.
//
// Same rules as the rest of the frame: passes run on the task pool from the driver's
// thread, queue nothing once the run is cancelled and return false then; only one driver
// runs at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frame/RZ_frame.h"
#include "frame/RZ_subkernels.h"

// ---------------------------------------------------------------------------------------
// Fixed bands
// ---------------------------------------------------------------------------------------

// Most bands a fixed-band pass may use: one indexed random state each.
#define RZ_FRAME_MAX_FIXED_BANDS 1024

// Seeds the indexed random states 0..bands-1 (RZ_arrayrandomseed) from `seed`: the global
// generator is set to seed and state k gets (RZ_rand() << 15) | RZ_rand(), drawn in band
// order on the calling thread. Leaves the global generator advanced. The same seed gives
// the same states whatever the thread count. bands is limited to 1..1024.
void RZ_FrameSeedBands(int seed, int bands);

// One pass of task over rows 0..height-1 cut into `bands` bands (1..1024, independent of
// the thread count): band k (0-based) covers [RZ_BandEnd(k, bands, height),
// RZ_BandEnd(k + 1, bands, height)) and gets k in tp->taskidx (its random state index)
// and bands in tp->taskcount; empty bands are not queued. One wait. Returns true when
// every band ran, false when the run is cancelled (before the pass or during it).
bool RZ_FrameFixedBandPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, int bands);

// ---------------------------------------------------------------------------------------
// Ping-pong passes
// ---------------------------------------------------------------------------------------

// `passes` full-picture passes of task, each in batches (RZ_FrameMainPass, no progress of
// its own): pass 0 reads `source`, pass i > 0 reads what pass i - 1 wrote; pass i writes
// work[i % 2]. Before each pass v->source and v->destination are set, and tp->pdata2
// carries the pass index (as an intptr_t). After pass i it reports progress by stage at
// stageFrom + (i + 1) / passes x (stageTo - stageFrom) when stageTo > stageFrom.
// Returns the picture holding the last pass's result (source itself for passes <= 0),
// or null when the run was cancelled (what the work pictures hold is then undefined).
// v->source and v->destination are left as the last pass set them.
const uint16_t* RZ_FramePingPong(RZ_TaskFunc task, TaskFuncParams* tp, TaskParamsV* v,
                                 int passes, const uint16_t* source, uint16_t* work0,
                                 uint16_t* work1, float stageFrom = 0.0f, float stageTo = 0.0f);

// Pass index of a ping-pong task (see RZ_FramePingPong).
inline int RZ_FramePingPongPass(const TaskFuncParams& tp)
{
    return (int)(intptr_t)tp.pdata2;
}

// ---------------------------------------------------------------------------------------
// Layer and blend tasks
// ---------------------------------------------------------------------------------------

// Record slots of a driver that draws its effect as a whole picture first: the layer
// picture (the effect, `layerchannels` values per pixel) and the base picture (the
// untouched source, or a saved copy of it when the effect was drawn over the source).
struct RZ_FrameLayerV : TaskParamsV {
    const uint16_t* layer = nullptr;
    int layerchannels = 3;
    const uint16_t* base = nullptr;
    int basechannels = 3;
};

// The layer (and blend) task: per pixel of its rows the full task's finishing (geometry
// opacity, blend mode, opacity, geometry blend) with the effect = the layer pixel and the
// base pixel as source, written into v.destination. tp.pv points at an RZ_FrameLayerV.
void RZ_TaskLayer_calcPixelFrame(TaskFuncParams tp);

// Finishes a picture drawn as a layer. Layer finish (blendAlways false): under the
// full-task rule (RZ_FrameUseFullTask) runs the layer task over all rows in batches with
// progressMode; otherwise copies the layer into v->destination (nothing when they are
// the same picture; channels as the record says). Blend finish (blendAlways true): always
// runs the blend task. Returns false when the run was cancelled (a copy is then not
// made; with RZ_FRAME_FINISH_BEGUN in progressMode a begun pass is still completed).
bool RZ_FrameLayerFinish(TaskFuncParams* tp, RZ_FrameLayerV* v, bool blendAlways, int progressMode);

// ---------------------------------------------------------------------------------------
// Progress by stage
// ---------------------------------------------------------------------------------------

// Reports the fixed stage fraction f (0..1 of the running kernel's span):
// C_AddMessage(category, f x progressdelta + progressstart).
void RZ_FrameStageProgress(float fraction);

// ---------------------------------------------------------------------------------------
// Composite call
// ---------------------------------------------------------------------------------------

// Sets a copied record's combo row to the plain effect (type 0, opacity 100) and clears
// its geometry row (no set), so that the called kernel runs unmasked. A row below 0 is
// left alone.
void RZ_FrameCompositeNeutral(RZ_Params* copy, int comboRow, int geometryRow);

// Runs kernel `name` (a full kernel name, through RZ_CallSubKernel) as a step of the
// running driver: copies the caller's whole record, lets rewrite(copy) change the rows
// the step needs, and calls the kernel with the copy, so its geometry preparation works on
// the copy and the caller's rows stay as they were. The caller fills its own task record
// again afterwards (the called driver reuses the statics of its file). Returns the called
// driver's result, or -1 when the copy cannot be allocated (RZ_FrameAlloc; nothing runs).
template <class Rewrite>
int RZ_FrameCompositeCall(const char* name, unsigned width, unsigned height,
                          unsigned short* source, unsigned short* destination,
                          unsigned srcPixelBytes, unsigned dstPixelBytes,
                          const RZ_Params* caller, Rewrite&& rewrite)
{
    RZ_Params* copy = static_cast<RZ_Params*>(RZ_FrameAlloc(sizeof(RZ_Params)));
    if (copy == nullptr)
        return RZ_ERR_NOMEMORY;
    std::memcpy(copy, caller, sizeof(RZ_Params));
    rewrite(copy);
    const int rc = RZ_CallSubKernel(name, width, height, source, destination, srcPixelBytes,
                                    dstPixelBytes, copy);
    RZ_FrameFree(copy);
    return rc;
}
