// Soap and air bubbles against a scalar reference of their drawing, their edge cases and
// standing checks (bound), and the bubble tea cell routines against a scalar reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

// Overlay bubble tests built on the geometry fixture and its helpers (RunGeom, standing checks,
// geometry sets).
class OverlayBubbles : public GeomTest {};

namespace {

// Slots 40..45 filled with small 16-bit bubble textures of different sizes (each texture
// must be read with its own size) for the lifetime of the object; `missing` leaves one
// slot empty. Texture t: bright in its upper rows in a colour of its own, almost black below.
class BubbleSlots {
public:
    // Frees all six slots first so each starts empty even if another test left data there. Texture
    // 4, for example, is 32 x 24: rows 0..11 bright and rows 12..23 dark.
    explicit BubbleSlots(int missing = -1)
    {
        const int sizes[6][2] = {{16, 16}, {12, 20}, {20, 10}, {9, 9}, {32, 24}, {14, 18}};
        for (int t = 0; t < 6; ++t) {
            RZ_UI_FreeTextureData(40 + t);
            if (t == missing)
                continue;
            const int tw = sizes[t][0], th = sizes[t][1];
            RZ_UI_AllocTextureData(40 + t, tw, th, 6, 0);
            auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(40 + t));
            for (int y = 0; y < th; ++y)
                for (int x = 0; x < tw; ++x) {
                    uint16_t* q = p + ((size_t)y * tw + x) * 3;
                    if (y >= th / 2) {  // dark: below the air bubbles' threshold of 128
                        q[0] = q[1] = q[2] = (uint16_t)(60 + 3 * x);
                        continue;
                    }
                    // Bright upper rows: red varies with the texture and the column, green with
                    // the row, and blue with t mod 3, so each texture reads differently.
                    q[0] = (uint16_t)(30000 + 500 * t + 40 * x);
                    q[1] = (uint16_t)(15000 + 90 * y);
                    q[2] = (uint16_t)(10000 + 3000 * (t % 3));
                }
        }
    }
    // Frees the slots again so later tests do not see these textures.
    ~BubbleSlots()
    {
        for (int t = 0; t < 6; ++t)
            RZ_UI_FreeTextureData(40 + t);
    }
};

// A texture pointer with its own width and height, since each slot has a different size.
struct Tex {
    const uint16_t* p;
    int w, h;
};

// Low 11 bits of a random draw scaled to 0..1: 2047 gives 1.0 and 1024 gives about 0.5002.
float U11(int r) { return (float)(r & 0x7ff) / 2047.0f; }

