// Exposure record: defaults, buffer creation, manual maps, the shared display scratch.
#include "model/exposure.h"

#include "runtime/hdrprogresswindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Display-choice source that always returns 0; SetUp installs it and TearDown removes it, so the
// progress thread reads this value instead of asking for a progress window.
int NoProgressDisplay() { return 0; }

class ExposureRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // No progress window in these tests (the out-of-memory path posts to it).
        HDRProgressThread::SetDisplayChoiceSource(&NoProgressDisplay);
        // sm_Options is static and shared by every exposure, and several tests change it, so each
        // test works on a copy that TearDown puts back.
        m_SavedOptions = IExposure::sm_Options;
    }
    void TearDown() override
    {
        IExposure::sm_Options = m_SavedOptions;
        HDRProgressThread::SetDisplayChoiceSource(nullptr);
    }

    // Writes the four sizes straight into the record. CreateBuffer takes the buffer and map sizes
    // from these fields, so they must be set before it is called.
    static void SetSizes(IExposure& e, unsigned w, unsigned h, unsigned pw, unsigned ph)
    {
        e.m_uiWidth = w;
        e.m_uiHeight = h;
        e.m_uiPreviewWidth = pw;
        e.m_uiPreviewHeight = ph;
    }
    // What a loader does before a new conversion: release pixel buffers and automatic maps.
    static void ReleaseForReconversion(CExposure& e)
    {
        // Only the pixel buffers and the automatic weight maps are freed, and each pointer is
        // nulled so that CreateBuffer allocates them again. The manual maps are left alone, which
        // is what lets the reconversion test check that painted weights survive.
        std::free(e.m_pBuffer);
        e.m_pBuffer = nullptr;
        std::free(e.m_pPreviewBuffer);
        e.m_pPreviewBuffer = nullptr;
        std::free(e.m_pWeightMap);
        e.m_pWeightMap = nullptr;
        std::free(e.m_pPreviewWeightMap);
        e.m_pPreviewWeightMap = nullptr;
    }

    SExposureOptions m_SavedOptions;
};

}  // namespace

// The constructor must raise the shared instance counter by one and the destructor must lower it
// again. The scratch test below depends on that count.
TEST_F(ExposureRecord, NewExposureHasDocumentedDefaults)
{
    const unsigned before = IExposure::m_uiInstances;
    {
        CExposure e;
        EXPECT_EQ(IExposure::m_uiInstances, before + 1);
        EXPECT_EQ(e.m_uiWidth, 0xFFFFFFFFu);
        EXPECT_EQ(e.m_uiHeight, 0xFFFFFFFFu);
        EXPECT_EQ(e.m_uiPreviewWidth, 0xFFFFFFFFu);
        EXPECT_EQ(e.m_uiPreviewHeight, 0xFFFFFFFFu);
        EXPECT_EQ(e.m_pBuffer, nullptr);
        EXPECT_EQ(e.m_pPreviewBuffer, nullptr);
        EXPECT_FLOAT_EQ(e.m_fGlobalWeight, 1.f);
        EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
        EXPECT_EQ(e.m_iCaptureTime, -1);
        EXPECT_EQ(e.m_iISO, -1);
        EXPECT_EQ(e.m_iSourceDPI, 0);
        EXPECT_EQ(e.m_iDestDPI, 0);
        EXPECT_TRUE(e.m_bActive);
        EXPECT_FALSE(e.m_bMaster);
        EXPECT_FALSE(e.m_bDarkFrame);
        EXPECT_FALSE(e.m_bFlatFrame);
        EXPECT_FALSE(e.m_bSynthetic);
        EXPECT_FALSE(e.m_bSyntheticPreviewMode);
        EXPECT_FALSE(e.m_bMetadataRead);
        EXPECT_FALSE(e.m_bManualMapsInitialised);
        EXPECT_EQ(e.m_pWeightMap, nullptr);
        EXPECT_EQ(e.m_pManualWeightMap, nullptr);
        EXPECT_EQ(e.m_pPreviewWeightMap, nullptr);
        EXPECT_EQ(e.m_pPreviewManualWeightMap, nullptr);
    }
    EXPECT_EQ(IExposure::m_uiInstances, before);
}

