// Scene structure detection, its display and blend operations, grey conversion through a
// colour filter, and the display of the de-noise rectangles.
//
// Pictures are RGB16 (three unsigned 16-bit channels per pixel, rows top to bottom without
// gaps), masks one unsigned 16-bit value per pixel (0..32767 where written here), the
// structure buffer five unsigned 16-bit values per pixel:
//   0 luminance Yq = (R + 2G + B) >> 2,
//   1 detail Dq = trunc(65535 sqrt(S / (12 x 65535))), S = 2 x the absolute Yq differences
//     to the four direct neighbours + those to the four diagonal ones, neighbours wrapping
//     around the picture's edges,
//   2..4 chromaticity trunc(65535 x channel / |RGB|), 37836 each for a black pixel.
// All buffers belong to the caller. Pixel counts are computed in size_t.
//
// Threaded drivers split the rows into RZ_idealThreadCount x RZ_idealThreadMultiplier
// bands on the task pool and wait for them; each call keeps its task values in a record of
// its own (TaskFuncParams::pdata1), so the result does not depend on the thread count.
// Structure detection borrows the engine scratch buffer (one borrower at a time) and
// releases it at its end.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

// Category numbers of RZ_calcStructureDetection.
#define RZ_STRUCTURE_LANDSCAPE 1
#define RZ_STRUCTURE_ALTSTADT 2
#define RZ_STRUCTURE_BEACH 3
#define RZ_STRUCTURE_BLUMEN 4
#define RZ_STRUCTURE_WALD 5
#define RZ_STRUCTURE_WUSTE 6
#define RZ_STRUCTURE_SCHNEEBERG 7
#define RZ_STRUCTURE_SHARPNESS 8
#define RZ_STRUCTURE_LUMINANCE 9
#define RZ_STRUCTURE_SATURATION 10

// Builds the structure buffer (width x height x 5 values) of `source` in row bands.
// Null buffers or sizes of 0 or less do nothing. Allocates nothing.
void RZ_calcStructureBuffer(const unsigned short* source, int width, int height,
                            unsigned short* structure);

// Classifies every pixel of `source` by `category` (RZ_STRUCTURE_*) into four masks,
// then smooths each mask in place with the signed box blur of radius
// trunc(0.48 x max(width, height) x 0.5 x smoothing^1.5 / 2) in 2 passes (wrapping around
// while the panorama mode is on; smoothing 0 keeps the masks at 0 and 32767).
// Scene categories 1..7 put 32767 into exactly one of the four masks per pixel (mask 4 the
// rest); the single measures 8..10 put 32767 into every mask 1..3 whose level is at least
// 0.05 and not below the other two (none, one or several) and leave mask 4 at 0.
// The masks (width x height each; null masks are skipped) are set to 0 first; another
// category leaves them at 0. `destination` is not used. Takes width x height x 10 bytes
// of the engine scratch buffer (RZ_UpdateBuffer) and releases the scratch buffer
// (RZ_ClearBuffer) at the end; without it (or with a null source or empty size) the
// masks are left untouched.
void RZ_calcStructureDetection(int category, const unsigned short* source,
                               unsigned short* destination, int width, int height,
                               unsigned short* mask1, float smoothing, unsigned short* mask2,
                               unsigned short* mask3, unsigned short* mask4);

// False-colour rendering of four masks: with w_k = trunc(s_k / 8355585 x 65536 x mask_k)
// every destination channel = min(65535, sum_k byte_k x w_k), byte_k the channel's byte of
// colour k (0xAARRGGBB). A full mask at strength 1 gives 257 per colour step. Null masks
// count as 0; `source` is not read. Row bands; allocates nothing.
void RZ_showStructureDetection(const unsigned short* source, unsigned short* destination,
                               int width, int height, const unsigned short* mask1,
                               const unsigned short* mask2, float s1, float s2, float s3,
                               float s4, const unsigned short* mask3,
                               const unsigned short* mask4, int k1, int k2, int k3, int k4);

