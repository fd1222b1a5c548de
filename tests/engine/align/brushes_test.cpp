#include "align/RZ_brushes.h"
#include "RZ_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class BrushesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }

    void SetUp() override
    {
        savedType = RZ_UI_GetBrushTypeMode();
        savedPanorama = RZ_UI_GetPainterPanoramaMode();
    }
    void TearDown() override
    {
        RZ_UI_SetBrushTypeMode(savedType);
        RZ_UI_SetPainterPanoramaMode(savedPanorama);
    }

    int savedType = 0, savedPanorama = 0;
};

struct Map {
    int w, h;
    std::vector<short> v;
    Map(int width, int height, short fill = 0) : w(width), h(height), v((size_t)width * height, fill) {}
    short& at(int x, int y) { return v[(size_t)y * w + x]; }
    short* data() { return v.data(); }
};

// Disc delta as the brush forms it: the factor strength x 32767 / R^2 first.
int DiscDelta(float strength, float R, int r, int dx, int dy)
{
    return (int)(strength * 32767.0f / (R * R) * (float)(r * r - dx * dx - dy * dy));
}

TEST_F(BrushesTest, PaintDiscCentreRimAndClamp)
{
    Map m(31, 31);
    m.at(15, 15) = 20000;
    EXPECT_EQ(RZ_BrushPaintType(0, m.w, m.h, m.data(), 15.7f, 15.2f, 5.0f, 1.0f), RZ_OK);
    EXPECT_EQ(m.at(15, 15), 32767);  // 20000 + 32767 limited, not 52767
    EXPECT_EQ(m.at(20, 15), 0);      // rim: r^2 - dx^2 - dy^2 = 0
    EXPECT_EQ(m.at(18, 19), 0);      // 9 + 16 = 25: on the rim as well
    EXPECT_EQ(m.at(17, 16), DiscDelta(1.0f, 5.0f, 5, 2, 1));
    EXPECT_EQ(m.at(20, 16), 0);      // outside the disc (trunc(sqrt(24)) = 4)
    EXPECT_EQ(m.at(21, 15), 0);      // outside the square

    // A fractional radius keeps the integer disc but divides by R^2.
    Map n(31, 31);
    RZ_BrushPaintType(0, n.w, n.h, n.data(), 15.0f, 15.0f, 5.5f, 0.5f);
    EXPECT_EQ(n.at(15, 15), DiscDelta(0.5f, 5.5f, 5, 0, 0));
    EXPECT_EQ(n.at(12, 11), DiscDelta(0.5f, 5.5f, 5, -3, -4));
}

TEST_F(BrushesTest, PaintStrengthIsLimitedToPlusMinusOne)
{
    Map a(21, 21), b(21, 21);
    RZ_BrushPaintType(1, a.w, a.h, a.data(), 10, 10, 6.0f, -2.0f);
    RZ_BrushPaintType(1, b.w, b.h, b.data(), 10, 10, 6.0f, -1.0f);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.at(10, 10), -32767);
}

// Probe values of the paint profiles: strength 1, radius 8 at (20, 20) on a 41 x 41 map.
struct PaintProbe {
    int type;
    int dx, dy;
    int expected;  // -1: outside the footprint (value stays 0)
};

