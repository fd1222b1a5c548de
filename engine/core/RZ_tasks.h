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
// The last task queued before a wait runs on the waiting thread itself, at the start of
// C_WaitTasks (its share of the pass, while the pool's threads wake for the others).
// Allocates one runner and one future per pool task; the calling thread's list holds 256
// futures inline and doubles its capacity when full. Reports no error.
// Thread-safe: each thread queues into its own list.
extern "C" void C_AddTask(RZ_TaskFunc task, TaskFuncParams params);

// Same as C_AddTask, but says whether the task was queued: false (nothing queued) while
// the engine cancel request is set. A queued task always runs before the calling
// thread's next C_WaitTasks returns, so a driver that must finish its pass even under a
// cancel request runs the refused task itself. Thread-safe like C_AddTask.
bool RZ_TryAddTask(RZ_TaskFunc task, TaskFuncParams params);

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

// Options of RZ_RunBands.
enum {
    RZ_BANDS_DEFAULT = 0,
    // A band the pool refuses (cancel request set, see RZ_TryAddTask) runs on the calling
    // thread right away, so the pass is complete even under a cancel request. For
    // measurements whose result must always be whole; each band must then write only its
    // own part of the result. Without it refused bands are left undone.
    RZ_BANDS_RUN_REFUSED_HERE = 1
};

// The row-band runner of the threaded drivers: one pass of task over rows
// [first, first + rows) split into `bands` bands (below 1 counts as 1); band k (1..bands)
// covers first + [RZ_BandEnd(k - 1, bands, rows), RZ_BandEnd(k, bands, rows)). For each
// non-empty band it sets tp->yfrom, tp->yto, tp->taskidx = k - 1 and tp->taskcount = bands
// and queues task(*tp) like C_AddTask; empty bands (more bands than rows) are skipped and
// their index stays unused. Then waits with C_WaitTasks: the pass is complete on return,
// apart from bands refused under a cancel request (see the flags). The other fields of
// *tp (columns, pdata1, pdata2, params, pv) go to every band unchanged; on return *tp
// holds the values of the last non-empty band. Returns the number of non-empty bands
// (0 for rows <= 0). Allocates nothing beyond C_AddTask. Calling thread only (it waits
// for the thread's own tasks); must not be called from a task.
int RZ_RunBands(RZ_TaskFunc task, TaskFuncParams* tp, int rows, int bands,
                int flags = RZ_BANDS_DEFAULT, int first = 0);

// Runs body(first, end) over rows [0, rows) split into `bands` row bands (RZ_RunBands,
// every band run even under a cancel request), or as one call on the calling thread when
// bands or rows are 1 or less. For passes whose rows are independent of each other, so
// that the result does not depend on the number of bands. Calling thread only; body must
// not queue tasks itself.
template <class Body>
inline void RZ_ForRowBands(int rows, int bands, const Body& body)
{
    if (rows <= 0)
        return;
    if (bands <= 1 || rows <= 1) {
        body(0, rows);
        return;
    }
    TaskFuncParams tp{};
    tp.pdata1 = const_cast<void*>(static_cast<const void*>(&body));
    RZ_RunBands([](TaskFuncParams p) { (*static_cast<const Body*>(p.pdata1))(p.yfrom, p.yto); },
                &tp, rows, bands, RZ_BANDS_RUN_REFUSED_HERE);
}
