// Psychedelic, pop-art and the Sin City looks against scalar references (HSV turn, tiles,
// key-colour distance), with the Part's edge cases and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/frame/RZ_curves.h"
#include "painterly_fixture.h"

using namespace painttest;

// Checks the psychedelic, pop-art and two Sin City kernels against double-precision references
// built by Levels, which converts each pixel to 0..1, applies a per-pixel rule, then clamps and
// truncates back to 16 bits. Turn does the HSV hue rotation and saturation shift that the first
// two rules share. CurveTable samples the kernel's curve rows with the engine's spline, so each
// reference reads the same table the kernel does. Each reference comparison allows up to 3 steps
// of difference, probes check worked hue and colour-weight values, and the standing checks run
// last.
class PainterlyColourArt : public geomtest::GeomTest {};

namespace {

constexpr double kTo = 1.0 / 65535.0;

// Six control points as x, y pairs, all at height g; Diagonal is the identity curve.
std::vector<float> Flat(float g)
{
    return {0.0f, g, 0.2f, g, 0.4f, g, 0.6f, g, 0.8f, g, 1.0f, g};
}

std::vector<float> Diagonal() { return {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f}; }

// Colour c turned by `turn` degrees, saturation shifted by sigma (0.001..1), in double.
void Turn(const double c[3], double turn, double sigma, double out[3])
{
    // C is floored at 0.001 so greys divide safely and take hue 0 by the first branch; a black
    // pixel keeps H, S and V at 0 and comes out black.
    const double M = std::max(c[0], std::max(c[1], c[2])), m = std::min(c[0], std::min(c[1], c[2]));
    double C = M - m;
    if (C <= 0)
        C = 0.001;
    double H = 0, S = 0, V = 0;
    if (M != 0) {
        S = C / M;
        V = std::min(1.0, M);
        H = M == c[0] ? 60 * (c[1] - c[2]) / C : (M == c[1] ? 60 * ((c[2] - c[0]) / C + 2) : 60 * ((c[0] - c[1]) / C + 4));
        if (H < 0)
            H += 360;
    }
    // The turned hue wraps into 0..360; for example, red at H 0 turned by 72 lands in sector 1
    // with F 0.2.
    H = std::fmod(H + turn, 360.0);
    if (H < 0)
        H += 360;
    // sigma is added to saturation and the result clamped to 0.001..1, so a saturation slider of
    // 0.5 (sigma 0) keeps it unchanged.
    S = std::min(1.0, std::max(0.001, S + sigma));
    const int J = (int)std::floor(H / 60);
    const double F = H / 60 - J, P = V * (1 - S), Q = V * (1 - S * F), T = V * (1 - S * (1 - F));
    const double table[6][3] = {{V, T, P}, {Q, V, P}, {P, V, T}, {P, Q, V}, {T, P, V}, {V, P, Q}};
    // min(5, J) keeps the sector index in the table should H round to 360.
    for (int k = 0; k < 3; ++k)
        out[k] = table[std::min(5, J)][k];
}

std::vector<float> CurveTable(const float* c)
{
    std::vector<float> t(65536);
    // The arguments are the row's six x values, then its six y values, sampled over 65536 entries.
    RZ_cubicSplineTable(0, 65536, t.data(), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    return t;
}

// f gets the pixel index and the source in 0..1 and writes the result, which is then clamped to
// 0..1 and truncated to 16 bits.
Picture16 Levels(const Picture16& src, const std::function<void(size_t, const double*, double*)>& f)
{
    Picture16 out(src.size());
    for (size_t i = 0; i < src.size() / 3; ++i) {
        const double s[3] = {src[i * 3] * kTo, src[i * 3 + 1] * kTo, src[i * 3 + 2] * kTo};
        double e[3];
        f(i, s, e);
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)(int)(std::min(1.0, std::max(0.0, e[c])) * 65535.0);
    }
    return out;
}

}  // namespace

