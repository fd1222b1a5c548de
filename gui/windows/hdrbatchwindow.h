// The batch window: lists the image files of a source folder and sorts them into series,
// then processes every active series into a target folder or only copies its files under
// numbered names; in its browser mode it hands a chosen series or chosen files to the main
// window. One modal dialog in three uses (browser, batch of finished results, batch of
// 32-bit results) chosen by the main window before each exec().
//
// Files by concern:
//   hdrbatchwindow.cpp          construction: every control, its defaults and connections
//   hdrbatchwindow_modes.cpp    window and HDR modes, show and leave, reset, the settings
//                               slots that pass choices on to the engine and the docks
//   hdrbatchwindow_scan.cpp     source folder, folder dialog and the scan with its filters
//   hdrbatchwindow_output.cpp   format list, target folder, resort-only controls
//   hdrbatchwindow_loading.cpp  load threads in waves, grouping each loaded image into a
//                               series widget, stopping and clearing
//   hdrbatchwindow_edit.cpp     the series widgets' context-menu commands, the all
//                               active / inactive buttons and "Selektierte Bilder einladen"
// The series widget itself is HDRBatchExposureWidget (hdrbatchexposurewidget.h).
// The scan, naming and resort rules themselves are the model's (model/batch*.h).
// GUI thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <memory>

#include "gui/kit/hdrdialogs.h"
#include "model/batchresort.h"
#include "model/batchpreview.h"
#include "model/exposureseries.h"

class CBatchRun;
class CExposureBatch;
class CImageLoader;
class CLoadThread;
class HDRBatchExposureWidget;
class HDRExposureLabel;
class HDROperatorDockWidget;
class HDRPresetsDockWidget;
class IBatchWindowHost;
class QCheckBox;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QThread;
class QVBoxLayout;

