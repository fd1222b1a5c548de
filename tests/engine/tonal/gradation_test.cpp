// Gradation kernels and the dynamic-luminance composites against scalar references: gain
// tables from the curve, raw-level and float tasks, colour-map luminance, the batched
// schedule, the composite's refreshed step records, failures and cancel.
#include "engine/core/RZ_launchguard.h"
#include "frame/RZ_colormap.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_subkernels.h"
#include "core/RZ_nspline.h"
#include "tonal/RZ_gradation.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

// Six x, y pairs: (0, 0), (0.2, 0.3), (0.4, 0.55), (0.6, 0.75), (0.8, 0.9) and (1, 1), which lift
// the middle tones. kDiagonal has the same x values with y equal to x.
const std::vector<float> kLift = {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f};
const std::vector<float> kDiagonal = {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f};

// Gain table of a six-point curve row (the curve through the frame's spline table).
std::vector<float> GainTable(const std::vector<float>& c)
{
    // Dividing the curve output by the input level turns the curve into a gain. Multiplying a
    // pixel by the gain at its luminance puts that luminance on the curve while keeping the
    // channel ratios.
    std::vector<float> t = CurveTable(c);
    // Level 0 gets gain 0, which avoids dividing by zero and keeps black black.
    t[0] = 0.0f;
    for (int i = 1; i < 65536; ++i)
        t[i] = t[i] / ((float)i * K);
    return t;
}

int Index(float L)
{
    // Clamps a luminance in level units to 0..65535 and truncates it to a table index.
    return L <= 0.0f ? 0 : L >= 65535.0f ? 65535 : (int)L;
}

using GradationTest = TonalKernelTest;

}  // namespace

TEST_F(GradationTest, CurveGainMatchesTheReferenceInReducedAndFullTask)
{
    const int w = 57, h = 43;
    const Picture16 src = NoisePicture(w, h, 21);
    const std::vector<float> gain = GainTable(kLift);
    struct Case {
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{0, 100.0f, false}, {1, 70.0f, true}, {0, 35.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.opacity));
        RZ_Params p = KernelRecord(w, h, {kLift});
        SetCombo(&p, 1, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 2);
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            Picture16 dst(src.size(), 7);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), dst.data(), 6, 6, &q), 0);
            for (size_t i = 0; i < src.size(); i += 3 * 5) {
                const int x = (int)((i / 3) % w), y = (int)((i / 3) / w);
                const uint16_t* s = &src[i];
                if (!full) {
                    // The reduced path computes luminance from raw levels, and each channel is
                    // saturated at 65535 after the gain.
                    const float m = gain[Index(p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2])];
                    for (int ch = 0; ch < 3; ++ch) {
                        const float o = (float)s[ch] * m;
                        ASSERT_EQ(dst[i + ch], o > 65535.0f ? 65535 : (int)o) << i << " threads " << threads;
                    }
                } else {
                    const float sf[3] = {s[0] * K, s[1] * K, s[2] * K};
                    // The full path works in floats, scales the luminance back to levels for the
                    // index, and caps the effect at 1 before composing.
                    const float D = gain[Index(65535.0f * (p.lumr * sf[0] + p.lumg * sf[1] + p.lumb * sf[2]))];
                    const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, 2, &q) : 1.0f;
                    for (int ch = 0; ch < 3; ++ch)
                        ASSERT_EQ(dst[i + ch], Compose(s[ch], std::min(1.0f, sf[ch] * D), c.mode, c.opacity * 0.01f, g))
                            << i << " threads " << threads;
                }
            }
        }
    }
}

TEST_F(GradationTest, DiagonalCurveIsNearIdentityAndBlackStaysBlack)
{
    // Greys 0..65535 in steps of 64, and black.
    const int w = 1025, h = 1;
    // Entry x is the grey x * 64, and the last one clamps 65536 down to 65535. Entry 0 is black.
    Picture16 src((size_t)w * 3);
    for (int x = 0; x < w; ++x)
        src[3 * x] = src[3 * x + 1] = src[3 * x + 2] = (uint16_t)std::min(65535, x * 64);
    RZ_Params p = KernelRecord(w, h, {kDiagonal, {0.0f, 100.0f}});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    // Gain 0 at level 0 keeps the black pixel exactly at 0.
    EXPECT_EQ(dst[0] + dst[1] + dst[2], 0);
    int inside = 0;
    // Entries 103 to 921 of the 1025 greys cover about 10 % to 90 % of the range. The bound 655 is
    // about 1 % of 65535.
    for (int x = 103; x < 922; ++x)  // 10 % .. 90 %
        inside = std::max(inside, std::abs((int)dst[3 * x] - (int)src[3 * x]));
    // The end knots at -0.01 and 1.01 bend the curve slightly off the diagonal.
    EXPECT_LE(inside, 655) << "more than 1 % off between 10 % and 90 %";
    // A zero difference would mean the curve was never applied.
    EXPECT_GT(inside, 0);
}

