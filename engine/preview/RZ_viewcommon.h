// Small pieces shared by the special preview views (radar, crop, geometry, texture,
// sequence and panorama views): display words, the fitted picture area and the band
// runner of their drivers. Internal to engine/preview.
#pragma once

#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/RZ_types.h"
#include "preview/RZ_display.h"

#include <cstdint>
#include <cstring>

// Display word 0xFFRRGGBB of a 16-bit RGB pixel: the high byte of each channel.
inline uint32_t RZ_ViewWord16(const unsigned short* p)
{
    return RZ_DisplayWordPlain(p[0], p[1], p[2]);
}

// Opaque display word of 8-bit channels.
inline uint32_t RZ_ViewWord8(int r, int g, int b)
{
    return 0xff000000u + ((uint32_t)r << 16) + ((uint32_t)g << 8) + (uint32_t)b;
}

// The interface background colour (RZ_UI_GetBackgroundColor) as an opaque display word.
inline uint32_t RZ_ViewBackground()
{
    return 0xff000000u | ((uint32_t)RZ_UI_GetBackgroundColor() & 0xffffffu);
}

// Whole-pixel area of a width x height picture fitted into a viewWidth x viewHeight view,
// centred: d = (int)(viewHeight x width / height) in single precision; when the view is
// narrower than d the picture fills the width, t = (int)(height x viewWidth / width) rows
// starting at max(0, (viewHeight - t) / 2), else it fills the height, d columns starting at
// (viewWidth - d) / 2. left and right are clamped to 0..viewWidth, top and bottom to
// 0..viewHeight. The sizes must be above 0.
struct RZ_ViewArea {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

inline int RZ_ViewClamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

inline RZ_ViewArea RZ_ViewFitArea(int viewWidth, int viewHeight, int width, int height)
{
    RZ_ViewArea a;
    const int d = (int)((float)viewHeight * (float)width / (float)height);
    if (viewWidth < d) {
        const int t = (int)((float)height * (float)viewWidth / (float)width);
        const int top = (viewHeight - t) / 2;
        a.top = top < 0 ? 0 : top;
        a.bottom = top + t;
        a.left = 0;
        a.right = viewWidth;
    } else {
        a.left = (viewWidth - d) / 2;
        a.right = a.left + d;
        a.top = 0;
        a.bottom = viewHeight;
    }
    a.left = RZ_ViewClamp(a.left, 0, viewWidth);
    a.right = RZ_ViewClamp(a.right, 0, viewWidth);
    a.top = RZ_ViewClamp(a.top, 0, viewHeight);
    a.bottom = RZ_ViewClamp(a.bottom, 0, viewHeight);
    return a;
}

// Writes the four placement fractions through the pointers that are given.
inline void RZ_ViewStoreFractions(float* outLeft, float* outTop, float* outRight,
                                  float* outBottom, float left, float top, float right,
                                  float bottom)
{
    if (outLeft)
        *outLeft = left;
    if (outTop)
        *outTop = top;
    if (outRight)
        *outRight = right;
    if (outBottom)
        *outBottom = bottom;
}

// Fills every pixel of the packed viewWidth x viewHeight view outside the area with word.
inline void RZ_ViewFillOutside(uint32_t* view, int viewWidth, int viewHeight,
                               const RZ_ViewArea& a, uint32_t word)
{
    for (int y = 0; y < viewHeight; ++y) {
        uint32_t* row = view + (size_t)y * (size_t)viewWidth;
        if (y < a.top || y >= a.bottom || a.left >= a.right) {
            for (int x = 0; x < viewWidth; ++x)
                row[x] = word;
            continue;
        }
        for (int x = 0; x < a.left; ++x)
            row[x] = word;
        for (int x = a.right; x < viewWidth; ++x)
            row[x] = word;
    }
}

// Runs task over rows first..last-1 in RZ_idealThreadCount bands (band k of n ends at
// first + RZ_BandEnd(k, n, rows)) with job in pdata1, and waits for them. The views are
// drawn whole even while the engine's cancel request is set: a refused band runs on the
// calling thread.
inline void RZ_ViewRunBands(RZ_TaskFunc task, void* job, int first, int last)
{
    RZ_RunDisplayBands(task, job, last - first, first);
}
