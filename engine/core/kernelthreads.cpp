#include "core/kernelthreads.h"

#include "core/RZ_copy.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstring>

thread_local QVarLengthArray<QFuture<void>, 256> CKernelThreads::s_FutureList;
thread_local CKernelThreads::SHeldTask CKernelThreads::s_Held;

CKernelThreads::SHeldTask::~SHeldTask()
{
    if (task != nullptr) {
        const RZ_TaskFunc run = task;
        task = nullptr;
        run(params);
    }
}

void CKernelThreads::AddTask(RZ_TaskFunc task, TaskFuncParams params)
{
    if (s_Held.task != nullptr) {
        QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), s_Held.task, s_Held.params);
        if (s_FutureList.size() == s_FutureList.capacity())
            s_FutureList.reserve(s_FutureList.capacity() * 2);
        s_FutureList.append(std::move(future));
    }
    s_Held.task = task;
    s_Held.params = params;
}

void CKernelThreads::WaitTasks()
{
    // The calling thread's own share first: the task it held back. Meanwhile the pool's
    // threads wake up and take the others; without it the caller would start taking the
    // queued tasks one after the other before they are awake (Qt lets a waiting thread run
    // a task of its own that the pool has not started), and short passes would run mostly
    // on the caller. Tasks never queue tasks and never wait for each other, so the order
    // does not matter.
    if (s_Held.task != nullptr) {
        const RZ_TaskFunc task = s_Held.task;
        const TaskFuncParams params = s_Held.params;
        s_Held.task = nullptr;
        task(params);
    }
    // The size is read again on every step; a task the pool has not started yet by now
    // runs here (its threads are busy with other work).
    for (qsizetype i = 0; i < s_FutureList.size(); ++i)
        s_FutureList[i].waitForFinished();
    s_FutureList.resize(0);
}

int CKernelThreads::PendingCount()
{
    return (int)s_FutureList.size() + (s_Held.task != nullptr ? 1 : 0);
}

int CKernelThreads::Capacity()
{
    return (int)s_FutureList.capacity();
}

bool RZ_TryAddTask(RZ_TaskFunc task, TaskFuncParams params)
{
    if (RZ_UI_GetIsCalculatingCancelRequest() != 0)
        return false;
    CKernelThreads::AddTask(task, params);
    return true;
}

extern "C" void C_AddTask(RZ_TaskFunc task, TaskFuncParams params)
{
    RZ_TryAddTask(task, params);
}

extern "C" void C_WaitTasks()
{
    CKernelThreads::WaitTasks();
}

int RZ_RunBands(RZ_TaskFunc task, TaskFuncParams* tp, int rows, int bands, int flags, int first)
{
    if (bands < 1)
        bands = 1;
    int bandsRun = 0;
    int from = 0;
    for (int k = 1; k <= bands; ++k) {
        const int to = RZ_BandEnd(k, bands, rows);
        if (to <= from)
            continue;
        tp->yfrom = first + from;
        tp->yto = first + to;
        tp->taskidx = k - 1;
        tp->taskcount = bands;
        if (!RZ_TryAddTask(task, *tp) && (flags & RZ_BANDS_RUN_REFUSED_HERE))
            task(*tp);
        ++bandsRun;
        from = to;
    }
    C_WaitTasks();
    return bandsRun;
}

namespace {

// Copies source into destination, or zeroes destination for a null source, in slices of at
// least 1 MB on the task pool: a whole-picture copy or clear is bound by memory bandwidth
// (and by page faults on fresh memory), which one core does not reach on its own; small
// ones are not worth the tasks.
void CopyOrClearBytes(void* destination, const void* source, size_t bytes)
{
    constexpr size_t kSlice = (size_t)1 << 20;
    const size_t slices = bytes / kSlice;
    const int bands = (int)std::min<size_t>(slices, (size_t)std::max(1, RZ_idealThreadCount));
    if (!destination || bytes == 0)
        return;
    if (bands < 2) {
        if (source)
            std::memcpy(destination, source, bytes);
        else
            std::memset(destination, 0, bytes);
        return;
    }
    struct Job {
        char* d;
        const char* s;
        size_t bytes;
    } job{static_cast<char*>(destination), static_cast<const char*>(source), bytes};
    TaskFuncParams tp{};
    tp.pdata1 = &job;
    RZ_RunBands(
        [](TaskFuncParams p) {
            const Job& j = *static_cast<const Job*>(p.pdata1);
            const size_t from = j.bytes / (size_t)p.taskcount * (size_t)p.yfrom;
            const size_t to = p.yto == p.taskcount ? j.bytes : j.bytes / (size_t)p.taskcount * (size_t)p.yto;
            if (j.s)
                std::memcpy(j.d + from, j.s + from, to - from);
            else
                std::memset(j.d + from, 0, to - from);
        },
        &tp, bands, bands, RZ_BANDS_RUN_REFUSED_HERE);
}

}  // namespace

void RZ_MT_CopyBytes(void* destination, const void* source, size_t bytes)
{
    if (source)
        CopyOrClearBytes(destination, source, bytes);
}

void RZ_MT_ClearBytes(void* destination, size_t bytes)
{
    CopyOrClearBytes(destination, nullptr, bytes);
}