TEST_F(GradationTest, LogCurveSquaresAPrivateCopyOfItsPoints)
{
    const int w = 31, h = 29;
    const Picture16 src = NoisePicture(w, h, 4);
    RZ_Params p = KernelRecord(w, h, {kLift, {0.0f, 100.0f}});
    RZ_Params squared = p;
    // The log kernel's result must equal the plain kernel run on a curve whose 12 numbers, x and y
    // alike, are all squared.
    for (int i = 0; i < 12; ++i)
        squared.p[0][i] = kLift[i] * kLift[i];
    Picture16 want(src.size()), first(src.size()), second(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), want.data(), 6, 6, &squared), 0);
    RZ_Params q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLogGradationLagrange", w, h, src.data(), first.data(), 6, 6, &q), 0);
    // The log kernel squares its own copy of the points, so the caller's row, and with it a second
    // run, stays unchanged.
    EXPECT_EQ(std::memcmp(q.p[0], p.p[0], sizeof(p.p[0])), 0) << "the caller's curve was changed";
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLogGradationLagrange", w, h, src.data(), second.data(), 6, 6, &q), 0);
    EXPECT_TRUE(first == want);
    EXPECT_TRUE(second == first) << "a rerun on the same record differs";
}

TEST_F(GradationTest, AdjustLuminanceFollowsItsTenPointCurve)
{
    const int w = 40, h = 30;
    const Picture16 src = NoisePicture(w, h, 13);
    const std::vector<std::vector<float>> rows = {{0.2f}, {0.3f}, {0.4f}, {0.5f}, {0.6f}, {0.7f}, {0.8f}, {0.85f},
                                                  {0.0f, 100.0f}};
    // The first eight rows are the inner y values of a ten-point curve. Row 8 holds the blend,
    // mode 0 at 100 %.
    RZ_Params p = KernelRecord(w, h, rows);
    // The x values are spaced k / 9, and the ends are fixed at 0 and 1.
    const float xs[10] = {0.0f, 0.11111111f, 0.22222222f, 0.33333334f, 0.44444445f,
                          0.5555556f, 0.6666667f, 0.7777778f, 0.8888889f, 1.0f};
    const float ys[10] = {0.0f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.85f, 1.0f};
    std::vector<float> gain(65536);
    RZ_CubicNPtSplineTable(65535, gain.data(), 10, xs, ys, 0.0f, 1.0f);
    gain[0] = 0.0f;
    // As in GainTable, the curve becomes a gain, and level 0 is set to 0 to avoid division by
    // zero.
    for (int i = 1; i < 65536; ++i)
        gain[i] /= (float)i * K;
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelAdjustLuminance", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    for (size_t i = 0; i < src.size(); i += 3 * 3) {
        const float s[3] = {src[i] * K, src[i + 1] * K, src[i + 2] * K};
        const float C = gain[Index(65535.0f * (p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2]))];
        for (int ch = 0; ch < 3; ++ch) {
            const float o = s[ch] * C;
            // Values above 1 saturate to white. Others are scaled by 65535 and truncated.
            ASSERT_EQ(dst[i + ch], o > 1.0f ? 65535 : (int)(65535.0f * o)) << i;
        }
    }
}

TEST_F(GradationTest, AdaptiveModeTakesTheWeightsFromTheColourMap)
{
    const int w = 24, h = 18;
    const Picture16 src = NoisePicture(w, h, 17);
    RZ_UI_SetAdaptiveLumPerPixelMode(0x100);  // channel shares, no blur
    Picture16 map(src.size());
    {
        RZ_LaunchGuard guard;  // the colour map's passes, called directly
        // The colour map is built directly under a launch guard with the same source. Its entries
        // then serve as per-channel luminance weights.
        ASSERT_EQ(RZ_calcTMcalcColmap(src.data(), map.data(), w, h, 6, 6, 0.25f), 0);
    }
    const std::vector<float> gain = GainTable(kLift);
    RZ_Params p = KernelRecord(w, h, {kLift, {0.0f, 100.0f}});
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    const float Kc = 3.051851e-05f;
    for (size_t i = 0; i < src.size(); i += 3) {
        // Each channel's map entry replaces the fixed channel weight in the luminance.
        const float L = Kc * map[i] * src[i] + Kc * map[i + 1] * src[i + 1] + Kc * map[i + 2] * src[i + 2];
        const float m = gain[Index(L)];
        for (int ch = 0; ch < 3; ++ch) {
            const float o = (float)src[i + ch] * m;
            ASSERT_EQ(dst[i + ch], o > 65535.0f ? 65535 : (int)o) << i;
        }
    }
}

