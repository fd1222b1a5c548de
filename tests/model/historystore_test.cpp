// History of results on disk: entry and thumbnail names, the index, validity, doubles, the
// limits, clearing, the thumbnail size and a fixed entry file the readers must understand.
#include "model/historystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every entry is created with this fixed moment, so the stored day number, date and time do not
// depend on when the tests run.
const QDateTime kNow(QDate(2024, 5, 17), QTime(14, 30, 5));

// m_Dir is declared before m_Store, so the temporary directory exists before the store's folder
// path is built from it; members are constructed in declaration order.
class HistoryStore : public ::testing::Test
{
protected:
    QTemporaryDir m_Dir;
    CHistoryStore m_Store{CHistoryStore::FolderOfUserFolder(m_Dir.path() + QStringLiteral("/"))};

    // An existing file in the temporary folder.
    QString File(const QString& name)
    {
        // The files hold one byte and stay on disk, because entry validity later depends on the
        // paths it refers to existing.
        const QString path = m_Dir.path() + QStringLiteral("/") + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return path;
    }
    // Images sets bSeriesOpen and Project sets bProject; this choice decides which list
    // CreateLists puts an entry in.
    static SHistoryEntryData Images(const QStringList& paths)
    {
        SHistoryEntryData data;
        data.bSeriesOpen = true;
        data.imagePaths = paths;
        return data;
    }
    static SHistoryEntryData Project(const QString& path)
    {
        SHistoryEntryData data;
        data.bProject = true;
        data.strProjectPath = path;
        return data;
    }
    // Creates an entry the way the main window does: write, remove doubles, limits.
    int Add(const SHistoryEntryData& data)
    {
        // CreateEntry has already advanced the index, so RemoveDoubles receives the number just
        // assigned. Cleanup runs last, so the limits count only the entries left after doubles are
        // removed.
        const int number = m_Store.CreateEntry(data, kNow);
        m_Store.RemoveDoubles(m_Store.Index());
        m_Store.Cleanup(false);
        return number;
    }
    QStringList List(bool projects)
    {
        QStringList p, i;
        m_Store.CreateLists(&p, &i, true, true);
        return projects ? p : i;
    }
};

// The first entry gets number 1, and its file name is hist_ followed by nine zero-padded digits.
TEST_F(HistoryStore, FirstEntryNamesAndIndex)
{
    EXPECT_EQ(m_Store.Index(), 0);
    SHistoryEntryData data = Images({File("a.tif")});
    data.bHasMaster = true;
    data.strCameraData = QStringLiteral("Maker Cam");
    data.uiWidth = 6000;
    data.uiHeight = 4000;
    EXPECT_EQ(Add(data), 1);
    const QString entry = m_Store.Folder() + QStringLiteral("hist_000000001.ini");
    EXPECT_EQ(m_Store.EntryFile(1), entry);
    EXPECT_TRUE(QFileInfo::exists(entry));
    EXPECT_EQ(CHistoryStore::ThumbnailFile(entry), m_Store.Folder() + QStringLiteral("image_000000001.png"));
    // The thumbnail name swaps the hist_ prefix and .ini extension for image_ and .png, and
    // accepts upper case as input, as HIST_000000002.INI shows.
    EXPECT_EQ(CHistoryStore::ThumbnailFile(QStringLiteral("/h/HIST_000000002.INI")),
              QStringLiteral("/h/image_000000002.png"));
    // Folders keep their names, whatever they hold.
    EXPECT_EQ(CHistoryStore::ThumbnailFile(QStringLiteral("/a/hist_old.ini/hist_000000003.ini")),
              QStringLiteral("/a/hist_old.ini/image_000000003.png"));
    EXPECT_EQ(m_Store.Index(), 1);
    // The last number used is stored under the Index key in index.ini inside the store folder.
    EXPECT_EQ(QSettings(m_Store.Folder() + QStringLiteral("index.ini"), QSettings::IniFormat)
                  .value(QStringLiteral("Index")).toInt(), 1);

    // The keys as stored, read with plain settings (a renamed key fails here).
    QSettings s(entry, QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("IsProject")).toBool(), false);
    // An image entry writes no ProjectPath key at all, rather than an empty one.
    EXPECT_FALSE(s.contains(QStringLiteral("ProjectPath")));
    EXPECT_EQ(s.value(QStringLiteral("ProductFamily")).toInt(), 3);
    EXPECT_EQ(s.value(QStringLiteral("NumberOfDay")).toLongLong(), kNow.date().toJulianDay());
    EXPECT_EQ(s.value(QStringLiteral("Images")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("ImagePath_00000")).toString(), data.imagePaths.at(0));
    EXPECT_EQ(s.value(QStringLiteral("CameraData")).toString(), QStringLiteral("Maker Cam"));
    EXPECT_EQ(s.value(QStringLiteral("Width")).toInt(), 6000);
    EXPECT_EQ(s.value(QStringLiteral("Height")).toInt(), 4000);
    EXPECT_FALSE(s.value(QStringLiteral("Date")).toString().isEmpty());
    EXPECT_FALSE(s.value(QStringLiteral("Time")).toString().isEmpty());
    // EntryTimeDate joins the stored Date and Time texts with a comma and a space.
    EXPECT_EQ(CHistoryStore::EntryTimeDate(entry),
              s.value(QStringLiteral("Date")).toString() + QStringLiteral(", ") +
                  s.value(QStringLiteral("Time")).toString());
}

