/*
 * Implements the drawing helpers, the layout and size scaling, the mouse-button tests and the text
 * helpers of the kit. Every shadowed figure is a lambda of an offset passed to Shadowed, which
 * draws it twice with different pens inside a painter save/restore. The plain figures save and
 * restore the painter as well, so the caller's pen and brush come out unchanged. The text helpers
 * build on SplitString: TruncateString tries ever shorter splits until one fits the width.
 */
#include "gui/kit/GUI_draw.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygon>
#include <QStringList>
#include <QVBoxLayout>

#include "kit/helpermath.h"

namespace GUI
{

namespace
{

const QColor kShadowColor(0x2e, 0x2e, 0x2e);
const float kSizeScale = 1.3f;

// Saves the painter, draws figure(offset) once with the shadow pen at (1, 1) and once with
// the painter's own pen at (0, 0), and restores the painter.
template <typename Figure>
void Shadowed(QPainter& painter, int shadowWidth, Figure figure)
{
    // The save/restore pair keeps the shadow pen, and any pen or brush change made by the figure,
    // from reaching the caller's painter. The shadow is drawn first so the unshifted figure lies
    // on top of it.
    painter.save();
    const QPen own = painter.pen();
    QPen shadow = own;
    shadow.setColor(kShadowColor);
    if (shadowWidth > 0)
        shadow.setWidth(shadowWidth);
    painter.setPen(shadow);
    figure(QPoint(1, 1));
    painter.setPen(own);
    figure(QPoint(0, 0));
    painter.restore();
}

QPointF RoundedCentre(const QPointF& centre)
{
    return QPointF(Helper::MathRound(static_cast<float>(centre.x()), 0u),
                   Helper::MathRound(static_cast<float>(centre.y()), 0u));
}

void ArcInRect(QPainter& painter, const QRect& rect, int startDeg, int spanDeg)
{
    // QRect's right() is left + width - 1, so this rebuilds the full width. QPainter::drawArc
    // takes sixteenths of a degree: 90 degrees become 1440.
    const QRectF area(rect.left(), rect.top(), rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
    painter.drawArc(area, startDeg * 16, spanDeg * 16);
}

}  // namespace

// ---- shadowed figures -------------------------------------------------------------------

void DrawArc(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg)
{
    if (radius < 1)
        return;
    // For a radius of 5 at (10, 10) the rectangle is (5, 5, 11, 11), symmetric around the centre
    // pixel.
    const QRectF area(centre.x() - radius, centre.y() - radius, 2 * radius + 1, 2 * radius + 1);
    painter.drawArc(area, startDeg * 16, spanDeg * 16);
}

void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg,
                     int shadowWidth)
{
    Shadowed(painter, shadowWidth,
             [&](const QPoint& offset) { DrawArc(painter, centre + offset, radius, startDeg, spanDeg); });
}

void DrawShadowedArc(QPainter& painter, const QRect& rect, int startDeg, int spanDeg, int shadowWidth)
{
    Shadowed(painter, shadowWidth,
             [&](const QPoint& offset) { ArcInRect(painter, rect.translated(offset), startDeg, spanDeg); });
}

void DrawEllipse(QPainter& painter, const QPoint& centre, int radiusX, int radiusY)
{
    if (radiusX < 1 || radiusY < 1)
        return;
    // The two corners are inclusive, so the ellipse spans 2 * radius + 1 pixels in each direction.
    painter.drawEllipse(QRect(QPoint(centre.x() - radiusX, centre.y() - radiusY),
                              QPoint(centre.x() + radiusX, centre.y() + radiusY)));
}

void DrawEllipse(QPainter& painter, const QPoint& centre, int radius)
{
    DrawEllipse(painter, centre, radius, radius);
}

void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, int shadowWidth)
{
    Shadowed(painter, shadowWidth, [&](const QPoint& offset) { DrawEllipse(painter, centre + offset, radius); });
}

void DrawShadowedLine(QPainter& painter, const QLine& line, int shadowWidth)
{
    Shadowed(painter, shadowWidth, [&](const QPoint& offset) { painter.drawLine(line.translated(offset)); });
}

void DrawShadowedText(QPainter& painter, int x, int y, const QString& text)
{
    // A shadow width of 0 keeps the pen's width for the shadow.
    Shadowed(painter, 0, [&](const QPoint& offset) {
        painter.drawText(QPointF(x + offset.x(), y + offset.y()), text);
    });
}

void DrawCross(QPainter& painter, const QPointF& centre, float size)
{
    const QPointF c = RoundedCentre(centre);
    // For a size of 6 at (10, 4), the lines run from (7, 1) to (13, 7) and from (13, 1) to (7, 7).
    const qreal h = size / 2.0f;
    painter.drawLine(QPointF(c.x() - h, c.y() - h), QPointF(c.x() + h, c.y() + h));
    painter.drawLine(QPointF(c.x() + h, c.y() - h), QPointF(c.x() - h, c.y() + h));
}

void DrawCross2(QPainter& painter, const QPointF& centre, float size)
{
    const QPointF c = RoundedCentre(centre);
    const qreal h = size / 2.0f;
    painter.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
    painter.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
}

void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int shadowWidth)
{
    Shadowed(painter, shadowWidth, [&](const QPoint& offset) { DrawCross(painter, centre + offset, size); });
}

void DrawShadowedCross2(QPainter& painter, const QPointF& centre, float size, int shadowWidth)
{
    Shadowed(painter, shadowWidth, [&](const QPoint& offset) { DrawCross2(painter, centre + offset, size); });
}

// ---- plain figures ----------------------------------------------------------------------

