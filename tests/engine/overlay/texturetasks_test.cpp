// Row tasks of the texture overlays, run through their drivers on small generated pictures
// and textures: each pixel rule against a scalar reference in double precision at probe
// pixels (the reference fetches texels and displaced source pixels with the engine's
// samplers and does the rest itself), reduced and full, plus the edge cases of the rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_memory.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/shared/overlaytexture.h"

using namespace geomtest;
using overlaytest::Driver;
using overlaytest::SlotTexture;

class OverlayTextureTasks : public GeomTest {};

namespace {

// What a reference sees: the picture, the texture and the operator's rows.
struct Scene {
    int W, H;
    const Picture16* S;
    const SlotTexture* T;
    Rows rows;
    std::vector<uint16_t> texture16;  // stone: the rotated 16-bit copy
    double p(int row, int k = 0) const
    {
        return (size_t)row < rows.size() && (size_t)k < rows[row].size() ? rows[row][k] : 0.0;
    }
    double c(int x, int y, int ch) const { return At(*S, W, x, y, ch) / 65535.0; }
    RZ_float3 Tex(double tx, double ty) const
    {
        return RZ_tex2D8intBilinearSeemless(T->w, T->h, T->texels.data(), (float)tx, (float)ty);
    }
    RZ_float3 Src(double x, double y) const
    {
        return RZ_tex2D16intBilinear(W, H, S->data(), (float)x, (float)y);
    }
};

using Effect = std::function<void(const Scene&, int x, int y, double e[3])>;

double Ch(RZ_float3 v, int ch) { return ch == 0 ? v.x : ch == 1 ? v.y : v.z; }

// ---- the pixel rules, written from their descriptions ----------------------------------

void MotivRef(const Scene& s, int x, int y, double e[3])
{
    const double A = (double)s.W / s.H, B = (double)s.T->w / s.T->h;
    const double fx = A >= B ? 1 : A / B, fy = A >= B ? B / A : 1;
    const RZ_float3 t = s.Tex(((x / (double)s.W - 0.5) * fx + 0.5) * s.T->w,
                              ((y / (double)s.H - 0.5) * fy + 0.5) * s.T->h);
    const double st = s.p(1);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = s.c(x, y, ch) * Ch(t, ch) * st + s.c(x, y, ch) * (1 - st);
}

void FlagsRef(const Scene& s, int x, int y, double e[3])
{
    const RZ_float3 t = s.Tex((double)s.T->w * x / s.W, (double)s.T->h * y / s.H);
    const double st = s.p(1);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = st * Ch(t, ch) + s.c(x, y, ch) * (1 - st);
}

// Puzzle's factor f (the reduced task multiplies the 16-bit values by it).
double PuzzleFactor(const Scene& s, int x, int y)
{
    const double k = 1 + 3 * s.p(1), lx = s.p(3, 0) - 0.5, ly = s.p(3, 1) - 0.5;
    const RZ_float3 t = s.Tex(k * s.T->w * x / s.W, k * s.T->h * y / s.H);
    const double nx = t.x - 0.5, ny = t.z - 0.5;
    const double d = lx * nx + ly * ny + 2;
    if (d <= 0)
        return 0;
    const double u = d / std::sqrt((nx * nx + ny * ny + 4) * (lx * lx + ly * ly + 1));
    // The table entry at the truncated index.
    return 1.2 * std::pow(std::floor(65535 * u) / 65535, 4 * s.p(2));
}

void PuzzleRef(const Scene& s, int x, int y, double e[3])
{
    const double f = PuzzleFactor(s, x, y);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = s.c(x, y, ch) * f;
}

// Wave and metal: refraction by the normal map t, shading by the light; N is the
// brightness term (from the displaced picture or the texture).
void Refract(const Scene& s, RZ_float3 t, double st, double a, double lx, double ly, int x, int y,
             bool metal, double e[3])
{
    const double A = -(16 * t.x - 8), B = -(16 * t.z - 8), o = st * a;
    const RZ_float3 P = s.Src(x - o * A, y + o * B);
    double h = lx * A + ly * B + 1;
    h = h > 0 ? std::pow(h / std::sqrt((A * A + B * B + 1) * (lx * lx + ly * ly + 1)), 2) : 0;
    const double N = metal ? 2 * t.y - 1 : 2 * ((double)P.x + P.y + P.z) * 0.33333 - 1;
    const double K = N * std::sqrt(st), L = h * std::sqrt(st / 0.4) + (1 - st + st * N);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = (Ch(P, ch) * (1 - K) + K) * L;
}

void WaveRef(const Scene& s, int x, int y, double e[3])
{
    const RZ_float3 t = s.Tex((double)s.T->w / s.W * x, (double)s.T->h / s.H * y);
    Refract(s, t, 0.4 * s.p(1), 256 * s.p(2), s.p(3, 0) - 0.5, s.p(3, 1) - 0.5, x, y, false, e);
}

// Centred tiles of `repeat` tiles per min(W, H).
void Tile(const Scene& s, double k, int x, int y, double* tx, double* ty)
{
    const double q = k / std::min(s.W, s.H);
    *tx = (x - 0.5 * s.W) * s.T->w * q;
    *ty = (y - 0.5 * s.H) * s.T->h * q;
}

void MetalRef(const Scene& s, int x, int y, double e[3])
{
    double tx, ty;
    Tile(s, 1 + 1.5 * s.p(1), x, y, &tx, &ty);
    Refract(s, s.Tex(tx, ty), 0.4 * s.p(2), 16 * s.p(3), s.p(4, 0) - 0.5, s.p(4, 1) - 0.5, x, y, true, e);
}

void PaperRef(const Scene& s, int x, int y, double e[3])
{
    double tx, ty;
    Tile(s, 1 + 5 * s.p(1), x, y, &tx, &ty);
    const RZ_float3 t = s.Tex(tx, ty);
    const double st = s.p(2), a = 30 * s.p(2);
    const RZ_float3 P = s.Src(x + (2 * t.x - 1) * a, y - (2 * t.z - 1) * a);
    double u[3], M = 0;
    for (int ch = 0; ch < 3; ++ch)
        M = std::max(M, u[ch] = std::max(s.p(3, 2 + ch), 0.001));
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = ((u[ch] / M + 0.5) * st * t.y + (1 - st)) * Ch(P, ch);
}

void HeightRef(const Scene& s, double g, double gain, int x, int y, double e[3])
{
    const double st = s.p(2), d = (2 * g - 1) * 20 * s.p(3);
    const RZ_float3 P = s.Src(x - d, y + d);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = (gain * g * st + (1 - st)) * Ch(P, ch);
}

void SurfaceRef(const Scene& s, int x, int y, double e[3])
{
    double tx, ty;
    Tile(s, 1 + 5 * s.p(1), x, y, &tx, &ty);
    HeightRef(s, RZ_tex2D8intBilinearSeemlessG(s.T->w, s.T->h, s.T->texels.data(), (float)tx, (float)ty), 1.8, x, y, e);
}

void StoneRef(const Scene& s, int x, int y, double e[3])
{
    const double q = (1 + 3 * s.p(1)) / (2.0 * std::min(s.W, s.H));
    const double TW = s.T->w, TH = s.T->h, lx = s.p(5, 0) - 0.5, ly = s.p(5, 1) - 0.5;
    const double tx = x * q * TW - (0.5 * s.W * q * TW + TW * lx);
    const double ty = y * q * TH - (0.5 * s.H * q * TH + TH * ly);
    const float g = RZ_tex2D16intBilinearSeemlessG(s.T->w, s.T->h, s.texture16.data(), (float)tx, (float)ty);
    HeightRef(s, g, 2.5, x, y, e);
}

// ---- whole-picture overlays: edge-clamped samples ------------------------------------

void VignetteRef(const Scene& s, int x, int y, double e[3])
{
    const double a = 4 * s.p(1) - 2, r = 1 + s.p(2), px = s.p(3, 0), py = s.p(3, 1);
    const double v = (y / (double)s.H - 0.5) * 2, u = (x / (double)s.W - 0.5) * 2;
    const double ty = (v > 0 ? 1 : v < 0 ? -1 : 0) * std::pow(std::fabs(v), r);
    // The column curve is the table entry at the truncated index.
    const double tx = (u > 0 ? 1 : u < 0 ? -1 : 0) * std::pow(std::floor(std::fabs(u) * 65535) / 65535, r);
    const double X = ((tx * 0.5 + 0.5) * 0.75 + 0.25 * (1 - px)) * s.T->w;
    const double Y = ((0.5 * ty + 0.5) * 0.75 + (1 - py) * 0.25) * s.T->h;
    const double g = RZ_tex2D8intBilinearGreenToInt(s.T->w, s.T->h, s.T->texels.data(), (float)X, (float)Y) / 65535.0;
    const double f = a >= 0 ? g * a + 1 - a : 1 + std::fabs(a) * (1 - g);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = std::clamp(s.c(x, y, ch) * f, 0.0, 1.0);
}

void ProjectionRef(const Scene& s, int x, int y, double e[3])
{
    const double st = 0.8 * s.p(1) + 0.1, q = 1 - std::sqrt(0.1 + 0.9 * s.p(2));
    const RZ_float2 t = RZ_tex2D8intBilinearRG(s.T->w, s.T->h, s.T->texels.data(), (float)(s.T->w * (x / (double)s.W)),
                                               (float)(s.T->h * (y / (double)s.H)));
    const double z = 1 / (t.y + 1 + q);
    double sx = (x / (double)s.W - 0.5) * z + 0.5, sy = (y / (double)s.H - 0.5) * z + 0.5;
    if (s.p(3) > 0.5) {
        sx = 1 - sx;
        sy = 1 - sy;
    }
    RZ_float3 P{0, 0, 0};
    if (sx >= 0 && sx < 1 && sy >= 0 && sy < 1)
        P = s.Src(s.W * sx, s.H * sy);
    const double b = (1 - st) * t.x, w = (1 - t.y) * 0.5 + 0.5;
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = (Ch(P, ch) * st + b) * w;
}

void FilmframeRef(const Scene& s, int x, int y, double e[3])
{
    const RZ_float3 t = RZ_tex2D8intBilinear(s.T->w, s.T->h, s.T->texels.data(), (float)(x * ((double)s.T->w / s.W)),
                                             (float)(y / (double)s.H * s.T->h));
    const double st = s.p(1);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = (1 - st) * s.c(x, y, ch) + s.c(x, y, ch) * Ch(t, ch) * st;
}

// HSV of the second picture's texel with the saturation shifted by z (hue in degrees).
void ShiftSaturation(const double t[3], double z, double n[3])
{
    const double V = std::max(t[0], std::max(t[1], t[2]));
    double d = V - std::min(t[0], std::min(t[1], t[2]));
    if (!(d > 0))
        d = 0.001;
    double Hu = 0, Sat = 0;
    if (V != 0) {
        Sat = d / V;
        Hu = t[0] == V ? (t[1] - t[2]) / d : t[1] == V ? (t[2] - t[0]) / d + 2 : (t[0] - t[1]) / d + 4;
        Hu *= 60;
        if (Hu < 0)
            Hu += 360;
    }
    Sat = std::clamp(Sat + z, 0.001, 1.0);
    const double h = Hu / 60;
    const int i = std::min(5, (int)std::floor(h));
    const double f = h - i, p = V * (1 - Sat), q = V * (1 - Sat * f), tt = V * (1 - Sat * (1 - f));
    const double sectors[6][3] = {{V, tt, p}, {q, V, p}, {p, V, tt}, {p, q, V}, {tt, p, V}, {V, p, q}};
    for (int k = 0; k < 3; ++k)
        n[k] = sectors[i][k];
}

// The mixed colour m and curve weight Y of the double exposure (the reduced task clamps m).
void DoubleMix(const Scene& s, int x, int y, double m[3], double* Y)
{
    const double st = 0.75 * s.p(1), k = 2 * s.p(2), z = 2 * s.p(3) - 1, px = s.p(4, 0), py = s.p(4, 1);
    const RZ_float3 t = RZ_tex2D8intBilinear(s.T->w, s.T->h, s.T->texels.data(),
                                             (float)((x * (0.5 / s.W) + 0.5 * (1 - px)) * s.T->w),
                                             (float)((y / (double)s.H * 0.5 + 0.5 * (1 - py)) * s.T->h));
    const double tv[3] = {t.x, t.y, t.z};
    double n[3];
    ShiftSaturation(tv, z, n);
    for (int ch = 0; ch < 3; ++ch)
        m[ch] = s.c(x, y, ch) * (1 - st) + ((n[ch] - 0.5) * k + 0.5) * st;
    float lumr, lumg, lumb;
    RZ_UI_GetLuminanzConvRGB(&lumr, &lumg, &lumb);
    const double lum = lumr * s.c(x, y, 0) + lumg * s.c(x, y, 1) + lumb * s.c(x, y, 2);
    const std::vector<float>& c = s.rows[5];
    *Y = RZ_cubicSpline(1, (float)(std::floor(lum * 65535) / 65535), c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3],
                        c[5], c[7], c[9], c[11]);
}

