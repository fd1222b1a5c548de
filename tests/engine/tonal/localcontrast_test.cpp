// Local contrast, masked local contrast and local contour against a scalar reference of
// the windowed pass (range-weighted Gaussian window mean on the step grid, clipped or
// wrapped) and of each kernel's formula; the split task against the plain walk; widened
// spatial weights; mask threshold, inversion and display; failures and cancel.
#include "frame/RZ_curves.h"
#include "frame/RZ_subkernels.h"
#include "mask/RZ_maskroutines.h"
#include "core/RZ_system.h"
#include "tonal/RZ_localcontrast.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;

namespace {

// Twelve values read as six points whose even entries step from 0 to 1; the levels are uneven, so
// the curve weight W in the reference changes from one luminance to the next.
const std::vector<float> kBell = {0.0f, 0.3f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.3f};

using LocalContrastTest = TonalKernelTest;

// Window of the windowed pass for the record after a run (its lx), radius r, step s.
struct Window {
    // w and h are the picture size, r is the radius cut down to a multiple of the step, and s is
    // the grid step shared by rows and columns.
    int w, h, r, s;
    // Maps a squared distance to an RZ_exp_table index; a pixel exactly r away gives r*r * 65535 /
    // (2*r*r) = 32767.5.
    float f;
    bool pano;
    // Points at the record as it stands after the kernel run, because Sums reads each row's half
    // width from its lx row; the record must outlive the Window.
    const RZ_Params* q;
};

// The base radius is r0 = 500 * p[0][0] * previewscalingfactor * unit_kernel_multiplier, and the
// step adds r0 / cpu_loopstep_mulitplier to loopstep. For example, r0 = 10, loopstep 1 and a
// multiplier of 4 give s = 1 + 2 = 3 and r = 10 - 10 % 3 = 9, so the dy grid -9, -6, ... 9 reaches
// both ends.
Window WindowOf(const RZ_Params& q, int w, int h, bool pano)
{
    Window win{w, h, 0, 1, 0.0f, pano, &q};
    const int r0 = (int)(500.0f * q.p[0][0] * q.previewscalingfactor * q.unit_kernel_multiplier);
    win.s = std::max(1, q.loopstep + r0 / (int)q.cpu_loopstep_mulitplier);
    // The floor of 1 keeps f finite when r0 rounds to 0 or is smaller than the step.
    win.r = std::max(1, r0 - r0 % win.s);
    win.f = 65535.0f / (2.0f * (float)win.r * (float)win.r);
    return win;
}

// A range weight that falls as 1 / (e*K + 0.01); equal luminances (e = 0) get the largest weight,
// 100.
float RangeWeight(int d)
{
    // Negative differences are shifted by one, so d = -1 and d = 0 both give e = 0 while d = 1
    // gives e = 1; the weight is deliberately not symmetric.
    const int e = d >= 0 ? d : -d - 1;
    return 1.0f / ((float)e * K + 10.0f * 0.001f);
}

// Sum of n x w and of w over the window of (x, y), in the pass's order.
void Sums(const Window& win, const std::vector<uint16_t>& lum, int x, int y, float* snw, float* sw)
{
    const int c = lum[(size_t)y * win.w + x];
    int first = -win.r;
    // Off the top, panorama mode starts at row 0. Otherwise whole steps are skipped so the rows
    // stay on the grid anchored at -r. With r = 9, s = 3 and y = 4, the offset -9 lands 5 rows
    // above the picture, so it moves up ceil(5/3) = 2 steps to -3 (row 1); panorama would use -4
    // (row 0).
    if (y + first < 0)
        first = win.pano ? -y : first + ((-(y + first) + win.s - 1) / win.s) * win.s;
    // Rows never wrap; in both modes the bottom is clipped at the last row.
    const int last = std::min(win.r, win.h - 1 - y);
    float a = 0.0f, b = 0.0f;
    for (int dy = first; dy <= last; dy += win.s) {
        // Index 500 is the centre row of lx, so the half width of row offset dy sits at 500 + dy.
        const int E = win.q->lx[500 + dy];
        for (int dx = -E; dx <= E; dx += win.s) {
            int xx = x + dx;
            // The double modulo also wraps negative columns, e.g. xx = -2 with w = 31 becomes 29.
            if (win.pano)
                xx = ((xx % win.w) + win.w) % win.w;
            else if (xx < 0 || xx > win.w - 1)
                continue;
            const int n = lum[(size_t)(y + dy) * win.w + xx];
            // The index is capped at 65535 because corner pixels of a wide row can exceed the
            // 32767.5 reached at distance r.
            const float ws = RZ_exp_table[std::min(65535, (int)((float)(dx * dx + dy * dy) * win.f))];
            const float wt = ws * RangeWeight(n - c);
            a += (float)n * wt;
            b += wt;
        }
    }
    *snw = a;
    *sw = b;
}

// Converts the strength slider into k. At or below 0.25 it is linear (0.05 gives -1.0); above that
// it bends, so 0.8 gives s1 = 1.5 * (0.55/0.75)^0.75 ≈ 1.19 and k ≈ 5.94, and 1.0 gives 7.5.
float Strength(float p1)
{
    float s1 = p1 - 0.25f;
    if (s1 > 0.0f)
        s1 = 1.5f * std::pow(s1 / 0.75f, 0.75f);
    return 5.0f * s1;
}

// Raises t = i*K to the power 4t + 1, so the exponent grows with the difference itself; i = 0
// gives 0.
float Temp3(int i)
{
    const float t = (float)i * K;
    return std::pow(t, 4.0f * t + 1.0f);
}

// The detail mask as the kernel builds it from the de-noised copy's luminance picture.
std::vector<uint16_t> DetailMask(std::vector<uint16_t> lum, int w, int h, const RZ_Params& p, float k)
{
    // lum arrives by value and the record is copied, so the mask routines may change both without
    // touching the caller's data. The mask is normalised, blurred by previewscalingfactor * 20,
    // and then normalised again.
    std::vector<uint16_t> mask(lum.size()), temp(lum.size());
    RZ_Params q = p;
    RZ_LaunchGuard guard;
    RZ_Mask_CalcDetailMask(1, RZ_idealThreadCount * RZ_idealThreadMultiplier, w, h, lum.data(), mask.data(), 0.8f,
                           0.0f, k, &q);
    RZ_Mask_Normalize(mask.data(), w, h, &q);
    RZ_Mask_BlurNoAlloc(mask.data(), w, h, temp.data(), q.previewscalingfactor * 20.0f);
    RZ_Mask_Normalize(mask.data(), w, h, &q);
    return mask;
}

// The de-noised copy the kernel starts from.
Picture16 DenoisedCopy(const Picture16& src, int w, int h, const RZ_Params& p)
{
    // The de-noise record gets slider 0.5, a flat curve, 100 in the second value of row 2, and an
    // empty row 3; each row is zeroed first so nothing from p's rows survives past the values set
    // here.
    RZ_Params d = p;
    d.p[0][0] = 0.5f;
    std::memset(d.p[1], 0, sizeof(d.p[1]));
    std::copy(kFlatCurve.begin(), kFlatCurve.end(), d.p[1]);
    std::memset(d.p[2], 0, sizeof(d.p[2]));
    d.p[2][1] = 100.0f;
    std::memset(d.p[3], 0, sizeof(d.p[3]));
    Picture16 copy(src.size());
    // EXPECT rather than ASSERT, so a failing de-noise is recorded and the copy is still returned.
    EXPECT_EQ(RunDirect(RZ_calcPixelDeNoiseMinMax, w, h, src.data(), copy.data(), &d), 0);
    return copy;
}

}  // namespace

