// The post-processing dock's finishing panels in the main window: the central view's
// mouse moves and the "magnifierLock" key reach the magnifier, a full run through the
// window's run host redraws the point-of-interest picker, the host application of a
// hand-over shows its send-back button in both docks, and a new project resets the
// magnifier, the selective painter and the point of interest.
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/views/previewlabel.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

// Checks how the main window wires its post-processing dock. Preview-label moves and the lock
// shortcut drive the magnifier, and a full processing run redraws the point-of-interest picker. A
// hand-over's host application shows matching buttons in both the post-processing and fusion
// docks, and newProject resets the magnifier, the selective painter and the point of interest.
// Most cases take a CaseWindow from the shared window, while the lock-key case builds its own
// window from a shortcuts text. Cases that change preview mode, image size mode or the
// ask-for-save mode save the old value and restore it.
class HDRMainWindowFinishingPanelsTest : public QObject
{
    Q_OBJECT

    shelltest::SharedShellWindow m_Window;

private slots:
    // The engine is set up once, before any case builds a window.
    void initTestCase() { shelltest::EnsureEngine(); }
    void cleanupTestCase() { m_Window.Close(); }

    // With preview mode off and image size mode 1, a move to pixel (63, 191) reaches the dock as
    // the pixel's centre divided by 256: (63.5 / 256, 191.5 / 256), about (0.248, 0.748).
    void viewMouseReachesTheMagnifier()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        w->m_pExposureSeries = shelltest::MainSeries(2, true).release();
        const bool preview = COptions::getInstance()->m_bPreviewMode;
        COptions::getInstance()->m_bPreviewMode = false;
        const int sizeMode = RZ_UI_GetImageSizeMode();
        RZ_UI_SetImageSizeMode(1);
        // A mouse move over the view's picture: the view reports the pixel's centre.
        _QPreviewLabel* label = w->m_pImagePreview->m_pPreviewLabel;
        emit label->moveSignal(QPoint(63, 191), qRgb(1, 2, 3));
        QCOMPARE(dock->RadarLastRequest(), QPointF(63.5 / 256.0, 191.5 / 256.0));
        QCOMPARE(dock->RadarPoint(), QPointF(63.5 / 256.0, 191.5 / 256.0));

