// Weight-map painting in the fusion stage: the paint actions, the choice of colour (the
// exposure whose manual weight maps a stroke changes), tool, size and opacity, the central
// view's paint mode, one finished stroke applied to the maps, and the whole-series resets.
//
// Threads: everything here runs on the GUI thread. Brush and soften dabs run as jobs on the
// job threads (CAlignmentScheduler), one scheduler per stroke point, started and waited for
// before the next point, so the dabs of one stroke never overlap in time; the jobs get the
// map, position, radius and strength as values and touch nothing else. Flat and erase dabs
// run directly on the GUI thread. The series fuses again after every stroke.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QSignalBlocker>
#include <QToolBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <vector>

#include "engine/align/RZ_brushes.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/hdrslider.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/alignmentthreads.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/themeicon.h"

namespace {

// One paint action: its member, theme icon, text key (null: no text), whether it is
// checkable and its slot.
struct SPaintAction
{
    QAction* HDRMainWindow::*member;
    const char* icon;
    const char* key;
    bool checkable;
    const char* slot;
};

const SPaintAction kPaintActions[] = {
    {&HDRMainWindow::paintColorRedAct, "PaintRed", QT_TRANSLATE_NOOP("HDRMainWindow", "paintColorRedAct"), true,
     SLOT(paintColorSelect())},
    {&HDRMainWindow::paintColorGreenAct, "PaintGreen", QT_TRANSLATE_NOOP("HDRMainWindow", "paintColorGreenAct"),
     true, SLOT(paintColorSelect())},
    {&HDRMainWindow::paintColorBlueAct, "PaintBlue", QT_TRANSLATE_NOOP("HDRMainWindow", "paintColorBlueAct"), true,
     SLOT(paintColorSelect())},
    {&HDRMainWindow::paintBrushAct, "PaintBrush", QT_TRANSLATE_NOOP("HDRMainWindow", "paintBrushAct"), true,
     SLOT(paintBrush())},
    {&HDRMainWindow::paintSoftenAct, "PaintSoften", QT_TRANSLATE_NOOP("HDRMainWindow", "paintSoftenAct"), true,
     SLOT(paintSoften())},
    {&HDRMainWindow::paintFlatAct, "PaintFlat", QT_TRANSLATE_NOOP("HDRMainWindow", "paintFlatAct"), true,
     SLOT(paintFlat())},
    {&HDRMainWindow::paintStampAct, "PaintStamp", QT_TRANSLATE_NOOP("HDRMainWindow", "paintStampAct"), true,
     SLOT(paintStamp())},
    {&HDRMainWindow::paintEraseAct, "PaintErase", QT_TRANSLATE_NOOP("HDRMainWindow", "paintEraseAct"), true,
     SLOT(paintErase())},
    {&HDRMainWindow::paintSizeMinusAct, "PaintMinus", nullptr, false, SLOT(paintSizePlusMinus())},
    {&HDRMainWindow::paintSizePlusAct, "PaintPlus", nullptr, false, SLOT(paintSizePlusMinus())},
    {&HDRMainWindow::paintFullEraseAct, "PaintEraseFull", QT_TRANSLATE_NOOP("HDRMainWindow", "paintFullEraseAct"),
     true, SLOT(paintEraseFull())},
    {&HDRMainWindow::paintSizeSmallAct, "PaintSmall", QT_TRANSLATE_NOOP("HDRMainWindow", "paintSizeSmallAct"), true,
     SLOT(paintSizeSelect())},
    {&HDRMainWindow::paintSizeSmallMediumAct, "PaintSmallMedium",
     QT_TRANSLATE_NOOP("HDRMainWindow", "paintSizeSmallMediumAct"), true, SLOT(paintSizeSelect())},
    {&HDRMainWindow::paintSizeMediumAct, "PaintMedium", QT_TRANSLATE_NOOP("HDRMainWindow", "paintSizeMediumAct"),
     true, SLOT(paintSizeSelect())},
    {&HDRMainWindow::paintSizeMediumLargeAct, "PaintMediumLarge",
     QT_TRANSLATE_NOOP("HDRMainWindow", "paintSizeMediumLargeAct"), true, SLOT(paintSizeSelect())},
    {&HDRMainWindow::paintSizeLargeAct, "PaintLarge", QT_TRANSLATE_NOOP("HDRMainWindow", "paintSizeLargeAct"), true,
     SLOT(paintSizeSelect())},
    {&HDRMainWindow::paintFullDeGhostAct, "PaintDeGhostFull",
     QT_TRANSLATE_NOOP("HDRMainWindow", "paintFullDeGhostAct"), false, SLOT(paintDeGhostFull())},
    {&HDRMainWindow::paintPanoramaAct, "PaintPanorama", QT_TRANSLATE_NOOP("HDRMainWindow", "painter Panorama Mode"),
     true, SLOT(paintPanoramaClicked())},
};

// One step of the brush-size buttons: 1/33 of the slider range.
constexpr float kBrushSizeStep = 0.030303031f;
// Soften, flat and erase skip a point closer than this to the last one they applied, in
// both axes; the first point is compared with (-10, -10).
constexpr float kMinDabDistance = 3.0f;

// Checks chosen and unchecks the others of group; a chosen action the user unchecked is
// checked again, so exactly one stays checked.
void KeepOneChecked(QAction* chosen, std::initializer_list<QAction*> group)
{
    if (!chosen)
        return;
    if (!chosen->isChecked()) {
        chosen->setChecked(true);
        return;
    }
    for (QAction* action : group)
        if (action && action != chosen)
            action->setChecked(false);
}

bool Checked(const QAction* action)
{
    return action && action->isChecked();
}

void SetChecked(QAction* action, bool checked)
{
    if (action)
        action->setChecked(checked);
}

void SetEnabled(QAction* action, bool enabled)
{
    if (action)
        action->setEnabled(enabled);
}

// One dab of a GUI-thread tool, repeated one map width to either side in panorama painting.
int PanoramaDab(int width, const std::function<int(float offset)>& dab)
{
    int result = dab(0.0f);
    if (RZ_UI_GetPainterPanoramaMode() == 1) {
        for (float offset : {-(float)width, (float)width}) {
            const int r = dab(offset);
            if (result == RZ_OK)
                result = r;
        }
    }
    return result;
}

// A stroke point in both map sizes.
struct SStrokePoint
{
    float fullX, fullY;
    float previewX, previewY;
};

// Runs the scheduler's jobs and waits for them; the number of jobs whose dab failed.
int RunJob(CAlignmentScheduler& scheduler)
{
    scheduler.Process();
    int failed = 0;
    for (const CAlignmentThread* job : scheduler.Jobs())
        if (job->m_iResult != RZ_OK)
            ++failed;
    return failed;
}

CAlignmentThread* EnqueueDab(CAlignmentScheduler& scheduler, EAlignmentType kind, CExposure* e,
                             const SStrokePoint& point, float radius, float strength)
{
    if (!e || !e->m_pManualWeightMap)
        return nullptr;
    CAlignmentThread* job = scheduler.Enqueue(kind);
    job->m_iWidth = (int)e->m_uiWidth;
    job->m_iHeight = (int)e->m_uiHeight;
    job->m_pMap = e->m_pManualWeightMap;
    job->m_fBrushX = point.fullX;
    job->m_fBrushY = point.fullY;
    job->m_fBrushRadius = radius;
    job->m_fBrushStrength = strength;
    return job;
}

// Rebuilds the preview-size manual maps of the exposures from their full-size ones.
void RebuildPreviewMaps(const std::vector<CExposure*>& exposures)
{
    const double start = RZ_UI_GetActualTime();
    CAlignmentScheduler scheduler(RZ_UI_getPossibleThreadsFromMemorySize(100, 100, 1));
    for (CExposure* e : exposures)
        scheduler.Enqueue(eJobWeightPreview)->m_pExposure = e;
    scheduler.Process();
    std::printf("%6.4f ms Zoom MWeight\n", RZ_UI_CalcTimeDifference(start));
}

}  // namespace

