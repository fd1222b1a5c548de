// Small pieces shared by the colour kernels on top of the effect frame (RZ_frame.h) and
// the tonal passes (RZ_tonalpass.h): reduced-task rows over raw levels and level
// conversions. Header only; pure, any thread.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/RZ_frame.h"

// The 16-bit source pixel (x, y) of a kernel record.
inline const uint16_t* RZ_ColourSourcePixel(const TaskParamsV& v, int x, int y)
{
    return v.source + ((size_t)y * (size_t)v.width + (size_t)x) * (size_t)v.sourcechannels;
}

// One row of a reduced task on raw levels: pixel(source pixel, destination pixel) for every
// pixel of row y.
template <class PixelFn>
inline void RZ_ColourReducedRow(const TaskParamsV& v, int y, PixelFn&& pixel)
{
    const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
    uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
    for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
        pixel(s, d);
}

// A level from an integer result: 0 below 0, 65535 above.
inline uint16_t RZ_ColourClampLevel(int64_t v)
{
    return (uint16_t)(v < 0 ? 0 : v > 65535 ? 65535 : v);
}

// A value 0..1 as a level, (int)(65535 x v); 0 below 0 (and NaN), 65535 above 1.
inline uint16_t RZ_ColourLevelOf(float v)
{
    const float l = 65535.0f * v;
    return !(l > 0.0f) ? 0 : l >= 65535.0f ? 65535 : (uint16_t)(int)l;
}

// Result of RZ_ColourInit that lets the driver go on.
#define RZ_COLOUR_RUN 1

// First step of a colour driver: fills the record's head (RZ_FrameInitRecord). Returns
// RZ_COLOUR_RUN to go on, or the driver's result: -2 for a missing picture or record, 0
// for a picture without pixels (nothing to do).
inline int RZ_ColourInit(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height,
                         const uint16_t* source, uint16_t* destination, unsigned srcPixelBytes,
                         unsigned dstPixelBytes, RZ_Params* params)
{
    if (!RZ_FrameInitRecord(v, tp, width, height, source, destination, srcPixelBytes, dstPixelBytes, params))
        return RZ_ERR_NOBUFFER;
    return v->width == 0 || v->height == 0 ? RZ_OK : RZ_COLOUR_RUN;
}

// The standard point pass after the driver filled its record: layer and geometry of the
// combo and geometry rows, the table passes pre1 and pre2 (each when not null, the second
// after the first), then the batched main pass with the full or the reduced task, progress
// after every eighth batch (every fourth with progressMode RZ_FRAME_PROGRESS_EVERY_4TH),
// finished once begun. Returns 0, or -1 when the geometry tables cannot be had (nothing
// written).
inline int RZ_ColourPointPass(TaskParamsV* v, TaskFuncParams* tp, int comboRow, int geometryRow,
                              RZ_TaskFunc pre1, RZ_TaskFunc full, RZ_TaskFunc reduced,
                              RZ_TaskFunc pre2 = nullptr, int progressMode = RZ_FRAME_PROGRESS_EVERY_8TH)
{
    if (RZ_FramePrepareLayer(v, comboRow, geometryRow) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    if ((pre1 == nullptr || RZ_FramePre1Pass(pre1, tp)) && (pre2 == nullptr || RZ_FramePre1Pass(pre2, tp)))
        RZ_FrameMainPassAuto(tp, full, reduced, progressMode | RZ_FRAME_FINISH_BEGUN);
    return RZ_OK;
}

// One pixel of a full task at (x, y) with its own colour base, written to d: geometry
// opacity g; g not above 0 writes base back; otherwise the layer blend of base and
// effect(base) with the record's mode and opacity, mixed with base by g when g is below 1.
// As RZ_FrameBlendRow does per pixel.
template <class EffectFn>
inline void RZ_ColourBlendPixel(const TaskParamsV& v, int x, int y, RZ_float3 base, uint16_t* d,
                                EffectFn&& effect)
{
    const float g = RZ_FrameGeometryOpacity(v, x, y);
    if (!(g > 0.0f)) {
        RZ_FrameWritePixel(d, base);
        return;
    }
    RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, base, effect(base), v.opacity);
    if (g < 1.0f)
        r = RZ_calcGeometryMethodBlend(base, r, g);
    RZ_FrameWritePixel(d, r);
}

// One row of a full task whose pixel's own colour is not the plain source colour: base(s)
// turns the source colour into the colour the layer blend and the geometry start from
// (and that is written back outside the geometry); effect(base, x, y) gives the effect
// colour. Otherwise as RZ_FrameBlendRow.
template <class BaseFn, class EffectFn>
inline void RZ_ColourBlendRowFrom(const TaskParamsV& v, int y, BaseFn&& base, EffectFn&& effect)
{
    const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
    uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
    for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
        RZ_ColourBlendPixel(v, x, y, base(RZ_FrameReadPixel(s)), d,
                            [&](RZ_float3 b) { return effect(b, x, y); });
}
