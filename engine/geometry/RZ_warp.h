// Point warps, perspective and trapezoid: every output pixel samples the source
// bilinearly at the point an inverse mapping gives; a point outside the picture gives
// black. Drivers share the dispatcher's signature (RZ_kernels.h) and the family's standard
// driver (RZ_geomdriver.h): result 0 after a run (also a cancelled one: the destination
// is then as it was or complete), -1 when the scratch buffer or the geometry tables
// cannot be had (destination untouched), -2 for a missing picture or record or pixels
// other than 6 bytes. Source and destination may be one picture.
//
//   RZ_calcPixelMagnet      rows 0 "Stärke" (s = (2 v - 1) x 0.05), 1 "Größe" (ring
//                           radius R = min(w, h) x v), 2 "Zoom" (z = 1 + v), 3 "Zentrum",
//                           4 combo, 5 geometry. Inside the ring each point moves along the
//                           line to the centre by (1 - n^8) R s, n = |2 (d / R - 0.5)|.
//   RZ_calcPixelTwirl       rows 0 "Größe" (R = min(w, h) x (v + 0.001) / 2), 1 "Twist"
//                           (tau = (0.5 - v) x 0.01 / previewscalingfactor), 2 "Zoom",
//                           3 "Zentrum", 4 combo, 5 geometry: angle + tau r (1 - r / R)^2
//                           inside R, radius x 0.9995 / z. Sine table first.
//   RZ_calcPixelAirbag      rows 0 "Verzerrung" (e = 1 + 0.5 v), 1 "Zoom", 2 position,
//                           3 combo, 4 geometry: normalised distance rho sampled at about
//                           rho^e / z (radius table first).
//   RZ_calcPixelPerspective rows 0 "Vertikal", 1 "Horizontal" (amounts 0.5 - v), 2 "Zoom"
//                           (c = 1 / (v + 1)), 3 "Zentrum", 4 combo, 5 geometry: offsets
//                           from the centre scaled by (1 - u)(1 - w), u and w logarithmic
//                           in the row and column.
//   RZ_calcPixelTrapez      rows 0 "Trapez" oben/unten, 1 "Trapez" links/rechts, 2
//                           "Strecken" oben/unten, 3 "Strecken" links/rechts (each
//                           (v - 0.5) x 2), 4 combo, 5 geometry: row and column trapezoids,
//                           then the stretches. Defaults are the identity.
#pragma once

#include "RZ_kernels.h"
