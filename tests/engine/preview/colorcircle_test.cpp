#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <cmath>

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
