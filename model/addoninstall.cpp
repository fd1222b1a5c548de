/*
 * Installs an add-on package into the add-on area, counts and lists installed packages, and
 * removes one. Installation loads the package description and checks program family, identity and
 * minimum version. It then checks every folder and file name the package gives before creating any
 * folder or copying anything. Files are copied in the order package, operator file, presets,
 * textures, and the indexes where presets and textures start decide which list entries get
 * size-checked at start-up. Removal reads that list back and deletes only flagged entries that
 * pass the same placement check the start-up uses.
 */
#include "model/addoninstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <iostream>

#include "model/programversion.h"
#include "platform/checkedsave.h"

namespace {

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// Both arguments must already be canonical. The "/" after the folder stops "/a/bc" from counting
// as inside "/a/b".
bool IsInside(const QString& canonicalPath, const QString& canonicalFolder)
{
    return !canonicalPath.isEmpty() && !canonicalFolder.isEmpty() &&
           (canonicalPath == canonicalFolder || canonicalPath.startsWith(canonicalFolder + QLatin1Char('/')));
}

// A folder key: empty (the package folder) or a relative path without ".." that stays in
// the package folder once its symlinks are resolved (a folder that does not exist is
// harmless: nothing is read from it).
bool SafeSubFolder(const QString& packageFolder, const QString& sub)
{
    if (sub.isEmpty())
        return true;
    // Refuses NUL, backslashes, absolute paths and ".." segments by text, then resolves an
    // existing folder's symlinks; a "tex" that links to a folder outside the package is refused.
    if (sub.contains(QChar(0)) || sub.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(sub) ||
        sub.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    const QString folder = packageFolder + sub;
    return !QFileInfo::exists(folder) || IsInside(Canonical(folder), Canonical(packageFolder));
}

QString SourceFolder(const QString& packageFolder, const QString& sub)
{
    return sub.isEmpty() ? packageFolder : packageFolder + sub + QLatin1Char('/');
}

// Every file matching the pattern in a package folder must really lie in the package.
bool FilesStayInside(const QString& folder, const QString& pattern, const QString& packageFolder)
{
    // Each matching file is resolved, so one file linking outside the package refuses the whole
    // package. A folder that does not exist lists nothing and passes.
    const QString root = Canonical(packageFolder);
    for (const QString& file : QDir(folder).entryList({pattern}, QDir::Files, QDir::Name)) {
        if (!IsInside(Canonical(folder + file), root))
            return false;
    }
    return true;
}

// Deletes the destination and copies the source onto it; a source that is its own
// destination stays. The destination is listed either way.
void CopyListed(const QString& source, const QString& destination, QStringList* listed)
{
    const QString realSource = Canonical(source);
    // The canonical comparison catches installing from A itself, where removing the destination
    // first would delete the source. A missing source resolves to empty, and the removal and copy
    // are tried anyway.
    if (realSource.isEmpty() || realSource != Canonical(destination)) {
        QFile::remove(destination);
        nevko::platform::CopyFileChecked(source, destination);
    }
    listed->append(destination);
}

qint64 OpenableSize(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as 0 bytes, the same rule the start-up size check uses.
    return file.open(QIODevice::ReadOnly) ? file.size() : 0;
}

// Writes the installation list to a temporary file beside it and moves it into place,
// so a failed write keeps the previous list.
bool WriteInstallationList(const QString& listPath, const QStringList& listed, int presetsFrom, int texturesFrom)
{
    const QString temporary = listPath + QStringLiteral(".part");
    // Removing a leftover .part first keeps QSettings from starting with its old keys.
    QFile::remove(temporary);
    {
        QSettings list(temporary, QSettings::IniFormat);
        list.setValue(QStringLiteral("Amount"), int(listed.size()));
        for (int k = 0; k < listed.size(); ++k) {
            const QString n = QString::number(k);
            list.setValue(QStringLiteral("name") + n, listed.at(k));
            list.setValue(QStringLiteral("size") + n, OpenableSize(listed.at(k)));
            // Only the first two entries, the package file and the operator file, are flagged for
            // removal; presets and textures stay until the clean-up finds them unlisted.
            list.setValue(QStringLiteral("remove") + n, k < 2);
            // Presets are not size-checked. With presets at 2..4 and textures from 5, entries 0, 1
            // and 5 onward are checked.
            list.setValue(QStringLiteral("checksize") + n, k < presetsFrom || k >= texturesFrom);
        }
        // The closing brace destroys the QSettings object before the rename moves its file.
        if (!nevko::platform::SyncSettingsChecked(list)) {
            QFile::remove(temporary);
            return false;
        }
    }
    // A failed rename removes the temporary, so no .part file is left behind.
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(listPath).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

}  // namespace

SAddonImportResult AddonInstallPackage(const SAddonFolders& folders, const QString& rawPath)
{
    SAddonImportResult result;
    QString path = rawPath;
    // Backslashes become "/" so the last separator splits folder and name. With no separator,
    // slash is -1, the folder is empty and the name is the whole path.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    AddonLoadToStructure(path, &result.addon);
    const sAddon& addon = result.addon;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString packageFolder = path.left(slash + 1);
    result.packageName = path.mid(slash + 1);

    // Both the program family and the add-on identity must match.
    if (addon.family != nevko::kProgramVersionFamily || addon.hash != nevko::kAddonIdentity) {
        result.outcome = EAddonImport::Refused;
        return result;
    }
    // A package needing a newer program is refused before any name check.
    if (AddonMinimumVersion(addon) > nevko::kProgramVersionNumber) {
        result.outcome = EAddonImport::TooNew;
        return result;
    }

    // Every name of the package is checked before anything is deleted or written.
    const QString xmlFolder = SourceFolder(packageFolder, addon.xml);
    const QString settingsFolder = SourceFolder(packageFolder, addon.settings);
    const QString texturesFolder = SourceFolder(packageFolder, addon.textures);
    // Every check is evaluated when the array is built; the loop reports the first failing key in
    // array order. ppxml passes when it is empty, absent, or resolves inside the package folder.
    const struct {
        const char* key;
        bool safe;
    } checks[] = {
        {"ppxml", AddonIsBareName(addon.ppxml) && (addon.ppxml.isEmpty() ||
                                                   !QFileInfo::exists(xmlFolder + addon.ppxml) ||
                                                   IsInside(Canonical(xmlFolder + addon.ppxml), Canonical(packageFolder)))},
        {"xml", SafeSubFolder(packageFolder, addon.xml)},
        {"settings", SafeSubFolder(packageFolder, addon.settings) &&
                         FilesStayInside(settingsFolder, QStringLiteral("*.ini"), packageFolder)},
        {"textures", SafeSubFolder(packageFolder, addon.textures) &&
                         FilesStayInside(texturesFolder, QStringLiteral("*.dat"), packageFolder)},
        {"presets", AddonIsBareName(addon.presets)},
    };
    for (const auto& check : checks) {
        if (!check.safe) {
            result.outcome = EAddonImport::Unsafe;
            result.badKey = QLatin1String(check.key);
            std::cout << "AddonImport -> refused " << path.toStdString() << ": key \"" << check.key
                      << "\" leaves the package folder" << std::endl;
            return result;
        }
    }

    QDir().mkpath(folders.addons);
    QDir().mkpath(folders.xml);
    QStringList& listed = result.installed;
    // The package file comes first and the operator file second, which is the order the remove
    // flags in WriteInstallationList rely on.
    CopyListed(path, folders.addons + result.packageName, &listed);
    CopyListed(xmlFolder + addon.ppxml, folders.xml + addon.ppxml, &listed);
    // presetsFrom and texturesFrom are the list indexes where each group starts, for example 2 and
    // 5 with three presets.
    const int presetsFrom = int(listed.size());
    const QStringList presets = QDir(settingsFolder).entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    QDir().mkpath(folders.settings);
    for (const QString& file : presets)
        CopyListed(settingsFolder + file, folders.settings + file, &listed);
    const int texturesFrom = int(listed.size());
    const QStringList textures = QDir(texturesFolder).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    QDir().mkpath(folders.textures);
    for (const QString& file : textures)
        CopyListed(texturesFolder + file, folders.textures + file, &listed);

    // The list is named after the installed package in A, which is where AddonRemovePackage and
    // the start-up scan look for it.
    if (!WriteInstallationList(AddonListPath(folders.addons + result.packageName), listed, presetsFrom, texturesFrom)) {
        std::cout << "AddonImport -> cannot write the installation list of " << path.toStdString() << std::endl;
        result.outcome = EAddonImport::WriteFailed;
        return result;
    }
    result.outcome = EAddonImport::Installed;
    return result;
}

int AddonCountInstalled(const CAddonTable& table)
{
    int count = 0;
    for (const sAddon& addon : table.m_Addons)
        count += addon.valid || addon.status != 0 ? 1 : 0;
    return count;
}

QStringList AddonPackageFiles(const SAddonFolders& folders)
{
    return QDir(folders.addons).entryList({QStringLiteral("*.araddon")}, QDir::Files, QDir::Name);
}

void AddonRemovePackage(const SAddonFolders& folders, const QString& packageName)
{
    // Only a non-empty bare name is accepted, so the list path stays directly in A.
    if (!AddonIsBareName(packageName) || packageName.isEmpty())
        return;
    const QString listPath = AddonListPath(folders.addons + packageName);
    int amount = 0;
    {
        const QSettings list(listPath, QSettings::IniFormat);
        amount = list.contains(QStringLiteral("Amount")) ? list.value(QStringLiteral("Amount")).toInt() : 0;
        for (int k = 0; k < amount; ++k) {
            const QString n = QString::number(k);
            // Only entries flagged remove are deleted, which WriteInstallationList sets for the
            // first two.
            if (!list.value(QStringLiteral("remove") + n, false).toBool())
                continue;
            const QString listed = list.value(QStringLiteral("name") + n).toString();
            // Uses the same mapping and placement check as start-up. Refused entries are kept, and
            // a log line is printed unless the entry is empty or ends in "/".
            const QString mapped = listed.isEmpty() ? QString() : AddonMapListedPath(folders, listed);
            if (mapped.isEmpty() || !AddonPathIsInstalledPlace(folders, mapped)) {
                if (!listed.isEmpty() && !listed.endsWith(QLatin1Char('/')))
                    std::cout << "AddonRemove -> not an add-on file, kept: " << listed.toStdString() << std::endl;
                continue;
            }
            QFile::remove(mapped);
        }
    }
    // The list file is removed only when it had entries; the package file goes only through its
    // own flagged entry.
    if (amount > 0)
        QFile::remove(listPath);
}
