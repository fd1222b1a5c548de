/*
 * Checks CExposure's in-place geometry (flip, mirror, the two rotations, crop through Resize,
 * preview rebuild), its re-exposure curve, RAW preview matching and synthetic copies. Each test
 * fills the full and preview buffers and maps with position-dependent values, copies them into a
 * Snapshot, runs the operation and compares pixel by pixel against the expected mapping or
 * formula. The fixture initialises the engine once per suite and saves and restores the static
 * IExposure::sm_Options around every test. The preview budget set through RZ_UI_SetPreviewSize is
 * process-wide and not restored by the fixture, so tests that change it set it back themselves.
 */
#include "model/exposure.h"

#include "engine/RZ_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Copy of everything geometry touches, to compare an exposure before and after.
struct Snapshot {
    unsigned w = 0, h = 0, pw = 0, ph = 0;
    std::vector<unsigned short> full, preview, weights, previewWeights;
    std::vector<short> manual, previewManual;

    // Copies n x 3 values of each RGB buffer and n of each map, so all six blocks must be
    // allocated; on an unloaded exposure the pointers would be read at their unset sizes.
    static Snapshot Of(const CExposure& e)
    {
        Snapshot s;
        s.w = e.m_uiWidth;
        s.h = e.m_uiHeight;
        s.pw = e.m_uiPreviewWidth;
        s.ph = e.m_uiPreviewHeight;
        const size_t n = (size_t)s.w * s.h, pn = (size_t)s.pw * s.ph;
        s.full.assign(e.m_pBuffer, e.m_pBuffer + n * 3);
        s.preview.assign(e.m_pPreviewBuffer, e.m_pPreviewBuffer + pn * 3);
        s.weights.assign(e.m_pWeightMap, e.m_pWeightMap + n);
        s.previewWeights.assign(e.m_pPreviewWeightMap, e.m_pPreviewWeightMap + pn);
        s.manual.assign(e.m_pManualWeightMap, e.m_pManualWeightMap + n);
        s.previewManual.assign(e.m_pPreviewManualWeightMap, e.m_pPreviewManualWeightMap + pn);
        return s;
    }
    // Sizes and every array must match, including the automatic weight maps, so an operation that
    // touches anything it should not fails the comparison.
    bool operator==(const Snapshot& o) const
    {
        return w == o.w && h == o.h && pw == o.pw && ph == o.ph && full == o.full &&
               preview == o.preview && weights == o.weights &&
               previewWeights == o.previewWeights && manual == o.manual &&
               previewManual == o.previewManual;
    }
};

// An exposure of w x h with a pw x ph preview; every value is distinct, so any misplaced
// pixel shows.
void Fill(CExposure& e, unsigned w, unsigned h, unsigned pw, unsigned ph)
{
    // The sizes must be set before CreateBuffer, which allocates the full and preview blocks from
    // them.
    e.m_uiWidth = w;
    e.m_uiHeight = h;
    e.m_uiPreviewWidth = pw;
    e.m_uiPreviewHeight = ph;
    ASSERT_TRUE(e.CreateBuffer());
    const size_t n = (size_t)w * h, pn = (size_t)pw * ph;
    // The full picture counts up from 1 and the preview from 40000, so a full pixel copied into
    // the preview, or the reverse, is noticed at small sizes.
    for (size_t i = 0; i < n * 3; ++i)
        e.m_pBuffer[i] = (unsigned short)(i + 1);
    for (size_t i = 0; i < pn * 3; ++i)
        e.m_pPreviewBuffer[i] = (unsigned short)(40000 + i);
    for (size_t i = 0; i < n; ++i) {
        // Manual weights run from -3000 upward in the full map and from -1 downward in the
        // preview, so signs and offsets both show misplacement.
        e.m_pManualWeightMap[i] = (short)(i - 3000);
        e.m_pWeightMap[i] = (unsigned short)(7 * i);
    }
    for (size_t i = 0; i < pn; ++i) {
        e.m_pPreviewManualWeightMap[i] = (short)(-(int)i - 1);
        e.m_pPreviewWeightMap[i] = (unsigned short)(11 * i);
    }
}

