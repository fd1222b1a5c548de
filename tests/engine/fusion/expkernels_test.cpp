// Exposure-fusion weight kernels: the nineteen kernels on flat pictures, thin pictures and
// with zero gain, scalar references at probe pixels, thread-count independence, failures,
// and the real tripod bracket.
#include "core/RZ_convert.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "core/RZ_statistics.h"
#include "core/RZ_system.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_kernelshape.h"
#include "fusion/RZ_expkernels.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using Map = std::vector<uint16_t>;

// The reciprocal of 65535. Multiplying a 16-bit value or an integer measure by it gives the float
// in [0, 1] that the reference formulas below work with.
const float kInv = 1.5259022e-05f;

// The fifteen kernels the dispatcher knows, then the four it does not.
const char* const kRegistered[15] = {
    "RZ_calcPixelHDRaverage",        "RZ_calcPixelHDRlinear",         "RZ_calcPixelHDRlumrgb",
    "RZ_calcPixelHDRloglinear",      "RZ_calcPixelHDRquadriclinear",  "RZ_calcPixelHDRsatlig",
    "RZ_calcPixelHDRlumentropy",     "RZ_calcPixelHDRdetail",         "RZ_calcPixelHDRrgbdetail",
    "RZ_calcPixelFastHDRentropy",    "RZ_calcPixelFastHDRmaxentropy", "RZ_calcPixelFastHDRabsdist",
    "RZ_calcPixelFastHDRrgbabsdist", "RZ_calcPixelFastHDRrgrbgb",     "RZ_calcPixelFastHDRdistance"};

// Pairs a kernel name with its driver, so the four kernels outside the dispatcher can be run by
// the same name-driven loops as the rest. RunByName, RunKernel and AllNames search these entries
// by name.
struct Direct {
    const char* name;
    RZ_KernelDriver driver;
};
// The order matters: AllNames appends these after the fifteen registered names, and the rows of
// kExpected in the fingerprint test follow that combined order.
const Direct kUnregistered[4] = {{"RZ_calcPixelHDRdistance", RZ_calcPixelHDRdistance},
                                 {"RZ_calcPixelHDRrgrbgb", RZ_calcPixelHDRrgrbgb},
                                 {"RZ_calcPixelHDRgradient", RZ_calcPixelHDRgradient},
                                 {"RZ_calcPixelHDRentropy", RZ_calcPixelHDRentropy}};

// A record as the launcher completes it at full size with quality multiplier 1.
RZ_Params MakeParams(float p0, float p1, float p2, float p3, float p5)
{
    // Zeroing the whole record first leaves every field not set below at 0. That includes the
    // loop-step multipliers named in the comment above RunKernel.
    RZ_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    // Equal thirds are what Ref::Y14 and FlatExpected assume. The series-setting tests overwrite
    // these three with unequal coefficients after MakeParams and build their own luminance lambdas
    // to match.
    p.lumr = p.lumg = p.lumb = 1.0f / 3.0f;
    // The reference formulas read the sliders as follows. p0 sets the radius. p1 sets the
    // bilateral power as (1 - p1) * 1.99 + 0.001. p2 is the series weight: the gain is (2 * p2)^3,
    // and average uses p2 itself. p3 is the day/night target. p5 is the global EV exponent.
    p.p[0][0] = p0;
    p.p[1][0] = p1;
    p.p[2][0] = p2;
    p.p[3][0] = p3;
    p.p[5][0] = p5;
    // The radius is 50 * p0 truncated and raised to at least 1. So p0 = 0 gives 1 (the size-1
    // pass), 0.08 gives 4, 0.1 gives 5, 0.12 gives 6 and 0.5 gives 25, the radii the tests below
    // rely on.
    const int r = (int)(50.0f * p0);
    RZ_setKernelSuperquadricTable(r < 1 ? 1 : r, &p);
    return p;
}

// Bits 8..31 of the tests' generator's next state.
uint32_t Next(uint32_t* s)
{
    // Callers take the result modulo 6000, so only the upper 24 bits of the state reach the noise.
    return testsupport::LcgNext(s) >> 8;
}

// Smooth random blobs plus noise, so that windows see both flat and textured parts.
Picture Textured(int w, int h, uint32_t seed)
{
    // Interleaved RGB, three uint16 per pixel, row-major. Every index expression below uses this
    // layout as ((y * w + x) * 3 + c).
    Picture p((size_t)w * h * 3);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // base stays within 0.5 ± 0.35 and shifts per channel through the 0.9 * c phase,
                // so the pixels are coloured rather than grey.
                const float base = 0.5f + 0.35f * std::sin(0.21f * x + 0.9f * c) * std::cos(0.17f * y);
                // Noise lies in [-3000, 2999]. With base between 0.15 and 0.85, values stay
                // roughly between 6830 and 58703.
                const int v = (int)(base * 65535.0f) + (int)(Next(&s) % 6000) - 3000;
                p[((size_t)y * w + x) * 3 + c] = (uint16_t)std::clamp(v, 0, 65535);
            }
    return p;
}

Picture Flat(int w, int h, uint16_t g)
{
    // Every channel of every pixel equals g, so each pixel is grey and every windowed or neighbour
    // difference is 0.
    return Picture((size_t)w * h * 3, g);
}

// Runs a kernel as the launcher does (the kit's run by name); the four drivers the
// dispatcher does not know are called directly under the launch guard.
int RunByName(const char* name, int w, int h, Picture& pic, Map& map, RZ_Params params)
{
    // Linear name search over the four unregistered kernels. Any other name goes to the tests'
    // runner.
    for (const Direct& d : kUnregistered)
        if (std::strcmp(d.name, name) == 0) {
            // The guard lives only for this direct call; the registered branch below takes none
            // here.
            RZ_LaunchGuard guard;
            return d.driver(w, h, pic.data(), map.data(), 6, 2, &params);
        }
    return testsupport::RunKernelByName(name, w, h, pic.data(), map.data(), 6, 2, &params);
}

// The run of the recorded fingerprints: the record exactly as MakeParams made it (loop-step
// multipliers 0, so every window is walked without sampling steps), through the dispatcher.
int RunKernel(const char* name, int w, int h, Picture& pic, Map& map, RZ_Params params)
{
    // Unlike RunByName, the guard spans both branches. Registered kernels go straight to
    // RZ_UI_executeKernel instead of through the tests' runner, so the fingerprints record exactly
    // this call path.
    RZ_LaunchGuard guard;
    for (const Direct& d : kUnregistered)
        if (std::strcmp(d.name, name) == 0)
            return d.driver(w, h, pic.data(), map.data(), 6, 2, &params);
    return RZ_UI_executeKernel(name, w, h, pic.data(), map.data(), 6, 2, &params, -1, 0.0f, 0.0f);
}

