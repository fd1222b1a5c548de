// Black and white point kernels: level stretches between a black and a white level and
// the operators built around them. Drivers share the dispatcher's signature (RZ_kernels.h):
// result 0 after a run (also a cancelled one: then the destination is as it was or
// complete), -1 when working memory cannot be had (nothing written), -2 for a missing
// picture or record. A picture without pixels returns 0 at once. Only one driver runs at a
// time (shared task records, tables and scratch buffer); each runs its passes on the task
// pool. Source and destination may be the same picture.
//
//   RZ_calcPixelbwpoint        stretch of lummin..lummax of the record to the full range
//                              (no rows). Table: 65536 levels in the scratch buffer.
//   RZ_calcPixelautomaticbwpoint  the stretch as an operator (row 0 combo, 1 geometry);
//                              the caller puts the picture's luminance range into
//                              lummin/lummax first.
//   RZ_calcPixelmanualbwpoint  rows 0 "Schwarzpunkt", 1 "Weißpunkt", 2 combo, 3 geometry;
//                              writes lummin = 0.499 x p0 and lummax = 0.499 x p1 + 0.501
//                              into the record (they stay there).
//   RZ_calcPixelpercentbwpoint rows 0 "Schatten", 1 "Mitteltöne", 2 "Lichter", 3 combo,
//                              4 geometry: a three-point luminance curve placed at
//                              luminance percentiles; keeps hue and saturation. Allocates
//                              nothing (its histogram is static).
//   RZ_calcPixelWeighedBW      row 0 "Spreizung", 1 combo, 2 geometry: black and white
//                              levels from the cumulative histogram of all channel values
//                              (written into lummin/lummax of the record), then the
//                              stretch. Allocates a 2 MiB histogram, and a scratch picture
//                              of width x height x dstPixelBytes when it blends.
//   RZ_calcPixelHalfWeighedBW  the same with the half-strength stretch.
#pragma once

#include "core/RZ_types.h"

// The stretch at half strength: each channel becomes (stretched + input) / 2, rounded
// down. Direct call only (RZ_calcPixelHalfWeighedBW); not in the kernel table.
int RZ_calcPixelhalfbwpoint(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes,
                            unsigned dstPixelBytes, RZ_Params* params);
