// Light structures: the hue and saturation shift, the Pre1 tables and the row tasks of
// light, glow, firework and spot through a filled task block, against scalar references.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RZ_interpol.h"
#include "core/RZ_prepass.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayLight : public GeomTest {};

namespace {

// The tasks take their working state through pv, the shared RZ_overlayV, so the tests set its
// fields before calling a task. For the Pre1 tasks the range is read as table indices, not rows.
TaskFuncParams Band(int from, int to, RZ_Params* p)
{
    TaskFuncParams tp{};
    tp.yfrom = from;
    tp.yto = to;
    tp.params = p;
    tp.pv = &RZ_overlayV;
    return tp;
}

// HSV shift in double precision, written from the colour rules (hue in degrees).
void ShiftRef(const double c[3], double hs, double ss, double out[3])
{
    // M and n are the largest and smallest channels; their difference d drives both hue and
    // saturation.
    const double M = std::max(c[0], std::max(c[1], c[2])), n = std::min(c[0], std::min(c[1], c[2]));
    double d = M - n;
    // Grey pixels would divide by zero; with d = 0.001, grey 0.5 gets hue 0 and saturation 0.002.
    if (d <= 0)
        d = 0.001;
    double H = 0, S = 0, V = 0;
    // Black leaves H, S and V at 0, so the result is black whatever the shift.
    if (M > 0) {
        S = d / M;
        // V is clamped to 1, so brighter than white inputs come out at full value.
        V = std::min(M, 1.0);
        // The hue sector follows the largest channel, with red checked first on ties, then green.
        H = c[0] == M ? 60 * (c[1] - c[2]) / d : c[1] == M ? 60 * ((c[2] - c[0]) / d + 2) : 60 * ((c[0] - c[1]) / d + 4);
        if (H < 0)
            H += 360;
    }
    // Saturation is moved and then clamped to [0.001, 1]; for ss = -1 this gives 0.001, which
    // yields the 0.8*0.999 checked for the grey case further down.
    S = std::min(1.0, std::max(0.001, S + ss));
    // hs is a fraction of a full turn, so ±0.5 is 180 degrees; the two checks after it wrap H back
    // into [0, 360).
    H += 360 * hs;
    if (H < 0)
        H += 360;
    if (H >= 360)
        H -= 360;
    // H is in [0, 360), so k runs from 0 to 5 and indexes the six sectors.
    const int k = (int)std::floor(H / 60);
    const double f = H / 60 - k, p = V * (1 - S), q = V * (1 - S * f), t = V * (1 - S * (1 - f));
    const double sectors[6][3] = {{V, t, p}, {q, V, p}, {p, V, t}, {p, q, V}, {t, p, V}, {V, p, q}};
    for (int i = 0; i < 3; ++i)
        out[i] = sectors[k][i];
    // Raising the saturation blends the result back toward the input, weighted by roughly the mean
    // channel; for (0.9, 0.3, 0.5) that weight is about 0.567.
    if (ss > 0) {
        const double a = (c[0] + c[1] + c[2]) * 0.33333;
        for (int i = 0; i < 3; ++i)
            out[i] = out[i] * (1 - a) + c[i] * a;
    }
}

// A 16-bit value that the float round trip lowers by one: a pixel that keeps it was never
// converted.
uint16_t LossyValue()
{
    // Returns the first 16-bit value that the float round trip lowers, or 0 if none does.
    for (int v = 1; v < 65536; ++v)
        if ((int)(65535.0f * ((float)v * RZ_FRAME_TOFLOAT)) != v)
            return (uint16_t)v;
    return 0;
}

// The check picture with its first pixel at lossy values.
Picture16 LightPicture(int w, int h)
{
    Picture16 pic = CheckPicture(w, h);
    // Any conversion of pixel 0 would lower these values, so the exact-equality checks below can
    // tell that it was never converted.
    pic[0] = pic[1] = pic[2] = LossyValue();
    return pic;
}

}  // namespace

