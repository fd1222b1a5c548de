// Depth fog, 3D light, focal length and anaglyph against scalar references at probe
// pixels, their edge cases and the family's standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "geometry_fixture.h"

using namespace geomtest;

// Fixture for this file's tests; it adds nothing to GeomTest.
class GeometryDepthShade : public GeomTest {};

namespace {

// Every source picture and depth map in this file has this size, so At, Bilinear and DepthAt all
// take kW as the row width.
constexpr int kW = 48, kH = 36;

// A colour with each channel scaled from 0..65535 to 0..1, so the references can be written in the
// kernels' normalised terms.
struct Rgb {
    double r, g, b;
};

// Reads the three 16-bit channels of source pixel (x, y) and scales each by 1 / 65535.
Rgb Source(const Picture16& src, int x, int y)
{
    return {At(src, kW, x, y, 0) / 65535.0, At(src, kW, x, y, 1) / 65535.0, At(src, kW, x, y, 2) / 65535.0};
}

// The depth pixel of (x, y) at the same size: red code, depth, blue code.
Rgb DepthAt(const Picture16& depth, int x, int y)
{
    return {At(depth, kW, x, y, 0) / 65535.0, At(depth, kW, x, y, 1) / 65535.0, At(depth, kW, x, y, 2) / 65535.0};
}

// One kernel run to check: label tags failures through SCOPED_TRACE, name is what the dispatcher
// runs, rows build the record, and reference gives the expected unclamped colour at a pixel.
struct Case {
    const char* label;
    const char* name;
    Rows rows;
    std::function<Rgb(const Picture16& src, const Picture16& depth, int x, int y)> reference;
};

// The references can leave 0..1 (Light adds 0.25, Stereo mixes in a power of luma), while the
// kernel stores 16-bit levels, so each expected colour is clamped before the comparison.
Rgb Clamp(Rgb c)
{
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

Rgb Fog(const Picture16& src, const Picture16& depth, int x, int y, double tiefe, double t, Rgb fog)
{
    // c is the fog threshold depth: Tiefe 0.8 gives c = 0.2 x 1.5 - 0.5 = -0.2, Tiefe 0 gives c =
    // 1 and Tiefe 1 gives c = -0.5; H is how far the pixel's depth lies beyond it.
    const double c = (1 - tiefe) * 1.5 - 0.5, H = DepthAt(depth, x, y).g - c;
    double J = 1, I = 0;
    // At or before the threshold (H <= 0) J stays 1, so the pixel takes the full fog colour; with
    // Tiefe 0 every depth in 0..1 lands here, hence "full fog".
    if (H > 0) {
        J = 1 - std::fabs(H);
        if (J < 0)
            J = 0, I = 1;
        else
            I = 1 - J;
    }
    const Rgb s = Source(src, x, y);
    // Intensity t blends the fogged colour with the plain source, so t = 0 returns the source
    // unchanged.
    return {(fog.r * J + s.r * I) * t + s.r * (1 - t), (fog.g * J + s.g * I) * t + s.g * (1 - t),
            (fog.b * J + s.b * I) * t + s.b * (1 - t)};
}

Rgb Light(const Picture16& src, const Picture16& depth, int x, int y, double radius, double tiefe, double h,
          double px, double py, Rgb colour)
{
    const Rgb z = DepthAt(depth, x, y);
    // The 0.001 keeps rho above 0 when radius is 0, so N / rho below stays finite; lz maps Tiefe
    // 0..1 to the light's depth -0.1..1.
    const double rho = 2 * radius + 0.001, lz = 1.1 * tiefe - 0.1;
    // kx reduces to x / kW - px: e.g. x = 24 with px = 0.5 gives 0. kz is the depth gap between
    // the light and the pixel seen from the front (1 - depth).
    const double kx = (x - 0.5 * kW) / kW - (px - 0.5), ky = (y - 0.5 * kH) / kH - (py - 0.5), kz = 1 - z.g - lz;
    const double N = std::sqrt(kx * kx + ky * ky + kz * kz);
    double P = 0, O = 0;
    // Pixels farther than rho from the light get P = 0 and keep only the ambient quarter of their
    // source colour.
    if (N <= rho) {
        // Red and blue carry the slope codes; 0..1 maps to -1..1. nz = h - 1.5 tilts the normal
        // with the highlight setting.
        const double nx = 2 * (z.r - 0.5), ny = 2 * (z.b - 0.5), nz = h - 1.5;
        const double q = 1 - (kx * nx + ky * ny + kz * nz) / (std::sqrt(nx * nx + ny * ny + nz * nz) * N);
        // q is 1 minus the cosine between light offset and normal. With h = 0, O = 1, so no
        // highlight; larger h sharpens the power and lowers the floor 1 - h.
        O = 1 - h + h * std::pow(std::max(0.0, q), h + 1);
        // The light falls off linearly: P = 1 at the light's centre and 0 at distance rho.
        P = 1 - N / rho;
    }
    const Rgb s = Source(src, x, y);
    return {s.r * (colour.r * P * O + 0.25), s.g * (colour.g * P * O + 0.25), s.b * (colour.b * P * O + 0.25)};
}

// Reference for the kernels' displaced reads: clamped bilinear sample of all three channels,
// scaled to 0..1.
Rgb Sample(const Picture16& src, double x, double y)
{
    return {Bilinear(src, kW, kH, 0, x, y) / 65535.0, Bilinear(src, kW, kH, 1, x, y) / 65535.0,
            Bilinear(src, kW, kH, 2, x, y) / 65535.0};
}

Rgb Focal(const Picture16& src, const Picture16& depth, int x, int y, double v, double focus, double qx, double qy)
{
    // S is the shift strength in pixels: v = 0.5 gives 0 (the neutral check), v = 0.3 gives 48 x
    // -0.2 x 0.12 = -1.152. E vanishes where depth = f + 0.5.
    const double S = kW * ((v - 0.5) * 0.12), f = 1 - focus, E = 0.5 - (DepthAt(depth, x, y).g - f);
    // Each pixel reads from a point moved along its offset from the focus point (qx, qy) in
    // picture fractions, scaled by E x S.
    return Sample(src, x - (x / (double)kW - qx) * E * S, y - (y / (double)kH - qy) * E * S);
}

Rgb Stereo(const Picture16& src, const Picture16& depth, int x, int y, double v, double f, double e, double m)
{
    // Disparity in pixels grows with the depth's distance from f: v = 0.5, f = 1 and depth 0.5
    // give -0.5 x 48 x 0.5 x 0.015 = -0.18.
    const double G = (DepthAt(depth, x, y).g - f) * kW * v * 0.015;
    const Rgb L = Sample(src, x - G, y), R = Sample(src, x + G, y);
    const double KL = (L.r + L.g + L.b) * 0.3333 * m, KR = (R.r + R.g + R.b) * 0.3333 * m;
    const Rgb Lp{L.r * (1 - m) + KL, L.g * (1 - m) + KL, L.b * (1 - m) + KL};
    // Half tone: the left view's luma raised to 2/3, mixed into red by e.
    const double M = std::pow(0.299 * Lp.r + 0.587 * Lp.g + 0.114 * Lp.b, 2.0 / 3.0);
    // Red comes from the left view, green and blue from the right view. Each is pulled toward its
    // grey mean by m, so v = 0 with e = 0 and m = 0 returns the source.
    return {M * e + (1 - e) * Lp.r, R.g * (1 - m) + KR, R.b * (1 - m) + KR};
}

// Each case binds the same numbers into its reference that its rows hand the kernel; placeholders
// _1.._4 stand for src, depth, x and y.
std::vector<Case> Cases()
{
    using namespace std::placeholders;
    const Rgb grey{0.5, 0.5, 0.5}, warm{1.0, 0.8, 0.5};
    return {
        {"fog defaults", "RZ_calcPixel3ddepthfog", {{0.8f}, {0.8f}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 100}},
         std::bind(Fog, _1, _2, _3, _4, 0.8, 0.8, grey)},
        {"fog Tiefe 0: full fog", "RZ_calcPixel3ddepthfog", {{0.0f}, {0.6f}, {0, 0, 0.2f, 0.4f, 0.9f}, {0, 100}},
         std::bind(Fog, _1, _2, _3, _4, 0.0, 0.6, Rgb{0.2, 0.4, 0.9})},
        {"fog Tiefe 1", "RZ_calcPixel3ddepthfog", {{1.0f}, {1.0f}, {0, 0, 0.2f, 0.4f, 0.9f}, {0, 100}},
         std::bind(Fog, _1, _2, _3, _4, 1.0, 1.0, Rgb{0.2, 0.4, 0.9})},
        {"fog Intensität 0", "RZ_calcPixel3ddepthfog", {{0.3f}, {0.0f}, {0, 0, 0.2f, 0.4f, 0.9f}, {0, 100}},
         std::bind(Fog, _1, _2, _3, _4, 0.3, 0.0, Rgb{0.2, 0.4, 0.9})},
        {"light defaults", "RZ_calcPixel3dlight", {{0.5f}, {0.5f}, {0.2f}, {0.5f, 0.5f}, {0, 0, 1, 1, 1}, {0, 100}},
         std::bind(Light, _1, _2, _3, _4, 0.5, 0.5, 0.2, 0.5, 0.5, Rgb{1, 1, 1})},
        {"light small, off centre, no highlight", "RZ_calcPixel3dlight",
         {{0.2f}, {0.8f}, {0.0f}, {0.3f, 0.6f}, {0, 0, 1.0f, 0.8f, 0.5f}, {0, 100}},
         std::bind(Light, _1, _2, _3, _4, 0.2, 0.8, 0.0, 0.3, 0.6, warm)},
        {"light strong highlight", "RZ_calcPixel3dlight",
         {{0.7f}, {0.3f}, {0.9f}, {0.6f, 0.4f}, {0, 0, 1, 1, 1}, {0, 100}},
         std::bind(Light, _1, _2, _3, _4, 0.7, 0.3, 0.9, 0.6, 0.4, Rgb{1, 1, 1})},
        {"focal length defaults", "RZ_calcPixel3dfocallength", {{0.3f}, {1.0f}, {0.4f, 0.4f}, {0, 100}},
         std::bind(Focal, _1, _2, _3, _4, 0.3, 1.0, 0.4, 0.4)},
        {"focal length strong", "RZ_calcPixel3dfocallength", {{0.9f}, {0.4f}, {0.6f, 0.5f}, {0, 100}},
         std::bind(Focal, _1, _2, _3, _4, 0.9, 0.4, 0.6, 0.5)},
        {"anaglyph defaults", "RZ_calcPixel3dstereo", {{0.5f}, {1.0f}, {1.0f}, {0.0f}, {0, 100}},
         std::bind(Stereo, _1, _2, _3, _4, 0.5, 1.0, 1.0, 0.0)},
        {"anaglyph grey, half tone off", "RZ_calcPixel3dstereo", {{0.8f}, {0.3f}, {0.0f}, {0.6f}, {0, 100}},
         std::bind(Stereo, _1, _2, _3, _4, 0.8, 0.3, 0.0, 0.6)},
    };
}

}  // namespace

