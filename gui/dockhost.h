// What the docks of the main window ask of it: the operations they call back into the
// main window. The main window implements this interface and hands itself to each dock;
// while no host is set a dock skips these calls (tests use a fake). GUI thread only.
#pragma once

#include <QString>

class HDRInputDialog;
class HDRMessageBox;

class IDockHost
{
public:
    virtual ~IDockHost() = default;

    // --- undo timeline ---
    // Saves the current state as a new undo point: raises the undo level by one, sets the
    // change counter to 2, writes the undo folder of the new level and appends its row to
    // the timeline (HDRTimelineDockWidget::AddItem).
    virtual void SaveUndo() = 0;
    // Loads undo point index: a new project without the save question (which empties the
    // timeline unless it keeps its rows), then the project of undo folder index; the undo
    // level and the timeline's newest index are put back and its title rebuilt.
    virtual void RestoreTimeline(int index) = 0;
    // The number of the newest undo folder, -1 when there is none.
    virtual int GetUndoLevel() const = 0;
    // Stores the undo level (below 0 it becomes -1 and loading an undo point is disabled).
    virtual void setUndoLevel(int level) = 0;
    // Raised by one by every recalculation, 2 after an undo point was saved, 0 after a new
    // project.
    virtual int GetChangeCounter() const = 0;
    // Deletes the folder with all its files and sub-folders, depth first. False at the
    // first failure; true on success or when the folder does not exist.
    virtual bool removeDir(const QString& path) = 0;
    // Shows the timeline dock exactly when it has at least one row.
    virtual void SetTimelineVisibleByEntryAmount() = 0;
    // The size of the undo-point pictures: a third of the default screen's width, and
    // three quarters of that as height.
    virtual void GetTimeLineImageSize(int* width, int* height) const = 0;
    // Runs the question box modally; true when its Yes button closed it.
    virtual bool ExecMessageBox(HDRMessageBox& box) = 0;
    // Runs the text input dialog modally; true when it was accepted (its text is then the
    // answer).
    virtual bool ExecInputDialog(HDRInputDialog& dialog) = 0;
};