void DoubleRef(const Scene& s, int x, int y, double e[3])
{
    double m[3], Y;
    DoubleMix(s, x, y, m, &Y);
    for (int ch = 0; ch < 3; ++ch)
        e[ch] = std::min(1.0, s.c(x, y, ch) * (1 - Y) + m[ch] * Y);
}

struct Case {
    const char* name;
    Driver driver;
    int slot, tw, th;
    Rows rows;
    int comboRow;
    Effect effect;
};

std::vector<Case> Cases()
{
    return {
        {"HWMotiv", RZ_calcPixelHWMotiv, 480, 16, 16, {{0.0f}, {0.8f}}, 2, MotivRef},
        {"Motiv", RZ_calcPixelMotiv, 425, 32, 12, {{5.0f / 9}, {0.6f}}, 2, MotivRef},
        {"Motiv tall texture", RZ_calcPixelMotiv, 429, 10, 20, {{1.0f}, {1.0f}}, 2, MotivRef},
        {"Flags", RZ_calcPixelFlags, 391, 16, 12, {{1.0f}, {0.7f}}, 2, FlagsRef},
        {"Puzzle", RZ_calcPixelStructurePuzzle, 39, 16, 16, {{1.0f}, {0.5f}, {0.7f}, {0.9f, 0.1f}}, 4, PuzzleRef},
        {"Puzzle relief 0", RZ_calcPixelStructurePuzzle, 33, 16, 16, {{0.0f}, {0.2f}, {0.0f}, {0.2f, 0.8f}}, 4, PuzzleRef},
        {"Wave", RZ_calcPixelStructureWave, 401, 16, 16, {{0.34f}, {0.6f}, {0.05f}, {0.75f, 0.25f}}, 4, WaveRef},
        {"Metal", RZ_calcPixelStructureMetal, 28, 16, 16, {{0.5f}, {0.3f}, {0.8f}, {0.25f}, {0.1f, 0.9f}}, 5, MetalRef},
        {"Paper", RZ_calcPixelStructurePaper, 20, 16, 16, {{0.34f}, {0.2f}, {0.6f}, {0, 0, 1.0f, 0.4f, 0.2f}}, 4, PaperRef},
        {"Crack", RZ_calcPixelStructureCrack, 17, 16, 16, {{1.0f}, {0.1f}, {0.5f}, {0.25f}}, 4, SurfaceRef},
        {"Linen", RZ_calcPixelStructureLinen, 46, 16, 16, {{0.0f}, {0.3f}, {0.9f}, {0.1f}}, 4, SurfaceRef},
        {"Cloth", RZ_calcPixelStructureCloth, 7, 16, 16, {{0.5f}, {0.0f}, {0.5f}, {0.5f}}, 4, SurfaceRef},
        {"Stone", RZ_calcPixelStructureStone, 227, 16, 16,
         {{1.0f}, {0.25f}, {0.7f}, {0.3f}, {0.5f}, {0.7f, 0.2f}}, 6, StoneRef},
        {"Vignette", RZ_calcPixelStructureVignette, 250, 16, 12, {{0.5f}, {0.9f}, {0.6f}, {0.3f, 0.7f}}, 4, VignetteRef},
        {"Vignette brightening", RZ_calcPixelStructureVignette, 240, 16, 16, {{0.0f}, {0.1f}, {0.0f}, {0.5f, 0.5f}}, 4,
         VignetteRef},
        {"Projection", RZ_calcPixelStructureProjection, 343, 16, 12, {{0.6f}, {0.7f}, {0.3f}, {1.0f}}, 4, ProjectionRef},
        {"Projection upright", RZ_calcPixelStructureProjection, 340, 16, 16, {{0.0f}, {1.0f}, {1.0f}, {0.0f}}, 4,
         ProjectionRef},
        {"Filmframe", RZ_calcPixelStructureFilmframe, 310, 16, 12, {{10.0f / 29}, {0.7f}}, 2, FilmframeRef},
        {"Double", RZ_calcPixelStructureDouble, 286, 16, 12,
         {{6.0f / 11}, {0.8f}, {0.7f}, {0.8f}, {0.3f, 0.6f}, {0, 0.2f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 0.1f, 0.8f, 0.7f, 1, 1}},
         6, DoubleRef},
        {"Double desaturated", RZ_calcPixelStructureDouble, 291, 16, 16,
         {{1.0f}, {1.0f}, {1.0f}, {0.1f}, {0.5f, 0.5f}, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}}, 6, DoubleRef},
    };
}