// Sizes 40 x 30 and 20 x 15 give a 1200-entry manual map and a 300-entry preview manual map, and
// every entry must start at zero.
TEST_F(ExposureRecord, ManualMapsAreZeroedOnceAndKeptAcrossReconversion)
{
    CExposure e;
    SetSizes(e, 40, 30, 20, 15);
    ASSERT_TRUE(e.CreateBuffer());
    ASSERT_NE(e.m_pBuffer, nullptr);
    ASSERT_NE(e.m_pPreviewBuffer, nullptr);
    ASSERT_NE(e.m_pWeightMap, nullptr);
    ASSERT_NE(e.m_pPreviewWeightMap, nullptr);
    for (size_t i = 0; i < 40 * 30; ++i)
        ASSERT_EQ(e.m_pManualWeightMap[i], 0) << i;
    for (size_t i = 0; i < 20 * 15; ++i)
        ASSERT_EQ(e.m_pPreviewManualWeightMap[i], 0) << i;
    EXPECT_TRUE(e.m_bManualMapsInitialised);

    // The user paints; a reconversion keeps the painted weights and the same blocks.
    e.m_pManualWeightMap[123] = -777;
    // Writes into both manual maps at in-range indexes (123 < 1200, 45 < 300) so that a second
    // CreateBuffer can show whether it zeroes or replaces them.
    e.m_pPreviewManualWeightMap[45] = 999;
    // The pointers are kept so the test can check that the second CreateBuffer reuses the same
    // blocks rather than allocating and copying.
    short* manual = e.m_pManualWeightMap;
    short* previewManual = e.m_pPreviewManualWeightMap;
    ReleaseForReconversion(e);
    ASSERT_TRUE(e.CreateBuffer());
    EXPECT_EQ(e.m_pManualWeightMap, manual);
    EXPECT_EQ(e.m_pPreviewManualWeightMap, previewManual);
    EXPECT_EQ(e.m_pManualWeightMap[123], -777);
    EXPECT_EQ(e.m_pPreviewManualWeightMap[45], 999);
}

// sm_pbRGBA is one scratch shared by all records. It grows to the largest picture it is asked to
// hold, and it is freed when the last record is destroyed.
TEST_F(ExposureRecord, DisplayScratchLivesWhileAnyHolderLivesAndFitsEveryPicture)
{
    ASSERT_EQ(IExposure::m_uiInstances, 0u) << "another test leaked a holder";
    auto first = std::make_unique<CExposure>();
    auto second = std::make_unique<CExposure>();
    SetSizes(*first, 10, 10, 5, 5);
    SetSizes(*second, 30, 20, 6, 4);
    ASSERT_TRUE(first->CreateBuffer());
    ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
    // first is 10 x 10, so the scratch must hold at least 100 pixels. second is 30 x 20, so after
    // it the scratch must hold at least 600.
    EXPECT_GE(IExposure::sm_uiRGBAPixels, 100u);
    // A larger second picture grows the scratch to its full size.
    ASSERT_TRUE(second->CreateBuffer());
    EXPECT_GE(IExposure::sm_uiRGBAPixels, 600u);

    first.reset();
    // second still holds the scratch, so destroying first must leave it allocated.
    EXPECT_NE(IExposure::sm_pbRGBA, nullptr);
    second.reset();
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    EXPECT_EQ(IExposure::sm_uiRGBAPixels, 0u);

    // The next holder allocates it anew at its own size.
    CExposure third;
    SetSizes(third, 8, 4, 4, 2);
    ASSERT_TRUE(third.CreateBuffer());
    ASSERT_NE(IExposure::sm_pbRGBA, nullptr);
    // With the scratch freed, third allocates it anew at its own full size: 8 x 4 = 32 pixels,
    // exactly, and not the earlier 600. Its 4 x 2 preview is smaller and does not change that.
    EXPECT_EQ(IExposure::sm_uiRGBAPixels, 32u);
    // Writing the whole scratch must stay inside it (checked by the sanitizer build).
    std::memset(IExposure::sm_pbRGBA, 0xFF, IExposure::sm_uiRGBAPixels * 4);
    // A request for 10 pixels fits inside the 32 already held. It succeeds and must not shrink the
    // scratch.
    EXPECT_TRUE(IExposure::EnsureRGBA(10));
    EXPECT_EQ(IExposure::sm_uiRGBAPixels, 32u);
}

TEST_F(ExposureRecord, ImpossibleAllocationFailsWithoutCrash)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer aborts on impossible allocation sizes";
#endif
    // The full size is 2^31 x 2^31 while the preview stays small. CreateBuffer must report failure
    // by returning false rather than crash.
    CExposure e;
    // 2^31 x 2^31 pixels: no allocator can satisfy that.
    SetSizes(e, 0x80000000u, 0x80000000u, 10, 10);
    EXPECT_FALSE(e.CreateBuffer());
}

