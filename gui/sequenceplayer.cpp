#include "gui/sequenceplayer.h"

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    setWindowTitle(tr("Sequence Player"));
    // The window's content arrives with its own work.
}
