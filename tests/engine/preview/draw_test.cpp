// Drawing primitives: line samples and end points, point clamp and blending, grid rows and
// dot values, and the display-word line.
#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

Pixels NonZero(const std::vector<uint16_t>& b, int w, int h)
{
    Pixels p;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (b[((size_t)y * w + x) * 3] != 0)
                p.insert({x, y});
    return p;
}

Pixels Row(int y, int from, int to)
{
    Pixels p;
    for (int x = from; x <= to; ++x)
        p.insert({x, y});
    return p;
}

uint16_t At(const std::vector<uint16_t>& b, int w, int x, int y, int c = 0)
{
    return b[((size_t)y * w + x) * 3 + c];
}

// Rows with a dot in column x (a column on no vertical line) / columns with a dot in row y.
std::set<int> GridRows(const std::vector<uint16_t>& b, int w, int h, int x)
{
    std::set<int> rows;
    for (int y = 0; y < h; ++y)
        if (At(b, w, x, y) != 0)
            rows.insert(y);
    return rows;
}

std::set<int> GridColumns(const std::vector<uint16_t>& b, int w, int y)
{
    std::set<int> columns;
    for (int x = 0; x < w; ++x)
        if (At(b, w, x, y) != 0)
            columns.insert(x);
    return columns;
}

struct LineCase {
    const char* name;
    float x0, y0, x1, y1;
    Pixels expected;
    Pixels capped;  // the display line on a buffer of kH rows: at most kH samples
    Pixels twice = {};  // pixels that two samples hit (blended twice)
};

// Samples at (i + 0.5) steps, truncated: the end point is never drawn, and samples just
// left of column 0 truncate into it.
const std::vector<LineCase>& LineCases()
{
    static const std::vector<LineCase> cases = {
        {"zero length", 2, 2, 2, 2, {{2, 2}}, {{2, 2}}},
        {"shorter than one", 2, 2, 2.5f, 2, {}, {}},
        {"ten right", 0, 0, 10, 0, Row(0, 0, 9), Row(0, 0, 4)},
        {"ten left", 10, 0, 0, 0, Row(0, 0, 9), Row(0, 5, 9)},
        {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}, {{1, 1}}},
        {"vertical down", 4, 0, 4, 3, {{4, 0}, {4, 1}, {4, 2}}, {{4, 0}, {4, 1}, {4, 2}}},
        {"from outside", -5, 1, 5, 1, Row(1, 0, 4), {{0, 1}}, {{0, 1}}},  // -0.5 and 0.5
        {"beyond the right edge", 8, 2, 20, 2, Row(2, 8, 11), Row(2, 8, 11)},
    };
    return cases;
}

constexpr int kW = 12, kH = 5;

}  // namespace

TEST(DrawLines, OnePixelLineSamples)
{
    for (const LineCase& c : LineCases()) {
        std::vector<uint16_t> b((size_t)kW * kH * 3, 0);
        ASSERT_EQ(RZ_lineToBuffer(b.data(), kW, kH, 100, 200, 300, c.x0, c.y0, c.x1, c.y1), 0);
        EXPECT_EQ(NonZero(b, kW, kH), c.expected) << c.name;
        for (const auto& p : c.expected) {
            EXPECT_EQ(At(b, kW, p.first, p.second, 1), 200) << c.name;
            EXPECT_EQ(At(b, kW, p.first, p.second, 2), 300) << c.name;
        }

        std::vector<uint16_t> o((size_t)kW * kH * 3, 1000);
        ASSERT_EQ(RZ_lineToBufferOpacity(o.data(), kW, kH, 0xFFFF, 0, 1000, c.x0, c.y0, c.x1,
                                         c.y1, 0.4f),
                  0);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool on = c.expected.count({x, y}) != 0;
                const bool twice = c.twice.count({x, y}) != 0;
                // trunc(1000 x 0.6 + 65535 x 0.4) = 26814, trunc(1000 x 0.6) = 600; twice:
                // trunc(26814 x 0.6 + 65535 x 0.4) = 42302, trunc(600 x 0.6) = 360.
                EXPECT_EQ(At(o, kW, x, y, 0), twice ? 42302 : on ? 26814 : 1000)
                    << c.name << " " << x << "," << y;
                EXPECT_EQ(At(o, kW, x, y, 1), twice ? 360 : on ? 600 : 1000) << c.name;
                EXPECT_EQ(At(o, kW, x, y, 2), 1000) << c.name;
            }

        std::vector<uint32_t> d((size_t)kW * 20, 0);  // pitch 20, rows of 12 pixels
        ASSERT_EQ(RZ_lineToArgbPitchBuffer(d.data(), 20, kW, kH, 255, 0, c.x0, c.y0, c.x1, c.y1,
                                           0),
                  0);
        Pixels words;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < 20; ++x)
                if (d[(size_t)y * 20 + x] != 0) {
                    EXPECT_LT(x, kW) << c.name;
                    EXPECT_EQ(d[(size_t)y * 20 + x], 0xFFFF0000u) << c.name;
                    words.insert({x, y});
                }
        EXPECT_EQ(words, c.capped) << c.name;
    }
}

