// The ten local-mean tone mappers against the plain scalar reference (tm_reference.h) on
// small generated pictures, in the full, reduced and size-1 tasks, panorama off and on;
// the scheme's choices (task variant, bands, window weights); the members' own cases;
// failures, cancel and the guarded edge cases.
#include "frame/RZ_lutpasses.h"
#include "tm_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace tmtest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;
using tonaltest::kFlatCurve;

namespace {

using TMLocalMeanTest = tonaltest::TonalKernelTest;

const std::vector<float> kBell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
constexpr int kW = 40, kH = 30;

// 40 x 30 noisy gradient: a diagonal ramp with noise of +-4000 levels, channels tinted.
Picture16 NoisyGradient()
{
    Picture16 p = NoisePicture(kW, kH, 17, 3, 8000);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = (x * 1300 + y * 700) * (c + 2) / 3;
                uint16_t& v = p[((size_t)y * kW + x) * 3 + c];
                v = (uint16_t)std::min(65535, std::max(0, base + (int)v - 4000));
            }
    return p;
}

// A vertical step edge: the left 13 columns dark, the rest bright.
Picture16 StepEdge()
{
    Picture16 p((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * kW + x) * 3 + c] = x < 13 ? (uint16_t)(6000 + 900 * c) : (uint16_t)(52000 - 2000 * c);
    return p;
}

struct PictureCase {
    const char* name;
    Picture16 pic;
};

std::vector<PictureCase> Pictures()
{
    return {{"noisy gradient", NoisyGradient()},
            {"flat grey", testsupport::FlatPicture(kW, kH, 30000, 30000, 30000)},
            {"black", testsupport::FlatPicture(kW, kH, 0, 0, 0)},
            {"step edge", StepEdge()}};
}

// Operator record of the variant: full = layer mode 1 at 75 % with a geometry set; reduced =
// no layer, 100 %; size-1 = radius 0 (k = 1). Edge protection on.
RZ_Params Record(Variant var, float strength = 0.65f, float licomp = 0.25f)
{
    const float radius = var == Size1 ? 0.0f : 0.012f;  // k = 6
    RZ_Params p = KernelRecord(kW, kH, {{radius}, {strength}, {licomp}, {0.5f}, {0.0f}, kBell,
                                        {var == Full ? 1.0f : 0.0f, var == Full ? 75.0f : 100.0f}});
    if (var == Full)
        tonaltest::AddGeometrySet(&p, 7);
    p.tmedgeprotectexp = 0.6f;
    p.tmedgeprotectmul = 0.5f;
    return p;
}

int RunTM(const char* name, const Picture16& src, Picture16* dst, RZ_Params* q, int w = kW, int h = kH)
{
    return RunKernelByName(name, w, h, src.data(), dst->data(), 6, 6, q);
}

// Largest channel difference between the run and the reference over all pixels.
int WorstDifference(const Reference& ref, const Picture16& out, Variant var, int* wx, int* wy)
{
    int worst = 0;
    for (int y = 0; y < ref.h; ++y)
        for (int x = 0; x < ref.w; ++x) {
            uint16_t want[3];
            ref.Expected(x, y, var, want);
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs((int)out[((size_t)y * ref.w + x) * 3 + c] - (int)want[c]);
                if (d > worst) {
                    worst = d;
                    *wx = x;
                    *wy = y;
                }
            }
        }
    return worst;
}

}  // namespace

TEST_F(TMLocalMeanTest, EveryMemberFollowsTheReferenceInEachVariant)
{
    const std::vector<PictureCase> pictures = Pictures();
    const char* variantNames[] = {"full", "reduced", "size-1"};
    for (const MemberInfo& mi : kMembers)
        for (int pano : {0, 1})
            for (Variant var : {Full, Reduced, Size1})
                for (const PictureCase& pc : pictures) {
                    SCOPED_TRACE(std::string(mi.name) + " " + variantNames[var] + " panorama " +
                                 std::to_string(pano) + " " + pc.name);
                    RZ_UI_SetPanoramaMode(pano);
                    const RZ_Params record = Record(var);
                    Picture16 runs[2];
                    RZ_Params q;
                    for (int t = 0; t < 2; ++t) {
                        testsupport::ThreadCountScope scope(t == 0 ? 1 : testsupport::AllThreads());
                        q = record;
                        runs[t].assign(pc.pic.size(), 7);
                        ASSERT_EQ(RunTM(mi.name, pc.pic, &runs[t], &q), 0);
                    }
                    EXPECT_TRUE(runs[0] == runs[1]) << "1 thread and all threads differ";
                    Picture16 inplace = pc.pic;
                    RZ_Params q2 = record;
                    ASSERT_EQ(RunTM(mi.name, inplace, &inplace, &q2), 0);
                    EXPECT_TRUE(inplace == runs[0]) << "one buffer as source and destination differs";
                    const Reference ref(mi.m, kW, kH, pano != 0, q, pc.pic);
                    ASSERT_EQ(ref.k, var == Size1 ? 1 : 6);
                    int x = 0, y = 0;
                    const int worst = WorstDifference(ref, runs[0], var, &x, &y);
                    EXPECT_LE(worst, 1) << "at " << x << "," << y;
                }
}

