// Fixed bands with random states, ping-pong passes, layer and blend finishing, stage
// progress and the composite call of the effect frame; and the row cover of the batched
// main pass over many heights.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_framestages.h"
#include "tests/engine/testsupport.h"

namespace {

using testsupport::Picture16;

// Task record extended with the counters that CountRows writes. The counters are pointers, so one
// static record can be rebound to each test's vectors.
struct CountV : TaskParamsV {
    std::vector<int>* rows = nullptr;
    std::vector<int>* draws = nullptr;
};
// Shared record and task parameters that InitCount binds and that every pass in these tests
// receives.
CountV s_count;
TaskFuncParams s_tp;

// Counts each row of the band once; with draws, stores the band's random draw per row.
void CountRows(TaskFuncParams tp)
{
    // pv points at s_count, because InitCount passes it to RZ_FrameInitRecord together with s_tp.
    const CountV& v = *static_cast<const CountV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        ++(*v.rows)[y];
        // Draws come from the generator state of the band's task index. Equal draws across thread
        // counts therefore show that bands, not threads, own the states.
        if (v.draws)
            (*v.draws)[y] = RZ_ArrayRand(tp.taskidx);
    }
}

// Sets up a one-pixel-wide picture of h rows and zeroes h row counters. The function returns void
// because the fatal gtest assertion may only be used in void functions.
void InitCount(int h, std::vector<int>* rows, std::vector<int>* draws, RZ_Params* p,
               const Picture16& pic, Picture16* out)
{
    ASSERT_TRUE(RZ_FrameInitRecord(&s_count, &s_tp, 1, (unsigned)h, pic.data(), out->data(), 6, 6, p));
    rows->assign((size_t)h, 0);
    s_count.rows = rows;
    s_count.draws = draws;
}

class FrameStagesTest : public testsupport::ThreadsAndLuminanceTest {};

}  // namespace

TEST_F(FrameStagesTest, EveryRowOnceAtEveryHeightAndThreadCount)
{
    RZ_LaunchGuard guard;
    RZ_Params p = testsupport::KernelRecord(1, 1, {});
    std::vector<int> heights;
    // Every height from 1 to 699, then every 37th height up to 4000. The stride from 700 hits
    // neither 3074 nor 4000, so both are added by hand.
    for (int h = 1; h <= 4000; h += (h < 700 ? 1 : 37))
        heights.push_back(h);
    heights.push_back(3074);
    heights.push_back(4000);
    for (int T : {1, 3, 8}) {
        testsupport::ThreadCountScope threads(T);
        for (int h : heights) {
            // One column of three channels per row, so h * 3 values.
            const Picture16 pic((size_t)h * 3, 0);
            Picture16 out(pic.size());
            std::vector<int> rows;
            InitCount(h, &rows, nullptr, &p, pic, &out);
            ASSERT_TRUE(RZ_FrameMainPass(CountRows, &s_tp, h, RZ_FRAME_PROGRESS_NONE));
            ASSERT_EQ(rows, std::vector<int>((size_t)h, 1)) << "main pass T " << T << " h " << h;
            // The counters are reset so that the fixed-band pass is checked on its own.
            rows.assign((size_t)h, 0);
            ASSERT_TRUE(RZ_FrameFixedBandPass(CountRows, &s_tp, h, 16));
            ASSERT_EQ(rows, std::vector<int>((size_t)h, 1)) << "fixed bands T " << T << " h " << h;
        }
    }
}

