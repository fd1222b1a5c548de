// Geometry of the loaded source series: quarter turns, flip, mirror and crop of every
// exposure together with the selective painter's masks, and the manual re-alignment
// stages. Series and masks stay in step: when the series refuses (no memory) nothing else
// changes and no fusion runs; when the masks cannot follow a turn the series turns back.
// The preset previews are stopped before any picture changes.
#include "app/hdrmainwindow.h"

#include <QAction>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/painters/selectivepainter.h"
#include "gui/windows/cropwindow.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

// One turn, flip or mirror: what it shows and counts, the series' and the painter's call
// and the calls that undo it.
struct SSourceGeometry
{
    // Only the quarter turns set this, so flip and mirror still run in filter plug-in mode.
    bool bRefusedInPlugin;
    // Progress category opened for the step and given its progress messages.
    int iCategory;
    // Marked for translation only; Tr translates it when the step runs.
    const char* pcTitle;
    // Usage counter name passed to CountUse.
    const char* pcCounter;
    // The series' call; zero means it succeeded, and any other value is a refusal.
    int (CExposureSeries::*series)();
    // Inverse call used when the masks fail. Flip and mirror are their own inverse.
    int (CExposureSeries::*seriesUndo)();
    // Returns false when the masks cannot follow.
    bool (CSelectivePainter::*painter)();
};

// A right turn is undone by a left turn, and the reverse for kRotateLeft.
static const SSourceGeometry kRotateRight{true, 25, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilddaten werden gedreht"),
                                   "m_iRotateRightClicked", &CExposureSeries::RotateRight,
                                   &CExposureSeries::RotateLeft, &CSelectivePainter::RotateRight};
static const SSourceGeometry kRotateLeft{true, 25, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilddaten werden gedreht"),
                                  "m_iRotateLeftClicked", &CExposureSeries::RotateLeft,
                                  &CExposureSeries::RotateRight, &CSelectivePainter::RotateLeft};
static const SSourceGeometry kFlip{false, 26, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilddaten werden gespiegelt"),
                            "m_iVMirrorClicked", &CExposureSeries::Flip, &CExposureSeries::Flip,
                            &CSelectivePainter::Flip};
static const SSourceGeometry kMirror{false, 26, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bilddaten werden gespiegelt"),
                              "m_iHMirrorClicked", &CExposureSeries::Mirror, &CExposureSeries::Mirror,
                              &CSelectivePainter::Mirror};

namespace {

constexpr int kCategoryCrop = 24;

}  // namespace

// On failure the error is shown and the previews stopped by the caller are started again. On
// success geometryClicked takes over.
void HDRMainWindow::FinishSourceGeometry(bool done)
{
    if (done) {
        geometryClicked();
        return;
    }
    Dialogs().ShowError(this, tr("Warnung"),
                        tr("Nicht genug Arbeitsspeicher für diese Änderung der Bilddaten. Die "
                           "Bilddaten bleiben unverändert."));
    CreatePresetPreviews();
}

// Order: plug-in refusal, previews stopped, series changed, masks changed, then the result handled
// once the progress scope has ended.
void HDRMainWindow::RunSourceGeometry(const SSourceGeometry& step)
{
    if (step.bRefusedInPlugin && IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    StopPresetPreviews();
    bool done = true;
    {
        // The block bounds the progress scope, so FinishSourceGeometry runs after it is destroyed.
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(step.iCategory, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", step.pcTitle));
        HDRProgressThread::AddMessage(step.iCategory, 0.01f);
        CountUse(QString::fromLatin1(step.pcCounter));
        CExposureSeries* series = m_pExposureSeries;
        // A missing or empty series skips the series call and its undo, but the masks still
        // change.
        const bool withSeries = series && series->GetCount() > 0;
        // A series refusal leaves the masks untouched.
        if (withSeries && (series->*step.series)() != 0) {
            done = false;
        } else {
            HDRProgressThread::AddMessage(step.iCategory, 0.5f);
            // If the masks fail after the series succeeded, the series is turned back. For
            // example, a right turn is followed by RotateLeft. The undo's return value is ignored.
            if (m_pSelectivePainter && !(m_pSelectivePainter->*step.painter)()) {
                if (withSeries)
                    (series->*step.seriesUndo)();
                done = false;
            }
            HDRProgressThread::AddMessage(step.iCategory, 1.0f);
        }
    }
    FinishSourceGeometry(done);
}

void HDRMainWindow::RotateRight()
{
    RunSourceGeometry(kRotateRight);
}

void HDRMainWindow::RotateLeft()
{
    RunSourceGeometry(kRotateLeft);
}

void HDRMainWindow::Flip()
{
    RunSourceGeometry(kFlip);
}

void HDRMainWindow::Mirror()
{
    RunSourceGeometry(kMirror);
}

void HDRMainWindow::OnImageCrop()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    CountUse(QStringLiteral("m_iOriginalImageCropOpened"));
    StopPresetPreviews();
    // Without m_pCropWindowES a default SCropResult is used.
    const SCropResult answer = m_pCropWindowES ? m_pCropWindowES->Show() : SCropResult();
    // When the crop is rejected or there is no series, only the previews are restarted.
    if (answer.bRejected || !m_pExposureSeries) {
        CreatePresetPreviews();
        return;
    }
    SCropData record = answer.sCropData;
    bool done = true;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kCategoryCrop, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Bilddaten werden zugeschnitten"));
        HDRProgressThread::AddMessage(kCategoryCrop, 0.0f);
        qint32 left = 0, right = 0, top = 0, bottom = 0;
        // The rectangle is computed before CropExposureSeriesFromCropData also receives the
        // record. The painter takes the edges in left, top, right, bottom order, unlike this
        // call's left, right, top, bottom.
        CalcCropRectCoordsFromCropData(&record, &left, &right, &top, &bottom);
        HDRProgressThread::AddMessage(kCategoryCrop, 0.01f);
        done = CropExposureSeriesFromCropData(&record);
        if (done) {
            HDRProgressThread::AddMessage(kCategoryCrop, 0.5f);
            // A crop cannot be undone: masks that cannot follow are the painter's to report.
            if (m_pSelectivePainter)
                m_pSelectivePainter->Crop(left, top, right, bottom);
            HDRProgressThread::AddMessage(kCategoryCrop, 1.0f);
        }
    }
    FinishSourceGeometry(done);
}

