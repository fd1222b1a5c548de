// The history browser: earlier series and projects to open again. For now the empty
// tool window with its title; the lists arrive with the browser's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "History Viewer".
    explicit HDRHistoryView(QWidget* parent = nullptr);
};
