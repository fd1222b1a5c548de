// Interleaved-column batches of the frame, and the windowed walk with a step above 1.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_frameinterleave.h"
#include "tests/engine/testsupport.h"

namespace {

// Per-pixel visit counters that each test points at its own local vector. They are atomic so that
// increments from tasks that may run on several threads are not lost.
std::vector<std::atomic<int>>* g_cells = nullptr;
// Row stride used by CountCells to turn (x, y) into an index into g_cells.
int g_width = 0;

// Visits its rows fully, and within each row it visits every taskcount-th column starting at
// xfrom. For example, with taskcount 3 and xfrom 1 it visits columns 1, 4 and 7, so each task owns
// one interleaved column set. A counter left at 0 means a gap and a counter of 2 means overlap.
void CountCells(TaskFuncParams tp)
{
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = tp.xfrom; x < tp.xto; x += tp.taskcount)
            ++(*g_cells)[(size_t)y * g_width + x];
}

// Batch reports as (batch index, end row), appended by Record and cleared before each run.
std::vector<std::pair<int, int>> g_reports;
void Record(void*, int k, int, int end)
{
    // Keeps only the batch index and the end row; the first and third parameters are ignored.
    g_reports.emplace_back(k, end);
}

// Runs every combination of task count, batch count, width and height; the lists include 40
// batches over 1, 5 or 7 rows and 8 tasks over 1 or 5 columns, so empty batches and idle tasks are
// both exercised.
TEST(FrameInterleave, BatchesCoverEveryColumnOfEveryRowOnce)
{
    RZ_LaunchGuard guard;
    for (int tasks : {1, 3, 8})
        for (int batches : {1, 2, 6, 40})
            for (int w : {1, 5, 17})
                for (int h : {1, 7, 33}) {
                    SCOPED_TRACE(testing::Message() << tasks << " tasks " << batches << " batches " << w << "x" << h);
                    std::vector<std::atomic<int>> cells((size_t)w * h);
                    g_cells = &cells;
                    g_width = w;
                    g_reports.clear();
                    // Zero-initialised parameters; the pass itself fills in the row, column and
                    // task fields that CountCells reads.
                    TaskFuncParams tp{};
                    // The false argument is the finish flag exercised in the cancel test below;
                    // Record is the per-batch report callback, and nullptr is its context pointer.
                    ASSERT_TRUE(RZ_FrameInterleavedPass(CountCells, &tp, w, h, batches, tasks, false, Record, nullptr));
                    for (size_t i = 0; i < cells.size(); ++i)
                        ASSERT_EQ(cells[i].load(), 1) << i;
                    // One report per batch, also for batches without rows; the last ends at h.
                    ASSERT_EQ((int)g_reports.size(), batches);
                    // The final report must end exactly at h, even when the last batches hold no
                    // rows.
                    EXPECT_EQ(g_reports.back().second, h);
                }
    g_cells = nullptr;
}

// The expected values match from = k * h / n and to = (k + 1) * h / n in integer division. For
// example, batch 5 of 6 over 3000 rows gives 2500 to 3000, and batch 1 of 12 over 5 rows gives 5 /
// 12 = 0 and 10 / 12 = 0.
TEST(FrameInterleave, RowsOfABatchFollowTheFractionRule)
{
    int from, to;
    RZ_FrameInterleavedRows(0, 6, 3000, &from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 500);
    RZ_FrameInterleavedRows(5, 6, 3000, &from, &to);
    EXPECT_EQ(from, 2500);
    EXPECT_EQ(to, 3000);
    RZ_FrameInterleavedRows(1, 12, 5, &from, &to);  // more batches than rows: empty
    EXPECT_EQ(from, to);
}

