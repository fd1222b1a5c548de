#include "gui/selectivepainter.h"

#include "gui/placeholdercalls.h"

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The window's content arrives with its own work.
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CSelectivePainter::CreateShortcuts"));
}
