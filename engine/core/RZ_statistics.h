// Whole-picture measurements: average luminance and colour, luminance extremes, the
// border colour, the white value, luminance percentiles and luminance coefficients
// derived from a picture's colour balance.
//
// Pictures are RGB16 (three unsigned 16-bit values per pixel, rows top to bottom without
// gaps) unless a function says otherwise. Luminance uses the engine's coefficients
// (RZ_UI_GetLuminanzConvRGB), read once at the start of each call; results are on the
// scale 0..1 where 1 is 65535 in every channel. Sizes given as floats are truncated to
// ints inside (negative, NaN or fractional sizes below 1 count as 0). No function changes
// the picture or reports an error: null or empty pictures give the neutral result named
// per function.
//
// Concurrency: RZ_MT_GetAverageLuminanceFull and the threaded RZ_UI_SetLuminanceRGBFromBuffer
// split the rows into bands on the task pool (each band writes its own slot; slots are
// combined in band or row order after the wait, so the result does not depend on the
// thread count). Their band data belongs to the call (no file statics), so they may run
// on several threads at once. Every other function runs on the calling thread and only
// reads the picture; any number of them may run at once.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>

// Average luminance sampled at every 4th pixel (x = 0, 4, ...) of every 4th row
// (y = 0, 4, ...), with 8-bit integer coefficients; clamped to 0..1.
// 0 for a null or empty picture. Allocates nothing.
float RZ_UI_GetAverageLuminance(const unsigned short* picture, float width, float height);

// Average luminance over every pixel with the float coefficients, clamped to 0..1.
// Channel sums are exact (integer), so the result equals RZ_MT_GetAverageLuminanceFull.
// 0 for a null or empty picture. Allocates nothing; calling thread only.
float RZ_UI_GetAverageLuminanceFull(const unsigned short* picture, float width, float height);

// RZ_UI_GetAverageLuminanceFull on the task pool: RZ_idealThreadCount row bands, one
// task each. Allocates one slot per band; returns 0 when that allocation fails, for a
// null or empty picture. Bands the pool did not run (cancel request set) are measured
// on the calling thread, so the result is always complete.
float RZ_MT_GetAverageLuminanceFull(const unsigned short* picture, float width, float height);

// Mean of each channel over every pixel, 0..1 (clamped), written through the non-null
// pointers; 0 each for a null or empty picture. Allocates nothing.
void RZ_UI_GetAverageRGBFull(const unsigned short* picture, float* red, float* green, float* blue,
                             float width, float height);

// Minimum and maximum luminance 0..1 on the 14-bit integer coefficient scale
// (qr R + qg G + qb B, q = trunc(16384 x coefficient), divided by 65535 x 16384).
// An empty or null picture gives min 2147483647 / 1073725440 (just above 2) and max 0.
// Null outputs are skipped. Allocates nothing.
void RZ_UI_GetMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum,
                              float width, float height);

// As RZ_UI_GetMinMaxLuminance, but pixels of luminance 0 do not count for the minimum.
void RZ_UI_GetMinMaxLuminanceNoBlack(const unsigned short* picture, float* minimum, float* maximum,
                                     float width, float height);

// As RZ_UI_GetMinMaxLuminance, but the minimum only over pixels whose integer luminance
// is at least trunc(share x 1073725440), the maximum only over pixels at most
// trunc((1 - share) x 1073725440). Pixels outside both give the empty extremes.
void RZ_UI_GetMinMaxLuminancePercent(const unsigned short* picture, float* minimum, float* maximum,
                                     float share, float width, float height);

// Minimum and maximum of R + G + B (no coefficients), each divided by 196605.
// Empty or null picture: min 2147483647 / 196605, max 0. Null outputs are skipped.
void RZ_UI_EstimateMinMaxLuminance(const unsigned short* picture, float* minimum, float* maximum,
                                   float width, float height);

// Minimum / maximum of cr R + cg G + cb B over a float RGB picture (3 floats per pixel).
// The minimum starts at 1e8 (also the result for a null or empty picture), the maximum at 0.
float RZ_GetMinLuminance(const float* picture, float width, float height);
float RZ_GetMaxLuminance(const float* picture, float width, float height);

// Mean colour 0..255 of the border band of a 32-bit 0xAARRGGBB picture: bw = min(10, w / 25)
// columns at the left and right, bh = min(10, h / 25) rows at the top and bottom, every 4th
// pixel along each band row or column (corners count once per band). Writes through the
// non-null pointers; 0 each when nothing is sampled (null picture, both sides below 25).
void RZ_UI_GetBorderColorFromBuffer(int width, int height, const uint32_t* picture,
                                    unsigned char* red, unsigned char* green, unsigned char* blue);

// Channel means 0..1 of every 4th pixel of every 4th row (the picture's white value),
// written through the non-null pointers; 0 each for a null picture or one without a
// sampled pixel. Allocates nothing.
void RZ_GetWhiteValueFromPicture(const unsigned short* picture, float* red, float* green,
                                 float* blue, float width, float height);

// Three luminance percentiles 0..1 from a 16384-bin histogram of every step-th pixel of
// every step-th row (step below 1 counts as 1). Result i is the first bin index / 16384
// at which the running count reaches trunc(share_i x samples); a result of 0 counts as not
// yet found, so the smallest result is 1/16384. Null or empty pictures give 1/16384 each.
// Null outputs are skipped. Uses a 64 KB histogram on the stack; allocates nothing.
void RZ_UI_CalcHistogramPercentil(const unsigned short* picture, int width, int height,
                                  float* out1, float* out2, float* out3,
                                  float share1, float share2, float share3, int step);

// Derives the luminance coefficients from the picture's mid-tone weighted colour balance
// and stores them with RZ_UI_SetLuminanzConvRGB (1/3 each for a null picture or when the
// derived weights do not sum to a value in (0.95, 1]). threaded = 0: every 4th pixel of
// every 4th row on the calling thread; otherwise every 2nd pixel of every even row in
// min(RZ_idealThreadCount x RZ_idealThreadMultiplier, 32) row bands on the task pool, the
// result independent of the band count. The threaded form allocates one slot per sampled
// row (four floats) and measures on the calling thread when that fails.
// Writes the engine setting: call only while no driver reads the coefficients.
void RZ_UI_SetLuminanceRGBFromBuffer(const unsigned short* picture, int width, int height, int threaded);
