// Depth ray tracing: the unshadowed light against a scalar reference on a flat relief,
// pixels outside the radius, a ridge that shadows its far side, standing checks.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry_fixture.h"

using namespace geomtest;

class GeometryRaytrace : public GeomTest {};

namespace {

constexpr int kW = 64, kH = 48;

// Unshadowed ray-traced light (J = 1) of pixel (x, y), channel c, in double precision.
double Unshadowed(const Picture16& src, const Picture16& depth, int x, int y, int c, double radius, double k,
                  double h, double shadowDepth, double lx, double ly)
{
    const double rho = 2 * radius + 0.001, a = 1 - shadowDepth;
    const double bx = lx * 0.99 + 0.005 - 0.5, by = ly * 0.99 + 0.005 - 0.5;
    const int lc = (int)((0.5 + bx) * kW), lr = (int)((0.5 + by) * kH);
    const double lz = (1.2 - At(depth, kW, lc, lr, 1) / 65535.0) * k - 0.21;
    const double px = (x - 0.5 * kW) / kW, py = (y - 0.5 * kH) / kH, pz = 1 - At(depth, kW, x, y, 1) / 65535.0;
    const double qx = px - bx, qy = py - by, qz = pz - lz, F = std::sqrt(qx * qx + qy * qy + qz * qz);
    double LK = 0;
    if (F <= rho) {
        const double nx = 2 * (At(depth, kW, x, y, 0) / 65535.0 - 0.5), ny = 2 * (At(depth, kW, x, y, 2) / 65535.0 - 0.5);
        const double nz = h - 1.5;
        const double cc = std::max(0.0, 1 - (qx * nx + qy * ny + qz * nz) / (std::sqrt(nx * nx + ny * ny + nz * nz) * F));
        LK = (1 - F / rho) * (1 - h + h * std::pow(cc, h + 1));
    }
    const double s = At(src, kW, x, y, c) / 65535.0, E = a * pz * pz;
    return std::clamp(s * E + (LK + 0.25) * s * (1 - E), 0.0, 1.0) * 65535;
}

Picture16 Ridge()
{
    Picture16 d = DepthPicture(kW, kH, Depth::Constant, 6554);  // 0.1
    for (int y = 0; y < kH; ++y)
        for (int x = 30; x < 34; ++x)
            d[((size_t)y * kW + x) * 3 + 1] = 58982;  // 0.9
    return d;
}

}  // namespace

TEST_F(GeometryRaytrace, FlatReliefCastsNoShadowAndFarPixelsKeepAQuarter)
{
    const Picture16 src = CheckPicture(kW, kH);
    const Picture16 flat = DepthPicture(kW, kH, Depth::Constant, 20000);
    struct Case {
        float radius, k, h, precision, shadow, shadowDepth, lx, ly;
    };
    for (const Case& c : {Case{1.0f, 0.0f, 0.2f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f},
                          Case{0.3f, 1.0f, 0.7f, 1.0f, 0.1f, 0.0f, 0.2f, 0.7f},
                          Case{0.0f, 0.5f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f}}) {  // all outside the radius
        SCOPED_TRACE(c.radius);
        RZ_Params p = testsupport::KernelRecord(
            kW, kH, {{c.radius}, {c.k}, {c.h}, {c.precision}, {c.shadow}, {c.shadowDepth}, {c.lx, c.ly}, {0, 0, 1, 1, 1}, {0, 100}});
        AttachDepth(&p, flat, kW, kH);
        int rc = -9;
        const Picture16 out = RunGeom("RZ_calcPixel3draytrace", src, kW, kH, p, &rc);
        ASSERT_EQ(rc, 0);
        for (int y = 1; y < kH; y += 4)
            for (int x = 1; x < kW; x += 4)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(At(out, kW, x, y, ch),
                                Unshadowed(src, flat, x, y, ch, c.radius, c.k, c.h, c.shadowDepth, c.lx, c.ly), 30)
                        << x << "," << y;
    }
}

TEST_F(GeometryRaytrace, RidgeShadowsItsFarSideFromTheLight)
{
    const Picture16 src = testsupport::FlatPicture(kW, kH, 40000, 40000, 40000);
    const Picture16 ridge = Ridge(), flat = DepthPicture(kW, kH, Depth::Constant, 6554);
    auto run = [&](const Picture16& depth) {
        RZ_Params p = testsupport::KernelRecord(
            kW, kH, {{1.0f}, {1.0f}, {0.2f}, {1.0f}, {0.5f}, {1.0f}, {0.15f, 0.5f}, {0, 0, 1, 1, 1}, {0, 100}});
        AttachDepth(&p, depth, kW, kH);
        return RunGeom("RZ_calcPixel3draytrace", src, kW, kH, p);
    };
    const Picture16 shaded = run(ridge), open = run(flat);
    for (int x = 3; x < 24; x += 4)  // between the light and the ridge: as without it
        EXPECT_EQ(At(shaded, kW, x, 24, 1), At(open, kW, x, 24, 1)) << x;
    for (int x = 38; x < 60; x += 4)  // behind the ridge: in its shadow
        EXPECT_LT(At(shaded, kW, x, 24, 1), At(open, kW, x, 24, 1) - 1000) << x;
}

TEST_F(GeometryRaytrace, StandingChecksAndMissingDepth)
{
    static const Picture16 bump = DepthPicture(61, 47, Depth::Bump);
    Standing s{"RZ_calcPixel3draytrace",
               {{0.6f}, {0.8f}, {0.4f}, {0.7f}, {0.5f}, {0.4f}, {0.3f, 0.6f}, {0, 0, 1, 0.9f, 0.8f}, {0, 100}},
               9};
    s.prepare = [](RZ_Params* p) { AttachDepth(p, bump, 61, 47); };
    s.allocates = false;  // writes the destination directly
    ExpectStandingChecks(s);
    const Picture16 src = CheckPicture(61, 47);
    RZ_Params none = testsupport::KernelRecord(61, 47, s.rows);
    int rc = 0;
    EXPECT_EQ(RunGeom(s.name, src, 61, 47, none, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1);
}

TEST_F(GeometryRaytrace, BlockedShareIsHeldToOneSoShadowStopsAtTheAmbientQuarter)
{
    // The light stands in a small pit (depth 0.1) of a far plane (0.9): its 12 outer
    // samples lie on the plane and are hidden. A pixel 4 columns from it marches one step
    // (m = 4, "Precision" 0: e = 20) over a divisor of (13 x 4) / 20 = 2: 12 hidden samples
    // would be a share of 6. Held to 1 the shadow is complete and, without depth fade, the
    // pixel keeps the ambient quarter of its colour.
    const int n = 200;
    const Picture16 src = testsupport::FlatPicture(n, n, 40000, 30000, 20000);
    Picture16 depth = DepthPicture(n, n, Depth::Constant, 58982);
    for (int y = 95; y <= 105; ++y)
        for (int x = 95; x <= 105; ++x)
            if ((x - 100) * (x - 100) + (y - 100) * (y - 100) <= 25)
                depth[((size_t)y * n + x) * 3 + 1] = 6554;
    RZ_Params p = testsupport::KernelRecord(
        n, n, {{0.5f}, {1.0f}, {0.2f}, {0.0f}, {0.5f}, {1.0f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}, {0, 100}});
    AttachDepth(&p, depth, n, n);
    const Picture16 out = RunGeom("RZ_calcPixel3draytrace", src, n, n, p);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(At(out, n, 104, 100, c), 0.25 * At(src, n, 104, 100, c), 2) << c;
}
