// Compare view rendering: the fit table, the split picture against a scalar reference for
// every divider orientation, selection rule, flip, gamma and grey (1 thread and all
// threads), the worked examples, the threshold bar's words, the band-mask selection and the
// two-source rectangle renderer.
#include "RZ_calc.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using testsupport::AllThreads;
using testsupport::FlatPicture;
using testsupport::NoisePicture;
using testsupport::Picture16;
using testsupport::WithThreads;

// Keeps the display settings the renderers read.
class CompareView : public ::testing::Test {
protected:
    void SetUp() override
    {
        gamma_ = RZ_UI_GetHDRGammaValue();
        background_ = RZ_UI_GetBackgroundColor();
        limit_ = RZ_UI_GetLimitPixelMode();
        RZ_UI_SetLimitPixelMode(0);
    }
    void TearDown() override
    {
        RZ_UI_SetHDRGammaValue(gamma_);
        RZ_UI_SetBackgroundColor(background_);
        RZ_UI_SetLimitPixelMode(limit_);
    }
    float gamma_ = 2.2f;
    int background_ = 0;
    int limit_ = 0;
};

struct Args {
    int W, H, iw, ih;
    float x1, y1, x2, y2, low, high;
    int firstGamma, secondGamma, flip, mode, colour;
};

std::vector<uint32_t> Render(const Args& a, const Picture16& first, const Picture16& second,
                             int threads = 1)
{
    std::vector<uint32_t> d((size_t)a.W * a.H, 0xDEADBEEFu);
    int result = -1;
    WithThreads(threads, [&] {
        result = RZ_UI_previewCompareViewLumMode(a.W, a.H, d.data(), a.iw, a.ih, first.data(),
                                                 a.x1, a.y1, a.x2, a.y2, a.low, a.high,
                                                 second.data(), a.firstGamma, a.secondGamma,
                                                 a.flip, a.mode, a.colour);
    });
    EXPECT_EQ(result, 1);
    return d;
}

// Scalar reference of the split picture, written from the rules step by step.
std::vector<uint32_t> Reference(const Args& a, const Picture16& first, const Picture16& second)
{
    float x1 = a.x1, y1 = a.y1, x2 = a.x2, y2 = a.y2;
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Fit.
    int L, T, R, B;
    const int fw = (int)((float)a.iw * (float)a.H / (float)a.ih);
    if (fw <= a.W) {
        L = (a.W - fw) / 2, R = L + fw, T = 0, B = a.H;
    } else {
        const int fh = (int)((float)a.ih * (float)a.W / (float)a.iw);
        T = (a.H - fh) / 2, B = T + fh, L = 0, R = a.W;
    }
    const uint32_t bg = 0xFF000000u | ((uint32_t)RZ_UI_GetBackgroundColor() & 0xFFFFFFu);
    std::vector<uint32_t> d((size_t)a.W * a.H, bg);
    // Selection.
    auto selected = [&](int i) {
        const float n = 0.045454547f;
        switch (a.mode) {
        case 1:
            return ((int)((a.low - n) * 65535) < i && i < (int)((a.low + n) * 65535)) ||
                   ((int)((a.high - n) * 65535) < i && i < (int)((a.high + n) * 65535));
        case 2:
            return (int)(a.low * 65535) <= i && i <= (int)(a.high * 65535);
        case 3:
            return i <= (int)(a.low * 65535) || i >= (int)(a.high * 65535);
        default:
            return false;
        }
    };
    const float g = RZ_UI_GetHDRGammaValue();
    auto gammaByte = [g](uint32_t c) { return (uint32_t)((int)(powf(c / 65535.0f, g) * 65535.0f) >> 8); };
    const float hf = (float)(B - T - 1), wf = (float)(R - L - 1);
    const int yA = T + (int)(hf * y1);
    for (int r = T; r < B; ++r) {
        int split;
        if (std::fabs(y2 - y1) <= 0.01f) {
            split = r < yA ? R : L;
        } else {
            const int xA = L + (int)(wf * x1);
            if (std::fabs(x2 - x1) <= 0.01f) {
                split = xA;
            } else {
                const int yB = T + (int)(hf * y2) - 1, dd = yB - yA;
                const float s = dd > 0 ? 1.0f / dd : 1.0f;
                const int xB = L + (int)(wf * x2);
                const float f = (r - yA) * s;
                split = (int)((1 - f) * xA + f * xB);
            }
        }
        split = split < L ? L : (split >= R ? R - 1 : split);
        const int sy = (int)((float)(r - T) / (float)(B - T) * a.ih);
        const float sx = (1.0f / (float)(R - L)) * (float)a.iw;
        for (int x = L; x < R; ++x) {
            const bool sideB = x >= split;
            const bool isFirst = sideB == (a.flip != 0);
            const Picture16& p = isFirst ? first : second;
            const int gammaOn = isFirst ? a.firstGamma : a.secondGamma;
            const uint16_t* px = &p[((size_t)sy * a.iw + (int)((x - L) * sx)) * 3];
            uint32_t c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = gammaOn ? gammaByte(px[k]) : (uint32_t)(px[k] >> 8);
            if (selected((px[0] + 2 * px[1] + px[2]) >> 2) && (x % 4 == r % 4 || (x + r) % 4 == 2))
                for (uint32_t& v : c)
                    v = 255 - v;
            if (!a.colour)
                c[0] = c[1] = c[2] = (c[0] + c[1] + c[2]) / 3;
            d[(size_t)r * a.W + x] = 0xFF000000u | c[0] << 16 | c[1] << 8 | c[2];
        }
    }
    return d;
}

