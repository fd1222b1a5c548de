#include "gui/hdrexposuredockwidget.h"

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QWidget* parent,
                                             Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExposureDockWidget::GetInfoText(QString& text)
{
    // The exposure list's help text arrives with its own work.
    Q_UNUSED(text);
}
