// The depth picture's own kernels (see RZ_depthmap.h for the picture). Drivers share the
// dispatcher's signature (RZ_kernels.h); one driver at a time; a picture without pixels
// returns 0 at once; -2 for a missing picture or record or pixels other than 6 bytes.
//
//   RZ_calcPixel3duv     last step of the depth-map preparation: writes the slope codes
//                        beside the depth (green kept). Row 0 radius fraction:
//                        R = (int)(50 x p[0][0] x previewscalingfactor x
//                        unit_kernel_multiplier), 1..50. The window is the launcher's
//                        outline (lx), clipped at the edges; every offset k weighs
//                        sign(k) x R / (|k| + 1). Codes: 0.5 + 10 x F / G per direction.
//                        Scratch: a float picture (width x height x 4 bytes), -1 without.
//                        Writes the destination directly from that picture, so it runs in
//                        place; no progress. A cancel before the main pass leaves the
//                        destination as it was; once begun the pass is completed.
//   RZ_calcPixel3dsmooth Gaussian smoothing of the depth channel, written as grey. Rows 0
//                        radius fraction (500 x, at most 500, sampling step of the
//                        record), 2 combo, 3 geometry (row 1 unused). Scratch of
//                        width x height x 6 bytes, copied at the end; progress after
//                        every batch; -1 without scratch or geometry tables.
//   RZ_calcPixel3dshowz  operator "3D-Depthmap": rows 0 "Z-UV" (mix a from grey depth to
//                        slope colours), 1 combo, 2 geometry. Effect (a x red code +
//                        (1 - a) d, 0.5 a + (1 - a) d, a x blue code + (1 - a) d) from the
//                        depth picture; -1 without depth picture, scratch or geometry
//                        tables (destination untouched). One pass on the calling thread.
#pragma once

#include "RZ_kernels.h"
