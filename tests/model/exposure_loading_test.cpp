// Exposure loading and conversion: Load, Prepare and the load-time chain, Reload, the
// colour-space tables, the white-balance temperature and the batch overrides.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/RZ_calccl.h"
#include "engine/frame/RZ_frame.h"
#include "model/colourmatrices.inc"
#include "model/exposure.h"
#include "model/imageloader.h"
#include "model/loadoptions.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/openclmanager.h"
#include "modeltestsupport.h"
#include "tests/shared/stdoutcapture.h"

namespace {

using modeltest::EnsureApplication;
using modeltest::kFocusDir;
using modeltest::KernelRecorder;
using modeltest::ProgressCapture;

// Load options with every optional step off (the picture is only converted).
SLoadOptions PlainOptions()
{
    SLoadOptions o;
    o.rawNormalize = false;
    o.rawOptimize = false;
    o.denoiseGroup = false;
    o.optimizeGroup = false;
    o.whiteBalanceGroup = false;
    o.colorspaceGroup = false;
    o.alignmentGroup = false;
    return o;
}

// 24-bit bitmap with a smooth colour ramp; pixel (x, y) counted from the top row.
FIBITMAP* MakeRamp(unsigned w, unsigned h)
{
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    for (unsigned y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(h - 1 - y));
        for (unsigned x = 0; x < w; ++x) {
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>((x * 255) / w);
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>((y * 255) / h);
            line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(((x + y) * 127) / (w + h) + 64);
        }
    }
    return bitmap;
}

// The plain 16-bit conversion of MakeRamp (8-bit values shifted left by 8).
std::vector<unsigned short> RampPixels(unsigned w, unsigned h)
{
    std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            unsigned short* px = &p[(static_cast<size_t>(y) * w + x) * 3];
            px[0] = static_cast<unsigned short>(((x * 255) / w) << 8);
            px[1] = static_cast<unsigned short>(((y * 255) / h) << 8);
            px[2] = static_cast<unsigned short>((((x + y) * 127) / (w + h) + 64) << 8);
        }
    return p;
}

std::vector<unsigned short> Full(const CExposure& e)
{
    return std::vector<unsigned short>(e.m_pBuffer, e.m_pBuffer + static_cast<size_t>(e.m_uiWidth) * e.m_uiHeight * 3);
}

// Loads and prepares a ramp picture with the given options.
void PrepareRamp(CExposure& e, const SLoadOptions& options, unsigned w = 320, unsigned h = 240)
{
    IExposure::SetLoadOptions(options);
    e.m_LoadOptions = options;
    FIBITMAP* bitmap = MakeRamp(w, h);
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/ramp.png"), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
}

// A load-time record as the chain starts it: all zero, loop step 1, the engine's kernel
// exponent and luminance weights.
std::unique_ptr<RZ_Params> BaseRecord()
{
    std::unique_ptr<RZ_Params> r(new RZ_Params());
    std::memset(r.get(), 0, sizeof(RZ_Params));
    r->loopstep = 1;
    r->kernel_exponent = RZ_UI_GetKernelExponent();
    r->previewscalingfactor = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&r->lumr, &r->lumg, &r->lumb);
    return r;
}

// The record of the combined pre-pass with every step neutral: de-noise off (-1), white
// balance factors 1, sRGB in and out.
std::unique_ptr<RZ_Params> ReferenceRecord()
{
    std::unique_ptr<RZ_Params> r = BaseRecord();
    std::memcpy(r->p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    std::memcpy(r->p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float));
    r->p[0][0] = -1.0f;
    r->p[2][0] = r->p[2][1] = r->p[2][2] = 1.0f;
    return r;
}

// Channel c (0..255) of pixel (x, y) of a ramp with deterministic noise of up to +-14
// levels: the de-noise measures see it as noisy. `dark` keeps it in the lower third.
int NoisyValue(unsigned x, unsigned y, unsigned c, unsigned w, unsigned h, bool dark)
{
    const unsigned hash = (x * 7919u + y * 104729u + c * 31u) * 2654435761u;
    const int noise = static_cast<int>((hash >> 24) % 29u) - 14;
    const int base = c == 0 ? static_cast<int>(x * 180 / w) + 40
                            : c == 1 ? static_cast<int>(y * 180 / h) + 40 : 60;
    const int v = (dark ? base / 3 : base) + noise;
    return std::min(255, std::max(0, v));
}

FIBITMAP* MakeNoisy(unsigned w, unsigned h, bool dark)
{
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    for (unsigned y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(h - 1 - y));
        for (unsigned x = 0; x < w; ++x) {
            line[3 * x + FI_RGBA_RED] = static_cast<BYTE>(NoisyValue(x, y, 0, w, h, dark));
            line[3 * x + FI_RGBA_GREEN] = static_cast<BYTE>(NoisyValue(x, y, 1, w, h, dark));
            line[3 * x + FI_RGBA_BLUE] = static_cast<BYTE>(NoisyValue(x, y, 2, w, h, dark));
        }
    }
    return bitmap;
}

std::vector<unsigned short> NoisyPixels(unsigned w, unsigned h, bool dark)
{
    std::vector<unsigned short> p(static_cast<size_t>(w) * h * 3);
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                p[(static_cast<size_t>(y) * w + x) * 3 + c] =
                    static_cast<unsigned short>(NoisyValue(x, y, c, w, h, dark) << 8);
    return p;
}

// Loads and prepares the noisy picture with the given options.
void PrepareNoisy(CExposure& e, const SLoadOptions& options, bool dark, unsigned w = 160, unsigned h = 120)
{
    IExposure::SetLoadOptions(options);
    e.m_LoadOptions = options;
    FIBITMAP* bitmap = MakeNoisy(w, h, dark);
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/noisy.png"), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
}

// Curve row at x = 0, 0.2, ..., 1 with all y = 1, and the layer row (normal, 100 %).
void FlatCurve(RZ_Params* r, int row)
{
    for (int i = 0; i < 6; ++i) {
        r->p[row][2 * i] = 0.2f * static_cast<float>(i);
        r->p[row][2 * i + 1] = 1.0f;
    }
}
void Layer(RZ_Params* r, int row)
{
    r->p[row][0] = 0.0f;
    r->p[row][1] = 100.0f;
}

// Kernel `name` through the launcher over a copy of `pixels`, panorama mode as given.
std::vector<unsigned short> Reference(const char* name, std::vector<unsigned short> pixels, unsigned w,
                                      unsigned h, RZ_Params* record, int panorama)
{
    const int saved = RZ_UI_GetPanoramaMode();
    RZ_UI_SetPanoramaMode(panorama);
    float* data = reinterpret_cast<float*>(pixels.data());
    EXPECT_EQ(OpenCLManager::getInstance()->executeKernel(name, w, h, data, data, 6, 6, record, -1, 0.f,
                                                          0.f, true, true),
              0);
    RZ_UI_SetPanoramaMode(saved);
    return pixels;
}