// The callback raises the cancel request after the first batch it reports. Both runs must return
// false, and only the amount of work done differs.
TEST(FrameInterleave, CancelStopsOrFinishesTheBegunPass)
{
    RZ_LaunchGuard guard;
    const int w = 9, h = 40;
    for (bool finish : {false, true}) {
        std::vector<std::atomic<int>> cells((size_t)w * h);
        g_cells = &cells;
        g_width = w;
        TaskFuncParams tp{};
        bool result = RZ_FrameInterleavedPass(
            CountCells, &tp, w, h, 4, 3, finish,
            [](void*, int, int, int) { RZ_UI_SetIsCalculatingCancelRequest(1); }, nullptr);
        // Clears the request so that the next iteration and later tests do not start cancelled.
        RZ_UI_SetIsCalculatingCancelRequest(0);
        EXPECT_FALSE(result);
        int done = 0;
        for (auto& c : cells)
            done += c.load();
        // With 40 rows in 4 batches, the first batch holds 10 full rows, or 9 * 40 / 4 = 90 cells.
        // With finish set, the begun pass completes all 360 cells.
        EXPECT_EQ(done, finish ? w * h : w * h / 4) << "finish " << finish;
    }
    g_cells = nullptr;
}

// The window walk with a step of 3: rows and columns of a pixel near the top left corner.
TEST(FrameWindowStep, PanoramaClipsTopRowsOffTheGridAndPlainStaysOnIt)
{
    // Radius 7 and step 3 give the row-offset grid -7, -4, -1, 2, 5 for this window.
    const int r = 7, s = 3, height = 40;
    int first, last;
    // Pixel at row 2 with panorama on. The first offset is -2, which brings y + dy to exactly 0
    // even though -2 is not a grid value.
    RZ_FrameWindowRows(2, r, s, height, 1, &first, &last);
    EXPECT_EQ(first, -2);  // off the grid -7, -4, -1, ...
    EXPECT_EQ(last, 7);
    // Same pixel with panorama off. On the grid, -7 and -4 would reach rows -5 and -2, so -1 (row
    // 1) is the first one kept.
    RZ_FrameWindowRows(2, r, s, height, 0, &first, &last);
    EXPECT_EQ(first, -1);  // first grid value with y + dy >= 0
    // Row 30 is far from both edges (30 - 7 >= 0 and 30 + 7 < 40), so the full window -7 to 7 is
    // kept.
    RZ_FrameWindowRows(30, r, s, height, 0, &first, &last);
    EXPECT_EQ(first, -7);
    EXPECT_EQ(last, 7);

    // Columns at x = 0, half-width 7: plain walk starts at the first grid value -7 + 3j >= 0
    // (2); with panorama on every grid offset is visited, wrapped.
    RZ_Params p = testsupport::KernelRecord(20, height, {}, r);
    // Windowed record whose radius and step are overwritten after init, so that the walk uses step
    // 3 instead of the record's own step.
    RZ_FrameWindowV v;
    TaskFuncParams tp{};
    std::vector<uint16_t> px(20 * height * 3);
    RZ_FrameInitRecord(&v, &tp, 20, height, px.data(), px.data(), 6, 6, &p);
    v.radius = r;
    v.step = s;
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        // The window is prepared once per panorama mode and released at the end of each iteration,
        // since the mode is set just before preparing.
        ASSERT_EQ(RZ_FramePrepareWindow(&v), RZ_OK);
        std::vector<int> dxs, cols;
        // Walks row 0 at column 0, collecting each column offset dx and the column c that the walk
        // reads for it.
        RZ_FrameWindowWalk<false>(v, 0, 0, 0, [&](int dx, int, int c) {
            dxs.push_back(dx);
            cols.push_back(c);
        });
        // The half-width the walk uses at column 0 comes from the record's lx table at index 500.
        const int h0 = p.lx[500];
        if (pano) {
            // With wrap, the first offset is the full -h0 and its column folds to the right edge.
            // For h0 = 7 that gives column 20 - 7 = 13.
            ASSERT_EQ(dxs.front(), -h0);
            EXPECT_EQ(cols.front(), 20 - h0);
        } else {
            // Without wrap, the walk steps up the grid from -h0 until it reaches a non-negative
            // column. For h0 = 7 that goes -7, -4, -1, 2, so the expected offset is 2.
            int expect = -h0;
            while (expect < 0)
                expect += s;
            EXPECT_EQ(dxs.front(), expect);
        }
        // In both modes consecutive offsets must differ by exactly the step.
        for (size_t i = 1; i < dxs.size(); ++i)
            EXPECT_EQ(dxs[i] - dxs[i - 1], s);
        RZ_FrameReleaseWindow(&v);
    }
    // Panorama mode is a global setting, so it is switched back off before leaving.
    RZ_UI_SetPanoramaMode(0);
}

}  // namespace
