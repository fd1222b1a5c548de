// Starting afresh, the save question, opening a project file with the undo points it
// carries, the examples and the question before the window closes. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "engine/frame/RZ_colormap.h"
#include "gui/docks/comparedockwidget.h"
#include "gui/windows/cropwindow.h"
#include "gui/painters/geometrypainter.h"
#include "gui/windows/hdraboutwindow.h"
#include "gui/windows/hdralgorithmbrowser.h"
#include "gui/docks/hdrexifdockwidget.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/windows/hdrgradientwindow.h"
#include "gui/views/hdrhistoryview.h"
#include "gui/docks/hdrinfodockwidget.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpostprocessingdockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/views/hdrpanoramaview.h"
#include "gui/windows/hdrpresetcombinewindow.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/windows/hdrrawformatwindow.h"
#include "gui/windows/hdrshortcutwindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/windows/hdrtmstylewindow.h"
#include "gui/kit/hdrslider.h"
#include "gui/raw/rawmodule.h"
#include "gui/painters/selectivepainter.h"
#include "gui/windows/sequenceplayer.h"
#include "gui/painters/stencilpainter.h"
#include "model/exposureseries.h"
#include "model/options.h"
#include "model/project.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

constexpr uint32_t kCategoryLoad = 10;       // progress category of opening a project
// Progress category of the undo recovery in LoadProjectTimeline, kept apart from the one for
// opening a project.
constexpr uint32_t kCategoryUndoRecovery = 16;
// CheckProjectFiles refuses any project whose Version key is above this; a file without the key
// reads as 0 and passes.
constexpr int kNewestProjectVersion = 300;
// Size of the undo thumbnails; ReadUndoThumbnail expects width times height times 3 unsigned
// shorts, and the timeline dock gets the same size.
constexpr int kThumbWidth = HDRMainWindow::kUndoThumbWidth;
constexpr int kThumbHeight = HDRMainWindow::kUndoThumbHeight;
// Style sheet for the notice boxes, which only sets the size of their buttons.
const char kNoticeStyle[] = "QPushButton{min-width:50px; min-height: 20px}";

// The box of the save question with a cancel button (placeholders replaced by the caller).
const char kAskStyle[] =
    "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
    "QPushButton { min-width:85px; min-height: 20px;  background-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px "
    "solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; "
    "border: 1px solid #STYLE_MAINCOLOR+3; }";

// Step timings while the engine's kernel output is on: " %11.4f ms - <step> \r\n".
class CStepLog
{
public:
    // Whether to log is decided once, at construction, and the clock starts then, so the first
    // Step measures from construction.
    CStepLog() : m_bOn(RZ_UI_GetShowExecuteKernelOutput() != 0), m_dStart(RZ_UI_GetActualTime()) {}
    void Step(const char* step)
    {
        if (!m_bOn)
            return;
        // Prints the time since the previous Step, or since construction, and then restarts the
        // clock, so each line is the length of one step alone.
        std::printf(" %11.4f ms - %s \r\n", RZ_UI_CalcTimeDifference(m_dStart), step);
        // Flushed at once so each line shows while the steps run, not when the buffer fills.
        std::fflush(stdout);
        m_dStart = RZ_UI_GetActualTime();
    }
    bool On() const { return m_bOn; }

private:
    bool m_bOn;
    double m_dStart;
};

// A tool window closed by the program while it is shown.
template <typename TWindow>
void CloseIfVisible(TWindow* window)
{
    // TWindow needs isVisible and CloseControlled; a null window is skipped, and a hidden one is
    // left as it is.
    if (window && window->isVisible())
        window->CloseControlled();
}

// For plain dialogs, which are ended through reject, that is, as cancelled.
void RejectIfVisible(QDialog* window)
{
    if (window && window->isVisible())
        window->reject();
}

}  // namespace

// ---- The save question ----------------------------------------------------------------------

