// Sub-kernels of composite drivers: a driver that runs another kernel as one step (local
// contrast runs the min-max de-noise, the looks run sharpening and blur kernels, ...)
// calls it through this table instead of by its symbol, so that tests can put a spy in
// its place and check which sub-kernels run, in which order and with which record.
//
// The call runs the driver directly on the calling thread: no launcher, no skip test, no
// change of the progress globals (the sub-kernel reports inside its caller's span, as the
// composite's Part says). It is part of the caller's run and holds no lock of its own.
#pragma once

#include "frame/RZ_dispatch.h"

// The driver that RZ_CallSubKernel runs for `name` (the full kernel name): an installed
// replacement, else the kernel table's driver of exactly that name; null when neither.
RZ_KernelDriver RZ_SubKernel(const char* name);

// Runs the sub-kernel `name` with the driver arguments. Returns the driver's result, or
// -2 when no driver is built for that name (a composite treats that as a failed step).
int RZ_CallSubKernel(const char* name, unsigned width, unsigned height,
                     unsigned short* source, unsigned short* destination,
                     unsigned srcPixelBytes, unsigned dstPixelBytes, RZ_Params* params);

// Test hook: replaces the driver of `name` for RZ_CallSubKernel (null restores the table's
// driver). At most 16 replacements at a time; returns false when the table of
// replacements is full or the name is null or longer than RZ_KERNEL_NAME_MAX.
// RZ_ClearSubKernels removes all. Not while a composite runs.
bool RZ_SetSubKernel(const char* name, RZ_KernelDriver driver);
void RZ_ClearSubKernels();
