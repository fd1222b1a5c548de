// Position-dependent tonal kernels: a brightness gradient from a line, a vignette around a
// centre and a centre light. Drivers share the dispatcher's signature (RZ_kernels.h);
// result 0 (also a cancelled run: the destination is then as it was or complete), -1 when
// the geometry tables cannot be had (nothing written), -2 for a missing picture or record;
// a picture without pixels returns 0 at once. They allocate nothing; source and
// destination may be the same picture. One driver at a time; passes run on the task pool.
// Positions are fractions of the width and height, (0, 0) at the top left.
//
//   RZ_calcPixelTiltGamma    rows 0 "Helligkeit" (0.5 = no change), 1 "Weichheit", 2 line
//                            "Position" (x1, y1, x2, y2), 3 combo, 4 geometry: a gamma curve
//                            weighted by the distance from the line to the power
//                            2 "Weichheit" + 1 (capped at 1); a line of zero length grades
//                            radially around its point.
//   RZ_calcPixelVignette     rows 0 "Intensität" (0.5 = none; below darkens), 1 "Schärfe",
//                            2 "Seitenverhältnis" (0 circle, 1 the picture's proportions),
//                            3 position "Position", 4 colour "Farbton" (r, g, b in elements
//                            2..4; a grey tint applies none), 5 combo, 6 geometry.
//   RZ_calcPixelCenterLight  rows 0 "Mitte", 1 "Ränder" (0.5 each = no change), 2 "Aspekt",
//                            3 position "Position", 4 combo, 5 geometry: each channel raised
//                            to a power that falls toward the centre and rises toward the
//                            edges (or the reverse).
#pragma once

#include "core/RZ_types.h"
