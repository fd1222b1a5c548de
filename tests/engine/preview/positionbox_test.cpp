// Position box of the picker: every layer on a 100 x 80 box, the failures, the luminance
// clamp of the curve layer, and the six-point curve drawing.
#include "RZ_calc.h"
#include "frame/RZ_curves.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 100, kH = 80;
constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGuide = 0xFFCBCBCBu;  // grey 52000
constexpr uint32_t kRim = 0xFF3F3F3Fu;

using Display = std::vector<uint32_t>;
using testsupport::Picture16;

enum Layer { kBackgroundLayer = 1, kPicture = 2, kPoint = 4, kLine = 8, kTriangle = 16,
             kCurve = 32, kColour = 64 };

struct Box {
    int layers = 0;
    std::vector<float> values = std::vector<float>(12, 0.0f);
    int pointType = 0, curveKind = 0, diagonal = 0;
    const unsigned short* picture = nullptr;
    int pw = 0, ph = 0;
    int bg[3] = {0, 0, 0};
};

Display Render(const Box& b, int* result = nullptr)
{
    Display d((size_t)kW * kH, 0u);
    const int r = RZ_UI_positionBox(b.pw, b.ph, b.picture, kW, kH, d.data(), b.values.data(),
                                    b.bg[0], b.bg[1], b.bg[2], (b.layers & kBackgroundLayer) != 0,
                                    (b.layers & kPicture) != 0, (b.layers & kPoint) != 0,
                                    (b.layers & kLine) != 0, (b.layers & kTriangle) != 0,
                                    (b.layers & kCurve) != 0, (b.layers & kColour) != 0,
                                    b.pointType, b.curveKind, b.diagonal);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, 0);
    return d;
}

uint32_t At(const Display& d, int x, int y)
{
    return d[(size_t)y * kW + x];
}

uint32_t Word(int r, int g, int b)
{
    return 0xFF000000u | ((uint32_t)(r >> 8) << 16) | ((uint32_t)(g >> 8) << 8) | (uint32_t)(b >> 8);
}

// A whole engine picture resized into the box, as display words.
Display Resized(const unsigned short* picture, int w, int h)
{
    std::vector<uint16_t> box((size_t)kW * kH * 3, 0);
    RZ_UI_zoomPreviewPicture(picture, box.data(), (float)kW, (float)kH, (float)kW, (float)w,
                             (float)h, 0.0f, 0.0f, (float)w, (float)h);
    Display d((size_t)kW * kH);
    for (size_t i = 0; i < d.size(); ++i)
        d[i] = Word(box[i * 3], box[i * 3 + 1], box[i * 3 + 2]);
    return d;
}

// The curve layer over a 50 x 40 picture with six points on the diagonal.
Box DiagonalCurveBox(const Picture16& picture)
{
    Box b;
    b.layers = kPicture | kCurve;
    b.picture = picture.data();
    b.pw = 50;
    b.ph = 40;
    const float diagonal[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    std::copy(diagonal, diagonal + 12, b.values.begin());
    return b;
}

bool Near(int x, int y, int cx, int cy, int reach)
{
    return std::abs(x - cx) <= reach && std::abs(y - cy) <= reach;
}

class PositionBox : public testsupport::ThreadsAndLuminanceTest {
protected:
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void SetUp() override
    {
        ThreadsAndLuminanceTest::SetUp();
        RZ_UI_SetLuminanzConvRGB(0.3333f, 0.3334f, 0.3333f);
    }
};

}  // namespace

