// Building blocks shared by the sharpening drivers (engine/sharpen/): the argument check
// every driver starts with, the masking-curve table of a curve row and the per-task work
// buffers that the driver hands its tasks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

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