// ---- Actions -------------------------------------------------------------------------------

void HDRMainWindow::createActionsPaint()
{
    for (const SPaintAction& record : kPaintActions) {
        const QString text = record.key ? QStringLiteral("<H3><p>") + tr(record.key) +
                                              QStringLiteral("</p></H3><p></p>")
                                        : QString();
        QAction* action = new QAction(NevkoThemeIcon(QString::fromLatin1(record.icon)), text, this);
        action->setCheckable(record.checkable);
        connect(action, SIGNAL(triggered()), this, record.slot);
        this->*(record.member) = action;
    }
    paintSizeMediumAct->setChecked(true);
    // The stamp modifies brush, soften and flat only.
    paintStampAct->setEnabled(false);
}

// ---- Mode ----------------------------------------------------------------------------------

bool HDRMainWindow::IsPaintToolBarShown() const
{
    // Shown within the window, whether or not the window itself is on screen yet.
    return toolBarPaint && toolBarPaint->isVisibleTo(this);
}

CExposure* HDRMainWindow::PaintTarget() const
{
    if (!m_pExposureSeriesDock)
        return nullptr;
    CExposure* target = nullptr;
    const QAction* colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    for (int i = 0; i < 3; ++i)
        if (Checked(colours[i]))
            target = m_pExposureSeriesDock->GetExposureByWeightColor(static_cast<EWeightColor::EWeightColor>(i));
    return target;
}

