// Drawing primitives: pixels, point symbols, the dotted grid and one-pixel and 3 x 3 lines.
#include "preview/RZ_draw.h"

#include <cmath>
#include <cstddef>

namespace {

// Draws into RGB16 buffers (three unsigned shorts per pixel) and one 32-bit display buffer:
// pixels, square point symbols (plain or blended), a dotted grid, and lines. Every line drawer
// walks its segment with WalkLine and hands each sample to a per-pixel writer that clips to the
// buffer. The plain, opacity and 3 x 3 lines use the width as the row pitch; the ARGB line takes
// an explicit pitch.
inline unsigned short* PixelAt(unsigned short* buffer, int pitch, int x, int y)
{
    return buffer + ((size_t)y * (size_t)pitch + (size_t)x) * 3;
}

inline bool Inside(int x, int y, int width, int height)
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

// Calls sample(x, y) for every truncated sample position of the line from (x0, y0)
// towards (x1, y1), at most maxSamples of them (below 0: no cap).
template <typename Sample>
void WalkLine(float x0, float y0, float x1, float y1, int maxSamples, Sample sample)
{
    const float ex = x1 - x0;
    const float ey = y1 - y0;
    // n = trunc(length) samples are taken at i + 0.5 along the unit direction. Example: (0,0) to
    // (3,4) has length 5 and visits (0,0), (0,1), (1,2), (2,2), (2,3), never reaching the end
    // point. A zero length gives one sample at the start. A length in (0, 1) gives no samples.
    const float length = std::sqrt(ex * ex + ey * ey);
    int n = 1;
    float dx = 0.0f, dy = 0.0f;
    if (length > 0.0f) {
        n = (int)length;
        dx = ex / length;
        dy = ey / length;
    } else if (!(length == 0.0f)) {
        return;  // a coordinate is not a number
    }
    if (maxSamples >= 0 && n > maxSamples)
        n = maxSamples;
    for (int i = 0; i < n; ++i) {
        const float t = (float)i + 0.5f;
        // The int cast truncates toward zero, so a sample at -0.5 lands on column 0.
        sample((int)(x0 + t * dx), (int)(y0 + t * dy));
    }
}

// The square of a point symbol: writes blend(pixel, value) for every pixel of the square
// inside the buffer, value being the rim or the interior value.
template <typename Blend>
void PaintSquare(int x, int y, int width, int height, int pitch, int radius,
                 unsigned short* buffer, Blend blend)
{
    if (!buffer)
        return;
    // The centre is clamped to 1..size - 2, so a radius-1 square always fits. For example, x = 0
    // becomes 1 and covers columns 0..2. Larger squares are still clipped by Inside.
    if (x <= 0)
        x = 1;
    if (x > width - 2)
        x = width - 2;
    if (y <= 0)
        y = 1;
    if (y > height - 2)
        y = height - 2;
    for (int j = y - radius; j <= y + radius; ++j) {
        for (int i = x - radius; i <= x + radius; ++i) {
            if (!Inside(i, j, width, height))
                continue;
            // The outer ring gets the rim value and the interior the fill value. With radius 0 the
            // single pixel counts as rim.
            const bool rim = j == y - radius || j == y + radius || i == x - radius ||
                             i == x + radius;
            const int value = rim ? RZ_POINT_RIM : RZ_POINT_FILL;
            unsigned short* p = PixelAt(buffer, pitch, i, j);
            for (int c = 0; c < 3; ++c)
                p[c] = blend(p[c], value);
        }
    }
}

// One grid dot: frame dots take the frame value, inner dots are lightened.
inline void GridDot(unsigned short* p, bool frame)
{
    // Example: 0 becomes 24575 and 65535 becomes 57343.
    for (int c = 0; c < 3; ++c)
        p[c] = frame ? (unsigned short)RZ_GRID_FRAME
                     : (unsigned short)(int)((float)p[c] * 0.5f + 24575.625f);
}

}  // namespace

void RZ_paintPixel(int x, int y, int width, int height, int pitch, unsigned short* buffer,
                   int red, int green, int blue)
{
    if (!buffer || !Inside(x, y, width, height))
        return;
    unsigned short* p = PixelAt(buffer, pitch, x, y);
    // The casts keep only the low 16 bits of each value.
    p[0] = (unsigned short)red;
    p[1] = (unsigned short)green;
    p[2] = (unsigned short)blue;
}

void RZ_paintPoint(int x, int y, int width, int height, int pitch, int radius,
                   unsigned short* buffer)
{
    PaintSquare(x, y, width, height, pitch, radius, buffer,
                [](unsigned short, int value) { return (unsigned short)value; });
}