TEST_F(GradationTest, BatchedScheduleWritesEachRowOnceAndReportsEveryEighthBatch)
{
    const int w = 5;
    for (int threads : {1, 3}) {
        testsupport::ThreadCountScope scope(threads);
        // The heights are a single row, less than one batch, one batch of 64 * threads rows plus
        // 5, and 17 batches plus 5.
        for (int h : {1, 63, 64 * threads + 5, 64 * threads * 17 + 5}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, height " + std::to_string(h));
            const Picture16 src = NoisePicture(w, h, 3);
            RZ_Params p = KernelRecord(w, h, {kLift, {0.0f, 100.0f}});
            RZ_Params q = p;
            Picture16 separate(src.size());
            ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), separate.data(), 6, 6, &q), 0);
            // In place, a row worked on twice would be lifted twice.
            Picture16 inplace = src;
            testsupport::ProgressRecorder recorder;
            q = p;
            // The in-place run must equal the run with separate buffers, since a row processed
            // twice would be lifted twice.
            ASSERT_EQ(RunReporting("RZ_calcPixelGradationLagrange", w, h, inplace.data(), inplace.data(), &q), 0);
            EXPECT_TRUE(inplace == separate);
            // A batch is 64 rows per thread, and a picture shorter than one batch still counts as
            // one.
            const int batches = std::max(1, h / (64 * threads));
            const auto reports = recorder.Reports();
            // One report for every eighth batch, starting with the first. With 3 threads and h =
            // 3269 there are 3269 / 192 = 17 batches, and reports at 1/17, 9/17 and 17/17.
            ASSERT_EQ(reports.size(), (size_t)((batches + 7) / 8));
            for (size_t r = 0; r < reports.size(); ++r)
                EXPECT_NEAR(reports[r].second, (float)(8 * r + 1) / (float)batches, 1.0f / h + 1e-6f) << r;
        }
    }
}

TEST_F(GradationTest, DynamicLuminanceDefaultsAreTheDiagonalCurveAndTheWeighedPoint)
{
    const int w = 45, h = 33;
    const Picture16 src = NoisePicture(w, h, 5, 3, 40000);
    float curve[12];
    // Intensity 0.5 with compression 0 gives exactly the diagonal.
    RZ_DynamicLuminanceCurve(0.5f, 0.0f, curve);
    EXPECT_EQ(std::vector<float>(curve, curve + 12), kDiagonal);
    // Compression does nothing at neutral intensity.
    RZ_DynamicLuminanceCurve(0.5f, 1.0f, curve);
    EXPECT_EQ(std::vector<float>(curve, curve + 12), kDiagonal);

    RZ_Params g = KernelRecord(w, h, {kDiagonal, {0.0f, 100.0f}});
    Picture16 want(src.size());
    // The reference for the composite is the curve step followed by the weighted point with spread
    // 0, run in place on the curve's output.
    ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), want.data(), 6, 6, &g), 0);
    RZ_Params wb = KernelRecord(w, h, {{0.0f}, {0.0f, 100.0f}});
    ASSERT_EQ(RunKernelByName("RZ_calcPixelWeighedBW", w, h, want.data(), want.data(), 6, 6, &wb), 0);

    RZ_Params p = KernelRecord(w, h, {{0.5f}, {0.0f}, {0.0f, 100.0f}});
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDynamicLuminance", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_TRUE(dst == want);

    // Twice the curve, then the point, written straight into the destination.
    ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), want.data(), 6, 6, &(g = KernelRecord(w, h, {kDiagonal, {0.0f, 100.0f}}))), 0);
    RZ_Params g2 = KernelRecord(w, h, {kDiagonal, {0.0f, 100.0f}});
    ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, want.data(), want.data(), 6, 6, &g2), 0);
    wb = KernelRecord(w, h, {{0.0f}, {0.0f, 100.0f}});
    ASSERT_EQ(RunKernelByName("RZ_calcPixelWeighedBW", w, h, want.data(), want.data(), 6, 6, &wb), 0);
    RZ_Params d = KernelRecord(w, h, {{0.5f}, {0.0f}, {0.0f, 100.0f}});
    dst.assign(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDoubleDynamicLuminance", w, h, src.data(), dst.data(), 6, 6, &d), 0);
    EXPECT_TRUE(dst == want);
}

