// Wax, foil and soft relief against a scalar reference of the relief model, the Part's
// closed-form cases, the wax as a composite's closing step and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/painterly/RZ_relief.h"
#include "painterly_fixture.h"

using namespace painttest;

class PainterlyRelief : public geomtest::GeomTest {};

namespace {

enum Kind { Wax, Foil, Soft };

const char* Name(Kind k)
{
    return k == Wax ? "RZ_calcPixelWaxPaint" : (k == Foil ? "RZ_calcPixelPlastics" : "RZ_calcPixelSoftRelief");
}

// Rows of each kernel: radius fraction, exponent slider, light (x, y); the soft relief's
// smoothing 0 (no blur below 2000 pixels), tint t and the colour (0.47, 0.33, 0.16).
Rows ReliefRows(Kind k, float radius, float sharp, float lx, float ly, float tint = 0.5f)
{
    if (k == Soft)
        return {{radius}, {sharp}, {0.0f}, {tint}, {lx, ly}, {0, 0, 0.47f, 0.33f, 0.16f}, {0, 100}};
    return {{radius}, {sharp}, {lx, ly}, {0, 100}};
}

// The relief picture by the model in double precision: Y from the fixed-point (or half)
// luminance, the window slope with weights sign(k) r / (|k| + 1), the cosine with the light,
// the response table at the truncated index; reduced centre Y(x, y), full centre the float
// luminance of the source pixel.
Picture16 Relief(Kind kind, const Picture16& src, int w, int h, const RZ_Params& rec, bool panorama, bool full)
{
    const int r = std::max(1, (int)(50.0f * rec.p[0][0] * rec.previewscalingfactor * rec.unit_kernel_multiplier));
    const bool soft = kind == Soft;
    const double e = soft ? 1.5 * rec.p[1][0] + 0.001 : 2.0 * rec.p[1][0] + 0.001;
    const double gain = soft ? 40 : 10;
    const double lx = soft ? 0.95 * (rec.p[4][0] - 0.5) : rec.p[2][0] - 0.5;
    const double ly = soft ? 0.95 * (rec.p[4][1] - 0.5) : rec.p[2][1] - 0.5;
    const double lz = 0.1, len = std::sqrt(lx * lx + ly * ly + lz * lz);
    std::vector<double> Y((size_t)w * h);
    const int64_t kr = (int)(16384.0f * rec.lumr), kg = (int)(16384.0f * rec.lumg), kb = (int)(16384.0f * rec.lumb);
    for (size_t i = 0; i < Y.size(); ++i) {
        const int64_t l = src[i * 3] * kr + src[i * 3 + 1] * kg + src[i * 3 + 2] * kb;
        Y[i] = soft ? (double)(l >> 15) / 32768.0 : (double)(l >> 14) / 65535.0;
    }
    auto W = [r](int k) { return k == 0 ? 0.0 : (k > 0 ? r : -r) / (double)(std::abs(k) + 1); };
    const double lr = rec.lumr, lg = rec.lumg, lb = rec.lumb;
    Picture16 out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const double s[3] = {src[i * 3] / 65535.0, src[i * 3 + 1] / 65535.0, src[i * 3 + 2] / 65535.0};
            const double c = full || soft ? lr * s[0] + lg * s[1] + lb * s[2] : Y[i];
            double Gx = 0, Nx = 0, Gy = 0, Ny = 0;
            for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); ++dy) {
                double S = 0;
                int n = 0;
                const int K = rec.lx[500 + dy];
                const int a = panorama ? -K : std::max(-K, -x), b = panorama ? K : std::min(K, w - 1 - x);
                for (int dx = a; dx <= b; ++dx) {
                    const int cx = ((x + dx) % w + w) % w;
                    const double d = c - Y[(size_t)(y + dy) * w + cx];
                    Gx += d * W(dx);
                    Nx += std::abs(W(dx));
                    S += d;
                    ++n;
                }
                Gy += S * W(dy);
                Ny += n * std::abs(W(dy));
            }
            const double gx = Nx > 0 ? Gx * gain / Nx : Gx, gy = Ny > 0 ? Gy * gain / Ny : Gy;
            const double cosine = std::abs(gx * lx + gy * ly + lz) / (std::sqrt(gx * gx + gy * gy + 1) * len);
            const double f = std::pow((int)(cosine * 65535) / 65535.0, e) * (1 + e / 2);
            double v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = kind == Foil ? std::max(s[k], f) : s[k] * f;
            if (soft) {
                const double t = rec.p[3][0], C[3] = {rec.p[5][2], rec.p[5][3], rec.p[5][4]};
                auto lum = [&](const double* X) { return lr * X[0] + lg * X[1] + lb * X[2]; };
                auto dir = [&](const double* X, double* N) {
                    double q = 0;
                    for (int k = 0; k < 3; ++k)
                        q += (C[k] + X[k]) * (C[k] + X[k]);
                    for (int k = 0; k < 3; ++k)
                        N[k] = q > 0 ? (C[k] + X[k]) / std::sqrt(q) : 0.57734996;
                };
                double L[3] = {v[0], v[1], v[2]}, N[3], E[3], M[3];
                dir(L, N);
                const double g = lum(L) / (lum(N) + 0.001) * t;
                for (int k = 0; k < 3; ++k)
                    E[k] = g * N[k] + (1 - t) * L[k];
                dir(E, M);
                const double q = lum(E) / (lum(M) + 0.001) * t;
                for (int k = 0; k < 3; ++k)
                    v[k] = q * M[k] + (1 - t) * L[k];
            }
            for (int k = 0; k < 3; ++k)
                out[i * 3 + k] = (uint16_t)(int)(std::min(1.0, std::max(0.0, v[k])) * 65535.0);
        }
    return out;
}

}  // namespace

