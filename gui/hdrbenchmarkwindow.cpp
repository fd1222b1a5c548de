#include "gui/hdrbenchmarkwindow.h"

#include "gui/placeholdercalls.h"

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Benchmark Window Title"));
    // The window's content arrives with its own work.
}

int HDRBenchmarkWindow::exec()
{
    return RecordPlaceholderExec(QStringLiteral("HDRBenchmarkWindow"));
}
