// Quality estimates, larger-mask and adaptive noise estimates, the noise grid search and
// the rectangle display tasks: known answers on generated pictures, the grid's cells on
// pictures with quiet regions, band-count independence, and real photographs.
#include "core/RZ_convert.h"
#include "core/RZ_estimates.h"
#include "core/RZ_quality.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "core/RZ_zoom.h"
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

void Set(Picture& p, int w, int x, int y, int v)
{
    for (int c = 0; c < 3; ++c)
        p[((size_t)y * w + x) * 3 + c] = (uint16_t)v;
}

using testsupport::Lcg;

// Grey full-range noise: R = G = B, uniform 0..65535, so no grid cell qualifies.
Picture LoudNoise(int w, int h, uint32_t seed)
{
    Picture p((size_t)w * h * 3);
    Lcg r{seed};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Set(p, w, x, y, (int)(r.Next24() & 0xffff));
    return p;
}

// Fills columns x0..x1-1, rows y0..y1-1 with base + uniform noise in -amp..amp, constant
// over blocks of block x block pixels.
void QuietRegion(Picture& p, int w, int x0, int y0, int x1, int y1, int base, int amp,
                 int block, uint32_t seed)
{
    Lcg r{seed};
    std::vector<int> cellNoise((size_t)((x1 - x0) / block + 1) * ((y1 - y0) / block + 1));
    for (auto& n : cellNoise)
        n = (int)(r.Next24() % (2 * amp + 1)) - amp;
    const int stride = (x1 - x0) / block + 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            Set(p, w, x, y, base + cellNoise[(size_t)((y - y0) / block) * stride + (x - x0) / block]);
}

class Quality : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedThreads = RZ_UI_GetIdealThreadCount();
        savedOutput = RZ_UI_GetShowExecuteKernelOutput();
        savedAnim = RZ_UI_GetAnimMode();
        RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        RZ_UI_SetLuminanzConvRGB(0.3333f, 0.3334f, 0.3333f);
        RZ_UI_SetShowExecuteKernelOutput(0);
        RZ_UI_SetAnimMode(0);
    }
    void TearDown() override
    {
        RZ_UI_SetIdealThreadCount(savedThreads);
        RZ_UI_SetShowExecuteKernelOutput(savedOutput);
        RZ_UI_SetAnimMode(savedAnim);
        RZ_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
        NoiseGridam = 0;
    }
    int savedThreads = 1, savedOutput = 0, savedAnim = 0;
    float lum[3] = {};
};

