// Dock handling and the default layout of a shown main window: work steps, docks closed by
// the user, full screen with Escape, the application-wide event filter, the start-screen
// state, the default arrangement on the screen and the manual.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/views/luminancebar.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "model/project.h"
#include "platform/desktop.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "../shared/stdoutcapture.h"

namespace {

// Drives a shown main window through its dock logic and checks the visible result. Setting a work
// step shows a pair of work-step docks and marks one by a ">> " title prefix, which Highlighted
// reads back from the title alone. Slots run when a dock closes uncheck their actions, and full
// screen hides eleven widgets until Escape restores them. The first class keeps one window for all
// its cases, which run in declaration order, so a case's leftover state reaches the next. The
// second class refreshes a shared window before each case and lays it out with
// restoreDefaultWindowState.
bool Highlighted(const QDockWidget* dock)
{
    // Only the exact three-character prefix counts; a title starting with ">>" but no space reads
    // as not highlighted.
    return dock->windowTitle().startsWith(QLatin1String(">> "));
}

}  // namespace

// ---- Work steps, closed docks, full screen, event filter ------------------------------------

class HDRMainWindowDocksTest : public QObject
{
    Q_OBJECT

private:
    // The one window for every case of this class: created in initTestCase and destroyed in
    // cleanupTestCase, so state set by one case carries into the next.
    std::unique_ptr<shelltest::ShellWindow> m_pWindow;

    // Valid only between initTestCase and cleanupTestCase, while the wrapper holds a window.
    HDRMainWindow* w() const { return m_pWindow->get(); }

    // i must lie in 0..10. The first four entries follow the order of the docks array in
    // workSteps.
    QWidget* Eleven(int i) const
    {
        // Rebuilt on each call, so it always uses the window's current member pointers.
        QWidget* const widgets[11] = {w()->m_pExposureSeriesDock, w()->m_pHDROperatorDock,
                                      w()->m_pPresetsDockWidget,  w()->m_pPostProcessingDockWidget,
                                      w()->m_pHistogramDock,      w()->m_pExifDock,
                                      w()->m_pInfoDockWidget,     w()->toolBarPaint,
                                      w()->toolBar,               w()->m_pCompareDock,
                                      w()->m_pTimelineDock};
        return widgets[i];
    }

private slots:
    // The window is shown once and awaited, because isVisible on a dock can only be true while its
    // top-level window is shown.
    void initTestCase()
    {
        m_pWindow = std::make_unique<shelltest::ShellWindow>();
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }
    void cleanupTestCase() { m_pWindow.reset(); }