TEST_F(OverlayLight, ShiftTurnsHueAndMovesSaturation)
{
    // The cases cover both turn directions, pure red, saturation up and down, black and grey.
    struct Case {
        double c[3];
        float hs, ss;
    } cases[] = {{{0.9, 0.3, 0.5}, 0.5f, 0.0f},  {{0.9, 0.3, 0.5}, -0.5f, 0.0f}, {{1, 0, 0}, 0.5f, 0.0f},
                 {{0.2, 0.4, 0.8}, 0.25f, 0.0f}, {{0.9, 0.3, 0.5}, 0.0f, 1.0f},  {{0.8, 0.2, 0.2}, 0.0f, -1.0f},
                 {{0, 0, 0}, 0.3f, 0.5f},        {{0.5, 0.5, 0.5}, 0.1f, 0.5f},  {{0.1, 0.7, 0.3}, -0.2f, 0.4f}};
    for (const Case& c : cases) {
        double ref[3];
        ShiftRef(c.c, c.hs, c.ss, ref);
        // The shift runs in float, so it is compared against the double reference with a tolerance
        // of 2e-5.
        const RZ_float3 got = RZ_OverlayShiftColour(RZ_float3{(float)c.c[0], (float)c.c[1], (float)c.c[2]}, c.hs, c.ss);
        EXPECT_NEAR(got.x, ref[0], 2e-5) << c.c[0] << " " << c.hs << " " << c.ss;
        EXPECT_NEAR(got.y, ref[1], 2e-5) << c.c[0] << " " << c.hs << " " << c.ss;
        EXPECT_NEAR(got.z, ref[2], 2e-5) << c.c[0] << " " << c.hs << " " << c.ss;
    }
    // Half a turn either way gives the complementary colour; -1 saturation almost grey.
    const RZ_float3 cyan = RZ_OverlayShiftColour(RZ_float3{1, 0, 0}, 0.5f, 0.0f);
    EXPECT_NEAR(cyan.x, 0.0f, 1e-6);
    EXPECT_NEAR(cyan.y, 1.0f, 1e-6);
    EXPECT_NEAR(cyan.z, 1.0f, 1e-6);
    const RZ_float3 grey = RZ_OverlayShiftColour(RZ_float3{0.8f, 0.2f, 0.2f}, 0.0f, -1.0f);
    EXPECT_NEAR(grey.y, 0.8f * 0.999f, 1e-5);
}

TEST_F(OverlayLight, Pre1TablesMatchScalarReference)
{
    Picture16 pic = CheckPicture(4, 4);
    const std::vector<float> curve5 = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f, 0.2f, 0.8f, 0.5f, 1, 1};
    const std::vector<float> curve7 = {0, 1, 0.2f, 0.8f, 0.4f, 0.1f, 0.6f, 0.4f, 0.8f, 0.7f, 1, 0};
    // Only rows 5 and 7 carry curves; every other row is 0.
    RZ_Params rec = testsupport::KernelRecord(4, 4, {{0}, {0}, {0}, {0}, {0}, curve5, {0}, curve7});
    // RZ_OverlayInit takes the record and must succeed before any task runs on the shared state.
    ASSERT_TRUE(RZ_OverlayInit(4, 4, pic.data(), pic.data(), 6, 6, &rec));
    const int probes[] = {0, 1, 255, 32768, 65534, 65535};
    // A cubic spline through six knots: x = 0, k[2], k[4], k[6], k[8], 1 and y = k[1], k[3], k[5],
    // k[7], k[9], k[11], at the 16-bit index scaled to 0..1.
    auto curve = [](const std::vector<float>& k, int i) {
        return RZ_cubicSpline(1, i / 65535.0f, 0, k[2], k[4], k[6], k[8], 1, k[1], k[3], k[5], k[7], k[9], k[11]);
    };
    // The exponent is set on the shared state first because the Pre1 tasks read it while filling
    // their tables.
    RZ_overlayV.exponent = 2.2f;
    // The light's Pre1 builds RZ_temp2_table from the row 5 curve.
    RZ_TaskPre1_calcPixelStructureLight(Band(0, 65536, &rec));
    for (int i : probes)
        EXPECT_NEAR(RZ_temp2_table[i], curve(curve5, i), 1e-4) << i;
    // The glow's Pre1 rebuilds RZ_temp2_table from the row 7 curve and fills RZ_temp_table with x
    // to the exponent.
    RZ_TaskPre1_calcPixelStructureGlow(Band(0, 65536, &rec));
    for (int i : probes) {
        EXPECT_NEAR(RZ_temp2_table[i], curve(curve7, i), 1e-4) << i;
        EXPECT_NEAR(RZ_temp_table[i], std::pow(i / 65535.0, 2.2), 1e-6) << i;
    }
    RZ_overlayV.exponent = 1.7f;
    // The firework's Pre1 only covers indices 100 up to 40000.
    RZ_TaskPre1_calcPixelStructureFirework(Band(100, 40000, &rec));
    EXPECT_NEAR(RZ_temp_table[100], std::pow(100 / 65535.0, 1.7), 1e-6);
    EXPECT_NEAR(RZ_temp_table[65535], 1.0, 1e-6) << "outside the range: left as the glow filled it";
    RZ_overlayV.exponent = 3.0f;
    // The spot's Pre1 fills the integer table with 65535*x^3, checked to within 1 for rounding.
    RZ_TaskPre1_calcPixelStructureSpot(Band(0, 65536, &rec));
    for (int i : probes)
        EXPECT_NEAR(RZ_itemp_table[i], std::pow(i / 65535.0, 3.0) * 65535.0, 1.0) << i;
}

