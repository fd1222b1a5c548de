// The effect kernel frame: band splits, batches with progress, layer and geometry set-up,
// radius rule, window helpers, the shared tables and the driver buffers.
#include "frame/RZ_frame.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/RZ_copy.h"
#include "core/RZ_memory.h"
#include "core/RZ_progress.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_tasks.h"

// The two signed tables hold twice the table size so that a signed difference can be read around
// the middle, as RZ_EdgeWindow does at 65536 + (m - c).
float RZ_temp_table[2 * RZ_FRAME_TABLE_SIZE];
float RZ_temp4_table[2 * RZ_FRAME_TABLE_SIZE];
float RZ_temp2_table[RZ_FRAME_TABLE_SIZE];
float RZ_temp3_table[RZ_FRAME_TABLE_SIZE];
float RZ_temp5_table[RZ_FRAME_TABLE_SIZE];
// Spatial weights filled by RZ_TaskPre3_calcPixelFrameGauss, one row per dy, read through
// RZ_LocalExpIndex(dx, dy).
float localexp[RZ_LOCALEXP_ROWS * RZ_LOCALEXP_COLS];

// Progress globals, written by the dispatcher on each call and read by the batched passes for
// their C_AddMessage reports.
int category = -1;
float progressstart = 0.0f;
float progressdelta = 0.0f;

namespace {

// How many of the next allocation requests fail; set by RZ_FrameFailNextAllocations.
std::atomic<int> s_failAllocations{0};
// The request number (1 = the next) that fails, 0 for none; set by RZ_FrameFailAllocation.
std::atomic<int> s_failNth{0};
// Queues one band of a frame pass; a refused band marks the pass as incomplete.
void Queue(RZ_TaskFunc task, const TaskFuncParams& tp, bool* refused)
{
    // A refused band does not run; the caller's pass then reports itself incomplete.
    if (!RZ_TryAddTask(task, tp))
        *refused = true;
}

// Start of a pass: the guard check of debug builds and the cancel query. False when the
// run is cancelled and the pass must queue nothing.
bool BeginPass()
{
    RZ_LaunchGuardCheck();
    return !RZ_FrameCancelled();
}

// Consumes one pending forced failure; true when the request must fail.
bool TakeForcedFailure()
{
    // Each request moves the nth countdown down by one and only the request finding it at 1 fails:
    // n = 3 lets two requests pass and fails the third. A request the countdown spares can still
    // consume one of the plain failures below; the compare-exchange loops make concurrent requests
    // each take exactly one step.
    int nth = s_failNth.load();
    while (nth > 0) {
        if (s_failNth.compare_exchange_weak(nth, nth - 1)) {
            if (nth == 1)
                return true;
            break;
        }
    }
    int n = s_failAllocations.load();
    while (n > 0) {
        if (s_failAllocations.compare_exchange_weak(n, n - 1))
            return true;
    }
    return false;
}

}  // namespace

bool RZ_FrameInitRecord(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height,
                        const uint16_t* source, uint16_t* destination,
                        unsigned sourcePixelBytes, unsigned destinationPixelBytes,
                        RZ_Params* params)
{
    // Sizes above INT_MAX are refused because the record stores them as int.
    if (source == nullptr || destination == nullptr || params == nullptr ||
        width > (unsigned)INT_MAX || height > (unsigned)INT_MAX)
        return false;
    v->width = (int)width;
    v->height = (int)height;
    v->source = source;
    v->destination = destination;
    // Byte counts below 2 or from 65536 up fall back to three channels; odd counts round down, so
    // 8 bytes give 4 channels and 7 give 3.
    v->sourcechannels = sourcePixelBytes >= 2 && sourcePixelBytes < 65536 ? (int)sourcePixelBytes / 2 : 3;
    v->destinationchannels =
        destinationPixelBytes >= 2 && destinationPixelBytes < 65536 ? (int)destinationPixelBytes / 2 : 3;
    v->blendmode = 0;
    v->opacity = 1.0f;
    // Plain defaults (no blend, full opacity, no geometry) until RZ_FramePrepareLayer reads the
    // layer rows.
    v->geometryrow = -1;
    v->radius = 0;
    v->step = 1;
    v->localexpk = 0.0f;
    v->params = params;

    tp->xfrom = 0;
    tp->xto = (int)width;
    tp->yfrom = 0;
    // No rows and no task count yet; each pass writes its own bands into yfrom..yto and
    // taskidx/taskcount.
    tp->yto = 0;
    tp->taskidx = 0;
    tp->taskcount = 0;
    tp->pdata1 = nullptr;
    tp->pdata2 = nullptr;
    tp->params = params;
    tp->pv = v;
    return true;
}

