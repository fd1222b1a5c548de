// Colour circle and style colour field: position to colour and back, and their pictures.
#include "preview/RZ_colorcircle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Maps points of the unit square to colours of an HSV wheel and back, and draws the colour circle
// and the style colour field into 32-bit pixel buffers. RZ_UI_PostoRGB is the single forward map:
// the circle painters call it for each pixel, and RZ_UI_RGBtoPos inverts it by a grid search kept
// in SCircleSearch. StyleFieldColor plays the same part for the style field, serving both its
// painter and its reverse search, so the picture and the found position come from one formula.
// Nothing is shared between calls.
void RZ_UI_PostoRGB(float* red, float* green, float* blue, float x, float y) {
    const float dx = 2.0f * (x - 0.5f);
    const float dy = 2.0f * (y - 0.5f);
    const float r = std::sqrt(dx * dx + dy * dy);
    const float v = 1.0f - r;
    float cr, cg, cb;
    if (v < 0.0f) {
        cr = cg = cb = 0.0f;
    } else if (r == 0.0f) {
        cr = cg = cb = 1.0f;
    } else {
        // A point straight above the centre has dy = -1 and dx = 0, so atan2 gives -90 degrees and
        // hue 0 (red) sits at the top.
        float h = std::atan2(dy, dx) * 180.0f / 3.14159265f + 90.0f;
        if (h < 0.0f) h += 360.0f;
        else if (h >= 360.0f) h -= 360.0f;
        const float s = r;
        const float h6 = h / 60.0f;
        // Sector and fraction of the HSV conversion: h = 90 gives h6 = 1.5, so sector 1 with f =
        // 0.5.
        int sector = static_cast<int>(std::floor(h6));
        const float f = h6 - static_cast<float>(sector);
        if (sector < 0) sector = 0;
        if (sector > 5) sector = 5;  // rounding at 360 degrees
        // Saturation is the distance r and value is 1 - r. At r = 0.5 in sector 0 with f = 0, red
        // is v = 0.5 while green and blue are 0.25.
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
            case 0: cr = v; cg = t; cb = p; break;
            case 1: cr = q; cg = v; cb = p; break;
            case 2: cr = p; cg = v; cb = t; break;
            case 3: cr = p; cg = q; cb = v; break;
            case 4: cr = t; cg = p; cb = v; break;
            default: cr = v; cg = p; cb = q; break;
        }
    }
    if (red) *red = cr;
    if (green) *green = cg;
    if (blue) *blue = cb;
}

namespace {

// Side of the search grid of the circle and its coarse step.
constexpr int kCircleGrid = 256;
// The coarse pass tries 64 x 64 points and the fine pass at most a 9 x 9 window around the best,
// at most 4177 tries instead of 65536.
constexpr int kCoarseStep = 4;

// Best grid point of the circle search so far.
struct SCircleSearch {
    float red, green, blue;
    // Above any squared distance of colours in 0..1 (at most 3), so the first Try always records
    // its point.
    float best = 1.0e8f;
    int column = kCircleGrid / 2;
    int row = kCircleGrid / 2;

    void Try(int c, int r) {
        float cr, cg, cb;
        RZ_UI_PostoRGB(&cr, &cg, &cb, static_cast<float>(c) / kCircleGrid,
                       static_cast<float>(r) / kCircleGrid);
        const float d = (cr - red) * (cr - red) + (cg - green) * (cg - green) +
                        (cb - blue) * (cb - blue);
        if (d < best) {
            best = d;
            column = c;
            row = r;
        }
    }
};

uint32_t OpaqueFromFloats(float red, float green, float blue) {
    // Each channel is truncated, so 1.0 gives 255 and 0.999 gives 254; the alpha byte is set to
    // 0xFF.
    return 0xFF000000u + (static_cast<uint32_t>(static_cast<int>(red * 255.0f)) << 16) +
           (static_cast<uint32_t>(static_cast<int>(green * 255.0f)) << 8) +
           static_cast<uint32_t>(static_cast<int>(blue * 255.0f));
}

// Key colours of the style field's hue band, levels of 256.
constexpr float kStyleKeys[7][3] = {
    {100, 54, 54}, {100, 100, 54}, {54, 100, 54}, {54, 100, 100},
    {54, 54, 100}, {100, 54, 100}, {100, 54, 54},
};
constexpr float kBrightFactor = 1.9f;
constexpr uint32_t kStyleFallback = 0x5F5F5F;
constexpr uint32_t kMarkRim = 0xFF191919;
constexpr uint32_t kMarkInside = 0xFFE5E5E5;

// Colour of the style field at column l, row j of a width x height field, channels 0..1.
void StyleFieldColor(int l, int j, int width, int height, bool bright, float rgb[3]) {
    // t runs from 0 at the top towards 1 at the bottom. The hue shrinks by 1 - t while up to 0.4
    // grey is added: at t = 0.5 a key channel of 100 becomes 100/256 x 0.5 + 0.2, about 0.395.
    const float t = static_cast<float>(j) / static_cast<float>(height);
    const float fade = t * 0.4f;
    const float scale = 1.0f - t;
    const float u = static_cast<float>(l) / static_cast<float>(width) * 6.0f;
    const int k = std::min(5, static_cast<int>(u));  // the last key is reached by interpolation
    const float a = u - static_cast<float>(k);
    for (int c = 0; c < 3; ++c) {
        // Linear blend of neighbouring keys: u = 2.5 mixes keys 2 and 3 half and half.
        float v = (kStyleKeys[k][c] * (1.0f - a) + kStyleKeys[k + 1][c] * a) / 256.0f * scale + fade;
        if (bright) v *= kBrightFactor;
        rgb[c] = v;
    }
}

}  // namespace