uint32_t Grey(uint32_t v)
{
    return 0xFF000000u | v * 0x010101u;
}

}  // namespace

TEST_F(CompareView, FitFractions)
{
    const struct {
        int w, h, iw, ih;
        float left, top, right, bottom;
    } cases[] = {
        {300, 200, 3000, 2000, 0, 0, 1, 1},
        {300, 300, 3000, 2000, 0, 50.0f / 300, 1, 250.0f / 300},
        {400, 200, 1000, 1000, 0.25f, 0, 0.75f, 1},
        {301, 200, 300, 200, 0, 0, 300.0f / 301, 1},  // l = (301 - 300) / 2 = 0
        {0, 200, 300, 200, 0, 0, 0, 0},               // sizes below 1: empty
        {300, 200, 300, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        float v[4] = {-1, -1, -1, -1};
        EXPECT_EQ(RZ_UI_previewCompareViewCalcValues(c.w, c.h, c.iw, c.ih, &v[0], &v[1], &v[2], &v[3]), 1);
        EXPECT_FLOAT_EQ(v[0], c.left) << c.w << "x" << c.h << " " << c.iw << "x" << c.ih;
        EXPECT_FLOAT_EQ(v[1], c.top) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v[2], c.right) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(v[3], c.bottom) << c.w << "x" << c.h;
    }
    // Null out pointers are skipped.
    float top = -1;
    EXPECT_EQ(RZ_UI_previewCompareViewCalcValues(300, 300, 3000, 2000, nullptr, &top, nullptr, nullptr), 1);
    EXPECT_FLOAT_EQ(top, 50.0f / 300);
}

TEST_F(CompareView, SplitPictureMatchesReferenceForEveryCaseAndThreadCount)
{
    RZ_UI_SetHDRGammaValue(2.2f);
    RZ_UI_SetBackgroundColor(0x123456);
    const int iw = 83, ih = 57;
    const Picture16 first = NoisePicture(iw, ih, 11), second = NoisePicture(iw, ih, 12);
    const Args cases[] = {
        // W, H, iw, ih, x1, y1, x2, y2, low, high, gammas, flip, mode, colour
        {160, 100, iw, ih, 0.5f, 0, 0.5f, 1, 0.3f, 0.7f, 0, 0, 0, 0, 1},           // vertical
        {160, 100, iw, ih, 0, 0.4f, 1, 0.4f, 0.3f, 0.7f, 1, 1, 0, 1, 1},           // horizontal, near
        {90, 140, iw, ih, 1, 0, 0, 1, 0.3f, 0.7f, 1, 0, 1, 2, 1},                  // first diagonal, between
        {120, 120, iw, ih, 0.1f, 0.9f, 0.8f, 0.2f, 0.3f, 0.7f, 0, 1, 0, 3, 0},     // points to swap, outside, grey
        {200, 90, iw, ih, 0, 0, 0, 0, 0.05f, 0.95f, 0, 0, 0, 1, 1},                // no divider: all B
        {77, 53, iw, ih, 0.2f, 0.1f, 0.9f, 0.95f, 0.0f, 1.0f, 1, 1, 1, 2, 0},      // steep diagonal
        {83, 57, iw, ih, 0.7f, 0, 0.7f, 1, 0.5f, 0.5f, 0, 0, 1, 1, 1},             // one to one
    };
    for (const Args& a : cases) {
        const std::vector<uint32_t> ref = Reference(a, first, second);
        for (int threads : {1, AllThreads(), 64})
            ASSERT_EQ(Render(a, first, second, threads), ref)
                << a.W << "x" << a.H << " mode " << a.mode << " flip " << a.flip << " threads "
                << threads;
    }
}

