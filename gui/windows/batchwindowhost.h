// What the batch window needs of the main window, its docks and the options dialog: the
// folder settings, the folder dialog, the post-processing dock's batch switches, the
// presets dock's tiles, the info dock's text and the options the window reads. The main
// window installs its own host; without one (or for entries a test host leaves alone) the
// defaults below read the program's globals when they exist. GUI thread only.
#pragma once

#include <QString>
#include <QVector>

#include <memory>

class CPostProcessing;
class HDRPresetsDockWidget;
class QWidget;

// One preset tile as the batch window's preset list sees it.
struct SBatchPresetTile
{
    QString title;
    bool readable = true;   // its preset file was read
    bool selected = false;  // it is the preset applied in the main window
};

class IBatchWindowHost
{
public:
    virtual ~IBatchWindowHost() = default;

    // ---- folders -----------------------------------------------------------------------
    // The folder stored under key in the per-user folder settings ("" when none).
    virtual QString PathFromFolderSettings(const QString& key) const;
    // Stores path under key.
    virtual void PathToFolderSettings(const QString& key, const QString& path);
    // The options' folder of kind (1 series, 3 results); "" when none is configured.
    virtual QString OptionsPath(int kind) const;
    // Asks for an existing folder (directories only); "" when cancelled.
    virtual QString AskFolder(QWidget* parent, const QString& caption, const QString& start);

    // ---- options dialog ----------------------------------------------------------------
    // "im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren".
    virtual bool RecursiveByDefault() const;
    // "Focus-Stacking Algorithmen zurücksetzen".
    virtual bool ResetFusionPresetOnDefault() const;
    // "den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten".
    virtual bool BrowserStartsInLastFolder() const;

    // ---- post-processing dock ----------------------------------------------------------
    virtual int StructureType() const;
    virtual void SetStructureType(int type);
    // Remembers / restores the optimiser kinds' switches and trends around a batch.
    virtual void RememberOptimizer();
    virtual void RecoverOptimizer();
    // Switches every optimiser kind on or off.
    virtual void SetAllOptimizers(bool on);

    // ---- presets and info docks --------------------------------------------------------
    // The tiles of dock in its order (none for a null dock).
    virtual QVector<SBatchPresetTile> PresetTiles(HDRPresetsDockWidget* dock) const;
    // A copy of the effect chain of tile index of dock (null: no such tile, a tile whose
    // preset failed to load, or a null dock),
    // for a calculation off the GUI thread.
    virtual std::shared_ptr<const CPostProcessing> PresetChain(HDRPresetsDockWidget* dock,
                                                               unsigned index) const;
    // Keeps the info dock's current text, then shows html in it.
    virtual void ShowInfoText(const QString& html);
    // Shows the text kept by ShowInfoText again.
    virtual void RestoreInfoText();
};
