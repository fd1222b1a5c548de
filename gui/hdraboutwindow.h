// The about window: version, licences and credits of the program. For now the empty
// tool window with its title; the content arrives with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Über Nevko Arvello".
    explicit HDRAboutWindow(QWidget* parent = nullptr);
};
