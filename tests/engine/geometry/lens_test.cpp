// Lens correction and chromatic shift against scalar references at probe pixels, their
// edge cases, the direct call of the looks, and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "geometry_fixture.h"

using namespace geomtest;

// Empty subclass of GeomTest that only gathers the lens tests under their own fixture name.
class GeometryLens : public GeomTest {};

namespace {

// Picture size shared by the references below: the shorter side, 40, normalises the offsets in
// Offset2, so a horizontal step counts 1.5 times a vertical one.
constexpr int kW = 60, kH = 40;

// Offset from the optical centre in units of the shorter side, squared.
double Offset2(int x, int y, double cx, double cy)
{
    // Example: pixel (0, 0) with centre (0.5, 0.5) gives nx = 1.5 x -0.5 = -0.75 and ny = -0.5, so
    // the squared offset is 0.5625 + 0.25 = 0.8125.
    const double m = std::min(kW, kH), nx = (kW / m) * (x / (double)kW - cx), ny = (kH / m) * (y / (double)kH - cy);
    return nx * nx + ny * ny;
}

// Lens correction: source point of (x, y); false outside.
bool LensPoint(double v, double cx, double cy, int x, int y, double* xs, double* ys)
{
    // e is the distance of the strength from neutral 0.5, scaled to 0..1. D falls from 10 at e = 0
    // to 0.5 at e = 1, and q = e to the 4th drives the extra zoom z. Example: v = 1 gives e = 1, D
    // = 0.5 and z = 1.4, while v = 0 gives z = 1 / 1.4.
    const double e = 2 * std::fabs(v - 0.5), D = 10 - 9.5 * std::pow(e, 0.125), q = std::pow(e, 4);
    const double z = v > 0.5 ? 1 + 0.4 * q : 1 / (0.4 * q + 1);
    double k = 1;
    // At exactly 0.5, k stays 1 and q = 0 makes z = 1, so every pixel is its own source. Above
    // 0.5, k < 1 pulls samples towards the middle. Example: v = 1 at corner (0, 0) with centre 0.5
    // gives k = 0.5 / sqrt(1.0625) = 0.485, so k z = 0.679. Below 0.5, k > 1 pushes them out.
    if (v > 0.5)
        k = D / std::sqrt(Offset2(x, y, cx, cy) + D * D);
    else if (v < 0.5)
        k = std::sqrt(Offset2(x, y, cx, cy) + D * D) / D;
    *xs = (x - 0.5 * kW) * k * z + 0.5 * kW;
    *ys = (y - 0.5 * kH) * k * z + 0.5 * kH;
    // Closed bounds: a point exactly on the last row or column still counts as inside.
    return *xs >= 0 && *xs <= kW - 1 && *ys >= 0 && *ys <= kH - 1;
}

}  // namespace