TEST_F(GradationTest, CompositeStepsGetRefreshedCopiesAndTheCallerKeepsItsRecord)
{
    const int w = 30, h = 20;
    const Picture16 src = NoisePicture(w, h, 9);
    for (const char* name : {"RZ_calcPixelDynamicLuminance", "RZ_calcPixelDoubleDynamicLuminance"}) {
        SCOPED_TRACE(name);
        // Row 0 holds the intensity 0.8 and an extra 0.25, row 1 the compression 0.4, and row 2
        // blend mode 1 at 60 %.
        RZ_Params p = KernelRecord(w, h, {{0.8f, 0.25f}, {0.4f}, {1.0f, 60.0f}});
        AddGeometrySet(&p, 3);
        p.lummin = 0.125f;
        p.lummax = 0.875f;
        RZ_Params q = p;
        Picture16 dst(src.size(), 7);
        std::vector<testsupport::SubKernelSpy::Call> calls;
        {
            // The spy records the record each step receives.
            testsupport::SubKernelSpy spy({"RZ_calcPixelGradationLagrange", "RZ_calcPixelWeighedBW"});
            ASSERT_EQ(RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q), 0);
            calls = spy.calls;
        }
        const bool twice = std::string(name).find("Double") != std::string::npos;
        // The double composite runs the curve twice before the weighted point.
        ASSERT_EQ(calls.size(), twice ? 3u : 2u);
        float curve[12];
        // The curve the composite must hand to each curve step comes from row 0's intensity and
        // row 1's compression.
        RZ_DynamicLuminanceCurve(0.8f, 0.4f, curve);
        for (size_t k = 0; k < calls.size(); ++k) {
            const RZ_Params& r = calls[k].params;
            const bool last = k + 1 == calls.size();
            EXPECT_EQ(calls[k].name, last ? "RZ_calcPixelWeighedBW" : "RZ_calcPixelGradationLagrange");
            // Each step gets mode 0 at 100 % in row 1, and row 2 is cleared, because the composite
            // does the blending itself.
            EXPECT_EQ(r.p[1][0], 0.0f);
            EXPECT_EQ(r.p[1][1], 100.0f);
            EXPECT_TRUE(std::all_of(r.p[2], r.p[2] + RZ_MAX_PARAMETERSETS, [](float v) { return v == 0.0f; }));
            // Refreshed from the caller: black and white levels as the caller had them, the
            // curve points of an earlier step gone from the weighted step's row 0.
            EXPECT_EQ(r.lummin, 0.125f);
            EXPECT_EQ(r.lummax, 0.875f);
            if (last) {
                // The weighted step gets spread 0 in row 0. The caller's second value 0.25 stays,
                // and the third entry, which held a curve coordinate, is 0.
                EXPECT_EQ(r.p[0][0], 0.0f);
                EXPECT_EQ(r.p[0][1], 0.25f);
                EXPECT_EQ(r.p[0][2], 0.0f);
            } else {
                EXPECT_EQ(std::memcmp(r.p[0], curve, sizeof(curve)), 0);
            }
        }
        // The caller's record: only the geometry row was rewritten (the launcher's fields
        // aside, which the run by name fills).
        for (int row = 0; row < RZ_MAX_PARAMETER; ++row)
            if (row != 3) {
                EXPECT_EQ(std::memcmp(p.p[row], q.p[row], sizeof(p.p[row])), 0) << "row " << row;
            }
        EXPECT_NE(std::memcmp(p.p[3], q.p[3], sizeof(p.p[3])), 0);
        EXPECT_EQ(q.lummin, 0.125f);
        EXPECT_EQ(q.lummax, 0.875f);
        // The composite marks geometry as needed in the caller's record.
        EXPECT_EQ(q.geometry_needed, 1);
    }
}

