// Focus-stacking weight kernels: every kernel by name on a half-sharp picture, the set-up
// rules, the sharpness measures against scalar references, the incremental window against
// the direct one, thread-count independence, failures, and a real focus shot.
#include "core/RZ_convert.h"
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "fusion/RZ_focuskernels.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using Map = std::vector<uint16_t>;

// The ten focus kernel names, run by name through the dispatcher; the four whose names contain
// "pyramid" are the ones IsPyramid picks out, and most tests loop over all ten.
const char* const kNames[10] = {
    "RZ_calcPixelHDRfocusstackmce",        "RZ_calcPixelHDRfocusstackmse",
    "RZ_calcPixelHDRfocusstackvar",        "RZ_calcPixelHDRfocusstackrgb",
    "RZ_calcPixelHDRfocusstackpyramidmce", "RZ_calcPixelHDRfocusstackpyramidmse",
    "RZ_calcPixelHDRfocusstackpyramidvar", "RZ_calcPixelHDRfocusstackpyramidrgb",
    "RZ_calcPixelHDRfocusstacklin",        "RZ_calcPixelHDRfocusstacklum"};

using testsupport::Lcg;

// A record as the launcher completes it for a focus kernel at full size (preview scaling
// 1, quality multiplier 0.5, kernel exponent 4, equal luminance weights).
RZ_Params MakeParams(float p0, float p1, float p2, float p3)
{
    // Zeroing the whole record first leaves every field the launcher would fill but this helper
    // does not, such as the other p rows, at 0 rather than indeterminate.
    RZ_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = 0.0f;
    p.kernel_exponent = 4.0f;
    p.lumr = p.lumg = p.lumb = 1.0f / 3.0f;
    p.p[0][0] = p0;
    p.p[1][0] = p1;
    p.p[2][0] = p2;
    p.p[3][0] = p3;
    // The window radius is (int)((int)(50 x p0) x 0.5). For p0 = 0.5 that is (int)(25 x 0.5) = 12,
    // for p0 = 0.1 it is (int)(5 x 0.5) = 2, and for p0 = 0.01 it is 0, which the next line raises
    // to 1 before the superquadric table is built.
    int r = (int)((float)(int)(50.0f * p0) * 0.5f);
    RZ_setKernelSuperquadricTable(r < 1 ? 1 : r, &p);
    return p;
}

// Left half: blocks of 8 x 8 pixels with random grey levels (hard edges). Right half: the
// same blocks, box-blurred with radius 12 (soft).
Picture HalfSharp(int w, int h, uint32_t seed)
{
    // A fixed seed makes the picture identical on every run, so weight maps from different thread
    // counts can be compared exactly.
    Lcg rng{seed};
    std::vector<int> grey((size_t)w * h);
    // Rounding up gives partial blocks on the right and bottom edges a level of their own.
    const int bw = (w + 7) / 8, bh = (h + 7) / 8;
    std::vector<int> level((size_t)bw * bh);
    for (int& l : level)
        l = 8000 + (int)(rng.Next24() % 50000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grey[(size_t)y * w + x] = level[(size_t)(y / 8) * bw + x / 8];
    Picture p((size_t)w * h * 3);
    const int r = 12;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int v = grey[(size_t)y * w + x];
            // Only the right half is blurred. The 25 x 25 box clamps its coordinates at the
            // borders, so n is always 625, and the integer mean truncates.
            if (x >= w / 2) {
                int64_t s = 0, n = 0;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int yy = std::clamp(y + dy, 0, h - 1);
                        const int xx = std::clamp(x + dx, 0, w - 1);
                        s += grey[(size_t)yy * w + xx];
                        ++n;
                    }
                v = (int)(s / n);
            }
            // All three channels get the same value, so the picture is grey and every colour
            // measure sees the same edges.
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = (uint16_t)v;
        }
    return p;
}

// Each channel takes the low 16 bits of a 24-bit draw, giving independent, roughly uniform values
// over the full 16-bit range.
Picture Noise(int w, int h, uint32_t seed)
{
    Lcg rng{seed};
    Picture p((size_t)w * h * 3);
    for (auto& v : p)
        v = (uint16_t)(rng.Next24() & 0xffff);
    return p;
}

// Returns the mean of columns x0 up to but not including x1 over all rows. x1 must exceed x0, or
// the divisor is zero.
double MeanOver(const Map& m, int w, int h, int x0, int x1)
{
    double s = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            s += m[(size_t)y * w + x];
    return s / ((double)h * (x1 - x0));
}

// The record is taken by value, so each run gets its own copy and a kernel that writes to it
// cannot affect the next call.
int RunKernel(const char* name, int w, int h, Picture& pic, Map& map, RZ_Params params)
{
    return testsupport::RunKernelByName(name, w, h, pic.data(), map.data(), 6, 2, &params);
}

bool IsPyramid(const char* name)
{
    return std::strstr(name, "pyramid") != nullptr;
}