TEST_F(BrushesTest, PaintProfilesOfAllTypes)
{
    const float R = 8.0f;
    auto t = [](float p) { return (int)(p * 1.0f * 32767.0f); };
    const PaintProbe probes[] = {
        {1, 0, 0, 32767},  {1, 8, 8, 0},          {1, 4, -2, t(1.0f - 4 / R)},
        {2, 0, 0, 8191},   {2, 8, -8, 8191},      {2, -8, 3, 8191},
        {3, 0, 0, 16383},  {3, 3, 4, t((1.0f - 7 / R) * 0.5f)}, {3, 4, 4, -1}, {3, 8, 0, -1},
        {4, 0, 4, t(1.0f - 8 / R)}, {4, 6, 2, t(1.0f - 6 / R)}, {4, 0, 5, -1},
        {5, 4, 0, t(1.0f - 8 / R)}, {5, 2, 6, t(1.0f - 6 / R)}, {5, 5, 0, -1},
        // Triangles: h = 4, rows 16..23; up: |dx| <= row - 16, down: |dx| <= 24 - row.
        {6, 0, -4, 8191},  {6, 1, -4, -1},        {6, 7, 3, 8191},  {6, 0, 4, -1},
        {7, 8, -4, 8191},  {7, 1, 3, 8191},       {7, 2, 3, -1},    {7, 0, -5, -1},
        {8, 0, 1, 0}, {8, 0, 2, -1}, {8, 3, 0, t(1.0f - 3 / R)},
        {9, 0, 3, t(1.0f - 3 / R)}, {9, 2, 0, -1},
    };
    for (const PaintProbe& p : probes) {
        Map m(41, 41);
        RZ_BrushPaintType(p.type, m.w, m.h, m.data(), 20.0f, 20.0f, R, 1.0f);
        const int want = p.expected < 0 ? 0 : p.expected;
        EXPECT_EQ(m.at(20 + p.dx, 20 + p.dy), want)
            << "type " << p.type << " at " << p.dx << "," << p.dy;
    }
}

TEST_F(BrushesTest, PaintAtThePictureEdgeAndPanoramaRepeat)
{
    Map m(20, 10);
    RZ_BrushPaintType(2, m.w, m.h, m.data(), 0.0f, 0.0f, 3.0f, 1.0f);
    EXPECT_EQ(m.at(0, 0), 8191);
    EXPECT_EQ(m.at(3, 3), 8191);
    EXPECT_EQ(m.at(4, 0), 0);

    // Square wholly left of the map: nothing; the repeat one width to the right paints
    // the part that falls inside.
    Map p(20, 10);
    const float x = -4.0f;  // xi + r = -1 < 0
    RZ_BrushPaintType(1, p.w, p.h, p.data(), x, 5.0f, 3.0f, 1.0f);
    EXPECT_EQ(p.v, Map(20, 10).v);
    RZ_BrushPaintType(1, p.w, p.h, p.data(), x + p.w, 5.0f, 3.0f, 1.0f);
    EXPECT_EQ(p.at(16, 5), 32767);  // centre at 16
    EXPECT_EQ(p.at(19, 5), 0);      // rim of a radius-3 soft square
    EXPECT_EQ(p.at(18, 5), (int)((1.0f - 2.0f / 3.0f) * 32767.0f));
}

TEST_F(BrushesTest, RadiusBelowOneTouchesOnlyTheCentre)
{
    Map a(5, 5), b(5, 5);
    RZ_BrushPaintType(0, a.w, a.h, a.data(), 2.5f, 2.5f, 0.6f, 0.5f);
    EXPECT_EQ(a.v, Map(5, 5).v);
    RZ_BrushPaintType(1, b.w, b.h, b.data(), 2.5f, 2.5f, 0.6f, 0.5f);
    EXPECT_EQ(b.at(2, 2), (int)(0.5f * 32767.0f));
    EXPECT_EQ(b.at(3, 2), 0);
    EXPECT_EQ(b.at(2, 1), 0);
}

TEST_F(BrushesTest, NullMapAndDegenerateRadiusChangeNothing)
{
    EXPECT_EQ(RZ_UI_BrushPaint(4, 4, nullptr, 1, 1, 2, 1), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_UI_BrushFlat(4, 4, nullptr, 1, 1, 2), RZ_ERR_NOBUFFER);
    EXPECT_EQ(RZ_UI_BrushSmooth(4, 4, nullptr, 1, 1, 2), RZ_ERR_NOBUFFER);
    Map m(4, 4, 7);
    EXPECT_EQ(RZ_BrushPaintType(1, 4, 4, m.data(), 1, 1, 0.0f, 1), RZ_OK);
    EXPECT_EQ(RZ_BrushPaintType(1, 4, 4, m.data(), 1, 1, NAN, 1), RZ_OK);
    EXPECT_EQ(RZ_BrushPaintType(1, 4, 4, m.data(), 1, 1, 2, NAN), RZ_OK);
    EXPECT_EQ(RZ_BrushPaintType(1, 4, 4, m.data(), 1e30f, 1, 2, 1), RZ_OK);
    EXPECT_EQ(m.v, Map(4, 4, 7).v);
}

