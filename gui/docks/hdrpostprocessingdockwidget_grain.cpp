// The film grain panel ("Filmkorn"): analogue grain ("Natürliches Filmkorn") in six
// shapes and four luminance ranges, and fractal grain ("Fraktales Filmkorn"), each with a
// switch, a reset and a random button that picks another pattern of the same grain. Full
// preset runs add the grain after the chain and the toning, from the run snapshot
// (FillAssistantPanelSettings). GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_math.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include <cmath>
#include <cstdint>

namespace {

// 20 flat grey bands of width 0.05, alternating ever darker and ever lighter around the
// middle grey.
QString IsoGroove()
{
    // Writes numbers with at most three significant digits, so 0.151 is printed as written.
    const auto number = [](double v) { return QString::number(v, 'g', 3); };
    QString stops;
    for (int k = 0; k < 20; ++k) {
        // Band 0 is 127. Odd bands get darker as k grows and even bands lighter: k = 1 gives 123,
        // k = 2 gives 132, k = 3 gives 119, and k = 19 gives 87.
        const int grey = k == 0 ? 127 : (k % 2 ? 127 - 2 * (k + 1) : 128 + 2 * k);
        // A two-digit hex value repeated three times gives a grey, for example 123 becomes
        // #7b7b7b.
        const QString colour = QStringLiteral(" #%1%1%1").arg(grey, 2, 16, QLatin1Char('0'));
        // Each band has two stops of the same colour, from k·0.05+0.001 to k·0.05+0.049, which
        // keeps the bands flat with sharp edges. For k = 3 that is 0.151 to 0.199; the first band
        // starts at 0 and the last one ends at 0.999.
        const double from = k == 0 ? 0.0 : k * 0.05 + 0.001;
        const double to = k == 19 ? 0.999 : k * 0.05 + 0.049;
        if (!stops.isEmpty())
            stops += QStringLiteral(", ");
        stops += QStringLiteral("stop:") + number(from) + colour + QStringLiteral(", stop:") + number(to) + colour;
    }
    return stops;
}

bool Moved(const HDRSlider* slider)
{
    // Counts as moved only when the value is more than 0.001 away from the slider's centre, so
    // rounding left over from SetToCenterValue does not count.
    return std::fabs(slider->GetValueF() - slider->GetCenterValueF()) > 0.001f;
}

// Leaves exactly the clicked button of the set on; whether the click had turned it on
// (false when it was the selected one already).
bool SelectOne(QPushButton* const* buttons, int count, QObject* clicked)
{
    // By the time clicked is sent, a checkable button has already been toggled. Clicking the
    // button that was already on therefore reads as off, and the result is false. The second loop
    // turns it back on, so the set always keeps exactly one button on.
    bool turnedOn = false;
    for (int i = 0; i < count; ++i)
        if (buttons[i] == clicked)
            turnedOn = buttons[i]->isChecked();
    for (int i = 0; i < count; ++i)
        buttons[i]->setChecked(buttons[i] == clicked);
    return turnedOn;
}

// The last of buttons 2..n that is on (index 1..n-1), else 0.
int LastOn(QPushButton* const* buttons, int count)
{
    // Index 0 is the result both when button 0 is the only one on and when no button is on. With
    // buttons 1 and 3 on, the result is 3.
    int chosen = 0;
    for (int i = 1; i < count; ++i)
        if (buttons[i]->isChecked())
            chosen = i;
    return chosen;
}

}  // namespace