// For each radius, strength, panorama and task case, this rebuilds the de-noised luminance and
// detail mask and recomputes every pixel. Mask values below 256 keep the source (reduced task) or
// compose it with itself (full task); all other pixels use the range-weighted window mean.
TEST_F(LocalContrastTest, LocalContrastFollowsTheWindowedReference)
{
    const int w = 31, h = 23;
    const Picture16 src = NoisePicture(w, h, 71);
    const std::vector<float> curve = CurveTable(kBell);
    struct Case {
        float radius, strength;
        bool pano, full;
    } cases[] = {{0.012f, 0.8f, false, false}, {0.03f, 0.05f, true, false}, {0.012f, 0.6f, true, true},
                 {0.05f, 1.0f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + " strength " + std::to_string(c.strength) + " pano " +
                     std::to_string(c.pano) + " full " + std::to_string(c.full));
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        // The fourth row holds mode and opacity: {1, 75} selects the full task, and {0, 100} the
        // reduced one.
        RZ_Params p = KernelRecord(w, h, {{c.radius}, {c.strength}, kBell, {c.full ? 1.0f : 0.0f, c.full ? 75.0f : 100.0f}});
        if (c.full)
            AddGeometrySet(&p, 4);
        const float k = Strength(c.strength);
        const std::vector<uint16_t> lum = Luminance14(DenoisedCopy(src, w, h, p), p);
        const std::vector<uint16_t> mask = DetailMask(lum, w, h, p, k);
        Picture16 results[2];
        RZ_Params q;
        // Runs once with 1 thread and once with 8; q keeps the second run's record, whose lx row
        // WindowOf needs. Each output starts at 7 so that an unwritten pixel cannot match.
        for (int t = 0; t < 2; ++t) {
            testsupport::ThreadCountScope scope(t == 0 ? 1 : 8);
            q = p;
            results[t].assign(src.size(), 7);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelLocalContrast", w, h, src.data(), results[t].data(), 6, 6, &q), 0);
        }
        EXPECT_TRUE(results[0] == results[1]) << "1 and 8 threads differ";
        const Window win = WindowOf(q, w, h, c.pano);
        int windowed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t px = (size_t)y * w + x;
                const uint16_t* s = &src[px * 3];
                const int m = mask[px], ci = lum[px];
                uint16_t want[3];
                if (m < 256) {
                    // Pixels outside the mask still go through Compose in the full task, so the
                    // opacity and geometry weight g apply to them too.
                    const float g = c.full ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &q) : 1.0f;
                    for (int ch = 0; ch < 3; ++ch)
                        want[ch] = c.full ? Compose(s[ch], s[ch] * K, 1, 75.0f * 0.01f, g) : s[ch];
                } else {
                    ++windowed;
                    float snw, sw;
                    Sums(win, lum, x, y, &snw, &sw);
                    // The pixel's weight is the mask value times the curve value at its luminance.
                    const float W = (float)m * curve[ci] * K;
                    if (!c.full) {
                        const float cf = (float)ci, M = snw / sw;
                        // t is the absolute distance from the window mean, truncated to an
                        // integer, because Temp3 takes an integer level.
                        const int t = std::abs((int)(cf - M));
                        const float v = k * 65535.0f * Temp3(t);
                        // c2 is pushed away from the mean: below it when the mean is brighter,
                        // above it otherwise.
                        const float c2 = M > cf ? cf - v : cf + v;
                        // Adding 65.536 keeps the ratio finite at ci = 0; the factor is floored at
                        // 0 so no channel goes negative.
                        const float f = std::max(0.0f, 1.0f - W + c2 / (cf + 65.536f) * W);
                        for (int ch = 0; ch < 3; ++ch) {
                            const float o = (float)s[ch] * f;
                            // Only the top needs a cap, because f >= 0 and the source is
                            // non-negative.
                            want[ch] = o > 65535.0f ? 65535 : (uint16_t)(int)o;
                        }
                    } else {
                        // The full task works on a 0..1 scale. The 0.001 in qq keeps black pixels
                        // finite, and the clamp keeps v * qq inside 0..1 before the blend.
                        const float mu = snw * K * (1.0f / sw), l = (float)ci * K, d = l - mu;
                        const float l2 = d < 0.0f ? l - k * Temp3((int)(-d * 65535.0f)) : l + k * Temp3((int)(d * 65535.0f));
                        const float qq = l2 / (l + 0.001f);
                        const float g = RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &q);
                        for (int ch = 0; ch < 3; ++ch) {
                            const float v = s[ch] * K;
                            want[ch] = Compose(s[ch], v * (1.0f - W) + W * std::min(1.0f, std::max(0.0f, v * qq)), 1,
                                               75.0f * 0.01f, g);
                        }
                    }
                }
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(results[0][px * 3 + ch], want[ch]) << x << "," << y << " ch " << ch << " mask " << m;
            }
        // Requiring more than a quarter of the pixels in the windowed branch keeps the test from
        // passing on the copy branch alone.
        EXPECT_GT(windowed, w * h / 4) << "too few pixels passed the detail mask";
    }
}

