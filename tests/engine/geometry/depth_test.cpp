// The depth picture's kernels: slope codes (3duv), depth smoothing (3dsmooth) and the
// depth display "3D-Depthmap" (3dshowz), against scalar references and their edge cases.
#include <gtest/gtest.h>

#include <cmath>

#include "frame/RZ_frame.h"
#include "geometry_fixture.h"

using namespace geomtest;

// Tests three depth kernels: 3duv, which turns the green depth channel into red and blue slope
// codes; 3dsmooth, which smooths the depth with a Gaussian window; and 3dshowz, which shows the
// attached depth as grey. 3duv and 3dsmooth are compared at probe pixels with double-precision
// references. These rebuild the same clipped window from the lx half-width table that the kernel
// leaves in the params it was given. 3dshowz is checked with a zero depth picture, a depth picture
// twice the preview's size and no depth picture, and then each kernel goes through the fixture's
// standing checks.
class GeometryDepth : public GeomTest {};

namespace {

// Slope codes of pixel (x, y) from the Part's sums in double precision, window rows
// -R..R clipped, row dy's half-width lx[500 + dy] clipped to the picture.
void UvReference(const Picture16& src, int w, int h, const RZ_Params& p, int R, int x, int y, double* red,
                 double* blue)
{
    // Reads green, the depth, scaled to 0..1.
    auto D = [&](int xx, int yy) { return At(src, w, xx, yy, 1) / 65535.0; };
    // Signed distance weight, zero at the centre: with R = 5, k = 2 gives 5/3 and k = -1 gives
    // -2.5.
    auto ws = [&](int k) { return k == 0 ? 0.0 : (k > 0 ? 1.0 : -1.0) * R / (std::abs(k) + 1.0); };
    double Fx = 0, Gx = 0, Fy = 0, Gy = 0;
    // Rows outside the picture are dropped, so edge pixels get one-sided windows.
    for (int dy = std::max(-R, -y); dy <= std::min(R, h - 1 - y); ++dy) {
        // lx is indexed with a 500 offset so that negative row offsets have a slot.
        const int L = p.lx[500 + dy];
        double e = 0;
        int n = 0;
        for (int dx = std::max(-L, -x); dx <= std::min(L, w - 1 - x); ++dx) {
            // Centre minus neighbour: on depth rising to the right, right-hand terms are negative
            // with positive weight, so Fx < 0 and red falls below 0.5.
            const double diff = D(x, y) - D(x + dx, y + dy);
            Fx += diff * ws(dx);
            Gx += std::fabs(ws(dx));
            e += diff;
            ++n;
        }
        // Each row's summed difference is weighted by its vertical weight; Gy counts n columns per
        // row.
        Fy += e * ws(dy);
        Gy += n * std::fabs(ws(dy));
    }
    // Normalised slopes are scaled by 10. With no weighted column, only the centre contributes, F
    // stays 0 and the code is the flat 0.5.
    const double Sx = Gx > 0 ? 10 * Fx / Gx : Fx, Sy = Gy > 0 ? 10 * Fy / Gy : Fy;
    *red = 65535.0 * std::clamp(0.5 + Sx, 0.0, 1.0);
    *blue = 65535.0 * std::clamp(0.5 + Sy, 0.0, 1.0);
}

// Returns the kernel's output and leaves its params in used, because the reference needs the lx
// table the kernel filled.
Picture16 RunUv(const Picture16& depth, int w, int h, float radius, RZ_Params* used)
{
    *used = testsupport::KernelRecord(w, h, {{radius}});
    // Copied because the kernel writes in place.
    Picture16 out = depth;
    EXPECT_EQ(testsupport::RunKernelByName("RZ_calcPixel3duv", w, h, out.data(), out.data(), 6, 6, used), 0);
    return out;
}

}  // namespace