namespace GUI
{
class CComboBox;
class CLineEdit;
}  // namespace GUI

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // fusionDock and presetsDock: the docks whose fusion presets and post-processing
    // presets a batch uses (either may be null; the lists are then empty). The fusion
    // dock's preset list is copied into the operator list once, here.
    HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* fusionDock,
                   HDRPresetsDockWidget* presetsDock);
    ~HDRBatchWindow() override;

    // The main window's answers (not owned; null: the defaults of IBatchWindowHost).
    void SetHost(IBatchWindowHost* host);

    // 0 batch processing ("Stapelverarbeitung"), 1 image-sequence browser
    // ("Bildsequenz-Browser"): title, which groups and buttons show, the series area's
    // height and spacing.
    void setWindowMode(int mode);
    int WindowMode() const { return m_iWindowMode; }
    // 0 finished results, any other value 32-bit results: shows or hides the resort row,
    // the preset row and the optimiser box.
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    // The series area's fixed height from the main window's height: H - 500 (at least 265)
    // in the browser, H - 640 (at least 120) in batch processing.
    void setWindowSize(bool unused);
    // A folder dropped on the main window; the next showing takes it as source folder.
    void setDragDropFolder(const QString& folder);

    // Every showing's first steps: batch flag on, textures (texturesNeeded), engine and
    // dock settings saved and switched to their batch values, info text, preset list,
    // reset, start folder, format list.
    void DoShowBatchWindowActions();
    // Restores what the showing switched, once per showing (guarded by the batch flag).
    void DoLeaveBatchWindowActions();

    // Rebuilds the format list for the HDR mode (index 0 current).
    void FillFormatComboBox();
    // Shows the resort-only rows while that box is checked, the format row otherwise.
    void SetResortOptionsVisible();

    HDROperatorDockWidget* FusionDock() const { return m_pHDROperatorDock; }
    HDRPresetsDockWidget* PresetsDock() const { return m_pPresetsDockWidget; }

    // The files the last scan kept, in load order.
    const QStringList& FoundFiles() const { return m_listFoundFiles; }
    const QString& SourcePath() const { return m_strSourcePath; }

    // After exec(): the series chosen with "Als Projekt öffnen" and the files chosen with
    // "Selektierte Bilder einladen" (both emptied by every showing).
    QVector<SExposure> m_vecOpenSeries;
    QStringList m_listSelectedFiles;

    // Tile index (in the presets dock) of the preset chosen in the preset list.
    static unsigned int s_uiCurrentPPPresetIdx;
    // Images per series of the grouping mode last chosen (0 automatic).
    static unsigned int s_uiNumExposuresPerSeries;
    // Hover preview label of the thumbnails (created by the constructor).
    static QLabel* s_pPreviewLabel;
    // The label whose picture the hover preview shows (null: none) and whether a series
    // widget's context menu is open (the hover preview then stays as it is).
    static HDRExposureLabel* s_pCurrentExposureLabel;
    static bool s_bContextMenuOpen;
    // The pending cut: the series widget and the thumbnail of the cut image, set and
    // cleared together.
    static HDRBatchExposureWidget* s_pCurrentlyCutBatchExposure;
    static HDRExposureLabel* s_pCurrentlyCutExposureLabel;

    // ---- found series (hdrbatchwindow_loading.cpp) ---------------------------------------
    // The series widgets in order of creation; a slot may be null once a run deleted it.
    QVarLengthArray<HDRBatchExposureWidget*, 256> m_BatchExposureWidgets;
    bool IsImageLoadingActive() const { return m_bImageLoadingActive; }
    // The load threads of the current scan, in load order (the image loader owns them).
    const QVector<CLoadThread*>& LoadThreads() const;
    // Starts the next wave of load threads (N of a fixed grouping, else one per processor
    // thread) at idle priority; true when any started.
    bool startLoadThreads();
    // Ends loading: every thread's signals blocked, running ones waited for, bitmaps
    // freed, threads deleted. The series built so far stay.
    void stopImageLoading();
    // A new series widget holding record, added to the list and the series area.
    HDRBatchExposureWidget* addBatchExposureSeries(CExposureBatch* record);
    // Adds record to series index; false (record stays the caller's) when full.
    bool appendToBatchExposureSeries(int index, CExposureBatch* record);
    // A full thumbnail refresh of every series.
    void refreshBatchExposures();
    // Removes every series widget (with its series) and ends a pending cut.
    void clearBatchExposures();
    int getNumVisibleBatchExposures() const;
    // Takes series index out of the view: ends a cut from it, unchecks, hides and empties
    // it; the widget stays in the list.
    void disableBatchExposure(quint32 index);
    // Hides the hover preview.
    void clearPreviewLabel();
    // Asks for a preview pass over series a and b (both -1: every series), with the fusion
    // recomputed when withFusion; the pass itself answers previewPassRequested.
    void startPreviewCalculation(int a, int b, bool withFusion);
    // True while a preview pass has requests pending; a start pressed meanwhile waits for
    // previewPassFinished.
    bool IsPreviewPassPending() const;
    // Hooks a series widget's commands up to the window's slots and enables its full
    // context menu; once per widget.
    void SetContextMenuEnabledAndConnect(HDRBatchExposureWidget* widget);

    // ---- controls (public: tests and the main window read them) -------------------------
    QGroupBox* m_pFilterGroupBox = nullptr;
    QGroupBox* m_pProcessingGroupBox = nullptr;
    QGroupBox* m_pTargetGroupBox = nullptr;
    QCheckBox* m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit* m_pSourcePathLineEdit = nullptr;
    QPushButton* m_pSourceBrowseButton = nullptr;
    GUI::CComboBox* m_pMatchModeComboBox = nullptr;
    QLabel* m_pFormatLabel = nullptr;
    GUI::CComboBox* m_pFormatComboBox = nullptr;
    GUI::CComboBox* m_pExtensionComboBox = nullptr;
    GUI::CLineEdit* m_pFilterTextLineEdit = nullptr;
    GUI::CLineEdit* m_pTargetPathLineEdit = nullptr;
    QPushButton* m_pTargetBrowseButton = nullptr;
    GUI::CComboBox* m_pOperatorComboBox = nullptr;
    QLabel* m_pPresetLabel = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QCheckBox* m_pOptimizerCheckBox = nullptr;
    QPushButton* m_pAllActiveButton = nullptr;
    QPushButton* m_pAllInactiveButton = nullptr;
    QPushButton* m_pOnePicSeriesButton = nullptr;
    QPushButton* m_pLoadSelectedButton = nullptr;
    QGroupBox* m_pSeriesAreaGroupBox = nullptr;
    QScrollArea* m_pSeriesScrollArea = nullptr;
    QWidget* m_pSeriesAreaContainer = nullptr;
    QVBoxLayout* m_pSeriesAreaLayout = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pStartButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QLabel* m_pResortOnlySpacerLabel = nullptr;
    QLabel* m_pResortSpacerLabel1 = nullptr;
    QLabel* m_pResortSpacerLabel2 = nullptr;
    QCheckBox* m_pResortOnlyCheckBox = nullptr;
    QCheckBox* m_pDeleteOriginalsCheckBox = nullptr;
    QCheckBox* m_pSubfolderPerSequenceCheckBox = nullptr;
    QLabel* m_pResortMaskLabel = nullptr;
    GUI::CLineEdit* m_pResortMaskLineEdit = nullptr;
    QPushButton* m_pResortMaskDefaultButton = nullptr;

