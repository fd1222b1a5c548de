// Texture overlays: the slot rule, the values each driver hands its row tasks, the Pre1
// tables against a scalar reference, stone's rotated texture, the double exposure's private
// copy of the picture, and the failure and cancel paths of the common driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "frame/RZ_curves.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"
#include "tests/shared/overlaytexture.h"

using namespace geomtest;
using overlaytest::Driver;
using Texture8 = overlaytest::SlotTexture;

// Fixture with no members of its own: every test here runs with the setup and teardown of
// GeomTest.
class OverlayTexture : public GeomTest {};

namespace {

// Runs one driver on a w x h check picture with a kernel record built from rows, and returns the
// driver's own result (0 or -1 in these tests); dst must already hold w x h x 3 values, and its
// contents are whatever the driver left there.
int RunTex(Driver d, const Rows& rows, Picture16* dst, int w = 23, int h = 17, float scale = 1.0f)
{
    // The guard lives until the driver returns, so the whole run, including its row tasks, happens
    // inside it.
    RZ_LaunchGuard guard;
    Picture16 src = CheckPicture(w, h);
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    // Only the slot and values test passes 0.5 here; every other caller keeps the default 1.0.
    rec.previewscalingfactor = scale;
    return d((unsigned)w, (unsigned)h, src.data(), dst->data(), 6, 6, &rec);
}

// Every value of a within one level of b (the float round trip of a full task at opacity 0).
bool WithinOneLevel(const Picture16& a, const Picture16& b)
{
    if (a.size() != b.size())
        return false;
    // The difference is taken in int, since subtracting the unsigned 16-bit values directly would
    // wrap and turn a small negative gap into a huge one.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs((int)a[i] - (int)b[i]) > 1)
            return false;
    return true;
}

}  // namespace

TEST_F(OverlayTexture, SlotRuleHitsFirstAndLastSlot)
{
    // Each case gives a base slot, a count n, the parameter p0 and the slot expected. p0 = 1
    // reaches base + n, so a family spans n + 1 slots. The pairs pin the step between 0.94 and
    // 0.96 of a slot: 280 + 11 x (0.96 / 11) gives 281, and 0.94 / 11 stays at 280.
    struct Case {
        int base, n;
        float p0;
        int slot;
    } cases[] = {{33, 6, 0.0f, 33},           {33, 6, 1.0f, 39},           {480, 17, 1.0f, 497},
                 {280, 11, 0.96f / 11, 281},  {280, 11, 0.94f / 11, 280},  {200, 27, 0.5f, 213},
                 {360, 31, (3 - 0.04f) / 31, 363}, {360, 31, (3 - 0.06f) / 31, 362}};
    for (const Case& c : cases)
        EXPECT_EQ(RZ_OverlayTextureSlot(c.base, c.n, c.p0), c.slot) << c.base << " " << c.p0;
}

