// The tone-mapping style picker. For now the empty tool window with its title; the
// choices arrive with the picker's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRTMStyleWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Select a TMStyle Preset".
    explicit HDRTMStyleWindow(QWidget* parent = nullptr);
};