TEST_F(GeometryDepth, SlopeCodesOfConstantDepthAreFlat)
{
    const int w = 23, h = 17;
    // Every difference is zero, so red and blue sit at the flat code 32767.
    const Picture16 depth = DepthPicture(w, h, Depth::Constant, 30000);
    RZ_Params p;
    const Picture16 out = RunUv(depth, w, h, 0.1f, &p);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], 32767);
        ASSERT_EQ(out[i + 1], 30000) << "the depth stays";
        ASSERT_EQ(out[i + 2], 32767);
    }
}

TEST_F(GeometryDepth, SlopeCodesMatchTheReferenceAtProbePixels)
{
    struct Case {
        const char* label;
        Depth shape;
        float radius;  // p[0][0]
        // Radii 0.1 and 0.3 pair with 5 and 15, a factor of 50; radius 0 still gets a window of 1.
        int R;         // expected window radius
    };
    const Case cases[] = {
        {"ramp, preparation's 0.1", Depth::Ramp, 0.1f, 5},
        {"bump, preparation's 0.1", Depth::Bump, 0.1f, 5},
        {"bump, 0.3", Depth::Bump, 0.3f, 15},
        {"ramp, radius 0 still a window of 1", Depth::Ramp, 0.0f, 1},
    };
    const int w = 40, h = 31;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Picture16 depth = DepthPicture(w, h, c.shape);
        RZ_Params p;
        const Picture16 out = RunUv(depth, w, h, c.radius, &p);
        // The probes include the first and last rows and columns, where the window is clipped.
        for (int y : {0, 1, 7, h / 2, h - 1})
            for (int x : {0, 3, w / 2, w - 2, w - 1}) {
                double red, blue;
                UvReference(depth, w, h, p, c.R, x, y, &red, &blue);
                ASSERT_NEAR(At(out, w, x, y, 0), red, 3) << x << "," << y;
                ASSERT_NEAR(At(out, w, x, y, 2), blue, 3) << x << "," << y;
            }
        if (c.shape == Depth::Ramp) {
            // Depth rising to the right: the code lies below the flat 0.5, also at the
            // edge columns with their one-sided windows; no vertical slope.
            for (int x : {0, w / 2, w - 1}) {
                EXPECT_LT(At(out, w, x, h / 2, 0), 32000) << x;
                EXPECT_EQ(At(out, w, x, h / 2, 2), 32767) << x;
            }
        }
    }
}

