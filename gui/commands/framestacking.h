// Frame stacking: the command that averages many frames of one kind (dark, flat or light)
// into one master picture and saves it as an image file named after the first frame and
// the kind. The stacking itself is CFrameStackingFlow (model/framestackingflow.h); this
// file keeps the command around it: the mode box, the open dialog, the progress scope, the
// save dialog, the load question and the default dialogs.
//
// The main window owns one CFrameStacking and calls loadAndStackImages from its slot of
// the same name. Everything the command asks of the user or of the main window goes
// through IFrameStackingHost, so the command runs without real dialogs in tests.
//
// Threads: the command runs on the GUI thread; the flow runs there too, inside the
// command's progress scope, and hands its load and alignment jobs to the job threads.
//
// Saving: the master goes through the host's SaveImageFile; its default writes it with the
// program's image writer (format and depth by the path's extension).
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "model/framestackingflow.h"

class QWidget;

// Values the command reads of the main window, the options and the load-options window,
// taken as one snapshot on the GUI thread before the run.
struct SFrameStackingSettings {
    int alignQuality = 1;          // quality level of the load-options window (0..3)
    float searchRadius = 0.5f;     // "Suchradius" slider, normalised 0..1
    float accuracy = 0.5f;         // "Genauigkeit" slider, normalised 0..1
    int interpolation = 0;         // index of the load-options interpolation combo (0..6)
    QString lastDialogPath;        // folder stored under "lastDialogPath"
    QString singleImageFolder;     // options: single-image folder (may be empty)
    QString seriesFolder;          // options: series folder (may be empty)
    QString resultsFolder;         // options: results folder (may be empty)
    QString imageFileFilter;       // the image file filter of the series open dialog
    uint32_t progressDelay = 0;    // delay handed to the progress scope
};

// What the command asks of the user and of the main window. The default implementation
// (CFrameStackingDialogs) shows the program's dialogs; tests answer with a fake.
class IFrameStackingHost
{
public:
    virtual ~IFrameStackingHost() = default;

    // ---- main window -------------------------------------------------------------------
    virtual bool IsFilterPluginMode() const { return false; }
    virtual void ShowFilterPluginModeInformation(int index) {}
    virtual bool HasSeries() const { return false; }
    // The new-project reset with its save question; false when the user cancelled.
    virtual bool NewProject() { return true; }
    // Opens a saved image as a new single-image project.
    virtual void LoadImage(const QString& path, bool newProject) {}
    virtual SFrameStackingSettings Settings() const { return SFrameStackingSettings(); }
    // Stores a folder under "lastDialogPath".
    virtual void StoreLastDialogPath(const QString& folder) {}
    // Shows the engine's luminance coefficients in the options window's sliders.
    virtual void ShowLuminanceCoefficients(float r, float g, float b) {}
    // Writes the stacked master through the program's image writer (format and depth by
    // the path's extension, JPEG quality of the options, the metadata of metadataSource);
    // false when nothing was written. Without a main window: the writer's default
    // settings.
    virtual bool SaveImageFile(const QString& path, const unsigned short* picture, int width,
                               int height, const QString& metadataSource);

    // ---- questions ---------------------------------------------------------------------
    // The mode box: STACK_DARK, STACK_FLAT, STACK_LIGHT or STACK_CANCEL.
    virtual int AskStackMode() = 0;
    // Multi-file open dialog; empty when nothing was chosen.
    virtual QStringList AskOpenFiles(const QString& caption, const QString& folder,
                                     const QString& filter) = 0;
    // Save dialog; empty when cancelled.
    virtual QString AskSaveFile(const QString& caption, const QString& folder,
                                const QString& name, const QString& filter,
                                const QString& selectedFilter) = 0;
    // "Wollen Sie das gestapelte Ergebnisbild einladen?"; true for "Ja".
    virtual bool AskLoadResult() = 0;
    // An error message box (after the progress scope has closed).
    virtual void ShowError(const QString& title, const QString& text) = 0;
};

// The program's dialogs for the command (GUI thread).
class CFrameStackingDialogs : public IFrameStackingHost
{
public:
    explicit CFrameStackingDialogs(QWidget* parent) : m_pParent(parent) {}
    int AskStackMode() override;
    QStringList AskOpenFiles(const QString& caption, const QString& folder,
                             const QString& filter) override;
    QString AskSaveFile(const QString& caption, const QString& folder, const QString& name,
                        const QString& filter, const QString& selectedFilter) override;
    bool AskLoadResult() override;
    void ShowError(const QString& title, const QString& text) override;

protected:
    QWidget* m_pParent = nullptr;
};

// Outcome of the last run (for the caller's log and for tests): the flow's outcome and
// what the command did with it.
struct SFrameStackingResult : SFrameStackingOutcome {
    int mode = STACK_CANCEL;
    QString defaultName;           // default name offered in the save dialog
    QString savedPath;             // written master file, empty when none
    bool saveFailed = false;
};

class CFrameStacking
{
public:
    explicit CFrameStacking(IFrameStackingHost* host) : m_pHost(host) {}

    // Entry point of the command: refuses in filter plug-in mode, resets a loaded series
    // (stops when the user cancels that) and runs CalcLoadAndStackImages.
    void loadAndStackImages();
    // The command: mode box, open dialog, stacking, save dialog, load question.
    void CalcLoadAndStackImages();

    const SFrameStackingResult& LastResult() const { return m_Result; }

    // Default save name: the first path up to its last "." plus "_plus_" and added - 1,
    // only the part after the last "/" (backslashes count as slashes), "_" and the mode
    // word; "MyImage_" and the mode word when that part is empty.
    static QString DefaultResultName(const QString& firstPath, int added, int mode);
    // "Masterdark", "Masterflat" or "Masterlight".
    static QString ModeWord(int mode);
    // The save dialog's filter and its preselected entry.
    static QString SaveFilter();
    static QString SaveSelectedFilter();

private:
    IFrameStackingHost* m_pHost = nullptr;
    SFrameStackingResult m_Result;
};
