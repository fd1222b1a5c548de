// The main window's construction, start screen and start-up checks, window title and
// closing. Each start gets its own user folder and program settings folder; standard
// output is captured while the window is built; downloads are recorded, never sent.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QWheelEvent>
#include <QtTest>

#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/filedownloader.h"
#include "app/hdrmainwindow.h"
#include "app/programversion.h"
#include "apptestsupport.h"
#include "engine/RZ_calc.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/windows/cropwindow.h"
#include "gui/painters/geometrypainter.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/raw/rawmodule.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "model/serieshost.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "../shared/modalresponder.h"

namespace {

// Filled by the recorder that RecordRequests installs. All three test classes share this list, so
// each start clears it first: RecordRequests in each initTestCase, and init in the start test
// before every row. Every cleanupTestCase removes the recorder by passing an empty function.
QList<QUrl> s_Requests;  // addresses the downloads asked for

void RecordRequests()
{
    // Cleared before the recorder is installed, so addresses left by an earlier test class are not
    // counted against this one.
    s_Requests.clear();
    // The lambda captures nothing and appends to the namespace-level list, so it stays valid after
    // this function returns and until the recorder is replaced.
    FileDownloader::SetRequestRecorder([](const QUrl& url) { s_Requests.append(url); });
}

using apptest::CoutCapture;

// A fresh user folder and program settings folder (with its link file) for one or more
// starts; the previous folders come back at its end.
class StartEnvironment
{
public:
    // The initializer list reads the current user folder and environment value before the body
    // replaces them. The two temporary folders are declared first, so they already exist when the
    // body points the program at them.
    StartEnvironment()
        : m_sOldUserFolder(HDRCollapsible::UserFolder()),
          m_OldSettingsDir(qgetenv("NEVKO_SETTINGS_DIR"))
    {
        // The path is given without a trailing slash; User() adds one for callers that append file
        // names.
        HDRCollapsible::SetUserFolder(m_User.path());
        qputenv("NEVKO_SETTINGS_DIR", m_Settings.path().toLocal8Bit());
    }
    // The destructor body runs before the members are destroyed. The globals point back to the old
    // folders before the temporary folders are deleted.
    ~StartEnvironment()
    {
        HDRCollapsible::SetUserFolder(m_sOldUserFolder);
        // An old value that was unset and one that was set but empty are treated the same: both
        // leave the variable unset afterwards.
        if (m_OldSettingsDir.isEmpty())
            qunsetenv("NEVKO_SETTINGS_DIR");
        else
            qputenv("NEVKO_SETTINGS_DIR", m_OldSettingsDir);
    }

    // Ends in a slash, so file names can be appended directly, e.g. User() + "starttime.ini" gives
    // the file inside the temporary user folder.
    QString User() const { return m_User.path() + QLatin1Char('/'); }

    // Writes into the link file in the program settings folder. QSettings writes its changes when
    // it is destroyed at the end of this call, so the value is on disk before a later Start reads
    // it. Call this before Start.
    void WriteLink(const QString& key, const QString& value)
    {
        QSettings link(m_Settings.path() + QStringLiteral("/link_nevko.ini"), QSettings::IniFormat);
        link.setValue(key, value);
    }
    // Same pattern for any INI file in the user folder. For example, ("network.ini", "UsagePing",
    // true) adds that key to a new network.ini.
    void WriteUser(const QString& file, const QString& key, const QVariant& value)
    {
        QSettings settings(User() + file, QSettings::IniFormat);
        settings.setValue(key, value);
    }

