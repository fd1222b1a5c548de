// Undo points: each is a whole project saved into "temp<n>/" of the user folder with a
// picture, a thumbnail and a time stamp; the timeline dock lists them. Making, restoring,
// trimming and clearing them, the undo level with its icon, and the timeline dock's host.
// GUI thread only.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QRegularExpression>

#include <cstdio>
#include <new>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "gui/docks/dockhost.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/docks/hdrtimelinedockwidget.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/kit/GUI_spinbox.h"
#include "model/exposureseries.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/themeicon.h"
#include "runtime/translate.h"
#include "platform/checkedsave.h"

namespace {

// Progress category that both AutoDeleteTimeline and clearUndo open and post their clean-up
// messages to.
constexpr uint32_t kCategoryUndoCleanUp = 17;
// Fixed size of every stored thumbnail, so each undo.dat holds kThumbWidth * kThumbHeight * 3
// unsigned shorts.
constexpr int kThumbWidth = HDRMainWindow::kUndoThumbWidth;
constexpr int kThumbHeight = HDRMainWindow::kUndoThumbHeight;

// The current date and time as the timeline shows them: date + " - " + time.
QString NowText()
{
    // Read once, so that the date and the time of one text come from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    return now.date().toString(Qt::TextDate) + QStringLiteral(" - ") + now.time().toString(Qt::TextDate);
}

}  // namespace

// ---- Undo level -----------------------------------------------------------------------------

QString HDRMainWindow::UndoFolderName(int level)
{
    // No trailing separator: callers append "/" themselves. Level 3 gives "temp3", a name
    // clearUndo's pattern matches.
    return QString::asprintf("temp%d", level);
}

