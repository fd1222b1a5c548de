// Edge enhancers ("Kantenverstärker", "Farbton Kantenverstärker", "künstlerischer
// Kantenverstärker") against a plain scalar reference of the bilateral window and of each
// gain formula; their edge cases, the panorama wrap and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

constexpr float C = 1.5259022e-05f;

using Enhance = sharpentest::DetailKernelTest;

enum Variant { ENHANCE, COLOR, ARTWORK };
const char* const kNames[] = {"RZ_calcPixelEnhance", "RZ_calcPixelColorEnhance", "RZ_calcPixelArtworkEnhance"};

// Fixed-point luminance as the reference assumes the operator computes it: weights scaled by
// 16384, 64-bit products, a shift by 14, and the result masked to 16 bits.
int Lum(const RZ_Params& p, const uint16_t* px)
{
    return (int)(((int64_t)(int)(p.lumr * 16384.0f) * px[0] + (int64_t)(int)(p.lumg * 16384.0f) * px[1] +
                  (int64_t)(int)(p.lumb * 16384.0f) * px[2]) >> 14) & 0xFFFF;
}

// Entry of a signed-difference table at difference d: f(d) for d >= 0, g(-d - 1) below.
float Bilateral(int d)
{
    // Negative differences fold to -d - 1, so -1 reads the entry of 0 and -2 the entry of 1.
    // Difference 0 weighs 1 / 0.001 = 1000.
    const int e = d >= 0 ? d : -d - 1;
    return 1.0f / ((float)e * C + 0.001f);
}
float SignedPow(int d, float P, bool root)
{
    // Uses the same folding as Bilateral; the result is negated for d >= 0, so a brighter
    // neighbour gives a negative term, and difference 0 gives 0.
    const int e = d >= 0 ? d : -d - 1;
    const float x = (float)e * C;
    const float v = root ? std::sqrt(x) : (x > 0.0f ? std::pow(x, P) : 0.0f);
    return d >= 0 ? -v : v;
}

// The run's window: record after the run (its lx), radius r, step s and spatial scale k.
struct Window {
    // The window's fields are radius r, sample step s, spatial scale k, the record after the run
    // (for its lx widths) and the luminance of every pixel.
    int w, h, r, s;
    float k;
    bool pano;
    const RZ_Params* q;
    std::vector<uint16_t> lum;
};

Window WindowOf(const RZ_Params& q, const Picture16& src, int w, int h, bool pano, Variant v)
{
    Window win{w, h, 0, 1, 0.0f, pano, &q, {}};
    // r0 scales the radius slider by 500 and by the preview and unit factors;
    // ArtisticSpatialScaleIsOneOverRSquared assumes 0.02 gives r0 = 10 with step 1.
    const int r0 = (int)(500.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
    win.s = std::max(1, q.loopstep + r0 / (int)q.cpu_loopstep_mulitplier);
    // The radius is rounded down to a multiple of the step, but is at least 1.
    win.r = std::max(1, r0 - r0 % win.s);
    // Squared distance times k indexes RZ_exp_table. At r = 10 the edge enhancers reach index 100
    // * 65535 / 200 = 32767, while the artistic one reaches only index 1.
    win.k = v == ARTWORK ? 1.0f / (float)(win.r * win.r) : 65535.0f / (float)(win.r * (win.r + win.r));
    for (int i = 0; i < w * h; ++i)
        win.lum.push_back((uint16_t)Lum(q, &src[(size_t)i * 3]));
    return win;
}

// Calls f(W, Y1) for every window sample of (x, y), rows and columns ascending.
template <class F>
void Walk(const Window& win, int x, int y, F&& f)
{
    // Without panorama, a start above the picture is advanced onto the step grid: with r = 4, s =
    // 3 and y = 2, first goes from -4 to -1. In panorama mode it starts at row 0.
    int first = -win.r;
    if (y + first < 0)
        first = win.pano ? -y : first + ((-(y + first) + win.s - 1) / win.s) * win.s;
    // Rows never pass the bottom and never wrap.
    const int last = std::min(win.r, win.h - 1 - y);
    for (int dy = first; dy <= last; dy += win.s) {
        // Each row's half width comes from the record's lx at 500 + dy, which is why the window
        // needs the record after the run.
        const int E = win.q->lx[500 + dy];
        for (int dx = -E; dx <= E; dx += win.s) {
            int xx = x + dx;
            if (win.pano)
                xx = ((xx % win.w) + win.w) % win.w;
            else if (xx < 0 || xx >= win.w)
                continue;
            // The index is clamped to the table's last entry.
            const float W = RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * win.k))];
            f(W, (int)win.lum[(size_t)(y + dy) * win.w + xx]);
        }
    }
}

