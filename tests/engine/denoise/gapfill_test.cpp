// Gap-filling de-noise against a scalar reference of its passes (threshold and floor test,
// median and mean mix, mask, falling threshold and smoothing) and its final copy or layer
// pass, the pass count, the threshold ends and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "smallkernel_support.h"

namespace {

using namespace tonaltest;
using smallkerneltest::kBell;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

using GapfillTest = TonalKernelTest;

// Kernel name that RunSharpen, RunReporting and the contract check look up.
const char* const kName = "RZ_calcPixelDeNoiseGapfill";

// Row order is threshold, passes, smoothing, curve, layer. The defaults are the flat curve and the
// default layer, so only the slider rows need passing.
std::vector<std::vector<float>> Rows(float threshold, float passes, float smoothing,
                                     const std::vector<float>& curve = kFlatCurve, std::vector<float> layer = Layer())
{
    return {{threshold}, {passes}, {smoothing}, curve, layer};
}

int PassCount(float p1)
{
    return (int)(p1 * 9.0f + 0.1f) + 1;
}

// One pass of the rule over the whole picture; filled counts the filled pixels.
Picture16 PassReference(const Picture16& in, int w, int h, float th, float sm, bool pano,
                        const std::vector<float>& curve, const RZ_Params& p, const std::vector<float>* geometry,
                        int* filled)
{
    Picture16 out(in.size());
    // 14-bit fixed-point luminance weights, truncated. Each neighbour's luminance is taken in
    // integers through the >> 14 below, while the centre L is taken in float. D can therefore be
    // non-zero even for the centre pixel itself.
    const long long cr = (int)(p.lumr * 16384.0f), cg = (int)(p.lumg * 16384.0f), cb = (int)(p.lumb * 16384.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = &in[((size_t)y * w + x) * 3];
            uint16_t* d = &out[((size_t)y * w + x) * 3];
            const float I[3] = {c[0] * K, c[1] * K, c[2] * K};
            auto keep = [&] {
                for (int ch = 0; ch < 3; ++ch)
                    d[ch] = (uint16_t)(int)(65535.0f * I[ch]);
            };
            // With a geometry map, a pixel whose value is not above 0 keeps the converted source.
            // The negated test also keeps NaN entries.
            if (geometry && !((*geometry)[(size_t)y * w + x] > 0.0f)) {
                keep();
                continue;
            }
            const int L = (int)(65535.0f * (p.lumr * I[0] + p.lumg * I[1] + p.lumb * I[2]));
            std::vector<const uint16_t*> nine;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Rows clamp at the top and bottom. Columns wrap in panorama mode (x = -1
                    // reads column w - 1) and clamp otherwise.
                    const int yy = std::min(h - 1, std::max(0, y + dy));
                    const int xx = pano ? (x + dx + w) % w : std::min(w - 1, std::max(0, x + dx));
                    nine.push_back(&in[((size_t)yy * w + xx) * 3]);
                }
            long long D = 0;
            for (const uint16_t* n : nine)
                D = std::max(D, std::llabs(((cr * n[0] + cg * n[1] + cb * n[2]) >> 14) - L));
            const float Z = (float)D * K;
            // Fills only when the largest luminance step Z lies below th and at or above the floor
            // min(0.02, th / 4). Smoother pixels and edges both keep the source. For example, th
            // 0.04 gives a floor of 0.01, and th 0.5 gives 0.02.
            if (!(th > Z && Z >= std::min(0.02f, th * 0.25f))) {
                keep();
                continue;
            }
            ++*filled;
            // Curve weight looked up by the pixel's own 16-bit luminance; the mask keeps the index
            // inside the 65536-entry table.
            const float wm = curve[(unsigned)L & 0xFFFFu];
            for (int ch = 0; ch < 3; ++ch) {
                std::vector<int> v;
                int sum = 0;
                for (const uint16_t* n : nine) {
                    v.push_back(n[ch]);
                    sum += n[ch];
                }
                std::sort(v.begin(), v.end());
                // Mixes the 3 x 3 mean (sum / 9) with weight sm and the median v[4] with weight 1
                // - sm. At sm 0 this is the pure median.
                const float f = (float)sum * (sm * K * 0.11111111f) + (float)v[4] * (1.0f - sm) * K;
                // The curve weight blends source and fill: wm 0 keeps the source, wm 1 takes the
                // fill.
                d[ch] = (uint16_t)(int)(65535.0f * (I[ch] * (1.0f - wm) + f * wm));
            }
        }
    return out;
}

TEST_F(GapfillTest, MatchesTheScalarReferenceOfItsPasses)
{
    struct Case {
        int w, h, kind;  // 0 flat, 1 ramp, 2 seeded soft noise
        float th, passes, sm;
        bool pano, full;
    };
    const Case cases[] = {{1, 1, 2, 0.25f, 0.3f, 0.0f, false, false},  {1, 7, 2, 0.25f, 0.3f, 0.5f, true, false},
                          {7, 1, 2, 0.25f, 0.3f, 0.5f, false, false},  {37, 23, 2, 0.25f, 0.3f, 0.0f, false, false},
                          {37, 23, 2, 0.04f, 1.0f, 1.0f, true, false}, {37, 23, 1, 0.5f, 0.0f, 0.3f, false, true},
                          {37, 23, 2, 0.3f, 0.5f, 0.6f, true, true},   {37, 23, 0, 0.25f, 0.3f, 0.0f, false, false}};
    const std::vector<float> curve = CurveTable(kBell);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind << " th " << c.th << " passes "
                                        << c.passes << " sm " << c.sm << " pano " << c.pano << " full " << c.full);
        // Only the seeded noise probes (kind 2) are shifted up by 20000 levels.
        Picture16 src = smallkerneltest::ProbePicture(c.kind, c.w, c.h, 37, 6000);
        for (uint16_t& v : src)
            v = (uint16_t)(v + (c.kind == 2 ? 20000 : 0));
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        RZ_Params rec;
        std::vector<float> g;
        const Picture16 out =
            smallkerneltest::RunProbe(kName, src, c.w, c.h, Rows(c.th, c.passes, c.sm, kBell), 4, c.full, &rec, &g);
        const int n = PassCount(c.passes);
        Picture16 e = src;
        int filled = 0;
        // Threshold and smoothing both fall linearly over the passes, with pass j using the factor
        // (n - j) / n. Example: for 3 passes at th 0.25, the thresholds are 0.25, 0.167 and 0.083.
        for (int j = 0; j < n; ++j)
            e = PassReference(e, c.w, c.h, c.th * (float)(n - j) / (float)n, (float)(n - j) * c.sm / (float)n, c.pano,
                              curve, rec, c.full ? &g : nullptr, &filled);
        // Only noise pictures above 100 pixels must fill something; flat, ramp and tiny probes may
        // pass through untouched.
        if (c.kind == 2 && c.w * c.h > 100) {
            EXPECT_GT(filled, 0);
        }
        for (size_t i = 0; i < src.size(); ++i) {
            // In the full runs the reference result goes through the same layer composition,
            // weighted by the pixel's geometry value; plain runs compare to the passes directly.
            const int want = c.full ? Compose(src[i], e[i] * K, 1, 0.8f, g[i / 3]) : e[i];
            // The passes are exact; the layer composition within one level.
            ASSERT_NEAR(out[i], want, c.full ? 1 : 0) << "pixel " << i / 3 << " channel " << i % 3;
        }
    }
}

