// Painting of the crop selection: outline, centre marking, helper lines, golden spiral,
// handles and (in the result window) the caption preview.
#include "gui/windows/cropselection.h"

#include "gui/kit/GUI_draw.h"
#include "gui/views/comparedivider.h"
#include "gui/windows/cropwindow.h"
#include "kit/helpermath.h"
#include "model/cropcaption.h"
#include "model/croprecord.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

using Helper::MathClamp;
using Helper::MathMax;
using Helper::MathMin;
using Helper::MathRound;

namespace
{

// Colour of the wider stroke painted first under each white stroke of the centre mark and the
// centre lines.
const QColor kShadowColor(0x2E, 0x2E, 0x2E);

// Shortens the line by cut pixels at both ends.
QLineF CutBothEnds(QLineF line, qreal cut)
{
    // setLength keeps p1 and moves p2, so each pass trims the p2 end and then reverses the line.
    // After two passes the original direction is back and both ends are trimmed. For example, a
    // 50-pixel line with cut 18 ends up 14 long. A null line is only reversed.
    for (int end = 0; end < 2; ++end) {
        if (!line.isNull())
            line.setLength(line.length() - cut);
        line = QLineF(line.p2(), line.p1());
    }
    return line;
}

}  // namespace

// ---- handles ---------------------------------------------------------------------------

void CCropHandle::OnPaint(QPainter& painter) const
{
    // The centre handle has no grip to draw. It is hit anywhere inside the selection instead.
    if (!m_bEnabled || m_uAlignment == eALIGN_CENTER)
        return;
    painter.save();
    // A hovered grip gets a lighter outline and a white fill. The others get a grey fill.
    const QColor outline = m_bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32);
    const QColor fill = m_bHovered ? QColor(Qt::white) : QColor(160, 160, 160);
    painter.setPen(QPen(outline, 1, Qt::SolidLine));
    painter.setBrush(QBrush(fill, Qt::SolidPattern));
    // The signs give the direction in which the bracket arms run from the corner. The top-left
    // corner uses (1, 1), so its arms run right and down into the selection. The bottom-right
    // corner uses (-1, -1), so its arms run left and up.
    switch (m_uAlignment) {
    case eALIGN_LEFT | eALIGN_TOP:
        DrawCorner(painter, 1, 1);
        break;
    case eALIGN_TOP | eALIGN_RIGHT:
        DrawCorner(painter, -1, 1);
        break;
    case eALIGN_RIGHT | eALIGN_BOTTOM:
        DrawCorner(painter, -1, -1);
        break;
    case eALIGN_LEFT | eALIGN_BOTTOM:
        DrawCorner(painter, 1, -1);
        break;
    // Top and bottom edges get a bar lying along the edge. Left and right edges get the transposed
    // bar.
    case eALIGN_TOP:
    case eALIGN_BOTTOM:
        DrawSide(painter, true);
        break;
    case eALIGN_LEFT:
    case eALIGN_RIGHT:
        DrawSide(painter, false);
        break;
    // Any other alignment value draws nothing.
    default:
        break;
    }
    // Restores the pen and brush so the next handle and later drawing start from the caller's
    // state.
    painter.restore();
}

void DrawGripCorner(QPainter& painter, const QPoint& pos, int s, int signX, int signY)
{
    const int L = 3 * s;
    // The top-left bracket before mirroring, with 2-pixel bevels at the ends. For s = 4, L is 12,
    // the outer edge lies at -4, the inner corner at (4, 4) and the arms reach 12. That makes each
    // arm 8 thick and 16 long.
    const QPoint shape[11] = {{-(s - 2), -s}, {L - 2, -s}, {L, -(s - 2)}, {L, s - 2},
                              {L - 2, s},     {s, s},      {s, L - 2},    {s - 2, L},
                              {-(s - 2), L},  {-s, L - 2}, {-s, -(s - 2)}};
    QPoint points[11];
    for (int i = 0; i < 11; ++i)
        points[i] = QPoint(pos.x() + signX * shape[i].x(), pos.y() + signY * shape[i].y());
    GUI::DrawPolygon(painter, points, 11);
}