// Psychedelic: hue turned by (l - 0.5) rho 360 + the slider's turn, mixed by the curve of
// the luminance; the curve at 0 returns the source, at 1 the full recolouring.
TEST_F(PainterlyColourArt, PsychedelicTurnsHueWithLuminance)
{
    const int w = 33, h = 17;
    const Picture16 pic = testsupport::NoisePicture(w, h, 31);
    struct Case {
        float turn, sat, spread;
        std::vector<float> curve;
    };
    // Flat curve 1 gives the full recolouring, the identity curve mixes by luminance, and spread 0
    // turns every pixel by the same -72 degrees.
    for (const Case& c : {Case{0.5f, 0.5f, 0.25f, Flat(1)}, Case{0.8f, 0.7f, 0.6f, Diagonal()},
                          Case{0.3f, 0.2f, 0.0f, Flat(0.5f)}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(c.spread) + (full ? " full" : " reduced"));
            RZ_Params rec = testsupport::KernelRecord(w, h, {{c.turn}, {c.sat}, {c.spread}, c.curve, {0, 100}});
            if (full)
                geomtest::SetGeometry(&rec, 5, geomtest::FarSubtractiveSet());
            const std::vector<float> mask = CurveTable(rec.p[3]);
            const Picture16 out = RunPaint("RZ_calcPixelPsycho", pic, w, h, rec);
            const Picture16 ref = Levels(pic, [&](size_t, const double* s, double* e) {
                const double l = rec.lumr * s[0] + rec.lumg * s[1] + rec.lumb * s[2];
                double t[3];
                // For example, spread 0.25 and l 0.6 give 0.1 x 10 x 0.25 x 360 = 90 degrees, plus
                // the slider's (turn - 0.5) x 360.
                Turn(s, (l - 0.5) * 10 * c.spread * 360 + (c.turn - 0.5) * 360, 2 * c.sat - 1, t);
                // The curve at the pixel's luminance is the mix weight between source and turned
                // colour.
                const double m = mask[(int)(l * 65535) & 0xFFFF];
                for (int k = 0; k < 3; ++k)
                    e[k] = s[k] * (1 - m) + t[k] * m;
            });
            EXPECT_LE(WorstDifference(out, ref), 3);
        }
    const RZ_Params off = testsupport::KernelRecord(w, h, {{0.8f}, {0.9f}, {0.5f}, Flat(0), {0, 100}});
    EXPECT_LE(WorstDifference(RunPaint("RZ_calcPixelPsycho", pic, w, h, off), pic), 1) << "curve 0: the source";
}

