#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Straight reference of the circle: hue from the angle (+90 degrees), S = r, V = 1 - r.
void referenceColor(double x, double y, double* r, double* g, double* b) {
    const double dx = 2 * (x - 0.5), dy = 2 * (y - 0.5);
    const double rad = std::sqrt(dx * dx + dy * dy);
    const double v = 1 - rad;
    if (v < 0) { *r = *g = *b = 0; return; }
    if (rad == 0) { *r = *g = *b = 1; return; }
    double h = std::atan2(dy, dx) * 180 / M_PI + 90;
    if (h < 0) h += 360;
    const double h6 = h / 60;
    const int i = static_cast<int>(std::floor(h6));
    const double f = h6 - i, s = rad;
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const double tab[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    *r = tab[i][0]; *g = tab[i][1]; *b = tab[i][2];
}

}  // namespace

TEST(ColorCircle, DocumentedPositions) {
    struct Case { float x, y, r, g, b; };
    const Case cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},       // centre: white
        {1.0f, 0.5f, 0.0f, 0.0f, 0.0f},       // rim: V = 0
        {0.75f, 0.5f, 0.375f, 0.5f, 0.25f},   // hue 90, S = V = 0.5: sector 1 (q, V, p)
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},       // corner, outside the circle
        {0.95f, 0.95f, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float r = -1, g = -1, b = -1;
        RZ_UI_PostoRGB(&r, &g, &b, c.x, c.y);
        EXPECT_NEAR(r, c.r, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(g, c.g, 1e-5) << c.x << "," << c.y;
        EXPECT_NEAR(b, c.b, 1e-5) << c.x << "," << c.y;
    }
}

TEST(ColorCircle, MatchesReferenceAroundTheCircle) {
    // Points on a ring of radius 0.3 (r = 0.6) at every 15 degrees, off the sector borders
    // by half a step, plus some interior points.
    for (int k = 0; k < 24; ++k) {
        const double a = (k + 0.5) * 15.0 * M_PI / 180.0;
        const float x = static_cast<float>(0.5 + 0.3 * std::cos(a));
        const float y = static_cast<float>(0.5 + 0.3 * std::sin(a));
        float r, g, b;
        double er, eg, eb;
        RZ_UI_PostoRGB(&r, &g, &b, x, y);
        referenceColor(x, y, &er, &eg, &eb);
        EXPECT_NEAR(r, er, 1e-4) << k;
        EXPECT_NEAR(g, eg, 1e-4) << k;
        EXPECT_NEAR(b, eb, 1e-4) << k;
        EXPECT_NEAR(std::max({r, g, b}), 0.4f, 1e-4) << "value = 1 - r";
    }
    // Straight up from the centre (angle -90 degrees) the hue is 0: red dominates.
    float r, g, b;
    RZ_UI_PostoRGB(&r, &g, &b, 0.5f, 0.25f);
    EXPECT_NEAR(r, 0.5f, 1e-5);
    EXPECT_NEAR(g, 0.25f, 1e-5);
    EXPECT_NEAR(b, 0.25f, 1e-5);
}

