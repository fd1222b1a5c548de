#include "gui/srcomparewindow.h"

CSRCompareWindow::CSRCompareWindow(QWidget* parent) : GUI::CDialog(parent)
{
    // The window's content arrives with its own work.
}
