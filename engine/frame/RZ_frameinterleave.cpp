// Interleaved-column batches of the effect frame (see RZ_frameinterleave.h).
#include "frame/RZ_frameinterleave.h"

#include "core/RZ_launchguard.h"
#include "core/RZ_progress.h"
#include "core/RZ_tasks.h"
#include "frame/RZ_frame.h"

void RZ_FrameInterleavedRows(int k, int batches, int height, int* from, int* to)
{
    const float B = (float)(batches < 1 ? 1 : batches);
    const float h = (float)height;
    int a = (int)(h * ((float)k / B));
    int b = (int)(h * ((float)(k + 1) / B));
    // The float fractions can fall short of height through rounding, so the last batch is pinned
    // to end at height and no row is dropped.
    if (k + 1 >= batches)
        b = height;
    *from = a < 0 ? 0 : a;
    *to = b < height ? b : height;
}

bool RZ_FrameInterleavedPass(RZ_TaskFunc task, TaskFuncParams* tp, int width, int height,
                             int batches, int tasks, bool finishBegun,
                             RZ_FrameBatchReport report, void* ctx)
{
    if (width <= 0 || height <= 0)
        return true;
    RZ_LaunchGuardCheck();
    if (RZ_FrameCancelled())
        return false;
    if (batches < 1)
        batches = 1;
    if (tasks < 1)
        tasks = 1;
    // Example with height 10 and batches 3: k = 0 gives 0..3 (10 x 0.333 truncated), k = 1 gives
    // 3..6 (10 x 0.667 truncated), and k = 2 starts at 6 and is pinned to 10.
    for (int k = 0; k < batches; ++k) {
        int from, to;
        RZ_FrameInterleavedRows(k, batches, height, &from, &to);
        bool refused = false;
        if (to > from) {
            for (int j = 0; j < tasks; ++j) {
                // Task j starts at column j and gets taskcount = tasks as its column step, so
                // across the tasks of the batch each column of each row is covered once.
                tp->xfrom = j;
                tp->xto = width;
                tp->yfrom = from;
                tp->yto = to;
                tp->taskidx = j;
                tp->taskcount = tasks;
                // If the pool refuses a task and finishBegun is set, the task runs inline so the
                // batch still completes. Otherwise the refusal is only recorded and acted on after
                // this batch's wait.
                if (!RZ_TryAddTask(task, *tp)) {
                    if (finishBegun)
                        task(*tp);
                    else
                        refused = true;
                }
            }
            // Each batch is finished before its report and before the next batch's rows are handed
            // out.
            C_WaitTasks();
        }
        // With finishBegun set, neither a refusal nor a cancel stops the loop. Cancel is then seen
        // only in the final check.
        if (!finishBegun && (refused || RZ_FrameCancelled()))
            return false;
        if (report != nullptr)
            report(ctx, k, batches, to);
    }
    return !RZ_FrameCancelled();
}

// Only the batch index is used, so each report moves progress to (k + 1) / batches of the kernel's
// span.
void RZ_FrameReportBatchFraction(void*, int k, int batches, int)
{
    C_AddMessage(category, progressstart + progressdelta * ((float)(k + 1) / (float)batches));
}