// Runs a case on a w x h check picture with the combo at (0, opacity); a far geometry set
// forces the full task where asked.
Picture16 RunCase(const Case& c, int w, int h, float opacity, bool geometry, int* rc)
{
    RZ_LaunchGuard guard;
    Picture16 src = CheckPicture(w, h);
    Rows rows = c.rows;
    rows.resize(std::max<size_t>(rows.size(), (size_t)c.comboRow + 2));
    rows[c.comboRow] = {0.0f, opacity};
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    if (geometry)
        SetGeometry(&rec, c.comboRow + 1, FarSubtractiveSet());
    Picture16 dst((size_t)w * h * 3, 7);
    *rc = c.driver((unsigned)w, (unsigned)h, src.data(), dst.data(), 6, 6, &rec);
    return dst;
}

Scene SceneOf(const Case& c, const SlotTexture& tex, const Picture16& src, int w, int h)
{
    Scene s{w, h, &src, &tex, c.rows, {}};
    if (c.driver == RZ_calcPixelStructureStone) {
        std::vector<uint16_t> copy(tex.texels.size());
        s.texture16.resize(tex.texels.size());
        RZ_LaunchGuard guard;
        EXPECT_EQ(RZ_OverlayStoneTexture(tex.texels.data(), tex.w, tex.h, (float)s.p(4), copy.data(),
                                         s.texture16.data()), 0);
    }
    return s;
}

