// Start-up: the set-up run and a normal start of the built program (temporary home and user
// folder), and the start-up pieces in process: first-start page counting, language switches,
// hand-over paths and the start-up log.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <iostream>

#include "app/startup.h"
#include "platform/desktop.h"
#include "platform/filenames.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

// Returns an empty string when the file cannot be opened, so a missing log makes the later
// contains checks fail instead of stopping the test.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program with HOME and the user folder in a fresh temporary folder.
struct ProgramRun {
    // Each ProgramRun owns its own temporary folder, removed when it goes out of scope, so files
    // from one data row never show up in the next.
    QTemporaryDir home;
    // The trailing slash lets callers append file names such as "plugin.ini" directly.
    QString userFolder() const { return home.path() + QStringLiteral("/Nevko/"); }

    QProcessEnvironment Environment() const
    {
        // Starting from the system environment keeps PATH and similar variables. Only HOME,
        // NEVKO_USER_DIR and the platform are changed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        // Removed so that a value set outside the test cannot move the user folder away from the
        // temporary home.
        env.remove(QStringLiteral("NEVKO_USER_DIR"));
        // The offscreen platform lets the program build its windows without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

    // A set-up run: returns the exit code (-1 when it did not end).
    int RunToEnd(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessEnvironment(Environment());
        program.start(QString::fromUtf8(buildpaths::kProgram), arguments);
        // After 60 s the wait gives up and -1 is returned, so the caller's comparison with 0
        // fails.
        if (!program.waitForFinished(60000))
            return -1;
        // A crashed program also yields -1, because its exit code carries no meaning.
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
};

}  // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void setupRunWritesTheUserFilesAndEnds_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("pluginIni");
        QTest::addColumn<QString>("locale");  // empty: language.ini not written
        QTest::newRow("alone") << QStringList{"-InitializeAndExit"} << true << QString();
        QTest::newRow("French") << QStringList{"-InitializeAndExit", "-Lang_FR"} << true << "fr_FR";
        QTest::newRow("English") << QStringList{"-InitializeAndExit", "-Lang_EN"} << true << "en_GB";
        QTest::newRow("German") << QStringList{"-InitializeAndExit", "-Lang_DE"} << true << "de_DE";
        // An unknown switch writes no language.ini, but the set-up run still writes plugin.ini and
        // ends normally.
        QTest::newRow("other switch") << QStringList{"-InitializeAndExit", "-Lang_XX"} << true << QString();
    }

    void setupRunWritesTheUserFilesAndEnds()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, pluginIni);
        QFETCH(QString, locale);
        ProgramRun run;
        QCOMPARE(run.RunToEnd(arguments), 0);
        const QString plugin = run.userFolder() + QStringLiteral("plugin.ini");
        QCOMPARE(QFile::exists(plugin), pluginIni);
        QSettings ini(plugin, QSettings::IniFormat);
        // The set-up run is expected to store 1000 as MaxImages and a non-empty ApplicationPath.
        QCOMPARE(ini.value(QStringLiteral("MaxImages")).toInt(), 1000);
        QVERIFY(!ini.value(QStringLiteral("ApplicationPath")).toString().isEmpty());
        const QString language = run.userFolder() + QStringLiteral("language.ini");
        QCOMPARE(QFile::exists(language), !locale.isEmpty());
        if (!locale.isEmpty())
            QCOMPARE(QSettings(language, QSettings::IniFormat).value(QStringLiteral("locale")).toString(), locale);
        // A set-up run never writes the start-up log; only a normal start does.
        QVERIFY(!QFile::exists(run.userFolder() + QStringLiteral("startup.log")));
    }

    // A normal start writes its log in order; "Startup-Time" goes to the console only.
    // SIGTERM closes the window and the program ends with 0.
    void normalStartLogsInOrderAndEndsOnTerminate_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("pluginIni");
        QTest::newRow("no argument") << QStringList() << true;
        // With a language switch or a path, the normal start is expected to leave no plugin.ini,
        // unlike the start with no argument.
        QTest::newRow("language switch first") << QStringList{"-Lang_DE"} << false;
        // A path that opens nothing: an unreadable picture holds the start on the progress
        // window's "Fortfahren" and opened work on the close question, which nobody answers
        // here.
        QTest::newRow("a path") << QStringList{buildpaths::InSource("/fixtures")} << false;
    }

    void normalStartLogsInOrderAndEndsOnTerminate()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, pluginIni);
        ProgramRun run;
        QProcess program;
        program.setProcessEnvironment(run.Environment());
        program.start(QString::fromUtf8(buildpaths::kProgram), arguments);
        QVERIFY(program.waitForStarted(30000));
        const QString logPath = run.userFolder() + QStringLiteral("startup.log");
        QString console;
        // readAllStandardOutput empties its buffer on every poll, so the text is accumulated in
        // console. The macro retries until the marker appears or 60 s pass.
        QTRY_VERIFY_WITH_TIMEOUT((console += QString::fromLocal8Bit(program.readAllStandardOutput()))
                                     .contains(QStringLiteral("Startup-Time: ")),
                                 60000);
        // terminate sends SIGTERM on Unix. The program must then end normally with exit code 0.
        program.terminate();
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        const QString log = ReadText(logPath);
        // A line of 61 underscores separates log sections. Prefixing it pins each heading to the
        // line right after the rule.
        const QString rule(61, QLatin1Char('_'));
        const QStringList inOrder = {
            QStringLiteral("Programm-ID: NEVKO_ARVELLO_"),
            QStringLiteral("Programm-Version: "),
            QStringLiteral("Setting IdealThreadCount: "),
            rule + QStringLiteral("\nChecking availability of calculation methods"),
            QStringLiteral("CPU -> possible maximum picture size: 89.4785 Megapixel"),
            QStringLiteral("OpenCLCheck.exe = 0\nsiErrorFlag: -1\nOpenCL init failed"),
            QStringLiteral("call RZ_UI_SetCalcForceMode(RZ_CALCMODE_CPU)"),
            rule + QStringLiteral("\nOpenCL initialisation finished"),
            QStringLiteral("Argc: "),
            QStringLiteral(" ms - Create m_pHDRStatistic"),
            QStringLiteral(" ms - setStyleSheetFromCSS"),
            QStringLiteral("MainWindow Init"),
            rule + QStringLiteral("\nStarting..."),
        };
        // at moves past each match, so every expected text must appear after the previous one. If
        // "Argc: " appeared only before "Programm-ID", indexOf from at would return -1 and the
        // check would fail with that text.
        int at = 0;
        for (const QString& line : inOrder) {
            const int found = log.indexOf(line, at);
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: ") + line));
            at = found + line.size();
        }
        QVERIFY(!log.contains(QStringLiteral("Startup-Time")));
        QVERIFY(console.contains(QStringLiteral("Startup-Time: ")));
        QCOMPARE(QFile::exists(run.userFolder() + QStringLiteral("plugin.ini")), pluginIni);
        // Takes the text after the first "Startup-Time: " up to the next space. For example,
        // "Startup-Time: 812 ms" gives 812, and text that is not a number gives 0.
        const int ms = console.section(QStringLiteral("Startup-Time: "), 1).section(QLatin1Char(' '), 0, 0).toInt();
        // Printed only so the timing shows in the test output; no bound is checked.
        qInfo("Startup-Time: %d ms", ms);
    }

    // Without its decoder the program says so and builds no main window (it never falls
    // back to decoding pictures in process).
    void missingDecoderStopsTheStart()
    {
        ProgramRun run;
        QProcess program;
        QProcessEnvironment env = run.Environment();
        // Points the decoder at a path that does not exist, so the start must notice that it is
        // missing.
        env.insert(QStringLiteral("NEVKO_DECODER"), run.home.path() + QStringLiteral("/no-such-decoder"));
        program.setProcessEnvironment(env);
        program.start(QString::fromUtf8(buildpaths::kProgram), QStringList());
        QVERIFY(program.waitForStarted(30000));
        QString errors;
        // Standard error is accumulated the same way as standard output, until the message naming
        // "nevko-decode" has arrived.
        QTRY_VERIFY_WITH_TIMEOUT(!(errors += QString::fromLocal8Bit(program.readAllStandardError())).isEmpty()
                                     && errors.contains(QStringLiteral("nevko-decode")),
                                 60000);
        // The message box waits for the user; end the program as the user would.
        program.kill();
        // The result is not checked, because a killed program ends with crash status.
        program.waitForFinished(30000);
        const QString log = ReadText(run.userFolder() + QStringLiteral("startup.log"));
        // The log must show that the decoder line was written, but the start must never reach the
        // main window's initialisation.
        QVERIFY(log.contains(QStringLiteral("Image decoder: ")));
        QVERIFY(!log.contains(QStringLiteral("MainWindow Init")));
    }

    void firstStartPageOpensAtTheFirstTwoStarts()
    {
        QTemporaryDir settings, user;
        QStringList opened;
        // The recorder replaces the real opening of addresses and reports success, so each page
        // the program would open is only collected in opened.
        nevko::platform::setOpenUrlRecorder([&](const QString& address) {
            opened << address;
            return true;
        });
        // No link file, then an empty page: nothing opened, "oem.ini" untouched.
        QVERIFY(!nevko::OpenFirstStartPage(settings.path() + "/", user.path() + "/"));
        {
            QSettings link(settings.path() + "/link_nevko.ini", QSettings::IniFormat);
            link.setValue("openbrowserpage", QString());
        }
        QVERIFY(!nevko::OpenFirstStartPage(settings.path() + "/", user.path() + "/"));
        QVERIFY(!QFile::exists(user.path() + "/oem.ini"));
        {
            QSettings link(settings.path() + "/link_nevko.ini", QSettings::IniFormat);
            link.setValue("openbrowserpage", QStringLiteral("https://example.org/first"));
        }
        // Once a page is set, only the first two starts open it. The third and fourth return false
        // while still being counted.
        const bool expected[] = {true, true, false, false};
        for (int start = 0; start < 4; ++start)
            QCOMPARE(nevko::OpenFirstStartPage(settings.path() + "/", user.path() + "/"), expected[start]);
        // An empty function removes the recorder, so later code in this process no longer records
        // into the local list.
        nevko::platform::setOpenUrlRecorder({});
        QCOMPARE(opened, (QStringList{"https://example.org/first", "https://example.org/first"}));
        // The counter shows 4: only the four starts with a page were counted, not the two earlier
        // calls without one.
        QCOMPARE(QSettings(user.path() + "/oem.ini", QSettings::IniFormat).value("loaded").toUInt(), 4u);
    }

    void languageSwitchesAndHandOverPaths()
    {
        // Only these three switches, written exactly like this, map to a locale. Case matters, so
        // "-Lang_de" and an empty argument give an empty result.
        QCOMPARE(nevko::LocaleOfLanguageSwitch("-Lang_DE"), QStringLiteral("de_DE"));
        QCOMPARE(nevko::LocaleOfLanguageSwitch("-Lang_EN"), QStringLiteral("en_GB"));
        QCOMPARE(nevko::LocaleOfLanguageSwitch("-Lang_FR"), QStringLiteral("fr_FR"));
        QVERIFY(nevko::LocaleOfLanguageSwitch("-Lang_de").isEmpty());
        QVERIFY(nevko::LocaleOfLanguageSwitch(QString()).isEmpty());

        // argv[0] is the program name and argv[1] a language switch. a4 holds a byte that is not
        // valid UTF-8 on its own.
        QByteArray a0("nevko"), a1("-Lang_DE"), a2("shots/a b.tif"), a3("/abs/c.tif"), a4("/abs/caf\xe9.tif");
        char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data()};
        // Of the five arguments, three paths come back: the program name and the switch are
        // dropped, and the relative path is made absolute against the current directory.
        const QStringList paths = nevko::HandOverPaths(5, argv);
        QCOMPARE(paths.mid(0, 2), (QStringList{QDir::current().absoluteFilePath("shots/a b.tif"), "/abs/c.tif"}));
        // A Latin-1 name keeps its bytes.
        QCOMPARE(paths.size(), 3);
        // Encoding the third path again must give back the exact argument bytes, so the name
        // survived the round trip unchanged.
        QCOMPARE(nevko::platform::encodeFileName(paths[2]), a4);
    }

    // Both C stdio and C++ streams land in the log between Start and Stop.
    void startupLogCatchesBothStreams()
    {
        QTemporaryDir folder;
        const QString path = folder.path() + "/startup.log";
        // Between Start and Stop, output from the process is written to the given file.
        nevko::StartupLog log;
        QVERIFY(log.Start(path));
        std::printf("from printf\n");
        std::cout << "from cout" << std::endl;
        log.Stop();
        std::printf("after stop\n");
        // Flushing makes sure the line after Stop has actually been written somewhere, so its
        // absence from the file shows it left the log.
        std::fflush(stdout);
        const QString text = ReadText(path);
        QVERIFY(text.contains("from printf\n"));
        QVERIFY(text.contains("from cout\n"));
        QVERIFY(!text.contains("after stop"));
        nevko::StartupLog failing;
        // Start returns false when the parent folder is missing. It does not create folders.
        QVERIFY(!failing.Start(folder.path() + "/missing/startup.log"));
    }
};

NEVKO_REGISTER_QTEST(StartupTest)
#include "startup_test.moc"
