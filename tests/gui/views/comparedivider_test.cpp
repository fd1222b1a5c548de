// The compare divider: its end points for every orientation and position in a 299 x 199
// frame (margins 10 and 20, the diagonal rail), clipping, relative points, the hover reach
// and the press, jump and drag behaviour.
#include <QMouseEvent>
#include <QtTest>

#include <cmath>
#include <cstdlib>

#include "gui/views/comparedivider.h"
#include "test_registry.h"

namespace {

// The frame a 300 x 200 fit gives (exclusive right and bottom), offset by (dx, dy).
Helper::SRangedRect<int> Frame(int w, int h, int dx = 0, int dy = 0)
{
    Helper::SRangedRect<int> f;
    f.SetRange(Helper::SRange<int>(0, w + dx + 50), Helper::SRange<int>(0, h + dy + 50));
    f.Set(dx, dy, dx + w, dy + h);
    return f;
}

CCompareDivider Divider(CCompareDivider::EOrientation o, float position, int w = 300, int h = 200)
{
    CCompareDivider d;
    d.SetImageFrame(Frame(w, h));
    d.SetOrientation(o);
    d.SetPosition(position);
    return d;
}

// Rounding of a half-way base line: a divider moved by whole pixels may land one off.
bool Near(int a, int b)
{
    return std::abs(a - b) <= 1;
}

void Send(CCompareDivider& d, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(at), button, buttons, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        d.OnMousePressEvent(&e);
    else if (type == QEvent::MouseButtonRelease)
        d.OnMouseReleaseEvent(&e);
    else
        d.OnMouseMoveEvent(&e);
}

}  // namespace

class CompareDividerTest : public QObject
{
    Q_OBJECT

private slots:
    void pointsInTheFrame()
    {
        CCompareDivider d;
        QVERIFY(!d.IsAvailable());
        QCOMPARE(d.GetDividerPoints(), QLine());
        d.SetImageFrame(Frame(300, 200));
        QVERIFY(d.IsAvailable());
        QCOMPARE(d.GetImageFrame().Right(), 299);
        QCOMPARE(d.GetImageFrame().Bottom(), 199);

        d.SetOrientation(CCompareDivider::eVertical);
        QCOMPARE(d.GetDividerRailLen(), 299.0f);
        QCOMPARE(d.GetDividerPoints(), QLine(150, 0, 150, 199));
        Helper::SRangedPointRel a, b;
        d.GetDividerPointsRel(a, b);
        QCOMPARE(a.X(), 150.0f / 299.0f);
        QCOMPARE(a.Y(), 0.0f);
        QCOMPARE(b.Y(), 1.0f);

        // Positions 0 and 1 stop at the margin of 10 pixels.
        struct Case {
            CCompareDivider::EOrientation o;
            float position;
            QLine line;
        };
        const Case cases[] = {
            {CCompareDivider::eVertical, 0.0f, QLine(10, 0, 10, 199)},
            {CCompareDivider::eVertical, 1.0f, QLine(289, 0, 289, 199)},
            {CCompareDivider::eHorizontal, 0.0f, QLine(0, 189, 299, 189)},
            {CCompareDivider::eHorizontal, 1.0f, QLine(0, 10, 299, 10)},
            {CCompareDivider::eHorizontal, 0.5f, QLine(0, 100, 299, 100)},
        };
        for (const Case& c : cases)
            QCOMPARE(Divider(c.o, c.position).GetDividerPoints(), c.line);
    }

    void diagonalRailMarginAndClipping()
    {
        CCompareDivider d = Divider(CCompareDivider::eDiagonal1, 0.5f);
        QVERIFY(std::fabs(d.GetDividerRailLen() - 331.3f) < 0.05f);
        QCOMPARE(d.GetDividerPoints(), QLine(299, 0, 0, 199));
        QCOMPARE(Divider(CCompareDivider::eDiagonal2, 0.5f).GetDividerPoints(), QLine(0, 0, 299, 199));
        // The margin is 20 along the rail: the divider at position 0 lies 20 pixels from the
        // rail's start, which passes through the upper left corner (first diagonal).
        for (auto o : {CCompareDivider::eDiagonal1, CCompareDivider::eDiagonal2}) {
            for (float position : {0.0f, 0.05f}) {  // 0.05 x 331.3 = 16.6 stays at the margin
                CCompareDivider e = Divider(o, position);
                const QPoint corner = o == CCompareDivider::eDiagonal1 ? QPoint(0, 0) : QPoint(0, 199);
                QVERIFY2(std::fabs(std::fabs(e.GetDistance(corner)) - 20.0f) < 1.5f,
                         qPrintable(QString::number(e.GetDistance(corner))));
            }
            // Every position keeps both end points inside the frame.
            for (int k = 0; k <= 20; ++k) {
                const QLine line = Divider(o, k / 20.0f).GetDividerPoints();
                for (QPoint p : {line.p1(), line.p2()})
                    QVERIFY(p.x() >= 0 && p.x() <= 299 && p.y() >= 0 && p.y() <= 199);
            }
        }
        // A rail of at most twice the margin keeps the divider in the middle.
        QCOMPARE(Divider(CCompareDivider::eVertical, 0.0f, 20, 200).GetDividerPoints().x1(), 10);
        QCOMPARE(Divider(CCompareDivider::eVertical, 1.0f, 20, 200).GetDividerPoints().x1(), 10);

        // Clipping moves each end point onto the frame along the line's slope.
        const Helper::SRangedRect<int> frame = d.GetImageFrame();
        QCOMPARE(d.ClipToRect(QLine(-10, 50, 310, 50), frame), QLine(0, 50, 299, 50));
        QCOMPARE(d.ClipToRect(QLine(-100, -100, 400, 400), frame), QLine(0, 0, 199, 199));
    }