// Saves the global thread count and kernel exponent, then pins them to 8 and 4 so results do not
// depend on the machine. TearDown restores both, and it also cancels any pending forced allocation
// failure, so a test that stops early cannot make a later test fail.
class FocusKernels : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_threads = RZ_UI_GetIdealThreadCount();
        m_exponent = RZ_UI_GetKernelExponent();
        RZ_UI_SetIdealThreadCount(8);
        RZ_UI_SetKernelExponent(4.0f);
    }
    void TearDown() override
    {
        RZ_FrameFailNextAllocations(0);
        RZ_UI_SetIdealThreadCount(m_threads);
        RZ_UI_SetKernelExponent(m_exponent);
    }
    int m_threads = 1;
    float m_exponent = 4.0f;
};

// ---------------------------------------------------------------------------------------
// The ten kernels
// ---------------------------------------------------------------------------------------

TEST_F(FocusKernels, SharpHalfWinsForEveryKernelWithAnyThreadCount)
{
    const int w = 320, h = 240;
    Picture pic = HalfSharp(w, h, 7);
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        // The operators' defaults: radius 0.5, halo 0 (0.5 for the pyramids), gain from a
        // global weight of 1, contrast limit 0.
        const RZ_Params params = MakeParams(0.5f, IsPyramid(name) ? 0.5f : 0.0f, 1.0f, 0.0f);
        Map map((size_t)w * h, 0);
        // One thread first, then 32 below; the two maps must be equal to the bit, so banding the
        // work must not change any weight.
        RZ_UI_SetIdealThreadCount(1);
        ASSERT_EQ(RunKernel(name, w, h, pic, map, params), 0);
        // A weight of 0 never appears: even the least sharp pixel keeps weight 1.
        EXPECT_GE(*std::min_element(map.begin(), map.end()), 1);
        const double sharp = MeanOver(map, w, h, 0, w / 2);
        const double soft = MeanOver(map, w, h, w / 2, w);
        // A margin of 1000 on the 0 .. 65535 scale asks for a clear win of the sharp half, not
        // just a tie broken by noise.
        EXPECT_GT(sharp, soft + 1000.0) << "sharp " << sharp << " soft " << soft;

        Map mapAll((size_t)w * h, 0);
        RZ_UI_SetIdealThreadCount(32);
        ASSERT_EQ(RunKernel(name, w, h, pic, mapAll, params), 0);
        EXPECT_EQ(map, mapAll);
    }
}

TEST_F(FocusKernels, FlatPictureOrZeroGainGivesWeightOneEverywhere)
{
    const int w = 64, h = 48;
    Picture flat((size_t)w * h * 3, 30000);
    Picture noise = Noise(w, h, 3);
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        Map a((size_t)w * h, 77), b((size_t)w * h, 77);
        // Contrast limit 0 gives threshold 0: a flat exposure measures 0 and weighs 1.
        ASSERT_EQ(RunKernel(name, w, h, flat, a, MakeParams(0.5f, 1.0f, 1.0f, 0.0f)), 0);
        // Every pixel must be exactly 1. Filling the map with 77 beforehand shows the kernel
        // really wrote each entry.
        EXPECT_EQ(a, Map((size_t)w * h, 1));
        // Gain 0: weight 1 whatever the picture.
        ASSERT_EQ(RunKernel(name, w, h, noise, b, MakeParams(0.5f, 0.0f, 0.0f, 0.0f)), 0);
        EXPECT_EQ(b, Map((size_t)w * h, 1));
    }
}

TEST_F(FocusKernels, FailuresLeaveTheMapUntouched)
{
    const int w = 40, h = 30;
    Picture pic = Noise(w, h, 5);
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        Map map((size_t)w * h, 1234);
        RZ_Params params = MakeParams(0.5f, 0.0f, 1.0f, 0.0f);
        // A null picture is rejected with -2 before any work. The forced allocation failure below
        // returns -1, and in both cases the 1234 fill must survive.
        EXPECT_EQ(RZ_UI_executeKernel(name, w, h, nullptr, map.data(), 6, 2, &params, -1, 0, 0), -2);
        RZ_FrameFailNextAllocations(1);
        EXPECT_EQ(RunKernel(name, w, h, pic, map, params), -1);
        RZ_FrameFailNextAllocations(0);
        EXPECT_EQ(map, Map((size_t)w * h, 1234));
    }
    Map map((size_t)w * h, 1234);
    // The selector called directly with a null record also returns -2.
    EXPECT_EQ(RZ_calcPixelHDRfocusstack_selector(4, w, h, pic.data(), map.data(), 6, 2, nullptr), -2);
}

