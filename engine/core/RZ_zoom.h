// Resizing of 16-bit pictures and weight maps, and the preview size.
//
// Resize arguments (floats): destination width dw, height dh and row pitch dp (pixels),
// source row pitch sp (also the source width used for clamping), source height sh, and
// the source rectangle x0, y0 (top left, 0 or above) to x1, y1 (right and bottom edges,
// exclusive). With sx = (x1 - x0) / dw and sy = (y1 - y0) / dh, destination pixel (i, j)
// samples the source at x = i * sx + x0, y = j * sy + y0 (single precision). A factor
// above 1 shrinks.
//
// Methods:
// - copy: the rectangle has the destination's size; rows are copied.
// - nearest: the source pixel at (trunc(x), trunc(y)).
// - bilinear: 14-bit fixed-point weights; c0 = trunc(x), c1 = c0 + 1, both clamped to the
//   source, fx = trunc(frac(x) * 16384) (rows alike); each channel is interpolated down the
//   two columns and then across, every step truncated. Enlarging repeats the last row and
//   column at the edges.
// - box average: hx = trunc(sx / 2), hy = trunc(sy / 2); pixel (i, j) averages the columns
//   max(0, trunc(x0) - hx + trunc(i sx)) .. min(sp, trunc(x0) + hx + trunc(i sx)) - 1 and
//   the rows likewise; result trunc(sum * (1 / count)); an empty box gives 0. Sums are
//   64-bit, so boxes of any size are summed exactly.
//
// The dispatchers pick copy when x1 - x0 == dw and y1 - y0 == dh, else bilinear when sx < 2
// or sy < 2, else the box average. Nothing is written for a null buffer, dw or dh not
// above 0, or sp or sh not above 0.
//
// The MT forms split the destination rows into RZ_idealThreadCount bands on the task pool
// and wait for them; their parameters travel with the tasks, so MT drivers on different
// threads do not disturb each other. The UI forms run on the calling thread. Both give
// bit-identical results for any thread count. The bilinear forms allocate one column
// table per call (12 bytes per destination column, 16 for weight buffers) and write
// nothing when it cannot be allocated.
//
// The MT forms take four leading int arguments that are not read (callers pass 0); each
// function also has an overload without them.
#pragma once
#include "core/RZ_types.h"

// ---------------------------------------------------------------------------
// Threaded RGB16 resizing (three interleaved unsigned 16-bit channels per pixel)
// ---------------------------------------------------------------------------

// Dispatcher: copy, bilinear or box average (see above).
void RZ_MT_zoomPreviewPicture(const unsigned short* source, unsigned short* destination, int,
                              int, int, int, float dw, float dh, float dp, float sp, float sh,
                              float x0, float y0, float x1, float y1);

// Single-thread copy (equal size) or nearest sample (any other size). Rows and columns
// outside the source are never read: the copy is clipped to the source and nearest
// samples are clamped to its last row and column.
void RZ_UI_zoomPreviewPictureSimple(const unsigned short* source, unsigned short* destination,
                                    int, int, int, int, float dw, float dh, float dp, float sp,
                                    float sh, float x0, float y0, float x1, float y1);

// Bilinear resize on the task pool (any factor).
void RZ_MT_zoomPreviewPictureInterpolate(const unsigned short* source, unsigned short* destination,
                                         int, int, int, int, float dw, float dh, float dp,
                                         float sp, float sh, float x0, float y0, float x1,
                                         float y1);

// Box average on the task pool (meant for factors of 2 or more on both axes; smaller
// factors give empty boxes, that is black).
void RZ_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* source,
                                                    unsigned short* destination, int, int, int,
                                                    int, float dw, float dh, float dp, float sp,
                                                    float sh, float x0, float y0, float x1,
                                                    float y1);

// Bilinear resize of a 16-bit single-channel buffer (unsigned) on the task pool.
void RZ_MT_zoomWeightBufferInterpolate(const unsigned short* source, unsigned short* destination,
                                       int, int, int, int, float dw, float dh, float dp,
                                       float sp, float sh, float x0, float y0, float x1,
                                       float y1);

// ---------------------------------------------------------------------------
// Single-thread forms
// ---------------------------------------------------------------------------

// Dispatcher of RZ_MT_zoomPreviewPicture on the calling thread (same choice, same result).
void RZ_UI_zoomPreviewPicture(const unsigned short* source, unsigned short* destination,
                              float dw, float dh, float dp, float sp, float sh, float x0,
                              float y0, float x1, float y1);

// Bilinear resize on the calling thread (any factor); the same pictures as the MT form.
void RZ_UI_zoomPreviewPictureInterpolate(const unsigned short* source, unsigned short* destination,
                                         float dw, float dh, float dp, float sp, float sh,
                                         float x0, float y0, float x1, float y1);