// Pop-art: n x n tiles sampling every n-th pixel, tile G turned by (G D 0.8 / n^2 - 0.4)
// 360 degrees, brightness posterised; the defaults turn the four tiles by -144, -72, 0, 72.
TEST_F(PainterlyColourArt, PopartTilesTurnAndPosterise)
{
    const int w = 24, h = 16;
    const Picture16 pic = testsupport::NoisePicture(w, h, 32);
    for (const Rows& rows : {Rows{{0.12f}, {0.5f}, {0.5f}, {0.0f}, {1.0f}, {0, 100}},
                             Rows{{0.0f}, {0.7f}, {0.6f}, {0.3f}, {0.0f}, {0, 100}},
                             Rows{{0.3f}, {0.4f}, {0.4f}, {0.9f}, {0.5f}, {0, 100}}})
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::to_string(rows[0][0]) + (full ? " full" : " reduced"));
            RZ_Params rec = testsupport::KernelRecord(w, h, rows);
            if (full)
                geomtest::SetGeometry(&rec, 6, geomtest::FarSubtractiveSet());
            // Tiles per side: 0.12 gives 2, 0 gives 1, 0.3 gives 3.
            const int n = (int)(rows[0][0] * 9.01f + 1);
            // D spreads the tile turns; q is the posterise step, from 0.5 when row 4 is 0 down to
            // 0.005 when it is 1.
            const double D = 1 + 10.0 * rows[3][0], q = (0.5 - 0.5 * rows[4][0]) * 0.99 + 0.005;
            const Picture16 out = RunPaint("RZ_calcPixelPopart", pic, w, h, rec);
            std::vector<char> edge((size_t)w * h);
            const Picture16 ref = Levels(pic, [&](size_t i, const double*, double* e) {
                const int x = (int)(i % w), y = (int)(i / w);
                // Tile index counts row by row over the n x n grid.
                const int G = x * n / w + n * (y * n / h);
                // Each tile shows the whole picture, taking every n-th pixel.
                const size_t j = (size_t)((y * n) % h) * w + (x * n) % w;
                const double c0[3] = {pic[j * 3] * kTo, pic[j * 3 + 1] * kTo, pic[j * 3 + 2] * kTo};
                double t[3];
                // With the defaults (n 2, D 1) the tile turns are G x 72 - 144 degrees.
                Turn(c0, (G * D * 0.8 / (n * n) - 0.4) * 360 + (rows[1][0] - 0.5) * 360, 2 * rows[2][0] - 1, t);
                // Luminance is truncated to 16 bits before posterising.
                const double xl = (int)((rec.lumr * c0[0] + rec.lumg * c0[1] + rec.lumb * c0[2]) * 65535) / 65535.0;
                const double r = std::fmod(xl, q);
                edge[i] = xl > 0 && (r < 2e-5 || q - r < 2e-5);
                // Factor that brings the brightness down to a multiple of q; it is at most 0.995,
                // reached when r is 0.
                const double k = xl == 0 ? 0 : (xl - r) / xl * 0.99 + 0.005;
                for (int c = 0; c < 3; ++c)
                    e[c] = t[c] * k;
            });
            // Samples on a brightness band edge (float and double fmod disagree) are left out.
            EXPECT_LE(WorstDifference(out, ref, [&](size_t i) { return !edge[i]; }), 3);
        }
    // The defaults' four tiles of a pure red picture: hues 216, 288, 0 and 72 degrees.
    const Picture16 red = testsupport::FlatPicture(w, h, 60000, 0, 0);
    const Picture16 out = RunPaint("RZ_calcPixelPopart", red, w, h,
                                   testsupport::KernelRecord(w, h, {{0.12f}, {0.5f}, {0.5f}, {0.0f}, {1.0f}, {0, 100}}));
    // Hue in degrees of an output pixel, mapped to -180..180, so 216 and 288 read as -144 and -72.
    auto hue = [&](int x, int y) {
        const uint16_t* p = &out[((size_t)y * w + x) * 3];
        const double r = p[0], g = p[1], b = p[2], M = std::max(r, std::max(g, b));
        const double C = M - std::min(r, std::min(g, b));
        const double H = M == r ? 60 * (g - b) / C : (M == g ? 60 * ((b - r) / C + 2) : 60 * ((r - g) / C + 4));
        return H > 180 ? H - 360 : H;
    };
    EXPECT_NEAR(hue(2, 2), 216 - 360, 1.0);
    EXPECT_NEAR(hue(w - 2, 2), 288 - 360, 1.0);
    EXPECT_NEAR(hue(2, h - 2), 0, 1.0);
    EXPECT_NEAR(hue(w - 2, h - 2), 72, 1.0);
    for (uint16_t v : out)
        EXPECT_LE(v, (int)(0.995 * 65535)) << "never brightens past 0.995";
}

