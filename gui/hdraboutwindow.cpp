#include "gui/hdraboutwindow.h"

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Über Nevko Arvello"));
    // The window's content arrives with its own work.
}