void HDRMainWindow::endPaintMode()
{
    // Weight painting ends by triggering its checked action.
    if (editWeightMapsAct && editWeightMapsAct->isChecked())
        editWeightMapsAct->trigger();
}

void HDRMainWindow::editWeightMapsAction(bool checked)
{
    Q_UNUSED(checked);  // the action's check state decides, read in editWeightMaps
    editWeightMaps(true);
}

void HDRMainWindow::editWeightMaps(bool on)
{
    RZ_UI_SetDisplayGammaHDRMode(1);
    const QObject* source = sender();
    const bool fromBar = toolBarPaint && source == toolBarPaint;
    const bool fromAction = editWeightMapsAct && source == editWeightMapsAct;
    const bool shown = IsPaintToolBarShown();
    if (fromBar) {
        // The bar reports a change it did not make itself; one that already agrees with the
        // action (the bar hidden while painting is off) changes nothing.
        if (shown != on || shown == Checked(editWeightMapsAct))
            return;
    } else if (on != shown) {
        // Painting begins.
        if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox &&
            m_pOptionsWindow->m_pAutoUndoHDRpaintCheckBox->isChecked())
            setUndo();
        CountUse(QStringLiteral("m_iHDRPainterOpened"));
    }

    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    updateExposureDisplay(false, true, false);
    ClearAllSelectedExposureDockStates();

    const bool requested = fromAction ? editWeightMapsAct->isChecked() : true;
    if (fromBar && !shown) {
        SetChecked(editWeightMapsAct, false);
        startWeightmapPainting(false);
    } else if (requested) {
        if (!IsFusionStage())
            editExposureLatitude();
        if (fromAction && m_pExposureSeriesDock)
            m_pExposureSeriesDock->AutoSelectWeightColors();
        weightColorSelected(false);
    } else {
        startWeightmapPainting(false);
    }

    if (toolBarPaint) {
        const QSignalBlocker block(toolBarPaint);
        toolBarPaint->setVisible(Checked(editWeightMapsAct));
    }
    if (!IsPaintToolBarShown() && m_pExposureSeriesDock)
        m_pExposureSeriesDock->ClearAllWeightColors();
    if (!Checked(postProcessingAct))
        updateExposureDisplay(true, true, false);
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->raise();
        m_pExposureSeriesDock->show();
    }
    UpdateCompareWindow();
}

void HDRMainWindow::weightColorSelected(bool startPainting)
{
    QAction* const colours[3] = {paintColorRedAct, paintColorGreenAct, paintColorBlueAct};
    bool anyEnabled = false;
    for (int i = 0; i < 3; ++i) {
        const bool available =
            m_pExposureSeriesDock &&
            m_pExposureSeriesDock->GetExposureByWeightColor(static_cast<EWeightColor::EWeightColor>(i));
        SetEnabled(colours[i], available);
        anyEnabled = anyEnabled || available;
    }
    // A colour is chosen anew when none is checked or the checked one has no exposure.
    const bool anew = std::none_of(std::begin(colours), std::end(colours),
                                   [](const QAction* a) { return Checked(a) && a->isEnabled(); });
    if (anew) {
        for (QAction* colour : colours)
            if (colour && colour->isEnabled()) {
                colour->trigger();
                break;
            }
    }

    QAction* const tools[4] = {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct};
    if (anyEnabled) {
        if (std::none_of(std::begin(tools), std::end(tools), Checked)) {
            for (QAction* tool : tools)
                SetEnabled(tool, true);
            SetEnabled(paintStampAct, false);
        } else {
            // Rebuilds the checked tool's cursor and stamp state.
            for (QAction* tool : {paintBrushAct, paintSoftenAct, paintEraseAct, paintFlatAct})
                if (Checked(tool)) {
                    SelectPaintTool(tool);
                    break;
                }
        }
        if (startPainting && editWeightMapsAct && !editWeightMapsAct->isChecked()) {
            editWeightMapsAct->setChecked(true);
            editWeightMaps(true);
        }
    } else {
        for (QAction* tool : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct}) {
            SetChecked(tool, false);
            SetEnabled(tool, false);
        }
        startWeightmapPainting(false);
    }
    showResultImage();
}

