// Operations around the weighted fusion: merging the pictures of several fusion rounds
// (fusion sums), the weight-map preview, the float and integral fusion outputs, the
// luminance map and the dynamic-range value.
//
// Pictures are 16-bit interleaved RGB (three samples per pixel, top row first), automatic
// weight maps unsigned 16-bit, manual weight maps signed 16-bit; the manual bonus is
// 2 x RZ_mwtemp_table[m + 32768] (filled by the caller, RZ_Pre_calcPixelMWtable).
#pragma once

#include "core/RZ_types.h"
#include "fusion/RZ_hdrdata.h"

// ---------------------------------------------------------------------------------------
// Participants and row range of a fusion call
// ---------------------------------------------------------------------------------------

// Writes the slots that take part in a fusion (exposure, weight map and manual map all
// present) to `slots` (room for RZ_HDR_MAX_EXPOSURES entries), in slot order; returns
// their number. Reads the record only; any thread.
int RZ_HDRFusionParticipants(const RZ_HDR_DATA* data, int* slots);

// Limits the rows [first, end) of a call to the record's picture height; false when the
// range is empty or the record's width is not above 0. Pure; any thread.
bool RZ_HDRFusionClipRows(const RZ_HDR_DATA* data, int& first, int& end);

// Integer fusion weights of one picture row (`row` = index of its first pixel, w pixels)
// for the n participants in `slots`: weights[k w + x] = RZ_FusionWeight(weight, manual)
// of participant k, sums[x] the sum over the participants. Writes only the two outputs;
// any thread.
void RZ_HDRFusionWeightRow(const RZ_HDR_DATA* data, const int* slots, int n, size_t row,
                           size_t w, int32_t* weights, int32_t* sums);

// ---------------------------------------------------------------------------------------
// Fusion sums
// ---------------------------------------------------------------------------------------

// Merges `count` pictures of width x height into `output`, per pixel and channel, by the
// rgbsharpness rule: c_i = sum over the 8 neighbours (clamped to the picture) of
// ((neighbour - centre) / 65535)^2 + 0.001 in picture i, output = sum P_i c_i / sum c_i,
// limited to 0..65535 and truncated. Runs RZ_idealThreadCount row bands on the task pool
// (same result for any count) and keeps its task values in this file's record: one call
// at a time. Allocates nothing. Nothing happens for a null array, a null picture or
// output, count below 1 or a size not above 0.
void RZ_MT_calcFusionSums(unsigned short** pictures, unsigned short* output, int width,
                          int height, int count);

// Row tasks of the merge rules over rows [yfrom, yto) of the pictures in this file's
// record (the driver above queues the first; the other rules are offered for drivers
// that want them):
//   rgbsharpness        per channel, as above;
//   sharpness           one contrast per picture from the brightness sums R + G + B:
//                       c_i = sum of (|sum_n - sum_c| / 65535 x 0.33333)^2 + 0.001, every
//                       channel = sum P_i c_i / sum c_i;
//   maxsharpness        the pixel of the picture with the largest brightness contrast (the
//                       first on ties);
//   normmaxsharpness    brightness contrast without the 0.001 term, m = max(0.001, largest),
//                       s_i = max(0.001, c_i / m), channel = sum P_i s_i / sum s_i;
//   normminmaxsharpness as normmax with low = smallest contrast, m = max(0.001, largest -
//                       low), s_i = max(0.001, (c_i - low) / m).
// The two norm rules use the first 64 pictures at most.
void RZ_task_calcFusionSums_rgbsharpness(TaskFuncParams p);
void RZ_task_calcFusionSums_sharpness(TaskFuncParams p);
void RZ_task_calcFusionSums_maxsharpness(TaskFuncParams p);
void RZ_task_calcFusionSums_normmaxsharpness(TaskFuncParams p);
void RZ_task_calcFusionSums_normminmaxsharpness(TaskFuncParams p);

// Sets this file's record for the row tasks above (pictures, output, size, count), so a
// driver can queue any of them over its own bands. One user at a time.
TaskParamsV* RZ_SetFusionSumsData(unsigned short** pictures, unsigned short* output,
                                  int width, int height, int count);

// ---------------------------------------------------------------------------------------
// Integral metric
// ---------------------------------------------------------------------------------------

// Weight of a colour (r, g, b in 0..1) for the integral fusion; with the grey value
// q = (r + g + b) x 0.33333, h = sqrt(0.99 q + 0.01) and the product p = r g b:
//   0: 1 - q        1: (1 - p)^2      2: 1 - min(r, g, b)     3: (1 - h)(1 - q)
//   4: (1 - q) 0.1 + h 0.9 (1 - p)    5: (1 - q) 0.1 + q 0.9 (1 - p)
//   6: (1 - q)^2 h (1 - p)            other: 0
// Pure; any thread.
float RZ_calcHDRfusionMetricValue(int metric, float r, float g, float b);

// ---------------------------------------------------------------------------------------
// Weight-map preview
// ---------------------------------------------------------------------------------------

