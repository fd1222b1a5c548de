// "3D-Rotation": placement at the defaults, render-mode and lighting thresholds, the lit
// brightness of a point facing the eye, the same bytes at every thread count through a
// full turn in all modes and with anaglyph, and the family's standing checks.
#include <gtest/gtest.h>

#include "geometry_fixture.h"

using namespace geomtest;

class GeometryRotation3d : public GeomTest {};

namespace {

// Rows of "3D-Rotation": angles, perspective, zoom, anaglyph, mode, lighting, combo.
Rows RotationRows(float h = 0.5f, float v = 0.5f, float t = 0.5f, float anaglyph = 0.0f, float mode = 0.0f,
                  float light = 1.0f)
{
    return {{h}, {v}, {t}, {0.5f}, {0.5f}, {anaglyph}, {mode}, {light}, {0, 100}};
}

// A flat depth picture at depth 24576 (scene depth 0) with exactly flat slope codes.
Picture16 FlatDepth(int w, int h)
{
    Picture16 d((size_t)w * h * 3, 32768);
    for (size_t i = 1; i < d.size(); i += 3)
        d[i] = 24576;
    return d;
}

Picture16 Render(const Picture16& src, const Picture16& depth, int w, int h, const Rows& rows, int* rc = nullptr)
{
    RZ_Params p = testsupport::KernelRecord(w, h, rows);
    AttachDepth(&p, depth, w, h);
    return RunGeom("RZ_calcPixel3drotation", src, w, h, p, rc);
}

}  // namespace

TEST_F(GeometryRotation3d, DefaultsDrawUprightAtTwoThirdsOnBlack)
{
    const int w = 80, h = 60;
    // Quadrants: red top left, green top right, blue bottom left, grey bottom right.
    Picture16 src((size_t)w * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &src[((size_t)y * w + x) * 3];
            const int quadrant = (y >= h / 2) * 2 + (x >= w / 2);
            q[0] = quadrant == 0 || quadrant == 3 ? 30000 : 2000;
            q[1] = quadrant == 1 || quadrant == 3 ? 30000 : 2000;
            q[2] = quadrant == 2 || quadrant == 3 ? 30000 : 2000;
        }
    int rc = -9;
    const Picture16 out = Render(src, FlatDepth(w, h), w, h, RotationRows(), &rc);
    ASSERT_EQ(rc, 0);
    auto dominant = [&](int x, int y) {
        const int r = At(out, w, x, y, 0), g = At(out, w, x, y, 1), b = At(out, w, x, y, 2);
        if (r > 2 * g && r > 2 * b)
            return 'r';
        if (g > 2 * r && g > 2 * b)
            return 'g';
        if (b > 2 * r && b > 2 * g)
            return 'b';
        return r + g + b == 0 ? '0' : '=';
    };
    const double g = 0.65;
    // A source point (j, i) lands at the centre + 0.65 x its offset.
    auto at = [&](double j, double i) { return dominant((int)(w / 2 + g * (j - w / 2)), (int)(h / 2 + g * (i - h / 2))); };
    EXPECT_EQ(at(w * 0.25, h * 0.25), 'r');
    EXPECT_EQ(at(w * 0.75, h * 0.25), 'g') << "not mirrored left to right";
    EXPECT_EQ(at(w * 0.25, h * 0.75), 'b') << "upright";
    EXPECT_EQ(at(w * 0.75, h * 0.75), '=');
    // Beyond the scaled picture and its discs of radius 2 everything is black.
    for (int x : {0, 5, (int)(w / 2 - g * w / 2) - 4, (int)(w / 2 + g * w / 2) + 4, w - 1})
        for (int y : {0, h / 2, h - 1})
            EXPECT_EQ(dominant(x, y), '0') << x << "," << y;
    for (int y : {0, (int)(h / 2 - g * h / 2) - 4, (int)(h / 2 + g * h / 2) + 4, h - 1})
        EXPECT_EQ(dominant(w / 2, y), '0') << "column " << y;
}

TEST_F(GeometryRotation3d, ModeAndLightingThresholds)
{
    const int w = 40, h = 30;
    const Picture16 src = CheckPicture(w, h);
    const Picture16 depth = DepthPicture(w, h, Depth::Bump);
    auto render = [&](float mode, float light) {
        return Render(src, depth, w, h, RotationRows(0.55f, 0.45f, 0.5f, 0.0f, mode, light));
    };
    const Picture16 slab = render(0.0f, 1.0f), block = render(0.5f, 1.0f), twin = render(1.0f, 1.0f);
    EXPECT_NE(slab, block);
    EXPECT_NE(block, twin);
    EXPECT_EQ(render(0.48f, 1.0f), slab);
    EXPECT_EQ(render(0.49f, 1.0f), block);
    EXPECT_EQ(render(0.98f, 1.0f), twin);
    const Picture16 unlit = render(0.0f, 0.0f);
    EXPECT_NE(unlit, slab);
    EXPECT_EQ(render(0.0f, 0.95f), unlit);
    EXPECT_EQ(render(0.0f, 0.9524f), slab);
    // The stored angle ends both give a half turn (sines of -pi and pi differ in the last
    // bit only: all but a few edge values agree).
    const Picture16 minus = Render(src, depth, w, h, RotationRows(0.0f)), plus = Render(src, depth, w, h, RotationRows(1.0f));
    size_t same = 0;
    for (size_t i = 0; i < minus.size(); ++i)
        same += minus[i] == plus[i];
    EXPECT_GT((double)same / (double)minus.size(), 0.97);
    EXPECT_NE(minus, Render(src, depth, w, h, RotationRows(0.25f)));
}

