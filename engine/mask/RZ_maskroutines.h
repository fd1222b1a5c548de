// Shared mask routines: the luminance picture, normalise, box blur, invert and the detail
// mask, on 16-bit masks of one value per pixel (row-major, width x height, caller-owned).
//
// The mask kernels build their masks from these routines, and effect kernels of other
// families (local contrast, masked sharpening and de-noising, watercolour strokes, the
// colour map, the quality estimates) call them for their detail masks.
//
// Every routine runs its passes as row bands on the task pool and returns when all of them
// have finished. A band the pool refuses under a cancel request runs on the calling thread,
// so a mask is always complete: callers decide after it whether to go on. None of them
// returns a value; null buffers or a picture without pixels do nothing. They share this
// file's task record and the detail table, so only one runs at a time (the engine's
// one-driver rule).
#pragma once

#include "core/RZ_types.h"

// Luminance picture of an RGB16 picture: with a colour map (RGB16 weights in units of
// 1/32768) while the adaptive per-pixel luminance mode is above 0,
// (mapR x R + mapG x G + mapB x B) >> 15; otherwise
// ((int)(lumr x 16384) x R + (int)(lumg x 16384) x G + (int)(lumb x 16384) x B) >> 14 with
// the weights of params. colourmap may be null. T x M row bands.
void RZ_Mask_LuminanceMap(unsigned short* source, unsigned short* colourmap,
                          unsigned short* luminance, int width, int height, RZ_Params* params);

// Stretches the mask in place to 0..65532: the minimum and maximum over min(32, T x M) row
// bands, then every value v becomes 4 x ((v - min) x 16383 / (max - min)) (integer
// division). A uniform mask (min = max) is left unchanged. params is not read.
void RZ_Mask_Normalize(unsigned short* mask, int width, int height, RZ_Params* params);

// Box-blurs the mask in place with radius r: nothing below 1; one pass at r <= 1, else two.
// In panorama mode the blur wraps around the picture edges (RZ_BlurUnsignedShortBufferNoClip,
// radius (int)r); otherwise the threaded blur RZ_MT_BlurUnsignedShortBufferKernelSize with
// radius (int)r, which allocates its temporary picture (no blur when it cannot).
void RZ_Mask_Blur(unsigned short* mask, int width, int height, float radius);

// As RZ_Mask_Blur with the threaded blur's temporary picture (width x height 16-bit values)
// supplied by the caller (RZ_MT_BlurUnsignedShortBufferKernelSizeNoAlloc); no blur when
// temp is null outside panorama mode.
void RZ_Mask_BlurNoAlloc(unsigned short* mask, int width, int height, unsigned short* temp,
                         float radius);

// Complements every value (65535 - v) when flag is not 0; nothing for flag 0.
void RZ_Mask_Invert(unsigned short* mask, int width, int height, int flag, RZ_Params* params);

// Detail mask of a 16-bit luminance picture into mask: high where the luminance varies in
// a pixel's 3 x 3 neighbourhood, low on flat areas.
//   rebuild: not 0 rebuilds the detail table for s' = 0.99 x slider (exponent
//     k = 0.8 - 0.799 sqrt(s'), entry i = (int)((i / 2^19)^k x 65535), 524288 entries in
//     RZ_idealThreadCount slices) and uses s' below; 0 reuses the table of the last
//     rebuild with the slider as passed. The table belongs to this file, so a call with
//     flag 0 is right after any other kernel.
//   tasks: row bands of the detail pass (below 1 counts as 1).
//   slider 0..1; add: luminance-add amount -1..1 (the bright half of the picture is added
//     above 0, the dark half below 0); invert: below 0 stores the complement.
// Per pixel: interior columns take the 3 x 3 window (a missing row above or below replaced
// by the pixel's own row), mean m = sum x 0.11111111, weighted deviation
// D = sum w (m - v)^2 with weights 1 2 1 / 2 4 2 / 1 2 1, x = D (1 - e) / (16 x 65535^2) + e
// with e = ((1 - s) x 0.99 + 0.01) x 0.0001; first and last column take only the
// neighbours that exist (in panorama mode a missing column comes from the opposite edge of
// the same row), D divided by the sum of their weights, x = D / 65535^2 x (1 - e) + e.
// t = table[(int)(x x 2^19) & (2^19 - 1)], then the luminance add and the invert sign.
// params is not read. Does nothing when a picture is null.
void RZ_Mask_CalcDetailMask(int rebuild, int tasks, int width, int height,
                            unsigned short* luminance, unsigned short* mask, float slider,
                            float add, float invert, RZ_Params* params);

// Merge into the effect mask: effectMask = min(effectMask, kernelMask) per pixel.
void RZ_Mask_ToFinal(unsigned short* effectMask, unsigned short* kernelMask, int width,
                     int height, RZ_Params* params);

// Draws the mask as a grey overlay into the RGB16 destination: every channel c becomes
// (m x opacity + c x (16384 - opacity)) >> 14, passed through single precision (x 1/65535,
// x 65535, truncated, which lowers 512 of the 65536 values by one). Nothing for an opacity
// of 2 or less; above 16384 counts as 16384.
void RZ_Mask_Show(unsigned short* destination, const unsigned short* mask, int width, int height,
                  int opacity, RZ_Params* params);

// Softness of a kind pass from its slider s (0..1): the exponent e and the offset eps of the
// shaped value int((b (1 - eps) + eps)^e x 65535) of a base value b in 0..1.
inline float RZ_Mask_SoftnessExponent(float s)
{
    if (s >= 0.5f) {
        const float d = (s - 0.5f) * 1.999f;
        return 1.0f - d * d;
    }
    const float d = (0.5f - s) * 1.999f;
    return 1.0f + 4.0f * d * d;
}
inline float RZ_Mask_SoftnessOffset(float s)
{
    return ((1.0f - s) * 0.99f + 0.01f) * 0.0001f;
}

// Luminance-add amount A of a slider q (0..1): sign(q - 0.5) x ((q - 0.5) x 2)^2.
inline float RZ_Mask_AddAmount(float q)
{
    const float d = (q - 0.5f) * 2.0f;
    return d < 0.0f ? -(d * d) : d * d;
}

// Output rule of every kind pass and the detail mask: t plus the luminance add of A for the
// pixel's luminance Y (above 0 A x 2 x max(0, Y - 32768), below 0
// A x -2 x (32767 - min(32767, Y)), truncated), at most 65535, complemented when the
// invert sign is below 0.
inline unsigned short RZ_Mask_KindOutput(int t, int Y, float A, float invert)
{
    int add = 0;
    if (A > 0.0f)
        add = (int)(A * 2.0f * (float)(Y > 32768 ? Y - 32768 : 0));
    else if (A < 0.0f)
        add = (int)(A * -2.0f * (float)(32767 - (Y < 32767 ? Y : 32767)));
    int r = t + add;
    if (r > 65535)
        r = 65535;
    return (unsigned short)(invert >= 0.0f ? r : 65535 - r);
}

// Tasks of the routines above (rows yfrom..yto-1, or table entries, of this file's record).
void RZ_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams tp);
void RZ_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams tp);
void RZ_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams tp);
void RZ_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams tp);
void RZ_Mask_TaskPreShow_calcPixelMask(TaskFuncParams tp);
void RZ_MaskTable_TaskPre_Details_opt(TaskFuncParams tp);
void RZ_Mask_TaskPre_Details_opt(TaskFuncParams tp);
