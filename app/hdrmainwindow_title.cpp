// Window title, closing and tear-down of the main window, the pixmap hand-off to the
// window's pixmap service, what the series asks of the window, and the workflow services
// that closing and the crash guard call.
#include "app/hdrmainwindow.h"

#include "model/postprocessing.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>

#include <iostream>

#include "app/programversion.h"
#include "engine/RZ_calc.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdrpositionpicker.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/docks/presetsdockhost.h"
#include "gui/windows/hdrstatisticwindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/windows/hdrtmstylewindow.h"
#include "gui/raw/rawmodule.h"
#include "gui/painters/selectivepainter.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/hdrprogresswindow.h"

// ---- Title -----------------------------------------------------------------------------

void HDRMainWindow::updateWindowTitle()
{
    // Batch processing leaves the title alone.
    if (RZ_UI_GetIsBatchMode() != 0)
        return;

    QString document;
    if (m_sPluginType == QLatin1String("FILTER")) {
        // A host's filter plug-in shows neither project nor picture.
    } else if (!m_sCurrentProjectPath.isEmpty()) {
        document = QStringLiteral(" - ");
        if (saveProjectAct && saveProjectAct->isEnabled())
            document += QStringLiteral("*");  // unsaved changes
        document += m_sCurrentProjectPath;
    } else if (g_pExposureSeries) {
        document = QStringLiteral(" - ");
        if (g_pExposureSeries->m_pMaster)
            document += g_pExposureSeries->m_pMaster->m_strFilePath;
        const int count = g_pExposureSeries->GetCount();
        if (count > 1)
            document += QStringLiteral(" (+%1)").arg(count - 1);
    }

    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate(COptions::kProgramContext,
                                                         COptions::kProductNameKey),
                             QCoreApplication::translate(COptions::kProgramContext,
                                                         COptions::kEditionNameKey),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             nevko::VersionText(), QString(), m_sCaptionSuffix, document);
    for (int pass = 0; pass < 5; ++pass)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}

// ---- Closing -------------------------------------------------------------------------------

void HDRMainWindow::exit()
{
    close();
}

void HDRMainWindow::closeEvent(QCloseEvent* event)
{
    // A running slider animation or calculation keeps the window open.
    if (RZ_UI_GetAnimMode() == 1 || RZ_UI_GetIsCalculatingMode() == 1) {
        event->ignore();
        return;
    }
    // Unsaved work is saved, dropped or kept open as the user answers.
    if (!ConfirmClose()) {
        event->ignore();
        return;
    }

    m_uiClosingTime = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch());
    const unsigned int running = m_uiStartTime < m_uiClosingTime ? m_uiClosingTime - m_uiStartTime : 0;
    std::cout << "Starting Time: " << m_uiStartTime << std::endl;
    std::cout << "Closing  Time: " << m_uiClosingTime << std::endl;
    std::cout << "Difference   : " << running << " sec" << std::endl;

    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->CollapsiblesToSettings();
    // Leave full screen first, so that the stored window state is the normal one.
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    endPaintMode();
    clearUndo();
    HDRProgressThread::ForcedQuit();
    if (m_pTMStyleWindow) {
        delete m_pTMStyleWindow;
        m_pTMStyleWindow = nullptr;
    }
    event->accept();
    persistentWindowState(true);
    QMainWindow::closeEvent(event);
}

// ---- Tear-down ---------------------------------------------------------------------------

HDRMainWindow::~HDRMainWindow()
{
    // The children are destroyed by the base after this body: none of their signals may
    // reach the window any more.
    for (QObject* child : children())
        disconnect(child, nullptr, this, nullptr);

    if (m_pExposureSeries) {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
    }
    if (GetSeriesHost() == this)
        SetSeriesHost(nullptr);
    if (HDRImagePreview::Host() == this)
        HDRImagePreview::SetHost(nullptr);
    HDRPositionPicker::SetCurveFileDialogs(nullptr, nullptr);
    HDRHistoryView::SetHost(SHistoryViewHost());
    HDRPanoramaView::SetPictureSource({});

    g_pInfoDockWidget = nullptr;
    RemoveKitHooks();
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetHost(nullptr);
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->SetHost(nullptr);
    if (m_pTimelineDock)
        m_pTimelineDock->SetHost(nullptr);
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetHost(nullptr);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->SetHost(nullptr);
    if (CPostProcessing::Host() == m_pPostProcessingHost.get())
        CPostProcessing::SetHost(nullptr);

    // The window owns the usage statistics: counting stops with it.
    if (m_pStatisticWindow)
        m_pStatisticWindow->SetStatistic(nullptr);
    if (StatisticStore() == m_pHDRStatistic)
        SetStatisticStore(nullptr);
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;

    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
}

// ---- Pixmap hand-off --------------------------------------------------------------------

void HDRMainWindow::CreatePixmapThreadSafe(HDRPixmapCreator* creator)
{
    if (HDRPixmapService* service = m_pPixmapService ? m_pPixmapService : HDRPixmapService::instance())
        service->CreatePixmapThreadSafe(creator);
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    if (m_pPixmapService)
        m_pPixmapService->CreatePixmapThreadSafeSlot();
}