TEST_F(FrameStagesTest, BatchCountsAndEighthBatchProgress)
{
    struct Case {
        int T, h, mode, reports;
    };
    const Case cases[] = {
        {1, 385, RZ_FRAME_PROGRESS_EVERY_BATCH, 6},  // (int)(385 / 64) = 6
        {8, 3074, RZ_FRAME_PROGRESS_EVERY_BATCH, 6},
        {3, 4000, RZ_FRAME_PROGRESS_EVERY_8TH, 3},   // 20 batches: after 0, 8, 16
        {8, 3074, RZ_FRAME_PROGRESS_EVERY_8TH, 1},   // at most 8 batches report once
    };
    RZ_Params p = testsupport::KernelRecord(1, 1, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.T << " h " << c.h);
        testsupport::ThreadCountScope threads(c.T);
        const Picture16 pic((size_t)c.h * 3, 0);
        Picture16 out(pic.size());
        std::vector<int> rows;
        InitCount(c.h, &rows, nullptr, &p, pic, &out);
        // The batch count is compared with the reports only in every-batch mode, where each batch
        // reports once.
        const int batches = RZ_FrameBatchCount(c.h);
        testsupport::ProgressRecorder recorder;
        // The progress globals are read by the pass. Category 3 with start 0 and delta 1 turns
        // reporting on, and category -1 afterwards leaves it as other tests expect.
        category = 3;
        progressstart = 0.0f;
        progressdelta = 1.0f;
        {
            // The guard is scoped to the pass alone, so it has ended before the counts are
            // checked.
            RZ_LaunchGuard guard;
            ASSERT_TRUE(RZ_FrameMainPass(CountRows, &s_tp, c.h, c.mode));
        }
        category = -1;
        if (c.mode == RZ_FRAME_PROGRESS_EVERY_BATCH) {
            EXPECT_EQ(batches, c.reports);
        }
        EXPECT_EQ((int)recorder.Reports().size(), c.reports);
    }
}

TEST_F(FrameStagesTest, FixedBandsDrawTheSameNumbersAtEveryThreadCount)
{
    RZ_Params p = testsupport::KernelRecord(1, 1, {});
    const int h = 1000;
    std::vector<int> reference;
    for (int T : {1, 3, 8}) {
        testsupport::ThreadCountScope threads(T);
        const Picture16 pic((size_t)h * 3, 0);
        Picture16 out(pic.size());
        // Draws start at -1, so a row that a band never reached would show up in the comparison.
        std::vector<int> rows, draws((size_t)h, -1);
        InitCount(h, &rows, &draws, &p, pic, &out);
        // Every thread count starts from the same seeded band states; without reseeding, the later
        // runs would continue the earlier sequences.
        RZ_FrameSeedBands(305419896, 16);
        RZ_LaunchGuard guard;
        ASSERT_TRUE(RZ_FrameFixedBandPass(CountRows, &s_tp, h, 16));
        // The first run, with one thread, becomes the reference for the others.
        if (reference.empty())
            reference = draws;
        EXPECT_EQ(draws, reference) << "T " << T;
    }
    // The bands draw different sequences.
    EXPECT_NE(reference[0], reference[h / 16 + 1]);
    // Reseeding repeats the states.
    RZ_FrameSeedBands(305419896, 2);
    // The state of band 1 after seeding with two bands must match after a second identical
    // seeding.
    const int a = RZ_arrayrandomseed[1];
    RZ_FrameSeedBands(305419896, 2);
    EXPECT_EQ(RZ_arrayrandomseed[1], a);
}

namespace {

// Adds no fields; it only gives the base record a type of its own for this task.
struct AddV : TaskParamsV {};
AddV s_add;

// Adds the pass index + 1 to every value of its rows.
void AddPassIndex(TaskFuncParams tp)
{
    const AddV& v = *static_cast<const AddV*>(tp.pv);
    // The pass index is 0, 1 or 2 across three passes, so a value gains 1, 2 and 3 in turn.
    const int add = RZ_FramePingPongPass(tp) + 1;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int i = 0; i < v.width * 3; ++i) {
            const size_t k = (size_t)y * (size_t)v.width * 3 + (size_t)i;
            // Reads source and writes destination. The expected src + 6 shows that each pass reads
            // the previous pass's output.
            v.destination[k] = (uint16_t)(v.source[k] + add);
        }
}

}  // namespace

