/*
 * Tests for the ranged value, point and rect templates and for the size, rect and image-metric
 * types. They fix the clamping rules: a value is clamped into its stored range by Set, by
 * assignment and by a range change, a reversed range clamps like an ordered one, a copy is not
 * re-clamped, and equality compares values but not ranges. The relative forms must stay within [0,
 * 1], and CombineRects must map a relative rect into a pixel frame with rounding.
 */
#include "kit/helpertypes.h"

#include <gtest/gtest.h>

#include <QVariant>

using namespace Helper;

TEST(HelperTypes, RangedValueClampsIntoItsRange)
{
    SRangedValue<int> v;
    EXPECT_EQ(v.GetRange().Min(), 0);
    EXPECT_EQ(v.GetRange().Max(), 0);
    v.Set(7);
    EXPECT_EQ(v.Get(), 0);  // default range [0, 0]

    struct SCase
    {
        int set;
        int expected;
    };
    v.SetRange(SRange<int>(10, 0));  // stored reversed
    // Set and assignment must clamp alike: 20 gives 10 and -5 gives 0 even though the range is
    // stored as (10, 0).
    for (const SCase& c : {SCase{20, 10}, SCase{-5, 0}, SCase{5, 5}})
    {
        v.Set(c.set);
        EXPECT_EQ(static_cast<int>(v), c.expected) << "Set(" << c.set << ")";
        v = c.set;
        EXPECT_EQ(v.Get(), c.expected) << "= " << c.set;
    }
    EXPECT_EQ(v.GetRange().Min(), 10);  // range kept as stored

    SRangedValue<int> w;
    w.SetRange(SRange<int>(0, 10));
    w.Set(5);
    // Value 5 lies below the new range [6, 8] and ends at 6; rescaling from [0, 10] would have
    // given 7.
    w.SetRange(SRange<int>(6, 8));
    EXPECT_EQ(w.Get(), 6);  // re-clamped, not rescaled

    SRangedValue<int> away;
    away.SetRange(SRange<int>(3, 9));
    away.Clr();
    EXPECT_EQ(away.Get(), 3);  // nearest bound to 0

    // A copy keeps value and range without re-clamping.
    SRangedValue<float> raw;
    // value and range are public fields, so writing them directly skips the clamp and leaves 5
    // outside [0, 1].
    raw.value = 5.0f;
    raw.range = SRange<float>(0.0f, 1.0f);
    const SRangedValue<float> copy = raw;
    EXPECT_EQ(copy.Get(), 5.0f);
}

TEST(HelperTypes, RelativeFormsStayInUnitRange)
{
    // The relative value is fixed to [0, 1]: 1.5 gives 1, -0.2 gives 0, and the default is 0.
    EXPECT_EQ(SRangedValueRel(1.5f).Get(), 1.0f);
    SRangedValueRel rel;
    EXPECT_EQ(rel.Get(), 0.0f);
    rel = 0.4f;
    EXPECT_EQ(rel.Get(), 0.4f);
    rel = -0.2f;
    EXPECT_EQ(rel.Get(), 0.0f);

    // Each axis is clamped on its own: x 2 gives 1 and y -1 gives 0.
    const SRangedPointRel point(2.0f, -1.0f);
    EXPECT_EQ(point.X(), 1.0f);
    EXPECT_EQ(point.Y(), 0.0f);

    SRangedRectRel rect;
    EXPECT_EQ(rect.Left(), 0.0f);
    EXPECT_EQ(rect.GetXRange().Max(), 1.0f);
    // Set takes left, top, right and bottom, and clamps each edge: left -1 gives 0 and right 3
    // gives 1.
    rect.Set(-1.0f, 0.25f, 3.0f, 0.75f);
    EXPECT_EQ(rect.Left(), 0.0f);
    EXPECT_EQ(rect.Right(), 1.0f);
}

