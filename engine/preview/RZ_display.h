// Display conversion of 16-bit RGB pictures: the display words every preview renderer
// writes, the display-gamma curve, and the rectangle renderers behind every picture the
// program shows.
//
// Display word: 0xAARRGGBB (QImage::Format_ARGB32 on a little-endian machine), alpha 0xFF;
// a 16-bit channel becomes its high byte, without rounding.
//
// Rectangle sampling (RZ_UI_previewColor, RZ_UI_previewColorSimple and the weight
// thumbnail): nearest source pixel. With xstep = (x1 - x0) / dw and ystep = (y1 - y0) / dh
// in single precision, destination row j reads source row trunc(j * ystep + y0); along the
// row the column position starts at trunc(x0 * 16384) and grows by trunc(xstep * 16384)
// per pixel, the column being the position >> 14 (14-bit fixed point, so the sampled
// column may fall short by up to one pixel per 16384 destination pixels). Destination
// pixel (i, j) is word j * trunc(dp) + i. Loop counts are trunc(dw) x trunc(dh).
// Rows and columns outside the source (a rectangle the caller got wrong) are read from the
// nearest edge pixel; a rectangle inside the source is never affected by that.
#pragma once

#include "core/RZ_types.h"

#include <cstdint>
#include <memory>

// ---------------------------------------------------------------------------
// Display words
// ---------------------------------------------------------------------------

// Plain word of the channels r, g, b (16-bit): 0xFF000000 | high bytes.
inline uint32_t RZ_DisplayWordPlain(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | ((r << 8) & 0xFF0000u) | (g & 0xFF00u) | (b >> 8);
}

// Clipped-pixel false colour of r, g, b (16-bit): with L = r + 2g + b and v = L >> 2,
// v > 57343 (highlights): yellow 0xFFFFFF00 at v = 57344 running to red at white,
// 0xFFFF0000 | ((255 - (L >> 7)) & 0xFF) << 8; 8191 < v <= 57343: grey of L >> 10;
// v <= 8191 (shadows): blue 0xFF0000FF at black running to magenta, red = L >> 7.
inline uint32_t RZ_DisplayWordClipped(uint32_t r, uint32_t g, uint32_t b)
{
    const uint32_t l = r + 2 * g + b;
    const uint32_t v = l >> 2;
    if (v > 57343)
        return 0xFFFF0000u | (((255u - (l >> 7)) & 0xFFu) << 8);
    if (v > 8191)
        return 0xFF000000u | (l >> 10) * 0x010101u;
    return 0xFF0000FFu | ((l >> 7) << 16);
}

// ---------------------------------------------------------------------------
// Display-gamma curve
// ---------------------------------------------------------------------------

// The display-gamma curve of one exponent: value[i] = trunc(powf(i / 65535, gamma) x
// 65535) in single precision (kept within 0..65535), and high[i] = value[i] >> 8.
struct RZ_DisplayGammaTable {
    float gamma;
    int32_t value[65536];
    uint8_t high[65536];
};

// The curve for `gamma`, built on first use and cached per exponent (the last exponent
// asked for is kept; the exponent is compared exactly). The table is shared and never
// changed once built; the returned pointer keeps it alive while another thread asks
// for another exponent. Null only when the table cannot be allocated.
// Thread-safe (a mutex guards the cache); building costs 65536 powf calls.
std::shared_ptr<const RZ_DisplayGammaTable> RZ_GetDisplayGammaTable(float gamma);

// The display word of r, g, b through the curve: high bytes of value[r], value[g], value[b].
inline uint32_t RZ_DisplayWordGamma(const RZ_DisplayGammaTable& t, uint32_t r, uint32_t g,
                                    uint32_t b)
{
    return 0xFF000000u | ((uint32_t)t.high[r] << 16) | ((uint32_t)t.high[g] << 8) | t.high[b];
}

// ---------------------------------------------------------------------------
// Rectangle renderers
// ---------------------------------------------------------------------------

