// The writers beside the result writer: float bitmaps (the batch's 32-bit results), the
// quick JPEGs of the job threads (to a file and to memory, job 32 reporting a failed
// write, eight jobs at once beside an engine driver), and the exposure-series layers with
// their weights as alpha, the numbered names and the power curve of synthetic brackets.
#include "model/imagefileoutput.h"

#include "engine/RZ_calc.h"
#include "engine/RZ_kernels.h"
#include "model/alignmentthreads.h"
#include "modeltestsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <tiffio.h>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int kW = 64, kH = 48;

std::vector<uint16_t> Picture(int w = kW, int h = kH)
{
    std::vector<uint16_t> p(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
    return p;
}

FIBITMAP* Load(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    return FreeImage_Load(FreeImage_GetFileType(file.constData(), 0), file.constData(), 0);
}

// The TIFF tag of the first directory, read by libtiff; -1 when the file does not open.
int TiffTag(const QString& path, ttag_t tag)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return -1;
    uint16_t value = 0;
    TIFFGetFieldDefaulted(tiff, tag, &value);
    TIFFClose(tiff);
    return value;
}

class ExchangeWriters : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Progress = std::make_unique<modeltest::ProgressCapture>();
        HDRProgressThread::OpenCategory(4, false);
    }
    void TearDown() override { m_Progress.reset(); }
    QString Path(const char* name) const { return m_Dir.filePath(QLatin1String(name)); }
    QStringList Files() const { return QDir(m_Dir.path()).entryList(QDir::Files); }

    QTemporaryDir m_Dir;
    std::unique_ptr<modeltest::ProgressCapture> m_Progress;
};

}  // namespace

