/*
 * Implements the selective painter's transform calls by recording each call's name and returning
 * the answer set for that name, with 1 (true) as the default. Crop puts its four edges into the
 * recorded text but looks up its answer under the bare name.
 */
#include "gui/selectivepainter.h"

#include "gui/placeholdercalls.h"

CSelectivePainter::CSelectivePainter(QWidget* parent) : GUI::CDialog(parent)
{
    // The window's content arrives with its own work.
}

void CSelectivePainter::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("CSelectivePainter::CreateShortcuts"));
}

namespace {

// Shared by the four transforms that take no arguments; any nonzero answer counts as true.
bool Follow(const QString& call)
{
    RecordPlaceholderCall(call);
    return PlaceholderAnswer(call, 1) != 0;
}

}  // namespace

bool CSelectivePainter::RotateRight()
{
    return Follow(QStringLiteral("CSelectivePainter::RotateRight"));
}

bool CSelectivePainter::RotateLeft()
{
    return Follow(QStringLiteral("CSelectivePainter::RotateLeft"));
}

bool CSelectivePainter::Flip()
{
    return Follow(QStringLiteral("CSelectivePainter::Flip"));
}

bool CSelectivePainter::Mirror()
{
    return Follow(QStringLiteral("CSelectivePainter::Mirror"));
}

bool CSelectivePainter::Crop(int left, int top, int right, int bottom)
{
    RecordPlaceholderCall(QStringLiteral("CSelectivePainter::Crop %1 %2 %3 %4").arg(left).arg(top).arg(right).arg(bottom));
    return PlaceholderAnswer(QStringLiteral("CSelectivePainter::Crop"), 1) != 0;
}
