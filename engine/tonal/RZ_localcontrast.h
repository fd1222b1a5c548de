// Local contrast kernels: each pixel's luminance compared with an edge-preserving
// (range-weighted Gaussian) mean of the luminance in its window. Drivers share the
// dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled one: the
// destination is then as it was or complete), -1 when working memory cannot be had or
// the de-noise step fails (nothing written), -2 for a missing picture or record; a picture
// without pixels returns 0 at once. One driver at a time; passes run on the task pool.
// The main pass reads only the pixel's own source colour (the window reads the luminance
// picture), so source and destination may be the same picture. Radius: 500 x slider x
// previewscalingfactor x unit_kernel_multiplier, rounded down to the sampling step, at
// least 1 and at most 500; the window outline is the record's lx / lx_max. In panorama
// mode windows wrap left and right (a wrap table per run).
//
//   RZ_calcPixelLocalContrast      rows 0 "Radius", 1 "Stärke" (0.25 = 0 %), 2 spline
//                                  "Maskierung", 3 combo, 4 geometry. De-noises a copy of
//                                  the source (RZ_calcPixelDeNoiseMinMax), takes the
//                                  luminance picture and a detail mask from it, and pushes
//                                  each pixel's luminance away from (or toward) the window
//                                  mean where the mask lets it. Allocates the mask and the
//                                  luminance picture (w x h x 2 bytes each), the copy
//                                  (w x h x 6) and, in the adaptive luminance mode, a colour
//                                  map (w x h x 6). Leaves progressstart / progressdelta on
//                                  the second half of its span.
//   RZ_calcPixelMaskLocalContrast  the same with the mask under control: rows 0 "Radius",
//                                  1 "Stärke", 2 "Details", 3 "Maske glätten", 4 "Luminanz
//                                  addieren", 5 "Maske invertieren" (inverts from 0.6),
//                                  6 "Maske anzeigen" (overlay from amount 3 of 16384),
//                                  7 spline "Maskierung", 8 combo, 9 geometry.
//   RZ_calcPixelLocalContour       rows 0 "Radius", 1 "Stärke" (0.5 = 0 %), 2 spline
//                                  "Maskierung", 3 combo, 4 geometry: each channel raised
//                                  (or lowered) by its square times the distance of the
//                                  pixel's luminance from the window mean. Luminance picture
//                                  in the scratch buffer (w x h x 2 bytes).
#pragma once

#include "core/RZ_types.h"