// An entry file as the program writes it, committed as text: the readers must understand it.
TEST_F(HistoryStore, ReadersOfAFixedEntryFile)
{
    // The entry is written by hand with two image paths, so the test checks the readers against a
    // fixed text and not against what CreateEntry happens to write.
    const QString a = File("a.tif");
    const QString b = File("b.tif");
    QDir().mkpath(m_Store.Folder());
    const QString entry = m_Store.EntryFile(7);
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("[General]\nIsProject=false\nDate=Friday 17 May 2024\n"
                              "Time=14:30:05 UTC\nNumberOfDay=2460448\nProductFamily=3\n"
                              "ImagePath_00000=%1\nImagePath_00001=%2\nImages=2\n"
                              "CameraData=Maker Cam\nWidth=640\nHeight=480\n")
                   .arg(a, b).toUtf8());
    file.close();
    EXPECT_TRUE(CHistoryStore::IsEntryValid(entry));
    EXPECT_FALSE(CHistoryStore::IsEntryProject(entry));
    EXPECT_EQ(CHistoryStore::EntryImages(entry), 2);
    EXPECT_EQ(CHistoryStore::EntryFilePaths(entry), QStringList({a, b}));
    EXPECT_EQ(CHistoryStore::EntryWidth(entry), 640);
    EXPECT_EQ(CHistoryStore::EntryHeight(entry), 480);
    EXPECT_EQ(CHistoryStore::EntryJulianDay(entry), 2460448);
    EXPECT_EQ(CHistoryStore::EntryProductFamily(entry), 3);
    EXPECT_EQ(CHistoryStore::EntryCameraData(entry), QStringLiteral("Maker Cam"));
    EXPECT_EQ(CHistoryStore::EntryTimeDate(entry), QStringLiteral("Friday 17 May 2024, 14:30:05 UTC"));
    EXPECT_EQ(CHistoryStore::EntryProjectPath(entry), QString());

    // The defaults of missing keys.
    const QString empty = m_Store.EntryFile(8);
    // Entry 8 was never written, so each reader falls back to its default: one image, -1 for
    // width, height and product family, and an empty path list.
    EXPECT_EQ(CHistoryStore::EntryImages(empty), 1);
    EXPECT_EQ(CHistoryStore::EntryWidth(empty), -1);
    EXPECT_EQ(CHistoryStore::EntryHeight(empty), -1);
    EXPECT_EQ(CHistoryStore::EntryJulianDay(empty), 134217727);
    EXPECT_EQ(CHistoryStore::EntryProductFamily(empty), -1);
    EXPECT_TRUE(CHistoryStore::EntryFilePaths(empty).isEmpty());
    // Both Date and Time are empty for a missing file, so only the ", " separator remains.
    EXPECT_EQ(CHistoryStore::EntryTimeDate(empty), QStringLiteral(", "));
}

// The cases show what validity needs. IsProject and ProductFamily 3 must both be present. An image
// entry also needs an Images count that matches its existing ImagePath files, and zero images with
// no paths passes. A project entry needs a ProjectPath to an existing file.
TEST_F(HistoryStore, Validity)
{
    const QString image = File("a.tif");
    const QString project = File("p.nevko");
    QDir().mkpath(m_Store.Folder());
    struct SCase { const char* text; bool valid; };
    const SCase cases[] = {
        {"IsProject=false\nProductFamily=3\nImages=1\nImagePath_00000=%1\n", true},
        {"IsProject=false\nProductFamily=3\nImages=0\n", true},
        {"IsProject=false\nProductFamily=2\nImages=0\n", false},
        {"ProductFamily=3\nImages=0\n", false},
        {"IsProject=false\nImages=0\n", false},
        {"IsProject=false\nProductFamily=3\n", false},  // no Images
        {"IsProject=false\nProductFamily=3\nImages=2\nImagePath_00000=%1\n", false},
        {"IsProject=false\nProductFamily=3\nImages=1\nImagePath_00000=%1.gone\n", false},
        {"IsProject=true\nProductFamily=3\nProjectPath=%2\n", true},
        {"IsProject=true\nProductFamily=3\nProjectPath=%2.gone\n", false},
        {"IsProject=true\nProductFamily=3\n", false},
    };
    int number = 1;
    for (const SCase& c : cases) {
        const QString entry = m_Store.EntryFile(number++);
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // replace fills in only the placeholders a case contains, and cases without them pass
        // through unchanged.
        file.write(QString::fromLatin1(c.text)
                       .replace(QStringLiteral("%1"), image)
                       .replace(QStringLiteral("%2"), project)
                       .toUtf8());
        file.close();
        EXPECT_EQ(CHistoryStore::IsEntryValid(entry), c.valid) << c.text;
    }
    // A number that was never written gives an invalid entry, not an error.
    EXPECT_FALSE(CHistoryStore::IsEntryValid(m_Store.EntryFile(99)));
}

