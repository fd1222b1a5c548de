// Soft contrast and detail layers: each pixel is compared with a heavily smoothed
// single-channel layer picture (its luminance, a contour sign map or a frame of border
// values), built in 16-bit values, box-blurred in place (wrapping in panorama mode) and
// added back through the operator's "Maskierung" curve, layer blend mode, opacity and
// geometry. Drivers share the dispatcher's signature (RZ_kernels.h).
//
// THE FIVE DRIVERS AND THE TWO TONE-MAPPER VARIANTS WORK IN PLACE ON THE DESTINATION: they
// read their input from the destination and never read the source argument. A caller
// that wants the effect of a source picture passes that picture as destination (or the
// same picture twice); the polarising filter and the composites rely on this.
//
// Results: 0 after a run (also a cancelled one: once the layer pass has begun it is
// finished, so the picture is as it was or complete), -1 when working memory cannot be
// had (the layer picture, the colour map, the blur's temporary picture or the geometry
// tables; nothing written), -2 for a missing picture or record. A picture without pixels
// returns 0 at once. One driver at a time; passes run on the task pool, results do not
// depend on the thread count.
//
//   RZ_calcPixelSoftContrast       rows 0 "Glättung", 1 "Stärke" (0.5 neutral), 2 spline
//                                  "Maskierung", 3 combo, 4 geometry: soft light against
//                                  the blurred luminance (inverted for a negative strength).
//   RZ_calcPixelSoftDetail         rows 0 "Glättung", 1 "Details" (0.5 neutral), 2 spline,
//                                  3 combo, 4 geometry: gain from the square root of the
//                                  ratio of luminance to blurred luminance.
//   RZ_calcPixelLuminanceContrast  rows 0 "Stärke" (0 neutral), 1 "Details", 2 "Helligkeit",
//                                  3 spline, 4 combo, 5 geometry: soft light, a brightness
//                                  curve and a screen blend.
//   RZ_calcPixelSoftContour        rows 0 "Glättung", 1 "Stärke" (0.5 neutral), 2 spline,
//                                  3 combo, 4 geometry: soft light against the blurred
//                                  signs of each pixel's luminance against its 7 x 7
//                                  neighbourhood (clipped at the edges, also in panorama).
//   RZ_calcPixelSoftBorderlight    rows 0 "Glättung", 1 "Stärke" (hidden), 2 "Links",
//                                  3 "Rechts", 4 "Oben", 5 "Unten", 6 spline, 7 combo,
//                                  8 geometry: soft light against a blurred frame of the
//                                  four border values; never wraps.
//
// Memory: a layer picture of w x h 16-bit values (SoftBorderlight: the engine scratch
// buffer), a colour map of w x h x 6 bytes while the adaptive luminance mode is on (the
// first three kernels), and the blur's temporary picture of w x h x 2 bytes when the
// blur radius is at least 1 outside panorama mode.
#pragma once

#include "core/RZ_types.h"

// The soft contrast and soft detail kernels for the iterative tone mapper, on buffers the
// caller owns and keeps for a whole run: `layer` (width x height signed 16-bit values),
// `colourMap` (width x height x 3 16-bit values, rewritten while the adaptive luminance
// mode is on) and `blurScratch` (at least width x height x 2 bytes, the blur's temporary
// picture). Nothing is carried from one call to the next. Like the plain kernels they work
// in place on `picture` and do not read `source`. They allocate nothing but the geometry
// tables of the record.
//
// RZ_ITER_calcPixelSoftContrast: -1 at once, nothing touched, when layer or colourMap is
// null; -1 before the layer pass when the blur needs blurScratch and it is null; else as
// RZ_calcPixelSoftContrast.
// RZ_ITER_calcPixelSoftDetail: when layer, colourMap or blurScratch is null it reports
// progressstart + progressdelta and returns -1, nothing touched. Otherwise as
// RZ_calcPixelSoftDetail, with no progress after the layer pass's batches and one report of
// progressstart + progressdelta at the end.
int RZ_ITER_calcPixelSoftContrast(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* picture, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params, short* layer,
                                  unsigned short* colourMap, void* blurScratch);
int RZ_ITER_calcPixelSoftDetail(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* picture, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params, short* layer,
                                unsigned short* colourMap, void* blurScratch);