std::vector<std::pair<int, int>> Probes(int w, int h)
{
    return {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}, {w / 3, 2 * h / 3},
            {5, 3}, {w - 4, h / 4}, {7, h - 6}};
}

}  // namespace

// Reduced (combo 0/100): e written directly, limited to the 16-bit range (puzzle: the 16-bit
// value times f). Full at opacity 0.5 with a far geometry set: clamp(0.5 e + 0.5 c).
TEST_F(OverlayTextureTasks, PixelRulesMatchScalarReference)
{
    for (const Case& c : Cases())
        for (auto size : {std::pair<int, int>{37, 23}, {64, 48}}) {
            const int w = size.first, h = size.second;
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(w));
            SlotTexture tex(c.slot, c.tw, c.th);
            const Picture16 src = CheckPicture(w, h);
            const Scene s = SceneOf(c, tex, src, w, h);
            int rc = -9;
            const Picture16 reduced = RunCase(c, w, h, 100.0f, false, &rc);
            ASSERT_EQ(rc, 0);
            const Picture16 full = RunCase(c, w, h, 50.0f, true, &rc);
            ASSERT_EQ(rc, 0);
            for (auto [x, y] : Probes(w, h)) {
                double e[3];
                c.effect(s, x, y, e);
                for (int ch = 0; ch < 3; ++ch) {
                    double want = std::clamp(e[ch], 0.0, 1.0) * 65535.0;
                    if (c.driver == RZ_calcPixelStructurePuzzle)
                        want = std::min(65535.0, At(src, w, x, y, ch) * PuzzleFactor(s, x, y));
                    if (c.driver == RZ_calcPixelStructureDouble) {
                        double m[3], Y;
                        DoubleMix(s, x, y, m, &Y);
                        want = std::clamp(s.c(x, y, ch) * (1 - Y) + std::clamp(m[ch], 0.0, 1.0) * Y, 0.0, 1.0) * 65535.0;
                    }
                    EXPECT_NEAR(At(reduced, w, x, y, ch), want, 1.5) << x << "," << y << " ch " << ch;
                    const double mix = std::clamp(0.5 * e[ch] + 0.5 * s.c(x, y, ch), 0.0, 1.0) * 65535.0;
                    EXPECT_NEAR(At(full, w, x, y, ch), mix, 1.5) << "full " << x << "," << y << " ch " << ch;
                }
            }
        }
}

