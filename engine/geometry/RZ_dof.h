// "3D-DepthOfField": every pixel blurred by a disc of an aperture texture whose size grows
// with the distance of its depth (RZ_depthmap.h) from a chosen depth, on a reduced working
// copy, scaled back and blended over the picture with a saturation change. Driver
// signature of the dispatcher (RZ_kernels.h).
//
//   RZ_calcPixel3ddof  rows 0 "Typ" (aperture slot 550 + int(31 v + 0.05), 16-bit RGB), 1
//                      "Tiefe" (z0 = 1 - v), 2 "Bereich" (exponent v + 0.5), 3
//                      "Unschärfe" (B = v x previewscalingfactor x 8 x f), 4 "Winkel"
//                      (turn of the aperture), 5 "Leuchten" (highlight exponent 2 v), 6
//                      "Sättigung" (g = (1 - v) x 2 - 1), 7 "Präzision" (working scale
//                      f = 0.2 v + 0.3), 8 combo, 9 geometry (scales the disc, mixes blur
//                      and source, and blends the result).
//
// Result 0; -1 without depth picture, with an empty or 8-bit aperture slot, an aperture
// wider than 255 or higher than wide (its tables are bytes), or when a buffer cannot be
// had (turned aperture, mask, working picture and result: RZ_FrameAlloc; float picture:
// the scratch buffer, w' x h' x 16 bytes); every buffer is freed on every way out and the
// destination is then untouched. -2 for a missing picture or record or pixels other than
// 6 bytes. Progress after every batch of the blur and of the blend (the value runs up
// twice). A cancel during the blur leaves the destination as it was; the blend, which
// writes it, completes once begun. Source and destination may be one picture.
#pragma once

#include "RZ_kernels.h"

// Builds the aperture mask from the turned aperture (T x U pixels, 16-bit RGB): mask row
// r, column c = green >> 8 of the aperture pixel (T - 1 - c, U - 1 - r) (half a turn, as a
// gathering blur needs), then in row U the first column of each mask row whose byte is 9
// or more (T when none) and in row U + 1 the last such column (0 when none). mask holds
// T x (U + 2) bytes; T at most 255 and U at most T.
void RZ_prepare_calcPixel3ddof(const unsigned short* turned, unsigned char* mask, int T, int U);
