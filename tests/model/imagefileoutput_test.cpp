// Image file output: the eleven formats read back, metadata per format, failed writes
// (injected full disk, missing folder, a file as parent), crop and caption burn-in, the
// float rebuild of a fusion result.
#include "model/imagefileoutput.h"

#include "decoder/decodecore.h"
#include "engine/RZ_calc.h"
#include "model/croprecord.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/tiffexif.h"
#include "model/tiffiptc.h"
#include "modeltestsupport.h"
#include "../shared/fulldisk.h"
#include "tests/shared/stdoutcapture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <tiffio.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kW = 300, kH = 250;

// Other ramps per channel; the top-left pixel is marked (0xFFFF, 0x00FF, 0x1234).
std::vector<uint16_t> Ramps(int w = kW, int h = kH)
{
    // Packed RGB, three 16-bit samples per pixel, rows top first; the size is computed in size_t
    // so that large sides such as 2400 x 1300 do not overflow int.
    std::vector<uint16_t> p(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(static_cast<size_t>(y) * w + x) * 3];
            // Red rises from 0 at the left edge to 65535 at the right edge: with w = 300, x = 150
            // gives 150 * 65535 / 299 = 32877 after integer division. A width of 1 would divide by
            // zero.
            q[0] = static_cast<uint16_t>(x * 65535 / (w - 1));
            q[1] = static_cast<uint16_t>(y * 65535 / (h - 1));
            // Blue is a diagonal ramp that wraps every 65536 steps of (x + y) * 37, so
            // neighbouring pixels never repeat a value across the three channels.
            q[2] = static_cast<uint16_t>(((x + y) * 37) & 0xffff);
        }
    // The mark is written after the loop so that it replaces the ramp values at (0, 0). The
    // read-back checks then fail if a writer flips the picture or swaps channels.
    p[0] = 0xFFFF;
    p[1] = 0x00FF;
    p[2] = 0x1234;
    return p;
}

// A file that cannot be opened gives an empty array, so comparisons against a missing file read it
// as zero bytes instead of failing.
QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sample c of pixel (x, y) (top row first) of a read-back bitmap, as float.
float Sample(FIBITMAP* b, int x, int y, int c)
{
    // FreeImage stores scanlines bottom up, so row y counted from the top is scanline h - 1 - y.
    const int h = static_cast<int>(FreeImage_GetHeight(b));
    const BYTE* line = FreeImage_GetScanLine(b, h - 1 - y);
    switch (FreeImage_GetImageType(b)) {
    case FIT_BITMAP: {
        // 8-bit bitmaps are indexed by whole bytes per pixel (3 for 24 bpp, 4 for 32 bpp), and
        // each channel is taken through FreeImage's FI_RGBA offsets, because the byte order of red
        // and blue depends on the platform.
        const int bpp = static_cast<int>(FreeImage_GetBPP(b)) / 8;
        const int index[3] = {FI_RGBA_RED, FI_RGBA_GREEN, FI_RGBA_BLUE};
        return line[x * bpp + index[c]];
    }
    case FIT_RGB16:
        return reinterpret_cast<const uint16_t*>(line)[x * 3 + c];
    case FIT_RGBF:
        return reinterpret_cast<const float*>(line)[x * 3 + c];
    case FIT_RGBAF:
        return reinterpret_cast<const float*>(line)[x * 4 + c];
    // Any other pixel type yields -1, a value no check accepts, so an unexpected load type shows
    // up as a mismatch instead of garbage.
    default:
        return -1.f;
    }
}

// Shared fixture for the writer tests: it owns a fresh temporary folder per test, captures the
// progress messages, and silences kernel output for the duration of each test.
class ImageFileOutput : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
    // Category 4 is opened before each test because every message check below looks in category 4,
    // at level 0 for information and level 2 for errors.
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        m_Progress = std::make_unique<modeltest::ProgressCapture>();
        HDRProgressThread::OpenCategory(4, false);
        // The current kernel-output setting is remembered before it is switched off, so TearDown
        // can put back exactly what the next test suite expects.
        m_Output = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        // The failure hook is cleared here as well as inside the tests, so a test that stops at a
        // failed ASSERT cannot leave later saves failing.
        SetImageWriteFailureHook(nullptr);
        RZ_UI_SetShowExecuteKernelOutput(m_Output);
        m_Progress.reset();
    }
    QString Path(const QString& name) const { return m_Dir.filePath(name); }
    // Wraps SaveImageFile with quality 100 and the fusion-rebuild flag off. By default there is no
    // source file, no crop and default write settings, so most tests vary only the path and the
    // picture.
    bool Save(const QString& path, const std::vector<uint16_t>& p, int w = kW, int h = kH,
              const QString& source = QString(), const SCropData* crop = nullptr,
              const SImageWriteSettings& settings = SImageWriteSettings())
    {
        return SaveImageFile(path, p.data(), 100, false, w, h, source, crop, settings);
    }
    // Matches the level-2 file-error message that names the path exactly as it was passed, before
    // any ending is rewritten.
    bool HasError(const QString& path)
    {
        return m_Progress->Has(4, QStringLiteral("Dateifehler: ") + path +
                                      QStringLiteral(" konnte nicht erstellt werden"), 2);
    }
    // Counts every success message posted since SetUp. Tests compare this count before and after a
    // step instead of assuming it starts at zero.
    int Successes() { return m_Progress->Count(QStringLiteral("Speichern erfolgreich")); }

    QTemporaryDir m_Dir;
    std::unique_ptr<modeltest::ProgressCapture> m_Progress;
    int m_Output = 0;
};

// ---- formats ------------------------------------------------------------------------

