// Shared pieces of the streak tests: a run's record over a picture, the gradient data
// built by the machinery's passes, the engine generator replayed, and the task block.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/RZ_launchguard.h"
#include "smooth/RZ_streak.h"
#include "tests/engine/sharpen/sharpen_fixture.h"

namespace streaktest {

using testsupport::Picture16;

// The engine's generator replayed from a seed (seed x 214013 + 2531011, value bits 16..30).
struct EngineRand {
    uint32_t s;
    int Next()
    {
        s = s * 214013u + 2531011u;
        return (int)((s >> 16) & 0x7fff);
    }
};

// A streak record over `colour` (w x h) with radius R (window outline of the kit's record
// for R) and the gradient data run through the machinery's luminance and gradient passes
// (grad, lum owned here; `colour` must outlive the run). Holds the launch guard while it lives.
struct StreakRun {
    StreakRun(const Picture16& colour, int w, int h, int R);
    // Luminance and gradient data passes (the record's buffers).
    void Gradient();
    RZ_LaunchGuard guard;
    RZ_Params rec;
    RZ_StreakV v;
    TaskFuncParams tp{};
    std::vector<float> lum;
    Picture16 grad;
};

// The gradient data of pixel (x, y) by the formula, from the picture and its luminance
// (Y x c of the 14-bit weighted sum), window rows within R and half-widths lx.
void ReferenceGradient(const Picture16& pic, int w, int h, int R, const RZ_Params& rec, int x, int y, int out[3]);

}  // namespace streaktest
