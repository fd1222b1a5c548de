// Depth shading: fog, a point light, focal length and anaglyph over the depth picture
// (RZ_depthmap.h). Drivers share the dispatcher's signature (RZ_kernels.h); each has one
// full task (layer combo and geometry always applied), progress after every batch.
// Result 0; -1 without depth picture, scratch picture or geometry tables (destination
// untouched); -2 for a missing picture or record or pixels other than 6 bytes. A cancel
// leaves the destination as it was (the light, which writes it directly, completes a
// begun pass). Source and destination may be one picture.
//
//   RZ_calcPixel3ddepthfog    rows 0 "Tiefe" (threshold c = 1.5 (1 - v) - 0.5), 1
//                             "Intensität" t, 2 colour "Nebelfarbe", 3 combo, 4 geometry.
//                             Full fog up to depth c, fading out at c + 1.
//   RZ_calcPixel3dlight       rows 0 "Radius" (2 v + 0.001), 1 "Tiefe" (1.1 v - 0.1), 2
//                             "Glanzlicht" h, 3 position, 4 colour "Lichtfarbe", 5 combo,
//                             6 geometry. Outside the radius a quarter of the colour stays.
//                             Writes the destination directly.
//   RZ_calcPixel3dfocallength rows 0 "Brennweite" (S = width x (v - 0.5) x 0.12 pixels),
//                             1 "Fokuspunkt" (f = 1 - v), 2 position "Drehpunkt", 3 combo,
//                             4 geometry: pixels move from the pivot by (0.5 - (d - f)) S.
//   RZ_calcPixel3dstereo      rows 0 "Stärke" (k = width x v x 0.015 pixels), 1
//                             "Fokuspunkt" f, 2 "Halbton" e, 3 "Graustufen" m, 4 combo,
//                             5 geometry: red from the view shifted by -(d - f) k, green
//                             and blue from the one shifted by +(d - f) k.
#pragma once

#include "RZ_kernels.h"
