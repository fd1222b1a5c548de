// Helper mathematics, strings, timing and paths of the application layer.
//
// Free functions without state. The conventions every caller relies on:
// - clamping accepts its bounds in either order ([a, b] with a > b acts as [b, a]);
// - interpolation never leaves the interval between its two end points;
// - MathRound(float) is the only integer rounding: halves go away from zero;
// - floats count as equal within 1.1920929e-6 (ten times the float epsilon);
// - the float functions compute in single precision.
#pragma once

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <cstdarg>
#include <cstddef>

namespace Helper
{

// Keeps a template argument out of deduction, so that MathClamp(x, 0, 1) takes its type
// from x alone.
template <typename T>
struct SIdentity
{
    typedef T type;
};
template <typename T>
using TIdentity = typename SIdentity<T>::type;

// Tolerance of MathIsEqualFlt.
constexpr float fMATH_EQUAL_EPSILON = 1.1920929e-6f;

// ---------------------------------------------------------------------------------------
// Minimum, maximum, absolute value, filling
// ---------------------------------------------------------------------------------------

inline int MathAbs(int x) { return x < 0 ? -x : x; }
float MathAbs(float x);  // sign bit cleared

template <typename T>
inline T MathMin(T a, TIdentity<T> b)
{
    return b < a ? b : a;
}
QSize MathMin(const QSize& a, const QSize& b);  // component-wise

template <typename T>
inline T MathMax(T a, TIdentity<T> b)
{
    return a < b ? b : a;
}
template <typename T>
inline T MathMax(T a, TIdentity<T> b, TIdentity<T> c)
{
    return MathMax<T>(MathMax<T>(a, b), c);
}
QPoint MathMax(const QPoint& a, const QPoint& b);  // component-wise
QSize MathMax(const QSize& a, const QSize& b);     // component-wise

// Writes value into count consecutive elements from p; nothing for a null pointer.
template <typename T>
inline void MemFill(T* p, std::size_t count, const TIdentity<T>& value)
{
    if (!p)
        return;
    for (std::size_t i = 0; i < count; ++i)
        p[i] = value;
}

// MemFill over a whole array.
template <typename T, std::size_t N>
inline void ArrFill(T (&array)[N], const TIdentity<T>& value)
{
    MemFill<T>(array, N, value);
}

// ---------------------------------------------------------------------------------------
// Clamping, interpolation and relative position
// ---------------------------------------------------------------------------------------

// v clamped into [lo, hi]; with lo > hi into [hi, lo].
template <typename T>
inline T MathClamp(T v, TIdentity<T> lo, TIdentity<T> hi)
{
    if (lo <= hi)
        return v < lo ? lo : (hi < v ? hi : v);
    return v < hi ? hi : (lo < v ? lo : v);
}
// Each coordinate (width, height) clamped separately by the rule above.
QPoint MathClamp(const QPoint& v, const QPoint& lo, const QPoint& hi);
QPointF MathClamp(const QPointF& v, const QPointF& lo, const QPointF& hi);
QSize MathClamp(const QSize& v, const QSize& lo, const QSize& hi);

// Integer rounding, halves away from zero: x >= 0 gives the integer part of x + 0.5, x < 0
// that of x - 0.5 (computed in float). Values outside the int range saturate; NaN gives 0.
int MathRound(float x);
// x rounded to n decimals (n = 0: MathRound(x); n > 8: x unchanged).
float MathRound(float x, unsigned int n);

// "1.5 MB", "1.5 GB": megabytes with one decimal, gigabytes from 1000 MB on.
QString MemorySizeString(unsigned long bytes);

// a + (b - a) * t, kept between a and b.
float MathLerp(float a, float b, float t);
// MathRound(a + (b - a) * t) computed in float, kept between a and b.
int MathLerp(int a, int b, float t);
unsigned short MathLerp(unsigned short a, unsigned short b, float t);
// Red, green, blue and alpha each by the int form; the result is an RGB colour.
QColor MathLerp(const QColor& a, const QColor& b, float t);

// 0 unless b - a > 0; else (x - a) / (b - a) clamped to [0, 1].
float MathPos(float a, float b, float x);

// There-and-back interpolation: a at t = 0 and t = 1, b at t = 0.5 (t clamped to [0, 1]).
int MathCycle(int a, int b, float t);
QColor MathCycle(const QColor& a, const QColor& b, float t);

// v wrapped into [lo, hi] (hi + 1 gives lo, lo - 1 gives hi); with hi < lo only clamped.
int MathLoop(int v, int lo, int hi);

// r = 0; a > 0 and b > 0: r = a / b, with also c > 0: r = frac(a / b + c); r clamped to [0, 1].
float MathLimitToMax(float a, float b, float c);

// ---------------------------------------------------------------------------------------
// Tests, distances and angles
// ---------------------------------------------------------------------------------------

bool MathIsEqualFlt(float a, float b);
bool MathIsEqualFlt(const QPointF& p, const QPointF& q);  // coordinates taken as float

// lo <= hi and lo <= v <= hi; a reversed range contains nothing.
bool MathIsInRange(int v, int lo, int hi);
// 0 <= i <= n - 1; false for n <= 0.
bool MathIsIndexValid(int i, int n);
bool MathIsIndexValid(const QPoint& p, const QSize& s);

float MathDist(const QPointF& p, const QPointF& q);  // Euclidean, in float
int MathDist(const QPoint& p, const QPoint& q);      // MathRound of the float distance
int MathDist(const QColor& c1, const QColor& c2);    // |dr| + |dg| + |db| on 0..255, alpha ignored

// log(x) / log(base) in float; 0 unless base > 1 and x >= 1.
float MathLogB(float base, float x);

// Adds 360 once to a negative angle, subtracts 360 once from an angle >= 360.
float MathNormalizeAngleDeg(float angle);
// Degrees counter-clockwise from p1 to p2 with y pointing down on screen, in [0, 360).
float MathAngle(const QPointF& p1, const QPointF& p2);

// An RGB colour scaled so that its brightest channel becomes 1.0 (alpha unchanged); other
// specs, invalid colours and black come back unchanged.
QColor MathNormalizeColorMax(const QColor& c);

// Shrinks one side of size so that its aspect ratio becomes that of reference; any side
// <= 0 returns size unchanged. The QSize form rounds each side (qRound).
QSizeF MathAdjustAspect(const QSizeF& size, const QSizeF& reference);
QSize MathAdjustAspect(const QSize& size, const QSize& reference);

// ---------------------------------------------------------------------------------------
// Strings, timing and paths
// ---------------------------------------------------------------------------------------

// The placeholder text of a label that shows nothing yet.
constexpr const char pcEMPTY[] = "___EMPTY___";
// The name of something out of range (an enumerator without a name).
constexpr const char pcUNKNOWN[] = "___UNKNOWN___";

// Copies a zero-terminated string: MathMin(length + 1, size - 1) bytes, then a zero into
// destination[size - 1]. Null pointers, size 0 or an empty source leave the destination
// untouched. Returns the destination.
char* StrCopy(char* destination, std::size_t size, const char* source);

// printf-style formatting into destination, at most size bytes including the terminating
// zero; returns the formatter's count (the length the full text would have).
int StrPrintF(char* destination, std::size_t size, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
int StrPrintFV(char* destination, std::size_t size, const char* format, va_list arguments);

class CSleep
{
public:
    // Blocks the calling thread for the given milliseconds.
    static void msleep(unsigned long milliseconds);
};

// The desktop's pictures folder.
QString GetPictureLocation();
// Always an empty string.
QString GetAppDataPath();

// Recursive copy of a file or folder tree; true on success. An existing destination file is
// kept (result true) unless overwrite is set. With createParent a missing parent folder of
// the destination is created. Symbolic links are copied as links and never followed, so a
// link that points back into the tree cannot make the copy recurse without end.
bool CopyPath(const QString& source, const QString& destination, bool overwrite,
              bool createParent);

}  // namespace Helper

namespace GUI
{

// Integer maths of the widget kit's value widgets (reset values, slider gratings).
// (a + b) / 2, truncating toward zero.
int KitMathMean(int a, int b);
// v / q rounded half away from zero, times q; v itself when q <= 0.
int KitMathQuantise(int v, int q);

}  // namespace GUI
