#include "gui/hdrgradientwindow.h"

HDRGradientWindow::HDRGradientWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    // The window's content arrives with its own work.
}