TEST_F(GeometryLens, LensCorrectionMatchesTheReferenceAtProbePixels)
{
    // A smooth ramp keeps the gap between float kernel and double reference within the tolerance
    // of 12 used below.
    const Picture16 src = testsupport::RampPicture(kW, kH);
    struct Case {
        float v, cx, cy;
    };
    // Both extreme strengths, a milder one on each side of neutral, and optical centres off the
    // middle.
    for (const Case c : {Case{0.0f, 0.5f, 0.5f}, Case{0.2f, 0.3f, 0.6f}, Case{0.8f, 0.5f, 0.5f}, Case{1.0f, 0.7f, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << "strength " << c.v << " centre " << c.cx << "," << c.cy);
        // Starts at -9, not 0, so the check that follows cannot pass on a value the run never set.
        int rc = -9;
        const Picture16 out = RunGeom("RZ_calcPixelLensCorrection", src, kW, kH,
                                      testsupport::KernelRecord(kW, kH, {{c.v}, {c.cx, c.cy}, {0, 100}}), &rc);
        ASSERT_EQ(rc, 0);
        int black = 0;
        // Probes every third pixel in both directions.
        for (int y = 0; y < kH; y += 3)
            for (int x = 0; x < kW; x += 3) {
                double xs, ys;
                const bool inside = LensPoint(c.v, c.cx, c.cy, x, y, &xs, &ys);
                // Source points within 0.01 of the inside test's border are skipped, since float
                // and double arithmetic may fall on opposite sides of it.
                if (std::fabs(xs) < 0.01 || std::fabs(ys) < 0.01 || std::fabs(xs - (kW - 1)) < 0.01 ||
                    std::fabs(ys - (kH - 1)) < 0.01)
                    continue;
                for (int ch = 0; ch < 3; ++ch) {
                    // Inside points must match the bilinear reference within 12 levels. Outside
                    // points must be exactly black in every channel.
                    if (inside)
                        ASSERT_NEAR(At(out, kW, x, y, ch), Bilinear(src, kW, kH, ch, xs, ys), 12) << x << "," << y;
                    else
                        ASSERT_EQ(At(out, kW, x, y, ch), 0) << x << "," << y;
                }
                black += !inside;
            }
        // Black is demanded only at the extremes. Example: v = 0 maps corner (0, 0) with centre
        // 0.5 to k z = 2.06 / 1.4 = 1.47, which is outside the picture.
        if (c.v == 0.0f || c.v == 1.0f) {
            EXPECT_GT(black, 0) << "the strong settings leave black corners or edges";
        }
    }
}

TEST_F(GeometryLens, NeutralStrengthIsExactOnTheReducedPath)
{
    const Picture16 src = testsupport::NoisePicture(kW, kH, 4);
    // Strength 0.5 with an off-centre centre: the reference shows that the centre has no effect
    // when k = 1 and z = 1.
    const Rows rows = {{0.5f}, {0.3f, 0.7f}, {0, 100}};
    // No geometry set: the result must be the source, bit for bit.
    EXPECT_EQ(RunGeom("RZ_calcPixelLensCorrection", src, kW, kH, testsupport::KernelRecord(kW, kH, rows)), src);
    RZ_Params full = testsupport::KernelRecord(kW, kH, rows);
    // With the geometry set attached, each sample must equal the source scaled down to float,
    // multiplied by 65535 and truncated by the int cast. So the float round trip itself is what
    // gets compared, not the untouched source.
    SetGeometry(&full, 3, FarSubtractiveSet());
    const Picture16 out = RunGeom("RZ_calcPixelLensCorrection", src, kW, kH, full);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], (uint16_t)(int)(65535.0f * ((float)src[i] * 1.5259022e-05f))) << i;
}

