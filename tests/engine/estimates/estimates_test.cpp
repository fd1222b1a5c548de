// Optimiser estimates: known answers on flat, ramp, checker and noise pictures, the
// no-result cases of small pictures, independence from the band count, the timing lines,
// the contrast reduction and the re-exposure curve.
#include "core/RZ_estimates.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::CheckerPicture;
using testsupport::FlatPicture;

const double kConst = 0.33333 * 1.5259022e-05 * 1.2533141;

// Gaussian noise of standard deviation sigma around 32768 (repeatable).
Picture Noise(int w, int h, double sigma, uint32_t seed)
{
    Picture p((size_t)w * h * 3);
    uint32_t s = seed;
    auto uniform = [&s]() {
        s = s * 1664525u + 1013904223u;
        return ((s >> 8) + 0.5) / 16777216.0;
    };
    for (size_t i = 0; i < p.size(); i += 2) {
        const double r = std::sqrt(-2.0 * std::log(uniform()));
        const double t = 6.283185307179586 * uniform();
        p[i] = (uint16_t)std::lround(32768.0 + sigma * r * std::cos(t));
        if (i + 1 < p.size())
            p[i + 1] = (uint16_t)std::lround(32768.0 + sigma * r * std::sin(t));
    }
    return p;
}

// Keeps the thread count and output settings of the engine as they were.
class Estimates : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedThreads = RZ_UI_GetIdealThreadCount();
        savedOutput = RZ_UI_GetShowExecuteKernelOutput();
        savedAnim = RZ_UI_GetAnimMode();
        RZ_UI_SetShowExecuteKernelOutput(0);
        RZ_UI_SetAnimMode(0);
    }
    void TearDown() override
    {
        RZ_UI_SetIdealThreadCount(savedThreads);
        RZ_UI_SetShowExecuteKernelOutput(savedOutput);
        RZ_UI_SetAnimMode(savedAnim);
    }
    int savedThreads = 1, savedOutput = 0, savedAnim = 0;
};

TEST_F(Estimates, FlatAndRampPicturesHaveNoNoiseSharpnessOrContrast)
{
    const Picture flat = FlatPicture(64, 48, 30000, 20000, 10000);
    EXPECT_EQ(RZ_UI_CalcOptimizeDeNoiseValue(64, 48, flat.data(), 2), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeSharpenValue(64, 48, 3, flat.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeContrastValue(64, 48, flat.data()), 0.0f);

    // A linear ramp: both high-pass responses vanish at every window.
    Picture ramp((size_t)64 * 48 * 3);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[((size_t)y * 64 + x) * 3 + c] = (uint16_t)(1000 + 300 * x + 200 * y + c);
    EXPECT_EQ(RZ_UI_CalcOptimizeDeNoiseValue(64, 48, ramp.data(), 1), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeSharpenValue(64, 48, 3, ramp.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeContrastValue(64, 48, ramp.data()), 0.0f);
}

TEST_F(Estimates, CheckerGivesTheFormulaValues)
{
    // Channel sums alternate 3(b + a) / 3(b - a): |L3| = 48 a and |8C - neighbours| = 24 a
    // at every window.
    const int w = 41, h = 33, a = 500;
    const Picture p = CheckerPicture(w, h, 30000, a);
    struct Case {
        int step;
    } cases[] = {{1}, {2}, {3}, {5}};
    for (const Case& c : cases) {
        const int s = c.step;
        const double windows = (double)((h - 2 + s - 1) / s) * ((w - 2 + s - 1) / s);
        const double divisor = (6.0 * ((w - 2) / s) - 12) * ((h - 2) / s - 2);
        const double denoise = 10.0 * windows * 48 * a * kConst / divisor;
        EXPECT_NEAR(RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), s), denoise, denoise * 1e-5)
            << "step " << s;
        const double sharpDivisor = ((h - 2) / 3 - 2) * (6.0 * ((w - 2) / 3) - 12);
        const double sharpen = windows * 24 * a * kConst / sharpDivisor;
        EXPECT_NEAR(RZ_UI_CalcOptimizeSharpenValue(w, h, s, p.data()), sharpen, sharpen * 1e-5)
            << "step " << s;
    }
    // Contrast of a picture below 400000 pixels: every interior pixel, no reduction.
    const double contrast = (double)(h - 2) * (w - 2) * 48 * a * kConst / ((h - 4) * (6.0 * w - 24));
    EXPECT_NEAR(RZ_UI_CalcOptimizeContrastValue(w, h, p.data()), contrast, contrast * 1e-5);
}

