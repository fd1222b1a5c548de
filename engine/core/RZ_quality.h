// Quality estimates and the noise grid: measurements that rate a finished picture
// (brightness, colour, saturation, brilliance, noise and sharpness in flat and detailed
// areas, detail across scales), a single-thread detail value, noise estimates with 3x3,
// 5x5 and 7x7 masks, and an adaptive noise estimate that first searches the picture for
// flat, evenly lit squares (the noise grid) and measures noise only there, with the tasks
// that show those squares over the picture.
//
// Pictures are RGB16 (three unsigned 16-bit values per pixel, rows top to bottom without
// gaps), caller-owned and never changed by an estimate. Constants and the task frame are
// those of the optimiser estimates (RZ_estimates.h): min(RZ_idealThreadCount x
// RZ_idealThreadMultiplier, 32) row bands unless a function says otherwise, a sampling grid
// fixed over the whole picture and exact band sums, so results do not depend on the band
// count; Laplacian windows have centre rows 1, 1 + s, ... below H - 1 and centre columns
// 1, 1 + s, ... below W - 1, response L3 = 4C - 2(N + S + E + W) + (NW + NE + SW + SE).
// Each estimate prints one timing line while the engine's kernel output setting is on and
// the animation mode is not 1 (RZ_EstimateLogEnabled).
//
// Concurrency: the estimates keep their band records on the calling thread's stack, except
// the noise grid, the per-cell noise tasks and the rectangle display, which use the
// process-wide grid below: run one grid search or adaptive estimate at a time.
#pragma once

#include "core/RZ_types.h"

// ---------------------------------------------------------------------------------------
// Noise grid (process-wide, unguarded)
// ---------------------------------------------------------------------------------------

#define RZ_NOISEGRID_MAX 3000

extern int NoiseGridam;                      // cells found, 0..3000
extern int NoiseGridk[RZ_NOISEGRID_MAX];     // category 1..7 of each cell
extern float NoiseGridx1[RZ_NOISEGRID_MAX];  // cell square as fractions of width...
extern float NoiseGridx2[RZ_NOISEGRID_MAX];
extern float NoiseGridy1[RZ_NOISEGRID_MAX];  // ...and of height
extern float NoiseGridy2[RZ_NOISEGRID_MAX];
extern float NoiseGridv[RZ_NOISEGRID_MAX];   // noise value measured in each cell
extern int NoiseGridkmin;                    // lowest category found
extern int NoiseGridkspread;                 // categories above the lowest a display shows (initially 1)

// ---------------------------------------------------------------------------------------
// Quality values
// ---------------------------------------------------------------------------------------

// Mid-tone weighted mean level 0..1 of every 2nd pixel of every 2nd row: each channel
// value c weighs w = 1 - d^8, d = |c - 32768| / 32768; result sum(c w) x 1.5259022e-05 /
// max(sum(w), 0.001). 0 for a null or empty picture. Threaded; allocates nothing.
float RZ_UI_CalcQualityGammaValue(int width, int height, const unsigned short* picture);

// Brightness-weighted colour spread over every pixel: o = largest channel difference,
// t = 0.33333 (R + G + B); result sqrt(0.33333 x 1.5259022e-05 x sum(o t) / max(sum(t),
// 0.001)). 0 for a null or empty picture. Threaded; allocates nothing.
float RZ_UI_CalcQualityColorValue(int width, int height, const unsigned short* picture);

// Saturation-weighted mean saturation of every 2nd pixel of every 2nd row: s = (max - min)
// / max(1, max) of the channels, u = s^exponent; result sum(s u) / max(sum(u), 0.001).
// 0 for a null or empty picture. Threaded; allocates nothing.
float RZ_UI_CalcQualitySaturationValue(int width, int height, const unsigned short* picture,
                                       float exponent);

// Luminance percentiles p25, p50, p75 (RZ_UI_CalcHistogramPercentil, sampling step 3);
// writes |p75 - p25| to spread and p50 to median (null outputs skipped). Calling thread;
// allocates nothing.
void RZ_UI_CalcQualityBrillanceBrightnessValue(int width, int height,
                                               const unsigned short* picture, float* spread,
                                               float* median);

// Noise in flat areas and sharpness in detailed areas. Builds the luminance map of the
// picture (engine luminance coefficients) and its normalised detail mask D (rebuild flag,
// threshold 0.5, softness 0, gain 1), then over Laplacian windows of the given step (at
// least 1) of the luminance map: de-noise weighs |L3| by u = (65535 - D) / 65535 at
// windows with D below 65535, sharpen by u = D / 65535 at windows with D above 0; each
// result sum(|L3| u) x 1.5259022e-05 / max(sum(u), 0.001). Writes to the non-null
// outputs and measures only what is asked for. `second` is accepted and not read.
// Allocates two width x height 16-bit buffers per call; 0 for both when that fails or the
// picture is null or empty. Prints its line only when `log` is set. Threaded.
void RZ_UI_CalcQualityDenoiseSharpenValue(int width, int height, const unsigned short* picture,
                                          const unsigned short* second, int step, int rebuild,
                                          float* denoise, float* sharpen, int log);

// Largest sharpen value (as above, step 1) over the reductions of the picture by 4, 8,
// 16, 32 and 64 whose sides both exceed 15 (rebuild flag for the reduction by 4 only);
// 0 when no reduction qualifies, 0.01 when the scratch buffer (RZ_UpdateBuffer, which it
// borrows for the reduced copies) cannot be had. Threaded.
float RZ_UI_CalcQualityDetailsValue(int width, int height, const unsigned short* picture);

