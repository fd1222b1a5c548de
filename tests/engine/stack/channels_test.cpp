// Channel conversions and HSL blending: the grey and colour-map conversions at their edge
// values, the signed difference through its curve table, every HSL blend type against a
// scalar reference at probe pixels and its identities, thread-count independence, and the
// single HSV-to-RGB conversion.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "stack/RZ_channels.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::AllThreads;
using testsupport::NoisePicture;

using ChannelsSettings = testsupport::ThreadsAndLuminanceTest;

// Derives from the fixture that restores the thread count and luminance weights after each test,
// so the weights set here do not leak into other tests.
class ChannelsConvert : public ChannelsSettings {
protected:
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
};

// Each case runs a 1×1 picture through one conversion. With equal weights luminance is the
// truncated channel mean: 90001 / 3 gives 30000. The colour map scales the colour to length 65535:
// (3, 4, 0) has length 5, so 65535 × 3/5 = 39321 and 65535 × 4/5 = 52428; black gets the same
// value as the equal-channel pixel (1, 1, 1).
TEST_F(ChannelsConvert, GreyConversionsAtTheirEdgeValues)
{
    RZ_UI_SetLuminanzConvRGB(1.0f, 1.0f, 1.0f);
    struct Case {
        const char* name;
        void (*fn)(unsigned short*, int, int);
        Picture in, out;
    } cases[] = {
        {"luminance, equal thirds", RZ_UI_ChannelConvertLuminance, {30000, 30000, 30001}, {30000, 30000, 30000}},
        {"luminance, white stays white", RZ_UI_ChannelConvertLuminance, {65535, 65535, 65535}, {65535, 65535, 65535}},
        {"red", RZ_UI_ChannelConvertRedLuminance, {1, 2, 3}, {1, 1, 1}},
        {"green", RZ_UI_ChannelConvertGreenLuminance, {1, 2, 3}, {2, 2, 2}},
        {"blue", RZ_UI_ChannelConvertBlueLuminance, {1, 2, 3}, {3, 3, 3}},
        {"colour map, pure red", RZ_UI_ChannelConvertColorMap, {65535, 0, 0}, {65535, 0, 0}},
        {"colour map, (1, 1, 1)", RZ_UI_ChannelConvertColorMap, {1, 1, 1}, {37836, 37836, 37836}},
        {"colour map, black", RZ_UI_ChannelConvertColorMap, {0, 0, 0}, {37836, 37836, 37836}},
        {"colour map, (3, 4, 0)", RZ_UI_ChannelConvertColorMap, {3, 4, 0}, {39321, 52428, 0}},
    };
    for (const Case& c : cases) {
        Picture p = c.in;
        c.fn(p.data(), 1, 1);
        EXPECT_EQ(c.out, p) << c.name;
    }
}

// Each pixel is checked, within 1, against the weighted sum using the weights read back from the
// engine, at one thread and at all threads; the three output channels must be equal.
TEST_F(ChannelsConvert, LuminanceUsesTheEngineWeights)
{
    RZ_UI_SetLuminanzConvRGB(0.299f, 0.587f, 0.114f);
    const int w = 13, h = 11;
    const Picture src = NoisePicture(w, h, 2);
    for (int threads : {1, AllThreads()}) {
        RZ_UI_SetIdealThreadCount(threads);
        Picture p = src;
        RZ_UI_ChannelConvertLuminance(p.data(), w, h);
        float r, g, b;
        // The weights are read back rather than taken from the literals above, so the reference
        // uses the values the engine holds.
        RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
        for (size_t i = 0; i < src.size(); i += 3) {
            const double y = src[i] * (double)r + src[i + 1] * (double)g + src[i + 2] * (double)b;
            ASSERT_NEAR(y, p[i], 1.0);
            ASSERT_EQ(p[i], p[i + 1]);
            ASSERT_EQ(p[i], p[i + 2]);
        }
    }
}