TEST_F(ImageFileOutput, EveryFormatReadsBackUprightInItsDepth)
{
    const std::vector<uint16_t> picture = Ramps();
    // A copy of the input taken before the saves; it is compared at the end to prove that no
    // writer modifies the caller's buffer.
    const std::vector<uint16_t> before = picture;
    // Float formats are expected to hold pow(v / 65535, gamma) with the program's current gamma,
    // so that value is read once and reused for every sample.
    const float gamma = RZ_UI_GetHDRGammaValue();
    struct SCase {
        const char* name;        // written as
        const char* file;        // lands as
        FREE_IMAGE_FORMAT format;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        // How each format is judged. Exact16 means equal 16-bit values; High8 means equal top
        // bytes; Float means equal to the float bit for bit; Half means a relative error of 1e-3;
        // Rgbe means an absolute error of 1/128. Jpeg8 and Jp2 are lossy and are judged by mean
        // error.
        enum { Exact16, High8, Float, Half, Rgbe, Jpeg8, Jp2 } check;
    };
    // The eleven endings the writer knows. Only ".pn8" and ".tif32" change their name on disk,
    // into ".png" and ".tif"; the upper-case ".PFM" keeps its case.
    const SCase cases[] = {
        {"a.tif", "a.tif", FIF_TIFF, FIT_BITMAP, 24, SCase::High8},
        {"b.pn8", "b.png", FIF_PNG, FIT_BITMAP, 24, SCase::High8},
        {"c.jpg", "c.jpg", FIF_JPEG, FIT_BITMAP, 24, SCase::Jpeg8},
        {"d.tiff", "d.tiff", FIF_TIFF, FIT_RGB16, 48, SCase::Exact16},
        {"e.png", "e.png", FIF_PNG, FIT_RGB16, 48, SCase::Exact16},
        {"f.jp2", "f.jp2", FIF_JP2, FIT_RGB16, 48, SCase::Jp2},
        {"g.ppm", "g.ppm", FIF_PPM, FIT_RGB16, 48, SCase::Exact16},
        {"h.hdr", "h.hdr", FIF_HDR, FIT_RGBF, 96, SCase::Rgbe},
        {"i.exr", "i.exr", FIF_EXR, FIT_RGBF, 96, SCase::Half},
        {"j.tif32", "j.tif", FIF_TIFF, FIT_RGBF, 96, SCase::Float},
        {"k.PFM", "k.PFM", FIF_PFM, FIT_RGBF, 96, SCase::Float},
    };
    for (const SCase& c : cases) {
        const QString path = Path(QLatin1String(c.name));
        // ASSERT rather than EXPECT: a failed save leaves no file, and the read-back below would
        // otherwise fail with a null bitmap.
        ASSERT_TRUE(Save(path, picture)) << c.name;
        const QString file = Path(QLatin1String(c.file));
        // When the ending was rewritten, nothing may exist under the name that was passed.
        if (file != path) {
            EXPECT_FALSE(QFileInfo::exists(path)) << c.name;
        }
        if (c.format == FIF_PPM) {
            // FreeImage detects every binary PNM as its first PNM kind; the header says P6.
            EXPECT_TRUE(Bytes(file).startsWith("P6")) << c.name;
        } else {
            EXPECT_EQ(FreeImage_GetFileType(QFile::encodeName(file).constData(), 0), c.format) << c.name;
        }
        FIBITMAP* b = FreeImage_Load(c.format, QFile::encodeName(file).constData(), 0);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetImageType(b), c.type) << c.name;
        EXPECT_EQ(FreeImage_GetBPP(b), c.bpp) << c.name;
        EXPECT_EQ(FreeImage_GetWidth(b), static_cast<unsigned>(kW));
        EXPECT_EQ(FreeImage_GetHeight(b), static_cast<unsigned>(kH));
        double worst = 0.0, sum = 0.0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const uint16_t v = picture[(static_cast<size_t>(y) * kW + x) * 3 + ch];
                    const float got = Sample(b, x, y, ch);
                    double err = 0.0;
                    // The float value the writer is expected to have produced from this sample.
                    // For example, v = 65535 gives 1.0 for any gamma.
                    const float f = std::pow(static_cast<float>(v) / 65535.0f, gamma);
                    switch (c.check) {
                    case SCase::Exact16:
                        err = std::fabs(got - v);
                        break;
                    case SCase::High8:
                        err = std::fabs(got - (v >> 8));
                        break;
                    case SCase::Float:
                        err = got == f ? 0.0 : 1.0;
                        break;
                    case SCase::Half:
                        // The divisor has a floor of 1e-3, so near-black samples are judged by an
                        // absolute error of about 1e-6 instead of dividing by a value close to
                        // zero.
                        err = std::fabs(got - f) / std::max(f, 1e-3f) > 1e-3 ? 1.0 : 0.0;
                        break;
                    case SCase::Rgbe:
                        // Shared exponent: each channel within 1/128 of the pixel's largest.
                        err = std::fabs(got - f) > 1.0f / 128.0f ? 1.0 : 0.0;
                        break;
                    case SCase::Jpeg8:
                        // The lossy errors are scaled to the range of their depth (255 or 65535),
                        // so the mean limit of 0.02 below means 2 % of full scale for both JPEG
                        // and JPEG 2000.
                        err = std::fabs(got - (v >> 8)) / 255.0;
                        break;
                    case SCase::Jp2:
                        err = std::fabs(got - v) / 65535.0;
                        break;
                    }
                    worst = std::max(worst, err);
                    sum += err;
                }
        // The mean runs over every channel of every pixel: 300 * 250 * 3 = 225000 samples.
        const double mean = sum / (kW * kH * 3);
        if (c.check == SCase::Jpeg8 || c.check == SCase::Jp2) {
            EXPECT_LT(mean, 0.02) << c.name;  // lossy, close
        } else {
            EXPECT_EQ(worst, 0.0) << c.name;
        }
        // The marked corner, top left: upright with the channels in order.
        if (c.check == SCase::High8) {
            // The marked corner in 8 bits: 0xFFFF >> 8 = 255, 0x00FF >> 8 = 0 and 0x1234 >> 8 =
            // 0x12.
            EXPECT_EQ(Sample(b, 0, 0, 0), 255.f) << c.name;
            EXPECT_EQ(Sample(b, 0, 0, 1), 0.f) << c.name;
            EXPECT_EQ(Sample(b, 0, 0, 2), 0x12) << c.name;
        }
        if (c.check == SCase::Exact16) {
            EXPECT_EQ(Sample(b, 0, 0, 0), 65535.f) << c.name;
            EXPECT_EQ(Sample(b, 0, 0, 1), 255.f) << c.name;
        }
        FreeImage_Unload(b);
    }
    // One success message per format. Saves made outside this loop would change the count.
    EXPECT_EQ(Successes(), 11);
    // The messages name the path as passed.
    EXPECT_TRUE(m_Progress->Has(4, Path("j.tif32") + QStringLiteral(" wird als 32-Bit .tif32 gespeichert."), 0));
    EXPECT_TRUE(m_Progress->Has(4, Path("b.pn8") + QStringLiteral(" wird als 8-Bit .png gespeichert."), 0));
    EXPECT_EQ(picture, before);
}

// Files larger than the step at which the disk is asked to start writing: the encoders
// seek back into what went out (TIFF header, EXR line offsets) and the file reads back.
// A mask written as a picture: grey RGB, 16 bits in ".tiff" and ".png", the high byte in
// ".tif" and ".jpg".
TEST_F(ImageFileOutput, GreyMasksKeepSixteenBitsOrTheirHighByte)
{
    // A single 16-bit grey plane, one sample per pixel. The writer is expected to repeat it into
    // all three channels.
    std::vector<uint16_t> grey(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<uint16_t>(i * 997 % 65536);
    const struct {
        const char* file;
        FREE_IMAGE_FORMAT format;
        bool sixteen;
        float tolerance;
    } cases[] = {{"m.tiff", FIF_TIFF, true, 0.f}, {"m.png", FIF_PNG, true, 0.f},
                 {"m.tif", FIF_TIFF, false, 0.f}, {"m.jpg", FIF_JPEG, false, 4.f}};
    for (const auto& c : cases) {
        const QString path = Path(QLatin1String(c.file));
        // The same call writes every mask. The ending alone picks between 16-bit RGB and the 8-bit
        // high byte.
        ASSERT_TRUE(SaveGrey16BufferToImage(path, kW, kH, grey.data(), QString(), SImageWriteSettings())) << c.file;
        FIBITMAP* b = FreeImage_Load(c.format, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr) << c.file;
        // ".tiff" and ".png" must load as 48-bit RGB16; ".tif" and ".jpg" must load as 8-bit
        // bitmaps.
        EXPECT_EQ(FreeImage_GetImageType(b), c.sixteen ? FIT_RGB16 : FIT_BITMAP) << c.file;
        // Lossless files exactly; the JPEG by its mean error (its blocks ring at the wraps).
        double error = 0.0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const uint16_t v = grey[static_cast<size_t>(y) * kW + x];
                    const float expected = c.sixteen ? v : static_cast<float>(v >> 8);
                    error += std::fabs(Sample(b, x, y, ch) - expected);
                    // Lossless cases stop at the first differing sample, with its coordinates,
                    // instead of reporting thousands of failures.
                    if (c.tolerance == 0.f)
                        ASSERT_EQ(Sample(b, x, y, ch), expected) << c.file << " " << x << "," << y;
                }
        // The JPEG may drift by at most 4 levels on average. The lossless cases reach this line
        // with an error of 0.
        EXPECT_LE(error / (kW * kH * 3.0), c.tolerance) << c.file;
        FreeImage_Unload(b);
    }
}

TEST_F(ImageFileOutput, LargeFilesReadBackWhole)
{
    // 2400 * 1300 pixels * 3 channels * 2 bytes = 18720000 bytes, above the 16 << 20 = 16777216
    // checked below.
    const int w = 2400, h = 1300;  // 18.7 MB as 16-bit TIFF and as half-float EXR
    const std::vector<uint16_t> picture = Ramps(w, h);
    const float gamma = RZ_UI_GetHDRGammaValue();
    SImageWriteSettings settings;
    // Compression is switched off so the TIFF really is larger than 16 MiB. A compressed ramp
    // could stay under the size this test needs.
    settings.iTiffFlags = TIFF_NONE;
    for (const char* name : {"large.tiff", "large.exr"}) {
        const QString path = Path(QLatin1String(name));
        ASSERT_TRUE(Save(path, picture, w, h, QString(), nullptr, settings)) << name;
        // Confirms the file passed the size the test depends on; a smaller file would not exercise
        // the large-file path at all.
        EXPECT_GT(QFileInfo(path).size(), 16 << 20) << name;
        FIBITMAP* b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                     QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_EQ(FreeImage_GetWidth(b), static_cast<unsigned>(w));
        ASSERT_EQ(FreeImage_GetHeight(b), static_cast<unsigned>(h));
        // The EXR loads as RGBF and is judged like the half-float case above; the TIFF loads as
        // RGB16 and must match exactly.
        const bool half = FreeImage_GetImageType(b) == FIT_RGBF;
        size_t wrong = 0;
        // Every seventh row is checked, which still covers the whole height of the file, including
        // rows written after the encoders seek back.
        for (int y = 0; y < h; y += 7)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t v = picture[(static_cast<size_t>(y) * w + x) * 3 + c];
                    const float f = std::pow(static_cast<float>(v) / 65535.0f, gamma);
                    const float got = Sample(b, x, y, c);
                    wrong += half ? std::fabs(got - f) / std::max(f, 1e-3f) > 1e-3 : got != v;
                }
        EXPECT_EQ(wrong, 0u) << name;
        FreeImage_Unload(b);
    }
}

