// Windowed colour corrections against scalar references of their windows: the range-
// weighted means of colour contrast and local white balance, the relief slope of the photo
// reflector; full and split-reduced task, 1 and 8 threads, panorama wrap, the neutral and
// closed-form cases, a kernel run before, failures and cancel.
#include "colour_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace colourtest;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using ColourWindowTest = TonalKernelTest;

const char* const kContrast = "RZ_calcPixelColorContrast";
const char* const kBalance = "RZ_calcPixelLocalWhitebalance";
// These pointers are compared directly further down, which works because the run tables store
// these same constants.
const char* const kReflector = "RZ_calcPixelAddReflector";

// Range-weighted window sums of pixel (x, y) around centre level lc: Gaussian weights of
// the radius rule times range(luminance difference), the rows and columns of the window
// outline, clipped or (panorama) wrapped.
struct Sums {
    // Weighted sums of each channel's levels.
    float c[3];
    // Total weight, used to turn the sums into means.
    float w;
};
// The radius, sampling step and distance factor kk come from RZ_FrameKernelRadius with p.p[0][0].
// The window rows come from RZ_FrameWindowRows, so y + dy is used without wrapping. Each row's
// half-width is read from p.lx, whose centre is at index 500.
Sums WindowSums(const Picture16& src, const std::vector<uint16_t>& lum, int w, int h, const RZ_Params& p,
                bool panorama, int x, int y, int lc, float rangeOffset)
{
    int step;
    float kk;
    const int r = RZ_FrameKernelRadius(p.p[0][0], 500.0f, &p, &step, &kk);
    int dyFirst, dyLast;
    RZ_FrameWindowRows(y, r, step, h, panorama ? 1 : 0, &dyFirst, &dyLast);
    Sums s{{0, 0, 0}, 0};
    for (int dy = dyFirst; dy <= dyLast; dy += step) {
        const int Kx = p.lx[500 + dy];
        for (int dx = -Kx; dx <= Kx; dx += step) {
            int col = x + dx;
            if (panorama)
                col = ((col % w) + w) % w;
            else if (col < 0 || col >= w)
                continue;
            const size_t n = (size_t)(y + dy) * w + col;
            const int d = (int)lum[n] - lc;
            // Negative differences count one less, so -1 weighs the same as 0, and -5 the same as
            // 4.
            const int i = d >= 0 ? d : -d - 1;
            // The spatial weight comes from the exp table, indexed by squared distance times kk
            // and capped at 65535. The range weight 1 / (i · K + rangeOffset) peaks at equal
            // luminance, at 100 for an offset of 0.01.
            const float wt = RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * kk))] *
                             (1.0f / ((float)i * K + rangeOffset));
            for (int c = 0; c < 3; ++c)
                s.c[c] += wt * (float)src[n * 3 + c];
            s.w += wt;
        }
    }
    // A window with no weight, or a NaN total, gets a total of 1 so the later divisions stay
    // finite.
    if (!(s.w > 0.0f))
        s.w = 1.0f;
    return s;
}