TEST(DrawLines, ThickLineSetsTheBlockAroundEachSample)
{
    for (const LineCase& c : LineCases()) {
        std::vector<uint16_t> b((size_t)kW * kH * 3, 0);
        ASSERT_EQ(RZ_lineToBuffer3x3(b.data(), kW, kH, 7, 7, 7, c.x0, c.y0, c.x1, c.y1), 0);
        // Each sample of the one-pixel line with its eight neighbours, clipped.
        Pixels expected;
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y)
                for (const auto& p : c.expected)
                    if (std::abs(p.first - x) <= 1 && std::abs(p.second - y) <= 1)
                        expected.insert({x, y});
        EXPECT_EQ(NonZero(b, kW, kH), expected) << c.name;
    }
    // A sample whose own pixel lies outside still draws its block's inside part.
    std::vector<uint16_t> b((size_t)kW * kH * 3, 0);
    RZ_lineToBuffer3x3(b.data(), kW, kH, 7, 7, 7, -1.0f, 2.0f, -1.0f, 2.0f);
    EXPECT_EQ(NonZero(b, kW, kH), (Pixels{{0, 1}, {0, 2}, {0, 3}}));
}

TEST(DrawLines, CoordinatesThatAreNotNumbersDrawNothing)
{
    std::vector<uint16_t> b((size_t)kW * kH * 3, 0);
    const float nan = std::nanf("");
    RZ_lineToBuffer(b.data(), kW, kH, 9, 9, 9, nan, 1, 3, 1);
    RZ_lineToBuffer3x3(b.data(), kW, kH, 9, 9, 9, 1, 1, 1, nan);
    EXPECT_EQ(NonZero(b, kW, kH), Pixels{});
}

TEST(DrawLines, NullBufferGivesMinusTwo)
{
    EXPECT_EQ(RZ_lineToBuffer(nullptr, 4, 4, 1, 1, 1, 0, 0, 3, 3), -2);
    EXPECT_EQ(RZ_lineToBufferOpacity(nullptr, 4, 4, 1, 1, 1, 0, 0, 3, 3, 0.5f), -2);
    EXPECT_EQ(RZ_lineToBuffer3x3(nullptr, 4, 4, 1, 1, 1, 0, 0, 3, 3), -2);
    EXPECT_EQ(RZ_lineToArgbPitchBuffer(nullptr, 4, 4, 4, 1, 1, 0, 0, 3, 3, 1), -2);
}

TEST(DrawPoints, CentreIsClampedAndRimIsDark)
{
    struct Case {
        int x, y, radius;
        int cx, cy;  // where the square lands
    } cases[] = {
        {0, 0, 1, 1, 1},      // a centre <= 0 becomes 1
        {1, 1, 1, 1, 1},
        {-7, 3, 1, 1, 3},
        {40, 40, 1, 8, 5},    // above width - 2 / height - 2
        {5, 3, 0, 5, 3},      // radius 0: one rim pixel
        {4, 3, 2, 4, 3},
        {8, 1, 3, 8, 1},      // partly outside: clipped
    };
    constexpr int w = 10, h = 7, pitch = 13;
    for (const Case& c : cases) {
        std::vector<uint16_t> b((size_t)pitch * h * 3, 0);
        RZ_paintPoint(c.x, c.y, w, h, pitch, c.radius, b.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < pitch; ++x) {
                const int dx = std::abs(x - c.cx), dy = std::abs(y - c.cy);
                int expected = 0;
                if (x < w && dx <= c.radius && dy <= c.radius)
                    expected = (dx == c.radius || dy == c.radius) ? 0x3FFF : 0xFFFF;
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(At(b, pitch, x, y, ch), expected)
                        << c.x << "," << c.y << " r" << c.radius << " at " << x << "," << y;
            }
    }
}