TEST_F(FocusKernels, TinyPicturesAndOversizedWindowsWork)
{
    // Pictures smaller than the window, down to one pixel, and a window too tall for the
    // table (launcher radius above 500).
    struct Case {
        int w, h;
        float p0, p1;
        bool tooTall;
    } cases[] = {{1, 1, 0.5f, 0.0f, false}, {3, 2, 1.0f, 1.0f, false}, {9, 200, 1.0f, 0.0f, false},
                 {200, 5, 0.5f, 1.0f, false}, {50, 40, 0.5f, 1.0f, true}};
    for (const Case& c : cases) {
        for (const char* name : kNames) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
            Picture pic = Noise(c.w, c.h, 11);
            Map map((size_t)c.w * c.h, 0);
            RZ_Params params = MakeParams(c.p0, c.p1, 1.0f, 0.0f);
            if (c.tooTall) {
                params.unit_kernel_multiplier = 40.0f;  // n = 1000, clamped to 500
                // Rebuilding the table at 1000 overrides the one MakeParams built, so the kernel
                // meets a radius above the table's 500 rows.
                RZ_setKernelSuperquadricTable(1000, &params);
            }
            ASSERT_EQ(RunKernel(name, c.w, c.h, pic, map, params), 0);
            // Besides returning 0, each tiny case must keep every weight at 1 or more.
            EXPECT_GE(*std::min_element(map.begin(), map.end()), 1);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Set-up rules
// ---------------------------------------------------------------------------------------

TEST_F(FocusKernels, SetupRules)
{
    // The four cases fit scale = (x / 10)^0.6: 0.1^0.6 is about 0.2512 and 0.55^0.6 about 0.6986.
    // At 10 the scale reaches 1, and at 0.01 the value 0.001^0.6, about 0.016, is raised to the
    // floor 0.05.
    EXPECT_NEAR(CalcFocusScaling(0, 0, 1.0f, 0.5f), 0.2512f, 1e-4f);
    EXPECT_NEAR(CalcFocusScaling(0, 0, 5.5f, 0.5f), 0.6986f, 1e-4f);
    EXPECT_EQ(CalcFocusScaling(0, 0, 10.0f, 0.5f), 1.0f);
    EXPECT_EQ(CalcFocusScaling(0, 0, 0.01f, 0.5f), 0.05f);

    // One megapixel keeps the base threshold unchanged. The expected divisor 1.2483 for 16
    // megapixels equals 16^0.08, and a factor of 0 leaves 0.3 unscaled.
    EXPECT_EQ(CalcThresholdByResolution(1000, 1000, 0.07f, 0.08f), 0.07f);
    EXPECT_NEAR(CalcThresholdByResolution(4000, 4000, 1.0f, 0.08f), 1.0f / 1.2483f, 1e-4f);
    EXPECT_EQ(CalcThresholdByResolution(4000, 4000, 0.3f, 0.0f), 0.3f);

    SetFocusSumElements(100);  // 100 x 0.33 / 4 = 8.25
    EXPECT_EQ(GetFocusSumElements(), 8);
    // 10 x 0.33 / 4 is 0.825, yet 4 comes back, so small requests read back as 4.
    SetFocusSumElements(10);
    EXPECT_EQ(GetFocusSumElements(), 4);

    // These cases fit weight = 1 + gain x (value - threshold) x 65534, kept within 1 .. 65535. A
    // zero or negative value gives 1, 0.125 x 8 = 1 saturates at 65535, 0.5 x 1 gives 32768, and a
    // threshold of 0.6 above a value of 0.5 gives 1.
    EXPECT_EQ(RZ_FocusWeight(0.0f, 8.0f, 0.0f), 1);
    EXPECT_EQ(RZ_FocusWeight(-1.0f, 8.0f, 0.0f), 1);
    EXPECT_EQ(RZ_FocusWeight(0.125f, 8.0f, 0.0f), 65535);
    EXPECT_EQ(RZ_FocusWeight(1.0f, 8.0f, 0.0f), 65535);
    EXPECT_EQ(RZ_FocusWeight(0.5f, 1.0f, 0.0f), 32768);
    EXPECT_EQ(RZ_FocusWeight(0.5f, 1.0f, 0.6f), 1);

    RZ_FocusSetup su;
    RZ_Params p = MakeParams(0.5f, 0.0f, 1.0f, 0.6f);
    RZ_FocusComputeSetup(4000, 4000, 0.14f, &p, &su);
    // A global weight p2 of 1 gives gain 8, the value the HaloOne test below hands to its fixture.
    EXPECT_EQ(su.gain, 8.0f);
    EXPECT_EQ(su.n, 12);  // (int)(50 x 0.5 x 1 x 0.5)
    // The threshold is 0.5 x contrast limit 0.6 x the type factor 0.14, divided by the
    // 16-megapixel factor 1.2483 from the rules above.
    EXPECT_NEAR(su.threshold, 0.5f * 0.6f * 0.14f / 1.2483f, 1e-5f);
    EXPECT_EQ(su.scaledWidth, (int)(su.scale * 4000.0f));
    p.p[2][0] = 0.25f;  // global weight 0
    p.p[0][0] = 0.01f;  // n computes to 0 and becomes 1
    RZ_FocusComputeSetup(100, 100, 0.14f, &p, &su);
    // At p2 = 0.25 the gain is 1/8.
    EXPECT_NEAR(su.gain, 0.125f, 1e-7f);
    EXPECT_EQ(su.n, 1);
    // The loop step rounds n down: step = 1 + 20 / 4 = 6, 20 - 20 mod 6 = 18.
    p.p[0][0] = 0.8f;
    p.cpu_loopstep_mulitplier = 4.0f;
    RZ_FocusComputeSetup(100, 100, 0.14f, &p, &su);
    // With p0 = 0.8, n is first 50 x 0.8 x 0.5 = 20.
    EXPECT_EQ(su.n, 18);
}

// ---------------------------------------------------------------------------------------
// Measures and window tasks on a record the test fills
// ---------------------------------------------------------------------------------------

struct Fixture {
    int w, h;
    Picture pic;
    // Holds two floats per pixel: at 2i the measure of pixel i, and at 2i + 1 the sum of the L
    // measures starting there, as MeasuresMatchScalarReferences checks.
    std::vector<float> pre;
    Map map;
    RZ_Params params;
    RZ_FocusTaskRecord rec;
    TaskFuncParams tp;

    Fixture(int w_, int h_, int n, uint32_t seed) : w(w_), h(h_), pic(Noise(w_, h_, seed))
    {
        pre.assign((size_t)w * h * 2, 0.0f);
        map.assign((size_t)w * h, 0);
        params = MakeParams(0.5f, 1.0f, 1.0f, 0.0f);
        RZ_setKernelSuperquadricTable(n, &params);
        std::memset(&tp, 0, sizeof(tp));
        // After the frame init, the fields below are overridden so each test controls the window
        // size, the gain and threshold, and the pre-pass buffer directly.
        RZ_FrameInitRecord(&rec, &tp, w, h, pic.data(), map.data(), 6, 2, &params);
        rec.n = n;
        rec.gain = 1.0f;
        rec.threshold = 0.0f;
        rec.prepass = pre.data();
        rec.luminance = nullptr;
        rec.lx = params.lx;
        // Integer luminance weights are 14-bit fixed point: 16384 / 3 truncates to 5461, and the
        // float weights are the same thirds.
        rec.lumr = rec.lumg = rec.lumb = (int)(16384.0f / 3.0f);
        rec.flumr = rec.flumg = rec.flumb = 1.0f / 3.0f;
        rec.accumulator = nullptr;
        rec.fullmap = nullptr;
    }
    // Runs a task over consecutive row bands given by RZ_BandEnd, one after another on the same
    // parameter block, so a result that depends on the band count shows up as a mismatch.
    void RunRows(RZ_TaskFunc task, int bands)
    {
        for (int k = 1; k <= bands; ++k) {
            tp.yfrom = RZ_BandEnd(k - 1, bands, h);
            tp.yto = RZ_BandEnd(k, bands, h);
            task(tp);
        }
    }
    // Clamping repeats the edge pixel outside the picture, the border rule the scalar references
    // need in order to match the kernels at corners and edges.
    const uint16_t* Px(int x, int y) const
    {
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return &pic[((size_t)y * w + x) * 3];
    }
};

TEST_F(FocusKernels, MeasuresMatchScalarReferences)
{
    Fixture f(23, 17, 3, 99);
    // The computed 3.3 is raised to 4, so each block sum covers four values.
    SetFocusSumElements(40);  // L = 40 x 0.33 / 4 = 3
    ASSERT_EQ(GetFocusSumElements(), 4);
    // The probes are both corners, the centre, a left-edge pixel and a bottom-edge pixel, so
    // border clamping is exercised.
    const int probes[][2] = {{0, 0}, {22, 16}, {11, 8}, {0, 9}, {5, 16}};
    auto lum = [&](int x, int y) {
        const uint16_t* p = f.Px(x, y);
        const int k = (int)(16384.0f / 3.0f);
        // Luminance in 14-bit fixed point: each channel is multiplied by 5461, the three products
        // are summed in 64 bits, and the result is shifted right by 14.
        return (int)(((int64_t)p[1] * k + (int64_t)p[0] * k + (int64_t)p[2] * k) >> 14);
    };
    for (int type = 0; type < 4; ++type) {
        // Indexed by type. Index 2 is rgb and 3 is var, matching the branches below.
        RZ_TaskFunc tasks[4] = {RZ_TaskPre2_calcPixelHDRfocusstackmce,
                                RZ_TaskPre2_calcPixelHDRfocusstackmse,
                                RZ_TaskPre2_calcPixelHDRfocusstackrgb,
                                RZ_TaskPre2_calcPixelHDRfocusstackvar};
        f.RunRows(tasks[type], 3);
        for (const auto& pr : probes) {
            const int x = pr[0], y = pr[1];
            const uint16_t* c = f.Px(x, y);
            double ref = 0;
            if (type == 0) {
                double s = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!dx && !dy)
                            continue;
                        const uint16_t* n = f.Px(x + dx, y + dy);
                        // Cubed differences: the absolute difference of channel sums is scaled by
                        // 1/65535 and by one third, cubed, summed over the eight neighbours, and
                        // the root is taken of an eighth of the sum.
                        const double d = std::abs((n[0] + n[1] + n[2]) - (c[0] + c[1] + c[2])) / 65535.0 * 0.33333;
                        s += d * d * d;
                    }
                ref = std::sqrt(0.125 * s);
            } else if (type == 3) {
                // Var uses the mean absolute deviation of the luminances of the centre and its
                // four direct neighbours around their integer mean, divided by 65535 and by 5.
                const int ys[5] = {lum(x, y), lum(x - 1, y), lum(x + 1, y), lum(x, y - 1), lum(x, y + 1)};
                const int m = (ys[0] + ys[1] + ys[2] + ys[3] + ys[4]) / 5;
                double s = 0;
                for (int v : ys)
                    s += std::abs(v - m);
                ref = s / 65535.0 / 5.0;
            } else {
                const uint16_t* ns[4] = {f.Px(x - 1, y), f.Px(x + 1, y), f.Px(x, y - 1), f.Px(x, y + 1)};
                double s = 0;
                for (auto* n : ns)
                    for (int k = 0; k < 3; ++k) {
                        const double d = ((double)n[k] - c[k]) / 65535.0;
                        s += type == 1 ? d * d : std::fabs(d);
                    }
                // Over 4 neighbours x 3 channels = 12 channel differences, mse takes the root of
                // the mean square and rgb takes the mean absolute difference.
                ref = type == 1 ? std::sqrt(s / 12.0) : s / 12.0;
            }
            // The tolerance grows with the value, since large float measures carry larger absolute
            // rounding.
            EXPECT_NEAR(f.pre[((size_t)y * f.w + x) * 2], ref, 1e-5 * (1.0 + ref))
                << "type " << type << " at " << x << "," << y;
        }
        // Block sums: columns 0 .. w - L - 2 hold the sum of the L values from there.
        for (int y = 0; y < f.h; y += 4)
            for (int x = 0; x <= f.w - 4 - 2; ++x) {
                double s = 0;
                for (int i = 0; i < 4; ++i)
                    s += f.pre[((size_t)y * f.w + x + i) * 2];
                EXPECT_NEAR(f.pre[((size_t)y * f.w + x) * 2 + 1], s, 1e-5);
            }
    }
}

