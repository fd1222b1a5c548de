// N-point curves: natural cubic spline and Lagrange polynomial against double-precision
// references, end behaviour, table sampling and degenerate inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/RZ_nspline.h"
#include "frame/RZ_curves.h"

namespace {

// Natural cubic spline in double precision (second-derivative form, zero curvature at
// both ends), evaluated inside [xs[0], xs[n-1]]; the last y beyond the last knot.
double refSpline(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    const size_t n = xs.size();
    if (x >= xs[n - 1])
        return ys[n - 1];
    std::vector<double> h(n - 1), M(n, 0.0), diag(n, 1.0), rhs(n, 0.0), up(n, 0.0), lo(n, 0.0);
    for (size_t i = 0; i + 1 < n; ++i)
        h[i] = xs[i + 1] - xs[i];
    for (size_t i = 1; i + 1 < n; ++i) {
        lo[i] = h[i - 1];
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        up[i] = h[i];
        rhs[i] = 6.0 * ((ys[i + 1] - ys[i]) / h[i] - (ys[i] - ys[i - 1]) / h[i - 1]);
    }
    for (size_t i = 1; i < n; ++i) {  // forward elimination (rows 0 and n-1 are M = 0)
        const double m = lo[i] / diag[i - 1];
        diag[i] -= m * up[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    M[n - 1] = 0.0;
    for (size_t i = n - 1; i-- > 1;)
        M[i] = (rhs[i] - up[i] * M[i + 1]) / diag[i];
    M[0] = 0.0;
    size_t k = 0;
    while (k + 2 < n && x >= xs[k + 1])
        ++k;
    const double t = x - xs[k], hk = h[k];
    const double b = (ys[k + 1] - ys[k]) / hk - hk * (2.0 * M[k] + M[k + 1]) / 6.0;
    return ys[k] + b * t + M[k] / 2.0 * t * t + (M[k + 1] - M[k]) / (6.0 * hk) * t * t * t;
}

double refLagrange(const std::vector<double>& xs, const std::vector<double>& ys, double x)
{
    double sum = 0.0;
    for (size_t i = 0; i < xs.size(); ++i) {
        double term = ys[i];
        for (size_t j = 0; j < xs.size(); ++j)
            if (j != i)
                term *= (x - xs[j]) / (xs[i] - xs[j]);
        sum += term;
    }
    return sum;
}

struct Points {
    std::vector<float> x, y;
    std::vector<double> dx() const { return std::vector<double>(x.begin(), x.end()); }
    std::vector<double> dy() const { return std::vector<double>(y.begin(), y.end()); }
    int n() const { return (int)x.size(); }
};

// Ten-point tone curve as the luminance adjustment builds it, with uneven spacing.
Points tenPoints()
{
    return {{0.0f, 0.05f, 0.12f, 0.25f, 0.4f, 0.5f, 0.63f, 0.75f, 0.9f, 1.0f},
            {0.0f, 0.08f, 0.2f, 0.3f, 0.45f, 0.52f, 0.7f, 0.78f, 0.95f, 1.0f}};
}

}  // namespace

TEST(NSplineCubic, PassesThroughKnotsAndMatchesDoubleReference)
{
    const Points p = tenPoints();
    for (int k = 0; k < p.n(); ++k)
        EXPECT_NEAR(RZ_CubicNPtSpline(p.n(), p.x.data(), p.y.data(), p.x[k]), p.y[k], 1e-5f) << k;
    for (float x = 0.0f; x <= 1.0f; x += 0.0173f)
        EXPECT_NEAR(RZ_CubicNPtSpline(p.n(), p.x.data(), p.y.data(), x), refSpline(p.dx(), p.dy(), x), 2e-5)
            << x;
}

TEST(NSplineCubic, AgreesWithSixPointOperatorCurve)
{
    // The operator curve fixes its end knots at -0.01 and 1.01; the same knots through the
    // general spline must give the same natural spline.
    const float xs[6] = {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f};
    const float ys[6] = {0.1f, 0.3f, 0.35f, 0.6f, 0.7f, 0.9f};
    for (float x = 0.0f; x <= 1.0f; x += 0.05f) {
        const float six = RZ_cubicSpline(0, x, xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1],
                                         ys[2], ys[3], ys[4], ys[5]);
        EXPECT_NEAR(RZ_CubicNPtSpline(6, xs, ys, x), six, 2e-5f) << x;
    }
}

TEST(NSplineCubic, TwoPointsGiveLineThenLastValue)
{
    const float xs[2] = {0.2f, 0.6f};
    const float ys[2] = {0.1f, 0.9f};
    for (float x : {0.2f, 0.3f, 0.45f, 0.59f})
        EXPECT_NEAR(RZ_CubicNPtSpline(2, xs, ys, x), 0.1f + (x - 0.2f) * 2.0f, 1e-6f) << x;
    // Below the first knot the line continues (cut at 0), beyond the last it is constant.
    EXPECT_NEAR(RZ_CubicNPtSpline(2, xs, ys, 0.17f), 0.04f, 1e-6f);
    EXPECT_EQ(RZ_CubicNPtSpline(2, xs, ys, 0.0f), 0.0f);
    for (float x : {0.6f, 0.7f, 5.0f})
        EXPECT_EQ(RZ_CubicNPtSpline(2, xs, ys, x), 0.9f) << x;
}

TEST(NSplineCubic, CutBelowZeroButNotAboveOne)
{
    // The dip between the knots swings below 0; the peak overshoots 1.
    const float xs[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    const float dip[5] = {0.5f, 0.0f, 0.0f, 0.5f, 0.5f};
    const float peak[5] = {0.5f, 1.0f, 1.0f, 0.5f, 0.5f};
    const std::vector<double> dx(xs, xs + 5), ddip(dip, dip + 5), dpeak(peak, peak + 5);
    ASSERT_LT(refSpline(dx, ddip, 0.375), 0.0);
    EXPECT_EQ(RZ_CubicNPtSpline(5, xs, dip, 0.375f), 0.0f);
    EXPECT_NEAR(RZ_CubicNPtSpline(5, xs, peak, 0.375f), refSpline(dx, dpeak, 0.375), 1e-5);
    EXPECT_GT(RZ_CubicNPtSpline(5, xs, peak, 0.375f), 1.0f);
    // Last y below 0: beyond the last knot the constant is cut too.
    const float neg[2] = {0.5f, -0.25f};
    EXPECT_EQ(RZ_CubicNPtSpline(2, xs, neg, 2.0f), 0.0f);
}

TEST(NSplineCubic, DegenerateInputsStayFinite)
{
    // Coinciding knots (at the start, inside, at the end) give finite values that still
    // reach the last y.
    const float cases[3][5] = {{0.0f, 0.0f, 0.5f, 0.7f, 1.0f},
                               {0.0f, 0.3f, 0.3f, 0.7f, 1.0f},
                               {0.0f, 0.3f, 0.5f, 1.0f, 1.0f}};
    const float ys[5] = {0.1f, 0.2f, 0.4f, 0.8f, 0.9f};
    for (const auto& xs : cases) {
        for (float x = -0.1f; x <= 1.2f; x += 0.01f)
            EXPECT_TRUE(std::isfinite(RZ_CubicNPtSpline(5, xs, ys, x))) << x;
        EXPECT_EQ(RZ_CubicNPtSpline(5, xs, ys, 1.1f), 0.9f);
    }
    // One point: constant; no points: 0.
    const float one = 0.4f;
    EXPECT_EQ(RZ_CubicNPtSpline(1, &one, &one, -3.0f), 0.4f);
    EXPECT_EQ(RZ_CubicNPtSpline(1, &one, &one, 3.0f), 0.4f);
    EXPECT_EQ(RZ_CubicNPtSpline(0, &one, &one, 0.5f), 0.0f);
    EXPECT_EQ(RZ_CubicNPtSpline(3, nullptr, &one, 0.5f), 0.0f);
}

TEST(NSplineCubic, MorePointsThanStackArraysUseHeap)
{
    // Points on a line: the natural spline is that line whatever the point count.
    for (int n : {RZ_NSPLINE_STACK_POINTS, RZ_NSPLINE_STACK_POINTS + 1, 2000}) {
        std::vector<float> xs(n), ys(n);
        for (int i = 0; i < n; ++i) {
            xs[i] = (float)i / (float)(n - 1);
            ys[i] = 0.25f + 0.5f * xs[i];
        }
        for (float x : {0.0f, 0.123f, 0.5f, 0.987f})
            EXPECT_NEAR(RZ_CubicNPtSpline(n, xs.data(), ys.data(), x), 0.25f + 0.5f * x, 1e-4f) << n;
        std::vector<float> table(101);
        EXPECT_EQ(RZ_CubicNPtSplineTable(100, table.data(), n, xs.data(), ys.data(), 0.0f, 1.0f), RZ_OK);
        EXPECT_NEAR(table[50], 0.5f, 1e-4f) << n;
    }
}

TEST(NSplineTable, EntriesAreSplineAtAccumulatedX)
{
    const Points p = tenPoints();
    const int steps = 65535;
    std::vector<float> table(steps + 2, -7.0f);
    ASSERT_EQ(RZ_CubicNPtSplineTable(steps, table.data(), p.n(), p.x.data(), p.y.data(), 0.0f, 1.0f),
              RZ_OK);
    EXPECT_EQ(table[steps + 1], -7.0f);  // exactly steps + 1 entries written
    const float h = (1.0f / (float)steps) * 1.0f;
    float x = 0.0f;
    for (int j = 0; j <= steps; ++j) {
        if (j % 997 == 0 || j == steps) {
            ASSERT_EQ(table[j], RZ_CubicNPtSpline(p.n(), p.x.data(), p.y.data(), x)) << j;
        }
        x += h;
    }
    EXPECT_NEAR(table[0], 0.0f, 1e-6f);
    EXPECT_NEAR(table[steps], 1.0f, 1e-5f);
}

TEST(NSplineTable, RangesBeyondKnotsAndFallingRanges)
{
    const float xs[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    const float ys[4] = {0.3f, 0.5f, 0.4f, 0.7f};
    struct Case {
        int steps;
        float from, to;
    } cases[] = {{40, -0.5f, 1.5f}, {40, 1.5f, -0.5f}, {7, 0.3f, 0.31f}, {1, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        std::vector<float> table(c.steps + 1);
        RZ_CubicNPtSplineTable(c.steps, table.data(), 4, xs, ys, c.from, c.to);
        const float h = (1.0f / (float)c.steps) * (c.to - c.from);
        float x = c.from;
        for (int j = 0; j <= c.steps; ++j, x += h)
            EXPECT_EQ(table[j], RZ_CubicNPtSpline(4, xs, ys, x)) << c.from << " " << j;
    }
    // Entries beyond the last knot hold the last y.
    std::vector<float> table(11);
    RZ_CubicNPtSplineTable(10, table.data(), 4, xs, ys, 0.0f, 1.0f);
    EXPECT_EQ(table[9], 0.7f);
    EXPECT_EQ(table[10], 0.7f);
}

TEST(NSplineTable, StepCountEdges)
{
    const float xs[3] = {0.0f, 0.5f, 1.0f};
    const float ys[3] = {0.2f, 0.6f, 0.4f};
    float table[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    RZ_CubicNPtSplineTable(-1, table, 3, xs, ys, 0.0f, 1.0f);
    RZ_LagrangeNPtSplineTable(-1, table, 3, xs, ys, 0.0f, 1.0f);
    EXPECT_EQ(table[0], -1.0f);  // negative step count writes nothing
    RZ_CubicNPtSplineTable(0, table, 3, xs, ys, 0.5f, 1.0f);
    EXPECT_EQ(table[0], 0.6f);   // steps 0: one entry at `from`
    EXPECT_EQ(table[1], -1.0f);
    RZ_LagrangeNPtSplineTable(0, table, 3, xs, ys, 0.5f, 1.0f);
    EXPECT_NEAR(table[0], 0.6f, 1e-6f);
    EXPECT_EQ(table[1], -1.0f);
    // No points: zeros.
    RZ_CubicNPtSplineTable(3, table, 0, xs, ys, 0.0f, 1.0f);
    for (float v : table)
        EXPECT_EQ(v, 0.0f);
    for (float& v : table)
        v = -1.0f;
    RZ_LagrangeNPtSplineTable(3, table, 0, xs, ys, 0.0f, 1.0f);
    for (float v : table)
        EXPECT_EQ(v, 0.0f);
}

TEST(NSplineLagrange, MatchesReferenceAndCutsBelowZero)
{
    const Points p = {{0.0f, 0.2f, 0.45f, 0.7f, 1.0f}, {0.1f, 0.5f, 0.2f, 0.9f, 0.6f}};
    for (int k = 0; k < p.n(); ++k)
        EXPECT_NEAR(RZ_LagrangeNPtSpline(p.n(), p.x.data(), p.y.data(), p.x[k]), p.y[k], 1e-6f);
    for (float x = -0.2f; x <= 1.2f; x += 0.01f) {
        const double ref = refLagrange(p.dx(), p.dy(), x);
        EXPECT_NEAR(RZ_LagrangeNPtSpline(p.n(), p.x.data(), p.y.data(), x), ref < 0.0 ? 0.0 : ref,
                    1e-5 * (1.0 + std::fabs(ref)))
            << x;
    }
    // The polynomial swings below 0 outside the points and above 1 between the last two.
    ASSERT_LT(refLagrange(p.dx(), p.dy(), 1.2), 0.0);
    EXPECT_EQ(RZ_LagrangeNPtSpline(p.n(), p.x.data(), p.y.data(), 1.2f), 0.0f);
    ASSERT_GT(refLagrange(p.dx(), p.dy(), 0.85), 1.0);
    EXPECT_GT(RZ_LagrangeNPtSpline(p.n(), p.x.data(), p.y.data(), 0.85f), 1.0f);
    EXPECT_EQ(RZ_LagrangeNPtSpline(0, p.x.data(), p.y.data(), 0.5f), 0.0f);
}

TEST(NSplineLagrange, TableComputesEachXAnew)
{
    const Points p = tenPoints();
    const int steps = 1000;
    const float from = -0.1f, to = 1.1f;
    std::vector<float> table(steps + 1);
    RZ_LagrangeNPtSplineTable(steps, table.data(), p.n(), p.x.data(), p.y.data(), from, to);
    for (int i = 0; i <= steps; i += 37) {
        const float x = ((float)i / (float)steps) * (to - from) + from;
        EXPECT_EQ(table[i], RZ_LagrangeNPtSpline(p.n(), p.x.data(), p.y.data(), x)) << i;
    }
    EXPECT_EQ(table[steps], RZ_LagrangeNPtSpline(p.n(), p.x.data(), p.y.data(), to));
}