// Index of the grid cell whose square starts at pixel (x0, y0), -1 when none.
int CellAt(int w, int h, int x0, int y0)
{
    for (int i = 0; i < NoiseGridam; ++i)
        if (std::lround(NoiseGridx1[i] * w) == x0 && std::lround(NoiseGridy1[i] * h) == y0)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------
// Quality values
// ---------------------------------------------------------------------------------------

TEST_F(Quality, MidGreyAndBlack)
{
    const Picture grey = FlatPicture(30, 20, 32768, 32768, 32768);
    EXPECT_NEAR(RZ_UI_CalcQualityGammaValue(30, 20, grey.data()), 0.5f, 1e-4f);
    EXPECT_EQ(RZ_UI_CalcQualityColorValue(30, 20, grey.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcQualitySaturationValue(30, 20, grey.data(), 1.0f), 0.0f);
    // Black: every weight of the gamma is 0, the guard 0.001 keeps the result at 0.
    const Picture black = FlatPicture(30, 20, 0, 0, 0);
    EXPECT_EQ(RZ_UI_CalcQualityGammaValue(30, 20, black.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcQualityColorValue(30, 20, black.data()), 0.0f);
    EXPECT_EQ(RZ_UI_CalcQualityGammaValue(30, 20, nullptr), 0.0f);
    EXPECT_EQ(RZ_UI_CalcQualitySaturationValue(0, 20, grey.data(), 1.0f), 0.0f);
}

TEST_F(Quality, GammaWeighsMidTones)
{
    // Sampled rows (even) alternate between 16384 and 32768; odd rows are never read.
    const int w = 20, h = 16;
    Picture p = FlatPicture(w, h, 65535, 65535, 65535);
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; ++x)
            Set(p, w, x, y, (y / 2) % 2 ? 32768 : 16384);
    const double w1 = 1.0 - std::pow(0.5, 8);
    const double expected = (16384.0 * w1 + 32768.0) / (w1 + 1.0) * 1.5259022e-05;
    EXPECT_NEAR(RZ_UI_CalcQualityGammaValue(w, h, p.data()), expected, 1e-5);
}

TEST_F(Quality, ColourAndSaturationOfKnownColours)
{
    const Picture red = FlatPicture(10, 10, 65535, 0, 0);
    EXPECT_NEAR(RZ_UI_CalcQualityColorValue(10, 10, red.data()), std::sqrt(0.33333), 1e-4);
    const Picture warm = FlatPicture(10, 10, 40000, 30000, 20000);  // o = 20000
    EXPECT_NEAR(RZ_UI_CalcQualityColorValue(10, 10, warm.data()), std::sqrt(0.33333 * 20000 / 65535.0),
                1e-4);

    // Sampled pixels: half pure red (s = 1), half (40000, 20000, 20000) (s = 0.5).
    Picture mixed = FlatPicture(20, 20, 40000, 20000, 20000);
    for (int y = 0; y < 20; y += 4)
        for (int x = 0; x < 20; ++x) {
            mixed[((size_t)y * 20 + x) * 3] = 65535;
            mixed[((size_t)y * 20 + x) * 3 + 1] = 0;
            mixed[((size_t)y * 20 + x) * 3 + 2] = 0;
        }
    struct Case {
        float e;
        double expected;
    } cases[] = {{0.0f, 0.75}, {1.0f, 1.25 / 1.5}, {2.0f, 1.125 / 1.25}};
    for (const Case& c : cases)
        EXPECT_NEAR(RZ_UI_CalcQualitySaturationValue(20, 20, mixed.data(), c.e), c.expected, 1e-5)
            << "exponent " << c.e;
    EXPECT_NEAR(RZ_UI_CalcQualitySaturationValue(10, 10, red.data(), 3.0f), 1.0f, 1e-6f);
}

TEST_F(Quality, BrillanceIsThePercentileSpread)
{
    const int w = 64, h = 48;
    Picture ramp((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            Set(ramp, w, x, y, x * 1000);
    float p25, p50, p75;
    RZ_UI_CalcHistogramPercentil(ramp.data(), w, h, &p25, &p50, &p75, 0.25f, 0.5f, 0.75f, 3);
    float spread = -1, median = -1;
    RZ_UI_CalcQualityBrillanceBrightnessValue(w, h, ramp.data(), &spread, &median);
    EXPECT_FLOAT_EQ(spread, std::fabs(p75 - p25));
    EXPECT_FLOAT_EQ(median, p50);
    EXPECT_GT(spread, 0.3f);
    RZ_UI_CalcQualityBrillanceBrightnessValue(w, h, ramp.data(), nullptr, nullptr);
}

TEST_F(Quality, DenoiseAndSharpenOfFlatAndCheckerPictures)
{
    const Picture flat = FlatPicture(40, 30, 20000, 20000, 20000);
    float d = -1, s = -1;
    RZ_UI_CalcQualityDenoiseSharpenValue(40, 30, flat.data(), nullptr, 1, 1, &d, &s, 0);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(s, 0.0f);

    // A checker has the same structure everywhere: the detail mask is constant, both weights
    // are constant and both values are the mean |L3| of the luminance, 8 (hi - lo) / 65535.
    const int a = 2000;
    const Picture checker = CheckerPicture(40, 30, 30000, a);
    RZ_UI_CalcQualityDenoiseSharpenValue(40, 30, checker.data(), checker.data(), 1, 1, &d, &s, 0);
    const double expected = 8.0 * 2 * a * 1.5259022e-05;
    EXPECT_NEAR(d, expected, 16 * 1.5259022e-05);
    EXPECT_NEAR(s, expected, 16 * 1.5259022e-05);
    // Null outputs are skipped; the other is still measured.
    float only = -1;
    RZ_UI_CalcQualityDenoiseSharpenValue(40, 30, checker.data(), nullptr, 2, 0, nullptr, &only, 0);
    EXPECT_NEAR(only, expected, 16 * 1.5259022e-05);
    RZ_UI_CalcQualityDenoiseSharpenValue(40, 30, checker.data(), nullptr, 2, 0, nullptr, nullptr, 0);
    d = s = -1;
    RZ_UI_CalcQualityDenoiseSharpenValue(40, 30, nullptr, nullptr, 1, 1, &d, &s, 0);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(s, 0.0f);
}

TEST_F(Quality, DenoiseSeparatesQuietAndDetailedAreas)
{
    // Left half: faint noise; right half: strong texture. Noise is measured where the detail
    // mask is low, sharpness where it is high, so sharpen exceeds de-noise clearly.
    const int w = 120, h = 80;
    Picture p = FlatPicture(w, h, 30000, 30000, 30000);
    QuietRegion(p, w, 0, 0, w / 2, h, 30000, 100, 1, 5);
    QuietRegion(p, w, w / 2, 0, w, h, 30000, 12000, 1, 6);
    float d = 0, s = 0;
    RZ_UI_CalcQualityDenoiseSharpenValue(w, h, p.data(), nullptr, 1, 1, &d, &s, 0);
    EXPECT_GT(d, 0.0f);
    EXPECT_GT(s, 4.0f * d);
}

TEST_F(Quality, DetailsOverScales)
{
    const Picture flat = FlatPicture(256, 256, 30000, 30000, 30000);
    EXPECT_EQ(RZ_UI_CalcQualityDetailsValue(256, 256, flat.data()), 0.0f);
    // Below 64 pixels no reduction has both sides above 15.
    const Picture small = LoudNoise(63, 200, 1);
    EXPECT_EQ(RZ_UI_CalcQualityDetailsValue(63, 200, small.data()), 0.0f);
    const Picture noisy = LoudNoise(128, 128, 2);
    const float details = RZ_UI_CalcQualityDetailsValue(128, 128, noisy.data());
    EXPECT_GT(details, 0.0f);
    // The largest sharpen value of the reductions by 4 (32 x 32) and 8 (16 x 16); the detail
    // table is rebuilt for the first reduction only, as the estimate does.
    Picture copy((size_t)32 * 32 * 3);
    float best = 0.0f;
    for (int div : {4, 8}) {
        const int w = 128 / div;
        RZ_MT_zoomPreviewPicture(noisy.data(), copy.data(), (float)w, (float)w, (float)w, 128.0f,
                                 128.0f, 0.0f, 0.0f, 128.0f, 128.0f);
        float s = 0;
        RZ_UI_CalcQualityDenoiseSharpenValue(w, w, copy.data(), nullptr, 1, div == 4 ? 1 : 0,
                                             nullptr, &s, 0);
        best = std::max(best, s);
    }
    EXPECT_FLOAT_EQ(details, best);
}

TEST_F(Quality, DetailValueOfChecker)
{
    const Picture p = CheckerPicture(30, 20, 30000, 1000);
    // |L3| = 48 a at every window; the mean level of the centres is about the base.
    for (int step : {1, 2, 3})
        EXPECT_NEAR(RZ_UI_CalcDetailValue(30, 20, p.data(), step), 48.0 * 1000 / 196605.0, 1e-5);
    const Picture flat = FlatPicture(30, 20, 1000, 1000, 1000);
    EXPECT_EQ(RZ_UI_CalcDetailValue(30, 20, flat.data(), 1), 0.0f);
    EXPECT_EQ(RZ_UI_CalcDetailValue(30, 2, p.data(), 1), 0.0f);
    EXPECT_EQ(RZ_UI_CalcDetailValue(2, 20, p.data(), 1), 0.0f);
    EXPECT_EQ(RZ_UI_CalcDetailValue(30, 20, nullptr, 1), 0.0f);
}

// ---------------------------------------------------------------------------------------
// Larger masks
// ---------------------------------------------------------------------------------------

TEST_F(Quality, LargerMasksOnAChecker)
{
    // On a checker every window answers (sum of |weights| of the mask) x 3 a: 16, 48 and
    // 112 for the 3x3, 5x5 and 7x7 masks; the larger ones are scaled by 0.6 and 0.32.
    const int w = 47, h = 39, a = 300;
    const Picture p = CheckerPicture(w, h, 30000, a);
    struct Case {
        int mask, radius;
        double response;
    } cases[] = {{3, 1, 16.0}, {4, 1, 16.0}, {5, 2, 48.0 * 0.6}, {7, 3, 112.0 * 0.32}};
    for (const Case& c : cases)
        for (int s : {1, 2, 3}) {
            const double rows = (h - 3 - 3 + s - 1) / s;
            const double cols = (w - 2 * c.radius + s - 1) / s;
            const double divisor = (6.0 * ((w - 6) / s) - 12) * ((h - 6) / s - 2);
            const double expected = rows * cols * c.response * 3 * a * kConst / divisor * 10.0;
            EXPECT_NEAR(RZ_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), s, c.mask), expected,
                        expected * 1e-5)
                << "mask " << c.mask << " step " << s;
        }
    const Picture flat = FlatPicture(w, h, 500, 600, 700);
    for (int mask : {3, 5, 7})
        EXPECT_EQ(RZ_MT_CalcOptimizeDeNoiseValue(w, h, flat.data(), 1, mask), 0.0f);
    // Divisor factors 6 ((W - 6) / s) - 12 and (H - 6) / s - 2.
    EXPECT_EQ(RZ_MT_CalcOptimizeDeNoiseValue(8, 39, p.data(), 1, 3), 0.0f);
    EXPECT_EQ(RZ_MT_CalcOptimizeDeNoiseValue(47, 8, p.data(), 1, 3), 0.0f);
    EXPECT_EQ(RZ_MT_CalcOptimizeDeNoiseValue(47, 39, nullptr, 1, 3), 0.0f);
}

TEST_F(Quality, MaskSizeFourPrintsTheThreeByThreeLine)
{
    const Picture p = FlatPicture(20, 20, 1000, 1000, 1000);
    RZ_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    RZ_MT_CalcOptimizeDeNoiseValue(20, 20, p.data(), 1, 4);
    RZ_MT_CalcOptimizeDeNoiseValue(20, 20, p.data(), 1, 7);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(" ms Estimate DeNoise (3x3) - 0.000000\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" ms Estimate DeNoise (7x7) - 0.000000\r\n"), std::string::npos) << out;
    RZ_UI_SetAnimMode(1);
    testing::internal::CaptureStdout();
    RZ_MT_CalcOptimizeDeNoiseValue(20, 20, p.data(), 1, 3);
    RZ_UI_CalcQualityGammaValue(20, 20, p.data());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Quality, ResultsDoNotDependOnTheBandCount)
{
    const int w = 151, h = 97;
    Picture p = LoudNoise(w, h, 9);
    QuietRegion(p, w, 10, 10, 80, 60, 20000, 3000, 1, 4);
    const std::vector<std::function<float()>> estimates = {
        [&] { return RZ_UI_CalcQualityGammaValue(w, h, p.data()); },
        [&] { return RZ_UI_CalcQualityColorValue(w, h, p.data()); },
        [&] { return RZ_UI_CalcQualitySaturationValue(w, h, p.data(), 1.5f); },
        [&] {
            float d = 0, s = 0;
            RZ_UI_CalcQualityDenoiseSharpenValue(w, h, p.data(), nullptr, 2, 1, &d, &s, 0);
            return d + 1000.0f * s;
        },
        [&] { return RZ_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 2, 3); },
        [&] { return RZ_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 3, 5); },
        [&] { return RZ_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 1, 7); },
    };
    for (size_t i = 0; i < estimates.size(); ++i) {
        RZ_UI_SetIdealThreadCount(1);
        const float one = estimates[i]();
        for (int threads : {3, 32, 100}) {
            RZ_UI_SetIdealThreadCount(threads);
            EXPECT_EQ(estimates[i](), one) << "estimate " << i << ", " << threads << " threads";
        }
    }
}