int RZ_calcLoopstep(int loopstep, int kernelsize, const RZ_Params* params)
{
    // The step grows by kernelsize / multiplier: loopstep 1, kernel 40 and multiplier 10 give 5; a
    // multiplier of 0 or null params keeps loopstep, and the result is at least 1.
    const int mul = params != nullptr ? (int)params->cpu_loopstep_mulitplier : 0;
    const int s = loopstep + (mul != 0 ? kernelsize / mul : 0);
    return s < 1 ? 1 : s;
}

int RZ_FrameKernelRadius(float slider, float factor, const RZ_Params* params, int* step,
                         float* normaliser)
{
    // Example: slider 0.5, factor 40, scaling 1 and multiplier 1 give r = 20; with step 3 the
    // radius is cut to 18 and the normaliser is 65535 / (18 x 36). The step is taken from the
    // uncut radius.
    int r = (int)(((factor * slider) * params->previewscalingfactor) * params->unit_kernel_multiplier);
    const int s = RZ_calcLoopstep(params->loopstep, r, params);
    r = r - (r % s);
    // A radius below the step rounds down to 0 and becomes 1; the clamps come after the rounding,
    // so the result need not be a multiple of the step.
    if (r <= 0)
        r = 1;
    if (r > RZ_MAX_KERNEL_HEIGHT)
        r = RZ_MAX_KERNEL_HEIGHT;
    if (step != nullptr)
        *step = s;
    if (normaliser != nullptr)
        *normaliser = 65535.0f / (float)(r * (r + r));
    return r;
}

int RZ_FrameThreads()
{
    // Both counts are at least 1, so band counts are never zero.
    return RZ_idealThreadCount < 1 ? 1 : RZ_idealThreadCount;
}

int RZ_FrameMultiplier()
{
    return RZ_idealThreadMultiplier < 1 ? 1 : RZ_idealThreadMultiplier;
}

namespace {

// Bands of a table or row pass: `extent` entries (or rows) over n bands, band k ending at
// RZ_BandEnd(k, n, extent); empty bands are not queued. Then the wait. A sweep, once
// begun, is finished even under a cancel request (refused bands run on the calling thread)
// and starts despite a cancel when evenIfCancelled is set.
bool BandPass(RZ_TaskFunc task, TaskFuncParams* tp, int extent, int n, bool sweep = false,
              bool evenIfCancelled = false)
{
    if (sweep) {
        RZ_LaunchGuardCheck();
        if (RZ_FrameCancelled() && !evenIfCancelled)
            return false;
    } else if (!BeginPass()) {
        return false;
    }
    bool refused = false;
    int start = 0;
    for (int k = 1; k <= n; ++k) {
        const int end = RZ_BandEnd(k, n, extent);
        // When extent is smaller than n, neighbouring bands can share an end; those empty bands
        // are skipped, while taskidx keeps k - 1, so indices may have gaps.
        if (end <= start)
            continue;
        tp->yfrom = start;
        tp->yto = end;
        tp->taskidx = k - 1;
        tp->taskcount = n;
        if (sweep) {
            // A sweep never drops a band: a band the pool refuses runs on the calling thread.
            if (!RZ_TryAddTask(task, *tp))
                task(*tp);
        } else {
            Queue(task, *tp, &refused);
        }
        start = end;
    }
    C_WaitTasks();
    // A sweep reports success even when cancelled during its bands; other passes need every band
    // queued and no cancel.
    return sweep || (!refused && !RZ_FrameCancelled());
}

}  // namespace