void RZ_UI_RGBtoPos(float* x, float* y, float red, float green, float blue) {
    // Only the target colour is given, so the search starts with no distance recorded and the
    // centre as its fallback point.
    SCircleSearch search{red, green, blue};
    for (int r = 0; r < kCircleGrid; r += kCoarseStep)
        for (int c = 0; c < kCircleGrid; c += kCoarseStep) search.Try(c, r);
    const int c0 = search.column;
    const int r0 = search.row;
    // The fine window is clipped to the grid. It tries the coarse best again, but that point
    // cannot replace itself, because only a strictly smaller distance wins.
    for (int r = std::max(0, r0 - kCoarseStep); r <= std::min(kCircleGrid - 1, r0 + kCoarseStep); ++r)
        for (int c = std::max(0, c0 - kCoarseStep); c <= std::min(kCircleGrid - 1, c0 + kCoarseStep);
             ++c)
            search.Try(c, r);
    if (x) *x = static_cast<float>(search.column) / kCircleGrid;
    if (y) *y = static_cast<float>(search.row) / kCircleGrid;
}

namespace {

// Both circle pictures: `toPixel` turns the circle colour of a pixel into its word.
template <typename ToPixel>
int PaintCircle(uint32_t* buffer, int width, int height, int pitch, ToPixel toPixel) {
    // A null buffer returns -2 with nothing touched. A width or height below 1 draws nothing and
    // still returns 0.
    if (!buffer) return -2;
    for (int i = 0; i < height; ++i) {
        uint32_t* row = buffer + static_cast<size_t>(i) * pitch;
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            // Each pixel samples the circle at its top-left corner, so for an even size, pixel
            // (width/2, height/2) hits the white centre exactly.
            RZ_UI_PostoRGB(&r, &g, &b, static_cast<float>(j) / width, static_cast<float>(i) / height);
            row[j] = toPixel(r, g, b);
        }
    }
    return 0;
}

}  // namespace

int RZ_UI_argb_paintColorCircle(uint32_t* buffer, int width, int height, int pitch) {
    return PaintCircle(buffer, width, height, pitch, OpaqueFromFloats);
}

int RZ_UI_argb_paintColorCircleGreyscale(uint32_t* buffer, int width, int height, int pitch,
                                         float weightRed, float weightGreen, float weightBlue) {
    return PaintCircle(buffer, width, height, pitch, [=](float r, float g, float b) {
        int grey = static_cast<int>((weightRed * r + weightGreen * g + weightBlue * b) * 255.0f);
        // Weights that do not sum to 1 would otherwise carry into the neighbouring bytes.
        grey = std::min(255, std::max(0, grey));
        return 0xFF000000u + static_cast<uint32_t>(grey) * 0x010101u;
    });
}

uint32_t RZ_UI_paintStyleColorSelect(uint32_t* buffer, int width, int height, int pitch,
                                     int bright, float x, float y) {
    if (!buffer || width <= 0 || height <= 0) return kStyleFallback;
    // Truncation toward zero puts small negative positions such as -0.4 / width on column 0, where
    // they still count as picked.
    const int gx = static_cast<int>(x * width);
    const int gy = static_cast<int>(y * height);
    const bool picked = gx >= 0 && gx < width && gy >= 0 && gy < height;
    uint32_t result = kStyleFallback;
    for (int j = 0; j < height; ++j) {
        uint32_t* row = buffer + static_cast<size_t>(j) * pitch;
        for (int l = 0; l < width; ++l) {
            float rgb[3];
            StyleFieldColor(l, j, width, height, bright != 0, rgb);
            row[l] = OpaqueFromFloats(rgb[0], rgb[1], rgb[2]);
        }
    }
    if (!picked) return result;
    // The colour is read from the freshly drawn field before the mark overwrites it, and the alpha
    // byte is dropped.
    result = buffer[static_cast<size_t>(gy) * pitch + gx] & 0xFFFFFFu;
    for (int j = std::max(0, gy - 3); j <= std::min(height - 1, gy + 3); ++j) {
        for (int l = std::max(0, gx - 3); l <= std::min(width - 1, gx + 3); ++l) {
            // Only the outer ring of the 7 x 7 square is rim. At the field's edge the clipped rim
            // rows or columns are missing, so the square is open on that side.
            const bool rim = j == gy - 3 || j == gy + 3 || l == gx - 3 || l == gx + 3;
            buffer[static_cast<size_t>(j) * pitch + l] = rim ? kMarkRim : kMarkInside;
        }
    }
    return result;
}

void RZ_UI_getStyleColorSelectPos(int width, int height, uint32_t colour, int bright, float* x,
                                  float* y) {
    float bestX = 0.5f, bestY = 0.5f;
    if (width > 0 && height > 0) {
        // Channels are divided by 256, the scale of the key colours, so 0xFF becomes about 0.996.
        const float target[3] = {static_cast<float>((colour >> 16) & 0xFF) / 256.0f,
                                 static_cast<float>((colour >> 8) & 0xFF) / 256.0f,
                                 static_cast<float>(colour & 0xFF) / 256.0f};
        // Above any sum of channel differences this field can produce, so the first pixel always
        // becomes the starting best.
        float best = 100.0f;
        for (int j = 0; j < height; ++j) {
            for (int l = 0; l < width; ++l) {
                float rgb[3];
                StyleFieldColor(l, j, width, height, bright != 0, rgb);
                const float d = std::fabs(rgb[0] - target[0]) + std::fabs(rgb[1] - target[1]) +
                                std::fabs(rgb[2] - target[2]);
                if (d < best) {
                    best = d;
                    bestX = static_cast<float>(l) / width;
                    bestY = static_cast<float>(j) / height;
                }
            }
        }
    }
    if (x) *x = bestX;
    if (y) *y = bestY;
}
