// Composite tonal corrections: a bleach-bypass point kernel and four corrections built from
// other kernels (see RZ_tonalpass.h for the composite pass: scratch picture, private record
// copies, sub-kernels through RZ_CallSubKernel, final blend or copy). Drivers share the
// dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled one: the
// destination is then as it was or complete), -1 when working memory cannot be had or a
// step fails (the first failing step stops the composite; nothing written), -2 for a missing
// picture or record; a picture without pixels returns 0 at once. One driver at a time.
//
//   RZ_calcPixelBleachBypass       rows 0 "Stärke", 1 "Entfärbung", 2 spline "Maskierung",
//                                  3 combo, 4 geometry: an S-shaped contrast curve applied
//                                  as a gain and partial desaturation, masked by luminance.
//                                  Allocates nothing.
//   RZ_calcPixelHistogramEqualize  rows 0 "Stärke", 1 combo, 2 geometry: a gradation curve
//                                  pulled toward the cumulative luminance distribution
//                                  (every third row and column), run by the gradation
//                                  kernel on a copy of the caller's record (the caller's
//                                  record is not changed). Identity curve when no sample
//                                  falls in the counted bins. Allocates nothing itself.
//   RZ_calcPixelBWcorrection       rows 0 "Weiß", 1..3 white cast, 4 "Schwarz", 5..7 black
//                                  cast (0.5 neutral each), 8 combo, 9 geometry: up to four
//                                  curve steps whose points follow the picture's median;
//                                  reports progress at 0.3, 0.5, 0.8, 0.9 and 1 of its span.
//   RZ_calcPixelFlattenLuminance   rows 0 "Stärke", 1 "Glättung", 2 "Helligkeit", 3 colour
//                                  "Basisfarbe", 4 combo, 5 geometry: smooth areas near the
//                                  base colour's luminance move toward a desaturated,
//                                  detail-softened, gamma-adjusted version. Leaves the
//                                  progress span on its second half.
//   RZ_calcPixelReduceFog          rows 0 "Stärke", 1 combo, 2 geometry: weighted black and
//                                  white point, highlight darkening and (above 0) local
//                                  contrast. Leaves the progress span divided by three.
#pragma once

#include "core/RZ_types.h"
