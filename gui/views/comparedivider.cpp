/*
 * Keeps a draggable compare divider: a line across an image frame whose offset along a rail,
 * perpendicular to its base line, is the relative position m_Position. SetImageFrame and
 * SetOrientation set the geometry, and the mouse handlers update hover, drag and position.
 * GetDividerPoints turns the position into a clipped line, which hit testing, dragging and
 * painting all share. Every method except the constructor and Reset does nothing, or returns an
 * empty value, while IsAvailable() is false.
 */
#include "gui/views/comparedivider.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <cfloat>
#include <cmath>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_draw.h"
#include "kit/helpermath.h"

QColor CompareLineColor(int variant)
{
    // Only the low 24 bits of the engine colour are kept as RGB, and alpha is forced to fully
    // opaque.
    return QColor(QRgb(0xFF000000u | (static_cast<unsigned int>(RZ_UI_GetLineColor(variant)) & 0xFFFFFFu)));
}

CCompareDivider::CCompareDivider()
{
    Reset();
}

void CCompareDivider::SetImageFrame(const Helper::SRangedRect<int>& frame)
{
    m_Frame = Helper::SRangedRect<int>();
    // A frame 9 pixels or less on either side clears the stored frame, so the divider stays
    // unavailable.
    if (frame.Width() <= 9 || frame.Height() <= 9)
        return;
    m_Frame = frame;
    m_Frame.SetBottom(frame.Bottom() - 1);
    m_Frame.SetRight(frame.Right() - 1);
    m_Frame.InheritRange();
}

void CCompareDivider::SetOrientation(EOrientation orientation)
{
    m_eOrientation = orientation;
    // Every orientation change puts the divider back at the middle of its rail.
    m_Position = 0.5f;
}

void CCompareDivider::Reset()
{
    m_bHover = false;
    m_bDrag = false;
    m_eOrientation = eNone;
    m_DragOffset = QPoint(0, 0);
    m_Position = 0.0f;
    m_Frame = Helper::SRangedRect<int>();
}

QLineF CCompareDivider::GetDividerBase() const
{
    if (!IsAvailable())
        return QLineF();
    const int l = m_Frame.Left(), t = m_Frame.Top(), r = m_Frame.Right(), b = m_Frame.Bottom();
    switch (m_eOrientation)
    {
    // The line runs through the horizontal middle; for example, Left 10 and Width 100 give x = 60.
    case eVertical:
    {
        const float x = 0.5f * static_cast<float>(m_Frame.Width()) + static_cast<float>(l);
        return QLineF(x, t, x, b);
    }
    case eHorizontal:
    {
        const float y = 0.5f * static_cast<float>(m_Frame.Height()) + static_cast<float>(t);
        return QLineF(l, y, r, y);
    }
    // eDiagonal1 runs from the top-right to the bottom-left corner, and eDiagonal2 from the
    // top-left to the bottom-right.
    case eDiagonal1:
        return QLineF(r, t, l, b);
    case eDiagonal2:
        return QLineF(l, t, r, b);
    default:
        return QLineF();
    }
}

float CCompareDivider::GetDividerRailLen() const
{
    if (!IsAvailable())
        return 0.0f;
    const float w = static_cast<float>(m_Frame.Width()), h = static_cast<float>(m_Frame.Height());
    switch (m_eOrientation)
    {
    case eVertical:
        return w;
    case eHorizontal:
        return h;
    case eDiagonal1:
    case eDiagonal2:
        // The distance between the parallels to the diagonal through the other two corners.
        if (w <= 0.0f || h <= 0.0f)
            return 0.0f;
        // For example, w = 300 and h = 400 give 2 * 300 * 400 / 500 = 480, twice the 240 from a
        // corner to the diagonal.
        return 2.0f * w * h / std::sqrt(w * w + h * h);
    default:
        return 0.0f;
    }
}

int CCompareDivider::Margin() const
{
    // The clamp in GetDividerPoints keeps the line this many pixels from either end of the rail.
    return (m_eOrientation == eDiagonal1 || m_eOrientation == eDiagonal2) ? 20 : 10;
}

