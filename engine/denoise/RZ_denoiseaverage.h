// Averaging de-noise drivers: pixels pulled toward the mean of their small neighbourhood.
//
//   RZ_calcPixelDeNoiseAverage     operator "Entrauschen": rows 0 "Schärfe" (sigma 0..1),
//                                  1 spline "Maskierung", 2 combo, 3 geometry. The pixel
//                                  becomes e x pixel + (1 - e) x the mean of its 3 x 3
//                                  neighbourhood (clamped rows, columns wrapped in panorama
//                                  mode), e the mean of the weights (difference / 65535)^
//                                  (sigma + 0.005) of the luminance differences to its eight
//                                  neighbours (so e is at most 8 / 9), to the amount of the
//                                  curve at the pixel's luminance. The photo look calls it in
//                                  place with the flat curve.
//   RZ_calcPixelSubDeNoiseAverage  no operator: the chain runner's rounds after 3D tone
//                                  mapping. Rows 0 a (share of the mean in the guiding
//                                  luminance, 0..1), 1 b (amount of the pull, 0..1; the
//                                  runner passes up to 20 / 14), 2 geometry. The pixel
//                                  moves toward the mean of its 3 x 3 neighbourhood (the
//                                  positions inside the picture; columns wrap and rows are
//                                  cut in panorama mode) by a b (1 - L), L the scaled
//                                  luminance difference to the guiding luminance. Integer
//                                  sums, results clamped to 0..65535.
//
// Each driver takes 6-byte pixels only (else -2), assembles its result in the scratch
// buffer and copies it at the end, so source and destination may be the same picture;
// returns -1 when the scratch buffer cannot be had (destination untouched) and 0 after a
// cancel request with the destination as it was. One driver at a time; passes run on the
// task pool.
#pragma once

#include "core/RZ_types.h"
