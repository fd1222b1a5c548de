// The EXIF dock: shows the EXIF data of an exposure. For now an empty dock frame with its
// title that reports its closing; the EXIF table arrives with the dock's own work. GUI
// thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class QCloseEvent;

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

signals:
    // The user closed the dock.
    void closeClicked();

protected:
    // Emits closeClicked(), then the dock's own closing.
    void closeEvent(QCloseEvent* event) override;
};
