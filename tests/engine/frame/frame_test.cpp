// Effect kernel frame: a small invert driver written in the frame runs full and reduced
// tasks, honours blend mode, opacity and a geometry mask, splits rows into the documented
// bands and batches and reports monotone progress; plus the radius rule, the pre-pass
// splits and the window helpers.
#include "core/RZ_launchguard.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>
#include <vector>

namespace {

// ---- the test driver: invert, layer combo in row 0, geometry in row 1 -----------------

struct InvertV : TaskParamsV {
};

// Task record shared by every driver call: RZ_FrameInitRecord fills it and the main pass hands it
// to each task, which reports its own band as yfrom and yto. The fine main pass test calls the
// passes on it directly, without RZ_calcPixelInvert.
TaskFuncParams TaskParams;
// Driver record for InvertKernel. Each RZ_calcPixelInvert call refills it through
// RZ_FrameInitRecord before the layer is prepared, so no state from an earlier test run is carried
// over.
InvertV s_v;

std::mutex g_bandMutex;
// Both task kinds append to this vector, and tasks can run on several threads at once, so writes
// are taken under g_bandMutex. Tests compare it only after sorting (SortedBands), because
// completion order varies between runs.
std::vector<std::pair<int, int>> g_bands;  // (first row, end row) of every task, any order
// Atomic counters let the tests tell which task kind the automatic main pass picked. For example,
// mode 0 at opacity 100 without geometry must give zero full tasks.
std::atomic<int> g_fullTasks{0};
std::atomic<int> g_reducedTasks{0};
// Progress mode that the driver passes to RZ_FrameMainPassAuto. The fixture resets it in both
// SetUp and TearDown, so a progress test cannot leak its mode into later tests.
int g_progressMode = RZ_FRAME_PROGRESS_EVERY_BATCH;

// Kernel given to the frame task templates. Effect works on one pixel in float form for the full
// path, while ReducedRow writes a whole row straight in 16-bit for the reduced path. Both invert,
// so either path should give the same picture.
struct InvertKernel {
    using V = InvertV;
    // Inverts each channel in the frame's float form, where 1 is full scale. The two int arguments
    // and the record are ignored, so the result does not depend on the pixel position.
    static RZ_float3 Effect(RZ_float3 b, int, int, const V&)
    {
        return RZ_float3{1.0f - b.x, 1.0f - b.y, 1.0f - b.z};
    }
    static void ReducedRow(const V& v, int y)
    {
        // Rows are packed with no padding: row y starts y × width pixels in, and each pixel is
        // channels values wide. The size_t cast keeps large pictures from overflowing int.
        const uint16_t* s = v.source + (size_t)y * v.width * v.sourcechannels;
        uint16_t* d = v.destination + (size_t)y * v.width * v.destinationchannels;
        for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels)
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(65535 - s[c]);
    }
};

void RecordBand(const TaskFuncParams& t)
{
    std::lock_guard<std::mutex> lock(g_bandMutex);
    g_bands.emplace_back(t.yfrom, t.yto);
}

void RZ_Task_calcPixelInvert(TaskFuncParams t)
{
    // The band is recorded before the work runs, so the band checks still hold even though they
    // only read g_bands afterwards.
    RecordBand(t);
    ++g_fullTasks;
    RZ_FrameTaskFull<InvertKernel>(t);
}

void RZ_Task_calcPixelInvertReduced(TaskFuncParams t)
{
    RecordBand(t);
    ++g_reducedTasks;
    RZ_FrameTaskReduced<InvertKernel>(t);
}

// Mirrors an engine entry point. If initialisation fails, it returns RZ_ERR_NOBUFFER; the
// null-buffer test shows this for a null source, destination or params. If layer preparation
// (layer row 0, geometry row 1) fails, it returns RZ_ERR_NOMEMORY. Otherwise the automatic main
// pass picks full or reduced tasks, and its result is not checked.
int RZ_calcPixelInvert(unsigned w, unsigned h, unsigned short* src, unsigned short* dst,
                       unsigned sb, unsigned db, RZ_Params* p)
{
    if (!RZ_FrameInitRecord(&s_v, &TaskParams, w, h, src, dst, sb, db, p))
        return RZ_ERR_NOBUFFER;
    if (RZ_FramePrepareLayer(&s_v, 0, 1) != RZ_OK)
        return RZ_ERR_NOMEMORY;
    RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelInvert, RZ_Task_calcPixelInvertReduced,
                         g_progressMode);
    return RZ_OK;
}

