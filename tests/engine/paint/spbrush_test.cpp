// Selective painting: the brush engine (threshold, shapes at edges and borders) and mask
// painting (add, clip, subtract, smoothing) against their rules.
#include "paint/RZ_spbrush.h"
#include "../testsupport.h"

#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"

#include <algorithm>
#include <cstring>

using namespace testsupport;

namespace {

uint16_t B(int c, int r) { return RZ_SP_Brush[(size_t)r * 1024 + c]; }

// A picture of w x h whose columns from `edgeX` on are bright: one sharp vertical edge.
Picture16 EdgePicture(int w, int h, int edgeX)
{
    Picture16 p = FlatPicture(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = edgeX; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[((size_t)y * w + x) * 3 + c] = 50000;
    return p;
}

}  // namespace

TEST(SelectivePaintBrush, EdgeThresholds)
{
    const std::pair<float, int> cases[] = {{0.0f, 65536}, {0.001f, 12582}, {0.1f, 5869}, {0.5f, 2021}, {1.0f, 20}};
    for (auto [edge, T] : cases)
        EXPECT_EQ(RZ_SPBrushEdgeThreshold(edge), T) << edge;
    EXPECT_FLOAT_EQ(RZ_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 0.8f), 0.8f);
    EXPECT_NEAR(RZ_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 1.0f), 0.5f, 1e-6);
}

TEST(SelectivePaintBrush, EdgeZeroGivesParaboloidAndCone)
{
    const Picture16 pic = NoisePicture(300, 300, 5);
    // Size 0.1: r = 51.
    ASSERT_EQ(RZ_UI_CalcSPBrush(2, 150, 150, 300, 300, pic.data(), 0.1f, 1.0f, 0.0f, 0.0f), 0);
    const int r = 51, r2 = r * r;
    const float A = 65535.0f;
    for (auto [dc, dr] : {std::pair{0, 0}, {10, 0}, {-20, 30}, {50, 0}, {0, -51}})
        EXPECT_EQ(B(512 + dc, 512 + dr), dc == 0 && dr == 0 ? 65535 : (int)((float)(r2 - dr * dr - dc * dc) * (A / r2)))
            << dc << "," << dr;
    EXPECT_EQ(B(512 + 52, 512), 0);
    // The ray-cast brush: a cone from the opacity down to 0 at the radius.
    ASSERT_EQ(RZ_UI_CalcSPBrush(1, 150, 150, 300, 300, pic.data(), 0.1f, 0.5f, 0.0f, 0.0f), 0);
    EXPECT_EQ(B(512, 512), (65535 * 8192) >> 14);
    EXPECT_GT(B(512 + 25, 512), B(512 + 40, 512));
    EXPECT_GT(B(512 + 40, 512), 0);
    EXPECT_EQ(B(512 + 60, 512), 0);
}