    // Builds a window; its construction log goes to *log.
    std::unique_ptr<HDRMainWindow> Start(const QString& handOver, QString* log)
    {
        // Standard output is captured only while this object lives. Text() is read before it goes
        // out of scope at the return.
        CoutCapture capture;
        // An empty handOver is a normal start. A file path is passed on to the window as a
        // hand-over.
        auto window = std::make_unique<HDRMainWindow>(-1, handOver, QStringLiteral("Test OS"));
        // A null log is allowed: output is still captured during construction but thrown away.
        if (log)
            *log = capture.Text();
        return window;
    }

private:
    QTemporaryDir m_User;
    QTemporaryDir m_Settings;
    QString m_sOldUserFolder;
    QByteArray m_OldSettingsDir;
};

// The labels of the " ms - " lines, in order.
QStringList StepLabels(const QString& log)
{
    // Collects the text after "<digits> ms - " on each line. Lines without that prefix, such as
    // the "Start at" lines, are skipped.
    QStringList labels;
    // MultilineOption makes ^ and $ match at each line break. Without it only a log made of a
    // single such line would match. For example, "12 ms - createToolBars" yields "createToolBars".
    static const QRegularExpression line(QStringLiteral("^\\d+ ms - (.*)$"),
                                         QRegularExpression::MultilineOption);
    auto it = line.globalMatch(log);
    while (it.hasNext())
        labels << it.next().captured(1);
    return labels;
}

// The value after a "Start at ..." label.
qint64 StartValue(const QString& log, const QString& label)
{
    // The label is escaped, so its spaces and colon match literally. Only a run of digits may
    // follow it up to the end of the line.
    const QRegularExpression line(QStringLiteral("^") + QRegularExpression::escape(label)
                                      + QStringLiteral("(\\d+)$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(log);
    // Returns -1 when no line matches, and also when the value is negative, because \d+ does not
    // accept a minus sign. For example, "Start at Difference  : 42" gives 42.
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

using shelltest::EnsureEngine;
using shelltest::MainSeries;

// Title prefix with the version; tests append the expected document part or caption suffix to it.
QString BaseTitle()
{
    return QStringLiteral("Nevko Arvello (64-Bit) - ") + nevko::VersionText();
}

}  // namespace

// ---- One window, built once: what construction leaves behind -------------------------------

class HDRMainWindowConstructionTest : public QObject
{
    Q_OBJECT

private:
    // Built before the window and reset after it, so the window's tear-down still sees the
    // temporary folders.
    std::unique_ptr<StartEnvironment> m_pEnvironment;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_sLog;
    // Only compared by address, never used, to show that the window installed a different service.
    HDRPixmapService* m_pStandIn = nullptr;
    // Seconds since the epoch taken just before construction; the lower bound for the window's
    // recorded start time.
    unsigned int m_uiBefore = 0;

private slots:
    void initTestCase()
    {
        // Installed before the window exists, so any request made during construction would be
        // recorded.
        RecordRequests();
        // The environment must exist first, because the window reads its user and settings folders
        // while it is being built.
        m_pEnvironment = std::make_unique<StartEnvironment>();
        // A stand-in service exists before the window; the window's must replace it.
        m_pStandIn = HDRPixmapService::instance();
        // Values no dialog holds, so that the snapshot shows.
        IExposure::sm_Options.fLuminanceR = -1.0f;
        // Negating the default load option's flag guarantees a value that differs from a
        // default-constructed SLoadOptions.
        IExposure::sm_Options.bRAWNormalize = !SLoadOptions().rawNormalize;
        IExposure::sm_Options.iDenoiseQuality = -7;
        // Cast to the same unsigned type as m_uiStartTime, so
        // firstStartCountsTheStartAndStoresItsTime compares like with like.
        m_uiBefore = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch());
        // The construction log is kept for the log and start-time tests below. All slots share
        // this one window.
        m_pWindow = m_pEnvironment->Start(QString(), &m_sLog);
    }

    void cleanupTestCase()
    {
        // The window goes first, so the globals can be checked after its destructor; the
        // environment and recorder are reset only afterwards.
        m_pWindow.reset();
        // Tear-down takes the window out of every global and hook.
        QVERIFY(!g_pHDRMainWindow);
        QVERIFY(!g_pInfoDockWidget);
        QVERIFY(!StatisticStore());
        QVERIFY(!GetSeriesHost());
        QVERIFY(!HDRInfoDialog::Host().mainWindow);
        QVERIFY(!HDRInfoDialog::Host().updateInfoDock);
        QVERIFY(!g_pOptionsWindow);
        QVERIFY(!g_pRAWDevelopment);
        // Restores the previous user folder and settings variable and deletes the temporary
        // folders.
        m_pEnvironment.reset();
        FileDownloader::SetRequestRecorder({});
    }

    // The post-processing dock's geometry button opens the window's geometry painter on the
    // operator's picker with the operator's name; without a picker nothing opens.
    void geometryButtonOpensThePainter()
    {
        HDRMainWindow* w = m_pWindow.get();
        IPostProcessingDockHost* host = w->m_pPostProcessingDockHost.get();
        QVERIFY(host);
        // With a null picker EditGeometry returns false at once, so the queued lambda below is not
        // used by this call.
        QVERIFY(!host->EditGeometry(nullptr, QStringLiteral("x")));
        // Built on the stack with no parent, so it is destroyed at the end of the slot and the
        // painter must not keep using it afterwards.
        HDRPositionPicker picker(HDRPositionPicker::eGEOMETRY, QString(), nullptr);
        CGeometryPainter* painter = w->m_pGeometryPainter;
        QString title;
        // A zero-delay timer fires only when events are processed. The title check relies on
        // EditGeometry running an event loop while the painter is open. The lambda reads the
        // title, then finishes the painter so that EditGeometry can return.
        QTimer::singleShot(0, painter, [&] {
            title = painter->TitleLabel()->text();
            painter->OnFinish();
        });
        QVERIFY(host->EditGeometry(&picker, QStringLiteral("Tonwertkorrektur")));
        QCOMPARE(title, QStringLiteral("Tonwertkorrektur"));
        // After OnFinish the painter reports that it has nothing to refresh.
        QVERIFY(!painter->Refresh());
    }

    void globalsPointAtTheWindowsObjects()
    {
        HDRMainWindow* w = m_pWindow.get();
        QCOMPARE(g_pHDRMainWindow, w);
        QCOMPARE(g_pInfoDockWidget, w->m_pInfoDockWidget);
        QCOMPARE(g_pOptionsWindow, w->m_pOptionsWindow);
        QCOMPARE(g_pHDROperatorDockWidget, w->m_pHDROperatorDock);
        QCOMPARE(g_pHDRPostProcessingDockWidget, w->m_pPostProcessingDockWidget);
        QCOMPARE(g_pHDRPresetsDockWidget, w->m_pPresetsDockWidget);
        QCOMPARE(g_pRAWDevelopment, w->m_pRAWDevelopmentWindow);
        QCOMPARE(g_pGeometryPainter, w->m_pGeometryPainter);
        QCOMPARE(g_pRawModule, w->m_pRawModule);
        QCOMPARE(g_pHDRImagePreview, w->m_pImagePreview);
        QVERIFY(g_pHDRImagePreview);
        // No series is open after a plain start, so the series global stays null.
        QVERIFY(!g_pExposureSeries);
        QCOMPARE(StatisticStore(), w->m_pHDRStatistic);
        // The window itself is the series host and the preview's host. Casting to the interface
        // makes the comparison use the same base-class pointer that the getters return.
        QCOMPARE(GetSeriesHost(), static_cast<ISeriesHost*>(w));
        QCOMPARE(HDRInfoDialog::Host().mainWindow(), static_cast<QWidget*>(w));
        QCOMPARE(HDRImagePreview::Host(), static_cast<IImagePreviewHost*>(w));
    }

    // A change of the picture enables saving, counts the change and renews the title.
    void imageViewCountsChanges()
    {
        HDRMainWindow* w = m_pWindow.get();
        // Saves the three values the test changes. The window is shared by every slot in this
        // class, so they are restored at the end.
        const bool enabled = w->saveProjectAct->isEnabled();
        const int counter = w->m_iChangeCounter;
        const QString title = w->windowTitle();
        // Sets a baseline: saving disabled and an empty title.
        w->saveProjectAct->setEnabled(false);
        w->setWindowTitle(QString());
        // Turning the refresh button off is not a change: the counter and the save action stay as
        // they were. Only the switch to enabled counts, giving counter + 1.
        w->m_pImagePreview->SetRefreshButtonEnabled(false);
        QVERIFY(!w->saveProjectAct->isEnabled());
        QCOMPARE(w->m_iChangeCounter, counter);
        w->m_pImagePreview->SetRefreshButtonEnabled(true);
        QVERIFY(w->saveProjectAct->isEnabled());
        QCOMPARE(w->m_iChangeCounter, counter + 1);
        QVERIFY(!w->windowTitle().isEmpty());
        // Restores the shared window. If a QCOMPARE above fails, the function returns early and
        // this does not run.
        w->saveProjectAct->setEnabled(enabled);
        w->m_iChangeCounter = counter;
        w->setWindowTitle(title);
    }

    void pixmapServiceIsTheWindows()
    {
        QVERIFY(m_pWindow->m_pPixmapService);
        QCOMPARE(HDRPixmapService::instance(), m_pWindow->m_pPixmapService);
        // The window's service must have replaced the one obtained before construction in
        // initTestCase.
        QVERIFY(m_pStandIn != m_pWindow->m_pPixmapService);

        // A worker thread's request is converted by the window's service on this thread.
        QImage image(8, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        HDRPixmapCreator creator;
        std::atomic<bool> done{false};
        // Create runs on the worker thread; the existing comment says the conversion happens on
        // this thread.
        std::thread worker([&] {
            creator.Create(&image);
            done = true;
        });
        // qWaitFor processes this thread's events for up to 5000 ms, which lets the conversion
        // run. Joining first would block this thread without processing events, so the conversion
        // would not run.
        QVERIFY(QTest::qWaitFor([&] { return done.load(); }, 5000));
        worker.join();
        // The pixmap keeps the image's 8 by 4 size.
        QCOMPARE(creator.m_Pixmap.size(), QSize(8, 4));

        HDRPixmapCreator direct;
        direct.m_pImage = &image;
        // Called directly on the main thread, the conversion fills the pixmap at once, without the
        // worker and the signal.
        m_pWindow->CreatePixmapThreadSafe(&direct);
        QCOMPARE(direct.m_Pixmap.size(), QSize(8, 4));
    }

    void ownedObjects_data()
    {
        // Each row names a direct child of the window by object name and gives its expected class.
        // Row labels are only identifiers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");  // docks only
        // A null string, so the title check is skipped. Row "12" instead passes "", an empty but
        // non-null string, so that dock's window title must be empty.
        const QString none;
        QTest::newRow("2") << "options_window" << "HDROptionsWindow" << none;
        QTest::newRow("4") << "m_pExposureSeriesDock" << "HDRExposureDockWidget" << "Belichtungsreihe";
        QTest::newRow("5") << "m_pHDROperatorDock" << "HDROperatorDockWidget"
                           << "Focus-Stacking Algorithmen";
        QTest::newRow("6") << "m_pExifDock" << "HDRExifDockwidget" << "Exif-Informationen";
        QTest::newRow("7") << "m_pHistogramDock" << "HDRHistogramDockWidget" << "HDR-Histogramm";
        QTest::newRow("8") << "m_pPostProcessingDockWidget" << "HDRPostProcessingDockWidget"
                           << "Expertenmodus";
        QTest::newRow("9") << "m_pPresetsDockWidget" << "HDRPresetsDockWidget" << "Voreinstellungen";
        QTest::newRow("10") << "m_pWelcomeWindow" << "HDRWelcomeWindow" << none;
        QTest::newRow("11") << "m_pInfoDockWidget" << "HDRInfoDockWidget" << "Informationen";
        QTest::newRow("12") << "m_pInfoDockWidgetStart" << "HDRInfoDockWidget" << "";
        QTest::newRow("14") << "about_window" << "HDRAboutWindow" << none;
        QTest::newRow("15") << "shortcut_window" << "HDRShortcutWindow" << none;
        QTest::newRow("16") << "Rawformat window" << "HDRRawformatWindow" << none;
        QTest::newRow("17") << "tmstyle_window" << "HDRTMStyleWindow" << none;
        QTest::newRow("18") << "gradient_window" << "HDRGradientWindow" << none;
        QTest::newRow("19") << "styleseelect_window" << "HDRStyleSelectWindow" << none;
        QTest::newRow("20") << "panorama_window" << "HDRPanoramaView" << none;
        QTest::newRow("21") << "history_window" << "HDRHistoryView" << none;
        QTest::newRow("22") << "HDRalgorithmbrowser" << "HDRAlgorithmBrowser" << none;
        QTest::newRow("23") << "geometry_painter_window" << "CGeometryPainter" << none;
        QTest::newRow("24") << "stencil_painter_window" << "CStencilPainter" << none;
        QTest::newRow("25") << "sequence_player_window" << "CSequencePlayer" << none;
        QTest::newRow("26") << "compare_window" << "CCompareDockWidget" << none;
        QTest::newRow("27") << "timeline_window" << "HDRTimelineDockWidget" << "Timeline Window";
        QTest::newRow("28") << "raw_adjust_window" << "CRawModule" << none;
        QTest::newRow("29") << "selective_painter_window" << "CSelectivePainter" << none;
        QTest::newRow("30") << "super_resolution_compare_window" << "CSRCompareWindow" << none;
        QTest::newRow("31") << "texture_selector_window" << "CTextureSelector" << none;
        QTest::newRow("32") << "statistic_window" << "HDRStatisticWindow" << none;
        QTest::newRow("33") << "benchmark_window" << "HDRBenchmarkWindow" << none;
        QTest::newRow("34") << "crop_window" << "CCropWindow" << none;
        QTest::newRow("35") << "crop_window_es" << "CCropWindow" << none;
        QTest::newRow("36") << "batch_window" << "HDRBatchWindow" << none;
        QTest::newRow("37") << "preset_combine_window" << "HDRPresetCombineWindow" << none;
    }

    void ownedObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, title);
        // Searches only direct children. An object parented elsewhere is not found, and a count of
        // exactly 1 also fails on duplicate names.
        const QList<QObject*> found = m_pWindow->findChildren<QObject*>(name, Qt::FindDirectChildrenOnly);
        QCOMPARE(found.size(), 1);
        // metaObject() reports the most-derived class that has its own meta-object, so a plain
        // base-class instance fails here.
        QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
        // isNull, not isEmpty: it separates "skip the title" from "title must be empty".
        if (!title.isNull())
            QCOMPARE(qobject_cast<QWidget*>(found.first())->windowTitle(), title);
    }

    void startStateOfTheDocksAndViews()
    {
        HDRMainWindow* w = m_pWindow.get();
        // Two crop windows are built: one in result mode and one in series mode.
        QCOMPARE(w->m_pCropWindow->Mode(), CCropWindow::eMODE_RESULT);
        QCOMPARE(w->m_pCropWindowES->Mode(), CCropWindow::eMODE_SERIES);
        // Only the start-screen dock is left shown; it has no title bar and a free size.
        QVERIFY(!w->m_pInfoDockWidgetStart->isHidden());
        QVERIFY(w->m_pInfoDockWidgetStart->IsTitleScreen());
        // A title-bar widget is set, which takes the place of the dock's standard title bar.
        QVERIFY(w->m_pInfoDockWidgetStart->titleBarWidget());
        QVERIFY(!w->m_pInfoDockWidgetStart->IsFixedSize());
        // QVERIFY2 puts the object name of the still-visible dock in the failure message.
        for (QWidget* dock : {static_cast<QWidget*>(w->m_pExposureSeriesDock),
                              static_cast<QWidget*>(w->m_pHDROperatorDock),
                              static_cast<QWidget*>(w->m_pExifDock),
                              static_cast<QWidget*>(w->m_pHistogramDock),
                              static_cast<QWidget*>(w->m_pPostProcessingDockWidget),
                              static_cast<QWidget*>(w->m_pPresetsDockWidget),
                              static_cast<QWidget*>(w->m_pInfoDockWidget),
                              static_cast<QWidget*>(w->m_pCompareDock),
                              static_cast<QWidget*>(w->m_pTimelineDock)})
            QVERIFY2(dock->isHidden(), qPrintable(dock->objectName()));
        // The preview is the central widget from the start, but it stays hidden while the start
        // screen shows.
        QCOMPARE(w->centralWidget(), static_cast<QWidget*>(w->m_pImagePreview));
        QVERIFY(w->m_pImagePreview->isHidden());
        QCOMPARE(w->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(w->acceptDrops());
        // The dock's start path is the temporary user folder with its trailing slash, exactly as
        // User() returns it.
        QCOMPARE(w->m_pPostProcessingDockWidget->InitialUserPath(), m_pEnvironment->User());
        // Both info docks show the welcome text (no translation loaded: the key).
        QCOMPARE(w->m_sWelcomeText, QStringLiteral("Nevko Arvello Start"));
        QCOMPARE(w->m_pInfoDockWidget->Text(), w->m_sWelcomeText);
        QCOMPARE(w->m_pInfoDockWidgetStart->Text(), w->m_sWelcomeText);
    }

    void connectionsReachTheWindowsSlots()
    {
        // The window is shared with the other slots, so every connection is put back after it has
        // been checked.
        HDRMainWindow* w = m_pWindow.get();
        // Each check takes the connection away (true only when it existed) and makes it again.
        auto check = [](const char* name, auto sender, auto signal, auto receiver, auto slot,
                        Qt::ConnectionType type = Qt::AutoConnection) {
            // disconnect returns true only if at least one matching connection existed, and it
            // removes all of them. If a connection had been made twice, only one is made again.
            const bool existed = QObject::disconnect(sender, signal, receiver, slot);
            // Reconnects with the given type. Check "12" passes DirectConnection so the connection
            // is restored with that type.
            QObject::connect(sender, signal, receiver, slot, type);
            // The warning names the missing connection by its check number; the QVERIFY around the
            // call then fails.
            if (!existed)
                qWarning("missing connection: %s", name);
            return existed;
        };
        HDRImagePreview* view = w->m_pImagePreview;
        using W = HDRMainWindow;
        using V = HDRImagePreview;
        QVERIFY(check("1", w, &W::CreatePixmapThreadSafeSignal, w, &W::CreatePixmapThreadSafeSlot));
        QVERIFY(check("2", w->m_pExposureSeriesDock, &QDockWidget::visibilityChanged, w, &W::dockVisibilityChanged));
        // These two are string-based signal and slot names and are checked in the same form.
        QVERIFY(check("3", w->m_pExposureSeriesDock, SIGNAL(weightColorSelected()), w, SLOT(weightColorSelected())));
        QVERIFY(check("4", w->m_pHDROperatorDock, &QDockWidget::visibilityChanged, w, &W::dockVisibilityChanged));
        QVERIFY(check("5", w->m_pExifDock, &HDRExifDockwidget::closeClicked, w, &W::exifDockClosed));
        QVERIFY(check("6", w->m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, w, &W::updateHistogram));
        QVERIFY(check("7", w->m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, w, &W::showHistogram));
        QVERIFY(check("8", w->m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, w, &W::histogramDockClosed));
        QVERIFY(check("9", w->m_pPresetsDockWidget, &QDockWidget::visibilityChanged, w, &W::dockVisibilityChanged));
        QVERIFY(check("10", w->m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, w,
                      &W::presetCombineClicked));
        QVERIFY(check("11", w->m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, w,
                      &W::dockVisibilityChanged));
        QVERIFY(check("12", w->m_pPostProcessingDockWidget,
                      &HDRPostProcessingDockWidget::updateCurrentPostProcessing, w,
                      &W::updateCurrentPostProcessing, Qt::DirectConnection));
        QVERIFY(check("14", w->m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, w, &W::infoDockClosed));
        QVERIFY(check("15", w->m_pCompareDock, &CCompareDockWidget::SigClosed, w, &W::OnCompareWindowClosed));
        QVERIFY(check("16", w->m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, w, &W::OnTimelineWindowClosed));
        QVERIFY(check("17", view, &V::showLimitsClicked, w, &W::showLimitsClicked));
        QVERIFY(check("18", view, &V::showHeatmapClicked, w, &W::showHeatmapClicked));
        QVERIFY(check("19", view, &V::geometryClicked, w, &W::geometryClicked));
        QVERIFY(check("20", view, &V::alignScrollClicked, w, &W::alignScrollClicked));
        QVERIFY(check("21", view, &V::alignRotateClicked, w, &W::alignRotateClicked));
        QVERIFY(check("22", view, &V::alignZoomClicked, w, &W::alignZoomClicked));
        QVERIFY(check("23", view, &V::alignDetailClicked, w, &W::alignDetailClicked));
        QVERIFY(check("24", view, &V::alignMikroClicked, w, &W::alignMikroClicked));
        QVERIFY(check("25", view, &V::weightSliderUpdated, w, &W::weightSliderUpdated));
        QVERIFY(check("26", view, &V::brushOpacitySliderUpdated, w, &W::brushOpacitySliderUpdated));
        QVERIFY(check("27", view, &V::brushSliderUpdated, w, &W::brushSliderUpdated));
        QVERIFY(check("28", w->frameColorAct, &QAction::toggled, view, &V::updateFrameColor));
        QVERIFY(check("29", w->m_pStartupTimer, &QTimer::timeout, w, &W::showInitialTonemappingStyleModeWindow));
        // The timer fires once, 3000 ms after it is started, and calls
        // showInitialTonemappingStyleModeWindow (check "29").
        QVERIFY(w->m_pStartupTimer->isSingleShot());
        QCOMPARE(w->m_pStartupTimer->interval(), 3000);
    }

    void fileDialogFilters()
    {
        // Compared as exact strings, so the order, spacing and ";;" separators between entries all
        // matter. Qt file dialogs split filters on ";;".
        const QString open = QStringLiteral(
            "Alle Dateien (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;"
            "Jpeg-XR (*.jxr *.hdp *.wdp);;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;"
            "TARGA (*.tga);;Open EXR (*.exr);;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm);;"
            "Digital Negative (*.dng);;Canon RAW (*.cr2 *.crw);;Fuji RAW (*.raf);;"
            "Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl);;Kodak RAW (*.kdc *.dcr);;"
            "Mamiya Leaf RAW (*.iiq);;Minolta RAW (*.mrw);;Nikon RAW (*.nef *.nrw *.nrf);;"
            "Olympus RAW (*.orf);;Panasonic RAW (*.rw2 *.raw *.rwl);;Pentax RAW (*.pef);;"
            "Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf *.arw);;"
            "Photo CD (*.pcd);;Portable Pixmap (*.ppm);;"
            "others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
        const QString save = QStringLiteral(
            "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;"
            "PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2);;Radiance RGBE (*.hdr);;Open EXR (*.exr);;"
            "TIFF 32-Bit (*.tif32 *.tif);;Portable Floatmap 32-Bit (*.pfm)");
        const QString save32 = QStringLiteral(
            "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif);;"
            "Portable Floatmap 32-Bit (*.pfm)");
        // One window member per filter string; the two project filters are compared below.
        QCOMPARE(m_pWindow->m_sOpenImageFilter, open);
        QCOMPARE(m_pWindow->m_sSaveImageFilter, save);
        QCOMPARE(m_pWindow->m_sSave32BitImageFilter, save32);
        QCOMPARE(m_pWindow->m_sOpenProjectFilter, QStringLiteral("Nevko-Arvello Projektdatei(*.nevkoProject)"));
        // Saving uses the same project filter as opening.
        QCOMPARE(m_pWindow->m_sSaveProjectFilter, m_pWindow->m_sOpenProjectFilter);
    }

    void constructionLogNamesEveryStepInOrder()
    {
        // Every step label in the exact order of construction. Adding, renaming or moving a
        // construction step means updating this list.
        const QStringList expected = {
            "LoadAllArvelloSeriesIniInformation", "LoadAllLinkIniInformation",
            "AddonLoadAllInformation", "Create m_pHDRStatistic", "setStyleSheetFromCSS",
            "createOptionsWindow", "createToolBars", "createExposureDock",
            "createHDROperatorDock", "createExifDock", "createHistogramDock",
            "createPostProcessingDock", "createPresetDock", "createStartScreen",
            "createInfoDock", "createInfoDockStart", "createRAWDevelopmentWindow",
            "createAboutWindow", "createShortcutWindow", "createRawformatWindow",
            "createTMStyleWindow", "createGradientWindow", "createStyleSelectWindow",
            "createPanoramaWindow", "createHistoryWindow", "createAlgorithmBrowserWindow",
            "createGeometyPainterWindow", "createStencilPainterWindow",
            "createSequencePlayerWindow", "createCompareDock", "createTimelineDock",
            "createRAWModule", "createSelectivePainter", "createTextureSelector",
            "createStatisticWindow", "createBenchmarkWindow", "createCropWindow",
            "createBatchWindow", "createPresetCombineWindow", "createImagePreview", "createShortCuts",
            "MainWindow Init"};
        // Only the " ms - " lines are compared; other output in the log, such as the start-time
        // lines, is ignored.
        QCOMPARE(StepLabels(m_sLog), expected);
        // The start-time lines come with the statistics step.
        QVERIFY(m_sLog.indexOf(QStringLiteral("Start at Current Time: "))
                < m_sLog.indexOf(QStringLiteral(" ms - Create m_pHDRStatistic")));
        // A normal start hands over an empty text once, at start-up; nothing is downloaded.
        QCOMPARE(m_pWindow->m_iReceivedMessages, 1);
        QVERIFY(m_pWindow->m_sReceivedMessage.isEmpty());
        QVERIFY(m_pWindow->m_bReceivedAtStartup);
        QVERIFY(!m_sLog.contains(QStringLiteral("Starting Download: ")));
    }

    void firstStartCountsTheStartAndStoresItsTime()
    {
        // This is the first start in a fresh user folder. No earlier time is stored, so "Last
        // Time" equals the current time and the difference is 0.
        const unsigned int now = m_pWindow->m_uiStartTime;
        QVERIFY(now >= m_uiBefore);
        QCOMPARE(StartValue(m_sLog, "Start at Current Time: "), qint64(now));
        QCOMPARE(StartValue(m_sLog, "Start at Last Time   : "), qint64(now));
        QCOMPARE(StartValue(m_sLog, "Start at Difference  : "), qint64(0));
        // The start time is written back to starttime.ini, where a later start reads it as the
        // last time (see laterStartLogsTheSecondsSinceTheLast).
        QSettings startTime(m_pEnvironment->User() + "starttime.ini", QSettings::IniFormat);
        QCOMPARE(startTime.value("StartTime").toUInt(), now);

        QSettings statistic(m_pEnvironment->User() + "statistic.ini", QSettings::IniFormat);
        // One start in a fresh folder gives a started count of 1 and no layout resets, both in the
        // file and in the window's statistic.
        QCOMPARE(statistic.value("m_iProgramStarted").toInt(), 1);
        QCOMPARE(statistic.value("m_iWindowsResetted").toInt(), 0);
        QCOMPARE(m_pWindow->m_pHDRStatistic->CounterValue("m_iWindowsResetted"), 0);
    }

    void settingsDialogsCarryTheButtonSheets()
    {
        // Two stand-alone buttons get the cancel and apply sheets through the same helpers; their
        // sheets are the reference values.
        QPushButton red, green;
        SetButtonStyleCancel(&red);
        SetButtonStyleApply(&green);
        QVERIFY(red.styleSheet().contains(QStringLiteral("#8f6f6f")));
        QVERIFY(green.styleSheet().contains(QStringLiteral("#6f8f6f")));
        // Exact equality shows that the dialogs' buttons were styled with these helpers.
        QCOMPARE(m_pWindow->m_pOptionsWindow->m_pCancelButton->styleSheet(), red.styleSheet());
        QCOMPARE(m_pWindow->m_pOptionsWindow->m_pApplyButton->styleSheet(), green.styleSheet());
        QCOMPARE(m_pWindow->m_pRAWDevelopmentWindow->m_pConfirmButton->styleSheet(), green.styleSheet());
    }

    void modelSnapshotsComeFromTheDialogs()
    {
        // initTestCase wrote values that no dialog holds, for example -1 for the red weight and -7
        // for denoise quality. Equality here shows that construction overwrote them from the
        // dialogs.
        const SExposureOptions& o = IExposure::sm_Options;
        HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
        const HDROptionsWindow::SLuminanceWeights weights = options->GetLuminanceWeights();
        QCOMPARE(o.fLuminanceR, weights.r);
        QCOMPARE(o.fLuminanceG, weights.g);
        QCOMPARE(o.fLuminanceB, weights.b);
        QCOMPARE(o.bGammaView, options->m_pGammaViewCheckBox->isChecked());
        QCOMPARE(o.bAutoLuminance, options->m_pLuminanceAutoCheckBox->isChecked());
        // The preview flag is atomic, so it is read with load().
        QCOMPARE(o.bPreviewMode, COptions::getInstance()->m_bPreviewMode.load());
        const SLoadOptions load = m_pWindow->m_pRAWDevelopmentWindow->GetLoadOptions();
        QCOMPARE(o.bRAWNormalize, load.rawNormalize);
        QCOMPARE(o.iDenoiseQuality, load.denoiseQuality);
    }

    void settingsDialogsLendTheInfoDockAndGiveItBack()
    {
        HDRInfoDockWidget* info = m_pWindow->m_pInfoDockWidget;
        // A marker text. Seeing it again after a dialog closes shows that the previous text was
        // given back.
        info->UpdateText(QStringLiteral("<p>before</p>"));

        HDROptionsWindow* options = m_pWindow->m_pOptionsWindow;
        options->show();
        // With no translation loaded, translate returns its keys, so the expected help is the five
        // keys joined together.
        const QString help = QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow Programm nevko")
                             + QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow ToolTips")
                             + QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow Compression")
                             + QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow Undo")
                             + QCoreApplication::translate("HDROptionsWindow", "HDROptionsWindow Previewsize");
        QCOMPARE(info->Text(), help);
        options->close();
        // Compares the plain text of the browser, since the marker was set as HTML.
        QVERIFY(info->TextBrowser()->toPlainText().contains(QStringLiteral("before")));

        info->UpdateText(QStringLiteral("<p>before</p>"));
        HDRRAWDevelopmentWindow* load = m_pWindow->m_pRAWDevelopmentWindow;
        load->show();
        // The loading dialog lends the dock its own InfoText while it is shown.
        QCOMPARE(info->Text(), load->InfoText());
        load->close();
        QVERIFY(info->TextBrowser()->toPlainText().contains(QStringLiteral("before")));

        // A highlighted dock hands its help text to the info dock.
        info->UpdateText(QStringLiteral("<p>before</p>"));
        m_pWindow->m_pExposureSeriesDock->SetHighlighted(true);
        // Highlighting replaces the marker at once; the highlight is switched off again
        // afterwards.
        QVERIFY(!info->TextBrowser()->toPlainText().contains(QStringLiteral("before")));
        m_pWindow->m_pExposureSeriesDock->SetHighlighted(false);
    }

    void windowFiltersTheWholeApplication()
    {
        // A wheel over a plain combo box (of any window) is swallowed by the main window's
        // application-wide filter; without that filter it would change the value.
        QComboBox box;
        // Index 0 is current. One wheel notch would move it to index 1 if the box handled the
        // event.
        box.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        auto wheel = [&box] {
            // A vertical angle delta of -120 is one notch downward.
            QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&box, &event);
        };
        wheel();
        QCOMPARE(box.currentIndex(), 0);
        // The main window filters events on the application object; removing it lets the next
        // wheel event reach the box.
        qApp->removeEventFilter(m_pWindow.get());
        wheel();
        // The filter is reinstalled before the QCOMPARE, so a failing comparison does not leave
        // the shared window without its filter for later slots.
        qApp->installEventFilter(m_pWindow.get());
        QCOMPARE(box.currentIndex(), 1);
    }

    void eightBitTextIsUtf8()
    {
        // "Ü" and "ß" as their UTF-8 bytes in an 8-bit literal.
        const char* literal = "\xc3\x9c" "ber Gr\xc3\xb6\xc3\x9f" "e";
        // Building a QString from a const char* decodes it as UTF-8, so the bytes must produce
        // exactly these three code points.
        QCOMPARE(QString(literal), QString(QChar(0xdc)) + "ber Gr" + QChar(0xf6) + QChar(0xdf) + "e");
        // The round trip through toLocal8Bit gives back the same bytes only when the local 8-bit
        // encoding is UTF-8.
        QCOMPARE(QString(literal).toLocal8Bit(), QByteArray(literal));
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowConstructionTest)

// ---- Fresh starts: recovery offer, hand-over, downloads, start counters --------------------

class HDRMainWindowStartTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RecordRequests();
        // The locale appears in the file name of the expected welcome download (see
        // downloads_data).
        COptions::getInstance()->m_sLocale = QStringLiteral("en_GB");
    }
    void cleanupTestCase() { FileDownloader::SetRequestRecorder({}); }
    void init()
    {
        // Each data row and each test starts with no recorded requests.
        s_Requests.clear();
        apptest::ClearPendingQuit();
    }

    // Each row starts a fresh window in a fresh user folder that already holds an automatically
    // saved project.
    void recoveryOffer_data()
    {
        QTest::addColumn<bool>("handOver");
        QTest::addColumn<bool>("answerYes");
        // The project holds no pictures: "Ja" opens nothing and keeps it for a later start
        // (a project that loads is deleted: HDRMainWindowProjectOpenTest).
        QTest::newRow("yes, nothing loaded, kept") << false << true;
        // The answer "No" deletes the project file and its data folder and hands over an empty
        // text.
        QTest::newRow("no deletes") << false << false;
        // With a file handed over, no question is asked and both the project and the data folder
        // are left untouched.
        QTest::newRow("hand-over suppresses the question") << true << false;
    }

    void recoveryOffer()
    {
        QFETCH(bool, handOver);
        QFETCH(bool, answerYes);
        StartEnvironment environment;
        // The project file and its data folder sit directly in the user folder, where the window
        // looks for them at start-up.
        const QString project = environment.User() + QStringLiteral("Recover.nevkoProject");
        const QString data = environment.User() + QStringLiteral("Recover.nevkodata");
        QVERIFY(QDir().mkpath(data));
        // A project without pictures, as the program saves an empty series: opening it
        // loads nothing and says so.
        {
            // Saves an empty series, so opening this project produces the "no pictures" notice
            // instead of a loaded series.
            CExposureSeries empty(false);
            QSettings settings(project, QSettings::IniFormat);
            empty.SaveProject(settings, data);
            QVERIFY(!empty.LastProjectError());
        }
        {
            // An extra file inside the data folder shows that the whole folder, and not just an
            // empty directory, is kept or deleted.
            QFile file(data + QStringLiteral("/participant.dat"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        const QString handedOver = environment.User() + QStringLiteral("picture.jpg");
        if (handOver) {
            // A real picture: the hand-over opens it as a series of one.
            QImage picture(300, 300, QImage::Format_RGB32);
            picture.fill(Qt::gray);
            QVERIFY(picture.save(handedOver, "JPG"));
        }

        QString title, text, sheet;
        bool yesIsDefault = false;
        int asked = 0;
        const QString question = QStringLiteral("Automatisch gespeichertes Projekt");
        QStringList notices;
        // Every message box is answered. Boxes with the recovery title are recorded and answered
        // by row; any other box is collected as a notice and answered with No.
        modaltest::ModalResponder<HDRMessageBox> responder([&](HDRMessageBox* box) {
            if (box->windowTitle() != question) {
                // The opened project's own notice ("enthält keine Bilder").
                notices << box->text();
                box->NoButton()->click();
                return;
            }
            ++asked;
            title = box->windowTitle();
            text = box->text();
            sheet = box->styleSheet();
            yesIsDefault = box->defaultButton() == box->YesButton();
            (answerYes ? box->YesButton() : box->NoButton())->click();
        }, true);
        // The window is built with the responder active, so the recovery question is answered
        // during construction.
        auto window = environment.Start(handOver ? handedOver : QString(), nullptr);

        // The question is asked once on a normal start and never when a file is handed over.
        QCOMPARE(asked, handOver ? 0 : 1);
        QCOMPARE(window->m_bRecoveryAsked, !handOver);
        QCOMPARE(window->m_iReceivedMessages, 1);
        QVERIFY(window->m_bReceivedAtStartup);
        if (!handOver) {
            QCOMPARE(title, QStringLiteral("Automatisch gespeichertes Projekt"));
            QCOMPARE(text, QStringLiteral("Es wurde ein automatisch gespeichertes Projekt gefunden. "
                                          "Wollen Sie dieses einladen?"));
            QCOMPARE(sheet, QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
            QVERIFY(yesIsDefault);
        }
        if (handOver) {
            QCOMPARE(window->m_sReceivedMessage, handedOver);
            QVERIFY(QFile::exists(project));
            QVERIFY(QFile::exists(data + QStringLiteral("/participant.dat")));
        } else {
            // "Yes" hands over the project path, and the project and data folder stay. "No" hands
            // over an empty text and removes both.
            QCOMPARE(window->m_sReceivedMessage, answerYes ? project : QString());
            QCOMPARE(QFile::exists(project), answerYes);
            QCOMPARE(QFileInfo::exists(data), answerYes);
        }
        // Only the "Yes" row without a hand-over opens the empty project, which produces exactly
        // one notice.
        QCOMPARE(notices.size(), answerYes && !handOver ? 1 : 0);
        if (answerYes) {
            // After "Yes", the empty project leaves no series and no current project path.
            QVERIFY(!window->m_pExposureSeries);
            QVERIFY(window->m_sCurrentProjectPath.isEmpty());
        }
    }

    void downloads_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<QStringList>("expected");
        // Trailing slash included; the last row chops it off to show that the same addresses
        // result without it.
        const QString https = QStringLiteral("https://downloads.example.org/arvello/int/");
        const QStringList welcomeAndVersion = {https + "welcome_nevko_en_GB.html", https + "versions.ini"};
        const QStringList all = welcomeAndVersion + QStringList{https + "stat/Nevko Arvello_Linux 64-Bit.txt"};
        // No base, or a plain-http base, means no requests at all. https alone gives the welcome
        // page and the version file. Consent adds the statistics ping as a third request.
        QTest::newRow("no base address") << QString() << true << QStringList();
        QTest::newRow("plain http is not used") << QStringLiteral("http://downloads.example.org/arvello/int/")
                                                << true << QStringList();
        QTest::newRow("https without consent") << https << false << welcomeAndVersion;
        QTest::newRow("https with consent") << https << true << all;
        QTest::newRow("base without its last slash") << https.chopped(1) << true << all;
    }

    void downloads()
    {
        QFETCH(QString, base);
        QFETCH(bool, consent);
        QFETCH(QStringList, expected);
        StartEnvironment environment;
        // Rows without a base write an empty value, which leads to no requests.
        environment.WriteLink(QStringLiteral("downloadbase"), base);
        if (consent)
            environment.WriteUser(QStringLiteral("network.ini"), QStringLiteral("UsagePing"), true);
        QString log;
        auto window = environment.Start(QString(), &log);

        // Requests are compared in the order they were made, not only as a set.
        QCOMPARE(s_Requests.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(s_Requests[i], QUrl(expected[i]));
        // The log names the version download, then the ping, after the construction.
        const QStringList logged = log.split(QLatin1Char('\n')).filter(QStringLiteral("Starting Download: "));
        // The welcome download is not logged, so the log has one line fewer than the requests.
        // Three requests give two lines (version, then ping), two give one, and zero gives max(0,
        // -1) = 0.
        QCOMPARE(logged.size(), qMax(0, expected.size() - 1));
        if (!logged.isEmpty()) {
            QVERIFY(logged.first().endsWith(QStringLiteral("versions.ini")));
            QVERIFY(log.indexOf(QStringLiteral("MainWindow Init")) < log.indexOf(logged.first()));
        }
        // The statistics downloader exists only in the consent row, which is the one with three
        // requests.
        QCOMPARE(window->m_pStatDownloader != nullptr, expected.size() == 3);
    }

    void laterStartLogsTheSecondsSinceTheLast_data()
    {
        // In seconds: -1000 stores a start 1000 s in the past, +5000 stores one that lies ahead of
        // the current time.
        QTest::addColumn<qint64>("offset");  // stored start time relative to now
        QTest::addColumn<bool>("counts");
        QTest::newRow("earlier start") << qint64(-1000) << true;
        QTest::newRow("start time in the future") << qint64(5000) << false;
    }

    void laterStartLogsTheSecondsSinceTheLast()
    {
        QFETCH(qint64, offset);
        QFETCH(bool, counts);
        StartEnvironment environment;
        // For example, with the current time at T and an offset of -1000, T - 1000 is stored; the
        // logged difference must then be the start time minus T - 1000, which is at least 1000.
        const qint64 stored = QDateTime::currentSecsSinceEpoch() + offset;
        // Stored as unsigned, the same type the window keeps its start time in.
        environment.WriteUser(QStringLiteral("starttime.ini"), QStringLiteral("StartTime"),
                              static_cast<unsigned int>(stored));
        // A start leaves the layout-reset counter as it was.
        {
            // This statistic object goes out of scope before Start, so it is gone before the
            // window opens the same folder.
            HDRStatistic statistic(environment.User());
            statistic.HandleValue(QStringLiteral("m_iWindowsResetted"), 5);
        }
        QString log;
        auto window = environment.Start(QString(), &log);
        const qint64 now = window->m_uiStartTime;
        QCOMPARE(StartValue(log, "Start at Last Time   : "), stored);
        const qint64 difference = StartValue(log, "Start at Difference  : ");
        // A stored time ahead of the current time logs a difference of 0 instead of a negative
        // value.
        if (counts)
            QCOMPARE(difference, now - stored);
        else
            QCOMPARE(difference, qint64(0));
        // Either way, the new start time replaces the stored one.
        QSettings startTime(environment.User() + "starttime.ini", QSettings::IniFormat);
        QCOMPARE(qint64(startTime.value("StartTime").toUInt()), now);
        QCOMPARE(window->m_pHDRStatistic->CounterValue(QStringLiteral("m_iWindowsResetted")), 5);
        // Starts are counted as 1 in a fresh folder, while the preset layout-reset count of 5
        // stays unchanged.
        QCOMPARE(window->m_pHDRStatistic->CounterValue(QStringLiteral("m_iProgramStarted")), 1);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowStartTest)

// ---- Title and closing ----------------------------------------------------------------

class HDRMainWindowTitleTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<StartEnvironment> m_pEnvironment;
    // One window for every slot of this class; ResetState clears the inputs to the title between
    // slots.
    std::unique_ptr<HDRMainWindow> m_pWindow;

    void ResetState()
    {
        // Clears every input to the title, including the " - Beta" suffix from the link file, so
        // the expected titles contain only the base and the document part.
        m_pWindow->m_sPluginType.clear();
        m_pWindow->m_sCurrentProjectPath.clear();
        m_pWindow->m_sCaptionSuffix.clear();
        m_pWindow->saveProjectAct->setEnabled(false);
    }

private slots:
    void initTestCase()
    {
        RecordRequests();
        // Called before the window is built; later slots build series with MainSeries.
        EnsureEngine();
        m_pEnvironment = std::make_unique<StartEnvironment>();
        // Written before the window is built; the window reads it as the caption " - Beta".
        m_pEnvironment->WriteLink(QStringLiteral("captiontext"), QStringLiteral("Beta"));
        m_pWindow = m_pEnvironment->Start(QString(), nullptr);
    }
    void cleanupTestCase()
    {
        m_pWindow.reset();
        m_pEnvironment.reset();
        FileDownloader::SetRequestRecorder({});
    }
    void cleanup()
    {
        // Resets the engine modes after each slot. A failing batch or close test then does not
        // carry batch, calculating or animation mode into later slots.
        RZ_UI_SetIsBatchMode(0);
        RZ_UI_SetIsCalculatingMode(0);
        RZ_UI_SetAnimMode(0);
    }

    void linkFileCaptionIsTheTitleSuffix()
    {
        QCOMPARE(m_pWindow->m_sCaptionSuffix, QStringLiteral(" - Beta"));
        QCOMPARE(m_pWindow->windowTitle(), BaseTitle() + QStringLiteral(" - Beta"));
    }

    void titleCases_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<int>("images");
        QTest::addColumn<QString>("document");
        // Rules shown by the rows: a project path takes precedence over a series; "*" marks an
        // unsaved project but never a series; a series shows its first picture and "(+n)" for the
        // others; the filter plug-in shows only the base title.
        const QString project = QStringLiteral("/work/holiday.nevkoProject");
        QTest::newRow("nothing open") << "" << "" << false << 0 << "";
        QTest::newRow("saved project") << "" << project << false << 0 << " - " + project;
        QTest::newRow("unsaved project") << "" << project << true << 0 << " - *" + project;
        QTest::newRow("project before series") << "" << project << false << 3 << " - " + project;
        QTest::newRow("series of one") << "" << "" << false << 1 << " - /pictures/shot0.jpg";
        // Five pictures give "(+4)", the count minus one, and no asterisk even though saving is
        // enabled.
        QTest::newRow("series of five") << "" << "" << true << 5 << " - /pictures/shot0.jpg (+4)";
        // -1 stands for a series with no pictures, which still adds " - " with nothing after it.
        QTest::newRow("empty series") << "" << "" << false << -1 << " - ";
        QTest::newRow("filter plug-in") << "FILTER" << project << true << 5 << "";
    }

    void titleCases()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, project);
        QFETCH(bool, unsaved);
        QFETCH(int, images);
        QFETCH(QString, document);
        ResetState();
        m_pWindow->m_sPluginType = plugin;
        m_pWindow->m_sCurrentProjectPath = project;
        m_pWindow->saveProjectAct->setEnabled(unsaved);
        // Kept until the end of the slot, so the series still exists when the title is updated.
        std::unique_ptr<CExposureSeries> series;
        // qMax maps -1 to 0: an empty series is built, while 0 builds none at all.
        if (images != 0)
            series = MainSeries(qMax(images, 0), false);
        m_pWindow->updateWindowTitle();
        QCOMPARE(m_pWindow->windowTitle(), BaseTitle() + document);
    }

    void batchModeLeavesTheTitle()
    {
        ResetState();
        // Sets a baseline title outside batch mode.
        m_pWindow->updateWindowTitle();
        const QString before = m_pWindow->windowTitle();
        RZ_UI_SetIsBatchMode(1);
        m_pWindow->m_sCurrentProjectPath = QStringLiteral("/elsewhere.nevkoProject");
        // In batch mode the title is not changed even though the project path has changed. cleanup
        // turns batch mode off again.
        m_pWindow->updateWindowTitle();
        QCOMPARE(m_pWindow->windowTitle(), before);
    }

    void fusionRenewsTheTitleThroughTheSeriesHost()
    {
        ResetState();
        // A known wrong title, so the comparison shows that the fusion wrote a new one.
        m_pWindow->setWindowTitle(QStringLiteral("stale"));
        auto series = MainSeries(2, true);
        // A fusion on the main thread reaches the window through the series host. Two pictures
        // give "(+1)".
        series->HDR(true, true);
        QCOMPARE(m_pWindow->windowTitle(), BaseTitle() + QStringLiteral(" - /pictures/shot0.jpg (+1)"));

        // A fusion on another thread (the batch thread) never reaches the window.
        m_pWindow->setWindowTitle(QStringLiteral("stale"));
        // The same fusion on a worker thread leaves the title alone; joining before the check
        // ensures the fusion has finished.
        std::thread worker([&] { series->HDR(true, true); });
        worker.join();
        QCOMPARE(m_pWindow->windowTitle(), QStringLiteral("stale"));
    }

    void closeIsRefusedWhileTheEngineWorks_data()
    {
        QTest::addColumn<int>("calculating");
        QTest::addColumn<int>("animating");
        // Either engine state alone is enough for the window to refuse closing.
        QTest::newRow("calculating") << 1 << 0;
        QTest::newRow("animating") << 0 << 1;
    }

    void closeIsRefusedWhileTheEngineWorks()
    {
        QFETCH(int, calculating);
        QFETCH(int, animating);
        RZ_UI_SetIsCalculatingMode(calculating);
        RZ_UI_SetAnimMode(animating);
        // A new close event starts out accepted, so isAccepted being false shows that the window
        // ignored it.
        QCloseEvent event;
        QCoreApplication::sendEvent(m_pWindow.get(), &event);
        QVERIFY(!event.isAccepted());
        // A refused close records no closing time, keeps the style window and writes no
        // window.ini. These rows run before the last slot because QtTest calls slots in
        // declaration order.
        QCOMPARE(m_pWindow->m_uiClosingTime, 0u);
        QVERIFY(m_pWindow->m_pTMStyleWindow);
        QVERIFY(!QFile::exists(m_pEnvironment->User() + QStringLiteral("window.ini")));
    }

    // Last: the window is closed afterwards.
    void closeStoresTheWindowStateAndLogsTheRunningTime()
    {
        // Captures the output written during closing to check the running-time lines.
        CoutCapture capture;
        QCloseEvent event;
        QCoreApplication::sendEvent(m_pWindow.get(), &event);
        QVERIFY(event.isAccepted());
        // The closing time is not earlier than the start time, so the unsigned difference below
        // cannot wrap around.
        QVERIFY(m_pWindow->m_uiClosingTime >= m_pWindow->m_uiStartTime);
        QVERIFY(!m_pWindow->m_pTMStyleWindow);
        // Closing writes window.ini into the user folder; the refused closes above did not.
        QVERIFY(QFile::exists(m_pEnvironment->User() + QStringLiteral("window.ini")));
        const QString log = capture.Text();
        QVERIFY(log.contains(QStringLiteral("Starting Time: %1\n").arg(m_pWindow->m_uiStartTime)));
        QVERIFY(log.contains(QStringLiteral("Closing  Time: %1\n").arg(m_pWindow->m_uiClosingTime)));
        // For example, a start time of 100 and a closing time of 130 give "Difference   : 30 sec".
        QVERIFY(log.contains(QStringLiteral("Difference   : %1 sec\n")
                                 .arg(m_pWindow->m_uiClosingTime - m_pWindow->m_uiStartTime)));
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowTitleTest)

#include "hdrmainwindow_test.moc"
