// Frame stacking: averages many frames of one kind (dark, flat or light) into one master
// picture and saves it as an image file named after the first frame and the kind.
//
// - dark frames are averaged as they are;
// - flat frames are first brought to the brightness of the first flat frame;
// - light frames are brought to the brightness of the first light frame, turned by 180
//   degrees when that fits the first frame better, and aligned to it (shift, rotation,
//   zoom) before they are averaged.
//
// The main window owns one CFrameStacking and calls loadAndStackImages from its slot of
// the same name. Everything the command asks of the user or of the main window goes
// through IFrameStackingHost, so the flow runs without real dialogs in tests.
//
// Threads: the flow runs on the GUI thread inside its own progress scope. File loading
// (one load job per file) and the alignment of light frames (one shift, rotation and zoom
// job per frame) run as jobs on the job threads (CAlignmentScheduler), chunk by chunk;
// jobs only call the model and the engine (no widget is touched there); progress goes
// through the progress scope.
//
// Saving: the master file is written here with FreeImage (".tif" 8-bit TIFF, ".tiff"
// 16-bit TIFF, ".png" 16-bit PNG, ".jpg" JPEG at quality 100); no metadata is copied from
// the first frame. This writer stands in until the program's common result writer exists.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

// Kinds of frames of one run.
enum EStackMode {
    STACK_CANCEL = 0,
    STACK_DARK = 1,
    STACK_FLAT = 2,
    STACK_LIGHT = 3
};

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

// Outcome of the last run (for the caller's log and for tests).
struct SFrameStackingResult {
    int mode = STACK_CANCEL;
    int width = 0;                 // stack size W x H (0 until the first frame)
    int height = 0;
    int added = 0;                 // frames converted and added (n)
    QString firstPath;             // frame that created the accumulator
    QString defaultName;           // default name offered in the save dialog
    QString savedPath;             // written master file, empty when none
    bool saveFailed = false;
    QStringList messages;          // warnings and errors reported during the run
    std::vector<QString> flipped;  // light frames turned by 180 degrees
};

class CFrameStacking
{
public:
    // Most files one run uses.
    static constexpr int kMaxFiles = 30000;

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
    struct SRun;
    void Report(const QString& text, uint32_t level);
    // Stacks the files into the run's accumulator; returns the result picture (null when
    // no frame was added or memory is short).
    std::unique_ptr<unsigned short[]> StackFiles(SRun& run, const QStringList& files);
    void ProcessChunk(SRun& run, const QStringList& files, int first, int end, int count);

    IFrameStackingHost* m_pHost = nullptr;
    SFrameStackingResult m_Result;
};