bool RZ_FrameTablePass(RZ_TaskFunc task, TaskFuncParams* tp, int entries)
{
    return BandPass(task, tp, entries, RZ_FrameThreads());
}

bool RZ_FramePre1Pass(RZ_TaskFunc task, TaskFuncParams* tp)
{
    return RZ_FrameTablePass(task, tp, RZ_FRAME_TABLE_SIZE);
}

bool RZ_FramePre2Pass(RZ_TaskFunc task, TaskFuncParams* tp, int height)
{
    return BandPass(task, tp, height, RZ_FrameThreads() * RZ_FrameMultiplier());
}

bool RZ_FrameSweepPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, bool evenIfCancelled)
{
    // No rows: nothing runs and the sweep counts as done.
    if (height <= 0)
        return true;
    return BandPass(task, tp, height, RZ_FrameThreads() * RZ_FrameMultiplier(), true, evenIfCancelled);
}

bool RZ_FramePre3Pass(RZ_TaskFunc task, TaskFuncParams* tp, int radius)
{
    // A negative radius has no offsets; nothing runs and the pass counts as done.
    if (radius < 0)
        return true;
    if (!BeginPass())
        return false;
    const int T = RZ_FrameThreads();
    bool refused = false;
    int first = -radius;  // first offset of the next band
    for (int j = 1; j <= T; ++j) {
        // Offsets -radius..radius split into T bands: radius 3 and T 2 give end = int(7 / 2) - 3 =
        // 0, so bands [-3, 1) and [1, 4). The last band always ends at radius.
        int end = (int)((float)j * (float)(2 * radius + 1) / (float)T) - radius;
        if (j == T || end > radius)
            end = radius;
        // With more threads than offsets a band can end before its first offset; it is skipped.
        if (end < first)
            continue;
        tp->yfrom = first;
        tp->yto = end + 1;
        tp->taskidx = j - 1;
        tp->taskcount = T;
        Queue(task, *tp, &refused);
        first = end + 1;
    }
    C_WaitTasks();
    return !refused && !RZ_FrameCancelled();
}

void RZ_TaskPre3_calcPixelFrameGauss(TaskFuncParams tp)
{
    const TaskParamsV& v = *tp.pv;
    // Rows are filled up to the clamped radius; each row spans the larger of that radius and
    // lx_max, capped at RZ_LOCALEXP_HALFWIDTH.
    const int r = v.radius < RZ_MAX_KERNEL_HEIGHT ? v.radius : RZ_MAX_KERNEL_HEIGHT;
    int L = r;
    if (v.params != nullptr && v.params->lx_max > L)
        L = v.params->lx_max;
    if (L > RZ_LOCALEXP_HALFWIDTH)
        L = RZ_LOCALEXP_HALFWIDTH;
    const float k = v.localexpk;
    for (int dy = tp.yfrom; dy < tp.yto; ++dy) {
        // Offsets outside the clamped radius keep their previous weights.
        if (dy < -r || dy > r)
            continue;
        float* row = localexp + RZ_LocalExpIndex(0, dy);
        for (int dx = -L; dx <= L; ++dx) {
            // Squared distance times localexpk indexes the exp table, clamped to 0..65535: dx 3,
            // dy 4 and k 100 give index 2500.
            const int i = (int)((float)(dx * dx + dy * dy) * k);
            row[dx] = RZ_exp_table[i < 65535 ? (i < 0 ? 0 : i) : 65535];
        }
    }
}

int RZ_FrameBatchCount(int height)
{
    // Example: height 2000 with 8 threads gives int(2000 / 512) = 3 batches; fewer than threads x
    // 64 rows give 1.
    const int b = (int)((float)height / (float)(RZ_FrameThreads() * 64));
    return b <= 0 ? 1 : b;
}

