// Radar magnifier: window placement in both layouts, black outside the picture, and the
// border, divider and dashed frame decorations.
#include "preview/RZ_radar.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using testsupport::NoisePicture;
using viewtest::Opaque;
using viewtest::Word16;

uint32_t Halve(uint32_t v)
{
    return 0xff000000u | (((v >> 16 & 0xff) >> 1) << 16) | (((v >> 8 & 0xff) >> 1) << 8) |
           ((v & 0xff) >> 1);
}

uint32_t BlendHalf(uint32_t v, int c)
{
    auto ch = [](uint32_t x, int s) { return (int)(x >> s & 0xff); };
    const int r = (ch((uint32_t)c, 16) >> 1) + (ch(v, 16) >> 1);
    const int g = (ch((uint32_t)c, 8) >> 1) + (ch(v, 8) >> 1);
    const int b = (ch((uint32_t)c, 0) >> 1) + (ch(v, 0) >> 1);
    return 0xff000000u | (uint32_t)(r << 16 | g << 8 | b);
}

class Radar : public viewtest::ViewColoursTest {};

}  // namespace

TEST_F(Radar, ClearFillsBackgroundWithDivider)
{
    const int w = 21, h = 5, pitch = 24;
    std::vector<uint32_t> view((size_t)pitch * h, 7u);
    ASSERT_EQ(RZ_UI_argb_clearRadarCompare(view.data(), w, h, pitch), 0);
    const uint32_t divider = BlendHalf(Opaque(viewtest::kBackground), RZ_UI_GetLineColor(2));
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < pitch; ++j) {
            const uint32_t expect = j >= w ? 7u : (j == w / 2 ? divider : Opaque(viewtest::kBackground));
            ASSERT_EQ(view[(size_t)i * pitch + j], expect) << i << "," << j;
        }
    EXPECT_EQ(RZ_UI_argb_clearRadarCompare(nullptr, w, h, pitch), -2);
}

// Picture pixels of the window, away from the decorated border and divider.
TEST_F(Radar, WindowPlacement)
{
    const int W = 64, H = 48;
    const std::vector<uint16_t> first = NoisePicture(W, H, 3), second = NoisePicture(W, H, 4);
    auto px = [&](const std::vector<uint16_t>& p, int x, int y) {
        return Word16(&p[((size_t)y * W + x) * 3]);
    };
    struct Case {
        const char* name;
        int w, h, mode;
        float x, y;
        int left, top;  // expected window origin
    };
    const Case cases[] = {
        {"origin mode 0", 20, 10, 0, 0.0f, 0.0f, 0, 0},
        {"origin mode 1", 20, 10, 1, 0.0f, 0.0f, 0, 0},
        {"far corner mode 0", 20, 10, 0, 1.0f, 1.0f, W - 20, H - 10},
        {"far corner mode 1", 20, 10, 1, 1.0f, 1.0f, W - 10, H - 10},
        {"centre mode 0", 20, 10, 0, 0.5f, 0.5f, 22, 19},
        {"centre mode 1", 20, 10, 1, 0.5f, 0.5f, 27, 19},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> view((size_t)c.w * c.h);
        ASSERT_EQ(RZ_UI_argb_paintRadarCompare(view.data(), c.w, c.h, c.w, W, H, c.x, c.y,
                                               first.data(), second.data(), c.mode, 0),
                  0);
        const int half = c.w / 2;
        for (int i = 1; i < c.h - 1; ++i)
            for (int j = 1; j < c.w - 1; ++j) {
                if (j == half)
                    continue;
                const uint32_t expect =
                    j < half ? px(first, c.left + j, c.top + i)
                             : px(second, c.left + j - (c.mode == 1 ? half : 0), c.top + i);
                ASSERT_EQ(view[(size_t)i * c.w + j], expect) << c.name << " " << i << "," << j;
            }
    }
}

// A 9 x 9 picture in a 90 x 90 view: the window is larger than the picture, its origin
// ends at 9 - 90 = -81, so the picture sits in the bottom-right corner and the rest is
// black.
TEST_F(Radar, SmallPictureInLargeView)
{
    const int W = 9, H = 9, w = 90, h = 90;
    const std::vector<uint16_t> first = NoisePicture(W, H, 5), second = NoisePicture(W, H, 6);
    std::vector<uint32_t> view((size_t)w * h);
    ASSERT_EQ(RZ_UI_argb_paintRadarCompare(view.data(), w, h, w, W, H, 0.5f, 0.5f, first.data(),
                                           second.data(), 0, 0),
              0);
    for (int i = 1; i < h - 1; ++i)
        for (int j = 1; j < w - 1; ++j) {
            if (j == w / 2)
                continue;
            const bool inside = i >= 81 && j >= 81;
            const uint32_t expect =
                inside ? Word16(&second[((size_t)(i - 81) * W + (j - 81)) * 3]) : 0xff000000u;
            ASSERT_EQ(view[(size_t)i * w + j], expect) << i << "," << j;
        }
}

// Layout 2 keeps the previous content; border pixels are halved (corners twice), the
// divider blended with line colour 2, and the frame puts dashes of line colour 3 within
// three pixels of the edge where (row + column) mod 8 <= 3.
TEST_F(Radar, DecorationsAndFrame)
{
    const int w = 40, h = 20;
    const uint32_t old = 0xffc8a064u;
    const uint32_t dash = Opaque(RZ_UI_GetLineColor(3));
    const uint32_t divider = BlendHalf(old, RZ_UI_GetLineColor(2));
    std::vector<uint32_t> view((size_t)w * h, old);
    ASSERT_EQ(RZ_UI_argb_paintRadarCompare(view.data(), w, h, w, 8, 8, 0.5f, 0.5f, nullptr,
                                           nullptr, 2, 1),
              0);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            uint32_t e = old;
            if (j == 0 || j == w - 1)
                e = Halve(e);
            if (i == 0 || i == h - 1)
                e = Halve(e);
            if (j == w / 2)
                e = BlendHalf(e, RZ_UI_GetLineColor(2));
            const bool nearEdge = i <= 2 || i >= h - 3 || j <= 2 || j >= w - 3;
            if (nearEdge && (i + j) % 8 <= 3)
                e = dash;
            ASSERT_EQ(view[(size_t)i * w + j], e) << i << "," << j;
        }
    // Spot checks written out by hand.
    EXPECT_EQ(view[0], dash);                                // (0 + 0) mod 8 = 0
    EXPECT_EQ(view[4], Halve(old));                          // top row, 4 mod 8 > 3
    EXPECT_EQ(view[(size_t)w - 1], Halve(Halve(old)));       // corner, 39 mod 8 = 7: twice
    EXPECT_EQ(view[(size_t)(h - 1) * w + (w - 1)], dash);    // 58 mod 8 = 2
    EXPECT_EQ(view[(size_t)(h - 1) * w + (w - 4)], Halve(old));  // 55 mod 8 = 7
    EXPECT_EQ(view[(size_t)10 * w + 20], divider);
    EXPECT_EQ(view[(size_t)10 * w + 10], old);
    EXPECT_EQ(RZ_UI_argb_paintRadarCompare(nullptr, w, h, w, 8, 8, 0.5f, 0.5f, nullptr, nullptr,
                                           0, 1),
              -2);
}
