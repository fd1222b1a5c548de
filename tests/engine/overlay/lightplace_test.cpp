// Spot, firework and glow drivers against a scalar reference of their layer building
// (canvas, turn, placement, jitter) and passes, their edge cases and standing checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "RZ_interpol.h"
#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_convert.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

// Empty fixture: the tests below get their setup and the helpers they call unqualified from
// GeomTest and the geomtest namespace.
class OverlayLightPlace : public GeomTest {};

namespace {

// An 8-bit RGB light texture in one slot for the object's lifetime: a soft coloured blob
// off centre with a streak, black at the border.
class LightSlot {
public:
    // Allocates the slot as tw x th texels of three 8-bit channels and fills every texel once, so
    // the texture exists exactly while the object lives.
    LightSlot(int slot, int tw, int th) : slot_(slot)
    {
        RZ_UI_AllocTextureData(slot, tw, th, 3, 0);
        auto* p = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot));
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                // Offsets from the point (0.4 tw, 0.55 th), divided by the texture size, so the
                // blob peaks there whatever the size; for tw = 48 the peak column is 19.2.
                const double dx = (x - tw * 0.4) / tw, dy = (y - th * 0.55) / th;
                const double blob = std::exp(-(dx * dx + dy * dy) * 20);
                // The streak marks texels within 2 of the diagonal from (0, 0) to (tw, th); it
                // adds 0.5 to the red weight, 30 to green and about 127 to blue.
                const double streak = std::abs(x - y * tw / (double)th) < 2 ? 0.5 : 0;
                uint8_t* q = p + ((size_t)y * tw + x) * 3;
                // Blob plus streak can pass 1, so each channel is clamped to 255 before the cast,
                // which would otherwise wrap the byte.
                q[0] = (uint8_t)std::min(255.0, 255 * (blob + streak));
                q[1] = (uint8_t)std::min(255.0, 180 * blob + 60 * streak);
                q[2] = (uint8_t)std::min(255.0, 90 * blob + 255 * streak);
            }
    }
    ~LightSlot() { RZ_UI_FreeTextureData(slot_); }
    // Copying is deleted so that the slot is freed exactly once, by the one owner.
    LightSlot(const LightSlot&) = delete;
    LightSlot& operator=(const LightSlot&) = delete;

private:
    int slot_;
};

// Reads the slot's pointer again on every call, so it always sees the texture that currently
// occupies the slot.
const uint8_t* Texels(int slot) { return static_cast<const uint8_t*>(RZ_UI_GetTexturePointer(slot)); }

// Placement as the operator describes it: the texture (tw x th RGB16) scaled by m about
// (W px, H py) into a black W x H picture, bilinear inside the strict texel range; with a
// jitter field each texel position moves first.
Picture16 PlaceRef(const Picture16& tex, int tw, int th, float m, float px, float py, int W, int H,
                   const Picture16* jitter = nullptr)
{
    // Starts all black, so pixels outside the placed rectangle, or skipped by the texel-range
    // checks, stay 0.
    Picture16 out((size_t)W * H * 3, 0);
    // Left and right edges are the centre W*px, minus and plus half the scaled texture width,
    // truncated toward zero; for W = 40, px = 0.5, tw = 48 and m = 0.5 this gives L = 8 and R =
    // 32.
    const int L = (int)((float)W * px - 0.5f * (float)tw * m), R = (int)((float)W * px + 0.5f * (float)tw * m);
    const int T = (int)((float)H * py - 0.5f * (float)th * m), B = (int)((float)H * py + 0.5f * (float)th * m);
    // Both loop bounds are clamped into the picture, so a rectangle lying wholly outside produces
    // no iterations and the output stays black.
    for (int y = std::min(std::max(0, T), H); y < std::clamp(B, 0, H); ++y)
        for (int x = std::min(std::max(0, L), W); x < std::clamp(R, 0, W); ++x) {
            // Maps the pixel to texel coordinates linearly across the rectangle; in the example
            // above, x = 8 gives u = 0 and x = 20 gives u = 24.
            float u = (float)(x - L) * ((float)tw / (float)(R - L)), v = (float)(y - T) * ((float)th / (float)(B - T));
            // The test is strict, so u = 0, v = 0 and anything at or past tw - 1 or th - 1 is
            // skipped; the bilinear read never reaches the outermost texel row or column.
            if (!(u > 0 && u < tw - 1 && v > 0 && v < th - 1))
                continue;
            if (jitter) {
                unsigned short j[3];
                RZ_tex2D16intBilinearToUShort(tw, th, jitter->data(), &j[0], &j[1], &j[2], u, v);
                // Jitter channels 0 and 1 map the range 0..32767 onto a shift of -5..+5 texels;
                // 16384 gives about +0.0002, and 16384 + 8191 gives about +2.5.
                u = (float)j[0] / 32767.0f * 10.0f - 5.0f + u;
                v = (float)j[1] / 32767.0f * 10.0f - 5.0f + v;
                // A shifted position can leave the texture, so the range check is repeated after
                // the shift.
                if (!(u > 0 && u < tw - 1 && v > 0 && v < th - 1))
                    continue;
            }
            // The bilinear read writes the three channels straight into the output pixel.
            uint16_t* q = &out[((size_t)y * W + x) * 3];
            RZ_tex2D16intBilinearToUShort(tw, th, tex.data(), q, q + 1, q + 2, u, v);
        }
    return out;
}

