// Point warps, perspective and trapezoid against scalar references of their mappings at
// probe pixels, their neutral settings and edge cases, and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "geometry_fixture.h"

using namespace geomtest;

// Adds nothing to GeomTest beyond its own suite name for the warp kernels.
class GeometryWarp : public GeomTest {};

namespace {

constexpr int kW = 48, kH = 36;
// Floating copies of the 48 by 36 size, so the reference maps divide in double precision: y / H
// for y = 18 gives 0.5 rather than 0.
constexpr double W = kW, H = kH;

using Map = std::function<void(double x, double y, double* sx, double* sy)>;

// One probe run: label goes to SCOPED_TRACE, name picks the kernel for RunGeom, rows feed
// KernelRecord, and map gives the source point (sx, sy) that output pixel (x, y) should sample.
struct Case {
    const char* label;
    const char* name;
    Rows rows;
    Map map;
};

// Strength s spans -0.05 to 0.05 with 0.5 neutral. Inside radius R each point moves k pixels along
// the line to the centre, then its offset from the centre is divided by 1 + zoom. For v 0.9 and
// size 0.6: s = 0.04, R = 21.6, c = 0.864 pixels.
Map Magnet(double v, double size, double zoom, double px, double py)
{
    return [=](double x, double y, double* sx, double* sy) {
        const double s = (2 * v - 1) * 0.05, R = std::min(W, H) * size, c = R * s, cx = W * px, cy = H * py;
        const double dx = cx - x, dy = cy - y, d = std::sqrt(dx * dx + dy * dy);
        double X = x, Y = y;
        // Points outside R keep their place, and d > 0 skips the centre itself, where dx / d would
        // divide by zero.
        if (d <= R && d > 0) {
            // n is 0 halfway out and 1 at the centre and the rim, so 1 - n^8 holds k near c over
            // most of the disc and drops to 0 only at both ends; at d = 0.9 R, n = 0.8 and k is
            // about 0.83 c.
            const double n = std::fabs(2 * (d / R - 0.5)), k = (1 - std::pow(n, 8)) * c;
            X = x + dx / d * k, Y = y + dy / d * k;
        }
        *sx = (X - cx) / (1 + zoom) + cx, *sy = (Y - cy) / (1 + zoom) + cy;
    };
}

// Twist 0.5 gives tau = 0; below it the turn is positive, above it negative. Twirl(0.8, 0.9, ...)
// on 48 by 36 gives R = 14.418 and tau = -0.004.
Map Twirl(double size, double twist, double zoom, double px, double py)
{
    return [=](double x, double y, double* sx, double* sy) {
        const double R = std::min(W, H) * (size + 0.001) * 0.5, tau = (0.5 - twist) * 0.01, cx = W * px, cy = H * py;
        const double r = std::hypot(x - cx, y - cy);
        // Subtracting pi / 2 here and using -sin and cos below cancel out, so with no added angle
        // the point only scales about the centre by k.
        double phi = std::atan2(y - cy, x - cx) - M_PI / 2;
        // The added angle tau r (1 - r/R)^2 is zero at the centre and at R and peaks at r = R / 3.
        if (r < R)
            phi += tau * r * (1 - r / R) * (1 - r / R);
        // The 0.9995 factor stays even with zoom 0, so twist 0.5 is a slight zoom rather than the
        // identity.
        const double k = 0.9995 / (1 + zoom);
        *sx = cx - std::sin(phi) * r * k, *sy = std::cos(phi) * r * k + cy;
    };
}

// f and u are offsets from the centre in picture widths and heights, and m is about rho^(v/2) / (1
// + zoom). For v = 1 and rho = 0.25: m = 0.125 / 0.2501, about 0.4998, so that point samples from
// half as far out and the middle is magnified.
Map Airbag(double v, double zoom, double px, double py)
{
    return [=](double x, double y, double* sx, double* sy) {
        const double e = 1 + 0.5 * v, u = (y - H * py) / H, f = (x - W * px) / W, rho = std::hypot(f, u);
        // The 0.0001 keeps the centre, where rho is 0, from dividing by zero, and leaves m just
        // under 1 when v and zoom are 0.
        const double m = std::pow(rho, e) / (1 + zoom) / (rho + 0.0001);
        *sx = f * m * W + W * px, *sy = m * u * H + H * py;
    };
}

// pv and ph are 0 at 0.5, so each log is of 1 and gives 0. With vert 0.9 (pv = -0.4), hor 0.5 and
// cy = 18, row 0 gets u = ln 1.2, about 0.18: it samples from row 3.3 and pulls its x offsets in
// by 18 %, while bottom rows push theirs out.
Map Perspective(double vert, double hor, double zoom, double px, double py)
{
    return [=](double x, double y, double* sx, double* sy) {
        const double pv = 0.5 - vert, ph = 0.5 - hor, c = 1 / (zoom + 1), cx = W * px, cy = H * py;
        // The row factor u scales both the row and the column offset; the column factor w then
        // scales both again, using the already moved tx and sy0.
        const double ty = (y - cy) * c + cy, u = std::log(pv / H * (ty - cy) + 1), sy0 = ty - (ty - cy) * u;
        double tx = (x - cx) * c + cx;
        tx -= (tx - cx) * u;
        const double w = std::log(ph / W * (tx - cx) + 1);
        *sx = tx - (tx - cx) * w, *sy = sy0 - w * (sy0 - cy);
    };
}

// Each control becomes -1 to 1 with 0.5 neutral; a bends rows, b then bends columns starting from
// the result of a, and e and f scale Y and X last.
Map Trapez(double va, double vb, double ve, double vf)
{
    return [=](double x, double y, double* sx, double* sy) {
        const double a = (va - 0.5) * 2, b = (vb - 0.5) * 2, e = (ve - 0.5) * 2, f = (vf - 0.5) * 2;
        double X = x, Y = y;
        // The curve 2 / (2 - y/H) - 1 runs from 0 at the top to 1 at the bottom and is blended
        // with y by -a; the margin m is largest at the top, so at a = -1 the top row samples only
        // the source's middle half, columns 12 to 36.
        if (a < 0) {
            Y = (2 / (2 - y / H) - 1) * -a * H + (1 + a) * y;
            const double m = -a * W * 0.25 * (1 - Y / H);
            X = x / W * (W - 2 * m) + m;
        } else if (a > 0) {
            Y = (1 - (2 / (y / H + 1) - 1)) * a * H + (1 - a) * y;
            const double m = Y / H * W * 0.25 * a;
            X = m + x / W * (W - 2 * m);
        }
        // Works on X and Y as the a step left them, so a and b combine rather than replace each
        // other.
        if (b < 0) {
            X = (2 / (2 - X / W) - 1) * -b * W + (b + 1) * X;
            const double n = -b * H * 0.25 * (1 - X / W);
            Y = n + Y / H * (H - 2 * n);
        } else if (b > 0) {
            X = (1 - (2 / (X / W + 1) - 1)) * b * W + (1 - b) * X;
            const double n = X / W * H * 0.25 * b;
            Y = n + Y / H * (H - 2 * n);
        }
        // Positive e scales Y toward row 0, negative e toward row H: e = 1 gives Y / 2, so the top
        // half fills the height, and e = -1 gives H - (H - Y) / 2.
        Y = e < 0 ? H - (H - Y) * (1 + e * 0.5) : Y * (1 - std::max(e, 0.0) * 0.5);
        X = f < 0 ? W - (W - X) * (1 + f * 0.5) : X * (1 - std::max(f, 0.0) * 0.5);
        *sx = X, *sy = Y;
    };
}

// Each rows list gives the kernel's controls in the order its reference takes them, a two-value
// centre row where there is one, and a closing {0, 100} row.
std::vector<Case> Cases()
{
    return {
        {"magnet push", "RZ_calcPixelMagnet", {{0.9f}, {0.6f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}, Magnet(0.9, 0.6, 0, 0.5, 0.5)},
        {"magnet pull, zoom", "RZ_calcPixelMagnet", {{0.0f}, {0.4f}, {0.5f}, {0.3f, 0.6f}, {0, 100}},
         Magnet(0.0, 0.4, 0.5, 0.3, 0.6)},
        {"twirl", "RZ_calcPixelTwirl", {{0.8f}, {0.9f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}, Twirl(0.8, 0.9, 0, 0.5, 0.5)},
        {"twirl left, zoom", "RZ_calcPixelTwirl", {{0.5f}, {0.1f}, {0.3f}, {0.4f, 0.5f}, {0, 100}},
         Twirl(0.5, 0.1, 0.3, 0.4, 0.5)},
        {"twirl twist 0: zoom 1 / 0.9995", "RZ_calcPixelTwirl", {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
         Twirl(0.5, 0.5, 0, 0.5, 0.5)},
        {"airbag", "RZ_calcPixelAirbag", {{1.0f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}, Airbag(1, 0, 0.5, 0.5)},
        {"airbag near a corner, zoom", "RZ_calcPixelAirbag", {{0.6f}, {0.4f}, {0.1f, 0.2f}, {0, 100}},
         Airbag(0.6, 0.4, 0.1, 0.2)},
        {"perspective vertical", "RZ_calcPixelPerspective", {{0.9f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
         Perspective(0.9, 0.5, 0, 0.5, 0.5)},
        {"perspective both, zoom", "RZ_calcPixelPerspective", {{0.2f}, {0.8f}, {0.3f}, {0.4f, 0.6f}, {0, 100}},
         Perspective(0.2, 0.8, 0.3, 0.4, 0.6)},
        {"perspective zoom 200 %", "RZ_calcPixelPerspective", {{0.5f}, {0.5f}, {1.0f}, {0.5f, 0.5f}, {0, 100}},
         Perspective(0.5, 0.5, 1, 0.5, 0.5)},
        {"trapez top", "RZ_calcPixelTrapez", {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0, 100}}, Trapez(0, 0.5, 0.5, 0.5)},
        {"trapez bottom, right", "RZ_calcPixelTrapez", {{0.8f}, {0.9f}, {0.5f}, {0.5f}, {0, 100}},
         Trapez(0.8, 0.9, 0.5, 0.5)},
        {"trapez left, stretches", "RZ_calcPixelTrapez", {{0.5f}, {0.2f}, {0.3f}, {0.7f}, {0, 100}},
         Trapez(0.5, 0.2, 0.3, 0.7)},
        {"trapez Strecken max: Y / 2", "RZ_calcPixelTrapez", {{0.5f}, {0.5f}, {1.0f}, {0.5f}, {0, 100}},
         Trapez(0.5, 0.5, 1, 0.5)},
    };
}

}  // namespace

TEST_F(GeometryWarp, MatchesTheScalarReferenceAtProbePixels)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.label);
        RZ_Params p = testsupport::KernelRecord(kW, kH, c.rows);
        int rc = -9;
        const Picture16 out = RunGeom(c.name, src, kW, kH, p, &rc);
        ASSERT_EQ(rc, 0);
        int probed = 0;
        // Every second row and third column gives 18 x 16 = 288 probes, of which more than 200
        // must survive the edge skip below.
        for (int y = 0; y < kH; y += 2)
            for (int x = 0; x < kW; x += 3) {
                double sx, sy;
                c.map(x, y, &sx, &sy);
                const bool inside = sx >= 0 && sx < W && sy >= 0 && sy < H;
                if (std::fabs(sx) < 0.02 || std::fabs(sy) < 0.02 || std::fabs(sx - W) < 0.02 || std::fabs(sy - H) < 0.02)
                    continue;  // on the edge of the picture: inside or out by rounding
                ++probed;
                // Points mapped outside must come out black; inside ones must match bilinear
                // sampling of the source within 60 of 65535.
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(At(out, kW, x, y, ch), inside ? Bilinear(src, kW, kH, ch, sx, sy) : 0.0, 60)
                        << x << "," << y << " from " << sx << "," << sy;
            }
        EXPECT_GT(probed, 200);
    }
}

// Magnet at 0.5 with zoom 0 has s = 0 whatever its size and centre, Perspective at 0.5 takes log
// 1, and Trapez at 0.5 makes a, b, e and f all 0, so each must return the source exactly.
TEST_F(GeometryWarp, NeutralSettingsAreTheIdentity)
{
    const Picture16 src = CheckPicture(kW, kH);
    const struct {
        const char* name;
        Rows rows;
    } neutral[] = {
        {"RZ_calcPixelMagnet", {{0.5f}, {0.7f}, {0.0f}, {0.3f, 0.4f}, {0, 100}}},
        {"RZ_calcPixelPerspective", {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}},
        {"RZ_calcPixelTrapez", {{0.5f}, {0.5f}, {0.5f}, {0.5f}, {0, 100}}},
    };
    for (const auto& n : neutral) {
        RZ_Params p = testsupport::KernelRecord(kW, kH, n.rows);
        EXPECT_EQ(RunGeom(n.name, src, kW, kH, p), src) << n.name;
    }
    // Airbag without distortion and zoom: the identity up to the radius table's steps.
    RZ_Params p = testsupport::KernelRecord(kW, kH, {{0.0f}, {0.0f}, {0.5f, 0.5f}, {0, 100}});
    const Picture16 smooth = testsupport::RampPicture(kW, kH);
    const Picture16 out = RunGeom("RZ_calcPixelAirbag", smooth, kW, kH, p);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)smooth[i]), 80) << i;
}

