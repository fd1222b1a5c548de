// Selective painting: the record's layout, the renderer's area, order and failure rules,
// every local effect against a scalar reference at probe pixels, composite and texture.
#include "paint/RZ_spcomposite.h"
#include "paint/RZ_speffects.h"
#include "paint/RZ_spkernels.h"
#include "../testsupport.h"

#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "paint/RZ_spbrush.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

// A record over three pictures of w x h and masks of the same size.
struct Scene {
    int w, h;
    Picture16 hdr, src, dst;
    std::vector<Picture16> masks;
    SSePa_Data d;
    Scene(int w_, int h_, uint32_t seed = 3) : w(w_), h(h_)
    {
        hdr = NoisePicture(w, h, seed + 1);
        src = NoisePicture(w, h, seed);
        dst = FlatPicture(w, h, 1, 2, 3);
        d.SetImageResolution(SizeOf());
        d.SetMaskResolution(SizeOf());
        d.pHDRImage = hdr.data();
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
    }
    struct Size {
        int a, b;
        int width() const { return a; }
        int height() const { return b; }
    };
    Size SizeOf() const { return Size{w, h}; }
    // Standard mask i with noisy values (every tenth pixel 0) at intensity.
    uint16_t* Standard(int i, float intensity, uint32_t seed = 9)
    {
        masks.push_back(NoisePicture(w, h, seed, 1));
        Picture16& m = masks.back();
        for (size_t k = 0; k < m.size(); k += 10)
            m[k] = 0;
        d.pStandardMask[i] = m.data();
        d.iStandardActive[i] = 1;
        d.fStandardIntensity[i] = intensity;
        return m.data();
    }
    int Render() { return RZ_UI_CalcSPEffects(&d); }
    const uint16_t* Px(const Picture16& p, int x, int y) const { return &p[((size_t)y * w + x) * 3]; }
};

// The engine's tables (the fourth-root table of brighten) as the program builds them, once,
// keeping the thread count and the output setting of the test run.
void EngineTables()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    const int threads = RZ_UI_GetIdealThreadCount();
    const int output = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_Init("", threads);
    RZ_UI_SetIdealThreadCount(threads);
    RZ_UI_SetShowExecuteKernelOutput(output);
}

// Kernel output on for the scope (restored at the end).
struct OutputScope {
    int saved = RZ_UI_GetShowExecuteKernelOutput();
    OutputScope() { RZ_UI_SetShowExecuteKernelOutput(1); }
    ~OutputScope() { RZ_UI_SetShowExecuteKernelOutput(saved); }
};

using Ref = std::function<void(const uint16_t* c, const uint16_t* o, int m, int k, int out[3])>;

int Clamp16(int v) { return v < 0 ? 0 : v > 65535 ? 65535 : v; }

struct PixelCase {
    int index;
    const char* name;
    Ref ref;
    int tolerance;
};

// The pixel-local effects written out from their formulas.
std::vector<PixelCase> PixelCases()
{
    return {
        {SEPA_ORIGINAL_BLEND, "original blend",
         [](const uint16_t* c, const uint16_t* o, int m, int k, int out[3]) {
             const int h = (m * k) >> 16;
             for (int i = 0; i < 3; ++i)
                 out[i] = m * k <= 65535 ? c[i] : ((16384 - h) * c[i] + h * o[i]) >> 14;
         }, 0},
        {SEPA_DARKEN, "darken",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const double a = ((m * k) >> 14) / 65535.0;
             for (int i = 0; i < 3; ++i) {
                 const double v = c[i] / 65535.0;
                 out[i] = (int)((std::pow(0.999 * v, 4) * a + v * (1 - a)) * 65535.0);
             }
         }, 1},
        {SEPA_BRIGHTEN, "brighten",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const double a = ((m * k) >> 14) / 65535.0;
             for (int i = 0; i < 3; ++i) {
                 const double v = c[i] / 65535.0;
                 // The fourth root is read from a table at the truncated 16-bit index.
                 const int at = (int)((v * 0.999 + 0.001) * 65535.0);
                 out[i] = (int)((a * std::pow(at / 65535.0, 0.25) + v * (1 - a)) * 65535.0);
             }
         }, 2},
        {SEPA_COLOR_INTENSITY, "colour intensity",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const int h = (m * k) >> 16, g = (c[0] + c[1] + c[2]) / 3;
             for (int i = 0; i < 3; ++i)
                 out[i] = Clamp16(c[i] + 2 * ((h * (c[i] - g)) >> 14));
         }, 0},
        {SEPA_COLOR_INTENSITY_NEG, "colour intensity negative",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const int h = (m * k) >> 16, g = (c[0] + c[1] + c[2]) / 3;
             for (int i = 0; i < 3; ++i)
                 out[i] = (g * h + c[i] * (16384 - h)) >> 14;
         }, 0},
        {SEPA_CONTRAST, "contrast",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const int h = (m * k) >> 16;
             for (int i = 0; i < 3; ++i)
                 out[i] = Clamp16((((c[i] - 32767) * (16384 + h)) >> 14) + 32767);
         }, 0},
        {SEPA_CONTRAST_NEG, "contrast negative",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const int h = (m * k) >> 16;
             for (int i = 0; i < 3; ++i)
                 out[i] = Clamp16((((c[i] - 32767) * (16384 - h)) >> 14) + 32767);
         }, 0},
        {SEPA_RED_EYES, "red eyes",
         [](const uint16_t* c, const uint16_t*, int m, int k, int out[3]) {
             const int h = (m * k) >> 16;
             const double rr = c[0] / 65535.0, o = c[1] / 65535.0 + c[2] / 65535.0;
             const double t = rr / (o / 2 <= 0 ? 0.001 : o / 2);
             double u = rr;
             if (t > 0.5000001) {
                 const double v = (t - 0.5000001) * 0.75;
                 u = v > 1 ? o / 2 : (1 - v) * rr + v * o / 2;
             }
             const int U = u > 1 ? h * 65535 : h * (int)(u * 65535);
             out[0] = (U + (16384 - h) * c[0]) >> 14;
             out[1] = c[1];
             out[2] = c[2];
         }, 1},
        {SEPA_HUE_MASK, "original colour (index 5)",
         [](const uint16_t* c, const uint16_t* o, int m, int k, int out[3]) {
             const int h = (m * k) >> 16;
             const double e = 4.0 * h / 65535.0;
             const double f = (c[0] + c[1] + c[2] + 0.001) / (o[0] + o[1] + o[2] + 0.001) * e;
             for (int i = 0; i < 3; ++i)
                 out[i] = h <= 0 ? c[i] : std::min(65535, (int)(o[i] * f + c[i] * (1 - e)));
         }, 2},
    };
}

}  // namespace

