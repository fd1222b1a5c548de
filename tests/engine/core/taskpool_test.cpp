// Task pool: per-thread task lists, list growth, cancel request, band rule.
#include "core/RZ_copy.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/kernelthreads.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

void CountTask(TaskFuncParams p)
{
    static_cast<std::atomic<int>*>(p.pdata1)->fetch_add(1);
}

// Runs fn on a new thread, so the task list it sees is fresh (capacity 256, empty).
template <class F>
void OnFreshThread(F fn)
{
    std::thread t(fn);
    t.join();
}

}  // namespace

TEST(TaskPool, WaitWithNothingQueuedReturnsAtOnce)
{
    OnFreshThread([] {
        C_WaitTasks();
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);
        EXPECT_EQ(CKernelThreads::Capacity(), 256);
    });
    C_WaitTasks();  // the test thread's own list, possibly used before
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
}

TEST(TaskPool, ThreeHundredTasksGrowListTo512AndWaitEmptiesIt)
{
    OnFreshThread([] {
        std::atomic<int> done{0};
        TaskFuncParams p{};
        p.pdata1 = &done;
        EXPECT_EQ(CKernelThreads::Capacity(), 256);
        for (int i = 0; i < 256; ++i)
            C_AddTask(CountTask, p);
        EXPECT_EQ(CKernelThreads::Capacity(), 256);  // exactly full, not yet grown
        for (int i = 256; i < 300; ++i)
            C_AddTask(CountTask, p);
        EXPECT_EQ(CKernelThreads::PendingCount(), 300);
        EXPECT_EQ(CKernelThreads::Capacity(), 512);
        C_WaitTasks();
        EXPECT_EQ(done.load(), 300);
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);
        EXPECT_EQ(CKernelThreads::Capacity(), 512);

        // The kept capacity holds the next pass without growing again.
        for (int i = 0; i < 400; ++i)
            C_AddTask(CountTask, p);
        EXPECT_EQ(CKernelThreads::Capacity(), 512);
        C_WaitTasks();
        EXPECT_EQ(done.load(), 700);
    });
}

namespace {

struct ThreadLog {
    std::thread::id ran[8];
};

void LogThreadTask(TaskFuncParams p)
{
    static_cast<ThreadLog*>(p.pdata1)->ran[p.taskidx] = std::this_thread::get_id();
}

}  // namespace

// The last task queued before a wait is the waiting thread's own share: it has not started
// when the wait begins and runs on that thread; the wait still returns with all done.
TEST(TaskPool, LastQueuedTaskRunsOnTheWaitingThread)
{
    OnFreshThread([] {
        ThreadLog log;
        TaskFuncParams p{};
        p.pdata1 = &log;
        for (int i = 0; i < 8; ++i) {
            p.taskidx = i;
            C_AddTask(LogThreadTask, p);
        }
        EXPECT_EQ(CKernelThreads::PendingCount(), 8);
        EXPECT_EQ(log.ran[7], std::thread::id());  // held until the wait
        C_WaitTasks();
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);
        for (int i = 0; i < 8; ++i)
            EXPECT_NE(log.ran[i], std::thread::id()) << i;
        EXPECT_EQ(log.ran[7], std::this_thread::get_id());
    });
}

// A thread that queues tasks and ends without waiting still has every task run: the held
// one runs when the thread ends.
TEST(TaskPool, HeldTaskRunsWhenItsThreadEndsWithoutWaiting)
{
    std::atomic<int> count{0};
    OnFreshThread([&count] {
        TaskFuncParams p{};
        p.pdata1 = &count;
        for (int i = 0; i < 3; ++i)
            C_AddTask(CountTask, p);
    });
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(count.load(), 3);
}

TEST(TaskPool, CancelRequestQueuesNothing)
{
    std::atomic<int> done{0};
    TaskFuncParams p{};
    p.pdata1 = &done;
    C_WaitTasks();
    {
        testsupport::CancelRequestScope cancel;
        for (int i = 0; i < 10; ++i)
            C_AddTask(CountTask, p);
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);
        C_WaitTasks();
    }
    EXPECT_EQ(done.load(), 0);

    // Cleared again, tasks are queued as usual.
    C_AddTask(CountTask, p);
    C_WaitTasks();
    EXPECT_EQ(done.load(), 1);
}

namespace {

struct ThreadTally {
    std::atomic<int> finished{0};
};

void SlowCountTask(TaskFuncParams p)
{
    // Vary the run time so tasks of both threads interleave on the pool.
    std::this_thread::sleep_for(std::chrono::microseconds(50 * (p.taskidx % 7)));
    static_cast<ThreadTally*>(p.pdata1)->finished.fetch_add(1);
}

}  // namespace

