// The luminance threshold bar: positions in the gradient rectangle, the minimum distance
// between the thresholds, dragging, hover reach, double click, and what it paints enabled
// and disabled.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "gui/views/comparedivider.h"
#include "gui/views/luminancebar.h"
#include "test_registry.h"

namespace {

void Send(QWidget* target, QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF at(x, 20);
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// A bar whose gradient rectangle is 100 pixels wide from x = 4, rendered once.
struct Bar {
    CLuminanceLabel label{nullptr};
    Bar()
    {
        label.resize(108, 29);
        label.Update(1);
    }
};

}  // namespace

class LuminanceBarTest : public QObject
{
    Q_OBJECT

private slots:
    void positionsAndReset()
    {
        Bar bar;
        CLuminanceLabel& l = bar.label;
        QCOMPARE(l.GetGradientRect(), QRect(QPoint(4, 1), QPoint(103, 17)));
        QCOMPARE(l.GetPos(0.0f), 4);
        QCOMPARE(l.GetPos(1.0f), 103);
        QCOMPARE(l.GetPos(1.0f / 22.0f), 9);
        QCOMPARE(l.GetXPosRel(4).Get(), 0.0f);
        QCOMPARE(l.GetXPosRel(54).Get(), 0.5f);
        QCOMPARE(l.GetXPosRel(500).Get(), 0.99f);  // clamped to the last column

        QCOMPARE(l.GetPosRel(0), 1.0f / 22.0f);
        QCOMPARE(l.GetPosRel(1), 21.0f / 22.0f);
        QCOMPARE(l.GetPosRel(2), 0.0f);
        l.SetHandlePos(0, 0.3f);
        l.Reset();
        QCOMPARE(l.GetPosRel(0), 0.045454547f);
        QCOMPARE(l.GetPosRel(1), 0.95454544f);
    }

    void handlesKeepTheirDistance()
    {
        Bar bar;
        CLuminanceLabel& l = bar.label;
        l.SetHandlePos(1, 0.52f);
        l.SetHandlePos(0, 0.5f);
        QCOMPARE(l.GetPosRel(1), 0.55f);
        l.SetHandlePos(1, 0.2f);
        QCOMPARE(l.GetPosRel(0), 0.15f);
        l.SetHandlePos(0, 7.0f);  // clamped to 1
        QCOMPARE(l.GetPosRel(0), 1.0f);
        QCOMPARE(l.GetPosRel(1), 1.0f);
        l.SetHandlePos(2, 0.3f);  // ignored
        QCOMPARE(l.GetPosRel(0), 1.0f);
    }