TEST_F(ImageFileOutput, UnknownEndingsWriteNothingAndSayWhy)
{
    const std::vector<uint16_t> picture = Ramps();
    // ".jpeg" and ".bmp" are real image endings, yet the writer knows neither; a name with no
    // ending is refused the same way.
    for (const char* name : {"x.jpeg", "x.bmp", "x"}) {
        const QString path = Path(QLatin1String(name));
        EXPECT_FALSE(Save(path, picture)) << name;
        EXPECT_FALSE(QFileInfo::exists(path)) << name;
        EXPECT_TRUE(m_Progress->Has(4, QStringLiteral("Dateiformat wird nicht unterstützt: ") + path, 2))
            << name;
    }
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files).size(), 0);
    EXPECT_EQ(Successes(), 0);
    // Upper case is the same format; only the path's end counts.
    EXPECT_EQ(ImageWriteFormatFromPath(QStringLiteral("A.JPG")), eWRITE_JPG);
    // Only the file name's ending is rewritten: ".pn8" in the folder name stays, and "y.PN8"
    // becomes "y.png" in lower case.
    EXPECT_EQ(ImageWriteTargetPath(QStringLiteral("/x.pn8/y.PN8")), QStringLiteral("/x.pn8/y.png"));
    EXPECT_EQ(ImageWriteTargetPath(QStringLiteral("/a.tif32/b.tif32")), QStringLiteral("/a.tif32/b.tif"));
    // The last ending decides the format, so ".tif32" in the middle of a name does not make it
    // float.
    EXPECT_EQ(ImageWriteFormatFromPath(QStringLiteral("a.tif32.tiff")), eWRITE_TIFF16);
}

TEST_F(ImageFileOutput, FlagsFollowTheSnapshot)
{
    const std::vector<uint16_t> picture = Ramps();
    // The PNG compression level comes from the settings passed to each save, not from any global
    // option; two snapshots that differ only in that level are compared by file size.
    SImageWriteSettings fast;
    fast.iPngFlags = PNG_Z_BEST_COMPRESSION;
    SImageWriteSettings none = fast;
    none.iPngFlags = PNG_Z_NO_COMPRESSION;
    ASSERT_TRUE(Save(Path("best.pn8"), picture, kW, kH, QString(), nullptr, fast));
    ASSERT_TRUE(Save(Path("none.pn8"), picture, kW, kH, QString(), nullptr, none));
    EXPECT_LT(Bytes(Path("best.png")).size(), Bytes(Path("none.png")).size());
    // While previews are generated ".pn8" is written uncompressed, ".png" is not.
    SImageWriteSettings previews = fast;
    previews.bPreviewGeneration = true;
    // With bPreviewGeneration set, an 8-bit ".pn8" is written with no compression even though this
    // snapshot asks for the best compression.
    ASSERT_TRUE(Save(Path("prev.pn8"), picture, kW, kH, QString(), nullptr, previews));
    // Same picture and same (absent) compression, so the preview file must have exactly the size
    // of the uncompressed one.
    EXPECT_EQ(Bytes(Path("prev.png")).size(), Bytes(Path("none.png")).size());
    ASSERT_TRUE(Save(Path("p16.png"), picture, kW, kH, QString(), nullptr, previews));
    ASSERT_TRUE(Save(Path("n16.png"), picture, kW, kH, QString(), nullptr, none));
    // The 16-bit ".png" ignores the preview flag and keeps the snapshot's best compression, so it
    // is smaller than its uncompressed twin.
    EXPECT_LT(Bytes(Path("p16.png")).size(), Bytes(Path("n16.png")).size());

    // JPEG quality: the caller's 1..99, else the options'.
    SImageWriteSettings low;
    low.iJpegQuality = 10;
    // A quality of 100 is outside 1..99, so the settings' quality of 10 applies; 99 is used as
    // given.
    ASSERT_TRUE(SaveImageFile(Path("q10.jpg"), picture.data(), 100, false, kW, kH, QString(), nullptr, low));
    ASSERT_TRUE(SaveImageFile(Path("q99.jpg"), picture.data(), 99, false, kW, kH, QString(), nullptr, low));
    ASSERT_TRUE(SaveImageFile(Path("q0.jpg"), picture.data(), 0, false, kW, kH, QString(), nullptr, low));
    EXPECT_LT(Bytes(Path("q10.jpg")).size(), Bytes(Path("q99.jpg")).size());
    // A quality of 0 also falls back to the settings' 10, so the two files must be identical byte
    // for byte, not just similar in size.
    EXPECT_EQ(Bytes(Path("q10.jpg")), Bytes(Path("q0.jpg")));
}

// ---- metadata -------------------------------------------------------------------------

QString TagText(FIBITMAP* b, FREE_IMAGE_MDMODEL model, const char* key)
{
    FITAG* tag = nullptr;
    // A missing tag and a failed lookup both give an empty string, so comparing two absent tags
    // succeeds; several checks below first require the tag to be non-empty.
    if (!FreeImage_GetMetadata(model, b, key, &tag) || !tag)
        return QString();
    return QString::fromUtf8(FreeImage_TagToString(model, tag));
}

// A real camera JPEG from the test data. Its EXIF values are what the written files are expected
// to carry over.
const QString kRoom = QStringLiteral(NEVKO_TESTDATA_DIR "/exposure-room/stack_room_exp_3.jpg");

TEST_F(ImageFileOutput, JpegCarriesTheSourcesMetadataAndTheProgramTags)
{
    const std::vector<uint16_t> picture = Ramps();
    // The source path makes the JPEG writer copy the camera's metadata. Without a source none of
    // the tag checks below would have anything to compare.
    ASSERT_TRUE(Save(Path("m.jpg"), picture, kW, kH, kRoom));
    // FIF_LOAD_NOPIXELS reads only the metadata of the source, which is all the comparisons need.
    FIBITMAP* src = FreeImage_Load(FIF_JPEG, QFile::encodeName(kRoom).constData(), FIF_LOAD_NOPIXELS);
    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(Path("m.jpg")).constData(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(TagText(b, FIMD_EXIF_MAIN, "Make").isEmpty());
    // Make, Model and ExposureTime must read the same in the output as in the source, and must not
    // be empty, so two missing tags cannot pass as equal.
    EXPECT_EQ(TagText(b, FIMD_EXIF_MAIN, "Make"), TagText(src, FIMD_EXIF_MAIN, "Make"));
    EXPECT_EQ(TagText(b, FIMD_EXIF_MAIN, "Model"), TagText(src, FIMD_EXIF_MAIN, "Model"));
    EXPECT_FALSE(TagText(b, FIMD_EXIF_EXIF, "ExposureTime").isEmpty());
    EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, "ExposureTime"), TagText(src, FIMD_EXIF_EXIF, "ExposureTime"));
    EXPECT_EQ(TagText(b, FIMD_IPTC, "OriginatingProgram"), QStringLiteral("VERSION_NAME Nevko"));
    EXPECT_EQ(TagText(b, FIMD_IPTC, "ProgramVersion"), QStringLiteral("Nevko VERSION_PRO R4.42.02821"));
    // 11811 dots per metre is the 300 dpi named below: 300 / 0.0254 = 11811.02.
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 11811u);
    EXPECT_EQ(FreeImage_GetDotsPerMeterY(b), 11811u);
    // A 100-pixel-wide thumbnail must be embedded in the written JPEG.
    FIBITMAP* thumb = FreeImage_GetThumbnail(b);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(thumb), 100u);
    // The EXIF block describes the written picture.
    const QString xDim = TagText(b, FIMD_EXIF_EXIF, "PixelXDimension");
    // The pixel dimensions are checked only when the tag is present, so this case requires that
    // the size be corrected, not that it be written at all.
    if (!xDim.isEmpty()) {
        EXPECT_EQ(xDim, QStringLiteral("300"));
        EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, "PixelYDimension"), QStringLiteral("250"));
    }
    FreeImage_Unload(b);
    FreeImage_Unload(src);

    // The master's resolution replaces 300 dpi.
    SImageWriteSettings master;
    master.iMasterDpi = 72;
    // The master resolution of 72 dpi replaces the default 300. The value is stored through JPEG's
    // whole dots per inch and read back as dots per metre.
    ASSERT_TRUE(Save(Path("m72.jpg"), picture, kW, kH, kRoom, nullptr, master));
    b = FreeImage_Load(FIF_JPEG, QFile::encodeName(Path("m72.jpg")).constData(), 0);
    ASSERT_NE(b, nullptr);
    // JPEG stores whole dots per inch: 2834 per metre (72 dpi) reads back as 2835.
    EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 2835u);
    FreeImage_Unload(b);
}

