// What the selective painter's panels and canvas need of their window: the painter, the
// masks, the mask display settings and which central page is shown. The
// painter window implements it; tests host the panels with a small stand-in.
#pragma once

#include "kit/helpertypes.h"

#include <QColor>

class CSePa_Painter;
class CSePa_MaskContainer;

class ISePa_Window
{
public:
    virtual ~ISePa_Window() = default;

    virtual CSePa_Painter* Painter() const = 0;
    virtual CSePa_MaskContainer* MaskContainer() const = 0;
    // The picture painted on; empty when there is none.
    virtual Helper::SImageMetric GetSourceImage() const = 0;
    // The overlay opacity and colour of the selected mask (mask display controls).
    virtual float GetMaskOpacity() const { return 0.5f; }
    virtual QColor GetMaskColor() const { return QColor(224, 224, 32); }
    // Whether the central area shows the canvas (not the texture selector or colour wheel).
    virtual bool IsImageActive() const { return true; }
    // The screen size the window is laid out for (0.9 of it is the window size).
    virtual QSize ScreenSize() const { return QSize(1920, 1080); }
};