TEST(DrawPoints, OpacityBlendsWithAnIntegerWeight)
{
    constexpr int w = 7, h = 7;
    std::vector<uint16_t> b((size_t)w * h * 3, 0);
    b[((size_t)0 * w + 0) * 3] = 1000;  // outside the square: untouched
    RZ_paintPointOpacity(3, 3, w, h, w, 2, 0.5f, b.data());
    EXPECT_EQ(At(b, w, 3, 3), 0x7FFF);  // k = 128: (128 x 65535) >> 8
    EXPECT_EQ(At(b, w, 1, 1), 0x1FFF);  // rim: (128 x 0x3FFF) >> 8
    EXPECT_EQ(At(b, w, 0, 0), 1000);

    // Over white with opacity 0.3: k = 76; interior (76 x 65535 + 180 x 65535) >> 8 = 65535,
    // rim (76 x 16383 + 180 x 65535) >> 8 = 50943.
    std::vector<uint16_t> white((size_t)w * h * 3, 0xFFFF);
    RZ_paintPointOpacity(3, 3, w, h, w, 1, 0.3f, white.data());
    EXPECT_EQ(At(white, w, 3, 3, 2), 65535);
    EXPECT_EQ(At(white, w, 2, 2, 1), 50943);
}

TEST(DrawPixel, OnlyInsideTheBuffer)
{
    constexpr int w = 4, h = 3, pitch = 6;
    std::vector<uint16_t> b((size_t)pitch * h * 3, 0);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, 3}, {0, -1}, {5, 1}})
        RZ_paintPixel(x, y, w, h, pitch, b.data(), 9, 9, 9);
    EXPECT_EQ(NonZero(b, pitch, h), Pixels{});
    RZ_paintPixel(3, 2, w, h, pitch, b.data(), 1, 2, 3);
    EXPECT_EQ(NonZero(b, pitch, h), (Pixels{{3, 2}}));
    EXPECT_EQ(At(b, pitch, 3, 2, 2), 3);
}

TEST(DrawGrid, RowsColumnsAndDotValues)
{
    constexpr int w = 101, h = 101;
    std::vector<uint16_t> b((size_t)w * h * 3, 0);
    ASSERT_EQ(RZ_UI_paintGrid(b.data(), w, h, w, 4), 0);
    // Column 2 and row 2 lie on no grid line.
    EXPECT_EQ(GridRows(b, w, h, 2), (std::set<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(GridColumns(b, w, 2), (std::set<int>{0, 25, 50, 75, 100}));

    struct Dot {
        int x, y, value;
    } dots[] = {
        {2, 100, 0xBFFF},  // frame row
        {0, 50, 0xBFFF},   // frame column
        {100, 100, 0xBFFF},
        {50, 0, 0xBFFF},   // frame dot lightened by the inner column stays at 49151
        {50, 25, 24575},   // inner row dot on black: trunc(0.5 x 0 + 24575.625)
        {25, 50, 24575},   // inner column dot (row 50 even; column 25 odd for the row)
        {50, 50, 36863},   // crossing of two inner lines: lightened twice
        {25, 25, 0},       // odd column and odd row: no dot of either line
        {3, 100, 0},       // dots only every second pixel
        {100, 3, 0},
    };
    for (const Dot& d : dots)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(At(b, w, d.x, d.y, c), d.value) << d.x << "," << d.y;
}

TEST(DrawGrid, FractionalRowsAndUnusableCounts)
{
    // 10 rows, 4 divisions: 9 - i x 9 / 4 = 9, 6.75, 4.5, 2.25, 0 -> rows 9, 6, 4, 2, 0;
    // 13 columns: i x 12 / 4 -> columns 0, 3, 6, 9, 12 (column 4 is even and on no line).
    constexpr int w = 13, h = 10;
    std::vector<uint16_t> b((size_t)w * h * 3, 0);
    ASSERT_EQ(RZ_UI_paintGrid(b.data(), w, h, w, 4), 0);
    EXPECT_EQ(GridRows(b, w, h, 4), (std::set<int>{0, 2, 4, 6, 9}));
    EXPECT_EQ(GridColumns(b, w, 8), (std::set<int>{0, 3, 6, 9, 12}));  // row 8: even, no line

    // Zero divisions would divide by zero: nothing drawn, -2. Negative counts draw nothing.
    const std::vector<uint16_t> untouched((size_t)w * h * 3, 5);
    for (int divisions : {0, -1}) {
        std::vector<uint16_t> c = untouched;
        EXPECT_EQ(RZ_UI_paintGrid(c.data(), w, h, w, divisions), divisions == 0 ? -2 : 0);
        EXPECT_EQ(c, untouched) << divisions;
    }
    EXPECT_EQ(RZ_UI_paintGrid(nullptr, w, h, w, 4), -2);
}