TEST_F(BrushesTest, UiFormsUseTheCurrentBrushType)
{
    RZ_UI_SetBrushTypeMode(2);
    Map m(9, 9);
    RZ_UI_BrushPaint(m.w, m.h, m.data(), 4, 4, 2, 1);
    EXPECT_EQ(m.at(2, 2), 8191);
    RZ_UI_SetBrushTypeMode(0);
    RZ_UI_BrushFlat(m.w, m.h, m.data(), 4, 4, 2);
    EXPECT_EQ(m.at(4, 4), 0);
    EXPECT_EQ(m.at(2, 2), 8191);  // disc corner kept
    EXPECT_EQ(m.at(2, 4), 0);
    // An unknown type is the disc.
    Map a(9, 9), b(9, 9);
    RZ_BrushPaintType(42, a.w, a.h, a.data(), 4, 4, 3, 1);
    RZ_BrushPaintType(0, b.w, b.h, b.data(), 4, 4, 3, 1);
    EXPECT_EQ(a.v, b.v);
}

TEST_F(BrushesTest, FlatClearsTheFootprint)
{
    Map m(12, 12, 500);
    RZ_BrushFlatType(1, m.w, m.h, m.data(), 5, 5, 2);
    EXPECT_EQ(m.at(3, 3), 0);
    EXPECT_EQ(m.at(7, 7), 0);
    EXPECT_EQ(m.at(8, 5), 500);

    // The diamond next to the right and bottom edge stops one column and row short.
    Map d(12, 12, 500);
    RZ_BrushFlatType(3, d.w, d.h, d.data(), 10, 5, 4);
    EXPECT_EQ(d.at(10, 5), 0);
    EXPECT_EQ(d.at(9, 5), 0);
    EXPECT_EQ(d.at(11, 5), 500);
    EXPECT_EQ(d.at(10, 8), 0);  // |dy| = 3 < 4
    EXPECT_EQ(d.at(10, 9), 500);
    Map e(12, 12, 500);
    RZ_BrushFlatType(3, e.w, e.h, e.data(), 5, 10, 4);
    EXPECT_EQ(e.at(5, 10), 0);
    EXPECT_EQ(e.at(5, 11), 500);

    // Wholly outside: nothing.
    Map o(12, 12, 500);
    RZ_BrushFlatType(1, o.w, o.h, o.data(), 16, 5, 3);
    RZ_BrushFlatType(1, o.w, o.h, o.data(), 5, -4, 3);
    EXPECT_EQ(o.v, Map(12, 12, 500).v);
}

// Box mean of the 71 x 71 box around (x, y) with the map's edges repeated (or columns
// wrapped), in double precision.
double BoxMean(Map& m, int x, int y, bool wrap)
{
    double sum = 0;
    for (int dy = -35; dy <= 35; ++dy)
        for (int dx = -35; dx <= 35; ++dx) {
            int yy = std::min(std::max(y + dy, 0), m.h - 1);
            int xx = x + dx;
            xx = wrap ? ((xx % m.w) + m.w) % m.w : std::min(std::max(xx, 0), m.w - 1);
            sum += m.at(xx, yy);
        }
    return sum / (71.0 * 71.0);
}

// A map with a sharp vertical edge: 8000 left of column 40, -8000 from it on.
Map EdgeMap()
{
    Map m(100, 60);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            m.at(x, y) = x < 40 ? 8000 : -8000;
    return m;
}

