// Windowed parts of the effect frame: band coverage of every pass kind for many thread
// counts and sizes, the radius rule with its normaliser, the spatial weights out to the
// window outline, signed-difference tables, the split walk against the plain walk (with
// and without panorama wrap), the choice of the blending task, every-fourth progress,
// allocation failures and cancel, and thread-count independence. The reference windowed
// effect (RZ_FrameWindowMean) stands for a windowed kernel.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_framewindow.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_lutpasses.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using testsupport::Picture16;

// Visit counters of the counting tasks: one per row, column, offset or table entry.
std::vector<std::atomic<int>>* g_counts = nullptr;
// g_offset shifts the indices so that kernel offsets from -r to r land on counters 0 to 2r.
int g_offset = 0;  // index of the first counted item (offsets start at -radius)

// Counts the row range, or, for table and offset passes, the items given in the y range.
void CountRows(TaskFuncParams t)
{
    for (int i = t.yfrom; i < t.yto; ++i)
        ++(*g_counts)[(size_t)(i + g_offset)];
}

// Counts the column range of a column band.
void CountColumns(TaskFuncParams t)
{
    for (int i = t.xfrom; i < t.xto; ++i)
        ++(*g_counts)[(size_t)i];
}

// Saves the thread settings and the panorama mode before each test and restores them afterwards,
// together with the cancel flag, allocation failures and progress category. A failed assertion
// therefore cannot leak global state into later tests.
class FrameWindow : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    // Initialises the engine once per suite with the value 4.
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void SetUp() override
    {
        threads_ = RZ_idealThreadCount;
        mult_ = RZ_idealThreadMultiplier;
        pano_ = RZ_UI_GetPanoramaMode();
    }
    void TearDown() override
    {
        RZ_idealThreadCount = threads_;
        RZ_idealThreadMultiplier = mult_;
        RZ_UI_SetPanoramaMode(pano_);
        RZ_UI_SetIsCalculatingCancelRequest(0);
        RZ_FrameFailNextAllocations(0);
        category = -1;
    }
    int threads_ = 1, mult_ = 1, pano_ = 0;
};

// A record for the window mean: radius slider from the wanted radius at factor 500, the
// outline for that radius, combo (mode, opacity) and no geometry.
RZ_Params MeanRecord(int w, int h, int radius, float mode = 0.0f, float opacity = 100.0f)
{
    // The slider is (radius + 0.5) / 500, so that times the factor 500 it gives radius + 0.5;
    // radius 8, for example, becomes 0.017. The radius is also passed so that the record's outline
    // matches.
    RZ_Params p = testsupport::KernelRecord(w, h, {{(radius + 0.5f) / 500.0f}, {mode, opacity}}, radius);
    p.cpu_loopstep_mulitplier = 0.0f;  // step 1
    return p;
}

// The destination is prefilled with 7 so that untouched output can be detected. Without rc the
// call must return 0; with rc its result is handed back unchecked.
Picture16 RunMean(const Picture16& src, int w, int h, RZ_Params p, int form, int* rc = nullptr)
{
    Picture16 dst(src.size(), 7);
    RZ_LaunchGuard guard;
    const int r = RZ_FrameWindowMean(w, h, src.data(), dst.data(), &p, 500.0f, form, nullptr);
    if (rc)
        *rc = r;
    else
        EXPECT_EQ(r, 0);
    return dst;
}

}  // namespace

// ---- bands ----------------------------------------------------------------------------

