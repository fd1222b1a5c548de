// "3D-DepthOfField": the aperture mask, the cases where the blur keeps the picture, the
// highlight weight, the saturation ends, the depth dependence and the standing checks.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/RZ_dof.h"
#include "geometry_fixture.h"

using namespace geomtest;

class GeometryDof : public GeomTest {};

namespace {

constexpr int kW = 64, kH = 48;

// Rows of "3D-DepthOfField": slot 550 (Typ 0), depth, range, blur, angle, glow, saturation,
// precision, combo.
Rows DofRows(float tiefe, float blur, float glow = 0.0f, float saturation = 0.5f, float precision = 0.5f)
{
    return {{0.0f}, {tiefe}, {0.5f}, {blur}, {0.5f}, {glow}, {saturation}, {precision}, {0, 100}};
}

Picture16 Dof(const Picture16& src, const Picture16& depth, const Rows& rows, int* rc = nullptr)
{
    RZ_Params p = testsupport::KernelRecord(kW, kH, rows);
    AttachDepth(&p, depth, kW, kH);
    return RunGeom("RZ_calcPixel3ddof", src, kW, kH, p, rc);
}

// Mean absolute horizontal difference over a column range: the picture's detail there.
double Detail(const Picture16& p, int x0, int x1)
{
    double sum = 0;
    int n = 0;
    for (int y = 2; y < kH - 2; ++y)
        for (int x = x0; x < x1 - 1; ++x, ++n)
            sum += std::abs(At(p, kW, x + 1, y, 1) - At(p, kW, x, y, 1));
    return sum / n;
}

}  // namespace

TEST_F(GeometryDof, MaskIsTheHalfTurnedApertureWithOpenRanges)
{
    const int T = 8, U = 6;
    std::vector<uint16_t> turned((size_t)T * U * 3, 0);
    // Open (green 0x0900 and more) where column >= row + 2; row 5 fully dark.
    for (int r = 0; r < U - 1; ++r)
        for (int c = r + 2; c < T; ++c)
            turned[((size_t)r * T + c) * 3 + 1] = 0x0900 + 256 * c;
    turned[((size_t)1 * T + 0) * 3 + 1] = 0x08ff;  // below the threshold
    std::vector<unsigned char> mask((size_t)T * (U + 2), 77);
    RZ_prepare_calcPixel3ddof(turned.data(), mask.data(), T, U);
    for (int r = 0; r < U; ++r)
        for (int c = 0; c < T; ++c)
            ASSERT_EQ(mask[(size_t)r * T + c], turned[((size_t)(U - 1 - r) * T + (T - 1 - c)) * 3 + 1] >> 8);
    const unsigned char* first = mask.data() + (size_t)U * T;
    const unsigned char* last = first + T;
    EXPECT_EQ(first[0], T) << "the dark row has no open column";
    EXPECT_EQ(last[0], 0);
    // Mask row r is aperture row U - 1 - r = a, open at aperture columns a + 2 .. T - 1, that
    // is mask columns 0 .. T - 3 - a.
    for (int r = 1; r < U; ++r) {
        EXPECT_EQ(first[r], 0) << r;
        EXPECT_EQ(last[r], T - 3 - (U - 1 - r)) << r;
    }
}

TEST_F(GeometryDof, NoBlurKeepsTheScaledBackPicture)
{
    ApertureSlot disc(550, ApertureSlot::Disc);
    const Picture16 src = testsupport::RampPicture(kW, kH);
    const Picture16 depth = DepthPicture(kW, kH, Depth::Bump);
    int rc = -9;
    const Picture16 noBlur = Dof(src, depth, DofRows(0.3f, 0.0f), &rc);
    ASSERT_EQ(rc, 0);
    // Scaled to 40 % and back: a smooth ramp stays within a few pixels' steps.
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(noBlur[i], src[i], 3500) << i;
    // Depth everywhere at the sharpness depth: the same.
    const Picture16 atFocus = DepthPicture(kW, kH, Depth::Constant, 45875);  // 0.7 = 1 - 0.3
    EXPECT_EQ(Dof(src, atFocus, DofRows(0.3f, 1.0f)), noBlur);
    // A dark aperture adds nothing: the same again.
    ApertureSlot dark(551, ApertureSlot::Dark);
    Rows darkRows = DofRows(0.3f, 1.0f);
    darkRows[0][0] = 1.0f / 31.0f;  // slot 551
    EXPECT_EQ(Dof(src, depth, darkRows), noBlur);
}