class ExposureGeometry : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    // sm_Options is static and shared by every exposure; saving it here lets tests change preview
    // mode or RAW flags without affecting later tests.
    void SetUp() override { m_SavedOptions = IExposure::sm_Options; }
    void TearDown() override { IExposure::sm_Options = m_SavedOptions; }
    SExposureOptions m_SavedOptions;
};

// ---- flip, mirror, rotate ---------------------------------------------------------------

TEST_F(ExposureGeometry, SequencesThatRestoreThePicture)
{
    using Op = std::function<void(CExposure&)>;
    const Op F = [](CExposure& e) { e.Flip(); };
    const Op M = [](CExposure& e) { e.Mirror(); };
    const Op R = [](CExposure& e) { e.RotateRight(); };
    const Op L = [](CExposure& e) { e.RotateLeft(); };
    const struct {
        const char* name;
        std::vector<Op> ops;
    } cases[] = {
        {"flip twice", {F, F}},
        {"mirror twice", {M, M}},
        {"right four times", {R, R, R, R}},
        {"left four times", {L, L, L, L}},
        {"right then left", {R, L}},
        {"left then right", {L, R}},
        {"flip, mirror and half a turn", {F, M, R, R}},
    };
    for (const auto& c : cases) {
        CExposure e;
        Fill(e, 7, 5, 4, 3);  // odd sizes keep a middle row and column
        const Snapshot before = Snapshot::Of(e);
        for (const Op& op : c.ops)
            op(e);
        // A snapshot compares both sizes and all six arrays, so each sequence must restore the
        // automatic weight maps as well.
        EXPECT_TRUE(Snapshot::Of(e) == before) << c.name;
    }
}

// Where each single operation puts pixel (x, y) of a w x h picture (new width first).
struct Mapping {
    const char* name;
    void (CExposure::*op)();
    // The rotations exchange width and height of both the full picture and the preview.
    bool swapsSizes;
    // new column and row of old (x, y)
    void (*place)(size_t x, size_t y, size_t w, size_t h, size_t& nx, size_t& ny);
};

// On the 7 x 5 picture, rotate right moves (0, 0) to column h - 1 - y = 4, row 0 of the new 5-wide
// picture, and rotate left moves it to column 0, row w - 1 - x = 6.
const Mapping kMappings[] = {
    {"flip", &CExposure::Flip, false,
     [](size_t x, size_t y, size_t, size_t h, size_t& nx, size_t& ny) { nx = x, ny = h - 1 - y; }},
    {"mirror", &CExposure::Mirror, false,
     [](size_t x, size_t y, size_t w, size_t, size_t& nx, size_t& ny) { nx = w - 1 - x, ny = y; }},
    {"rotate right", &CExposure::RotateRight, true,
     [](size_t x, size_t y, size_t, size_t h, size_t& nx, size_t& ny) { nx = h - 1 - y, ny = x; }},
    {"rotate left", &CExposure::RotateLeft, true,
     [](size_t x, size_t y, size_t w, size_t, size_t& nx, size_t& ny) { nx = y, ny = w - 1 - x; }},
};

