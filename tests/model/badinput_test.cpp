// The bad-input reproducers of the shared test data: each hostile or damaged image file,
// opened alone and inside a series of shared photos, gives a message naming it, nothing
// crashes, memory stays bounded and the other files load; the damaged project is refused.
#include "model/exposureseries.h"
#include "model/imagedecoder.h"
#include "model/imagefileinput.h"
#include "modeltestsupport.h"

#include "engine/RZ_calc.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

const QString kBadDir = QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input/");

QStringList BadImages()
{
    QStringList files = QDir(kBadDir).entryList(QDir::Files, QDir::Name);
    files.removeAll(QStringLiteral("README.md"));
    QStringList images;
    for (const QString& f : files)
        if (!f.endsWith(QStringLiteral(".ini")))
            images << kBadDir + f;
    return images;
}

std::uint64_t PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024u;
}

bool HasErrorNaming(modeltest::ProgressCapture& progress, const QString& name)
{
    for (const SMessage& m : progress.Messages())
        if (m.level == 2 && m.text.contains(name))
            return true;
    return false;
}

class BadInput : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override
    {
        m_Images = BadImages();
        if (m_Images.isEmpty())
            GTEST_SKIP() << "no bad-input reproducers in the shared test data";
    }
    QStringList m_Images;
};

}  // namespace

// Alone: every reproducer is refused with a message naming it, or loads as a picture
// within the size rules; the process's peak memory grows by far less than any of them asks.
TEST_F(BadInput, EachFileAloneGivesItsMessage)
{
    const std::uint64_t peakBefore = PeakResidentBytes();
    for (const QString& path : m_Images) {
        const QString name = QFileInfo(path).fileName();
        SCOPED_TRACE(name.toStdString());
        modeltest::ProgressCapture progress;
        FIBITMAP* b = LoadImageToFiBitmap(path);
        if (b) {
            // Only a valid picture may load: the BMP through Qt's reader, the valid PICT.
            EXPECT_TRUE(name.startsWith(QStringLiteral("bmp_valid")) || name.startsWith(QStringLiteral("pict_valid")));
            EXPECT_LE(FreeImage_GetWidth(b), kMaxImageSide);
            EXPECT_LE(FreeImage_GetHeight(b), kMaxImageSide);
            FreeImage_Unload(b);
        } else {
            EXPECT_TRUE(HasErrorNaming(progress, name));
        }
    }
    EXPECT_LT(PeakResidentBytes() - peakBefore, std::uint64_t(1) << 30);
}

// Inside a series of shared photos: the photos form the series, each bad file is reported.
TEST_F(BadInput, SeriesOfSharedPhotosKeepsItsPictures)
{
    CExposureSeries series(false);
    series.m_LoadOptions.alignmentGroup = false;
    series.m_LoadOptions.optimizeGroup = false;
    QVector<SExposure> records;
    for (int i = 0; i < 3; ++i) {
        SExposure good;
        good.m_strFilePath = modeltest::kFocusDir + QStringLiteral("pcb_00%1.JPG").arg(i);
        records << good;
        if (i == 0)
            for (const QString& path : m_Images) {
                SExposure bad;
                bad.m_strFilePath = path;
                records << bad;
            }
    }
    modeltest::ProgressCapture progress;
    series.AddSeries(records);
    EXPECT_EQ(series.GetCount(), 3);
    for (CExposure* e : series.m_vecExposures)
        EXPECT_TRUE(e->m_strFileName.startsWith(QStringLiteral("pcb_"))) << e->m_strFileName.toStdString();
    for (const QString& path : m_Images)
        EXPECT_TRUE(HasErrorNaming(progress, QFileInfo(path).fileName())) << path.toStdString();
}

// The project with a synthetic exposure value of 1e38 is refused before any buffer file is
// read; the open series stays as it was.
TEST_F(BadInput, ProjectWithAnImpossibleExposureValueIsRefused)
{
    const QString reproducer = kBadDir + QStringLiteral("project_synthetic_exposurevalue_1e38.ini");
    if (!QFile::exists(reproducer))
        GTEST_SKIP() << "reproducer missing";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("project.ini"));
    ASSERT_TRUE(QFile::copy(reproducer, ini));
    QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner);
    CExposureSeries series(false);
    const float scaling = RZ_UI_GetPreviewScalingFactor();
    modeltest::ProgressCapture progress;
    HDRProgressThread::OpenCategory(10, false);
    QSettings settings(ini, QSettings::IniFormat);
    series.LoadProject(settings, dir.filePath(QStringLiteral("data")));
    EXPECT_TRUE(series.LastProjectError());
    EXPECT_TRUE(series.LastProjectErrorText().startsWith(
        QStringLiteral("Ungültiger Wert in der Projektdatei: Exposure0002/ExposureValue")))
        << series.LastProjectErrorText().toStdString();
    EXPECT_EQ(series.GetCount(), 0);
    EXPECT_EQ(RZ_UI_GetPreviewScalingFactor(), scaling);
}
