// Frame border and Mandelbrot drivers: the slots they hand to their drawing tasks, the
// border's corner table against a scalar reference, and the standing checks of the bound
// Mandelbrot kernel.
#include <gtest/gtest.h>

#include <cmath>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayFrame : public GeomTest {};

namespace {

// Runs a driver directly on a small flat picture.
int RunDirect(int (*driver)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned,
                            unsigned, RZ_Params*),
              const Rows& rows, int w = 9, int h = 7)
{
    // Each run uses its own guard, a flat 9x7 source with channels 1000, 2000 and 3000, and a
    // destination filled with 7. The picture that gets written is thrown away, so callers check
    // only the returned code and the RZ_overlayV slots the driver set.
    RZ_LaunchGuard guard;
    Picture16 src = testsupport::FlatPicture(w, h, 1000, 2000, 3000);
    Picture16 dst(src.size(), 7);
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    return driver((unsigned)w, (unsigned)h, src.data(), dst.data(), 6, 6, &rec);
}

}  // namespace

TEST_F(OverlayFrame, BorderCornerExponentWidthAndTable)
{
    struct Case {
        float rounding, width;
        float k, b;
    } cases[] = {{0.0f, 0.0f, 0.1f, 0.001f}, {1.0f, 1.0f, 0.35f, 0.321f}, {0.4f, 0.05f, 0.2f, 0.017f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounding);
        // The rows are rounding, width, a colour row whose entries 2 to 4 become colour[0..2], and
        // opacity {0, 100}.
        Rows rows = {{c.rounding}, {c.width}, {0, 0, 0.25f, 0.5f, 0.75f}, {0, 100}};
        ASSERT_EQ(RunDirect(&RZ_calcPixelBorder, rows), 0);
        // The cases give corner = 0.1 + 0.25 * rounding and border = 0.001 + 0.32 * width. For
        // example, rounding 0.4 gives 0.2, and width 0.05 gives 0.001 + 0.016 = 0.017.
        EXPECT_NEAR(RZ_overlayV.corner, c.k, 1e-6);
        EXPECT_NEAR(RZ_overlayV.border, c.b, 1e-6);
        EXPECT_FLOAT_EQ(RZ_overlayV.colour[0], 0.25f);
        EXPECT_FLOAT_EQ(RZ_overlayV.colour[2], 0.75f);
        // The table holds (i / 65535) ^ corner, sampled at both ends and the middle. Index 0 must
        // give 0 and index 65535 must give 1 for every exponent.
        for (int i : {0, 1, 255, 32768, 65534, 65535})
            EXPECT_NEAR(RZ_temp_table[i], std::pow(i / 65535.0, (double)c.k), 2e-6) << i;
    }
}

TEST_F(OverlayFrame, MandelbrotIterationsZoomCentreAndColour)
{
    struct Case {
        float iter, zoom, offset, x, y;
        int iterations;
        float z, cx, cy;
    } cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 16, 1.0f, -2.3f, -1.3f},
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 10000, 100.0f, 1.0f, 1.3f},
        {0.0241f, 0.0f, 0.25f, 0.5f, 0.5f, 256, 1.0f, -0.65f, 0.0f},  // the start-up picture
    };
    // The cases are linear in their rows. Iterations go 0 → 16 and 1 → 10000, and zoom goes 0 → 1
    // and 1 → 100. The centre is x = -2.3 + 3.3 * row and y = -1.3 + 2.6 * row, so (0.5, 0.5)
    // gives (-0.65, 0), the start-up picture with 256 iterations.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iterations);
        Rows rows = {{c.iter}, {c.zoom}, {c.offset}, {c.x, c.y}, {0, 0, 0.5f, 0.7f, 0.7f}, {0, 100}};
        ASSERT_EQ(RunDirect(&RZ_calcPixelMandelbrot, rows), 0);
        EXPECT_EQ(RZ_overlayV.iterations, c.iterations);
        EXPECT_NEAR(RZ_overlayV.zoom, c.z, 1e-4);
        EXPECT_NEAR(RZ_overlayV.colouroffset, 2 * c.offset, 1e-6);
        EXPECT_NEAR(RZ_overlayV.centre[0], c.cx, 1e-5);
        EXPECT_NEAR(RZ_overlayV.centre[1], c.cy, 1e-5);
        // Each colour slot is its row value plus 0.001: 0.5 becomes 0.501 and 0.7 becomes 0.701.
        EXPECT_FLOAT_EQ(RZ_overlayV.colour[0], 0.501f);
        EXPECT_FLOAT_EQ(RZ_overlayV.colour[1], 0.701f);
    }
}

TEST_F(OverlayFrame, DriversRefuseOtherPixelSizesAndMissingPictures)
{
    RZ_LaunchGuard guard;
    Picture16 pic(9 * 7 * 3, 5);
    RZ_Params rec = testsupport::KernelRecord(9, 7, {{0.5f}});
    // Pixel size 2 is refused even when source and destination are the same buffer, and a null
    // source is refused too. The buffer must keep its fill of 5 after both calls.
    EXPECT_EQ(RZ_calcPixelBorder(9, 7, pic.data(), pic.data(), 2, 2, &rec), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_calcPixelMandelbrot(9, 7, nullptr, pic.data(), 6, 6, &rec), RZ_ERR_NOBUFFER);
    EXPECT_EQ(pic, Picture16(pic.size(), 5));
}

TEST_F(OverlayFrame, MandelbrotStandingChecks)
{
    Standing s{"RZ_calcPixelMandelbrot",
               {{0.0241f}, {0.0f}, {0.25f}, {0.5f, 0.5f}, {0, 0, 0.5f, 0.7f, 0.7f}, {0, 100}},
               6};
    // Cleared so that the standing checks do not expect the Mandelbrot kernel to allocate.
    s.allocates = false;
    ExpectStandingChecks(s);
}
