// Operator curves: the six-knot natural cubic spline and the rarely used polynomial
// interpolators.
#include "frame/RZ_curves.h"

#include "core/RZ_math.h"

namespace {

// Knots fixed at the ends of the curve: just outside 0..1 so that the four inner
// points can be moved over the whole range.
const float kFirstKnot = -0.01f;
const float kLastKnot = 1.01f;
// Stand-in width for a zero-length interval between two coinciding knots.
const float kZeroInterval = 0.001f;
// x of table entry i is i x kTableStep.
const float kTableStep = 1.0f / 65535.0f;

// Natural cubic spline through six knots, indices 1..6 (index 0 unused here).
struct Spline6 {
    float a[7], b[7], c[7], d[7], xp[7];
};

void buildSpline(Spline6& s, float x2, float x3, float x4, float x5,
                 float y1, float y2, float y3, float y4, float y5, float y6)
{
    s.xp[0] = -0.02f;
    s.xp[1] = kFirstKnot;
    s.xp[2] = x2;
    s.xp[3] = x3;
    s.xp[4] = x4;
    s.xp[5] = x5;
    s.xp[6] = kLastKnot;
    s.a[0] = s.b[0] = s.c[0] = s.d[0] = 0.0f;
    s.a[1] = y1;
    s.a[2] = y2;
    s.a[3] = y3;
    s.a[4] = y4;
    s.a[5] = y5;
    s.a[6] = y6;

    // Interval widths. A zero width (coinciding knots) becomes kZeroInterval before
    // anything divides by it, so the system below stays finite.
    float T[6];
    for (int k = 1; k <= 5; ++k) {
        T[k] = s.xp[k + 1] - s.xp[k];
        if (T[k] == 0.0f)
            T[k] = kZeroInterval;
    }

    float A[6] = {0.0f};
    for (int k = 2; k <= 5; ++k)
        A[k] = 3.0f * (s.a[k + 1] * T[k - 1] - s.a[k] * (s.xp[k + 1] - s.xp[k - 1]) + s.a[k - 1] * T[k])
               / (T[k] * T[k - 1]);

    // Tridiagonal system of the natural spline (zero curvature at both ends).
    float L[6], U[6], Z[6];
    L[1] = 1.0f;
    U[1] = 0.0f;
    Z[1] = 0.0f;
    for (int k = 2; k <= 5; ++k) {
        L[k] = 2.0f * (s.xp[k + 1] - s.xp[k - 1]) - T[k - 1] * U[k - 1];
        if (L[k] == 0.0f)
            L[k] = 0.001f;
        U[k] = T[k] / L[k];
        Z[k] = (A[k] - T[k - 1] * Z[k - 1]) / L[k];
    }

    s.c[6] = 0.0f;
    for (int k = 5; k >= 1; --k) {
        s.c[k] = Z[k] - U[k] * s.c[k + 1];
        s.b[k] = (s.a[k + 1] - s.a[k]) / T[k] - T[k] * (s.c[k + 1] + 2.0f * s.c[k]) / 3.0f;
        s.d[k] = (s.c[k + 1] - s.c[k]) / (3.0f * T[k]);
    }
    // Beyond the last knot the curve stays at y6.
    s.b[6] = 0.0f;
    s.d[6] = 0.0f;
}

inline float evalSpline(const Spline6& s, float x)
{
    int k = 6;
    while (k > 1 && !(x >= s.xp[k]))
        --k;
    const float t = x - s.xp[k];
    return ((s.d[k] * t + s.c[k]) * t + s.b[k]) * t + s.a[k];
}

// Lagrange polynomial through n points at x.
float lagrange(int n, const float* xs, const float* ys, float x)
{
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        float term = ys[i];
        for (int j = 0; j < n; ++j) {
            if (j != i)
                term *= (x - xs[j]) / (xs[i] - xs[j]);
        }
        sum += term;
    }
    return sum;
}

}  // namespace

void RZ_cubicSplineTable(int first, int end, float* table,
                         float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                         float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table || first >= end)
        return;
    Spline6 s;
    buildSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = first; i < end; ++i)
        table[i] = RZ_clamp(evalSpline(s, (float)i * kTableStep), 0.0f, 1.0f);
}

void RZ_cubicSplineTableUShort(int first, int end, uint16_t* table,
                               float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                               float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!table || first >= end)
        return;
    Spline6 s;
    buildSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int i = first; i < end; ++i) {
        const float v = evalSpline(s, (float)i * kTableStep);
        if (v < 0.0f)
            table[i] = 0;
        else if (v > 1.0f)
            table[i] = 65535;
        else
            table[i] = (uint16_t)(int)(v * 65535.0f);
    }
}

float RZ_cubicSpline(int clamp, float x,
                     float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                     float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    Spline6 s;
    buildSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    const float v = evalSpline(s, x);
    return clamp ? RZ_clamp(v, 0.0f, 1.0f) : v;
}

void RZ_cubicSplineCoefficients(RZ_Params* params,
                                float /*x1*/, float x2, float x3, float x4, float x5, float /*x6*/,
                                float y1, float y2, float y3, float y4, float y5, float y6)
{
    if (!params)
        return;
    Spline6 s;
    buildSpline(s, x2, x3, x4, x5, y1, y2, y3, y4, y5, y6);
    for (int k = 0; k < 7; ++k) {
        params->a[k] = s.a[k];
        params->b[k] = s.b[k];
        params->c[k] = s.c[k];
        params->d[k] = s.d[k];
        params->xp[k] = s.xp[k];
    }
}

float RZ_lagrangePolynom(float x,
                         float x1, float x2, float x3, float x4, float x5, float x6,
                         float y1, float y2, float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    return RZ_clamp(lagrange(6, xs, ys, x), 0.0f, 1.0f);
}

float RZ_parabelPolynom(float x,
                        float x1, float x2, float x3, float x4, float x5, float x6,
                        float y1, float y2, float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    // Parabola k (0..3) runs through points k, k + 1, k + 2 (0-based).
    auto P = [&](int k) { return lagrange(3, xs + k, ys + k, x); };

    float v;
    if (x >= x1 && x < x2) {
        v = P(0);
    } else if (x >= x2 && x < x3) {
        const float t = x - x2;
        v = (1.0f - t) * P(0) + t * P(1);
    } else if (x >= x3 && x < x4) {
        const float t = x - x3;
        v = (1.0f - t) * P(1) + t * P(2);
    } else if (x >= x4 && x < x5) {
        const float t = x - x4;
        v = (1.0f - t) * P(2) + t * P(3);
    } else if (x >= x5 && x <= x6) {
        v = P(3);
    } else {
        v = 0.0f;
    }
    return RZ_clamp(v, 0.0f, 1.0f);
}

float RZ_NptLagrangePolynom(int n, const float* xs, const float* ys, float x)
{
    if (n <= 0 || !xs || !ys)
        return 0.0f;
    return lagrange(n, xs, ys, x);
}
