// The batch window: groups the images of a folder into series and processes them, or serves
// as the image-sequence browser. For now the empty tool window with its window mode, HDR
// mode and title, the two docks it reads and the (empty) choice it hands back; the scan,
// the previews and the processing arrive with the window's own work. GUI thread only.
#pragma once

#include <QStringList>
#include <QVector>

#include "gui/kit/hdrdialogs.h"
#include "model/exposureseries.h"

class HDROperatorDockWidget;
class HDRPresetsDockWidget;

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // fusionDock and presetsDock: the docks whose operators and presets a batch uses.
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* fusionDock,
                   HDRPresetsDockWidget* presetsDock);
    // Records the modal run; shows nothing until the window's own work arrives.
    int exec() override;

    // 0 batch processing (title "Stapelverarbeitung", the mode after construction), 1
    // image-sequence browser (title "Bildsequenz-Browser"). Both setters record the call.
    void setWindowMode(int mode);
    int WindowMode() const { return m_iWindowMode; }
    // 1 batch of 32-bit HDR results, 0 batch of finished results.
    void setHDRMode(int mode);
    int HDRMode() const { return m_iHDRMode; }

    // What every showing of the window does first: with the engine's kernel output on, a
    // line of 62 hyphens and "HDRBatchWindow::DoShowBatchWindowActions()"; then
    // texturesNeeded (the main window loads the system textures unless they are). Run by
    // showEvent and, while the window shows nothing, by exec().
    void DoShowBatchWindowActions();

    HDROperatorDockWidget* FusionDock() const { return m_pFusionDock; }
    HDRPresetsDockWidget* PresetsDock() const { return m_pPresetsDock; }

    // After exec(): the series chosen to be opened and the chosen files (empty: none). The
    // placeholder leaves both as they are.
    QVector<SExposure> m_vecSelectedSeries;
    QStringList m_SelectedFiles;

signals:
    // The batch needs the system textures.
    void texturesNeeded();

protected:
    void showEvent(QShowEvent* event) override;

private:
    HDROperatorDockWidget* m_pFusionDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDock = nullptr;
    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
};
