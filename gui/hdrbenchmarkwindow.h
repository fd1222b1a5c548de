// The speed benchmark window. For now the empty tool window with its title; the
// benchmark and its report arrive with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Benchmark Window Title".
    explicit HDRBenchmarkWindow(QWidget* parent = nullptr);
    // Records the modal run; shows nothing until the window's own work arrives.
    int exec() override;
};
