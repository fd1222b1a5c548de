#include "gui/hdrstyleselectwindow.h"

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    // The window's content arrives with its own work.
}
