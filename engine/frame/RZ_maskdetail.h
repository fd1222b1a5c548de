// Small building blocks of the mask kernels and views: the luminance-picture and
// detail-overlay row tasks of the masked sharpening, local-contrast and de-noise kernels,
// row resamplers of the manual-alignment zoom view, and nearest-pixel fetches of the
// texture preview and the panorama view.
//
// Pictures are interleaved RGB16 (three 16-bit channels per pixel, row-major), masks and
// luminance pictures one 16-bit value per pixel, all owned by the caller.
#pragma once

#include <cstdint>
#include <vector>

#include "core/RZ_math.h"
#include "core/RZ_types.h"
#include "frame/RZ_frame.h"

// Record of the mask tasks, handed to them through TaskFuncParams::pv. The head's width,
// height, params and geometryrow are read; the rest:
struct RZ_MaskDetailV : TaskParamsV {
    uint16_t* picture = nullptr;          // RGB16 picture (the overlay writes it in place)
    uint16_t* lumpic = nullptr;           // 16-bit luminance picture
    uint16_t* detmask = nullptr;          // 16-bit detail mask
    const uint16_t* colmap = nullptr;     // colour map (RGB16) or null
    int showstrength = 0;                 // overlay strength d, 0..16384
    int* bandmax = nullptr;               // min/max task: per-band results at taskidx
    int* bandmin = nullptr;
    int lo = 0, hi = 0;                   // normalise task: bounds
};

// ---- mask arithmetic shared with the mask routines (mask/RZ_maskroutines.h) --------------

// Stretch quotient of a mask value v between lo and lo + range (range > 0):
// (v - lo) x 16383 / range in integer division; 4 x the quotient spans 0..65532. Callers
// apply their own rule to values outside (the detail normalise clamps, the mask routines'
// normalise never meets any).
inline int64_t RZ_MaskStretchQuotient(int v, int64_t lo, int64_t range)
{
    return ((int64_t)v - lo) * 16383 / range;
}

// Complements n mask values in place (65535 - v).
inline void RZ_MaskInvertValues(uint16_t* m, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        m[i] = (uint16_t)(65535 - m[i]);
}

// ---- tasks (rows yfrom..yto-1 of the record's pictures) ------------------------------------

// Writes the 16-bit luminance of its rows of `picture` into `lumpic`: with a colour map and
// RZ_AdaptiveLumPerPixelMode above 0, (mapR x R + mapG x G + mapB x B) >> 15; otherwise
// ((int)(lumg x 16384) x G + (int)(lumr x 16384) x R + (int)(lumb x 16384) x B) >> 14 with
// the coefficients of the record's params. Results above 65535 are stored as 65535.
void RZ_TaskPreLumPic_calcPixelMask(TaskFuncParams tp);

// Mixes its rows of `picture`, in place, toward a grey level from the detail mask:
// level = ((int)(16383 x RZ_temp2_table[lum]) x mask) >> 14, each channel c becomes
// (c x (16384 - d) + d x level) >> 14, mixed with the original by the geometry opacity of
// the pixel (pixels of opacity 0 keep their value through the float conversion). Values
// outside the 16-bit range (only with a table outside 0..1) are clipped.
void RZ_TaskPreDetShow_calcPixelMask(TaskFuncParams tp);

// Largest and smallest non-zero value of its rows of `detmask` (starting from 0 and 65535),
// stored at bandmax[taskidx] and bandmin[taskidx]. No operation of the program uses it.
void RZ_TaskPreDetMinMax_calcPixelMask(TaskFuncParams tp);

// Stretches its rows of `detmask` between lo and hi (hi raised to lo + 1 when not above
// lo): v becomes 4 x ((v - lo) x 16383 / (hi - lo)), 0 when the quotient is negative,
// 65535 when the result exceeds 65532. No operation of the program uses it.
void RZ_TaskPreDetNorm_calcPixelMask(TaskFuncParams tp);

// Inverts its rows of `detmask` (65535 - v). No operation of the program uses it.
void RZ_TaskPreDetInvert_calcPixelMask(TaskFuncParams tp);

// ---- passes -------------------------------------------------------------------------------

// Luminance picture of an RGB16 picture (RZ_TaskPreLumPic_calcPixelMask over all rows, in
// T x M row bands). colmap may be null. Returns 0, or -2 for a null picture, luminance
// buffer or params. Allocates nothing; not re-entrant (this file's record).
int RZ_calcMaskLumPic(const unsigned short* picture, unsigned short* luminance,
                      const unsigned short* colmap, int width, int height, RZ_Params* params);

