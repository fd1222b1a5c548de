// PLACEHOLDER for the scene overlay kernel family: only the Mandelbrot driver that the
// engine start-up calls, and only as a stand-in. It paints a deterministic gradient in
// place of the Mandelbrot rendering so that the start-up test picture exists with the
// right size. The real driver (parameter rows, layer blending, row tasks) replaces this
// file when the overlay kernels are built.
#pragma once

#include "core/RZ_types.h"

// Kernel driver signature: width, height, source, destination (RGB16 for 6 bytes per
// pixel; may be the same picture), source and destination bytes per pixel, record.
// Stand-in behaviour: writes a colour gradient (red along x, green along y, blue 0.5)
// into a 6-byte-per-pixel destination and leaves other pixel sizes alone.
// Returns 0, or -2 when the destination is null. Allocates nothing; single-threaded.
int RZ_calcPixelMandelbrot(unsigned width, unsigned height, unsigned short* source,
                           unsigned short* destination, unsigned srcPixelBytes,
                           unsigned dstPixelBytes, RZ_Params* params);
