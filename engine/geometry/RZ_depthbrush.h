// Brush effects over the depth picture (RZ_depthmap.h) painted from the brush pyramid
// (RZ_brushpyramid.h). Driver signature of RZ_kernels.h. Both copy the source into the
// scratch picture, paint brush stamps into it in RZ_idealThreadCount row bands (each band
// writes only its rows, reads the unchanged source; stamps of depth class 0..127 in
// order, then by row and column, so the result is the same for every band count) and
// always finish with the layer pass (combo, geometry) into the destination. Result 0 (also
// after a cancel: the destination is then as it was or complete); -1 without a depth
// picture, brush texture (16-bit, at least 512 x 512) or working memory (destination
// untouched); -2 for a missing picture or record or pixels other than 6 bytes. Source and
// destination may be one picture.
//
//   RZ_calcPixel3dsnowcover  rows 0 "Typ" (slot 193 + int(v + 0.05)), 1 "Dichte"
//                            (previewscalingfactor^2 x v x 10^6 flake attempts), 2 "Größe",
//                            3 "Intensität", 4 "Belichtung", 5 combo, 6 geometry. Flakes
//                            fall down the picture from the seed 305419896 on the driver's
//                            thread until they meet the depth surface; each landed flake
//                            (one per pixel) is a snow brush of its depth class's size,
//                            brightened by the local luminance. Needs the pyramid (45 MB).
//   RZ_calcPixel3dstructure  rows 0 "Typ" (slot 180 + int(12 v + 0.05)), 1 "Tiefe" (band
//                            centre D), 2 "Radius" (half-width v + 0.001), 3 "Dichte",
//                            4 "Größe", 5 "Intensität", 6 combo, 7 geometry. Strokes grow
//                            where 1 - depth lies in the band, placed by a position hash,
//                            never over a surface more than 1024 depth levels in front of
//                            the stroke centre; slots 182 and 190 add, 186 is luminance-
//                            keyed, the others blend. Without pyramid memory it samples the
//                            brush tiles directly (same placement) and still succeeds.
//
// Brush and stroke sizes are held to 128 (the largest size of the pyramid; only a preview
// scaling factor above 1 would pass it).
#pragma once

#include "RZ_kernels.h"
