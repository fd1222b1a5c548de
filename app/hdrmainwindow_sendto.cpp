// The main window's exchange part: the sibling registry's lists and the stored choice of
// the sibling selector, sending the result to a sibling program or an external editor,
// and handing it back to the plug-in host that started the program. GUI thread only.
//
// Programs are started with an argument list, never through a shell, so no file name can
// act as a command. Sends that do not go beside the sources write into a private folder of
// the user (the cache folder + "/export/", mode 0700), never into a shared temporary
// folder. Nothing is overwritten outside filter plug-in mode, and a failed write starts
// no program and closes no window.
#include "app/hdrmainwindow.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <unistd.h>

#include <iostream>

#include "app/siblingregistry.h"
#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/options.h"
#include "platform/desktop.h"
#include "platform/externalapps.h"

namespace {

// The selector's choice is stored as the item's text, not its index, under kSelectedKey in this
// file. The name is appended straight to m_sUserFolder, so that folder string must already end
// with a separator.
const char kSelectedFile[] = "selectedexternal.ini";
const char kSelectedKey[] = "Selected";
// Button style shared by every warning notice in this file.
const char kNoticeStyle[] = "QPushButton{min-width:50px; min-height: 20px}";

// A plain file name: no folder part, not "." or "..".
bool IsPlainName(const QString& name)
{
    // Both separators are rejected on every platform, so a host-supplied name cannot step into
    // another folder. For example "out.tif" passes, while "sub/out.tif", "..\out.tif", "." and ""
    // fail.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

// The host's export target as it stands now: an existing absolute folder and a plain name
// the image writer knows.
bool HostTargetValid(const QString& folder, const QString& image)
{
    // The check runs at send time, so a folder removed since the hand-over is caught. A negative
    // ImageWriteFormatFromPath result counts as an unknown format, and the name is refused.
    return !folder.isEmpty() && QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() &&
           IsPlainName(image) && ImageWriteFormatFromPath(image) >= 0;
}

}  // namespace

// ---- Sibling registry ----------------------------------------------------------------------

void HDRMainWindow::LoadAllArvelloSeriesIniInformation()
{
    // The three lists are replaced together and share indexes. sendResultImageToArvello uses the
    // selector's current index into m_ArvelloExecutables, so the selector's items are expected in
    // this same order.
    const nevko::SSiblingPrograms programs = nevko::ReadSiblingRegistry(nevko::SiblingRegistryFolder());
    m_ArvelloSiblings = programs.displayNames;
    m_ArvelloApplications = programs.applications;
    m_ArvelloExecutables = programs.executables;
}

// Nothing changes when the selector is missing or no choice has been stored yet. The stored text
// and the current index go to SelectedSiblingIndex together with the item texts, and its answer
// becomes the current index.
void HDRMainWindow::LoadSelectedArvelloVersionFromIni()
{
    if (!selectedArvelloComboBox)
        return;
    const QSettings settings(m_sUserFolder + QLatin1String(kSelectedFile), QSettings::IniFormat);
    if (!settings.contains(QLatin1String(kSelectedKey)))
        return;
    QStringList items;
    for (int i = 0; i < selectedArvelloComboBox->count(); ++i)
        items << selectedArvelloComboBox->itemText(i);
    const int index = nevko::SelectedSiblingIndex(items, settings.value(QLatin1String(kSelectedKey)).toString(),
                                                  selectedArvelloComboBox->currentIndex());
    selectedArvelloComboBox->setCurrentIndex(index);
}

// Nothing is written while no siblings are loaded or no item is selected (index -1). This way an
// empty selector never overwrites a stored choice.
void HDRMainWindow::SaveSelectedArvelloVersionToIni()
{
    if (!selectedArvelloComboBox || m_ArvelloSiblings.isEmpty())
        return;
    const int index = selectedArvelloComboBox->currentIndex();
    if (index < 0)
        return;
    QSettings settings(m_sUserFolder + QLatin1String(kSelectedFile), QSettings::IniFormat);
    settings.setValue(QLatin1String(kSelectedKey), selectedArvelloComboBox->itemText(index));
    WriteSettingsOrLog(settings);
}

// The index argument is ignored because SaveSelectedArvelloVersionToIni reads the current index
// itself.
void HDRMainWindow::SelectedArvelloComboBoxChanged(int index)
{
    Q_UNUSED(index);
    SaveSelectedArvelloVersionToIni();
}

// ---- Starting programs ---------------------------------------------------------------------

bool HDRMainWindow::LaunchExternal(const QString& id, const QStringList& files)
{
    // With a program id, all files go to that program in one call. Without one, each file is
    // opened on its own as a file URL.
    if (!id.isEmpty())
        return nevko::platform::openFilesWithExternalApp(id, files);
    // No program chosen: each file with the desktop's default program.
    bool started = !files.isEmpty();
    for (const QString& file : files)
        started = nevko::platform::openUrl(QUrl::fromLocalFile(QDir::fromNativeSeparators(file)).toString()) &&
                  started;
    return started;
}

void HDRMainWindow::SetExternalLauncher(ExternalLauncher launcher)
{
    // An empty launcher puts LaunchExternal back, so this setter never leaves m_ExternalLauncher
    // empty before startExternalProgram calls it.
    m_ExternalLauncher = launcher ? std::move(launcher) : ExternalLauncher(&HDRMainWindow::LaunchExternal);
}

// Backslashes in the id become forward slashes before logging and launching, even though callers
// pass native separators. On failure a warning naming the id is shown, and the launcher's result
// is returned.
bool HDRMainWindow::startExternalProgram(QString bundleId, QStringList files)
{
    bundleId.replace(QLatin1Char('\\'), QLatin1Char('/'));
    std::cout << "startExternalProgram: " << bundleId.toStdString();
    for (const QString& file : files)
        std::cout << " [" << file.toStdString() << "]";
    std::cout << std::endl;
    if (m_ExternalLauncher(bundleId, files))
        return true;
    Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                         bundleId + QStringLiteral(": ") + tr("App konnte nicht gestartet werden."), tr("Ok"),
                         QLatin1String(kNoticeStyle));
    return false;
}

