// The history of results: an entry for every opened series and every saved project, with a
// thumbnail of the shown result; the browser lists them and the window reopens the chosen
// one. The files' rules live in CHistoryStore (model/historystore.h); these members add
// what the window knows (series, result picture, progress, the browser).
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <iostream>
#include <new>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "gui/views/hdrhistoryview.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/historystore.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

constexpr int kCategoryHistoryList = 27;

}  // namespace

// The folder is derived from m_sUserFolder by CHistoryStore, and every member below opens a fresh
// store on it rather than keeping one, so each call sees the store's current state.
QString HDRMainWindow::GetHistoryPath() const
{
    return CHistoryStore::FolderOfUserFolder(m_sUserFolder);
}

int HDRMainWindow::GetHistoryIndex() const
{
    return CHistoryStore(GetHistoryPath()).Index();
}

void HDRMainWindow::SetHistoryIndex(int index)
{
    CHistoryStore(GetHistoryPath()).SetIndex(index);
}

// Writes nothing in batch mode or while the create-history switch is anything but 1;
// LoadFromHistoryEntry sets it to 0, so reopening an entry adds no new one.
void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    if (RZ_UI_GetIsBatchMode() || RZ_UI_GetCreateHistoryMode() != 1)
        return;
    const CHistoryStore store(GetHistoryPath());
    SHistoryEntryData data;
    data.bProject = isProject;
    if (isProject)
        data.strProjectPath = m_sCurrentProjectPath;
    CExposureSeries* series = m_pExposureSeries;
    if (series) {
        data.bSeriesOpen = true;
        // Synthetic exposures are skipped, so the entry keeps only the file paths of real
        // exposures; these are the paths LoadFromHistoryEntry later loads.
        for (const CExposure* exposure : series->m_vecExposures) {
            if (!exposure->m_bSynthetic)
                data.imagePaths << exposure->m_strFilePath;
        }
        // Camera profile and size come only from the master exposure; without a master, bHasMaster
        // and the size fields keep whatever SHistoryEntryData starts with.
        if (series->m_pMaster) {
            data.bHasMaster = true;
            data.strCameraData = series->GetProfileName(false);
            data.uiWidth = series->m_pMaster->m_uiWidth;
            data.uiHeight = series->m_pMaster->m_uiHeight;
        }
    }
    // The returned number names the thumbnail file, zero-padded to nine digits: entry 42 gives
    // image_000000042.pn8 in the store's folder. Entries written with no series get no thumbnail.
    const int number = store.CreateEntry(data, QDateTime::currentDateTime());
    if (series)
        WriteHistoryThumbnail(store.Folder() +
                              QStringLiteral("image_%1.pn8").arg(number, 9, 10, QLatin1Char('0')));
    // Doubles are removed against the store's index as it stands after the new entry, and then the
    // store is cleaned up.
    HistoryRemoveDoubleEntriesByIndex(store.Index());
    CleanupHistoryEntries();
    if (m_pHistoryView)
        m_pHistoryView->ResetPosition(isProject);
}

void HDRMainWindow::WriteHistoryThumbnail(const QString& path)
{
    int width = 0;
    int height = 0;
    // The thumbnail's size is derived from the result's size by the store. With no result buffer,
    // or a size of zero or less, the method returns and the entry stays without a picture.
    const unsigned short* result = GetActualResultBuffer(&width, &height);
    int thumbWidth = 0;
    int thumbHeight = 0;
    CHistoryStore::ThumbnailSize(width, height, &thumbWidth, &thumbHeight);
    if (!result || thumbWidth <= 0 || thumbHeight <= 0)
        return;  // the entry stays without a thumbnail
    std::vector<unsigned short> thumbnail;
    try {
        // Three values per pixel; a 160×120 thumbnail needs 57600 values. The cast to size_t comes
        // before the multiplication, so the product is not computed in int. A failed allocation
        // returns quietly, like the missing-result case.
        thumbnail.resize(static_cast<size_t>(thumbWidth) * thumbHeight * 3);
    } catch (const std::bad_alloc&) {
        return;
    }
    // The whole source rectangle (0, 0, width, height) is scaled into the thumbnail, whose row
    // stride is thumbWidth.
    RZ_MT_zoomPreviewPicture(result, thumbnail.data(), thumbWidth, thumbHeight, thumbWidth, width,
                             height, 0, 0, width, height);
    // A failed save is only logged; the history entry itself is kept.
    if (!SaveImageFile(path, thumbnail.data(), thumbWidth, thumbHeight, QString()))
        std::cout << "History thumbnail not written: " << path.toStdString() << std::endl;
}

bool HDRMainWindow::IsHistoryEntryValid(const QString& entryFile)
{
    return CHistoryStore::IsEntryValid(entryFile);
}

bool HDRMainWindow::IsHistoryEntryValid(int number)
{
    return CHistoryStore(GetHistoryPath()).IsEntryValid(number);
}

bool HDRMainWindow::IsHistoryEntryProject(int number)
{
    // The number is first resolved to its entry file, then read like the file-based overload.
    return CHistoryStore::IsEntryProject(CHistoryStore(GetHistoryPath()).EntryFile(number));
}

bool HDRMainWindow::IsHistoryEntryProject(const QString& entryFile)
{
    return CHistoryStore::IsEntryProject(entryFile);
}