TEST_F(PositionBox, NoLayerIsBlackAndFailuresLeaveTheDisplay)
{
    const Display d = Render(Box{});
    EXPECT_TRUE(std::all_of(d.begin(), d.end(), [](uint32_t w) { return w == kBlack; }));

    Box bg;
    bg.layers = kBackgroundLayer;
    bg.bg[0] = 0x1234;
    bg.bg[1] = 0xABCD;
    bg.bg[2] = 0xFF00;
    EXPECT_EQ(Render(bg)[1234], 0xFF12ABFFu);

    const std::vector<float> values(12, 0.5f);
    const Display untouched(16, 7u);
    Display d2 = untouched;
    EXPECT_EQ(RZ_UI_positionBox(0, 0, nullptr, 4, 4, nullptr, values.data(), 0, 0, 0, 1, 1, 1, 1,
                                1, 1, 1, 0, 0, 1),
              -2);
    EXPECT_EQ(RZ_UI_positionBox(0, 0, nullptr, 4, 4, d2.data(), nullptr, 0, 0, 0, 1, 1, 1, 1, 1,
                                1, 1, 0, 0, 1),
              -2);
    EXPECT_EQ(RZ_UI_positionBox(0, 0, nullptr, 0, 4, d2.data(), values.data(), 0, 0, 0, 1, 1, 1,
                                1, 1, 1, 1, 0, 0, 1),
              -2);
    EXPECT_EQ(d2, untouched);
    // Tiny boxes clip every layer.
    Display tiny(2 * 1);
    EXPECT_EQ(RZ_UI_positionBox(0, 0, nullptr, 2, 1, tiny.data(), values.data(), 0, 0, 0, 1, 1, 1,
                                1, 1, 1, 1, 1, 4, 1),
              0);
}

TEST_F(PositionBox, PictureLayerIsTheResizedPicture)
{
    const Picture16 picture = testsupport::NoisePicture(250, 190, 11);
    Box b;
    b.layers = kBackgroundLayer | kPicture;
    b.bg[0] = 0xFFFF;
    b.picture = picture.data();
    b.pw = 250;
    b.ph = 190;
    EXPECT_EQ(Render(b), Resized(picture.data(), 250, 190));
    b.picture = nullptr;  // no picture: the background stays
    EXPECT_EQ(Render(b)[77], 0xFFFF0000u);
}

TEST_F(PositionBox, PointTypes)
{
    // The point (0.5, 0.25) is (50, 20). Grid of 4: rows 79, 59, 39, 19, 0 and columns 0, 24,
    // 49, 74, 99 (dotted).
    Box b;
    b.layers = kPoint;
    b.values[0] = 0.5f;
    b.values[1] = 0.25f;
    const uint32_t frameDot = 0xFFBFBFBFu;
    const uint32_t yellow = 0xFFFFFF00u;
    for (int type : {0, 1, 2, 3, 7}) {
        b.pointType = type;
        const Display d = Render(b);
        const bool marker = type == 0 || type == 2 || type == 3;
        // Crosshair rows 12..27 of column 50 (the end point 28 is not drawn) and point symbol.
        // The sun's yellow spokes run from (50, 11) and (59, 20) to the centre.
        const uint32_t other = type == 1 ? yellow : kBlack;
        EXPECT_EQ(At(d, 50, 12), marker ? kWhite : other) << type;
        EXPECT_EQ(At(d, 46, 20), marker ? kRim : other) << type;
        EXPECT_EQ(At(d, 50, 20), marker ? kWhite : other) << type;
        EXPECT_EQ(At(d, 57, 20), marker ? kWhite : other) << type;
        const uint32_t at58 = type == 1 ? yellow : type == 3 ? kGuide : kBlack;
        if (type != 2) {
            EXPECT_EQ(At(d, 58, 20), at58) << type;
        }
        EXPECT_EQ(At(d, 49, 20 + 8 + 1), type == 2 ? Resized(RZ_PicMandelbrot(), 250, 250)[29 * kW + 49]
                                                    : kBlack)
            << type;
        if (type == 1) {  // the sun has no point symbol: no rim colour anywhere
            EXPECT_EQ(std::count(d.begin(), d.end(), kRim), 0);
        }
        if (type == 3) {
            for (int x : {0, 10, 99})
                for (int y : {19, 21})
                    EXPECT_EQ(At(d, x, y), kGuide) << x << "," << y;
            EXPECT_NE(At(d, 10, 22), kGuide);
        }
        if (type == 2) {
            // The test picture covers the grid; away from the marker it is the resized picture.
            const Display ref = Resized(RZ_PicMandelbrot(), 250, 250);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    if (!Near(x, y, 50, 20, 9)) {
                        ASSERT_EQ(At(d, x, y), ref[(size_t)y * kW + x]) << x << "," << y;
                    }
                }
        } else {
            EXPECT_EQ(At(d, 2, 79), frameDot) << type;
            EXPECT_EQ(At(d, 24, 2), 0xFF5F5F5Fu) << type;  // inner dot on black: 24575
        }
        if (type == 7) {
            EXPECT_EQ(std::count(d.begin(), d.end(), kWhite), 0);
        }
    }
}