void DrawRectangle(QPainter& painter, const QRect& rect, const QColor& color)
{
    painter.save();
    // An inverted rectangle draws nothing, but save and restore still run in pairs. For example,
    // the rectangle (0, 0) to (9, 9) is passed as (0, 0) to (8, 8), whose outline covers columns
    // and rows 0 to 9.
    if (rect.right() >= rect.left() && rect.bottom() >= rect.top()) {
        painter.setPen(QPen(color, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        // QPainter outlines a QRect one pixel beyond its right and bottom edges.
        painter.drawRect(QRect(rect.topLeft(), QPoint(rect.right() - 1, rect.bottom() - 1)));
    }
    painter.restore();
}

void DrawRectangle(QPainter& painter, const QRect& rect, const QColor& light, const QColor& shade)
{
    // The shade edges are drawn first, so at the top-right and bottom-left corners, where the
    // edges meet, the light pen wins.
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return;
    painter.save();
    painter.setPen(QPen(shade, 1, Qt::SolidLine));
    painter.drawLine(QPoint(rect.right(), rect.bottom()), QPoint(rect.right(), rect.top()));
    painter.drawLine(QPoint(rect.right(), rect.bottom()), QPoint(rect.left(), rect.bottom()));
    painter.setPen(QPen(light, 1, Qt::SolidLine));
    painter.drawLine(QPoint(rect.left(), rect.top()), QPoint(rect.right(), rect.top()));
    painter.drawLine(QPoint(rect.left(), rect.top()), QPoint(rect.left(), rect.bottom()));
    painter.restore();
}

void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int count)
{
    if (!points || count == 0)
        return;
    painter.save();
    const QPen pen = painter.pen();
    QPolygon outline(static_cast<int>(count));
    for (unsigned int i = 0; i < count; ++i)
        outline[static_cast<int>(i)] = points[i];
    // A shifted point that falls outside the outline is moved back. For the square (0,0), (10,0),
    // (10,10), (0,10), the fill becomes (1,1), (10,0), (10,10), (0,10).
    QPolygon fill = outline.translated(1, 1);
    for (int i = 0; i < fill.size(); ++i) {
        if (!outline.containsPoint(fill[i], Qt::OddEvenFill))
            fill[i] -= QPoint(1, 1);
    }
    // The fill is drawn without a pen and the outline without a brush, so the outline is the only
    // line drawn in the caller's pen.
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(fill, Qt::OddEvenFill);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(outline, Qt::OddEvenFill);
    painter.restore();
}

// ---- layout and sizes -------------------------------------------------------------------

void AdjustLayout(QGridLayout* layout)
{
    // A null layout is ignored.
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QHBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(20);
}

void AdjustLayout(QVBoxLayout* layout)
{
    if (layout)
        layout->setSpacing(4);
}

int AdjustWidth(int width)
{
    // For example, a width of 100 becomes 130 + 6 = 136, while a height of 100 becomes 130.
    return Helper::MathRound(static_cast<float>(width) * kSizeScale) + 6;
}

int AdjustHeight(int height)
{
    return Helper::MathRound(static_cast<float>(height) * kSizeScale);
}

// ---- mouse buttons ----------------------------------------------------------------------

bool IsActionButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton;
}

bool IsContextButton(Qt::MouseButton button)
{
    return button == Qt::RightButton;
}

bool IsActionButtonPressed(QFlags<Qt::MouseButton> buttons)
{
    // The test is true whenever the left button is held, even together with other buttons.
    return buttons.testFlag(Qt::LeftButton);
}

bool IsContextButtonPressed(QFlags<Qt::MouseButton> buttons)
{
    return buttons.testFlag(Qt::RightButton);
}

bool IsPixmapValid(const QPixmap* pixmap)
{
    return pixmap && !pixmap->isNull();
}

// ---- text -------------------------------------------------------------------------------

QString SplitString(const QString& text, const QString& separator, int n)
{
    if (n >= text.length())
        return text;
    if (n <= 1)
        return QString();
    // For "abcdefgh" with n = 5 and separator "...", the result is "ab" + "..." + "fgh". The
    // separator does not count towards n.
    const int head = n / 2;
    return text.left(head) + separator + text.right(n - head);
}

QString TruncateString(const QString& text, const QString& separator, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    const int available = width - 2 * metrics.averageCharWidth();
    if (available <= 0)
        return QString();
    QString candidate;
    // The loop measures up to length + 1 candidates, longest first. Since n = 1 and n = 0 give an
    // empty string of width 0, the loop always stops by then once available is positive.
    for (int n = text.length(); n >= 0; --n) {
        candidate = SplitString(text, separator, n);
        if (metrics.horizontalAdvance(candidate) <= available)
            break;
    }
    return candidate;
}

QString TranslateString(const QString& context, const QString& text, const QString& separator,
                        const QString& joiner)
{
    if (context.isEmpty() || text.isEmpty() || separator.isEmpty())
        return QString();
    const QByteArray contextLatin1 = context.toLatin1();
    // Empty pieces are kept, so "a||b" split at "|" gives three pieces, and the empty one is
    // translated too. An empty joiner concatenates the translations directly.
    const QStringList pieces = text.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    QString result;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0 && !joiner.isEmpty())
            result += joiner;
        const QByteArray piece = pieces.at(i).toLatin1();
        result += QCoreApplication::translate(contextLatin1.constData(), piece.constData());
    }
    return result;
}

QString CreateMemorySizeString(unsigned long bytes)
{
    return Helper::MemorySizeString(bytes);
}

}  // namespace GUI
