// Saturation and hue kernels and their HSV form against scalar references (full and
// reduced task, 1 and 8 threads, in place), their documented looks and edge values.
#include "colour/RZ_colourhsv.h"
#include "colour/RZ_colourhue.h"
#include "colour_reference.h"
#include "core/RZ_math.h"
#include "stack/RZ_channels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace colourtest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using HueTest = TonalKernelTest;


// Returns the level index of x: 65535 x, truncated and clamped to 0..65535. NaN and negative
// values give 0, and 0.5 gives 32767.
int Ix(float x)
{
    const float v = 65535.0f * x;
    return !(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : (int)v;
}

// Copies a pixel's three levels into c, each multiplied by K.
void Px(const uint16_t* s, float c[3])
{
    for (int i = 0; i < 3; ++i)
        c[i] = s[i] * K;
}

// Range and distance of a hue (red, yellow, .. violet as 0..5).
int Range(float h, float* d)
{
    if (h >= 330.0f) {
        *d = 360.0f - h;
        return 0;
    }
    if (h < 30.0f) {
        *d = h;
        return 0;
    }
    // Outside red, the sectors are 60 degrees wide and centred on 60 k. Hue 100 gives k = 2 with
    // distance 20; hue 30 gives k = 1 with distance 30, the sector border.
    const int k = (int)((h + 30.0f) / 60.0f);
    *d = std::fabs(h - 60.0f * k);
    return k;
}

float LogCurve(float x, float e)
{
    // Computes ln(1 + x)^e / ln(2)^e, which maps 0 to 0 and 1 to 1. x is first quantised to a
    // level through Ix.
    return std::pow(std::log(1.0f + (float)Ix(x) / 65535.0f), e) * (1.0f / std::pow(std::log(2.0f), e));
}

// min(1, N T_c) of the curve step for channels x.
void CurveTerms(const float x[3], float e, float out[3])
{
    const float T[3] = {LogCurve(x[0], e), LogCurve(x[1], e), LogCurve(x[2], e)};
    const float sum = T[0] + T[1] + T[2];
    // N rescales the terms so they sum to the channel sum before each is clipped at 1. A zero sum
    // of terms leaves N at 1.
    const float N = sum > 0.0f ? (x[0] + x[1] + x[2]) / sum : 1.0f;
    for (int c = 0; c < 3; ++c)
        out[c] = std::min(1.0f, N * T[c]);
}

}  // namespace

