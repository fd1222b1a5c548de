// Multi-level median-threshold bitmaps (level maps) and the congruence measures built
// on them.
//
// A level map holds one byte per pixel (row-major, width x height): the index of the
// luminance percentile band the pixel falls in, level 0 being the darkest band. Two
// shots of one scene at different exposures give nearly the same map, so comparing two
// maps byte by byte (the congruence, 0..1) measures how well two images lie over each
// other independently of their brightness.
//
// Images are interleaved 16-bit RGB, width x height x 3 values. Luminance index of a
// pixel: (R cR + G cG + B cB) >> 16 with the engine's luminance coefficients
// (RZ_UI_GetLuminanzConvRGB) each scaled by 16384 and truncated; 0..16383.
//
// Re-entrancy: every function here except the RZ_MT_ ones keeps its
// histogram, tables and counters in local storage, allocates only where its comment
// says so and uses neither the scratch buffer nor the task pool, so any number of them
// may run at once on different maps (the alignment jobs do so, one image per thread).
// They read the luminance coefficients, which must not change meanwhile.
// The RZ_MT_ functions queue tasks on the calling thread's task list: call them from a
// driver or job thread, never from a task.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"

// ---- band count of the threaded passes -------------------------------------------------
// The RZ_MT_ functions here and the alignment stages (RZ_alignstages.h) split each pass
// into RZ_AlignBands() row bands: RZ_idealThreadCount, or, while the calling thread has a
// share set, RZ_idealThreadCount divided by the number `*busy` (rounded up, at least 1).
// A caller that runs several images at once on job threads gives each of them the count
// of images under way, so that their bands together fill the task pool without
// oversubscribing it, and each pass takes more bands as the other images finish. The
// results never depend on the number of bands. The share is per thread; null removes it.
void RZ_AlignSetThreadBandShare(const std::atomic<int>* busy);
int RZ_AlignBands();
// Bands of a row pass (level-map conversion and smoothing, full congruence, resampling):
// RZ_AlignBands(), except that while fewer images are under way than the engine has
// threads every row pass takes all RZ_idealThreadCount bands. The bands of all images
// then wait in the one task pool, and a thread an image leaves idle (while it searches on
// its own thread, or once it has finished) takes another image's band, so that the last
// images of a pass keep every thread busy. Searches scored in blocks keep RZ_AlignBands():
// larger blocks would stop their counts later.
int RZ_AlignRowBands();

// ---- conversions ----------------------------------------------------------------------
// Each writes the level map of `image` into `map` (width x height bytes) and reports the
// 17 %, 50 % and the upper boundary (83 %, 95 % for the two-level map) as fractions
// 0..1 of the luminance range (bin x 1/16383); a boundary that does not exist reports
// 1.0. Null fraction pointers are skipped. The histogram samples about 400 x 400 pixels
// of a picture with a side of 800 or more (every pixel otherwise); every pixel is mapped.
// A null image or map, or a size below 1, writes nothing. Allocates nothing.

// The six-level conversion: the one every alignment, congruence and de-ghosting caller uses.
void RZ_convertToMTB(const unsigned short* image, unsigned char* map, int width, int height,
                     float* fraction17, float* fraction50, float* fraction83);
// RZ_convertToMTB with the pixels mapped in RZ_AlignRowBands() row bands on the task
// pool (the same map): for driver and job threads, never from a task.
void RZ_MT_convertToMTB(const unsigned short* image, unsigned char* map, int width, int height,
                        float* fraction17, float* fraction50, float* fraction83);
// Two levels: level 1 only for the brightest 5 % (the histogram counts every pixel).
void RZ_convertToMTB2(const unsigned short* image, unsigned char* map, int width, int height,
                      float* fraction17, float* fraction50, float* fraction95);
// Four levels: boundaries 17, 50, 83 %.
void RZ_convertToMTB4(const unsigned short* image, unsigned char* map, int width, int height,
                      float* fraction17, float* fraction50, float* fraction83);
// Six levels: boundaries 17, 33, 50, 66, 83 %.
void RZ_convertToMTB6(const unsigned short* image, unsigned char* map, int width, int height,
                      float* fraction17, float* fraction50, float* fraction83);
// Twelve levels: boundaries 8, 17, 25, 33, 42, 50, 58, 66, 74, 83, 92 %.
void RZ_convertToMTB12(const unsigned short* image, unsigned char* map, int width, int height,
                       float* fraction17, float* fraction50, float* fraction83);

