// Wave distortion, dissolve and glass pane: displacement effects. Drivers share the
// dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled one: the
// destination is then as it was or complete), -1 when working memory (or the glass
// texture) cannot be had (destination untouched), -2 for a missing picture or record or
// pixels other than 6 bytes. Source and destination may be one picture.
//
//   RZ_calcPixelWaveDistort rows 0, 1 "horizontal/vertikal Frequenz" (up to three waves
//                           across), 2, 3 "horizontal/vertikal Amplitude" (up to 10 % of
//                           the side), 4 "Zoom", 5 spline "Wellenreflektion" (glitter over
//                           the luminance), 6 combo, 7 geometry. Wave phases follow the
//                           record's anim_count (the launcher copies the engine's animation
//                           counter into it). Tables: RZ_temp_table curve, RZ_temp2_table
//                           sine, RZ_temp3_table cosine. Progress after every fourth batch.
//   RZ_calcPixelDissolve    rows 0 "Radius" (n = int(1 + 49 v x previewscalingfactor)
//                           passes), 1 "Zufall" (stirring of the seeds), 2 "Glättung"
//                           (own share g = int(64 v) / 256), 3 combo, 4 geometry. Each pass
//                           moves every pixel to a random neighbour up to 3 pixels away,
//                           over two private pictures in 16 fixed bands with seeds drawn on
//                           the driver's thread (same bytes at every thread count).
//   RZ_calcPixelGlasStruct  rows 0 "Struktur" (c = 2.5 v + 0.1 texture repeats across),
//                           1 "Brechung" d, 2 position "Lichtquelle", 3 combo, 4 geometry.
//                           Texture slot 2 (16-bit, red and blue the slopes, 0.5 flat;
//                           -1 without it) shifts each sample by up to 5 % d of the side
//                           and lights it by d^2 F + 1. Progress after every fourth batch.
#pragma once

#include "RZ_kernels.h"
