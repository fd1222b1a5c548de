// The overlay of a shape slot: bounding box, lines to the sides, pulsing centre and handles.
#include "gui/kit/GUI_draw.h"
#include "gui/painters/geometryslot.h"
#include "gui/views/geometrylabel.h"
#include "gui/windows/cropselection.h"
#include "kit/helpermath.h"

#include <QLineF>
#include <QPen>
#include <QVector>

namespace
{

// The handles share the crop selection's grips at the smallest handle size.
constexpr int kGripSize = 3;
// The idle centre's inner fill pulses between this grey and the shape's colour.
const QColor kIdleInner(64, 64, 64);
// The idle ring pulses between black and this grey.
const QColor kIdleRing(128, 128, 128);

// A 1-pixel dashed pen whose pattern gives every edge the same number of dashes: dash
// length / 64, gap length / 32 of the first line of a pair.
QPen DashPen(const QColor& color, qreal length)
{
    // Qt measures a custom pattern in pen widths, so at width 1 the values are pixels; one dash
    // and gap span 3/64 of the length, about 21 per line: a 192 px edge has 3 px dashes and 6 px
    // gaps.
    QPen pen(color, 1.0, Qt::CustomDashLine);
    pen.setDashPattern(QVector<qreal>{length / 64.0, length / 32.0});
    return pen;
}

}  // namespace