// The 8-bit texture widened and turned by the angle parameter (the rotation service).
Picture16 Turned(int slot, int tw, int th, float rotation)
{
    Picture16 t((size_t)tw * th * 3);
    for (size_t k = 0; k < t.size(); ++k)
        t[k] = (uint16_t)(Texels(slot)[k] << 8);
    RZ_LaunchGuard guard;
    // Rotates in place, with the same buffer as source and destination; a nonzero return fails the
    // test but the buffer is still returned.
    EXPECT_EQ(RZ_UI_RotateBuffer(tw, th, t.data(), t.data(), 0, rotation, 0.5f, 0.0f, 0.5f, 0.5f), 0);
    return t;
}

// Values above 1 saturate at 65535; all others are truncated, not rounded, so 0.5 gives 32767.
uint16_t Out(float v) { return v > 1 ? 65535 : (uint16_t)(int)(v * 65535.0f); }

// One reduced pass of glow (mask 1 everywhere) or firework over pic with light picture G.
void PowerPassRef(Picture16* pic, const Picture16& G, float s, float hs, float ss, float e)
{
    for (size_t i = 0; i < pic->size(); i += 3) {
        const RZ_float3 g = RZ_FrameReadPixel(&G[i]);
        // Pixels where the light picture is black are skipped entirely, so they keep their exact
        // 16-bit values.
        if (!(g.x > 0 || g.y > 0 || g.z > 0))
            continue;
        // The light colour is turned in hue and moved in saturation before it weights each
        // channel.
        const RZ_float3 f = RZ_OverlayShiftColour(g, hs, ss);
        const float fc[3] = {f.x, f.y, f.z};
        for (int c = 0; c < 3; ++c) {
            // sf is the strength weighted by the shifted light channel; it both blends toward the
            // power term and is added on top of it.
            const float p = (*pic)[i + c] * RZ_FRAME_TOFLOAT, sf = s * fc[c];
            // The pixel is first truncated to the 16-bit grid and only then raised to e, which
            // reproduces a lookup table indexed by 16-bit value.
            const float table = powf((float)(int)(p * 65535.0f) * RZ_FRAME_TOFLOAT, e);
            (*pic)[i + c] = Out((1 - sf) * p + sf * table + sf);
        }
    }
}

int MinSide(int W, int H) { return std::min(W, H); }

// Builds the eight spot rows; in the test below, row 3 acts as the strength, row 4 as the
// gradation, row 5 as the position and the last three entries of row 6 as the colour (1, 0.8,
// 0.6).
Rows SpotRows(float size, float angle, float px, float py)
{
    return {{0.0f}, {size}, {angle}, {0.5f}, {0.5f}, {px, py}, {0, 0, 1.0f, 0.8f, 0.6f}, {0, 100}};
}

}  // namespace

