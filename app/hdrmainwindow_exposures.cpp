// The exposure list's reports (remove a picture, synthetic copy, exposure value, global
// weight, switch a picture on or off) and the host object through which the exposure list
// and undo timeline docks reach this window (gui/docks/dockhost.h). Every report changes the
// series, fuses again in real-time mode inside a progress scope and refreshes the views;
// without real-time mode it only flags the change. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QMessageBox>

#include <cmath>

#include "gui/commands/placeholdercalls.h"
#include "gui/docks/dockhost.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/views/hdrimagepreview.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"

namespace {

// The option is read from the options singleton on every call, so a switch of real-time mode takes
// effect with the next report.
bool RealTimeMode()
{
    return COptions::getInstance()->m_bRealTimeMode;
}

// What the exposure list and the undo timeline ask of the window. The undo calls hand on
// to the window's undo work.
class CMainWindowDockHost : public IDockHost
{
public:
    // The host keeps only a pointer to the window and calls through it on every method, so the
    // window must stay alive for as long as the host is in use.
    explicit CMainWindowDockHost(HDRMainWindow* window) : m_pWindow(window) {}

    void UpdateHDRForced(bool refresh) override { m_pWindow->UpdateHDRForced(refresh); }
    void weightColorSelected(bool startPainting) override { m_pWindow->weightColorSelected(startPainting); }
    bool IsWeightMapEditingActive() const override
    {
        // This is false while the action has not been created yet, so the docks see no weight-map
        // editing before the menu exists.
        return m_pWindow->editWeightMapsAct && m_pWindow->editWeightMapsAct->isChecked();
    }
    void RemoveUnusedImagesFromExposureSeries() override { m_pWindow->RemoveUnusedImagesFromExposureSeries(); }
    void ClearAllSelectedExposureDockStates() override { m_pWindow->ClearAllSelectedExposureDockStates(); }
    void activateExposure(CExposure* e, bool on) override { m_pWindow->activateExposure(e, on); }
    void syntheticExposure(CExposure* e) override { m_pWindow->syntheticExposure(e); }
    void deleteExposure(CExposure* e) override { m_pWindow->deleteExposure(e); }
    void displayExposureColour(CExposure* e) override { m_pWindow->displayExposureColour(e); }
    void displayExposureWeightmap(CExposure* e) override { m_pWindow->displayExposureWeightmap(e); }
    void globalWeightChanged(CExposure* e, float weight) override { m_pWindow->globalWeightChanged(e, weight); }
    void synExposureValueChanged(CExposure* e, float value) override
    {
        m_pWindow->synExposureValueChanged(e, value);
    }

    void SaveUndo() override { m_pWindow->SaveUndo(); }
    void RestoreTimeline(int index) override { m_pWindow->RestoreTimeline(index); }
    int GetUndoLevel() const override { return m_pWindow->m_iCurrentUndoLevel; }
    void setUndoLevel(int level) override { m_pWindow->setUndoLevel(level); }
    int GetChangeCounter() const override { return m_pWindow->m_iChangeCounter; }
    bool removeDir(const QString& path) override { return HDRMainWindow::removeDir(path); }
    void SetTimelineVisibleByEntryAmount() override { m_pWindow->SetTimelineVisibleByEntryAmount(); }
    void GetTimeLineImageSize(int* width, int* height) const override
    {
        m_pWindow->GetTimeLineImageSize(width, height);
    }
    bool ExecMessageBox(HDRMessageBox& box) override
    {
        // The box runs modally and only its Yes button gives true; any other button or closing the
        // box gives false.
        box.exec();
        return box.YesClicked();
    }
    // Only an accepted dialog gives true; rejecting or closing it gives false.
    bool ExecInputDialog(HDRInputDialog& dialog) override { return dialog.exec() == QDialog::Accepted; }

private:
    HDRMainWindow* m_pWindow;
};

}  // namespace

std::unique_ptr<IDockHost> HDRMainWindow::MakeDockHost()
{
    // Each call makes a new host bound to this window, and the caller owns it.
    return std::make_unique<CMainWindowDockHost>(this);
}

uint32_t HDRMainWindow::LoadProgressCategories(uint32_t base) const
{
    // Without a series only the base count comes back.
    if (!m_pExposureSeries)
        return base;
    const SLoadOptions& load = m_pExposureSeries->m_LoadOptions;
    uint32_t categories = base;
    // Alignment adds a category only when its group is on and at least one of its three parts is
    // on. For example, base 2 with alignment (displacement only) and de-ghosting on gives 4.
    if (load.alignmentGroup && (load.alignmentDisplacement || load.alignmentDetail || load.alignmentMicroDetails))
        ++categories;
    if (load.optimizeGroup)
        ++categories;
    if (load.deGhostGroup)
        ++categories;
    return categories;
}

void HDRMainWindow::FlagProjectChanged()
{
    // The view counts the change and does the rest; without it the same steps here.
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        return;
    }
    // Once the change counter passes 2, the timeline loses its selection before the title is
    // updated.
    if (CountProjectChange() > 2)
        UnselectTimeline();
    updateWindowTitle();
}

void HDRMainWindow::ClearWeightColors()
{
    // The dock's colours are cleared first and then the host is told that painting has stopped;
    // each step is skipped when its object is missing.
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ClearAllWeightColors();
    if (m_pDockHost)
        m_pDockHost->weightColorSelected(false);
}

// ---- The exposure list's reports --------------------------------------------------------------

