/*
 * Implements the helper maths, string, timing and path functions. The point, size and colour forms
 * apply the scalar templates to each component. MathRound(float) underlies the integer
 * interpolation, cycle, distance and memory-size results. CopyPath recurses through folders,
 * recreates links itself and hands single files to the checked platform copy. No function keeps
 * state between calls.
 */
#include "kit/helpermath.h"

#include "platform/checkedsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace Helper
{

float MathAbs(float x) { return std::fabs(x); }

QSize MathMin(const QSize& a, const QSize& b)
{
    return QSize(MathMin(a.width(), b.width()), MathMin(a.height(), b.height()));
}

QPoint MathMax(const QPoint& a, const QPoint& b)
{
    return QPoint(MathMax(a.x(), b.x()), MathMax(a.y(), b.y()));
}

QSize MathMax(const QSize& a, const QSize& b)
{
    return QSize(MathMax(a.width(), b.width()), MathMax(a.height(), b.height()));
}

QPoint MathClamp(const QPoint& v, const QPoint& lo, const QPoint& hi)
{
    return QPoint(MathClamp(v.x(), lo.x(), hi.x()), MathClamp(v.y(), lo.y(), hi.y()));
}

QPointF MathClamp(const QPointF& v, const QPointF& lo, const QPointF& hi)
{
    return QPointF(MathClamp(v.x(), lo.x(), hi.x()), MathClamp(v.y(), lo.y(), hi.y()));
}

QSize MathClamp(const QSize& v, const QSize& lo, const QSize& hi)
{
    return QSize(MathClamp(v.width(), lo.width(), hi.width()),
                 MathClamp(v.height(), lo.height(), hi.height()));
}

namespace
{
// Integer part of x as int, saturated to the int range (NaN gives 0).
int TruncSaturated(float x)
{
    // Only NaN compares unequal to itself. The range tests come before the cast because converting
    // an out-of-range float to int is undefined behaviour; 2147483648.0f is exactly 2^31.
    if (!(x == x))
        return 0;
    if (x >= 2147483648.0f)
        return INT_MAX;
    if (x <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(x);
}
}  // namespace

int MathRound(float x)
{
    // 2.5 gives trunc(3.0) = 3, -2.5 gives trunc(-3.0) = -3, and -0.4 gives trunc(-0.9) = 0.
    return x >= 0.0f ? TruncSaturated(x + 0.5f) : TruncSaturated(x - 0.5f);
}

float MathRound(float x, unsigned int n)
{
    if (n > 8)
        return x;
    if (n == 0)
        return static_cast<float>(MathRound(x));
    // With x = 1.25 and n = 1: p = 10, 12.5 + 0.5 = 13, truncated 13, divided back 1.3.
    const float p = powf(10.0f, static_cast<float>(n));
    const float scaled = x >= 0.0f ? std::trunc(x * p + 0.5f) : std::trunc(x * p - 0.5f);
    return scaled / p;
}

float MathLerp(float a, float b, float t)
{
    // MathClamp accepts reversed bounds, so the result stays between the end points whichever is
    // larger. A t outside [0, 1] stops at an end: a = 10, b = 20, t = 1.5 gives 25, clamped to 20.
    return MathClamp(a + (b - a) * t, a, b);
}

int MathLerp(int a, int b, float t)
{
    const float fa = static_cast<float>(a);
    const float fb = static_cast<float>(b);
    // a = 0, b = 255, t = 0.5 gives 127.5, which rounds to 128.
    return MathClamp(MathRound(fa + (fb - fa) * t), a, b);
}

unsigned short MathLerp(unsigned short a, unsigned short b, float t)
{
    // The int result lies between a and b, so the cast back to unsigned short cannot wrap.
    return static_cast<unsigned short>(MathLerp(static_cast<int>(a), static_cast<int>(b), t));
}

QColor MathLerp(const QColor& a, const QColor& b, float t)
{
    return QColor(MathLerp(a.red(), b.red(), t), MathLerp(a.green(), b.green(), t),
                  MathLerp(a.blue(), b.blue(), t), MathLerp(a.alpha(), b.alpha(), t));
}

float MathPos(float a, float b, float x)
{
    const float range = b - a;
    // The negated test also returns 0 when the range is NaN.
    if (!(range > 0.0f))
        return 0.0f;
    return MathClamp((x - a) / range, 0.0f, 1.0f);
}

namespace
{
// The there-and-back parameter of MathCycle: 0 -> 0, 0.5 -> 1, 1 -> 0.
float CycleParameter(float t)
{
    t = MathClamp(t, 0.0f, 1.0f);
    // t = 0.25 and t = 0.75 both give 0.5, so both results lie halfway between a and b.
    return t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
}
}  // namespace

int MathCycle(int a, int b, float t) { return MathLerp(a, b, CycleParameter(t)); }

QColor MathCycle(const QColor& a, const QColor& b, float t)
{
    return QColor(MathCycle(a.red(), b.red(), t), MathCycle(a.green(), b.green(), t),
                  MathCycle(a.blue(), b.blue(), t), MathCycle(a.alpha(), b.alpha(), t));
}

int MathLoop(int v, int lo, int hi)
{
    // The count is computed in long long so that a range such as INT_MIN..INT_MAX cannot overflow.
    // With hi < lo the count is <= 0, d stays 0 and only the final clamp acts.
    const long long n = static_cast<long long>(hi) - lo + 1;
    long long d = 0;
    // For lo = 0, hi = 9 (n = 10): v = -3 gives d = 10 * ceil(0.3) = 10, so 7; v = 23 gives d = 10
    // * floor(-1.4) = -20, so 3.
    if (n > 0 && v < lo)
        d = n * static_cast<long long>(
                    std::ceil(static_cast<float>(static_cast<long long>(lo) - v) / n));
    else if (n > 0 && v > hi)
        d = n * static_cast<long long>(
                    std::floor(static_cast<float>(static_cast<long long>(hi) - v) / n));
    const long long shifted = static_cast<long long>(v) + d;
    // The final clamp keeps the result inside the range even where the float division is inexact
    // for large distances.
    const long long low = lo <= hi ? lo : hi;
    const long long high = lo <= hi ? hi : lo;
    return static_cast<int>(shifted < low ? low : (shifted > high ? high : shifted));
}

float MathLimitToMax(float a, float b, float c)
{
    float r = 0.0f;
    if (a > 0.0f && b > 0.0f)
    {
        r = a / b;
        if (c > 0.0f)
        {
            // a = 3, b = 4, c = 0.5 gives r = 0.75 and s = 1.25, so the fractional part 0.25 is
            // returned.
            const float s = r + c;
            r = s - std::floor(s);
        }
    }
    return MathClamp(r, 0.0f, 1.0f);
}

bool MathIsEqualFlt(float a, float b) { return std::fabs(a - b) < fMATH_EQUAL_EPSILON; }

bool MathIsEqualFlt(const QPointF& p, const QPointF& q)
{
    return MathIsEqualFlt(static_cast<float>(p.x()), static_cast<float>(q.x())) &&
           MathIsEqualFlt(static_cast<float>(p.y()), static_cast<float>(q.y()));
}

// A reversed range is rejected first, so no v lies in it.
bool MathIsInRange(int v, int lo, int hi) { return lo <= hi && lo <= v && v <= hi; }

bool MathIsIndexValid(int i, int n)
{
    if (n <= 0)
        return false;
    return MathIsInRange(i, 0, n - 1);
}

bool MathIsIndexValid(const QPoint& p, const QSize& s)
{
    return MathIsIndexValid(p.x(), s.width()) && MathIsIndexValid(p.y(), s.height());
}

float MathDist(const QPointF& p, const QPointF& q)
{
    const float dx = static_cast<float>(q.x() - p.x());
    const float dy = static_cast<float>(q.y() - p.y());
    return std::sqrt(dx * dx + dy * dy);
}

int MathDist(const QPoint& p, const QPoint& q) { return MathRound(MathDist(QPointF(p), QPointF(q))); }

int MathDist(const QColor& c1, const QColor& c2)
{
    return MathAbs(c1.red() - c2.red()) + MathAbs(c1.green() - c2.green()) +
           MathAbs(c1.blue() - c2.blue());
}

float MathLogB(float base, float x)
{
    if (!(base > 1.0f) || !(x >= 1.0f))
        return 0.0f;
    return std::log(x) / std::log(base);
}

float MathNormalizeAngleDeg(float angle)
{
    if (angle < 0.0f)
        return angle + 360.0f;
    if (angle >= 360.0f)
        return angle - 360.0f;
    return angle;
}

float MathAngle(const QPointF& p1, const QPointF& p2)
{
    // The y difference is negated because screen y grows downward. p1 = (0, 0), p2 = (0, 10) gives
    // atan2(-10, 0) = -90 degrees, normalised to 270.
    const float dy = static_cast<float>(-(p2.y() - p1.y()));
    const float dx = static_cast<float>(p2.x() - p1.x());
    return MathNormalizeAngleDeg(std::atan2(dy, dx) * 57.295776f);
}

QColor MathNormalizeColorMax(const QColor& c)
{
    QColor result(c);
    if (!c.isValid() || c.spec() != QColor::Rgb)
        return result;
    const float r = c.redF();
    const float g = c.greenF();
    const float b = c.blueF();
    // Colour (0.2, 0.4, 0.1) has m = 0.4 and scale 2.5, giving (0.5, 1.0, 0.25).
    const float m = MathMax(r, g, b);
    if (m > 0.0f)
    {
        const float scale = 1.0f / m;
        result.setRgbF(MathClamp(r * scale, 0.0f, 1.0f), MathClamp(g * scale, 0.0f, 1.0f),
                       MathClamp(b * scale, 0.0f, 1.0f), c.alphaF());
    }
    return result;
}

QSizeF MathAdjustAspect(const QSizeF& size, const QSizeF& reference)
{
    if (size.width() <= 0.0 || size.height() <= 0.0 || reference.width() <= 0.0 ||
        reference.height() <= 0.0)
        return size;
    const float r = static_cast<float>(reference.width() / reference.height());
    const float q = static_cast<float>(size.width() / size.height());
    QSizeF result(size);
    // Size 200 x 100 (q = 2) against a 4:3 reference (r = 1.333): q > r, so the width becomes
    // 133.3. The QSize form returns 133 x 100.
    if (q > r)
        result.setWidth(r * size.height());
    else if (q < r)
        result.setHeight(size.width() / r);
    return result;
}

QSize MathAdjustAspect(const QSize& size, const QSize& reference)
{
    const QSizeF adjusted = MathAdjustAspect(QSizeF(size), QSizeF(reference));
    return QSize(qRound(adjusted.width()), qRound(adjusted.height()));
}

char* StrCopy(char* destination, std::size_t size, const char* source)
{
    if (!destination || !source || size == 0 || source[0] == '\0')
        return destination;
    const std::size_t length = std::strlen(source);
    // When the source fits, its terminating zero is copied too. Otherwise the copy is cut: size 4
    // and "abcdef" copy "abc", and index 3 gets the zero.
    std::memcpy(destination, source, MathMin<std::size_t>(length + 1, size - 1));
    destination[size - 1] = '\0';
    return destination;
}

int StrPrintFV(char* destination, std::size_t size, const char* format, va_list arguments)
{
    if (!format)
        return 0;
    // A null buffer with size 0 makes vsnprintf write nothing and only return the length the text
    // would need.
    if (!destination)
        size = 0;
    return std::vsnprintf(destination, size, format, arguments);
}

int StrPrintF(char* destination, std::size_t size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The argument list is started and ended here; StrPrintFV consumes it.
    const int count = StrPrintFV(destination, size, format, arguments);
    va_end(arguments);
    return count;
}

void CSleep::msleep(unsigned long milliseconds) { QThread::msleep(milliseconds); }

QString GetPictureLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

QString GetAppDataPath() { return QString(); }

namespace
{
// The text of a symbolic link as stored (relative links stay relative).
QString ReadLinkText(const QString& path)
{
#if defined(Q_OS_UNIX)
    const QByteArray encoded = QFile::encodeName(path);
    QByteArray buffer(4096, '\0');
    const ssize_t length = ::readlink(encoded.constData(), buffer.data(), buffer.size());
    // A length that fills the buffer may be cut off. That case, like an error, falls through to
    // QFileInfo, whose target is absolute.
    if (length > 0 && length < buffer.size())
        return QFile::decodeName(buffer.left(static_cast<int>(length)));
#endif
    return QFileInfo(path).symLinkTarget();
}

// Recreates the link at source as a link at destination, with the file rules for an
// existing destination.
bool CopyLink(const QString& source, const QString& destination, bool overwrite)
{
    const QFileInfo target(destination);
    // exists() follows the link, so it is false for a dangling link; isSymLink catches that case.
    if (target.exists() || target.isSymLink())
    {
        if (!overwrite)
            return true;
        if (!QFile::remove(destination))
            return false;
    }
    const QString linkText = ReadLinkText(source);
    // Empty link text means the link could not be read, and this is reported as a failure.
    if (linkText.isEmpty())
        return false;
    return QFile::link(linkText, destination);
}
}  // namespace

bool CopyPath(const QString& source, const QString& destination, bool overwrite,
              bool createParent)
{
    if (source.isEmpty() || destination.isEmpty())
        return false;
    const QFileInfo sourceInfo(source);
    // Links are handled before exists(), so that a dangling link is still copied and a link to a
    // folder is never descended into.
    if (sourceInfo.isSymLink())
        return CopyLink(source, destination, overwrite);
    if (!sourceInfo.exists())
        return false;

    if (!sourceInfo.isDir())
    {
        if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        {
            // An existing destination counts as success and is kept.
            if (!overwrite)
                return true;
            if (!QFile::remove(destination))
                return false;
        }
        // QFile::copy reports success over a last write that failed (a full disk).
        return nevko::platform::CopyFileChecked(source, destination);
    }

    const QFileInfo destinationInfo(destination);
    if (createParent && !destinationInfo.exists())
        QDir().mkpath(destinationInfo.absolutePath());

    QDir parent = destinationInfo.absoluteDir();
    const QString name = destinationInfo.fileName();
    // An existing destination folder is reused, so the source tree is merged into it.
    if (!QFileInfo(destination).isDir() && !parent.mkdir(name))
        return false;

    // Hidden and System include dot-files and special entries; NoDotAndDotDot keeps the copy from
    // recursing into the folder itself or its parent.
    const QStringList entries = QDir(source).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& entry : entries)
    {
        // The copy stops at the first failing entry and leaves the entries copied so far in place.
        if (!CopyPath(source + QLatin1Char('/') + entry, destination + QLatin1Char('/') + entry,
                      overwrite, createParent))
            return false;
    }
    return true;
}

QString MemorySizeString(unsigned long bytes)
{
    // 1,200,000,000 bytes are 1144.4 MB, which is at least 1000, so the value becomes 1.1176 GB
    // and is rounded to 1.1.
    float value = static_cast<float>(bytes) / static_cast<float>(1 << 20);
    QString unit = QStringLiteral("MB");
    if (value >= 1000.0f)
    {
        value /= 1024.0f;
        unit = QStringLiteral("GB");
    }
    value = MathRound(value, 1u);
    // The float is widened to double and printed in QString's default 'g' form, so 1.1 shows as
    // "1.1" and 2.0 as "2".
    return QStringLiteral("%1 %2").arg(static_cast<double>(value)).arg(unit);
}

}  // namespace Helper

namespace GUI
{

int KitMathMean(int a, int b)
{
    // Summing in long long keeps INT_MAX + INT_MAX from overflowing. Division truncates toward
    // zero, so (-3 + 0) / 2 gives -1.
    return static_cast<int>((static_cast<long long>(a) + b) / 2);
}

int KitMathQuantise(int v, int q)
{
    if (q <= 0)
        return v;
    long long n = v / q;
    const long long rest = v % q;
    // v = 7, q = 4 gives n = 1 and rest 3; 6 >= 4 moves n to 2, so the result is 8. v = -6, q = 4
    // gives n = -1 and rest -2; 4 >= 4 moves n to -2, so the result is -8.
    if (2 * (rest < 0 ? -rest : rest) >= q)
        n += v < 0 ? -1 : 1;
    return static_cast<int>(n * q);
}

}  // namespace GUI
