// Drawing tasks of the frame border and the Mandelbrot picture (drivers in RZ_overlay.cpp).
#include <cmath>

#include "overlay/RZ_overlay.h"

// ---------------------------------------------------------------------------------------
// Frame border
// ---------------------------------------------------------------------------------------

namespace {

// Margins of the frame as fractions of the height (rows) and the width (columns): both
// are border x max(W, H) pixels, so the frame is equally wide on all four sides.
struct BorderRows {
    float rowMargin, columnMargin;
    explicit BorderRows(const RZ_OverlayV& v)
    {
        const float m = (float)(v.width < v.height ? v.width : v.height);
        rowMargin = v.border * (float)v.width / m;
        columnMargin = v.border * (float)v.height / m;
    }
};

// Share of the picture in pixel (x, y) of the frame: 0 frame colour, 1 picture, between
// them the soft rounded inner edge. rowShare is a^e of the row (a its distance from the
// nearer top or bottom edge less the margin); rowInside is false when a < 0 or a > 1.
inline float BorderShare(const RZ_OverlayV& v, const BorderRows& m, bool rowInside, float rowShare, int x)
{
    if (!rowInside)
        return 0.0f;
    const float b = 0.5f - fabsf((float)(v.width - 1 - x) / (float)v.width - 0.5f) - m.columnMargin;
    if (b < 0.0f || b > 1.0f)
        return 0.0f;
    if (v.corner <= 0.1f)
        return 1.0f;  // "Rundung" 0: a hard-edged rectangular opening
    const float q = rowShare + RZ_temp_table[(int)(b * 65535.0f)];
    if (q < 0.0f)
        return 0.0f;
    if (q > 1.0f)
        return 1.0f;
    const float q2 = q * q, q4 = q2 * q2;
    return q4 * q4;
}

// The row's distance term: *inside and a^e.
inline float BorderRow(const RZ_OverlayV& v, const BorderRows& m, int y, bool* inside)
{
    const float a = 0.5f - fabsf((float)(v.height - 1 - y) / (float)v.height - 0.5f) - m.rowMargin;
    *inside = !(a < 0.0f || a > 1.0f);
    return *inside ? powf(a, v.corner) : 0.0f;
}

}  // namespace

void RZ_Task_calcPixelBorder(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const BorderRows m(v);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        bool inside;
        const float ta = BorderRow(v, m, y, &inside);
        RZ_FrameFullRow(v, y, [&](RZ_float3 s, int x, int) {
            const float w = BorderShare(v, m, inside, ta, x);
            return RZ_float3{s.x * w + v.colour[0] * (1.0f - w), s.y * w + v.colour[1] * (1.0f - w),
                             s.z * w + v.colour[2] * (1.0f - w)};
        });
    }
}

void RZ_Task_calcPixelBorderReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const BorderRows m(v);
    const float frame[3] = {(float)(int)(65535.0f * v.colour[0]), (float)(int)(65535.0f * v.colour[1]),
                            (float)(int)(65535.0f * v.colour[2])};
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        bool inside;
        const float ta = BorderRow(v, m, y, &inside);
        const uint16_t* s = v.source + (size_t)y * (size_t)v.width * 3;
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, s += 3, d += 3) {
            const float w = BorderShare(v, m, inside, ta, x);
            for (int c = 0; c < 3; ++c)
                d[c] = (uint16_t)(int)((float)s[c] * w + frame[c] * (1.0f - w));
        }
    }
}

// ---------------------------------------------------------------------------------------
// Mandelbrot picture
// ---------------------------------------------------------------------------------------

namespace {

// The view of a task: the picture spans 3.3 / zoom along the width and 2.6 / zoom down the
// height about the centre, row 0 at the smallest imaginary part; the unit colour has its
// largest channel 1.
struct FractalView {
    float x0, sx, y0, sy;
    float unit[3];
    explicit FractalView(const RZ_OverlayV& v)
    {
        const float cx = v.centre[0], cy = v.centre[1], z = v.zoom;
        x0 = cx - 1.65f / z;
        sx = ((cx + 1.65f / z) - x0) / (float)v.width;
        y0 = cy - 1.3f / z;
        sy = ((cy + 1.3f / z) - y0) / (float)v.height;
        float m = v.colour[0];
        if (v.colour[1] > m)
            m = v.colour[1];
        if (v.colour[2] > m)
            m = v.colour[2];
        if (!(m > 0.0f))
            m = 0.001f;
        for (int c = 0; c < 3; ++c)
            unit[c] = v.colour[c] / m;
    }
    // Imaginary part of row y: the row nearest the real axis lies exactly on it.
    float Row(int y) const
    {
        const float ci = (float)y * sy + y0;
        return fabsf(ci) < 0.5f * sy ? 0.0f : ci;
    }
};

// Colour of c = cre + i ci: black inside the set (iteration limit reached or a cycle
// found), else the unit colour x (1 - triangle(k / 256 + offset)) for the escape step k.
RZ_float3 Fractal(const RZ_OverlayV& v, const FractalView& view, float cre, float ci)
{
    float x = 0.0f, y = 0.0f;
    float refx = 1.0f, refy = 1.0f;
    int period = 1, counter = 0;
    for (int k = 1;; ++k) {
        const float nx = x * x - y * y + cre;
        y = 2.0f * x * y + ci;
        x = nx;
        if (fabsf(x - refx) < 1e-8f && fabsf(y - refy) < 1e-8f)
            return RZ_float3{0.0f, 0.0f, 0.0f};
        if (++counter == period) {
            refx = x;
            refy = y;
            ++period;
            counter = 0;
        }
        if (k >= v.iterations)
            return RZ_float3{0.0f, 0.0f, 0.0f};
        if (!(x * x + y * y < 4.0f)) {
            const float t = fmodf((float)k / 256.0f + v.colouroffset, 2.0f);
            const float f = 1.0f - (t <= 1.0f ? t : 2.0f - t);
            return RZ_float3{view.unit[0] * f, view.unit[1] * f, view.unit[2] * f};
        }
    }
}

}  // namespace

void RZ_Task_calcPixelMandelbrot(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const FractalView view(v);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float ci = view.Row(y);
        RZ_FrameFullRow(v, y, [&](RZ_float3, int x, int) {
            return Fractal(v, view, (float)x * view.sx + view.x0, ci);
        });
    }
}

void RZ_Task_calcPixelMandelbrotReduced(TaskFuncParams tp)
{
    const auto& v = *static_cast<const RZ_OverlayV*>(tp.pv);
    const FractalView view(v);
    for (int y = tp.yfrom; y < tp.yto; ++y) {
        const float ci = view.Row(y);
        uint16_t* d = v.destination + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x)
            RZ_FrameWritePixel(d + (size_t)x * 3, Fractal(v, view, (float)x * view.sx + view.x0, ci));
    }
}