// ---- Export folder and names ---------------------------------------------------------------

QString HDRMainWindow::PrivateExportFolder()
{
    // The folder is the per-user cache location plus "/export". The caller appends file names to
    // the returned value directly.
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/export");
    const QFileInfo info(folder);
    // Made when missing; a link, a file or another user's folder is never written through.
    bool usable = false;
    // A link is refused before anything is created. The mkpath result is not checked because the
    // checks that follow cover it. The folder must be a real directory owned by the current uid,
    // and its mode is reset to owner-only on every call; if any step fails, a notice is shown and
    // an empty string is returned.
    if (!info.isSymLink()) {
        if (!info.exists())
            QDir().mkpath(folder);
        const QFileInfo made(folder);
        usable = made.isDir() && !made.isSymLink() && made.ownerId() == ::getuid() &&
                 QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (!usable) {
        std::cout << "Export folder refused: " << folder.toStdString() << std::endl;
        Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                             tr("Der Exportordner kann nicht verwendet werden (kein eigener Ordner des Benutzers):") +
                                 QLatin1Char(' ') + folder,
                             tr("Ok"), QLatin1String(kNoticeStyle));
        return QString();
    }
    return folder + QLatin1Char('/');
}

// Returns the path actually written, or an empty string when nothing was written. The folder comes
// from the host's hand-over in filter mode, from the source folder when useOriginalPath is set,
// and otherwise from the private export folder.
QString HDRMainWindow::saveResultImageAndSendTo(QString bundleId, bool useOriginalPath, QString extension)
{
    const bool filterMode = IsFilterPluginMode();
    QString name = ExportBaseName();
    QString folder;

    if (filterMode) {
        // The host's wishes, only while they still hold now.
        if (!HostTargetValid(m_sHandOverExportFolder, m_sHandOverExportImage)) {
            std::cout << "Hand-back refused: " << m_sHandOverExportFolder.toStdString() << " / "
                      << m_sHandOverExportImage.toStdString() << std::endl;
            Dialogs().ShowNotice(this, QMessageBox::Warning, tr("Warnung"),
                                 tr("Das Bild kann nicht an die Host-Anwendung zurückgegeben werden: Der "
                                    "Exportordner oder der Dateiname der Übergabe ist ungültig."),
                                 tr("Ok"), QLatin1String(kNoticeStyle));
            return QString();
        }
        folder = QDir::fromNativeSeparators(m_sHandOverExportFolder) + QLatin1Char('/');
        // The host's name is split at its last dot and replaces the caller's extension:
        // "result.tif" gives the name "result" and the extension ".tif".
        const int dot = m_sHandOverExportImage.lastIndexOf(QLatin1Char('.'));
        name = m_sHandOverExportImage.left(dot);
        extension = m_sHandOverExportImage.mid(dot);
    } else if (useOriginalPath) {
        // An invalid hand-over source folder is dropped, and the master exposure's file path is
        // used instead. The folder is the text up to and including the last '/'. For example,
        // "C:\pics\a.cr2" becomes "C:/pics/", while a path with no slash yields an empty folder
        // and falls through to the private folder.
        QString base = m_sHandOverSourceFolder;
        if (!base.isEmpty() && !(QDir::isAbsolutePath(base) && QFileInfo(base).isDir())) {
            std::cout << "Source path refused, master folder used: " << base.toStdString() << std::endl;
            base.clear();
        }
        if (base.isEmpty() && g_pExposureSeries && g_pExposureSeries->m_pMaster)
            base = g_pExposureSeries->m_pMaster->m_strFilePath;
        base.replace(QLatin1Char('\\'), QLatin1Char('/'));
        folder = base.left(base.lastIndexOf(QLatin1Char('/')) + 1);
        std::cout << "MasterPath: " << folder.toStdString() << std::endl;
        // Prefix and suffix are joined with underscores: prefix "hdr", name "img" and suffix "v2"
        // give "hdr_img_v2". Without the options window neither is added.
        const QString prefix = m_pOptionsWindow ? m_pOptionsWindow->m_pExportPrefixLineEdit->text() : QString();
        const QString suffix = m_pOptionsWindow ? m_pOptionsWindow->m_pExportSuffixLineEdit->text() : QString();
        if (!prefix.isEmpty())
            name = prefix + QLatin1Char('_') + name;
        if (!suffix.isEmpty())
            name = name + QLatin1Char('_') + suffix;
        std::cout << "MasterName: " << name.toStdString() << std::endl;
    }
    // Reached whenever no folder was chosen, including when the original-path branch produced an
    // empty folder.
    if (folder.isEmpty()) {
        folder = PrivateExportFolder();
        if (folder.isEmpty())
            return QString();
        // Earlier exports go; only regular files of the two masks, never through a link.
        const QDir dir(folder);
        // Hidden files are included so old hidden exports go too. The per-file checks repeat the
        // list filter before each removal.
        for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.ti*"), QStringLiteral("*.jp*")},
                                                       QDir::Files | QDir::NoSymLinks | QDir::Hidden,
                                                       QDir::Name)) {
            if (!file.isFile() || file.isSymLink())
                continue;
            std::cout << "Remove File: " << (folder + file.fileName()).toStdString() << std::endl;
            QFile::remove(file.absoluteFilePath());
        }
    }

    // Outside filter mode an existing file is never replaced: a time stamp, then a counter.
    QString path = folder + name + extension;
    // The existence test uses ImageWriteTargetPath's form of the path, the same form returned
    // after writing. Filter mode skips it because the host names the exact target.
    if (!filterMode && QFileInfo::exists(ImageWriteTargetPath(path))) {
        const QDateTime now = QDateTime::currentDateTime();
        // The stamp has the form _YYYYMMDD_hhmmss. If "img_<stamp>.tiff" is taken, the counter
        // starts at 2, giving "img_<stamp>_2.tiff", then "_3", and so on until a free name is
        // found.
        const QString stamp = QString::asprintf("_%04d%02d%02d_%02d%02d%02d", now.date().year(), now.date().month(),
                                                now.date().day(), now.time().hour(), now.time().minute(),
                                                now.time().second());
        path = folder + name + stamp + extension;
        for (int counter = 2; QFileInfo::exists(ImageWriteTargetPath(path)); ++counter)
            path = folder + name + stamp + QLatin1Char('_') + QString::number(counter) + extension;
    }

    // A failed write returns before any program start or window close.
    if (!saveResultImage(path, true)) {
        std::cout << "Send-to refused, the result was not written: " << path.toStdString() << std::endl;
        return QString();
    }
    // From here on, the reported and launched path is the writer's real target.
    path = ImageWriteTargetPath(path);
    CountUse(QStringLiteral("m_iImagesExported"));
    // In filter mode the save prompt is switched off before closing, no program is started, and
    // the written path is returned.
    if (filterMode) {
        RZ_UI_SetAskForSaveProjectMode(0);
        close();
        return path;
    }
    startExternalProgram(QDir::toNativeSeparators(bundleId), {QDir::toNativeSeparators(path)});
    return path;
}