TEST_F(FrameStagesTest, PingPongPassesAlternateAndReportByStage)
{
    const int w = 5;
    for (int h : {1, 7, 385, 1000}) {
        for (int T : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << "h " << h << " T " << T);
            testsupport::ThreadCountScope threads(T);
            RZ_Params p = testsupport::KernelRecord(w, h, {});
            const Picture16 src = testsupport::NoisePicture(w, h, 3, 3, 60000);
            Picture16 a(src.size(), 0), b(src.size(), 0);
            ASSERT_TRUE(RZ_FrameInitRecord(&s_add, &s_tp, w, h, src.data(), a.data(), 6, 6, &p));
            testsupport::ProgressRecorder recorder;
            // Category 2 turns reporting on, and the stage spans progress 0.5 to 1.0.
            category = 2;
            progressstart = 0.5f;
            progressdelta = 0.5f;
            const uint16_t* last;
            {
                RZ_LaunchGuard guard;
                // Three passes alternate between a and b, with stage fractions from 0.0 to 0.9.
                // They report at 0.3, 0.6 and 0.9 of the span, for example 0.5 + 0.3 * 0.5 = 0.65.
                last = RZ_FramePingPong(AddPassIndex, &s_tp, &s_add, 3, src.data(), a.data(), b.data(), 0.0f, 0.9f);
            }
            category = -1;
            // Passes 0 and 2 write a and pass 1 writes b, so an odd pass count ends in a.
            ASSERT_EQ(last, a.data()) << "passes 0 and 2 write the first work picture";
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(a[i], src[i] + 6) << i;  // +1 +2 +3
            const auto reports = recorder.Reports();
            ASSERT_EQ(reports.size(), 3u);
            EXPECT_FLOAT_EQ(reports[0].second, 0.5f + 0.3f * 0.5f);
            EXPECT_FLOAT_EQ(reports[1].second, 0.5f + 0.6f * 0.5f);
            EXPECT_FLOAT_EQ(reports[2].second, 0.5f + 0.9f * 0.5f);
        }
    }
    // Cancelled: null, and no pass after the request.
    RZ_Params p = testsupport::KernelRecord(w, 10, {});
    const Picture16 src(w * 10 * 3, 5);
    Picture16 a(src.size(), 0), b(src.size(), 0);
    ASSERT_TRUE(RZ_FrameInitRecord(&s_add, &s_tp, w, 10, src.data(), a.data(), 6, 6, &p));
    // The cancel request is raised before the call. The ping-pong must then return null and leave
    // a all zeros, because no pass has written to it.
    testsupport::CancelRequestScope cancel;
    RZ_LaunchGuard guard;
    EXPECT_EQ(RZ_FramePingPong(AddPassIndex, &s_tp, &s_add, 2, src.data(), a.data(), b.data()), nullptr);
    EXPECT_EQ(a, Picture16(src.size(), 0));
}

TEST_F(FrameStagesTest, LayerFinishCopiesOrBlendsByTheFullTaskRule)
{
    const int w = 9, h = 70;
    const Picture16 base = testsupport::NoisePicture(w, h, 5);
    const Picture16 layer = testsupport::NoisePicture(w, h, 6);
    struct Case {
        float type, opacity;
        bool always;
    };
    // A plain copy is expected only for type 0, opacity 100 and always false. Lowering the
    // opacity, forcing with always, or using type 2 each switch to the blend.
    for (const Case c : {Case{0, 100, false}, Case{0, 40, false}, Case{0, 100, true}, Case{2, 100, false}}) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.opacity << " " << c.always);
        // The second parameter row holds the layer type and the opacity in percent.
        RZ_Params p = testsupport::KernelRecord(w, h, {{0}, {c.type, c.opacity}});
        // The destination is prefilled with 7, so a pixel the finish never wrote differs from both
        // references.
        Picture16 dst(base.size(), 7);
        RZ_FrameLayerV v;
        TaskFuncParams tp;
        ASSERT_TRUE(RZ_FrameInitRecord(&v, &tp, w, h, base.data(), dst.data(), 6, 6, &p));
        RZ_LaunchGuard guard;
        ASSERT_EQ(RZ_FramePrepareLayer(&v, 1, -1), RZ_OK);
        v.layer = layer.data();
        v.base = base.data();
        ASSERT_TRUE(RZ_FrameLayerFinish(&tp, &v, c.always, RZ_FRAME_PROGRESS_NONE));
        for (size_t i = 0; i < base.size(); i += 3) {
            const RZ_float3 s = RZ_FrameReadPixel(&base[i]);
            const RZ_float3 e = RZ_FrameReadPixel(&layer[i]);
            uint16_t ref[3];
            if (!c.always && c.type == 0 && c.opacity == 100)
                std::memcpy(ref, &layer[i], sizeof ref);  // plain copy
            else
                RZ_FrameWritePixel(ref, RZ_calcLayerMethodOpacity((int)c.type, s, e, c.opacity * 0.01f));
            ASSERT_EQ(0, std::memcmp(ref, &dst[i], sizeof ref)) << "pixel " << i / 3;
        }
    }
}

