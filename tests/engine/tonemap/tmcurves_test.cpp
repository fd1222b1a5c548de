// Tone curves of the local-mean tone mappers and the edge-protection slider setting.
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_lutpasses.h"
#include "tonemap/RZ_tmcurves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const RZ_float3 kLum = {0.3f, 0.59f, 0.11f};

void ExpectColour(RZ_float3 a, RZ_float3 b, float tol = 1e-6f)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(TMCurves, DampDarkAtTheLuminanceEndsAndMidGrey)
{
    const RZ_float3 b = {0.2f, 0.4f, 0.6f}, e = {0.5f, 0.3f, 0.1f};
    struct Case {
        float lum0;
        RZ_float3 want;
    } cases[] = {
        {0.0f, b},  // h = 1: color0b
        {1.0f, b},
        // h = 0: damp = 1 - 0.7 A with A = lum(e); the damped effect passes in full.
        {0.5f, RZ_TMmix(b, e, 1.0f - 0.7f * (0.3f * 0.5f + 0.59f * 0.3f + 0.11f * 0.1f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lum0);
        ExpectColour(RZ_calcTMdampdark(b, e, kLum, RZ_TM_DAMPBRIGHTNESS, c.lum0), c.want);
        RZ_float3 p = e;
        RZ_calcTMdampdark_Pointer(&b, &p, &kLum, RZ_TM_DAMPBRIGHTNESS, c.lum0);
        ExpectColour(p, c.want);
    }
    // An effect colour of luminance 1 or more keeps 30 % of the effect (before the dark
    // compression, which is 0 at mid grey).
    const RZ_float3 bright = {1.5f, 1.2f, 1.1f};
    ExpectColour(RZ_calcTMdampdark(b, bright, kLum, RZ_TM_DAMPBRIGHTNESS, 0.5f), RZ_TMmix(b, bright, 0.3f));
    // The direct damping alone agrees with it at mid grey.
    ExpectColour(RZ_calcTMdampbrightness(b, bright, kLum, RZ_TM_DAMPBRIGHTNESS), RZ_TMmix(b, bright, 0.3f));
    ExpectColour(RZ_calcTMdarkcompression(b, e, 0.0f), b);
    ExpectColour(RZ_calcTMdarkcompression(b, e, 0.5f), e);
}

TEST(TMCurves, LightCompressionTableAndDirectForm)
{
    RZ_LaunchGuard guard;
    const RZ_float3 c = {0.9f, 0.6f, 0.3f};
    for (float strength : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(strength);
        RZ_Pre_calcPixelLItable(strength);
        // Strength 0 touches only lum0 above 0.99.
        if (strength == 0.0f) {
            ExpectColour(RZ_calcTMtonecompressionfromtable(c, 0.989f, strength), c, 0.0f);
            EXPECT_NE(RZ_calcTMtonecompressionfromtable(c, 0.995f, strength).x, c.x);
        }
        for (float lum0 : {0.3f, 0.7f, 0.995f}) {
            const RZ_float3 t = RZ_calcTMtonecompressionfromtable(c, lum0, strength);
            ExpectColour(t, RZ_calcTMtonecompression(c, lum0, strength), 2e-4f);
            RZ_float3 p;
            RZ_calcTMtonecompressionfromtable_Pointer(&c, &p, lum0, strength);
            ExpectColour(p, t, 0.0f);
        }
    }
    // Strength 1 blends toward c^2 by t = lum0.
    RZ_Pre_calcPixelLItable(1.0f);
    const RZ_float3 t = RZ_calcTMtonecompressionfromtable(c, 0.5f, 1.0f);
    EXPECT_NEAR(t.x, 0.5f * 0.9f * 0.9f + 0.5f * 0.9f, 2e-4f);
}

TEST(TMCurves, EdgeProtectionTableIndexStaysInTheTable)
{
    RZ_LaunchGuard guard;
    RZ_Pre_calcPixelEPtable(0.5f, 0.8f);
    const RZ_float3 b = {0.1f, 0.2f, 0.3f}, e = {0.7f, 0.8f, 0.9f};
    // lumdist x strength 0.25: e = 1 - 0.25^0.5 x 0.8 = 0.6.
    ExpectColour(RZ_calcTMedgeprotect_table(b, e, 0.5f, 0.5f), RZ_TMmix(b, e, 0.6f), 1e-4f);
    EXPECT_NEAR(RZ_eptemp_table[65535], 0.2f, 1e-6f);
    // Products above 1 read the last entry (not a wrapped low one), negative ones the first.
    ExpectColour(RZ_calcTMedgeprotect_table(b, e, 1.0f, 1.3f), RZ_TMmix(b, e, RZ_eptemp_table[65535]), 0.0f);
    ExpectColour(RZ_calcTMedgeprotect_table(b, e, 1.0f, 1.001f), RZ_TMmix(b, e, RZ_eptemp_table[65535]), 0.0f);
    ExpectColour(RZ_calcTMedgeprotect_table(b, e, -0.5f, 1.0f), RZ_TMmix(b, e, RZ_eptemp_table[0]), 0.0f);
    // Direct form: clamped to 0..1.
    ExpectColour(RZ_calcTMedgeprotect(b, e, 0.5f, 0.5f, 0.5f, 0.8f), RZ_TMmix(b, e, 0.6f), 1e-5f);
    ExpectColour(RZ_calcTMedgeprotect(b, e, 1.0f, 1.0f, 0.5f, 3.0f), b, 0.0f);
}

TEST(TMCurves, DetailCurves)
{
    const RZ_float3 e = {0.3f, 0.4f, 0.0f};  // length 0.5
    // detail 0: unchanged; detail 1, micro 0: 1 + 1.3 lumdet; micro 1: 1 + 5 lumdet / |e|.
    ExpectColour(RZ_calcTMdetail(e, 0.2f, 0.0f, 0.7f), e);
    ExpectColour(RZ_calcTMdetail(e, 0.2f, 1.0f, 0.0f), RZ_TMscale(e, 1.26f), 1e-6f);
    ExpectColour(RZ_calcTMdetail(e, 0.2f, 1.0f, 1.0f), RZ_TMscale(e, 3.0f), 1e-5f);
    // A black effect colour stays black (no infinite 1/|e|).
    const RZ_float3 black = RZ_calcTMdetail(RZ_float3{0, 0, 0}, 0.2f, 1.0f, 1.0f);
    EXPECT_EQ(black.x, 0.0f);
    // Damping with detail at detail 0 is the plain damping.
    const RZ_float3 b = {0.2f, 0.4f, 0.6f};
    for (float lum0 : {0.1f, 0.5f, 0.9f})
        ExpectColour(RZ_calcTMdampdetdark(b, e, kLum, 0.7f, 0.3f, 0.0f, 0.5f, lum0),
                     RZ_calcTMdampdark(b, e, kLum, 0.7f, lum0), 1e-6f);
}

TEST(TMCurves, EdgeProtectionSliderSetsExponentThroughTheSettings)
{
    const float savedExp = RZ_UI_GetTMEdgeProtectExponent(), savedSlider = RZ_UI_GetTMEdgeProtectExponentSlider();
    struct Case {
        float s, exponent;
    } cases[] = {{0.0f, 1.0f}, {0.5f, 0.4695f}, {1.0f, 0.3f}};
    for (const Case& c : cases) {
        RZ_UI_SetTMEdgeProtectExponentBySliderValue(c.s);
        EXPECT_EQ(RZ_UI_GetTMEdgeProtectExponentSlider(), c.s);
        EXPECT_NEAR(RZ_UI_GetTMEdgeProtectExponent(), c.exponent, 5e-5f) << c.s;
    }
    EXPECT_EQ(RZ_UI_GetTMEdgeProtectExponent(), 1.0f - 0.7f * powf(1.0f, 0.4f));
    RZ_UI_SetTMEdgeProtectExponent(savedExp);
    RZ_UI_SetTMEdgeProtectExponentSliderValue(savedSlider);
}