int HDRMainWindow::AskSaveQuestion(bool withCancel)
{
    const QString text = tr("Projekt nicht gespeichert. Speichern?");
    // Returns 1 for save, 0 for don't save and -1 for cancel; without a cancel button only 1 or 0
    // can come back.
    if (!withCancel)
        return Dialogs().AskYesNo(this, tr("Warnung"), text, false) ? 1 : 0;
    // Index 0 is the first button and 1 the second; any other index, such as the cancel button's,
    // maps to -1.
    const int choice =
        Dialogs().AskChoice(nullptr, tr("Warnung"), text, {tr("Ja"), tr("Nein")}, tr("Abbrechen"),
                            ReplaceStyleSheetCodes(QString::fromLatin1(kAskStyle), 0));
    return choice == 0 ? 1 : (choice == 1 ? 0 : -1);
}

int HDRMainWindow::askToSaveProject(bool withCancel)
{
    // For an example, or with the safety queries switched off, nothing is asked and 0 comes back,
    // as if the user had declined.
    if (m_bExampleProject || !GUI::SafetyQueriesOn())
        return 0;
    const int answer = AskSaveQuestion(withCancel);
    // A "no" (0) or a cancel (-1) goes back to the caller unchanged.
    if (answer != 1)
        return answer;
    // A save counts as done only when it leaves saveProjectAct disabled, which the check below
    // reads.
    saveProject();
    // A cancelled or failed save loses nothing: with a cancel button the work stays.
    if (saveProjectAct && saveProjectAct->isEnabled())
        return withCancel ? -1 : 0;
    return 1;
}

bool HDRMainWindow::ConfirmClose()
{
    // The window may close without a question when there is no series, when there is nothing
    // unsaved (save action absent or disabled) or when the ask-for-save mode is off.
    if (!m_pExposureSeries || !saveProjectAct || !saveProjectAct->isEnabled() ||
        RZ_UI_GetAskForSaveProjectMode() == 0)
        return true;
    // "No" closes without saving; cancel keeps the window open.
    const int answer = AskSaveQuestion(true);
    if (answer == 0)
        return true;
    if (answer < 0)
        return false;
    // An example or work never saved gets a name of the user's own.
    if (m_bExampleProject || m_sCurrentProjectPath.isEmpty())
        saveProjectAs();
    else
        saveProject();
    // Closing is allowed only if the save left the save action disabled, so a cancelled save-as
    // dialog keeps the window open.
    return !saveProjectAct->isEnabled();
}

// ---- Starting afresh ------------------------------------------------------------------------

void HDRMainWindow::CloseToolWindows()
{
    // Windows that have CloseControlled are closed through it; the plain dialogs among them are
    // rejected instead.
    CloseIfVisible(m_pAboutWindow);
    CloseIfVisible(m_pShortcutWindow);
    RejectIfVisible(m_pRawformatWindow);
    RejectIfVisible(m_pTMStyleWindow);
    RejectIfVisible(m_pGradientWindow);
    RejectIfVisible(m_pHistoryView);
    RejectIfVisible(m_pPresetCombineWindow);
    CloseIfVisible(m_pOptionsWindow);
    CloseIfVisible(m_pAlgorithmBrowser);
    // The modal windows close themselves only while shown.
    for (GUI::CDialog* window : std::initializer_list<GUI::CDialog*>{
             m_pRawModule, m_pSequencePlayer, m_pSelectivePainter, m_pCropWindow, m_pCropWindowES,
             m_pStencilPainter, m_pGeometryPainter})
        if (window)
            window->CloseControlled();
}

