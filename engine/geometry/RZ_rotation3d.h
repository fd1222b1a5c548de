// "3D-Rotation": the photograph as a solid relief over its depth picture (RZ_depthmap.h),
// turned about three axes and seen in perspective. Driver signature of the dispatcher
// (RZ_kernels.h).
//
//   RZ_calcPixel3drotation  rows 0 "Horizontal", 1 "Vertikal", 2 "Tiefe" (angles
//                           2 pi v - pi), 3 "Perspektive" p (eye distance 1.6 - p), 4 "Zoom"
//                           (g = v + 0.15), 5 "Anaglyph" (on from 0.5), 6 "Typus" (mode
//                           int(2.05 v): 0 slab, 1 block, 2 double, others draw nothing),
//                           7 "Beleuchtung" (lit when int(1.05 v) is not 0), 8 combo,
//                           9 geometry.
//
// Every source pixel yields levels (surface, walls on the picture border, underside); each
// level is rotated, projected and stamped into a black view picture as a dome-shaped disc
// of radius 2..31 under a depth test; with anaglyph the red and the cyan image are
// stamped apart by a depth-dependent shift. The view is then blended over the source
// (combo, geometry) or copied.
//
// Depth test: a cell takes the level with the greatest dome height; equal heights go to
// the earlier source pixel (and, within a pixel, the earlier level), as in a one-thread
// draw, so every thread count gives the same bytes. The render runs twice over the
// source rows: the first pass settles each cell's winner in a 64-bit word (height and
// pixel order, compare-and-swap), the second lets only the winner write its colour. Each
// pass runs in 16 bands a thread, taken by whichever thread is free.
//
// Result: 0; -1 without depth picture, view picture (scratch, width x height x 6 bytes) or
// depth words (width x height x 8 bytes, twice that with anaglyph, on huge pages;
// allocated and freed per call), or geometry tables; the destination is then untouched. A cancel leaves the
// destination as it was. Source and destination may be one picture. No progress reports.
#pragma once

#include "RZ_kernels.h"
