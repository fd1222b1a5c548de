// Declarations of every kernel driver the dispatcher knows, one per row of
// frame/RZ_kernellist.def (tone mapping and masks, tonal, colour, de-noise, sharpening,
// blur, geometry, painterly, overlay, fusion and the internal kernels).
//
// Every driver has the same signature:
//   int RZ_calcPixel<Name>(unsigned width, unsigned height, unsigned short* source,
//                          unsigned short* destination, unsigned srcPixelBytes,
//                          unsigned dstPixelBytes, RZ_Params* params);
//   width, height: picture size in pixels; source, destination: caller-owned pictures of
//   16-bit values (they may be the same picture); srcPixelBytes, dstPixelBytes: 6 for
//   16-bit RGB, 2 for a single 16-bit value per pixel; params: the record as the kernel
//   launcher completed it. Result: 0 success, -1 no working memory, -2 a required buffer
//   (a picture, or a mask kernel's mask) missing. Only one driver runs at a time (the
//   drivers share process-wide task records and tables); each spreads its own passes over
//   the task pool and returns when they have finished.
//
// A declaration here does not mean the driver is built: the list's drv column says which
// ones exist (and are linked into the dispatch table); the others are declared for the
// kernel families that will define them. What each driver does is documented in the
// header of its family.
#pragma once

#include "core/RZ_types.h"

#define RZ_KERNEL(name, ...)                                                                 \
    int RZ_calcPixel##name(unsigned width, unsigned height, unsigned short* source,          \
                           unsigned short* destination, unsigned srcPixelBytes,              \
                           unsigned dstPixelBytes, RZ_Params* params);
#include "frame/RZ_kernellist.def"
#undef RZ_KERNEL