TEST(TaskPool, ConcurrentThreadsEachWaitForTheirOwnTasks)
{
    constexpr int kThreads = 4;
    constexpr int kPasses = 20;
    constexpr int kTasksPerPass = 40;
    ThreadTally tally[kThreads];
    std::atomic<int> shortWaits{0};  // waits that returned before their own tasks had finished

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            TaskFuncParams p{};
            p.pdata1 = &tally[t];
            for (int pass = 1; pass <= kPasses; ++pass) {
                for (int i = 0; i < kTasksPerPass; ++i) {
                    p.taskidx = i + t;
                    C_AddTask(SlowCountTask, p);
                }
                C_WaitTasks();
                if (tally[t].finished.load() != pass * kTasksPerPass)
                    shortWaits.fetch_add(1);
                if (CKernelThreads::PendingCount() != 0)
                    shortWaits.fetch_add(1);
            }
        });
    }
    for (auto& th : threads)
        th.join();

    EXPECT_EQ(shortWaits.load(), 0);
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(tally[t].finished.load(), kPasses * kTasksPerPass) << "thread " << t;
}

namespace {

struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return open; });
    }
    void Open()
    {
        { std::lock_guard<std::mutex> lock(m); open = true; }
        cv.notify_all();
    }
};

void GatedTask(TaskFuncParams p)
{
    static_cast<Gate*>(p.pdata1)->Wait();
    static_cast<std::atomic<int>*>(p.pdata2)->fetch_add(1);
}

}  // namespace

TEST(TaskPool, WaitIgnoresAnotherThreadsBlockedTask)
{
    // Thread B's task blocks until the gate opens; thread A's wait must not wait for it.
    Gate gate;
    std::atomic<int> doneB{0};
    std::atomic<int> doneA{0};
    std::atomic<bool> bQueued{false};
    std::atomic<bool> aReturned{false};

    std::thread b([&] {
        TaskFuncParams p{};
        p.pdata1 = &gate;
        p.pdata2 = &doneB;
        C_AddTask(GatedTask, p);
        bQueued = true;
        C_WaitTasks();
        EXPECT_EQ(doneB.load(), 1);  // not dropped by A's wait
    });
    while (!bQueued)
        std::this_thread::yield();

    std::thread a([&] {
        TaskFuncParams p{};
        p.pdata1 = &doneA;
        for (int i = 0; i < 16; ++i)
            C_AddTask(CountTask, p);
        C_WaitTasks();
        aReturned = true;
    });

    // Deadlock guard only: if A waited for B's task it would never return.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!aReturned && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool returnedBeforeGate = aReturned.load();
    EXPECT_EQ(doneB.load(), 0);
    gate.Open();
    a.join();
    b.join();

    EXPECT_TRUE(returnedBeforeGate);
    EXPECT_EQ(doneA.load(), 16);
    EXPECT_EQ(doneB.load(), 1);
}

namespace {

struct BandPass {
    int width = 0;
    std::vector<unsigned short>* rows = nullptr;
    std::atomic<int> bandsDone{0};
};

void BandTask(TaskFuncParams p)
{
    BandPass* pass = reinterpret_cast<BandPass*>(p.pv);
    // Later bands finish first: band k sleeps longer the smaller k is.
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * (p.taskcount - p.taskidx)));
    for (int y = p.yfrom; y < p.yto; ++y)
        for (int x = 0; x < pass->width; ++x)
            (*pass->rows)[(size_t)y * pass->width + x] += (unsigned short)(y + 1);
    pass->bandsDone.fetch_add(1);
}

}  // namespace

TEST(TaskPool, BandPassIsCompleteWhenWaitReturns)
{
    const int w = 17;
    const int h = 301;
    const int n = 9;
    std::vector<unsigned short> rows((size_t)w * h, 0);
    BandPass pass;
    pass.width = w;
    pass.rows = &rows;

    TaskFuncParams p{};
    p.pv = reinterpret_cast<TaskParamsV*>(&pass);
    p.taskcount = n;
    p.yto = 0;
    for (int k = 1; k <= n; ++k) {
        p.taskidx = k;
        p.yfrom = p.yto;
        p.yto = RZ_BandEnd(k, n, h);
        C_AddTask(BandTask, p);
    }
    C_WaitTasks();

    EXPECT_EQ(pass.bandsDone.load(), n);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[(size_t)y * w + x] != y + 1)  // each row written exactly once
                ++wrong;
    EXPECT_EQ(wrong, 0);
}

