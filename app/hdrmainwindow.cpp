// Construction of the main window: the owned objects in their fixed order, each timed and
// logged, with the connections to the window's slots, the file-dialog filter texts, the
// usage statistics and the start-time file.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <iostream>
#include <utility>

#include "app/filedownloader.h"
#include "app/siblingregistry.h"
#include "engine/RZ_calc.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/windows/cropwindow.h"
#include "gui/painters/geometrypainter.h"
#include "gui/windows/hdraboutwindow.h"
#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/windows/hdrbenchmarkwindow.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/windows/hdrgradientwindow.h"
#include "gui/docks/hdrhistogramdockwidget.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdrpresetcombinewindow.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/presetsdockhost.h"
#include "model/postprocessing.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/windows/hdrrawformatwindow.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "gui/windows/hdrstatisticwindow.h"
#include "gui/windows/hdrstyleselectwindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/windows/hdrtmstylewindow.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/hdrdockwidget.h"
#include "gui/raw/rawmodule.h"
#include "gui/painters/selectivepainter.h"
#include "gui/windows/sequenceplayer.h"
#include "gui/windows/srcomparewindow.h"
#include "gui/painters/stencilpainter.h"
#include "gui/painters/textureselector.h"
#include "kit/imagebuffer.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/sepapainter.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "platform/externalapps.h"
#include "runtime/hdrpixmapcreator.h"

// Set in step 2 of the constructor. The application's file-open handling, the crash handler and
// the kit hooks read it, and each of them checks for null first.
HDRMainWindow* g_pHDRMainWindow = nullptr;
// Set when the information dock is created; the kit hooks reach that dock only through this
// pointer.
HDRInfoDockWidget* g_pInfoDockWidget = nullptr;

namespace {

// One owned object of the construction: built with args, given its object name (none when
// null) and its construction time logged under label (not timed when null).
template <typename T, typename... Args>
T* CreateOwned(const char* objectName, const char* label, Args&&... args)
{
    // start is taken before construction so the logged time covers only the constructor; with
    // label null nothing is logged.
    const double start = RZ_UI_GetActualTime();
    // The raw pointer is returned; ownership follows whatever parent the arguments give the
    // object.
    T* object = new T(std::forward<Args>(args)...);
    if (objectName)
        object->setObjectName(QString::fromLatin1(objectName));
    if (label)
        HDRMainWindow::LogStep(start, label);
    return object;
}

unsigned int CurrentUtcSeconds()
{
    // Seconds since the Unix epoch in UTC, narrowed to unsigned int for the start-time file.
    return static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch());
}

// What the widget kit's dialogs and docks read of the main window and its info dock. The
// functions look the window up at every call, so they stay valid after it is gone.
void InstallKitHooks()
{
    // Every hook checks the globals for null. A call before the window or info dock exists, or
    // after they are gone, returns a default (false, empty text, a null window) or does nothing.
    HDRInfoDialog::SHost host;
    host.showInfoChecked = [] {
        return g_pHDRMainWindow && g_pHDRMainWindow->showInfoAct
               && g_pHDRMainWindow->showInfoAct->isChecked();
    };
    host.setShowInfoChecked = [](bool checked) {
        if (g_pHDRMainWindow)
            g_pHDRMainWindow->SetShowInfoActChecked(checked);
    };
    host.infoDockHtml = []() -> QString {
        return g_pInfoDockWidget ? g_pInfoDockWidget->TextBrowser()->toHtml() : QString();
    };
    host.hideInfoDock = [] {
        if (g_pInfoDockWidget)
            g_pInfoDockWidget->setVisible(false);
    };
    host.mainWindow = []() -> QWidget* { return g_pHDRMainWindow; };
    host.updateInfoDock = [](const QString& html) {
        if (g_pInfoDockWidget)
            g_pInfoDockWidget->UpdateText(html);
    };
    HDRInfoDialog::SetHost(host);
    // Dock widgets send their info text here; it reaches the information dock only while that dock
    // exists.
    HDRDockWidget::SetInfoTextReceiver([](const QString& html) {
        if (g_pInfoDockWidget)
            g_pInfoDockWidget->UpdateText(html);
    });
    // Buffer lists write and read their files on the window's job scheduler.
    Helper::CImageBufferIOBase::SetBulkCalls(&HDRMainWindow::MT_SaveDataBuffer,
                                             &HDRMainWindow::MT_LoadDataBuffer);
}

}  // namespace

