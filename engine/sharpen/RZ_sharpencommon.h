// Building blocks shared by the sharpening drivers (engine/sharpen/): the argument check
// every driver starts with, the masking-curve table of a curve row and the per-task work
// buffers that the driver hands its tasks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"

// Argument check of a sharpening driver. Returns RZ_ERR_NOBUFFER (-2) for a null picture
// or record, a pixel size other than 6 bytes on either side, or a side beyond the int
// range; 1 for a picture without rows or columns (the driver returns 0 before it asks for
// any buffer); 0 when the driver goes on. Pure.
int RZ_SharpenCheckArguments(unsigned width, unsigned height, const void* source,
                             const void* destination, unsigned sourcePixelBytes,
                             unsigned destinationPixelBytes, const RZ_Params* params);

// Fills entries [from, to) of a 65536-entry table with the six-point curve of a curve row
// (x at row[0], row[2], .., row[10], y at row[1], row[3], .., row[11]) at i / 65535,
// clamped to 0..1 (RZ_cubicSplineTable).
void RZ_SharpenCurveTable(int from, int to, float* table, const float* row);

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
