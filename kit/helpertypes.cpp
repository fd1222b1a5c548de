/*
 * Maps relative rectangles into pixel frames and implements the comparison, rounding and clamping
 * helpers of the Qt-based size and rectangle classes. It also registers CRectF with Qt's meta-type
 * system.
 */
#include "kit/helpertypes.h"

namespace Helper
{

namespace
{
// Makes the rectangle type known by name to queued connections and QVariant.
const int s_iCRectFMetaType = qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
}  // namespace

// For example, a frame with left 10, right 110 and a relative left of 0.25 gives Width() 100 and
// round(0.25 × 100) + 10 = 35.
SRangedRect<int> CombineRects(const SRangedRect<int>& frame, const SRangedRectRel& rel)
{
    SRangedRect<int> result;
    // The ranges are copied before any edge is set, so each setter below clamps its edge into the
    // frame's ranges. Setting the edges first would clamp them against the result's default 0..0
    // ranges.
    result.CopyRange(frame);
    const float w = static_cast<float>(frame.Width());
    const float h = static_cast<float>(frame.Height());
    result.SetLeft(MathRound(rel.Left() * w) + frame.Left());
    result.SetTop(MathRound(rel.Top() * h) + frame.Top());
    result.SetRight(MathRound(rel.Right() * w) + frame.Left());
    result.SetBottom(MathRound(rel.Bottom() * h) + frame.Top());
    return result;
}

bool CSizeF::IsGreater(const CSizeF& other) const
{
    return width() > other.width() && height() > other.height();
}

bool CSizeF::IsGreaterOrEqual(const CSizeF& other) const
{
    return width() >= other.width() && height() >= other.height();
}

CSize CSizeF::ToCSize(bool round) const
{
    // The float cast feeds MathRound, so 2.5 becomes 3. The other path truncates 2.9 to 2.
    if (round)
        return CSize(MathRound(static_cast<float>(width())), MathRound(static_cast<float>(height())));
    return CSize(static_cast<int>(width()), static_cast<int>(height()));
}

void CRect::Clamp(const QRect& r)
{
    // Each edge is clamped on its own. A rectangle lying wholly left of r collapses: left 5 and
    // right 8 against r.left 10 both become 10.
    setLeft(MathClamp(left(), r.left(), r.right()));
    setTop(MathClamp(top(), r.top(), r.bottom()));
    setRight(MathClamp(right(), r.left(), r.right()));
    setBottom(MathClamp(bottom(), r.top(), r.bottom()));
}

bool CRect::IsGreater(const CSize& s) const
{
    if (right() < left() || bottom() < top())
        return false;
    // The widths are inclusive. Left 0 and right 9 give 10, which is greater than a size width of
    // 9.
    return right() - left() + 1 > s.width() && bottom() - top() + 1 > s.height();
}

bool CRect::IsGreaterOrEqual(const CSize& s) const
{
    if (right() < left() || bottom() < top())
        return false;
    return right() - left() + 1 >= s.width() && bottom() - top() + 1 >= s.height();
}

}  // namespace Helper
