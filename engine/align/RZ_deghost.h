// De-ghosting: three-valued luminance maps (de-ghost maps), the block comparison of one
// image with the reference map that paints negative weight into the image's manual
// weight maps, the false-colour motion map and two row tasks over manual weights.
//
// A de-ghost map holds one byte per pixel (row-major, width x height): 0 dark, 1 bright,
// 2 uncertain (the middle band between the 45 % and 55 % percentiles; in the local form
// also very dark and very bright pixels). Only pixels that are 0 or 1 in both maps can
// disagree. Images are interleaved RGB16 (width x height x 3 unsigned 16-bit values).
// Manual weight maps are signed 16-bit, -32767..32767, 0 neutral (see RZ_brushes.h).
//
// Local method (0..3; other values count as 0): neighbourhood radius K and per-pixel value
// v (0..255) of the local form, and the number of block levels of the comparison:
//   0: K 4, v = (R cR + G cG + B cB) >> 22 (coefficients x 16384, truncated), 7 levels
//   1: K 6, v = (R + 2G + B) >> 10, 7 levels
//   2: K 5, v = max(R, G, B) >> 8, 7 levels
//   3: K 4, v = (max(R, G, B) - min(R, G, B)) >> 8, 9 levels
//
// Re-entrancy: the conversions and RZ_CalcDeGhost keep their histograms and maps per call,
// paint with RZ_BrushPaintType (the disc, whatever the user's brush type; the brush type
// setting is never read or written), use neither the scratch buffer nor the task pool and
// only read engine settings (luminance coefficients, de-ghost local mode and method,
// painter panorama mode, preview scaling factor). Several comparisons may run at once on
// job threads, each on its own image and maps, all reading one reference map. The motion
// map rows and the two row tasks write only their own rows.
#pragma once

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

// ---- de-ghost maps ----------------------------------------------------------------------

// Global form: the 45 % and 55 % percentiles of the luminance index histogram (index and
// sampling as for the level maps: every pixel when both sides are below 800, else every
// max(1, height / 400)-th row and max(1, width / 400)-th column). The 45 % fraction is
// i / 16383 for the bin i with c(i) < S x 45 / 100 <= c(i + 1) (c cumulative, S samples),
// 0 when there is none; the 55 % fraction likewise, 1 when there is none. Bins below
// lo = trunc(f45 x 16383) map to 0, bins lo..hi (hi = trunc(f55 x 16383)) to 2, bins above
// to 1. Writes the map of every pixel and both fractions (null pointers skipped). Nothing
// for a null image or map or a size below 1. Allocates nothing.
void RZ_convertToDeGhostMTB(const unsigned short* image, unsigned char* map, int width,
                            int height, float* fraction45, float* fraction55);

// Local form with the current local method (RZ_UI_GetDeGhostLocalMethod): each pixel is
// classed against the 45 % and 55 % values lo, hi of v over its diamond neighbourhood
// (|dx| + |dy| <= K, inside the image). Method 0: 1 when v > hi and v < 248, else 2 when
// v >= lo or v < 9, else 0. Methods 1..3: 1 when v > hi, 0 when v < lo, else 2.
// The fractions receive 0.45 and 0.55. Allocates a width x height 16-bit value buffer for
// the call (computing values where needed when that fails, with the same result).
void RZ_convertToDeGhostMTBlocal(const unsigned short* image, unsigned char* map, int width,
                                 int height, float* fraction45, float* fraction55);
// The same with an explicit local method.
void RZ_convertToDeGhostMTBlocalMethod(int method, const unsigned short* image,
                                       unsigned char* map, int width, int height,
                                       float* fraction45, float* fraction55);

// ---- comparison -------------------------------------------------------------------------

// Error threshold of a block: 0.18 (local form) or 0.14 (global form) minus 0.06 x strength.
float RZ_DeGhostErrorThreshold(int localMode, float strength);
// Dab radius in preview pixels for a block of `blockSize` pixels: (blockSize / 16)^0.8 x 66.
float RZ_DeGhostDabRadius(int blockSize);
// Box radius with which the series smooths a changed manual map of width x height
// (two passes of half of it): max(width, height) x (0.5 - 0.48 x strength) x 0.48 - 1.
float RZ_DeGhostSmoothRadius(int width, int height, float strength);