// Strength 0.25 gives k = 0, so v = 0 and c2 = cf, and the factor reduces to 1 - W + W * c / (c +
// 65.536). In deep shadows this is well below 1; c = 100, for example, gives about 0.604 at W = 1.
TEST_F(LocalContrastTest, ZeroStrengthDarkensShadowsByTheEpsilonOnly)
{
    const int w = 24, h = 16;
    Picture16 src = NoisePicture(w, h, 5, 3, 3000);  // deep shadows
    RZ_Params p = KernelRecord(w, h, {{0.01f}, {0.25f}, kFlatCurve, {0.0f, 100.0f}});
    const std::vector<uint16_t> lum = Luminance14(DenoisedCopy(src, w, h, p), p);
    const std::vector<uint16_t> mask = DetailMask(lum, w, h, p, 0.0f);
    Picture16 dst(src.size());
    RZ_Params q = p;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLocalContrast", w, h, src.data(), dst.data(), 6, 6, &q), 0);
    int changed = 0;
    for (size_t px = 0; px < lum.size(); ++px) {
        const float c = (float)lum[px];
        // The flat curve supplies 1 at every level, hence the literal 1.0f in place of a curve
        // lookup.
        const float W = (float)mask[px] * 1.0f * K;
        const float f = std::max(0.0f, 1.0f - W + c / (c + 65.536f) * W);
        for (int ch = 0; ch < 3; ++ch) {
            const uint16_t want = mask[px] < 256 ? src[px * 3 + ch] : (uint16_t)(int)((float)src[px * 3 + ch] * f);
            ASSERT_EQ(dst[px * 3 + ch], want) << px;
            changed += dst[px * 3 + ch] != src[px * 3 + ch];
        }
    }
    // At least one channel must really drop; otherwise the epsilon term would go unchecked.
    EXPECT_GT(changed, 0);
}