bool HDRMainWindow::newProject()
{
    // Returns false only when the user cancels the save question; otherwise true, also when there
    // is no series and only the tool windows and fullscreen mode are reset.
    CStepLog log;
    if (log.On()) {
        // The banner of 50 dashes around the heading is printed only with logging on.
        const QByteArray line(50, '-');
        std::printf("%s\n----------------- newProject() -------------------\n%s\n",
                    line.constData(), line.constData());
    }

    CloseToolWindows();
    log.Step("CloseControlled()");
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();  // the interface shows again
    // Without a series there is no work to close, so every reset below is skipped.
    if (!m_pExposureSeries)
        return true;

    // These steps run before the save question, so even a cancel there leaves paint mode ended and
    // the display gamma mode at 0.
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetLuminanceRGBBySliderValues();
    RZ_UI_SetDisplayGammaHDRMode(0);
    endPaintMode();
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    log.Step("endPaintMode()");

    // The question comes only with the ask mode on and unsaved changes; only its cancel answer
    // (-1) stops the reset, and askToSaveProject itself skips the question for an example.
    if (RZ_UI_GetAskForSaveProjectMode() != 0 && saveProjectAct && saveProjectAct->isEnabled() &&
        askToSaveProject(true) == -1)
        return false;
    log.Step("askToSaveProject()");

    // Running previews are stopped before the series is deleted further down.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    // The next work is no example; exampleProject sets these two again only after this reset.
    m_bExampleProject = false;
    m_sExampleProjectFile.clear();
    // The hand-over ends with the work; only the host application is kept.
    m_sHandOverSourceFolder.clear();
    m_sHandOverExportImage.clear();
    m_sHandOverImportFolder.clear();
    m_sHandOverExportFolder.clear();
    SetImportApplication(QStringLiteral("none"), QString());

    // Read once, because the fusion reset here and the preset resets further down depend on the
    // same option.
    const bool resetFusion = m_pOptionsWindow && m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox &&
                             m_pOptionsWindow->m_pResetHDRAlgorithmCheckBox->isChecked();
    if (resetFusion && m_pHDROperatorDock) {
        m_pHDROperatorDock->ResetHDRWeighedBW();
        m_pHDROperatorDock->FusionProfileComboBoxSetToIndexZero();
    }
    // The post-processing dock: every catalogue category shown, no profile chosen; its
    // grains go back to their defaults only with the option on; the grain area follows.
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->ResetAllFilterButtons();
        m_pPostProcessingDockWidget->FusionProfileComboBoxSetToIndexZero();
        if (m_pOptionsWindow && m_pOptionsWindow->m_pResetGrainEngineCheckBox &&
            m_pOptionsWindow->m_pResetGrainEngineCheckBox->isChecked()) {
            m_pPostProcessingDockWidget->GrainAnalogReset();
            m_pPostProcessingDockWidget->GrainFraktalReset();
        }
        m_pPostProcessingDockWidget->GrainAreaUpdate();
    }
    log.Step("ResetAlgorithms()");

    m_bFirstCalculation = true;
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ClearSearchFilter();
    ClearAllSelectedExposureDockStates();

    // Both pointers are nulled right after the delete, so the calls that follow run with no
    // series.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    log.Step("SAFE_DELETE(m_pExposureSeries)");
    editExposureLatitude();
    hideAllSubWindows();
    // The engine's buffers are released only after the series is gone.
    RZ_ClearBuffer();
    RZ_free_TMcalcColmap();
    log.Step("hideAllSubWindows()");

    // The options go back to their initial state; when getInstancePtr gives null this is skipped.
    if (COptions* options = COptions::getInstancePtr())
        options->init();
    log.Step("g_Options.init()");
    if (m_pImagePreview)
        m_pImagePreview->SetInitialButtonState();
    // The frame colour action is switched off while no picture is loaded.
    if (frameColorAct)
        frameColorAct->setEnabled(false);
    // Unsaved changes of every preset are dropped; the previews belong to the old picture.
    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->ResetAllPresets();
        m_pPresetsDockWidget->ClearAllPreviews();
    }
    // The dock's magnifier, selective painter and point of interest start afresh.
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->ResetRadarLabel();
        m_pPostProcessingDockWidget->ClearRadarLabel();
        m_pPostProcessingDockWidget->ResetSelectivePainterArea();
        m_pPostProcessingDockWidget->ResetPOIArea();
    }

    if (m_pHDROperatorDock) {
        if (resetFusion)
            m_pHDROperatorDock->ResetPreset();
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(false);
        // Both depthmap sliders go back to 0.5 whatever the reset option says.
        for (HDRSlider* slider : {m_pHDROperatorDock->m_pDepthmapSmoothSlider,
                                  m_pHDROperatorDock->m_pDepthmapErodeSlider})
            if (slider)
                slider->SetValueFloat(0.5f);
    }
    // The series dock's preset goes to index 1, not 0, and only with the reset option on.
    if (resetFusion && m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(1);
    log.Step("ResetPresets()");

    if (m_pExifDock)
        m_pExifDock->ShowDefaultCategories();
    if (m_pCompareDock)
        m_pCompareDock->Reset();
    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
    // A new piece of work starts with the default panorama view.
    if (m_pPanoramaView)
        m_pPanoramaView->resetClicked();
    if (m_pStencilPainter)
        m_pStencilPainter->Clear();
    // The masks, composite pictures and records of the selective painter go with the work.
    if (m_pSelectivePainter)
        m_pSelectivePainter->Clear();
    if (m_pSequencePlayer)
        m_pSequencePlayer->Clear();
    // Both crop windows forget the shared crop record and rebuild their aspect lists.
    ResetCropWindows();
    log.Step("ResetSubWindows()");

    // With no project path and nothing to save, both save actions are switched off.
    for (QAction* action : {saveProjectAct, saveProjectAsAct})
        if (action)
            action->setEnabled(false);
    m_sCurrentProjectPath.clear();
    SetTimelineVisibleByEntryAmount();
    // Undo level -1 stands for no undo points at all; the change counter starts again at zero.
    setUndoLevel(-1);
    m_iChangeCounter = 0;
    for (QAction* action : {setUndoAct, getUndoAct, timelineWindowAct})
        if (action)
            action->setEnabled(false);
    setupToolBar(false);
    updateDockWidgets(static_cast<EDockWidget>(0));

    // The info dock is hidden and loses its fixed size, while the start info dock shows the
    // welcome text in its place.
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(false);
        m_pInfoDockWidget->setVisible(false);
        m_pInfoDockWidget->UpdateText(m_sWelcomeText);
    }
    if (showInfoAct)
        showInfoAct->setEnabled(false);
    if (m_pInfoDockWidgetStart) {
        m_pInfoDockWidgetStart->UpdateText(m_sWelcomeText);
        m_pInfoDockWidgetStart->setVisible(true);
    }
    updateWindowTitle();
    log.Step("updateWindowTitle()");
    return true;
}

