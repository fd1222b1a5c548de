// The stencil (clone retouch) window. For now the empty modal tool window with its title;
// the stencils arrive with the window's own work. GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    // Window title "Stencil Painter".
    explicit CStencilPainter(QWidget* parent = nullptr);
    // Binds the window's keys of the "StencilPainter" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
};
