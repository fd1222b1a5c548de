// Drawing, layout and text functions of the GUI kit.
//
// Overlays (crop frames, guides, painter cursors, handles) stay visible on any picture
// because the shadowed figures are drawn twice: first as a dark shadow (#2e2e2e) one pixel
// right and down, then unshifted in the painter's own pen. The width argument of a
// shadowed function only affects the shadow (0 or less keeps the pen's width).
// Angles are whole degrees. Everything here belongs to the GUI thread.
#pragma once

#include <QFlags>
#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <Qt>

class QColor;
class QFont;
class QGridLayout;
class QHBoxLayout;
class QPainter;
class QPixmap;
class QVBoxLayout;

namespace GUI
{

// ---- shadowed figures -------------------------------------------------------------------

// Arc of radius r around centre in the rectangle (x - r, y - r, 2r + 1, 2r + 1); nothing
// for r < 1.
void DrawArc(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg);
void DrawShadowedArc(QPainter& painter, const QPoint& centre, int radius, int startDeg, int spanDeg,
                     int shadowWidth);
// Arc in the rectangle (left, top, right - left + 1, bottom - top + 1).
void DrawShadowedArc(QPainter& painter, const QRect& rect, int startDeg, int spanDeg, int shadowWidth);

// Ellipse from (x - a, y - b) to (x + a, y + b); nothing when a < 1 or b < 1.
void DrawEllipse(QPainter& painter, const QPoint& centre, int radiusX, int radiusY);
void DrawEllipse(QPainter& painter, const QPoint& centre, int radius);
void DrawShadowedEllipse(QPainter& painter, const QPoint& centre, int radius, int shadowWidth);

void DrawShadowedLine(QPainter& painter, const QLine& line, int shadowWidth);
// Text at the base-line position (x, y).
void DrawShadowedText(QPainter& painter, int x, int y, const QString& text);

// An X (DrawCross) or an upright + (DrawCross2) of the given size around the centre
// rounded to whole pixels.
void DrawCross(QPainter& painter, const QPointF& centre, float size);
void DrawCross2(QPainter& painter, const QPointF& centre, float size);
void DrawShadowedCross(QPainter& painter, const QPointF& centre, float size, int shadowWidth);
void DrawShadowedCross2(QPainter& painter, const QPointF& centre, float size, int shadowWidth);

// ---- plain figures ----------------------------------------------------------------------

// One-pixel outline covering the columns left..right and rows top..bottom; nothing for a
// rectangle with right < left or bottom < top.
void DrawRectangle(QPainter& painter, const QRect& rect, const QColor& color);
// Bevelled outline: right and bottom edges in `shade`, then top and left in `light`.
void DrawRectangle(QPainter& painter, const QRect& rect, const QColor& light, const QColor& shade);
// Outline in the current pen over a fill with the current brush that is moved one pixel
// right and down wherever that keeps it inside the outline (odd-even rule).
void DrawPolygon(QPainter& painter, const QPoint* points, unsigned int count);

// ---- layout and sizes -------------------------------------------------------------------

void AdjustLayout(QGridLayout* layout);  // spacing 20
void AdjustLayout(QHBoxLayout* layout);  // spacing 20
void AdjustLayout(QVBoxLayout* layout);  // spacing 4
// Design sizes scaled by 1.3: MathRound(w * 1.3) + 6 and MathRound(h * 1.3).
int AdjustWidth(int width);
int AdjustHeight(int height);

// ---- mouse buttons ----------------------------------------------------------------------

bool IsActionButton(Qt::MouseButton button);   // left button
bool IsContextButton(Qt::MouseButton button);  // right button
bool IsActionButtonPressed(QFlags<Qt::MouseButton> buttons);
bool IsContextButtonPressed(QFlags<Qt::MouseButton> buttons);

// Pointer not null and pixmap not null.
bool IsPixmapValid(const QPixmap* pixmap);

// ---- text -------------------------------------------------------------------------------

// The first n / 2 and the last n - n / 2 characters joined by the separator; the whole
// text when n >= its length; empty for n <= 1 on a longer text.
QString SplitString(const QString& text, const QString& separator, int n);
// The longest SplitString of the text whose width in the font fits into width minus two
// average character widths; empty when nothing fits.
QString TruncateString(const QString& text, const QString& separator, const QFont& font, int width);
// The text split at the separator, each piece translated in the context, joined by the
// joiner; empty when the context, the text or the separator is empty.
QString TranslateString(const QString& context, const QString& text, const QString& separator,
                        const QString& joiner);
// "1.5 MB", "1.5 GB": megabytes with one decimal, gigabytes from 1000 MB on.
QString CreateMemorySizeString(unsigned long bytes);

}  // namespace GUI