TEST_F(FocusKernels, IncrementalWindowEqualsDirectWindow)
{
    struct Case {
        int w, h, n, sum;
    } cases[] = {
        {120, 50, 12, 100},  // wide rows: border, inner run, border
        {25, 30, 12, 100},   // rows narrower than the window: direct throughout
        {26, 9, 12, 60},     // exactly one pixel wider than direct-only, window taller than the picture
        {300, 20, 3, 10},    // small window, long inner run
        {1, 7, 2, 10},       // one column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " n " + std::to_string(c.n));
        Fixture f(c.w, c.h, c.n, 1234);
        SetFocusSumElements(c.sum);
        f.rec.gain = 0.5f;  // keeps every weight below saturation
        // Different band counts for the pre-pass, the incremental pass and the direct pass also
        // check that band borders do not change the result.
        f.RunRows(RZ_TaskPre2_calcPixelHDRfocusstackmse, 4);
        f.RunRows(RZ_Task_focuscalcweightsincremental, 5);
        const Map incremental = f.map;
        std::fill(f.map.begin(), f.map.end(), 0);
        f.RunRows(RZ_Task_focuscalcweights, 2);
        for (size_t i = 0; i < f.map.size(); ++i)
            ASSERT_NEAR((int)incremental[i], (int)f.map[i], 2) << "pixel " << i;
        // The direct mean against a plain reference at one pixel.
        const int x = c.w / 2, y = c.h - 1;
        double s = 0;
        int count = 0;
        for (int dy = -std::min(c.n, y); dy <= std::min(c.n, c.h - 1 - y); ++dy) {
            // lx holds the half-width of each window row, indexed with an offset of 500 so that dy
            // runs over -500 .. 500.
            const int hw = f.params.lx[500 + dy];
            for (int xx = std::max(0, x - hw); xx <= std::min(c.w - 1, x + hw); ++xx) {
                s += f.pre[((size_t)(y + dy) * c.w + xx) * 2];
                ++count;
            }
        }
        EXPECT_NEAR((int)f.map[(size_t)y * c.w + x], (int)RZ_FocusWeight((float)(s / count), 0.5f, 0.0f), 1);
        // Requiring some weight above 1 keeps the comparison from passing on a map that is all
        // ones.
        ASSERT_GT(*std::max_element(f.map.begin(), f.map.end()), 1);
    }
}