// The result is 32767 plus half of the second picture minus the first, so equal pictures give
// mid-grey. Traced: 2000 − 1000 = 1000 gives 32767 + 500; 65535 − 0 gives 32767 + 32767; 0 − 40000
// gives 32767 − 20000.
TEST_F(ChannelsConvert, DifferenceThroughItsCurve)
{
    const Picture base = {1000, 20000, 65535, 0, 500, 40000};
    Picture p = base;
    RZ_UI_ChannelConvertDifference(p.data(), base.data(), 2, 1, 0.0f);
    EXPECT_EQ(Picture(6, 32767), p) << "equal pictures";

    Picture other = base;
    other[0] += 1000;  // brighter by 1000
    other[1] -= 1;     // darker by 1: arithmetic shift gives 32766
    other[3] = 65535;  // the largest difference
    other[5] = 0;
    p = base;
    RZ_UI_ChannelConvertDifference(p.data(), other.data(), 2, 1, 0.0f);
    EXPECT_EQ(32767 + 500, p[0]);
    EXPECT_EQ(32766, p[1]);
    EXPECT_EQ(32767 + 32767, p[3]);
    EXPECT_EQ(32767 - 20000, p[5]);

    // Strength 1 lifts small differences: (1000 / 65535)^0.25 x 65535 = 23033.
    p = base;
    // The darker-by-1 pixel is lifted too: (1 / 65535)^0.25 × 65535 is about 4096, half of it
    // 2048, so p[1] lands below 32767 − 1000.
    RZ_UI_ChannelConvertDifference(p.data(), other.data(), 2, 1, 1.0f);
    EXPECT_NEAR(32767 + 23033 / 2, p[0], 2);
    EXPECT_LT(p[1], 32767 - 1000);

    p = base;
    // A null second picture leaves the first unchanged even at a nonzero strength.
    RZ_UI_ChannelConvertDifference(p.data(), nullptr, 2, 1, 0.5f);
    EXPECT_EQ(base, p) << "null second picture";
}

// ---------------------------------------------------------------------------------------
// HSL blend
// ---------------------------------------------------------------------------------------

// Scalar reference of the coloured value C of each type (S, D on 0..1).
void ReferenceColoured(int type, const double* S, const double* D, double* C)
{
    // Type 0 keeps the source's hue and saturation, takes the value from the destination's green
    // channel and converts back through the six HSV sectors. A zero spread is raised to 0.001 so
    // the hue division stays finite; the hue then comes out 0.
    if (type == 0) {
        const double mx = std::max({S[0], S[1], S[2]}), mn = std::min({S[0], S[1], S[2]});
        double delta = mx - mn;
        if (delta <= 0)
            delta = 0.001;
        double H = 0, sat = 0;
        if (mx != 0) {
            sat = delta / mx;
            if (mx == S[0])
                H = (S[1] - S[2]) / delta;
            else if (mx == S[1])
                H = (S[2] - S[0]) / delta + 2;
            else
                H = (S[0] - S[1]) / delta + 4;
            H *= 60;
            if (H < 0)
                H += 360;
        }
        const double V = std::clamp(D[1], 0.0, 1.0);
        sat = std::clamp(sat, 0.001, 1.0);
        // Sector index 0 to 5 into the six rows of the table below, with f the position inside the
        // sector.
        const int i = std::min(5, (int)std::floor(H / 60));
        const double f = H / 60 - i, p = V * (1 - sat), q = V * (1 - sat * f),
                     t = V * (1 - sat * (1 - f));
        const double table[6][3] = {{V, t, p}, {q, V, p}, {p, V, t},
                                    {p, q, V}, {t, p, V}, {V, p, q}};
        for (int c = 0; c < 3; ++c)
            C[c] = table[i][c];
        return;
    }
    // Types 1 to 4 scale the source by one factor k, each divisor floored at 0.001 for a black
    // source: 1 is destination green over the source mean, 2 destination green over the source's
    // Rec. 709 luma, 3 the ratio of squared lengths, 4 the ratio of lengths.
    double k = 0;
    const double d2 = D[0] * D[0] + D[1] * D[1] + D[2] * D[2];
    const double s2 = S[0] * S[0] + S[1] * S[1] + S[2] * S[2];
    switch (type) {
    case 1: k = std::max(0.001, D[1]) / std::max(0.001, (S[0] + S[1] + S[2]) / 3); break;
    case 2:
        k = std::max(0.001, D[1]) / std::max(0.001, 0.2126 * S[0] + 0.7152 * S[1] + 0.0722 * S[2]);
        break;
    case 3: k = d2 / std::max(0.001, s2); break;
    case 4: k = std::sqrt(d2) / std::max(0.001, std::sqrt(s2)); break;
    }
    for (int c = 0; c < 3; ++c)
        C[c] = S[c] * k;
}

class ChannelsHslBlend : public ChannelsSettings {};