// ColorContrast of the whole picture by its definition (full: composed with mode, opacity
// and the prepared geometry).
Picture16 ContrastReference(const Picture16& src, int w, int h, const RZ_Params& p, bool panorama, bool full,
                            int mode, float o, const RZ_Params& prepared)
{
    // A strength of 0.6 gives s = 2.8, 0.1 gives a negative -1.2, and 0.25 gives 0, where t is
    // also 0.
    const float s = (p.p[1][0] - 0.25f) * 8.0f, t = s / 7.0f;
    // The mask table is built from the 12 curve values in row 2.
    const std::vector<uint16_t> lum = Luminance14(src, p);
    const std::vector<float> M = CurveTable(std::vector<float>(p.p[2], p.p[2] + 12));
    // The boost is s · k^(1 + 4k) for k on 0..1. It is 0 at k 0 and s at full level, and it rises
    // slowly in between.
    auto boost = [&](int k) { return s * std::pow((float)k * K, 1.0f + 4.0f * ((float)k * K)); };
    // The base v moves from the pixel's luminance l0 toward the window mean m by t. The boost of
    // |x - m| is then added or subtracted, the result is scaled by x / (l0 + 0.001), and it is
    // clamped to 0..1. With s = 0 this reduces to x · l0 / (l0 + 0.001).
    auto channel = [&](float x, float m, float l0) {
        const float d = x - m;
        float v = m * t + (1.0f - t) * l0;
        v = d >= 0.0f ? v + boost((int)(65535.0f * d) & 0xFFFF) : v - boost((int)(-65535.0f * d) & 0xFFFF);
        return std::min(1.0f, std::max(0.0f, v * x / (l0 + 0.001f)));
    };
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = (size_t)y * w + x;
            const uint16_t* sp = &src[px * 3];
            float l0;
            int lc;
            // The full task computes luminance in float from the record's weights. The reduced
            // task takes it from the 14-bit luminance picture.
            if (full) {
                l0 = p.lumr * (sp[0] * K) + p.lumg * (sp[1] * K) + p.lumb * (sp[2] * K);
                lc = LevelIndex(65535.0f * l0);
            } else {
                lc = lum[px];
                l0 = lc * K;
            }
            const Sums S = WindowSums(src, lum, w, h, p, panorama, x, y, lc, 0.0100000007f);
            const float g = full && prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &prepared)
                                                             : 1.0f;
            for (int c = 0; c < 3; ++c) {
                const float X = sp[c] * K;
                const float e = channel(X, S.c[c] * (1.0f / S.w) * K, l0);
                if (full) {
                    out[px * 3 + c] = Compose(sp[c], X * (1.0f - M[lc]) + e * M[lc], mode, o, g);
                } else {
                    // The reduced task mixes on the level scale, with the mask given as a level a.
                    const float a = 65535.0f * M[lc];
                    out[px * 3 + c] = (uint16_t)LevelIndex(X * (65535.0f - a) + e * a);
                }
            }
        }
    return out;
}

// LocalWhitebalance of the whole picture by its definition.
Picture16 BalanceReference(const Picture16& src, int w, int h, const RZ_Params& p, bool panorama, bool full,
                           int mode, float o, const RZ_Params& prepared)
{
    // u is the effect's weight: strength 1 gives 0.45, and strength 0 gives factors of exactly 1.
    const float u = 0.45f * p.p[1][0];
    const std::vector<uint16_t> lum = Luminance14(src, p);
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t px = (size_t)y * w + x;
            const Sums S = WindowSums(src, lum, w, h, p, panorama, x, y, lum[px], 0.001f);
            float q[3];
            for (int c = 0; c < 3; ++c) {
                // Both tasks produce the window mean as a level index. The full task goes through
                // 0..1 and back, which can round differently from the reduced task's direct
                // division.
                const int level = full ? LevelIndex(S.c[c] * (K / S.w) * 65535.0f) : LevelIndex(S.c[c] * (1.0f / S.w));
                q[c] = (level * K) * (level * K);
            }
            // Normalising by the largest squared mean gives the strongest channel a = 1. A black
            // window gives f = 0, so every a is 0 and v is 1.
            const float Mx = std::max(q[0], std::max(q[1], q[2]));
            const float f = Mx > 0.0f ? 1.0f / Mx : 0.0f;
            const float v = (q[0] * f + q[1] * f + q[2] * f) * 0.33333f + 1.0f;
            const float g = full && prepared.geometry_needed ? RZ_calcGeometryMethodOpacity(x, y, w, h, 3, &prepared)
                                                             : 1.0f;
            for (int c = 0; c < 3; ++c) {
                const float a = q[c] * f;
                // For a cast with means (50000, 30000, 15000), a = (1, 0.36, 0.09) and v ≈ 1.483.
                // The red factor is 0.483² · 0.45 + 0.55 ≈ 0.655 and the blue factor is 1.393² ·
                // 0.45 + 0.55 ≈ 1.424. For grey, each a is 1 and v is 2, which gives a factor of
                // 1.
                const float E = src[px * 3 + c] * K * ((v - a) * (v - a) * u + (1.0f - u));
                out[px * 3 + c] = full ? Compose(src[px * 3 + c], E, mode, o, g) : LevelOf(E);
            }
        }
    return out;
}