TEST_F(TMLocalMeanTest, SamplingStepAndEmptyWindows)
{
    // Step 2 (k trimmed to 6) and step 3 at k = 1 in the full task, whose top row then has no
    // sample: such a window counts as flat.
    const Picture16 src = NoisyGradient();
    struct Case {
        float radius;
        int loopstep;
        Variant var;
    } cases[] = {{0.014f, 2, Reduced}, {0.014f, 2, Full}, {0.0f, 3, Full}};
    for (const MemberInfo& mi : kMembers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(mi.name) + " loopstep " + std::to_string(c.loopstep));
            RZ_Params q = Record(c.var);
            q.p[0][0] = c.radius;
            q.loopstep = c.loopstep;
            Picture16 out(src.size(), 7);
            ASSERT_EQ(RunTM(mi.name, src, &out, &q), 0);
            const Reference ref(mi.m, kW, kH, false, q, src);
            EXPECT_EQ(ref.step, c.loopstep);
            int x = 0, y = 0;
            EXPECT_LE(WorstDifference(ref, out, c.var, &x, &y), 1) << "at " << x << "," << y;
        }
}

TEST_F(TMLocalMeanTest, VariantChoiceByRadiusOpacityAndGeometry)
{
    const Picture16 src = NoisyGradient();
    struct Case {
        float radius, opacity;
        bool geometry;
        Variant want;
    } cases[] = {
        {0.0f, 100.0f, false, Size1},     // k <= 0 becomes 1: the size-1 task
        {0.001f, 100.0f, false, Size1},   // 0.5 truncates to 0
        {0.0f, 99.0f, false, Full},       // 99 % takes the full task
        {0.0f, 100.0f, true, Full},       // so does a geometry set
        {0.012f, 100.0f, false, Reduced}, // 100 % is layeropa 1.0: the reduced task
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + " opacity " + std::to_string(c.opacity));
        RZ_Params q = Record(Reduced);
        q.p[0][0] = c.radius;
        q.p[6][1] = c.opacity;
        q.loopstep = 3;  // the full and reduced windows at k = 1 then hold one sample at most
        if (c.geometry)
            tonaltest::AddGeometrySet(&q, 7);
        Picture16 out(src.size(), 7);
        ASSERT_EQ(RunTM("RZ_calcPixelTMfattal", src, &out, &q), 0);
        const Reference ref(Fattal, kW, kH, false, q, src);
        int x = 0, y = 0;
        EXPECT_LE(WorstDifference(ref, out, c.want, &x, &y), 1);
        // The other variant at k = 1 differs (the size-1 task ignores the step).
        if (c.want != Reduced) {
            EXPECT_GT(WorstDifference(ref, out, c.want == Full ? Size1 : Full, &x, &y), 1);
        }
    }
    EXPECT_EQ(100.0f * 0.01f, 1.0f);
}

TEST_F(TMLocalMeanTest, GeometryOpacityZeroKeepsTheSource)
{
    const Picture16 src = NoisyGradient();
    RZ_Params q = Record(Full);
    q.p[6][0] = 0.0f;
    q.p[6][1] = 100.0f;
    Picture16 out(src.size(), 7);
    ASSERT_EQ(RunTM("RZ_calcPixelTMmeanexp", src, &out, &q), 0);
    int outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (!(RZ_calcGeometryMethodOpacity(x, y, kW, kH, 7, &q) > 0.0f)) {
                ++outside;
                for (int c = 0; c < 3; ++c) {
                    const size_t i = ((size_t)y * kW + x) * 3 + c;
                    ASSERT_EQ(out[i], tonaltest::RoundTrip(src[i])) << x << "," << y;
                }
            }
    EXPECT_GT(outside, 0);
}

