// The dock's column of side panels and the services the panels share: the builders in
// column order, the two mode layouts, handing a panel change to the current preset, the
// open state of the collapsible groups, the operator hover help and the style refresh.
// Every panel builder lives in the file of its panel group.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/postprocessing.h"
#include "model/ppoperatordefinitions.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// Settings keys under which CollapsiblesToSettings stores, and CollapsiblesFromSettings reads
// back, the open state of the radar group and the post-processing group.
const char* const kRadarKey = "PostProcessingDock/Radar";
const char* const kPostProcessKey = "PostProcessingDock/PostProcess";

}  // namespace

// Panels appear in the column in the order their builders call this, since each group is appended
// to the content layout. The m_pPanels entry is what SetupDockWidgetByMode later shows or hides.
// An empty tooltip key leaves the group without a tooltip.
QGroupBox* HDRPostProcessingDockWidget::AddPanelGroup(EPanel panel, const QString& title,
                                                      const QString& tooltipKey)
{
    auto* group = new QGroupBox(title, this);
    group->setMinimumWidth(kPanelWidth);
    group->setMaximumWidth(kPanelWidth);
    if (!tooltipKey.isEmpty())
        group->setToolTip(GUI::KitTooltip(tooltipKey));
    ContentLayout()->addWidget(group);
    m_pPanels[panel] = group;
    return group;
}

// QT_TR_NOOP only marks the table strings for translation; tr() in the loop translates them. The
// three export entries get height 46 and cancel gets 36.
void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // Shown only when a host application handed the picture over (host export panel).
    const struct {
        const char* text;
        const char* icon;
        const char* tooltip;
        int height;
    } buttons[eEXPORT_COUNT] = {
        {QT_TR_NOOP("Export -> Lightroom"), "PluginSendTo", QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46},
        {QT_TR_NOOP("Export -> Photoshop"), "PluginSendTo", QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46},
        {QT_TR_NOOP("Export -> Photoshop Elements"), "PluginSendTo",
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46},
        {QT_TR_NOOP("Abbrechen"), "PluginCancel", QT_TR_NOOP("tooltip Export Abbrechen"), 36},
    };
    // Every button goes into the spare layout already hidden, and this loop never shows any of
    // them.
    for (int i = 0; i < eEXPORT_COUNT; ++i) {
        // The label is two spaces followed by the translated text.
        auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(buttons[i].icon)),
                                       QStringLiteral("  ") + tr(buttons[i].text), this);
        button->setFlat(true);
        button->setFixedHeight(buttons[i].height);
        button->setToolTip(GUI::KitTooltip(tr(buttons[i].tooltip)));
        if (i == eEXPORT_CANCEL)
            SetButtonStyleRed(button);
        else
            SetButtonStyleGreen(button);
        SpareLayout()->addWidget(button);
        button->hide();
        m_pExportButtons[i] = button;
    }
    connect(m_pExportButtons[eEXPORT_LR], &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportLRButtonClicked);
    connect(m_pExportButtons[eEXPORT_PS], &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportPSButtonClicked);
    connect(m_pExportButtons[eEXPORT_PSE], &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportPSEButtonClicked);
    connect(m_pExportButtons[eEXPORT_CANCEL], &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportCancelButtonClicked);
}

QWidget* HDRPostProcessingDockWidget::InsertSeparator()
{
    return nullptr;
}


// Covers every index from eEXPORT_LR through eEXPORT_PSE, so it relies on the export entries lying
// between those two values in the enum.
void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    // The cancel button keeps the red sheet it got when built.
    for (int i = eEXPORT_LR; i <= eEXPORT_PSE; ++i)
        SetButtonStyleGreen(m_pExportButtons[i]);
}

