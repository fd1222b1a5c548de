// Composite tonal corrections: the bleach-bypass point kernel against its reference, the
// histogram curve and the curve steps of the white/black correction (spied sub-kernels and
// their records), fog reduction's steps, flattening against a reference of its own passes;
// failing steps, failed allocations and cancel.
#include "core/RZ_blur.h"
#include "core/RZ_progress.h"
#include "frame/RZ_subkernels.h"
#include "tonal_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace tonaltest;
using testsupport::KernelRecord;
using testsupport::NoisePicture;
using testsupport::RunKernelByName;
using testsupport::SubKernelSpy;

namespace {

using CompositeTest = TonalKernelTest;

// Integer part of a level-unit value as a table index. Zero, negatives and NaN give 0, because !(v
// > 0) holds for all of them, and anything from 65535 up gives 65535. For example, Idx(-3.2) is 0,
// Idx(12.9) is 12 and Idx(70000) is 65535.
int Idx(float v) { return !(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : (int)v; }

// 16384-bin luminance histogram of every third row and column.
std::vector<uint32_t> Histogram(const Picture16& pic, int w, int h, const RZ_Params& p, uint32_t* n)
{
    // The bin is the weighted sum shifted right by 16. When the weights sum to at most 1, their
    // integer forms sum to at most 16383, so the index stays at or below 16382.
    std::vector<uint32_t> hist(16384, 0);
    *n = 0;
    // The weights are truncated at scale 16383, not 16384 as in Luminance14. A weight of 0.5
    // becomes 8191.
    const uint32_t wr = (uint32_t)(int)(p.lumr * 16383.0f), wg = (uint32_t)(int)(p.lumg * 16383.0f),
                   wb = (uint32_t)(int)(p.lumb * 16383.0f);
    // Only rows and columns 0, 3, 6, ... are sampled, and *n counts them. A 64 x 48 picture gives
    // 22 * 16 = 352 samples.
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3) {
            const uint16_t* q = &pic[((size_t)y * w + x) * 3];
            ++hist[(wr * q[0] + wg * q[1] + wb * q[2]) >> 16];
            ++*n;
        }
    return hist;
}

// A picture with a smooth dark half and a noisy bright half.
Picture16 MixedPicture(int w, int h)
{
    // The right half keeps the noise and is lifted by 30000 further down. The left half is
    // overwritten with a ramp.
    Picture16 pic = NoisePicture(w, h, 5, 3, 30000);
    // The left half is a gentle ramp of 40 per column, 25 per row and 500 per channel. At 64 x 48
    // it spans about 9000 to 12415, so it is dark and has no noise.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * w + x) * 3 + c] = (uint16_t)(9000 + 40 * x + 25 * y + 500 * c);
    // Lifts the noisy right half by 30000 so that the two halves fall in separate luminance
    // ranges.
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * w + x) * 3 + c] += 30000;
    return pic;
}

}  // namespace

