// From weight maps to the fused picture: normalisation of the automatic weight maps across
// the exposures, smoothing of one map, the weighted fusion into the record's 16-bit
// result with its output sigmoid, the fusion statistics behind the dynamic-range value,
// and the soft erosion of 16-bit maps (applied to the depth map).
//
// The band operations take a row range [first, end) of the record's pictures; bands of
// different callers must not overlap, and then any number of them may run at once (each
// reads and writes only its own rows; the fusion's statistics go into a per-band summary,
// see below). Pictures are 16-bit interleaved RGB, automatic maps unsigned 16-bit,
// manual maps signed 16-bit, all width x height of the record (RZ_hdrdata.h).
//
// Manual weights enter every fusion as the bonus 2 x RZ_mwtemp_table[m + 32768]
// (frame/RZ_lutpasses.h); the caller fills that table (RZ_Pre_calcPixelMWtable) first.
#pragma once

#include "core/RZ_types.h"
#include "fusion/RZ_hdrdata.h"

// ---------------------------------------------------------------------------------------
// Fusion statistics
// ---------------------------------------------------------------------------------------
//
// Extremes of the output-curve values v met by the fusion, in row order: EVmax the
// largest, EVmin the smallest positive one, EVmin2 the smallest value that was above
// EVmin at the moment it was met (so it depends on the order of the values).
//
// Each fusion band does not touch these values while it runs: it leaves a summary of its
// rows that can be chained exactly, and RZ_UI_MergeHDRFusionStatistics folds the waiting
// summaries in row order into the three values. Fusing a picture in 64 bands and merging
// therefore gives the same three values as fusing it in one band.
extern float EVmin;
extern float EVmin2;
extern float EVmax;

// Starting values before the first band of a fusion: EVmax 1e-8, EVmin and EVmin2 1e10;
// also drops every band summary that is still waiting. Call while no band runs.
void RZ_UI_ResetHDRFusionStatistics();

// Folds every waiting band summary into EVmin, EVmin2 and EVmax in the order of the
// bands' first rows (equal first rows in the order they were left) and frees them. Call
// after the bands have finished (after the wait), never while one runs. Nothing waiting:
// the values stay as they are. RZ_UI_calcHDRDynamik merges by itself.
void RZ_UI_MergeHDRFusionStatistics();

// ---------------------------------------------------------------------------------------
// Output sigmoid
// ---------------------------------------------------------------------------------------

// Coefficients of the output curve v(u) = 1 / (b e^(-a u) + 1), u in -5..5, from the
// slider position s (0..1), in single precision: slope a = 2 |s - 0.5| 0.7 + 0.1, shift
// b = -1.722 s + 1.732, low end L = v(-5), high end H = v(5). Any pointer may be null.
// Pure; any thread.
void RZ_calcHDRSigmoidCoefficients(float* slope, float* shift, float* low, float* high, float s);

// ---------------------------------------------------------------------------------------
// Normalisation
// ---------------------------------------------------------------------------------------

// Normalises rows [first, end) of every present automatic map (slots with a weight map,
// in slot order) across the maps; with fewer than two maps nothing changes.
//   HDR normalise mode 0 (RZ_UI_GetHDRNormalizeMode): proportional shares,
//     w := min(65535, (w x floor(2^24 / S)) >> 8) with S the sum at the pixel; a pixel
//     where all maps are 0 stays 0.
//   Other HDR modes, by the focus normalise mode (RZ_UI_GetFocusNormalizeMode):
//     0 shared maximum: maps at the pixel's maximum M get floor(M / count), others 0;
//     1 winner takes all: the background map (the first present map when `background` is
//       not 0, else the last) gets 65535 where it holds M, else 0; every other map gets
//       65535 where it holds M and M is at least 255, else 0;
//     any other value leaves the maps unchanged.
// Rows outside the picture are cut off. Allocates one or two int rows of the width per
// call. Result: 0 done (also with nothing to do), -1 no working memory (maps unchanged),
// -2 null record.
int RZ_UI_normalizeWeightmaps(RZ_HDR_DATA* data, int first, int end, int background);

// ---------------------------------------------------------------------------------------
// Weighted fusion
// ---------------------------------------------------------------------------------------

// Fuses rows [first, end) into data->result with RZ_UI_64_calcHDRfusion. A record without
// a result picture: nothing happens, result 0.
int RZ_UI_calcHDRfusion(RZ_HDR_DATA* data, int first, int end);