// Undoes everything InstallKitHooks set: an empty host, a null receiver and null bulk calls, so
// the kit stops calling into this window.
void HDRMainWindow::RemoveKitHooks()
{
    HDRInfoDialog::SetHost(HDRInfoDialog::SHost());
    HDRDockWidget::SetInfoTextReceiver(nullptr);
    Helper::CImageBufferIOBase::SetBulkCalls(nullptr, nullptr);
}

void HDRMainWindow::LogStep(double stepStart, const char* label)
{
    // The milliseconds since stepStart, truncated to a whole number, printed as for example "42 ms
    // - createExifDock".
    std::cout << static_cast<long long>(RZ_UI_CalcTimeDifference(stepStart)) << " ms - "
              << label << std::endl;
}

namespace
{

// What the fusion dock needs of this window beyond the program's own host: closing the
// window (the export area's cancel button), the dialog memory of the profile dialogs and
// the post-processing dock's mirrors of its fusion mode, metric and profiles, the
// depth-map save dialog and the plug-in hand-back.
class CMainWindowFusionDockHost : public CHDROperatorDockDefaultHost
{
public:
    // The default host handles everything not overridden here; these overrides forward to the
    // given window, which must outlive this host.
    explicit CMainWindowFusionDockHost(HDRMainWindow* window)
        : CHDROperatorDockDefaultHost(window), m_pWindow(window)
    {
    }
    void Exit() override { m_pWindow->exit(); }
    void SaveDepthMap() override { m_pWindow->SaveDepthMap(); }
    void SendToImportApplication() override { m_pWindow->SendToImportApplication(); }
    QString PathFromFolderSettings(const QString& key) const override
    {
        return m_pWindow->pathfromFolderSettings(key);
    }
    void MirrorFusionMode(bool integral) override
    {
        // The mirrors are skipped while the post-processing dock pointer is null; the fusion dock
        // is created before that dock in CreateOwnedObjects.
        if (HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget)
            dock->MirrorFusionMode(integral);
    }
    void MirrorFusionMetric(int entry) override
    {
        if (HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget)
            dock->MirrorFusionMetric(entry);
    }
    void MirrorProfileIndex(int index) override
    {
        if (HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget)
            dock->MirrorProfileIndex(index);
    }
    void RefillPostProcessingProfiles() override
    {
        if (HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget)
            dock->FillFusionProfileComboBox();
    }

private:
    HDRMainWindow* m_pWindow;
};

}  // namespace

