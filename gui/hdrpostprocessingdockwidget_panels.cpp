// The dock's side panels and the services its other parts share. The panels themselves
// (export, radar, point of interest, fusion profile and algorithm mirrors, information,
// colour space, grey conversion, film types, tone-mapping light modes, structure,
// optimiser, colour toning, grain, selective and stencil painters, web animation, VRML)
// arrive with the side-panel work: until then their builders add nothing and their slots
// only name themselves on standard output.
#include "gui/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/postprocessing.h"
#include "model/ppoperatordefinitions.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>

void HDRPostProcessingDockWidget::OptimizerAllTrendsFromSettings()
{
    // No optimiser settings yet: every learned trend is neutral.
    std::fill(std::begin(m_fOptimizeTrend), std::end(m_fOptimizeTrend), 0.0f);
}

void HDRPostProcessingDockWidget::InitializeExportArea() {}
void HDRPostProcessingDockWidget::InitializeRadarLabel() {}
QWidget* HDRPostProcessingDockWidget::InsertSeparator()
{
    return nullptr;
}
void HDRPostProcessingDockWidget::InitializePointOfInterestArea() {}
void HDRPostProcessingDockWidget::InitializeFusionProfileArea() {}
void HDRPostProcessingDockWidget::InitializeHDRAlgorithmArea() {}
void HDRPostProcessingDockWidget::InitializeExpertInfoArea() {}
void HDRPostProcessingDockWidget::InitializeSCAArea() {}
void HDRPostProcessingDockWidget::InitializeGreyConversion() {}
void HDRPostProcessingDockWidget::InitializeFilmtypes() {}
void HDRPostProcessingDockWidget::InitializeMultipleTonemapping() {}
void HDRPostProcessingDockWidget::InitializeStructureDetection() {}
void HDRPostProcessingDockWidget::InitializeOptimizerArea() {}
void HDRPostProcessingDockWidget::InitializeColorTones() {}
void HDRPostProcessingDockWidget::InitializeGrainEngine() {}
void HDRPostProcessingDockWidget::InitializeSelectivePainter() {}
void HDRPostProcessingDockWidget::InitializeStencilPainter() {}
void HDRPostProcessingDockWidget::InitializeWebAnimArea() {}
void HDRPostProcessingDockWidget::InitializeVRMLExportArea() {}
void HDRPostProcessingDockWidget::RecalcExpertInfoArea() {}
void HDRPostProcessingDockWidget::SetDynamicStyleSheets() {}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    // The expert layout shows the catalogue, the chain group and (with a chain) the page
    // of the selected entry; the finishing layout shows the side panels only. The
    // tone-mapping group stays hidden in both.
    const bool expert = m_pModeExpertButton && m_pModeExpertButton->isChecked();
    if (m_pTonemappingGroupBox)
        m_pTonemappingGroupBox->hide();
    if (m_pPostProcessGroupBox)
        m_pPostProcessGroupBox->setVisible(expert);
    if (m_pChainGroupBox)
        m_pChainGroupBox->setVisible(expert);
    if (m_pStackedWidget)
        SetPageStackVisible(expert && m_pChainListWidget && m_pChainListWidget->count() > 0);
    Resize();
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    if (!clicked)
        return;
    m_pModeFinishButton->setChecked(clicked == m_pModeFinishButton);
    m_pModeExpertButton->setChecked(clicked == m_pModeExpertButton);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::Resize()
{
    ContentWidget()->adjustSize();
}

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool panelChanged)
{
    if (!m_pCurrentPostProcessing)
        return;
    if (changed)
        m_pCurrentPostProcessing->SetChanged(true);
    if (panelChanged)
        m_pCurrentPostProcessing->SetPanelChanged(true);
    // The main window connects this directly: the chain has run when the call returns.
    emit updateCurrentPostProcessing();
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    m_pFilterButtons[kFilterAll]->click();
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list || !item)
        return;
    const int index = FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt());
    const QString kernel = m_vOperators.value(index).sKernelName;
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

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    RZ_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget::panoramaModeClicked() -> not available"));
}

void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    GUI::KitLog(QStringLiteral("HDRPostProcessingDockWidget::copyToOriginalClicked() -> not available"));
}
