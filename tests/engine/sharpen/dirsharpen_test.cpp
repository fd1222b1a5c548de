// Directional sharpening ("Bewegungsunschärfe reduzieren") against a plain scalar reference
// of its segment mean and power push; the segment rule, lines without length, strength 0,
// the panorama wrap and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/RZ_settings.h"
#include "core/RZ_system.h"
#include "frame/RZ_curves.h"
#include "sharpen/RZ_sharpen.h"
#include "sharpen/RZ_sharpencommon.h"
#include "sharpen_fixture.h"

namespace {

using sharpentest::Converted;
using sharpentest::CurveTable;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::Picture16;

constexpr float C = 1.5259022e-05f;
const char* const kName = "RZ_calcPixelDirSharpen";

using DirSharpen = sharpentest::DetailKernelTest;

struct Line {
    float x1, y1, x2, y2;
};

std::vector<std::vector<float>> Rows(float strength, Line l, const std::vector<float>& curve, float opacity = 100.0f)
{
    return {{strength}, {l.x1, l.y1, l.x2, l.y2}, curve, Layer(0, opacity)};
}

// Masked colour of (x, y) by the operator's formula, with the mean over the samples summed.
void Reference(const Picture16& src, int w, int h, const RZ_Params& p, const std::vector<float>& curve, bool pano,
               int x, int y, float out[3])
{
    const float dx = p.p[1][2] * w - p.p[1][0] * w, dy = p.p[1][3] * h - p.p[1][1] * h;
    const float vx = dx / 4, vy = dy / 4;
    const int u = (int)std::sqrt(vx * vx + vy * vy);
    const int g = std::max(1, (int)std::pow((float)std::max(u - 1000, 0), 0.125f));
    const int span = std::max(1, std::min(u, 500));
    const float b = (float)g / span;
    float px = x - dx / 8, py = y - dy / 8;
    int64_t sum[3] = {0, 0, 0};
    int K = 0;
    for (int k = 1; g * (k - 1) < span; ++k, ++K) {
        int col = (int)px;
        const int row = std::min(h - 1, std::max(0, (int)py));
        col = pano ? ((col % w) + w) % w : std::min(w - 1, std::max(0, col));
        for (int c = 0; c < 3; ++c)
            sum[c] += src[((size_t)row * w + col) * 3 + c];
        px += vx * b;
        py += vy * b;
    }
    const uint16_t* s = &src[((size_t)y * w + x) * 3];
    const float S[3] = {s[0] * C, s[1] * C, s[2] * C};
    const float mk = curve[(int)((p.lumr * S[0] + p.lumg * S[1] + p.lumb * S[2]) * 65535.0f) & 0xFFFF];
    for (int c = 0; c < 3; ++c) {
        const float mv = (float)sum[c] * (C * (1.0f / K));
        const int i = std::min(65535, (int)(std::fabs(mv - S[c]) * 65535.0f));
        const float t = std::pow(i * C, 0.65f);
        const float sharp = mv >= S[c] ? S[c] - t : S[c] + t;
        const float sv = sharp * p.p[0][0] + S[c] * (1 - p.p[0][0]);
        out[c] = S[c] * (1 - mk) + sv * mk;
    }
}

TEST_F(DirSharpen, MatchesTheScalarReferenceAtProbePixels)
{
    const std::vector<float> bell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};
    struct Case {
        int w, h;
        float strength;
        Line line;
        bool pano;
        float opacity;
    };
    const Case cases[] = {
        {40, 30, 0.5f, {0.4f, 0.55f, 0.6f, 0.45f}, false, 100},  // the default line
        {40, 30, 1.0f, {0.1f, 0.1f, 0.9f, 0.8f}, false, 100},
        {40, 30, 0.8f, {0.0f, 0.5f, 1.0f, 0.5f}, true, 100},
        {40, 30, 0.8f, {-0.5f, 0.5f, 1.5f, 0.6f}, true, 100},  // ends outside 0..1 in panorama mode
        {1, 9, 0.7f, {0.2f, 0.0f, 0.2f, 1.0f}, false, 100},
        {40, 30, 0.6f, {0.3f, 0.2f, 0.7f, 0.9f}, false, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " strength " << c.strength << " line " << c.line.x1
                                        << "," << c.line.y1 << " " << c.line.x2 << "," << c.line.y2 << " pano "
                                        << c.pano << " opacity " << c.opacity);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Picture16 src = testsupport::NoisePicture(c.w, c.h, 41);
        const RZ_Params rec = testsupport::KernelRecord(c.w, c.h, Rows(c.strength, c.line, bell, c.opacity));
        int rc = -9;
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, rec, &rc);
        ASSERT_EQ(rc, 0);
        const std::vector<float> curve = CurveTable(bell);
        sharpentest::ExpectProbesNearReference(out, src, c.w, c.h, [&](int x, int y, int ch) {
            float e[3];
            Reference(src, c.w, c.h, rec, curve, c.pano, x, y, e);
            const float o = c.opacity * 0.01f, s = src[((size_t)y * c.w + x) * 3 + ch] * C;
            return (int)(uint16_t)(int)(65535.0f * std::min(1.0f, std::max(0.0f, o * e[ch] + (1 - o) * s)));
        });
    }
}

