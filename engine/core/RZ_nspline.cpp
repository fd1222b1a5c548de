// Curves through n points: natural cubic spline and Lagrange polynomial.
#include "core/RZ_nspline.h"

#include <cstddef>
#include <cstdlib>

#include "frame/RZ_curves.h"

namespace {

// Stand-in width for a zero-length interval (coinciding knots) and for a zero pivot of
// the tridiagonal system, so that nothing divides by zero.
const float kZeroWidth = 0.001f;

// Arrays of the spline, indexed 1..n (index 0 unused); each of n + 1 floats.
// The value at x in segment k is ((d t + c) t + b) t + a with t = x - xp[k].
struct NSpline {
    int n;
    float* a;
    float* b;
    float* c;
    float* d;
    float* xp;
};

// Floats of work space per point (five coefficient arrays, five for the system).
const int kArrays = 10;

// Work space of one spline: stack arrays for up to RZ_NSPLINE_STACK_POINTS points, a
// heap block beyond. ok() is false when the heap block could not be allocated.
class SplineWork {
public:
    explicit SplineWork(int n)
    {
        if (n <= RZ_NSPLINE_STACK_POINTS) {
            m_data = m_stack;
        } else {
            m_heap = (float*)malloc((size_t)kArrays * ((size_t)n + 1) * sizeof(float));
            m_data = m_heap;
        }
    }
    ~SplineWork() { free(m_heap); }
    SplineWork(const SplineWork&) = delete;
    SplineWork& operator=(const SplineWork&) = delete;

    bool ok() const { return m_data != nullptr; }
    // Array i (0..kArrays-1) of n + 1 floats.
    float* array(int i, int n) const { return m_data + (size_t)i * ((size_t)n + 1); }

private:
    float m_stack[kArrays * (RZ_NSPLINE_STACK_POINTS + 1)];
    float* m_heap = nullptr;
    float* m_data = nullptr;
};

// Natural cubic spline (zero curvature at both ends) through xs/ys, n >= 1.
NSpline buildSpline(const SplineWork& w, int n, const float* xs, const float* ys)
{
    NSpline s;
    s.n = n;
    s.a = w.array(0, n);
    s.b = w.array(1, n);
    s.c = w.array(2, n);
    s.d = w.array(3, n);
    s.xp = w.array(4, n);
    float* T = w.array(5, n);
    float* A = w.array(6, n);
    float* L = w.array(7, n);
    float* U = w.array(8, n);
    float* Z = w.array(9, n);

    for (int k = 1; k <= n; ++k) {
        s.xp[k] = xs[k - 1];
        s.a[k] = ys[k - 1];
    }
    // Interval widths; a zero width is replaced before anything divides by it.
    for (int k = 1; k <= n - 1; ++k) {
        T[k] = s.xp[k + 1] - s.xp[k];
        if (T[k] == 0.0f)
            T[k] = kZeroWidth;
    }
    for (int k = 2; k <= n - 1; ++k)
        A[k] = 3.0f * (s.a[k + 1] * T[k - 1] - s.a[k] * (s.xp[k + 1] - s.xp[k - 1]) + s.a[k - 1] * T[k])
               / (T[k] * T[k - 1]);

    L[1] = 1.0f;
    U[1] = 0.0f;
    Z[1] = 0.0f;
    for (int k = 2; k <= n - 1; ++k) {
        L[k] = 2.0f * (s.xp[k + 1] - s.xp[k - 1]) - T[k - 1] * U[k - 1];
        if (L[k] == 0.0f)
            L[k] = kZeroWidth;
        const float inv = 1.0f / L[k];
        U[k] = T[k] * inv;
        Z[k] = (A[k] - T[k - 1] * Z[k - 1]) * inv;
    }

    s.c[n] = 0.0f;
    Z[n] = 0.0f;
    for (int k = n - 1; k >= 1; --k) {
        s.c[k] = Z[k] - U[k] * s.c[k + 1];
        const float inv = 1.0f / T[k];
        s.b[k] = (s.a[k + 1] - s.a[k]) * inv + T[k] * (2.0f * s.c[k] + s.c[k + 1]) * -0.333333f;
        s.d[k] = inv * (s.c[k + 1] - s.c[k]) * 0.333333f;
    }
    // Beyond the last knot the curve stays at the last y.
    s.b[n] = 0.0f;
    s.d[n] = 0.0f;
    return s;
}

// Value of segment k at x, limited below at 0.
inline float evalSegment(const NSpline& s, int k, float x)
{
    const float t = x - s.xp[k];
    const float v = ((s.d[k] * t + s.c[k]) * t + s.b[k]) * t + s.a[k];
    return v < 0.0f ? 0.0f : v;
}

// Last knot index in 1..n with x >= xp[k]; 1 when x is below every knot.
inline int findSegment(const NSpline& s, float x)
{
    int k = s.n;
    while (k > 1 && !(x >= s.xp[k]))
        --k;
    return k;
}

inline float lowerLimit(float v) { return v < 0.0f ? 0.0f : v; }

}  // namespace

int RZ_CubicNPtSplineTable(int steps, float* table, int n, const float* xs, const float* ys,
                           float from, float to)
{
    if (steps < 0 || !table)
        return RZ_OK;
    if (n <= 0 || !xs || !ys) {
        for (int j = 0; j <= steps; ++j)
            table[j] = 0.0f;
        return RZ_OK;
    }
    SplineWork work(n);
    if (!work.ok())
        return RZ_ERR_NOMEMORY;
    const NSpline s = buildSpline(work, n, xs, ys);

    const float h = steps > 0 ? (1.0f / (float)steps) * (to - from) : 0.0f;
    float x = from;
    int k = findSegment(s, x);
    for (int j = 0; j <= steps; ++j) {
        // Walk the knots along with x (forward for a rising range, back for a falling one).
        while (k < n && x >= s.xp[k + 1])
            ++k;
        while (k > 1 && !(x >= s.xp[k]))
            --k;
        table[j] = evalSegment(s, k, x);
        x += h;
    }
    return RZ_OK;
}

float RZ_CubicNPtSpline(int n, const float* xs, const float* ys, float x)
{
    if (n <= 0 || !xs || !ys)
        return 0.0f;
    SplineWork work(n);
    if (!work.ok())
        return 0.0f;
    const NSpline s = buildSpline(work, n, xs, ys);
    return evalSegment(s, findSegment(s, x), x);
}

float RZ_LagrangeNPtSpline(int n, const float* xs, const float* ys, float x)
{
    return lowerLimit(RZ_NptLagrangePolynom(n, xs, ys, x));
}

void RZ_LagrangeNPtSplineTable(int steps, float* table, int n, const float* xs, const float* ys,
                               float from, float to)
{
    if (steps < 0 || !table)
        return;
    for (int i = 0; i <= steps; ++i) {
        const float x = steps > 0 ? ((float)i / (float)steps) * (to - from) + from : from;
        table[i] = RZ_LagrangeNPtSpline(n, xs, ys, x);
    }
}