bool HDRMainWindow::newProjectFromAction()
{
    // In filter-plugin mode the reset is refused with notice 1 and false; otherwise newProject's
    // result is returned.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return false;
    }
    return newProject();
}

// ---- Opening a project ----------------------------------------------------------------------

bool HDRMainWindow::CheckProjectFiles(const QString& path)
{
    // Both the project file and its data folder must exist; otherwise a notice is shown and false
    // is returned.
    if (!QFileInfo(path).isFile() || !QFileInfo(ProjectDataFolder(path)).isDir()) {
        Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                             tr("Projektdateien unvollständig."), tr("Abbrechen"), QString());
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    // A missing Version reads as 0 and passes; only versions above kNewestProjectVersion are
    // refused.
    if (settings.value(QStringLiteral("Version"), 0).toInt() > kNewestProjectVersion) {
        Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                             tr("Projektdateien sind nicht kompatibel."), tr("Ok"),
                             QString::fromLatin1(kNoticeStyle));
        return false;
    }
    return true;
}

bool HDRMainWindow::CheckProjectContent(const QString& path)
{
    const QSettings settings(path, QSettings::IniFormat);
    // The series reads projects without a stored form in the window's save mode (as
    // openProjectFile sets it); the setting is the window's again afterwards.
    const int saveMode = CExposureSeries::GetProjectSaveMode();
    // A missing SaveMode reads as 3, the same default that openProjectFile uses.
    CExposureSeries::SetProjectSaveMode(settings.value(QStringLiteral("SaveMode"), 3).toInt());
    QString problem;
    bool ok = false;
    {
        // The progress object is scoped to this block, so it ends before the save mode is restored
        // and before the notice is shown.
        HDRProgressThread progress(1, getProgressThreadDelay());
        HDRProgressThread::OpenCategory(kCategoryLoad, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Projekt laden"));
        HDRProgressThread::AddMessage(kCategoryLoad, Tr("HDRMainWindow", "Projekt wird geprüft"), 0);
        // The reason goes into the notice below only: a level-2 progress message would
        // first hold the progress window open until "Fortfahren" and say it twice.
        ok = CExposureSeries::CheckProject(settings, ProjectDataFolder(path), &problem);
    }
    // Restored whatever CheckProject returned, so a failed check leaves the save mode unchanged
    // too.
    CExposureSeries::SetProjectSaveMode(saveMode);
    if (!ok)
        Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                             tr("Das Projekt kann nicht geöffnet werden:") +
                                 QStringLiteral("<br/>") + problem.toHtmlEscaped(),
                             tr("Ok"), QString::fromLatin1(kNoticeStyle));
    return ok;
}

