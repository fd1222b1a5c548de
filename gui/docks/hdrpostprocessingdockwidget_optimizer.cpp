// The optimiser panel ("Optimierungs-Assistent"): five automatic corrections (DeNoise,
// Gamma, Contrast, Color, Sharpen), each switched on or off and shifted by a user trend U
// against the automatic value A that every preset run pushes; an opacity slider and one
// of twelve looks. The learned trend L of each kind comes from "optimizer.ini"
// (COptimizerTrendStore): switching a kind on starts it at U = L. GUI thread only; the
// preset runner reads the panel through the snapshot FillOptimizerPanelSettings takes.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "model/optimizertrends.h"
#include "runtime/themeicon.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QThread>

#include <algorithm>
#include <iostream>

namespace {

// Untranslated texts of one kind: button text, icon name, button tooltip, the low and high slider
// labels, and the slider tooltip. They are translated through tr() when the panel is built, which
// works because they are marked in this class's translation context.
struct SKindControls {
    const char* text;
    const char* icon;
    const char* tooltip;
    const char* low;
    const char* high;
    const char* sliderTooltip;
};

// One row per kind, in the same order as the clicked and moved slot arrays in
// InitializeOptimizerArea. The loop there pairs row k with slot k, so reordering one without the
// other wires a button to the wrong kind.
const SKindControls kKinds[HDRPostProcessingDockWidget::kOptimizerKinds] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), "OptimizerColor",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), "OptimizerScharf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")},
};

// The combo index of a look is its position here. FillOptimizerPanelSettings hands that index on
// as iOptimizerType, so the order is part of what the preset runner receives.
const char* const kTypes[12] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich kühl"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich warm"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Farbenfroh"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key Farbenfroh"),
};

void assertGuiThread()
{
    // Checked only in debug builds through Q_ASSERT, and it passes when no application object
    // exists yet.
    Q_ASSERT(!qApp || QThread::currentThread() == qApp->thread());
}

}  // namespace

QString HDRPostProcessingDockWidget::OptimizerFolder() const
{
    // A non-empty per-user path takes precedence over the host's folder. When both are empty,
    // every store call in this file is skipped.
    return m_sUserPath.isEmpty() ? m_pHost->UserFolder() : m_sUserPath;
}

// Fills the learned trend L of every kind, either from the store or with zeros.
void HDRPostProcessingDockWidget::OptimizerAllTrendsFromSettings()
{
    // Without a user folder there is no store: every learned trend is neutral.
    if (OptimizerFolder().isEmpty())
        std::fill(std::begin(m_fOptimizeTrend), std::end(m_fOptimizeTrend), 0.0f);
    else
        COptimizerTrendStore(OptimizerFolder()).ReadAll(m_fOptimizeTrend);
}

// Reads one kind's learned trend by name; it returns 0 when there is no folder.
float HDRPostProcessingDockWidget::GetSingleTrendFromSettings(const QString& kind) const
{
    return OptimizerFolder().isEmpty() ? 0.0f : COptimizerTrendStore(OptimizerFolder()).Trend(kind);
}

// Appends one record holding the on/off state of each kind and its user trend U, then rereads L so
// later switch-ons start from the updated learned values. A kind whose button does not exist yet
// counts as off.
void HDRPostProcessingDockWidget::OptimizerDataToSettings()
{
    bool on[kOptimizerKinds];
    for (int k = 0; k < kOptimizerKinds; ++k)
        on[k] = m_pOptimizeButtons[k] && m_pOptimizeButtons[k]->isChecked();
    if (!OptimizerFolder().isEmpty())
        COptimizerTrendStore(OptimizerFolder()).Append(on, m_fOptimizeUserTrend);
    // The new records count from the next time a kind is switched on; U stays.
    OptimizerAllTrendsFromSettings();
}

