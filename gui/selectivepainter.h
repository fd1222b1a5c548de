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
};