// Effect colour of pixel (x, y) by the operator's formula.
RZ_float3 Effect(Variant v, const Window& win, const Picture16& src, const std::vector<float>& curve, int x,
                 int y)
{
    const RZ_Params& p = *win.q;
    const uint16_t* px = &src[((size_t)y * win.w + x) * 3];
    const float cr = px[0] * C, cg = px[1] * C, cb = px[2] * C;
    // The inverse colour length adds 0.001, so black gives 1000 instead of dividing by zero.
    const float q = 1.0f / (std::sqrt(cr * cr + cg * cg + cb * cb) + 0.001f);
    const int Y0 = win.lum[(size_t)y * win.w + x];
    float G = 1.0f;
    if (v == ENHANCE) {
        float S = 0.0f, V = 0.0f;
        Walk(win, x, y, [&](float W, int Y1) {
            S += W * Bilateral(Y1 - Y0);
            V += W * Bilateral(Y1 - Y0) * SignedPow(Y1 - Y0, 0.0f, true);
        });
        // D is the bilateral-weighted mean of signed roots. With p[1][0] = 0 the gain J is exactly
        // 1, which the macro-detail case in FlatPicturesBlackAndMacroDetailZeroKeepEveryColour
        // relies on.
        const float D = V / S, u = p.p[1][0], t = p.p[2][0];
        const float J = (1 - u) + ((1 - t) * (1.3f * D + 1) + (D * q * 5 + 1) * t) * u;
        const float M = curve[Y0];
        return RZ_float3{cr * (1 - M) + cr * J * M, cg * (1 - M) + cg * J * M, cb * (1 - M) + cb * J * M};
    }
    if (v == COLOR) {
        // The exponent runs from 1 down to 0.5 as the slider rises, and the target colour comes
        // from row 3, entries 2..4.
        const float P = 1.0f - 0.5f * p.p[1][0], e = p.p[2][0];
        const float tr = p.p[3][2] + 0.001f, tg = p.p[3][3] + 0.001f, tb = p.p[3][4] + 0.001f;
        const float n = std::sqrt(tr * tr + tg * tg + tb * tb);
        const float delta = std::fabs(tr / n - cr * q) + std::fabs(tg / n - cg * q) + std::fabs(tb / n - cb * q);
        // H is positive only for colours close to the target. Pure red against a white target
        // gives delta near 1.58, and 0.47 to the 24th power is far below 0.1, so H < 0 and G stays
        // 1.
        const float H = (std::pow(1.0f - delta / 3.0f, 24.0f) - 0.1f) / 0.9f;
        if (H > 0.0f) {
            // S starts at 0.0001 so that U / S stays finite even with no sample.
            float S = 0.0001f, U = 0.0f;
            Walk(win, x, y, [&](float W, int Y1) {
                S += W * Bilateral(Y1 - Y0);
                U += W * Bilateral(Y1 - Y0) * SignedPow(Y1 - Y0, P, false);
            });
            const float J = U / S;
            G = (1 - H) + ((q * 5 * J + 1) * e + (J + 1) * (1 - e)) * H;
        }
    } else {
        // The artistic variant makes two passes: the first finds the bilateral-weighted mean
        // luminance Ya around Y0, and the second measures the differences against Ya instead of
        // Y0.
        const float P = 0.501f - 0.5f * p.p[1][0];
        float S1 = 0.0f, A = 0.0f;
        Walk(win, x, y, [&](float W, int Y1) {
            S1 += W * Bilateral(Y1 - Y0);
            A += W * Bilateral(Y1 - Y0) * (float)Y1;
        });
        // The mean is converted back to levels, rounded and clamped to 0..65535.
        const int Ya = std::min(65535, std::max(0, (int)(A * C / S1 * 65535.0f + 0.5f)));
        float S2 = 0.0f, U = 0.0f;
        Walk(win, x, y, [&](float W, int Y1) {
            S2 += W * Bilateral(Y1 - Ya);
            U += W * Bilateral(Y1 - Ya) * SignedPow(Y1 - Ya, P, false);
        });
        G = U / S2 + 1.0f;
    }
    // Every variant scales all three channels by one gain, so a black pixel stays black.
    return RZ_float3{cr * G, cg * G, cb * G};
}

