// Calculation slots: re-running the fusion after a change of the fusion dock, the series'
// geometry, the display switches or the preview mode, and the switch to the
// post-processing stage. Every slot runs to its end on the GUI thread; each calculation
// runs inside a progress scope on the slot's stack.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QThread>

#include <utility>

#include "engine/core/RZ_settings.h"
#include "gui/painters/geometrypainter.h"
#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/windows/hdrgradientwindow.h"
#include "gui/painters/selectivepainter.h"
#include "gui/painters/stencilpainter.h"
#include "gui/painters/textureselector.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/views/previewlabel.h"
#include "gui/windows/srcomparewindow.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "gui/kit/hdrexposurelabel.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/commands/placeholdercalls.h"
#include "model/exposureseries.h"
#include "model/hdrstatistic.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

// ---- Snapshots and errors ----------------------------------------------------------------------

void HDRMainWindow::RenewFusionSnapshots()
{
    // The option snapshots are taken first; then the series gets the fusion dock's current
    // settings, so the next HDR call reads what the dock shows. Without a series or a fusion dock,
    // only the option snapshots are renewed.
    TakeOptionSnapshots();
    if (m_pExposureSeries && m_pHDROperatorDock)
        m_pExposureSeries->SetFusionSettings(m_pHDROperatorDock->GetFusionSettings());
}

// Returns true only when a series exists and its fusion error text is not empty, after showing
// that text in an error dialog through the window's dialog seam. Callers return on true, so the
// view keeps the picture it had before the failed fusion.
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
    FlagProjectChanged();
    FitToScreenOnFirstCalculation();
}

// While FuseAfterOperatorChange is fusing, m_bFusionCompareLater is true. A finish then only sets
// m_bFusionCompareDue, and that slot updates the compare window after the main view. Outside such
// a run the compare window is updated at once, timed in the compare stage of m_LastLoop.
void HDRMainWindow::OnFusionFinished()
{
    if (m_bFusionCompareLater) {
        m_bFusionCompareDue = true;
        return;
    }
    CLoopStageClock clock(&m_LastLoop.compare);
    UpdateCompareWindow();
}

// ---- Fusion re-runs ----------------------------------------------------------------------------

void HDRMainWindow::UpdateHDRForced(bool redraw)
{
    // This is the forced re-run that the post-processing dock host reaches through
    // UpdateHDRForced. It returns at once without a series. The progress scope ends at the closing
    // brace, before any error dialog or redraw.
    if (!m_pExposureSeries)
        return;
    RenewFusionSnapshots();
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        m_pExposureSeries->HDR(true, true);
    }
    if (ReportFusionError())
        return;
    // With redraw false, the display and the docks are left as they were, and the error check is
    // the only follow-up.
    if (redraw) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eExposureSeries);
    }
}

void HDRMainWindow::FuseAfterOperatorChange(bool forced)
{
    // The series takes the fusion dock's operator and settings, then fuses when forced or
    // when its state changed; the fusion dock is shown in every case.
    m_LastLoop.Reset(LoopClockNs());
    // m_LastLoop is reset first, so every stage clock below adds to this loop's figures. The
    // snapshot stage covers remembering the state, preparing the series and the change test.
    if (m_pExposureSeries) {
        bool changed = forced;
        {
            CLoopStageClock clock(&m_LastLoop.snapshot);
            // RememberState runs before prepareExposureSeries, so HasStateChanged(false) compares
            // against the state from before the dock's values went in. With forced true, the ||
            // stops before HasStateChanged and the test is not called at all.
            m_pExposureSeries->RememberState();
            prepareExposureSeries();
            changed = changed || m_pExposureSeries->HasStateChanged(false);
        }
        if (changed) {
            bool fused = false;
            // Cleared before the run, so only a finish during this run triggers the compare update
            // below.
            m_bFusionCompareDue = false;
            {
                // The compare dock follows the picture (below).
                const QScopedValueRollback<bool> later(m_bFusionCompareLater, true);
                // The rollback puts m_bFusionCompareLater back to its former value when this block
                // ends. OnFusionFinished therefore defers only while the progress scope is open.
                CLoopStageClock clock(&m_LastLoop.run);
                HDRProgressThread scope(1, getProgressThreadDelay());
                fused = m_pExposureSeries->HDR(forced, true);
                // Only runs that report a fusion add to the loop's run count. For example, an
                // unforced call on an unchanged series that returns false adds 0.
                m_LastLoop.runs += fused ? 1 : 0;
            }
            // The display is updated only when no error was reported and HDR returned true. An
            // error dialog therefore leaves the old picture in place.
            if (!ReportFusionError() && fused)
                updateExposureDisplay(!m_bDisplayedColour, true, true);
            // std::exchange reads and clears the flag in one step. A finish noted during the run
            // gives exactly one compare update, after the picture.
            if (std::exchange(m_bFusionCompareDue, false)) {
                CLoopStageClock clock(&m_LastLoop.compare);
                UpdateCompareWindow();
            }
        }
    }
    // The fusion dock is updated on every path, even without a series or when nothing changed, and
    // it is timed as the docks stage.
    CLoopStageClock docks(&m_LastLoop.docks);
    updateDockWidgets(eHDROperator);
}