signals:
    // The batch needs the system textures (the main window loads them unless they are).
    void texturesNeeded();
    // A preview pass over series a and b (-1, -1: all) is wanted (see
    // startPreviewCalculation).
    void previewPassRequested(int a, int b, bool withFusion);
    // The current preview pass has no request pending any more.
    void previewPassFinished();

public slots:
    void done(int result) override;
    void reject() override;

    // Settings and reset.
    void defaultClicked();
    void operatorSelected(int);
    void presetSelected(int);
    void optimizerModeClicked();
    void panoramaModeClicked();
    void cancelClicked();

    // Source folder and scan.
    void pathChanged(const QString&);
    void selectSource();
    void recursiveClicked();
    void extensionSelected(int);
    void filterTextChanged();
    void matchModeSelected(int);
    void reloadClicked();

    // Output and resort.
    void selectTarget();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskDefaultButtonClicked();

    // Loading and grouping.
    void loadThreadFinished();
    void onepicSeriesClicked();

    // Editing the found series.
    void contextMenuCutExposure(HDRExposureLabel* label);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel* label);
    void contextCreateNewSeries(HDRExposureLabel* label);
    void contextMenuRemoveSeries();
    void contextMenuOpenSeriesAsProject();
    void allActiveClicked();
    void allInactiveClicked();
    void loadSelectedClicked();

    // The start button.
    void startClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    IBatchWindowHost& Host() const;
    QString TooltipText(const char* key) const;
    // Asks for a folder for `field`, starting at its text, else at the options folder
    // `optionsPath` (1 series, 3 results), else at "lastDialogPath", which the choice then
    // updates when no options folder is set.
    void ChooseFolderInto(QLineEdit* field, int optionsPath, const QString& title);
    // One folder row of column: its label, the path field (whose changes reach pathChanged)
    // and the "..." button with the tooltip of tooltipKey.
    void AddPathRow(QVBoxLayout* column, const QString& label, const char* tooltipKey, GUI::CLineEdit** field,
                    QPushButton** browse);
    // What a fusion off the GUI thread takes from the fusion dock: its kernel name, slider
    // values and fusion settings (the defaults without a dock).
    void ReadFusionDock(QString* kernel, FusionParameterBlock* parameters,
                        CExposureSeries::SFusionSettings* fusion) const;
    // Lists and filters the source folder (status line and found files).
    void startImageLoading();
    // Rescan after a filter change.
    void Rescan();
    // Selects the preset list entry of the dock's selected tile.
    void SelectPresetOfSelectedTile();
    // Stops loading and clears the series before a new scan.
    void StopAndClear();
    // The end of a load wave: the next wave, or the end of loading.
    void LoadWaveEnded();
    // Groups one decoded image (GUI thread): true when it joined or started a series.
    bool GroupLoadedImage(const QString& path, FIBITMAP* bitmap, float previewLuminance);
    // The index of the sending series widget in m_BatchExposureWidgets, -1 when none.
    int SenderSeriesIndex() const;
    // Ends a pending cut, enabling its thumbnail again.
    void EndCut();
    // The batch run over the active series.
    void StartRun();

    // ---- the run (hdrbatchwindow_run.cpp) ----