TEST(SelectivePaintBrush, TinyBrushAndOtherTypes)
{
    const Picture16 pic = FlatPicture(64, 64, 20000, 20000, 20000);
    // Size 0: r = 1, six rays: the centre plus, nothing two pixels away.
    ASSERT_EQ(RZ_UI_CalcSPBrush(1, 32, 32, 64, 64, pic.data(), 0.0f, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_EQ(B(512, 512), 65535);
    EXPECT_GT(B(513, 512), 0);
    EXPECT_EQ(B(514, 512), 0);
    EXPECT_EQ(B(512, 515), 0);
    // Another type keeps the weights: unchanged without softness, blurred again with it.
    const std::vector<uint16_t> tiny(RZ_SP_Brush, RZ_SP_Brush + RZ_SP_BRUSH_PIXELS);
    ASSERT_EQ(RZ_UI_CalcSPBrush(0, 32, 32, 64, 64, pic.data(), 0.5f, 1.0f, 0.0f, 0.0f), 0);
    EXPECT_TRUE(std::equal(tiny.begin(), tiny.end(), RZ_SP_Brush));
    // Softness 1 at size 0.5: k = int(1 x 255 x 0.1) = 25, two passes.
    ASSERT_EQ(RZ_UI_CalcSPBrush(3, 32, 32, 64, 64, pic.data(), 0.5f, 1.0f, 0.0f, 1.0f), 0);
    EXPECT_LT(B(512, 512), 65535);
    EXPECT_GT(B(512 + 20, 512), 0);
    EXPECT_EQ(B(512 + 30, 512), 0);
}

TEST(SelectivePaintBrush, EdgeMapThroughItsAccessor)
{
    // The edge map of the last brush: 65535 outside the circle of radius int(size x 509),
    // inside the largest channel difference to the 12 neighbours.
    const Picture16 pic = EdgePicture(400, 300, 220);
    ASSERT_EQ(RZ_UI_CalcSPBrush(2, 200, 150, 400, 300, pic.data(), 0.1f, 1.0f, 0.5f, 0.0f), 0);
    const uint16_t* base = RZ_UI_GetSPLumBaseBrushPointer();
    ASSERT_EQ(base, RZ_SP_BrushLumBase);
    EXPECT_EQ(base[512 * 1024 + 512 + 51], 65535);  // r' = 50: outside
    EXPECT_EQ(base[512 * 1024 + 512 - 40], 0);       // flat, away from the edge
    // On the edge: the step of 40000, spread by the radius-4 patch blur over 9 columns,
    // differs by about two ninths of it two columns apart (the blur's fixed point rounds).
    EXPECT_NEAR(base[512 * 1024 + 512 + 20], 2 * 40000 / 9, 40);
}

TEST(SelectivePaintBrush, DabStopsAtAnEdgeAndCornerIsNotCut)
{
    const Picture16 pic = EdgePicture(400, 300, 220);
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        // Dab at x = 200, r = 51: the edge lies 20 pixels to the right.
        ASSERT_EQ(RZ_UI_CalcSPBrush(type, 200, 150, 400, 300, pic.data(), 0.1f, 1.0f, 0.0f, 0.0f), 0);
        EXPECT_GT(B(512 + 30, 512), 0);  // edge ignored: reaches across
        ASSERT_EQ(RZ_UI_CalcSPBrush(type, 200, 150, 400, 300, pic.data(), 0.1f, 1.0f, 0.5f, 0.0f), 0);
        EXPECT_GT(B(512 + 10, 512), 0);
        EXPECT_EQ(B(512 + 30, 512), 0);  // stopped at the edge
        EXPECT_GT(B(512 - 30, 512), 0);
    }
    // A corner dab: the repeated border makes no edge, so the brush is whole.
    const Picture16 flat = FlatPicture(100, 100, 30000, 30000, 30000);
    ASSERT_EQ(RZ_UI_CalcSPBrush(2, 0, 0, 100, 100, flat.data(), 0.1f, 1.0f, 1.0f, 0.0f), 0);
    EXPECT_GT(B(512 - 40, 512 - 10), 0);
    EXPECT_GT(B(512 + 40, 512 + 10), 0);
}

TEST(SelectivePaintBrush, BadArgumentsThreadsAndCancel)
{
    const Picture16 pic = NoisePicture(200, 150, 8);
    ASSERT_EQ(RZ_UI_CalcSPBrush(1, 100, 75, 200, 150, pic.data(), 0.2f, 0.9f, 0.3f, 0.5f), 0);
    std::vector<uint16_t> before(RZ_SP_Brush, RZ_SP_Brush + RZ_SP_BRUSH_PIXELS);
    EXPECT_EQ(RZ_UI_CalcSPBrush(1, 100, 75, 200, 150, nullptr, 0.2f, 0.9f, 0.3f, 0.5f), -2);
    EXPECT_EQ(RZ_UI_CalcSPBrush(1, 200, 75, 200, 150, pic.data(), 0.2f, 0.9f, 0.3f, 0.5f), -7);
    EXPECT_EQ(RZ_UI_CalcSPBrush(1, -1, 75, 200, 150, pic.data(), 0.2f, 0.9f, 0.3f, 0.5f), -7);
    {
        CancelRequestScope cancel;
        EXPECT_EQ(RZ_UI_CalcSPBrush(2, 10, 10, 200, 150, pic.data(), 0.5f, 1.0f, 0.0f, 0.0f), 0);
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), RZ_SP_Brush));
    // Size beyond 1 is clamped (no access outside the brush).
    EXPECT_EQ(RZ_UI_CalcSPBrush(1, 100, 75, 200, 150, pic.data(), 7.0f, 2.0f, -1.0f, 3.0f), 0);

    for (int type : {1, 2}) {
        auto build = [&](int threads) {
            ThreadCountScope scope(threads);
            RZ_UI_CalcSPBrush(type, 100, 75, 200, 150, pic.data(), 0.3f, 0.8f, 0.2f, 0.4f);
            return std::vector<uint16_t>(RZ_SP_Brush, RZ_SP_Brush + RZ_SP_BRUSH_PIXELS);
        };
        EXPECT_EQ(build(1), build(AllThreads())) << type;
    }
}