TEST(ColourHsv, RoundTripsTheChartAndAgreesWithTheCoreConversion)
{
    const int w = 60, h = 40;
    const Picture16 chart = testsupport::ColourChartPicture(w, h);
    const Picture16 noise = NoisePicture(30, 30, 12);
    for (const Picture16* pic : {&chart, &noise})
        for (size_t i = 0; i < pic->size(); i += 3) {
            float c[3];
            Px(&(*pic)[i], c);
            float hue, s, v;
            // Black has no hue, so those pixels are skipped.
            if (!RZ_ColourToHSV(c[0], c[1], c[2], &hue, &s, &v))
                continue;
            float ch, cs, cv;
            RZ_UI_RGBtoHSV(c[0], c[1], c[2], &ch, &cs, &cv);
            EXPECT_EQ(s, cs);
            EXPECT_EQ(v, cv);
            // The core conversion gives hue in turns (0 to 1); the kernel conversion gives
            // degrees.
            EXPECT_NEAR(hue / 360.0f, ch, 2e-6f) << i;
            float back[3] = {-1, -1, -1};
            RZ_ColourFromHSV(hue, s, v, back);
            // Greys come back as (x, x - 0.001, x - 0.001): the floored chroma.
            const bool grey = (*pic)[i] == (*pic)[i + 1] && (*pic)[i] == (*pic)[i + 2];
            // Greys are left out of the round trip because of the floored chroma.
            for (int k = 0; k < 3 && !grey; ++k)
                ASSERT_LE(std::abs((int)(65535.0f * back[k] + 0.5f) - (int)(*pic)[i + k]), 1) << i << " ch " << k;
            float sh[3] = {-1, -1, -1};
            // Converting back from the core's HSV must agree with the kernel's result within 2e-5.
            RZ_UI_HSVtoRGB(&sh[0], &sh[1], &sh[2], ch, cs, cv);
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(back[k], sh[k], 2e-5f) << i;
        }
    // Ties at the largest channel go to red, then green; grey has hue 0; black reports V = 0.
    float hue, s, v;
    // Red and green tie at 0.5. Red counts as largest, giving 60 (0.5 - 0.2) / 0.3 = 60 degrees.
    ASSERT_TRUE(RZ_ColourToHSV(0.5f, 0.5f, 0.2f, &hue, &s, &v));
    EXPECT_EQ(hue, 60.0f * (0.3f / 0.3f));
    // Green and blue tie, and green counts, giving 120 + 60 = 180 degrees.
    ASSERT_TRUE(RZ_ColourToHSV(0.1f, 0.5f, 0.5f, &hue, &s, &v));
    EXPECT_FLOAT_EQ(hue, 180.0f);
    ASSERT_TRUE(RZ_ColourToHSV(0.4f, 0.4f, 0.4f, &hue, &s, &v));
    EXPECT_EQ(hue, 0.0f);
    // Chroma is floored at 0.001, so grey 0.4 gets saturation 0.0025 instead of 0.
    EXPECT_FLOAT_EQ(s, 0.001f / 0.4f);
    EXPECT_FALSE(RZ_ColourToHSV(0.0f, 0.0f, 0.0f, &hue, &s, &v));
    // Wrap: once up, then once down; an out-of-range sector leaves the colour.
    EXPECT_FLOAT_EQ(RZ_ColourWrapHue(350.0f + 30.0f), 20.0f);
    EXPECT_FLOAT_EQ(RZ_ColourWrapHue(10.0f - 40.0f), 330.0f);
    float keep[3] = {0.1f, 0.2f, 0.3f};
    // A NaN hue leaves the channels as they were.
    RZ_ColourFromHSV(std::nanf(""), 0.5f, 0.5f, keep);
    EXPECT_EQ(keep[2], 0.3f);
}