// Checks bleach bypass pixel by pixel against a float reference built from its gain curve, its
// mask curve and the full task's composition. It also checks that one and eight threads give the
// same result.
TEST_F(CompositeTest, BleachBypassFollowsItsGainCurve)
{
    const int w = 57, h = 33;
    const Picture16 src = NoisePicture(w, h, 91);
    // Mask curve as a six-point row: x0, y0 up to x5, y5. Its y values weight the effect by
    // luminance.
    const std::vector<float> bent = {0.0f, 0.2f, 0.2f, 0.7f, 0.4f, 1.0f, 0.6f, 0.9f, 0.8f, 0.7f, 1.0f, 0.6f};
    struct Case {
        float k, e;
        int mode;
        float opacity;
        bool geometry;
    } cases[] = {{0.25f, 0.5f, 0, 100.0f, false}, {0.9f, 0.1f, 1, 70.0f, true}, {0.6f, 1.0f, 0, 100.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        // Row 0 is the strength k and row 1 the desaturation e. Row 2 is the mask, row 3 the
        // combo, and row 4 an optional geometry set.
        RZ_Params p = KernelRecord(w, h, {{c.k}, {c.e}, bent});
        SetCombo(&p, 3, c.mode, c.opacity);
        if (c.geometry)
            AddGeometrySet(&p, 4);
        // Any layer mode, opacity below 100 or geometry switches to the normalised 0..1 path with
        // Compose. Otherwise the kernel works in raw level units and the reference truncates with
        // Idx.
        const bool full = c.mode > 0 || c.opacity < 100.0f || c.geometry;
        // The S-curve's lower knots sink to x^(1+k) and the upper knots mirror them as 1 - u. For
        // k = 0.25, u1 is about 0.134 and u2 about 0.318.
        const float u1 = std::pow(0.2f, 1.0f + c.k), u2 = std::pow(0.4f, 1.0f + c.k);
        std::vector<float> gain = CurveTable({0.0f, 0.0f, 0.2f, u1, 0.4f, u2, 0.6f, 1.0f - u2, 0.8f, 1.0f - u1, 1.0f, 1.0f});
        // Dividing the curve's output by its input level turns the tone curve into a per-level
        // gain factor. Level 0 is divided by 1/65535 so that the division is never by zero.
        for (int i = 0; i < 65536; ++i)
            gain[i] /= (float)std::max(i, 1) / 65535.0f;
        const std::vector<float> mask = CurveTable(bent);
        Picture16 first;
        // The single-thread run is checked against the reference. The eight-thread run must then
        // equal it byte for byte.
        for (int threads : {1, 8}) {
            testsupport::ThreadCountScope scope(threads);
            RZ_Params q = p;
            Picture16 dst(src.size(), 3);
            ASSERT_EQ(RunKernelByName("RZ_calcPixelBleachBypass", w, h, src.data(), dst.data(), 6, 6, &q), 0);
            if (threads == 8) {
                EXPECT_TRUE(dst == first);
                continue;
            }
            first = dst;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const size_t i = ((size_t)y * w + x) * 3;
                    // The boosted channels are capped at 1.0 on the normalised path and at 65535
                    // in level units.
                    const float top = full ? 1.0f : 65535.0f;
                    float ch[3];
                    for (int k = 0; k < 3; ++k)
                        ch[k] = full ? src[i + k] / 65535.0f : (float)src[i + k];
                    const float L = p.lumr * ch[0] + p.lumg * ch[1] + p.lumb * ch[2];
                    // On the full path the luminance becomes an index through 65535 * L masked to
                    // 16 bits. The short path caps the index through Idx.
                    const int idx = full ? ((int)(65535.0f * L) & 0xFFFF) : Idx(L);
                    float b[3];
                    for (int k = 0; k < 3; ++k)
                        b[k] = std::min(top, ch[k] * gain[idx]);
                    // Luminance of the boosted channels scaled by the desaturation e. It replaces
                    // an e-share of each boosted channel.
                    const float grey = (p.lumr * b[0] + p.lumg * b[1] + p.lumb * b[2]) * c.e;
                    // The geometry opacity comes from the engine's own function for set row 4,
                    // evaluated on the record after the run.
                    const float g = c.geometry ? RZ_calcGeometryMethodOpacity(x, y, w, h, 4, &q) : 1.0f;
                    for (int k = 0; k < 3; ++k) {
                        // The mask value at the source luminance blends the untouched channel with
                        // the boosted, desaturated one. With mask 1 the result is b * (1 - e) +
                        // lum(b) * e.
                        const float e = ch[k] * (1.0f - mask[idx]) + (b[k] * (1.0f - c.e) + grey) * mask[idx];
                        const uint16_t want =
                            full ? Compose(src[i + k], e, c.mode, c.opacity * 0.01f, g) : (uint16_t)Idx(e);
                        ASSERT_EQ(dst[i + k], want) << x << "," << y << " ch " << k;
                    }
                }
        }
    }
    // "Stärke" 0 and "Entfärbung" 0 gives the curve through the identity points, which is not
    // the identity: the spline's end knots sit at -0.01 and 1.01. Only desaturation by
    // "Entfärbung" is then absent: a grey picture stays grey.
    const Picture16 grey = testsupport::FlatPicture(w, h, 30000, 30000, 30000);
    // Strength 0, desaturation 0, the flat mask, and a combo of mode 0 at 100%.
    RZ_Params p = KernelRecord(w, h, {{0.0f}, {0.0f}, kFlatCurve, {0.0f, 100.0f}});
    Picture16 dst(grey.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelBleachBypass", w, h, grey.data(), dst.data(), 6, 6, &p), 0);
    // Only equal channels are required, not the source level, because the curve through these
    // points is not the identity.
    for (size_t i = 0; i < dst.size(); i += 3)
        ASSERT_TRUE(dst[i] == dst[i + 1] && dst[i + 1] == dst[i + 2]) << i;
}

// Checks that histogram equalisation hands exactly one gradation step a curve pulled toward the
// histogram's distribution. It also checks that the caller's record stays unchanged and that the
// output matches that step run directly.
TEST_F(CompositeTest, HistogramEqualizePullsTheCurveTowardTheDistribution)
{
    const int w = 64, h = 48;
    const Picture16 src = MixedPicture(w, h);
    for (float s : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(s);
        // Row 0 holds the strength s and row 1 the combo.
        RZ_Params p = KernelRecord(w, h, {{s}, {0.0f, 100.0f}});
        p.p[0][3] = 0.777f;  // row 0 beyond the slider: the caller's record keeps it
        const RZ_Params before = p;
        uint32_t n;
        const std::vector<uint32_t> hist = Histogram(src, w, h, p, &n);
        uint32_t total = 0;
        // The ten lowest and ten highest bins are left out of the total and of F.
        for (int b = 10; b <= 16374; ++b)
            total += hist[b];
        // F is the share of the counted samples in bins 10 through bin. Bins 3276, 6553, 9830 and
        // 13107 are 0.2, 0.4, 0.6 and 0.8 of 16384, truncated.
        auto F = [&](int bin) {
            uint32_t cum = 0;
            for (int b = 10; b <= bin; ++b)
                cum += hist[b];
            return (float)cum / (float)total;
        };
        // The inner knots move toward F by s times 0.35 at 0.2 and 0.8, and by s times 0.7 in the
        // middle. For example, s = 1 and F(6553) = 0.55 give 0.4 + 0.7 * 0.15 = 0.505.
        const float y[6] = {0.0f, 0.2f + 0.35f * s * (F(3276) - 0.2f), 0.4f + 0.7f * s * (F(6553) - 0.4f),
                            0.6f + 0.7f * s * (F(9830) - 0.6f), 0.8f + 0.35f * s * (F(13107) - 0.8f), 1.0f};
        Picture16 dst(src.size()), again(src.size());
        std::vector<SubKernelSpy::Call> calls;
        {
            // The spy captures the record each named sub-kernel receives.
            SubKernelSpy spy({"RZ_calcPixelGradationLagrange"});
            ASSERT_EQ(RunKernelByName("RZ_calcPixelHistogramEqualize", w, h, src.data(), dst.data(), 6, 6, &p), 0);
            calls = spy.calls;
        }
        // One call is expected even for s = 0, where the curve must then be the identity 0.2 * i.
        ASSERT_EQ(calls.size(), 1u);
        for (int i = 0; i < 6; ++i) {
            // The x knots stay fixed at 0, 0.2, ..., 1. Only the y values follow the histogram.
            EXPECT_FLOAT_EQ(calls[0].params.p[0][2 * i], 0.2f * i);
            EXPECT_FLOAT_EQ(calls[0].params.p[0][2 * i + 1], s == 0.0f ? 0.2f * i : y[i]) << i;
        }
        // The kernel must build its curve in its own record, because row 0 of p carries the extra
        // 0.777.
        EXPECT_EQ(std::memcmp(p.p[0], before.p[0], sizeof(p.p[0])), 0) << "the caller's row 0 changed";
        // The same as the gradation kernel with that curve, and the same on a rerun.
        RZ_Params g = calls[0].params;
        Picture16 direct(src.size());
        // Running the captured record directly must give the same picture, so nothing else touches
        // the result.
        ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), direct.data(), 6, 6, &g), 0);
        EXPECT_TRUE(dst == direct);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelHistogramEqualize", w, h, src.data(), again.data(), 6, 6, &p), 0);
        EXPECT_TRUE(again == dst);
    }
    // No sample in the counted bins (a black picture): the identity curve.
    const Picture16 black(src.size(), 0);
    // With strength 1 but no counted samples, the identity here comes from the empty histogram and
    // not from the strength.
    RZ_Params p = KernelRecord(w, h, {{1.0f}, {0.0f, 100.0f}});
    SubKernelSpy spy({"RZ_calcPixelGradationLagrange"});
    Picture16 dst(src.size());
    ASSERT_EQ(RunKernelByName("RZ_calcPixelHistogramEqualize", w, h, black.data(), dst.data(), 6, 6, &p), 0);
    ASSERT_EQ(spy.calls.size(), 1u);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(spy.calls[0].params.p[0][2 * i + 1], 0.2f * i);
}