TEST_F(TMLocalMeanTest, BandsAndProgress)
{
    const int w = 12;
    for (int h : {30, 200}) {
        SCOPED_TRACE(h);
        testsupport::ThreadCountScope scope(1);
        const Picture16 src = NoisePicture(w, h, 3);
        RZ_Params q = Record(Reduced);
        Picture16 out(src.size());
        testsupport::ProgressRecorder recorder;
        ASSERT_EQ(tonaltest::RunReporting("RZ_calcPixelTMfattal", w, h, src.data(), out.data(), &q), 0);
        const auto reports = recorder.Reports();
        // Height below T x 64 gives one band; 200 rows at one thread give 3 (200 / 64).
        ASSERT_EQ(reports.size(), h < 64 ? 1u : 3u);
        EXPECT_EQ(reports.back().second, 1.0f);
        EXPECT_EQ(reports.back().first, 1);
    }
}

TEST_F(TMLocalMeanTest, PanoramaWindowAtTheLeftEdgeSeesTheRightEdge)
{
    // Dark left, bright right: with panorama on, column 0 sees the bright right edge.
    const Picture16 src = StepEdge();
    Picture16 off(src.size()), on(src.size());
    RZ_Params q = Record(Reduced);
    ASSERT_EQ(RunTM("RZ_calcPixelTMfattal", src, &off, &q), 0);
    RZ_UI_SetPanoramaMode(1);
    q = Record(Reduced);
    ASSERT_EQ(RunTM("RZ_calcPixelTMfattal", src, &on, &q), 0);
    const size_t left = (size_t)(kH / 2) * kW * 3, inner = left + 20 * 3;
    EXPECT_NE(on[left], off[left]);
    // Column 20's window stays inside the picture: the same either way.
    EXPECT_EQ(on[inner], off[inner]);
}

TEST_F(TMLocalMeanTest, SpatialWeightsFlatOrGaussian)
{
    const Picture16 src = NoisyGradient();
    for (const char* name : {"RZ_calcPixelTMfattal", "RZ_calcPixelTMmeanexp", "RZ_calcPixelTMmeanlin",
                             "RZ_calcPixelTMmeanlog", "RZ_calcPixelTMmeandiff"}) {
        SCOPED_TRACE(name);
        const bool gauss = std::string(name).find("meanexp") != std::string::npos ||
                           std::string(name).find("meanlin") != std::string::npos ||
                           std::string(name).find("meanlog") != std::string::npos;
        for (float radius : {0.0121f, 0.0241f}) {  // k = 6 and 12
            RZ_Params q = Record(Reduced);
            q.p[0][0] = radius;
            Picture16 out(src.size());
            ASSERT_EQ(RunTM(name, src, &out, &q), 0);
            const int k = radius < 0.02f ? 6 : 12;
            // 1/(k k): the corner of the square reads entry 2 whatever k (almost 1); the
            // Gaussian reads exp(-1) there and exp(-1/2) at (k, 0).
            EXPECT_NEAR(localexp[RZ_LocalExpIndex(k, k)], gauss ? std::exp(-1.0f) : std::exp(-2.0f / 65535.0f), 1e-4f);
            EXPECT_NEAR(localexp[RZ_LocalExpIndex(k, 0)], gauss ? std::exp(-0.5f) : std::exp(-1.0f / 65535.0f), 1e-4f);
            EXPECT_EQ(localexp[RZ_LocalExpIndex(0, 0)], 1.0f);
        }
    }
}

TEST_F(TMLocalMeanTest, EdgeProtectionBelowTheThresholdIsOff)
{
    const Picture16 src = StepEdge();
    auto run = [&](float mul) {
        RZ_Params q = Record(Reduced);
        q.tmedgeprotectmul = mul;
        Picture16 out(src.size());
        EXPECT_EQ(RunTM("RZ_calcPixelTMfattal", src, &out, &q), 0);
        return out;
    };
    const Picture16 off = run(0.0f);
    EXPECT_TRUE(run(0.0009f) == off);
    EXPECT_FALSE(run(0.5f) == off);
}