// Renders the rectangle (x0, y0)-(x1, y1) of the picture into an ARGB32 output of
// outWidth x outHeight pixels (rows outStride pixels apart), nearest sample, tinted
// with up to three exposures' weights in red, green and blue (each weight map and manual
// map may be null): channel = (term + base16 (16384 - h)) >> 22, h = (int)(opacity x
// 16384), term = w h with w = weight + manual bonus (0 below 0, 65535 above), base16 the
// picture's channel (through the display-gamma curve of the HDR gamma,
// RZ_GetDisplayGammaTable, when gammaFlag is set) or, while the show-clipped-pixels
// switch is on, a clipping colour (blue for dark, grey for middle, red for bright) times
// 256. Alpha is 255. Normal mode in RZ_idealThreadCount row bands on the task pool (same
// result for any count; refused bands run on the calling thread); clipping mode on the
// calling thread. The call's record travels with its tasks and the gamma curve is a
// private cached table, so it writes no shared engine table (it reads the manual-weight
// table RZ_mwtemp_table). Nothing happens for a null output or picture or an output size
// below 1.
void RZ_UI_previewWeightmapFusion(int outWidth, int outHeight, int outStride, int picWidth,
                                  int picHeight, const unsigned short* picture, float x0,
                                  float y0, float x1, float y1, float opacity,
                                  const unsigned short* weight1, const unsigned short* weight2,
                                  const unsigned short* weight3, const short* manual1,
                                  const short* manual2, const short* manual3,
                                  unsigned int* output, int gammaFlag);

// ---------------------------------------------------------------------------------------
// Float and integral fusion
// ---------------------------------------------------------------------------------------

// Fuses rows [first, end) of the record's participants (slots with exposure, weight map
// and manual map) into data->floatoutput, a FreeImage 32-bit float RGB bitmap of at least
// width x height; picture row y goes to scanline height - 1 - y (FreeImage is bottom-up).
// Per pixel: raw weights o_i = max(0, (w_i + bonus_i) / 65535); colour v per channel by the
// integral multiplier M (RZ_UI_GetIntegralHDRMultiplier) and metric
// (RZ_UI_GetIntegralHDRFusionMetric): one participant or M <= 0 the weighted mean
// (a pixel without weight becomes 0), M = 1 the metric-weighted mean, otherwise the spline
// integral; then s = 1 / (b e^(-a (10 v - 5)) + 1) with the record's sigmoid. A second
// pass maps every value c to max(0, (c - lo) / (hi - lo))^gamma (HDR gamma), lo and hi
// the smallest and largest per-pixel channel mean of the call (a call whose means are all
// equal keeps its values: lo 0, scale 1). Progress in `category` through C_AddMessage
// (0..0.8). Runs on the calling thread; allocates its rows per call.
// Result: 0 (also without participants or without a bitmap: nothing written), -1 no
// working memory (nothing written), -2 null record or a bitmap that is not float RGB of
// the record's size at least.
int RZ_UI_calcHDRfusionIntegralf32toFiBitmap(RZ_HDR_DATA* data, int first, int end,
                                             int category);

// Double-precision variant: weights (w + bonus) / 65535, at least 1 / 65535; always the
// weighted mean; sigmoid in double; lo and hi over every channel value. With the kernel
// output switch on it prints the range, and after the gamma pass the smallest positive
// and the largest value with their contrast and its EV. Allocates a double copy of the
// rows. Results as the float variant.
int RZ_UI_calcHDRfusionf64toFiBitmap(RZ_HDR_DATA* data, int first, int end, int category);

// Integral fusion into data->result: weights max(32, w + bonus) with the shares of the
// 32-bit fusion; colour by multiplier and metric as in the float output (the metric path
// with 0.999 in place of 1 in its product and minimum terms, spline tables of at most
// 32064 entries), then the fusion's output curve (statistics included, left as a band
// summary for RZ_UI_MergeHDRFusionStatistics) into 0..65535. No gamma, no progress.
// Result: 0 (nothing written without result picture or participants), -1 no working
// memory, -2 null record. Bands of one record may run at once.
int RZ_UI_calcHDRfusionIntegral(RZ_HDR_DATA* data, int first, int end);

// ---------------------------------------------------------------------------------------
// Luminance map and dynamic range
// ---------------------------------------------------------------------------------------

// False-colour map of the mean brightness of all exposures into rows [first, end) of
// data->result: n exposures, D = floor(65536 / n), index = (D ((sum of R + G + B) / 3 >> 8))
// >> 16 limited to 0..255, the pixel gets entry index of the ramp magenta, blue, cyan,
// green, yellow, red (256 entries, built per call). Without exposures or result nothing
// changes. Bands may run at once.
void RZ_UI_calcHDRLuminanceMap(RZ_HDR_DATA* data, int first, int end);

// Dynamic range from the fusion statistics (waiting band summaries are merged first, see
// RZ_UI_MergeHDRFusionStatistics): d = EVmax - EVmin, low = ((EVmin2 - EVmin) / d)^1.39,
// high = (d / d)^1.39, result high / low when low > 0, else 1; low and high go to the
// outputs that are not null. The record is not read. Call after the fusion bands.
double RZ_UI_calcHDRDynamik(RZ_HDR_DATA* data, float* low, float* high);
