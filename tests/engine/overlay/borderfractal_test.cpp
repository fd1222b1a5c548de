// Frame border and Mandelbrot drawing tasks: both against a plain scalar reference (the
// tasks alone through a filled task block, and through their drivers with layer opacity
// and geometry), the frame's equal width on all sides, the Mandelbrot edge cases (black
// centre, the colour offset that inverts the bands, the real-axis row, a black colour) and
// the engine's 250 x 250 start-up picture against the reference and its golden checksum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_system.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayBorderFractal : public GeomTest {};

namespace {

using Driver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned,
                       RZ_Params*);

Picture16 RunDirect(Driver d, const RZ_Params& rec, const Picture16& src, int w, int h)
{
    RZ_LaunchGuard guard;
    RZ_Params p = rec;
    Picture16 dst(src.size(), 7);
    EXPECT_EQ(d((unsigned)w, (unsigned)h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, &p), 0);
    return dst;
}

// Points the overlay task block at src and dst (w x h RGB16) for a direct task call over
// all rows.
TaskFuncParams FillBlock(const Picture16& src, Picture16* dst, int w, int h)
{
    RZ_OverlayV& v = RZ_overlayV;
    v = RZ_OverlayV();
    v.width = w;
    v.height = h;
    v.source = src.data();
    v.destination = dst->data();
    v.sourcechannels = v.destinationchannels = 3;
    v.blendmode = 0;
    v.opacity = 1.0f;
    v.geometryrow = -1;
    TaskFuncParams tp{};
    tp.xfrom = 0;
    tp.xto = w;
    tp.yfrom = 0;
    tp.yto = h;
    tp.pv = &v;
    return tp;
}

// Scalar frame border of pixel (x, y) on the 16-bit scale: corner exponent k, width
// factor c, frame colour F (16-bit scale).
double RefBorder(const Picture16& src, int W, int H, double k, double c, const double F[3], int x, int y, int ch)
{
    const double m = std::min(W, H);
    const double a = 0.5 - std::fabs((double)(H - 1 - y) / H - 0.5) - c * W / m;
    const double b = 0.5 - std::fabs((double)(W - 1 - x) / W - 0.5) - c * H / m;
    if (a < 0 || a > 1 || b < 0 || b > 1)
        return F[ch];
    const double s = At(src, W, x, y, ch);
    if (k <= 0.1 + 1e-7)
        return s;
    const double q = std::pow(a, k) + std::pow(std::floor(b * 65535) / 65535, k);
    const double v = q < 0 ? 0 : (q > 1 ? 1 : std::pow(q, 8));
    return s * v + F[ch] * (1 - v);
}

// Scalar Mandelbrot colour (0..1 per channel), step by step as the rule reads, in single
// precision like the kernel.
struct FractalRef {
    int N;
    float Z, o, cx, cy, col[3];
    void At(int W, int H, int x, int y, float out[3], bool snapAxis = true) const
    {
        const float x0 = cx - 1.65f / Z, sx = ((cx + 1.65f / Z) - x0) / (float)W;
        const float y0 = cy - 1.3f / Z, sy = ((cy + 1.3f / Z) - y0) / (float)H;
        const float m = std::max(0.001f, std::max(col[0], std::max(col[1], col[2])));
        float ci = (float)y * sy + y0;
        if (snapAxis && std::fabs(ci) < 0.5f * sy)
            ci = 0.0f;
        const float cr = (float)x * sx + x0;
        float zx = 0, zy = 0, rx = 1, ry = 1;
        int period = 1, counter = 0, k = 0;
        bool inside = false;
        while (true) {
            ++k;
            const float nx = zx * zx - zy * zy + cr;
            const float ny = 2.0f * zx * zy + ci;
            zx = nx;
            zy = ny;
            if (std::fabs(zx - rx) < 1e-8f && std::fabs(zy - ry) < 1e-8f) {
                inside = true;
                break;
            }
            if (++counter == period) {
                rx = zx;
                ry = zy;
                ++period;
                counter = 0;
            }
            if (k >= N) {
                inside = true;
                break;
            }
            if (zx * zx + zy * zy >= 4.0f)
                break;
        }
        const float t = std::fmod((float)k / 256.0f + o, 2.0f);
        const float tri = t <= 1.0f ? t : 2.0f - t;
        for (int c = 0; c < 3; ++c)
            out[c] = inside ? 0.0f : col[c] / m * (1.0f - tri);
    }
};