// The channel means of every 4th pixel of every 4th row, 0..1.
void SampledMeans(const std::vector<unsigned short>& p, unsigned w, unsigned h, double mean[3])
{
    double sum[3] = {0, 0, 0};
    size_t n = 0;
    for (unsigned y = 0; y < h; y += 4)
        for (unsigned x = 0; x < w; x += 4, ++n)
            for (int c = 0; c < 3; ++c)
                sum[c] += p[(static_cast<size_t>(y) * w + x) * 3 + c] / 65535.0;
    for (int c = 0; c < 3; ++c)
        mean[c] = sum[c] / static_cast<double>(n);
}

bool Launched(KernelRecorder& recorder, const char* name)
{
    return !recorder.Of(name).empty();
}

// Whether the kernel's driver is built: only then can a test see its pixels change.
bool Built(const char* name)
{
    return RZ_UI_isKernelKnown(name) != 0;
}

}  // namespace

class ExposureLoadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        m_Saved = IExposure::sm_Options;
    }
    void TearDown() override { IExposure::sm_Options = m_Saved; }
    SExposureOptions m_Saved;
};

TEST(ExposureLoadingTables, ColourSpaceEntryZeroIsSRGBAtD50)
{
    const float rgbToXyz[9] = {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f,
                               0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f};
    const float xyzToRgb[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                               0.0334540f, 0.0719453f, -0.2289914f, 1.4052427f};
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(ColorSpacesRGBXYZ[0][i], rgbToXyz[i], 2e-7f) << i;
        EXPECT_NEAR(ColorSpacesXYZRGB[0][i], xyzToRgb[i], 2e-7f) << i;
    }
}

TEST(ExposureLoadingTables, EveryEntryHasItsInverseAndItsWhite)
{
    for (int s = 0; s < kColorSpaceCount; ++s) {
        const float* m = ColorSpacesRGBXYZ[s];
        const float* n = ColorSpacesXYZRGB[s];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int k = 0; k < 3; ++k)
                    sum += static_cast<double>(m[3 * r + k]) * n[3 * k + c];
                EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-5) << s;
            }
        // RGB white has luminance Y = 1; entries 0 to 15 map it onto D50.
        EXPECT_NEAR(m[3] + m[4] + m[5], 1.0f, 1e-5f) << s;
        if (s < 16) {
            EXPECT_NEAR(m[0] + m[1] + m[2], 0.96422f, 1e-4f) << s;
            EXPECT_NEAR(m[6] + m[7] + m[8], 0.82521f, 1e-4f) << s;
        }
    }
}

TEST(ExposureLoadingTables, WhiteBalanceTemperatureIsMirrored)
{
    EXPECT_NEAR(LoadWhiteBalanceTemperature(1000.f), 16500.f, 0.05f);
    EXPECT_NEAR(LoadWhiteBalanceTemperature(16500.f), 1000.f, 0.05f);
    EXPECT_NEAR(LoadWhiteBalanceTemperature(6484.7f), 6484.7f, 0.05f);
    // Linear on each side: 3742.35 K lies halfway between 1000 K and 6484.7 K.
    EXPECT_NEAR(LoadWhiteBalanceTemperature(3742.35f), (16500.f + 6484.7f) / 2.f, 0.1f);
    EXPECT_LT(LoadWhiteBalanceTemperature(-1.f), 0.f);  // "automatisch"
}

TEST(ExposureLoadingTables, AlignmentDecidesWhoBuildsThePreview)
{
    SLoadOptions o = PlainOptions();
    EXPECT_FALSE(o.AlignmentRebuildsPreview());
    o.alignmentGroup = true;
    o.alignmentDisplacement = o.alignmentZoom = false;
    o.alignmentAutoCrop = true;  // auto-crop alone aligns nothing
    EXPECT_FALSE(o.AlignmentRebuildsPreview());
    o.alignmentRotate = true;
    EXPECT_TRUE(o.AlignmentRebuildsPreview());
    EXPECT_TRUE(SLoadOptions().AlignmentRebuildsPreview());  // the dialog's defaults
}

TEST_F(ExposureLoadingTest, LoadWithoutBitmapReportsTheFile)
{
    ProgressCapture progress;
    CExposure e;
    EXPECT_FALSE(e.Load(QStringLiteral("/some/where/photo.jpg"), nullptr));
    EXPECT_TRUE(progress.Has(1, QStringLiteral("photo.jpg: Datei konnte nicht geladen werden."), 2));
    EXPECT_EQ(e.m_uiWidth, ~0u);
}

TEST_F(ExposureLoadingTest, LoadTakesIdentityAndPreviewSize)
{
    CExposure e;
    FIBITMAP* bitmap = FreeImage_Allocate(4000, 3000, 1);  // sizes only; 1 bit keeps it small
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/IMG_0001.JPG"), bitmap));
    FreeImage_Unload(bitmap);
    EXPECT_EQ(e.m_strFilePath, QStringLiteral("/pictures/IMG_0001.JPG"));
    EXPECT_EQ(e.m_strFileName, QStringLiteral("IMG_0001.JPG"));
    EXPECT_EQ(e.m_uiWidth, 4000u);
    EXPECT_EQ(e.m_uiHeight, 3000u);
    // The preview budget of 1 megapixel: the picture's shape scaled by 0.2886.
    ASSERT_EQ(RZ_UI_GetPreviewSize(), 1.0f);
    EXPECT_EQ(e.m_uiPreviewWidth, 1154u);
    EXPECT_EQ(e.m_uiPreviewHeight, 865u);
}

TEST_F(ExposureLoadingTest, PlainPrepareConvertsAndBuildsThePreview)
{
    CExposure e;
    PrepareRamp(e, PlainOptions(), 640, 480);
    EXPECT_EQ(Full(e), RampPixels(640, 480));
    EXPECT_NEAR(e.m_fAverageLuminance,
                RZ_UI_GetAverageLuminance(e.m_pBuffer, 640.f, 480.f), 1e-7f);
    EXPECT_GT(e.m_fAverageLuminance, 0.f);
    ASSERT_NE(e.m_pWeightMap, nullptr);
    ASSERT_NE(e.m_pManualWeightMap, nullptr);

    std::vector<unsigned short> preview(static_cast<size_t>(e.m_uiPreviewWidth) * e.m_uiPreviewHeight * 3);
    const float pw = static_cast<float>(e.m_uiPreviewWidth), ph = static_cast<float>(e.m_uiPreviewHeight);
    RZ_UI_zoomPreviewPicture(e.m_pBuffer, preview.data(), pw, ph, pw, 640.f, 480.f, 0.f, 0.f, 640.f, 480.f);
    EXPECT_EQ(0, std::memcmp(preview.data(), e.m_pPreviewBuffer, preview.size() * sizeof(unsigned short)));
}

