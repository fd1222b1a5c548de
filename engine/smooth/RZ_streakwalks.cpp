// Streak walks: the glow, fire and smoke walks deposit into a shared accumulator (atomic
// additions: walks of different tasks meet in the same cells; the order of additions only
// moves the last bits); the soft and fluid walks average the colours along their path
// and write their start pixel's cell only. See RZ_streak.h for the buffers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "smooth/RZ_streak.h"

namespace {

constexpr float C = RZ_FRAME_TOFLOAT;

inline const RZ_StreakV& Record(const TaskFuncParams& tp) { return *static_cast<const RZ_StreakV*>(tp.pv); }

inline bool Inside(int p, int size) { return p >= 0 && p < size; }

// Position arithmetic of the two walk forms: fixed point (int; velocities in 1/32767 pixel,
// the pixel is the position shifted right by 15 bits) and floats (the pixel is
// int(position)). Fixed-point starts are placed at pixel << 15 (plus half a pixel for the
// centre starts), so that a walk starts on its own pixel like the float walk does;
// x x 32767 would put starts beyond column 0 one pixel short of it.
template <bool Fixed>
struct Form {
    using T = std::conditional_t<Fixed, int, float>;
    static int Pixel(T p)
    {
        if constexpr (Fixed)
            return p >> 15;
        else
            return (int)p;
    }
    // Velocity increment of a gradient value: the re-encoded value itself in fixed point,
    // the raw value scaled in floats.
    static T Increment(uint16_t g, float scale)
    {
        if constexpr (Fixed)
            return (int)g - 32767;
        else
            return (float)((int)g - 32767) * scale * C;
    }
};

// Contrast of a start pixel from its relative contrast; its strength is this times the
// walk's scales, multiplied in the order the walks state.
inline float Contrast(uint16_t rc, float bias)
{
    return std::fabs((float)rc * C - 0.5f) * 2.0f - bias;
}

// Steps of a deposit walk of strength sigma: none below 1, else n = int(m) with
// m = min(L, sigma).
inline int Steps(float sigma, int L, float* m)
{
    if (sigma < 1.0f)
        return 0;
    *m = (float)L < sigma ? (float)L : sigma;
    return (int)*m;
}

// The colour a deposit walk carries: amplitude a, colour moving toward the tint.
struct Carried {
    float r, g, b, sr, sg, sb, a;
    Carried(const uint16_t* px, const float tint[3], float m, float A0)
    {
        r = (float)px[0] * C;
        g = (float)px[1] * C;
        b = (float)px[2] * C;
        sr = (tint[0] - r) / m;
        sg = (tint[1] - g) / m;
        sb = (tint[2] - b) / m;
        a = A0;
    }
    void Deposit(float* cell) const
    {
        RZ_StreakAtomicAdd(cell, r * a);
        RZ_StreakAtomicAdd(cell + 1, g * a);
        RZ_StreakAtomicAdd(cell + 2, b * a);
    }
    void Advance(float f)
    {
        a *= f;
        r += sr;
        g += sg;
        b += sb;
    }
};

// ---- glow ----------------------------------------------------------------------------

// The straight glow streak: n steps of (DX, DY) from (x, y), tested per step only when the
// end point lies outside the picture.
template <bool Fixed, class T = typename Form<Fixed>::T>
void StraightStreak(const RZ_StreakV& v, Carried col, int x, int y, T DX, T DY, int n)
{
    using F = Form<Fixed>;
    const int w = v.width, h = v.height;
    T X, Y;
    bool untested;
    if constexpr (Fixed) {
        X = x << 15;
        Y = y << 15;
        const int64_t ex = ((int64_t)X + (int64_t)n * DX) >> 15, ey = ((int64_t)Y + (int64_t)n * DY) >> 15;
        untested = ex >= 0 && ex <= w - 1 && ey >= 0 && ey <= h - 1;
    } else {
        X = (float)x;
        Y = (float)y;
        const float ex = X + (float)n * DX, ey = Y + (float)n * DY;
        untested = ex >= 0.0f && ex <= (float)(w - 1) && ey >= 0.0f && ey <= (float)(h - 1);
    }
    for (int i = 0;; ++i) {
        col.Deposit(v.acc + ((size_t)F::Pixel(Y) * (size_t)w + (size_t)F::Pixel(X)) * 3);
        col.Advance(v.f);
        if (i + 1 >= n)
            return;
        X += DX;
        if (!untested && !Inside(F::Pixel(X), w))
            return;
        Y += DY;
        if (!untested && !Inside(F::Pixel(Y), h))
            return;
    }
}

void GlowStreak(const RZ_StreakV& v, int x, int y, int L, float S, bool fixed)
{
    const int w = v.width, h = v.height;
    const size_t start = (size_t)y * (size_t)w + (size_t)x;
    const uint16_t* gd = v.grad + start * 3;
    float m;
    const int n = Steps(Contrast(gd[1], 0.005f) * S * 5000.0f, L, &m);
    if (n <= 0)
        return;
    float dx = ((float)gd[0] * C - 0.5f) * v.b * 2.0f;
    float dy = ((float)gd[2] * C - 0.5f) * v.b * 2.0f;
    Carried col(v.walkColour + start * 3, v.tint, m, v.A0);
    if (std::fabs(v.coh) < 0.001f && v.U < 0.001f) {
        if (fixed)
            StraightStreak<true>(v, col, x, y, (int)(dx * 32767.0f), (int)(dy * 32767.0f), n);
        else
            StraightStreak<false>(v, col, x, y, dx, dy, n);
        return;
    }

    // Curved: the direction bends by the random field and the gradient at each pixel.
    float px = (float)x, py = (float)y;
    for (int i = 0;; ++i) {
        const int ix = (int)px, iy = (int)py;
        const size_t at = (size_t)iy * (size_t)w + (size_t)ix;
        col.Deposit(v.acc + at * 3);
        col.Advance(v.f);
        if (i + 1 >= n)
            return;
        const int16_t* rv = v.rnd + at * 2;
        const uint16_t* g = v.grad + at * 3;
        dx = dx + (float)rv[0] * v.U * C + (float)((int)g[0] - 32767) * v.coh * C;
        px += dx;
        if (!Inside((int)px, w))
            return;
        dy = dy + (float)rv[1] * v.U * C + (float)((int)g[2] - 32767) * v.coh * C;
        py += dy;
        if (!Inside((int)py, h))
            return;
    }
}

// ---- fire ----------------------------------------------------------------------------

template <bool Fixed, class T = typename Form<Fixed>::T>
void Flame(const RZ_StreakV& v, Carried col, T X, T Y, T VX, T VY, int n)
{
    using F = Form<Fixed>;
    const int w = v.width, h = v.height;
    for (int i = 0;; ++i) {
        const size_t at = (size_t)F::Pixel(X) * (size_t)h + (size_t)F::Pixel(Y);
        col.Deposit(v.acc + at * 3);
        const uint16_t* g = v.grad + at * 3;
        col.Advance(v.f);
        if (i + 1 >= n)
            return;
        VY += F::Increment(g[2], v.k2);
        Y += VY;
        if (!Inside(F::Pixel(Y), h))
            return;
        VX += F::Increment(g[0], v.k2);
        X += VX;
        if (!Inside(F::Pixel(X), w))
            return;
    }
}

void FireStreak(const RZ_StreakV& v, int x, int y, int L, float S, bool fixed)
{
    const int w = v.width, h = v.height;
    const size_t start = (size_t)x * (size_t)h + (size_t)y;
    const uint16_t* gd = v.grad + start * 3;
    const float g = RZ_FrameGeometryOpacity(v, x, y);
    float m;
    const int n = Steps(Contrast(gd[1], 0.005f) * S * (float)w * g, L, &m);
    if (n <= 0)
        return;
    // The flame's colour is read once, at its start: from the untransposed picture.
    Carried col(v.walkColour + ((size_t)y * (size_t)w + (size_t)x) * 3, v.tint, m, v.A0);
    const float vx0 = ((float)gd[0] * C - 0.5f) + v.omega;
    if (fixed)
        Flame<true>(v, col, x << 15, y << 15, (int)(vx0 * 32767.0f), -26213, n);
    else
        Flame<false>(v, col, (float)x, (float)y, vx0, -0.8f, n);
}

// ---- smoke ---------------------------------------------------------------------------

void SmokeStreak(const RZ_StreakV& v, int x, int y, int L, float S)
{
    const int w = v.width, h = v.height;
    const size_t start = (size_t)x * (size_t)h + (size_t)y;
    const uint16_t* gd = v.grad + start * 3;
    const float g = RZ_FrameGeometryOpacity(v, x, y);
    float m;
    const int n = Steps(Contrast(gd[1], 0.001f) * S * (float)w * g, L, &m);
    if (n <= 0)
        return;
    float px = (float)x + 0.5f, py = (float)y + 0.5f;
    float vx = ((float)gd[0] * C - 0.5f) + v.omega, vy = -0.8f, t = 0.0f, a = v.A0;
    for (int i = 0;; ++i) {
        const size_t at = (size_t)(int)px * (size_t)h + (size_t)(int)py;
        RZ_StreakAtomicAdd(v.acc + at, t * a);
        const float* F = v.alldata + at * 4;
        a *= v.f;
        const float tn = t + 1.0f / m;
        if (i + 1 >= n)
            return;
        const float t4 = t * t * t * t;
        vy = (F[1] + vy + F[3] * t4) * 0.998f + (1.0f - t * t) * -0.008f;
        py += vy;
        if (py < 0.0f || py >= (float)h)
            return;
        vx = (F[0] + vx + F[2] * t4) * 0.998f;
        px += vx;
        if (px < 0.0f || px >= (float)w)
            return;
        t = tn;
    }
}

// ---- soft and fluid ------------------------------------------------------------------

// Path average of one start pixel. Frame fw x fh (the walk's own coordinates: the picture
// for the soft walk, the transposed picture for the fluid walk); (fx, fy) the start in
// frame coordinates; the gradient's x channel is ch0 for the frame's x axis.
template <bool Fluid, bool Fixed>
void AveragePath(const RZ_StreakV& v, int fx, int fy, int fw, int fh, int Ns, float* out)
{
    int64_t sr = 0, sg = 0, sb = 0;
    int j = 0;
    auto take = [&](int ix, int iy) -> const uint16_t* {
        const size_t at = (size_t)iy * (size_t)fw + (size_t)ix;
        const uint16_t* c = v.walkColour + at * 3;
        sr += c[0];
        sg += c[1];
        sb += c[2];
        ++j;
        return v.grad + at * 3;
    };
    // In the fluid frame the picture's y axis runs along the frame's rows (frame x) and
    // the picture's x along the frame's columns (frame y): gy moves frame x, first.
    using F = Form<Fixed>;
    using T = typename F::T;
    T X, Y, VX = 0, VY = 0;
    if constexpr (Fixed) {
        X = (fx << 15) + 16384;
        Y = (fy << 15) + 16384;
    } else {
        X = (float)fx + 0.5f;
        Y = (float)fy + 0.5f;
    }
    for (;;) {
        const uint16_t* g = take(F::Pixel(X), F::Pixel(Y));
        if (j == Ns)
            break;
        if (Fluid) {
            VX += F::Increment(g[2], v.u);
            if constexpr (!Fixed)
                VX -= 0.15f;
            X += VX;
            if (!Inside(F::Pixel(X), fw))
                break;
            VY += Fixed ? F::Increment(g[0], v.u) : (T)(2.0f * (float)((int)g[0] - 32767) * v.u * C);
            Y += VY;
            if (!Inside(F::Pixel(Y), fh))
                break;
        } else {
            VX += F::Increment(g[0], v.u);
            X += VX;
            if (!Inside(F::Pixel(X), fw))
                break;
            VY += F::Increment(g[2], v.u);
            Y += VY;
            if (!Inside(F::Pixel(Y), fh))
                break;
        }
    }
    out[0] = (float)sr / (float)j;
    out[1] = (float)sg / (float)j;
    out[2] = (float)sb / (float)j;
}

// The fire and smoke walks in the transposed frame: rows are picture columns x (the smoke
// takes the even ones), columns picture rows y.
template <bool Smoke>
void RisingTask(const TaskFuncParams& tp)
{
    const RZ_StreakV& v = Record(tp);
    const float S = sqrtf(sqrtf((float)v.width * (float)v.height));
    const int L = RZ_StreakLength(v.A0, v.f, v.width);
    const bool fixed = RZ_StreakFixedPoint(v.height, v.width);
    // The smoke starts on the even picture columns, whatever the band's first row: the
    // plumes do not depend on how the rows were cut into batches (the thread count).
    const int first = Smoke ? tp.yfrom + (tp.yfrom & 1) : tp.yfrom;
    for (int x = first; x < tp.yto; x += Smoke ? 2 : 1)
        for (int y = tp.taskidx; y < v.height; y += tp.taskcount) {
            if (Smoke)
                SmokeStreak(v, x, y, L, S);
            else
                FireStreak(v, x, y, L, S, fixed);
        }
}

// The soft walk in the picture's frame, the fluid walk in the transposed frame (width h,
// height w: its rows are the picture's columns). Frame row r, column c is picture pixel
// (c, r) or (r, c); its result cell is r x frame width + c in both.
template <bool Fluid>
void AverageTask(const TaskFuncParams& tp)
{
    const RZ_StreakV& v = Record(tp);
    const int fw = Fluid ? v.height : v.width, fh = Fluid ? v.width : v.height;
    const bool fixed = RZ_StreakFixedPoint(fw, fh);
    for (int r = tp.yfrom; r < tp.yto; ++r)
        for (int c = tp.taskidx; c < fw; c += tp.taskcount) {
            const float g = Fluid ? RZ_FrameGeometryOpacity(v, r, c) : RZ_FrameGeometryOpacity(v, c, r);
            const int Ns = std::max(1, (int)(g * (float)v.Smax));
            float* out = v.acc + ((size_t)r * (size_t)fw + (size_t)c) * 3;
            if (fixed)
                AveragePath<Fluid, true>(v, c, r, fw, fh, Ns, out);
            else
                AveragePath<Fluid, false>(v, c, r, fw, fh, Ns, out);
        }
}

}  // namespace

void RZ_Task_calcPixelKirlianStreaks(TaskFuncParams tp)
{
    const RZ_StreakV& v = Record(tp);
    const float S = 0.5f * sqrtf(sqrtf((float)v.width * (float)v.height));
    const int L = RZ_StreakLength(v.A0, v.f, 5000);
    const bool fixed = RZ_StreakFixedPoint(v.width, v.height);
    for (int y = tp.yfrom; y < tp.yto; ++y)
        for (int x = tp.taskidx; x < v.width; x += tp.taskcount)
            GlowStreak(v, x, y, L, S, fixed);
}

void RZ_Task_calcPixelFireStreaks(TaskFuncParams tp) { RisingTask<false>(tp); }
void RZ_Task_calcPixelSmokeStreaks(TaskFuncParams tp) { RisingTask<true>(tp); }

void RZ_Task_calcPixelSoftKirlian(TaskFuncParams tp) { AverageTask<false>(tp); }
void RZ_Task_calcPixelFluidKirlian(TaskFuncParams tp) { AverageTask<true>(tp); }