// Mean Laplacian response on the calling thread: windows of the given step (at least 1),
// detail = sum |L3| / 196605 / n (n windows; no division when n is 0). Also prints the
// mean level of the window centres. 0 for a null picture or a height of 2 or less.
float RZ_UI_CalcDetailValue(int width, int height, const unsigned short* picture, int step);

// Noise value x 10 with a 3x3 (the default for any mask size but 5 and 7), 5x5 or 7x7
// mask over channel sums in RZ_idealThreadCount x RZ_idealThreadMultiplier row bands (not
// limited to 32; at most 4096): centre rows 3, 3 + s, ... below H - 3, centre columns
// 1 (2, 3 for the larger masks) stepping by s below W - 1 (W - 2, W - 3); the 5x5 sum is
// scaled by 0.6, the 7x7 sum by 0.32; result sum x 0.33333 x 1.5259022e-05 x 1.2533141 /
// ((6 ((W - 6) / s) - 12) x ((H - 6) / s - 2)) x 10. 0 for a null picture or when a
// divisor factor is not above 0. Allocates nothing.
float RZ_MT_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture,
                                     int step, int maskSize);

// Searches the picture for flat, evenly lit squares on a grid of pitch max(W, H) / 50
// (at least 20) and fills the noise grid with up to 3000 cells of category 1..7 (darker
// or brighter and noisier cells get higher categories); with none found, one centred
// cell of category 1. Sets NoiseGridkmin and NoiseGridkspread, resets NoiseGridv to 0.
// Calling thread; allocates nothing; writes the process-wide grid. A null or empty
// picture leaves an empty grid.
void RZ_UI_FindBestDeNoiseRectangles(int width, int height, const unsigned short* picture);

// Adaptive noise value 0..1.999: with a noise grid, the weighted mean of the cells'
// noise values (one task per cell, weights e^(7 - k)), corrected by a measurement on a
// copy reduced to a third when the picture is above 1049 x 1050; without one, the 3x3
// larger-mask estimate of the picture and of the reduced copy. Scaled by
// sqrt(min(1, W x H / 1050^2)) x 0.5. Allocates the reduced copy (skipped when that
// fails); writes NoiseGridv. 0 for a null or empty picture.
float RZ_MT_GetOptimizeDeNoiseValue(int width, int height, const unsigned short* picture,
                                    int step);

// Noise value x 10 of one rectangle on the calling thread: L3 responses of channel sums at
// centre columns max(x1, 1), + s, ... below min(x2, W - 1) and centre rows max(y1, 1), ...
// below min(y2, H - 1); sum x 0.33333 x 1.5259022e-05 x 1.2533141 / ((((y2' - y1' - 2) / s)
// - 2) x (6 ((x2' - x1' - 2) / s) - 12)) x 10 with the clamped bounds. 0 for a null
// picture or when a divisor factor is not above 0. Allocates nothing.
float RZ_CalcOptimizeDeNoiseValuePattern3x3(int x1, int x2, int y1, int y2, int width,
                                            int height, int step,
                                            const unsigned short* picture);

// ---------------------------------------------------------------------------------------
// Tasks
// ---------------------------------------------------------------------------------------

// Band tasks of the estimates above (records passed through TaskFuncParams::pv by their
// estimate; nothing happens when pv is null).
void RZ_task_CalcQualityGammaValue(TaskFuncParams p);
void RZ_task_CalcQualityColorValue(TaskFuncParams p);
void RZ_task_CalcQualitySaturationValue(TaskFuncParams p);
void RZ_task_CalcQualityDeNoiseValue(TaskFuncParams p);
void RZ_task_CalcQualitySharpenValue(TaskFuncParams p);
void RZ_task3x3_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void RZ_task5x5_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void RZ_task7x7_CalcOptimizeDeNoiseValue(TaskFuncParams p);

// One noise grid cell per task: the rectangle is columns xfrom..xto and rows yfrom..yto
// of the picture that RZ_MT_GetOptimizeDeNoiseValue is measuring (its record in pv), the
// cell number is taskidx (0..2999); stores RZ_CalcOptimizeDeNoiseValuePattern3x3 of the
// rectangle in NoiseGridv[taskidx].
void RZ_MT_CalcOptimizeDeNoiseValuePattern3x3(TaskFuncParams p);

// Rectangle display. The display driver renders the cells of categories NoiseGridkmin ..
// NoiseGridkmin + NoiseGridkspread as 32767 into a zeroed 16-bit mask of the picture's
// size and blurs it, stores picture and mask with RZ_SetShowDeNoiseRectanglesBuffers and
// queues the tasks over row bands [yfrom, yto) with the returned record as pv (the stored
// record is used when pv is null). Both tasks write only rows of their own band.
TaskParamsV* RZ_SetShowDeNoiseRectanglesBuffers(int width, int height, unsigned short* picture,
                                                const unsigned short* mask);
// Greys every pixel whose mask value is at most 12287: g = (R + 2G + B) >> 2 becomes
// ((g - 32767) >> 2) + 32767 in all three channels.
void RZ_task1_ShowDeNoiseRectangles(TaskFuncParams p);
// Outlines the cells: for every pixel (x, y), 1 <= x <= W - 2, 1 <= y <= H - 2, where some
// but not all of the mask values of the pixel and its four neighbours exceed 12287, the
// square x - 1 - d .. x + 1 + d, y - 1 - d .. y + 1 + d (d = max(W, H) / 2000, clipped to
// the picture) is painted 53739 in all three channels.
void RZ_task2_ShowDeNoiseRectangles(TaskFuncParams p);