TEST(ColorCircle, NullOutputsAreSkipped) {
    float g = -1;
    RZ_UI_PostoRGB(nullptr, &g, nullptr, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(g, 1.0f);
}

namespace {

float ColorDistance(float x, float y, float r, float g, float b) {
    float cr, cg, cb;
    RZ_UI_PostoRGB(&cr, &cg, &cb, x, y);
    return (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
}

}  // namespace

TEST(ColorCircle, NearestPositionOfAColour) {
    struct Case { float r, g, b, x, y; };
    const Case exact[] = {
        {1.0f, 1.0f, 1.0f, 0.5f, 0.5f},  // white: the centre lies on the coarse grid
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},  // black everywhere outside: the first grid point wins
    };
    for (const Case& c : exact) {
        float x = -1, y = -1;
        RZ_UI_RGBtoPos(&x, &y, c.r, c.g, c.b);
        EXPECT_FLOAT_EQ(x, c.x);
        EXPECT_FLOAT_EQ(y, c.y);
    }
    // Colours of grid points off the coarse grid are found again by the fine pass.
    const int points[][2] = {{130, 66}, {97, 181}, {201, 119}, {143, 143}};
    for (const auto& p : points) {
        float r, g, b;
        RZ_UI_PostoRGB(&r, &g, &b, p[0] / 256.0f, p[1] / 256.0f);
        float x = -1, y = -1;
        RZ_UI_RGBtoPos(&x, &y, r, g, b);
        EXPECT_LE(ColorDistance(x, y, r, g, b), 1e-10f) << p[0] << "," << p[1];
        EXPECT_NEAR(x, p[0] / 256.0f, 1.5f / 256) << p[0] << "," << p[1];
        EXPECT_NEAR(y, p[1] / 256.0f, 1.5f / 256) << p[0] << "," << p[1];
    }
    // A colour that is not on the circle: the answer is at least as near as every grid point
    // around it.
    float x, y;
    RZ_UI_RGBtoPos(&x, &y, 0.9f, 0.1f, 0.1f);
    const float found = ColorDistance(x, y, 0.9f, 0.1f, 0.1f);
    const int c = static_cast<int>(x * 256), r = static_cast<int>(y * 256);
    for (int dr = -4; dr <= 4; ++dr)
        for (int dc = -4; dc <= 4; ++dc)
            EXPECT_LE(found, ColorDistance((c + dc) / 256.0f, (r + dr) / 256.0f, 0.9f, 0.1f, 0.1f));
    RZ_UI_RGBtoPos(nullptr, nullptr, 0.5f, 0.5f, 0.5f);  // null outputs are skipped
}

TEST(ColorCircle, CirclePictures) {
    constexpr int w = 40, h = 30, pitch = 44;
    std::vector<uint32_t> colour(pitch * h, 0x12345678u), grey(pitch * h, 0x12345678u),
        bright(pitch * h, 0u);
    EXPECT_EQ(RZ_UI_argb_paintColorCircle(colour.data(), w, h, pitch), 0);
    EXPECT_EQ(RZ_UI_argb_paintColorCircleGreyscale(grey.data(), w, h, pitch, 0.3f, 0.6f, 0.1f), 0);
    // Weights far above 1 stay white instead of carrying into the next byte.
    EXPECT_EQ(RZ_UI_argb_paintColorCircleGreyscale(bright.data(), w, h, pitch, 2.0f, 2.0f, 2.0f), 0);
    for (int i = 0; i < h; ++i) {
        for (int j = 0; j < pitch; ++j) {
            const size_t at = static_cast<size_t>(i) * pitch + j;
            if (j >= w) {  // the row padding is left alone
                EXPECT_EQ(colour[at], 0x12345678u);
                EXPECT_EQ(grey[at], 0x12345678u);
                continue;
            }
            float r, g, b;
            RZ_UI_PostoRGB(&r, &g, &b, static_cast<float>(j) / w, static_cast<float>(i) / h);
            const uint32_t want = 0xFF000000u + (static_cast<uint32_t>(255 * r) << 16) +
                                  (static_cast<uint32_t>(255 * g) << 8) + static_cast<uint32_t>(255 * b);
            ASSERT_EQ(colour[at], want) << j << "," << i;
            const uint32_t gv = static_cast<uint32_t>((0.3f * r + 0.6f * g + 0.1f * b) * 255);
            ASSERT_EQ(grey[at], 0xFF000000u + gv * 0x010101u) << j << "," << i;
            ASSERT_EQ(bright[at] >> 24, 0xFFu);
        }
    }
    EXPECT_EQ(bright[15 * pitch + 20], 0xFFFFFFFFu);  // the white centre, weights summing to 6
    EXPECT_EQ(colour[15 * pitch + 20], 0xFFFFFFFFu);
    EXPECT_EQ(colour[0], 0xFF000000u);  // corner outside the circle

    EXPECT_EQ(RZ_UI_argb_paintColorCircle(nullptr, w, h, pitch), -2);
    EXPECT_EQ(RZ_UI_argb_paintColorCircleGreyscale(nullptr, w, h, pitch, 1, 0, 0), -2);
}

// ---- Style colour field ----------------------------------------------------------------

namespace {

// The field's pixel from its definition: keys interpolated along the row, scaled by
// 1 - t and lifted by 0.4 t down the field, times 1.9 when bright.
uint32_t ReferenceFieldPixel(int l, int j, int w, int h, bool bright) {
    static const double keys[7][3] = {{100, 54, 54}, {100, 100, 54}, {54, 100, 54}, {54, 100, 100},
                                      {54, 54, 100}, {100, 54, 100}, {100, 54, 54}};
    const double t = static_cast<double>(j) / h;
    const double u = static_cast<double>(l) / w * 6;
    const int k = static_cast<int>(u);
    const double a = u - k;
    uint32_t px = 0xFF000000u;
    for (int c = 0; c < 3; ++c) {
        double v = (keys[k][c] * (1 - a) + keys[k + 1][c] * a) / 256 * (1 - t) + 0.4 * t;
        if (bright) v *= 1.9;
        px += static_cast<uint32_t>(static_cast<int>(v * 255)) << (16 - 8 * c);
    }
    return px;
}

int ChannelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return gap;
}

}  // namespace