// FreeImage's TIFF encoder cannot write the camera data with this platform's libtiff (it
// prints "TIFFFieldWithTag: Internal error, unknown tag 0x...." for every EXIF tag): the
// TIFFs carry the master's EXIF all the same, and the save prints nothing.
TEST_F(ImageFileOutput, TiffCarriesTheMastersExifAndPrintsNothing)
{
    // The decoder's collector prints FreeImage's messages outside a decode to stderr.
    std::vector<std::string> warnings;
    // The source is opened by descriptor because the decoder entry point takes a file descriptor;
    // it is closed right after the decode.
    const int roomFile = ::open(QFile::encodeName(kRoom).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(roomFile, 0);
    // Decoded through the program's own decoder with warnings collected into the vector, so
    // FreeImage messages raised while reading the source do not reach stderr and cannot be
    // mistaken for output of the save.
    FIBITMAP* src = nevko::decode::DecodeImage(roomFile, FIF_JPEG, FIF_LOAD_NOPIXELS, 64, &warnings);
    ::close(roomFile);
    ASSERT_NE(src, nullptr);
    ASSERT_FALSE(TagText(src, FIMD_EXIF_EXIF, "ExposureTime").isEmpty());
    const std::vector<uint16_t> picture = Ramps();
    for (const char* name : {"e.tiff", "e.tif"}) {
        SCOPED_TRACE(name);
        bool saved = false;
        QString printed;
        {
            // Both standard streams are captured only around the save, and their text is read
            // before the capture objects leave scope.
            testshared::StdoutCapture out(1);
            testshared::StdoutCapture err(2);
            saved = Save(Path(QLatin1String(name)), picture, kW, kH, kRoom);
            printed = err.text() + out.text();
        }
        ASSERT_TRUE(saved);
        // Any text on stdout or stderr during the save fails the case; the first 600 characters
        // are shown.
        EXPECT_TRUE(printed.isEmpty()) << printed.left(600).toStdString();

        FIBITMAP* b = nullptr;
        {
            // The FreeImage reader's own messages are captured and dropped, because only the
            // writer is required to be silent.
            testshared::StdoutCapture quiet(2);  // the reader's own complaints are not ours
            b = FreeImage_Load(FIF_TIFF, QFile::encodeName(Path(QLatin1String(name))).constData(), 0);
        }
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), unsigned(kW));
        // The marked red channel reads as 65535 from the 16-bit ".tiff" and as 255 from the 8-bit
        // ".tif".
        EXPECT_EQ(Sample(b, 0, 0, 0), std::strcmp(name, "e.tiff") == 0 ? 65535.f : 255.f);
        for (const char* key : {"Make", "Model", "DateTime"})
            EXPECT_EQ(TagText(b, FIMD_EXIF_MAIN, key), TagText(src, FIMD_EXIF_MAIN, key)) << key;
        EXPECT_FALSE(TagText(b, FIMD_EXIF_MAIN, "Model").isEmpty());
        // FreeImage's TIFF reader gets the fractions wrong (ExposureTime 1/30 reads as
        // 15204382/5242889): those are read through libtiff below.
        for (const char* key : {"ISOSpeedRatings", "DateTimeOriginal", "ExifVersion", "Flash",
                                "MeteringMode", "WhiteBalance"})
            EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, key), TagText(src, FIMD_EXIF_EXIF, key)) << key;
        EXPECT_FALSE(TagText(b, FIMD_EXIF_EXIF, "DateTimeOriginal").isEmpty());
        EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, "PixelXDimension"), QStringLiteral("300"));
        EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, "PixelYDimension"), QStringLiteral("250"));
        EXPECT_EQ(TagText(b, FIMD_IPTC, "OriginatingProgram"), QStringLiteral("VERSION_NAME Nevko"));
        FreeImage_Unload(b);

        // libtiff reads the file without a word, and the EXIF directory holds the master's
        // exposure (stack_room_exp_3.jpg: 1/30 s at f/4.5, 36 mm, ISO 200).
        QString libtiffSaid;
        // Each value starts at 0, so a tag libtiff cannot find shows up as a clear mismatch
        // against the camera values.
        float exposure = 0, fNumber = 0, focal = 0;  // libtiff hands EXIF fractions out as float
        uint16_t isoCount = 0;
        uint16_t* iso = nullptr;
        {
            testshared::StdoutCapture err(2);
            TIFF* tif = TIFFOpen(QFile::encodeName(Path(QLatin1String(name))).constData(), "r");
            toff_t exifAt = 0;
            // The EXIF sub-directory is reached through the offset stored in the first directory.
            // If either step fails, all four values stay 0.
            if (tif && TIFFGetField(tif, TIFFTAG_EXIFIFD, &exifAt) && TIFFReadEXIFDirectory(tif, exifAt)) {
                TIFFGetField(tif, EXIFTAG_EXPOSURETIME, &exposure);
                TIFFGetField(tif, EXIFTAG_FNUMBER, &fNumber);
                TIFFGetField(tif, EXIFTAG_FOCALLENGTH, &focal);
                // ISO is an array read as a count plus a pointer into libtiff's memory. Its first
                // entry is copied into isoCount before TIFFClose frees that memory.
                if (TIFFGetField(tif, EXIFTAG_ISOSPEEDRATINGS, &isoCount, &iso) && iso && isoCount > 0)
                    isoCount = iso[0];
            }
            if (tif)
                TIFFClose(tif);
            libtiffSaid = err.text();
        }
        // libtiff must read the whole file, EXIF directory included, without printing a warning.
        EXPECT_TRUE(libtiffSaid.isEmpty()) << libtiffSaid.left(600).toStdString();
        EXPECT_NEAR(exposure, 1.0 / 30.0, 1e-7);
        EXPECT_FLOAT_EQ(fNumber, 4.5f);
        EXPECT_FLOAT_EQ(focal, 36.f);
        EXPECT_EQ(isoCount, 200);
    }
    FreeImage_Unload(src);
}