uint16_t Clamped(float e)
{
    // The full-opacity reference clamps below 0 and above 1.
    return e < 0.0f ? 0 : (e > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * e));
}

// Rows of the operator with its sliders at a, b (and the target colour / curve of the case).
std::vector<std::vector<float>> Rows(Variant v, float radius, float a, float b, const std::vector<float>& curve,
                                     RZ_float3 target = {1, 1, 1}, float opacity = 100.0f)
{
    // The edge enhancer takes radius, two sliders, curve and layer; the hue enhancer puts the
    // target after two zeros in its fourth row; the artistic one ignores b.
    if (v == ENHANCE)
        return {{radius}, {a}, {b}, curve, Layer(0, opacity)};
    if (v == COLOR)
        return {{radius}, {a}, {b}, {0, 0, target.x, target.y, target.z}, Layer(0, opacity)};
    return {{radius}, {a}, Layer(0, opacity)};
}

// Runs the case's operator on src with q receiving the record after the run.
Picture16 RunEnhancer(Variant v, const Picture16& src, int w, int h, RZ_Params* q, bool inPlace = false)
{
    // A separate output is pre-filled with 7, so values the run leaves unwritten show up.
    Picture16 dst = inPlace ? src : Picture16(src.size(), 7);
    EXPECT_EQ(testsupport::RunKernelByName(kNames[v], w, h, inPlace ? dst.data() : src.data(), dst.data(), 6, 6, q),
              0);
    return dst;
}

TEST_F(Enhance, EachKernelMatchesTheScalarReferenceAtProbePixels)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        Variant v;
        int w, h;
        float radius, a, b;
        bool pano;
        float opacity;
    };
    const Case cases[] = {
        {ENHANCE, 13, 9, 0.006f, 0.6f, 0.1f, false, 100},  {ENHANCE, 13, 9, 0.04f, 1.0f, 0.7f, true, 100},
        {ENHANCE, 9, 1, 0.006f, 0.8f, 0.5f, true, 100},    {ENHANCE, 1, 6, 0.006f, 0.8f, 0.5f, false, 40},
        {COLOR, 13, 9, 0.006f, 0.5f, 0.2f, false, 100},    {COLOR, 13, 9, 0.04f, 1.0f, 0.9f, true, 100},
        {COLOR, 11, 7, 0.006f, 0.0f, 0.5f, false, 60},     {ARTWORK, 13, 9, 0.006f, 0.5f, 0, false, 100},
        {ARTWORK, 13, 9, 0.04f, 1.0f, 0, true, 100},       {ARTWORK, 9, 1, 0.01f, 0.2f, 0, false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kNames[c.v] << " " << c.w << "x" << c.h << " r " << c.radius << " a " << c.a
                                        << " b " << c.b << " pano " << c.pano << " opacity " << c.opacity);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        // Greyish noise so that the hue enhancer finds pixels near its (white) target.
        Picture16 src = testsupport::NoisePicture(c.w, c.h, 23);
        // Pulls each channel three quarters of the way to the pixel's mean: (30000, 10000, 20000)
        // has mean 20000 and becomes (22500, 17500, 20000).
        for (size_t i = 0; i < src.size(); i += 3) {
            const int m = (src[i] + src[i + 1] + src[i + 2]) / 3;
            for (int k = 0; k < 3; ++k)
                src[i + k] = (uint16_t)((m * 3 + src[i + k]) / 4);
        }
        RZ_Params q = testsupport::KernelRecord(c.w, c.h, Rows(c.v, c.radius, c.a, c.b, bell, {1, 1, 1}, c.opacity));
        const Picture16 out = RunEnhancer(c.v, src, c.w, c.h, &q);
        const Window win = WindowOf(q, src, c.w, c.h, c.pano, c.v);
        // Only the edge enhancer reads a masking curve.
        const std::vector<float> curve = c.v == ENHANCE ? CurveTable(bell) : std::vector<float>();
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            const RZ_float3 e = Effect(c.v, win, src, curve, x, y);
            const float ev[3] = {e.x, e.y, e.z};
            if (c.opacity >= 100.0f)
                return (int)Clamped(ev[ch]);
            const float o = c.opacity * 0.01f, s = src[((size_t)y * c.w + x) * 3 + ch] * C;
            return (int)(uint16_t)(int)(65535.0f * std::min(1.0f, std::max(0.0f, o * ev[ch] + (1 - o) * s)));
        });
    }
}