void HDRMainWindow::startWeightmapPainting(bool on)
{
    if (!m_pImagePreview)
        return;
    const bool brush = Checked(paintBrushAct), soften = Checked(paintSoftenAct);
    const bool flat = Checked(paintFlatAct), erase = Checked(paintEraseAct);
    if (!on || !(brush || soften || flat || erase)) {
        m_pImagePreview->EnablePaintMode(false, QCursor(), 1.0f, 1.0f, 0, 0, 0);
        return;
    }
    const bool stamp = Checked(paintStampAct);
    const QCursor cursor = brush    ? (stamp ? HDRCursor::PaintStamp : HDRCursor::Paint)
                           : soften ? (stamp ? HDRCursor::SmoothStamp : HDRCursor::Smooth)
                           : flat   ? (stamp ? HDRCursor::ClearStamp : HDRCursor::Clear)
                                    : HDRCursor::DeGhost;
    const float size = 4.0f * (0.99f * m_pImagePreview->GetBrushSliderValue() + 0.01f);
    const float opacity = 1.9f * m_pImagePreview->GetBrushOpacitySliderValue() + 0.1f;
    m_pImagePreview->EnablePaintMode(true, cursor, size, opacity, Checked(paintColorRedAct) ? 255 : 0,
                                     Checked(paintColorGreenAct) ? 255 : 0, Checked(paintColorBlueAct) ? 255 : 0);
}

// ---- Colour, tool and size -----------------------------------------------------------------

void HDRMainWindow::paintColorSelect()
{
    KeepOneChecked(qobject_cast<QAction*>(sender()), {paintColorRedAct, paintColorGreenAct, paintColorBlueAct});
    startWeightmapPainting(true);
}

void HDRMainWindow::SelectPaintTool(QAction* tool)
{
    if (!tool)
        return;
    if (tool->isChecked()) {
        for (QAction* other : {paintBrushAct, paintSoftenAct, paintFlatAct, paintEraseAct})
            if (other != tool)
                SetChecked(other, false);
        // The stamp modifies brush, soften and flat; erase has none.
        if (tool == paintEraseAct)
            SetChecked(paintStampAct, false);
        SetEnabled(paintStampAct, tool != paintEraseAct);
        startWeightmapPainting(true);
    } else {
        SetChecked(paintStampAct, false);
        SetEnabled(paintStampAct, false);
        startWeightmapPainting(false);
    }
}

void HDRMainWindow::paintBrush()
{
    SelectPaintTool(paintBrushAct);
}

void HDRMainWindow::paintSoften()
{
    SelectPaintTool(paintSoftenAct);
}

void HDRMainWindow::paintFlat()
{
    SelectPaintTool(paintFlatAct);
}

void HDRMainWindow::paintErase()
{
    SelectPaintTool(paintEraseAct);
}

void HDRMainWindow::paintStamp()
{
    // The cursor follows the stamp state.
    startWeightmapPainting(true);
}

void HDRMainWindow::paintSizePlusMinus()
{
    if (m_pImagePreview && m_pImagePreview->m_pBrushSlider) {
        const float value = m_pImagePreview->GetBrushSliderValue();
        const bool minus = sender() == paintSizeMinusAct;
        m_pImagePreview->m_pBrushSlider->SetValueF(minus ? std::max(0.0f, value - kBrushSizeStep)
                                                         : std::min(1.0f, value + kBrushSizeStep));
    }
    startWeightmapPainting(true);
}

