// Surface flattening against its plain scalar reference (probe pictures from 1 x 1 to
// 37 x 23, plain and blending task, panorama, steps 1 and 3), its cases (uniform dark
// picture darkened by about 9 %, black stays black, neutral curve, the step grid), the split
// widths, a run after a wider kernel and the driver contract (the destination is written in
// the main pass, which a cancel request lets finish).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "bilateral_reference.h"
#include "smallkernel_support.h"

namespace {

using namespace bilateraltest;
using tonaltest::kFlatCurve;

using Flatten = tonaltest::TonalKernelTest;

const char* const kName = "RZ_calcPixelDeNoiseFlatten";

std::vector<std::vector<float>> Rows(float radius, float intensity, const std::vector<float>& curve = smallkerneltest::kBell)
{
    return {{radius}, {intensity}, curve, {0.0f, 100.0f}};
}

TEST_F(Flatten, FollowsItsReference)
{
    // Radius 0.1 (r 5, step 1) and 0.8 (r0 40, a step above 1).
    ExpectProbesFollowReference(kFlatten, {Rows(0.1f, 0.75f), Rows(0.8f, 0.75f)}, 61);
}

TEST_F(Flatten, SplitEqualsThePlainWalkAtEveryWidthAroundTheZones)
{
    ExpectEveryWidthFollowsReference(kFlatten, Rows(0.1f, 0.5f));
}

TEST_F(Flatten, UniformDarkPictureBlackNeutralCurveAndTheStepGrid)
{
    const int w = 17, h = 13;
    // Uniform Y = 0.01 (655) with J = 1: factor Y / (Y + 0.001), about 9 % darker.
    const Picture16 dim = testsupport::FlatPicture(w, h, 655, 655, 655);
    const Picture16 out = RunNamed(kName, dim, w, h, Launched(kName, w, h, Rows(0.2f, 0.75f, kFlatCurve)));
    const float Y = 654.0f * K;  // the 14-bit luminance map gives 654
    EXPECT_NEAR(out[0], 655.0f * Y / (Y + 0.001f), 1.0f);
    EXPECT_NEAR(out[0] / 655.0f, 0.91f, 0.01f);
    // Black stays black, and a curve of 0 leaves the picture.
    const Picture16 black((size_t)w * h * 3, 0);
    EXPECT_EQ(RunNamed(kName, black, w, h, Launched(kName, w, h, Rows(0.2f, 0.75f, kFlatCurve))), black);
    const Picture16 noise = testsupport::NoisePicture(w, h, 4);
    EXPECT_EQ(RunNamed(kName, noise, w, h, Launched(kName, w, h, Rows(0.2f, 0.75f, sharpentest::FlatCurve(0.0f)))), noise);
    // A step above 1 (radius 0.8: r0 40, step 1 + 40 / the launcher's multiplier): the window
    // visits every s-th row from y - r and, within a row, every s-th column; r is a multiple of s.
    const int W = 37, H = 23, x0 = 18, y0 = 11;
    const RZ_Params wide = Launched(kName, W, H, Rows(0.8f, 0.75f));
    const Window win = Radius(wide, kFlatten);
    EXPECT_GE(win.s, 2);
    EXPECT_EQ(win.r % win.s, 0);
    std::vector<std::vector<int>> columns(H);
    Walk(wide, win, W, H, x0, y0, false, [&](size_t n, float) { columns[n / W].push_back((int)(n % W)); });
    int rows = 0;
    for (int y = 0; y < H; ++y) {
        const bool onGrid = (y - (y0 - win.r)) % win.s == 0;
        EXPECT_EQ(!columns[y].empty(), onGrid) << "row " << y;
        rows += onGrid;
        for (size_t i = 1; i < columns[y].size(); ++i)
            EXPECT_EQ(columns[y][i] - columns[y][i - 1], win.s) << "row " << y;
    }
    EXPECT_GT(rows, 2);
    // The driver on this record follows the same walk.
    const Picture16 big = testsupport::NoisePicture(W, H, 12);
    ExpectNear(RunNamed(kName, big, W, H, wide), Reference(kFlatten, big, W, H, wide, wide, false, false, 0, 1.0f), W);
    // After the widest windows the result is the same as run first.
    const RZ_Params rec = Launched(kName, w, h, Rows(0.1f, 0.6f));
    const Picture16 first = RunNamed(kName, noise, w, h, rec);
    RunNamed(kName, noise, w, h, Launched(kName, w, h, Rows(1.0f, 0.9f)));
    RunNamed(KernelName(kClouds), noise, w, h, Launched(KernelName(kClouds), w, h, {{1.0f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}}));
    EXPECT_EQ(RunNamed(kName, noise, w, h, rec), first);
}

TEST_F(Flatten, KeepsTheDriverContract)
{
    sharpentest::ExpectContract({kName, Rows(0.3f, 0.75f), 4, false, 31, 70});
}

}  // namespace
