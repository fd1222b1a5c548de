// Calculation slots: re-running the fusion after a change of the fusion dock, the series'
// geometry, the display switches or the preview mode, and the switch to the
// post-processing stage. Every slot runs to its end on the GUI thread; each calculation
// runs inside a progress scope on the slot's stack.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QMessageBox>

#include "engine/core/RZ_settings.h"
#include "gui/hdrexposuredockwidget.h"
#include "gui/hdroperatordockwidget.h"
#include "gui/hdrpostprocessingdockwidget.h"
#include "gui/hdrpresetsdockwidget.h"
#include "gui/hdrrawdevelopmentwindow.h"
#include "gui/placeholdercalls.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

// ---- Snapshots and errors ----------------------------------------------------------------------

void HDRMainWindow::RenewFusionSnapshots()
{
    TakeOptionSnapshots();
    if (m_pExposureSeries && m_pHDROperatorDock)
        m_pExposureSeries->SetFusionSettings(m_pHDROperatorDock->GetFusionSettings());
}

bool HDRMainWindow::ReportFusionError()
{
    if (!m_pExposureSeries || m_pExposureSeries->GetFusionError().isEmpty())
        return false;
    Dialogs().ShowError(this, tr("Fehler"), m_pExposureSeries->GetFusionError());
    return true;
}

void HDRMainWindow::OnFusionStarted()
{
    // A fusion changes the result: the project counts as changed (save action, change
    // counter, timeline, title), and a new series is fitted to the window once.
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    else
        updateWindowTitle();
    FitToScreenOnFirstCalculation();
}

void HDRMainWindow::OnFusionFinished()
{
    UpdateCompareWindow();
}

// ---- Fusion re-runs ----------------------------------------------------------------------------

void HDRMainWindow::UpdateHDRForced(bool redraw)
{
    if (!m_pExposureSeries)
        return;
    RenewFusionSnapshots();
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        m_pExposureSeries->HDR(true, true);
    }
    if (ReportFusionError())
        return;
    if (redraw) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eExposureSeries);
    }
}

void HDRMainWindow::FuseAfterOperatorChange(bool forced)
{
    // The series takes the fusion dock's operator and settings, then fuses when forced or
    // when its state changed; the fusion dock is shown in every case.
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (forced || m_pExposureSeries->HasStateChanged(false)) {
            bool fused = false;
            {
                HDRProgressThread scope(1, getProgressThreadDelay());
                fused = m_pExposureSeries->HDR(forced, true);
            }
            if (!ReportFusionError() && fused)
                updateExposureDisplay(!m_bDisplayedColour, true, true);
        }
    }
    updateDockWidgets(eHDROperator);
}

void HDRMainWindow::operatorUpdated()
{
    FuseAfterOperatorChange(false);
}

void HDRMainWindow::operatorUpdatedForced()
{
    FuseAfterOperatorChange(true);
}

void HDRMainWindow::DeGhostHDROnly()
{
    operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool fuseAgain)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearManualWeightmaps();
    if (fuseAgain)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool fuseAgain)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread scope(1, 0);
        m_pExposureSeries->ClearManualWeightmaps();
        const float strength = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->GetLoadOptions().deGhostStrength
                                                       : 1.0f;
        m_pExposureSeries->CalcDeGhostWeights(strength);
    }
    if (fuseAgain)
        operatorUpdatedForced();
}

void HDRMainWindow::geometryClicked()
{
    // Both crop windows forget their frames (crop window work, CCropWindow::Reset).
    if (!m_pExposureSeries)
        return;
    RenewFusionSnapshots();
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true, false);
    }
    if (ReportFusionError())
        return;
    updateExposureDisplay(true, IsFusionStage(), true);
    if (!IsFusionStage()) {
        SetCurrentPostProcessingForced(true);
        updateCurrentPostProcessing();
        SetCurrentPostProcessingForced(false);
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::showHeatmapClicked()
{
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(RZ_UI_GetHeatmapMode() == 1);
    if (!m_pExposureSeries)
        return;
    RenewFusionSnapshots();
    HDRProgressThread scope(1, getProgressThreadDelay() / 2);
    m_pExposureSeries->HasStateChanged(true);
    m_pExposureSeries->HDR(false, true);
    updateExposureDisplay(true, (showFullscreenAct && showFullscreenAct->isChecked()) || IsFusionStage(), true);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    updateExposureDisplay(true, IsFusionStage(), false);
    if (!IsFusionStage()) {
        SetCurrentPostProcessingForced(true);
        updateCurrentPostProcessing();
        SetCurrentPostProcessingForced(false);
        if (m_pPresetsDockWidget)
            m_pPresetsDockWidget->CreateAllPreviews(true);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::previewModeToggled(bool on)
{
    HDRPresetTimerStopHelper guard;
    COptions::getInstance()->m_bPreviewMode = on;
    IExposure::sm_Options.bPreviewMode = on;
    if (!m_pExposureSeries || m_pExposureSeries->GetCount() == 0)
        return;
    // The post-processing stage's chain run comes with the chain runner; the fusion is
    // computed anew in the buffers of the new mode.
    RenewFusionSnapshots();
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
    }
    if (!ReportFusionError())
        updateExposureDisplay(true, true, true);
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
}

// ---- The post-processing stage -----------------------------------------------------------------

void HDRMainWindow::postProcessing()
{
    // A click on the checked action unchecks it: check it again and only show the stage.
    if (sender() == postProcessingAct && postProcessingAct && !postProcessingAct->isChecked()) {
        updateDockWidgets(ePresets);
        postProcessingAct->setChecked(true);
        return;
    }
    if (!m_pExposureSeries)
        return;
    ClearAllSelectedExposureDockStates();
    endPaintMode();
    RZ_UI_SetDisplayGammaHDRMode(0);
    const int heatmap = RZ_UI_GetHeatmapMode();
    if (m_pImagePreview) {
        m_pImagePreview->EnableShowLimits();
        m_pImagePreview->DisableShowHeatmap();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(false);

    if (heatmap != 0) {
        RenewFusionSnapshots();
        bool fused = false;
        {
            HDRProgressThread scope(1, getProgressThreadDelay());
            m_pExposureSeries->HasStateChanged(true);
            fused = m_pExposureSeries->HDR(true, false);
        }
        if (!ReportFusionError() && fused)
            updateExposureDisplay(false, true, false);
    }

    HDRProgressThread scope(1, getProgressThreadDelay());
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Tonemapping"));
    // The presets dock renders its tiles and the selected preset for the main view
    // (presets and chain runner work).
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    updateDockWidgets(ePresets);
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}