// AddReflector's light amount M at every pixel by its definition.
std::vector<float> ReflectorLight(const Picture16& src, int w, int h, const RZ_Params& p, bool panorama)
{
    // The slope radius scales with the preview and unit factors and is clamped to 1..50.
    const int r = std::min(50, std::max(1, (int)(25.0f * p.previewscalingfactor * p.unit_kernel_multiplier)));
    const std::vector<uint16_t> l14 = Luminance14(src, p);
    std::vector<float> H(l14.size());
    for (size_t i = 0; i < H.size(); ++i)
        H[i] = l14[i] * K;
    // The light direction comes from the position row, shifted and halved to ±0.25, with a fixed
    // height of 0.15. N is its length.
    const float L[3] = {(p.p[0][0] - 0.5f) * 0.5f, (p.p[0][1] - 0.5f) * 0.5f, 0.15f};
    const float N = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
    std::vector<float> M(l14.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float l0 = H[(size_t)y * w + x];
            float gx, gy;
            ReliefSlope(H, w, h, p.lx, r, panorama, x, y, &gx, &gy);
            // a is the absolute cosine between the light and the normal (gx, gy, 0.125), whose
            // squared length adds 0.125² = 0.015625.
            const float a =
                std::fabs((gx * L[0] + gy * L[1] + 0.125f * L[2]) / (std::sqrt(gx * gx + gy * gy + 0.015625f) * N));
            // On a flat area, a = L[2] / N. Position 0.5 gives a = 1 and M = 0.95 · l0 · 3.0005 ·
            // 0.15 ≈ 0.428 · l0. Position 0.25 gives N ≈ 0.232, a ≈ 0.647 and only about 0.116 ·
            // l0.
            M[(size_t)y * w + x] = 0.95f * l0 * (std::pow(a, 4.001f) * (1.0f + 0.5f * 4.001f)) * N;
        }
    return M;
}

struct WindowCase {
    float radius, strength;
    int mode;
    float opacity;
    bool geometry, panorama;
};

// Runs kernel `name` for each case with 1 and 8 threads against `reference`.
template <class Ref>
void CheckWindowCases(const char* name, int w, int h, const Picture16& src, const std::vector<WindowCase>& cases,
                      int comboRow, int geometryRow, bool curve, Ref&& reference)
{
    // A bent mask curve of six (x, y) pairs, so the mask varies with luminance.
    const std::vector<float> bent = {0.0f, 0.3f, 0.2f, 0.9f, 0.4f, 1.0f, 0.6f, 0.8f, 0.8f, 0.6f, 1.0f, 0.5f};
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(name) + " case " + std::to_string(&c - cases.data()));
        // Panorama mode is a global setting, so each case sets it before building its record.
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        std::vector<std::vector<float>> rows = {{c.radius}, {c.strength}};
        if (curve)
            rows.push_back(bent);
        RZ_Params p = LaunchedRecord(name, w, h, rows);
        SetCombo(&p, comboRow, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, geometryRow);
        // A blend mode, an opacity below 100 or a geometry set selects the full task; otherwise
        // the reduced one runs.
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        Picture16 first;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            // The destination is prefilled with 9, so a pixel the kernel does not write shows up
            // as a mismatch.
            Picture16 dst(src.size(), 9);
            ASSERT_EQ(RunKernelByName(name, w, h, src.data(), dst.data(), 6, 6, &q), 0);
            // Only the single-thread run is checked against the reference; the 8-thread run must
            // match it exactly.
            if (threads == 8) {
                EXPECT_TRUE(dst == first);
                continue;
            }
            first = dst;
            // The reference receives q, the record after the kernel run, for the geometry opacity.
            const Picture16 want = reference(src, w, h, p, c.panorama, full, c.mode, c.opacity * 0.01f, q);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_EQ(dst[i], want[i]) << "pixel " << i / 3 << " ch " << i % 3;
        }
    }
}

}  // namespace

TEST_F(ColourWindowTest, ColorContrastFollowsTheReference)
{
    const int w = 41, h = 29;
    const Picture16 src = TestPicture(w, h, 61);
    CheckWindowCases(kContrast, w, h, src,
                     {{0.01f, 0.6f, 0, 100.0f, false, false},    // r 5, step 1, strength 2.8
                      {0.06f, 0.1f, 0, 100.0f, false, false},    // r 30, step 3, negative strength
                      {0.02f, 0.9f, 1, 70.0f, true, false},
                      {0.03f, 0.5f, 0, 100.0f, false, true},
                      {0.015f, 0.3f, 0, 80.0f, false, true}},
                     3, 4, true, ContrastReference);
}

