// Task pool entries of the engine and the row-band rule of the threaded drivers.
//
// A driver splits each pass into bands, queues one task per band with C_AddTask and
// then calls C_WaitTasks once; the results of the pass are complete when the wait
// returns. Every calling thread has its own task list, so drivers running at the
// same time on different threads (GUI, loader, job, batch threads) neither wait for
// nor drop each other's tasks. A task must never call C_AddTask or C_WaitTasks.
#pragma once

#include "core/RZ_types.h"

// Queues task(params) on the process-wide worker pool; params is copied. Queues
// nothing while the engine cancel request is set (RZ_UI_GetIsCalculatingCancelRequest),
// so the following C_WaitTasks returns at once and the pass stays incomplete.
// Allocates one runner and one future per task; the calling thread's list holds 256
// futures inline and doubles its capacity when full. Reports no error.
// Thread-safe: each thread queues into its own list.
extern "C" void C_AddTask(RZ_TaskFunc task, TaskFuncParams params);

// Returns when every task the calling thread queued since its previous wait has
// finished, then empties that thread's list (its capacity is kept). Returns at once
// with nothing queued. Never waits for or drops another thread's tasks.
extern "C" void C_WaitTasks();

// End row (exclusive) of band k (1..n) when h rows are split into n bands: band k
// starts where band k - 1 ended (band 1 at row 0) and ends at min(h, trunc(k * h / n))
// computed in single precision; the last band (k >= n) always ends at h so that no
// row is lost to float rounding on very tall pictures. Returns 0 for k <= 0, n <= 0
// or h <= 0. The same rule splits table ranges (h = 65536) and column slices.
// Pure function, callable from any thread.
inline int RZ_BandEnd(int k, int n, int h)
{
    if (k <= 0 || n <= 0 || h <= 0)
        return 0;
    if (k >= n)
        return h;
    const int end = (int)((float)k * (float)h / (float)n);
    return end < h ? end : h;
}