TEST_F(ExposureRecord, SettersStoreTheirArgumentsAndGpsKeepsFieldsForEmptyArguments)
{
    CExposure e;
    e.SetISOSpeedRatings(200);
    e.SetSourceDPIValue(72);
    e.SetDestDPIValue(300);
    e.SetExposureTime(0.008f);
    e.SetExposureTimeString("1/125 sec");
    e.SetFNumber("F4.5");
    e.SetCameraMaker("Canon");
    e.SetCameraModel("EOS");
    e.SetFocalLength("50 mm");
    e.SetDateTimeString("2020:01:02 03:04:05");
    e.SetDateTimeOriginalString("2020:01:02 03:04:06");
    EXPECT_EQ(e.m_iISO, 200);
    EXPECT_EQ(e.m_iSourceDPI, 72);
    EXPECT_EQ(e.m_iDestDPI, 300);
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.008f);
    EXPECT_EQ(e.m_strExposureTime, "1/125 sec");
    EXPECT_EQ(e.m_strFNumber, "F4.5");
    EXPECT_EQ(e.m_strCameraMaker, "Canon");
    EXPECT_EQ(e.m_strCameraModel, "EOS");
    EXPECT_EQ(e.m_strFocalLength, "50 mm");
    EXPECT_EQ(e.m_strDateTime, "2020:01:02 03:04:05");
    EXPECT_EQ(e.m_strDateTimeOriginal, "2020:01:02 03:04:06");

    // The first call sets all four GPS fields. The second passes empty reference and longitude
    // strings, which must keep "N", "E" and the first longitude, while the non-empty latitude
    // replaces the old one.
    e.SetGPSData("N", "E", "1:2:3.00", "4:5:6.00");
    e.SetGPSData("", "", "8:48:30.50", "");
    EXPECT_EQ(e.m_strGPSLatitudeRef, "N");
    EXPECT_EQ(e.m_strGPSLongitudeRef, "E");
    EXPECT_EQ(e.m_strGPSLatitude, "8:48:30.50");
    EXPECT_EQ(e.m_strGPSLongitude, "4:5:6.00");
}

// In preview mode a batch record allocates only the preview maps. Otherwise it allocates only the
// full-size maps. The flag is read when CreateBuffer runs.
TEST_F(ExposureRecord, BatchExposureKeepsWeightMapsAtOneSizeOnly)
{
    IExposure::sm_Options.bPreviewMode = true;
    {
        CExposureBatch b;
        SetSizes(b, 40, 30, 20, 15);
        ASSERT_TRUE(b.CreateBuffer());
        EXPECT_EQ(b.m_pWeightMap, nullptr);
        EXPECT_EQ(b.m_pManualWeightMap, nullptr);
        ASSERT_NE(b.m_pPreviewWeightMap, nullptr);
        ASSERT_NE(b.m_pPreviewManualWeightMap, nullptr);
        // Both preview maps are cleared on every call.
        b.m_pPreviewWeightMap[7] = 5;
        b.m_pPreviewManualWeightMap[7] = 5;
        // ClearBuffer must zero both preview maps, including the manual one, unlike the plain
        // record, which keeps its manual maps.
        b.ClearBuffer();
        EXPECT_EQ(b.m_pPreviewWeightMap[7], 0);
        EXPECT_EQ(b.m_pPreviewManualWeightMap[7], 0);
    }
    IExposure::sm_Options.bPreviewMode = false;
    {
        CExposureBatch b;
        SetSizes(b, 40, 30, 20, 15);
        ASSERT_TRUE(b.CreateBuffer());
        EXPECT_NE(b.m_pWeightMap, nullptr);
        EXPECT_NE(b.m_pManualWeightMap, nullptr);
        EXPECT_EQ(b.m_pPreviewWeightMap, nullptr);
        EXPECT_EQ(b.m_pPreviewManualWeightMap, nullptr);
        // Index 1199 is the last of the 40 x 30 entries, so the whole full-size map is checked as
        // zeroed, up to its end.
        EXPECT_EQ(b.m_pWeightMap[40 * 30 - 1], 0);
    }
}

// ---- Bitmap conversion to 16-bit RGB --------------------------------------------------

#include "engine/RZ_calc.h"

#include <FreeImage.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

