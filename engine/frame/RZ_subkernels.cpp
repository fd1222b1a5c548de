// Sub-kernel table of composite drivers (see RZ_subkernels.h).
#include "frame/RZ_subkernels.h"

#include <cstring>

namespace {

// Capacity of the replacement table; once this many names are installed, RZ_SetSubKernel refuses
// any new name.
constexpr int kMaxReplacements = 16;

// One installed replacement: a copy of the full kernel name, at most RZ_KERNEL_NAME_MAX characters
// plus the terminator, and the driver that stands in for it.
struct Replacement {
    char name[RZ_KERNEL_NAME_MAX + 1];
    RZ_KernelDriver driver;
};

// Entries 0..s_replacementCount-1 are live, and removal reorders them, so a lookup compares every
// live entry by exact name.
Replacement s_replacements[kMaxReplacements];
int s_replacementCount = 0;

int FindReplacement(const char* name)
{
    for (int i = 0; i < s_replacementCount; ++i)
        if (std::strcmp(s_replacements[i].name, name) == 0)
            return i;
    return -1;
}

}  // namespace

RZ_KernelDriver RZ_SubKernel(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // Replacements are searched before the kernel table, so an installed spy wins over the table
    // driver of the same name.
    const int r = FindReplacement(name);
    if (r >= 0)
        return s_replacements[r].driver;
    // An exact strcmp match, not the prefix matching that the launch queries use.
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i)
        if (std::strcmp(RZ_KernelTableName(i), name) == 0)
            return RZ_KernelTableDriver(i);
    return nullptr;
}

int RZ_CallSubKernel(const char* name, unsigned width, unsigned height,
                     unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params)
{
    const RZ_KernelDriver driver = RZ_SubKernel(name);
    if (driver == nullptr)
        return RZ_ERR_NOBUFFER;
    return driver(width, height, source, destination, srcPixelBytes, dstPixelBytes, params);
}

bool RZ_SetSubKernel(const char* name, RZ_KernelDriver driver)
{
    if (name == nullptr || std::strlen(name) > RZ_KERNEL_NAME_MAX)
        return false;
    const int r = FindReplacement(name);
    if (driver == nullptr) {
        // Removal moves the last live entry into the freed slot. Removing a name that is not
        // installed still returns true.
        if (r >= 0)
            s_replacements[r] = s_replacements[--s_replacementCount];
        return true;
    }
    // Installing a name that is already present only swaps its driver and uses no new slot.
    if (r >= 0) {
        s_replacements[r].driver = driver;
        return true;
    }
    if (s_replacementCount >= kMaxReplacements)
        return false;
    std::strcpy(s_replacements[s_replacementCount].name, name);
    s_replacements[s_replacementCount].driver = driver;
    ++s_replacementCount;
    return true;
}

void RZ_ClearSubKernels()
{
    // Only the count is reset. The old names stay in the array but are never read again.
    s_replacementCount = 0;
}