// Each driver's texture slot and task values, at settings away from the neutral ones; the
// combo row is left empty (opacity 0), so the destination keeps the source.
TEST_F(OverlayTexture, DriversHandTheirTasksTextureAndValues)
{
    struct Case {
        const char* name;
        Driver driver;
        int slot;
        Rows rows;
        float strength, repeat, relief, displacement, light0, light1;
    } cases[] = {
        {"HWMotiv", RZ_calcPixelHWMotiv, 497, {{1.0f}, {0.3f}}, 0.3f, 1, 0, 0, 0, 0},
        {"Motiv", RZ_calcPixelMotiv, 420, {{0.0f}, {0.6f}}, 0.6f, 1, 0, 0, 0, 0},
        {"Flags", RZ_calcPixelFlags, 375, {{15.0f / 31}, {0.4f}}, 0.4f, 1, 0, 0, 0, 0},
        {"Filmframe", RZ_calcPixelStructureFilmframe, 329, {{1.0f}, {0.7f}}, 0.7f, 1, 0, 0, 0, 0},
        {"Puzzle", RZ_calcPixelStructurePuzzle, 36, {{0.5f}, {0.5f}, {0.5f}, {0.9f, 0.1f}},
         0, 2.5f, 0, 0, 0.4f, -0.4f},
        {"Wave", RZ_calcPixelStructureWave, 403, {{1.0f}, {0.5f}, {0.25f}, {0.75f, 0.25f}},
         0, 1, 0.2f, 32.0f, 0.25f, -0.25f},
        {"Metal", RZ_calcPixelStructureMetal, 25, {{0.0f}, {0.2f}, {0.5f}, {0.25f}, {0.75f, 0.25f}},
         0, 1.3f, 0.2f, 2.0f, 0.25f, -0.25f},
        {"Paper", RZ_calcPixelStructurePaper, 24, {{1.0f}, {0.2f}, {0.5f}, {0, 0, 1.0f, 0.5f, 0.25f}},
         0, 2.0f, 0.5f, 7.5f, 0, 0},
        {"Crack", RZ_calcPixelStructureCrack, 14, {{0.5f}, {0.2f}, {0.5f}, {0.25f}}, 0, 2.0f, 0.5f, 2.5f, 0, 0},
        {"Linen", RZ_calcPixelStructureLinen, 46, {{0.0f}, {0.2f}, {0.5f}, {0.25f}}, 0, 2.0f, 0.5f, 2.5f, 0, 0},
        {"Cloth", RZ_calcPixelStructureCloth, 10, {{1.0f}, {0.2f}, {0.5f}, {0.25f}}, 0, 2.0f, 0.5f, 2.5f, 0, 0},
        {"Vignette", RZ_calcPixelStructureVignette, 250, {{0.5f}, {0.0f}, {0.0f}, {0.3f, 0.6f}},
         -2.0f, 1, 0, 0, 0, 0},
        {"Projection", RZ_calcPixelStructureProjection, 345, {{1.0f}, {0.5f}, {0.0f}, {1.0f}},
         0.5f, 1, 0, 0, 0, 0},
    };
    // RZ_overlayV is a single global that each run overwrites, so every case has to read it right
    // after its own driver call.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture8 tex(c.slot, 16, 12);
        // Prefilled with 7, so a destination the driver never wrote would fail the closing
        // comparison.
        Picture16 dst(23 * 17 * 3, 7);
        ASSERT_EQ(RunTex(c.driver, c.rows, &dst, 23, 17, 0.5f), 0);
        const RZ_OverlayV& v = RZ_overlayV;
        EXPECT_EQ(v.texture, tex.data());
        EXPECT_EQ(v.texwidth, 16);
        EXPECT_EQ(v.texheight, 12);
        EXPECT_FLOAT_EQ(v.strength, c.strength);
        EXPECT_FLOAT_EQ(v.repeat, c.repeat);
        EXPECT_FLOAT_EQ(v.relief, c.relief);
        EXPECT_FLOAT_EQ(v.displacement, c.displacement);
        EXPECT_FLOAT_EQ(v.light[0], c.light0);
        EXPECT_FLOAT_EQ(v.light[1], c.light1);
        // With no combo row the opacity is 0, so only the float round trip of the full task
        // separates the destination from the source.
        EXPECT_TRUE(WithinOneLevel(dst, CheckPicture(23, 17)));
    }
    // The values only some families carry.
    EXPECT_NEAR(RZ_overlayV.depthoffset, 1.0f - std::sqrt(0.1f), 1e-6);
    EXPECT_FLOAT_EQ(RZ_overlayV.mirror, 1.0f);
    {
        // Paper takes its colour from elements 2 to 4 of row 3: {0, 0, 1, 0.5, 0.25} gives
        // colour[0] = 1 and colour[2] = 0.25.
        Texture8 tex(24, 8, 8);
        Picture16 dst(23 * 17 * 3, 7);
        ASSERT_EQ(RunTex(RZ_calcPixelStructurePaper, {{1.0f}, {0.2f}, {0.5f}, {0, 0, 1.0f, 0.5f, 0.25f}}, &dst), 0);
        EXPECT_FLOAT_EQ(RZ_overlayV.colour[0], 1.0f);
        EXPECT_FLOAT_EQ(RZ_overlayV.colour[2], 0.25f);
    }
    {
        Texture8 tex(240, 8, 8);
        Picture16 dst(23 * 17 * 3, 7);
        // Strength is 4 x row 1 - 2, so row 1 = 1 gives 2, where the list's case with row 1 = 0
        // gave -2; texpos is copied straight from row 3.
        ASSERT_EQ(RunTex(RZ_calcPixelStructureVignette, {{0.0f}, {1.0f}, {0.0f}, {0.3f, 0.6f}}, &dst), 0);
        EXPECT_FLOAT_EQ(RZ_overlayV.strength, 2.0f);
        EXPECT_FLOAT_EQ(RZ_overlayV.texpos[0], 0.3f);
        EXPECT_FLOAT_EQ(RZ_overlayV.texpos[1], 0.6f);
    }
}

