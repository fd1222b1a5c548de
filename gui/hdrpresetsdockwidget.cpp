#include "gui/hdrpresetsdockwidget.h"

#include <QTimer>

#include "gui/placeholdercalls.h"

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
    RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::StopAllPreviews"));
    m_pPreviewTimer->stop();
}

void HDRPresetsDockWidget::CreateAllPreviews(bool all)
{
    // No tiles yet; their previews arrive with the dock's own work.
    RecordPlaceholderCall(QStringLiteral("HDRPresetsDockWidget::CreateAllPreviews %1").arg(all ? 1 : 0));
}
