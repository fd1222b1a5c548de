// The shortcut window: the list of the configured keyboard shortcuts. For now the empty
// tool window with its title; the list arrives with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Shortcut Window Title".
    explicit HDRShortcutWindow(QWidget* parent = nullptr);

    // Builds the list from the shortcuts the helper handed out. For now only records the
    // call; the list arrives with the window's own work.
    void CreateText(CShortcutHelper* helper);
};
