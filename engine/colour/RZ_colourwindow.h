// Windowed colour corrections: colour kernels that look at a neighbourhood of every pixel.
// Drivers share the dispatcher's signature (RZ_kernels.h); result 0 after a run (also a
// cancelled one: the destination is then as it was or complete), -1 when working memory
// or the geometry tables cannot be had (nothing written), -2 for a missing picture or
// record; a picture without pixels returns 0 at once. One driver at a time; passes run on
// the task pool; source and destination may be the same picture.
//
//   RZ_calcPixelColorContrast      rows 0 "Radius" (500 x slider, windowed pass), 1 "Stärke"
//                                  (0.25 = 0 %, strength (p - 0.25) x 8), 2 spline
//                                  "Maskierung", 3 combo, 4 geometry: each channel rebuilt
//                                  from the range-weighted window mean and the pixel's
//                                  luminance plus a boosted share of its difference from
//                                  the mean, times the channel-to-luminance ratio.
//                                  Allocates a luminance picture (w x h x 2) and uses the
//                                  scratch buffer (w x h x dstPixelBytes) for the result.
//   RZ_calcPixelLocalWhitebalance  rows 0 "Radius", 1 "Stärke" (0..0.45), 2 combo,
//                                  3 geometry: the window's range-weighted mean colour is
//                                  the local cast; channels in which it is strong are
//                                  lowered. Same buffers as ColorContrast.
//   RZ_calcPixelAddReflector       rows 0 position "Position" (light direction), 1 colour
//                                  "Farbe", 2 combo, 3 geometry: a tinted light added where
//                                  the local relief faces the light. Radius
//                                  25 x previewscalingfactor x unit_kernel_multiplier, 1..50;
//                                  float luminance picture in the scratch buffer
//                                  (w x h x 4); writes the destination directly.
#pragma once

#include "core/RZ_types.h"