// ---------------------------------------------------------------------------------------
// Noise grid
// ---------------------------------------------------------------------------------------

TEST_F(Quality, GridFindsTheCellsOfOneQuietRegion)
{
    // 2000 x 1000: pitch 40, half 20, margins 0. The quiet region covers exactly the cells
    // starting at x 400..520 and y 200..240; neighbouring interiors stay loud.
    const int w = 2000, h = 1000;
    Picture p = LoudNoise(w, h, 21);
    QuietRegion(p, w, 400, 200, 560, 280, 32768, 60, 1, 3);
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    ASSERT_EQ(NoiseGridam, 8);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 1);  // 8 cells: grows once, then every cell is included
    for (int x0 = 400; x0 <= 520; x0 += 40)
        for (int y0 = 200; y0 <= 240; y0 += 40) {
            const int i = CellAt(w, h, x0, y0);
            ASSERT_GE(i, 0) << x0 << "," << y0;
            EXPECT_EQ(NoiseGridk[i], 1);
            EXPECT_FLOAT_EQ(NoiseGridx2[i], (x0 + 40) / 2000.0f);
            EXPECT_FLOAT_EQ(NoiseGridy2[i], (y0 + 40) / 1000.0f);
        }

    // The interior is 39 x 39: a black pixel on the square's corner (its border) leaves the
    // cell as it was; one on the last interior pixel raises the range to about 32800, which
    // only category 5 (below 39168) accepts.
    Set(p, w, 400, 200, 0);
    Set(p, w, 479, 279, 0);  // last interior pixel of the cell at (440, 240)
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    EXPECT_EQ(NoiseGridam, 8);
    ASSERT_GE(CellAt(w, h, 400, 200), 0);
    EXPECT_EQ(NoiseGridk[CellAt(w, h, 400, 200)], 1);
    ASSERT_GE(CellAt(w, h, 440, 240), 0);
    EXPECT_EQ(NoiseGridk[CellAt(w, h, 440, 240)], 5);
}