QLine CCompareDivider::GetDividerPoints() const
{
    if (!IsAvailable())
        return QLine();
    const double rail = GetDividerRailLen();
    const QLineF base = GetDividerBase();
    const QPointF centre = (base.p1() + base.p2()) / 2.0;
    const QPointF d = base.p2() - base.p1();
    // The normal (d.y, -d.x) points right for eVertical and up for eHorizontal, so position 0 is
    // the left or bottom end of the rail.
    const QLineF normal = QLineF(centre, centre + QPointF(d.y(), -d.x())).unitVector();
    const QPointF u(normal.dx(), normal.dy());
    const QPointF start = centre - (rail / 2.0) * u;
    const float m = static_cast<float>(Margin());
    double t;
    // When the rail is 2 * m or shorter, the line stays centred whatever the position.
    if (rail > 2.0 * m)
        t = Helper::MathClamp(static_cast<float>(m_Position) * static_cast<float>(rail), m,
                              Helper::MathMax(static_cast<float>(rail) - m, m));
    else
        t = rail / 2.0;
    // With Left 0 and Width 100, position 0.3 gives t = 30, moving the base line from x = 50 to x
    // = 30. Position 0.05 gives t = 5, which is clamped to 10.
    const QPointF offset = start + t * u - centre;
    auto rounded = [](const QPointF& p) {
        return QPoint(Helper::MathRound(static_cast<float>(p.x())), Helper::MathRound(static_cast<float>(p.y())));
    };
    return ClipToRect(QLine(rounded(base.p1() + offset), rounded(base.p2() + offset)), m_Frame);
}

void CCompareDivider::GetDividerPointsRel(Helper::SRangedPointRel& first, Helper::SRangedPointRel& second) const
{
    first.Set(0.0f, 0.0f);
    second.Set(0.0f, 0.0f);
    if (!IsAvailable())
        return;
    const QLine line = GetDividerPoints();
    const float w = static_cast<float>(m_Frame.Width()), h = static_cast<float>(m_Frame.Height());
    // The endpoints become fractions of the frame's width and height measured from its top-left
    // corner.
    first.Set(static_cast<float>(line.x1() - m_Frame.Left()) / w, static_cast<float>(line.y1() - m_Frame.Top()) / h);
    second.Set(static_cast<float>(line.x2() - m_Frame.Left()) / w, static_cast<float>(line.y2() - m_Frame.Top()) / h);
}

QPoint CCompareDivider::GetDividerCenterPos() const
{
    const QLine line = GetDividerPoints();
    return QPoint(static_cast<int>(std::floor((line.x1() + line.x2()) / 2.0 + 0.5)),
                  static_cast<int>(std::floor((line.y1() + line.y2()) / 2.0 + 0.5)));
}

QLine CCompareDivider::ClipToRect(const QLine& line, const Helper::SRangedRect<int>& frame) const
{
    const int dx = line.dx(), dy = line.dy();
    // The slopes are left at zero for axis-parallel lines, so their endpoints slide straight onto
    // the edge. The int casts truncate each correction.
    const float k = dx != 0 ? static_cast<float>(dy) / static_cast<float>(dx) : 0.0f;
    const float j = dy != 0 ? static_cast<float>(dx) / static_cast<float>(dy) : 0.0f;
    auto clip = [&](QPoint p) {
        int x = p.x(), y = p.y();
        if (x < frame.Left())
        {
            y -= static_cast<int>(static_cast<float>(x - frame.Left()) * k);
            x = frame.Left();
        }
        if (y < frame.Top())
        {
            x -= static_cast<int>(static_cast<float>(y - frame.Top()) * j);
            y = frame.Top();
        }
        if (x > frame.Right())
        {
            y -= static_cast<int>(static_cast<float>(x - frame.Right()) * k);
            x = frame.Right();
        }
        if (y > frame.Bottom())
        {
            x -= static_cast<int>(static_cast<float>(y - frame.Bottom()) * j);
            y = frame.Bottom();
        }
        return QPoint(x, y);
    };
    return QLine(clip(line.p1()), clip(line.p2()));
}

float CCompareDivider::GetDistance(const QPoint& point) const
{
    const QLine line = GetDividerPoints();
    const float x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    const float len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // A zero-length or empty line counts as infinitely far away, so nothing hits it.
    if (!(len > 0.0f))
        return FLT_MAX;
    const float px = static_cast<float>(point.x()), py = static_cast<float>(point.y());
    // This is the signed perpendicular distance. For a top-to-bottom vertical line it equals x1 -
    // px, so points to its right come out negative.
    return ((y1 - py) * (x1 - x2) - (y1 - y2) * (x1 - px)) / len;
}

