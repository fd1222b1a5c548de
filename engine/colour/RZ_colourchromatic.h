// Chromatic aberration and coloured light and shadow: colour kernels that correct or
// colour a picture channel by channel. Drivers share the dispatcher's signature
// (RZ_kernels.h); result 0 after a run (also a cancelled one: the destination is then as it
// was or complete), -1 when working memory or the geometry tables cannot be had (nothing
// written), -2 for a missing picture or record; a picture without pixels returns 0 at once.
// One driver at a time; passes run on the task pool; source and destination may be the
// same picture.
//
//   RZ_calcPixelChromaticAberration  rows 0 "Radius" (30 x slider, no sampling step),
//                                    1 "Schärfe" (strength 20 x slider), 2 combo,
//                                    3 geometry: where the colours of the window differ
//                                    much from the pixel's, the pixel is pulled toward its
//                                    grey luminance. Luminance and result pictures in the
//                                    scratch buffer (w x h x (2 + dstPixelBytes)).
//   RZ_calcPixelChromaticZoom        rows 0 "Beugung Grün", 1 "Beugung Blau", 2 "Beugung
//                                    Rot" (0.5 neutral), 3 "Zoom" (not read), 4 position
//                                    "Zentrum", 5 combo, 6 geometry: each channel resampled
//                                    bilinearly from a position scaled radially about the
//                                    centre; outside the picture 0. Result in the scratch
//                                    buffer (w x h x dstPixelBytes).
//   RZ_calcPixelColorLightShadow     rows 0 "Lichter färben", 1 "Schatten färben", 2 combo,
//                                    3 geometry: lights and shadows take a curve-mapped
//                                    colour in proportion to their distance from mid-grey.
//                                    No allocation.
//   RZ_calcPixelBalanceRGBShadowLight rows 0..5 "Schatten rot", "Lichter rot", "Schatten
//                                    grün", "Lichter grün", "Schatten blau", "Lichter blau",
//                                    6 combo, 7 geometry: each channel stretched so that the
//                                    mean colour of the darkest samples maps to 0 and that of
//                                    the brightest to 1, each to the degree of its slider.
//                                    Statistics on the calling thread (every pixel up to a
//                                    short side of 500, then every 2nd, 3rd or 4th row and
//                                    column). No allocation.
#pragma once

#include "core/RZ_types.h"
