// Brightness, contrast and gamma, grey conversion and the local-percentile black and white
// conversion. Drivers share the dispatcher's signature (RZ_kernels.h); result 0 after a run
// (also a cancelled one: the destination is then as it was or complete), -1 when working
// memory cannot be had (nothing written), -2 for a missing picture or record; a picture
// without pixels returns 0 at once. One driver at a time; passes run on the task pool;
// source and destination may be the same picture.
//
//   RZ_calcPixelBasicTools  rows 0 "Helligkeit", 1 "Kontrast", 2 "Gamma Korrektur",
//                           3 spline "Maskierung", 4 combo, 5 geometry. Brightness scaled by
//                           the mask weight of the pixel's luminance, contrast about 0.5,
//                           gamma through a table; allocates nothing.
//   RZ_calcPixelGreyscale   rows 0..5 "Rotanteil" .. "Violettanteil" (weights of the hues
//                           0, 60, .. 300 degrees, 1 at 0.5), 6 combo, 7 geometry; grey =
//                           hue-weighted 0.3333 of the channel sum; allocates nothing.
//   RZ_calcPixelBlackWhite  rows 0 "Radius" (500 x slider pixels, at most 500), 1
//                           "Weißpunkt" (percentile), 2 spline "Maskierung", 3 combo,
//                           4 geometry. A pixel darker than the given percentile of the
//                           8-bit luminances in its window becomes black, others white,
//                           weighed by the masking curve. Uses the record's window outline
//                           (lx) and the scratch buffer (width x height x 4 bytes), and a
//                           wrap table in panorama mode. When the percentile takes in
//                           every sample, the threshold is 1.
#pragma once

#include "core/RZ_types.h"