public:
    // True while a batch run or a resort pass is going (between its start and its end).
    bool IsRunActive() const;
    // The running batch (null outside a process run; tests watch it).
    CBatchRun* BatchRun() const { return m_pBatchRun.get(); }

private:
    // While a run goes: shows why the step is refused and returns true.
    bool RefuseWhileRunning();
    // Under m_Mutex: starts the requested run once loading and the preview pass are over.
    void TryRequestedStart();
    // The run itself (the resort pass with the resort-only box checked).
    void StartBatchProcess();
    void StartResortPass();
    // The stop button: the series under way finishes and is saved, then the run ends.
    void StopRun();
    // The controls a run must not change, disabled while it goes.
    void SetRunControlsEnabled(bool enabled);
    // Takes the series widget of run entry index out of the view.
    void RunSeriesDone(int index);
    // The end of a run or pass: resets the window and shows the closing line.
    void BatchProcessFinished();
    void ResortPassFinished();
    // Destruction: cancels the run and joins its thread and that of a resort pass.
    void EndRunForDestruction();

    std::unique_ptr<CBatchRun> m_pBatchRun;
    std::unique_ptr<QThread> m_pResortThread;
    SBatchResortResult m_ResortResult;  // written by the pass's thread, read after its end
    // The widget of every run entry (snapshot index), in snapshot order.
    QVector<QPointer<HDRBatchExposureWidget>> m_vecRunWidgets;
    QStringList m_listRunProblems;  // skip reasons of the current run
    QString m_strLastProgressLine;
    int m_iRunDone = 0;
    bool m_bRunSignalsConnected = false;

    IBatchWindowHost* m_pHost = nullptr;
    HDROperatorDockWidget* m_pHDROperatorDock = nullptr;
    HDRPresetsDockWidget* m_pPresetsDockWidget = nullptr;

    QRecursiveMutex m_Mutex;
    QString m_strSeriesAreaTitle;
    QString m_strDragDropFolder;
    QString m_strSourcePath;
    QString m_strFilterText;
    QStringList m_listFoundFiles;
    std::unique_ptr<CImageLoader> m_pLoader;
    bool m_bImageLoadingActive = false;
    int m_iLoadThreadsStarted = 0;
    int m_iLoadThreadsFinished = 0;
    bool m_bCancelBatch = false;
    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedKernelOutput = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    bool m_bStartRequested = false;

    // ---- the preview pass ---- (hdrbatchwindow_preview.cpp)
public:
    // Ends the current pass: nothing pending, its queued requests dropped, no end reported;
    // what the worker still hands back for it is dropped.
    void stopPreviewCalculation();

signals:
    // The preview of series index is shown; fused when its fusion ran for it (else only
    // the preset was applied again).
    void previewComputed(int index, bool fused);

private:
    // Goes on through the pass: indexes the pass leaves out or whose series is gone only
    // move the progress bar; the next series to compute goes to the worker.
    void DispatchPreviews();
    // A request of the pass over index for the worker; null when its series is gone or
    // cannot be copied (the latter with a level-2 line).
    std::shared_ptr<SBatchPreviewJob> MakePreviewJob(int index);
    // A request back from the worker (GUI thread).
    void PreviewJobDone(std::shared_ptr<SBatchPreviewJob> job);
    void FinishPreviewPass();
    // True when widget shows a series with images (the window shown, the series not
    // removed).
    bool ShowsPreviewSeries(const HDRBatchExposureWidget* widget) const;
    // Ends the pass and the worker, waiting for its request under way.
    void EndPreviewWork();

    CBatchPreviewPass m_PreviewPass;
    bool m_bPreviewWithFusion = true;
    // The fusion operator, its sliders and settings and the preset of the current pass.
    QString m_strPreviewKernel;
    FusionParameterBlock m_PreviewParameters{};
    CExposureSeries::SFusionSettings m_PreviewFusion;
    std::shared_ptr<const CPostProcessing> m_pPreviewPreset;
    // The widget each request of the current pass was made for, by index.
    QVector<QPointer<HDRBatchExposureWidget>> m_vecPreviewWidgets;
    std::unique_ptr<CBatchPreviewWorker> m_pPreviewWorker;
};
