// The gradient picker. For now the empty tool window with its title; the 56 gradient
// buttons arrive with the picker's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Select a Gradient Preset".
    explicit HDRGradientWindow(QWidget* parent = nullptr);
};