TEST_F(GeometryDepth, SmoothingMatchesTheGaussianReference)
{
    const int w = 33, h = 25;
    const Picture16 depth = DepthPicture(w, h, Depth::Bump);
    RZ_Params p = testsupport::KernelRecord(w, h, {{0.01f}, {0}, {0, 100}});
    // This is a copy because the kernel fills its lx table, which the reference then reads.
    RZ_Params used = p;
    // Filled with 7 so pixels the kernel never writes stand out.
    Picture16 out(depth.size(), 7);
    ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixel3dsmooth", w, h, depth.data(), out.data(), 6, 6, &used), 0);
    const int t = 5;
    // s = 65535 / (2t²) = 1310.7, and W = exp(-min(65535, floor(d²·s)) / 65535). For example, dx =
    // 3 and dy = 4 give d² = 25, floor 32767 and W ≈ 0.607, while d² ≥ 50 reaches the cap,
    // exp(-1).
    const double s = 65535.0 / (t * 2.0 * t);
    for (int y : {0, 4, h / 2, h - 1})
        for (int x : {0, 6, w / 2, w - 1}) {
            double sum = 0, weight = 0;
            for (int dy = std::max(-t, -y); dy <= std::min(t, h - 1 - y); ++dy) {
                const int L = used.lx[500 + dy];
                for (int dx = std::max(-L, -x); dx <= std::min(L, w - 1 - x); ++dx) {
                    const double W = std::exp(-std::min(65535.0, std::floor((dx * dx + dy * dy) * s)) / 65535.0);
                    sum += W * At(depth, w, x + dx, y + dy, 1);
                    weight += W;
                }
            }
            // All three channels must carry the smoothed depth.
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(At(out, w, x, y, c), sum / weight, 3) << x << "," << y << " c " << c;
        }
    // Geometry weight 0 writes the grey depth, not the source pixel.
    RZ_Params g = p;
    SetGeometry(&g, 3, {2, 4, 4, 1, 1, 1, 0.5f, 0.5f});
    Picture16 src = depth;
    // Red and blue are moved away from green, so the check proves the output comes from green.
    for (size_t i = 0; i < src.size(); i += 3)
        src[i] = 1000, src[i + 2] = 60000;
    const Picture16 grey = RunGeom("RZ_calcPixel3dsmooth", src, w, h, g);
    for (size_t i = 0; i < src.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(grey[i + c], src[i + 1], 1) << i / 3;
}

TEST_F(GeometryDepth, DepthmapDisplayOnTheZeroPictureAndAtHalfSize)
{
    const int w = 12, h = 9;
    const Picture16 src = CheckPicture(w, h);
    for (float a : {0.0f, 1.0f}) {
        RZ_Params p = testsupport::KernelRecord(w, h, {{a}, {0, 100}});
        AttachDepth(&p, ZeroDepth(), 1, 1);
        int rc = -9;
        const Picture16 out = RunGeom("RZ_calcPixel3dshowz", src, w, h, p, &rc);
        ASSERT_EQ(rc, 0);
        for (size_t i = 0; i < out.size(); i += 3) {
            ASSERT_EQ(out[i], 0);
            // With the all-zero depth, only green depends on the setting: 0 at 0.0 and 32767 at
            // 1.0.
            ASSERT_EQ(out[i + 1], a == 0.0f ? 0 : 32767);
            ASSERT_EQ(out[i + 2], 0);
        }
    }
    // A preview of half the depth picture's size reads the depth pixel at twice its position.
    Picture16 depth((size_t)(2 * w) * (2 * h) * 3);
    // Varying values make a read at the wrong position show as a mismatch.
    for (size_t i = 0; i < depth.size(); ++i)
        depth[i] = (uint16_t)(i * 37 % 65536);
    RZ_Params p = testsupport::KernelRecord(w, h, {{0.0f}, {0, 100}});
    AttachDepth(&p, depth, 2 * w, 2 * h);
    const Picture16 out = RunGeom("RZ_calcPixel3dshowz", src, w, h, p);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d = At(depth, 2 * w, 2 * x, 2 * y, 1);
            // Computed in float and truncated the same way, so ASSERT_EQ can demand the exact
            // value.
            const int grey = (int)(65535.0f * ((float)d * 1.5259022e-05f));
            ASSERT_EQ(At(out, w, x, y, 0), grey) << x << "," << y;
            ASSERT_EQ(At(out, w, x, y, 1), grey);
        }
    // Without a depth picture: -1 and the destination as it was.
    RZ_Params none = testsupport::KernelRecord(w, h, {{0.5f}, {0, 100}});
    int rc = 0;
    const Picture16 kept = RunGeom("RZ_calcPixel3dshowz", src, w, h, none, &rc);
    EXPECT_EQ(rc, -1);
    // The destination keeps the fixture's fill of 7.
    EXPECT_EQ(kept, Picture16(src.size(), 7));
}

TEST_F(GeometryDepth, StandingChecks)
{
    // Static so that the capture-less prepare lambda below can use it.
    static const Picture16 bump = DepthPicture(61, 47, Depth::Bump);
    Standing uv{"RZ_calcPixel3duv", {{0.1f}}, -1};
    uv.reports = false;
    Standing smooth{"RZ_calcPixel3dsmooth", {{0.02f}, {0}, {0, 100}}, 3};
    Standing show{"RZ_calcPixel3dshowz", {{0.4f}, {0, 100}}, 2};
    // 3dshowz needs a depth picture; without one it returns -1, as checked above.
    show.prepare = [](RZ_Params* p) { AttachDepth(p, bump, 61, 47); };
    show.reports = false;
    for (const Standing& s : {uv, smooth, show})
        ExpectStandingChecks(s);
}
