// Wave distortion, dissolve and glass pane: scalar references at probe pixels, neutral
// settings, the animation counter, the dissolve's repeatable random walk, the glass
// texture slot and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "core/RZ_memory.h"
#include "geometry_fixture.h"

using namespace geomtest;

// Suite name for the wave, dissolve and glass kernels; adds nothing to GeomTest.
class GeometryWave : public GeomTest {};

namespace {

constexpr int kW = 48, kH = 36;
constexpr double W = kW, H = kH;

// A "Wellenreflektion" curve flat at y.
std::vector<float> Flat(float y)
{
    // Six points from x = 0 to 1 all at height y, so wherever the curve is read it yields y; the
    // reference takes that value as T.
    return {0.0f, y, 0.2f, y, 0.4f, y, 0.6f, y, 0.8f, y, 1.0f, y};
}

// Two frequencies, two amplitudes, zoom, the curve and the closing {0, 100} row: seven rows,
// matching the 7 in the wave's standing check.
Rows WaveRows(float fx, float fy, float ax, float ay, float zoom, float curve)
{
    return {{fx}, {fy}, {ax}, {ay}, {zoom}, Flat(curve), {0, 100}};
}

// The wave's effect at (x, y) in double precision (curve flat at T), channel c.
double Wave(const Picture16& src, int x, int y, int c, double vfx, double vfy, double vax, double vay, double zoom,
            double T, double a, const RZ_Params& p)
{
    // Across the width the first wave runs through 3 vfx periods; the amplitude is a tenth of the
    // size times vax, so 0.3 gives 1.44 pixels on 48. o shrinks offsets from the centre.
    const double wx = vfx * 6 * M_PI, wy = vfy * 6 * M_PI, o = 1 / (zoom + 1);
    const double fx = wx / W, fy = wy / H, AX = W * vax * 0.1, AY = H * vay * 0.1;
    // Z zooms a coordinate about the middle: with zoom 1, o = 0.5 and q = 0 on L = 48 maps to 12,
    // so only the central half is sampled.
    auto Z = [&](double q, double L) { return ((q / L - 0.5) * o + 0.5) * L; };
    // The animation counter a shifts both phases, by 5 a along x + y and 6.7 a along y - x, which
    // is why frames 0 and 1 differ.
    const double sx = Z(x + AX * std::sin(fx * (x + y + 5 * a)), W), sy = Z(y + AY * std::cos(fy * (y - x - 6.7 * a)), H);
    // A displaced point outside the picture gives black in every channel.
    if (!(sx >= 0 && sx < W && sy >= 0 && sy < H))
        return 0;
    double q[3];
    for (int i = 0; i < 3; ++i)
        q[i] = Bilinear(src, kW, kH, i, sx, sy) / 65535.0;
    // The luminance uses the record's own weights lumr, lumg and lumb, and moves the glitter
    // lookup right and toward lower y by a tenth of the size times s.
    const double s = p.lumr * q[0] + p.lumg * q[1] + p.lumb * q[2];
    const double U = W * s * 0.1 + x, V = -H * s * 0.1 + y;
    const double gx = Z(U + AX * std::sin(3 * fx * (U + V + 2.1 * a)) * 1.5, W);
    const double gy = Z(V + AY * std::cos(3 * fy * (V - U - 2.5 * a)) * 1.5, H);
    // A sine plus a cosine lies in -2 to 2, so b is in 0 to 1 and G runs from 1.001 to 1.501.
    const double b = 1 - 0.5 * std::fabs(std::sin(1.7 * fx * (gx + gy - 1.3 * a)) + std::cos(2.1 * fy * (gy - gx + 1.9 * a)));
    const double G = std::pow(b, 4) * 0.5 + 1.001;
    // T blends the plain sample with the brightened one: T = 0 gives q alone, T = 1 gives q G, and
    // the result is capped at full scale.
    return std::min(1.0, q[c] * (1 - T) + q[c] * G * T) * 65535;
}

// Glass structure in slot 2 while it lives: red and blue slopes of two crossing waves.
struct GlassSlot {
    GlassSlot()
    {
        RZ_UI_AllocTextureData(2, 64, 64, 6, 1);
        auto* t = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(2));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                uint16_t* p = t + (y * 64 + x) * 3;
                // Red follows one sine period across x and blue two cosine periods down y, both
                // kept between 0.2 and 0.8 of full scale so the casts never overflow; green stays
                // constant.
                p[0] = (uint16_t)(65535 * (0.5 + 0.3 * std::sin(2 * M_PI * x / 64)));
                p[1] = 30000;
                p[2] = (uint16_t)(65535 * (0.5 + 0.3 * std::cos(2 * M_PI * y / 32)));
            }
    }
    ~GlassSlot() { RZ_UI_FreeTextureData(2); }
};