TEST_F(HueTest, KernelsFollowTheirReferences)
{
    const int w = 41, h = 36;
    const Picture16 src = TestPicture(w, h, 55);
    // The mask table is indexed by Ix of the luminance.
    const std::vector<float> mask = CurveTable(kRisingMask);
    float lr, lg, lb;
    RZ_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    auto lum = [&](const float c[3]) { return lr * c[0] + lg * c[1] + lb * c[2]; };

    // Vibrance and intensity, at a low and a high slider.
    auto vibrance = [&](float x, bool weighted, const uint16_t* s, float e[3], float* wOut) {
        // Exponent of the log curve: 2.5 x below 0.5 and 10 (x - 0.375) above, meeting at 1.25. x
        // = 0.3 gives 0.75 and x = 0.8 gives 4.25.
        const float ex = x < 0.5f ? 2.5f * x : 10.0f * (x - 0.375f);
        float c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = 0.999f * (s[i] * K) + 0.001f;
        float t[3];
        CurveTerms(c, ex, t);
        const float k = mask[Ix(lum(c))];
        float w = 1.0f;
        if (weighted) {
            float hue, S, V;
            RZ_ColourToHSV(c[0], c[1], c[2], &hue, &S, &V);
            const float I = hue < 30.0f ? (150.0f + hue) / 180.0f : std::fabs(210.0f - hue) / 180.0f;
            w = x >= 0.5f ? 1.0f - 0.5f * (std::sqrt(I) + S) : 1.0f - (0.6f * S * S + 0.4f * x);
        }
        for (int i = 0; i < 3; ++i)
            e[i] = c[i] * (1.0f - k) + t[i] * k;  // before the weight
        *wOut = w;
        (void)c;
    };
    auto lifted = [](const uint16_t* s, float c[3]) {
        for (int i = 0; i < 3; ++i)
            c[i] = 0.999f * (s[i] * K) + 0.001f;
    };
    std::vector<KernelCase> cases;
    for (float x : {0.3f, 0.8f}) {
        // Each slider adds a vibrance case and an intensity case. The 2 and 3 match the combo and
        // geometry rows the full-task check below sets for these kernels, and no float reference
        // is given.
        cases.push_back({"RZ_calcPixelColorVibrance", {{x}, kRisingMask}, 2, 3, nullptr,
                         [=](const uint16_t* s, uint16_t o[3]) {
                             float t[3], c[3], wv;
                             vibrance(x, true, s, t, &wv);
                             lifted(s, c);
                             // The weight is applied in level units and the sum is truncated to a
                             // level.
                             const float W = 65535.0f * wv;
                             for (int i = 0; i < 3; ++i)
                                 o[i] = (uint16_t)(int)(t[i] * W + c[i] * (65535.0f - W));
                         }});
        cases.push_back({"RZ_calcPixelColorIntensity", {{x}, kRisingMask}, 2, 3, nullptr,
                         [=](const uint16_t* s, uint16_t o[3]) {
                             float t[3], wv;
                             vibrance(x, false, s, t, &wv);
                             for (int i = 0; i < 3; ++i)
                                 o[i] = LevelOf(t[i]);
                         }});
    }

    // Hue shift: red +40, yellow -60, green +90, cyan -120, blue +30, violet -10 degrees.
    const float hs[6] = {(40.0f + 180.0f) / 360.0f, (-60.0f + 180.0f) / 360.0f, (90.0f + 180.0f) / 360.0f,
                         (-120.0f + 180.0f) / 360.0f, (30.0f + 180.0f) / 360.0f, (-10.0f + 180.0f) / 360.0f};
    auto hueShift = [=](const uint16_t* s, bool reduced, float back[3], float* W) {
        float c[3];
        Px(s, c);
        // Black keeps red's turn and a weight of 1.
        float hue = 0, S = 0, V = 0, wr = 1.0f, alpha = 360.0f * hs[0] - 180.0f;
        // Hue and saturation are taken from the squared channels.
        if (RZ_ColourToHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2], &hue, &S, &V)) {
            float d;
            const int r = Range(hue, &d);
            alpha = 360.0f * hs[r] - 180.0f;
            const float expo[6] = {1.0f, 1.0f, 0.8f, 0.6f, 0.5f, 0.6f};
            // Red and yellow fall off linearly to 0 at 30 degrees from their centre. The other
            // sectors quantise 1 - d / 30 to a level and raise it to their exponent.
            if (r <= 1)
                wr = reduced ? 1.0f - d / 30.0f : 1.0f - d * (1.0f / 30.0f);
            else if (reduced)
                wr = std::pow((float)(int)(65535.0f - 2184.5f * d) / 65535.0f, expo[r]);
            else
                wr = std::pow((float)Ix(1.0f - d * (1.0f / 30.0f)) / 65535.0f, expo[r]);
        } else {
            S = 0.0f;
        }
        // The saturation index clamps to 65535 above 1 and to 65 below 0.001.
        const int index = S > 1.0f ? 65535 : S < 0.001f ? 65 : Ix(S);
        S = std::min(1.0f, std::max(0.001f, S));
        *W = wr * std::pow((float)index / 65535.0f, 0.1f);
        // sq starts as the squares, so a NaN hue leaves the squared colour as it is.
        float sq[3] = {c[0] * c[0], c[1] * c[1], c[2] * c[2]};
        RZ_ColourFromHSV(RZ_ColourWrapHue(hue + alpha), S, V, sq);
        for (int i = 0; i < 3; ++i)
            back[i] = std::sqrt((float)Ix(sq[i]) / 65535.0f);
    };
    std::vector<std::vector<float>> shiftRows;
    for (float v : hs)
        shiftRows.push_back({v});
    cases.push_back({"RZ_calcPixelHueShift", shiftRows, 6, 7,
                     [=](const uint16_t* s, float e[3]) {
                         float back[3], W, c[3];
                         hueShift(s, false, back, &W);
                         Px(s, c);
                         for (int i = 0; i < 3; ++i)
                             e[i] = c[i] * (1.0f - W) + W * back[i];
                     },
                     [=](const uint16_t* s, uint16_t o[3]) {
                         float back[3], W, c[3];
                         hueShift(s, true, back, &W);
                         Px(s, c);
                         const float O = 65535.0f * W;
                         for (int i = 0; i < 3; ++i)
                             o[i] = (uint16_t)(int)((65535.0f - O) * c[i] + O * back[i]);
                     }});

    // Hue exposure: red 0.9, yellow 0.2, green 0.7, cyan 0.4, blue 1.0, violet 0.0.
    const float he[6] = {0.9f, 0.2f, 0.7f, 0.4f, 1.0f, 0.0f};
    auto exposeFactor = [=](const float c[3]) {
        // a maps the slider to -1..1; black keeps red's a and gets S = 0.
        float hue = 0, S = 0, V, w = 1.0f, a = 2.0f * he[0] - 1.0f;
        if (RZ_ColourToHSV(c[0] * c[0], c[1] * c[1], c[2] * c[2], &hue, &S, &V)) {
            float d;
            const int r = Range(hue, &d);
            w = 1.0f - d * 0.0333333f;
            a = 2.0f * he[r] - 1.0f;
        } else {
            S = 0.0f;
        }
        const float l = lum(c);
        // The factor is (sqrt(w) S a + 1) l / (l + 0.001). Black (l = 0) gets factor 0, and the
        // second part scales a 0.01 luminance by about 0.909.
        return (std::sqrt(std::max(0.0f, w)) * S * a + 1.0f) * l / (l + 0.001f);
    };
    std::vector<std::vector<float>> exposeRows;
    for (float v : he)
        exposeRows.push_back({v});
    cases.push_back({"RZ_calcPixelHueExpose", exposeRows, 6, 7,
                     [=](const uint16_t* s, float e[3]) {
                         float c[3];
                         Px(s, c);
                         const float F = exposeFactor(c);
                         for (int i = 0; i < 3; ++i)
                             e[i] = std::min(1.0f, std::max(0.0f, c[i] * F));
                     },
                     [=](const uint16_t* s, uint16_t o[3]) {
                         float c[3];
                         Px(s, c);
                         const float F = exposeFactor(c);
                         for (int i = 0; i < 3; ++i)
                             o[i] = LevelOf(c[i] * F);
                     }});

    // HSL: hue +0.15 turn, saturation +0.3, value -0.2.
    auto hsl = [=](const uint16_t* s, float e[3]) {
        float c[3];
        Px(s, c);
        float hue = 0, S = 0, V = 0;
        if (!RZ_ColourToHSV(c[0], c[1], c[2], &hue, &S, &V))
            hue = S = 0.0f;
        float n[3] = {c[0], c[1], c[2]};
        RZ_ColourFromHSV(RZ_ColourWrapHue(hue + 360.0f * (0.65f - 0.5f)),
                         std::min(1.0f, std::max(0.001f, S + (2.0f * 0.65f - 1.0f))),
                         std::min(1.0f, std::max(0.0f, V + (2.0f * 0.4f - 1.0f))), n);
        const float k = mask[Ix(lum(c))];
        for (int i = 0; i < 3; ++i)
            e[i] = c[i] * (1.0f - k) + n[i] * k;
    };
    cases.push_back({"RZ_calcPixelHSL", {{0.65f}, {0.65f}, {0.4f}, kRisingMask}, 4, 5, hsl,
                     [=](const uint16_t* s, uint16_t o[3]) {
                         float e[3];
                         hsl(s, e);
                         for (int i = 0; i < 3; ++i)
                             o[i] = LevelOf(e[i]);
                     }});

    // AdjustHSL around (0.8, 0.3, 0.2): hue -0.1 turn, saturation +0.4, value +0.6,
    // tolerance 0.3.
    const float ref[3] = {0.8f, 0.3f, 0.2f};
    auto adjust = [=](const uint16_t* s, float e[3]) {
        // A = 0.4 * 0.3^0.1 + 0.55 ≈ 0.905, so the weight is nonzero only while the hue distance
        // stays under (1 - A) * 360 ≈ 34 degrees.
        const float A = 0.4f * std::pow(0.3f, 0.1f) + 0.55f;
        float rh, rS, rV;
        RZ_ColourToHSV(ref[0], ref[1], ref[2], &rh, &rS, &rV);
        float c[3];
        Px(s, c);
        float hue = 0, S = 0, V = 0;
        if (!RZ_ColourToHSV(c[0], c[1], c[2], &hue, &S, &V))
            hue = S = V = 0.0f;
        // The hue distance is taken the short way round the circle.
        const float d = std::fabs(rh - hue), dist = std::min(d, 360.0f - d);
        // W falls linearly from 1 at the reference hue and is scaled down as saturation and value
        // move away from the reference's.
        const float W = std::max(0.0f, 1.0f - dist / 360.0f - A) / (1.0f - A) * (1.0f - std::fabs(rS - S)) *
                        (1.0f - std::fabs(rV - V));
        e[0] = c[0];
        e[1] = c[1];
        e[2] = c[2];
        // Hue turns by -36 W degrees, saturation grows by 0.8 W S, and value rises by 0.15 W.
        RZ_ColourFromHSV(RZ_ColourWrapHue(hue + 360.0f * (0.4f - 0.5f) * W),
                         std::min(1.0f, std::max(0.001f, S + 2.0f * (2.0f * 0.7f - 1.0f) * W * S)),
                         std::min(1.0f, std::max(0.0f, V + 0.25f * (2.0f * 0.8f - 1.0f) * W)), e);
    };
    cases.push_back({"RZ_calcPixelAdjustHSL", {{0.4f}, {0.7f}, {0.8f}, {0.3f}, {0.0f, 0.0f, ref[0], ref[1], ref[2]}},
                     5, 6, adjust,
                     [=](const uint16_t* s, uint16_t o[3]) {
                         float e[3];
                         adjust(s, e);
                         for (int i = 0; i < 3; ++i)
                             o[i] = LevelOf(e[i]);
                     }});

    // Chroma balance: strength 0.7, iterations 0.3 (n = 6).
    auto chroma = [=](const uint16_t* s, float e[3]) {
        const float sigma = 0.07f;
        // n = (int)(5.7 + 0.1) + 1 = 6 iterations, and ex = 10 * (0.0315 + 0.125) = 1.565.
        const int n = (int)(19.0f * 0.3f + 0.1f) + 1;
        const float ex = 10.0f * ((sigma * 1.5f * (float)n) / 20.0f + 0.5f - 0.375f);
        float c[3];
        Px(s, c);
        // v = min(1, 15 l0), so pixels with luminance of 1/15 or more take the full step. Black
        // gets v = 0 and stays black.
        const float l0 = lum(c), v = std::min(1.0f, 15.0f * l0);
        float x[3] = {c[0], c[1], c[2]};
        for (int it = 0; it < n; ++it) {
            const float q[3] = {x[0] * x[0] + 0.001f, x[1] * x[1] + 0.001f, x[2] * x[2] + 0.001f};
            const float l = lum(x);
            // f pulls each channel down by its squared value, more strongly as the luminance
            // falls.
            const float f = sigma * std::sqrt((1.0f - l) / (q[0] * q[0] + q[1] * q[1] + q[2] * q[2]));
            float y[3];
            for (int i = 0; i < 3; ++i)
                y[i] = std::max(0.001f, x[i] - q[i] * f);
            // k restores the luminance to v l after the pull.
            const float k = v * l / lum(y);
            for (int i = 0; i < 3; ++i)
                x[i] = std::min(1.0f, x[i] * (1.0f - v) + y[i] * k);
        }
        float t[3];
        CurveTerms(x, ex, t);
        // The mask is read at the source luminance, not the balanced one.
        const float m = mask[Ix(l0)];
        for (int i = 0; i < 3; ++i)
            e[i] = c[i] * (1.0f - m) + t[i] * m;
    };
    cases.push_back({"RZ_calcPixelBalanceChroma", {{0.7f}, {0.3f}, kRisingMask}, 3, 4, chroma,
                     [=](const uint16_t* s, uint16_t o[3]) {
                         float e[3];
                         chroma(s, e);
                         for (int i = 0; i < 3; ++i)
                             o[i] = LevelOf(e[i]);
                     }});

    for (const KernelCase& c : cases)
        CheckKernelCase(c, w, h, src, 3);

    // Vibrance's full task starts from the lifted colour: mode 1 (the larger) at 70 %
    // with geometry, composed from the lifted levels.
    for (const char* name : {"RZ_calcPixelColorVibrance", "RZ_calcPixelColorIntensity"}) {
        const bool weighted = std::string(name).find("Vibrance") != std::string::npos;
        RZ_Params p = KernelRecord(w, h, {{0.8f}, kRisingMask});
        SetCombo(&p, 2, 1, 70.0f);
        AddGeometrySet(&p, 3);
        RZ_Params q;
        const Picture16 dst = RunEverywhere(name, w, h, src, p, &q);
        // i steps over every third pixel, and 3 i is that pixel's first value.
        for (size_t i = 0; i < src.size() / 3; i += 3) {
            float t[3], c[3], wv;
            vibrance(0.8f, weighted, &src[3 * i], t, &wv);
            lifted(&src[3 * i], c);
            // Geometry opacity from the prepared record q at the pixel's x and y.
            const float g = RZ_calcGeometryMethodOpacity((int)(i % w), (int)(i / w), w, h, 3, &q);
            for (int ch = 0; ch < 3; ++ch) {
                const float e = c[ch] * (1.0f - wv) + wv * t[ch];
                // Mode 1 takes the larger of source and effect for each channel.
                float r = std::max(c[ch], e);
                // Opacity 70 mixes 70 % of that with 30 % of the source.
                r = r * 0.7f + c[ch] * 0.3f;
                r = std::min(1.0f, std::max(0.0f, r));
                if (g < 1.0f)
                    r = g > 0.0f ? r * g + c[ch] * (1.0f - g) : c[ch];
                ASSERT_EQ(dst[3 * i + ch], (uint16_t)(int)(65535.0f * r)) << name << " pixel " << i;
            }
        }
    }
}

