#include "gui/hdrshortcutwindow.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    // The window's content arrives with its own work.
}