// Reads slot 2 with wrap-around bilinear sampling, matching the three-channel layout GlassSlot
// writes.
double GlassTexel(int c, double x, double y)
{
    const auto* t = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(2));
    // The double fmod wraps negative coordinates as well: -1 becomes 63.
    x = std::fmod(std::fmod(x, 64) + 64, 64), y = std::fmod(std::fmod(y, 64) + 64, 64);
    // At x0 = 63 the right neighbour wraps to column 0, and likewise for rows.
    const int x0 = (int)x, y0 = (int)y, x1 = (x0 + 1) % 64, y1 = (y0 + 1) % 64;
    const double fx = x - x0, fy = y - y0;
    auto T = [&](int xx, int yy) { return t[(yy * 64 + xx) * 3 + c] / 65535.0; };
    return (T(x0, y0) * (1 - fx) + T(x1, y0) * fx) * (1 - fy) + (T(x0, y1) * (1 - fx) + T(x1, y1) * fx) * fy;
}

double Glass(const Picture16& src, int x, int y, int c, double struktur, double d, double px, double py)
{
    // The texture is scaled by cc = 2.5 struktur + 0.1 and centred on the middle of the picture:
    // struktur 0.2 gives cc = 0.6, 0.8 texels per pixel across 48.
    const double cc = struktur * 2.5 + 0.1, q = 64 * cc / W, r = 64 * cc / H;
    const double tr = GlassTexel(0, x * q - 0.5 * W * q, y * r - 0.5 * H * r);
    const double tb = GlassTexel(2, x * q - 0.5 * W * q, y * r - 0.5 * H * r);
    // Red and blue become slopes of -1.2 to 1.2, since the texels stay in 0.2 to 0.8, and the
    // light direction is the position row measured from 0.5.
    const double sx = -(4 * tr - 2), sy = -(4 * tb - 2), lx = px - 0.5, ly = py - 0.5;
    const double E = lx * sx + ly * sy + 1;
    // F is the cosine between the normal (sx, sy, 1) and the light vector (lx, ly, 1) less 0.5,
    // and -0.5 where they face apart.
    const double F = E > 0 ? E / std::sqrt((sx * sx + sy * sy + 1) * (lx * lx + ly * ly + 1)) - 0.5 : -0.5;
    // The sample moves at most 0.05 W d 0.3 = 0.72 pixels across and 0.54 down at d = 1, so probes
    // two pixels in from the border stay inside.
    const double S = Bilinear(src, kW, kH, c, x + W * 0.05 * d * (tr - 0.5), y + d * H * 0.05 * (tb - 0.5));
    // d squared weights the lighting, so d = 0 returns the unmoved sample, which the check at the
    // end of the glass test relies on.
    return std::clamp(S * (d * d * F + 1), 0.0, 65535.0);
}

using Colour = std::tuple<uint16_t, uint16_t, uint16_t>;
// Collects the distinct RGB triples of a picture.
std::set<Colour> Colours(const Picture16& p)
{
    std::set<Colour> s;
    for (size_t i = 0; i < p.size(); i += 3)
        s.insert({p[i], p[i + 1], p[i + 2]});
    return s;
}

}  // namespace