namespace {

// End of band k (1..n) of batch j (0..batches-1) when every batch has n bands.
int BatchBandEnd(int k, int n, int j, int batches, int height)
{
    // The last band of the last batch ends exactly at height, so float rounding cannot drop the
    // bottom rows.
    if (k >= n && j >= batches - 1)
        return height;
    const float h = (float)height;
    // Batch j starts at j / batches of the extent and band k adds k / (n x batches): extent 100, n
    // 4, batches 2, batch 1 band 2 ends at int(25 + 50) = 75.
    const int end = (int)((float)k * h / (float)(n * batches) + h * (float)j / (float)batches);
    return end < height ? end : height;
}

}  // namespace

int RZ_FrameMainBandEnd(int k, int j, int batches, int height)
{
    return BatchBandEnd(k, RZ_FrameThreads() * RZ_FrameMultiplier(), j, batches, height);
}

namespace {

// Batches of T x M bands over `extent` rows or columns (T x M x split bands with split
// above 1); rows (columns false) give the bands in yfrom..yto, columns in xfrom..xto with
// all rows. See RZ_FrameMainPass.
bool BatchedPass(RZ_TaskFunc task, TaskFuncParams* tp, int extent, int height, bool columns,
                 int progressMode, int batches = 0, int split = 1)
{
    if (extent <= 0 || height <= 0)
        return true;
    if (!BeginPass())
        return false;
    // The finish flag is stripped so that the remaining value compares against the progress modes
    // alone.
    const bool finishBegun = (progressMode & RZ_FRAME_FINISH_BEGUN) != 0;
    progressMode &= ~RZ_FRAME_FINISH_BEGUN;
    const int n = RZ_FrameThreads() * RZ_FrameMultiplier() * (split > 1 ? split : 1);
    const int B = batches > 0 ? batches : RZ_FrameBatchCount(height);
    bool refused = false;
    int start = 0;
    for (int j = 0; j < B; ++j) {
        // last follows every band end, empty ones included, so the progress report of a batch is
        // its end even when its final bands were skipped.
        int last = start;
        for (int k = 1; k <= n; ++k) {
            const int end = BatchBandEnd(k, n, j, B, extent);
            last = end;
            if (end <= start)
                continue;
            if (columns) {
                tp->xfrom = start;
                tp->xto = end;
                tp->yfrom = 0;
                tp->yto = height;
            } else {
                tp->yfrom = start;
                tp->yto = end;
            }
            tp->taskidx = k - 1;
            tp->taskcount = n;
            // Once begun, a pass with the finish flag runs refused bands on the calling thread and
            // ignores cancels between batches.
            if (finishBegun) {
                if (!RZ_TryAddTask(task, *tp))
                    task(*tp);
            } else {
                Queue(task, *tp, &refused);
            }
            start = end;
        }
        C_WaitTasks();
        // Without the finish flag an incomplete or cancelled batch ends the pass before any later
        // batch or report.
        if (!finishBegun && (refused || RZ_FrameCancelled()))
            return false;
        // EVERY_8TH reports batches 0, 8, 16 and so on; EVERY_4TH batches 0, 4, 8.
        const bool report = progressMode == RZ_FRAME_PROGRESS_EVERY_BATCH ||
                            (progressMode == RZ_FRAME_PROGRESS_EVERY_8TH && (j % 8) == 0) ||
                            (progressMode == RZ_FRAME_PROGRESS_EVERY_4TH && (j % 4) == 0);
        if (report)
            C_AddMessage(category, (float)last / (float)extent * progressdelta + progressstart);
    }
    // With the finish flag every batch has run, and only a cancel seen at the end makes the result
    // false.
    return !finishBegun || !RZ_FrameCancelled();
}

}  // namespace

bool RZ_FrameMainPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, int progressMode)
{
    return BatchedPass(task, tp, height, height, false, progressMode);
}

bool RZ_FrameMainPassBatches(RZ_TaskFunc task, TaskFuncParams* tp, int height, int batches,
                             int progressMode)
{
    return BatchedPass(task, tp, height, height, false, progressMode, batches < 1 ? 1 : batches);
}

