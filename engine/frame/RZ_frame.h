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

// Spatial weights of windowed kernels: offset (dx, dy), both -500..500, at
// (dy + 500) x 1001 + (dx + 500). Static storage.
#define RZ_LOCALEXP_SIDE (2 * RZ_MAX_KERNEL_HEIGHT + 1)
extern float localexp[RZ_LOCALEXP_SIDE * RZ_LOCALEXP_SIDE];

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

// Radius of a windowed kernel from its radius slider (0..1):
// r = (int)(((500 x slider) x previewscalingfactor) x unit_kernel_multiplier) in single
// precision, s = RZ_calcLoopstep(loopstep, r, params), r = r - r mod s, and r = 1 when that
// is 0 or less. Returns r and stores s through step (when not null). Pure.
int RZ_FrameKernelRadius(float slider, const RZ_Params* params, int* step);

// ---------------------------------------------------------------------------------------
// Passes (each queues its bands with C_AddTask and waits with C_WaitTasks)
// ---------------------------------------------------------------------------------------

// Thread count T (RZ_idealThreadCount) and band multiplier M (RZ_idealThreadMultiplier),
// each at least 1.
int RZ_FrameThreads();
int RZ_FrameMultiplier();

// Pre1: the 65536 table entries over T tasks; band j (1..T) ends at
// min(65536, (int)(j x 65536.0 / T)). Each task gets its range in yfrom..yto.
void RZ_FramePre1Pass(RZ_TaskFunc task, TaskFuncParams* tp);

// Same split for a table of `entries` entries (band j ends at (int)(j x entries / T)).
void RZ_FrameTablePass(RZ_TaskFunc task, TaskFuncParams* tp, int entries);

// Pre2 (and every plain row pass without batches): the rows over T x M tasks, band k ends
// at min(height, (int)(k x height / (T x M))) (RZ_BandEnd). Empty bands are not queued.
void RZ_FramePre2Pass(RZ_TaskFunc task, TaskFuncParams* tp, int height);

// Pre3: row offsets -radius..radius over T tasks; band j ends at
// min(radius, (int)(j x (2 radius + 1) / T) - radius) in single precision; the first band
// starts at -radius, each later one just after the previous end. Each task gets its
// offsets as yfrom..yto with yto EXCLUSIVE (last offset + 1). Empty bands are not queued.
void RZ_FramePre3Pass(RZ_TaskFunc task, TaskFuncParams* tp, int radius);

// Ready-made Pre3 task for the common Gaussian weights: for its offsets dy and dx in
// -radius..radius, localexp[(dy + 500) x 1001 + dx + 500] =
// RZ_exp_table[min(65535, (int)((dx^2 + dy^2) x k))], with radius and k from the
// record's head (radius, localexpk). Radius is limited to 500.
void RZ_TaskPre3_calcPixelFrameGauss(TaskFuncParams tp);

// How the main pass reports progress.
enum {
    RZ_FRAME_PROGRESS_NONE = 0,        // no report
    RZ_FRAME_PROGRESS_EVERY_BATCH = 1, // after every batch
    RZ_FRAME_PROGRESS_EVERY_8TH = 2    // after batches 0, 8, 16, ...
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
// end row / height x progressdelta + progressstart).
void RZ_FrameMainPass(RZ_TaskFunc task, TaskFuncParams* tp, int height, int progressMode);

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
void RZ_FrameMainPassAuto(TaskFuncParams* tp, RZ_TaskFunc fullTask, RZ_TaskFunc reducedTask,
                          int progressMode);

// Geometry opacity of pixel (x, y): 1 without geometry row or active set, else
// RZ_calcGeometryMethodOpacity.
inline float RZ_FrameGeometryOpacity(const TaskParamsV& v, int x, int y)
{
    if (v.geometryrow < 0 || v.params == nullptr || v.params->geometry_needed == 0)
        return 1.0f;
    return RZ_calcGeometryMethodOpacity(x, y, v.width, v.height, v.geometryrow, v.params);
}

// One row of a full task. effect(base, x, y) returns the effect colour of a pixel. Per
// pixel: base from the source; geometry opacity g; g not above 0 writes the base back;
// else RZ_calcLayerMethodOpacity(blend mode, base, effect, opacity), mixed with the base
// by g when g is below 1, written truncated.
template <class EffectFn>
inline void RZ_FrameFullRow(const TaskParamsV& v, int y, EffectFn&& effect)
{
    const uint16_t* s = v.source + (size_t)y * (size_t)v.width * (size_t)v.sourcechannels;
    uint16_t* d = v.destination + (size_t)y * (size_t)v.width * (size_t)v.destinationchannels;
    for (int x = 0; x < v.width; ++x, s += v.sourcechannels, d += v.destinationchannels) {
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

// ---------------------------------------------------------------------------------------
// Buffers
// ---------------------------------------------------------------------------------------

// Intermediate buffers of drivers: malloc / free, except that a pending forced failure
// (RZ_FrameFailNextAllocations) makes RZ_FrameAlloc return null. bytes 0 gives null.
void* RZ_FrameAlloc(size_t bytes);
void RZ_FrameFree(void* block);

// The scratch buffer for width x height x pixelBytes bytes (64-bit product) through
// RZ_UpdateBuffer; null when it cannot be obtained (or a forced failure is pending).
void* RZ_FrameScratch(int width, int height, int pixelBytes);

// Test hook: the next n buffer requests of RZ_FrameAlloc / RZ_FrameScratch fail. 0 clears.
void RZ_FrameFailNextAllocations(int n);
