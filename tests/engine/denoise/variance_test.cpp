// Variance and iterative de-noise against their plain scalar references (probe pictures from
// 1 x 1 to 37 x 23, plain and blending task, panorama), their cases (uniform picture, neutral
// curve, iteration strengths, black pixels, progress halves, the final blend that always
// runs, the caller's record untouched), the split widths, a run after a wider kernel and the
// driver contract.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "bilateral_reference.h"
#include "smallkernel_support.h"

namespace {

using namespace bilateraltest;
using testsupport::RunKernelByName;
using tonaltest::kFlatCurve;

using VarianceDeNoise = tonaltest::TonalKernelTest;

const char* const kIterative = "RZ_calcPixelDeNoiseIterative";
const char* const kVarianceName = "RZ_calcPixelDeNoiseVariance";

std::vector<std::vector<float>> VarianceRows(float radius, float sharp,
                                             const std::vector<float>& curve = smallkerneltest::kBell)
{
    return {{radius}, {sharp}, curve, {0.0f, 100.0f}};
}

std::vector<std::vector<float>> IterativeRows(float radius, float iterations, float sharp,
                                              const std::vector<float>& curve = smallkerneltest::kBell)
{
    return {{radius}, {iterations}, {sharp}, curve, {0.0f, 100.0f}};
}

Picture16 RunNamed(const char* name, const Picture16& src, int w, int h, const RZ_Params& rec,
                   RZ_Params* prepared = nullptr)
{
    RZ_Params q = rec;
    Picture16 out(src.size(), 7);
    EXPECT_EQ(RunKernelByName(name, w, h, src.data(), out.data(), 6, 6, &q), 0);
    if (prepared)
        *prepared = q;
    return out;
}

void ExpectNear(const Picture16& out, const Picture16& want, int w, int tolerance = 1)
{
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], want[i], tolerance) << "pixel " << (i / 3) % w << "," << (i / 3) / w << " channel " << i % 3;
}

struct Form {
    int mode;
    float opacity;
    bool geometry, panorama;
};
const Form kForms[] = {{0, 100.0f, false, false}, {0, 100.0f, false, true}, {1, 80.0f, true, false}, {0, 70.0f, false, true}};

TEST_F(VarianceDeNoise, VarianceFollowsItsReference)
{
    // Radius 0.1 (r 5) and the default 0.2 (r 10); "Schärfe" 0, 0.25 and 1.
    ExpectProbesFollowReference(kVariance,
                                {VarianceRows(0.1f, 0.0f), VarianceRows(0.1f, 0.25f), VarianceRows(0.2f, 1.0f)}, 41);
}

TEST_F(VarianceDeNoise, IterativeFollowsItsReference)
{
    const int w = 23, h = 17;
    struct Case {
        float iterations, sharp;
    } cases[] = {{0.0f, 0.25f}, {0.334f, 0.6f}, {1.0f, 1.0f}};
    for (const Case& c : cases)
        for (const Form& f : kForms) {
            SCOPED_TRACE("iterations " + std::to_string(c.iterations) + " form " + std::to_string(&f - kForms));
            const Picture16 src = testsupport::NoisePicture(w, h, 5);
            RZ_UI_SetPanoramaMode(f.panorama ? 1 : 0);
            RZ_Params rec = Launched(kIterative, w, h, IterativeRows(0.1f, c.iterations, c.sharp));
            tonaltest::SetCombo(&rec, 4, f.mode, f.opacity);
            if (f.geometry)
                tonaltest::AddGeometrySet(&rec, 5);
            RZ_Params prepared;
            const Picture16 out = RunNamed(kIterative, src, w, h, rec, &prepared);
            // Each of up to ten steps carries the one-level slack of the variance pass on.
            ExpectNear(out, IterativeReference(src, w, h, rec, prepared, f.panorama, f.mode, f.opacity * 0.01f), w, 2);
        }
    RZ_UI_SetPanoramaMode(0);
}

TEST_F(VarianceDeNoise, SplitEqualsThePlainWalkAtEveryWidthAroundTheZones)
{
    ExpectEveryWidthFollowsReference(kVariance, VarianceRows(0.1f, 0.5f));
}

