#include "gui/hdrhistogramdockwidget.h"

#include <QCloseEvent>

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString& title, QWidget* parent,
                                               Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRHistogramDockWidget::GetInfoText(QString& text)
{
    // The histogram dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDRHistogramDockWidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
