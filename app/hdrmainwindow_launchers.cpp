// Tool-window launchers: each prepares the program for its window (preview pause, undo
// point, usage counter, scratch buffer, view position), runs the window and acts on what it
// left behind. Also the slots that switch a dock or an action, the option snapshots that
// model code reads, and the scope that pauses the presets dock's preview timer. GUI thread
// only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QTimer>

#include <iostream>

#include "engine/core/RZ_memory.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/windows/hdraboutwindow.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrbatchwindow.h"
#include "gui/windows/hdrbenchmarkwindow.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdrpresetcombinewindow.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/windows/hdrrawformatwindow.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "gui/windows/hdrstatisticwindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "gui/kit/hdrslider.h"
#include "gui/raw/rawmodule.h"
#include "gui/windows/sequenceplayer.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

// ---- Preset preview timer scope ------------------------------------------------------------

unsigned HDRPresetTimerStopHelper::m_uiRefCnt = 0;

namespace {

QTimer* PresetPreviewTimer()
{
    return g_pHDRPresetsDockWidget ? g_pHDRPresetsDockWidget->PreviewTimer() : nullptr;
}

}  // namespace

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt == 0) {
        if (QTimer* timer = PresetPreviewTimer())
            timer->stop();
    }
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt > 0)
        --m_uiRefCnt;
    if (m_uiRefCnt == 0) {
        if (QTimer* timer = PresetPreviewTimer())
            timer->start(20);
    }
}

// ---- Shared steps of the launchers ---------------------------------------------------------

void HDRMainWindow::CountUse(const QString& counter)
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(counter, 1);
}

void HDRMainWindow::StopPresetPreviews()
{
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
}

void HDRMainWindow::CreatePresetPreviews()
{
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void HDRMainWindow::TakeOptionSnapshots()
{
    // Model code that may run off the GUI thread reads these copies, never the widgets.
    SExposureOptions& options = IExposure::sm_Options;
    options.bPreviewMode = COptions::getInstance()->m_bPreviewMode.load();
    options.bGammaView = m_pOptionsWindow->m_pGammaViewCheckBox->isChecked();
    options.bAutoLuminance = m_pOptionsWindow->m_pLuminanceAutoCheckBox->isChecked();
    const HDROptionsWindow::SLuminanceWeights weights = m_pOptionsWindow->GetLuminanceWeights();
    options.fLuminanceR = weights.r;
    options.fLuminanceG = weights.g;
    options.fLuminanceB = weights.b;

    SLoadOptions load = m_pRAWDevelopmentWindow->GetLoadOptions();
    load.filterPluginMode = IsFilterPluginMode();
    IExposure::SetLoadOptions(load);
    // The loaded series hands its copy to every exposure it adds and to its post-import
    // step, so it follows the dialog as well.
    if (m_pExposureSeries)
        m_pExposureSeries->m_LoadOptions = load;
}

void HDRMainWindow::UpdateRadiusSliders()
{
    // Radius sliders live on the post-processing dock's operator pages (the dock also
    // keeps the update for the pages it builds later) and on its panels; sliders that are
    // not in radius mode ignore the call.
    if (!m_pPostProcessingDockWidget)
        return;
    m_pPostProcessingDockWidget->UpdateRadiusRange();
    for (HDRSlider* slider : m_pPostProcessingDockWidget->findChildren<HDRSlider*>())
        slider->UpdateRadiusRange();
}

void HDRMainWindow::OpenBatchWindowChoice()
{
    if (!m_pBatchWindow->m_vecOpenSeries.isEmpty()) {
        loadExposureLatitudeVecSExp(m_pBatchWindow->m_vecOpenSeries, true);
    } else if (m_pBatchWindow->m_listSelectedFiles.isEmpty()) {
        if (saveProjectAct)
            saveProjectAct->setEnabled(false);
        newProject();
    } else {
        loadExposureLatitude(m_pBatchWindow->m_listSelectedFiles, true);
    }
}

void HDRMainWindow::RunBatchWindow(int hdrMode)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(2);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    rawDevelopment();  // whatever the user answers
    CountUse(QStringLiteral("m_iBatchProcessingOpened"));
    m_pBatchWindow->setWindowMode(0);
    m_pBatchWindow->setHDRMode(hdrMode);
    m_pBatchWindow->exec();
    RZ_ClearBuffer();
    OpenBatchWindowChoice();
}