namespace {
void MakeTexture(int slot, int tw, int th);
void SetTexture(SSePa_Data& d, int i, uint16_t* mask, int slot, int quality);
}  // namespace

TEST(SelectivePaintRecord, LayoutAndReset)
{
    EXPECT_EQ(sizeof(SSePa_Data), 2136u);
    EXPECT_EQ(offsetof(SSePa_Data, pHDRImage), 24u);
    EXPECT_EQ(offsetof(SSePa_Data, iMaskWidth), 48u);
    EXPECT_EQ(offsetof(SSePa_Data, pStandardMask), 56u);
    EXPECT_EQ(offsetof(SSePa_Data, iStandardActive), 168u);
    EXPECT_EQ(offsetof(SSePa_Data, pCompositeMask), 280u);
    EXPECT_EQ(offsetof(SSePa_Data, iCompositeActive), 344u);
    EXPECT_EQ(offsetof(SSePa_Data, iCompositeLayerFX), 520u);
    EXPECT_EQ(offsetof(SSePa_Data, pTextureMask), 536u);
    EXPECT_EQ(offsetof(SSePa_Data, iTextureQuality), 856u);
    EXPECT_EQ(offsetof(SSePa_Data, fTextureScale), 984u);
    EXPECT_EQ(offsetof(SSePa_Data, iTextureLayerFX), 2072u);

    SSePa_Data d;
    EXPECT_EQ(d.iBrushX, -1);
    EXPECT_EQ(d.iBrushY, -1);
    EXPECT_EQ(d.iTextureIndex[15], -1);
    EXPECT_EQ(d.fTextureScale[3], 0.0f);  // zeroed at construction
    d.fTextureScale[3] = 4.0f;
    d.fTextureContrast[2] = -0.5f;
    d.fTextureGammaR[1] = 0.7f;
    d.iStandardActive[4] = 1;
    d.iMaskWidth = 5;
    d.Reset();
    EXPECT_EQ(d.fTextureScale[3], 4.0f);
    EXPECT_EQ(d.fTextureContrast[2], -0.5f);
    EXPECT_EQ(d.fTextureGammaR[1], 0.0f);
    EXPECT_EQ(d.iStandardActive[4], 0);
    EXPECT_EQ(d.iMaskWidth, 0);
}

TEST(SelectivePaintRenderer, ResetRecordAndInactiveMasks)
{
    SSePa_Data reset;
    EXPECT_EQ(RZ_UI_CalcSPEffects(&reset), -2);
    EXPECT_EQ(RZ_UI_CalcSPEffects(nullptr), -2);

    // All masks inactive: exactly the update area is copied.
    Scene s(40, 30);
    s.Standard(SEPA_BRIGHTEN, 0.8f);
    s.d.iStandardActive[SEPA_BRIGHTEN] = 0;
    s.d.SetBrush(10, 10, 0.01f);  // r = 5: mask pixels 5..14
    ASSERT_EQ(s.Render(), 0);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const bool inside = x >= 5 && x < 15 && y >= 5 && y < 15;
            ASSERT_EQ(s.Px(s.dst, x, y)[1], inside ? s.Px(s.src, x, y)[1] : 2) << x << "," << y;
        }
    // A negative coordinate: the whole picture.
    s.d.SetBrush(-1, 5, 0.01f);
    ASSERT_EQ(s.Render(), 0);
    EXPECT_EQ(s.dst, s.src);

    // After Reset with pictures set again nothing is active and nothing is touched beyond the copy.
    Picture16 before = s.dst;
    s.d.pDestImage = nullptr;
    EXPECT_EQ(s.Render(), -2);
    EXPECT_EQ(s.dst, before);
}

TEST(SelectivePaintRenderer, EveryPixelEffectMatchesItsReference)
{
    EngineTables();
    for (const PixelCase& c : PixelCases()) {
        SCOPED_TRACE(c.name);
        Scene s(33, 21);
        const uint16_t* mask = s.Standard(c.index, 0.7f);
        ASSERT_EQ(s.Render(), 0);
        const int k = (int)(16384.0f * 0.7f);
        int mismatches = 0;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x) {
                int ref[3];
                const int m = mask[y * s.w + x];
                c.ref(s.Px(s.src, x, y), s.Px(s.hdr, x, y), m, k, ref);
                for (int i = 0; i < 3; ++i) {
                    const int got = s.Px(s.dst, x, y)[i];
                    const int want = m == 0 ? s.Px(s.src, x, y)[i] : ref[i];
                    if (std::abs(got - want) > c.tolerance && ++mismatches < 4)
                        ADD_FAILURE() << x << "," << y << " ch " << i << ": " << got << " vs " << want;
                }
            }
    }
}

TEST(SelectivePaintRenderer, FullMaskEdgeCases)
{
    Scene s(8, 8);
    Picture16 full(64, 65535);
    // h = 16383 at full mask and intensity: original blend keeps 1/16384 of the old value.
    s.src = FlatPicture(8, 8, 65535, 16384, 40000);
    s.hdr = FlatPicture(8, 8, 0, 0, 0);
    s.d.pSourceImage = s.src.data();
    s.d.pHDRImage = s.hdr.data();
    s.d.pStandardMask[SEPA_ORIGINAL_BLEND] = full.data();
    s.d.iStandardActive[SEPA_ORIGINAL_BLEND] = 1;
    s.d.fStandardIntensity[SEPA_ORIGINAL_BLEND] = 1.0f;
    ASSERT_EQ(s.Render(), 0);
    EXPECT_EQ(s.dst[0], 65535 >> 14);
    EXPECT_EQ(s.dst[1], 1);

    // Contrast negative at full strength brings mid-range channels to 32766 or 32767.
    SSePa_Data d = s.d;
    d.pStandardMask[SEPA_ORIGINAL_BLEND] = nullptr;
    s.src = FlatPicture(8, 8, 16400, 32767, 49000);
    d.pSourceImage = s.src.data();
    d.pStandardMask[SEPA_CONTRAST_NEG] = full.data();
    d.iStandardActive[SEPA_CONTRAST_NEG] = 1;
    d.fStandardIntensity[SEPA_CONTRAST_NEG] = 1.0f;
    ASSERT_EQ(RZ_UI_CalcSPEffects(&d), 0);
    EXPECT_EQ(s.dst[0], 32766);
    EXPECT_EQ(s.dst[1], 32767);
    EXPECT_EQ(s.dst[2], 32767);

    // Original colour on a black original stays finite.
    SSePa_Data o = s.d;
    o.pStandardMask[SEPA_ORIGINAL_BLEND] = nullptr;
    o.pStandardMask[SEPA_HUE_MASK] = full.data();
    o.iStandardActive[SEPA_HUE_MASK] = 1;
    o.fStandardIntensity[SEPA_HUE_MASK] = 1.0f;
    s.src = FlatPicture(8, 8, 30000, 20000, 10000);
    o.pSourceImage = s.src.data();
    ASSERT_EQ(RZ_UI_CalcSPEffects(&o), 0);
    EXPECT_LT(s.dst[0], 10);  // pulled to the black original's colour, no overflow
}

