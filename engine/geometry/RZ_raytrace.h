// Depth ray tracing: a point light over the relief of the depth picture (RZ_depthmap.h)
// with soft shadows from a diamond of 13 light samples. Driver signature of RZ_kernels.h.
//
//   RZ_calcPixel3draytrace  rows 0 "Radius" (rho = 2 v + 0.001), 1 "Tiefe" (light height
//                           factor k), 2 "Specularity" h, 3 "Precision" (march step
//                           e = 20 - int(19 v) pixels), 4 "Shadow" (exponent -0.8 v + 0.9),
//                           5 "Shadowdepth" (fade a = 1 - v), 6 position, 7 colour
//                           "Lichtfarbe", 8 combo, 9 geometry.
//
// Per pixel: lit share L = 1 - F / rho inside the radius (F the distance to the light),
// highlight K as the 3D light, shadow J = 1 - sigma^eta with sigma the share of light
// samples the relief hides along the ray, held to 0..1 (so a pixel is never darker than
// the ambient quarter); effect s E + (colour L K J + 0.25) s (1 - E), E = a (1 - depth)^2.
// Writes the destination directly (no scratch buffer), one full task; progress after
// every batch; a begun pass is completed under a cancel request. Result 0; -1 without a
// depth picture or geometry tables (destination untouched); -2 for a missing picture or
// record or pixels other than 6 bytes. Source and destination may be one picture.
#pragma once

#include "RZ_kernels.h"
