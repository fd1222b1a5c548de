// The exposure list dock (work step 1). For now an empty dock frame with its title and the
// signal the main window connects; the rows of the series arrive with the exposure list's
// own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

signals:
    // A paint colour of the manual weight maps was chosen.
    void weightColorSelected();
};