TEST_F(ExposureGeometry, SingleOperationsMovePixelsAndManualWeightsAtBothSizes)
{
    for (const Mapping& m : kMappings) {
        CExposure e;
        Fill(e, 7, 5, 4, 3);
        const Snapshot before = Snapshot::Of(e);
        (e.*m.op)();
        const Snapshot after = Snapshot::Of(e);

        EXPECT_EQ(after.w, m.swapsSizes ? 5u : 7u) << m.name;
        EXPECT_EQ(after.h, m.swapsSizes ? 7u : 5u) << m.name;
        EXPECT_EQ(after.pw, m.swapsSizes ? 3u : 4u) << m.name;
        EXPECT_EQ(after.ph, m.swapsSizes ? 4u : 3u) << m.name;

        // The new index uses the width after the operation, 5 for the rotated 7 x 5 picture, so an
        // index built with the old width would fail.
        auto check = [&](size_t w, size_t h, size_t newWidth, const auto& oldRgb,
                         const auto& newRgb, const auto& oldMap, const auto& newMap,
                         const char* size) {
            for (size_t y = 0; y < h; ++y)
                for (size_t x = 0; x < w; ++x) {
                    size_t nx = 0, ny = 0;
                    m.place(x, y, w, h, nx, ny);
                    // For rotate right, old (2, 1) of 7 x 5 has o = 9 and goes to (3, 2), n = 2 x
                    // 5 + 3 = 13.
                    const size_t o = y * w + x, n = ny * newWidth + nx;
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(newRgb[n * 3 + c], oldRgb[o * 3 + c])
                            << m.name << " " << size << " pixel " << x << "," << y;
                    ASSERT_EQ(newMap[n], oldMap[o]) << m.name << " " << size << " manual weight";
                }
        };
        check(7, 5, after.w, before.full, after.full, before.manual, after.manual, "full");
        check(4, 3, after.pw, before.preview, after.preview, before.previewManual,
              after.previewManual, "preview");
        // The automatic maps are left for the next fusion.
        EXPECT_EQ(after.weights, before.weights) << m.name;
        EXPECT_EQ(after.previewWeights, before.previewWeights) << m.name;
    }
}

TEST_F(ExposureGeometry, GeometryOfAnUnloadedExposureDoesNothing)
{
    // A default exposure has width ~0 and null buffers; every geometry call must return without
    // touching them.
    CExposure e;
    e.Flip();
    e.Mirror();
    e.RotateRight();
    e.RotateLeft();
    // Resize takes a left, top, right and bottom corner, the right and bottom exclusive as the
    // crops below show, and a flag for rebuilding the preview.
    e.Resize(0, 0, 10, 10, true);
    e.RecalcPreview();
    EXPECT_EQ(e.m_uiWidth, ~0u);
    EXPECT_EQ(e.m_uiPreviewHeight, ~0u);
    EXPECT_EQ(e.m_pBuffer, nullptr);
    EXPECT_EQ(e.m_pPreviewBuffer, nullptr);
}

// ---- crop and preview size ---------------------------------------------------------------

TEST_F(ExposureGeometry, CropMovesTheRectangleToTheOrigin)
{
    RZ_UI_SetPreviewSize(1.0f);  // pictures up to a megapixel are their own preview
    CExposure e;
    Fill(e, 100, 80, 100, 80);
    const Snapshot before = Snapshot::Of(e);
    // The block pointers are kept to check that a shrinking preview reuses its memory.
    unsigned short* previewBlock = e.m_pPreviewBuffer;
    short* previewManualBlock = e.m_pPreviewManualWeightMap;

    e.Resize(10, 20, 60, 70, false);

    ASSERT_EQ(e.m_uiWidth, 50u);
    ASSERT_EQ(e.m_uiHeight, 50u);
    for (size_t y = 0; y < 50; ++y)
        for (size_t x = 0; x < 50; ++x) {
            // Source index o shifts by the crop's top-left corner (10, 20) in the old 100-wide
            // picture.
            const size_t o = (y + 20) * 100 + x + 10, n = y * 50 + x;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(e.m_pBuffer[n * 3 + c], before.full[o * 3 + c]) << x << "," << y;
            ASSERT_EQ(e.m_pManualWeightMap[n], before.manual[o]) << x << "," << y;
        }
    // The 50 x 50 preview is smaller than the 100 x 80 one: the blocks stay, the size
    // changes, and without a rebuild the preview manual weights are cleared.
    EXPECT_EQ(e.m_uiPreviewWidth, 50u);
    EXPECT_EQ(e.m_uiPreviewHeight, 50u);
    EXPECT_EQ(e.m_pPreviewBuffer, previewBlock);
    EXPECT_EQ(e.m_pPreviewManualWeightMap, previewManualBlock);
    for (size_t i = 0; i < 50 * 50; ++i)
        ASSERT_EQ(e.m_pPreviewManualWeightMap[i], 0);
}

