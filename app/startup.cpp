/*
 * Runs the start-up steps that need no main window. These build the recovery and program folder
 * paths, write the per-user plugin and language INI files, turn arguments into absolute paths and
 * count first-start page openings. Only StartupLog keeps state: the saved console descriptor that
 * Start sets and Stop gives back.
 */
#include "app/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

#include "kit/userfolder.h"
#include "model/options.h"
#include "platform/desktop.h"
#include "platform/filenames.h"

namespace nevko {

QString RecoveryProjectPath(const QString& userFolder)
{
    return userFolder + QStringLiteral("Recover") + QStringLiteral(".nevkoProject");
}

QString ProgramFolder()
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    const int slash = appFolder.lastIndexOf(QLatin1Char('/'));
    // slash > 0 keeps a top-level folder whole: "/opt/app/bin" gives "/opt/app", but "/bin" stays
    // "/bin".
    return slash > 0 ? appFolder.left(slash) : appFolder;
}

void WritePluginIni(const QString& applicationFolder)
{
    QSettings ini(Helper::UserFolder() + QStringLiteral("plugin.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("ApplicationPath"), applicationFolder);
    ini.setValue(QStringLiteral("MaxImages"), 1000);
    ini.sync();
}

QString LocaleOfLanguageSwitch(const QString& argument)
{
    QString locale;
    if (argument == QLatin1String("-Lang_DE"))
        locale = QStringLiteral("de_DE");
    if (argument == QLatin1String("-Lang_EN"))
        locale = QStringLiteral("en_GB");
    if (argument == QLatin1String("-Lang_FR"))
        locale = QStringLiteral("fr_FR");
    return locale;
}

void WriteLanguageIni(const QString& locale)
{
    QSettings ini(COptions::LanguageIniPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("locale"), locale);
    ini.sync();
}

QStringList HandOverPaths(int argc, char** argv)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        // The name's bytes as the system gave them (also a name that is not UTF-8).
        const QString argument = nevko::platform::decodeFileName(QByteArray(argv[i]));
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue;
        // The path is resolved against the working directory at the time of the call.
        paths << QFileInfo(argument).absoluteFilePath();
    }
    return paths;
}

bool OpenFirstStartPage(const QString& settingsFolder, const QString& userFolder)
{
    const QString linkFile = settingsFolder + QStringLiteral("link_nevko.ini");
    if (!QFileInfo::exists(linkFile))
        return false;
    const QString address =
        QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (address.isEmpty())
        return false;
    QSettings oem(userFolder + QStringLiteral("oem.ini"), QSettings::IniFormat);
    // The count is stored before it is checked, so it keeps growing: a stored 0 or 1 opens the
    // page, while 2 and above do not.
    const uint loaded = oem.value(QStringLiteral("loaded"), 0u).toUInt() + 1;
    oem.setValue(QStringLiteral("loaded"), loaded);
    oem.sync();
    if (loaded > 2)
        return false;
    nevko::platform::openUrl(address);
    return true;
}

StartupLog::~StartupLog()
{
    Stop();
}

bool StartupLog::Start(const QString& path)
{
    // Flushing first sends any output still buffered to the console rather than into the log.
    std::cout.flush();
    std::fflush(stdout);
    // O_CLOEXEC covers only this temporary descriptor; the copy that dup2 makes on descriptor 1 is
    // inherited normally.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return false;
    // The console's descriptor is kept so that Stop can put it back; the file's own descriptor is
    // closed once descriptor 1 refers to it.
    m_iSavedDescriptor = ::dup(STDOUT_FILENO);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    return true;
}

void StartupLog::Stop()
{
    if (m_iSavedDescriptor < 0)
        return;
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(m_iSavedDescriptor, STDOUT_FILENO);
    ::close(m_iSavedDescriptor);
    // -1 marks the log as not started, so a second Stop and the destructor do nothing.
    m_iSavedDescriptor = -1;
}

}  // namespace nevko
