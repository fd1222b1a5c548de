// Load scaling: the share of the pixel count, the smallest side and the largest area.
#include <gtest/gtest.h>

#include <algorithm>

#include <FreeImage.h>

#include <cmath>

#include "model/loadscaling.h"

namespace {

// Checks load scaling. CalcLoadScaleSize turns a picture size, an extra factor, an optional
// explicit size and SLoadOptions into a target size, and returns whether that size fits the side
// limits. LoadScaleAreaShare gives the share of the pixel count, LoadScaleFilter maps a filter
// index to a FreeImage filter, and RescaleFreeImage applies all of this to a bitmap it takes
// ownership of. Because the percentage is a share of the area, 25 % halves each side. Percent
// builds options with a given percentage and filter index, 4 by default, and the table-driven
// cases put each input beside its expected size.
SLoadOptions Percent(double percent, int filter = 4)
{
    SLoadOptions options;
    options.scalePercent = percent;
    options.scaleFilterIndex = filter;
    return options;
}

struct SScaleCase {
    const char* name;
    unsigned width, height;
    double percent;
    // Zero means no extra factor, as the "factor 0 is ignored" row shows.
    float factor;
    // An explicit size only counts when both sides are given; -1 or a zero side falls back to the
    // percentage.
    int explicitWidth, explicitHeight;
    bool plugin;
    float expectedWidth, expectedHeight;
};

}  // namespace

TEST(LoadScalingSize, TableOfShares)
{
    // Small-picture row: 300 x 200 at 25 % would give 150 x 100, but the short side is lifted to
    // 250.25 with the aspect of 1.5 kept, giving 375.375 x 250.25.
    const SScaleCase cases[] = {
        {"100 % keeps the size", 6000, 4000, 100.0, 0.f, -1, -1, false, 6000.f, 4000.f},
        {"25 % halves each side", 6000, 4000, 25.0, 0.f, -1, -1, false, 3000.f, 2000.f},
        {"400 % doubles each side", 3000, 2000, 400.0, 0.f, -1, -1, false, 6000.f, 4000.f},
        {"extra factor 0.5", 6000, 4000, 100.0, 0.5f, -1, -1, false, 3000.f, 2000.f},
        {"factor 0 is ignored", 6000, 4000, 100.0, 0.f, -1, -1, false, 6000.f, 4000.f},
        {"plug-in mode ignores the percentage", 6000, 4000, 25.0, 0.f, -1, -1, true, 6000.f, 4000.f},
        {"small picture lifted to the smallest side", 300, 200, 25.0, 0.f, -1, -1, false,
         375.375f, 250.25f},
        {"one pixel becomes the smallest square", 1, 1, 100.0, 0.f, -1, -1, false, 250.25f, 250.25f},
        {"explicit size wins", 6000, 4000, 25.0, 0.f, 800, 600, false, 800.f, 600.f},
        {"explicit size needs both sides", 6000, 4000, 25.0, 0.f, 800, 0, false, 3000.f, 2000.f},
    };
    for (const SScaleCase& c : cases) {
        SLoadOptions options = Percent(c.percent);
        options.filterPluginMode = c.plugin;
        float w = 0.f, h = 0.f;
        // Results are floats; the 1e-3 tolerance covers the fractional sizes in the table.
        CalcLoadScaleSize(c.width, c.height, c.factor, c.explicitWidth, c.explicitHeight, options, &w, &h);
        EXPECT_NEAR(w, c.expectedWidth, 1e-3f) << c.name;
        EXPECT_NEAR(h, c.expectedHeight, 1e-3f) << c.name;
    }
}

TEST(LoadScalingSize, AreaShareUsesSinglePrecisionPercent)
{
    EXPECT_EQ(LoadScaleAreaShare(Percent(25.0)), 0.25f);
    EXPECT_EQ(LoadScaleAreaShare(Percent(100.0)), 1.0f);
    // The percentage passes through the float 0.01f, so 400 % yields float(400 * double(0.01f)),
    // not exactly 4.0.
    EXPECT_EQ(LoadScaleAreaShare(Percent(400.0)), static_cast<float>(400.0 * static_cast<double>(0.01f)));
    SLoadOptions plugin = Percent(50.0);
    plugin.filterPluginMode = true;
    // Plug-in mode gives a share of 1 whatever percentage is set.
    EXPECT_EQ(LoadScaleAreaShare(plugin), 1.0f);
}

TEST(LoadScalingSize, LargestSideShrinksKeepingTheAspect)
{
    float w = 0.f, h = 0.f;
    EXPECT_TRUE(CalcLoadScaleSize(40000, 30000, 0.f, -1, -1, Percent(100.0), &w, &h));
    // The long side of 40000 x 30000 is capped at kLoadScaleMaxSide; the expected 12287.25 is
    // three quarters of 16383, so the 4:3 aspect is kept.
    EXPECT_EQ(w, kLoadScaleMaxSide);
    EXPECT_NEAR(h, 12287.25f, 0.01f);
    // The capped size must also stay within the megapixel limit.
    EXPECT_LE(static_cast<double>(w) * h / 1e6, kLoadScaleMaxMegapixels);
    // Upright pictures shrink by their height; 400 % enlarges up to the largest side.
    EXPECT_TRUE(CalcLoadScaleSize(3000, 12000, 0.f, -1, -1, Percent(400.0), &w, &h));
    // 16383 / 4 = 4095.75: the upright 1:4 picture is capped by its height.
    EXPECT_NEAR(w, 4095.75f, 0.01f);
    EXPECT_EQ(h, kLoadScaleMaxSide);
}

