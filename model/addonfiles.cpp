/*
 * Implements the start-up work on the add-on area: path checks for installation list entries,
 * deletion of texture and preset files that no list names, and the scan that fills the add-on
 * table. Every listed path goes through AddonMapListedPath and then AddonPathIsInstalledPlace
 * before it is size-checked or deleted; the second step compares canonical parent folders with the
 * canonical add-on folders. Installation lists are INI files read with QSettings through an Amount
 * key and name, size and checksize keys numbered from 0. All results are reported as lines on
 * standard output.
 */
#include "model/addonfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <iostream>

namespace {

const char* const kRule = "_____________________________________________________________";

void Log(const QString& line) { std::cout << line.toStdString() << std::endl; }

// Files of a folder matching the pattern, sorted by name (no folders).
QStringList FilesOf(const QString& folder, const QString& pattern)
{
    // Hidden files are included. Name order fixes which packages fill the table when there are
    // more than fit.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

// Empty when the path does not exist.
QString Canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

// The real path of one of A, X, S, T; empty when it does not exist or when X, S or T is not
// the real sub-folder of A (a symlink leading elsewhere is never written or emptied).
QString RealFolder(const SAddonFolders& folders, const QString& folder)
{
    // A gives its canonical path. A sub-folder must resolve to exactly canonical A + "/" + its own
    // name, so a textures folder that is a symlink to /tmp/x resolves to /tmp/x and gives an empty
    // result.
    const QString addons = Canonical(folders.addons);
    if (addons.isEmpty() || folder == folders.addons)
        return addons;
    const QString real = Canonical(folder);
    const QString expected = addons + QLatin1Char('/') + QDir(folder).dirName();
    return real == expected ? real : QString();
}

// Files of T or S for the clean-up; none from a folder that is not the real sub-folder.
QStringList Candidates(const SAddonFolders& folders, const QString& folder)
{
    QStringList candidates;
    // A missing folder gives no candidates and no log line. An existing one that fails RealFolder
    // is logged and left alone.
    if (!QFileInfo::exists(folder))
        return candidates;
    if (RealFolder(folders, folder).isEmpty()) {
        Log(QStringLiteral(" Not an add-on folder, left alone: ") + folder);
        return candidates;
    }
    // The pattern "*.*" matches only names containing a dot, so files without one are never
    // candidates.
    for (const QString& file : FilesOf(folder, QStringLiteral("*.*")))
        candidates << folder + file;
    return candidates;
}

// Key `name%d` for entry k.
QString Key(const char* name, int k) { return QLatin1String(name) + QString::number(k); }

int ListAmount(const QSettings& list)
{
    // A missing list file, a missing Amount, or a non-numeric Amount all give 0 entries.
    return list.contains(QStringLiteral("Amount")) ? list.value(QStringLiteral("Amount")).toInt() : 0;
}

// The listed path of entry k mapped onto this user folder and inside the add-on area;
// empty otherwise.
QString SafeListedPath(const SAddonFolders& folders, const QSettings& list, int k)
{
    const QString listed = list.value(Key("name", k)).toString();
    if (listed.isEmpty())
        return QString();
    // An entry that maps into A but lies in a deeper or symlinked sub-folder fails the placement
    // check, is logged and is skipped.
    const QString mapped = AddonMapListedPath(folders, listed);
    if (mapped.isEmpty() || !AddonPathIsInstalledPlace(folders, mapped)) {
        Log(QStringLiteral(" Addon list entry outside the add-on folders ignored: ") + listed);
        return QString();
    }
    return mapped;
}

}  // namespace

SAddonFolders::SAddonFolders(const QString& userFolder)
{
    // The "/" is added only when missing, so "/home/u" and "/home/u/" give the same folders.
    const QString user = userFolder.endsWith(QLatin1Char('/')) ? userFolder : userFolder + QLatin1Char('/');
    addons = user + QStringLiteral("Addons/");
    xml = addons + QStringLiteral("xml/");
    settings = addons + QStringLiteral("settings/");
    textures = addons + QStringLiteral("textures/");
}

QString AddonListPath(const QString& packagePath)
{
    // "A/pack.araddon" gives "A/pack.ini". A path with no dot gives an index of -1, left(-1)
    // returns the whole string, and ".ini" is simply appended.
    return packagePath.left(packagePath.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".ini");
}

bool AddonIsBareName(const QString& name)
{
    // Empty text also passes, since it contains none of the refused characters; callers that need
    // a name check for emptiness themselves.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0)) && name != QLatin1String(".") && name != QLatin1String("..");
}

QString AddonMapListedPath(const SAddonFolders& folders, const QString& listed)
{
    // Relative paths and any ".." segment are refused by text before mapping.
    if (QFileInfo(listed).isRelative() || listed.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    // startsWith compares text only; symlinks are resolved by the placement check that callers run
    // afterwards.
    if (listed.startsWith(folders.addons))
        return listed;
    // The last "/Addons/" is used, so "/x/Addons/textures/a.dat" becomes A + "textures/a.dat"; 8
    // is the length of "/Addons/".
    const int at = listed.lastIndexOf(QStringLiteral("/Addons/"));
    if (at < 0)
        return QString();
    return folders.addons + listed.mid(at + 8);
}

bool AddonPathIsInstalledPlace(const SAddonFolders& folders, const QString& path)
{
    const QFileInfo info(path);
    // A path ending in "/" has an empty fileName and is refused.
    if (info.isRelative() || info.fileName().isEmpty() || !AddonIsBareName(info.fileName()))
        return false;
    // Only the parent folder is resolved, so the entry itself need not exist. A missing parent
    // gives an empty path and false.
    const QString parent = Canonical(info.path());
    if (parent.isEmpty())
        return false;
    // The parent must equal the real A, X, S or T exactly, so files in deeper sub-folders are
    // refused.
    for (const QString& folder : {folders.addons, folders.xml, folders.settings, folders.textures}) {
        const QString real = RealFolder(folders, folder);
        if (!real.isEmpty() && real == parent)
            return true;
    }
    return false;
}

void AddonCleanupFiles(const SAddonFolders& folders)
{
    const QStringList lists = FilesOf(folders.addons, QStringLiteral("*.ini"));
    // Candidates come only from T and S. X and the packages in A are never deleted here.
    QStringList candidates = Candidates(folders, folders.textures) + Candidates(folders, folders.settings);

    Log(QStringLiteral("Removing unused Addon files..."));
    for (const QString& listName : lists) {
        // AddonListPath of "pack.ini" is "pack.ini" again, so each list is opened under its own
        // name.
        const QSettings list(AddonListPath(folders.addons + listName), QSettings::IniFormat);
        const int amount = ListAmount(list);
        for (int k = 0; k < amount; ++k) {
            QString path = SafeListedPath(folders, list, k);
            if (path.isEmpty())
                continue;
            // A listed ".dat" also keeps the ".jpg" and ".tif" the texture loader prefers.
            candidates.removeAll(path);
            // ".dat" is replaced before ".jpg", so the second replace turns the .jpg name into the
            // .tif one; "T/a.dat" thus keeps T/a.dat, T/a.jpg and T/a.tif.
            path.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(path);
            path.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(path);
        }
    }
    // Whatever no list names is removed; a failed removal is only skipped.
    for (const QString& candidate : candidates) {
        Log(QStringLiteral(" Removing: ") + candidate);
        QFile::remove(candidate);
    }

    Log(QStringLiteral("Removing unused Addon directories..."));
    // The sub-folders are tried before A so that A can go last once it is empty. rmdir leaves any
    // folder that still holds entries, such as sub-folders or files without a dot.
    for (const QString& folder : {folders.textures, folders.settings, folders.xml, folders.addons}) {
        if (FilesOf(folder, QStringLiteral("*.*")).isEmpty()) {
            QDir().rmdir(folder);
            Log(folder);
        }
    }
    Log(QLatin1String(kRule));
}

void AddonLoadAllInformation(const SAddonFolders& folders, CAddonTable* table)
{
    Log(QStringLiteral("Loading Addons..."));
    // The table is reset to default entries first, so slots beyond the number of packages stay
    // default.
    table->m_Addons.fill(sAddon());
    const QStringList packages = FilesOf(folders.addons, QStringLiteral("*.araddon"));
    for (int i = 0; i < packages.size() && i < kAddonTableSize; ++i) {
        sAddon& addon = table->m_Addons[size_t(i)];
        const QString package = folders.addons + packages.at(i);
        AddonLoadToStructure(package, &addon);
        // ppxml and presets must be bare names before the list is read; otherwise the entry gets
        // status 1.
        if (AddonIsCompatible(addon) && AddonIsBareName(addon.ppxml) && AddonIsBareName(addon.presets)) {
            const QSettings list(AddonListPath(package), QSettings::IniFormat);
            const int amount = ListAmount(list);
            // Only a list with entries marks the add-on valid; each size-checked entry can then
            // revoke that.
            if (amount > 0) {
                addon.status = 0;
                addon.valid = true;
                for (int k = 0; k < amount; ++k) {
                    if (!list.value(Key("checksize", k), false).toBool())
                        continue;
                    const QString listed = list.value(Key("name", k)).toString();
                    const QString path = SafeListedPath(folders, list, k);
                    // A missing size reads as 0, as a file that cannot be opened does.
                    const int expected = list.value(Key("size", k), 0).toInt();
                    QFile file(path);
                    // A refused path is never opened and counts as size 0.
                    const int actual = !path.isEmpty() && file.open(QIODevice::ReadOnly) ? int(file.size()) : 0;
                    // A mismatch sets status 2 but the loop keeps checking, so every wrong file is
                    // logged.
                    if (expected != actual) {
                        addon.valid = false;
                        addon.status = 2;
                        Log(QStringLiteral(" Addon File ") + listed + QStringLiteral(" -> wrong size: ") +
                            QString::number(expected) + QLatin1Char('/') + QString::number(actual));
                    }
                }
            }
        } else {
            addon.status = 1;
        }
        Log(QStringLiteral(" Addon '") + addon.name +
            (addon.valid ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
    }
    Log(QLatin1String(kRule));
}
