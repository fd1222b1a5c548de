// Kernel dispatch by name: the kernel table built from RZ_kernellist.def, the dispatcher
// and the GPU route's work-item size.
#include "frame/RZ_dispatch.h"

#include <cstdio>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_internal.h"
#include "frame/RZ_lutpasses.h"
#include "frame/RZ_queries.h"

namespace {

// Work-item override groups of the slow windowed kernels, in the order they are tested.
enum SlowGroup { SLOW_NONE = 0, SLOW_HD, SLOW_UHD, SLOW_U2HD };

// One row of the kernel table: the full name is the list's short name behind the prefix
// RZ_calcPixel, so a row for Sepia is found as "RZ_calcPixelSepia"; slow picks the work-item
// override group, SLOW_NONE for most rows.
struct KernelEntry {
    const char* name;
    RZ_KernelDriver driver;  // null while the kernel is not built
    SlowGroup slow;
};

// The drv column of each list row picks one of these by token pasting: BOUND takes the address of
// RZ_calcPixel<name>, NONE leaves the entry without a driver, so dispatch and queries skip it.
#define RZ_DRIVER_BOUND(name) &RZ_calcPixel##name
#define RZ_DRIVER_NONE(name) nullptr
// Each list row becomes one initializer; only the name, drv and slow columns are read here, the
// other columns are ignored.
#define RZ_KERNEL(name, drv, skip, size, sizec, mult, cpu, slow, ...) \
    {"RZ_calcPixel" #name, RZ_DRIVER_##drv(name), SLOW_##slow},
const KernelEntry s_kernels[] = {
#include "frame/RZ_kernellist.def"
};
#undef RZ_KERNEL
#undef RZ_DRIVER_BOUND
#undef RZ_DRIVER_NONE

// Ties RZ_KERNEL_COUNT, which bounds every index check of the table accessors below, to the number
// of generated rows.
static_assert(sizeof(s_kernels) / sizeof(s_kernels[0]) == RZ_KERNEL_COUNT,
              "the kernel list must hold one row per kernel of the table");

// Step value of the work-item size for an integer kernel radius r.
int WorkItemStep(int r)
{
    // Thresholds are inclusive upper bounds: r = 10 gives 112 and r = 11 gives 96; a zero or
    // negative radius lands in the first step.
    if (r <= 2) return 128;
    if (r <= 10) return 112;
    if (r <= 20) return 96;
    if (r <= 30) return 88;
    if (r <= 50) return 80;
    if (r <= 70) return 72;
    if (r <= 110) return 64;
    if (r <= 150) return 56;
    if (r <= 250) return 48;
    if (r <= 350) return 40;
    if (r <= 450) return 36;
    return 32;
}

// p1 is the first value of parameter row 1. Example for SLOW_HD: p1 = 0.5 gives k = int(4.6) = 4,
// so 16.
int SlowGroupValue(SlowGroup group, float p1)
{
    switch (group) {
    case SLOW_HD: {
        const int k = (int)(9.0f * p1 + 0.1f);
        if (k <= 1) return 64;
        if (k <= 3) return 32;
        if (k <= 5) return 16;
        if (k <= 7) return 8;
        return 4;
    }
    case SLOW_UHD: {
        // The radius starts at 11 plus the slider term: p1 = 0 gives r = 11 and so 4.
        const int r = 11 + (int)(9.0f * p1 + 0.1f);
        if (r <= 3) return 32;
        if (r <= 6) return 16;
        if (r <= 10) return 8;
        return 4;
    }
    case SLOW_U2HD: {
        // p1 = 0.25 gives k = int(13.251) = 13 and so 16; p1 = 0.3 gives k = int(15.701) = 15 and
        // so 8.
        const int k = (int)(49.0f * p1 + 1.0f + 0.001f);
        return k < 15 ? 16 : 8;
    }
    default:
        return 0;
    }
}

}  // namespace

// n is the caller's length, so an entry matches when it begins with name; an empty name (n = 0)
// matches every entry.
bool RZ_KernelNameMatches(const char* name, size_t n, const char* entry)
{
    // strncmp stops at the first difference; an entry shorter than n differs at its NUL.
    return std::strncmp(name, entry, n) == 0;
}

int RZ_UI_executeKernel(const char* name, unsigned width, unsigned height,
                        unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                        int categoryValue, float progressStart, float progressSpan)
{
    // Stored before any check, so even a refused call changes the progress globals.
    category = categoryValue;
    progressstart = progressStart;
    progressdelta = progressSpan;

    if (source == nullptr || destination == nullptr || name == nullptr)
        return RZ_ERR_NOBUFFER;
    const size_t n = std::strlen(name);
    if (n > RZ_KERNEL_NAME_MAX) {
        std::printf("RZ_UI_executeKernel: kernel name of %zu characters refused (at most %d): "
                    "%.64s...\n",
                    n, RZ_KERNEL_NAME_MAX, name);
        std::fflush(stdout);
        return RZ_ERR_NOBUFFER;
    }

    int result = RZ_OK;
    // No break: a beginning shared by several names runs each matching built driver in turn, and
    // only the last driver's return value is kept.
    for (const KernelEntry& e : s_kernels) {
        if (e.driver != nullptr && RZ_KernelNameMatches(name, n, e.name))
            result = e.driver(width, height, source, destination, srcPixelBytes,
                              dstPixelBytes, params);
    }
    return result;
}

int RZ_UI_isKernelKnown(const char* name)
{
    if (name == nullptr)
        return 0;
    const size_t n = std::strlen(name);
    if (n > RZ_KERNEL_NAME_MAX)
        return 0;
    for (const KernelEntry& e : s_kernels)
        if (e.driver != nullptr && RZ_KernelNameMatches(name, n, e.name))
            return 1;
    return 0;
}

int RZ_UI_checkKernelForcesSlowGPUExecution(const char* name, const RZ_Params* params)
{
    if (name == nullptr)
        return 0;
    const size_t n = std::strlen(name);
    // Indexed by SlowGroup value; slot 0 (SLOW_NONE) is never set.
    bool matched[4] = {false, false, false, false};
    for (const KernelEntry& e : s_kernels)
        if (e.slow != SLOW_NONE && RZ_KernelNameMatches(name, n, e.name))
            matched[e.slow] = true;
    // The groups are tested in order; a later group's match replaces an earlier value.
    int value = 0;
    for (int g = SLOW_HD; g <= SLOW_U2HD; ++g)
        if (matched[g])
            value = SlowGroupValue((SlowGroup)g, params->p[1][0]);
    return value;
}

int RZ_UI_getMaxPixelPerKernel(const char* name, const RZ_Params* params)
{
    // Example: kernel size 20 and multiplier 1.5 give r = 30 and step 88; kernel_exponent 0.5 then
    // gives n = int(88 x 0.75) = 66.
    const int r = (int)((float)RZ_UI_getKernelSize(name, params) * params->unit_kernel_multiplier);
    int n = WorkItemStep(r);
    if (r > 2)
        n = (int)((float)n * ((1.0f + params->kernel_exponent) * 0.5f));
    const int s = RZ_UI_checkKernelForcesSlowGPUExecution(name, params);
    if (s > 0)
        n = s;
    // Keeps n within 2..256 whatever the exponent or the override produced.
    if (n <= 1)
        n = 2;
    if (n >= 257)
        n = 256;
    // A 32-bit product, formed unsigned so that a huge pack size wraps instead of
    // overflowing a signed int.
    return (int)((unsigned)n * (unsigned)RZ_UI_GetPixelPerKernelPack());
}

const char* RZ_KernelTableName(int index)
{
    // Index checks use RZ_KERNEL_COUNT, which the static_assert keeps equal to the table length.
    if (index < 0 || index >= RZ_KERNEL_COUNT)
        return nullptr;
    return s_kernels[index].name;
}

RZ_KernelDriver RZ_KernelTableDriver(int index)
{
    if (index < 0 || index >= RZ_KERNEL_COUNT)
        return nullptr;
    return s_kernels[index].driver;
}

int RZ_KernelTableIsBound(int index)
{
    if (index < 0 || index >= RZ_KERNEL_COUNT)
        return 0;
    return s_kernels[index].driver != nullptr ? 1 : 0;
}

int RZ_KernelTableBoundCount()
{
    // Counts entries whose drv column is BOUND.
    int count = 0;
    for (const KernelEntry& e : s_kernels)
        if (e.driver != nullptr)
            ++count;
    return count;
}
