// Median de-noise against a scalar reference of its rule (sorted nine values, clamped or
// wrapped columns, strength mix, mask), its two median forms, hot pixels, progress cadence
// and the family contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "smallkernel_support.h"
#include "denoise/RZ_denoisemedian.h"

namespace {

using namespace tonaltest;
using smallkerneltest::kBell;
using sharpentest::FlatCurve;
using sharpentest::Layer;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

using MedianTest = TonalKernelTest;

const char* const kName = "RZ_calcPixelDeNoiseMedian";

// Median of channel ch over the 3 x 3 window of (x, y): rows clamped, columns clamped or
// wrapped; the fifth of the nine sorted values.
int MedianReference(const Picture16& src, int w, int h, int x, int y, int ch, bool pano)
{
    std::vector<int> n;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int yy = std::min(h - 1, std::max(0, y + dy));
            int xx = x + dx;
            if (pano)
                xx = (xx + w) % w;
            else
                xx = std::min(w - 1, std::max(0, xx));
            n.push_back(src[((size_t)yy * w + xx) * 3 + ch]);
        }
    std::sort(n.begin(), n.end());
    return n[4];
}

// One output channel of the pixel (x, y) by the rule: strength mix, mask weight of the
// pixel's luminance, plain (16-bit) or full (0..1, layer mode 1 at opacity o, geometry g).
uint16_t PixelReference(const Picture16& src, int w, int h, int x, int y, int ch, float s, bool pano,
                        const std::vector<float>& mask, const RZ_Params& p, bool full, float o, float g)
{
    const uint16_t* c = &src[((size_t)y * w + x) * 3];
    const float med = (float)MedianReference(src, w, h, x, y, ch, pano);
    if (!full) {
        const float L = p.lumr * (float)c[0] + p.lumg * (float)c[1] + p.lumb * (float)c[2];
        const float wm = mask[(unsigned)(int)L & 0xFFFFu];
        const float mix = med * s + (float)c[ch] * (1.0f - s);
        return (uint16_t)(int)(wm < 1.0f ? mix * wm + (float)c[ch] * (1.0f - wm) : mix);
    }
    const float L = 65535.0f * (p.lumr * (c[0] * K) + p.lumg * (c[1] * K) + p.lumb * (c[2] * K));
    const float wm = mask[(unsigned)(int)L & 0xFFFFu];
    const float v = c[ch] * K;
    const float mix = med * K * s + v * (1.0f - s);
    return Compose(c[ch], wm < 1.0f ? mix * wm + v * (1.0f - wm) : mix, 1, o, g);
}

TEST_F(MedianTest, MatchesTheScalarReferenceAtEveryPixel)
{
    struct Case {
        int w, h, kind;  // 0 flat, 1 ramp, 2 seeded noise
        float s;
        bool pano, full;
    };
    const Case cases[] = {{1, 1, 2, 1.0f, false, false},  {1, 7, 2, 0.7f, true, false},
                          {7, 1, 2, 0.7f, false, false},  {7, 1, 2, 0.7f, true, true},
                          {37, 23, 2, 0.6f, false, false}, {37, 23, 2, 1.0f, true, false},
                          {37, 23, 1, 0.8f, false, true},  {37, 23, 2, 0.4f, true, true},
                          {37, 23, 0, 1.0f, false, false}, {37, 23, 2, 0.0f, false, false}};
    const std::vector<float> mask = CurveTable(kBell);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind << " s " << c.s << " pano "
                                        << c.pano << " full " << c.full);
        const Picture16 src = smallkerneltest::ProbePicture(c.kind, c.w, c.h, 17);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        RZ_Params rec;
        std::vector<float> geometry;
        const Picture16 out =
            smallkerneltest::RunProbe(kName, src, c.w, c.h, {{c.s}, kBell, Layer()}, 2, c.full, &rec, &geometry);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const float g = geometry[(size_t)y * c.w + x];
                // Integer arithmetic in the plain task: exact; the blending task's float
                // composition within one level.
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out[((size_t)y * c.w + x) * 3 + ch],
                                PixelReference(src, c.w, c.h, x, y, ch, c.s, c.pano, mask, rec, c.full, 0.8f, g),
                                c.full ? 1 : 0)
                        << x << "," << y << " channel " << ch;
            }
    }
}

TEST_F(MedianTest, RowShortcutEqualsTheNetworkAndTheSortedFifth)
{
    testsupport::Lcg lcg{99};
    for (int i = 0; i < 20000; ++i) {
        uint16_t v[9], n[9];
        for (int k = 0; k < 9; ++k)
            v[k] = n[k] = (uint16_t)(i % 2 ? lcg.Next16() : lcg.Next16() % 4);  // also many ties
        std::vector<uint16_t> sorted(v, v + 9);
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(RZ_DeNoiseMedianOfRows(v), sorted[4]) << i;
        ASSERT_EQ(RZ_DeNoiseMedianNetwork(n), sorted[4]) << i;
    }
}

TEST_F(MedianTest, HotChannelTakesItsNeighboursValueMaskZeroKeepsAndPanoramaWraps)
{
    const int w = 5, h = 4;
    Picture16 src = testsupport::FlatPicture(w, h, 10000, 20000, 30000);
    const size_t hot = ((size_t)1 * w + 2) * 3;
    src[hot + 1] = 65535;
    RZ_Params rec = KernelRecord(w, h, {{1.0f}, kFlatCurve, Layer()});
    Picture16 out = RunSharpen(kName, src, w, h, rec);
    EXPECT_EQ(out, testsupport::FlatPicture(w, h, 10000, 20000, 30000));
    // A mask of 0 at every luminance keeps the picture exactly.
    const Picture16 noise = testsupport::NoisePicture(w, h, 4);
    EXPECT_EQ(RunSharpen(kName, noise, w, h, KernelRecord(w, h, {{1.0f}, FlatCurve(0.0f), Layer()})), noise);
    // Column 0 and column w - 1 see each other only in panorama mode: a bright last column
    // and a bright middle row make column 0's median bright there.
    Picture16 edge = testsupport::FlatPicture(w, h, 1000, 1000, 1000);
    for (int y = 0; y < h; ++y)
        std::fill_n(&edge[((size_t)y * w + w - 1) * 3], 3, (uint16_t)60000);
    for (int x = 0; x < w; ++x)
        std::fill_n(&edge[((size_t)2 * w + x) * 3], 3, (uint16_t)60000);
    const Picture16 clamped = RunSharpen(kName, edge, w, h, rec);
    RZ_UI_SetPanoramaMode(1);
    const Picture16 wrapped = RunSharpen(kName, edge, w, h, rec);
    EXPECT_EQ(clamped[((size_t)1 * w + 0) * 3], 1000);
    EXPECT_EQ(wrapped[((size_t)1 * w + 0) * 3], 60000);
    EXPECT_EQ(wrapped[((size_t)1 * w + 2) * 3], 1000);
}

TEST_F(MedianTest, ProgressAfterEveryEighthGroupAndTheContract)
{
    smallkerneltest::ExpectProgressAfterGroups(kName, {{0.5f}, kFlatCurve, Layer()}, 17, {0, 8, 16});
    sharpentest::ExpectContract({kName, {{0.5f}, kFlatCurve, Layer()}, 3, false, 23, 140});
    RZ_UI_SetPanoramaMode(1);
    sharpentest::ExpectContract({kName, {{0.8f}, kBell, Layer()}, 3, false, 23, 140});
}

}  // namespace