bool CCompareDivider::IsHittingDivider(const QPoint& point) const
{
    // The truncated distance is at most kHitDistance exactly when |distance| is below
    // kHitDistance + 1; comparing the float avoids converting the largest float to int.
    return std::fabs(GetDistance(point)) < static_cast<float>(kHitDistance + 1);
}

bool CCompareDivider::IsHittingFrame(const QPoint& point) const
{
    return IsAvailable() && point.x() >= m_Frame.Left() && point.x() <= m_Frame.Right() &&
           point.y() >= m_Frame.Top() && point.y() <= m_Frame.Bottom();
}

bool CCompareDivider::Activate(const QPoint& point)
{
    if (m_bDrag)
        return true;
    if (!m_bHover)
        return false;
    // The offset between the press and the line's centre is kept for the whole drag, so the line
    // does not jump under the cursor.
    m_DragOffset = point - GetDividerCenterPos();
    m_bDrag = true;
    return true;
}

void CCompareDivider::OnMouseMove(const QPoint& point, bool updateHover)
{
    const float rail = GetDividerRailLen();
    if (m_bDrag)
    {
        if (rail > 0.0f)
            m_Position = m_Position - GetDistance(point - m_DragOffset) / rail;
    }
    else if (updateHover)
    {
        m_bHover = IsHittingFrame(point) && IsHittingDivider(point);
    }
}

void CCompareDivider::OnMouseMoveEvent(const QMouseEvent* event)
{
    if (IsAvailable())
        OnMouseMove(event->position().toPoint(), event->buttons() == Qt::NoButton);
}

void CCompareDivider::OnMousePressEvent(const QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!IsAvailable() || !IsHittingFrame(point) || !GUI::IsActionButton(event->button()))
        return;
    // A press on the hovered line starts the drag without moving it.
    if (Activate(point))
        return;
    const float rail = GetDividerRailLen();
    if (rail > 0.0f)
        m_Position = m_Position - GetDistance(point) / rail;
    OnMouseMove(point, true);
    Activate(point);
}

void CCompareDivider::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!IsAvailable() || !GUI::IsActionButton(event->button()))
        return;
    m_bHover = false;
    m_bDrag = false;
    m_DragOffset = QPoint(0, 0);
    // Hover is recomputed at the release point, so the line stays highlighted if the cursor rests
    // on it.
    OnMouseMove(event->position().toPoint(), true);
}

void CCompareDivider::OnLeaveEvent(const QEvent*)
{
    if (!IsAvailable())
        return;
    // Leaving the widget ends any drag and hover, without a position to test against.
    m_bHover = false;
    m_bDrag = false;
    m_DragOffset = QPoint(0, 0);
}

void CCompareDivider::DrawDivider(QPainter& painter) const
{
    painter.save();
    if (IsAvailable())
    {
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The wide outer pen is drawn first and the thin inner one on top. Hovering raises both
        // colour variants by one.
        QPen outer(CompareLineColor(m_bHover ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap);
        QPen inner(CompareLineColor(m_bHover ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap);
        const QLine line = GetDividerPoints();
        painter.setPen(outer);
        painter.drawLine(line);
        painter.setPen(inner);
        painter.drawLine(line);
    }
    painter.restore();
}

void CCompareDivider::OnPaint(QPainter& painter) const
{
    painter.save();
    if (IsAvailable())
    {
        const int l = m_Frame.Left(), t = m_Frame.Top(), r = m_Frame.Right(), b = m_Frame.Bottom();
        // The clip keeps the 3-pixel pen and the rectangles inside the frame.
        painter.setClipRect(QRect(QPoint(l, t), QPoint(r, b)), Qt::ReplaceClip);
        DrawDivider(painter);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(CompareLineColor(0), 1, Qt::SolidLine, Qt::FlatCap));
        // Two one-pixel rectangles, one pixel apart, form the border. They are drawn after the
        // divider, so they lie above its ends.
        painter.drawRect(QRect(QPoint(l + 1, t + 1), QPoint(r - 2, b - 2)));
        painter.setPen(QPen(CompareLineColor(1), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawRect(QRect(QPoint(l, t), QPoint(r - 1, b - 1)));
    }
    painter.restore();
}