TEST(SelectivePaintRenderer, SharpenFlatAreaAndDarkPixel)
{
    Scene s(9, 9);
    // 15008 is one of the values that a float round trip (x / 65535 x 65535) brings back
    // one lower: the flat area must keep it exactly.
    s.src = FlatPicture(9, 9, 15008, 30000, 40000);
    // A black pixel at (4, 4) in a brighter neighbourhood; the rest is flat.
    for (int i = 0; i < 3; ++i)
        s.src[(4 * 9 + 4) * 3 + i] = 0;
    s.d.pSourceImage = s.src.data();
    Picture16 full(81, 65535);
    s.d.pStandardMask[SEPA_SHARPEN] = full.data();
    s.d.iStandardActive[SEPA_SHARPEN] = 1;
    s.d.fStandardIntensity[SEPA_SHARPEN] = 0.8f;
    ASSERT_EQ(s.Render(), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.Px(s.dst, 4, 4)[i], 0);
    // Far from the dark pixel the area is flat and stays.
    EXPECT_EQ(s.Px(s.dst, 0, 0)[0], 15008);
    EXPECT_EQ(s.Px(s.dst, 8, 8)[2], 40000);
    // Next to it the neighbourhood is not flat: the pixel changes.
    EXPECT_NE(s.Px(s.dst, 3, 4)[1], 30000);
}

TEST(SelectivePaintRenderer, BlurDetailsAndBeautyFollowTheirMaps)
{
    // Blur: a masked pixel moves to the blurred picture; details raise and details negative
    // lower the local contrast of a bright spot.
    const int w = 64, h = 48;
    Scene s(w, h);
    s.src = FlatPicture(w, h, 20000, 20000, 20000);
    for (int y = 20; y < 28; ++y)
        for (int x = 28; x < 36; ++x)
            for (int i = 0; i < 3; ++i)
                s.src[((size_t)y * w + x) * 3 + i] = 40000;
    s.d.pSourceImage = s.src.data();
    Picture16 full((size_t)w * h, 65535);
    auto run = [&](int index) {
        SSePa_Data d = s.d;
        d.pStandardMask[index] = full.data();
        d.iStandardActive[index] = 1;
        d.fStandardIntensity[index] = 0.9f;
        EXPECT_EQ(RZ_UI_CalcSPEffects(&d), 0);
        return s.Px(s.dst, 31, 23)[0];
    };
    EXPECT_LT(run(SEPA_BLUR), 40000);
    EXPECT_GT(run(SEPA_DETAILS), 40000);
    const int neg = run(SEPA_DETAILS_NEG);
    EXPECT_LT(neg, 40000);
    const int beauty = run(SEPA_BEAUTY);
    EXPECT_LT(beauty, 40000);
    EXPECT_GT(beauty, neg);  // two thirds of the strength
}

TEST(SelectivePaintRenderer, BrushAreaEqualsWholeRenderInsideIt)
{
    // Every standard effect at once, rendered whole and under a brush: inside the square,
    // away from its rim by the reach of the chained luminance maps (three blurred maps of
    // radius 3 and the sharpening's one pixel), both agree bit for bit; outside it nothing
    // is written.
    const int w = 120, h = 90;
    Scene s(w, h);
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        s.Standard(i, 0.3f + 0.05f * i, 20 + i);
    ASSERT_EQ(s.Render(), 0);
    const Picture16 whole = s.dst;
    s.dst = FlatPicture(w, h, 1, 2, 3);
    s.d.pDestImage = s.dst.data();
    s.d.SetBrush(60, 45, 0.04f);  // r = 20
    ASSERT_EQ(s.Render(), 0);
    for (int y = 35; y < 55; ++y)
        for (int x = 50; x < 70; ++x)
            for (int i = 0; i < 3; ++i)
                ASSERT_EQ(s.Px(s.dst, x, y)[i], whole[((size_t)y * w + x) * 3 + i]) << x << "," << y;
    EXPECT_EQ(s.Px(s.dst, 10, 10)[0], 1);
}

TEST(SelectivePaintRenderer, ThreadsCancelAndAllocationFailures)
{
    const int w = 80, h = 60;
    // Every family at once: standard masks, a composite with a layer mode, a texture.
    MakeTexture(903, 50, 40);
    auto render = [&](int threads) {
        Scene s(w, h);
        for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
            s.Standard(i, 0.5f, 40 + i);
        Picture16 comp = RampPicture(w, h);
        Picture16 cmask = NoisePicture(w, h, 55, 1);
        s.d.pCompositeMask[1] = cmask.data();
        s.d.pCompositeImage[1] = comp.data();
        s.d.iCompositeActive[1] = 1;
        s.d.fCompositeIntensity[1] = 0.7f;
        s.d.fCompositeZoom[1] = 0.9f;
        s.d.fCompositeAspect[1] = 1.3f;
        s.d.fCompositeLuminance[1] = 0.6f;
        s.d.iCompositeTiling[1] = 1;
        s.d.iCompositeLayerFX[1] = 5;
        SetTexture(s.d, 2, cmask.data(), 903, 3);
        s.d.iTextureLayerFX[2] = 7;
        ThreadCountScope scope(threads);
        EXPECT_EQ(s.Render(), 0);
        return s.dst;
    };
    EXPECT_EQ(render(1), render(AllThreads()));

    // With a texture mask the renderer also takes the perspective tables and the scratch
    // buffer for the prepared texture before writing anything: six requests.
    Scene s(w, h);
    s.Standard(SEPA_BRIGHTEN, 0.5f);
    Picture16 tmask((size_t)w * h, 40000);
    SetTexture(s.d, 0, tmask.data(), 903, 0);
    const Picture16 before = s.dst;
    {
        CancelRequestScope cancel;
        EXPECT_EQ(s.Render(), 0);
    }
    EXPECT_EQ(s.dst, before);
    // The renderer keeps its tables and work buffer: released first, each run asks anew.
    const int failed = FailEachAllocation(
        [&] {
            RZ_SPReleaseBuffers();
            return s.Render();
        },
                                          [&](int n, int result) {
                                              EXPECT_EQ(result, -1) << n;
                                              EXPECT_EQ(s.dst, before) << n;
                                          });
    EXPECT_EQ(failed, 6);
    RZ_UI_FreeTextureData(903);
}