TEST_F(ExposureGeometry, CropWithALargerPreviewReallocatesAndRebuildsIt)
{
    RZ_UI_SetPreviewSize(1.0f);  // a 50 x 50 crop keeps its full size as preview
    CExposure e;
    Fill(e, 100, 80, 10, 8);
    const Snapshot before = Snapshot::Of(e);

    // Here the 50 x 50 crop is larger than the 10 x 8 preview, so the preview block is reallocated
    // and, with the full picture under the budget, filled from the cropped picture pixel for
    // pixel, manual weights included.
    e.Resize(10, 20, 60, 70, true);

    ASSERT_EQ(e.m_uiPreviewWidth, 50u);
    ASSERT_EQ(e.m_uiPreviewHeight, 50u);
    for (size_t y = 0; y < 50; ++y)
        for (size_t x = 0; x < 50; ++x) {
            const size_t o = (y + 20) * 100 + x + 10, n = y * 50 + x;
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(e.m_pPreviewBuffer[n * 3 + c], before.full[o * 3 + c]);
            ASSERT_EQ(e.m_pPreviewManualWeightMap[n], before.manual[o]);
        }
}

TEST_F(ExposureGeometry, CropRectangleOutsideThePictureIsCutToIt)
{
    RZ_UI_SetPreviewSize(1.0f);
    CExposure e;
    Fill(e, 20, 10, 20, 10);
    const Snapshot before = Snapshot::Of(e);
    // The rectangle is clipped to the picture: x from 15 to 20 and y from 0 to 4 give 5 x 4,
    // starting at old pixel (15, 0).
    e.Resize(15, -5, 40, 4, false);
    ASSERT_EQ(e.m_uiWidth, 5u);
    ASSERT_EQ(e.m_uiHeight, 4u);
    EXPECT_EQ(e.m_pBuffer[0], before.full[15 * 3]);

    CExposure empty;
    Fill(empty, 20, 10, 20, 10);
    // A left edge at or beyond the width leaves nothing inside, and the exposure stays exactly as
    // it was.
    empty.Resize(30, 0, 40, 10, false);  // nothing of the picture inside: unchanged
    EXPECT_TRUE(Snapshot::Of(empty) == before);
}

TEST_F(ExposureGeometry, RecalcPreviewFollowsThePreviewBudget)
{
    // A 500 x 400 picture has 200000 pixels, twice the budget, so each side scales by the square
    // root of one half.
    RZ_UI_SetPreviewSize(0.1f);  // 100000 pixels
    CExposure e;
    Fill(e, 500, 400, 500, 400);
    e.RecalcPreview();
    // The shape scaled by 0.7071 (1 / sqrt 2): 353 x 282 pixels.
    EXPECT_EQ(e.m_uiPreviewWidth, 353u);
    // The scaled sides are truncated, not rounded: 400 x 0.7071 = 282.8 gives 282.
    EXPECT_EQ(e.m_uiPreviewHeight, 282u);
    for (size_t i = 0; i < (size_t)e.m_uiPreviewWidth * e.m_uiPreviewHeight; ++i)
        ASSERT_EQ(e.m_pPreviewManualWeightMap[i], 0);
    EXPECT_EQ(e.m_uiWidth, 500u);  // the full picture is untouched
    // The budget is process-wide and outside sm_Options, so it is set back for the later tests.
    RZ_UI_SetPreviewSize(1.0f);
}

// ---- re-exposure -------------------------------------------------------------------------

// The re-exposure curve from exposure value a to b for one 16-bit value.
int Curve(float a, float b, int v)
{
    // The exponent is ((1.5 - b) / (1.5 - a))^1.3; from 0.5 to 0.7 it is 0.8^1.3, about 0.748,
    // below one, so values rise; the cast truncates, hence the tolerance of 1.
    const float t = powf(1.5f - b, 1.3f) / powf(1.5f - a, 1.3f);
    return (int)(powf((float)v / 65535.f, t) * 65535.f);
}

