// The bad-input reproducers of the shared test data (both folders): each hostile or
// damaged image file, opened alone and inside a series of shared photos, gives a message
// naming it, nothing crashes, memory stays bounded and the other files load; the valid
// ones among them load; the damaged project is refused.
//
// NEVKO_BAD_INPUT_FILE=<name> limits the run to that one file and prints its time and the
// peak memory of the program and of its decoders (scripts/measure-bad-input.sh).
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

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

namespace {

const QString kBadDir = QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input/");
const QString kBadNextDir = QStringLiteral(NEVKO_TESTDATA_DIR "/bad-input-next/");

QStringList BadImages()
{
    const QByteArray only = qgetenv("NEVKO_BAD_INPUT_FILE");
    QStringList images;
    for (const QString& dir : {kBadDir, kBadNextDir}) {
        const QStringList files = QDir(dir).entryList(QDir::Files, QDir::Name);
        for (const QString& f : files)
            if (f != QStringLiteral("README.md") && !f.endsWith(QStringLiteral(".ini")) &&
                (only.isEmpty() || f == QString::fromUtf8(only)))
                images << dir + f;
    }
    return images;
}

// The valid pictures of the reproducers, which must load: the V5 BMP (Qt's reader) and
// the progressive JPEG whose later scans are empty. The valid PICT may load or be refused
// (FreeImage's reader runs past its buffers and past the end of the file on it).
bool IsValidReproducer(const QString& name)
{
    return name.startsWith(QStringLiteral("bmp_valid")) || name.startsWith(QStringLiteral("jpeg_progressive_10000x10000"));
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
    modeltest::GenerousDecodeTime m_Time;  // the valid 10000 x 10000 JPEG must load
};

}  // namespace

// Alone: every reproducer is refused with a message naming it, or, when valid, loads as
// a picture within the size rules; the process's peak memory grows by far less than any
// of the hostile ones asks.
TEST_F(BadInput, EachFileAloneGivesItsMessage)
{
    const std::uint64_t peakBefore = PeakResidentBytes();
    for (const QString& path : m_Images) {
        const QString name = QFileInfo(path).fileName();
        SCOPED_TRACE(name.toStdString());
        modeltest::ProgressCapture progress;
        const auto start = std::chrono::steady_clock::now();
        FIBITMAP* b = LoadImageToFiBitmap(path);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (IsValidReproducer(name)) {
            EXPECT_NE(b, nullptr);
            if (b) {
                EXPECT_LE(FreeImage_GetWidth(b), kMaxImageSide);
                EXPECT_LE(FreeImage_GetHeight(b), kMaxImageSide);
            }
        } else if (!b || !name.startsWith(QStringLiteral("pict_valid"))) {
            EXPECT_EQ(b, nullptr);
            EXPECT_TRUE(HasErrorNaming(progress, name));
        }
        if (b)
            FreeImage_Unload(b);
        // The time and outcome of every file, for the log (limits are for benchmarks, not tests).
        QString said;
        for (const SMessage& m : progress.Messages())
            if (m.level >= 1 && m.text.contains(name))
                said += QStringLiteral(" [") + m.text + QStringLiteral("]");
        std::printf("bad input %-72s %6.2f s %s%s\n", name.toUtf8().constData(), seconds, b ? "loaded" : "refused",
                    said.toUtf8().constData());
    }
    if (!qEnvironmentVariableIsEmpty("NEVKO_BAD_INPUT_FILE")) {
        ShutDownDecoders();  // the decoders' peaks are known once they have ended
        rusage children{};
        getrusage(RUSAGE_CHILDREN, &children);
        std::printf("peak program %llu MB, decoder %llu MB\n",
                    static_cast<unsigned long long>(PeakResidentBytes() >> 20),
                    static_cast<unsigned long long>(children.ru_maxrss) / 1024u);
        return;
    }
    // The valid 10000 x 10000 picture takes its 300 MB in the program.
    EXPECT_LT(PeakResidentBytes() - peakBefore, std::uint64_t(3) << 29);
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
    // The valid 10000 x 10000 JPEG would only be another size in this series.
    for (int i = records.size() - 1; i >= 0; --i)
        if (QFileInfo(records[i].m_strFilePath).fileName().startsWith(QStringLiteral("jpeg_progressive_10000")))
            records.remove(i);
    modeltest::ProgressCapture progress;
    series.AddSeries(records);
    EXPECT_EQ(series.GetCount(), 3);
    for (CExposure* e : series.m_vecExposures)
        EXPECT_TRUE(e->m_strFileName.startsWith(QStringLiteral("pcb_"))) << e->m_strFileName.toStdString();
    // Every refused file is reported once.
    for (const QString& path : m_Images) {
        const QString name = QFileInfo(path).fileName();
        if (IsValidReproducer(name))
            continue;
        int reports = 0;
        for (const SMessage& m : progress.Messages())
            reports += m.level == 2 && m.text.contains(name);
        EXPECT_EQ(reports, 1) << name.toStdString();
    }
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
