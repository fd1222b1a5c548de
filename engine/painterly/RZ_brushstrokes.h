// Brush strokes and watercolour strokes: the picture repainted with textured dabs in passes
// from large to small.
//
//   RZ_calcPixelPaintbrush      "Pinselstriche": rows 0 "Typ" (brush slot 440 + int(31 v + 0.05),
//                               64 x 64 RGB16), 1 "Schichten" (passes int(95 v + 5)), 2 "Größe"
//                               (first dab size texture width x v x s x 3), 3 "Deckkraft",
//                               4 "Zufall" (reseeds int(1000 v)), 5 "Relief" (wax opacity; the
//                               relief runs above 0.01), 6 position (its light), 7 combo,
//                               8 geometry. Paints over a copy of the source; the wax relief
//                               closes over the blended result in the destination.
//   RZ_calcPixelAquaPaintbrush  "Pinselstriche (Aquarell)": rows 0 "Typ" (slot 770 +
//                               int(15 v + 0.05), 128 x 128 RGB16), 1 "Schichten" (passes
//                               int(19 v + 2)), 2 "Deckkraft" (0.01 + 0.99 v), 3 "Detail" (detail
//                               mask threshold), 4 "Feinheit" (size-curve exponent 1 + v),
//                               5 "Glätten" (band widening 1 - 0.9 v), 6 "Zufall" (hidden), 7 combo,
//                               8 geometry. Paints on white paper; pass u paints only the grid
//                               points whose normalised detail lies in its band.
//
// Every dab takes the mean colour (values >> 3) of the source under the brush shape (texels
// whose green high byte is above 3) and is blended onto the canvas through that coverage.
// The jitter of each pass comes from the global generator (seed 305419896 and the reseeds),
// drawn on the calling thread between passes. Each pass runs one band per thread; every band
// walks the whole dab grid, computes a dab's colour over the whole dab and paints only its
// own rows, so the result does not depend on the thread count.
//
// Dispatcher signature (RZ_kernels.h); source and destination may be the same picture.
// Working memory: the canvas (w x h x 6), the jitter table (65536 ints), the look-up rows of
// every band (threads x (w + h) ints), for the watercolour strokes the luminance picture
// and the detail mask (w x h x 2 each); all freed before the return. Result -1 when the
// brush slot is empty or a buffer cannot be had (destination untouched), -2 for bad
// arguments, else 0 (also when cancelled: the destination is then as it was or complete; a
// cancel during the relief leaves the unrelieved strokes). One driver at a time.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// One dab pass over rows [rowFrom, rowTo) of `canvas` (w x h RGB16): the grid of step q from
// -d (rows outer, columns inner, while below size + d), dab centres jittered by J (65536
// entries) at the hashed index, half-size d, texture tex (tw x th RGB16), opacity factor
// k = int(16384 x opacity). With `detail` not null only grid points whose detail value
// (column and row clamped into the picture) lies in [lo, hi) paint. `lookX` and `lookY`
// hold w and h ints of the band's own. Any thread; distinct row bands may run together.
struct RZ_DabPass {
    int width = 0, height = 0;
    const uint16_t* source = nullptr;
    uint16_t* canvas = nullptr;
    const uint16_t* texture = nullptr;
    int tw = 0, th = 0;
    int d = 1, q = 2;
    const int* jitter = nullptr;
    int k = 0;
    const uint16_t* detail = nullptr;
    int lo = 0, hi = 0;
};
void RZ_PaintDabRows(const RZ_DabPass& pass, int rowFrom, int rowTo, int* lookX, int* lookY);
