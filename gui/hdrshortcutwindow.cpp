#include "gui/hdrshortcutwindow.h"

#include "gui/placeholdercalls.h"

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    // The window's content arrives with its own work.
}

void HDRShortcutWindow::CreateText(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("HDRShortcutWindow::CreateText"));
}
