// Running one kernel by name as the kernel launcher's CPU route does, for the engine tests
// and the benchmarks: one piece of code, header only.
#pragma once

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_types.h"
#include "engine/frame/RZ_dispatch.h"
#include "engine/frame/RZ_kernelshape.h"
#include "engine/frame/RZ_queries.h"

#include <algorithm>
#include <cstdint>

namespace kernelrun {

// Runs kernel `name` through the dispatcher like the launcher's CPU route: holds the
// engine launch guard, completes the record's launcher fields (width and height, the
// loop-step multipliers, the window outline for the kernel's size times the record's
// unit_kernel_multiplier), progress category -1 unless given (with its start and span).
// Returns the dispatcher's result, -2 for a nested run (with the guard's log line).
inline int RunKernelByName(const char* name, int w, int h, const uint16_t* source,
                           uint16_t* destination, int sourcePixelBytes,
                           int destinationPixelBytes, RZ_Params* params, int category = -1,
                           float progressStart = 0.0f, float progressSpan = 0.0f)
{
    RZ_LaunchGuard guard;
    if (!guard.acquired())
        return RZ_LaunchGuardRefuse("RunKernelByName", name);
    params->width = w;
    params->height = h;
    const float loopstep =
        RZ_UI_getSpecificKernelMultiplier(name) * RZ_UI_GetKernelSampleRate() * 17.5f;
    params->cpu_loopstep_mulitplier = loopstep;
    params->gpu_loopstep_mulitplier = loopstep;
    int size = RZ_UI_getKernelSize(name, params);
    if (size <= 0)
        size = 1;
    const int radius = std::max(1, (int)((float)size * params->unit_kernel_multiplier));
    RZ_setKernelSuperquadricTable(radius, params);
    return RZ_UI_executeKernel(name, (unsigned)w, (unsigned)h, const_cast<uint16_t*>(source),
                               destination, (unsigned)sourcePixelBytes,
                               (unsigned)destinationPixelBytes, params, category, progressStart,
                               progressSpan);
}

}  // namespace kernelrun
