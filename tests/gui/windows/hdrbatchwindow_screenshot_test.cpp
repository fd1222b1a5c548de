// Screenshot of the batch window in batch processing on a folder mixing three shoots of the
// test photographs (source and target chosen, the folder scanned, loaded and grouped, the
// previews computed). Saved as PNG in NEVKO_SCREENSHOT_DIR in
// the language of NEVKO_SCREENSHOT_QM; without that folder the test reports itself skipped.
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

namespace {

// A host with two preset tiles and nothing else.
class ScreenshotBatchHost : public IBatchWindowHost
{
public:
    QVector<SBatchPresetTile> PresetTiles(HDRPresetsDockWidget*) const override
    {
        return {{QStringLiteral("Natur"), true, true}, {QStringLiteral("Architektur"), true, false}};
    }
};

}  // namespace

class HDRBatchWindowScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { RZ_UI_Init(nullptr, QThread::idealThreadCount()); }

    void batchWindowOnPhotoFolder()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        guitest::TempUserFolder user;
        QTemporaryDir source, target;
        for (const char* sub : {"focus-pcb-depthmap", "focus-ring", "exposure-room"}) {
            const QDir shoot(QStringLiteral(NEVKO_TESTDATA_DIR "/") + QString::fromLatin1(sub));
            if (!shoot.exists())
                QSKIP("The test photographs are not available");
            for (const QString& name : shoot.entryList(QDir::Files))
                QVERIFY(QFile::copy(shoot.filePath(name), source.filePath(name)));
        }

        QMainWindow main;
        main.setGeometry(0, 0, 1400, 1000);
        HDROperatorDockWidget fusion(QStringLiteral("Fusion"), &main);
        ScreenshotBatchHost host;
        HDRBatchWindow window(&main, &fusion, nullptr);
        window.SetHost(&host);
        window.setWindowMode(0);
        window.setHDRMode(0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.m_pSourcePathLineEdit->setText(source.path());
        window.m_pTargetPathLineEdit->setText(target.path());
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsImageLoadingActive(), 300000);
        QVERIFY(window.m_BatchExposureWidgets.size() >= 2);
        // The end of loading starts the preview pass: every series shows its fused preview.
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsPreviewPassPending(), 300000);
        QTest::qWait(200);  // lets the layout settle before the picture; nothing is checked on it
        QVERIFY(window.grab().save(out + QStringLiteral("/batch_window%1.png").arg(translator.Suffix())));
        window.DoLeaveBatchWindowActions();
        window.hide();
    }
};

NEVKO_REGISTER_QTEST(HDRBatchWindowScreenshotTest)
#include "hdrbatchwindow_screenshot_test.moc"
