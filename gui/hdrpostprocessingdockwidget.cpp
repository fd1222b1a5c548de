#include "gui/hdrpostprocessingdockwidget.h"

#include <QStackedWidget>

HDRPostProcessingDockWidget* g_pHDRPostProcessingDockWidget = nullptr;

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& title, QWidget* parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    // The operator pages; the dock frame around them arrives with the dock's own work.
    m_pStackedWidget = new QStackedWidget(this);
    m_vParameterSets.reserve(256);
    g_pHDRPostProcessingDockWidget = this;
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::GetInfoText(QString& text)
{
    // The post-processing dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDRPostProcessingDockWidget::SetInitialUserPath(const QString& path)
{
    m_sUserPath = path;
}

void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    // No collapsible panels yet; they arrive with the dock's side panels.
}

void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    // No collapsible panels yet; they arrive with the dock's side panels.
}

void HDRPostProcessingDockWidget::UpdateRadarTooltip(const QString& keys)
{
    // Kept until the radar magnifier, which shows it, arrives with the side panels.
    m_sRadarTooltipKeys = keys;
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float x, float y)
{
    // No radar view yet; it arrives with the dock's side panels.
    Q_UNUSED(x);
    Q_UNUSED(y);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    // No radar view yet; its lock arrives with the dock's side panels.
}
