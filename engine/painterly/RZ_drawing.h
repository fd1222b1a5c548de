// Drawing kernels: pencil, colour pencil and comic. Windowed kernels over a 16-bit
// luminance picture: where the luminance varies strongly inside a pixel's window a stroke
// is drawn. Drivers share the dispatcher's signature (RZ_kernels.h); result 0 after a run
// (also a cancelled one: the destination is then as it was or complete), -1 when working
// memory cannot be had (nothing written), -2 for a missing picture or record or a pixel
// size other than 6 bytes; a picture without pixels returns 0 at once. One driver at a
// time (they fill the engine-wide tables); passes run on the task pool; source and
// destination may be the same picture.
//
//   RZ_calcPixelPencilPaint       rows 0 "Linienstärke", 1 "Linienhärte", 2 spline
//                                 "Maskierung", 3 combo, 4 geometry. Window radius
//                                 25 x previewscalingfactor x unit_kernel_multiplier, at
//                                 least 2; grey strokes on white where the mean difference
//                                 weight of the window passes 0.4; the masking curve over
//                                 the pixel's luminance decides how much of the drawing
//                                 replaces the source. Luminance picture in the scratch
//                                 buffer (w x h x 2); writes the destination directly.
//   RZ_calcPixelColorPencilPaint  the same rows and rule; the strokes take the pixel's own
//                                 colour.
//   RZ_calcPixelComicPaint        rows 0 "Radius" (50 px x slider, at least 1), 1
//                                 "Linienstärke", 2 "Solarisierung", 3 "Abstufungen", 4
//                                 colour "Farbe" (line colour), 5 combo, 6 geometry. The
//                                 window (every second row and column) gives the average
//                                 colour, brought to a solarised luminance and through a
//                                 log2(1 + x) tone curve; strong luminance changes are inked
//                                 in the line colour; the luminance is then lowered to a
//                                 multiple of the step. Allocates a luminance picture
//                                 (w x h x 2, freed on every path) and uses the scratch
//                                 buffer (w x h x 6) for the result, copied at the end.
#pragma once

#include "core/RZ_types.h"