// ---- Entry slots ---------------------------------------------------------------------------

namespace {

// False when there is no options window or no checkbox.
bool UseOriginalPath(const HDROptionsWindow* options)
{
    return options && options->m_pUseOriginalPathCheckBox && options->m_pUseOriginalPathCheckBox->isChecked();
}

// The menu's send commands are refused while the host's filter plug-in waits for the
// picture (notice 5).
bool RefusedInFilterMode(HDRMainWindow* window)
{
    // Returns true after showing notice 5 when the window is in filter plug-in mode. Callers stop
    // on true.
    if (!window->IsFilterPluginMode())
        return false;
    window->ShowFilterPluginModeInformation(5);
    return true;
}

bool RefusedForExample(HDRMainWindow* window, bool example)
{
    if (!example)
        return false;
    window->Dialogs().ShowNotice(window, QMessageBox::Information, HDRMainWindow::tr("Export nicht möglich"),
                                 HDRMainWindow::tr("Beispielprojekte können nicht exportiert werden."),
                                 HDRMainWindow::tr("Ok"),
                                 QStringLiteral("QPushButton {min-width:60px; min-height: 25px}"));
    return true;
}

}  // namespace

// This command refuses filter mode itself. An index outside m_ArvelloExecutables returns silently.
// Without the options window the extension defaults to ".tiff".
void HDRMainWindow::sendResultImageToArvello()
{
    if (RefusedInFilterMode(this) || RefusedForExample(this, m_bExampleProject))
        return;
    const int index = selectedArvelloComboBox ? selectedArvelloComboBox->currentIndex() : -1;
    if (index < 0 || index >= m_ArvelloExecutables.size())
        return;
    saveResultImageAndSendTo(m_ArvelloExecutables[index], UseOriginalPath(m_pOptionsWindow),
                             m_pOptionsWindow ? m_pOptionsWindow->GetExportExtension() : QStringLiteral(".tiff"));
}

