// Rotation, horizon, shrink and offset: every output pixel samples the source bilinearly
// at the point an inverse mapping about a centre gives. Drivers share the dispatcher's
// signature (RZ_kernels.h); result 0 after a run (also a cancelled one: the destination
// is then as it was or complete), -1 when the scratch buffer or the geometry tables
// cannot be had (destination untouched), -2 for a missing picture or record; a picture
// without pixels returns 0 at once. The result is assembled in the scratch buffer
// (width x height x destination pixel bytes) and copied at the end, so source and
// destination may be one picture. One driver at a time; passes run on the task pool.
//
//   RZ_calcPixelRotate    rows 0 "Winkel" (A = (1 - v - 0.75) x 2 pi), 1 "Twist"
//                         (tau = (0.5 - v) x 0.01 / previewscalingfactor radians per pixel
//                         of radius), 2 "Zoom" (z = 1 + v), 3 position "Zentrum", 4 combo,
//                         5 geometry. Outside the picture black. Fills the sine table
//                         (RZ_temp_table) first.
//   RZ_calcPixelHorizon   rows 0 "Bogenminuten" (A = ((v - 0.5) / -18 + 0.75) x 2 pi),
//                         1 "Zoom", 2 "Zentrum", 3 combo, 4 geometry; no twist.
//   RZ_calcPixelAddFrame  rows 0 "Zoom" (s = 0.5 + 0.5 v), 1 "Zentrum", 2 combo,
//                         3 geometry: the picture shrunk to s / 0.9995 about the centre
//                         with black around it.
//   RZ_calcPixelOffset    rows 0 "Horizontal", 1 "Vertikal" (share 0.5 - v of the width,
//                         height), 2 combo, 3 geometry: shift with wrap-around.
//
// Rotation and horizon: r = |(x, y) - c| x 0.9995 / z, source angle atan2 + A + tau r,
// source point (cx - sin x r, cy + cos x r); the defaults enlarge by 1 / 0.9995.
#pragma once

#include "RZ_kernels.h"