FractalRef FromRows(const Rows& r)
{
    return FractalRef{(int)(r[0][0] * 9984.0f + 16.0f), (r[1][0] * 9900.0f + 100.0f) / 100.0f, r[2][0] * 2.0f,
                      r[3][0] * 3.3f - 2.3f, r[3][1] * 2.6f - 1.3f,
                      {r[4][2] + 0.001f, r[4][3] + 0.001f, r[4][4] + 0.001f}};
}

void FillFractal(const FractalRef& f)
{
    RZ_overlayV.iterations = f.N;
    RZ_overlayV.zoom = f.Z;
    RZ_overlayV.colouroffset = f.o;
    RZ_overlayV.centre[0] = f.cx;
    RZ_overlayV.centre[1] = f.cy;
    std::memcpy(RZ_overlayV.colour, f.col, sizeof f.col);
}

// The reduced task's picture for f: every pixel trunc(65535 x colour).
Picture16 FractalPicture(const FractalRef& f, int w, int h, bool snapAxis = true)
{
    Picture16 out((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c[3];
            f.At(w, h, x, y, c, snapAxis);
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * w + x) * 3 + ch] = (uint16_t)(int)(65535.0f * c[ch]);
        }
    return out;
}

uint64_t Fnv1a(const uint16_t* p, size_t n)
{
    uint64_t h = 1469598103934665603ull;
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    for (size_t i = 0; i < n * 2; ++i) {
        h ^= b[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

TEST_F(OverlayBorderFractal, BorderMatchesTheScalarReference)
{
    struct Case {
        int w, h;
        Rows rows;
        bool leftHalf;
    } cases[] = {
        {37, 23, {{0.4f}, {0.05f}, {0, 0, 1.0f, 1.0f, 1.0f}, {0, 100}}, false},
        {64, 48, {{1.0f}, {0.3f}, {0, 0, 0.2f, 0.4f, 0.9f}, {0, 100}}, false},
        {48, 64, {{0.7f}, {0.5f}, {0, 0, 0.0f, 0.0f, 0.0f}, {0, 100}}, false},
        {64, 48, {{0.0f}, {0.2f}, {0, 0, 0.8f, 0.1f, 0.3f}, {0, 100}}, false},  // hard rectangle
        {64, 48, {{0.5f}, {0.15f}, {0, 0, 0.9f, 0.6f, 0.1f}, {0, 60}}, false},
        {37, 23, {{0.3f}, {0.4f}, {0, 0, 0.1f, 0.9f, 0.5f}, {0, 100}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " rundung " << c.rows[0][0]);
        const Picture16 src = CheckPicture(c.w, c.h);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        if (c.leftHalf)
            SetGeometry(&rec, 4, LeftHalfSubtractiveSet());
        const Picture16 out = RunDirect(&RZ_calcPixelBorder, rec, src, c.w, c.h);
        const double k = 0.25 * c.rows[0][0] + 0.1, width = 0.32 * c.rows[1][0] + 0.001;
        const bool full = c.leftHalf || c.rows[3][1] < 100;
        double F[3];
        for (int ch = 0; ch < 3; ++ch)
            F[ch] = full ? 65535.0 * c.rows[2][2 + ch] : std::floor(65535.0 * c.rows[2][2 + ch]);
        const double opacity = c.rows[3][1] * 0.01;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const double s = At(src, c.w, x, y, ch);
                    double want = RefBorder(src, c.w, c.h, k, width, F, x, y, ch) * opacity + s * (1 - opacity);
                    if (c.leftHalf && x < c.w / 2 - 1)
                        want = s;
                    else if (c.leftHalf && x <= c.w / 2)
                        continue;  // the set's edge
                    ASSERT_NEAR(At(out, c.w, x, y, ch), want, 2.0) << x << "," << y << " ch " << ch;
                }
    }
}

TEST_F(OverlayBorderFractal, BorderIsEquallyWideOnAllSides)
{
    // "Rundung" 0 (a hard opening): the frame runs are trunc-close to 0.097 x max(W, H)
    // pixels at the top and the left, whatever the aspect; a square of the same larger
    // side gets the same width.
    const Rows rows = {{0.0f}, {0.3f}, {0, 0, 0.0f, 0.0f, 0.0f}, {0, 100}};
    struct Size {
        int w, h;
    } sizes[] = {{64, 48}, {48, 64}, {64, 64}, {200, 50}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        const Picture16 src = testsupport::FlatPicture(s.w, s.h, 40000, 40000, 40000);
        const Picture16 out = RunDirect(&RZ_calcPixelBorder, testsupport::KernelRecord(s.w, s.h, rows), src, s.w, s.h);
        auto black = [&](int x, int y) { return At(out, s.w, x, y, 0) == 0; };
        int top = 0, left = 0, bottom = 0, right = 0;
        while (top < s.h && black(s.w / 2, top))
            ++top;
        while (left < s.w && black(left, s.h / 2))
            ++left;
        while (bottom < s.h && black(s.w / 2, s.h - 1 - bottom))
            ++bottom;
        while (right < s.w && black(s.w - 1 - right, s.h / 2))
            ++right;
        const double px = 0.097 * std::max(s.w, s.h);
        EXPECT_EQ(top, left);
        EXPECT_EQ(bottom, right);
        EXPECT_NEAR(top, px, 1.0);
        EXPECT_NEAR(bottom, px, 1.0);
        EXPECT_EQ(At(out, s.w, s.w / 2, s.h / 2, 0), 40000) << "the inside keeps the picture";
    }
}

TEST_F(OverlayBorderFractal, BorderStandingChecks)
{
    Standing s{"RZ_calcPixelBorder", {{0.4f}, {0.1f}, {0, 0, 0.9f, 0.2f, 0.1f}, {0, 100}}, 4};
    s.allocates = false;
    ExpectStandingChecks(s);
}

TEST_F(OverlayBorderFractal, MandelbrotTasksMatchTheScalarReference)
{
    const Rows settings[] = {
        {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}},   // the defaults
        {{0.0f}, {0.0f}, {0.0f}, {0.5f, 0.5f}, {0, 0, 0.9f, 0.2f, 0.4f}},       // 16 iterations
        {{0.1f}, {0.3f}, {0.6f}, {0.2f, 0.65f}, {0, 0, 0.1f, 0.9f, 0.3f}},
        {{0.05f}, {1.0f}, {0.1f}, {0.27272727f, 0.5f}, {0, 0, 1.0f, 0.5f, 0.0f}},  // a window 0.033 wide
    };
    for (const Rows& r : settings)
        for (auto [w, h] : {std::pair{37, 23}, std::pair{64, 48}}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " iterations " << r[0][0]);
            const FractalRef f = FromRows(r);
            const Picture16 src = CheckPicture(w, h);
            // The reduced task alone through a filled task block.
            Picture16 dst(src.size(), 7);
            TaskFuncParams tp = FillBlock(src, &dst, w, h);
            FillFractal(f);
            RZ_Task_calcPixelMandelbrotReduced(tp);
            EXPECT_EQ(dst, FractalPicture(f, w, h));
            // The full task through its driver: half opacity, a subtractive left half.
            Rows rows = r;
            rows.push_back({0, 50});
            RZ_Params rec = testsupport::KernelRecord(w, h, rows);
            SetGeometry(&rec, 6, LeftHalfSubtractiveSet());
            const Picture16 out = RunDirect(&RZ_calcPixelMandelbrot, rec, src, w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    float c[3];
                    f.At(w, h, x, y, c);
                    for (int ch = 0; ch < 3; ++ch) {
                        const double s = At(src, w, x, y, ch);
                        if (x >= w / 2 - 1 && x <= w / 2)
                            continue;  // the set's edge
                        const double want = x < w / 2 ? s : 0.5 * s + 0.5 * 65535.0 * c[ch];
                        ASSERT_NEAR(At(out, w, x, y, ch), want, 1.0) << x << "," << y;
                    }
                }
        }
}

TEST_F(OverlayBorderFractal, MandelbrotEdgeCases)
{
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    auto render = [&](const Rows& r) {
        Picture16 dst(src.size(), 7);
        TaskFuncParams tp = FillBlock(src, &dst, w, h);
        FillFractal(FromRows(r));
        RZ_Task_calcPixelMandelbrotReduced(tp);
        return dst;
    };
    const Rows defaults = {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}};
    const Picture16 base = render(defaults);
    // The centre -0.65 + 0i lies in the set: black.
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(At(base, w, w / 2, h / 2, ch), 0);
    // "FarbOffset" 0.5 more (offset + 1) turns every band over: bright and dark swap, the
    // set stays black.
    Rows shifted = defaults;
    shifted[2][0] = 0.75f;
    const Picture16 inverted = render(shifted);
    const double unit[3] = {0.501 / 0.701, 1.0, 1.0};
    int escaped = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (At(base, w, x, y, 1) == 0 && At(inverted, w, x, y, 1) == 0)
                continue;
            ++escaped;
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_NEAR(At(base, w, x, y, ch) + At(inverted, w, x, y, ch), 65535.0 * unit[ch], 3.0) << x << "," << y;
        }
    EXPECT_GT(escaped, w * h / 2);
    // A black "Farbton" becomes 0.001 in every channel: white bands, each channel what
    // the defaults give in green (their largest channel).
    Rows black = defaults;
    black[4] = {0, 0, 0.0f, 0.0f, 0.0f};
    const Picture16 grey = render(black);
    for (size_t i = 0; i < grey.size(); i += 3)
        for (int ch = 0; ch < 3; ++ch)
            ASSERT_EQ(grey[i + ch], base[i + 1]) << i / 3;
    // The row nearest the real axis is computed with ci exactly 0: zoomed 100 times onto
    // -1.4, 0.3 of a row above the axis, the axis row lies in the set (black) while the same
    // row without the snap would escape in places.
    const Rows axis = {{1.0f}, {1.0f}, {0.25f}, {0.27272727f, 0.5000625f}, {0, 0, 0.5f, 0.7f, 0.7f}};
    const FractalRef f = FromRows(axis);
    const Picture16 snapped = render(axis);
    EXPECT_EQ(snapped, FractalPicture(f, w, h));
    const Picture16 unsnapped = FractalPicture(f, w, h, false);
    bool differs = false;
    for (int x = 0; x < w; ++x)
        differs = differs || At(snapped, w, x, h / 2, 1) != At(unsnapped, w, x, h / 2, 1);
    EXPECT_TRUE(differs) << "the view does not tell the axis row from its neighbour";
}

TEST_F(OverlayBorderFractal, BuiltInPictureMatchesTheReferenceAndItsChecksum)
{
    // The built-in 250 x 250 picture, drawn on its first use with the operator's
    // defaults: centre -0.65 + 0i, 256 iterations, offset 0.5, colour (0.5, 0.7, 0.7).
    const FractalRef f = FromRows({{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}});
    EXPECT_EQ(f.N, 256);
    const Picture16 ref = FractalPicture(f, 250, 250);
    const unsigned short* drawn = RZ_PicMandelbrot();
    const Picture16 pic(drawn, drawn + 250 * 250 * 3);
    EXPECT_EQ(pic, ref);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(At(pic, 250, 125, 125, ch), 0) << "the centre lies in the set";
    EXPECT_EQ(Fnv1a(drawn, 250 * 250 * 3), 0x47b344d9ad1673a0ull) << std::hex << Fnv1a(drawn, 250 * 250 * 3);
}