void DrawGripSide(QPainter& painter, const QPoint& pos, int s, bool horizontal)
{
    const int L = 3 * s;
    // A bar 2 L wide and 2 s high with bevelled corners. For s = 4 it spans x from -12 to 12 and y
    // from -4 to 4.
    const QPoint bar[8] = {{-L, -(s - 2)}, {-(L - 2), -s}, {L - 2, -s}, {L, -(s - 2)},
                           {L, s - 2},     {L - 2, s},     {-(L - 2), s}, {-L, s - 2}};
    QPoint points[8];
    for (int i = 0; i < 8; ++i) {
        // Swapping x and y turns the bar upright, 2 s wide and 6 s high, for left and right edges.
        const QPoint p = horizontal ? bar[i] : QPoint(bar[i].y(), bar[i].x());
        points[i] = pos + p;
    }
    GUI::DrawPolygon(painter, points, 8);
}

void CCropHandle::DrawCorner(QPainter& painter, int signX, int signY) const
{
    // The grip size follows the selection's handle size, so grips scale with the window.
    DrawGripCorner(painter, m_Pos, m_pSelection->HandleSize(), signX, signY);
}

void CCropHandle::DrawSide(QPainter& painter, bool horizontal) const
{
    DrawGripSide(painter, m_Pos, m_pSelection->HandleSize(), horizontal);
}

// ---- selection -------------------------------------------------------------------------

void CCropSelection::OnPaint(QPainter& painter)
{
    // Without a frame there is nothing to outline, so helpers and handles are skipped too.
    if (FrameEmpty())
        return;
    painter.save();
    painter.setPen(QPen(CompareLineColor(1), 1, Qt::DashDotLine));
    const int l = m_Selection.Left(), t = m_Selection.Top();
    const int r = m_Selection.Right(), b = m_Selection.Bottom();
    painter.drawLine(l, t, r, t);
    painter.drawLine(l, t, l, b);
    painter.drawLine(r, b, r, t);
    painter.drawLine(r, b, l, b);
    painter.restore();

    // Helpers are drawn after the outline and before the handles, so grips lie on top of the
    // helper lines.
    DrawHelper(painter);

    // While a handle is dragged, no grip is drawn, only the outline and helpers.
    if (!IsHandleActive()) {
        for (const CCropHandle* handle : m_pHandles)
            handle->OnPaint(painter);
    }
}

void CCropSelection::DrawHelper(QPainter& painter)
{
    // The centre marking and the helper are chosen separately, so both can appear together.
    const SCropData& data = Data();
    if (data.bCenterEnabled)
        DrawCenter(painter, data);
    if (data.eHelper == SCropData::eHELPER_LINES)
        DrawHelpLines(painter, data);
    else if (data.eHelper == SCropData::eHELPER_SPIRAL)
        DrawHelpSpiral(painter, data);
}

void CCropSelection::DrawCenter(QPainter& painter, const SCropData& data) const
{
    // The sum is taken in double, so it cannot overflow int, and then rounded. For example, left
    // 10 and right 21 give 15.5, which becomes 16.
    const QPoint centre(qRound((static_cast<double>(m_Selection.Left()) + m_Selection.Right()) / 2.0),
                        qRound((static_cast<double>(m_Selection.Top()) + m_Selection.Bottom()) / 2.0));
    // Below 120 pixels on the shorter side, a selection with a helper shows no centre marking at
    // all, and one without a helper shows only the ring. Larger selections also get the four
    // diagonals.
    const bool small = MathMin(m_Selection.Height(), m_Selection.Width()) < 120;
    if (data.eHelper != SCropData::eHELPER_NONE && small)
        return;
    DrawCenterMark(painter, centre);
    if (!small)
        DrawCenterLines(painter, centre, QPoint(m_Selection.Left(), m_Selection.Top()),
                        QPoint(m_Selection.Right(), m_Selection.Bottom()));
}

void CCropSelection::DrawCenterMark(QPainter& painter, const QPoint& centre) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // The same 6-pixel ring is stroked twice, 5 wide in the shadow colour and then 3 wide in
    // white.
    painter.setPen(QPen(kShadowColor, 5));
    GUI::DrawEllipse(painter, centre, 6);
    painter.setPen(QPen(QColor(Qt::white), 3));
    GUI::DrawEllipse(painter, centre, 6);
    painter.restore();
}

