// Project files of the main window: the bulk raw buffer calls the widget kit's buffer lists
// use while a project or an undo point is written or read, the folder-tree helpers, and
// saving a project.
#include "app/hdrmainwindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/docks/hdrexposuredockwidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/sequenceplayer.h"
#include "kit/helpermath.h"
#include "model/alignmentthreads.h"
#include "model/exposureseries.h"
#include "model/project.h"
#include "platform/checkedsave.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace
{

// One job of the given raw buffer kind per entry with a buffer, run on the job scheduler
// (its own limit: 32 at once while multithreading is on, else 1). Prints the name at the
// start and the result with the elapsed time at the end; returns the failed file count, or
// -2 for a null array.
int RunRawBufferJobs(const char* name, EAlignmentType kind, int count, QString* paths,
                     unsigned char** data, int* widths, int* heights, int* bytesPerPixel)
{
    const double start = RZ_UI_GetActualTime();
    std::printf("%s", name);
    std::fflush(stdout);
    int result = 0;
    if (!paths || !data || !widths || !heights || !bytesPerPixel) {
        result = -2;
    } else {
        CAlignmentScheduler scheduler;
        for (int i = 0; i < count; ++i) {
            if (!data[i])
                continue;
            CAlignmentThread* job = scheduler.Enqueue(kind);
            job->m_pData = data[i];
            job->m_sFile3 = paths[i];
            job->m_iWidth = widths[i];
            job->m_iHeight = heights[i];
            job->m_iBytesPerPixel = bytesPerPixel[i];
        }
        scheduler.Process();
        for (const CAlignmentThread* job : scheduler.Jobs())
            result += job->m_iResult != 0 ? 1 : 0;
        scheduler.DestroyThreads();
    }
    std::printf(" - Error:%d - Time: %.0f ms\n", result, RZ_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    return result;
}

}  // namespace

int HDRMainWindow::MT_SaveDataBuffer(int count, QString* paths, unsigned char** data,
                                     int* widths, int* heights, int* bytesPerPixel)
{
    return RunRawBufferJobs("MT_SaveDataBuffer", eJobSaveRaw, count, paths, data, widths,
                            heights, bytesPerPixel);
}

int HDRMainWindow::MT_LoadDataBuffer(int count, QString* paths, unsigned char** data,
                                     int* widths, int* heights, int* bytesPerPixel)
{
    return RunRawBufferJobs("MT_LoadDataBuffer", eJobLoadRaw, count, paths, data, widths,
                            heights, bytesPerPixel);
}

// ---- Folder trees ---------------------------------------------------------------------------

namespace
{

constexpr uint32_t kCategorySave = 9;  // progress category of saving a project
constexpr int kProjectVersion = 300;
const char kProjectExtension[] = ".nevkoProject";
const char kDataExtension[] = ".nevkodata";
// Suffixes of the siblings a save writes first and of the old data folder while swapping.
const char kNewSuffix[] = ".saving";
const char kOldSuffix[] = ".replaced";

// True when path lies inside folder (or is folder), after resolving links of both.
bool IsInside(const QString& path, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    QString target = QFileInfo(path).absoluteFilePath();
    // The destination may not exist yet: resolve its nearest existing parent.
    QString missing;
    while (!QFileInfo::exists(target) && !target.isEmpty() && target != QLatin1String("/")) {
        missing = QFileInfo(target).fileName() + QLatin1Char('/') + missing;
        target = QFileInfo(target).absolutePath();
    }
    target = QFileInfo(target).canonicalFilePath() + QLatin1Char('/') + missing;
    return !root.isEmpty() && (target + QLatin1Char('/')).startsWith(root + QLatin1Char('/'));
}

void PostSaveError(const QString& text)
{
    HDRProgressThread::AddMessage(kCategorySave,
                                  Tr("HDRMainWindow", "Dateifehler:") + QLatin1Char(' ') + text,
                                  2);
}

}  // namespace

QString HDRMainWindow::ProjectDataFolder(const QString& projectPath)
{
    const QFileInfo info(projectPath);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    return info.path() + QLatin1Char('/') + base + QLatin1String(kDataExtension);
}

bool HDRMainWindow::copyDir(const QString& source, const QString& destination, bool overwrite)
{
    if (!QFileInfo(source).isDir() || QFileInfo(source).isSymLink())
        return false;
    // A copy into the source's own tree would copy itself again and again.
    if (IsInside(destination, source))
        return false;
    return Helper::CopyPath(source, destination, overwrite, true);
}

bool HDRMainWindow::removeDir(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isSymLink())
        return QFile::remove(folder);  // only the link, never what it points to
    if (!info.exists())
        return true;
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                          QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        const bool ok = entry.isDir() && !entry.isSymLink()
                            ? removeDir(entry.absoluteFilePath())
                            : QFile::remove(entry.absoluteFilePath());
        if (!ok)
            return false;
    }
    return dir.rmdir(dir.absolutePath());
}