// Puzzle, vignette and double exposure fill their tables through the driver's Pre1 pass.
TEST_F(OverlayTexture, Pre1TablesMatchScalarReference)
{
    // The probes are both ends of the 16-bit range, a low value, the middle and the last value
    // before the end.
    const int probes[] = {0, 1, 255, 32768, 65534, 65535};
    for (float relief : {0.0f, 0.5f, 1.0f}) {
        Texture8 tex(33, 8, 8);
        Picture16 dst(23 * 17 * 3, 7);
        ASSERT_EQ(RunTex(RZ_calcPixelStructurePuzzle, {{0.0f}, {0.0f}, {relief}, {0.9f, 0.1f}}, &dst), 0);
        for (int i : probes) {
            const double ref = 1.2 * std::pow(i / 65535.0, 4.0 * relief);
            // At relief 0 the exponent is 0, and every entry, index 0 included, is expected to be
            // exactly 1.2.
            EXPECT_NEAR(RZ_temp_table[i], relief == 0.0f ? 1.2 : ref, 1e-5) << relief << " " << i;
        }
    }
    for (float round : {0.0f, 1.0f}) {
        Texture8 tex(240, 8, 8);
        Picture16 dst(23 * 17 * 3, 7);
        ASSERT_EQ(RunTex(RZ_calcPixelStructureVignette, {{0.0f}, {0.75f}, {round}, {0.5f, 0.5f}}, &dst), 0);
        for (int i : probes)
            EXPECT_NEAR(RZ_temp_table[i], std::pow(i / 65535.0, 1.0 + round), 1e-5) << round << " " << i;
    }
    Texture8 tex(285, 8, 8);
    // The curve holds interleaved (x, y) pairs: even positions are the knots 0, 0.2 ... 1 and odd
    // positions their heights, which is how they are split into the two groups of six in the
    // reference call below.
    const std::vector<float> curve = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.9f, 0.6f, 0.2f, 0.8f, 0.5f, 1, 1};
    Picture16 dst(23 * 17 * 3, 7);
    // Row 0 = 5/11 picks slot 280 + 5 = 285 among the 11 double-exposure steps.
    ASSERT_EQ(RunTex(RZ_calcPixelStructureDouble, {{5.0f / 11}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, curve}, &dst), 0);
    for (int i : probes) {
        const float ref = RZ_cubicSpline(1, i / 65535.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.1f, 0.3f,
                                         0.9f, 0.2f, 0.5f, 1);
        EXPECT_NEAR(RZ_temp2_table[i], ref, 1e-4) << i;
    }
    EXPECT_EQ(RZ_overlayV.texture, tex.data());
    // Each of these is derived from 0.5: strength 0.75 x 0.5, contrast 2 x 0.5 and saturation 2 x
    // 0.5 - 1.
    EXPECT_FLOAT_EQ(RZ_overlayV.strength, 0.375f);
    EXPECT_FLOAT_EQ(RZ_overlayV.contrast, 1.0f);
    EXPECT_FLOAT_EQ(RZ_overlayV.saturation, 0.0f);
}