// The bubbles as the operator describes them, drawn into pic: every pixel of each bubble's
// square tested on its own. Returns the seed after the run.
int BubblesReference(Picture16* pic, int W, int H, const Rows& rows, bool soap, float ps = 1.0f,
                     int panorama = 0)
{
    Tex tex[6];
    for (int t = 0; t < 6; ++t)
        tex[t] = {static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(40 + t)), RZ_UI_GetTextureSizeX(40 + t),
                  RZ_UI_GetTextureSizeY(40 + t)};
    // Each bubble kind starts from its own fixed seed. The driver must leave the global seed where
    // this loop ends.
    int seed = soap ? (int)0x86315279u : 305419896;
    // Bubble count: density 0 gives 10, density 1 gives 1000, and 0.495 gives about 500.
    const int n = (int)((0.01f + 0.99f * rows[0][0]) * 1000.0f);
    const float size = 0.01f + 0.99f * rows[1][0];
    // Intensity in Q14: 0.5 gives 8191.
    const int Wt = (int)(rows[2][0] * 16383.0f);
    // Air bubbles spread over half the range of soap bubbles for the same slider.
    const float spread = soap ? rows[3][0] : 0.5f * rows[3][0];
    for (int k = 0; k < n; ++k) {
        int cx, cy, t;
        float rad;
        if (soap) {
            // Soap uses four draws per bubble, in this order (x, y, radius, texture). Reordering
            // them changes every later bubble.
            const int r1 = RZ_randStep(&seed), r2 = RZ_randStep(&seed), r3 = RZ_randStep(&seed);
            t = RZ_randStep(&seed) % 6;
            cx = (int)(((U11(r1) - 0.5f) * spread + rows[4][0]) * (float)W);
            cy = (int)(((U11(r2) - 0.5f) * spread + rows[4][1]) * (float)H);
            // Soap radius is the low byte / 256 × size × preview scale × texture width × 2. Byte
            // 128 with size 0.802 on a 16-wide texture gives 12.83, so R = 12.
            rad = (float)(r3 & 0xff) * 0.00390625f * size * ps * (float)tex[t].w * 2.0f;
        } else {
            // Air takes all seven draws up front: position, drift, step count, radius and texture.
            int r[7];
            for (int& v : r)
                v = RZ_randStep(&seed);
            float x0 = (U11(r[0]) - 0.5f) * spread + rows[4][0], y0 = (U11(r[1]) - 0.5f) * spread + rows[4][1];
            float sx = (U11(r[2]) - 0.5f) * 0.002f, sy = (U11(r[3]) + 0.1f) * 0.001f;
            // Drifts for up to 255 steps: x moves by a decaying sx, and y rises by an sy that
            // grows 0.0001 per step.
            for (int s = 0; s < (r[4] & 0xff); ++s) {
                x0 += sx;
                y0 -= sy;
                sx *= 0.99f;
                sy += 0.0001f;
            }
            t = r[6] % 6;
            // Air radius lacks the factor 2 of soap.
            rad = (float)(r[5] & 0xff) * 0.00390625f * size * ps * (float)tex[t].w;
            cx = (int)((float)W * x0);
            cy = (int)((float)H * y0);
        }
        // A bubble whose radius truncates to 0 draws nothing, but its random draws were already
        // taken.
        const int R = (int)rad;
        if (R == 0)
            continue;
        const int tw = tex[t].w, th = tex[t].h;
        // Scales a pixel offset to a texture offset: tw = 16 with R = 12 gives 7/12, so dx = 12
        // reaches column 7 + 8 = 15.
        const float qx = (float)(tw / 2 - 1) * (1.0f / (float)R), qy = (1.0f / (float)R) * (float)(th / 2 - 1);
        for (int y = cy - R; y <= cy + R; ++y) {
            if (y < 0 || y >= H)
                continue;
            // Soap reads texture rows upward as y grows (at th = 16, dy = 0 reads row 7), so the
            // bright upper rows land below the centre. Air reads downward from row th/2, upright.
            // The int casts truncate toward zero.
            const int ty = soap ? (th - 1 - th / 2) - (int)((float)(y - cy) * qy) : (int)((float)(y - cy) * qy) + th / 2;
            if (ty < 0 || ty >= th)
                continue;
            for (int x = cx - R; x <= cx + R; ++x) {
                int c = x;
                // Panorama wraps a column by one width; otherwise off-picture columns are skipped.
                // The texture column still comes from the unwrapped x.
                if (panorama) {
                    if (c < 0)
                        c += W;
                    else if (c >= W)
                        c -= W;
                }
                if (c < 0 || c >= W)
                    continue;
                const int tx = (int)((float)(x - cx) * qx) + tw / 2;
                if (tx < 0 || tx >= tw)
                    continue;
                const uint16_t* tp = tex[t].p + ((size_t)ty * tw + tx) * 3;
                uint16_t* q = &(*pic)[((size_t)y * W + c) * 3];
                // Texel luminance with green counted twice.
                const int L = (tp[0] + 2 * tp[1] + tp[2]) >> 2;
                for (int ch = 0; ch < 3; ++ch) {
                    // Soap adds each channel's texel × Wt >> 14 (30000 at Wt 8191 adds 14998). Air
                    // adds the luminance to all three channels, and only when it exceeds 128. Sums
                    // clamp at 65535.
                    const int add = soap ? (tp[ch] * Wt) >> 14 : (L > 128 ? (L * Wt) >> 14 : 0);
                    q[ch] = (uint16_t)std::min(65535, q[ch] + add);
                }
            }
        }
    }
    return seed;
}

// Default rows: density, size, intensity, spread, emitter position as fractions of W and H, and
// the layer row whose second value is the opacity in percent.
const Rows kSoap = {{0.495f}, {0.8f}, {0.5f}, {0.85f}, {0.5f, 0.5f}, {0, 100}};
const Rows kAir = {{0.495f}, {0.495f}, {0.5f}, {0.25f}, {0.5f, 0.5f}, {0, 100}};