TEST(LoadScalingSize, NarrowPicturesWithoutAFittingSizeAreRefused)
{
    struct SNarrow {
        const char* name;
        unsigned width, height;
        int explicitWidth, explicitHeight;
        bool fits;
    };
    const SNarrow cases[] = {
        // 47376 x 16 would become 740250 x 250 to reach the smallest side.
        {"Sun raster strip", 47376, 16, -1, -1, false},
        {"float TIFF strip", 19789, 48, -1, -1, false},
        {"upright strip", 16, 47376, -1, -1, false},
        // Short side 250.25 needs a long side of 16383 at most: aspect 65.4 still fits.
        {"widest that fits", 16300, 249, -1, -1, true},
        {"explicit size too wide", 6000, 4000, 20000, 300, false},
        {"explicit size within", 6000, 4000, 16383, 300, true},
        {"explicit size too high", 6000, 4000, 300, 16384, false},
        {"explicit height within", 6000, 4000, 300, 16383, true},
    };
    for (const SNarrow& c : cases) {
        float w = 0.f, h = 0.f;
        // The returned flag tells whether a size satisfies both the smallest-side lift and the
        // largest-side cap.
        EXPECT_EQ(CalcLoadScaleSize(c.width, c.height, 0.f, c.explicitWidth, c.explicitHeight, Percent(100.0), &w, &h), c.fits)
            << c.name;
        if (c.fits) {
            EXPECT_LE(std::max(w, h), kLoadScaleMaxSide) << c.name;
            // For 16300 x 249, lifting the short side to 250.25 gives a long side of about
            // 16381.8, just under 16383.
            EXPECT_GE(std::min(w, h), 250.f) << c.name;
        }
    }
    // RescaleFreeImage refuses such a picture: the bitmap is unloaded and null returned.
    FIBITMAP* strip = FreeImage_Allocate(4000, 2, 24);
    ASSERT_NE(strip, nullptr);
    bool tooNarrow = false;
    // Lifting 4000 x 2 to the smallest side would need a long side of about 500500. The source is
    // unloaded on refusal, so the test must not free strip.
    EXPECT_EQ(RescaleFreeImage(strip, 0.f, -1, -1, Percent(100.0), &tooNarrow), nullptr);
    EXPECT_TRUE(tooNarrow);
}

TEST(LoadScalingSize, FilterIndexMapsToFreeImageFilter)
{
    const FREE_IMAGE_FILTER expected[] = {FILTER_BOX, FILTER_BILINEAR, FILTER_BSPLINE,
                                          FILTER_BICUBIC, FILTER_CATMULLROM, FILTER_LANCZOS3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(LoadScaleFilter(i), expected[i]) << i;
    // Indices outside 0..5 fall back to bilinear.
    EXPECT_EQ(LoadScaleFilter(-1), FILTER_BILINEAR);
    EXPECT_EQ(LoadScaleFilter(6), FILTER_BILINEAR);
}

TEST(LoadScalingBitmap, UnchangedSizeReturnsTheSameBitmap)
{
    FIBITMAP* bitmap = FreeImage_Allocate(6000, 4000, 1);
    ASSERT_NE(bitmap, nullptr);
    // When the size does not change, the very same pointer comes back with no copy, so it is freed
    // exactly once.
    EXPECT_EQ(RescaleFreeImage(bitmap, 0.f, -1, -1, Percent(100.0)), bitmap);
    FreeImage_Unload(bitmap);
    // A null bitmap gives null.
    EXPECT_EQ(RescaleFreeImage(nullptr, 0.f, -1, -1, Percent(25.0)), nullptr);
}

TEST(LoadScalingBitmap, ScaledCopyKeepsMetadataAndTruncatesTheSize)
{
    FIBITMAP* bitmap = FreeImage_Allocate(300, 200, 24);
    ASSERT_NE(bitmap, nullptr);
    FreeImage_SetMetadataKeyValue(FIMD_COMMENTS, bitmap, "Note", "kept");

    // Filter index 1 maps to bilinear. 300 x 200 at 25 % is lifted to 375.375 x 250.25 and
    // truncated to 375 x 250.
    FIBITMAP* scaled = RescaleFreeImage(bitmap, 0.f, -1, -1, Percent(25.0, 1));
    ASSERT_NE(scaled, nullptr);
    ASSERT_NE(scaled, bitmap);  // the source was released
    EXPECT_EQ(FreeImage_GetWidth(scaled), 375u);
    EXPECT_EQ(FreeImage_GetHeight(scaled), 250u);
    FITAG* tag = nullptr;
    ASSERT_TRUE(FreeImage_GetMetadata(FIMD_COMMENTS, scaled, "Note", &tag));
    EXPECT_STREQ(static_cast<const char*>(FreeImage_GetTagValue(tag)), "kept");
    FreeImage_Unload(scaled);
}

TEST(LoadScalingBitmap, ScalingFailureKeepsTheSource)
{
    // FreeImage cannot scale a picture opened without its pixels: the source comes back.
    FIBITMAP* bitmap = FreeImage_Load(FIF_JPEG, NEVKO_TESTDATA_DIR "/focus-pcb-depthmap/pcb_000.JPG",
                                      FIF_LOAD_NOPIXELS);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_FALSE(FreeImage_HasPixels(bitmap));
    // A failed rescale returns the source itself rather than null, so the caller still owns it and
    // frees it.
    EXPECT_EQ(RescaleFreeImage(bitmap, 0.f, -1, -1, Percent(25.0)), bitmap);
    FreeImage_Unload(bitmap);
}