// Compares one image (preview size pw x ph) with the reference de-ghost map (same size,
// built with the same form) and paints de-ghosting weight (job kind 10 of the series).
// The image is converted with the form of the local mode setting; when its 45 % or 55 %
// fraction is at or below 0.02 or at or above 0.98 (too little contrast) nothing happens.
// Otherwise blocks of 16, 14, 12, 10, 8, 6, 4 pixels (also 2 and 1 with local method 3),
// coarse to fine, tile the image row by row; a block in which the share n / T of pixels
// that are 0 or 1 in both maps but differ exceeds the error threshold while fewer than
// 65 % of its pixels are 2 in either map becomes 2 in the image's map (so finer levels
// skip it) and receives a disc dab of strength -strength x (n / T)^(1/4) and radius
// RZ_DeGhostDabRadius(B) at (left + B / 2, top + B / 2) in `previewMap`, and the same dab
// at the position and radius divided by the preview scaling factor in `fullMap`
// (W x H); while the painter panorama mode is on each dab is repeated one map width to
// the left and right. strength is the normalised 0..1 de-ghosting strength. Null maps are
// skipped. A preview scaling factor of 0 or below is replaced by
// max(pw, ph) / max(W, H). Prints "DeGhost MinError: ..." with the threshold and the
// fractions. Returns 1 when at least one block was painted, 0 when none, RZ_ERR_NOMEMORY
// when the image's map (pw x ph bytes, allocated for the call) cannot be had,
// RZ_ERR_NOBUFFER for a null image or reference map or a preview size below 1 (nothing
// changed in either case).
int RZ_CalcDeGhost(int pw, int ph, int W, int H, const unsigned short* image,
                   const unsigned char* referenceMap, float strength, short* previewMap,
                   short* fullMap);

// ---- motion map -------------------------------------------------------------------------

// The 256-entry false-colour ramp (RGB16, 768 values) from violet over blue, cyan, green
// and yellow to red.
void RZ_MotionMapRamp(unsigned short* ramp);

// Writes rows [first, end) of the motion picture (RGB16, width per row) into `result`:
// for every pixel the spread (largest minus smallest) of R + G + B over the `count`
// images (null entries skipped), g = spread / 65535 x 0.33333, colour = ramp[trunc(sqrt(g)
// x 255)] (limited to 0..255). No images give the first ramp colour. Nothing for a null
// result or image list. Allocates nothing.
void RZ_calcMotionMapRows(const unsigned short* const* images, int count, int width,
                          unsigned short* result, int first, int end);

// ---- row tasks (queued by no driver of the application) -----------------------------------

// Record of RZ_task_CalcDeGhostSumManualWeights (TaskFuncParams::pv): width of the maps,
// `mapcount` manual weight maps (null entries skipped) and the output map.
struct RZ_DeGhostSumManualWeightsV : TaskParamsV {
    const short* const* maps;
    int mapcount;
    short* output;
};
// For every pixel of rows [yfrom, yto): each manual weight v shaped through
// RZ_mwtemp_table[v + 32768]; P the largest non-negative shaped value (0 when none), N the
// sum of (-shaped) / 2 (integer halving) over the negative ones; output = max(0, min(N,
// 32767) - P). Nothing for a null record, list or output.
void RZ_task_CalcDeGhostSumManualWeights(TaskFuncParams p);

// Record of RZ_task_CalcDeGhostLuminanceBalance: width, the image changed in place, the
// reference image and a signed 16-bit weight map.
struct RZ_DeGhostLuminanceBalanceV : TaskParamsV {
    unsigned short* image;
    const unsigned short* reference;
    const short* weights;
};
// For every pixel of rows [yfrom, yto) whose channel sum S is not 0: with l = weight / 16383
// (negative weights count as 0) and S' the reference pixel's channel sum,
// factor = S' / S x min(l, 1) + (l <= 1 ? 1 - l : 0); each channel becomes
// min(65535, trunc(channel x factor)). Nothing for a null record or buffer.
void RZ_task_CalcDeGhostLuminanceBalance(TaskFuncParams p);

// Kept for callers of the balance: does nothing and returns 0.
int RZ_CalcDeGhostLuminanceBalance();
