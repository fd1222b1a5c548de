// Streak walks against plain scalar walks written from their rules: the glow walk (straight
// in fixed point and floats, curved, standing), the fire, smoke, soft and fluid walks, and
// their edge cases (flat contrast, L = 0, one-step smoke, a flame leaving the top row, the
// geometry at 0, cohesion 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/smooth/streak_fixture.h"

namespace {

using testsupport::Picture16;

using StreakWalks = sharpentest::DetailKernelTest;

constexpr float kC = 1.5259022e-05f;

// A walk record over hand-made buffers of a w x h picture: flat gradient data (gx = gy =
// 32767, rc = 32767: no streak starts) that a test then changes.
struct Walk {
    Walk(int w_, int h_) : w(w_), h(h_), rec(testsupport::KernelRecord(w_, h_, {})), grad((size_t)w_ * h_ * 3, 32767),
                           colour(testsupport::NoisePicture(w_, h_, 4)), acc((size_t)w_ * h_ * 3, 0.0f),
                           rnd((size_t)w_ * h_ * 2, 0)
    {
        v.width = w;
        v.height = h;
        v.params = &rec;
        v.geometryrow = -1;
        v.grad = grad.data();
        v.walkColour = colour.data();
        v.acc = acc.data();
        v.rnd = rnd.data();
    }
    // Runs the task as one task over all rows of its frame (H rows).
    void Run(RZ_TaskFunc task, int H)
    {
        TaskFuncParams tp{};
        tp.yfrom = 0;
        tp.yto = H;
        tp.taskidx = 0;
        tp.taskcount = 1;
        tp.params = &rec;
        tp.pv = &v;
        task(tp);
    }
    uint16_t* G(size_t pixel) { return &grad[pixel * 3]; }
    int w, h;
    RZ_Params rec;
    RZ_StreakV v;
    Picture16 grad, colour;
    std::vector<float> acc;
    std::vector<int16_t> rnd;
};

// The decay f that gives a streak length of exactly n from A0 = 0.001 (0.001 f^(n-1) >= 1e-4).
float DecayFor(int n) { return std::pow(0.1f, 1.0f / ((float)n - 0.5f)); }

// Deposits of one carried colour (the colour picture's pixel `start`): step i adds
// colour_i x a_i at cell(i).
template <class Cell>
std::vector<float> Deposits(const Walk& wk, size_t start, int n, float m, const float tint[3], float A0, float f,
                            Cell cell)
{
    std::vector<float> acc(wk.acc.size(), 0.0f);
    float col[3], step[3], a = A0;
    for (int k = 0; k < 3; ++k) {
        col[k] = wk.colour[start * 3 + k] * kC;
        step[k] = (tint[k] - col[k]) / m;
    }
    for (int i = 0; i < n; ++i) {
        const long c = cell(i);
        if (c < 0)
            break;
        for (int k = 0; k < 3; ++k) {
            acc[(size_t)c * 3 + k] += col[k] * a;
            col[k] += step[k];
        }
        a *= f;
    }
    return acc;
}

void ExpectNearVectors(const std::vector<float>& a, const std::vector<float>& b, float tol)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], tol) << "cell value " << i;
}

