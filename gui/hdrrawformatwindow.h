// The supported-camera window: the RAW camera models by maker. For now the empty tool
// window with its title; the list arrives with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRRawformatWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Rawformat Window Title".
    explicit HDRRawformatWindow(QWidget* parent = nullptr);
    // Records the modal run; shows nothing until the window's own work arrives.
    int exec() override;
};
