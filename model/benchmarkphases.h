// The speed benchmark's timed steps: which kernels a step at time t (ms since the start of
// the run) runs, toward which picture column the view glides, and the parameter rows of
// each kernel, varying with t so that every step makes a new frame. Five phases of 5000 ms
// (both bounds excluded), then the result state, whose steps run a rotation and a warp and
// are no longer counted. Single precision as the results are compared between machines.
// Plain code, any thread.
#pragma once

#include "engine/core/RZ_types.h"

// Length of a phase and of the timed run, ms.
constexpr double kBenchmarkPhaseMs = 5000.0;
constexpr double kBenchmarkRunMs = 25000.0;

struct SBenchmarkStep {
    int iKernels = 0;                           // 0 on a phase bound, 1 in a phase, 2 after the run
    const char* aKernels[2] = {nullptr, nullptr};
    int iPhase = -1;                            // the phase (0 .. 4) that counts the frame, else -1
    float fViewTarget = 0.0f;                   // column the view glides toward
    bool bAfterRun = false;                     // t > 25000: the view jumps to its target
};

// Zeroes the record and fills what every step sets before its kernels: the engine's loop
// step and luminance weights, black and white point 0.1 and 0.9, preview scaling 1 and the
// engine's kernel exponent as now set.
void InitBenchmarkRecord(RZ_Params* params);

// The step at t.
SBenchmarkStep BenchmarkStepAt(double t);

// Writes the rows of kernel `kernel` (0, or 1 for the second kernel after the run) of the
// step at t into the record's p rows; other rows and fields are left as they are (the
// second kernel after the run sees what the launcher wrote for the first).
void SetBenchmarkKernelRows(double t, int kernel, RZ_Params* params);