// ---- fixtures ------------------------------------------------------------------------

std::unique_ptr<RZ_Params> MakeParams(float mode, float opacityPercent)
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    // Zeroing first leaves every slider and geometry setting at 0. The multipliers are then set to
    // 1 so that steps and radii stay unscaled; a zero multiplier would make the cpu step add
    // nothing.
    std::memset(p.get(), 0, sizeof(RZ_Params));
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1.0f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    // Row 0 holds the layer combination: blend mode in slot 0 and opacity in percent in slot 1.
    p->p[0][0] = mode;
    p->p[0][1] = opacityPercent;
    return p;
}

std::vector<uint16_t> RandomPicture(int w, int h, unsigned seed)
{
    // Gives deterministic 16-bit pseudo-random values, three per pixel, so each seed always yields
    // the same picture.
    return testsupport::MtValues16((size_t)w * h * 3, seed);
}

class FrameTest : public ::testing::Test {
    // The tests call engine passes directly, as an entry point does: under the guard.
    RZ_LaunchGuard launchGuard_;
protected:
    // Saves the engine globals the tests change (thread count, multiplier, progress category and
    // span) so that TearDown can restore them. Category -1 keeps progress away from any sink
    // unless a test sets it.
    void SetUp() override
    {
        m_threads = RZ_idealThreadCount;
        m_mult = RZ_idealThreadMultiplier;
        m_category = category;
        m_start = progressstart;
        m_delta = progressdelta;
        category = -1;
        g_progressMode = RZ_FRAME_PROGRESS_EVERY_BATCH;
        ResetCounters();
    }
    void TearDown() override
    {
        RZ_idealThreadCount = m_threads;
        RZ_idealThreadMultiplier = m_mult;
        category = m_category;
        progressstart = m_start;
        progressdelta = m_delta;
        g_progressMode = RZ_FRAME_PROGRESS_EVERY_BATCH;
    }
    // Not locked, because it is only called while no tasks are running.
    static void ResetCounters()
    {
        g_bands.clear();
        g_fullTasks = 0;
        g_reducedTasks = 0;
    }
    // Returns a sorted copy so that bands finished in any order can be compared with an expected
    // list.
    static std::vector<std::pair<int, int>> SortedBands()
    {
        auto b = g_bands;
        std::sort(b.begin(), b.end());
        return b;
    }
    int m_threads = 1, m_mult = 1, m_category = -1;
    float m_start = 0, m_delta = 0;
};

// Progress reports captured through the engine's message sink.
std::mutex g_msgMutex;
std::vector<std::pair<int, float>> g_messages;
// Sink installed by the progress tests. Reports can come from worker threads, so appends are
// locked.
void CaptureSink(int cat, float progress)
{
    std::lock_guard<std::mutex> lock(g_msgMutex);
    g_messages.emplace_back(cat, progress);
}

}  // namespace

// ---- radius and step ------------------------------------------------------------------