void RZ_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius,
                          float opacity, unsigned short* buffer)
{
    // k is the opacity in 1/256 steps. Opacity 0.5 gives k = 128, an even average of old and new.
    // Opacity 1 gives k = 256, the new value alone.
    const int k = (int)(opacity * 256.0f);
    PaintSquare(x, y, width, height, pitch, radius, buffer, [k](unsigned short old, int value) {
        return (unsigned short)((k * value + (int)old * (256 - k)) >> 8);
    });
}

int RZ_UI_paintGrid(unsigned short* buffer, int width, int height, int pitch, int divisions)
{
    // Negative divisions draw nothing and count as success, while zero divisions return an error.
    if (divisions < 0)
        return 0;
    // Zero divisions would place every line at a division by zero.
    if (!buffer || width <= 0 || height <= 0 || divisions == 0)
        return RZ_ERR_NOBUFFER;
    const float d = (float)divisions;
    for (int i = 0; i <= divisions; ++i) {
        // Example: height 101 with 4 divisions gives rows 100, 75, 50, 25 and 0.
        const int row = (int)((float)(height - 1) - (float)i * (float)(height - 1) / d);
        if (row < 0 || row >= height)
            continue;
        const bool frame = row == 0 || row == height - 1;
        // Every other pixel is drawn, which makes the line dotted. A crossing reached by both
        // passes is lightened twice, for example 0 to 24575 to 36863, unless it lies on the frame.
        for (int x = 0; x < width; x += 2)
            GridDot(PixelAt(buffer, pitch, x, row), frame);
    }
    for (int i = 0; i <= divisions; ++i) {
        const int column = (int)((float)i * (float)(width - 1) / d);
        if (column < 0 || column >= width)
            continue;
        const bool frame = column == 0 || column == width - 1;
        for (int y = 0; y < height; y += 2)
            GridDot(PixelAt(buffer, pitch, column, y), frame);
    }
    return 0;
}

int RZ_lineToBuffer(unsigned short* buffer, int width, int height, int red, int green, int blue,
                    float x0, float y0, float x1, float y1)
{
    if (!buffer)
        return RZ_ERR_NOBUFFER;
    WalkLine(x0, y0, x1, y1, -1, [&](int x, int y) {
        // The width doubles as the pitch.
        RZ_paintPixel(x, y, width, height, width, buffer, red, green, blue);
    });
    return 0;
}

int RZ_lineToBufferOpacity(unsigned short* buffer, int width, int height, int red, int green,
                           int blue, float x0, float y0, float x1, float y1, float opacity)
{
    if (!buffer)
        return RZ_ERR_NOBUFFER;
    // The colours are cut to 16 bits first, as RZ_paintPixel does.
    const float colour[3] = {(float)(unsigned short)red, (float)(unsigned short)green,
                             (float)(unsigned short)blue};
    const float keep = 1.0f - opacity;
    WalkLine(x0, y0, x1, y1, -1, [&](int x, int y) {
        if (!Inside(x, y, width, height))
            return;
        unsigned short* p = PixelAt(buffer, width, x, y);
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)(int)((float)p[c] * keep + colour[c] * opacity);
    });
    return 0;
}

int RZ_lineToBuffer3x3(unsigned short* buffer, int width, int height, int red, int green,
                       int blue, float x0, float y0, float x1, float y1)
{
    if (!buffer)
        return RZ_ERR_NOBUFFER;
    // Each sample becomes a 3 x 3 square. Its pixels are clipped one by one, so a line at the
    // buffer edge is drawn in part.
    WalkLine(x0, y0, x1, y1, -1, [&](int cx, int cy) {
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x)
                RZ_paintPixel(x, y, width, height, width, buffer, red, green, blue);
    });
    return 0;
}

int RZ_lineToArgbPitchBuffer(uint32_t* buffer, int pitch, int width, int height, int red,
                             int green, float x0, float y0, float x1, float y1, int blue)
{
    if (!buffer)
        return RZ_ERR_NOBUFFER;
    const uint32_t word = 0xFF000000u + ((uint32_t)red << 16) + ((uint32_t)green << 8) +
                          (uint32_t)blue;
    WalkLine(x0, y0, x1, y1, height < 0 ? 0 : height, [&](int x, int y) {
        if (Inside(x, y, width, height))
            buffer[(size_t)y * (size_t)pitch + (size_t)x] = word;
    });
    return 0;
}