// The cubed-differences pre-pass and the incremental window against the one-value-at-a-time
// forms in the same single and double precision steps: equal bit for bit at every pixel
// (the wide forms take eight columns or eight rows at once).
TEST_F(FocusKernels, WidePassesEqualTheOneByOneWalkExactly)
{
    struct Case {
        int w, h, n, sum, bands;
    } cases[] = {
        {61, 40, 5, 20, 3},   // several groups of eight unclipped rows per band, columns off eight
        {90, 37, 12, 100, 2}, // wide window: few unclipped rows
        {17, 30, 2, 10, 1},   // narrow rows
        {200, 24, 3, 12, 5},  // bands shorter than eight rows
    };
    const float kInv = 1.0f / 65535.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " n " + std::to_string(c.n));
        Fixture f(c.w, c.h, c.n, 77 + c.w);
        // Flat patches beside the noise: equal neighbours and zero differences.
        for (int y = 0; y < c.h / 3; ++y)
            for (int x = 0; x < c.w / 2; ++x)
                for (int k = 0; k < 3; ++k)
                    f.pic[((size_t)y * c.w + x) * 3 + k] = 30000;
        SetFocusSumElements(c.sum);
        f.rec.gain = 0.7f;
        f.rec.threshold = 0.01f;
        f.RunRows(RZ_TaskPre2_calcPixelHDRfocusstackmce, c.bands);
        std::vector<float> values((size_t)c.w * c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                auto bright = [&](int xx, int yy) {
                    const uint16_t* q = f.Px(xx, yy);
                    return q[0] + q[1] + q[2];
                };
                const int centre = bright(x, y);
                const int nb[8] = {bright(x - 1, y - 1), bright(x, y - 1), bright(x + 1, y - 1), bright(x - 1, y),
                                   bright(x + 1, y),     bright(x - 1, y + 1), bright(x, y + 1), bright(x + 1, y + 1)};
                float sum = 0.0f;
                for (int v : nb) {
                    // The reference must repeat the kernel's float steps in the same order,
                    // because the check below is exact: int difference, times 1/65535, times
                    // 0.33333, cubed, then summed in neighbour order top row, middle row, bottom
                    // row. Any reordering changes the rounding.
                    const float d = (float)std::abs(v - centre) * kInv * 0.33333f;
                    sum += d * d * d;
                }
                values[(size_t)y * c.w + x] = std::sqrt(0.125f * sum);
                ASSERT_EQ(f.pre[((size_t)y * c.w + x) * 2], values[(size_t)y * c.w + x]) << x << "," << y;
            }
        f.RunRows(RZ_Task_focuscalcweightsincremental, c.bands);
        // The walk: border pixels from the block sums, then the window carried along the row.
        const int L = GetFocusSumElements();
        for (int y = 0; y < c.h; ++y) {
            const int first = -std::min(c.n, y), last = std::min(c.n, c.h - 1 - y);
            // hm is the widest half-width over the clipped window rows. count is the pixel count
            // of an unclipped window, with a row of negative half-width counted as one pixel, as
            // the direct sum also does.
            int hm = 0;
            int64_t count = 0;
            for (int dy = first; dy <= last; ++dy) {
                hm = std::max<int>(hm, f.params.lx[500 + dy]);
                count += 2 * std::max<int>(0, f.params.lx[500 + dy]) + 1;
            }
            // The direct mean adds a whole block sum wherever all L values fit before b and the
            // block starts no later than w - L - 2, and adds single values otherwise. It sums in
            // double and converts the mean to float.
            auto direct = [&](int x, double* sumOut) {
                double s = 0.0;
                int64_t n = 0;
                for (int dy = first; dy <= last; ++dy) {
                    const int hw = std::max<int>(0, f.params.lx[500 + dy]);
                    const int a = std::max(0, x - hw), b = std::min(c.w - 1, x + hw);
                    const float* row = &f.pre[(size_t)(y + dy) * c.w * 2];
                    int col = a;
                    while (col + L - 1 <= b && col <= c.w - L - 2) {
                        s += row[2 * col + 1];
                        col += L;
                    }
                    for (; col <= b; ++col)
                        s += row[2 * col];
                    n += b - a + 1;
                }
                *sumOut = s;
                return (float)(s / (double)n);
            };
            // The running sum is seeded only by left-border pixels (x up to hm), so the inner run
            // continues from the direct sum at x = hm. Right-border sums go to a scratch value and
            // are discarded.
            double sum = 0.0, unused = 0.0;
            for (int x = 0; x < c.w; ++x) {
                float mean;
                // The direct form is used when the row is narrower than 2 hm + 2, or for x in the
                // left border (x <= hm) or the right border (x > w - hm - 2). Otherwise each row
                // adds its entering column x + hw and drops its leaving column x - hw - 1.
                if (c.w < 2 * hm + 2 || x <= hm || x > c.w - hm - 2) {
                    mean = direct(x, x <= hm ? &sum : &unused);
                } else {
                    for (int dy = first; dy <= last; ++dy) {
                        const int hw = std::max<int>(0, f.params.lx[500 + dy]);
                        const float* row = &f.pre[(size_t)(y + dy) * c.w * 2];
                        sum += (double)row[2 * (x + hw)] - (double)row[2 * (x - hw - 1)];
                    }
                    // Multiplying by the reciprocal of count, rather than dividing, matches the
                    // kernel's rounding exactly.
                    mean = (float)(sum * (1.0 / (double)count));
                }
                // Equal to the bit at every pixel, which fixes the kernel's summation order and
                // precision.
                ASSERT_EQ(f.map[(size_t)y * c.w + x], RZ_FocusWeight(mean, 0.7f, 0.01f)) << x << "," << y;
            }
        }
    }
}

