#include "gui/hdrexifdockwidget.h"

#include <QCloseEvent>

HDRExifDockwidget::HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
}

void HDRExifDockwidget::GetInfoText(QString& text)
{
    // The EXIF dock's help text arrives with its own work.
    Q_UNUSED(text);
}

void HDRExifDockwidget::closeEvent(QCloseEvent* event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