// The edge cases of the rules, on the whole picture.
TEST_F(OverlayTextureTasks, EdgeCases)
{
    const int w = 37, h = 23;
    const Picture16 src = CheckPicture(w, h);
    auto run = [&](Driver d, int slot, const Rows& rows, int comboRow, Picture16* out) {
        Case c{"", d, slot, 16, 16, rows, comboRow, {}};
        int rc = -9;
        *out = RunCase(c, w, h, 100.0f, false, &rc);
        return rc;
    };
    Picture16 out;
    {
        // Wave and metal at "Prägung" 0: unchanged (up to the float round trip).
        SlotTexture tex(400, 16, 16), metal(25, 16, 16);
        for (auto [d, slot, rows, combo] :
             {std::tuple<Driver, int, Rows, int>{RZ_calcPixelStructureWave, 400, {{0.0f}, {0.0f}, {1.0f}, {0.1f, 0.9f}}, 4},
              {RZ_calcPixelStructureMetal, 25, {{0.0f}, {0.5f}, {0.0f}, {1.0f}, {0.1f, 0.9f}}, 5}}) {
            ASSERT_EQ(run(d, slot, rows, combo, &out), 0);
            for (size_t i = 0; i < src.size(); ++i)
                ASSERT_NEAR(out[i], src[i], 1) << slot << " value " << i;
        }
    }
    {
        // Crack at "Prägung" 0 still displaces by "Unschärfe": the factor is 1, the picture moves.
        SlotTexture tex(11, 16, 16);
        ASSERT_EQ(run(RZ_calcPixelStructureCrack, 11, {{0.0f}, {0.1f}, {0.0f}, {1.0f}}, 4, &out), 0);
        int moved = 0;
        for (size_t i = 0; i < src.size(); ++i)
            moved += std::abs((int)out[i] - (int)src[i]) > 1;
        EXPECT_GT(moved, (int)src.size() / 2);
    }
    {
        // Puzzle at "Prägung" 0: 20 % brighter everywhere, capped at 65535.
        SlotTexture tex(33, 16, 16);
        ASSERT_EQ(run(RZ_calcPixelStructurePuzzle, 33, {{0.0f}, {0.4f}, {0.0f}, {0.9f, 0.1f}}, 4, &out), 0);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], RZ_clampU16((float)src[i] * 1.2f)) << i;
    }
    {
        // Paper: a black tint acts like white.
        SlotTexture tex(18, 16, 16);
        Picture16 white;
        ASSERT_EQ(run(RZ_calcPixelStructurePaper, 18, {{0.0f}, {0.3f}, {0.7f}, {0, 0, 1, 1, 1}}, 4, &white), 0);
        ASSERT_EQ(run(RZ_calcPixelStructurePaper, 18, {{0.0f}, {0.3f}, {0.7f}, {0, 0, 0, 0, 0}}, 4, &out), 0);
        EXPECT_TRUE(out == white);
    }
    {
        // A white texel reads 0.99611: a motif at strength 1 over pure white darkens by 0.39 %.
        SlotTexture tex(480, 16, 16, [](int, int, uint8_t* p) { p[0] = p[1] = p[2] = 255; });
        Picture16 flat = testsupport::FlatPicture(w, h, 65535, 65535, 65535);
        Picture16 dst(flat.size(), 7);
        RZ_LaunchGuard guard;
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0.0f}, {1.0f}, {0.0f, 100.0f}});
        ASSERT_EQ(RZ_calcPixelHWMotiv(w, h, flat.data(), dst.data(), 6, 6, &rec), 0);
        for (uint16_t v : dst)
            ASSERT_EQ(v, 65280);
    }
}