void HDRMainWindow::operatorUpdated()
{
    // An unforced re-run fuses only if the series' state differs from the remembered one.
    FuseAfterOperatorChange(false);
}

void HDRMainWindow::operatorUpdatedForced()
{
    // A forced re-run fuses even when the series' state is unchanged.
    FuseAfterOperatorChange(true);
}

void HDRMainWindow::DeGhostHDROnly()
{
    // This re-fuses with the current weight maps, forced, without clearing or computing any of
    // them.
    operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool fuseAgain)
{
    if (!m_pExposureSeries)
        return;
    // Manual weight maps are removed. With fuseAgain false, the picture is not fused again here,
    // and the caller decides when.
    m_pExposureSeries->ClearManualWeightmaps();
    if (fuseAgain)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool fuseAgain)
{
    if (!m_pExposureSeries)
        return;
    {
        // This progress scope uses a delay of 0 where the other slots use
        // getProgressThreadDelay(). It closes before operatorUpdatedForced opens its own scope.
        HDRProgressThread scope(1, 0);
        m_pExposureSeries->ClearManualWeightmaps();
        // The strength comes from the RAW development window's load options; without that window,
        // 1.0 is used.
        const float strength = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->GetLoadOptions().deGhostStrength
                                                       : 1.0f;
        m_pExposureSeries->CalcDeGhostWeights(strength);
    }
    if (fuseAgain)
        operatorUpdatedForced();
}

void HDRMainWindow::RerunChainForNewFusion()
{
    // The forced flag is set only for the duration of updateCurrentPostProcessing and cleared
    // right after it. The preset tiles are then rebuilt with CreateAllPreviews(true), and the
    // refresh button is disabled because the view now matches the new fusion.
    SetCurrentPostProcessingForced(true);
    updateCurrentPostProcessing();
    SetCurrentPostProcessingForced(false);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::geometryClicked()
{
    // Returns without a series before the crop frames are reset, so nothing changes in that case.
    if (!m_pExposureSeries)
        return;
    // The crop frames belong to the pictures as they were.
    ResetCropWindows();
    RenewFusionSnapshots();
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        // The return value is not read here; the call precedes the forced HDR run, as in the other
        // display-switch slots.
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true, false);
    }
    ShowForcedFusion();
}

void HDRMainWindow::ShowForcedFusion()
{
    // After a forced fusion, the picture is shown; the second argument is true only in the fusion
    // stage. Outside that stage the post-processing chain is re-run on the new fused picture, so
    // the view does not keep a result built from the old one.
    if (ReportFusionError())
        return;
    updateExposureDisplay(true, IsFusionStage(), true);
    if (!IsFusionStage())
        RerunChainForNewFusion();
}

void HDRMainWindow::showHeatmapClicked()
{
    // The depth map group box is visible only for heatmap mode 1. It is set even without a series.
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(RZ_UI_GetHeatmapMode() == 1);
    if (!m_pExposureSeries)
        return;
    RenewFusionSnapshots();
    // This scope lives until the end of the slot, so the display update runs inside it. Its delay
    // is half the usual, e.g. 400 becomes 200.
    HDRProgressThread scope(1, getProgressThreadDelay() / 2);
    m_pExposureSeries->HasStateChanged(true);
    m_pExposureSeries->HDR(false, true);
    // The second argument is true when full screen is checked or the window is in the fusion
    // stage.
    updateExposureDisplay(true, (showFullscreenAct && showFullscreenAct->isChecked()) || IsFusionStage(), true);
}

void HDRMainWindow::showLimitsClicked()
{
    // No fusion runs here. Only the display is redrawn, with its third argument false. Outside the
    // fusion stage the chain is re-run as in ShowForcedFusion.
    if (!m_pExposureSeries)
        return;
    updateExposureDisplay(true, IsFusionStage(), false);
    if (!IsFusionStage())
        RerunChainForNewFusion();
}

