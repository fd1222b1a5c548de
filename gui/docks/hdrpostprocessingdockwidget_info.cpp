// The information panel ("Informations-Assistent") of the expert layout: one line per
// whole-image assistant that acts on the picture (film type, optimiser, colour toning,
// natural and fractal grain), each with a button that jumps to the finishing layout and a
// clear button that switches the assistant off; "keine Sonderfunktionen aktiv" when none
// is. The panel keeps no state: RecalcExpertInfoArea derives it from the other panels.
// GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct SInfoLine {
    const char* jumpIcon;
    const char* jumpTooltip;
    const char* text;
    const char* clearIcon;
    const char* clearTooltip;
};

const SInfoLine kInfoLines[HDRPostProcessingDockWidget::eINFO_NONE] = {
    {"InfoArea_Fotofilm", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_Farbtonung", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbtonung aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Clear Button")},
    {"InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
};

// ---- The film-type, colour-toning and grain states -------------------------------------
// The one place the information panel reads those three panels: whether the film-type
// selection is off its first entry (clear: the film-type reset button), whether any of the
// eight tone buttons is checked (clear: the toning reset button), and whether the natural
// and the fractal grain reset buttons are enabled (clear: those buttons).
void ReadFilmToningGrainStates(const HDRPostProcessingDockWidget& dock,
                               HDRPostProcessingDockWidget::SInfoAssistants& states)
{
    using Dock = HDRPostProcessingDockWidget;
    // A film type other than the first entry; a toning type; each grain while its reset
    // button is enabled. Each line's clear button clicks that panel's reset.
    states.active[Dock::eINFO_FILMTYPE] = dock.FilmTypeSelectionIndex() > 0;
    states.clear[Dock::eINFO_FILMTYPE] = dock.FilmTypeResetButton();
    states.active[Dock::eINFO_COLORTONES] = dock.GetColorTonesMode() != 0;
    states.clear[Dock::eINFO_COLORTONES] = dock.ColorTonesResetButton();
    states.active[Dock::eINFO_GRAINANALOG] = dock.IsGrainAnalogActive();
    states.clear[Dock::eINFO_GRAINANALOG] = dock.GrainAnalogResetButton();
    states.active[Dock::eINFO_GRAINFRACTAL] = dock.IsGrainFraktalActive();
    states.clear[Dock::eINFO_GRAINFRACTAL] = dock.GrainFraktalResetButton();
}

}  // namespace

void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    QGroupBox* group =
        AddPanelGroup(ePANEL_EXPERTINFO, tr("Informations-Assistent"), tr("tooltip Informations-Assistent"));
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    const auto iconButton = [group](const char* icon, const QString& tooltip) {
        auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(icon)), QString(), group);
        button->setFlat(true);
        button->setCheckable(false);
        button->setFixedSize(20, 20);
        button->setToolTip(GUI::KitTooltip(tooltip));
        return button;
    };
    for (int i = 0; i < eINFO_NONE; ++i) {
        const SInfoLine& l = kInfoLines[i];
        auto* line = new QWidget(group);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        m_pInfoJumpButtons[i] = iconButton(l.jumpIcon, tr(l.jumpTooltip));
        row->addWidget(m_pInfoJumpButtons[i]);
        row->addWidget(new QLabel(tr(l.text), line), 1);
        m_pInfoClearButtons[i] = iconButton(l.clearIcon, tr(l.clearTooltip));
        row->addWidget(m_pInfoClearButtons[i]);
        connect(m_pInfoJumpButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::finishModeButtonClicked);
        connect(m_pInfoClearButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
        layout->addWidget(line);
        m_pInfoLines[i] = line;
    }
    m_pInfoLines[eINFO_NONE] = new QLabel(tr("keine Sonderfunktionen aktiv"), group);
    layout->addWidget(m_pInfoLines[eINFO_NONE]);
}

HDRPostProcessingDockWidget::SInfoAssistants HDRPostProcessingDockWidget::InfoAssistants() const
{
    if (m_InfoSource)
        return m_InfoSource();
    SInfoAssistants states;
    ReadFilmToningGrainStates(*this, states);
    states.active[eINFO_OPTIMIZER] = m_pOptimizeAllActiveButton && m_pOptimizeAllActiveButton->isChecked();
    states.clear[eINFO_OPTIMIZER] = m_pOptimizeAllInActiveButton;
    return states;
}

void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    if (!m_pInfoLines[eINFO_NONE])
        return;
    const SInfoAssistants states = InfoAssistants();
    bool any = false;
    for (int i = 0; i < eINFO_NONE; ++i) {
        m_pInfoLines[i]->setVisible(states.active[i]);
        any = any || states.active[i];
    }
    m_pInfoLines[eINFO_NONE]->setVisible(!any);
}

void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    QObject* clicked = sender();
    const SInfoAssistants states = InfoAssistants();
    for (int i = 0; i < eINFO_NONE; ++i)
        // A programmatic click: the control's own slot runs (a disabled one ignores it).
        if (clicked == m_pInfoClearButtons[i] && states.clear[i])
            states.clear[i]->click();
    RecalcExpertInfoArea();
}