// The fifteen registered names followed by the four direct ones, nineteen in all. The fingerprint
// table's rows depend on this order.
std::vector<const char*> AllNames()
{
    std::vector<const char*> n(kRegistered, kRegistered + 15);
    for (const Direct& d : kUnregistered)
        n.push_back(d.name);
    return n;
}

// Turns a float measure into the 16-bit weight the kernels write. Above 1 gives 65535. Negative or
// NaN gives the least weight 1; the !(x >= 0) form is what catches NaN. Values in [0, 1] map to
// 1..65535 by truncating x * 65534 + 1: 0.5 gives 32768, 0.25 gives 16384 and 1 gives 65535, so 0
// never comes out.
uint16_t Weight(float x)
{
    if (x > 1.0f)
        return 65535;
    if (!(x >= 0.0f))
        return 1;
    return (uint16_t)(int)(x * 65534.0f + 1.0f);
}

class ExpKernels : public ::testing::Test {
protected:
    // Runs once before any test in the suite; the 4 matches the thread count TearDown restores.
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    // Restores the shared state tests change. A test that stops early on an ASSERT therefore
    // cannot leave another thread count, or pending allocation failures, to the next test.
    void TearDown() override
    {
        RZ_UI_SetIdealThreadCount(4);
        RZ_FrameFailNextAllocations(0);
    }
};

// Expected constant weight of a flat grey picture of value g (p1 = 0.5, p2 = 0.5, so W = 1,
// daynight dn, globalev 1).
uint16_t FlatExpected(const std::string& name, uint16_t g, float dn, bool size1)
{
    // The bilateral power at p1 = 0.5: 0.5 * 1.99 + 0.001 = 0.996.
    const float beta = 0.5f * 1.99f + 0.001f;
    // Grey luminance in the two fixed-point forms. Both coefficient thirds truncate to 5461, so
    // y14 and y16 are equal here. For example, g = 30000 gives 5461 * 3 * 30000 >> 14 = 29998.
    const int y14 = (int)(((int64_t)(int)(16383.0f / 3.0f) * 3 * g) >> 14);
    const int y16 = (int)(((int64_t)(int)(16384.0f / 3.0f) * 3 * g) >> 14);
    const float l3 = 1.0f / 3.0f;
    // Float luminance as the sum of three thirds, for the kernels whose references work in float
    // rather than fixed point.
    const float yf = (g * kInv) * l3 + (g * kInv) * l3 + (g * kInv) * l3;
    // The day/night factor is 1 at the target dn and falls linearly with distance from it. At dn
    // 0.5 and v 0.8 it is 0.7.
    auto D = [dn](float v) { return 1.0f - std::fabs(dn - v); };
    // Average ignores the picture and writes the series weight, here p2 = 0.5.
    if (name == "RZ_calcPixelHDRaverage")
        return Weight(0.5f);
    if (name == "RZ_calcPixelHDRlumrgb") {
        // The colour deviation of a grey pixel is (3 |g - Y'|) >> 2, not 0.
        const int dev = (3 * std::abs(g - y16)) >> 2;
        // For g = 30000, g - y16 = 2, so dev = (3 * 2) >> 2 = 1. The size-1 branch divides by
        // luminance through a reciprocal multiply and the windowed branch by a direct divide. The
        // two truncate differently, so each has its own formula.
        if (size1) {
            const float q = 1.0f / (y16 * kInv + 0.001f);
            return Weight(D(y16 * kInv) * powf(4.0f * (int)(q * dev) * kInv, beta));
        }
        return Weight(D(yf) * powf(4.0f * (int)(dev / (yf + 0.001f)) * kInv, beta));
    }
    // The powered luminance p (exponent 1 here) gives f. Its entropy term is scaled by 32767.5,
    // truncated and powered by beta. The day/night factor compares p with dn as 16-bit integers.
    if (name == "RZ_calcPixelHDRlumentropy") {
        const int p = (int)(65535.0f * powf(y16 * kInv, 1.0f));
        const float f = p * kInv;
        const float hq = -f * std::log2(0.999f * f + 0.001f);
        const int i = (int)(hq * 32767.5f);
        const float term = powf(2.0f * i * kInv, beta);
        return Weight((1.0f - std::abs((int)(65535.0f * dn) - p) * kInv) * term);
    }
    // From here on the per-pixel kernels do not depend on the radius. Their fingerprint rows below
    // are equal across all three radii, so size1 is not consulted.
    if (name == "RZ_calcPixelFastHDRentropy") {
        const float e = y14 * kInv;
        return Weight(D(e) * std::fabs(1.0f - e));
    }
    // maxentropy reads the largest channel, which for grey is g. It adds 0.001 before the log so
    // that a 0 stays finite.
    if (name == "RZ_calcPixelFastHDRmaxentropy") {
        const float e = (0.999f * g + 0.001f) * kInv;
        const float m = -e * std::log2(e);
        return Weight(std::clamp((1.0f - std::fabs(dn - m)) * m, 0.0f, 1.0f));
    }
    // absdist reads the fixed-point luminance and rgbabsdist the largest channel (g for grey). At
    // dn 0.5, c = 1 + dn / 2 = 1.25, so |c - v| / c is 1 at v = 0 and shrinks as v grows.
    if (name == "RZ_calcPixelFastHDRabsdist" || name == "RZ_calcPixelFastHDRrgbabsdist") {
        const float v = (name == "RZ_calcPixelFastHDRabsdist" ? y14 : g) * kInv;
        const float c = 1.0f + dn / 2.0f;
        return Weight(D(v) * std::fabs(c - v) / c);
    }
    // The measure peaks at mid-grey. At e = 0.5 the log2 argument is 2, giving 1; at e = 0 or 1 it
    // is log2(1) = 0.
    if (name == "RZ_calcPixelFastHDRdistance") {
        const float e = y14 * kInv;
        const float m = powf(std::log2(1.0f - 2.0f * std::fabs(0.5f - e) + 1.0f), beta);
        return Weight(std::clamp((1.0f - std::fabs(dn - m)) * m, 0.0f, 1.0f));
    }
    // The two unregistered float kernels below work from yf rather than from a fixed-point
    // luminance.
    if (name == "RZ_calcPixelHDRentropy")
        return Weight(std::clamp(D(yf) * (-std::log2(0.999f * yf + 0.001f) * yf), 0.0f, 1.0f));
    if (name == "RZ_calcPixelHDRdistance") {
        // t repeats yf after truncation to a 16-bit integer.
        const float t = (int)(yf * 65535.0f) * kInv;
        return Weight(std::clamp(D(yf) * t * powf(1.0f - t, 1.99f * 0.5f + 0.001f), 0.0f, 1.0f));
    }
    // The remaining kernels (linear, loglinear, quadriclinear, satlig, detail, rgbdetail, both
    // rgrbgb and gradient) measure only neighbour or channel differences. Those are 0 on a grey
    // flat picture, and Weight(0) = 1.
    return 1;  // every windowed difference is 0
}