TEST_F(FrameWindow, EveryPassKindCoversEachItemOnce)
{
    static RZ_Params rec;
    static TaskParamsV v;
    static const uint16_t px[3] = {0, 0, 0};
    for (int T : {1, 3, 8}) {
        for (int M : {1, 2}) {
            RZ_idealThreadCount = T;
            RZ_idealThreadMultiplier = M;
            for (int n = 1; n <= 300; ++n) {
                SCOPED_TRACE("T=" + std::to_string(T) + " M=" + std::to_string(M) + " n=" + std::to_string(n));
                TaskFuncParams tp;
                // An n x n record over a single shared pixel. The counting tasks never read or
                // write pixels, so one pixel serves as both source and destination.
                RZ_FrameInitRecord(&v, &tp, n, n, px, const_cast<uint16_t*>(px), 6, 6, &rec);
                // 2n + 1 counters cover the largest item count, the kernel offsets for r = n / 2.
                std::vector<std::atomic<int>> counts((size_t)(2 * n + 1));
                g_counts = &counts;
                // Requires exactly one visit for each of the first items counters and resets them
                // with exchange(0) for the next pass. Every counter beyond them must still be 0.
                auto expectOnce = [&](int items, const char* pass) {
                    for (int i = 0; i < items; ++i)
                        ASSERT_EQ(counts[(size_t)i].exchange(0), 1) << pass << " item " << i;
                    for (size_t i = (size_t)items; i < counts.size(); ++i)
                        ASSERT_EQ(counts[i].load(), 0) << pass;
                };
                g_offset = 0;
                ASSERT_TRUE(RZ_FramePre2Pass(CountRows, &tp, n));
                expectOnce(n, "row bands");
                ASSERT_TRUE(RZ_FrameMainPass(CountRows, &tp, n, RZ_FRAME_PROGRESS_NONE));
                expectOnce(n, "main pass");
                ASSERT_TRUE(RZ_FrameColumnPass(CountColumns, &tp, n, n, RZ_FRAME_PROGRESS_NONE));
                expectOnce(n, "column bands");
                ASSERT_TRUE(RZ_FrameTablePass(CountRows, &tp, n));
                expectOnce(n, "table");
                // Kernel offsets -r..r with r = n / 2 (2r + 1 < T for the small ones).
                const int r = n / 2;
                g_offset = r;
                ASSERT_TRUE(RZ_FramePre3Pass(CountRows, &tp, r));
                expectOnce(2 * r + 1, "kernel offsets");
            }
        }
    }
    g_counts = nullptr;
}

TEST_F(FrameWindow, ProgressEveryFourthBatch)
{
    // At 640 rows this gives 10 batches. Reports after batches 0, 4 and 8 land at rows 64, 320 and
    // 576, which the test divides by h.
    RZ_idealThreadCount = 1;  // 64 rows a batch
    const int h = 64 * 10;
    static RZ_Params rec;
    static TaskParamsV v;
    static const uint16_t px[3] = {0, 0, 0};
    TaskFuncParams tp;
    RZ_FrameInitRecord(&v, &tp, 1, h, px, const_cast<uint16_t*>(px), 6, 6, &rec);
    std::vector<std::atomic<int>> counts((size_t)h);
    g_counts = &counts;
    g_offset = 0;
    testsupport::ProgressRecorder rec2;
    category = 5;
    progressstart = 0.0f;
    progressdelta = 1.0f;
    ASSERT_TRUE(RZ_FrameMainPass(CountRows, &tp, h, RZ_FRAME_PROGRESS_EVERY_4TH));
    const auto reports = rec2.Reports();
    ASSERT_EQ(reports.size(), 3u);  // batches 0, 4, 8
    EXPECT_FLOAT_EQ(reports[0].second, 64.0f / h);
    EXPECT_FLOAT_EQ(reports[1].second, 320.0f / h);
    EXPECT_FLOAT_EQ(reports[2].second, 576.0f / h);
    g_counts = nullptr;
}

// ---- radius, weights, tables ------------------------------------------------------------

