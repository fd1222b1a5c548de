// Lens glow, lens flare and rainbow drawing: each kernel against a plain double-precision
// reference of its element or band rule on small generated pictures (reduced path, and the
// full path forced by a far geometry set), the Part's edge cases, and the standing checks
// of the three bound kernels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayLensLight : public GeomTest {};

namespace {

using Driver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned,
                       RZ_Params*);

// Runs a driver on src into a fresh destination (fill 7); full forces the full path by a
// far geometry set in row geometryRow.
Picture16 RunDrv(Driver d, const Picture16& src, int w, int h, const Rows& rows, bool full = false,
              int geometryRow = -1, int* rc = nullptr)
{
    RZ_LaunchGuard guard;
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    if (full)
        SetGeometry(&rec, geometryRow, FarSubtractiveSet());
    Picture16 in = src, dst(src.size(), 7);
    const int r = d((unsigned)w, (unsigned)h, in.data(), dst.data(), 6, 6, &rec);
    if (rc != nullptr)
        *rc = r;
    return dst;
}

// ---- lens reference ----

struct El {
    double t, z, fr, fg, fb, m;
    int kind;
};

const std::vector<El> kGlowRef = {{0, 2, 1, 1, 1, 1, 2}, {0, 2, 1, 1, 1, 0, 5}};
const std::vector<El> kFlareRef = {
    {-0.72, 0.11, 0.12, 0.12, 0.26, 0.5, 3}, {-0.55, 0.04, 0.12, 0.28, 0.16, 0.2, 2},
    {-0.3, 0.15, 0.16, 0.15, 0.1, 0.2, 1},   {0, 2, 0.8, 0.8, 0.8, 1, 2},
    {0, 2, 0.8, 0.8, 0.8, 0, 5},             {0, 0.43, 0.08, 0.04, 0.04, 0.3, 4},
    {0.55, 0.1, 0.1, 0.1, 0.26, 0.5, 3},     {0.6, 0.2, 0.12, 0.12, 0.26, 0.5, 3},
    {0.65, 0.13, 0.15, 0.2, 0.25, 0.5, 3},   {0.9, 0.11, 0.18, 0.17, 0.12, 0.5, 3},
    {1.05, 0.01, 0.1, 0.3, 0.1, 0.2, 2},     {1.2, 0.02, 0.1, 0.2, 0.1, 0.2, 2},
    {1.38, 0.12, 0.18, 0.17, 0.12, 0.5, 3},  {1.53, 0.17, 0.18, 0.17, 0.12, 0.5, 3},
    {1.58, 0.08, 0.18, 0.17, 0.12, 0.5, 3},  {1.82, 0.09, 0.08, 0.14, 0.06, 0.5, 3},
    {1.85, 0.04, 0.06, 0.08, 0.16, 0.2, 2},  {2.3, 0.28, 0.19, 0.17, 0.04, 0.5, 3},
    {2.7, 0.5, 0.1, 0.1, 0.1, 0.3, 4},       {3.3, 0.9, 0.09, 0.05, 0.03, 0.3, 4}};

double Shape(int kind, double g)
{
    double a = 1 - g;
    switch (kind) {
    case 1: return a < 0.9 ? a / 0.9 : 1 - 10 * (a - 0.9);
    case 2: return g * g;
    case 3: a = 1 - std::pow(g, 0.75); return a < 0.9 ? a / 0.9 : 1 - 10 * (a - 0.9);
    case 4: return a < 0.9 ? 0 : (a < 0.95 ? 20 * (a - 0.9) : 1 - 20 * (a - 0.95));
    default: return std::pow(g, 4);
    }
}