TEST_F(GeometryDof, BlurGrowsWithTheDistanceFromTheSharpDepth)
{
    ApertureSlot disc(550, ApertureSlot::Disc);
    // Squares of 4 pixels: detail the 40 % working copy still holds.
    Picture16 src((size_t)kW * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * kW + x) * 3 + c] = ((x / 4 + y / 4) % 2) ? 50000 : 10000;
    const Picture16 depth = DepthPicture(kW, kH, Depth::Ramp);  // 0 left .. 1 right
    // Sharp at the left (z0 = 0: "Tiefe" 1): the right side is blurred, the left kept.
    const Picture16 out = Dof(src, depth, DofRows(1.0f, 1.0f, 0.0f));
    const Picture16 plain = Dof(src, depth, DofRows(1.0f, 0.0f, 0.0f));
    EXPECT_LT(Detail(out, kW - 16, kW), 0.5 * Detail(plain, kW - 16, kW));
    EXPECT_GT(Detail(out, 0, 8), 3 * Detail(out, kW - 16, kW));
    // A uniform picture stays uniform under any disc ("Leuchten" 0: plain weighted mean).
    const Picture16 flat = testsupport::FlatPicture(kW, kH, 12000, 24000, 36000);
    const Picture16 flatOut = Dof(flat, depth, DofRows(1.0f, 1.0f, 0.0f));
    const Picture16 flatPlain = Dof(flat, depth, DofRows(1.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < flat.size(); ++i)
        ASSERT_LE(std::abs(flatOut[i] - flatPlain[i]), 2) << i;
}

TEST_F(GeometryDof, GlowOverBlackKeepsBlackAndSaturationEnds)
{
    ApertureSlot disc(550, ApertureSlot::Disc);
    const Picture16 depth = DepthPicture(kW, kH, Depth::Constant, 0);  // far from z0 = 1
    // With "Leuchten" above 0 black pixels weigh 0: a black picture stays black.
    const Picture16 black(kW * kH * 3, 0);
    int rc = -9;
    EXPECT_EQ(Dof(black, depth, DofRows(0.0f, 1.0f, 0.5f), &rc), black);
    EXPECT_EQ(rc, 0);
    // "Sättigung": middle keeps the colour, 0 turns grey (g = 1), 1 gives 2 c - mean (g = -1).
    const Picture16 src = CheckPicture(kW, kH);
    const Picture16 mid = Dof(src, depth, DofRows(0.0f, 0.5f, 0.25f, 0.5f));
    const Picture16 grey = Dof(src, depth, DofRows(0.0f, 0.5f, 0.25f, 0.0f));
    const Picture16 strong = Dof(src, depth, DofRows(0.0f, 0.5f, 0.25f, 1.0f));
    for (size_t i = 0; i < src.size(); i += 3) {
        const double mean = (mid[i] + mid[i + 1] + mid[i + 2]) * 0.3333;
        for (int c = 0; c < 3; ++c) {
            ASSERT_NEAR(grey[i + c], mean, 3) << i / 3;
            ASSERT_NEAR(strong[i + c], std::clamp(2.0 * mid[i + c] - mean, 0.0, 65535.0), 4) << i / 3;
        }
    }
}

TEST_F(GeometryDof, StandingChecksAndMissingInputs)
{
    ApertureSlot disc(550, ApertureSlot::Disc);
    static const Picture16 bump = DepthPicture(61, 47, Depth::Bump);
    Standing s{"RZ_calcPixel3ddof", DofRows(0.2f, 0.8f, 0.3f, 0.4f), 9};
    s.prepare = [](RZ_Params* p) { AttachDepth(p, bump, 61, 47); };
    ExpectStandingChecks(s);

    const Picture16 src = CheckPicture(61, 47);
    int rc = 0;
    RZ_Params none = testsupport::KernelRecord(61, 47, s.rows);
    EXPECT_EQ(RunGeom(s.name, src, 61, 47, none, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1) << "no depth picture";
    RZ_Params empty = testsupport::KernelRecord(61, 47, s.rows);
    empty.p[0][0] = 0.5f;  // slot 565, empty
    AttachDepth(&empty, bump, 61, 47);
    EXPECT_EQ(RunGeom(s.name, src, 61, 47, empty, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1) << "empty aperture slot";
}