// Two entries are doubles only when they list the same images in the same order, and then the
// older one is removed. The reversed list b, a counts as a different entry.
TEST_F(HistoryStore, DoublesByImagesAndOrder)
{
    const QString a = File("a.tif");
    const QString b = File("b.tif");
    const QString p = File("p.nevko");
    Add(Images({a, b}));
    Add(Images({a, b}));
    EXPECT_EQ(List(false), QStringList({m_Store.EntryFile(2)}));  // the newer stays
    Add(Images({b, a}));
    EXPECT_EQ(List(false).size(), 2);
    // The same project saved twice with the same images: one entry, the newer.
    SHistoryEntryData saved = Project(p);
    saved.bSeriesOpen = true;
    saved.imagePaths = {a, b};
    Add(saved);
    Add(saved);
    // Entry 4 was removed as the older double of 5. Image entries 2 and 3 remain, since a project
    // never doubles an image entry.
    EXPECT_EQ(List(true), QStringList({m_Store.EntryFile(5)}));
    EXPECT_EQ(List(false).size(), 2);  // a project is no double of an image entry
    // Removing doubles does not lower the index; the next entry would still get number 6.
    EXPECT_EQ(m_Store.Index(), 5);
}

// The 70 entries are made with CreateEntry alone, so nothing is removed. Odd i gives project
// entries with the even numbers 2 to 70, which is 35 of them, appended after the existing "kept".
// With the fourth argument false the image list stays empty, and the callback receives 64/70 and
// then 1.
TEST_F(HistoryStore, ListsAppendByKindAndReportProgress)
{
    const QString a = File("a.tif");
    const QString p = File("p.nevko");
    for (int i = 0; i < 70; ++i) {
        SHistoryEntryData data = i % 2 ? Project(p) : Images({a});
        m_Store.CreateEntry(data, kNow);
    }
    QStringList projects{QStringLiteral("kept")};
    QStringList images;
    std::vector<float> fractions;
    m_Store.CreateLists(&projects, &images, true, false, [&](float f) { fractions.push_back(f); });
    EXPECT_EQ(projects.size(), 36);
    EXPECT_EQ(projects.at(0), QStringLiteral("kept"));
    EXPECT_EQ(projects.at(1), m_Store.EntryFile(2));
    EXPECT_TRUE(images.isEmpty());
    EXPECT_EQ(fractions, std::vector<float>({64.f / 70.f, 1.f}));
}

TEST_F(HistoryStore, LimitsRemoveOnlyTheOldestOfTheirKind)
{
    const QString image = File("a.tif");
    QStringList projects;
    // One more project file than the limit allows, so the last one can push the count over it.
    for (int i = 0; i <= CHistoryStore::kMaxProjectEntries; ++i)
        projects << File(QStringLiteral("p%1.nevko").arg(i));
    m_Store.CreateEntry(Images({image}), kNow);  // number 1, an image entry
    for (int i = 0; i < CHistoryStore::kMaxProjectEntries; ++i)
        m_Store.CreateEntry(Project(projects.at(i)), kNow);  // 2 .. 101
    // Thumbnails are made by hand so the test can see that the removed entry loses its thumbnail
    // while a kept entry's thumbnail stays.
    File(QStringLiteral("History/image_000000002.png"));
    File(QStringLiteral("History/image_000000003.png"));
    // Entry 102 makes the project count one too many, so Cleanup deletes project 2, the oldest of
    // its kind. Image entry 1 is older still but stays, because each limit counts only its own
    // kind.
    EXPECT_EQ(Add(Project(projects.last())), 102);
    EXPECT_FALSE(QFileInfo::exists(m_Store.EntryFile(2)));
    EXPECT_FALSE(QFileInfo::exists(m_Store.Folder() + QStringLiteral("image_000000002.png")));
    EXPECT_TRUE(QFileInfo::exists(m_Store.EntryFile(3)));
    EXPECT_TRUE(QFileInfo::exists(m_Store.Folder() + QStringLiteral("image_000000003.png")));
    EXPECT_EQ(List(true).size(), CHistoryStore::kMaxProjectEntries);
    EXPECT_EQ(List(false), QStringList({m_Store.EntryFile(1)}));

    // 250 more image entries: the oldest image entry (number 1) goes.
    for (int i = 0; i < CHistoryStore::kMaxImageEntries - 1; ++i)
        m_Store.CreateEntry(Images({File(QStringLiteral("i%1.tif").arg(i))}), kNow);
    // CreateEntry applies no limits, so the image list reaches the limit exactly: entry 1 plus the
    // entries just made.
    EXPECT_EQ(List(false).size(), CHistoryStore::kMaxImageEntries);
    // The new image goes one over the limit, so Cleanup removes number 1 and keeps 103, the oldest
    // image entry that remains.
    Add(Images({File(QStringLiteral("last.tif"))}));
    EXPECT_FALSE(QFileInfo::exists(m_Store.EntryFile(1)));
    EXPECT_TRUE(QFileInfo::exists(m_Store.EntryFile(103)));
    EXPECT_EQ(List(false).size(), CHistoryStore::kMaxImageEntries);
    EXPECT_EQ(List(true).size(), CHistoryStore::kMaxProjectEntries);
}

