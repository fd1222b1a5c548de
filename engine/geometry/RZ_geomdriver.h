// The standard driver of the geometry family: the main pass reads the source anywhere
// (an inverse mapping), so it writes the scratch buffer and the result is copied to the
// destination at the end; source and destination may be one picture.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "RZ_interpol.h"
#include "frame/RZ_frame.h"
#include "geometry/RZ_depthmap.h"

// Destination row y of a record.
inline uint16_t* RZ_GeomRow(const TaskParamsV& v, int y)
{
    return v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
}

// Sine tables of the turning kernels (Pre1 tasks over the 65536 entries of RZ_temp_table):
// a whole turn in 65536 steps, entry i = sin(i x 9.5875264e-05), or in 65535 steps, entry
// i = sin(i x (1 / 65535) x 2 x 3.1415927). Read at the low 16 bits of
// int(angle x 10430.378), the cosine 16384 entries later.
inline void RZ_TaskPre1_calcPixelGeomSine(TaskFuncParams tp)
{
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = std::sin((float)i * 9.5875264e-05f);
}

inline void RZ_TaskPre1_calcPixelGeomSine65535(TaskFuncParams tp)
{
    for (int i = tp.yfrom; i < tp.yto; ++i)
        RZ_temp_table[i] = std::sin((float)i * (1.0f / 65535.0f) * 2.0f * 3.1415927f);
}

// Sine and cosine of angle (radians) from a sine table of 65536 entries.
inline void RZ_GeomSinCos(float angle, float* S, float* C)
{
    const int t = (int)(angle * 10430.378f);
    *S = RZ_temp_table[t & 0xffff];
    *C = RZ_temp_table[(t + 16384) & 0xffff];
}

// Kernel of an inverse mapping: Map::Source(v, x, y, &sx, &sy) gives the source point of
// output pixel (x, y) (Map::V the record). The full task samples the source bilinearly
// there (RZ_tex2D16intBilinear), the reduced task straight into the output pixel
// (RZ_tex2D16intBilinearToUShort); a point outside 0 <= sx < width, 0 <= sy < height
// gives black.
template <class Map>
struct RZ_GeomWarpKernel {
    using V = typename Map::V;
    static bool Inside(const V& v, int x, int y, float* sx, float* sy)
    {
        Map::Source(v, x, y, sx, sy);
        return *sx >= 0.0f && *sx < (float)v.width && *sy >= 0.0f && *sy < (float)v.height;
    }
    static RZ_float3 Effect(RZ_float3, int x, int y, const V& v)
    {
        float sx, sy;
        if (!Inside(v, x, y, &sx, &sy))
            return RZ_float3{0.0f, 0.0f, 0.0f};
        return RZ_tex2D16intBilinear(v.width, v.height, v.source, sx, sy);
    }
    static void ReducedRow(const V& v, int y)
    {
        uint16_t* d = RZ_GeomRow(v, y);
        for (int x = 0; x < v.width; ++x, d += v.destinationchannels) {
            float sx, sy;
            if (Inside(v, x, y, &sx, &sy))
                RZ_tex2D16intBilinearToUShort(v.width, v.height, v.source, &d[0], &d[1], &d[2], sx, sy);
            else
                d[0] = d[1] = d[2] = 0;
        }
    }
};

// Start of a driver that is not the standard one: fills the record from the arguments.
// Returns true to go on; false with *rc = -2 (missing picture or record, pixels other
// than 6 bytes) or 0 (a picture without pixels), the driver's result.
inline bool RZ_GeomStart(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height,
                         unsigned short* source, unsigned short* destination, unsigned srcPixelBytes,
                         unsigned dstPixelBytes, RZ_Params* params, int* rc)
{
    if (srcPixelBytes != 6 || dstPixelBytes != 6 ||
        !RZ_FrameInitRecord(v, tp, width, height, source, destination, 6, 6, params)) {
        *rc = RZ_ERR_NOBUFFER;
        return false;
    }
    *rc = RZ_OK;
    return v->width > 0 && v->height > 0;
}

// Two private work pictures of width x height x 6 bytes (RZ_FrameAlloc), freed at the end
// of the scope. Get is false when either cannot be had (both are then freed).
struct RZ_GeomWorkPair {
    uint16_t* a = nullptr;
    uint16_t* b = nullptr;
    bool Get(int width, int height)
    {
        const size_t bytes = (size_t)width * (size_t)height * 6;
        a = static_cast<uint16_t*>(RZ_FrameAlloc(bytes));
        b = a ? static_cast<uint16_t*>(RZ_FrameAlloc(bytes)) : nullptr;
        return b != nullptr;
    }
    ~RZ_GeomWorkPair()
    {
        RZ_FrameFree(a);
        RZ_FrameFree(b);
    }
};

// What one driver run of the family needs: its record and task block, combo and geometry
// rows, an optional table task (Pre1, 65536 entries) and its full and reduced tasks.
struct RZ_GeomRun {
    TaskParamsV* v;
    TaskFuncParams* tp;
    int comboRow;
    int geometryRow;
    RZ_TaskFunc pre1;
    RZ_TaskFunc full;
    RZ_TaskFunc reduced;  // the full task again for kernels without a reduced form
    int progressMode = RZ_FRAME_PROGRESS_EVERY_8TH;
    bool needsDepth = false;  // -1 before anything without a depth picture
    // Per-pixel kernels whose rows do not depend on their band: the main pass cuts its
    // batches finer (RZ_FrameMainPassFine), same result.
    bool fineBands = false;
};

// Runs the standard driver: record from the arguments (only 6-byte pixels: -2 otherwise),
// -1 without a depth picture when the run needs one, 0 at once for a picture without
// pixels; readControls(params) fills the effect's slots;
// scratch buffer of width x height x 6 bytes (-1 without); combo and geometry (-1 when the
// tables cannot be had); the table pass; the main pass in batches with progress after
// batches 0, 8, 16, ... (or the run's progress mode); the final copy unless the run was cancelled. Returns 0 otherwise.
template <class ReadControls>
int RZ_GeomDriver(const RZ_GeomRun& run, unsigned width, unsigned height, unsigned short* source,
                  unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                  RZ_Params* params, ReadControls&& readControls)
{
    TaskParamsV* v = run.v;
    if (srcPixelBytes != 6 || dstPixelBytes != 6)
        return RZ_ERR_NOBUFFER;
    if (!RZ_FrameInitRecord(v, run.tp, width, height, source, destination, srcPixelBytes,
                            dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    if (run.needsDepth && !RZ_DepthPresent(params))
        return RZ_ERR_NOMEMORY;
    if (v->width == 0 || v->height == 0)
        return RZ_OK;
    readControls(params);
    uint16_t* scratch = static_cast<uint16_t*>(RZ_FrameScratch(v->width, v->height, 6));
    if (scratch == nullptr)
        return RZ_ERR_NOMEMORY;
    if (RZ_FramePrepareLayer(v, run.comboRow, run.geometryRow) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    v->destination = scratch;
    bool complete = run.pre1 == nullptr || RZ_FramePre1Pass(run.pre1, run.tp);
    if (run.fineBands)
        complete = complete && RZ_FrameMainPassFine(RZ_FrameUseFullTask(v) ? run.full : run.reduced, run.tp,
                                                    v->height, run.progressMode);
    else
        complete = complete && RZ_FrameMainPassAuto(run.tp, run.full, run.reduced, run.progressMode);
    RZ_FrameFinish(complete, destination, scratch, (size_t)v->width * (size_t)v->height * 6);
    return RZ_OK;
}