// ---------------------------------------------------------------------------------------
// Flat, thin and zero-gain pictures over all nineteen kernels
// ---------------------------------------------------------------------------------------

TEST_F(ExpKernels, FlatPictureGivesTheDocumentedConstant)
{
    const int w = 23, h = 17;
    for (float p0 : {0.0f, 0.1f}) {  // size-1 pass and radius 5
        // Dark, mid and bright grey, so the day/night, entropy and distance factors take different
        // values.
        for (uint16_t g : {(uint16_t)12000, (uint16_t)30000, (uint16_t)52000}) {
            for (const char* name : AllNames()) {
                SCOPED_TRACE(std::string(name) + " p0=" + std::to_string(p0) + " g=" + std::to_string(g));
                Picture pic = Flat(w, h, g);
                Map map((size_t)w * h, 0);
                // dn 0.5 matches FlatExpected's argument; p1 = 0.5 and p2 = 0.5 give beta 0.996
                // and gain 1.
                ASSERT_EQ(RunByName(name, w, h, pic, map, MakeParams(p0, 0.5f, 0.5f, 0.5f, 1.0f)), 0);
                const int expected = FlatExpected(name, g, 0.5f, p0 == 0.0f);
                // A tolerance of 1 absorbs float rounding between this reference and the kernel.
                for (size_t i = 0; i < map.size(); ++i)
                    ASSERT_NEAR(map[i], expected, 1) << "pixel " << i;
            }
        }
    }
}

TEST_F(ExpKernels, ZeroGainWritesOneEverywhere)
{
    const int w = 31, h = 19;
    Picture pic = Textured(w, h, 7);
    for (const char* name : AllNames()) {
        SCOPED_TRACE(name);
        Map map((size_t)w * h, 0);
        // p2 = 0 makes the gain (2 * 0)^3 = 0, and average writes the series weight 0 directly.
        // Every measure is therefore 0, which Weight maps to 1.
        ASSERT_EQ(RunByName(name, w, h, pic, map, MakeParams(0.1f, 0.3f, 0.0f, 0.5f, 1.0f)), 0);
        EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](uint16_t v) { return v == 1; }));
    }
}