// Both local-contrast runs start from a fresh copy of lc, so only state held outside the record,
// such as state left by the wider local-contour run, could make them differ.
TEST_F(LocalContrastTest, SpatialWeightsOfAnEarlierWiderKernelDoNotLeakIn)
{
    const int w = 48, h = 40;
    const Picture16 src = NoisePicture(w, h, 77);
    RZ_Params lc = KernelRecord(w, h, {{0.016f}, {0.8f}, kFlatCurve, {0.0f, 100.0f}});  // radius 8
    RZ_Params q = lc;
    Picture16 alone(src.size()), after(src.size()), contour(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLocalContrast", w, h, src.data(), alone.data(), 6, 6, &q), 0);
    // The centre row's half width exceeds the radius 8 that the slider implies, so the lx values
    // really matter to the window.
    EXPECT_GT(q.lx[500], 8) << "the centre row should reach past the radius";
    RZ_Params lk = KernelRecord(w, h, {{0.08f}, {0.9f}, kFlatCurve, {0.0f, 100.0f}});  // radius 40
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLocalContour", w, h, src.data(), contour.data(), 6, 6, &lk), 0);
    q = lc;
    ASSERT_EQ(RunKernelByName("RZ_calcPixelLocalContrast", w, h, src.data(), after.data(), 6, 6, &q), 0);
    EXPECT_TRUE(after == alone);
}

// Local contour has no de-noise step or mask: the luminance comes straight from the source, and
// every pixel is computed through the window.
TEST_F(LocalContrastTest, LocalContourFollowsTheWindowedReference)
{
    const int w = 27, h = 21;
    const Picture16 src = NoisePicture(w, h, 83);
    const std::vector<float> curve = CurveTable(kBell);
    struct Case {
        float radius, strength;
        bool pano, full;
    } cases[] = {{0.012f, 0.9f, false, false}, {0.03f, 0.2f, true, false}, {0.02f, 0.75f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("radius " + std::to_string(c.radius) + " strength " + std::to_string(c.strength));
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        RZ_Params p = KernelRecord(w, h, {{c.radius}, {c.strength}, kBell, {c.full ? 1.0f : 0.0f, c.full ? 60.0f : 100.0f}});
        if (c.full)
            AddGeometrySet(&p, 4);
        RZ_Params q = p;
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelLocalContour", w, h, src.data(), dst.data(), 6, 6, &q), 0);
        const std::vector<uint16_t> lum = Luminance14(src, p);
        const Window win = WindowOf(q, w, h, c.pano);
        // e20 = 60 * (strength - 0.5): 0.9 gives 24 and 0.2 gives -18, so a weak strength turns g
        // negative and flattens local detail.
        const float e20 = 20.0f * ((c.strength - 0.5f) * 3.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t px = (size_t)y * w + x;
                float snw, sw;
                Sums(win, lum, x, y, &snw, &sw);
                const int ci = lum[px];
                const float d = (float)ci * K + (-K * snw / sw);
                // Algebraically this equals e20 * |d|, but the nested form fixes the float
                // rounding that the exact comparison depends on.
                const float g = 1.0f - (1.0f - e20 * std::fabs(d));
                const float F = curve[ci];
                const float geo = c.full ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &q) : 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    const float v = src[px * 3 + ch] * K;
                    // The curve value F blends the source with v + g*v², clamped to 0..1.
                    const float e = v * (1.0f - F) + F * std::min(1.0f, std::max(0.0f, v + g * v * v));
                    const uint16_t want = c.full ? Compose(src[px * 3 + ch], e, 1, 60.0f * 0.01f, geo)
                                                 : (uint16_t)(int)(65535.0f * e);
                    ASSERT_EQ(dst[px * 3 + ch], want) << x << "," << y << " ch " << ch;
                }
            }
    }
}

