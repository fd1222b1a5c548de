// Helper value types of the application layer: ranges, values, points and rectangles that
// stay inside their ranges, their relative (0..1) forms, Qt-based sizes and rectangles and
// the descriptor of an engine 16-bit buffer.
//
// All are plain values: copies take every field unchanged (a copied ranged value keeps its
// value and range without re-clamping). Nothing here allocates or throws. Clamping follows
// MathClamp (bounds in either order), rounding MathRound (halves away from zero).
#pragma once

#include "kit/helpermath.h"

#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <type_traits>

namespace Helper
{

// ---------------------------------------------------------------------------------------
// Ranges
// ---------------------------------------------------------------------------------------

// A range stored exactly as set; min > max is allowed and means the reversed range.
template <typename T>
struct SRange
{
    T min = T(0);
    T max = T(0);

    SRange() = default;
    SRange(T minimum, T maximum) : min(minimum), max(maximum) {}

    void Set(T minimum, T maximum)
    {
        min = minimum;
        max = maximum;
    }
    void Set(const SRange& other) { *this = other; }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return min; }
    T Max() const { return max; }
};

template <typename T>
struct SRange2D
{
    SRange<T> x;
    SRange<T> y;

    SRange2D() = default;
    SRange2D(const SRange<T>& xRange, const SRange<T>& yRange) : x(xRange), y(yRange) {}

    void Set(const SRange<T>& xRange, const SRange<T>& yRange)
    {
        x = xRange;
        y = yRange;
    }
    void Clr()
    {
        x.Clr();
        y.Clr();
    }
    const SRange<T>& X() const { return x; }
    const SRange<T>& Y() const { return y; }
};

// ---------------------------------------------------------------------------------------
// Ranged value, point and rectangle
// ---------------------------------------------------------------------------------------

// A value that every own mutation keeps at MathClamp(value, range.min, range.max).
template <typename T>
struct SRangedValue
{
    T value = T(0);
    SRange<T> range;

    SRangedValue() = default;

    void Normalise() { value = MathClamp(value, range.min, range.max); }
    void Set(T v)
    {
        value = v;
        Normalise();
    }
    // 0 clamped into the range: a range that excludes 0 gives its nearest bound.
    void Clr() { Set(T(0)); }
    SRangedValue& operator=(T v)
    {
        Clr();
        Set(v);
        return *this;
    }
    // Replaces the range and re-clamps the value (never rescales it).
    void SetRange(const SRange<T>& r)
    {
        range = r;
        Normalise();
    }
    const SRange<T>& GetRange() const { return range; }
    T Get() const { return value; }
    operator T() const { return value; }
};

// A point whose coordinates have independent ranges.
template <typename T>
struct SRangedPoint
{
    SRangedValue<T> x;
    SRangedValue<T> y;

    SRangedPoint() = default;

    void SetX(T v) { x = v; }
    void SetY(T v) { y = v; }
    void Set(T vx, T vy)
    {
        SetX(vx);
        SetY(vy);
    }
    void Clr() { Set(T(0), T(0)); }
    T X() const { return x.Get(); }
    T Y() const { return y.Get(); }

    void SetXRange(const SRange<T>& r) { x.SetRange(r); }
    void SetYRange(const SRange<T>& r) { y.SetRange(r); }
    const SRange<T>& GetXRange() const { return x.GetRange(); }
    const SRange<T>& GetYRange() const { return y.GetRange(); }
    void SetRange(const SRange2D<T>& r)
    {
        SetXRange(r.x);
        SetYRange(r.y);
    }
    void SetRange(T xMin, T xMax, T yMin, T yMax)
    {
        SetXRange(SRange<T>(xMin, xMax));
        SetYRange(SRange<T>(yMin, yMax));
    }

    // Compares the values only; the ranges are ignored.
    bool operator==(const SRangedPoint& other) const { return X() == other.X() && Y() == other.Y(); }
    bool operator!=(const SRangedPoint& other) const { return !(*this == other); }

