// The sequence player: the images of the series one after the other, blended. For now
// the empty modal tool window with its title, shown through Show(); the player arrives with
// its own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    // Window title "Sequence Player".
    explicit CSequencePlayer(QWidget* parent = nullptr);
    // Records the modal run (Show runs it); shows nothing until the window's own work
    // arrives.
    int exec() override;
};
