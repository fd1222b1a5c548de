// Non-local-means de-noising: each pixel becomes a weighted mean of the pixels of a
// diamond-shaped search window, each weighing by how closely the small diamond patch around
// it matches the pixel's own patch; a masking curve over the pixel's luminance says how much
// of that mean replaces the pixel, then the layer blend and geometry of the operator apply.
//
// Drivers with the dispatcher's signature (RZ_kernels.h), all through the HD passes that the
// HD sharpening shares (sharpen/RZ_hdlum.h):
//
//   RZ_calcPixelDeNoiseLumHD      luminance patches, one weight for all three channels;
//                                 rows 0 strength, 1 quality, 2 curve, 3 layer, 4 geometry.
//                                 Patch K 1 (quality index 0, 1) or 2, search S = index + 1.
//   RZ_calcPixelDeNoiseLumIterHD  the same with K 1 always; rows 0 strength, 1 quality,
//                                 2 iterations (read by the chain only), 3 curve, 4 layer,
//                                 5 geometry.
//   RZ_calcPixelDeNoiseLumUHD     K 2, S = 11 + index; rows as HD.
//   RZ_calcPixelDeNoiseLumU2HD    K 2, S = (int)(1 + 49 quality + 0.001); rows as HD.
//   RZ_calcPixelMaskDeNoiseLumHD  the HD de-noise into a picture of its own, mixed with the
//                                 source through the source's detail mask (rows of
//                                 RZ_MaskHDLumRun).
//   RZ_calcPixelDeNoiseHD         each channel's own patches and weights; rows 0 strength,
//                                 1 quality, 2 curve, 3 layer, 4 geometry.
//
// Quality index q = (int)(9 quality + 0.1) limited to 0..9; filter width
// h = 0.09 strength^2 (luminance) or 0.27 strength^2 (colour) at full size, plus 1e-6.
// Every driver takes 6-byte pixels only (else -2), gets every buffer (the per-task distance
// lists included) before its first pass and returns -1 with the destination untouched when
// one fails, returns 0 after a cancel request with the destination as it was or complete,
// gives the same bytes for any thread count and accepts one picture as source and
// destination. One driver at a time; passes run on the task pool.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// A luminance de-noise driver (variant RZ_HDLUM_HD, RZ_HDLUM_ITER, RZ_HDLUM_UHD or
// RZ_HDLUM_U2HD) with the patch radius forced to `patch` (1..5) when it is above 0: the
// drivers never ask for more than 2, and K = 3 (the 25-pixel diamond) runs only through
// here. Driver contract above.
int RZ_DeNoiseLumRun(int variant, unsigned width, unsigned height, unsigned short* source,
                     unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                     RZ_Params* params, int patch = 0);

// Class map of a float picture (4 floats per pixel, luminance at element 3, as the HD passes
// build it): for every pixel the 13 luminance values trunc(65535 L) of the radius-2 diamond
// around it (rows and columns clamped to the picture) give two 16-bit values, the range
// (largest minus smallest) and the mean (integer sum / 13), at classMap[2 i] and
// classMap[2 i + 1]. No driver runs this pass; row bands on the task pool (launch guard
// held by the caller).
void RZ_DeNoiseLumClassMap(const float* floatPicture, int width, int height, uint16_t* classMap);