// ---- Saving ---------------------------------------------------------------------------------

bool HDRMainWindow::saveProjectFile()
{
    m_iProjectFileFormat = 8;
    CExposureSeries::SetProjectSaveMode(m_iProjectFileFormat);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(kCategorySave, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Projekt speichern"));
    HDRProgressThread::AddMessage(kCategorySave, 0.001f);

    const QString projectPath = m_sCurrentProjectPath;
    const QString dataPath = ProjectDataFolder(projectPath);
    const QString newProject = projectPath + QLatin1String(kNewSuffix);
    const QString newData = dataPath + QLatin1String(kNewSuffix);
    const QString oldData = dataPath + QLatin1String(kOldSuffix);
    const QString notCreated = Tr("HDRMainWindow", "konnte nicht erstellt werden");

    // Leftovers of an interrupted save are no part of any project.
    QFile::remove(newProject);
    removeDir(newData);
    if (QFileInfo::exists(oldData) && !QFileInfo::exists(dataPath))
        QDir().rename(oldData, dataPath);  // a swap interrupted halfway: take the old one back
    removeDir(oldData);

    bool ok = true;
    {
        QSettings settings(newProject, QSettings::IniFormat);
        settings.clear();
        settings.setValue(QStringLiteral("Version"), kProjectVersion);
        settings.sync();
        if (settings.status() != QSettings::NoError || !QFileInfo::exists(newProject)) {
            PostSaveError(projectPath + QLatin1Char(' ') + notCreated);
            QFile::remove(newProject);
            return false;
        }
        // "PostProcessing": the user was in the post-processing stage.
        settings.setValue(QStringLiteral("PostProcessing"),
                          !(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()));
        settings.setValue(QStringLiteral("SaveMode"), m_iProjectFileFormat);
        settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bUndoSaving);
        if (m_pSequencePlayer)
            m_pSequencePlayer->GetPlayParam().WriteProject(settings);

        // The new data folder starts as a copy of the old one, so files no participant
        // writes are kept.
        const bool folderOk = QFileInfo(dataPath).isDir()
                                  ? copyDir(dataPath, newData, true)
                                  : QDir().mkpath(newData);
        if (!folderOk) {
            PostSaveError(QFileInfo(projectPath).path() + QLatin1Char(' ') + notCreated);
            ok = false;
        }

        if (ok) {
            for (const IProject::SFailure& failure : IProject::Save(settings, newData)) {
                if (!failure.posted)
                    PostSaveError(failure.text);
                ok = false;
            }
        }

        if (ok && RZ_UI_GetSaveTimeLineMode() != 0) {
            for (int i = 0; i <= m_iCurrentUndoLevel; ++i) {
                const QString source = m_sUserFolder + UndoFolderName(i);
                const QString target = newData + QLatin1Char('/') + UndoFolderName(i);
                std::printf("copyDir: %s -> %s\n", qPrintable(source), qPrintable(target));
                removeDir(target);
                copyDir(source, target, true);  // a missing undo copy does not fail the save
                HDRProgressThread::AddMessage(
                    kCategorySave, 0.75f + 0.25f * (float)(i + 1) / (float)(m_iCurrentUndoLevel + 1));
            }
            for (int k = m_iCurrentUndoLevel + 1; k <= kMaxUndoFolders; ++k) {
                const QString stale = newData + QLatin1Char('/') + UndoFolderName(k);
                if (!QFileInfo::exists(stale))
                    break;
                std::printf("removeDir: %s\n", qPrintable(stale));
                removeDir(stale);
            }
            QSettings timeline(newData + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
            timeline.setValue(QStringLiteral("undolevel"), m_iCurrentUndoLevel);
            if (!nevko::platform::SyncSettingsChecked(timeline)) {
                PostSaveError(newData + QStringLiteral("/timeline.ini ") + notCreated);
                ok = false;
            }
        }
        std::fflush(stdout);

        // Every key must be in the file, synced to the disk, before it replaces the old one.
        QString why;
        if (ok && !nevko::platform::SyncSettingsChecked(settings, &why)) {
            std::printf("saveProjectFile: %s\n", qPrintable(why));
            PostSaveError(projectPath + QLatin1Char(' ') + notCreated);
            ok = false;
        }
    }

    // Swap the new files in: the old data folder moves aside, the new one takes its place,
    // then the project file is replaced in one step.
    if (ok) {
        const bool hadData = QFileInfo::exists(dataPath);
        if (hadData && !QDir().rename(dataPath, oldData))
            ok = false;
        else if (!QDir().rename(newData, dataPath)) {
            if (hadData)
                QDir().rename(oldData, dataPath);
            ok = false;
        } else if (std::rename(QFile::encodeName(newProject).constData(),
                               QFile::encodeName(projectPath).constData()) != 0) {
            removeDir(dataPath);
            if (hadData)
                QDir().rename(oldData, dataPath);
            ok = false;
        }
        if (!ok) {
            PostSaveError(projectPath + QLatin1Char(' ') + notCreated);
        } else {
            removeDir(oldData);
            nevko::platform::SyncFolder(QFileInfo(projectPath).absolutePath());
        }
    }
    if (!ok) {
        QFile::remove(newProject);
        removeDir(newData);
        return false;
    }

    HDRProgressThread::AddMessage(kCategorySave, 1.0f);
    if (saveProjectAct)
        saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::saveProject()
{
    if (m_sCurrentProjectPath.isEmpty()) {
        saveProjectAs();
        return;
    }
    if (m_bExampleProject && !m_sExampleProjectFile.isEmpty() &&
        QFileInfo(m_sCurrentProjectPath).absoluteFilePath() ==
            QFileInfo(m_sExampleProjectFile).absoluteFilePath()) {
        Dialogs().ShowInformation(this, tr("Projekt überschreiben nicht nöglich"),
                                  tr("Beispielprojekte können nicht überschrieben werden."));
        return;
    }
    if (saveProjectFile())
        HistoryCreateEntry(true);
}

void HDRMainWindow::saveProjectAs()
{
    QString folder = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    const QString projectFolder =
        m_pOptionsWindow ? m_pOptionsWindow->GetPath(HDROptionsWindow::ePathProjects) : QString();
    if (!projectFolder.isEmpty())
        folder = projectFolder;
    QString name = g_pExposureSeries ? g_pExposureSeries->GetMergedFilename(30, false) : QString();
    if (name.isEmpty())
        name = tr("MyProject");
    QString path = Dialogs().GetSaveFileName(this, tr("Projekt speichern"),
                                             folder + QLatin1Char('/') + name,
                                             m_sSaveProjectFilter, QString());
    if (path.isEmpty())
        return;
    if (projectFolder.isEmpty())
        pathToFolderSettings(path, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
    if (!path.endsWith(QLatin1String(kProjectExtension)))
        path += QLatin1String(kProjectExtension);
    CountUse(QStringLiteral("m_iProjectsSaved"));
    const QString previous = m_sCurrentProjectPath;
    m_sCurrentProjectPath = path;
    if (saveProjectFile()) {
        m_bExampleProject = false;  // the work now lives in the user's own project
        m_sExampleProjectFile.clear();
        HistoryCreateEntry(true);
    } else {
        m_sCurrentProjectPath = previous;
    }
}

bool HDRMainWindow::SaveProjectFromFilePath(QString path)
{
    // Nothing to save without a series (the save-as action is enabled only with one).
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled() || !g_pExposureSeries)
        return false;
    const QString previous = m_sCurrentProjectPath;
    m_sCurrentProjectPath = path;
    if (m_bExampleProject && QFileInfo(path).absoluteFilePath() ==
                                 QFileInfo(m_sExampleProjectFile).absoluteFilePath()) {
        m_sCurrentProjectPath = previous;
        return false;
    }
    if (saveProjectFile()) {
        HistoryCreateEntry(true);
        return true;
    }
    m_sCurrentProjectPath = previous;
    return false;
}
