// The accept-or-discard compare window: the fused and the post-processed picture side by
// side. For now the empty modal tool window (its title comes with each compare record); the
// image area and its controls arrive with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent = nullptr);
    // Binds the window's keys of the "SRCompareWindow" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
};
