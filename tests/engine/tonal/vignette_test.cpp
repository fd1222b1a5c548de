// Brightness gradient, vignette and centre light against scalar references of their
// per-pixel formulas, full and reduced task, 1 and 8 threads; neutral settings, the zero-length
// line, grey tints, the exact centre; cancel.
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

using PositionKernelTest = TonalKernelTest;

// Clamps a float to a 16-bit index and truncates it. NaN and anything not above 0 give 0, because
// !(v > 0) is also true for NaN; for example -3 gives 0, 12.7 gives 12 and 70000 gives 65535.
int Idx(float v) { return !(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : (int)v; }

// TiltGamma of one pixel; full: channels 0..1 -> effect; reduced: levels -> levels.
void TiltRef(const RZ_Params& p, int w, int h, int x, int y, const uint16_t* s, bool full, float e[3],
             uint16_t r[3])
{
    // Gamma exponent from row 0. With 0.25 it is 0.75 × 1.8 + 0.1 = 1.45, which is above 1 and so
    // is cubed to about 3.05. With 0.5 it is exactly 1, so the gamma step changes nothing; the
    // neutral test relies on this. With 0.9 it is 0.28, which brightens.
    float m = (1.0f - p.p[0][0]) * 1.8f + 0.1f;
    if (m > 1.0f)
        m = m * m * m;
    // Exponent applied to the squared distance. Row 1 at 0.5 gives 1, which grades by the squared
    // distance; 0 gives 0.5, which grades by the plain distance.
    const float hexp = (2.0f * p.p[1][0] + 1.0f) * 0.5f;
    const float x1 = p.p[2][0], y1 = p.p[2][1], ex = p.p[2][2] - x1, ey = p.p[2][3] - y1;
    const float l2 = ex * ex + ey * ey;
    // Reciprocal of the squared line length. A zero-length line takes the fixed factor instead;
    // there ex = ey = 0, so t is 0 and px, py become the plain offset from the point, which makes
    // the grading radial. A NaN length keeps 1 / l2.
    const float q = (l2 > 0.0f || std::isnan(l2)) ? 1.0f / l2 : 999.99994f;
    float X, Y, t;
    // Check compares bit for bit, so each branch keeps its own order of float operations. The full
    // task multiplies the reciprocal of w by x. The reduced task adds 1/w once per column and
    // projects with differences taken first.
    if (full) {
        X = (1.0f / (float)w) * (float)x;
        Y = (float)y / (float)h;
        t = (ex * X + ey * Y - (y1 * ey + x1 * ex)) * q;
    } else {
        X = 0.0f;
        for (int i = 0; i < x; ++i)
            X += 1.0f / (float)w;
        Y = (float)y / (float)h;
        t = ((X - x1) * ex + (Y - y1) * ey) * q;
    }
    // Offset of the pixel from its projection onto the line. H is that distance raised to 2 × hexp
    // and capped at 1; H = 0 on the line leaves the channel unchanged.
    const float px = X - x1 - t * ex, py = Y - y1 - t * ey;
    const float H = std::min(1.0f, std::pow(px * px + py * py, hexp));
    for (int c = 0; c < 3; ++c) {
        if (full) {
            // Full task: the gamma is applied to the channel quantised to whole levels, then mixed
            // with the unquantised channel by H.
            const float ch = s[c] * K;
            e[c] = H * std::pow((float)(int)(65535.0f * ch) * K, m) + (1.0f - H) * ch;
        } else {
            // Reduced task: H becomes a weight out of 16384, and the gamma of the level is
            // computed with level 0 lifted to 1. The mix is done in fixed point; for example H =
            // 0.5 gives a = 8192, so the result is half the source plus half the gamma value,
            // shifted right by 14.
            const int a = H > 1.0f ? 16384 : (int)(H * 16384.0f);
            const int tab = (int)(65535.0f * std::pow((float)std::max(1, (int)s[c]) * K, m));
            r[c] = (uint16_t)(((16384 - a) * (int)s[c] + a * tab) >> 14);
        }
    }
}

// Pixel position relative to the centre in rows 3 (fractions of the width and height). Each axis
// is scaled between side/min side (a = 0) and 1 (a = 1). For 63 × 41 with a = 0, x is scaled by
// 63/41, about 1.54, and y by 1.
void Offset(const RZ_Params& p, int w, int h, int x, int y, float a, float* xs, float* ys)
{
    const float mn = (float)std::min(w, h);
    *xs = ((float)x * (1.0f / (float)w) - p.p[3][0]) * (((float)w / mn) * (1.0f - a) + a);
    *ys = ((float)y * (1.0f / (float)h) - p.p[3][1]) * (((float)h / mn) * (1.0f - a) + a);
}

// Vignette of one pixel on channels c (0..1 in the full task, levels raised to 1 in the reduced).
void VignetteRef(const RZ_Params& p, int w, int h, int x, int y, float c[3])
{
    // Signed strength 3.9 × (row 0 − 0.5). Row 0 at 0.45 gives −0.195 and 1.0 gives 1.95. At 0.5 k
    // is 0, so Z is 0 and the channels stay as they are.
    const float o = p.p[0][0] - 0.5f;
    const float k = 3.9f * (o > 0 ? 1.0f : o < 0 ? -1.0f : 0.0f) * std::fabs(o);
    const float sharp = 1.0f + 5.0f * p.p[1][0];
    float xs, ys;
    Offset(p, w, h, x, y, p.p[2][0], &xs, &ys);
    // L is floored at 0.05, so R ≥ L and L/R lies in 0..1; it is 1 exactly at the centre. The
    // ratio is quantised to a level before being raised to 3 × sharp².
    const float L = std::max(2.0f - std::fabs(k), 0.05f);
    const float R = std::sqrt(xs * xs + ys * ys + L * L);
    float U = std::pow((float)Idx(L / R * 65535.0f) * K, 3.0f * sharp * sharp);
    // Weight of the original colour against the tinted luminance: U at or above 0.75 keeps the
    // colour fully, and U at or below 0.25 uses only the tint.
    const float V = std::min(1.0f, std::max(0.0f, (U - 0.25f) * 2.0f));
    const float tr = p.p[4][2], tg = p.p[4][3], tb = p.p[4][4];
    // A grey tint (all three equal, including 0,0,0) turns the tint off. Yellow, cyan and magenta
    // still count as tints because one pair differs.
    const bool tint = tr != tg || tg != tb;
    const float tc[3] = {tr, tg, tb};
    const float lum = p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2];
    // A positive k brightens, so the falloff factor is inverted.
    if (k > 0.0f)
        U = 1.0f / U;
    const float Z = std::sqrt(std::fabs(2.0f * k));
    for (int i = 0; i < 3; ++i) {
        const float t = tint ? V * c[i] + (1.0f - V) * (lum * tc[i]) : c[i];
        c[i] = c[i] * (1.0f - Z) + t * Z * U;
    }
}

