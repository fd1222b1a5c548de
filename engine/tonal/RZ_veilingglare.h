// Veiling glare and light tuner: two windowed kernels (see RZ_frame.h for the window, its
// radius and sampling step, and the panorama wrap). Drivers share the dispatcher's
// signature (RZ_kernels.h); result 0 after a run (also a cancelled one: the destination is
// then as it was or complete), -1 when working memory cannot be had (nothing written), -2
// for a missing picture or record; a picture without pixels returns 0 at once. One driver
// at a time; passes run on the task pool. Source and destination may be the same picture.
//
//   RZ_calcPixelVeilingGlare  rows 0 "Radius" (500 px at 1), 1 "Stärke", 2 spline
//                             "Maskierung", 3 combo, 4 geometry: each channel moves away
//                             from its edge-preserving (range-weighted Gaussian) window mean
//                             by a power 1 - "Stärke"/2 of the difference. Allocates a
//                             luminance picture (w x h x 2 bytes) and works in the scratch
//                             buffer (w x h x pixel bytes), copied to the destination only
//                             when the run completes.
//   RZ_calcPixelLightTuner    rows 0 "Radius" (50 px at 1, at most 50), 1 "Lichtschärfe",
//                             2 position "Position" (the light's direction; 0.5, 0.5 from
//                             straight above), 3 combo, 4 geometry: every pixel scaled by a
//                             power of the cosine between the luminance relief's normal (its
//                             slope from a derivative-of-Gaussian window) and the light.
//                             Luminance picture as floats in the scratch buffer (w x h x 4).
#pragma once

#include "core/RZ_types.h"
