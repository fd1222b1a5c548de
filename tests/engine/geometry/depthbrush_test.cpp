// Brush pyramid, 3D snow cover and 3D structure: the pyramid's boxes and offsets, the
// drivers' texture choice, neutral settings, the depth rule of the strokes, the painting
// without pyramid memory, and the standing checks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "core/RZ_memory.h"
#include "frame/RZ_frame.h"
#include "geometry/RZ_brushpyramid.h"
#include "geometry_fixture.h"

using namespace geomtest;

class GeometryDepthBrush : public GeomTest {};

namespace {

constexpr int kW = 61, kH = 47;

// A packed 512-wide texture whose tile 0 is `tile` (128 x 128), the rest magenta.
std::vector<uint32_t> PackedWithTile(const std::vector<uint32_t>& tile)
{
    std::vector<uint32_t> packed(512 * 512, RZ_BRUSH_MAGENTA);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            packed[(size_t)y * 512 + x] = tile[(size_t)y * 128 + x];
    return packed;
}

std::vector<uint32_t> Block(const std::vector<uint32_t>& packed, int b = 0)
{
    std::vector<uint32_t> block(RZ_BRUSH_BLOCK);
    RZ_BrushScale(packed.data(), 512, b, block.data());
    return block;
}

int MaxDiff(const Picture16& a, const Picture16& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs((int)a[i] - (int)b[i]));
    return worst;
}

Rows SnowRows(float typ, float density, float intensity) { return {{typ}, {density}, {0.5f}, {intensity}, {0.4f}, {0, 100}}; }
Rows StructureRows(float typ, float tiefe, float radius, float intensity = 0.9f)
{
    return {{typ}, {tiefe}, {radius}, {0.8f}, {0.6f}, {intensity}, {0, 100}};
}

}  // namespace

TEST_F(GeometryDepthBrush, PyramidBoxesAverageTheVisibleTexels)
{
    EXPECT_EQ(RZ_BrushSizeOffset(1), 0u);
    EXPECT_EQ(RZ_BrushSizeOffset(3), 5u);
    EXPECT_EQ(RZ_BrushSizeOffset(129), (size_t)RZ_BRUSH_BLOCK) << "block stride 707264";

    // An all-magenta tile: every row starts empty, every other entry 0xFF000000.
    const std::vector<uint32_t> none = Block(PackedWithTile(std::vector<uint32_t>(128 * 128, RZ_BRUSH_MAGENTA)));
    for (int s = 1; s <= 128; ++s)
        for (int r = 0; r < s; ++r)
            for (int k = 0; k < s; ++k)
                ASSERT_EQ(none[RZ_BrushSizeOffset(s) + (size_t)r * s + k], k == 0 ? RZ_BRUSH_EMPTY_ROW : 0xFF000000u)
                    << s << " " << r << " " << k;

    // 3 magenta texels of a 2 x 2 box (size 64): TT = 191 and the colour of the fourth.
    std::vector<uint32_t> tile(128 * 128, 0x00204060u);
    tile[0] = tile[1] = tile[128] = RZ_BRUSH_MAGENTA;
    tile[129] = 0x00102030u;
    const std::vector<uint32_t> some = Block(PackedWithTile(tile));
    EXPECT_EQ(some[RZ_BrushSizeOffset(64)], (191u << 24) | 0x102030u);
    EXPECT_EQ(some[RZ_BrushSizeOffset(64) + 1], 0x00204060u);
    // Size 128 copies the tile texel by texel.
    EXPECT_EQ(some[RZ_BrushSizeOffset(128)], 0xFF000000u);
    EXPECT_EQ(some[RZ_BrushSizeOffset(128) + 129], 0x00102030u);

    // Only the tile's last row and column visible: exactly the sizes whose boxes end at
    // column 127 see nothing.
    std::vector<uint32_t> edge(128 * 128, RZ_BRUSH_MAGENTA);
    for (int i = 0; i < 128; ++i)
        edge[127 * 128 + i] = edge[(size_t)i * 128 + 127] = 0x00808080u;
    const std::vector<uint32_t> e = Block(PackedWithTile(edge));
    std::set<int> blind;
    for (int s = 1; s <= 128; ++s) {
        bool visible = false;
        for (int r = 0; r < s; ++r)
            visible = visible || e[RZ_BrushSizeOffset(s) + (size_t)r * s] != RZ_BRUSH_EMPTY_ROW;
        if (!visible)
            blind.insert(s);
    }
    EXPECT_EQ(blind, (std::set<int>{41, 47, 55, 61, 82, 83, 94, 97, 107, 109, 110, 115, 121, 122, 123}));
}