TEST_F(StreakWalks, StraightGlowStreakInFixedPointAndFloats)
{
    // 40 x 12 walks in fixed point, 32767 x 1 in floats.
    struct Case {
        int w, h, x, y;
        uint16_t gx, gy;
    };
    const std::vector<Case> cases = {{40, 12, 3, 9, 55704, 22000}, {40, 12, 30, 2, 12000, 60000},
                                     {32767, 1, 5, 0, 55704, 32767}, {32767, 1, 32760, 0, 62000, 32767}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        Walk wk(c.w, c.h);
        const size_t start = (size_t)c.y * c.w + c.x;
        wk.G(start)[0] = c.gx;
        wk.G(start)[1] = 65535;
        wk.G(start)[2] = c.gy;
        wk.v.A0 = 0.001f;
        wk.v.f = DecayFor(10);
        ASSERT_EQ(RZ_StreakLength(wk.v.A0, wk.v.f, 5000), 10);
        wk.v.b = 1.0f;
        wk.v.tint[0] = 1.0f, wk.v.tint[1] = 0.5f, wk.v.tint[2] = 0.0f;
        wk.Run(RZ_Task_calcPixelKirlianStreaks, c.h);
        const float dx = (c.gx * kC - 0.5f) * 2.0f, dy = (c.gy * kC - 0.5f) * 2.0f;
        const bool fixed = c.w <= 32766;
        const int DX = (int)(dx * 32767.0f), DY = (int)(dy * 32767.0f);
        float px = (float)c.x, py = (float)c.y;
        std::vector<long> cells;
        for (int i = 0; i < 10; ++i) {
            const long ix = fixed ? ((long)c.x * 32768 + (long)i * DX) >> 15 : (long)px;
            const long iy = fixed ? ((long)c.y * 32768 + (long)i * DY) >> 15 : (long)py;
            cells.push_back(ix >= 0 && ix < c.w && iy >= 0 && iy < c.h ? iy * c.w + ix : -1);
            px += dx;
            py += dy;
        }
        const auto ref = Deposits(wk, start, 10, 10.0f, wk.v.tint, 0.001f, wk.v.f, [&](int i) { return cells[i]; });
        ExpectNearVectors(wk.acc, ref, 1e-9f);
        // An end point inside: all ten deposits are made, the first at the start's own pixel
        // in both forms.
        const float ex = c.x + 10 * dx;
        if (ex >= 0 && ex <= c.w - 1)
            EXPECT_EQ(std::count(cells.begin(), cells.end(), -1), 0);
        else
            EXPECT_GT(std::count(cells.begin(), cells.end(), -1), 0);
        EXPECT_EQ(cells[0], (long)start);
    }
}

TEST_F(StreakWalks, GlowEdgeCases)
{
    const int w = 20, h = 10;
    const size_t start = 4 * w + 7;
    // "Basis" 0.5: b = 0, coh = 0, no unrest: every step lands on the start pixel.
    {
        Walk wk(w, h);
        wk.G(start)[0] = 60000;
        wk.G(start)[1] = 0;
        wk.v.A0 = 0.001f;
        wk.v.f = DecayFor(25);
        wk.v.b = 0.0f;
        wk.Run(RZ_Task_calcPixelKirlianStreaks, h);
        const auto ref = Deposits(wk, start, 25, 25.0f, wk.v.tint, 0.001f, wk.v.f, [&](int) { return (long)start; });
        ExpectNearVectors(wk.acc, ref, 1e-9f);
        EXPECT_GT(wk.acc[start * 3], 0.001f);
    }
    // Relative contrast 0.5 (flat) starts nothing; nor does A0 below 1e-4.
    for (int c = 0; c < 2; ++c) {
        Walk wk(w, h);
        wk.G(start)[1] = c == 0 ? 32767 : 65535;
        wk.v.A0 = c == 0 ? 0.001f : 0.00009f;
        wk.v.f = 0.9f;
        wk.v.b = 1.0f;
        wk.Run(RZ_Task_calcPixelKirlianStreaks, h);
        EXPECT_EQ(*std::max_element(wk.acc.begin(), wk.acc.end()), 0.0f);
    }
}

TEST_F(StreakWalks, CurvedGlowStreakFollowsFieldAndGradient)
{
    const int w = 50, h = 40;
    Walk wk(w, h);
    testsupport::Lcg lcg{7};
    for (size_t i = 0; i < wk.rnd.size(); ++i)
        wk.rnd[i] = (int16_t)((int)lcg.Next16() / 2 - 16384);
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        wk.G(i)[0] = (uint16_t)(20000 + lcg.Next16() % 25000);
        wk.G(i)[2] = (uint16_t)(20000 + lcg.Next16() % 25000);
    }
    const size_t start = 20 * w + 25;
    wk.G(start)[1] = 60000;
    wk.v.A0 = 0.001f;
    wk.v.f = DecayFor(60);
    wk.v.b = -0.6f;
    wk.v.coh = 0.012f;
    wk.v.U = 0.01f;
    wk.Run(RZ_Task_calcPixelKirlianStreaks, h);
    float dx = (wk.G(start)[0] * kC - 0.5f) * wk.v.b * 2.0f, dy = (wk.G(start)[2] * kC - 0.5f) * wk.v.b * 2.0f;
    float px = 25, py = 20;
    std::vector<long> cells;
    for (int i = 0; i < 60; ++i) {
        const long at = (long)(int)py * w + (int)px;
        cells.push_back(at);
        dx = dx + wk.rnd[at * 2] * wk.v.U * kC + (float)((int)wk.G(at)[0] - 32767) * wk.v.coh * kC;
        px += dx;
        dy = dy + wk.rnd[at * 2 + 1] * wk.v.U * kC + (float)((int)wk.G(at)[2] - 32767) * wk.v.coh * kC;
        py += dy;
        if ((int)px < 0 || (int)px >= w || (int)py < 0 || (int)py >= h)
            break;
    }
    cells.resize(60, -1);
    const auto ref = Deposits(wk, start, 60, 60.0f, wk.v.tint, 0.001f, wk.v.f, [&](int i) { return cells[i]; });
    ExpectNearVectors(wk.acc, ref, 1e-9f);
}