bool RZ_FrameMainPassFine(RZ_TaskFunc task, TaskFuncParams* tp, int height, int progressMode)
{
    // Bands of at least four rows: a small picture keeps the plain split.
    const int B = RZ_FrameBatchCount(height);
    const int plain = RZ_FrameThreads() * RZ_FrameMultiplier();
    // Example with 8 threads and multiplier 1: height 4000 gives B = 7 and split = 4000 / 224 =
    // 17, then capped at RZ_FRAME_FINE_SPLIT.
    int split = height / (B * plain * 4);
    split = split < 1 ? 1 : (split > RZ_FRAME_FINE_SPLIT ? RZ_FRAME_FINE_SPLIT : split);
    return BatchedPass(task, tp, height, height, false, progressMode, B, split);
}

bool RZ_FrameColumnPass(RZ_TaskFunc task, TaskFuncParams* tp, int width, int height,
                        int progressMode)
{
    // Bands run over columns, but the batch count still comes from the height.
    return BatchedPass(task, tp, width, height, true, progressMode);
}

bool RZ_FrameCancelled()
{
    return RZ_UI_GetIsCalculatingCancelRequest() != 0;
}

bool RZ_FrameFinish(bool complete, void* destination, const void* scratch, size_t bytes)
{
    // Nothing is copied when the pass was incomplete, a cancel is pending or a buffer is null; the
    // destination keeps its content.
    if (!complete || RZ_FrameCancelled() || destination == nullptr || scratch == nullptr)
        return false;
    // A driver that wrote into the destination directly needs no copy.
    if (destination != scratch)
        RZ_MT_CopyBytes(destination, scratch, bytes);
    return true;
}

int RZ_FramePrepareLayer(TaskParamsV* v, int layerRow, int geometryRow)
{
    RZ_Params* p = v->params;
    // Reset first, so rows outside 0..RZ_MAX_PARAMETER - 1 or null params leave the plain
    // defaults.
    v->blendmode = 0;
    v->opacity = 1.0f;
    v->geometryrow = -1;
    if (p == nullptr)
        return RZ_OK;
    if (layerRow >= 0 && layerRow < RZ_MAX_PARAMETER) {
        v->blendmode = (int)p->p[layerRow][0];
        // Opacity is a percentage in column 1: 50 gives 0.5.
        v->opacity = p->p[layerRow][1] * 0.01f;
    }
    if (geometryRow >= 0 && geometryRow < RZ_MAX_PARAMETER) {
        v->geometryrow = geometryRow;
        // Any failure of the geometry set-up is reported as no memory, whatever its own code.
        const int rc = RZ_calcPrepareGeometry(v->width, v->height, geometryRow, p);
        if (rc != RZ_OK)
            return RZ_ERR_NOMEMORY;
    }
    return RZ_OK;
}

bool RZ_FrameUseFullTask(const TaskParamsV* v)
{
    // Blending, partial opacity or a needed geometry require the full task; otherwise the reduced
    // task is enough.
    if (v->blendmode > 0 || v->opacity < 1.0f)
        return true;
    return v->geometryrow >= 0 && v->params != nullptr && v->params->geometry_needed != 0;
}

bool RZ_FrameMainPassAuto(TaskFuncParams* tp, RZ_TaskFunc fullTask, RZ_TaskFunc reducedTask,
                          int progressMode)
{
    const TaskParamsV* v = tp->pv;
    return RZ_FrameMainPass(RZ_FrameUseFullTask(v) ? fullTask : reducedTask, tp, v->height, progressMode);
}

void RZ_FrameSplitRow(int width, int lxMax, int* leftEnd, int* innerEnd)
{
    if (width < 0)
        width = 0;
    if (lxMax < 0)
        lxMax = 0;
    // Example: width 100 and lxMax 5 give left 0..5, inner 5..94, right 94..100; width 8 and lxMax
    // 5 give left and inner end both 5, so no inner part.
    int l = lxMax < width ? lxMax : width;
    int i = width - lxMax - 1;
    if (i < lxMax)
        i = lxMax;
    if (i > width)
        i = width;
    *leftEnd = l;
    *innerEnd = i;
}

