// Weight-brush cursor picture and its cache.
#include "preview/RZ_brushcursor.h"

#include "core/RZ_settings.h"
#include "core/RZ_types.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// Builds and caches the brush cursor picture. RZ_UI_BrushGenerateToBuffer compares the requested
// type, size, colour and opacity with the key held in these globals and returns at once on a
// match. Otherwise it frees the old picture, allocates a zeroed one, stores the new key and fills
// each pixel from RZ_brushProfile. The buffer and its key are shared state that must change
// together, and a call that fails leaves the cache empty.
unsigned int* RZ_Brush_buffer = nullptr;
int RZ_Brush_type = -1;
int RZ_Brush_sx = 0;
int RZ_Brush_sy = 0;
int RZ_Brush_red = 0;
int RZ_Brush_grn = 0;
int RZ_Brush_blu = 0;
float RZ_Brush_opacity = 0.0f;

namespace {

// Profile of pixel (x, y) for the brush type: -1 outside a disc (the word stays 0), 0
// outside the other shapes, else the profile before the opacity.
int RZ_brushProfile(int type, int x, int y, int w, int h)
{
    const int cx = w >> 1, cy = h >> 1;
    const int dx = std::abs(x - cx), dy = std::abs(y - cy);
    // A picture one or two pixels wide has cx = 0, so the scale falls back to 1 instead of
    // dividing by zero.
    const float scale = cx > 0 ? (float)cx : 1.0f;
    // Below 0 only outside the shape of a non-square picture: counted as 0.
    auto soft = [scale](int d) { return std::max(0, (int)((1.0f - (float)d / scale) * 32.0f)); };
    switch (type) {
    case 0: {
        const float rx = (float)w / 2.0f - (float)x, ry = (float)h / 2.0f - (float)y;
        const float r2 = rx * rx + ry * ry;
        const float big = (float)std::max(w, h) / 2.0f;
        const float R2 = big * big;
        if (r2 >= R2)
            return -1;
        // At the centre of a 32 x 32 picture r2 = 0, which gives 255 >> 3 = 31. The max(1, ...)
        // keeps even the pixels at the rim of the disc above 0.
        return std::max(1, (255 - (int)(r2 / R2 * 255.0f)) >> 3);
    }
    case 1:
        return soft(std::max(dx, dy));
    case 2:
        return 16;
    case 3:
        return dx + dy < cx ? soft(dx + dy) : 0;
    case 4:
        return (y >= (h >> 2) && y <= ((3 * h) >> 2)) ? soft(std::max(dx, 2 * dy)) : 0;
    case 5:
        return (x >= w / 4 && x <= w * 3 / 4) ? soft(std::max(2 * dx, dy)) : 0;
    case 6:
        return (y >= (h >> 2) && y < ((3 * h) >> 2) && dx <= y - (h >> 2)) ? 16 : 0;
    case 7:
        return (y >= (h >> 2) && y < ((3 * h) >> 2) && dx <= ((3 * h) >> 2) - y) ? 16 : 0;
    case 8:
        return (y >= ((7 * h) >> 4) && y <= ((9 * h) >> 4)) ? soft(std::max(dx, 8 * dy)) : 0;
    case 9:
        return (x >= w * 7 / 16 && x <= w * 9 / 16) ? soft(std::max(8 * dx, dy)) : 0;
    default:
        return -1;
    }
}

void RZ_brushClearCache()
{
    std::free(RZ_Brush_buffer);
    RZ_Brush_buffer = nullptr;
    RZ_Brush_type = -1;
    RZ_Brush_sx = RZ_Brush_sy = 0;
}

}  // namespace

int RZ_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue,
                                float opacity)
{
    const int type = RZ_UI_GetBrushTypeMode();
    if (RZ_Brush_buffer && type == RZ_Brush_type && width == RZ_Brush_sx &&
        height == RZ_Brush_sy && red == RZ_Brush_red && green == RZ_Brush_grn &&
        blue == RZ_Brush_blu && opacity == RZ_Brush_opacity)
        return RZ_OK;
    // Cleared before the size check, so a failing call never leaves an old picture stored under a
    // new key.
    RZ_brushClearCache();
    if (width < 1 || height < 1)
        return RZ_ERR_NOBUFFER;
    const size_t bytes = (size_t)width * (size_t)height * sizeof(unsigned int);
    unsigned int* image = static_cast<unsigned int*>(std::malloc(bytes));
    if (!image)
        return RZ_ERR_NOMEMORY;
    std::memset(image, 0, bytes);
    RZ_Brush_buffer = image;
    RZ_Brush_type = type;
    RZ_Brush_sx = width;
    RZ_Brush_sy = height;
    RZ_Brush_red = red;
    RZ_Brush_grn = green;
    RZ_Brush_blu = blue;
    RZ_Brush_opacity = opacity;

    const uint32_t colour = ((uint32_t)(red & 0xFF) << 16) | ((uint32_t)(green & 0xFF) << 8) |
                            (uint32_t)(blue & 0xFF);
    for (int y = 0; y < height; ++y) {
        unsigned int* d = image + (size_t)y * width;
        for (int x = 0; x < width; ++x) {
            const int profile = RZ_brushProfile(type, x, y, width, height);
            if (profile < 0)
                continue;  // the word stays 0
            // With opacity 1 the profile is the alpha itself: 32 at a soft centre, 16 for type 2.
            // Opacity 8 lifts 32 to 256, which is clamped to 255.
            const int alpha = std::clamp((int)((float)profile * opacity), 0, 255);
            d[x] = ((uint32_t)alpha << 24) | colour;
        }
    }
    return RZ_OK;
}
