// Add-on import and removal file work: what is copied and listed, refusals, the path rules
// for a package's names (a decoy home folder must stay byte-identical), and removal
// limited to the add-on folders.
#include "model/addoninstall.h"

#include "addontestsupport.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace addontest;

namespace {

// Each test gets a fresh temporary tree: a decoy home folder holding three files, the user folder
// inside it that the add-on folders are built from, and a separate package folder. TearDown
// compares the home folder against the snapshot taken in SetUp, so any write outside the user
// folder makes the test fail.
class AddonInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        // The user folder sits directly inside the decoy home, so a name that climbs out of the
        // add-on folders with "../" can reach the decoy files.
        m_User = m_Dir.path() + "/home/Nevko/";
        m_Home = m_Dir.path() + "/home/";
        m_Package = m_Dir.path() + "/package/";
        WriteFile(m_Home + ".profile", "decoy profile");
        WriteFile(m_Home + "notes.ini", "[n]\na=1\n");
        WriteFile(m_Home + "secret.dat", "secret");
        QDir().mkpath(m_User);
        // The snapshot is taken after the user folder exists, but HomeOnly drops that folder, so
        // everything installed below it is ignored by the comparison.
        m_HomeBefore = HomeOnly();
    }
    // Runs after every test, so each test also proves the decoy files are untouched.
    void TearDown() override { EXPECT_EQ(HomeOnly(), m_HomeBefore); }

    // The decoy home without the user folder inside it.
    QStringList HomeOnly() const
    {
        // Snapshot lines are full paths. Filtering on the user path without its trailing slash
        // drops both the folder's own line ("…/home/Nevko/") and every line below it.
        QStringList all = Snapshot(m_Home);
        all.erase(std::remove_if(all.begin(), all.end(), [&](const QString& line) { return line.startsWith(m_User.chopped(1)); }),
                  all.end());
        return all;
    }

    // A package in m_Package: description, operator file, two presets, two textures.
    QString MakePackage(const QByteArray& extra = QByteArray())
    {
        // The extra text is placed after the standard keys, so a refusal or unsafe case can
        // replace one of them, such as hash or presets.
        WriteFile(m_Package + "Winter.araddon",
                  PackageText("Winter", "ppxml=winter.xml\nxml=xml\nsettings=presets\ntextures=tex\npresets=WI_\n" + extra));
        WriteFile(m_Package + "xml/winter.xml", "<ops/>");
        // WI_b is written before WI_a, while the expected install list puts WI_a first.
        WriteFile(m_Package + "presets/WI_b.ini", "[b]\n");
        WriteFile(m_Package + "presets/WI_a.ini", "[a]\n");
        // This file lacks the WI_ preset prefix. The install test checks that it is not copied.
        WriteFile(m_Package + "presets/readme.txt", "not a preset");
        // The two textures are 6 and 10 bytes long, so a recorded size can be matched to the right
        // file.
        WriteFile(m_Package + "tex/w02.dat", "222222");
        WriteFile(m_Package + "tex/w01.dat", "1111111111");
        return m_Package + "Winter.araddon";
    }

    // Derives the addons, xml, settings and textures destination folders from the user folder.
    // Each test compares paths against these members.
    SAddonFolders Folders() const { return SAddonFolders(m_User); }

    QTemporaryDir m_Dir;
    QString m_User, m_Home, m_Package;
    QStringList m_HomeBefore;
};

TEST_F(AddonInstallTest, InstallCopiesAndListsInTheImportOrder)
{
    const SAddonFolders f = Folders();
    const SAddonImportResult result = AddonInstallPackage(f, MakePackage());
    ASSERT_EQ(result.outcome, EAddonImport::Installed);
    EXPECT_EQ(result.packageName, "Winter.araddon");
    // The expected order is the description, the operator file, the presets, then the textures,
    // each group sorted by name.
    const QStringList expected = {f.addons + "Winter.araddon", f.xml + "winter.xml", f.settings + "WI_a.ini",
                                  f.settings + "WI_b.ini", f.textures + "w01.dat", f.textures + "w02.dat"};
    EXPECT_EQ(result.installed, expected);
    // The install list is an INI file named after the package, with Amount followed by numbered
    // name, size, remove and checksize keys.
    QSettings list(f.addons + "Winter.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("Amount").toInt(), 6);
    // Only the description and the operator file are marked for removal. The presets are the only
    // entries without a size check.
    const bool remove[] = {true, true, false, false, false, false};
    const bool checksize[] = {true, true, false, false, true, true};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(list.value(QString("name%1").arg(k)).toString(), expected[k]);
        // The recorded size must equal the size on disk, for example 10 for w01.dat.
        EXPECT_EQ(list.value(QString("size%1").arg(k)).toLongLong(), QFileInfo(expected[k]).size()) << k;
        EXPECT_EQ(list.value(QString("remove%1").arg(k)).toBool(), remove[k]) << k;
        EXPECT_EQ(list.value(QString("checksize%1").arg(k)).toBool(), checksize[k]) << k;
    }
    EXPECT_EQ(QFileInfo(f.textures + "w01.dat").size(), 10);
    EXPECT_FALSE(QFile::exists(f.settings + "readme.txt"));

    // The next start accepts it.
    CAddonTable table;
    // The load prints to standard output. Capturing it keeps the test output quiet.
    testing::internal::CaptureStdout();
    AddonLoadAllInformation(f, &table);
    testing::internal::GetCapturedStdout();
    // Slot 0 is the only add-on installed, so its validity shows that the installed files pass the
    // loader's own checks.
    EXPECT_TRUE(table.m_Addons[0].valid);
}