// Builds the panel: a switch row, six shape buttons, two sliders and four range buttons for
// natural grain, then a switch row and two sliders for fractal grain. The controls under each
// switch start hidden. The reset and area-update calls at the end must come after every widget
// exists, because those functions check only the switch button for null.
void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    QGroupBox* group = AddPanelGroup(ePANEL_GRAIN, tr("Filmkorn"), tr("tooltip Natural Grain Engine"));
    auto* layout = new QVBoxLayout(group);
    // A size with a width sets a fixed size. A width of 0 fixes only the height, so the button
    // takes its width from the row layout.
    const auto iconButton = [&](const char* icon, const QString& tooltip, QSize size, bool checkable) {
        auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(icon)), QString(), group);
        button->setToolTip(GUI::KitTooltip(tooltip));
        if (size.width() > 0)
            button->setFixedSize(size);
        else
            button->setFixedHeight(size.height());
        button->setCheckable(checkable);
        return button;
    };
    // Each slider covers 0 to max and starts at its centre, which is given as a fraction of the
    // range; 100.0f / 6400.0f is one sixty-fourth. It is hidden until its switch is on, and each
    // valueUpdated calls the given slot.
    const auto slider = [&](const QString& caption, const QString& unit, int max, float centre,
                            const QString& groove, const QString& tooltip, void (HDRPostProcessingDockWidget::*slot)()) {
        auto* s = new HDRSlider(group, caption, QStringLiteral("-"), QStringLiteral("+"), unit, 0, max, 10, 1, false,
                                groove);
        s->setToolTip(GUI::KitTooltip(tooltip));
        s->SetCenterValueF(centre);
        s->SetToCenterValue();
        s->GetSlider()->SetMinKeyInterval(400.0);
        s->hide();
        layout->addWidget(s);
        connect(s, &HDRSlider::valueUpdated, this, slot);
        return s;
    };
    // Reset and random start disabled, and GrainAreaUpdate enables them later. The texts arrive as
    // QT_TR_NOOP literals and are translated by tr() here.
    const auto switchRow = [&](QPushButton*& reset, QPushButton*& on, QPushButton*& random, const char* resetTip,
                               const char* text, const char* icon, const char* tooltip,
                               void (HDRPostProcessingDockWidget::*resetSlot)(),
                               void (HDRPostProcessingDockWidget::*onSlot)(),
                               void (HDRPostProcessingDockWidget::*randomSlot)()) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        reset = iconButton("FarbfilterToDefault", tr(resetTip), QSize(18, 18), false);
        reset->setEnabled(false);
        on = iconButton(icon, tr(tooltip), QSize(0, 24), true);
        on->setText(QStringLiteral("  ") + tr(text));
        random = iconButton("GrainRandom", tr("Tooltip AnalogGrain Random"), QSize(24, 24), false);
        random->setEnabled(false);
        for (QPushButton* b : {reset, on, random})
            row->addWidget(b);
        connect(reset, &QPushButton::clicked, this, resetSlot);
        connect(on, &QPushButton::clicked, this, onSlot);
        connect(random, &QPushButton::clicked, this, randomSlot);
    };

    switchRow(m_pGrainAnalogResetButton, m_pGrainAnalogButton, m_pGrainAnalogRandomButton,
              QT_TR_NOOP("Tooltip AnalogGrain Reset"), QT_TR_NOOP("Natürliches Filmkorn"), "InfoArea_Grain",
              QT_TR_NOOP("Tooltip AnalogGrain"), &HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked,
              &HDRPostProcessingDockWidget::GrainAnalogButtonClicked,
              &HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked);
    auto* shapes = new QHBoxLayout;
    layout->addLayout(shapes);
    // The icons are GrainForm1 to GrainForm6, and the first button is one pixel taller than the
    // others.
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = iconButton(QStringLiteral("GrainForm%1").arg(i + 1).toLatin1().constData(),
                                    tr("Tooltip AnalogGrain Formbutton"), QSize(0, i == 0 ? 25 : 24), true);
        b->setFlat(true);
        b->hide();
        shapes->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked);
        m_pGrainAnalogFormButtons[i] = b;
    }
    m_pGrainAnalogISOSlider = slider(tr("ISO"), QStringLiteral(" "), 6400, 100.0f / 6400.0f, IsoGroove(),
                                     tr("tooltip AnalogGrain Iso Slider"),
                                     &HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged);
    m_pGrainAnalogSizeSlider =
        slider(tr("Größe"), QStringLiteral("%"), 100, 0.1f,
               QStringLiteral("stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, "
                              "stop:0.26 #575757, stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, "
                              "stop:0.68 #5f5f5f, stop:0.82 #9f9f9f, stop:1 #5b5b5b"),
               tr("tooltip AnalogGrain Size Slider"), &HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged);
    auto* ranges = new QHBoxLayout;
    layout->addLayout(ranges);
    const char* const rangeTips[4] = {QT_TR_NOOP("Tooltip AnalogGrain maskbutton vollständig"),
                                      QT_TR_NOOP("Tooltip AnalogGrain maskbutton lichter"),
                                      QT_TR_NOOP("Tooltip AnalogGrain maskbutton schatten"),
                                      QT_TR_NOOP("Tooltip AnalogGrain maskbutton lichter+schatten")};
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = iconButton(QStringLiteral("GrainMask%1").arg(i + 1).toLatin1().constData(),
                                    tr(rangeTips[i]), QSize(0, 25), true);
        b->setFlat(true);
        b->hide();
        ranges->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
        m_pGrainAnalogMaskButtons[i] = b;
    }
    layout->addSpacing(8);

    switchRow(m_pGrainFraktalResetButton, m_pGrainFraktalButton, m_pGrainFraktalRandomButton,
              QT_TR_NOOP("Tooltip FraktalGrain Reset"), QT_TR_NOOP("Fraktales Filmkorn"), "InfoArea_GrainFraktal",
              QT_TR_NOOP("Tooltip FraktalGrain"), &HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked,
              &HDRPostProcessingDockWidget::GrainFraktalButtonClicked,
              &HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked);
    // The fractal ISO slider is centred at 200 on the 0 to 6400 scale, where the natural grain
    // slider is centred at 100.
    m_pGrainFraktalISOSlider = slider(tr("ISO"), QStringLiteral(" "), 6400, 200.0f / 6400.0f, IsoGroove(),
                                      tr("tooltip FraktalGrain Iso Slider"),
                                      &HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged);
    m_pGrainFraktalIterationSlider =
        slider(tr("Qualität"), QStringLiteral("%"), 100, 0.5f, QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"),
               tr("tooltip FraktalGrain Iteration Slider"),
               &HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged);

    GrainAnalogReset();
    GrainFraktalReset();
    GrainAreaUpdate();
}