TEST_F(ExposureGeometry, ReExposeChangesBothPicturesAndRemembersTheValue)
{
    CExposure e;
    Fill(e, 16, 12, 8, 6);
    const Snapshot before = Snapshot::Of(e);
    // A fresh exposure is at 0.5, so the curve starts there.
    e.ReExpose(0.7f);

    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.7f);
    // Index 575 is the last of 16 x 12 x 3 values; 143 below is the last of the 8 x 6 x 3 preview
    // values.
    for (size_t i : {0u, 100u, 575u}) {
        EXPECT_NEAR(e.m_pBuffer[i], Curve(0.5f, 0.7f, before.full[i]), 1) << i;
        EXPECT_GT(e.m_pBuffer[i], before.full[i]) << "brighter";
    }
    for (size_t i : {0u, 50u, 143u})
        EXPECT_NEAR(e.m_pPreviewBuffer[i], Curve(0.5f, 0.7f, before.preview[i]), 1) << i;
    EXPECT_FLOAT_EQ(e.m_fAverageLuminance, RZ_UI_GetAverageLuminance(e.m_pBuffer, 16, 12));

    // From 0.7 back to 0.5 starts at the remembered value.
    e.ReExpose(0.5f);
    // Going back applies a second truncating curve, so the round trip is allowed two units.
    EXPECT_NEAR(e.m_pBuffer[100], before.full[100], 2);
}

void FillGrey(CExposure& e, unsigned short value)
{
    Fill(e, 16, 12, 8, 6);
    // Only the RGB values become flat; the weight maps keep the values from Fill.
    std::fill(e.m_pBuffer, e.m_pBuffer + 16 * 12 * 3, value);
    std::fill(e.m_pPreviewBuffer, e.m_pPreviewBuffer + 8 * 6 * 3, value);
}

