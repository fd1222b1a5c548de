// Weight-brush cursor picture: probe pixels of the shapes, the cache key, and the empty
// cache after a failed allocation.
#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class BrushCursor : public ::testing::Test {
protected:
    void SetUp() override
    {
        type_ = RZ_UI_GetBrushTypeMode();
        RZ_UI_Release();  // no picture held
    }
    void TearDown() override
    {
        RZ_UI_SetBrushTypeMode(type_);
        RZ_UI_Release();
    }
    int type_ = 0;
};

uint32_t At(int x, int y)
{
    return RZ_Brush_buffer[(size_t)y * RZ_Brush_sx + x];
}

}  // namespace

TEST_F(BrushCursor, ProbePixelsOfTheShapesAt129)
{
    const uint32_t colour = 0x00204060u;
    const struct {
        int type;
        float opacity;
        int x, y;
        uint32_t word;
    } cases[] = {
        {0, 1.0f, 64, 64, 31u << 24 | colour},      // centre: r^2 = 0.5, profile 31
        {0, 1.0f, 0, 0, 0u},                        // corner outside the disc: the word 0
        {0, 1.0f, 128, 128, 0u},
        {0, 1.0f, 64, 1, 1u << 24 | colour},        // near the rim: profile at least 1
        {3, 1.0f, 0, 64, colour},                   // dx + dy = cx: outside, alpha 0
        {3, 1.0f, 1, 64, colour},                   // profile trunc((1 - 63/64) x 32) = 0
        {3, 1.0f, 32, 64, 16u << 24 | colour},      // half way: 16
        {3, 8.0f, 64, 64, 255u << 24 | colour},     // 32 x 8 = 256, capped
        {2, 1.0f, 0, 0, 16u << 24 | colour},        // flat everywhere
        {2, 8.0f, 100, 7, 128u << 24 | colour},
        {1, 1.0f, 64, 64, 32u << 24 | colour},      // square: soft from the centre
        {1, 1.0f, 0, 100, colour},
        {4, 1.0f, 64, 20, colour},                  // wide bar: row 20 is above it
        {4, 1.0f, 64, 40, 8u << 24 | colour},       // 2 dy = 48: trunc(0.25 x 32)
        {5, 1.0f, 20, 64, colour},                  // tall bar: column 20 left of it
        {6, 1.0f, 64, 32, 16u << 24 | colour},      // apex of the upward triangle
        {6, 1.0f, 63, 32, colour},
        {7, 1.0f, 64, 95, 16u << 24 | colour},      // apex of the downward triangle (3h/4 - 1)
        {7, 1.0f, 64, 96, colour},
        {8, 1.0f, 64, 64, 32u << 24 | colour},      // thin stroke: centre row
        {8, 1.0f, 64, 63, 28u << 24 | colour},      // 8 dy = 8: trunc((1 - 8/64) x 32)
        {8, 1.0f, 64, 55, colour},                  // above its rows 56..72
        {9, 1.0f, 63, 64, 28u << 24 | colour},      // vertical stroke, columns 56..72
        {9, 1.0f, 55, 64, colour},
        {12, 1.0f, 64, 64, 0u},                     // unknown type: transparent
    };
    for (const auto& c : cases) {
        RZ_UI_SetBrushTypeMode(c.type);
        ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(129, 129, 0x20, 0x40, 0x60, c.opacity), 0);
        ASSERT_NE(RZ_Brush_buffer, nullptr);
        EXPECT_EQ(At(c.x, c.y), c.word)
            << "type " << c.type << " at " << c.x << "," << c.y << " word " << std::hex << At(c.x, c.y);
    }
}

TEST_F(BrushCursor, SameKeyDrawsOnceAndAnyChangedKeyRedraws)
{
    RZ_UI_SetBrushTypeMode(2);
    ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(129, 129, 255, 0, 0, 1.0f), 0);
    unsigned int* first = RZ_Brush_buffer;
    first[0] = 0xCAFEu;  // a mark that a redraw would wipe
    ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(129, 129, 255, 0, 0, 1.0f), 0);
    EXPECT_EQ(RZ_Brush_buffer, first);
    EXPECT_EQ(RZ_Brush_buffer[0], 0xCAFEu);

    const struct {
        int type, w, h, r, g, b;
        float opacity;
    } changes[] = {
        {3, 129, 129, 255, 0, 0, 1.0f}, {2, 65, 129, 255, 0, 0, 1.0f},
        {2, 129, 65, 255, 0, 0, 1.0f},  {2, 129, 129, 254, 0, 0, 1.0f},
        {2, 129, 129, 255, 1, 0, 1.0f}, {2, 129, 129, 255, 0, 1, 1.0f},
        {2, 129, 129, 255, 0, 0, 1.0001f},
    };
    for (const auto& c : changes) {
        RZ_UI_SetBrushTypeMode(2);
        ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(129, 129, 255, 0, 0, 1.0f), 0);
        RZ_Brush_buffer[0] = 0xCAFEu;
        RZ_UI_SetBrushTypeMode(c.type);
        ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(c.w, c.h, c.r, c.g, c.b, c.opacity), 0);
        EXPECT_NE(RZ_Brush_buffer[0], 0xCAFEu) << c.type << " " << c.w << " " << c.opacity;
        EXPECT_EQ(RZ_Brush_sx, c.w);
        EXPECT_EQ(RZ_Brush_sy, c.h);
    }
}

TEST_F(BrushCursor, FailedAllocationOrEmptySizeLeavesTheCacheEmpty)
{
    RZ_UI_SetBrushTypeMode(0);
    ASSERT_EQ(RZ_UI_BrushGenerateToBuffer(129, 129, 1, 2, 3, 1.0f), 0);
    // 2^30 x 2^30 words cannot be had: no picture, and the old one is gone.
    EXPECT_EQ(RZ_UI_BrushGenerateToBuffer(1 << 30, 1 << 30, 1, 2, 3, 1.0f), RZ_ERR_NOMEMORY);
    EXPECT_EQ(RZ_Brush_buffer, nullptr);
    EXPECT_EQ(RZ_Brush_sx, 0);
    EXPECT_EQ(RZ_UI_BrushGenerateToBuffer(0, 129, 1, 2, 3, 1.0f), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_Brush_buffer, nullptr);
    // The next call with a usable size draws again.
    EXPECT_EQ(RZ_UI_BrushGenerateToBuffer(129, 129, 1, 2, 3, 1.0f), 0);
    EXPECT_NE(RZ_Brush_buffer, nullptr);
}