TEST(HelperTypes, RangedPointComparesValuesOnly)
{
    SRangedPoint<int> a;
    // The range is x 0..10 and y 0..5, so Set(20, -3) clamps to (10, 0).
    a.SetRange(0, 10, 0, 5);
    a.Set(20, -3);
    EXPECT_EQ(a.X(), 10);
    EXPECT_EQ(a.Y(), 0);
    EXPECT_EQ(static_cast<QPoint>(a), QPoint(10, 0));

    SRangedPoint<int> b;
    b.SetRange(SRange2D<int>(SRange<int>(0, 100), SRange<int>(-5, 5)));
    b.Set(10, 0);
    // The ranges differ but the values match, and only the values are compared.
    EXPECT_TRUE(a == b);
    b.SetY(1);
    EXPECT_TRUE(a != b);
}

TEST(HelperTypes, RangedRectEdgesAndMaximise)
{
    SRangedRect<int> rect;
    rect.SetRange(SRange<int>(0, 99), SRange<int>(0, 49));
    // Maximise moves the edges to the range limits 0..99 and 0..49. Width is right minus left, 99,
    // while the QRect conversion counts pixels inclusively, giving 100.
    rect.Maximise();
    EXPECT_EQ(rect.Width(), 99);
    EXPECT_EQ(rect.Height(), 49);
    const QRect q = rect;
    EXPECT_EQ(q.width(), 100);
    EXPECT_EQ(q.height(), 50);
    EXPECT_FALSE(rect.IsEmpty());

    SRangedRect<int> crossed;
    // CopyRange takes only the ranges; edges set one at a time are not swapped, and a crossed rect
    // reports width 0 and counts as empty.
    crossed.CopyRange(rect);
    crossed.SetLeft(30);
    crossed.SetRight(20);
    EXPECT_EQ(crossed.Left(), 30);  // no reordering
    EXPECT_EQ(crossed.Right(), 20);
    EXPECT_EQ(crossed.Width(), 0);
    EXPECT_TRUE(crossed.IsEmpty());

    // Each edge is clamped into its axis range without reordering: top 60 becomes 49 while bottom
    // stays 10, so the rect is left upside down.
    crossed.Set(-10, 60, 500, 10);
    EXPECT_EQ(crossed.Left(), 0);
    EXPECT_EQ(crossed.Top(), 49);
    EXPECT_EQ(crossed.Right(), 99);
    EXPECT_EQ(crossed.Bottom(), 10);
    EXPECT_EQ(crossed.GetYRange().Max(), 49);  // bottom-right shares the range

    SRangedRect<int> inner;
    inner.CopyRange(rect);
    inner.Set(10, 5, 40, 30);
    // InheritRange makes the current edges the new ranges, x 10..40 and y up to 30, so a later
    // SetRight(90) is clamped to 40.
    inner.InheritRange();
    EXPECT_EQ(inner.GetXRange().Min(), 10);
    EXPECT_EQ(inner.GetXRange().Max(), 40);
    EXPECT_EQ(inner.GetRange().Y().Max(), 30);
    inner.SetRight(90);
    EXPECT_EQ(inner.Right(), 40);

    SRangedRect<int> same;
    same.SetRange(SRange<int>(0, 1000), SRange<int>(0, 1000));
    same.Set(10, 5, 40, 30);
    EXPECT_TRUE(same == inner);  // ranges ignored
}

TEST(HelperTypes, CombineRectsMapsRelativeIntoPixels)
{
    SRangedRect<int> frame;
    frame.SetRange(SRange<int>(0, 99), SRange<int>(0, 49));
    frame.Maximise();

    SRangedRectRel rel;
    rel.Set(0.5f, 0.5f, 1.0f, 1.0f);
    // Each relative edge is scaled by the frame's extent, 99 or 49, and rounded, so 1.0 lands
    // exactly on the far edge.
    const SRangedRect<int> r = CombineRects(frame, rel);
    EXPECT_EQ(r.Left(), 50);  // MathRound(49.5)
    EXPECT_EQ(r.Top(), 25);   // MathRound(24.5)
    EXPECT_EQ(r.Right(), 99);
    EXPECT_EQ(r.Bottom(), 49);

    // An offset frame: edges shift by its left and top and stay inside its ranges.
    SRangedRect<int> offset;
    offset.SetRange(SRange<int>(10, 30), SRange<int>(100, 110));
    offset.Maximise();
    rel.Set(0.0f, 0.25f, 1.0f, 1.0f);
    // The extents are 20 and 10, so relative 0.25 becomes 2.5 and rounds to 3; the result carries
    // the frame's ranges, as the x minimum of 10 shows.
    const SRangedRect<int> o = CombineRects(offset, rel);
    EXPECT_EQ(o.Left(), 10);
    EXPECT_EQ(o.Top(), 103);  // MathRound(2.5) + 100
    EXPECT_EQ(o.Right(), 30);
    EXPECT_EQ(o.Bottom(), 110);
    EXPECT_EQ(o.GetXRange().Min(), 10);
}

