// Brightness/contrast/gamma, grey conversion and the local-percentile black and white
// conversion against scalar references, with the masking curve, layer, geometry, the
// window at the picture's edges and in panorama mode, failures and cancel.
#include "frame/RZ_curves.h"
#include "tonal/RZ_basictools.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

// Twelve control points of the masking curve, rising from 0 to 1 with a step held at 0.8.
// CurveTable turns them into the per-level table that the references index through Level. The same
// points go into the record as the operator's mask row.
const std::vector<float> kRisingMask = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.8f, 0.8f, 0.9f, 1.0f, 1.0f};

// Maps a luminance in 0..1 to a mask-table index 0..65535 by truncation, clamped at both ends;
// e.g. L = 0.5 gives 32767.5, which becomes 32767.
int Level(float L)
{
    const float v = 65535.0f * L;
    return v <= 0.0f ? 0 : v >= 65535.0f ? 65535 : (int)v;
}

// The 16-bit level an uncomposed result is expected to have: 65535 x v truncated, with 0 below and
// 65535 at or above full scale; e.g. v = 0.5 gives 32767.
uint16_t Out(float v)
{
    return v <= 0.0f ? 0 : 65535.0f * v >= 65535.0f ? 65535 : (uint16_t)(int)(65535.0f * v);
}

using BasicToolsTest = TonalKernelTest;

// BasicTools effect of one pixel (reference).
void BasicReference(const uint16_t* px, float bs, float cs, float gs, const std::vector<float>& mask,
                    const RZ_Params& p, float out[3])
{
    // The brightness slider 0..1 becomes an offset of -1..1 (0.5 gives 0), and the contrast slider
    // becomes a factor of 0..2 (0.5 gives 1).
    const float b = 2.0f * (bs - 0.5f), c = 2.0f * cs;
    // The gamma slider maps linearly from 1.995 (gs 0) to 0.005 (gs 1), with 1.0 at gs 0.5. Values
    // of 1 or more are squared, so gs 0 gives an exponent of about 3.98.
    const float f = (1.0f - gs) * 1.99f + 0.005f;
    const float e = f >= 1.0f ? f * f : f;
    const float s[3] = {px[0] * K, px[1] * K, px[2] * K};
    // The mask weight comes from the pixel's luminance under the record's luminance weights. A
    // weight of 0 leaves the pixel unchanged through both blends below.
    const float w = mask[Level(p.lumr * s[0] + p.lumg * s[1] + p.lumb * s[2])];
    for (int k = 0; k < 3; ++k) {
        // Brightness is added in proportion to the weight, contrast is scaled around 0.5, and the
        // result is blended with the source by the weight.
        const float t = ((s[k] + b * w - 0.5f) * c + 0.5f) * w + s[k] * (1.0f - w);
        // The intermediate is rounded to a 16-bit level and clamped, so the gamma step below
        // starts from the same quantised level as the kernel.
        const int n = t < 0.0f ? 0 : t > 1.0f ? 65535 : (int)(65535.0f * t + 0.5f);
        // Gamma is applied to that quantised level, and the result is blended with the source by
        // the weight a second time.
        out[k] = s[k] * (1.0f - w) + w * std::pow((float)n * K, e);
    }
}

}  // namespace