// ---- Launchers -----------------------------------------------------------------------------

void HDRMainWindow::statistic()
{
    m_pStatisticWindow->exec();
}

void HDRMainWindow::about()
{
    CountUse(QStringLiteral("m_iAboutOpened"));
    m_pAboutWindow->exec();
}

void HDRMainWindow::shortcut()
{
    m_pShortcutWindow->exec();
}

void HDRMainWindow::rawformat()
{
    m_pRawformatWindow->exec();
}

void HDRMainWindow::benchmark()
{
    CountUse(QStringLiteral("m_iBenchmarkOpened"));
    const bool postProcessingOn = postProcessingAct && postProcessingAct->isChecked();
    std::cout << "IsPostProcessingModeActive(): " << (postProcessingOn ? 1 : 0) << std::endl;
    StopPresetPreviews();
    m_pBenchmarkWindow->exec();
    CreatePresetPreviews();
}

void HDRMainWindow::panoramaView()
{
    CountUse(QStringLiteral("m_iPanoramaViewerOpened"));
    StopPresetPreviews();
    m_pPanoramaView->exec();
    CreatePresetPreviews();
}

void HDRMainWindow::sequencePlayer()
{
    CountUse(QStringLiteral("m_iSequencePlayerOpened"));
    StopPresetPreviews();
    m_pSequencePlayer->Show();
    CreatePresetPreviews();
}

void HDRMainWindow::presetCombineClicked()
{
    HDRPresetTimerStopHelper pause;
    m_pPresetCombineWindow->exec();
}

void HDRMainWindow::properties()
{
    CountUse(QStringLiteral("m_iOptionsOpened"));
    if (m_pExposureSeries)
        StopPresetPreviews();
    m_pOptionsWindow->exec();

    // The dialog may have changed what worker code reads; Apply may have changed the
    // calculation quality that radius sliders scale with.
    TakeOptionSnapshots();
    const bool applied = m_pOptionsWindow->IsApplied();
    if (applied)
        UpdateRadiusSliders();
    if (!m_pExposureSeries)
        return;

    if (applied) {
        AutoDeleteTimeline(false);
        {
            HDRProgressThread scope(1, getProgressThreadDelay());
            m_pExposureSeries->HasStateChanged(true);
            m_pExposureSeries->HDR(false, true);
            HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Focus-Stacking Erzeugung"));
        }
        if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
            updateExposureDisplay(true, true, false);
        } else {
            SetCurrentPostProcessingForced(true);
            updateCurrentPostProcessing();
            SetCurrentPostProcessingForced(false);
            if (m_pImagePreview)
                m_pImagePreview->SetRefreshButtonEnabled(false);
        }
    }
    if (m_pExposureSeries)
        CreatePresetPreviews();
}

void HDRMainWindow::rawDevelopment()
{
    // RunModal prints the confirmed flag while the engine's kernel output is on.
    m_pRAWDevelopmentWindow->RunModal();
    TakeOptionSnapshots();
}

void HDRMainWindow::rawDevelopmentActionClicked()
{
    rawDevelopment();
}

void HDRMainWindow::rawModule()
{
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoRAWCheckBox->isChecked())
        setUndo();
    CountUse(QStringLiteral("m_iRawWindowOpened"));
    RZ_ClearBuffer();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    StopPresetPreviews();
    m_pRawModule->Show();  // calls UpdateRAWAdjust when the user accepts
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    CreatePresetPreviews();
}

namespace {

// The RAW adjustment window's part of the main window: questions and the information box
// through the window's dialogs (questions only while the options ask safety questions),
// the kit's name input, and the series' development.
class CMainWindowRawModuleHost : public IRawModuleHost
{
public:
    explicit CMainWindowRawModuleHost(HDRMainWindow* window) : m_pWindow(window) {}