TEST_F(BrushesTest, SmoothBlendsTowardTheBoxMean)
{
    Map orig = EdgeMap();
    Map m = EdgeMap();
    ASSERT_EQ(RZ_BrushSmoothType(2, 0, m.w, m.h, m.data(), 40, 30, 6), RZ_OK);
    // Hard square: c = 0.5 on rows and columns 34..45; row 36 and column 46 excluded.
    for (int y = 20; y < 40; ++y)
        for (int x = 30; x < 50; ++x) {
            const bool in = x >= 34 && x < 46 && y >= 24 && y < 36;
            if (!in) {
                EXPECT_EQ(m.at(x, y), orig.at(x, y)) << x << "," << y;
                continue;
            }
            const double want = orig.at(x, y) * 0.5 + BoxMean(orig, x, y, false) * 0.5;
            EXPECT_NEAR(m.at(x, y), want, 2.0 + 0.01 * std::fabs(want)) << x << "," << y;
        }

    // Bar (type 4) includes column xi + g; with a fractional radius its weight is not 0.
    Map b = EdgeMap();
    RZ_BrushSmoothType(4, 0, b.w, b.h, b.data(), 40, 30, 4.5f);
    const float c = (1.0f - 4.0f / 4.5f) * 0.5f;
    const double want = orig.at(44, 30) * (1 - c) + BoxMean(orig, 44, 30, false) * c;
    EXPECT_NEAR(b.at(44, 30), want, 2.0 + 0.01 * std::fabs(want));
    EXPECT_NE(b.at(44, 30), orig.at(44, 30));
    EXPECT_EQ(b.at(40, 33), orig.at(40, 33));  // |dy| = 3 > r / 2: outside the bar

    // Disc: centre weight 1 takes the box mean; radius below 1 changes nothing.
    Map d = EdgeMap();
    RZ_BrushSmoothType(0, 0, d.w, d.h, d.data(), 39, 30, 5);
    EXPECT_NEAR(d.at(39, 30), BoxMean(orig, 39, 30, false), 2.0 + 0.01 * 8000);
    Map z = EdgeMap();
    for (int type = 0; type <= 3; ++type)
        RZ_BrushSmoothType(type, 0, z.w, z.h, z.data(), 39, 30, 0.8f);
    EXPECT_EQ(z.v, orig.v);
}

TEST_F(BrushesTest, SmoothAtTheEdgeRepeatsOrWrapsColumns)
{
    // Left quarter 12000, the rest 0; a dab at the right edge sees only zeros unless the
    // columns wrap around.
    Map orig(120, 40);
    for (int y = 0; y < orig.h; ++y)
        for (int x = 0; x < 30; ++x)
            orig.at(x, y) = 12000;
    Map clip = orig, wrap = orig;
    RZ_BrushSmoothType(2, 0, clip.w, clip.h, clip.data(), 118, 20, 4);
    EXPECT_EQ(clip.v, orig.v);
    RZ_BrushSmoothType(2, 1, wrap.w, wrap.h, wrap.data(), 118, 20, 4);
    const double want = 0.5 * BoxMean(orig, 118, 20, true);
    EXPECT_GT(want, 1000.0);
    EXPECT_NEAR(wrap.at(118, 20), want, 2.0 + 0.01 * want);
    EXPECT_EQ(wrap.at(119, 20), 0);  // column xi + g is not part of the hard square

    // The UI form follows the painter panorama mode.
    Map ui = orig;
    RZ_UI_SetBrushTypeMode(2);
    RZ_UI_SetPainterPanoramaMode(1);
    RZ_UI_BrushSmooth(ui.w, ui.h, ui.data(), 118, 20, 4);
    EXPECT_EQ(ui.v, wrap.v);

    // Dab on the top edge: the region's rows above the map repeat the first row.
    Map edge = EdgeMap();
    Map edgeOrig = EdgeMap();
    EXPECT_EQ(RZ_BrushSmoothType(1, 0, edge.w, edge.h, edge.data(), 38, 0, 10), RZ_OK);
    const double top = 0.5 * edgeOrig.at(38, 0) + 0.5 * BoxMean(edgeOrig, 38, 0, false);
    EXPECT_NEAR(edge.at(38, 0), top, 2.0 + 0.01 * std::fabs(top));
}

}  // namespace