TEST_F(ExpKernels, ThinPicturesAreWrittenWithoutZeros)
{
    // Each size is smaller than the window on at least one side, down to a single pixel, so every
    // window is clipped. The map starts at 0 and Weight never yields 0, so a 0 left over means a
    // pixel was not written.
    for (auto [w, h] : {std::pair<int, int>{1, 40}, {40, 1}, {1, 1}, {3, 2}}) {
        Picture pic = Textured(w, h, 11);
        for (float p0 : {0.0f, 0.2f}) {
            for (const char* name : AllNames()) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(w) + "x" + std::to_string(h));
                Map map((size_t)w * h, 0);
                ASSERT_EQ(RunByName(name, w, h, pic, map, MakeParams(p0, 0.5f, 0.6f, 0.5f, 1.0f)), 0);
                EXPECT_TRUE(std::none_of(map.begin(), map.end(), [](uint16_t v) { return v == 0; }));
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// Scalar references at probe pixels
// ---------------------------------------------------------------------------------------

struct Ref {
    // Scalar helper over an interleaved picture. It holds a reference, so the picture must outlive
    // it; each test declares the picture first.
    int w, h;
    const Picture& pic;
    // Fixed-point luminance with equal thirds: each channel times the truncated 16383 / 3, summed
    // and shifted by 14. It is a valid reference only where the record's coefficients are the
    // thirds MakeParams sets.
    int Y14(int x, int y) const
    {
        const uint16_t* p = &pic[((size_t)y * w + x) * 3];
        const int c = (int)(16383.0f / 3.0f);
        return (int)(((int64_t)c * p[0] + (int64_t)c * p[1] + (int64_t)c * p[2]) >> 14);
    }
    // Visits the window of radius r, step 1, outline lx of the record.
    void Window(int x, int y, int r, const RZ_Params& p, const std::function<void(int, int)>& f) const
    {
        // Rows are clipped to the picture: at y = 0, ky starts at 0; at y = h - 1 it ends at 0.
        for (int ky = std::max(-r, -y); ky <= std::min(r, h - 1 - y); ++ky) {
            // The half-width of each row comes from the record's lx outline, with index 500 as row
            // offset 0, capped at r. Columns are clipped like rows, so edge windows are shortened,
            // never padded.
            const int hw = std::min<int>(p.lx[500 + ky], r);
            for (int kx = std::max(-hw, -x); kx <= std::min(hw, w - 1 - x); ++kx)
                f(kx, ky);
        }
    }
};

// The probes cover two corners of a 48x30 picture, an edge pixel and interior pixels, so both
// clipped and full windows are checked.
const int kProbes[][2] = {{0, 0}, {5, 3}, {20, 12}, {40, 25}, {47, 29}, {13, 29}};

TEST_F(ExpKernels, LinearMatchesScalarReference)
{
    const int w = 48, h = 30;
    Picture pic = Textured(w, h, 3);
    Ref ref{w, h, pic};
    // p1 = 0.7 gives beta 0.3 * 1.99 + 0.001 = 0.598.
    const float beta = 0.3f * 1.99f + 0.001f, ev = 0.8f, dn = 0.4f;
    // P powers a 16-bit value by the EV exponent and rescales it to 16 bits with truncation. E
    // does the same to an absolute difference, using beta.
    auto P = [ev](int k) { return (int)(65535.0f * powf(k * kInv, ev)); };
    auto E = [beta](int d) { return (int)(65535.0f * powf(std::abs(d) * kInv, beta)); };
    // The trailing 1.0f is the gain at p2 = 0.5.
    auto factor = [&](int yc) { return (1.0f - std::fabs(dn - P(yc) * kInv)) * 1.0f; };

    // Windowed, radius 5.
    RZ_Params params = MakeParams(0.1f, 0.7f, 0.5f, dn, ev);
    Map map((size_t)w * h);
    ASSERT_EQ(RunByName("RZ_calcPixelHDRlinear", w, h, pic, map, params), 0);
    for (auto& pr : kProbes) {
        const int x = pr[0], y = pr[1];
        const int p0 = P(ref.Y14(x, y));
        // count is the number of visited pixels, so a clipped edge window is averaged over fewer
        // terms.
        int64_t sum = 0, count = 0;
        ref.Window(x, y, 5, params, [&](int kx, int ky) {
            sum += E(P(ref.Y14(x + kx, y + ky)) - p0);
            ++count;
        });
        // The mean powered difference, times the day/night factor of the centre's powered
        // luminance.
        const float m = factor(ref.Y14(x, y)) * ((float)sum * kInv) / (float)count;
        EXPECT_NEAR(map[(size_t)y * w + x], Weight(m), 1) << x << "," << y;
    }

    // Four-neighbour pass, radius 1; edge pixels compare with themselves.
    params = MakeParams(0.0f, 0.7f, 0.5f, dn, ev);
    ASSERT_EQ(RunByName("RZ_calcPixelHDRlinear", w, h, pic, map, params), 0);
    for (auto& pr : kProbes) {
        const int x = pr[0], y = pr[1];
        const int pc = P(ref.Y14(x, y));
        // Clamping the coordinates makes an edge pixel its own neighbour, which adds E(0) = 0. At
        // (0,0) only the lower and right neighbours contribute.
        const int nb[4][2] = {{x, std::max(y - 1, 0)}, {std::max(x - 1, 0), y}, {x, std::min(y + 1, h - 1)},
                              {std::min(x + 1, w - 1), y}};
        int sum = 0;
        for (auto& n : nb)
            sum += E(P(ref.Y14(n[0], n[1])) - pc);
        // The four-neighbour sum is scaled by a fixed constant rather than divided by a count.
        EXPECT_NEAR(map[(size_t)y * w + x], Weight(sum * 6.1038882e-05f * factor(ref.Y14(x, y))), 1)
            << x << "," << y;
    }
}

TEST_F(ExpKernels, QuadriclinearMatchesScalarReference)
{
    const int w = 48, h = 30;
    Picture pic = Textured(w, h, 5);
    Ref ref{w, h, pic};
    // p1 = 0.5 and p2 = 0.5 give beta 0.996 and gain 1.
    const float beta = 0.5f * 1.99f + 0.001f, dn = 0.5f;
    const int r = 4;
    RZ_Params params = MakeParams(0.08f, 0.5f, 0.5f, dn, 1.0f);
    Map map((size_t)w * h);
    ASSERT_EQ(RunByName("RZ_calcPixelHDRquadriclinear", w, h, pic, map, params), 0);
    for (auto& pr : kProbes) {
        const int x = pr[0], y = pr[1];
        const int pc = ref.Y14(x, y);  // 16384-scaled thirds equal the 16383-scaled ones here
        double num = 0, den = 0;
        ref.Window(x, y, r, params, [&](int kx, int ky) {
            // d is normalised to [0, 1] and computed in double, which is why the tolerance below
            // is 2.
            const double d = std::abs(pc - ref.Y14(x + kx, y + ky)) / 65535.0;
            // The spatial table holds exp(-1) beyond the radius (window corners).
            const double g = std::exp(-std::min(1.0, (double)(kx * kx + ky * ky) / (r * r)));
            // The similarity weight favours pixels of similar luminance. The 0.001 keeps it finite
            // at d = 0, where it is 1000.
            const double s = 1.0 / (d + 0.001);
            // Each term is the difference to the power 4 * beta, weighted by both spatial and
            // similarity weights; den normalises the sum.
            num += g * std::pow(d, 4.0 * beta) * s;
            den += g * s;
        });
        // Capping at 1 before the eighth root keeps m within [0, 1]. A raw 0.01 becomes about
        // 0.56.
        double m = (1.0 - std::fabs(dn - pc / 65535.0)) * 150.0 * num / den;
        m = std::pow(std::min(1.0, m), 0.125);
        EXPECT_NEAR(map[(size_t)y * w + x], Weight((float)m), 2) << x << "," << y;
    }
}

// Measures beyond 1 give the full weight and negative ones the least weight 1, in the
// windowed and in the four-neighbour pass. A grey pattern whose direct neighbours always
// differ, with the bilateral power at its smallest: at gain 8 (series weight 1, as for an
// exposure of global weight 1) every measure lies above 1; at gain -1 (series weight -0.5,
// from a global weight of -1) every measure is negative.
TEST_F(ExpKernels, QuadriclinearMeasuresOutsideZeroToOneSaturate)
{
    const int w = 48, h = 30;
    Picture pic((size_t)w * h * 3);
    // Grey pixels from 20000 to 42500 in steps of 1500. One step in x moves the pattern 7 places
    // in a cycle of 16 and one step in y moves it 13, neither 0 mod 16, so direct neighbours never
    // match.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[((size_t)y * w + x) * 3 + c] = (uint16_t)(20000 + ((7 * x + 13 * y) % 16) * 1500);
    struct SCase { float p2; uint16_t expected; };
    // p1 = 1 gives the least bilateral power, 0.001.
    for (float p0 : {0.0f, 0.1f}) {  // four-neighbour pass and radius 5
        // p2 = 1 gives gain (2 * 1)^3 = 8, and p2 = -0.5 gives gain -1. Counting every entry
        // requires each pixel to take the saturated value.
        for (const SCase& c : {SCase{1.0f, 65535}, SCase{-0.5f, 1}}) {
            SCOPED_TRACE("p0 " + std::to_string(p0) + " p2 " + std::to_string(c.p2));
            Map map((size_t)w * h, 0);
            ASSERT_EQ(RunByName("RZ_calcPixelHDRquadriclinear", w, h, pic, map, MakeParams(p0, 1.0f, c.p2, 0.5f, 1.0f)),
                      0);
            EXPECT_EQ(std::count(map.begin(), map.end(), c.expected), (long)map.size());
        }
    }
}

// The six per-pixel kernels at the values the series driver hands them for a dark exposure
// of a bracket (global EV exponent 0.27, series weight 0.6 so gain 1.728, day/night 0.7,
// bilateral power 1.394) with unequal luminance coefficients: every pixel against its table
// formula, indexed by the 16383-scaled luminance, the largest channel or the colour
// difference as each kernel says.
TEST_F(ExpKernels, PerPixelKernelsMatchTheirTablesAtSeriesSettings)
{
    const int w = 40, h = 24;
    Picture pic = Textured(w, h, 11);
    // beta = 0.7 * 1.99 + 0.001 = 1.394; gain = 1.2^3 = 1.728.
    const float ev = 0.27f, dn = 0.7f, beta = (1.0f - 0.3f) * 1.99f + 0.001f;
    const float gain = std::pow(2.0f * 0.6f, 3.0f);
    RZ_Params params = MakeParams(0.0f, 0.3f, 0.6f, dn, ev);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    // The luminance lambdas index by 16383-scaled coefficients, rgrbgb by 16384-scaled ones. The
    // two can differ: 0.587 gives 9616 and 9617.
    const int r14 = (int)(16383.0f * 0.299f), g14 = (int)(16383.0f * 0.587f), b14 = (int)(16383.0f * 0.114f);
    const int r16 = (int)(16384.0f * 0.299f), g16 = (int)(16384.0f * 0.587f), b16 = (int)(16384.0f * 0.114f);
    auto D = [dn](float v) { return 1.0f - std::fabs(dn - v); };
    // The distance of v from c = 1 + dn / 2 = 1.35, normalised by c and multiplied by the
    // day/night factor, the gain and the EV exponent itself rather than used as a power.
    auto absdist = [&](float v) {
        const float c = 1.0f + dn / 2.0f;
        return D(v) * gain * std::fabs(c - v) * ev / c;
    };
    struct Case {
        const char* name;
        std::function<float(const uint16_t*)> measure;
    };
    // Y is the 16383-scaled weighted luminance and top the largest channel, the two indices the
    // per-pixel kernels read.
    auto Y = [&](const uint16_t* p) { return (int)(((int64_t)r14 * p[0] + (int64_t)g14 * p[1] + (int64_t)b14 * p[2]) >> 14); };
    auto top = [](const uint16_t* p) { return (int)std::max({p[0], p[1], p[2]}); };
    const Case cases[] = {
        {"RZ_calcPixelFastHDRentropy",
         [&](const uint16_t* p) {
             // The luminance is powered by ev, and ev also multiplies the product along with the
             // gain.
             const float e = powf(Y(p) * kInv, ev);
             return D(e) * ev * gain * std::fabs(1.0f - e);
         }},
        {"RZ_calcPixelFastHDRmaxentropy",
         [&](const uint16_t* p) {
             const float e = powf((0.999f * top(p) + 0.001f) * kInv, ev);
             const float m = -e * std::log2(e);
             // maxentropy and distance clamp the gained product to [0, 1].
             return std::clamp((1.0f - std::fabs(dn - m)) * m * gain, 0.0f, 1.0f);
         }},
        {"RZ_calcPixelFastHDRabsdist", [&](const uint16_t* p) { return absdist(Y(p) * kInv); }},
        {"RZ_calcPixelFastHDRrgbabsdist", [&](const uint16_t* p) { return absdist(top(p) * kInv); }},
        {"RZ_calcPixelFastHDRdistance",
         [&](const uint16_t* p) {
             const float e = powf(Y(p) * kInv, ev);
             const float m = powf(std::log2(1.0f - 2.0f * std::fabs(0.5f - e) + 1.0f), beta);
             return std::clamp((1.0f - std::fabs(dn - m)) * m * gain, 0.0f, 1.0f);
         }},
        {"RZ_calcPixelFastHDRrgrbgb",
         [&](const uint16_t* p) {
             // Each channel-pair difference is weighted by the coefficient of the channel the pair
             // leaves out (g for r-b) and shifted by 14. It is capped at 65535 below before
             // powering.
             const int64_t c = ((int64_t)g16 * std::abs(p[0] - p[2]) + (int64_t)b16 * std::abs(p[0] - p[1]) +
                                (int64_t)r16 * std::abs(p[1] - p[2])) >> 14;
             const int y16 = (int)(((int64_t)r16 * p[0] + (int64_t)g16 * p[1] + (int64_t)b16 * p[2]) >> 14);
             return powf(std::min<int64_t>(c, 65535) * kInv, beta) * D(powf(y16 * kInv, ev)) * gain;
         }},
    };
    for (const Case& c : cases) {
        Map map((size_t)w * h, 0);
        ASSERT_EQ(RunByName(c.name, w, h, pic, map, params), 0) << c.name;
        // Counts every pixel off by more than 2, so a failure reports one number rather than a
        // line per pixel.
        int off = 0;
        for (int i = 0; i < w * h; ++i)
            if (std::abs((int)map[i] - (int)Weight(c.measure(&pic[(size_t)i * 3]))) > 2)
                ++off;
        EXPECT_EQ(off, 0) << c.name;
    }
}

// Three similarity-weighted windowed kernels at series settings (radius 4, bilateral power
// 1.394, gain 1.728, day/night 0.7, EV exponent 0.27, unequal luminance coefficients) against
// plain double-precision sums over the window at the probe pixels.
TEST_F(ExpKernels, SimilarityWindowsMatchScalarReferencesAtSeriesSettings)
{
    const int w = 48, h = 30, r = 4;
    Picture pic = Textured(w, h, 13);
    // The same series settings in double: beta 1.394, gain 1.728.
    const double ev = 0.27, dn = 0.7, beta = (1.0 - 0.3) * 1.99 + 0.001;
    const double gain = std::pow(2.0 * 0.6, 3.0);
    RZ_Params params = MakeParams(0.08f, 0.3f, 0.6f, (float)dn, (float)ev);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    Ref ref{w, h, pic};
    auto px = [&](int x, int y) { return &pic[((size_t)y * w + x) * 3]; };
    auto Y16 = [&](int x, int y) {
        const uint16_t* p = px(x, y);
        return (int)(((int64_t)(int)(16384.0f * 0.299f) * p[0] + (int64_t)(int)(16384.0f * 0.587f) * p[1] +
                      (int64_t)(int)(16384.0f * 0.114f) * p[2]) >> 14);
    };
    auto Yf = [&](int x, int y) {
        const uint16_t* p = px(x, y);
        return p[0] / 65535.0 * 0.299 + p[1] / 65535.0 * 0.587 + p[2] / 65535.0 * 0.114;
    };
    // exp(-min(1, dist² / r²)) is 1 at the centre and exp(-1) on and beyond the radius. With r =
    // 4, both (4,0) and the corner (4,4) get exp(-1).
    auto G = [r](int kx, int ky) { return std::exp(-std::min(1.0, (double)(kx * kx + ky * ky) / (r * r))); };
    // Takes a signed 16-bit difference; the 0.001 keeps the weight finite at 0.
    auto S = [](double d) { return 1.0 / (std::fabs(d) / 65535.0 + 0.001); };
    auto D = [dn](double v) { return 1.0 - std::fabs(dn - v); };
    // P powers in float as the kernel does, so its truncation matches.
    auto P = [ev](int v) { return (int)(65535.0f * powf(v * kInv, (float)ev)); };

    // satlig: saturation and value differences, no EV exponent; square root of min(1, x).
    auto sat = [&](int x, int y) {
        const uint16_t* p = px(x, y);
        const int mx = std::max({p[0], p[1], p[2]}), mn = std::min({p[0], p[1], p[2]});
        // Saturation is min / max scaled to 16 bits. A black pixel (max 0) gets 0 instead of a
        // division by 0.
        return mx > 0 ? (int)(65535.0f * (float)mn / (float)mx) : 0;
    };
    auto top = [&](int x, int y) { const uint16_t* p = px(x, y); return (int)std::max({p[0], p[1], p[2]}); };
    // lumentropy: entropy of the powered luminance plus the tenth root of the difference.
    auto H = [](int v) { const double f = v / 65535.0; return -f * std::log2(0.999 * f + 0.001); };
    struct Case {
        const char* name;
        std::function<double(int, int)> weight;
    };
    const Case cases[] = {
        {"RZ_calcPixelHDRsatlig",
         [&](int x, int y) {
             double num = 0, den = 0;
             ref.Window(x, y, r, params, [&](int kx, int ky) {
                 const int nx = x + kx, ny = y + ky;
                 // Similarity compares the 16384-scaled luminances of centre and neighbour.
                 const double wt = G(kx, ky) * S(Y16(x, y) - Y16(nx, ny));
                 num += wt * (std::pow(std::abs(sat(nx, ny) - sat(x, y)) / 65535.0, beta) +
                              std::pow(std::abs(top(nx, ny) - top(x, y)) / 65535.0, beta));
                 den += wt;
             });
             // Scaled by 10, capped at 1, then square-rooted: a raw 0.04 becomes 0.2.
             return std::sqrt(std::min(1.0, D(Y16(x, y) / 65535.0) * gain * 10.0 * num / den));
         }},
        {"RZ_calcPixelHDRlumentropy",
         [&](int x, int y) {
             const int pc = P(Y16(x, y));
             double num = 0, den = 0;
             ref.Window(x, y, r, params, [&](int kx, int ky) {
                 const int pn = P(Y16(x + kx, y + ky));
                 const double wt = G(kx, ky) * S(pc - pn);
                 const double q = H(pn) + std::pow(std::abs(pc - pn) / 65535.0, 0.1);
                 // q is clamped to [0, 2] before it becomes an index, so 2 and above map to 65535.
                 const int i = q < 0 ? 0 : (q > 2 ? 65535 : (int)(q * 32767.5));
                 num += wt * std::pow(2.0 * i / 65535.0, beta);
                 den += wt;
             });
             // Compares dn and pc as 16-bit integers; at dn 0.7, 65535 * 0.7 truncates to 45874.
             return (1.0 - std::abs((int)(65535.0f * (float)dn) - pc) / 65535.0) * gain * num / den;
         }},
        {"RZ_calcPixelHDRlumrgb",
         [&](int x, int y) {
             const double yc = Yf(x, y);
             double num = 0, den = 0;
             ref.Window(x, y, r, params, [&](int kx, int ky) {
                 const int nx = x + kx, ny = y + ky;
                 const uint16_t* p = px(nx, ny);
                 const int yn = Y16(nx, ny);
                 // The deviation of the neighbour's channels from its own luminance, summed and
                 // shifted by 2.
                 const int dev = (std::abs(p[1] - yn) + std::abs(p[0] - yn) + std::abs(p[2] - yn)) >> 2;
                 // Compares the centre's float luminance, scaled to 16 bits, with the neighbour's
                 // fixed-point luminance.
                 const double wt = G(kx, ky) * S((int)(65535.0 * yc) - yn);
                 // Contrast relative to the centre's brightness, capped at 65535; the 0.001 keeps
                 // black centres finite.
                 const int j = std::min(65535, (int)(dev / (yc + 0.001)));
                 num += wt * std::pow(4.0 * j / 65535.0, beta);
                 den += wt;
             });
             return D(yc) * gain * num / den;
         }},
    };
    for (const Case& c : cases) {
        Map map((size_t)w * h, 0);
        ASSERT_EQ(RunByName(c.name, w, h, pic, map, params), 0) << c.name;
        for (auto& pr : kProbes) {
            const int x = pr[0], y = pr[1];
            // A tolerance of 3 covers double-precision sums against the kernels' float work.
            EXPECT_NEAR(map[(size_t)y * w + x], Weight((float)c.weight(x, y)), 3)
                << c.name << " at " << x << "," << y;
        }
    }
}

TEST_F(ExpKernels, DetailWindowSumsMatchDirectSums)
{
    const int w = 48, h = 30;
    Picture pic = Textured(w, h, 9);
    Ref ref{w, h, pic};
    // ev = 1 makes T an identity up to float rounding, so the energies are squared luminance
    // differences.
    const float dn = 0.5f, ev = 1.0f;
    const int r = 6;
    RZ_Params params = MakeParams(0.12f, 0.5f, 0.5f, dn, ev);
    Map map((size_t)w * h);
    ASSERT_EQ(RunByName("RZ_calcPixelHDRdetail", w, h, pic, map, params), 0);
    auto T = [](int k) { return powf(k * kInv, 1.0f) * 65535.0f; };
    // Squared differences to the four clamped neighbours; an edge neighbour equals the pixel and
    // adds 0.
    auto E = [&](int x, int y) {
        const float tc = T(ref.Y14(x, y));
        const int nb[4][2] = {{x, std::max(y - 1, 0)}, {std::max(x - 1, 0), y}, {x, std::min(y + 1, h - 1)},
                              {std::min(x + 1, w - 1), y}};
        double e = 0;
        for (auto& n : nb) {
            const double d = T(ref.Y14(n[0], n[1])) - tc;
            e += d * d;
        }
        return e;
    };
    for (auto& pr : kProbes) {
        const int x = pr[0], y = pr[1];
        double sum = 0;
        // Sums the neighbour energies of every pixel inside the outline window.
        ref.Window(x, y, r, params, [&](int kx, int ky) { sum += E(x + kx, y + ky); });
        const uint16_t* p = &pic[((size_t)y * w + x) * 3];
        // The channel mean, via 5461 >> 14 (about a third), drives the day/night factor here
        // instead of the luminance.
        const int mean = ((p[0] + p[1] + p[2]) * 5461) >> 14;
        // The square root of the summed energy, normalised to 16 bits, times the day/night factor
        // and 0.2.
        const double m = std::sqrt(sum) / 65535.0 * (1.0 - std::fabs(dn - mean / 65535.0)) * 0.2;
        EXPECT_NEAR(map[(size_t)y * w + x], Weight((float)m), 3) << x << "," << y;
    }
}

// The two detail kernels at series settings (EV exponent 0.27, gain 1.728, day/night 0.7,
// unequal luminance coefficients): detail powers the luminance by the square root of the
// exponent, rgbdetail each channel by the exponent to the power 1.5.
TEST_F(ExpKernels, DetailKernelsMatchDirectSumsAtSeriesSettings)
{
    const int w = 48, h = 30, r = 5;
    Picture pic = Textured(w, h, 17);
    const float ev = 0.27f, dn = 0.7f;
    const double gain = std::pow(2.0 * 0.6, 3.0);
    RZ_Params params = MakeParams(0.1f, 0.3f, 0.6f, dn, ev);
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    Ref ref{w, h, pic};
    auto px = [&](int x, int y) { return &pic[((size_t)y * w + x) * 3]; };
    auto Y14 = [&](int x, int y) {
        const uint16_t* p = px(x, y);
        return (int)(((int64_t)(int)(16383.0f * 0.299f) * p[0] + (int64_t)(int)(16383.0f * 0.587f) * p[1] +
                      (int64_t)(int)(16383.0f * 0.114f) * p[2]) >> 14);
    };
    // detail powers luminance by sqrt(0.27), about 0.52.
    auto T = [ev](int k) { return (double)(powf(k * kInv, std::sqrt(ev)) * 65535.0f); };
    // rgbdetail powers each channel by 0.27^1.5, about 0.14, and truncates to an integer.
    auto I = [ev](int k) { return (int)(65535.0f * powf(k * kInv, powf(ev, 1.5f))); };
    // Writes the four clamped neighbours into the caller's array; memcpy is used because arrays
    // cannot be assigned.
    auto neighbours = [&](int x, int y, int nb[4][2]) {
        const int n[4][2] = {{x, std::max(y - 1, 0)}, {std::max(x - 1, 0), y}, {x, std::min(y + 1, h - 1)},
                             {std::min(x + 1, w - 1), y}};
        std::memcpy(nb, n, sizeof(n));
    };
    auto detailEnergy = [&](int x, int y) {
        int nb[4][2];
        neighbours(x, y, nb);
        double e = 0;
        for (auto& n : nb) {
            const double d = T(Y14(n[0], n[1])) - T(Y14(x, y));
            e += d * d;
        }
        return e;
    };
    // Per neighbour, the largest absolute channel difference, unsquared, summed over the four
    // neighbours.
    auto rgbEnergy = [&](int x, int y) {
        int nb[4][2];
        neighbours(x, y, nb);
        double e = 0;
        for (auto& n : nb) {
            int m = 0;
            for (int c = 0; c < 3; ++c)
                m = std::max(m, std::abs(I(px(n[0], n[1])[c]) - I(px(x, y)[c])));
            e += m;
        }
        return e;
    };
    for (int rgb = 0; rgb < 2; ++rgb) {
        const char* name = rgb ? "RZ_calcPixelHDRrgbdetail" : "RZ_calcPixelHDRdetail";
        Map map((size_t)w * h, 0);
        ASSERT_EQ(RunByName(name, w, h, pic, map, params), 0) << name;
        for (auto& pr : kProbes) {
            const int x = pr[0], y = pr[1];
            double sum = 0;
            ref.Window(x, y, r, params, [&](int kx, int ky) {
                sum += rgb ? rgbEnergy(x + kx, y + ky) : detailEnergy(x + kx, y + ky);
            });
            const uint16_t* p = px(x, y);
            const int mean = ((p[0] + p[1] + p[2]) * 5461) >> 14;
            // The gain multiplies as in the series settings.
            const double m = std::sqrt(sum) / 65535.0 * (1.0 - std::fabs(dn - mean / 65535.0)) * 0.2 * gain;
            EXPECT_NEAR(map[(size_t)y * w + x], Weight((float)m), 3) << name << " at " << x << "," << y;
        }
    }
}

// ---------------------------------------------------------------------------------------
// Threads, failures
// ---------------------------------------------------------------------------------------

TEST_F(ExpKernels, SameResultWithOneAndManyThreads)
{
    const int w = 61, h = 157;
    Picture pic = Textured(w, h, 21);
    for (float p0 : {0.0f, 0.1f}) {
        for (const char* name : AllNames()) {
            SCOPED_TRACE(name);
            Map one((size_t)w * h), many((size_t)w * h);
            // One thread, then seven, on the same picture and record. The two maps must match
            // element by element, so splitting the work among threads must not change any weight.
            RZ_UI_SetIdealThreadCount(1);
            ASSERT_EQ(RunByName(name, w, h, pic, one, MakeParams(p0, 0.4f, 0.6f, 0.45f, 1.2f)), 0);
            RZ_UI_SetIdealThreadCount(7);
            ASSERT_EQ(RunByName(name, w, h, pic, many, MakeParams(p0, 0.4f, 0.6f, 0.45f, 1.2f)), 0);
            EXPECT_EQ(one, many);
        }
    }
}

TEST_F(ExpKernels, MissingWorkingAreaReturnsMinusOneAndKeepsTheMap)
{
    const int w = 20, h = 10;
    Picture pic = Textured(w, h, 2);
    for (const char* name : AllNames()) {
        SCOPED_TRACE(name);
        const std::string n = name;
        // These kernels allocate no working frame, so a failing next allocation does not stop
        // them.
        const bool needsNone = n == "RZ_calcPixelHDRaverage" || n == "RZ_calcPixelFastHDRrgrbgb" ||
                               n == "RZ_calcPixelHDRrgrbgb" || n == "RZ_calcPixelHDRgradient";
        // A sentinel fill, so an untouched map can be told from a written one.
        Map map((size_t)w * h, 4321);
        // Only the next allocation fails. The reset right after the run keeps the failure from
        // reaching anything else.
        RZ_FrameFailNextAllocations(1);
        const int rc = RunByName(name, w, h, pic, map, MakeParams(0.1f, 0.5f, 0.5f, 0.5f, 1.0f));
        RZ_FrameFailNextAllocations(0);
        if (needsNone) {
            EXPECT_EQ(rc, 0);
        } else {
            // A failed working area must return -1 before any weight is written.
            EXPECT_EQ(rc, -1);
            EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](uint16_t v) { return v == 4321; }));
        }
    }
}

