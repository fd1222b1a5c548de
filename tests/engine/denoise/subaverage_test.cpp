// Sub-average de-noise against a scalar reference of its rule (neighbourhood and its size,
// 14-bit luminances, the pull a b (1 - L)), the clamp of overshooting pulls, bright windows
// and the family contract.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "../sharpen/sharpen_fixture.h"
#include "../tonal/tonal_reference.h"

namespace {

using namespace tonaltest;
using sharpentest::RunSharpen;
using testsupport::KernelRecord;
using testsupport::Picture16;

using SubAverageTest = TonalKernelTest;

// The kernel every test here runs by name, passed to both the run helper and the contract check.
const char* const kName = "RZ_calcPixelSubDeNoiseAverage";

// The reference's answer at one pixel: n is how many neighbourhood samples were summed, r the
// unclamped float result per channel, kept unclamped so the test can see when a pull overshoots
// 0..65535.
struct SubResult {
    int n;
    float r[3];
};

// The rule at pixel (x, y): without panorama the columns inside the picture at three
// clamped rows; with it the rows inside the picture at three wrapped columns.
SubResult SubReference(const Picture16& src, int w, int h, int x, int y, float a, float b, bool pano,
                       const RZ_Params& p)
{
    SubResult out{0, {0, 0, 0}};
    // Channel sums need 64 bits only for the later products: nine samples of 65535 times a 14-bit
    // weight pass the 32-bit range.
    long long S[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int yy = y + dy, xx = x + dx;
            if (!pano) {
                if (xx < 0 || xx >= w)
                    continue;
                // Rows above or below are clamped, not skipped, so an edge row is counted twice.
                // For example, at (0,0) of a 5 x 4 picture, 2 columns x 3 rows gives n = 6.
                yy = yy < 0 ? 0 : (yy >= h ? h - 1 : yy);
            } else {
                if (yy < 0 || yy >= h)
                    continue;
                // Panorama wraps columns (x = -1 reads column w - 1) and drops rows outside. At
                // (0,0) this gives 3 columns x 2 rows, so n = 6.
                xx = (xx + w) % w;
            }
            ++out.n;
            for (int ch = 0; ch < 3; ++ch)
                S[ch] += src[((size_t)yy * w + xx) * 3 + ch];
        }
    const uint16_t* c = &src[((size_t)y * w + x) * 3];
    // Luminance weights and strength a become 14-bit fixed point by truncation, so the reference
    // rounds exactly where the kernel does.
    const long long kr = (int)(p.lumr * 16383.0f), kg = (int)(p.lumg * 16383.0f), kb = (int)(p.lumb * 16383.0f);
    const long long A = (int)(a * 16384.0f);
    const long long Lc = (kr * c[0] + kg * c[1] + kb * c[2]) >> 14;
    const long long Lm = ((kr * S[0] + kg * S[1] + kb * S[2]) / out.n) >> 14;
    const long long Lb = (Lm * A + Lc * (16384 - A)) >> 14;
    // d compares the centre luminance with the blend Lb taken once more over n. The pull L below
    // is |d| / n scaled by K.
    const long long d = Lc - Lb / out.n;
    const float q = 1.0f / (float)out.n;
    const float L = (float)std::llabs(d) * q * K;
    // The weights add to one: n M + Kc = (1 - L) b + L b + (1 - b). With b <= 1 the result lies
    // between the mean and the centre. With b = 20/14 and a = 1, Kc = L b + 1 - b can go below
    // zero, and the result leaves the range.
    const float M = q * a * (1.0f - L) * b;
    const float Kc = ((1.0f - a) * (1.0f - L) + L) * b + (1.0f - b);
    for (int ch = 0; ch < 3; ++ch)
        out.r[ch] = (float)S[ch] * M + (float)c[ch] * Kc;
    return out;
}

// White pixels at every third column and row on black: their pull overshoots the mean.
Picture16 Dots(int w, int h)
{
    Picture16 p((size_t)w * h * 3, 0);
    for (int y = 0; y < h; y += 3)
        for (int x = 0; x < w; x += 3)
            std::fill_n(&p[((size_t)y * w + x) * 3], 3, (uint16_t)65535);
    return p;
}

uint16_t Clamped(float r)
{
    // Bounds first, then truncates toward zero, as a 16-bit store of the float result would.
    return r <= 0.0f ? 0 : r > 65535.0f ? 65535 : (uint16_t)(int)r;
}

TEST_F(SubAverageTest, MatchesTheScalarReferenceAtEveryPixel)
{
    struct Case {
        int w, h, kind;  // 0 flat, 1 ramp, 2 seeded noise, 3 bright noise, 4 bright dots
        float a, b;
        bool pano;
    };
    // The 1 x 1, 1 x 7 and 7 x 1 cases reach the smallest neighbourhoods, with and without
    // wrapping. Kind 4 with b above 1 is there to force the clamp.
    const Case cases[] = {{1, 1, 2, 0.7f, 0.8f, false},   {1, 7, 2, 0.7f, 0.8f, false}, {1, 7, 2, 0.7f, 0.8f, true},
                          {7, 1, 2, 0.7f, 0.8f, false},   {7, 1, 2, 0.9f, 0.5f, true},  {37, 23, 2, 0.6f, 0.57f, false},
                          {37, 23, 1, 1.0f, 1.0f, true},  {37, 23, 0, 1.0f, 1.0f, false},
                          {37, 23, 3, 1.0f, 0.9f, false}, {37, 23, 4, 1.0f, 20.0f / 14.0f, false},
                          {37, 23, 4, 1.0f, 20.0f / 14.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " kind " << c.kind << " a " << c.a << " b " << c.b
                                        << " pano " << c.pano);
        const Picture16 src = c.kind == 0   ? testsupport::FlatPicture(c.w, c.h, 20000, 30000, 257)
                              : c.kind == 1 ? testsupport::RampPicture(c.w, c.h)
                              : c.kind == 3 ? testsupport::UniformValues16((size_t)c.w * c.h * 3, 3, 50000, 65535)
                              : c.kind == 4 ? Dots(c.w, c.h)
                                            : testsupport::NoisePicture(c.w, c.h, 23);
        RZ_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const RZ_Params rec = KernelRecord(c.w, c.h, {{c.a}, {c.b}});
        const Picture16 out = RunSharpen(kName, src, c.w, c.h, rec);
        bool clamped = false;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const SubResult r = SubReference(src, c.w, c.h, x, y, c.a, c.b, c.pano, rec);
                for (int ch = 0; ch < 3; ++ch) {
                    ASSERT_EQ(out[((size_t)y * c.w + x) * 3 + ch], Clamped(r.r[ch])) << x << "," << y << " ch " << ch;
                    clamped = clamped || r.r[ch] < 0.0f || r.r[ch] > 65535.0f;
                }
            }
        if (c.kind == 4) {
            // Checks that the dots case really reached Clamped's bounds, so the clamp was
            // exercised and not merely allowed.
            EXPECT_TRUE(clamped) << "b = 20 / 14 overshoots the mean and is clamped";
        }
    }
}