    // Each row gives a step, cast to HDRMainWindow::EDockWidget, and the index in the docks array
    // of workSteps that must carry the highlight. The values 0 and 5 highlight nothing.
    void workSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("highlighted");  // index of the highlighted dock, -1 none
        QTest::newRow("1 exposure list") << 1 << 0;
        QTest::newRow("2 fusion") << 2 << 1;
        QTest::newRow("3 presets") << 3 << 2;
        QTest::newRow("4 post-processing") << 4 << 3;
        QTest::newRow("5 none") << 5 << -1;
        QTest::newRow("0 none") << 0 << -1;
    }

    // Steps 1 and 2 show the exposure-list and fusion docks together, and steps 3 and 4 show the
    // presets and post-processing docks; any other value hides all four. For example, step 3 gives
    // visible = {false, false, true, true}, with only index 2 highlighted.
    void workSteps()
    {
        QFETCH(int, step);
        QFETCH(int, highlighted);
        // The spy covers the whole step change, including steps 3 and 4 where the presets dock
        // becomes visible; the test still expects no visibilityChanged from it.
        QSignalSpy presetsShown(w()->m_pPresetsDockWidget, &QDockWidget::visibilityChanged);
        w()->updateDockWidgets(static_cast<HDRMainWindow::EDockWidget>(step));
        QDockWidget* const docks[4] = {w()->m_pExposureSeriesDock, w()->m_pHDROperatorDock,
                                       w()->m_pPresetsDockWidget, w()->m_pPostProcessingDockWidget};
        const bool fusionPair = step == 1 || step == 2;
        const bool finishPair = step == 3 || step == 4;
        const bool visible[4] = {fusionPair, fusionPair, finishPair, finishPair};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(docks[i]->isVisible(), visible[i]);
            QCOMPARE(Highlighted(docks[i]), i == highlighted);
        }
        // The exposure-latitude action is checked only for step 1. The post-processing action is
        // checked for both finishing steps.
        QCOMPARE(w()->editExposureLatitudeAct->isChecked(), step == 1);
        QCOMPARE(w()->postProcessingAct->isChecked(), finishPair);
        // The docks' own signals stay quiet while the step is set.
        QCOMPARE(presetsShown.count(), 0);
    }

    // Starts from step 1 and shows the presets dock directly. The window must react as for step 3:
    // it swaps the dock pairs, highlights presets and checks the post-processing action.
    void showingPresetsByHandSelectsStep3()
    {
        w()->updateDockWidgets(HDRMainWindow::eExposureSeries);
        w()->m_pPresetsDockWidget->show();
        QVERIFY(w()->m_pPostProcessingDockWidget->isVisible());
        QVERIFY(!w()->m_pExposureSeriesDock->isVisible());
        QVERIFY(!w()->m_pHDROperatorDock->isVisible());
        QVERIFY(Highlighted(w()->m_pPresetsDockWidget));
        QVERIFY(w()->postProcessingAct->isChecked());
    }

    // While IProject::s_bLoading is set, highlightPostProcessingDockWidget leaves the highlight on
    // presets. The flag is cleared right after the call so no later code sees it set.
    void postProcessingHighlightWaitsForProjectLoading()
    {
        w()->updateDockWidgets(HDRMainWindow::ePresets);
        IProject::s_bLoading = true;
        w()->highlightPostProcessingDockWidget();
        IProject::s_bLoading = false;
        QVERIFY(Highlighted(w()->m_pPresetsDockWidget));
        w()->highlightPostProcessingDockWidget();
        QVERIFY(Highlighted(w()->m_pPostProcessingDockWidget));
        QVERIFY(!Highlighted(w()->m_pPresetsDockWidget));
    }

    // Each row names a slot, invoked by name below, and a pointer to the action member it must
    // uncheck.
    void closedDocksUncheckTheirActions_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QAction* HDRMainWindow::*>("action");
        QTest::newRow("exif") << "exifDockClosed" << &HDRMainWindow::showExifAct;
        QTest::newRow("info") << "infoDockClosed" << &HDRMainWindow::showInfoAct;
        QTest::newRow("timeline") << "OnTimelineWindowClosed" << &HDRMainWindow::timelineWindowAct;
        QTest::newRow("compare") << "OnCompareWindowClosed" << &HDRMainWindow::compareWindowAct;
    }

    void closedDocksUncheckTheirActions()
    {
        QFETCH(QString, slot);
        QFETCH(QAction* HDRMainWindow::*, action);
        (w()->*action)->setChecked(true);
        // invokeMethod returns false when no slot of that name exists, so a renamed slot fails
        // here instead of passing unnoticed.
        QVERIFY(QMetaObject::invokeMethod(w(), slot.toLatin1().constData()));
        QVERIFY(!(w()->*action)->isChecked());
    }

    // trigger toggles a checkable action, so the first trigger hides the dock and the second shows
    // it again. Closing the visible dock by hand must then uncheck the action.
    void closingTheCompareDockUnchecksItsAction()
    {
        w()->compareWindowAct->setChecked(true);
        w()->compareWindowAct->trigger();  // unchecks: the dock hides
        QVERIFY(w()->m_pCompareDock->isHidden());
        w()->compareWindowAct->trigger();
        QVERIFY(w()->m_pCompareDock->isVisible());
        w()->m_pCompareDock->close();
        QVERIFY(!w()->compareWindowAct->isChecked());
    }

    // UpdateCompareWindow must refresh the compare dock only while that dock is visible and the
    // fusion or post-processing dock is shown. The refresh is detected twice: by its line on
    // standard output and by a changed bar picture.
    void updateCompareWindowRedrawsOnlyTheVisibleDock()
    {
        w()->updateDockWidgets(HDRMainWindow::eHDROperator);
        CCompareDockWidget* dock = w()->m_pCompareDock;
        dock->setVisible(true);
        dock->m_pLuminanceButton->setChecked(true);  // renders the bar with its hatching
        // A threshold moved without rendering: only a redraw changes the bar's picture.
        auto moveThreshold = [this, dock](float position) {
            // The picture is taken before handle 0 moves, and SetHandlePos does not render. Any
            // difference afterwards can only come from the redraw inside UpdateCompareWindow.
            const QImage before = dock->m_pLuminanceBar->pixmap().toImage();
            dock->m_pLuminanceBar->SetHandlePos(0, position);
            // The capture covers only the update call, so the log line must come from it.
            testshared::StdoutCapture capture;
            w()->UpdateCompareWindow();
            const bool logged = capture.text().contains(QLatin1String("m_pCompareDock->Refresh()\n"));
            return std::make_pair(logged, dock->m_pLuminanceBar->pixmap().toImage() != before);
        };
        // A visible dock with the fusion dock shown is logged and redrawn; a hidden dock is
        // neither.
        QCOMPARE(moveThreshold(0.5f), std::make_pair(true, true));
        dock->setVisible(false);
        QCOMPARE(moveThreshold(0.2f), std::make_pair(false, false));
        // No work-step dock visible: not even a visible dock is refreshed.
        dock->setVisible(true);
        w()->m_pHDROperatorDock->setVisible(false);
        w()->m_pPostProcessingDockWidget->setVisible(false);
        QCOMPARE(moveThreshold(0.3f), std::make_pair(false, false));
        // Resets and hides the dock so later cases start with an idle compare dock.
        dock->Reset();
        dock->setVisible(false);
    }

    // SetShowInfoActChecked sets the check and also shows or hides the dock.
    // showInfoClickedExternal changes the check only.
    void infoDockFollowsItsAction()
    {
        w()->showInfoAct->setEnabled(true);
        w()->SetShowInfoActChecked(true);
        QVERIFY(w()->m_pInfoDockWidget->isVisible());
        // An info dialog's button sets only the check state; the dock follows later.
        w()->showInfoClickedExternal(false);
        QVERIFY(!w()->showInfoAct->isChecked());
        QVERIFY(w()->m_pInfoDockWidget->isVisible());
        w()->SetShowInfoActChecked(false);
        QVERIFY(!w()->m_pInfoDockWidget->isVisible());
        // Disabled: never shown.
        w()->showInfoAct->setEnabled(false);
        // While the action is disabled, checking it leaves the dock hidden. The next call leaves
        // the action unchecked for later cases.
        w()->SetShowInfoActChecked(true);
        QVERIFY(!w()->m_pInfoDockWidget->isVisible());
        w()->SetShowInfoActChecked(false);
    }

    // Records the visibility of all eleven widgets first and expects the same pattern after
    // Escape, so a widget hidden before full screen must stay hidden. The eight actions are
    // disabled only while full screen lasts.
    void fullScreenHidesAndRestoresExactlyTheElevenWidgets()
    {
        // A mix of shown and hidden widgets.
        w()->updateDockWidgets(HDRMainWindow::eHDROperator);
        w()->toolBar->setVisible(true);
        w()->toolBarPaint->setVisible(false);
        w()->m_pExifDock->setVisible(true);
        w()->m_pHistogramDock->setVisible(false);
        w()->m_pInfoDockWidget->setVisible(false);
        w()->m_pCompareDock->setVisible(true);
        w()->m_pTimelineDock->setVisible(false);
        bool before[11];
        for (int i = 0; i < 11; ++i)
            before[i] = Eleven(i)->isVisible();
        QAction* const disabled[8] = {w()->editExposureLatitudeAct, w()->editWeightMapsAct,
                                      w()->postProcessingAct,       w()->showInfoAct,
                                      w()->showExifAct,             w()->showHistogramMenuAct,
                                      w()->showHistogramAct,        w()->restoreDefaultWindowStateAct};
        // Enabled only for this case and disabled again at its end.
        w()->showFullscreenAct->setEnabled(true);

        w()->showFullscreenAct->trigger();
        QVERIFY(w()->IsFullscreen());
        QVERIFY(w()->isFullScreen());
        for (int i = 0; i < 11; ++i)
            QVERIFY2(!Eleven(i)->isVisible(), qPrintable(Eleven(i)->objectName()));
        for (QAction* action : disabled)
            QVERIFY(!action->isEnabled());
        // Entering full screen must also turn on fit-to-screen in the image preview.
        QVERIFY(w()->m_pImagePreview->m_pFitToScreenButton->isChecked());

        // Escape, wherever it is pressed, leaves full screen.
        QTest::keyClick(w()->m_pCompareDock, Qt::Key_Escape);
        QVERIFY(!w()->IsFullscreen());
        QVERIFY(!w()->isFullScreen());
        for (int i = 0; i < 11; ++i)
            QCOMPARE(Eleven(i)->isVisible(), before[i]);
        for (QAction* action : disabled)
            QVERIFY(action->isEnabled());
        w()->showFullscreenAct->setEnabled(false);
    }

    // A false return lets the key press go on to its target, so outside full screen the filter
    // does not consume Escape.
    void escapeOutsideFullScreenGoesOn()
    {
        QVERIFY(!w()->IsFullscreen());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QVERIFY(!w()->eventFilter(w(), &escape));
    }

    // With the options' tool-tip box unchecked, the filter eats tool-tip events by returning true;
    // with it checked, the events pass. The box's earlier state is restored at the end.
    void toolTipsFollowTheOptions()
    {
        QCheckBox* enabled = w()->m_pOptionsWindow->m_pToolTipsCheckBox;
        const bool saved = enabled->isChecked();
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        enabled->setChecked(false);
        QVERIFY(w()->eventFilter(w()->toolBar, &tip));
        enabled->setChecked(true);
        QVERIFY(!w()->eventFilter(w()->toolBar, &tip));
        enabled->setChecked(saved);
    }

    // A focused plain QComboBox must ignore the wheel: sendEvent runs the application-wide filters
    // first, so the index stays 1, and the filter reports the event as consumed. The filter passes
    // the event on to a kit combo box and to a widget that is not a combo box.
    void wheelNeverChangesAPlainComboBox()
    {
        QComboBox plain(w());
        plain.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        plain.setCurrentIndex(1);
        plain.setFocus();
        // One notch downward (angle delta -120), with no buttons, no scroll phase and no
        // inversion.
        QWheelEvent down(QPointF(2, 2), QPointF(2, 2), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&plain, &down);  // passes the application's filters
        QCOMPARE(plain.currentIndex(), 1);
        QVERIFY(w()->eventFilter(&plain, &down));
        // The kit's combo box handles the wheel itself.
        GUI::CComboBox kit(w(), false);
        QVERIFY(!w()->eventFilter(&kit, &down));
        QVERIFY(!w()->eventFilter(w()->toolBar, &down));
    }

    // hideAllSubWindows must hide every dock, the image view and the image and paint toolbars. It
    // must keep the main toolbar shown and clear the current post-processing.
    void startScreenHidesTheSubWindows()
    {
        w()->updateDockWidgets(HDRMainWindow::ePostProcessing);
        // Shows these widgets first, so the checks below prove the call hid them rather than
        // finding them already off.
        for (QWidget* widget : {static_cast<QWidget*>(w()->m_pExifDock), static_cast<QWidget*>(w()->m_pHistogramDock),
                                static_cast<QWidget*>(w()->m_pCompareDock), static_cast<QWidget*>(w()->toolBarPaint),
                                static_cast<QWidget*>(w()->toolBarImage)})
            widget->setVisible(true);
        w()->hideAllSubWindows();
        for (QWidget* widget :
             {static_cast<QWidget*>(w()->m_pExposureSeriesDock), static_cast<QWidget*>(w()->m_pHDROperatorDock),
              static_cast<QWidget*>(w()->m_pPresetsDockWidget), static_cast<QWidget*>(w()->m_pPostProcessingDockWidget),
              static_cast<QWidget*>(w()->m_pExifDock), static_cast<QWidget*>(w()->m_pHistogramDock),
              static_cast<QWidget*>(w()->m_pImagePreview), static_cast<QWidget*>(w()->toolBarImage),
              static_cast<QWidget*>(w()->m_pCompareDock), static_cast<QWidget*>(w()->m_pTimelineDock),
              static_cast<QWidget*>(w()->toolBarPaint)})
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
        QVERIFY(w()->toolBar->isVisible());
        QVERIFY(!w()->m_pCurrentPostProcessing);
    }

    void timelineFollowsItsEntries()
    {
        // No undo points: a checked timeline action is unchecked and the dock hidden.
        w()->timelineWindowAct->setEnabled(true);
        w()->timelineWindowAct->setChecked(true);
        w()->m_pTimelineDock->setVisible(true);
        w()->SetTimelineVisibleByEntryAmount();
        QVERIFY(!w()->timelineWindowAct->isChecked());
        QVERIFY(!w()->m_pTimelineDock->isVisible());
        // A second call with nothing changed must not check the action again.
        w()->SetTimelineVisibleByEntryAmount();
        QVERIFY(!w()->timelineWindowAct->isChecked());
        w()->timelineWindowAct->setEnabled(false);
    }

    // The width is a third of the primary screen's width, and the height is three quarters of that
    // width, in integer steps. For example, 1920 gives 640 and 640 * 3 / 4 = 480.
    void timelineImageSizeIsAThirdOfTheScreen()
    {
        // Starts at -1 so outputs left unset fail the comparison.
        int width = -1, height = -1;
        w()->GetTimeLineImageSize(&width, &height);
        const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
        QCOMPARE(width, screenWidth / 3);
        QCOMPARE(height, screenWidth / 3 * 3 / 4);
    }

    void pixmapGoesToTheClipboard()
    {
        // An odd 7 x 5 size, so the size read back shows it is this pixmap on the clipboard.
        QPixmap pixmap(7, 5);
        pixmap.fill(Qt::red);
        QCOMPARE(w()->GetClipboardPointer(), QGuiApplication::clipboard());
        w()->SetPixmapToClipboard(pixmap);
        QCOMPARE(QGuiApplication::clipboard()->pixmap().size(), QSize(7, 5));
    }

    // State 0 means the welcome window has not been shown: the first call shows it non-modal and
    // sets the state to 1. Once the state is past 0, a call shows nothing.
    void welcomeWindowShowsOnce()
    {
        w()->m_pWelcomeWindow->hide();
        const int state = w()->m_iWelcomeWindowState;
        w()->showWelcomeWindow();
        // The state may already be past 0 when this case runs, so the first call is checked only
        // from 0.
        if (state == 0) {
            QCOMPARE(w()->m_iWelcomeWindowState, 1);
            QVERIFY(w()->m_pWelcomeWindow->isVisible());
            QVERIFY(!w()->m_pWelcomeWindow->isModal());
            w()->m_pWelcomeWindow->hide();
        }
        w()->showWelcomeWindow();
        QVERIFY(!w()->m_pWelcomeWindow->isVisible());
    }
};