TEST_F(LocalContrastTest, MaskInversionAndDisplayThresholds)
{
    const int w = 26, h = 20;
    const Picture16 src = NoisePicture(w, h, 91);
    // Rows: radius, strength, three further sliders, invert, display, curve and combo.
    auto run = [&](float invert, float display) {
        RZ_Params p = KernelRecord(w, h, {{0.02f}, {0.8f}, {0.5f}, {0.2f}, {0.5f}, {invert}, {display}, kFlatCurve,
                                          {0.0f, 100.0f}});
        Picture16 dst(src.size(), 7);
        EXPECT_EQ(RunKernelByName("RZ_calcPixelMaskLocalContrast", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        return dst;
    };
    const Picture16 plain = run(0.0f, 0.0f);
    // Inversion switches on between 0.59 and 0.6.
    EXPECT_TRUE(run(0.59f, 0.0f) == plain) << "0.59 must not invert";
    EXPECT_FALSE(run(0.6f, 0.0f) == plain) << "0.6 inverts";
    // Display amounts are multiples of 1/16384; 2.9 of them still shows nothing, and 3 shows the
    // mask.
    EXPECT_TRUE(run(0.0f, 2.9f / 16384.0f) == plain) << "amount 2 shows nothing";
    EXPECT_FALSE(run(0.0f, 3.0f / 16384.0f) == plain) << "amount 3 shows the mask";
    // At full display the picture is the curve-weighted mask in grey.
    const Picture16 shown = run(0.0f, 1.0f);
    // Every pixel must be grey, with all three channels equal.
    for (size_t i = 0; i < shown.size(); i += 3)
        ASSERT_TRUE(shown[i] == shown[i + 1] && shown[i] == shown[i + 2]) << i;
}

TEST_F(LocalContrastTest, InPlaceFailuresAndCancel)
{
    // The picture is tall at 200 rows, so the work spans many rows.
    const int w = 30, h = 200;
    const Picture16 src = NoisePicture(w, h, 95);
    struct Case {
        const char* name;
        RZ_Params record;
        int requests;
    } cases[] = {
        {"RZ_calcPixelLocalContrast", KernelRecord(w, h, {{0.02f}, {0.8f}, kFlatCurve, {0.0f, 100.0f}}), 4},
        {"RZ_calcPixelLocalContrast", KernelRecord(w, h, {{0.02f}, {0.8f}, kFlatCurve, {1.0f, 50.0f}}), 4},
        {"RZ_calcPixelMaskLocalContrast",
         KernelRecord(w, h, {{0.02f}, {0.8f}, {0.5f}, {0.2f}, {0.5f}, {0.7f}, {0.3f}, kFlatCurve, {0.0f, 100.0f}}), 4},
        {"RZ_calcPixelLocalContour", KernelRecord(w, h, {{0.02f}, {0.9f}, kFlatCurve, {0.0f, 100.0f}}), 1},
    };
    for (int pano : {0, 1}) {
        RZ_UI_SetPanoramaMode(pano);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " panorama " + std::to_string(pano));
            Picture16 separate(src.size());
            RZ_Params q = c.record;
            ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), separate.data(), 6, 6, &q), 0);
            // Working in place must give exactly the same picture as writing into a separate
            // destination.
            Picture16 inplace = src;
            q = c.record;
            ASSERT_EQ(RunKernelByName(c.name, w, h, inplace.data(), inplace.data(), 6, 6, &q), 0);
            EXPECT_TRUE(inplace == separate);
            // Panorama mode needs one more allocation, so the number of requests to fail grows by
            // one.
            ExpectEachAllocationFailureLeavesDestination(c.name, w, h, src, c.record, c.requests + pano);
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, separate, false);
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, separate, true);
        }
    }
    // A failing de-noise step stops local contrast with -1 and nothing written.
    testsupport::SubKernelSpy spy({"RZ_calcPixelDeNoiseMinMax"}, false, RZ_ERR_NOMEMORY);
    Picture16 dst(src.size(), 7);
    RZ_Params q = cases[0].record;
    EXPECT_EQ(RunKernelByName("RZ_calcPixelLocalContrast", w, h, src.data(), dst.data(), 6, 6, &q), RZ_ERR_NOMEMORY);
    // The 7 fill must survive untouched.
    EXPECT_TRUE(dst == Picture16(src.size(), 7));
}