TEST_F(HueTest, DocumentedLooksOfGreysAndBlack)
{
    // Greys 0 (black), 0.01, 0.02, 0.05, 0.5 and a pure colour at a range border (hue 30).
    const float greys[5] = {0.0f, 0.01f, 0.02f, 0.05f, 0.5f};
    const int w = 6, h = 1;
    Picture16 src((size_t)w * 3);
    for (int i = 0; i < 5; ++i)
        src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = (uint16_t)(int)(65535.0f * greys[i]);
    // Hue 30 in the squared domain: red^2 = 1, green^2 = 0.5, blue 0.
    src[15] = 65535;
    // sqrt(0.5) makes green square back to 0.5, which puts the hue at 30 degrees.
    src[16] = (uint16_t)(int)(65535.0f * std::sqrt(0.5f));
    src[17] = 0;
    // The combo row follows the controls: mode 0 at opacity 100.
    auto run = [&](const char* name, std::vector<std::vector<float>> rows) {
        rows.push_back({0.0f, 100.0f});
        RZ_Params p = KernelRecord(w, h, rows);
        Picture16 dst(src.size());
        EXPECT_EQ(RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &p), 0) << name;
        return dst;
    };
    // Vibrance and intensity lift black to 65 per channel, whatever the slider; exponent 0
    // moves intensity to the channel mean under a full mask.
    for (float x : {0.0f, 0.5f, 1.0f}) {
        for (const char* name : {"RZ_calcPixelColorVibrance", "RZ_calcPixelColorIntensity"}) {
            const Picture16 dst = run(name, {{x}, kFlatCurve});
            // The lift of 0.001 gives black (int)65.535 = 65 levels.
            EXPECT_EQ(dst[0], 65) << name << " " << x;
            EXPECT_EQ(dst[2], 65) << name << " " << x;
        }
    }
    {
        const Picture16 colour = {60000, 20000, 5000};
        RZ_Params p = KernelRecord(1, 1, {{0.0f}, kFlatCurve, {0.0f, 100.0f}});
        Picture16 dst(3);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelColorIntensity", 1, 1, colour.data(), dst.data(), 6, 6, &p), 0);
        // Exponent 0 makes every log term 1, so N is the channel sum divided by 3 and each channel
        // becomes the lifted mean of 60000, 20000 and 5000 (sum 85000).
        const float mean = (0.999f * (85000.0f * K) + 0.003f) / 3.0f;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(dst[c], 65535.0f * mean, 1.5f);
    }
    // HueShift: black stays black, greys below about 0.0316 come out as (x, 0, 0),
    // brighter greys keep a fading red tint; the border hue is not turned by "Rot" and
    // "Gelb" at +90 degrees.
    {
        // Hue 30 lies 30 degrees from both the red and the yellow centre, so both weights are 1 -
        // 30 / 30 = 0.
        const Picture16 turned = run("RZ_calcPixelHueShift", {{0.75f}, {0.75f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}});
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(turned[15 + c], src[15 + c], 2) << "hue 30 is on a border";
        const Picture16 dst = run("RZ_calcPixelHueShift", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}});
        EXPECT_EQ(dst[0], 0);
        EXPECT_EQ(dst[1], 0);
        // Greys 0.01 and 0.02 keep their red level and lose green and blue.
        for (int i : {1, 2}) {
            EXPECT_NEAR(dst[3 * i], src[3 * i], 1.0f + 0.5f / (src[3 * i] * K)) << greys[i];
            EXPECT_LE(dst[3 * i + 1], 1) << greys[i];
            EXPECT_LE(dst[3 * i + 2], 1) << greys[i];
        }
        EXPECT_LT(dst[10], src[10]) << "0.05 keeps a tint";
        EXPECT_GT(dst[10], src[10] / 2);
        EXPECT_NEAR(dst[12], src[12], 2) << "0.5 nearly grey";
        // Grey 0.5 loses a little green, ending near 0.4994.
        EXPECT_NEAR(dst[13], 0.4994f * 65535.0f, 40.0f);
    }
    // At the defaults no hue turns: the neutral HueShift differs from the source only by
    // the rounding of the squares and the square-root table (coloured pixels).
    {
        const Picture16 colours = NoisePicture(20, 10, 4);
        // Sliders of 0.5 turn no sector.
        RZ_Params p = KernelRecord(20, 10, {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.0f, 100.0f}});
        Picture16 dst(colours.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelHueShift", 20, 10, colours.data(), dst.data(), 6, 6, &p), 0);
        for (size_t i = 0; i < colours.size(); i += 3) {
            const int mx = std::max({colours[i], colours[i + 1], colours[i + 2]});
            const int mn = std::min({colours[i], colours[i + 1], colours[i + 2]});
            if (mx - mn < 2000 || mn < 3000)
                continue;  // greys and dark channels take the documented red tint / table steps
            // The square-root table's step at level v is about 1 / (2 v K) levels.
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(dst[i + c], colours[i + c], 1.0f + 0.5f / (colours[i + c] * K)) << i;
        }
    }
    // HueExpose at "Rot" high multiplies a 0.01 grey by 10; at the defaults dark pixels
    // are scaled by l / (l + 0.001) and black stays black.
    {
        const Picture16 dst = run("RZ_calcPixelHueExpose", {{1.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}});
        // Grey 0.01 squares to V = 0.0001 with saturation 0.001 / 0.0001 = 10. At a = 1 the factor
        // is (10 + 1) * 0.01 / 0.011 = 10.
        EXPECT_NEAR(dst[3], 10.0f * src[3], 12.0f);
        const Picture16 neutral = run("RZ_calcPixelHueExpose", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}});
        EXPECT_EQ(neutral[0], 0);
        // At a = 0 only l / (l + 0.001) = 0.01 / 0.011 ≈ 0.909 remains.
        EXPECT_NEAR(neutral[3], src[3] * (0.01f / 0.011f), 2.0f);
    }
    // HSL at the defaults under a full mask: grey x becomes (x, x - 0.001, x - 0.001).
    {
        const Picture16 dst = run("RZ_calcPixelHSL", {{0.5f}, {0.5f}, {0.5f}, kFlatCurve});
        // Sliders of 0.5 change nothing, so only the chroma floor lowers green and blue by 0.001.
        for (int i = 1; i < 5; ++i) {
            const float x = src[3 * i] * K;
            EXPECT_NEAR(dst[3 * i], src[3 * i], 1.0f) << greys[i];
            EXPECT_NEAR(dst[3 * i + 1], 65535.0f * (x - 0.001f), 1.5f) << greys[i];
            EXPECT_EQ(dst[3 * i + 1], dst[3 * i + 2]);
        }
    }
    // BalanceChroma: "Iterationen" 0 runs once, 1 twenty times (more pull); black stays
    // black.
    {
        const Picture16 colour = {0, 0, 0, 60000, 20000, 5000};
        Picture16 once(6), many(6), ten(6);
        // An iterations slider of 0 gives n = (int)0.1 + 1 = 1; a slider of 1 gives (int)19.1 + 1
        // = 20.
        RZ_Params p = KernelRecord(2, 1, {{1.0f}, {0.0f}, kFlatCurve, {0.0f, 100.0f}});
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBalanceChroma", 2, 1, colour.data(), once.data(), 6, 6, &p), 0);
        p = KernelRecord(2, 1, {{1.0f}, {1.0f}, kFlatCurve, {0.0f, 100.0f}});
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBalanceChroma", 2, 1, colour.data(), many.data(), 6, 6, &p), 0);
        EXPECT_EQ(once[0], 0);
        EXPECT_EQ(many[2], 0);
        EXPECT_NE(once, many);
        // The gap between red and blue must shrink with more iterations.
        EXPECT_LT(many[3] - many[5], once[3] - once[5]) << "twenty iterations pull the channels closer";
    }
}