// A width x height picture of interleaved 16-bit RGB filled with the UI background colour. Each
// 8-bit channel of the packed 0xRRGGBB value is multiplied by 256, so 0xFF becomes 65280. The
// allocation can throw std::bad_alloc, which SaveUndo catches.
std::vector<unsigned short> HDRMainWindow::BackgroundPicture(int width, int height)
{
    const int colour = RZ_UI_GetBackgroundColor();
    const unsigned short rgb[3] = {static_cast<unsigned short>(((colour >> 16) & 0xff) * 256),
                                   static_cast<unsigned short>(((colour >> 8) & 0xff) * 256),
                                   static_cast<unsigned short>((colour & 0xff) * 256)};
    std::vector<unsigned short> picture(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = rgb[i % 3];
    return picture;
}

// Level -1 (no point) gives "UndoLaden", 0 gives "UndoLaden01", 9 gives "UndoLaden10", and any
// level from 10 up gives "UndoLaden10p".
QString HDRMainWindow::UndoIconName(int level)
{
    if (level < 0)
        return QStringLiteral("UndoLaden");
    if (level <= 9)
        return QString::asprintf("UndoLaden%02d", level + 1);
    return QStringLiteral("UndoLaden10p");
}

// Any negative level is stored as -1. The highest level only grows here; SaveUndo's failure path
// lowers it directly. The undo action is enabled only when there is a point to restore.
void HDRMainWindow::setUndoLevel(int level)
{
    m_iCurrentUndoLevel = level < 0 ? -1 : level;
    if (m_iCurrentUndoLevel > m_iHighestUndoLevel)
        m_iHighestUndoLevel = m_iCurrentUndoLevel;
    if (getUndoAct) {
        getUndoAct->setEnabled(m_iCurrentUndoLevel >= 0);
        getUndoAct->setIcon(NevkoThemeIcon(UndoIconName(m_iCurrentUndoLevel)));
    }
}

// ---- Making a point -------------------------------------------------------------------------

HDRMainWindow::SThumbnailFit HDRMainWindow::FitThumbnail(int width, int height, int boxWidth,
                                                         int boxHeight)
{
    // Shrinks both sides by the same factor in 0.01% steps until they fit, so the aspect ratio is
    // kept and the picture is never enlarged. 4000x3000 into a 200x150 box takes about 30000
    // passes and ends near 200x150. Because w and h end at or below the box, rounding keeps the
    // size inside it and x and y at 0 or above. The box must be positive; SaveUndo checks that
    // first.
    double w = width;
    double h = height;
    while (w > boxWidth || h > boxHeight) {
        w *= 0.9999;
        h *= 0.9999;
    }
    SThumbnailFit fit;
    fit.width = static_cast<int>(w + 0.5);
    fit.height = static_cast<int>(h + 0.5);
    fit.x = (boxWidth - fit.width) / 2;
    fit.y = (boxHeight - fit.height) / 2;
    return fit;
}

// With no project path the save goes through saveProjectAs, and success is read from the save
// action being disabled afterwards. SaveUndo always sets a path first, so it takes the second
// branch.
bool HDRMainWindow::saveProjectUndo()
{
    if (m_sCurrentProjectPath.isEmpty()) {
        saveProjectAs();
        return saveProjectAct && !saveProjectAct->isEnabled();
    }
    return saveProjectFile();
}

void HDRMainWindow::SaveUndo()
{
    if (!m_pExposureSeries)
        return;
    const QString userPath = m_sCurrentProjectPath;
    const bool saveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const int timelineMode = RZ_UI_GetSaveTimeLineMode();
    const int previousLevel = m_iCurrentUndoLevel;
    const int previousHighest = m_iHighestUndoLevel;
    const int previousCounter = m_iChangeCounter;
    // Timeline mode, project path, save action, levels and change counter are kept here. The
    // finish lambda or the failure branch puts them back.
    RZ_UI_SetSaveTimeLineMode(0);

    // The new point takes the next level, and its folder is named after it.
    setUndoLevel(m_iCurrentUndoLevel + 1);
    const int level = m_iCurrentUndoLevel;
    m_iChangeCounter = 2;
    m_bUndoSaving = true;
    const QString folder = m_sUserFolder + UndoFolderName(level) + QLatin1Char('/');
    // A point never inherits files of an older point of the same number.
    removeDir(folder);
    QDir().mkpath(folder);
    // The project path points into the point's folder only while saving, so the save writes there.
    // finish restores the user's path.
    m_sCurrentProjectPath = folder + QStringLiteral("undo.nevkoProject");

    const int compression = RZ_UI_GetBufferCompressionMode();
    const int threads = RZ_UI_GetUseMultithreadingMode();
    // The save always runs with buffer compression mode 1 and multithreading mode 1. The user's
    // modes come back before the result is checked, so both paths leave them unchanged.
    RZ_UI_SetBufferCompressionMode(1);
    RZ_UI_SetUseMultithreadingMode(1);
    const bool saved = saveProjectUndo();
    RZ_UI_SetBufferCompressionMode(compression);
    RZ_UI_SetUseMultithreadingMode(threads);

    // Captures by reference and runs on both the failure and the success path, so undo saving
    // never stays flagged and the title is recomputed with the user's path.
    auto finish = [&] {
        m_bUndoSaving = false;
        RZ_UI_SetSaveTimeLineMode(timelineMode);
        m_sCurrentProjectPath = userPath;
        if (saveProjectAct)
            saveProjectAct->setEnabled(saveEnabled);  // a point is no save of the user's project
        updateWindowTitle();
    };
    // Level, highest level and change counter go back to the values from before the increment, so
    // the next point reuses this number.
    if (!saved) {
        // A failed point leaves nothing behind.
        removeDir(folder);
        setUndoLevel(previousLevel);
        m_iHighestUndoLevel = previousHighest;
        m_iChangeCounter = previousCounter;
        finish();
        return;
    }
    if (getUndoAct)
        getUndoAct->setEnabled(true);

    int width = 0;
    int height = 0;
    bool fusionResult = false;
    // The thumbnail comes from the current result picture. If the result or either size is
    // missing, the point keeps only its project and gets no timeline row.
    const unsigned short* result = GetActualResultBuffer(&width, &height, &fusionResult);
    int boxWidth = 0;
    int boxHeight = 0;
    GetTimeLineImageSize(&boxWidth, &boxHeight);
    if (result && width > 0 && height > 0 && boxWidth > 0 && boxHeight > 0) {
        const SThumbnailFit fit = FitThumbnail(width, height, boxWidth, boxHeight);
        std::vector<unsigned short> fitted;
        std::vector<unsigned short> canvas;
        std::vector<unsigned short> thumbnail;
        bool allocated = true;
        try {
            fitted.resize(static_cast<size_t>(fit.width) * fit.height * 3);
            canvas = BackgroundPicture(boxWidth, boxHeight);
            thumbnail.resize(static_cast<size_t>(kThumbWidth) * kThumbHeight * 3);
        } catch (const std::bad_alloc&) {
            allocated = false;  // the point keeps its project, without pictures and row
        }
        if (allocated) {
            // Scales the whole result into the fitted size, with one row of fit.width pixels as
            // stride.
            RZ_MT_zoomPreviewPicture(result, fitted.data(), fit.width, fit.height, fit.width, width,
                                     height, 0, 0, width, height);
            // Copies the scaled rows into the canvas at the centring offset, so the background
            // colour frames the picture. A 200x100 fit in a 200x150 box starts at row 25.
            for (int y = 0; y < fit.height; ++y)
                std::copy_n(fitted.data() + static_cast<size_t>(y) * fit.width * 3,
                            static_cast<size_t>(fit.width) * 3,
                            canvas.data() + (static_cast<size_t>(y + fit.y) * boxWidth + fit.x) * 3);
            // The boxed picture is stored beside the project as undo.pn8.
            SaveImageFile(folder + QStringLiteral("undo.pn8"), canvas.data(), boxWidth, boxHeight,
                          QString());
            // The boxed picture is scaled again to the fixed thumbnail size. The same pixels go to
            // undo.dat as raw bytes and to the timeline row.
            RZ_MT_zoomPreviewPicture(canvas.data(), thumbnail.data(), kThumbWidth, kThumbHeight,
                                     kThumbWidth, boxWidth, boxHeight, 0, 0, boxWidth, boxHeight);
            nevko::platform::SaveFileChecked(
                folder + QStringLiteral("undo.dat"), reinterpret_cast<const char*>(thumbnail.data()),
                static_cast<qint64>(thumbnail.size() * sizeof(unsigned short)));
            if (m_pTimelineDock)
                m_pTimelineDock->AddItem(thumbnail.data(), kThumbWidth, kThumbHeight, level,
                                         NowText(), true);
            QSettings datetime(folder + QStringLiteral("datetime.ini"), QSettings::IniFormat);
            datetime.setValue(QStringLiteral("datetime"), NowText());
        }
    }
    CountUse(QStringLiteral("m_iUndoSaved"));
    finish();
    // Runs after finish, so the timeline's visibility is judged with the new row already added.
    SetTimelineVisibleByEntryAmount();
}

// Every new point is followed by a trim that may ask the user first.
void HDRMainWindow::setUndo()
{
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::SetUndo()
{
    setUndo();
}

// ---- Restoring a point ----------------------------------------------------------------------

bool HDRMainWindow::RestoreTimeline(int index)
{
    // The project file of point "index" inside the user folder.
    const QString path =
        m_sUserFolder + UndoFolderName(index) + QStringLiteral("/undo.nevkoProject");
    // A point that cannot be read never costs the current work.
    if (!CheckProjectFiles(path)) {
        // A point that fails the check clears the dock's keep flag and changes nothing else.
        if (m_pTimelineDock)
            m_pTimelineDock->m_bKeepEntries = false;
        return false;
    }
    const QString userPath = m_sCurrentProjectPath;
    const bool saveEnabled = saveProjectAct && saveProjectAct->isEnabled();
    const bool example = m_bExampleProject;
    const QString exampleFile = m_sExampleProjectFile;
    // Ask-for-save mode is turned off and compression mode forced to 1 while newProject and
    // openProject run; both are restored afterwards.
    const int askForSave = RZ_UI_GetAskForSaveProjectMode();
    const int compression = RZ_UI_GetBufferCompressionMode();
    RZ_UI_SetAskForSaveProjectMode(0);
    RZ_UI_SetBufferCompressionMode(1);
    // The level and the dock's last index are kept across newProject and openProject and written
    // back afterwards.
    const int level = m_iCurrentUndoLevel;
    const int lastRow = m_pTimelineDock ? m_pTimelineDock->LastIndex() : -1;
    // The hand-over strings and plug-in type are copied out because newProject runs in between.
    // They are written back before the project opens.
    const QString handOver[6] = {m_sHandOverSourceFolder, m_sHandOverApplication,
                                 m_sHandOverExportImage,  m_sHandOverImportFolder,
                                 m_sHandOverExportFolder, m_sPluginType};

    newProject();
    m_sHandOverSourceFolder = handOver[0];
    m_sHandOverApplication = handOver[1];
    m_sHandOverExportImage = handOver[2];
    m_sHandOverImportFolder = handOver[3];
    m_sHandOverExportFolder = handOver[4];
    m_sPluginType = handOver[5];
    // The docks show the hand-over's buttons again.
    SetImportApplication(m_sHandOverApplication, m_sPluginType);
    const bool opened = openProject(path);

    if (m_pTimelineDock)
        m_pTimelineDock->SetLastIndex(lastRow);
    m_iCurrentUndoLevel = level;
    RZ_UI_SetBufferCompressionMode(compression);
    RZ_UI_SetAskForSaveProjectMode(askForSave);
    if (getUndoAct)
        getUndoAct->setEnabled(true);
    if (saveProjectAct)
        saveProjectAct->setEnabled(saveEnabled);
    // The work is still the user's project (or the example it came from).
    m_bExampleProject = example;
    m_sExampleProjectFile = exampleFile;
    CountUse(QStringLiteral("m_iUndoLoaded"));
    // After the restore the window again names the user's project, not the undo folder, so a later
    // save goes to the user's file.
    m_sCurrentProjectPath = userPath;
    updateWindowTitle();
    if (m_pTimelineDock)
        m_pTimelineDock->SetTitle();
    return opened;
}

// Restores the point at the current level and, if that worked and the row exists, removes its row.
// The level itself is not lowered here.
void HDRMainWindow::getUndo()
{
    if (m_iCurrentUndoLevel < 0)
        return;
    const int level = m_iCurrentUndoLevel;
    if (m_pTimelineDock)
        m_pTimelineDock->m_bKeepEntries = true;
    if (RestoreTimeline(level) && m_pTimelineDock && level < m_pTimelineDock->GetEntryAmount())
        m_pTimelineDock->DeleteItem(level);
}

// ---- Trimming and clearing ------------------------------------------------------------------

void HDRMainWindow::AutoDeleteTimeline(bool ask)
{
    if (!m_pTimelineDock)
        return;
    // Without an options window the trim uses no free-space floor and a limit of one point.
    const double minimumFreeGB = m_pOptionsWindow && m_pOptionsWindow->m_pUndoSafetyMemSpinBox
                                     ? m_pOptionsWindow->m_pUndoSafetyMemSpinBox->value()
                                     : 0.0;
    const int limit = m_pOptionsWindow ? m_pOptionsWindow->GetUndoMaxAmount() : 1;
    const int amount = m_pTimelineDock->GetAutoDeleteAmount(limit, minimumFreeGB);
    if (amount < 1)
        return;
    // Only an interactive call with safety queries on asks first. A "no" leaves every point in
    // place.
    if (ask && GUI::SafetyQueriesOn() &&
        !Dialogs().AskYesNo(this, tr("Undo-Speicherplatz"),
                            tr("Es steht nur noch wenig Speicher für weitere Undo-Punkte zur "
                               "Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen "
                               "lassen?"),
                            true))
        return;
    // The progress window lasts until the function returns, so it covers the whole trim.
    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kCategoryUndoCleanUp, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Undo-Daten bereinigen"));
    m_pTimelineDock->AutoDeleteCheck(limit, minimumFreeGB, amount);
}

void HDRMainWindow::clearUndo()
{
    // Only undo folders: "temp" and digits. Other entries of the user folder whose names
    // contain "temp" (textures, notes) belong to someone else.
    static const QRegularExpression undoName(QStringLiteral("^temp\\d+$"));
    // Sorted by name. The progress fraction counts every entry, so with four entries and two undo
    // folders it can jump ahead over entries that are skipped.
    const QFileInfoList entries = QDir(m_sUserFolder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    {
        // The block closes the progress window before the levels and the dock are reset.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::OpenCategory(kCategoryUndoCleanUp, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Undo-Daten bereinigen"));
        for (int i = 0; i < entries.size(); ++i) {
            if (!undoName.match(entries[i].fileName()).hasMatch())
                continue;
            removeDir(entries[i].absoluteFilePath());
            std::printf("removeDir: %s\n", qPrintable(entries[i].absoluteFilePath()));
            HDRProgressThread::AddMessage(kCategoryUndoCleanUp,
                                          static_cast<float>(i + 1) / entries.size());
        }
        std::fflush(stdout);
    }
    // Both levels are set directly rather than through setUndoLevel, so the undo action's enabled
    // state and icon are not changed here.
    m_iHighestUndoLevel = -1;
    m_iCurrentUndoLevel = -1;
    if (m_pTimelineDock) {
        // Entries are not kept: the dock's rows are reset together with the deleted folders.
        m_pTimelineDock->m_bKeepEntries = false;
        m_pTimelineDock->Reset();
    }
}

// ---- The timeline dock's host ---------------------------------------------------------------