    void smallFramesAndZeroLength()
    {
        CCompareDivider d;
        d.SetImageFrame(Frame(9, 200));
        d.SetOrientation(CCompareDivider::eVertical);
        QVERIFY(!d.IsAvailable());
        Helper::SRangedPointRel a(0.5f, 0.5f), b(0.5f, 0.5f);
        d.GetDividerPointsRel(a, b);
        QCOMPARE(a.X(), 0.0f);
        QCOMPARE(b.Y(), 0.0f);
        QVERIFY(!d.IsHittingDivider(QPoint(0, 0)));  // zero line: never hit
        QCOMPARE(d.GetDistance(QPoint(0, 0)), 3.4028235e38f);
        d.SetImageFrame(Frame(10, 10));
        QVERIFY(d.IsAvailable());
    }

    void hoverReachAndPressJumpDrag()
    {
        CCompareDivider d = Divider(CCompareDivider::eVertical, 0.5f);  // at x = 150
        QCOMPARE(d.GetDistance(QPoint(140, 50)), 10.0f);                  // xd - x
        const struct {
            int x;
            bool hover;
        } reach[] = {{138, true}, {137, false}, {162, true}, {163, false}};
        for (const auto& r : reach) {
            Send(d, QEvent::MouseMove, QPoint(r.x, 50), Qt::NoButton, Qt::NoButton);
            QCOMPARE(d.IsHovered(), r.hover);
        }
        // A move with a button held and no drag leaves the hover flag alone.
        Send(d, QEvent::MouseMove, QPoint(150, 50), Qt::NoButton, Qt::LeftButton);
        QVERIFY(!d.IsHovered());

        // A press 5 pixels away from the hovered divider drags it without moving it.
        Send(d, QEvent::MouseMove, QPoint(155, 50), Qt::NoButton, Qt::NoButton);
        Send(d, QEvent::MouseButtonPress, QPoint(155, 50), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(d.IsDragging());
        QCOMPARE(d.GetDividerPoints().x1(), 150);
        Send(d, QEvent::MouseMove, QPoint(205, 80), Qt::NoButton, Qt::LeftButton);
        QVERIFY(Near(d.GetDividerPoints().x1(), 200));  // the grab offset is kept
        Send(d, QEvent::MouseButtonRelease, QPoint(205, 80), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!d.IsDragging());
        QVERIFY(d.IsHovered());  // re-evaluated at the release point

        // A press 100 pixels to the right jumps there and drags.
        Send(d, QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::NoButton);
        QVERIFY(!d.IsHovered());
        Send(d, QEvent::MouseButtonPress, QPoint(100, 50), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(Near(d.GetDividerPoints().x1(), 100));
        QVERIFY(d.IsDragging());
        Send(d, QEvent::MouseMove, QPoint(3, 50), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(d.GetDividerPoints().x1(), 10);  // the margin holds
        d.OnLeaveEvent(nullptr);
        QVERIFY(!d.IsDragging() && !d.IsHovered());

        // A press outside the frame, or with the other button, does nothing.
        CCompareDivider e;
        e.SetImageFrame(Frame(300, 200, 20, 20));
        e.SetOrientation(CCompareDivider::eVertical);
        const QLine before = e.GetDividerPoints();
        Send(e, QEvent::MouseButtonPress, QPoint(10, 60), Qt::LeftButton, Qt::LeftButton);
        Send(e, QEvent::MouseButtonPress, QPoint(60, 60), Qt::RightButton, Qt::RightButton);
        QCOMPARE(e.GetDividerPoints(), before);
        QVERIFY(!e.IsDragging());
        // The frame test includes its edges.
        QVERIFY(e.IsHittingFrame(QPoint(20, 20)) && e.IsHittingFrame(QPoint(319, 219)));
        QVERIFY(!e.IsHittingFrame(QPoint(320, 100)));
    }

    void resetForgetsEverything()
    {
        CCompareDivider d = Divider(CCompareDivider::eHorizontal, 0.2f);
        d.Reset();
        QVERIFY(!d.IsAvailable());
        QCOMPARE(d.GetOrientation(), CCompareDivider::eNone);
        QCOMPARE(d.GetPosition(), 0.0f);
        // The position is relative: it keeps its place when the frame changes size.
        CCompareDivider e = Divider(CCompareDivider::eVertical, 0.25f);
        const float position = e.GetPosition();
        e.SetImageFrame(Frame(600, 400));
        QCOMPARE(e.GetPosition(), position);
    }
};

NEVKO_REGISTER_QTEST(CompareDividerTest)
#include "comparedivider_test.moc"
