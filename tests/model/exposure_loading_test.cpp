// Exposure loading and conversion: Load, Prepare and the load-time chain, Reload, the
// colour-space tables, the white-balance temperature and the batch overrides.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/RZ_calc.h"
#include "engine/RZ_calccl.h"
#include "model/colourmatrices.inc"
#include "model/exposure.h"
#include "model/imageloader.h"
#include "model/loadoptions.h"
#include "runtime/hdrprogresswindow.h"
#include "modeltestsupport.h"

namespace {

using modeltest::EnsureApplication;
using modeltest::kFocusDir;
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

std::unique_ptr<RZ_Params> ReferenceRecord()
{
    std::unique_ptr<RZ_Params> r(new RZ_Params());
    std::memset(r.get(), 0, sizeof(RZ_Params));
    r->loopstep = 1;
    r->kernel_exponent = RZ_UI_GetKernelExponent();
    r->previewscalingfactor = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&r->lumr, &r->lumg, &r->lumb);
    std::memcpy(r->p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    std::memcpy(r->p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float));
    r->p[0][0] = -1.0f;
    r->p[2][0] = r->p[2][1] = r->p[2][2] = 1.0f;
    return r;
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
    float pw = 0, ph = 0;
    RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, 4000.f, 3000.f, RZ_UI_GetPreviewSize());
    EXPECT_EQ(e.m_uiPreviewWidth, static_cast<unsigned>(pw));
    EXPECT_EQ(e.m_uiPreviewHeight, static_cast<unsigned>(ph));
    EXPECT_LE(static_cast<double>(e.m_uiPreviewWidth) * e.m_uiPreviewHeight,
              RZ_UI_GetPreviewSize() * 1e6 + 1);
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

    // A bitmap of another size than the exposure would overrun its buffer.
    FIBITMAP* other = MakeRamp(100, 100);
    EXPECT_FALSE(e.ConvertToExposure(other, -1.f));
    EXPECT_EQ(Full(e), before);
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
    float pw = 0, ph = 0;
    RZ_UI_calcPreviewResolution(&pw, &ph, nullptr, 1000.f, 800.f, 0.0625f);
    EXPECT_EQ(e.m_uiPreviewWidth, static_cast<unsigned>(pw));
    EXPECT_LE(e.m_uiPreviewWidth * e.m_uiPreviewHeight, 62500u);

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