// "Winkel" 0 keeps the texture where it was, 1 turns it by 180 degrees about the centre.
TEST_F(OverlayTexture, StoneTextureTurnsByAngle)
{
    // Red rises by 8 per column and green by 8 per row, while blue is a constant 77, so a texel's
    // position can be read back from its colour.
    const int n = 32;
    std::vector<uint8_t> tex((size_t)n * n * 3);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            tex[((size_t)y * n + x) * 3 + 0] = (uint8_t)(8 * x);
            tex[((size_t)y * n + x) * 3 + 1] = (uint8_t)(8 * y);
            tex[((size_t)y * n + x) * 3 + 2] = 77;
        }
    std::vector<uint16_t> copy(tex.size()), turned(tex.size());
    RZ_LaunchGuard guard;
    ASSERT_EQ(RZ_OverlayStoneTexture(tex.data(), n, n, 0.0f, copy.data(), turned.data()), 0);
    // The plain copy widens each 8-bit value by 256: texel (9, 5) has red 8 x 9 = 72, giving 72 x
    // 256.
    EXPECT_EQ(copy[((size_t)5 * n + 9) * 3], 72 * 256);
    EXPECT_EQ(copy[2], 77 * 256);
    const int step = 8 * 256;  // one texel's rise of red and green
    // Only the inner texels are compared, six in from every edge, each within one gradient step of
    // its own value.
    for (int y = 6; y < n - 6; ++y)
        for (int x = 6; x < n - 6; ++x) {
            const uint16_t* r = &turned[((size_t)y * n + x) * 3];
            EXPECT_NEAR(r[0], 8 * x * 256, step) << x << "," << y;
            EXPECT_NEAR(r[1], 8 * y * 256, step) << x << "," << y;
        }
    ASSERT_EQ(RZ_OverlayStoneTexture(tex.data(), n, n, 1.0f, copy.data(), turned.data()), 0);
    for (int y = 6; y < n - 6; ++y)
        for (int x = 6; x < n - 6; ++x) {
            const uint16_t* r = &turned[((size_t)y * n + x) * 3];
            // Turned by 180 degrees, texel (x, y) carries the gradient of (n - x, n - y), allowed
            // half a step more than at angle 0.
            EXPECT_NEAR(r[0], 8 * (n - x) * 256, 1.5 * step) << x << "," << y;
            EXPECT_NEAR(r[1], 8 * (n - y) * 256, 1.5 * step) << x << "," << y;
        }
    // The driver hands the tasks its rotated 16-bit copy (not the registry's texels).
    Texture8 slot(200, 16, 16);
    Picture16 dst(23 * 17 * 3, 7);
    // The expected values follow from the rows: repeat 1 + 3 x 0.5 = 2.5, displacement 20 x 0.25 =
    // 5, and texpos as row 5 minus 0.5, which is 0.2 and -0.3.
    ASSERT_EQ(RunTex(RZ_calcPixelStructureStone, {{0.0f}, {0.5f}, {0.5f}, {0.25f}, {1.0f}, {0.7f, 0.2f}}, &dst), 0);
    EXPECT_NE(RZ_overlayV.texture, slot.data());
    EXPECT_FLOAT_EQ(RZ_overlayV.repeat, 2.5f);
    EXPECT_FLOAT_EQ(RZ_overlayV.displacement, 5.0f);
    EXPECT_NEAR(RZ_overlayV.texpos[0], 0.2f, 1e-6);
    EXPECT_NEAR(RZ_overlayV.texpos[1], -0.3f, 1e-6);
}