// The new picture directory keeps every entry of FreeImage's and points at the new EXIF
// directory; files it cannot read stay as they are.
TEST(TiffExif, AddsToTheFirstDirectoryAndLeavesOtherFilesAlone)
{
    // A 4 x 3 bitmap carrying one EXIF tag, ISO 400 as a single SHORT. The expected output below
    // is built from these values.
    FIBITMAP* b = FreeImage_Allocate(4, 3, 24);
    ASSERT_NE(b, nullptr);
    FITAG* tag = FreeImage_CreateTag();
    const uint16_t iso = 400;
    FreeImage_SetTagKey(tag, "ISOSpeedRatings");
    FreeImage_SetTagID(tag, 0x8827);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, 2);
    FreeImage_SetTagValue(tag, &iso);
    FreeImage_SetMetadata(FIMD_EXIF_EXIF, b, "ISOSpeedRatings", tag);
    FreeImage_DeleteTag(tag);

    // An empty result signals that nothing was added; the test reads it as "leave the file as it
    // is" for both of these unusable inputs.
    EXPECT_TRUE(AddTiffExif(QByteArray("MM\0*\0\0\0\x08", 8), b, {}).isEmpty());
    EXPECT_TRUE(AddTiffExif(QByteArray("II*\0\xff\xff\0\0", 8), b, {}).isEmpty());
    // One directory: a SHORT entry 0x0100 = 4, no next directory.
    const QByteArray tiff("II*\0\x08\0\0\0\x01\0\x00\x01\x03\0\x01\0\0\0\x04\0\0\0\0\0\0\0", 26);
    // The one-directory file from above gains an EXIF pointer in a new first directory, and the
    // bytes are read back with the little-endian helpers below.
    const QByteArray out = AddTiffExif(tiff, b, {});
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(out.left(4), tiff.left(4));
    // Little-endian readers over the output: u16 joins two bytes, u32 joins two u16 values.
    auto u16 = [&out](int at) { return uchar(out[at]) | (uchar(out[at + 1]) << 8); };
    auto u32 = [&](int at) { return u16(at) | (u16(at + 2) << 16); };
    // The header's offset now points to the new first directory. Its entries are 12 bytes each and
    // follow a 2-byte count, so entry k starts at ifd0 + 2 + 12 * k.
    const int ifd0 = int(u32(4));
    ASSERT_EQ(u16(ifd0), 2);
    EXPECT_EQ(u16(ifd0 + 2), 0x0100);
    // The value of the first entry (tag at +2, value at +10) is still 4, so the original entry was
    // copied unchanged.
    EXPECT_EQ(u16(ifd0 + 10), 4);
    // The second entry carries the EXIF pointer tag. Its value at +22 is the offset of the new
    // EXIF directory.
    EXPECT_EQ(u16(ifd0 + 14), 0x8769);
    const int exif = int(u32(ifd0 + 22));
    // The EXIF directory must start at an even offset, as TIFF requires directories to lie on a
    // word boundary.
    EXPECT_EQ(exif % 2, 0);
    ASSERT_EQ(u16(exif), 3);  // ISO, PixelXDimension, PixelYDimension in tag order
    EXPECT_EQ(u16(exif + 2), 0x8827);
    EXPECT_EQ(u16(exif + 10), 400);
    EXPECT_EQ(u16(exif + 14), 0xa002);
    // The width comes from the bitmap (4), not from any tag the bitmap carried; the height at +34
    // is its 3.
    EXPECT_EQ(u32(exif + 22), 4u);
    EXPECT_EQ(u16(exif + 26), 0xa003);
    EXPECT_EQ(u32(exif + 34), 3u);
    // Nothing to add: nothing changes.
    FIBITMAP* bare = FreeImage_Allocate(4, 3, 24);
    // A bitmap with no EXIF tags gives nothing to add, so the result is empty, even though the
    // pixel dimensions could have been written.
    EXPECT_TRUE(AddTiffExif(tiff, bare, {}).isEmpty());
    FreeImage_Unload(bare);
    FreeImage_Unload(b);
}

// The thumbnail has the size and type FreeImage's own would have, and shows the picture
// upright with its channels in order (four quadrants of their own colour).
TEST_F(ImageFileOutput, ThumbnailIsThePictureAtTheLibrarysThumbnailSize)
{
    const uint16_t colours[4][3] = {{0xC000, 0x2000, 0x4000}, {0x1000, 0x8000, 0xF000},
                                    {0x3000, 0xE000, 0x1000}, {0x8000, 0x8000, 0x0800}};
    // The sizes cover landscape, portrait, a picture near the thumbnail size, one smaller than it,
    // and a 1000 x 7 strip whose thumbnail is too low for the quadrant probe.
    const QSize sizes[] = {{300, 250}, {250, 300}, {120, 80}, {80, 60}, {1000, 7}};
    for (const QSize& size : sizes) {
        const int w = size.width(), h = size.height();
        std::vector<uint16_t> picture(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    picture[(static_cast<size_t>(y) * w + x) * 3 + c] =
                        colours[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)][c];
        const std::string name = std::to_string(w) + "x" + std::to_string(h);
        const QString path = Path(QString::fromStdString(name) + QStringLiteral(".jpg"));
        ASSERT_TRUE(Save(path, picture, w, h)) << name;
        FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr) << name;
        FIBITMAP* thumb = FreeImage_GetThumbnail(b);
        // FreeImage's own 100-pixel thumbnail of the same bitmap serves as the reference for width
        // and height.
        FIBITMAP* own = FreeImage_MakeThumbnail(b, 100, TRUE);
        ASSERT_NE(thumb, nullptr) << name;
        ASSERT_NE(own, nullptr) << name;
        EXPECT_EQ(FreeImage_GetWidth(thumb), FreeImage_GetWidth(own)) << name;
        EXPECT_EQ(FreeImage_GetHeight(thumb), FreeImage_GetHeight(own)) << name;
        EXPECT_EQ(FreeImage_GetImageType(thumb), FIT_BITMAP) << name;
        const int tw = static_cast<int>(FreeImage_GetWidth(thumb));
        const int th = static_cast<int>(FreeImage_GetHeight(thumb));
        // Thumbnails lower than 8 rows, as from the 1000 x 7 strip, are checked only for size and
        // type.
        if (th >= 8) {
            // A pixel in the middle of each quadrant, against the high bytes (the thumbnail
            // is stored as a JPEG: a few levels off).
            for (int q = 0; q < 4; ++q) {
                // Bit 0 of q selects the right half and bit 1 the bottom half, matching the
                // quadrant index used to fill the picture; the probe sits at a quarter or three
                // quarters of each side.
                const int x = (q & 1) ? tw * 3 / 4 : tw / 4;
                const int y = (q & 2) ? th * 3 / 4 : th / 4;
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(Sample(thumb, x, y, c), colours[q][c] >> 8, 6)
                        << name << " quadrant " << q << " channel " << c;
            }
        }
        FreeImage_Unload(own);
        FreeImage_Unload(b);
    }
}

// A JPEG whose EXIF holds Orientation 6 and an EXIF sub-directory with its pixel size.
QByteArray TurnedJpeg(const QByteArray& jpeg)
{
    const unsigned char tiff[] = {
        'I', 'I', 42, 0, 8, 0, 0, 0,                   // header, IFD0 at 8
        2, 0,                                          // two entries
        0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0,      // Orientation SHORT 6
        0x69, 0x87, 4, 0, 1, 0, 0, 0, 38, 0, 0, 0,     // Exif IFD at 38
        0, 0, 0, 0,                                    // no next IFD
        2, 0,                                          // Exif IFD: two entries
        0x02, 0xA0, 4, 0, 1, 0, 0, 0, 0x10, 0x27, 0, 0,  // PixelXDimension LONG 10000
        0x03, 0xA0, 3, 0, 1, 0, 0, 0, 0x88, 0x13, 0, 0,  // PixelYDimension SHORT 5000
        0, 0, 0, 0};
    // The TIFF block is packed into the JPEG by the shared test helper, so the pixels stay those
    // of plain.jpg.
    return modeltest::JpegWithExif(jpeg, tiff, sizeof(tiff));
}

TEST_F(ImageFileOutput, TurnedSourceGivesAnUprightJpegOfItsOwnSize)
{
    const std::vector<uint16_t> picture = Ramps();
    ASSERT_TRUE(Save(Path("plain.jpg"), picture));
    {
        QFile f(Path("turned.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The written file holds the same pixels as plain.jpg, now with the turned EXIF block
        // attached.
        f.write(TurnedJpeg(Bytes(Path("plain.jpg"))));
    }
    FIBITMAP* check = FreeImage_Load(FIF_JPEG, QFile::encodeName(Path("turned.jpg")).constData(), 0);
    ASSERT_NE(check, nullptr);
    // Confirms FreeImage reads the inserted Orientation 6 before the file is used as a source.
    ASSERT_EQ(TagText(check, FIMD_EXIF_MAIN, "Orientation"), QStringLiteral("right side, top"));
    FreeImage_Unload(check);

    // The turned file is the source, so its EXIF is copied into the output.
    ASSERT_TRUE(Save(Path("out.jpg"), picture, kW, kH, Path("turned.jpg")));
    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(Path("out.jpg")).constData(), 0);
    ASSERT_NE(b, nullptr);
    // The orientation is reset to the normal value, because the saved pixels are already upright.
    EXPECT_EQ(TagText(b, FIMD_EXIF_MAIN, "Orientation"), QStringLiteral("top, left side"));
    // The source's 10000 x 5000 is replaced by the size actually written.
    EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, "PixelXDimension"), QStringLiteral("300"));
    EXPECT_EQ(TagText(b, FIMD_EXIF_EXIF, "PixelYDimension"), QStringLiteral("250"));
    FreeImage_Unload(b);
}

