#include "gui/hdrpresetsdockwidget.h"

#include <QTimer>

HDRPresetsDockWidget* g_pHDRPresetsDockWidget = nullptr;

HDRPresetsDockWidget::HDRPresetsDockWidget(const QString& title, QWidget* parent,
                                           Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    g_pHDRPresetsDockWidget = this;
    m_pPreviewTimer = new QTimer(this);
}

HDRPresetsDockWidget::~HDRPresetsDockWidget()
{
    if (g_pHDRPresetsDockWidget == this)
        g_pHDRPresetsDockWidget = nullptr;
}

void HDRPresetsDockWidget::GetInfoText(QString& text)
{
    // The presets dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    // Waiting for a running preview computation arrives with the tiles' own work.
    m_pPreviewTimer->stop();
}

void HDRPresetsDockWidget::CreateAllPreviews(bool all)
{
    // No tiles yet; their previews arrive with the dock's own work.
    Q_UNUSED(all);
}
