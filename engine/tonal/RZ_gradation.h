// Gradation kernels: a tone curve applied to each pixel's luminance as a gain on all three
// channels, so colour is kept; and the dynamic-luminance composites around it. Drivers
// share the dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled
// one: the destination is then as it was or complete), -1 when working memory cannot be
// had (nothing written), -2 for a missing picture or record; a picture without pixels
// returns 0 at once. One driver at a time; passes run on the task pool; source and
// destination may be the same picture.
//
// Luminance of a pixel: the record's weights lumr/lumg/lumb, or, while the adaptive
// per-pixel luminance mode is above 0, the pixel's weights from a colour map of the source
// (RZ_calcTMcalcColmap with amount 0.25). Gain table: 65536 floats (curve(i/65535) divided
// by i/65535, entry 0 = 0) in the scratch buffer; luminance indexes are capped at 65535.
//
//   RZ_calcPixelGradationLagrange     row 0 spline "Gradationskurve" (six points), 1 combo,
//                                     2 geometry. Colour map only in the adaptive mode.
//   RZ_calcPixelLogGradationLagrange  the same with the curve drawn on a square-root scale:
//                                     it works on a squared private copy of row 0 (the
//                                     caller's record keeps its values); always allocates
//                                     the colour map (width x height x 6 bytes).
//   RZ_calcPixelAdjustLuminance       rows 0..7 eight sliders "tiefe Schatten" .. "helle
//                                     Lichter" (curve values at 1/9 .. 8/9), 8 combo,
//                                     9 geometry; a ten-point natural spline; always
//                                     allocates the colour map.
//   RZ_calcPixelDynamicLuminance      composite: row 0 "Intensität", 1 "Kompression",
//                                     2 combo, 3 geometry. A fixed curve bent by the two
//                                     sliders (GradationLagrange), then the weighted black
//                                     and white point at spread 0 (WeighedBW), blended.
//   RZ_calcPixelDoubleDynamicLuminance  the same curve applied twice, then the weighted
//                                     point.
// The composites allocate a scratch picture (width x height x dstPixelBytes) and change
// the caller's record only in its geometry row; a failing step stops them with its error
// and nothing written.
#pragma once

#include "core/RZ_types.h"

// The six curve points of "Dynamische Helligkeit" for intensity s and compression k, as
// a spline row (x0, y0, .., x5, y5).
void RZ_DynamicLuminanceCurve(float s, float k, float row[12]);