// Three cases are run at 1 and at 8 threads: two plain ones compared through Out, and one with
// mode 1, 70 % opacity and a geometry set, compared through Compose. Every fourth pixel is
// checked.
TEST_F(BasicToolsTest, BrightnessContrastGammaFollowTheReference)
{
    const int w = 47, h = 39;
    const Picture16 src = NoisePicture(w, h, 31);
    const std::vector<float> mask = CurveTable(kRisingMask);
    struct Case {
        float b, c, g;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{0.7f, 0.65f, 0.3f, 0, 100.0f, false},
                 {0.2f, 0.9f, 0.8f, 0, 100.0f, false},
                 {0.6f, 0.4f, 0.55f, 1, 70.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.c) + " " + std::to_string(c.g));
        RZ_Params p = KernelRecord(w, h, {{c.b}, {c.c}, {c.g}, kRisingMask});
        // The combination settings go into row 4, after the four operator rows (brightness,
        // contrast, gamma, mask).
        SetCombo(&p, 4, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 5);
        // Any blend mode, opacity below 100 or geometry means the result is composed with the
        // source, so the expectation goes through Compose instead of Out.
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            // Each run gets a fresh copy of the record, so one run's changes reach neither the
            // next run nor the reference, which reads p.
            RZ_Params q = p;
            // Filled with 7 so that any value the kernel does not write stands out against the
            // expectation.
            Picture16 dst(src.size(), 7);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelBasicTools", w, h, src.data(), dst.data(), 6, 6, &q), 0);
            for (size_t i = 0; i < src.size(); i += 3 * 4) {
                float e[3];
                BasicReference(&src[i], c.b, c.c, c.g, mask, p, e);
                const int x = (int)((i / 3) % w), y = (int)((i / 3) / w);
                // The geometry opacity is read from the record as the run left it (q).
                const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, 5, &q) : 1.0f;
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(dst[i + ch], full ? Compose(src[i + ch], e[ch], c.mode, c.opacity * 0.01f, g) : Out(e[ch]))
                        << i << " ch " << ch << " threads " << threads;
            }
        }
    }
}

