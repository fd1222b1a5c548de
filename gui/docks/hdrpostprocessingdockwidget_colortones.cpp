// The colour toning panel ("Farbtonungen"): eight toning types that tint the finished
// picture with a colour and its complement along the tonal range, with opacity,
// saturation and hue angle. The panel computes the two toning colours; the preset runner
// applies them after the chain from the run snapshot (FillAssistantPanelSettings).
// GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// The hue steps of the toning colours: red, yellow, green, cyan, blue, magenta.
const float kHues[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                           {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};

// Opacity, saturation and hue angle that toning buttons 1..8 load.
const float kStarts[8][3] = {{0.5f, 0.5f, 0.0556f}, {0.75f, 0.75f, 0.65f}, {0.5f, 0.4f, 0.3f},
                             {0.5f, 0.6f, 0.5f},    {0.4f, 0.6f, 0.4f},    {0.6f, 0.4f, 0.75f},
                             {0.5f, 0.4f, 0.16f},   {0.5f, 0.35f, 0.0f}};

// Both the opacity and saturation sliders start on this grey groove;
// SetColorTonesSaturationSliderStylesheet later replaces the saturation groove with a colour one.
const char* const kGreyGroove = "stop:0.0 #3f3f3f, stop:1.0 #bfbfbf";

// The value a is a fraction of a turn. x = 6a picks a step in kHues, and the fraction f blends
// that step with the next, with the modulo wrapping past magenta back to red. For example, a =
// 0.25 gives x = 1.5, halfway from yellow to green, which is (0.55, 1.0, 0.1); a = 1 gives red
// again.
void HueOf(float a, float c[3])
{
    const float x = 6.0f * a;
    const float f = x - std::floor(x);
    const int i = (int)x;
    const int i0 = ((i % 6) + 6) % 6;
    const int i1 = (((i + 1) % 6) + 6) % 6;
    for (int k = 0; k < 3; ++k)
        c[k] = kHues[i0][k] * (1.0f - f) + kHues[i1][k] * f;
}

// Each channel is multiplied by 255 and truncated, so 0.55 becomes 140; the caller adds the "#".
QString HexOf(const float c[3])
{
    return RGBToHexString((int)(c[0] * 255.0f), (int)(c[1] * 255.0f), (int)(c[2] * 255.0f), 1.0f);
}

}  // namespace

