// Display box of the position and colour picker, layer by layer, and the six-point curve
// drawing it uses for the tone curve.
#include "preview/RZ_positionbox.h"

#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_curves.h"
#include "preview/RZ_draw.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

namespace {

// Grey of the guide lines and of the in-range curve, on the 16-bit channel scale of the working
// box.
constexpr int kGuideGrey = 52000;
constexpr int kWhite = 0xFFFF;
constexpr int kSymbolRadius = 4;
// Arms reach 8 pixels each side of the point, so each arm spans 17 pixels.
constexpr int kCrosshairReach = 8;
constexpr int kBarRows = 12;
constexpr float kPi = 3.14159265358979f;

// The curve through the six (x, y) points of a record at x.
inline float CurveAt(const float* v, float x, int clamp)
{
    // Records hold interleaved pairs x0, y0 ... x5, y5; the spline takes the six x values before
    // the six y values.
    return RZ_cubicSpline(clamp, x, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7],
                          v[9], v[11]);
}

// Truncates 0..1 onto 0..65535, e.g. 0.5 gives 32767; negatives and NaN give 0, and values from 1
// up give 65535.
inline unsigned short ToWord(float v)
{
    const float x = v * 65535.0f;
    return (unsigned short)(x > 0.0f ? (x < 65535.0f ? (int)x : 65535) : 0);
}

// Working box of the picker with its size; every drawing clips to it.
struct Box {
    unsigned short* p;
    int w, h;

    // (2, 1) in a box 10 wide is word (10 + 2) x 3 = 36; size_t keeps large boxes from overflowing
    // int.
    unsigned short* At(int x, int y) const { return p + ((size_t)y * (size_t)w + (size_t)x) * 3; }

    void Grid() const { RZ_UI_paintGrid(p, w, h, w, 4); }

    // Point symbol at the fractions (x, y) of the box.
    void Symbol(float x, float y) const
    {
        RZ_paintPoint((int)((float)w * x), (int)((float)h * y), w, h, w, kSymbolRadius, p);
    }

    // White crosshair and point symbol at the fractions (x, y).
    void Marker(float x, float y) const
    {
        const float px = (float)w * x, py = (float)h * y;
        const float r = (float)kCrosshairReach;
        RZ_lineToBuffer(p, w, h, kWhite, kWhite, kWhite, px, py - r, px, py + r);
        RZ_lineToBuffer(p, w, h, kWhite, kWhite, kWhite, px - r, py, px + r, py);
        Symbol(x, y);
    }

    // A whole RGB16 picture resized into the box.
    void Picture(const unsigned short* picture, int width, int height) const
    {
        RZ_UI_zoomPreviewPicture(picture, p, (float)w, (float)h, (float)w, (float)width,
                                 (float)height, 0.0f, 0.0f, (float)width, (float)height);
    }
};

void PointLayer(const Box& box, const float* v, int pointType)
{
    box.Grid();
    const float px = (float)box.w * v[0], py = (float)box.h * v[1];
    switch (pointType) {
    case 0:
        box.Marker(v[0], v[1]);
        break;
    case 1: {
        // Sun: black spokes every pi / 32, yellow ones every pi / 8 over them.
        for (int i = 0; i < 64; ++i) {
            // 64 steps of pi / 32 go once round the circle; offsets are truncated to whole pixels,
            // e.g. a = 0 ends the spoke at (px, py + 9).
            const float a = (float)i * kPi / 32.0f;
            RZ_lineToBuffer(box.p, box.w, box.h, 0, 0, 0, px + (float)(int)(std::sin(a) * 9.0f),
                            py + (float)(int)(std::cos(a) * 9.0f), px, py);
        }
        // i pi / 8 equals 4i pi / 32, so each yellow spoke lies over every fourth black one.
        for (int i = 0; i < 16; ++i) {
            const float a = (float)i * kPi / 8.0f;
            RZ_lineToBuffer(box.p, box.w, box.h, kWhite, kWhite, 0,
                            px + (float)(int)(std::sin(a) * 9.0f),
                            py + (float)(int)(std::cos(a) * 9.0f), px, py);
        }
        break;
    }
    case 2:
        box.Picture(RZ_PicMandelbrot(), RZ_PIC_MANDELBROT_SIZE, RZ_PIC_MANDELBROT_SIZE);
        box.Marker(v[0], v[1]);
        break;
    case 3:
        RZ_lineToBuffer3x3(box.p, box.w, box.h, kGuideGrey, kGuideGrey, kGuideGrey, 0.0f, py,
                           (float)box.w, py);
        box.Marker(v[0], v[1]);
        break;
    default:
        break;
    }
}