TEST_F(StreakWalks, FireWalkInTheTransposedFrame)
{
    // Picture 30 x 24; buffers transposed (pixel (x, y) at x * h + y), gradient re-encoded.
    const int w = 30, h = 24;
    Walk wk(w, h);
    testsupport::Lcg lcg{11};
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        wk.G(i)[0] = (uint16_t)(32767 - 300 + lcg.Next16() % 600);
        wk.G(i)[2] = (uint16_t)(32767 - 200 + lcg.Next16() % 400);
    }
    const int sx = 12, sy = 20;
    const size_t start = (size_t)sx * h + sy;
    wk.G(start)[1] = 5000;
    wk.v.A0 = 0.001f;
    wk.v.f = DecayFor(18);
    wk.v.omega = 0.3f;
    wk.v.tint[0] = 0.9f, wk.v.tint[1] = 0.3f, wk.v.tint[2] = 0.05f;
    wk.Run(RZ_Task_calcPixelFireStreaks, w);
    int X = sx * 32768, Y = sy * 32768, VY = -26213, VX = (int)(((wk.G(start)[0] * kC - 0.5f) + 0.3f) * 32767.0f);
    std::vector<long> cells;
    for (int i = 0; i < 18; ++i) {
        const long at = (long)(X >> 15) * h + (Y >> 15);
        cells.push_back(at);
        VY += (int)wk.G(at)[2] - 32767;
        Y += VY;
        if ((Y >> 15) < 0 || (Y >> 15) >= h)
            break;
        VX += (int)wk.G(at)[0] - 32767;
        X += VX;
        if ((X >> 15) < 0 || (X >> 15) >= w)
            break;
    }
    ASSERT_GT(cells.size(), 10u);
    cells.resize(18, -1);
    const auto ref = Deposits(wk, (size_t)sy * w + sx, 18, 18.0f, wk.v.tint, 0.001f, wk.v.f,
                              [&](int i) { return cells[i]; });
    ExpectNearVectors(wk.acc, ref, 1e-9f);

    // A flame starting in the top row leaves it with its first move: one deposit.
    Walk top(w, h);
    const size_t t0 = (size_t)5 * h + 0;
    top.G(t0)[1] = 65535;
    top.v.A0 = 0.001f;
    top.v.f = DecayFor(18);
    top.Run(RZ_Task_calcPixelFireStreaks, w);
    const auto one = Deposits(top, 5, 1, 18.0f, top.v.tint, 0.001f, top.v.f, [&](int) { return (long)t0; });
    ExpectNearVectors(top.acc, one, 1e-9f);
}