// The numbered steps depend on their order. The global pointer and user folder come before
// anything that reads them, styles before the widgets, widgets before the filters, title and
// layout, and the start-up checks come last.
HDRMainWindow::HDRMainWindow(int selector, QString handOver, QString osText)
    : QMainWindow(nullptr)
{
    Q_UNUSED(selector);  // main passes -1; it selects nothing

    // Step 1: state. The calculation-device text stays empty: start-up forces the CPU
    // route, so no accelerator is described.
    m_sOSText = osText;
    m_sHandOver = handOver;
    m_uiStartTime = CurrentUtcSeconds();
    // initStart times the whole construction for the log line in step 17.
    const double initStart = RZ_UI_GetActualTime();

    // Step 2: from here on file-open requests come straight to this window.
    g_pHDRMainWindow = this;
    SetSeriesHost(this);

    // Step 3: the user folder, created when missing.
    m_sUserFolder = HDRCollapsible::UserFolder();
    // mkpath also succeeds when the folder already exists; its result is not checked here.
    QDir().mkpath(m_sUserFolder);
    m_sHomePath = QDir::homePath();

    // Step 4.
    TonemappingStyleModeFromSettings();

    // Steps 5 to 7: sibling programs, link file, add-ons.
    double stepStart = RZ_UI_GetActualTime();
    // Each load has its own timing, so the log shows one line per step.
    LoadAllArvelloSeriesIniInformation();
    LogStep(stepStart, "LoadAllArvelloSeriesIniInformation");

    stepStart = RZ_UI_GetActualTime();
    LoadAllLinkIniInformation();
    LogStep(stepStart, "LoadAllLinkIniInformation");

    stepStart = RZ_UI_GetActualTime();
    // The add-on lists are emptied before cleanup and loading, so they only hold entries gathered
    // during this start.
    m_AddonTable.m_slImportedAddons.clear();
    m_AddonTable.m_slRemovedAddons.clear();
    AddonCleanupFiles();
    AddonLoadAllInformation();
    LogStep(stepStart, "AddonLoadAllInformation");

    // Step 8: cursors and the kit's resources and hooks; the pixmap service (connection 1).
    GUI::InitDialogResources();
    HDRCursor::Init();
    InstallKitHooks();
    m_pPixmapService = new HDRPixmapService(this);
    m_pPixmapService->MakeInstance();
    // With Qt's automatic connection, a signal emitted from another thread is queued and the slot
    // runs in the window's thread; a signal from the window's own thread calls the slot directly.
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this,
            &HDRMainWindow::CreatePixmapThreadSafeSlot);

    // Step 9: usage statistics and the start-time file.
    stepStart = RZ_UI_GetActualTime();
    // The statistic store lives in the user folder. It must exist before the start counter is
    // raised and before step 11 hands it to the statistic window.
    m_pHDRStatistic = new HDRStatistic(m_sUserFolder);
    SetStatisticStore(m_pHDRStatistic);
    m_pHDRStatistic->HandleValue(QStringLiteral("m_iProgramStarted"), 1);
    WriteStartTime();
    LogStep(stepStart, "Create m_pHDRStatistic");

    // Step 10: interface style and the icon theme.
    stepStart = RZ_UI_GetActualTime();
    // The four style values are read before the style sheet is built from them, and before any
    // widget exists, so every widget starts out styled.
    StyleCodeFromFolderSettings();
    StyleColorFromFolderSettings();
    StyleBorderFromFolderSettings();
    StyleFontSizeFromFolderSettings();
    setStyleSheetFromCSS();
    QIcon::setThemeName(QStringLiteral("silk"));
    LogStep(stepStart, "setStyleSheetFromCSS");

    // Step 11: the owned objects in their order.
    CreateOwnedObjects();

    // Step 12.
    BuildFileDialogFilters();

    // Step 13.
    updateWindowTitle();
    setAcceptDrops(true);

    // Step 14: the default layout; the start itself is not counted as a reset.
    restoreDefaultWindowState();
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QStringLiteral("m_iWindowsResetted"), -1);

    // Step 15.
    persistentWindowState(false);
    hideAllSubWindows();
    TonemappingStyleModeFromSettings();

    // Step 16.
    m_pInfoDockWidget->UpdateText(m_sWelcomeText);
    // Both info docks start with the same welcome text, which createStartScreen prepared during
    // step 11.
    m_pInfoDockWidgetStart->UpdateText(m_sWelcomeText);

    // Step 17.
    LogStep(initStart, "MainWindow Init");
    // Taken after the log line, so it marks the end of construction before the start-up checks
    // run.
    m_dConstructionEndTime = RZ_UI_GetActualTime();

    // Step 18.
    runStartupChecks();
}

void HDRMainWindow::WriteStartTime()
{
    // The file name is appended directly to the user folder path.
    QSettings settings(m_sUserFolder + QStringLiteral("starttime.ini"), QSettings::IniFormat);
    const unsigned int current = m_uiStartTime;
    // On the first start there is no stored value, so last equals current and the difference is 0.
    unsigned int last = current;
    if (settings.contains(QStringLiteral("StartTime")))
        last = settings.value(QStringLiteral("StartTime")).toUInt();
    // A start time later than now (clock set back) gives 0.
    const unsigned int difference = last < current ? current - last : 0;
    std::cout << "Start at Current Time: " << current << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << difference << std::endl;
    // The current time replaces the stored one, so the next start measures from this start.
    settings.setValue(QStringLiteral("StartTime"), current);
}