const char* Kernel(bool soap) { return soap ? "RZ_calcPixelSoapBubbles" : "RZ_calcPixelAirBubbles"; }

}  // namespace

// For both kernels, each driver run must match the reference pixel for pixel and leave the same
// random seed. Cases with empty rows use the kind's defaults.
TEST_F(OverlayBubbles, DriversEqualTheScalarReference)
{
    BubbleSlots slots;
    struct Case {
        const char* what;
        int w, h;
        Rows rows;
        float ps;
        int panorama;
    } cases[] = {
        {"defaults", 37, 23, {}, 1.0f, 0},
        {"defaults, larger", 64, 48, {}, 1.0f, 0},
        {"dense, large, narrow emitter", 64, 48, {{1.0f}, {1.0f}, {1.0f}, {0.2f}, {0.1f, 0.9f}, {0, 100}}, 1.0f, 0},
        {"panorama wraps at the side edges", 37, 23, {{0.3f}, {1.0f}, {0.7f}, {1.0f}, {0.02f, 0.5f}, {0, 100}}, 1.0f, 1},
        {"reduced preview", 64, 48, {}, 0.25f, 0},
    };
    for (bool soap : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Kernel(soap)) + ": " + c.what);
            const Rows rows = c.rows.empty() ? (soap ? kSoap : kAir) : c.rows;
            const Picture16 src = CheckPicture(c.w, c.h);
            Picture16 ref = src;
            const int seedAfter = BubblesReference(&ref, c.w, c.h, rows, soap, c.ps, c.panorama);
            // Guards against a case in which the reference draws nothing.
            ASSERT_NE(ref, src);
            RZ_Params rec = testsupport::KernelRecord(c.w, c.h, rows);
            rec.previewscalingfactor = c.ps;
            // Panorama is a global mode, so it is set only around the run and restored right
            // after.
            const int saved = RZ_UI_GetPanoramaMode();
            RZ_UI_SetPanoramaMode(c.panorama);
            int rc = -9;
            const Picture16 out = RunGeom(Kernel(soap), src, c.w, c.h, rec, &rc);
            RZ_UI_SetPanoramaMode(saved);
            EXPECT_EQ(rc, 0);
            EXPECT_TRUE(out == ref);
            EXPECT_EQ(RZ_UI_GetRandomSeed(), seedAfter);
        }
}

TEST_F(OverlayBubbles, EdgeCases)
{
    BubbleSlots slots;
    const int w = 40, h = 30;
    const Picture16 src = CheckPicture(w, h);
    for (bool soap : {true, false}) {
        SCOPED_TRACE(Kernel(soap));
        Rows rows = soap ? kSoap : kAir;
        // "Intensität" 0 adds no light.
        rows[2] = {0.0f};
        RZ_Params rec = testsupport::KernelRecord(w, h, rows);
        EXPECT_TRUE(RunGeom(Kernel(soap), src, w, h, rec) == src);
        // "Dichte" 0 still draws 10 bubbles, 1 draws 1000: the seed advances by their draws.
        const int draws = soap ? 4 : 7;
        for (auto [density, count] : {std::pair{0.0f, 10}, {1.0f, 1000}}) {
            rows = soap ? kSoap : kAir;
            rows[0] = {density};
            rec = testsupport::KernelRecord(w, h, rows);
            RunGeom(Kernel(soap), src, w, h, rec);
            int seed = soap ? (int)0x86315279u : 305419896;
            for (int i = 0; i < count * draws; ++i)
                RZ_randStep(&seed);
            EXPECT_EQ(RZ_UI_GetRandomSeed(), seed) << density;
        }
        // The same rows give the same bubbles.
        rec = testsupport::KernelRecord(w, h, soap ? kSoap : kAir);
        // Each run restarts from the fixed seed, so two runs agree.
        EXPECT_TRUE(RunGeom(Kernel(soap), src, w, h, rec) == RunGeom(Kernel(soap), src, w, h, rec));
    }
    {
        // A missing texture: no bubbles, the picture passes unchanged.
        BubbleSlots gap(3);
        // Slot 43 is empty, and the kernel still returns 0 with the picture unchanged.
        RZ_Params rec = testsupport::KernelRecord(w, h, kSoap);
        int rc = -9;
        EXPECT_TRUE(RunGeom(Kernel(true), src, w, h, rec, &rc) == src);
        EXPECT_EQ(rc, 0);
    }
}