TEST_F(Quality, GridCategoriesFollowLevelAndRange)
{
    // 400 x 200: pitch 20 (max / 50 is below 20), half 10, cells with interiors 19 x 19.
    const int w = 400, h = 200;
    Picture p = LoudNoise(w, h, 5);
    struct Case {
        int lo, hi;     // interior alternates between the two levels
        int category;   // 0: dropped
    } cases[] = {
        {29768, 35768, 1},  // mid level, range 6000
        {29568, 35968, 2},  // range 6400: no longer category 1
        {1450, 1550, 1},    // dark but above 1024
        {850, 950, 0},      // below 1024
        {2000, 9000, 2},    // range 7000 needs category 2, mean above 2048
        {56000, 63000, 2},  // range 7000, mean below 63488
        {61000, 65500, 1},  // mean 63250: still below 64512 for category 1
        {64000, 65535, 0},  // mean above 64512 and 63488: no category
        {32768, 32768, 0},  // no range at all
        {3000, 62000, 7},   // range 59000
    };
    const int n = (int)(sizeof(cases) / sizeof(cases[0]));
    for (int i = 0; i < n; ++i) {
        const int x0 = 20 * (2 * i), y0 = 40;
        for (int y = y0 + 1; y < y0 + 20; ++y)
            for (int x = x0 + 1; x < x0 + 20; ++x)
                Set(p, w, x, y, ((x + y) & 1) ? cases[i].lo : cases[i].hi);
    }
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    for (int i = 0; i < n; ++i) {
        const int x0 = 20 * (2 * i);
        // Reference: mean from the >> 8 sums, range of (R + G + B) / 3, first category that fits.
        long long sum = 0;
        int lo = 65535, hi = 0;
        for (int y = 41; y < 60; ++y)
            for (int x = x0 + 1; x < x0 + 20; ++x) {
                const int v = p[((size_t)y * w + x) * 3];
                sum += (3 * v) >> 8;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        const int mean = (int)((sum / 3 / (19 * 19)) << 8);
        const int limits[7] = {6400, 13568, 21504, 29952, 39168, 49152, 59392};
        int expected = 0;
        for (int c = 1; c <= 7 && hi > lo; ++c)
            if (mean >= 1024 * c && mean < 65536 - 1024 * c && hi - lo < limits[c - 1]) {
                expected = c;
                break;
            }
        const int cell = CellAt(w, h, x0, 40);
        EXPECT_EQ(cell >= 0 ? NoiseGridk[cell] : 0, expected) << "case " << i;
        EXPECT_EQ(expected, cases[i].category) << "case " << i;
    }
    // Categories 1, 2, 1, 2, 2, 1, 7: the spread grows until every cell is shown.
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 7);
}

