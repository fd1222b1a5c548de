// Add-on start-up: clean-up of unlisted files, the scan into the table, and the path rules
// that keep installation lists from reaching outside the add-on folders.
#include "model/addonfiles.h"

#include "addontestsupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

using namespace addontest;

namespace {

// Each test gets a fresh temporary root holding a user folder and a home folder with a dotfile and
// a photo. TearDown fails the test if anything under home changed, so every scan and clean-up is
// checked for reaching outside the add-on folders.
class AddonFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_User = m_Dir.path() + "/user/";
        m_Home = m_Dir.path() + "/home/";
        WriteFile(m_Home + ".profile", "decoy");
        WriteFile(m_Home + "photos/a.jpg", "jpeg");
        m_HomeBefore = Snapshot(m_Home);
        QDir().mkpath(m_User);
    }
    void TearDown() override { EXPECT_EQ(Snapshot(m_Home), m_HomeBefore); }

    // The addons, xml, settings and textures paths are derived from the user folder.
    SAddonFolders Folders() const { return SAddonFolders(m_User); }

    // An installed package: the package copy, an operator file, one preset and one texture,
    // listed as the import lists them.
    void Install(const QString& base, const QByteArray& extra = QByteArray())
    {
        const SAddonFolders f = Folders();
        // The extra text is appended to the package text after the ppxml line.
        WriteFile(f.addons + base + ".araddon", PackageText(base, "ppxml=" + base.toUtf8() + ".xml\n" + extra));
        WriteFile(f.xml + base + ".xml", "<xml/>");
        WriteFile(f.settings + base + "_p.ini", "[a]\n");
        WriteFile(f.textures + base + "_t.dat", "123456");
        // The sizes match what was written: 6 bytes of "<xml/>", 5 of the preset and 6 of the
        // texture, while the package entry uses its actual file size.
        WriteList(f.addons + base + ".ini",
                  {{f.addons + base + ".araddon", QFileInfo(f.addons + base + ".araddon").size(), true, true},
                   {f.xml + base + ".xml", 6, true, true},
                   {f.settings + base + "_p.ini", 5, false, false},
                   {f.textures + base + "_t.dat", 6, false, true}});
    }

    // Captures stdout around the scan so a test can search the log of verdicts.
    std::string Scan(CAddonTable* table)
    {
        testing::internal::CaptureStdout();
        AddonLoadAllInformation(Folders(), table);
        return testing::internal::GetCapturedStdout();
    }

    QTemporaryDir m_Dir;
    QString m_User, m_Home;
    QStringList m_HomeBefore;
};

TEST_F(AddonFilesTest, OnlyTheFirst128PackagesInNameOrderAreExamined)
{
    // Three-digit padding makes name order match numeric order; only 128 packages are examined, so
    // p127 is the last entry and p128 never appears in the log. Without an installation list a
    // package is rejected with status 0.
    for (int i = 0; i < 130; ++i)
        WriteFile(Folders().addons + QString("p%1.araddon").arg(i, 3, 10, QChar('0')),
                  PackageText(QString("p%1").arg(i)));
    CAddonTable table;
    const std::string log = Scan(&table);
    EXPECT_EQ(table.m_Addons[127].name, "p127");
    EXPECT_EQ(table.m_Addons[0].status, 0);  // no installation list
    EXPECT_FALSE(table.m_Addons[0].valid);
    EXPECT_NE(log.find(" Addon 'p127' rejected"), std::string::npos);
    EXPECT_EQ(log.find("'p128'"), std::string::npos);
}

TEST_F(AddonFilesTest, ScanVerdicts)
{
    // A texture grown from 6 to 7 bytes gives status 2; a higher buildversion, a ppxml leaving the
    // folder and a presets value with a slash give status 1; only the untouched install is valid.
    Install("good");
    Install("changed");
    Install("newer", "buildversion=2822\n");
    Install("escape", "ppxml=../../.profile\n");
    Install("prefix", "presets=a/b\n");
    WriteFile(Folders().textures + "changed_t.dat", "1234567");
    WriteFile(Folders().settings + "good_p.ini", "[changed]\nx=1\n");  // presets are not size-checked
    CAddonTable table;
    const std::string log = Scan(&table);
    // Name order: changed, escape, good, newer, prefix.
    const int expected[][2] = {{0, 2}, {0, 1}, {1, 0}, {0, 1}, {0, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table.m_Addons[size_t(i)].valid, expected[i][0] == 1) << i;
        EXPECT_EQ(table.m_Addons[size_t(i)].status, expected[i][1]) << i;
    }
    // The log reports expected and actual size as 6/7, and only one such line may appear, since
    // good's edited preset must not be reported.
    const std::string line = " Addon File " + (Folders().textures + "changed_t.dat").toStdString() + " -> wrong size: 6/7";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(" Addon File "), log.rfind(" Addon File "));
    EXPECT_NE(log.find(" Addon 'good' accepted"), std::string::npos);
}

TEST_F(AddonFilesTest, CleanupDeletesOnlyUnlistedPresetAndTextureFiles)
{
    // Unlisted files are deleted from textures and settings, while listed files, the .tif and .jpg
    // beside a listed texture, and even an unlisted file in xml are kept.
    Install("kept");
    const SAddonFolders f = Folders();
    WriteFile(f.textures + "kept_t.tif", "tif");
    WriteFile(f.textures + "kept_t.jpg", "jpg");
    WriteFile(f.textures + "stray.dat", "x");
    WriteFile(f.settings + "stray.ini", "x");
    WriteFile(f.xml + "stray.xml", "x");
    testing::internal::CaptureStdout();
    AddonCleanupFiles(f);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFile::exists(f.textures + "stray.dat"));
    EXPECT_FALSE(QFile::exists(f.settings + "stray.ini"));
    for (const QString& kept : {f.textures + "kept_t.dat", f.textures + "kept_t.tif", f.textures + "kept_t.jpg",
                                f.settings + "kept_p.ini", f.xml + "stray.xml", f.xml + "kept.xml"})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_NE(log.find(" Removing: " + (f.textures + "stray.dat").toStdString()), std::string::npos);
}

