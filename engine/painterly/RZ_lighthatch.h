// Light drawing and hatching: two drawing kernels without a sampling window.
//
//   RZ_calcPixelLightPaint  "Lichtzeichnung": rows 0 "Intensität" (glow gain
//                           e = 6 p0 (1 - 0.3 s)), 1 "Kontrast" (edge threshold c = 0.95 p1),
//                           2 "Sättigung" (grey share f = (1 - p2) x 2 - 1), 3 "Glätten"
//                           (n = int(1 + 9 p3) glow passes), 4 "Blenden" (share b of the
//                           source under the glow), 5 combo, 6 geometry. Edges of a 3 x 3
//                           gradient (weights 1, 3, 1) in the picture's colours, added n
//                           times with falling weights while being box-blurred, then laid
//                           over the source. Working memory: edge and glow pictures
//                           (w x h x 6 each). -1 when one of them or a blur's buffer cannot
//                           be had (destination untouched), else 0.
//   RZ_calcPixelHatching    "Schraffur": rows 0 "Dichte" (n = int((h + w) x 250 x
//                           (0.01 + 0.99 p0)) strokes, n - 1 drawn), 1 "Länge", 2 "Richtung"
//                           (column shift per row (p2 - 0.5) x 4), 3 "Intensität", 4 combo,
//                           5 geometry. Short slanted strokes at seeded positions, each
//                           smearing the colour at its middle with a fade-in and a quick
//                           fade-out. The source is copied into the destination and drawn
//                           there; the untouched copy waits in the scratch buffer for the
//                           layer pass. Four stroke bands at every thread count plus one
//                           final task, so the result is the same at every thread count.
//                           -1 without the scratch buffer when a layer type, an opacity
//                           or a geometry set is given (before anything is drawn), else 0.
//
// Dispatcher signature (RZ_kernels.h); 6-byte pixels; source and destination may be the
// same picture; -2 for a missing picture or record. A cancel before the start changes
// nothing; light drawing stops between its stages (destination untouched); hatching,
// once it has begun drawing into the destination, completes. One driver at a time.
#pragma once

#include "core/RZ_types.h"

// Band count of the hatching's stroke pass (fixed, so that the drawing order and thereby
// the result do not depend on the thread count).
#define RZ_HATCHING_BANDS 4
