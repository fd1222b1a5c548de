// The main window: owns every dock, tool window and painter of the program, with its
// actions, menus, tool bars, window title and default layout. One object per process,
// reached through g_pHDRMainWindow; main() constructs it on the stack.
//
// The class is split over several source files by concern:
//   hdrmainwindow.cpp              construction (owned objects in their fixed order), filter
//                                  texts, start time, link file, kit hooks
//   hdrmainwindow_startscreen.cpp  start screen, recovery offer, hand-over, start-up downloads
//   hdrmainwindow_title.cpp        window title, closing, tear-down, pixmap hand-off, the
//                                  series' host calls, the workflow services closing uses
//   hdrmainwindow_actions.cpp      the member actions, logo button, sibling combo, editor menu
//   hdrmainwindow_menus.cpp        menu bar and the two tool-bar sets
//   hdrmainwindow_docks.cpp        work-step docks, full screen, event filter, small services
//   hdrmainwindow_layout.cpp       default window layout and help
//   hdrmainwindow_style.cpp        interface style: "stylecode.ini", style menus, resets, the
//                                  saved window layout ("window.ini")
//   hdrmainwindow_memory.cpp       dialog memory ("lastsaveformat.ini", "lastfilefilter.ini"),
//                                  the curve file dialogs, the settings-write check
//   hdrmainwindow_launchers.cpp    tool-window launchers, the dock and action toggles, the
//                                  option snapshots, HDRPresetTimerStopHelper
//   hdrmainwindow_framestacking.cpp  frame stacking's slot and the window's part of it
//                                  (IFrameStackingHost)
//   hdrmainwindow_output.cpp       the image writer with the window's settings snapshot,
//                                  the crop arithmetic of the series, the series crop
//   hdrmainwindow_sendto.cpp       sibling registry lists and choice, sending the result to
//                                  siblings and editors, the plug-in hand-back
//   hdrmainwindow_greysave.cpp     depth-map and mask save dialogs
//   hdrmainwindow_print.cpp        print and clipboard
//   hdrmainwindow_exposureexport.cpp  exposure-series export and synthetic brackets
//   hdrmainwindow_project.cpp      project files: the bulk raw buffer calls, saving
//   hdrmainwindow_paint.cpp        weight-map painting: paint actions and tool bar, tools,
//                                  strokes on the job threads, whole-series resets
//   hdrmainwindow_presets.cpp      the presets dock's host (usage events, dialog memory, tile
//                                  previews, the publisher's page)
//   hdrmainwindow_slots.cpp        slots and workflow steps whose behaviour arrives with later
//                                  work (empty or recording placeholders now)
// Everything here runs on the GUI thread, except CreatePixmapThreadSafe.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/loopstages.h"
#include "app/mainwindowdialogs.h"
#include "app/resultsaveservices.h"
#include "engine/core/RZ_rawadjust.h"
#include "gui/commands/addoncommands.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/docks/dockhost.h"
#include "gui/commands/framestacking.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/srcomparewindow.h"
#include "gui/commands/usertexturecommands.h"
#include "model/serieshost.h"
#include "model/texturecatalogue.h"
#include "model/usertextures.h"
#include "model/depthanimation.h"
#include "model/versioncheck.h"

class QAction;
class QClipboard;
class QLabel;
class QMenu;
class QPushButton;
class QSettings;
class QTimer;
class QToolBar;
class QPixmap;
class QPrinter;
class QWidgetAction;

class HDRPixmapCreator;
class HDRPixmapService;
class HDRStatistic;
class FileDownloader;
class CExposureSeries;
class CExposure;
class IExposure;

class HDROptionsWindow;
class HDRRAWDevelopmentWindow;
class HDRStatisticWindow;
class HDRExposureDockWidget;
class HDROperatorDockWidget;
class IHDROperatorDockHost;
class HDRExifDockwidget;
class HDRHistogramDockWidget;
class HDRPostProcessingDockWidget;
class HDRPresetsDockWidget;
class HDRWelcomeWindow;
class HDRInfoDockWidget;
class HDRAboutWindow;
class HDRShortcutWindow;
class HDRRawformatWindow;
class HDRTMStyleWindow;
class HDRGradientWindow;
class HDRStyleSelectWindow;
class HDRPanoramaView;
class HDRHistoryView;
class HDRAlgorithmBrowser;
class CGeometryPainter;
class CStencilPainter;
class CSequencePlayer;
class CCompareDockWidget;
class HDRTimelineDockWidget;
class CRawModule;
class IRawModuleHost;
class CSelectivePainter;
class ISelectivePainterHost;
class CSRCompareWindow;
class CTextureSelector;
class HDRBenchmarkWindow;
class CCropWindow;
class HDRBatchWindow;
class HDRPresetCombineWindow;
class HDRImagePreview;
class CPostProcessing;
class HDRPresetGroupBox;
class IPostProcessingHost;
class IPostProcessingDockHost;
class IPresetsDockHost;
class IBatchWindowHost;
class CShortcutHelper;
class QShortcut;
struct SExposure;
struct SCropData;
struct SSourceGeometry;
struct SLoadOptions;
struct SImageWriteSettings;

namespace GUI {
class CComboBox;
}

