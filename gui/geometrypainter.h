// The geometry painter: soft positive or negative shapes that confine an operator to parts
// of the picture. For now the empty modal tool window that registers itself as
// g_pGeometryPainter; the canvas and its controls arrive with the painter's own work. GUI
// thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"

class CShortcutHelper;

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    // Sets g_pGeometryPainter to the new window; the destructor clears it.
    explicit CGeometryPainter(QWidget* parent = nullptr);
    ~CGeometryPainter() override;
    // Binds the window's keys of the "GeometryPainter" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
    void CreateShortcuts(CShortcutHelper* helper);
};

// The geometry painter; null until it is created.
extern CGeometryPainter* g_pGeometryPainter;