// Every pixel of out is its source value after the float conversion alone.
void ExpectKept(const Picture16& out, const Picture16& src)
{
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], Converted(src[i])) << "value " << i;
}

TEST_F(Enhance, FlatPicturesBlackAndMacroDetailZeroKeepEveryColour)
{
    const int w = 12, h = 8;
    const Picture16 flat = testsupport::FlatPicture(w, h, 40000, 21000, 9000);
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    Picture16 blackDots = testsupport::NoisePicture(w, h, 3);
    // Every third pixel is set to black.
    for (size_t i = 0; i < blackDots.size(); i += 9)
        blackDots[i] = blackDots[i + 1] = blackDots[i + 2] = 0;
    for (Variant v : {ENHANCE, COLOR, ARTWORK})
        for (bool pano : {false, true}) {
            SCOPED_TRACE(testing::Message() << kNames[v] << " pano " << pano);
            RZ_UI_SetPanoramaMode(pano ? 1 : 0);
            RZ_Params q = testsupport::KernelRecord(w, h, Rows(v, 0.006f, 1.0f, 0.5f, FlatCurve(1.0f)));
            ExpectKept(RunEnhancer(v, flat, w, h, &q), flat);
            // The record is rebuilt because each run writes into it.
            q = testsupport::KernelRecord(w, h, Rows(v, 0.006f, 1.0f, 0.5f, FlatCurve(1.0f)));
            ExpectKept(RunEnhancer(v, black, w, h, &q), black);
            q = testsupport::KernelRecord(w, h, Rows(v, 0.006f, 1.0f, 0.5f, FlatCurve(1.0f)));
            const Picture16 dots = RunEnhancer(v, blackDots, w, h, &q);
            for (size_t i = 0; i < blackDots.size(); i += 9)
                ASSERT_EQ(dots[i] + dots[i + 1] + dots[i + 2], 0) << "black pixel " << i / 3;
        }
    // Macro detail 0 and a masking curve at 0: the enhancer keeps the noise picture.
    const Picture16 noise = testsupport::NoisePicture(w, h, 8);
    // A first slider of 0 gives J = 1; a curve of 0 gives M = 0; both keep the picture.
    RZ_Params q = testsupport::KernelRecord(w, h, Rows(ENHANCE, 0.006f, 0.0f, 0.5f, FlatCurve(1.0f)));
    ExpectKept(RunEnhancer(ENHANCE, noise, w, h, &q), noise);
    q = testsupport::KernelRecord(w, h, Rows(ENHANCE, 0.006f, 1.0f, 0.5f, FlatCurve(0.0f)));
    ExpectKept(RunEnhancer(ENHANCE, noise, w, h, &q), noise);
}