TEST_F(GeometryDepthShade, MatchesTheScalarReferenceAtProbePixels)
{
    // A ramp gives every probe pixel a distinct colour, so a wrong read offset shows.
    const Picture16 src = testsupport::RampPicture(kW, kH);
    // Bump of depth with slope codes from the preparation's own kernel.
    Picture16 depth = DepthPicture(kW, kH, Depth::Bump);
    RZ_Params uv = testsupport::KernelRecord(kW, kH, {{0.1f}});
    // Runs the preparation in place on the depth map itself, so the depth map the cases see has
    // its red and blue slope codes filled in.
    ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixel3duv", kW, kH, depth.data(), depth.data(), 6, 6, &uv), 0);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.label);
        RZ_Params p = testsupport::KernelRecord(kW, kH, c.rows);
        AttachDepth(&p, depth, kW, kH);
        // -9 is a result no kernel returns here, so a run that never sets rc fails the check
        // below.
        int rc = -9;
        const Picture16 out = RunGeom(c.name, src, kW, kH, p, &rc);
        ASSERT_EQ(rc, 0);
        // The probes form a grid of every third pixel two away from the border: 15 columns (2..44)
        // by 11 rows (2..32).
        for (int y = 2; y < kH - 2; y += 3)
            for (int x = 2; x < kW - 2; x += 3) {
                const Rgb ref = Clamp(c.reference(src, depth, x, y));
                // The tolerance is 40 levels of 65535.
                ASSERT_NEAR(At(out, kW, x, y, 0), 65535 * ref.r, 40) << x << "," << y;
                ASSERT_NEAR(At(out, kW, x, y, 1), 65535 * ref.g, 40) << x << "," << y;
                ASSERT_NEAR(At(out, kW, x, y, 2), 65535 * ref.b, 40) << x << "," << y;
            }
    }
}