// The reference pastes the gradated texture into a 1174-square canvas, rotates it, places it over
// the picture and adds it scaled by colour and strength.
TEST_F(OverlayLightPlace, SpotEqualsTheScalarReference)
{
    // The real spot textures are 600 x 600: their light reaches the canvas centre.
    const int tw = 600, th = 600;
    // Every spot case in this file fills slot 760.
    LightSlot slot(760, tw, th);
    struct Case {
        const char* what;
        int w, h;
        Rows rows;
    } cases[] = {
        {"defaults", 37, 23, SpotRows(0.5f, 0.5f, 0.5f, 0.25f)},
        {"large, turned, off centre", 64, 48, SpotRows(0.9f, 0.1f, 0.3f, 0.6f)},
        {"small, steeper gradation", 64, 48, {{0.0f}, {0.2f}, {0.8f}, {1.0f}, {1.0f}, {0.5f, 0.5f}, {0, 0, 0.2f, 1.0f, 0.5f}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The texture is raised to 1 + 2*p4, so p4 = 0.5 squares it and p4 = 1 cubes it.
        const float p4 = c.rows[4][0];
        Picture16 canvas((size_t)1174 * 1174 * 3, 0);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw * 3; ++x) {
                // The byte times 256 is on the 16-bit scale, then converted to float for the
                // power.
                const float g = (float)(Texels(760)[(size_t)y * tw * 3 + x] * 256) * RZ_FRAME_TOFLOAT;
                // The texture's last row and column end just before index 1099 of the canvas; for
                // 600 x 600 it starts at row and column 499. x counts interleaved channel values,
                // so each row copies tw*3 of them.
                canvas[((size_t)(1099 - th + y) * 1174 + (1099 - tw)) * 3 + x] =
                    (uint16_t)(int)(powf(g, 1.0f + 2.0f * p4) * 65535.0f);
            }
        {
            RZ_LaunchGuard guard;
            // The rotation amount is 1 - (angle + 0.125); an angle of 0.5 rotates by 0.375.
            ASSERT_EQ(RZ_UI_RotateBuffer(1174, 1174, canvas.data(), canvas.data(), 0, 1.0f - (c.rows[2][0] + 0.125f),
                                         0.5f, 0.0f, 0.5f, 0.5f),
                      0);
        }
        // Scales the canvas so that its side spans max(w, h)*(0.01 + 2.99*size) pixels; for 37 x
        // 23 at size 0.5 that is about 55.7 pixels, so m is about 0.047.
        const float m = (float)std::max(c.w, c.h) * (0.01f + 2.99f * c.rows[1][0]) / 1174.0f;
        const Picture16 layer = PlaceRef(canvas, 1174, 1174, m, c.rows[5][0], c.rows[5][1], c.w, c.h);
        const Picture16 src = CheckPicture(c.w, c.h);
        Picture16 ref = src;
        bool lit = false;
        for (size_t i = 0; i < src.size(); i += 3) {
            float add[3];
            for (int k = 0; k < 3; ++k)
                add[k] = layer[i + k] * RZ_FRAME_TOFLOAT * c.rows[6][2 + k] * c.rows[3][0];
            // Unlit pixels keep the exact source values instead of passing through the float
            // conversion and Out.
            if (add[0] == 0 && add[1] == 0 && add[2] == 0)
                continue;
            lit = true;
            for (int k = 0; k < 3; ++k)
                ref[i + k] = Out(std::min(1.0f, src[i + k] * RZ_FRAME_TOFLOAT + add[k]));
        }
        // Guards against a case that lights nothing, which would make the comparison below
        // trivially equal to the source.
        ASSERT_TRUE(lit);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        // The sentinel -9 shows whether the run actually stored a return code.
        int rc = -9;
        // The driver must match the reference bit for bit, not just within a tolerance.
        EXPECT_TRUE(RunGeom("RZ_calcPixelStructureSpot", src, c.w, c.h, rec, &rc) == ref);
        EXPECT_EQ(rc, 0);
    }
}

TEST_F(OverlayLightPlace, GlowAndFireworkEqualTheScalarReference)
{
    // A small texture keeps the firework's four random draws per texel cheap.
    const int tw = 48, th = 40;
    // Glow reads slot 600 and firework reads slot 720.
    LightSlot glowSlot(600, tw, th), fireSlot(720, tw, th);
    for (bool firework : {false, true}) {
        for (auto [w, h] : {std::pair{37, 23}, {64, 48}}) {
            SCOPED_TRACE(std::string(firework ? "firework " : "glow ") + std::to_string(w));
            // Glow: full mask curve (1 everywhere), "Größe" 0.3, "Winkel" 0.3, strength 0.75.
            Rows rows;
            // The firework has an extra row 6 for its random amount, which moves its position to
            // row 7; the glow keeps its position in row 6 and has a flat mask curve of 1 in row 7.
            if (firework)
                rows = {{0.0f}, {0.8f}, {0.3f}, {0.5f}, {0.3f}, {0.7f}, {0.5f}, {0.45f, 0.55f}, {0, 100}};
            else
                rows = {{0.0f}, {0.3f}, {0.3f}, {0.75f}, {0.3f}, {0.7f}, {0.45f, 0.55f},
                        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}, {0, 100}};
            // Unlike the spot, the turn here has no 0.125 offset: it is 1 minus the angle row.
            const Picture16 tex = Turned(firework ? 720 : 600, tw, th, 1.0f - rows[2][0]);
            Picture16 jitter;
            int seed = 305419896;
            if (firework) {
                // Q = 1000 times the random row, so 0.5 gives 500 seed advances before the field
                // is drawn.
                const int Q = (int)(1000.0f * rows[6][0]);
                for (int k = 0; k < Q; ++k) {
                    const int r1 = RZ_randStep(&seed), r2 = RZ_randStep(&seed);
                    // Each advance folds two draws into a new seed: the second draw shifted up 15
                    // bits plus the first.
                    seed = (r2 << 15) + r1;
                }
                // Only channels 0 and 1 are filled; channel 2 stays 0 and PlaceRef never reads it
                // as a shift.
                jitter.assign((size_t)tw * th * 3, 0);
                for (size_t i = 0; i < jitter.size(); i += 3)
                    for (int c = 0; c < 2; ++c) {
                        // For each channel a 14-bit draw is scaled by Q/1000 (at Q = 500, up to
                        // 8191), then the low bit of a second draw picks the sign around 16384,
                        // which is about a 2.5-texel shift at most.
                        const int off = (RZ_randStep(&seed) & 0x3fff) * Q / 1000;
                        jitter[i + c] = (uint16_t)(RZ_randStep(&seed) & 1 ? 16384 - off : 16384 + off);
                    }
            }
            // The firework scales by 0.01 + 0.29*size and the glow by 0.01 + 1.99*size, times
            // max(w, h)/tw; the glow at 37 x 23 and size 0.3 gives m of about 0.468.
            const float m = (float)std::max(w, h) * (firework ? 0.01f + 0.29f * rows[1][0] : 0.01f + 1.99f * rows[1][0]) / tw;
            const int posRow = firework ? 7 : 6;
            Picture16 layer = PlaceRef(tex, tw, th, m, rows[posRow][0], rows[posRow][1], w, h, firework ? &jitter : nullptr);
            // The firework's strength is 1.9 times the row, so 0.5 becomes 0.95.
            const float s = firework ? 1.9f * rows[3][0] : rows[3][0];
            // The exponents are 1.2*0.95 + 1 = 2.14 for the firework and 1.2*0.75 + 1 = 1.9 for
            // the glow.
            const float e = firework ? 1.2f * (1.9f * rows[3][0]) + 1.0f : 1.2f * rows[3][0] + 1.0f;
            // Both rows are recentred on 0.5, so 0.3 gives a hue shift of -0.2 and 0.7 gives a
            // saturation shift of 0.4.
            const float hs = rows[4][0] - 0.5f, ss = 2 * rows[5][0] - 1;
            const Picture16 src = CheckPicture(w, h);
            Picture16 ref = src;
            // The first pass uses the unblurred layer.
            PowerPassRef(&ref, layer, s, hs, ss, e);
            // The radii are fractions of the shorter side, truncated; at 37 x 23 the firework gets
            // radii 0 and 1 and the glow gets 11.
            const std::vector<int> blurs = firework ? std::vector<int>{(int)(0.02f * MinSide(w, h)), (int)(0.06f * MinSide(w, h))}
                                                    : std::vector<int>{(int)(0.48f * MinSide(w, h))};
            // Each blur works on the already blurred layer and is followed by one more pass over
            // ref, so the glow makes two passes in all and the firework three.
            for (int r : blurs) {
                RZ_LaunchGuard guard;
                ASSERT_EQ(RZ_MT_BlurUnsignedShort3BufferKernelSize(r, 4, w, h, layer.data(), layer.data(), 6, 6), 0);
                PowerPassRef(&ref, layer, s, hs, ss, e);
            }
            RZ_Params rec = testsupport::KernelRecord(w, h, rows);
            int rc = -9;
            const Picture16 out = RunGeom(firework ? "RZ_calcPixelStructureFirework" : "RZ_calcPixelStructureGlow",
                                          src, w, h, rec, &rc);
            EXPECT_EQ(rc, 0);
            // Makes sure the effect did something, so that near-equality with ref is not met by an
            // untouched picture.
            EXPECT_NE(out, src);
            int worst = 0;
            // Takes the largest per-value difference, which is allowed to be one level.
            for (size_t i = 0; i < src.size(); ++i)
                worst = std::max(worst, std::abs((int)out[i] - (int)ref[i]));
            EXPECT_LE(worst, 1);
            if (firework) {
                // The driver must consume exactly the reference's draws: Q double draws, then four
                // draws per texel.
                EXPECT_EQ(RZ_UI_GetRandomSeed(), seed) << "the seed after the jitter field";
            }
        }
    }
}

