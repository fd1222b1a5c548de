// The preset combination window: mixes presets of the presets dock into a new one. For now
// the empty tool window with its title and the dock it reads; the tiles and the mixing
// arrive with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRPresetsDockWidget;

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Voreinstellungen kombinieren".
    HDRPresetCombineWindow(QWidget* parent, HDRPresetsDockWidget* presetsDock);
    // Records the modal run; shows nothing until the window's own work arrives.
    int exec() override;

    HDRPresetsDockWidget* PresetsDock() const { return m_pPresetsDock; }

private:
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
};