// Builds the rows in order: type, buttons, opacity, then a switch and slider for each kind. It
// ends by switching every kind off and syncing the summary buttons, so the panel starts with all
// sliders and the opacity slider hidden.
void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    QGroupBox* group = AddPanelGroup(ePANEL_OPTIMIZER, tr("Optimierungs-Assistent"),
                                     tr("tooltip Optimierungs-Assistent"));
    auto* layout = new QVBoxLayout(group);

    // Row 1: the look browser and the type combo.
    auto* typeRow = new QHBoxLayout;
    layout->addLayout(typeRow);
    m_pOptimizeTypBrowserButton = new QPushButton(NevkoThemeIcon(QStringLiteral("HDRBrowser")), QString(), group);
    m_pOptimizeTypBrowserButton->setCheckable(false);
    m_pOptimizeTypBrowserButton->setFixedSize(32, 26);
    m_pOptimizeTypBrowserButton->setToolTip(GUI::KitTooltip(tr("Tooltip OptimizerVarianten Browser Button")));
    typeRow->addWidget(m_pOptimizeTypBrowserButton);
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    m_pOptimizeTypComboBox = new GUI::CComboBox(group, false);
    for (const char* type : kTypes)
        m_pOptimizeTypComboBox->addItem(tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(26);
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    // Index 0 is the first look; the preset runner reads the index later rather than in this slot.
    m_pOptimizeTypComboBox->setCurrentIndex(0);
    m_pOptimizeTypComboBox->setToolTip(GUI::KitTooltip(tr("Tooltip OptimizeType Combobox")));
    typeRow->addWidget(m_pOptimizeTypComboBox);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);

    // Row 2: reset and the two summary buttons.
    auto* buttonRow = new QHBoxLayout;
    layout->addLayout(buttonRow);
    m_pOptimizeResetButton = new QPushButton(NevkoThemeIcon(QStringLiteral("ResetOptimizer")), QString(), group);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeResetButton->setCheckable(false);
    m_pOptimizeResetButton->setFixedSize(18, 18);
    // Starts disabled; EnableOptimizerResetButton enables it once a trend or the opacity moves
    // away from neutral.
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setToolTip(GUI::KitTooltip(tr("Tooltip Optimizer Reset")));
    buttonRow->addWidget(m_pOptimizeResetButton);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    // This lambda captures group and buttonRow by reference, so it is only valid while this method
    // runs.
    const auto summaryButton = [&](const QString& text, const QString& tooltip,
                                   void (HDRPostProcessingDockWidget::*slot)()) {
        auto* button = new QPushButton(text, group);
        button->setFlat(true);
        button->setCheckable(true);
        button->setFixedHeight(20);
        button->setToolTip(GUI::KitTooltip(tooltip));
        buttonRow->addWidget(button);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    // Both summary buttons are checkable so that they show state. SetAllActiveInactiveButtonState
    // checks exactly one of them.
    m_pOptimizeAllActiveButton = summaryButton(tr("Alle aktivieren"), tr("tooltip Optimize Alle aktivieren"),
                                               &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    m_pOptimizeAllInActiveButton =
        summaryButton(tr("Alle abschalten"), tr("tooltip Optimize Alles abschalten"),
                      &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);

    // Row 3: opacity.
    m_pOptimizeOpacitySlider = new HDRSlider(group, tr("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                             QStringLiteral("%"), 0, 100, 10, 1, false,
                                             QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pOptimizeOpacitySlider->setToolTip(GUI::KitTooltip(tr("tooltip OptimizerOpacity Slider")));
    // A value and centre of 1.0 mean full opacity. A reset returns the slider to this centre, and
    // the reset button treats any other value as a change.
    m_pOptimizeOpacitySlider->SetValueF(1.0f);
    m_pOptimizeOpacitySlider->SetCenterValueF(1.0f);
    m_pOptimizeOpacitySlider->hide();
    layout->addWidget(m_pOptimizeOpacitySlider);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);

    // Rows 4 to 13: switch and slider of each kind.
    void (HDRPostProcessingDockWidget::*clicked[kOptimizerKinds])() = {
        &HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked,
        &HDRPostProcessingDockWidget::optimizeGammaButtonClicked,
        &HDRPostProcessingDockWidget::optimizeContrastButtonClicked,
        &HDRPostProcessingDockWidget::optimizeColorButtonClicked,
        &HDRPostProcessingDockWidget::optimizeSharpenButtonClicked};
    // Like the clicked array above, indexed by kind in the order of kKinds.
    void (HDRPostProcessingDockWidget::*moved[kOptimizerKinds])() = {
        &HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged,
        &HDRPostProcessingDockWidget::optimizeGammaSliderChanged,
        &HDRPostProcessingDockWidget::optimizeContrastSliderChanged,
        &HDRPostProcessingDockWidget::optimizeColorSliderChanged,
        &HDRPostProcessingDockWidget::optimizeSharpenSliderChanged};
    for (int k = 0; k < kOptimizerKinds; ++k) {
        const SKindControls& c = kKinds[k];
        auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(c.icon)), tr(c.text), group);
        button->setCheckable(true);
        button->setFixedHeight(32);
        button->setToolTip(GUI::KitTooltip(tr(c.tooltip)));
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, clicked[k]);
        m_pOptimizeButtons[k] = button;
        auto* slider = new HDRSlider(group, QString(), tr(c.low), tr(c.high), QString(), 0, 100, 5, 1,
                                     false, QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        slider->setToolTip(GUI::KitTooltip(tr(c.sliderTooltip)));
        // A neutral 0.5 is shown until SetOptimizeSliderValueF supplies the automatic value A.
        slider->SetValueF(0.5f);
        slider->SetCenterValueF(0.5f);
        slider->hide();
        layout->addWidget(slider);
        connect(slider, &HDRSlider::valueUpdated, this, moved[k]);
        m_pOptimizeSliders[k] = slider;
    }
    SetAllOptimizerButtonsInActive();
    SetAllActiveInactiveButtonState();
}