TEST_F(SubAverageTest, NeighbourhoodSizesAndNoPullAtZero)
{
    const Picture16 noise = testsupport::NoisePicture(5, 4, 8);
    const RZ_Params p = KernelRecord(5, 4, {{1.0f}, {1.0f}});
    // Counts follow the edge rules: clamped rows keep three rows (9 at (2,0)), and a single column
    // or single row leaves n = 3.
    EXPECT_EQ(SubReference(noise, 5, 4, 0, 0, 1, 1, false, p).n, 6);
    EXPECT_EQ(SubReference(noise, 5, 4, 2, 0, 1, 1, false, p).n, 9);
    EXPECT_EQ(SubReference(noise, 5, 4, 0, 0, 1, 1, true, p).n, 6);
    EXPECT_EQ(SubReference(noise, 5, 4, 0, 1, 1, 1, true, p).n, 9);
    EXPECT_EQ(SubReference(noise, 1, 20, 0, 3, 1, 1, false, p).n, 3);
    EXPECT_EQ(SubReference(noise, 20, 1, 3, 0, 1, 1, true, p).n, 3);
    // a = 0 or b = 0: every level kept, at most one lower.
    for (const std::vector<std::vector<float>>& rows : {std::vector<std::vector<float>>{{0.0f}, {1.0f}},
                                                         std::vector<std::vector<float>>{{1.0f}, {0.0f}}}) {
        const Picture16 src = testsupport::NoisePicture(37, 23, 9);
        const Picture16 out = RunSharpen(kName, src, 37, 23, KernelRecord(37, 23, rows));
        // With a = 0 or b = 0, M is 0 and Kc is 1, so only float truncation can move a value, by
        // at most one level down.
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << i;
    }
}

TEST_F(SubAverageTest, KeepsTheDeNoiseContract)
{
    sharpentest::ExpectContract({kName, {{0.8f}, {0.57f}}, 2, true, 23, 140});
}

}  // namespace
