#include "gui/hdroperatordockwidget.h"

HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent,
                                             Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDROperatorDockWidget = this;
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::GetInfoText(QString& text)
{
    // The fusion dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDROperatorDockWidget::ResetAllValues()
{
    // No operator values yet; resetting them arrives with the fusion dock's own work.
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    // No contrast label yet; drawing it arrives with the fusion dock's own work.
}

void HDROperatorDockWidget::SetDepthmapGroupboxVisible(bool visible)
{
    // No depth-map group yet; it arrives with the fusion dock's own work.
    Q_UNUSED(visible);
}