TEST_F(DirSharpen, SegmentRule)
{
    // The default line on 1000 x 1000: v = (50, -25), u = w = 55 samples about a pixel apart.
    const RZ_DirSharpenSegment d = RZ_DirSharpenSegmentOf(400, 550, 600, 450, 1.0f);
    EXPECT_EQ(d.length, 55);
    EXPECT_EQ(d.span, 55);
    EXPECT_EQ(d.step, 1);
    EXPECT_EQ(d.samples, 55);
    EXPECT_FLOAT_EQ(d.stepx, 50.0f / 55.0f);
    EXPECT_FLOAT_EQ(d.stepy, -25.0f / 55.0f);
    // A preview at 0.1 spreads at most 50 samples over the whole quarter line.
    const RZ_DirSharpenSegment p = RZ_DirSharpenSegmentOf(0, 0, 2000, 0, 0.1f);
    EXPECT_EQ(p.span, 50);
    EXPECT_FLOAT_EQ(p.stepx * 50, 500.0f);
    // Quarter lines beyond 1256 pixels sample every 2nd position; the mean divides by the
    // samples summed (K = ceil(w / g)), never more than their count.
    const RZ_DirSharpenSegment l = RZ_DirSharpenSegmentOf(0, 0, 5028, 0, 1.0f);
    EXPECT_EQ(l.length, 1257);
    EXPECT_EQ(l.step, 2);
    EXPECT_EQ(l.span, 500);
    EXPECT_EQ(l.samples, 250);
    const RZ_DirSharpenSegment odd = RZ_DirSharpenSegmentOf(0, 0, 5028, 0, 0.999f);
    EXPECT_EQ(odd.span, 499);
    EXPECT_EQ(odd.samples, 250);
    EXPECT_FLOAT_EQ(odd.meanFactor * 250.0f * 65535.0f, 1.0f);
    // A line without length: one sample at the pixel.
    const RZ_DirSharpenSegment zero = RZ_DirSharpenSegmentOf(300, 300, 300, 300, 1.0f);
    EXPECT_EQ(zero.samples, 1);
    EXPECT_EQ(zero.stepx, 0.0f);
}