TEST_F(Estimates, NoiseEstimateFollowsTheNoiseLevel)
{
    // Independent Gaussian noise of sigma per channel: the channel sum has sigma sqrt(3),
    // and the estimate reads sqrt(3) sigma x 0.33333 / 65535 (x 10), less the few percent
    // that the divisor's edge terms take off.
    const int w = 300, h = 200;
    for (double sigma : {250.0, 1000.0, 3000.0}) {
        const Picture p = Noise(w, h, sigma, 7);
        const double expected = 10.0 * std::sqrt(3.0) * sigma * 0.33333 / 65535.0;
        const float value = RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 1);
        EXPECT_NEAR(value, expected, expected * 0.05) << "sigma " << sigma;
        EXPECT_NEAR(RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 2), expected, expected * 0.06);
    }
}

TEST_F(Estimates, GammaIsTheMeanLevelOfTheSampledPixels)
{
    const Picture white = FlatPicture(40, 30, 65535, 65535, 65535);
    EXPECT_NEAR(RZ_UI_CalcOptimizeGammaValue(40, 30, white.data()), 0.99999f, 1e-5f);
    const Picture grey = FlatPicture(40, 30, 10000, 20000, 30000);
    EXPECT_NEAR(RZ_UI_CalcOptimizeGammaValue(40, 30, grey.data()), 20000.0f / 65535.0f, 1e-5f);
    // Only even rows and columns are sampled: odd columns are ignored.
    Picture stripes = FlatPicture(40, 30, 0, 0, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; x += 2)
            for (int c = 0; c < 3; ++c)
                stripes[((size_t)y * 40 + x) * 3 + c] = 65535;
    EXPECT_NEAR(RZ_UI_CalcOptimizeGammaValue(40, 30, stripes.data()), 0.99999f, 1e-5f);
}

TEST_F(Estimates, ColourOfGreyRedAndBlack)
{
    const int w = 27, h = 18;  // samples (w / 3) x (h / 3) = w h / 9
    const Picture black = FlatPicture(w, h, 0, 0, 0);
    EXPECT_EQ(RZ_UI_CalcOptimizeColorValue(w, h, black.data()), 0.0f);
    // Grey v: t = v - 1, each sample adds 3 / (0.99999 v + 0.001).
    for (int v : {1, 100, 40000}) {
        const Picture grey = FlatPicture(w, h, (uint16_t)v, (uint16_t)v, (uint16_t)v);
        const double expected = 0.33333 * 3.0 / (0.99999 * v + 0.001);
        EXPECT_NEAR(RZ_UI_CalcOptimizeColorValue(w, h, grey.data()), expected, expected * 1e-4)
            << v;
    }
    // Pure red: t = 21844, (43691 + 21844 + 21844) / (m + 0.001), about 4.
    const Picture red = FlatPicture(w, h, 65535, 0, 0);
    const double m = 0.33333 * 65535.0;
    const double term = (43691.0 + 21844 + 21844) / (m + 0.001);
    EXPECT_NEAR(RZ_UI_CalcOptimizeColorValue(w, h, red.data()), 0.33333 * term, 1e-4);
}

