// Batch output names: the format lists of both modes, the collision rule on the name
// actually written, series titles and the run's progress line.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "model/batchnames.h"

namespace {

// Creates an empty file at path, since BatchOutputPath only tests whether the name exists; an
// ASSERT failure here ends only this helper, not the calling test.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(BatchNames, FormatListsFollowTheMode)
{
    const QVector<SBatchFormatEntry> finished = BatchFormatEntries(0);
    ASSERT_EQ(finished.size(), 9);
    EXPECT_STREQ(finished[0].label, "TIF 8-Bit (*.tif)");
    EXPECT_STREQ(finished[1].extension, ".jpg");
    EXPECT_STREQ(finished[7].extension, ".tif32");
    EXPECT_STREQ(finished[8].label, "Portable Floatmap 32-Bit (*.pfm)");

    const QVector<SBatchFormatEntry> hdr = BatchFormatEntries(1);
    ASSERT_EQ(hdr.size(), 4);
    const char* expected[] = {".hdr", ".exr", ".tif32", ".pfm"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(hdr[i].extension, expected[i]);
    EXPECT_STREQ(hdr[0].label, "Radiance RGBE (*.hdr)");
    // A mode other than 0 and 1 also gives four entries, the same count as mode 1.
    EXPECT_EQ(BatchFormatEntries(7).size(), 4);
}

TEST(BatchNames, OutputPathCountsPastEveryWrittenName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString d = dir.path();
    EXPECT_EQ(BatchOutputPath(d, "Title", ".tif"), d + "/Title.tif");
    Touch(d + "/Title.tif");
    // Once the bare name exists, counting starts at _0, so the second file gets Title_0.tif rather
    // than Title_1.tif.
    EXPECT_EQ(BatchOutputPath(d, "Title", ".tif"), d + "/Title_0.tif");
    Touch(d + "/Title_0.tif");
    EXPECT_EQ(BatchOutputPath(d, "Title", ".tif"), d + "/Title_1.tif");
    // ".tif32" is written as ".tif": the test is on that name, the path keeps the tag.
    EXPECT_EQ(BatchOutputPath(d, "Title", ".tif32"), d + "/Title_1.tif32");
    // Another extension does not collide.
    EXPECT_EQ(BatchOutputPath(d, "Title", ".jpg"), d + "/Title.jpg");
    // Counters grow past ten without leading zeros.
    for (int i = 1; i <= 10; ++i)
        Touch(d + QStringLiteral("/T_%1.png").arg(i));
    Touch(d + "/T.png");
    Touch(d + "/T_0.png");
    // T.png and T_0 through T_10 all exist, so the first free counter is 11, written as T_11 with
    // no padding.
    EXPECT_EQ(BatchOutputPath(d, "T", ".png"), d + "/T_11.png");
}

TEST(BatchNames, TitleCarriesSourceExtensionOnlyInAutomaticGrouping)
{
    EXPECT_EQ(BatchSeriesTitle("M", "IMG_0001.CR2", 0, true), "M_CR2");
    EXPECT_EQ(BatchSeriesTitle("M", "DSC_0100.NEF", 0, true), "M_NEF");
    // Only the last suffix of a.b.jpg is appended; a nonzero third argument or false as the fourth
    // leaves the bare title.
    EXPECT_EQ(BatchSeriesTitle("M", "a.b.jpg", 0, true), "M_jpg");
    EXPECT_EQ(BatchSeriesTitle("M", "IMG_0001.CR2", 0, false), "M");
    EXPECT_EQ(BatchSeriesTitle("M", "IMG_0001.CR2", 3, true), "M");
}

// A counts case: images handled, active images, milliseconds summed over the handled ones, and the
// expected line.
struct LineCase
{
    int handled, active;
    double summedMs;
    const char* line;
};

TEST(BatchNames, ProgressLineEstimatesRemainingTime)
{
    // For example, 3 of 10 handled in 90000 ms is 30000 ms each, and 7 remaining give 210 s, which
    // is 3 minutes 30 seconds. 59900 ms truncates to 59 seconds. A whole minute keeps a trailing
    // space. When all are handled, or the estimate is under a second, the time part is left out.
    const LineCase cases[] = {
        {3, 10, 90000.0, "3/10 abgeschlossen - geschätze Restzeit: 3 Minuten 30 Sekunden"},
        {1, 2, 60000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute "},
        {1, 2, 59900.0, "1/2 abgeschlossen - geschätze Restzeit: 59 Sekunden"},
        {1, 2, 61000.0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde"},
        {1, 3, 60000.0, "1/3 abgeschlossen - geschätze Restzeit: 2 Minuten "},
        {2, 2, 50000.0, "2/2 abgeschlossen"},
        {1, 2, 999.0, "1/2 abgeschlossen"},
    };
    for (const LineCase& c : cases)
        EXPECT_EQ(BatchProgressLine(c.handled, c.active, c.summedMs).toStdString(), c.line);
}

}  // namespace