void LineLayer(const Box& box, const float* v)
{
    box.Grid();
    const float x0 = (float)box.w * v[0], y0 = (float)box.h * v[1];
    const float x1 = (float)box.w * v[2], y1 = (float)box.h * v[3];
    const float length = std::sqrt((x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0));
    // Two equal points give no direction: the line shrinks to the point.
    const float ux = length > 0.0f ? (x1 - x0) / length : 0.0f;
    const float uy = length > 0.0f ? (y1 - y0) / length : 0.0f;
    // Both ends are pushed 1000 pixels outward along the unit direction; P0 (10, 10) and P1 (20,
    // 10) give a line from x = -990 to x = 1020.
    RZ_lineToBuffer3x3(box.p, box.w, box.h, kGuideGrey, kGuideGrey, kGuideGrey,
                       x0 - 1000.0f * ux, y0 - 1000.0f * uy, x1 + 1000.0f * ux,
                       y1 + 1000.0f * uy);
    box.Symbol(v[0], v[1]);
    box.Symbol(v[2], v[3]);
}

void TriangleLayer(const Box& box, const float* v)
{
    for (int k = 0; k < 3; ++k) {
        // n = (k + 1) mod 3 gives the edges 0-1, 1-2 and 2-0.
        const int n = (k + 1) % 3;
        RZ_lineToBuffer(box.p, box.w, box.h, kGuideGrey, kGuideGrey, kGuideGrey,
                        (float)box.w * v[2 * k], (float)box.h * v[2 * k + 1],
                        (float)box.w * v[2 * n], (float)box.h * v[2 * n + 1]);
    }
    for (int k = 0; k < 3; ++k)
        box.Symbol(v[2 * k], v[2 * k + 1]);
}