TEST_F(VarianceDeNoise, UniformPicturesNeutralCurvesBlackPixelsAndAWiderKernelBefore)
{
    const int w = 19, h = 13;
    // A uniform picture: within one level of the variance pass, and one more for the
    // iterative's final conversion to 0..1 and back.
    const Picture16 flat = testsupport::FlatPicture(w, h, 20000, 30000, 40000);
    ExpectNear(RunNamed(kVarianceName, flat, w, h, Launched(kVarianceName, w, h, VarianceRows(0.2f, 0.7f, kFlatCurve))),
               flat, w);
    ExpectNear(RunNamed(kIterative, flat, w, h, Launched(kIterative, w, h, IterativeRows(0.2f, 1.0f, 0.7f, kFlatCurve))),
               flat, w, 2);
    // Curve 0: the variance pass leaves the picture; the iterative's final blend always runs,
    // so its pixels come back through the 0..1 conversion (257 becomes 256).
    Picture16 noise = testsupport::NoisePicture(w, h, 6);
    noise[0] = 257;
    EXPECT_EQ(RunNamed(kVarianceName, noise, w, h,
                       Launched(kVarianceName, w, h, VarianceRows(0.2f, 0.7f, sharpentest::FlatCurve(0.0f)))),
              noise);
    const Picture16 iterated = RunNamed(
        kIterative, noise, w, h, Launched(kIterative, w, h, IterativeRows(0.2f, 1.0f, 0.7f, sharpentest::FlatCurve(0.0f))));
    for (size_t i = 0; i < noise.size(); ++i)
        ASSERT_EQ(iterated[i], tonaltest::RoundTrip(noise[i])) << i;
    EXPECT_EQ(iterated[0], 256);
    // Black pixels stay black through the variance pass (its window is black) and the steps.
    Picture16 dark = noise;
    for (int y = 4; y < 9; ++y)
        for (int x = 4; x < 12; ++x)
            for (int ch = 0; ch < 3; ++ch)
                dark[((size_t)y * w + x) * 3 + ch] = 0;
    const Picture16 out = RunNamed(kIterative, dark, w, h, Launched(kIterative, w, h, IterativeRows(0.01f, 1.0f, 1.0f, kFlatCurve)));
    EXPECT_EQ(out[((size_t)6 * w + 8) * 3], 0);
    // After the widest window the result is the same as run first.
    const RZ_Params rec = Launched(kVarianceName, w, h, VarianceRows(0.1f, 0.5f));
    const Picture16 first = RunNamed(kVarianceName, noise, w, h, rec);
    RunNamed(kVarianceName, noise, w, h, Launched(kVarianceName, w, h, VarianceRows(1.0f, 0.5f)));
    RunNamed(bilateraltest::KernelName(kClouds), noise, w, h,
             Launched(bilateraltest::KernelName(kClouds), w, h, {{1.0f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}}));
    EXPECT_EQ(RunNamed(kVarianceName, noise, w, h, rec), first);
}

TEST_F(VarianceDeNoise, IterativeProgressRunsHalfAndHalfAndTheCallersRecordStays)
{
    // 128 rows, one thread: the variance pass reports after each of its 2 groups within the
    // first half, the ten steps one report each within the second half.
    testsupport::ThreadCountScope one(1);
    const int w = 4, h = 128;
    const Picture16 src = testsupport::NoisePicture(w, h, 3);
    RZ_Params p = Launched(kIterative, w, h, IterativeRows(0.1f, 1.0f, 0.5f));
    const RZ_Params before = p;
    Picture16 out(src.size());
    testsupport::ProgressRecorder recorder;
    ASSERT_EQ(tonaltest::RunReporting(kIterative, w, h, src.data(), out.data(), &p), 0);
    const auto r = recorder.Reports();
    ASSERT_EQ(r.size(), 12u);
    EXPECT_FLOAT_EQ(r[0].second, 0.25f);
    EXPECT_FLOAT_EQ(r[1].second, 0.5f);
    for (int i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(r[2 + i].second, 0.5f + 0.5f * (float)(i + 1) / 10.0f) << i;
    // Only the launcher's fields and the prepared geometry row may differ: rows 0 .. 4 stay.
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(std::memcmp(p.p[row], before.p[row], sizeof(p.p[row])), 0) << "row " << row;
}

TEST_F(VarianceDeNoise, KeepTheDriverContract)
{
    sharpentest::ExpectContract({kVarianceName, VarianceRows(0.2f, 0.5f), 4, false, 31, 70});
    sharpentest::ExpectContract({kIterative, IterativeRows(0.2f, 0.334f, 0.5f), 5, false, 31, 70});
}

}  // namespace