TEST(StyleColorField, PixelsFollowTheKeyTable) {
    for (int bright = 0; bright <= 1; ++bright) {
        // Width 6: the columns show the keys 0 to 5 exactly; the top row is the pure band.
        std::vector<uint32_t> six(6 * 4);
        RZ_UI_paintStyleColorSelect(six.data(), 6, 4, 6, bright, -1.0f, -1.0f);  // no mark
        const uint32_t top[2][6] = {{0xFF633535, 0xFF636335, 0xFF356335, 0xFF356363, 0xFF353563, 0xFF633563},
                                    {0xFFBD6666, 0xFFBDBD66, 0xFF66BD66, 0xFF66BDBD, 0xFF6666BD, 0xFFBD66BD}};
        for (int l = 0; l < 6; ++l) EXPECT_EQ(six[l], top[bright][l]) << bright << " " << l;

        constexpr int w = 70, h = 50, pitch = 73;
        std::vector<uint32_t> field(pitch * h, 0xABCDEF01u);
        RZ_UI_paintStyleColorSelect(field.data(), w, h, pitch, bright, 2.0f, 0.5f);  // mark outside
        int off = 0;
        for (int j = 0; j < h; ++j)
            for (int l = 0; l < pitch; ++l) {
                const uint32_t got = field[static_cast<size_t>(j) * pitch + l];
                if (l >= w) EXPECT_EQ(got, 0xABCDEF01u);
                else off = std::max(off, ChannelGap(got, ReferenceFieldPixel(l, j, w, h, bright)) + int((got >> 24) != 0xFF) * 100);
            }
        EXPECT_LE(off, 1) << "float rounding moves a byte by one at most";
        // Downwards every column tends to the same grey: 0.4, 0.76 when bright.
        const uint32_t last = field[static_cast<size_t>(h - 1) * pitch + 10];
        const int expected = bright ? static_cast<int>(0.76 * 255) : static_cast<int>(0.4 * 255);
        EXPECT_NEAR(static_cast<int>(last & 0xFF), expected, 3);
        EXPECT_NEAR(static_cast<int>((last >> 16) & 0xFF), expected, 3);
    }
}