// Filter mode is not checked here, because SendToImportApplication reaches this method through the
// numbered senders while in filter mode. Menu entries check it in the *Action wrappers.
void HDRMainWindow::sendResultImageTo()
{
    if (RefusedForExample(this, m_bExampleProject) || !m_pOptionsWindow)
        return;
    // The stored integer is cast to the options window's external slot, whose program id is then
    // sent to.
    const auto slot = static_cast<HDROptionsWindow::EExternals>(m_pOptionsWindow->m_iExternalIndex);
    saveResultImageAndSendTo(m_pOptionsWindow->GetExternal(slot), UseOriginalPath(m_pOptionsWindow),
                             m_pOptionsWindow->GetExportExtension());
}

// The options window's external choice is switched before sending; sendResultImageTo then reads
// m_iExternalIndex.
void HDRMainWindow::sendResultImageToNo1()
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetExternalCheckboxByIndex(0);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo2()
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetExternalCheckboxByIndex(1);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo3()
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetExternalCheckboxByIndex(2);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo4()
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->SetExternalCheckboxByIndex(3);
    sendResultImageTo();
}

// Menu entry points: each one refuses filter mode before the matching sender runs.
void HDRMainWindow::sendResultImageToAction()
{
    if (!RefusedInFilterMode(this))
        sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNo1Action()
{
    if (!RefusedInFilterMode(this))
        sendResultImageToNo1();
}

void HDRMainWindow::sendResultImageToNo2Action()
{
    if (!RefusedInFilterMode(this))
        sendResultImageToNo2();
}

void HDRMainWindow::sendResultImageToNo3Action()
{
    if (!RefusedInFilterMode(this))
        sendResultImageToNo3();
}

void HDRMainWindow::sendResultImageToNo4Action()
{
    if (!RefusedInFilterMode(this))
        sendResultImageToNo4();
}

// ---- Plug-in host hand-back ----------------------------------------------------------------

void HDRMainWindow::SendToImportApplication()
{
    // Only these three host names are handled; any other value returns at once. Photoshop uses the
    // second external slot, Lightroom the third and Photoshop Elements the fourth.
    const QString& host = m_sHandOverApplication;
    if (host != QLatin1String("Lightroom") && host != QLatin1String("Photoshop") &&
        host != QLatin1String("Photoshop Elements"))
        return;
    // Preview mode is turned off for the send and the image position is remembered around it.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (preview)
        TogglePreviewModeButton();
    if (host == QLatin1String("Photoshop"))
        sendResultImageToNo2();
    else if (host == QLatin1String("Lightroom"))
        sendResultImageToNo3();
    else
        sendResultImageToNo4();
    // The mode is toggled back only if it now differs from the remembered value. If preview was
    // on, it is switched off and then on again; if it was off, nothing is toggled.
    if (COptions::getInstance()->m_bPreviewMode != preview)
        TogglePreviewModeButton();
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
}