// A pixel whose geometry weight is 0 keeps its source value in the full task: a hard
// subtractive rectangle over the left half.
TEST_F(OverlayTextureTasks, GeometryWeightZeroKeepsSource)
{
    const int w = 37, h = 23;
    SlotTexture tex(11, 16, 16);
    RZ_LaunchGuard guard;
    Picture16 src = CheckPicture(w, h);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0.0f}, {0.2f}, {0.8f}, {0.5f}, {0.0f, 100.0f}});
    SetGeometry(&rec, 5, LeftHalfSubtractiveSet());
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RZ_calcPixelStructureCrack(w, h, src.data(), dst.data(), 6, 6, &rec), 0);
    int changedRight = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w / 2 - 1; ++x)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(At(dst, w, x, y, ch), At(src, w, x, y, ch), 1) << x << "," << y;
        for (int x = w / 2 + 2; x < w; ++x)
            changedRight += std::abs(At(dst, w, x, y, 0) - At(src, w, x, y, 0)) > 1;
    }
    EXPECT_GT(changedRight, 0);
}

// The standing checks over every bound texture overlay of this file, each with a generated
// texture in its slot.
TEST_F(OverlayTextureTasks, StandingChecks)
{
    for (const Case& c : Cases()) {
        if (std::string(c.name).find(' ') != std::string::npos)
            continue;  // the variants of a kernel already listed
        SlotTexture tex(c.slot, c.tw, c.th);
        Rows rows = c.rows;
        rows.resize(std::max<size_t>(rows.size(), (size_t)c.comboRow + 2));
        rows[c.comboRow] = {0.0f, 100.0f};
        // The double exposure's reduced task clamps the mixed colour before the curve
        // weight, the full one after it: at contrast 1 the mix stays within 0..1 and the
        // two paths agree.
        if (c.driver == RZ_calcPixelStructureDouble)
            rows[2] = {0.5f};
        const std::string name = std::string("RZ_calcPixel") +
                                 (c.driver == RZ_calcPixelHWMotiv || c.driver == RZ_calcPixelMotiv ||
                                          c.driver == RZ_calcPixelFlags
                                      ? ""
                                      : "Structure") +
                                 c.name;
        Standing s{name.c_str(), rows, c.comboRow + 1};
        ExpectStandingChecks(s);
    }
}