// Exponent applied to each channel. Inside a distance of 0.5 from the centre it runs from 1 − ce
// at the centre to 1 at 0.5. Row 0 at 1 gives ce = 1, which gives exponent 0 at the centre, so the
// pixel becomes white. Further out it is ((0.5 − u) clamped to 0..1 × ed + 1) cubed, and row 1 at
// 0.5 gives ed = 0, which gives exponent 1.
float CenterPowerRef(const RZ_Params& p, int w, int h, int x, int y)
{
    const float ce = 2.0f * p.p[0][0] - 1.0f, ed = (1.0f - p.p[1][0]) * 2.0f - 1.0f;
    float xs, ys;
    Offset(p, w, h, x, y, p.p[2][0], &xs, &ys);
    const float dist = std::sqrt(xs * xs + ys * ys);
    const float u = 1.0f - (2.0f * dist - 0.5f);
    if (u > 0.5f)
        return 1.0f - std::min(1.0f, std::max(0.0f, u - 0.5f)) * ce;
    const float b = std::min(1.0f, std::max(0.0f, 1.0f - (u + 0.5f))) * ed + 1.0f;
    return b * b * b;
}

// ComboRow is the row holding the layer mode and the opacity for each kernel; it comes right after
// that kernel's parameter rows, and the geometry set goes in the row after it.
enum Kind { kTilt, kVignette, kCenter };
const char* Name(Kind k)
{
    return k == kTilt ? "RZ_calcPixelTiltGamma" : k == kVignette ? "RZ_calcPixelVignette" : "RZ_calcPixelCenterLight";
}
int ComboRow(Kind k) { return k == kTilt ? 3 : k == kVignette ? 5 : 4; }

