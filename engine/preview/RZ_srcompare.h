// The accept-or-discard compare record and its renderer: one display bitmap composed from a
// relative view rectangle of two 16-bit RGB pictures of the same scene (the original and the
// processed picture), as a split view or side by side, either picture on the left.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>
#include <cwchar>

// Everything a comparison needs, filled by its producer and copied whole by the compare
// window, which then uses its copy as the renderer's parameter block. Plain record; the
// strings are zero-terminated wide strings (32-bit wchar_t on this platform) or null.
// Pictures: interleaved R, G, B words, row pitch = width. The producer owns the pictures and
// strings and keeps them unchanged until the window's Show returns.
struct RZ_SRCOMPARE_DATA {
    const wchar_t* title;          // window title; null gives "Compare view"
    const wchar_t* originaltext;   // caption of the original picture; null: the default caption
    const wchar_t* processedtext;  // caption of the processed picture; null: the default caption
    const unsigned short* original;
    int32_t originalwidth;
    int32_t originalheight;
    const unsigned short* processed;
    int32_t processedwidth;
    int32_t processedheight;
    // Working fields, written by the window before every render.
    uint32_t* bitmap;       // bitmapwidth x bitmapheight display words, pitch bitmapwidth
    int32_t bitmapwidth;
    int32_t bitmapheight;
    int32_t split;          // first output column of the second half
    float top;              // relative view rectangle (0 = top or left edge of a picture,
    float left;             // 1 = bottom or right edge)
    float bottom;
    float right;
    int32_t displaymode;    // 0..3, see RZ_UI_CalcSRCompareViewBitmap
    int32_t interpolation;  // 1 = bilinear, anything else = nearest pixel
    float startx;           // relative picture point the window centres when it opens
    float starty;
};

// Renders the record's view rectangle (left, top)-(right, bottom) into bitmap. Per output
// column x and row y, v = top + y * ystep and, by displaymode:
//   0  split view:   x < split processed, else original, both at u = left + x * xstep
//   1  split view:   x < split original, else processed, both at u = left + x * xstep
//   2  side by side: x < split processed at u = left + x * xstep, else original at
//                    u = left + (x - split) * xstep
//   3  side by side: x < split original, else processed, u as in mode 2
// with xstep = (right - left) / bitmapwidth and ystep = (bottom - top) / bitmapheight
// (single precision). A picture of w x h is sampled at the nearest pixel
// (clamp(trunc(w u), 0, w - 1), clamp(trunc(h v), 0, h - 1)), or with interpolation 1
// bilinearly at (max(0, w u - 0.5), max(0, h v - 0.5)) with 14-bit weights and the last
// column and row repeated beyond the edges. Each sample becomes the plain display word
// (high byte of each channel, alpha 0xFF).
// Returns -2, writing nothing, for a null record, a null bitmap, original or processed
// picture, or a picture whose width or height is below 1. A display mode outside 0..3
// writes nothing and returns 0; so does a bitmap width or height below 1. Otherwise 0
// once every row is written. The caller guarantees a bitmap of bitmapwidth x bitmapheight
// words.
// Runs in RZ_idealThreadCount row bands on the task pool and waits for them (the same words
// for any thread count; a band the pool refuses runs on the calling thread). The record
// travels with the tasks and no engine table is touched, so it may run on any thread beside
// any driver. Allocates nothing.
int RZ_UI_CalcSRCompareViewBitmap(const RZ_SRCOMPARE_DATA* data);

// Row task of the renderer: rows tp.yfrom .. tp.yto - 1 over the full bitmap width, for the
// record in tp.pdata1.
void RZ_task_CalcSRCompareViewBitmap(TaskFuncParams tp);