TEST(SelectivePaintRenderer, TimingLinesKeepTheFixedOrder)
{
    Scene s(40, 30);
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        s.Standard(i, 0.5f, 60 + i);
    testing::internal::CaptureStdout();
    {
        OutputScope output;
        s.Render();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    const char* order[] = {"RZ_CalcSPEffects_Blur",          "RZ_CalcSPEffects_OriginalBlend",
                           "RZ_CalcSPEffects_Redeyes",       "RZ_CalcSPEffects_Beauty",
                           "RZ_CalcSPEffects_Expose_Neg",    "RZ_CalcSPEffects_Expose ",
                           "RZ_CalcSPEffects_Details ",      "RZ_CalcSPEffects_Details_Neg",
                           "RZ_CalcSPEffects_OriginalColor", "RZ_CalcSPEffects_ColorIntensity ",
                           "RZ_CalcSPEffects_ColorIntensity_Neg", "RZ_CalcSPEffects_Contrast ",
                           "RZ_CalcSPEffects_Contrast_Neg",  "RZ_CalcSPEffects_Sharpen",
                           "RZ_UI_CalcSPEffects Full"};
    size_t at = 0;
    for (const char* step : order) {
        const size_t next = out.find(step, at);
        ASSERT_NE(next, std::string::npos) << step << "\n" << out;
        at = next;
    }
}

TEST(SelectivePaintComposite, MappingScrollZoomAndLayer)
{
    const int w = 32, h = 16;
    Scene s(w, h);
    Picture16 comp = RampPicture(w, h);
    Picture16 full((size_t)w * h, 65535);
    s.d.pCompositeMask[0] = full.data();
    s.d.pCompositeImage[0] = comp.data();
    s.d.iCompositeActive[0] = 1;
    s.d.fCompositeIntensity[0] = 1.0f;
    s.d.fCompositeZoom[0] = 1.0f;
    s.d.fCompositeAspect[0] = 1.0f;
    s.d.fCompositeLuminance[0] = 1.0f;
    ASSERT_EQ(s.Render(), 0);
    // Identity mapping: G = 16383 keeps nothing of the picture, the ramp comes through.
    for (auto [x, y] : {std::pair{3, 2}, {20, 9}, {30, 14}})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(s.Px(s.dst, x, y)[i], (16383 * s.Px(comp, x, y)[i]) >> 14) << x << "," << y;

    // Scroll H = 1 without tiling: the left half stays as it was.
    s.d.fCompositeScrollH[0] = 1.0f;
    ASSERT_EQ(s.Render(), 0);
    for (int x = 0; x < w / 2; ++x)
        EXPECT_EQ(s.Px(s.dst, x, 5)[1], s.Px(s.src, x, 5)[1]) << x;
    EXPECT_NE(s.Px(s.dst, w - 4, 5)[1], s.Px(s.src, w - 4, 5)[1]);

    // Zoom 0.5: f = 32, the composite shrunk 32-fold around the centre: without tiling only
    // the centre pixel (16, 8) maps into it (a neighbour lands half a composite outside).
    s.d.fCompositeScrollH[0] = 0.0f;
    s.d.fCompositeZoom[0] = 0.5f;
    ASSERT_EQ(s.Render(), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x != 16 || y != 8)
                ASSERT_EQ(s.Px(s.dst, x, y)[0], s.Px(s.src, x, y)[0]) << x << "," << y;
    EXPECT_EQ(s.Px(s.dst, 16, 8)[0], (16383 * s.Px(comp, 16, 8)[0]) >> 14);

    // A layer mode (multiply) at half intensity against its reference at a probe pixel.
    s.d.iCompositeTiling[0] = 0;
    s.d.fCompositeZoom[0] = 1.0f;
    s.d.iCompositeLayerFX[0] = 2;
    s.d.fCompositeIntensity[0] = 0.5f;
    ASSERT_EQ(s.Render(), 0);
    const uint16_t* c = s.Px(s.src, 20, 9);
    const RZ_float3 r = RZ_calcLayerMethod(2, RZ_float3{c[0] * 1.5259022e-05f, c[1] * 1.5259022e-05f, c[2] * 1.5259022e-05f},
                                           RZ_float3{s.Px(comp, 20, 9)[0] * 1.5259022e-05f, s.Px(comp, 20, 9)[1] * 1.5259022e-05f,
                                                     s.Px(comp, 20, 9)[2] * 1.5259022e-05f});
    const int G = (65535 * 8192) >> 16;
    const float rc[3] = {r.x, r.y, r.z};
    for (int i = 0; i < 3; ++i) {
        const int U = rc[i] < 0 ? 0 : rc[i] > 1 ? G * 65535 : G * (int)(rc[i] * 65535.0f);
        EXPECT_NEAR(s.Px(s.dst, 20, 9)[i], (U + (16383 - G) * (int)(c[i] * 1.5259022e-05f * 65535.0f)) >> 14, 1) << i;
    }
    // A composite mask without its picture is skipped.
    s.d.pCompositeImage[0] = nullptr;
    ASSERT_EQ(s.Render(), 0);
    EXPECT_EQ(s.dst, s.src);
}

namespace {

// A texture slot of tw x th with a stripe pattern.
void MakeTexture(int slot, int tw, int th)
{
    RZ_UI_AllocTextureData(slot, tw, th, 3, 0);
    uint8_t* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < 3; ++c)
                t[((size_t)y * tw + x) * 3 + c] = (uint8_t)(((x / 4 + y / 3) % 2) ? 200 - 30 * c : 40 + 20 * c);
}

void SetTexture(SSePa_Data& d, int i, uint16_t* mask, int slot, int quality)
{
    d.pTextureMask[i] = mask;
    d.iTextureActive[i] = 1;
    d.fTextureIntensity[i] = 0.8f;
    d.iTextureIndex[i] = slot;
    d.iTextureQuality[i] = quality;
    d.fTextureScale[i] = 1.0f;
    d.fTextureLuminance[i] = 1.0f;
    d.fTextureGammaR[i] = d.fTextureGammaG[i] = d.fTextureGammaB[i] = 0.5f;
    d.fTextureColorSource[i] = 0.5f;
    d.fTextureSpecularity[i] = 1.0f;
    d.fTextureImageStructure[i] = 0.4f;
}

}  // namespace

