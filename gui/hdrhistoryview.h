// The history browser: earlier series and projects to open again. For now the empty
// tool window with its title; the lists arrive with the browser's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "History Viewer".
    explicit HDRHistoryView(QWidget* parent = nullptr);
    // Binds the window's keys of the "HistoryViewer" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
};