class HDRMainWindow : public QMainWindow,
                      public ISeriesHost,
                      public IFrameStackingHost,
                      public IImagePreviewHost,
                      public ICompareDockHost,
                      public ISRCompareHost
{
    Q_OBJECT

public:
    // ---- Work buffers and display (hdrmainwindow_buffers.cpp) ----------------------------
    // Each getter gives a read-only 16-bit RGB buffer owned by the series (or the chain
    // runner) with its size, or null and 0 x 0; preview or full size by the options'
    // preview mode. GUI thread only; never allocates.
    const unsigned short* GetActualMasterBuffer(int* width, int* height) const override;
    const unsigned short* GetActualHDRBuffer(int* width, int* height) const override;
    // The fused buffer in the fusion stage, else the post-processing output; the size is
    // always that of the fused buffer.
    const unsigned short* GetActualResultBuffer(int* width, int* height) const;
    // Null in the fusion stage or without a current preset.
    const unsigned short* GetActualPPBuffer(int* width, int* height) const override;
    const unsigned short* GetActualHDRBuffer(int* width, int* height) override
    {
        return static_cast<const HDRMainWindow*>(this)->GetActualHDRBuffer(width, height);
    }
    const unsigned short* GetActualPPBuffer(int* width, int* height) override
    {
        return static_cast<const HDRMainWindow*>(this)->GetActualPPBuffer(width, height);
    }
    bool IsPostProcessingStep() const override;
    // Renders buffer at width x height into pixmap; a null buffer or a side below 1 leaves
    // pixmap unchanged.
    void CreatePixmap(QPixmap& pixmap, const unsigned short* buffer, int width, int height) const;
    QPixmap GetSourceImage() override;
    QPixmap GetResultImage() override;
    // The fusion stage's redraw of the central view, the exposure list and the image
    // actions; without images it empties the view and disables them.
    void updateExposureDisplay(bool showSelected, bool redraw, bool fullRows);
    void showResultImage();
    void displayExposureColour(CExposure* exposure);
    void displayExposureWeightmap(CExposure* exposure);
    // Renders the histogram of source (or of the post-processing output) at width x height
    // into the dock or the central view, and its 32 x 28 copy into the histogram action's
    // icon.
    void updateHistogramDisplay(IExposure* source, bool fromPostProcessing, int width, int height,
                                bool targetDock);
    // Fits the central view once per series (not in batch mode).
    void FitToScreenOnFirstCalculation();
    // The series' picture for the central view (the weight-painting overlay while the paint
    // tool bar is visible), the overlay itself and the histogram dock's picture size
    // (-1 x -1 without the dock).
    QPixmap SeriesPicture() const;
    QPixmap WeightOverlay() const;
    QSize HistogramLabelSize() const;
    // Shows exposure's colour picture or weight map, or the result again when that view
    // of it is shown already.
    void DisplayExposure(CExposure* exposure, bool colour);
    void ClearAllSelectedExposureDockStates();
    // The exposure shown instead of the fused picture (null: the fused picture) and
    // whether its colour picture (true) or its weight map is shown.
    CExposure* DisplayedExposure() const { return m_pDisplayedExposure; }
    bool DisplayedExposureColour() const { return m_bDisplayedColour; }
    // Whether the fusion stage is shown (the exposure list dock is visible).
    bool IsFusionStage() const;
    CExposureSeries* ExposureSeries() const { return m_pExposureSeries; }
    HDRImagePreview* ImagePreview() const { return m_pImagePreview; }
    HDROperatorDockWidget* OperatorDock() const { return m_pHDROperatorDock; }
    // Enables saveProjectAct and counts the change in m_iChangeCounter.
    int CountProjectChange() override;
    void UpdateWindowTitle() override { updateWindowTitle(); }
    bool IsPostProcessingDockVisible() override;
    void UnselectTimeline() override;
    // The brush-size actions, unless the window's paint tool bar already holds them.
    QAction* PaintSizeMinusAction() override;
    QAction* PaintSizePlusAction() override;

    // The work step whose docks are shown: 1 exposure list, 2 fusion operators,
    // 3 presets, 4 post-processing; any other value hides all four.
    enum EDockWidget { eExposureSeries = 1, eHDROperator = 2, ePresets = 3, ePostProcessing = 4 };

    // selector: -1 from main (selects nothing); handOver: a path received by a desktop
    // file-open request before the window existed, or empty; osText: the operating-system
    // text of the log and the benchmark report.
    HDRMainWindow(int selector, QString handOver, QString osText);
    ~HDRMainWindow() override;

    // ---- ISeriesHost: what the series asks of the window (GUI thread only) ----------------
    void OnFusionStarted() override;
    void OnFusionFinished() override;

    // ---- Construction (hdrmainwindow.cpp) ------------------------------------------------
    // Whole milliseconds since stepStart, " ms - ", label, on standard output.
    static void LogStep(double stepStart, const char* label);
    // Objects 2 to 38 of the construction in their order, with their connections.
    void CreateOwnedObjects();
    void ConnectImagePreview();
    // Copies the option values that model code reads off the GUI thread from the two
    // settings dialogs: IExposure::sm_Options (preview mode, "gamma/view", automatic
    // luminance, the luminance weights), the load options (IExposure::SetLoadOptions, with
    // the window's filter plug-in mode) and the loaded series' m_LoadOptions. Called after
    // construction and whenever a launcher ran one of the dialogs.
    void TakeOptionSnapshots();
    void BuildFileDialogFilters();
    // "starttime.ini": logs current, last and difference, then stores the current time.
    void WriteStartTime();
    // The registry of sibling programs (app/siblingregistry.h) into m_ArvelloSiblings,
    // m_ArvelloApplications and m_ArvelloExecutables (hdrmainwindow_sendto.cpp).
    void LoadAllArvelloSeriesIniInformation();
    // The link file: caption suffix ("captiontext"), download base ("downloadbase") and the
    // homepage address.
    void LoadAllLinkIniInformation();
    // The program-wide link file "link_nevko.ini".
    static QString LinkFilePath();
    // ---- Textures and add-ons (hdrmainwindow_addons.cpp) -------------------------------
    // Start-up: unlisted add-on files deleted, then the add-on table filled.
    void AddonCleanupFiles();
    void AddonLoadAllInformation();
    // Installs a package (menu or drop); takes effect at the next start.
    void AddonImport(const QString& path);
    // The add-on table's queries (false / empty outside 0..127).
    bool AddonIsValid(int index) const;
    QString AddonGetXmlName(int index) const;
    QString AddonGetPresetPrefix(int index) const;
    const CAddonTable& AddonTable() const { return m_AddonTable; }
    // Start folder of the import dialog.
    QString AddonImportStartFolder() const;
    // One texture slot from the add-on, user or system texture folder.
    void LoadTexture(QString fileName, int slot, int width, int height, int itemSize, int type,
                     int unused, int convertTo8Bit);
    // The system texture catalogue, loaded once per process after the first open.
    // Starts reading the system textures in the background (on every core); the program
    // calls it once the event loop runs. LoadAllTexturesIfNeeded waits for that reading.
    void StartReadingTextures();
    void LoadAllTexturesIfNeeded();
    void LoadAllTextures();
    void FreeAllTextures();
    bool TexturesLoaded() const { return m_SystemTextures.TexturesLoaded(); }
    CAddonCommands& AddonCommands();
    // The 64 user textures of selective painting (slots 800..863, files
    // "textures/sp_%03d.dat"), a texture from a picture, its export and the texture
    // database; the texture selector calls them. Results: 0, -1 failed (the user was told),
    // -2 no memory, -8 no path, -10 not a user slot, -11 a question was cancelled.
    bool SelectivePainterIsUserTexture(int slot);
    int SelectivePainterRemoveUserTexture(int slot);
    int SelectivePainterRemoveAllUserTextures();
    void SelectivePainterFreeTextures();
    void SelectivePainterLoadTextures();
    void SelectivePainterUpdateTextures();
    int SelectivePainterCreateAllTexturesFromUserTextures();
    int SelectivePainterLoadAndCreateUserTexture(QString path, int slot);
    int SelectivePainterSaveUserTextureAsImage(QString path, int slot);
    int SaveTextureDatabase(QString path);
    int LoadTextureDatabase(QString path);
    QString TextureDatabaseLoadFileDialog();
    QString TextureDatabaseSaveFileDialog();
    int SelectivePainterLoadTextureDatabase(QString path);
    int SelectivePainterSaveTextureDatabase(QString path);
    CUserTextures& UserTextures();
    CUserTextureCommands& UserTextureCommands();
    // Takes back what the constructor installed in the widget kit (dialog host, info text).
    static void RemoveKitHooks();

    // ---- Projects (hdrmainwindow_project.cpp) --------------------------------------------
    // Bulk raw buffer files for the widget kit's buffer lists (installed as its bulk calls):
    // entry i writes (reads) paths[i] with widths[i] x heights[i] x bytesPerPixel[i] bytes of
    // data[i], one job of the job scheduler per non-null buffer, up to 32 at once while the
    // engine's multithreading mode is on. The call returns when every job finished. Result
    // -2 when an array pointer is null, else the number of files that failed (0 on success;
    // a failed read leaves its buffer as it was).
    static int MT_SaveDataBuffer(int count, QString* paths, unsigned char** data, int* widths,
                                 int* heights, int* bytesPerPixel);
    static int MT_LoadDataBuffer(int count, QString* paths, unsigned char** data, int* widths,
                                 int* heights, int* bytesPerPixel);
    // The data folder of a project file: its folder + "/" + the file name up to its last "."
    // + ".nevkodata" ("my.holiday.nevkoProject" uses "my.holiday.nevkodata").
    static QString ProjectDataFolder(const QString& projectPath);
    // Copies the folder tree source into destination (links copied as links; overwrite
    // replaces existing files). False when source is missing, destination lies inside
    // source, or any entry failed (the others are still copied).
    static bool copyDir(const QString& source, const QString& destination, bool overwrite);
    // Deletes a folder tree without following links (a link is removed, never its target).
    // True when the folder is gone or never existed.
    static bool removeDir(const QString& folder);
    // Writes the project at m_sCurrentProjectPath: the window's keys, every participant
    // and the undo copies go into temporary siblings of the project file and its data
    // folder, which replace the old ones only when everything was written (files of the
    // old data folder no participant writes are carried over). On failure the error line
    // is posted once in category 9, the old project stays as it was, the save action stays
    // enabled and the result is false.
    bool saveProjectFile();
    // The project file of the open example, empty when none is open; saving refuses
    // only this very file.
    QString m_sExampleProjectFile;

    // ---- Opening, new project, examples, close question (hdrmainwindow_projectopen.cpp) --
    // Resets the whole work (tool windows closed, series deleted, docks, actions, project
    // path, undo level and change counter back to their start); with unsaved changes and
    // the ask-for-save mode on it asks first. False when the user cancelled (or the save
    // he asked for failed): the work stays.
    bool newProject();
    // The save question (none for an example or with safety questions off: 0); 1 after a
    // successful save, 0 for "Nein", -1 for "Abbrechen" or a save that did not happen
    // (only withCancel).
    int askToSaveProject(bool withCancel);
    // The bare question: 1 "Ja", 0 "Nein" (or closed), -1 "Abbrechen" (only withCancel).
    int AskSaveQuestion(bool withCancel);
    // The close question: true when the window may close (nothing unsaved, "Nein", or the
    // save succeeded).
    bool ConfirmClose();
    void CloseToolWindows();
    // Project file and data folder present and "Version" at most 300; else the message
    // shows and the result is false.
    bool CheckProjectFiles(const QString& path);
    // Reads and checks the whole project (its keys and every buffer file) without loading
    // it; when it cannot be opened, the reason shows and the result is false. Nothing of
    // the open work changes.
    bool CheckProjectContent(const QString& path);
    // Opens path (asks for one when empty) after checking it whole and only then resetting
    // the work; true when the project loaded.
    bool openProject(QString path);
    // Reads the project at m_sCurrentProjectPath; true when it loaded with pictures.
    bool openProjectFile();
    // The undo level a project's data folder brings: "undolevel" of "timeline.ini" (0 when
    // absent), clamped to the folders temp0, temp1, ... present without a gap.
    static int ProjectUndoLevel(const QString& dataPath);
    // The 160 x 120 16-bit RGB thumbnail "undo.dat" of an undo folder; the background
    // colour when the file is missing or short.
    static std::vector<unsigned short> ReadUndoThumbnail(const QString& folder);
    // Copies the project's undo points into the user folder and lists them in the timeline.
    void LoadProjectTimeline(const QString& dataPath);
    // Example project 1, 2 or 3 of the program folder.
    static QString ExampleProjectPath(int number);

    // ---- Undo points (hdrmainwindow_undo.cpp) ----------------------------------------------
    // Saves the work as undo point "temp<level + 1>" of the user folder with its pictures
    // and timeline row; a failed save removes the point again. Nothing without a series.
    void SaveUndo();
    // SaveUndo and the trimming with its question, for other windows.
    void SetUndo();
    // Writes the project at the current path, asking for one when it is empty.
    bool saveProjectUndo();
    // Restores undo point index (after checking it); the user's project path, save-action
    // state and example flag stay. True when the point loaded.
    bool RestoreTimeline(int index);
    void setUndoLevel(int level);
    // Theme icon of "Undopunkt holen" for an undo level.
    static QString UndoIconName(int level);
    // "temp<level>": the name of an undo folder (in the user folder and in data folders).
    static QString UndoFolderName(int level);
    // A width x height 16-bit RGB picture in the engine's background colour (each 8-bit
    // channel c as c x 256).
    static std::vector<unsigned short> BackgroundPicture(int width, int height);
    // Size of the small timeline thumbnail "undo.dat".
    static constexpr int kUndoThumbWidth = 160;
    static constexpr int kUndoThumbHeight = 120;
    // Highest undo folder number a timeline may hold.
    static constexpr int kMaxUndoFolders = 49999;
    // A picture of width x height fitted into a box (shrunk by steps of 0.9999, never
    // enlarged) and centred: its size and top-left corner.
    struct SThumbnailFit
    {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
    };
    static SThumbnailFit FitThumbnail(int width, int height, int boxWidth, int boxHeight);

    // ---- Shortcuts (hdrmainwindow_shortcuts.cpp) -----------------------------------------
    // Reads "shortcuts.ini" of the program settings folder once: the menu and paint tool bar
    // actions, the five view shortcuts, then every tool window's own keys and the shortcut
    // window's list. A missing file or key leaves the command without a shortcut.
    void createShortcuts();
    // The action's shortcut from the key of the helper's current group; an action whose
    // key gives nothing keeps no shortcut. Only while createShortcuts runs.
    void setShortcut(QAction* action, const QString& key);

    // ---- Start screen and start-up checks (hdrmainwindow_startscreen.cpp) ----------------
    void createStartScreen();
    void runStartupChecks();
    // The recovery project: user folder + "Recover" + ".nevkoProject".
    QString RecoveryProjectPath() const;
    // Download base address from the link file ("downloadbase"); empty: nothing is sent.
    // Only an "https://" address is used.
    QString DownloadBaseAddress() const;
    // The start-screen page (background picture on the interface background colour) into
    // m_sStartScreenText; shows nothing.
    void setDefaultWelcomeTextWithBackground();
    // The user's consent to the usage ping: "UsagePing=true" in the user folder's
    // "network.ini".
    bool UsagePingAllowed() const;
    // Milliseconds since the end of the construction, by the replaceable clock (tests set
    // m_DownloadClock); decides whether a download answer came too late.
    double DownloadAnswerAge() const;
    // Requests the version list and (with the user's consent) the usage ping from the
    // download base address; nothing without one.
    void StartVersionDownloads();
    // The update box: the update text when a newer version is known, else with
    // showWhenCurrent the current-version note, else nothing.
    void ShowUpdateDialog(bool showWhenCurrent);
    // The update box's own texts, translated.
    nevko::SUpdateTexts UpdateTexts() const;
    // Deletes the recovery project file and its ".nevkodata" folder.
    void RemoveRecoveryProject();

    // ---- Title, closing, tear-down, pixmaps (hdrmainwindow_title.cpp) --------------------
    void updateWindowTitle();
    void CreatePixmapThreadSafe(HDRPixmapCreator* creator);

    // ---- Actions, menus, tool bars (hdrmainwindow_actions.cpp, _menus.cpp) ---------------
    void createActions();
    void createActionsPaint();
    void createMenus();
    void createToolBar();
    void createToolBarPaint();
    void setupToolBar(bool full);
    void setStyleCodeMenuActTextIcon();
    void setStyleFontSizeMenuActTextIcon();
    // Selects the sibling stored under "Selected" in "selectedexternal.ini" of the user
    // folder (the last equal entry; a name no longer listed changes nothing). Called before
    // the selector's signal is connected, so it writes nothing.
    void LoadSelectedArvelloVersionFromIni();
    // Stores the selector's current display name under "Selected" (nothing without a
    // sibling or a current entry).
    void SaveSelectedArvelloVersionToIni();

    // ---- Docks and small services (hdrmainwindow_docks.cpp) ------------------------------
    void updateDockWidgets(EDockWidget step);
    void SetShowInfoActChecked(bool checked);
    void SetFullscreenTo(bool on);
    bool IsFullscreen() const;
    void hideAllSubWindows();
    void SetTimelineVisibleByEntryAmount();
    void UpdateCompareWindow();
    void GetTimeLineImageSize(int* width, int* height);
    QClipboard* GetClipboardPointer();
    void SetPixmapToClipboard(const QPixmap& pixmap);
    void pushToFront();
    bool eventFilter(QObject* object, QEvent* event) override;

    // ---- Interface style (hdrmainwindow_style.cpp) ---------------------------------------
    // Each reads its key of "stylecode.ini" in the user folder (the missing-file default
    // without creating the file), keeps it in the window's style member, hands the style
    // to the style-sheet replacement (SetInterfaceStyle) and returns it.
    int StyleCodeFromFolderSettings();
    int StyleColorFromFolderSettings();
    bool StyleBorderFromFolderSettings();
    int StyleFontSizeFromFolderSettings();
    // Writes the four values to "stylecode.ini" and into the style members; re-applies nothing.
    void StyleCodeToFolderSettings(int code, int color, bool round, int fontSize);
    void setStyleSheetFromCSS();
    void SetStylesheetSendResultImageToMenu();
    void SetButtonStyleCancel(QPushButton* button);
    void SetButtonStyleApply(QPushButton* button);
    void SetButtonStyleRed(QPushButton* button);
    void SetButtonStyleGreen(QPushButton* button);
    void SetButtonStyleSelectColor(QPushButton* button);
    void SetButtonStyleRGB(QPushButton* button, int r, int g, int b);
    QString ReplaceStyleSheetCodes(const QString& text, int groups);
    void TonemappingStyleModeFromSettings();
    // Give label (button) its current font with pointSize (and italic or normal style).
    void SetLabelFontData(QLabel* label, int pointSize, bool italic);
    void SetButtonFontSize(QPushButton* button, int pointSize);
    // save: writes "window.ini"; else restores from it (a refused state keeps the default
    // layout, a geometry on no screen moves onto the primary screen; both logged).
    void persistentWindowState(bool save);

    // ---- Dialog memory and curve dialogs (hdrmainwindow_memory.cpp) ---------------------
    // Stores path under key in "lastsaveformat.ini" with "/" separators; cutFileName keeps
    // only the part before the last "/" (a chosen file becomes its folder).
    void pathToFolderSettings(QString path, QString key, bool cutFileName);
    // The string under key in "lastsaveformat.ini"; empty when not stored.
    QString pathfromFolderSettings(QString key) const;
    // The image-open dialogs' filter ("FileFilter" in "lastfilefilter.ini").
    void fileFilterToSettings(QString filter);
    QString fileFilterFromSettings() const;
    // The curve file dialogs: the chosen path, empty when cancelled.
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();
    // Writes what settings holds to its file now; a failed write keeps the old file and
    // writes one log line. True when written.
    static bool WriteSettingsOrLog(QSettings& settings);
    // The file dialogs and questions of the window; replaceable (tests answer them).
    IMainWindowDialogs& Dialogs() const { return *m_pDialogs; }
    void SetDialogs(std::unique_ptr<IMainWindowDialogs> dialogs) { m_pDialogs = std::move(dialogs); }

    // ---- Tool-window launchers (hdrmainwindow_launchers.cpp) -----------------------------
    // The load-options dialog, modal; renews the option snapshots afterwards. Its answer
    // is not acted on here (the callers read m_bConfirmed).
    void rawDevelopment();
    // The RAW adjustment window's accepted record: develops every exposure of the series
    // in a progress scope and re-renders (geometryClicked); nothing without a series.
    void UpdateRAWAdjust(RZ_RAWADJUST_DATA record);
    // The RAW adjustment window's host: this window's questions and information box, the
    // kit's name input, and UpdateRAWAdjust for an accepted record.
    std::unique_ptr<IRawModuleHost> CreateRawModuleHost();
    // The selective painter's host: the post-processing source and fused pictures, its
    // error box and the mask picture dialogs (hdrmainwindow_selectivepainter.cpp).
    std::unique_ptr<ISelectivePainterHost> CreateSelectivePainterHost();
    // The preview pause around a tool window: while post-processing is on and the presets
    // dock exists, stops its previews before and creates them all again after (each
    // condition tested anew).
    void StopPresetPreviews();
    void CreatePresetPreviews();
    // Counts one use in the window's statistics store (nothing without one).
    void CountUse(const QString& counter);
    // Lets the radius sliders of the post-processing pages follow the calculation quality.
    void UpdateRadiusSliders();
    // Delay of the window's progress scopes, in ms: always 0.
    unsigned getProgressThreadDelay() const { return 0; }
    // The batch window as batch processing for finished (0) or 32-bit HDR (1) results,
    // refused in filter plug-in mode; after a new project and the load-options dialog.
    void RunBatchWindow(int hdrMode);
    // Opens what the batch window left chosen: its series, else its files; with neither,
    // an empty new project with the save action disabled.
    void OpenBatchWindowChoice();

    // ---- Frame stacking (hdrmainwindow_framestacking.cpp) --------------------------------
    // The window's part of the command: filter plug-in state, the workflow's new project
    // and image loading, the settings snapshot, the dialog memory and the luminance
    // sliders; the questions go through Dialogs().
    bool IsFilterPluginMode() const override;
    bool HasSeries() const override;
    bool NewProject() override;
    void LoadImage(const QString& path, bool newProject) override;
    // A snapshot of the load-options and options dialogs, the dialog memory and the image
    // filter, taken on the GUI thread.
    SFrameStackingSettings Settings() const override;
    void StoreLastDialogPath(const QString& folder) override;
    void ShowLuminanceCoefficients(float r, float g, float b) override;
    int AskStackMode() override;
    QStringList AskOpenFiles(const QString& caption, const QString& folder,
                             const QString& filter) override;
    QString AskSaveFile(const QString& caption, const QString& folder, const QString& name,
                        const QString& filter, const QString& selectedFilter) override;
    bool AskLoadResult() override;
    void ShowError(const QString& title, const QString& text) override;

    // The stacked master through the writer with the options' settings.
    bool SaveImageFile(const QString& path, const unsigned short* picture, int width, int height,
                       const QString& metadataSource) override;

    // ---- Depth-map exports (hdrmainwindow_depthexport.cpp) ------------------------------
    // The web animation, the movie and the VRML relief of the post-processing dock's panels
    // (arguments as the panels pass them). Each asks for its target, writes in a progress
    // scope and opens the result; what cannot be written is reported and opens nothing.
    void CalcWebAnim(bool masterMetadata, int frames, int quality, int width, int camera, int light,
                     int rotation, int anaglyph, QString author, QString title);
    void CalcVideoAnim(bool masterMetadata, int frames, int quality, int width, int camera, int light,
                       int rotation, int anaglyph, QString author, QString title);
    void ExportVrml(float quality, float width, float height, int type, bool edges, float walls);
    // "lastDialogPath", replaced by the options' results folder when that is set.
    QString DepthExportStartFolder() const;
    // The result with the series' size and depth map, as the animation frames read them.
    nevko::SDepthAnimationSource DepthAnimationSource(const unsigned short* result, int w, int h) const;
    // A warning box with "Ok".
    void ShowExportWarning(const QString& text);
    // The animations' start: preview mode on, the scratch buffer released; the current
    // result and its size, or null without a series, a result or frames.
    const unsigned short* AnimationResult(int frames, int* w, int* h);
    // The frames' metadata source: the master's path when asked for, else empty.
    QString AnimationMetadataSource(bool masterMetadata) const;

    // ---- Output (hdrmainwindow_output.cpp) ---------------------------------------------
    // The writer's snapshot of the options (quality, flags), the master's resolution and,
    // for a fusion result, the series with its working size and sigmoid. GUI thread.
    SImageWriteSettings ImageWriteSettings(bool fusionResult) const;
    // Writes a 16-bit RGB picture through the image writer (model/imagefileoutput.h) with
    // the snapshot above; true when the file was written.
    bool SaveImageFile(const QString& path, unsigned short* picture, int jpegQuality,
                       bool fusionResult, int width, int height, const QString& metadataSource,
                       SCropData* crop);
    bool SaveSuperResolutionImageFile(const QString& path, unsigned short* picture,
                                      int jpegQuality, bool fusionResult, int width, int height,
                                      const QString& metadataSource, SCropData* crop);
    // The crop arithmetic (model/croparithmetic.h) for a picture and for the series.
    void CreateCropLRTBvaluesFromData(SCropData* data, int width, int height, int* left,
                                      int* right, int* top, int* bottom, int* cropWidth,
                                      int* cropHeight);
    void CalcCropSizeInPixel(SCropData* data, int* width, int* height);
    // What saving the result asks of parts that arrive with later work; replaceable
    // (tests answer them).
    IResultSaveServices& ResultSaveServices() const { return *m_pResultSaveServices; }
    void SetResultSaveServices(std::unique_ptr<IResultSaveServices> services)
    {
        m_pResultSaveServices = std::move(services);
    }
    // The format index of a path's suffix in the save dialog's table (0 ".tif", 1 ".jpg",
    // 2 ".tiff", 3 ".hdr", 4 ".exr", 5 ".tif32", 6 ".pfm", 7 ".png", 8 ".jp2", 9 ".ppm");
    // -1 for none. And the filter text of an index (empty above 9).
    static int SaveFormatIndex(const QString& path);
    static QString SaveFormatFilter(int index);
    // The path the writer gets for a dialog answer: a name without one of the writer's
    // suffixes gets the selected filter's; with "TIFF 32-Bit" selected a ".tif" name is
    // written as 32-bit (".tif32").
    static QString SavePathForFilter(const QString& chosen, const QString& selectedFilter);
    // Toggles the central view's preview-mode button (nothing without the view).
    void TogglePreviewModeButton();
    // The picture that counts as the current result and its size: the series' fused
    // picture (preview or full size by the preview flag) while the exposure list dock is
    // shown, else the post-processing output; fusionResult tells which. Null without a
    // series.
    unsigned short* GetActualResultBuffer(int* width, int* height, bool* fusionResult);

    // ---- Sending the result to other programs (hdrmainwindow_sendto.cpp) ------------------
    // Starts a program on files without a shell: id is an executable path or a desktop-file
    // id (platform/externalapps.h); an empty id opens each file with the desktop's default
    // program. True when it started.
    using ExternalLauncher = std::function<bool(const QString& id, const QStringList& files)>;
    static bool LaunchExternal(const QString& id, const QStringList& files);
    // Replaces the launcher (tests record the calls); an empty function restores it.
    void SetExternalLauncher(ExternalLauncher launcher);
    // Starts the program with that identifier on the files (backslashes in the id become
    // "/"); a failed start shows "App konnte nicht gestartet werden.". True when started.
    bool startExternalProgram(QString bundleId, QStringList files);
    // Writes the result without asking for a name and hands it to the program with
    // bundleId, or in filter plug-in mode back to the host (then the window closes).
    // Outside filter mode nothing is overwritten: an existing name gets a time stamp
    // "_%04d%02d%02d_%02d%02d%02d", then "_2", "_3", ... A failed or refused write starts
    // nothing and closes nothing. The written path, empty when nothing was written.
    QString saveResultImageAndSendTo(QString bundleId, bool useOriginalPath, QString extension);
    // The per-user private export folder, ending in "/": the cache folder + "/export/",
    // created with mode 0700. Empty (and a message shown) when it is a symbolic link, not a
    // folder or not the user's own.
    QString PrivateExportFolder();
    // Send to the options' current editor slot / make slot 0..3 current and send; these do
    // not refuse in filter plug-in mode (the hand-back uses them).
    void sendResultImageTo();
    void sendResultImageToNo1();
    void sendResultImageToNo2();
    void sendResultImageToNo3();
    void sendResultImageToNo4();
    // The hand-back to the plug-in host ("Photoshop" slot 1, "Lightroom" slot 2,
    // "Photoshop Elements" slot 3; another host: nothing) at full size, the preview mode and
    // view position restored afterwards.
    void SendToImportApplication();

    // ---- Depth-map and mask save dialogs (hdrmainwindow_greysave.cpp) --------------------
    // Ask for a name (start folder: "lastDialogPath", the options' results folder when set,
    // for the mask the host's export folder when one was handed over; proposed name: the
    // merged name or "MyImage" + "_depthmap" / "_mask") and write the grey picture as grey
    // RGB through the image writer. "lastDialogPath" changes only without a results folder.
    void SaveDepthMap();
    void SaveGrey16BufferToImage(int width, int height, unsigned short* grey);
    // The save dialog of the grey pictures and the exposure series: start folder
    // "lastDialogPath", else the options' results folder, with hostFolder the host's export
    // folder when one was handed over; "lastDialogPath" is written only without a results
    // folder. The path to write (a bare name gets the preselected suffix), empty on cancel.
    QString AskExportPath(const QString& caption, const QString& proposed, const char* filter,
                          const char* preselected, bool hostFolder);
    // The series' merged name (at most 30 characters), or "MyImage".
    QString ExportBaseName() const;
    // Writes sample offset of every stride samples of grey as a grey RGB picture in a
    // progress scope titled title; true when written.
    bool WriteGreyPicture(const QString& path, const QString& line, const char* title,
                          const unsigned short* grey, int stride, int offset, int width, int height);

    // ---- Print and clipboard (hdrmainwindow_print.cpp) ---------------------------------
    // Where a picture lands on a printer viewport: the largest fitting size of its
    // proportions, 90 % of it centred (integer arithmetic).
    static QRect PrintTargetRect(const QSize& picture, const QRect& viewport);
    // The print dialog for printer; true when accepted. Replaceable (tests answer it).
    bool RunPrintDialog(QPrinter* printer);
    std::function<bool(QPrinter*)> m_PrintDialog;
    // The rectangle the last print drew into, in the printer's device units.
    QRect m_LastPrintRect;

    // ---- Exposure series export (hdrmainwindow_exposureexport.cpp) ------------------------
    // Remembers the view position and switches a preview-size result to full size (true
    // when switched); RestoreAfterExport switches back and restores the position.
    bool SwitchToFullSizeForExport();
    void RestoreAfterExport(bool toggled);
    // Counts the export and hands the files to the options' current editor.
    void OpenInCurrentEditor(const QStringList& files);
    // True when none of the count numbered files of path exists, or the user agreed to
    // replace those that do ("Nein": nothing is written).
    bool ConfirmSeriesOverwrite(const QString& path, int count);
    // Leaves weight painting and switches the depth-map display off.
    void LeaveWeightAndDepthDisplay();

    // ---- History of results (hdrmainwindow_history.cpp) ---------------------------------
    // The folder, its index and the entry files are CHistoryStore's (model/historystore.h);
    // these add the window's series, result picture, progress and browser. GUI thread.
    QString GetHistoryPath() const;
    int GetHistoryIndex() const;
    void SetHistoryIndex(int index);
    // Enters the open series (and for isProject the current project file) with a thumbnail
    // of the shown result; doubles and entries beyond the limits go. Nothing in batch mode
    // or while the create-history switch is not 1.
    void HistoryCreateEntry(bool isProject);
    bool IsHistoryEntryValid(const QString& entryFile);
    bool IsHistoryEntryValid(int number);
    bool IsHistoryEntryProject(int number);
    bool IsHistoryEntryProject(const QString& entryFile);
    QString GetHistoryEntryProjectPath(const QString& entryFile);
    int GetHistoryEntryImages(const QString& entryFile);
    int GetHistoryEntryWidth(const QString& entryFile);
    int GetHistoryEntryHeight(const QString& entryFile);
    int GetHistoryEntryJulianDay(const QString& entryFile);
    int GetHistoryEntryProductFamily(const QString& entryFile);
    QString GetHistoryEntryCameraData(const QString& entryFile);
    QStringList GetHistoryEntryFilePaths(const QString& entryFile);
    QString GetHistoryEntryTimeDate(const QString& entryFile);
    // Appends the valid entries' files by kind (lists not emptied); showProgress runs it in
    // a progress scope "Verlauf aktualisieren".
    void CreateHistoryLists(QStringList* projectEntries, QStringList* imageEntries,
                            bool withProjectEntries, bool withImageEntries, bool showProgress);
    // Both kinds into one list, emptied first, without progress.
    void CreateHistoryList(QStringList* entries, bool withProjectEntries, bool withImageEntries);
    void CleanupHistoryEntries();
    void HistoryRemoveDoubleEntriesByIndex(int number);
    // Deletes the index, the entries and the thumbnails; other files of the folder stay.
    void HistoryClearAll();
    // Reopens an entry (project, or its images as a new series) without writing an entry.
    void LoadFromHistoryEntry(const QString& entryFile);
    void LoadFromHistoryEntry(int number);

    // ---- Source-series geometry (hdrmainwindow_sourcegeometry.cpp) ----------------------
    // The stages of the manual re-alignment and the arguments one run hands to
    // CExposureSeries::Align (the sliders mapped by CExposureSeries::AlignSliderValue).
    enum EManualAlignStage { eALIGN_SHIFT = 0, eALIGN_ROTATE, eALIGN_ZOOM, eALIGN_DETAIL };
    struct SManualAlignment
    {
        bool bShift = false, bRotate = false, bZoom = false, bDetail = false;
        float fSearchRadius = 0.0f, fAccuracy = 0.0f;
        int iInterpolation = 0;
    };
    static SManualAlignment ManualAlignment(EManualAlignStage stage, const SLoadOptions& options);
    // The arguments of the last manual re-alignment (for checks).
    SManualAlignment m_LastManualAlignment;
    // Both crop windows forget frame and record (CCropWindow::Reset(true, true)).
    void ResetCropWindows();

    // ---- Workflow steps of later work: placeholders (hdrmainwindow_slots.cpp) ------------
    // Each records its call in the placeholder log (gui/commands/placeholdercalls.h).
    // ---- Opening (hdrmainwindow_open.cpp) ----
    // Opens files (the series dialog for none) as a series: capped at 1000, sorted,
    // checked, then added; forceNewProject starts from an empty project.
    void loadExposureLatitude(QStringList files, bool forceNewProject);
    void loadExposureLatitudeVecSExp(const QVector<SExposure>& records, bool forceNewProject);
    // Opens one image file (the single-image dialog for none) as a series of one.
    void loadImage(QString path, bool forceNewProject);
    // Trims the undo timeline to the limits of the options (ask: may ask first).
    void AutoDeleteTimeline(bool ask);
    // The notice of a command refused in filter plug-in mode.
    void ShowFilterPluginModeInformation(int notice) override;
    // The forced flag of the current post-processing preset.
    void SetCurrentPostProcessingForced(bool forced);
    // The post-processing stage after a new fusion: the chain runs again in full, the
    // presets' previews are renewed, the refresh button goes off.
    void RerunChainForNewFusion();
    // After a forced fusion: its error message, or the new result in the view and, in the
    // post-processing stage, the chain run again.
    void ShowForcedFusion();

    // ---- Workflow services used by the shell; filled by later work -----------------------
    // (InterpretReceivedMessage in hdrmainwindow_startscreen.cpp, the others in
    // hdrmainwindow_title.cpp.)
    // ---- File hand-over (hdrmainwindow_handover.cpp) ----
    // Opens what handed-over text names (a project, "-rawdevelopment " before a path, a
    // hand-over file, one or several image paths); true when something was opened.
    // atStartup: a filter plug-in hand-over is accepted only then. The engine switches it
    // changes have their old values when it returns.
    bool InterpretReceivedMessage(QString text, bool atStartup);
    // The start-up paths of the command line: one is interpreted as handed-over text,
    // several open as one series with a new project.
    void OpenHandedOverPaths(const QStringList& paths);
    // What a drop of these local paths opens.
    void DropPaths(const QStringList& paths);
    // Refuses a hand-over during batch work, a calculation or the filter plug-in state
    // (with its box); true when refused.
    bool RefuseHandOver();
    // Whether the decoders a first series needs are started in the background once the
    // window shows: not when a series is open (a command-line or hand-over load at start-up
    // started its own) or in the filter plug-in state (it opens no series).
    bool WantsBackgroundDecoderStart() const;
    // Arms m_pDecoderStartTimer at the first show when wanted, so that the start runs from
    // the event loop after the window's first paint.
    void ArmBackgroundDecoderStart();
    // The hand-over state of an accepted hand-over file.
    const QString& HandOverSourceFolder() const { return m_sHandOverSourceFolder; }
    const QString& HandOverApplication() const { return m_sHandOverApplication; }
    const QString& HandOverExportImage() const { return m_sHandOverExportImage; }
    const QString& HandOverImportFolder() const { return m_sHandOverImportFolder; }
    const QString& HandOverExportFolder() const { return m_sHandOverExportFolder; }
    const QString& PluginType() const { return m_sPluginType; }
    // Records the host application of a plug-in hand-over and shows its send-back button
    // (and, for the kind "FILTER", the cancel button) in the fusion and post-processing
    // docks; ("none", "") hides them all. The kind is the caller's to store.
    void SetImportApplication(const QString& application, const QString& pluginType);
    bool SaveProjectFromFilePath(QString path);
    void clearUndo();
    // Empty by design: usage is counted locally only (the statistics store), nothing is
    // reported online; the panorama painting mode has no tool-bar state of its own.
    void OnlineStatisticCallCounter(QString event) {}
    bool GetStatisticCallState() const { return false; }
    void SetStatisticCallState(bool) {}
    void OnlineStatisticToSettings() {}
    void OnlineStatisticFromSettings() {}
    void OnlineStatisticSetActByState() {}
    void SetPaintPanoramaActionByMode() {}
    void SetPaintPanoramaButtonState(bool panorama) { Q_UNUSED(panorama); }

    // ---- Weight-map painting (hdrmainwindow_paint.cpp) -------------------------------------
    // Hands the checked tool, colour, brush size and opacity to the central view's paint
    // mode; off when on is false or no tool is checked.
    void startWeightmapPainting(bool on);
    // Leaves painting by triggering the checked "Gewichtungsmaps bearbeiten" action.
    void endPaintMode();
    // Whether the paint tool bar is shown within the window (the weight-painting mode).
    bool IsPaintToolBarShown() const;
    // The exposure whose maps a stroke changes: the one of the checked colour; null when
    // no colour is checked or the dock has no exposure of it.
    CExposure* PaintTarget() const;
    // What the last stroke did: dabs applied and points skipped by the tool that ran, dabs
    // a job could not apply (no memory for smoothing), and the milliseconds of the dabs with
    // the preview maps' rebuild (the fusion after them not included).
    struct SPaintStrokeReport
    {
        int dabs = 0;
        int skipped = 0;
        int failed = 0;
        double msDabs = 0.0;
    };
    SPaintStrokeReport m_LastPaintStroke;
    // Stage times of the last re-run after a fusion-dock or post-processing-dock change.
    SLoopStages m_LastLoop;
    // While set, a finished fusion leaves the compare dock to its caller (which refreshes it
    // after the picture is shown) and only notes it in m_bFusionCompareDue.
    bool m_bFusionCompareLater = false;
    bool m_bFusionCompareDue = false;
    // Applies the choice of a tool among brush, soften, flat and erase (checked or unchecked
    // now): the others unchecked, the stamp enabled with brush, soften and flat, the view's
    // paint mode.
    void SelectPaintTool(QAction* tool);
    // A safety question ("Ja"/"Nein") while the options' "Sicherheitsabfragen immer
    // anzeigen" is checked; true without the question or for "Ja".
    bool AskSafetyQuestion(const QString& title, const QString& text);

    // ---- Opening a series (hdrmainwindow_open.cpp) ---------------------------------------
    // Makes the series on first use and gives it the fusion dock's operator, the load
    // options and the fusion settings; false when the user cancelled the load-options
    // dialog.
    bool prepareExposureSeries();
    // The first view of a loaded series (fusion or post-processing stage).
    void postLoad(bool fromProject, bool projectPostProcessing, bool unused = false);
    void loadImageFromAction(QString path = QString(), bool forceNewProject = true);
    // The list the last opening checked (capped and sorted), for the log and the tests.
    const QStringList& LastRequestedFiles() const { return m_LastRequestedFiles; }
    // The image file filter list of every image open dialog.
    const QString& OpenImageFilter() const { return m_sOpenImageFilter; }
    // Significance test: exposures whose weight is below the threshold are offered for
    // removal.
    void RemoveUnusedImagesFromExposureSeries();
    // Mean of a 16-bit weight map (0 .. 65535) of w x h values; 0 for none.
    static double GetAverageWeightFromExposure(const unsigned short* weights, int width, int height);
    // Mean over the sampled pixels of the weight times the pixel's relative sharpness
    // (eighth root, 0 .. 1) in the RGB16 image; 0 for none or without scratch memory.
    static double GetAverageWeightSharpenessFromExposure(const unsigned short* image,
                                                         const unsigned short* weights, int width,
                                                         int height);
    // Grid step of the sharpness statistic for a picture of `pixels` pixels: 1 up to
    // 999,999, then 2, 3, 4 and 5 from 20,000,000 on.
    static int SharpnessSamplingStep(uint64_t pixels);
    // The threshold of the significance test for n usable exposures.
    static float SignificanceThreshold(int usable);

    // ---- Calculation slots (hdrmainwindow_calc.cpp) ---------------------------------------
    // Renews the option snapshots and gives the series the fusion dock's settings.
    void RenewFusionSnapshots();
    // Shows a failed fusion's message; true when there was one.
    bool ReportFusionError();
    // The two operator slots: the dock's operator into the series, then a fusion when
    // forced or changed, and the fusion dock shown.
    void FuseAfterOperatorChange(bool forced);
    // Chain runs. The optimiser passes of the preset shown (progress categories 12, 13).
    struct SPostProcessingPasses
    {
        bool first = false;
        bool second = false;
        int count = 0;
    };
    SPostProcessingPasses OptimizerPasses() const;
    // The preset's run snapshot (luminance weights, fused picture) and its series.
    void PreparePresetRun(CPostProcessing* preset);
    // Categories 5 (and 12, 13) of the open progress scope with the chain's message and
    // title.
    void OpenPostProcessingProgress(const SPostProcessingPasses& passes);
    // Runs preset over the fused picture (preview or full by the preview mode; the preview
    // one with previewSizeFused) into the work picture (preview: the preview one); false
    // when there was nothing to run on.
    bool RunPresetForMainView(CPostProcessing* preset, bool preview, bool previewSizeFused);
    // The work picture in the central view, and its histogram into the dock.
    void ShowPostProcessingResult(bool preview);
    // The work picture in the central view only (ShowInCentralView).
    void ShowPostProcessingPicture(bool preview);
    // Hands a new result picture to the central view and paints the view at once, so that
    // the picture is on screen before the work that follows it in the same slot.
    void ShowInCentralView(const QPixmap& pixmap);
    // Renders the tile's preview of preset; false without a tile or fused preview.
    bool RenderTilePreview(CPostProcessing* preset, HDRPresetGroupBox* tile);
    // The chain runner's host (installed while the window lives).
    std::unique_ptr<IPostProcessingHost> MakePostProcessingHost();
    std::unique_ptr<IPostProcessingHost> m_pPostProcessingHost;
    // What the post-processing dock asks of the window (made before the dock).
    std::unique_ptr<IPostProcessingDockHost> MakePostProcessingDockHost();
    std::unique_ptr<IPostProcessingDockHost> m_pPostProcessingDockHost;
    // What the presets dock and its tiles ask of the window (made before the dock).
    std::unique_ptr<IPresetsDockHost> MakePresetsDockHost();
    std::unique_ptr<IPresetsDockHost> m_pPresetsDockHost;
    // What the batch window asks of the window (folders, info dock text).
    std::unique_ptr<IBatchWindowHost> MakeBatchWindowHost();
    std::unique_ptr<IBatchWindowHost> m_pBatchWindowHost;

    // ---- Exposure list (hdrmainwindow_exposures.cpp) --------------------------------------
    // The exposure list dock's reports; each ends with the exposure list dock shown.
    void deleteExposure(CExposure* exposure);
    void syntheticExposure(CExposure* exposure);
    void synExposureValueChanged(CExposure* exposure, float value);
    void globalWeightChanged(CExposure* exposure, float weight);
    void activateExposure(CExposure* exposure, bool active);
    // Fuses an unforced change in a progress scope and redraws when it ran.
    void FuseAndRedraw(bool showSelected, bool fullRows);
    // Progress categories of a load step: base plus one for an active alignment, the
    // exposure optimisation and the de-ghosting of the series' load options.
    uint32_t LoadProgressCategories(uint32_t base) const;
    // Flags the project as changed (save action, change counter, timeline, title).
    void FlagProjectChanged();
    // Takes the weight colours from every row and tells the weight painting.
    void ClearWeightColors();
    // What the exposure list and undo timeline docks call.
    std::unique_ptr<IDockHost> MakeDockHost();
    std::unique_ptr<IDockHost> m_pDockHost;

    // ---- State ---------------------------------------------------------------------------
    QString m_sUserFolder;
    QString m_sHomePath;
    QString m_sOSText;
    QString m_sCalcDeviceText;
    unsigned int m_uiStartTime = 0;
    unsigned int m_uiClosingTime = 0;
    double m_dConstructionEndTime = 0.0;
    QString m_sCurrentProjectPath;
    int m_iCurrentUndoLevel = -1;
    int m_iHighestUndoLevel = -1;
    int m_iProjectFileFormat = 8;
    bool m_bFirstCalculation = true;
    bool m_bExampleProject = false;
    bool m_bUndoSaving = false;
    int m_iWelcomeWindowState = 0;
    int m_iChangeCounter = 0;
    QString m_sHandOver;
    QString m_sCaptionSuffix;      // "" or " - " + the link file's "captiontext"
    QString m_sHomepageAddress;    // the link file's homepage address
    QString m_sPluginType;         // plug-in hand-over type ("FILTER"), empty without one
    // The rest of the hand-over state (see HandOverSourceFolder and the others).
    QString m_sHandOverSourceFolder;
    QString m_sHandOverApplication;
    QString m_sHandOverExportImage;
    QString m_sHandOverImportFolder;
    QString m_sHandOverExportFolder;
    QStringList m_ArvelloSiblings; // display names of the registered sibling programs
    QStringList m_ArvelloApplications;  // their "Application" identifiers, in parallel
    QStringList m_ArvelloExecutables;   // their executables (Path + "/" + Display_Name)
    // Add-on table and changes since start-up, the add-on commands, the system textures.
    CAddonTable m_AddonTable;
    std::unique_ptr<IAddonHost> m_pAddonHost;
    std::unique_ptr<CAddonCommands> m_pAddonCommands;
    CSystemTextures m_SystemTextures;
    // The user textures and their commands (made on first use).
    std::unique_ptr<CUserTextures> m_pUserTextures;
    std::unique_ptr<IUserTextureHost> m_pUserTextureHost;
    std::unique_ptr<CUserTextureCommands> m_pUserTextureCommands;
    QString m_sWelcomeText;
    QString m_sCurrentWelcomeText;
    QString m_sUpdateDialogText;   // the update box's text; empty: no newer version known
    QString m_sDownloadedVersionText;  // the last usable version list, as received
    QString m_sNewsText;           // the version list's news for the locale (plain text)
    QString m_sDownloadAddress;    // the version list's download page
    // The clock of the age rule: milliseconds since a value of RZ_UI_GetActualTime.
    std::function<double(double)> m_DownloadClock;
    QString m_sStartScreenText;    // setDefaultWelcomeTextWithBackground
    QString m_sDownloadBase;       // the link file's "downloadbase", as configured
    bool m_bRecoveryAsked = false;
    // The last text handed to InterpretReceivedMessage, whether at start-up, and how many.
    QString m_sReceivedMessage;
    bool m_bReceivedAtStartup = false;
    int m_iReceivedMessages = 0;

    // Interface style values kept by the window (stylecode.ini).
    int m_iStyleCode = 2;
    int m_iStyleColor = 0x5f5f5f;
    bool m_bStyleRound = false;
    int m_iStyleFontSize = 1;
    // How often a style change re-applied the style sheets (one per change that differed).
    int m_iStyleRefreshes = 0;

    // File-dialog filter texts.
    QString m_sOpenImageFilter;
    QString m_sSaveImageFilter;
    QString m_sSave32BitImageFilter;
    QString m_sOpenProjectFilter;
    QString m_sSaveProjectFilter;

    // Full-screen memory: normal geometry, maximised flag, visibility of eleven widgets
    // (exposure list, fusion, presets, post-processing, histogram, EXIF, info docks,
    // "toolBarPaint", "toolBar", compare dock, timeline dock).
    QRect m_FullscreenNormalGeometry;
    bool m_bFullscreenWasMaximized = false;
    bool m_FullscreenVisible[11] = {};

    std::unique_ptr<IMainWindowDialogs> m_pDialogs = std::make_unique<CMainWindowDialogs>();
    ExternalLauncher m_ExternalLauncher = &HDRMainWindow::LaunchExternal;
    std::unique_ptr<IResultSaveServices> m_pResultSaveServices =
        std::make_unique<CResultSaveServices>(this);
    // Frame stacking, with this window as its host.
    std::unique_ptr<CFrameStacking> m_pFrameStacking = std::make_unique<CFrameStacking>(this);
    // The fusion dock's host: the program's own, plus closing this window and the dialog
    // memory. The dock falls back to its own host before this one goes.
    std::unique_ptr<IHDROperatorDockHost> m_pFusionDockHost;

    // ---- Owned objects -------------------------------------------------------------------
    HDRStatistic* m_pHDRStatistic = nullptr;
    HDRPixmapService* m_pPixmapService = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;
    HDROptionsWindow* m_pOptionsWindow = nullptr;
    HDRExposureDockWidget* m_pExposureSeriesDock = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRExifDockwidget* m_pExifDock = nullptr;
    HDRHistogramDockWidget* m_pHistogramDock = nullptr;
    HDRPostProcessingDockWidget* m_pPostProcessingDockWidget = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;
    FileDownloader* m_pWelcomeDownloader = nullptr;
    FileDownloader* m_pVersionDownloader = nullptr;
    FileDownloader* m_pStatDownloader = nullptr;
    HDRWelcomeWindow* m_pWelcomeWindow = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget* m_pInfoDockWidgetStart = nullptr;
    HDRRAWDevelopmentWindow* m_pRAWDevelopmentWindow = nullptr;
    HDRAboutWindow* m_pAboutWindow = nullptr;
    HDRShortcutWindow* m_pShortcutWindow = nullptr;
    HDRRawformatWindow* m_pRawformatWindow = nullptr;
    HDRTMStyleWindow* m_pTMStyleWindow = nullptr;
    HDRGradientWindow* m_pGradientWindow = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    HDRPanoramaView* m_pPanoramaView = nullptr;
    HDRHistoryView* m_pHistoryView = nullptr;
    HDRAlgorithmBrowser* m_pAlgorithmBrowser = nullptr;
    CGeometryPainter* m_pGeometryPainter = nullptr;
    CStencilPainter* m_pStencilPainter = nullptr;
    CSequencePlayer* m_pSequencePlayer = nullptr;
    CCompareDockWidget* m_pCompareDock = nullptr;
    HDRTimelineDockWidget* m_pTimelineDock = nullptr;
    CRawModule* m_pRawModule = nullptr;
    // What the RAW adjustment window asks of this window (its dialogs, UpdateRAWAdjust).
    std::unique_ptr<IRawModuleHost> m_pRawModuleHost;
    CSelectivePainter* m_pSelectivePainter = nullptr;
    std::unique_ptr<ISelectivePainterHost> m_pSelectivePainterHost;
    CSRCompareWindow* m_pSRCompareWindow = nullptr;
    CTextureSelector* m_pTextureSelector = nullptr;
    HDRStatisticWindow* m_pStatisticWindow = nullptr;
    HDRBenchmarkWindow* m_pBenchmarkWindow = nullptr;
    CCropWindow* m_pCropWindow = nullptr;
    CCropWindow* m_pCropWindowES = nullptr;
    HDRBatchWindow* m_pBatchWindow = nullptr;
    HDRPresetCombineWindow* m_pPresetCombineWindow = nullptr;
    HDRImagePreview* m_pImagePreview = nullptr;
    // The view shortcuts of the "Other" group; null when the file gives no key.
    QShortcut* m_pZoomInShortcut = nullptr;
    QShortcut* m_pZoomOutShortcut = nullptr;
    QShortcut* m_pZoomFitToScreenShortcut = nullptr;
    QShortcut* m_pZoomActualSizeShortcut = nullptr;
    QShortcut* m_pMagnifierLockShortcut = nullptr;
    // The shortcut helper, only while createShortcuts runs.
    CShortcutHelper* m_pShortcutHelper = nullptr;
    QTimer* m_pStartupTimer = nullptr;
    // Starts the decoders of a first series in the background, armed at the window's first
    // show; null until then or when not wanted (WantsBackgroundDecoderStart).
    QTimer* m_pDecoderStartTimer = nullptr;

    // ---- Menus and tool bars -------------------------------------------------------------
    QMenu* fileMenu = nullptr;
    QMenu* projectMenu = nullptr;
    QMenu* editMenu = nullptr;
    QMenu* viewMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    QMenu* extrasMenu = nullptr;
    QMenu* resetMenu = nullptr;
    QMenu* addonMenu = nullptr;
    QMenu* infoMenu = nullptr;
    QToolBar* toolBar = nullptr;
    QToolBar* toolBarImage = nullptr;
    QToolBar* toolBarPaint = nullptr;
    QPushButton* logoButton = nullptr;
    GUI::CComboBox* selectedArvelloComboBox = nullptr;
    QMenu* sendResultImageToMenu = nullptr;
    // The tool-bar entries of logoButton and selectedArvelloComboBox: made once by
    // createToolBar, each the one owner of its widget; setupToolBar only adds and removes
    // them, so rebuilding the tool bar never deletes or doubles a widget.
    QWidgetAction* m_pLogoButtonAction = nullptr;
    QWidgetAction* m_pArvelloComboAction = nullptr;
    // The post-processing preset shown (null when none is); hideAllSubWindows forgets it.
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    // Display state of the fusion stage: the exposure shown instead of the fused picture
    // and whether its colour picture or its weight map is shown.
    CExposure* m_pDisplayedExposure = nullptr;
    bool m_bDisplayedColour = false;
    QStringList m_LastRequestedFiles;

    // ---- Actions (created once by createActions) -----------------------------------------
    QAction* newProjectAct = nullptr;
    QAction* openProjectAct = nullptr;
    QAction* example1Act = nullptr;
    QAction* example2Act = nullptr;
    QAction* example3Act = nullptr;
    QAction* saveProjectAct = nullptr;
    QAction* saveProjectAsAct = nullptr;
    QAction* loadExposureLatitudeAct = nullptr;
    QAction* exposureSeriesBrowseAct = nullptr;
    QAction* historyShowAct = nullptr;
    QAction* saveResultImageAct = nullptr;
    QAction* printResultImageAct = nullptr;
    QAction* clipboardResultImageAct = nullptr;
    QAction* sendResultImageToArvelloAct = nullptr;
    QAction* sendResultImageToAct = nullptr;
    QAction* exportExposureSeriesAct = nullptr;
    QAction* createExposureSeriesAct = nullptr;
    QAction* setUndoAct = nullptr;
    QAction* getUndoAct = nullptr;
    QAction* timelineWindowAct = nullptr;
    QAction* sequencePlayerAct = nullptr;
    QAction* panoramaViewAct = nullptr;
    QAction* compareWindowAct = nullptr;
    QAction* exitAct = nullptr;
    QAction* rawModuleAct = nullptr;
    QAction* editExposureLatitudeAct = nullptr;
    QAction* editWeightMapsAct = nullptr;
    QAction* postProcessingAct = nullptr;
    QAction* rawDevelopmentAct = nullptr;
    QAction* restoreDefaultWindowStateAct = nullptr;
    QAction* propertiesAct = nullptr;
    QAction* resetInterfaceSettingsAct = nullptr;
    QAction* resetGfxCalcSettingsAct = nullptr;
    QAction* batchProcessingAct = nullptr;
    QAction* homepageAct = nullptr;
    QAction* statisticAct = nullptr;
    QAction* benchmarkAct = nullptr;
    QAction* updateCheckAct = nullptr;
    QAction* aboutAct = nullptr;
    QAction* shortcutWindowAct = nullptr;
    QAction* rawFormatWindowAct = nullptr;
    QAction* showInfoAct = nullptr;
    QAction* showExifAct = nullptr;
    QAction* showHistogramAct = nullptr;
    QAction* showFullscreenAct = nullptr;
    QAction* showHistogramMenuAct = nullptr;
    QAction* styleSheet1Act = nullptr;
    QAction* styleSheet2Act = nullptr;
    QAction* styleSheet3Act = nullptr;
    QAction* styleSheet4Act = nullptr;
    QAction* styleSheet5Act = nullptr;
    QAction* styleSheet6Act = nullptr;
    QAction* styleSheet7Act = nullptr;
    QAction* styleSheetFreeAct = nullptr;
    QAction* fontSize1Act = nullptr;
    QAction* fontSize2Act = nullptr;
    QAction* fontSize3Act = nullptr;
    QAction* frameColorAct = nullptr;
    QAction* importAddonAct = nullptr;
    QAction* removeAddonAct = nullptr;
    QAction* infoAddonAct = nullptr;
    // Weight-painting actions (createActionsPaint, hdrmainwindow_paint.cpp): exclusive within
    // their groups by code. The five brush sizes, the automatic ghost removal and the
    // panorama switch are reached by no menu, tool bar or shortcut.
    QAction* paintColorRedAct = nullptr;
    QAction* paintColorGreenAct = nullptr;
    QAction* paintColorBlueAct = nullptr;
    QAction* paintBrushAct = nullptr;
    QAction* paintStampAct = nullptr;
    QAction* paintSoftenAct = nullptr;
    QAction* paintFlatAct = nullptr;
    QAction* paintEraseAct = nullptr;
    QAction* paintSizeMinusAct = nullptr;
    QAction* paintSizePlusAct = nullptr;
    QAction* paintFullEraseAct = nullptr;
    QAction* paintSizeSmallAct = nullptr;
    QAction* paintSizeSmallMediumAct = nullptr;
    QAction* paintSizeMediumAct = nullptr;
    QAction* paintSizeMediumLargeAct = nullptr;
    QAction* paintSizeLargeAct = nullptr;
    QAction* paintFullDeGhostAct = nullptr;
    QAction* paintPanoramaAct = nullptr;

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    // The crop of the current series at its full size, widened to 250 pixels per side
    // (0 met, -9 widened, -2 no record or no series), and the series cropped to it (with
    // a warning when it was widened).
    int CalcCropRectCoordsFromCropData(SCropData* CropData, qint32* x1, qint32* x2, qint32* y1,
                                       qint32* y2);
    // False when nothing was cropped (no record or series, or no memory).
    bool CropExposureSeriesFromCropData(SCropData* CropData);

    // Pixmap hand-off and downloads.
    void CreatePixmapThreadSafeSlot();
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void showInitialTonemappingStyleModeWindow();
    // Tone-mapping style mode: there is no choice to offer, so these do nothing.
    void setDefaultTonemappingStyleMode() {}
    void TonemappingStyleModeShowInitialWindow(bool show) {}
    void showInitialTonemappingStyleModeWindowFromMenu() {}
    void TonemappingStyleModeRemoveSettings() {}
    void TonemappingStyleModeToSettings() {}
    void resetTMSTyleSettings() {}

    // Docks (hdrmainwindow_docks.cpp).
    void dockVisibilityChanged(bool visible);
    void highlightPostProcessingDockWidget();
    void highlightPresetsDockWidget();
    void histogramDockClosed();
    void exifDockClosed();
    void infoDockClosed();
    void OnTimelineWindowClosed();
    void OnCompareWindowClosed();
    void showInfoClicked();
    void showInfoClickedExternal(bool checked);
    void showFullscreenClicked();
    void showWelcomeWindow();

    // Layout and help (hdrmainwindow_layout.cpp).
    void restoreDefaultWindowState();
    void help();

    // Title and closing.
    void exit();

    // Style (hdrmainwindow_style.cpp).
    void styleSheetActClicked();
    void resetInterfaceSettings();
    void resetGfxCalcSettings();

    // Calculation slots (hdrmainwindow_calc.cpp).
    void UpdateHDRForced(bool redraw);
    void operatorUpdated();
    void operatorUpdatedForced();
    void DeGhostHDROnly();
    void DeGhostErase(bool fuseAgain);
    void DeGhostFull(bool fuseAgain);
    void previewModeToggled(bool on);

    // Slots of the actions and docks: the tool-window launchers and toggles
    // (hdrmainwindow_launchers.cpp) and the slots of later work, connected now and empty
    // until their behaviour is built (hdrmainwindow_slots.cpp).
    bool newProjectFromAction();
    void openProjectFromAction(QString path = QString());
    void exampleProject();
    void saveProject();
    void saveProjectAs();
    void loadExposureLatitudeFromAction(QStringList files = QStringList(), bool newProject = true);
    void exposureSeriesBrowse();
    void historyShow();
    // Saves the result: an empty path asks for a name (crop window, file dialog, the
    // remembered format and folder); a given path is written as it is. sendTo: the
    // send-to wording of the recompute question, nothing remembered.
    // True when the file was written.
    bool saveResultImage(QString path = QString(), bool sendTo = false);
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToArvello();
    void sendResultImageToAction();
    void sendResultImageToNo1Action();
    void sendResultImageToNo2Action();
    void sendResultImageToNo3Action();
    void sendResultImageToNo4Action();
    void SelectedArvelloComboBoxChanged(int index);
    void tolvaneLogo();
    // Exposure-series export and synthetic brackets (hdrmainwindow_exposureexport.cpp); an
    // empty path asks for one.
    void exportExposureSeries(QString path = QString());
    void createExposureSeries(QString path = QString());
    void setUndo();
    void getUndo();
    void OnTimelineWindowAct();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void rawModule();
    void editExposureLatitude();
    void editWeightMapsAction(bool checked = false);
    void postProcessing();
    void rawDevelopmentActionClicked();
    void batchProcessing();
    // As batchProcessing for 32-bit HDR results; nothing is connected to it.
    void batchProcessingHDR32();
    void properties();
    void resetWindowState();
    void showExifClicked();
    void showHistogramClicked();
    void frameColorClicked(bool on);
    void homepage();
    void statistic();
    void benchmark();
    void updateCheckOnMenu();
    void about();
    void shortcut();
    void rawformat();
    // Empty; nothing is connected to it.
    void htmlhelp() {}
    // Frame stacking of dark, flat or light frames; no menu, tool button or shortcut leads
    // here.
    void loadAndStackImages();
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();
    void updateHistogram();
    void showHistogram();
    void presetCombineClicked();
    void updateCurrentPostProcessing();
    // The presets dock's tile previews and main-view runs (tilePreview false).
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile, bool tilePreview);
    // The user selected a tile.
    void updatePostProcessing(CPostProcessing* preset, HDRPresetGroupBox* tile);
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

    // Weight-map painting (hdrmainwindow_paint.cpp). editWeightMaps enters or leaves the
    // mode (also the paint tool bar's visibilityChanged slot); weightColorSelected takes the
    // exposure list's colours (its dock signal passes startPainting true).
    void editWeightMaps(bool on = true);
    void weightColorSelected(bool startPainting = true);
    void paintColorSelect();
    void paintBrush();
    void paintSoften();
    void paintFlat();
    void paintErase();
    void paintStamp();
    void paintSizePlusMinus();
    void paintSizeSelect();
    // Clears every manual weight after the safety question, then fuses again.
    void paintEraseFull();
    // Replaces every manual weight by the automatic ghost removal after the safety question.
    void paintDeGhostFull();
    // Empty: the panorama painting mode has no switch of its own here.
    void paintPanoramaClicked() {}
    // The view abandoned painting: no tool stays checked.
    void weightDrawQuit();
    // One finished stroke (view points), the brush diameter in full-size pixels and the
    // opacity: applies the checked tool to the paint target and fuses again.
    void weightDrawEnded(QVarLengthArray<QPoint, 256> points, float size, float opacity);

