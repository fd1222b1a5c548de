// Texture thumbnails: placement with background, and the four texture types from 16-bit
// and 8-bit slots.
#include "preview/RZ_textureview.h"
#include "core/RZ_memory.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using viewtest::Grey;
using viewtest::Opaque;

constexpr int kSlot = 1017;  // a slot no other test uses

class TextureView : public viewtest::ViewColoursTest {
protected:
    void TearDown() override
    {
        RZ_UI_FreeTextureData(kSlot);
        viewtest::ViewColoursTest::TearDown();
    }

    // Registers a w x h texture of the given type whose pixel (x, y) is pixel(x, y).
    template <typename F>
    void Register16(int w, int h, int type, F pixel)
    {
        RZ_UI_FreeTextureData(kSlot);
        RZ_UI_AllocTextureData(kSlot, w, h, 6, type);
        auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(kSlot));
        ASSERT_NE(p, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::array<uint16_t, 3> c = pixel(x, y);
                std::memcpy(p + ((size_t)y * w + x) * 3, c.data(), 6);
            }
    }
};

std::array<uint16_t, 3> Flat(uint16_t r, uint16_t g, uint16_t b)
{
    return {r, g, b};
}

}  // namespace

// A square texture in a 64 x 48 thumbnail: f = 48, columns 8..55, background beside it.
TEST_F(TextureView, SquareTextureIsCentred)
{
    Register16(20, 20, 1, [](int, int) { return Flat(0x4000, 0x8000, 0xc000); });
    std::vector<uint32_t> view(64 * 48, 0x12345678u);
    ASSERT_EQ(RZ_UI_previewTextureView(64, 48, view.data(), kSlot), 1);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const uint32_t expect = x >= 8 && x <= 55 ? 0xff4080c0u : Opaque(viewtest::kBackground);
            ASSERT_EQ(view[(size_t)y * 64 + x], expect) << x << "," << y;
        }
}

// One table per type: a flat texture and the word it shows (8-bit slots scaled by 256).
TEST_F(TextureView, TypesOfFlatTextures)
{
    struct Case {
        const char* name;
        int type;
        std::array<uint16_t, 3> colour;
        uint32_t word;
    };
    const Case cases[] = {
        {"type 0 green only", 0, {0xff00, 0x12ff, 0x0000}, Grey(0x12)},
        {"type 1 plain", 1, {0x1234, 0x5678, 0x9abc}, 0xff12569au},
        {"type 1 red below the magenta limit", 1, {0xfeff, 0x0000, 0xffff}, 0xfffe00ffu},
        {"type 2 white", 2, {65535, 65535, 65535}, Grey(191)},
        {"type 2 black", 2, {0, 0, 0}, Grey(63)},
        {"type 3 red and green", 3, {65535, 0, 65535}, Grey(127)},
        {"type 3 ignores blue", 3, {0x8000, 0x8000, 0xffff}, Grey(128)},
    };
    for (const Case& c : cases) {
        Register16(16, 16, c.type, [&](int, int) { return c.colour; });
        std::vector<uint32_t> view(16 * 16);
        ASSERT_EQ(RZ_UI_previewTextureView(16, 16, view.data(), kSlot), 1) << c.name;
        EXPECT_EQ(view[5 * 16 + 7], c.word) << c.name;
    }
}

// A type 1 texture that is pure magenta everywhere shows only the checker board: 0x2F
// where column bit 8 is set and row & 15 is above 7 or neither, else 0x4F.
TEST_F(TextureView, MagentaShowsCheckerBoard)
{
    Register16(32, 32, 1, [](int, int) { return Flat(65535, 0, 65280); });
    const std::vector<uint32_t> view = viewtest::SameWithAllThreads(32 * 32, [&](uint32_t* v) {
        ASSERT_EQ(RZ_UI_previewTextureView(32, 32, v, kSlot), 1);
    });
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool dark = ((x & 8) != 0) == ((y & 15) > 7);
            ASSERT_EQ(view[(size_t)y * 32 + x], Grey(dark ? 0x2f : 0x4f)) << x << "," << y;
        }
}

// Nearest sampling at (v tw / (dw + 1), u th / (dh + 1)) of a 16-bit and of an 8-bit slot,
// same words at one and all threads; other types leave the picture area alone.
TEST_F(TextureView, NearestSamplesAndOtherTypes)
{
    const int tw = 37, th = 23, vw = 50, vh = 40;  // fills the width: t = 31, top = 4
    Register16(tw, th, 1, [](int x, int y) {
        return Flat((uint16_t)(x << 10), (uint16_t)(y << 10), 0x7777);
    });
    const std::vector<uint32_t> view = viewtest::SameWithAllThreads((size_t)vw * vh, [&](uint32_t* v) {
        ASSERT_EQ(RZ_UI_previewTextureView(vw, vh, v, kSlot), 1);
    });
    const int top = 4, dh = 31;
    for (int u = 0; u < dh; ++u)
        for (int v = 0; v < vw; ++v) {
            const int x = (int)((float)v * (float)tw / (float)(vw + 1));
            const int y = (int)((float)u * (float)th / (float)(dh + 1));
            const uint32_t expect = 0xff000077u | (uint32_t)((x << 2) << 16) | (uint32_t)((y << 2) << 8);
            ASSERT_EQ(view[(size_t)(top + u) * vw + v], expect) << v << "," << u;
        }
    EXPECT_EQ(view[0], Opaque(viewtest::kBackground));
    EXPECT_EQ(view[(size_t)(vh - 1) * vw], Opaque(viewtest::kBackground));

    // The same texture as 8-bit RGB.
    RZ_UI_FreeTextureData(kSlot);
    RZ_UI_AllocTextureData(kSlot, tw, th, 3, 1);
    auto* p8 = static_cast<uint8_t*>(RZ_UI_GetTexturePointer(kSlot));
    ASSERT_NE(p8, nullptr);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint8_t* q = p8 + ((size_t)y * tw + x) * 3;
            q[0] = (uint8_t)(x << 2), q[1] = (uint8_t)(y << 2), q[2] = 0x77;
        }
    std::vector<uint32_t> view8((size_t)vw * vh);
    ASSERT_EQ(RZ_UI_previewTextureView(vw, vh, view8.data(), kSlot), 1);
    EXPECT_EQ(view8, view);

    // Type 7: background around, the picture area as it was.
    Register16(tw, th, 7, [](int, int) { return Flat(1, 2, 3); });
    std::vector<uint32_t> other((size_t)vw * vh, 0x12345678u);
    ASSERT_EQ(RZ_UI_previewTextureView(vw, vh, other.data(), kSlot), 1);
    EXPECT_EQ(other[0], Opaque(viewtest::kBackground));
    EXPECT_EQ(other[(size_t)(top + 5) * vw + 9], 0x12345678u);
}

TEST_F(TextureView, EmptySlotOrNullBuffer)
{
    RZ_UI_FreeTextureData(kSlot);
    std::vector<uint32_t> view(64, 0x12345678u);
    EXPECT_EQ(RZ_UI_previewTextureView(8, 8, view.data(), kSlot), 0);
    EXPECT_EQ(RZ_UI_previewTextureView(8, 8, view.data(), 5000), 0);
    EXPECT_EQ(view, std::vector<uint32_t>(64, 0x12345678u));
    Register16(4, 4, 1, [](int, int) { return Flat(1, 2, 3); });
    EXPECT_EQ(RZ_UI_previewTextureView(8, 8, nullptr, kSlot), 0);
    EXPECT_EQ(RZ_UI_previewTextureView(0, 8, view.data(), kSlot), 0);
}