QString HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(float a, float v)
{
    const auto stop = [](float at, const char* colour) {
        return QString::asprintf(", stop:%f %s", double(at), colour);
    };
    QString stops = QStringLiteral("stop:0 #5f5f5f");
    // When v equals a, only a thin light line at a remains.
    if (v == a) {
        stops += stop(a - 0.001f, "#5f5f5f") + stop(a, "#bfbfbf") + stop(v + 0.001f, "#5f5f5f");
    } else if (v > a) {
        stops += stop(a - 0.001f, "#5f5f5f") + stop(a, "#bfbfbf") + stop(v, "#bfbfbf") +
                 stop(v + 0.001f, "#5f5f5f");
    } else {
        stops += stop(v - 0.001f, "#5f5f5f") + stop(v, "#9f9f9f") + stop(a, "#9f9f9f") +
                 stop(a + 0.001f, "#5f5f5f");
    }
    return stops + QStringLiteral(", stop:1 #5f5f5f");
}

// Stores the automatic value A, shows A+U clamped to 0..1, and makes A the slider's centre.
// Example: A=0.7, U=0.5 shows 1.0. U itself is not reduced here, but the next slider move sets U
// from the shown value (1.0-0.7=0.3).
void HDRPostProcessingDockWidget::SetOptimizeSliderValueF(int kind, float value)
{
    HDRSlider* slider = m_pOptimizeSliders[kind];
    if (!slider)
        return;
    m_fOptimizeValue[kind] = value;
    slider->SetValueF(std::clamp(value + m_fOptimizeUserTrend[kind], 0.0f, 1.0f));
    slider->SetCenterValueF(value);
    // Clamping both values to 0.01..0.99 keeps the ±0.001 stops inside 0..1.
    const float shown = std::clamp(slider->GetValueF(), 0.01f, 0.99f);
    slider->SetStyleSheet(CalcOptimizeSliderStylesheet(std::clamp(value, 0.01f, 0.99f), shown));
    EnableOptimizerResetButton();
}

