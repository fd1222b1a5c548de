#include "gui/hdralgorithmbrowser.h"

#include "gui/placeholdercalls.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Varianten-Browser"));
    // The window's content arrives with its own work.
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("HDRAlgorithmBrowser::CreateShortcuts"));
}