TEST_F(Quality, ManyQuietCellsStopTheSpreadEarly)
{
    const int w = 400, h = 200;  // pitch 20
    Picture p = LoudNoise(w, h, 8);
    QuietRegion(p, w, 0, 0, 200, 100, 30000, 200, 1, 1);   // 10 x 5 category-1 cells
    QuietRegion(p, w, 200, 100, 380, 180, 12000, 9000, 1, 2);  // category 3
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    EXPECT_GT(NoiseGridam, 50);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 0);  // 50 cells of the lowest category already
}

TEST_F(Quality, PictureWithoutQuietSquareKeepsOneCentredCell)
{
    const Picture p = LoudNoise(2000, 1000, 13);
    RZ_UI_FindBestDeNoiseRectangles(2000, 1000, p.data());
    ASSERT_EQ(NoiseGridam, 1);
    EXPECT_EQ(NoiseGridk[0], 1);
    EXPECT_FLOAT_EQ(NoiseGridx1[0], 960.0f / 2000.0f);
    EXPECT_FLOAT_EQ(NoiseGridx2[0], 1040.0f / 2000.0f);
    EXPECT_FLOAT_EQ(NoiseGridy1[0], 460.0f / 1000.0f);
    EXPECT_FLOAT_EQ(NoiseGridy2[0], 540.0f / 1000.0f);
    EXPECT_EQ(NoiseGridkmin, 1);
    EXPECT_EQ(NoiseGridkspread, 1);
    // A flat picture has no range anywhere: also only the centred cell.
    const Picture flat = FlatPicture(300, 200, 30000, 30000, 30000);
    RZ_UI_FindBestDeNoiseRectangles(300, 200, flat.data());
    EXPECT_EQ(NoiseGridam, 1);
    RZ_UI_FindBestDeNoiseRectangles(300, 200, nullptr);
    EXPECT_EQ(NoiseGridam, 0);
}

