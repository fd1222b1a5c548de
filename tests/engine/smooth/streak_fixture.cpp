/*
 * Builds a streak run's record and buffers for the tests, and computes a pixel's gradient data
 * directly from the picture so it can be compared with the engine's luminance and gradient passes.
 * The constructor points v at the lum and grad vectors owned here. Gradient must be called before
 * those vectors hold results.
 */
#include "tests/engine/smooth/streak_fixture.h"

#include <algorithm>
#include <cmath>

namespace streaktest {

StreakRun::StreakRun(const Picture16& colour, int w, int h, int R)
    : rec(testsupport::KernelRecord(w, h, {}, R)), lum((size_t)w * h), grad((size_t)w * h * 3)
{
    RZ_FrameInitRecord(&v, &tp, (unsigned)w, (unsigned)h, colour.data(), const_cast<uint16_t*>(colour.data()), 6,
                       6, &rec);
    // Luminance input and output share one vector, so the gradient pass reads exactly what the
    // luminance pass wrote.
    v.lum = lum.data();
    v.lumOut = lum.data();
    v.grad = grad.data();
    // Fills v.weight and v.absWeight for radius R.
    RZ_GradientWeights(&v, R);
}

void StreakRun::Gradient()
{
    // Order matters: the gradient pass reads lum. ASSERT_TRUE returns from this void method on
    // failure, so a failed luminance pass stops the gradient pass from running.
    ASSERT_TRUE(RZ_StreakLuminancePass(&tp, v.height));
    ASSERT_TRUE(RZ_StreakGradientPass(&tp, v.height));
}

void ReferenceGradient(const Picture16& pic, int w, int h, int R, const RZ_Params& rec, int x, int y, int out[3])
{
    const float c = 1.5259022e-05f;
    auto lum = [&](int xx, int yy) {
        const uint16_t* p = &pic[((size_t)yy * w + xx) * 3];
        // Same 14-bit fixed-point weighted sum as the engine, so the test can compare lum for
        // exact equality.
        const int Y = (p[0] * (int)(rec.lumr * 16384) + p[1] * (int)(rec.lumg * 16384) + p[2] * (int)(rec.lumb * 16384)) >> 14;
        return (float)Y * c;
    };
    // Signed weight R/(|j|+1), zero at the centre and beyond R; for R = 1, j = -1, 0, 1 gives
    // -0.5, 0, 0.5.
    auto w0 = [R](int j) { return j == 0 || std::abs(j) > R ? 0.0f : (j < 0 ? -1.0f : 1.0f) * (float)R / (float)(std::abs(j) + 1); };
    const uint16_t* p = &pic[((size_t)y * w + x) * 3];
    const float D = p[0] * c * rec.lumr + p[1] * c * rec.lumg + p[2] * c * rec.lumb;
    float Ex = 0, Tx = 0, Ey = 0, Ty = 0, Cs = 0, N = 0;
    // Window rows are clipped to the picture: at y = 0 with R = 3, dy runs 0..3.
    for (int dy = -std::min(y, R); dy <= std::min(R, h - 1 - y); ++dy) {
        const int hw = rec.lx[500 + dy];
        float rs = 0, cnt = 0;
        for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); ++dx) {
            const float d = D - lum(x + dx, y + dy);
            Ex += d * w0(dx);
            Tx += std::fabs(w0(dx));
            rs += d;
            Cs += d;
            cnt += 1;
        }
        Ey += rs * w0(dy);
        Ty += cnt * std::fabs(w0(dy));
        N += cnt;
    }
    // When a weight total is 0 (a single row makes Ty 0), the raw sum is used. The 0.001 keeps the
    // contrast division finite on black.
    const float v[3] = {Tx > 0 ? 10 * Ex / Tx + 0.5f : Ex + 0.5f,
                        (Cs / (D + 0.001f)) * (N > 0 ? 1 / N : 0) * 0.5f + 0.5f,
                        Ty > 0 ? 10 * Ey / Ty + 0.5f : Ey + 0.5f};
    // Clamp and truncate: 0.5 becomes 32767.
    for (int k = 0; k < 3; ++k)
        out[k] = v[k] < 0 ? 0 : (v[k] > 1 ? 65535 : (int)(v[k] * 65535.0f));
}

}  // namespace streaktest
