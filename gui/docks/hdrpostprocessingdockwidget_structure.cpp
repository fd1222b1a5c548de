// The structure assistant ("Struktur-Assistent"): a scene type with up to four named
// image classes, an amount per class and a smoothing amount, remembered per type, and a
// display switch. Every change goes to the presets as their structure data; runs use
// only the display switch (while on they leave out the optimiser). Built hidden.
// GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// One image class of a structure type: the slider's caption and the end colour of its groove.
struct SClass {
    const char* name;  // null: slider hidden, named "leer"
    // Six hex digits placed after "stop:1 #" in setStructureType to end the slider's groove
    // gradient.
    const char* groove;
};

// One scene type: its button icon, its tooltip, and up to four classes with one colour each.
struct SType {
    const char* icon;
    const char* tooltip;
    SClass classes[4];
    // Copied into m_iStructureColors when the type is chosen and handed to the presets with the
    // structure data.
    int colours[4];
};

// Marks the strings for translation under the dock's context without translating them here; tr()
// translates them where they are shown.
#define NOOP(text) QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", text)
// Indexed by type number, the same index as m_pStructureTypButtons. Entry 0 has no icon and no
// classes, so every slider stays hidden. The last three types leave their fourth class unnamed, so
// the fourth slider is hidden for them.
const SType kTypes[HDRPostProcessingDockWidget::kStructureTypes] = {
    {nullptr, NOOP("tooltip Struktur Typ keiner"), {}, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    {"StrukturTyp_01_Wiese", NOOP("tooltip Struktur Typ Landschaft"),
     {{NOOP("organisch"), "7fdf7f"}, {NOOP("blauer Himmel"), "7f7fdf"}, {NOOP("Wolken/Nebel"), "dfdfdf"},
      {NOOP("andere"), "df7fdf"}},
     {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_02_Altstadt", NOOP("tooltip Struktur Typ Altstadt"),
     {{NOOP("Himmel"), "7f7fdf"}, {NOOP("Holz/Steine"), "dfaf7f"}, {NOOP("Beton/Wolken"), "dfdfdf"},
      {NOOP("andere"), "df7fdf"}},
     {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_03_Strand", NOOP("tooltip Struktur Typ Strand"),
     {{NOOP("Sand"), "dfbf7f"}, {NOOP("Wasser/Himmel"), "7f7fdf"}, {NOOP("Wolken/Gischt"), "dfdfdf"},
      {NOOP("andere"), "df7fdf"}},
     {0xDFBF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
    {"StrukturTyp_04_Blume", NOOP("tooltip Struktur Typ Blumen"),
     {{NOOP("Himmel"), "7f7fdf"}, {NOOP("Blüten"), "df7f7f"}, {NOOP("organisch"), "7fdf7f"},
      {NOOP("andere"), "df7fdf"}},
     {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_05_Wald", NOOP("tooltip Struktur Typ Wald"),
     {{NOOP("grünes Laub"), "7fdf7f"}, {NOOP("Herbstlaub"), "df9f7f"}, {NOOP("Himmel/Wolken"), "7f7fdf"},
      {NOOP("andere"), "df7fdf"}},
     {0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_06_Wuste", NOOP("tooltip Struktur Typ Wüste"),
     {{NOOP("Sand/Steine"), "dfaf7f"}, {NOOP("organisch"), "7fdf7f"}, {NOOP("Himmel/Wolken"), "7f7fdf"},
      {NOOP("andere"), "df7fdf"}},
     {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}},
    {"StrukturTyp_07_Schneeberg", NOOP("tooltip Struktur Typ Schneeberge"),
     {{NOOP("Schnee/Wolken"), "dfdfdf"}, {NOOP("blauer Himmel"), "7f7fdf"}, {NOOP("organisch"), "7fdf7f"},
      {NOOP("andere"), "df7fdf"}},
     {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}},
    {"StrukturTyp_08_Sharpness", NOOP("tooltip Struktur Typ Schärfe"),
     {{NOOP("hohe Schärfe"), "df7f7f"}, {NOOP("mittlere Schärfe"), "7fdf7f"}, {NOOP("geringe Schärfe"), "7f7fdf"},
      {nullptr, "dfdfdf"}},
     {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}},
    {"StrukturTyp_09_Luminanz", NOOP("tooltip Struktur Typ Helligkeit"),
     {{NOOP("Lichter"), "dfdf7f"}, {NOOP("Mitteltöne"), "bfbfbf"}, {NOOP("Schatten"), "7f7fdf"}, {nullptr, "dfdfdf"}},
     {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}},
    {"StrukturTyp_10_Saturation", NOOP("tooltip Struktur Typ Farbe"),
     {{NOOP("kräftige Farbe"), "df7f7f"}, {NOOP("normale Farbe"), "afaf5f"}, {NOOP("gringe Farbe"), "afafaf"},
      {nullptr, "dfdfdf"}},
     {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}},
};
#undef NOOP

// Sets the four class sliders to target unless all are there already; whether it did.
bool SetClassSlidersTo(HDRSlider* const* sliders, float target)
{
    // Because of the short-circuit, once one slider differs the rest are not read.
    bool differs = false;
    for (int i = 0; i < 4; ++i)
        differs = differs || sliders[i]->GetValueF() != target;
    if (differs)
        for (int i = 0; i < 4; ++i)
            sliders[i]->SetValueF(target);
    // A false return lets the Zero and Full buttons skip the hand-over and the recompute when
    // nothing changed.
    return differs;
}

}  // namespace

void HDRPostProcessingDockWidget::InitializeStructureDetection()
{
    QGroupBox* group = AddPanelGroup(ePANEL_STRUCTURE, tr("Struktur-Assistent"), tr("tooltip Struktur-Assistent"));
    auto* layout = new QVBoxLayout(group);
    const auto row = [&] {
        auto* r = new QHBoxLayout;
        r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        r->setSpacing(21);
        layout->addLayout(r);
        return r;
    };
    const auto button = [&](const char* icon, const QString& tooltip, QSize size, bool checkable,
                            void (HDRPostProcessingDockWidget::*slot)()) {
        // A null icon name gives an empty icon; only type 0 passes one.
        auto* b = new QPushButton(icon ? NevkoThemeIcon(QLatin1String(icon)) : QIcon(), QString(), group);
        b->setToolTip(GUI::KitTooltip(tooltip));
        b->setFixedSize(size);
        b->setCheckable(checkable);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    for (int t = 0; t < kStructureTypes; ++t) {
        // Type 0 has no icon, so its button is narrower and shows "-" as text.
        m_pStructureTypButtons[t] = button(kTypes[t].icon, tr(kTypes[t].tooltip), t == 0 ? QSize(20, 22) : QSize(32, 22),
                                           true, &HDRPostProcessingDockWidget::structureTypButtonClicked);
        if (t == 0)
            m_pStructureTypButtons[t]->setText(QStringLiteral("-"));
    }
    // The display switch shares the type buttons' slot. It matches no type button there, so
    // clicking it only hands over the data and reruns.
    m_pStructureDisplayButton = button("StructureShowDetection", tr("tooltip Struktur anzeigen"), QSize(20, 22), true,
                                       &HDRPostProcessingDockWidget::structureTypButtonClicked);
    m_pStructureToZeroButton = button("StrukturSetValue", tr("tooltip Struktur Typ Zero"), QSize(20, 18), false,
                                      &HDRPostProcessingDockWidget::structureTypToZeroButtonClicked);
    m_pStructureToFullButton = button("StrukturSetValue", tr("tooltip Struktur Typ Full"), QSize(20, 18), false,
                                      &HDRPostProcessingDockWidget::structureTypToFullButtonClicked);
    // Row one holds types 0 to 5 and the display switch; row two holds Zero, types 6 to 10 and
    // Full.
    QHBoxLayout* first = row();
    for (int t = 0; t <= 5; ++t)
        first->addWidget(m_pStructureTypButtons[t]);
    first->addWidget(m_pStructureDisplayButton);
    QHBoxLayout* second = row();
    second->addWidget(m_pStructureToZeroButton);
    for (int t = 6; t <= 10; ++t)
        second->addWidget(m_pStructureTypButtons[t]);
    second->addWidget(m_pStructureToFullButton);

    const auto separator = [&] {
        auto* line = new QWidget(group);
        line->setFixedHeight(2);
        line->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+1;"), 0));
        layout->addWidget(line);
        return line;
    };
    const auto slider = [&](const QString& caption, const QString& groove, const QString& tooltip) {
        auto* s = new HDRSlider(group, caption, QStringLiteral("0%"), QStringLiteral("100%"), QStringLiteral("%"), 0,
                                100, 10, 1, false, groove);
        s->setToolTip(GUI::KitTooltip(tooltip));
        layout->addWidget(s);
        connect(s, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::structureSliderChanged);
        return s;
    };
    m_pStructureSeparators[0] = separator();
    // Each class slider starts at 1.0, the value the Full button sets. Its caption is a blank
    // until setStructureType names it.
    for (HDRSlider*& s : m_pStructureSliders) {
        s = slider(QStringLiteral(" "), QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"), tr("tooltip Struktur Slider"));
        s->SetCenterValueInt(50);
        s->SetValueF(1.0f);
    }
    m_pStructureSeparators[1] = separator();
    m_pStructureSmoothSlider =
        slider(tr("Glättung"),
               QStringLiteral("stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 "
                              "#3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, "
                              "stop:0.82 #bfbfbf, stop:1 #3f3f3f"),
               tr("tooltip Struktur Glättung Slider"));
    m_pStructureSmoothSlider->SetCenterValueInt(25);
    m_pStructureSmoothSlider->SetValueInt(25);
    // Type 0 hides the separators, the class sliders and the smoothing slider, and disables the
    // display, Zero and Full buttons.
    setStructureType(0);
    group->hide();
}

// Returns the highest checked type index, or 0 when no button is checked.
int HDRPostProcessingDockWidget::getStructureType() const
{
    int type = 0;
    for (int t = 0; t < kStructureTypes; ++t)
        if (m_pStructureTypButtons[t] && m_pStructureTypButtons[t]->isChecked())
            type = t;
    return type;
}

void HDRPostProcessingDockWidget::setStructureType(int type)
{
    // All buttons are unchecked first, even for an out-of-range type. That type then returns early
    // with none checked, so getStructureType gives 0.
    for (QPushButton* b : m_pStructureTypButtons)
        b->setChecked(false);
    if (type < 0 || type >= kStructureTypes)
        return;
    const bool on = type != 0;
    if (!on)
        m_pStructureDisplayButton->setChecked(false);
    m_pStructureDisplayButton->setEnabled(on);
    m_pStructureToZeroButton->setEnabled(on);
    m_pStructureToFullButton->setEnabled(on);
    m_pStructureTypButtons[type]->setChecked(true);
    for (QWidget* line : m_pStructureSeparators)
        line->setVisible(on);
    m_pStructureSmoothSlider->setVisible(on);
    const SType& t = kTypes[type];
    for (int i = 0; i < 4; ++i) {
        HDRSlider* s = m_pStructureSliders[i];
        const SClass& c = t.classes[i];
        // A class without a name stays hidden even for a type other than 0.
        s->setVisible(on && c.name);
        s->SetName(c.name ? tr(c.name) : tr("leer"));
        // Type 0's empty groove leaves each slider's groove as it was.
        s->SetStyleSheet(on ? QStringLiteral("stop:0 #3f3f3f, stop:1 #") + QLatin1String(c.groove) : QString());
        m_iStructureColors[i] = t.colours[i];
    }
}

// Signals are blocked, so structureSliderChanged does not run. The per-type memory and the presets
// are not updated by this call.
void HDRPostProcessingDockWidget::setStructureSliderValues(float smoothing, float v1, float v2, float v3, float v4)
{
    const float values[5] = {smoothing, v1, v2, v3, v4};
    HDRSlider* sliders[5] = {m_pStructureSmoothSlider, m_pStructureSliders[0], m_pStructureSliders[1],
                             m_pStructureSliders[2], m_pStructureSliders[3]};
    for (int i = 0; i < 5; ++i) {
        const QSignalBlocker block(sliders[i]);
        sliders[i]->SetValueF(values[i]);
    }
}

void HDRPostProcessingDockWidget::HandOverStructureData()
{
    const int type = getStructureType();
    float v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = m_pStructureSliders[i]->GetValueF();
    const float smoothing = m_pStructureSmoothSlider->GetValueF();
    const bool display = m_pStructureDisplayButton->isChecked();
    const int* c = m_iStructureColors;
    // The host receives the data for all presets; the current post-processing, when set, gets the
    // same values.
    m_pHost->SetAllStructureData(type, smoothing, v[0], v[1], v[2], v[3], display, c[0], c[1], c[2], c[3]);
    if (m_pCurrentPostProcessing)
        m_pCurrentPostProcessing->SetStructureData(type, smoothing, v[0], v[1], v[2], v[3], display, c[0], c[1],
                                                   c[2], c[3]);
}

void HDRPostProcessingDockWidget::structureTypButtonClicked()
{
    QObject* clicked = sender();
    for (int t = 0; t < kStructureTypes; ++t) {
        if (clicked != m_pStructureTypButtons[t])
            continue;
        // The previously chosen type is the last other button still checked. When no other is
        // checked, the current values are stored under type 0.
        int previous = 0;
        for (int o = 0; o < kStructureTypes; ++o)
            if (o != t && m_pStructureTypButtons[o]->isChecked())
                previous = o;
        // Saving the old type's values before loading the new type's lets each type keep its own
        // amounts across switches.
        for (int i = 0; i < 4; ++i)
            m_fStructureValues[previous][i] = m_pStructureSliders[i]->GetValueF();
        for (int i = 0; i < 4; ++i)
            m_pStructureSliders[i]->SetValueF(m_fStructureValues[t][i]);
        setStructureType(t);
    }
    HandOverStructureData();
    // With the display on, the result itself is recomputed; otherwise RecomputeWithPreviews is
    // used.
    if (m_pStructureDisplayButton->isChecked())
        UpdatePostProcessing(true, true);
    else
        RecomputeWithPreviews();
}

// Stores the amounts under the current type, so switching away and back restores them.
void HDRPostProcessingDockWidget::structureSliderChanged()
{
    const int type = getStructureType();
    for (int i = 0; i < 4; ++i)
        m_fStructureValues[type][i] = m_pStructureSliders[i]->GetValueF();
    HandOverStructureData();
    RecomputeWithPreviews();
}

void HDRPostProcessingDockWidget::structureTypToFullButtonClicked()
{
    if (SetClassSlidersTo(m_pStructureSliders, 1.0f)) {
        HandOverStructureData();
        RecomputeWithPreviews();
    }
}

void HDRPostProcessingDockWidget::structureTypToZeroButtonClicked()
{
    if (SetClassSlidersTo(m_pStructureSliders, 0.0f)) {
        HandOverStructureData();
        RecomputeWithPreviews();
    }
}