void HDRPostProcessingDockWidget::SetOptimizeDenoiseSliderValueF(float value)
{
    SetOptimizeSliderValueF(eOPT_DENOISE, value);
}
void HDRPostProcessingDockWidget::SetOptimizeGammaSliderValueF(float value)
{
    SetOptimizeSliderValueF(eOPT_GAMMA, value);
}
void HDRPostProcessingDockWidget::SetOptimizeContrastSliderValueF(float value)
{
    SetOptimizeSliderValueF(eOPT_CONTRAST, value);
}
void HDRPostProcessingDockWidget::SetOptimizeColorSliderValueF(float value)
{
    SetOptimizeSliderValueF(eOPT_COLOR, value);
}
void HDRPostProcessingDockWidget::SetOptimizeSharpenSliderValueF(float value)
{
    SetOptimizeSliderValueF(eOPT_SHARPEN, value);
}

// Pass 1 depends on the denoise switch alone. The null check lets this be asked before the panel
// is built.
bool HDRPostProcessingDockWidget::IsOptimizerPass1Active() const
{
    assertGuiThread();
    return m_pOptimizeButtons[eOPT_DENOISE] && m_pOptimizeButtons[eOPT_DENOISE]->isChecked();
}

// Pass 2 runs when any of the four kinds after denoise is on.
bool HDRPostProcessingDockWidget::IsOptimizerPass2Active() const
{
    assertGuiThread();
    for (int k = eOPT_GAMMA; k <= eOPT_SHARPEN; ++k)
        if (m_pOptimizeButtons[k] && m_pOptimizeButtons[k]->isChecked())
            return true;
    return false;
}

// Takes a snapshot for the preset runner. U is reported even for kinds that are off. With no
// widgets, opacity falls back to 1.0 and the type to 0, and a currentIndex of -1 from an empty
// combo becomes 0.
void HDRPostProcessingDockWidget::FillOptimizerPanelSettings(SPostProcessingPanels& panels) const
{
    assertGuiThread();
    for (int k = 0; k < kOptimizerKinds; ++k) {
        panels.bOptimize[k] = m_pOptimizeButtons[k] && m_pOptimizeButtons[k]->isChecked();
        panels.fOptimizeTrend[k] = m_fOptimizeUserTrend[k];
    }
    panels.fOptimizerOpacity = m_pOptimizeOpacitySlider ? m_pOptimizeOpacitySlider->GetValueF() : 1.0f;
    panels.iOptimizerType = m_pOptimizeTypComboBox ? std::max(0, m_pOptimizeTypComboBox->currentIndex()) : 0;
}

// Each kind's slider is visible only while its switch is on, and the opacity slider only while at
// least one kind is on. Sliders are dereferenced only for kinds whose button exists, because both
// are created in the same loop pass.
void HDRPostProcessingDockWidget::SetupOptimizeSlidersByButtons()
{
    bool any = false;
    for (int k = 0; k < kOptimizerKinds; ++k) {
        if (!m_pOptimizeButtons[k])
            continue;
        const bool on = m_pOptimizeButtons[k]->isChecked();
        m_pOptimizeSliders[k]->setVisible(on);
        any = any || on;
    }
    if (m_pOptimizeOpacitySlider)
        m_pOptimizeOpacitySlider->setVisible(any);
    EnableOptimizerResetButton();
}

void HDRPostProcessingDockWidget::EnableOptimizerResetButton()
{
    if (!m_pOptimizeResetButton)
        return;
    // The button is enabled when the opacity differs from 1 by more than 0.001, or when any U or L
    // has a magnitude of at least 0.01. A lone U of 0.005 therefore leaves it disabled.
    bool enable = m_pOptimizeOpacitySlider && std::abs(m_pOptimizeOpacitySlider->GetValueF() - 1.0f) > 0.001f;
    for (int k = 0; k < kOptimizerKinds; ++k)
        enable = enable || std::abs(m_fOptimizeUserTrend[k]) >= 0.01f || std::abs(m_fOptimizeTrend[k]) >= 0.01f;
    m_pOptimizeResetButton->setEnabled(enable);
}

