// Lens correction and chromatic shift: radial resampling about the picture's middle with
// factors measured from a movable optical centre (offsets in units of the shorter side).
// Drivers share the dispatcher's signature (RZ_kernels.h) and the family's standard driver
// (RZ_geomdriver.h): result 0, -1 without scratch picture or geometry tables, -2 for a
// missing picture or record or pixels other than 6 bytes; progress after batches 0, 8, ...
//
//   RZ_calcPixelLensCorrection rows 0 "Stärke" (0.5 neutral, below barrel, above
//                              pincushion), 1 position (optical centre), 2 combo, 3
//                              geometry. Outside the picture black.
//   RZ_calcPixelChromaticMove  rows 0 "Beugung", 1 "Rot", 2 "Grün", 3 "Blau" (shares), 4
//                              position, 5 combo, 6 geometry: each channel scaled towards
//                              the middle by its own factor. Takes everything from the
//                              record it gets (no launcher fields), so looks call it
//                              directly; writes every destination pixel.
#pragma once

#include "RZ_kernels.h"
