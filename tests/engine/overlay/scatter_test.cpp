// Snow, bubble tea and lightning drivers: snow against a scalar reference of its flakes,
// the bubble tea driver against its cell routines, the lightning's stages, guards and
// repeatability, and the standing checks of all three.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

class OverlayScatter : public GeomTest {};

namespace {

// Slot 32: a 576 x 640 16-bit flake atlas for the lifetime of the object. Green of the
// flake tiles: a soft disc per tile, different per tile; green of the mask tiles: a ramp
// per tile. Red and blue hold other values (the snow reads green only).
class SnowAtlas {
public:
    SnowAtlas()
    {
        RZ_UI_AllocTextureData(32, 576, 640, 6, 0);
        auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(32));
        for (int y = 0; y < 640; ++y)
            for (int x = 0; x < 576; ++x) {
                uint16_t* q = p + ((size_t)y * 576 + x) * 3;
                const int u = x % 64, v = y % 64;
                int g;
                if (x < 512) {
                    const int tile = (y / 64) * 8 + x / 64;
                    const double r = std::hypot(u - 31.5, v - 31.5) / (10 + tile % 20);
                    g = r < 1 ? (int)(65535 * (1 - r * r)) : 0;
                } else {
                    g = (u * 1000 + v * 17 * (y / 64 + 1)) % 65536;
                }
                q[0] = 12345;
                q[1] = (uint16_t)g;
                q[2] = 999;
            }
    }
    ~SnowAtlas() { RZ_UI_FreeTextureData(32); }
};

int WrapOnceRef(int c, int n) { return c < 0 ? c + n : c >= n ? c - n : c; }

// The snow as the operator describes it, painted into pic. Returns the seed after it.
int SnowReference(Picture16* pic, int W, int H, const Rows& rows, float ps = 1.0f)
{
    const auto* atlas = static_cast<const uint16_t*>(RZ_UI_GetTexturePointer(32));
    auto green = [atlas](int row, int col) { return (int64_t)atlas[((size_t)row * 576 + col) * 3 + 1]; };
    int seed = 305419896;
    const int N = (int)((0.01f + 0.99f * rows[0][0]) * 40000.0f * ps);
    for (int i = 0; i < 10; ++i)
        for (int f = 0; f < N; ++f) {
            int r[12];
            for (int& v : r)
                v = RZ_randStep(&seed);
            const int s = std::max(0, 9 - (int)((float)i * ps * (float)r[0] * (1.0f / 32768.0f) * (0.01f + 0.99f * rows[1][0])));
            int c[3], b[3];
            int64_t a[3];
            for (int k = 0; k < 3; ++k) {
                c[k] = (r[1 + k] & 7) * 64;
                b[k] = (r[4 + k] % 10) * 64;
                a[k] = (int64_t)((float)r[7 + k] * (rows[2][0] * 0.0000050659178f) * 16384.0f);
            }
            const int x0 = (int)((float)r[10] * ((float)W * (1.0f / 32768.0f)));
            const int y0 = (int)((float)r[11] * ((float)H * (1.0f / 32768.0f)));
            for (int v = 3 * s; v < 64 - 3 * s; ++v)
                for (int u = 3 * s; u < 64 - 3 * s; ++u) {
                    const int x = WrapOnceRef(x0 + u, W), y = WrapOnceRef(y0 + v, H);
                    if (x < 0 || x >= W || y < 0 || y >= H)
                        continue;
                    int64_t val = 0;
                    for (int k = 0; k < 3; ++k)
                        val += (a[k] * (((green(s * 64 + v, c[k] + u) / 2) * (green(b[k] + v, 512 + u) / 2)) >> 14)) >> 14;
                    for (int ch = 0; ch < 3; ++ch) {
                        uint16_t& q = (*pic)[((size_t)y * W + x) * 3 + ch];
                        q = (uint16_t)std::min<int64_t>(65535, q + val);
                    }
                }
        }
    return seed;
}

