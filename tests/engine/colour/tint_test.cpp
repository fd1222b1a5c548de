// Tint, temperature, white balance and colour mixing against scalar references (full and
// reduced task, 1 and 8 threads, in place), their documented edge values and cancel.
#include "colour/RZ_colourtint.h"
#include "colour_reference.h"
#include "core/RZ_math.h"
#include "core/RZ_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace colourtest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using TintTest = TonalKernelTest;


// Weighted sum of a pixel's three levels using the luminance weights from
// RZ_UI_GetLuminanzConvRGB. The result stays on the 0..65535 level scale and is not multiplied by
// K. The reduced-task reference of OriginalBlend truncates it and uses it directly as a mask table
// index.
float LumRaw(const uint16_t* s)
{
    float r, g, b;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    return r * s[0] + g * s[1] + b * s[2];
}

// Integer luminance in 14-bit fixed point. Each weight is truncated to an int after scaling by
// 16384, the products are summed in 64 bits and shifted back by 14, and the result is capped at
// 65535. Because the weights are truncated, the result can fall a little below the exact float
// luminance.
int Lum14(int64_t r, int64_t g, int64_t b)
{
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int64_t l = ((int)(16384.0f * lr) * r + (int)(16384.0f * lg) * g + (int)(16384.0f * lb) * b) >> 14;
    return (int)std::min<int64_t>(65535, l);
}

// Truncates a float level to 16 bits. Zero, negative values and NaN give 0, because !(v > 0) is
// true for each of them. Values of 65535 or more give 65535. Anything else is cut toward zero, so
// 1234.9 becomes 1234.
uint16_t Floor16(float v)
{
    return !(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : (uint16_t)(int)v;
}

}  // namespace