// Each type runs at a partial and a full strength. The one-thread and all-thread results must be
// identical, and each channel must be within 2 of 65535 × (C × a + D × (1 − a)), with blends above
// 1 capped at 65535 and negatives at 0.
TEST_F(ChannelsHslBlend, EveryTypeMatchesTheScalarReference)
{
    const int w = 17, h = 9;
    const Picture src = NoisePicture(w, h, 61);
    const Picture dst0 = NoisePicture(w, h, 62);
    for (int type = 0; type <= 4; ++type) {
        for (float a : {0.3f, 1.0f}) {
            Picture one = dst0, all = dst0;
            RZ_UI_SetIdealThreadCount(1);
            RZ_UI_HslBlend(w, h, src.data(), one.data(), type, a);
            RZ_UI_SetIdealThreadCount(AllThreads());
            RZ_UI_HslBlend(w, h, src.data(), all.data(), type, a);
            EXPECT_EQ(one, all) << "type " << type;
            for (size_t i = 0; i < src.size(); i += 3) {
                const double S[3] = {src[i] / 65535.0, src[i + 1] / 65535.0, src[i + 2] / 65535.0};
                const double D[3] = {dst0[i] / 65535.0, dst0[i + 1] / 65535.0,
                                     dst0[i + 2] / 65535.0};
                double C[3];
                ReferenceColoured(type, S, D, C);
                for (int c = 0; c < 3; ++c) {
                    const double blend = C[c] * a + D[c] * (1 - a);
                    const double expect = blend > 1 ? 65535 : std::max(0.0, 65535 * blend);
                    ASSERT_NEAR(expect, one[i + c], 2.0) << "type " << type << " at " << i;
                }
            }
        }
    }
}

// Strength 0 keeps the destination, within 1, for every type.
TEST_F(ChannelsHslBlend, Identities)
{
    const int w = 9, h = 4;
    const Picture src = NoisePicture(w, h, 63);
    const Picture dst0 = NoisePicture(w, h, 64);
    for (int type = 0; type <= 4; ++type) {
        Picture d = dst0;
        RZ_UI_HslBlend(w, h, src.data(), d.data(), type, 0.0f);
        for (size_t i = 0; i < d.size(); ++i)
            ASSERT_NEAR(dst0[i], d[i], 1) << "strength 0, type " << type;
    }
    // Type 4 at strength 1 on a destination of the source's length: the source colour.
    Picture d(src.size());
    for (size_t i = 0; i < src.size(); i += 3) {
        d[i] = src[i + 1];
        d[i + 1] = src[i + 2];
        d[i + 2] = src[i];
    }
    RZ_UI_HslBlend(w, h, src.data(), d.data(), 4, 1.0f);
    for (size_t i = 0; i < d.size(); ++i)
        ASSERT_NEAR(src[i], d[i], 2) << i;
    // Types outside 0 to 4 leave the destination untouched.
    for (int type : {5, -1}) {
        Picture e = dst0;
        RZ_UI_HslBlend(w, h, src.data(), e.data(), type, 1.0f);
        EXPECT_EQ(dst0, e) << type;
    }
}

// Hue runs from 0 up to but not including 1: zero saturation gives grey at the value, and a hue of
// 1 or below 0 writes nothing, so the 7s survive.
TEST(ChannelsHsv, ToRgb)
{
    float r = 7, g = 7, b = 7;
    RZ_UI_HSVtoRGB(&r, &g, &b, 0.3f, 0.0f, 0.4f);
    EXPECT_EQ(0.4f, r);
    EXPECT_EQ(0.4f, g);
    EXPECT_EQ(0.4f, b);
    r = g = b = 7;
    RZ_UI_HSVtoRGB(&r, &g, &b, 1.0f, 0.5f, 0.4f);
    EXPECT_EQ(7.0f, r) << "hue 1 leaves the outputs";
    RZ_UI_HSVtoRGB(&r, &g, &b, -0.1f, 0.5f, 0.4f);
    EXPECT_EQ(7.0f, g);
    // Expected values follow the sector table of ReferenceColoured; e.g. h 0.25, s 0.5, v 1:
    // sector floor(0.25 × 6) = 1, f 0.5, p = 0.5, q = 1 − 0.5 × 0.5 = 0.75, so sector 1 gives (q,
    // v, p) = (0.75, 1, 0.5).
    struct Case {
        float h, s, v, r, g, b;
    } cases[] = {{0.0f, 1.0f, 1.0f, 1, 0, 0},       {1.0f / 3, 1.0f, 1.0f, 0, 1, 0},
                 {0.5f, 1.0f, 1.0f, 0, 1, 1},       {5.0f / 6, 1.0f, 0.5f, 0.5f, 0, 0.5f},
                 {0.25f, 0.5f, 1.0f, 0.75f, 1.0f, 0.5f}};
    for (const Case& c : cases) {
        RZ_UI_HSVtoRGB(&r, &g, &b, c.h, c.s, c.v);
        EXPECT_NEAR(c.r, r, 1e-5) << c.h;
        EXPECT_NEAR(c.g, g, 1e-5) << c.h;
        EXPECT_NEAR(c.b, b, 1e-5) << c.h;
    }
}

}  // namespace