TEST(SelectivePaintTexture, QualityWindowSlotsAndBeautyReuse)
{
    const int slot = 900;
    MakeTexture(slot, 64, 48);
    const int w = 48, h = 40;
    Scene s(w, h);
    Picture16 full((size_t)w * h, 65535);
    SetTexture(s.d, 0, full.data(), slot, 0);
    ASSERT_EQ(s.Render(), 0);
    const Picture16 q0 = s.dst;
    EXPECT_NE(q0, s.src);
    // Quality 5 and -1 sample once like quality 0.
    for (int q : {5, -1}) {
        s.d.iTextureQuality[0] = q;
        ASSERT_EQ(s.Render(), 0);
        EXPECT_EQ(s.dst, q0) << q;
    }
    s.d.iTextureQuality[0] = 4;
    ASSERT_EQ(s.Render(), 0);
    EXPECT_NE(s.dst, q0);

    // Slot 1024 is skipped without a luminance pass.
    s.d.iTextureIndex[0] = 1024;
    testing::internal::CaptureStdout();
    {
        OutputScope output;
        s.Render();
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("RZ_CalcSPLuminanceMap"), std::string::npos) << out;
    EXPECT_EQ(s.dst, s.src);

    // With a running texture, beauty reuses its map: no second luminance pass.
    s.d.iTextureIndex[0] = slot;
    s.d.pStandardMask[SEPA_BEAUTY] = full.data();
    s.d.iStandardActive[SEPA_BEAUTY] = 1;
    s.d.fStandardIntensity[SEPA_BEAUTY] = 0.6f;
    testing::internal::CaptureStdout();
    {
        OutputScope output;
        s.Render();
    }
    out = testing::internal::GetCapturedStdout();
    const size_t first = out.find("RZ_CalcSPLuminanceMap");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(out.find("RZ_CalcSPLuminanceMap", first + 1), std::string::npos) << out;
    EXPECT_NE(out.find("Phongtable"), std::string::npos);
    EXPECT_NE(out.find("Create UV-Map"), std::string::npos);
    RZ_UI_FreeTextureData(slot);
}

TEST(SelectivePaintTexture, SlopeWindowSwitchesAt500Texels)
{
    // A single bright texel column: the slope window reaches 3 columns at 499 and 4 at 500.
    SSePa_Data d;
    d.iTextureIndex[0] = 901;
    for (int tw : {499, 500}) {
        RZ_UI_AllocTextureData(901, tw, 9, 3, 0);
        uint8_t* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(901));
        std::memset(t, 0, (size_t)tw * 9 * 3);
        for (int y = 0; y < 9; ++y)
            for (int c = 0; c < 3; ++c)
                t[((size_t)y * tw + 100) * 3 + c] = 255;
        std::vector<uint8_t> prepared((size_t)tw * 9 * 3);
        RZ_LaunchGuard guard;
        ASSERT_NE(RZ_PreUVInto_CalcSPEffects_Texture(&d, 0, prepared.data()), nullptr);
        const int reach = tw >= 500 ? 4 : 3;
        EXPECT_NE(prepared[((size_t)4 * tw + 100 - reach) * 3], 128) << tw;
        EXPECT_EQ(prepared[((size_t)4 * tw + 100 - reach - 1) * 3], 128) << tw;
        // U of the texel left of the bright column: its right side holds the column.
        const int sum = (tw >= 500 ? 9 : 7) * 255;
        EXPECT_EQ(prepared[((size_t)4 * tw + 99) * 3], 128 + std::min(127, sum >> (tw >= 500 ? 5 : 4))) << tw;
    }
    RZ_UI_FreeTextureData(901);
}

TEST(SelectivePaintKernels, OfferedFunctionsWithoutCaller)
{
    RZ_LaunchGuard guard;
    // Signed luminance map: (R + G + B) / 6 of the unedited picture.
    Scene s(6, 5);
    std::vector<uint16_t> map(30, 7);
    RZ_CalcSPSignedLuminanceMap(&s.d, map.data(), SSePa_Area{1, 1, 3, 3}, 0);
    const uint16_t* o = s.Px(s.hdr, 2, 2);
    EXPECT_EQ(map[2 * 6 + 2], (o[0] + o[1] + o[2]) / 6);
    EXPECT_EQ(map[0], 7);

    // Hue rotation by a full turn at full weight keeps the colour; by a third moves red to green.
    std::vector<int> cols(6), rows(5);
    for (int i = 0; i < 6; ++i)
        cols[i] = i;
    for (int i = 0; i < 5; ++i)
        rows[i] = i;
    s.dst = FlatPicture(6, 5, 60000, 0, 0);
    s.d.pDestImage = s.dst.data();
    Picture16 m(30, 65535);
    s.d.pStandardMask[SEPA_HUE_MASK] = m.data();
    s.d.fStandardIntensity[SEPA_HUE_MASK] = 1.0f / 3.0f;
    RZ_CalcSPEffects_ColorShift(&s.d, SEPA_HUE_MASK, SSePa_Area{0, 0, 6, 5}, cols.data(), rows.data());
    EXPECT_LT(s.dst[0], 200);
    EXPECT_NEAR(s.dst[1], 60000, 30);
}

namespace {

// The luminance map of a picture as the renderer defines it.
std::vector<uint16_t> LuminanceOf(const Picture16& p, int w, int h)
{
    std::vector<uint16_t> l((size_t)w * h);
    for (size_t i = 0; i < l.size(); ++i)
        l[i] = (uint16_t)(((p[3 * i] + p[3 * i + 1] + p[3 * i + 2]) * 5461) >> 14);
    return l;
}

double Clamp01d(double v) { return v > 0 ? (v > 1 ? 1 : v) : 0; }

}  // namespace