TEST_F(ColourWindowTest, LocalWhitebalanceFollowsTheReference)
{
    const int w = 41, h = 29;
    const Picture16 src = TestPicture(w, h, 62);
    CheckWindowCases(kBalance, w, h, src,
                     {{0.01f, 1.0f, 0, 100.0f, false, false},
                      {0.06f, 0.6f, 0, 100.0f, false, false},
                      {0.02f, 0.8f, 1, 70.0f, true, false},
                      {0.03f, 1.0f, 0, 100.0f, false, true},
                      {0.015f, 0.5f, 0, 80.0f, false, true}},
                     2, 3, false, BalanceReference);
}

TEST_F(ColourWindowTest, AddReflectorFollowsTheReference)
{
    struct Case {
        int w, h;
        float px, py, scale;
        int mode;
        float opacity;
        bool geometry, panorama;
    } cases[] = {{45, 31, 0.25f, 0.25f, 0.4f, 0, 100.0f, false, false},   // r 5
                 {45, 31, 0.8f, 0.3f, 0.6f, 1, 60.0f, true, false},
                 {45, 31, 0.1f, 0.9f, 0.3f, 0, 100.0f, false, true},
                 {30, 26, 0.6f, 0.4f, 6.0f, 0, 100.0f, false, false},     // 25 x 6 = 150: capped at 50
                 {1, 40, 0.3f, 0.7f, 0.4f, 0, 100.0f, false, false}};     // one pixel wide
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Picture16 src = NoisePicture(c.w, c.h, 73, 3, 30000);
        RZ_Params p = testsupport::KernelRecord(c.w, c.h, {{c.px, c.py}, {0, 0, 0.9f, 0.7f, 0.4f}});
        p.previewscalingfactor = c.scale;
        // The record's kernel table is built from the launcher's kernel size for this record, at
        // least 1, before the references read it.
        RZ_setKernelSuperquadricTable(std::max(1, (int)((float)RZ_UI_getKernelSize(kReflector, &p) *
                                                        p.unit_kernel_multiplier)),
                                      &p);
        SetCombo(&p, 2, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 3);
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        const std::vector<float> M = ReflectorLight(src, c.w, c.h, p, c.panorama);
        // The colour is divided by its largest channel plus 0.001, giving about (0.999, 0.777,
        // 0.444).
        const float A = 1.0f / (0.9f + 0.001f), C[3] = {0.9f * A, 0.7f * A, 0.4f * A};
        Picture16 first;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            for (bool inPlace : {false, true}) {
                RZ_Params q = p;
                // In place, source and destination are the same buffer, which starts as a copy of
                // src.
                Picture16 dst = inPlace ? src : Picture16(src.size(), 9);
                ASSERT_EQ(RunKernelByName(kReflector, c.w, c.h, inPlace ? dst.data() : src.data(), dst.data(), 6,
                                          6, &q),
                          0);
                // Only the first run (1 thread, not in place) is checked against the reference.
                // The other three runs must reproduce it exactly.
                if (!first.empty()) {
                    EXPECT_TRUE(dst == first) << threads << " threads, in place " << inPlace;
                    continue;
                }
                first = dst;
                for (int y = 0; y < c.h; ++y)
                    for (int x = 0; x < c.w; ++x) {
                        const size_t px = (size_t)y * c.w + x;
                        const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, c.w, c.h, 3, &q) : 1.0f;
                        for (int ch = 0; ch < 3; ++ch) {
                            const uint16_t v = src[px * 3 + ch];
                            // The reflector adds light C · M to each channel on the 0..1 scale.
                            const float e = v * K + C[ch] * M[px];
                            const uint16_t want = full ? Compose(v, e, c.mode, c.opacity * 0.01f, g) : LevelOf(e);
                            ASSERT_EQ(dst[px * 3 + ch], want) << x << "," << y << " ch " << ch;
                        }
                    }
            }
        }
    }
}