// Does nothing until the panel is built. It switches the grain off and brings back the first
// shape, the first range, the random value 0.5 and both slider centres. It does not re-render; the
// callers decide that.
void HDRPostProcessingDockWidget::GrainAnalogReset()
{
    if (!m_pGrainAnalogButton)
        return;
    m_pGrainAnalogButton->setChecked(false);
    for (int i = 0; i < 6; ++i)
        m_pGrainAnalogFormButtons[i]->setChecked(i == 0);
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogISOSlider->SetToCenterValue();
    m_pGrainAnalogSizeSlider->SetToCenterValue();
    for (int i = 0; i < 4; ++i)
        m_pGrainAnalogMaskButtons[i]->setChecked(i == 0);
}

void HDRPostProcessingDockWidget::GrainFraktalReset()
{
    if (!m_pGrainFraktalButton)
        return;
    m_pGrainFraktalButton->setChecked(false);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalISOSlider->SetToCenterValue();
    m_pGrainFraktalIterationSlider->SetToCenterValue();
}

// Shows each grain's controls only while its switch is on. It enables the reset button when the
// switch is on or a setting differs from its default. IsGrainAnalogActive and IsGrainFraktalActive
// read that reset state, so a grain with its switch off but the ISO slider moved still counts as
// active. The natural grain test looks at the sliders and the first shape button, but not at the
// range buttons.
void HDRPostProcessingDockWidget::GrainAreaUpdate()
{
    if (!m_pGrainAnalogButton)
        return;
    const bool analog = m_pGrainAnalogButton->isChecked();
    m_pGrainAnalogRandomButton->setEnabled(analog);
    for (QPushButton* b : m_pGrainAnalogFormButtons)
        b->setVisible(analog);
    for (QPushButton* b : m_pGrainAnalogMaskButtons)
        b->setVisible(analog);
    m_pGrainAnalogISOSlider->setVisible(analog);
    m_pGrainAnalogSizeSlider->setVisible(analog);
    m_pGrainAnalogResetButton->setEnabled(analog || Moved(m_pGrainAnalogISOSlider) ||
                                          Moved(m_pGrainAnalogSizeSlider) ||
                                          !m_pGrainAnalogFormButtons[0]->isChecked());

    const bool fraktal = m_pGrainFraktalButton->isChecked();
    m_pGrainFraktalRandomButton->setEnabled(fraktal);
    m_pGrainFraktalISOSlider->setVisible(fraktal);
    m_pGrainFraktalIterationSlider->setVisible(fraktal);
    m_pGrainFraktalResetButton->setEnabled(fraktal || Moved(m_pGrainFraktalISOSlider) ||
                                           Moved(m_pGrainFraktalIterationSlider));
}

