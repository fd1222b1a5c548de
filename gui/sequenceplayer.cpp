#include "gui/sequenceplayer.h"

#include "gui/placeholdercalls.h"

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Sequence Player"));
    // The window's content arrives with its own work.
}

int CSequencePlayer::exec()
{
    return RecordPlaceholderExec(QStringLiteral("CSequencePlayer"));
}
