// Iterative de-noise, operator "Entrauschen (Iterativ)" (driver RZ_calcPixelDeNoiseIterative,
// RZ_kernels.h): rows 0 radius (hidden), 1 "Iterationen" (n = max(1, trunc(9 v + 1))),
// 2 "Schärfe", 3 curve, 4 layer combo, 5 geometry.
//
// First the variance de-noise (RZ_denoisewindow.h) of the source into a private picture, run
// with a private copy of the record (its "Schärfe" and curve taken from rows 2 and 3, normal
// blend at 100 %, no geometry) over the first half of the progress span; then n evening
// steps over the second half, step i with strength S = S0 - i S0 / n (S0 = 0.99 "Schärfe"),
// each pulling a pixel's luminance toward the mean of its 3 x 3 luminance neighbourhood
// (columns wrap in panorama mode) by the curve, black pixels and flat neighbourhoods kept;
// then the final blend of the result over the source with the layer row and geometry, which
// always runs. Gets its work block (two pictures and a luminance map) before its first pass:
// -1 with the destination untouched when it (or a buffer of the variance pass) cannot be had;
// 0 after a cancel request with the destination as it was or complete. Never writes the
// caller's record or source; accepts one picture as source and destination. One driver at a
// time; passes run on the task pool.
#pragma once

#include "core/RZ_types.h"