TEST_F(GeometryDepthBrush, SnowNeutralSettingsAndTextureChoice)
{
    const Picture16 src = CheckPicture(kW, kH);
    const Picture16 depth = DepthPicture(kW, kH, Depth::Ramp);
    BrushSlot snow(194);
    auto run = [&](const Rows& rows, const Picture16& d, int* rc) {
        RZ_Params p = testsupport::KernelRecord(kW, kH, rows);
        AttachDepth(&p, d, kW, kH);
        return RunGeom("RZ_calcPixel3dsnowcover", src, kW, kH, p, rc);
    };
    int rc = -9;
    EXPECT_GT(MaxDiff(run(SnowRows(0.95f, 0.3f, 0.8f), depth, &rc), src), 2000) << "\"Typ\" 0.95 is slot 194";
    EXPECT_EQ(rc, 0);
    EXPECT_LE(MaxDiff(run(SnowRows(1.0f, 0.0f, 0.8f), depth, &rc), src), 1) << "density 0";
    EXPECT_LE(MaxDiff(run(SnowRows(1.0f, 0.3f, 0.0f), depth, &rc), src), 1) << "intensity 0";
    // On a surface at the far end every flake lands with a height of 65536 or more: it
    // takes its pixel but its class (128) is never painted.
    const Picture16 far = DepthPicture(kW, kH, Depth::Constant, 65535);
    EXPECT_LE(MaxDiff(run(SnowRows(1.0f, 0.3f, 0.8f), far, &rc), src), 1);
    EXPECT_EQ(rc, 0);
    // "Typ" below 0.95 is slot 193, which is empty here.
    EXPECT_EQ(run(SnowRows(0.94f, 0.3f, 0.8f), depth, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1);
}

TEST_F(GeometryDepthBrush, StructureTextureChoiceAndDepthRule)
{
    const Picture16 src = CheckPicture(kW, kH);
    // Left half at depth 20000 (I = 0.695), right half further back by `step`.
    auto halves = [](int step) {
        Picture16 d = DepthPicture(kW, kH, Depth::Constant, 20000);
        for (int y = 0; y < kH; ++y)
            for (int x = kW / 2; x < kW; ++x)
                d[((size_t)y * kW + x) * 3 + 1] = (uint16_t)(20000 + step);
        return d;
    };
    auto run = [&](const Rows& rows, const Picture16& d, int* rc) {
        RZ_Params p = testsupport::KernelRecord(kW, kH, rows);
        AttachDepth(&p, d, kW, kH);
        return RunGeom("RZ_calcPixel3dstructure", src, kW, kH, p, rc);
    };
    const Rows band = StructureRows(0.0f, 0.695f, 0.02f);  // only the left half is in the band
    int rc = -9;
    {
        BrushSlot first(180);
        // Far behind: no texel crosses into the right half.
        const Picture16 out = run(band, halves(5000), &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_GT(MaxDiff(out, src), 2000) << "\"Typ\" 0 is slot 180";
        for (int y = 0; y < kH; ++y)
            for (int x = kW / 2; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_LE(std::abs(At(out, kW, x, y, c) - At(src, kW, x, y, c)), 1) << x << "," << y;
        // Within 1024 behind: strokes of the left half reach over the edge.
        const Picture16 near = run(band, halves(1000), &rc);
        int reached = 0;
        for (int y = 0; y < kH; ++y)
            reached += std::abs(At(near, kW, kW / 2 + 1, y, 1) - At(src, kW, kW / 2 + 1, y, 1)) > 1;
        EXPECT_GT(reached, 0);
        // Intensity 0 draws nothing.
        EXPECT_LE(MaxDiff(run(StructureRows(0.0f, 0.695f, 0.3f, 0.0f), halves(0), &rc), src), 1);
        // Slot 192 ("Typ" 1) is empty.
        EXPECT_EQ(run(StructureRows(1.0f, 0.695f, 0.02f), halves(0), &rc), Picture16(src.size(), 7));
        EXPECT_EQ(rc, -1);
    }
    BrushSlot last(192);
    EXPECT_GT(MaxDiff(run(StructureRows(1.0f, 0.695f, 0.3f), halves(0), &rc), src), 2000) << "\"Typ\" 1 is slot 192";
    EXPECT_EQ(rc, 0);
}

TEST_F(GeometryDepthBrush, StructureWithoutPyramidMemoryStillPaints)
{
    const Picture16 src = CheckPicture(kW, kH);
    const Picture16 bump = DepthPicture(kW, kH, Depth::Bump);
    for (float typ : {0.0f, 2.0f / 12, 6.0f / 12}) {  // blend, additive, luminance-keyed
        SCOPED_TRACE(typ);
        BrushSlot brushes(180 + (int)(12 * typ + 0.05f));
        RZ_Params p = testsupport::KernelRecord(kW, kH, StructureRows(typ, 0.3f, 0.4f));
        AttachDepth(&p, bump, kW, kH);
        const Picture16 pyramid = RunGeom("RZ_calcPixel3dstructure", src, kW, kH, p);
        RZ_FrameFailAllocation(6);  // scratch, texture, two tables, depth copy, pyramid
        int rc = -9;
        const Picture16 direct = RunGeom("RZ_calcPixel3dstructure", src, kW, kH, p, &rc);
        EXPECT_EQ(RZ_FrameFailAllocationPending(), 0) << "the pyramid request failed";
        RZ_FrameFailAllocation(0);
        EXPECT_EQ(rc, 0);
        EXPECT_GT(MaxDiff(direct, src), 2000);
        // The same strokes, averaged while painting: close to the pyramid's result (the
        // luminance-keyed blend weighs the stroke's opacity once instead of twice there).
        double sum = 0;
        for (size_t i = 0; i < src.size(); ++i)
            sum += std::abs((int)direct[i] - (int)pyramid[i]);
        EXPECT_LT(sum / src.size(), typ > 0.4f ? 2500.0 : 400.0);
    }
}

TEST_F(GeometryDepthBrush, StandingChecksAndMissingInputs)
{
    static const Picture16 bump = DepthPicture(kW, kH, Depth::Bump);
    BrushSlot snow(194), structure(183);
    Standing cases[] = {
        {"RZ_calcPixel3dsnowcover", SnowRows(1.0f, 0.05f, 0.8f), 6},
        {"RZ_calcPixel3dstructure", StructureRows(0.25f, 0.3f, 0.5f), 7},
    };
    cases[1].survivableRequest = 6;  // the pyramid
    cases[1].reports = false;
    const Picture16 src = CheckPicture(kW, kH);
    for (Standing& s : cases) {
        s.prepare = [](RZ_Params* p) { AttachDepth(p, bump, kW, kH); };
        ExpectStandingChecks(s);
        RZ_Params none = testsupport::KernelRecord(kW, kH, s.rows);
        int rc = 0;
        EXPECT_EQ(RunGeom(s.name, src, kW, kH, none, &rc), Picture16(src.size(), 7));
        EXPECT_EQ(rc, -1) << s.name << " without a depth picture";
    }
    // A brush texture smaller than 512 x 512 is refused.
    RZ_UI_AllocTextureData(185, 256, 256, 6, 1);
    RZ_Params p = testsupport::KernelRecord(kW, kH, StructureRows(5.0f / 12, 0.3f, 0.5f));
    AttachDepth(&p, bump, kW, kH);
    int rc = 0;
    EXPECT_EQ(RunGeom("RZ_calcPixel3dstructure", src, kW, kH, p, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1);
    RZ_UI_FreeTextureData(185);
}

TEST_F(GeometryDepthBrush, PreviewScaleAboveOneHoldsBrushSizesTo128)
{
    // At a preview scale of 2 and full size, snow settling high on a far surface (classes
    // above 110) and strokes on the farthest depths would be up to 168 pixels: both are
    // held to the pyramid's largest size (128) and paint.
    const int w = 300, h = 200;
    const Picture16 src = CheckPicture(w, h);
    const Picture16 farSnow = DepthPicture(w, h, Depth::Constant, 60000);
    const Picture16 farthest = DepthPicture(w, h, Depth::Constant, 65400);
    BrushSlot snow(194), structure(180);
    const struct {
        const char* name;
        Rows rows;
        const Picture16& depth;
    } cases[] = {{"RZ_calcPixel3dsnowcover", {{1.0f}, {0.2f}, {1.0f}, {0.8f}, {0.5f}, {0, 100}}, farSnow},
                 {"RZ_calcPixel3dstructure", {{0.0f}, {0.0f}, {0.1f}, {0.5f}, {1.0f}, {0.9f}, {0, 100}}, farthest}};
    for (const auto& c : cases) {
        RZ_Params p = testsupport::KernelRecord(w, h, c.rows);
        p.previewscalingfactor = 2.0f;
        AttachDepth(&p, c.depth, w, h);
        int rc = -9;
        const Picture16 out = RunGeom(c.name, src, w, h, p, &rc);
        EXPECT_EQ(rc, 0) << c.name;
        EXPECT_GT(MaxDiff(out, src), 2000) << c.name;
    }
}