// Each KernelCase pairs a float reference for the full task with an integer reference for the
// reduced task. The two integers after the parameter rows are the number of rows and one more than
// that.
TEST_F(TintTest, KernelsFollowTheirReferences)
{
    const int w = 43, h = 36;
    const Picture16 src = TestPicture(w, h, 91);
    const std::vector<float> mask = CurveTable(kRisingMask);
    // Maps a 0..1 luminance to a mask table entry. The index is truncated and capped at 65535, so
    // L = 1, or a value rounded slightly above 1, still reads the last entry.
    auto maskAt = [&](float L) { return mask[std::min(65535, (int)(65535.0f * L))]; };

    // Bleach 0.3.
    const float d = 0.3f;
    // Temperature 0.8 (warm): the exponents written out from the warm-side gammas.
    const float u = 0.8f - 0.35385185f;
    // 0.35385185 + 0.64614815 = 1, so slider 1 gives u = 0.64614815 and exponents (0.3, 0.88,
    // 1.6). At slider 0.8, u = 0.44614815, which gives about (0.517, 0.917, 1.414).
    const float er = 1.0f + u * 0.7f / (-0.64614815f), eg = 1.0f + u * 0.12f / (-0.64614815f),
                eb = 1.0f + u * 0.6f / 0.64614815f;
    // Each exponent is shifted by half the difference between the other two channels' distances
    // from 1. At slider 1 this gives 0.3 + 0.24 = 0.54, 0.88 - 0.05 = 0.83 and 1.6 - 0.29 = 1.31,
    // the values the exponent test expects. At 0.8 it gives about (0.682, 0.883, 1.214).
    const float tx[3] = {er - 0.5f * (std::fabs(1 - eg) - std::fabs(1 - eb)),
                         eg - 0.5f * (std::fabs(1 - er) - std::fabs(1 - eb)),
                         eb - 0.5f * (std::fabs(1 - er) - std::fabs(1 - eg))};
    // Under the mask M taken from the pixel's luminance, each K-scaled channel is blended with
    // that channel raised to its exponent. Where M is 0 the source passes through unchanged.
    auto temperature = [&](const uint16_t* s, float e[3]) {
        const float M = maskAt(Lum(s));
        for (int c = 0; c < 3; ++c)
            e[c] = s[c] * K * (1.0f - M) + M * std::pow(s[c] * K, tx[c]);
    };
    // White balance toward the pick (0.8, 0.6, 0.5).
    const float pick[3] = {0.8f, 0.6f, 0.5f};
    // Both values are the mean of the pick, 1.9 / 3. The full task divides by 3 and the reduced
    // task multiplies by 0.33333, giving 0.633333 and 0.633327. With the full-task mean the gains
    // are (0.8333², 1.0333², 1.1333²), about 0.694, 1.068 and 1.284.
    const float tf = (pick[0] + pick[1] + pick[2]) / 3.0f, trd = (pick[0] + pick[1] + pick[2]) * 0.33333f;
    // Colour mix 0.6 of (0.9, 0.7, 0.3).
    const float mk = 0.6f, mc[3] = {0.9f, 0.7f, 0.3f};
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // Luminance of the mix colour plus 0.001, so a black colour does not lead to a division by
    // zero.
    const float lc = lr * mc[0] + lg * mc[1] + lb * mc[2] + 0.001f;
    auto mix = [&](const uint16_t* s, float e[3]) {
        // q scales the colour so that its luminance is about mk times the pixel's luminance:
        // Lum(mc) · q = mk · Lum(s) · Lum(mc) / (Lum(mc) + 0.001). What remains of the source is
        // weighted by 1 - mk.
        const float q = (1.0f / lc) * mk * Lum(s);
        for (int c = 0; c < 3; ++c)
            e[c] = s[c] * K * (1.0f - mk) + mc[c] * q;
    };
    // Colour filter: hue 0.25 (h = 1.5, between yellow and green), intensity 0.3 (A 1.2),
    // colour share 0.6.
    const float fw[3] = {1.0f * 0.5f + 0.1f * 0.5f, 1.0f, 0.1f};
    float F[3];
    // F = fw · 1.2 - 0.1, giving (0.56, 1.1, 0.02) and a sum S of 1.68.
    for (int c = 0; c < 3; ++c)
        F[c] = fw[c] * 1.2f + (1.0f - 1.2f) * 0.5f;
    // t is the F-weighted luminance normalised by S and capped at top. The pixel is rescaled
    // toward t relative to its channel mean uu (colour share 0.6), and a grey of t is added with
    // weight 0.4. The same code serves both scales: 0..1 input with top 1, and levels with top
    // 65535. The floor of 0.001 on uu only prevents a division by zero.
    auto filter = [&](const float* s, float top, float o[3]) {
        const float S = F[0] + F[1] + F[2];
        const float t = std::min(top, (F[0] * s[0] + F[1] * s[1] + F[2] * s[2]) * (S > 0 ? 1.0f / S : 1.0f));
        const float uu = std::max(0.001f, (s[0] + s[1] + s[2]) * 0.33333f);
        for (int c = 0; c < 3; ++c)
            o[c] = s[c] * (t / uu * 0.6f) + (1.0f - 0.6f) * t;
    };
    // Colour gradient: width 0.4, intensity 0.7, line (0.1, 0.3) - (0.8, 0.7), colour
    // (0.9, 0.8, 0.45).
    const float tw = 0.4f, te = 0.7f, line[4] = {0.1f, 0.3f, 0.8f, 0.7f}, tc[3] = {0.9f, 0.8f, 0.45f};
    // The pixel is projected onto the line; t is its parameter and D its perpendicular distance in
    // picture units. The colour weight wc = 4 · tw · D is capped at 1, so with tw 0.4 any distance
    // from 0.625 on gives the colour alone. f then restores the source luminance L with strength
    // te, using the same 0.001 guard.
    auto tilt = [&](const float* s, float px, float py, float top, float o[3]) {
        const float dx = line[2] - line[0], dy = line[3] - line[1];
        const float Q = 1.0f / (dx * dx + dy * dy);
        const float t = ((px - line[0]) * dx + (py - line[1]) * dy) * Q;
        const float ex = px - (dx * t + line[0]), ey = py - (t * dy + line[1]);
        const float D = std::sqrt(ex * ex + ey * ey);
        float wc = 4.0f * tw * D, n = 1.0f - wc;
        if (wc > 1.0f) {
            wc = 1.0f;
            n = 0.0f;
        }
        const float L = lr * s[0] + lg * s[1] + lb * s[2];
        float P[3];
        for (int c = 0; c < 3; ++c)
            P[c] = s[c] * n + tc[c] * L * wc;
        const float f = L / (lr * P[0] + lg * P[1] + lb * P[2] + 0.001f) * te + (1.0f - te);
        for (int c = 0; c < 3; ++c)
            o[c] = std::min(top, P[c] * f);
    };
    // Position of a pixel of src from its address.
    auto pos = [&](const uint16_t* s, int* x, int* y) {
        // Recovers the pixel index from the pointer's distance to src.data(), three samples per
        // pixel in row-major order. This only holds for pointers into src.
        const size_t i = (size_t)(s - src.data()) / 3;
        *x = (int)(i % w);
        *y = (int)(i / w);
    };

    const std::vector<KernelCase> cases = {
        {"RZ_calcPixelColorTint", {{d}, kRisingMask}, 2, 3,
         [&](const uint16_t* s, float e[3]) {
             // Full task: under the mask, each channel moves toward white by d, as x(1 - d) + d.
             const float M = maskAt(Lum(s));
             for (int c = 0; c < 3; ++c)
                 e[c] = s[c] * K * (1.0f - M) + (s[c] * K * (1.0f - d) + d) * M;
         },
         [&](const uint16_t* s, uint16_t o[3]) {
             // Reduced task: the mask is indexed by the integer luminance Lum14. The same lift is
             // written as one factor Fm plus an offset of 65535 · d · M. For example, M = 1, d =
             // 0.3 and level 10000 give 7000 + 19660.5, which truncates to 26660.
             const float M = mask[Lum14(s[0], s[1], s[2])];
             const float Fm = (1.0f - M) + M * (1.0f - d);
             for (int c = 0; c < 3; ++c)
                 o[c] = Floor16((float)s[c] * Fm + 65535.0f * d * M);
         }},
        {"RZ_calcPixelColorTemperature", {{0.8f}, kRisingMask}, 2, 3, temperature,
         [&](const uint16_t* s, uint16_t o[3]) {
             float e[3];
             temperature(s, e);
             for (int c = 0; c < 3; ++c)
                 o[c] = LevelOf(e[c]);
         }},
        {"RZ_calcPixelWhitebalance", {{0.0f, 0.0f, pick[0], pick[1], pick[2]}}, 1, 2,
         [&](const uint16_t* s, float e[3]) {
             for (int c = 0; c < 3; ++c)
                 e[c] = s[c] * K * ((tf + 1 - pick[c]) * (tf + 1 - pick[c]));
         },
         [&](const uint16_t* s, uint16_t o[3]) {
             // Same gains as the full reference, but built from the mean trd and computed on the
             // level scale.
             for (int c = 0; c < 3; ++c)
                 o[c] = LevelOf((float)s[c] * K * ((trd + 1 - pick[c]) * (trd + 1 - pick[c])));
         }},
        {"RZ_calcPixelColorMix", {{mk}, {0.0f, 0.0f, mc[0], mc[1], mc[2]}}, 2, 3, mix,
         [&](const uint16_t* s, uint16_t o[3]) {
             float e[3];
             mix(s, e);
             for (int c = 0; c < 3; ++c)
                 o[c] = LevelOf(e[c]);
         }},
        {"RZ_calcPixelColorFilter", {{0.25f}, {0.3f}, {0.4f}}, 3, 4,
         [&](const uint16_t* s, float e[3]) {
             // The full task filters on 0..1 values and clamps the result to 0..1. The reduced
             // task filters raw levels with top 65535 and truncates.
             const float in[3] = {s[0] * K, s[1] * K, s[2] * K};
             filter(in, 1.0f, e);
             for (int c = 0; c < 3; ++c)
                 e[c] = std::min(1.0f, std::max(0.0f, e[c]));
         },
         [&](const uint16_t* s, uint16_t o[3]) {
             const float in[3] = {(float)s[0], (float)s[1], (float)s[2]};
             float e[3];
             filter(in, 65535.0f, e);
             for (int c = 0; c < 3; ++c)
                 o[c] = Floor16(e[c]);
         }},
        {"RZ_calcPixelTiltColor", {{tw}, {te}, {line[0], line[1], line[2], line[3]}, {0.0f, 0.0f, tc[0], tc[1], tc[2]}},
         4, 5,
         [&](const uint16_t* s, float e[3]) {
             int x, y;
             pos(s, &x, &y);
             const float in[3] = {s[0] * K, s[1] * K, s[2] * K};
             // The full reference takes the horizontal position as (1/w) · x.
             tilt(in, (1.0f / w) * x, (float)y / h, 1.0f, e);
         },
         [&](const uint16_t* s, uint16_t o[3]) {
             int x, y;
             pos(s, &x, &y);
             // Here px is built by adding 1/w once per column. In float this can round differently
             // from (1/w) · x in the full reference, so each task gets its own position value.
             float px = 0.0f;
             for (int i = 0; i < x; ++i)
                 px += 1.0f / w;
             const float in[3] = {(float)s[0], (float)s[1], (float)s[2]};
             float e[3];
             tilt(in, px, (float)y / h, 65535.0f, e);
             for (int c = 0; c < 3; ++c)
                 o[c] = Floor16(e[c]);
         }},
    };
    for (const KernelCase& c : cases)
        CheckKernelCase(c, w, h, src, 3);

    // Time of day at 17 h: the light, the daylight curve and the picture's average in
    // 14- and 15-bit integers.
    {
        // 17 h as a fraction of the day, about 0.70833.
        const float s0 = 17.0f / 24.0f;
        float light[3], p1;
        RZ_DaytimeLight(s0, light, &p1);
        // p2 makes the first power curve depend on the picture's average luminance a. a = 0.5
        // gives p2 = 1, so that step changes nothing; a = 0.3 gives 0.66.
        const float a = RZ_UI_GetAverageLuminance(src.data(), (float)w, (float)h);
        const float p2 = (a - 0.5f) * 1.7f + 1.0f;
        // Light colour and its channel mean in 14-bit fixed point.
        const int64_t ir = (int)(16384 * light[0]), ig = (int)(16384 * light[1]), ib = (int)(16384 * light[2]);
        const int64_t im = (int)(16384.0f * ((light[0] + light[1] + light[2]) / 3.0f));
        // The gain is the mean plus one minus the channel, so a channel equal to the mean gets
        // exactly 16384, a gain of 1. For light (1, 0.8, 0.6) the mean is 0.8, giving 13107, 16384
        // and 19661, that is 0.8, 1.0 and 1.2.
        const int64_t gain[3] = {im + 16384 - ir, im + 16384 - ig, im + 16384 - ib};
        // Integer model shared by both tasks. First each channel is raised to p2. Then the mask m
        // is computed in 15 bits from the cubic spline of that result's luminance. Next the light
        // gain is applied with clamping, and the result is raised to the light's exponent p1.
        // Finally the powered value P and A are mixed by m with a shift of 15.
        auto day = [&](const uint16_t* s, int64_t out[3]) {
            int64_t A[3];
            for (int c = 0; c < 3; ++c)
                A[c] = (int64_t)std::min(65535.0f, 65535.0f * std::pow(s[c] * K, p2));
            const int l = Lum14(A[0], A[1], A[2]);
            // The mask curve is stored as interleaved (x, y) pairs. The spline receives the six x
            // values from the even indices first, then the six y values from the odd ones.
            const int64_t m = (int)(32767.0f * RZ_cubicSpline(1, l * K, kRisingMask[0], kRisingMask[2], kRisingMask[4],
                                                               kRisingMask[6], kRisingMask[8], kRisingMask[10],
                                                               kRisingMask[1], kRisingMask[3], kRisingMask[5],
                                                               kRisingMask[7], kRisingMask[9], kRisingMask[11]));
            for (int c = 0; c < 3; ++c) {
                const int64_t X = std::min<int64_t>(65535, std::max<int64_t>(0, (gain[c] * A[c]) >> 14));
                const int64_t P = (int64_t)std::min(65535.0f, 65535.0f * std::pow(X * K, p1));
                out[c] = (m * P + (32767 - m) * A[c]) >> 15;
            }
        };
        // Both references use the same integer result. The full one only rescales it by K, and the
        // reduced one clamps it to 0..65535.
        CheckKernelCase({"RZ_calcPixelDaytime", {{s0}, kRisingMask}, 2, 3,
                         [&](const uint16_t* s, float e[3]) {
                             int64_t o[3];
                             day(s, o);
                             for (int c = 0; c < 3; ++c)
                                 e[c] = o[c] * K;
                         },
                         [&](const uint16_t* s, uint16_t o[3]) {
                             int64_t v[3];
                             day(s, v);
                             for (int c = 0; c < 3; ++c)
                                 o[c] = (uint16_t)std::min<int64_t>(65535, std::max<int64_t>(0, v[c]));
                         }},
                        w, h, src, 3);
    }
}