TEST_F(OverlayBubbles, SoapShowsTheTextureUpsideDownAirUpright)
{
    BubbleSlots slots;
    // All bubbles on the emitter ("Emitter" 0); the textures are bright above, dim below.
    const int w = 61, h = 61;
    const Picture16 black = testsupport::FlatPicture(w, h, 0, 0, 0);
    // Spread 0 puts every soap bubble's centre at (30, 30), since 0.5 × 61 truncates to 30.
    Rows rows = {{0.0f}, {0.3f}, {1.0f}, {0.0f}, {0.5f, 0.5f}, {0, 100}};
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    const Picture16 soap = RunGeom(Kernel(true), black, w, h, rec);
    auto rowLight = [&](const Picture16& p, int y) {
        int64_t s = 0;
        for (int x = 0; x < w; ++x)
            s += At(p, w, x, y, 0);
        return s;
    };
    // Compares red light three rows below the centre with three rows above; soap's flipped texture
    // puts the bright rows below.
    EXPECT_GT(rowLight(soap, 30 + 3), 20 * rowLight(soap, 30 - 3)) << "bright texture rows below the centre";
    // One air bubble of the reference, upright: its upper half carries the light.
    Picture16 air = black;
    rows[3] = {0.0f};
    BubblesReference(&air, w, h, rows, false);
    const Picture16 out = RunGeom(Kernel(false), black, w, h, testsupport::KernelRecord(w, h, rows));
    EXPECT_TRUE(out == air);
}

TEST_F(OverlayBubbles, LayerPassBlendsTheUntouchedPictureAndNeverWritesTheSource)
{
    BubbleSlots slots;
    const int w = 37, h = 23;
    const Picture16 src = CheckPicture(w, h);
    for (bool soap : {true, false}) {
        SCOPED_TRACE(Kernel(soap));
        Rows rows = soap ? kSoap : kAir;
        Picture16 drawn = src;
        BubblesReference(&drawn, w, h, rows, soap);
        // Layer opacity 40%: the destination should be 0.4 × drawn + 0.6 × source, within 1.
        rows[5] = {0, 40};
        RZ_Params rec = testsupport::KernelRecord(w, h, rows);
        Picture16 srcCopy = src, dst(src.size(), 7);
        RZ_Params q = rec;
        ASSERT_EQ(testsupport::RunKernelByName(Kernel(soap), w, h, srcCopy.data(), dst.data(), 6, 6, &q), 0);
        EXPECT_EQ(srcCopy, src) << "the source is never written";
        for (size_t i = 0; i < src.size(); ++i) {
            const float s = src[i] * RZ_FRAME_TOFLOAT, e = drawn[i] * RZ_FRAME_TOFLOAT;
            ASSERT_NEAR(dst[i], (int)(65535.0f * (e * 0.4f + s * 0.6f)), 1) << i;
        }
        // Without the scratch buffer: the plain run draws into the destination, the layered
        // one refuses before writing.
        Picture16 plain(src.size(), 7), untouched(src.size(), 7);
        RZ_Params p1 = testsupport::KernelRecord(w, h, soap ? kSoap : kAir), p2 = rec;
        Picture16 ref = src;
        BubblesReference(&ref, w, h, soap ? kSoap : kAir, soap);
        // One allocation is made to fail. The plain run still returns 0 and matches the reference,
        // while the layered run returns RZ_ERR_NOMEMORY and leaves the destination at its fill
        // value 7.
        RZ_FrameFailNextAllocations(1);
        EXPECT_EQ(testsupport::RunKernelByName(Kernel(soap), w, h, srcCopy.data(), plain.data(), 6, 6, &p1), 0);
        RZ_FrameFailNextAllocations(1);
        EXPECT_EQ(testsupport::RunKernelByName(Kernel(soap), w, h, srcCopy.data(), untouched.data(), 6, 6, &p2),
                  RZ_ERR_NOMEMORY);
        // Clears the failure count so later allocations succeed.
        RZ_FrameFailNextAllocations(0);
        EXPECT_TRUE(plain == ref);
        EXPECT_EQ(untouched, Picture16(src.size(), 7));
        EXPECT_EQ(srcCopy, src);
    }
}

