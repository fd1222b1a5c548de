// The pieces of start-up that main() runs before the main window exists: the per-user files
// of the set-up run, the start-up log, the first-start page and the program's folders.
#pragma once

#include <QString>
#include <QStringList>

namespace nevko {

// File name of the start-up picture in the program's "/images/" folder (splash screen and
// start screen).
constexpr const char* kStartupPictureName = "nevko_startup.png";

// The recovery project that the crash guard saves in userFolder (ends in "/"):
// "Recover" + ".nevkoProject"; its data folder has the extension ".nevkodata".
QString RecoveryProjectPath(const QString& userFolder);
// The program folder: the executable's folder cut at its last "/" (its parent). The
// program's files lie in its sub-folders "/settings/", "/images/" and "/textures/".
QString ProgramFolder();

// "plugin.ini" in the user folder: "ApplicationPath" = applicationFolder, "MaxImages" = 1000.
void WritePluginIni(const QString& applicationFolder);
// The locale of a set-up run's language switch ("-Lang_DE" -> "de_DE", "-Lang_EN" ->
// "en_GB", "-Lang_FR" -> "fr_FR"); empty for anything else.
QString LocaleOfLanguageSwitch(const QString& argument);
// "locale" in the user folder's "language.ini", the file the options read.
void WriteLanguageIni(const QString& locale);

// The command-line arguments that do not start with "-", made absolute against the current
// working directory, in their order.
QStringList HandOverPaths(int argc, char** argv);

// First-start page: when the link file "link_nevko.ini" of settingsFolder names an
// "openbrowserpage", counts the start in userFolder + "oem.ini" ("loaded") and opens the page
// through the desktop at the first two such starts. Returns whether the page was opened.
bool OpenFirstStartPage(const QString& settingsFolder, const QString& userFolder);

// Standard output goes into a file between Start and Stop: both C++ streams and C stdio
// (the descriptor itself is redirected), so every start-up line lands in the log. A file
// that cannot be opened leaves standard output where it was.
class StartupLog
{
public:
    StartupLog() = default;
    ~StartupLog();
    StartupLog(const StartupLog&) = delete;
    StartupLog& operator=(const StartupLog&) = delete;

    // Truncates or creates path; false when it cannot be opened.
    bool Start(const QString& path);
    // Gives standard output its console back; does nothing when not started.
    void Stop();

private:
    int m_iSavedDescriptor = -1;
};

}  // namespace nevko
