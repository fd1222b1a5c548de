// What the side docks need of the main window: the operations they call back into it and
// the questions they ask it. The main window implements this interface; a dock keeps a
// pointer to it (SetDockHost) and skips every host call while the pointer is null, so a
// dock also works alone (tests give it a fake host). GUI thread only.
#pragma once

class CExposure;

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
};
