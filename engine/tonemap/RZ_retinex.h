// Multi-scale Retinex with colour restoration, and the two kernels that blend it into a
// picture (RZ_calcPixelRetinex, RZ_calcPixelLumRetinex, declared with every driver in
// RZ_kernels.h and reached by name through the dispatcher).
//
// Every pixel is compared on a logarithmic scale with Gaussian-smoothed surrounds of
// several sizes; the mean log ratio is multiplied by a colour-restoration factor and
// stretched into 16 bits between fixed bounds. The smoothing is the recursive Gaussian of
// Young and van Vliet (a third-order causal recursion, then an anti-causal one), whose cost
// per sample does not depend on the standard deviation; rows first, then columns, on float
// buffers. The scales cascade: each scale smooths the picture the previous one left, so
// the effective standard deviation of scale k is sqrt(s1^2 + ... + sk^2).
//
// Passes run in T = clamp(RZ_idealThreadCount, 1, 32) bands on the task pool (each
// smoothing band with its own pair of work lines); every item of a pass is computed on its
// own, so the result does not depend on the thread count. The scale table, the task
// record and the scratch buffer are process-wide: one engine driver at a time.
#pragma once

#include <cstdint>

#include "core/RZ_types.h"

#define RZ_RX_MAXSCALES 16

// Standard deviations of the scales of the last run (first n entries), refilled by every
// call of the two Retinex routines.
extern float RetinexScales[RZ_RX_MAXSCALES];

// Coefficients of the recursive Gaussian: B, b0, b1, b2, b3.
struct RZ_RXCoefs {
    float B, b0, b1, b2, b3;
};

// Coefficients for standard deviation sigma: q = 0.98711 sigma - 0.96330 from 2.5 on,
// q = 3.97156 - 4.14554 sqrt(1 - 0.26891 sigma) from 0.5 to 2.5; below 0.5 those of 0.5.
// b0 = 1.57825 + 2.44413 q + 1.4281 q^2 + 0.422205 q^3, b1 = 2.44413 q + 2.85619 q^2 +
// 1.26661 q^3, b2 = -(1.4281 q^2 + 1.26661 q^3), b3 = 0.422205 q^3,
// B = 1 - (b1 + b2 + b3) / b0. The b's grow with q^3 (about 8e5 at sigma 127), so they
// are formed in double precision and stored rounded. Pure.
void RZ_RX_compute_coefs3(RZ_RXCoefs* c, float sigma);

// Smooths one line of `length` samples lying `stride` values apart in `in` into `out`
// (same stride; in and out may be the same line). forward and backward are work lines of
// at least length + 3 floats. Forward: w[-3..-1] = in[0], w[n] = B in[n] + a1 w[n-1] +
// a2 w[n-2] + a3 w[n-3]; backward: y[N..N+2] = w[N-1], y[n] = B w[n] + a1 y[n+1] +
// a2 y[n+2] + a3 y[n+3], written to out; a_i = b_i / b0 and B = 1 - (a1 + a2 + a3). The
// recursion state is kept in double precision, the work lines and the output in single
// precision, so a constant line stays constant at every scale (in single precision the
// level of a line smoothed at a standard deviation of 127 would drift by about 3 %).
// Pure; any thread.
void RZ_RX_gausssmooth(const float* in, float* out, float* forward, float* backward, int length, int stride,
                       const RZ_RXCoefs* c);
// The contiguous form (stride 1).
void RZ_RX_gausssmooth_hor(const float* in, float* out, float* forward, float* backward, int length,
                           const RZ_RXCoefs* c);

// One scale of the smoothing on a width x height float picture, in place: every row into
// `relay` (width x height floats), then every column back into `picture`, each pass in
// clamp(RZ_idealThreadCount, 1, 32) bands; `worklines` holds two lines of `worklength`
// (at least max(width, height) + 3) floats per band. Returns false when a cancel request
// stopped it (the picture is then incomplete). Uses the Retinex task record: not while a
// Retinex routine runs. Must run inside a launch.
bool RZ_RX_SmoothScale(float* picture, float* relay, int width, int height, float sigma, float* worklines,
                       int worklength);

// n standard deviations growing quadratically up to 2 + m/2: scales[i - 1] = 2 +
// (i/n)^2 x m/2 for i = 1..n. Pure.
void RZ_RX_retinex_scales_distribution(float* scales, int n, int m);

