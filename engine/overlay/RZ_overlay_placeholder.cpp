// PLACEHOLDER: stand-ins of the overlay drawing tasks (see the header).
#include "overlay/RZ_overlay_placeholder.h"

#include <cstring>

namespace {

// Each task paints only its rows yfrom to yto - 1 of the three-channel 16-bit destination, so
// tasks with disjoint row bands never touch the same pixels. The products are taken in 64 bits
// because x × 65535 overflows 32 bits once x passes 65537. For example, width 4 gives x = 2 a red
// value of 131070 / 4 = 32767.
void GradientRows(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        uint16_t* row = v.destination + (size_t)y * (size_t)v.width * 3;
        // Green depends only on the row, so it is computed once per row.
        const uint16_t g = (uint16_t)((uint64_t)y * 65535 / (uint64_t)v.height);
        for (int x = 0; x < v.width; ++x) {
            row[3 * (size_t)x + 0] = (uint16_t)((uint64_t)x * 65535 / (uint64_t)v.width);
            row[3 * (size_t)x + 1] = g;
            row[3 * (size_t)x + 2] = 32767;
        }
    }
}

// Lens glow, flare and rainbow: the picture passes through unchanged into
// the task's destination rows.
void PassRows(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    // Values per row (three channels); memcpy takes bytes, hence row * 2.
    const size_t row = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        std::memcpy(v.destination + (size_t)y * row, v.source + (size_t)y * row, row * 2);
}

}  // namespace

void RZ_Task_calcPixelMandelbrot(TaskFuncParams tp) { GradientRows(tp); }
void RZ_Task_calcPixelMandelbrotReduced(TaskFuncParams tp) { GradientRows(tp); }
// The border and star entries take no parameters and leave the destination untouched.
void RZ_Task_calcPixelBorder(TaskFuncParams) {}
void RZ_Task_calcPixelBorderReduced(TaskFuncParams) {}
void RZ_Task_calcPixelStars(TaskFuncParams) {}
void RZ_Task_calcPixelStarsReduced(TaskFuncParams) {}

void RZ_Task_calcPixelLensGlow(TaskFuncParams tp) { PassRows(tp); }
void RZ_Task_calcPixelLensFlare(TaskFuncParams tp) { PassRows(tp); }
void RZ_Task_calcPixelRegenbogen(TaskFuncParams tp) { PassRows(tp); }
void RZ_Task_calcPixelRegenbogenReduced(TaskFuncParams tp) { PassRows(tp); }
