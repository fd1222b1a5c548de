// Dialog memory of the main window: the folder shared by every file dialog
// ("lastDialogPath" in "lastsaveformat.ini"), the image-open dialogs' file filter
// ("lastfilefilter.ini") and the two curve file dialogs.
#include "app/hdrmainwindow.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <iostream>

#include "gui/windows/hdroptionswindow.h"

namespace {

const QString kLastDialogPathKey = QString::fromLatin1(pcLAST_DIALOG_PATH_ID);

// A value of the INI file path; empty when the file does not exist (it is not created).
QString ReadString(const QString& path, const QString& key)
{
    if (!QFile::exists(path))
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key).toString();
}

void WriteString(const QString& path, const QString& key, const QString& value)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    HDRMainWindow::WriteSettingsOrLog(settings);
}

}  // namespace

bool HDRMainWindow::WriteSettingsOrLog(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    std::cout << "Settings not written: " << settings.fileName().toStdString() << std::endl;
    return false;
}

void HDRMainWindow::pathToFolderSettings(QString path, QString key, bool cutFileName)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (cutFileName) {
        const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
        // A file directly in the root folder keeps the root rather than an empty folder.
        if (last == 0)
            path.truncate(1);
        else if (last > 0)
            path.truncate(last);
    }
    WriteString(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), key, path);
}

QString HDRMainWindow::pathfromFolderSettings(QString key) const
{
    return ReadString(m_sUserFolder + QStringLiteral("lastsaveformat.ini"), key);
}

void HDRMainWindow::fileFilterToSettings(QString filter)
{
    WriteString(m_sUserFolder + QStringLiteral("lastfilefilter.ini"), QStringLiteral("FileFilter"), filter);
}

QString HDRMainWindow::fileFilterFromSettings() const
{
    return ReadString(m_sUserFolder + QStringLiteral("lastfilefilter.ini"), QStringLiteral("FileFilter"));
}

// ---- Curve file dialogs ---------------------------------------------------------------------

namespace {

// The presets folder of the options dialog; empty when none is set.
QString PresetsFolder(const HDROptionsWindow* options)
{
    return options ? options->GetPath(HDROptionsWindow::ePathPresets) : QString();
}

// Start folder of the curve dialogs: the presets folder when set, else the last dialog
// folder; the user folder when that is empty or no longer exists.
QString CurveStartFolder(const QString& presets, const QString& last, const QString& userFolder)
{
    const QString folder = presets.isEmpty() ? last : presets;
    if (folder.isEmpty() || !QDir(folder).exists())
        return QDir::cleanPath(userFolder);
    return folder;
}

}  // namespace

QString HDRMainWindow::SplineSaveFileDialog()
{
    const QString presets = PresetsFolder(m_pOptionsWindow);
    const QString folder = CurveStartFolder(presets, pathfromFolderSettings(kLastDialogPathKey), m_sUserFolder);
    const QString chosen = Dialogs().GetSaveFileName(this, tr("Kurvendatei speichern"),
                                                     folder + QLatin1Char('/') + tr("My Curve"),
                                                     tr("Kuvendatei") + QStringLiteral(" (*.ini)"),
                                                     QString());
    if (!chosen.isEmpty() && presets.isEmpty())
        pathToFolderSettings(chosen, kLastDialogPathKey, true);
    return chosen;
}

QString HDRMainWindow::SplineLoadFileDialog()
{
    const QString presets = PresetsFolder(m_pOptionsWindow);
    const QString folder = CurveStartFolder(presets, pathfromFolderSettings(kLastDialogPathKey), m_sUserFolder);
    const QString chosen = Dialogs().GetOpenFileName(this, tr("Kurvendatei einladen"), folder,
                                                     tr("Kuvendatei") + QStringLiteral(" (*.ini)"));
    if (!chosen.isEmpty() && presets.isEmpty())
        pathToFolderSettings(chosen, kLastDialogPathKey, true);
    return chosen;
}
