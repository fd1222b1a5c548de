// Polar light and lightning: the polar light's curtain against a one-band run of its task,
// its edge cases and standing checks (bound), the bolt's walk against a scalar reference of
// one step, its guards, and the lightning's add-glow and layer tasks through a filled block.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayPolar : public GeomTest {};

namespace {

const Rows kPolar = {{0.6f}, {0.4f}, {0.7f}, {0.3f}, {0.1f, 0.15f, 0.9f, 0.35f}, {0, 0, 0.55f, 0.98f, 0.69f}, {0, 100}};

Picture16 RunPolar(const Rows& rows, int w, int h, int* rc = nullptr)
{
    RZ_LaunchGuard guard;
    Picture16 src = CheckPicture(w, h);
    Picture16 dst(src.size(), 7);
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    const int r = RZ_calcPixelPolarLight((unsigned)w, (unsigned)h, src.data(), dst.data(), 6, 6, &rec);
    if (rc != nullptr)
        *rc = r;
    return dst;
}

}  // namespace

TEST_F(OverlayPolar, CurtainEqualsOneBandOfItsTaskAndSeedsFrequencies)
{
    const int w = 80, h = 60;
    int rc = -5;
    const Picture16 out = RunPolar(kPolar, w, h, &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_FALSE(out == CheckPicture(w, h)) << "the curtain lights some pixels";
    const float bases[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    for (int k = 0; k < 9; ++k) {
        EXPECT_GE(RZ_overlayV.freq[k], bases[k]) << k;
        EXPECT_LE(RZ_overlayV.freq[k], bases[k] * 2.25f) << k;
    }
    EXPECT_FLOAT_EQ(RZ_overlayV.steps, 10.0f * std::sqrt(64.0f * 64.0f + 12.0f * 12.0f));
    // The record as the driver left it, its task once over all rows of a fresh copy.
    Picture16 ref = CheckPicture(w, h);
    RZ_overlayV.destination = ref.data();
    TaskFuncParams tp = RZ_overlayTaskParams;
    tp.yfrom = 0, tp.yto = h;
    RZ_Task_calcPixelPolarLight(tp);
    EXPECT_TRUE(ref == out);
    // Another variant draws other frequencies.
    const float f0 = RZ_overlayV.freq[0];
    Rows other = kPolar;
    other[3] = {0.0f};
    RunPolar(other, w, h);
    EXPECT_NE(RZ_overlayV.freq[0], f0);
}

TEST_F(OverlayPolar, EdgeCases)
{
    const int w = 40, h = 30;
    const Picture16 pic = CheckPicture(w, h);
    Rows rows = kPolar;
    rows[0] = {0.0f};
    EXPECT_TRUE(RunPolar(rows, w, h) == pic) << "Intensität 0 draws nothing";
    rows = kPolar;
    rows[4] = {0.5f, 0.1f, 0.5f, 0.9f};
    EXPECT_FALSE(RunPolar(rows, w, h) == pic) << "a vertical line draws";
    rows[4] = {0.0f, 0.1f, 0.0f, 0.9f};
    rows[2] = {0.0f};  // no sideways wobble: every step on column 0
    EXPECT_TRUE(RunPolar(rows, w, h) == pic) << "column 0 never starts a strip";
}

TEST_F(OverlayPolar, StandingChecks)
{
    Standing s{"RZ_calcPixelPolarLight", kPolar, 7};
    s.reports = false;  // the polar light sends no progress
    s.prepare = [](RZ_Params* p) {
        p->p[6][0] = 0;
        p->p[6][1] = 80;
    };
    ExpectStandingChecks(s);
}

TEST_F(OverlayPolar, FlashStepMatchesScalarReference)
{
    const int w = 12, h = 10;
    std::vector<float> light((size_t)w * h * 3, 0.0f);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
    rec.previewscalingfactor = 1.0f;
    flashes = 0;
    RZ_UI_SetRandomSeed(1);
    // One step: energy 0.0015 falls below 0.001 after it; a branch is never taken (b 0).
    RZ_calcFlash(light.data(), 0, w, h, &rec, 1.0f, 2.5f, 0.0015f, 0.001f, 0.0f, 0.0f, 5.0f, 4.0f,
                 1.0f, 0.0f, 1.0f, 0.5f, 0.25f);
    EXPECT_EQ(flashes, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = x - 5, j = y - 4;
            const double q = (i * i + j * j) / (2.5 * 2.5);
            const double ref = std::abs(i) <= 2 && std::abs(j) <= 2 && q < 1 ? std::pow(1 - q, 4) * 0.0015 : 0.0;
            const float* p = &light[((size_t)y * w + x) * 3];
            EXPECT_NEAR(p[0], ref, 1e-9) << x << "," << y;
            EXPECT_NEAR(p[1], ref * 0.5, 1e-9);
            EXPECT_NEAR(p[2], ref * 0.25, 1e-9);
        }
}

TEST_F(OverlayPolar, FlashGuardsAndBranches)
{
    const int w = 64, h = 64;
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
    auto bolt = [&](float psf, float D, float E, float b0, float db, int trunk = 1) {
        std::vector<float> light((size_t)w * h * 3, 0.0f);
        rec.previewscalingfactor = psf;
        flashes = 0;
        RZ_UI_SetRandomSeed(305419896);
        RZ_calcFlash(light.data(), trunk, w, h, &rec, 2.0f, D, E, 0.01f, b0, db, 2.0f, 2.0f, 0.5f, 0.5f, 1, 1, 1);
        EXPECT_EQ(flashes, 0);
        int lit = 0;
        for (float f : light)
            lit += f > 0.0f;
        return lit;
    };
    EXPECT_EQ(bolt(0.0f, 2.0f, 1.0f, 0.0f, 0.0f), 0) << "no preview scale";
    EXPECT_EQ(bolt(-1.0f, 2.0f, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_EQ(bolt(1.0f, 0.0f, 1.0f, 0.0f, 0.0f), 0) << "radius 0";
    EXPECT_EQ(bolt(1.0f, 2.0f, 0.0005f, 0.0f, 0.0f), 0) << "no energy";
    EXPECT_GT(bolt(1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0), 0) << "a thin bolt leaves a track";
    const int plain = bolt(1.0f, 2.0f, 1.0f, 0.0f, 0.0f);
    EXPECT_GT(plain, 0);
    // Branch chance 0 and step 0 draw no branch: the walk repeats exactly; a small chance
    // forks (each fork's calls end: flashes back at 0).
    EXPECT_EQ(bolt(1.0f, 2.0f, 1.0f, 0.0f, 0.0f), plain);
    EXPECT_GT(bolt(1.0f, 2.0f, 0.3f, 0.01f, 0.0f), 0);
}

TEST_F(OverlayPolar, FlashTasksOverFilledBlock)
{
    const int w = 5, h = 3;
    Picture16 pic = CheckPicture(w, h);
    std::vector<float> light(pic.size());
    for (size_t i = 0; i < light.size(); ++i)
        light[i] = (float)(i % 7) * 0.2f;
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
    Picture16 out(pic.size(), 7);
    ASSERT_TRUE(RZ_OverlayInit(w, h, pic.data(), out.data(), 6, 6, &rec));
    RZ_overlayV.glowfactor = 0.3f;
    RZ_overlayV.lightpicture = light.data();
    TaskFuncParams tp = RZ_overlayTaskParams;
    tp.yfrom = 0, tp.yto = h;
    RZ_TaskAddGlow_calcPixelFlash(tp);
    for (size_t i = 0; i < pic.size(); ++i) {
        const double v = 0.3 * light[i] + pic[i] / 65535.0;
        EXPECT_NEAR(out[i], v > 1 ? 65535.0 : v * 65535.0, 1.0) << i;
    }
    // Layer task: halfway at 50 % opacity, no geometry weight.
    Picture16 mixed(pic.size(), 7);
    RZ_overlayV.layer = out.data();
    RZ_overlayV.destination = mixed.data();
    RZ_overlayV.opacity = 0.5f;
    RZ_TaskLayer_calcPixelFlash(tp);
    for (size_t i = 0; i < pic.size(); ++i)
        EXPECT_NEAR(mixed[i], (pic[i] + out[i]) / 2.0, 1.5) << i;
}