TEST_F(TMLocalMeanTest, FattalCases)
{
    const Picture16 src = NoisyGradient();
    auto run = [&](float strength, float macro, float micro, const std::vector<float>& curve) {
        RZ_Params q = KernelRecord(kW, kH, {{0.012f}, {strength}, {0.25f}, {macro}, {micro}, curve, {0.0f, 100.0f}});
        Picture16 out(src.size());
        EXPECT_EQ(RunTM("RZ_calcPixelTMfattal", src, &out, &q), 0);
        return out;
    };
    const Picture16 base = run(0.65f, 0.5f, 0.0f, kFlatCurve);
    EXPECT_FALSE(base == src);
    // "Makrodetail" and "Mikrodetail" give the identical picture.
    EXPECT_TRUE(run(0.65f, 0.0f, 1.0f, kFlatCurve) == base);
    EXPECT_TRUE(run(0.65f, 1.0f, 0.3f, kFlatCurve) == base);
    // A curve at 0 keeps the source (through the float round trip).
    const std::vector<float> zero = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
    const Picture16 kept = run(0.65f, 0.5f, 0.0f, zero);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(kept[i], tonaltest::RoundTrip(src[i])) << i;
    // Intensity 0: strength 0.001, gain 0.999 + 0.001 v: at a flat curve and no light
    // compression the picture moves by a few levels at most, through the damping.
    RZ_Params q = KernelRecord(kW, kH, {{0.012f}, {0.0f}, {0.0f}, {0.5f}, {0.0f}, kFlatCurve, {0.0f, 100.0f}});
    Picture16 weak(src.size());
    ASSERT_EQ(RunTM("RZ_calcPixelTMfattal", src, &weak, &q), 0);
    int worst = 0;
    for (size_t i = 0; i < src.size(); ++i)
        worst = std::max(worst, std::abs((int)weak[i] - (int)src[i]));
    EXPECT_LE(worst, 70);
    EXPECT_GT(worst, 0);
    // Black neighbourhood: the local mean 0 gives gain 1 - s; on black it stays black.
    const Picture16 black = testsupport::FlatPicture(kW, kH, 0, 0, 0);
    Picture16 out(black.size(), 7);
    q = Record(Reduced);
    ASSERT_EQ(RunTM("RZ_calcPixelTMfattal", black, &out, &q), 0);
    EXPECT_TRUE(out == black);
}

TEST_F(TMLocalMeanTest, MemberGainsOnFlatAndBlackPictures)
{
    // Mid grey 0.5 at strength 1: MeanDiff's effect colour before the tail is
    // (0.125 + 0.001)^(-1/4) x 0.5 = 0.8414; the tail damps it by its luminance at lum0 0.5.
    const uint16_t grey = 32768;
    const Picture16 flat = testsupport::FlatPicture(kW, kH, grey, grey, grey);
    RZ_Params q = KernelRecord(kW, kH, {{0.012f}, {1.0f}, {0.0f}, {0.0f}, {0.0f}, kFlatCurve, {0.0f, 100.0f}});
    Picture16 out(flat.size());
    ASSERT_EQ(RunTM("RZ_calcPixelTMmeandiff", flat, &out, &q), 0);
    const float lum0 = (float)tonaltest::Luminance14(flat, q)[0] * K;
    const float c0 = grey * K;
    const float e = 1.0f / std::sqrt(std::sqrt(c0 * c0 * c0 + 0.001f)) * c0;
    EXPECT_NEAR(e, 0.84f, 0.005f);
    const float damp = 1.0f - 0.7f * std::min(1.0f, e * (q.lumr + q.lumg + q.lumb));
    const float h = std::pow((0.5f - lum0) * 2.0f, 6.0f);
    const float want = c0 * ((1.0f - damp) * (1.0f - h) + h) + e * damp * (1.0f - h);
    EXPECT_NEAR(out[0] * K, want, 2.0f * K);
    // Black stays black in every member and variant; no member divides by zero there.
    const Picture16 black = testsupport::FlatPicture(kW, kH, 0, 0, 0);
    for (const MemberInfo& mi : kMembers)
        for (float radius : {0.0f, 0.012f}) {
            RZ_Params r = Record(Reduced);
            r.p[0][0] = radius;
            Picture16 o(black.size(), 7);
            ASSERT_EQ(RunTM(mi.name, black, &o, &r), 0);
            EXPECT_TRUE(o == black) << mi.name;
        }
}