void HDRMainWindow::previewModeToggled(bool on)
{
    HDRPresetTimerStopHelper guard;
    // The mode is stored in the options singleton and in the exposures' static options before the
    // early return. A series loaded later therefore starts in the new mode.
    COptions::getInstance()->m_bPreviewMode = on;
    IExposure::sm_Options.bPreviewMode = on;
    if (!m_pExposureSeries || m_pExposureSeries->GetCount() == 0)
        return;
    // True only when a current preset exists and the window is outside the fusion stage. It
    // chooses both the progress step count and which result is shown.
    const bool postProcessingStage = m_pCurrentPostProcessing && !IsFusionStage();
    RenewFusionSnapshots();
    bool ran = false;
    {
        const SPostProcessingPasses passes = OptimizerPasses();
        // The fusion alone takes 1 step. In the post-processing stage, 2 + passes.count are
        // planned: with denoise and sharpen both on, passes.count is 2, giving 4 steps.
        HDRProgressThread scope(postProcessingStage ? 2 + passes.count : 1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
        // The chain runs on the fused picture of the new mode.
        if (postProcessingStage && GetActualHDRBuffer(nullptr, nullptr)) {
            OpenPostProcessingProgress(passes);
            ran = RunPresetForMainView(m_pCurrentPostProcessing, false, false);
            UpdateCompareWindow();
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
        }
    }
    // The error is reported after the progress scope has closed. In the post-processing stage the
    // chain's result is shown whenever the chain ran. In the fusion stage the fused picture is
    // redrawn only without an error.
    const bool failed = ReportFusionError();
    if (postProcessingStage) {
        if (ran)
            ShowPostProcessingResult(false);
    } else if (!failed) {
        updateExposureDisplay(true, true, true);
    }
    // After the mode switch, the refresh button is disabled and the view is set to actual size.
    // The fusion dock's contrast label is then renewed for the new picture.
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
    // Without a series, nothing below runs and the window's state is left untouched.
    if (!m_pExposureSeries)
        return;
    // Leaving the fusion stage ends selections and painting, and sets the display gamma mode to 0.
    // The preview shows limits and drops the heatmap switch, and the depth map group box is
    // hidden.
    ClearAllSelectedExposureDockStates();
    endPaintMode();
    RZ_UI_SetDisplayGammaHDRMode(0);
    // The heatmap mode is read before the preview's switches are changed, and that reading decides
    // the forced re-fusion below.
    const int heatmap = RZ_UI_GetHeatmapMode();
    if (m_pImagePreview) {
        m_pImagePreview->EnableShowLimits();
        m_pImagePreview->DisableShowHeatmap();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(false);

    // With a heatmap mode other than 0, the series is fused again, forced, before the chain runs.
    // With mode 0 the existing fused picture is used.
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

    // This scope stays open to the end of the slot, covering the tile previews, the docks and the
    // compare window. It plans 1 step for the chain plus one for each optimiser pass.
    const SPostProcessingPasses passes = OptimizerPasses();
    HDRProgressThread scope(1 + passes.count, getProgressThreadDelay());
    OpenPostProcessingProgress(passes);
    // The presets dock renders the selected tile's preview and, through
    // updatePostProcessing, the main view.
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (m_pExifDock)
        m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
    updateDockWidgets(ePresets);
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

// ---- Chain runs --------------------------------------------------------------------------------

namespace {

// What a chain run of the main window needs of the main window: the change flagging of a
// full run, its time in the usage statistics and its critical messages. A run on another
// thread (batch work) hands the window's part to the GUI thread.
class CMainWindowPostProcessingHost : public IPostProcessingHost
{
public:
    // The host keeps a raw, non-owning pointer, and the queued lambdas capture that same pointer.
    // The window must therefore outlive the host and any work it has queued.
    explicit CMainWindowPostProcessingHost(HDRMainWindow* window) : m_pWindow(window) {}

    void FullRunStarted() override
    {
        // The picture is fitted to the window on the first calculation before the project is
        // flagged as changed, both on the GUI thread.
        OnGuiThread([w = m_pWindow] {
            w->FitToScreenOnFirstCalculation();
            w->FlagProjectChanged();
        });
    }
    void FullRunCancelled() override
    {
        // A cancelled full run enables the preview's refresh button again, so the run can be
        // restarted by hand.
        OnGuiThread([w = m_pWindow] {
            if (w->m_pImagePreview)
                w->m_pImagePreview->SetRefreshButtonEnabled(true);
        });
    }
    void ProcessTime(int milliseconds) override
    {
        // The run time in milliseconds goes to the statistics store under the m_iHighestPPCalcTime
        // key, if a store exists.
        OnGuiThread([w = m_pWindow, milliseconds] {
            if (w->m_pHDRStatistic)
                w->m_pHDRStatistic->HandleValue(QStringLiteral("m_iHighestPPCalcTime"), milliseconds);
        });
    }
    void RefreshPointOfInterest() override
    {
        OnGuiThread([w = m_pWindow] {
            if (w->m_pPostProcessingDockWidget)
                w->m_pPostProcessingDockWidget->RefreshPOIPicker();
        });
    }
    void OptimizerValue(int kind, float value) override
    {
        // The runner may be on a worker thread: the slider is set on the GUI thread.
        OnGuiThread([w = m_pWindow, kind, value] {
            if (w->m_pPostProcessingDockWidget)
                w->m_pPostProcessingDockWidget->SetOptimizeSliderValueF(kind, value);
        });
    }
    void CriticalMessage(const QString& title, const QString& text) override
    {
        // The base class's handling runs first, on the calling thread. The dialog is then shown on
        // the GUI thread.
        IPostProcessingHost::CriticalMessage(title, text);
        OnGuiThread([w = m_pWindow, title, text] { w->Dialogs().ShowError(w, title, text); });
    }

private:
    template <typename F>
    void OnGuiThread(F work)
    {
        if (QThread::currentThread() == m_pWindow->thread())
            work();
        else
            QMetaObject::invokeMethod(m_pWindow, std::move(work), Qt::QueuedConnection);
    }

    HDRMainWindow* m_pWindow;
};

}  // namespace

// The caller owns the returned host, which points back to this window.
std::unique_ptr<IPostProcessingHost> HDRMainWindow::MakePostProcessingHost()
{
    return std::make_unique<CMainWindowPostProcessingHost>(this);
}

namespace {

// What the post-processing dock asks of the window: its edits flag the work as changed,
// its questions go through the window's dialog seam (tests answer them), its texts and
// repaints reach the central view and its counters the window's statistics store.
// The geometry button opens the window's geometry painter on the operator's picker; the
// gradient and texture buttons open this window's pickers.
class CMainWindowPostProcessingDockHost : public IPostProcessingDockHost
{
public:
    // Like the chain host, this adapter keeps a non-owning pointer to the window and forwards each
    // call to it. Each widget is null-checked, and a neutral value is returned when it is absent.
    explicit CMainWindowPostProcessingDockHost(HDRMainWindow* window) : m_pWindow(window) {}

    QString UserFolder() const override { return m_pWindow->m_sUserFolder; }
    QString AddonXmlName(int slot) const override { return m_pWindow->AddonGetXmlName(slot); }
    bool AddonIsValid(int slot) const override { return m_pWindow->AddonIsValid(slot); }
    bool Ask(QWidget* parent, const QString& title, const QString& text) override
    {
        return m_pWindow->Dialogs().AskYesNo(parent, title, text, true);
    }
    void RepaintView() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->repaint();
    }
    void MarkChanged() override { m_pWindow->FlagProjectChanged(); }
    void CountStatistic(const QString& counter) override { m_pWindow->CountUse(counter); }
    // This reads the same options flag that previewModeToggled sets.
    bool PreviewMode() const override { return COptions::getInstance()->m_bPreviewMode; }
    void TogglePreviewMode() override { m_pWindow->TogglePreviewModeButton(); }
    void SetUndo() override { m_pWindow->SetUndo(); }
    void SendToImportApplication() override { m_pWindow->SendToImportApplication(); }
    void CalcWebAnim(bool flag, int frames, int quality, int width, int camera, int light, int rotation,
                     int anaglyph, const QString& author, const QString& title) override
    {
        m_pWindow->CalcWebAnim(flag, frames, quality, width, camera, light, rotation, anaglyph, author, title);
    }
    void CalcVideoAnim(bool flag, int frames, int quality, int width, int camera, int light, int rotation,
                       int anaglyph, const QString& author, const QString& title) override
    {
        m_pWindow->CalcVideoAnim(flag, frames, quality, width, camera, light, rotation, anaglyph, author, title);
    }
    void ExportVrml(float quality, float width, float height, int type, bool edges, float walls) override
    {
        m_pWindow->ExportVrml(quality, width, height, type, edges, walls);
    }
    const unsigned short* ResultBuffer(int* width, int* height) const override
    {
        return m_pWindow->GetActualResultBuffer(width, height);
    }
    CExposureSeries* ExposureSeries() const override { return m_pWindow->m_pExposureSeries; }
    void PrepareExposureSeries() override { m_pWindow->prepareExposureSeries(); }
    // This forwards to the forced re-run, so the dock can re-fuse with or without a redraw.
    void UpdateHDRForced(bool redraw) override { m_pWindow->UpdateHDRForced(redraw); }
    void RememberImagePosition() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RememberImagePosition();
    }
    void RecoverImagePosition() override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->RecoverImagePosition();
    }
    HDROperatorDockWidget* FusionDock() const override { return m_pWindow->m_pHDROperatorDock; }
    void StopAllPreviews() override
    {
        if (m_pWindow->m_pPresetsDockWidget)
            m_pWindow->m_pPresetsDockWidget->StopAllPreviews();
    }
    void CreateAllPreviews(bool selectedOnly) override
    {
        if (m_pWindow->m_pPresetsDockWidget)
            m_pWindow->m_pPresetsDockWidget->CreateAllPreviews(selectedOnly);
    }
    bool PresetsDockVisible() const override
    {
        return m_pWindow->m_pPresetsDockWidget && m_pWindow->m_pPresetsDockWidget->isVisible();
    }
    void ShowInformation(QWidget* parent, const QString& title, const QString& text) override
    {
        m_pWindow->Dialogs().ShowInformation(parent, title, text);
    }
    bool PostProcessingView() const override
    {
        return m_pWindow->postProcessingAct && m_pWindow->postProcessingAct->isChecked();
    }
    void SetLuminanceAutoMode(bool automatic, bool perPixel) override
    {
        if (m_pWindow->m_pOptionsWindow)
            m_pWindow->m_pOptionsWindow->SetLuminanceAutoMode(automatic, perPixel);
    }
    void SetDisplayText(const QString& text) override
    {
        if (m_pWindow->m_pImagePreview) {
            m_pWindow->m_pImagePreview->SetDisplayText(text);
            m_pWindow->m_pImagePreview->update();
        }
    }
    // The window itself serves as the compare source.
    ISRCompareHost* CompareSource() override { return m_pWindow; }
    int ShowCompareWindow(const RZ_SRCOMPARE_DATA& data) override
    {
        // Returns -1 when the window has no compare window.
        return m_pWindow->m_pSRCompareWindow ? m_pWindow->m_pSRCompareWindow->Show(data) : -1;
    }
    bool MouseOverView() const override
    {
        // True only when the preview, its label and the label's mouse-over flag are all present
        // and set.
        return m_pWindow->m_pImagePreview && m_pWindow->m_pImagePreview->m_pPreviewLabel &&
               m_pWindow->m_pImagePreview->m_pPreviewLabel->m_bMouseOver;
    }
    void MoveViewTo(float x, float y) override
    {
        if (m_pWindow->m_pImagePreview)
            m_pWindow->m_pImagePreview->MoveToPosition(x, y);
    }
    bool AutoFullSizeForPOI() const override
    {
        const HDROptionsWindow* o = m_pWindow->m_pOptionsWindow;
        return o && o->m_pAutoPOIFullsizeCheckBox && o->m_pAutoPOIFullsizeCheckBox->isChecked();
    }
    // The stencil flag picks which option checkbox is read. Without an options window or that
    // checkbox, the answer is false.
    bool AutoUndoBeforePainter(bool stencil) const override
    {
        const HDROptionsWindow* o = m_pWindow->m_pOptionsWindow;
        if (!o)
            return false;
        const QCheckBox* box = stencil ? o->m_pAutoUndoStencilCheckBox : o->m_pAutoUndoSelectivePaintCheckBox;
        return box && box->isChecked();
    }
    bool ShowStencilPainter(unsigned short* picture, int width, int height) override
    {
        return m_pWindow->m_pStencilPainter && m_pWindow->m_pStencilPainter->Show(picture, width, height);
    }
    bool HasSelectivePainter() const override { return m_pWindow->m_pSelectivePainter != nullptr; }
    bool ShowSelectivePainter() override
    {
        return m_pWindow->m_pSelectivePainter && m_pWindow->m_pSelectivePainter->Show();
    }
    const SSePa_Data* SelectivePainterData() const override
    {
        // Returns a pointer into the selective painter's data, or nullptr when there is no
        // painter.
        return m_pWindow->m_pSelectivePainter ? &m_pWindow->m_pSelectivePainter->GetData() : nullptr;
    }
    void ClearPainter(bool stencil) override
    {
        // Only the painter named by the flag is cleared; a missing painter is skipped.
        if (stencil && m_pWindow->m_pStencilPainter)
            m_pWindow->m_pStencilPainter->Clear();
        if (!stencil && m_pWindow->m_pSelectivePainter)
            m_pWindow->m_pSelectivePainter->Clear();
    }
    // Returns the member adapter, with its painter pointer renewed on every call. The adapter's
    // methods dereference that pointer, so nullptr is returned when there is no stencil painter.
    IStencilStore* StencilStore() override
    {
        if (!m_pWindow->m_pStencilPainter)
            return nullptr;
        m_Stencils.painter = m_pWindow->m_pStencilPainter;
        return &m_Stencils;
    }
    void Exit() override { m_pWindow->exit(); }
    IVariantBrowser* VariantBrowser() override { return m_pWindow->m_pAlgorithmBrowser; }
    bool EditGeometry(HDRPositionPicker* picker, const QString& title) override
    {
        return m_pWindow->m_pGeometryPainter && m_pWindow->m_pGeometryPainter->Show(picker, title);
    }
    // The gradient window runs modally, and its chosen index is read after it closes. Without the
    // window, -1 is returned.
    int ChooseGradientPreset() override
    {
        HDRGradientWindow* picker = m_pWindow->m_pGradientWindow;
        if (!picker)
            return -1;
        picker->exec();
        return picker->ChosenIndex();
    }
    int ChooseTexture(const HDRSlider* slider) override
    {
        // Returns -1 when there is no texture selector.
        return m_pWindow->m_pTextureSelector ? m_pWindow->m_pTextureSelector->Show(slider) : -1;
    }

private:
    // The stencil window's list as the dock's project keys see it.
    struct SStencilStore : IStencilStore {
        // Null until StencilStore sets it, and every method below uses it.
        CStencilPainter* painter = nullptr;
        unsigned GetNumStencils() const override { return painter->GetNumStencils(); }
        SStencilData GetStencilData(unsigned index) const override { return painter->GetStencilData(index); }
        void SetStencilData(unsigned index, const SStencilData& data) override
        {
            painter->SetStencilData(index, data);
        }
        void Clear() override { painter->Clear(); }
    };
    HDRMainWindow* m_pWindow;
    SStencilStore m_Stencils;
};

}  // namespace

