// Screenshots of the exchange boxes as the program shows them: the question of the
// synthetic exposure series and the warning of a refused plug-in hand-back. Saved as PNG
// in NEVKO_SCREENSHOT_DIR in the language of NEVKO_SCREENSHOT_QM; without that folder the
// test reports itself skipped.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

using shelltest::GrabNextBox;

class ExchangeScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void boxes()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        shelltest::EnsureEngine();
        COptions::getInstance()->m_bPreviewMode = false;
        shelltest::ShellWindow window;
        std::unique_ptr<CExposureSeries> series = shelltest::MainSeries(2, true);
        QVERIFY(series->HDR(true, true));

        bool grabbed = false;
        GrabNextBox(out + QStringLiteral("/exposure_series_question") + translator.Suffix() + QStringLiteral(".png"),
                    &grabbed);
        window->createExposureSeries(QStringLiteral("/nonexistent/never.tiff"));
        QVERIFY(grabbed);

        grabbed = false;
        window->m_sPluginType = QStringLiteral("FILTER");
        window->m_sHandOverApplication = QStringLiteral("Photoshop");
        window->m_sHandOverExportFolder = QStringLiteral("../..");
        window->m_sHandOverExportImage = QStringLiteral("out.tif");
        GrabNextBox(out + QStringLiteral("/handback_refused") + translator.Suffix() + QStringLiteral(".png"), &grabbed);
        window->SendToImportApplication();
        QVERIFY(grabbed);
        window->m_sPluginType.clear();
    }
};

NEVKO_REGISTER_QTEST(ExchangeScreenshotTest)
#include "hdrmainwindow_exchange_screenshot_test.moc"