TEST_F(FrameWindow, RadiusRuleAndNormaliser)
{
    RZ_Params p = testsupport::KernelRecord(8, 8, {});
    p.cpu_loopstep_mulitplier = 0.0f;
    int s = 0;
    float N = 0.0f;
    // The expected normalisers fit 65535 / (2 r^2): r = 1 gives 32767.5, and r = 2 (0.04 * 50)
    // gives 8191.875.
    EXPECT_EQ(RZ_FrameKernelRadius(0.0f, 500.0f, &p, &s, &N), 1);
    EXPECT_EQ(N, 32767.5f);
    EXPECT_EQ(RZ_FrameKernelRadius(0.04f, 50.0f, &p, &s, &N), 2);
    EXPECT_EQ(N, 8191.875f);
    EXPECT_EQ(RZ_FrameKernelRadius(0.25f, RZ_FRAME_RADIUS_COLORNOISE, &p, &s, &N), 4);  // 16.666 x 0.25
    EXPECT_EQ(RZ_FrameKernelRadius(1.0f, 500.0f, &p, &s, &N), 500);
    p.unit_kernel_multiplier = 3.0f;
    // A kernel multiplier of 3 would ask for more than 500, but the expected radius stays 500.
    EXPECT_EQ(RZ_FrameKernelRadius(1.0f, 500.0f, &p, &s, &N), 500);  // reach of localexp

    // Radius 1: the sqrt(2) neighbour weighs exp(-1), the direct one exp(-1/2).
    static TaskParamsV v;
    static const uint16_t px[3] = {0, 0, 0};
    TaskFuncParams tp;
    RZ_FrameInitRecord(&v, &tp, 1, 1, px, const_cast<uint16_t*>(px), 6, 6, &p);
    p.lx_max = 0;
    v.radius = RZ_FrameKernelRadius(0.0f, 500.0f, &p, &v.step, &v.localexpk);
    RZ_LaunchGuard guard;
    ASSERT_TRUE(RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &tp, v.radius));
    // The index is (dx^2 + dy^2) * localexpk. For (1, 1) that is 2 * 32767.5 = 65535, whose table
    // entry is about exp(-1); for (-1, 0) it is 32767.
    EXPECT_EQ(localexp[RZ_LocalExpIndex(1, 1)], RZ_exp_table[65535]);
    EXPECT_EQ(localexp[RZ_LocalExpIndex(-1, 0)], RZ_exp_table[32767]);
    EXPECT_NEAR(localexp[RZ_LocalExpIndex(1, 1)], std::exp(-1.0f), 1e-6f);
}

TEST_F(FrameWindow, Pre3FillsOutToTheWindowOutline)
{
    // A radius of 500 gives an outline one column wider, 501, so the check below reaches past the
    // radius.
    RZ_Params p = testsupport::KernelRecord(8, 8, {}, 500);
    ASSERT_EQ(p.lx_max, 501);
    static TaskParamsV v;
    static const uint16_t px[3] = {0, 0, 0};
    TaskFuncParams tp;
    for (int T : {1, 8}) {
        RZ_idealThreadCount = T;
        // localexp is cleared so that any entry the pass does not fill reads 0 and fails the
        // comparison.
        std::memset(localexp, 0, sizeof(localexp));
        RZ_FrameInitRecord(&v, &tp, 1, 1, px, const_cast<uint16_t*>(px), 6, 6, &p);
        v.radius = 500;
        // With 65535 / 500000, the corner (500, 500) maps to index 500000 * 0.13107 = 65535.
        // Points further out, such as (501, 500), would exceed it and are clamped to 65535 by the
        // check.
        v.localexpk = 65535.0f / (float)(500 * 1000);
        RZ_LaunchGuard guard;
        ASSERT_TRUE(RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &tp, 500));
        for (int dy : {-500, -1, 0, 250, 500})
            for (int dx : {-501, -500, 0, 500, 501}) {
                const int i = (int)((float)(dx * dx + dy * dy) * v.localexpk);
                EXPECT_EQ(localexp[RZ_LocalExpIndex(dx, dy)], RZ_exp_table[i < 65535 ? i : 65535])
                    << dx << "," << dy;
            }
    }
}

TEST_F(FrameWindow, ResultDoesNotDependOnAnEarlierWiderRun)
{
    const int w = 41, h = 33;
    const Picture16 src = testsupport::ColourChartPicture(w, h);
    std::memset(localexp, 0, sizeof(localexp));
    const Picture16 first = RunMean(src, w, h, MeanRecord(w, h, 8), RZ_FRAMEWINDOW_SPLIT);
    // A radius-40 run fills a wider part of the shared tables than radius 8. The third run must
    // still equal the first.
    RunMean(src, w, h, MeanRecord(w, h, 40), RZ_FRAMEWINDOW_SPLIT);
    EXPECT_EQ(RunMean(src, w, h, MeanRecord(w, h, 8), RZ_FRAMEWINDOW_SPLIT), first);
}