TEST_F(ExposureGeometry, RawPreviewMatchingBrightensToThePreviewAndCountsAsUnchanged)
{
    // Known values are set first so the end can check that ReExposeRAWPrv leaves them as they
    // were.
    RZ_UI_SetCalcForceMode(0);
    RZ_UI_SetShowExecuteKernelOutput(1);
    const unsigned short grey = 0x4000;
    // The brightness match alone; the colour normalisation is checked below.
    IExposure::sm_Options.bRAWNormalize = false;
    IExposure::sm_Options.bRAWOptimize = false;

    CExposure darker;
    FillGrey(darker, grey);
    const float measured = RZ_UI_GetAverageLuminanceFull(darker.m_pBuffer, 16, 12);
    darker.ReExposeRAWPrv(measured + 0.1f);  // the picture is 0.1 darker than its preview
    // 0.1^0.175 is about 0.668, so v = 0.5 + 0.334 = 0.834.
    const float v = 0.5f + 0.5f * powf(0.1f, 0.175f);
    EXPECT_NEAR(v, 0.834f, 0.001f);
    EXPECT_NEAR(darker.m_pBuffer[0], Curve(0.5f, v, grey), 1);
    EXPECT_NEAR(darker.m_pPreviewBuffer[0], Curve(0.5f, v, grey), 1);
    // The brightening toward the preview leaves the remembered exposure value at 0.5.
    EXPECT_FLOAT_EQ(darker.m_fExposureValue, 0.5f);

    CExposure same;
    FillGrey(same, grey);
    same.ReExposeRAWPrv(RZ_UI_GetAverageLuminanceFull(same.m_pBuffer, 16, 12));
    EXPECT_NEAR(same.m_pBuffer[0], grey, 1);
    EXPECT_FLOAT_EQ(same.m_fExposureValue, 0.5f);

    CExposure notRaw;
    FillGrey(notRaw, grey);
    // A negative preview luminance means there is no RAW preview; with both options off the
    // picture is left untouched.
    notRaw.ReExposeRAWPrv(-1.f);
    EXPECT_EQ(notRaw.m_pBuffer[0], grey);

    // With "automatische Farb-Normalisierung" a picture without a RAW preview is normalised
    // at 0.25: on a flat grey g nothing is darker than the shadow cut, everything is in the
    // highlight set, so each channel is stretched from 0 to g^g x 0.5 + 0.5.
    IExposure::sm_Options.bRAWNormalize = true;
    CExposure normalised;
    FillGrey(normalised, grey);
    normalised.ReExposeRAWPrv(-1.f);
    const float g = grey / 65535.0f;
    // With g near 0.25, g^g is about 0.707 and the divisor about 0.854, so the grey ends near
    // 0.293 of full scale.
    EXPECT_NEAR(normalised.m_pBuffer[0], g / (powf(g, g) * 0.5f + 0.5f) * 65535.0f, 1.0f);

    // The process-wide settings it changes are restored.
    EXPECT_EQ(RZ_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(RZ_UI_GetShowExecuteKernelOutput(), 1);
    // The kernel output switch is set back by hand because the fixture does not restore it.
    RZ_UI_SetShowExecuteKernelOutput(0);
}

// ---- synthetic exposures -------------------------------------------------------------------

TEST_F(ExposureGeometry, SyntheticCopiesTheMasterAtItsValueForTheCurrentMode)
{
    CExposure master;
    Fill(master, 16, 12, 8, 6);

    for (bool previewMode : {true, false}) {
        // The mode is read from the shared options, which TearDown restores.
        IExposure::sm_Options.bPreviewMode = previewMode;
        CExposure s;
        ASSERT_TRUE(s.Synthetic(&master, 0.8f));
        EXPECT_TRUE(s.m_bSynthetic);
        EXPECT_FLOAT_EQ(s.m_fExposureValue, 0.8f);
        EXPECT_EQ(s.m_bSyntheticPreviewMode, previewMode);
        EXPECT_EQ(s.m_uiWidth, 16u);
        EXPECT_EQ(s.m_uiPreviewHeight, 6u);
        // Only the buffer of the current mode is compared with the curve; the other one is not
        // checked.
        const unsigned short* out = previewMode ? s.m_pPreviewBuffer : s.m_pBuffer;
        const unsigned short* in = previewMode ? master.m_pPreviewBuffer : master.m_pBuffer;
        const size_t n = previewMode ? 8 * 6 * 3 : 16 * 12 * 3;
        for (size_t i = 0; i < n; i += 7)
            ASSERT_NEAR(out[i], Curve(0.5f, 0.8f, in[i]), 1) << previewMode << " " << i;
        // The average luminance is taken from whichever buffer was made, with that buffer's sizes.
        EXPECT_FLOAT_EQ(s.m_fAverageLuminance,
                        RZ_UI_GetAverageLuminance(out, previewMode ? 8.f : 16.f,
                                                  previewMode ? 6.f : 12.f));
    }
}

TEST_F(ExposureGeometry, SyntheticEdgeCases)
{
    CExposure master;
    Fill(master, 16, 12, 8, 6);

    CExposure s;
    // A negative value falls back to the default 0.5.
    ASSERT_TRUE(s.Synthetic(&master, -1.f));
    EXPECT_FLOAT_EQ(s.m_fExposureValue, 0.5f);

    // Without a file there is nothing to make it real from.
    EXPECT_FALSE(s.Synthetic(nullptr, 0.3f));
    // The failed call leaves the flag from the earlier successful one.
    EXPECT_TRUE(s.m_bSynthetic);

    // A source of another size is refused rather than read out of bounds.
    CExposure other;
    Fill(other, 20, 12, 10, 6);
    EXPECT_FALSE(s.Synthetic(&other, 0.6f));
    // The refused call leaves the exposure value from the earlier successful one.
    EXPECT_FLOAT_EQ(s.m_fExposureValue, 0.5f);
}

}  // namespace
