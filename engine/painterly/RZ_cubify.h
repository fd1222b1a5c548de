// Cubes: the picture rebuilt from small shaded cubes in staggered rows.
//
//   RZ_calcPixelCubify  "Würfel": rows 0 "Größe" (cube size s = int(7 p0 + 1)),
//                       1 "Transparenz" (see-through share t), 2 "Rand" (rim
//                       g = int(8 p2 + 0.05)), 3 spline "Maskierung" (over the pixel's
//                       channel mean), 4 combo, 5 geometry. Half pitch P = g + 1 + 2 s;
//                       cubes of 2P x 2P pixels, 2P apart, every second row shifted by P,
//                       rows 2P - s apart. Each cube takes the mean colour of the pixels
//                       it covers (mixed with the pixels themselves by t) shaded by the
//                       sprite of band s - 1 of the sheet in texture slot 3 (16-bit RGB,
//                       at least 512 x 512; a texel whose first channel is 0 lies outside
//                       the cube; 43690 leaves a channel unchanged). The cube picture is
//                       drawn on the calling thread into the scratch buffer (w x h x 6),
//                       the per-pixel mask blend runs on the task pool.
//
// Dispatcher signature (RZ_kernels.h); 6-byte pixels; source and destination may be the
// same picture. Returns -1 when slot 3 is empty, holds no 16-bit RGB sheet of at least
// 512 x 512, or the scratch buffer cannot be had (destination untouched); -2 for a missing
// picture or record; else 0 (also when cancelled: the destination as it was or complete).
// One driver at a time.
#pragma once

#include <cstdint>

// Texture slot of the cube sheet, its smallest accepted size and the rows of one size band.
#define RZ_CUBIFY_SLOT 3
#define RZ_CUBIFY_SHEET 512
#define RZ_CUBIFY_BAND 64

// Draws the cubes into `cubes` (w x h RGB16, cleared first) from `source` (RGB16) with the
// sheet `sheet` (row length sheetWidth pixels): size s (1..8), see-through share t, rim g.
// Stops between cube rows when `cancelled` returns true (then returns false). Calling
// thread; allocates nothing.
bool RZ_CubifyDraw(const uint16_t* source, uint16_t* cubes, int w, int h, const uint16_t* sheet, int sheetWidth,
                   int s, float t, int g, bool (*cancelled)());