TEST_F(FrameWindow, SignedDifferenceTableIsMirrored)
{
    static float table[131072];
    // Fills entries for differences of both signs around the centre 65536, with f(k, x) = k + x.
    // Here x is k scaled so that 65535 maps to 1.0, as the last check shows.
    RZ_FrameFillSignedTable(table, 0, 65536, [](int k, float x) { return (float)k + x; });
    // Reads the entry for the difference a - b, with index 65536 as zero.
    auto at = [](int a, int b) { return table[65536 + (a - b)]; };
    EXPECT_EQ(at(105, 100), 5.0f + 5.0f * 1.5259022e-05f);  // +5 reads f(5)
    EXPECT_EQ(at(100, 105), 4.0f + 4.0f * 1.5259022e-05f);  // -5 reads f(4)
    EXPECT_EQ(at(0, 65535), 65534.0f + 65534.0f * 1.5259022e-05f);
    EXPECT_EQ(at(65535, 0), 65535.0f + 1.0f);
}

// ---- split walk, blending choice -----------------------------------------------------------

TEST_F(FrameWindow, SplitWalkEqualsPlainWalk)
{
    const int radius = 6, h = 9;
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        for (int step : {1, 2}) {
            RZ_Params p = MeanRecord(64, h, radius);
            p.loopstep = step;
            const int L = p.lx_max;
            // Widths from 1 to 2 * L + 3 cover pictures narrower than one window outline as well
            // as wider than two.
            for (int w = 1; w <= 2 * L + 3; ++w) {
                SCOPED_TRACE("pano=" + std::to_string(pano) + " step=" + std::to_string(step) +
                             " w=" + std::to_string(w));
                const Picture16 src = testsupport::NoisePicture(w, h, (uint32_t)(w * 7 + pano));
                // The record was built for width 64, so its width is set to the picture's own each
                // time.
                p.width = w;
                EXPECT_EQ(RunMean(src, w, h, p, RZ_FRAMEWINDOW_SPLIT),
                          RunMean(src, w, h, p, RZ_FRAMEWINDOW_PLAIN));
            }
        }
    }
}

TEST_F(FrameWindow, PanoramaWrapsColumnsButNotRows)
{
    // Radius 1 on a 5 x 3 picture whose last column is bright: with panorama the window of
    // column 0 reads column 4, without it nothing changes there. Rows never wrap: the top
    // row's window stays inside the picture whatever the bottom row holds.
    const int w = 5, h = 3;
    Picture16 src = testsupport::FlatPicture(w, h, 1000, 1000, 1000);
    for (int y = 0; y < h; ++y)
        src[((size_t)y * w + 4) * 3] = 60000;
    for (int c = 0; c < 3; ++c)
        src[((size_t)(h - 1) * w + 1) * 3 + c] = 50000;  // bottom row, column 1
    RZ_Params p = MeanRecord(w, h, 1);
    std::vector<uint32_t> visits((size_t)w * h);
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        Picture16 dst(src.size());
        RZ_LaunchGuard guard;
        ASSERT_EQ(RZ_FrameWindowMean(w, h, src.data(), dst.data(), &p, 500.0f, RZ_FRAMEWINDOW_SPLIT,
                                     visits.data()), 0);
        const int hw = p.lx[500];
        // Row 0 with radius 1 reads rows 0 and 1, hence the factor 2. Per row, a wrapped window
        // reads 2 * hw + 1 columns and a clipped one reads hw + 1.
        EXPECT_EQ(visits[0], (uint32_t)(pano ? 2 * (2 * hw + 1) : 2 * (hw + 1))) << pano;
        if (pano)
            EXPECT_GT(dst[0], 1000);  // column 4 reached column 0
        else
            EXPECT_EQ(dst[0], 1000);
        EXPECT_EQ(dst[((size_t)0 * w + 3) * 3 + 1], 1000);  // top row: bottom row not reached
    }
}

