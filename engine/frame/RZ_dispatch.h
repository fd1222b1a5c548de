// Kernel dispatch by name: the one entry through which every effect, fusion and internal
// kernel runs on the CPU, the kernel table behind it and the work-item size of the GPU
// route. The table is built from RZ_kernellist.def (one row per kernel, in table order).
//
// Name matching (also used by every per-kernel query, RZ_queries.h): the caller's name of
// n characters matches a table entry when the entry's first n characters equal it,
// case-sensitive; so the full name matches its own entry, a beginning of several names
// matches all of them, and any other text matches nothing. Every entry is compared.
#pragma once

#include <cstddef>

#include "core/RZ_types.h"

// Number of entries of the kernel table.
#define RZ_KERNEL_COUNT 306
// Longest kernel name the dispatcher accepts (without the terminating NUL).
#define RZ_KERNEL_NAME_MAX 255

// Signature shared by every kernel driver (see RZ_kernels.h).
typedef int (*RZ_KernelDriver)(unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes,
                               unsigned dstPixelBytes, RZ_Params* params);

// Runs the kernel driver(s) of `name`.
//   name: NUL-terminated kernel name ("RZ_calcPixelSepia"), only read.
//   width, height, source, destination, srcPixelBytes, dstPixelBytes, params: handed to
//   the driver unchanged, in this order.
//   category, progressStart, progressSpan: stored into the progress globals `category`,
//   `progressstart` and `progressdelta` (RZ_frame.h) first, on every call.
// Then: a null source or destination returns -2; a null name, or a name longer than
// RZ_KERNEL_NAME_MAX characters, returns -2 (the long name with a line on standard
// output); nothing runs in these cases. Otherwise every table entry the name matches and
// whose driver is built runs, in table order, on the same arguments; the result is the
// last driver's result (0 success, -1 no working memory, -2 buffer missing), returned
// unchanged, and 0 when nothing ran (unknown name, or a driver not built yet; the
// destination is then untouched). Allocates nothing itself. Runs on the caller's thread;
// only one dispatch at a time (the progress globals and the drivers' records are shared).
int RZ_UI_executeKernel(const char* name, unsigned width, unsigned height,
                        unsigned short* source, unsigned short* destination,
                        unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params,
                        int category, float progressStart, float progressSpan);

// 1 when RZ_UI_executeKernel would run at least one driver for `name` (the name matches
// an entry whose driver is built and is not longer than RZ_KERNEL_NAME_MAX), else 0
// (null name included). Pure; any thread.
int RZ_UI_isKernelKnown(const char* name);

// Pixels of one work item of the GPU route: r = int(kernel size x
// unit_kernel_multiplier); n by r (128 up to 2, 112 up to 10, 96 up to 20, 88 up to 30,
// 80 up to 50, 72 up to 70, 64 up to 110, 56 up to 150, 48 up to 250, 40 up to 350, 36 up
// to 450, else 32); for r above 2, n = int(n x ((1 + kernel_exponent) x 0.5)); a positive
// RZ_UI_checkKernelForcesSlowGPUExecution replaces n; n is kept within 2..256; result
// n x RZ_UI_GetPixelPerKernelPack() (32-bit). params must be valid; only read. Any thread.
int RZ_UI_getMaxPixelPerKernel(const char* name, const RZ_Params* params);

// Work-item override of the slow windowed kernels, from p1 = params->p[1][0]:
// DeNoiseHD, DeNoiseLumHD, DeNoiseLumIterHD, HDSharpen, HDLumSharpen: k = int(9 p1 + 0.1),
// 64 (k <= 1), 32 (2..3), 16 (4..5), 8 (6..7), 4 (8 and more); DeNoiseLumUHD,
// UHDLumSharpen: r = 11 + int(9 p1 + 0.1), 32 (<= 3), 16 (4..6), 8 (7..10), 4 (11 and more);
// DeNoiseLumU2HD, U2HDLumSharpen: k = int(49 p1 + 1 + 0.001), 16 below 15, else 8.
// 0 (no override) for every other name. params must be valid; only read. Any thread.
int RZ_UI_checkKernelForcesSlowGPUExecution(const char* name, const RZ_Params* params);

// True when the first n characters of `entry` equal `name` (n = length of name): the
// matching rule of the dispatcher and the queries. Both strings NUL-terminated.
bool RZ_KernelNameMatches(const char* name, size_t n, const char* entry);

// The kernel table, for progress reports and tests: the full name of entry `index`
// (0..RZ_KERNEL_COUNT-1; null outside), whether its driver is built (1/0), and how many
// entries have a built driver. Pure; any thread.
const char* RZ_KernelTableName(int index);
int RZ_KernelTableIsBound(int index);
// The driver of entry `index`, null while it is not built or outside the table.
RZ_KernelDriver RZ_KernelTableDriver(int index);
int RZ_KernelTableBoundCount();
