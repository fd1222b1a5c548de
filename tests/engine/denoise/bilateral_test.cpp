// Colour clouds, banding and sky smoothing against their plain scalar references (probe
// pictures from 1 x 1 to 37 x 23, plain and blending task, panorama), the cases of each
// family (tables, flat and structured windows, neutral curves), the widths around the split
// zones, a run after a wider kernel, and the driver contract (threads, in place, geometry,
// progress, failed buffers, cancel).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "bilateral_reference.h"
#include "smallkernel_support.h"

namespace {

using namespace bilateraltest;
using testsupport::RunKernelByName;
using tonaltest::kFlatCurve;

using BilateralDeNoise = tonaltest::TonalKernelTest;

const std::vector<float> kSkyRow = {0.0f, 0.0f, 0.39f, 0.50f, 0.74f};

// The operator rows of a family: radius, amount, curve (or sky colour).
std::vector<std::vector<float>> Rows(int family, float radius, float amount,
                                     const std::vector<float>& curve = smallkerneltest::kBell)
{
    return {{radius}, {amount}, family == kSky ? kSkyRow : curve, {0.0f, 100.0f}};
}

TEST_F(BilateralDeNoise, EachKernelFollowsItsReference)
{
    // Radius 0.012 (r0 6, step 1) and 0.05 (r0 25, step 2, r 24).
    for (int family : {kClouds, kBanding, kSky})
        ExpectProbesFollowReference(family, {Rows(family, 0.012f, 0.6f), Rows(family, 0.05f, 0.6f)}, 31);
}

TEST_F(BilateralDeNoise, SplitEqualsThePlainWalkAtEveryWidthAroundTheZones)
{
    // Radius 0.01: r0 5, lx_max 5 or 7.
    for (int family : {kClouds, kBanding, kSky})
        ExpectEveryWidthFollowsReference(family, Rows(family, 0.01f, 0.7f));
}

TEST_F(BilateralDeNoise, AfterAWiderKernelTheResultIsTheSame)
{
    const int w = 37, h = 23;
    const Picture16 src = testsupport::NoisePicture(w, h, 12);
    for (int family : {kClouds, kBanding, kSky}) {
        SCOPED_TRACE(KernelName(family));
        const RZ_Params rec = Launched(KernelName(family), w, h, Rows(family, 0.014f, 0.5f));
        const Picture16 first = RunNamed(KernelName(family), src, w, h, rec);
        // The widest window leaves localexp and the tables filled far beyond this radius.
        const RZ_Params wide = Launched(KernelName(family), w, h, Rows(family, 1.0f, 0.9f));
        RunNamed(KernelName(family), src, w, h, wide);
        RunNamed(KernelName(kSky), src, w, h, Launched(KernelName(kSky), w, h, Rows(kSky, 1.0f, 0.9f)));
        EXPECT_EQ(RunNamed(KernelName(family), src, w, h, rec), first);
    }
}

TEST_F(BilateralDeNoise, KeepsTheDriverContract)
{
    for (int family : {kClouds, kBanding, kSky}) {
        sharpentest::Contract c{KernelName(family), Rows(family, 0.02f, 0.6f), 4, false, 31, 70};
        sharpentest::ExpectContract(c);
    }
}

TEST_F(BilateralDeNoise, ColourCloudsCases)
{
    const int w = 9, h = 7;
    // Range table: entry 0 about 100, a difference of 655 halves it.
    RunNamed(KernelName(kClouds), testsupport::NoisePicture(w, h, 3), w, h, Launched(KernelName(kClouds), w, h, Rows(kClouds, 0.01f, 0.5f)));
    EXPECT_NEAR(RZ_temp3_table[0], 100.0f, 1e-3f);
    EXPECT_NEAR(RZ_temp3_table[655] / RZ_temp3_table[0], 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(RZ_temp3_table[0], 1.0f / 0.0100000007f);

    // A flat window (one luminance, colours differing): the bilateral mean colour carried to
    // the pixel's luminance; here every pixel has the same colour pair mean, so the picture
    // ends grey-balanced toward the mean of the two colours.
    Picture16 two((size_t)w * h * 3);
    RZ_Params rec = Launched(KernelName(kClouds), w, h, Rows(kClouds, 0.01f, 0.5f, kFlatCurve));
    for (int i = 0; i < w * h; ++i) {
        // Two colours of equal luminance: red and green raised so that Y matches.
        const bool a = (i % 2) == 0;
        two[(size_t)i * 3] = a ? 30000 : 20000;
        two[(size_t)i * 3 + 1] = a ? 20000 : (uint16_t)(20000 + (int)(10000.0f * rec.lumr / rec.lumg));
        two[(size_t)i * 3 + 2] = 20000;
    }
    const Picture16 flat = RunNamed(KernelName(kClouds), two, w, h, rec);
    ExpectNear(flat, Reference(kClouds, two, w, h, rec, rec, false, false, 0, 1.0f), w);
    const size_t mid = ((size_t)3 * w + 4) * 3;
    EXPECT_LT(std::abs((int)flat[mid] - (int)flat[mid + 3]), std::abs((int)two[mid] - (int)two[mid + 3]) / 4);

    // A structured window (a bright pixel on black: mean difference far above 2048): the
    // pixel keeps its colour up to the luminance map's rounding.
    Picture16 spot((size_t)w * h * 3, 0);
    const uint16_t colour[3] = {60000, 59100, 58200};
    std::copy(colour, colour + 3, spot.begin() + mid);
    const Picture16 kept = RunNamed(KernelName(kClouds), spot, w, h, rec);
    const float c = (float)tonaltest::Luminance14(spot, rec)[mid / 3];
    const float y = rec.lumr * colour[0] + rec.lumg * colour[1] + rec.lumb * colour[2] + 0.001f;
    for (int ch = 0; ch < 3; ++ch) {
        EXPECT_NEAR(kept[mid + ch], (float)colour[ch] * c / y, 1.0f) << ch;
        EXPECT_NEAR(kept[mid + ch], colour[ch], 12) << ch;
    }

    // Curve 0: the source exactly; a pixel of luminance 0 becomes source x (1 - v).
    const Picture16 noise = testsupport::NoisePicture(w, h, 4);
    EXPECT_EQ(RunNamed(KernelName(kClouds), noise, w, h, Launched(KernelName(kClouds), w, h, Rows(kClouds, 0.01f, 0.5f, sharpentest::FlatCurve(0.0f)))), noise);
    Picture16 dark = noise;
    dark[0] = 3;
    dark[1] = dark[2] = 0;
    RZ_Params bell = Launched(KernelName(kClouds), w, h, Rows(kClouds, 0.01f, 0.5f));
    const float v0 = tonaltest::CurveTable(smallkerneltest::kBell)[0];
    EXPECT_EQ(RunNamed(KernelName(kClouds), dark, w, h, bell)[0], (uint16_t)(int)(3.0f * (1.0f - v0)));
}

TEST_F(BilateralDeNoise, BandingCases)
{
    // r0 250, loop step 1, multiplier 11.375: step 23, r 230.
    RZ_Params p = testsupport::KernelRecord(4, 4, {{0.5f}});
    p.cpu_loopstep_mulitplier = 11.375f;
    int step = 0;
    EXPECT_EQ(RZ_FrameKernelRadius(0.5f, 500.0f, &p, &step, nullptr), 230);
    EXPECT_EQ(step, 23);
    EXPECT_EQ(Radius(p).r, 230);

    const int w = 11, h = 9;
    const Picture16 noise = testsupport::NoisePicture(w, h, 8);
    // Curve 0, and a structured window (A = 65535): the source exactly.
    EXPECT_EQ(RunNamed(KernelName(kBanding), noise, w, h, Launched(KernelName(kBanding), w, h, Rows(kBanding, 0.01f, 0.5f, sharpentest::FlatCurve(0.0f)))), noise);
    Picture16 spot((size_t)w * h * 3, 0);
    const size_t mid = ((size_t)4 * w + 5) * 3;
    spot[mid] = 61000;
    spot[mid + 1] = 60000;
    spot[mid + 2] = 59000;
    const Picture16 kept =
        RunNamed(KernelName(kBanding), spot, w, h, Launched(KernelName(kBanding), w, h, Rows(kBanding, 0.01f, 1.0f, kFlatCurve)));
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(kept[mid + ch], spot[mid + ch]) << ch;

    // Keep factor at A = 640: about 0.79 at intensity 0, about 0.001 at intensity 1.
    RunNamed(KernelName(kBanding), noise, w, h, Launched(KernelName(kBanding), w, h, Rows(kBanding, 0.01f, 0.0f)));
    EXPECT_NEAR(RZ_temp_table[640], 0.79f, 0.005f);
    RunNamed(KernelName(kBanding), noise, w, h, Launched(KernelName(kBanding), w, h, Rows(kBanding, 0.01f, 1.0f)));
    EXPECT_NEAR(RZ_temp_table[640], 0.001f, 0.0002f);
}

TEST_F(BilateralDeNoise, SkySmoothingCases)
{
    const int w = 9, h = 7;
    // A uniform sky-coloured picture (t = 0, j = 1, e = 0): each pixel becomes its window mean,
    // here the colour itself.
    Picture16 sky((size_t)w * h * 3);
    for (size_t i = 0; i < sky.size(); i += 3) {
        sky[i] = (uint16_t)(0.39f * 65535.0f);
        sky[i + 1] = (uint16_t)(0.50f * 65535.0f);
        sky[i + 2] = (uint16_t)(0.74f * 65535.0f);
    }
    const RZ_Params rec = Launched(KernelName(kSky), w, h, Rows(kSky, 0.02f, 0.5f));
    ExpectNear(RunNamed(KernelName(kSky), sky, w, h, rec), sky, w);
    // Closeness at t = 0 is 1; grey against the default sky is t of about 0.42, j about 0.03.
    EXPECT_FLOAT_EQ(RZ_temp2_table[(int)(3.0f * 21845.0f) & 0xFFFF], 1.0f);
    const float n = 1.0f / std::sqrt(0.391f * 0.391f + 0.501f * 0.501f + 0.741f * 0.741f);
    const float g = 0.57735f;
    const float t = std::fabs(0.391f * n - g) + std::fabs(0.501f * n - g) + std::fabs(0.741f * n - g);
    EXPECT_NEAR(t, 0.42f, 0.01f);
    EXPECT_NEAR(RZ_temp2_table[(int)((3.0f - t) * 21845.0f)], 0.03f, 0.01f);
    // A difference of -1 reads f(0) = 0 and g(0) = 20; +1 reads f(1) and g(1).
    const float sharp = (0.5f * 0.999f + 0.001f) * 2.0f;
    EXPECT_EQ(RZ_temp_table[65535], 0.0f);
    EXPECT_FLOAT_EQ(RZ_temp_table[65537], std::pow(K, sharp));
    EXPECT_FLOAT_EQ(RZ_temp4_table[65535], 1.0f / 0.05f);
    EXPECT_FLOAT_EQ(RZ_temp4_table[65537], 1.0f / (K + 0.05f));
    // Black stays black (its direction comes from the 0.001 terms alone).
    const Picture16 black((size_t)w * h * 3, 0);
    EXPECT_EQ(RunNamed(KernelName(kSky), black, w, h, rec), black);
    // A grey noisy picture barely moves; the same noise on sky blue is smoothed.
    Picture16 grey = testsupport::NoisePicture(w, h, 9, 3, 2000), blue = grey;
    for (size_t i = 0; i < grey.size(); ++i) {
        grey[i] = (uint16_t)(grey[i] + 30000);
        blue[i] = (uint16_t)(blue[i] + sky[i] - 1000);
    }
    auto moved = [&](const Picture16& a) {
        const Picture16 o = RunNamed(KernelName(kSky), a, w, h, rec);
        double s = 0;
        for (size_t i = 0; i < a.size(); ++i)
            s += std::abs((int)o[i] - (int)a[i]);
        return s;
    };
    EXPECT_LT(moved(grey) * 10.0, moved(blue));
}

}  // namespace

namespace {

// The window's columns lie on a grid anchored at the row's half-width, which need not be a
// multiple of the step: at the widest radius (step 30 and more) a picture a few columns wide
// can leave a pixel without any sample. Such a pixel keeps its value (no division by zero).
TEST_F(BilateralDeNoise, APixelWhoseWindowMissesEveryColumnKeepsItsValue)
{
    const int w = 37, h = 5;
    const Picture16 src = testsupport::NoisePicture(w, h, 17);
    for (int family : {kClouds, kBanding, kSky}) {
        SCOPED_TRACE(KernelName(family));
        const RZ_Params rec = Launched(KernelName(family), w, h, Rows(family, 1.0f, 0.9f));
        const Window win = Radius(rec);
        int empty = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int n = 0;
                Walk(rec, win, w, h, x, y, false, [&](size_t, float) { ++n; });
                empty += n == 0;
            }
        EXPECT_GT(empty, 0) << "the case needs pixels without samples";
        const Picture16 out = RunNamed(KernelName(family), src, w, h, rec);
        ExpectNear(out, Reference(family, src, w, h, rec, rec, false, false, 0, 1.0f), w);
    }
}

}  // namespace