QString HDRMainWindow::GetHistoryEntryProjectPath(const QString& entryFile)
{
    return CHistoryStore::EntryProjectPath(entryFile);
}

int HDRMainWindow::GetHistoryEntryImages(const QString& entryFile)
{
    return CHistoryStore::EntryImages(entryFile);
}

int HDRMainWindow::GetHistoryEntryWidth(const QString& entryFile)
{
    return CHistoryStore::EntryWidth(entryFile);
}

int HDRMainWindow::GetHistoryEntryHeight(const QString& entryFile)
{
    return CHistoryStore::EntryHeight(entryFile);
}

int HDRMainWindow::GetHistoryEntryJulianDay(const QString& entryFile)
{
    return CHistoryStore::EntryJulianDay(entryFile);
}

int HDRMainWindow::GetHistoryEntryProductFamily(const QString& entryFile)
{
    return CHistoryStore::EntryProductFamily(entryFile);
}

QString HDRMainWindow::GetHistoryEntryCameraData(const QString& entryFile)
{
    return CHistoryStore::EntryCameraData(entryFile);
}

QStringList HDRMainWindow::GetHistoryEntryFilePaths(const QString& entryFile)
{
    return CHistoryStore::EntryFilePaths(entryFile);
}

QString HDRMainWindow::GetHistoryEntryTimeDate(const QString& entryFile)
{
    return CHistoryStore::EntryTimeDate(entryFile);
}

void HDRMainWindow::CreateHistoryLists(QStringList* projectEntries, QStringList* imageEntries,
                                       bool withProjectEntries, bool withImageEntries,
                                       bool showProgress)
{
    QElapsedTimer clock;
    clock.start();
    const CHistoryStore store(GetHistoryPath());
    // The progress scope lives only inside this branch. The final 1.0 message completes the bar
    // even if the store's callback never reported the full fraction.
    if (showProgress) {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(kCategoryHistoryList, false);
        HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Verlauf aktualisieren"));
        store.CreateLists(projectEntries, imageEntries, withProjectEntries, withImageEntries,
                          [](float fraction) {
                              HDRProgressThread::AddMessage(kCategoryHistoryList, fraction);
                          });
        HDRProgressThread::AddMessage(kCategoryHistoryList, 1.0f);
    } else {
        store.CreateLists(projectEntries, imageEntries, withProjectEntries, withImageEntries);
    }
    // Timing is printed only while the engine's kernel output is on, whereas CreateHistoryList
    // prints it every time.
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::cout << "CreateHistoryLists: " << clock.elapsed() << " ms" << std::endl;
}

void HDRMainWindow::CreateHistoryList(QStringList* entries, bool withProjectEntries,
                                      bool withImageEntries)
{
    QElapsedTimer clock;
    clock.start();
    entries->clear();
    // One list of both kinds in entry order: each kind goes to the same list.
    CHistoryStore(GetHistoryPath())
        .CreateLists(entries, entries, withProjectEntries, withImageEntries);
    std::cout << "CreateHistoryList: " << clock.elapsed() << " ms" << std::endl;
}

void HDRMainWindow::CleanupHistoryEntries()
{
    // The store's cleanup is verbose exactly when kernel output is on.
    CHistoryStore(GetHistoryPath()).Cleanup(RZ_UI_GetShowExecuteKernelOutput() != 0);
}

void HDRMainWindow::HistoryRemoveDoubleEntriesByIndex(int number)
{
    CHistoryStore(GetHistoryPath()).RemoveDoubles(number);
}

void HDRMainWindow::HistoryClearAll()
{
    CHistoryStore(GetHistoryPath()).ClearAll();
}

void HDRMainWindow::LoadFromHistoryEntry(const QString& entryFile)
{
    // Reopening writes no entry of its own; the switch comes back however the opening ends.
    RZ_UI_SetCreateHistoryMode(0);
    // The guard sets the switch to 1 on every exit, including the early return for projects and
    // any exception. It sets 1, not the value the switch had before the call.
    const auto restore = qScopeGuard([] { RZ_UI_SetCreateHistoryMode(1); });
    if (CHistoryStore::IsEntryProject(entryFile)) {
        openProject(CHistoryStore::EntryProjectPath(entryFile));
        return;
    }
    loadExposureLatitude(CHistoryStore::EntryFilePaths(entryFile), true);
}

void HDRMainWindow::LoadFromHistoryEntry(int number)
{
    LoadFromHistoryEntry(CHistoryStore(GetHistoryPath()).EntryFile(number));
}

void HDRMainWindow::historyShow()
{
    // In filter plugin mode the browser never opens; information box 3 is shown instead.
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(3);
        return;
    }
    CountUse(QStringLiteral("m_iHistoryBrowserOpened"));
    // Preset previews are paused while the browser runs. They are created again only when nothing
    // was chosen; otherwise the load takes over.
    const bool postProcessing = postProcessingAct && postProcessingAct->isChecked();
    if (postProcessing)
        StopPresetPreviews();
    // Without a history view, the chosen entry is empty, so nothing loads.
    const QString chosen = m_pHistoryView ? m_pHistoryView->RunBrowser() : QString();
    if (!chosen.isEmpty())
        LoadFromHistoryEntry(chosen);
    else if (postProcessing)
        CreatePresetPreviews();
}
