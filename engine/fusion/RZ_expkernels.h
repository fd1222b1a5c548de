// Exposure-fusion weight kernels: each rates every pixel of one exposure of a bracketed
// series and writes one unsigned 16-bit weight per pixel into the exposure's automatic
// weight map. The fusion driver runs the selected kernel once per exposure, then
// normalises and fuses the maps.
//
// Common set-up (from the parameter record):
//   r0 = (int)(RZ_MAX_HDR_KERNELSIZE x p[0][0] x previewscalingfactor x unit_kernel_multiplier)
//   s  = RZ_calcLoopstep(loopstep, r0, params)               sampling step of the window
//   r  = r0 - r0 mod s, at least 1, at most 500              window radius (1: four-neighbour pass)
//   W  = (2 x p[2][0])^HDR_WEIGHT_POWER                      gain (series weight)
//   beta = (1 - p[1][0]) x 1.99 + 0.001                      bilateral power (1.999 for loglinear)
//   daynight = p[3][0], globalev = p[5][0]; D(v) = 1 - |daynight - v|
// The window of pixel (x, y): rows y + ky for ky from max(-r, -y) to min(r, height-1-y) in
// steps of s, in each the columns x + kx for kx from max(-h, -x) to min(h, width-1-x) in
// steps of s, h = lx[500 + ky] of the record (a record whose outline is too tall for the
// table, lx_max above 500, is measured with the 500-row outline).
//
// Weight mapping: a measure x gives (int)(x x 65534 + 1) for 0 <= x <= 1, 65535 above 1
// and 1 below 0 (or NaN). No kernel writes 0.
//
// Kernels (dispatcher signature; source = 16-bit RGB exposure, destination = weight map
// of width x height unsigned 16-bit values; the two byte counts are not read):
//   HDRaverage          constant (int)(clamp(p[2][0], 0, 1) x 65534 + 1) everywhere
//   HDRlinear           windowed mean of |P(Y(n)) - P(Y(c))|^beta, times D x W
//   HDRlumrgb           similarity-weighted colour deviation
//   HDRloglinear        similarity-weighted log-luminance contrast (fourth root)
//   HDRquadriclinear    similarity-weighted luminance contrast (eighth root)
//   HDRsatlig           similarity-weighted saturation and value contrast (square root)
//   HDRlumentropy       similarity-weighted local entropy
//   HDRdetail           window sum of squared luminance gradients
//   HDRrgbdetail        window sum of largest channel gradients
//   FastHDRentropy, FastHDRmaxentropy, FastHDRabsdist, FastHDRrgbabsdist,
//   FastHDRdistance, FastHDRrgrbgb          per-pixel lookups
// and four kernels the dispatcher does not list, which run on the calling thread without
// tasks and report progress themselves: HDRdistance, HDRrgrbgb, HDRgradient, HDRentropy.
//
// Results: 0 when the map is written; -1 when a working area cannot be had (the map is
// left as it was; blocks allocated for the call are released); -2 when the exposure, the
// map or the record is null. A picture without pixels returns 0 and writes nothing.
// Working areas come from the engine scratch buffer (grow-only), except the 524288-entry
// table of loglinear and the luminance map of satlig, which are allocated for the call.
//
// Concurrency: the task record of this file, the shared lookup tables (RZ_itemp_table,
// RZ_temp*_table, localexp) and the scratch buffer are process-wide and unlocked, so only
// one kernel (one engine driver) runs at a time. Inside a kernel the bands of one pass run
// concurrently on the task pool and write disjoint rows or table entries; the result does
// not depend on the thread count.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

#ifndef RZ_MAX_HDR_KERNELSIZE
#define RZ_MAX_HDR_KERNELSIZE 50
#endif
#ifndef HDR_WEIGHT_POWER
#define HDR_WEIGHT_POWER 3
#endif
#ifndef RZ_HDR_MUL
#define RZ_HDR_MUL 65534.0f
#endif
#ifndef RZ_HDR_ADD
#define RZ_HDR_ADD 1.0f
#endif
#ifndef RZ_EPSILON
#define RZ_EPSILON 0.001f
#endif

// 16-bit weight of a measure x (see above).
inline uint16_t RZ_HDRWeightFromMeasure(float x)
{
    if (x > 1.0f)
        return 65535;
    if (!(x >= 0.0f))
        return 1;
    return (uint16_t)(int)(x * RZ_HDR_MUL + RZ_HDR_ADD);
}

// The shared set-up of the family from a record (radius, step, gain, bilateral power in
// its 1.99 form, day/night target, global EV exponent; see above). params must be valid;
// only read. Pure; any thread.
struct RZ_HDRExpSetup {
    int radius;      // r, 1..500
    int step;        // s, at least 1
    float gain;      // W
    float beta;      // bilateral power (1.99 form)
    float daynight;  // p[3][0]
    float globalev;  // p[5][0]
};
void RZ_HDRExpComputeSetup(const RZ_Params* params, RZ_HDRExpSetup* setup);

// Task-based kernels known to the dispatcher.
int RZ_calcPixelHDRaverage(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRlinear(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes,
                          unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRlumrgb(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes,
                          unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRloglinear(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes,
                             unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRquadriclinear(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRsatlig(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes,
                          unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRlumentropy(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRdetail(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes,
                          unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRrgbdetail(unsigned width, unsigned height, unsigned short* source,
                             unsigned short* destination, unsigned srcPixelBytes,
                             unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelFastHDRentropy(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes,
                               unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelFastHDRmaxentropy(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelFastHDRabsdist(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes,
                               unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelFastHDRrgbabsdist(unsigned width, unsigned height, unsigned short* source,
                                  unsigned short* destination, unsigned srcPixelBytes,
                                  unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelFastHDRrgrbgb(unsigned width, unsigned height, unsigned short* source,
                              unsigned short* destination, unsigned srcPixelBytes,
                              unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelFastHDRdistance(unsigned width, unsigned height, unsigned short* source,
                                unsigned short* destination, unsigned srcPixelBytes,
                                unsigned dstPixelBytes, RZ_Params* params);

// Single-threaded kernels (not in the dispatcher's list). Before row y, whenever
// y mod max(1, 100000 / (height + 1)) is 0, they report y / height x progressdelta +
// progressstart under the dispatcher's progress category (C_AddMessage). Similarity weight
// 1 / (|Yf(c) - Yf(n)| + 0.001) on the float luminance, spatial weight
// exp(-(kx^2 + ky^2) / r^2); the measure is clamped to 0..1 before the weight mapping.
//   HDRrgrbgb    D x W x weighted mean of (|R-G| lumb + |R-B| lumg + |G-B| lumr)^beta
//   HDRgradient  D x W x luminance-weighted mean absolute channel difference to the centre
//   HDRentropy   D x W x weighted mean of -log2(0.999 Yf + 0.001) x Yf (scratch: 4 bytes/pixel)
//   HDRdistance  D x W x weighted mean of Yf (1 - Yf)^(1.99 p[1][0] + 0.001) (scratch:
//                4 bytes/pixel; spatial weights from localexp)
int RZ_calcPixelHDRrgrbgb(unsigned width, unsigned height, unsigned short* source,
                          unsigned short* destination, unsigned srcPixelBytes,
                          unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRgradient(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes,
                            unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRentropy(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRdistance(unsigned width, unsigned height, unsigned short* source,
                            unsigned short* destination, unsigned srcPixelBytes,
                            unsigned dstPixelBytes, RZ_Params* params);