TEST_F(TintTest, TemperatureExponentsAndNeutralPosition)
{
    float x[3];
    RZ_ColorTemperatureExponents(0.0f, x);
    EXPECT_NEAR(x[0], 1.525f, 1e-5f);
    EXPECT_NEAR(x[1], 1.0f, 1e-5f);
    EXPECT_NEAR(x[2], 0.525f, 1e-5f);
    RZ_ColorTemperatureExponents(1.0f, x);
    EXPECT_NEAR(x[0], 0.54f, 1e-5f);
    EXPECT_NEAR(x[1], 0.83f, 1e-5f);
    EXPECT_NEAR(x[2], 1.31f, 1e-5f);
    // At the neutral position all three exponents must be exactly 1, not merely close to 1.
    RZ_ColorTemperatureExponents(0.353851852f, x);
    EXPECT_EQ(x[0], 1.0f);
    EXPECT_EQ(x[1], 1.0f);
    EXPECT_EQ(x[2], 1.0f);

    // The default writes v or v - 1 in both tasks (called directly: the launcher skips the
    // neutral reduced run).
    int w, h;
    // dst[i] is compared with i below, so sample i of this picture holds level i.
    const Picture16 src = AllLevelsPicture(&w, &h);
    // Opacity 100 runs the reduced task and 99.999 runs the full task.
    for (float opacity : {100.0f, 99.999f}) {
        RZ_Params p = KernelRecord(w, h, {{0.353851852f}, kFlatCurve, {0.0f, opacity}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunDirect(RZ_calcPixelColorTemperature, w, h, src.data(), dst.data(), &p), 0);
        // Each level may come out at most one level lower than it went in.
        for (int i = 0; i < 65536; ++i)
            ASSERT_LE(i - (int)dst[i], 1) << "level " << i << " opacity " << opacity;
        // White must stay exactly white in both tasks.
        EXPECT_EQ(dst[65535], 65535);
    }
}

TEST_F(TintTest, WhitebalancePicks)
{
    const int w = 3, h = 1;
    // Three pixels: white, a mid grey, and a near-black pixel (1, 2, 0).
    const Picture16 src = {65535, 65535, 65535, 30000, 30000, 30000, 1, 2, 0};
    {
        // With pick (1, 1, 1) the reduced task's mean is 0.99999, so each gain is slightly below
        // 1. White becomes 65533, grey 30000 becomes 29999, and the levels 1 and 2 become 0 and 1.
        RZ_Params p = KernelRecord(w, h, {{0.0f, 0.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 100.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunDirect(RZ_calcPixelWhitebalance, w, h, src.data(), dst.data(), &p), 0);
        EXPECT_EQ(dst[0], 65533) << "the reduced task's mean 0.99999";
        EXPECT_EQ(dst[3], 29999);
        EXPECT_EQ(dst[6], 0);
        EXPECT_EQ(dst[7], 1);
    }
    {
        // With pick (1, 0, 0) the mean is 1/3. Red gets (1 - 2/3)² ≈ 0.111, while green and blue
        // get (4/3)² ≈ 1.778. White's green channel therefore exceeds 65535 and is clamped.
        RZ_Params p = KernelRecord(w, h, {{0.0f, 0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 100.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelWhitebalance", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_NEAR(dst[3] / 30000.0, 0.111, 0.001) << "red gain";
        EXPECT_NEAR(dst[4] / 30000.0, 1.778, 0.001) << "green gain";
        EXPECT_NEAR(dst[5] / 30000.0, 1.778, 0.001) << "blue gain";
        EXPECT_EQ(dst[1], 65535) << "clamped";
    }
}

TEST_F(TintTest, NeutralSettingsAndExtremes)
{
    const int w = 29, h = 13;
    const Picture16 src = NoisePicture(w, h, 3);
    // Runs the driver directly on a fresh destination with the given parameter rows and returns
    // that destination.
    auto run = [&](RZ_KernelDriver driver, const std::vector<std::vector<float>>& rows) {
        RZ_Params p = KernelRecord(w, h, rows);
        Picture16 dst(src.size());
        EXPECT_EQ(RunDirect(driver, w, h, src.data(), dst.data(), &p), 0);
        return dst;
    };
    // Bleach 0 and colour mix 0 write every level unchanged in the reduced task.
    EXPECT_EQ(run(RZ_calcPixelColorTint, {{0.0f}, kRisingMask, {0.0f, 100.0f}}), src);
    // Mix 0 leaves only the source term, so each level comes back as it does through the 0..1
    // round trip.
    const Picture16 mix0 = run(RZ_calcPixelColorMix, {{0.0f}, {0.0f, 0.0f, 0.9f, 0.7f, 0.3f}, {0.0f, 100.0f}});
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(mix0[i], RoundTrip(src[i]));
    // Colour mix 1 with a black colour: a neutral grey at each pixel's luminance (lowered by
    // the 0.001 guard of the colour's luminance 0.57735).
    const Picture16 grey = run(RZ_calcPixelColorMix, {{1.0f}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 100.0f}});
    // A black colour carries no hue, so the three channels of each pixel must be equal.
    for (size_t i = 0; i < src.size(); i += 3) {
        EXPECT_TRUE(grey[i] == grey[i + 1] && grey[i] == grey[i + 2]);
        EXPECT_NEAR(grey[i], Lum(&src[i]) * 65535.0f * (0.57734996f / 0.57834996f), 2.0f);
    }
    // Colour filter: hue 0 and 1 both red; intensity 0 leaves the picture almost unchanged;
    // "Entfärbung" 1 turns every pixel grey.
    EXPECT_EQ(run(RZ_calcPixelColorFilter, {{0.0f}, {0.25f}, {0.0f}, {0.0f, 100.0f}}),
              run(RZ_calcPixelColorFilter, {{1.0f}, {0.25f}, {0.0f}, {0.0f, 100.0f}}));
    // With intensity 0, each level may differ from the source by at most one.
    const Picture16 neutral = run(RZ_calcPixelColorFilter, {{0.3f}, {0.0f}, {0.0f}, {0.0f, 100.0f}});
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs((int)neutral[i] - (int)src[i]), 1) << i;
    // The third row sets the colour share as one minus its value (0.4 gave 0.6 above). A value of
    // 1 makes the share 0, so every channel takes the grey t.
    const Picture16 bleached = run(RZ_calcPixelColorFilter, {{0.3f}, {0.3f}, {1.0f}, {0.0f, 100.0f}});
    for (size_t i = 0; i < src.size(); i += 3)
        EXPECT_TRUE(bleached[i] == bleached[i + 1] && bleached[i] == bleached[i + 2]);
    // Colour gradient along a horizontal line through the middle row: that row keeps its
    // colour (up to the 0.001 luminance guard).
    const int mid = 6;
    // The line runs from x 0 to 1 at the middle row's y. For that row, py equals line[1] exactly,
    // so D = 0, wc = 0 and P is the pixel itself. The only change left is f = L / (L + 0.001) ·
    // 0.5 + 0.5.
    RZ_Params p = KernelRecord(w, h, {{0.5f}, {0.5f}, {0.0f, (float)mid / h, 1.0f, (float)mid / h},
                                      {0.0f, 0.0f, 0.9f, 0.8f, 0.45f}, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelTiltColor", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) {
            const size_t i = ((size_t)mid * w + x) * 3 + c;
            EXPECT_NEAR(dst[i], src[i], 1.0 + src[i] * 0.002) << x;
        }
    // Row 0 lies 6/13 of the height from the line, so wc = 4 · 0.5 · 0.46 ≈ 0.92.
    EXPECT_NE(dst[0], src[0]) << "far from the line the colour takes over";
}

TEST_F(TintTest, OriginalBlendMixesTheChainInput)
{
    const int w = 31, h = 22;
    const Picture16 original = NoisePicture(w, h, 8);
    const Picture16 current = NoisePicture(w, h, 9);
    // s is the slider, mode and opacity go into the combo row, and geometry adds a geometry set.
    struct Case {
        float s;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{0.0f, 0, 100.0f, false}, {0.85f, 0, 100.0f, false}, {0.3f, 1, 70.0f, true}, {0.5f, 0, 100.0f, false}};
    const std::vector<float> mask = CurveTable(kRisingMask);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        const float k = 2.0f * c.s - 1.0f;
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        RZ_Params p = KernelRecord(w, h, {{c.s}, kRisingMask});
        SetCombo(&p, 2, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 3);
        Picture16 results[2];
        RZ_Params q;
        // The kernel reads original as its source and blends into what the destination already
        // holds, so each run starts from a copy of current. q is copied on each run, and the
        // geometry opacity below reads the record left by the last run.
        for (int t = 0; t < 2; ++t) {
            testsupport::ThreadCountScope scope(t == 0 ? 1 : 8);
            q = p;
            results[t] = current;
            ASSERT_EQ(RunKernelByName("RZ_calcPixelOriginalBlend", w, h, original.data(), results[t].data(), 6, 6, &q), 0);
        }
        EXPECT_EQ(results[0], results[1]);
        for (size_t i = 0; i < current.size(); i += 3) {
            const uint16_t* cu = &current[i];
            const uint16_t* o = &original[i];
            const int x = (int)((i / 3) % w), y = (int)((i / 3) / w);
            for (int ch = 0; ch < 3; ++ch) {
                if (full) {
                    // Full task: the mask comes from the normalised luminance of current, and
                    // current is blended with original · k + current · (1 - k). With k 0.7 and M
                    // 1, this gives 0.7 · original + 0.3 · current.
                    const float M = mask[std::min(65535, (int)(65535.0f * Lum(cu)))];
                    const float e = cu[ch] * K * (1 - M) + (o[ch] * K * k + cu[ch] * K * (1 - k)) * M;
                    const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, 3, &q) : 1.0f;
                    ASSERT_EQ(results[0][i + ch], Compose(cu[ch], e, c.mode, c.opacity * 0.01f, g)) << i;
                } else {
                    // Reduced task: the mask index is the unscaled luminance, and the blend stays
                    // on the level scale before truncation.
                    const float M = mask[std::min(65535, (int)LumRaw(cu))];
                    const float e = cu[ch] * (1 - M) + (o[ch] * k + cu[ch] * (1 - k)) * M;
                    ASSERT_EQ(results[0][i + ch], Floor16(e)) << i;
                }
            }
        }
    }
    // k = -1 under a full mask: 2 x current - source, clamped.
    RZ_Params p = KernelRecord(w, h, {{0.0f}, kFlatCurve, {0.0f, 100.0f}});
    // With k = -1 and a mask of 1 the result is 2 · current - original. For example, 40000 and
    // 50000 give 30000, while 50000 and 20000 give 80000, which is clamped to 65535.
    Picture16 dst = current;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelOriginalBlend", w, h, original.data(), dst.data(), 6, 6, &p), 0);
    for (size_t i = 0; i < dst.size(); ++i)
        ASSERT_EQ(dst[i], std::min(65535, std::max(0, 2 * current[i] - original[i]))) << i;
}

TEST_F(TintTest, DaytimeNightAtBothEndsAndExtremeLevels)
{
    float l0[3], l1[3], night[3], p0, p1;
    RZ_DaytimeLight(0.0f, l0, &p0);
    RZ_DaytimeLight(1.0f, l1, &p1);
    // Both ends of the day must give the light of a 4875 temperature and an exponent of about
    // 3.98.
    RZ_UI_GetRGBFromTemperatur(&night[0], &night[1], &night[2], 4875.0f);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(l0[c], night[c]);
        EXPECT_FLOAT_EQ(l1[c], night[c]);
    }
    EXPECT_NEAR(p0, 3.980f, 1e-3f);
    EXPECT_NEAR(p1, 3.980f, 1e-3f);
    float noon[3], pn;
    RZ_DaytimeLight(0.5f, noon, &pn);
    EXPECT_NEAR(pn, 0.995f, 0.01f) << "about 1 at noon";

    // Levels 0 and 65535 in every channel combination, both slider ends, both tasks.
    const int w = 8, h = 2;
    // Channel c of pixel i is white when bit c of i is set, so the 16 pixels cover each of the
    // eight black and white combinations twice.
    Picture16 src((size_t)w * h * 3);
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            src[3 * i + c] = (i >> c) & 1 ? 65535 : 0;
    for (float s : {0.0f, 1.0f, 0.5f})
        for (bool full : {false, true}) {
            RZ_Params p = KernelRecord(w, h, {{s}, kFlatCurve});
            // Opacity 50 forces the full task; 100 keeps the reduced one.
            SetCombo(&p, 2, 0, full ? 50.0f : 100.0f);
            Picture16 dst(src.size());
            ASSERT_EQ(RunKernelByName("RZ_calcPixelDaytime", w, h, src.data(), dst.data(), 6, 6, &p), 0);
            // Pixel 0 is black in every channel and must stay 0.
            EXPECT_EQ(dst[0], 0);
        }
}

TEST_F(TintTest, CancelLeavesNoPartialPicture)
{
    // A taller picture than the other tests use.
    const int w = 40, h = 300;
    const Picture16 src = TestPicture(w, h, 91);
    const std::vector<std::pair<const char*, std::vector<std::vector<float>>>> cases = {
        {"RZ_calcPixelColorTint", {{0.4f}, kRisingMask}},
        {"RZ_calcPixelColorTemperature", {{0.7f}, kRisingMask}},
        {"RZ_calcPixelWhitebalance", {{0.0f, 0.0f, 0.7f, 0.5f, 0.4f}}},
        {"RZ_calcPixelColorMix", {{0.4f}, {0.0f, 0.0f, 0.9f, 0.7f, 0.3f}}},
        {"RZ_calcPixelColorFilter", {{0.4f}, {0.3f}, {0.2f}}},
        {"RZ_calcPixelTiltColor", {{0.4f}, {0.6f}, {0.1f, 0.4f, 0.9f, 0.6f}, {0.0f, 0.0f, 0.9f, 0.8f, 0.45f}}},
        {"RZ_calcPixelDaytime", {{0.3f}, kRisingMask}},
    };
    ExpectCancelLeavesNoPartialPictures(cases, w, h, src);
}
