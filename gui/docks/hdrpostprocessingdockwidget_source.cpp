// The chain group's actions that reach beyond the chain: copying the result into the
// source pictures, the texture picker of an operator page, the radius display and the
// panorama switch.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "model/exposureseries.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <cstring>

HDRPostProcessingDockWidget::CPreviewSizeScope::CPreviewSizeScope(IPostProcessingDockHost* host,
                                                                  bool toFullSize)
    : m_pHost(host), m_bRemembered(host->PreviewMode())
{
    m_pHost->RememberImagePosition();
    m_pHost->StopAllPreviews();
    // Full-size work when the preview mode is on, preview-size work when it is off.
    if (m_bRemembered == toFullSize)
        m_pHost->TogglePreviewMode();
}

bool HDRPostProcessingDockWidget::CPreviewSizeScope::End()
{
    if (m_bEnded)
        return false;
    m_bEnded = true;
    const bool same = m_pHost->PreviewMode() == m_bRemembered;
    // Switching back recomputes by itself; otherwise the caller recomputes.
    if (!same)
        m_pHost->TogglePreviewMode();
    return same;
}

HDRPostProcessingDockWidget::CPreviewSizeScope::~CPreviewSizeScope()
{
    if (m_bDismissed)
        return;
    End();
    m_pHost->RecoverImagePosition();
}

int HDRPostProcessingDockWidget::CopyResultToSeries()
{
    int width = 0, height = 0;
    const unsigned short* result = m_pHost->ResultBuffer(&width, &height);
    CExposureSeries* series = m_pHost->ExposureSeries();
    if (!result || !series || width <= 0 || height <= 0)
        return 0;
    int copied = 0;
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(unsigned short);
    for (CExposure* e : series->m_vecExposures) {
        if (!e || !e->m_pBuffer || !e->m_pPreviewBuffer || e->m_bSynthetic || e->m_bDarkFrame ||
            e->m_bFlatFrame)
            continue;
        // An exposure of another size cannot take the result.
        if (e->m_uiWidth != unsigned(width) || e->m_uiHeight != unsigned(height)) {
            GUI::KitLog(QStringLiteral("copyToOriginal: %1 is %2 x %3, the result %4 x %5: skipped")
                            .arg(e->m_strFileName)
                            .arg(e->m_uiWidth)
                            .arg(e->m_uiHeight)
                            .arg(width)
                            .arg(height));
            continue;
        }
        std::memcpy(e->m_pBuffer, result, bytes);
        // The exposure's own preview size: what its preview buffer was made for.
        const float pw = float(e->m_uiPreviewWidth), ph = float(e->m_uiPreviewHeight);
        RZ_MT_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, float(width),
                                 float(height), 0.0f, 0.0f, float(width), float(height));
        ++copied;
    }
    series->UpdateSynthetics();
    for (CExposure* e : series->m_vecExposures)
        if (e && e->m_bSynthetic && e->m_pBuffer)
            e->m_bActive = false;
    return copied;
}

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    m_pHost->SetUndo();
    {
        CPreviewSizeScope scope(m_pHost, true);
        CopyResultToSeries();

        HDROperatorDockWidget* fusion = m_pHost->FusionDock();
        if (fusion)
            fusion->SetHDRWeighedBWState(false);
        // Every chain entry off.
        m_pChainButtons[3]->click();
        for (QPushButton* button : m_pOptimizeButtons)
            if (button && button->isChecked()) {
                optimizeAllInActiveButtonClicked();
                break;
            }
        // The painters whose passes are on lose their masks and stencils: they belonged to
        // the picture before. The grain and the colour toning arrive with their panels.
        if (m_pSelectiveActiveButton && m_pSelectiveActiveButton->isChecked())
            m_pHost->ClearPainter(false);
        if (m_pStencilActiveButton && m_pStencilActiveButton->isChecked())
            m_pHost->ClearPainter(true);
        if (fusion) {
            const QSignalBlocker blocker(fusion);
            fusion->ResetSigmoidValue();
        }
        RecalcExpertInfoArea();
        m_pHost->UpdateHDRForced(false);
        if (scope.End())
            UpdatePostProcessing(true, false);
    }
    if (m_pHost->PresetsDockVisible())
        m_pHost->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    if (!m_pChainListWidget || m_pChainListWidget->currentRow() < 0)
        return;
    const int page = FindOperatorListItemIdxByRow(unsigned(m_pChainListWidget->currentRow()));
    if (page < 0 || page >= PageCount())
        return;
    const SParameterSet& set = ParameterSet(page);
    // One button per slider, in slider order.
    HDRSlider* slider = nullptr;
    for (int i = 0; i < set.sliderButtons.size() && i < set.sliders.size(); ++i)
        if (set.sliderButtons[i] == sender()) {
            slider = set.sliders[i];
            break;
        }
    if (!slider)
        return;
    const int value = m_pHost->ChooseTexture(slider);
    if (value < 0)
        return;
    slider->SetValueInt(value);
    emit slider->valueUpdated();
}

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    RZ_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    RZ_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
    if (CExposureSeries* series = m_pHost->ExposureSeries())
        series->HDR(false, true);
    UpdatePostProcessing(true, true);
}

const unsigned short* IPostProcessingDockHost::ResultBuffer(int* width, int* height) const
{
    *width = 0;
    *height = 0;
    return nullptr;
}