TEST_F(ExpKernels, MissingBufferReturnsMinusTwo)
{
    Picture pic = Flat(4, 4, 100);
    Map map(16, 7);
    RZ_Params params = MakeParams(0.1f, 0.5f, 0.5f, 0.5f, 1.0f);
    for (const char* name : kRegistered)
        EXPECT_EQ(RZ_UI_executeKernel(name, 4, 4, pic.data(), nullptr, 6, 2, &params, -1, 0, 0), -2) << name;
    for (const Direct& d : kUnregistered) {
        EXPECT_EQ(d.driver(4, 4, nullptr, map.data(), 6, 2, &params), -2) << d.name;
        EXPECT_EQ(d.driver(4, 4, pic.data(), map.data(), 6, 2, nullptr), -2) << d.name;
    }
}

TEST_F(ExpKernels, AverageWritesTheClampedSeriesWeight)
{
    Picture pic = Textured(9, 5, 1);
    // Traced through Weight: 0 gives 1, 0.25 gives 16384, 1 and 3 give 65535, and -1 gives 1. So
    // average writes p2 without the cubic gain.
    for (auto [p2, expected] : {std::pair<float, int>{0.0f, 1}, {0.25f, 16384}, {1.0f, 65535}, {3.0f, 65535},
                                {-1.0f, 1}}) {
        Map map(45, 0);
        ASSERT_EQ(RunByName("RZ_calcPixelHDRaverage", 9, 5, pic, map, MakeParams(0.1f, 0.5f, p2, 0.5f, 1.0f)), 0);
        EXPECT_TRUE(std::all_of(map.begin(), map.end(), [e = expected](uint16_t v) { return v == e; })) << p2;
    }
}