TEST_F(ImageFileOutput, TiffAndPngCarryResolutionXmpAndTags)
{
    const std::vector<uint16_t> picture = Ramps();
    // A source with XMP: a JPEG written from a bitmap that carries an XMP packet.
    FIBITMAP* withXmp = FreeImage_Allocate(64, 64, 24);
    const char xmp[] = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                       "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"/></x:xmpmeta>";
    add_tag(FIMD_XMP, withXmp, "XMLPacket", xmp);
    ASSERT_TRUE(FreeImage_Save(FIF_JPEG, withXmp, QFile::encodeName(Path("xmp.jpg")).constData(), 90));
    FreeImage_Unload(withXmp);

    struct SCase { const char* name; const char* file; FREE_IMAGE_FORMAT format; bool iptc; };
    const SCase cases[] = {{"t8.tif", "t8.tif", FIF_TIFF, true},
                           {"t16.tiff", "t16.tiff", FIF_TIFF, true},
                           {"t32.tif32", "t32.tif", FIF_TIFF, true},
                           {"p8.pn8", "p8.png", FIF_PNG, false},
                           {"p16.png", "p16.png", FIF_PNG, false}};
    for (const SCase& c : cases) {
        // Every case uses the XMP source. Writers that read it must carry its packet into their
        // own file.
        ASSERT_TRUE(Save(Path(QLatin1String(c.name)), picture, kW, kH, Path("xmp.jpg"))) << c.name;
        FIBITMAP* b = FreeImage_Load(c.format, QFile::encodeName(Path(QLatin1String(c.file))).constData(), 0);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetDotsPerMeterX(b), 11811u) << c.name;
        EXPECT_TRUE(TagText(b, FIMD_XMP, "XMLPacket").contains(QStringLiteral("xmpmeta"))) << c.name;
        // Only the TIFF cases are required to carry the IPTC program tags; PNG is checked for
        // resolution and XMP only.
        if (c.iptc) {
            EXPECT_EQ(TagText(b, FIMD_IPTC, "OriginatingProgram"), QStringLiteral("VERSION_NAME Nevko")) << c.name;
            EXPECT_EQ(TagText(b, FIMD_IPTC, "ProgramVersion"), QStringLiteral("Nevko VERSION_PRO R4.42.02821"))
                << c.name;
        }
        FreeImage_Unload(b);
    }
}

TEST_F(ImageFileOutput, FloatAndRawFormatsNeverOpenTheSource)
{
    // A broken source: opening it posts the decoder's refusal in category 1.
    {
        QFile f(Path("broken.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A JPEG start marker followed by text, so the file is recognised by name and type but
        // fails to decode.
        f.write(QByteArray("\xFF\xD8\xFF\xE0 not a picture"));
    }
    const std::vector<uint16_t> picture = Ramps();
    for (const char* name : {"a.exr", "a.hdr", "a.pfm", "a.ppm"})
        ASSERT_TRUE(Save(Path(QLatin1String(name)), picture, kW, kH, Path("broken.jpg"))) << name;
    // Any category-1 message would mean the source was opened; the float formats and PPM must
    // write without touching it.
    for (const SMessage& m : m_Progress->Messages())
        EXPECT_NE(m.category, 1u) << m.text.toStdString();
    ASSERT_TRUE(Save(Path("a.jpg"), picture, kW, kH, Path("broken.jpg")));
    bool refused = false;
    // The JPEG does open the source, and its decode failure is posted in category 1 at level 2;
    // the save still succeeds.
    for (const SMessage& m : m_Progress->Messages())
        refused = refused || (m.category == 1 && m.level == 2);
    EXPECT_TRUE(refused);
    // Written without metadata: no program tags, the library's resolution.
    FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(Path("a.jpg")).constData(), 0);
    ASSERT_NE(b, nullptr);
    // With the source unreadable, no program tags are written either.
    EXPECT_TRUE(TagText(b, FIMD_IPTC, "OriginatingProgram").isEmpty());
    FreeImage_Unload(b);
}

// ---- failed writes ----------------------------------------------------------------------

TEST_F(ImageFileOutput, FailedWritesLeaveNothingAndReportTheError)
{
    const std::vector<uint16_t> picture = Ramps();
    // An existing file under the name stays byte for byte.
    ASSERT_TRUE(Save(Path("keep.tiff"), picture));
    const QByteArray kept = Bytes(Path("keep.tiff"));
    {
        QFile f(Path("afile"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const int successesBefore = Successes();
    // The folder listing is taken with hidden entries included, so any temporary file left behind
    // by a failed save changes it.
    const QStringList listing = QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    // The hook is asked about each write and returning true makes it fail, so every case here
    // fails, including the existing keep.tiff.
    SetImageWriteFailureHook([](const QString&) { return true; });
    const QString cases[] = {Path("keep.tiff"), Path("new.jpg"), Path("new.pn8"), Path("new.exr"),
                             Path("new.tif32")};
    for (const QString& path : cases) {
        EXPECT_FALSE(Save(path, picture)) << path.toStdString();
        EXPECT_TRUE(HasError(path)) << path.toStdString();
    }
    SetImageWriteFailureHook(nullptr);
    // These two fail on their own, without the hook: the folder does not exist, or a regular file
    // stands where the folder should be.
    const QString missing = Path("nofolder/x.jpg");
    const QString underFile = Path("afile/x.tiff");
    for (const QString& path : {missing, underFile}) {
        EXPECT_FALSE(Save(path, picture)) << path.toStdString();
        EXPECT_TRUE(HasError(path)) << path.toStdString();
    }
    // No failed save may post a success message.
    EXPECT_EQ(Successes(), successesBefore);
    EXPECT_EQ(Bytes(Path("keep.tiff")), kept);
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), listing);
}

// A disk that fills up while the file is written (the last buffered bytes included, which
// Qt's own commit does not check): every format either saves the whole file or reports the
// error and leaves the file it would replace byte for byte, with no temporary file left.
TEST_F(ImageFileOutput, FullDiskKeepsTheOldFileInEveryFormat)
{
    const std::vector<uint16_t> old = Ramps();
    std::vector<uint16_t> fresh = Ramps();
    // The fresh picture is the inverse of the old one, so a partly written file cannot equal
    // either of them by chance.
    for (uint16_t& v : fresh)
        v = uint16_t(65535 - v);
    const char* const endings[] = {".tif", ".pn8", ".jpg", ".tiff", ".png", ".jp2",
                                   ".ppm", ".hdr", ".exr", ".tif32", ".pfm"};
    for (const char* ending : endings) {
        const QString path = Path(QStringLiteral("full") + ending);
        // The name the file lands under, for example "full.pn8" lands as "full.png"; the kept
        // bytes and the listing are compared through it.
        const QString target = ImageWriteTargetPath(path);
        ASSERT_TRUE(Save(Path(QStringLiteral("whole") + ending), fresh));
        const QByteArray whole = Bytes(ImageWriteTargetPath(Path(QStringLiteral("whole") + ending)));
        const qint64 size = whole.size();
        ASSERT_GT(size, 1000);
        // Four amounts of free space, measured against the size of a complete file: none, a third,
        // one byte short, and ample. With a 10000-byte file these are 0, 3333, 9999 and 75536, and
        // only the last one may succeed.
        for (qint64 room : {qint64(0), size / 3, size - 1, size + 65536}) {
            SCOPED_TRACE(testing::Message() << ending << " room " << room << " of " << size);
            // The old picture is written again before every step, so each step starts from a whole
            // old file under the target name.
            ASSERT_TRUE(Save(path, old));
            const QByteArray kept = Bytes(target);
            const QStringList listing = QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            const QString error = QStringLiteral("Dateifehler: ") + path + QStringLiteral(" konnte nicht erstellt werden");
            const int errors = m_Progress->Count(error);
            bool ok = false;
            {
                // The full disk is active only inside this scope, so rewriting the old file on the
                // next step is not affected.
                testsupport::CFullDisk disk(room);
                ASSERT_TRUE(disk.On());
                ok = Save(path, fresh);
            }
            // A save succeeds exactly when the space exceeds the whole file; one byte short must
            // already fail.
            EXPECT_EQ(ok, room > size);
            // On success the file equals the fresh file written with no limit; on failure the old
            // bytes are untouched.
            EXPECT_EQ(Bytes(target), ok ? whole : kept);
            EXPECT_EQ(m_Progress->Count(error), errors + (ok ? 0 : 1));
            EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), listing);
        }
    }
}

