// Screenshot of the RAW adjustment window on the room bracket (exposure-room/, seven
// shots): the strip of developed thumbnails, the large preview with a warmer white balance
// and some saturation, the white-balance and colour groups opened with their changed
// values, sized for a 1920 x 1080 screen. Saved as PNG in NEVKO_SCREENSHOT_DIR (in the
// language of NEVKO_SCREENSHOT_QM); without that folder the test reports itself skipped.
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmodulecustom.h"
#include "gui/raw/rawmoduleexposures.h"
#include "gui/raw/rawmoduleimage.h"
#include "tests/gui/guitestsupport.h"
#include "tests/gui/rawmoduletestseries.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "test_registry.h"
#include "tests/shared/photoload.h"

namespace {

constexpr int kShots = 7;

QString Shot(int i)
{
    return QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_%1.jpg").arg(i);
}

}  // namespace

class RawModuleScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void rawAdjustWindowWithTheExposureStrip()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        if (!QFile::exists(Shot(0)))
            QSKIP("The exposure-room photographs are not available");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());

        CExposureSeries series(false);
        CExposureSeries* previous = g_pExposureSeries;
        for (int i = 0; i < kShots; ++i)
            QVERIFY(rawmoduletest::AddPictureExposure(series, Shot(i), i == 3));
        g_pExposureSeries = &series;

        rawmodule::SetScreenSizeSource([] { return QSize(1920, 1080); });
        {
            CRawModule window;
            QCOMPARE(window.size(), QSize(1728, 972));
            window.InitParts();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            rawmoduletest::Settle(window);
            SRawModuleData& record = window.Data();
            record.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.42f);
            record.SetValue(SRawModuleData::eCOLOR_INTENSITY, 0.62f);
            window.Controls()->SetOpenModifiedGroups(true);
            window.Update(7);
            rawmoduletest::Settle(window);
            QTest::qWait(200);
            QCOMPARE(window.Image()->ShownPicture(), 2);
            QCOMPARE(window.ExposureSeries()->GetNumExposures(), kShots);
            const QString name = out + QStringLiteral("/raw_adjust_window%1.png").arg(translator.Suffix());
            QVERIFY(window.grab().save(name));
            window.hide();
        }
        rawmodule::SetScreenSizeSource(nullptr);
        g_pExposureSeries = previous;
        qputenv("HOME", oldHome);
    }
};

NEVKO_REGISTER_QTEST(RawModuleScreenshotTest)
#include "rawmodule_screenshot_test.moc"