// Each row task over a small picture against its per-pixel formula: reduced directly,
// full at layer type 0 / opacity 100 (the same up to truncation) and with half opacity.
TEST_F(OverlayLight, RowTasksMatchScalarReference)
{
    const int w = 7, h = 5;
    Picture16 pic = LightPicture(w, h);
    Picture16 light(pic.size());
    // The factor 7919 spreads the values across the picture; i = 1 gives 7919 and i = 9 wraps to
    // 5735.
    for (size_t i = 0; i < light.size(); ++i)
        light[i] = (uint16_t)((i * 7919) % 65536);
    for (int c = 0; c < 3; ++c)
        light[c] = 0;  // pixel (0, 0): no light
    // A 4 x 3 RGB texture, read only by the light case.
    Picture16 tex(4 * 3 * 3);
    for (size_t i = 0; i < tex.size(); ++i)
        tex[i] = (uint16_t)(5000 * i);
    // Knots with y = x, so the mask and curve tables follow the input almost exactly.
    const std::vector<float> ramp = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};

    struct Case {
        const char* name;
        void (*reduced)(TaskFuncParams);
        void (*full)(TaskFuncParams);
        void (*pre1)(TaskFuncParams);
        bool black;  // the black light pixel leaves (0, 0) as it was
    } cases[] = {
        {"light", RZ_Task_calcPixelStructureLightReduced, RZ_Task_calcPixelStructureLight,
         RZ_TaskPre1_calcPixelStructureLight, false},
        {"glow", RZ_Task_calcPixelStructureGlowReduced, RZ_Task_calcPixelStructureGlow,
         RZ_TaskPre1_calcPixelStructureGlow, true},
        {"firework", RZ_Task_calcPixelStructureFireworkReduced, RZ_Task_calcPixelStructureFirework,
         RZ_TaskPre1_calcPixelStructureFirework, true},
        {"spot", RZ_Task_calcPixelStructureSpotReduced, RZ_Task_calcPixelStructureSpot,
         RZ_TaskPre1_calcPixelStructureSpot, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}, {0}, {0}, {0}, {0}, ramp, {0}, ramp, {0, 50}});
        // Filled with 7, so any pixel the task does not write shows up.
        Picture16 out(pic.size(), 7);
        ASSERT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
        // These fields are set after RZ_OverlayInit and before the Pre1 call, since Pre1 reads the
        // exponent and the row tasks read the rest.
        RZ_OverlayV& v = RZ_overlayV;
        v.strength = 0.8f;
        v.hueshift = 0.2f;
        v.satshift = 0.3f;
        v.exponent = 1.8f;
        v.colour[0] = 1.0f, v.colour[1] = 0.5f, v.colour[2] = 0.25f;
        v.layer = light.data();
        v.texture = tex.data();
        v.texwidth = 4, v.texheight = 3;
        v.texpos[0] = 0.3f, v.texpos[1] = 0.7f;
        // The tables must be filled over the whole 16-bit index range before the row task looks
        // them up.
        c.pre1(Band(0, 65536, &rec));
        c.reduced(Band(0, h, &rec));

        auto effect = [&](int x, int y, int ch) -> double {
            const uint16_t* P16 = &pic[((size_t)y * w + x) * 3];
            const double P = P16[ch] * (double)RZ_FRAME_TOFLOAT;
            const RZ_float3 Pf = RZ_FrameReadPixel(P16);
            const double lum = rec.lumr * Pf.x + rec.lumg * Pf.y + rec.lumb * Pf.z;
            // K is the row 7 mask curve read at the pixel's luminance; with the ramp, K is close
            // to the luminance itself.
            const double K = RZ_temp2_table[(int)(lum * 65535.0f) & 0xffff];
            const RZ_float3 G = RZ_FrameReadPixel(&light[((size_t)y * w + x) * 3]);
            const double s = v.strength;
            double r;
            if (std::string(c.name) == "light") {
                // The light maps the picture onto half the texture, offset by texpos; at pixel (0,
                // 0) that gives tx = 0.35*4 = 1.4 and ty = 0.15*3 = 0.45.
                const float tx = ((float)x * (1.0f / w) * 0.5f + 0.5f * (1.0f - 0.3f)) * 4.0f;
                const float ty = ((float)y / h * 0.5f + 0.5f * (1.0f - 0.7f)) * 3.0f;
                const RZ_float3 T = RZ_tex2D16intBilinear(4, 3, tex.data(), tx, ty);
                const double t[3] = {T.x, T.y, T.z};
                double L[3];
                // The texture colour gets the same 0.2 hue and 0.3 saturation shift that was set
                // in RZ_overlayV.
                ShiftRef(t, 0.2, 0.3, L);
                r = P + K * s * L[ch];
            } else if (std::string(c.name) == "spot") {
                const double g[3] = {G.x, G.y, G.z};
                // The spot has no mask term: the light times the colour times the strength is
                // added to the picture.
                r = P + g[ch] * v.colour[ch] * s;
            } else {
                const double g[3] = {G.x, G.y, G.z};
                double F[3] = {0, 0, 0};
                // Black light leaves F at 0, so sf = 0 and lit reduces to P, which is why those
                // cases keep pixel (0, 0).
                if (G.x > 0 || G.y > 0 || G.z > 0)
                    ShiftRef(g, 0.2, 0.3, F);
                const double sf = s * F[ch];
                // The same lit formula as PowerPassRef, but raised to the exponent from the exact
                // 16-bit value.
                const double lit = (1 - sf) * P + sf * std::pow(P16[ch] / 65535.0, 1.8) + sf;
                // The glow blends toward lit by the mask K; the firework takes lit directly.
                r = std::string(c.name) == "glow" ? P * (1 - K) + lit * K : lit;
            }
            return std::min(r, 1.0);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_NEAR(out[((size_t)y * w + x) * 3 + ch], effect(x, y, ch) * 65535.0, 2.0)
                        << x << "," << y << "," << ch;
        // Only the tasks whose effect is zero under black light must leave the lossy pixel exactly
        // as it was.
        if (c.black) {
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out[ch], pic[ch]) << "black light pixel";
        }
        // Full task at the plain layer equals the reduced one up to truncation; at opacity
        // 50 % it lies halfway between the picture and the effect.
        Picture16 full(pic.size(), 7);
        // The full task writes into its own buffer, so the reduced result in out stays available
        // for comparison.
        v.destination = full.data();
        c.full(Band(0, h, &rec));
        for (size_t i = 0; i < pic.size(); ++i)
            EXPECT_NEAR(full[i], out[i], 1.0) << i;
        // Opacity is set directly on the shared state, after the full run at the record's
        // settings.
        v.opacity = 0.5f;
        c.full(Band(0, h, &rec));
        for (size_t i = 0; i < pic.size(); ++i)
            EXPECT_NEAR(full[i], (out[i] + pic[i]) / 2.0, 2.0) << i;
    }
}