void CurveLayer(const Box& box, const float* v, int kind, int diagonal)
{
    // Entry i holds the curve at x = i / 255.
    float table[256];
    // Clamped here too: six equal y come back from the spline unclamped.
    for (int i = 0; i < 256; ++i)
        table[i] = std::clamp(CurveAt(v, (float)i / 255.0f, 1), 0.0f, 1.0f);

    // The preview seen through the curve, at half brightness.
    float kr = 0.0f, kg = 0.0f, kb = 0.0f;
    RZ_UI_GetLuminanzConvRGB(&kr, &kg, &kb);
    // Weights go to 14-bit fixed point (0.5 becomes 8192); the weighted sum is shifted back by 14.
    const int cr = (int)(kr * 16384.0f), cg = (int)(kg * 16384.0f), cb = (int)(kb * 16384.0f);
    const size_t pixels = (size_t)box.w * (size_t)box.h;
    for (size_t i = 0; i < pixels; ++i) {
        unsigned short* p = box.p + i * 3;
        // Weights summing above 1 or below 0 would leave the table.
        const int l = std::clamp((p[0] * cr + p[1] * cg + p[2] * cb) >> 14, 0, 65535);
        // Ten percent plain luminance plus ninety percent curved, scaled to 32767; l >> 8 picks
        // one of the 256 entries, so l = 65535 with curve value 1 gives 32767.
        const unsigned short grey =
            (unsigned short)(int)(((float)l / 65535.0f * 0.1f + table[l >> 8] * 0.9f) * 32767.0f);
        p[0] = p[1] = p[2] = grey;
    }

    // Ramp bar.
    int tint[3] = {255, 255, 255};
    // Kinds 0 and 4, and any kind outside 1..7, keep the white tint.
    switch (kind) {
    case 1: case 5: tint[0] = 255; tint[1] = 96; tint[2] = 64; break;
    case 2: case 6: tint[0] = 96; tint[1] = 255; tint[2] = 96; break;
    case 3: case 7: tint[0] = 96; tint[1] = 96; tint[2] = 255; break;
    default: break;
    }
    const bool quadratic = kind >= 4 && kind <= 7;
    const float w = (float)box.w;
    for (int x = 0; x < box.w; ++x) {
        const float fx = (float)x;
        // Linear x / w x 65535 or quadratic (x / w)^2 x 65535: w = 100 and x = 50 give 32767 or
        // 16383.
        const int c = quadratic ? (int)(fx * (fx / w) / w * 65535.0f) : (int)(fx / w * 65535.0f);
        bool tick = false;
        // Ticks fall at columns (int)(k w / 11), k = 1..10; w = 110 puts them at 10, 20, ..., 100.
        if (!quadratic)
            for (int k = 1; k <= 10 && !tick; ++k)
                tick = x == (int)((float)k * w / 11.0f);
        // max(0, ...) lets boxes under 12 rows high use every row for the bar.
        for (int y = std::max(0, box.h - kBarRows); y < box.h; ++y) {
            unsigned short* p = box.At(x, y);
            // Inverted grey (77823 - c) / 2: 38911 at c = 0 down to 6144 at c = 65535, so the top
            // row and ticks stay visible on the ramp.
            if (y == box.h - kBarRows || tick) {
                p[0] = p[1] = p[2] = (unsigned short)((77823 - c) >> 1);
            } else {
                // c x tint / 256: c = 65535 gives 65279 at tint 255 and 24575 at tint 96.
                for (int ch = 0; ch < 3; ++ch)
                    p[ch] = (unsigned short)((c * tint[ch]) >> 8);
            }
        }
    }

    // Bottom-left (0, h) to top-right (w, 0): the identity curve in the y-up frame of the curve
    // drawing.
    if (diagonal)
        RZ_lineToBufferOpacity(box.p, box.w, box.h, kWhite, kWhite, kWhite, 0.0f, (float)box.h,
                               (float)box.w, 0.0f, 0.4f);
    // Drawn last, so the curve and its points lie over the grey preview, the bar and the diagonal.
    RZ_UI_paintGradationsSpline(box.p, box.w, box.h, box.w, v, kind);
}

void ColourLayer(const Box& box, const float* v)
{
    box.Picture(RZ_pic_colorcicle, RZ_PIC_COLORCIRCLE_SIZE, RZ_PIC_COLORCIRCLE_SIZE);
    const unsigned short colour[3] = {ToWord(v[2]), ToWord(v[3]), ToWord(v[4])};
    // Corners w and h lie one past the last column and row; the bounds test keeps only each
    // diamond's inside quarter, so (w, h) paints only pixels with i, j <= -1.
    const int corners[4][2] = {{0, 0}, {box.w, 0}, {0, box.h}, {box.w, box.h}};
    for (const auto& corner : corners)
        for (int j = -30; j <= 30; ++j)
            for (int i = -30; i <= 30; ++i) {
                const int x = corner[0] + i, y = corner[1] + j;
                // At corner (0, 0) this leaves the triangle x + y <= 30.
                if (std::abs(i) + std::abs(j) > 30 || x < 0 || x >= box.w || y < 0 || y >= box.h)
                    continue;
                std::copy(colour, colour + 3, box.At(x, y));
            }
    box.Marker(v[0], v[1]);
}

}  // namespace