TEST_F(ExposureLoadingTest, ColourSpaceChoiceSelectsTheKernel)
{
    const std::vector<unsigned short> plain = RampPixels(320, 240);

    // sRGB (index 0) with the group on: no kernel runs.
    SLoadOptions o = PlainOptions();
    o.colorspaceGroup = true;
    o.colorspaceIndex = 0;
    {
        CExposure e;
        PrepareRamp(e, o);
        EXPECT_EQ(Full(e), plain);
    }

    // Apple RGB (index 3) alone: the colour-space conversion kernel with entry 3 and the
    // inverse of entry 0.
    o.colorspaceIndex = 3;
    {
        CExposure e;
        PrepareRamp(e, o);
        std::vector<unsigned short> expected = plain;
        std::unique_ptr<RZ_Params> r = ReferenceRecord();
        std::memcpy(r->p[3], ColorSpacesRGBXYZ[3], 9 * sizeof(float));
        ASSERT_EQ(RZ_calcPixelColorSpaceConversion(320, 240, expected.data(), expected.data(), 6, 6, r.get()), 0);
        EXPECT_NE(expected, plain);
        EXPECT_EQ(Full(e), expected);
    }

    // Adding the white balance (6500 K) switches to the combined pre-pass.
    o.whiteBalanceGroup = true;
    o.whiteBalanceKelvin = 6500.f;
    {
        CExposure e;
        PrepareRamp(e, o);
        std::vector<unsigned short> expected = plain;
        std::unique_ptr<RZ_Params> r = ReferenceRecord();
        std::memcpy(r->p[3], ColorSpacesRGBXYZ[3], 9 * sizeof(float));
        r->p[1][0] = 0.f;
        RZ_UI_GetRGBFromTemperatur(&r->p[2][0], &r->p[2][1], &r->p[2][2],
                                   LoadWhiteBalanceTemperature(6500.f));
        const int panorama = RZ_UI_GetPanoramaMode();
        RZ_UI_SetPanoramaMode(1);
        ASSERT_EQ(RZ_calcPixelCombinedPrePass(320, 240, expected.data(), expected.data(), 6, 6, r.get()), 0);
        RZ_UI_SetPanoramaMode(panorama);
        EXPECT_EQ(Full(e), expected);
        EXPECT_EQ(RZ_UI_GetPanoramaMode(), panorama);  // restored after the pass
    }
}

TEST_F(ExposureLoadingTest, PreparationStepsReportPerFile)
{
    ProgressCapture progress;
    SLoadOptions o = PlainOptions();
    o.denoiseGroup = true;
    o.denoiseQuality = 0;
    o.denoiseHotPixel = true;
    o.optimizeGroup = true;
    o.optimizeDarkGrey = true;
    o.whiteBalanceGroup = true;
    CExposure e;
    PrepareRamp(e, o);
    const char* steps[] = {"Hotpixel werden entfernt", "dunkle Bereiche werden optimiert",
                           "Weißabgleich wird berechnet", "Entrauschen wird berechnet"};
    for (const char* step : steps)
        EXPECT_TRUE(progress.Has(2, QStringLiteral("ramp.png: ") + QString::fromUtf8(step), 0)) << step;
}

TEST_F(ExposureLoadingTest, UnconvertibleBitmapIsRefusedAndPixelsStay)
{
    ProgressCapture progress;
    CExposure e;
    PrepareRamp(e, PlainOptions());
    const std::vector<unsigned short> before = Full(e);

    FIBITMAP* complex = FreeImage_AllocateT(FIT_COMPLEX, 320, 240);
    ASSERT_NE(complex, nullptr);
    EXPECT_FALSE(e.ConvertToExposure(complex, -1.f));
    EXPECT_EQ(Full(e), before);

    // A bitmap of another size than the exposure would overrun its buffer: each side on
    // its own is checked (a taller bitmap of the same width overruns as well).
    for (const auto& size : {std::make_pair(100u, 100u), std::make_pair(320u, 241u), std::make_pair(320u, 480u),
                             std::make_pair(321u, 240u), std::make_pair(320u, 239u)}) {
        SCOPED_TRACE(testing::Message() << size.first << " x " << size.second);
        FIBITMAP* other = MakeRamp(size.first, size.second);
        EXPECT_FALSE(e.ConvertToExposure(other, -1.f));
        EXPECT_EQ(Full(e), before);
    }
    EXPECT_TRUE(progress.Has(1, QStringLiteral("ramp.png: Datei konnte nicht geladen werden."), 2));
}

TEST_F(ExposureLoadingTest, ReloadReadsTheFileAgainAndRefusesAnotherSize)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    FIBITMAP* first = MakeRamp(400, 300);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, first, path.toUtf8().constData(), 0));

    const SLoadOptions o = PlainOptions();
    IExposure::SetLoadOptions(o);
    CExposure e;
    e.m_LoadOptions = o;
    ASSERT_TRUE(e.Load(path, first));
    ASSERT_TRUE(e.Prepare(first, -1.f));
    const std::vector<unsigned short> original = Full(e);

    // Same size, other content: the new pixels arrive. (Sides of 250 pixels or more:
    // reloading scales like adding did, which lifts smaller pictures.)
    FIBITMAP* inverted = MakeRamp(400, 300);
    FreeImage_Invert(inverted);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, inverted, path.toUtf8().constData(), 0));
    FreeImage_Unload(inverted);
    e.m_fExposureValue = 0.7f;
    e.m_bMetadataRead = true;
    {
        ProgressCapture progress;
        ASSERT_TRUE(e.Reload());
    }
    EXPECT_NE(Full(e), original);
    EXPECT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_FALSE(e.m_bMetadataRead);
    const std::vector<unsigned short> reloaded = Full(e);

    // Another size: the message, and the pixels stay.
    FIBITMAP* larger = MakeRamp(480, 360);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, larger, path.toUtf8().constData(), 0));
    FreeImage_Unload(larger);
    {
        ProgressCapture progress;
        EXPECT_FALSE(e.Reload());
        EXPECT_TRUE(progress.Has(
            1, QStringLiteral("picture.png: Die neu geladene Bilddatei hat nicht die passene Auflösung"), 2));
    }
    EXPECT_EQ(Full(e), reloaded);

    // The file is gone.
    QFile::remove(path);
    {
        ProgressCapture progress;
        EXPECT_FALSE(e.Reload());
        EXPECT_TRUE(progress.Has(1, QStringLiteral("picture.png: Die Bilddatei konnte nicht neu geladen werden"), 2));
    }
    EXPECT_EQ(Full(e), reloaded);
}