// The first double-exposure slot shows the picture itself from a private copy: the
// registry's slot 280 stays byte for byte as loaded.
TEST_F(OverlayTexture, DoubleKeepsSlot280AsLoaded)
{
    Texture8 slot(280, 12, 10);
    const auto* texels = static_cast<const uint8_t*>(slot.data());
    // A byte copy of the loaded texels, taken before the run, to compare against afterwards.
    const std::vector<uint8_t> before(texels, texels + 12 * 10 * 3);
    Picture16 dst(23 * 17 * 3, 7);
    // Every curve point has height 1, so the curve weight is 1 across the whole range.
    const std::vector<float> curve = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    // Row 0 = 0 selects slot 280, the first double-exposure slot.
    ASSERT_EQ(RunTex(RZ_calcPixelStructureDouble, {{0.0f}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, curve}, &dst), 0);
    EXPECT_EQ(RZ_UI_GetTexturePointer(280), slot.data());
    EXPECT_TRUE(std::memcmp(texels, before.data(), before.size()) == 0);
    EXPECT_NE(RZ_overlayV.texture, slot.data());
    EXPECT_EQ(RZ_overlayV.texwidth, 12);
    EXPECT_TRUE(WithinOneLevel(dst, CheckPicture(23, 17)));
}

// Empty slot, a slot of another pixel format, every failed buffer request: -1 and the
// destination untouched; a cancel before the start: 0, untouched.
TEST_F(OverlayTexture, FailuresLeaveDestinationUntouched)
{
    // Every failure path must leave exactly these values, filled with 7.
    const Picture16 untouched(23 * 17 * 3, 7);
    struct Case {
        const char* name;
        Driver driver;
        int slot;
        int requests;  // buffer requests of a run (working copies, scratch)
    } cases[] = {{"Motiv", RZ_calcPixelMotiv, 420, 1},
                 {"Puzzle", RZ_calcPixelStructurePuzzle, 33, 1},
                 {"Stone", RZ_calcPixelStructureStone, 200, 3},
                 {"Double", RZ_calcPixelStructureDouble, 280, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture16 dst = untouched;
        // The slot is still empty at this point, so the driver fails before writing anything.
        EXPECT_EQ(RunTex(c.driver, {{0.0f}}, &dst), -1) << "empty slot";
        EXPECT_TRUE(dst == untouched);
        {
            // The slot gets a texture of another pixel format than the 8-bit one the drivers
            // accept, and it is freed again at once so the 8-bit texture below can take the same
            // slot.
            RZ_UI_AllocTextureData(c.slot, 8, 8, 6, 0);
            EXPECT_EQ(RunTex(c.driver, {{0.0f}}, &dst), -1) << "16-bit slot";
            EXPECT_TRUE(dst == untouched);
            RZ_UI_FreeTextureData(c.slot);
        }
        Texture8 tex(c.slot, 8, 8);
        for (int k = 1; k <= c.requests; ++k) {
            // Request k is made to fail; setting it to 0 afterwards turns the failure off, so
            // later runs are not affected.
            RZ_FrameFailAllocation(k);
            EXPECT_EQ(RunTex(c.driver, {{0.0f}}, &dst), -1) << "request " << k;
            RZ_FrameFailAllocation(0);
            EXPECT_TRUE(dst == untouched) << "request " << k;
        }
        {
            // A cancel requested before the start still returns 0, but leaves the destination as
            // it was.
            testsupport::CancelRequestScope cancel;
            EXPECT_EQ(RunTex(c.driver, {{0.0f}}, &dst), 0);
        }
        EXPECT_TRUE(dst == untouched);
        // Once the cancel scope ends, the same run goes through and writes the source back within
        // one level.
        EXPECT_EQ(RunTex(c.driver, {{0.0f}}, &dst), 0);
        EXPECT_TRUE(WithinOneLevel(dst, CheckPicture(23, 17)));
    }
}
