// Setting pictures: fusion sigmoid, latitude exponent, superquadric kernel (display and
// 16-bit forms), colour-temperature bar and the white reference.
#include "RZ_calc.h"
#include "fusion/RZ_normalize.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr uint32_t kDark = 0xFF2E2E2Eu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

using Display = std::vector<uint32_t>;

uint32_t Ramp(int x, int w)
{
    return 0xFF000000u + (uint32_t)(int)((float)x / (float)w * 255.0f) * 0x010101u;
}

// Restores the interface background colour after a test.
class Diagrams : public ::testing::Test {
protected:
    void SetUp() override { saved_ = RZ_UI_GetBackgroundColor(); }
    void TearDown() override { RZ_UI_SetBackgroundColor(saved_); }

private:
    int saved_ = 0;
};

}  // namespace

TEST_F(Diagrams, SigmoidEndsAndProfile)
{
    // The fusion dock's 255 x 150, on an interface background of 0x123456.
    RZ_UI_SetBackgroundColor(0x7F123456);
    constexpr int w = 255, h = 150, pitch = 256;
    const uint32_t background = 0xFF123456u, grid = 0xFF808080u;
    for (float s : {0.0f, 0.2f, 0.5f, 0.77f, 1.0f}) {
        Display d((size_t)pitch * h, 0u);
        ASSERT_EQ(RZ_UI_argb_paintHDRsigmoidCurve(d.data(), w, h, pitch, s), 0);
        // Left column: y = 0, background and grid dots (every second row and the grid rows
        // 149, 111, 74, 37, 0 at quarters from the bottom) only.
        for (int y = 0; y < h; ++y) {
            const bool dot = y % 2 == 0 || y == 149 || y == 111 || y == 37;
            ASSERT_EQ(d[(size_t)y * pitch], dot ? grid : background) << s << " row " << y;
        }
        // Right column: y = h, filled to the top with its ramp grey.
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(d[(size_t)y * pitch + w - 1], Ramp(w - 1, w)) << s << " row " << y;
        // Inner columns against the curve computed here in double precision (the first filled
        // row may differ by one where single precision rounds across a row border).
        const testsupport::SigmoidReference ref = testsupport::SigmoidCoefficients(s);
        for (int x : {40, 100, 127, 180, 230}) {
            const double t = (double)x / (w - 1);
            const double v = 1.0 / (ref.shift * std::exp(-ref.slope * (10 * t - 5)) + 1.0);
            const int expected = h - (int)((v - ref.low) / (ref.high - ref.low) * h);
            int first = h;
            for (int y = h - 1; y >= 0 && d[(size_t)y * pitch + x] == Ramp(x, w); --y)
                first = y;
            EXPECT_NEAR(first, expected, 1) << s << " column " << x;
        }
        // Grid rows carry dots on even columns, other rows none.
        for (int row : {149, 111, 74, 37, 0})
            EXPECT_TRUE(d[(size_t)row * pitch + 2] == grid ||
                        d[(size_t)row * pitch + 2] == Ramp(2, w))
                << row;
        EXPECT_EQ(d[(size_t)1 * pitch + 2], background);
        EXPECT_EQ(d[(size_t)1 * pitch + w], 0u);  // the pitch gap stays
    }
}

TEST_F(Diagrams, LatitudeExponentColumns)
{
    constexpr int w = 100, h = 50;
    struct Case {
        float exponent;
        int column, top;
    } cases[] = {
        {1.0f, 0, 50},   // (1 - 0) x 50: the whole column from row 50 - nothing filled
        {1.0f, 10, 45},  // the lower-right triangle below the diagonal
        {1.0f, 50, 25},
        {1.0f, 99, 0},
        {2.0f, 50, 37},  // (1 - 0.25) x 50 = 37.5
        {0.5f, 25, 25},  // (1 - 0.5) x 50
        {4.0f, 99, 1},   // (1 - 0.99^4) x 50 = 1.97
    };
    for (const Case& c : cases) {
        Display d((size_t)w * h, 0u);
        ASSERT_EQ(RZ_UI_argb_paintOptimizeLatitudeExponent(d.data(), w, h, w, c.exponent), 0);
        std::vector<uint16_t> b((size_t)w * h * 3, 7);
        ASSERT_EQ(RZ_UI_paintOptimizeLatitudeExponent(b.data(), w, h, w, c.exponent), 0);
        const uint16_t grey16 = (uint16_t)(int)((float)c.column / w * 65535.0f);
        for (int y = 0; y < h; ++y) {
            const bool filled = y >= c.top;
            EXPECT_EQ(d[(size_t)y * w + c.column], filled ? Ramp(c.column, w) : kDark)
                << c.exponent << " column " << c.column << " row " << y;
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(b[((size_t)y * w + c.column) * 3 + ch], filled ? grey16 : 7)
                    << c.exponent << " column " << c.column << " row " << y;
        }
    }
    // An exponent of 0 or below fills whole columns instead of failing.
    Display d((size_t)w * h, 0u);
    ASSERT_EQ(RZ_UI_argb_paintOptimizeLatitudeExponent(d.data(), w, h, w, -1.0f), 0);
    EXPECT_EQ(d[0], Ramp(0, w));
}