TEST_F(OverlayBubbles, StandingChecks)
{
    BubbleSlots slots;
    for (bool soap : {true, false}) {
        Rows rows = soap ? kSoap : kAir;
        // Opacity 80 so the standing checks run through the layered path.
        rows[5] = {0, 80};
        Standing s{Kernel(soap), rows, 6};
        ExpectStandingChecks(s);
    }
}

namespace {

// Bubble tea as the operator describes it: every cell, every pixel of the picture tested
// against its dome. full: layer type, opacity and a geometry weight per pixel (weights).
void BubbleTeaReference(const Picture16& src, Picture16* dst, std::vector<float>* depth, int W, int H, int cw,
                        int ch, float st, float lx, float ly, float lz, float g, bool full = false, int type = 0,
                        float opacity = 1.0f, const std::vector<float>* weights = nullptr)
{
    // Tiles the picture in cw x ch cells, stepping at least 1. The last cell in each row and
    // column is clipped to the picture.
    for (int y0 = 0; y0 < H; y0 += std::max(ch, 1))
        for (int x0 = 0; x0 < W; x0 += std::max(cw, 1)) {
            const int x1 = std::min(W, x0 + cw), y1 = std::min(H, y0 + ch);
            double sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        sum[c] += At(src, W, x, y, c);
            float m[3];
            for (int c = 0; c < 3; ++c)
                m[c] = (float)sum[c] * (1.5259022e-5f / (float)((x1 - x0) * (y1 - y0)));
            // The dome radius C grows with cell brightness: black gives 0.5 × 0.3333 × g = 0.16665
            // g, white 3.5 × 0.3333 × g = 1.16655 g. D is the overhang in cell units.
            const float C = (m[0] + m[1] + m[2] + 0.5f) * 0.3333f * g, D = C / g * 0.5f;
            const int cx = (x0 + x1) >> 1, cy = (y0 + y1) >> 1;
            // The scan reaches D cells past the cell on each side, so a dome can overlap its
            // neighbours.
            for (int y = std::max(0, y0 - (int)(D * ch)); y < std::min(H, y0 + (int)((1 + D) * ch)); ++y)
                for (int x = std::max(0, x0 - (int)(cw * D)); x < std::min(W, x0 + (int)(cw * (1 + D))); ++x) {
                    const int dx = x - cx, dy = y - cy;
                    // Keeps only pixels strictly inside the circle dx² + dy² < C².
                    if (!(C * C - dy * dy > 0) || !((float)(dx * dx) < C * C - dy * dy))
                        continue;
                    // Dome height: 1 at the centre, falling to about 0 at the radius.
                    const float hd = 1 - std::sqrt((float)(dx * dx + dy * dy)) * (1 / (C + 0.001f));
                    float& d = (*depth)[(size_t)y * W + x];
                    // Depth test: a pixel is repainted only by a strictly higher dome, so cell
                    // order matters only on ties.
                    if (!(d < hd))
                        continue;
                    const float u = weights ? (*weights)[(size_t)y * W + x] : 1.0f;
                    uint16_t* q = &(*dst)[((size_t)y * W + x) * 3];
                    // A geometry weight of 0 or less copies the source pixel and leaves the depth
                    // untouched.
                    if (u <= 0) {
                        for (int c = 0; c < 3; ++c)
                            q[c] = At(src, W, x, y, c);
                        continue;
                    }
                    d = hd;
                    const float z = std::sqrt(hd), nx = (float)dx / cw, ny = (float)dy / ch;
                    const float cc = (lx * nx + ly * ny + lz * z) /
                                     (std::sqrt(nx * nx + ny * ny + z * z) * (lx * lx + ly * ly + lz * lz));
                    // Shade is a highlight plus the height. At the centre under light (0, 0, 1),
                    // cc = 1 and z = 1 give a factor of 2.
                    const float factor = std::pow(cc, 16.0f) + z;
                    for (int c = 0; c < 3; ++c) {
                        const float P = At(src, W, x, y, c) * 1.5259022e-5f;
                        // st blends the pixel's own value (1) against the cell mean (0).
                        float e = (P * st + m[c] * (1 - st)) * factor;
                        if (full) {
                            // Only layer type 0 applies the opacity; the geometry weight is always
                            // applied in the full form.
                            if (type == 0)
                                e = e * opacity + P * (1 - opacity);
                            e = e * u + P * (1 - u);
                        }
                        // Values above 1 clamp to 65535; the rest are truncated.
                        q[c] = e > 1 ? 65535 : (uint16_t)(int)(e * 65535);
                    }
                }
        }
}

}  // namespace

