// The histogram dock: shows the histogram picture the main window draws. For now an empty
// dock frame with its title and the three signals the main window connects; the picture and
// its curve check boxes arrive with the dock's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class QCloseEvent;

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& title, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

signals:
    // The chosen curves changed: the histogram is to be drawn again.
    void updateHistogram();
    // The picture was clicked: the large histogram is to be shown in the image view.
    void showHistogram();
    // The user closed the dock.
    void closeClicked();

protected:
    // Emits closeClicked(), then the dock's own closing.
    void closeEvent(QCloseEvent* event) override;
};
