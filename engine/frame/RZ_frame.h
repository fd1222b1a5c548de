// The effect kernel frame: what every RZ_calcPixel<Effect> driver is built from.
//
// The frame owns the loop. A driver reads its controls, fills its record, and hands the
// frame its task functions; the frame splits rows (or table entries, or window row
// offsets) into bands, queues one task per band on the task pool, waits, batches the
// main pass and reports progress, and for the full task does the per-pixel geometry
// selection, layer blend mode and opacity. A kernel writes only its per-row maths.
//
// Shape of a driver (see the invert test driver in the frame tests for a complete one):
//
//   struct InvertKernel {                       // the kernel's own maths
//       using V = InvertV;                      // its record, derived from TaskParamsV
//       static RZ_float3 Effect(RZ_float3 base, int x, int y, const V& v);  // full task
//       static void ReducedRow(const V& v, int y);                           // reduced task
//   };
//   static void RZ_Task_calcPixelInvert(TaskFuncParams t)        { RZ_FrameTaskFull<InvertKernel>(t); }
//   static void RZ_Task_calcPixelInvertReduced(TaskFuncParams t) { RZ_FrameTaskReduced<InvertKernel>(t); }
//
//   int RZ_calcPixelInvert(unsigned w, unsigned h, unsigned short* src, unsigned short* dst,
//                          unsigned sb, unsigned db, RZ_Params* p) {
//       if (!RZ_FrameInitRecord(&s_v, &TaskParams, w, h, src, dst, sb, db, p)) return RZ_ERR_NOBUFFER;
//       if (RZ_FramePrepareLayer(&s_v, 1, 2) != RZ_OK) return RZ_ERR_NOMEMORY;
//       RZ_FrameMainPassAuto(&TaskParams, RZ_Task_calcPixelInvert, RZ_Task_calcPixelInvertReduced,
//                            RZ_FRAME_PROGRESS_EVERY_BATCH);
//       return RZ_OK;
//   }
//
// Drivers share one signature (the dispatcher's): width and height in pixels, source and
// destination pictures (16-bit values, caller-owned, may be the same picture), source and
// destination bytes per pixel (6 for RGB16), the record; result 0, -1 no working memory,
// -2 a required buffer missing.
//
// Records. Every engine source file keeps one static TaskFuncParams `TaskParams` and one
// static record derived from TaskParamsV (its layout beyond the common head is private to
// the file). Tasks find the record through TaskFuncParams::pv and cast it back to the
// file's type. Because the records, the shared tables below, localexp and the scratch
// buffer are unguarded statics, only one driver runs at a time in the whole engine;
// callers (the kernel launcher) serialise kernel calls.
//
// Parameter records and geometry. Preparing the geometry selection (RZ_FramePrepareLayer,
// RZ_calcPrepareGeometry) rewrites the record's geometry row IN PLACE. A record whose
// geometry was prepared must therefore not be launched again: callers pass a fresh copy
// of their record to every launch, and a composite kernel gives each driver it runs its
// own copy.
//
// Re-entrancy: the frame never pumps events itself and holds no lock while it calls
// C_AddMessage (which may, through the progress sink).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/RZ_types.h"
#include "frame/RZ_blend.h"
#include "frame/RZ_geometry.h"

// ---------------------------------------------------------------------------------------
// Pixel arithmetic
// ---------------------------------------------------------------------------------------

// A 16-bit channel becomes a float by this factor (1/65535 in single precision) and goes
// back as (int)(65535 x value), truncated. There and back returns every value unchanged
// except 512 of the 65536, which come back one lower.
#define RZ_FRAME_TOFLOAT 1.5259022e-05f

// Channels 0..2 of the 16-bit pixel at p as floats 0..1.
inline RZ_float3 RZ_FrameReadPixel(const uint16_t* p)
{
    return RZ_float3{p[0] * RZ_FRAME_TOFLOAT, p[1] * RZ_FRAME_TOFLOAT, p[2] * RZ_FRAME_TOFLOAT};
}