TEST_F(AddonFilesTest, EmptyFoldersAreRemovedAfterTheLastAddon)
{
    // With no add-ons the emptied folders are removed. The README has no dot and is kept, so
    // settings and its parent addons stay; the log prints that folder and a 61-character
    // underscore rule.
    const SAddonFolders f = Folders();
    WriteFile(f.textures + "old.dat", "x");
    QDir().mkpath(f.xml);
    QDir().mkpath(f.settings);
    WriteFile(f.settings + "README", "no dot: stays");
    testing::internal::CaptureStdout();
    AddonCleanupFiles(f);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(QFileInfo::exists(f.textures));
    EXPECT_FALSE(QFileInfo::exists(f.xml));
    EXPECT_TRUE(QFileInfo::exists(f.settings + "README"));
    EXPECT_TRUE(QFileInfo::exists(f.addons));  // still holds "settings/"
    EXPECT_NE(log.find(f.settings.toStdString() + "\n"), std::string::npos);
    EXPECT_NE(log.find(std::string(61, '_')), std::string::npos);
}

// A moved user folder: lists naming the old folder still protect and validate the files.
TEST_F(AddonFilesTest, ListsOfAMovedUserFolderMapOntoTheCurrentOne)
{
    Install("moved");
    const SAddonFolders f = Folders();
    const SAddonFolders old("/old/home/Nevko/");
    // The rewritten list names the same files under another user folder; clean-up must keep them
    // and the scan must still accept the package.
    WriteList(f.addons + "moved.ini",
              {{old.addons + "moved.araddon", QFileInfo(f.addons + "moved.araddon").size(), true, true},
               {old.xml + "moved.xml", 6, true, true},
               {old.settings + "moved_p.ini", 5, false, false},
               {old.textures + "moved_t.dat", 6, false, true}});
    testing::internal::CaptureStdout();
    AddonCleanupFiles(f);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(QFile::exists(f.textures + "moved_t.dat"));
    EXPECT_TRUE(QFile::exists(f.settings + "moved_p.ini"));
    CAddonTable table;
    Scan(&table);
    EXPECT_TRUE(table.m_Addons[0].valid);
}

TEST_F(AddonFilesTest, ListedPathsOutsideTheAddonFoldersAreNeverUsed)
{
    const SAddonFolders f = Folders();
    QDir().mkpath(f.textures);
    struct Case {
        QString path;
        bool place;
    };
    // A listed path counts only if it maps to a non-empty path lying directly in an add-on folder:
    // ".." segments, subfolders, home files, relative paths and the addons folder's parent all
    // fail.
    const Case cases[] = {
        {f.textures + "a.dat", true},
        {f.addons + "a.araddon", true},
        {f.textures + "../../x", false},
        {f.textures + "sub/a.dat", false},
        {m_Home + ".profile", false},
        {"relative/Addons/textures/a.dat", false},
        {f.addons + "..", false},
    };
    for (const Case& c : cases) {
        const QString mapped = AddonMapListedPath(f, c.path);
        EXPECT_EQ(!mapped.isEmpty() && AddonPathIsInstalledPlace(f, mapped), c.place) << c.path.toStdString();
    }
    // A texture folder that is a symlink to the home folder is neither emptied nor a place.
    QDir(f.textures).removeRecursively();
    ASSERT_TRUE(QFile::link(m_Home, m_User + "Addons/textures"));
    // Through the link, a name inside textures resolves into home, so it is not an installed
    // place, and clean-up must leave .profile alone, which TearDown's snapshot confirms.
    EXPECT_FALSE(AddonPathIsInstalledPlace(f, f.textures + ".profile"));
    testing::internal::CaptureStdout();
    AddonCleanupFiles(f);
    testing::internal::GetCapturedStdout();
    QFile::remove(m_User + "Addons/textures");

    // A list naming a home file with its true size does not make the add-on valid.
    WriteFile(f.addons + "home.araddon", PackageText("home"));
    WriteList(f.addons + "home.ini", {{m_Home + ".profile", 5, true, true}});
    CAddonTable table;
    Scan(&table);
    // Status 2 is the same verdict the package with the changed texture got above.
    EXPECT_EQ(table.m_Addons[0].status, 2);
}

TEST(AddonNames, BareNamesAndListPaths)
{
    // A bare name has no separator of either kind, is not "." or "..", and holds no NUL; the empty
    // string counts as bare, and spaces or a leading ".." are allowed. AddonListPath replaces only
    // the last suffix, so ".v2" stays.
    for (const char* bare : {"", "a.xml", "..a", "a b.xml"})
        EXPECT_TRUE(AddonIsBareName(bare)) << bare;
    for (const char* notBare : {".", "..", "a/b.xml", "../../.profile", "/etc/passwd", "a\\b"})
        EXPECT_FALSE(AddonIsBareName(notBare)) << notBare;
    EXPECT_FALSE(AddonIsBareName(QString("a") + QChar(0) + "b"));
    EXPECT_EQ(AddonListPath("/u/Addons/Winter.v2.araddon"), "/u/Addons/Winter.v2.ini");
}

}  // namespace
