// The geometry painter window over an operator's geometry picker (offscreen): Show without
// a picker, the buttons and sliders with 0, 1 and 32 shapes, a new shape written into the
// picker once, slider drags that re-render and write once at the release, move shortcuts
// that work only while the pointer is over the window, the overlay and shading gone when it
// leaves, the strength menu, closing by the title bar, Refresh after a chain run, the pulse
// on a stepped clock and a render that waits for the launch guard.
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/RZ_launchguard.h"
#include "engine/core/RZ_system.h"
#include "gui/windows/cropwindow.h"
#include "gui/views/geometrylabel.h"
#include "gui/painters/geometrypainter.h"
#include "gui/painters/geometrypaintercontrols.h"
#include "gui/painters/geometryslot.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/shortcutshelper.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

constexpr int kW = 400, kH = 300;

double g_Now = 1000.0;
double SteppedClock() { return g_Now; }

// The operator's side: a geometry picker whose value updates count as chain runs, after
// each of which the main window refreshes the painter; and a picture source.
struct SOperator
{
    HDRPositionPicker picker{HDRPositionPicker::eGEOMETRY, QString(), nullptr};
    std::vector<unsigned short> picture = std::vector<unsigned short>(size_t(kW) * kH * 3, 0x4000);
    int runs = 0;

    explicit SOperator(CGeometryPainter& w)
    {
        QObject::connect(&picker, &HDRPositionPicker::valueUpdated, &w, [this, &w] {
            ++runs;
            w.Refresh();
        });
        w.SetPictureSource([this](int* width, int* height) {
            *width = kW;
            *height = kH;
            return static_cast<const unsigned short*>(picture.data());
        });
    }
    std::vector<float> Values() const
    {
        std::vector<float> v(kGeometryFloats, 0.0f);
        picker.GetValues(v.data());
        return v;
    }
};

// Runs body while the window is open on the operator's picker, then finishes with
// "Beenden"; returns Show's answer.
bool WhileOpen(CGeometryPainter& w, SOperator& op, const std::function<void()>& body)
{
    QTimer::singleShot(0, &w, [&] {
        body();
        if (w.isVisible())
            w.OnFinish();
    });
    return w.Show(&op.picker, QStringLiteral("Tonwertkorrektur"));
}

void Enter(CGeometryPainter& w)
{
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
    QCoreApplication::sendEvent(&w, &enter);
}

void Leave(CGeometryPainter& w)
{
    QCursor::setPos(w.geometry().bottomRight() + QPoint(40, 40));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&w, &leave);
}

}  // namespace

class GeometryPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { CCropWindow::s_ScreenGeometry = [] { return QRect(0, 0, 1440, 900); }; }

    void showWithoutPicker()
    {
        CGeometryPainter w(nullptr);
        QCOMPARE(g_pGeometryPainter, &w);
        QCOMPARE(w.size(), QSize(1152, 720));
        QVERIFY(!w.Show(nullptr, QStringLiteral("x")));
        QVERIFY(!w.isVisible());
        QVERIFY(!w.Refresh());
    }

    void buttonsSlidersAndFirstShape()
    {
        CGeometryPainter w(nullptr);
        SOperator op(w);
        bool ran = false;
        QVERIFY(WhileOpen(w, op, [&] {
            CGePaBottomControls* b = w.BottomControls();
            CGePaTopControls* t = w.TopControls();
            QCOMPARE(w.TitleLabel()->text(), QStringLiteral("Tonwertkorrektur"));
            for (QPushButton* off : {b->ResetButton(), b->InvertAllButton(), b->SelectNextButton(),
                                     b->SelectPreviousButton(), b->InvertSelectedButton(), b->DuplicateButton(),
                                     b->DeleteButton()})
                QVERIFY(!off->isEnabled());
            QVERIFY(b->AddPositiveButton()->isEnabled());
            QVERIFY(b->AddNegativeButton()->isEnabled());
            QVERIFY(!t->RoundnessSlider()->isEnabled());
            QVERIFY(b->DisplayButton(0)->isChecked());

            b->AddPositiveButton()->click();
            QCOMPARE(op.runs, 1);
            const std::vector<float> v = op.Values();
            const float expected[8] = {1.0f, 0.25f, 0.25f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
            for (int i = 0; i < 8; ++i)
                QCOMPARE(v[i], expected[i]);
            QCOMPARE(t->RoundnessSlider()->GetValueInt(), 50);
            QCOMPARE(t->SharpnessSlider()->GetValueInt(), 50);
            QCOMPARE(t->StrengthSlider()->GetValueInt(), 100);
            QVERIFY(t->StrengthSlider()->isEnabled());
            QVERIFY(b->DeleteButton()->isEnabled());
            QVERIFY(b->DuplicateButton()->isEnabled());
            QVERIFY(b->ResetButton()->isEnabled());
            QVERIFY(!b->SelectNextButton()->isEnabled());

            while (w.Canvas()->IsGeometryUnused())
                b->AddNegativeButton()->click();
            QCOMPARE(op.runs, 32);
            QCOMPARE(op.Values()[8 * 31], 2.0f);
            QVERIFY(!b->AddPositiveButton()->isEnabled());
            QVERIFY(!b->AddNegativeButton()->isEnabled());
            QVERIFY(!b->DuplicateButton()->isEnabled());
            QVERIFY(b->SelectNextButton()->isEnabled());
            b->SelectPreviousButton()->click();
            QCOMPARE(w.Canvas()->GetSelectedGeometry(), 30u);
            QCOMPARE(op.runs, 32);  // a selection does not run the operator

            // The reset question answered yes by the options (suppressed): all shapes gone.
            GUI::SetSafetyQuerySource([] { return false; });
            b->ResetButton()->click();
            GUI::SetSafetyQuerySource(nullptr);
            QVERIFY(!w.Canvas()->IsGeometryInUse());
            QCOMPARE(op.Values(), std::vector<float>(kGeometryFloats, 0.0f));
            QVERIFY(!b->ResetButton()->isEnabled());
            ran = true;
        }));
        QVERIFY(ran);
    }

    // Slider drags re-render the canvas at every step and write the picker once, at the end.
    void sliderDrag()
    {
        CGeometryPainter w(nullptr);
        SOperator op(w);
        QVERIFY(WhileOpen(w, op, [&] {
            Enter(w);
            w.BottomControls()->DisplayButton(2)->click();
            w.BottomControls()->AddPositiveButton()->click();
            QCOMPARE(op.runs, 1);
            HDRSlider* roundness = w.TopControls()->RoundnessSlider();
            qint64 key = w.Canvas()->pixmap().cacheKey();
            for (int value : {40, 30, 20}) {
                roundness->SetValueInt(value);
                emit roundness->controlUpdated();
                QVERIFY(w.Canvas()->pixmap().cacheKey() != key);
                key = w.Canvas()->pixmap().cacheKey();
                QCOMPARE(float(w.Canvas()->Geometry(0)->GetData().fExponent), value / 100.0f);
            }
            QCOMPARE(op.runs, 1);
            QCOMPARE(op.Values()[4], 0.5f);
            emit roundness->controlFinished();
            QCOMPARE(op.runs, 2);
            QCOMPARE(op.Values()[4], 0.2f);
            // The shading of the shown shape reaches the view (display "all", strength 0.5).
            const QImage shaded = w.Canvas()->pixmap().toImage();
            const QRect image = GeometryRules::Inclusive(w.Canvas()->GetImageFrame());
            const QPoint centre = w.Canvas()->Geometry(0)->GetCenter() - QPoint(6, 6);
            const QPoint corner = QPoint(image.left() + 2, image.top() + 2) - QPoint(6, 6);
            QVERIFY(qRed(shaded.pixel(centre)) > qRed(shaded.pixel(corner)) + 40);
        }));
    }

    // Move shortcuts: blocked until the pointer enters; Shift moves 5 pixels, Ctrl 10; while
    // the shape is dragged they move nothing but still write; leaving blocks them again.
    void shortcutsAndPointer()
    {
        CGeometryPainter w(nullptr);
        SOperator op(w);
        CShortcutHelper helper(buildpaths::InSource("/resources/settings/shortcuts.ini"));
        w.CreateShortcuts(&helper);
        for (int i = 0; i < CGeometryPainter::kMoveShortcuts; ++i) {
            QVERIFY(w.MoveShortcut(i));
            QVERIFY(!w.MoveShortcut(i)->autoRepeat());
        }
        QCOMPARE(w.MoveShortcut(5)->key(), QKeySequence(Qt::SHIFT | Qt::Key_Right));
        const QPoint cursor = QCursor::pos();
        QVERIFY(WhileOpen(w, op, [&] {
            w.BottomControls()->AddPositiveButton()->click();
            CGeometry* g = w.Canvas()->Geometry(0);
            const QPoint start = g->GetCenter();
            emit w.MoveShortcut(5)->activated();
            QCOMPARE(g->GetCenter(), start);
            QCOMPARE(op.runs, 1);
            QVERIFY(!w.ShowGeometries());

            Enter(w);
            QVERIFY(w.ShowGeometries());
            emit w.MoveShortcut(5)->activated();
            QCOMPARE(g->GetCenter(), start + QPoint(5, 0));
            QCOMPARE(op.runs, 2);
            QCOMPARE(op.Values()[6], float(g->GetData().fCenterX));
            emit w.MoveShortcut(10)->activated();
            QCOMPARE(g->GetCenter(), start + QPoint(5, -10));
            emit w.MoveShortcut(0)->activated();
            QCOMPARE(g->GetCenter(), start + QPoint(4, -10));
            g->Drag(true, g->GetCenter());
            emit w.MoveShortcut(1)->activated();
            QCOMPARE(g->GetCenter(), start + QPoint(4, -10));
            QCOMPARE(op.runs, 5);
            g->Drag(false);

            // Leaving: no overlay, no shading, no shortcuts.
            w.BottomControls()->DisplayButton(2)->click();
            Leave(w);
            QVERIFY(!w.ShowGeometries());
            w.Refresh();
            const QImage clean = w.Canvas()->pixmap().toImage();
            const QPoint centre = g->GetCenter() - QPoint(6, 6);
            QCOMPARE(qRed(clean.pixel(centre)), 0x40);
            emit w.MoveShortcut(1)->activated();
            QCOMPARE(op.runs, 5);
            w.BottomControls()->AddNegativeButton()->click();
            QCOMPARE(op.runs, 6);
            const unsigned selected = w.Canvas()->GetSelectedGeometry();
            // The display and select keys of the bottom row are blocked too.
            const QList<QShortcut*> keys = w.BottomControls()->findChildren<QShortcut*>();
            QCOMPARE(keys.size(), 6);
            for (QShortcut* key : keys)
                emit key->activated();
            QCOMPARE(w.Canvas()->GetSelectedGeometry(), selected);
            QCOMPARE(w.BottomControls()->DisplayMode(), 2);
            Enter(w);
            for (QShortcut* key : keys)
                if (key->key() == QKeySequence(QStringLiteral("N")))
                    emit key->activated();
            QCOMPARE(w.BottomControls()->DisplayMode(), 0);
        }));
        QCursor::setPos(cursor);
    }

    // The strength menu: only on the checked "selected" or "all" button, opening upward,
    // with the current strength checked.
    void strengthMenu()
    {
        CGeometryPainter w(nullptr);
        QPoint shownAt;
        int menus = 0;
        int checked = -1;
        CGePaBottomControls::s_MenuRun = [&](QMenu& menu, const QPoint& pos) -> QAction* {
            ++menus;
            shownAt = pos;
            for (int i = 0; i < menu.actions().size(); ++i)
                if (menu.actions()[i]->isChecked())
                    checked = i;
            return menu.actions()[0];
        };
        CGePaBottomControls* b = w.BottomControls();
        const auto rightClick = [](QWidget* button) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(500, 600));
            QCoreApplication::sendEvent(button, &event);
        };
        rightClick(b->DisplayButton(0));
        QCOMPARE(menus, 0);
        rightClick(b->DisplayButton(1));  // not checked
        QCOMPARE(menus, 0);
        b->DisplayButton(1)->click();
        QCOMPARE(b->DisplayMode(), 1);
        rightClick(b->DisplayButton(1));
        QCOMPARE(menus, 1);
        QCOMPARE(checked, 1);
        QVERIFY(shownAt.y() < 600);
        QCOMPARE(shownAt.x(), 500);
        QCOMPARE(b->DisplayStrength(), 0.7f);
        b->DisplayButton(2)->click();
        rightClick(b->DisplayButton(2));
        QCOMPARE(menus, 2);
        QCOMPARE(checked, 0);
        CGePaBottomControls::s_MenuRun = nullptr;
    }

    // The title bar's close keeps the edits and answers true; a close from outside false.
    void closing()
    {
        CGeometryPainter w(nullptr);
        SOperator op(w);
        QTimer::singleShot(0, &w, [&] {
            w.BottomControls()->AddNegativeButton()->click();
            w.close();
        });
        QVERIFY(w.Show(&op.picker, QStringLiteral("a")));
        QCOMPARE(op.Values()[0], 2.0f);
        QTimer::singleShot(0, &w, [&] { w.CloseControlled(); });
        QVERIFY(!w.Show(&op.picker, QStringLiteral("a")));
        QVERIFY(!w.Refresh());
    }

    // After a chain run the canvas shows the new result; the pulse follows the stepped clock;
    // a render waits while another thread holds the launch guard.
    void refreshPulseAndGuard()
    {
        CGeometryPainter w(nullptr);
        SOperator op(w);
        CGeometryPainter::s_Clock = &SteppedClock;
        QVERIFY(WhileOpen(w, op, [&] {
            const QPoint middle(w.Canvas()->pixmap().width() / 2, w.Canvas()->pixmap().height() / 2);
            QCOMPARE(qGreen(w.Canvas()->pixmap().toImage().pixel(middle)), 0x40);
            std::fill(op.picture.begin(), op.picture.end(), 0x9000);
            QVERIFY(w.Refresh());
            QCOMPARE(qGreen(w.Canvas()->pixmap().toImage().pixel(middle)), 0x90);

            g_Now += 2500.0;
            w.OnTimer();
            QCOMPARE(w.Canvas()->BlinkPhase(), 500.0f);

            std::atomic<bool> held{false};
            std::atomic<bool> released{false};
            std::thread other([&] {
                RZ_LaunchGuard guard;
                held = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                released = true;
            });
            while (!held)
                std::this_thread::yield();
            std::fill(op.picture.begin(), op.picture.end(), 0x2000);
            QVERIFY(w.Refresh());
            QVERIFY(released);
            QCOMPARE(qGreen(w.Canvas()->pixmap().toImage().pixel(middle)), 0x20);
            other.join();
        }));
        CGeometryPainter::s_Clock = &RZ_UI_GetActualTime;
    }
};

NEVKO_REGISTER_QTEST(GeometryPainterTest)
#include "geometrypainter_test.moc"