TEST_F(Enhance, HueEnhancerBoostsGreysNearTheWhiteTargetAndLeavesPureRedAlone)
{
    // Left half a grey pattern, right half pure reds of several levels.
    const int w = 16, h = 6;
    Picture16 src((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = &src[((size_t)y * w + x) * 3];
            const uint16_t g = (uint16_t)(20000 + ((x * 7 + y * 13) % 5) * 6000);
            if (x < w / 2)
                p[0] = p[1] = p[2] = g;
            else {
                p[0] = g;
                p[1] = p[2] = 0;
            }
        }
    RZ_Params q = testsupport::KernelRecord(w, h, Rows(COLOR, 0.006f, 0.5f, 0.2f, {}));
    const Picture16 out = RunEnhancer(COLOR, src, w, h, &q);
    int greysChanged = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const size_t i = ((size_t)y * w + x) * 3 + ch;
                if (x >= w / 2)
                    ASSERT_EQ(out[i], Converted(src[i])) << "red pixel " << x << "," << y;
                else
                    greysChanged += out[i] != Converted(src[i]);
            }
    EXPECT_GT(greysChanged, 0);
}

// Grey levels a < b whose luminances differ by exactly one level.
void OneLevelApart(const RZ_Params& q, uint16_t* a, uint16_t* b)
{
    // Searches nearby greys, since the fixed-point luminance can map neighbouring levels to the
    // same value.
    for (int lo = 30000; lo < 30100; ++lo)
        for (int hi = lo + 1; hi < lo + 4; ++hi) {
            const uint16_t pa[3] = {(uint16_t)lo, (uint16_t)lo, (uint16_t)lo};
            const uint16_t pb[3] = {(uint16_t)hi, (uint16_t)hi, (uint16_t)hi};
            if (Lum(q, pb) - Lum(q, pa) == 1) {
                *a = (uint16_t)lo;
                *b = (uint16_t)hi;
                return;
            }
        }
    FAIL() << "no grey levels one luminance level apart";
}

TEST_F(Enhance, ANeighbourOneLevelDarkerReadsTheDifferenceZeroEntries)
{
    // The centre of a 3 x 3 picture, its neighbours one luminance level darker: the signed
    // root of difference 0 is 0, so the centre keeps its colour; one level brighter reads
    // the entries of +1 and moves it.
    const int w = 3, h = 3;
    RZ_Params q = testsupport::KernelRecord(w, h, Rows(ENHANCE, 0.002f, 1.0f, 0.0f, FlatCurve(1.0f)));
    uint16_t a = 0, b = 0;
    OneLevelApart(q, &a, &b);
    Picture16 darker = testsupport::FlatPicture(w, h, a, a, a);
    // Values 12..14 belong to pixel 4, the centre of the 3 x 3 picture.
    darker[12] = darker[13] = darker[14] = b;
    Picture16 brighter = testsupport::FlatPicture(w, h, b, b, b);
    brighter[12] = brighter[13] = brighter[14] = a;
    const Picture16 d = RunEnhancer(ENHANCE, darker, w, h, &q);
    EXPECT_EQ(d[12], Converted(b)) << "neighbours one level darker";
    q = testsupport::KernelRecord(w, h, Rows(ENHANCE, 0.002f, 1.0f, 0.0f, FlatCurve(1.0f)));
    const Picture16 e = RunEnhancer(ENHANCE, brighter, w, h, &q);
    EXPECT_LT(e[12], Converted(a)) << "neighbours one level brighter darken the centre";
}