void CCropSelection::DrawCenterLines(QPainter& painter, const QPoint& centre, const QPoint& topLeft,
                                     const QPoint& bottomRight) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(0.5);
    const QPointF c(centre);
    // Diagonals run from the centre to the four corners. Trimming 18 pixels at each end leaves a
    // gap around the ring and before each corner.
    const QLineF lines[4] = {
        CutBothEnds(QLineF(c, QPointF(topLeft.x(), topLeft.y())), 18.0),
        CutBothEnds(QLineF(c, QPointF(bottomRight.x(), topLeft.y())), 18.0),
        CutBothEnds(QLineF(c, QPointF(topLeft.x(), bottomRight.y())), 18.0),
        CutBothEnds(QLineF(c, QPointF(bottomRight.x(), bottomRight.y())), 18.0)};
    painter.setPen(QPen(kShadowColor, 3));
    painter.drawLines(lines, 4);
    painter.setPen(QPen(QColor(Qt::white), 1));
    painter.drawLines(lines, 4);
    painter.restore();
}

void CCropSelection::DrawHelpLines(QPainter& painter, const SCropData& data) const
{
    // A ratio of zero or below turns the lines off.
    if (data.fHelperRatio <= 0.0f)
        return;
    // The ratio and its complement are each clamped to 0.1 to 0.9. With ratio 0.382 and a width of
    // 200 from left 0, x1 = 76 and x2 = 124. Ratio 0.5 puts each pair on the same line.
    const float p1 = MathClamp(data.fHelperRatio, 0.1f, 0.9f);
    const float p2 = MathClamp(1.0f - data.fHelperRatio, 0.1f, 0.9f);
    const int l = m_Selection.Left(), t = m_Selection.Top();
    const int r = m_Selection.Right(), b = m_Selection.Bottom();
    // Clamping the span at zero keeps an inverted selection from giving negative offsets.
    const float W = static_cast<float>(MathMax(r - l, 0));
    const float H = static_cast<float>(MathMax(b - t, 0));
    const int x1 = l + MathRound(p1 * W), x2 = l + MathRound(p2 * W);
    const int y1 = t + MathRound(p1 * H), y2 = t + MathRound(p2 * H);
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    GUI::DrawShadowedLine(painter, QLine(x1, t, x1, b), 0);
    GUI::DrawShadowedLine(painter, QLine(x2, t, x2, b), 0);
    GUI::DrawShadowedLine(painter, QLine(l, y1, r, y1), 0);
    GUI::DrawShadowedLine(painter, QLine(l, y2, r, y2), 0);
    painter.restore();
}

void CCropSelection::DrawHelpSpiral(QPainter& painter, const SCropData& data)
{
    const int w = m_Selection.Width(), h = m_Selection.Height();
    // An empty selection draws no spiral and keeps the stored orientation.
    if (w < 1 || h < 1)
        return;
    const float x = static_cast<float>(w) / static_cast<float>(h);
    // Hysteresis keeps a near-square selection from switching back and forth. Unset picks portrait
    // when w/h is below 1. Landscape turns portrait only below 0.95. Any other value stays
    // portrait up to 1.05. For example, portrait at 1.03 stays portrait, and at 1.06 it becomes
    // landscape.
    switch (m_iSpiralOrientation) {
    case -1:
        m_iSpiralOrientation = x < 1.0f ? 1 : 0;
        break;
    case 0:
        if (x < 1.0f - fSPIRAL_FLIP_MARGIN)
            m_iSpiralOrientation = 1;
        break;
    default:
        m_iSpiralOrientation = x <= 1.0f + fSPIRAL_FLIP_MARGIN ? 1 : 0;
        break;
    }
    // The lists only deduplicate frame lines within one paint, so they start empty each time.
    m_HorizontalLines.clear();
    m_VerticalLines.clear();
    // The orientation is also the first split index: landscape (0) starts with a vertical split,
    // portrait (1) with a horizontal one.
    DrawSpiralSegment(m_iSpiralOrientation, painter, m_Selection, data, 0);
}

