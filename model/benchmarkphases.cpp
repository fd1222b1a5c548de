/*
 * Drives the speed benchmark frame by frame. BenchmarkStepAt picks the kernels and the view target
 * for a time. InitBenchmarkRecord prepares the parameter record, and SetBenchmarkKernelRows then
 * fills the p rows for each kernel the step names. The rows are sines of the time, so consecutive
 * frames differ. The record should be initialised first, since the row writers touch only the rows
 * they set.
 */
#include "model/benchmarkphases.h"

#include <cmath>
#include <cstring>

#include "engine/core/RZ_settings.h"

namespace {

// sin and cos of k x t: the product of the single-precision constant and the time rounded
// to single precision before the function is taken.
float PhaseSin(float k, double t)
{
    return std::sin(static_cast<float>(double(k) * t));
}
float PhaseCos(float k, double t)
{
    return std::cos(static_cast<float>(double(k) * t));
}

// A six-point curve row: x = 0, 0.2, .. 1.0 with the given y values, as (x, y) pairs.
void SetBenchmarkCurve(float* row, const float (&y)[6])
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

// The layer row: blend mode 0, opacity 100 %.
void SetBenchmarkLayer(float* row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

}  // namespace

void InitBenchmarkRecord(RZ_Params* params)
{
    // Every byte is cleared first, p rows included, so any field or row that no later step writes
    // reads as zero.
    std::memset(params, 0, sizeof(RZ_Params));
    params->loopstep = RZ_UI_GetLoopstep();
    RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->lummin = 0.1f;
    params->lummax = 0.9f;
    params->previewscalingfactor = 1.0f;
    params->kernel_exponent = RZ_UI_GetKernelExponent();
}

SBenchmarkStep BenchmarkStepAt(double t)
{
    static const char* const kernels[5] = {"RZ_calcPixelColorPencilPaint", "RZ_calcPixelRotate",
                                           "RZ_calcPixelLocalContrast", "RZ_calcPixelHueShift",
                                           "RZ_calcPixelLightTuner"};
    SBenchmarkStep step;
    for (int k = 0; k < 5; ++k) {
        // The bounds are strict, so t = 0, 5000, 10000 up to 25000 fall in no phase and return an
        // empty step. For example, t = 7500 gives phase 1, kernel "RZ_calcPixelRotate" and view
        // target 512.
        if (t > k * kBenchmarkPhaseMs && t < (k + 1) * kBenchmarkPhaseMs) {
            step.iKernels = 1;
            step.aKernels[0] = kernels[k];
            step.iPhase = k;
            step.fViewTarget = 512.0f * float(k);
            return step;
        }
    }
    if (t > kBenchmarkRunMs) {
        // The window swings over the whole picture, about 110 s a period, from its right end.
        const float d = 0.5f + 0.5f * std::cos(static_cast<float>((t - kBenchmarkRunMs) * double(0.000057f)));
        step.iKernels = 2;
        step.aKernels[0] = "RZ_calcPixelRotate";
        step.aKernels[1] = "RZ_calcPixelWarp";
        step.fViewTarget = d * 2047.0f;
        step.bAfterRun = true;
    }
    return step;
}

void SetBenchmarkKernelRows(double t, int kernel, RZ_Params* params)
{
    auto& p = params->p;
    const SBenchmarkStep step = BenchmarkStepAt(t);
    // After the run, kernel 0 is the rotation, with the same row layout as phase 1 but slower
    // sines. Any other kernel index gets the warp rows below.
    if (step.bAfterRun && kernel == 0) {
        p[0][0] = 0.5f;
        p[1][0] = 0.05f * PhaseSin(0.00031f, t) + 0.5f;
        p[2][0] = 0.1f * PhaseSin(0.00043f, t) + 0.2f + 0.1f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        SetBenchmarkLayer(p[4]);
        return;
    }
    if (step.bAfterRun) {
        p[0][0] = 0.4f;
        p[1][0] = 0.9f;
        p[2][0] = 0.35f * PhaseSin(0.00051f, t) + 0.5f;
        p[2][1] = 0.35f * PhaseCos(0.00063f, t) + 0.5f;
        SetBenchmarkCurve(p[3], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        SetBenchmarkLayer(p[4]);
        return;
    }
    // A step on a phase bound has iPhase -1; it reaches default and writes no rows.
    switch (step.iPhase) {
    // Phase 0 is the pencil paint kernel. Each of its six curve y values swings between 0 and 1 at
    // its own rate.
    case 0: {
        p[0][0] = 0.75f;
        p[1][0] = 0.5f * PhaseSin(0.0027f, t) + 0.5f;
        const float ks[6] = {0.0011f, 0.0013f, 0.0015f, 0.0017f, 0.0019f, 0.0021f};
        float y[6];
        for (int i = 0; i < 6; ++i)
            y[i] = 0.5f * PhaseSin(ks[i], t) + 0.5f;
        SetBenchmarkCurve(p[2], y);
        SetBenchmarkLayer(p[3]);
        break;
    }
    case 1:
        p[0][0] = 0.05f * PhaseSin(0.0017f, t) + 0.5f;
        p[1][0] = 0.15f * PhaseSin(0.0025f, t) + 0.5f;
        p[2][0] = 0.1f * PhaseSin(0.0011f, t) + 0.2f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        SetBenchmarkLayer(p[4]);
        break;
    case 2:
        p[0][0] = 0.1f;
        // p[1][0] swings between 0.26 and 1.0 around 0.63.
        p[1][0] = 0.37f * PhaseSin(0.0037f, t) + 0.26f + 0.37f;
        SetBenchmarkCurve(p[2], {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f});
        SetBenchmarkLayer(p[3]);
        break;
    case 3: {
        // Six rows get one value each, every one between 0.15 and 0.85, and the layer row then
        // goes into p[6].
        const float ks[6] = {0.0011f, 0.0012f, 0.0013f, 0.0014f, 0.0015f, 0.0016f};
        for (int i = 0; i < 6; ++i)
            p[i][0] = 0.35f * PhaseSin(ks[i], t) + 0.5f;
        SetBenchmarkLayer(p[6]);
        break;
    }
    case 4: {
        p[0][0] = 0.5f;
        p[1][0] = 0.4f * PhaseSin(0.0023f, t) + 0.4f;
        // One angle feeds both sin and cos, so (p[2][0], p[2][1]) moves on a circle of radius 0.45
        // around (0.5, 0.5).
        const float a = static_cast<float>(double(0.0015f) * t);
        p[2][0] = 0.45f * std::sin(a) + 0.5f;
        p[2][1] = 0.45f * std::cos(a) + 0.5f;
        SetBenchmarkLayer(p[3]);
        break;
    }
    default:
        break;
    }
}