        RZ_UI_SetImageSizeMode(sizeMode);
        COptions::getInstance()->m_bPreviewMode = preview;
    }

    void fullRunRedrawsThePointOfInterest()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        // Turning the point of interest on, then showing the window and dock, makes the picker
        // create its display.
        dock->POIActivateButton()->click();
        HDRPositionPicker* picker = dock->POIPicker();
        w->show();
        dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Polls, because the display is created and shown through the event loop.
        QTRY_VERIFY(picker->Display() && picker->Display()->isVisible());
        QCoreApplication::processEvents();
        // The pixmap's cache key changes with each new picture, so it tells a redraw apart from
        // the old image.
        const qint64 drawn = picker->Display()->pixmap().cacheKey();

        // A full run from the dock's snapshot, through the window's run host.
        CPostProcessing preset;
        dock->SetCurrentPostProcessing(&preset);
        dock->UpdatePostProcessing(true, true);
        // After UpdatePostProcessing, the preset's panel settings carry the picker flag turned on
        // by the click above.
        QVERIFY(preset.GetPanelSettings().bPointOfInterestPicker);
        // A 300 x 260 picture with three channels, every value 20000, is set as the input at full
        // size.
        std::vector<unsigned short> picture(size_t(300) * 260 * 3, 20000);
        QVERIFY(CPostProcessing::InitBuffer(picture.data(), QSize(300, 260), QSize(300, 260), false));
        preset.Process(300, 260, false);
        // Redrawn: a new picture in the display.
        QCoreApplication::processEvents();
        QVERIFY(picker->Display()->pixmap().cacheKey() != drawn);
        // Detaches the local preset before it goes out of scope and clears the picker area.
        dock->SetCurrentPostProcessing(nullptr);
        dock->ResetPOIArea();
        w->hide();
    }

    // Each shown string marks the four host buttons in order, x for shown and - for hidden. The
    // "letter case" row expects a wrongly cased host name to show no button.
    void handOverShowsTheHostButtonInBothDocks_data()
    {
        QTest::addColumn<QString>("application");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("shown");  // LR PS PSE cancel
        QTest::newRow("Lightroom") << QStringLiteral("Lightroom") << QString() << QStringLiteral("x---");
        QTest::newRow("Photoshop filter") << QStringLiteral("Photoshop") << QStringLiteral("FILTER")
                                          << QStringLiteral("-x-x");
        QTest::newRow("Elements") << QStringLiteral("Photoshop Elements") << QString() << QStringLiteral("--x-");
        QTest::newRow("letter case") << QStringLiteral("PhotoShop") << QString() << QStringLiteral("----");
    }

    void handOverShowsTheHostButtonInBothDocks()
    {
        QFETCH(QString, application);
        QFETCH(QString, kind);
        QFETCH(QString, shown);
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        HDROperatorDockWidget* fusion = w->OperatorDock();
        // Builds one mark per button from each dock, joined by "|", so one comparison checks both
        // docks.
        const auto seen = [dock, fusion] {
            QString pp, fu;
            for (int i = 0; i < HDRPostProcessingDockWidget::eEXPORT_COUNT; ++i)
                pp += dock->ExportButton(HDRPostProcessingDockWidget::EExportButton(i))->isHidden()
                          ? QLatin1Char('-')
                          : QLatin1Char('x');
            for (QPushButton* b : {fusion->m_pExportLRButton, fusion->m_pExportPSButton, fusion->m_pExportPSEButton,
                                   fusion->m_pExportCancelButton})
                fu += b->isHidden() ? QLatin1Char('-') : QLatin1Char('x');
            return pp + QLatin1Char('|') + fu;
        };
        w->SetImportApplication(application, kind);
        QCOMPARE(seen(), shown + QLatin1Char('|') + shown);
        QCOMPARE(w->HandOverApplication(), application);

        // A hand-over file reaches it.
        QTemporaryDir dir;
        const QString lif = dir.filePath(QStringLiteral("h.lif"));
        QFile file(lif);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A FILTER kind is written to the file as AUTOMATE, so after the file is read, the fourth
        // mark, shown only for a filter hand-over, is expected hidden.
        file.write(QStringLiteral("<x><PluginType>%1</PluginType><ImportPath>%2</ImportPath><Image0000>a.tif"
                                  "</Image0000><SourceApplication>%3</SourceApplication></x>")
                       .arg(kind == QLatin1String("FILTER") ? QStringLiteral("AUTOMATE") : kind, dir.path(),
                            application)
                       .toUtf8());
        file.close();
        // Setting the host to "none" first makes the buttons seen afterwards come only from the
        // file.
        w->SetImportApplication(QStringLiteral("none"), QString());
        QVERIFY(w->InterpretReceivedMessage(lif, false));
        QString expected = shown;
        expected[3] = QLatin1Char('-');  // not a filter hand-over
        QCOMPARE(seen(), expected + QLatin1Char('|') + expected);

        // A new project hides every host button; the host application becomes "none".
        if (!w->m_pExposureSeries)
            w->m_pExposureSeries = shelltest::MainSeries(1, false).release();
        w->SetImportApplication(application, QStringLiteral("FILTER"));
        // Mode 0 makes newProject run without a save question; the old mode is put back right
        // after.
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(0);
        QVERIFY(w->newProject());
        RZ_UI_SetAskForSaveProjectMode(ask);
        QCOMPARE(seen(), QStringLiteral("----|----"));
        QCOMPARE(w->HandOverApplication(), QStringLiteral("none"));
        w->m_sPluginType.clear();
    }

    // Each tool is first put in a non-default state: magnifier at (0.9, 0.1) and clicked,
    // selective painter toggled to mode 0, point of interest on at (0.2, 0.3), and magnifier
    // picture cleared. After newProject each one must be back at its default: magnifier centre
    // (0.5, 0.5) with view 0, painter active with mode 1, and point of interest off at the centre.
    void newProjectResetsMagnifierPainterAndPointOfInterest()
    {
        shelltest::CaseWindow window(&m_Window);
        HDRMainWindow* w = window.get();
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        dock->SetRadarPosition(0.9f, 0.1f);
        dock->RadarLabelClicked();
        dock->SelectiveActiveButton()->click();
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 0);
        dock->POIActivateButton()->click();
        dock->POIPicker()->SetPos(0.2f, 0.3f, 0);
        dock->POIPositionChanged();
        // Clearing the picture shows that the non-null pixmap checked later comes from the reset.
        dock->RadarLabel()->clear();

        w->m_pExposureSeries = shelltest::MainSeries(1, false).release();
        const int ask = RZ_UI_GetAskForSaveProjectMode();
        RZ_UI_SetAskForSaveProjectMode(0);
        QVERIFY(w->newProject());
        RZ_UI_SetAskForSaveProjectMode(ask);

        QCOMPARE(dock->RadarPoint(), QPointF(0.5, 0.5));
        QCOMPARE(dock->RadarView(), 0);
        QVERIFY(!dock->RadarLabel()->pixmap().isNull());  // the empty magnifier
        QVERIFY(dock->SelectiveActiveButton()->isChecked());
        QCOMPARE(RZ_UI_GetPPSelectiveCalcMode(), 1);
        QVERIFY(!dock->POIActivateButton()->isChecked());
        int active = -1;
        float x = 0, y = 0;
        RZ_UI_GetPOIData(&active, &x, &y, nullptr);
        QCOMPARE(active, 0);
        QCOMPARE(x, 0.5f);
        QCOMPARE(y, 0.5f);
    }

    // A window whose shortcuts file binds "magnifierLock" to L.
    void lockKeyReachesTheMagnifier()
    {
        shelltest::ShellWindow own(QByteArray("[Other]\nmagnifierLock=L\n"));
        HDRMainWindow* w = own.get();
        shelltest::InstallFakeDialogs(w);
        HDRPostProcessingDockWidget* dock = w->m_pPostProcessingDockWidget;
        _QPreviewLabel* label = w->m_pImagePreview->m_pPreviewLabel;
        w->m_pExposureSeries = shelltest::MainSeries(2, true).release();
        const bool preview = COptions::getInstance()->m_bPreviewMode;
        COptions::getInstance()->m_bPreviewMode = false;
        const int sizeMode = RZ_UI_GetImageSizeMode();
        RZ_UI_SetImageSizeMode(1);
        // Stores (63, 191) as the last pointer position before the lock is tried.
        emit label->moveSignal(QPoint(63, 191), qRgb(1, 2, 3));
        // The lock key acts only while the pointer is over the picture.
        w->show();
        dock->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(dock->isVisible());
        QVERIFY(w->m_pMagnifierLockShortcut);
        // The shortcut has no effect while the pointer has not entered the label.
        emit w->m_pMagnifierLockShortcut->activated();
        QVERIFY(!dock->IsRadarLocked());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(label, &enter);
        emit w->m_pMagnifierLockShortcut->activated();
        QVERIFY(dock->IsRadarLocked());
        // While locked, moves leave the magnifier point in place. The last move is still kept, so
        // unlocking jumps to the centre of (10, 10).
        emit label->moveSignal(QPoint(10, 10), qRgb(1, 2, 3));
        QCOMPARE(dock->RadarPoint(), QPointF(63.5 / 256.0, 191.5 / 256.0));
        emit w->m_pMagnifierLockShortcut->activated();
        QVERIFY(!dock->IsRadarLocked());
        QCOMPARE(dock->RadarPoint(), QPointF(10.5 / 256.0, 10.5 / 256.0));
        // Once the pointer has left the label, the shortcut no longer locks.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(label, &leave);
        emit w->m_pMagnifierLockShortcut->activated();
        QVERIFY(!dock->IsRadarLocked());
        // The tooltip names the key.
        const QString keys = w->m_pMagnifierLockShortcut->key().toString(QKeySequence::PortableText);
        QCOMPARE(keys, QStringLiteral("L"));
        // The dock's tooltip must name the same key text as the shortcut's portable form.
        QCOMPARE(dock->RadarTooltipKeys(), keys);

        RZ_UI_SetImageSizeMode(sizeMode);
        COptions::getInstance()->m_bPreviewMode = preview;
        w->hide();
    }
};

// Registers the class with the test runner.
NEVKO_REGISTER_QTEST(HDRMainWindowFinishingPanelsTest)

#include "hdrmainwindow_finishingpanels_test.moc"
