// The registry of sibling programs: this program's entry in "Arvello Series/" of a
// temporary home with the keys sibling programs read, the order in which siblings are
// offered (from the committed fixture folder), the stored choice of the selector, and the
// main window's selector fed from the registry.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "app/siblingregistry.h"
#include "gui/kit/GUI_combobox.h"
#include "kit/userfolder.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace {

// HOME points at a temporary folder while it lives.
class TemporaryHome
{
public:
    TemporaryHome() : m_Old(qgetenv("HOME")) { qputenv("HOME", m_Home.path().toLocal8Bit()); }
    ~TemporaryHome() { qputenv("HOME", m_Old); }
    QString Path() const { return m_Home.path(); }

private:
    QTemporaryDir m_Home;
    QByteArray m_Old;
};

// The committed fixture folder copied into the registry folder of home, "@DIR@" replaced by
// dir; an executable file Path + "/" + Display_Name is made for every entry but "delta".
void InstallFixture(const QString& registry, const QString& dir)
{
    QDir().mkpath(registry);
    const QDir fixture(buildpaths::InSource("/tests/data/siblingregistry"));
    for (const QString& name : fixture.entryList(QDir::Files)) {
        QFile in(fixture.filePath(name));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        text.replace("@DIR@", dir.toUtf8());
        QFile out(registry + name);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    const struct
    {
        const char* folder;
        const char* file;
    } programs[] = {{"nevko", "nevko"}, {"alpha", "Alpha"}, {"beta", "Beta"},       {"gamma", "Gamma"},
                    {"epsilon", "Epsilon"}, {"zeta", "Zeta"}};
    for (const auto& program : programs) {
        QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(program.folder));
        QFile file(dir + QLatin1Char('/') + QLatin1String(program.folder) + QLatin1Char('/') +
                   QLatin1String(program.file));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QStringList Keys(const QString& file)
{
    QSettings ini(file, QSettings::IniFormat);
    QStringList keys = ini.allKeys();
    keys.sort();
    return keys;
}

}  // namespace

class SiblingRegistryTest : public QObject
{
    Q_OBJECT

private slots:
    void entryLandsInTheSharedFolderWithTheReadKeys()
    {
        TemporaryHome home;
        const QString own = nevko::OwnRegistryFile();
        QVERIFY(own.startsWith(home.Path() + QStringLiteral("/Arvello Series/")));
        QVERIFY(own.endsWith(QDir(Helper::UserFolder()).dirName() + QStringLiteral(".ini")));
        // A key another program added stays.
        QDir().mkpath(nevko::SiblingRegistryFolder());
        {
            QSettings ini(own, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Language"), QStringLiteral("de"));
        }
        nevko::WriteVersionIni();
        QSettings ini(own, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("Path")).toString(), QCoreApplication::applicationDirPath());
        QCOMPARE(ini.value(QStringLiteral("Display_Name")).toString(),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QCOMPARE(ini.value(QStringLiteral("Application")).toString(), QStringLiteral("nevko.desktop"));
        QCOMPARE(ini.value(QStringLiteral("Version_Family")).toInt(), 3);
        QCOMPARE(ini.value(QStringLiteral("Version_Version")).toInt(), 3);
        QCOMPARE(ini.value(QStringLiteral("Version_Major")).toInt(), 4);
        QCOMPARE(ini.value(QStringLiteral("Version_Minor")).toInt(), 42);
        QCOMPARE(ini.value(QStringLiteral("Version_Build")).toInt(), 2821);
        QCOMPARE(ini.value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
        QVERIFY(!QFileInfo::exists(home.Path() + QStringLiteral("/.arvello")));
        // The committed entry of this program holds exactly the keys written now.
        QStringList written = Keys(own);
        written.removeAll(QStringLiteral("Language"));
        QCOMPARE(written, Keys(buildpaths::InSource("/tests/data/siblingregistry/Nevko.ini")));
        // The entry reads back as this program's own pair, which is never offered.
        QVERIFY(nevko::ReadSiblingRegistry(nevko::SiblingRegistryFolder()).displayNames.isEmpty());
    }

    void fixtureReadsInOfferOrder()
    {
        QTemporaryDir programs;
        TemporaryHome home;
        InstallFixture(nevko::SiblingRegistryFolder(), programs.path());
        const nevko::SSiblingPrograms read = nevko::ReadSiblingRegistry(nevko::SiblingRegistryFolder());
        // Family 0 first, then family 1 newest first; family 2's executable is gone, the own
        // pair (3, 3) is skipped in both files that hold it, version 5 is never offered.
        QCOMPARE(read.displayNames, QStringList({"Gamma", "Beta", "Alpha"}));
        QCOMPARE(read.applications, QStringList({"org.example.Gamma.desktop", "org.example.Beta.desktop",
                                                 "org.example.Alpha.desktop"}));
        QCOMPARE(read.executables.first(), programs.path() + QStringLiteral("/gamma/Gamma"));
        // A missing folder gives empty lists.
        QVERIFY(nevko::ReadSiblingRegistry(programs.path() + QStringLiteral("/none/")).displayNames.isEmpty());
    }

    void storedChoice_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("found") << QStringList({"A", "B", "C"}) << "B" << 1;
        QTest::newRow("last equal wins") << QStringList({"A", "B", "A"}) << "A" << 2;
        QTest::newRow("gone: first stays") << QStringList({"A", "B"}) << "X" << 0;
        QTest::newRow("no key") << QStringList({"A", "B"}) << "" << 0;
    }
    void storedChoice()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QCOMPARE(nevko::SelectedSiblingIndex(items, stored, 0), expected);
    }

    void windowOffersTheSiblingsAndKeepsTheChoice()
    {
        QTemporaryDir programs;
        TemporaryHome home;
        InstallFixture(nevko::SiblingRegistryFolder(), programs.path());
        QTemporaryDir user;
        {
            QSettings selected(user.filePath(QStringLiteral("selectedexternal.ini")), QSettings::IniFormat);
            selected.setValue(QStringLiteral("Selected"), QStringLiteral("Beta"));
        }
        const QDateTime before = QFileInfo(user.filePath(QStringLiteral("selectedexternal.ini"))).lastModified();
        {
            shelltest::ShellWindow window(user.path() + QLatin1Char('/'));
            GUI::CComboBox* combo = window->selectedArvelloComboBox;
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->currentText(), QStringLiteral("Beta"));
            QCOMPARE(window->m_ArvelloExecutables.at(1), programs.path() + QStringLiteral("/beta/Beta"));
            // Restoring wrote nothing; a change by the user is stored.
            QCOMPARE(QFileInfo(user.filePath(QStringLiteral("selectedexternal.ini"))).lastModified(), before);
            combo->setCurrentIndex(2);
        }
        QSettings selected(user.filePath(QStringLiteral("selectedexternal.ini")), QSettings::IniFormat);
        QCOMPARE(selected.value(QStringLiteral("Selected")).toString(), QStringLiteral("Alpha"));
    }
};

NEVKO_REGISTER_QTEST(SiblingRegistryTest)
#include "siblingregistry_test.moc"