namespace {

// The region growing's cells, grown layer by layer from the centre over the edge map the
// brush left: the reference the brush must match cell for cell.
struct SGrown {
    std::vector<uint16_t> weights;
    std::vector<uint8_t> done;
};

SGrown GrowByLayers(float size, float opacity, float edge)
{
    const int r = std::max(1, (int)(size * 510.0f)), r2 = r * r;
    const int T = RZ_SPBrushEdgeThreshold(edge);
    SGrown g{std::vector<uint16_t>(RZ_SP_BRUSH_PIXELS, 0), std::vector<uint8_t>(RZ_SP_BRUSH_PIXELS, 1)};
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x)
            if ((x - 512) * (x - 512) + (y - 512) * (y - 512) <= r2)
                g.done[(size_t)y * 1024 + x] = 0;
    const float A = opacity * 65535.0f;
    g.weights[512 * 1024 + 512] = (uint16_t)(int)A;
    g.done[512 * 1024 + 512] = 2;
    std::vector<std::pair<int, int>> front{{512, 512}}, next;
    while (!front.empty()) {
        next.clear();
        for (auto [c, rr] : front)
            for (auto [dx, dy] : {std::pair{0, -1}, {-1, 0}, {1, 0}, {0, 1}}) {
                const int nc = c + dx, nr = rr + dy;
                const size_t at = (size_t)nr * 1024 + nc;
                if (nc < 0 || nc >= 1024 || nr < 0 || nr >= 1024 || g.done[at] != 0 || RZ_SP_BrushLumBase[at] >= T)
                    continue;
                g.weights[at] = (uint16_t)(int)((float)(r2 - (nr - 512) * (nr - 512) - (nc - 512) * (nc - 512)) * (A / (float)r2));
                g.done[at] = 2;
                next.emplace_back(nc, nr);
            }
        front.swap(next);
    }
    return g;
}

}  // namespace

