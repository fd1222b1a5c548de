// Optimiser estimates: measurements of an RGB16 picture from which the automatic optimiser
// sets its de-noise, gamma, colour, sharpening and contrast strengths, and the re-exposure
// curve of the single-exposure optimiser.
//
// Pictures are RGB16 (three unsigned 16-bit values per pixel, rows top to bottom without
// gaps), caller-owned and never changed by an estimate. Every measured quantity uses the
// channel sum R + G + B of a pixel. Constants: 0.33333 (mean of three channels),
// 1.5259022e-05 (1 / 65535) and 1.2533141 (sqrt(pi / 2), turning a mean absolute Laplacian
// response into a noise standard deviation).
//
// Threaded estimates split the rows into n = min(RZ_idealThreadCount x
// RZ_idealThreadMultiplier, 32) bands on the task pool; band k ends at RZ_BandEnd(k, n, H).
// Each band writes its own slot of the call's record (kept on the calling thread's stack);
// the slots are added in band order after the wait. The sampling grid is fixed over the
// whole picture (it does not restart at a band's first row) and partial sums are exact
// integers (float terms are summed per row and added in fixed point), so the result does
// not depend on the band count. Bands the pool refuses (cancel request set) are
// measured on the calling thread, so a result is always complete. With n of 0 or less
// nothing is measured and the sum is 0.
//
// Timing lines ("%11.4f ms Estimate ... - %f\r\n") go to standard output only while the
// engine's kernel output setting is on and the animation mode is not 1.
//
// Small pictures: where an estimate's divisor (a count of sampled windows or pixels) would
// be 0 or negative, the estimate returns 0 ("no result") instead of dividing.
#pragma once

#include "core/RZ_types.h"

// ---------------------------------------------------------------------------------------
// Estimates
// ---------------------------------------------------------------------------------------

// Noise level x 10. Laplacian windows (centre rows 1, 1 + s, ... below H - 1, centre
// columns 1, 1 + s, ... below W - 1; s = step, below 1 counts as 1) with the response
// 4C - 2(N + S + E + W) + (NW + NE + SW + SE) of channel sums; v = sum |response| x 0.33333
// x 1.5259022e-05 x 1.2533141 / ((6 ((W - 2) / s) - 12) x ((H - 2) / s - 2)) (integer
// divisions). Returns 10 v; 0 for a null picture or when a divisor factor is not above 0.
// Threaded; allocates nothing.
float RZ_UI_CalcOptimizeDeNoiseValue(int width, int height, const unsigned short* picture,
                                     int step);

// Mean brightness 0..1 of every 2nd pixel of every 2nd row: sum of channel sums x 0.33333 x
// 1.5259022e-05 / (H x (W / 2) / 2) (integer divisor). 0 for a null picture or a divisor of
// 0. Threaded; allocates nothing.
float RZ_UI_CalcOptimizeGammaValue(int width, int height, const unsigned short* picture);

// Mean relative colourfulness of every 3rd pixel of every 3rd row: with m = 0.33333 (R + G +
// B) and t = trunc(m), each pixel adds (|t - R| + |t - G| + |t - B|) / (m + 0.001); result
// sum x 0.33333 / (W x H / 9) (integer divisor). 0 for a null picture or a divisor of 0.
// Threaded; allocates nothing.
float RZ_UI_CalcOptimizeColorValue(int width, int height, const unsigned short* picture);

// Mean high-frequency response: windows as for de-noise with the given step, response 8C
// minus the eight neighbours (channel sums); sum |response| x 0.33333 x 1.5259022e-05 x
// 1.2533141 / (((H - 2) / 3 - 2) x (6 ((W - 2) / 3) - 12)) (the window count of step 3, the
// optimiser's step). 0 for a null picture or when a divisor factor is not above 0.
// Note the argument order: step before picture. Threaded; allocates nothing.
float RZ_UI_CalcOptimizeSharpenValue(int width, int height, int step,
                                     const unsigned short* picture);

// Noise-type response of a reduced copy: w = W, h = H (floats) both multiplied by 0.95
// while w x h > 400000; the picture is reduced to trunc(w) x trunc(h) = g x k in the engine
// scratch buffer (RZ_UpdateBuffer, RZ_MT_zoomPreviewPicture) and the de-noise response of
// every interior pixel summed; result sum x 0.33333 x 1.5259022e-05 x 1.2533141 / ((k - 4)
// x (6 g - 24)). 0.01 when the scratch buffer cannot be had; 0 for a null picture or when a
// divisor factor is not above 0. Borrows the scratch buffer (one borrower at a time);
// the reduction runs on the task pool, the sum on the calling thread.
float RZ_UI_CalcOptimizeContrastValue(int width, int height, const unsigned short* picture);

// Re-exposure curve with p = params->p[0][0] and q = params->p[1][0]: exponent
// e = ((1 - q) + 0.5)^1.3 / ((1 - p) + 0.5)^1.3; every channel value v of the source
// becomes trunc((v x 1.5259022e-05)^e x 65535) in the destination (the same picture is
// allowed). Channels per pixel are bytes per pixel / 2 (below 2 counts as RGB16); the
// smaller of the source's and destination's channel counts is written. Allocates a
// 65536-entry table per call and frees it. Returns 0, -1 when the table cannot be
// allocated, -2 for a null source, destination or record. Calling thread only.
int RZ_calcOptimizeReExposePicture(unsigned width, unsigned height, unsigned short* source,
                                   unsigned short* destination, unsigned sourcePixelBytes,
                                   unsigned destinationPixelBytes, RZ_Params* params);

// ---------------------------------------------------------------------------------------
// Row tasks of the threaded estimates. Each reads the running estimate's record through
// TaskFuncParams::pv (nothing happens when it is null), measures rows [yfrom, yto) and
// writes only slot taskidx of the record.
// ---------------------------------------------------------------------------------------

void RZ_task_CalcOptimizeDeNoiseValue(TaskFuncParams p);
void RZ_task_CalcOptimizeGammaValue(TaskFuncParams p);
void RZ_task_CalcOptimizeColorValue(TaskFuncParams p);
void RZ_task_CalcOptimizeSharpenValue(TaskFuncParams p);

// ---------------------------------------------------------------------------------------
// Frame shared with the quality estimates
// ---------------------------------------------------------------------------------------

// Band count of the estimates: min(RZ_idealThreadCount x RZ_idealThreadMultiplier, 32);
// 0 or less when the settings say so.
int RZ_EstimateBandCount();

// True while timing lines are printed: kernel output on and animation mode not 1.
bool RZ_EstimateLogEnabled();

// Runs task over `bands` row bands of `height` rows (band k = taskidx + 1 ends at
// RZ_BandEnd(k, bands, height); empty bands are skipped), columns 0..width, with record as
// pv, and waits (RZ_RunBands). A band the task pool refuses under a cancel request is run
// on the calling thread, so the result is always complete. Does nothing for bands <= 0.
// Allocates nothing. Must not be called from a task.
void RZ_EstimateRunBands(RZ_TaskFunc task, TaskParamsV* record, int width, int height,
                         int bands);
