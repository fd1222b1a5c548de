// Channel point transforms against scalar references (full and reduced task, 1 and 8
// threads, in place), their documented edge values, failures and cancel.
#include "colour/RZ_colourchannels.h"
#include "colour_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace colourtest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using ChannelsTest = TonalKernelTest;

// Each curve is six control points stored as x, y pairs, with x at 0, 0.2 … 1; kIdentity maps
// every x to itself, and the other three bend each channel differently so that a swapped channel
// would show.
const std::vector<float> kCurveR = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f, 1.0f};
const std::vector<float> kCurveG = {0.0f, 0.05f, 0.2f, 0.15f, 0.4f, 0.35f, 0.6f, 0.55f, 0.8f, 0.8f, 1.0f, 0.95f};
const std::vector<float> kCurveB = {0.0f, 0.0f, 0.2f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
const std::vector<float> kIdentity = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};

// Squares every entry on a copy, x positions as well as y values, so 0.2, 0.2 becomes 0.04, 0.04.
// The log gradation case builds its reference tables from these squared curves, while the kernel
// itself still receives the plain curves.
std::vector<float> Squared(std::vector<float> c)
{
    for (float& v : c)
        v *= v;
    return c;
}

// Per-channel gain tables of the gradation kernels: curve(i / 65535) x (1 / (i K)).
std::vector<float> GainTable(const std::vector<float>& curve)
{
    // Entry i holds curve(i) divided by i K. A channel level s times entry n therefore gives
    // curve(n) scaled by s / n, so a grey pixel whose level equals its own index lands exactly on
    // the curve, and colour ratios are kept.
    std::vector<float> t = CurveTable(curve);
    // Index 0 is forced to 0 rather than divided by zero, so any pixel whose luminance index is 0
    // comes out black.
    t[0] = 0.0f;
    for (int i = 1; i < 65536; ++i)
        t[i] = t[i] * (1.0f / ((float)i * K));
    return t;
}

// The gain tables, one per curve at 65536 floats each, sit behind a shared_ptr so both lambdas can
// capture them by copying a pointer. The 3 and 4 are the same pair the failure test gives these
// kernels as combo and geometry rows.
KernelCase GradationCase(const char* name, const std::vector<std::vector<float>>& curves)
{
    auto gains = std::make_shared<std::vector<std::vector<float>>>();
    for (const auto& c : curves)
        gains->push_back(GainTable(c));
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    return {name,
            {kCurveR, kCurveG, kCurveB},
            3,
            4,
            [=](const uint16_t* s, float e[3]) {
                // The float reference indexes by the float luminance scaled to 0..65535. The clamp
                // keeps a luminance of exactly 1 inside the table.
                const int n = std::min(65535, (int)(65535.0f * Lum(s)));
                for (int c = 0; c < 3; ++c)
                    e[c] = std::min(1.0f, s[c] * K * (*gains)[c][n]);
            },
            [=](const uint16_t* s, uint16_t o[3]) {
                // The integer reference weights the raw levels instead and truncates. Its index
                // can differ from the float one by a level, which the tolerances in
                // CheckKernelCase must absorb.
                const int n = std::min(65535, (int)(lr * s[0] + lg * s[1] + lb * s[2]));
                for (int c = 0; c < 3; ++c) {
                    const float v = (float)s[c] * (*gains)[c][n];
                    // Gains above 1 can drive a channel past full scale, so it is clamped to 65535
                    // before the cast; otherwise the cast would wrap.
                    o[c] = v > 65535.0f ? 65535 : (uint16_t)(int)v;
                }
            }};
}

// The three exponents are copied into locals so the lambdas hold values, not the caller's array,
// which may be gone by the time the cases run.
KernelCase GammaCase(const char* name, const std::vector<std::vector<float>>& rows, const float x[3])
{
    const float e0 = x[0], e1 = x[1], e2 = x[2];
    return {name, rows, 3, 4,
            [=](const uint16_t* s, float e[3]) {
                e[0] = std::pow(s[0] * K, e0);
                e[1] = std::pow(s[1] * K, e1);
                e[2] = std::pow(s[2] * K, e2);
            },
            [=](const uint16_t* s, uint16_t o[3]) {
                o[0] = LevelOf(std::pow(s[0] * K, e0));
                o[1] = LevelOf(std::pow(s[1] * K, e1));
                o[2] = LevelOf(std::pow(s[2] * K, e2));
            }};
}

}  // namespace

