// Palettes, spectra and RGB transforms. Drivers share the dispatcher's signature
// (RZ_kernels.h); result 0 after a run (also a cancelled one: the destination is then as
// it was or complete), -1 when working memory or the geometry tables cannot be had
// (nothing written), -2 for a missing picture or record; a picture without pixels returns
// 0 at once. One driver at a time; source and destination may be the same picture.
//
//   RZ_calcPixelC64               rows 0 "Raster" (block height 1..10), 1 combo,
//                                 2 geometry: blocks of 2c x c pixels painted in the
//                                 nearest of 16 fixed colours. On the calling thread only.
//   RZ_calcPixelColorPalette      rows 0..7 saturation of eight colour families ("Rot" ..
//                                 "Magenta"), 8 combo, 9 geometry.
//   RZ_calcPixelColorSpectrum     the same rows; the value moves against the change.
//   RZ_calcPixelSigmoidColor      rows 0/1 red exponent and steepness, 2/3 green, 4/5 blue,
//                                 6 combo, 7 geometry: a normalised S-curve per channel.
//   RZ_calcPixelRGBTransform      rows 0..2 black point, gamma, white point of red, 3..5
//                                 green, 6..8 blue, 9 combo, 10 geometry. Allocates a
//                                 scratch picture (width x height x dstPixelBytes) when it
//                                 blends.
//   RZ_calcPixelAutoRGBTransform  rows 0 "Helligkeit" (target median), 1 "Iterationen"
//                                 (5..11 runs), 2 combo, 3 geometry: black and white points
//                                 from percentiles, gammas found by halving steps through
//                                 RGBTransform runs. Allocates a scratch picture and three
//                                 histograms; leaves progressdelta divided by its run
//                                 count; -1 (destination untouched) when an inner run fails.
//   RZ_calcPixelRedEyes           rows 0 "Korrektur", 1 combo, 2 geometry: strongly red
//                                 pixels pulled toward the mean of green and blue.
#pragma once

#include "core/RZ_types.h"

// The sixteen colours of the C64 palette as 8-bit components, index order fixed.
extern const int RZ_C64Palette[16][3];