    template <typename U = T, typename = std::enable_if_t<std::is_same<U, int>::value>>
    operator QPoint() const
    {
        return QPoint(X(), Y());
    }
};

// A rectangle of four independently clamped edges: left and right share the x range, top
// and bottom the y range. Nothing keeps left <= right or top <= bottom.
template <typename T>
struct SRangedRect
{
    SRangedPoint<T> topLeft;      // x: left edge, y: top edge
    SRangedPoint<T> bottomRight;  // x: right edge, y: bottom edge

    SRangedRect() = default;

    T Left() const { return topLeft.X(); }
    T Top() const { return topLeft.Y(); }
    T Right() const { return bottomRight.X(); }
    T Bottom() const { return bottomRight.Y(); }

    void SetLeft(T v) { topLeft.SetX(v); }
    void SetTop(T v) { topLeft.SetY(v); }
    void SetRight(T v) { bottomRight.SetX(v); }
    void SetBottom(T v) { bottomRight.SetY(v); }
    void Set(T left, T top, T right, T bottom)
    {
        SetLeft(left);
        SetTop(top);
        SetRight(right);
        SetBottom(bottom);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }

    void SetXRange(const SRange<T>& r)
    {
        topLeft.SetXRange(r);
        bottomRight.SetXRange(r);
    }
    void SetYRange(const SRange<T>& r)
    {
        topLeft.SetYRange(r);
        bottomRight.SetYRange(r);
    }
    void SetRange(const SRange<T>& xRange, const SRange<T>& yRange)
    {
        SetXRange(xRange);
        SetYRange(yRange);
    }
    const SRange<T>& GetXRange() const { return topLeft.GetXRange(); }
    const SRange<T>& GetYRange() const { return topLeft.GetYRange(); }
    SRange2D<T> GetRange() const { return SRange2D<T>(GetXRange(), GetYRange()); }
    void CopyRange(const SRangedRect& other)
    {
        SetXRange(other.GetXRange());
        SetYRange(other.GetYRange());
    }

    // Edges to the range bounds: left/top to the minima, right/bottom to the maxima.
    void Maximise()
    {
        SetLeft(GetXRange().min);
        SetTop(GetYRange().min);
        SetRight(GetXRange().max);
        SetBottom(GetYRange().max);
    }
    // The current edges (as they stand) become the new ranges.
    void InheritRange()
    {
        const SRange<T> xRange(Left(), Right());
        const SRange<T> yRange(Top(), Bottom());
        SetXRange(xRange);
        SetYRange(yRange);
    }

    // Exclusive differences, never below 0 (not QRect's inclusive counts).
    T Width() const { return MathMax<T>(Right() - Left(), T(0)); }
    T Height() const { return MathMax<T>(Bottom() - Top(), T(0)); }
    bool IsEmpty() const { return Width() == T(0) || Height() == T(0); }

    // Compare the four edges; the ranges are ignored.
    bool operator==(const SRangedRect& other) const
    {
        return Left() == other.Left() && Top() == other.Top() && Right() == other.Right() &&
               Bottom() == other.Bottom();
    }
    bool operator!=(const SRangedRect& other) const { return !(*this == other); }

    // The QRect with these four edges; its QRect width is Width() + 1.
    template <typename U = T, typename = std::enable_if_t<std::is_same<U, int>::value>>
    operator QRect() const
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }
};

// ---------------------------------------------------------------------------------------
// Relative forms: the fixed range 0..1
// ---------------------------------------------------------------------------------------

struct SRangedValueRel : public SRangedValue<float>
{
    SRangedValueRel() { SetRange(SRange<float>(0.0f, 1.0f)); }
    SRangedValueRel(float v) : SRangedValueRel() { Set(v); }
    SRangedValueRel& operator=(float v)
    {
        SRangedValue<float>::operator=(v);
        return *this;
    }
};

struct SRangedPointRel : public SRangedPoint<float>
{
    SRangedPointRel() { SetRange(0.0f, 1.0f, 0.0f, 1.0f); }
    SRangedPointRel(float vx, float vy) : SRangedPointRel() { Set(vx, vy); }
};