TEST_F(ImageFileOutput, ReadOnlyFolderRefusesTheWrite)
{
    QDir(m_Dir.path()).mkdir(QStringLiteral("ro"));
    // The folder is made read-only for its owner: reading and listing stay allowed, creating files
    // does not.
    QFile::setPermissions(Path("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString path = Path("ro/x.png");
    // A probe write that succeeds means the process ignores folder permissions, as root does. The
    // probe is removed and the permissions restored before the case is skipped.
    if (QFile(path).open(QIODevice::WriteOnly)) {
        QFile::remove(path);
        QFile::setPermissions(Path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "the folder stays writable (running as root)";
    }
    EXPECT_FALSE(Save(path, Ramps()));
    EXPECT_TRUE(HasError(path));
    // The failed save leaves nothing in the folder, not even a temporary file.
    EXPECT_EQ(QDir(Path("ro")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 0);
    QFile::setPermissions(Path("ro"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// ---- TIFF IPTC block --------------------------------------------------------------------

TEST(TiffIptc, LeavesOtherFilesAlone)
{
    FIBITMAP* b = FreeImage_Allocate(8, 8, 24);
    // This header is given while the bitmap carries no IPTC tags yet, so the result is empty for
    // that reason.
    EXPECT_TRUE(RestoreTiffIptc(QByteArray("II*\0\x08\0\0\0", 8), b).isEmpty());  // no IPTC tags
    add_tags(b);
    // After add_tags, a 4-byte input and a header whose directory offset lies past its end still
    // give nothing.
    EXPECT_TRUE(RestoreTiffIptc(QByteArray("MM\0*", 4), b).isEmpty());
    EXPECT_TRUE(RestoreTiffIptc(QByteArray("II*\0\xff\xff\0\0", 8), b).isEmpty());
    FreeImage_Unload(b);
}

// ---- crop and caption burn-in -----------------------------------------------------------

TEST(CaptionRaster, ScaleKeepsSidesBelow16384)
{
    struct SCase { int w, h, s, rw, rh; };
    // The scale is the smallest power of two that brings both sides below 16384. For example,
    // 40000 / 2 = 20000 is still too large, so the scale is 4, giving 10000; 70000 / 4 = 17500
    // forces 8, giving 8750.
    const SCase cases[] = {{600, 400, 1, 600, 400}, {16383, 100, 1, 16383, 100},
                           {20000, 10000, 2, 10000, 5000}, {40000, 100, 4, 10000, 25},
                           {70000, 1, 8, 8750, 1}};
    for (const SCase& c : cases) {
        int s = 0, rw = 0, rh = 0;
        // Called with three output pointers: the scale and the width and height of the raster
        // after scaling.
        CaptionRasterSize(c.w, c.h, &s, &rw, &rh);
        EXPECT_EQ(s, c.s) << c.w;
        EXPECT_EQ(rw, c.rw) << c.w;
        EXPECT_EQ(rh, c.rh) << c.w;
    }
}

class BurnIn : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::EnsureApplication(); }
};

TEST_F(BurnIn, EmptyCaptionCropsTheExactSubRectangle)
{
    const std::vector<uint16_t> picture = Ramps();
    const std::vector<uint16_t> before = picture;
    SCropData d;
    d.bIsCropUsed = true;
    // Relative corners times the size: 0.1 * 300 = 30 and 0.6 * 300 = 180 give 150 columns; 0.2 *
    // 250 = 50 and 0.9 * 250 = 225 give 175 rows.
    d.rRectCropRel.Set(0.1f, 0.2f, 0.6f, 0.9f);  // columns 30..179, rows 50..224
    int W = 0, H = 0;
    bool oom = true;
    auto out = CropAndBurnCaption(picture.data(), kW, kH, d, &W, &H, &oom);
    ASSERT_TRUE(out);
    EXPECT_FALSE(oom);
    ASSERT_EQ(W, 150);
    ASSERT_EQ(H, 175);
    // Each output row must equal the source row shifted by 50 rows and 30 columns; W * 6 bytes is
    // W pixels of three 2-byte samples.
    for (int y = 0; y < H; ++y)
        ASSERT_EQ(std::memcmp(out.get() + static_cast<size_t>(y) * W * 3,
                              picture.data() + (static_cast<size_t>(y + 50) * kW + 30) * 3, W * 6),
                  0)
            << y;
    EXPECT_EQ(picture, before);

    // A crop without width: nothing.
    d.rRectCropRel.Set(0.6f, 0.2f, 0.1f, 0.9f);
    // With the right edge left of the left edge there is nothing to return, and oom is set to
    // false, so the caller can tell this case from a lack of memory.
    EXPECT_FALSE(CropAndBurnCaption(picture.data(), kW, kH, d, &W, &H, &oom));
    EXPECT_FALSE(oom);
}

TEST_F(BurnIn, CaptionOverBlackBecomesLightGrey)
{
    const int w = 600, h = 400;
    const std::vector<uint16_t> black(static_cast<size_t>(w) * h * 3, 0);
    SCropData d;
    d.strText = QStringLiteral("Nevko Nevko");
    int W = 0, H = 0;
    bool oom = false;
    auto out = CropAndBurnCaption(black.data(), w, h, d, &W, &H, &oom);
    ASSERT_TRUE(out);
    ASSERT_EQ(W, w);
    size_t caption = 0, other = 0;
    int lastRow = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = out.get() + (static_cast<size_t>(y) * w + x) * 3;
            // Every pixel must be either this exact grey on all three channels or pure black, so
            // over black the letters carry no blended edge pixels and no visible shadow.
            if (p[0] == 46079 && p[1] == 46079 && p[2] == 46079) {
                ++caption;
                lastRow = y;
            } else if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
                ++other;
            }
        }
    EXPECT_GT(caption, 50u);
    // The two counts together must cover every pixel, which rules out any third value.
    EXPECT_EQ(caption + other, static_cast<size_t>(w) * h);
    EXPECT_LT(lastRow, h - 20);  // the bottom margin
    EXPECT_GT(lastRow, h / 2);
}

TEST_F(BurnIn, ShadowAndBoxDarkenAroundTheLettersOnly)
{
    const int w = 400, h = 300;
    const std::vector<uint16_t> white(static_cast<size_t>(w) * h * 3, 65535);
    SCropData d;
    d.strText = QStringLiteral("Nevko");
    d.eTextSize = SCropData::eTXT_LARGE;
    int W = 0, H = 0;
    bool oom = false;
    // The same caption is rendered twice, without and with a background box, so the box's own
    // effect is the difference between the two results.
    auto shadowOnly = CropAndBurnCaption(white.data(), w, h, d, &W, &H, &oom);
    d.bHasBackground = true;
    auto boxed = CropAndBurnCaption(white.data(), w, h, d, &W, &H, &oom);
    ASSERT_TRUE(shadowOnly && boxed);
    size_t darkShadow = 0, darkBox = 0;
    for (size_t i = 0; i < static_cast<size_t>(w) * h * 3; i += 3) {
        // Over white the letters stay white, so any red value below 65535 is shadow.
        darkShadow += shadowOnly[i] < 65535 ? 1 : 0;  // letters over white stay white
        // Counts pixels the box makes darker than the shadow alone.
        darkBox += boxed[i] < shadowOnly[i] ? 1 : 0;
    }
    EXPECT_GT(darkShadow, 0u);
    EXPECT_GT(darkBox, 100u);
    // The top half holds no letters, so nothing there changed.
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(boxed[(static_cast<size_t>(y) * w + x) * 3], 65535) << x << "," << y;
}

TEST_F(BurnIn, BoxNeverDarkensTheLastRowOrColumn)
{
    // A wide low crop: the box of a bottom caption reaches the crop's bottom edge.
    const int w = 80, h = 40;
    const std::vector<uint16_t> white(static_cast<size_t>(w) * h * 3, 65535);
    SCropData d;
    d.strText = QStringLiteral("WWWWWWWWWWWWWWWWWWWW");
    d.eTextSize = SCropData::eTXT_LARGE;
    int W = 0, H = 0;
    bool oom = false;
    // Twenty wide letters in the large size on an 80 x 40 picture, so the caption's box reaches
    // the edges of the picture.
    auto shadowed = CropAndBurnCaption(white.data(), w, h, d, &W, &H, &oom);
    d.bHasBackground = true;
    auto boxed = CropAndBurnCaption(white.data(), w, h, d, &W, &H, &oom);
    ASSERT_TRUE(shadowed && boxed);
    // The box reaches the bottom row (the shadows may darken it, the box does not).
    size_t boxedRows = 0;
    // Row h - 2 must be darker with the box somewhere, showing that the box really reaches the
    // bottom.
    for (int x = 0; x < w; ++x)
        boxedRows += boxed[(static_cast<size_t>(h - 2) * w + x) * 3] <
                     shadowed[(static_cast<size_t>(h - 2) * w + x) * 3];
    EXPECT_GT(boxedRows, 0u);
    // The last row and the last column must be identical with and without the box.
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(boxed[(static_cast<size_t>(h - 1) * w + x) * 3],
                  shadowed[(static_cast<size_t>(h - 1) * w + x) * 3]) << x;
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(boxed[(static_cast<size_t>(y) * w + w - 1) * 3],
                  shadowed[(static_cast<size_t>(y) * w + w - 1) * 3]) << y;
}

TEST_F(ImageFileOutput, CroppedSaveHasTheCropSize)
{
    const std::vector<uint16_t> picture = Ramps();
    SCropData d;
    d.bIsCropUsed = true;
    // The top-left quarter: 0.5 * 300 = 150 columns and 0.5 * 250 = 125 rows.
    d.rRectCropRel.Set(0.0f, 0.0f, 0.5f, 0.5f);
    ASSERT_TRUE(Save(Path("crop.tiff"), picture, kW, kH, QString(), &d));
    FIBITMAP* b = FreeImage_Load(FIF_TIFF, QFile::encodeName(Path("crop.tiff")).constData(), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 150u);
    EXPECT_EQ(FreeImage_GetHeight(b), 125u);
    // The crop starts at (0, 0), so the marked corner survives at the crop's origin and the 16-bit
    // TIFF keeps it exactly.
    EXPECT_EQ(Sample(b, 0, 0, 0), 65535.f);
    // The crop's bottom-right pixel is source pixel (149, 124), whose red is 149 * 65535 / 299 =
    // 32657.
    EXPECT_EQ(Sample(b, 149, 124, 0), picture[(124 * kW + 149) * 3]);
    FreeImage_Unload(b);
}

// ---- float rebuild ------------------------------------------------------------------------

CExposure* FlatExposure(int w, int h, uint16_t value, float luminance)
{
    // The returned exposure is handed to the series by AddExposure, which the tests below do not
    // free separately.
    CExposure* e = new CExposure();
    e->m_uiWidth = e->m_uiPreviewWidth = static_cast<unsigned>(w);
    e->m_uiHeight = e->m_uiPreviewHeight = static_cast<unsigned>(h);
    e->m_bMetadataRead = true;
    // The buffers must exist before they are filled; the width, height and metadata flag are set
    // first for that reason.
    EXPECT_TRUE(e->CreateBuffer());
    std::fill(e->m_pBuffer, e->m_pBuffer + static_cast<size_t>(w) * h * 3, value);
    std::fill(e->m_pPreviewBuffer, e->m_pPreviewBuffer + static_cast<size_t>(w) * h * 3, value);
    // Both weight maps get the same constant weight, so the exposures differ only in brightness
    // and average luminance.
    std::fill(e->m_pWeightMap, e->m_pWeightMap + static_cast<size_t>(w) * h, 40000);
    std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + static_cast<size_t>(w) * h, 40000);
    e->m_fAverageLuminance = luminance;
    return e;
}

TEST(FusionParticipants, MasterFallsBackByLuminance)
{
    modeltest::EnsureApplication();
    struct SCase { float l[3]; int master; };
    // Three luminance sets with the exposure each one must yield as master: index 1 in the first
    // two sets, index 2 in the third.
    const SCase cases[] = {{{0.2f, 0.45f, 0.7f}, 1}, {{0.6f, 0.7f, 0.8f}, 1}, {{0.1f, 0.2f, 0.3f}, 2}};
    for (const SCase& c : cases) {
        CExposureSeries series(false);
        for (float l : c.l)
            series.AddExposure(FlatExposure(260, 260, 20000, l));
        // Every master flag is cleared, so the choice has to come from luminance and not from a
        // flag.
        for (CExposure* e : series.m_vecExposures)
            e->m_bMaster = false;
        std::unique_ptr<RZ_HDR_DATA> record(new RZ_HDR_DATA());
        // The record is zeroed so that any field the fill does not set reads as 0 or null.
        std::memset(record.get(), 0, sizeof(RZ_HDR_DATA));
        // All three exposures must be counted as participants.
        ASSERT_EQ(series.FillFusionParticipants(*record, false), 3);
        EXPECT_EQ(record->master, series.m_vecExposures[c.master]->m_pBuffer) << c.l[0];
    }
}

TEST_F(ImageFileOutput, FusionResultIsRebuiltInFloatUnlessCropped)
{
    const int w = 260, h = 260;
    CExposureSeries series(false);
    // Three flat exposures at rising levels and luminances, each 260 x 260 like the series size
    // set below.
    series.AddExposure(FlatExposure(w, h, 12000, 0.2f));
    series.AddExposure(FlatExposure(w, h, 30000, 0.45f));
    series.AddExposure(FlatExposure(w, h, 50000, 0.7f));
    series.m_uiWidth = series.m_uiPreviewWidth = w;
    series.m_uiHeight = series.m_uiPreviewHeight = h;
    SImageWriteSettings settings;
    settings.pSeries = &series;
    settings.fSigmoid = 0.5f;
    // A black picture: converted it stays 0; rebuilt from the exposures it is not.
    const std::vector<uint16_t> black(static_cast<size_t>(w) * h * 3, 0);
    // The fourth argument asks for the fusion result to be rebuilt in float from the exposures, so
    // the black input buffer is ignored.
    ASSERT_TRUE(SaveImageFile(Path("rebuilt.pfm"), black.data(), 100, true, w, h, QString(), nullptr, settings));
    SCropData crop;
    crop.bIsCropUsed = true;
    // With a crop in use the rebuild is skipped and the black buffer is converted, so the sample
    // stays 0.
    ASSERT_TRUE(SaveImageFile(Path("cropped.pfm"), black.data(), 100, true, w, h, QString(), &crop, settings));
    // With the rebuild flag off the black buffer is converted as well.
    ASSERT_TRUE(SaveImageFile(Path("plain.pfm"), black.data(), 100, false, w, h, QString(), nullptr, settings));
    FIBITMAP* rebuilt = FreeImage_Load(FIF_PFM, QFile::encodeName(Path("rebuilt.pfm")).constData(), 0);
    FIBITMAP* cropped = FreeImage_Load(FIF_PFM, QFile::encodeName(Path("cropped.pfm")).constData(), 0);
    FIBITMAP* plain = FreeImage_Load(FIF_PFM, QFile::encodeName(Path("plain.pfm")).constData(), 0);
    ASSERT_TRUE(rebuilt && cropped && plain);
    // Green at the centre shows which source was written: above 0 for the rebuild, 0 for the
    // converted buffer.
    EXPECT_GT(Sample(rebuilt, w / 2, h / 2, 1), 0.f);
    EXPECT_EQ(Sample(cropped, w / 2, h / 2, 1), 0.f);
    EXPECT_EQ(Sample(plain, w / 2, h / 2, 1), 0.f);
    // The rebuild fuses with the snapshot's sigmoid.
    settings.fSigmoid = 0.9f;
    ASSERT_TRUE(SaveImageFile(Path("steep.pfm"), black.data(), 100, true, w, h, QString(), nullptr, settings));
    FIBITMAP* steep = FreeImage_Load(FIF_PFM, QFile::encodeName(Path("steep.pfm")).constData(), 0);
    ASSERT_NE(steep, nullptr);
    EXPECT_NE(Sample(steep, w / 2, h / 2, 1), Sample(rebuilt, w / 2, h / 2, 1));
    FreeImage_Unload(steep);
    settings.fSigmoid = 0.5f;
    FreeImage_Unload(rebuilt);
    FreeImage_Unload(cropped);
    FreeImage_Unload(plain);

    // A cancel request during the rebuild fails the save.
    RZ_UI_SetIsCalculatingCancelRequest(1);
    // Both saves fail under the cancel flag, the JPEG too although it does not ask for a rebuild;
    // neither file exists under its target name.
    EXPECT_FALSE(SaveImageFile(Path("cancel.tif32"), black.data(), 100, true, w, h, QString(), nullptr, settings));
    EXPECT_FALSE(SaveImageFile(Path("cancel.jpg"), black.data(), 100, false, w, h, QString(), nullptr, settings));
    RZ_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_FALSE(QFileInfo::exists(Path("cancel.tif")));
    EXPECT_FALSE(QFileInfo::exists(Path("cancel.jpg")));
}

} // namespace
