// Channel point transforms: each output channel depends on the pixel alone (and, for the
// weighted black points, on the picture's per-channel histograms). Drivers share the
// dispatcher's signature (RZ_kernels.h); result 0 after a run (also a cancelled one: the
// destination is then as it was or complete), -1 when working memory cannot be had
// (nothing written), -2 for a missing picture or record; a picture without pixels returns
// 0 at once. One driver at a time; passes run on the task pool; source and destination may
// be the same picture.
//
//   RZ_calcPixelNegative          rows 0 combo, 1 geometry. 65535 - level.
//   RZ_calcPixelSepia             rows 0 spline "Maskierung" (over luminance), 1 colour
//                                 "Farbton", 2 combo, 3 geometry. Where the mask is 1 the
//                                 pixel becomes its luminance times the tint factors
//                                 (tone colour - its mean + 1). RZ_temp_table.
//   RZ_calcPixelGammaColor        rows 0..2 channel gamma sliders, 3 combo, 4 geometry;
//                                 exponent (1 - s) x 1.99 + 0.005. RZ_temp_table ..
//                                 RZ_temp3_table.
//   RZ_calcPixelColorBalance      rows 0 "Cyan-Rot", 1 "Magenta-Grün", 2 "Gelb-Blau",
//                                 3 combo, 4 geometry: the gamma exponents, each lowered by
//                                 half the others' deviation from 1, clamped to 0..4.
//   RZ_calcPixelColorExchange     rows 0 "Rot-Grün", 1 "Rot-Blau", 2 "Grün-Blau", 3 combo,
//                                 4 geometry: three channel exchanges in that order.
//   RZ_calcPixelColorGradation    rows 0..2 splines of red, green, blue, 3 combo,
//                                 4 geometry: each channel times curve(L) / L of its curve.
//                                 Gain tables in the scratch buffer (786432 bytes).
//   RZ_calcPixelLogColorGradation the same on squared curve points (a private copy: the
//                                 caller's rows stay as they are).
//   RZ_calcPixelWeighedRGB        rows 0..2 "Spreizung" of red, green, blue, 3 combo,
//                                 4 geometry: per-channel black point from the histogram.
//                                 Allocates a histogram and a scratch picture of
//                                 width x height x dstPixelBytes; a cancelled run leaves
//                                 the destination as it was.
//   RZ_calcPixelManualRGBpoint    rows 0/1 red black and white point, 2/3 green, 4/5 blue,
//                                 6 combo, 7 geometry. Level tables in the scratch buffer
//                                 (393216 bytes); leaves blue's lummin / lummax in the
//                                 record; -1 when the tables cannot be had.
#pragma once

#include "core/RZ_types.h"

// Exponents of the colour balance for its three sliders: the channel gammas
// (1 - s) x 1.99 + 0.005, each lowered by half the other two's distance from 1 and clamped
// to 0..4. Pure.
void RZ_ColorBalanceExponents(float s0, float s1, float s2, float x[3]);
