// The neighbour and fraction rules of the 14-bit bilinear samplers (RZ_interpol.h), split
// into a column part and a row part, so that a kernel sampling along one picture row can
// take the row part once per row (RZ_Bilinear16Row) and get the same values as the
// per-sample members. Header only; pure functions, any thread.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/RZ_math.h"

namespace rz_taps {

// Keeps a coordinate where its truncation to int is defined; NaN becomes -1e9. Floats of
// this size have no fraction, so no sample inside a picture changes.
inline float LimitCoord(float v)
{
    return v > -1e9f ? (v < 1e9f ? v : 1e9f) : -1e9f;
}

// Brings a coordinate into 0 .. n by adding n while it is negative; coordinates more than
// four sizes away are first reduced with fmod so the loop stays short.
inline float WrapCoord(float v, int n)
{
    v = LimitCoord(v);
    const float size = (float)n;
    if (v < -4.0f * size || v >= 4.0f * size)
        v = std::fmod(v, size);
    while (v < 0.0f)
        v += size;
    return v;
}

// One axis of a sample: the index, the next index and the 14-bit fraction.
struct Axis {
    int i, i2, f;
};

// Clamped: index and next clamped to 0..n-1, the fraction from the unclamped truncation
// (negative before the first index).
inline Axis ClampAxis(float v, int n)
{
    v = LimitCoord(v);
    const int t = (int)v;
    const int i = RZ_iclamp(t, 0, n - 1);
    return Axis{i, RZ_imin(i + 1, n - 1), (int)(16384.0f * (v - (float)t))};
}

// Wrapped: the index after the last is the first.
inline Axis WrapAxis(float v, int n)
{
    v = WrapCoord(v, n);
    int i = (int)v;
    while (i >= n)
        i -= n;
    int i2 = i + 1;
    if (i2 >= n)
        i2 -= n;
    return Axis{i, i2, (int)(16384.0f * (v - (float)(int)v))};
}

// The four neighbours of a sample (pixel pointers) and the 14-bit fractions.
template <class T>
struct Taps {
    const T* p00;  // (ix, iy)
    const T* p10;  // (ix2, iy)
    const T* p01;  // (ix, iy2)
    const T* p11;  // (ix2, iy2)
    int fx, fy;
};

// The taps of columns ax in rows row1 (iy) and row2 (iy2), stride values per pixel.
template <class T>
inline Taps<T> RowTaps(const T* row1, const T* row2, int stride, Axis ax, int fy)
{
    return Taps<T>{row1 + (size_t)ax.i * stride, row1 + (size_t)ax.i2 * stride, row2 + (size_t)ax.i * stride,
                   row2 + (size_t)ax.i2 * stride, ax.f, fy};
}

template <class T>
inline const T* RowStart(const T* picture, int width, int stride, int y)
{
    return picture + (size_t)y * (size_t)width * (size_t)stride;
}

template <class T>
inline Taps<T> ClampTaps(int width, int height, const T* picture, int stride, float x, float y)
{
    const Axis ax = ClampAxis(x, width), ay = ClampAxis(y, height);
    return RowTaps(RowStart(picture, width, stride, ay.i), RowStart(picture, width, stride, ay.i2), stride, ax,
                   ay.f);
}

template <class T>
inline Taps<T> WrapTaps(int width, int height, const T* picture, int stride, float x, float y)
{
    const Axis ax = WrapAxis(x, width), ay = WrapAxis(y, height);
    return RowTaps(RowStart(picture, width, stride, ay.i), RowStart(picture, width, stride, ay.i2), stride, ax,
                   ay.f);
}

// One channel: down both columns (shift vshift: 14 for 16-bit, 6 for 8-bit sources),
// then across (shift 14). The vertical products fit 32 bits also for the negative
// fractions of the clamped members; the horizontal step is taken in 64 bits because
// extrapolated column values can exceed 16 bits.
template <int VShift, class T>
inline int BlendChannel(const Taps<T>& t, int c)
{
    const int left = (t.fy * (int)t.p01[c] + (16384 - t.fy) * (int)t.p00[c]) >> VShift;
    const int right = (t.fy * (int)t.p11[c] + (16384 - t.fy) * (int)t.p10[c]) >> VShift;
    return (int)(((int64_t)t.fx * right + (int64_t)(16384 - t.fx) * left) >> 14);
}

}  // namespace rz_taps

// Bilinear samples of a 16-bit RGB picture along one row y: Sample(x, rgb) gives what
// RZ_tex2D16intBilinearToInt (clamped) or RZ_tex2D16intBilinearSeemlessToInt (wrap) gives
// at (x, y), with the rows and the vertical fraction taken once at construction. A null
// picture or a size below 1 gives zeros.
class RZ_Bilinear16Row {
public:
    RZ_Bilinear16Row(int width, int height, const unsigned short* picture, float y, bool wrap)
        : m_width(width), m_wrap(wrap), m_usable(picture != nullptr && width > 0 && height > 0)
    {
        if (!m_usable)
            return;
        const rz_taps::Axis ay = wrap ? rz_taps::WrapAxis(y, height) : rz_taps::ClampAxis(y, height);
        m_row1 = rz_taps::RowStart(picture, width, 3, ay.i);
        m_row2 = rz_taps::RowStart(picture, width, 3, ay.i2);
        m_fy = ay.f;
    }

    void Sample(float x, int* rgb) const
    {
        if (!m_usable) {
            rgb[0] = rgb[1] = rgb[2] = 0;
            return;
        }
        const rz_taps::Axis ax = m_wrap ? rz_taps::WrapAxis(x, m_width) : rz_taps::ClampAxis(x, m_width);
        const rz_taps::Taps<unsigned short> t = rz_taps::RowTaps(m_row1, m_row2, 3, ax, m_fy);
        rgb[0] = rz_taps::BlendChannel<14>(t, 0);
        rgb[1] = rz_taps::BlendChannel<14>(t, 1);
        rgb[2] = rz_taps::BlendChannel<14>(t, 2);
    }

private:
    const unsigned short* m_row1 = nullptr;
    const unsigned short* m_row2 = nullptr;
    int m_width;
    int m_fy = 0;
    bool m_wrap;
    bool m_usable;
};
