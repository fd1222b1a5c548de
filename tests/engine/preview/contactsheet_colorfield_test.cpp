// Contact sheet of the colour pickers: the colour circle, its grey form and the style
// colour field (normal and bright), written as PNG files for a look by eye.
#include "RZ_calc.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ContactSheet, ColourCircleAndStyleField) {
    constexpr int side = 256, fw = 256, fh = 128;
    std::vector<uint32_t> circle(side * side), grey(side * side), normal(fw * fh), bright(fw * fh);
    ASSERT_EQ(RZ_UI_argb_paintColorCircle(circle.data(), side, side, side), 0);
    ASSERT_EQ(RZ_UI_argb_paintColorCircleGreyscale(grey.data(), side, side, side, 0.299f, 0.587f, 0.114f), 0);
    RZ_UI_paintStyleColorSelect(normal.data(), fw, fh, fw, 0, 0.3f, 0.25f);
    RZ_UI_paintStyleColorSelect(bright.data(), fw, fh, fw, 1, 0.3f, 0.25f);
    const struct {
        const char* name;
        const std::vector<uint32_t>& pixels;
        int w, h;
    } sheets[] = {{"colorcircle.png", circle, side, side},
                  {"colorcircle_grey.png", grey, side, side},
                  {"stylefield.png", normal, fw, fh},
                  {"stylefield_bright.png", bright, fw, fh}};
    for (const auto& s : sheets)
        EXPECT_FALSE(testsupport::WriteContactSheetPng(s.name, s.pixels.data(), s.w, s.h).empty()) << s.name;
}