// The sliders are built first with the dock as parent, then moved into the group after the
// buttons, so they sit below the button row. Their float values act as fractions: kStarts loads
// values from 0 to 1, and ColorTonesColorsOfAngle treats the angle as a fraction of a turn.
void HDRPostProcessingDockWidget::InitializeColorTones()
{
    const auto makeSlider = [this](const QString& caption, const QString& left, const QString& right,
                                   const QString& unit, int max, const QString& groove,
                                   const QString& tooltip) {
        auto* slider = new HDRSlider(this, caption, left, right, unit, 0, max, 10, 1, false, groove);
        slider->setToolTip(GUI::KitTooltip(tooltip));
        slider->SetValueF(0.0f);
        slider->GetSlider()->SetMinKeyInterval(400.0);
        slider->hide();
        // Any slider change reruns the panel update and the recompute.
        connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::ColorTonesChanged);
        return slider;
    };
    m_pColorTonesIntensitySlider =
        makeSlider(tr("Deckkraft"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                   QLatin1String(kGreyGroove), tr("tooltip ColorTones Deckkraft Slider"));
    m_pColorTonesSaturationSlider =
        makeSlider(tr("Sättigung"), tr("gering"), tr("hoch"), QStringLiteral("%"), 100,
                   QLatin1String(kGreyGroove), tr("tooltip ColorTones Saturation Slider"));
    // The groove runs through the same six hues as kHues, red back to red, so the bar matches the
    // colour that HueOf computes.
    m_pColorTonesAngleSlider = makeSlider(
        tr("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"), QStringLiteral("°"), 360,
        QStringLiteral("stop:0.0 #ff0000, stop:0.16 #ffff00, stop:0.33 #00ff00, stop:0.5 #00ffff, "
                       "stop:0.66 #0000ff, stop:0.83 #ff00ff, stop:1.0 #ff0000"),
        tr("tooltip ColorTones Angle Slider"));

    QGroupBox* group = AddPanelGroup(ePANEL_COLORTONES, tr("Farbtonungen"), tr("tooltip Farbtonungen Groupbox"));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const auto makeButton = [&](const QString& icon, const QString& tooltip, bool checkable) {
        auto* button = new QPushButton(NevkoThemeIcon(icon), QString(), group);
        button->setToolTip(GUI::KitTooltip(tooltip));
        button->setFixedSize(18, 18);
        button->setCheckable(checkable);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colortonesButtonClicked);
        row->addWidget(button);
        return button;
    };
    m_pColorTonesResetButton = makeButton(QStringLiteral("FarbfilterToDefault"), tr("Tooltip ColorTones Reset"), false);
    // The reset button stays disabled until a toning type is on, and UpdateColorTonesArea switches
    // it from then on.
    m_pColorTonesResetButton->setEnabled(false);
    const char* const tooltips[8] = {
        QT_TR_NOOP("Tooltip Colortones 1"), QT_TR_NOOP("Tooltip Colortones 2"), QT_TR_NOOP("Tooltip Colortones 3"),
        QT_TR_NOOP("Tooltip Colortones 4"), QT_TR_NOOP("Tooltip Colortones 5"), QT_TR_NOOP("Tooltip Colortones 6"),
        QT_TR_NOOP("Tooltip Colortones 7"), QT_TR_NOOP("Tooltip Colortones 8")};
    for (int i = 0; i < 8; ++i)
        m_pColorTonesButtons[i] =
            makeButton(QStringLiteral("Farbtonung%1").arg(i + 1), tr(tooltips[i]), true);
    // The sliders are added in the order hue angle, saturation, opacity.
    for (HDRSlider* slider : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider}) {
        slider->setParent(group);
        slider->hide();
        layout->addWidget(slider);
    }
}

// Every toning button is first unchecked. Reset sets the sliders to zero and leaves mode 0, which
// hides them. A toning button loads its row of kStarts and checks itself again, so clicking the
// checked button keeps it on and reloads its start values.
void HDRPostProcessingDockWidget::colortonesButtonClicked()
{
    QObject* clicked = sender();
    for (QPushButton* button : m_pColorTonesButtons)
        button->setChecked(false);
    // This order must match the columns of kStarts: opacity, saturation, hue angle.
    HDRSlider* sliders[3] = {m_pColorTonesIntensitySlider, m_pColorTonesSaturationSlider, m_pColorTonesAngleSlider};
    if (clicked == m_pColorTonesResetButton) {
        for (HDRSlider* slider : sliders)
            slider->SetValueF(0.0f);
    }
    for (int i = 0; i < 8; ++i) {
        if (clicked != m_pColorTonesButtons[i])
            continue;
        for (int k = 0; k < 3; ++k)
            sliders[k]->SetValueF(kStarts[i][k]);
        m_pColorTonesButtons[i]->setChecked(true);
    }
    // The sliders' own reset (a double click) returns to the loaded setting.
    for (HDRSlider* slider : sliders)
        slider->SetCenterValueF(slider->GetValueF());
    ColorTonesChanged();
}

// The panel is updated first, which sets the slider visibility and the saturation groove, and the
// recompute runs after it.
void HDRPostProcessingDockWidget::ColorTonesChanged()
{
    UpdateColorTonesArea();
    RecomputeWithPreviews();
}

void HDRPostProcessingDockWidget::UpdateColorTonesArea()
{
    // This returns early while the panel is not yet built, because the sliders it touches do not
    // exist then.
    if (!m_pColorTonesResetButton)
        return;
    const bool on = GetColorTonesMode() > 0;
    for (HDRSlider* slider : {m_pColorTonesAngleSlider, m_pColorTonesSaturationSlider, m_pColorTonesIntensitySlider})
        slider->setVisible(on);
    m_pColorTonesResetButton->setEnabled(on);
    SetColorTonesSaturationSliderStylesheet();
}