QRect CCropSelection::GetVerticalPortion(const QRect& rect, float value, bool leftPart) const
{
    const int x1 = rect.left(), x2 = rect.right();
    // Both parts share column c, which is clamped inside the rectangle. For x from 0 to 100 and
    // value 0.382, c is 38, giving a left part of 0 to 38 and a right part of 38 to 100.
    const int c = MathClamp(x1 + MathRound(static_cast<float>(MathMax(x2 - x1, 0)) * value), x1, x2);
    return leftPart ? QRect(QPoint(x1, rect.top()), QPoint(c, rect.bottom()))
                    : QRect(QPoint(c, rect.top()), QPoint(x2, rect.bottom()));
}

QRect CCropSelection::GetHorizontalPortion(const QRect& rect, float value, bool upper) const
{
    const int y1 = rect.top(), y2 = rect.bottom();
    const int c = MathClamp(y1 + MathRound(static_cast<float>(MathMax(y2 - y1, 0)) * value), y1, y2);
    return upper ? QRect(QPoint(rect.left(), y1), QPoint(rect.right(), c))
                 : QRect(QPoint(rect.left(), c), QPoint(rect.right(), y2));
}

void CCropSelection::DrawSpiralSegment(int index, QPainter& painter, const QRect& rect,
                                       const SCropData& data, unsigned depth)
{
    const int x1 = rect.left(), x2 = rect.right(), y1 = rect.top(), y2 = rect.bottom();
    // The recursion ends on an empty rectangle, a disabled ratio, a depth of 32 or a shorter side
    // below fSPIRAL_SEGMENT_MIN pixels (counted inclusively).
    if (x1 > x2 || y1 > y2 || data.fHelperRatio <= 0.0f || depth >= 32 ||
        static_cast<float>(MathMin(x2 - x1 + 1, y2 - y1 + 1)) < fSPIRAL_SEGMENT_MIN)
        return;
    const float r1 = MathClamp(data.fHelperRatio, 0.1f, 0.9f);
    const float r2 = MathClamp(1.0f - data.fHelperRatio, 0.1f, 0.9f);
    const bool fx = data.bFlipHelperX, fy = data.bFlipHelperY;

    // Square where the arc goes and the rest where the spiral continues; each row of the
    // split table names the square's part without flip, the flip takes the other part at
    // the other ratio.
    QRect square(0, 0, -1, -1), rest(0, 0, -1, -1);
    // Flipping moves the square to the other part at the other ratio, so its size stays the same.
    // With ratio 0.382, case 0 unflipped gives a square over the left 61.8 %. Flipped, the split
    // is at 38.2 % and the square is the right 61.8 %.
    switch (index) {
    case 0:  // vertical: square left at r2 (flipped: right at r1)
        square = fx ? GetVerticalPortion(rect, r1, false) : GetVerticalPortion(rect, r2, true);
        rest = fx ? GetVerticalPortion(rect, r1, true) : GetVerticalPortion(rect, r2, false);
        break;
    case 1:  // horizontal: square upper at r2 (flipped: lower at r1)
        square = fy ? GetHorizontalPortion(rect, r1, false) : GetHorizontalPortion(rect, r2, true);
        rest = fy ? GetHorizontalPortion(rect, r1, true) : GetHorizontalPortion(rect, r2, false);
        break;
    case 2:  // vertical: square right at r1 (flipped: left at r2)
        square = fx ? GetVerticalPortion(rect, r2, true) : GetVerticalPortion(rect, r1, false);
        rest = fx ? GetVerticalPortion(rect, r2, false) : GetVerticalPortion(rect, r1, true);
        break;
    case 3:  // horizontal: square lower at r1 (flipped: upper at r2)
        square = fy ? GetHorizontalPortion(rect, r2, true) : GetHorizontalPortion(rect, r1, false);
        rest = fy ? GetHorizontalPortion(rect, r2, false) : GetHorizontalPortion(rect, r1, true);
        break;
    default:
        break;
    }

    // A flip on both axes turns the arc quadrant by 2. A single flip shifts it by one step, whose
    // direction depends on whether this split is vertical (even index) or horizontal. The sum,
    // from -1 to 5, goes through MathLoop with bounds 0 and 3.
    const bool even = (index % 2) == 0;
    int offset = 0;
    if (fx && fy)
        offset = 2;
    else if (fy)
        offset = even ? -1 : 1;
    else if (fx)
        offset = even ? 1 : -1;
    const int quadrant = Helper::MathLoop(index + offset, 0, 3);

    // An empty square, which an unknown index also leaves, ends the spiral without drawing this
    // segment.
    if (square.left() > square.right() || square.top() > square.bottom())
        return;
    DrawSegmentFrame(painter, rest);
    DrawSegmentFrame(painter, square);
    DrawSpiralArc(painter, square, quadrant);
    // Each step passes the rest on with the next index, so splits alternate between vertical and
    // horizontal and the square's side rotates.
    DrawSpiralSegment(Helper::MathLoop(index + 1, 0, 3), painter, rest, data, depth + 1);
}