// The caller owns the returned dock host, which points back to this window.
std::unique_ptr<IPostProcessingDockHost> HDRMainWindow::MakePostProcessingDockHost()
{
    return std::make_unique<CMainWindowPostProcessingDockHost>(this);
}

HDRMainWindow::SPostProcessingPasses HDRMainWindow::OptimizerPasses() const
{
    // The optimiser's switches of the preset shown (the panel snapshot the dock gives it).
    SPostProcessingPasses passes;
    // With no post-processing dock or no current preset, the result stays at its defaults.
    if (!m_pPostProcessingDockWidget || !m_pCurrentPostProcessing)
        return passes;
    const bool* on = m_pCurrentPostProcessing->GetPanelSettings().bOptimize;
    // The first pass is denoise. The second runs if any of gamma, contrast, colour or sharpen is
    // on. For example, denoise off and contrast on give first false, second true and count 1.
    passes.first = on[eOPT_DENOISE];
    passes.second = on[eOPT_GAMMA] || on[eOPT_CONTRAST] || on[eOPT_COLOR] || on[eOPT_SHARPEN];
    passes.count = (passes.first ? 1 : 0) + (passes.second ? 1 : 0);
    return passes;
}

void HDRMainWindow::OpenPostProcessingProgress(const SPostProcessingPasses& passes)
{
    // Category 5 is opened every time, and categories 12 and 13 only for their passes. This
    // matches the 1 + passes.count steps the callers plan.
    HDRProgressThread::OpenCategory(5, false);
    if (passes.first)
        HDRProgressThread::OpenCategory(12, false);
    if (passes.second)
        HDRProgressThread::OpenCategory(13, false);
    HDRProgressThread::AddMessage(5, tr("Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Tonemapping"));
}