void HDRMainWindow::paintSizeSelect()
{
    // The size buttons are a choice of one; the brush size itself stays as the slider has it.
    KeepOneChecked(qobject_cast<QAction*>(sender()), {paintSizeSmallAct, paintSizeSmallMediumAct, paintSizeMediumAct,
                                                      paintSizeMediumLargeAct, paintSizeLargeAct});
    startWeightmapPainting(true);
}

void HDRMainWindow::weightDrawQuit()
{
    for (QAction* tool : {paintBrushAct, paintStampAct, paintSoftenAct, paintFlatAct, paintEraseAct})
        SetChecked(tool, false);
    SetEnabled(paintStampAct, false);
    startWeightmapPainting(false);
}

void HDRMainWindow::brushSliderUpdated()
{
    startWeightmapPainting(true);
}

void HDRMainWindow::brushOpacitySliderUpdated()
{
    startWeightmapPainting(true);
}

void HDRMainWindow::weightSliderUpdated()
{
    // The overlay follows the weight slider.
    showResultImage();
}

// ---- One stroke ----------------------------------------------------------------------------

void HDRMainWindow::weightDrawEnded(QVarLengthArray<QPoint, 256> points, float size, float opacity)
{
    float p = RZ_UI_GetPreviewScalingFactor();
    if (!(p > 0.0f))
        p = 1.0f;
    const int m = std::max(1, RZ_UI_GetImageSizeMode());
    std::cout << "Size: " << size << " - Opacity: " << opacity << std::endl;
    m_LastPaintStroke = SPaintStrokeReport();

    CExposure* target = PaintTarget();
    CExposureSeries* series = m_pExposureSeries;
    if (!target || !series || !series->Exists(target) || !m_pImagePreview)
        return;

    // View points to picture points: the view shows the picture at the zoom slider's
    // factor, reduced by the image size mode; the picture is the preview-size one in
    // preview mode.
    const float z = m_pImagePreview->m_pZoomSlider->GetValueF();
    const float f = (995.0f * z + 5.0f) / 100.0f / float(m);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const float fullRadius = size / 2.0f;
    const float previewRadius = p * size / 2.0f;
    const bool stamp = Checked(paintStampAct);

    // The points the tool applies: brush every one, the others only those at least 3
    // picture pixels from the last applied one in x or y.
    const bool brush = Checked(paintBrushAct);
    std::vector<SStrokePoint> applied;
    float lastX = -10.0f, lastY = -10.0f;
    for (const QPoint& point : points) {
        const float x = float(point.x()) / f, y = float(point.y()) / f;
        if (!brush && std::fabs(x - lastX) < kMinDabDistance && std::fabs(y - lastY) < kMinDabDistance) {
            ++m_LastPaintStroke.skipped;
            continue;
        }
        lastX = x;
        lastY = y;
        applied.push_back(preview ? SStrokePoint{x / p, y / p, x, y} : SStrokePoint{x, y, x * p, y * p});
    }

    std::vector<CExposure*> others;
    for (CExposure* e : series->m_vecExposures)
        if (e != target)
            others.push_back(e);
    std::vector<CExposure*> touched{target};
    if (stamp && (brush || Checked(paintSoftenAct) || Checked(paintFlatAct)))
        touched.insert(touched.end(), others.begin(), others.end());

    const double start = RZ_UI_GetActualTime();
    const int count = int(applied.size());
    const auto perDab = [&start, count] { return count > 0 ? RZ_UI_CalcTimeDifference(start) / count : 0.0; };
    if (brush) {
        const int threads = RZ_UI_getPossibleThreadsFromMemorySize(100, 100, 1);
        const float h = 0.05f * opacity;
        const int n = series->GetCount();
        // With one exposure there is nothing to lower (and no n - 1 to divide by).
        const float lower = n > 1 ? -(h / float(n - 1) + h) : 0.0f;
        for (const SStrokePoint& point : applied) {
            CAlignmentScheduler scheduler(threads);
            EnqueueDab(scheduler, eJobBrushPaint, target, point, fullRadius, 0.1f * opacity);
            if (stamp && n > 1)
                for (CExposure* e : others)
                    EnqueueDab(scheduler, eJobBrushPaint, e, point, fullRadius, lower);
            m_LastPaintStroke.failed += RunJob(scheduler);
        }
        std::printf("%6.4f ms Paint %d Brushes to MWeight, %d skipped\n", RZ_UI_CalcTimeDifference(start), count,
                    m_LastPaintStroke.skipped);
        std::printf("%6.4f ms per Brush\n", perDab());
        RebuildPreviewMaps(touched);
    } else if (Checked(paintSoftenAct)) {
        const int side = int(size) + 70;
        const int threads = RZ_UI_getPossibleThreadsFromMemorySize(side, side, 5);
        for (const SStrokePoint& point : applied) {
            CAlignmentScheduler scheduler(threads);
            for (CExposure* e : touched)
                EnqueueDab(scheduler, eJobBrushSmooth, e, point, fullRadius, 0.0f);
            m_LastPaintStroke.failed += RunJob(scheduler);
        }
        std::printf("%6.4f ms Smooth %d Brushes to MWeight, %d skipped\n", RZ_UI_CalcTimeDifference(start), count,
                    m_LastPaintStroke.skipped);
        std::printf("%6.4f ms per Brush\n", perDab());
        RebuildPreviewMaps(touched);
    } else if (Checked(paintFlatAct) || Checked(paintEraseAct)) {
        const bool flat = Checked(paintFlatAct);
        const float strength = -0.03f * opacity;
        // Both maps of each exposure, each at its own size, position and radius.
        const auto dab = [flat, strength](int width, int height, short* map, float x, float y, float radius) {
            if (!map)
                return RZ_OK;
            return PanoramaDab(width, [&](float offset) {
                return flat ? RZ_UI_BrushFlat(width, height, map, x + offset, y, radius)
                            : RZ_UI_BrushPaint(width, height, map, x + offset, y, radius, strength);
            });
        };
        for (const SStrokePoint& point : applied)
            for (CExposure* e : touched) {
                dab(int(e->m_uiPreviewWidth), int(e->m_uiPreviewHeight), e->m_pPreviewManualWeightMap,
                    point.previewX, point.previewY, previewRadius);
                dab(int(e->m_uiWidth), int(e->m_uiHeight), e->m_pManualWeightMap, point.fullX, point.fullY,
                    fullRadius);
            }
        std::printf(flat ? "%6.4f ms Flat %d Brushes to MWeight, %d skipped\n"
                         : "%6.4f ms Erase %d Brushes to MWeight, %d skipped\n",
                    RZ_UI_CalcTimeDifference(start), count, m_LastPaintStroke.skipped);
        if (flat)
            std::printf("%6.4f ms per Brush\n", perDab());
    } else {
        return;
    }
    std::fflush(stdout);
    m_LastPaintStroke.dabs = count;
    m_LastPaintStroke.msDabs = RZ_UI_CalcTimeDifference(start);

    // The series fuses again with the painted maps.
    RenewFusionSnapshots();
    {
        HDRProgressThread scope(1, 0);
        series->HasStateChanged(true);
        series->HDR(false, true);
    }
    if (m_LastPaintStroke.failed > 0)
        Dialogs().ShowError(this, tr("Warnung"),
                            tr("Nicht genug Arbeitsspeicher für einen Teil des Pinselstrichs. Die Gewichtung "
                               "wurde dort nicht verändert."));
    if (!ReportFusionError())
        updateExposureDisplay(true, true, true);
}

// ---- Whole-series resets -------------------------------------------------------------------

void HDRMainWindow::paintEraseFull()
{
    if (!Checked(paintFullEraseAct))
        return;
    if (AskSafetyQuestion(tr("Weightmaps löschen"), tr("Sollen die aktuellen Gewichte wirklich gelöscht werden?")) &&
        m_pExposureSeries) {
        m_pExposureSeries->ClearManualWeightmaps();
        operatorUpdatedForced();
    }
    SetChecked(paintFullEraseAct, false);
}

void HDRMainWindow::paintDeGhostFull()
{
    if (!m_pExposureSeries ||
        !AskSafetyQuestion(tr("automatische Geisterbildkorrektur"),
                           tr("Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                              "Geisterbildkorrektur ersetzt werden?")))
        return;
    // Clears the manual maps, computes the ghost removal with the load options' sharpness
    // in a progress scope and fuses again.
    DeGhostFull(true);
}