TEST_F(GeometryDepthShade, NeutralSettingsKeepThePicture)
{
    const Picture16 src = CheckPicture(kW, kH);
    const Picture16 depth = DepthPicture(kW, kH, Depth::Bump);
    auto run = [&](const char* name, const Rows& rows) {
        RZ_Params p = testsupport::KernelRecord(kW, kH, rows);
        AttachDepth(&p, depth, kW, kH);
        return RunGeom(name, src, kW, kH, p);
    };
    // "Brennweite" in the middle: S = 0; "Stärke" 0 with no half tone and no grey.
    for (const Picture16& out : {run("RZ_calcPixel3dfocallength", {{0.5f}, {0.3f}, {0.4f, 0.4f}, {0, 100}}),
                                 run("RZ_calcPixel3dstereo", {{0.0f}, {1.0f}, {0.0f}, {0.0f}, {0, 100}})})
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(src[i] - out[i], 1) << i;
    // A pixel whose depth lies 0.5 behind the focus point stays in place at any strength.
    const Picture16 flat = DepthPicture(kW, kH, Depth::Constant, 49151);  // 0.75
    // Strength 1 is the strongest shift, and focus 0.75 gives f = 0.25, so E = 0.5 - (0.75 - 0.25)
    // = 0 at every pixel.
    RZ_Params p = testsupport::KernelRecord(kW, kH, {{1.0f}, {0.75f}, {0.1f, 0.9f}, {0, 100}});  // f = 0.25
    AttachDepth(&p, flat, kW, kH);
    const Picture16 still = RunGeom("RZ_calcPixel3dfocallength", src, kW, kH, p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(std::abs(src[i] - still[i]), 2) << i;
}

TEST_F(GeometryDepthShade, StandingChecksAndMissingDepth)
{
    // Static, so the captureless prepare lambda below can name it and it outlives every run.
    static const Picture16 bump = DepthPicture(61, 47, Depth::Bump);
    const Standing cases[] = {
        {"RZ_calcPixel3ddepthfog", {{0.6f}, {0.8f}, {0, 0, 0.3f, 0.5f, 0.7f}, {0, 100}}, 4},
        {"RZ_calcPixel3dlight", {{0.5f}, {0.5f}, {0.4f}, {0.4f, 0.6f}, {0, 0, 1, 0.9f, 0.8f}, {0, 100}}, 6},
        {"RZ_calcPixel3dfocallength", {{0.8f}, {0.6f}, {0.4f, 0.4f}, {0, 100}}, 4},
        {"RZ_calcPixel3dstereo", {{0.9f}, {0.2f}, {0.5f}, {0.3f}, {0, 100}}, 5},
    };
    const Picture16 src = CheckPicture(61, 47);
    // Copied by value so prepare and allocates can be set per case without changing the table.
    for (Standing s : cases) {
        s.prepare = [](RZ_Params* p) { AttachDepth(p, bump, 61, 47); };
        // The light kernel writes the destination directly and asks for no buffer, so no
        // allocation failure can reach it.
        s.allocates = std::string(s.name) != "RZ_calcPixel3dlight";  // writes the destination directly
        ExpectStandingChecks(s);
        // This record has no depth map attached: the kernel must return -1 and leave the
        // destination at its fill of 7.
        RZ_Params none = testsupport::KernelRecord(61, 47, s.rows);
        int rc = 0;
        EXPECT_EQ(RunGeom(s.name, src, 61, 47, none, &rc), Picture16(src.size(), 7)) << s.name;
        EXPECT_EQ(rc, -1) << s.name << " without a depth picture";
    }
}
