// Building blocks shared by the sharpening drivers (engine/sharpen/): the argument check
// every driver starts with, the masking-curve table of a curve row and the per-task work
// buffers that the driver hands its tasks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"
#include "sharpen/RZ_sharpen.h"

// Argument check of a sharpening driver. Returns RZ_ERR_NOBUFFER (-2) for a null picture
// or record, a pixel size other than 6 bytes on either side, or a side beyond the int
// range; 1 for a picture without rows or columns (the driver returns 0 before it asks for
// any buffer); 0 when the driver goes on. Pure.
int RZ_SharpenCheckArguments(unsigned width, unsigned height, const void* source,
                             const void* destination, unsigned sourcePixelBytes,
                             unsigned destinationPixelBytes, const RZ_Params* params);

// Start of a driver: the argument check, then the head of record v and the task block tp
// (RZ_FrameInitRecord with `record` as the record the passes read, params when null).
// Returns 1 when the driver goes on, else its result (0 for a picture without pixels, -2
// for bad arguments). No allocation.
int RZ_SharpenBegin(TaskParamsV* v, TaskFuncParams* tp, unsigned width, unsigned height, unsigned short* source,
                    unsigned short* destination, unsigned sourcePixelBytes, unsigned destinationPixelBytes,
                    RZ_Params* params, RZ_Params* record = nullptr);

// Fills entries [from, to) of a 65536-entry table with the six-point curve of a curve row
// (x at row[0], row[2], .., row[10], y at row[1], row[3], .., row[11]) at i / 65535,
// clamped to 0..1 (RZ_cubicSplineTable).
void RZ_SharpenCurveTable(int from, int to, float* table, const float* row);

// Geometry step of a full task (Full true) at pixel (x, y) with colour c: *g receives the
// geometry opacity; when it is not above 0 the pixel is written as c and the result is
// true (nothing else to do). Reduced tasks (Full false): g = 1, false.
template <bool Full>
inline bool RZ_SharpenOutsideGeometry(const TaskParamsV& v, int x, int y, uint16_t* out, RZ_float3 c, float* g)
{
    *g = 1.0f;
    if (!Full)
        return false;
    *g = RZ_FrameGeometryOpacity(v, x, y);
    if (*g > 0.0f)
        return false;
    RZ_FrameWritePixel(out, c);
    return true;
}

// Stores the effect colour e of a pixel with colour c: full form, the layer blend of the
// record and the geometry blend by g, truncated; reduced form, each channel 0 below 0,
// 65535 above 1, else truncated.
template <bool Full>
inline void RZ_SharpenStore(const TaskParamsV& v, uint16_t* out, RZ_float3 c, const float e[3], float g)
{
    if (Full) {
        RZ_float3 r = RZ_calcLayerMethodOpacity(v.blendmode, c, RZ_float3{e[0], e[1], e[2]}, v.opacity);
        RZ_FrameWritePixel(out, RZ_calcGeometryMethodBlend(c, r, g));
        return;
    }
    for (int k = 0; k < 3; ++k)
        out[k] = e[k] < 0.0f ? 0 : (e[k] > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * e[k]));
}

// Reduced row y of a kernel whose effect is Kernel::Effect(c, x, y, v): every pixel's
// effect colour stored in the reduced form (RZ_SharpenStore<false>).
template <class Kernel>
inline void RZ_SharpenEffectRow(const typename Kernel::V& v, int y)
{
    const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
    uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
    for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
        const RZ_float3 c = RZ_FrameReadPixel(s);
        const RZ_float3 r = Kernel::Effect(c, x, y, v);
        const float e[3] = {r.x, r.y, r.z};
        RZ_SharpenStore<false>(v, d, c, e, 1.0f);
    }
}

// Work buffers of the tasks of one pass: `slots` blocks of `bytes` bytes each, one per
// task slot, taken in one request (RZ_FrameAlloc) before the first pass. Slot(j) is the
// block of task index j. A set whose request failed is empty (ok() false).
class RZ_TaskSlots
{
public:
    RZ_TaskSlots(int slots, size_t bytes);
    ~RZ_TaskSlots();
    RZ_TaskSlots(const RZ_TaskSlots&) = delete;
    RZ_TaskSlots& operator=(const RZ_TaskSlots&) = delete;
    bool ok() const { return m_block != nullptr; }
    void* Slot(int j) const { return m_block + (size_t)j * m_bytes; }

private:
    char* m_block = nullptr;
    size_t m_bytes = 0;
};

// Segment sums of whole rows for the directional kernels (sharpening and blur): the same
// values as RZ_DirSegmentSums for every pixel of a row, found sample by sample over the
// row instead of pixel by pixel. A sample's column depends on the pixel's column only and
// its row on the pixel's row only, so for each sample the columns of the row fall into
// runs that read the sample row shifted (column = x + offset) or one clamped edge column;
// adding a shifted source row is a straight vector loop. The runs are found once per
// driver run with the float steps of RZ_DirSegmentSums, which keeps the sums exact.
class RZ_DirSegmentRows
{
public:
    // The runs of segment g over a picture of width x height (panorama: columns wrap) and
    // one sums row per task slot (tasks: the number of slots). ok() false when a buffer
    // could not be had.
    RZ_DirSegmentRows(const RZ_DirSharpenSegment& g, int width, int height, bool panorama, int tasks);
    ~RZ_DirSegmentRows();
    RZ_DirSegmentRows(const RZ_DirSegmentRows&) = delete;
    RZ_DirSegmentRows& operator=(const RZ_DirSegmentRows&) = delete;
    bool ok() const { return m_ok; }

    // The sums of row y of source (w x 3 values, pixel x at 3 x) in the slot of task
    // `task`; null when the segment is too long for 32-bit sums (over 65536 samples): the
    // caller then sums pixel by pixel.
    const uint32_t* Row(const uint16_t* source, int y, int task) const;

private:
    struct Run {
        int x0, x1;  // columns x0..x1-1
        int col0;    // sample column of x0
        int step;    // 1: column col0 + (x - x0); 0: column col0 throughout
    };
    int CountOrFillRuns(float* px, Run* out) const;

    RZ_DirSharpenSegment m_g;
    int m_w, m_h;
    bool m_panorama;
    bool m_ok = false;
    int* m_first = nullptr;  // runs of sample k: m_runs[m_first[k]] .. m_runs[m_first[k + 1] - 1]
    Run* m_runs = nullptr;
    RZ_TaskSlots* m_slots = nullptr;
};

// Sums of pixel (x, y) for a directional kernel: from its row's sums (RZ_DirSegmentRows::Row)
// when there are any, else from its own segment.
inline void RZ_DirPixelSums(const uint32_t* rowSums, const RZ_DirSharpenSegment& g, const TaskParamsV& v,
                            bool panorama, int x, int y, int64_t sum[3])
{
    if (rowSums == nullptr) {
        RZ_DirSegmentSums(g, v.source, v.width, v.height, panorama, x, y, sum);
        return;
    }
    for (int k = 0; k < 3; ++k)
        sum[k] = rowSums[3 * (size_t)x + k];
}

// Full task of a directional kernel whose record V holds its segment rows in `rows`: each
// row's segment sums, then the blending row with colour(v, base, x, y, sums of the row).
template <class V, class ColourFn>
void RZ_DirSegmentTask(TaskFuncParams tp, ColourFn colour)
{
    const V& v = *static_cast<const V*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const uint32_t* sums = v.rows->Row(v.source, y, tp.taskidx);
        RZ_FrameFullRow(v, y, [&](RZ_float3 b, int x, int yy) { return colour(v, b, x, yy, sums); });
    }
}
