#include "gui/hdrhistoryview.h"

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("History Viewer"));
    // The window's content arrives with its own work.
}
