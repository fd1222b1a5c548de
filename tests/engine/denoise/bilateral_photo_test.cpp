// The wide bilateral de-noisers on real and generated pictures at their operators' defaults:
// colour clouds against seeded colour blotches on focus-ring/step3.jpg, sky smoothing on a
// picture half sky blue and half grey under the same noise, and banding removal on a
// 64-level gradient with light noise (the figures are printed for the closing note).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "../tonal/tonal_reference.h"

namespace {

using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;
using tonaltest::kFlatCurve;

using BilateralPhoto = tonaltest::TonalKernelTest;

// Clamps to 0..65535 and truncates the fraction.
uint16_t Clamp16(double v) { return (uint16_t)(v < 0.0 ? 0.0 : v > 65535.0 ? 65535.0 : v); }

// Luma with the BT.601 weights, taken from the first channel of pixel i.
double Luma(const Picture16& p, size_t i) { return 0.299 * p[i] + 0.587 * p[i + 1] + 0.114 * p[i + 2]; }

TEST_F(BilateralPhoto, ColourCloudsLowerTheChromaErrorOfSeededBlotches)
{
    Picture16 clean;
    int w = 0, h = 0;
    // The test stops here if the photo cannot be loaded.
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step3.jpg"), &clean, &w, &h, 480));
    // Twelve soft blotches (radius 25 to 60 pixels) shifting red against blue by up to 3000
    // levels, luminance nearly kept.
    Picture16 blotched = clean;
    // A fixed seed makes the blotch positions, sizes and amplitudes the same on every run.
    testsupport::Lcg lcg{47};
    for (int b = 0; b < 12; ++b) {
        const double cx = lcg.Next24() % (uint32_t)w, cy = lcg.Next24() % (uint32_t)h;
        // Radius from 25 to 60 pixels, amplitude from -3000 to +3000 levels.
        const double rad = 25.0 + lcg.Next24() % 36u, amp = ((int)(lcg.Next24() % 6001u) - 3000);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Gaussian falloff of the blotch around its centre.
                const double g = amp * std::exp(-((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (2.0 * rad * rad));
                const size_t i = ((size_t)y * w + x) * 3;
                blotched[i] = Clamp16(blotched[i] + g);
                // Red rises by g while blue falls by g * 0.299 / 0.114. Luma then changes by 0.299
                // g - 0.114 g * 0.299 / 0.114 = 0, apart from where clamping cuts a channel.
                blotched[i + 2] = Clamp16(blotched[i + 2] - g * 0.299 / 0.114);
            }
    }
    int rc = -9;
    // Rows 0 and 1 at 0.5, the flat curve, and a layer row of mode 0 at 100 %, so the kernel runs
    // in its plain form.
    const Picture16 out = RunSharpen("RZ_calcPixelColorClouds", blotched, w, h,
                                     KernelRecord(w, h, {{0.5f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}}), &rc, true);
    ASSERT_EQ(rc, 0);
    // Mean over pixels of the absolute errors in red minus green and blue minus green, measured
    // against the clean photo.
    auto chromaError = [&](const Picture16& p) {
        double e = 0.0;
        for (size_t i = 0; i < p.size(); i += 3)
            e += std::fabs(((double)p[i] - p[i + 1]) - ((double)clean[i] - clean[i + 1])) +
                 std::fabs(((double)p[i + 2] - p[i + 1]) - ((double)clean[i + 2] - clean[i + 1]));
        return e / (double)(p.size() / 3);
    };
    double lumaMoved = 0.0, lumaSum = 0.0;
    for (size_t i = 0; i < out.size(); i += 3) {
        lumaMoved += std::fabs(Luma(out, i) - Luma(blotched, i));
        lumaSum += Luma(blotched, i);
    }
    // Luma movement is relative to the summed luma of the blotched input, so 0.01 means 1 %.
    const double before = chromaError(blotched), after = chromaError(out), moved = lumaMoved / lumaSum;
    std::printf("[ clouds   ] %d x %d, 12 seeded blotches: chroma error %.1f -> %.1f levels, luminance moved %.3f %%\n",
                w, h, before, after, 100.0 * moved);
    EXPECT_LT(after, before);
    // Removing colour clouds must leave brightness almost untouched.
    EXPECT_LT(moved, 0.01);
}

TEST_F(BilateralPhoto, SkySmoothingCleansTheSkyHalfAndLeavesTheGreyHalf)
{
    // Wide enough that most windows (radius 120 at the default) see one half only.
    const int w = 960, h = 240;
    // The same noise field covers both halves, so only their colour differs.
    const Picture16 noise = testsupport::NoisePicture(w, h, 91, 3, 4000);
    // The sky colour in 16 bits. It matches the 0.39, 0.50 and 0.74 given to the kernel in row 2.
    const double sky[3] = {0.39 * 65535.0, 0.50 * 65535.0, 0.74 * 65535.0};
    Picture16 pic(noise.size());
    std::vector<double> flat(noise.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                flat[i] = x < w / 2 ? sky[ch] : 0.5 * 65535.0;
                // The noise is shifted down by 2000 around the flat value of each half.
                pic[i] = Clamp16(flat[i] + noise[i] - 2000.0);
            }
    int rc = -9;
    // Row 2 holds the sky colour in its last three values, and row 3 is a plain layer row.
    const Picture16 out = RunSharpen("RZ_calcPixelSkySmooth", pic, w, h,
                                     KernelRecord(w, h, {{0.25f}, {0.5f}, {0.0f, 0.0f, 0.39f, 0.50f, 0.74f},
                                                         {0.0f, 100.0f}}),
                                     &rc, true);
    ASSERT_EQ(rc, 0);
    double noiseBefore = 0, noiseAfter = 0, skyMoved = 0, greyMoved = 0;
    size_t nSky = 0, nGrey = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                const double moved = std::fabs((double)out[i] - pic[i]);
                if (x < w / 2) {
                    // The noise is measured against the noise-free flat value, not against the
                    // input.
                    noiseBefore += std::fabs(pic[i] - flat[i]);
                    noiseAfter += std::fabs(out[i] - flat[i]);
                    skyMoved += moved;
                    ++nSky;
                } else {
                    greyMoved += moved;
                    ++nGrey;
                }
            }
    noiseBefore /= nSky, noiseAfter /= nSky, skyMoved /= nSky, greyMoved /= nGrey;
    std::printf("[ sky      ] sky half noise %.1f -> %.1f levels (moved %.1f), grey half moved %.2f\n", noiseBefore,
                noiseAfter, skyMoved, greyMoved);
    // The sky half must lose at least half of its noise.
    EXPECT_LE(noiseAfter, 0.5 * noiseBefore);
    // The grey half, whose colour differs from the sky colour, must move less than a tenth as much
    // as the sky half.
    EXPECT_LT(greyMoved, 0.1 * skyMoved);
}

TEST_F(BilateralPhoto, BandingRemovalLowersTheStepsOfA64LevelGradient)
{
    const int w = 1024, h = 96;
    const Picture16 noise = testsupport::NoisePicture(w, h, 64, 3, 200);
    Picture16 pic(noise.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                // The band index is x * 64 / w, from 0 to 63, stepping 64 levels each, with
                // channel offsets 16000, 20000 and 24000. For example, at x = 512 green is 32 * 64
                // + 20000 = 22048.
                const int level = (x * 64 / w) * 64 + 16000 + 4000 * ch;  // 64 bands of 64 levels
                // Light noise of about 100 levels either way, which is kept below the 64-level
                // step.
                pic[i] = Clamp16(level + noise[i] - 100.0);
            }
    int rc = -9;
    const Picture16 out = RunSharpen("RZ_calcPixelDeNoiseBanding", pic, w, h,
                                     KernelRecord(w, h, {{1.0f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}}), &rc, true);
    ASSERT_EQ(rc, 0);
    // Mean step of the green column means across the band edges.
    auto steps = [&](const Picture16& p) {
        // Averaging each green column over its rows leaves mainly the band steps.
        std::vector<double> col(w, 0.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                col[x] += p[((size_t)y * w + x) * 3 + 1] / (double)h;
        double s = 0.0;
        int n = 0;
        for (int x = 1; x < w; ++x)
            if (x * 64 / w != (x - 1) * 64 / w) {
                s += std::fabs(col[x] - col[x - 1]);
                ++n;
            }
        return s / n;
    };
    const double before = steps(pic), after = steps(out);
    std::printf("[ banding  ] 64-level gradient: mean step across band edges %.1f -> %.1f levels\n", before, after);
    // The mean step across band edges must drop by at least a fifth.
    EXPECT_LT(after, before * 0.8);
}

}  // namespace
