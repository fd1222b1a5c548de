// Internal kernels of the dispatcher that serve the program itself: colour-space
// conversion (load-time preparation), re-exposure through a power curve and the
// luminance-driven synthetic exposure. None of them has a geometry control, blend mode or
// opacity, and none reports progress. Every pixel depends only on itself, so source and
// destination may be the same buffer. Only one driver runs at a time (see RZ_frame.h).
//
// Common arguments: width, height in pixels; source and destination pictures with at
// least three 16-bit channels per pixel (pixel bytes 6 for RGB16, caller-owned); source
// and destination bytes per pixel; the parameter record. A null picture or record, or
// fewer than three channels per pixel, returns -2 and touches nothing; a picture without
// pixels returns 0. The passes run on the task pool; the result is the same for any
// thread count.
#pragma once

#include "core/RZ_types.h"

// Converts the picture through M1 = p[3][0..8] and M2 = p[4][0..8] (row by row) in integer
// arithmetic: elements x 1024 truncated, s_k = (M1[k] . RGB) >> 8, o_k = M2[k] . s,
// output 0 below 0, 65535 from 2^28, else o_k >> 12. Identity matrices reproduce the
// picture exactly. Sums are 64-bit, so large matrix entries cannot overflow. Main pass in
// batches straight into the destination. Allocates nothing. Returns 0 (or -2, above).
int RZ_calcPixelColorSpaceConversion(unsigned width, unsigned height, unsigned short* source,
                                     unsigned short* destination, unsigned srcPixelBytes,
                                     unsigned dstPixelBytes, RZ_Params* params);

// Re-exposes from exposure value E = p[0][0] to F = p[1][0] (both 0..1): every channel
// value v becomes curve[v], curve[i] = (int)((i / 65535)^t x 65535) with
// t = (1.5 - F)^1.3 / (1.5 - E)^1.3. F above E brightens; E = F changes a value by at most
// one. Allocates the 65536-entry curve per call (released before returning).
// Returns 0; -1 when the curve cannot be allocated (destination untouched).
int RZ_calcPixelReExposePicture(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params);

// Brightens (c = p[0][0] above 0.5) or darkens (c up to 0.5) by a luminance-driven power:
// with L = lumr r + lumg g + lumb b + 0.001 and f = L^(power - 1) from RZ_temp_table,
// brighter: x f + 0.5 a, darker: x f - 0.125 a, clipped to the 16-bit range. Writes
// RZ_temp_table[0..65535]. Allocates nothing. Returns 0 (or -2, above).
int RZ_calcPixelSyntheticExposePicture(unsigned width, unsigned height, unsigned short* source,
                                       unsigned short* destination, unsigned srcPixelBytes,
                                       unsigned dstPixelBytes, RZ_Params* params);
