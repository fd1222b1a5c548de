// Oil paint against a scalar reference of its ranked window (grid anchoring, panorama
// rows), the Part's edge cases, the empty-window mend and the standing checks.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RZ_settings.h"
#include "engine/frame/RZ_frame.h"
#include "engine/frame/RZ_queries.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlyOil : public geomtest::GeomTest {};

namespace {

constexpr const char* kOil = "RZ_calcPixelOilpaint";

// Reduced rule: channel-sum rank of the centre among the grid samples; kept in the middle
// half, else the window mean; no sample keeps the pixel.
Picture16 Oil(const Picture16& src, int w, int h, RZ_Params rec, bool panorama)
{
    // The loop-step multiplier as the launcher sets it.
    rec.cpu_loopstep_mulitplier = RZ_UI_getSpecificKernelMultiplier(kOil) * RZ_UI_GetKernelSampleRate() * 17.5f;
    int m = (int)(500.0f * rec.p[0][0] * rec.previewscalingfactor * rec.unit_kernel_multiplier);
    const int d = RZ_calcLoopstep(rec.loopstep, m, &rec);
    m -= m % d;
    m = m <= 0 ? 1 : m;
    Picture16 out = src;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const int64_t sc = (int64_t)src[i * 3] + src[i * 3 + 1] + src[i * 3 + 2];
            uint64_t n = 0, k = 0, sum[3] = {0, 0, 0};
            Window(rec, w, h, x, y, m, d, panorama, false, [&](int cx, int cy) {
                const uint16_t* p = &src[((size_t)cy * w + cx) * 3];
                k += (int64_t)p[0] + p[1] + p[2] < sc;
                for (int c = 0; c < 3; ++c)
                    sum[c] += p[c];
                ++n;
            });
            if (n == 0 || ((n >> 2) < k && k < ((3 * n) >> 2)))
                continue;
            for (int c = 0; c < 3; ++c)
                out[i * 3 + c] = (uint16_t)(int)((float)sum[c] * (1.0f / (float)n));
        }
    return out;
}

}  // namespace

// Widths 1, 7, 61 and 300, panorama off and on, radii with step 1 and with steps 2..8.
TEST_F(PainterlyOil, RanksTheWindowOnItsGrid)
{
    struct Case {
        const char* label;
        int w, h;
        float radius;
        bool panorama;
    };
    for (const Case& c : {Case{"61 wide r 10", 61, 23, 0.02f, false}, Case{"61 wide r 10 panorama", 61, 23, 0.02f, true},
                          Case{"61 wide r 40 step 3", 61, 41, 0.08f, false},
                          Case{"61 wide r 40 step 3 panorama", 61, 41, 0.08f, true},
                          Case{"1 wide", 1, 30, 0.01f, false}, Case{"7 wide panorama", 7, 30, 0.03f, true},
                          Case{"300 wide defaults", 300, 9, 0.25f, false},
                          Case{"300 wide defaults panorama", 300, 9, 0.25f, true}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (full ? " full" : " reduced"));
            const Picture16 pic = testsupport::NoisePicture(c.w, c.h, 41);
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {{c.radius}, {0, 100}});
            FillOutline(&rec, (int)(500.0f * c.radius));
            if (full)
                geomtest::SetGeometry(&rec, 2, geomtest::FarSubtractiveSet());
            const Picture16 out = RunPaint(kOil, pic, c.w, c.h, rec, c.panorama);
            EXPECT_LE(WorstDifference(out, Oil(pic, c.w, c.h, rec, c.panorama)), 1);
        }
}

// A single bright speck takes the window mean; a gradient's middle keeps its colour; a
// flat picture stays (the mean of equal samples); radius 0 with a loop step of 3 leaves
// the first row and column without samples: they keep the source pixel instead of black.
TEST_F(PainterlyOil, SpeckGradientAndEmptyWindow)
{
    const int w = 31, h = 21;
    Picture16 speck = testsupport::FlatPicture(w, h, 10000, 10000, 10000);
    const size_t at = ((size_t)10 * w + 15) * 3;
    speck[at] = speck[at + 1] = speck[at + 2] = 60000;
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0.01f}, {0, 100}});
    FillOutline(&rec, 5);
    const Picture16 out = RunPaint(kOil, speck, w, h, rec);
    EXPECT_LT(out[at], 20000) << "the speck takes the mean";
    EXPECT_GT(out[at], 10000);
    const Picture16 flat = testsupport::FlatPicture(w, h, 30000, 20000, 10000);
    EXPECT_EQ(RunPaint(kOil, flat, w, h, rec), flat);

    const Picture16 ramp = testsupport::RampPicture(w, h);
    const Picture16 r = RunPaint(kOil, ramp, w, h, rec);
    const size_t mid = ((size_t)10 * w + 15) * 3;
    EXPECT_EQ(r[mid], ramp[mid]) << "the gradient's middle keeps its colour";

    RZ_Params coarse = testsupport::KernelRecord(w, h, {{0.0f}, {0, 100}});
    coarse.loopstep = 3;
    FillOutline(&coarse, 1);
    const Picture16 noise = testsupport::NoisePicture(w, h, 42);
    const Picture16 o = RunPaint(kOil, noise, w, h, coarse);
    for (int x = 0; x < w; ++x)
        EXPECT_EQ(o[(size_t)x * 3], noise[(size_t)x * 3]) << "first row, column " << x;
    EXPECT_EQ(o[((size_t)5 * w) * 3], noise[((size_t)5 * w) * 3]) << "first column";
}

TEST_F(PainterlyOil, StandingChecks)
{
    geomtest::Standing s{kOil, {{0.04f}, {0, 100}}, 2};
    geomtest::ExpectStandingChecks(s);
}