TEST_F(GeometryWarp, BlackOutsideLeavesTheSourceUnderLighten)
{
    const Picture16 src = CheckPicture(kW, kH);
    // The airbag with its centre near a corner samples the far pixels beyond the picture:
    // black, and with the lighten mode (1) the source shows there.
    RZ_Params p = testsupport::KernelRecord(kW, kH, {{1.0f}, {0.0f}, {0.05f, 0.05f}, {0, 100}});
    const Picture16 plain = RunGeom("RZ_calcPixelAirbag", src, kW, kH, p);
    int black = 0;
    // Counts pixels that are black in all three channels.
    for (size_t i = 0; i < plain.size(); i += 3)
        black += plain[i] == 0 && plain[i + 1] == 0 && plain[i + 2] == 0;
    EXPECT_GT(black, 0);
    // The same airbag with the closing row's first value set to 1.
    RZ_Params lighten = testsupport::KernelRecord(kW, kH, {{1.0f}, {0.0f}, {0.05f, 0.05f}, {1, 100}});
    const Picture16 lit = RunGeom("RZ_calcPixelAirbag", src, kW, kH, lighten);
    for (size_t i = 0; i < lit.size(); i += 3)
        if (plain[i] == 0 && plain[i + 1] == 0 && plain[i + 2] == 0) {
            // Only the red channel is compared, with one unit of slack below the source, and only
            // where the plain run was black.
            ASSERT_GE(lit[i] + 1, src[i]) << i / 3;
        }
}

// The closing number of each case equals its count of rows: five for most, four for the airbag.
TEST_F(GeometryWarp, StandingChecks)
{
    const Standing cases[] = {
        {"RZ_calcPixelMagnet", {{0.9f}, {0.6f}, {0.2f}, {0.45f, 0.55f}, {0, 100}}, 5},
        {"RZ_calcPixelTwirl", {{0.7f}, {0.9f}, {0.1f}, {0.5f, 0.45f}, {0, 100}}, 5},
        {"RZ_calcPixelAirbag", {{0.8f}, {0.2f}, {0.4f, 0.6f}, {0, 100}}, 4},
        {"RZ_calcPixelPerspective", {{0.8f}, {0.3f}, {0.2f}, {0.5f, 0.5f}, {0, 100}}, 5},
        {"RZ_calcPixelTrapez", {{0.2f}, {0.7f}, {0.6f}, {0.4f}, {0, 100}}, 5},
    };
    for (const Standing& s : cases)
        ExpectStandingChecks(s);
}