TEST_F(ColourWindowTest, ColorContrastNeutralStrengthAndMasks)
{
    const int w = 40, h = 30;
    const Picture16 src = TestPicture(w, h, 5);
    const std::vector<float> zero = {0, 0, 0.2f, 0, 0.4f, 0, 0.6f, 0, 0.8f, 0, 1, 0};
    // Opacity 99.9 makes the contrast kernel run the full task.
    for (float opacity : {100.0f, 99.9f}) {  // split-reduced and full task
        SCOPED_TRACE(opacity);
        // Strength 0 under the full mask: x l0 / (l0 + 0.001), whatever the window holds.
        RZ_Params p = LaunchedRecord(kContrast, w, h, {{0.03f}, {0.25f}, kFlatCurve, {0.0f, opacity}});
        const Picture16 dst = RunToFresh(kContrast, src, w, h, p);
        for (size_t i = 0; i < src.size() / 3; ++i) {
            const float l0 = Lum(&src[3 * i]);
            for (int c = 0; c < 3; ++c) {
                // Strength 0.25 makes s and t 0, so each channel is only scaled by l0 / (l0 +
                // 0.001).
                const float x = src[3 * i + c] * K;
                ASSERT_NEAR(dst[3 * i + c], 65535.0f * (x * l0 / (l0 + 0.001f)), 1.5f) << i << " ch " << c;
            }
        }
        // A mask curve at 0: the source (through 0..1, which lowers 512 levels by one; the
        // opacity mix of the full task may lose one more).
        p = LaunchedRecord(kContrast, w, h, {{0.03f}, {0.9f}, zero, {0.0f, opacity}});
        const Picture16 same = RunToFresh(kContrast, src, w, h, p);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs((int)same[i] - (int)RoundTrip(src[i])), opacity < 100.0f ? 1 : 0) << i;
    }
    // A uniform colour: the means equal the pixel; channels above the luminance rise and
    // those below fall.
    const Picture16 flat = testsupport::FlatPicture(w, h, 40000, 20000, 10000);
    // Strength 0.5 gives s = 2 and t = 2/7. On a uniform colour the means equal the pixel, so the
    // boost is 0 and the x / l0 scaling separates the channels.
    RZ_Params p = LaunchedRecord(kContrast, w, h, {{0.05f}, {0.5f}, kFlatCurve, {0.0f, 100.0f}});
    const Picture16 dst = RunToFresh(kContrast, flat, w, h, p);
    EXPECT_GT(dst[0], 40000);
    EXPECT_LT(dst[2], 10000);
}