// Writes c (each channel expected in 0..1) as (int)(65535 x value) into channels 0..2.
inline void RZ_FrameWritePixel(uint16_t* p, RZ_float3 c)
{
    p[0] = (uint16_t)(int)(65535.0f * c.x);
    p[1] = (uint16_t)(int)(65535.0f * c.y);
    p[2] = (uint16_t)(int)(65535.0f * c.z);
}

// ---------------------------------------------------------------------------------------
// Shared tables and progress globals
// ---------------------------------------------------------------------------------------

// Tables filled by Pre1 passes, process-wide and reused by every driver (static storage).
// RZ_temp_table and RZ_temp4_table hold 131072 floats: some kernels use them as one table
// over signed differences d at index 65536 + d.
#define RZ_FRAME_TABLE_SIZE 65536
extern float RZ_temp_table[2 * RZ_FRAME_TABLE_SIZE];
extern float RZ_temp4_table[2 * RZ_FRAME_TABLE_SIZE];
extern float RZ_temp2_table[RZ_FRAME_TABLE_SIZE];
extern float RZ_temp3_table[RZ_FRAME_TABLE_SIZE];
extern float RZ_temp5_table[RZ_FRAME_TABLE_SIZE];

// Spatial weights of windowed kernels: 1001 rows for the row offsets dy = -500..500 and
// 1003 columns for the column offsets dx = -501..501, so that every offset a window visits
// (half-widths of the window outline reach 501 at radius 500) has its own entry. Static
// storage. Every user reads and writes it through RZ_LocalExpIndex.
#define RZ_LOCALEXP_ROWS (2 * RZ_MAX_KERNEL_HEIGHT + 1)
#define RZ_LOCALEXP_HALFWIDTH (RZ_MAX_KERNEL_HEIGHT + 1)
#define RZ_LOCALEXP_COLS (2 * RZ_LOCALEXP_HALFWIDTH + 1)
extern float localexp[RZ_LOCALEXP_ROWS * RZ_LOCALEXP_COLS];

// Index of the weight of offset (dx, dy) in localexp; dx in -501..501, dy in -500..500.
inline size_t RZ_LocalExpIndex(int dx, int dy)
{
    return (size_t)(dy + RZ_MAX_KERNEL_HEIGHT) * RZ_LOCALEXP_COLS + (size_t)(dx + RZ_LOCALEXP_HALFWIDTH);
}

// Mirrored signed-difference table of 131072 entries: for k in [from, to) (0..65535)
// entries 65536 + k and 65535 - k both get f(k, x) with x = k x RZ_FRAME_TOFLOAT (k / 65535
// in single precision). Read at 65536 + (a - b) for two 16-bit values, a difference d >= 0
// reads f(d) and d < 0 reads f(-d - 1). For the Pre1 tasks of the windowed kernels.
template <class F>
inline void RZ_FrameFillSignedTable(float* table, int from, int to, F&& f)
{
    for (int k = from; k < to; ++k) {
        const float v = f(k, (float)k * RZ_FRAME_TOFLOAT);
        table[65536 + k] = v;
        table[65535 - k] = v;
    }
}

// Progress span of the running driver, set by the dispatcher before it calls the driver:
// the category (-1 reports nothing), the start and the width of the span. A driver reports
// progressstart + fraction x progressdelta.
extern int category;
extern float progressstart;
extern float progressdelta;

// ---------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------

// Common head of every source file's driver record. Width and height come first; the
// other slots are those the frame itself reads. Files derive their record from it and
// add their own slots (copies of slider values, derived constants, per-band results).
struct TaskParamsV {
    int width;
    int height;
    const uint16_t* source;    // source picture (may equal destination)
    uint16_t* destination;     // where the main pass writes (destination or scratch)
    int sourcechannels;        // 16-bit values per source pixel (pixel bytes / 2)
    int destinationchannels;   // 16-bit values per destination pixel
    int blendmode;             // layer blend mode, 0 when the kernel has none
    float opacity;             // layer opacity 0..1
    int geometryrow;           // parameter row of the geometry control, -1 when none
    int radius;                // window radius of windowed kernels
    int step;                  // window sampling step
    float localexpk;           // distance factor k of the Gaussian Pre3 task
    RZ_Params* params;         // record of the running kernel
};

