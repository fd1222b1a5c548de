// Entries of the smoothing and glow kernels beside their kernel-table drivers (the drivers
// RZ_calcPixel<Effect> are declared in RZ_kernels.h).
#pragma once

#include "core/RZ_types.h"

// The aura with `passes` box-blur passes: a blurred copy of the source (radius
// (int)(p0^1.3 x min(width, height) x 0.48), rows: 0 "Radius", 1 "Intensität", 2
// "Abdunkeln", 3 combo, 4 geometry) screened over the source darkened by
// (v / 65535)^(1 + 3 x p2), mixed by the intensity, then stretched to its luminance range
// (RZ_calcPixelautomaticbwpoint within the geometry of row 4). The caller's record is only
// read: the stretch runs on a private copy. Allocates the blurred picture and the blur's
// temporary picture (6 x width x height bytes each). Returns 0 (also after a cancel: the
// destination is then as it was or complete), -1 when a picture cannot be had or a blur
// fails (destination untouched), -2 for bad arguments (6-byte pixels only). Source and
// destination may be the same picture. One driver at a time (engine statics).
int RZ_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                               unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                               RZ_Params* params);

// The aura on the caller's pictures: blurTarget receives the blur (and is overwritten by the
// glow before the stretch), blurTemp is the blur's temporary picture (both 6 x width x
// height bytes). Allocates nothing. -1 without touching the destination when either
// picture is missing or the blur fails; otherwise as RZ_calcPixelGaussAura_Calc.
int RZ_ITER_calcPixelGaussAura_Calc(int passes, unsigned width, unsigned height, unsigned short* source,
                                    unsigned short* destination, unsigned srcPixelBytes, unsigned dstPixelBytes,
                                    RZ_Params* params, unsigned short* blurTarget, unsigned short* blurTemp);

// The aperture buffer of the bokeh kernels from the rotated 64 x 64-style RGB16 texture
// (tw x th pixels, tw at most 255): the mask (tw x th bytes, the green channel's high byte,
// in reverse pixel order, i.e. the texture turned by 180 degrees), then th left extents
// (first column of a row with a value of 9 or more, tw when none) and th right extents
// (last such column, 0 when none), one byte each. The buffer holds tw x th + 2 x th bytes.
// Pure; any thread.
void RZ_prepare_calcPixelBokehBlur(const unsigned short* rotated, unsigned char* aperture, int tw, int th);
void RZ_prepare_calcPixelBokehLight(const unsigned short* rotated, unsigned char* aperture, int tw, int th);
