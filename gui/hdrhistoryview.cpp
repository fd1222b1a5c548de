#include "gui/hdrhistoryview.h"

#include "gui/placeholdercalls.h"

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("History Viewer"));
    // The window's content arrives with its own work.
}

void HDRHistoryView::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("HDRHistoryView::CreateShortcuts"));
}