// With every slider at 0.5 the brightness offset is 0, contrast is 1 and the gamma exponent is
// 1.0. Each value i then only passes through the 16-bit rounding and must stay within one level of
// i, with either mask.
TEST_F(BasicToolsTest, BasicToolsDefaultsStayWithinOneLevel)
{
    int w, h;
    const Picture16 src = AllLevelsPicture(&w, &h);
    for (const std::vector<float>& mask : {kFlatCurve, kRisingMask}) {
        RZ_Params p = KernelRecord(w, h, {{0.5f}, {0.5f}, {0.5f}, mask, {0.0f, 100.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBasicTools", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        for (int i = 0; i < 65536; ++i)
            ASSERT_LE(std::abs((int)dst[i] - i), 1) << "level " << i;
    }
}

TEST_F(BasicToolsTest, GreyscaleWeighsTheHues)
{
    const int w = 8, h = 1;
    Picture16 src = {65535, 65535, 65535, 0, 0, 0, 60000, 0, 0, 30000, 30000, 30000,
                     0, 50000, 0, 40000, 40000, 0, 0, 0, 50000, 12000, 34000, 56000};
    {
        // Sliders become hue weights at twice their value (0.5 gives 1, 0.9 gives 1.8). Row 0 acts
        // on red, row 2 on green and row 4 on blue, as the checks below show.
        RZ_Params p = KernelRecord(w, h, {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.0f, 100.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelGreyscale", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        // For white, the channel sum 196605 times 0.3333 is 65528.4, truncated to 65528.
        EXPECT_EQ(dst[0], 65528);
        EXPECT_EQ(dst[3], 0);
        EXPECT_EQ(dst[9], (int)(90000.0f * 0.3333f));   // grey keeps 0.9999 of its level
        EXPECT_EQ(dst[6], (int)(60000.0f * 0.3333f));   // pure red at weight 1
        // Every output pixel must be grey, with all three channels equal.
        for (size_t i = 0; i < src.size(); i += 3)
            EXPECT_TRUE(dst[i] == dst[i + 1] && dst[i] == dst[i + 2]);
    }
    {
        RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.5f}, {0.9f}, {0.5f}, {0.2f}, {0.5f}, {0.0f, 100.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelGreyscale", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(dst[6], 0) << "pure red with \"Rotanteil\" 0 turns black";
        EXPECT_EQ(dst[12], std::min(65535, (int)(1.8f * 50000.0f * 0.3333f)));  // pure green, weight 1.8
        EXPECT_EQ(dst[18], (int)(0.4f * 50000.0f * 0.3333f));                   // pure blue, weight 0.4
        // Yellow (60 degrees) takes weight 1 (yellow slider 0.5).
        EXPECT_EQ(dst[15], (int)(80000.0f * 0.3333f));
        // (12000, 34000, 56000): hue 210 degrees, between cyan (1) and blue (0.4).
        const float S = 44000.0f / 56000.0f, H = 60.0f * ((12000.0f - 34000.0f) / 44000.0f + 4.0f);
        // The weight is interpolated linearly between cyan at 180 degrees and blue at 240: 30 x 1
        // + 30 x 0.4 = 42, divided by 60 below to give 0.7.
        const float I = (240.0f - H) * 1.0f + (H - 180.0f) * 0.4f;
        // The hue weight is blended with 1 by saturation: 0.786 x 0.7 + 0.214 gives about 0.764.
        // That factor scales the channel sum 102000 x 0.3333.
        EXPECT_EQ(dst[21], (int)((S * I * 0.016666668f + (1.0f - S)) * (102000.0f * 0.3333f)));
    }
    {
        // Full task: grey times 1/65535, composed with mode 1 at 50 %.
        RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {1.0f, 50.0f}});
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelGreyscale", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        const float grey = 90000.0f * 0.3333f;
        EXPECT_EQ(dst[9], Compose(30000, grey * K, 1, 0.5f, 1.0f));
        // With the red weight at 0, the pure red pixel's grey is 0 before it is composed.
        EXPECT_EQ(dst[6], Compose(60000, 0.0f, 1, 0.5f, 1.0f));
    }
}

namespace {

// Black and white effect of pixel (x, y), scalar: the window of rows -r..r and columns
// -E..E (E = lx[500 + dy]) on the step grid, clipped or wrapped.
void BlackWhiteReference(const Picture16& src, int w, int h, int x, int y, const RZ_Params& q, int r, int step,
                         float a, bool panorama, const std::vector<float>& mask, float out[3])
{
    // Luminance in fixed point: the weights are scaled to 14 bits, the products are summed in 64
    // bits, shifted back and clamped, then the top 8 bits give one of 256 bins. A grey of 10280
    // lands in bin 40 and a grey of 100 in bin 0.
    auto lum8 = [&](int xx, int yy) {
        const uint16_t* p = &src[((size_t)yy * w + xx) * 3];
        const int wr = (int)(16384.0f * q.lumr), wg = (int)(16384.0f * q.lumg), wb = (int)(16384.0f * q.lumb);
        return (int)(std::min<int64_t>(65535, ((int64_t)wr * p[0] + (int64_t)wg * p[1] + (int64_t)wb * p[2]) >> 14) >> 8);
    };
    std::vector<int> bins(256, 0);
    int n = 0;
    // In panorama mode the rows start at the top edge (max(-r, -y)), which shifts the step grid
    // for pixels near the top. Otherwise the grid starts at -r and rows above the top are skipped.
    const int first = panorama ? std::max(-r, -y) : -r;
    for (int dy = first; dy <= r; dy += step) {
        if (y + dy > h - 1)
            break;
        if (y + dy < 0)
            continue;
        // The half-width of window row dy comes from the outline table lx, which is centred at
        // index 500.
        const int E = q.lx[500 + dy];
        for (int dx = -E; dx <= E; dx += step) {
            int xx = x + dx;
            if (panorama)
                xx = ((xx % w) + w) % w;
            else if (xx < 0 || xx > w - 1)
                continue;
            ++bins[lum8(xx, y + dy)];
            ++n;
        }
    }
    // The threshold is the upper edge (b + 1) / 256 of the first bin whose running count exceeds n
    // x a (truncated). With a = 1 no bin exceeds n, so A stays 1.0. With a = 0 it is the first
    // non-empty bin.
    const int t = (int)((float)n * a);
    float A = 1.0f;
    int sum = 0;
    for (int b = 0; b < 256; ++b) {
        sum += bins[b];
        if (sum > t) {
            A = (float)(b + 1) / 256.0f;
            break;
        }
    }
    const uint16_t* p = &src[((size_t)y * w + x) * 3];
    const float s[3] = {p[0] * K, p[1] * K, p[2] * K};
    const float L = q.lumr * s[0] + q.lumg * s[1] + q.lumb * s[2];
    const float m = mask[Level(L)];
    // At or above the local threshold the pixel gains the mask weight (white under a full mask);
    // below it the pixel only loses it (black).
    const float u = L >= A ? m : 0.0f;
    for (int k = 0; k < 3; ++k)
        out[k] = s[k] * (1.0f - m) + u;
}

}  // namespace

// Each case runs at 1 and at 8 threads, and the two results must be identical. The first result is
// then checked pixel by pixel against the scalar reference, plain or composed at 65 % with
// geometry set 4.
TEST_F(BasicToolsTest, BlackWhiteComparesWithTheLocalPercentile)
{
    const int w = 37, h = 29;
    const Picture16 src = NoisePicture(w, h, 41);
    const std::vector<float> mask = CurveTable(kRisingMask);
    struct Case {
        float radius, a;
        bool panorama, full;
    } cases[] = {{0.012f, 0.5f, false, false}, {0.012f, 0.3f, true, false}, {0.1f, 0.7f, false, false},
                 {0.1f, 0.5f, true, true}, {0.02f, 1.0f, false, false}, {0.02f, 0.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + " a " + std::to_string(c.a) + " panorama " +
                     std::to_string(c.panorama) + " full " + std::to_string(c.full));
        // The panorama mode is engine-wide state and is set before each run.
        RZ_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        RZ_Params p = KernelRecord(w, h, {{c.radius}, {c.a}, kRisingMask});
        SetCombo(&p, 3, c.full ? 1 : 0, c.full ? 65.0f : 100.0f);
        if (c.full)
            AddGeometrySet(&p, 4);
        Picture16 results[2];
        RZ_Params q;
        for (int k = 0; k < 2; ++k) {
            testsupport::ThreadCountScope scope(k == 0 ? 1 : 8);
            q = p;
            results[k].assign(src.size(), 7);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelBlackWhite", w, h, src.data(), results[k].data(), 6, 6, &q), 0);
        }
        EXPECT_TRUE(results[0] == results[1]) << "1 and 8 threads differ";
        // The window radius is 500 x the radius slider, truncated: 0.012 gives 6, 0.02 gives 10
        // and 0.1 gives 50. The step comes from the loopstep multiplier as the run left it in q,
        // so 17.5 truncates to 17. For r = 50 the step is 3 and r is trimmed to 48, a multiple of
        // the step.
        int r = (int)(500.0f * c.radius);
        const int step = 1 + r / (int)q.cpu_loopstep_mulitplier;
        r -= r % step;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float e[3];
                BlackWhiteReference(src, w, h, x, y, q, r, step, c.a, c.panorama, mask, e);
                const size_t i = ((size_t)y * w + x) * 3;
                const float g = c.full ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &q) : 1.0f;
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(results[0][i + ch], c.full ? Compose(src[i + ch], e[ch], 1, 0.65f, g) : Out(e[ch]))
                        << x << "," << y << " ch " << ch;
            }
    }
}

TEST_F(BasicToolsTest, BlackWhiteAtWhitePointZeroBlackensOnlyTheDarkestBin)
{
    // Left half dark (bin 0 and bin 40), right half light; full mask.
    const int w = 20, h = 10;
    Picture16 src((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Column 0 is level 100 (bin 0), columns 1..9 are 10280 (bin 40), and the rest are
            // 50000.
            const uint16_t v = x == 0 ? 100 : x < 10 ? 10280 : 50000;
            uint16_t* p = &src[((size_t)y * w + x) * 3];
            p[0] = p[1] = p[2] = v;
        }
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        // A radius of 0.008 gives r = 4. A percentile of 0 makes the threshold the upper edge of
        // the window's darkest occupied bin.
        RZ_Params p = KernelRecord(w, h, {{0.008f}, {0.0f}, kFlatCurve, {0.0f, 100.0f}});  // radius 4
        Picture16 dst(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBlackWhite", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        // A pixel turns black exactly when its bin is the darkest of its window (reach: the
        // widest window row; the step is 1 at this radius).
        int reach = 0;
        // The reach is the widest half-width over the nine window rows.
        for (int dy = -4; dy <= 4; ++dy)
            reach = std::max<int>(reach, p.lx[500 + dy]);
        // Keeping 2 x reach + 1 below the width of 20 means a wrapped window never meets a column
        // twice.
        ASSERT_LT(reach, 9);
        // A rank of the three levels (0 darkest), not their bin numbers; only the order matters
        // for the comparison.
        auto bin = [&](int x) { return x == 0 ? 0 : x < 10 ? 1 : 2; };
        for (int x = 0; x < w; ++x) {
            int darkest = 3;
            for (int dx = -reach; dx <= reach; ++dx) {
                int c = x + dx;
                if (pano)
                    c = (c + w) % w;
                else if (c < 0 || c >= w)
                    continue;
                darkest = std::min(darkest, bin(c));
            }
            // Samples the red channel of row 5. Every row is alike, so only the horizontal window
            // matters.
            const uint16_t v = dst[(size_t)(5 * w + x) * 3];
            EXPECT_EQ(v, bin(x) == darkest ? 0 : 65535) << "x " << x << " panorama " << pano;
        }
    }
    // Panorama: the darkest pixels sit at the left edge; a window at the right edge that
    // wraps over them makes the right-edge pixel (bin of 10280) not the darkest: white.
    // Without wrap the right-edge window has only its own level: not below -> white as well;
    // so use the percentile 0.3 to see the wrap: with the dark columns in the window the
    // threshold stays at the darkest bin, without them it rises above 10280.
    Picture16 edge((size_t)w * h * 3, 50000);
    // Columns 0..2 are level 100 and the last column is 10280 on every row, in front of a 50000
    // background.
    for (int y = 0; y < h; ++y) {
        for (int x : {0, 1, 2}) {
            uint16_t* p = &edge[((size_t)y * w + x) * 3];
            p[0] = p[1] = p[2] = 100;
        }
        uint16_t* p = &edge[((size_t)y * w + w - 1) * 3];
        p[0] = p[1] = p[2] = 10280;
    }
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        RZ_Params p = KernelRecord(w, h, {{0.008f}, {0.3f}, kFlatCurve, {0.0f, 100.0f}});
        Picture16 dst(edge.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBlackWhite", w, h, edge.data(), dst.data(), 6, 6, &p), 0);
        EXPECT_EQ(dst[(size_t)(5 * w + w - 1) * 3], pano ? 65535 : 0) << "panorama " << pano;
    }
}

TEST_F(BasicToolsTest, InPlaceFailuresAndCancel)
{
    const int w = 41, h = 300;
    const Picture16 src = NoisePicture(w, h, 51);
    struct Case {
        const char* name;
        RZ_Params record;
    } cases[] = {
        {"RZ_calcPixelBasicTools", KernelRecord(w, h, {{0.7f}, {0.6f}, {0.4f}, kRisingMask, {0.0f, 100.0f}})},
        {"RZ_calcPixelGreyscale", KernelRecord(w, h, {{0.1f}, {0.5f}, {0.9f}, {0.5f}, {0.2f}, {0.5f}, {0.0f, 100.0f}})},
        {"RZ_calcPixelBlackWhite", KernelRecord(w, h, {{0.02f}, {0.5f}, kRisingMask, {0.0f, 100.0f}})},
        {"RZ_calcPixelBlackWhite", KernelRecord(w, h, {{0.02f}, {0.5f}, kRisingMask, {1.0f, 50.0f}})},
    };
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " panorama " + std::to_string(pano));
            Picture16 separate(src.size());
            RZ_Params q = c.record;
            ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), separate.data(), 6, 6, &q), 0);
            // The in-place run uses the same buffer for source and destination and must match the
            // separate run's output.
            Picture16 inplace = src;
            q = c.record;
            ASSERT_EQ(RunKernelByName(c.name, w, h, inplace.data(), inplace.data(), 6, 6, &q), 0);
            EXPECT_TRUE(inplace == separate);
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, separate, false);
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, separate, true);
        }
        ExpectEachAllocationFailureLeavesDestination("RZ_calcPixelBlackWhite", w, h, src, cases[2].record,
                                                     pano ? 2 : 1);
    }
}
