// The geometry stage of the RAW adjustment: one inverse mapping combining lens distortion,
// vertical and horizontal keystone, rotation, zoom, aspect, shift and four edge warps, with
// an optional automatic crop (the smallest zoom at which no border pixel maps outside).
// Driver signature of the dispatcher (RZ_kernels.h); no operator, no combo or geometry.
//
//   RZ_calcPixelRAWGeometry  rows (0.5 neutral): 0 lens, 1 vertical and 2 horizontal
//                            keystone, 3 rotation (up to +-20 degrees), 4 zoom offset, 5
//                            aspect, 6 shift (x, y), 7 centre (x, y), 8 auto crop (on when
//                            int(p[8][0]) is not 0), 9 four edge warps.
//
// Points that map outside the picture come back as 0 in every channel. The automatic crop
// halves its zoom step 20 times from 5.01, testing only the border pixels (rows in batches,
// at most 64 counting tasks a batch, stopping at the first batch that finds one outside).
// Result 0; -1 without scratch picture (width x height x 6 bytes; destination untouched);
// -2 for a missing picture or record or pixels other than 6 bytes. A picture narrower than
// 2 pixels is copied unchanged. Progress after every batch of the mapping. A cancel leaves
// the destination as it was. Source and destination may be one picture.
#pragma once

#include "RZ_kernels.h"

// The base zoom the last run of RZ_calcPixelRAWGeometry used: 1 without auto crop, else
// the crop's result. For tests and diagnostics.
float RZ_RAWGeometryBaseZoom();