struct SRangedRectRel : public SRangedRect<float>
{
    SRangedRectRel()
    {
        SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f));
        Clr();
    }
};

// Maps a relative rectangle into the pixel frame of frame: the result takes frame's ranges,
// and each edge is MathRound(relative edge x frame width or height, in float) + frame's
// left or top, clamped into those ranges.
SRangedRect<int> CombineRects(const SRangedRect<int>& frame, const SRangedRectRel& rel);

// ---------------------------------------------------------------------------------------
// Sizes, points and rectangles over Qt's types
// ---------------------------------------------------------------------------------------

// Image and buffer sizes; default-constructed -1 x -1 as QSize.
class CSize : public QSize
{
public:
    CSize() = default;
    CSize(int width, int height) : QSize(width, height) {}
    CSize(const QSize& size) : QSize(size) {}
};

// Component-wise maximum of two sizes.
inline CSize MathMax(const CSize& a, const CSize& b)
{
    return CSize(MathMax(static_cast<const QSize&>(a), static_cast<const QSize&>(b)));
}

class CSizeF : public QSizeF
{
public:
    CSizeF() = default;
    CSizeF(double width, double height) : QSizeF(width, height) {}
    CSizeF(const QSizeF& size) : QSizeF(size) {}

    // Width greater and height greater than the other's.
    bool IsGreater(const CSizeF& other) const;
    // Width and height each at least the other's.
    bool IsGreaterOrEqual(const CSizeF& other) const;
    // Each side rounded half away from zero (round set) or truncated toward zero.
    CSize ToCSize(bool round) const;
};

class CPoint : public QPoint
{
public:
    CPoint() = default;
    CPoint(int x, int y) : QPoint(x, y) {}
    CPoint(const QPoint& point) : QPoint(point) {}
};

// QRect with its inclusive right and bottom (width = right - left + 1).
class CRect : public QRect
{
public:
    CRect() = default;
    CRect(int left, int top, int width, int height) : QRect(left, top, width, height) {}
    CRect(const QPoint& topLeft, const QPoint& bottomRight) : QRect(topLeft, bottomRight) {}
    CRect(const QRect& rect) : QRect(rect) {}

    // Left and right clamped into [r.left, r.right], top and bottom into [r.top, r.bottom],
    // in the order left, top, right, bottom.
    void Clamp(const QRect& r);
    // False unless valid (right >= left, bottom >= top); then inclusive width > s.width and
    // inclusive height > s.height.
    bool IsGreater(const CSize& s) const;
    // The same with >=.
    bool IsGreaterOrEqual(const CSize& s) const;
};

class CRectF : public QRectF
{
public:
    CRectF() = default;
    CRectF(qreal x, qreal y, qreal width, qreal height) : QRectF(x, y, width, height) {}
    CRectF(const QRectF& rect) : QRectF(rect) {}
};

// ---------------------------------------------------------------------------------------
// Engine buffer descriptor
// ---------------------------------------------------------------------------------------

// A 16-bit buffer of the engine with its size; the data is not owned.
struct SImageMetric
{
    unsigned short* data = nullptr;
    CSize size = CSize(0, 0);

    SImageMetric() = default;
    SImageMetric(unsigned short* pixels, const CSize& pixelSize) : data(pixels), size(pixelSize) {}

    void Set(unsigned short* pixels, const CSize& pixelSize)
    {
        Reset();
        data = pixels;
        size = pixelSize;
    }
    void Reset()
    {
        data = nullptr;
        size = CSize(0, 0);
    }
    bool IsValid() const { return data != nullptr && size.width() > 0 && size.height() > 0; }
    bool operator==(const SImageMetric& other) const
    {
        return data == other.data && size.width() == other.size.width() &&
               size.height() == other.size.height();
    }
    bool operator!=(const SImageMetric& other) const { return !(*this == other); }
};

}  // namespace Helper

Q_DECLARE_METATYPE(Helper::CRectF)