void HDRMainWindow::PreparePresetRun(CPostProcessing* preset)
{
    // The run reads no widget: the options' luminance weights and "SCA verwenden", the
    // current fused picture and the side panels' values go into its snapshot here, on the
    // GUI thread.
    SPostProcessingPanels panels = preset->GetPanelSettings();
    // The luminance weights come from the exposures' static options. "SCA verwenden" is taken from
    // the options window's luminance checkbox only when that checkbox exists; otherwise the
    // preset's stored value stays.
    panels.fLuminanceR = IExposure::sm_Options.fLuminanceR;
    panels.fLuminanceG = IExposure::sm_Options.fLuminanceG;
    panels.fLuminanceB = IExposure::sm_Options.fLuminanceB;
    if (m_pOptionsWindow && m_pOptionsWindow->m_pLuminanceAutoCheckBox)
        panels.bSmartColorspace = m_pOptionsWindow->m_pLuminanceAutoCheckBox->isChecked();
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->FillOptimizerPanelSettings(panels);
        m_pPostProcessingDockWidget->FillAssistantPanelSettings(panels);
        m_pPostProcessingDockWidget->FillFinishingPanelSettings(panels);
    }
    // The panels store a pointer to the window's current fused buffer, not the picture itself. A
    // null result leaves the field null.
    panels.pActualHDRBuffer = const_cast<unsigned short*>(GetActualHDRBuffer(nullptr, nullptr));
    // The stencils travel as a copy: a run on another thread never reads the window.
    if (m_pStencilPainter)
        panels.stencils = m_pStencilPainter->GetStencilRawData();
    // The snapshot is written back into the preset and bound to the current series, which Process
    // then uses.
    preset->SetPanelSettings(panels);
    preset->SetAccordingExposureSeries(m_pExposureSeries);
}