// The lit picture of the glow (flare false) or flare from the rows, channels in 0..65535
// as doubles before truncation.
std::vector<double> LensReference(bool flare, const Picture16& src, int W, int H, const Rows& rows)
{
    const double I = flare ? 2 * rows[0][0] : rows[0][0], S = rows[1][0], f = rows[2][0];
    const double n = flare ? 3 + std::floor(47 * (rows[3][0] + 0.01)) : 3 + 47 * rows[3][0];
    const double k = rows[4][0];
    const double q = 4 * (0.5 + 0.8 * (f - 0.5));
    double c[3] = {rows[6][2] + 0.001, rows[6][3] + 0.001, rows[6][4] + 0.001};
    const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (double& x : c)
        x /= len;
    const double Lx = rows[5][0] * W, Ly = rows[5][1] * H;
    const double ax = 0.5 * W - Lx, ay = 0.5 * H - Ly, half = 0.5 * std::min(W, H);
    std::vector<double> out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double col[3];
            for (int ch = 0; ch < 3; ++ch)
                col[ch] = At(src, W, x, y, ch) / 65535.0;
            for (const El& e : flare ? kFlareRef : kGlowRef) {
                const double ex = Lx + ax * e.t, ey = Ly + ay * e.t, rho = half * e.z * 2 * S;
                const double O = std::pow(rho, q), inner = flare && e.kind == 4 ? std::pow(0.85 * rho, q) : 0;
                const double dx = ex - x, dy = ey - y;
                const double D = std::pow(std::abs(dx), q) + std::pow(std::abs(dy), q);
                if (!(D < O) || (flare && !(D > inner)))
                    continue;
                const double hh = 1 - std::sqrt(D / O);
                const double g = ((k * std::sin(n * std::atan2(dy, dx)) * 0.5 + 0.5) * e.m + (1 - e.m)) * hh;
                const double v = Shape(e.kind, g);
                const double F[3] = {e.fr, e.fg, e.fb};
                for (int ch = 0; ch < 3; ++ch)
                    col[ch] += v * F[ch] * I * c[ch];
            }
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * W + x) * 3 + ch] = std::clamp(col[ch], 0.0, 1.0) * 65535.0;
        }
    return out;
}

// ---- rainbow reference ----

const double kBow[3][23] = {
    {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250, 176, 0},
    {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83, 49, 26, 12, 0},
    {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21, 12, 0}};

// Rainbow result of one pixel (0..65535 double before truncation), on tells whether it is on
// the arc.
std::vector<double> BowReference(const Picture16& src, int W, int H, const Rows& rows, std::vector<bool>* on)
{
    const double I = rows[0][0], R = rows[1][0], w = 1 - (0.01 + 0.24 * rows[2][0]);
    const double s = 0.4 * rows[3][0], e = 0.5 - (0.4 * rows[4][0] + 0.1);
    const double M = std::max(W, H), cx = rows[5][0] * W, cy = (0.3 + rows[5][1]) * H;
    const double rIn = M * R * w, rOut = M * R * (2 - w);
    std::vector<double> out(src.size());
    on->assign((size_t)W * H, false);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double col[3];
            for (int ch = 0; ch < 3; ++ch)
                col[ch] = At(src, W, x, y, ch) / 65535.0;
            const double dx = cx - x, dy = cy - y, d2 = dx * dx + dy * dy;
            const double a = std::atan2(dy, dx) / M_PI;
            if (rIn * rIn < d2 && d2 < rOut * rOut && s <= a && a <= 1 - e) {
                (*on)[(size_t)y * W + x] = true;
                const double t = (std::sqrt(d2) / rOut * (2 - w) - w) / ((2 - w) - w);
                const double k = 1 + 0.03 * (std::sin(6.35 * M_PI * a) + std::cos(5.39 * M_PI * a));
                const double u = t > 0.5 ? 0.5 + 0.5 * std::pow(2 * (t - 0.5), k) : 0.5 - 0.5 * std::pow(2 * (0.5 - t), k);
                const double v = 22 * u;
                double g = std::pow(std::max(0.0, 1 - std::abs(v - 11) / 11), 0.85);
                if (a < s + 0.1)
                    g *= std::pow(10 * (a - s), 0.75);
                if (a > 0.9 - e)
                    g *= std::pow(1 - 10 * (a - (0.9 - e)), 0.75);
                const int n = std::min(21, (int)v);
                const double phi = v - n;
                const double A = (0.145 * (std::sin(7.31 * M_PI * a) + std::cos(5.73 * M_PI * a)) + 0.3) * g;
                for (int ch = 0; ch < 3; ++ch) {
                    const double C = (kBow[ch][n] * (1 - phi) + kBow[ch][n + 1] * phi) / 256;
                    col[ch] = std::min(1.0, col[ch] + I * g * (C * (1 - A) + 0.5 * A));
                }
            }
            for (int ch = 0; ch < 3; ++ch)
                out[((size_t)y * W + x) * 3 + ch] = col[ch] * 65535.0;
        }
    return out;
}

// Largest difference between a result and a reference.
double Worst(const Picture16& got, const std::vector<double>& ref)
{
    double worst = 0;
    for (size_t i = 0; i < got.size(); ++i)
        worst = std::max(worst, std::abs(got[i] - ref[i]));
    return worst;
}