// Detail overlay of an RGB16 picture in place (RZ_TaskPreDetShow_calcPixelMask over all
// rows, in T x M row bands) with strength 0..16384 (clamped) and the luminance picture,
// detail mask and RZ_temp2_table the caller prepared. With geometryRow 0 or more and
// params->geometry_needed not 0 the geometry tables of that row must have been prepared
// (RZ_calcPrepareGeometry) by the calling driver. Returns 0, or -2 for a null buffer or
// params. Allocates nothing; not re-entrant.
int RZ_calcMaskDetailShow(unsigned short* picture, const unsigned short* luminance,
                          const unsigned short* mask, int width, int height, int strength,
                          int geometryRow, RZ_Params* params);

// ---- row resamplers (manual-alignment zoom view) -------------------------------------------

// Writes one row of `width` RGB16 pixels into out, sampled bilinearly from the width x
// height source at row y and columns x0, x0 + dx, x0 + 2 dx, ... (a running float sum).
// Rows and columns are clamped to the picture (the neighbour of the last is the last);
// weights are RZ_izoomtable[(int)(fraction x 65535) & 0xFFFF] (14 bits), each column is
// blended down first, then across. A null picture or output, or no pixels: nothing
// written. Pure apart from reading RZ_izoomtable; any thread.
void RZ_line2D16intAlignToUShort(int width, int height, const unsigned short* source,
                                 unsigned short* out, float x0, float dx, float y);

// As RZ_line2D16intAlignToUShort, but output pixels whose source column (int)x lies
// outside 0..width-1 are left untouched.
void RZ_lineclip2D16intAlignToUShort(int width, int height, const unsigned short* source,
                                     unsigned short* out, float x0, float dx, float y);

// The two row resamplers for many rows with the same columns: the source column and
// weight of every output column (the running float sum x0, x0 + dx, ...) are worked out
// once, and each row's two source rows are blended down once per source pixel instead of
// twice per output pixel. Row writes exactly the pixels RZ_line2D16intAlignToUShort
// (clip false) or RZ_lineclip2D16intAlignToUShort (clip true) writes for the same row.
// Holds 5 ints per column; one sampler per thread (Row uses its own blend row).
class RZ_AlignRowSampler
{
public:
    RZ_AlignRowSampler(int width, float x0, float dx, bool clip);
    void Row(int height, const unsigned short* source, unsigned short* out, float y);

private:
    int m_iWidth;
    std::vector<int> m_Column;   // source column, or -1: left untouched (clip)
    std::vector<int> m_Weight;   // weight of the right neighbour, 14 bits
    std::vector<int> m_Blended;  // the row blended down, 3 values a pixel
};

// ---- nearest-pixel fetches ------------------------------------------------------------------
// Coordinates are truncated toward zero; they are limited to +-1e9 first (NaN counts as
// -1e9) so that the truncation is defined. A null picture or no pixels gives zeros. Pure.

// 8-bit RGB picture (3 bytes per pixel): pixel ((int)x, (int)y) clamped, channels x 256.
void RZ_tex2D8intToInt(int width, int height, const unsigned char* picture, int* r, int* g,
                       int* b, float x, float y);
// RGB16: pixel ((int)x, (int)y) clamped, channels as ints.
void RZ_tex2D16intToInt(int width, int height, const unsigned short* picture, int* r, int* g,
                        int* b, float x, float y);
// RGB16: (int)x and (int)y wrapped into the picture (columns and rows), channels x 1/65535.
RZ_float3 RZ_tex2D16intSeemless(int width, int height, const unsigned short* picture, float x,
                                float y);
// RGB16: green of the clamped nearest pixel. No operation of the program uses it.
int RZ_tex2D16intGreenToInt(int width, int height, const unsigned short* picture, float x,
                            float y);
// RGB16: pixel (x, y) clamped, channels x 1/65535. No operation of the program uses it.
RZ_float3 RZ_tex2D16intClip(int x, int y, int width, int height, const unsigned short* picture);
// RGB16: ((R + G + B) x 0.3333 - m)^2 of pixel (x, y) clamped, channels x 1/65535. No
// operation of the program uses it.
float RZ_tex2D16intClipAddVar(int x, int y, int width, int height, const unsigned short* picture,
                              float m);
