// Focus-stacking weight kernels: each turns one exposure of a focus series into one
// automatic weight map (one unsigned 16-bit value per pixel, high where the exposure is
// sharp). The fusion driver runs the selected kernel once per exposure by name through
// the dispatcher; the maps then go through winner-takes-all normalisation, so only the
// order of the values across exposures at a pixel matters.
//
// Three families share one set-up (gain, threshold, window half-height n, processing
// scale s; see RZ_FocusSetup):
// - the selector measures one of four sharpness values per pixel on a copy of the
//   exposure shrunk to s, averages it over the superquadric window of the record and maps
//   the mean to a weight, then enlarges the map back to full size;
// - the pyramid selector does the same at the scales s, s/2 and s/4 and averages the
//   three enlarged maps;
// - the Lin and Lum kernels measure the centre pixel's luminance against the luminance
//   of its window directly.
//
// Weight mapping of every window task: v = mean x gain - threshold; 1 when v < 0, 65535
// when v > 1, else (int)(v x 65534 + 1). No kernel ever writes a weight of 0.
//
// Concurrency: the task record of this file, the block length and the engine scratch
// buffer are process-wide, so only one focus kernel runs at a time (the dispatcher's
// rule). Inside a kernel the bands of one pass run concurrently on the task pool; each
// band writes only its own rows. Results do not depend on the thread count.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

