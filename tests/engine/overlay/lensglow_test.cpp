// Lens glow, lens flare and rainbow drivers: the slots they hand their drawing tasks, the
// rainbow's table, the blend task over a filled task block, and the failure and cancel paths.
#include <gtest/gtest.h>

#include <cmath>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayLens : public GeomTest {};

namespace {

using Driver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned,
                       RZ_Params*);

// The picture is always 19x13. With inPlace the driver reads and writes dst itself. Otherwise it
// reads a fresh check picture and writes only into dst.
int RunLens(Driver d, const Rows& rows, Picture16* dst, bool inPlace = false)
{
    RZ_LaunchGuard guard;
    Picture16 src = CheckPicture(19, 13);
    RZ_Params rec = testsupport::KernelRecord(19, 13, rows);
    if (inPlace)
        return d(19, 13, dst->data(), dst->data(), 6, 6, &rec);
    return d(19, 13, src.data(), dst->data(), 6, 6, &rec);
}

}  // namespace

TEST_F(OverlayLens, GlowAndFlareSlots)
{
    struct Case {
        Driver driver;
        float rays;  // "Strahlen"
        float intensity, count;
    } cases[] = {{RZ_calcPixelLensGlow, 0.2f, 0.6f, 12.4f},   {RZ_calcPixelLensGlow, 0.0f, 0.6f, 3.0f},
                 {RZ_calcPixelLensFlare, 0.0f, 1.2f, 3.0f},   {RZ_calcPixelLensFlare, 1.0f, 1.2f, 50.0f},
                 {RZ_calcPixelLensFlare, 0.15f, 1.2f, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rays);
        Picture16 dst(19 * 13 * 3, 7);
        // The rows are intensity, size, shape, rays, ray strength, centre, colour (entries 2 to 4)
        // and opacity.
        Rows rows = {{0.6f}, {0.5f}, {0.4f}, {c.rays}, {0.3f}, {0.75f, 0.35f}, {0, 0, 0.9f, 0.8f, 0.7f}, {0, 100}};
        ASSERT_EQ(RunLens(c.driver, rows, &dst), 0);
        const RZ_OverlayV& v = RZ_overlayV;
        EXPECT_NEAR(v.intensity, c.intensity, 1e-6);
        EXPECT_NEAR(v.rays, c.count, 1e-5);
        EXPECT_FLOAT_EQ(v.size, 0.5f);
        EXPECT_FLOAT_EQ(v.shape, 0.4f);
        EXPECT_FLOAT_EQ(v.raystrength, 0.3f);
        EXPECT_FLOAT_EQ(v.centre[0], 0.75f);
        EXPECT_FLOAT_EQ(v.centre[1], 0.35f);
        EXPECT_FLOAT_EQ(v.colour[0], 0.9f);
        EXPECT_FLOAT_EQ(v.colour[2], 0.7f);
        EXPECT_FALSE(dst == CheckPicture(19, 13)) << "the light is drawn";
    }
}

TEST_F(OverlayLens, RainbowSlotsAndTable)
{
    struct Case {
        float width, left, right;
        float w0, a0, a1;
    } cases[] = {{0.0f, 0.0f, 0.0f, 0.99f, 0.0f, 0.4f}, {1.0f, 1.0f, 1.0f, 0.75f, 0.4f, 0.0f},
                 {0.4f, 0.1f, 0.9f, 0.894f, 0.04f, 0.04f}};
    for (const Case& c : cases) {
        Picture16 dst(19 * 13 * 3, 7);
        Rows rows = {{0.5f}, {0.3f}, {c.width}, {c.left}, {c.right}, {0.5f, 0.6f}, {0, 100}};
        ASSERT_EQ(RunLens(RZ_calcPixelRegenbogen, rows, &dst), 0);
        EXPECT_NEAR(RZ_overlayV.inner, c.w0, 1e-6);
        EXPECT_NEAR(RZ_overlayV.arcstart, c.a0, 1e-6);
        EXPECT_NEAR(RZ_overlayV.arcend, c.a1, 1e-6);
        EXPECT_FLOAT_EQ(RZ_overlayV.radius, 0.3f);
        EXPECT_FLOAT_EQ(RZ_overlayV.centre[1], 0.6f);
    }
    // The exponent is fixed at 0.85 whatever the case, so checking the table once after the last
    // run is enough.
    for (int i : {0, 1, 255, 32768, 65534, 65535})
        EXPECT_NEAR(RZ_temp2_table[i], std::pow(i / 65535.0, 0.85), 2e-6) << i;
}

