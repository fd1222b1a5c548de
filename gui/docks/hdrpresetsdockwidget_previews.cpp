// Presets dock: the tile previews, computed on the GUI thread at most two per tick of the
// 20 ms preview timer, and the setters that push whole-image panel values into every chain.
#include "gui/docks/hdrpresetsdockwidget.h"

#include <QScrollArea>
#include <QScrollBar>

#include "engine/core/RZ_system.h"
#include "gui/docks/hdrpresetgroupbox.h"
#include "model/postprocessing.h"

namespace {

HDRPresetsDockWidget::CallObserver s_CallObserver = nullptr;

void Observe(const QString& call)
{
    if (s_CallObserver)
        s_CallObserver(call);
}

// Counts a preview computation in progress for as long as it lives, on every way out.
class CRunningPreview
{
public:
    explicit CRunningPreview(int& count) : m_iCount(count) { ++m_iCount; }
    ~CRunningPreview() { --m_iCount; }
    CRunningPreview(const CRunningPreview&) = delete;
    CRunningPreview& operator=(const CRunningPreview&) = delete;

private:
    int& m_iCount;
};

}  // namespace

void HDRPresetsDockWidget::SetCallObserver(CallObserver observer)
{
    s_CallObserver = observer;
}

void HDRPresetsDockWidget::CreateAllPreviews(bool bCreate)
{
    Observe(QStringLiteral("CreateAllPreviews %1").arg(bCreate ? 1 : 0));
    StopPreviewJob();
    if (m_vTiles.isEmpty())
        return;
    // The calculated tile keeps (or gets) the selection; else the first visible one.
    bool calculated = false;
    for (int i = m_vTiles.size() - 1; i >= 0; --i) {
        if (m_vTiles[i]->m_bCalculated) {
            m_vTiles[i]->SetLabelHighlight(true);
            calculated = true;
        }
    }
    if (!calculated) {
        for (HDRPresetGroupBox* tile : m_vTiles) {
            if (tile->m_bFilterVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
        }
    }
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->m_bPreviewDone = false;
    HDRPresetGroupBox* selected = m_vTiles.first();
    for (int i = m_vTiles.size() - 1; i >= 0; --i) {
        if (m_vTiles[i]->IsHighlighted()) {
            selected = m_vTiles[i];
            break;
        }
    }
    if (!bCreate) {
        for (HDRPresetGroupBox* tile : m_vTiles) {
            emit updatePostProcessing(tile->PostProcessing(), tile, true);
            tile->m_bPreviewDone = true;
        }
    } else {
        emit updatePostProcessing(selected->PostProcessing(), selected, true);
        selected->m_bPreviewDone = true;
    }
    emit updatePostProcessing(selected->PostProcessing(), selected, false);
    if (bCreate)
        m_PreviewTimer.start(20);
    if (m_iScrollVerPos >= 0) {
        m_pPresetScrollArea->verticalScrollBar()->setValue(m_iScrollVerPos);
        m_iScrollVerPos = -1;
    }
    if (m_iScrollHorPos >= 0) {
        m_pPresetScrollArea->horizontalScrollBar()->setValue(m_iScrollHorPos);
        m_iScrollHorPos = -1;
    }
}

void HDRPresetsDockWidget::createOnePreview()
{
    CRunningPreview running(m_iRunningPreviews);
    if (!isVisible() || m_vTiles.isEmpty())
        return;
    QString category;
    for (int i = 1; i < m_vFilterButtons.size(); ++i) {
        if (m_vFilterButtons[i]->isChecked()) {
            category = m_vFilterButtons[i]->m_sKey;
            break;
        }
    }
    // The next preview of the category on screen, then the next one in tile order.
    for (const bool byCategory : {true, false}) {
        if (byCategory && category.isEmpty())
            continue;
        for (HDRPresetGroupBox* tile : m_vTiles) {
            if (tile->m_bPreviewDone)
                continue;
            if (byCategory && tile->PostProcessing()->GetCategory() != category)
                continue;
            tile->UpdatePostProcessingInternal();
            tile->m_bPreviewDone = true;
            // A preview that stopped the job (a window opened from inside it) keeps it
            // stopped.
            if (byCategory && m_PreviewTimer.isActive())
                m_PreviewTimer.start(20);
            break;
        }
    }
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    Observe(QStringLiteral("StopAllPreviews"));
    StopPreviewJob();
}

void HDRPresetsDockWidget::StopPreviewJob()
{
    m_PreviewTimer.stop();
    // A preview runs only on this thread: a count above 0 means the call comes from inside
    // one, which cannot end while this call waits. Stopping the timer is all there is to do.
    if (m_iRunningPreviews > 0)
        return;
    const double start = RZ_UI_GetActualTime();
    while (m_iRunningPreviews > 0 && RZ_UI_CalcTimeDifference(start) < 2000.0)
        Observe(QStringLiteral("StopAllPreviews wait"));
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->ClearLabel();
}

void HDRPresetsDockWidget::SetAllPresetsCalculated()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox* tile : m_vTiles)
        tile->m_bPreviewDone = true;
}

void HDRPresetsDockWidget::ResetAllPresets()
{
    for (HDRPresetGroupBox* tile : m_vTiles) {
        if (!tile->PostProcessing()->GetSettingsPath().isEmpty())
            tile->m_bLoadFailed = !tile->PostProcessing()->FromSettings();
        tile->SetReloadButtonEnabledState(false);
    }
}

void HDRPresetsDockWidget::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4,
                                               bool display, int c0, int c1, int c2, int c3)
{
    for (int i = m_vTiles.size() - 1; i >= 0; --i)
        m_vTiles[i]->PostProcessing()->SetStructureData(type, v0, v1, v2, v3, v4, display, c0, c1, c2, c3);
}

void HDRPresetsDockWidget::SetAllFilmTypes(int filmType)
{
    for (int i = m_vTiles.size() - 1; i >= 0; --i)
        m_vTiles[i]->PostProcessing()->SetFilmTyp(filmType);
}

void HDRPresetsDockWidget::SetAllGreyScale(float colour, float saturation)
{
    for (int i = m_vTiles.size() - 1; i >= 0; --i) {
        m_vTiles[i]->PostProcessing()->SetGreyScaleColor(colour);
        m_vTiles[i]->PostProcessing()->SetGreyScaleSaturation(saturation);
    }
}