// The row-wise sums (both directional kernels) equal every pixel's own segment sums: the
// columns of a sample follow the float steps of the pixel, also where the positions cross
// a power of two (1024, 2048), start left of column 0, leave the picture or wrap.
TEST_F(DirSharpen, RowSumsEqualPixelSums)
{
    const int w = 2100, h = 7;
    const Picture16 src = sharpentest::WithSeededNoise(Picture16((size_t)w * h * 3, 30000), 7);
    struct Case {
        Line line;
        float scaling;
        bool pano;
    } const cases[] = {
        {{0, 0, 1200, -400}, 1.0f, false},    // mostly along the row, a row offset too
        {{0, 0, 1200, -400}, 1.0f, true},     // the same, columns wrapping
        {{0, 0, -333.3f, 5}, 1.0f, false},     // leftward, fractional steps
        {{0, 0, 7.7f, 900}, 1.0f, false},      // almost along the column
        {{0, 0, 8400, 3}, 1.0f, true},         // long: every 2nd position, wrapping twice
        {{0, 0, 8400, 3}, 0.37f, false},       // a preview's shorter span
        {{5, 5, 5, 5}, 1.0f, false},           // no length: the pixel itself
    };
    std::vector<int64_t> want((size_t)w * 3);
    for (const Case& c : cases) {
        const RZ_DirSharpenSegment g = RZ_DirSharpenSegmentOf(c.line.x1, c.line.y1, c.line.x2, c.line.y2, c.scaling);
        const RZ_DirSegmentRows rows(g, w, h, c.pano, 2);
        ASSERT_TRUE(rows.ok());
        for (int y : {0, 3, h - 1}) {
            const uint32_t* got = rows.Row(src.data(), y, 1);
            ASSERT_NE(got, nullptr);
            int bad = 0;
            for (int x = 0; x < w; ++x) {
                RZ_DirSegmentSums(g, src.data(), w, h, c.pano, x, y, &want[(size_t)x * 3]);
                for (int k = 0; k < 3; ++k)
                    bad += (int64_t)got[(size_t)x * 3 + k] != want[(size_t)x * 3 + k];
            }
            EXPECT_EQ(bad, 0) << "line " << c.line.x2 << "," << c.line.y2 << " scaling " << c.scaling
                              << " panorama " << c.pano << " row " << y;
        }
    }
}

TEST_F(DirSharpen, ZeroLengthLineStrengthZeroAndACurveOfZeroKeepThePicture)
{
    const int w = 30, h = 20;
    const Picture16 src = testsupport::NoisePicture(w, h, 6);
    const Line def = {0.4f, 0.55f, 0.6f, 0.45f};
    // A line without length: the mean is the pixel, the push 0; only the strength mix
    // v s + v (1 - s) can round a level away.
    struct Case {
        RZ_Params rec;
        int slack;
    };
    for (const Case& c : {Case{testsupport::KernelRecord(w, h, Rows(0.8f, {0.5f, 0.5f, 0.5f, 0.5f}, FlatCurve(1.0f))), 1},
                          Case{testsupport::KernelRecord(w, h, Rows(0.0f, def, FlatCurve(1.0f))), 0},
                          Case{testsupport::KernelRecord(w, h, Rows(0.8f, def, FlatCurve(0.0f))), 0}}) {
        const Picture16 out = RunSharpen(kName, src, w, h, c.rec);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], Converted(src[i]), c.slack) << "value " << i;
    }
}

TEST_F(DirSharpen, PanoramaWrapsColumnsButNeverRows)
{
    const int w = 24, h = 16;
    Picture16 lastColumn = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int k = 0; k < 3; ++k)
            lastColumn[((size_t)y * w + w - 1) * 3 + k] = 60000;
    Picture16 lastRow = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    std::fill(lastRow.begin() + (size_t)(h - 1) * w * 3, lastRow.end(), 60000);
    for (bool pano : {false, true}) {
        SCOPED_TRACE(pano);
        RZ_UI_SetPanoramaMode(pano ? 1 : 0);
        const RZ_Params across = testsupport::KernelRecord(w, h, Rows(1.0f, {0.2f, 0.5f, 0.8f, 0.5f}, FlatCurve(1.0f)));
        EXPECT_EQ(RunSharpen(kName, lastColumn, w, h, across)[0] != Converted(20000), pano);
        const RZ_Params down = testsupport::KernelRecord(w, h, Rows(1.0f, {0.5f, 0.0f, 0.5f, 1.0f}, FlatCurve(1.0f)));
        const Picture16 rows = RunSharpen(kName, lastRow, w, h, down);
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(rows[(size_t)x * 3], Converted(20000)) << "row 0 column " << x;
    }
}

TEST_F(DirSharpen, FamilyContract)
{
    sharpentest::ExpectContract(
        sharpentest::Contract{kName, Rows(0.5f, {0.4f, 0.55f, 0.6f, 0.45f}, FlatCurve(1.0f)), 4, false, 40, 30});
}

}  // namespace
