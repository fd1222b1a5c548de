#include "app/siblingregistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "app/programversion.h"

namespace nevko {

namespace {
const char* const kOwnEntry = "nevko.ini";
}

QString SiblingRegistryFolder()
{
    return QDir::homePath() + QStringLiteral("/.arvello/");
}

void WriteVersionIni()
{
    const QString folder = SiblingRegistryFolder();
    if (!QDir().mkpath(folder))
        return;
    QSettings ini(folder + QLatin1String(kOwnEntry), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Path"), QCoreApplication::applicationFilePath());
    ini.setValue(QStringLiteral("Name"), QStringLiteral("Nevko Arvello"));
    ini.setValue(QStringLiteral("BundleId"), QStringLiteral("nevko"));
    ini.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    ini.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    ini.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    ini.sync();
}

QStringList LoadSiblingPrograms()
{
    QStringList names;
    const QDir folder(SiblingRegistryFolder());
    const QStringList files =
        folder.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        if (file == QLatin1String(kOwnEntry))
            continue;
        QSettings ini(folder.filePath(file), QSettings::IniFormat);
        const QString name = ini.value(QStringLiteral("Name")).toString().trimmed();
        const QString path = ini.value(QStringLiteral("Path")).toString();
        if (name.isEmpty() || path.isEmpty() || !QFileInfo(path).isExecutable())
            continue;
        names << name;
    }
    return names;
}

}  // namespace nevko