bool HDRMainWindow::RunPresetForMainView(CPostProcessing* preset, bool preview, bool previewSizeFused)
{
    QSize size;
    {
        CLoopStageClock clock(&m_LastLoop.snapshot);
        int width = 0, height = 0;
        const unsigned short* fused = nullptr;
        // A preview run on the preview-size fused picture reads the series' preview buffer and its
        // size. Every other run reads the current full fused buffer.
        if (previewSizeFused && m_pExposureSeries && m_pExposureSeries->m_pPreviewBuffer) {
            fused = m_pExposureSeries->m_pPreviewBuffer;
            width = int(m_pExposureSeries->m_uiPreviewWidth);
            height = int(m_pExposureSeries->m_uiPreviewHeight);
        } else {
            fused = GetActualHDRBuffer(&width, &height);
        }
        // A missing preset, a missing buffer or a size of 0 ends the run with false before the
        // preset is touched. Any of these also happens before the snapshot is taken.
        if (!preset || !fused || width <= 0 || height <= 0)
            return false;
        size = QSize(width, height);
        PreparePresetRun(preset);
        // Source and target size are the same here, so the main view's run works at the size of
        // its input. An InitBuffer failure returns false before Process.
        if (!CPostProcessing::InitBuffer(fused, size, size, preview))
            return false;
    }
    CLoopStageClock clock(&m_LastLoop.run);
    // Process gets the series' full width and height, whichever buffer was chosen. Each completed
    // run adds 1 to the loop's run count.
    preset->Process(m_pExposureSeries->m_uiWidth, m_pExposureSeries->m_uiHeight, preview);
    ++m_LastLoop.runs;
    return true;
}