// ---- Default layout and the manual ----------------------------------------------------------

class HDRMainWindowLayoutTest : public QObject
{
    Q_OBJECT

private:
    // One wrapper for all cases of this class: init refreshes it and cleanupTestCase closes it.
    shelltest::SharedShellWindow m_Window;

    HDRMainWindow* w() const { return m_Window.get(); }

private slots:
    // One shown window for the class: each case lays it out with the program's own reset
    // (restoreDefaultWindowState) before it checks, or needs no layout.
    void init()
    {
        // Runs before every case, so each case starts from a refreshed window that is shown and
        // exposed.
        m_Window.Fresh();
        w()->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }
    void cleanupTestCase() { m_Window.Close(); }

    // The default size is 80 % of the full screen, truncated to int, and the frame is centred in
    // the available area. For example, 1920 x 1200 gives 1536 x 960 at offset ((1920 - 1536) / 2,
    // (1200 - 960) / 2) = (192, 120).
    void windowTakesFourFifthsOfTheScreenCentred()
    {
        // showNormal comes first, so a maximised or full-screen state left over from earlier
        // cannot override the size set by the reset.
        w()->showNormal();
        w()->restoreDefaultWindowState();
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect full = screen->geometry();
        const QSize expected(static_cast<int>(full.width() * 0.8f), static_cast<int>(full.height() * 0.8f));
        QCOMPARE(w()->size(), expected);
        const QRect available = screen->availableGeometry();
        const QRect frame = w()->frameGeometry();
        QCOMPARE(frame.center(), available.center());
        // The case of a 1920 x 1200 screen (offscreen_1920x1200.json) without window frames.
        if (full.size() == QSize(1920, 1200) && available == full) {
            QCOMPARE(w()->size(), QSize(1536, 960));
            // The top-left is checked only when the frame adds nothing, because frame borders
            // would shift it.
            if (frame.size() == w()->size())
                QCOMPARE(frame.topLeft(), QPoint(192 + full.x(), 120 + full.y()));
        }
    }

