// RAW geometry mapping: neutral settings, the automatic crop, the rotation against the
// "Drehung" kernel, black outside, the narrow picture, and the standing checks.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/RZ_rawgeometry.h"
#include "geometry_fixture.h"

using namespace geomtest;

class GeometryRaw : public GeomTest {};

namespace {

constexpr int kW = 64, kH = 48;

// Rows of the RAW geometry: everything neutral unless changed.
Rows RawRows(float lens = 0.5f, float rotation = 0.5f, float crop = 0.0f, float vkey = 0.5f)
{
    return {{lens}, {vkey}, {0.5f}, {rotation}, {0.0f}, {0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {crop},
            {0.5f, 0.5f, 0.5f, 0.5f}};
}

int BlackPixels(const Picture16& p, bool borderOnly)
{
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (borderOnly && x != 0 && y != 0 && x != kW - 1 && y != kH - 1)
                continue;
            n += At(p, kW, x, y, 0) == 0 && At(p, kW, x, y, 1) == 0 && At(p, kW, x, y, 2) == 0;
        }
    return n;
}

}  // namespace

TEST_F(GeometryRaw, NeutralZoomsInSlightlyAndAutoCropSettlesJustAboveTheFactor)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    int rc = -9;
    const Picture16 out = RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH, testsupport::KernelRecord(kW, kH, RawRows()), &rc);
    ASSERT_EQ(rc, 0);
    EXPECT_FLOAT_EQ(RZ_RAWGeometryBaseZoom(), 1.0f);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(At(out, kW, x, y, c),
                            Bilinear(src, kW, kH, c, kW / 2 + (x - kW / 2) * 0.9995, kH / 2 + (y - kH / 2) * 0.9995), 12)
                    << x << "," << y;
    EXPECT_EQ(BlackPixels(CheckPicture(kW, kH), false), 0);
    EXPECT_EQ(BlackPixels(RunGeom("RZ_calcPixelRAWGeometry", CheckPicture(kW, kH), kW, kH,
                                  testsupport::KernelRecord(kW, kH, RawRows())),
                          false),
              0)
        << "neutral leaves no black pixel";

    RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH, testsupport::KernelRecord(kW, kH, RawRows(0.5f, 0.5f, 1.0f)));
    EXPECT_GT(RZ_RAWGeometryBaseZoom(), 0.9995f);
    EXPECT_LT(RZ_RAWGeometryBaseZoom(), 0.99955f);
}

TEST_F(GeometryRaw, StrongBarrelLeavesBlackUnlessCropped)
{
    const Picture16 src = CheckPicture(kW, kH);
    const Picture16 plain = RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH, testsupport::KernelRecord(kW, kH, RawRows(0.0f)));
    EXPECT_GT(BlackPixels(plain, true), 0) << "points outside give 0";
    const Picture16 cropped =
        RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH, testsupport::KernelRecord(kW, kH, RawRows(0.0f, 0.5f, 1.0f)));
    EXPECT_EQ(BlackPixels(cropped, false), 0) << "auto crop keeps every border pixel inside";
    EXPECT_GT(RZ_RAWGeometryBaseZoom(), 1.0f);
    // A strong keystone likewise.
    const Picture16 keystone =
        RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH, testsupport::KernelRecord(kW, kH, RawRows(0.5f, 0.5f, 0.0f, 1.0f)));
    EXPECT_GT(BlackPixels(keystone, true), 0);
    EXPECT_EQ(BlackPixels(RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH,
                                  testsupport::KernelRecord(kW, kH, RawRows(0.5f, 0.5f, 1.0f, 1.0f))),
                          false),
              0);
}

TEST_F(GeometryRaw, RotationTurnsLikeTheRotationKernel)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    const float p3 = 0.8f;  // (0.8 - 0.5) / 9 of a turn: 12 degrees
    const Picture16 raw =
        RunGeom("RZ_calcPixelRAWGeometry", src, kW, kH, testsupport::KernelRecord(kW, kH, RawRows(0.5f, p3)));
    const Picture16 turned = RunGeom("RZ_calcPixelRotate", src, kW, kH,
                                     testsupport::KernelRecord(kW, kH, {{0.5f + (p3 - 0.5f) / 9.0f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}));
    int compared = 0;
    for (int y = 1; y < kH - 1; ++y)
        for (int x = 1; x < kW - 1; ++x) {
            if (At(raw, kW, x, y, 1) == 0 || At(turned, kW, x, y, 1) == 0)
                continue;  // outside in either (their edge tests differ by a column)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(At(raw, kW, x, y, c), At(turned, kW, x, y, c), 16) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, kW * kH / 2);
    EXPECT_GT(BlackPixels(raw, true), 0) << "a turn without crop leaves black corners";
}

TEST_F(GeometryRaw, NarrowPictureIsCopiedAndStandingChecks)
{
    const Picture16 column = testsupport::NoisePicture(1, 9, 3);
    int rc = -9;
    EXPECT_EQ(RunGeom("RZ_calcPixelRAWGeometry", column, 1, 9, testsupport::KernelRecord(1, 9, RawRows(0.2f)), &rc), column);
    EXPECT_EQ(rc, 0);
    ExpectStandingChecks({"RZ_calcPixelRAWGeometry", RawRows(0.3f, 0.6f, 1.0f, 0.6f), -1});
    ExpectStandingChecks({"RZ_calcPixelRAWGeometry", RawRows(0.7f, 0.45f, 0.0f), -1, 40, 300});
}

TEST_F(GeometryRaw, AutoCropZoomIsPinnedWithOneAndManyThreads)
{
    // Zooms the automatic crop settles on, taken from the band-by-band search over the
    // whole border: a faster search must land on the very same float at every thread
    // count (a corner, the top and bottom rows or the side columns decide these cases).
    struct Case {
        int w, h;
        Rows rows;
        float zoom;
    };
    Rows wideAspect = RawRows(1.0f, 0.5f, 1.0f);
    wideAspect[5][0] = 0.0f;
    const Case cases[] = {
        {kW, kH, RawRows(0.0f, 0.5f, 1.0f), 1.38764f},              // strong barrel
        {kW, kH, RawRows(1.0f, 0.5f, 1.0f), 1.01029015f},           // strong pincushion
        {kW, kH, RawRows(0.5f, 0.8f, 1.0f), 1.26679039f},           // rotation
        {kW, kH, RawRows(0.5f, 0.5f, 1.0f, 1.0f), 1.28704643f},     // keystone
        {97, 31, RawRows(0.7f, 0.55f, 1.0f, 0.2f), 1.11237144f},    // wide, all at once
        {23, 90, RawRows(0.3f, 0.45f, 1.0f, 0.65f), 2.12339973f},   // tall
        {kW, kH, wideAspect, 1.07077217f},  // pincushion, aspect: a side column decides
        {40, 1, RawRows(0.2f, 0.6f, 1.0f), 5.01f},  // one row: nothing fits, the first step stays
    };
    for (const Case& c : cases)
        for (int threads : {1, 8}) {
            RZ_idealThreadCount = threads;
            const Picture16 src = CheckPicture(c.w, c.h);
            RunGeom("RZ_calcPixelRAWGeometry", src, c.w, c.h, testsupport::KernelRecord(c.w, c.h, c.rows));
            EXPECT_EQ(RZ_RAWGeometryBaseZoom(), c.zoom) << c.w << " x " << c.h << ", " << threads << " threads";
        }
}