TEST(TaskPool, BandEndRule)
{
    struct Case { int h, n; std::vector<int> ends; };
    const Case cases[] = {
        {10, 3, {3, 6, 10}},
        {4000, 8, {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}},
        {7, 7, {1, 2, 3, 4, 5, 6, 7}},
        {2, 5, {0, 0, 1, 1, 2}},     // more bands than rows: empty bands, no row twice
        {65536, 6, {10922, 21845, 32768, 43690, 54613, 65536}},
        {1, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " n=" << c.n);
        std::vector<int> cover(c.h, 0);
        int start = 0;
        for (int k = 1; k <= c.n; ++k) {
            const int end = RZ_BandEnd(k, c.n, c.h);
            EXPECT_EQ(end, c.ends[k - 1]) << "band " << k;
            EXPECT_GE(end, start);
            for (int y = start; y < end; ++y)
                ++cover[y];
            start = end;
        }
        for (int y = 0; y < c.h; ++y)
            EXPECT_EQ(cover[y], 1) << "row " << y;
    }
}

TEST(TaskPool, BandEndCoversTallPicturesAndRejectsBadCounts)
{
    // k * h beyond float precision: the last band still ends at h.
    const int h = (1 << 25) + 1;
    EXPECT_EQ(RZ_BandEnd(3, 3, h), h);
    EXPECT_LE(RZ_BandEnd(2, 3, h), h);
    EXPECT_EQ(RZ_BandEnd(1, 0, 100), 0);
    EXPECT_EQ(RZ_BandEnd(0, 4, 100), 0);
    EXPECT_EQ(RZ_BandEnd(1, 4, 0), 0);
}

namespace {

// Records, per row, how often a band covered it, and per band index which rows it had and
// on which thread it ran.
struct BandLog {
    std::mutex mutex;
    std::vector<int> rowCount;
    std::vector<std::pair<int, int>> bandRows;  // [taskidx] = (yfrom, yto)
    std::vector<int> taskCount;                 // [taskidx] = taskcount seen
    std::vector<std::thread::id> bandThread;    // [taskidx]
    int first = 0;
};

void LogBandTask(TaskFuncParams p)
{
    BandLog* log = static_cast<BandLog*>(p.pdata1);
    std::lock_guard<std::mutex> lock(log->mutex);
    for (int y = p.yfrom; y < p.yto; ++y)
        ++log->rowCount[static_cast<size_t>(y - log->first)];
    log->bandRows[static_cast<size_t>(p.taskidx)] = {p.yfrom, p.yto};
    log->taskCount[static_cast<size_t>(p.taskidx)] = p.taskcount;
    log->bandThread[static_cast<size_t>(p.taskidx)] = std::this_thread::get_id();
}

void ResetLog(BandLog& log, int rows, int bands, int first)
{
    log.rowCount.assign(static_cast<size_t>(rows), 0);
    log.bandRows.assign(static_cast<size_t>(std::max(bands, 1)), {-1, -1});
    log.taskCount.assign(static_cast<size_t>(std::max(bands, 1)), -1);
    log.bandThread.assign(static_cast<size_t>(std::max(bands, 1)), std::thread::id());
    log.first = first;
}

}  // namespace

// The band runner's contract: every row once, band k with its RZ_BandEnd rows and index
// k - 1, empty bands skipped, the offset applied, the count of non-empty bands returned.
TEST(TaskPool, RunBandsCoversEveryRowOnceWithTheBandRule)
{
    struct Case { int rows, bands, first, expected; };
    const Case cases[] = {
        {301, 9, 0, 9},
        {2, 5, 0, 2},     // more bands than rows: bands 1 and 3 are empty and skipped
        {100, 0, 0, 1},   // below one band counts as one
        {50, 4, 37, 4},   // rows first .. first + rows - 1
        {0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows=" << c.rows << " bands=" << c.bands
                                        << " first=" << c.first);
        BandLog log;
        ResetLog(log, c.rows, c.bands, c.first);
        TaskFuncParams p{};
        p.pdata1 = &log;
        EXPECT_EQ(RZ_RunBands(LogBandTask, &p, c.rows, c.bands, RZ_BANDS_DEFAULT, c.first),
                  c.expected);
        for (int y = 0; y < c.rows; ++y)
            EXPECT_EQ(log.rowCount[static_cast<size_t>(y)], 1) << "row " << y;
        const int n = std::max(c.bands, 1);
        for (int k = 1; k <= n && c.rows > 0; ++k) {
            const int from = RZ_BandEnd(k - 1, n, c.rows);
            const int to = RZ_BandEnd(k, n, c.rows);
            const std::pair<int, int> seen = log.bandRows[static_cast<size_t>(k - 1)];
            if (to <= from) {
                EXPECT_EQ(seen.first, -1) << "empty band " << k << " ran";
                continue;
            }
            EXPECT_EQ(seen.first, c.first + from) << "band " << k;
            EXPECT_EQ(seen.second, c.first + to) << "band " << k;
            EXPECT_EQ(log.taskCount[static_cast<size_t>(k - 1)], n) << "band " << k;
        }
    }
}

