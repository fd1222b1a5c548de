#include "gui/stencilpainter.h"

#include "gui/placeholdercalls.h"

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Stencil Painter"));
    // The window's content arrives with its own work.
}

void CStencilPainter::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CStencilPainter::CreateShortcuts"));
}