void HDRMainWindow::ShowPostProcessingPicture(bool preview)
{
    CLoopStageClock clock(&m_LastLoop.display);
    const QPixmap pixmap = CPostProcessing::CreatePixmap(true, preview);
    // A null pixmap or a missing preview leaves the central view unchanged.
    if (!pixmap.isNull() && m_pImagePreview)
        ShowInCentralView(pixmap);
}

void HDRMainWindow::ShowPostProcessingResult(bool preview)
{
    ShowPostProcessingPicture(preview);
    CLoopStageClock clock(&m_LastLoop.histogram);
    // The histogram is redrawn at the current size of its label.
    const QSize label = HistogramLabelSize();
    updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
}

bool HDRMainWindow::RenderTilePreview(CPostProcessing* preset, HDRPresetGroupBox* tile)
{
    // Tiles always render from the preview-size fused picture. Without a tile, a series or a
    // preview buffer, false is returned.
    if (!tile || !m_pExposureSeries || !m_pExposureSeries->m_pPreviewBuffer)
        return false;
    const QSize fused(int(m_pExposureSeries->m_uiPreviewWidth), int(m_pExposureSeries->m_uiPreviewHeight));
    PreparePresetRun(preset);
    // The target is the tile's label size, so the result is scaled to the tile rather than to the
    // fused size.
    if (!CPostProcessing::InitBuffer(m_pExposureSeries->m_pPreviewBuffer, fused, tile->PictureLabel()->size(), true))
        return false;
    preset->Process(m_pExposureSeries->m_uiWidth, m_pExposureSeries->m_uiHeight, true);
    tile->UpdateLabelPixmap();
    return true;
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    HDRPresetTimerStopHelper guard;
    m_LastLoop.Reset(LoopClockNs());
    // The loop clocks are reset before the early return. A call without a preset, series, fused
    // buffer or preview therefore leaves zeroed figures.
    CPostProcessing* preset = m_pCurrentPostProcessing;
    if (!preset || !m_pExposureSeries || !GetActualHDRBuffer(nullptr, nullptr) || !m_pImagePreview)
        return;
    {
        CLoopStageClock clock(&m_LastLoop.docks);
        updateDockWidgets(ePostProcessing);
    }

    // The main view's picture first, painted at once; what does not change it (the
    // histogram, the selected tile's preview, compare dock and magnifier) after it. The
    // tile renders into the preview work buffer, the main view's run into the full-size
    // one: the order changes neither picture. The full-size run clears the changed flag,
    // so the tile's decision is taken before it.
    const bool changed = preset->IsChanged();
    // For example, an unchanged preset flagged for recompute still re-runs, but leaves the tile
    // buttons alone.
    const bool rerun = changed || preset->IsRecompute();
    // A change that is not a panel change enables the tile's reset and save buttons. A panel
    // change does not.
    const bool tileButtons = changed && !preset->IsPanelChanged();
    bool ran = false;
    if (rerun) {
        {
            const SPostProcessingPasses passes = OptimizerPasses();
            HDRProgressThread scope(1 + passes.count, getProgressThreadDelay());
            OpenPostProcessingProgress(passes);
            ran = RunPresetForMainView(preset, false, false);
        }
        if (ran)
            ShowPostProcessingPicture(false);
    }
    if (ran) {
        CLoopStageClock clock(&m_LastLoop.histogram);
        const QSize label = HistogramLabelSize();
        updateHistogramDisplay(nullptr, true, label.width(), label.height(), true);
    }

    // Tiles are rendered only with animation mode 0, and only after a re-run.
    if (rerun && RZ_UI_GetAnimMode() == 0 && m_pPresetsDockWidget) {
        CLoopStageClock clock(&m_LastLoop.tiles);
        HDRPresetGroupBox* tile = m_pPresetsDockWidget->GetSelectedPresetGroupBox();
        if (tile) {
            RenderTilePreview(preset, tile);
            if (tileButtons) {
                tile->ResetButton()->setEnabled(true);
                if (tile->SaveButton())
                    tile->SaveButton()->setEnabled(true);
            }
        }
    }

    {
        CLoopStageClock clock(&m_LastLoop.compare);
        UpdateCompareWindow();
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
    }
    // An open geometry painter shows the new result at once.
    if (m_pGeometryPainter)
        m_pGeometryPainter->Refresh();
    // The panel flag is cleared at the end, after tileButtons has read it.
    preset->SetPanelChanged(false);
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool tilePreview)
{
    HDRPresetTimerStopHelper guard;
    if (preset && m_pExposureSeries) {
        // A tile preview, or a recompute, renders the tile. The main view is handled only for a
        // full selection, or when the preset is flagged for recompute.
        if (tilePreview || preset->IsRecompute())
            RenderTilePreview(preset, tile);
        if (!tilePreview || preset->IsRecompute()) {
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->SetCurrentPostProcessing(preset);
            // A reselected current preset is not run again unless flagged. For tilePreview true
            // with recompute, the main view runs at preview size from the preview buffer.
            if (preset != m_pCurrentPostProcessing || preset->IsRecompute()) {
                if (RunPresetForMainView(preset, tilePreview, tilePreview))
                    ShowPostProcessingResult(tilePreview);
            }
            // All calculated marks are reset before this tile is marked. The preset then becomes
            // the current one.
            if (m_pPresetsDockWidget)
                m_pPresetsDockWidget->resetCalculatedStates();
            if (tile)
                tile->SetCalculated(true);
            m_pCurrentPostProcessing = preset;
        }
        UpdateCompareWindow();
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
        // A histogram view gets the full-size result's pixmap directly.
        if (!tilePreview && m_pImagePreview && m_pImagePreview->IsHistogram()) {
            const QPixmap pixmap = CPostProcessing::CreatePixmap(true, false);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap);
        }
        // The recompute flag is cleared once consumed, so the next call for this preset skips the
        // forced runs.
        preset->SetRecompute(false);
    }
    // The exposure labels' highlights are reset even when no preset or series was given.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile)
{
    HDRPresetTimerStopHelper guard;
    // The docks switch to the presets and the refresh button is disabled even when the preset is
    // null. The progress scope then spans the whole selection run with tilePreview false.
    updateDockWidgets(ePresets);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!preset)
        return;
    const SPostProcessingPasses passes = OptimizerPasses();
    HDRProgressThread scope(1 + passes.count, getProgressThreadDelay());
    OpenPostProcessingProgress(passes);
    updatePostProcessing(preset, tile, false);
}