int RZ_UI_positionBox(int pictureWidth, int pictureHeight, const unsigned short* picture,
                      int boxWidth, int boxHeight, uint32_t* display, const float* values,
                      int backgroundRed, int backgroundGreen, int backgroundBlue,
                      int backgroundFlag, int pictureFlag, int pointFlag, int lineFlag,
                      int triangleFlag, int curveFlag, int colourFlag, int pointType,
                      int curveKind, int diagonalFlag)
{
    if (!display || !values || boxWidth <= 0 || boxHeight <= 0)
        return RZ_ERR_NOBUFFER;
    const size_t pixels = (size_t)boxWidth * (size_t)boxHeight;
    // The trailing () value-initialises every word to 0 (black); unique_ptr frees the box on every
    // return.
    std::unique_ptr<unsigned short[]> work(new (std::nothrow) unsigned short[pixels * 3]());
    if (!work)
        return RZ_ERR_NOBUFFER;
    const Box box{work.get(), boxWidth, boxHeight};

    // Values are cast to 16-bit words, so ints outside 0..65535 wrap.
    if (backgroundFlag)
        for (size_t i = 0; i < pixels; ++i) {
            box.p[i * 3] = (unsigned short)backgroundRed;
            box.p[i * 3 + 1] = (unsigned short)backgroundGreen;
            box.p[i * 3 + 2] = (unsigned short)backgroundBlue;
        }
    // Layers run in this fixed order, each over the ones before; a set picture flag with a null
    // picture is skipped without error.
    if (pictureFlag && picture)
        box.Picture(picture, pictureWidth, pictureHeight);
    if (pointFlag)
        PointLayer(box, values, pointType);
    if (lineFlag)
        LineLayer(box, values);
    if (triangleFlag)
        TriangleLayer(box, values);
    if (curveFlag)
        CurveLayer(box, values, curveKind, diagonalFlag);
    if (colourFlag)
        ColourLayer(box, values);

    RZ_UI_ConvertRGB48toARGB8888(boxWidth, boxHeight, box.p, display);
    return 0;
}

int RZ_UI_paintGradationsSpline(unsigned short* buffer, int width, int height, int pitch,
                                const float* points, int kind)
{
    if (!buffer || !points)
        return RZ_ERR_NOBUFFER;
    RZ_UI_paintGrid(buffer, width, height, pitch, 5);
    for (int x = 0; x < width; ++x) {
        // The last column reads (width - 1) / width, so x = 1 is never sampled; clamp 0 lets
        // out-of-range values reach the colour test.
        const float y = CurveAt(points, (float)x / (float)width, 0);
        int colour[3] = {kGuideGrey, kGuideGrey, kGuideGrey};
        if (y < 0.0f) {
            colour[0] = 16000; colour[1] = 16000; colour[2] = 52000;
        } else if (y > 1.0f) {
            colour[0] = 52000; colour[1] = 22000; colour[2] = 16000;
        }
        // Halving the two other channels tints the curve toward its own channel.
        switch (kind) {
        case 1: case 5: colour[1] /= 2; colour[2] /= 2; break;
        case 2: case 6: colour[0] /= 2; colour[2] /= 2; break;
        case 3: case 7: colour[0] /= 2; colour[1] /= 2; break;
        default: break;
        }
        // y grows upward; height 100 gives row 75 for y = 0.25, row 99 for y = 0 (clamped from
        // 100) and row 0 for y = 1, and values outside 0..1 stay on the border rows.
        const int row = std::min(height - 1, std::max(0, height - (int)(y * (float)height)));
        for (int r = row - 1; r <= row + 1; ++r) {
            // At an edge the clamped row is painted twice; max(0, ...) keeps std::clamp's bounds
            // ordered.
            const int rr = std::clamp(r, 0, std::max(0, height - 1));
            RZ_paintPixel(x, rr, width, height, pitch, buffer, colour[0], colour[1], colour[2]);
        }
    }
    for (int k = 0; k < 6; ++k)
        RZ_paintPointOpacity((int)((float)width * points[2 * k]),
                             height - (int)((float)height * points[2 * k + 1]), width, height,
                             pitch, kSymbolRadius, 0.5f, buffer);
    return 0;
}
