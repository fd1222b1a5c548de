// Batch resort pass: the mask filter, the names built from a mask and the copy that may
// delete its source.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/batchresort.h"

namespace {

// One row of the name table: the mask as typed, the series and image numbers passed to the naming,
// and the name the test expects back.
struct NameCase
{
    const char* mask;
    int series, image;
    const char* name;
};

TEST(BatchResort, NamesFromMasks)
{
    // The rows show the rules. The first run of # takes the series number and the second the image
    // number, each zero-padded to the run's width. A mask with no # gets both fields appended as
    // "_001_01". A mask with a single run gets only the image field appended, so "Serie#" with 4
    // and 7 gives "Serie4_07".
    const NameCase cases[] = {
        {"Name_###_##", 1, 1, "Name_001_01"},
        {"Name_###_##", 1, 2, "Name_001_02"},
        {"Name_###_##", 3, 100, "Name_003_100"},  // a wider number prints in full
        {"Urlaub", 2, 5, "Urlaub_002_05"},
        {"Serie#", 4, 7, "Serie4_07"},
        {"Serie#x", 4, 7, "Serie4x_07"},
        {"", 1, 1, "_001_01"},
        {"#-#-#-#-#-#-#-#", 5, 6, "5-6-0-0-0-0-0-0"},  // beyond six fields: zeros
        {"A##B##C", 12, 3, "A12B03C"},
        {"%d%s", 1, 1, "%d%s_001_01"},  // an unfiltered mask is literal text, never a format
    };
    // The mask goes through BatchResortPattern before BatchResortName; streaming c.mask names the
    // failing row.
    for (const NameCase& c : cases)
        EXPECT_EQ(BatchResortName(BatchResortPattern(QString::fromUtf8(c.mask)), c.series, c.image)
                      .toStdString(),
                  c.name)
            << c.mask;
}

TEST(BatchResort, MaskFilterReplacesForeignCharacters)
{
    // The percent sign, the slash and the non-ASCII letter each become an underscore, while
    // letters, digits and the space stay.
    EXPECT_EQ(BatchFilterResortMask(QString::fromUtf8("Trip %1/ä")), "Trip _1__");
    EXPECT_EQ(BatchFilterResortMask("Name_###_##"), "Name_###_##");
    // Dash, plus, parentheses, ampersand, dollar, space and # all pass unchanged.
    EXPECT_EQ(BatchFilterResortMask("a-b+(c)&$ #"), "a-b+(c)&$ #");
    EXPECT_EQ(BatchFilterResortMask("x.y\\z"), "x_y_z");
}

// A failing ASSERT_TRUE here only leaves Write, not the test. The QFile closes when f goes out of
// scope, so the data is on disk before the caller uses the file.
void Write(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(BatchResort, CopyDeletesSourceOnlyAfterAFullCopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    Write(d + "/a.NEF", "aaaa");
    Write(d + "/b.NEF", "bbbb");
    Write(d + "/taken.NEF", "old");

    // Without the delete flag the result is a plain copy and the source stays.
    EXPECT_EQ(BatchResortCopy(d + "/a.NEF", d + "/copy.NEF", false), eBatchResortCopied);
    EXPECT_TRUE(QFile::exists(d + "/a.NEF"));

    // With the flag the source is removed after the copy succeeds, and all four bytes of "aaaa"
    // arrive.
    EXPECT_EQ(BatchResortCopy(d + "/a.NEF", d + "/moved.NEF", true), eBatchResortCopiedAndMoved);
    EXPECT_FALSE(QFile::exists(d + "/a.NEF"));
    EXPECT_EQ(QFileInfo(d + "/moved.NEF").size(), 4);

    // An existing target keeps its content and the source stays.
    EXPECT_EQ(BatchResortCopy(d + "/b.NEF", d + "/taken.NEF", true), eBatchResortSkipped);
    EXPECT_TRUE(QFile::exists(d + "/b.NEF"));
    QFile taken(d + "/taken.NEF");
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    EXPECT_EQ(taken.readAll(), QByteArray("old"));

    // A missing folder: skipped, source kept.
    EXPECT_EQ(BatchResortCopy(d + "/b.NEF", d + "/none/b.NEF", true), eBatchResortSkipped);
    EXPECT_TRUE(QFile::exists(d + "/b.NEF"));
}

// The pass in a temporary folder: files of the source folder s/, copies below t/.
struct PassCase
{
    const char* what;
    QVector<SBatchResortSeries> series;  // file names relative to s/
    bool subfolder;
    bool deleteOriginals;
    QStringList existing;  // files already in t/ (relative), holding "old"
    QStringList copies;    // files expected in t/ afterwards (relative, sorted)
    QStringList sourcesLeft;
    // How many copies the pass is expected to report as skipped.
    int skipped;
};

TEST(BatchResort, PassNumbersSeriesFromTheLastAndKeepsSourcesOfSkippedCopies)
{
    const QStringList two = {"DSC_0100.NEF", "DSC_0101.NEF"};
    // Numbering runs from the last series. In the second row C gets 001, the inactive B still uses
    // up 002 without being copied, and A gets 003. In the third row Name_001_02.NEF already
    // exists, so DSC_0101.NEF is skipped and left in s/, while DSC_0100.NEF is moved.
    const PassCase cases[] = {
        {"one series, subfolder", {{"Sunset", true, two}}, true, false, {},
         {"Sunset/Name_001_01.NEF", "Sunset/Name_001_02.NEF"}, two, 0},
        {"the last series gets number 1, an inactive one uses up its number",
         {{"A", true, {"a.jpg"}}, {"B", false, {"b.jpg"}}, {"C", true, {"c.jpg"}}}, false, false, {},
         {"Name_001_01.jpg", "Name_003_01.jpg"}, {"a.jpg", "b.jpg", "c.jpg"}, 0},
        {"moved, except where the target exists", {{"S", true, two}}, false, true,
         {"Name_001_02.NEF"}, {"Name_001_01.NEF", "Name_001_02.NEF"}, {"DSC_0101.NEF"}, 1},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString s = dir.path() + "/s/", t = dir.path() + "/t";
        ASSERT_TRUE(QDir().mkpath(s) && QDir().mkpath(t));
        QVector<SBatchResortSeries> series = c.series;
        int files = 0;
        for (SBatchResortSeries& entry : series)
            for (QString& f : entry.files) {
                // Sizes 10, 11, 12 and so on give each source distinct content.
                Write(s + f, QByteArray(10 + files++, 'x'));
                // The entry now holds the full source path, which is what the pass copies from.
                f = s + f;
            }
        for (const QString& f : c.existing)
            Write(t + "/" + f, "old");
        QVector<int> done;
        // The default mask, so the names come out as Name_###_##.
        const SBatchResortResult result = BatchResortPass(
            series, {t, QString::fromLatin1(kBatchResortDefaultMask), c.subfolder, c.deleteOriginals},
            [&done](int i) { done << i; });

        QStringList copies;
        QDirIterator it(t, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            copies << it.next().mid(t.size() + 1);
        // Sorted because the iterator's order is not fixed.
        copies.sort();
        EXPECT_EQ(copies, c.copies);
        EXPECT_EQ(QDir(s).entryList(QDir::Files), c.sourcesLeft);
        EXPECT_EQ(result.skipped, c.skipped);
        EXPECT_EQ(done.size(), series.size());
        // The callback fires once per series, and first for the last series, matching the
        // numbering.
        EXPECT_EQ(done.value(0), series.size() - 1);
        // Targets that existed beforehand must still hold "old".
        for (const QString& f : c.existing) {
            QFile kept(t + "/" + f);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), QByteArray("old"));
        }
    }
}

TEST(BatchResort, ClosingLineCountsSkippedCopies)
{
    SBatchResortResult result;
    result.copied = 2;
    result.moved = 1;
    result.skipped = 4;
    // Copied and moved together make the 3 files reported as copied; skipped files are counted on
    // their own.
    EXPECT_EQ(BatchResortClosingLine(result),
              QString::fromUtf8("Umsortieren abgeschlossen: 3 Dateien kopiert, 4 übersprungen"));
}

}  // namespace