TEST_F(Enhance, ArtisticSpatialScaleIsOneOverRSquared)
{
    // The artistic enhancer's weights are nearly flat (scale 1 / r^2: exp(-1/65535) at the
    // radius); the edge enhancer's are the Gaussian exp(-1/2) there.
    const int w = 64, h = 48;
    const Picture16 src = testsupport::NoisePicture(w, h, 2);
    for (Variant v : {ARTWORK, ENHANCE}) {
        RZ_Params q = testsupport::KernelRecord(w, h, Rows(v, 0.02f, 0.5f, 0.5f, FlatCurve(1.0f)));
        RunEnhancer(v, src, w, h, &q);
        const int r = 10;  // 500 x 0.02, step 1
        const float atRadius = localexp[RZ_LocalExpIndex(r, 0)];
        if (v == ARTWORK) {
            EXPECT_EQ(atRadius, RZ_exp_table[1]);
            EXPECT_EQ(localexp[RZ_LocalExpIndex(r, r)], RZ_exp_table[2]);
        } else {
            // For r = 10, r squared times 65535 / 200 gives index 32767.
            EXPECT_EQ(atRadius, RZ_exp_table[(int)(100.0f * (65535.0f / 200.0f))]);
        }
    }
}

TEST_F(Enhance, PanoramaWrapsColumnsButNeverRows)
{
    const int w = 24, h = 16;
    Picture16 src = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            src[((size_t)y * w + w - 1) * 3 + k] = 60000;
    Picture16 lastRow = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    for (size_t i = (size_t)(h - 1) * w * 3; i < lastRow.size(); ++i)
        lastRow[i] = 60000;
    for (Variant v : {ENHANCE, COLOR, ARTWORK})
        for (bool pano : {false, true}) {
            SCOPED_TRACE(testing::Message() << kNames[v] << " pano " << pano);
            RZ_UI_SetPanoramaMode(pano ? 1 : 0);
            RZ_Params q = testsupport::KernelRecord(w, h, Rows(v, 0.006f, 1.0f, 0.5f, FlatCurve(1.0f)));
            const Picture16 out = RunEnhancer(v, src, w, h, &q);
            // Column 0 can change only when wrapping brings in the bright column w - 1.
            EXPECT_EQ(out[0] != Converted(20000), pano) << "column 0";
            q = testsupport::KernelRecord(w, h, Rows(v, 0.006f, 1.0f, 0.5f, FlatCurve(1.0f)));
            const Picture16 rows = RunEnhancer(v, lastRow, w, h, &q);
            // Rows never wrap, so the bright bottom row cannot reach row 0.
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(rows[(size_t)x * 3], Converted(20000)) << "row 0 column " << x;
        }
}

TEST_F(Enhance, FamilyContract)
{
    const std::vector<float> layer = Layer();
    // The row counts passed, 5, 5 and 3, equal the rows each variant builds.
    for (const sharpentest::Contract& c :
         {sharpentest::Contract{kNames[ENHANCE], {{0.7f}, {0.6f}, {0.1f}, FlatCurve(1.0f), layer}, 5, false, 40, 30},
          sharpentest::Contract{kNames[COLOR], {{0.7f}, {0.5f}, {0.2f}, {0, 0, 1, 1, 1}, layer}, 5, false, 40, 30},
          sharpentest::Contract{kNames[ARTWORK], {{0.5f}, {0.5f}, layer}, 3, false, 40, 30}})
        sharpentest::ExpectContract(c);
}

TEST_F(Enhance, FullTaskAtNeutralBlendEqualsTheReducedTask)
{
    // A geometry row holding one additive set over the whole picture forces the full task.
    const int w = 20, h = 14;
    const Picture16 src = testsupport::NoisePicture(w, h, 31);
    for (Variant v : {ENHANCE, COLOR, ARTWORK}) {
        SCOPED_TRACE(kNames[v]);
        const RZ_Params rec = testsupport::KernelRecord(w, h, Rows(v, 0.01f, 0.7f, 0.4f, FlatCurve(1.0f)));
        RZ_Params full = rec;
        const float set[8] = {1, 4, 4, 1, 2, 1, 0.5f, 0.5f};
        // The set goes into the row right after the layer row: 5 for the five-row enhancers, 3 for
        // the artistic one.
        std::copy(set, set + 8, full.p[v == ARTWORK ? 3 : 5]);
        full.geometry_needed = 1;
        const Picture16 reduced = RunSharpen(kNames[v], src, w, h, rec);
        const Picture16 viaFull = RunSharpen(kNames[v], src, w, h, full);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(viaFull[i], reduced[i]) << "value " << i;
    }
}
}  // namespace