// The whole-picture overlays' edge cases on the whole picture.
TEST_F(OverlayTextureTasks, WholePictureEdgeCases)
{
    const int w = 37, h = 23;
    const Picture16 src = CheckPicture(w, h);
    auto run = [&](Driver d, const Rows& rows, int comboRow) {
        Case c{"", d, 0, 0, 0, rows, comboRow, {}};
        int rc = -9;
        Picture16 out = RunCase(c, w, h, 100.0f, false, &rc);
        EXPECT_EQ(rc, 0);
        return out;
    };
    auto unchanged = [&](const Picture16& out, const char* what) {
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(out[i], src[i], 1) << what << " value " << i;
    };
    {
        // Vignette at its middle (a = 0) keeps the picture; over black texels a = 2 blackens
        // it and a = -2 triples it, capped.
        SlotTexture tex(240, 16, 16, [](int, int, uint8_t* p) { p[1] = 0; });
        unchanged(run(RZ_calcPixelStructureVignette, {{0.0f}, {0.5f}, {0.3f}, {0.2f, 0.9f}}, 4), "vignette 0");
        for (uint16_t v : run(RZ_calcPixelStructureVignette, {{0.0f}, {1.0f}, {0.0f}, {0.5f, 0.5f}}, 4))
            ASSERT_EQ(v, 0);
        const Picture16 bright = run(RZ_calcPixelStructureVignette, {{0.0f}, {0.0f}, {0.0f}, {0.5f, 0.5f}}, 4);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(bright[i], std::min(65535.0, src[i] * 3.0), 1.5) << i;
    }
    {
        // Film frame at "Intensität" 0 keeps the picture.
        SlotTexture tex(300, 16, 16);
        unchanged(run(RZ_calcPixelStructureFilmframe, {{0.0f}, {0.0f}}, 2), "film frame 0");
    }
    {
        // Double exposure where the curve weight is 0 keeps the picture.
        SlotTexture tex(281, 16, 16);
        unchanged(run(RZ_calcPixelStructureDouble,
                      {{1.0f / 11}, {1.0f}, {1.0f}, {1.0f}, {0.5f, 0.5f}, {0, 0, 0.2f, 0, 0.4f, 0, 0.6f, 0, 0.8f, 0, 1, 0}}, 6),
                  "double weight 0");
    }
    {
        // Projection: "Spiegelung" 1 shows the picture turned by 180 degrees. With a flat
        // texture (green 0) and "Perspektive" 100 % it is shown at its own size: pixel (x, y)
        // shows the source at (W - x, H - y), shaded by w = 1, plus the surface term.
        SlotTexture tex(340, 16, 16, [](int, int, uint8_t* p) { p[0] = 0, p[1] = 0; });
        const Picture16 upright = run(RZ_calcPixelStructureProjection, {{0.0f}, {1.0f}, {1.0f}, {0.0f}}, 4);
        const Picture16 turned = run(RZ_calcPixelStructureProjection, {{0.0f}, {1.0f}, {1.0f}, {1.0f}}, 4);
        for (int y = 1; y < h; ++y)
            for (int x = 1; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    // W x (x / W) may land a hair left of the column: the 14-bit weights
                    // then take 1/16384 of the neighbour.
                    ASSERT_NEAR(At(upright, w, x, y, ch), 0.9 * At(src, w, x, y, ch), 4) << x << "," << y;
                    ASSERT_NEAR(At(turned, w, x, y, ch), 0.9 * At(src, w, w - x, h - y, ch), 4) << x << "," << y;
                }
    }
}

