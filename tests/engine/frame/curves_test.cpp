/*
 * Checks the engine's six-point curve functions against each other and against a double-precision
 * natural spline solved here. Small wrappers unpack a Curve into the long argument lists. The
 * single-value evaluator, the float and 16-bit tables and the coefficient record must all describe
 * the same curve, with the first and last x replaced by fixed end knots at -0.01 and 1.01. Tables
 * are filled over a half-open index range, and entry i stands for x = i / 65535. Each test builds
 * its own buffers, so no state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "frame/RZ_curves.h"

namespace {

// Table length used throughout. With x = i / 65535, entry 0 is x = 0 and entry 65535 is x = 1.
const int kEntries = 65536;

// Six curve points as the curve functions take them: x1..x6, y1..y6.
struct Curve {
    // Only x[1]..x[4] matter to the spline functions. x[0] and x[5] give way to the end knots, as
    // EndXValuesHaveNoEffect checks.
    float x[6];
    float y[6];
};

// clamp 0 gives the raw spline value and 1 limits it to [0, 1], as the overshoot and dip tests
// show. A curve whose six y are all equal returns that y even with clamp 1.
float spline(int clamp, float x, const Curve& c)
{
    return RZ_cubicSpline(clamp, x, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5],
                          c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
}

// Writes t[first] .. t[end - 1] only, and an empty or reversed range writes nothing. The value at
// an index does not depend on the range, so separate bands fill the same table.
void table(int first, int end, float* t, const Curve& c)
{
    RZ_cubicSplineTable(first, end, t, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5],
                        c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
}

// Same curve as table(), stored as (uint16_t)(int)(v * 65535) of the clamped float value, so v =
// 0.5 gives 32767.
void tableUShort(int first, int end, uint16_t* t, const Curve& c)
{
    RZ_cubicSplineTableUShort(first, end, t, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5],
                              c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
}

std::unique_ptr<RZ_Params> coefficients(const Curve& c)
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    // Zeroing first gives fixed values to the fields the call does not write, so two records can
    // be compared with memcmp.
    std::memset(p.get(), 0, sizeof(RZ_Params));
    RZ_cubicSplineCoefficients(p.get(), c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5],
                               c.y[0], c.y[1], c.y[2], c.y[3], c.y[4], c.y[5]);
    return p;
}

// Value of the stored segment k at x.
float segmentValue(const RZ_Params& p, int k, float x)
{
    // Each segment is a cubic in the offset from its own start knot, evaluated in Horner form as a
    // + b·t + c·t² + d·t³.
    const float t = x - p.xp[k];
    return ((p.d[k] * t + p.c[k]) * t + p.b[k]) * t + p.a[k];
}

// Natural cubic spline in double precision, solved for the second derivatives M at
// the knots (-0.01, x2..x5, 1.01) with M = 0 at both ends; constant y6 beyond 1.01.
double referenceSpline(const Curve& c, double x)
{
    // Knots as the engine uses them: the given x1 and x6 are ignored in favour of -0.01 and 1.01.
    const double X[6] = {-0.01, c.x[1], c.x[2], c.x[3], c.x[4], 1.01};
    double Y[6];
    for (int i = 0; i < 6; ++i)
        Y[i] = c.y[i];
    // h[i] is the width of interval i. The curves given to this reference all have distinct knots,
    // so no width is zero.
    double h[5];
    for (int i = 0; i < 5; ++i)
        h[i] = X[i + 1] - X[i];
    // Tridiagonal system for M[1..4] (Thomas algorithm).
    double diag[5], upper[5], rhs[5], M[6] = {0, 0, 0, 0, 0, 0};
    // Row i of the natural-spline equations h[i-1]·M[i-1] + 2(h[i-1]+h[i])·M[i] + h[i]·M[i+1] =
    // rhs[i]. The M[0] and M[5] terms vanish because both are 0.
    for (int i = 1; i <= 4; ++i) {
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        upper[i] = h[i];
        rhs[i] = 6.0 * ((Y[i + 1] - Y[i]) / h[i] - (Y[i] - Y[i - 1]) / h[i - 1]);
    }
    // Forward elimination. The sub-diagonal entry of row i is h[i-1], which equals upper[i-1], so
    // one multiplier clears it.
    for (int i = 2; i <= 4; ++i) {
        const double m = h[i - 1] / diag[i - 1];
        diag[i] -= m * upper[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    // Back substitution from row 4, which has no upper term because M[5] = 0.
    for (int i = 4; i >= 1; --i)
        M[i] = (rhs[i] - (i < 4 ? upper[i] * M[i + 1] : 0.0)) / diag[i];

    // At or past 1.01 the curve is flat. Below -0.01 the search leaves k = 0, so the first cubic
    // is extended.
    if (x >= X[5])
        return Y[5];
    // Finds the interval with X[k] <= x < X[k+1], with k at most 4. For x = 0.5 and kShadows it
    // stops at k = 2, the interval [0.4, 0.6).
    int k = 0;
    while (k < 4 && x >= X[k + 1])
        ++k;
    // a and b are the distances to the right and left knot. The cubic below gives Y[k] at b = 0
    // and Y[k+1] at a = 0.
    const double a = X[k + 1] - x, b = x - X[k], hk = h[k];
    return M[k] * a * a * a / (6 * hk) + M[k + 1] * b * b * b / (6 * hk)
           + (Y[k] / hk - M[k] * hk / 6) * a + (Y[k + 1] / hk - M[k + 1] * hk / 6) * b;
}

// Test curves: a falling shadow curve, an up-and-down wave with uneven spacing, the diagonal y =
// x, and a hump whose inner values exceed 1.
const Curve kShadows = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {1.0f, 0.9f, 0.5f, 0.2f, 0.05f, 0.0f}};
const Curve kWave = {{0.0f, 0.1f, 0.35f, 0.5f, 0.9f, 1.0f}, {0.2f, 0.8f, 0.1f, 0.7f, 0.3f, 0.6f}};
const Curve kDiagonal = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}};
const Curve kOvershoot = {{0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}, {0.0f, 1.3f, 1.6f, 1.6f, 1.3f, 0.0f}};

}  // namespace

// The first and last knots are checked at -0.01 and 1.01, where the evaluator puts its end points.
TEST(Curves, SplinePassesThroughItsKnots)
{
    for (const Curve& c : {kShadows, kWave, kDiagonal, kOvershoot}) {
        const float knots[6] = {-0.01f, c.x[1], c.x[2], c.x[3], c.x[4], 1.01f};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(spline(0, knots[k], c), c.y[k], 1e-5f) << "knot " << k;
    }
}

TEST(Curves, SplineMatchesADoublePrecisionNaturalSpline)
{
    for (const Curve& c : {kShadows, kWave, kDiagonal, kOvershoot}) {
        for (int i = 0; i <= 200; ++i) {
            // 201 evenly spaced samples from -0.01 to 1.01, a step of 0.0051.
            const float x = -0.01f + 1.02f * (float)i / 200.0f;
            EXPECT_NEAR(spline(0, x, c), referenceSpline(c, x), 2e-5) << "x " << x;
        }
        // Beyond the last knot the curve is the constant y6.
        EXPECT_FLOAT_EQ(spline(0, 1.5f, c), c.y[5]);
        EXPECT_FLOAT_EQ(spline(0, 100.0f, c), c.y[5]);
    }
}

TEST(Curves, CoefficientsDescribeANaturalC2Spline)
{
    for (const Curve& c : {kShadows, kWave, kOvershoot}) {
        auto p = coefficients(c);
        // The record holds seven slots. Slot 0, at -0.02, is all zero. Slots 1 to 5 are the five
        // spline segments, each starting at its knot. Slot 6, from 1.01 on, is the constant y6.
        const float knots[7] = {-0.02f, -0.01f, c.x[1], c.x[2], c.x[3], c.x[4], 1.01f};
        for (int k = 0; k < 7; ++k)
            EXPECT_FLOAT_EQ(p->xp[k], knots[k]) << k;
        EXPECT_EQ(p->a[0], 0.0f);
        EXPECT_EQ(p->b[0], 0.0f);
        EXPECT_EQ(p->c[0], 0.0f);
        EXPECT_EQ(p->d[0], 0.0f);
        // a[k] is the curve value at the start of slot k, so a[1..6] are y1..y6.
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(p->a[k], c.y[k - 1]) << k;
        EXPECT_EQ(p->b[6], 0.0f);
        EXPECT_EQ(p->c[6], 0.0f);
        EXPECT_EQ(p->d[6], 0.0f);

        // Zero curvature at both ends: S'' = 2c + 6dt.
        EXPECT_EQ(p->c[1], 0.0f);
        // Width of the last segment, from x5 to 1.01.
        const float T5 = p->xp[6] - p->xp[5];
        EXPECT_NEAR(2.0f * p->c[5] + 6.0f * p->d[5] * T5, 0.0f, 1e-3f);

        // Value, slope and curvature continue across every inner knot.
        for (int k = 1; k <= 4; ++k) {
            // Tolerances widen with each derivative, because float rounding grows with the powers
            // of T.
            const float T = p->xp[k + 1] - p->xp[k];
            EXPECT_NEAR(segmentValue(*p, k, p->xp[k + 1]), p->a[k + 1], 1e-5f) << k;
            EXPECT_NEAR(p->b[k] + 2 * p->c[k] * T + 3 * p->d[k] * T * T, p->b[k + 1], 1e-3f) << k;
            EXPECT_NEAR(2 * p->c[k] + 6 * p->d[k] * T, 2 * p->c[k + 1], 1e-2f) << k;
        }

        // The stored segments give the values the evaluator gives.
        for (float x : {-0.005f, 0.05f, 0.3f, 0.45f, 0.77f, 0.99f}) {
            // Picks the last slot whose start is at or below x, never going below slot 1. For x =
            // 0.3 and kShadows the walk goes 6, 5, 4, 3, 2 and stops, since xp[2] = 0.2.
            int k = 6;
            while (k > 1 && x < p->xp[k])
                --k;
            EXPECT_NEAR(segmentValue(*p, k, x), spline(0, x, c), 1e-6f) << x;
        }
    }
}

TEST(Curves, CoefficientsChangeNothingElseOfTheRecord)
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    // The 0x5a fill marks every byte. Only the bytes from field a up to field p may change, and
    // the two memcmp calls check all the rest.
    std::memset(p.get(), 0x5a, sizeof(RZ_Params));
    std::unique_ptr<RZ_Params> before(new RZ_Params(*p));
    RZ_cubicSplineCoefficients(p.get(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.1f, 0.5f, 0.6f, 0.9f, 1);
    EXPECT_EQ(0, std::memcmp(p.get(), before.get(), offsetof(RZ_Params, a)));
    EXPECT_EQ(0, std::memcmp(&p->p, &before->p, sizeof(RZ_Params) - offsetof(RZ_Params, p)));
}

TEST(Curves, TableHoldsTheClampedCurveAtEachEntry)
{
    // The -7 fill would reveal an unwritten entry. Every 97th entry is compared with the reference
    // clamped to [0, 1].
    std::vector<float> t(kEntries, -7.0f);
    table(0, kEntries, t.data(), kWave);
    for (int i = 0; i < kEntries; i += 97) {
        const float x = (float)i / 65535.0f;
        const double ref = std::min(1.0, std::max(0.0, referenceSpline(kWave, x)));
        ASSERT_NEAR(t[i], ref, 2e-5) << i;
    }
    EXPECT_NEAR(t[0], spline(1, 0.0f, kWave), 1e-6f);
    EXPECT_NEAR(t[kEntries - 1], spline(1, 1.0f, kWave), 1e-6f);
}

TEST(Curves, DiagonalCurveGivesAnAlmostIdentityTable)
{
    std::vector<float> t(kEntries);
    table(0, kEntries, t.data(), kDiagonal);
    float worst = 0.0f;
    for (int i = 0; i < kEntries; ++i)
        worst = std::max(worst, std::fabs(t[i] - (float)i / 65535.0f));
    // The end knots sit at -0.01 and 1.01, so near 0 and 1 the curve departs from
    // y = x by about 0.01; between the inner points it is nearly exact.
    EXPECT_LT(worst, 0.011f);
    // i = 13107, 26214, 39321, 52428 are exactly x = 0.2, 0.4, 0.6, 0.8, since 5 × 13107 = 65535.
    for (int i = 13107; i <= 52428; i += 13107)
        EXPECT_NEAR(t[i], (float)i / 65535.0f, 1e-3f) << i;
}

TEST(Curves, OvershootIsClampedInTablesButNotInTheUnclampedValue)
{
    std::vector<float> t(kEntries);
    table(0, kEntries, t.data(), kOvershoot);
    int ones = 0;
    for (int i = 0; i < kEntries; ++i) {
        ASSERT_GE(t[i], 0.0f);
        ASSERT_LE(t[i], 1.0f);
        ones += t[i] == 1.0f;
    }
    // The hump's inner knots reach 1.6, so a wide middle stretch of the table saturates at 1.
    EXPECT_GT(ones, 10000);
    EXPECT_GT(spline(0, 0.5f, kOvershoot), 1.5f);
    EXPECT_EQ(spline(1, 0.5f, kOvershoot), 1.0f);

    // A curve that dips below 0 between knots.
    const Curve dip = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f}};
    // y falls from 1 to 0 at x2 = 0.2 and stays 0 up to x3 = 0.4 before rising, so the spline
    // swings below 0 at 0.3.
    EXPECT_LT(spline(0, 0.3f, dip), 0.0f);
    EXPECT_EQ(spline(1, 0.3f, dip), 0.0f);
}

TEST(Curves, UShortTableFollowsTheSameCurve)
{
    std::vector<float> f(kEntries);
    // 12345 marks entries the 16-bit table fails to write.
    std::vector<uint16_t> u(kEntries, 12345);
    for (const Curve& c : {kOvershoot, kWave}) {
        table(0, kEntries, f.data(), c);
        tableUShort(0, kEntries, u.data(), c);
        // Each 16-bit entry is the float entry scaled by 65535 and truncated, not rounded.
        for (int i = 0; i < kEntries; ++i)
            ASSERT_EQ(u[i], (uint16_t)(int)(f[i] * 65535.0f)) << i;
    }
    // Values above 1 saturate, values below 0 give 0.
    tableUShort(0, kEntries, u.data(), kOvershoot);
    // Entry 32768 lies at x ≈ 0.5, where the clamped float value is 1, which gives 65535.
    EXPECT_EQ(u[32768], 65535);
    const Curve negative = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {-0.5f, -0.5f, -0.5f, -0.5f, -0.5f, -0.5f}};
    tableUShort(0, kEntries, u.data(), negative);
    EXPECT_EQ(u[0], 0);
    EXPECT_EQ(u[40000], 0);
}

TEST(Curves, BandsFillTheTableTogether)
{
    std::vector<float> whole(kEntries), banded(kEntries, -1.0f);
    table(0, kEntries, whole.data(), kShadows);
    const int bands = 7;
    int from = 0;
    for (int k = 1; k <= bands; ++k) {
        // Band ends are truncated from k · 65536 / 7, for example 9362 for k = 1. The last end is
        // exactly 65536, so the bands cover every index once.
        const int to = std::min(kEntries, (int)((float)k * kEntries / bands));
        table(from, to, banded.data(), kShadows);
        from = to;
    }
    // Bitwise equality shows that an entry's value does not depend on where its band starts.
    EXPECT_EQ(0, std::memcmp(whole.data(), banded.data(), kEntries * sizeof(float)));

    // Only the given range is written; an empty or reversed range writes nothing.
    std::vector<float> t(16, -1.0f);
    // The range is half-open: indices 4 to 7 are written and 8 is not.
    table(4, 8, t.data(), kShadows);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(t[i] == -1.0f, i < 4 || i >= 8) << i;
    std::vector<float> untouched(16, -1.0f);
    table(5, 5, untouched.data(), kShadows);
    table(9, 3, untouched.data(), kShadows);
    for (float v : untouched)
        EXPECT_EQ(v, -1.0f);
}

TEST(Curves, EqualYReturnsThatValueUnclamped)
{
    // Values outside [0, 1], such as 1.7 and -0.3, come back unchanged with clamp 1 and also for x
    // outside the knots.
    for (float y : {0.4f, 1.7f, -0.3f}) {
        const Curve flat = {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {y, y, y, y, y, y}};
        for (int clamp : {0, 1})
            for (float x : {-1.0f, 0.0f, 0.5f, 2.0f})
                EXPECT_EQ(spline(clamp, x, flat), y) << "y " << y << " clamp " << clamp;
    }
}

TEST(Curves, EndXValuesHaveNoEffect)
{
    Curve moved = kWave;
    // Moves x1 inside the range and x6 far below it. Neither move may change any output.
    moved.x[0] = 0.37f;
    moved.x[5] = -5.0f;
    std::vector<float> a(kEntries), b(kEntries);
    table(0, kEntries, a.data(), kWave);
    table(0, kEntries, b.data(), moved);
    EXPECT_EQ(0, std::memcmp(a.data(), b.data(), kEntries * sizeof(float)));
    for (float x : {-0.2f, 0.0f, 0.3f, 1.0f, 1.2f})
        EXPECT_EQ(spline(0, x, kWave), spline(0, x, moved));
    auto pa = coefficients(kWave);
    auto pb = coefficients(moved);
    // Compares the 35 floats that start at field a in both records, which were zeroed alike before
    // the call.
    EXPECT_EQ(0, std::memcmp(pa->a, pb->a, 5 * 7 * sizeof(float)));
}

TEST(Curves, CoincidingKnotsStayFinite)
{
    const Curve cases[] = {
        {{0, 0.3f, 0.3f, 0.6f, 0.8f, 1}, {0.0f, 0.2f, 0.8f, 0.6f, 0.8f, 1.0f}},  // x2 = x3, y differ
        {{0, 0.3f, 0.3f, 0.6f, 0.8f, 1}, {0.0f, 0.5f, 0.5f, 0.6f, 0.8f, 1.0f}},  // x2 = x3, y equal
        {{0, 0.5f, 0.5f, 0.5f, 0.5f, 1}, {0.1f, 0.9f, 0.2f, 0.7f, 0.4f, 0.3f}},  // four inner knots in one
        {{0, -0.01f, 0.4f, 0.6f, 1.01f, 1}, {0.3f, 0.6f, 0.4f, 0.6f, 0.2f, 0.9f}},  // inner on the end knots
    };
    std::vector<float> t(kEntries);
    std::vector<uint16_t> u(kEntries);
    for (const Curve& c : cases) {
        table(0, kEntries, t.data(), c);
        tableUShort(0, kEntries, u.data(), c);
        for (int i = 0; i < kEntries; ++i) {
            // Tables must stay finite and within [0, 1] even when a knot interval has zero width.
            ASSERT_TRUE(std::isfinite(t[i])) << i;
            ASSERT_GE(t[i], 0.0f);
            ASSERT_LE(t[i], 1.0f);
        }
        for (int i = 0; i <= 100; ++i)
            ASSERT_TRUE(std::isfinite(spline(0, i / 100.0f, c))) << i;
        // The coefficient record must not hold a NaN or infinity in b, c or d either.
        auto p = coefficients(c);
        for (int k = 0; k < 7; ++k) {
            ASSERT_TRUE(std::isfinite(p->b[k]) && std::isfinite(p->c[k]) && std::isfinite(p->d[k])) << k;
        }
    }
    // From the shared knot on, the curve starts at the later point of the pair.
    EXPECT_NEAR(spline(0, 0.3f, cases[0]), 0.8f, 1e-5f);
}

TEST(Curves, LagrangePolynomials)
{
    // Six points on y = x^2 - x^3 + 0.2: the polynomial reproduces the cubic.
    const float xs[6] = {0.0f, 0.15f, 0.3f, 0.55f, 0.8f, 1.0f};
    float ys[6];
    // Six-point interpolation reproduces any polynomial of degree five or less exactly, so the
    // cubic must come back unchanged.
    auto cubic = [](float x) { return x * x - x * x * x + 0.2f; };
    for (int i = 0; i < 6; ++i)
        ys[i] = cubic(xs[i]);
    for (float x : {0.0f, 0.1f, 0.42f, 0.9f, 1.0f}) {
        EXPECT_NEAR(RZ_lagrangePolynom(x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5],
                                       ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]),
                    cubic(x), 1e-5f) << x;
        EXPECT_NEAR(RZ_NptLagrangePolynom(6, xs, ys, x), cubic(x), 1e-5f) << x;
    }
    // The six-point form uses x1 and x6 as given and clamps; the N-point form does not clamp.
    EXPECT_EQ(RZ_lagrangePolynom(3.0f, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5],
                                 ys[0], ys[1], ys[2], ys[3], ys[4], ys[5]), 0.0f);  // cubic(3) = -17.8
    EXPECT_NEAR(RZ_NptLagrangePolynom(6, xs, ys, 3.0f), cubic(3.0f), 1e-3f);
    const float lx[2] = {0.0f, 1.0f}, ly[2] = {0.0f, 2.0f};
    // Two points give a straight line: 0 + 0.75 · 2 = 1.5.
    EXPECT_NEAR(RZ_NptLagrangePolynom(2, lx, ly, 0.75f), 1.5f, 1e-6f);
    // A count of zero or less returns 0. A single point returns its y whatever x is.
    EXPECT_EQ(RZ_NptLagrangePolynom(0, xs, ys, 0.5f), 0.0f);
    EXPECT_EQ(RZ_NptLagrangePolynom(-3, xs, ys, 0.5f), 0.0f);
    EXPECT_EQ(RZ_NptLagrangePolynom(1, xs, ys, 0.5f), ys[0]);
}

TEST(Curves, ParabolaBlend)
{
    // Points on one parabola: every blend of the four parabolas is that parabola.
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    // Every three-point parabola through points of one parabola is that parabola, so any blend of
    // them reproduces it.
    auto par = [](float x) { return 0.9f * x * x - 0.3f * x + 0.1f; };
    float ys[6];
    for (int i = 0; i < 6; ++i)
        ys[i] = par(xs[i]);
    auto blend = [&](const float* y, float x) {
        return RZ_parabelPolynom(x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], y[0], y[1], y[2], y[3], y[4], y[5]);
    };
    for (float x : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.85f, 1.0f})
        EXPECT_NEAR(blend(ys, x), par(x), 1e-5f) << x;
    // Outside [x1, x6] the result is 0.
    EXPECT_EQ(blend(ys, -0.1f), 0.0f);
    EXPECT_EQ(blend(ys, 1.1f), 0.0f);

    // General points: on [x3, x4) the weight of P3 is the plain distance x - x3.
    const float zs[6] = {0.1f, 0.6f, 0.3f, 0.8f, 0.2f, 0.5f};
    // For x = 0.5, t = 0.5 - 0.4 = 0.1, so the expected value is 0.9·P2 + 0.1·P3 clamped to [0,
    // 1]. P2 runs through points 2 to 4 and P3 through points 3 to 5.
    const float x = 0.5f, t = x - xs[2];
    const float P2 = RZ_NptLagrangePolynom(3, xs + 1, zs + 1, x);
    const float P3 = RZ_NptLagrangePolynom(3, xs + 2, zs + 2, x);
    const float expected = std::min(1.0f, std::max(0.0f, (1 - t) * P2 + t * P3));
    EXPECT_NEAR(blend(zs, x), expected, 1e-6f);
    // On [x1, x2) only P1 counts.
    EXPECT_NEAR(blend(zs, 0.1f), std::min(1.0f, std::max(0.0f, RZ_NptLagrangePolynom(3, xs, zs, 0.1f))), 1e-6f);
}