TEST_F(Estimates, TooSmallPicturesGiveNoResult)
{
    // Each case measures a checker of exactly its size.
    auto denoise = [](int w, int h, int s) {
        const Picture p = CheckerPicture(w, h, 30000, 400);
        return RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), s);
    };
    auto sharpen = [](int w, int h) {
        const Picture p = CheckerPicture(w, h, 30000, 400);
        return RZ_UI_CalcOptimizeSharpenValue(w, h, 1, p.data());
    };
    auto contrast = [](int w, int h) {
        const Picture p = CheckerPicture(w, h, 30000, 400);
        return RZ_UI_CalcOptimizeContrastValue(w, h, p.data());
    };
    auto gamma = [](int w, int h) {
        const Picture p = CheckerPicture(w, h, 30000, 400);
        return RZ_UI_CalcOptimizeGammaValue(w, h, p.data());
    };
    auto colour = [](int w, int h) {
        const Picture p = FlatPicture(w, h, 65535, 0, 0);
        return RZ_UI_CalcOptimizeColorValue(w, h, p.data());
    };
    // De-noise: 6 ((W - 2) / s) - 12 and (H - 2) / s - 2 must both be above 0.
    EXPECT_EQ(denoise(4, 12, 1), 0.0f);
    EXPECT_EQ(denoise(12, 4, 1), 0.0f);
    EXPECT_EQ(denoise(7, 7, 3), 0.0f);  // both factors negative: no positive quotient
    EXPECT_GT(denoise(5, 5, 1), 0.0f);
    EXPECT_GT(denoise(8, 8, 2), 0.0f);
    // Sharpen counts windows of step 3.
    EXPECT_EQ(sharpen(8, 12), 0.0f);
    EXPECT_EQ(sharpen(12, 7), 0.0f);
    EXPECT_GT(sharpen(11, 11), 0.0f);
    // Contrast: (k - 4) and (6 g - 24).
    EXPECT_EQ(contrast(4, 12), 0.0f);
    EXPECT_EQ(contrast(12, 4), 0.0f);
    EXPECT_GT(contrast(5, 5), 0.0f);
    // Gamma divides by H (W / 2) / 2, colour by W H / 9.
    EXPECT_EQ(gamma(1, 12), 0.0f);
    EXPECT_EQ(gamma(2, 1), 0.0f);
    EXPECT_GT(gamma(2, 2), 0.0f);
    EXPECT_EQ(colour(2, 4), 0.0f);
    EXPECT_GT(colour(3, 3), 0.0f);
    // Null and empty pictures.
    const Picture p = CheckerPicture(12, 12, 30000, 400);
    EXPECT_EQ(RZ_UI_CalcOptimizeDeNoiseValue(12, 12, nullptr, 1), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeGammaValue(0, 12, p.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeColorValue(12, -3, p.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeSharpenValue(12, 12, 1, nullptr), 0.0f);
    EXPECT_EQ(RZ_UI_CalcOptimizeContrastValue(12, 12, nullptr), 0.0f);
}

TEST_F(Estimates, ResultsDoNotDependOnTheBandCount)
{
    const int w = 157, h = 131;  // odd sizes: bands and sampling steps do not line up
    const Picture p = Noise(w, h, 2000, 3);
    const std::vector<std::function<float()>> estimates = {
        [&] { return RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 2); },
        [&] { return RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 3); },
        [&] { return RZ_UI_CalcOptimizeGammaValue(w, h, p.data()); },
        [&] { return RZ_UI_CalcOptimizeColorValue(w, h, p.data()); },
        [&] { return RZ_UI_CalcOptimizeSharpenValue(w, h, 3, p.data()); },
    };
    for (size_t i = 0; i < estimates.size(); ++i) {
        RZ_UI_SetIdealThreadCount(1);
        const float one = estimates[i]();
        for (int threads : {2, 7, 32, 64}) {
            RZ_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(estimates[i](), one) << "estimate " << i << ", " << threads << " threads";
        }
    }
}

TEST_F(Estimates, CancelRequestStillMeasuresEveryBand)
{
    const Picture p = Noise(80, 60, 1500, 11);
    const float expected = RZ_UI_CalcOptimizeDeNoiseValue(80, 60, p.data(), 2);
    const float gamma = RZ_UI_CalcOptimizeGammaValue(80, 60, p.data());
    RZ_UI_SetIsCalculatingCancelRequest(1);
    const float cancelled = RZ_UI_CalcOptimizeDeNoiseValue(80, 60, p.data(), 2);
    const float cancelledGamma = RZ_UI_CalcOptimizeGammaValue(80, 60, p.data());
    RZ_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(cancelled, expected);
    EXPECT_EQ(cancelledGamma, gamma);
}