// The blend task reads the drawn picture from the destination before writing it: opacity 0
// gives back the untouched picture, 1 the drawn one, 0.5 halfway.
TEST_F(OverlayLens, BlendTaskOverFilledBlock)
{
    const int w = 5, h = 4;
    Picture16 base = CheckPicture(w, h);
    // The drawn picture is 65535 - base / 2, so it differs from base at every sample and the blend
    // weight can be seen.
    Picture16 drawnPic(base.size());
    for (size_t i = 0; i < drawnPic.size(); ++i)
        drawnPic[i] = (uint16_t)(65535 - base[i] / 2);
    for (float opacity : {0.0f, 0.5f, 1.0f}) {
        for (auto task : {RZ_Task_blendPixelLensGlow, RZ_Task_blendPixelLensFlare}) {
            Picture16 dst = drawnPic;
            RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
            // The init fills RZ_overlayTaskParams. base, layer and opacity are then set directly,
            // so the task blends these two buffers and nothing is drawn.
            ASSERT_TRUE(RZ_OverlayInit(w, h, base.data(), dst.data(), 6, 6, &rec));
            RZ_overlayV.base = base.data();
            RZ_overlayV.layer = dst.data();
            RZ_overlayV.opacity = opacity;
            TaskFuncParams tp = RZ_overlayTaskParams;
            // A single call over rows 0..h covers the whole picture.
            tp.yfrom = 0, tp.yto = h;
            task(tp);
            for (size_t i = 0; i < base.size(); ++i)
                EXPECT_NEAR(dst[i], base[i] * (1 - opacity) + drawnPic[i] * opacity, 1.5) << opacity << " " << i;
        }
    }
}

TEST_F(OverlayLens, FailureAndCancelLeaveDestinationUntouched)
{
    const Picture16 untouched(19 * 13 * 3, 7);
    for (Driver d : {RZ_calcPixelLensGlow, RZ_calcPixelLensFlare}) {
        Picture16 dst = untouched;
        // While RZ_FrameFailAllocation(1) is in force, both drivers must return -1 with dst still
        // at its fill of 7. It is reset to 0 before any further run.
        RZ_FrameFailAllocation(1);
        EXPECT_EQ(RunLens(d, {{0.6f}, {0.5f}, {0.5f}, {0.2f}, {0.3f}, {0.5f, 0.5f}, {}, {0, 40}}, &dst), -1);
        RZ_FrameFailAllocation(0);
        EXPECT_TRUE(dst == untouched);
        {
            // Under a cancel request the driver still returns 0, but nothing reaches the
            // destination.
            testsupport::CancelRequestScope cancel;
            EXPECT_EQ(RunLens(d, {{0.6f}}, &dst), 0);
        }
        EXPECT_TRUE(dst == untouched);
        // Opacity 0 in place: the untouched picture comes back (up to truncation).
        Picture16 pic = CheckPicture(19, 13);
        // In place with opacity 0, the picture must come back within one level of the check
        // picture it started as.
        EXPECT_EQ(RunLens(d, {{0.6f}, {0.5f}, {0.5f}, {0.2f}, {0.3f}, {0.5f, 0.5f}, {}, {0, 0}}, &pic, true), 0);
        const Picture16 ref = CheckPicture(19, 13);
        for (size_t i = 0; i < pic.size(); ++i)
            ASSERT_NEAR(pic[i], ref[i], 1) << i;
    }
}
