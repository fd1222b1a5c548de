// Colour noise removal against its plain scalar reference (probe pictures from 1 x 1 to
// 37 x 23, plain and blending task, panorama, radii below and above the step of 4), its cases
// (grey stays grey, intensity 0, the radius below 4, progress after groups 1, 5, 9), a run
// after a wider kernel and the driver contract.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "bilateral_reference.h"
#include "smallkernel_support.h"

namespace {

using namespace bilateraltest;
using testsupport::RunKernelByName;
using tonaltest::kFlatCurve;

using ColourNoise = tonaltest::TonalKernelTest;

const char* const kName = "RZ_calcPixelDeNoiseColor";

std::vector<std::vector<float>> Rows(float radius, float intensity, const std::vector<float>& curve = smallkerneltest::kBell)
{
    return {{radius}, {intensity}, curve, {0.0f, 100.0f}};
}

Picture16 RunColour(const Picture16& src, int w, int h, const RZ_Params& rec, RZ_Params* prepared = nullptr)
{
    RZ_Params q = rec;
    Picture16 out(src.size(), 7);
    EXPECT_EQ(RunKernelByName(kName, w, h, src.data(), out.data(), 6, 6, &q), 0);
    if (prepared)
        *prepared = q;
    return out;
}

TEST_F(ColourNoise, FollowsItsReference)
{
    // Radius 0.2 (r0 3: r 1, step 1), 0.6 (r0 10: r 8, step 4), 1.0 (r0 16, step 4).
    ExpectProbesFollowReference(kColour, {Rows(0.2f, 0.8f), Rows(0.6f, 0.8f), Rows(1.0f, 0.8f)}, 51);
}

TEST_F(ColourNoise, GreyStaysGreyIntensityZeroAndTheSmallRadius)
{
    const int w = 21, h = 15;
    // Radius 0.2: r0 = trunc(50 x 0.2 / 3) = 3, below 4: r 1 with step 1.
    RZ_Params p = Launched(kName, w, h, Rows(0.2f, 1.0f));
    const Window win = Radius(p, kColour);
    EXPECT_EQ(win.r, 1);
    EXPECT_EQ(win.s, 1);
    EXPECT_EQ(Radius(Launched(kName, w, h, Rows(0.6f, 1.0f)), kColour).s, 4);
    // Grey noise stays grey (each pixel's channels equal within a level).
    Picture16 grey = testsupport::NoisePicture(w, h, 7);
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const Picture16 out = RunColour(grey, w, h, Launched(kName, w, h, Rows(1.0f, 1.0f, kFlatCurve)));
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_NEAR(out[i + 1], out[i], 1) << i / 3;
        ASSERT_NEAR(out[i + 2], out[i], 1) << i / 3;
    }
    EXPECT_NE(out, grey);
    // Intensity 0: the picture as it was.
    const Picture16 noise = testsupport::NoisePicture(w, h, 8);
    EXPECT_EQ(RunColour(noise, w, h, Launched(kName, w, h, Rows(1.0f, 0.0f, kFlatCurve))), noise);
    // After the widest windows the result is the same as run first.
    const RZ_Params rec = Launched(kName, w, h, Rows(0.6f, 0.9f));
    const Picture16 first = RunColour(noise, w, h, rec);
    RunColour(noise, w, h, Launched(kName, w, h, Rows(1.0f, 0.9f)));
    RunColour(noise, w, h, Launched(KernelName(kClouds), w, h, {{1.0f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}}));
    EXPECT_EQ(RunColour(noise, w, h, rec), first);
}

TEST_F(ColourNoise, ReportsProgressAfterGroupsOneFiveAndNine)
{
    smallkerneltest::ExpectProgressAfterGroups(kName, Rows(0.6f, 1.0f), 10, {0, 4, 8});
}

TEST_F(ColourNoise, KeepsTheDriverContract)
{
    sharpentest::ExpectContract({kName, Rows(1.0f, 1.0f), 4, false, 31, 70});
}

}  // namespace