// ---------------------------------------------------------------------------------------
// Kernels (dispatcher signature, see RZ_kernels.h)
// ---------------------------------------------------------------------------------------
//
// int RZ_calcPixelHDRfocusstack<name>(width, height, exposure, weight map, srcPixelBytes,
//                                     dstPixelBytes, params)
//   exposure: 16-bit RGB picture of width x height; weight map: width x height unsigned
//   16-bit values (written). The two byte counts are not read.
//   params rows: p[0][0] radius, p[1][0] halo control (processing scale), p[2][0] gain
//   (the fusion driver puts 0.75 x global weight + 0.25 there), p[3][0] contrast limit;
//   fields loopstep, previewscalingfactor, unit_kernel_multiplier, cpu_loopstep_mulitplier,
//   lumr/lumg/lumb and lx (window outline as the launcher filled it; a record whose window
//   is too tall for the table, lx_max above 500, is measured with the 500-row outline).
//   Result: 0; -1 when working memory is missing (the map is then not written); -2 for a
//   null exposure, map or record. A picture without pixels returns 0.
//   Allocates: the engine scratch buffer, and for the pyramid, Lin and Lum kernels one
//   block each (released before returning).
//
// The ten names and what they measure:
//   mce, mse, var, rgb                    selector of type 0, 1, 2, 3
//   pyramidmce, pyramidmse, pyramidvar,   pyramid selector of type 0, 1, 2, 3
//   pyramidrgb
//   lin                                    |centre - window mean| of luminance
//   lum                                    mean |centre - pixel| of luminance over the window
// Type 0 cubed brightness differences, 1 squared channel differences, 2 absolute channel
// differences, 3 luminance deviation. (The kernel named "var" measures absolute channel
// differences and the one named "rgb" the luminance deviation.)
int RZ_calcPixelHDRfocusstackmce(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackmse(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackvar(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackrgb(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackpyramidmce(unsigned width, unsigned height, unsigned short* source,
                                        unsigned short* destination, unsigned srcPixelBytes,
                                        unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackpyramidmse(unsigned width, unsigned height, unsigned short* source,
                                        unsigned short* destination, unsigned srcPixelBytes,
                                        unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackpyramidvar(unsigned width, unsigned height, unsigned short* source,
                                        unsigned short* destination, unsigned srcPixelBytes,
                                        unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstackpyramidrgb(unsigned width, unsigned height, unsigned short* source,
                                        unsigned short* destination, unsigned srcPixelBytes,
                                        unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstacklin(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);
int RZ_calcPixelHDRfocusstacklum(unsigned width, unsigned height, unsigned short* source,
                                 unsigned short* destination, unsigned srcPixelBytes,
                                 unsigned dstPixelBytes, RZ_Params* params);

// The selector (type 0..3; any other type returns -2 and writes nothing) and the
// pyramid selector. Arguments and results as the kernels above; the two byte counts are
// not read. The selector takes the scratch buffer for 8 bytes per processing-scale pixel
// (pre-pass records) plus, when it shrinks, 8 more (shrunken exposure and scaled map).
// The pyramid takes the scratch buffer for the pre-pass records of the first scale, one
// block for the shrunken exposure and scaled map, and one int accumulator of width x
// height; -1 when any of them is missing (blocks obtained are released).
int RZ_calcPixelHDRfocusstack_selector(int type, unsigned width, unsigned height,
                                       unsigned short* source, unsigned short* destination,
                                       unsigned srcPixelBytes, unsigned dstPixelBytes,
                                       RZ_Params* params);
int RZ_calcPixelHDRfocusstackpyramid_selector(int type, unsigned width, unsigned height,
                                              unsigned short* source,
                                              unsigned short* destination,
                                              unsigned srcPixelBytes, unsigned dstPixelBytes,
                                              RZ_Params* params);

// ---------------------------------------------------------------------------------------
// Set-up helpers (pure unless said otherwise)
// ---------------------------------------------------------------------------------------

// Sets the process-wide block length of the pre-pass block sums:
// max(4, (int)(n x 0.33 / kernel exponent)), the exponent from RZ_UI_GetKernelExponent
// (a non-positive exponent gives 4). Not thread-safe (one focus kernel at a time).
void SetFocusSumElements(int n);
// The block length last set (4 before the first call).
int GetFocusSumElements();

// Processing scale: clamp((0.1 x)^0.6, 0.05, 1); width, height and radius are not read.
float CalcFocusScaling(int width, int height, float x, float radius);

// c / m^power with m = width x height / 1,000,000 when m > 1, else c.
float CalcThresholdByResolution(int width, int height, float c, float power);

// The set-up every focus kernel shares, from the record and the full picture size.
struct RZ_FocusSetup {
    float gain;       // (2 x p[2][0])^3
    float threshold;  // selector/pyramid threshold with factor k (see RZ_FocusComputeSetup)
    int n;            // window half-height at the processing scale, 1..500
    float scale;      // processing scale s
    int scaledWidth;  // (int)(s x width), at least 1
    int scaledHeight; // (int)(s x height), at least 1
};

// Fills *setup for a picture of width x height (both at least 1) and the threshold factor
// k (0.14, 0.27, 0.4 or 0.72 for types 0..3; the Lin and Lum kernels replace the
// threshold afterwards). n = (int)(50 x p0 x previewscalingfactor x unit_kernel_multiplier)
// rounded down to a multiple of RZ_calcLoopstep(loopstep, n, params), 1 when that is 0 or
// less, and at most 500 (the window table's reach).
void RZ_FocusComputeSetup(int width, int height, float k, const RZ_Params* params,
                          RZ_FocusSetup* setup);

// Weight of a window measure: v = mean x gain - threshold; 1 for v < 0 (and NaN), 65535
// for v > 1, else (int)(v x 65534 + 1).
inline uint16_t RZ_FocusWeight(float mean, float gain, float threshold)
{
    const float v = mean * gain - threshold;
    if (!(v >= 0.0f))
        return 1;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65534.0f + 1.0f);
}

// ---------------------------------------------------------------------------------------
// Task record and row tasks
// ---------------------------------------------------------------------------------------

// Record of the focus tasks (the file's drivers keep one static instance; a test may
// hand its own through TaskFuncParams::pv). The head's width and height are the
// processing-scale size, source the (shrunken) exposure, destination the scaled map.
struct RZ_FocusTaskRecord : TaskParamsV {
    int n;                     // window half-height
    float gain;
    float threshold;
    float* prepass;            // 2 floats per pixel: sharpness value, block sum
    uint16_t* luminance;       // Lin/Lum: 16-bit luminance per pixel
    const int16_t* lx;         // 1001 window half-widths, row offset dy at 500 + dy
    int lumr, lumg, lumb;      // luminance weights x 16384, truncated
    float flumr, flumg, flumb; // luminance weights as given
    // Full-size accumulation of the pyramid.
    int fullwidth;
    int fullheight;
    int32_t* accumulator;
    uint16_t* fullmap;
    int divisor;
};

// Pre-pass tasks over rows [yfrom, yto) of the processing-scale picture: the sharpness
// value of every pixel into prepass[2 i], then the block sums of the same rows into
// prepass[2 i + 1] for the columns 0 .. width - L - 2 (L = GetFocusSumElements()).
// Neighbours outside the picture are the nearest edge pixel.
void RZ_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams tp);  // cubed brightness differences
void RZ_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams tp);  // squared channel differences
void RZ_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams tp);  // absolute channel differences
void RZ_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams tp);  // luminance deviation
// Luminance tasks of Lin and Lum (identical): the 16-bit luminance of every pixel.
void RZ_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams tp);
void RZ_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams tp);

// Window tasks over rows [yfrom, yto): the weight of every pixel into destination.
// Incremental window mean of the sharpness values (block sums at the row ends, a sliding
// sum in between); the same mean computed directly; the direct mean divided by the centre
// pixel's luminance + 0.001 (dark regions gain weight). The last two are not queued by
// any kernel.
void RZ_Task_focuscalcweightsincremental(TaskFuncParams tp);
void RZ_Task_focuscalcweights(TaskFuncParams tp);
void RZ_Task_focuscalcweights_lumweight(TaskFuncParams tp);
// Lin and Lum window measures over the luminance picture.
void RZ_Task_calcPixelHDRfocusstacklin(TaskFuncParams tp);
void RZ_Task_calcPixelHDRfocusstacklum(TaskFuncParams tp);

// Pyramid accumulation over full-size rows [yfrom, yto): accumulator += fullmap, and
// fullmap = accumulator / divisor (integer division).
void RZ_Tasksum_calcPixelHDRfocusstackpyramid(TaskFuncParams tp);
void RZ_Taskdiv_calcPixelHDRfocusstackpyramid(TaskFuncParams tp);
