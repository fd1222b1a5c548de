// The movable split line of the compare dock's picture. It knows the frame of the fitted
// picture inside the label, lays a line through it in one of four orientations, moves the
// line along a rail at right angles to it (never closer than a margin to the rail's ends),
// clips it to the frame, decides whether the mouse is over it, lets the user drag it or
// jump it to a pressed point, and draws it with a double outline of the frame. Its end
// points relative to the frame go to the compare renderer, which splits the picture along
// the same line. Plain class, GUI thread only.
#pragma once

#include <QColor>
#include <QLine>
#include <QLineF>
#include <QPoint>

#include "kit/helpertypes.h"

class QEvent;
class QMouseEvent;
class QPainter;

// The engine's interface line colour of a variant (RZ_UI_GetLineColor) as an opaque colour.
QColor CompareLineColor(int variant);

class CCompareDivider
{
public:
    enum EOrientation
    {
        eNone = 0,
        eVertical = 1,    // rail from the left edge to the right
        eHorizontal = 2,  // rail from the bottom edge to the top
        eDiagonal1 = 3,   // (right, top) to (left, bottom); rail from the upper left
        eDiagonal2 = 4    // (left, top) to (right, bottom); rail from the lower left
    };

    // Distance in pixels, truncated, within which the divider counts as hit.
    static constexpr int kHitDistance = 12;

    CCompareDivider();

    // The frame is at least 10 x 10 pixels.
    bool IsAvailable() const { return !m_Frame.IsEmpty(); }

    // The picture's rectangle in label pixels, right and bottom exclusive as the fit gives
    // them. A frame of 9 pixels or less in width or height leaves the divider unavailable;
    // otherwise right and bottom become inclusive and the edges become the frame's ranges.
    void SetImageFrame(const Helper::SRangedRect<int>& frame);
    const Helper::SRangedRect<int>& GetImageFrame() const { return m_Frame; }

    // Stores the orientation and centres the divider (position 0.5).
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return m_eOrientation; }
    // Hover and drag off, no orientation, position 0, no frame (unavailable).
    void Reset();

    // Where the divider sits on its rail, 0..1 (assignments clamp).
    float GetPosition() const { return m_Position; }
    void SetPosition(float position) { m_Position = position; }
    bool IsHovered() const { return m_bHover; }
    bool IsDragging() const { return m_bDrag; }

    // The unshifted line through the frame's centre (a zero line when unavailable or
    // without an orientation).
    QLineF GetDividerBase() const;
    // Length of the rail the divider moves along: the frame's width (vertical), height
    // (horizontal) or 2WH / sqrt(W^2 + H^2) (diagonals); 0 when unavailable.
    float GetDividerRailLen() const;
    // The divider's end points in label pixels, clipped to the frame; the zero line when
    // unavailable.
    QLine GetDividerPoints() const;
    // Both end points relative to the frame (0..1); both (0, 0) when unavailable.
    void GetDividerPointsRel(Helper::SRangedPointRel& first, Helper::SRangedPointRel& second) const;
    // The middle of the divider points, halves rounded up.
    QPoint GetDividerCenterPos() const;

    // The line with each end point moved onto the frame's edges (left, top, right, bottom,
    // first point then second), along the line's slope.
    QLine ClipToRect(const QLine& line, const Helper::SRangedRect<int>& frame) const;
    // Signed distance of the point from the divider's line: position - distance / rail
    // moves the divider onto the point (for a vertical divider at x = xd it is xd - x).
    // The largest float for a divider of zero length.
    float GetDistance(const QPoint& point) const;
    bool IsHittingDivider(const QPoint& point) const;
    // Inside the frame, edges included (false when unavailable).
    bool IsHittingFrame(const QPoint& point) const;

    // Starts a drag from the point when the divider is hovered (true while a drag runs).
    bool Activate(const QPoint& point);
    // While dragging, moves the divider so that its centre follows the point at the grab's
    // offset; otherwise, with updateHover, re-evaluates the hover flag.
    void OnMouseMove(const QPoint& point, bool updateHover);
    void OnMouseMoveEvent(const QMouseEvent* event);
    // A press with the action button inside the frame starts a drag on the divider or jumps
    // the divider to the point first.
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);

    // The divider as a wide line in a dark colour under a thin one (lighter while hovered).
    void DrawDivider(QPainter& painter) const;
    // Clipped to the frame: the divider, then a dark outline just inside the frame and one
    // in the plain line colour on its border.
    void OnPaint(QPainter& painter) const;

private:
    // Margin in pixels between the divider and the ends of its rail.
    int Margin() const;

    bool m_bHover = false;
    bool m_bDrag = false;
    EOrientation m_eOrientation = eNone;
    QPoint m_DragOffset;
    Helper::SRangedValueRel m_Position;
    Helper::SRangedRect<int> m_Frame;
};