TEST_F(StreakWalks, SmokeWalkAndItsOneStepCase)
{
    const int w = 26, h = 20;
    Walk wk(w, h);
    std::vector<float> density((size_t)w * h, 0.0f), field((size_t)w * h * 4);
    testsupport::Lcg lcg{13};
    for (float& f : field)
        f = ((float)(lcg.Next16() % 2001) - 1000.0f) * 1e-5f;
    wk.v.acc = density.data();
    wk.v.alldata = field.data();
    const int sx = 10, sy = 16;  // even: the smoke's start pixels
    const size_t start = (size_t)sx * h + sy;
    wk.G(start)[0] = 40000;
    wk.G(start)[1] = 62000;
    wk.v.A0 = 0.001f;
    wk.v.f = DecayFor(14);
    wk.v.omega = -0.2f;
    TaskFuncParams tp{};
    tp.yfrom = 0, tp.yto = w, tp.taskidx = 0, tp.taskcount = 2, tp.params = &wk.rec, tp.pv = &wk.v;
    RZ_Task_calcPixelSmokeStreaks(tp);
    std::vector<float> ref(density.size(), 0.0f);
    {
        const float m = 14.0f;
        float px = sx + 0.5f, py = sy + 0.5f, vx = (40000 * kC - 0.5f) - 0.2f, vy = -0.8f, t = 0.0f, a = 0.001f;
        for (int i = 0; i < 14; ++i) {
            const size_t at = (size_t)(int)px * h + (int)py;
            ref[at] += t * a;
            const float* F = &field[at * 4];
            a *= wk.v.f;
            const float tn = t + 1.0f / m;
            const float t4 = t * t * t * t;
            vy = (F[1] + vy + F[3] * t4) * 0.998f + (1.0f - t * t) * -0.008f;
            py += vy;
            if (py < 0 || py >= h)
                break;
            vx = (F[0] + vx + F[2] * t4) * 0.998f;
            px += vx;
            if (px < 0 || px >= w)
                break;
            t = tn;
        }
    }
    ExpectNearVectors(density, ref, 1e-9f);
    EXPECT_GT(*std::max_element(density.begin(), density.end()), 0.0f);
    EXPECT_EQ(density[start], 0.0f);  // the first step deposits nothing

    // n = 1: only the first step runs and it deposits t x a = 0.
    std::fill(density.begin(), density.end(), 0.0f);
    wk.v.A0 = 0.0001f;
    wk.v.f = 0.5f;
    ASSERT_EQ(RZ_StreakLength(wk.v.A0, wk.v.f, w), 1);
    RZ_Task_calcPixelSmokeStreaks(tp);
    EXPECT_EQ(*std::max_element(density.begin(), density.end()), 0.0f);
}

// Path average by the soft or fluid rule in floats or fixed point (gradient re-encoded for
// fixed point), in the walk's frame (fw x fh, start (fx, fy)).
std::vector<float> PathAverage(const Walk& wk, bool fluid, bool fixed, int fx, int fy, int fw, int fh, int Ns, float u)
{
    double s[3] = {0, 0, 0};
    int j = 0;
    long X = (long)fx * 32768 + 16384, Y = (long)fy * 32768 + 16384, VX = 0, VY = 0;
    float px = fx + 0.5f, py = fy + 0.5f, vx = 0, vy = 0;
    for (;;) {
        const int ix = fixed ? (int)(X >> 15) : (int)px, iy = fixed ? (int)(Y >> 15) : (int)py;
        const size_t at = (size_t)iy * fw + ix;
        for (int k = 0; k < 3; ++k)
            s[k] += wk.colour[at * 3 + k];
        ++j;
        if (j == Ns)
            break;
        const int g0 = (int)wk.grad[at * 3] - 32767, g2 = (int)wk.grad[at * 3 + 2] - 32767;
        const int first = fluid ? g2 : g0, second = fluid ? g0 : g2;
        if (fixed) {
            VX += first;
            X += VX;
            if ((X >> 15) < 0 || (X >> 15) >= fw)
                break;
            VY += second;
            Y += VY;
            if ((Y >> 15) < 0 || (Y >> 15) >= fh)
                break;
        } else {
            vx = fluid ? vx + first * u * kC - 0.15f : vx + first * u * kC;
            px += vx;
            if ((int)px < 0 || (int)px >= fw)
                break;
            vy = fluid ? vy + 2.0f * second * u * kC : vy + second * u * kC;
            py += vy;
            if ((int)py < 0 || (int)py >= fh)
                break;
        }
    }
    return {(float)(s[0] / j), (float)(s[1] / j), (float)(s[2] / j)};
}

