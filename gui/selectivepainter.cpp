#include "gui/selectivepainter.h"

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The window's content arrives with its own work.
}