TEST(HelperTypes, SizesAndRects)
{
    // A default CSize is (-1, -1). ToCSize(true) rounds halves away from zero and false truncates
    // toward zero: 2.5 gives 3 or 2, and -2.5 gives -3 or -2. IsGreater needs both sides strictly
    // larger, while IsGreaterOrEqual allows equality.
    EXPECT_EQ(CSize(), QSize(-1, -1));
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(true), CSize(3, -3));
    EXPECT_EQ(CSizeF(2.5, -2.5).ToCSize(false), CSize(2, -2));
    EXPECT_TRUE(CSizeF(3, 3).IsGreater(CSizeF(2, 2)));
    EXPECT_FALSE(CSizeF(3, 2).IsGreater(CSizeF(2, 2)));
    EXPECT_TRUE(CSizeF(3, 2).IsGreaterOrEqual(CSizeF(2, 2)));

    // Corners are inclusive, so (0,0)-(9,9) is 10x10 and is not greater than 10x10; a rect with
    // left beyond right fails even against 0x0.
    EXPECT_TRUE(CRect(QPoint(0, 0), QPoint(10, 10)).IsGreater(CSize(10, 10)));
    EXPECT_FALSE(CRect(QPoint(0, 0), QPoint(9, 9)).IsGreater(CSize(10, 10)));
    EXPECT_TRUE(CRect(QPoint(0, 0), QPoint(9, 9)).IsGreaterOrEqual(CSize(10, 10)));
    EXPECT_FALSE(CRect(QPoint(5, 0), QPoint(4, 9)).IsGreaterOrEqual(CSize(0, 0)));  // invalid

    CRect clamp(QPoint(-5, 3), QPoint(50, 80));
    // Each edge is clamped into the bounds: left -5 gives 0, right 50 gives 20 and bottom 80 gives
    // 40, while top 3 already lies inside.
    clamp.Clamp(QRect(QPoint(0, 0), QPoint(20, 40)));
    EXPECT_EQ(clamp, QRect(QPoint(0, 3), QPoint(20, 40)));

    // CRectF is registered under its qualified name and survives a round trip through QVariant.
    const QVariant variant = QVariant::fromValue(CRectF(1, 2, 3, 4));
    EXPECT_EQ(variant.value<CRectF>(), QRectF(1, 2, 3, 4));
    EXPECT_TRUE(QMetaType::fromName("Helper::CRectF").isValid());
}

TEST(HelperTypes, ImageMetric)
{
    // A default metric is invalid with size 0x0; a zero dimension also makes it invalid, and
    // equality compares both the pointer and the size.
    SImageMetric none;
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.size, QSize(0, 0));

    unsigned short pixels[4] = {};
    EXPECT_FALSE(SImageMetric(pixels, CSize(0, 2)).IsValid());
    SImageMetric a(pixels, CSize(2, 2));
    EXPECT_TRUE(a.IsValid());
    EXPECT_TRUE(a != SImageMetric(pixels, CSize(2, 1)));
    EXPECT_TRUE(a == SImageMetric(pixels, CSize(2, 2)));
    // Reset clears the pointer, and Set with a valid pointer and size makes the metric valid
    // again.
    a.Reset();
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(a.data, nullptr);
    a.Set(pixels + 1, CSize(1, 1));
    EXPECT_TRUE(a.IsValid());
}
