// Saturation and hue kernels. Drivers share the dispatcher's signature (RZ_kernels.h);
// result 0 after a run (also a cancelled one: the destination is then as it was or
// complete), -1 when the geometry tables (or BalanceChroma's scratch reservation) cannot
// be had (nothing written), -2 for a missing picture or record; a picture without pixels
// returns 0 at once. One driver at a time; passes run on the task pool; source and
// destination may be the same picture. They use the HSV form of RZ_colourhsv.h.
//
//   RZ_calcPixelColorVibrance   rows 0 "Dynamik", 1 spline "Maskierung", 2 combo,
//                               3 geometry: saturation through the powered logarithm curve,
//                               weighted against saturated pixels and hues far from 30
//                               degrees; channels lifted to 0.001..1 first.
//   RZ_calcPixelColorIntensity  rows 0 "Stärke", 1 spline, 2 combo, 3 geometry: the same
//                               curve without the weighting.
//   RZ_calcPixelHueShift        rows 0..5 hue turn of red, yellow, green, cyan, blue,
//                               violet (-180..180 degrees), 6 combo, 7 geometry; works on
//                               the squared channels. RZ_temp_table .. RZ_temp4_table.
//   RZ_calcPixelHueExpose       rows 0..5 brightness per hue range, 6 combo, 7 geometry.
//   RZ_calcPixelHSL             rows 0 "Farbton", 1 "Sättigung", 2 "Belichtung", 3 spline
//                               "Maskierung", 4 combo, 5 geometry.
//   RZ_calcPixelAdjustHSL       rows 0 "Farbton", 1 "Sättigung", 2 "Belichtung",
//                               3 "Toleranz", 4 colour "Farbton" (reference), 5 combo,
//                               6 geometry: the change weighted by the closeness to the
//                               reference colour.
//   RZ_calcPixelBalanceChroma   rows 0 "Stärke", 1 "Iterationen" (1..20), 2 spline
//                               "Maskierung", 3 combo, 4 geometry: iterative pull of the
//                               strongest channels, then the powered logarithm curve.
//                               Reserves the scratch buffer (width x height x 2 bytes).
#pragma once

#include "core/RZ_types.h"

// Curve exponent of the vibrance and intensity sliders: 2.5 x below 0.5, else
// 10 x (x - 0.375). Pure.
float RZ_VibranceExponent(float x);
