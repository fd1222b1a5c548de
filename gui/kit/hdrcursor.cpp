#include "gui/kit/hdrcursor.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>

#include "gui/kit/hdrdialogs.h"

// A QCursor built before the application object exists has no data yet (Qt cannot create
// cursor data that early). The members start so and become the arrow cursor as soon as the
// application object is constructed; Init() then loads the program's pictures.
QCursor HDRCursor::Arrow;
QCursor HDRCursor::Pipette;
QCursor HDRCursor::ClosedHand;
QCursor HDRCursor::OpenHand;
QCursor HDRCursor::Cross;
QCursor HDRCursor::Paint;
QCursor HDRCursor::PaintStamp;
QCursor HDRCursor::Smooth;
QCursor HDRCursor::SmoothStamp;
QCursor HDRCursor::DeGhost;
QCursor HDRCursor::Clear;
QCursor HDRCursor::ClearStamp;
QCursor HDRCursor::DragDirection;
QCursor HDRCursor::Fill;

namespace {

struct SCursorImage
{
    QCursor* cursor;
    const char* resource;
    int hotX;
    int hotY;
};

QCursor* const kAllCursors[] = {
    &HDRCursor::Arrow,      &HDRCursor::Pipette,     &HDRCursor::ClosedHand, &HDRCursor::OpenHand,
    &HDRCursor::Cross,      &HDRCursor::Paint,       &HDRCursor::PaintStamp, &HDRCursor::Smooth,
    &HDRCursor::SmoothStamp, &HDRCursor::DeGhost,    &HDRCursor::Clear,      &HDRCursor::ClearStamp,
    &HDRCursor::DragDirection, &HDRCursor::Fill,
};

// Runs when the application object is constructed: every cursor becomes the arrow
// (cursors need a GUI application; a plain core application leaves them alone).
void ResetCursorsToArrow()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (QCursor* cursor : kAllCursors)
        *cursor = QCursor(Qt::ArrowCursor);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(ResetCursorsToArrow)

void HDRCursor::Init()
{
    GUI::InitDialogResources();
    const SCursorImage table[] = {
        {&Arrow, ":/cursor/Cursor_Arrow.png", 1, 0},
        {&Pipette, ":/cursor/Cursor_Pipette.png", 0, 29},
        {&ClosedHand, ":/cursor/Cursor_ClosedHand.png", 9, 9},
        {&OpenHand, ":/cursor/Cursor_OpenHand.png", 9, 9},
        {&Cross, ":/cursor/Cursor_Cross.png", 16, 15},
        {&Paint, ":/cursor/Cursor_Paint.png", 2, 2},
        {&PaintStamp, ":/cursor/Cursor_PaintStamp.png", 2, 2},
        {&Smooth, ":/cursor/Cursor_Smooth.png", 6, 3},
        {&SmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 6, 3},
        {&DeGhost, ":/cursor/Cursor_DeGhost.png", 3, 3},
        {&Clear, ":/cursor/Cursor_Clear.png", 6, 5},
        {&ClearStamp, ":/cursor/Cursor_ClearStamp.png", 6, 5},
        {&DragDirection, ":/cursor/Cursor_DragDirection.png", 12, 12},
        {&Fill, ":/cursor/Cursor_Fill.png", 10, 21},
    };
    for (const SCursorImage& entry : table)
    {
        const QPixmap pixmap(QString::fromLatin1(entry.resource));
        if (!pixmap.isNull())
            *entry.cursor = QCursor(pixmap, entry.hotX, entry.hotY);
    }
}