TEST_F(AddonInstallTest, EmptyFoldersGiveAmountTwoAndAMissingOperatorFileSizeZero)
{
    // The package names only an operator file, and that file does not exist in the package. It has
    // no xml, settings or textures keys.
    WriteFile(m_Package + "Bare.araddon", PackageText("Bare", "ppxml=missing.xml\n"));
    const SAddonImportResult result = AddonInstallPackage(Folders(), m_Package + "Bare.araddon");
    ASSERT_EQ(result.outcome, EAddonImport::Installed);
    QSettings list(Folders().addons + "Bare.ini", QSettings::IniFormat);
    // Two entries remain, the description at 0 and the operator file at 1. The operator file is
    // absent, so size1 is recorded as 0.
    EXPECT_EQ(list.value("Amount").toInt(), 2);
    EXPECT_EQ(list.value("size1").toInt(), 0);
}

TEST_F(AddonInstallTest, RefusalsCopyNothing)
{
    struct Case {
        QByteArray extra;
        EAddonImport outcome;
    };
    // The hash differs from the 318205 that PackageText writes, and the family differs from 3;
    // both give Refused. A build one above 2821, or a minor version of 43 even with build 0, gives
    // TooNew.
    const Case cases[] = {
        {"hash=318206\n", EAddonImport::Refused},
        {"family=2\n", EAddonImport::Refused},
        {"buildversion=2822\n", EAddonImport::TooNew},
        {"minorversion=43\nbuildversion=0\n", EAddonImport::TooNew},
    };
    for (const Case& c : cases) {
        const SAddonImportResult result = AddonInstallPackage(Folders(), MakePackage(c.extra));
        EXPECT_EQ(result.outcome, c.outcome) << c.extra.toStdString();
        // A refused import must not even create the addons folder.
        EXPECT_FALSE(QFileInfo::exists(Folders().addons)) << c.extra.toStdString();
    }
    // A package file that does not exist is refused rather than reported as unsafe.
    EXPECT_EQ(AddonInstallPackage(Folders(), m_Package + "absent.araddon").outcome, EAddonImport::Refused);
    // Backslashes of a dropped path count as "/".
    QString dropped = MakePackage();
    dropped.replace('/', '\\');
    EXPECT_EQ(AddonInstallPackage(Folders(), dropped).outcome, EAddonImport::Installed);
}

// Each unsafe package is refused whole, names its key, and leaves the home folder as it was.
TEST_F(AddonInstallTest, UnsafeNamesAreRefused)
{
    struct Case {
        QByteArray extra;
        const char* key;
        std::function<void()> prepare;
    };
    // Copies are taken so the prepare lambdas capture plain strings by value.
    const QString home = m_Home;
    const QString package = m_Package;
    // The cases cover a relative escape, an absolute path, a subfolder in ppxml, a folder that
    // climbs out, and a prefix with a slash. The last two cases use no bad text at all: one places
    // a texture symlink to a home file, the other makes the settings folder a symlink to the home
    // folder.
    const std::vector<Case> cases = {
        {"ppxml=../../.profile\n", "ppxml", nullptr},
        {"ppxml=" + (m_Home + ".profile").toUtf8() + "\n", "ppxml", nullptr},
        {"ppxml=a/b.xml\n", "ppxml", nullptr},
        {"xml=../..\n", "xml", nullptr},
        {"textures=" + m_Home.toUtf8() + "\n", "textures", nullptr},
        {"settings=presets/../..\n", "settings", nullptr},
        {"presets=../x\n", "presets", nullptr},
        {"", "textures", [package, home] { QFile::link(home + "secret.dat", package + "tex/w03.dat"); }},
        {"settings=linked\n", "settings", [package, home] { QFile::link(home, package + "linked"); }},
    };
    for (const Case& c : cases) {
        // Clears the previous case's package, including any links it made, so each case starts
        // from a freshly built package.
        QDir(m_Package).removeRecursively();
        const QString path = MakePackage(c.extra);
        // The links are made after MakePackage, so they land inside a complete package.
        if (c.prepare)
            c.prepare();
        testing::internal::CaptureStdout();
        const SAddonImportResult result = AddonInstallPackage(Folders(), path);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result.outcome, EAddonImport::Unsafe) << c.extra.toStdString();
        EXPECT_EQ(result.badKey, c.key) << c.extra.toStdString();
        // The log must name the offending key in quotes, for example key "ppxml".
        EXPECT_NE(log.find(std::string("key \"") + c.key + "\""), std::string::npos);
        EXPECT_FALSE(QFileInfo::exists(Folders().addons)) << c.extra.toStdString();
        // Checked inside the loop as well as in TearDown, so a failure names the case that changed
        // the home folder.
        EXPECT_EQ(HomeOnly(), m_HomeBefore) << c.extra.toStdString();
    }
}

