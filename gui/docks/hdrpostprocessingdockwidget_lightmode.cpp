// The tone-mapping light modes panel ("Lichtwirkung"): the engine's tone-mapping multiple
// mode (daylight, dusk, night: 0, 1 or 2 extra tone-mapping passes) and the edge
// protection of the tone-mapping kernels ("Detailschutz"). The engine holds both values;
// the group is built hidden. GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

// Builds the light-mode group: three checkable buttons that act as one exclusive choice, plus the
// edge-protection slider. The exclusivity is kept by tonemappingMultipleButtonClicked, not by a
// button group. The method then pushes the starting state into the engine and hides both the
// slider and the group.
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    QGroupBox* group =
        AddPanelGroup(ePANEL_LIGHT, tr("Lichtwirkung"), tr("tooltip Lichtwirkung im Tonemapping"));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    // The texts are only marked for translation here; tr() translates them when each button is
    // built.
    const char* const texts[3] = {QT_TR_NOOP("Tageslicht"), QT_TR_NOOP("Dämmerung"), QT_TR_NOOP("Nacht")};
    const char* const tooltips[3] = {QT_TR_NOOP("tooltip Lichtwirkung Tageslicht"),
                                     QT_TR_NOOP("tooltip Lichtwirkung Dämmerung"),
                                     QT_TR_NOOP("tooltip Lichtwirkung Nacht")};
    for (int mode = 0; mode < 3; ++mode) {
        auto* b = new QPushButton(tr(texts[mode]), group);
        b->setCheckable(true);
        // Only the first button starts checked, so the push at the end of this method sets engine
        // mode 0.
        b->setChecked(mode == 0);
        b->setFixedHeight(20);
        b->setToolTip(GUI::KitTooltip(tr(tooltips[mode])));
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        m_pTonemappingMultipleButtons[mode] = b;
    }
    m_pTonemappingEdgeProtectSlider =
        new HDRSlider(group, tr("Detailschutz"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100,
                      10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"));
    m_pTonemappingEdgeProtectSlider->setToolTip(GUI::KitTooltip(tr("tooltip TM Detailschutz Slider")));
    layout->addWidget(m_pTonemappingEdgeProtectSlider);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);
    // A centre of 0 followed by a reset to the centre gives the slider a starting value of 0,
    // which is passed to the engine below.
    m_pTonemappingEdgeProtectSlider->SetCenterValueF(0.0f);
    m_pTonemappingEdgeProtectSlider->SetToCenterValue();
    m_pTonemappingEdgeProtectSlider->GetSlider()->SetMinKeyInterval(400.0);

    // This must come after the button loop, because it reads the buttons' checked state.
    setTonemappingMultipleModeByButtonState();
    RZ_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    m_pTonemappingEdgeProtectSlider->hide();
    group->hide();
}

// Pushes the index of each checked button in turn. With more than one checked, the highest index
// wins; with none checked, the engine mode stays as it was.
void HDRPostProcessingDockWidget::setTonemappingMultipleModeByButtonState()
{
    for (int mode = 0; mode < 3; ++mode)
        if (m_pTonemappingMultipleButtons[mode]->isChecked())
            RZ_UI_SetTonemappingMultipleMode(mode);
}

// Clears all three buttons first, so exactly one ends up checked. An engine mode other than 1 or
// 2, for example 3, checks button 0.
void HDRPostProcessingDockWidget::setTonemappingMultipleButtonStateByMode()
{
    const int mode = RZ_UI_GetTonemappingMultipleMode();
    for (int m = 0; m < 3; ++m)
        m_pTonemappingMultipleButtons[m]->setChecked(false);
    m_pTonemappingMultipleButtons[mode == 1 || mode == 2 ? mode : 0]->setChecked(true);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    const int old = RZ_UI_GetTonemappingMultipleMode();
    QObject* clicked = sender();
    // A click toggles a checkable button, so clicking the active one unchecks it; setting every
    // button to "is the sender" checks it again. A sender that is none of the buttons changes
    // nothing.
    for (QPushButton* b : m_pTonemappingMultipleButtons)
        if (b == clicked)
            for (QPushButton* other : m_pTonemappingMultipleButtons)
                other->setChecked(other == clicked);
    setTonemappingMultipleModeByButtonState();
    // Recomputes only on a real change: clicking Nacht while the mode is already 2 leaves it at 2
    // and skips the work.
    if (RZ_UI_GetTonemappingMultipleMode() != old)
        RecomputeWithPreviews();
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    RZ_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    UpdatePostProcessing(true, true);
}
