// The panorama viewer: the result picture as a view of all directions. For now the
// empty tool window with its title; the view arrives with its own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // Window title "Panorama Viewer".
    explicit HDRPanoramaView(QWidget* parent = nullptr);
    // Records the modal run; shows nothing until the window's own work arrives.
    int exec() override;
};