// Expected output of one pixel.
void Expected(Kind k, const RZ_Params& p, int w, int h, int x, int y, const uint16_t* s, bool full, int mode,
              float o, float g, uint16_t out[3])
{
    float e[3];
    if (k == kTilt) {
        TiltRef(p, w, h, x, y, s, full, e, out);
    } else if (k == kVignette) {
        for (int c = 0; c < 3; ++c)
            e[c] = full ? s[c] * K : std::max(1.0f, (float)s[c]);
        VignetteRef(p, w, h, x, y, e);
        if (!full)
            for (int c = 0; c < 3; ++c)
                out[c] = (uint16_t)Idx(e[c]);
    } else {
        const float pw = CenterPowerRef(p, w, h, x, y);
        for (int c = 0; c < 3; ++c) {
            e[c] = std::pow(s[c] * K, pw);
            if (!full)
                out[c] = (uint16_t)Idx(65535.0f * e[c]);
        }
    }
    if (full)
        for (int c = 0; c < 3; ++c)
            out[c] = Compose(s[c], e[c], mode, o, g);
}

// Builds a record from the parameter rows, then places the mode and opacity row, and optionally a
// geometry set, after them.
RZ_Params Record(Kind k, int w, int h, const std::vector<std::vector<float>>& rows, int mode, float opacity,
                 bool geometry)
{
    RZ_Params p = KernelRecord(w, h, rows);
    SetCombo(&p, ComboRow(k), mode, opacity);
    if (geometry)
        AddGeometrySet(&p, ComboRow(k) + 1);
    return p;
}

void Check(Kind k, const Picture16& src, int w, int h, const RZ_Params& p)
{
    const int mode = (int)p.p[ComboRow(k)][0];
    const float o = p.p[ComboRow(k)][1] * 0.01f;
    const bool geometry = p.p[ComboRow(k) + 1][0] != 0.0f;
    // Chooses the full task when any of these hold: a layer mode above 0, an opacity below 100 %,
    // or geometry; otherwise the reduced task.
    const bool full = mode > 0 || o < 1.0f || geometry;
    Picture16 first;
    for (int threads : {1, 8}) {
        testsupport::ThreadCountScope scope(threads);
        RZ_Params q = p;
        // The destination is pre-filled with 5, so pixels the kernel does not write show up as
        // mismatches.
        Picture16 dst(src.size(), 5);
        ASSERT_EQ(RunKernelByName(Name(k), w, h, src.data(), dst.data(), 6, 6, &q), 0);
        // The 1-thread result is checked against the reference, and the 8-thread result must equal
        // it exactly.
        if (threads == 8) {
            EXPECT_TRUE(dst == first) << Name(k) << ": 8 threads differ from 1";
            continue;
        }
        first = dst;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = ((size_t)y * w + x) * 3;
                // The geometry opacity is read from q, the record the kernel ran with.
                const float g = geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, ComboRow(k) + 1, &q) : 1.0f;
                uint16_t want[3];
                Expected(k, p, w, h, x, y, &src[i], full, mode, o, g, want);
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(dst[i + c], want[c]) << Name(k) << " at " << x << "," << y << " ch " << c;
            }
    }
}

}  // namespace

TEST_F(PositionKernelTest, KernelsFollowTheReferenceInBothTasks)
{
    const int w = 63, h = 41;
    const Picture16 src = NoisePicture(w, h, 44);
    struct Case {
        Kind k;
        std::vector<std::vector<float>> rows;
        int mode;
        float opacity;
        bool geometry;
    };
    // Tilt rows are gamma, hardness and the line (x1, y1, x2, y2). Vignette rows are strength,
    // sharpness, aspect, centre and the tint in entries 2..4. Centre light rows are centre, edge,
    // aspect and centre point. A mode of 1, an opacity below 100 or geometry selects the full
    // task.
    const std::vector<Case> cases = {
        {kTilt, {{0.25f}, {0.5f}, {0.1f, 1.0f, 0.9f, 1.0f}}, 0, 100.0f, false},
        {kTilt, {{0.9f}, {0.1f}, {0.2f, 0.1f, 0.7f, 0.8f}}, 1, 60.0f, true},
        {kTilt, {{0.0f}, {0.0f}, {0.4f, 0.6f, 0.4f, 0.6f}}, 0, 100.0f, false},  // zero-length line
        {kTilt, {{0.6f}, {1.0f}, {0.4f, 0.6f, 0.4f, 0.6f}}, 0, 90.0f, false},
        {kVignette, {{0.45f}, {0.1f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}}, 0, 100.0f, false},
        {kVignette, {{0.0f}, {0.6f}, {0.0f}, {0.3f, 0.7f}, {0, 0, 1.0f, 0.6f, 0.2f}}, 0, 100.0f, false},
        {kVignette, {{1.0f}, {0.3f}, {1.0f}, {0.6f, 0.4f}, {0, 0, 0.2f, 0.5f, 0.9f}}, 1, 70.0f, true},
        {kVignette, {{0.8f}, {0.0f}, {0.3f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.5f, 0.5f}}, 0, 100.0f, false},
        {kCenter, {{0.6f}, {0.4f}, {0.5f}, {0.5f, 0.5f}}, 0, 100.0f, false},
        {kCenter, {{1.0f}, {0.0f}, {0.0f}, {0.3f, 0.6f}}, 1, 80.0f, true},
        {kCenter, {{0.1f}, {0.9f}, {1.0f}, {0.5f, 0.5f}}, 0, 100.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Name(c.k)) + " case " + std::to_string(&c - cases.data()));
        Check(c.k, src, w, h, Record(c.k, w, h, c.rows, c.mode, c.opacity, c.geometry));
    }
}