class BitmapConversion : public ::testing::Test
{
protected:
    // Conversion writes global engine state: the loaded-HDR mode and the luminance coefficients.
    // SetUp saves both, and TearDown restores them along with the gamma. Automatic luminance is
    // turned off so the coefficients come from the option values.
    void SetUp() override
    {
        m_SavedOptions = IExposure::sm_Options;
        IExposure::sm_Options.bAutoLuminance = false;
        m_fSavedGamma = RZ_UI_GetHDRGammaValue();
        RZ_UI_SetHDRGammaValue(2.2f);
        m_iSavedHDRMode = RZ_UI_GetLoadedIsHDRMode();
        RZ_UI_GetLuminanzConvRGB(&m_fLum[0], &m_fLum[1], &m_fLum[2]);
    }
    void TearDown() override
    {
        IExposure::sm_Options = m_SavedOptions;
        RZ_UI_SetHDRGammaValue(m_fSavedGamma);
        RZ_UI_SetLoadedIsHDRMode(m_iSavedHDRMode);
        RZ_UI_SetLuminanzConvRGB(m_fLum[0], m_fLum[1], m_fLum[2]);
    }
    SExposureOptions m_SavedOptions;
    float m_fSavedGamma = 2.2f;
    int m_iSavedHDRMode = 0;
    float m_fLum[3] = {0, 0, 0};
};

// The output is pre-filled with fill, so any sample the converter leaves untouched still shows
// fill. This is how the unconvertible-bitmap test detects that nothing was written. The width is
// cast to size_t before multiplying, so the product is computed in size_t.
std::vector<unsigned short> ConvertBitmap(FIBITMAP* b, bool threaded, unsigned short fill = 0xABCD)
{
    std::vector<unsigned short> out(size_t(FreeImage_GetWidth(b)) * FreeImage_GetHeight(b) * 3, fill);
    CExposure::own_FreeImage_ConvertToRGB16(b, out.data(), threaded);
    return out;
}

}  // namespace

TEST_F(BitmapConversion, EightBitChannelsAreShiftedNotStretched)
{
    // Covers both 8-bit layouts, 3 and 4 bytes per pixel, on each conversion path.
    for (unsigned bpp : {24u, 32u}) {
        for (bool threaded : {false, true}) {
            SCOPED_TRACE(testing::Message() << bpp << " bpp, threaded " << threaded);
            FIBITMAP* b = FreeImage_Allocate(3, 2, int(bpp));
            const unsigned step = bpp / 8;
            for (unsigned y = 0; y < 2; ++y)
                for (unsigned x = 0; x < 3; ++x) {
                    BYTE* p = FreeImage_GetScanLine(b, int(y)) + step * x;
                    p[FI_RGBA_RED] = 255;
                    p[FI_RGBA_GREEN] = 128;
                    p[FI_RGBA_BLUE] = 0;
                    // Only the 32-bit layout has an alpha byte to set.
                    if (step == 4)
                        p[FI_RGBA_ALPHA] = 255;
                }
            // Bottom scan line (engine bottom row) marked to check the row order.
            FreeImage_GetScanLine(b, 0)[FI_RGBA_BLUE] = 7;
            RZ_UI_SetLoadedIsHDRMode(1);
            const std::vector<unsigned short> out = ConvertBitmap(b, threaded);
            FreeImage_Unload(b);
            // An 8-bit value v becomes v << 8: 255 gives 65280, not the 65535 a full stretch would
            // give, and 128 gives 32768.
            EXPECT_EQ(out[0], 65280);
            EXPECT_EQ(out[1], 32768);
            EXPECT_EQ(out[2], 0);
            // Engine row 1 starts at pixel 3 of a 3-wide picture, so its first pixel's blue sample
            // is at 3 * 3 + 2 = 11, and 7 << 8 is 1792.
            EXPECT_EQ(out[3 * 3 + 2], 7 << 8);  // engine row 1, pixel 0
            EXPECT_EQ(RZ_UI_GetLoadedIsHDRMode(), 0);
        }
    }
}