// The mask curve decides: 0 keeps the picture exactly, 1 gives the whole light; spot with
// the colour black or strength 0 keeps the picture.
TEST_F(OverlayLight, MaskAndSpotNeutralSettingsKeepThePicture)
{
    const int w = 6, h = 4;
    Picture16 pic = LightPicture(w, h);
    // A uniform, non-black light, so every pixel is exposed to the effect.
    Picture16 light(pic.size(), 40000);
    const std::vector<float> zero = {0, 0, 0.2f, 0, 0.4f, 0, 0.6f, 0, 0.8f, 0, 1, 0};
    const std::vector<float> one = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int masked = 0; masked < 2; ++masked) {
        // Only row 7, the mask curve, differs between the two passes.
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}, {0}, {0}, {0}, {0}, {0}, {0}, masked ? zero : one});
        Picture16 out(pic.size(), 7), fire(pic.size(), 7);
        ASSERT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
        RZ_overlayV.layer = light.data();
        RZ_overlayV.strength = 0.6f;
        RZ_overlayV.exponent = 1.5f;
        // The glow's Pre1 builds both the mask table and the power table; the firework task below
        // reuses that power table without calling its own Pre1.
        RZ_TaskPre1_calcPixelStructureGlow(Band(0, 65536, &rec));
        RZ_Task_calcPixelStructureGlowReduced(Band(0, h, &rec));
        // Redirects the output so the firework fills fire while out keeps the glow's result.
        RZ_overlayV.destination = fire.data();
        RZ_Task_calcPixelStructureFireworkReduced(Band(0, h, &rec));
        if (masked)
            EXPECT_TRUE(out == pic) << "mask curve 0";
        else
            EXPECT_TRUE(out == fire) << "mask curve 1 equals the unmasked firework";
    }
    // Strength 0 runs first with the colour the overlay was set up with; strength 1 is then made
    // neutral by a black colour.
    for (float strength : {0.0f, 1.0f}) {
        // A single row is enough here, since the spot task reads its strength and colour from the
        // shared state set below.
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
        Picture16 out(pic.size(), 7);
        ASSERT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
        RZ_overlayV.layer = light.data();
        RZ_overlayV.strength = strength;
        if (strength > 0.0f)
            RZ_overlayV.colour[0] = RZ_overlayV.colour[1] = RZ_overlayV.colour[2] = 0.0f;
        RZ_Task_calcPixelStructureSpotReduced(Band(0, h, &rec));
        EXPECT_TRUE(out == pic) << strength;
    }
}