TEST(StyleColorField, PickedPointAndMark) {
    constexpr int w = 60, h = 40;
    std::vector<uint32_t> field(w * h), plain(w * h);
    RZ_UI_paintStyleColorSelect(plain.data(), w, h, w, 0, -1.0f, 0.0f);
    const uint32_t picked = RZ_UI_paintStyleColorSelect(field.data(), w, h, w, 0, 0.25f, 0.5f);
    // The colour under the point is returned although the mark covers it.
    EXPECT_EQ(picked, plain[20 * w + 15] & 0xFFFFFFu);
    EXPECT_EQ(field[20 * w + 15], 0xFFE5E5E5u);
    for (int j = 0; j < h; ++j)
        for (int l = 0; l < w; ++l) {
            const int dx = std::abs(l - 15), dy = std::abs(j - 20);
            const uint32_t want = std::max(dx, dy) == 3 ? 0xFF191919u : std::max(dx, dy) < 3 ? 0xFFE5E5E5u
                                                                                           : plain[j * w + l];
            ASSERT_EQ(field[j * w + l], want) << l << "," << j;
        }
    // At a corner the mark is clipped to the field.
    const uint32_t corner = RZ_UI_paintStyleColorSelect(field.data(), w, h, w, 1, 0.0f, 0.999f);
    std::vector<uint32_t> brightPlain(w * h);
    RZ_UI_paintStyleColorSelect(brightPlain.data(), w, h, w, 1, -1.0f, 0.0f);
    EXPECT_EQ(corner, brightPlain[(h - 1) * w] & 0xFFFFFFu);
    EXPECT_EQ(field[(h - 1) * w], 0xFFE5E5E5u);
    EXPECT_EQ(field[(h - 4) * w + 3], 0xFF191919u);
    EXPECT_EQ(field[(h - 5) * w + 4], brightPlain[(h - 5) * w + 4]);

    struct Bad { bool nullBuffer; int w, h; float x, y; };
    const Bad bad[] = {{true, w, h, 0.5f, 0.5f}, {false, 0, h, 0.5f, 0.5f}, {false, w, 0, 0.5f, 0.5f},
                       {false, w, h, 1.0f, 0.5f}, {false, w, h, 0.5f, -0.1f}};
    for (const Bad& b : bad)
        EXPECT_EQ(RZ_UI_paintStyleColorSelect(b.nullBuffer ? nullptr : field.data(), b.w, b.h, w, 0, b.x, b.y),
                  0x5F5F5Fu);
}

TEST(StyleColorField, ReverseSearchFindsThePaintedColour) {
    constexpr int w = 400, h = 100;
    std::vector<uint32_t> field(w * h);
    const float points[][2] = {{0.1f, 0.05f}, {0.5f, 0.5f}, {0.83f, 0.2f}, {0.33f, 0.9f}};
    for (int bright = 0; bright <= 1; ++bright)
        for (const auto& p : points) {
            const uint32_t colour = RZ_UI_paintStyleColorSelect(field.data(), w, h, w, bright, p[0], p[1]);
            float x = -1, y = -1;
            RZ_UI_getStyleColorSelectPos(w, h, colour, bright, &x, &y);
            const uint32_t again = RZ_UI_paintStyleColorSelect(field.data(), w, h, w, bright, x, y);
            // The search reads the bytes as levels of 256 while the field writes levels of 255,
            // so the place found can lie a step or two away in colour.
            EXPECT_LE(ChannelGap(colour, again), 2) << bright << " " << p[0] << "," << p[1];
            // Positions are whole pixels of the field.
            EXPECT_FLOAT_EQ(x * w, std::round(x * w));
            EXPECT_FLOAT_EQ(y * h, std::round(y * h));
        }
    // The pure key red of the band lies in the top row, at the first or the last column.
    float x = -1, y = -1;
    RZ_UI_getStyleColorSelectPos(w, h, 0x643636, 0, &x, &y);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    // An empty field gives the centre; null outputs are skipped.
    RZ_UI_getStyleColorSelectPos(w, 0, 0x5F5F5F, 0, &x, &y);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    RZ_UI_getStyleColorSelectPos(w, h, 0x5F5F5F, 0, nullptr, nullptr);
}