// Renders the rectangle (x0, y0)-(x1, y1) of the RGB16 source (sw pixels a row, sh rows)
// into dw x dh display words of the destination (dp words a row) with the sampling above.
// Display mode, in this order: clipped-pixel false colour while the engine's limit-pixel
// mode is on (RZ_UI_GetLimitPixelMode); display gamma with the engine's HDR gamma value
// (RZ_UI_GetHDRGammaValue) when gammaFlag is non-zero; plain words otherwise.
// Writes nothing for a null buffer, dw or dh below 1, or sw or sh below 1.
// Runs in RZ_idealThreadCount row bands on the task pool and waits for them (the same
// words for any thread count; a band the pool refuses runs on the calling thread, so the
// picture is always complete). Its record travels with its tasks and the gamma curve is
// the cached private table above: it touches no shared engine table, so it may run on
// any thread, beside any driver. Allocates nothing (the gamma curve once per exponent).
void RZ_UI_previewColor(const unsigned short* source, uint32_t* destination, int gammaFlag,
                        float dw, float dh, float dp, float sw, float sh, float x0, float y0,
                        float x1, float y1);

// The same rectangle rendering, always plain (reads neither the limit-pixel mode nor a
// gamma flag). Same checks, bands and threading.
void RZ_UI_previewColorSimple(const unsigned short* source, uint32_t* destination, float dw,
                              float dh, float dp, float sw, float sh, float x0, float y0,
                              float x1, float y1);

// ---------------------------------------------------------------------------
// Shared sampling of the rectangle renderers
// ---------------------------------------------------------------------------

// Nearest-pixel sampling of a rectangle as described at the top; the renderers of
// 16-bit pictures and of weight maps share it. Prepared once per call, read by the tasks.
struct RZ_RectSampling {
    int dw, dh;       // loop counts
    size_t dp;        // destination pitch in words
    int sw, sh;       // source size
    int64_t xStart;   // trunc(x0 x 16384)
    int64_t xStep;    // trunc(xstep x 16384)
    float ystep, y0;
    bool columnsInside;  // every sampled column lies inside the source

    // False when nothing may be drawn (sizes below 1).
    bool Prepare(float dw, float dh, float dp, float sw, float sh, float x0, float y0,
                 float x1, float y1);
    // Source row of destination row j (clamped into the source).
    int Row(int j) const
    {
        const int r = (int)((float)j * ystep + y0);
        return r < 0 ? 0 : (r >= sh ? sh - 1 : r);
    }
    // Source column of destination column i (for the clamped path).
    int Column(int i) const
    {
        const int64_t c = (xStart + (int64_t)i * xStep) >> 14;
        return c < 0 ? 0 : (c >= sw ? sw - 1 : (int)c);
    }
};

// Writes word(rowStart, column) into destination rows from..to-1 of the sampling s, where
// rowStart = source row x sw (the index of the row's first pixel) and column the sampled
// source column.
template <class Word>
void RZ_SampleRows(const RZ_RectSampling& s, uint32_t* destination, int from, int to, Word word)
{
    for (int j = from; j < to; ++j) {
        const size_t rowStart = (size_t)s.Row(j) * (size_t)s.sw;
        uint32_t* d = destination + (size_t)j * s.dp;
        if (s.columnsInside) {
            int64_t pos = s.xStart;
            for (int i = 0; i < s.dw; ++i, pos += s.xStep)
                d[i] = word(rowStart, (size_t)(pos >> 14));
        } else {
            for (int i = 0; i < s.dw; ++i)
                d[i] = word(rowStart, (size_t)s.Column(i));
        }
    }
}

// Runs task over the rows first .. first + rows - 1 in RZ_idealThreadCount bands with record
// `job` in pdata1 and waits; bands refused by the pool run on the calling thread.
void RZ_RunDisplayBands(RZ_TaskFunc task, void* job, int rows, int first = 0);
