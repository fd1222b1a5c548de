// Mirrors, kaleidoscope and water reflection: the picture folded onto itself. Drivers
// share the dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled
// one: the destination is then as it was or complete), -1 when working memory cannot be
// had (destination untouched), -2 for a missing picture or record or pixels other than
// 6 bytes; a picture without pixels returns 0 at once. Source and destination may be one
// picture. One driver at a time; passes run on the task pool.
//
//   RZ_calcPixelVerMirror  rows 0 "Richtung" (e = 2 v - 1), 1 position (mirror row
//                          g = int(height x y)), 2 combo, 3 geometry. e > 0 puts the part
//                          above row g onto the part below it, e < 0 the part below onto
//                          the part above; |e| < 1 blends, the line itself stays.
//   RZ_calcPixelHorMirror  the same along columns (g = int(width x x)).
//   RZ_calcPixelKaleidoskop rows 0 "Ecken" (n = int(13 v + 3.051), 3..16), 1 "Twist",
//                          2 "Zoom" (z = v^1.8 + 1), 3 "Kontrast", 4 "Zentrum", 5 combo,
//                          6 geometry. n passes over two private pictures, each keeping
//                          per channel the larger of the picture and its copy turned by
//                          2 pi / n (wrap-around sampling); then the weighted black and
//                          white point (RZ_calcPixelWeighedBW, spread 0.01 + 0.99 v) as a
//                          composite step on a copy of the record, whose result is checked
//                          (-1, destination untouched, when it fails); then the layer.
//   RZ_calcPixelReflection rows 0 "Intensität" k, 1 "Winkel" (stretch a = 2 v - 0.5),
//                          2 "Brechung" (ripple f), 3 position "Horizont" (row o =
//                          height x y), 4 combo, 5 geometry. Below the horizon the rows
//                          above it, mirrored, stretched by a + 1, rippled and fading with
//                          (1 - sqrt(d / height)) x k; column bands over all rows.
#pragma once

#include "RZ_kernels.h"