TEST_F(PositionBox, LineRunsThroughTheWholeBox)
{
    struct Case {
        float v[4];
        int x, y;        // a probe on the line far from both points
        bool onLine;
    } cases[] = {
        {{0.2f, 0.5f, 0.8f, 0.5f}, 1, 39, true},    // horizontal through (20, 40), (80, 40)
        {{0.2f, 0.5f, 0.8f, 0.5f}, 98, 41, true},
        {{0.5f, 0.1f, 0.5f, 0.9f}, 51, 1, true},    // vertical through column 50
        {{0.5f, 0.1f, 0.5f, 0.9f}, 49, 78, true},
        {{0.5f, 0.5f, 0.5f, 0.5f}, 10, 41, false},  // equal points: only the point itself
    };
    for (const Case& c : cases) {
        Box b;
        b.layers = kLine;
        std::copy(c.v, c.v + 4, b.values.begin());
        const Display d = Render(b);
        EXPECT_EQ(At(d, c.x, c.y) == kGuide, c.onLine) << c.v[0] << " " << c.x << "," << c.y;
        EXPECT_EQ(At(d, (int)(kW * c.v[0]), (int)(kH * c.v[1])), kWhite);  // symbol centre
        EXPECT_EQ(At(d, (int)(kW * c.v[0]) - 4, (int)(kH * c.v[1])), kRim);
    }
}

TEST_F(PositionBox, TriangleCorners)
{
    Box b;
    b.layers = kTriangle;
    const float v[6] = {0.1f, 0.1f, 0.9f, 0.1f, 0.5f, 0.9f};  // (10, 8), (90, 8), (50, 72)
    std::copy(v, v + 6, b.values.begin());
    const Display d = Render(b);
    EXPECT_EQ(At(d, 30, 8), kGuide);   // top edge
    EXPECT_EQ(At(d, 30, 9), kBlack);   // one pixel thick, no grid in this layer
    EXPECT_EQ(At(d, 30, 40), kGuide);  // left edge: (10, 8) to (50, 72), x = 10 + 0.625 (y - 8)
    for (auto [x, y] : {std::pair{10, 8}, std::pair{90, 8}, std::pair{50, 72}}) {
        EXPECT_EQ(At(d, x, y), kWhite);
        EXPECT_EQ(At(d, x + 4, y + 4), kRim);
    }
}