// ---------------------------------------------------------------------------------------
// Real bracket
// ---------------------------------------------------------------------------------------

// The mid-tone kernels (day/night target 0.5, no contrast normalisation) give their highest
// mean weight to one of the two exposures whose average luminance lies nearest 0.5, and
// more to it than to either end of the bracket. (lumrgb, loglinear and satlig divide
// contrast by brightness, and FastHDRentropy, FastHDRabsdist and FastHDRrgbabsdist carry a
// |1 - luminance| factor: those favour the dark exposures by design.)
TEST_F(ExpKernels, RealBracketFavoursTheMidExposures)
{
    const int n = 7;
    std::vector<Picture> shots(n);
    std::vector<float> lum(n);
    int w = 0, h = 0;
    for (int i = 0; i < n; ++i) {
        const std::string path =
            testsupport::TestDataPath("exposure-room/stack_room_exp_") + std::to_string(i) + ".jpg";
        ASSERT_TRUE(testsupport::LoadPhotoRGB16(path, &shots[i], &w, &h)) << path;
        ASSERT_EQ(w, 640);
        ASSERT_EQ(h, 427);
        // Compared against 0.5 below, so it is taken as a fraction of full scale.
        lum[i] = RZ_UI_GetAverageLuminanceFull(shots[i].data(), (float)w, (float)h);
    }
    std::vector<int> order(n);
    for (int i = 0; i < n; ++i)
        order[i] = i;
    // Sorts the shots by the distance of their luminance from 0.5; the first two are the mid
    // exposures.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::fabs(lum[a] - 0.5f) < std::fabs(lum[b] - 0.5f); });
    const int mid1 = order[0], mid2 = order[1];
    // If the nearest shot were an end of the bracket, the later comparisons against mean[0] or
    // mean[n - 1] would compare it with itself.
    ASSERT_NE(mid1, 0);
    ASSERT_NE(mid1, n - 1);

    // Twelve of the nineteen. The ones left out are average and the seven named in the comment
    // above.
    const char* const midtone[12] = {
        "RZ_calcPixelHDRlinear",         "RZ_calcPixelHDRquadriclinear",  "RZ_calcPixelHDRlumentropy",
        "RZ_calcPixelHDRdetail",         "RZ_calcPixelHDRrgbdetail",      "RZ_calcPixelFastHDRmaxentropy",
        "RZ_calcPixelFastHDRrgrbgb",     "RZ_calcPixelFastHDRdistance",   "RZ_calcPixelHDRdistance",
        "RZ_calcPixelHDRrgrbgb",         "RZ_calcPixelHDRgradient",       "RZ_calcPixelHDRentropy"};
    for (const char* name : midtone) {
        std::vector<double> mean(n);
        std::string trace = name;
        for (int i = 0; i < n; ++i) {
            Map map((size_t)w * h);
            // dn 0.5 and gain 1, the mid-tone setting the comment above describes.
            ASSERT_EQ(RunByName(name, w, h, shots[i], map, MakeParams(0.1f, 0.5f, 0.5f, 0.5f, 1.0f)), 0) << name;
            double s = 0;
            for (uint16_t v : map)
                s += v;
            mean[i] = s / (double)map.size();
            trace += " " + std::to_string((int)mean[i]);
        }
        // The trace is set after all seven runs, so a failure below prints every mean.
        SCOPED_TRACE(trace);
        // Index of the largest mean; on a tie, the first one wins.
        const int best = (int)(std::max_element(mean.begin(), mean.end()) - mean.begin());
        EXPECT_TRUE(best == mid1 || best == mid2);
        EXPECT_GT(mean[best], mean[0]);
        EXPECT_GT(mean[best], mean[n - 1]);
    }
}

