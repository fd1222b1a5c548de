// Streak machinery of the streak effects ("Kirlian Leuchten", "Kirlian Weichzeichnung",
// "Verflüssigen", "Rauch", "Feuer"): the gradient data picture and its passes, the random
// and alldata vector fields, the re-encoding for fixed-point walks, transposition, the
// streak length, the streak pass and the glow normalisation; the walk tasks that trace
// the streaks and the merge tasks that write the result.
//
// Buffers (w x h pixels, row-major; "transposed" means pixel (x, y) at x * h + y, a
// picture of width h and height w):
//   colour picture    RGB16, the source or the reduced-contrast copy
//   luminance         float 0..1 (the engine scratch buffer)
//   gradient data     RGB16: gx, relative contrast rc, gy; value / 65535, 0.5 meaning zero.
//                     Re-encoded for a fixed-point walk, channels 0 and 2 hold the walk's
//                     per-step velocity increment in 1/32767 pixel, offset by 32767.
//   random field      2 x int16 per pixel, -32767..32767
//   alldata field     4 floats per pixel, transposed (smoke forces)
//   glow accumulator  3 floats per pixel (the fire's transposed), density 1 float
//                     (transposed), path averages 3 floats (fluid's transposed)
//
// Fixed point: a walk whose frame is at most 32766 pixels both ways keeps positions and
// velocities in 1/32767 pixel (position >> 15 is the pixel); larger frames walk in floats.
//
// Everything here runs inside a streak driver: one driver at a time (engine statics), the
// passes on the calling thread's task list; tasks allocate nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/RZ_frame.h"
#include "sharpen/RZ_gradient.h"

// Frames up to this size (both sides) walk in fixed point.
#define RZ_STREAK_FIXED_MAX 32766

// The record of a streak run. The RZ_GradientV head carries the picture size, the
// colour picture (`source`, read by the luminance pass), the luminance picture (lum /
// lumOut), the radius R and the signed weights; the rest is the streak machinery's.
struct RZ_StreakV : RZ_GradientV {
    const uint16_t* picture = nullptr;  // the caller's source (merge base)
    uint16_t* grad = nullptr;           // gradient data (untransposed, or transposed for the rising walks)
    const int16_t* rnd = nullptr;       // random vector field
    const float* alldata = nullptr;     // alldata vector field (transposed)
    float* acc = nullptr;               // glow (3 floats), density (1 float) or path averages (3 floats)
    const uint16_t* walkColour = nullptr;  // the colour picture the walk reads (transposed for the fluid
                                           // walk; the fire walk reads only its start colour, untransposed)
    // Walk values.
    float A0 = 0.0f, f = 0.0f;          // start amplitude and decay
    float coh = 0.0f, b = 0.0f, U = 0.0f;  // glow: cohesion, direction factor, unrest
    float k2 = 0.0f, omega = 0.0f;      // fire: cohesion, wind (smoke: wind)
    float u = 0.0f;                     // soft / fluid cohesion
    int Smax = 1;                       // soft / fluid step limit
    float tint[3] = {1.0f, 1.0f, 1.0f};  // glow / fire tint
    float s = 1.0f;                     // previewscalingfactor
    // Merge values.
    float a = 1.0f;                     // glow / fire merge factor
    float smoke[3] = {0.0f, 0.0f, 0.0f};  // smoke colour
    const uint16_t* copy = nullptr;     // reduced-contrast copy (glow merge)
    // Transposition and re-encoding tasks.
    const uint16_t* rotIn = nullptr;
    uint16_t* rotOut = nullptr;
    bool fluidEncoding = false;         // re-encoding: fluid scalings (else fire / soft)
    float encodeScale = 0.0f;           // k2 or u
};

// ---- machinery ---------------------------------------------------------------------

// True when a walk frame of fw x fh pixels walks in fixed point.
inline bool RZ_StreakFixedPoint(int fw, int fh)
{
    return fw <= RZ_STREAK_FIXED_MAX && fh <= RZ_STREAK_FIXED_MAX;
}

