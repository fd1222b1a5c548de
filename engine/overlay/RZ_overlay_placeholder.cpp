// PLACEHOLDER: stand-ins of the overlay drawing tasks (see the header).
#include "overlay/RZ_overlay_placeholder.h"

#include <cstring>

namespace {

// Texture overlays: the picture passes through unchanged into the task's destination rows.
void PassRows(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const size_t row = (size_t)v.width * 3;
    for (int y = tp.yfrom; y < tp.yto; ++y)
        std::memcpy(v.destination + (size_t)y * row, v.source + (size_t)y * row, row * 2);
}

}  // namespace

#define RZ_OVERLAY_PASS_TASKS(name) \
    void RZ_Task_calcPixel##name(TaskFuncParams tp) { PassRows(tp); } \
    void RZ_Task_calcPixel##name##Reduced(TaskFuncParams tp) { PassRows(tp); }
RZ_OVERLAY_TEXTURE_TASKS(RZ_OVERLAY_PASS_TASKS)
#undef RZ_OVERLAY_PASS_TASKS