// Both crop windows are reset with the same two flags; a missing window is skipped.
void HDRMainWindow::ResetCropWindows()
{
    for (CCropWindow* window : {m_pCropWindow, m_pCropWindowES}) {
        if (window)
            window->Reset(true, true);
    }
}

// Exactly one stage flag ends up true. Both sliders go through AlignSliderValue, while the
// interpolation is copied as it is.
HDRMainWindow::SManualAlignment HDRMainWindow::ManualAlignment(EManualAlignStage stage,
                                                              const SLoadOptions& options)
{
    SManualAlignment a;
    a.bShift = stage == eALIGN_SHIFT;
    a.bRotate = stage == eALIGN_ROTATE;
    a.bZoom = stage == eALIGN_ZOOM;
    a.bDetail = stage == eALIGN_DETAIL;
    a.fSearchRadius = CExposureSeries::AlignSliderValue(options.alignmentSearchRadius);
    a.fAccuracy = CExposureSeries::AlignSliderValue(options.alignmentAccuracy);
    a.iInterpolation = options.alignmentInterpolation;
    return a;
}

// Refused in filter plug-in mode and silently skipped without a series. Otherwise: previews
// stopped, crop frames reset, alignment and fusion run inside a progress scope, and the forced
// fusion is shown afterwards.
void HDRMainWindow::RunManualAlignment(EManualAlignStage stage)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    if (!m_pExposureSeries)
        return;
    StopPresetPreviews();
    // The crop frames no longer match the re-aligned pictures.
    ResetCropWindows();
    // Indexed by stage, so the order must follow EManualAlignStage's values: shift, rotate, zoom,
    // detail.
    static const char* const kCounters[] = {"m_iAlignScrollClicked", "m_iAlignRotateClicked",
                                            "m_iAlignZoomClicked", "m_iAlignDetailClicked"};
    CountUse(QString::fromLatin1(kCounters[stage]));
    {
        HDRProgressThread scope(2, 0);
        // Only the shift stage sets the progress title.
        if (stage == eALIGN_SHIFT)
            HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Bildausrichtung"));
        // The series' load-option copy (quality, interpolation, sliders) follows the dialog
        // first.
        RenewFusionSnapshots();
        // Built after RenewFusionSnapshots, so it reads the refreshed options, and kept in
        // m_LastManualAlignment.
        m_LastManualAlignment = ManualAlignment(stage, m_pExposureSeries->m_LoadOptions);
        const SManualAlignment& a = m_LastManualAlignment;
        m_pExposureSeries->Align(1, a.bShift, a.bRotate, a.bZoom, a.bDetail, false, a.fSearchRadius,
                                 a.fAccuracy, false, a.iInterpolation, false, nullptr, false);
        // The series is marked as changed before fusing, and the fusion result is shown only after
        // the progress scope closes.
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true, false);
    }
    ShowForcedFusion();
}

void HDRMainWindow::alignScrollClicked()
{
    RunManualAlignment(eALIGN_SHIFT);
}

void HDRMainWindow::alignRotateClicked()
{
    RunManualAlignment(eALIGN_ROTATE);
}

void HDRMainWindow::alignZoomClicked()
{
    RunManualAlignment(eALIGN_ZOOM);
}

void HDRMainWindow::alignDetailClicked()
{
    RunManualAlignment(eALIGN_DETAIL);
}

void HDRMainWindow::alignMikroClicked()
{
    // Stays empty: there is no micro alignment.
}