// A package chosen inside the add-on folder is its own destination: it stays and is listed.
TEST_F(AddonInstallTest, PackageInsideItsDestinationStays)
{
    const SAddonFolders f = Folders();
    ASSERT_EQ(AddonInstallPackage(f, MakePackage()).outcome, EAddonImport::Installed);
    const QByteArray before = [&] { QFile file(f.addons + "Winter.araddon"); file.open(QIODevice::ReadOnly); return file.readAll(); }();
    // The chosen package is already the destination file. The description must keep its exact
    // bytes and still head the installed list.
    const SAddonImportResult again = AddonInstallPackage(f, f.addons + "Winter.araddon");
    ASSERT_EQ(again.outcome, EAddonImport::Installed);
    QFile file(f.addons + "Winter.araddon");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(again.installed.first(), f.addons + "Winter.araddon");
}

TEST_F(AddonInstallTest, ListWriteFailureKeepsTheOldList)
{
    const SAddonFolders f = Folders();
    ASSERT_EQ(AddonInstallPackage(f, MakePackage()).outcome, EAddonImport::Installed);
    // A folder in the place of the temporary list file makes the write fail.
    QDir().mkpath(f.addons + "Winter.ini.part/x");
    const SAddonImportResult result = AddonInstallPackage(f, MakePackage());
    EXPECT_EQ(result.outcome, EAddonImport::WriteFailed);
    QSettings list(f.addons + "Winter.ini", QSettings::IniFormat);
    // The first install's list, with its 6 entries, must survive the failed second write.
    EXPECT_EQ(list.value("Amount").toInt(), 6);
}

TEST_F(AddonInstallTest, RemovalDeletesOnlyListedAddonFiles)
{
    const SAddonFolders f = Folders();
    ASSERT_EQ(AddonInstallPackage(f, MakePackage()).outcome, EAddonImport::Installed);
    // A hostile list naming a home file with "remove" set.
    WriteFile(f.addons + "Evil.araddon", PackageText("Evil"));
    // The first two entries point into the decoy home, one absolute and one climbing up from the
    // xml folder. Only the third lies inside the add-on folders, and only that one may be deleted;
    // TearDown checks the home files.
    WriteList(f.addons + "Evil.ini", {{m_Home + ".profile", 13, true, true},
                                      {f.xml + "../../.profile", 13, true, true},
                                      {f.xml + "winter.xml", 6, true, true}});
    testing::internal::CaptureStdout();
    AddonRemovePackage(f, "Evil.araddon");
    AddonRemovePackage(f, "../Winter.araddon");  // not a bare name: nothing
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(f.xml + "winter.xml"));
    EXPECT_FALSE(QFile::exists(f.addons + "Evil.ini"));
    // Removing Evil deletes its own list but must not touch another add-on's list.
    EXPECT_TRUE(QFile::exists(f.addons + "Winter.ini"));

    // Presets and textures are listed with remove false, so this removal leaves them in place.
    // They only disappear after AddonCleanupFiles.
    AddonRemovePackage(f, "Winter.araddon");
    EXPECT_FALSE(QFile::exists(f.addons + "Winter.araddon"));
    EXPECT_FALSE(QFile::exists(f.addons + "Winter.ini"));
    EXPECT_TRUE(QFile::exists(f.textures + "w01.dat"));  // goes with the next clean-up
    testing::internal::CaptureStdout();
    AddonCleanupFiles(f);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(f.textures + "w01.dat"));
    EXPECT_FALSE(QFile::exists(f.settings + "WI_a.ini"));
}

TEST_F(AddonInstallTest, RemovalWithoutAListDeletesNothing)
{
    const SAddonFolders f = Folders();
    // The list has Amount 0, and the test expects both the package and its list to survive the
    // removal.
    WriteFile(f.addons + "Lone.araddon", PackageText("Lone"));
    WriteFile(f.addons + "Lone.ini", "[General]\nAmount=0\n");
    AddonRemovePackage(f, "Lone.araddon");
    EXPECT_TRUE(QFile::exists(f.addons + "Lone.araddon"));
    EXPECT_TRUE(QFile::exists(f.addons + "Lone.ini"));
}

}  // namespace