// Fills the common head of v from the driver's arguments (everything else of the head:
// blend mode 0, opacity 1, no geometry row, radius 0, step 1, k 0) and sets up tp: column
// range 0..width, row range 0..0, params and pv. Pixel byte counts below 2 count as 6
// (RGB16). Returns false, filling nothing, when source, destination or params is null or
// a size exceeds the int range (the driver then returns -2); a picture without pixels is
// accepted (its passes queue nothing). No allocation.
bool RZ_FrameInitRecord(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height,
                        const uint16_t* source, uint16_t* destination,
                        unsigned sourcePixelBytes, unsigned destinationPixelBytes,
                        RZ_Params* params);

// ---------------------------------------------------------------------------------------
// Radius and sampling step
// ---------------------------------------------------------------------------------------

// Sampling step of a windowed kernel: loopstep + kernelsize / (int)cpu_loopstep_mulitplier,
// integer division truncating toward zero. A record whose multiplier truncates to 0 (a
// zeroed record that did not pass the launcher) adds nothing, and a step below 1 counts as
// 1, so the result is always usable as a divisor. Pure; any thread.
int RZ_calcLoopstep(int loopstep, int kernelsize, const RZ_Params* params);

// Radius factors of the windowed families: most kernels 500, the de-noise families 50,
// colour noise 50 / 3.
#define RZ_FRAME_RADIUS_WIDE 500.0f
#define RZ_FRAME_RADIUS_DENOISE 50.0f
#define RZ_FRAME_RADIUS_COLORNOISE (50.0f / 3.0f)

// Radius of a windowed kernel from its radius slider (0..1) and its family's factor F:
// r = (int)(((F x slider) x previewscalingfactor) x unit_kernel_multiplier) in single
// precision, s = RZ_calcLoopstep(loopstep, r, params), r = r - r mod s, r = 1 when that is
// 0 or less, and r at most 500 (the reach of localexp). Returns r, stores s through step
// and the distance normaliser N = 65535 / (r x (r + r)) (single precision, 32767.5 at
// r = 1; N x (dx^2 + dy^2) indexes RZ_exp_table) through normaliser (each when not null).
// Pure.
int RZ_FrameKernelRadius(float slider, float factor, const RZ_Params* params, int* step,
                         float* normaliser);

// ---------------------------------------------------------------------------------------
// Passes (each queues its bands with C_AddTask and waits with C_WaitTasks)
// ---------------------------------------------------------------------------------------
// Every pass queues nothing once the run is cancelled (RZ_FrameCancelled) and returns
// true when all its bands ran. In builds without NDEBUG the passes check that the calling
// thread holds the launch guard (RZ_LaunchGuardCheck).

// Thread count T (RZ_idealThreadCount) and band multiplier M (RZ_idealThreadMultiplier),
// each at least 1.
int RZ_FrameThreads();
int RZ_FrameMultiplier();

// Pre1: the 65536 table entries over T tasks; band j (1..T) ends at
// min(65536, (int)(j x 65536.0 / T)). Each task gets its range in yfrom..yto.
bool RZ_FramePre1Pass(RZ_TaskFunc task, TaskFuncParams* tp);

// Same split for a table of `entries` entries (band j ends at (int)(j x entries / T)).
bool RZ_FrameTablePass(RZ_TaskFunc task, TaskFuncParams* tp, int entries);

// Pre2 (and every plain row pass without batches): the rows over T x M tasks, band k ends
// at min(height, (int)(k x height / (T x M))) (RZ_BandEnd). Empty bands are not queued.
bool RZ_FramePre2Pass(RZ_TaskFunc task, TaskFuncParams* tp, int height);

// Single-sweep main pass: the rows 0..height over T x M bands (RZ_FrameThreads x
// RZ_FrameMultiplier), band k ending at RZ_BandEnd(k, T x M, height), one wait at the end,
// no progress. Empty bands are not queued. Once begun the pass is finished even under a
// cancel request (refused bands run on the calling thread), so a destination written in
// place is never left half done. Returns false, queuing nothing, when the run is already
// cancelled at the start (unless `evenIfCancelled`: a later pass of a run whose earlier
// passes wrote the destination in place); true otherwise. Runs on the task pool.
bool RZ_FrameSweepPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, bool evenIfCancelled = false);