TEST_F(ExposureLoadingTest, RealFocusSeriesBecomesPreparedExposures)
{
    ProgressCapture progress;
    SLoadOptions o;  // the dialog's defaults
    IExposure::SetLoadOptions(o);
    CImageLoader loader(o);
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
        paths << kFocusDir + QStringLiteral("pcb_%1.JPG").arg(i, 3, 10, QLatin1Char('0'));
        loader.Enqueue(paths.last(), true);
    }
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 10);

    std::vector<std::unique_ptr<CExposure>> exposures;
    for (int i = 0; i < 10; ++i) {
        std::unique_ptr<CExposure> e(new CExposure);
        e->m_LoadOptions = o;
        ASSERT_TRUE(e->Load(paths[i], loader.m_vecBitmaps[i]));
        ASSERT_TRUE(e->Prepare(loader.m_vecBitmaps[i], loader.m_vecPreviewLuminance[i]));
        loader.m_vecBitmaps[i] = nullptr;  // taken over
        EXPECT_EQ(e->m_uiWidth, 2048u);
        EXPECT_EQ(e->m_uiHeight, 1536u);
        EXPECT_GT(e->m_fAverageLuminance, 0.05f);
        EXPECT_LT(e->m_fAverageLuminance, 0.95f);
        exposures.push_back(std::move(e));
    }
}

TEST_F(ExposureLoadingTest, BrokenFileInTheSeriesIsReportedAndTheOthersLoad)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // JPEG by its name, not by its content: the loader hands back no bitmap and the
    // exposure names the file.
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8 not really a jpeg");
    }
    const QStringList paths = {kFocusDir + QStringLiteral("pcb_000.JPG"), broken,
                               kFocusDir + QStringLiteral("pcb_001.JPG")};
    ProgressCapture progress;
    SLoadOptions o;
    IExposure::SetLoadOptions(o);
    CImageLoader loader(o);
    for (const QString& path : paths)
        loader.Enqueue(path, true);
    loader.Load();
    ASSERT_EQ(loader.m_vecBitmaps.size(), 3);

    int prepared = 0;
    for (int i = 0; i < 3; ++i) {
        CExposure e;
        e.m_LoadOptions = o;
        FIBITMAP* bitmap = loader.m_vecBitmaps[i];
        if (e.Load(paths[i], bitmap) && e.Prepare(bitmap, loader.m_vecPreviewLuminance[i]))
            ++prepared;
    }
    EXPECT_EQ(prepared, 2);
    EXPECT_TRUE(progress.Has(1, QStringLiteral("broken.jpg: Datei konnte nicht geladen werden."), 2));
}

TEST_F(ExposureLoadingTest, ImageTypePresetRestoresTheEngineSettings)
{
    CExposure e;
    PrepareRamp(e, PlainOptions());
    const int panorama = RZ_UI_GetPanoramaMode();
    const int iterations = RZ_UI_GetTM3dIterations();
    const float sampleRate = RZ_UI_GetKernelSampleRate();
    const float exponent = RZ_UI_GetKernelExponent();
    for (int type : {0, 1, 3, 9, 12}) {
        e.PrepareByImageType(type);
        EXPECT_EQ(RZ_UI_GetPanoramaMode(), panorama) << type;
        EXPECT_EQ(RZ_UI_GetTM3dIterations(), iterations) << type;
        EXPECT_EQ(RZ_UI_GetKernelSampleRate(), sampleRate) << type;
        EXPECT_EQ(RZ_UI_GetKernelExponent(), exponent) << type;
    }
}

TEST_F(ExposureLoadingTest, BatchKeepsOneSizeAndLeavesTheBitmapToTheCaller)
{
    IExposure::SetLoadOptions(PlainOptions());
    IExposure::sm_Options.bPreviewMode = true;
    CExposureBatch e;
    FIBITMAP* bitmap = MakeRamp(1000, 800);
    ASSERT_TRUE(e.Load(QStringLiteral("/batch/b.png"), bitmap));
    // The batch's own budget of 62500 pixels: the shape scaled by 0.2795.
    EXPECT_EQ(e.m_uiPreviewWidth, 279u);
    EXPECT_EQ(e.m_uiPreviewHeight, 223u);

    ASSERT_TRUE(e.Prepare(bitmap, -1.f));
    EXPECT_EQ(e.m_pBuffer, nullptr);  // preview mode: only the preview is kept
    ASSERT_NE(e.m_pPreviewBuffer, nullptr);
    EXPECT_NEAR(e.m_fAverageLuminance,
                RZ_UI_GetAverageLuminance(e.m_pPreviewBuffer, static_cast<float>(e.m_uiPreviewWidth),
                                          static_cast<float>(e.m_uiPreviewHeight)),
                1e-7f);
    EXPECT_TRUE(FreeImage_HasPixels(bitmap));  // still the caller's
    FreeImage_Unload(bitmap);

    // Pictures under 250 pixels in either direction are refused.
    CExposureBatch small;
    FIBITMAP* tiny = MakeRamp(300, 200);
    ASSERT_TRUE(small.Load(QStringLiteral("/batch/s.png"), tiny));
    EXPECT_FALSE(small.Prepare(tiny, -1.f));
    FreeImage_Unload(tiny);
}

// ---- the optional preparation steps ------------------------------------------------------

