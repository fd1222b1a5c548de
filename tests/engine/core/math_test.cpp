/*
 * Checks the engine's numeric helpers from RZ_calc.h against independent references written here:
 * the global and indexed random generators, the position hash, scalar and vector helpers,
 * luminance presets and derived UI colours, colour temperature and colour-model conversions, three
 * sorts of 16-bit values and thin wrappers of float C functions. The random and colour fixtures
 * snapshot the process-wide state they change in SetUp and write it back in TearDown, so later
 * tests start from the values they had. Reference code works in 64-bit or double arithmetic, and
 * results are compared exactly or within the stated tolerances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "RZ_calc.h"

namespace {

// Independent reference of the engine generator: 64-bit arithmetic reduced mod 2^32.
struct RefLcg {
    // Holds the 32-bit state in a 64-bit field. next() masks the state back to 32 bits, so it must
    // start below 2^32; the casts through uint32_t at the call sites ensure that.
    uint64_t seed;
    int next() {
        seed = (seed * 214013ull + 2531011ull) & 0xffffffffull;
        // Returns bits 16 to 30 of the new state, so values lie in 0..32767. From seed 0 the state
        // becomes 2531011, and 2531011 >> 16 is 38, the first value the first test expects.
        return (int)((seed >> 16) & 0x7fff);
    }
};

// Recomputes the position hash from x, y and the given seed in wide unsigned arithmetic. Like
// RefLcg, it then takes bits 16 to 30 of the low 32 bits.
int refRandXY(int x, int y, int seed) {
    // Unsigned 64-bit arithmetic wraps mod 2^64, which keeps every value right mod 2^32.
    auto u = [](int64_t v) { return (uint64_t)v; };
    // The product of y + 17 and x + 7 is formed in 64 bits, so positions such as x = 100000, y =
    // 40000 cannot overflow int before the reduction.
    const uint64_t a = u((int64_t)(y + 17) * (x + 7) + 117);
    // A negative y such as -20 becomes its two's-complement pattern, which is congruent mod 2^32,
    // so the low 32 bits still come out right.
    const uint64_t b = u(y + 11) * u(51379ll * x + 667927) + 5292037ull;
    // The seed term is added before masking, so any 32-bit seed, negative ones included, only
    // changes the result through its low 32 bits.
    const uint64_t h = (a * b + u(seed) * 2134756169ull) & 0xffffffffull;
    return (int)((h >> 16) & 0x7fff);
}

// Keeps the process-wide seeds of other tests untouched.
class RandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The snapshot is taken before the test body runs, so tests that reseed cannot leak their
        // state into other suites.
        savedSeed_ = RZ_UI_GetRandomSeed();
        std::copy(RZ_arrayrandomseed, RZ_arrayrandomseed + 1024, savedArray_);
    }
    void TearDown() override {
        RZ_UI_SetRandomSeed(savedSeed_);
        std::copy(savedArray_, savedArray_ + 1024, RZ_arrayrandomseed);
    }
    int savedSeed_ = 0;
    // Mirrors the 1024 entries of RZ_arrayrandomseed; the copies in SetUp and TearDown rely on
    // that fixed size.
    int savedArray_[1024] = {};
};

}  // namespace

TEST_F(RandomTest, SeedZeroGivesTheKnownFirstValues) {
    RZ_UI_SetRandomSeed(0);
    EXPECT_EQ(RZ_rand(), 38);
    // The getter exposes the full 32-bit state after one step, not the 15-bit output, so the
    // stored seed is 2531011 rather than 38.
    EXPECT_EQ(RZ_UI_GetRandomSeed(), 2531011);
    EXPECT_EQ(RZ_rand(), 7719);
}

TEST_F(RandomTest, SequencesMatchTheReferenceGenerator) {
    // -1 and INT32_MIN have bit patterns in the upper half of the 32-bit range, which checks that
    // the engine's int state wraps like the unsigned reference.
    for (int start : {1, -1, 12345, 2134756169, INT32_MIN}) {
        RZ_UI_SetRandomSeed(start);
        // Casting through uint32_t first keeps the 64-bit reference state within 32 bits for
        // negative starts.
        RefLcg ref{(uint64_t)(uint32_t)start};
        for (int i = 0; i < 1000; ++i) {
            const int v = RZ_rand();
            ASSERT_EQ(v, ref.next()) << "start " << start << " step " << i;
            ASSERT_GE(v, 0);
            ASSERT_LE(v, 32767);
        }
        // Compared as unsigned because the engine keeps its state in an int, whose sign bit can be
        // set.
        EXPECT_EQ((uint32_t)RZ_UI_GetRandomSeed(), (uint32_t)ref.seed);
    }
}

TEST_F(RandomTest, NewSeedIsTheNextValue) {
    RZ_UI_SetRandomSeed(1);
    RefLcg ref{1};
    const int expected = ref.next();
    // The new seed is the 15-bit output of one step, not the 32-bit state. The check after this
    // shows that the generator then continues from that small value.
    RZ_UI_SetNewRandomSeed();
    EXPECT_EQ(RZ_UI_GetRandomSeed(), expected);
    EXPECT_EQ(RZ_rand(), RefLcg{(uint64_t)expected}.next());
}

TEST_F(RandomTest, IndexedGeneratorsAreIndependent) {
    RZ_UI_SetRandomSeed(99);
    RZ_UI_SetArrayRandomSeed(0, 1);
    RZ_UI_SetArrayRandomSeed(5, 1);
    RZ_UI_SetArrayRandomSeed(1023, 777);
    RefLcg ref0{1}, ref5{1}, ref1023{777};
    // Interleaved use: each index follows its own sequence, the global seed is not touched.
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(RZ_ArrayRand(0), ref0.next());
        // Index 5 advances only every third iteration, 17 times over 50. It therefore lags index 0
        // although both started at 1, which would expose shared state.
        if (i % 3 == 0) {
            ASSERT_EQ(RZ_ArrayRand(5), ref5.next());
        }
        ASSERT_EQ(RZ_ArrayRand(1023), ref1023.next());
    }
    // Drawing from indexed generators never touches the global seed, which stays at 99.
    EXPECT_EQ(RZ_UI_GetRandomSeed(), 99);
    EXPECT_EQ((uint32_t)RZ_UI_GetArrayRandomSeed(0), (uint32_t)ref0.seed);
    EXPECT_EQ((uint32_t)RZ_UI_GetArrayRandomSeed(5), (uint32_t)ref5.seed);
    // Index 1 was never set here, so the getter must return whatever the raw array holds.
    EXPECT_EQ(RZ_UI_GetArrayRandomSeed(1), RZ_arrayrandomseed[1]);
}

TEST_F(RandomTest, IndexedSeedOutOfRangeIsIgnored) {
    // The whole array is copied so that any write through an out-of-range index shows up as a
    // difference.
    const std::vector<int> before(RZ_arrayrandomseed, RZ_arrayrandomseed + 1024);
    RZ_UI_SetArrayRandomSeed(-1, 5);
    RZ_UI_SetArrayRandomSeed(1024, 5);
    EXPECT_EQ(std::vector<int>(RZ_arrayrandomseed, RZ_arrayrandomseed + 1024), before);
    // Out-of-range getters return 0 instead of reading outside the table.
    EXPECT_EQ(RZ_UI_GetArrayRandomSeed(-1), 0);
    EXPECT_EQ(RZ_UI_GetArrayRandomSeed(1024), 0);
}

TEST_F(RandomTest, PositionHashFollowsTheFormulaAndKeepsTheSeed) {
    // Seed -7 exercises the seed term with a negative factor; 2134756169 is the seed multiplier
    // itself.
    for (int seed : {0, 1, 2134756169, -7}) {
        RZ_UI_SetRandomSeed(seed);
        for (int y : {-20, -1, 0, 3, 1000, 40000})
            for (int x : {-9, 0, 1, 17, 65535, 100000})
                ASSERT_EQ(RZ_randXY(x, y), refRandXY(x, y, seed)) << x << "," << y << " seed " << seed;
        // The hash reads the global seed but does not advance it.
        EXPECT_EQ(RZ_UI_GetRandomSeed(), seed);
    }
    // The same position under two seeds differs for at least some positions.
    int differ = 0;
    // Only one differing position out of the 16 is required, so an occasional collision does not
    // fail the test, but a hash that ignored its seed would.
    for (int x = 0; x < 16; ++x) {
        RZ_UI_SetRandomSeed(1);
        const int a = RZ_randXY(x, 2);
        RZ_UI_SetRandomSeed(2);
        differ += a != RZ_randXY(x, 2);
    }
    EXPECT_GT(differ, 0);
}

TEST(MathScalar, RoundingHalvesAwayFromZero) {
    // 2.5 → 3 and -2.5 → -3 tell this apart from round-half-to-even (which gives 2) and from
    // truncation. 65534.5 is exactly representable in float, so the tie really reaches the
    // function.
    const struct { float x; int expected; } cases[] = {
        {2.5f, 3}, {-2.5f, -3}, {-0.4f, 0}, {0.4f, 0}, {0.5f, 1}, {-0.5f, -1},
        {1.49f, 1}, {-1.51f, -2}, {0.0f, 0}, {-0.0f, 0}, {65534.5f, 65535},
    };
    for (const auto& c : cases) EXPECT_EQ(RZ_f2int(c.x), c.expected) << c.x;
}

TEST(MathScalar, MinMaxClampSign) {
    EXPECT_EQ(RZ_min(1.0f, 2.0f), 1.0f);
    EXPECT_EQ(RZ_min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(RZ_max(1.0f, 2.0f), 2.0f);
    EXPECT_EQ(RZ_max(2.0f, -1.0f), 2.0f);
    EXPECT_EQ(RZ_imin(-3, 4), -3);
    EXPECT_EQ(RZ_imax(-3, 4), 4);
    EXPECT_EQ(RZ_imin(7, 7), 7);

    const struct { float x, lo, hi, expected; } fc[] = {
        {5, 0, 1, 1}, {-1, 0, 1, 0}, {0.25f, 0, 1, 0.25f}, {0, 0, 1, 0}, {1, 0, 1, 1},
    };
    for (const auto& c : fc) EXPECT_EQ(RZ_clamp(c.x, c.lo, c.hi), c.expected) << c.x;
    const struct { int x, lo, hi, expected; } ic[] = {
        {-3, 0, 255, 0}, {300, 0, 255, 255}, {128, 0, 255, 128}, {255, 0, 255, 255},
    };
    for (const auto& c : ic) EXPECT_EQ(RZ_iclamp(c.x, c.lo, c.hi), c.expected) << c.x;

    // -0.0f == 0.0f compares equal, so this only checks that negative zero gives a zero. 1e-30
    // shows that there is no dead zone around zero.
    EXPECT_EQ(RZ_sign(-0.0f), 0.0f);
    EXPECT_EQ(RZ_sign(0.0f), 0.0f);
    EXPECT_EQ(RZ_sign(1e-30f), 1.0f);
    EXPECT_EQ(RZ_sign(-3.0f), -1.0f);
    EXPECT_EQ(RZ_fabs(-2.5f), 2.5f);

    float a = 1.0f, b = 2.0f;
    RZ_swapf(&a, &b);
    EXPECT_EQ(a, 2.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST(MathScalar, Logarithms) {
    EXPECT_NEAR(RZ_logb(1000.0f, 10.0f), 3.0f, 1e-5f);
    EXPECT_NEAR(RZ_log2(1024.0f), 10.0f, 1e-5f);
    EXPECT_NEAR(RZ_pow(2.0f, 0.5f), std::sqrt(2.0f), 1e-6f);
}

TEST(MathVector, LengthDotAndNormalize) {
    EXPECT_FLOAT_EQ(RZ_length(3.0f, 0.0f, 4.0f), 5.0f);
    EXPECT_FLOAT_EQ(RZ_dot(RZ_float3{1, 2, 3}, RZ_float3{4, -5, 6}), 12.0f);

    // A zero vector comes back as the unit diagonal, each component 1/√3 ≈ 0.57735, instead of
    // dividing by zero.
    RZ_float3 n = RZ_normalize(0.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(n.x, 0.57735f);
    EXPECT_FLOAT_EQ(n.y, 0.57735f);
    EXPECT_FLOAT_EQ(n.z, 0.57735f);

    n = RZ_normalize(RZ_float3{3.0f, 0.0f, 4.0f});
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.0f);
    EXPECT_FLOAT_EQ(n.z, 0.8f);

    // The length is 3e-3, so y is -2e-3 / 3e-3 = -2/3. Tiny vectors are scaled up to unit length,
    // not treated as zero.
    n = RZ_normalize(1e-3f, -2e-3f, 2e-3f);
    EXPECT_NEAR(RZ_length(n), 1.0f, 1e-6f);
    EXPECT_NEAR(n.y, -2.0f / 3.0f, 1e-6f);
}

TEST(MathVector, LuminanceDotUsesTheEngineCoefficients) {
    float r, g, b;
    // This test has no fixture, so the coefficients are saved through the getter and restored
    // below by writing the array directly.
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    RZ_UI_SetLuminanzConv(3);
    EXPECT_NEAR(RZ_dotLum(RZ_float3{1.0f, 0.0f, 0.0f}), 0.299f, 1e-6f);
    // The preset 3 coefficients sum to 1 (0.299 + 0.587 + 0.114), so a grey of 0.5 keeps its
    // value.
    EXPECT_NEAR(RZ_dotLum(RZ_float3{0.5f, 0.5f, 0.5f}), 0.5f, 1e-6f);
    RZ_LuminanzConv[0] = r;
    RZ_LuminanzConv[1] = g;
    RZ_LuminanzConv[2] = b;
}

TEST(MathOther, PreviewScalingFactor) {
    // The expected factors match the longer target side divided by the longer source side,
    // whatever the orientation. In the second case that is 800 / 4000 = 0.2, and in the last it is
    // 2000 / 1000 = 2.0, which also shows that scaling up is allowed.
    EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactorFromResolution(4000, 3000, 1000, 750), 0.25f);
    EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactorFromResolution(3000, 4000, 800, 600), 0.2f);
    EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactorFromResolution(640, 480, 640, 480), 1.0f);
    EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactorFromResolution(1000, 10, 10, 2000), 2.0f);
}

// ---------------------------------------------------------------------------
// Luminance presets and derived colours
// ---------------------------------------------------------------------------

namespace {

class ColourTest : public ::testing::Test {
protected:
    // Saves the three luminance coefficients and the five colour globals that the tests below
    // overwrite.
    void SetUp() override {
        lum_[0] = RZ_LuminanzConv[0];
        lum_[1] = RZ_LuminanzConv[1];
        lum_[2] = RZ_LuminanzConv[2];
        saved_[0] = RZ_backgroundcolor;
        saved_[1] = RZ_linecolor;
        saved_[2] = RZ_fillcolor;
        saved_[3] = RZ_bordercolor;
        saved_[4] = RZ_sliderischangedcolor;
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) RZ_LuminanzConv[i] = lum_[i];
        RZ_backgroundcolor = saved_[0];
        RZ_linecolor = saved_[1];
        RZ_fillcolor = saved_[2];
        RZ_bordercolor = saved_[3];
        RZ_sliderischangedcolor = saved_[4];
    }
    float lum_[3] = {};
    int saved_[5] = {};
};

}  // namespace

TEST_F(ColourTest, LuminancePresets) {
    const struct { int type; float r, g, b; } rows[] = {
        {1, 0.3333f, 0.3334f, 0.3333f}, {2, 0.2125f, 0.7154f, 0.0721f}, {3, 0.299f, 0.587f, 0.114f}};
    for (const auto& row : rows) {
        RZ_UI_SetLuminanzConv(row.type);
        EXPECT_EQ(RZ_LuminanzConv[0], row.r) << row.type;
        EXPECT_EQ(RZ_LuminanzConv[1], row.g) << row.type;
        EXPECT_EQ(RZ_LuminanzConv[2], row.b) << row.type;

        // The -1 sentinels show whether the getter wrote an output at all.
        float r = -1, g = -1, b = -1;
        RZ_UI_GetLuminanzConvFromType(row.type, &r, &g, &b);
        EXPECT_EQ(r, row.r);
        EXPECT_EQ(g, row.g);
        EXPECT_EQ(b, row.b);
    }
    // Unknown types change and write nothing.
    RZ_UI_SetLuminanzConv(2);
    // Types 0, 4 and -1 fall outside the three presets; the coefficients set by preset 2 must
    // survive each of them.
    for (int type : {0, 4, -1}) {
        RZ_UI_SetLuminanzConv(type);
        EXPECT_EQ(RZ_LuminanzConv[0], 0.2125f);
        EXPECT_EQ(RZ_LuminanzConv[1], 0.7154f);
        EXPECT_EQ(RZ_LuminanzConv[2], 0.0721f);
        float r = -1, g = -1, b = -1;
        RZ_UI_GetLuminanzConvFromType(type, &r, &g, &b);
        EXPECT_EQ(r, -1.0f);
        EXPECT_EQ(g, -1.0f);
        EXPECT_EQ(b, -1.0f);
    }
}

TEST_F(ColourTest, LuminancePresetSkipsNullPointers) {
    float g = -1;
    RZ_UI_GetLuminanzConvFromType(2, nullptr, &g, nullptr);
    EXPECT_EQ(g, 0.7154f);
    // Every output pointer is null, so the getter must skip each write.
    RZ_UI_GetLuminanzConvFromType(3, nullptr, nullptr, nullptr);  // must not crash
}

TEST_F(ColourTest, LineColourVariants) {
    // Per channel, variant 0 halves with truncation (0x8f = 143 → 71 = 0x47) and variant 2
    // multiplies by 1.5 and truncates (214.5 → 0xd6). Variant 3 triples and caps at 0xff (429 →
    // 255), while variant 1 or any unknown variant returns the colour unchanged.
    const struct { int colour, variant, expected; } cases[] = {
        {0x8f8f8f, 0, 0x474747}, {0x8f8f8f, 2, 0xd6d6d6}, {0x8f8f8f, 3, 0xffffff},
        {0x8f8f8f, 1, 0x8f8f8f}, {0x8f8f8f, -5, 0x8f8f8f},
        // Channels stay apart: each is scaled and capped on its own.
        {0x10a0f0, 0, 0x085078}, {0x10a0f0, 2, 0x18f0ff}, {0x10a0f0, 3, 0x30ffff},
        {0x000000, 3, 0x000000}, {0x010101, 0, 0x000000},
    };
    for (const auto& c : cases) {
        RZ_linecolor = c.colour;
        EXPECT_EQ(RZ_UI_GetLineColor(c.variant), c.expected)
            << std::hex << c.colour << " variant " << c.variant;
    }
}

TEST_F(ColourTest, FillAndBorderVariants) {
    RZ_fillcolor = 0x9f9f9f;
    RZ_bordercolor = 0x3fc0aa;
    EXPECT_EQ(RZ_UI_GetFillColor(0), 0x4f4f4f);
    // 159 × 1.5 = 238.5 gives 0xee, so fractions are dropped, as in the line colour.
    EXPECT_EQ(RZ_UI_GetFillColor(2), 0xeeeeee);
    EXPECT_EQ(RZ_UI_GetFillColor(3), 0x9f9f9f);  // no triple variant
    EXPECT_EQ(RZ_UI_GetFillColor(1), 0x9f9f9f);
    // Each channel is halved separately: 0x3f → 0x1f, 0xc0 → 0x60, 0xaa → 0x55.
    EXPECT_EQ(RZ_UI_GetBorderColor(0), 0x1f6055);
    EXPECT_EQ(RZ_UI_GetBorderColor(2), 0x5effff);  // 0xc0 * 1.5 and 0xaa * 1.5 cap at 255
    EXPECT_EQ(RZ_UI_GetBorderColor(3), 0x3fc0aa);
}

TEST_F(ColourTest, ChangedControlColourMixesWithTheBackground) {
    RZ_sliderischangedcolor = 0xff8528;
    RZ_backgroundcolor = 0x2e2e2e;
    // The expected values fit 0.7 × changed colour + 0.3 × background per channel, truncated. With
    // a black background, red gives 255 × 0.7 = 178.5 → 0xb2; with a 0x2e background, green gives
    // 93.1 + 13.8 = 106.9 → 0x6a.
    EXPECT_EQ(RZ_UI_GetSliderIsChangedColor(), 0xc06a29);
    RZ_backgroundcolor = 0x000000;
    EXPECT_EQ(RZ_UI_GetSliderIsChangedColor(), 0xb25d1c);
    RZ_backgroundcolor = 0xffffff;
    EXPECT_EQ(RZ_UI_GetSliderIsChangedColor(), 0xffa968);
}

TEST_F(ColourTest, CheckerBoardShadesAreClamped) {
    RZ_backgroundcolor = 0x2e2e2e;
    // The expected values fit (30 + channel / 2) × percent / 100, clamped to 0..255. A background
    // of 0x2e = 46 gives 53 = 0x35 at 100 percent, 159 = 0x9f at 300 and 26 = 0x1a at 50, and
    // negative percentages give black.
    const struct { int percent, expected; } cases[] = {
        {100, 0x353535}, {2000, 0xffffff}, {1000, 0xffffff}, {300, 0x9f9f9f},
        {0, 0x000000}, {-50, 0x000000}, {50, 0x1a1a1a},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RZ_UI_GetCheckerBoardColor(c.percent), c.expected) << c.percent;
    // Per channel: 0x00 -> 30, 0xff -> 157, 0x80 -> 94.
    RZ_backgroundcolor = 0x00ff80;
    EXPECT_EQ(RZ_UI_GetCheckerBoardColor(100), 0x1e9d5e);
    // At 200 percent each channel doubles: 30 → 0x3c, 94 → 188 = 0xbc, and 157 → 314 is capped at
    // 0xff.
    EXPECT_EQ(RZ_UI_GetCheckerBoardColor(200), 0x3cffbc);
}

// ---------------------------------------------------------------------------
// Colour temperature and colour models
// ---------------------------------------------------------------------------

namespace {

void refTemperature(double t, double out[3]) {
    // The power is rounded through float so that the reference shares the single-precision
    // rounding of this intermediate.
    const double a = (float)std::pow(t, -1.5);
    const double l = std::log(t);
    const double raw[3] = {t >= 800 ? 5.61e7 * a + 148 : 36.09 * l - 2204,
                           t > 6500 ? 3.52e7 * a + 184 : 100.04 * l - 623.6,
                           194.18 * l - 1448.6};
    for (int i = 0; i < 3; ++i) {
        // Each channel is clamped to 0..255, normalised and squared, so every output lies in [0,
        // 1].
        const double c = std::min(255.0, std::max(0.0, raw[i])) / 255.0;
        out[i] = c * c;
    }
}

}  // namespace

TEST(ColourTemperature, FollowsTheBlackBodyApproximation) {
    // 6500 and 6501 sit on either side of the green branch switch in the reference, and 1000
    // drives red and blue into the clamp.
    for (float t : {1000.0f, 1740.0f, 2700.0f, 4000.0f, 5500.0f, 6500.0f, 6501.0f, 8000.0f, 12000.0f, 25000.0f}) {
        double ref[3];
        refTemperature(t, ref);
        float r = -1, g = -1, b = -1;
        RZ_UI_GetRGBFromTemperatur(&r, &g, &b, t);
        EXPECT_NEAR(r, ref[0], 2e-4) << t;
        EXPECT_NEAR(g, ref[1], 2e-4) << t;
        EXPECT_NEAR(b, ref[2], 2e-4) << t;
        EXPECT_GE(std::min({r, g, b}), 0.0f);
        EXPECT_LE(std::max({r, g, b}), 1.0f);
    }
}

TEST(ColourTemperature, KnownPointsAndNullOutputs) {
    float r = -1, g = -1, b = -1;
    RZ_UI_GetRGBFromTemperatur(&r, &g, &b, 6500.0f);
    EXPECT_EQ(r, 1.0f);
    RZ_UI_GetRGBFromTemperatur(&r, &g, &b, 1000.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(r, 1.0f);
    // Above 6500 K red and green fall, blue stays at 1.
    float r2, g2, b2;
    RZ_UI_GetRGBFromTemperatur(&r2, &g2, &b2, 10000.0f);
    EXPECT_LT(r2, 1.0f);
    EXPECT_EQ(b2, 1.0f);

    float onlyGreen = -1;
    // Null outputs are skipped, and the green value alone still matches the reference.
    RZ_UI_GetRGBFromTemperatur(nullptr, &onlyGreen, nullptr, 3000.0f);
    double ref[3];
    refTemperature(3000.0, ref);
    EXPECT_NEAR(onlyGreen, ref[1], 2e-4);
    RZ_UI_GetRGBFromTemperatur(nullptr, nullptr, nullptr, 3000.0f);
}

TEST(ColourModels, HsvTable) {
    const struct { float r, g, b, h, s, v; } cases[] = {
        {0, 0, 0, 0, 0, 0},
        {1, 0, 0, 0, 1, 1},
        {0, 1, 0, 1.0f / 3, 1, 1},
        {0, 0, 1, 2.0f / 3, 1, 1},
        {1, 0, 0.5f, 5.5f / 6, 1, 1},   // negative hue wraps
        {0.5f, 0.5f, 0.5f, 0, 0.002f, 0.5f},  // grey keeps the small saturation 0.001 / v
        {0.2f, 0.4f, 0.1f, (-0.1f / 0.3f + 2) / 6, 0.75f, 0.4f},
    };
    // Hue and saturation are compared at 1e-5 and value at 1e-6, because hue and saturation come
    // from divisions while value is just the largest channel.
    for (const auto& c : cases) {
        float h = -1, s = -1, v = -1;
        RZ_UI_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(s, c.s, 1e-5f) << c.r << "," << c.g << "," << c.b;
        EXPECT_NEAR(v, c.v, 1e-6f) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(ColourModels, HslGreyAndPrimaries) {
    float h = -1, s = -1, l = -1;
    RZ_UI_RGBtoHSL(0.5f, 0.5f, 0.5f, &h, &s, &l);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(l, 0.5f);
    RZ_UI_RGBtoHSL(0.0f, 0.0f, 1.0f, &h, &s, &l);
    EXPECT_NEAR(h, 2.0f / 3, 1e-6f);
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(l, 0.5f, 1e-6f);
    // Light colour: saturation uses 2 - max - min.
    RZ_UI_RGBtoHSL(1.0f, 0.8f, 0.6f, &h, &s, &l);
    // For 1, 0.8, 0.6 the lightness is (1 + 0.6) / 2 = 0.8. Since that is above 0.5, the
    // saturation is 0.4 / (2 - 1 - 0.6) = 1.
    EXPECT_NEAR(l, 0.8f, 1e-6f);
    EXPECT_NEAR(s, 0.4f / 0.4f, 1e-5f);
    EXPECT_NEAR(h, (0.2f / 0.4f) / 6, 1e-6f);

    float r, g, b;
    // Zero saturation gives a grey equal to the lightness, whatever the hue.
    RZ_UI_HSLtoRGB(0.7f, 0.0f, 0.25f, &r, &g, &b);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.25f);
}

TEST(ColourModels, HslRoundTrip) {
    // The fixed seed makes the 2000 random colours the same on every run, so a failure index can
    // be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        const float r = u(rng), g = u(rng), b = u(rng);
        float h, s, l, r2, g2, b2;
        RZ_UI_RGBtoHSL(r, g, b, &h, &s, &l);
        ASSERT_GE(h, 0.0f);
        // The hue must stay in [0, 1], with a small slack for rounding at the top.
        ASSERT_LT(h, 1.0f + 1e-6f);
        RZ_UI_HSLtoRGB(h, s, l, &r2, &g2, &b2);
        ASSERT_NEAR(r2, r, 1e-4f) << i;
        ASSERT_NEAR(g2, g, 1e-4f) << i;
        ASSERT_NEAR(b2, b, 1e-4f) << i;
    }
}

TEST(ColourModels, Hue2RgbWrapsAndSteps) {
    const float p = 0.2f, q = 0.8f;
    // The four branches are: below 1/6 rising, below 1/2 holding q, below 2/3 falling, otherwise
    // p. The -0.9 and 1.3 cases show that t is wrapped by one into [0, 1].
    EXPECT_NEAR(RZ_hue2rgb(p, q, 0.1f), p + (q - p) * 6 * 0.1f, 1e-6f);
    EXPECT_EQ(RZ_hue2rgb(p, q, 0.3f), q);
    EXPECT_NEAR(RZ_hue2rgb(p, q, 0.6f), p + (q - p) * (2.0f / 3 - 0.6f) * 6, 1e-6f);
    EXPECT_EQ(RZ_hue2rgb(p, q, 0.9f), p);
    EXPECT_NEAR(RZ_hue2rgb(p, q, -0.9f), RZ_hue2rgb(p, q, 0.1f), 1e-6f);
    EXPECT_NEAR(RZ_hue2rgb(p, q, 1.3f), RZ_hue2rgb(p, q, 0.3f), 1e-6f);
}

// ---------------------------------------------------------------------------
// Sorts of 16-bit values
// ---------------------------------------------------------------------------

namespace {

enum class SortKind { QuickInsertion, Insertion, Quick };

// The insertion sort takes an exclusive end while the other two take the inclusive last index,
// hence last + 1.
void runSort(SortKind kind, uint16_t* v, int first, int last) {
    switch (kind) {
        case SortKind::QuickInsertion: RZ_UI_quickSortInsertion_ushort_single(v, first, last); break;
        case SortKind::Insertion: RZ_UI_insertionSort_ushort_single(v, first, last + 1); break;
        case SortKind::Quick: RZ_UI_quickSort_ushort_single(v, first, last); break;
    }
}

}  // namespace

TEST(MathSort, SortsSubrangesOfRandomArrays) {
    std::mt19937 rng(11);
    for (SortKind kind : {SortKind::QuickInsertion, SortKind::Insertion, SortKind::Quick}) {
        for (int n : {1, 2, 16, 17, 18, 100, 1000}) {
            for (int valueRange : {3, 65536}) {  // many duplicates and nearly distinct values
                std::uniform_int_distribution<int> dist(0, valueRange - 1);
                // Guard values around the range must stay where they are.
                std::vector<uint16_t> data(n + 6);
                for (auto& x : data) x = (uint16_t)dist(rng);
                std::vector<uint16_t> expected = data;
                std::sort(expected.begin() + 3, expected.begin() + 3 + n);
                runSort(kind, data.data(), 3, 3 + n - 1);
                ASSERT_EQ(data, expected) << "kind " << (int)kind << " n " << n << " range " << valueRange;
            }
        }
    }
}

TEST(MathSort, SortedReversedAndConstantInputs) {
    for (SortKind kind : {SortKind::QuickInsertion, SortKind::Insertion, SortKind::Quick}) {
        for (int pattern = 0; pattern < 3; ++pattern) {
            std::vector<uint16_t> data(1000);
            for (int i = 0; i < 1000; ++i)
                data[i] = pattern == 0 ? (uint16_t)(i * 65) : pattern == 1 ? (uint16_t)(65535 - i * 65) : 4242;
            std::vector<uint16_t> expected = data;
            std::sort(expected.begin(), expected.end());
            runSort(kind, data.data(), 0, 999);
            ASSERT_EQ(data, expected) << "kind " << (int)kind << " pattern " << pattern;
        }
    }
}

TEST(MathSort, PartitionPlacesThePivot) {
    std::vector<uint16_t> v = {50, 90, 10, 50, 70, 20, 0};
    // The partition returns the pivot's final index; here the pivot is the first value, 50. Its
    // duplicate must land on the right, which holds values ≥ the pivot.
    const int p = RZ_partition_ushort_single(v.data(), 0, (int)v.size() - 1);
    ASSERT_EQ(v[p], 50);
    for (int i = 0; i < p; ++i) EXPECT_LT(v[i], 50);
    for (int i = p + 1; i < (int)v.size(); ++i) EXPECT_GE(v[i], 50);
}

TEST(MathWrappers, EqualTheSinglePrecisionCFunctions)
{
    const struct {
        const char* name;
        float (*ours)(float);
        float (*c)(float);
    } functions[] = {
        {"floor", RZ_floor, floorf}, {"ceil", RZ_ceil, ceilf}, {"log10", RZ_log10, log10f},
        {"atan", RZ_atan, atanf},    {"asin", RZ_asin, asinf}, {"acos", RZ_acos, acosf},
        {"tan", RZ_tan, tanf},       {"tanh", RZ_tanh, tanhf}, {"cosh", RZ_cosh, coshf},
        {"sinh", RZ_sinh, sinhf},
    };
    for (const auto& f : functions)
        for (float x : {-2.5f, -1.0f, -0.3f, 0.0f, 0.5f, 0.999f, 1.0f, 3.7f, 1000.25f}) {
            const float a = f.ours(x), b = f.c(x);
            // asin and acos of values outside [-1, 1] give NaN, which never compares equal, so NaN
            // results are matched with isnan instead.
            if (std::isnan(b))
                EXPECT_TRUE(std::isnan(a)) << f.name << "(" << x << ")";
            else
                EXPECT_EQ(a, b) << f.name << "(" << x << ")";
        }
    // Exact spot checks: floor and ceil of a negative half, and log10 of 1000 giving exactly 3.
    EXPECT_EQ(RZ_floor(-2.5f), -3.0f);
    EXPECT_EQ(RZ_ceil(-2.5f), -2.0f);
    EXPECT_EQ(RZ_log10(1000.0f), 3.0f);
}