TEST(SelectivePaintRenderer, NeighbourhoodEffectsMatchTheirReferences)
{
    const int w = 50, h = 40;
    const int k = (int)(16384.0f * 0.8f);
    struct Case {
        int index;
        const char* name;
        int tolerance;
    };
    for (const Case c : {Case{SEPA_SHARPEN, "sharpen", 1}, Case{SEPA_BLUR, "blur", 0},
                         Case{SEPA_DETAILS, "details", 2}, Case{SEPA_DETAILS_NEG, "details negative", 2},
                         Case{SEPA_BEAUTY, "beauty", 2}}) {
        SCOPED_TRACE(c.name);
        Scene s(w, h, 77);
        const uint16_t* mask = s.Standard(c.index, 0.8f, 78);
        ASSERT_EQ(s.Render(), 0);
        // The maps the effect reads, built here from their definitions (the engine's box
        // blur stands for the blur, with the renderer's radius and passes).
        std::vector<uint16_t> lum = LuminanceOf(s.src, w, h);
        Picture16 blurred;
        const int d = std::max(3, (int)(std::max(w, h) * 0.02f));
        {
            RZ_LaunchGuard guard;
            if (c.index == SEPA_BLUR) {
                blurred.resize(s.src.size());
                RZ_MT_BlurUnsignedShort3BufferKernelSize(std::max(w, h) / 10, 2, w, h, s.src.data(), blurred.data(), 6, 6);
            } else if (c.index != SEPA_SHARPEN) {
                RZ_MT_BlurUnsignedShortBufferKernelSize(d, 3, w, h, lum.data(), lum.data(), 2, 2);
            }
        }
        const float factor = c.index == SEPA_DETAILS_NEG ? 0.75f : c.index == SEPA_BEAUTY ? 0.5f : 1.0f;
        const int kk = (int)(16384.0f * (0.8f * factor));
        for (auto [x, y] : {std::pair{0, 0}, {7, 3}, {25, 20}, {49, 39}, {31, 12}, {12, 33}}) {
            const int m = mask[y * w + x];
            const uint16_t* p = s.Px(s.src, x, y);
            int want[3];
            if (m == 0) {
                for (int i = 0; i < 3; ++i)
                    want[i] = p[i];
            } else if (c.index == SEPA_BLUR) {
                const int hh = (m * k) >> 16;
                for (int i = 0; i < 3; ++i)
                    want[i] = ((16384 - hh) * p[i] + hh * blurred[((size_t)y * w + x) * 3 + i]) >> 14;
            } else if (c.index == SEPA_SHARPEN) {
                int M = 0, n = 65535;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int v = lum[(size_t)std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)];
                        M = std::max(M, v);
                        n = std::min(n, v);
                    }
                const double a = ((m * k) >> 14) / 65535.0, l = lum[(size_t)y * w + x];
                double H = (M - n) * 30.0 / 65535.0, I;
                if (H > 1.5) {
                    H = 1.5;
                    I = -0.5;
                } else {
                    I = 1 - H;
                }
                const double J = (1 - a) + a * (I + H * (l - (n >> 1)) / ((((M >> 1) + 32768) - (n >> 1)) * (l / 65535.0)));
                for (int i = 0; i < 3; ++i) {
                    const double v = p[i] / 65535.0;
                    want[i] = M == n ? p[i] : (int)(Clamp01d(1.5 * v * J - 0.5 * v) * 65535.0);
                }
            } else {
                const double a = ((m * kk) >> 14) / 65535.0;
                double ch[3];
                for (int i = 0; i < 3; ++i)
                    ch[i] = std::max(1.0 / 65535.0, p[i] / 65535.0);
                const double L = (ch[0] + ch[1] + ch[2]) / 3.0;
                const double v = 1.0 / (lum[(size_t)y * w + x] / 65535.0 + 0.001);
                double f4;
                if (c.index == SEPA_DETAILS) {
                    const double f1 = (1 - a) + a * L * v, f2 = ((1 - a) + a * L * f1 * v) * f1;
                    const double e = 1 - std::fabs(L - std::min(1.0, L * f2)), f3 = (1 - e) + e * f2;
                    const double sw = 1 - 4 * (0.5 - L) * (0.5 - L);
                    f4 = (1 - sw) + sw * f3;
                } else {
                    const double f1 = (1 + a) - a * L * v, f2 = ((1 + a) - a * L * f1 * v) * f1;
                    const double sw = 1 - 2 * std::fabs(0.5 - L);
                    f4 = (1 - sw) + sw * f2;
                }
                const double q = (Clamp01d(ch[0] * f4) + Clamp01d(ch[1] * f4) + Clamp01d(ch[2] * f4)) / 3.0 / (L + 0.001);
                for (int i = 0; i < 3; ++i)
                    want[i] = (int)(Clamp01d(ch[i] * q) * 65535.0);
            }
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(s.Px(s.dst, x, y)[i], want[i], c.tolerance) << x << "," << y << " ch " << i;
        }
    }
}

TEST(SelectivePaintTexture, FlatTextureOnFlatPictureMatchesTheReference)
{
    // One texture colour everywhere and a flat picture: no relief and no picture gradient,
    // so the lighting is the specular table near its top; the mask varies per pixel.
    const int slot = 902;
    const int tw = 40, th = 30;
    RZ_UI_AllocTextureData(slot, tw, th, 3, 0);
    uint8_t* t = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
    for (int i = 0; i < tw * th; ++i) {
        t[3 * i] = 200;
        t[3 * i + 1] = 120;
        t[3 * i + 2] = 60;
    }
    const int w = 36, h = 28;
    Scene s(w, h);
    s.src = FlatPicture(w, h, 30000, 20000, 10000);
    s.d.pSourceImage = s.src.data();
    Picture16 mask = NoisePicture(w, h, 31, 1);
    SetTexture(s.d, 0, mask.data(), slot, 2);
    SSePa_Data& d = s.d;
    d.fTextureContrast[0] = 0.4f;
    d.fTextureGammaR[0] = 0.3f;
    d.fTextureGammaB[0] = 0.7f;
    d.fTextureLuminance[0] = 1.2f;
    d.fTextureSpecularity[0] = 20.0f;
    d.fTextureColorSource[0] = 0.3f;
    d.iTextureLayerFX[0] = 0;
    ASSERT_EQ(s.Render(), 0);

    // Reference.
    const double gR = (1 - 0.3) * 1.99 + 0.005, gG = (1 - 0.5) * 1.99 + 0.005, gB = (1 - 0.7) * 1.99 + 0.005;
    const double dR = std::fabs(1 - gR), dG = std::fabs(1 - gG), dB = std::fabs(1 - gB);
    const double eR = std::clamp(gR - 0.5 * (dG + dB), 0.0, 4.0), eG = std::clamp(gG - 0.5 * (dB + dR), 0.0, 4.0),
                 eB = std::clamp(gB - 0.5 * (dR + dG), 0.0, 4.0);
    const double sp = std::pow((20.0 - 1) / 255.0, 1.5);
    const double P = 1 + (double)(w * h) / (w * h + 1) * (255 * sp + 1) * 0.2;
    const double Sv = std::max(std::sqrt(19.0 / 255.0), std::sqrt(0.5 * 0.4));
    const double Bf = 2 * std::pow(0.5 * 1.2, 1.5), C = 2 * 0.4;
    const double R = 30000 / 65535.0, G = 20000 / 65535.0, B = 10000 / 65535.0;
    const double Lm = ((30000 + 20000 + 10000) * 5461) >> 14;
    // The sampler gives a texel v as v x 256 / 65535.
    double tc[3] = {200 * 256 / 65535.0, 120 * 256 / 65535.0, 60 * 256 / 65535.0};
    const double e[3] = {eR, eG, eB};
    for (int i = 0; i < 3; ++i)
        tc[i] = std::pow(Clamp01d(tc[i] + (tc[i] - 0.5) * C), e[i]);
    const double L = (1.5 * Lm / 65535.0 + 20.0 / 2048.0 + R) * Bf;
    for (double& v : tc)
        v *= L;
    const double q = (tc[0] + tc[1] + tc[2]) / (R + G + B) * (1 - 0.3);
    const double col[3] = {tc[0] * 0.3 + R * q, tc[1] * 0.3 + G * q, tc[2] * 0.3 + B * q};
    const double slope = 2 * (128 * 256 / 65535.0) - 1;  // flat relief samples about 0.5
    const double spec = std::pow((double)(uint16_t)(int)(65535.0 / (2 * slope * slope + 1)) / 65535.0, P) + 0.5;
    const int k = (int)(16384.0f * 0.8f);
    for (auto [x, y] : {std::pair{0, 0}, {5, 9}, {20, 14}, {35, 27}, {17, 3}}) {
        const int m = mask[(size_t)y * w + x];
        const double a = ((m * k) >> 14) / 65535.0;
        const double light = (Sv * spec + (1 - Sv)) * a;
        const double pc[3] = {R, G, B};
        for (int i = 0; i < 3; ++i) {
            const double out = pc[i] * (1 - a) + light * col[i];
            const int want = m == 0 ? s.Px(s.src, x, y)[i] : out > 1 ? 65535 : (int)(out * 65535);
            EXPECT_NEAR(s.Px(s.dst, x, y)[i], want, 3) << x << "," << y << " ch " << i;
        }
    }
    RZ_UI_FreeTextureData(slot);
}

