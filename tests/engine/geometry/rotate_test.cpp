// Rotation, horizon, shrink and offset against a scalar reference of their mappings, with
// the edge cases of each operator and the family's standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "geometry_fixture.h"

using namespace geomtest;

// Empty subclass of GeomTest grouping the rotation-family tests.
class GeometryRotate : public GeomTest {};

namespace {

// Fourteen-digit pi, used for the reference angles in the case table.
constexpr double kPi = 3.14159265358979;

// Source point of output pixel (x, y): centre + k x rotation by -angle + twist x r of the
// offset (the turn), or the wrap-around shift.
struct Mapping {
    // Turn covers rotation, horizon and shrink, which differ only in angle, twist and k. Shift is
    // the offset, which has no centre or scale.
    enum Kind { Turn, Shift } kind;
    double angle, twist, k, cx, cy;  // turn: r = |d| x k, angle of the offset - angle + twist r
    double ox, oy;                   // shift in pixels
};

// Always returns true: whether the point lies inside is decided by the caller. Example: with
// centre (32, 24) and k = 0.9995, pixel (0, 0) has r = 40 x 0.9995 = 39.98 and source (0.016,
// 0.012), just inside the corner.
bool SourcePoint(const Mapping& m, int x, int y, double* sx, double* sy)
{
    // A shift yields unbounded coordinates, which WrappedBilinear folds back into the picture.
    if (m.kind == Mapping::Shift) {
        *sx = x + m.ox;
        *sy = y + m.oy;
        return true;
    }
    const double dx = x - m.cx, dy = y - m.cy;
    // k < 1 shortens the offset, so the picture appears enlarged; k > 1, as in the shrink cases,
    // leaves a black border.
    const double r = std::hypot(dx, dy) * m.k;
    // The twist term adds an angle proportional to the scaled radius, so points farther out turn
    // more.
    const double a = std::atan2(dy, dx) - m.angle + m.twist * r;
    *sx = m.cx + r * std::cos(a);
    *sy = m.cy + r * std::sin(a);
    return true;
}

// label names the case in the trace, name selects the kernel, and rows and m give its record and
// the expected mapping.
struct Case {
    const char* label;
    const char* name;
    Rows rows;
    Mapping m;
};

// Pictures of the reference cases: the smooth ramp, so that the table's sine and the
// reference's differ by a few levels only.
constexpr int kW = 64, kH = 48;

// The numbers in the table follow one pattern per kernel, as the paired rows and mappings show.
// Rotation takes (v - 0.5) x 360 degrees, so 1.0 gives 180. Zoom 0.4 gives a factor of 1.4, and
// twist 0.3 gives 0.2 x 0.01. The horizon at 0.25 gives -300 arc minutes. Shrink 0 gives 50 % and
// 0.6 gives 80 %. The offset at 0.25 and 0.6 gives +0.25 of the width and -0.1 of the height.
std::vector<Case> Cases()
{
    // The centre is at half the size, 32 and 24, rather than at the middle pixel 31.5 and 23.5.
    const double cx = kW * 0.5, cy = kH * 0.5;
    return {
        {"Drehung defaults", "RZ_calcPixelRotate", {{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
         {Mapping::Turn, 0, 0, 0.9995, cx, cy, 0, 0}},
        {"Drehung 30 degrees off centre, zoom 1.4",
         "RZ_calcPixelRotate",
         {{0.5f + 30.0f / 360.0f}, {0.5f}, {0.4f}, {0.4f, 0.6f}, {0, 100}},
         {Mapping::Turn, 30 * kPi / 180, 0, 0.9995 / 1.4, kW * 0.4, kH * 0.6, 0, 0}},
        {"Drehung twist", "RZ_calcPixelRotate", {{0.5f}, {0.3f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
         {Mapping::Turn, 0, 0.2 * 0.01, 0.9995, cx, cy, 0, 0}},
        {"Drehung 180 degrees", "RZ_calcPixelRotate", {{1.0f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
         {Mapping::Turn, kPi, 0, 0.9995, cx, cy, 0, 0}},
        {"Horizont 0 arc minutes", "RZ_calcPixelHorizon", {{0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}},
         {Mapping::Turn, 0, 0, 0.9995, cx, cy, 0, 0}},
        {"Horizont -300 arc minutes, zoom 1.1", "RZ_calcPixelHorizon", {{0.25f}, {0.1f}, {0.5f, 0.5f}, {0, 100}},
         {Mapping::Turn, -300 * kPi / 10800, 0, 0.9995 / 1.1, cx, cy, 0, 0}},
        {"Motiv verkleinern 50 %", "RZ_calcPixelAddFrame", {{0.0f}, {0.5f, 0.5f}, {0, 100}},
         {Mapping::Turn, 0, 0, 0.9995 / 0.5, cx, cy, 0, 0}},
        {"Motiv verkleinern 80 % off centre", "RZ_calcPixelAddFrame", {{0.6f}, {0.3f, 0.7f}, {0, 100}},
         {Mapping::Turn, 0, 0, 0.9995 / 0.8, kW * 0.3, kH * 0.7, 0, 0}},
        {"Offset +250, -100 per mille", "RZ_calcPixelOffset", {{0.25f}, {0.6f}, {0, 100}},
         {Mapping::Shift, 0, 0, 0, 0, 0, 0.25 * kW, -0.1 * kH}},
    };
}

// Wrapped into 0..n (the offset's seamless sample).
double Wrap(double v, int n)
{
    // Loops instead of a single fmod step, so any multiple of the size, negative or positive,
    // lands in [0, n).
    while (v < 0)
        v += n;
    while (v >= n)
        v -= n;
    return v;
}

// Bilinear sampling on a torus: a point between the last column and n blends that column with
// column 0.
double WrappedBilinear(const Picture16& pic, int w, int h, int c, double x, double y)
{
    x = Wrap(x, w);
    y = Wrap(y, h);
    // The modulo makes the right and lower neighbours wrap to index 0 at the far edge.
    const int x0 = (int)x, y0 = (int)y, x1 = (x0 + 1) % w, y1 = (y0 + 1) % h;
    const double fx = x - x0, fy = y - y0;
    const double top = At(pic, w, x0, y0, c) * (1 - fx) + At(pic, w, x1, y0, c) * fx;
    const double bottom = At(pic, w, x0, y1, c) * (1 - fx) + At(pic, w, x1, y1, c) * fx;
    return top * (1 - fy) + bottom * fy;
}

}  // namespace

TEST_F(GeometryRotate, MatchesTheScalarReferenceAtProbePixels)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    for (const Case& c : Cases()) {
        // Each case is checked separately, and any failure is reported under its label.
        SCOPED_TRACE(c.label);
        const RZ_Params rec = testsupport::KernelRecord(kW, kH, c.rows);
        int rc = -9;
        const Picture16 out = RunGeom(c.name, src, kW, kH, rec, &rc);
        ASSERT_EQ(rc, 0);
        int checked = 0, black = 0;
        // Probes a 22 x 16 grid, every third pixel.
        for (int y = 0; y < kH; y += 3)
            for (int x = 0; x < kW; x += 3) {
                double sx, sy;
                SourcePoint(c.m, x, y, &sx, &sy);
                const bool shift = c.m.kind == Mapping::Shift;
                // The margin is 0.02 pixels around the half-open bounds used below.
                const double margin = 0.02;
                if (!shift && (std::fabs(sx) < margin || std::fabs(sx - kW) < margin ||
                               std::fabs(sy) < margin || std::fabs(sy - kH) < margin))
                    continue;  // on the inside test's edge: the table's sine may decide either way
                // Half-open bounds [0, kW) and [0, kH); shifts always count as inside.
                const bool inside = shift || (sx >= 0 && sx < kW && sy >= 0 && sy < kH);
                for (int ch = 0; ch < 3; ++ch) {
                    const int got = At(out, kW, x, y, ch);
                    if (!inside) {
                        ASSERT_EQ(got, 0) << "x " << x << " y " << y;
                        continue;
                    }
                    // Only the offset wraps; turned points use the plain bilinear sample.
                    const double ref = shift ? WrappedBilinear(src, kW, kH, ch, sx, sy)
                                             : Bilinear(src, kW, kH, ch, sx, sy);
                    ASSERT_NEAR(got, ref, 12.0) << "x " << x << " y " << y << " c " << ch << " at " << sx << ","
                                                << sy;
                }
                black += !inside;
                ++checked;
            }
        // At least 200 of the 352 probes must survive the margin skip.
        EXPECT_GT(checked, 200);
        // Only the 50 % case: with k = 1.999, pixel (0, 0) reaches r = 80 and source x of about
        // -32, far outside.
        if (std::string(c.label).find("50 %") != std::string::npos) {
            EXPECT_GT(black, 100) << "the shrunk picture has a black surround";
        }
    }
}

TEST_F(GeometryRotate, DefaultsAreNotTheIdentityAndHalfTurnLeavesNoBlack)
{
    const Picture16 src = CheckPicture(kW, kH);  // no black pixel
    // Defaults: enlarged by 1 / 0.9995 about the centre, the corners sample just inside.
    for (const char* name : {"RZ_calcPixelRotate", "RZ_calcPixelHorizon"}) {
        // Rotate takes one more row than Horizon, so each kernel gets its own neutral record.
        const bool rotate = std::string(name) == "RZ_calcPixelRotate";
        const Rows rows = rotate ? Rows{{0.5f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}
                                 : Rows{{0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}};
        const Picture16 out = RunGeom(name, src, kW, kH, testsupport::KernelRecord(kW, kH, rows));
        // Neutral still enlarges by 1 / 0.9995, so the output differs from the source.
        EXPECT_NE(out, src) << name;
        for (uint16_t v : out)
            ASSERT_NE(v, 0) << name << ": no black at the defaults";
    }
    // Strength 1.0 is 180 degrees. With k = 0.9995 the corner (0, 0) samples (63.98, 47.99), which
    // still lies inside.
    const Picture16 half = RunGeom("RZ_calcPixelRotate", src, kW, kH,
                               testsupport::KernelRecord(kW, kH, {{1.0f}, {0.5f}, {0.0f}, {0.5f, 0.5f}, {0, 100}}));
    for (uint16_t v : half)
        ASSERT_NE(v, 0) << "180 degrees map the rectangle onto itself";
    // Upside down: the middle of the top row comes from the middle of the bottom row.
    EXPECT_NEAR(At(half, kW, kW / 2, 0, 1), Bilinear(src, kW, kH, 1, kW / 2, kH - 0.012), 40);
}

TEST_F(GeometryRotate, QuarterTurnOfAWidePictureLeavesBandsThatZoomShrinks)
{
    const Picture16 src = CheckPicture(kW, kH);
    auto blackColumns = [&](float zoom) {
        // 0.75 is a quarter turn: a pixel d columns from the centre on the middle row samples d x
        // k rows away from it.
        const Picture16 out = RunGeom("RZ_calcPixelRotate", src, kW, kH,
                                  testsupport::KernelRecord(kW, kH, {{0.75f}, {0.5f}, {zoom}, {0.5f, 0.5f}, {0, 100}}));
        int n = 0;
        for (int x = 0; x < kW; ++x)
            n += At(out, kW, x, kH / 2, 0) == 0 && At(out, kW, x, kH / 2, 1) == 0;
        return n;
    };
    // Half height 24 over 0.9995: columns farther than 24 from the centre are black.
    EXPECT_NEAR(blackColumns(0.0f), 16, 1);
    // Zoom 0.2 gives k = 0.9995 / 1.2 = 0.833, so columns up to 24 / 0.833 = 28.8 from the centre
    // stay inside, about 6 black in all.
    EXPECT_NEAR(blackColumns(0.2f), 64 - 2 * 29, 2);
    // Zoom 1.0 halves k to 0.49975, so all 32 columns on each side fit within the half height.
    EXPECT_EQ(blackColumns(1.0f), 0);
}

TEST_F(GeometryRotate, OffsetIsExactAtTheMiddleAndWrapsHalfAtTheEnds)
{
    const int w = 40, h = 26;
    const Picture16 src = testsupport::NoisePicture(w, h, 9);
    auto offset = [&](float vx, float vy) {
        int rc = -9;
        const Picture16 out =
            RunGeom("RZ_calcPixelOffset", src, w, h, testsupport::KernelRecord(w, h, {{vx}, {vy}, {0, 100}}), &rc);
        EXPECT_EQ(rc, 0);
        return out;
    };
    // Per the table's pattern, 0.5 is a zero shift, so the output must match bit for bit.
    EXPECT_EQ(offset(0.5f, 0.5f), src) << "the middle is the exact identity";
    struct End {
        float vx, vy;
        int dx, dy;  // output (x, y) = source (x + dx, y + dy) wrapped
    };
    // The ends move by exactly half the width or height, a whole number of pixels, so exact
    // equality with the wrapped source is expected.
    for (const End e : {End{0.0f, 0.5f, w / 2, 0}, End{1.0f, 0.5f, -w / 2, 0}, End{0.5f, 0.0f, 0, h / 2},
                        End{0.5f, 1.0f, 0, -h / 2}}) {
        const Picture16 out = offset(e.vx, e.vy);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(At(out, w, x, y, c), At(src, w, (x + e.dx + w) % w, (y + e.dy + h) % h, c))
                        << e.vx << "," << e.vy << " at " << x << "," << y;
    }
}

TEST_F(GeometryRotate, ShrinkAtFullSizeIsNearlyTheIdentity)
{
    const Picture16 src = testsupport::RampPicture(kW, kH);
    const Picture16 out =
        RunGeom("RZ_calcPixelAddFrame", src, kW, kH, testsupport::KernelRecord(kW, kH, {{1.0f}, {0.5f, 0.5f}, {0, 100}}));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(out[i], src[i], 20) << i;  // at most 0.016 pixels off on a ramp of 1040 per pixel
}

TEST_F(GeometryRotate, GeometryAndOpacityFinishTheTurnedPicture)
{
    const Picture16 src = CheckPicture(kW, kH);
    const Rows rows = {{0.6f}, {0.5f}, {0.1f}, {0.5f, 0.5f}, {0, 100}};
    const Picture16 plain = RunGeom("RZ_calcPixelRotate", src, kW, kH, testsupport::KernelRecord(kW, kH, rows));

    RZ_Params masked = testsupport::KernelRecord(kW, kH, rows);
    // The masked run must keep the source in the left quarter and match the plain turn in the
    // right quarter. The middle, where the two regions meet, is left unchecked.
    SetGeometry(&masked, 5, LeftHalfSubtractiveSet());
    const Picture16 out = RunGeom("RZ_calcPixelRotate", src, kW, kH, masked);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c) {
                const int s = At(src, kW, x, y, c);
                if (x < kW / 4) {
                    // One-sided bound: the output may exceed the source but not fall more than one
                    // level below it.
                    ASSERT_LE(s - At(out, kW, x, y, c), 1) << "the excluded region keeps the source at " << x << "," << y;
                }
                if (x > 3 * kW / 4) {
                    ASSERT_NEAR(At(out, kW, x, y, c), At(plain, kW, x, y, c), 1) << "the rest is turned";
                }
            }

    // Changing the last row to {0, 40} must give 40 % of the turned picture over 60 % of the
    // source.
    const Picture16 half =
        RunGeom("RZ_calcPixelRotate", src, kW, kH, testsupport::KernelRecord(kW, kH, {{0.6f}, {0.5f}, {0.1f}, {0.5f, 0.5f}, {0, 40}}));
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(half[i], 0.4 * plain[i] + 0.6 * src[i], 2) << i;
}

TEST_F(GeometryRotate, StandingChecks)
{
    const Standing cases[] = {
        {"RZ_calcPixelRotate", {{0.6f}, {0.45f}, {0.2f}, {0.45f, 0.55f}, {0, 100}}, 5},
        {"RZ_calcPixelHorizon", {{0.8f}, {0.1f}, {0.5f, 0.5f}, {0, 100}}, 4},
        {"RZ_calcPixelAddFrame", {{0.7f}, {0.4f, 0.6f}, {0, 100}}, 3},
        {"RZ_calcPixelOffset", {{0.3f}, {0.8f}, {0, 100}}, 3},
    };
    for (const Standing& s : cases)
        ExpectStandingChecks(s);
    // Tall enough for several batches at 2 threads: the cancel lands between batches.
    Standing tall = cases[0];
    // A narrow, tall picture stays small in size while still having rows enough for several
    // batches.
    tall.w = 16;
    tall.h = 700;
    ExpectStandingChecks(tall);
}