// Each optional step runs only when its group and its option are both on (the lights also
// need the load-time adjustment mode); checked on the kernels the chain launches (the records; several of these
// kernels have no driver yet, so their pixels cannot show it).
TEST_F(ExposureLoadingTest, EachOptionalStepRunsOnlyWithItsGroupAndOption)
{
    const int mode = RZ_UI_GetRawDevOnLoadMode();
    struct Step {
        const char* name;
        std::function<void(SLoadOptions&, bool group, bool option)> set;
        std::function<bool(KernelRecorder&)> ran;
    };
    auto combined = [](KernelRecorder& r, const std::function<bool(const RZ_Params&)>& test) {
        for (const KernelRecorder::SLaunch& l : r.Of("RZ_calcPixelCombinedPrePass"))
            if (test(l.params))
                return true;
        return false;
    };
    const Step steps[] = {
        {"hot pixels",
         [](SLoadOptions& o, bool g, bool on) { o.denoiseGroup = g; o.denoiseHotPixel = on; o.denoiseQuality = 3; },
         [](KernelRecorder& r) { return Launched(r, "RZ_calcPixelDeNoiseMedian"); }},
        {"HD de-noise",
         [](SLoadOptions& o, bool g, bool on) { o.denoiseGroup = g; o.denoiseQuality = on ? 1 : 3; },
         [](KernelRecorder& r) { return Launched(r, "RZ_calcPixelDeNoiseLumHD"); }},
        {"standard de-noise",
         [](SLoadOptions& o, bool g, bool on) { o.denoiseGroup = g; o.denoiseQuality = on ? 0 : 3; },
         [&](KernelRecorder& r) { return combined(r, [](const RZ_Params& p) { return p.p[0][0] >= 0.f; }); }},
        {"dark areas",
         [](SLoadOptions& o, bool g, bool on) { o.optimizeGroup = g; o.optimizeDarkGrey = on; },
         [&](KernelRecorder& r) { return combined(r, [](const RZ_Params& p) { return p.p[1][0] == 1.f; }); }},
        {"lights",
         [](SLoadOptions& o, bool g, bool on) { o.optimizeGroup = g; o.optimizeLights = on; },
         [](KernelRecorder& r) { return Launched(r, "RZ_calcPixelLightShadow"); }},
        {"white balance",
         [](SLoadOptions& o, bool g, bool) { o.whiteBalanceGroup = g; o.whiteBalanceKelvin = 3000.f; },
         [&](KernelRecorder& r) { return combined(r, [](const RZ_Params& p) { return p.p[2][0] != 1.f; }); }},
    };
    RZ_UI_SetRawDevOnLoadMode(1);
    for (const Step& step : steps) {
        for (int c = 0; c < 4; ++c) {
            const bool group = c & 1, option = c & 2;
            SCOPED_TRACE(testing::Message() << step.name << " group " << group << " option " << option);
            SLoadOptions o = PlainOptions();
            // Options of the other steps in the same group are off.
            o.denoiseHotPixel = o.optimizeDarkGrey = o.optimizeLights = false;
            o.denoiseQuality = 3;
            step.set(o, group, option);
            KernelRecorder recorder;
            CExposure e;
            PrepareNoisy(e, o, false);
            const bool expected = group && (option || std::string(step.name) == "white balance");
            EXPECT_EQ(step.ran(recorder), expected);
        }
    }
    // The lights need the load-time adjustment mode as well.
    RZ_UI_SetRawDevOnLoadMode(0);
    {
        SLoadOptions o = PlainOptions();
        o.optimizeGroup = o.optimizeLights = true;
        o.optimizeDarkGrey = false;
        KernelRecorder recorder;
        CExposure e;
        PrepareNoisy(e, o, false);
        EXPECT_FALSE(Launched(recorder, "RZ_calcPixelLightShadow"));
    }
    RZ_UI_SetRawDevOnLoadMode(mode);
}

// HD de-noise: strength = clamp(s^e x sigma^0.75) with e = 0.55, or 0.57 - 0.04 (1 - L)
// for the dark-picture boost; quality row 0.112 (high) or 0.445 (ultra); the pixels are
// those of the kernel run with that record.
TEST_F(ExposureLoadingTest, HDDeNoiseRunsWithItsQualityAndStrength)
{
    const unsigned w = 160, h = 120;
    struct Case { int quality; bool dark; float quality_row; };
    const Case cases[] = {{1, false, 0.112f}, {2, false, 0.445f}, {1, true, 0.112f}};
    for (const bool darkPicture : {false, true}) {
        const std::vector<unsigned short> plain = NoisyPixels(w, h, darkPicture);
        const float sigma = RZ_UI_CalcOptimizeDeNoiseValue(static_cast<int>(w), static_cast<int>(h),
                                                           const_cast<unsigned short*>(plain.data()), 2);
        const float luminance = RZ_UI_GetAverageLuminance(plain.data(), static_cast<float>(w), static_cast<float>(h));
        ASSERT_GT(sigma, 0.f);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "quality " << c.quality << " boost " << c.dark << " dark picture "
                                            << darkPicture);
            SLoadOptions o = PlainOptions();
            o.denoiseGroup = true;
            o.denoiseQuality = c.quality;
            o.denoiseStrength = 0.4f;
            o.denoiseDark = c.dark;
            o.denoiseHotPixel = false;
            KernelRecorder recorder;
            CExposure e;
            PrepareNoisy(e, o, darkPicture, w, h);
            const std::vector<KernelRecorder::SLaunch> hd = recorder.Of("RZ_calcPixelDeNoiseLumHD");
            ASSERT_EQ(hd.size(), 1u);
            const double ex = c.dark ? 0.57 - 0.04 * (1.0 - luminance) : 0.55;
            const double strength = std::min(1.0, std::pow(0.4, ex) * std::pow(static_cast<double>(sigma), 0.75));
            EXPECT_NEAR(hd[0].params.p[0][0], strength, 1e-5);
            EXPECT_EQ(hd[0].params.p[1][0], c.quality_row);

            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(hd[0].params.p[2][2 * i + 1], 1.f) << "flat curve";
            EXPECT_EQ(hd[0].params.p[3][1], 100.f);  // layer at full opacity

            std::unique_ptr<RZ_Params> r = BaseRecord();
            r->p[0][0] = hd[0].params.p[0][0];
            r->p[1][0] = c.quality_row;
            FlatCurve(r.get(), 2);
            Layer(r.get(), 3);
            const std::vector<unsigned short> expected =
                Reference("RZ_calcPixelDeNoiseLumHD", plain, w, h, r.get(), RZ_UI_GetPanoramaMode());
            if (Built("RZ_calcPixelDeNoiseLumHD")) {
                EXPECT_NE(expected, plain);
            }
            EXPECT_EQ(Full(e), expected);
        }
    }
}

// Image-type preset 3 (night shot) ends with the variance de-noise, whose curve treats the
// dark tones only: against the same chain without it (black and white point and gradation
// replayed with the launched records), the dark half of a noisy picture has smaller
// neighbour steps and every bright pixel is exactly as the chain left it.
TEST_F(ExposureLoadingTest, NightShotPresetLowersDarkNoiseAndKeepsHighlights)
{
    const unsigned w = 128, h = 96;
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(w), static_cast<int>(h), 24);
    uint32_t seed = 2047;
    for (unsigned y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(h - 1 - y));
        for (unsigned i = 0; i < 3 * w; ++i) {
            seed = seed * 1664525u + 1013904223u;
            line[i] = static_cast<BYTE>((i / 3 < w / 2 ? 24 : 215) + static_cast<int>(seed >> 28));
        }
    }
    IExposure::SetLoadOptions(PlainOptions());
    CExposure e;
    e.m_LoadOptions = PlainOptions();
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/night.png"), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.0f));
    std::vector<unsigned short> replay = Full(e);
    modeltest::KernelRecorder recorder;
    e.PrepareByImageType(3);
    const std::vector<unsigned short> night = Full(e);
    const auto launches = recorder.Launches();
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[2].name, "RZ_calcPixelDeNoiseVariance");
    const int panorama = RZ_UI_GetPanoramaMode();
    RZ_UI_SetPanoramaMode(1);
    for (size_t k = 0; k < 2; ++k) {
        RZ_Params p = launches[k].params;
        float* pixels = reinterpret_cast<float*>(replay.data());
        OpenCLManager::getInstance()->executeKernel(launches[k].name.c_str(), w, h, pixels, pixels, 6, 6, &p, -1,
                                                    0.0f, 0.0f, true, true);
    }
    RZ_UI_SetPanoramaMode(panorama);
    double stepsChain = 0.0, stepsNight = 0.0;
    int bright = 0;
    const RZ_Params& rec = launches[2].params;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 3 + c;
                if (x > 0 && x < w / 2 - 8) {
                    stepsChain += std::abs(static_cast<int>(replay[i]) - static_cast<int>(replay[i - 3]));
                    stepsNight += std::abs(static_cast<int>(night[i]) - static_cast<int>(night[i - 3]));
                }
                const size_t px = i - c;
                const float lum = rec.lumr * replay[px] + rec.lumg * replay[px + 1] + rec.lumb * replay[px + 2];
                if (lum >= 0.65f * 65535.0f) {
                    ++bright;
                    ASSERT_EQ(night[i], replay[i]) << "bright value " << i;
                }
            }
    std::printf("[ night    ] dark half neighbour steps %.1f -> %.1f levels; %d bright values unchanged\n",
                stepsChain / (h * (w / 2 - 9) * 3.0), stepsNight / (h * (w / 2 - 9) * 3.0), bright);
    EXPECT_LT(stepsNight, 0.7 * stepsChain);
    EXPECT_GT(bright, static_cast<int>(w * h));
}