TEST(SelectivePaintRenderer, RealPhotoStrokeAndBrighten)
{
    EngineTables();
    Picture16 photo;
    int w = 0, h = 0;
    if (!LoadPhotoRGB16(TestDataPath("focus-ring/step0.jpg"), &photo, &w, &h, 800))
        GTEST_SKIP() << "focus-ring/step0.jpg not readable";
    // A stroke of ray-cast dabs across the middle into an empty mask.
    std::vector<uint16_t> mask((size_t)w * h, 0);
    for (int i = 0; i < 6; ++i) {
        const int x = w / 4 + i * w / 12, y = h / 2 + (i % 2) * 10;
        ASSERT_EQ(RZ_UI_CalcSPBrush(1, x, y, w, h, photo.data(), 0.08f, 1.0f, 0.2f, 0.3f), 0);
        ASSERT_EQ(RZ_UI_AddSPBrushToMask(x, y, w, h, mask.data()), 0);
    }
    size_t painted = 0;
    for (uint16_t v : mask)
        painted += v != 0;
    ASSERT_GT(painted, 1000u);
    ASSERT_LT(painted, mask.size() / 2);

    // Preview form: separate destination.
    Picture16 preview((size_t)w * h * 3, 0);
    SSePa_Data d;
    d.iImageWidth = d.iMaskWidth = w;
    d.iImageHeight = d.iMaskHeight = h;
    d.pHDRImage = photo.data();
    d.pSourceImage = photo.data();
    d.pDestImage = preview.data();
    d.pStandardMask[SEPA_BRIGHTEN] = mask.data();
    d.iStandardActive[SEPA_BRIGHTEN] = 1;
    d.fStandardIntensity[SEPA_BRIGHTEN] = 1.0f;
    ASSERT_EQ(RZ_UI_CalcSPEffects(&d), 0);
    double inside = 0, before = 0;
    for (size_t i = 0; i < mask.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            if (mask[i] == 0) {
                ASSERT_EQ(preview[3 * i + c], photo[3 * i + c]) << i;
            } else {
                inside += preview[3 * i + c];
                before += photo[3 * i + c];
            }
        }
    EXPECT_GT(inside, before * 1.05);

    // Post-processing form: a copy of the record on the work picture in place.
    Picture16 work = photo;
    SSePa_Data copy = d;
    copy.pSourceImage = work.data();
    copy.pDestImage = work.data();
    copy.iBrushX = copy.iBrushY = -1;
    ASSERT_EQ(RZ_UI_CalcSPEffects(&copy), 0);
    EXPECT_EQ(work, preview);
    std::vector<uint32_t> sheet((size_t)w * h);
    for (size_t i = 0; i < sheet.size(); ++i)
        sheet[i] = 0xFF000000u | (uint32_t)(work[3 * i] >> 8) << 16 | (uint32_t)(work[3 * i + 1] >> 8) << 8 |
                   (uint32_t)(work[3 * i + 2] >> 8);
    WriteContactSheetPng("selectivepaint_brighten.png", sheet.data(), w, h);
}

namespace {

uint64_t Fnv1a(const Picture16& p)
{
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : p)
        for (int b = 0; b < 2; ++b) {
            h ^= (uint8_t)(v >> (8 * b));
            h *= 1099511628211ull;
        }
    return h;
}

// A scene of every family on a 203 x 151 picture with masks of 97 x 71 (the renderer
// maps picture pixels to mask pixels): smooth ramps with noise, masks with holes and full
// spots, two composites (plain tiled, layer mode scrolled) and a texture.
struct MixedScene {
    int w, h, mw, mh;
    Picture16 hdr, src, dst, comp0, comp2, tmask;
    std::vector<Picture16> masks;
    SSePa_Data d;

    static Picture16 Mixed(int w, int h, uint32_t seed)
    {
        Picture16 p = RampPicture(w, h);
        const Picture16 n = NoisePicture(w, h, seed);
        for (size_t i = 0; i < p.size(); ++i)
            p[i] = (uint16_t)((3 * p[i] + n[i]) / 4);
        return p;
    }
    Picture16 Mask(uint32_t seed)
    {
        Picture16 m = NoisePicture(mw, mh, seed, 1);
        for (size_t i = 0; i < m.size(); i += 7)
            m[i] = 0;
        for (size_t i = 3; i < m.size(); i += 11)
            m[i] = 65535;
        return m;
    }
    // standard: the standard masks to switch on; texture and composites as named.
    MixedScene(const std::vector<int>& standard, bool composites, bool texture, int width = 203,
               int height = 151, int maskWidth = 97, int maskHeight = 71)
        : w(width), h(height), mw(maskWidth), mh(maskHeight)
    {
        hdr = Mixed(w, h, 21);
        src = Mixed(w, h, 22);
        dst = FlatPicture(w, h, 1, 2, 3);
        d.iImageWidth = w;
        d.iImageHeight = h;
        d.iMaskWidth = mw;
        d.iMaskHeight = mh;
        d.pHDRImage = hdr.data();
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
        masks.reserve(20);
        for (int i : standard) {
            masks.push_back(Mask(30 + i));
            d.pStandardMask[i] = masks.back().data();
            d.iStandardActive[i] = 1;
            d.fStandardIntensity[i] = 0.25f + 0.05f * (float)i;
        }
        if (composites) {
            comp0 = Mixed(mw, mh, 23);
            comp2 = NoisePicture(mw, mh, 24);
            masks.push_back(Mask(50));
            d.pCompositeMask[0] = masks.back().data();
            d.pCompositeImage[0] = comp0.data();
            d.iCompositeActive[0] = 1;
            d.fCompositeIntensity[0] = 0.7f;
            d.fCompositeZoom[0] = 0.8f;
            d.fCompositeScrollH[0] = 0.3f;
            d.iCompositeTiling[0] = 1;
            d.fCompositeLuminance[0] = 0.7f;
            d.fCompositeAspect[0] = 1.0f;
            masks.push_back(Mask(52));
            d.pCompositeMask[2] = masks.back().data();
            d.pCompositeImage[2] = comp2.data();
            d.iCompositeActive[2] = 1;
            d.fCompositeIntensity[2] = 0.55f;
            d.fCompositeZoom[2] = 1.2f;
            d.fCompositeScrollV[2] = -0.4f;
            d.fCompositeLuminance[2] = 1.4f;
            d.iCompositeAutoAspect[2] = 1;
            d.iCompositeOriginalWidth[2] = 120;
            d.iCompositeOriginalHeight[2] = 60;
            d.iCompositeLayerFX[2] = 5;
        }
        if (texture) {
            MakeTexture(904, 40, 36);
            tmask = Mask(60);
            SetTexture(d, 1, tmask.data(), 904, 2);
        }
    }
    void InPlace()
    {
        dst = src;
        d.pSourceImage = d.pDestImage = dst.data();
    }
};

}  // namespace