    bool Question(QWidget* parent, const QString& title, const QString& text) override
    {
        return !GUI::SafetyQueriesOn() || m_pWindow->Dialogs().AskYesNo(parent, title, text, true);
    }
    bool InputText(QWidget* parent, const QString& title, const QString& label, const QString& preset,
                   QString* text) override
    {
        return RawModuleDefaultDialogs().InputText(parent, title, label, preset, text);
    }
    void Information(QWidget* parent, const QString& title, const QString& text) override
    {
        m_pWindow->Dialogs().ShowInformation(parent, title, text);
    }
    void UpdateRAWAdjust(RZ_RAWADJUST_DATA record) override { m_pWindow->UpdateRAWAdjust(record); }

private:
    HDRMainWindow* m_pWindow;
};

}  // namespace

std::unique_ptr<IRawModuleHost> HDRMainWindow::CreateRawModuleHost()
{
    return std::make_unique<CMainWindowRawModuleHost>(this);
}

void HDRMainWindow::UpdateRAWAdjust(RZ_RAWADJUST_DATA record)
{
    if (!m_pExposureSeries)
        return;
    int result;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(22, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "RAW-Entwicklung"));
        HDRProgressThread::AddMessage(22, 0.f);
        result = m_pExposureSeries->CalcRAWAdjust(record);
        HDRProgressThread::AddMessage(22, 1.f);
    }
    if (result == CExposureSeries::kRawAdjustNoMemory) {
        Dialogs().ShowError(this, tr("Warnung"),
                            tr("Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die "
                               "Bilddaten bleiben unverändert."));
        return;
    }
    geometryClicked();
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    if (m_pExposureSeries && !newProject())
        return;
    CountUse(QStringLiteral("m_iImageBrowserOpened"));
    m_pBatchWindow->setWindowMode(1);
    m_pBatchWindow->setHDRMode(0);
    m_pBatchWindow->exec();
    RZ_ClearBuffer();
    OpenBatchWindowChoice();
}

void HDRMainWindow::batchProcessing()
{
    RunBatchWindow(0);
}

void HDRMainWindow::batchProcessingHDR32()
{
    RunBatchWindow(1);
}

// ---- Dock and action toggles ---------------------------------------------------------------

void HDRMainWindow::OnTimelineWindowAct()
{
    if (m_pTimelineDock && timelineWindowAct)
        m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
}

void HDRMainWindow::OnCompareWindowAct()
{
    if (!m_pCompareDock || !compareWindowAct)
        return;
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pCompareDock->isVisible())
        CountUse(QStringLiteral("m_iCompareWindowViewed"));
}

void HDRMainWindow::showExifClicked()
{
    if (!showExifAct)
        return;
    if (showExifAct->isChecked())
        CountUse(QStringLiteral("m_iExifViewed"));
    if (m_pExifDock)
        m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::frameColorClicked(bool on)
{
    if (frameColorAct)
        frameColorAct->setText(on ? tr("Rahmenfarbe: Ambient") : tr("Rahmenfarbe: Graukarte"));
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

// ---- Batch window host ---------------------------------------------------------------------

namespace {

// The batch window's folders come from this window's dialog memory; its info text goes to
// the info dock, whose text it keeps until the window is left.
class CMainWindowBatchHost : public IBatchWindowHost
{
public:
    explicit CMainWindowBatchHost(HDRMainWindow* window) : m_pWindow(window) {}

    QString PathFromFolderSettings(const QString& key) const override
    {
        return m_pWindow->pathfromFolderSettings(key);
    }
    void PathToFolderSettings(const QString& key, const QString& path) override
    {
        m_pWindow->pathToFolderSettings(path, key, false);
    }
    void ShowInfoText(const QString& html) override
    {
        if (!g_pInfoDockWidget)
            return;
        m_sKeptInfoText = g_pInfoDockWidget->Text();
        g_pInfoDockWidget->UpdateText(html);
    }
    void RestoreInfoText() override
    {
        if (g_pInfoDockWidget)
            g_pInfoDockWidget->UpdateText(m_sKeptInfoText);
    }

private:
    HDRMainWindow* m_pWindow;
    QString m_sKeptInfoText;
};

}  // namespace

std::unique_ptr<IBatchWindowHost> HDRMainWindow::MakeBatchWindowHost()
{
    return std::make_unique<CMainWindowBatchHost>(this);
}