// Image-type preset 2 starts with the built histogram kernel (no "unknown kernel" line).
TEST_F(ExposureLoadingTest, ImageTypePresetTwoRunsTheBuiltHistogramEqualize)
{
    ASSERT_TRUE(Built("RZ_calcPixelHistogramEqualize"));
    testshared::StdoutCapture out;
    CExposure e;
    PrepareNoisy(e, PlainOptions(), false, 96, 72);
    e.PrepareByImageType(2);
    EXPECT_FALSE(out.text().contains("unknown kernel"));
}

// HD de-noising at load runs the built kernel (no "unknown kernel" line); when the kernel
// cannot have its buffers (-1) the out-of-memory message is posted and the picture stays as
// converted.
TEST_F(ExposureLoadingTest, HDDeNoiseRunsTheBuiltKernelAndReportsAFailedBuffer)
{
    ASSERT_TRUE(Built("RZ_calcPixelDeNoiseLumHD"));
    SLoadOptions o = PlainOptions();
    o.denoiseGroup = true;
    o.denoiseQuality = 2;
    o.denoiseStrength = 0.4f;
    o.denoiseHotPixel = false;
    const std::vector<unsigned short> plain = NoisyPixels(160, 120, false);
    {
        testshared::StdoutCapture out;
        CExposure e;
        PrepareNoisy(e, o, false);
        EXPECT_FALSE(out.text().contains("unknown kernel"));
        EXPECT_NE(Full(e), plain);
    }
    // Every buffer request of the kernel fails, from the launch on.
    struct FailHD {
        static void Observe(const char* name, const RZ_Params*, void*)
        {
            if (std::strcmp(name, "RZ_calcPixelDeNoiseLumHD") == 0)
                RZ_FrameFailNextAllocations(1 << 20);
        }
    };
    ProgressCapture capture;
    OpenCLManager::SetLaunchObserver(&FailHD::Observe, nullptr);
    CExposure e;
    PrepareNoisy(e, o, false);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
    RZ_FrameFailNextAllocations(0);
    EXPECT_TRUE(capture.Has(0, QStringLiteral("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2));
    EXPECT_EQ(Full(e), plain);
}

// Standard de-noise inside the combined pass: strength sqrt(s), raised towards 1 by the
// share of darkness (1 - L) when the dark-picture boost is on.
TEST_F(ExposureLoadingTest, StandardDeNoiseStrengthAndTheBoostForDarkPictures)
{
    const unsigned w = 160, h = 120;
    const std::vector<unsigned short> plain = NoisyPixels(w, h, true);
    const float luminance = RZ_UI_GetAverageLuminance(plain.data(), static_cast<float>(w), static_cast<float>(h));
    ASSERT_LT(luminance, 0.35f);
    for (const bool boost : {false, true}) {
        SCOPED_TRACE(boost ? "boost" : "no boost");
        SLoadOptions o = PlainOptions();
        o.denoiseGroup = true;
        o.denoiseQuality = 0;
        o.denoiseStrength = 0.36f;
        o.denoiseDark = boost;
        o.denoiseHotPixel = false;
        KernelRecorder recorder;
        CExposure e;
        PrepareNoisy(e, o, true, w, h);
        const std::vector<KernelRecorder::SLaunch> pass = recorder.Of("RZ_calcPixelCombinedPrePass");
        ASSERT_EQ(pass.size(), 1u);
        const float expectedStrength = boost ? 0.6f + (1.f - luminance) * 0.4f : 0.6f;
        EXPECT_NEAR(pass[0].params.p[0][0], expectedStrength, 1e-5f);

        std::unique_ptr<RZ_Params> r = ReferenceRecord();
        r->p[0][0] = pass[0].params.p[0][0];
        const std::vector<unsigned short> expected = Reference("RZ_calcPixelCombinedPrePass", plain, w, h, r.get(), 1);
        EXPECT_NE(expected, plain);
        EXPECT_EQ(Full(e), expected);
    }
}

// Automatic white balance: the factors are the squares of the channel means of every 4th
// pixel of every 4th row; the combined pass runs with them.
TEST_F(ExposureLoadingTest, AutomaticWhiteBalanceUsesTheSquaredChannelMeans)
{
    const unsigned w = 160, h = 120;
    const std::vector<unsigned short> plain = NoisyPixels(w, h, false);
    double mean[3];
    SampledMeans(plain, w, h, mean);
    SLoadOptions o = PlainOptions();
    o.whiteBalanceGroup = true;
    o.whiteBalanceKelvin = -1.f;  // "automatisch"
    KernelRecorder recorder;
    CExposure e;
    PrepareNoisy(e, o, false, w, h);
    const std::vector<KernelRecorder::SLaunch> pass = recorder.Of("RZ_calcPixelCombinedPrePass");
    ASSERT_EQ(pass.size(), 1u);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(pass[0].params.p[2][c], mean[c] * mean[c], 1e-5) << "channel " << c;
    // The three factors differ on this picture, so a swap or a shared value shows.
    EXPECT_GT(std::fabs(mean[0] - mean[2]), 0.05);

    std::unique_ptr<RZ_Params> r = ReferenceRecord();
    for (int c = 0; c < 3; ++c)
        r->p[2][c] = pass[0].params.p[2][c];
    const std::vector<unsigned short> expected = Reference("RZ_calcPixelCombinedPrePass", plain, w, h, r.get(), 1);
    EXPECT_EQ(Full(e), expected);
}

// Hot pixels: the median kernel at full strength in panorama mode (restored afterwards),
// which removes a lone bright pixel.
TEST_F(ExposureLoadingTest, HotPixelsAreRemovedByTheMedianInPanoramaMode)
{
    const unsigned w = 64, h = 48;
    FIBITMAP* bitmap = MakeRamp(w, h);
    BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(h - 1 - 20));
    for (int c = 0; c < 3; ++c)
        line[3 * 30 + c] = 255;
    SLoadOptions o = PlainOptions();
    o.denoiseGroup = true;
    o.denoiseQuality = 3;
    o.denoiseHotPixel = true;
    IExposure::SetLoadOptions(o);
    const int panorama = RZ_UI_GetPanoramaMode();
    KernelRecorder recorder;
    CExposure e;
    e.m_LoadOptions = o;
    ASSERT_TRUE(e.Load(QStringLiteral("/pictures/hot.png"), bitmap));
    ASSERT_TRUE(e.Prepare(bitmap, -1.f));
    const std::vector<KernelRecorder::SLaunch> median = recorder.Of("RZ_calcPixelDeNoiseMedian");
    ASSERT_EQ(median.size(), 1u);
    EXPECT_EQ(median[0].params.p[0][0], 1.f);
    EXPECT_EQ(median[0].params.p[3][0], 0.f);
    EXPECT_EQ(median[0].params.panoramamode, 1);
    EXPECT_EQ(RZ_UI_GetPanoramaMode(), panorama);
    if (Built("RZ_calcPixelDeNoiseMedian")) {
        const unsigned short* hot = e.m_pBuffer + (static_cast<size_t>(20) * w + 30) * 3;
        const std::vector<unsigned short> ramp = RampPixels(w, h);
        const unsigned short* before = ramp.data() + (static_cast<size_t>(20) * w + 30) * 3;
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(std::abs(int(hot[c]) - int(before[c])), 4 << 8) << "channel " << c;
    }
}

// The hot-pixel record as the median reads it: strength 1, the flat curve in row 1, normal
// at 100 % in row 2, no geometry in row 3; the built kernel runs (no "unknown kernel" line),
// and when it cannot have its buffers (-1) the out-of-memory message is posted and the
// picture stays as converted.
TEST_F(ExposureLoadingTest, HotPixelRecordMatchesTheMedianRowsAndAFailedBufferIsReported)
{
    ASSERT_TRUE(Built("RZ_calcPixelDeNoiseMedian"));
    const unsigned w = 64, h = 48;
    SLoadOptions o = PlainOptions();
    o.denoiseGroup = true;
    o.denoiseQuality = 3;
    o.denoiseHotPixel = true;
    IExposure::SetLoadOptions(o);
    std::vector<unsigned short> plain;
    {
        testshared::StdoutCapture out;
        KernelRecorder recorder;
        FIBITMAP* bitmap = MakeRamp(w, h);
        CExposure e;
        e.m_LoadOptions = o;
        ASSERT_TRUE(e.Load(QStringLiteral("/pictures/hot.png"), bitmap));
        ASSERT_TRUE(e.Prepare(bitmap, -1.f));
        EXPECT_FALSE(out.text().contains("unknown kernel"));
        const std::vector<KernelRecorder::SLaunch> median = recorder.Of("RZ_calcPixelDeNoiseMedian");
        ASSERT_EQ(median.size(), 1u);
        std::unique_ptr<RZ_Params> flat = ReferenceRecord();
        FlatCurve(flat.get(), 1);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(median[0].params.p[1][i], flat->p[1][i]) << i;
        EXPECT_EQ(median[0].params.p[2][0], 0.f);
        EXPECT_EQ(median[0].params.p[2][1], 100.f);
        for (float v : median[0].params.p[3])
            ASSERT_EQ(v, 0.f);
        plain = RampPixels(w, h);
    }
    struct FailMedian {
        static void Observe(const char* name, const RZ_Params*, void*)
        {
            if (std::strcmp(name, "RZ_calcPixelDeNoiseMedian") == 0)
                RZ_FrameFailNextAllocations(1 << 20);
        }
    };
    ProgressCapture capture;
    OpenCLManager::SetLaunchObserver(&FailMedian::Observe, nullptr);
    FIBITMAP* bitmap = MakeRamp(w, h);
    CExposure e;
    e.m_LoadOptions = o;
    const bool loaded = e.Load(QStringLiteral("/pictures/hot.png"), bitmap) && e.Prepare(bitmap, -1.f);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
    RZ_FrameFailNextAllocations(0);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(capture.Has(0, QStringLiteral("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2));
    EXPECT_EQ(Full(e), plain);
}

// Dark areas ride in the combined pass (row 1 set to 1); the lights run black and white
// point, light and shadow twice, black and white point, and change the pixels.
TEST_F(ExposureLoadingTest, DarkAreasAndLightsChangeThePicture)
{
    const unsigned w = 160, h = 120;
    const std::vector<unsigned short> plain = NoisyPixels(w, h, true);
    const int mode = RZ_UI_GetRawDevOnLoadMode();
    RZ_UI_SetRawDevOnLoadMode(1);
    {
        SLoadOptions o = PlainOptions();
        o.optimizeGroup = true;
        o.optimizeDarkGrey = true;
        o.optimizeLights = false;
        KernelRecorder recorder;
        CExposure e;
        PrepareNoisy(e, o, true, w, h);
        EXPECT_EQ(recorder.Names(), std::vector<std::string>{"RZ_calcPixelCombinedPrePass"});
        std::unique_ptr<RZ_Params> r = ReferenceRecord();
        r->p[1][0] = 1.f;
        const std::vector<unsigned short> expected = Reference("RZ_calcPixelCombinedPrePass", plain, w, h, r.get(), 1);
        EXPECT_NE(expected, plain);
        EXPECT_EQ(Full(e), expected);
    }
    {
        SLoadOptions o = PlainOptions();
        o.optimizeGroup = true;
        o.optimizeDarkGrey = false;
        o.optimizeLights = true;
        KernelRecorder recorder;
        CExposure e;
        PrepareNoisy(e, o, true, w, h);
        const std::vector<std::string> names = recorder.Names();
        ASSERT_EQ(std::count(names.begin(), names.end(), std::string("RZ_calcPixelLightShadow")), 2);
        const std::vector<KernelRecorder::SLaunch> light = recorder.Of("RZ_calcPixelLightShadow");
        EXPECT_EQ(light[0].params.p[0][0], 1.f);
        EXPECT_EQ(light[0].params.p[3][0], 0.5f);
        EXPECT_GT(light[0].params.p[2][0], 0.25f);  // 0.5 - 0.5 L of a dark picture
        EXPECT_EQ(names.front(), "RZ_calcPixelbwpoint");
        EXPECT_EQ(names.back(), "RZ_calcPixelbwpoint");
        if (Built("RZ_calcPixelLightShadow")) {
            EXPECT_NE(Full(e), plain);
        }
    }
    RZ_UI_SetRawDevOnLoadMode(mode);
}

// ---- image-type presets and reload -------------------------------------------------------

// Every image type runs the black and white point, then its own chain: the kernels in
// order with their slider values and curve points.
TEST_F(ExposureLoadingTest, ImageTypePresetsRunTheirKernelChains)
{
    struct Step {
        const char* kernel;
        std::vector<float> sliders;  // rows 0.. in order
        std::vector<float> curve;    // y values of the curve row after the sliders; empty: none
    };
    const std::vector<float> flat = {1, 1, 1, 1, 1, 1};
    const char* cc = "RZ_calcPixelColorContrast";
    const char* lc = "RZ_calcPixelLocalContrast";
    const char* sh = "RZ_calcPixelSharpen";
    const char* gl = "RZ_calcPixelGradationLagrange";
    const std::vector<std::vector<Step>> chains = {
        {},
        {{cc, {1.0f, 0.5f}, flat}},
        {{"RZ_calcPixelHistogramEqualize", {0.25f}, {}}, {lc, {1.0f, 0.5f}, flat}, {sh, {0.25f}, flat}},
        {{gl, {}, {0.f, 0.23f, 0.42f, 0.6f, 0.8f, 1.f}},
         {"RZ_calcPixelDeNoiseVariance", {0.25f, 0.5f}, {1.f, 0.6f, 0.1f, 0.f, 0.f, 0.f}}},
        {{lc, {1.0f, 0.1f}, flat}},
        {{gl, {}, {0.f, 0.23f, 0.42f, 0.61f, 0.8f, 1.f}}, {lc, {1.0f, 0.75f}, flat}},
        {{gl, {}, {0.f, 0.16f, 0.36f, 0.55f, 0.75f, 1.f}}, {cc, {0.5f, 0.4f}, flat}},
        {{cc, {1.0f, 0.6f}, flat}, {lc, {0.25f, 0.1f}, flat}, {sh, {0.3f}, flat}},
        {{gl, {}, {0.f, 0.22f, 0.41f, 0.6f, 0.8f, 1.f}}, {cc, {1.0f, 0.4f}, flat}},
        {{gl, {}, {0.f, 0.22f, 0.41f, 0.6f, 0.8f, 1.f}}, {cc, {1.0f, 0.3f}, flat}, {sh, {0.5f}, flat}},
    };
    for (int type = 0; type <= 10; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        CExposure e;
        PrepareNoisy(e, PlainOptions(), false, 96, 72);
        const std::vector<unsigned short> before = Full(e);
        KernelRecorder recorder;
        e.PrepareByImageType(type);
        const std::vector<KernelRecorder::SLaunch> launches = recorder.Launches();
        if (type < 1 || type > 9) {
            EXPECT_TRUE(launches.empty());
            EXPECT_EQ(Full(e), before);
            continue;
        }
        const std::vector<Step>& chain = chains[static_cast<size_t>(type)];
        ASSERT_EQ(launches.size(), chain.size() + 1);
        EXPECT_EQ(launches[0].name, "RZ_calcPixelbwpoint");
        for (size_t k = 0; k < chain.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "step " << k);
            const RZ_Params& p = launches[k + 1].params;
            EXPECT_EQ(launches[k + 1].name, chain[k].kernel);
            int row = 0;
            for (float v : chain[k].sliders)
                EXPECT_FLOAT_EQ(p.p[row++][0], v) << "slider row " << row - 1;
            if (!chain[k].curve.empty()) {
                for (int i = 0; i < 6; ++i) {
                    EXPECT_FLOAT_EQ(p.p[row][2 * i], 0.2f * static_cast<float>(i));
                    EXPECT_FLOAT_EQ(p.p[row][2 * i + 1], chain[k].curve[static_cast<size_t>(i)]) << "curve point " << i;
                }
                ++row;
            }
            EXPECT_EQ(p.p[row][0], 0.f);  // layer row: normal blend, full opacity
            EXPECT_EQ(p.p[row][1], 100.f);
            // The kernels see the preset's sample rate and panorama mode.
            EXPECT_EQ(p.panoramamode, 1);
        }
        bool built = Built("RZ_calcPixelbwpoint");
        for (const Step& step : chain)
            built = built && Built(step.kernel);
        if (built) {
            EXPECT_NE(Full(e), before);
        }
    }
}

// A preset step that runs out of memory (colour contrast of image type 1 here) reaches the
// out-of-memory message; the picture keeps what the steps before it made.
TEST_F(ExposureLoadingTest, ImageTypePresetOutOfMemoryIsReported)
{
    struct FailContrast {
        static void Observe(const char* name, const RZ_Params*, void*)
        {
            if (std::strcmp(name, "RZ_calcPixelColorContrast") == 0)
                RZ_FrameFailNextAllocations(1 << 20);
        }
    };
    CExposure e;
    PrepareNoisy(e, PlainOptions(), false, 96, 72);
    ProgressCapture capture;
    OpenCLManager::SetLaunchObserver(&FailContrast::Observe, nullptr);
    e.PrepareByImageType(1);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);
    RZ_FrameFailNextAllocations(0);
    EXPECT_TRUE(capture.Has(0, QStringLiteral("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2));
}

// Reload rebuilds the preview from the new pixels, also when the load options leave the
// preview to an alignment that never follows a reload.
TEST_F(ExposureLoadingTest, ReloadRebuildsThePreview)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    for (const bool alignment : {false, true}) {
        SCOPED_TRACE(alignment ? "alignment on" : "alignment off");
        FIBITMAP* first = MakeRamp(400, 300);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, first, path.toUtf8().constData(), 0));
        SLoadOptions o = PlainOptions();
        o.alignmentGroup = alignment;
        o.alignmentDisplacement = alignment;
        ASSERT_EQ(o.AlignmentRebuildsPreview(), alignment);
        IExposure::SetLoadOptions(o);
        CExposure e;
        e.m_LoadOptions = o;
        ASSERT_TRUE(e.Load(path, first));
        ASSERT_TRUE(e.Prepare(first, -1.f));

        FIBITMAP* inverted = MakeRamp(400, 300);
        FreeImage_Invert(inverted);
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, inverted, path.toUtf8().constData(), 0));
        FreeImage_Unload(inverted);
        {
            ProgressCapture progress;
            ASSERT_TRUE(e.Reload());
        }
        const float pw = static_cast<float>(e.m_uiPreviewWidth), ph = static_cast<float>(e.m_uiPreviewHeight);
        std::vector<unsigned short> preview(static_cast<size_t>(e.m_uiPreviewWidth) * e.m_uiPreviewHeight * 3);
        RZ_UI_zoomPreviewPicture(e.m_pBuffer, preview.data(), pw, ph, pw, 400.f, 300.f, 0.f, 0.f, 400.f, 300.f);
        EXPECT_EQ(0, std::memcmp(preview.data(), e.m_pPreviewBuffer, preview.size() * sizeof(unsigned short)));
    }
}
