// Tint, temperature, white balance and colour mixing: colour kernels that shift a picture
// toward or away from a light colour. Drivers share the dispatcher's signature
// (RZ_kernels.h); none allocates; result 0 after a run (also a cancelled one: the
// destination is then as it was or complete), -1 when the geometry tables cannot be had,
// -2 for a missing picture or record; a picture without pixels returns 0 at once. One
// driver at a time; passes run on the task pool; source and destination may be the same
// picture (OriginalBlend needs them distinct).
//
//   RZ_calcPixelColorTint         rows 0 "Bleichung", 1 spline "Maskierung", 2 combo,
//                                 3 geometry: channels lifted toward white by the amount
//                                 where the mask is 1. RZ_temp_table.
//   RZ_calcPixelColorTemperature  rows 0 "Temperatur" (neutral 0.35385185), 1 spline
//                                 "Maskierung", 2 combo, 3 geometry: per-channel power
//                                 curves. RZ_temp_table .. RZ_temp4_table.
//   RZ_calcPixelWhitebalance      rows 0 colour "Farbe" (picked, to become neutral),
//                                 1 combo, 2 geometry: per-channel gains
//                                 (mean + 1 - channel)^2.
//   RZ_calcPixelColorMix          rows 0 "Stärke", 1 colour "Farbton", 2 combo, 3 geometry:
//                                 a share of the pixel replaced by the colour at the
//                                 pixel's luminance.
//   RZ_calcPixelColorFilter       rows 0 "Farbton" (six-colour wheel), 1 "Intensität",
//                                 2 "Entfärbung", 3 combo, 4 geometry: the brightness a
//                                 coloured filter passes, with a share of the colour kept.
//   RZ_calcPixelOriginalBlend     rows 0 "Intensität" (k = 2 s - 1), 1 spline
//                                 "Maskierung", 2 combo, 3 geometry. The destination holds
//                                 the current picture and is changed in place; the source is
//                                 the picture to blend in (the chain's input).
//                                 RZ_temp2_table.
//   RZ_calcPixelTiltColor         rows 0 "Breite", 1 "Intensität", 2 line "Position",
//                                 3 colour "Farbton", 4 combo, 5 geometry: the colour laid
//                                 over the picture growing with the distance from the line.
//   RZ_calcPixelDaytime           rows 0 "Uhrzeit" (0..24 h), 1 spline "Maskierung",
//                                 2 combo, 3 geometry: light colour and daylight curve of
//                                 the hour on the picture normalised by its average
//                                 luminance. RZ_temp_table, RZ_itemp_table, RZ_itemp2_table.
#pragma once

#include "core/RZ_types.h"

// Exponents of the colour temperature for slider position s (neutral 0.35385185 gives
// 1, 1, 1): the channel gammas of the cold or warm side, each corrected by the difference
// of the other two's deviations from 1, clamped to 0..4. Pure.
void RZ_ColorTemperatureExponents(float s, float x[3]);

// Light colour (0..1 per channel, RZ_UI_GetRGBFromTemperatur) and brightness exponent of
// the time-of-day look at slider position s (0..1 for 0..24 h). Pure.
void RZ_DaytimeLight(float s, float light[3], float* exponent);