// Mask-weighted blend: a = sum_k trunc(16384 s_k) x mask_k, a >> 15 (32767 from 2^30 on);
// every destination channel = (source (16384 - a) + destination a) >> 14, limited to
// 0..65535. Null masks count as 0. Row bands; allocates nothing.
void RZ_blendStructureDetection(const unsigned short* source, unsigned short* destination,
                                int width, int height, const unsigned short* mask1,
                                const unsigned short* mask2, float s1, float s2, float s3,
                                float s4, const unsigned short* mask3,
                                const unsigned short* mask4);

// Grey renderings of the structure buffer into `destination`: Yq or Dq into all three
// channels, or the chromaticity into R, G, B. Calling thread; the first argument is not
// used; null buffers do nothing.
void RZ_showStructureLuminance(const unsigned short* unused, unsigned short* destination,
                               int width, int height, const unsigned short* structure);
void RZ_showStructureDetail(const unsigned short* unused, unsigned short* destination,
                            int width, int height, const unsigned short* structure);
void RZ_showStructureChrominance(const unsigned short* unused, unsigned short* destination,
                                 int width, int height, const unsigned short* structure);

// Uniform blend: k = trunc(8192 x intensity), every destination channel = source +
// ((k x (destination - source)) >> 13), limited to 0..65535. Intensity 0 copies the source,
// 1 keeps the destination. Row bands; allocates nothing.
void RZ_blendBufferIntensity(const unsigned short* source, unsigned short* destination,
                             int width, int height, float intensity);

// Filter weights of the grey conversion for `hue` (0..6 covers the circle red, yellow,
// green, cyan, blue, magenta once; it repeats every 6) and `strength` (0..1; 0 gives
// 0.5 each). Writes the three weights. Pure; any thread.
void RZ_GreyConversionFilter(float hue, float strength, float* wr, float* wg, float* wb);

// Grey conversion of `source` into `destination` (may be the same picture) through the
// filter of RZ_GreyConversionFilter; every pixel gets one grey value g in R, G and B:
// mode 1 the weighted mean, 2 the largest weighted channel, 3 the mean of the largest and
// smallest, 4 the BT.601-weighted mean of the weighted channels (the means divide by the
// weight sum, by 1 when it is not above 0). g is truncated and limited to 0..65535. A mode
// outside 1..4 or a null picture leaves the destination unchanged. Row bands.
void RZ_UI_calcGreyConversion(int mode, const unsigned short* source,
                              unsigned short* destination, int width, int height, float hue,
                              float strength);

// Shows the de-noise rectangles that RZ_UI_FindBestDeNoiseRectangles selected (levels
// NoiseGridkmin .. NoiseGridkmin + NoiseGridkspread): the picture is greyed to a quarter of
// its contrast outside them and their smoothed outlines are drawn in 53739. Allocates a
// width x height mask for the call; without it the picture is unchanged. Prints
// "%11.4f ms RZ_UI_ShowDeNoiseRectangles\r\n" in every case and returns the printed length.
int RZ_UI_ShowDeNoiseRectangles(int width, int height, unsigned short* picture);

// ---- row tasks (values from the driver's record in pdata1; rows [yfrom, yto)) ----------

void RZ_task_calcStructureBuffer(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Landscape(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Altstadt(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Beach(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Blumen(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Wald(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Wuste(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Schneeberg(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Sharpness(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Luminance(TaskFuncParams tp);
void RZ_task_calcStructureDetection_Saturation(TaskFuncParams tp);
void RZ_task_showStructureDetection(TaskFuncParams tp);
void RZ_task_blendStructureDetection(TaskFuncParams tp);
void RZ_task_blendBufferIntensity(TaskFuncParams tp);
void RZ_task_calcGreyConversionMode1(TaskFuncParams tp);
void RZ_task_calcGreyConversionMode2(TaskFuncParams tp);
void RZ_task_calcGreyConversionMode3(TaskFuncParams tp);
void RZ_task_calcGreyConversionMode4(TaskFuncParams tp);