TEST_F(GeometryWave, WaveMatchesTheReferenceAndFollowsTheAnimationCounter)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    struct Case {
        float fx, fy, ax, ay, zoom, curve, anim;
    };
    for (const Case& c : {Case{0.3f, 0.3f, 0.3f, 0.3f, 0.0f, 0.0f, 0.0f}, Case{0.6f, 0.2f, 0.5f, 0.8f, 0.2f, 0.5f, 3.0f},
                          Case{0.3f, 0.3f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f},    // glitter only: q x G
                          Case{0.3f, 0.3f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f}}) {  // the central half, twice
        SCOPED_TRACE(testing::Message() << c.ax << " " << c.zoom << " " << c.curve << " " << c.anim);
        RZ_Params p = testsupport::KernelRecord(kW, kH, WaveRows(c.fx, c.fy, c.ax, c.ay, c.zoom, c.curve));
        // Sets the frame the reference reads as a.
        p.anim_count = c.anim;
        const Picture16 out = RunGeom("RZ_calcPixelWaveDistort", src, kW, kH, p);
        // Probes every second row and third column, one pixel in from the border.
        for (int y = 1; y < kH - 1; y += 2)
            for (int x = 1; x < kW - 1; x += 3)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(At(out, kW, x, y, ch), Wave(src, x, y, ch, c.fx, c.fy, c.ax, c.ay, c.zoom, c.curve, c.anim, p), 80)
                        << x << "," << y;
    }
    // Minimum amplitudes without glitter move nothing.
    RZ_Params still = testsupport::KernelRecord(kW, kH, WaveRows(0.7f, 0.7f, 0.0f, 0.0f, 0.0f, 0.0f));
    still.anim_count = 5;
    const Picture16 check = CheckPicture(kW, kH), same = RunGeom("RZ_calcPixelWaveDistort", check, kW, kH, still);
    for (size_t i = 0; i < check.size(); ++i)
        ASSERT_LE(std::abs((int)same[i] - (int)check[i]), 2) << i;
    // Frames 0 and 1 of an animation differ.
    RZ_Params f0 = testsupport::KernelRecord(kW, kH, WaveRows(0.3f, 0.3f, 0.3f, 0.3f, 0.0f, 0.2f)), f1 = f0;
    f1.anim_count = 1;
    EXPECT_NE(RunGeom("RZ_calcPixelWaveDistort", src, kW, kH, f0), RunGeom("RZ_calcPixelWaveDistort", src, kW, kH, f1));
}

TEST_F(GeometryWave, DissolveIsARepeatableRandomWalk)
{
    const Picture16 src = CheckPicture(kW, kH);
    auto run = [&](float radius, float smoothing, float psf) {
        // Rows are the radius, a fixed 0.5, the smoothing and the closing row; psf goes into
        // previewscalingfactor.
        RZ_Params p = testsupport::KernelRecord(kW, kH, {{radius}, {0.5f}, {smoothing}, {0, 100}});
        p.previewscalingfactor = psf;
        return RunGeom("RZ_calcPixelDissolve", src, kW, kH, p);
    };
    // "Glättung" 0 copies neighbours: no new colours; one pass at the minimum radius moves
    // every pixel by at most 3 in each direction.
    const Picture16 one = run(0.0f, 0.0f, 1.0f);
    EXPECT_NE(one, src);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            bool found = false;
            // Looks for the output's red and green in a 7 by 7 window of the source, clamped at
            // the borders.
            for (int dy = -3; dy <= 3 && !found; ++dy)
                for (int dx = -3; dx <= 3 && !found; ++dx) {
                    const int sx = std::clamp(x + dx, 0, kW - 1), sy = std::clamp(y + dy, 0, kH - 1);
                    found = At(one, kW, x, y, 0) == At(src, kW, sx, sy, 0) && At(one, kW, x, y, 1) == At(src, kW, sx, sy, 1);
                }
            ASSERT_TRUE(found) << x << "," << y;
        }
    // Radius 0.5 without smoothing may only produce triples already in the source.
    const std::set<Colour> before = Colours(src);
    for (const Colour& c : Colours(run(0.5f, 0.0f, 1.0f)))
        ASSERT_TRUE(before.count(c));
    // Smoothing mixes a pixel with its neighbour: new colours appear.
    int fresh = 0;
    for (const Colour& c : Colours(run(0.5f, 0.6f, 1.0f)))
        fresh += before.count(c) == 0;
    EXPECT_GT(fresh, 100);
    // The pass count follows the preview scale: half the radius at full size equals the
    // radius at half scale (13 passes each), and differs from the full radius.
    EXPECT_EQ(run(0.25f, 0.3f, 1.0f), run(0.5f, 0.3f, 0.5f));
    EXPECT_NE(run(0.5f, 0.3f, 1.0f), run(0.5f, 0.3f, 0.5f));
}