TEST_F(OverlayBubbles, BubbleTeaEqualsTheScalarReference)
{
    struct Case {
        const char* what;
        int w, h, cell;
        float st, lx, ly, g;
    } cases[] = {
        {"defaults", 37, 23, 5, 0.5f, 0.15f, -0.15f, 5.2f},
        {"coarse, sharp", 64, 48, 12, 1.0f, -0.4f, 0.3f, 12.0f},
        {"cells of 3, soft", 37, 23, 3, 0.0f, 0.0f, 0.0f, 3.0f},
        {"cells wider than the picture", 9, 7, 20, 0.7f, 0.5f, 0.5f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture16 src = CheckPicture(c.w, c.h);
        Picture16 ref(src.size(), 7), out(src.size(), 7);
        std::vector<float> dRef((size_t)c.w * c.h, 0.0f), dOut = dRef;
        // The reference and the reduced task must agree within 1 per channel and produce exactly
        // the same depth buffer.
        BubbleTeaReference(src, &ref, &dRef, c.w, c.h, c.cell, c.cell, c.st, c.lx, c.ly, 1.0f, c.g);
        RZ_Task_calcPixelBubbleReduced(c.w, c.h, src.data(), out.data(), dOut.data(), c.cell, c.st, c.lx, c.ly,
                                       1.0f, c.g, c.cell);
        int worst = 0;
        for (size_t i = 0; i < src.size(); ++i)
            worst = std::max(worst, std::abs((int)ref[i] - (int)out[i]));
        EXPECT_LE(worst, 1);
        EXPECT_EQ(dOut, dRef);
        // The full routine at normal blend and opacity 1 without geometry paints the same.
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, {});
        Picture16 full(src.size(), 7);
        std::vector<float> dFull((size_t)c.w * c.h, 0.0f);
        // The full routine at opacity 1, type 0 and no geometry must match the reduced task
        // exactly.
        RZ_Task_calcPixelBubble(0, c.w, c.h, src.data(), full.data(), dFull.data(), 1.0f, c.st, c.lx, c.ly, 1.0f,
                                c.g, c.cell, c.cell, &rec);
        EXPECT_TRUE(full == out);
        // At half opacity the blend with the source.
        Picture16 half(src.size(), 7), halfRef(src.size(), 7);
        // Clears the depth, since the previous run's depths would block every repaint.
        std::fill(dFull.begin(), dFull.end(), 0.0f);
        std::vector<float> dHalf((size_t)c.w * c.h, 0.0f);
        RZ_Task_calcPixelBubble(0, c.w, c.h, src.data(), half.data(), dFull.data(), 0.5f, c.st, c.lx, c.ly, 1.0f,
                                c.g, c.cell, c.cell, &rec);
        BubbleTeaReference(src, &halfRef, &dHalf, c.w, c.h, c.cell, c.cell, c.st, c.lx, c.ly, 1.0f, c.g, true, 0,
                           0.5f);
        worst = 0;
        for (size_t i = 0; i < src.size(); ++i)
            worst = std::max(worst, std::abs((int)halfRef[i] - (int)half[i]));
        EXPECT_LE(worst, 1);
    }
}

