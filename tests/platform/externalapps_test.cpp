#include "platform/externalapps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>

using namespace nevko::platform;

namespace {

void WriteFile(const QString& path, const QByteArray& text, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
}

// Waits until the detached script has written its output file (the script writes into a
// temporary name and renames, so the file appears complete).
QStringList WaitForLines(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path) && timer.elapsed() < 10000)
        QThread::msleep(20);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Sets XDG_DATA_HOME and XDG_DATA_DIRS to folders of a temporary directory for one test.
class ExternalApps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = QDir(m_dir.path()).canonicalPath();
        m_oldHome = qgetenv("XDG_DATA_HOME");
        m_oldDirs = qgetenv("XDG_DATA_DIRS");
        m_hadHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        m_hadDirs = qEnvironmentVariableIsSet("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", (m_root + "/home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (m_root + "/sys1:" + m_root + "/sys2").toLocal8Bit());

        // The script writes each argument on a line of its own (arguments hold no newlines
        // in these tests).
        m_script = m_root + "/bin/record args.sh";
        m_output = m_root + "/out/args.txt";
        WriteFile(m_script,
                  "#!/bin/sh\n"
                  "out=\"" + m_output.toUtf8() + "\"\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.tmp\"\n"
                  "mv \"$out.tmp\" \"$out\"\n",
                  true);
        QDir().mkpath(m_root + "/out");
    }

    void TearDown() override
    {
        if (m_hadHome) qputenv("XDG_DATA_HOME", m_oldHome); else qunsetenv("XDG_DATA_HOME");
        if (m_hadDirs) qputenv("XDG_DATA_DIRS", m_oldDirs); else qunsetenv("XDG_DATA_DIRS");
    }

    QTemporaryDir m_dir;
    QString m_root, m_script, m_output;
    QByteArray m_oldHome, m_oldDirs;
    bool m_hadHome = false, m_hadDirs = false;
};

// Arguments a shell would split, expand or chain.
const QStringList kAwkwardFiles = {
    QStringLiteral("/tmp/a b/picture one.tif"),
    QStringLiteral("it's \"quoted\".jpg"),
    QStringLiteral("x; touch /tmp/nevko_should_not_exist; $(echo y) `z` *"),
};

} // namespace

TEST_F(ExternalApps, DesktopFileGivesIdAndName)
{
    const QByteArray entry =
        "[Desktop Entry]\nType=Application\nName=Photo Tool\nName[de]=Fotowerkzeug\nExec=true %F\n";
    WriteFile(m_root + "/sys2/applications/org.example.Photo.desktop", entry, false);
    WriteFile(m_root + "/sys1/applications/vendor/tool.desktop", entry, false);

    EXPECT_EQ(externalAppIdFromPath(m_root + "/sys2/applications/org.example.Photo.desktop"),
              QStringLiteral("org.example.Photo.desktop"));
    // A file in a sub-folder gets the folder in its id, joined with "-".
    EXPECT_EQ(externalAppIdFromPath(m_root + "/sys1/applications/vendor/tool.desktop"),
              QStringLiteral("vendor-tool.desktop"));
    EXPECT_EQ(externalAppDisplayName(QStringLiteral("org.example.Photo.desktop")), QStringLiteral("Photo Tool"));
    EXPECT_EQ(externalAppDisplayName(QStringLiteral("vendor-tool.desktop")), QStringLiteral("Photo Tool"));

    // Outside the applications folders the absolute path is the id, and it still works.
    const QString outside = m_root + "/elsewhere/mine.desktop";
    WriteFile(outside, "[Desktop Entry]\nType=Application\nName=Mine\nExec=true\n", false);
    EXPECT_EQ(externalAppIdFromPath(outside), outside);
    EXPECT_EQ(externalAppDisplayName(outside), QStringLiteral("Mine"));

    // A file of the same name shadowed by an earlier folder is stored by its path.
    WriteFile(m_root + "/home/applications/org.example.Photo.desktop",
              "[Desktop Entry]\nType=Application\nName=User copy\nExec=true\n", false);
    EXPECT_EQ(externalAppIdFromPath(m_root + "/sys2/applications/org.example.Photo.desktop"),
              m_root + "/sys2/applications/org.example.Photo.desktop");
    EXPECT_EQ(externalAppDisplayName(QStringLiteral("org.example.Photo.desktop")), QStringLiteral("User copy"));

    EXPECT_TRUE(externalAppDisplayName(QStringLiteral("missing.desktop")).isEmpty());
    EXPECT_TRUE(externalAppDisplayName(QString()).isEmpty());
}