TEST_F(FocusKernels, LuminanceWeightFavoursDarkRegions)
{
    // Same sharpness values everywhere: the luminance-weighted task gives the dark half the
    // larger weight.
    Fixture f(40, 10, 2, 1);
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            for (int k = 0; k < 3; ++k)
                f.pic[((size_t)y * f.w + x) * 3 + k] = x < 20 ? 6000 : 50000;
            // Every pre-pass value is 0.01, so only the luminance of the picture can separate the
            // halves.
            f.pre[((size_t)y * f.w + x) * 2] = 0.01f;
        }
    f.RunRows(RZ_Task_focuscalcweights_lumweight, 1);
    EXPECT_GT(f.map[5 * 40 + 5], f.map[5 * 40 + 35]);
    // The bright half's weight is the value divided by (50000 / 65535 + 0.001) at gain 1 and
    // threshold 0. The dark half divides by a smaller luminance and so gets more weight.
    EXPECT_EQ(f.map[5 * 40 + 35], RZ_FocusWeight(0.01f / (50000.0f / 65535.0f + 0.001f), 1.0f, 0.0f));
}

TEST_F(FocusKernels, LinAndLumMeasures)
{
    // A single bright pixel on black: Lin and Lum see it at the centre, the kernels at
    // halo 1 (no shrinking) give exactly the weights of the formulas.
    const int w = 31, h = 31;
    Picture pic((size_t)w * h * 3, 0);
    for (int k = 0; k < 3; ++k)
        pic[((size_t)15 * w + 15) * 3 + k] = 65535;
    // p2 = 0.5 gives gain 1 and halo 1 keeps full size, so the weights follow the formula
    // directly.
    RZ_Params params = MakeParams(0.1f, 1.0f, 0.5f, 0.0f);  // n = (int)(2.5) = 2, gain 1
    Map lin((size_t)w * h), lum((size_t)w * h);
    ASSERT_EQ(RunKernel("RZ_calcPixelHDRfocusstacklin", w, h, pic, lin, params), 0);
    ASSERT_EQ(RunKernel("RZ_calcPixelHDRfocusstacklum", w, h, pic, lum, params), 0);
    int N = 0;
    for (int dy = -2; dy <= 2; ++dy)
        N += 2 * params.lx[500 + dy] + 1;
    // The white pixel's fixed-point luminance: 65535 x 3 x 5461, shifted right by 14, is 65531.
    const int Y = (int)(((int64_t)65535 * 3 * (int)(16384.0f / 3.0f)) >> 14);
    // The window mean is Y / N, so the centre deviates by Y - Y / N = (N - 1) Y / N.
    const float m = (float)((double)(N - 1) * Y / 65535.0 / N);
    EXPECT_EQ(lin[15 * w + 15], RZ_FocusWeight(m, 1.0f, 0.0f));
    EXPECT_EQ(lum[15 * w + 15], RZ_FocusWeight(m, 1.0f, 0.0f));
    // A neighbour inside the window: Lin |0 - Y/N|, Lum Y/N.
    const float m2 = (float)((double)Y / 65535.0 / N);
    EXPECT_EQ(lin[15 * w + 16], RZ_FocusWeight(m2, 1.0f, 0.0f));
    EXPECT_EQ(lum[15 * w + 16], RZ_FocusWeight(m2, 1.0f, 0.0f));
    // The corner lies outside every window that holds the bright pixel, so it measures 0 and
    // weighs 1.
    EXPECT_EQ(lin[0], 1);
}