void HDRPostProcessingDockWidget::SetAllActiveInactiveButtonState()
{
    if (!m_pOptimizeAllActiveButton)
        return;
    bool any = false;
    // Kinds whose button does not exist yet count as off.
    for (QPushButton* button : m_pOptimizeButtons)
        any = any || (button && button->isChecked());
    m_pOptimizeAllActiveButton->setChecked(any);
    m_pOptimizeAllInActiveButton->setChecked(!any);
}

// Restarts every kind at U = L, including kinds that were already on, so their user adjustments
// are dropped. setChecked does not emit clicked, so the per-kind slots do not run; the sync calls
// below stand in for them.
void HDRPostProcessingDockWidget::SetAllOptimizerButtonsActive()
{
    for (int k = 0; k < kOptimizerKinds; ++k) {
        m_pOptimizeButtons[k]->setChecked(true);
        m_fOptimizeUserTrend[k] = m_fOptimizeTrend[k];
    }
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

// Switching off keeps each U, so a kind switched on by its own button starts again from L anyway.
void HDRPostProcessingDockWidget::SetAllOptimizerButtonsInActive()
{
    for (QPushButton* button : m_pOptimizeButtons)
        button->setChecked(false);
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

// Switching a kind on restarts it at its learned trend; switching it off keeps U. The update runs
// in both cases.
void HDRPostProcessingDockWidget::OptimizeButtonClicked(int kind)
{
    if (m_pOptimizeButtons[kind]->isChecked())
        m_fOptimizeUserTrend[kind] = m_fOptimizeTrend[kind];
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::OptimizeSliderChanged(int kind)
{
    // U is the offset of the shown value from A. Example: A=0.4 with the slider at 0.55 gives
    // U=0.15.
    m_fOptimizeUserTrend[kind] = m_pOptimizeSliders[kind]->GetValueF() - m_fOptimizeValue[kind];
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked() { OptimizeButtonClicked(eOPT_DENOISE); }
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked() { OptimizeButtonClicked(eOPT_GAMMA); }
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked() { OptimizeButtonClicked(eOPT_CONTRAST); }
void HDRPostProcessingDockWidget::optimizeColorButtonClicked() { OptimizeButtonClicked(eOPT_COLOR); }
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked() { OptimizeButtonClicked(eOPT_SHARPEN); }
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged() { OptimizeSliderChanged(eOPT_DENOISE); }
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged() { OptimizeSliderChanged(eOPT_GAMMA); }
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged() { OptimizeSliderChanged(eOPT_CONTRAST); }
void HDRPostProcessingDockWidget::optimizeColorSliderChanged() { OptimizeSliderChanged(eOPT_COLOR); }
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged() { OptimizeSliderChanged(eOPT_SHARPEN); }

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    UpdatePostProcessing(true, true);
}

// The new index is ignored here; it is read from the combo when the panel snapshot is taken.
void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::cout << "HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()" << std::endl;
    UpdatePostProcessing(true, true);
}

// If gamma or clarity is off, asks the user first, and declining aborts before the launcher opens.
// The launcher then drives the combo through the callbacks set up below.
void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // A fair comparison of the looks needs the tonal and the clarity correction.
    const bool switchOn = !m_pOptimizeButtons[eOPT_GAMMA]->isChecked() || !m_pOptimizeButtons[eOPT_CONTRAST]->isChecked();
    if (switchOn &&
        !m_pHost->Ask(this, tr("Optimierungen einschalten?"),
                      tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
                         "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?")))
        return;
    GUI::CComboBox* combo = m_pOptimizeTypComboBox;
    SVariantChoice choice;
    choice.count = combo->count();
    choice.current = combo->currentIndex();
    // setChecked emits no clicked, so OptimizeButtonClicked is called directly to set U = L and
    // refresh the panel.
    choice.prepare = [this] {
        for (int kind : {int(eOPT_GAMMA), int(eOPT_CONTRAST)})
            if (!m_pOptimizeButtons[kind]->isChecked()) {
                m_pOptimizeButtons[kind]->setChecked(true);
                OptimizeButtonClicked(kind);
            }
    };
    choice.name = [combo](int k) { return combo->itemText(k); };
    // applyVariant shows a look and recomputes the preset for it. applyChosen only sets the index,
    // and recompute re-runs the preset without changing the index.
    choice.applyVariant = [this, combo](int k) {
        combo->SetCurrentIndex(k, true);
        RecomputePreset();
    };
    choice.applyChosen = [combo](int k) { combo->SetCurrentIndex(k, true); };
    choice.recompute = [this] { RecomputePreset(); };
    // Unless the launcher returns -2, previews are rebuilt when the presets dock is visible.
    if (RunVariantLauncher(choice) != -2 && m_pHost->PresetsDockVisible())
        m_pHost->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    SetAllOptimizerButtonsActive();
    SetAllActiveInactiveButtonState();
    // The slider rows change the panel's height, so a visible panel is resized to fit.
    if (m_pPanels[ePANEL_OPTIMIZER] && m_pPanels[ePANEL_OPTIMIZER]->isVisible())
        m_pPanels[ePANEL_OPTIMIZER]->adjustSize();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    SetAllOptimizerButtonsInActive();
    SetAllActiveInactiveButtonState();
    if (m_pPanels[ePANEL_OPTIMIZER] && m_pPanels[ePANEL_OPTIMIZER]->isVisible())
        m_pPanels[ePANEL_OPTIMIZER]->adjustSize();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    // The confirmation is asked only when the host has security questions enabled.
    if (m_pHost->SecurityQuestions() &&
        !m_pHost->Ask(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?")))
        return;
    OptimizeReset();
}

// Deletes the stored trends and zeroes U and L, then reapplies each A so every slider shows its
// centre again. The opacity returns to 1.0, which leaves the reset button disabled.
void HDRPostProcessingDockWidget::OptimizeReset()
{
    if (!OptimizerFolder().isEmpty())
        COptimizerTrendStore(OptimizerFolder()).Remove();
    for (int k = 0; k < kOptimizerKinds; ++k) {
        m_fOptimizeUserTrend[k] = 0.0f;
        m_fOptimizeTrend[k] = 0.0f;
    }
    for (int k = 0; k < kOptimizerKinds; ++k)
        SetOptimizeSliderValueF(k, m_fOptimizeValue[k]);
    if (m_pOptimizeOpacitySlider)
        m_pOptimizeOpacitySlider->SetToCenterValue();
    EnableOptimizerResetButton();
    // Only when the post-processing view is active are previews stopped, the image updated and the
    // previews recreated, in that order.
    if (m_pHost->PostProcessingView()) {
        m_pHost->StopAllPreviews();
        UpdatePostProcessing(true, true);
        m_pHost->CreateAllPreviews(true);
    }
}

// Saves each kind's on-state, U and L. RecoverOptimizerForBatchProcessing restores them from these
// fields, so it reads whatever was saved here last.
void HDRPostProcessingDockWidget::RememberOptimizerForBatchProcessing()
{
    for (int k = 0; k < kOptimizerKinds; ++k) {
        m_bBatchOptimize[k] = m_pOptimizeButtons[k]->isChecked();
        m_fBatchUserTrend[k] = m_fOptimizeUserTrend[k];
        m_fBatchTrend[k] = m_fOptimizeTrend[k];
    }
}

void HDRPostProcessingDockWidget::RecoverOptimizerForBatchProcessing()
{
    for (int k = 0; k < kOptimizerKinds; ++k) {
        m_pOptimizeButtons[k]->setChecked(m_bBatchOptimize[k]);
        m_fOptimizeUserTrend[k] = m_fBatchUserTrend[k];
        m_fOptimizeTrend[k] = m_fBatchTrend[k];
    }
    // Restoring the checked state does not run the button slots, so slider visibility and the
    // summary buttons are resynced here.
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}
