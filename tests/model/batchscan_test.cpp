// Batch folder scan: the file kinds of the extension filter, the load order and the name
// filter, on files made in a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/batchscan.h"

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

// The file name part of each path, for readable expectations.
QStringList Names(const QStringList& paths)
{
    QStringList names;
    for (const QString& p : paths)
        names << p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
    return names;
}

struct KindCase
{
    const char* path;
    int mask;
    bool passes;
};

TEST(BatchScan, KindFilterMatchesEndingsOfEachEntry)
{
    const KindCase cases[] = {
        {"/p/IMG_01.JPG", kBatchKindJpeg, true},
        {"/p/scan.tif32", kBatchKindTiff, true},
        {"/p/photo.jpg.txt", kBatchKindAll, false},
        {"/p/photojpg", kBatchKindJpeg, false},  // no dot before the ending
        {"/p/a.BMP", kBatchKindAll, true},
        {"/p/a.bmp", kBatchKindJpeg | kBatchKindTiff | kBatchKindHdr | kBatchKindRaw | kBatchKindPng, false},
        {"/p/a.NEF", kBatchKindRaw, true},
        {"/p/a.nef", kBatchKindJpeg, false},
        {"/p/a.exr", kBatchKindHdr, true},
        {"/p/a.png", kBatchKindPng, true},
        {"/p/a.jpg", kBatchKindPng, false},
        {"/p/a.wdp", kBatchKindJpeg, true},
        {"/p/a.sgi", kBatchKindOther, true},
    };
    for (const KindCase& c : cases)
        EXPECT_EQ(BatchPathPassesFilters(QString::fromUtf8(c.path), BatchEndingsForMask(c.mask), QString()),
                  c.passes)
            << c.path << " mask " << c.mask;
}

TEST(BatchScan, NameFilterSearchesOnlyTheNameFromTheLastSlash)
{
    const QStringList all = BatchEndingsForMask(kBatchKindAll);
    EXPECT_TRUE(BatchPathPassesFilters("/photos/IMG_0001.CR2", all, "img"));
    EXPECT_FALSE(BatchPathPassesFilters("/img/DSC_1.CR2", all, "img"));
    // The slash belongs to the name: "/img" finds names that begin with img.
    EXPECT_TRUE(BatchPathPassesFilters("/a/Img_2.jpg", all, "/img"));
    EXPECT_FALSE(BatchPathPassesFilters("/a/my_img.jpg", all, "/img"));
    // The filter never rescues a file of the wrong kind.
    EXPECT_FALSE(BatchPathPassesFilters("/a/img.txt", all, "img"));
}

TEST(BatchScan, FolderListsInDescendingCaseInsensitiveOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    for (const char* n : {"a.jpg", "B.jpg", "c.jpg", "nodot", ".hidden.jpg"})
        Touch(root + "/" + n);
    ASSERT_TRUE(QDir(root).mkdir("sub"));
    Touch(root + "/sub/d.jpg");
    Touch(root + "/sub/A0.jpg");

    const QStringList flat = BatchListFolder(root, false);
    EXPECT_EQ(Names(flat), (QStringList{"c.jpg", "B.jpg", "a.jpg"}));
    EXPECT_EQ(flat.first(), root + "/c.jpg");

    // Recursive: every depth, ordered together by full path; files without a dot are kept
    // by the walk and then dropped by the kind filter.
    const QStringList deep = BatchListFolder(root, true);
    EXPECT_EQ(Names(deep), (QStringList{"d.jpg", "A0.jpg", "nodot", "c.jpg", "B.jpg", "a.jpg"}));
    EXPECT_EQ(Names(BatchFilterFiles(deep, kBatchKindJpeg, QString())),
              (QStringList{"d.jpg", "A0.jpg", "c.jpg", "B.jpg", "a.jpg"}));
    EXPECT_TRUE(BatchFilterFiles(deep, kBatchKindPng, QString()).isEmpty());

    EXPECT_TRUE(BatchListFolder(QString(), false).isEmpty());
    EXPECT_TRUE(BatchListFolder(root + "/missing", true).isEmpty());
}

TEST(BatchScan, GreaterThanComparesLowerCase)
{
    EXPECT_TRUE(BatchCaseInsensitiveGreaterThan("b.jpg", "A.jpg"));
    EXPECT_FALSE(BatchCaseInsensitiveGreaterThan("A.jpg", "b.jpg"));
    EXPECT_FALSE(BatchCaseInsensitiveGreaterThan("a.jpg", "A.JPG"));
}

}  // namespace