TEST_F(FrameWindow, BlendingTaskChoice)
{
    const int w = 23, h = 19;
    const Picture16 src = testsupport::RampPicture(w, h);
    const Picture16 plain = RunMean(src, w, h, MeanRecord(w, h, 3), RZ_FRAMEWINDOW_PLAIN);
    struct Case {
        float mode, opacity;
        bool geometry, blending;
    };
    // Only mode 0 at opacity 100 without geometry is expected to take the plain form. Lowering the
    // opacity, changing the mode or adding geometry each select the blending form.
    for (const Case c : {Case{0, 100, false, false}, Case{0, 99, false, true}, Case{3, 100, false, true},
                         Case{0, 100, true, true}}) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.opacity) + " " + std::to_string(c.geometry));
        RZ_Params p = MeanRecord(w, h, 3, c.mode, c.opacity);
        if (c.geometry) {
            // One additive set covering the picture at full strength.
            const float set[8] = {1, 2, 2, 1, 2, 1, 0.5f, 0.5f};
            std::memcpy(p.p[2], set, sizeof set);
            p.geometry_needed = 1;
        }
        // The forced blend runs on its own copy, so both runs start from identical records.
        RZ_Params forced = p;
        const Picture16 blend = RunMean(src, w, h, forced, RZ_FRAMEWINDOW_BLEND);
        const Picture16 autoRun = RunMean(src, w, h, p, RZ_FRAMEWINDOW_AUTO);
        EXPECT_EQ(autoRun, c.blending ? blend : plain);
        if (c.blending && c.mode == 0 && c.opacity == 100) {
            EXPECT_NE(blend, plain);  // the two forms are told apart by their rounding
        }
    }
}

// ---- failures, cancel, threads -----------------------------------------------------------------

TEST_F(FrameWindow, EachFailedAllocationLeavesTheDestination)
{
    const int w = 31, h = 17;
    const Picture16 src = testsupport::NoisePicture(w, h, 3);
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        RZ_Params p = MeanRecord(w, h, 4, 0, 50);
        const float set[8] = {1, 0.3f, 0.3f, 1, 2, 1, 0.5f, 0.5f};
        std::memcpy(p.p[2], set, sizeof set);
        p.geometry_needed = 1;
        Picture16 dst;
        // Fails each allocation request of the run in turn. Every failure must return
        // RZ_ERR_NOMEMORY with the destination still all 7s.
        const int failed = testsupport::FailEachAllocation(
            [&] {
                // The destination is refilled before each attempt so that a write from an earlier
                // attempt cannot hide a later one.
                dst.assign(src.size(), 7);
                RZ_Params q = p;
                RZ_LaunchGuard guard;
                return RZ_FrameWindowMean(w, h, src.data(), dst.data(), &q, 500.0f, RZ_FRAMEWINDOW_AUTO, nullptr);
            },
            [&](int n, int rc) {
                EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << "request " << n;
                EXPECT_EQ(dst, Picture16(src.size(), 7)) << "request " << n;
            });
        EXPECT_GE(failed, pano ? 2 : 1);  // scratch, wrap table (panorama), geometry tables
    }
}

TEST_F(FrameWindow, CancelLeavesTheDestinationAsItWasOrComplete)
{
    // One thread gives 64-row batches, so this 384-row picture runs as 6 batches.
    RZ_idealThreadCount = 1;
    const int w = 16, h = 64 * 6;
    const Picture16 src = testsupport::NoisePicture(w, h, 9);
    const Picture16 full = RunMean(src, w, h, MeanRecord(w, h, 2), RZ_FRAMEWINDOW_AUTO);
    testsupport::ProgressRecorder recorder;
    // The first progress report raises the cancel request. The run must stop after one batch,
    // return 0 and leave every destination value at 7.
    recorder.onReport = [](int, float) { RZ_UI_SetIsCalculatingCancelRequest(1); };
    category = 2;
    int rc = -9;
    const Picture16 cancelled = RunMean(src, w, h, MeanRecord(w, h, 2), RZ_FRAMEWINDOW_AUTO, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(recorder.Reports().size(), 1u);  // stopped after the first batch
    EXPECT_EQ(cancelled, Picture16(src.size(), 7));
    RZ_UI_SetIsCalculatingCancelRequest(0);

    // The load-time pre-pass: a cancel request leaves its destination as it was.
    RZ_Params q = testsupport::KernelRecord(w, h, {{-1.0f}, {0.0f}, {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}});
    Picture16 dst(src.size(), 7);
    {
        RZ_LaunchGuard guard;
        testsupport::CancelRequestScope cancel;
        // With the request raised, the pre-pass returns 0 and the destination stays all 7s. The
        // second call, without the request, must change it.
        ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &q), 0);
    }
    EXPECT_EQ(dst, Picture16(src.size(), 7));
    {
        RZ_LaunchGuard guard;
        ASSERT_EQ(RZ_calcPixelCombinedPrePass(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &q), 0);
    }
    EXPECT_NE(dst, Picture16(src.size(), 7));
}

