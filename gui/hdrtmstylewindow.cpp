#include "gui/hdrtmstylewindow.h"

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a TMStyle Preset"));
    // The window's content arrives with its own work.
}
