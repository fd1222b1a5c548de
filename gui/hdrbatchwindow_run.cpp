// Batch window: the batch run over the active series, started by the start button.
#include "gui/hdrbatchwindow.h"

void HDRBatchWindow::startClicked()
{
    StartRun();
}

void HDRBatchWindow::StartRun()
{
    // The batch run over the active series (snapshot of the settings and of each active
    // series' files and title, the process thread, its progress and its cancel) is wired
    // here by the run's own code; until then the start button does nothing.
}
