// Passes shared by the tonal and colour kernels on top of the effect frame (RZ_frame.h,
// which also holds their single-sweep main pass RZ_FrameSweepPass): the composite pass
// that chains other kernels on a scratch picture.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

// Index of a 65536-entry table from an integer luminance that may pass 65535 (weights
// summing above 1): capped at 65535.
inline int RZ_TonalLevelIndex(uint64_t value)
{
    return value > 65535u ? 65535 : (int)value;
}

// Index of a 65536-entry table from a value in level units (0..65535 expected): the
// integer part, 0 below 0 (and for NaN), capped at 65535.
inline int RZ_TonalIndex(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : (int)v;
}

// Writes an effect colour of channels 0..1 as 16-bit levels: (int)(65535 x v), 0 below 0
// (and for NaN), 65535 above 1.
inline void RZ_TonalWriteClamped(uint16_t* d, RZ_float3 c)
{
    d[0] = (uint16_t)RZ_TonalIndex(65535.0f * c.x);
    d[1] = (uint16_t)RZ_TonalIndex(65535.0f * c.y);
    d[2] = (uint16_t)RZ_TonalIndex(65535.0f * c.z);
}

// Full task of a windowed kernel over the task's rows: the frame's blending row over the
// source with the effect effect(v, source colour, x, y, dyFirst, dyLast), the window rows of
// each picture row from RZ_FrameWindowRows. V is the kernel's record (an RZ_FrameWindowV).
template <class V, class EffectFn>
void RZ_TonalWindowFullTask(const TaskFuncParams& tp, EffectFn&& effect)
{
    const V& v = *static_cast<const V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        int dyFirst, dyLast;
        RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int x, int yy) { return effect(v, s, x, yy, dyFirst, dyLast); });
    }
}

// ---------------------------------------------------------------------------------------
// Composite pass
// ---------------------------------------------------------------------------------------
//
// A composite kernel runs other kernels (its steps) one after the other on a scratch
// picture and blends the last result with its source. It keeps a private copy of the
// caller's record: each step gets the copy refreshed from the caller's record, with the
// step's own values, its combo row at mode 0 / opacity 100 and its geometry row emptied,
// so nothing a step writes into its record (black and white levels, a prepared geometry
// row, squared curve points) reaches the next step or the caller. Only the composite's own
// geometry row of the caller's record is prepared (rewritten), after the steps.
//
// Use: RZ_TonalCompositeBegin, then per step RZ_TonalCompositeStep (fill the step's values
// into the copy it returns, then RZ_TonalCompositeRun), then RZ_TonalCompositeEnd.
struct RZ_TonalComposite {
    unsigned width = 0, height = 0;
    unsigned short* source = nullptr;       // caller's source
    unsigned short* destination = nullptr;  // caller's destination
    unsigned srcPixelBytes = 6, dstPixelBytes = 6;
    RZ_Params* params = nullptr;            // caller's record
    RZ_Params copy;                         // the steps' record
    uint16_t* scratch = nullptr;            // RZ_FrameAlloc, width x height x dstPixelBytes
    int steps = 0;                          // steps run so far
    bool failed = false;                    // a step returned an error or was cancelled
    int error = 0;                          // result of the failed step (0: cancelled)
};

// Allocates the scratch picture (width x height x dstPixelBytes through RZ_FrameAlloc).
// Returns RZ_OK, or RZ_ERR_NOMEMORY (nothing allocated, nothing written).
int RZ_TonalCompositeBegin(RZ_TonalComposite* c, unsigned width, unsigned height,
                           unsigned short* source, unsigned short* destination,
                           unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params);

// Refreshes the copy from the caller's record for the next step and returns it: combo row
// comboRow set to mode 0 and opacity 100 and geometry row geometryRow zero-filled (each
// when 0 or more). The caller then writes the step's own values into it.
RZ_Params* RZ_TonalCompositeStep(RZ_TonalComposite* c, int comboRow, int geometryRow);

// Runs the step kernel `name` (RZ_CallSubKernel, so tests can spy on it) on the copy: the
// first step from the caller's source into the scratch picture, later steps on the scratch
// picture in place; with toDestination from that picture straight into the caller's
// destination. A step that fails (result not 0) or leaves the run cancelled marks the
// composite failed; later steps are then skipped. Returns the step's result (0 for a
// skipped step).
int RZ_TonalCompositeRun(RZ_TonalComposite* c, const char* name, bool toDestination = false);

// Finishes the composite and frees the scratch picture. After a failed step it writes
// nothing and returns that step's error (0 when the run was cancelled). Otherwise it
// prepares geometry row geometryRow of the caller's record (after the steps, which each
// prepared the engine's geometry tables for their own empty row) and, when the caller's
// combo row comboRow or its geometry asks for it (RZ_FrameUseFullTask), blends the scratch
// picture as effect over the source into the destination in the batched schedule without
// progress; else copies the scratch picture into the destination, unless skipWrite (the
// last step wrote the destination itself). Returns 0, or -1 when the geometry tables
// cannot be had (nothing written).
int RZ_TonalCompositeEnd(RZ_TonalComposite* c, int comboRow, int geometryRow,
                         bool skipWrite = false);

// True when the caller's combo row (mode above 0 or opacity below 1) or an active set of
// its geometry row (type not 0) asks for the blend; reads the record without preparing it.
bool RZ_TonalCompositeNeedsBlend(const RZ_Params* params, int comboRow, int geometryRow);