TEST_F(StreakWalks, SoftAndFluidPathAverages)
{
    struct Case {
        bool fluid;
        int w, h;
        float u;
        int Smax;
    };
    // The 32767 x 2 (soft) and 2 x 32767 (fluid: frame 32767 wide) pictures walk in floats.
    const std::vector<Case> cases = {{false, 24, 18, 0.8f, 12}, {true, 24, 18, -0.6f, 15},
                                     {false, 32767, 2, 0.9f, 20}, {true, 2, 32767, 0.7f, 20},
                                     {false, 24, 18, 0.0f, 9}, {true, 24, 18, 0.0f, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.fluid ? "fluid " : "soft ") << c.w << "x" << c.h << " u " << c.u);
        Walk wk(c.w, c.h);
        const int fw = c.fluid ? c.h : c.w, fh = c.fluid ? c.w : c.h;
        const bool fixed = fw <= 32766 && fh <= 32766;
        testsupport::Lcg lcg{17};
        for (size_t i = 0; i < (size_t)c.w * c.h; ++i) {
            wk.G(i)[0] = (uint16_t)(32767 - 4000 + lcg.Next16() % 8000);
            wk.G(i)[2] = (uint16_t)(32767 - 4000 + lcg.Next16() % 8000);
        }
        if (fixed) {
            RZ_LaunchGuard guard;
            TaskFuncParams tp{};
            tp.params = &wk.rec;
            tp.pv = &wk.v;
            RZ_StreakReencode(&tp, &wk.v, wk.grad.data(), c.w, c.h, c.u, c.fluid);
        }
        wk.v.u = c.u;
        wk.v.Smax = c.Smax;
        // Run only the first rows of the frame (the wide pictures have many).
        const int rows = std::min(fh, 4);
        TaskFuncParams tp{};
        tp.yfrom = 0, tp.yto = rows, tp.taskidx = 0, tp.taskcount = 1, tp.params = &wk.rec, tp.pv = &wk.v;
        (c.fluid ? RZ_Task_calcPixelFluidKirlian : RZ_Task_calcPixelSoftKirlian)(tp);
        for (int r = 0; r < rows; ++r)
            for (int col = 0; col < std::min(fw, 40); ++col) {
                const auto ref = PathAverage(wk, c.fluid, fixed, col, r, fw, fh, c.Smax, c.u);
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(wk.acc[((size_t)r * fw + col) * 3 + k], ref[k], 0.01f) << r << "," << col;
            }
        if (c.u == 0.0f && !c.fluid) {
            // No cohesion: the pixel repeated Ns times is its own colour.
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(wk.acc[(size_t)5 * 3 + k], (float)wk.colour[(size_t)5 * 3 + k]);
        }
        if (c.u == 0.0f && c.fluid) {
            // Every path climbs: picture column 3 from row 17 averages more than its pixel.
            const size_t at = ((size_t)3 * c.h + 17) * 3;
            TaskFuncParams t2 = tp;
            t2.yfrom = 3, t2.yto = 4;
            RZ_Task_calcPixelFluidKirlian(t2);
            EXPECT_NE(wk.acc[at], (float)wk.colour[at]);
            const auto ref = PathAverage(wk, true, fixed, 17, 3, fw, fh, c.Smax, c.u);
            EXPECT_NEAR(wk.acc[at], ref[0], 0.01f);
        }
    }
}

TEST_F(StreakWalks, SoftWalkWithGeometryZeroIsThePixel)
{
    const int w = 16, h = 12;
    Walk wk(w, h);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        wk.G(i)[0] = 50000;
    RZ_LaunchGuard guard;
    wk.rec.p[4][0] = 2.0f;  // one subtractive rectangle over the whole picture
    wk.rec.p[4][1] = 10.0f;
    wk.rec.p[4][2] = 10.0f;
    wk.rec.p[4][3] = 1.0f;
    wk.rec.p[4][4] = 1.0f;
    wk.rec.p[4][5] = 1.0f;
    wk.rec.p[4][6] = 0.5f;
    wk.rec.p[4][7] = 0.5f;
    ASSERT_EQ(RZ_calcPrepareGeometry(w, h, 4, &wk.rec), 0);
    wk.v.geometryrow = 4;
    wk.v.Smax = 40;
    wk.v.u = 1.0f;
    wk.Run(RZ_Task_calcPixelSoftKirlian, h);
    for (size_t i = 0; i < wk.acc.size(); ++i)
        ASSERT_EQ(wk.acc[i], (float)wk.colour[i]) << i;
}

}  // namespace
