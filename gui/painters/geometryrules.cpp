/*
 * Converts a shape's centre and radii between fractions of an image frame and pixels, and holds
 * the small pixel rules for shape handles. Center, Radius and Dimension go from fractions to
 * pixels, and SetPos and SetRadius go back. The handle rules cover where a side or corner handle
 * goes and whether it has room, how far apart handles are, the resulting hit distance and the
 * radius a handle drag gives. The remaining rules wrap the blink phase and step to the next or
 * previous slot. An empty frame yields zero points and leaves the shape data unchanged.
 */
#include "gui/painters/geometryrules.h"

#include "kit/helpermath.h"

#include <climits>
#include <cmath>

namespace GeometryRules
{

namespace
{

// The image frame's edges as ranges, so that clamping into it keeps a point on the picture.
Helper::SRangedRect<int> Bounded(const Helper::SRangedRect<int>& imageFrame)
{
    // The frame's left/right and top/bottom become the box's ranges, so the box Dimension builds
    // starts from the frame.
    Helper::SRangedRect<int> rect;
    rect.SetRange(Helper::SRange<int>(imageFrame.Left(), imageFrame.Right()),
                  Helper::SRange<int>(imageFrame.Top(), imageFrame.Bottom()));
    return rect;
}

}  // namespace

QPoint Center(const SGeometryData& data, const Helper::SRangedRect<int>& imageFrame)
{
    if (imageFrame.IsEmpty())
        return QPoint(0, 0);
    const int w = imageFrame.Width();
    const int h = imageFrame.Height();
    // The fraction is scaled by the frame size, offset by the frame origin and clamped into the
    // frame. For example, a centre X of 0.25 in a frame with left 100 and width 400 gives 100 +
    // 100 = 200.
    const int x = Helper::MathRound(float(data.fCenterX) * float(w)) + imageFrame.Left();
    const int y = Helper::MathRound(float(data.fCenterY) * float(h)) + imageFrame.Top();
    return QPoint(Helper::MathClamp(x, imageFrame.Left(), imageFrame.Right()),
                  Helper::MathClamp(y, imageFrame.Top(), imageFrame.Bottom()));
}

QPoint Radius(const SGeometryData& data, const Helper::SRangedRect<int>& imageFrame)
{
    if (imageFrame.IsEmpty())
        return QPoint(0, 0);
    const int w = imageFrame.Width();
    const int h = imageFrame.Height();
    // Clamping to 0..size turns negative fractions into 0 and caps a radius at the frame size. For
    // example, 0.1 of a 400 px width is 40.
    return QPoint(Helper::MathClamp(Helper::MathRound(float(data.fRadiusX) * float(w)), 0, w),
                  Helper::MathClamp(Helper::MathRound(float(data.fRadiusY) * float(h)), 0, h));
}

Helper::SRangedRect<int> Dimension(const SGeometryData& data, const Helper::SRangedRect<int>& imageFrame)
{
    Helper::SRangedRect<int> box = Bounded(imageFrame);
    const QPoint c = Center(data, imageFrame);
    const QPoint r = Radius(data, imageFrame);
    // The corners are the centre plus or minus the radius, taken from the already clamped centre
    // and radius.
    box.Set(c.x() - r.x(), c.y() - r.y(), c.x() + r.x(), c.y() + r.y());
    return box;
}

void SetPos(SGeometryData* data, const QPoint& pos, const Helper::SRangedRect<int>& imageFrame)
{
    if (imageFrame.IsEmpty())
        return;
    // This is the inverse of Center, but with no rounding or clamping, so a point outside the
    // frame gives a fraction outside 0..1.
    data->fCenterX = float(pos.x() - imageFrame.Left()) / float(imageFrame.Width());
    data->fCenterY = float(pos.y() - imageFrame.Top()) / float(imageFrame.Height());
}

void SetRadius(SGeometryData* data, const QPoint& radius, const Helper::SRangedRect<int>& imageFrame)
{
    if (imageFrame.IsEmpty())
        return;
    // A negative radius is stored as 0.
    data->fRadiusX = Helper::MathMax(float(radius.x()) / float(imageFrame.Width()), 0.0f);
    data->fRadiusY = Helper::MathMax(float(radius.y()) / float(imageFrame.Height()), 0.0f);
}

int TruncatedDistance(const QPoint& a, const QPoint& b)
{
    const float dx = float(a.x() - b.x());
    const float dy = float(a.y() - b.y());
    // The distance is truncated toward zero: (3,4) gives 5, and (1,1) gives 1.41, which becomes 1.
    return int(std::sqrt(dx * dx + dy * dy));
}

bool ReachesCenter(const QPoint& pos, const QPoint& center)
{
    return TruncatedDistance(pos, center) <= kCENTER_REACH;
}

QRect Inclusive(const Helper::SRangedRect<int>& rect)
{
    // Built from two corner points, so right() and bottom() equal the frame's Right and Bottom.
    return QRect(QPoint(rect.Left(), rect.Top()), QPoint(rect.Right(), rect.Bottom()));
}

bool ContainsInclusive(const QRect& rect, const QPoint& p)
{
    // An inverted rect contains no point.
    return rect.right() >= rect.left() && rect.bottom() >= rect.top() && p.x() >= rect.left() &&
           p.x() <= rect.right() && p.y() >= rect.top() && p.y() <= rect.bottom();
}

namespace
{

// One axis of PlaceHandle: the low side bit, the high side bit or neither.
bool PlaceOnAxis(bool low, bool high, int boxLow, int boxHigh, int imageLow, int imageHigh, int center, int* at)
{
    // If both side bits are set, the low side wins. A side handle needs enough room toward the
    // centre, and the larger room applies when the box edge lies on the image edge. The middle
    // position is valid only when the larger half exceeds kSIDE_MIDDLE_REACH.
    if (low) {
        *at = boxLow;
        return center - boxLow >= (boxLow == imageLow ? kHANDLE_ROOM_AT_EDGE : kHANDLE_ROOM);
    }
    if (high) {
        *at = boxHigh;
        return boxHigh - center >= (boxHigh == imageHigh ? kHANDLE_ROOM_AT_EDGE : kHANDLE_ROOM);
    }
    *at = center;
    return Helper::MathMax(boxHigh - center, center - boxLow) > kSIDE_MIDDLE_REACH;
}

}  // namespace

bool PlaceHandle(unsigned alignment, const QRect& box, const QRect& image, const QPoint& center, QPoint* pos)
{
    // An inverted box or image returns false and leaves *pos untouched.
    if (box.right() < box.left() || box.bottom() < box.top() || image.right() < image.left() ||
        image.bottom() < image.top())
        return false;
    int x = 0, y = 0;
    // Both axes are always placed, so *pos is written even when the handle is rejected.
    const bool horizontal = PlaceOnAxis((alignment & eLEFT) != 0, (alignment & eRIGHT) != 0, box.left(),
                                        box.right(), image.left(), image.right(), center.x(), &x);
    const bool vertical = PlaceOnAxis((alignment & eTOP) != 0, (alignment & eBOTTOM) != 0, box.top(),
                                      box.bottom(), image.top(), image.bottom(), center.y(), &y);
    *pos = QPoint(x, y);
    return horizontal && vertical;
}

int MinDistance(int current, unsigned a, unsigned b, const QPoint& p, const QPoint& q)
{
    int result = current;
    // Handles in the same row (equal top/bottom bits) are compared by x, and handles in the same
    // column by y. Any other pair leaves current unchanged, and the result is never below 0.
    if ((a & (eTOP | eBOTTOM)) == (b & (eTOP | eBOTTOM)))
        result = Helper::MathMin(current, Helper::MathAbs(p.x() - q.x()));
    else if ((a & (eLEFT | eRIGHT)) == (b & (eLEFT | eRIGHT)))
        result = Helper::MathMin(current, Helper::MathAbs(p.y() - q.y()));
    return Helper::MathMax(result, 0);
}

int HitDistance(int minimumDistance)
{
    // INT_MAX means no pair was measured. Otherwise the result is half the distance minus one,
    // clamped, so 20 gives 9.
    if (minimumDistance == INT_MAX)
        return kHIT_DISTANCE_MAX;
    return Helper::MathClamp(minimumDistance / 2 - 1, kHIT_DISTANCE_MIN, kHIT_DISTANCE_MAX);
}

QPoint DragRadius(unsigned alignment, const QPoint& center, const QPoint& p, const QPoint& current)
{
    // The axis the handle doesn't touch keeps its current radius. For example, a left handle with
    // the centre at x 200 and the pointer at 150 gives 50, floored at kRADIUS_FLOOR, and a pointer
    // past the centre also gets the floor.
    int rx = current.x();
    int ry = current.y();
    if (alignment & eLEFT)
        rx = Helper::MathMax(center.x() - p.x(), kRADIUS_FLOOR);
    else if (alignment & eRIGHT)
        rx = Helper::MathMax(p.x() - center.x(), kRADIUS_FLOOR);
    if (alignment & eTOP)
        ry = Helper::MathMax(center.y() - p.y(), kRADIUS_FLOOR);
    else if (alignment & eBOTTOM)
        ry = Helper::MathMax(p.y() - center.y(), kRADIUS_FLOOR);
    return QPoint(rx, ry);
}

float AdvanceBlinkPhase(float phase, float ms)
{
    const float sum = phase + ms;
    // The sum wraps modulo fBLINK_PERIOD, so period + 30 gives 30. The max against 0 keeps float
    // rounding from producing a negative phase.
    return Helper::MathMax(sum - std::floor(sum / fBLINK_PERIOD) * fBLINK_PERIOD, 0.0f);
}

unsigned OtherSlot(unsigned selected, unsigned highestUsed, bool next)
{
    // Unsigned wrap-around does the stepping: previous from 0 becomes UINT_MAX and then
    // highestUsed. With highestUsed 3, next from 3 gives 0 and previous from 0 gives 3. Slots
    // below highestUsed are not skipped even if unused.
    unsigned candidate = next ? selected + 1u : selected - 1u;
    if (candidate > highestUsed)
        candidate = next ? 0u : highestUsed;
    return candidate;
}

}  // namespace GeometryRules