TEST_F(FocusKernels, HaloOneMeasuresAtFullSize)
{
    // At halo 1 the selector neither shrinks nor enlarges: its map is the window pass of
    // the full-size pre-pass.
    Fixture f(70, 45, 12, 21);
    RZ_Params params = MakeParams(0.5f, 1.0f, 1.0f, 0.0f);
    Map map((size_t)f.w * f.h);
    ASSERT_EQ(RunKernel("RZ_calcPixelHDRfocusstackmse", f.w, f.h, f.pic, map, params), 0);
    // Gain 8 and n = 12 are what the setup rules give for p2 = 1 and p0 = 0.5, so the fixture
    // reproduces the kernel's run.
    f.rec.gain = 8.0f;
    // 12 x 0.33 / 4 is below 4, so the block length is 4.
    SetFocusSumElements(12);
    f.RunRows(RZ_TaskPre2_calcPixelHDRfocusstackmse, 3);
    f.RunRows(RZ_Task_focuscalcweightsincremental, 3);
    EXPECT_EQ(map, f.map);
}

// Halo value p1 whose processing scale is s (CalcFocusScaling(1 + 9 p1) = s).
float HaloForScale(float s)
{
    // Inverts scale = ((1 + 9 p1) / 10)^0.6. For s = 0.5 this gives about 0.239. For s = 0.25 it
    // gives about -0.0009, since 0.25^(5/3) is about 0.0992.
    return (10.0f * std::pow(s, 1.0f / 0.6f) - 1.0f) / 9.0f;
}

TEST_F(FocusKernels, PyramidAtHaloOneAveragesThreeScales)
{
    // Pyramid passes at 1, 0.5 and 0.25 summed and divided by 3 (truncated): the reference
    // is the plain selector run once at each of those scales. Odd sides keep the scaled
    // sizes away from a rounding edge.
    const int w = 97, h = 65;
    Picture pic = HalfSharp(w, h, 5);
    const float scales[3] = {1.0f, 0.5f, 0.25f};
    const char* const pairs[4][2] = {
        {"RZ_calcPixelHDRfocusstackpyramidmce", "RZ_calcPixelHDRfocusstackmce"},
        {"RZ_calcPixelHDRfocusstackpyramidmse", "RZ_calcPixelHDRfocusstackmse"},
        {"RZ_calcPixelHDRfocusstackpyramidvar", "RZ_calcPixelHDRfocusstackvar"},
        {"RZ_calcPixelHDRfocusstackpyramidrgb", "RZ_calcPixelHDRfocusstackrgb"}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        // Gain 1 and a contrast limit: the threshold is not 0.
        RZ_Params params = MakeParams(0.5f, 1.0f, 0.5f, 0.05f);
        Map pyr((size_t)w * h);
        ASSERT_EQ(RunKernel(pair[0], w, h, pic, pyr, params), 0);

        std::vector<int64_t> sum((size_t)w * h, 0);
        for (float s : scales) {
            // At scale 1 the halo is set to 1 directly, since 1 + 9 x 1 = 10 gives scale 1.
            const float halo = s == 1.0f ? 1.0f : HaloForScale(s);
            RZ_Params single = MakeParams(0.5f, halo, 0.5f, 0.05f);
            RZ_FocusSetup su;
            RZ_FocusComputeSetup(w, h, 0.14f, &single, &su);
            // These assertions confirm the chosen halo really yields the intended scaled size
            // before the single-scale map is used.
            ASSERT_EQ(su.scaledWidth, (int)(s * w)) << "scale " << s;
            ASSERT_EQ(su.scaledHeight, (int)(s * h)) << "scale " << s;
            Map one((size_t)w * h);
            ASSERT_EQ(RunKernel(pair[1], w, h, pic, one, single), 0);
            for (size_t i = 0; i < one.size(); ++i)
                sum[i] += one[i];
        }
        int wrong = 0;
        for (size_t i = 0; i < sum.size(); ++i)
            wrong += pyr[i] != (uint16_t)(sum[i] / 3);
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(*std::max_element(pyr.begin(), pyr.end()), 1000);
        EXPECT_GT(MeanOver(pyr, w, h, 0, w / 2), MeanOver(pyr, w, h, w / 2, w));
    }
}

