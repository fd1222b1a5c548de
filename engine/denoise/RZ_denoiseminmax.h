// Min-max de-noise: pulls each pixel's luminance toward the mean of its 3 x 3 neighbourhood
// where that neighbourhood is nearly flat, one factor for all three channels (hue and
// saturation stay). Driver with the dispatcher's signature (RZ_kernels.h):
//
//   RZ_calcPixelDeNoiseMinMax  rows 0 "Schärfe" (strength 0..1), 1 spline "Maskierung",
//                              2 combo, 3 geometry. The luminance map lives in the scratch
//                              buffer (width x height x 2 bytes); the main pass writes the
//                              destination directly, so source and destination may be the
//                              same picture. Neighbours are clamped at the picture edges;
//                              in panorama mode the columns wrap. Returns 0, -1 when the
//                              scratch buffer cannot be had (nothing written), -2 for a
//                              missing picture or record or a pixel size other than 6
//                              bytes; a picture without pixels returns 0. A cancelled run
//                              leaves the destination as it was or complete. One driver at
//                              a time; passes run on the task pool.
//
// The local-contrast kernels run it on their source with strength 0.5, the flat curve, mode
// 0 at 100 % and no geometry, into their de-noised copy; the fusion runs it twice in place on
// the fused picture with its "Entrauschung" value and the same rows.
#pragma once

#include "core/RZ_types.h"
