// The point-of-interest panel: a region (centre and size) that the kernel launcher turns
// into geometry selections of the running operator while a full run allows it. The panel
// switches it on and off, places its centre with a position picker and sets its size;
// UpdatePOIArea is the one place that hands the three to the engine, so the engine never
// holds other values than the panel. GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrpositionpicker.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Size slider: 10 % to 200 %, its centre 100 % (relative 0.475 of the range, truncated).
constexpr int kPOISizeMin = 10;
constexpr int kPOISizeMax = 200;
constexpr float kPOISizeCentre = 0.475f;
// The size slider's keys move it at most every 400 ms: each step recomputes.
constexpr double kPOIKeyInterval = 400.0;

}  // namespace

void HDRPostProcessingDockWidget::InitializePointOfInterestArea()
{
    QGroupBox* group = AddPanelGroup(ePANEL_POI, tr("Point of Interest"), tr("tooltip Point of Interest"));
    auto* layout = new QVBoxLayout(group);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pPOIResetButton = new QPushButton(NevkoThemeIcon(QStringLiteral("POIReset")), QString(), group);
    m_pPOIResetButton->setFixedSize(18, 18);
    m_pPOIResetButton->setCheckable(false);
    m_pPOIResetButton->setEnabled(false);
    m_pPOIResetButton->setToolTip(GUI::KitTooltip(tr("Tooltip POIResetButton")));
    row->addWidget(m_pPOIResetButton);
    m_pPOIActivateButton = new QPushButton(NevkoThemeIcon(QStringLiteral("PointOfInterest")),
                                           QStringLiteral("  ") + tr("Point of Interest aktivieren"), group);
    m_pPOIActivateButton->setCheckable(true);
    m_pPOIActivateButton->setFixedHeight(26);
    m_pPOIActivateButton->setToolTip(GUI::KitTooltip(tr("tooltip Point of Interest aktivieren")));
    row->addWidget(m_pPOIActivateButton);
    m_pPOIOnSaveButton = new QPushButton(NevkoThemeIcon(QStringLiteral("POIOnSaveRemove")), QString(), group);
    m_pPOIOnSaveButton->setFixedSize(22, 22);
    m_pPOIOnSaveButton->setCheckable(true);
    m_pPOIOnSaveButton->setToolTip(GUI::KitTooltip(tr("Tooltip POIOnSaveRemove Button")));
    row->addWidget(m_pPOIOnSaveButton);

    m_pPOISizeSlider = new HDRSlider(group, tr("Größe"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"),
                                     kPOISizeMin, kPOISizeMax, 1, 1, false,
                                     QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"));
    m_pPOISizeSlider->setToolTip(GUI::KitTooltip(tr("tooltip POISize Slider")));
    m_pPOISizeSlider->SetCenterValueF(kPOISizeCentre);
    m_pPOISizeSlider->SetToCenterValue();
    m_pPOISizeSlider->GetSlider()->SetMinKeyInterval(kPOIKeyInterval);
    layout->addWidget(m_pPOISizeSlider);

    m_pPOIPicker = new HDRPositionPicker(HDRPositionPicker::ePOSITION, tr("Position"), group);
    m_pPOIPicker->setFixedWidth(253);
    m_pPOIPicker->setToolTip(GUI::KitTooltip(tr("tooltip POI Position")));
    m_pPOIPicker->SetPositionType(0);
    m_pPOIPicker->SetDefaultValue(0.5f, 0.5f, 0u);
    m_pPOIPicker->SetSpinBoxesVisible(false);
    m_pPOIPicker->ResetToDefaultValues(true);
    layout->addWidget(m_pPOIPicker);

    connect(m_pPOIResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::POIResetButtonClicked);
    connect(m_pPOIActivateButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::POIButtonClicked);
    connect(m_pPOISizeSlider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::POISliderChanged);
    connect(m_pPOIPicker, &HDRPositionPicker::valueUpdated, this,
            &HDRPostProcessingDockWidget::POIPositionChanged);
    ResetPOIArea();
}

void HDRPostProcessingDockWidget::UpdatePOIArea()
{
    if (!m_pPOIActivateButton)
        return;
    const bool on = m_pPOIActivateButton->isChecked();
    m_pPOIPicker->setVisible(on);
    m_pPOISizeSlider->setVisible(on);
    float x = 0.5f, y = 0.5f;
    m_pPOIPicker->GetPos(&x, &y, 0);
    const float size = m_pPOISizeSlider->GetValueF();
    RZ_UI_SetPOIData(on ? 1 : 0, x, y, size);
    // The reset button looks at position and size only, not at the on switch.
    const bool moved = std::fabs(size - m_pPOISizeSlider->GetCenterValueF()) > 0.001f ||
                       std::fabs(x - 0.5f) > 0.001f || std::fabs(y - 0.5f) > 0.001f;
    m_pPOIResetButton->setEnabled(moved);
}

void HDRPostProcessingDockWidget::POIButtonClicked()
{
    UpdatePOIArea();
    const bool on = m_pPOIActivateButton->isChecked();
    // With the option on, switching the point of interest on leaves preview mode: the
    // switch recomputes at full size.
    if (on && m_pHost->AutoFullSizeForPOI() && m_pHost->PreviewMode())
        m_pHost->TogglePreviewMode();
    else
        UpdatePostProcessing(true, true);
    if (on) {
        float x = 0.5f, y = 0.5f;
        m_pPOIPicker->GetPos(&x, &y, 0);
        m_pHost->MoveViewTo(x, y);
    }
}

void HDRPostProcessingDockWidget::POISliderChanged()
{
    UpdatePOIArea();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::POIPositionChanged()
{
    UpdatePOIArea();
    UpdatePostProcessing(true, true);
    float x = 0.5f, y = 0.5f;
    m_pPOIPicker->GetPos(&x, &y, 0);
    m_pHost->MoveViewTo(x, y);
}

void HDRPostProcessingDockWidget::ResetPOIArea()
{
    if (!m_pPOIActivateButton)
        return;
    m_pPOIActivateButton->setChecked(false);
    // The picker's reset counts as a position change (it recomputes).
    m_pPOIPicker->ResetToDefaultValues(true);
    POIPositionChanged();
    m_pPOISizeSlider->SetToCenterValue();
    m_pPOIOnSaveButton->setChecked(true);
    UpdatePOIArea();
}

void HDRPostProcessingDockWidget::POIResetButtonClicked()
{
    const bool wasActive = m_pPOIActivateButton->isChecked();
    ResetPOIArea();
    if (wasActive)
        UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::RefreshPOIPicker()
{
    if (m_pPOIPicker)
        m_pPOIPicker->UpdateDisplay();
}

void HDRPostProcessingDockWidget::FillFinishingPanelSettings(SPostProcessingPanels& panels) const
{
    // A full run redraws the point-of-interest picker when there is one; with the selective
    // painter's optimise switch its pass runs before film type, toning and grain.
    panels.bPointOfInterestPicker = m_pPOIPicker != nullptr;
    panels.bSelectiveOptimize = m_pSelectiveOptimizeButton && m_pSelectiveOptimizeButton->isChecked();
    // The painter's pass works on a copy of the painter's engine record.
    const SSePa_Data* painter = m_pHost->SelectivePainterData();
    panels.bSelectivePainter = painter != nullptr;
    if (painter)
        panels.selectivePainter = *painter;
}