// Checks which steps of the white/black correction run for which sliders, their order, the curve
// each step receives, and the progress reports when nothing runs.
TEST_F(CompositeTest, BWcorrectionRunsOnlyTheStepsItsSlidersAsk)
{
    const int w = 60, h = 45;
    const Picture16 src = MixedPicture(w, h);
    const std::vector<std::string> steps = {"RZ_calcPixelColorGradation", "RZ_calcPixelGradationLagrange"};
    // Each slider gets its own row and the combo row follows. With eight sliders the combo is row
    // 8.
    auto record = [&](std::vector<float> sliders) {
        std::vector<std::vector<float>> rows;
        for (float v : sliders)
            rows.push_back({v});
        rows.push_back({0.0f, 100.0f});
        return KernelRecord(w, h, rows);
    };
    // All neutral: the source exactly, no step, progress to the end of the span.
    {
        // All eight sliders at 0.5 are neutral. The output must be the source and no step may run.
        RZ_Params p = record({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        SubKernelSpy spy(steps);
        testsupport::ProgressRecorder progress;
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunReporting("RZ_calcPixelBWcorrection", w, h, src.data(), dst.data(), &p), 0);
        EXPECT_TRUE(dst == src);
        EXPECT_TRUE(spy.calls.empty());
        std::vector<float> at;
        for (const auto& r : progress.Reports())
            if (r.first == 1)
                at.push_back(r.second);
        // Category 1 reports arrive at fixed fractions and end at 1.0 even when every step is
        // skipped. The comparison is exact float equality.
        EXPECT_EQ(at, (std::vector<float>{0.3f, 0.5f, 0.8f, 0.9f, 1.0f}));
    }
    // The median moves the points.
    uint32_t n;
    // Median of the same sampling with the default weights of an empty record.
    const std::vector<uint32_t> hist = Histogram(src, w, h, KernelRecord(w, h, {}), &n);
    uint32_t cum = 0;
    float d = 0.0f;
    // The first bin where the running count reaches n / 2 (integer division) becomes d in -1..1.
    // Bin 8192 gives 0 and bin 12288 gives 0.5.
    for (int b = 0; b < 16384; ++b)
        if ((cum += hist[b]) >= n / 2) {
            d = ((float)b / 16384.0f - 0.5f) * 2.0f;
            break;
        }
    // The white curve's knots move up with d and the black curve's knots move down. For example, d
    // = 0.5 gives xw[1] = 0.56.
    const float xw[4] = {0.2f + 0.05f * d, 0.5f + 0.12f * d, 0.65f + 0.09f * d, 0.8f + 0.04f * d};
    // The offsets of the white curve grow toward the highlights and those of the black curve
    // toward the shadows.
    const float ow[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    const float xb[4] = {0.2f - 0.04f * d, 0.35f - 0.09f * d, 0.5f - 0.12f * d, 0.8f - 0.05f * d};
    const float ob[4] = {0.15f, 0.1f, 0.05f, 0.02f};
    // The ends are fixed at (0, 0) and (1, 1). Each inner knot is (x, x + o * q), where q is the
    // step's amount.
    auto expectCurve = [](const float* row, const float* x, const float* o, float q) {
        EXPECT_EQ(row[0], 0.0f);
        EXPECT_EQ(row[1], 0.0f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(row[2 + 2 * i], x[i]);
            EXPECT_FLOAT_EQ(row[3 + 2 * i], x[i] + o[i] * q);
        }
        EXPECT_EQ(row[10], 1.0f);
        EXPECT_EQ(row[11], 1.0f);
    };
    // "Weiß" alone: one gradation step on the source, copied.
    {
        // Only slider 0 is moved, so only the white gradation step should run.
        RZ_Params p = record({0.8f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        SubKernelSpy spy(steps);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBWcorrection", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        ASSERT_EQ(spy.calls.size(), 1u);
        EXPECT_EQ(spy.calls[0].name, "RZ_calcPixelGradationLagrange");
        const RZ_Params& r = spy.calls[0].params;
        // Slider 0.8 gives q = (1.6 - 1) * 1.1 = 0.66.
        expectCurve(r.p[0], xw, ow, (0.8f * 2.0f - 1.0f) * 1.1f);
        EXPECT_EQ(r.p[1][0], 0.0f);
        EXPECT_EQ(r.p[1][1], 100.0f);
        // Rows 2 to 10 are zero, so the step's record carries only the curve and the combo, not
        // the composite's sliders.
        for (int row = 2; row < 11; ++row)
            for (int e = 0; e < 8; ++e)
                ASSERT_EQ(r.p[row][e], 0.0f) << row;
        // The composite's output must equal that single step run on the source.
        RZ_Params g = r;
        Picture16 direct(src.size());
        ASSERT_EQ(RunKernelByName("RZ_calcPixelGradationLagrange", w, h, src.data(), direct.data(), 6, 6, &g), 0);
        EXPECT_TRUE(dst == direct);
    }
    // All four steps in order, each cast curve from its pair of sliders.
    {
        const float v[8] = {0.3f, 0.2f, 0.6f, 0.9f, 0.7f, 0.55f, 0.1f, 0.4f};
        RZ_Params p = record(std::vector<float>(v, v + 8));
        // The combo in row 8 is mode 1 at 80%.
        SetCombo(&p, 8, 1, 80.0f);
        SubKernelSpy spy(steps);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelBWcorrection", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        // Expected order: colour gradation and gradation for white, then the same two for black.
        ASSERT_EQ(spy.calls.size(), 4u);
        // Each cast slider is inverted and mapped to -1.1..1.1. For example, v = 0.2 gives 1.1 *
        // (0.8 * 2 - 1) = 0.66.
        auto cast = [&](int i) { return 1.1f * ((1.0f - v[i]) * 2.0f - 1.0f); };
        const float cW = cast(1), mW = cast(2), yW = cast(3), cB = cast(5), mB = cast(6), yB = cast(7);
        EXPECT_EQ(spy.calls[0].name, steps[0]);
        // Each channel's curve takes the mean cast of the other two channels: rows 0, 1 and 2 use
        // the pairs (m, y), (c, y) and (c, m).
        expectCurve(spy.calls[0].params.p[0], xw, ow, (mW + yW) / 2.0f);
        expectCurve(spy.calls[0].params.p[1], xw, ow, (cW + yW) / 2.0f);
        expectCurve(spy.calls[0].params.p[2], xw, ow, (cW + mW) / 2.0f);
        EXPECT_EQ(spy.calls[0].params.p[3][1], 100.0f);
        EXPECT_EQ(spy.calls[1].name, steps[1]);
        // Slider 0 drives the white gradation. Slider 4 (0.7) drives the black gradation checked
        // below.
        expectCurve(spy.calls[1].params.p[0], xw, ow, (0.3f * 2.0f - 1.0f) * 1.1f);
        EXPECT_EQ(spy.calls[2].name, steps[0]);
        expectCurve(spy.calls[2].params.p[0], xb, ob, (mB + yB) / 2.0f);
        expectCurve(spy.calls[2].params.p[1], xb, ob, (yB + cB) / 2.0f);
        expectCurve(spy.calls[2].params.p[2], xb, ob, (cB + mB) / 2.0f);
        EXPECT_EQ(spy.calls[3].name, steps[1]);
        expectCurve(spy.calls[3].params.p[0], xb, ob, (0.7f * 2.0f - 1.0f) * 1.1f);
    }
}

// Checks the records fog reduction hands to its weighed black-and-white, light/shadow and local
// contrast steps for two strengths.
TEST_F(CompositeTest, ReduceFogRunsItsStepsWithTheirRecords)
{
    const int w = 48, h = 40;
    const Picture16 src = MixedPicture(w, h);
    const std::vector<std::string> steps = {"RZ_calcPixelWeighedBW", "RZ_calcPixelLightShadow",
                                            "RZ_calcPixelLocalContrast"};
    for (float s : {0.0f, 0.6f}) {
        SCOPED_TRACE(s);
        RZ_Params p = KernelRecord(w, h, {{s}, {0.0f, 100.0f}});
        SubKernelSpy spy(steps);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelReduceFog", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        // At strength 0 the local contrast step is skipped.
        ASSERT_EQ(spy.calls.size(), s == 0.0f ? 2u : 3u);
        const RZ_Params& a = spy.calls[0].params;
        EXPECT_EQ(spy.calls[0].name, steps[0]);
        // At s = 0.6 the step gets strength 0.15 and opacity sqrt(0.6) * 100, about 77.46.
        EXPECT_FLOAT_EQ(a.p[0][0], 0.25f * s);
        EXPECT_EQ(a.p[1][0], 0.0f);
        EXPECT_FLOAT_EQ(a.p[1][1], std::sqrt(s) * 100.0f);
        const RZ_Params& b = spy.calls[1].params;
        EXPECT_EQ(spy.calls[1].name, steps[1]);
        EXPECT_EQ(b.p[0][0], 1.0f);
        EXPECT_EQ(b.p[1][0], 0.0f);
        // At s = 0.6 row 2 is 0.2.
        EXPECT_FLOAT_EQ(b.p[2][0], 0.5f - 0.5f * s);
        EXPECT_EQ(b.p[3][0], 0.5f);
        EXPECT_EQ(b.p[4][1], 100.0f);
        if (s > 0.0f) {
            const RZ_Params& c = spy.calls[2].params;
            EXPECT_EQ(spy.calls[2].name, steps[2]);
            EXPECT_EQ(c.p[0][0], 0.5f);
            // At s = 0.6 the local contrast amount is 0.55.
            EXPECT_FLOAT_EQ(c.p[1][0], 0.25f + 0.5f * s);
            const float mask[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
            // The mask row is compared byte for byte.
            EXPECT_EQ(std::memcmp(c.p[2], mask, sizeof(mask)), 0);
            RZ_Params shape = c;
            // Rebuilding the superquadric table at size 250 on a copy must reproduce the step's
            // window outline.
            RZ_setKernelSuperquadricTable(250, &shape);
            EXPECT_EQ(c.lx_max, shape.lx_max);
            EXPECT_EQ(std::memcmp(c.lx, shape.lx, sizeof(c.lx)), 0);
        }
    }
}

TEST_F(CompositeTest, FlattenLuminanceFollowsItsPassesAndLeavesDetailedPictures)
{
    const int w = 50, h = 36;
    const Picture16 src = MixedPicture(w, h);
    // Row 0 is the strength 0.8 and row 1 the soft detail 0.4. Row 2 gives the exponent input 0.3,
    // row 3 the target colour (0.2, 0.25, 0.3) at indices 2 to 4, and row 4 the combo.
    RZ_Params p = KernelRecord(w, h, {{0.8f}, {0.4f}, {0.3f}, {0.0f, 0.0f, 0.2f, 0.25f, 0.3f}, {0.0f, 100.0f}});
    // Reference: the two steps run directly, then the flatness, its blur, the table and the mix.
    Picture16 scratch(src.size());
    {
        RZ_Params a = p;
        std::memset(a.p, 0, sizeof(a.p));
        // The colour intensity amount is 0.25 - 0.2 = 0.05.
        a.p[0][0] = 0.25f - 0.25f * 0.8f;
        std::copy(kFlatCurve.begin(), kFlatCurve.end(), a.p[1]);
        a.p[2][1] = 100.0f;
        ASSERT_EQ(RunDirect(RZ_calcPixelColorIntensity, w, h, src.data(), scratch.data(), &a), 0);
        RZ_Params b = p;
        std::memset(b.p, 0, sizeof(b.p));
        b.p[0][0] = 0.4f;
        std::copy(kFlatCurve.begin(), kFlatCurve.end(), b.p[2]);
        b.p[3][1] = 100.0f;
        // Soft detail runs in place on the scratch picture.
        ASSERT_EQ(RunDirect(RZ_calcPixelSoftDetail, w, h, scratch.data(), scratch.data(), &b), 0);
    }
    std::vector<uint16_t> F((size_t)w * h), Y((size_t)w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sum of the three channels of a pixel.
            auto S = [&](int xx, int yy) {
                const uint16_t* q = &src[((size_t)yy * w + xx) * 3];
                return (int)q[0] + q[1] + q[2];
            };
            long long sum = 0;
            int n = 0;
            // The 7 x 7 window is clipped at the edges, and n counts only the pixels inside.
            for (int yy = std::max(0, y - 3); yy <= std::min(h - 1, y + 3); ++yy)
                for (int xx = std::max(0, x - 3); xx <= std::min(w - 1, x + 3); ++xx, ++n)
                    sum += std::abs(S(xx, yy) - S(x, y));
            // The summed absolute differences are divided by 3 and then by n, both as integers,
            // and scaled to 0..1. For example, 3000 over 49 pixels gives 20 / 65535.
            const float a = (float)((sum / 3) / n) * (1.0f / 65535.0f);
            // Values up to 0.025 count as flat. Any g of 0.25 or more drives q to 1, so the
            // flatness F is 0 there.
            const float g = std::min(1.0f, std::max(0.0f, (a - 0.025f) / 0.975f));
            const float q = std::min(1.0f, 2.0f * std::sqrt(g));
            F[(size_t)y * w + x] = (uint16_t)(int)((1.0f - q) * 65535.0f);
            Y[(size_t)y * w + x] = (uint16_t)(S(x, y) / 3);
        }
    {
        RZ_LaunchGuard guard;
        // The flatness map is blurred in place with the engine's blur, under the launch guard.
        RZ_MT_BlurUnsignedShortBufferKernelSize(2, 2, w, h, F.data(), F.data(), 2, 2);
    }
    // L0 is the target colour's luminance and wd = 0.16 is the width of the luminance band around
    // it.
    const float L0 = p.lumr * 0.2f + p.lumg * 0.25f + p.lumb * 0.3f, wd = 0.4f * 0.15f + 0.1f;
    // e = 0.7 * 1.9 + 0.05 = 1.38, the exponent applied to the two-step picture.
    const float e = (1.0f - 0.3f) * 1.9f + 0.05f;
    Picture16 want(src.size());
    for (size_t px = 0; px < F.size(); ++px) {
        const float dist = std::min(wd, std::fabs(L0 - (float)Y[px] / 65535.0f));
        // The 14-bit weight v is about 13106 at distance 0 and falls to 0 at distance wd or more.
        const int v = (int)(std::min(1.0f, std::max(0.0f, std::sqrt(1.0f - dist / wd))) * 16383.0f * 0.8f);
        // The 16-bit flatness becomes a 14-bit amount. Where A is 0 the output is the source
        // exactly.
        const int A = F[px] >> 2;
        for (int c = 0; c < 3; ++c) {
            const int C = src[px * 3 + c];
            const int P = (int)(std::pow((float)scratch[px * 3 + c] / 65535.0f, e) * 65535.0f);
            // The source and the powered scratch are mixed by v, and that mix is blended back over
            // the source by A.
            const long long mix = ((long long)(16384 - v) * C + (long long)v * P) >> 14;
            want[px * 3 + c] = (uint16_t)((mix * A + (long long)C * (16384 - A)) >> 14);
        }
    }
    for (int threads : {1, 8}) {
        testsupport::ThreadCountScope scope(threads);
        RZ_Params q = p;
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelFlattenLuminance", w, h, src.data(), dst.data(), 6, 6, &q), 0);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(dst[i], want[i]) << "pixel " << i / 3 << " ch " << i % 3 << " threads " << threads;
    }
    int moved = 0;
    for (size_t i = 0; i < src.size(); ++i)
        moved += want[i] != src[i];
    // More than 100 changed values ensure the comparison tests more than a copy.
    EXPECT_GT(moved, 100);
    // A picture without smooth areas (a strong checker board): the source.
    const Picture16 noisy = testsupport::CheckerPicture(w, h, 32768, 30000);
    // On the checker board every window exceeds the flatness limit, so F is 0, A is 0 and the
    // output is the source.
    RZ_Params q = p;
    Picture16 dst(noisy.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelFlattenLuminance", w, h, noisy.data(), dst.data(), 6, 6, &q), 0);
    EXPECT_TRUE(dst == noisy);
}

// Each composite must return the error and leave the destination untouched when a buffer request
// fails or a step fails. A cancel must return 0 with either no change or the complete picture.
TEST_F(CompositeTest, FailingStepsAllocationsAndCancelLeaveTheDestination)
{
    const int w = 44, h = 64;
    const Picture16 src = MixedPicture(w, h);
    struct Case {
        const char* name;
        RZ_Params record;
        std::vector<std::string> steps;
        int minimum;
    };
    // The last field is the minimum number of buffer requests that must be failed in turn.
    const std::vector<Case> cases = {
        {"RZ_calcPixelBWcorrection",
         KernelRecord(w, h, {{0.8f}, {0.3f}, {0.6f}, {0.5f}, {0.2f}, {0.5f}, {0.5f}, {0.7f}, {1.0f, 90.0f}}),
         {"RZ_calcPixelColorGradation", "RZ_calcPixelGradationLagrange"}, 1},
        {"RZ_calcPixelFlattenLuminance",
         KernelRecord(w, h, {{0.8f}, {0.4f}, {0.3f}, {0, 0, 0.2f, 0.25f, 0.3f}, {0.0f, 100.0f}}),
         {"RZ_calcPixelColorIntensity", "RZ_calcPixelSoftDetail"}, 4},
        {"RZ_calcPixelReduceFog", KernelRecord(w, h, {{0.7f}, {0.0f, 100.0f}}),
         {"RZ_calcPixelWeighedBW", "RZ_calcPixelLightShadow", "RZ_calcPixelLocalContrast"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEachAllocationFailureLeavesDestination(c.name, w, h, src, c.record, c.minimum);
        for (const std::string& step : c.steps) {
            // The spy makes only this step return RZ_ERR_NOMEMORY. The composite must pass the
            // error on, change nothing, and call the step once.
            SubKernelSpy spy({step}, false, RZ_ERR_NOMEMORY);
            Picture16 dst(src.size(), 7);
            RZ_Params q = c.record;
            EXPECT_EQ(RunKernelByName(c.name, w, h, src.data(), dst.data(), 6, 6, &q), RZ_ERR_NOMEMORY) << step;
            EXPECT_TRUE(dst == Picture16(src.size(), 7)) << step;
            EXPECT_EQ(spy.calls.size(), 1u) << step;
        }
        // This full run is the only picture a cancelled run may leave besides the untouched
        // destination.
        Picture16 complete(src.size(), 7);
        RZ_Params q = c.record;
        ASSERT_EQ(RunKernelByName(c.name, w, h, src.data(), complete.data(), 6, 6, &q), 0);
        // The cancel is requested both before the run and at the first progress report.
        for (bool before : {true, false})
            ExpectCancelLeavesNoPartialPicture(c.name, w, h, src, c.record, complete, before);
    }
}