// The three kernels, reduced and full, against the model on noise pictures 1, 7 and 61
// columns wide, panorama off and on, at the defaults, a strong light, the smallest radius
// and, for the soft relief, tint 0 and 0.8.
TEST_F(PainterlyRelief, LightsTheReliefModelAtEveryPixel)
{
    struct Case {
        const char* label;
        Kind kind;
        int w, h;
        Rows rows;
        bool panorama;
    };
    const std::vector<Case> cases = {
        {"wax defaults", Wax, 61, 23, ReliefRows(Wax, 0.5f, 0.5f, 0.4f, 0.4f), false},
        {"wax panorama, light right", Wax, 61, 23, ReliefRows(Wax, 0.2f, 0.9f, 0.9f, 0.45f), true},
        {"wax 1 wide", Wax, 1, 30, ReliefRows(Wax, 0.3f, 0.5f, 0.4f, 0.4f), false},
        {"wax 7 wide panorama", Wax, 7, 30, ReliefRows(Wax, 0.3f, 0.5f, 0.4f, 0.2f), true},
        {"wax radius 1", Wax, 31, 17, ReliefRows(Wax, 0.0f, 0.7f, 0.2f, 0.6f), false},
        {"foil defaults", Foil, 61, 23, ReliefRows(Foil, 0.5f, 0.6f, 0.75f, 0.25f), false},
        {"foil 7 wide panorama", Foil, 7, 30, ReliefRows(Foil, 0.2f, 0.3f, 0.75f, 0.25f), true},
        {"soft defaults", Soft, 61, 23, ReliefRows(Soft, 0.5f, 0.75f, 0.4f, 0.4f), false},
        {"soft tint 0 panorama", Soft, 61, 23, ReliefRows(Soft, 0.3f, 0.75f, 0.4f, 0.7f, 0.0f), true},
        {"soft tint 0.8, 7 wide", Soft, 7, 30, ReliefRows(Soft, 0.3f, 0.5f, 0.6f, 0.4f, 0.8f), false},
    };
    for (const Case& c : cases)
        for (bool full : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (full ? " full" : " reduced"));
            const Picture16 pic = testsupport::NoisePicture(c.w, c.h, 11);
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
            FillOutline(&rec, (int)(50.0f * rec.p[0][0]));
            if (full)
                geomtest::SetGeometry(&rec, c.kind == Soft ? 7 : 4, geomtest::FarSubtractiveSet());
            int rc = -9;
            const Picture16 out = RunPaint(Name(c.kind), pic, c.w, c.h, rec, c.panorama, &rc);
            EXPECT_EQ(rc, 0);
            EXPECT_LE(WorstDifference(out, Relief(c.kind, pic, c.w, c.h, rec, c.panorama, full)), 2);
        }
}