TEST_F(Quality, RectangleNoise)
{
    const int w = 60, h = 50, a = 700;
    const Picture p = CheckerPicture(w, h, 30000, a);
    // Rectangle 10..40 x 5..35 with step 1 and 2.
    for (int s : {1, 2}) {
        const double windows = (double)((30 + s - 1) / s) * ((30 + s - 1) / s);
        const double divisor = ((28 / s) - 2) * (6.0 * (28 / s) - 12);
        const double expected = windows * 48 * a * kConst / divisor * 10;
        EXPECT_NEAR(RZ_CalcOptimizeDeNoiseValuePattern3x3(10, 40, 5, 35, w, h, s, p.data()),
                    expected, expected * 1e-5);
    }
    // Bounds are clamped to the interior: -10..100 is 1..59.
    const double clamped = 58.0 * 48 * 48 * a * kConst / ((46 - 2) * (6.0 * 56 - 12)) * 10;
    EXPECT_NEAR(RZ_CalcOptimizeDeNoiseValuePattern3x3(-10, 100, -10, 100, w, h, 1, p.data()),
                clamped, clamped * 1e-5);
    // Too small a rectangle, an empty one, no picture.
    EXPECT_EQ(RZ_CalcOptimizeDeNoiseValuePattern3x3(10, 14, 5, 35, w, h, 1, p.data()), 0.0f);
    EXPECT_EQ(RZ_CalcOptimizeDeNoiseValuePattern3x3(40, 10, 5, 35, w, h, 1, p.data()), 0.0f);
    EXPECT_EQ(RZ_CalcOptimizeDeNoiseValuePattern3x3(10, 40, 5, 35, w, h, 1, nullptr), 0.0f);
}

TEST_F(Quality, AdaptiveNoiseFromTheGrid)
{
    // Two quiet regions of different category: the cells' values are weighed by e^(7 - k).
    const int w = 2000, h = 1000;
    Picture p = LoudNoise(w, h, 31);
    QuietRegion(p, w, 400, 200, 480, 280, 32768, 300, 1, 3);    // category 1, 4 cells
    QuietRegion(p, w, 1200, 600, 1280, 640, 32768, 3400, 1, 4);  // range above 6400: category 2
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    ASSERT_EQ(NoiseGridam, 6);
    const float value = RZ_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1);
    double num = 0, den = 0;
    for (int i = 0; i < NoiseGridam; ++i) {
        const float v = RZ_CalcOptimizeDeNoiseValuePattern3x3(
            (int)(w * NoiseGridx1[i]), (int)(w * NoiseGridx2[i]), (int)(h * NoiseGridy1[i]),
            (int)(h * NoiseGridy2[i]), w, h, 1, p.data());
        EXPECT_EQ(NoiseGridv[i], v) << "cell " << i;
        const double wgt = std::exp(7.0 - NoiseGridk[i]);
        num += wgt * v;
        den += wgt;
    }
    // Height 1000: no second measurement; the area factor is 1.
    EXPECT_NEAR(value, 0.5 * num / den, 1e-6);
    EXPECT_GT(value, 0.0f);

    // The same grid gives the same value for any band count.
    RZ_UI_SetIdealThreadCount(1);
    EXPECT_EQ(RZ_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1), value);
    RZ_UI_SetIdealThreadCount(5);
    EXPECT_EQ(RZ_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1), value);
}