    // After the reset, all three toolbars sit at the top, with a row break before the paint
    // toolbar and none before the image toolbar. The docks are spread over the four areas, and
    // Exif, histogram and compare float.
    void barsAndDocksInTheirPlaces()
    {
        w()->restoreDefaultWindowState();
        QCOMPARE(w()->toolBarArea(w()->toolBar), Qt::TopToolBarArea);
        QCOMPARE(w()->toolBarArea(w()->toolBarImage), Qt::TopToolBarArea);
        QCOMPARE(w()->toolBarArea(w()->toolBarPaint), Qt::TopToolBarArea);
        QVERIFY(w()->toolBarBreak(w()->toolBarPaint));
        QVERIFY(!w()->toolBarBreak(w()->toolBarImage));
        QVERIFY(w()->toolBar->isVisible());

        QCOMPARE(w()->dockWidgetArea(w()->m_pHDROperatorDock), Qt::RightDockWidgetArea);
        QCOMPARE(w()->dockWidgetArea(w()->m_pExposureSeriesDock), Qt::LeftDockWidgetArea);
        QCOMPARE(w()->dockWidgetArea(w()->m_pPresetsDockWidget), Qt::LeftDockWidgetArea);
        QCOMPARE(w()->dockWidgetArea(w()->m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
        QCOMPARE(w()->dockWidgetArea(w()->m_pInfoDockWidget), Qt::BottomDockWidgetArea);
        QCOMPARE(w()->dockWidgetArea(w()->m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
        QCOMPARE(w()->dockWidgetArea(w()->m_pTimelineDock), Qt::BottomDockWidgetArea);
        for (QDockWidget* docked : {static_cast<QDockWidget*>(w()->m_pHDROperatorDock),
                                    static_cast<QDockWidget*>(w()->m_pExposureSeriesDock),
                                    static_cast<QDockWidget*>(w()->m_pInfoDockWidget),
                                    static_cast<QDockWidget*>(w()->m_pTimelineDock)})
            QVERIFY(!docked->isFloating());
        for (QDockWidget* floating : {static_cast<QDockWidget*>(w()->m_pExifDock),
                                      static_cast<QDockWidget*>(w()->m_pHistogramDock),
                                      static_cast<QDockWidget*>(w()->m_pCompareDock)})
            QVERIFY(floating->isFloating());
        // Information and timeline share one place as tabs (Qt lists shown docks only).
        w()->m_pInfoDockWidget->show();
        w()->m_pTimelineDock->show();
        QVERIFY(w()->tabifiedDockWidgets(w()->m_pTimelineDock).contains(w()->m_pInfoDockWidget));
    }

    // With all four actions unchecked, the reset hides the floating docks but still places them
    // from the window's top-left. Exif sits 40 px in from the right edge and 120 down, histogram
    // 50 px below Exif (170 = 120 + 50 + Exif height), and compare 40 px in from the left.
    void floatingDocksHiddenButPlaced()
    {
        w()->showExifAct->setChecked(false);
        w()->showHistogramAct->setChecked(false);
        w()->compareWindowAct->setChecked(false);
        w()->timelineWindowAct->setChecked(false);
        w()->restoreDefaultWindowState();
        QVERIFY(w()->m_pExifDock->isHidden());
        QVERIFY(w()->m_pHistogramDock->isHidden());
        QVERIFY(w()->m_pCompareDock->isHidden());
        QVERIFY(w()->m_pTimelineDock->isHidden());
        const QPoint origin = w()->pos();
        QCOMPARE(w()->m_pExifDock->pos(),
                 QPoint(origin.x() + w()->width() - w()->m_pExifDock->width() - 40, origin.y() + 120));
        QCOMPARE(w()->m_pHistogramDock->pos(),
                 QPoint(origin.x() + w()->width() - w()->m_pHistogramDock->width() - 40,
                        origin.y() + 170 + w()->m_pExifDock->height()));
        QCOMPARE(w()->m_pCompareDock->pos(), QPoint(origin.x() + 40, origin.y() + 120));

        // Checked actions show their docks.
        w()->showExifAct->setChecked(true);
        w()->compareWindowAct->setChecked(true);
        // A second reset with only two actions checked shows exactly those docks; the histogram
        // stays hidden.
        w()->restoreDefaultWindowState();
        QVERIFY(w()->m_pExifDock->isVisible());
        QVERIFY(w()->m_pCompareDock->isVisible());
        QVERIFY(w()->m_pHistogramDock->isHidden());
    }

    // While the information action is disabled because nothing is loaded, the reset unchecks it,
    // hides the information dock and shows the start dock instead.
    void startInfoDockWhileNothingIsLoaded()
    {
        w()->showInfoAct->setChecked(true);
        w()->restoreDefaultWindowState();
        QVERIFY(!w()->showInfoAct->isChecked());
        QVERIFY(w()->m_pInfoDockWidget->isHidden());
        QVERIFY(w()->m_pInfoDockWidgetStart->isVisible());
        QVERIFY(!w()->m_pInfoDockWidget->IsFixedSize());
        // Once a project is open the information action is enabled: no start dock.
        w()->showInfoAct->setEnabled(true);
        w()->restoreDefaultWindowState();
        QVERIFY(w()->m_pInfoDockWidgetStart->isHidden());
        // Disabled again so later cases keep the nothing-loaded state.
        w()->showInfoAct->setEnabled(false);
    }

    // The reset unchecks the frame-colour action and sets its text. A reset with the action
    // already off must not emit toggled, and the preview's additional button stays unchecked.
    void frameColourEndsOff()
    {
        w()->frameColorAct->setChecked(true);
        w()->restoreDefaultWindowState();
        QVERIFY(!w()->frameColorAct->isChecked());
        QCOMPARE(w()->frameColorAct->text(), QStringLiteral("Rahmenfarbe: Graukarte"));
        QSignalSpy toggled(w()->frameColorAct, &QAction::toggled);
        w()->restoreDefaultWindowState();
        QCOMPARE(toggled.count(), 0);
        QVERIFY(!w()->m_pImagePreview->m_pAdditionalButton->isChecked());
    }

    // A window started for this case has a reset counter of 0, so start-up is not counted. The
    // action and a direct call each add 1.
    void everyResetIsCountedAStartIsNot()
    {
        // How a window starts: a window of its own, not the class's shared one.
        shelltest::ShellWindow own;
        HDRMainWindow* const window = own.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const int afterStart = window->m_pHDRStatistic->CounterValue(QStringLiteral("m_iWindowsResetted"));
        QCOMPARE(afterStart, 0);
        window->restoreDefaultWindowStateAct->trigger();
        QCOMPARE(window->m_pHDRStatistic->CounterValue(QStringLiteral("m_iWindowsResetted")), 1);
        window->restoreDefaultWindowState();
        QCOMPARE(window->m_pHDRStatistic->CounterValue(QStringLiteral("m_iWindowsResetted")), 2);
    }

    // The recorder catches the address instead of opening it, and it is cleared right after help
    // so later opens reach the platform again. The help counter must rise by exactly one.
    void helpOpensTheManualOfTheLocale()
    {
        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& address) {
            opened << address;
            return true;
        });
        const int before = w()->m_pHDRStatistic->CounterValue(QStringLiteral("m_iHelpOpened"));
        w()->help();
        nevko::platform::setOpenUrlRecorder({});
        QCOMPARE(opened.size(), 1);
        const QUrl url(opened.first());
        QVERIFY(url.isLocalFile());
        QString folder = QCoreApplication::applicationDirPath();
        // Drops the last path element: the help folder sits beside the application's folder, not
        // in it. For example, /opt/x/bin gives /opt/x/help/nevkohelp3_<locale>.pdf.
        folder = folder.left(folder.lastIndexOf(QLatin1Char('/')));
        QCOMPARE(url.toLocalFile(), folder + QStringLiteral("/help/nevkohelp3_") +
                                        COptions::getInstance()->m_sLocale + QStringLiteral(".pdf"));
        QCOMPARE(w()->m_pHDRStatistic->CounterValue(QStringLiteral("m_iHelpOpened")), before + 1);
    }
};

// Registers both classes with the test runner.
NEVKO_REGISTER_QTEST(HDRMainWindowDocksTest)
NEVKO_REGISTER_QTEST(HDRMainWindowLayoutTest)
#include "hdrmainwindow_docks_test.moc"
