// Photo mosaics: the picture rebuilt from tiles, each the best-matching block of a block
// store, tinted toward the mean colour of the area it covers.
//
//   RZ_calcPixelThemeMosaik  "Foto Themen-Mosaik": rows 0 "Typ" (theme sheet in slot
//                            540 + int(2 p0 + 0.05): 16-bit RGB, at least 384 x 384, a 6 x 6
//                            grid of pictures), 1 "Feinheit" (tile size fraction
//                            f = (1 - p1) x 0.026 + 0.004), 2 "Tonung" T, 3 combo,
//                            4 geometry. 180 blocks: the 36 pictures in five gammas.
//   RZ_calcPixelFotoMosaik   "Foto Mosaik": rows 0 "Feinheit" (f = (1 - p0) x 0.022 +
//                            0.008), 1 "Ausschnitte" (n = int((0.001 + p1) x 9 + 1), 1..10),
//                            2 "Tonung" T, 3 combo, 4 geometry. 20 n^2 blocks: the n x n
//                            cut-outs of the picture in five gammas and four orientations.
//
// Tiles are int(w f) x int(h f) pixels, at least 5 x 5; the last tile column and row are
// cut at the picture's edge. Per tile the block with the smallest sum of per-row absolute
// differences (each row's sum shifted right by 8) wins, the lowest index on ties; the tile
// shows it as min(65535, mean x l / L) x T + block x (1 - T) per channel (l the block
// pixel's level, L the area's mean level, at least 0.001). The blocks are made on the
// calling thread, one task per tile row, then the layer pass or a copy.
//
// Dispatcher signature (RZ_kernels.h); 6-byte pixels; source and destination may be the
// same picture. Working memory: mosaic picture (w x h x 6), block store, one work block,
// for the theme mosaic one sheet tile; all freed at the end. -1 when the theme slot is
// empty or holds no 16-bit sheet of at least 384 x 384, or a buffer cannot be had
// (destination untouched); -2 for a missing picture or record; else 0 (also when
// cancelled: the destination as it was or complete). One driver at a time.
#pragma once

#include <cstdint>

#define RZ_MOSAIC_THEME_SLOT 540
#define RZ_MOSAIC_THEME_SHEET 384

// Adds the blocks of one cut-out to the store: the rectangle (x0, y0)-(x1, y1) (fractions
// of the picture's size) of `picture` (pw x ph RGB16) scaled into the tw x th work block,
// then for each gamma 0.25, 0.5, 1, 2, 4 the gamma variant at the next index and, with
// `orient`, its upside-down, left-to-right and turned copies at the three after it.
// blockValues = 3 tw th. Returns the next free block index. Calling thread (the scaling
// runs its own tasks).
int mosaic_createblock(int index, int tw, int th, int pw, int ph, int blockValues, float x0, float y0, float x1,
                       float y1, const uint16_t* picture, uint16_t* work, uint16_t* store, int orient);

// One gamma variant of the tw x th work block into `target`: unchanged, upside down (rows
// reversed), left to right (columns reversed), or turned by 180 degrees. Each channel value
// c becomes int(powf(c / 65535, gamma) x 65535).
void mosaic_gamma(int tw, int th, const uint16_t* work, uint16_t* target, float gamma);
void mosaic_mirror(int tw, int th, const uint16_t* work, uint16_t* target, float gamma);
void mosaic_flip(int tw, int th, const uint16_t* work, uint16_t* target, float gamma);
void mosaic_mirrorflip(int tw, int th, const uint16_t* work, uint16_t* target, float gamma);