TEST_F(GeometryLens, ChromaticShiftScalesEachChannelByItsShare)
{
    // A grey picture: equal shares give one radial zoom, so the channels stay equal.
    Picture16 grey = testsupport::RampPicture(kW, kH);
    // Samples are interleaved in threes, so this copies each pixel's first channel into the other
    // two.
    for (size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    // beugung covers zero, a middle value and the top of its range. Equal channels must result at
    // every value.
    for (float beugung : {0.0f, 0.3f, 1.0f}) {
        const Picture16 same = RunGeom("RZ_calcPixelChromaticMove", grey, kW, kH,
                                       testsupport::KernelRecord(kW, kH, {{beugung}, {0.6f}, {0.6f}, {0.6f}, {0.5f, 0.5f}, {0, 100}}));
        for (size_t i = 0; i < grey.size(); i += 3)
            ASSERT_TRUE(same[i] == same[i + 1] && same[i] == same[i + 2]) << beugung << " pixel " << i / 3;
    }
    // Defaults (red 1, green and blue 0): each channel at its own point.
    const Picture16 src = testsupport::RampPicture(kW, kH);
    // r = (v + 0.001) to the 1/8, and a adds 0.25 / r to the first channel's D only. Example: v =
    // 0.3 gives r = 0.861, a[0] = 0.29, and a green or blue D of 10 - 8 x 0.861 = 3.11.
    const double v = 0.3, r = std::pow(v + 0.001, 0.125), a[3] = {0.25 / r, 0, 0};
    const Picture16 out = RunGeom("RZ_calcPixelChromaticMove", src, kW, kH,
                                  testsupport::KernelRecord(kW, kH, {{0.3f}, {1.0f}, {0.0f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}));
    int differs = 0;
    for (int y = 0; y < kH; y += 3)
        for (int x = 0; x < kW; x += 3)
            for (int c = 0; c < 3; ++c) {
                // A larger D pulls k towards 1, so the first channel is pulled in less. Example at
                // corner (0, 0): green k = 3.11 / sqrt(9.70 + 0.81) = 0.961, giving xs = 1.18,
                // while red reaches 0.967, giving xs = 1.0.
                const double D = a[c] + 10 - 8 * r, k = D / std::sqrt(D * D + Offset2(x, y, 0.5, 0.5));
                const double xs = (x - 0.5 * kW) * k + 0.5 * kW, ys = (y - 0.5 * kH) * k + 0.5 * kH;
                ASSERT_NEAR(At(out, kW, x, y, c), Bilinear(src, kW, kH, c, xs, ys), 12) << x << "," << y << " c " << c;
                // Counts only first-channel probes whose source lies more than half a pixel away
                // horizontally, such as the corner above.
                differs += c == 0 && std::fabs(xs - x) > 0.5;
            }
    EXPECT_GT(differs, 0) << "the shift is visible at the edges";
}

TEST_F(GeometryLens, ChromaticShiftCalledDirectlyAsTheLooksDo)
{
    const Picture16 src = CheckPicture(kW, kH);
    // Rows chosen so that the direct call below fills its record with exactly these values.
    const Rows rows = {{1.0f}, {1.0f}, {0.0f}, {0.0f}, {0.4f, 0.6f}, {1, 60}};
    // Run through the named launcher; this is the reference that the direct call must reproduce.
    const Picture16 viaName = RunGeom("RZ_calcPixelChromaticMove", src, kW, kH, testsupport::KernelRecord(kW, kH, rows));
    // A record of the look's own: no launcher fields, no window outline.
    RZ_Params own;
    // Zeroing the whole record leaves every field except the rows and the scale set below at 0.
    std::memset(&own, 0, sizeof own);
    // The only field besides the rows that is set to a non-zero value.
    own.previewscalingfactor = 1.0f;
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j)
            own.p[i][j] = rows[i][j];
    // The destination is prefilled with 7 so that any pixel the call skips stands out in the
    // comparison.
    Picture16 in = src, out(src.size(), 7);
    {
        // The guard's scope closes before the checks, so the comparisons run outside it.
        RZ_LaunchGuard guard;  // the look runs inside its own launched kernel
        // Must return 0 and fill the destination just as the named run did.
        EXPECT_EQ(RZ_calcPixelChromaticMove(kW, kH, in.data(), out.data(), 6, 6, &own), 0);
    }
    EXPECT_EQ(in, src) << "the source is untouched";
    EXPECT_EQ(out, viaName) << "every pixel written as by name";
}

TEST_F(GeometryLens, StandingChecks)
{
    // In each entry the number matches how many rows that entry lists.
    const Standing cases[] = {
        {"RZ_calcPixelLensCorrection", {{0.3f}, {0.45f, 0.55f}, {0, 100}}, 3},
        {"RZ_calcPixelLensCorrection", {{0.75f}, {0.5f, 0.5f}, {0, 100}}, 3},
        {"RZ_calcPixelChromaticMove", {{0.6f}, {1.0f}, {0.2f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}, 6},
    };
    // Every case goes through the shared fixture's checks.
    for (const Standing& s : cases)
        ExpectStandingChecks(s);
}
