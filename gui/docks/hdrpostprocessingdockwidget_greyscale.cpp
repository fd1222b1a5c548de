// The grey conversion panel ("Grauwandlung"): a colour filter for a black-and-white
// conversion, as hue and strength, set by eight filter buttons or the two sliders. The
// values go to every preset, which keeps them (no run applies them). Built hidden.
// GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>

namespace {

// A filter button's preset, given as fractions of the hue slider and the intensity slider.
struct SFilter {
    const char* icon;
    const char* tooltip;
    float hue;
    float strength;
};

// Entry 0 (hue 0.5, strength 0) is the same neutral state the reset sets, so choosing it disables
// reset. The others all use strength 0.333 at different hues, for example 2/3 for blue.
const SFilter kFilters[8] = {
    {"Farbfilter_weiss", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter weiss"), 0.5f, 0.0f},
    {"Farbfilter_rot", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter rot"), 0.0f, 0.333f},
    {"Farbfilter_orange", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter orange"),
     1.0f / 12.0f, 0.333f},
    {"Farbfilter_gelb", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter gelb"), 1.0f / 6.0f,
     0.333f},
    {"Farbfilter_grun", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter grun"), 1.0f / 3.0f,
     0.333f},
    {"Farbfilter_cyan", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter cyan"), 0.5f, 0.333f},
    {"Farbfilter_blau", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter blau"), 2.0f / 3.0f,
     0.333f},
    {"Farbfilter_violett", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Farbfilter violett"),
     5.0f / 6.0f, 0.333f},
};

}  // namespace

// Puts the reset button and the eight filter buttons in one row. All nine use
// farbfilterButtonClicked, which tells them apart by sender. The hue slider starts at its centre,
// 0.5, and the intensity slider at 0, which is the neutral state. The group is built hidden.
void HDRPostProcessingDockWidget::InitializeGreyConversion()
{
    QGroupBox* group = AddPanelGroup(ePANEL_GREY, tr("Grauwandlung"), QString());
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const auto button = [&](const char* icon, const QString& tooltip) {
        auto* b = new QPushButton(NevkoThemeIcon(QLatin1String(icon)), QString(), group);
        b->setToolTip(GUI::KitTooltip(tooltip));
        b->setFixedSize(18, 18);
        b->setCheckable(false);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::farbfilterButtonClicked);
        row->addWidget(b);
        return b;
    };
    m_pGreyScaleResetButton = button("FarbfilterToDefault", tr("Tooltip Farbfilter Reset"));
    m_pGreyScaleResetButton->setEnabled(false);
    for (int i = 0; i < 8; ++i)
        m_pGreyScaleFilterButtons[i] = button(kFilters[i].icon, tr(kFilters[i].tooltip));

    m_pGreyScaleColorSlider = new HDRSlider(
        group, tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 0, 360, 10, 1,
        false,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, stop:0.66 #0000ff, "
                       "stop:0.83 #ff00ff, stop:1.0 #ff0000"));
    m_pGreyScaleColorSlider->setToolTip(GUI::KitTooltip(tr("tooltip Greyscale Farbton Slider")));
    // The value and the centre are both 0.5, so a neutral hue sits at the slider's centre.
    m_pGreyScaleColorSlider->SetValueF(0.5f);
    m_pGreyScaleColorSlider->SetCenterValueF(0.5f);
    m_pGreyScaleColorSlider->GetSlider()->SetMinKeyInterval(400.0);
    m_pGreyScaleIntensitySlider =
        new HDRSlider(group, tr("Intensität"), tr("schwach"), tr("stark"), QStringLiteral("%"), 0, 300, 10, 1, false,
                      QStringLiteral("stop:0 #7f7f7f, stop:1 #ffffff"));
    m_pGreyScaleIntensitySlider->setToolTip(GUI::KitTooltip(tr("tooltip Greyscale Intensity Slider")));
    m_pGreyScaleIntensitySlider->SetCenterValueF(0.0f);
    m_pGreyScaleIntensitySlider->SetToCenterValue();
    m_pGreyScaleIntensitySlider->GetSlider()->SetMinKeyInterval(400.0);
    connect(m_pGreyScaleColorSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleColorSliderChanged);
    connect(m_pGreyScaleIntensitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged);
    layout->addWidget(m_pGreyScaleColorSlider);
    layout->addWidget(m_pGreyScaleIntensitySlider);
    group->hide();
}

void HDRPostProcessingDockWidget::farbfilterButtonClicked()
{
    QObject* clicked = sender();
    // Reset writes the neutral pair, and a filter button writes its own pair from kFilters. Either
    // way, GreyScaleChanged then applies the result once.
    if (clicked == m_pGreyScaleResetButton) {
        m_pGreyScaleColorSlider->SetValueF(0.5f);
        m_pGreyScaleIntensitySlider->SetValueF(0.0f);
    }
    for (int i = 0; i < 8; ++i)
        if (clicked == m_pGreyScaleFilterButtons[i]) {
            m_pGreyScaleColorSlider->SetValueF(kFilters[i].hue);
            m_pGreyScaleIntensitySlider->SetValueF(kFilters[i].strength);
        }
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleColorSliderChanged()
{
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::greyScaleIntensitySliderChanged()
{
    GreyScaleChanged();
}

void HDRPostProcessingDockWidget::SetGreyScaleResetEnabled()
{
    // Neutral means within 0.001 of hue 0.5 and intensity 0, so hue 0.5 with intensity 0.0005
    // still disables reset.
    const bool neutral = std::fabs(m_pGreyScaleColorSlider->GetValueF() - 0.5f) <= 0.001f &&
                         std::fabs(m_pGreyScaleIntensitySlider->GetValueF()) <= 0.001f;
    m_pGreyScaleResetButton->setEnabled(!neutral);
}

// Updates the reset button, then gives hue and strength to every preset through the host. A loaded
// post-processing gets them directly as well, and then everything is recomputed with previews.
void HDRPostProcessingDockWidget::GreyScaleChanged()
{
    SetGreyScaleResetEnabled();
    const float h = m_pGreyScaleColorSlider->GetValueF();
    const float s = m_pGreyScaleIntensitySlider->GetValueF();
    m_pHost->SetAllGreyScale(h, s);
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->SetGreyScaleColor(h);
        m_pCurrentPostProcessing->SetGreyScaleSaturation(s);
    }
    RecomputeWithPreviews();
}