// Projection through a filled task block: a perspective offset that makes the zoom
// negative throws the projected point outside the picture, where only the surface term
// (1 - s) x tR x w remains.
TEST_F(OverlayTextureTasks, ProjectionOutsideLeavesSurfaceTerm)
{
    const int w = 37, h = 23;
    SlotTexture tex(340, 8, 8, [](int x, int, uint8_t* p) { p[0] = (uint8_t)(100 + 10 * x), p[1] = 51; });
    Picture16 src = CheckPicture(w, h), dst(src.size(), 7);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
    ASSERT_TRUE(RZ_OverlayInit(w, h, src.data(), dst.data(), 6, 6, &rec));
    RZ_OverlayV& v = RZ_overlayV;
    v.texture = tex.texels.data();
    v.texwidth = v.texheight = 8;
    v.strength = 0.3f;
    v.depthoffset = -1.5f;  // z = 1 / (0.2 - 0.5) = -3.33
    v.mirror = 0.0f;
    TaskFuncParams tp{};
    tp.yfrom = 0;
    tp.yto = h;
    tp.params = &rec;
    tp.pv = &v;
    RZ_Task_calcPixelStructureProjectionReduced(tp);
    Scene s{w, h, &src, &tex, {{0}}, {}};
    int outside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double z = 1 / (51 * 256 / 65535.0 + 1 - 1.5);
            const double sx = (x / (double)w - 0.5) * z + 0.5, sy = (y / (double)h - 0.5) * z + 0.5;
            if (sx >= 0 && sx < 1 && sy >= 0 && sy < 1)
                continue;
            ++outside;
            const RZ_float2 t = RZ_tex2D8intBilinearRG(8, 8, tex.texels.data(), 8.0f * ((float)x / w), 8.0f * ((float)y / h));
            const double want = (1 - 0.3) * t.x * ((1 - t.y) * 0.5 + 0.5) * 65535.0;
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(At(dst, w, x, y, ch), want, 1.5) << x << "," << y;
        }
    EXPECT_GT(outside, w * h / 2);
}