TEST_F(ChannelsTest, KernelsFollowTheirReferences)
{
    const int w = 41, h = 36;
    const Picture16 src = TestPicture(w, h, 77);
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Fixed-point weights with 14 fraction bits, used by the integer sepia reference together with
    // its >> 14 shifts.
    const int wr = (int)(16384.0f * lr), wg = (int)(16384.0f * lg), wb = (int)(16384.0f * lb);

    const std::vector<float> mask = CurveTable(kRisingMask);
    const float tone[3] = {0.9f, 0.8f, 0.6f};
    // With tone 0.9, 0.8, 0.6 the mean is 0.7667, so f becomes 1.1333, 1.0333, 0.8333. These are
    // the tint factors the default-tone sepia test checks.
    const float t = (tone[0] + tone[1] + tone[2]) / 3.0f;
    const float f[3] = {tone[0] - t + 1.0f, tone[1] - t + 1.0f, tone[2] - t + 1.0f};

    // Exponent = (1 - slider) × 1.99 + 0.005, so slider 0.5 gives exactly 1.0, slider 0.3 gives
    // 1.398 and slider 0.8 gives 0.403.
    const float gamma[3] = {(1.0f - 0.3f) * 1.99f + 0.005f, 1.0f, (1.0f - 0.8f) * 1.99f + 0.005f};
    float balance[3];
    {
        // The balance exponents written out from the gammas 0.606, 1.199, 1.0.
        const float er = (1.0f - 0.7f) * 1.99f + 0.005f, eg = (1.0f - 0.4f) * 1.99f + 0.005f, eb = 1.0f;
        // Each channel's exponent is lowered by half the summed distance of the other two from 1.
        // For sliders 0.7, 0.4, 0.5 the gammas are 0.602, 1.199 and 1.0, which gives 0.5025, 1.0
        // and 0.7015.
        balance[0] = er - 0.5f * (std::fabs(1.0f - eg) + std::fabs(1.0f - eb));
        balance[1] = eg - 0.5f * (std::fabs(1.0f - eb) + std::fabs(1.0f - er));
        balance[2] = eb - 0.5f * (std::fabs(1.0f - eg) + std::fabs(1.0f - er));
    }
    // Mixes red with green by a, then blue with the mixed red by c, then green with blue by d. At
    // a = c = d = 1 the output is (b, g, r), and at a = 0.5 with c = d = 0 red and green both
    // become their mean.
    auto exchange = [](float a, float c, float d, float r, float g, float b, float o[3]) {
        const float r1 = r * (1 - a) + g * a, g1 = g * (1 - a) + r * a;
        const float b1 = b * (1 - c) + r1 * c, r2 = r1 * (1 - c) + b * c;
        o[0] = r2;
        o[1] = g1 * (1 - d) + b1 * d;
        o[2] = b1 * (1 - d) + g1 * d;
    };
    // Manual points: red 0.2 / 0.7, green 0.1 / 0.9, blue 0 / 1.
    auto ramp = [](int level, float bs, float ws) {
        // The black and white points are compressed into [0, 0.499] and [0.501, 1], so lo always
        // stays below hi. At the defaults 0 and 1 this gives lo = 0 and hi = 1, the identity.
        const float lo = 0.499f * bs, hi = 0.501f + 0.499f * ws;
        const float d = (level * K - lo) * (1.0f / (hi - lo));
        // Levels below lo map to 0 and levels above hi to 65535. In between the value is
        // truncated, not rounded.
        return d < 0.0f ? 0 : d > 1.0f ? 65535 : (int)(65535.0f * d);
    };
    const float ms[6] = {0.2f, 0.7f, 0.1f, 0.9f, 0.0f, 1.0f};

    const std::vector<KernelCase> cases = {
        {"RZ_calcPixelNegative", {{0.0f, 100.0f}}, 0, 1,
         [](const uint16_t* s, float e[3]) {
             for (int c = 0; c < 3; ++c)
                 e[c] = 1.0f - s[c] * K;
         },
         [](const uint16_t* s, uint16_t o[3]) {
             for (int c = 0; c < 3; ++c)
                 o[c] = (uint16_t)(65535 - s[c]);
         }},
        {"RZ_calcPixelSepia", {kRisingMask, {0.0f, 0.0f, tone[0], tone[1], tone[2]}}, 2, 3,
         [&](const uint16_t* s, float e[3]) {
             const float L = Lum(s);
             const float M = mask[std::min(65535, (int)(65535.0f * L))];
             for (int c = 0; c < 3; ++c)
                 e[c] = s[c] * K * (1.0f - M) + f[c] * (L * M);
         },
         [&](const uint16_t* s, uint16_t o[3]) {
             const int l = std::min(65535, (wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
             const int a = (int)(16384.0f * mask[l]);
             for (int c = 0; c < 3; ++c) {
                 // The tint term is formed in 14-bit steps: luminance times 16383 f, shifted, then
                 // weighted by the mask share a. int64_t is used because f can exceed 1 and the
                 // products no longer fit 32 bits.
                 const int64_t v = ((int64_t)s[c] * (16384 - a) + ((l * (int64_t)(int)(16383.0f * f[c])) >> 14) * a) >> 14;
                 o[c] = (uint16_t)std::min<int64_t>(65535, v);
             }
         }},
        GammaCase("RZ_calcPixelGammaColor", {{0.3f}, {0.5f}, {0.8f}}, gamma),
        GammaCase("RZ_calcPixelColorBalance", {{0.7f}, {0.4f}, {0.5f}}, balance),
        {"RZ_calcPixelColorExchange", {{0.3f}, {0.6f}, {0.2f}}, 3, 4,
         [&](const uint16_t* s, float e[3]) { exchange(0.3f, 0.6f, 0.2f, s[0] * K, s[1] * K, s[2] * K, e); },
         [&](const uint16_t* s, uint16_t o[3]) {
             float v[3];
             // The integer reference runs the same mix on raw levels and truncates each result.
             exchange(0.3f, 0.6f, 0.2f, s[0], s[1], s[2], v);
             for (int c = 0; c < 3; ++c)
                 o[c] = (uint16_t)(int)v[c];
         }},
        GradationCase("RZ_calcPixelColorGradation", {kCurveR, kCurveG, kCurveB}),
        GradationCase("RZ_calcPixelLogColorGradation", {Squared(kCurveR), Squared(kCurveG), Squared(kCurveB)}),
        {"RZ_calcPixelManualRGBpoint", {{ms[0]}, {ms[1]}, {ms[2]}, {ms[3]}, {ms[4]}, {ms[5]}}, 6, 7,
         [&](const uint16_t* s, float e[3]) {
             for (int c = 0; c < 3; ++c)
                 e[c] = ramp(s[c], ms[2 * c], ms[2 * c + 1]) * K;
         },
         [&](const uint16_t* s, uint16_t o[3]) {
             for (int c = 0; c < 3; ++c)
                 o[c] = (uint16_t)ramp(s[c], ms[2 * c], ms[2 * c + 1]);
         }},
    };
    for (const KernelCase& c : cases)
        CheckKernelCase(c, w, h, src, 3);
}

TEST_F(ChannelsTest, NegativeTwiceRestoresThePicture)
{
    const int w = 33, h = 17;
    const Picture16 src = NoisePicture(w, h, 5);
    RZ_Params p = KernelRecord(w, h, {{0.0f, 100.0f}});
    Picture16 once(src.size()), twice(src.size());
    // Each run gets a fresh copy of the record, because a kernel run can write into it, as the
    // manual points kernel does with lummin and lummax.
    RZ_Params q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelNegative", w, h, src.data(), once.data(), 6, 6, &q), 0);
    q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelNegative", w, h, once.data(), twice.data(), 6, 6, &q), 0);
    // 65535 - (65535 - v) equals v exactly, so the second run must restore every sample bit for
    // bit.
    EXPECT_EQ(once[0], 65535 - src[0]);
    EXPECT_TRUE(twice == src);
}

TEST_F(ChannelsTest, SepiaDefaultToneTintsTheLuminance)
{
    // Flat mask: every pixel becomes its luminance times the tint factors 1.1333, 1.0333,
    // 0.8333 of the default tone colour.
    const int w = 4, h = 1;
    // Four pixels: a grey, a coloured one, black and white.
    const Picture16 src = {30000, 30000, 30000, 20000, 40000, 10000, 0, 0, 0, 65535, 65535, 65535};
    RZ_Params p = KernelRecord(w, h, {kFlatCurve, {0.0f, 0.0f, 0.9f, 0.8f, 0.6f}, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelSepia", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    const double factors[3] = {1.1333, 1.0333, 0.8333};
    for (int px = 0; px < 3; ++px) {
        const double L = Lum(&src[3 * px]) * 65535.0;
        for (int c = 0; c < 3; ++c)
            if (px != 2) {  // ratio of output to luminance (the 14-bit form stays within 0.05 %)
                EXPECT_NEAR(dst[3 * px + c] / L, factors[c], 0.0006) << px << " ch " << c;
            }
    }
    EXPECT_EQ(dst[6], 0);
    EXPECT_EQ(dst[9], 65535) << "white clamps at full scale";
    // White's blue channel is 0.8333 × 65535 ≈ 54611, so it stays under 55000, while red at 1.1333
    // clamps.
    EXPECT_LT(dst[11], 55000);
}

TEST_F(ChannelsTest, BalanceExponentsAndDefaults)
{
    float x[3];
    // Sliders 1, 0.5, 0.5 give gammas 0.005, 1 and 1. Green is 1 - 0.5 × 0.995 = 0.5025, and red
    // loses nothing because both others sit at 1.
    RZ_ColorBalanceExponents(1.0f, 0.5f, 0.5f, x);
    EXPECT_NEAR(x[0], 0.005f, 1e-6f);
    EXPECT_NEAR(x[1], 0.5025f, 1e-6f);
    EXPECT_NEAR(x[2], 0.5025f, 1e-6f);
    // Here red works out to 0.005 - 0.4975 = -0.4925; the expectations show the result is clamped
    // to 0 rather than left negative.
    RZ_ColorBalanceExponents(1.0f, 1.0f, 0.5f, x);
    EXPECT_EQ(x[0], 0.0f);
    EXPECT_EQ(x[1], 0.0f);
    EXPECT_NEAR(x[2], 0.005f, 1e-6f);

    // At the defaults the reduced task writes v or, for 512 levels, v - 1 (gamma, balance,
    // manual points), and the manual kernel leaves blue's points in the record.
    int w, h;
    // The first 65536 samples hold every level once, so dst[i] is the output for level i.
    const Picture16 src = AllLevelsPicture(&w, &h);
    struct Case {
        const char* name;
        std::vector<std::vector<float>> rows;
    } cases[] = {{"RZ_calcPixelGammaColor", {{0.5f}, {0.5f}, {0.5f}, {0.0f, 100.0f}}},
                 {"RZ_calcPixelColorBalance", {{0.5f}, {0.5f}, {0.5f}, {0.0f, 100.0f}}},
                 {"RZ_calcPixelManualRGBpoint", {{0.0f}, {1.0f}, {0.0f}, {1.0f}, {0.0f}, {1.0f}, {0.0f, 100.0f}}}};
    for (const Case& c : cases) {
        RZ_Params p = KernelRecord(w, h, c.rows);
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), dst.data(), 6, 6, &p), 0);
        int lowered = 0;
        for (int i = 0; i < 65536; ++i) {
            ASSERT_EQ(dst[i], RoundTrip((uint16_t)i)) << c.name << " level " << i;
            // Counts the levels the kernel changed. Exactly 512 must differ, each by the RoundTrip
            // rule checked just above.
            lowered += dst[i] != i;
        }
        EXPECT_EQ(lowered, 512) << c.name;
    }
    RZ_Params p = KernelRecord(w, h, {{0.1f}, {0.9f}, {0.2f}, {0.8f}, {0.3f}, {0.6f}, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelManualRGBpoint", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    // The record keeps blue's points, the last channel handled: 0.499 × 0.3 = 0.1497 and 0.501 +
    // 0.499 × 0.6 = 0.8004.
    EXPECT_FLOAT_EQ(p.lummin, 0.499f * 0.3f);
    EXPECT_FLOAT_EQ(p.lummax, 0.501f + 0.499f * 0.6f);
}

TEST_F(ChannelsTest, BalanceTwoSlidersAtOneTurnsAlmostWhite)
{
    const int w = 3, h = 1;
    const Picture16 src = {0, 0, 0, 1000, 20000, 40000, 60000, 30000, 100};
    // Sliders 1, 1, 0.5 yield exponents 0, 0 and 0.005 (see the second balance case above).
    RZ_Params p = KernelRecord(w, h, {{1.0f}, {1.0f}, {0.5f}, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelColorBalance", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    for (int px = 0; px < 3; ++px) {
        // Any level raised to the power 0 is 1, and pow(0, 0) is 1 as well, so even black red goes
        // to full scale.
        EXPECT_EQ(dst[3 * px], 65535) << "red exponent 0: level 0 too";
        EXPECT_EQ(dst[3 * px + 1], 65535);
    }
    EXPECT_EQ(dst[5], LevelOf(std::pow(40000 * K, 0.005f)));
}

TEST_F(ChannelsTest, ExchangeAtOneSwapsRedAndBlue)
{
    const int w = 2, h = 1;
    const Picture16 src = {1000, 20000, 50000, 64000, 7, 333};
    for (auto rows : {std::vector<std::vector<float>>{{1.0f}, {1.0f}, {1.0f}, {0.0f, 100.0f}},
                      std::vector<std::vector<float>>{{0.5f}, {0.0f}, {0.0f}, {0.0f, 100.0f}}}) {
        RZ_Params p = KernelRecord(w, h, rows);
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelColorExchange", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        // The branch picks the expectation by the first row, telling the full swap apart from the
        // half red-green mix.
        if (rows[0][0] == 1.0f) {
            EXPECT_EQ(dst, (Picture16{50000, 20000, 1000, 333, 7, 64000}));
        } else {
            EXPECT_EQ(dst[0], 10500);  // red and green both at their mean
            EXPECT_EQ(dst[1], 10500);
            EXPECT_EQ(dst[2], 50000);
        }
    }
}

TEST_F(ChannelsTest, GradationBlackensIndexZeroAndLogKeepsTheCallersCurves)
{
    const int w = 3, h = 1;
    // (0, 0, 3): luminance index 0; a dark saturated red driven past full scale.
    const Picture16 src = {0, 0, 3, 20000, 0, 0, 30000, 30000, 30000};
    const std::vector<float> steep = {0.0f, 0.0f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    for (const char* name : {"RZ_calcPixelColorGradation", "RZ_calcPixelLogColorGradation"}) {
        SCOPED_TRACE(name);
        const RZ_Params p = KernelRecord(w, h, {steep, kIdentity, kIdentity, {0.0f, 100.0f}});
        Picture16 first(src.size()), second(src.size());
        RZ_Params q = p;
        ASSERT_EQ(RunKernelByName(name, w, h, src.data(), first.data(), 6, 6, &q), 0);
        // The kernels must not write their working curve back into the caller's record. The rerun
        // below on the same q would otherwise see altered curves.
        EXPECT_TRUE(std::equal(q.p[0], q.p[0] + 12, p.p[0])) << "the caller's curve row stays";
        ASSERT_EQ(RunKernelByName(name, w, h, src.data(), second.data(), 6, 6, &q), 0);
        EXPECT_EQ(first, second) << "a rerun on the same record agrees";
        EXPECT_EQ(first[0], 0);
        EXPECT_EQ(first[1], 0);
        EXPECT_EQ(first[2], 0);
        // Red 20000 has a small luminance index, where the steep curve lies far above the
        // identity. The gain times 20000 therefore overflows and is clamped.
        EXPECT_EQ(first[3], 65535) << "the steep red curve drives the dark red past full scale";
        // The spline's end knots sit at -0.01 and 1.01, so the identity points give a curve
        // within about 0.1 % of the identity.
        EXPECT_NEAR(first[7], 30000, 30) << "identity green curve";
    }
}

TEST_F(ChannelsTest, WeighedRGBTakesEachChannelsBlackPoint)
{
    // 100 pixels: red 0 in 60 of them (more than any share) and 1000..39000 in the rest;
    // green ramps 0..99 x 600; blue constant 5000.
    const int w = 10, h = 10;
    Picture16 src((size_t)w * h * 3);
    for (int i = 0; i < w * h; ++i) {
        // 60 zero reds out of 100 exceed any share the spread can give, so red's black point stays
        // 0.
        src[3 * i] = i < 60 ? 0 : (uint16_t)(1000 * (i - 59));
        src[3 * i + 1] = (uint16_t)(600 * i);
        src[3 * i + 2] = 5000;
    }
    const float spread = 0.6f;  // share 0.25 x 0.6^1.5 + 0.0001 = 0.1163
    const float share = 0.25f * std::pow(spread, 1.5f) + 0.0001f;
    RZ_Params p = KernelRecord(w, h, {{spread}, {spread}, {spread}, {0.0f, 100.0f}});
    RZ_Params q;
    const Picture16 dst = RunEverywhere("RZ_calcPixelWeighedRGB", w, h, src, p, &q);
    // Green: the highest level with at most the share of pixels at or below it is
    // 11 x 600 + 599 (11 pixels of 100).
    const int count = (int)(share * 100.0f);
    // With count 11 this is 600 × 10 + 599 = 6599, just below the 12th green level of 6600.
    const float bl = (float)(600 * (count - 1) + 599) / 65535.0f;
    // Stretches the range from the black point up to 1 onto 0 to 1. Results below the black point
    // clamp to 0.
    const float sc = 1.0f / (1.0f - bl);
    for (int i = 0; i < w * h; ++i) {
        EXPECT_EQ(dst[3 * i], RoundTrip(src[3 * i])) << "red keeps black point 0, pixel " << i;
        const float v = (src[3 * i + 1] * K - bl) * sc;
        EXPECT_EQ(dst[3 * i + 1], v < 0.0f ? 0 : (uint16_t)(int)(65535.0f * v)) << "green, pixel " << i;
        // A constant channel: no pixel lies below 5000, so the black point is 4999.
        const float vb = (5000 * K - 4999.0f / 65535.0f) * (1.0f / (1.0f - 4999.0f / 65535.0f));
        EXPECT_EQ(dst[3 * i + 2], (uint16_t)(int)(65535.0f * vb)) << "blue, pixel " << i;
    }
    // Full task: the stretched picture as effect through mode 1 at 70 % and the geometry.
    SetCombo(&p, 3, 1, 70.0f);
    AddGeometrySet(&p, 4);
    const Picture16 full = RunEverywhere("RZ_calcPixelWeighedRGB", w, h, src, p, &q);
    for (int i = 0; i < w * h; ++i) {
        // Geometry opacity is read from q, the record the run left behind, at each pixel's column
        // and row.
        const float g = RZ_calcGeometryMethodOpacity(i % w, i / w, w, h, 4, &q);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(full[3 * i + c], Compose(src[3 * i + c], dst[3 * i + c] * K, 1, 0.7f, g)) << i;
    }
    // No pixels: nothing to do.
    Picture16 none(3, 9);
    RZ_Params z = p;
    EXPECT_EQ(RunKernelByName("RZ_calcPixelWeighedRGB", 0, 5, src.data(), none.data(), 6, 6, &z), 0);
    EXPECT_EQ(none, Picture16(3, 9));
}

TEST_F(ChannelsTest, FailedAllocationsAndCancelLeaveTheDestination)
{
    const int w = 48, h = 200;
    const Picture16 src = TestPicture(w, h, 77);
    struct Case {
        const char* name;
        std::vector<std::vector<float>> rows;
        int combo, geometry;
    } cases[] = {
        {"RZ_calcPixelNegative", {{}}, 0, 1},
        {"RZ_calcPixelSepia", {kRisingMask, {0.0f, 0.0f, 0.9f, 0.8f, 0.6f}}, 2, 3},
        {"RZ_calcPixelGammaColor", {{0.2f}, {0.6f}, {0.9f}}, 3, 4},
        {"RZ_calcPixelColorExchange", {{0.2f}, {0.6f}, {0.9f}}, 3, 4},
        {"RZ_calcPixelColorGradation", {kCurveR, kCurveG, kCurveB}, 3, 4},
        {"RZ_calcPixelLogColorGradation", {kCurveR, kCurveG, kCurveB}, 3, 4},
        {"RZ_calcPixelWeighedRGB", {{0.3f}, {0.6f}, {0.9f}}, 3, 4},
        {"RZ_calcPixelManualRGBpoint", {{0.1f}, {0.8f}, {0.2f}, {0.7f}, {0.0f}, {0.9f}}, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each kernel is checked twice: as a reduced task (mode 0 at 100 % with no geometry) and
        // as a full task (mode 1 at 70 % with a geometry set).
        for (bool full : {false, true}) {
            RZ_Params p = KernelRecord(w, h, c.rows);
            SetCombo(&p, c.combo, full ? 1 : 0, full ? 70.0f : 100.0f);
            if (full)
                AddGeometrySet(&p, c.geometry);
            // Allocation failures of the kernels' own buffers.
            const bool allocates = std::string(c.name).find("Gradation") != std::string::npos ||
                                   std::string(c.name).find("Weighed") != std::string::npos ||
                                   std::string(c.name).find("Manual") != std::string::npos;
            if (allocates)
                ExpectEachAllocationFailureLeavesDestination(c.name, w, h, src, p, 1);
            // A complete, uncancelled result is made first. The cancel checks compare against it
            // to prove that a cancelled run leaves no partly written picture.
            Picture16 complete(src.size());
            RZ_Params q = p;
            ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, p, complete, false);
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, p, complete, true);
        }
    }
}
