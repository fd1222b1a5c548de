// The RAW window's input lock: while a pick or a calculation runs, the application's
// clicks, keys and wheel are swallowed (a pick's target keeps its own mouse input), the
// forbidden cursor shows, a second lock is refused, Escape's abort reaches the target, the
// window cannot be rejected; unlocking leaves no filter, connection or cursor behind.
#include <QtTest>
#include <QHBoxLayout>

#include "gui/raw/rawmodule.h"
#include "test_registry.h"

namespace {

// Counts the mouse, key and wheel events it receives; OnAbort counts aborts.
class Target : public QWidget
{
    Q_OBJECT
public:
    int presses = 0, moves = 0, keys = 0, wheels = 0, aborts = 0;

public slots:
    void OnAbort() { ++aborts; }

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

void Wheel(QWidget* w)
{
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void Poke(QWidget* w)
{
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_A);
    Wheel(w);
}

}  // namespace

class RawModuleLockTest : public QObject
{
    Q_OBJECT

private slots:
    void lockSwallowsInputButTheTargetsMouseAndUnlockLeavesNothing()
    {
        CRawModule window;
        QWidget host;
        auto* target = new Target;
        auto* other = new Target;
        auto* layout = new QHBoxLayout(&host);
        layout->addWidget(target);
        layout->addWidget(other);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        QVERIFY(window.DisableControls(target));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QVERIFY(!window.DisableControls(nullptr));  // the first target keeps the input
        Poke(target);
        Poke(other);
        QCOMPARE(target->presses, 1);
        QCOMPARE(target->keys + target->wheels, 0);
        QCOMPARE(other->presses + other->keys + other->wheels, 0);
        emit window.SigAbort();
        QCOMPARE(target->aborts, 1);

        // A calculation: nothing passes, the target neither.
        window.EnableControls();
        QVERIFY(window.DisableControls(nullptr));
        Poke(target);
        QCOMPARE(target->presses, 1);
        window.open();
        window.reject();
        QVERIFY(window.isVisible());

        window.EnableControls();
        QVERIFY(!QApplication::overrideCursor());
        emit window.SigAbort();
        QCOMPARE(target->aborts, 1);
        Poke(other);
        QCOMPARE(other->presses, 1);
        QCOMPARE(other->keys, 1);
        QCOMPARE(other->wheels, 1);
        window.reject();
        QVERIFY(!window.isVisible());
    }

    void destructionWhileLockedRemovesTheFilterAndCursor()
    {
        Target other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        {
            CRawModule window;
            QVERIFY(window.DisableControls(nullptr));
        }
        QVERIFY(!QApplication::overrideCursor());
        Poke(&other);
        QCOMPARE(other.presses, 1);
        QCOMPARE(other.keys, 1);
    }
};

NEVKO_REGISTER_QTEST(RawModuleLockTest)
#include "rawmodulelock_test.moc"
