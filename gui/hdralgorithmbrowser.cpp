#include "gui/hdralgorithmbrowser.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Varianten-Browser"));
    // The window's content arrives with its own work.
}