void HDRMainWindow::deleteExposure(CExposure* exposure)
{
    // A null exposure or a missing series skips all work, and only the dock refresh at the end
    // runs.
    if (exposure && m_pExposureSeries) {
        ClearWeightColors();
        // The snapshots are renewed before the progress scope opens, the same order every fusing
        // report here keeps.
        RenewFusionSnapshots();
        {
            // The scope covers only the removal, so it closes before the display and the view are
            // refreshed.
            HDRProgressThread scope(1, getProgressThreadDelay());
            m_pExposureSeries->Remove(exposure, true, false);
        }
        // The displayed pointer is reset so that the view no longer refers to the removed
        // exposure.
        if (m_pDisplayedExposure == exposure)
            m_pDisplayedExposure = nullptr;
        ReportFusionError();
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eExposureSeries);
}

void HDRMainWindow::syntheticExposure(CExposure* exposure)
{
    if (!m_pExposureSeries) {
        updateDockWidgets(eExposureSeries);
        return;
    }
    // The count is taken first so that a later comparison tells whether AddSynthetic added a
    // picture.
    const int count = m_pExposureSeries->GetCount();
    const bool named = exposure && !exposure->m_strFileName.isEmpty();
    // There are three cases: a synthetic exposure with a file is aligned and fused with the larger
    // progress count; a synthetic one without a file only clears the weight colours; anything else
    // just gets the synthetic copy.
    const bool syntheticWithFile = exposure && exposure->m_bSynthetic && named;
    RenewFusionSnapshots();
    {
        // For a synthetic exposure with a file, the base of 2 grows with the load groups; for
        // example, only optimizing on gives 3 categories, and every other case gives 1.
        HDRProgressThread scope(syntheticWithFile ? LoadProgressCategories(2) : 1, getProgressThreadDelay());
        m_pExposureSeries->AddSynthetic(exposure, -1.0f, true, true);
        if (syntheticWithFile) {
            m_pExposureSeries->AlignAndOptimizeFromDialog(exposure, true);
            m_pExposureSeries->HDR(false, true);
        } else if (exposure && exposure->m_bSynthetic && !named) {
            ClearWeightColors();
        }
    }
    ReportFusionError();
    const bool countChanged = m_pExposureSeries->GetCount() != count;
    // When the count went from 3 to 4, countChanged is true, the first argument becomes false, and
    // without real-time mode the project is flagged as changed.
    updateExposureDisplay(!countChanged, true, false);
    if (!RealTimeMode() && countChanged)
        FlagProjectChanged();
    updateDockWidgets(eExposureSeries);
}

void HDRMainWindow::synExposureValueChanged(CExposure* exposure, float value)
{
    // A NaN on either side counts as a change.
    if (!exposure || !m_pExposureSeries || exposure->m_fExposureValue == value) {
        updateDockWidgets(eExposureSeries);
        return;
    }
    // The state is remembered before the value changes so that the series can compare against it
    // or undo to it.
    m_pExposureSeries->RememberState();
    RenewFusionSnapshots();
    bool fused = false;
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        // A synthetic exposure with a master is rebuilt from the master at the new value. Any
        // other exposure is re-exposed, and when it is the master, the synthetic copies derived
        // from it follow.
        if (exposure->m_bSynthetic && m_pExposureSeries->m_pMaster) {
            exposure->Synthetic(m_pExposureSeries->m_pMaster, value);
        } else {
            exposure->ReExpose(value);
            if (exposure == m_pExposureSeries->m_pMaster)
                m_pExposureSeries->UpdateSynthetics();
        }
        if (RealTimeMode())
            fused = m_pExposureSeries->HDR(false, true);
    }
    ReportFusionError();
    // Without real-time mode the re-exposed picture is shown at once. In real-time mode it is
    // shown only after fusion succeeded, so a failed fusion leaves the old display.
    if (!RealTimeMode() || fused)
        updateExposureDisplay(true, true, true);
    // An open histogram is redrawn, because its numbers follow the changed exposure.
    if (m_pImagePreview && m_pImagePreview->IsHistogram())
        showHistogram();
    if (!RealTimeMode())
        FlagProjectChanged();
    updateDockWidgets(eExposureSeries);
}

void HDRMainWindow::globalWeightChanged(CExposure* exposure, float weight)
{
    if (exposure && m_pExposureSeries) {
        // The old weight is tested before it is replaced: any value other than -1 resets the
        // dock's preset to index 0.
        if (exposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        exposure->m_fGlobalWeight = weight;
        // The change is compared against the state remembered above, so setting the same weight
        // again neither fuses nor flags the project.
        if (m_pExposureSeries->HasStateChanged(false)) {
            if (RealTimeMode())
                FuseAndRedraw(true, true);
            else
                FlagProjectChanged();
        }
    }
    updateDockWidgets(eExposureSeries);
}

void HDRMainWindow::activateExposure(CExposure* exposure, bool active)
{
    if (exposure && m_pExposureSeries) {
        // Unlike a weight change, this step has no state comparison, so setting the same flag
        // again still fuses or flags the project.
        m_pExposureSeries->RememberState();
        exposure->m_bActive = active;
        if (RealTimeMode())
            FuseAndRedraw(false, false);
        else
            FlagProjectChanged();
    }
    updateDockWidgets(eExposureSeries);
}

void HDRMainWindow::FuseAndRedraw(bool showSelected, bool fullRows)
{
    // The method needs a series; both callers check for it before they call.
    RenewFusionSnapshots();
    bool fused = false;
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        fused = m_pExposureSeries->HDR(false, true);
    }
    // The display is updated only when no fusion error was reported and the fusion returned true.
    if (!ReportFusionError() && fused)
        updateExposureDisplay(showSelected, true, fullRows);
}
