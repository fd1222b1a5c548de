// The selective painter: masks that confine effects to parts of the picture. For now the
// empty modal tool window; the masks, the canvas and the project storage arrive with the
// window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class CSelectivePainter : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent = nullptr);
    // Binds the window's keys of the "SelectivePainter" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
    // Turn, flip, mirror or crop (pixel edges) every mask and composite picture with the
    // main picture; false when the masks could not follow (no memory). Until the masks
    // exist each records its call and answers what is set for it (true by default).
    bool RotateRight();
    bool RotateLeft();
    bool Flip();
    bool Mirror();
    bool Crop(int left, int top, int right, int bottom);
};
