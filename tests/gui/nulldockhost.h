// A dock host that does nothing: every call is skipped and every question answered "no".
// Test fakes derive from it and override only what their dock uses.
#pragma once

#include "gui/docks/dockhost.h"

struct NullDockHost : IDockHost {
    void UpdateHDRForced(bool) override {}
    void weightColorSelected(bool) override {}
    bool IsWeightMapEditingActive() const override { return false; }
    void RemoveUnusedImagesFromExposureSeries() override {}
    void ClearAllSelectedExposureDockStates() override {}
    void activateExposure(CExposure*, bool) override {}
    void syntheticExposure(CExposure*) override {}
    void deleteExposure(CExposure*) override {}
    void displayExposureColour(CExposure*) override {}
    void displayExposureWeightmap(CExposure*) override {}
    void globalWeightChanged(CExposure*, float) override {}
    void synExposureValueChanged(CExposure*, float) override {}

    void SaveUndo() override {}
    void RestoreTimeline(int) override {}
    int GetUndoLevel() const override { return -1; }
    void setUndoLevel(int) override {}
    int GetChangeCounter() const override { return 0; }
    bool removeDir(const QString&) override { return false; }
    void SetTimelineVisibleByEntryAmount() override {}
    void GetTimeLineImageSize(int* width, int* height) const override
    {
        *width = 0;
        *height = 0;
    }
    bool ExecMessageBox(HDRMessageBox&) override { return false; }
    bool ExecInputDialog(HDRInputDialog&) override { return false; }
};