// Pre3: row offsets -radius..radius over T tasks; band j ends at
// min(radius, (int)(j x (2 radius + 1) / T) - radius) in single precision; the first band
// starts at -radius, each later one just after the previous end. Each task gets its
// offsets as yfrom..yto with yto EXCLUSIVE (last offset + 1). Empty bands are not queued.
bool RZ_FramePre3Pass(RZ_TaskFunc task, TaskFuncParams* tp, int radius);

// Ready-made Pre3 task for the common Gaussian weights: for its offsets dy (within
// -radius..radius) and every dx in -L..L, localexp[RZ_LocalExpIndex(dx, dy)] =
// RZ_exp_table[min(65535, (int)((dx^2 + dy^2) x k))], with radius and k from the record's
// head (radius, localexpk) and L = max(radius, params->lx_max) limited to 501: the window
// outline's half-widths can pass the radius by a few columns, and every column a window
// visits gets its weight from this run. Radius is limited to 500.
void RZ_TaskPre3_calcPixelFrameGauss(TaskFuncParams tp);

// How the main pass reports progress.
enum {
    RZ_FRAME_PROGRESS_NONE = 0,        // no report
    RZ_FRAME_PROGRESS_EVERY_BATCH = 1, // after every batch
    RZ_FRAME_PROGRESS_EVERY_8TH = 2,   // after batches 0, 8, 16, ...
    RZ_FRAME_PROGRESS_EVERY_4TH = 3,   // after batches 0, 4, 8, ...
    // Flag added to the mode of a main pass that writes the destination directly: once
    // begun, the pass is finished under a cancel request (refused bands run on the calling
    // thread), so the destination is never left half written. It still returns false
    // when the run was cancelled, so the driver skips what follows.
    RZ_FRAME_FINISH_BEGUN = 0x100
};

// Number of batches of the main pass: (int)(height / (T x 64)) in single precision, at
// least 1.
int RZ_FrameBatchCount(int height);

// End row (exclusive) of task k (1..T x M) in batch j (0..B-1) of the main pass:
// min(height, (int)(k x height / (T x M x B) + height x j / B)) in single precision; the
// last task of the last batch always ends at height, so rounding loses no row.
int RZ_FrameMainBandEnd(int k, int j, int batches, int height);

// Main pass in batches: batch after batch, T x M tasks each (a task whose end is not
// beyond its start is not queued; each task starts where the previous one ended), a wait
// after each batch, then, by progressMode, C_AddMessage(category,
// end row / height x progressdelta + progressstart). After each wait it reads the cancel
// state (RZ_FrameCancelled) and queues nothing more once it is set. Returns true when
// every band ran, false when the run was cancelled.
bool RZ_FrameMainPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, int progressMode);

// The main pass with a batch count of the kernel's own (at least 1) in place of
// RZ_FrameBatchCount; bands, progress and cancel as RZ_FrameMainPass.
bool RZ_FrameMainPassBatches(RZ_TaskFunc task, TaskFuncParams* tp, int height, int batches,
                             int progressMode);

// Most bands a batch of RZ_FrameMainPassFine has per band of the plain main pass.
#define RZ_FRAME_FINE_SPLIT 16

// The main pass for tasks whose rows do not depend on the band they are in: the same
// batches, waits, progress messages (after the same rows) and cancel rule as
// RZ_FrameMainPass, but each batch is cut into up to RZ_FRAME_FINE_SPLIT x as many bands
// (bands of at least four rows; tp->taskcount holds the finer count). A thread that
// finishes early or whose core is taken by other work then takes the next band, in place
// of the whole batch waiting for the slowest of T x M large bands.
bool RZ_FrameMainPassFine(RZ_TaskFunc task, TaskFuncParams* tp, int height, int progressMode);

// Column bands: the same batches (counted from the height) and bands, but the bands cut
// the columns 0..width-1 (band ends by RZ_FrameMainBandEnd over the width); each task gets
// its columns in xfrom..xto-1 and all rows (yfrom 0, yto height). Progress by
// progressMode with the end column / width. Same cancel rule and result as the main pass.
bool RZ_FrameColumnPass(RZ_TaskFunc task, TaskFuncParams* tp, int width, int height,
                        int progressMode);