TEST_F(Diagrams, SuperquadricKernelShapes)
{
    constexpr int w = 100, h = 100;
    struct Probe {
        float exponent;
        int x, y;
        bool white;
    } probes[] = {
        // Exponent 1: a disc of radius 50 about (50, 50).
        {1.0f, 80, 80, true},    // distance 42
        {1.0f, 86, 86, false},   // distance 51
        {1.0f, 10, 30, true},    // distance 44.7
        {1.0f, 5, 20, false},    // distance 54
        {1.0f, 49, 0, false},    // top row: half width 0
        // Exponent 2: a diamond |dx| + |dy| < 50.
        {2.0f, 75, 74, true},
        {2.0f, 76, 75, false},
        {2.0f, 20, 60, true},
        {2.0f, 10, 70, false},
        // Exponent 0: a full square.
        {0.0f, 0, 0, true},
        {0.0f, 99, 99, true},
        // Axes: column 50 over all rows, row 50 over columns 0..98.
        {1.0f, 50, 0, true},
        {1.0f, 50, 99, true},
        {3.0f, 0, 50, true},
    };
    for (const Probe& p : probes) {
        Display d((size_t)w * h, 0u);
        ASSERT_EQ(RZ_UI_argb_paintSuperquadricKernel(d.data(), w, h, w, p.exponent), 0);
        EXPECT_EQ(d[(size_t)p.y * w + p.x], p.white ? kWhite : kDark)
            << p.exponent << " at " << p.x << "," << p.y;
    }
    // The axis row stops one short of the right edge: on a 9-wide kernel whose row 4 (the
    // widest, half = 4.5 -> 4) covers columns 0..7, column 8 stays dark.
    Display narrow(9 * 9, 0u);
    RZ_UI_argb_paintSuperquadricKernel(narrow.data(), 9, 9, 9, 1.0f);
    EXPECT_EQ(narrow[4 * 9 + 7], kWhite);
    EXPECT_EQ(narrow[4 * 9 + 8], kDark);

    // The 16-bit twin: the same shape in 0xFFFF, no axes and no background.
    std::vector<uint16_t> b((size_t)w * h * 3, 3);
    ASSERT_EQ(RZ_UI_paintSuperquadricKernel(b.data(), w, h, w, 1.0f), 0);
    EXPECT_EQ(b[((size_t)80 * w + 80) * 3 + 1], 0xFFFF);
    EXPECT_EQ(b[((size_t)86 * w + 86) * 3 + 1], 3);
    EXPECT_EQ(b[((size_t)0 * w + 50) * 3], 3);  // no axis column
}