bool HDRMainWindow::openProject(QString path)
{
    // An empty path opens a file dialog, which starts in the options' project folder or, when that
    // is empty, in the last dialog folder.
    if (path.isEmpty()) {
        const QString projectFolder =
            m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathProjects) : QString();
        const QString folder = projectFolder.isEmpty()
                                   ? pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID))
                                   : projectFolder;
        path = Dialogs().GetOpenFileName(this, tr("Projekt laden"), folder, m_sOpenProjectFilter);
        // The last folder is remembered only when no project folder is set in the options.
        if (!path.isEmpty() && projectFolder.isEmpty())
            pathToFolderSettings(path, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
        // The use is counted even when the dialog is cancelled.
        CountUse(QStringLiteral("m_iProjectsLoaded"));
        if (path.isEmpty())
            return false;
    }
    // A project that cannot be read never costs the current work: it is read and checked
    // whole before the work is closed.
    if (!CheckProjectFiles(path) || !CheckProjectContent(path))
        return false;
    // newProject returns false when the user cancels the save question; the open then stops and
    // the current work stays.
    if (m_pExposureSeries && !newProject())
        return false;
    // openProjectFile reads its path from m_sCurrentProjectPath, so the path has to be set first.
    m_sCurrentProjectPath = path;
    return openProjectFile();
}

void HDRMainWindow::openProjectFromAction(QString path)
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    openProject(path);
}