TEST_F(GeometryWave, GlassRefractsAndLightsBySlot2)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    int rc = 0;
    // Controls are struktur, d, the light position and the closing row.
    RZ_Params p = testsupport::KernelRecord(kW, kH, {{0.2f}, {0.5f}, {0.9f, 0.1f}, {0, 100}});
    // Before any GlassSlot exists the kernel returns -1 and the output equals a picture filled
    // with 7.
    EXPECT_EQ(RunGeom("RZ_calcPixelGlasStruct", src, kW, kH, p, &rc), Picture16(src.size(), 7)) << "slot 2 empty";
    EXPECT_EQ(rc, -1);
    // From here to the end of the test slot 2 holds the texture that Glass and GlassTexel read.
    GlassSlot glass;
    struct Case {
        float struktur, d, px, py;
    };
    for (const Case& c : {Case{0.2f, 0.5f, 0.9f, 0.1f}, Case{0.7f, 1.0f, 0.5f, 0.5f}, Case{0.4f, 0.8f, 0.1f, 0.8f}}) {
        SCOPED_TRACE(c.struktur);
        RZ_Params q = testsupport::KernelRecord(kW, kH, {{c.struktur}, {c.d}, {c.px, c.py}, {0, 100}});
        const Picture16 out = RunGeom("RZ_calcPixelGlasStruct", src, kW, kH, q, &rc);
        ASSERT_EQ(rc, 0);
        for (int y = 2; y < kH - 2; y += 2)  // the refracted points stay inside
            for (int x = 2; x < kW - 2; x += 3)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(At(out, kW, x, y, ch), Glass(src, x, y, ch, c.struktur, c.d, c.px, c.py), 80) << x << "," << y;
    }
    // "Brechung" 0: every pixel samples itself.
    const Picture16 check = CheckPicture(kW, kH);
    // d = 0 zeroes both the shift and the lighting term, leaving a difference of at most 1.
    RZ_Params none = testsupport::KernelRecord(kW, kH, {{0.6f}, {0.0f}, {0.9f, 0.1f}, {0, 100}});
    const Picture16 out = RunGeom("RZ_calcPixelGlasStruct", check, kW, kH, none);
    for (size_t i = 0; i < check.size(); ++i)
        ASSERT_LE(std::abs((int)out[i] - (int)check[i]), 1) << i;
}

TEST_F(GeometryWave, StandingChecks)
{
    // Keeps slot 2 filled so the glass case runs with its texture.
    GlassSlot glass;
    Standing cases[] = {
        {"RZ_calcPixelWaveDistort", WaveRows(0.4f, 0.5f, 0.6f, 0.4f, 0.1f, 0.5f), 7},
        {"RZ_calcPixelDissolve", {{0.1f}, {0.3f}, {0.4f}, {0, 100}}, 4},
        {"RZ_calcPixelGlasStruct", {{0.3f}, {0.7f}, {0.8f, 0.2f}, {0, 100}}, 4},
    };
    // Only the wave case sets a frame; cases is not const so that prepare can be assigned.
    cases[0].prepare = [](RZ_Params* p) { p->anim_count = 2; };
    for (const Standing& s : cases)
        ExpectStandingChecks(s);
}