TEST_F(FocusKernels, ContrastLimitLowersEveryWeightByTheTypesThreshold)
{
    // A contrast limit L lowers each unsaturated weight by 0.5 x L x k x 65534, with the
    // factor k of the type (pictures under one megapixel keep the threshold unscaled).
    const int w = 80, h = 60;
    Picture pic = HalfSharp(w, h, 9);
    struct Case { const char* name; float k; };
    const Case cases[] = {
        {"RZ_calcPixelHDRfocusstackmce", 0.14f},        {"RZ_calcPixelHDRfocusstackmse", 0.27f},
        {"RZ_calcPixelHDRfocusstackvar", 0.4f},         {"RZ_calcPixelHDRfocusstackrgb", 0.72f}};
    const float limit = 0.05f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Halo 1: the selectors measure at full size.
        Map open((size_t)w * h), limited((size_t)w * h);
        ASSERT_EQ(RunKernel(c.name, w, h, pic, open, MakeParams(0.5f, 1.0f, 0.5f, 0.0f)), 0);
        ASSERT_EQ(RunKernel(c.name, w, h, pic, limited, MakeParams(0.5f, 1.0f, 0.5f, limit)), 0);
        // For mce the drop is 0.5 x 0.05 x 0.14 x 65534, about 229; p2 = 0.5 gives gain 1, so the
        // drop is the threshold times 65534.
        const double drop = 0.5 * limit * c.k * 65534.0;
        int probes = 0;
        // Every seventh pixel is sampled. Pixels near the floor or near saturation are skipped,
        // because clamping there would shrink the difference.
        for (size_t i = 0; i < open.size(); i += 7) {
            // Pixels well inside the linear part of the weight mapping.
            if (open[i] < drop + 200 || open[i] > 65000)
                continue;
            ++probes;
            EXPECT_NEAR((double)open[i] - limited[i], drop, 1.0)
                << "pixel " << i << " open " << open[i];
        }
        // At least 50 usable probes are required, so the check cannot pass vacuously.
        EXPECT_GT(probes, 50);
    }
}

// ---------------------------------------------------------------------------------------
// Real photograph
// ---------------------------------------------------------------------------------------

TEST_F(FocusKernels, RealShotOutweighsItsBlurredCopy)
{
    Picture shot;
    int w = 0, h = 0;
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-pcb-depthmap/pcb_000.JPG"), &shot, &w, &h));
    // Blurred copy: shrink by 8 and enlarge back.
    const int sw = w / 8, sh = h / 8;
    Picture small((size_t)sw * sh * 3), blurred((size_t)w * h * 3);
    // The first call shrinks the shot to an eighth of its size and the second enlarges that back
    // to full size, which removes fine detail.
    RZ_MT_zoomPreviewPicture(shot.data(), small.data(), (float)sw, (float)sh, (float)sw, (float)w,
                             (float)h, 0, 0, (float)w, (float)h);
    RZ_MT_zoomPreviewPicture(small.data(), blurred.data(), (float)w, (float)h, (float)w, (float)sw,
                             (float)sh, 0, 0, (float)sw, (float)sh);
    for (const char* name : {"RZ_calcPixelHDRfocusstackmce", "RZ_calcPixelHDRfocusstacklin"}) {
        SCOPED_TRACE(name);
        RZ_Params params = MakeParams(0.5f, 0.0f, 1.0f, 0.0f);
        Map a((size_t)w * h), b((size_t)w * h);
        ASSERT_EQ(RunKernel(name, w, h, shot, a, params), 0);
        ASSERT_EQ(RunKernel(name, w, h, blurred, b, params), 0);
        size_t wins = 0;
        for (size_t i = 0; i < a.size(); ++i)
            wins += a[i] >= b[i];
        EXPECT_GT(wins, a.size() / 2);
        const double ma = MeanOver(a, w, h, 0, w), mb = MeanOver(b, w, h, 0, w);
        EXPECT_GT(ma, mb) << "shot " << ma << " blurred " << mb;
        EXPECT_GE(*std::min_element(a.begin(), a.end()), 1);
    }
}

}  // namespace