bool HDRMainWindow::openProjectFile()
{
    const QString path = m_sCurrentProjectPath;
    // On failure the path is cleared and the title updated, so the window does not name a project
    // that was not loaded.
    if (!CheckProjectFiles(path)) {
        m_sCurrentProjectPath.clear();
        updateWindowTitle();
        return false;
    }
    const QString dataPath = ProjectDataFolder(path);
    QSettings settings(path, QSettings::IniFormat);
    // Files without the key were written in the form of mode 3; the series prefers the
    // form it recorded itself.
    m_iProjectFileFormat = settings.value(QStringLiteral("SaveMode"), 3).toInt();
    CExposureSeries::SetProjectSaveMode(m_iProjectFileFormat);
    std::printf("Loading with Mode: %d\n", m_iProjectFileFormat);
    std::fflush(stdout);

    // The sequence player's parameters are read from the same settings before the new series is
    // created.
    if (m_pSequencePlayer)
        m_pSequencePlayer->SetPlayParam(CSequencePlayer::SPlayParam::ReadProject(settings));

    m_pExposureSeries = new CExposureSeries(true);
    TakeOptionSnapshots();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kCategoryLoad, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Projekt laden"));
        HDRProgressThread::AddMessage(kCategoryLoad, 0.001f);
        // Failures the load has already posted are skipped; each of the others becomes a level-2
        // progress message prefixed with the file-error text.
        for (const IProject::SFailure& failure : IProject::Load(settings, dataPath))
            if (!failure.posted)
                HDRProgressThread::AddMessage(
                    kCategoryLoad, Tr("HDRMainWindow", "Dateifehler:") + QLatin1Char(' ') + failure.text, 2);
    }
    // The fusion kernel name and its parameters are taken from the operator dock after the load.
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strFusionKernel = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_FusionParameters.p[0][0]);
    }
    RenewFusionSnapshots();

    // LastProjectError is read before newProject deletes the series that holds it.
    if (m_pExposureSeries->GetCount() == 0) {
        // A project without pictures (or one the series refused) ends as an empty project;
        // one the program saved empty says so.
        const bool empty = !m_pExposureSeries->LastProjectError();
        newProject();
        if (empty)
            Dialogs().ShowNotice(this, QMessageBox::Information, tr("Projekt laden"),
                                 tr("Das Projekt enthält keine Bilder."), tr("Ok"),
                                 QString::fromLatin1(kNoticeStyle));
        return false;
    }
    {
        HDRProgressThread scope(1, getProgressThreadDelay());
        m_pExposureSeries->HasStateChanged(true);  // forget the snapshot: the fusion runs
        m_pExposureSeries->HDR(false, true);
    }
    ReportFusionError();
    // A missing PostProcessing key reads as false.
    postLoad(true, settings.value(QStringLiteral("PostProcessing"), false).toBool());
    // Disabled after postLoad, so a project that has just been loaded counts as saved.
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);

    // The timeline is restored only when the data folder holds a timeline.ini.
    if (QFileInfo::exists(dataPath + QStringLiteral("/timeline.ini")))
        LoadProjectTimeline(dataPath);
    updateWindowTitle();
    return true;
}

