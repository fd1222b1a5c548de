/*
 * Keeps one process-wide chooser in a function-local static. RunBrowser clears the previous pick,
 * then takes the chooser's answer when one is set, and otherwise runs the window modally.
 */
#include "gui/hdrhistoryview.h"

#include "gui/placeholdercalls.h"

namespace {

HDRHistoryView::Chooser& ChooserSlot()
{
    static HDRHistoryView::Chooser chooser;
    return chooser;
}

}  // namespace

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("History Viewer"));
    // The window's content arrives with its own work.
}

void HDRHistoryView::CreateShortcuts(CShortcutHelper* /*helper*/)
{
    RecordPlaceholderCall(QStringLiteral("HDRHistoryView::CreateShortcuts"));
}

void HDRHistoryView::ResetPosition(bool projectList)
{
    RecordPlaceholderCall(QStringLiteral("HDRHistoryView::ResetPosition %1").arg(projectList ? 1 : 0));
}

void HDRHistoryView::RunBrowser()
{
    m_strSelectedEntry.clear();
    if (ChooserSlot()) {
        m_strSelectedEntry = ChooserSlot()();
        return;
    }
    exec();
}

void HDRHistoryView::SetChooser(Chooser chooser)
{
    // Setting an empty std::function clears the chooser, so RunBrowser goes back to exec().
    ChooserSlot() = std::move(chooser);
}