TEST_F(ExchangeWriters, FloatBitmapWritesOnlyFloatFormats)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    ASSERT_TRUE(bitmap);
    for (int y = 0; y < kH; ++y) {
        FIRGBF* line = reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(bitmap, y));
        for (int x = 0; x < kW; ++x)
            line[x] = FIRGBF{x * 0.5f, y * 0.25f, 3.0f};
    }
    // ".tif32" is an LZW float TIFF under ".tif", whatever compression the options chose.
    EXPECT_TRUE(SaveImageFileFromFiBitmap(Path("a.tif32"), kW, kH, bitmap));
    EXPECT_EQ(Files(), QStringList("a.tif"));
    EXPECT_EQ(TiffTag(Path("a.tif"), TIFFTAG_COMPRESSION), COMPRESSION_LZW);
    EXPECT_EQ(TiffTag(Path("a.tif"), TIFFTAG_SAMPLEFORMAT), SAMPLEFORMAT_IEEEFP);
    FIBITMAP* back = Load(Path("a.tif"));
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(reinterpret_cast<FIRGBF*>(FreeImage_GetScanLine(back, 5))[7].red, 3.5f);
    FreeImage_Unload(back);
    EXPECT_TRUE(m_Progress->Has(4, Path("a.tif32") + QStringLiteral(" wird als 32-Bit .tif32 gespeichert."), 0));
    EXPECT_EQ(m_Progress->Count(QStringLiteral("Speichern erfolgreich")), 1);

    // Only the path's end counts; ".tif" alone is no float format.
    EXPECT_TRUE(SaveImageFileFromFiBitmap(Path("b.tif32x.tif32"), kW, kH, bitmap));
    EXPECT_TRUE(QFileInfo::exists(Path("b.tif32x.tif")));
    EXPECT_FALSE(SaveImageFileFromFiBitmap(Path("c.tif"), kW, kH, bitmap));
    EXPECT_FALSE(QFileInfo::exists(Path("c.tif")));
    EXPECT_TRUE(m_Progress->Has(4, QStringLiteral("Dateiformat wird nicht unterstützt: ") + Path("c.tif"), 2));
    for (const char* name : {"d.exr", "d.hdr", "d.pfm"})
        EXPECT_TRUE(SaveImageFileFromFiBitmap(Path(name), kW, kH, bitmap)) << name;
    FreeImage_Unload(bitmap);

    // No bitmap: the lack of memory, nothing written.
    EXPECT_FALSE(SaveImageFileFromFiBitmap(Path("e.exr"), kW, kH, nullptr));
    EXPECT_FALSE(QFileInfo::exists(Path("e.exr")));
    EXPECT_TRUE(m_Progress->Has(4, QStringLiteral("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2));
}

TEST_F(ExchangeWriters, SimpleJpegToFileAndToMemory)
{
    // A flat top-left block, so JPEG keeps its colour; red, green and blue differ.
    std::vector<uint16_t> picture = Picture();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint16_t* p = &picture[(static_cast<size_t>(y) * kW + x) * 3];
            p[0] = 0xC0FF;
            p[1] = 0x4000;
            p[2] = 0x20AA;
        }
    EXPECT_TRUE(SaveJpgImageFileSimple(Path("a.JPG"), picture.data(), 100, kW, kH));
    EXPECT_FALSE(SaveJpgImageFileSimple(Path("b.jpeg"), picture.data(), 100, kW, kH));
    EXPECT_EQ(Files(), QStringList("a.JPG"));
    FIBITMAP* back = Load(Path("a.JPG"));
    ASSERT_TRUE(back);
    EXPECT_EQ(FreeImage_GetWidth(back), unsigned(kW));
    // Upright, high bytes: the top-left pixel within JPEG's error at quality 100.
    const BYTE* top = FreeImage_GetScanLine(back, kH - 1);
    EXPECT_NEAR(top[FI_RGBA_RED], 0xC0, 3);
    EXPECT_NEAR(top[FI_RGBA_GREEN], 0x40, 3);
    EXPECT_NEAR(top[FI_RGBA_BLUE], 0x20, 3);
    FreeImage_Unload(back);

    FIMEMORY* memory = FreeImage_OpenMemory();
    EXPECT_TRUE(SaveJpgImageFileToMemorySimple(memory, Path("m.jpg"), picture.data(), 90, kW, kH));
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    ASSERT_GT(size, 4u);
    EXPECT_EQ(data[0], 0xFF);
    EXPECT_EQ(data[1], 0xD8);
    FreeImage_CloseMemory(memory);
    EXPECT_FALSE(SaveJpgImageFileToMemorySimple(nullptr, Path("m.jpg"), picture.data(), 90, kW, kH));
    EXPECT_EQ(Files(), QStringList("a.JPG"));
}

TEST_F(ExchangeWriters, JpegJobsReportFailuresAndRunBesideADriver)
{
    const std::vector<uint16_t> picture = Picture(256, 192);
    CAlignmentScheduler scheduler(0);
    std::vector<QString> paths;
    for (int i = 0; i < 8; ++i) {
        CAlignmentThread* job = scheduler.Enqueue(eJobSaveJpeg);
        paths.push_back(m_Dir.filePath(QStringLiteral("job%1.jpg").arg(i)));
        job->m_sFile1 = paths.back();
        job->m_pBuffer1 = const_cast<unsigned short*>(picture.data());
        job->m_iWidth = 256;
        job->m_iHeight = 192;
    }
    CAlignmentThread* failing = scheduler.Enqueue(eJobSaveJpeg);
    failing->m_sFile1 = m_Dir.filePath(QStringLiteral("missing/folder.jpg"));
    failing->m_pBuffer1 = const_cast<unsigned short*>(picture.data());
    failing->m_iWidth = 256;
    failing->m_iHeight = 192;

    // An engine driver on the task pool while the jobs write.
    RZ_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 4.f;
    params.p[1][0] = 1.f;
    std::vector<unsigned short> map(512 * 512), blurred(map.size()), alone(map.size());
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = static_cast<unsigned short>(i * 7919 % 65536);
    RZ_calcPixelHDRlinBlurHorVer(512, 512, map.data(), alone.data(), 2, 2, &params);
    std::thread driver([&] {
        for (int i = 0; i < 4; ++i)
            RZ_calcPixelHDRlinBlurHorVer(512, 512, map.data(), blurred.data(), 2, 2, &params);
    });
    scheduler.Process();
    driver.join();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(scheduler.Jobs()[i]->m_iResult, 0) << i;
        FIBITMAP* back = Load(paths[i]);
        EXPECT_TRUE(back) << i;
        if (back)
            FreeImage_Unload(back);
    }
    EXPECT_NE(failing->m_iResult, 0);
    // The driver's result is the one it gives alone.
    EXPECT_EQ(blurred, alone);
}