TEST_F(FrameStagesTest, CompositeCallRewritesACopyAndLeavesTheCallerRows)
{
    const int w = 4, h = 3;
    // Four parameter rows. The test checks rows 0 to 3 of the copy that the driver sees against
    // this caller record.
    RZ_Params caller = testsupport::KernelRecord(w, h, {{0.3f}, {0.7f}, {2, 55}, {1, 0.2f, 0.2f, 1, 1, 1, 0.5f, 0.5f}});
    // A byte snapshot used to prove that the composite call changed only its copy.
    const RZ_Params before = caller;
    Picture16 src(w * h * 3, 100), dst(src.size(), 0);
    {
        // Intercepts the named driver, records the record it receives and returns 5 in its place.
        testsupport::SubKernelSpy spy({"RZ_calcPixelBasicTools"}, false, 5);
        const int rc = RZ_FrameCompositeCall("RZ_calcPixelBasicTools", w, h, src.data(), dst.data(), 6, 6,
                                             &caller, [](RZ_Params* q) {
                                                 q->p[0][0] = 0.9f;
                                                 // Neutralises rows 2 and 3 of the copy. Row 2 is
                                                 // expected to read (0, 100) instead of (2, 55), and
                                                 // row 3 to start with 0.
                                                 RZ_FrameCompositeNeutral(q, 2, 3);
                                             });
        EXPECT_EQ(rc, 5) << "the called driver's result";
        ASSERT_EQ(spy.calls.size(), 1u);
        const RZ_Params& q = spy.calls[0].params;
        EXPECT_EQ(q.p[0][0], 0.9f);
        // Row 1 was not touched by the lambda, so the copy keeps the caller's 0.7.
        EXPECT_EQ(q.p[1][0], 0.7f);
        EXPECT_EQ(q.p[2][0], 0.0f);
        EXPECT_EQ(q.p[2][1], 100.0f);
        EXPECT_EQ(q.p[3][0], 0.0f);
        EXPECT_EQ(0, std::memcmp(&caller, &before, sizeof caller)) << "caller's record unchanged";

        // The next allocation fails, so the copy cannot be made. The call must return
        // RZ_ERR_NOMEMORY without reaching the driver.
        RZ_FrameFailNextAllocations(1);
        EXPECT_EQ(RZ_FrameCompositeCall("RZ_calcPixelBasicTools", w, h, src.data(), dst.data(), 6, 6, &caller,
                                        [](RZ_Params*) {}),
                  RZ_ERR_NOMEMORY);
        RZ_FrameFailNextAllocations(0);
        EXPECT_EQ(spy.calls.size(), 1u) << "nothing runs without the copy";
    }
}

TEST_F(FrameStagesTest, StageProgressIsAFractionOfTheSpan)
{
    testsupport::ProgressRecorder recorder;
    category = 4;
    progressstart = 0.2f;
    progressdelta = 0.4f;
    RZ_FrameStageProgress(0.5f);
    RZ_FrameStageProgress(1.0f);
    category = -1;
    const auto r = recorder.Reports();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].first, 4);
    EXPECT_FLOAT_EQ(r[0].second, 0.4f);
    EXPECT_FLOAT_EQ(r[1].second, 0.6f);
}
