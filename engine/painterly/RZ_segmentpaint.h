// Segmented paintings: the picture cut into regions by a flood fill seeded ring by ring from
// the centre (rings of equal max(|dx|, |dy|), each ring top down and left to right), every
// pixel painted in its region's mean colour.
//
//   RZ_calcPixelPainting  "Pinselzeichnung": rows 0 "Pinsel" (fill depth
//                         N = int(v^1.2 x 1000 x s^2 + 1)), 1 "Schärfe" (colour tolerance
//                         0.6 x v x 65535 against the seed's colour, shrinking by 0.998 per
//                         level), 2 combo, 3 geometry. Works on 6-byte pixels.
//   RZ_calcPixelOelbild   "Barock Gemälde": rows 0 "Relief" (radius of the closing wax
//                         relief), 1 "Pinsel" (depth M), 2 "Schärfe" (luminance step
//                         S = int(0.12 x v x 65535), shrinking by 1 per level, neighbour
//                         to neighbour, darker neighbours first), 3 position "Lichtquelle",
//                         4 combo, 5 geometry; the painting then gets the wax relief
//                         (RZ_PainterlyWaxStep) with the same combo and geometry.
//
// Dispatcher signature (RZ_kernels.h); source and destination may be the same picture.
// Working memory: label picture and counts (w x h x 4 each), region sums in the scratch
// buffer (w x h x 12), the fill stack (step limit entries), the baroque luminance picture
// (w x h x 2); all but the scratch buffer freed at the end. Result -1 when one of them
// cannot be had (destination untouched), -2 for bad arguments, else 0 (also when
// cancelled: the destination is then as it was or complete; a cancel during the relief
// leaves the unrelieved painting). The segmentation and the sums run on the calling
// thread, the paint pass on the task pool; one driver at a time.
#pragma once

#include <cstddef>
#include <cstdint>

// Flood-fill state of one segmentation (in place of engine statics).
struct RZ_PaintingFill {
    int width = 0;
    int height = 0;
    int32_t* labels = nullptr;      // -1 while unlabelled
    const uint16_t* rgb = nullptr;  // brush drawing: RGB16 picture under test
    const uint16_t* lum = nullptr;  // baroque painting: luminance picture
    int ir0 = 0, ig0 = 0, ib0 = 0;  // colour of the current seed (brush drawing)
    int sharpness = 0;              // baroque tolerance S
    int maxiter = 0;                // step limit (N or M)
    int n = 0;                      // label of the region being grown
    bool panorama = false;          // columns wrap
    void* stack = nullptr;          // explicit fill stack, maxiter entries
};

// Grows the brush-drawing region of label `label` from (x, y) at level 0 with tolerance t0
// (float, truncated per test, times 0.998 per level), visiting up, left, right, down
// depth first. Needs f.stack of at least f.maxiter RZ_PaintingFrame entries. Calling thread.
void RZ_calcPaintingRecursion(RZ_PaintingFill& f, int x, int y, int label, float t0);

// Grows the baroque region of label f.n from (x, y) at level 0 with the seed's luminance as
// reference; needs f.stack of at least min(f.maxiter, f.sharpness + 1) RZ_OelbildFrame
// entries. Calling thread.
void RZ_calcOelbildRecursion(RZ_PaintingFill& f, int x, int y);

// Stack entry sizes of the two fills (for callers that allocate the stack).
size_t RZ_PaintingFrameBytes();
size_t RZ_OelbildFrameBytes();