TEST_F(FrameTest, LoopstepAndRadiusRule)
{
    auto p = MakeParams(0, 100);
    p->cpu_loopstep_mulitplier = 5.9f;  // truncated to 5
    // With the multiplier truncated to 5: 1 + 10/5 = 3, and 2 + 4/5 = 2 + 0 = 2.
    EXPECT_EQ(RZ_calcLoopstep(1, 10, p.get()), 3);
    EXPECT_EQ(RZ_calcLoopstep(2, 4, p.get()), 2);
    EXPECT_EQ(RZ_calcLoopstep(1, -12, p.get()), 1);  // -12 / 5 = -2 toward zero, clamped to 1
    p->cpu_loopstep_mulitplier = 0.5f;                // truncates to 0: adds nothing
    // 0.5 truncates to 0, so the radius term is skipped and the base step 2 comes back unchanged.
    EXPECT_EQ(RZ_calcLoopstep(2, 100, p.get()), 2);

    // Radius 10 with step 3 becomes 9.
    p->cpu_loopstep_mulitplier = 5.0f;
    int s = 0;
    // 0.02 × 500 gives radius 10. The step for radius 10 is 3 (as above), and the radius drops to
    // the multiple of the step below it, 9.
    EXPECT_EQ(RZ_FrameKernelRadius(0.02f, 500.0f, p.get(), &s, nullptr), 9);
    EXPECT_EQ(s, 3);
    // A radius slider at 0 gives radius 1.
    EXPECT_EQ(RZ_FrameKernelRadius(0.0f, 500.0f, p.get(), &s, nullptr), 1);
    // Preview scaling and the unit multiplier scale the radius before truncation.
    p->previewscalingfactor = 0.5f;
    p->unit_kernel_multiplier = 2.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    // 0.1 × 500 × 0.5 × 2 = 50. With multiplier 1000, 50/1000 truncates to 0, so the step stays 1
    // and the radius stays 50.
    EXPECT_EQ(RZ_FrameKernelRadius(0.1f, 500.0f, p.get(), &s, nullptr), 50);
    EXPECT_EQ(s, 1);
}

// ---- the test driver --------------------------------------------------------------------

