// Composite colour corrections: drivers that run other kernels one after another on a
// scratch picture (RZ_coloursteps.h) and blend the result with their source. Drivers share
// the dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled one:
// the destination is then untouched), -1 when working memory cannot be had, a step kernel
// is not built or a step fails (nothing written), -2 for a missing picture or record; a
// picture without pixels returns 0 at once. One driver at a time.
//
//   RZ_calcPixelToneCalibrate  rows 0..3 "Rot", "Grün", "Blau", "Luminanz" (0.5 neutral),
//                              4 "Glättung", 5 "Anzeige" (draws the curves at 0.5 and
//                              above, on pictures of at least 3 x 3), 6 colour "Farbton",
//                              7 combo, 8 geometry: per-channel gradation curves and a
//                              luminance curve bent around the picked colour. Allocates
//                              the scratch picture and a curve table of 4 x 65536 floats;
//                              reports 0.9 of its span before the blend and the whole span
//                              at the end (also after a failed allocation).
//   RZ_calcPixelPolfilter      rows 0 "Details", 1 "Lichter", 2 "Farbe", 3 combo,
//                              4 geometry: local contrast, soft contrast, highlights, light
//                              colour, a darkening curve and an automatic black and white
//                              point; the local-contrast step uses the kernel shape the
//                              record brings.
//   RZ_calcPixelYeartime       rows 0 "Tag", 1 combo, 2 geometry: palette, temperature and
//                              highlights from a table of five season anchors; each step
//                              gets the caller's geometry row as it was before the run.
#pragma once

#include "core/RZ_types.h"

// Fills the six points (x0, y0, .. x5, y5) of the tone-calibration curve for strength s
// (-1..1), picked tone t (0.01..0.99) and smoothing k (0..1). Pure.
void RZ_ToneCalibrateCurve(float s, float t, float k, float xy[12]);
