// The EXIF dock with a real photograph: title, groups shown per metadata family with their
// heights by table rows, group 6 always hidden, the default groups, and the GPS button: hidden
// without a position, and opening OpenStreetMap at the master's position when it has one.
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

#include "gui/docks/hdrexifdockwidget.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/exposureseries.h"
#include "platform/desktop.h"
#include "test_registry.h"

namespace {

// Path of the real photograph, relative to the test data folder.
const char* const kPhoto = NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_3.jpg";

// Groups are numbered from 0, but their metadata keys from 1. The count of "<tr>" in a group's
// HTML, ignoring case, is its number of table rows.
int Rows(const CExposure::TMetadata& exif, int group)
{
    return exif.second.value(static_cast<unsigned>(group + 1)).count(QStringLiteral("<tr>"), Qt::CaseInsensitive);
}

// A main series whose master is exposure (taken over by the series).
struct MasterSeries {
    CExposureSeries series{true};
    // Gives the exposure a 600 x 400 size and preview, adds it to the series and makes it the
    // master.
    explicit MasterSeries(CExposure* exposure)
    {
        exposure->m_uiWidth = exposure->m_uiPreviewWidth = 600;
        exposure->m_uiHeight = exposure->m_uiPreviewHeight = 400;
        series.AddExposure(exposure);
        series.m_pMaster = exposure;
        exposure->m_bMaster = true;
    }
};

}  // namespace

class HDRExifDockwidgetTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears the URL recorder after each slot, so a recorder holding a slot's local list is never
    // called after that slot ends.
    void cleanup() { nevko::platform::setOpenUrlRecorder({}); }

    void realPhotoGroupsAndHeights()
    {
        if (!QFileInfo::exists(QString::fromUtf8(kPhoto)))
            QSKIP("The exposure-room photographs are not available");
        QMainWindow window;
        auto* exposure = new CExposure();
        exposure->SetFilePath(QString::fromUtf8(kPhoto));
        MasterSeries master(exposure);
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        dock.UpdateExif(exposure);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Exif-Informationen: stack_room_exp_3.jpg"));

        const CExposure::TMetadata& exif = exposure->GetExif();
        QVERIFY(Rows(exif, 0) > 0);
        int expectedSum = 0;
        for (int g = 0; g < HDRExifDockwidget::kGroupCount; ++g) {
            // A group is expected to show when its key (g + 1) is present, except group 6, which
            // stays hidden in every case.
            const bool present = g != 6 && exif.first.contains(static_cast<unsigned>(g + 1));
            QCOMPARE(!dock.Group(g)->isHidden(), present);
            if (!present)
                continue;
            // Groups 0 and 1 open at 17 pixels per table row plus 67, so 10 rows give 237; every
            // other group is collapsed at 50.
            const int height = g < 2 ? 17 * Rows(exif, g) + 67 : 50;
            QCOMPARE(dock.Group(g)->height(), height);
            QCOMPARE(dock.Group(g)->width(), 580);
            QCOMPARE(dock.Group(g)->IsOpened(), g < 2);
            expectedSum += height;
        }
        QVERIFY(dock.Group(6)->isHidden());
        // The content's height is the sum of the shown groups plus 50.
        QCOMPARE(dock.ContentWidget()->height(), expectedSum + 50);
        QCOMPARE(dock.ContentWidget()->width(), 600);
        QVERIFY(dock.Browser(0)->toPlainText().size() > 0);

        // Collapsing the first group shrinks the content by its table; the defaults open it
        // again without resizing until the next toggle.
        const int before = dock.ContentWidget()->height();
        dock.Group(0)->Collapse(false);
        QCOMPARE(dock.Group(0)->height(), 50);
        // The content shrinks by exactly the difference between the open and the collapsed height
        // of group 0.
        QCOMPARE(dock.ContentWidget()->height(), before - (17 * Rows(exif, 0) + 67 - 50));
        dock.ShowDefaultCategories();
        QVERIFY(dock.Group(0)->IsOpened());
        QCOMPARE(dock.Group(0)->height(), 50);

        // No position in this photograph: no GPS button at the next show; docked width 312.
        window.show();
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(dock.GpsButton()->isHidden());
        // After showing, group 0 is back at its open height.
        QCOMPARE(dock.Group(0)->height(), 17 * Rows(exif, 0) + 67);
        QCOMPARE(dock.width(), 312);
    }

    void noMetadataHidesEveryGroup()
    {
        QMainWindow window;
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), &window);
        CExposure exposure;
        // A bare file path with no metadata read leaves every group hidden.
        exposure.SetFilePath(QStringLiteral("/images/IMG_1.jpg"));
        dock.UpdateExif(&exposure);
        QCOMPARE(dock.windowTitle(), QStringLiteral("Exif-Informationen: IMG_1.jpg"));
        for (int g = 0; g < HDRExifDockwidget::kGroupCount; ++g)
            QVERIFY(dock.Group(g)->isHidden());
        // With no group shown, only the 50-pixel base remains.
        QCOMPARE(dock.ContentWidget()->height(), 50);
    }

    void gpsButtonOpensTheMapAtTheMastersPosition()
    {
        QMainWindow window;
        auto* exposure = new CExposure();
        // Marks the metadata as read, so the GPS data set next is what the dock sees.
        exposure->m_bMetadataRead = true;
        exposure->SetGPSData(QStringLiteral("S"), QStringLiteral("W"), QStringLiteral("33:30:0.00"),
                             QStringLiteral("70:36:0.00"));
        MasterSeries master(exposure);
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), &window);
        window.addDockWidget(Qt::LeftDockWidgetArea, &dock);
        window.show();
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!dock.GpsButton()->isHidden());

        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& address) {
            opened << address;
            return true;
        });
        dock.GpsButton()->click();
        QCOMPARE(opened.size(), 1);
        // 33:30:0 is 33.5 degrees and 70:36:0 is 70.6; the S and W references make both negative.
        // The address uses zoom 17 and eight decimals.
        QCOMPARE(opened[0], QStringLiteral("https://www.openstreetmap.org/#map=17/-33.50000000/-70.60000000"));
    }

    void mapUrlRejectsWhatIsNoPosition_data()
    {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("longitude");
        QTest::addColumn<QString>("url");
        QTest::newRow("north east") << "48.13715000" << "11.57540000"
                                    << "https://www.openstreetmap.org/#map=17/48.13715000/11.57540000";
        // Empty text, unparsable text, a latitude over 90 and a longitude under -180 each give no
        // URL.
        QTest::newRow("empty") << "" << "11.5" << "";
        QTest::newRow("text") << "48.1/../x" << "11.5" << "";
        QTest::newRow("latitude beyond the pole") << "91.0" << "11.5" << "";
        QTest::newRow("longitude beyond the date line") << "10.0" << "-180.5" << "";
    }

    void mapUrlRejectsWhatIsNoPosition()
    {
        QFETCH(QString, latitude);
        QFETCH(QString, longitude);
        QFETCH(QString, url);
        const QUrl map = HDRExifDockwidget::MapUrl(latitude, longitude);
        // An invalid URL is turned into an empty string, so it can be compared with the expected
        // empty URL.
        QCOMPARE(map.isValid() ? map.toString(QUrl::FullyEncoded) : QString(), url);
    }

    // Without a series the button does nothing.
    void gpsButtonWithoutSeriesDoesNothing()
    {
        QMainWindow window;
        HDRExifDockwidget dock(QStringLiteral("Exif-Informationen"), &window);
        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& address) {
            opened << address;
            return true;
        });
        // The slot is called directly with no series set, and it opens nothing.
        dock.gpsButtonClicked();
        QVERIFY(opened.isEmpty());
        // Closing the dock emits closeClicked exactly once.
        QSignalSpy closed(&dock, &HDRExifDockwidget::closeClicked);
        dock.close();
        QCOMPARE(closed.count(), 1);
    }
};

NEVKO_REGISTER_QTEST(HDRExifDockwidgetTest)
#include "hdrexifdockwidget_test.moc"
