// The variant browser: precomputed variants of the current picture side by side. For
// now the empty tool window with its title; the variants arrive with the browser's own work.
// GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Varianten-Browser".
    explicit HDRAlgorithmBrowser(QWidget* parent = nullptr);
    // Binds the window's keys of the "HDRAlgorithmBrowser" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
};