// Under a cancel request the pool refuses every band: by default they stay undone; with
// RZ_BANDS_RUN_REFUSED_HERE each runs once, on the calling thread, before the call returns.
TEST(TaskPool, RunBandsRunsRefusedBandsOnTheCallerOnlyWhenAsked)
{
    const int rows = 120;
    const int bands = 6;
    C_WaitTasks();
    testsupport::CancelRequestScope cancel;

    BandLog skipped;
    ResetLog(skipped, rows, bands, 0);
    TaskFuncParams p{};
    p.pdata1 = &skipped;
    RZ_RunBands(LogBandTask, &p, rows, bands);
    for (int y = 0; y < rows; ++y)
        EXPECT_EQ(skipped.rowCount[static_cast<size_t>(y)], 0) << "row " << y;

    BandLog here;
    ResetLog(here, rows, bands, 0);
    p.pdata1 = &here;
    EXPECT_EQ(RZ_RunBands(LogBandTask, &p, rows, bands, RZ_BANDS_RUN_REFUSED_HERE), bands);
    for (int y = 0; y < rows; ++y)
        EXPECT_EQ(here.rowCount[static_cast<size_t>(y)], 1) << "row " << y;
    for (int k = 0; k < bands; ++k)
        EXPECT_EQ(here.bandThread[static_cast<size_t>(k)], std::this_thread::get_id()) << "band " << k;
    EXPECT_EQ(CKernelThreads::PendingCount(), 0);
}

// The sliced copy equals one memcpy for sizes below, at and above the slice rule (odd
// sizes leave a remainder for the last slice), with one thread and with several, also
// under a cancel request (refused slices are copied on the calling thread), and it
// touches no byte past the end; the sliced clear likewise.
TEST(TaskPool, SlicedCopyIsWholeForEverySizeAndThreadCount)
{
    const int saved = RZ_UI_GetIdealThreadCount();
    const size_t mb = (size_t)1 << 20;
    struct Case {
        size_t bytes;
        int threads;
        bool cancel;
    };
    const Case cases[] = {{0, 4, false},          {1000, 4, false},      {2 * mb - 1, 4, false},
                          {2 * mb, 4, false},     {5 * mb + 7, 4, false}, {5 * mb + 7, 1, false},
                          {9 * mb + 3, 3, false}, {5 * mb + 7, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bytes << " bytes, " << c.threads << " threads"
                                        << (c.cancel ? ", cancel" : ""));
        RZ_UI_SetIdealThreadCount(c.threads);
        std::vector<unsigned char> source(c.bytes), destination(c.bytes + 16, 0xAB);
        for (size_t i = 0; i < c.bytes; ++i)
            source[i] = (unsigned char)(i * 131 + (i >> 20));
        {
            std::unique_ptr<testsupport::CancelRequestScope> cancel;
            if (c.cancel)
                cancel = std::make_unique<testsupport::CancelRequestScope>();
            RZ_MT_CopyBytes(destination.data(), source.data(), c.bytes);
        }
        EXPECT_TRUE(std::equal(source.begin(), source.end(), destination.begin()));
        for (size_t i = c.bytes; i < destination.size(); ++i)
            EXPECT_EQ(destination[i], 0xAB) << i;
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);

        // The clear goes the same way: every byte up to the end zeroed, nothing beyond it.
        {
            std::unique_ptr<testsupport::CancelRequestScope> cancel;
            if (c.cancel)
                cancel = std::make_unique<testsupport::CancelRequestScope>();
            RZ_MT_ClearBytes(destination.data(), c.bytes);
        }
        EXPECT_EQ((size_t)std::count(destination.begin(), destination.begin() + c.bytes, 0), c.bytes);
        for (size_t i = c.bytes; i < destination.size(); ++i)
            EXPECT_EQ(destination[i], 0xAB) << i;
        EXPECT_EQ(CKernelThreads::PendingCount(), 0);
    }
    RZ_UI_SetIdealThreadCount(saved);
}
