// Generated and moved pictures and their measured displacement, shared by the engine and
// model tests and the benchmarks: a smooth random texture, a bilinear sample of an RGB16
// picture, the picture as a camera moved, turned and zoomed about the centre sees it, and
// the displacement between two pictures at a point found by patch matching. Header only;
// RGB16 pictures are interleaved, three values a pixel.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imagemeasure {

using Picture = std::vector<unsigned short>;

// Smooth random texture of w x h: Gaussian blobs of 3 to 15 pixels (one per 250 pixels)
// on a mid-grey ground, no period; the channels are the grey times 1, 0.9 and 0.8.
inline Picture Texture(int w, int h, uint32_t seed)
{
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return (float)(seed >> 8) / 16777216.0f;
    };
    std::vector<float> v((size_t)w * h, 0.45f);
    const int blobs = w * h / 250;
    for (int k = 0; k < blobs; ++k) {
        const float cx = next() * w, cy = next() * h, r = 3.0f + 12.0f * next();
        const float a = (next() - 0.5f) * 0.5f;
        const int x0 = std::max(0, (int)(cx - 3 * r)), x1 = std::min(w - 1, (int)(cx + 3 * r));
        const int y0 = std::max(0, (int)(cy - 3 * r)), y1 = std::min(h - 1, (int)(cy + 3 * r));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r);
                v[(size_t)y * w + x] += a * std::exp(-d2);
            }
    }
    Picture p((size_t)w * h * 3);
    for (size_t i = 0; i < v.size(); ++i) {
        const float c = std::clamp(v[i], 0.02f, 0.98f) * 65535.0f;
        p[i * 3] = (unsigned short)c;
        p[i * 3 + 1] = (unsigned short)(c * 0.9f);
        p[i * 3 + 2] = (unsigned short)(c * 0.8f);
    }
    return p;
}

// Bilinear sample of channel c at (x, y), pixel k at coordinate k, edges repeated.
inline double At(const Picture& p, int w, int h, double x, double y, int c)
{
    x = std::clamp(x, 0.0, (double)w - 1.0);
    y = std::clamp(y, 0.0, (double)h - 1.0);
    const int x0 = (int)x, y0 = (int)y, x1 = std::min(w - 1, x0 + 1), y1 = std::min(h - 1, y0 + 1);
    const double fx = x - x0, fy = y - y0;
    auto v = [&](int xx, int yy) { return (double)p[((size_t)yy * w + xx) * 3 + c]; };
    return (v(x0, y0) * (1 - fx) + v(x1, y0) * fx) * (1 - fy) +
           (v(x0, y1) * (1 - fx) + v(x1, y1) * fx) * fy;
}

// The master seen by a camera moved by (dx, dy) pixels, turned by `degrees` and zoomed by
// `scale` about the picture centre: image(p) = master(c + R(degrees)(p - c) / scale - d),
// rounded to the nearest value.
inline Picture Moved(const Picture& m, int w, int h, double dx, double dy, double degrees,
                     double scale)
{
    const double a = degrees / 180.0 * 3.14159265358979, ca = std::cos(a), sa = std::sin(a);
    const double cx = w * 0.5, cy = h * 0.5;
    Picture out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double px = x - cx, py = y - cy;
            const double sx = cx + (px * ca - py * sa) / scale - dx;
            const double sy = cy + (px * sa + py * ca) / scale - dy;
            for (int c = 0; c < 3; ++c)
                out[((size_t)y * w + x) * 3 + c] = (unsigned short)(At(m, w, h, sx, sy, c) + 0.5);
        }
    return out;
}

// Displacement in pixels between the patches of a and b (both w x h) centred at (cx, cy):
// the best integer shift (up to 8 pixels) of a 64 x 64 patch of the green channel by the
// sum of squared differences, refined by a parabola per axis. The centre is moved inside
// the picture far enough for the patch and the search.
inline double Residual(const unsigned short* a, const unsigned short* b, int w, int h, int cx,
                       int cy)
{
    const int half = 32, range = 8;
    cx = std::clamp(cx, half + range + 1, w - half - range - 2);
    cy = std::clamp(cy, half + range + 1, h - half - range - 2);
    auto ssd = [&](int sx, int sy) {
        double s = 0;
        for (int y = cy - half; y < cy + half; ++y)
            for (int x = cx - half; x < cx + half; ++x) {
                const double d = (double)a[((size_t)y * w + x) * 3 + 1] -
                                 (double)b[((size_t)(y + sy) * w + x + sx) * 3 + 1];
                s += d * d;
            }
        return s;
    };
    int bx = 0, by = 0;
    double best = ssd(0, 0);
    for (int sy = -range; sy <= range; ++sy)
        for (int sx = -range; sx <= range; ++sx) {
            const double s = ssd(sx, sy);
            if (s < best) {
                best = s;
                bx = sx;
                by = sy;
            }
        }
    auto vertex = [](double l, double c, double r) {
        const double d = l - 2 * c + r;
        return d > 0 ? 0.5 * (l - r) / d : 0.0;
    };
    const double fx = bx + vertex(ssd(bx - 1, by), best, ssd(bx + 1, by));
    const double fy = by + vertex(ssd(bx, by - 1), best, ssd(bx, by + 1));
    return std::sqrt(fx * fx + fy * fy);
}

// Residual at the picture centre.
inline double CentreResidual(const unsigned short* a, const unsigned short* b, int w, int h)
{
    return Residual(a, b, w, h, w / 2, h / 2);
}

inline double CentreResidual(const Picture& a, const Picture& b, int w, int h)
{
    return CentreResidual(a.data(), b.data(), w, h);
}

}  // namespace imagemeasure
