// Row tasks that serve drivers of other engine families: the grey mask display
// conversion and the ray-cast brush of selective painting.
//
// Each task runs on a band of rows (or of ray indexes) [yfrom, yto) of its TaskFuncParams
// and reads everything else from the job record its driver passes in pdata1; the driver
// keeps the record alive until C_WaitTasks returns. The tasks keep no state of their own,
// so drivers on different threads can use them at once with their own records.
//
// The other small routines of this kind live with their drivers: the mid-tone weighted
// channel sums behind RZ_UI_SetLuminanceRGBFromBuffer (core/RZ_statistics), the mask
// outline of RZ_UI_calcPixelGeomtriesBorder, the false-colour conversions
// RZ_MT_ConvertRGB16toARGB8888_Hi / _HiLo and the sine table of RZ_UI_RotateBuffer
// (convert/RZ_convert), and the vector length RZ_length (core/RZ_math.h).
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// ---- 16-bit samples to ARGB through a 256-entry colour table ------------------------------

// Job record of RZ_task_ConvertGrey16toARGB8888.
struct RZ_Grey16ToARGBJob {
    int sourceWidth;        // sw: samples per source row
    int destinationWidth;   // dw: pixels per destination row
    int destinationHeight;  // rows of the destination
    int x0, x1;             // source columns [x0, x1)
    int y0;                 // first source row of the rectangle (destination row 0)
    const unsigned short* source;  // one 16-bit sample per pixel
    uint32_t* destination;         // ARGB pixels
    const uint32_t* table;         // 256 colours, indexed by the sample's high byte
};

// For every row y of [yfrom, yto) and column x of [x0, x1): destination pixel
// (y - y0) x dw + (x - x0) := table[source[y x sw + x] >> 8]. Does nothing when source,
// destination or table is null or sw, dw or the destination height is not positive.
// The driver keeps the rectangle inside both pictures (the task does not clip it).
// Writes only the rows of its band.
void RZ_task_ConvertGrey16toARGB8888(TaskFuncParams tp);

// ---- ray-cast brush -------------------------------------------------------------------------

#define RZ_SP_BRUSH_SIDE 1024

// Job record of RZ_TaskRayCast_CalcSPBrush.
struct RZ_SPBrushRayJob {
    int rays;                 // N, the number of rays around the centre
    float size;               // brush size 0..1 (limited to it); radius max(1, trunc(size x 510))
    float strength;           // peak weight 0..1
    int threshold;            // edge threshold on the luminance base
    uint16_t* brush;          // 1024 x 1024 brush weights, raised to the maximum of all rays
    const uint16_t* lumBase;  // 1024 x 1024 luminance base (edge strength) of the patch
    const uint16_t* edgeTable;  // 65536 penalties indexed by base - threshold
};

// Casts the rays [yfrom, yto) of N from the brush centre (512, 512): ray i runs in the
// direction of angle 2 pi i / N, its intensity starts at 65535 and drops by 65536 / l per
// step (l ~ radius) and by edgeTable[base - threshold] wherever the base exceeds the
// threshold; each step raises the five brush samples of a plus around its position to
// (intensity x trunc(16384 x strength)) >> 14. Samples outside the brush are skipped and a
// ray ends when it leaves the brush. Raises are atomic, so rays of different bands that
// meet in one sample leave the exact maximum. Does nothing for a null pointer or N < 1.
void RZ_TaskRayCast_CalcSPBrush(TaskFuncParams tp);