TEST_F(ColourWindowTest, LocalWhitebalanceNeutralCases)
{
    const int w = 36, h = 24;
    const Picture16 src = TestPicture(w, h, 8);
    // Strength 0: factors 1 (the source through 0..1).
    RZ_Params p = LaunchedRecord(kBalance, w, h, {{0.03f}, {0.0f}, {0.0f, 100.0f}});
    const Picture16 same = RunToFresh(kBalance, src, w, h, p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(same[i], RoundTrip(src[i])) << i;
    // Neutral grey changes by less than 0.001 %; black stays black.
    for (uint16_t level : {uint16_t(60000), uint16_t(30000), uint16_t(0)}) {
        const Picture16 grey = testsupport::FlatPicture(w, h, level, level, level);
        // Equal channel means give each a = 1, v = 2 and a factor of 1. The tolerance for 60000 is
        // (int)0.6 + 1 = 1 level.
        p = LaunchedRecord(kBalance, w, h, {{0.03f}, {1.0f}, {0.0f, 100.0f}});
        const Picture16 dst = RunToFresh(kBalance, grey, w, h, p);
        for (size_t i = 0; i < grey.size(); ++i)
            ASSERT_LE(std::abs((int)dst[i] - (int)level), (int)(level * 0.00001f) + 1) << i;
    }
    // A cast (strong red, weak blue) is lowered where it is strong.
    const Picture16 cast = testsupport::FlatPicture(w, h, 50000, 30000, 15000);
    p = LaunchedRecord(kBalance, w, h, {{0.03f}, {1.0f}, {0.0f, 100.0f}});
    const Picture16 dst = RunToFresh(kBalance, cast, w, h, p);
    // The closed form for these means lowers red to about 0.655 of its value and raises blue to
    // about 1.424.
    EXPECT_LT(dst[0], 50000);
    EXPECT_GT(dst[2], 15000);
}

TEST_F(ColourWindowTest, AddReflectorFlatAreaClosedForm)
{
    const int w = 30, h = 20;
    const uint16_t level = 30000;
    const Picture16 flat = testsupport::FlatPicture(w, h, level, level, level);
    float best = 0.0f, bestAt = -1.0f;
    for (float pos : {0.5f, 0.25f, 0.8f, 0.0f}) {
        SCOPED_TRACE(pos);
        RZ_Params p = LaunchedRecord(kReflector, w, h, {{pos, pos}, {0, 0, 1.0f, 1.0f, 1.0f}, {0.0f, 100.0f}});
        const Picture16 dst = RunToFresh(kReflector, flat, w, h, p);
        // Both light coordinates follow the position; a flat picture has no slope, so a = L[2] /
        // N.
        const float L[3] = {(pos - 0.5f) * 0.5f, (pos - 0.5f) * 0.5f, 0.15f};
        const float N = std::sqrt(L[0] * L[0] + L[1] * L[1] + L[2] * L[2]);
        const float l0 = Luminance14(flat, p)[0] * K;
        const float M = 0.95f * l0 * std::pow(L[2] / N, 4.001f) * 3.0005f * N;
        // The added light uses the white colour normalised by 1 / (1 + 0.001), so M is divided by
        // 1.001.
        const float want = 65535.0f * (level * K + M / 1.001f);
        for (size_t i = 0; i < flat.size(); ++i)
            ASSERT_NEAR(dst[i], std::min(65535.0f, want), 2.0f) << i;
        if (M > best) {
            best = M;
            bestAt = pos;
        }
    }
    // Only the centre light falls straight on a flat area, so position 0.5 must give the most
    // light.
    EXPECT_EQ(bestAt, 0.5f);
}

// A windowed kernel run before with another radius leaves nothing that changes the result.
TEST_F(ColourWindowTest, AKernelRunBeforeChangesNothing)
{
    const int w = 40, h = 28;
    const Picture16 src = TestPicture(w, h, 31);
    struct Run {
        const char* name;
        std::vector<std::vector<float>> rows;
    } runs[] = {{kContrast, {{0.02f}, {0.7f}, kRisingMask, {0.0f, 100.0f}}},
                {kBalance, {{0.02f}, {0.8f}, {0.0f, 100.0f}}},
                {kReflector, {{0.3f, 0.6f}, {0, 0, 0.9f, 0.9f, 0.6f}, {0.0f, 100.0f}}}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        const RZ_Params p = LaunchedRecord(r.name, w, h, r.rows);
        // Reference output for r from a fresh run, before any other kernel has run in this loop.
        const Picture16 fresh = RunToFresh(r.name, src, w, h, p);
        for (const Run& before : runs) {
            std::vector<std::vector<float>> rows = before.rows;
            // The reflector's first row is a light position, not a radius, so it is left as it is.
            if (before.name != kReflector)
                rows[0][0] = 0.08f;  // another radius and sampling step
            RunToFresh(before.name, src, w, h, LaunchedRecord(before.name, w, h, rows));
            // After each other kernel has run, rerunning r must give exactly the first result.
            EXPECT_TRUE(RunToFresh(r.name, src, w, h, p) == fresh) << "after " << before.name;
        }
    }
}

TEST_F(ColourWindowTest, FailedAllocationsAndCancelLeaveTheDestination)
{
    const int w = 40, h = 120;
    const Picture16 src = TestPicture(w, h, 19);
    struct Run {
        const char* name;
        std::vector<std::vector<float>> rows;
        int geometryRow;
    } runs[] = {{kContrast, {{0.04f}, {0.7f}, kFlatCurve, {0.0f, 100.0f}}, 4},
                {kBalance, {{0.04f}, {0.8f}, {0.0f, 100.0f}}, 3},
                {kReflector, {{0.3f, 0.6f}, {0, 0, 0.9f, 0.9f, 0.6f}, {0.0f, 100.0f}}, 3}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.name);
        for (bool geometry : {false, true}) {
            RZ_Params p = LaunchedRecord(r.name, w, h, r.rows);
            if (geometry)
                AddGeometrySet(&p, r.geometryRow);
            ExpectEachAllocationFailureLeavesDestination(r.name, w, h, src, p, r.name == kReflector ? 1 : 2);
            // The complete result, from a destination prefilled with 7, is what each cancel test
            // compares against.
            Picture16 complete(src.size(), 7);
            RZ_Params q = p;
            ASSERT_EQ(RunKernelByName(r.name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
            for (bool before : {true, false})
                ExpectCancelLeavesNoPartialPicture(r.name, w, h, src, p, complete, before);
        }
    }
}