// Sin City and the inverse against the key-distance rule; a grey pixel under the default
// key has colour weight about 0.150 (Sin City) and 0.197 (inverse), and stays grey.
TEST_F(PainterlyColourArt, SinCityKeepsColourNearTheKey)
{
    const int w = 33, h = 17;
    const Picture16 pic = testsupport::NoisePicture(w, h, 33);
    const std::vector<float> key = {0, 0, 0.43f, 0.2f, 0.2f};
    for (bool inverse : {false, true})
        for (const std::vector<float>& curve : {Diagonal(), Flat(0.3f)})
            for (bool full : {false, true}) {
                SCOPED_TRACE(std::string(inverse ? "inverse" : "sin city") + (full ? " full" : " reduced"));
                RZ_Params rec = testsupport::KernelRecord(w, h, {curve, key, {0, 100}});
                if (full)
                    geomtest::SetGeometry(&rec, 3, geomtest::FarSubtractiveSet());
                // The tone curve, read at the pixel's luminance, gives the grey that replaces
                // colour.
                const std::vector<float> tone = CurveTable(rec.p[0]);
                const double kn = std::sqrt(0.431 * 0.431 + 0.201 * 0.201 * 2);
                // The key as a unit vector, compared below with the pixel's unit colour.
                const double k[3] = {0.431 / kn, 0.201 / kn, 0.201 / kn};
                const Picture16 out = RunPaint(inverse ? "RZ_calcPixelInvSinCity" : "RZ_calcPixelSinCity", pic, w, h, rec);
                const Picture16 ref = Levels(pic, [&](size_t, const double* s, double* e) {
                    const double g = tone[(int)((rec.lumr * s[0] + rec.lumg * s[1] + rec.lumb * s[2]) * 65535) & 0xFFFF];
                    double a[3], sum = 0, den = 0, nn = 0;
                    for (int c = 0; c < 3; ++c) {
                        // Each channel, truncated to 16 bits, becomes log2(1 + s)^3; H then
                        // rescales these so their sum equals the source's sum.
                        a[c] = std::pow(std::log2(1 + (int)(s[c] * 65535) / 65535.0), 3);
                        sum += s[c];
                        den += a[c];
                        nn += (s[c] + 0.001) * (s[c] + 0.001);
                    }
                    // den is 0 only for black, where H 1 keeps the rebalanced colour at 0.
                    const double H = den > 0 ? sum / den : 1;
                    double d = 0;
                    for (int c = 0; c < 3; ++c)
                        d += std::abs(k[c] - (s[c] + 0.001) / std::sqrt(nn));
                    d *= 0.333333;
                    double I;
                    // Sin City keeps colour strongly only near the key, with weight (1 - d)^8.
                    if (!inverse)
                        I = std::pow(1 - d, 8);
                    else
                        I = d * 1.2 - 0.2 < 0 ? 0 : 1 - std::pow(1 - (d * 1.2 - 0.2), 4);
                    for (int c = 0; c < 3; ++c)
                        e[c] = std::min(1.0, a[c] * H) * I + (1 - I) * g;
                });
                EXPECT_LE(WorstDifference(out, ref), 3);
            }
    // Grey pixel 0.5 with a black tone curve: the output is the colour weight times the grey.
    const Picture16 grey = testsupport::FlatPicture(3, 1, 32768, 32768, 32768);
    const Rows dark = {Flat(0), key, {0, 100}};
    const Picture16 sc = RunPaint("RZ_calcPixelSinCity", grey, 3, 1, testsupport::KernelRecord(3, 1, dark));
    const Picture16 inv = RunPaint("RZ_calcPixelInvSinCity", grey, 3, 1, testsupport::KernelRecord(3, 1, dark));
    EXPECT_NEAR(sc[0] / 32768.0, 0.150, 2e-3);
    EXPECT_NEAR(inv[0] / 32768.0, 0.197, 2e-3);
    EXPECT_EQ(sc[0], sc[2]) << "grey stays grey";
    EXPECT_EQ(inv[1], inv[2]);
}

TEST_F(PainterlyColourArt, StandingChecks)
{
    const std::vector<geomtest::Standing> all = {
        {"RZ_calcPixelPsycho", {{0.7f}, {0.6f}, {0.3f}, Flat(1), {0, 100}}, 5},
        {"RZ_calcPixelPopart", {{0.12f}, {0.6f}, {0.6f}, {0.2f}, {0.7f}, {0, 100}}, 6},
        {"RZ_calcPixelSinCity", {Diagonal(), {0, 0, 0.43f, 0.2f, 0.2f}, {0, 100}}, 3, 61, 47, {}, true, false},
        {"RZ_calcPixelInvSinCity", {Diagonal(), {0, 0, 0.43f, 0.2f, 0.2f}, {0, 100}}, 3, 61, 47, {}, true, false},
    };
    for (const geomtest::Standing& s : all)
        geomtest::ExpectStandingChecks(s);
}