TEST_F(PositionBox, CurveLayerGreysThroughTheCurve)
{
    // Diagonal points; the preview flat 0x8000 grey.
    const Picture16 picture = testsupport::FlatPicture(50, 40, 0x8000, 0x8000, 0x8000);
    Box b = DiagonalCurveBox(picture);
    // L = (0x8000 x (5460 + 5462 + 5460)) >> 14, shown as (L / 65535 x 0.1 + T(L >> 8) x 0.9)
    // x 32767, T the clamped curve at (L >> 8) / 255.
    const int l = (0x8000 * (5460 + 5462 + 5460)) >> 14;
    const float t = std::clamp(RZ_cubicSpline(1, (float)(l >> 8) / 255.0f, 0, 0.2f, 0.4f, 0.6f,
                                              0.8f, 1, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1),
                               0.0f, 1.0f);
    const int grey = (int)(((float)l / 65535.0f * 0.1f + t * 0.9f) * 32767.0f);
    struct Kind {
        int kind;
        uint32_t bar50, tick9, first50;  // row 75 at columns 50 and 9; row 68 at column 50
    } kinds[] = {
        // Linear ramp C(50) = 32767: white tint 127; tick (77823 - C(9)) >> 1 = 35963 -> 140;
        // first bar row (77823 - 32767) >> 1 = 22528.
        {0, Word(32639, 32639, 32639), 0xFF8C8C8Cu, Word(22528, 22528, 22528)},
        // Red tint (255, 96, 64).
        {1, Word(32639, 12287, 8191), 0xFF8C8C8Cu, Word(22528, 22528, 22528)},
        // Quadratic ramp C(50) = 16383, no ticks: column 9 is tinted (C(9) = 530); first bar
        // row (77823 - 16383) >> 1 = 30720.
        {5, Word(16318, 6143, 4095), Word(527, 198, 132), Word(30720, 30720, 30720)},
        {6, Word(6143, 16318, 6143), Word(198, 527, 198), Word(30720, 30720, 30720)},
    };
    for (const Kind& k : kinds) {
        b.curveKind = k.kind;
        const Display d = Render(b);
        EXPECT_EQ(At(d, 30, 10), Word(grey, grey, grey)) << k.kind;
        EXPECT_EQ(At(d, 50, 75), k.bar50) << k.kind;
        EXPECT_EQ(At(d, 9, 75), k.tick9) << k.kind;
        EXPECT_EQ(At(d, 50, 68), k.first50) << k.kind;
    }

    // The diagonal brightens only pixels near the line y = 80 - 0.8 x.
    b.curveKind = 0;
    const Display plain = Render(b);
    b.diagonal = 1;
    const Display withDiagonal = Render(b);
    int changed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (At(plain, x, y) != At(withDiagonal, x, y)) {
                ++changed;
                EXPECT_NEAR(y, 80 - 0.8 * x, 2.0) << x;
                EXPECT_GT(At(withDiagonal, x, y) & 0xFF, At(plain, x, y) & 0xFF);
            }
    EXPECT_GT(changed, 30);  // the curve, drawn after it, covers the rest of the diagonal
}

TEST_F(PositionBox, CurveLayerClampsLuminanceBeyondWhite)
{
    // Weights -1, 1, 1 make cyan twice as bright as white; the curve table must be read at
    // its last entry: (0.1 + T(1) x 0.9) x 32767.
    RZ_UI_SetLuminanzConvRGB(-1.0f, 1.0f, 1.0f);
    const Picture16 picture = testsupport::FlatPicture(50, 40, 0, 0xFFFF, 0xFFFF);
    Box b = DiagonalCurveBox(picture);
    const float t = RZ_cubicSpline(1, 1.0f, 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0, 0.2f, 0.4f, 0.6f,
                                   0.8f, 1);
    const int grey = (int)((1.0f * 0.1f + t * 0.9f) * 32767.0f);
    EXPECT_EQ(At(Render(b), 30, 10), Word(grey, grey, grey));
}

TEST_F(PositionBox, CurveOfEqualValuesAboveOneIsClamped)
{
    // Six equal y come back from the spline unclamped; the curve table holds them at 1, so
    // the flat grey shows (L / 65535 x 0.1 + 0.9) x 32767 instead of wrapping.
    const Picture16 picture = testsupport::FlatPicture(50, 40, 0x8000, 0x8000, 0x8000);
    Box b = DiagonalCurveBox(picture);
    for (int k = 0; k < 6; ++k)
        b.values[2 * k + 1] = 2.0f;
    const int l = (0x8000 * (5460 + 5462 + 5460)) >> 14;
    const int grey = (int)(((float)l / 65535.0f * 0.1f + 0.9f) * 32767.0f);
    EXPECT_EQ(At(Render(b), 30, 10), Word(grey, grey, grey));
}