void RZ_FrameWindowRows(int y, int r, int s, int height, int panorama, int* dyFirst, int* dyLast)
{
    if (s < 1)
        s = 1;
    // The last offset stops at the bottom row or at r.
    int last = height - 1 - y;
    if (last > r)
        last = r;
    int first = -r;
    // Panorama clips the top at -y; otherwise the first offset moves down by whole steps to stay
    // on the step grid: y 2, r 7, s 3 give -7 + 3 x 2 = -1.
    if (y + first < 0) {
        if (panorama)
            first = -y;
        else
            first += ((-(y + first) + s - 1) / s) * s;
    }
    *dyFirst = first;
    *dyLast = last;
}

int* RZ_FrameAllocWrapTable(int width)
{
    if (width <= 0)
        return nullptr;
    int* t = static_cast<int*>(RZ_FrameAlloc((size_t)3 * (size_t)width * sizeof(int)));
    if (t == nullptr)
        return nullptr;
    for (int i = 0; i < 3 * width; ++i) {
        // Entry i is the column of offset i - width wrapped into 0..width-1, so columns -width..2
        // width - 1 are covered: width 10 gives t[3] = 3, t[10] = 0, t[25] = 5.
        int c = (i - width) % width;
        t[i] = c < 0 ? c + width : c;
    }
    return t;
}

int RZ_FramePrepareWindow(RZ_FrameWindowV* v)
{
    const RZ_Params* p = v->params;
    v->lx = p->lx;
    int L = p->lx_max;
    // lx_max is clamped to 0..RZ_LOCALEXP_HALFWIDTH so window rows never pass the localexp row.
    v->lxmax = L < 0 ? 0 : (L > RZ_LOCALEXP_HALFWIDTH ? RZ_LOCALEXP_HALFWIDTH : L);
    v->panorama = RZ_UI_GetPanoramaMode() != 0;
    v->wrap = nullptr;
    // The wrap table exists only in panorama mode; when it cannot be allocated wrap stays null and
    // the set-up reports no memory.
    if (v->panorama && v->width > 0) {
        v->wrap = RZ_FrameAllocWrapTable(v->width);
        if (v->wrap == nullptr)
            return RZ_ERR_NOMEMORY;
    }
    return RZ_OK;
}

void RZ_FrameReleaseWindow(RZ_FrameWindowV* v)
{
    RZ_FrameFree(const_cast<int*>(v->wrap));
    v->wrap = nullptr;
}

void* RZ_FrameAlloc(size_t bytes)
{
    // A zero-byte request returns null before consuming a forced failure.
    if (bytes == 0 || TakeForcedFailure())
        return nullptr;
    return std::malloc(bytes);
}

void* RZ_FrameAllocLarge(size_t bytes)
{
    if (bytes == 0 || TakeForcedFailure())
        return nullptr;
    return RZ_AllocLarge(bytes);
}

void RZ_FrameFree(void* block)
{
    std::free(block);
}

void* RZ_FrameScratch(int width, int height, int pixelBytes)
{
    // Here a forced failure is consumed before the size checks, so even an invalid size uses one
    // up.
    if (TakeForcedFailure())
        return nullptr;
    if (width <= 0 || height <= 0 || pixelBytes <= 0)
        return nullptr;
    // Formed in 64 bits so that large pictures do not overflow int.
    return RZ_UpdateBuffer((uint64_t)width * (uint64_t)height * (uint64_t)pixelBytes);
}

void RZ_FrameFailNextAllocations(int n)
{
    // Also clears the nth countdown, so only the plain count remains.
    s_failAllocations.store(n > 0 ? n : 0);
    s_failNth.store(0);
}

void RZ_FrameFailAllocation(int n)
{
    // 0 or a negative value turns the countdown off; the plain count is left as it is.
    s_failNth.store(n > 0 ? n : 0);
}

int RZ_FrameFailAllocationPending()
{
    return s_failNth.load();
}