TEST_F(HueTest, AdjustHSLAtHighToleranceChangesOnlyNearHues)
{
    // Reference pure red; pixels of full saturation and value at hues 0, 10, 17, 19, 40
    // and 340 degrees; "Toleranz" at its high end (18 degrees).
    const float hues[6] = {0.0f, 10.0f, 17.0f, 19.0f, 40.0f, 340.0f};
    const int w = 6, h = 1;
    Picture16 src((size_t)w * 3);
    for (int i = 0; i < w; ++i) {
        float c[3] = {0, 0, 0};
        RZ_ColourFromHSV(hues[i], 1.0f, 1.0f, c);
        for (int k = 0; k < 3; ++k)
            src[3 * i + k] = (uint16_t)(int)(65535.0f * c[k] + 0.5f);
    }
    // Rows: hue 0.6, saturation 0.5, value 0.5, tolerance 1.0, reference pure red. Tolerance 1
    // gives A = 0.95, so only hues within 0.05 * 360 = 18 degrees get a weight.
    RZ_Params p = KernelRecord(w, h, {{0.6f}, {0.5f}, {0.5f}, {1.0f}, {0.0f, 0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelAdjustHSL", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    auto changed = [&](int i) {
        for (int k = 0; k < 3; ++k)
            if (std::abs((int)dst[3 * i + k] - (int)src[3 * i + k]) > 1)
                return true;
        return false;
    };
    EXPECT_TRUE(changed(0));
    EXPECT_TRUE(changed(1));
    EXPECT_TRUE(changed(2));
    // 19 degrees lies past the 18-degree limit.
    EXPECT_FALSE(changed(3));
    EXPECT_FALSE(changed(4));
    EXPECT_FALSE(changed(5)) << "340 degrees is 20 away along the circle";
}

TEST_F(HueTest, FailureAndCancel)
{
    const int w = 40, h = 300;
    const Picture16 src = TestPicture(w, h, 66);
    RZ_Params chroma = KernelRecord(w, h, {{0.5f}, {0.2f}, kRisingMask});
    // Each allocation of BalanceChroma fails in turn, and the destination must stay as it was.
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelBalanceChroma", w, h, src, chroma, 1);
    const std::vector<std::pair<const char*, std::vector<std::vector<float>>>> cases = {
        {"RZ_calcPixelColorVibrance", {{0.7f}, kRisingMask}},
        {"RZ_calcPixelColorIntensity", {{0.7f}, kRisingMask}},
        {"RZ_calcPixelHueShift", {{0.6f}, {0.4f}, {0.6f}, {0.4f}, {0.6f}, {0.4f}}},
        {"RZ_calcPixelHueExpose", {{0.6f}, {0.4f}, {0.6f}, {0.4f}, {0.6f}, {0.4f}}},
        {"RZ_calcPixelHSL", {{0.6f}, {0.6f}, {0.6f}, kRisingMask}},
        {"RZ_calcPixelAdjustHSL", {{0.6f}, {0.6f}, {0.6f}, {0.3f}, {0.0f, 0.0f, 1.0f, 0.0f, 0.0f}}},
        {"RZ_calcPixelBalanceChroma", {{0.5f}, {0.2f}, kRisingMask}},
    };
    // Cancelling any of these kernels must leave no partly written picture.
    ExpectCancelLeavesNoPartialPictures(cases, w, h, src);
}