TEST_F(PositionKernelTest, NeutralSettingsKeepTheLevels)
{
    int w, h;
    const Picture16 src = AllLevelsPicture(&w, &h);
    struct Case {
        Kind k;
        std::vector<std::vector<float>> rows;
    } cases[] = {{kTilt, {{0.5f}, {0.3f}, {0.1f, 0.2f, 0.9f, 0.7f}}},
                 {kVignette, {{0.5f}, {0.3f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 1.0f, 0.2f, 0.3f}}},
                 {kCenter, {{0.5f}, {0.5f}, {0.5f}, {0.4f, 0.5f}}}};
    for (const Case& c : cases)
        for (float opacity : {100.0f, 99.0f}) {
            SCOPED_TRACE(std::string(Name(c.k)) + " opacity " + std::to_string(opacity));
            RZ_Params p = Record(c.k, w, h, c.rows, 0, opacity, false);
            Picture16 dst(src.size());
            ASSERT_EQ(RunKernelByName(Name(c.k), w, h, src.data(), dst.data(), 6, 6, &p), 0);
            for (size_t i = 0; i < src.size(); ++i) {
                ASSERT_LE(std::abs((int)dst[i] - (int)src[i]), 1) << i << ": " << src[i] << " -> " << dst[i];
                // The reduced vignette raises every level to at least 1.
                if (opacity == 100.0f && c.k == kVignette && src[i] == 0) {
                    ASSERT_EQ(dst[i], 1);
                }
            }
        }
}

