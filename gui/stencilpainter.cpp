#include "gui/stencilpainter.h"

CStencilPainter::CStencilPainter(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Stencil Painter"));
    // The window's content arrives with its own work.
}
