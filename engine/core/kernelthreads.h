// The engine's task pool: futures of the tasks a thread has started on the Qt
// global thread pool since its last wait. C_AddTask / C_WaitTasks (core/RZ_tasks.h)
// forward here.
#pragma once

#include "core/RZ_types.h"

#include <QFuture>
#include <QVarLengthArray>

class CKernelThreads
{
public:
    // Holds task(params) back as the calling thread's own share, and starts the task held
    // before (if any) on QThreadPool::globalInstance(), appending its future to the calling
    // thread's list, doubling the list's capacity when it is full. So every task but the
    // last of a pass goes to the pool. Does not look at the cancel request (C_AddTask does).
    static void AddTask(RZ_TaskFunc task, TaskFuncParams params);

    // Runs the held task on the calling thread, then waits, in start order, for every
    // future in the calling thread's list, then sets the list's size to 0 without
    // shrinking it.
    static void WaitTasks();

    // Tasks queued by the calling thread since its last wait (its futures and the held task).
    static int PendingCount();

    // Capacity of the calling thread's list: 256 at first, doubled on every overflow.
    static int Capacity();

private:
    CKernelThreads() = delete;

    // One list per calling thread; only its own thread ever touches it, so it needs
    // no lock. Created on the thread's first use, freed when the thread ends.
    static thread_local QVarLengthArray<QFuture<void>, 256> s_FutureList;

    // The last task queued since the wait, run by the waiting thread itself. Every engine
    // caller waits; should a thread end with a task still held, the task runs then rather
    // than being lost (the pool's tasks of that thread run anyway).
    struct SHeldTask {
        RZ_TaskFunc task = nullptr;
        TaskFuncParams params{};
        SHeldTask() = default;
        SHeldTask(const SHeldTask&) = delete;
        SHeldTask& operator=(const SHeldTask&) = delete;
        ~SHeldTask();
    };
    static thread_local SHeldTask s_Held;
};
