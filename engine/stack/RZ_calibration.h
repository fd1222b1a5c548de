// Frame stacks and calibration frames: adding frames into a 32-bit accumulator and
// averaging it, repairing hot pixels with a dark frame, correcting by a flat frame (by
// luminance or per channel) and merging a stack of frames by a sigma-clipped mean.
//
// Pictures are RGB16: three unsigned 16-bit channels per pixel, rows top to bottom
// without gaps, owned by the caller. Pixel and byte counts are computed in size_t.
//
// Threaded drivers split their rows into bands on the task pool with RZ_RunBands (one
// task per band, RZ_BandEnd rule, one wait). Every call keeps its task values in a record of its own
// (passed to the tasks in TaskFuncParams::pdata1), so the results do not depend on the
// thread count. Only one engine driver runs at a time (the engine's convention); the
// drivers here share no statics, but the engine scratch buffer is not touched either.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"

// ---------------------------------------------------------------------------------------
// Accumulation
// ---------------------------------------------------------------------------------------

// Adds every channel value of the RGB16 `image` to the accumulator entry at the same index
// (width x height x 3 unsigned 32-bit sums, row-major), in RZ_idealThreadCount row bands.
// Sums are exact while fewer than 65538 images are added. Returns 0, or RZ_ERR_NOBUFFER
// (-2) for a null accumulator or image (nothing added). Sizes of 0 or less add nothing.
// Allocates nothing.
int RZ_UI_calcAddToStack(int width, int height, unsigned int* accumulator, void* image);

// Writes the stack's average into the RGB16 `result`: every channel = accumulator / count,
// unsigned integer division (truncated), in RZ_idealThreadCount row bands. With count 0 or
// less (no frame was added) or a null buffer nothing is written and RZ_ERR_NOBUFFER (-2) is
// returned; 0 otherwise. Allocates nothing.
int RZ_UI_calcStackAverage(int width, int height, const unsigned int* accumulator, int count,
                           unsigned short* result);

// ---------------------------------------------------------------------------------------
// Dark-frame repair
// ---------------------------------------------------------------------------------------

// Repairs hot pixels of `image` (in place) with the help of `dark`. A flag map marks every
// channel of the dark frame above `threshold` (bits 0..2), and pixels with a hot channel of
// their own or a hot direct neighbour (bits 4..6; neighbours beyond the edge repeat the
// edge). A marked pixel's channels are replaced by the mean of the neighbourhood pixels
// whose same channel is not hot (the plain neighbourhood mean when every one is), blended
// by the pixel's own luminance (14-bit fixed point with the engine's luminance weights):
// bright pixels keep their value, black ones take the mean. Neighbourhood: s = 1, the 3x3
// block with rows clamped (the 2x3 block in the first and last column); other s, the
// (2s + 1)^2 window clipped to the picture (s = 0: nothing changes). Repeated `iterations`
// times (below 1 counts as 1), each pass reading the previous one.
// Allocates a work image and the flag map for the call; when either fails (or a buffer is
// null, or a size is 0 or less) the image is unchanged. Prints
// "RZ_UI_CalibrateDarkFrame: s=%d, It=%d, sigma=%d - %f ms \r\n" in every case and
// returns the printed length. Negative s is treated as 0.
int RZ_UI_CalibrateDarkFrame(int iterations, unsigned short* image, const unsigned short* dark,
                             int width, int height, int s, int threshold);

// Flat-field correction by luminance: A = RZ_UI_GetAverageLuminanceFull(flat); per pixel
// f = the flat's luminance with equal thirds, d = 1.001 when f < 0.001 else f + 1, and
// every image channel is multiplied by (A + 1 - strength) / (d - strength), clipped to
// 0..65535 and truncated. strength 1 is the full correction mean flat / flat, smaller
// values weaken it. In place; allocates nothing. Prints
// "RZ_UI_CalibrateFlatFrame: %f - %f ms \r\n" and returns the printed length (also for
// null buffers or empty sizes, which change nothing).
int RZ_UI_CalibrateFlatFrame(unsigned short* image, const unsigned short* flat, int width,
                             int height, float strength);

// Colour flat-field correction: with the flat's channel means a_c (RZ_UI_GetAverageRGBFull),
// every image channel is multiplied by a_c / max(0.001, flat channel / 65535), clipped to
// 0..65535 and truncated. In place; allocates nothing; null buffers change nothing.
void RZ_UI_CalibrateFlatFrameColored(unsigned short* image, const unsigned short* flat,
                                     int width, int height);

// ---------------------------------------------------------------------------------------
// Sigma clipping
// ---------------------------------------------------------------------------------------

#define RZ_SIGMACLIP_MEAN 1    // bounds around the mean
#define RZ_SIGMACLIP_MEDIAN 2  // bounds around the (upper) median
#define RZ_SIGMACLIP_LOCAL 3   // each value around the mean of its up to 9 sorted neighbours

// Merges a band of N frames into clipped means. frames[i] points at the band's rows of
// frame i (RGB16, `width` pixels per row; its row 0 is output row firstRow). For every
// pixel and channel of rows [firstRow, endRow): mean and standard deviation sigma of the N
// values (0..1 scale); the acceptance bounds are centre - lower x sigma .. centre +
// upper x sigma with the centre by mode (see the RZ_SIGMACLIP_ values); the output
// out[((firstRow + y) x width + x) x 3 + c] (ints 0..65535) is the integer mean of the
// accepted values, 0 when none is accepted, and N - accepted is added to that channel's
// rejected count (*rejectedR/G/B; null counters are skipped).
// Null frame pointers are left out of the stack (N is the number of frames present); with
// no frame present the band's output is 0 and nothing is rejected. A mode outside 1..3,
// a null output, width 0 or less, or endRow <= firstRow write nothing.
// Runs on the calling thread; allocates three arrays of N values for the call (when that
// fails nothing is written and nothing counted).
void RZ_UI_CalcSigmaClipping(int mode, int frameCount, int firstRow, int endRow, int width,
                             const unsigned short* const* frames, float lower, float upper,
                             int* out, int64_t* rejectedR, int64_t* rejectedG,
                             int64_t* rejectedB);

// RZ_UI_CalcSigmaClipping in 2 x RZ_idealThreadCount row bands on the task pool; the
// output and the rejected counts equal the single-threaded ones for every mode (each task
// counts into a slot of its own, the slots are summed in band order after the wait).
// Each task allocates its three arrays; a task whose allocation fails leaves its rows
// untouched and counts nothing.
void RZ_MT_CalcSigmaClipping(int mode, int frameCount, int firstRow, int endRow, int width,
                             const unsigned short* const* frames, float lower, float upper,
                             int* out, int64_t* rejectedR, int64_t* rejectedG,
                             int64_t* rejectedB);

// ---------------------------------------------------------------------------------------
// Row tasks (values from the driver's record in pdata1; rows [yfrom, yto))
// ---------------------------------------------------------------------------------------

void RZ_Task_calcPixelAddToStack(TaskFuncParams tp);
void RZ_Task_calcPixelStackAverage(TaskFuncParams tp);
void RZ_taskpre_CalibrateDarkFrame(TaskFuncParams tp);   // flag map
void RZ_task1_CalibrateDarkFrame(TaskFuncParams tp);     // repair, s = 1
void RZ_task2_CalibrateDarkFrame(TaskFuncParams tp);     // repair, other s
void RZ_task_CalibrateFlatFrame(TaskFuncParams tp);
void RZ_task_CalibrateFlatFrameColored(TaskFuncParams tp);
void RZ_task_CalcSigmaClipping(TaskFuncParams tp);       // band-relative rows