TEST_F(Quality, AdaptiveNoiseAdaptsToCoarseGrain)
{
    // Grain in 3 x 3 blocks: at full size the Laplacian sees mostly flat blocks, on the
    // third-size copy the grain is per pixel, so the second measurement is more than twice
    // the first and the value moves a third of the excess towards it.
    const int w = 1200, h = 1200;
    Picture p = LoudNoise(w, h, 41);
    QuietRegion(p, w, 0, 0, 480, 480, 30000, 800, 3, 7);
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    ASSERT_GT(NoiseGridam, 15);
    const int cells = NoiseGridam;
    std::vector<float> x1(NoiseGridx1, NoiseGridx1 + cells), x2(NoiseGridx2, NoiseGridx2 + cells);
    std::vector<float> y1(NoiseGridy1, NoiseGridy1 + cells), y2(NoiseGridy2, NoiseGridy2 + cells);
    std::vector<int> k(NoiseGridk, NoiseGridk + cells);

    const float value = RZ_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 1);

    auto measure = [&](const uint16_t* pic, int pw, int ph, float factor) {
        float num = 0, den = 0;
        for (int i = 0; i < cells; ++i) {
            const float v = RZ_CalcOptimizeDeNoiseValuePattern3x3(
                (int)(pw * x1[i]), (int)(pw * x2[i]), (int)(ph * y1[i]), (int)(ph * y2[i]), pw,
                ph, 1, pic);
            const float wgt = std::exp((float)(7 - k[i]) * factor);
            num += wgt * v;
            den += wgt;
        }
        return num / den;
    };
    float h1 = measure(p.data(), w, h, 1.0f);
    const int w3 = (int)(0.333f * w), h3s = (int)(0.333f * h);
    Picture small((size_t)w3 * h3s * 3);
    RZ_MT_zoomPreviewPicture(p.data(), small.data(), (float)w3, (float)h3s, (float)w3, (float)w,
                             (float)h, 0.0f, 0.0f, (float)w, (float)h);
    const float h3 = measure(small.data(), w3, h3s, 1.25f);
    ASSERT_GT(h3, 2.0f * h1);
    h1 = h1 + (h3 - 2.0f * h1) * 0.333f;
    EXPECT_NEAR(value, std::min(0.5f * h1, 1.999f), 1e-6);
}

TEST_F(Quality, AdaptiveNoiseWithoutGrid)
{
    NoiseGridam = 0;
    const int w = 300, h = 240;
    Picture p = FlatPicture(w, h, 0, 0, 0);
    QuietRegion(p, w, 0, 0, w, h, 30000, 2000, 1, 17);
    const float value = RZ_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 2);
    float h1 = RZ_MT_CalcOptimizeDeNoiseValue(w, h, p.data(), 2, 3);
    const int w3 = (int)(0.333f * w), h3s = (int)(0.333f * h);
    Picture small((size_t)w3 * h3s * 3);
    RZ_MT_zoomPreviewPicture(p.data(), small.data(), (float)w3, (float)h3s, (float)w3, (float)w,
                             (float)h, 0.0f, 0.0f, (float)w, (float)h);
    const float h3 = RZ_MT_CalcOptimizeDeNoiseValue(w3, h3s, small.data(), 2, 3);
    if (h1 < h3)
        h1 = (h3 + h1) * 0.5f;
    const float area = std::sqrt((float)(w * h) / (1050.0f * 1050.0f));
    EXPECT_NEAR(value, area * h1 * 0.5f, 1e-6);
    EXPECT_GT(value, 0.0f);
    EXPECT_EQ(RZ_MT_GetOptimizeDeNoiseValue(w, h, nullptr, 2), 0.0f);
}

// ---------------------------------------------------------------------------------------
// Rectangle display
// ---------------------------------------------------------------------------------------

TEST_F(Quality, RectangleDisplayTasksPaintOnlyTheirBands)
{
    const int w = 16, h = 12;
    Picture pic((size_t)w * h * 3);
    for (size_t i = 0; i < pic.size(); ++i)
        pic[i] = (uint16_t)(1000 + 97 * i);
    std::vector<uint16_t> mask((size_t)w * h, 0);
    for (int y = 3; y < 8; ++y)
        for (int x = 4; x < 11; ++x)
            mask[(size_t)y * w + x] = (x == 4 || y == 3) ? 12287 : 32767;

    // Reference over the whole picture.
    Picture expected = pic;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (mask[(size_t)y * w + x] > 12287)
                continue;
            uint16_t* q = &expected[((size_t)y * w + x) * 3];
            const int g = (q[0] + 2 * q[1] + q[2]) >> 2;
            q[0] = q[1] = q[2] = (uint16_t)(((g - 32767) >> 2) + 32767);
        }
    for (int y = 1; y <= h - 2; ++y)
        for (int x = 1; x <= w - 2; ++x) {
            const uint16_t* m = &mask[(size_t)y * w + x];
            const int above = (m[0] > 12287) + (m[-1] > 12287) + (m[1] > 12287) +
                              (m[-w] > 12287) + (m[w] > 12287);
            if (above == 0 || above == 5)
                continue;
            for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx)
                    for (int c = 0; c < 3; ++c)
                        expected[((size_t)yy * w + xx) * 3 + c] = 53739;
        }

    // Run both tasks over four uneven bands, the second pass after the first.
    TaskParamsV* record = RZ_SetShowDeNoiseRectanglesBuffers(w, h, pic.data(), mask.data());
    const int bands[5] = {0, 2, 5, 9, 12};
    for (RZ_TaskFunc task : {RZ_task1_ShowDeNoiseRectangles, RZ_task2_ShowDeNoiseRectangles})
        for (int b = 3; b >= 0; --b) {
            TaskFuncParams t{};
            t.xto = w;
            t.yfrom = bands[b];
            t.yto = bands[b + 1];
            t.taskidx = b;
            t.taskcount = 4;
            t.pv = record;
            task(t);
        }
    EXPECT_EQ(pic, expected);
}

