// What the side docks need of the main window: the operations they call back into it and
// the questions they ask it. The main window implements this interface; a dock keeps a
// pointer to it and skips every host call while the pointer is null, so a dock also works
// alone (tests give it a fake host). GUI thread only.
#pragma once

#include <QString>

class CExposure;
class HDRInputDialog;
class HDRMessageBox;

class IDockHost
{
public:
    virtual ~IDockHost() = default;

    // ---- Exposure list dock and its rows ---------------------------------------------------

    // Fuses the current series again (nothing without a series); with refresh, redraws
    // the exposure views and refreshes the docks, the exposure list included.
    virtual void UpdateHDRForced(bool refresh) = 0;
    // Re-reads the exposures of the three weight colours from the exposure list and sets
    // up the weight-painting tools for them; with startPainting, switches weight-map
    // editing on if it is off.
    virtual void weightColorSelected(bool startPainting) = 0;
    // Whether the weight-map editing action is checked.
    virtual bool IsWeightMapEditingActive() const = 0;
    // Tests every image's significance, asks the user whether to remove the insignificant
    // ones and reloads the reduced series.
    virtual void RemoveUnusedImagesFromExposureSeries() = 0;
    // Clears the selected state of every exposure row of the current series.
    virtual void ClearAllSelectedExposureDockStates() = 0;

    // The rows' reports, in the order a row emits them.
    // Switches exposure e on or off for the fusion.
    virtual void activateExposure(CExposure* e, bool on) = 0;
    // With e null (the add row): appends a synthetic copy of the master.
    virtual void syntheticExposure(CExposure* e) = 0;
    // Removes e from the series.
    virtual void deleteExposure(CExposure* e) = 0;
    // Shows e's picture, or its weight map, in the main view (the result again when that
    // view of e is already shown), then refreshes the exposure list completely.
    virtual void displayExposureColour(CExposure* e) = 0;
    virtual void displayExposureWeightmap(CExposure* e) = 0;
    // The user set e's global weight (0..1).
    virtual void globalWeightChanged(CExposure* e, float weight) = 0;
    // The user set e's exposure value (0..1, 0.5 unchanged).
    virtual void synExposureValueChanged(CExposure* e, float value) = 0;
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