TEST_F(GeometryRotation3d, PointFacingTheEyeGetsTheFullHighlight)
{
    const int w = 40, h = 30;
    const Picture16 src = testsupport::FlatPicture(w, h, 20000, 30000, 10000);
    const Picture16 depth = FlatDepth(w, h);
    struct Case {
        float light;
        int V;  // 11468 + 16383 lit (c = 1), int(1.5 x 16384 x 0.7) unlit
    };
    for (const Case c : {Case{1.0f, 27851}, Case{0.0f, 17203}}) {
        const Picture16 out = Render(src, depth, w, h, RotationRows(0.5f, 0.5f, 0.5f, 0.0f, 0.0f, c.light));
        EXPECT_EQ(At(out, w, w / 2, h / 2, 0), (20000 * c.V) >> 14) << c.light;
        EXPECT_EQ(At(out, w, w / 2, h / 2, 1), (30000 * c.V) >> 14) << c.light;
        EXPECT_EQ(At(out, w, w / 2, h / 2, 2), (10000 * c.V) >> 14) << c.light;
    }
}

TEST_F(GeometryRotation3d, FullTurnInEveryModeEqualsTheOneThreadRun)
{
    const int w = 36, h = 28;
    const Picture16 src = CheckPicture(w, h);
    const Picture16 depth = DepthPicture(w, h, Depth::Bump);
    int drawn = 0;
    for (float mode : {0.0f, 0.5f, 1.0f})
        for (float light : {0.0f, 1.0f})
            for (float anaglyph : {0.0f, 1.0f})
                for (int step = 0; step < 36; ++step) {
                    const float turn = step / 36.0f;
                    const Rows rows = RotationRows(0.5f + 0.1f * turn, turn, 0.5f, anaglyph, mode, light);
                    Picture16 one, eight;
                    testsupport::WithThreads(1, [&] { one = Render(src, depth, w, h, rows); });
                    testsupport::WithThreads(8, [&] { eight = Render(src, depth, w, h, rows); });
                    ASSERT_EQ(one, eight) << "mode " << mode << " light " << light << " anaglyph " << anaglyph
                                          << " step " << step;
                    drawn += one != Picture16(one.size(), 0);
                }
    EXPECT_EQ(drawn, 3 * 2 * 2 * 36) << "every view shows something";
}

TEST_F(GeometryRotation3d, AnaglyphSplitsNearPointsAndStandingChecks)
{
    const int w = 48, h = 36;
    const Picture16 src = CheckPicture(w, h);
    // Depth 24576 lies at scene depth 0: no shift, red and cyan images coincide.
    const Picture16 flat = FlatDepth(w, h);
    const Picture16 plain = Render(src, flat, w, h, RotationRows());
    const Picture16 split = Render(src, flat, w, h, RotationRows(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(split, plain);
    // Nearer points shift: int(0.75 x 0.189 x 0.03 x 400) = 1 column.
    const int ww = 400, hh = 30;
    const Picture16 wide = CheckPicture(ww, hh), near = DepthPicture(ww, hh, Depth::Constant, 60000);
    const Picture16 nearSplit = Render(wide, near, ww, hh, RotationRows(0.5f, 0.5f, 0.5f, 1.0f));
    const Picture16 nearPlain = Render(wide, near, ww, hh, RotationRows());
    for (int x = ww / 2 - 20; x < ww / 2 + 20; ++x) {
        EXPECT_EQ(At(nearSplit, ww, x + 1, hh / 2, 0), At(nearPlain, ww, x, hh / 2, 0)) << "red one right, " << x;
        EXPECT_EQ(At(nearSplit, ww, x - 1, hh / 2, 1), At(nearPlain, ww, x, hh / 2, 1)) << "cyan one left, " << x;
    }

    RZ_Params none = testsupport::KernelRecord(w, h, RotationRows());
    int rc = 0;
    EXPECT_EQ(RunGeom("RZ_calcPixel3drotation", src, w, h, none, &rc), Picture16(src.size(), 7));
    EXPECT_EQ(rc, -1) << "no depth picture";

    static const Picture16 bump = DepthPicture(61, 47, Depth::Bump);
    for (float anaglyph : {0.0f, 1.0f}) {
        Standing s{"RZ_calcPixel3drotation", RotationRows(0.6f, 0.4f, 0.55f, anaglyph, 0.5f, 1.0f), 9};
        s.prepare = [](RZ_Params* p) { AttachDepth(p, bump, 61, 47); };
        s.reports = false;
        ExpectStandingChecks(s);
    }
}
