// Preset files of the presets dock: the names of new user presets, copies, exports (with a
// committed fixture), the favourites file (with a committed fixture), the import check
// and the import report.
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "tests/shared/buildpaths.h"
#include "model/programversion.h"
#include "tests/gui/presetsdocktestsupport.h"
#include "test_registry.h"

using namespace presetstest;

namespace {

QString Fixture(const QString& name)
{
    return buildpaths::InSource("/tests/gui/data/presets/") + name;
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nDisplayName=hand-made\n");
}

// A header-only preset file with the given keys ("key=value" lines).
void WriteHeader(const QString& path, const QByteArray& lines)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\n" + lines);
}

}  // namespace

class HDRPresetsDockWidgetFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // The next user preset number follows the largest numeric one; other names are
    // skipped and never overwritten.
    void newPresetNumbers_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("next");
        QTest::newRow("none") << QStringList{} << "nevkopp_vu_000000.ini";
        QTest::newRow("gaps") << QStringList{"nevkopp_vu_000002.ini", "nevkopp_vu_000007.ini"} << "nevkopp_vu_000008.ini";
        QTest::newRow("not a number") << QStringList{"nevkopp_vu_abc.ini", "nevkopp_vu_000001.ini"}
                                      << "nevkopp_vu_000002.ini";
        QTest::newRow("seven digits") << QStringList{"nevkopp_vu_1000000.ini", "nevkopp_vu_999999.ini"}
                                      << "nevkopp_vu_1000001.ini";
    }
    void newPresetNumbers()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, next);
        Folders folders;
        for (const QString& name : existing)
            Touch(folders.User() + name);
        Dock dock(folders);
        QCOMPARE(dock->createNewPresetFilePath(), folders.User() + next);
        const QString created = dock->CreateNewPresetFile();
        QCOMPARE(created, folders.User() + next);
        QVERIFY(QFile::exists(created));
        for (const QString& name : existing)
            QCOMPARE(Bytes(folders.User() + name), QByteArray("[General]\nDisplayName=hand-made\n"));
    }

    // A copy of a system preset with unsaved changes: category "user", a stamp of its
    // own, the changes, the source file and stamp untouched; two copies in one second
    // differ in stamp.
    void copyTakesChangesAndAStampOfItsOwn()
    {
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v3_a.ini", 1000, "Quelle", "color", "Sunset, warm");
        const QByteArray source = Bytes(folders.System() + "nevkopp_v3_a.ini");
        Dock dock(folders);
        dock->SelectFilterButton(3);  // "Farben": the copy switches to "Benutzer"
        HDRPresetGroupBox* tile = dock.tile(0);
        tile->PostProcessing()->Chain()[0].parameters[0].pfValues[0] = 0.5f;
        dock.host.text = "Kopie A";
        tile->CopyButton()->click();
        dock.host.text = "Kopie B";
        tile->CopyButton()->click();
        QCOMPARE(dock.host.events, (QStringList{"0605_PresetCreated", "0605_PresetCreated"}));
        QCOMPARE(Bytes(folders.System() + "nevkopp_v3_a.ini"), source);
        QCOMPARE(tile->PostProcessing()->GetTimeStamp(), 1000u);
        const QSettings a(folders.User() + "nevkopp_vu_000000.ini", QSettings::IniFormat);
        const QSettings b(folders.User() + "nevkopp_vu_000001.ini", QSettings::IniFormat);
        QCOMPARE(a.value("Category").toString(), QString("user"));
        QCOMPARE(a.value("DisplayName").toString(), QString("Kopie A"));
        QCOMPARE(a.value("SearchTag").toString(), QString("Sunset, warm"));
        QCOMPARE(a.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
        QVERIFY(a.value("TimeStamp").toUInt() != 1000u);
        QVERIFY(a.value("TimeStamp").toUInt() != b.value("TimeStamp").toUInt());
        QCOMPARE(dock->PresetCount(), 3);
        QVERIFY(dock->IsFilterButtonChecked(1));
        QCOMPARE(dock.Checked(), QList<int>{2});  // the new copy is selected and applied
        QCOMPARE(dock.window.applied.last(), dock.tile(2));
        QVERIFY(!QFile::exists(folders.User() + "temp.ini"));
    }

    // Export: a system preset leaves as "user" with a stamp of its own and the program's
    // version; a user preset with its own stamp, key by key as the committed fixture; a
    // folder that refuses the file gets none and a message.
    void exportWritesAUserPreset()
    {
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v3_a.ini", 1000, "System", "color");
        WritePreset(folders.User() + "nevkopp_vu_000000.ini", 1700000000, "Mein Preset", "user", "Sunset, warm");
        Dock dock(folders);
        dock->LabelClicked(dock.tile(0));
        dock.host.saveFile = folders.Other() + "system.ini";
        dock->exportButtonClicked();
        QCOMPARE(dock.host.lastSaveProposal, QString("/color System"));
        const QSettings system(dock.host.saveFile, QSettings::IniFormat);
        QCOMPARE(system.value("Category").toString(), QString("user"));
        QVERIFY(system.value("TimeStamp").toUInt() > 1000u);
        QCOMPARE(system.value("VersionMajor").toInt(), nevko::kProgramVersionMajor);
        QCOMPARE(QString("%1.%2.%3").arg(system.value("VersionMajor").toInt()).arg(system.value("VersionMinor").toInt())
                     .arg(system.value("VersionBuild").toInt()),
                 QString("4.42.2821"));
        QCOMPARE(dock.tile(0)->PostProcessing()->GetCategory(), QString("color"));

        dock->LabelClicked(dock.tile(1));
        dock.host.saveFile = folders.Other() + "user.ini";
        dock->exportButtonClicked();
        if (qEnvironmentVariableIsSet("NEVKO_WRITE_FIXTURES")) {
            QFile::remove(Fixture("export.ini"));
            QVERIFY(QFile::copy(dock.host.saveFile, Fixture("export.ini")));
        }
        const QSettings user(dock.host.saveFile, QSettings::IniFormat);
        const QSettings fixture(Fixture("export.ini"), QSettings::IniFormat);
        QCOMPARE(user.allKeys(), fixture.allKeys());
        for (const QString& key : fixture.allKeys())
            QCOMPARE(user.value(key).toString(), fixture.value(key).toString());
        QCOMPARE(dock.host.events, (QStringList{"0604_PresetExport", "0604_PresetExport"}));

        // A place that refuses the file (its folder is a file; permissions do not stop root).
        Touch(folders.Other() + "plain");
        dock.host.saveFile = folders.Other() + "plain/out.ini";
        dock->exportButtonClicked();
        QCOMPARE(QDir(folders.Other()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"plain", "system.ini", "user.ini"}));
        QCOMPARE(dock.host.messages.size(), 1);
        QVERIFY(dock.host.messages.first().startsWith("Preset exportieren|"));
    }

    // The favourites file: paths compared exactly, UTF-8, one line each; the committed
    // fixture is read, and an addition appends one line as the current code writes it.
    void favouritesFileMatchesTheFixture()
    {
        Folders folders;
        QVERIFY(QFile::copy(Fixture("favourites.ini"), HDRPresetGroupBox::FavouritesPath()));
        QFile::setPermissions(HDRPresetGroupBox::FavouritesPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(HDRPresetGroupBox::IsInFavouritesList("/home/user/.nevko/nevkopp_vu_000003.ini"));
        QVERIFY(HDRPresetGroupBox::IsInFavouritesList("/opt/nevko/settings/nevkopp_v3_Straße.ini"));
        QVERIFY(!HDRPresetGroupBox::IsInFavouritesList("/home/user/.nevko/NEVKOPP_VU_000003.ini"));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, "/home/user/.nevko/NEVKOPP_VU_000003.ini"));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(true, "/opt/nevko/settings/nevkopp_v3_Straße.ini"));
        QCOMPARE(Bytes(HDRPresetGroupBox::FavouritesPath()),
                 Bytes(Fixture("favourites.ini")) + QByteArray("/home/user/.nevko/NEVKOPP_VU_000003.ini\n"));
        QVERIFY(HDRPresetGroupBox::HandleFavouritesList(false, "/home/user/.nevko/nevkopp_vu_000003.ini"));
        QVERIFY(!HDRPresetGroupBox::IsInFavouritesList("/home/user/.nevko/nevkopp_vu_000003.ini"));
        QVERIFY(HDRPresetGroupBox::IsInFavouritesList("/home/user/.nevko/NEVKOPP_VU_000003.ini"));
    }

    // The import check's codes.
    void importCheck_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("code");
        const QByteArray version = "VersionFamily=3\nVersionMajor=4\nVersionMinor=42\nVersionBuild=2821\n";
        const QByteArray header = "TimeStamp=77\nDisplayName=Neu\nCategory=user\n";
        QTest::newRow("importable") << "a.ini" << header + version << 0;
        QTest::newRow("no version keys: no version check") << "a.ini" << header + "VersionFamily=9\n" << 0;
        QTest::newRow("no stamp") << "a.ini" << QByteArray("DisplayName=Neu\nCategory=user\n") << 1;
        QTest::newRow("no name") << "a.ini" << QByteArray("TimeStamp=77\nCategory=user\n") << 2;
        QTest::newRow("no stamp, no category") << "a.ini" << QByteArray("DisplayName=Neu\n") << 3;
        QTest::newRow("no header key") << "a.ini" << version << 3;
        QTest::newRow("another family") << "a.ini" << header + QByteArray(version).replace("Family=3", "Family=2") << 4;
        QTest::newRow("newer build, keys missing") << "a.ini"
                                                   << QByteArray("VersionFamily=3\nVersionMajor=4\nVersionMinor=42\n"
                                                                 "VersionBuild=2822\n")
                                                   << 4;
        QTest::newRow("newer minor") << "a.ini"
                                     << header + "VersionFamily=3\nVersionMajor=4\nVersionMinor=43\nVersionBuild=0\n"
                                     << 4;
        QTest::newRow("older") << "a.ini" << header + "VersionFamily=3\nVersionMajor=4\nVersionMinor=41\nVersionBuild=9999\n"
                               << 0;
        QTest::newRow("present") << "a.ini" << QByteArray("TimeStamp=5\nDisplayName=Da\nCategory=color\n") << 5;
        QTest::newRow("add-on file") << "pp_va_x.ini" << header << 6;
        QTest::newRow("add-on folder") << "pp_va_set/a.ini" << header << 6;
    }
    void importCheck()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, lines);
        QFETCH(int, code);
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v3_a.ini", 5, "Da", "color");
        QDir().mkpath(QFileInfo(folders.Other() + name).path());
        WriteHeader(folders.Other() + name, lines);
        Dock dock(folders);
        QCOMPARE(dock->CheckSettingsImportable(folders.Other() + name), code);
    }

    // The import: accepted files become user presets with tiles, a second equal file in
    // the same run is already present, names are escaped, sections come in order with two
    // blanks in the incompatible prefix; an unreadable file is faulty and leaves no file.
    void importReportsEverySection()
    {
        Folders folders;
        WritePreset(folders.System() + "nevkopp_v3_a.ini", 5, "Da", "color");
        const QByteArray header = "TimeStamp=77\nDisplayName=Neu\nCategory=user\n";
        WriteHeader(folders.Other() + "<b>x.ini", header);
        WriteHeader(folders.Other() + "twin.ini", header);
        WriteHeader(folders.Other() + "clash.ini", "TimeStamp=5\nDisplayName=Anders\nCategory=user\n");
        WriteHeader(folders.Other() + "old.ini", header + "VersionFamily=2\nVersionMajor=4\nVersionMinor=42\nVersionBuild=1\n");
        WriteHeader(folders.Other() + "pp_va_y.ini", header);
        QDir().mkpath(folders.Other() + "unreadable.ini");  // no file to read
        Dock dock(folders);
        dock.host.files = QStringList{folders.Other() + "<b>x.ini", folders.Other() + "twin.ini", folders.Other() + "old.ini",
                                      folders.Other() + "unreadable.ini", folders.Other() + "pp_va_y.ini",
                                      folders.Other() + "clash.ini"};
        dock->importButtonClicked();
        QCOMPARE(QDir(folders.User()).entryList({"nevkopp_vu_*.ini"}, QDir::Files),
                 (QStringList{"nevkopp_vu_000000.ini", "nevkopp_vu_000001.ini"}));
        QCOMPARE(dock->PresetCount(), 3);
        QCOMPARE(QSettings(folders.User() + "nevkopp_vu_000000.ini", QSettings::IniFormat).value("TimeStamp").toUInt(), 77u);
        // The system preset carries stamp 5: that copy got a free one.
        const QSettings clash(folders.User() + "nevkopp_vu_000001.ini", QSettings::IniFormat);
        QCOMPARE(clash.value("TimeStamp").toUInt(), 6u);
        QCOMPARE(clash.value("DisplayName").toString(), QString("Anders"));
        QCOMPARE(dock.host.events, (QStringList{"0603_PresetImport", "0603_PresetImport"}));
        QCOMPARE(dock.host.messages.size(), 1);
        const QString report = dock.host.messages.first().section('|', 1);
        QCOMPARE(report, QString("<font color=\"#5fbf5f\">Importierte Presets:<br/> - &lt;b&gt;x.ini<br/> - clash.ini</font><br/><br/>"
                                 "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - twin.ini</font><br/><br/>"
                                 "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> -  old.ini</font><br/><br/>"
                                 "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - unreadable.ini</font><br/><br/>"
                                 "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - pp_va_y.ini</font>"));
    }
};

NEVKO_REGISTER_QTEST(HDRPresetsDockWidgetFilesTest)
#include "hdrpresetsdockwidget_files_test.moc"