void HDRPostProcessingDockWidget::GrainRecalcImage()
{
    // Every grain change that affects the image re-renders through this one call.
    UpdatePostProcessing(true, true);
}

// Derives the next random value from the current one. For v = 0.5, a = 19303, and a + a·65536 is
// rounded to float precision before the conversion to an integer. The low 15 bits of RZ_rand
// divided by 32767 give a value from 0 to 1. For v in that range the seed stays below 2^31.
float HDRPostProcessingDockWidget::GrainNextRandomValue(float v)
{
    // Single precision throughout: the seed is the float sum truncated.
    const float a = 16384.0f * v + 11111.0f;
    const float seed = a + a * 65536.0f;
    RZ_UI_SetRandomSeed((int)(int64_t)seed);
    return (float)(RZ_rand() & 0x7fff) / 32767.0f;
}

bool HDRPostProcessingDockWidget::IsGrainAnalogActive() const
{
    // False before the panel is built. After that it follows the reset button state set in
    // GrainAreaUpdate.
    return m_pGrainAnalogResetButton && m_pGrainAnalogResetButton->isEnabled();
}

bool HDRPostProcessingDockWidget::IsGrainFraktalActive() const
{
    return m_pGrainFraktalResetButton && m_pGrainFraktalResetButton->isEnabled();
}

void HDRPostProcessingDockWidget::GrainAnalogButtonClicked()
{
    // Runs for both on and off, because either one changes the image.
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked()
{
    // The new pattern value is seeded from the previous one, starting at 0.5 after a reset.
    m_pGrainAnalogRandomValue = GrainNextRandomValue(m_pGrainAnalogRandomValue);
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked()
{
    const bool turnedOn = SelectOne(m_pGrainAnalogFormButtons, 6, sender());
    GrainAreaUpdate();
    // Only a newly chosen shape changes the image. Clicking the shape that is already selected
    // re-renders nothing.
    if (turnedOn)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked()
{
    const bool turnedOn = SelectOne(m_pGrainAnalogMaskButtons, 4, sender());
    GrainAreaUpdate();
    if (turnedOn)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked()
{
    // The state is read before the reset switches the grain off. If the grain was off, its
    // settings did not affect the image, so there is nothing to re-render.
    const bool wasOn = m_pGrainAnalogButton->isChecked();
    GrainAnalogReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalButtonClicked()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked()
{
    m_pGrainFraktalRandomValue = GrainNextRandomValue(m_pGrainFraktalRandomValue);
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged()
{
    GrainAreaUpdate();
    GrainRecalcImage();
}

void HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked()
{
    // Same rule as the natural grain reset: re-render only when the fractal grain was on before.
    const bool wasOn = m_pGrainFraktalButton->isChecked();
    GrainFraktalReset();
    GrainAreaUpdate();
    if (wasOn)
        GrainRecalcImage();
}
