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
    // Starts task(params) on QThreadPool::globalInstance() and appends its future to
    // the calling thread's list, doubling the list's capacity when it is full.
    // Does not look at the cancel request (C_AddTask does).
    static void AddTask(RZ_TaskFunc task, TaskFuncParams params);

    // Waits, in start order, for every future in the calling thread's list, then sets
    // the list's size to 0 without shrinking it.
    static void WaitTasks();

    // Futures in the calling thread's list (tasks started since its last wait).
    static int PendingCount();

    // Capacity of the calling thread's list: 256 at first, doubled on every overflow.
    static int Capacity();

private:
    CKernelThreads() = delete;

    // One list per calling thread; only its own thread ever touches it, so it needs
    // no lock. Created on the thread's first use, freed when the thread ends.
    static thread_local QVarLengthArray<QFuture<void>, 256> s_FutureList;
};