// The closed forms: a flat picture under the wax defaults is scaled by f = 0.8658 (index
// 37836 of the response table); light at the centre gives a = 1 and f = 1 + e / 2: the
// foil turns the flat picture white, the wax brightens it; soft relief at tint 0 is the
// lit colour alone.
TEST_F(PainterlyRelief, FlatPictureClosedForms)
{
    const int w = 21, h = 13;
    const Picture16 flat = testsupport::FlatPicture(w, h, 40000, 30000, 20000);
    const double f = std::pow(37836 / 65535.0, 1.001) * 1.5005;
    EXPECT_NEAR(f, 0.8658, 1e-4);
    const Picture16 wax = RunPaint(Name(Wax), flat, w, h, testsupport::KernelRecord(w, h, ReliefRows(Wax, 0.5f, 0.5f, 0.4f, 0.4f)));
    EXPECT_NEAR(wax[0], 40000 * f, 1.0);
    EXPECT_NEAR(wax[2], 20000 * f, 1.0);
    EXPECT_EQ(wax[((size_t)h * w - 1) * 3 + 1], wax[1]) << "every pixel alike";
    const Picture16 foil = RunPaint(Name(Foil), flat, w, h, testsupport::KernelRecord(w, h, ReliefRows(Foil, 0.5f, 0.6f, 0.5f, 0.5f)));
    EXPECT_EQ(foil, testsupport::FlatPicture(w, h, 65535, 65535, 65535));
    const Picture16 lit = RunPaint(Name(Wax), flat, w, h, testsupport::KernelRecord(w, h, ReliefRows(Wax, 0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_EQ(lit[0], 60020) << "40000 x 1.5005";
    const Picture16 soft =
        RunPaint(Name(Soft), flat, w, h, testsupport::KernelRecord(w, h, ReliefRows(Soft, 0.5f, 0.75f, 0.5f, 0.5f, 0.0f)));
    const double fs = 1.0 + (1.5 * 0.75 + 0.001) / 2.0;
    EXPECT_NEAR(soft[2], 20000 * fs, 1.0);
}

// The wax as a composite's closing step: on a copy of another operator's record (other
// rows, another kernel's window outline) it gives the wax operator's picture with those
// rows, and the caller's record stays byte-identical.
TEST_F(PainterlyRelief, WaxStepKeepsTheCallersRecord)
{
    const int w = 47, h = 31;
    const Picture16 pic = testsupport::NoisePicture(w, h, 5);
    RZ_Params caller = testsupport::KernelRecord(w, h, {{0.9f}, {0.1f}, {0.3f}, {0.2f}, {0.7f}, {0, 100}}, 7);
    geomtest::SetGeometry(&caller, 5, geomtest::LeftHalfSubtractiveSet());
    RZ_Params before = caller;
    Picture16 step = pic;
    {
        RZ_LaunchGuard guard;
        EXPECT_EQ(RZ_PainterlyWaxStep(w, h, step.data(), &caller, 0.3f, 0.7f, 0.3f, 0.6f, 0, 80.0f, 5), 0);
    }
    EXPECT_EQ(std::memcmp(&caller, &before, sizeof(RZ_Params)), 0);
    RZ_Params op = testsupport::KernelRecord(w, h, ReliefRows(Wax, 0.3f, 0.7f, 0.3f, 0.6f));
    op.p[3][1] = 80.0f;
    std::memcpy(op.p[4], caller.p[5], sizeof(op.p[4]));
    EXPECT_EQ(step, RunPaint(Name(Wax), pic, w, h, op));
    EXPECT_NE(step, pic);
}

TEST_F(PainterlyRelief, StandingChecks)
{
    for (Kind k : {Wax, Foil, Soft}) {
        geomtest::Standing s{Name(k), ReliefRows(k, 0.3f, 0.7f, 0.3f, 0.6f), k == Soft ? 7 : 4};
        // The wax and foil full tasks take the float luminance of the pixel as the centre, the
        // reduced ones the fixed-point picture (14-bit weights, truncated): at the one-sided
        // border windows the centre's offset of up to 2e-4 tilts the slope by gain x offset,
        // which moves the light factor by about a thousandth.
        if (k != Soft)
            s.fullTolerance = 100;
        geomtest::ExpectStandingChecks(s);
    }
}
