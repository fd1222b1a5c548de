// Colour-art kernels: psychedelic, pop-art and the Sin City looks. Each output pixel
// depends on one source pixel. Drivers share the dispatcher's signature (RZ_kernels.h);
// -2 for a missing picture or record or a pixel size other than 6 bytes; a picture without
// pixels returns 0 at once. One driver at a time; passes run on the task pool; source and
// destination may be the same picture. A cancelled run returns 0 with the destination as
// it was or complete.
//
//   RZ_calcPixelPsycho      rows 0 "Farbton", 1 "Sättigung", 2 "Farbabstand", 3 spline
//                           "Maskierung", 4 combo, 5 geometry: each pixel's hue turned by an
//                           amount growing with its luminance, mixed over the source by the
//                           masking curve. Result in the scratch buffer (w x h x 6), copied
//                           at the end; -1 without it (destination untouched), else 0.
//   RZ_calcPixelPopart      rows 0 "Anzahl", 1 "Farbton", 2 "Sättigung", 3 "Farbabstand",
//                           4 "Abstufungen", 5 combo, 6 geometry: the picture repeated in
//                           n x n tiles, each tile's hue turned by its own amount, the
//                           brightness posterised. Scratch as for the psychedelic kernel.
//   RZ_calcPixelSinCity     rows 0 spline "Gradationskurve" (hidden), 1 colour "Farbton"
//                           (key colour), 2 combo, 3 geometry: colour kept (with a channel
//                           contrast curve) where the pixel's colour direction is close to
//                           the key, a grey tone from the curve elsewhere. Writes the
//                           destination directly; result 0.
//   RZ_calcPixelInvSinCity  the same rows: grey near the key colour, colour elsewhere.
#pragma once

#include "core/RZ_types.h"