public slots:
    // Turn, flip or mirror the series with the painter's masks, then fuse again; the turns
    // are refused in filter plug-in mode (notice 0).
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    // Crops the series to what the series crop window answers (refused in plug-in mode).
    void OnImageCrop();

protected:
    void RunSourceGeometry(const SSourceGeometry& step);
    void RunManualAlignment(EManualAlignStage stage);
    // After a geometry change: fused again, or (refused for want of memory) a message and
    // the previews back, nothing fused.
    void FinishSourceGeometry(bool done);
    // The history thumbnail of the shown result (about 50,000 pixels) through the image
    // writer; nothing without a result or memory.
    void WriteHistoryThumbnail(const QString& path);
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// Pauses the presets dock's preview timer while it lives: the outermost of nested scopes
// stops the timer on entry and starts it again with 20 ms when it ends, also when it ends
// by an exception. GUI thread only; without a presets dock nothing happens.
class HDRPresetTimerStopHelper
{
public:
    HDRPresetTimerStopHelper();
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;

    // Scopes alive.
    static unsigned m_uiRefCnt;
};

// What a plug-in hand-over file (".lif") holds, as read and checked: image paths in file
// order (only plain file names under the import folder), the export target (both empty
// unless a plain image name and an existing folder), the source folder with "/" ("NA":
// empty).
struct SHandOverFile
{
    QString sourceApplication;
    QString importPath;
    QString exportPath;
    QString pluginType;
    QString exportImage;
    QString sourcePath;
    QStringList images;
};
// Reads a hand-over file as UTF-8 XML; a missing or broken file gives what was read
// before the fault.
SHandOverFile ReadHandOverFile(const QString& path);

// Key of the folder shared by the file dialogs in "lastsaveformat.ini".
inline constexpr char pcLAST_DIALOG_PATH_ID[] = "lastDialogPath";

// Key of the compare-window action's check state in "window.ini".
inline constexpr char pcCOMPARE_WINDOW_CHECKED_ID[] = "comparewindowact/checked";

// The main window; set first thing by its constructor, cleared by its destructor.
extern HDRMainWindow* g_pHDRMainWindow;
// The information dock (object 11 of the construction).
extern HDRInfoDockWidget* g_pInfoDockWidget;