void CSizeHandle::Draw(QPainter& painter) const
{
    if (!m_bVisible)
        return;
    // A hovered handle is filled white, the others grey.
    painter.setBrush(QBrush(m_bMouseOver ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    painter.setPen(QPen(QColor(32, 32, 32), 1.0, Qt::SolidLine));
    const unsigned a = m_uAlignment;
    // Corners are tested first on both their bits; the signs passed point from that corner into
    // the box, e.g. the top-right corner (6) gets (-1, 1).
    if ((a & 3u) == 3u)
        DrawCorner(painter, 1, 1);
    else if ((a & 6u) == 6u)
        DrawCorner(painter, -1, 1);
    else if ((a & 12u) == 12u)
        DrawCorner(painter, -1, -1);
    else if ((a & 9u) == 9u)
        DrawCorner(painter, 1, -1);
    else if (a == 1u || a == 4u)
        DrawSide(painter, false);
    else if (a == 2u || a == 8u)
        DrawSide(painter, true);
}

void CSizeHandle::DrawCorner(QPainter& painter, int sx, int sy) const
{
    DrawGripCorner(painter, m_Pos, kGripSize, sx, sy);
}

void CSizeHandle::DrawSide(QPainter& painter, bool horizontal) const
{
    DrawGripSide(painter, m_Pos, kGripSize, horizontal);
}

QColor CGeometry::GetColor() const
{
    switch (m_Data.eType) {
    case SGeometryData::ePOSITIVE:
        return QColor(128, 255, 128);
    case SGeometryData::eNEGATIVE:
        return QColor(255, 128, 128);
    default:
        // Any other type draws a black centre.
        return QColor(0, 0, 0);
    }
}

QColor CGeometry::GetLineColor() const
{
    // Black doubles as the no-lines colour: DrawBoundery and DrawDimension return on it, so an
    // idle slot shows only its centre.
    return m_iState == eIDLE ? QColor(0, 0, 0) : QColor(255, 255, 255);
}

QPainter::CompositionMode CGeometry::GetLineCompositionMode(const QPainter& painter) const
{
    // A selected slot draws its white lines in difference mode, inverting the picture beneath so
    // they stay visible on light and dark areas; a hovered one keeps the painter's mode.
    return IsSelected() ? QPainter::CompositionMode_Difference : painter.compositionMode();
}

void CGeometry::OnPaint(QPainter& painter)
{
    if (!IsInUse() || !m_pLabel->ShowGeometries())
        return;
    // save and restore keep this slot's pen, brush and mode from reaching later drawing; the order
    // puts the handles on top of the centre and both above the lines.
    painter.save();
    DrawBoundery(painter);
    DrawDimension(painter);
    DrawCenter(painter);
    DrawSizeControls(painter);
    painter.restore();
}

void CGeometry::DrawBoundery(QPainter& painter) const
{
    const QRect box = GeometryRules::Inclusive(GetDimension());
    const QColor line = GetLineColor();
    // A box whose right lies before its left (or bottom before top) is not drawn.
    if (box.right() < box.left() || box.bottom() < box.top() || line == QColor(0, 0, 0))
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(GetLineCompositionMode(painter));
    const qreal l = box.left(), t = box.top(), r = box.right(), b = box.bottom();
    // Top with bottom and left with right share a pattern measured on the first line; the second
    // of each pair runs backwards from the bottom-right corner, so the dashes follow the outline
    // clockwise.
    const QLineF pairs[2][2] = {{QLineF(l, t, r, t), QLineF(r, b, l, b)}, {QLineF(l, t, l, b), QLineF(r, b, r, t)}};
    for (const auto& pair : pairs) {
        const qreal length = pair[0].length();
        // A zero length would give a zero pattern, so a side that is a single point is skipped.
        if (length <= 0.0)
            continue;
        painter.setPen(DashPen(line, length));
        painter.drawLine(pair[0]);
        painter.drawLine(pair[1]);
    }
    painter.restore();
}

void CGeometry::DrawDimension(QPainter& painter) const
{
    const QColor line = GetLineColor();
    if (GetImageFrame().IsEmpty() || line == QColor(0, 0, 0))
        return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setCompositionMode(GetLineCompositionMode(painter));
    painter.setPen(QPen(line, 1.0, Qt::DotLine));
    const QRect box = GeometryRules::Inclusive(GetDimension());
    const QPointF c = GetCenter();
    // The midpoints are those of the clamped box, not the centre: a centre at x 10 with radius 30
    // in a frame starting at 0 gives a box from 0 to 40 and a midpoint at 20.
    const qreal midX = (box.left() + box.right()) / 2.0;
    const qreal midY = (box.top() + box.bottom()) / 2.0;
    painter.drawLine(QLineF(c, QPointF(box.left(), midY)));
    painter.drawLine(QLineF(c, QPointF(box.right(), midY)));
    painter.drawLine(QLineF(c, QPointF(midX, box.top())));
    painter.drawLine(QLineF(c, QPointF(midX, box.bottom())));
    painter.restore();
}

void CGeometry::DrawCenter(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor inner = GetColor();
    QColor ring(0, 0, 0);
    // Only an idle centre pulses, both colours following the canvas's blink phase over
    // fBLINK_PERIOD, the ring with 0.5 where the inner fill uses 0.
    if (m_iState == eIDLE) {
        const float phase = m_pLabel->BlinkPhase();
        const float period = GeometryRules::fBLINK_PERIOD;
        inner = Helper::MathCycle(kIdleInner, GetColor(), Helper::MathLimitToMax(phase, period, 0.0f));
        ring = Helper::MathCycle(QColor(0, 0, 0), kIdleRing, Helper::MathLimitToMax(phase, period, 0.5f));
    }
    const QPoint c = GetCenter();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ring);
    // Nested discs of radius 6, 5 and 3 give the ring, the fill and a lighter core.
    GUI::DrawEllipse(painter, c, 6);
    painter.setBrush(inner);
    GUI::DrawEllipse(painter, c, 5);
    painter.setBrush(inner.lighter(120));
    GUI::DrawEllipse(painter, c, 3);

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The sign is drawn unsmoothed at 40% opacity; the bar is always drawn and the vertical stroke
    // only for positive shapes, giving plus or minus.
    painter.setOpacity(0.4);
    painter.setPen(QPen(QColor(0, 0, 0), 1.0, Qt::SolidLine));
    painter.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    if (m_Data.eType == SGeometryData::ePOSITIVE)
        painter.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
    painter.restore();
}

void CGeometry::DrawSizeControls(QPainter& painter) const
{
    // Handles are not drawn while the slot is idle, hovered or moved by its centre.
    if (m_iState == eSELECTED || m_iState == eRESIZING)
        m_pSizeControl->Draw(painter);
}