// ---------------------------------------------------------------------------------------
// Committed output fingerprints: the weight maps of all nineteen kernels on one textured
// picture at the size-1 pass and at radii 5 and 25, as the kernels produced them when these
// values were recorded. A change of the shared tables (spatial weights, powered luminance)
// or of the compile flags that moves any weight fails here.
// ---------------------------------------------------------------------------------------

uint64_t Fnv1a(const Map& m)
{
    // FNV-1a 64-bit with its standard offset basis and prime. It takes the low byte, then the high
    // byte, of each weight, so the hash does not depend on host byte order.
    uint64_t h = 1469598103934665603ull;
    for (uint16_t v : m) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

TEST_F(ExpKernels, OutputsMatchTheRecordedFingerprints)
{
    const int w = 61, h = 47;
    const Picture src = Textured(w, h, 77);
    // Size-1 pass, radius 5 and radius 25.
    const float sliders[3] = {0.0f, 0.1f, 0.5f};
    const std::vector<const char*> names = AllNames();
    // Rows follow AllNames order. A row of three equal entries belongs to a kernel whose map does
    // not change with the radius: average and the six FastHDR per-pixel kernels.
    static const uint64_t kExpected[19][3] = {
        {7390078968202460875ull, 7390078968202460875ull, 7390078968202460875ull},
        {2043168685326100866ull, 1125648892670227718ull, 3686730346591002872ull},
        {15182790750814665816ull, 11816238718717867672ull, 6387325671610388629ull},
        {14957233496974951970ull, 11373004493954446269ull, 11267444900449455741ull},
        {9536289536627857406ull, 11977398070408293831ull, 15754467636636113086ull},
        {10269184861020750064ull, 14142653143133064706ull, 16304473497164195454ull},
        {12371979325025040177ull, 5250593774266157864ull, 16997826813996339496ull},
        {11330321076638641270ull, 14970483696909623229ull, 5855355612876075395ull},
        {16203733109098361739ull, 7647189838243566166ull, 13479598853895114004ull},
        {11617514394492119593ull, 11617514394492119593ull, 11617514394492119593ull},
        {16973304601881788785ull, 16973304601881788785ull, 16973304601881788785ull},
        {10518948810200826035ull, 10518948810200826035ull, 10518948810200826035ull},
        {3705925892238364976ull, 3705925892238364976ull, 3705925892238364976ull},
        {6155155628232424109ull, 6155155628232424109ull, 6155155628232424109ull},
        {7139038122779743321ull, 7139038122779743321ull, 7139038122779743321ull},
        {15095367500912179258ull, 15471159263254251031ull, 12720606680247247224ull},
        {2435873486307332976ull, 16677713532727326338ull, 11909932385544624348ull},
        {5403934381953677830ull, 4834869103174644164ull, 1469428531398091667ull},
        {7579025109316917077ull, 376527375904771804ull, 1742556485304381230ull},
    };
    // Collects the actual hashes in the same layout as kExpected.
    std::string actual;
    for (size_t k = 0; k < names.size(); ++k) {
        actual += "        {";
        for (int i = 0; i < 3; ++i) {
            // Each run gets a fresh copy of src, because the picture is passed as a writable
            // buffer.
            Picture pic = src;
            Map map((size_t)w * h, 0);
            ASSERT_EQ(RunKernel(names[k], w, h, pic, map, MakeParams(sliders[i], 0.6f, 0.4f, 0.5f, 1.0f)), 0);
            const uint64_t f = Fnv1a(map);
            EXPECT_EQ(f, kExpected[k][i]) << names[k] << " slider " << sliders[i];
            actual += std::to_string(f) + "ull" + (i < 2 ? ", " : "},\n");
        }
    }
    // The collected table is printed only when some fingerprint differs.
    if (HasFailure())
        std::printf("%s", actual.c_str());
}

}  // namespace
