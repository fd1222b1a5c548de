// Bilateral de-noise drivers: each pixel is pulled toward the mean of a wide window whose
// samples weigh by distance (Gaussian, localexp) and by how much their luminance differs from
// the pixel's; where the window shows luminance structure the pixel keeps more of itself. A
// masking curve over luminance says how much of the result each pixel takes.
//
//   RZ_calcPixelColorClouds   operator "Entrauschen Farbwolken": rows 0 radius (factor 500),
//                             1 strength, 2 curve, 3 layer combo, 4 geometry. Smooths colour
//                             only: the mixed colour is carried back to the pixel's own
//                             luminance. Keep factor (A / 65535)^(2 (0.05 + 1.95 strength)).
//   RZ_calcPixelDeNoiseBanding operator "Entrauschen (Banding)": rows 0 radius (hidden, 1.0),
//                             1 intensity, 2 curve, 3 layer combo, 4 geometry. Smooths all three
//                             channels alike. Keep factor (A / 65535)^(0.05 + 1.45 intensity).
//   RZ_calcPixelSkySmooth     operator "Himmel entrauschen": rows 0 radius (hidden, 0.25),
//                             1 "Schärfe", 2 sky colour (elements 2..4), 3 layer combo,
//                             4 geometry. Smooths only where the window's colour direction is
//                             close to the sky colour's, by (1 - t / 3)^24.
//   RZ_calcPixelDeNoiseVariance operator "Entrauschen (Varianz)": rows 0 radius (factor 50,
//                             step 1), 1 "Schärfe", 2 curve, 3 layer combo, 4 geometry. The
//                             pixel becomes s (1 - J) + (s H + (1 - H) mean) J, H the window's
//                             weighted mean of (|difference| / 65535)^(0.999 "Schärfe" + 0.001).
//                             Image loading runs it in place on night shots.
//   RZ_calcPixelDeNoiseColor  operator "Entrauschen (Farbe)": rows 0 radius (hidden, factor
//                             50 / 3, r a multiple of the step 4; below 4: r 1, step 1),
//                             1 intensity t, 2 curve, 3 layer combo, 4 geometry. The window's
//                             mean colour (range weight 1 / (d / 65535 + 0.001)) carried to
//                             the pixel's luminance, by t and the curve. Plain walk only (no
//                             split form); progress after the row groups 1, 5, 9, ... The RAW
//                             adjustment runs it in place.
//   RZ_calcPixelDeNoiseFlatten operator "Entrauschen (Flächen glätten)": rows 0 radius (hidden,
//                             factor 50, the quality step, at least 1), 1 intensity, 2 curve,
//                             3 layer combo, 4 geometry. All three channels scaled by the
//                             window's mean luminance over the pixel's where the window is flat
//                             (every sample counts equally). Writes the destination in its main
//                             pass (luminance map in the scratch buffer, no copy).
//   RZ_calcPixelDeNoiseRecover operator "Details restaurieren": rows 0 radius (hidden, factor
//                             50, r a multiple of the step 4, which stays 4 at r 1), 1 intensity,
//                             2 curve, 3 layer combo, 4 geometry. The destination's content is
//                             the processed picture that is changed (its luminance map, the
//                             base of the blend), the source the chain's unprocessed copy: where
//                             the processed window varies, each channel is scaled toward the
//                             unprocessed luminance. A pixel without window samples (first row
//                             at r 1) keeps its value. Result in the scratch buffer, copied.
//
// A is 32 times the weighted mean luminance difference of the window (65535 from a mean of
// 2048 up). Window, step, radius normaliser, split and panorama walk are the frame's
// (RZ_frame.h, windowed kernels); the spatial weights cover every column a window visits.
// Each driver takes 6-byte pixels only (else -2), gets its luminance map, the scratch buffer
// and the panorama wrap table before its first pass and returns -1 with the destination
// untouched when one fails; returns 0 after a cancel request with the destination as it was
// or complete; gives the same bytes for any thread count and accepts one picture as source
// and destination. One driver at a time; passes run on the task pool.
#pragma once

#include "core/RZ_types.h"
