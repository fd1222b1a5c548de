// Batch grouping on real photos: a folder holding the focus-stack, ring and room series is
// scanned in load order, decoded through the image loader and grouped automatically one
// image at a time; fixed groups of three split seven images 3, 3, 1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "model/batchgrouping.h"
#include "model/batchscan.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imageloader.h"
#include "modeltestsupport.h"

namespace {

using modeltest::EnsureApplication;
using modeltest::ProgressCapture;

const QString kTestData = QStringLiteral(NEVKO_TESTDATA_DIR);

// Copies every file of the test-data folder sub into folder.
void CopyFolder(const QString& sub, const QString& folder)
{
    const QDir source(kTestData + QLatin1Char('/') + sub);
    for (const QString& name : source.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(source.filePath(name), folder + QLatin1Char('/') + name)) << name.toStdString();
}

// The groups the window would build: each series with the file names of its images.
struct Grouping
{
    std::vector<std::unique_ptr<CExposureSeries>> series;
    QVector<CExposureSeries*> list;
    int dropped = 0;
};

// Decodes the files (load order) and groups each record as it comes, like the window.
void Group(const QStringList& files, int groupSize, Grouping* out)
{
    ProgressCapture progress;
    CImageLoader loader;
    for (const QString& f : files)
        loader.Enqueue(f, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        FIBITMAP* bitmap = loader.m_vecBitmaps[i];
        loader.m_vecBitmaps[i] = nullptr;
        auto record = std::make_unique<CExposureBatch>();
        const bool ok = record->Load(files[i], bitmap) && record->Prepare(bitmap, loader.m_vecPreviewLuminance[i]);
        if (ok && groupSize == 0)
            record->SetDateTime(bitmap);
        if (bitmap)
            FreeImage_Unload(bitmap);
        if (!ok) {
            ++out->dropped;
            continue;
        }
        const int place = BatchPlaceRecord(out->list, record.get(), groupSize);
        if (place == kBatchDropRecord) {
            ++out->dropped;
            continue;
        }
        if (place == kBatchNewSeries) {
            out->series.push_back(std::make_unique<CExposureSeries>(false));
            out->list.push_back(out->series.back().get());
            out->series.back()->AddExposure(record.release());
        } else {
            out->list[place]->AddExposure(record.release());
        }
    }
}

QStringList Names(const CExposureSeries& s)
{
    QStringList names;
    for (int i = 0; i < s.GetCount(); ++i)
        names << s.GetFileName(i).mid(s.GetFileName(i).lastIndexOf(QLatin1Char('/')) + 1);
    names.sort();
    return names;
}

class BatchGroupingPhotos : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_Saved = IExposure::sm_Options;
        // The batch keeps preview-size records; the similarity compares them.
        IExposure::sm_Options.bPreviewMode = true;
    }
    void TearDown() override { IExposure::sm_Options = m_Saved; }
    SExposureOptions m_Saved;
};

TEST_F(BatchGroupingPhotos, MixedFolderGroupsEachShootOnItsOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* sub : {"focus-pcb-depthmap", "focus-ring", "exposure-room"})
        CopyFolder(QString::fromLatin1(sub), dir.path());
    const QStringList files = BatchFilterFiles(BatchListFolder(dir.path(), false), kBatchKindAll, QString());
    ASSERT_EQ(files.size(), 23);

    Grouping g;
    Group(files, 0, &g);
    ASSERT_FALSE(g.list.isEmpty());
    int pcb = -1, ring = -1;
    for (int i = 0; i < g.list.size(); ++i) {
        const QStringList names = Names(*g.list[i]);
        // No series mixes sizes or extension case.
        const QString ext = names.first().section(QLatin1Char('.'), -1);
        for (const QString& n : names)
            EXPECT_EQ(n.section(QLatin1Char('.'), -1), ext) << names.join(' ').toStdString();
        if (names.first().startsWith(QLatin1String("pcb_")))
            pcb = i;
        if (names.first().startsWith(QLatin1String("step")))
            ring = i;
        for (const QString& n : names)
            EXPECT_EQ(n.left(3), names.first().left(3)) << names.join(' ').toStdString();
    }
    ASSERT_GE(pcb, 0);
    ASSERT_GE(ring, 0);
    EXPECT_EQ(g.list[pcb]->GetCount(), 10) << Names(*g.list[pcb]).join(' ').toStdString();
    EXPECT_EQ(g.list[ring]->GetCount(), 6) << Names(*g.list[ring]).join(' ').toStdString();
}

TEST_F(BatchGroupingPhotos, FixedGroupsOfThreeOverSevenImages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    CopyFolder(QStringLiteral("exposure-room"), dir.path());
    const QStringList files = BatchFilterFiles(BatchListFolder(dir.path(), false), kBatchKindJpeg, QString());
    ASSERT_EQ(files.size(), 7);
    Grouping g;
    Group(files, 3, &g);
    ASSERT_EQ(g.list.size(), 3);
    EXPECT_EQ(g.list[0]->GetCount(), 3);
    EXPECT_EQ(g.list[1]->GetCount(), 3);
    EXPECT_EQ(g.list[2]->GetCount(), 1);
    EXPECT_EQ(g.dropped, 0);
}

}  // namespace