// ---------------------------------------------------------------------------------------
// Real photographs
// ---------------------------------------------------------------------------------------

TEST_F(Quality, ExposureBracketIsMeasuredInOrder)
{
    // Seven shots from 2 s down to 1/4000 s: brightness falls from shot to shot, every
    // estimate gives a finite value in its range and the same value for any band count.
    float lastGamma = 2.0f, lastMedian = 2.0f;
    for (int i = 0; i < 7; ++i) {
        const std::string path = testsupport::TestDataPath("exposure-room/stack_room_exp_") + std::to_string(i) + ".jpg";
        Picture p;
        int w = 0, h = 0;
        ASSERT_TRUE(testsupport::LoadPhotoRGB16(path, &p, &w, &h)) << path;
        ASSERT_EQ(w, 640);
        ASSERT_EQ(h, 427);

        const float gamma = RZ_UI_CalcOptimizeGammaValue(w, h, p.data());
        float r, g, b;
        RZ_UI_GetAverageRGBFull(p.data(), &r, &g, &b, (float)w, (float)h);
        EXPECT_NEAR(gamma, (r + g + b) / 3.0f, 0.02f) << path;
        EXPECT_LT(gamma, lastGamma) << path;
        lastGamma = gamma;
        float spread = 0, median = 0;
        RZ_UI_CalcQualityBrillanceBrightnessValue(w, h, p.data(), &spread, &median);
        EXPECT_LE(median, lastMedian) << path;
        lastMedian = median;

        RZ_UI_SetIdealThreadCount(1);
        const float denoise1 = RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 2);
        const float sharpen1 = RZ_UI_CalcOptimizeSharpenValue(w, h, 3, p.data());
        RZ_UI_SetIdealThreadCount(32);
        EXPECT_EQ(RZ_UI_CalcOptimizeDeNoiseValue(w, h, p.data(), 2), denoise1);
        EXPECT_EQ(RZ_UI_CalcOptimizeSharpenValue(w, h, 3, p.data()), sharpen1);
        EXPECT_TRUE(std::isfinite(denoise1));
        EXPECT_GE(denoise1, 0.0f);
        EXPECT_GE(RZ_UI_CalcOptimizeColorValue(w, h, p.data()), 0.0f);
        EXPECT_GE(RZ_UI_CalcOptimizeContrastValue(w, h, p.data()), 0.0f);
    }
}

TEST_F(Quality, FocusShotFindsQuietCellsAndANoiseValue)
{
    Picture p;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step2.jpg"), &p, &w, &h));
    RZ_UI_FindBestDeNoiseRectangles(w, h, p.data());
    ASSERT_GE(NoiseGridam, 1);
    EXPECT_GE(NoiseGridkmin, 1);
    EXPECT_LE(NoiseGridkmin, 7);
    for (int i = 0; i < NoiseGridam; ++i) {
        EXPECT_GE(NoiseGridk[i], NoiseGridkmin);
        EXPECT_GE(NoiseGridx1[i], 0.0f);
        EXPECT_LE(NoiseGridx2[i], 1.0f);
    }
    const float value = RZ_MT_GetOptimizeDeNoiseValue(w, h, p.data(), 2);
    EXPECT_GT(value, 0.0f);
    EXPECT_LT(value, 1.999f);
    const float details = RZ_UI_CalcQualityDetailsValue(w, h, p.data());
    EXPECT_GT(details, 0.0f);
    EXPECT_TRUE(std::isfinite(details));
}

}  // namespace
