// The presets dock (work step 3): one tile per preset file. For now a dock frame with its
// title that registers itself as g_pHDRPresetsDockWidget, owns the preview timer, offers
// the combine signal and holds one tile: the neutral preset (an empty chain), selected, so
// the post-processing stage has a preset to run. The preset files' tiles, their previews
// one by one and the filters arrive with the dock's own work. GUI thread only.
#pragma once

#include <QStringList>

#include <memory>
#include <vector>

#include "gui/kit/hdrdockwidget.h"

class CAddonTable;
class CPostProcessing;
class HDRPresetGroupBox;
class QTimer;

class HDRPresetsDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // Sets g_pHDRPresetsDockWidget to the new dock; the destructor clears it.
    HDRPresetsDockWidget(const QString& title, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    // No help text yet: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Stops the preview timer (no preview computation runs yet, so nothing is waited for).
    // Records the call.
    void StopAllPreviews();
    // Stops running previews; with selectedOnly false asks for every tile's preview
    // (updatePostProcessing(preset, tile, true)); then, for the selected tile, with
    // selectedOnly its preview, then the main view (updatePostProcessing(preset, tile,
    // false)), and with selectedOnly starts the preview timer with 20 ms for the other
    // tiles. Records the call.
    void CreateAllPreviews(bool selectedOnly);
    // The selected tile; null when none is.
    HDRPresetGroupBox* GetSelectedPresetGroupBox() const;
    // Clears every tile's calculated state.
    void resetCalculatedStates();
    // Removes the tiles' highlights.
    void resetLabelHighlights();

    // The add-on presets: for every valid add-on (index 0..127) with a preset prefix, one
    // tile with edit buttons per file prefix + "*.ini" in userFolder + "Addons/settings/"
    // (sorted by name; a file matched by two prefixes gives one tile). Logs
    // " <ms> ms - Addon <operator file> CreatePresetGroupBoxes" after each such add-on. The
    // main window calls it once, right after creating the dock.
    void CreateAddonPresetTiles(const CAddonTable& addons, const QString& userFolder);
    // The preset files of the add-on tiles, in tile order.
    QStringList AddonPresetPaths() const { return m_AddonPresetPaths; }

    // Drives the preview computation of the tiles; stopped and restarted around tool windows.
    QTimer* m_pPreviewTimer = nullptr;

signals:
    // The combine button was clicked.
    void combineClicked();
    // The user selected a tile: its preset is to be shown in the main view.
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    // A tile's preview is to be rendered (tilePreview), or the main view (false).
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool tilePreview);

private:
    std::unique_ptr<CPostProcessing> m_pNeutralPreset;
    HDRPresetGroupBox* m_pNeutralTile = nullptr;
    // The add-on tiles below the neutral one, with their presets.
    std::vector<std::unique_ptr<CPostProcessing>> m_AddonPresets;
    std::vector<HDRPresetGroupBox*> m_AddonTiles;
    QStringList m_AddonPresetPaths;
};

// The presets dock; null until it is created.
extern HDRPresetsDockWidget* g_pHDRPresetsDockWidget;