// A value 0..1 as 16 bits: 0 below 0, 65535 above 1, else int(v x 65535).
inline uint16_t RZ_StreakStore(float v)
{
    if (v < 0.0f)
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

// Gradient radius of a record: max(1, int(25 x s x unit_kernel_multiplier)), at most 50.
int RZ_StreakRadius(const RZ_Params* params);

// Gradient smoothing size bs = int(25 x (p0 x sqrt(s))).
int RZ_StreakSmoothSize(float p0, float s);

// Streak length: 0 when A0 < 1e-4, else the number of multiplications by f after which
// the amplitude is first below 1e-4, at most lmax. Pure.
int RZ_StreakLength(float A0, float f, int lmax);

// Luminance pass over the colour picture v->source into v->lumOut (float Y x c with the
// 14-bit weights), n x m bands. Returns false when cancelled.
bool RZ_StreakLuminancePass(TaskFuncParams* tp, int height);

// Gradient data pass into v->grad (weights and radius set by RZ_GradientWeights, window
// outline lx of the record), main-pass batches without progress. False when cancelled.
bool RZ_StreakGradientPass(TaskFuncParams* tp, int height);

// Gradient data of one pixel as the pass stores it (gx, rc, gy), for the pass's tasks.
void RZ_StreakGradientPixel(const RZ_StreakV& v, const RZ_Params* p, int x, int y, uint16_t out[3]);

// Smooths channels 0 and 2 of the gradient data: five box passes of radius bs when
// bs > 0. Returns 0, or -1 when the blur's work buffer cannot be had.
int RZ_StreakSmooth(uint16_t* grad, int w, int h, int bs);

// Random vector field of w x h (2 int16 per pixel): seed 305419896, then x, y =
// 2 RZ_rand() - 32767 per pixel in row-major order. Driver thread only.
void RZ_StreakRandomField(int16_t* field, int w, int h);

// Alldata vector field (transposed, 4 floats per pixel) from the untransposed gradient
// data with the cohesion k, the swirl W1 and the variation slider: reseeds the engine's
// generator, draws the six frequencies on the calling thread, then fills the field over
// row bands. Allocates a (w + h) x 6 float table; evaluates sines directly without it.
void RZ_StreakAlldataField(float* field, const uint16_t* grad, int w, int h, float k, float W1,
                           float variation);

// Re-encoding pass of the gradient data in place (channels 0 and 2), n x m bands: fire and
// soft t = (v - 32767) x scale x c x 32767; fluid channel 0 twice that, channel 2
// ((v - 32767) x scale x c - 0.15) x 32767; stored as int(t) + 32767.
void RZ_StreakReencode(TaskFuncParams* tp, RZ_StreakV* v, uint16_t* grad, int w, int h, float scale,
                       bool fluid);

// Transposes the RGB16 picture in (w x h) into out (out[x x h + y] = in[y x w + x]); with
// back, the other way (out[y x w + x] = in[x x h + y]). n x m bands of the h rows.
void RZ_StreakTranspose(TaskFuncParams* tp, RZ_StreakV* v, const uint16_t* in, uint16_t* out, int w, int h,
                        bool back);

// Streak pass: the H rows of the walk's frame in max(1, int(H / (rowsPerBatch x n)))
// batches; per batch K = n x m tasks on the batch's rows, task k with taskidx k and
// taskcount K (smoke: 2k and 2K, the even columns). After each batch it reports
// progressstart + progressdelta x e / H. Returns false when cancelled (nothing more
// queued).
bool RZ_StreakPass(RZ_TaskFunc task, TaskFuncParams* tp, int H, int rowsPerBatch, bool evenColumns);

// Glow normalisation: q = (P^2 G (1 + s) + 0.25) / max(values, 0) (0 when no value is
// positive); every value multiplied by q. Returns q.
float RZ_StreakNormalise(float* values, size_t count, float P, float G, float s);

// Atomic addition into a shared accumulator cell (walks of many tasks meet in one cell).
inline void RZ_StreakAtomicAdd(float* cell, float value)
{
    float expected;
    __atomic_load(cell, &expected, __ATOMIC_RELAXED);
    float desired;
    do
        desired = expected + value;
    while (!__atomic_compare_exchange(cell, &expected, &desired, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED));
}

// ---- tasks -------------------------------------------------------------------------
// Each takes the TaskFuncParams of its band (pv: the RZ_StreakV); walk tasks also the
// task number (taskidx) and count (taskcount) of the streak pass.

void RZ_TaskPre2_calcPixelKirlian(TaskFuncParams tp);
void RZ_Task_calcPixelKirlianData(TaskFuncParams tp);
void RZ_TaskGradPrep_calcPixelFluidKirlian(TaskFuncParams tp);
void RZ_TaskRotate1_calcPixelFluidKirlian(TaskFuncParams tp);
void RZ_TaskRotate2_calcPixelFluidKirlian(TaskFuncParams tp);

void RZ_Task_calcPixelKirlianStreaks(TaskFuncParams tp);
void RZ_Task_calcPixelFireStreaks(TaskFuncParams tp);
void RZ_Task_calcPixelSmokeStreaks(TaskFuncParams tp);
void RZ_Task_calcPixelSoftKirlian(TaskFuncParams tp);
void RZ_Task_calcPixelFluidKirlian(TaskFuncParams tp);

void RZ_Task_calcPixelKirlianMergeAdditiveReduced(TaskFuncParams tp);
void RZ_Task_calcPixelKirlianMergeAdditive(TaskFuncParams tp);
void RZ_Task_calcPixelKirlianMergeAlphaReduced(TaskFuncParams tp);
void RZ_Task_calcPixelKirlianMergeAlpha(TaskFuncParams tp);
void RZ_Task_calcPixelKirlianMergeDarkenReduced(TaskFuncParams tp);
void RZ_Task_calcPixelSoftKirlianMergeReduced(TaskFuncParams tp);
void RZ_Task_calcPixelFluidKirlianMergeReduced(TaskFuncParams tp);