// ---- smoothing (in place; `temp` is a second map of width x height bytes) -------------
// Values stay within the levels of the map (truncated averages). Nothing happens for a
// null map or temp or a size below 1. Only RZ_smoothMTBNxN allocates (see there).

// Size 2 on a map wider and taller than 4 pixels: RZ_smoothMTB4x4; otherwise
// RZ_smoothMTBNxN with the same size.
void RZ_smoothMTB(int size, int width, int height, unsigned char* map, unsigned char* temp);
// Separable box average of the four samples p-1 .. p+2 per direction (edges repeated),
// each pass's sum shifted right by 2.
void RZ_smoothMTB4x4(int width, int height, unsigned char* map, unsigned char* temp);
// RZ_smoothMTB with the size-2 passes in RZ_AlignRowBands() row bands on the task pool
// (the same map): for driver and job threads, never from a task.
void RZ_MT_smoothMTB(int size, int width, int height, unsigned char* map, unsigned char* temp);
// Separable box average of the 2n samples p-n+1 .. p+n per direction (edges repeated),
// (sum x floor(2^20 / 2n)) >> 20; n = size, or width - 1 when size >= width; nothing for
// n <= 0. Size 2 gives the window of RZ_smoothMTB4x4. Allocates width 64-bit column
// sums for the call; when they cannot be had only the horizontal pass has run (the map
// is left unchanged).
void RZ_smoothMTBNxN(int size, int width, int height, unsigned char* map, unsigned char* temp);
// Median of each 3 x 3 neighbourhood (edges repeated).
void RZ_smoothmedianMTB3x3(int width, int height, unsigned char* map, unsigned char* temp);

// ---- congruence -------------------------------------------------------------------------

// Share of equal bytes over rows 0, 4, 8, ... and columns 0, 4, 8, ...: count divided by
// width x height / 16 (so slightly above 1 is possible when a side is not a multiple of
// 4). 0 for a null map or an empty size.
float RZ_calcMTBcongruence(const unsigned char* mapA, const unsigned char* mapB, int width,
                           int height);
// Share of equal bytes over every pixel. 0 for a null map or an empty size.
float RZ_calcMTBcongruenceFull(const unsigned char* mapA, const unsigned char* mapB, int width,
                               int height);
// RZ_calcMTBcongruenceFull in RZ_AlignRowBands() row bands on the task pool (driver
// threads only, see above). Allocates one 64-bit counter per band; 0 when a map is null
// or the counters cannot be allocated.
float RZ_MT_calcMTBcongruenceFull(const unsigned char* mapA, const unsigned char* mapB,
                                  int width, int height);

// Band record of RZ_task_calcMTBcongruenceFull (pdata1 of the task arguments).
struct RZ_MTBCongruenceJob {
    int width;
    const unsigned char* mapA;
    const unsigned char* mapB;
    int64_t* counts;  // one counter per band, indexed by the task's band index
};
// Task: counts the equal bytes of rows [yfrom, yto) into counts[taskidx].
void RZ_task_calcMTBcongruenceFull(TaskFuncParams tp);

// 1 minus the mean distance of the unit colour directions (RZ_normalize; black counts as
// grey) of the two images, over every pixel. 0 for a null image or an empty size.
float RZ_calcRGBcongruenceFull(const unsigned short* imageA, const unsigned short* imageB,
                               int width, int height);

// Root-mean-square distance of the luminances (unscaled coefficients, 0..1) of every 4th
// pixel of every 4th row from `target`; 0 for a null image or an empty size.
float RZ_UI_GetAverageLuminanceDistance(const unsigned short* image, float width, float height,
                                        float target);

// Converts `image` into `map` (six levels), smooths it with size 2 using `temp` and
// returns the full congruence with `referenceMap` (converted and smoothed the same way).
// 0 for a null argument. Allocates nothing.
float RZ_UI_CalcImageCongruenceConstantSrc(const unsigned char* referenceMap, unsigned char* temp,
                                           unsigned char* map, const unsigned short* image,
                                           int width, int height);
// Full congruence of the smoothed six-level maps of two images. Allocates three maps of
// width x height bytes for the call; 0 for a null image or when they cannot be had.
float RZ_UI_CalcImageCongruence(const unsigned short* imageA, const unsigned short* imageB,
                                int width, int height);
// Whether the image has enough contrast for congruence measurements: false for a null
// image, a failed allocation (one map of width x height bytes for the call), a 17 %
// fraction above 0.97 (almost white) or an 83 % fraction below 0.03 (almost black).
bool RZ_UI_CalcImageCongruencePossible(const unsigned short* image, int width, int height);