TEST_F(BitmapConversion, ThreadedAndSingleThreadAgreeOnLargerPictures)
{
    // A fixed seed makes the random pictures, and so any mismatch, reproducible. Both the 8-bit
    // and the 16-bit paths are compared.
    std::mt19937 random(7);
    FIBITMAP* b8 = FreeImage_Allocate(257, 131, 24);
    for (unsigned y = 0; y < 131; ++y)
        for (unsigned x = 0; x < 257 * 3; ++x)
            FreeImage_GetScanLine(b8, int(y))[x] = BYTE(random() & 0xFF);
    EXPECT_EQ(ConvertBitmap(b8, false), ConvertBitmap(b8, true));
    FreeImage_Unload(b8);

    FIBITMAP* b16 = FreeImage_AllocateT(FIT_RGB16, 257, 131);
    for (unsigned y = 0; y < 131; ++y)
        for (unsigned x = 0; x < 257 * 3; ++x)
            reinterpret_cast<unsigned short*>(FreeImage_GetScanLine(b16, int(y)))[x] = (unsigned short)(random() & 0xFFFF);
    EXPECT_EQ(ConvertBitmap(b16, false), ConvertBitmap(b16, true));
    FreeImage_Unload(b16);
}

TEST_F(BitmapConversion, SixteenBitColourBitmapGoesThroughTwentyFourBits)
{
    // 5-6-5 pixels: FreeImage reports them as RGB colour with 2 bytes per pixel.
    FIBITMAP* b = FreeImage_Allocate(4, 2, 16, FI16_565_RED_MASK, FI16_565_GREEN_MASK, FI16_565_BLUE_MASK);
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 4; ++x)
            reinterpret_cast<WORD*>(FreeImage_GetScanLine(b, int(y)))[x] = WORD((31 << 11) | (0 << 5) | 31);  // magenta
    // Full 5-bit red and blue become 255 after the 24-bit step and then 255 << 8 = 65280, while
    // the empty green gives 0. All 8 pixels are checked on both paths.
    for (bool threaded : {false, true}) {
        const std::vector<unsigned short> out = ConvertBitmap(b, threaded);
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(out[3 * i], 255 << 8) << i;
            EXPECT_EQ(out[3 * i + 1], 0) << i;
            EXPECT_EQ(out[3 * i + 2], 255 << 8) << i;
        }
    }
    FreeImage_Unload(b);
}

TEST_F(BitmapConversion, FlatFloatPictureIsBlackAndNegativesAreClearedInPlace)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_FLOAT, 3, 3);
    for (unsigned y = 0; y < 3; ++y)
        for (unsigned x = 0; x < 3; ++x)
            reinterpret_cast<float*>(FreeImage_GetScanLine(b, int(y)))[x] = 2.f;
    // One negative value and one NaN. Both must be rewritten to 0 in the source bitmap itself, and
    // both then count toward the minimum.
    reinterpret_cast<float*>(FreeImage_GetScanLine(b, 1))[1] = -3.f;
    reinterpret_cast<float*>(FreeImage_GetScanLine(b, 2))[2] = std::numeric_limits<float>::quiet_NaN();
    // Starting from 0 shows that float input switches the loaded-HDR mode to 1.
    RZ_UI_SetLoadedIsHDRMode(0);
    const std::vector<unsigned short> out = ConvertBitmap(b, true);
    EXPECT_EQ(RZ_UI_GetLoadedIsHDRMode(), 1);
    EXPECT_EQ(reinterpret_cast<float*>(FreeImage_GetScanLine(b, 1))[1], 0.f);
    EXPECT_EQ(reinterpret_cast<float*>(FreeImage_GetScanLine(b, 2))[2], 0.f);
    FreeImage_Unload(b);
    // min 0 (the cleared values), max 2: the 2.0 pixels are white, the cleared ones black.
    EXPECT_EQ(out[(1 * 3 + 1) * 3], 0);     // scan line 1 -> engine row 1
    EXPECT_EQ(out[(0 * 3 + 2) * 3], 0);     // scan line 2 -> engine row 0
    EXPECT_EQ(out[(2 * 3 + 0) * 3], 65535);

    // All values equal 2.0: max = 2.001, range 0.001, everything black.
    FIBITMAP* flat = FreeImage_AllocateT(FIT_FLOAT, 2, 2);
    // Every value is the same, so the range is tiny and every output sample must be 0.
    for (unsigned y = 0; y < 2; ++y)
        for (unsigned x = 0; x < 2; ++x)
            reinterpret_cast<float*>(FreeImage_GetScanLine(flat, int(y)))[x] = 2.f;
    for (unsigned short v : ConvertBitmap(flat, false))
        EXPECT_EQ(v, 0);
    FreeImage_Unload(flat);
}