TEST_F(OverlayBubbles, BubbleTeaEdgeCases)
{
    // A black cell gets a dome of radius 0.16665 g, a white one 1.16655 g.
    const int w = 40, h = 40, cell = 40;
    const float g = 10.0f;
    // Black: radius 1.6665 reaches x = 21, so reach = 1. White: radius 11.6655 gives reach = 11.
    for (auto [value, radius] : {std::pair{0, 0.16665f * g}, {65535, 1.16655f * g}}) {
        const Picture16 src = testsupport::FlatPicture(w, h, (uint16_t)value, (uint16_t)value, (uint16_t)value);
        Picture16 out(src.size(), 7);
        std::vector<float> depth((size_t)w * h, 0.0f);
        RZ_Task_calcPixelBubbleReduced(w, h, src.data(), out.data(), depth.data(), cell, 1.0f, 0, 0, 1, g, cell);
        // Along the centre row of the one cell, centre (20, 20).
        int reach = 0;
        for (int x = 20; x < w && depth[(size_t)20 * w + x] > 0.0f; ++x)
            reach = x - 20;
        EXPECT_EQ(reach, (int)std::ceil(radius) - 1) << value;
        if (value == 0) {
            // Far from the small black dome, the fill value 7 survives.
            EXPECT_EQ(At(out, w, 10, 10, 0), 7) << "pixels no dome reaches are not written";
        }
    }
    // "Struktur" 0: every painted pixel is the cell mean times the shade; at 1 the picture.
    const Picture16 src = CheckPicture(20, 20);
    Picture16 soft(src.size(), 7);
    std::vector<float> depth((size_t)20 * 20, 0.0f);
    // Struktur 0 paints the cell mean times the shade, ignoring the pixel.
    RZ_Task_calcPixelBubbleReduced(20, 20, src.data(), soft.data(), depth.data(), 20, 0.0f, 0, 0, 1, 20.0f, 20);
    // One cell: the centre pixel has z = 1 and c = 1, factor 2.
    double mean = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            mean += At(src, 20, x, y, 1);
    mean /= 400;
    // The centre's factor of 2 doubles the mean, within rounding; the min mirrors the clamp at
    // 65535.
    EXPECT_NEAR(At(soft, 20, 10, 10, 1), std::min(65535.0, 2 * mean), 40);
    // Pixels at one distance from the centre look alike, whatever the picture holds there.
    ASSERT_NE(At(src, 20, 13, 10, 1), At(src, 20, 10, 7, 1));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(At(soft, 20, 13, 10, c), At(soft, 20, 10, 7, c)) << c;
    // A geometry weight of 0 keeps the source pixel and leaves the depth.
    RZ_LaunchGuard guard;
    RZ_Params rec = testsupport::KernelRecord(20, 20, {});
    SetGeometry(&rec, 4, LeftHalfSubtractiveSet());
    // Geometry must be prepared before the task reads per-pixel weights.
    ASSERT_EQ(RZ_calcPrepareGeometry(20, 20, 4, &rec), 0);
    Picture16 masked(src.size(), 7);
    std::fill(depth.begin(), depth.end(), 0.0f);
    RZ_Task_calcPixelBubble(0, 20, 20, src.data(), masked.data(), depth.data(), 1.0f, 0.5f, 0, 0, 1, 20.0f, 20, 20,
                            &rec);
    // Pixel (2, 10) lies in the subtractive left half (weight 0), so it keeps its source and depth
    // 0. The right-half pixel (15, 10) is painted.
    EXPECT_EQ(RZ_calcGeometryMethodOpacity(2, 10, 20, 20, 4, &rec), 0.0f);
    EXPECT_EQ(At(masked, 20, 2, 10, 0), At(src, 20, 2, 10, 0));
    EXPECT_EQ(depth[(size_t)10 * 20 + 2], 0.0f);
    EXPECT_GT(depth[(size_t)10 * 20 + 15], 0.0f);
}

TEST_F(OverlayBubbles, BubbleTeaReportsEveryEighthCellRow)
{
    const int w = 10, h = 100;
    const Picture16 src = CheckPicture(w, h);
    Picture16 out(src.size(), 7);
    std::vector<float> depth((size_t)w * h, 0.0f);
    testsupport::ProgressRecorder recorder;
    // Progress globals are set just for this call and reset to -1 right after it.
    category = 3;
    progressstart = 0.0f;
    progressdelta = 1.0f;
    RZ_Task_calcPixelBubbleReduced(w, h, src.data(), out.data(), depth.data(), 3, 0.5f, 0, 0, 1, 3.0f, 3);
    category = -1;
    // Cell rows start at 0, 3, 6, ...; those at multiples of 24 report.
    const auto reports = recorder.Reports();
    // Cell rows start at 0, 3, …, 99; the multiples of 24 among them are 0, 24, 48, 72 and 96,
    // five reports whose values are the row / 100.
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_FLOAT_EQ(reports[1].second, 0.24f);
    EXPECT_FLOAT_EQ(reports[4].second, 0.96f);
}