const Rows kSnow = {{0.495f}, {0.495f}, {0.75f}, {0, 100}};
// Small pictures need few flakes: "Dichte" 0 and a preview scale of 0.01 give 4 a layer.
constexpr float kSnowScale = 0.01f;

}  // namespace

TEST_F(OverlayScatter, SnowEqualsTheScalarReference)
{
    SnowAtlas atlas;
    struct Case {
        const char* what;
        int w, h;
        Rows rows;
        float ps;
    } cases[] = {
        {"defaults", 37, 23, kSnow, kSnowScale},
        {"large flakes, strong", 64, 48, {{0.3f}, {1.0f}, {1.0f}, {0, 100}}, 0.05f},
        {"flakes wider than the picture wrap", 40, 30, {{0.0f}, {1.0f}, {1.0f}, {0, 100}}, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture16 src = CheckPicture(c.w, c.h);
        Picture16 ref = src;
        const int seedAfter = SnowReference(&ref, c.w, c.h, c.rows, c.ps);
        ASSERT_NE(ref, src);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        rec.previewscalingfactor = c.ps;
        int rc = -9;
        EXPECT_TRUE(RunGeom("RZ_calcPixelSnow", src, c.w, c.h, rec, &rc) == ref);
        EXPECT_EQ(rc, 0);
        // The seed after the run: ten layers of N flakes, twelve numbers each.
        EXPECT_EQ(RZ_UI_GetRandomSeed(), seedAfter);
        const int N = (int)((0.01f + 0.99f * c.rows[0][0]) * 40000.0f * c.ps);
        int seed = 305419896;
        for (int i = 0; i < 10 * N * 12; ++i)
            RZ_randStep(&seed);
        EXPECT_EQ(seedAfter, seed);
    }
}

TEST_F(OverlayScatter, SnowEdgeCasesAndFailures)
{
    const int w = 30, h = 20;
    const Picture16 src = CheckPicture(w, h);
    RZ_Params rec = testsupport::KernelRecord(w, h, kSnow);
    rec.previewscalingfactor = kSnowScale;
    int rc = -9;
    // Without the atlas: -1, nothing written.
    EXPECT_TRUE(RunGeom("RZ_calcPixelSnow", src, w, h, rec, &rc) == Picture16(src.size(), 7));
    EXPECT_EQ(rc, RZ_ERR_NOMEMORY);
    SnowAtlas atlas;
    // The lowest density still draws int(400 x ps) flakes a layer, whatever the picture size.
    for (auto [ww, hh] : {std::pair{30, 20}, {60, 50}}) {
        RZ_Params q = testsupport::KernelRecord(ww, hh, {{0.0f}, {0.5f}, {0.5f}, {0, 100}});
        q.previewscalingfactor = 0.05f;
        RunGeom("RZ_calcPixelSnow", CheckPicture(ww, hh), ww, hh, q);
        int seed = 305419896;
        for (int i = 0; i < 10 * 20 * 12; ++i)
            RZ_randStep(&seed);
        EXPECT_EQ(RZ_UI_GetRandomSeed(), seed) << ww;
    }
    // "Intensität" 0 adds nothing; the same rows give the same snow.
    RZ_Params none = testsupport::KernelRecord(w, h, {{0.5f}, {0.5f}, {0.0f}, {0, 100}});
    none.previewscalingfactor = kSnowScale;
    EXPECT_TRUE(RunGeom("RZ_calcPixelSnow", src, w, h, none) == src);
    EXPECT_TRUE(RunGeom("RZ_calcPixelSnow", src, w, h, rec) == RunGeom("RZ_calcPixelSnow", src, w, h, rec));
    // A preview scale not above 0 is refused.
    for (float bad : {0.0f, -1.0f}) {
        RZ_Params q = rec;
        q.previewscalingfactor = bad;
        EXPECT_TRUE(RunGeom("RZ_calcPixelSnow", src, w, h, q, &rc) == Picture16(src.size(), 7));
        EXPECT_EQ(rc, RZ_ERR_NOBUFFER);
    }
    // Layer at 30 %: the untouched source blended with the snowy picture; the source stays.
    Picture16 snowy = src;
    SnowReference(&snowy, w, h, kSnow, kSnowScale);
    Rows layered = kSnow;
    layered[3] = {0, 30};
    RZ_Params lq = testsupport::KernelRecord(w, h, layered);
    lq.previewscalingfactor = kSnowScale;
    Picture16 srcCopy = src, dst(src.size(), 7);
    ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixelSnow", w, h, srcCopy.data(), dst.data(), 6, 6, &lq), 0);
    EXPECT_EQ(srcCopy, src);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(dst[i], (int)(65535.0f * (snowy[i] * RZ_FRAME_TOFLOAT * 0.3f + src[i] * RZ_FRAME_TOFLOAT * 0.7f)), 1);
}

TEST_F(OverlayScatter, SnowStandingChecks)
{
    SnowAtlas atlas;
    Standing s{"RZ_calcPixelSnow", {{0.495f}, {0.495f}, {0.75f}, {0, 80}}, 4};
    s.prepare = [](RZ_Params* p) { p->previewscalingfactor = kSnowScale; };
    ExpectStandingChecks(s);
}

TEST_F(OverlayScatter, BubbleDriverPaintsTheCellsAndFillsTheGaps)
{
    const int w = 37, h = 23;
    const Picture16 src = CheckPicture(w, h);
    const Rows rows = {{0.25f}, {0.5f}, {0.65f, 0.35f}, {0, 100}};
    const float c = 0.25f * 23 * 0.05f + 3.0f;
    const int n = (int)(c + 0.05f);
    // Reduced: the cell routine on a black layer, uncovered pixels black.
    Picture16 ref(src.size(), 0);
    std::vector<float> depth((size_t)w * h, 0.0f);
    RZ_Task_calcPixelBubbleReduced(w, h, src.data(), ref.data(), depth.data(), n, 0.5f, 0.65f - 0.5f, 0.35f - 0.5f, 1.0f, c, n);
    int rc = -9;
    EXPECT_TRUE(RunGeom("RZ_calcPixelBubble", src, w, h, testsupport::KernelRecord(w, h, rows), &rc) == ref);
    EXPECT_EQ(rc, 0);
    // "Raster" at its lowest: cells of 3 pixels, radius factor 3.
    Picture16 fine(src.size(), 0);
    std::fill(depth.begin(), depth.end(), 0.0f);
    RZ_Task_calcPixelBubbleReduced(w, h, src.data(), fine.data(), depth.data(), 3, 0.5f, 0.65f - 0.5f, 0.35f - 0.5f,
                                   1.0f, 3.0f, 3);
    Rows lowest = rows;
    lowest[0] = {0.0f};
    EXPECT_TRUE(RunGeom("RZ_calcPixelBubble", src, w, h, testsupport::KernelRecord(w, h, lowest)) == fine);
    // Full (multiply at 60 %): the routine, then the gaps get the blend of the source with black.
    Rows full = rows;
    full[3] = {3, 60};
    RZ_Params frec = testsupport::KernelRecord(w, h, full);
    Picture16 fref(src.size(), 0);
    std::fill(depth.begin(), depth.end(), 0.0f);
    const float opacity = 60.0f * 0.01f;
    RZ_Params copy = frec;
    {
        RZ_LaunchGuard guard;
        RZ_Task_calcPixelBubble(3, w, h, src.data(), fref.data(), depth.data(), opacity, 0.5f, 0.65f - 0.5f, 0.35f - 0.5f, 1.0f, c, n,
                                n, &copy);
    }
    int gaps = 0;
    for (size_t i = 0; i < depth.size(); ++i) {
        if (depth[i] != 0.0f)
            continue;
        ++gaps;
        const RZ_float3 s = RZ_FrameReadPixel(&src[i * 3]);
        RZ_FrameWritePixel(&fref[i * 3], RZ_calcLayerMethodOpacity(3, s, RZ_float3{0, 0, 0}, opacity));
    }
    EXPECT_GT(gaps, 0);
    EXPECT_TRUE(RunGeom("RZ_calcPixelBubble", src, w, h, frec) == fref);
}

TEST_F(OverlayScatter, BubbleStandingChecks)
{
    Standing s{"RZ_calcPixelBubble", {{0.25f}, {0.5f}, {0.65f, 0.35f}, {0, 80}}, 4};
    ExpectStandingChecks(s);
}

namespace {

const Rows kFlash = {{0.25f}, {0.75f}, {0.2f}, {0.5f}, {0.5f}, {0.0f}, {0.5f, 0.1f, 0.5f, 0.8f},
                     {0, 0, 0.31f, 0.31f, 0.35f}, {0, 100}};

Picture16 RunFlash(const Rows& rows, int w, int h, int* rc = nullptr, float ps = 1.0f)
{
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    rec.previewscalingfactor = ps;
    return RunGeom("RZ_calcPixelFlash", CheckPicture(w, h), w, h, rec, rc);
}

}  // namespace

TEST_F(OverlayScatter, FlashStagesEqualAScalarReference)
{
    const int w = 64, h = 48;
    for (const Rows& rows : {kFlash, Rows{{0.8f}, {1.0f}, {0.6f}, {0.0f}, {1.0f}, {0.3f}, {0.1f, 0.9f, 0.8f, 0.2f},
                                          {0, 0, 1.0f, 0.5f, 0.2f}, {0, 100}}}) {
        // The bolt from the driver's seed and arguments, the two add stages and the blur.
        const Picture16 src = CheckPicture(w, h);
        std::vector<float> light((size_t)w * h * 3, 0.0f);
        RZ_Params rec = testsupport::KernelRecord(w, h, rows);
        RZ_UI_SetRandomSeed(305419896);
        for (int k = (int)(1000.0f * rows[5][0]); k > 0; --k) {
            const int a = RZ_rand(), b = RZ_rand();
            RZ_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
        }
        const float* L = rows[6].data();
        const float x1 = 1.04f * L[0] - 0.02f, y1 = 1.04f * L[1] - 0.02f, x2 = 1.04f * L[2] - 0.02f,
                    y2 = 1.04f * L[3] - 0.02f;
        const float dx = (x2 - x1) * w, dy = (y2 - y1) * h, len = std::sqrt(dx * dx + dy * dy), k = 0.70710677f / len;
        flashes = 0;
        flashcalls = 0;
        RZ_calcFlash(light.data(), 1, w, h, &rec, 2 * rows[4][0], 1 + 15 * rows[0][0], rows[1][0], 0.5f / len, 0,
                     0.00007f * std::pow(rows[2][0], 1.5f), x1 * w, y1 * h, dx * k, dy * k, rows[7][2], rows[7][3],
                     rows[7][4]);
        const int seedAfter = RZ_UI_GetRandomSeed();
        std::vector<float> aura = light;
        const int ra = (int)((float)std::min(w, h) * 0.45f * rows[3][0]);
        ASSERT_EQ(RZ_MT_BlurFloat3BufferKernelSize(ra, 8, w, h, aura.data(), aura.data(), 12, 12), 0);
        Picture16 ref(src.size());
        for (size_t i = 0; i < src.size(); ++i) {
            const float a = light[i] + src[i] * RZ_FRAME_TOFLOAT;
            const uint16_t mid = a > 1 ? 65535 : (uint16_t)(int)(a * 65535);
            const float b = 13 * rows[3][0] * aura[i] + mid * RZ_FRAME_TOFLOAT;
            ref[i] = b > 1 ? 65535 : (uint16_t)(int)(b * 65535);
        }
        testing::internal::CaptureStdout();
        int rc = -9;
        const Picture16 out = RunFlash(rows, w, h, &rc);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 0);
        EXPECT_TRUE(out == ref);
        EXPECT_NE(out, src);
        EXPECT_EQ(RZ_UI_GetRandomSeed(), seedAfter);
        EXPECT_EQ(flashes, 0);
        for (const char* stage : {" ms Clear Buffer\r\n", " ms Calc Streaks\r\n", " ms Add Streaks to Image\r\n",
                                  " ms gauss-soften Aura\r\n", " ms Add Aura to Image\r\n"})
            EXPECT_NE(printed.find(stage), std::string::npos) << stage;
    }
}