void HDRMainWindow::CreateOwnedObjects()
{
    // 2: the options dialog (sets g_pOptionsWindow).
    m_pOptionsWindow = CreateOwned<HDROptionsWindow>("options_window", "createOptionsWindow", this);

    // 3: actions, menus, tool bars; no context menu of the window itself.
    const double stepStart = RZ_UI_GetActualTime();
    // Actions come before the menus and tool bars that list them. Later steps use toolBarImage,
    // toolBarPaint and frameColorAct from here.
    createActions();
    createActionsPaint();
    createMenus();
    createToolBar();
    createToolBarPaint();
    setContextMenuPolicy(Qt::NoContextMenu);
    LogStep(stepStart, "createToolBars");

    // 4 to 9: the work-step docks, EXIF and histogram, created hidden.
    m_pExposureSeriesDock = CreateOwned<HDRExposureDockWidget>(
        "m_pExposureSeriesDock", "createExposureDock", tr("Belichtungsreihe"), this);
    m_pExposureSeriesDock->setVisible(false);
    // The exposure, fusion, presets and post-processing docks all report their visibility changes
    // to the same slot.
    connect(m_pExposureSeriesDock, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    // The dock's colour choice starts painting (the slot's default argument).
    connect(m_pExposureSeriesDock, SIGNAL(weightColorSelected()), this, SLOT(weightColorSelected()));
    // One dock host serves both the exposure dock and, in step 27, the timeline dock. The window
    // keeps it in a smart pointer, so it lives as long as the window.
    m_pDockHost = MakeDockHost();
    m_pExposureSeriesDock->SetHost(m_pDockHost.get());

    m_pHDROperatorDock = CreateOwned<HDROperatorDockWidget>(
        "m_pHDROperatorDock", "createHDROperatorDock", tr("Focus-Stacking Algorithmen"), this);
    // The dock only keeps a pointer to this window-owned host, which is why the window holds it.
    m_pFusionDockHost = std::make_unique<CMainWindowFusionDockHost>(this);
    m_pHDROperatorDock->SetHost(m_pFusionDockHost.get());
    m_pHDROperatorDock->setVisible(false);
    connect(m_pHDROperatorDock, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    // The dock connects its calculation requests to this window's slots of the same names
    // itself (direct: each change is fused before the dock goes on).

    m_pExifDock = CreateOwned<HDRExifDockwidget>("m_pExifDock", "createExifDock",
                                                 tr("Exif-Informationen"), this);
    m_pExifDock->setVisible(false);
    connect(m_pExifDock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);

    m_pHistogramDock = CreateOwned<HDRHistogramDockWidget>("m_pHistogramDock", "createHistogramDock",
                                                           tr("HDR-Histogramm"), this);
    m_pHistogramDock->setVisible(false);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this,
            &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this,
            &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this,
            &HDRMainWindow::histogramDockClosed);

    // The host is created before the dock because the dock takes it as a constructor argument.
    m_pPostProcessingDockHost = MakePostProcessingDockHost();
    m_pPostProcessingDockWidget = CreateOwned<HDRPostProcessingDockWidget>(
        "m_pPostProcessingDockWidget", "createPostProcessingDock", tr("Expertenmodus"), this,
        Qt::WindowFlags(), m_pPostProcessingDockHost.get());
    m_pPostProcessingDockWidget->setVisible(false);
    // The user path is set before the collapsible states are read from the settings.
    m_pPostProcessingDockWidget->SetInitialUserPath(m_sUserFolder);
    m_pPostProcessingDockWidget->CollapsiblesFromSettings();

    // The dock reads the system, add-on and user presets and connects its two
    // updatePostProcessing signals to this window's slots (direct).
    m_pPresetsDockHost = MakePresetsDockHost();
    m_pPresetsDockWidget = CreateOwned<HDRPresetsDockWidget>(
        "m_pPresetsDockWidget", "createPresetDock", tr("Voreinstellungen"), this, Qt::WindowFlags(),
        m_pPresetsDockHost.get(), &m_AddonTable, m_sUserFolder);
    m_pPresetsDockWidget->setVisible(false);
    connect(m_pPresetsDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPresetsDockWidget, &HDRPresetsDockWidget::combineClicked, this,
            &HDRMainWindow::presetCombineClicked);
    // Installed as the post-processing model's host once the presets and post-processing docks
    // both exist.
    m_pPostProcessingHost = MakePostProcessingHost();
    CPostProcessing::SetHost(m_pPostProcessingHost.get());
    // Then the post-processing dock's two connections.
    connect(m_pPostProcessingDockWidget, &QDockWidget::visibilityChanged, this,
            &HDRMainWindow::dockVisibilityChanged);
    connect(m_pPostProcessingDockWidget, &HDRPostProcessingDockWidget::updateCurrentPostProcessing,
            this, &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);

    // 10: start screen (welcome text, its download, the welcome window).
    const double startScreen = RZ_UI_GetActualTime();
    createStartScreen();
    LogStep(startScreen, "createStartScreen");

    // 11: information dock.
    m_pInfoDockWidget = CreateOwned<HDRInfoDockWidget>("m_pInfoDockWidget", "createInfoDock",
                                                       tr("Informationen"), this);
    m_pInfoDockWidget->setVisible(false);
    // From here the kit hooks find the info dock; before this line they do nothing.
    g_pInfoDockWidget = m_pInfoDockWidget;
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this,
            &HDRMainWindow::infoDockClosed);

    // 12: start-screen information dock, shown, without a title bar.
    m_pInfoDockWidgetStart = CreateOwned<HDRInfoDockWidget>("m_pInfoDockWidgetStart",
                                                            "createInfoDockStart", QString(), this);
    m_pInfoDockWidgetStart->setVisible(true);
    m_pInfoDockWidgetStart->SetIsTitleScreen(true);
    // An empty widget as the title bar hides the dock's default title.
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget());  // the dock takes it over
    m_pInfoDockWidgetStart->EnableFixedSize(false);

    // 13: load options (sets g_pRAWDevelopment). With both settings dialogs in place, the
    // model gets its snapshot of their values.
    m_pRAWDevelopmentWindow = CreateOwned<HDRRAWDevelopmentWindow>(nullptr, "createRAWDevelopmentWindow", this);
    // Needs both the options window and the RAW development window, so it follows the latter.
    TakeOptionSnapshots();

    // 14 to 25: tool windows, pickers and painters (hidden until opened).
    m_pAboutWindow = CreateOwned<HDRAboutWindow>("about_window", "createAboutWindow", this, m_sHomepageAddress);
    m_pShortcutWindow = CreateOwned<HDRShortcutWindow>("shortcut_window", "createShortcutWindow", this);
    m_pRawformatWindow = CreateOwned<HDRRawformatWindow>("Rawformat window", "createRawformatWindow", this);
    m_pTMStyleWindow = CreateOwned<HDRTMStyleWindow>("tmstyle_window", "createTMStyleWindow", this);
    m_pGradientWindow = CreateOwned<HDRGradientWindow>("gradient_window", "createGradientWindow", this);
    m_pStyleSelectWindow =
        CreateOwned<HDRStyleSelectWindow>("styleseelect_window", "createStyleSelectWindow", this);
    // Set before the panorama view is built. The view reads the window's current result buffer and
    // gets its width and height through the two pointers, as the geometry painter and crop windows
    // do below.
    HDRPanoramaView::SetPictureSource(
        [this](int* width, int* height) -> const unsigned short* { return GetActualResultBuffer(width, height); });
    m_pPanoramaView = CreateOwned<HDRPanoramaView>("panorama_window", "createPanoramaWindow", this);
    SHistoryViewHost historyHost;
    historyHost.createLists = [this](QStringList* projects, QStringList* images) {
        CreateHistoryLists(projects, images, true, true, true);
    };
    historyHost.clearAll = [this] { HistoryClearAll(); };
    // Clearing needs confirmation only when the options window exists and its auto-save box is
    // checked; otherwise confirmClearing is false.
    historyHost.confirmClearing = [] {
        return g_pOptionsWindow && g_pOptionsWindow->m_pAutoSafeBoxCheckBox &&
               g_pOptionsWindow->m_pAutoSafeBoxCheckBox->isChecked();
    };
    HDRHistoryView::SetHost(historyHost);
    m_pHistoryView = CreateOwned<HDRHistoryView>("history_window", "createHistoryWindow", this);
    m_pAlgorithmBrowser =
        CreateOwned<HDRAlgorithmBrowser>("HDRalgorithmbrowser", "createAlgorithmBrowserWindow", this);
    m_pGeometryPainter =
        CreateOwned<CGeometryPainter>("geometry_painter_window", "createGeometyPainterWindow", this);
    if (m_pGeometryPainter)
        m_pGeometryPainter->SetPictureSource(
            [this](int* width, int* height) { return GetActualResultBuffer(width, height); });
    m_pStencilPainter =
        CreateOwned<CStencilPainter>("stencil_painter_window", "createStencilPainterWindow", this);
    m_pSequencePlayer =
        CreateOwned<CSequencePlayer>("sequence_player_window", "createSequencePlayerWindow", this);

    // 26, 27: compare dock and undo timeline, hidden.
    m_pCompareDock = CreateOwned<CCompareDockWidget>("compare_window", "createCompareDock", this,
                                                     Qt::WindowFlags());
    m_pCompareDock->setVisible(false);
    m_pCompareDock->SetHost(this);
    connect(m_pCompareDock, &CCompareDockWidget::SigClosed, this,
            &HDRMainWindow::OnCompareWindowClosed);
    m_pTimelineDock = CreateOwned<HDRTimelineDockWidget>("timeline_window", "createTimelineDock",
                                                         tr("Timeline Window"), this);
    m_pTimelineDock->setVisible(false);
    connect(m_pTimelineDock, &HDRTimelineDockWidget::SigClosed, this,
            &HDRMainWindow::OnTimelineWindowClosed);
    m_pTimelineDock->SetHost(m_pDockHost.get());

    // 28 to 37.
    m_pRawModule = CreateOwned<CRawModule>("raw_adjust_window", "createRAWModule", this);
    m_pRawModuleHost = CreateRawModuleHost();
    m_pRawModule->SetHost(m_pRawModuleHost.get());
    m_pSelectivePainter =
        CreateOwned<CSelectivePainter>("selective_painter_window", "createSelectivePainter", this);
    m_pSelectivePainterHost = CreateSelectivePainterHost();
    m_pSelectivePainter->SetHost(m_pSelectivePainterHost.get());
    // The RAW adjustment moves the painter's masks with the picture.
    CExposureSeries::SetPainterMaskSource(&CSePa_Painter::PublishedMasks);
    m_pSRCompareWindow = CreateOwned<CSRCompareWindow>("super_resolution_compare_window", nullptr, this);
    m_pTextureSelector =
        CreateOwned<CTextureSelector>("texture_selector_window", "createTextureSelector", this);
    m_pStatisticWindow = CreateOwned<HDRStatisticWindow>("statistic_window", "createStatisticWindow", this);
    // The statistic window shows the same store that step 9 created.
    m_pStatisticWindow->SetStatistic(m_pHDRStatistic);
    m_pBenchmarkWindow = CreateOwned<HDRBenchmarkWindow>("benchmark_window", "createBenchmarkWindow", this);
    m_pBenchmarkWindow->m_strOperatingSystem = m_sOSText;
    // Online events of the benchmark window are counted through OnlineStatisticCallCounter.
    m_pBenchmarkWindow->m_OnlineEvent = [this](const QString& event) { OnlineStatisticCallCounter(event); };
    const double crop = RZ_UI_GetActualTime();
    m_pCropWindow = CreateOwned<CCropWindow>("crop_window", nullptr, this, CCropWindow::eMODE_RESULT);
    m_pCropWindowES = CreateOwned<CCropWindow>("crop_window_es", nullptr, this, CCropWindow::eMODE_SERIES);
    // Both crop windows, result mode and series mode, read the same result buffer.
    for (CCropWindow* window : {m_pCropWindow, m_pCropWindowES})
        window->SetPictureSource([this](int* width, int* height) { return GetActualResultBuffer(width, height); });
    LogStep(crop, "createCropWindow");
    // The batch window receives the fusion and presets docks, so it has to be created after them.
    m_pBatchWindow = CreateOwned<HDRBatchWindow>("batch_window", "createBatchWindow", this,
                                                 m_pHDROperatorDock, m_pPresetsDockWidget);
    // Textures are loaded only when the batch window asks for them, and only if they are still
    // needed.
    connect(m_pBatchWindow, &HDRBatchWindow::texturesNeeded, this, [this] { LoadAllTexturesIfNeeded(); });
    m_pBatchWindowHost = MakeBatchWindowHost();
    m_pBatchWindow->SetHost(m_pBatchWindowHost.get());
    m_pPresetCombineWindow = CreateOwned<HDRPresetCombineWindow>(
        "preset_combine_window", "createPresetCombineWindow", this, m_pPresetsDockWidget);

    // 38: the central image view (sets g_pHDRImagePreview and g_pPreviewImage), hidden
    // until a picture is shown; connections 17 to 28.
    const double preview = RZ_UI_GetActualTime();
    // The host is set before construction; the view receives both tool bars made in step 3.
    HDRImagePreview::SetHost(this);
    m_pImagePreview = new HDRImagePreview(this, toolBarImage, toolBarPaint);
    setCentralWidget(m_pImagePreview);
    // The view's magnifier follows the pickers' colour picks; the curve pickers save and
    // open their files through this window's dialogs.
    SetPickingModeSource([] { return HDRPositionPicker::s_ePickingMode; });
    HDRPositionPicker::SetCurveFileDialogs([this] { return SplineSaveFileDialog(); },
                                           [this] { return SplineLoadFileDialog(); });
    m_pImagePreview->setVisible(false);
    // The image tool bar stays hidden together with the view until a picture is shown.
    if (toolBarImage)
        toolBarImage->setVisible(false);
    if (toolBarPaint)
        toolBarPaint->adjustSize();
    ConnectImagePreview();
    LogStep(preview, "createImagePreview");

    // 39: the configurable shortcuts; the radar tool tip then names the "magnifierLock" key.
    const double shortcuts = RZ_UI_GetActualTime();
    createShortcuts();
    LogStep(shortcuts, "createShortCuts");
    // Updated only when both the dock and the magnifier-lock shortcut exist, using the key's
    // portable text such as "Ctrl+L".
    if (m_pPostProcessingDockWidget && m_pMagnifierLockShortcut)
        m_pPostProcessingDockWidget->UpdateRadarTooltip(
            m_pMagnifierLockShortcut->key().toString(QKeySequence::PortableText));
}