TEST_F(HistoryStore, InvalidEntriesAreNotCountedNorRemovedByTheLimits)
{
    const QString p = File("p.nevko");
    // Entry 1 refers to a project file that is deleted right after, and numbers 2 to 101 point to
    // paths that never existed, so all of them are invalid.
    m_Store.CreateEntry(Project(File("gone.nevko")), kNow);
    QFile::remove(m_Dir.path() + QStringLiteral("/gone.nevko"));
    for (int i = 0; i < CHistoryStore::kMaxProjectEntries; ++i)
        m_Store.CreateEntry(Project(p + QString::number(i)), kNow);  // invalid too
    // Only 102 is valid, so the project count stays under the limit and Cleanup deletes nothing,
    // not even the old invalid entries.
    Add(Project(p));
    EXPECT_TRUE(QFileInfo::exists(m_Store.EntryFile(1)));
    EXPECT_EQ(List(true), QStringList({m_Store.EntryFile(102)}));
}

TEST_F(HistoryStore, ThumbnailSizes)
{
    struct SCase { int w, h, tw, th; };
    // 6000x4000 gives 273x182 and keeps the 3:2 ratio, and 100x100 is scaled up to 223x223. A zero
    // width gives 0x0. The outputs start at -1, so the test also shows that they are written.
    const SCase cases[] = {{6000, 4000, 273, 182}, {100, 100, 223, 223}, {0, 10, 0, 0}};
    for (const SCase& c : cases) {
        int tw = -1, th = -1;
        CHistoryStore::ThumbnailSize(c.w, c.h, &tw, &th);
        EXPECT_EQ(tw, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(th, c.th) << c.w << "x" << c.h;
    }
}

// ClearAll deletes the entry files, their thumbnails and index.ini, but leaves files it did not
// create and the folder itself. Numbering then starts at 1 again.
TEST_F(HistoryStore, ClearAllKeepsForeignFilesAndRestartsAtOne)
{
    const QString a = File("a.tif");
    Add(Images({a}));
    Add(Images({a, a}));
    File(QStringLiteral("History/image_000000002.png"));
    const QString foreign = File(QStringLiteral("History/notes.txt"));
    m_Store.ClearAll();
    EXPECT_TRUE(QFileInfo::exists(foreign));
    EXPECT_TRUE(QFileInfo(m_Store.Folder()).isDir());
    // Only notes.txt remains, so index.ini has been removed as well.
    EXPECT_EQ(QDir(m_Store.Folder()).entryList(QDir::Files), QStringList({QStringLiteral("notes.txt")}));
    EXPECT_EQ(m_Store.Index(), 0);
    EXPECT_EQ(Add(Images({a})), 1);
}

TEST_F(HistoryStore, UnwritableFolderWritesNothingAndStaysQuietOtherwise)
{
    // A file where the folder should be: nothing can be written, nothing throws.
    const QString blocker = File("blocked");
    // The store folder would lie below a plain file, so no folder or file can be created there.
    CHistoryStore store(blocker + QStringLiteral("/History"));
    // CreateEntry still returns 1, yet neither the entry nor the index is stored, and the index
    // reads 0 again afterwards.
    EXPECT_EQ(store.CreateEntry(Images({blocker}), kNow), 1);
    EXPECT_FALSE(QFileInfo::exists(store.EntryFile(1)));
    EXPECT_EQ(store.Index(), 0);
}

}  // namespace
