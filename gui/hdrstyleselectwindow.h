// The interface style window: style code, colour and font size. For now the empty tool
// window with its title; the controls arrive with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Interface Stil anpassen".
    explicit HDRStyleSelectWindow(QWidget* parent = nullptr);
};
