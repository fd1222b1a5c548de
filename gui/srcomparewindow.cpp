#include "gui/srcomparewindow.h"

#include "gui/placeholdercalls.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    // The window's content arrives with its own work.
}

void CSRCompareWindow::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CSRCompareWindow::CreateShortcuts"));
}