// Returns the highest index i for which the folders 0 to i all exist, capped by the stored level
// and kMaxUndoFolders, or -1 for none. Example: stored 4 with folder 3 missing gives 2; stored 0
// with folder 0 present gives 0.
int HDRMainWindow::ProjectUndoLevel(const QString& dataPath)
{
    QSettings timeline(dataPath + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
    const int stored = std::min(timeline.value(QStringLiteral("undolevel"), 0).toInt(), kMaxUndoFolders);
    // Only the points that are there, from temp0 on without a gap.
    for (int i = 0; i <= stored; ++i)
        if (!QFileInfo(dataPath + QLatin1Char('/') + UndoFolderName(i)).isDir())
            return i - 1;
    // Reached only when every folder up to the stored level exists; a negative stored level skips
    // the loop and gives -1.
    return std::max(stored, -1);
}

std::vector<unsigned short> HDRMainWindow::ReadUndoThumbnail(const QString& folder)
{
    // Exactly width times height times 3 values are read; a file shorter than that is not used.
    const size_t values = static_cast<size_t>(kThumbWidth) * kThumbHeight * 3;
    // Value-initialised, so the buffer holds zeros until the read fills it.
    std::vector<unsigned short> thumbnail(values);
    QFile file(folder + QStringLiteral("/undo.dat"));
    const qint64 bytes = static_cast<qint64>(values * sizeof(unsigned short));
    if (file.open(QIODevice::ReadOnly) &&
        file.read(reinterpret_cast<char*>(thumbnail.data()), bytes) == bytes)
        return thumbnail;
    // Missing or short: a thumbnail in the background colour.
    return BackgroundPicture(kThumbWidth, kThumbHeight);
}

void HDRMainWindow::LoadProjectTimeline(const QString& dataPath)
{
    // Previews are stopped while the undo points are copied and are created again at the end.
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    // The loop bounds below read m_iCurrentUndoLevel after this call.
    setUndoLevel(ProjectUndoLevel(dataPath));
    if (m_iCurrentUndoLevel >= 0 && timelineWindowAct && !timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kCategoryUndoRecovery, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Undo recovery"));
        HDRProgressThread::AddMessage(kCategoryUndoRecovery, 0.0f);
        // The copy loop fills the bar from 0 to 0.8 and the thumbnail loop from 0.8 to 1; with
        // level 3 (count 4) the copy steps post 0.2, 0.4, 0.6 and 0.8. At level -1 neither loop
        // runs, so the zero count is never divided by.
        const float count = static_cast<float>(m_iCurrentUndoLevel + 1);
        for (int i = 0; i <= m_iCurrentUndoLevel; ++i) {
            const QString source = dataPath + QLatin1Char('/') + UndoFolderName(i);
            const QString target = m_sUserFolder + UndoFolderName(i);
            std::printf("copyDir: %s -> %s\n", qPrintable(source), qPrintable(target));
            // The target is removed first so that no files of an older undo point stay mixed in.
            removeDir(target);
            copyDir(source, target, true);
            HDRProgressThread::AddMessage(kCategoryUndoRecovery, 0.8f * (i + 1) / count);
        }
        std::fflush(stdout);
        // The timeline dock is cleared before the items are added, so its items match the copied
        // points.
        if (m_pTimelineDock)
            m_pTimelineDock->Reset();
        for (int i = 0; i <= m_iCurrentUndoLevel; ++i) {
            const QString folder = dataPath + QLatin1Char('/') + UndoFolderName(i);
            // The thumbnail and its time text are read from the project's data folder, not from
            // the copy in the user folder.
            const std::vector<unsigned short> thumbnail = ReadUndoThumbnail(folder);
            QSettings datetime(folder + QStringLiteral("/datetime.ini"), QSettings::IniFormat);
            const QString text = datetime.value(QStringLiteral("datetime")).toString();
            if (m_pTimelineDock)
                m_pTimelineDock->AddItem(thumbnail.data(), kThumbWidth, kThumbHeight, i, text,
                                         i == m_iCurrentUndoLevel);
            HDRProgressThread::AddMessage(kCategoryUndoRecovery, 0.8f + 0.2f * (i + 1) / count);
        }
        HDRProgressThread::AddMessage(kCategoryUndoRecovery, 1.0f);
    }
    AutoDeleteTimeline(false);
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

// ---- Examples -------------------------------------------------------------------------------

QString HDRMainWindow::ExampleProjectPath(int number)
{
    // Relative to the executable's folder: number 2, for example, gives <application
    // folder>/../examples/nevko/2.nevkoProject.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../examples/nevko/") +
           QString::number(number) + QStringLiteral(".nevkoProject");
}

void HDRMainWindow::exampleProject()
{
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    const QObject* action = sender();
    // Any sender other than example2Act or example3Act opens example 1.
    const int number = action == example2Act ? 2 : (action == example3Act ? 3 : 1);
    const QString path = QFileInfo(ExampleProjectPath(number)).absoluteFilePath();
    // Checked before newProject, so a broken example keeps the current work; openProject checks it
    // a second time.
    if (!CheckProjectFiles(path) || !CheckProjectContent(path))
        return;
    // newProject runs here first so that the flags set below survive: openProject then finds no
    // series and does not reset them.
    if (m_pExposureSeries && !newProject())
        return;
    m_bExampleProject = true;
    m_sExampleProjectFile = path;
    // On failure the flags are dropped, so later work is not treated as an example.
    if (!openProject(path)) {
        m_bExampleProject = false;
        m_sExampleProjectFile.clear();
    }
}