TEST_F(OverlayLightPlace, EdgeCasesAndFailures)
{
    const int w = 40, h = 30;
    const Picture16 src = CheckPicture(w, h);
    const Rows spot = SpotRows(0.5f, 0.5f, 0.5f, 0.25f);
    // rc is reused across all the checks below.
    int rc = -9;
    // An empty slot: -1, nothing written.
    for (const char* k : {"RZ_calcPixelStructureSpot", "RZ_calcPixelStructureFirework", "RZ_calcPixelStructureGlow"}) {
        // No LightSlot has been created yet in this test, so each driver finds its slot empty; the
        // expected output is the all-7 destination, left untouched.
        RZ_Params rec = testsupport::KernelRecord(w, h, spot);
        EXPECT_TRUE(RunGeom(k, src, w, h, rec, &rc) == Picture16(src.size(), 7)) << k;
        EXPECT_EQ(rc, RZ_ERR_NOMEMORY) << k;
    }
    {
        // A spot texture over 1099 pixels would not fit the canvas: refused with a log line.
        LightSlot big(760, 1100, 8);
        RZ_Params rec = testsupport::KernelRecord(w, h, spot);
        // Captures stdout so the refusal can be checked for its log line.
        testing::internal::CaptureStdout();
        EXPECT_TRUE(RunGeom("RZ_calcPixelStructureSpot", src, w, h, rec, &rc) == Picture16(src.size(), 7));
        EXPECT_NE(testing::internal::GetCapturedStdout().find("refused"), std::string::npos);
        EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    }
    // Textures within the size limits, for the checks that follow.
    LightSlot spotSlot(760, 40, 30), fire(720, 32, 32), glow(600, 32, 32);
    // Placed so far off that it misses the picture: the picture passes unchanged.
    RZ_Params off = testsupport::KernelRecord(w, h, SpotRows(0.2f, 0.5f, 5.0f, 5.0f));
    // By the reference placement the centre sits at x = 200, y = 150, and the canvas spans only
    // about 24 pixels, so no pixel is reached and the output must equal the source.
    EXPECT_TRUE(RunGeom("RZ_calcPixelStructureSpot", src, w, h, off) == src);
    // A firework x position of -4 puts the centre 160 pixels left of the picture.
    RZ_Params offFire = testsupport::KernelRecord(w, h, {{0}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {-4.0f, 0.5f}, {0, 100}});
    EXPECT_TRUE(RunGeom("RZ_calcPixelStructureFirework", src, w, h, offFire) == src);
    // Spot colour black or strength 0: unchanged.
    Rows dark = spot;
    // Only the colour row is zeroed; the strength stays 0.5, so the colour alone must neutralise
    // the spot.
    dark[6] = {0, 0, 0, 0, 0};
    RZ_Params darkRec = testsupport::KernelRecord(w, h, dark);
    EXPECT_TRUE(RunGeom("RZ_calcPixelStructureSpot", src, w, h, darkRec) == src);
    // The firework's "Zufall" is its own sequence: another value, another burst.
    Rows a = {{0}, {0.9f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.001f}, {0.5f, 0.5f}, {0, 100}}, b = a;
    // A random row of 1.0 against 0.001 gives Q = 1000 against Q = 1, so both the seed and the
    // jitter size differ.
    b[6] = {1.0f};
    RZ_Params ra = testsupport::KernelRecord(w, h, a), rb = testsupport::KernelRecord(w, h, b);
    EXPECT_FALSE(RunGeom("RZ_calcPixelStructureFirework", src, w, h, ra) ==
                 RunGeom("RZ_calcPixelStructureFirework", src, w, h, rb));
}

TEST_F(OverlayLightPlace, StandingChecks)
{
    LightSlot spotSlot(760, 40, 30), fire(720, 32, 32), glow(600, 32, 32);
    Rows spot = SpotRows(0.5f, 0.5f, 0.5f, 0.4f);
    // Only the last row changes, from {0, 100} to {0, 80}.
    spot[7] = {0, 80};
    // The counts passed (8 here, 9 for firework and glow) equal the number of rows in each set.
    ExpectStandingChecks(Standing{"RZ_calcPixelStructureSpot", spot, 8});
    ExpectStandingChecks(Standing{"RZ_calcPixelStructureFirework",
                                  {{0}, {0.8f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f}, {0.5f, 0.5f}, {0, 80}}, 9});
    ExpectStandingChecks(Standing{"RZ_calcPixelStructureGlow",
                                  {{0}, {0.3f}, {0.5f}, {0.75f}, {0.5f}, {0.5f}, {0.5f, 0.5f},
                                   {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}, {0, 80}},
                                  9});
}