TEST_F(GapfillTest, PassesFloorsThresholdZeroAndProgressPerPass)
{
    EXPECT_EQ(PassCount(0.0f), 1);
    EXPECT_EQ(PassCount(0.30f), 3);
    EXPECT_EQ(PassCount(1.0f), 10);
    // Floor at threshold 0.04: a quarter of it, 0.01, is below the 0.02 cap.
    EXPECT_FLOAT_EQ(std::min(0.02f, 0.04f * 0.25f), 0.01f);
    EXPECT_FLOAT_EQ(std::min(0.02f, 0.5f * 0.25f), 0.02f);
    const int w = 37, h = 23;
    Picture16 src = testsupport::NoisePicture(w, h, 41, 3, 4000);
    // Threshold 0: the picture passes through all ten passes (a 0..1 round trip each).
    const Picture16 through = RunSharpen(kName, src, w, h, KernelRecord(w, h, Rows(0.0f, 1.0f, 0.5f)));
    // Each of the ten passes converts to 0..1 and back, so the expectation is ten round trips of
    // the source value.
    for (size_t i = 0; i < src.size(); ++i) {
        uint16_t v = src[i];
        for (int j = 0; j < 10; ++j)
            v = RoundTrip(v);
        ASSERT_EQ(through[i], v) << i;
    }
    // Three passes at the default slider, one report after each.
    testsupport::ProgressRecorder recorder;
    // Slider 0.3 gives 3 passes, reported at 1/3, 2/3 and 1.
    RZ_Params p = KernelRecord(w, h, Rows(0.25f, 0.3f, 0.0f));
    Picture16 out(src.size());
    ASSERT_EQ(RunReporting(kName, w, h, src.data(), out.data(), &p), 0);
    const auto reports = recorder.Reports();
    ASSERT_EQ(reports.size(), 3u);
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(reports[j].second, (float)(j + 1) / 3.0f);
}

TEST_F(GapfillTest, KeepsTheDeNoiseContract)
{
    sharpentest::ExpectContract({kName, Rows(0.25f, 0.3f, 0.3f), 5, false, 23, 140});
    // The second contract run uses panorama mode, the bell curve and pure-median fills.
    RZ_UI_SetPanoramaMode(1);
    sharpentest::ExpectContract({kName, Rows(0.4f, 0.1f, 0.0f, kBell), 5, false, 23, 140});
}

}  // namespace