TEST_F(ExternalApps, ExecutableStartsWithoutShell)
{
    EXPECT_EQ(externalAppIdFromPath(m_script), m_script);
    EXPECT_EQ(externalAppDisplayName(m_script), QStringLiteral("record args.sh"));

    ASSERT_TRUE(openFilesWithExternalApp(m_script, kAwkwardFiles));
    EXPECT_EQ(WaitForLines(m_output), kAwkwardFiles);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/nevko_should_not_exist")));
}

TEST_F(ExternalApps, DesktopExecFollowsQuotingAndFieldCodes)
{
    // The program path holds a space (quoted), a quoted argument holds an escaped quote and
    // a dollar, %i and %c are dropped, %% is a literal percent and %F becomes the files.
    QByteArray exec = "Exec=\"" + m_script.toUtf8() + "\" --title \"say \\\\\"hi\\\\\" \\\\$HOME\" %i %c 50%% %F\n";
    WriteFile(m_root + "/home/applications/rec.desktop",
              "[Desktop Entry]\nType=Application\nName=Recorder\nIcon=x\n" + exec, false);
    ASSERT_EQ(externalAppIdFromPath(m_root + "/home/applications/rec.desktop"), QStringLiteral("rec.desktop"));

    ASSERT_TRUE(openFilesWithExternalApp(QStringLiteral("rec.desktop"), kAwkwardFiles));
    QStringList expected{QStringLiteral("--title"), QStringLiteral("say \"hi\" $HOME"), QStringLiteral("50%")};
    expected << kAwkwardFiles;
    EXPECT_EQ(WaitForLines(m_output), expected);
}

TEST_F(ExternalApps, UnusableTargetsAreRefused)
{
    const QString plain = m_root + "/plain.txt";
    WriteFile(plain, "not a program\n", false);
    EXPECT_TRUE(externalAppIdFromPath(plain).isEmpty());
    EXPECT_FALSE(openFilesWithExternalApp(plain, {QStringLiteral("a.tif")}));
    EXPECT_TRUE(externalAppDisplayName(plain).isEmpty());

    EXPECT_TRUE(externalAppIdFromPath(m_root).isEmpty());                    // a folder
    EXPECT_TRUE(externalAppIdFromPath(m_root + "/nothing-here").isEmpty());  // missing
    EXPECT_FALSE(openFilesWithExternalApp(QString(), {}));
    EXPECT_FALSE(openFilesWithExternalApp(QStringLiteral("missing.desktop"), {}));
    EXPECT_FALSE(openFilesWithExternalApp(QStringLiteral("../bin/record args.sh"), {}));

    // Desktop files that do not describe a startable application.
    const struct { const char* name; QByteArray text; } cases[] = {
        {"link.desktop", "[Desktop Entry]\nType=Link\nName=L\nURL=http://example.org\n"},
        {"noexec.desktop", "[Desktop Entry]\nType=Application\nName=N\n"},
        {"unterminated.desktop", "[Desktop Entry]\nType=Application\nName=U\nExec=\"true %F\n"},
        {"missingprog.desktop", "[Desktop Entry]\nType=Application\nName=M\nExec=nevko-no-such-program %F\n"},
    };
    for (const auto& c : cases) {
        const QString path = m_root + "/home/applications/" + c.name;
        WriteFile(path, c.text, false);
        EXPECT_FALSE(openFilesWithExternalApp(QString::fromLatin1(c.name), {QStringLiteral("a.tif")})) << c.name;
    }
    EXPECT_TRUE(externalAppIdFromPath(m_root + "/home/applications/link.desktop").isEmpty());
    EXPECT_TRUE(externalAppIdFromPath(m_root + "/home/applications/noexec.desktop").isEmpty());
}

TEST(ProgramSettingsFolder, EnvironmentOverridesAndFolderEndsWithSlash)
{
    const bool had = qEnvironmentVariableIsSet("NEVKO_SETTINGS_DIR");
    const QByteArray old = qgetenv("NEVKO_SETTINGS_DIR");

    qputenv("NEVKO_SETTINGS_DIR", "/some/where");
    EXPECT_EQ(programSettingsFolder(), QStringLiteral("/some/where/"));
    qunsetenv("NEVKO_SETTINGS_DIR");

    // Without the variable: "<parent of the executable folder>/settings/" when it exists,
    // else "settings/" beside the executable.
    const QString exeDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    const QString parentSettings = exeDir.left(exeDir.lastIndexOf(QLatin1Char('/'))) + "/settings/";
    const QString expected = QFileInfo(parentSettings).isDir() ? parentSettings : exeDir + "/settings/";
    EXPECT_EQ(programSettingsFolder(), expected);

    if (had)
        qputenv("NEVKO_SETTINGS_DIR", old);
}