TEST_F(FrameWindow, OneAndAllThreadsGiveTheSameBytes)
{
    const int w = 57, h = 211;
    const Picture16 src = testsupport::ColourChartPicture(w, h);
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        for (float opacity : {100.0f, 60.0f}) {
            // One thread against all threads with multiplier 2, in both panorama modes. Opacity
            // 100 and 60 cover both the plain and the blending forms.
            RZ_idealThreadCount = 1;
            RZ_idealThreadMultiplier = 1;
            const Picture16 one = RunMean(src, w, h, MeanRecord(w, h, 9, 0, opacity), RZ_FRAMEWINDOW_AUTO);
            RZ_idealThreadCount = testsupport::AllThreads();
            RZ_idealThreadMultiplier = 2;
            EXPECT_EQ(RunMean(src, w, h, MeanRecord(w, h, 9, 0, opacity), RZ_FRAMEWINDOW_AUTO), one)
                << pano << " " << opacity;
        }
    }
}

TEST_F(FrameWindow, BlendingRowUsesTheChosenBasePicture)
{
    const int w = 6, h = 2;
    const Picture16 source = testsupport::FlatPicture(w, h, 60000, 60000, 60000);
    const Picture16 base = testsupport::RampPicture(w, h);
    Picture16 dst(source.size(), 7);
    // Mode 0 at 50 percent opacity over a flat 60000 source. The expected output mixes the ramp
    // base, not the source, with the fixed effect.
    RZ_Params p = testsupport::KernelRecord(w, h, {{0.0f}, {0.0f, 50.0f}});
    static TaskParamsV v;
    TaskFuncParams tp;
    RZ_FrameInitRecord(&v, &tp, w, h, source.data(), dst.data(), 6, 6, &p);
    RZ_LaunchGuard guard;
    ASSERT_EQ(RZ_FramePrepareLayer(&v, 1, -1), RZ_OK);
    const RZ_float3 effect{0.25f, 0.5f, 0.75f};
    for (int y = 0; y < h; ++y)
        RZ_FrameBlendRow(v, base.data(), 3, y, [&](RZ_float3, int, int) { return effect; });
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        const RZ_float3 b = RZ_FrameReadPixel(&base[i * 3]);
        const RZ_float3 r = RZ_calcLayerMethodOpacity(0, b, effect, 0.5f);
        // The expected value is the blend truncated through (int)(65535 * r), the conversion the
        // row is checked against.
        EXPECT_EQ(dst[i * 3], (uint16_t)(int)(65535.0f * r.x)) << i;
        EXPECT_EQ(dst[i * 3 + 2], (uint16_t)(int)(65535.0f * r.z)) << i;
    }
    // A subtractive geometry set over the whole picture: g = 0, the base is written back
    // through the float conversion, the effect is never asked for.
    RZ_Params q = testsupport::KernelRecord(w, h, {{0.0f}, {0.0f, 100.0f}, {2, 4, 4, 1, 2, 1, 0.5f, 0.5f}});
    q.geometry_needed = 1;
    RZ_FrameInitRecord(&v, &tp, w, h, source.data(), dst.data(), 6, 6, &q);
    ASSERT_EQ(RZ_FramePrepareLayer(&v, 1, 2), RZ_OK);
    // Counts effect requests, which the existing comment says must stay at 0 when g is 0.
    int asked = 0;
    for (int y = 0; y < h; ++y)
        RZ_FrameBlendRow(v, base.data(), 3, y, [&](RZ_float3, int, int) { ++asked; return effect; });
    EXPECT_EQ(asked, 0);
    for (size_t i = 0; i < base.size(); ++i)
        EXPECT_EQ(dst[i], (uint16_t)(int)(65535.0f * (base[i] * RZ_FRAME_TOFLOAT))) << i;
}
