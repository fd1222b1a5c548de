// Screenshot of the batch window during a run on small copies of the ring and room shots:
// the stop button, the series under way marked, the progress line. Saved as PNG in
// NEVKO_SCREENSHOT_DIR in the language of NEVKO_SCREENSHOT_QM; without that folder the test
// reports itself skipped.
#include <QDir>
#include <QMainWindow>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "model/batchrun.h"
#include "test_registry.h"
#include "tests/gui/batchseriestestsupport.h"
#include "tests/gui/guitestsupport.h"

class HDRBatchWindowRunScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void batchWindowDuringARun()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        QTemporaryDir source, target;
        QVERIFY(batchtest::CopyScaledShots(QStringLiteral("focus-ring"), 6, 4, source.path()));
        QVERIFY(batchtest::CopyScaledShots(QStringLiteral("exposure-room"), 6, 1, source.path()));

        batchtest::BatchWindowSetup setup(1400, 1000);
        HDRBatchWindow& window = setup.w();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pMatchModeComboBox->setCurrentIndex(3);  // groups of three
        window.m_pTargetPathLineEdit->setText(target.path());
        window.m_pSourcePathLineEdit->setText(source.path());
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsImageLoadingActive() && !window.IsPreviewPassPending(), 300000);
        QCOMPARE(window.m_BatchExposureWidgets.size(), 4);
        {
            // The run waits at its first series while the picture is taken.
            QMutexLocker hold(&CBatchRun::CalculationLock());
            window.startClicked();
            QTRY_VERIFY_WITH_TIMEOUT(window.m_BatchExposureWidgets.last()->title().contains(QStringLiteral(" - ")), 300000);
            QTest::qWait(200);  // lets the layout settle before the picture; nothing is checked on it
            QVERIFY(window.grab().save(out + QStringLiteral("/batch_window_run%1.png").arg(translator.Suffix())));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsRunActive(), 300000);
        window.DoLeaveBatchWindowActions();
        window.hide();
        HDRBatchWindow::s_uiNumExposuresPerSeries = 0;
    }
};

NEVKO_REGISTER_QTEST(HDRBatchWindowRunScreenshotTest)
#include "hdrbatchwindow_run_screenshot_test.moc"