// Box average on the calling thread (factors of 2 or more on both axes, as the
// dispatchers choose it); the same pictures as the MT form.
void RZ_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short* source,
                                                    unsigned short* destination, float dw,
                                                    float dh, float dp, float sp, float sh,
                                                    float x0, float y0, float x1, float y1);

// Supersampling resize of a float RGB picture (three floats per pixel) on the calling
// thread. With hx = trunc(sx) / 2 and hy = trunc(sy) / 2 (integer halves) and the spacings
// wx = 1 / hx, wy = 1 / hy (1 where the half is below 1), destination pixel (i, j) is the
// mean of the (2 hx + 1)(2 hy + 1) bilinear samples at x = (m wx / 2 + i) sx + x0,
// y = (l wy / 2 + j) sy + y0 for m = -hx..hx, l = -hy..hy. A sample takes the pixels at
// floor(x), floor(x) + 1 and floor(y), floor(y) + 1, each clamped into the picture, with
// the fractions x - floor(x) and y - floor(y). Same checks as the other routes; allocates
// nothing.
void RZ_UI_zoomPreviewPictureInterpolateQuantize(const float* source, float* destination,
                                                 float dw, float dh, float dp, float sp,
                                                 float sh, float x0, float y0, float x1,
                                                 float y1);

// Box average of a signed 16-bit weight map for every size change (shrinking or not),
// with inclusive bounds: rows max(0, trunc(y0) - hy + trunc(j sy)) to
// min(sh - 1, trunc(y0) + hy + trunc(j sy)), columns likewise against sp - 1;
// count = columns x rows; result trunc(sum * (1 / count)). With a factor below 2 the box
// is one pixel wide on that axis (truncating nearest sample).
void RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source, short* destination,
                                                      float dw, float dh, float dp, float sp,
                                                      float sh, float x0, float y0, float x1,
                                                      float y1);

// Preview size for a budget of megapixels x 1000000 pixels. An image within the budget
// keeps its size and gives factor 1. Otherwise f starts at 0.9999 and falls in steps of
// 0.0001 (single precision) until (imageWidth f) x (imageHeight f) fits; when f would
// fall below 0.0002 the previous f stands. Writes trunc(imageWidth f) and
// trunc(imageHeight f) (as floats) and factor = imageWidth f / imageWidth through the
// non-null pointers, and stores the factor as the engine's preview scaling factor
// (RZ_UI_SetPreviewScalingFactor). Allocates nothing; writes a setting (one caller at a time).
void RZ_UI_calcPreviewResolution(float* width, float* height, float* factor, float imageWidth,
                                 float imageHeight, float megapixels);

// ---------------------------------------------------------------------------
// Overloads with and without the four unused int arguments
// ---------------------------------------------------------------------------

inline void RZ_MT_zoomPreviewPicture(const unsigned short* source, unsigned short* destination,
                                     float dw, float dh, float dp, float sp, float sh, float x0,
                                     float y0, float x1, float y1)
{
    RZ_MT_zoomPreviewPicture(source, destination, 0, 0, 0, 0, dw, dh, dp, sp, sh, x0, y0, x1, y1);
}

inline void RZ_UI_zoomPreviewPictureSimple(const unsigned short* source,
                                           unsigned short* destination, float dw, float dh,
                                           float dp, float sp, float sh, float x0, float y0,
                                           float x1, float y1)
{
    RZ_UI_zoomPreviewPictureSimple(source, destination, 0, 0, 0, 0, dw, dh, dp, sp, sh, x0, y0,
                                   x1, y1);
}

inline void RZ_MT_zoomWeightBufferInterpolate(const unsigned short* source,
                                              unsigned short* destination, float dw, float dh,
                                              float dp, float sp, float sh, float x0, float y0,
                                              float x1, float y1)
{
    RZ_MT_zoomWeightBufferInterpolate(source, destination, 0, 0, 0, 0, dw, dh, dp, sp, sh, x0,
                                      y0, x1, y1);
}

inline void RZ_UI_zoomPreviewPicture(const unsigned short* source, unsigned short* destination,
                                     int, int, int, int, float dw, float dh, float dp, float sp,
                                     float sh, float x0, float y0, float x1, float y1)
{
    RZ_UI_zoomPreviewPicture(source, destination, dw, dh, dp, sp, sh, x0, y0, x1, y1);
}

inline void RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short* source,
                                                             short* destination, int, int, int,
                                                             int, float dw, float dh, float dp,
                                                             float sp, float sh, float x0,
                                                             float y0, float x1, float y1)
{
    RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(source, destination, dw, dh, dp, sp, sh, x0,
                                                     y0, x1, y1);
}