TEST_F(Diagrams, ColourTemperatureBarIndicator)
{
    // The RAW dialog's 100 x 30 bar from 1000 K to 16500 K.
    constexpr int w = 100, h = 30;
    constexpr float low = 1000.0f, high = 16500.0f;
    auto colourAt = [&](int i, float (*edit)(float)) {
        float c[3];
        RZ_UI_GetRGBFromTemperatur(&c[0], &c[1], &c[2], low + (float)i / (float)w * (high - low));
        for (float& v : c)
            v = edit(v);
        return 0xFF000000u + ((uint32_t)(int)(255.0f * c[0]) << 16) +
               ((uint32_t)(int)(255.0f * c[1]) << 8) + (uint32_t)(int)(255.0f * c[2]);
    };
    auto plain = [](float v) { return v; };
    auto inverted = [](float v) { return 1.0f - v; };
    auto light = [](float v) { return (v + 0.7f) * 0.5f; };
    auto dark = [](float v) { return (v + 0.3f) * 0.5f; };
    struct Case {
        float position;
        std::vector<std::pair<int, float (*)(float)>> marks;  // column and its change
    } cases[] = {
        {0.0f, {{0, inverted}, {1, dark}, {2, dark}}},
        {0.5f, {{48, light}, {49, light}, {50, inverted}, {51, dark}, {52, dark}}},
        {1.0f, {{97, light}, {98, light}, {99, inverted}}},
        {-0.015f, {{0, dark}, {1, dark}}},            // m = -1: only the dark edge shows
        {(-1.0f - 1000.0f) / 15500.0f, {}},           // the automatic choice: no indicator
    };
    for (const Case& c : cases) {
        Display d((size_t)w * h, 0u);
        const float kelvin = RZ_UI_paintColorTemperatur(d.data(), w, h, w, low, high, c.position);
        EXPECT_FLOAT_EQ(kelvin, low + (high - low) * c.position);
        for (int i = 0; i < w; ++i) {
            float (*edit)(float) = plain;
            for (const auto& m : c.marks)
                if (m.first == i)
                    edit = m.second;
            const uint32_t expected = colourAt(i, edit);
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(d[(size_t)y * w + i], expected) << c.position << " column " << i;
        }
    }
    EXPECT_EQ(RZ_UI_paintColorTemperatur(nullptr, w, h, w, low, high, 0.5f), -2.0f);
}

TEST_F(Diagrams, DegenerateInputsDrawSafely)
{
    // A one-column sigmoid shows its left end (t would be 0 / 0): background only.
    RZ_UI_SetBackgroundColor(0x101010);
    Display one(10, 0u);
    ASSERT_EQ(RZ_UI_argb_paintHDRsigmoidCurve(one.data(), 1, 10, 1, 0.5f), 0);
    for (int y : {1, 3, 5, 7})  // odd rows off the grid rows 9, 6, 4, 2, 0
        EXPECT_EQ(one[y], 0xFF101010u) << y;
    // A position that is not a number puts the indicator nowhere.
    Display bar(100 * 2, 0u), plain(100 * 2, 0u);
    RZ_UI_paintColorTemperatur(bar.data(), 100, 2, 100, 1000.0f, 16500.0f, std::nanf(""));
    RZ_UI_paintColorTemperatur(plain.data(), 100, 2, 100, 1000.0f, 16500.0f, -1.0f);
    EXPECT_EQ(bar, plain);
}

TEST_F(Diagrams, NullBuffersGiveMinusTwo)
{
    EXPECT_EQ(RZ_UI_argb_paintHDRsigmoidCurve(nullptr, 10, 10, 10, 0.5f), -2);
    EXPECT_EQ(RZ_UI_argb_paintOptimizeLatitudeExponent(nullptr, 10, 10, 10, 1.0f), -2);
    EXPECT_EQ(RZ_UI_paintOptimizeLatitudeExponent(nullptr, 10, 10, 10, 1.0f), -2);
    EXPECT_EQ(RZ_UI_argb_paintSuperquadricKernel(nullptr, 10, 10, 10, 1.0f), -2);
    EXPECT_EQ(RZ_UI_paintSuperquadricKernel(nullptr, 10, 10, 10, 1.0f), -2);
}

TEST(WhiteValue, TemperatureOrSquaredPictureMeans)
{
    const testsupport::Picture16 picture =
        testsupport::FlatPicture(16, 16, 0x4000, 0x8000, 0xFFFF);
    float r = 0, g = 0, b = 0, tr = 0, tg = 0, tb = 0;
    RZ_UI_GetRGBFromTemperatur(&tr, &tg, &tb, 6500.0f);
    for (const unsigned short* p : {picture.data(), (const unsigned short*)nullptr}) {
        RZ_UI_GetWhiteValue(p, &r, &g, &b, 6500.0f, 16, 16);
        EXPECT_EQ(r, tr);
        EXPECT_EQ(g, tg);
        EXPECT_EQ(b, tb);
    }
    RZ_UI_GetWhiteValue(picture.data(), &r, &g, &b, -1.0f, 16, 16);
    EXPECT_FLOAT_EQ(r, (float)std::pow(16384.0 / 65535.0, 2));
    EXPECT_FLOAT_EQ(g, (float)std::pow(32768.0 / 65535.0, 2));
    EXPECT_FLOAT_EQ(b, 1.0f);
    RZ_UI_GetWhiteValue(picture.data(), &r, nullptr, nullptr, -1.0f, 16, 16);  // skips nulls
}