// ---------------------------------------------------------------------------------------
// Cancel
// ---------------------------------------------------------------------------------------

// True while the engine cancel request is set: the running driver must stop. A driver
// asks after each wait (the passes above do, and return false when a band was refused or
// the request is set), queues nothing more once the run is cancelled, frees its buffers,
// skips its final copy and returns 0: the destination ends as it was or complete, never
// partly written.
bool RZ_FrameCancelled();

// Finish step of a driver that assembled its result in scratch: copies bytes from scratch
// to destination when every pass of the run completed (complete: the conjunction of the
// passes' results) and no cancel request is set. Returns true when it copied.
bool RZ_FrameFinish(bool complete, void* destination, const void* scratch, size_t bytes);

// ---------------------------------------------------------------------------------------
// Layer, opacity and geometry of the main pass
// ---------------------------------------------------------------------------------------

// Reads the layer effect combo of parameter row layerRow (blend mode = (int)p[row][0],
// opacity = p[row][1] x 0.01) into v; layerRow -1 means no combo (mode 0, opacity 1).
// Then, when geometryRow is 0 or more, prepares the geometry selection of that row for a
// picture of v's size (RZ_calcPrepareGeometry, which rewrites the row in place).
// Returns RZ_OK, or RZ_ERR_NOMEMORY when the geometry tables cannot be allocated (the
// driver then releases its buffers and returns -1 without touching the destination).
// Runs the geometry passes on the task pool.
int RZ_FramePrepareLayer(TaskParamsV* v, int layerRow, int geometryRow);

// True when the main pass needs the full task: blend mode above 0, opacity below 1, or an
// active geometry set (geometry row given and geometry_needed not 0).
bool RZ_FrameUseFullTask(const TaskParamsV* v);

// RZ_FrameMainPass with the full task when RZ_FrameUseFullTask says so, else the reduced
// one. tp->pv must point at the record the decision is read from.
bool RZ_FrameMainPassAuto(TaskFuncParams* tp, RZ_TaskFunc fullTask, RZ_TaskFunc reducedTask,
                          int progressMode);

// Geometry opacity of pixel (x, y): 1 without geometry row or active set, else
// RZ_calcGeometryMethodOpacity.
inline float RZ_FrameGeometryOpacity(const TaskParamsV& v, int x, int y)
{
    if (v.geometryrow < 0 || v.params == nullptr || v.params->geometry_needed == 0)
        return 1.0f;
    return RZ_calcGeometryMethodOpacity(x, y, v.width, v.height, v.geometryrow, v.params);
}

// One row of the blending task over a base picture (the source, or another picture a
// family names, `basechannels` 16-bit values per pixel, same size). effect(base, x, y)
// returns the effect colour of a pixel. Per pixel: base colour from the base picture;
// geometry opacity g; g not above 0 writes the base back (as (int)(65535 x value), which
// lowers 512 of the 65536 values by one) and computes nothing else; otherwise
// RZ_calcLayerMethodOpacity(blend mode, base, effect, opacity), mixed with the base by g
// when g is below 1, written truncated into the destination row.
template <class EffectFn>
inline void RZ_FrameBlendRow(const TaskParamsV& v, const uint16_t* basePicture, int basechannels,
                             int y, EffectFn&& effect)
{
    const uint16_t* s = basePicture + (size_t)y * (size_t)v.width * (size_t)basechannels;
    uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
    for (int x = 0; x < v.width; ++x, s += basechannels, d += v.destinationchannels) {
        const RZ_float3 base = RZ_FrameReadPixel(s);
        const float g = RZ_FrameGeometryOpacity(v, x, y);
        if (!(g > 0.0f)) {
            RZ_FrameWritePixel(d, base);
            continue;
        }
        RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, base, effect(base, x, y), v.opacity);
        if (g < 1.0f)
            r = RZ_calcGeometryMethodBlend(base, r, g);
        RZ_FrameWritePixel(d, r);
    }
}

// One row of a full task: the blending row over the source.
template <class EffectFn>
inline void RZ_FrameFullRow(const TaskParamsV& v, int y, EffectFn&& effect)
{
    RZ_FrameBlendRow(v, v.source, v.sourcechannels, y, effect);
}

