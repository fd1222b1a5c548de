#include "gui/geometrypainter.h"

#include "gui/placeholdercalls.h"

CGeometryPainter* g_pGeometryPainter = nullptr;

CGeometryPainter::CGeometryPainter(QWidget* parent) : GUI::CDialog(parent)
{
    g_pGeometryPainter = this;
    // The canvas and its controls arrive with the painter's own work.
}

CGeometryPainter::~CGeometryPainter()
{
    if (g_pGeometryPainter == this)
        g_pGeometryPainter = nullptr;
}

void CGeometryPainter::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CGeometryPainter::CreateShortcuts"));
}
