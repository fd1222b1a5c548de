// Film grain: a noise picture added to every channel, clipped and blended with the
// unchanged channel by the operator's "Maskierung" curve of the pixel's luminance (14-bit
// integer weights in the reduced task; layer blend mode, opacity and geometry in the full
// task). Drivers share the dispatcher's signature (RZ_kernels.h); result 0 after a run
// (also a cancelled one: the destination is then as it was or complete), -1 when working
// memory, the blur's picture or (AnalogGrain) the texture is missing (nothing written), -2
// for a missing picture or record; a picture without pixels returns 0 at once. Source and
// destination may be the same picture. One driver at a time; the grain depends only on
// the settings, the picture size and the engine seeds, never on the thread count. Seeds
// are read and advanced by the drivers alone (inside the launch), never by their tasks.
//
//   RZ_calcPixelAddGrain      rows 0 "Körnung", 1 "Glättung", 2 spline, 3 combo, 4 geometry:
//                             a position hash of the current engine seed (RZ_randomseed,
//                             read, not changed), box-blurred to the grain size (wrapping in
//                             panorama mode). Allocates the noise picture and the blur's
//                             picture (w x h x 2 bytes each).
//   RZ_calcPixelFractalGrain  rows 0 "ISO", 1 "Zufall", 2 "Iterationen", 3 spline, 4 combo,
//                             5 geometry: white noise added level by level from coarse to
//                             full size, enlarged bilinearly in between. Resets the engine
//                             seed to 305419896 and advances it; "Zufall" picks the pattern
//                             (indexed seeds 0..7). No grain when a side is 15 pixels or
//                             less. Allocates three pictures of w x h x 2 bytes.
//   RZ_calcPixelAnalogGrain   rows 0 "Typ" (texture slot 900..917), 1 "ISO", 2 "Größe",
//                             3 "Zufall", 4 spline, 5 colour "Farbton" (r, g, b in elements
//                             2..4; 0, 0, 0 counts as white), 6 combo, 7 geometry: the
//                             texture's second channel stamped at random positions in seven
//                             layers (wrapping at the borders). Uses the scratch buffer
//                             (w x h x 14 bytes) and a copy of the texture.
#pragma once

#include "core/RZ_types.h"