// RZ_UI_calcHDRfusion that also writes rows [first, end) of the grey depth map
// (RZ_UI_calcDepthMapFusion with `invert`) into data->depthmap, each right after its row's
// weights are read, while the maps' rows are still in the cache: the same values as the
// two passes one after the other. Without a depth map it is RZ_UI_calcHDRfusion. Allocates
// two int rows of the width more. Result codes as RZ_UI_64_calcHDRfusion (-1: neither the
// result rows nor the depth rows are written).
int RZ_UI_calcHDRfusionWithDepth(RZ_HDR_DATA* data, int first, int end, int invert);

// Weighted fusion of rows [first, end) in 64-bit integer arithmetic. Participants: slots
// whose exposure, automatic map and manual map are all set (slot order). Per pixel every
// participant weighs w' = max(32, w + 2 T[m + 32768]); with F = floor(2^31 / sum of w')
// the channel sum A = sum of (F w') P over the participants gives t = A >> 18,
// u = t 5 2^-28 - 5, the curve value v (sigmoid of the record's sigmoid slider), and the
// stored value (int)((v - L) 65535 / (H - L)) limited to 0..65535. The curve values of the
// band are left as a band summary for RZ_UI_MergeHDRFusionStatistics.
// No participant or no result picture: the rows stay unchanged, result 0.
// Allocates (participants + 1) int rows and 3 x 64-bit accumulators of the width per call.
// Result: 0, -1 no working memory (rows unchanged), -2 null record.
int RZ_UI_64_calcHDRfusion(RZ_HDR_DATA* data, int first, int end);

// The same fusion in 32-bit integer arithmetic: F = floor(2^30 / sum) and the share
// ((F >> 1)(w' >> 1)) >> 15 per participant; t is the channel sum itself. Same curve,
// statistics, results and allocations as the 64-bit form.
int RZ_UI_32_calcHDRfusion(RZ_HDR_DATA* data, int first, int end);

// ---------------------------------------------------------------------------------------
// Smoothing of one map (kernel driver of the dispatcher)
// ---------------------------------------------------------------------------------------
//
// int RZ_calcPixelHDRlinBlurHorVer(width, height, source, destination, srcPixelBytes,
//                                  dstPixelBytes, params)    (declared in RZ_kernels.h)
//   Box blur of an unsigned 16-bit map (one value per pixel; the byte counts are not read).
//   Pass radius R = (int)(p[0][0] / p[1][0]), pass count N = (int)p[1][0]; nothing is
//   written when R or N is below 1. Each pass (R limited to width - 1) blurs the SOURCE
//   horizontally into a scratch map and that vertically into the destination, with
//   running sums over the 2R samples x - R + 1 .. x + R and the output
//   (floor(65536 / 2R) x (sum >> 8)) >> 8. Columns beyond the edges repeat the edge
//   column, or wrap around while the panorama mode (RZ_UI_GetPanoramaMode) is 1; rows are
//   always clamped. Passing one map as source and destination compounds the passes.
//   Runs on the calling thread; allocates its scratch map and one int per column, so
//   blurs of different maps may run at once. Result: 0 (also when nothing is to do),
//   -1 no working memory (destination untouched), -2 null map or record.

// ---------------------------------------------------------------------------------------
// Soft erosion of a 16-bit map
// ---------------------------------------------------------------------------------------

// Erodes the map `iterations` times in place: every value becomes
// floor((c + sum of the darker neighbours) / (1 + their number)) over its 8 neighbours
// (indices clamped to the map); a value without darker neighbours stays. Passes alternate
// between the map and the engine scratch buffer (RZ_UpdateBuffer, width x height x 2
// bytes); after an odd count the scratch is copied back. Each pass runs in
// RZ_idealThreadCount row bands on the task pool (result independent of the count).
// Result: 0 (iterations 0 or less: nothing changes), -7 width or height not positive,
// -2 null map, -1 no scratch buffer. Borrows the scratch buffer and this file's task
// record: one erosion at a time.
int RZ_MT_CalcGrey16Erode(int iterations, int width, int height, unsigned short* map);

// Row task of the erosion: rows [yfrom, yto) of the pass held in this file's task record.
void RZ_task_CalcGrey16Erode_linear3x3(TaskFuncParams p);