// Result of the two routines besides RZ_OK and RZ_ERR_NOMEMORY: the engine cancel request
// stopped the run after a pass (the output is incomplete; callers discard it).
#define RZ_RX_CANCELLED 1

// Per-channel Retinex of the RGB16 picture `source` (`channels` 16-bit values a pixel, the
// first three used; the same layout in `output`) with n = clamp(scales, 1, 16) scales up
// to m = clamp(max(width, height) / 20, 20, 250) and the dynamic d (output bounds
// 20 -+ 3d; range 1 when d is 0). Progress through C_AddMessage(category, ...) inside
// [progressStart, progressStart + 0.9 progressSpan]. Prints its six timing lines
// ("memset", "Smooth&Sum", "Saturate", "Variance", "Finalize", "FreeMem") on standard
// output on every call. Takes the scratch buffer (width x height x channels floats) and
// allocates two width x height float pictures and the work lines, freed before it
// returns. Returns RZ_OK; RZ_ERR_NOMEMORY when a buffer cannot be had (output untouched,
// no progress reported); RZ_RX_CANCELLED when a cancel request stopped it. Must run
// inside a launch (the task pool passes).
int RZ_MultiscaleRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                         int scales, float dynamic, float progressStart, float progressSpan, int category);

// Luminance-surround Retinex: the surrounds are built once from the luminance (the colour
// map's weights when it is given and the adaptive luminance mode is above 0, else the
// record's lumr, lumg, lumb) and applied to all three channels, channel values below 7
// counting as 7 in the restoration; the largest scale is
// clamp(int(max(width, height) x scaleFactor / 20), 20, 250). No timing lines. Buffers,
// progress and results as RZ_MultiscaleRetinex.
int RZ_MultiscaleLumRetinex(const uint16_t* source, uint16_t* output, int width, int height, int channels,
                            int scales, float scaleFactor, float dynamic, float progressStart, float progressSpan,
                            int category, const RZ_Params* params, const uint16_t* colourMap);

// The kernels (driver signature of RZ_kernels.h, RGB16 pictures; source and destination
// may be one picture):
//   RZ_calcPixelRetinex     row 0 scales int(1 + 4 p0), 1 strength g = p1, 2 dynamic
//                           1 + 1.5 p2; per-channel routine.
//   RZ_calcPixelLumRetinex  row 0 scale factor p0^1.5 x 1.75 + 0.25 (two scales), 1 strength
//                           g = p1^0.8, 2 dynamic 1.25 + 2.25 p2; luminance routine with a
//                           colour map of the source in the adaptive luminance mode.
//   Both: row 5 curve, 6 combo, 7 geometry. Per pixel s = curve(channel mean) x g and the
//   effect source (1 - s) + Retinex s; without layer mode, reduced opacity or geometry in
//   16-bit arithmetic, else through the frame's layer blend and geometry opacity.
// Result 0 (also when cancelled: the destination is then untouched), -1 when the Retinex
// result (w x h x pixel bytes), the colour map (w x h x 6, LumRetinex), the routine's buffers
// or the geometry tables cannot be had (destination untouched, progress reported at the end
// of the span), -2 for a missing picture or record or a pixel size below 6 bytes.

// Tasks of the routines (bands of rows, columns, pixels or values, given in yfrom..yto)
// and of the kernels (the strength table slices and the two blend tasks).
void RZ_RX_task_preparebuffer(TaskFuncParams tp);
void RZ_RXlum_task_preparebuffer(TaskFuncParams tp);
void RZ_RX_task_gausssmooth(TaskFuncParams tp);
void RZ_RX_task_sumfirst(TaskFuncParams tp);
void RZ_RX_task_sum(TaskFuncParams tp);
void RZ_RXlum_task_sumfirst(TaskFuncParams tp);
void RZ_RXlum_task_sum(TaskFuncParams tp);
void RZ_RX_task_saturate(TaskFuncParams tp);
void RZ_RXlum_task_saturate(TaskFuncParams tp);
void RZ_RX_task_finalize(TaskFuncParams tp);
void RZ_TaskPre1_calcPixelRetinex(TaskFuncParams tp);
void RZ_Task_calcPixelRetinex(TaskFuncParams tp);
void RZ_Task_calcPixelRetinex_Reduced(TaskFuncParams tp);