TEST_F(FrameTest, ReducedTaskSameResultForOneAndManyThreads)
{
    const int w = 37, h = 301;
    const auto src = RandomPicture(w, h, 1);
    auto p = MakeParams(0, 100);
    std::vector<uint16_t> one(src.size()), many(src.size());

    RZ_idealThreadCount = 1;
    // With one thread the automatic pass must choose reduced tasks for mode 0 at full opacity.
    ASSERT_EQ(RZ_calcPixelInvert(w, h, (uint16_t*)src.data(), one.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(g_fullTasks.load(), 0);
    EXPECT_GT(g_reducedTasks.load(), 0);

    ResetCounters();
    RZ_idealThreadCount = 8;
    // Fresh params for each run, because a run can leave parts of the record in prepared form.
    p = MakeParams(0, 100);
    ASSERT_EQ(RZ_calcPixelInvert(w, h, (uint16_t*)src.data(), many.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(g_fullTasks.load(), 0);
    EXPECT_EQ(one, many);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(one[i], 65535 - src[i]) << i;

    // In place gives the same picture.
    std::vector<uint16_t> inplace = src;
    p = MakeParams(0, 100);
    // Source and destination are the same buffer here, which relies on ReducedRow reading each
    // value before writing it.
    ASSERT_EQ(RZ_calcPixelInvert(w, h, inplace.data(), inplace.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(inplace, one);
}

TEST_F(FrameTest, NullBuffersReturnMinusTwo)
{
    std::vector<uint16_t> pic(12, 7);
    auto p = MakeParams(0, 100);
    EXPECT_EQ(RZ_calcPixelInvert(2, 2, nullptr, pic.data(), 6, 6, p.get()), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcPixelInvert(2, 2, pic.data(), nullptr, 6, 6, p.get()), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcPixelInvert(2, 2, pic.data(), pic.data(), 6, 6, nullptr), RZ_ERR_NOBUFFER);
    // A failed call must leave the picture untouched.
    EXPECT_EQ(pic, std::vector<uint16_t>(12, 7));
}

// Full task against a scalar reference: base, effect, blend mode with opacity, geometry
// opacity mix, truncated write.
TEST_F(FrameTest, FullTaskHonoursModeOpacityAndGeometry)
{
    struct Case {
        const char* name;
        float mode, opacity;
        bool geometry;
        bool expectFull;
    };
    // Mode 0 at exactly 100 percent is the only case with no blending work, so it alone goes
    // reduced. Even 99 percent forces the full path.
    const Case cases[] = {
        {"reduced", 0, 100, false, false},
        {"opacity 99", 0, 99, false, true},
        {"multiply", 3, 100, false, true},
        {"difference at 40%", 7, 40, false, true},
        {"geometry only", 0, 100, true, true},
        {"screen + geometry + 70%", 9, 70, true, true},
    };
    const int w = 64, h = 48;
    const auto src = RandomPicture(w, h, 2);
    RZ_UI_SetPanoramaMode(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCounters();
        RZ_idealThreadCount = 5;
        auto p = MakeParams(c.mode, c.opacity);
        if (c.geometry) {
            // Additive ellipse in the left half, soft edge.
            const float set[8] = {1, 0.25f, 0.4f, 0.2f, 0.5f, 1.0f, 0.25f, 0.5f};
            // Copies eight floats into geometry row 1. The driver prepares this row along with the
            // layer.
            std::memcpy(p->p[1], set, sizeof set);
        }
        std::vector<uint16_t> dst(src.size(), 0);
        ASSERT_EQ(RZ_calcPixelInvert(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);
        // Exactly one task kind runs per call, so the two checks together pin down the path that
        // was chosen.
        EXPECT_EQ(g_fullTasks.load() > 0, c.expectFull);
        EXPECT_EQ(g_reducedTasks.load() > 0, !c.expectFull);

        // The record's geometry row is now in prepared form, the tables are those of this run.
        int outside = 0, partial = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* s = &src[((size_t)y * w + x) * 3];
                const uint16_t* d = &dst[((size_t)y * w + x) * 3];
                uint16_t ref[3];
                if (!c.expectFull) {
                    for (int k = 0; k < 3; ++k)
                        ref[k] = (uint16_t)(65535 - s[k]);
                } else {
                    // Scalar reference in the same order as the full task: read to float, geometry
                    // opacity at this pixel, blend the inverted pixel at opacity percent × 0.01
                    // (for example 70 gives 0.7), mix by geometry only on the soft edge, then
                    // write truncated.
                    const RZ_float3 b = RZ_FrameReadPixel(s);
                    const float g = c.geometry
                                        ? RZ_calcGeometryMethodOpacity(x, y, w, h, 1, p.get())
                                        : 1.0f;
                    RZ_float3 r = b;
                    if (g > 0) {
                        r = RZ_calcLayerMethodOpacity((int)c.mode, b,
                                                      {1 - b.x, 1 - b.y, 1 - b.z},
                                                      c.opacity * 0.01f);
                        if (g < 1)
                            r = RZ_calcGeometryMethodBlend(b, r, g);
                        partial += g < 1;
                    } else {
                        ++outside;
                        // Outside the mask the source stays (at most one lower by the
                        // float conversion).
                        for (int k = 0; k < 3; ++k)
                            ASSERT_LE(s[k] - d[k], 1);
                    }
                    RZ_FrameWritePixel(ref, r);
                }
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(d[k], ref[k]) << "x " << x << " y " << y << " c " << k;
            }
        // Both counts must be nonzero, so the geometry cases really exercise the outside and
        // soft-edge branches rather than passing trivially.
        if (c.geometry) {
            EXPECT_GT(outside, 0);
            EXPECT_GT(partial, 0);
        }
    }
}

// ---- bands, batches, progress -----------------------------------------------------------

TEST_F(FrameTest, MainPassBandsAndBatchesFollowTheRule)
{
    struct Case {
        int threads, mult, height;
    };
    const Case cases[] = {
        {4, 1, 1000},  // 3 batches of 4 tasks
        {4, 2, 1000},  // 3 batches of 8 tasks
        {3, 1, 4000},  // 20 batches
        {8, 1, 5},     // more tasks than rows: 5 tasks of one row
        {2, 1, 100},   // lower than T x 64: one batch
        {1, 1, 1},
    };
    const int w = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << "x" << c.mult << " h " << c.height);
        RZ_idealThreadCount = c.threads;
        RZ_idealThreadMultiplier = c.mult;
        ResetCounters();
        const auto src = RandomPicture(w, c.height, 3);
        std::vector<uint16_t> dst(src.size());
        auto p = MakeParams(0, 100);
        ASSERT_EQ(RZ_calcPixelInvert(w, c.height, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);

        // Expected bands from the written rule.
        const int n = c.threads * c.mult;
        // Batch count is height / (threads × 64) truncated, with a minimum of 1. For example, 1000
        // / 256 = 3.9 gives 3 batches, and 4000 / 192 = 20.8 gives 20.
        int B = (int)((float)c.height / (float)(c.threads * 64));
        if (B <= 0)
            B = 1;
        EXPECT_EQ(RZ_FrameBatchCount(c.height), B);
        std::vector<std::pair<int, int>> expected;
        int start = 0;
        for (int j = 0; j < B; ++j)
            for (int k = 1; k <= n; ++k) {
                // Band k of batch j ends at k·h/(n·B) + h·j/B, truncated. For h 1000, n 4, B 3,
                // the first band ends at 83.
                int end = std::min(c.height, (int)((float)k * c.height / (float)(n * B) +
                                                   (float)c.height * j / (float)B));
                // The last band is forced to the picture height so that float truncation cannot
                // leave the final rows out.
                if (j == B - 1 && k == n)
                    end = c.height;
                // Empty bands are skipped. With h 5 and n 8, ends run 0, 1, 1, 2, 3, 3, 4, 5,
                // which leaves five one-row bands.
                if (end <= start)
                    continue;
                expected.emplace_back(start, end);
                start = end;
            }
        EXPECT_EQ(SortedBands(), expected);
        EXPECT_EQ(expected.back().second, c.height);
        if (c.height < n) {
            EXPECT_EQ((int)expected.size(), c.height);
        }
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(dst[i], 65535 - src[i]);
    }
}

TEST_F(FrameTest, ProgressIsMonotoneInsideTheSpan)
{
    RZ_MessageSink previous = RZ_SetMessageSink(CaptureSink);
    // One thread gives 64 rows per batch, so 1280 rows make 20 batches.
    RZ_idealThreadCount = 1;  // T x 64 = 64 rows per batch
    const int w = 2, h = 64 * 20;  // 20 batches
    const auto src = RandomPicture(w, h, 4);
    std::vector<uint16_t> dst(src.size());

    struct Case {
        int mode;
        size_t reports;
    };
    // Every batch gives 20 reports. Every eighth batch gives batches 0, 8 and 16, which is 3
    // reports. None gives 0.
    for (const Case c : {Case{RZ_FRAME_PROGRESS_EVERY_BATCH, 20}, Case{RZ_FRAME_PROGRESS_EVERY_8TH, 3},
                         Case{RZ_FRAME_PROGRESS_NONE, 0}}) {
        SCOPED_TRACE(c.mode);
        {
            std::lock_guard<std::mutex> lock(g_msgMutex);
            g_messages.clear();
        }
        g_progressMode = c.mode;
        category = 3;
        progressstart = 0.2f;
        progressdelta = 0.5f;
        auto p = MakeParams(0, 100);
        ASSERT_EQ(RZ_calcPixelInvert(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);
        std::lock_guard<std::mutex> lock(g_msgMutex);
        ASSERT_EQ(g_messages.size(), c.reports);
        // Reports must rise strictly from progressstart and stay within start + delta = 0.7,
        // allowing a float tolerance.
        float last = 0.2f;
        for (size_t i = 0; i < g_messages.size(); ++i) {
            EXPECT_EQ(g_messages[i].first, 3);
            EXPECT_GT(g_messages[i].second, last);
            EXPECT_LE(g_messages[i].second, 0.7f + 1e-6f);
            last = g_messages[i].second;
        }
        if (c.mode == RZ_FRAME_PROGRESS_EVERY_BATCH) {
            // The final batch ends at row 1280, so 1280/1280 × 0.5 + 0.2 = 0.7.
            EXPECT_FLOAT_EQ(g_messages.back().second, 0.7f);
        }
        if (c.mode == RZ_FRAME_PROGRESS_EVERY_8TH) {
            // Batches 0, 8 and 16 end at rows 64, 576 and 1088.
            EXPECT_FLOAT_EQ(g_messages[0].second, 64.0f / h * 0.5f + 0.2f);
            EXPECT_FLOAT_EQ(g_messages[1].second, 576.0f / h * 0.5f + 0.2f);
            EXPECT_FLOAT_EQ(g_messages[2].second, 1088.0f / h * 0.5f + 0.2f);
        }
    }
    // Category -1 reaches no sink.
    {
        std::lock_guard<std::mutex> lock(g_msgMutex);
        g_messages.clear();
    }
    g_progressMode = RZ_FRAME_PROGRESS_EVERY_BATCH;
    category = -1;
    auto p = MakeParams(0, 100);
    ASSERT_EQ(RZ_calcPixelInvert(w, h, (uint16_t*)src.data(), dst.data(), 6, 6, p.get()), 0);
    {
        std::lock_guard<std::mutex> lock(g_msgMutex);
        EXPECT_TRUE(g_messages.empty());
    }
    // Restores the previous sink so that later tests do not report into g_messages.
    RZ_SetMessageSink(previous);
}

// The fine main pass: every row once, each plain band cut into the finer ones (bands of at
// least four rows, at most 16 a plain band), and the progress of the plain pass, message
// for message.
TEST_F(FrameTest, FineMainPassSplitsThePlainBandsAndKeepsTheProgress)
{
    struct Case {
        int threads, height, split;
    };
    // The split is plain band rows / 4, capped at 16. For example, 100 rows over 8 tasks gives
    // bands of about 12 rows, cut in 3. With 20 rows the bands are 2 or 3 rows, too short to cut.
    const Case cases[] = {
        {8, 4000, 16},  // 7 batches of 8 bands, each cut in 16
        {4, 1000, 16},  // 3 batches of 4 bands of 83 rows
        {8, 512, 16},   // one batch of 8 bands of 64 rows
        {8, 100, 3},    // bands of 12 rows: cut in 3
        {8, 20, 1},     // too few rows: the plain bands
        {1, 1, 1},
    };
    RZ_MessageSink previous = RZ_SetMessageSink(CaptureSink);
    const int w = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, h " << c.height);
        RZ_idealThreadCount = c.threads;
        RZ_idealThreadMultiplier = 1;
        const auto src = RandomPicture(w, c.height, 5);
        std::vector<uint16_t> dst(src.size());
        auto p = MakeParams(0, 100);
        category = 3;
        progressstart = 0.2f;
        progressdelta = 0.5f;
        std::vector<std::vector<std::pair<int, int>>> bands;
        std::vector<std::vector<std::pair<int, float>>> messages;
        // The same picture runs first through the plain pass and then through the fine pass, so
        // bands and messages can be compared run for run.
        for (const bool fine : {false, true}) {
            ResetCounters();
            {
                std::lock_guard<std::mutex> lock(g_msgMutex);
                g_messages.clear();
            }
            // The record is set up again for each run. Only reduced tasks are passed, so no layer
            // preparation is needed.
            ASSERT_TRUE(RZ_FrameInitRecord(&s_v, &TaskParams, w, c.height, src.data(), dst.data(), 6, 6, p.get()));
            if (fine)
                EXPECT_TRUE(RZ_FrameMainPassFine(RZ_Task_calcPixelInvertReduced, &TaskParams, c.height,
                                                 RZ_FRAME_PROGRESS_EVERY_BATCH));
            else
                EXPECT_TRUE(RZ_FrameMainPass(RZ_Task_calcPixelInvertReduced, &TaskParams, c.height,
                                             RZ_FRAME_PROGRESS_EVERY_BATCH));
            bands.push_back(SortedBands());
            std::lock_guard<std::mutex> lock(g_msgMutex);
            messages.push_back(g_messages);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(dst[i], 65535 - src[i]);
        }
        // The fine pass must send exactly the progress of the plain pass, in the same order and
        // with the same values.
        EXPECT_EQ(messages[1], messages[0]);
        const auto& plain = bands[0];
        const auto& fine = bands[1];
        ASSERT_FALSE(fine.empty());
        EXPECT_EQ(fine.front().first, 0);
        EXPECT_EQ(fine.back().second, c.height);
        // Sorted fine bands must meet end to start, so every row is covered exactly once.
        for (size_t i = 1; i < fine.size(); ++i)
            ASSERT_EQ(fine[i].first, fine[i - 1].second);
        // Every plain band boundary is a fine one, and the fine count is split x the plain.
        for (const auto& b : plain)
            EXPECT_TRUE(std::any_of(fine.begin(), fine.end(), [&](const auto& f) { return f.first == b.first; }));
        EXPECT_EQ(fine.size(), plain.size() * (size_t)c.split);
    }
    RZ_SetMessageSink(previous);
}

// ---- pre passes -------------------------------------------------------------------------

namespace {
std::vector<std::pair<int, int>> g_preBands;
std::mutex g_preMutex;
void RecordPreBand(TaskFuncParams t)
{
    std::lock_guard<std::mutex> lock(g_preMutex);
    g_preBands.emplace_back(t.yfrom, t.yto);
}
// Returns the bands sorted and clears the store, so each pre-pass call is checked on its own.
std::vector<std::pair<int, int>> TakePreBands()
{
    std::lock_guard<std::mutex> lock(g_preMutex);
    auto b = g_preBands;
    g_preBands.clear();
    std::sort(b.begin(), b.end());
    return b;
}
}  // namespace

TEST_F(FrameTest, PrePassSplits)
{
    // Zero-initialised, because these pre passes only hand the record on to the recording task.
    TaskFuncParams tp{};
    RZ_idealThreadCount = 3;
    RZ_FramePre1Pass(RecordPreBand, &tp);
    // The fixed range 0..65536 over 3 threads: 65536/3 = 21845.33 gives ends 21845 and 43690, and
    // the last band is forced to 65536.
    EXPECT_EQ(TakePreBands(), (std::vector<std::pair<int, int>>{{0, 21845}, {21845, 43690}, {43690, 65536}}));

    RZ_idealThreadCount = 2;
    RZ_idealThreadMultiplier = 2;
    RZ_FramePre2Pass(RecordPreBand, &tp, 10);  // 4 bands: ends 2, 5, 7, 10
    // Ends are 10·k/4 for k = 1..4, truncated: 2.5 gives 2, then 5, 7.5 gives 7, then 10.
    EXPECT_EQ(TakePreBands(), (std::vector<std::pair<int, int>>{{0, 2}, {2, 5}, {5, 7}, {7, 10}}));
    RZ_idealThreadMultiplier = 1;

    // Offsets -10..10 over 4 tasks: ends (int)(j x 21 / 4) - 10 = -5, 0, 5, 10 (end inclusive,
    // handed over as exclusive ends).
    RZ_idealThreadCount = 4;
    RZ_FramePre3Pass(RecordPreBand, &tp, 10);
    EXPECT_EQ(TakePreBands(), (std::vector<std::pair<int, int>>{{-10, -4}, {-4, 1}, {1, 6}, {6, 11}}));
    // More tasks than offsets: empty bands are not queued, every offset once.
    RZ_idealThreadCount = 16;
    RZ_FramePre3Pass(RecordPreBand, &tp, 2);
    auto b = TakePreBands();
    int next = -2;
    for (auto [from, to] : b) {
        EXPECT_EQ(from, next);
        EXPECT_GT(to, from);
        next = to;
    }
    // Offsets -2..2 inclusive are all covered once, so the last exclusive end is the radius plus
    // one.
    EXPECT_EQ(next, 3);
}

TEST_F(FrameTest, GaussPre3FillsLocalexp)
{
    RZ_UI_Init("", 4);
    InvertV v;
    TaskFuncParams tp;
    std::vector<uint16_t> pic(6);
    auto p = MakeParams(0, 100);
    // A one-pixel picture is enough, because the record only carries radius and localexpk for the
    // Gauss pre-pass.
    ASSERT_TRUE(RZ_FrameInitRecord(&v, &tp, 1, 1, pic.data(), pic.data(), 6, 6, p.get()));
    v.radius = 7;
    v.localexpk = 1000.0f;
    // Runs the Gauss task over offsets -7..7 so that it fills the shared localexp table used in
    // the checks below.
    RZ_FramePre3Pass(RZ_TaskPre3_calcPixelFrameGauss, &tp, 7);
    for (int dy = -7; dy <= 7; dy += 7)
        for (int dx : {-7, -3, 0, 5, 7}) {
            // The table index is (dx² + dy²) × localexpk, capped at 65535. For example, (-3, 0)
            // gives 9000, and (7, 7) gives 98000, which is capped to 65535.
            const int i = std::min(65535, (int)((float)(dx * dx + dy * dy) * 1000.0f));
            EXPECT_EQ(localexp[RZ_LocalExpIndex(dx, dy)], RZ_exp_table[i]) << dx << "," << dy;
        }
    // The centre offset uses index 0, which must hold exactly 1.
    EXPECT_FLOAT_EQ(localexp[RZ_LocalExpIndex(0, 0)], 1.0f);
}

// ---- window helpers ---------------------------------------------------------------------

TEST_F(FrameTest, WindowHelpers)
{
    int l = 0, i = 0;
    // A 100-wide row with window 5 gives an edge run of 5 and an inner run ending at 94.
    RZ_FrameSplitRow(100, 5, &l, &i);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(i, 94);
    RZ_FrameSplitRow(8, 5, &l, &i);  // window wider than half the row: no inner run
    EXPECT_EQ(l, 5);
    EXPECT_EQ(i, 5);
    // A row narrower than the window caps both results at the row width, 3.
    RZ_FrameSplitRow(3, 5, &l, &i);
    EXPECT_EQ(l, 3);
    EXPECT_EQ(i, 3);

    int a = 0, b = 0;
    // Row 50 lies far from both edges, so the window keeps its full extent of -9..9.
    RZ_FrameWindowRows(50, 9, 3, 100, 0, &a, &b);
    EXPECT_EQ(a, -9);
    EXPECT_EQ(b, 9);
    RZ_FrameWindowRows(4, 9, 3, 100, 0, &a, &b);  // -9 moved down by steps: -3 (row 1)
    EXPECT_EQ(a, -3);
    RZ_FrameWindowRows(4, 9, 3, 100, 1, &a, &b);  // panorama: from row 0
    EXPECT_EQ(a, -4);
    // From row 95 the window can reach only 4 rows down, to row 99, the last row.
    RZ_FrameWindowRows(95, 9, 3, 100, 0, &a, &b);
    EXPECT_EQ(b, 4);

    int* t = RZ_FrameAllocWrapTable(5);
    ASSERT_NE(t, nullptr);
    // Each entry k holds k mod 5 across three copies of the row.
    const int expect[15] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(t[k], expect[k]);
    RZ_FrameFree(t);
    // A zero length yields no table.
    EXPECT_EQ(RZ_FrameAllocWrapTable(0), nullptr);

    RZ_FrameFailNextAllocations(1);
    // The injected failure affects one allocation only; the next request succeeds again.
    EXPECT_EQ(RZ_FrameAllocWrapTable(5), nullptr);
    t = RZ_FrameAllocWrapTable(5);
    EXPECT_NE(t, nullptr);
    RZ_FrameFree(t);
}

TEST_F(FrameTest, FloatConversionLowersExactly512Values)
{
    int lowered = 0;
    for (int v = 0; v < 65536; ++v) {
        uint16_t in[3] = {(uint16_t)v, 0, 0}, out[3];
        RZ_FrameWritePixel(out, RZ_FrameReadPixel(in));
        // Every 16-bit value is put through the float round trip. None may drop by more than one,
        // and exactly 512 must come back different.
        ASSERT_LE(v - out[0], 1);
        lowered += out[0] != v;
    }
    EXPECT_EQ(lowered, 512);
}
