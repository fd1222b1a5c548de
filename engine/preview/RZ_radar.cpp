// Radar magnifier picture.
#include "preview/RZ_radar.h"

#include "core/RZ_math.h"
#include "preview/RZ_viewcommon.h"

#include <cstddef>

namespace {

// Each channel halved, alpha 0xFF.
inline uint32_t RZ_radarHalve(uint32_t v)
{
    // The masks clear each channel's low bit so no bit shifts into the next channel; 0x00FF8040
    // becomes 0xFF7F4020.
    return ((v & 0xfefe00u) >> 1) + ((v & 0xfeu) >> 1) + 0xff000000u;
}

// 50 % blend of colour c (0x00RRGGBB) into v, alpha 0xFF.
inline uint32_t RZ_radarBlend(uint32_t v, uint32_t c)
{
    // Two halves per channel sum to at most 0xFE, so nothing carries; white over black gives
    // 0xFF7F7F7F.
    return ((c & 0xfe0000u) >> 1) + ((c & 0xfe00u) >> 1) + ((c & 0xfeu) >> 1) +
           ((v & 0xfe0000u) >> 1) + ((v & 0xfe00u) >> 1) + ((v & 0xfeu) >> 1) + 0xff000000u;
}

// The divider column width / 2 of every row blended with line colour 2.
void RZ_radarDivider(uint32_t* view, int width, int height, size_t pitch)
{
    // The line colour's own alpha is dropped; each result gets 0xFF.
    const uint32_t line = (uint32_t)RZ_UI_GetLineColor(2) & 0xffffffu;
    // Width 5 puts the divider at column 2.
    const size_t mid = (size_t)(width / 2);
    for (int i = 0; i < height; ++i) {
        uint32_t& p = view[(size_t)i * pitch + mid];
        p = RZ_radarBlend(p, line);
    }
}

// Pixel (x, y) of a picture as a display word; black outside it or for a null picture.
inline uint32_t RZ_radarSample(const unsigned short* picture, int w, int h, int x, int y)
{
    if (!picture || x < 0 || y < 0 || x >= w || y >= h)
        return 0xff000000u;
    return RZ_ViewWord16(picture + ((size_t)y * (size_t)w + (size_t)x) * 3);
}

// Window origin on one axis: (int)(size * pos - window * share), raised to 0, then at
// most size - limit.
inline int RZ_radarOrigin(int size, float pos, int window, float share, int limit)
{
    // Size 1000, pos 0.5, window 200 and share 0.5 give 400.
    int o = (int)((float)size * pos - (float)window * share);
    if (o < 0)
        o = 0;
    // For a picture smaller than limit this step makes the origin negative, and sampling shows
    // black there.
    if (o > size - limit)
        o = size - limit;
    return o;
}

}  // namespace

int RZ_UI_argb_clearRadarCompare(uint32_t* view, int width, int height, int pitch)
{
    if (!view)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    const uint32_t bg = RZ_ViewBackground();
    for (int i = 0; i < height; ++i) {
        uint32_t* row = view + (size_t)i * (size_t)pitch;
        for (int j = 0; j < width; ++j)
            row[j] = bg;
    }
    // Runs after the fill, so the divider blends over the background.
    RZ_radarDivider(view, width, height, (size_t)pitch);
    return RZ_OK;
}

int RZ_UI_argb_paintRadarCompare(uint32_t* view, int width, int height, int pitch,
                                 int pictureWidth, int pictureHeight, float x, float y,
                                 const unsigned short* first, const unsigned short* second,
                                 int layoutMode, int frameFlag)
{
    if (!view)
        return RZ_ERR_NOBUFFER;
    if (width <= 0 || height <= 0)
        return RZ_OK;
    const size_t P = (size_t)pitch;
    const int half = width / 2;
    const int W = pictureWidth, H = pictureHeight;
    if (layoutMode == 0 || layoutMode == 1) {
        // Mode 1 centres a half-width window, hence share 0.25 and limit half.
        const int left = layoutMode == 0 ? RZ_radarOrigin(W, x, width, 0.5f, width)
                                         : RZ_radarOrigin(W, x, width, 0.25f, half);
        const int top = RZ_radarOrigin(H, y, height, 0.5f, height);
        // Mode 0's right half continues the window (column left + j); mode 1's restarts at left,
        // showing the same region of the second picture.
        const int shift = layoutMode == 0 ? 0 : half;
        for (int i = 0; i < height; ++i) {
            uint32_t* row = view + (size_t)i * P;
            const int sy = top + i;
            // Odd widths give the right part one column more.
            for (int j = 0; j < half; ++j)
                row[j] = RZ_radarSample(first, W, H, left + j, sy);
            for (int j = half; j < width; ++j)
                row[j] = RZ_radarSample(second, W, H, left + j - shift, sy);
        }
    }
    // Border dimming runs in every mode, so a mode that keeps the content halves its border again
    // on each call; corners are halved twice.
    for (int i = 0; i < height; ++i) {
        uint32_t* row = view + (size_t)i * P;
        row[0] = RZ_radarHalve(row[0]);
        row[width - 1] = RZ_radarHalve(row[width - 1]);
    }
    for (int j = 0; j < width; ++j) {
        view[j] = RZ_radarHalve(view[j]);
        uint32_t& b = view[(size_t)(height - 1) * P + (size_t)j];
        b = RZ_radarHalve(b);
    }
    // Runs after the border, so the divider's end pixels blend the already halved border.
    RZ_radarDivider(view, width, height, P);
    if (frameFlag) {
        const uint32_t dash = 0xff000000u | ((uint32_t)RZ_UI_GetLineColor(3) & 0xffffffu);
        for (int i = 0; i < height; ++i) {
            uint32_t* row = view + (size_t)i * P;
            // Rows 0..2 and height - 3.., with the columns likewise, form a 3-pixel band; (i + j)
            // mod 8 <= 3 gives 4 pixels on and 4 off along each row.
            const bool edgeRow = i <= 2 || i >= height - 3;
            for (int j = 0; j < width; ++j)
                if ((edgeRow || j <= 2 || j >= width - 3) && (i + j) % 8 <= 3)
                    row[j] = dash;
        }
    }
    return RZ_OK;
}