TEST_F(PositionBox, ColourLayerCornersAndCircle)
{
    Box b;
    b.layers = kColour;
    const float v[5] = {0.5f, 0.5f, 1.0f, 0.0f, 0.0f};  // point (50, 40), colour red
    std::copy(v, v + 5, b.values.begin());
    const Display d = Render(b);
    const Display circle = Resized(RZ_pic_colorcicle, 80, 80);
    const uint32_t red = 0xFFFF0000u;
    struct Probe {
        int x, y;
        bool red;
    } probes[] = {
        {0, 0, true}, {30, 0, true}, {0, 30, true}, {15, 15, true}, {31, 0, false},
        {16, 15, false},
        {99, 0, true}, {70, 0, true}, {69, 0, false},       // corner (100, 0): legs of 30
        {0, 79, true}, {0, 50, true}, {0, 49, false},      // corner (0, 80)
        {99, 79, true}, {71, 79, true}, {70, 79, false},   // corner (100, 80): |i| + |j| <= 30
    };
    for (const Probe& p : probes)
        EXPECT_EQ(At(d, p.x, p.y), p.red ? red : circle[(size_t)p.y * kW + p.x])
            << p.x << "," << p.y;
    EXPECT_EQ(At(d, 50, 10), circle[10 * kW + 50]);
    EXPECT_EQ(At(d, 50, 33), kWhite);  // crosshair
    EXPECT_EQ(At(d, 46, 40), kRim);
}

TEST(GradationsSpline, CurveColoursPointsAndClipping)
{
    constexpr int w = 100, h = 80;
    // Rises above 1 in the middle, drops below 0 near the right end.
    const float points[12] = {0, 0.2f, 0.25f, 0.9f, 0.45f, 1.4f, 0.6f, 0.9f, 0.8f, -0.3f, 1, 0.1f};
    struct Case {
        int kind;
        int above[3], below[3], inside[3];
    } cases[] = {
        {0, {52000, 22000, 16000}, {16000, 16000, 52000}, {52000, 52000, 52000}},
        {1, {52000, 11000, 8000}, {16000, 8000, 26000}, {52000, 26000, 26000}},
        {6, {26000, 22000, 8000}, {8000, 16000, 26000}, {26000, 52000, 26000}},
        {7, {26000, 11000, 16000}, {8000, 8000, 52000}, {26000, 26000, 52000}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> b((size_t)w * h * 3, 0);
        ASSERT_EQ(RZ_UI_paintGradationsSpline(b.data(), w, h, w, points, c.kind), 0);
        auto pixel = [&](int x, int y) { return &b[((size_t)y * w + x) * 3]; };
        for (int x = 0; x < w; ++x) {
            const float y = RZ_cubicSpline(0, (float)x / w, 0, 0.25f, 0.45f, 0.6f, 0.8f, 1, 0.2f,
                                           0.9f, 1.4f, 0.9f, -0.3f, 0.1f);
            const int* colour = y > 1 ? c.above : y < 0 ? c.below : c.inside;
            const int row = std::min(h - 1, std::max(0, h - (int)(y * h)));
            // The three rows around the curve (clipped), skipping the six point squares.
            bool nearPoint = false;
            for (int k = 0; k < 6; ++k)  // point centres clamped as the symbols are
                nearPoint |= Near(x, row, std::clamp((int)(w * points[2 * k]), 1, w - 2),
                                  std::clamp(h - (int)(h * points[2 * k + 1]), 1, h - 2), 5);
            if (nearPoint)
                continue;
            for (int r = std::max(0, row - 1); r <= std::min(h - 1, row + 1); ++r)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(pixel(x, r)[ch], colour[ch]) << c.kind << " x " << x << " row " << r;
            if (y > 1) {
                EXPECT_EQ(row, 0);  // clipped to the top row
            }
        }
    }
    // A point square at half opacity over black: interior 0x7FFF at (25, 80 - 72 = 8).
    std::vector<uint16_t> b((size_t)w * h * 3, 0);
    RZ_UI_paintGradationsSpline(b.data(), w, h, w, points, 0);
    EXPECT_NE(b[((size_t)8 * w + 25) * 3], 0);
    EXPECT_EQ(RZ_UI_paintGradationsSpline(nullptr, w, h, w, points, 0), -2);
    EXPECT_EQ(RZ_UI_paintGradationsSpline(b.data(), w, h, w, nullptr, 0), -2);
}