// The saturation groove runs from exponent 0 to 1 on the first colour. At hue 0, red (1, 0.1, 0.1)
// runs from about (0.59, 0.57, 0.57), close to grey, to about (0.99, 0.10, 0.10).
void HDRPostProcessingDockWidget::SetColorTonesSaturationSliderStylesheet()
{
    float c1[3], c2[3], low[3], high[3];
    ColorTonesColorsOfAngle(GetColorTonesAngle(), c1, c2);
    SaturateColorTones(c1[0], c1[1], c1[2], 0.0f, &low[0], &low[1], &low[2]);
    SaturateColorTones(c1[0], c1[1], c1[2], 1.0f, &high[0], &high[1], &high[2]);
    m_pColorTonesSaturationSlider->SetStyleSheet(QStringLiteral("stop:0.0 #") + HexOf(low) +
                                                 QStringLiteral(", stop:1.0 #") + HexOf(high));
}

// The mode is the number of the highest checked button, from 1 to 8, and 0 when none is checked; a
// missing button counts as unchecked.
int HDRPostProcessingDockWidget::GetColorTonesMode() const
{
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
    int mode = 0;
    for (int i = 0; i < 8; ++i)
        if (m_pColorTonesButtons[i] && m_pColorTonesButtons[i]->isChecked())
            mode = i + 1;
    return mode;
}

// Each getter returns 0 while its slider does not exist, so a snapshot taken before the panel is
// built reads zeros.
float HDRPostProcessingDockWidget::GetColorTonesIntensity() const
{
    return m_pColorTonesIntensitySlider ? m_pColorTonesIntensitySlider->GetValueF() : 0.0f;
}

float HDRPostProcessingDockWidget::GetColorTonesSaturation() const
{
    return m_pColorTonesSaturationSlider ? m_pColorTonesSaturationSlider->GetValueF() : 0.0f;
}

float HDRPostProcessingDockWidget::GetColorTonesAngle() const
{
    return m_pColorTonesAngleSlider ? m_pColorTonesAngleSlider->GetValueF() : 0.0f;
}

// The second colour is half a turn away, wrapped once. For a = 0.25, the first colour is (0.55,
// 1.0, 0.1), and b = 0.75 falls halfway from blue to magenta, which is (0.55, 0.1, 1.0).
void HDRPostProcessingDockWidget::ColorTonesColorsOfAngle(float a, float c1[3], float c2[3])
{
    HueOf(a, c1);
    float b = a + 0.5f;
    if (b > 1.0f)
        b -= 1.0f;
    HueOf(b, c2);
}

// A null output pointer is skipped. The colours come back unsaturated, before SaturateColorTones.
void HDRPostProcessingDockWidget::GetColorTonesColors(float* r1, float* g1, float* b1, float* r2, float* g2,
                                                      float* b2) const
{
    float c1[3], c2[3];
    ColorTonesColorsOfAngle(GetColorTonesAngle(), c1, c2);
    float* out[6] = {r1, g1, b1, r2, g2, b2};
    for (int k = 0; k < 3; ++k) {
        if (out[k])
            *out[k] = c1[k];
        if (out[k + 3])
            *out[k + 3] = c2[k];
    }
}

// Each channel is raised to the power s + 0.01, and the result is scaled to unit length. A low s
// pulls the channels toward equal values, close to grey, and a high s keeps their contrast. Since
// the output has unit length, no channel exceeds 1. The 0.001 floor on the length stops a division
// by zero for black input.
void HDRPostProcessingDockWidget::SaturateColorTones(float r, float g, float b, float s, float* ro, float* go,
                                                     float* bo)
{
    const float e = s + 0.01f;
    const float c[3] = {std::pow(r, e), std::pow(g, e), std::pow(b, e)};
    const float length = std::max(std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), 0.001f);
    const float inverse = 1.0f / length;
    float* out[3] = {ro, go, bo};
    for (int k = 0; k < 3; ++k)
        if (out[k])
            *out[k] = c[k] * inverse;
}
