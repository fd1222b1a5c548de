// Streak machinery against plain references: gradient data (window sums, borders, flat
// pictures, R = 1), the random and alldata vector fields replayed from the engine's
// generator, re-encoding, transposition, streak length, the streak pass's batches and
// progress, the glow normalisation and the gradient smoothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <tuple>
#include <vector>

#include "core/RZ_blur.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "tests/engine/smooth/streak_fixture.h"

namespace {

using streaktest::EngineRand;
using streaktest::StreakRun;
using testsupport::Picture16;

using StreakMachinery = sharpentest::DetailKernelTest;

// Same scale the fixture uses to turn 16-bit levels into floats.
constexpr float kC = 1.5259022e-05f;

TEST_F(StreakMachinery, GradientDataMatchesItsReference)
{
    struct Case {
        int w, h, R;
        Picture16 pic;
    };
    const std::vector<Case> cases = {
        {23, 17, 3, testsupport::NoisePicture(23, 17, 5)},
        {40, 12, 7, testsupport::RampPicture(40, 12)},
        {9, 1, 2, testsupport::NoisePicture(9, 1, 8)},  // one row: Ty = 0
        {16, 16, 1, testsupport::CheckerPicture(16, 16, 30000, 9000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " R " << c.R);
        StreakRun run(c.pic, c.w, c.h, c.R);
        run.Gradient();
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const uint16_t* p = &c.pic[((size_t)y * c.w + x) * 3];
                // Recomputes the fixed-point luminance so lum can be checked with ASSERT_EQ rather
                // than a tolerance.
                const int Y = (p[0] * (int)(run.rec.lumr * 16384) + p[1] * (int)(run.rec.lumg * 16384) +
                               p[2] * (int)(run.rec.lumb * 16384)) >> 14;
                ASSERT_EQ(run.lum[(size_t)y * c.w + x], (float)Y * kC);
                int ref[3];
                streaktest::ReferenceGradient(c.pic, c.w, c.h, c.R, run.rec, x, y, ref);
                // A tolerance of one level allows for differences in float summation order between
                // engine and reference.
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(run.grad[((size_t)y * c.w + x) * 3 + k], ref[k], 1) << x << "," << y << " ch " << k;
            }
        // With one row the only dy is 0, whose weight is 0, so Ey is 0 and channel 2 is 0.5, i.e.
        // 32767.
        if (c.h == 1) {
            for (int x = 0; x < c.w; ++x)
                EXPECT_EQ(run.grad[(size_t)x * 3 + 2], 32767);
        }
    }
}

TEST_F(StreakMachinery, FlatPictureAndUnitRadius)
{
    const int w = 30, h = 20, R = 4;
    const Picture16 flat = testsupport::FlatPicture(w, h, 20000, 40000, 10000);
    StreakRun run(flat, w, h, R);
    run.Gradient();
    // Only interior pixels are checked, away from the borders where the window is clipped.
    for (int y = R; y < h - R; ++y)
        for (int x = R + 1; x < w - R - 1; ++x) {
            const uint16_t* g = &run.grad[((size_t)y * w + x) * 3];
            // On a flat picture every difference is 0, so both directional sums give 0.5, i.e.
            // 32767; the contrast channel is allowed 8 levels of float noise.
            ASSERT_EQ(g[0], 32767);
            ASSERT_EQ(g[2], 32767);
            ASSERT_NEAR(g[1], 32767, 8);
        }
    // R = 1: weights -0.5, 0, 0.5 and nothing beyond.
    RZ_StreakV v;
    // RZ_GradientWeights fills the weight arrays of an otherwise uninitialised v.
    RZ_GradientWeights(&v, 1);
    const int r = RZ_GRADIENT_WEIGHT_REACH;
    // Index r is the centre tap; r + 2 lies beyond R = 1 and must be 0.
    EXPECT_EQ(v.weight[r - 1], -0.5f);
    EXPECT_EQ(v.weight[r], 0.0f);
    EXPECT_EQ(v.weight[r + 1], 0.5f);
    EXPECT_EQ(v.weight[r + 2], 0.0f);
    EXPECT_EQ(v.absWeight[r - 1], 0.5f);
    // The radius from the record: 25 at full size, at least 1, at most 50.
    RZ_Params p = testsupport::KernelRecord(8, 8, {});
    EXPECT_EQ(RZ_StreakRadius(&p), 25);
    p.previewscalingfactor = 0.03f;
    // A 0.03 preview scale is clamped up to the minimum radius of 1.
    EXPECT_EQ(RZ_StreakRadius(&p), 1);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 3.0f;
    // Tripling the kernel multiplier is capped at 50.
    EXPECT_EQ(RZ_StreakRadius(&p), 50);
}

TEST_F(StreakMachinery, RandomFieldIsTheGeneratorAfterTheFixedSeed)
{
    RZ_LaunchGuard guard;
    int16_t field[4];
    // A 2 x 1 field has four values, two per pixel, each mapped from the generator's 0..32767 to
    // 2n - 32767, i.e. -32767..32767.
    RZ_StreakRandomField(field, 2, 1);
    EngineRand r{305419896u};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(field[i], 2 * r.Next() - 32767) << i;
    // The same on every run.
    std::vector<int16_t> a(2 * 13 * 7), b(a.size());
    RZ_StreakRandomField(a.data(), 13, 7);
    // Changing the UI seed between calls leaves the field unchanged: each call restarts from the
    // same fixed seed.
    RZ_UI_SetRandomSeed(99);
    RZ_StreakRandomField(b.data(), 13, 7);
    EXPECT_EQ(a, b);
}

TEST_F(StreakMachinery, AlldataFieldMatchesItsReference)
{
    const int w = 21, h = 14;
    const Picture16 grad = testsupport::NoisePicture(w, h, 12);
    for (float variation : {0.0f, 1.0f, 0.37f}) {
        SCOPED_TRACE(variation);
        const float k = 0.2f * (0.4f + 0.1f), W1 = 0.7f + 0.1f;
        std::vector<float> field((size_t)w * h * 4);
        {
            RZ_LaunchGuard guard;
            // The field is built inside its own guard scope, before the reference replay.
            RZ_StreakAlldataField(field.data(), grad.data(), w, h, k, W1, variation);
        }
        EngineRand r{305419896u};
        // Warm-up reseeding: each step draws two values and rebuilds the state from them, 9 steps
        // at variation 0 and 109 at variation 1.
        for (int i = 0; i < (int)(100.0f * variation + 9.0f); ++i) {
            const int a = r.Next(), b = r.Next();
            r.s = (uint32_t)(((a & 0x7fff) << 16) + (b & 0x7fff));
        }
        // The base frequency scales with 1/(w + h), here 1/35.
        const float base = (1.0f / (float)(w + h)) * 3.1415927f * W1;
        const float factors[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
        float om[6];
        for (int i = 0; i < 6; ++i)
            om[i] = (1.5f + (float)(r.Next() % 32767) / 32767.0f) * factors[i] * base;
        auto T = [&](int i, int j) {
            const float a = (float)i * om[j];
            // Term 0 is -sin, odd terms cos, other even terms sin.
            return j == 0 ? -std::sin(a) : (j % 2 ? std::cos(a) : std::sin(a));
        };
        for (int y = 0; y < h; y += 3)
            for (int x = 0; x < w; x += 4) {
                const uint16_t* g = &grad[((size_t)y * w + x) * 3];
                // The field is stored transposed, with pixel (x, y) at x*h + y and four floats per
                // pixel.
                const float* F = &field[((size_t)x * h + y) * 4];
                // ia runs along diagonals (y + x), ib along anti-diagonals (h - y + x).
                const int ia = y + x, ib = h - y + x;
                // The first two entries are gradient channels 0 and 2, centred on 0 and scaled by
                // k; channel 1 is not used.
                EXPECT_FLOAT_EQ(F[0], (g[0] * kC - 0.5f) * k);
                EXPECT_FLOAT_EQ(F[1], (g[2] * kC - 0.5f) * k);
                EXPECT_NEAR(F[2], (T(ia, 0) + T(ib, 1) + T(ib, 2)) * 0.333f * W1 * 1.4f, 1e-5);
                EXPECT_NEAR(F[3], ((T(ib, 3) + T(ia, 4) + T(ia, 5)) * 0.333f - 0.2f) * W1 * 1.4f, 1e-5);
            }
    }
}

TEST_F(StreakMachinery, ReencodingAndTransposition)
{
    // Re-encoding: fire / soft scale and the fluid form with its extreme 65534.
    const int w = 4, h = 2;
    Picture16 grad = {65535, 111, 65535, 0, 222, 0, 32767, 333, 32767, 40000, 444, 20000,
                      1000, 1, 60000, 32768, 2, 32766, 50000, 3, 100, 12345, 4, 54321};
    // Truncates toward zero, then adds the 32767 offset.
    auto enc = [](float t) { return (int)t + 32767; };
    for (int fluid = 0; fluid < 2; ++fluid)
        for (float u : {1.0f, -0.6f, 0.033f}) {
            SCOPED_TRACE(testing::Message() << "fluid " << fluid << " scale " << u);
            Picture16 g = grad;
            {
                // The run is scoped so its launch guard is released before the results are
                // checked; g is re-encoded in place.
                StreakRun run(g, w, h, 1);
                RZ_StreakReencode(&run.tp, &run.v, g.data(), w, h, u, fluid != 0);
            }
            for (size_t i = 0; i < grad.size(); i += 3) {
                const float d0 = (float)((int)grad[i] - 32767), d2 = (float)((int)grad[i + 2] - 32767);
                // The fluid form doubles channel 0 and shifts channel 2 by -0.15 before
                // re-encoding; channel 1 is never touched.
                const int e0 = fluid ? enc(d0 * u * kC * 2.0f * 32767.0f) : enc(d0 * u * kC * 32767.0f);
                const int e2 = fluid ? enc((d2 * u * kC - 0.15f) * 32767.0f) : enc(d2 * u * kC * 32767.0f);
                EXPECT_EQ(g[i], e0);
                EXPECT_EQ(g[i + 1], grad[i + 1]);
                EXPECT_EQ(g[i + 2], e2);
            }
            if (fluid && u == 1.0f) {
                // The extreme input 65535 re-encodes to 65534 rather than 65535.
                EXPECT_EQ(g[0], 65534);
            }
        }
    // Transposition there and back is the identity, odd and even sizes.
    for (auto [tw, th] : {std::make_tuple(7, 5), std::make_tuple(8, 6), std::make_tuple(1, 9)}) {
        const Picture16 pic = testsupport::NoisePicture(tw, th, 3);
        Picture16 t(pic.size()), back(pic.size());
        StreakRun run(pic, tw, th, 1);
        // false transposes forward (pixel (x, y) to x*th + y); the later call with true undoes it.
        RZ_StreakTranspose(&run.tp, &run.v, pic.data(), t.data(), tw, th, false);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(t[((size_t)x * th + y) * 3 + k], pic[((size_t)y * tw + x) * 3 + k]);
        RZ_StreakTranspose(&run.tp, &run.v, t.data(), back.data(), tw, th, true);
        EXPECT_EQ(back, pic) << tw << "x" << th;
    }
}

TEST_F(StreakMachinery, StreakLengthAndNormalisation)
{
    // Returns 0 when A0 starts below 1e-4. Otherwise it counts decay steps until a drops below
    // 1e-4 or lmax is reached: 0.001 halved four times is 0.0000625, giving 4.
    auto reference = [](float A0, float f, int lmax) {
        if (A0 < 1e-4f)
            return 0;
        int n = 0;
        float a = A0;
        while (!(a < 1e-4f) && n < lmax) {
            a *= f;
            ++n;
        }
        return n;
    };
    // The last case gives 1 because 0.0001 is not below 1e-4, but 0.00009 after one step is.
    const std::vector<std::tuple<float, float, int, int>> cases = {
        {0.00009f, 0.99f, 5000, 0},  // no walk
        {0.001f, 0.5f, 5000, 4},     // 0.001 .. 0.0000625
        {0.0052f, 0.996071f, 5000, reference(0.0052f, 0.996071f, 5000)},
        {0.01f, 1.0f, 640, 640},     // no decay: the limit
        {0.0001f, 0.9f, 50, 1},
    };
    for (const auto& [A0, f, lmax, expected] : cases)
        EXPECT_EQ(RZ_StreakLength(A0, f, lmax), expected) << A0 << " " << f;
    // Slow decay produces long streaks of more than 900 steps.
    EXPECT_GT(RZ_StreakLength(0.0052f, 0.996071f, 5000), 900);

    RZ_LaunchGuard guard;
    std::vector<float> glow = {0.0f, 2.0f, 1.0f, 0.5f, -1.0f, 0.25f};
    // The peak 2 becomes 6.25 and the return value q is half of it, 3.125; the negative value
    // becomes -q.
    const float q = RZ_StreakNormalise(glow.data(), glow.size(), 0.5f, 12.0f, 1.0f);
    EXPECT_FLOAT_EQ(q, (0.25f * 12.0f * 2.0f + 0.25f) / 2.0f);
    EXPECT_FLOAT_EQ(glow[1], 0.25f * 12.0f * 2.0f + 0.25f);
    EXPECT_FLOAT_EQ(glow[4], -q);
    // "Leuchten" 0 at full size: the brightest value becomes 0.25.
    std::vector<float> one = {0.001f, 0.3f, 0.0f};
    RZ_StreakNormalise(one.data(), one.size(), 0.0f, 12.0f, 1.0f);
    EXPECT_FLOAT_EQ(one[1], 0.25f);
    std::vector<float> none(5, 0.0f);
    none[2] = -3.0f;
    // With no positive value the result is 0 and negatives are cleared to 0.
    EXPECT_EQ(RZ_StreakNormalise(none.data(), none.size(), 0.5f, 10.0f, 1.0f), 0.0f);
    EXPECT_EQ(none[2], 0.0f);
}

// Shared by RecordBand, which may run on several threads, so each append is made under the mutex.
std::mutex g_passMutex;
std::vector<std::tuple<int, int, int, int>> g_passCalls;
void RecordBand(TaskFuncParams tp)
{
    std::lock_guard<std::mutex> lock(g_passMutex);
    g_passCalls.emplace_back(tp.yfrom, tp.yto, tp.taskidx, tp.taskcount);
}

TEST_F(StreakMachinery, StreakPassBatchesTasksAndProgress)
{
    RZ_LaunchGuard guard;
    RZ_UI_SetIdealThreadCount(2);
    // Each batch is expected to run K tasks, n times the frame multiplier.
    const int n = 2, K = n * RZ_FrameMultiplier();
    for (int even = 0; even < 2; ++even)
        for (int H : {5, 37, 100}) {
            SCOPED_TRACE(testing::Message() << "H " << H << " even " << even);
            g_passCalls.clear();
            testsupport::ProgressRecorder rec;
            // Progress globals: the last report must reach start + delta = 0.75 in category 3;
            // category is reset afterwards.
            category = 3;
            progressstart = 0.25f;
            progressdelta = 0.5f;
            TaskFuncParams tp{};
            ASSERT_TRUE(RZ_StreakPass(RecordBand, &tp, H, 8, even != 0));
            category = -1;
            // Rows per batch is 8n = 16: H = 5 gives 0 and is raised to 1, H = 37 gives 2, H = 100
            // gives 6.
            const int batches = std::max(1, (int)((float)H / (float)(8 * n)));
            ASSERT_EQ(g_passCalls.size(), (size_t)(batches * K));
            std::vector<int> rowsSeen(H, 0);
            for (const auto& [from, to, idx, count] : g_passCalls) {
                // With even set the task count doubles and only even indices are called.
                EXPECT_EQ(count, even ? 2 * K : K);
                EXPECT_EQ(idx % (even ? 2 : 1), 0);
                // Rows are counted only for task 0, and every row must be covered by exactly one
                // batch.
                if (idx == 0)
                    for (int r = from; r < to; ++r)
                        ++rowsSeen[r];
            }
            EXPECT_EQ(rowsSeen, std::vector<int>(H, 1));
            const auto reports = rec.Reports();
            ASSERT_EQ(reports.size(), (size_t)batches);
            EXPECT_EQ(reports.back().first, 3);
            EXPECT_FLOAT_EQ(reports.back().second, 0.75f);
        }
}

TEST_F(StreakMachinery, SmoothingBlursTheGradientChannelsOnly)
{
    const int w = 33, h = 21;
    const Picture16 grad = testsupport::NoisePicture(w, h, 17);
    RZ_LaunchGuard guard;
    Picture16 g = grad;
    // Size 0 returns success and leaves the buffer unchanged.
    EXPECT_EQ(RZ_StreakSmooth(g.data(), w, h, 0), 0);
    EXPECT_EQ(g, grad);
    EXPECT_EQ(RZ_StreakSmoothSize(0.4f, 1.0f), 10);
    EXPECT_EQ(RZ_StreakSmoothSize(0.4f, 0.25f), 5);
    ASSERT_EQ(RZ_StreakSmooth(g.data(), w, h, 2), 0);
    Picture16 ref = grad;
    // Reference: the plain three-channel blur with sizes 10 and 5.
    ASSERT_EQ(RZ_MT_BlurUnsignedShort3RBBufferKernelSize(10, 5, w, h, grad.data(), ref.data(), 6, 6), 0);
    int changed = 0;
    for (size_t i = 0; i < g.size(); i += 3) {
        EXPECT_EQ(g[i], ref[i]);
        // Channel 1, the contrast channel, must come through the smoothing unchanged.
        EXPECT_EQ(g[i + 1], grad[i + 1]);
        EXPECT_EQ(g[i + 2], ref[i + 2]);
        changed += g[i] != grad[i];
    }
    // Guards against a blur that returns success without changing anything.
    EXPECT_GT(changed, 0);
}

}  // namespace