TEST_F(GradationTest, CompositeBlendsItsLastStepOverTheSource)
{
    const int w = 36, h = 28;
    const Picture16 src = NoisePicture(w, h, 12);
    RZ_Params alone = KernelRecord(w, h, {{0.7f}, {0.2f}, {0.0f, 100.0f}});
    Picture16 effect(src.size());
    // The effect alone comes from a run at mode 0 and 100 %. The blended run must equal this
    // effect composed over the source per pixel.
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDynamicLuminance", w, h, src.data(), effect.data(), 6, 6, &alone), 0);
    RZ_Params p = KernelRecord(w, h, {{0.7f}, {0.2f}, {1.0f, 55.0f}});
    AddGeometrySet(&p, 3);
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelDynamicLuminance", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    for (size_t i = 0; i < src.size(); i += 7) {
        const int x = (int)((i / 3) % w), y = (int)((i / 3) / w);
        // Mode 1 at 55 % with the geometry opacity at each pixel.
        ASSERT_EQ(dst[i], Compose(src[i], effect[i] * K, 1, 55.0f * 0.01f,
                                  RZ_calcGeometryMethodOpacity(x, y, w, h, 3, &p)))
            << i;
    }
}

TEST_F(GradationTest, FailuresLeaveTheDestination)
{
    const int w = 26, h = 19;
    const Picture16 src = NoisePicture(w, h, 14);
    RZ_Params curve = KernelRecord(w, h, {kLift, {0.0f, 100.0f}});
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelGradationLagrange", w, h, src, curve, 1);
    // The log kernel makes one more allocation than the plain curve kernel, for its private copy
    // of the points.
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelLogGradationLagrange", w, h, src, curve, 2);
    RZ_Params adjust = KernelRecord(w, h, {{0.2f}, {0.3f}, {0.4f}, {0.5f}, {0.6f}, {0.7f}, {0.8f}, {0.9f}, {0.0f, 100.0f}});
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelAdjustLuminance", w, h, src, adjust, 2);
    RZ_Params dyn = KernelRecord(w, h, {{0.7f}, {0.2f}, {1.0f, 60.0f}});
    for (const char* name : {"RZ_calcPixelDynamicLuminance", "RZ_calcPixelDoubleDynamicLuminance"}) {
        // The composites make 4 allocations, which include the intermediate picture the blend is
        // composed from.
        ExpectEachAllocationFailureLeavesDestination(name, w, h, src, dyn, 4);
        // A failing step stops the composite: its error, nothing written.
        for (const char* step : {"RZ_calcPixelGradationLagrange", "RZ_calcPixelWeighedBW"}) {
            // The spy makes only the named step fail with RZ_ERR_NOMEMORY.
            testsupport::SubKernelSpy spy({step}, false, RZ_ERR_NOMEMORY);
            Picture16 dst(src.size(), 7);
            RZ_Params q = dyn;
            EXPECT_EQ(RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q), RZ_ERR_NOMEMORY) << name << step;
            EXPECT_TRUE(dst == Picture16(src.size(), 7)) << name << step;
            // Only the named step is counted, so a second call would mean a step ran after the
            // failure.
            EXPECT_EQ(spy.calls.size(), 1u) << "steps after the failing one ran";
        }
    }
    // With the adaptive mode a failed colour map is a failure, too.
    RZ_UI_SetAdaptiveLumPerPixelMode(0x100);
    // The adaptive mode adds the colour map's allocation, giving 2 in all.
    ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelGradationLagrange", w, h, src, curve, 2);
}

TEST_F(GradationTest, CancelLeavesNoPartialPicture)
{
    // 40 batches of 64 rows with 2 threads give cancel time to land partway through the picture.
    const int w = 16, h = 64 * 40;
    const Picture16 src = NoisePicture(w, h, 15);
    testsupport::ThreadCountScope scope(2);
    struct Case {
        const char* name;
        RZ_Params record;
    } cases[] = {
        {"RZ_calcPixelGradationLagrange", KernelRecord(w, h, {kLift, {0.0f, 100.0f}})},
        {"RZ_calcPixelAdjustLuminance", KernelRecord(w, h, {{0.2f}, {0.3f}, {0.4f}, {0.5f}, {0.6f}, {0.7f}, {0.8f}, {0.9f}, {0.0f, 100.0f}})},
        {"RZ_calcPixelDynamicLuminance", KernelRecord(w, h, {{0.7f}, {0.2f}, {0.0f, 100.0f}})},
        {"RZ_calcPixelDynamicLuminance", KernelRecord(w, h, {{0.7f}, {0.2f}, {1.0f, 50.0f}})},
        {"RZ_calcPixelDoubleDynamicLuminance", KernelRecord(w, h, {{0.7f}, {0.2f}, {0.0f, 100.0f}})},
    };
    for (const Case& c : cases) {
        Picture16 complete(src.size());
        RZ_Params q = c.record;
        ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
        ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, complete, false);
        ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, complete, true);
    }
}