TEST_F(ExchangeWriters, ExposureLayersCarryTheirWeightsAsAlpha)
{
    const int w = 4, h = 2;
    std::vector<uint16_t> rgb(w * h * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint16_t>(1000 * i + 7);
    // Automatic + manual: over the top, below zero, plain, plain.
    const std::vector<uint16_t> automatic = {60000, 100, 3000, 40000, 0, 65535, 1234, 5};
    const std::vector<short> manual = {10000, -300, 0, 255, 0, -1, 0, 0};
    const std::vector<int> alpha = {65535, 0, 3000, 40255, 0, 65534, 1234, 5};

    ASSERT_TRUE(ExportExposureFile(Path("s_02.tiff"), rgb.data(), automatic.data(), manual.data(), w, h, 1,
                                   QString(), 0));
    FIBITMAP* b = Load(Path("s_02.tiff"));
    ASSERT_TRUE(b);
    EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGBA16);
    EXPECT_EQ(TiffTag(Path("s_02.tiff"), TIFFTAG_COMPRESSION), COMPRESSION_NONE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const FIRGBA16& p = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(b, h - 1 - y))[x];
            const size_t i = static_cast<size_t>(y) * w + x;
            EXPECT_EQ(p.red, rgb[i * 3]);
            EXPECT_EQ(p.blue, rgb[i * 3 + 2]);
            EXPECT_EQ(p.alpha, alpha[i]) << x << "," << y;
        }
    FreeImage_Unload(b);

    // The first photo is opaque; the 8-bit form keeps high bytes (upper case chooses it too).
    ASSERT_TRUE(ExportExposureFile(Path("S_01.TIF"), rgb.data(), automatic.data(), manual.data(), w, h, 0,
                                   QString(), 0));
    b = Load(Path("S_01.TIF"));
    ASSERT_TRUE(b);
    EXPECT_EQ(FreeImage_GetBPP(b), 32u);
    const BYTE* top = FreeImage_GetScanLine(b, h - 1);
    EXPECT_EQ(top[4 + FI_RGBA_RED], rgb[3] >> 8);
    EXPECT_EQ(top[4 + FI_RGBA_ALPHA], 255);
    FreeImage_Unload(b);
    EXPECT_FALSE(ExportExposureFile(Path("s.png"), rgb.data(), automatic.data(), manual.data(), w, h, 1,
                                    QString(), 0));
    EXPECT_EQ(Files().size(), 2);
}

TEST(ExposureSeriesNames, NumberedAndCurves)
{
    EXPECT_EQ(NumberedSeriesPath(QStringLiteral("/x/a.tiff"), 1), QStringLiteral("/x/a_01.tiff"));
    EXPECT_EQ(NumberedSeriesPath(QStringLiteral("/x.y/A.TIF"), 9), QStringLiteral("/x.y/A_09.TIF"));
    EXPECT_EQ(NumberedSeriesPath(QStringLiteral("/x/a.b.tif"), 100), QStringLiteral("/x/a.b_100.tif"));
    // "Drei": 32768 through e = 4, 1 and 0.25.
    EXPECT_EQ(PowerCurveTable(4.0f)[32768], 4096);
    EXPECT_EQ(PowerCurveTable(1.0f)[32768], 32768);
    EXPECT_EQ(PowerCurveTable(0.25f)[32768], 55108);
}
