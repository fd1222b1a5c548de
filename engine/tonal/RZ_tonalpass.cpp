// Passes shared by the tonal and colour kernels (see RZ_tonalpass.h).
#include "tonal/RZ_tonalpass.h"

#include "core/RZ_launchguard.h"
#include "core/RZ_tasks.h"

bool RZ_TonalSweepPass(RZ_TaskFunc task, TaskFuncParams* tp, int height)
{
    if (height <= 0)
        return true;
    RZ_LaunchGuardCheck();
    if (RZ_FrameCancelled())
        return false;
    const int n = RZ_FrameThreads() * RZ_FrameMultiplier();
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        const int end = RZ_BandEnd(k, n, height);
        if (end <= start)
            continue;
        tp->yfrom = start;
        tp->yto = end;
        tp->taskidx = k - 1;
        tp->taskcount = n;
        if (!RZ_TryAddTask(task, *tp))
            task(*tp);
        start = end;
    }
    C_WaitTasks();
    return true;
}