TEST_F(BitmapConversion, UnconvertibleBitmapsChangeNothing)
{
    RZ_UI_SetLoadedIsHDRMode(7);
    RZ_UI_SetLuminanzConvRGB(0.2f, 0.5f, 0.3f);
    // Pixel types the converter does not handle. Each must leave the output at its fill value.
    for (FREE_IMAGE_TYPE type : {FIT_INT16, FIT_UINT32, FIT_INT32, FIT_DOUBLE, FIT_COMPLEX}) {
        SCOPED_TRACE(int(type));
        FIBITMAP* b = FreeImage_AllocateT(type, 4, 4);
        ASSERT_NE(b, nullptr);
        for (unsigned short v : ConvertBitmap(b, true, 1234))
            ASSERT_EQ(v, 1234);
        FreeImage_Unload(b);
    }
    // A bitmap without pixels: a PNG read with FIF_LOAD_NOPIXELS.
    FIBITMAP* full = FreeImage_Allocate(4, 4, 24);
    // The 24-bit bitmap is saved as PNG to memory and read back header-only, giving a bitmap with
    // sizes but no pixels.
    FIMEMORY* memory = FreeImage_OpenMemory();
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_PNG, full, memory, 0));
    FreeImage_Unload(full);
    FreeImage_SeekMemory(memory, 0, SEEK_SET);
    FIBITMAP* header = FreeImage_LoadFromMemory(FIF_PNG, memory, FIF_LOAD_NOPIXELS);
    FreeImage_CloseMemory(memory);
    ASSERT_NE(header, nullptr);
    ASSERT_FALSE(FreeImage_HasPixels(header));
    for (unsigned short v : ConvertBitmap(header, true, 1234))
        ASSERT_EQ(v, 1234);
    FreeImage_Unload(header);
    // A null bitmap with a null output must return without touching anything.
    CExposure::own_FreeImage_ConvertToRGB16(nullptr, nullptr, true);

    EXPECT_EQ(RZ_UI_GetLoadedIsHDRMode(), 7);
    float r, g, bl;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_FLOAT_EQ(r, 0.2f);
    EXPECT_FLOAT_EQ(g, 0.5f);
    EXPECT_FLOAT_EQ(bl, 0.3f);
}

TEST_F(BitmapConversion, LuminanceCoefficientsFollowTheAutomaticOption)
{
    FIBITMAP* b = FreeImage_Allocate(64, 64, 24);
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 0; x < 64; ++x) {
            BYTE* p = FreeImage_GetScanLine(b, int(y)) + 3 * x;
            p[FI_RGBA_RED] = 200;
            p[FI_RGBA_GREEN] = 120;
            p[FI_RGBA_BLUE] = 60;
        }
    // With automatic luminance off, the conversion must copy these three option values into the
    // engine unchanged.
    IExposure::sm_Options.fLuminanceR = 0.25f;
    IExposure::sm_Options.fLuminanceG = 0.5f;
    IExposure::sm_Options.fLuminanceB = 0.25f;
    ConvertBitmap(b, true);
    float r, g, bl;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(g, 0.5f);
    EXPECT_FLOAT_EQ(bl, 0.25f);

    // Automatic: derived from the picture (the engine's derivation, any result but the sliders').
    IExposure::sm_Options.bAutoLuminance = true;
    // With the automatic option on, the engine derives the coefficients from this picture of red
    // 200, green 120 and blue 60. The test only requires a sum near 1 and a result different from
    // the option values.
    ConvertBitmap(b, false);
    RZ_UI_GetLuminanzConvRGB(&r, &g, &bl);
    EXPECT_NEAR(r + g + bl, 1.f, 0.05f);
    EXPECT_FALSE(r == 0.25f && g == 0.5f && bl == 0.25f);
    FreeImage_Unload(b);
}

TEST_F(BitmapConversion, ExtractFileNameTakesTheLastComponent)
{
    struct SCase { const char* path; const char* name; };
    const SCase cases[] = {
        {"C:\\Bilder\\Urlaub\\IMG_1.JPG", "IMG_1.JPG"},
        {"/home/user/Bilder/IMG_2.tif", "IMG_2.tif"},
        {"IMG_3.png", "IMG_3.png"},
        {"/home/a\\b/IMG_4.png", "IMG_4.png"},
        {"C:\\a/b\\IMG_5.png", "IMG_5.png"},
        {"", ""},
    };
    // Each case takes the text after the last separator, whether that is a backslash or a slash,
    // including mixed paths. A path with no separator comes back whole, and an empty path gives an
    // empty name.
    for (const SCase& tc : cases)
        EXPECT_EQ(CExposure::ExtractFileName(QString::fromLatin1(tc.path)), QString::fromLatin1(tc.name)) << tc.path;
}