const Rows kGlowRows = {{0.6f}, {0.5f}, {0.5f}, {0.2f}, {0.3f}, {0.5f, 0.5f}, {0, 0, 0.9f, 0.9f, 0.7f}, {0, 100}};
const Rows kFlareRows = {{0.6f}, {0.5f}, {0.5f}, {0.15f}, {0.2f}, {0.75f, 0.35f}, {0, 0, 1, 1, 1}, {0, 100}};
const Rows kBowRows = {{0.5f}, {0.5f}, {0.4f}, {0.1f}, {0.9f}, {0.5f, 0.5f}, {0, 100}};

}  // namespace

TEST_F(OverlayLensLight, GlowAndFlareMatchTheElementReference)
{
    struct Case {
        bool flare;
        Rows rows;
    };
    std::vector<Case> cases;
    for (bool flare : {false, true}) {
        const Rows base = flare ? kFlareRows : kGlowRows;
        cases.push_back({flare, base});
        Rows r = base;
        r[2] = {0.0f};  // four-pointed stars
        r[4] = {0.9f};
        cases.push_back({flare, r});
        r = base;
        r[2] = {1.0f};  // nearly square
        r[1] = {0.2f};
        cases.push_back({flare, r});
        r = base;
        r[5] = {-0.3f, 1.2f};  // light outside the picture
        r[1] = {0.8f};
        cases.push_back({flare, r});
        r = base;
        r[6] = {0, 0, 0, 0, 0};  // black tint: neutral grey light
        cases.push_back({flare, r});
    }
    const int w = 37, h = 23;
    const Picture16 src = CheckPicture(w, h);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.flare ? "flare" : "glow") << " form " << c.rows[2][0]
                                        << " light " << c.rows[5][0]);
        const Driver d = c.flare ? RZ_calcPixelLensFlare : RZ_calcPixelLensGlow;
        const std::vector<double> ref = LensReference(c.flare, src, w, h, c.rows);
        int rc = -9;
        const Picture16 lit = RunDrv(d, src, w, h, c.rows, false, -1, &rc);
        ASSERT_EQ(rc, 0);
        EXPECT_LE(Worst(lit, ref), 2.0);
        EXPECT_NE(lit, src) << "the light reaches the picture";
        // Through the blend pass (full path): the same picture up to one level.
        const Picture16 full = RunDrv(d, src, w, h, c.rows, true, 8);
        EXPECT_LE(Worst(full, ref), 3.0);
        if (!c.flare && c.rows[6][2] == 0) {
            // Equal added light on every channel of a grey pixel.
            int grey = 0;
            for (size_t i = 0; i < lit.size(); i += 3)
                grey += lit[i] - src[i] == lit[i + 1] - src[i + 1] || lit[i] == 65535;
            EXPECT_GE(grey, (int)(lit.size() / 3) - 4);
        }
    }
}

// Strength 0: every element is symmetric in its norm, so mirrored pixels about the light
// get the same light. The glow lights the pixel on its centre; the flare's pixel on an
// element's centre gets nothing from that element (a light at the picture centre puts all
// twenty there).
TEST_F(OverlayLensLight, RaylessSymmetryAndCentrePixel)
{
    const int w = 40, h = 40;  // light (0.5, 0.5) on pixel (20, 20) exactly
    const Picture16 flat = testsupport::FlatPicture(w, h, 1000, 1000, 1000);
    const int kept = (int)(65535.0f * (1000 * RZ_FRAME_TOFLOAT));
    Rows rows = kGlowRows;
    rows[4] = {0.0f};
    const Picture16 glow = RunDrv(RZ_calcPixelLensGlow, flat, w, h, rows);
    for (auto [x, y] : {std::pair{15, 20}, {20, 13}, {25, 26}, {8, 30}}) {
        EXPECT_NEAR(At(glow, w, x, y, 0), At(glow, w, 40 - x, 40 - y, 0), 1) << x << "," << y;
        EXPECT_NEAR(At(glow, w, x, y, 0), At(glow, w, y, x, 0), 1);
    }
    EXPECT_GT(At(glow, w, 20, 20, 0), 30000) << "the glow's centre is lit";
    Rows f = kFlareRows;
    f[5] = {0.5f, 0.5f};
    const Picture16 flare = RunDrv(RZ_calcPixelLensFlare, flat, w, h, f);
    EXPECT_EQ(At(flare, w, 20, 20, 0), kept) << "on every element's centre";
    EXPECT_GT(At(flare, w, 21, 20, 0), 10000);
}

