// Gradient-domain passes of the detail kernels, public for the painterly polygon kernel:
// the exponent table, the float luminance picture and the gradient field of a window of
// radius r (at most RZ_GRADIENT_MAX_RADIUS) with signed weights sign(j) r / (|j| + 1).
//
// Use: fill an RZ_GradientV (frame head, radius, exponent, pictures, weights through
// RZ_GradientWeights), run RZ_TaskPre1_calcPixelGradient over the 65536 table entries
// (RZ_FramePre1Pass), RZ_TaskPre2_calcPixelGradient over the rows (RZ_FramePre2Pass), then
// RZ_Task_calcPixelCalcGradient or RZ_Task_calcPixelCalcInvertedGradient over the rows (any
// row pass). The exponent table is RZ_temp_table (first 65536 entries).
#pragma once

#include <cstdint>

#include "frame/RZ_frame.h"

#define RZ_GRADIENT_MAX_RADIUS 50
// Offsets the weight rows hold: the window outline's odd half-widths reach one column past
// the radius; those columns weigh 0.
#define RZ_GRADIENT_WEIGHT_REACH (RZ_GRADIENT_MAX_RADIUS + 1)

struct RZ_GradientV : TaskParamsV {
    float exponent = 1.0f;             // k of the table T[i] = (i / 65535)^k
    const float* lum = nullptr;        // float luminance picture (0..1)
    float* lumOut = nullptr;           // where the luminance pass writes (usually lum)
    uint16_t* field = nullptr;         // gradient field (16-bit)
    float weight[2 * RZ_GRADIENT_WEIGHT_REACH + 1] = {};     // W(j) at j + reach
    float absWeight[2 * RZ_GRADIENT_WEIGHT_REACH + 1] = {};  // |W(j)|
};

// Fills the weight rows for radius r (limited to 1..RZ_GRADIENT_MAX_RADIUS, stored in
// v->radius): W(j) = sign(j) r / (|j| + 1) for |j| <= r (W(0) = 0), 0 beyond. Pure.
void RZ_GradientWeights(RZ_GradientV* v, int r);

// Tasks (TaskFuncParams::pv points at the RZ_GradientV; params is the record whose
// luminance weights and window outline lx the passes read).
void RZ_TaskPre1_calcPixelGradient(TaskFuncParams tp);
void RZ_TaskPre2_calcPixelGradient(TaskFuncParams tp);
void RZ_Task_calcPixelCalcGradient(TaskFuncParams tp);
void RZ_Task_calcPixelCalcInvertedGradient(TaskFuncParams tp);
