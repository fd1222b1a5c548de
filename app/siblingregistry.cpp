/*
 * Keeps the shared registry folder. WriteVersionIni stores this program's entry in a file named
 * after the user folder. ReadSiblingRegistry loads every entry of a folder and returns, in offer
 * order, those whose executable exists, and SelectedSiblingIndex maps a stored choice to a
 * selector index. The functions share nothing but the files, which are all read and written in
 * QSettings INI format.
 */
#include "app/siblingregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <iostream>
#include <string>
#include <vector>

#include "app/programversion.h"
#include "kit/userfolder.h"

namespace nevko {

namespace {

// How the program is started on Linux: its desktop-file id.
const char kOwnApplication[] = "nevko.desktop";

// An INI integer: missing or not a number reads as 0.
int IntegerKey(const QSettings& ini, const QString& key)
{
    bool ok = false;
    // The value is read as text and trimmed, so " 3 " reads as 3, while "3x" or an empty value
    // reads as 0.
    const int value = ini.value(key).toString().trimmed().toInt(&ok);
    return ok ? value : 0;
}

}  // namespace

QString SiblingRegistryFolder()
{
    return QDir::homePath() + QStringLiteral("/Arvello Series/");
}

QString OwnRegistryFile()
{
    QString userFolder = Helper::UserFolder();
    // A trailing "/" would make fileName() empty. For example, "/a/b/Data/" becomes "/a/b/Data",
    // which gives "Data.ini" in the registry folder.
    while (userFolder.endsWith(QLatin1Char('/')))
        userFolder.chop(1);
    return SiblingRegistryFolder() + QFileInfo(userFolder).fileName() + QStringLiteral(".ini");
}

void WriteVersionIni()
{
    // mkpath also succeeds when the folder already exists; when it fails, nothing is written.
    if (!QDir().mkpath(SiblingRegistryFolder()))
        return;
    QSettings ini(OwnRegistryFile(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Path"), QCoreApplication::applicationDirPath());
    ini.setValue(QStringLiteral("Display_Name"),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    ini.setValue(QStringLiteral("Application"), QLatin1String(kOwnApplication));
    ini.setValue(QStringLiteral("Version_Family"), kRegistryFamily);
    ini.setValue(QStringLiteral("Version_Version"), kRegistryVersion);
    ini.setValue(QStringLiteral("Version_Major"), kVersionMajor);
    ini.setValue(QStringLiteral("Version_Minor"), kVersionMinor);
    ini.setValue(QStringLiteral("Version_Build"), kVersionBuild);
    // Writes the file now; a failed write is not reported.
    ini.sync();
}

SSiblingPrograms ReadSiblingRegistry(const QString& folder)
{
    struct SEntry
    {
        QString application, path, displayName;
        int family = 0, version = 0;
    };
    std::vector<SEntry> entries;
    int largestFamily = 0;
    const QDir dir(folder);
    // Files only, case-sensitive name order; the "*.ini" match ignores case.
    const QStringList files = dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden,
                                            QDir::Name);
    for (const QString& file : files) {
        const QSettings ini(dir.filePath(file), QSettings::IniFormat);
        SEntry entry;
        entry.application = ini.value(QStringLiteral("Application")).toString();
        entry.path = ini.value(QStringLiteral("Path")).toString();
        entry.displayName = ini.value(QStringLiteral("Display_Name")).toString();
        entry.family = IntegerKey(ini, QStringLiteral("Version_Family"));
        entry.version = IntegerKey(ini, QStringLiteral("Version_Version"));
        largestFamily = std::max(largestFamily, entry.family);
        entries.push_back(entry);
    }
    SSiblingPrograms programs;
    // Families run from 0 up to the largest read and versions from 4 down to 0, so an entry with a
    // negative family or a version outside 0 to 4 is never offered. Each pair scans all entries in
    // file order; for example, entries (1,2), (0,0), (0,4) come out as (0,4), (0,0), (1,2).
    for (int family = 0; family <= largestFamily; ++family)
        for (int version = 4; version >= 0; --version) {
            if (family == kRegistryFamily && version == kRegistryVersion)
                continue;
            for (const SEntry& entry : entries) {
                if (entry.family != family || entry.version != version)
                    continue;
                // An empty display name gives Path + "/", which is a folder, so the file check
                // below drops it.
                const QString executable = entry.path + QLatin1Char('/') + entry.displayName;
                // A file: an entry without a display name names only its folder.
                if (!QFileInfo(executable).isFile())
                    continue;
                programs.displayNames << entry.displayName;
                programs.applications << entry.application;
                programs.executables << executable;
            }
        }
    const std::string rule(61, '_');
    std::cout << rule << std::endl << "Looking for installed Arvello products" << std::endl;
    for (const QString& name : programs.displayNames)
        std::cout << name.toStdString() << std::endl;
    std::cout << rule << std::endl;
    return programs;
}

int SelectedSiblingIndex(const QStringList& items, const QString& selected, int current)
{
    if (selected.isEmpty())
        return current;
    // The loop does not stop at a match, so the last equal item wins: items {"A","B","A"} with "A"
    // give 2.
    for (int i = 0; i < items.size(); ++i)
        if (items[i] == selected)
            current = i;
    return current;
}

}  // namespace nevko