TEST_F(Estimates, ContrastReducesLargePicturesToAtMost400000Pixels)
{
    // 1000 x 1000: nine reductions by 0.95 give 630 x 630 (not the 632 x 632 of the bound).
    const Picture p = CheckerPicture(1000, 1000, 30000, 300);
    RZ_ClearBuffer();
    const float value = RZ_UI_CalcOptimizeContrastValue(1000, 1000, p.data());
    EXPECT_EQ(RZ_buffer_size, (uint64_t)630 * 630 * 6);
    EXPECT_GT(value, 0.0f);
    // 700 x 700: two reductions (631.75 x 631.75); 600 x 600 fits as it is.
    RZ_ClearBuffer();
    RZ_UI_CalcOptimizeContrastValue(700, 700, p.data());
    EXPECT_EQ(RZ_buffer_size, (uint64_t)631 * 631 * 6);
    RZ_ClearBuffer();
    RZ_UI_CalcOptimizeContrastValue(600, 600, p.data());
    EXPECT_EQ(RZ_buffer_size, (uint64_t)600 * 600 * 6);
    RZ_ClearBuffer();
}

TEST_F(Estimates, TimingLinesFollowOutputSettingAndAnimationMode)
{
    const Picture p = FlatPicture(20, 20, 1000, 1000, 1000);
    struct Case {
        int output, anim;
        bool printed;
    } cases[] = {{1, 0, true}, {1, 2, true}, {1, 1, false}, {0, 0, false}};
    for (const Case& c : cases) {
        RZ_UI_SetShowExecuteKernelOutput(c.output);
        RZ_UI_SetAnimMode(c.anim);
        testing::internal::CaptureStdout();
        RZ_UI_CalcOptimizeGammaValue(20, 20, p.data());
        RZ_UI_CalcOptimizeDeNoiseValue(20, 20, p.data(), 2);
        const std::string out = testing::internal::GetCapturedStdout();
        if (c.printed) {
            EXPECT_NE(out.find(" ms Estimate Gamma - 0.015259\r\n"), std::string::npos) << out;
            EXPECT_NE(out.find(" ms Estimate DeNoise - 0.000000\r\n"), std::string::npos) << out;
        } else {
            EXPECT_EQ(out, "");
        }
    }
}

TEST_F(Estimates, ReExposureCurve)
{
    // Every 16-bit value once in the red channel; blue runs the other way.
    Picture p((size_t)65536 * 3);
    for (int v = 0; v < 65536; ++v) {
        p[(size_t)v * 3] = (uint16_t)v;
        p[(size_t)v * 3 + 1] = 32768;
        p[(size_t)v * 3 + 2] = (uint16_t)(65535 - v);
    }
    RZ_Params params{};
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.5f;
    Picture same = p;
    ASSERT_EQ(RZ_calcOptimizeReExposePicture(256, 256, same.data(), same.data(), 6, 6, &params), 0);
    int lower = 0, other = 0;
    for (int v = 0; v < 65536; ++v) {
        const int d = (int)same[(size_t)v * 3] - v;
        lower += d == -1;
        other += d != 0 && d != -1;
    }
    EXPECT_EQ(lower, 512);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(same[257 * 3], 256);
    EXPECT_EQ(same[65535 * 3], 65535);

    // q > p: exponent below 1 brightens, following trunc((v / 65535)^e x 65535).
    params.p[1][0] = 0.75f;
    const float e = std::pow(0.75f, 1.3f) * (1.0f / std::pow(1.0f, 1.3f));
    Picture out(p.size());
    ASSERT_EQ(RZ_calcOptimizeReExposePicture(256, 256, p.data(), out.data(), 6, 6, &params), 0);
    for (int v : {0, 1, 1000, 32768, 65535}) {
        const int expected = (int)(std::pow((float)v * 1.5259022e-05f, e) * 65535.0f);
        EXPECT_EQ(out[(size_t)v * 3], std::min(expected, 65535)) << v;
        EXPECT_GE(out[(size_t)v * 3], v);
    }
    EXPECT_EQ(p[32768 * 3], 32768);  // the source is not changed

    // One channel per pixel; missing buffers.
    Picture mono = {0, 1000, 65535};
    ASSERT_EQ(RZ_calcOptimizeReExposePicture(3, 1, mono.data(), mono.data(), 2, 2, &params), 0);
    EXPECT_GT(mono[1], 1000);
    EXPECT_EQ(RZ_calcOptimizeReExposePicture(3, 1, nullptr, mono.data(), 2, 2, &params), -2);
    EXPECT_EQ(RZ_calcOptimizeReExposePicture(3, 1, mono.data(), mono.data(), 2, 2, nullptr), -2);
}

}  // namespace
