#include "gui/hdrrawformatwindow.h"

HDRRawformatWindow::HDRRawformatWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    // The window's content arrives with its own work.
}