TEST_F(OverlayScatter, FlashEdgeCases)
{
    const int w = 48, h = 40;
    const Picture16 pic = CheckPicture(w, h);
    // The same rows give the same bolt; "Variation" 0 and 1000 differ.
    const Picture16 a = RunFlash(kFlash, w, h);
    EXPECT_TRUE(a == RunFlash(kFlash, w, h));
    Rows other = kFlash;
    other[5] = {1.0f};
    EXPECT_FALSE(RunFlash(other, w, h) == a);
    // Coinciding line ends: a bolt of one pixel's length, no NaN in the picture.
    Rows dot = kFlash;
    dot[6] = {0.5f, 0.5f, 0.5f, 0.5f};
    int rc = -9;
    const Picture16 d = RunFlash(dot, w, h, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_NE(d, pic);
    // "Aura" 0: radius 0 and factor 0, the bare streaks.
    Rows bare = kFlash;
    bare[3] = {0.0f};
    const Picture16 streaks = RunFlash(bare, w, h);
    EXPECT_NE(streaks, pic);
    // A preview scale not above 0 is refused.
    for (float bad : {0.0f, -0.5f}) {
        EXPECT_TRUE(RunFlash(kFlash, w, h, &rc, bad) == Picture16(pic.size(), 7));
        EXPECT_EQ(rc, RZ_ERR_NOBUFFER);
    }
    // Without the working picture (the second request): -1, nothing written.
    RZ_Params rec = testsupport::KernelRecord(w, h, kFlash);
    Picture16 dst(pic.size(), 7);
    RZ_FrameFailAllocation(2);
    EXPECT_EQ(testsupport::RunKernelByName("RZ_calcPixelFlash", w, h, pic.data(), dst.data(), 6, 6, &rec),
              RZ_ERR_NOMEMORY);
    RZ_FrameFailAllocation(0);
    EXPECT_EQ(dst, Picture16(pic.size(), 7));
}

TEST_F(OverlayScatter, FlashCallsAreCappedPerBolt)
{
    // A large branch chance: every branch forks again and again; without a cap on the calls
    // (the nesting alone is held to 300) the bolt would not finish.
    const int w = 200, h = 150;
    std::vector<float> light((size_t)w * h * 3, 0.0f);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0}});
    flashes = 0;
    flashcalls = 0;
    RZ_UI_SetRandomSeed(305419896);
    RZ_calcFlash(light.data(), 1, w, h, &rec, 2.0f, 2.0f, 1.0f, 0.01f, 0.2f, 0.01f, 100.0f, 10.0f, 0.0f, 1.0f, 1, 1, 1);
    EXPECT_EQ(flashes, 0);
    EXPECT_EQ(flashcalls, RZ_FLASH_MAX_CALLS);
    // The driver counts each bolt from 0: at full "Teilung" and "Energie" the cap is far away.
    Rows wild = kFlash;
    wild[1] = {1.0f};
    wild[2] = {1.0f};
    int rc = -9;
    RunFlash(wild, 400, 300, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(flashes, 0);
    EXPECT_GT(flashcalls, 1);
    EXPECT_LT(flashcalls, RZ_FLASH_MAX_CALLS / 10);
}

TEST_F(OverlayScatter, FlashStandingChecks)
{
    Rows rows = kFlash;
    rows[8] = {0, 80};
    Standing s{"RZ_calcPixelFlash", rows, 9};
    // The layer step applies no geometry weight: the full path equals the reduced one.
    ExpectStandingChecks(s);
}
