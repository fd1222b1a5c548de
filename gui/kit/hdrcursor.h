// The program's own mouse cursors, loaded once from the compiled-in images of ":/cursor/".
// Every cursor is the default arrow from the construction of the application object until
// Init() has run. GUI thread only.
#pragma once

#include <QCursor>

class HDRCursor
{
public:
    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;

    // Creates every cursor from its 32 x 32 resource image with its hot spot. Called once by
    // the main window's constructor (after the application object exists); a cursor whose
    // image cannot be loaded stays the default arrow.
    static void Init();
};