TEST_F(PositionKernelTest, ZeroLengthLineGradesRadiallyAndGreyTintsApplyNone)
{
    const int w = 40, h = 40;
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    // p[0][0] = 0.9 gives an exponent of 0.28, which brightens with distance from the point (0.5,
    // 0.5). Column 20 of 40 lies exactly on it.
    RZ_Params p = Record(kTilt, w, h, {{0.9f}, {0.3f}, {0.5f, 0.5f, 0.5f, 0.5f}}, 0, 100.0f, false);
    Picture16 dst(flat.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelTiltGamma", w, h, flat.data(), dst.data(), 6, 6, &p), 0);
    // Mirror pixels about the point (10 and 30 columns, rows alike) lie at equal distances.
    for (int y : {5, 20, 33})
        EXPECT_EQ(dst[((size_t)y * w + 10) * 3], dst[((size_t)y * w + 30) * 3]) << y;
    EXPECT_EQ(dst[((size_t)10 * w + 20) * 3], dst[((size_t)30 * w + 20) * 3]);
    EXPECT_EQ(dst[((size_t)20 * w + 20) * 3], 30000);  // on the point: no gamma
    EXPECT_GT(dst[0], 30000);                          // far away: brightened

    const Picture16 src = NoisePicture(w, h, 2);
    // Only the tint changes between these runs, so equal pictures show that a grey tint has no
    // effect.
    auto vignette = [&](float r, float g, float b) {
        RZ_Params q = Record(kVignette, w, h, {{0.2f}, {0.4f}, {0.5f}, {0.5f, 0.5f}, {0, 0, r, g, b}}, 0, 100.0f, false);
        Picture16 out(src.size());
        EXPECT_EQ(RunKernelByName("RZ_calcPixelVignette", w, h, src.data(), out.data(), 6, 6, &q), 0);
        return out;
    };
    const Picture16 white = vignette(1, 1, 1);
    EXPECT_TRUE(vignette(0, 0, 0) == white);
    EXPECT_TRUE(vignette(0.4f, 0.4f, 0.4f) == white);
    EXPECT_FALSE(vignette(1.0f, 0.5f, 0.2f) == white);
}

// A tint with two equal components is still a colour: yellow, cyan and magenta, each with
// one pair of equal components, tint the darkened parts in both tasks.
TEST_F(PositionKernelTest, TintsWithTwoEqualComponentsAreColours)
{
    const int w = 40, h = 40;
    const Picture16 src = NoisePicture(w, h, 2);
    auto rows = [](float r, float g, float b) {
        return std::vector<std::vector<float>>{{0.2f}, {0.4f}, {0.5f}, {0.5f, 0.5f}, {0, 0, r, g, b}};
    };
    // Each tint has one equal pair and one differing pair, so the tint test in the reference is
    // true for all three.
    const float tints[][3] = {{1.0f, 1.0f, 0.2f}, {0.2f, 1.0f, 1.0f}, {1.0f, 0.2f, 1.0f}};
    for (float opacity : {100.0f, 70.0f}) {  // reduced and full task
        RZ_Params grey = Record(kVignette, w, h, rows(1, 1, 1), 0, opacity, false);
        Picture16 untinted(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelVignette", w, h, src.data(), untinted.data(), 6, 6, &grey), 0);
        for (const auto& t : tints) {
            SCOPED_TRACE(std::to_string(t[0]) + "," + std::to_string(t[1]) + "," + std::to_string(t[2]) +
                         " opacity " + std::to_string(opacity));
            const RZ_Params p = Record(kVignette, w, h, rows(t[0], t[1], t[2]), 0, opacity, false);
            Check(kVignette, src, w, h, p);
            // A second run on a copy, compared with the white-tint picture, shows the tint visibly
            // changes the output.
            RZ_Params q = p;
            Picture16 tinted(src.size());
            ASSERT_EQ(RunKernelByName("RZ_calcPixelVignette", w, h, src.data(), tinted.data(), 6, 6, &q), 0);
            EXPECT_FALSE(tinted == untinted);
        }
    }
}

TEST_F(PositionKernelTest, CenterLightBrightensTheExactCentreToWhite)
{
    const int w = 41, h = 21;  // the centre exactly on pixel (20, 10)
    const Picture16 src = testsupport::FlatPicture(w, h, 0, 1000, 20000);
    for (float opacity : {100.0f, 99.9999f}) {
        // The centre is written as 20 × (1/41) and 10 × (1/21), the same products the kernel forms
        // for that pixel, so the offset is exactly 0. Row 0 = 1 then gives exponent 0 and white.
        // An opacity of 99.9999 forces the full task, which may round to 65534.
        RZ_Params p = Record(kCenter, w, h, {{1.0f}, {0.5f}, {0.0f}, {20.0f * (1.0f / 41.0f), 10.0f * (1.0f / 21.0f)}}, 0, opacity,
                             false);
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelCenterLight", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        const size_t c = ((size_t)10 * w + 20) * 3;
        EXPECT_GE(dst[c], 65534);
        EXPECT_GE(dst[c + 1], 65534);
        EXPECT_GE(dst[c + 2], 65534);
        EXPECT_EQ(dst[0], 0);  // the corner keeps its black (edge power 1)
    }
}

TEST_F(PositionKernelTest, CancelLeavesNoPartialPicture)
{
    const int w = 48, h = 300;
    const Picture16 src = NoisePicture(w, h, 12);
    // The records are indexed by Kind, so their order must follow the enum. Each one carries
    // geometry.
    const RZ_Params records[] = {Record(kTilt, w, h, {{0.1f}, {0.4f}, {0.1f, 0.1f, 0.9f, 0.6f}}, 0, 100.0f, true),
                                 Record(kVignette, w, h, {{0.2f}, {0.4f}, {0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}}, 0,
                                        100.0f, true),
                                 Record(kCenter, w, h, {{0.8f}, {0.3f}, {0.5f}, {0.5f, 0.5f}}, 0, 100.0f, true)};
    for (Kind k : {kTilt, kVignette, kCenter}) {
        // The uncancelled result, from a destination pre-filled with 7, is the picture a cancel
        // must not partly overwrite; both a cancel before the run and one during it are tried.
        Picture16 complete(src.size(), 7);
        RZ_Params q = records[k];
        ASSERT_EQ(RunKernelByName(Name(k), w, h, src.data(), complete.data(), 6, 6, &q), 0);
        for (bool before : {true, false})
            ExpectCancelLeavesNoPartialPicture(Name(k), w, h, src, records[k], complete, before);
    }
}