TEST(SelectivePaintBrush, RegionGrowingReachesExactlyTheConnectedCells)
{
    // Noise with strong edges splits the disc into many pockets and winding passages.
    const Picture16 noise = NoisePicture(1500, 1200, 11);
    const Picture16 edge = EdgePicture(1500, 1200, 700);
    struct SCase {
        const Picture16* picture;
        int x, y;
        float size, edge;
    };
    for (const SCase& c : {SCase{&noise, 750, 600, 1.0f, 0.3f}, SCase{&noise, 700, 500, 0.6f, 0.05f},
                           SCase{&noise, 10, 1190, 0.4f, 0.0f}, SCase{&edge, 690, 600, 1.0f, 0.5f},
                           SCase{&edge, 5, 5, 0.02f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " size " << c.size << " edge " << c.edge);
        ASSERT_EQ(RZ_UI_CalcSPBrush(2, c.x, c.y, 1500, 1200, c.picture->data(), c.size, 0.7f, c.edge, 0.0f), 0);
        const SGrown expected = GrowByLayers(c.size, 0.7f, c.edge);
        EXPECT_TRUE(std::equal(expected.weights.begin(), expected.weights.end(), RZ_SP_Brush));
        EXPECT_TRUE(std::equal(expected.done.begin(), expected.done.end(), RZ_SP_BrushDone));
        EXPECT_EQ(RZ_SP_Brush1am, 0);
    }
}

TEST(SelectivePaintMask, AddClipSubtractAndBorders)
{
    // A brush of 65535 everywhere: w = 8191.
    std::fill(RZ_SP_Brush, RZ_SP_Brush + RZ_SP_BRUSH_PIXELS, (uint16_t)65535);
    const int w = 40, h = 30;
    std::vector<uint16_t> mask((size_t)w * h, 0);
    // One pass gives 32763 ((8191 x 65535) >> 14), the second 49146.
    EXPECT_EQ(((16384 - 8191) * 0 + 8191 * 65535) >> 14, 32763);
    ASSERT_EQ(RZ_UI_AddSPBrushToMask(20, 15, w, h, mask.data()), 0);
    EXPECT_EQ(mask[0], 49146);
    ASSERT_EQ(RZ_UI_AddSPBrushToMask(20, 15, w, h, mask.data()), 0);
    EXPECT_GT(mask[5], 49146);
    EXPECT_LE(mask[5], 65535);

    std::vector<uint16_t> clip((size_t)w * h, 10000);
    clip[7] = 40000;
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(RZ_UI_AddSPBrushToMaskClip(20, 15, w, h, clip.data(), 30000), 0);
    EXPECT_EQ(clip[7], 40000);
    EXPECT_GT(clip[8], 25000);
    EXPECT_LE(clip[8], 30000);

    std::vector<uint16_t> sub((size_t)w * h, 20000);
    sub[3] = 0;
    ASSERT_EQ(RZ_UI_SubSPBrushToMaskClip(20, 15, w, h, sub.data(), 50000), 0);
    EXPECT_EQ(sub[4], 20000);
    ASSERT_EQ(RZ_UI_SubSPBrushToMask(20, 15, w, h, sub.data()), 0);
    EXPECT_EQ(sub[3], 0);
    EXPECT_LT(sub[4], 20000);

    // A dab at (0, 0) with a brush of one quarter: only brush rows and columns 512.. count.
    std::memset(RZ_SP_Brush, 0, sizeof(uint16_t) * RZ_SP_BRUSH_PIXELS);
    RZ_SP_Brush[511 * 1024 + 511] = 65535;  // would land at (-1, -1)
    RZ_SP_Brush[512 * 1024 + 512] = 65535;  // (0, 0)
    RZ_SP_Brush[513 * 1024 + 514] = 65535;  // (2, 1)
    std::vector<uint16_t> corner((size_t)w * h, 0);
    ASSERT_EQ(RZ_UI_AddSPBrushToMask(0, 0, w, h, corner.data()), 0);
    EXPECT_EQ(corner[0], 49146);
    EXPECT_EQ(corner[1 * w + 2], 49146);
    size_t touched = 0;
    for (uint16_t v : corner)
        touched += v != 0;
    EXPECT_EQ(touched, 2u);
    EXPECT_EQ(RZ_UI_AddSPBrushToMask(0, 0, w, h, nullptr), -2);
}

TEST(SelectivePaintMask, SmoothingWindowAndBorder)
{
    EXPECT_EQ(RZ_CalcBlurBrushSizeFromImageSize(3900, 2025), 4);  // 7.9 MP
    EXPECT_EQ(RZ_CalcBlurBrushSizeFromImageSize(4000, 2000), 5);  // 8 MP
    EXPECT_EQ(RZ_CalcBlurBrushSizeFromImageSize(6600, 5000), 6);  // 33 MP
    EXPECT_EQ(RZ_CalcBlurBrushSizeFromImageSize(100000, 100000), 6);  // no 32-bit overflow

    std::fill(RZ_SP_Brush, RZ_SP_Brush + RZ_SP_BRUSH_PIXELS, (uint16_t)65535);
    const int w = 30, h = 20;
    std::vector<uint16_t> flat((size_t)w * h, 30000);
    ASSERT_EQ(RZ_UI_BlurSPBrushToMask(15, 10, w, h, flat.data()), 0);
    for (uint16_t v : flat)
        ASSERT_EQ(v, 30000);
    // A single full pixel at the corner: its 5 x 5 clipped window of 25 values holds 65535 once.
    std::vector<uint16_t> spot((size_t)w * h, 0);
    spot[0] = 65535;
    ASSERT_EQ(RZ_UI_BlurSPBrushToMask(15, 10, w, h, spot.data()), 0);
    EXPECT_EQ(spot[0], ((65535 / 25) * 8191 + (16384 - 8191) * 65535) >> 14);
    EXPECT_EQ(spot[4 * w + 4], ((65535 / 81) * 8191) >> 14);
    EXPECT_EQ(spot[5 * w + 5], 0);
    // Inside the mask the window is 9 x 9: four columns away the spot counts, five do not.
    std::vector<uint16_t> inner((size_t)w * h, 0);
    inner[10 * w + 10] = 65535;
    ASSERT_EQ(RZ_UI_BlurSPBrushToMask(15, 10, w, h, inner.data()), 0);
    EXPECT_EQ(inner[10 * w + 14], ((65535 / 81) * 8191) >> 14);
    EXPECT_EQ(inner[10 * w + 15], 0);
    EXPECT_EQ(inner[10 * w + 5], 0);
    EXPECT_EQ(inner[6 * w + 10], ((65535 / 81) * 8191) >> 14);
    std::vector<uint16_t> keep = spot;
    RZ_FrameFailNextAllocations(1);
    EXPECT_EQ(RZ_UI_BlurSPBrushToMask(15, 10, w, h, spot.data()), -1);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(spot, keep);
}
