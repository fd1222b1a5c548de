#include "gui/hdrbenchmarkwindow.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Benchmark Window Title"));
    // The window's content arrives with its own work.
}