// Full task of kernel K (K::V the file's record type, K::Effect(base, x, y, v) its colour)
// over the task's rows.
template <class K>
void RZ_FrameTaskFull(TaskFuncParams tp)
{
    const auto& v = *static_cast<const typename K::V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameFullRow(v, y, [&v](RZ_float3 b, int x, int yy) { return K::Effect(b, x, yy, v); });
}

// Reduced task of kernel K: K::ReducedRow(v, y) for each row of the task.
template <class K>
void RZ_FrameTaskReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const typename K::V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        K::ReducedRow(v, y);
}

// ---------------------------------------------------------------------------------------
// Windowed kernels
// ---------------------------------------------------------------------------------------

// Runs of the split row form: left border = columns 0..*leftEnd-1 (the first lx_max
// columns, at most width), inner run *leftEnd..*innerEnd-1 with
// innerEnd = max(lx_max, width - lx_max - 1) (at most width), right border from
// *innerEnd to width - 1. Border runs clip (or wrap) window columns; the inner run needs
// no test.
void RZ_FrameSplitRow(int width, int lxMax, int* leftEnd, int* innerEnd);

// Window rows of picture row y for radius r and step s: *dyFirst and *dyLast (inclusive)
// so that y + dy stays inside 0..height-1. The last row is min(r, height - 1 - y); the
// first is -r moved down by whole steps until y + dy >= 0, except with panorama on, where
// it is -y (picture row 0).
void RZ_FrameWindowRows(int y, int r, int s, int height, int panorama, int* dyFirst, int* dyLast);

// Column table of the panorama wrap: 3 x width ints, entry i = (i - width) reduced into
// 0..width-1, so column x + dx is read as table[x + dx + width] for dx in -width..2 width-1.
// Allocated with RZ_FrameAlloc; null when width <= 0 or memory is short. Free with
// RZ_FrameFree. Any thread (tasks build their own).
int* RZ_FrameAllocWrapTable(int width);

// Record slots of a windowed kernel, beside the head's radius, step and localexpk.
struct RZ_FrameWindowV : TaskParamsV {
    const int16_t* lx = nullptr;   // half-width of row offset dy at 500 + dy (the record's lx)
    int lxmax = 0;                 // largest half-width: the width of the split's border runs
    int panorama = 0;              // columns wrap around (left and right edges meet)
    const int* wrap = nullptr;     // wrap table of the run (RZ_FrameAllocWrapTable), panorama only
};

// Fills the window slots of v from its record (lx, lx_max limited to 501, the panorama
// setting) and, with panorama on, allocates the run's wrap table. Call after the radius
// and step are stored. Returns RZ_OK, or RZ_ERR_NOMEMORY when the wrap table cannot be had
// (the driver then frees its buffers and returns -1 before any pass). Release the table
// with RZ_FrameReleaseWindow.
int RZ_FramePrepareWindow(RZ_FrameWindowV* v);
void RZ_FrameReleaseWindow(RZ_FrameWindowV* v);

// Column of x + dx in a wrapped row: through the run's table while x + dx lies in
// -width..2 width-1, by the modulo beyond (windows wider than the picture).
inline int RZ_FrameWrapColumn(const RZ_FrameWindowV& v, int c)
{
    if (c >= -v.width && c < 2 * v.width)
        return v.wrap[c + v.width];
    const int m = c % v.width;
    return m < 0 ? m + v.width : m;
}

// Window walk of pixel (x, y): calls f(dx, dy, column) for every sample, rows dyFirst..
// dyLast in steps of the record's step (RZ_FrameWindowRows), in each row the offsets of
// half-width K = lx[500 + dy] on the step grid anchored at -K. Border form (Inner false):
// without panorama the offsets start at the first grid value inside the picture and end
// at min(K, width - 1 - x); with panorama they run -K..K and the column wraps. Inner form
// (Inner true): -K..K without any test, for columns whose whole window lies inside.
template <bool Inner, class F>
inline void RZ_FrameWindowWalk(const RZ_FrameWindowV& v, int x, int dyFirst, int dyLast, F&& f)
{
    const int s = v.step;
    for (int dy = dyFirst; dy <= dyLast; dy += s) {
        const int K = v.lx[RZ_MAX_KERNEL_HEIGHT + dy];
        if (Inner) {
            for (int dx = -K; dx <= K; dx += s)
                f(dx, dy, x + dx);
        } else if (v.panorama) {
            for (int dx = -K; dx <= K; dx += s)
                f(dx, dy, RZ_FrameWrapColumn(v, x + dx));
        } else {
            int a = -K;
            if (x + a < 0)
                a += ((-(x + a) + s - 1) / s) * s;
            const int b = K < v.width - 1 - x ? K : v.width - 1 - x;
            for (int dx = a; dx <= b; dx += s)
                f(dx, dy, x + dx);
        }
    }
}