TEST_F(OverlayLensLight, RainbowMatchesTheBandReference)
{
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    std::vector<Rows> cases = {kBowRows};
    Rows r = kBowRows;
    r[3] = {0.0f}, r[4] = {1.0f}, r[2] = {1.0f};  // the whole upper half circle, widest band
    cases.push_back(r);
    r = kBowRows;
    r[3] = {1.0f}, r[4] = {0.0f}, r[1] = {0.3f};  // short arc around the top, faded throughout
    cases.push_back(r);
    r = kBowRows;
    r[0] = {1.0f}, r[5] = {0.2f, 0.1f}, r[1] = {0.4f};
    cases.push_back(r);
    for (const Rows& rows : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << rows[1][0] << " left " << rows[3][0]);
        std::vector<bool> on;
        const std::vector<double> ref = BowReference(src, w, h, rows, &on);
        int rc = -9;
        const Picture16 reduced = RunDrv(RZ_calcPixelRegenbogen, src, w, h, rows, false, -1, &rc);
        ASSERT_EQ(rc, 0);
        const Picture16 full = RunDrv(RZ_calcPixelRegenbogen, src, w, h, rows, true, 7);
        EXPECT_LE(Worst(reduced, ref), 2.0);
        EXPECT_LE(Worst(full, ref), 2.0);
        int lit = 0;
        for (size_t i = 0; i < on.size(); ++i) {
            lit += on[i];
            if (!on[i]) {
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(reduced[i * 3 + ch], src[i * 3 + ch]) << "off the arc, pixel " << i;
            }
        }
        EXPECT_GT(lit, 20);
    }
}

TEST_F(OverlayLensLight, RainbowEdgeCases)
{
    const int w = 64, h = 48;
    const Picture16 src = CheckPicture(w, h);
    // Radius 0: an empty band.
    Rows rows = kBowRows;
    rows[1] = {0.0f};
    EXPECT_EQ(RunDrv(RZ_calcPixelRegenbogen, src, w, h, rows), src);
    // A white picture saturates at 65535 on the band and never wraps.
    const Picture16 white = testsupport::FlatPicture(w, h, 65535, 65535, 65535);
    rows = kBowRows;
    rows[0] = {1.0f};
    EXPECT_EQ(RunDrv(RZ_calcPixelRegenbogen, white, w, h, rows), white);
    // Pixels exactly on the inner and outer radius stay: centre (32, 0.3 x 48 + 0.5 x 48 =
    // 38.4 -> use y so the centre is a whole pixel), M = 64.
    // Centre x = 0.5 x 64 = 32, y = (0.3 + py) x 48 whole at py = 0.2 (24). Radius R with
    // M R w and M R (2 - w) whole: "Breite" 0.375 gives w = 0.9 exactly; R = 0.3125 gives
    // 20 x 0.9 = 18 and 20 x 1.1 = 22.
    rows = {{1.0f}, {0.3125f}, {0.375f}, {0.0f}, {1.0f}, {0.5f, 0.2f}, {0, 100}};
    const Picture16 grey = testsupport::FlatPicture(w, h, 20000, 20000, 20000);
    const Picture16 out = RunDrv(RZ_calcPixelRegenbogen, grey, w, h, rows);
    EXPECT_EQ(At(out, w, 32, 24 - 18, 1), 20000) << "on rIn";
    EXPECT_EQ(At(out, w, 32 - 22, 24, 1), 20000) << "on rOut";
    EXPECT_GT(At(out, w, 32, 24 - 20, 1), 20000) << "mid band";
    // In the full task every pixel passes the blend, also off the band: a blend mode other
    // than the plain one changes pixels far off the arc.
    rows[6] = {3, 100};
    const Picture16 blended = RunDrv(RZ_calcPixelRegenbogen, grey, w, h, rows);
    EXPECT_NE(At(blended, w, 2, 46, 0), 20000);
    EXPECT_EQ(At(out, w, 2, 46, 0), 20000);
}

TEST_F(OverlayLensLight, StandingChecks)
{
    ExpectStandingChecks(Standing{"RZ_calcPixelLensGlow", kGlowRows, 8});
    ExpectStandingChecks(Standing{"RZ_calcPixelLensFlare", kFlareRows, 8});
    Standing bow{"RZ_calcPixelRegenbogen", kBowRows, 7};
    bow.allocates = false;  // the rainbow draws straight into the destination
    ExpectStandingChecks(bow);
}