// Example: ePANEL_EXPERTINFO is 'S' for expert and 'H' for finishing, so it shows in the expert
// layout and hides in the finishing one. ePANEL_RADAR and ePANEL_FUSIONPROFILE keep whatever
// visibility they already had in both layouts.
void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // Visibility per layout: 'S' shown, 'H' hidden, 'U' left as it is.
    struct SLayoutRow {
        QWidget* panel;
        char expert;
        char finishing;
    };
    const SLayoutRow rows[] = {
        {m_pPanels[ePANEL_RADAR], 'U', 'U'},
        {m_pPanels[ePANEL_POI], 'S', 'S'},
        {m_pPanels[ePANEL_FUSIONPROFILE], 'U', 'U'},
        {m_pPanels[ePANEL_ALGORITHM], 'S', 'S'},
        {m_pPanels[ePANEL_EXPERTINFO], 'S', 'H'},
        {m_pPanels[ePANEL_SCA], 'H', 'S'},
        {m_pTonemappingGroupBox, 'H', 'H'},
        {m_pPostProcessGroupBox, 'S', 'H'},
        {m_pPanels[ePANEL_GREY], 'H', 'H'},
        {m_pPanels[ePANEL_FILMTYPE], 'H', 'H'},
        {m_pPanels[ePANEL_LIGHT], 'H', 'H'},
        {m_pPanels[ePANEL_STRUCTURE], 'H', 'H'},
        {m_pPanels[ePANEL_OPTIMIZER], 'H', 'S'},
        {m_pPanels[ePANEL_COLORTONES], 'H', 'S'},
        {m_pPanels[ePANEL_GRAIN], 'H', 'S'},
        {m_pPanels[ePANEL_SELECTIVE], 'H', 'S'},
        {m_pPanels[ePANEL_STENCIL], 'H', 'S'},
        {m_pPanels[ePANEL_WEBANIM], 'H', 'S'},
        {m_pPanels[ePANEL_VRML], 'H', 'S'},
        {m_pChainGroupBox, 'S', 'H'},
    };
    // Rows with a null panel are skipped, so this runs safely before every panel has been built.
    const auto apply = [&rows](bool expert) {
        for (const SLayoutRow& row : rows) {
            const char rule = expert ? row.expert : row.finishing;
            if (row.panel && rule != 'U')
                row.panel->setVisible(rule == 'S');
        }
    };
    // With both buttons checked the finishing layout wins; with neither nothing changes.
    if (m_pModeExpertButton && m_pModeExpertButton->isChecked()) {
        // In the expert layout the page stack shows only when the chain list has items; with a
        // count of 0 it stays hidden.
        apply(true);
        if (m_pStackedWidget)
            SetPageStackVisible(m_pChainListWidget && m_pChainListWidget->count() > 0);
    }
    if (m_pModeFinishButton && m_pModeFinishButton->isChecked()) {
        // Runs after the expert pass, so with both buttons checked the finishing rules overwrite
        // every row that is not 'U'.
        apply(false);
        if (m_pStackedWidget)
            SetPageStackVisible(false);
    }
    // Runs after the visibility changes so the content widget's size follows the new set of
    // visible panels.
    Resize();
}

// The button is found through sender(). A call from any other sender returns before the layout is
// redone.
void HDRPostProcessingDockWidget::modeButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (clicked == m_pModeExpertButton) {
        // Also when the click unchecked it: the pair always keeps one button checked.
        m_pModeExpertButton->setChecked(true);
        m_pModeFinishButton->setChecked(false);
        // Only a switch to the expert layout recalculates the expert info area.
        RecalcExpertInfoArea();
    } else if (clicked == m_pModeFinishButton) {
        m_pModeExpertButton->setChecked(false);
        m_pModeFinishButton->setChecked(true);
    } else {
        return;
    }
    SetupDockWidgetByMode();
}

// Forces the finishing layout whatever sent the call, with no sender check and no expert info
// recalculation.
void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pModeExpertButton->setChecked(false);
    m_pModeFinishButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::Resize()
{
    ContentWidget()->adjustSize();
}

// With no current preset nothing is flagged and no signal is emitted. The flags are only ever set
// to true here, never cleared.
void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool panelChanged)
{
    if (!m_pCurrentPostProcessing)
        return;
    if (changed)
        m_pCurrentPostProcessing->SetChanged(true);
    if (panelChanged)
        m_pCurrentPostProcessing->SetPanelChanged(true);
    // The run reads no widget: the panels' part of its snapshot is taken here.
    SPostProcessingPanels panels = m_pCurrentPostProcessing->GetPanelSettings();
    FillOptimizerPanelSettings(panels);
    FillAssistantPanelSettings(panels);
    FillFinishingPanelSettings(panels);
    m_pCurrentPostProcessing->SetPanelSettings(panels);
    // The main window connects this directly: the chain has run when the call returns.
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    // click() emits clicked, so the "all" filter runs through the same handlers as a user click.
    m_pFilterButtons[kFilterAll]->click();
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list || !item)
        return;
    // The item stores an operator id in Qt::UserRole, which is mapped to an index into
    // m_vOperators. If the index is out of range, value() returns a default entry with an empty
    // kernel name.
    const int index = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    const QString kernel = m_vOperators.value(index).sKernelName;
    // The tooltip is set on the whole list rather than on the item, so it is replaced each time
    // the pointer enters another item.
    list->setToolTip(GUI::KitTooltip(
        CPPOperatorDefinitions::Translate(QStringLiteral("tooltip ") + kernel)));
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (!m_pFilterButtonLayout)
        return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    const struct {
        HDRCollapsible* group;
        const char* key;
    } groups[] = {{m_pPostProcessGroupBox, kPostProcessKey}, {m_pRadarGroup, kRadarKey}};
    // Groups that are null are skipped.
    for (const auto& g : groups) {
        const QString key = QLatin1String(g.key);
        // A missing key leaves the group as built.
        if (g.group && HDRCollapsible::CollapsibleValueContainsSettings(key))
            g.group->Collapse(HDRCollapsible::CollapsibleValueFromSettings(key));
    }
}

// Writes the IsOpened state of each group that exists under its key; a null group writes nothing.
void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    if (m_pPostProcessGroupBox)
        HDRCollapsible::CollapsibleValueToSettings(QLatin1String(kPostProcessKey),
                                                   m_pPostProcessGroupBox->IsOpened());
    if (m_pRadarGroup)
        HDRCollapsible::CollapsibleValueToSettings(QLatin1String(kRadarKey), m_pRadarGroup->IsOpened());
}