// One row of the split task of kernel K: K::Pixel<Inner>(v, x, y, dyFirst, dyLast) for the
// left border run (border form), the inner run (inner form) and the right border run
// (border form), clamped to the row (RZ_FrameSplitRow), so a row narrower than
// 2 x lx_max + 1 columns is worked on by the border runs alone.
template <class K>
inline void RZ_FrameSplitRowRun(const typename K::V& v, int y)
{
    int dyFirst, dyLast;
    RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
    int leftEnd, innerEnd;
    RZ_FrameSplitRow(v.width, v.lxmax, &leftEnd, &innerEnd);
    for (int x = 0; x < leftEnd; ++x)
        K::template Pixel<false>(v, x, y, dyFirst, dyLast);
    for (int x = leftEnd; x < innerEnd; ++x)
        K::template Pixel<true>(v, x, y, dyFirst, dyLast);
    for (int x = innerEnd < leftEnd ? leftEnd : innerEnd; x < v.width; ++x)
        K::template Pixel<false>(v, x, y, dyFirst, dyLast);
}

// One row of the plain walk of kernel K: the border form at every column (the reference
// the split task must equal).
template <class K>
inline void RZ_FramePlainRowRun(const typename K::V& v, int y)
{
    int dyFirst, dyLast;
    RZ_FrameWindowRows(y, v.radius, v.step, v.height, v.panorama, &dyFirst, &dyLast);
    for (int x = 0; x < v.width; ++x)
        K::template Pixel<false>(v, x, y, dyFirst, dyLast);
}

// The Reduced_split and plain Reduced tasks of a windowed kernel K over the task's rows.
template <class K>
void RZ_FrameTaskReducedSplit(TaskFuncParams tp)
{
    const auto& v = *static_cast<const typename K::V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FrameSplitRowRun<K>(v, y);
}

template <class K>
void RZ_FrameTaskReducedPlain(TaskFuncParams tp)
{
    const auto& v = *static_cast<const typename K::V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        RZ_FramePlainRowRun<K>(v, y);
}

// ---------------------------------------------------------------------------------------
// Buffers
// ---------------------------------------------------------------------------------------

// Intermediate buffers of drivers: malloc / free, except that a pending forced failure
// (RZ_FrameFailNextAllocations) makes RZ_FrameAlloc return null. bytes 0 gives null.
void* RZ_FrameAlloc(size_t bytes);
// The same for large blocks kept between calls: RZ_AllocLarge (2 MB pages where the
// system offers them, so that passes down columns take fewer TLB misses). Free with
// RZ_FrameFree.
void* RZ_FrameAllocLarge(size_t bytes);
void RZ_FrameFree(void* block);

// The scratch buffer for width x height x pixelBytes bytes (64-bit product) through
// RZ_UpdateBuffer; null when it cannot be obtained (or a forced failure is pending).
void* RZ_FrameScratch(int width, int height, int pixelBytes);

// Test hooks. RZ_FrameFailNextAllocations: the next n buffer requests of RZ_FrameAlloc /
// RZ_FrameScratch fail (0 clears both hooks). RZ_FrameFailAllocation: only the n-th request
// from now fails (1 = the next), the others succeed; 0 clears it. Tests fail each request
// of a driver in turn with it.
void RZ_FrameFailNextAllocations(int n);
void RZ_FrameFailAllocation(int n);
// Requests still to pass before the RZ_FrameFailAllocation failure (0: it happened or none
// is set).
int RZ_FrameFailAllocationPending();
