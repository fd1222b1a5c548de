// Frame stacking through the main window: the slot of the command and the window's part of
// it (IFrameStackingHost). The command itself lives in gui/commands/framestacking; it asks the window
// for the filter plug-in state, a new project, the settings of the two settings dialogs,
// the dialog memory and the luminance sliders, and puts its questions through the window's
// replaceable dialogs. GUI thread only.
#include "app/hdrmainwindow.h"

#include <QDir>
#include <QThread>

#include "gui/kit/GUI_combobox.h"
#include "gui/windows/hdroptionswindow.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"

void HDRMainWindow::loadAndStackImages()
{
    m_pFrameStacking->loadAndStackImages();
}

bool HDRMainWindow::IsFilterPluginMode() const
{
    return m_sPluginType == QLatin1String("FILTER");
}

bool HDRMainWindow::HasSeries() const
{
    return m_pExposureSeries != nullptr;
}

bool HDRMainWindow::NewProject()
{
    return newProject();
}

void HDRMainWindow::LoadImage(const QString& path, bool newProject)
{
    loadImage(path, newProject);
}

SFrameStackingSettings HDRMainWindow::Settings() const
{
    // The run reads these values on the GUI thread, before any job starts.
    Q_ASSERT(QThread::currentThread() == thread());
    SFrameStackingSettings settings;
    settings.alignQuality = m_pRAWDevelopmentWindow->GetAlignQualityByCheckdState();
    settings.searchRadius = m_pRAWDevelopmentWindow->GetAlignSearchRadius();
    settings.accuracy = m_pRAWDevelopmentWindow->GetAlignAccuracy();
    settings.interpolation = m_pRAWDevelopmentWindow->m_pAlignmentReduceArtifactsComboBox->currentIndex();
    settings.lastDialogPath = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    settings.singleImageFolder = m_pOptionsWindow->GetPath(HDROptionsWindow::ePathSingle);
    settings.seriesFolder = m_pOptionsWindow->GetPath(HDROptionsWindow::ePathSeries);
    settings.resultsFolder = m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults);
    settings.imageFileFilter = m_sOpenImageFilter;
    settings.progressDelay = getProgressThreadDelay();
    return settings;
}

void HDRMainWindow::StoreLastDialogPath(const QString& folder)
{
    pathToFolderSettings(folder, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), false);
}

void HDRMainWindow::ShowLuminanceCoefficients(float r, float g, float b)
{
    m_pOptionsWindow->SetLuminanceRGBSliderValues(r, g, b);
    // The sliders moved: the copy that worker code reads follows them.
    TakeOptionSnapshots();
}

int HDRMainWindow::AskStackMode()
{
    return Dialogs().AskStackMode(this);
}

QStringList HDRMainWindow::AskOpenFiles(const QString& caption, const QString& folder,
                                        const QString& filter)
{
    return Dialogs().GetOpenFileNames(this, caption, folder, filter);
}

QString HDRMainWindow::AskSaveFile(const QString& caption, const QString& folder, const QString& name,
                                   const QString& filter, const QString& selectedFilter)
{
    return Dialogs().GetSaveFileName(this, caption, QDir(folder).filePath(name), filter, selectedFilter);
}

bool HDRMainWindow::AskLoadResult()
{
    return Dialogs().AskYesNo(this, tr("Gestapeltes Bild einladen"),
                              tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), true);
}

void HDRMainWindow::ShowError(const QString& title, const QString& text)
{
    Dialogs().ShowError(this, title, text);
}