void HDRMainWindow::ConnectImagePreview()
{
    HDRImagePreview* view = m_pImagePreview;
    connect(view, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(view, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(view, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(view, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(view, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(view, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(view, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(view, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(view, &HDRImagePreview::weightSliderUpdated, this,
            &HDRMainWindow::weightSliderUpdated);
    connect(view, &HDRImagePreview::brushOpacitySliderUpdated, this,
            &HDRMainWindow::brushOpacitySliderUpdated);
    connect(view, &HDRImagePreview::brushSliderUpdated, this, &HDRMainWindow::brushSliderUpdated);
    connect(view, &HDRImagePreview::weightDrawEnded, this, &HDRMainWindow::weightDrawEnded);
    connect(view, &HDRImagePreview::weightDrawQuit, this, &HDRMainWindow::weightDrawQuit);
    connect(view, &HDRImagePreview::previewModeButtonToggled, this, &HDRMainWindow::previewModeToggled);
    connect(view, &HDRImagePreview::rotateRightClicked, this, &HDRMainWindow::RotateRight);
    connect(view, &HDRImagePreview::rotateLeftClicked, this, &HDRMainWindow::RotateLeft);
    connect(view, &HDRImagePreview::flipClicked, this, &HDRMainWindow::Flip);
    connect(view, &HDRImagePreview::mirrorClicked, this, &HDRMainWindow::Mirror);
    connect(view, &HDRImagePreview::imageCropClicked, this, &HDRMainWindow::OnImageCrop);
    // Frame-colour toggles reach the view only if frameColorAct was created.
    if (frameColorAct)
        connect(frameColorAct, &QAction::toggled, view, &HDRImagePreview::updateFrameColor);
}

int HDRMainWindow::CountProjectChange()
{
    // Every change enables saving and returns the raised counter, for example 1 after the first
    // change.
    if (saveProjectAct)
        saveProjectAct->setEnabled(true);
    return ++m_iChangeCounter;
}

bool HDRMainWindow::IsPostProcessingDockVisible()
{
    return m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible();
}

void HDRMainWindow::UnselectTimeline()
{
    if (m_pTimelineDock)
        m_pTimelineDock->SetAllUnselected();
}

QAction* HDRMainWindow::PaintSizeMinusAction()
{
    // Returns the action only when the paint tool bar does not already hold it. When the tool bar
    // holds it the result is null, and a missing action also gives null.
    return toolBarPaint && toolBarPaint->actions().contains(paintSizeMinusAct) ? nullptr : paintSizeMinusAct;
}

QAction* HDRMainWindow::PaintSizePlusAction()
{
    return toolBarPaint && toolBarPaint->actions().contains(paintSizePlusAct) ? nullptr : paintSizePlusAct;
}

void HDRMainWindow::BuildFileDialogFilters()
{
    // Each entry is "Name (patterns)", and entries are joined with ";;", the separator Qt file
    // dialogs split on.
    m_sOpenImageFilter =
        tr("Alle Dateien") + QStringLiteral(" (*.*)")
        + QStringLiteral(";;JPEG (*.jpeg *.jpg *.jp2 *.jif)")
        + QStringLiteral(";;TIFF (*.tif *.tiff *.tif32)")
        + QStringLiteral(";;Jpeg-XR (*.jxr *.hdp *.wdp)") + QStringLiteral(";;BMP (*.bmp)")
        + QStringLiteral(";;PNG (*.png)") + QStringLiteral(";;PSD (*.psd)")
        + QStringLiteral(";;PCX (*.pcx)") + QStringLiteral(";;TARGA (*.tga)")
        + QStringLiteral(";;Open EXR (*.exr)") + QStringLiteral(";;Radiance RGBE (*.hdr)")
        + QStringLiteral(";;Portable Floatmap (*.pfm)")
        + QStringLiteral(";;Digital Negative (*.dng)")
        + QStringLiteral(";;Canon RAW (*.cr2 *.crw)") + QStringLiteral(";;Fuji RAW (*.raf)")
        + QStringLiteral(";;Hasselblad RAW (*.fff *.3fr)")
        + QStringLiteral(";;Leica RAW (*.rwl)") + QStringLiteral(";;Kodak RAW (*.kdc *.dcr)")
        + QStringLiteral(";;Mamiya Leaf RAW (*.iiq)") + QStringLiteral(";;Minolta RAW (*.mrw)")
        + QStringLiteral(";;Nikon RAW (*.nef *.nrw *.nrf)")
        + QStringLiteral(";;Olympus RAW (*.orf)")
        + QStringLiteral(";;Panasonic RAW (*.rw2 *.raw *.rwl)")
        + QStringLiteral(";;Pentax RAW (*.pef)") + QStringLiteral(";;Sigma RAW (*.x3f)")
        + QStringLiteral(";;Samsung RAW (*.srw)")
        + QStringLiteral(";;Sony RAW (*.sr2 *.srf *.arw)")
        + QStringLiteral(";;Photo CD (*.pcd)") + QStringLiteral(";;Portable Pixmap (*.ppm)")
        + QStringLiteral(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");

    m_sSave32BitImageFilter = QStringLiteral("Radiance RGBE (*.hdr)")
                              + QStringLiteral(";;Open EXR (*.exr)")
                              + QStringLiteral(";;TIFF 32-Bit (*.tif32 *.tif)")
                              + QStringLiteral(";;Portable Floatmap 32-Bit (*.pfm)");

    // The 32-bit entries are appended after the 8- and 16-bit ones, so the full save filter always
    // includes the 32-bit filter.
    m_sSaveImageFilter = QStringLiteral("TIF 8-Bit (*.tif)") + QStringLiteral(";;Jpeg 8-Bit (*.jpg)")
                         + QStringLiteral(";;TIFF 16-Bit (*.tiff)")
                         + QStringLiteral(";;PNG 16-Bit (*.png)")
                         + QStringLiteral(";;PPM 16-Bit (*.ppm)")
                         + QStringLiteral(";;Jpeg 16-Bit (*.jp2)") + QStringLiteral(";;")
                         + m_sSave32BitImageFilter;

    // Saving and opening projects use the same filter text.
    m_sOpenProjectFilter = tr("Nevko-Arvello Projektdatei") + QStringLiteral("(*")
                           + QStringLiteral(".nevkoProject") + QStringLiteral(")");
    m_sSaveProjectFilter = m_sOpenProjectFilter;
}

// ---- Registry, link file and add-ons -------------------------------------------------

QString HDRMainWindow::LinkFilePath()
{
    // The link file lives in the program settings folder, not the user folder.
    return nevko::platform::programSettingsFolder() + QStringLiteral("link_nevko.ini");
}

void HDRMainWindow::LoadAllLinkIniInformation()
{
    // Cleared first, so a missing file or key leaves both values empty instead of keeping those of
    // an earlier call.
    m_sCaptionSuffix.clear();
    m_sDownloadBase.clear();
    const QString path = LinkFilePath();
    if (QFileInfo::exists(path)) {
        QSettings link(path, QSettings::IniFormat);
        const QString caption = link.value(QStringLiteral("captiontext")).toString();
        // An empty caption adds no suffix; a caption "Pro" gives " - Pro".
        if (!caption.isEmpty())
            m_sCaptionSuffix = QStringLiteral(" - ") + caption;
        m_sDownloadBase = link.value(QStringLiteral("downloadbase")).toString();
    }
    // Set whether or not the link file exists; the address is a translatable text.
    m_sHomepageAddress = tr("HomepageURL Nevko PRO");
}