// The renderer's output on generated scenes is pinned by hashes of the pixels that it gave
// when every effect ran as a pass of its own over the picture: merging effects into shared
// row passes and keeping buffers between calls must change no pixel, with one thread or
// all, whole picture or brush square, separate or shared source and result.
TEST(SelectivePaintRenderer, OutputPinnedAcrossThreadCounts)
{
    EngineTables();
    std::vector<int> all;
    for (int i = 0; i < SEPA_STANDARD_MASKS; ++i)
        all.push_back(i);
    const std::vector<int> offered = {0, 1, 2, 3, 4, 8, 9, 10, 11};
    struct Case {
        const char* name;
        std::vector<int> standard;
        bool composites, texture, inPlace;
        int brushX, brushY;
        float brushSize;
        uint64_t hash;
    };
    const Case cases[] = {
        {"every family, separate result", all, true, true, false, -1, -1, 0.0f, 0x33ada38f5ef34463ull},
        {"every family, in place", all, true, true, true, -1, -1, 0.0f, 0x5384a1f0b17d9acbull},
        {"every family, brush square", all, true, true, false, 50, 30, 0.04f, 0x09ddb73426bb6092ull},
        {"offered masks and composites, in place", offered, true, false, true, -1, -1, 0.0f, 0xc59786c613ca79f4ull},
        {"standard masks, brush at the corner", all, false, false, true, 5, 66, 0.03f, 0x57b3217dc83f5e2aull},
    };
    // The kernel output (timing lines) changes no pixel.
    for (const Case& c : cases) {
        for (int threads : {1, AllThreads()})
            for (bool output : {false, true}) {
                MixedScene s(c.standard, c.composites, c.texture);
                if (c.inPlace)
                    s.InPlace();
                s.d.SetBrush(c.brushX, c.brushY, c.brushSize);
                ThreadCountScope scope(threads);
                testing::internal::CaptureStdout();
                int result;
                if (output) {
                    OutputScope on;
                    result = RZ_UI_CalcSPEffects(&s.d);
                } else {
                    result = RZ_UI_CalcSPEffects(&s.d);
                }
                testing::internal::GetCapturedStdout();
                ASSERT_EQ(result, 0) << c.name;
                EXPECT_EQ(Fnv1a(s.dst), c.hash) << c.name << ", " << threads << " threads, output " << output
                                                << ": 0x" << std::hex << Fnv1a(s.dst);
            }
    }
    RZ_UI_FreeTextureData(904);
}

TEST(SelectivePaintRenderer, BuffersKeptGrownAndReleased)
{
    EngineTables();
    const std::vector<int> masks = {SEPA_BRIGHTEN, SEPA_DETAILS, SEPA_SHARPEN};
    MixedScene small(masks, true, false);
    RZ_SPReleaseBuffers();
    ASSERT_EQ(RZ_UI_CalcSPEffects(&small.d), 0);
    const Picture16 first = small.dst;

    // The same size again needs no memory: every request failing changes nothing.
    small.dst.assign(small.dst.size(), 7);
    RZ_FrameFailNextAllocations(1000);
    EXPECT_EQ(RZ_UI_CalcSPEffects(&small.d), 0);
    EXPECT_EQ(small.dst, first);

    // A larger picture must grow the buffers: refused, it is left untouched.
    MixedScene large(masks, true, false, 260, 190);
    const Picture16 untouched = large.dst;
    EXPECT_EQ(RZ_UI_CalcSPEffects(&large.d), -1);
    EXPECT_EQ(large.dst, untouched);
    RZ_FrameFailNextAllocations(0);

    // Grown, then back to the small picture in the larger buffers: the same pixels as fresh
    // ones (nothing of the larger picture's maps leaks into the smaller one).
    ASSERT_EQ(RZ_UI_CalcSPEffects(&large.d), 0);
    small.dst.assign(small.dst.size(), 7);
    ASSERT_EQ(RZ_UI_CalcSPEffects(&small.d), 0);
    EXPECT_EQ(small.dst, first);

    // Released, the next call asks for them again.
    RZ_SPReleaseBuffers();
    RZ_FrameFailNextAllocations(1000);
    EXPECT_EQ(RZ_UI_CalcSPEffects(&small.d), -1);
    RZ_FrameFailNextAllocations(0);
}

// The blur effect's whole-picture temporary is taken with the kept buffers, before the
// first write: kept buffers of a render without it are too small, and a refused request
// leaves the picture untouched. Once grown, further blurs need no memory.
TEST(SelectivePaintRenderer, BlurTemporaryKeptWithTheWorkBuffer)
{
    EngineTables();
    MixedScene plain({SEPA_BRIGHTEN}, false, false);
    RZ_SPReleaseBuffers();
    ASSERT_EQ(RZ_UI_CalcSPEffects(&plain.d), 0);

    MixedScene blurred({SEPA_BRIGHTEN, SEPA_BLUR}, false, false);
    const Picture16 untouched = blurred.dst;
    RZ_FrameFailNextAllocations(1000);
    EXPECT_EQ(RZ_UI_CalcSPEffects(&blurred.d), -1);
    EXPECT_EQ(blurred.dst, untouched);
    RZ_FrameFailNextAllocations(0);

    ASSERT_EQ(RZ_UI_CalcSPEffects(&blurred.d), 0);
    const Picture16 first = blurred.dst;
    EXPECT_NE(first, untouched);
    blurred.dst = untouched;
    RZ_FrameFailNextAllocations(1000);
    EXPECT_EQ(RZ_UI_CalcSPEffects(&blurred.d), 0);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(blurred.dst, first);
}