    void draggingStopsAtTheLimits()
    {
        Bar bar;
        CLuminanceLabel& l = bar.label;
        QSignalSpy updates(&l, &CLuminanceLabel::SigUpdate);
        // Handle 0 dragged to the far right stops at 0.95 and pushes handle 1 to 1.
        Send(&l, QEvent::MouseMove, l.GetPos(l.GetPosRel(0)), Qt::NoButton, Qt::NoButton);
        QCOMPARE(l.GetMouseOverHandle(), 0u);
        Send(&l, QEvent::MouseButtonPress, l.GetPos(l.GetPosRel(0)), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(l.GetActiveHandle(), 0u);
        Send(&l, QEvent::MouseMove, 400, Qt::NoButton, Qt::LeftButton);
        QVERIFY(qFuzzyCompare(l.GetPosRel(0), 0.95f));
        QVERIFY(qFuzzyCompare(l.GetPosRel(1), 1.0f));
        Send(&l, QEvent::MouseButtonRelease, 400, Qt::LeftButton, Qt::NoButton);
        QVERIFY(l.GetActiveHandle() > 1);
        QVERIFY(updates.count() >= 4);

        // Handle 1 dragged to the far left stops at 0.05 and pushes handle 0 to 0.
        l.Reset();
        const int x1 = l.GetPos(l.GetPosRel(1));
        Send(&l, QEvent::MouseMove, x1 + 3, Qt::NoButton, Qt::NoButton);
        Send(&l, QEvent::MouseButtonPress, x1 + 3, Qt::LeftButton, Qt::LeftButton);
        Send(&l, QEvent::MouseMove, -50, Qt::NoButton, Qt::LeftButton);
        QVERIFY(qFuzzyCompare(l.GetPosRel(1), 0.05f));
        QCOMPARE(l.GetPosRel(0), 0.0f);
        // The grab offset is kept: moving by 20 pixels from the press moves the handle 20.
        l.Reset();
        Send(&l, QEvent::MouseButtonRelease, 0, Qt::LeftButton, Qt::NoButton);
        Send(&l, QEvent::MouseMove, x1 + 3, Qt::NoButton, Qt::NoButton);
        Send(&l, QEvent::MouseButtonPress, x1 + 3, Qt::LeftButton, Qt::LeftButton);
        Send(&l, QEvent::MouseMove, x1 - 17, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(l.GetPos(l.GetPosRel(1)), x1 - 20);
    }

    void hoverReachAndDoubleClick()
    {
        Bar bar;
        CLuminanceLabel& l = bar.label;
        l.SetHandlePos(0, 0.3f);
        const int x = l.GetPos(0.3f);
        Send(&l, QEvent::MouseMove, x + 8, Qt::NoButton, Qt::NoButton);
        QCOMPARE(l.GetMouseOverHandle(), 0u);
        Send(&l, QEvent::MouseMove, x - 9, Qt::NoButton, Qt::NoButton);
        QVERIFY(l.GetMouseOverHandle() > 1);

        // A double click elsewhere moves nothing; on a handle restores its default (the
        // base handler then also passes it on as a press).
        Send(&l, QEvent::MouseButtonDblClick, x - 9, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(l.GetPosRel(0), 0.3f);
        QCOMPARE(l.GetPosRel(1), 21.0f / 22.0f);
        Send(&l, QEvent::MouseButtonRelease, x - 9, Qt::LeftButton, Qt::NoButton);
        l.SetHandlePos(1, 0.32f);
        Send(&l, QEvent::MouseMove, x, Qt::NoButton, Qt::NoButton);
        QSignalSpy updates(&l, &CLuminanceLabel::SigUpdate);
        Send(&l, QEvent::MouseButtonDblClick, x, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(l.GetPosRel(0), 1.0f / 22.0f);
        QCOMPARE(l.GetPosRel(1), 0.32f);
        QVERIFY(updates.count() >= 1);
        // Leaving clears the hover.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&l, &leave);
        QVERIFY(l.GetMouseOverHandle() > 1);
    }

    void withoutPictureTheMouseIsIgnored()
    {
        CLuminanceLabel l(nullptr);
        l.resize(8, 29);  // too narrow for a ramp: no picture
        l.Update(1);
        QVERIFY(l.pixmap().isNull());
        QSignalSpy updates(&l, &CLuminanceLabel::SigUpdate);
        Send(&l, QEvent::MouseMove, 4, Qt::NoButton, Qt::NoButton);
        QCOMPARE(updates.count(), 0);
        QVERIFY(l.GetMouseOverHandle() > 1);
    }

    void paintingEnabledAndDisabled()
    {
        Bar bar;
        CLuminanceLabel& l = bar.label;
        l.SetHandlePos(0, 0.3f);
        l.SetHandlePos(1, 0.8f);  // off its default line
        l.Update(1);
        QImage image = l.grab().toImage();
        const int handle = l.GetPos(0.3f), mark = l.GetPos(1.0f / 22.0f);
        QCOMPARE(QColor(image.pixel(handle, 8)), QColor(192, 0, 0));  // threshold line
        QCOMPARE(QColor(image.pixel(mark, 8)), QColor(192, 0, 255));  // default position line
        QCOMPARE(QColor(image.pixel(l.GetPos(21.0f / 22.0f), 8)), QColor(255, 192, 0));
        QVERIFY(image.pixel(handle, 22) != image.pixel(handle, 28));  // grip below the ramp

        // Disabled with mode 0: the dimmed ramp, no lines, no handles.
        l.setEnabled(false);
        l.Update(0);
        image = l.grab().toImage();
        const QRgb ramp = image.pixel(handle + 2, 8);
        QVERIFY(qRed(ramp) == qGreen(ramp) && qGreen(ramp) == qBlue(ramp));
        QVERIFY(qGray(image.pixel(handle, 8)) == qRed(image.pixel(handle, 8)));  // grey, no red line
        QVERIFY(qRed(image.pixel(mark, 8)) == qBlue(image.pixel(mark, 8)));
        QCOMPARE(l.AdjustColor(QColor(100, 100, 100)), QColor(100, 100, 100).darker(255));
        l.setEnabled(true);
        QCOMPARE(l.AdjustColor(QColor(100, 100, 100)), QColor(100, 100, 100));
    }
};

NEVKO_REGISTER_QTEST(LuminanceBarTest)
#include "luminancebar_test.moc"