void CCropSelection::DrawSegmentFrame(QPainter& painter, const QRect& rect)
{
    const int x1 = rect.left(), x2 = rect.right(), y1 = rect.top(), y2 = rect.bottom();
    painter.save();
    painter.setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    // Each side is skipped when its row or column was already drawn in this paint, so a border
    // shared by the square and the rest is drawn only once.
    if (!m_HorizontalLines.contains(y1)) {
        painter.drawLine(x1, y1, x2, y1);
        m_HorizontalLines.append(y1);
    }
    if (!m_VerticalLines.contains(x2)) {
        painter.drawLine(x2, y1, x2, y2);
        m_VerticalLines.append(x2);
    }
    if (!m_HorizontalLines.contains(y2)) {
        painter.drawLine(x2, y2, x1, y2);
        m_HorizontalLines.append(y2);
    }
    if (!m_VerticalLines.contains(x1)) {
        painter.drawLine(x1, y2, x1, y1);
        m_VerticalLines.append(x1);
    }
    painter.restore();
}

void CCropSelection::DrawSpiralArc(QPainter& painter, const QRect& square, int quadrant) const
{
    // The arc belongs to an ellipse box twice the square's size, placed so the square is the
    // quarter that the 90-degree arc crosses. The start angle picks that quarter.
    const int w = square.width(), h = square.height();
    const int x1 = square.left(), y1 = square.top();
    QPoint origin;
    int start = 0;
    switch (quadrant) {
    case 0:
        start = 90;
        origin = QPoint(x1, y1);
        break;
    case 1:
        start = 0;
        origin = QPoint(x1 - w, y1);
        break;
    case 2:
        start = 270;
        origin = QPoint(x1 - w, y1 - h);
        break;
    case 3:
        start = 180;
        origin = QPoint(x1, y1 - h);
        break;
    default:
        return;
    }
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The -2 puts the ellipse centre on the square's last pixel. For w = 10 and x1 = 0 in quadrant
    // 0, the box spans 0 to 18 and its centre is 9, the square's right column.
    GUI::DrawShadowedArc(painter, QRect(origin, origin + QPoint(2 * w - 2, 2 * h - 2)), start, 90, 0);
    painter.restore();
}

// ---- label -----------------------------------------------------------------------------

void CCropLabel::paintEvent(QPaintEvent* event)
{
    // Without a pixmap the base label paints, and no selection is drawn.
    if (!HasPixmap()) {
        GUI::CBaseLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Source mode copies the pixmap without blending. It stays in effect for the later drawing
    // except where a step sets its own mode, as the centre lines do.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int b = BorderSize();
    // The picture is offset by the border of 2 s, matching SetImageFrameRel, which maps into the
    // label minus that border.
    painter.drawPixmap(b, b, pixmap());
    if (m_pWindow && m_pWindow->Mode() == CCropWindow::eMODE_RESULT) {
        // The caption preview is drawn in the selection mapped into the image frame. It goes
        // before the selection so the outline and grips are drawn over it.
        const Helper::SRangedRect<int> rect = Helper::CombineRects(m_ImageFrame, m_pSelection->GetRel());
        DrawCropCaption(painter, rect, *GetCropData(), true);
    }
    m_pSelection->OnPaint(painter);
}