TEST_F(TMLocalMeanTest, MeanLogTableEndsAndMeanLinClamp)
{
    // The MeanLog table is 1 at a = (int)(0.999 s x 65535): 65 at slider 0, 65534 at slider 1.
    const Picture16 src = NoisyGradient();
    for (float slider : {0.0f, 1.0f}) {
        RZ_Params q = Record(Reduced, slider);
        Picture16 out(src.size());
        ASSERT_EQ(RunTM("RZ_calcPixelTMmeanlog", src, &out, &q), 0);
        const int a = slider == 0.0f ? 65 : 65534;
        EXPECT_NEAR(RZ_temp4_table[a], 1.0f, 1e-5f) << slider;
        EXPECT_GT(RZ_temp4_table[a / 2], RZ_temp4_table[a]);
    }
    // MeanLin on dark and on bright noise: the square-root detail term of small differences
    // outweighs the local mean, so t = lumsum - lumdet leaves 0..1 and is clamped.
    for (int bright : {0, 1}) {
        Picture16 noise = NoisePicture(kW, kH, 5, 3, 3000);
        if (bright)
            for (uint16_t& v : noise)
                v = (uint16_t)(65535 - v);
        RZ_Params q = Record(Reduced, 1.0f, 0.0f);
        Picture16 out(noise.size());
        ASSERT_EQ(RunTM("RZ_calcPixelTMmeanlin", noise, &out, &q), 0);
        const Reference ref(MeanLin, kW, kH, false, q, noise);
        int x = 0, y = 0;
        EXPECT_LE(WorstDifference(ref, out, Reduced, &x, &y), 1) << "bright " << bright << " at " << x << "," << y;
    }
}

TEST_F(TMLocalMeanTest, AllocationFailuresLeaveTheDestination)
{
    const Picture16 src = NoisyGradient();
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        for (const MemberInfo& mi : kMembers)
            for (Variant var : {Full, Reduced}) {
                SCOPED_TRACE(std::string(mi.name) + " panorama " + std::to_string(pano));
                const int requests = (mi.m == MeanDiff ? 3 : 2) + pano;
                tonaltest::ExpectEachAllocationFailureLeavesDestination(mi.name, kW, kH, src, Record(var), requests);
            }
    }
}

TEST_F(TMLocalMeanTest, CancelStopsAndMeanDiffLeavesTheDestination)
{
    const int w = 16, h = 260;
    testsupport::ThreadCountScope scope(1);  // 4 bands
    const Picture16 src = NoisePicture(w, h, 9);
    for (const MemberInfo& mi : kMembers) {
        SCOPED_TRACE(mi.name);
        Picture16 complete(src.size());
        RZ_Params q = Record(Reduced);
        ASSERT_EQ(RunKernelByName(mi.name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
        for (bool before : {true, false}) {
            Picture16 dst(src.size(), 7);
            q = Record(Reduced);
            int rc;
            {
                testsupport::ProgressRecorder recorder;
                recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
                std::unique_ptr<testsupport::CancelRequestScope> cancel;
                if (before)
                    cancel.reset(new testsupport::CancelRequestScope);
                rc = tonaltest::RunReporting(mi.name, w, h, src.data(), dst.data(), &q);
                RZ_UI_SetIsCalculatingCancelRequest(0);
            }
            EXPECT_EQ(rc, 0);
            const Picture16 untouched(src.size(), 7);
            if (before || mi.m == MeanDiff) {
                EXPECT_TRUE(dst == untouched) << "before " << before;
            } else {
                // The first band is written, nothing after it.
                EXPECT_TRUE(std::equal(dst.begin(), dst.begin() + (size_t)w * 64 * 3, complete.begin()));
                EXPECT_TRUE(std::equal(dst.end() - (size_t)w * 3, dst.end(), untouched.end() - (size_t)w * 3));
            }
        }
    }
}

TEST_F(TMLocalMeanTest, WideRadiusPanoramaAndNarrowPicturesStayInBounds)
{
    // Radius 1.0 at quality 2: k would be 1000 and the window outline too tall; with
    // panorama on the window must neither leave localexp nor the column table.
    const Picture16 src = NoisyGradient();
    RZ_UI_SetPanoramaMode(1);
    for (const MemberInfo& mi : kMembers) {
        RZ_Params q = Record(Reduced);
        q.p[0][0] = 1.0f;
        q.unit_kernel_multiplier = 2.0f;
        Picture16 out(src.size(), 7);
        ASSERT_EQ(RunTM(mi.name, src, &out, &q), 0) << mi.name;
        EXPECT_FALSE(out == Picture16(src.size(), 7));
    }
    // One pixel wide (and one high): the size-1 request falls back to the reduced task.
    for (int h : {1, 9}) {
        const Picture16 thin = NoisePicture(1, h, 4);
        for (const MemberInfo& mi : kMembers)
            for (Variant var : {Size1, Reduced, Full}) {
                RZ_Params q = Record(var);
                Picture16 out(thin.size(), 7);
                ASSERT_EQ(RunTM(mi.name, thin, &out, &q, 1, h), 0) << mi.name;
                const Reference ref(mi.m, 1, h, true, q, thin);
                int x = 0, y = 0;
                EXPECT_LE(WorstDifference(ref, out, var == Size1 ? Reduced : var, &x, &y), 1) << mi.name;
            }
    }
}