TEST_F(CompareView, WorkedExamples)
{
    const Picture16 a = FlatPicture(300, 100, 0x1000, 0x1000, 0x1000);
    const Picture16 b = FlatPicture(300, 100, 0xF000, 0xF000, 0xF000);
    // Vertical divider at 0.5 in a frame from L = 0 to R = 300: columns 0..148 A, 149.. B.
    const Args vertical{300, 100, 300, 100, 0.5f, 0, 0.5f, 1, 0, 1, 0, 0, 0, 0, 1};
    std::vector<uint32_t> d = Render(vertical, a, b);
    for (int r : {0, 57, 99}) {
        EXPECT_EQ(d[r * 300 + 148], Grey(0x10)) << r;
        EXPECT_EQ(d[r * 300 + 149], Grey(0xF0)) << r;
    }
    // End points all 0: the whole frame shows B.
    d = Render({300, 100, 300, 100, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, a, b);
    EXPECT_EQ(d, std::vector<uint32_t>(300 * 100, Grey(0xF0)));
    // A horizontal divider leaves the last frame column to B above it.
    d = Render({300, 100, 300, 100, 0, 0.5f, 1, 0.5f, 0, 1, 0, 0, 0, 0, 1}, a, b);
    EXPECT_EQ(d[10 * 300 + 298], Grey(0x10));
    EXPECT_EQ(d[10 * 300 + 299], Grey(0xF0));
    EXPECT_EQ(d[48 * 300 + 0], Grey(0x10));  // yA = trunc(99 x 0.5) = 49
    EXPECT_EQ(d[49 * 300 + 0], Grey(0xF0));

    // Grey rendering of (0x1234, 0xABCD, 0xFF00): (18 + 171 + 255) / 3 = 148.
    const Picture16 px = FlatPicture(1, 1, 0x1234, 0xABCD, 0xFF00);
    d = Render({1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, px, px);
    EXPECT_EQ(d[0], 0xFF949494u);
    d = Render({1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, px, px);
    EXPECT_EQ(d[0], 0xFF12ABFFu);
}

TEST_F(CompareView, SelectionRulesAtTheirLimits)
{
    // Luminances 0, 1, 32768, 65534 and 65535 side by side; only B is shown.
    const uint16_t lum[5] = {0, 1, 32768, 65534, 65535};
    Picture16 p;
    for (uint16_t v : lum)
        p.insert(p.end(), {v, v, v});
    auto hatched = [&](int mode) {
        const std::vector<uint32_t> d = Render({5, 1, 5, 1, 0, 0, 0, 0, 0.0f, 1.0f, 0, 0, 0, mode, 1}, p, p);
        std::vector<bool> h;
        for (int x = 0; x < 5; ++x)  // row 0: columns 0, 2 and 4 carry the hatch
            h.push_back(d[x] != Grey(lum[x] >> 8));
        return h;
    };
    EXPECT_EQ(hatched(2), (std::vector<bool>{true, false, true, false, true}));   // all selected
    EXPECT_EQ(hatched(3), (std::vector<bool>{true, false, false, false, true}));  // only 0 and 65535
    EXPECT_EQ(hatched(0), (std::vector<bool>(5, false)));
    // The hatch inverts: luminance 0 turns white.
    const std::vector<uint32_t> d = Render({5, 1, 5, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 1}, p, p);
    EXPECT_EQ(d[0], Grey(255));
    // An unknown mode index keeps the previous render's table.
    RZ_UI_previewCompareViewLumMode(5, 1, std::vector<uint32_t>(5).data(), 5, 1, p.data(), 0, 0, 0, 0,
                                    0, 1, p.data(), 0, 0, 0, 2, 1);
    EXPECT_EQ(hatched(7), (std::vector<bool>{true, false, true, false, true}));
    RZ_UI_previewCompareViewLumMode(5, 1, std::vector<uint32_t>(5).data(), 5, 1, p.data(), 0, 0, 0, 0,
                                    0, 1, p.data(), 0, 0, 0, 3, 1);
    EXPECT_EQ(hatched(-1), (std::vector<bool>{true, false, false, false, true}));
}

TEST_F(CompareView, FlipKeepsEachPicturesGamma)
{
    RZ_UI_SetHDRGammaValue(2.2f);
    const uint16_t v = 0x8000;
    const uint32_t gammaGrey = Grey((uint32_t)((int)(powf(v / 65535.0f, 2.2f) * 65535.0f) >> 8));
    const Picture16 a = FlatPicture(100, 50, v, v, v);
    const Picture16 b = FlatPicture(100, 50, 0x4000, 0x4000, 0x4000);
    Args args{100, 50, 100, 50, 0.5f, 0, 0.5f, 1, 0, 1, 1, 0, 0, 0, 1};
    std::vector<uint32_t> d = Render(args, a, b);
    EXPECT_EQ(d[10 * 100 + 5], gammaGrey);  // first on the A side, with gamma
    EXPECT_EQ(d[10 * 100 + 95], Grey(0x40));
    args.flip = 1;
    d = Render(args, a, b);
    EXPECT_EQ(d[10 * 100 + 5], Grey(0x40));  // second on the A side, plain
    EXPECT_EQ(d[10 * 100 + 95], gammaGrey);  // first on the B side, still with gamma
}

TEST_F(CompareView, BackgroundAroundTheFrameAndRefusals)
{
    RZ_UI_SetBackgroundColor(0xAB123456);  // only the colour bits count
    const Picture16 p = FlatPicture(100, 100, 0x8000, 0x8000, 0x8000);
    std::vector<uint32_t> d = Render({200, 100, 100, 100, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, p, p);
    EXPECT_EQ(d[0], 0xFF123456u);
    EXPECT_EQ(d[49], 0xFF123456u);
    EXPECT_EQ(d[50], Grey(0x80));
    EXPECT_EQ(d[149], Grey(0x80));
    EXPECT_EQ(d[150], 0xFF123456u);
    d = Render({100, 200, 100, 100, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, p, p);
    EXPECT_EQ(d[49 * 100 + 3], 0xFF123456u);
    EXPECT_EQ(d[50 * 100 + 3], Grey(0x80));
    EXPECT_EQ(d[150 * 100 + 3], 0xFF123456u);

    // Missing buffers and sizes below 1 write nothing.
    std::vector<uint32_t> t(16, 7u);
    EXPECT_EQ(RZ_UI_previewCompareViewLumMode(4, 4, nullptr, 1, 1, p.data(), 0, 0, 0, 0, 0, 1, p.data(), 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(RZ_UI_previewCompareViewLumMode(4, 4, t.data(), 1, 1, nullptr, 0, 0, 0, 0, 0, 1, p.data(), 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(RZ_UI_previewCompareViewLumMode(4, 4, t.data(), 1, 1, p.data(), 0, 0, 0, 0, 0, 1, nullptr, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(RZ_UI_previewCompareViewLumMode(4, 4, t.data(), 0, 0, p.data(), 0, 0, 0, 0, 0, 1, p.data(), 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(RZ_UI_previewCompareViewLumMode(0, 4, t.data(), 1, 1, p.data(), 0, 0, 0, 0, 0, 1, p.data(), 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(t, std::vector<uint32_t>(16, 7u));
}

TEST_F(CompareView, BandMaskSelection)
{
    // Luminances 0x1000 (band 0 of 4) and 0x9000 (band 2 of 4) on hatched columns 0 and 2.
    Picture16 p;
    for (uint16_t v : {0x1000, 0x1000, 0x9000})
        p.insert(p.end(), {v, v, v});
    auto hatched = [&](int bands, int mask) {
        std::vector<uint32_t> d(3);
        EXPECT_EQ(RZ_UI_previewCompareView(3, 1, d.data(), 3, 1, p.data(), 0, 0, 0, 0, p.data(), 0,
                                           0, 0, bands, mask, 1),
                  1);
        return std::vector<bool>{d[0] != Grey(0x10), d[2] != Grey(0x90)};
    };
    EXPECT_EQ(hatched(4, 0b0001), (std::vector<bool>{true, false}));
    EXPECT_EQ(hatched(4, 0b0100), (std::vector<bool>{false, true}));
    EXPECT_EQ(hatched(2, 0b10), (std::vector<bool>{false, true}));
    // Bit k % 32 of the mask: with 64 bands 0x1000 is band 4 and 0x9000 band 36.
    EXPECT_EQ(hatched(64, 1 << 4), (std::vector<bool>{true, true}));
    EXPECT_EQ(hatched(64, 1 << 5), (std::vector<bool>{false, false}));
    // A band count of 0 leaves the table as the last render left it.
    EXPECT_EQ(hatched(4, 0b0101), (std::vector<bool>{true, true}));
    EXPECT_EQ(hatched(0, 0), (std::vector<bool>{true, true}));
    EXPECT_EQ(hatched(4, 0), (std::vector<bool>{false, false}));
    EXPECT_EQ(hatched(-3, 0xFFFF), (std::vector<bool>{false, false}));
    // More bands than luminances (n = 2^20): only bands 16 i + 15 are not empty, each
    // holding entry i, so even entries take bit 15 and odd ones bit 31.
    EXPECT_EQ(hatched(1 << 20, 1 << 15), (std::vector<bool>{true, true}));
    EXPECT_EQ(hatched(1 << 20, 1), (std::vector<bool>{false, false}));
}

TEST_F(CompareView, BarOfWidthEleven)
{
    // Mode 0: dimmed ramp; tick columns 1..9 of grey (303 - v) >> 1, broken by the ramp on
    // the hatch pixels ((2 + y) % 6 == x % 6 or == 5 - (x + 1) % 6); nothing selected.
    const int w = 11, h = 7;
    auto onHatch = [](int x, int y) {
        const int p = (2 + y) % 6;
        return p == x % 6 || p == 5 - (x + 1) % 6;
    };
    std::vector<uint32_t> d(w * h, 0);
    ASSERT_EQ(RZ_UI_previewCompareViewBarLumMode(w, h, d.data(), 0, 2, 0.3f, 0.7f), 1);
    for (int x = 0; x < w; ++x) {
        const uint32_t v = x * 255 / w;
        const uint32_t ramp = Grey(((v & 0xFC) >> 2) + 0x3F);
        const uint32_t base = (x >= 1 && x <= 9) ? Grey((303 - v) >> 1) : ramp;
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(d[y * w + x], onHatch(x, y) ? ramp : base) << x << "," << y;
    }
    EXPECT_EQ(d[10], Grey(((231 & 0xFC) >> 2) + 0x3F));  // v = 231 in the last column

    // Mode 2 with thresholds 0 and 1 selects v = 1..254: the hatch pixels of each column
    // ((2 + y) % 6 == x % 6 or == 5 - (x + 1) % 6) pull the base toward the inverse grey.
    ASSERT_EQ(RZ_UI_previewCompareViewBarLumMode(w, h, d.data(), 2, 2, 0.0f, 1.0f), 1);
    for (int x = 0; x < w; ++x) {
        const uint32_t v = x * 255 / w;
        const uint32_t base = (x >= 1 && x <= 9) ? (303 - v) >> 1 : v;
        const uint32_t hatch = v > 0 ? (base * 176 + (255 - v) * 80) >> 8 : v;
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(d[y * w + x], Grey(onHatch(x, y) ? hatch : base)) << x << "," << y;
    }
    // A refused bar writes nothing.
    std::vector<uint32_t> t(4, 9u);
    EXPECT_EQ(RZ_UI_previewCompareViewBarLumMode(0, 4, t.data(), 1, 2, 0, 1), 0);
    EXPECT_EQ(RZ_UI_previewCompareViewBarLumMode(4, 0, t.data(), 1, 2, 0, 1), 0);
    EXPECT_EQ(RZ_UI_previewCompareViewBarLumMode(4, 1, nullptr, 1, 2, 0, 1), 0);
    EXPECT_EQ(t, std::vector<uint32_t>(4, 9u));
}

TEST_F(CompareView, BarSelectionRulesOnEightBitGreys)
{
    // A 255-wide bar gives v = x; row 0 with phase 0 hatches columns with x % 6 == 0 or
    // x % 6 == 4, so the selection shows in those columns.
    const int w = 255;
    std::vector<uint32_t> d(w);
    auto selected = [&](int mode, float low, float high, int x) {
        RZ_UI_previewCompareViewBarLumMode(w, 1, d.data(), mode, 0, low, high);
        bool tick = false;
        for (int k = 1; k <= 10; ++k)
            tick = tick || x == (int)((float)k * ((float)w / 11.0f));
        const uint32_t base = tick ? (303 - x) >> 1 : x;
        return d[x] != Grey(base);
    };
    // Mode 2: lo8 < v <= hi8 with lo8 = 51, hi8 = 153 (low 0.2, high 0.6).
    EXPECT_FALSE(selected(2, 0.2f, 0.6f, 48));
    EXPECT_TRUE(selected(2, 0.2f, 0.6f, 52));
    EXPECT_TRUE(selected(2, 0.2f, 0.6f, 150));
    EXPECT_FALSE(selected(2, 0.2f, 0.6f, 156));
    // Mode 3: v < 51 or v >= 153.
    EXPECT_TRUE(selected(3, 0.2f, 0.6f, 48));
    EXPECT_FALSE(selected(3, 0.2f, 0.6f, 52));
    EXPECT_TRUE(selected(3, 0.2f, 0.6f, 154));
    // Mode 1: within 255/22 of a threshold: trunc((0.2 -/+ 1/22) x 255) = 39 .. 62.
    EXPECT_FALSE(selected(1, 0.2f, 0.6f, 36));
    EXPECT_TRUE(selected(1, 0.2f, 0.6f, 40));
    EXPECT_TRUE(selected(1, 0.2f, 0.6f, 60));
    EXPECT_FALSE(selected(1, 0.2f, 0.6f, 66));
}

TEST_F(CompareView, ColorSplitTakesTheLeftHalfFromTheSecondSource)
{
    RZ_UI_SetHDRGammaValue(2.2f);
    const int sw = 64, sh = 40, dw = 37, dh = 23;
    const Picture16 first = NoisePicture(sw, sh, 3), second = NoisePicture(sw, sh, 4);
    for (int limit : {0, 1})
        for (int gammaFlag : {0, 1}) {
            RZ_UI_SetLimitPixelMode(limit);
            std::vector<uint32_t> one(dw * dh), two(dw * dh);
            RZ_UI_previewColor(first.data(), one.data(), gammaFlag, dw, dh, dw, sw, sh, 0, 0, sw, sh);
            RZ_UI_previewColor(second.data(), two.data(), gammaFlag, dw, dh, dw, sw, sh, 0, 0, sw, sh);
            for (int threads : {1, AllThreads()}) {
                std::vector<uint32_t> d(dw * dh, 0);
                WithThreads(threads, [&] {
                    RZ_UI_previewColorSplit(first.data(), second.data(), d.data(), gammaFlag, dw, dh,
                                            dw, sw, sh, 0, 0, sw, sh);
                });
                for (int j = 0; j < dh; ++j)
                    for (int i = 0; i < dw; ++i)
                        ASSERT_EQ(d[j * dw + i], (i < dw / 2 ? two : one)[j * dw + i])
                            << i << "," << j << " limit " << limit << " gamma " << gammaFlag;
            }
        }
    std::vector<uint32_t> t(4, 5u);
    RZ_UI_previewColorSplit(first.data(), nullptr, t.data(), 0, 2, 2, 2, sw, sh, 0, 0, sw, sh);
    EXPECT_EQ(t, std::vector<uint32_t>(4, 5u));
}
