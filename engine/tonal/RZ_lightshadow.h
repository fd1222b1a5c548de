// Highlights, light and shadow: tone curves for the bright and dark tones, a per-channel
// stretch between measured shadow and highlight colours, highlight recovery and
// protection. Drivers share the dispatcher's signature (RZ_kernels.h); result 0 after a
// run (also a cancelled one: the destination is then as it was or complete), -1 when
// working memory cannot be had (nothing written), -2 for a missing picture or record; a
// picture without pixels returns 0 at once. One driver at a time; passes run on the task
// pool.
//
//   RZ_calcPixelLightShadow        rows 0 "Lichter abschneiden", 1 "Schatten abschneiden",
//                                  2 "Lichter anpassen", 3 "Schatten anpassen", 4 combo,
//                                  5 geometry. Clips the luminance at 0.5 p0 + 0.5 and
//                                  below 0.5 p1, then bends highlights and shadows by two
//                                  power curves weighted by luminance. In the adaptive
//                                  luminance mode it allocates a colour map (w x h x 6).
//                                  Source and destination may be the same picture.
//   RZ_calcPixelBalanceShadowLight rows 0 "Schatten", 1 "Lichter", 2 combo, 3 geometry:
//                                  measures a shadow and a highlight colour on a sparse
//                                  grid (every pixel up to a short side of 500, every
//                                  second up to 1000, ...) and stretches each channel
//                                  between them. Allocates nothing.
//   RZ_calcPixelHighlightRecover   rows 0 "Stärke", 1 "Glättung", 2 "Kontrast", 3 combo,
//                                  4 geometry. WORKS IN PLACE ON THE DESTINATION: it reads
//                                  its input from the destination and never reads the
//                                  source argument (callers pass one picture as both).
//                                  Four iterations darken bright areas steered by a blurred
//                                  luminance picture. Allocates a luminance picture
//                                  (w x h x 2) and a colour map (w x h x 6) and uses the
//                                  scratch buffer (w x h x 6).
//   RZ_calcPixelHighlightProtect   rows 0 repeat count (1 + 9 p0), 1 strength, 2 curve,
//                                  3 combo, 4 geometry: compresses the brightest tones
//                                  toward a logarithmic curve; repeated in place when source
//                                  and destination are one picture. Allocates nothing.
#pragma once

#include "core/RZ_types.h"

// LightShadow for the iterative tone mapper: the same curves without the two clips, on
// buffers the caller owns. `work` (width x height 16-bit values) must be given but is not
// used; `colourMap` (width x height x 3 16-bit values) receives the colour map in the
// adaptive luminance mode. Either pointer null: returns 0 and does nothing. Returns 0
// (-2 for a missing picture or record).
int RZ_ITER_calcPixelLightShadow(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params, unsigned short* work,
                                 unsigned short* colourMap);
