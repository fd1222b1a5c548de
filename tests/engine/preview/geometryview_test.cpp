// Geometry painter view: placement (floats and whole pixels), the picture darkened under
// the shapes' opacity, the states that draw nothing, and the geometry mask.
#include "core/RZ_launchguard.h"
#include "preview/RZ_geometryview.h"
#include "RZ_interpol.h"
#include "frame/RZ_geometry.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using testsupport::FlatPicture;
using viewtest::Grey;
using viewtest::Opaque;

class GeometryView : public viewtest::ViewColoursTest {
protected:
    void TearDown() override
    {
        RZ_UI_SetIsCalculatingMode(0);
        viewtest::ViewColoursTest::TearDown();
    }
};

// Geometry floats of one set: additive ellipse of the given radii and centre, hard edge,
// full intensity.
std::vector<float> Ellipse(float rx, float ry, float cx, float cy, float type = 1.0f)
{
    return {type, rx, ry, 1.0f, 0.5f, 1.0f, cx, cy};
}

}  // namespace

TEST(GeometryViewPlacement, Fractions)
{
    struct Case {
        const char* name;
        int vw, vh, W, H;
        float left, top, right, bottom;
    };
    const Case cases[] = {
        // l = 300 x 196 / 200 = 294 > 262: fills the width, t = 200 x 262 / 300 = 174.667.
        {"wide picture", 262, 196, 300, 200, 0.0f, (196.0f - 174.66667f) * 0.5f / 196.0f, 1.0f,
         ((196.0f - 174.66667f) * 0.5f + 174.66667f) / 196.0f},
        // l = 100 x 196 / 200 = 98 <= 262: fills the height from (262 - 98) / 2 = 82.
        {"tall picture", 262, 196, 100, 200, 82.0f / 262.0f, 0.0f, 180.0f / 262.0f, 1.0f},
        {"0-high picture", 262, 196, 300, 0, 0.0f, 0.0f, 1.0f, 1.0f},
        {"0-wide picture", 262, 196, 0, 200, 0.0f, 0.0f, 1.0f, 1.0f},
        {"0-high view", 262, 0, 300, 200, 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        float l = -9, t = -9, r = -9, b = -9;
        EXPECT_EQ(RZ_UI_previewGeometryViewCalcValues(c.vw, c.vh, c.W, c.H, &l, &t, &r, &b), 1);
        EXPECT_NEAR(l, c.left, 1e-5) << c.name;
        EXPECT_NEAR(t, c.top, 1e-5) << c.name;
        EXPECT_NEAR(r, c.right, 1e-5) << c.name;
        EXPECT_NEAR(b, c.bottom, 1e-5) << c.name;
    }
    EXPECT_EQ(RZ_UI_previewGeometryViewCalcValues(10, 10, 5, 5, nullptr, nullptr, nullptr, nullptr), 1);
}

// 300 x 200 in 262 x 196: d = 294 > 262, t = 174, top = 11, bottom = 185. Table of the
// overlay rules on a flat picture (its bilinear samples are exact).
TEST_F(GeometryView, OverlayRules)
{
    const int W = 300, H = 200, vw = 262, vh = 196;
    const int c = 0xa0c0;  // every channel
    const std::vector<uint16_t> picture = FlatPicture(W, H, c, c, c);
    // A hard ellipse around the picture area's centre (dw = 262, dh = 174).
    const std::vector<float> shape = Ellipse(0.2f, 0.2f, 0.5f, 0.5f);
    const std::vector<float> off(8, 0.0f);
    const int cx = 131, cy = 11 + 87;  // view pixel at the centre of the shape
    const int ox = 5, oy = 20;         // view pixel inside the picture, outside the shape
    struct Case {
        const char* name;
        const std::vector<float>* floats;
        float strength;
        int centre, outside;  // expected grey at the probes
    };
    const Case cases[] = {
        {"no floats, strength 0.7", nullptr, 0.7f, c >> 8, c >> 8},
        {"strength 0, active shape", &shape, 0.0f, c >> 9, c >> 9},
        {"strength 1, active shape", &shape, 1.0f, 65535 >> 9, 0},
        {"strength 0.5", &shape, 0.5f, (65535 * 128 + c * 128) >> 17, (c * 128) >> 17},
        {"no active shape", &off, 0.5f, (c * 128) >> 17, (c * 128) >> 17},
    };
    for (const Case& k : cases) {
        const std::vector<uint32_t> view =
            viewtest::SameWithAllThreads((size_t)vw * vh, [&](uint32_t* v) {
                ASSERT_EQ(RZ_UI_previewGeometryViewGeometries(
                              vw, vh, v, W, H, picture.data(), k.strength,
                              k.floats ? k.floats->data() : nullptr,
                              k.floats ? (int)k.floats->size() : 0),
                          1);
            });
        EXPECT_EQ(view[(size_t)cy * vw + cx], Grey(k.centre)) << k.name;
        EXPECT_EQ(view[(size_t)oy * vw + ox], Grey(k.outside)) << k.name;
        for (int row : {0, 10, 185, 195})
            EXPECT_EQ(view[(size_t)row * vw + 7], Opaque(viewtest::kBackground)) << k.name << row;
        for (int row : {11, 184})
            EXPECT_NE(view[(size_t)row * vw + 7], Opaque(viewtest::kBackground)) << k.name << row;
    }
}

// The bilinear sample of a varying picture at (v W / (dw + 1), u H / (dh + 1)).
TEST_F(GeometryView, PlainPictureSamples)
{
    const int W = 64, H = 64, vw = 40, vh = 30;  // fills the height: dw = dh = 30, left = 5
    const std::vector<uint16_t> picture = testsupport::NoisePicture(W, H, 9);
    std::vector<uint32_t> view((size_t)vw * vh);
    ASSERT_EQ(RZ_UI_previewGeometryViewGeometries(vw, vh, view.data(), W, H, picture.data(), 1.0f,
                                                  nullptr, 0),
              1);
    for (int u = 0; u < 30; ++u)
        for (int v = 0; v < 30; ++v) {
            int r, g, b;
            RZ_tex2D16intBilinearToInt(W, H, picture.data(), &r, &g, &b,
                                       (float)v * (float)W / 31.0f, (float)u * (float)H / 31.0f);
            const uint32_t expect = 0xff000000u | (uint32_t)((r >> 8) << 16 | (g >> 8) << 8 | (b >> 8));
            ASSERT_EQ(view[(size_t)u * vw + 5 + v], expect) << u << "," << v;
        }
    EXPECT_EQ(view[4], Opaque(viewtest::kBackground));
    EXPECT_EQ(view[35], Opaque(viewtest::kBackground));
}

TEST_F(GeometryView, DrawsNothing)
{
    const std::vector<uint16_t> picture = FlatPicture(30, 20, 1, 2, 3);
    const std::vector<float> shape = Ellipse(0.2f, 0.2f, 0.5f, 0.5f);
    struct Case {
        const char* name;
        bool calculating, view, pic;
        int W, H;
    };
    const Case cases[] = {
        {"engine calculating", true, true, true, 30, 20},
        {"null view", false, false, true, 30, 20},
        {"null picture", false, true, false, 30, 20},
        {"0-high picture", false, true, true, 30, 0},
        {"0-wide picture", false, true, true, 0, 20},
    };
    for (const Case& c : cases) {
        RZ_UI_SetIsCalculatingMode(c.calculating ? 1 : 0);
        std::vector<uint32_t> view(400, 0x12345678u);
        EXPECT_EQ(RZ_UI_previewGeometryViewGeometries(20, 20, c.view ? view.data() : nullptr, c.W,
                                                      c.H, c.pic ? picture.data() : nullptr, 0.5f,
                                                      shape.data(), 8),
                  0)
            << c.name;
        EXPECT_EQ(view, std::vector<uint32_t>(400, 0x12345678u)) << c.name;
    }
}

// The mask renderer: the opacity of the prepared shapes, or 0xFFFF without an active one.
TEST(GeometryMask, OpacityOrFull)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    const int w = 50, h = 40;
    std::vector<RZ_Params> params(1);
    std::memset(params.data(), 0, sizeof(RZ_Params));
    std::vector<uint16_t> mask((size_t)w * h, 7);
    EXPECT_EQ(RZ_UI_calcPixelGeomtries(w, h, 0, mask.data(), 0, 0, params.data()), 0);
    EXPECT_EQ(mask, std::vector<uint16_t>((size_t)w * h, 0xffff));

    const std::vector<float> shape = Ellipse(0.2f, 0.2f, 0.5f, 0.5f);
    std::vector<uint16_t> one((size_t)w * h), all((size_t)w * h);
    for (std::vector<uint16_t>* m : {&one, &all}) {
        std::memset(params.data(), 0, sizeof(RZ_Params));
        std::copy(shape.begin(), shape.end(), params[0].p[0]);
        testsupport::WithThreads(m == &one ? 1 : testsupport::AllThreads(), [&] {
            EXPECT_EQ(RZ_UI_calcPixelGeomtries(w, h, 0, m->data(), 0, 0, params.data()), 0);
        });
    }
    EXPECT_EQ(one, all);
    EXPECT_EQ(all[(size_t)20 * w + 25], 65535) << "centre of a hard shape";
    EXPECT_EQ(all[0], 0) << "outside the additive shape";
    EXPECT_EQ(RZ_UI_calcPixelGeomtries(w, h, 0, nullptr, 0, 0, params.data()), -2);
}
