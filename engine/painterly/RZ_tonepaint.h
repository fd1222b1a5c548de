// Tone art kernels without a sampling window: posterise, solarise, underwater and
// halftone. Drivers share the dispatcher's signature (RZ_kernels.h); -2 for a missing
// picture or record or a pixel size other than 6 bytes; a picture without pixels returns 0
// at once. One driver at a time; passes run on the task pool; source and destination may
// be the same picture. A cancelled run returns 0 with the destination as it was or
// complete.
//
//   RZ_calcPixelPosterize      rows 0 "Abstufungen", 1 combo, 2 geometry: the pixel's
//                              luminance lowered to a multiple of the step
//                              q = (0.3 - 0.3 p0) x 0.99 + 0.005, hue kept, factor mapped
//                              into 0.005..0.995 (black stays black, white never reached).
//                              Writes the destination directly; result 0.
//   RZ_calcPixelColorSolarize  rows 0 "Stärke" (k = 5 p0 + 0.999), 1 combo, 2 geometry:
//                              the luminance replaced by the triangle wave of l x k, hue
//                              kept. Result 0.
//   RZ_calcPixelUnderWater     rows 0 "Wassertiefe", 1 combo, 2 geometry: red, then green,
//                              then blue absorbed with a depth growing toward the bottom.
//                              Result 0.
//   RZ_calcPixelHalftone       rows 0 "Größe", 1 "Intensität", 2 "Schärfe", 3 combo,
//                              4 geometry: a staggered grid of round dots sized by each
//                              cell's darkness, drawn on the driver thread into the scratch
//                              buffer (w x h x 6) from the untouched source, then blended
//                              or copied into the destination. -1 without the scratch
//                              buffer (destination untouched), else 0.
#pragma once

#include "core/RZ_types.h"
