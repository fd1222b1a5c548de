// Crop view placement, crop edges and greying; the caption shadow's darkening and its
// region kept inside the mask.
#include "preview/RZ_cropview.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using testsupport::FlatPicture;
using testsupport::NoisePicture;
using viewtest::Grey;
using viewtest::Opaque;

class CropView : public viewtest::ViewColoursTest {};

int CropGrey(const uint16_t* p)
{
    const int r = p[0] >> 8, g = p[1] >> 8, b = p[2] >> 8;
    return (((r + 2 * g + b) >> 2) + 32) >> 1;
}

}  // namespace

TEST_F(CropView, PlacementOutputsDrawNothing)
{
    const std::vector<uint16_t> picture = NoisePicture(400, 300, 1);
    struct Case {
        int vw, vh, W, H;
        float left, top, right, bottom;
    };
    const Case cases[] = {
        {200, 200, 400, 300, 0.0f, 0.125f, 1.0f, 0.875f},  // fills the width: rows 25..174
        {200, 200, 300, 400, 0.125f, 0.0f, 0.875f, 1.0f},  // fills the height: columns 25..174
        {100, 50, 200, 100, 0.0f, 0.0f, 1.0f, 1.0f},       // same aspect
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> view((size_t)c.vw * c.vh, 0x12345678u);
        float l = 9, t = 9, r = 9, b = 9;
        ASSERT_EQ(RZ_UI_previewCropView(c.vw, c.vh, view.data(), c.W, c.H, picture.data(), 0, 0,
                                        1, 1, &l, &t, &r, &b),
                  1);
        EXPECT_FLOAT_EQ(l, c.left);
        EXPECT_FLOAT_EQ(t, c.top);
        EXPECT_FLOAT_EQ(r, c.right);
        EXPECT_FLOAT_EQ(b, c.bottom);
        EXPECT_EQ(view, std::vector<uint32_t>((size_t)c.vw * c.vh, 0x12345678u))
            << "the placement query draws nothing";
    }
}

// 400 x 300 in 200 x 200 with the crop (0, 0, 1, 1): picture rows 25..174, crop edges
// L = 0, T = 25, R = 199, B = 174; only the columns 1..198 of rows 26..173 are in colour.
TEST_F(CropView, WholeCropLeavesOnePixelGreyFrame)
{
    const int W = 400, H = 300, vw = 200, vh = 200;
    const std::vector<uint16_t> picture = NoisePicture(W, H, 2);
    const std::vector<uint32_t> view = viewtest::SameWithAllThreads((size_t)vw * vh, [&](uint32_t* v) {
        ASSERT_EQ(RZ_UI_previewCropView(vw, vh, v, W, H, picture.data(), 0, 0, 1, 1, nullptr,
                                        nullptr, nullptr, nullptr),
                  1);
    });
    for (int i = 0; i < vh; ++i)
        for (int j = 0; j < vw; ++j) {
            uint32_t expect;
            if (i < 25 || i >= 175) {
                expect = Opaque(viewtest::kBackground);
            } else {
                const int sx = (int)((float)j / 200.0f * (float)W);
                const int sy = (int)((float)(i - 25) / 150.0f * (float)H);
                const uint16_t* p = &picture[((size_t)sy * W + sx) * 3];
                const bool colour = j >= 1 && j <= 198 && i >= 26 && i <= 173;
                expect = colour ? viewtest::Word16(p) : Grey(CropGrey(p));
            }
            ASSERT_EQ(view[(size_t)i * vw + j], expect) << i << "," << j;
        }
}

TEST_F(CropView, CropRectangles)
{
    const int W = 40, H = 40, vw = 40, vh = 40;
    const std::vector<uint16_t> picture = FlatPicture(W, H, 0xff00, 0x8000, 0x1000);
    const uint32_t colour = 0xffff8010u;
    const uint32_t grey = Grey((((0xff + 2 * 0x80 + 0x10) >> 2) + 32) >> 1);
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        int colourCount;
    };
    // dw = dh = 40: L = round(39 x0) (- 1 from 0.5), R = round(39 x1) (+ 1 up to 0.5).
    const Case cases[] = {
        {"zero width", 0.3f, 0.0f, 0.3f, 1.0f, 0},
        {"left half", 0.0f, 0.0f, 0.5f, 1.0f, 20 * 38},  // L 0, R round(19.5) + 1 = 21
        {"right half", 0.5f, 0.0f, 1.0f, 1.0f, 19 * 38}, // L round(19.5) - 1 = 19, R 39
        {"inverted", 0.8f, 0.8f, 0.2f, 0.2f, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> view((size_t)vw * vh);
        ASSERT_EQ(RZ_UI_previewCropView(vw, vh, view.data(), W, H, picture.data(), c.x0, c.y0,
                                        c.x1, c.y1, nullptr, nullptr, nullptr, nullptr),
                  1);
        int colours = 0, greys = 0;
        for (uint32_t v : view) {
            colours += v == colour;
            greys += v == grey;
        }
        EXPECT_EQ(colours, c.colourCount) << c.name;
        EXPECT_EQ(colours + greys, vw * vh) << c.name;
    }
}

// A null buffer or a picture without rows draws nothing, returns 0 and reports -1.
TEST_F(CropView, FailuresReportMinusOne)
{
    const std::vector<uint16_t> picture = NoisePicture(40, 30, 3);
    struct Case {
        const char* name;
        bool view, pic;
        int W, H, vw, vh;
    };
    const Case cases[] = {
        {"0-high picture", true, true, 40, 0, 20, 20},
        {"0-wide picture", true, true, 0, 30, 20, 20},
        {"0-wide view", true, true, 40, 30, 0, 20},
        {"null view", false, true, 40, 30, 20, 20},
        {"null picture", true, false, 40, 30, 20, 20},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> view(400, 0x12345678u);
        for (int query = 0; query < 2; ++query) {
            float l = 9, t = 9, r = 9, b = 9;
            const int result = RZ_UI_previewCropView(
                c.vw, c.vh, c.view ? view.data() : nullptr, c.W, c.H,
                c.pic ? picture.data() : nullptr, 0, 0, 1, 1, query ? &l : nullptr,
                query ? &t : nullptr, query ? &r : nullptr, &b);
            EXPECT_EQ(result, 0) << c.name;
            if (query) {
                EXPECT_EQ(l, -1.0f) << c.name;
                EXPECT_EQ(t, -1.0f) << c.name;
                EXPECT_EQ(r, -1.0f) << c.name;
            }
            EXPECT_EQ(b, -1.0f) << c.name;
        }
        EXPECT_EQ(view, std::vector<uint32_t>(400, 0x12345678u)) << c.name;
    }
}

// ---------------------------------------------------------------------------
// Caption shadow
// ---------------------------------------------------------------------------

namespace {

// RGB16 mask of w x h (plus `spare` zero rows after it in the allocation) with text where
// text(x, y) is true.
template <typename F>
std::vector<uint16_t> Mask(int w, int h, F text, int spare = 0)
{
    std::vector<uint16_t> m((size_t)w * (h + spare) * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (text(x, y))
                m[((size_t)y * w + x) * 3] = 0xffff;
    return m;
}

}  // namespace

TEST(CaptionShadow, EmptyMaskChangesNothing)
{
    const int W = 60, H = 40;
    std::vector<uint16_t> picture = NoisePicture(W, H, 7);
    const std::vector<uint16_t> before = picture;
    const std::vector<uint16_t> mask = Mask(30, 20, [](int, int) { return false; });
    RZ_UI_calcCropViewShadowedText(picture.data(), mask.data(), W, 30, 20, 10, 20, 5, 15, 10,
                                   40, 10, 30);
    EXPECT_EQ(picture, before);
}

// A non-text pixel whose whole 11 x 11 window lies inside the mask and holds 60 text
// pixels keeps (121 - 60) / 121 x 256 = 129 (truncated) / 256 of each channel; text pixels
// and pixels without text nearby keep their value. Same result for any thread count.
TEST(CaptionShadow, DarkensByTextShare)
{
    const int W = 80, H = 60, mw = 40, mh = 30, ox = 20, oy = 15;
    // Text: mask columns 10..15 of rows 10..20 and column 17 of rows 10..14. The probe at
    // mask (16, 15) sees columns 11..21 of rows 10..20: 5 x 11 + 5 = 60 text pixels.
    auto text = [](int x, int y) {
        return (x >= 10 && x <= 15 && y >= 10 && y <= 20) || (x == 17 && y >= 10 && y <= 14);
    };
    const std::vector<uint16_t> mask = Mask(mw, mh, text);
    int textInWindow = 0;
    for (int y = 10; y <= 20; ++y)
        for (int x = 11; x <= 21; ++x)
            textInWindow += text(x, y);
    ASSERT_EQ(textInWindow, 60);
    const std::vector<uint16_t> original = testsupport::FlatPicture(W, H, 1000, 40000, 65535);
    std::vector<uint16_t> one = original, all = original;
    auto run = [&](std::vector<uint16_t>& p) {
        RZ_UI_calcCropViewShadowedText(p.data(), mask.data(), W, mw, mh, ox + 10, ox + 18,
                                       oy + 10, oy + 21, ox, ox + mw, oy, oy + mh);
    };
    testsupport::WithThreads(1, [&] { run(one); });
    testsupport::WithThreads(testsupport::AllThreads(), [&] { run(all); });
    EXPECT_EQ(one, all);
    auto at = [&](int x, int y) { return &all[((size_t)(oy + y) * W + ox + x) * 3]; };
    const uint16_t* probe = at(16, 15);
    EXPECT_EQ(probe[0], (129 * 1000) >> 8);
    EXPECT_EQ(probe[1], (129 * 40000) >> 8);
    EXPECT_EQ(probe[2], (129 * 65535) >> 8);
    EXPECT_EQ(at(12, 12)[1], 40000) << "text pixel";
    EXPECT_EQ(at(35, 5)[1], 40000) << "no text within 5 pixels";
    EXPECT_LT(at(9, 15)[1], 40000) << "beside the text";
}

// The region from the text box may reach beyond the mask (ex, ey larger than the mask's
// area): nothing outside the mask is read, and picture pixels outside it stay as they
// are. The mask's allocation has spare zero rows so that a read beyond it would darken
// the rows below the mask; the sanitizer build also sees any read past an exactly sized
// mask.
TEST(CaptionShadow, OversizedRegionStaysInsideMask)
{
    const int W = 60, H = 50, mw = 20, mh = 10, ox = 10, oy = 10;
    auto text = [](int, int y) { return y == 9; };  // the mask's last row is text
    const std::vector<uint16_t> padded = Mask(mw, mh, text, 8);
    const std::vector<uint16_t> exact = Mask(mw, mh, text);
    const std::vector<uint16_t> original = testsupport::FlatPicture(W, H, 30000, 30000, 30000);
    for (const std::vector<uint16_t>* mask : {&padded, &exact}) {
        std::vector<uint16_t> picture = original;
        RZ_UI_calcCropViewShadowedText(picture.data(), mask->data(), W, mw, mh, ox, ox + 40, oy,
                                       oy + 30, ox, ox + 45, oy, oy + 35);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool inMask = x >= ox && x < ox + mw && y >= oy && y < oy + mh;
                const uint16_t v = picture[((size_t)y * W + x) * 3];
                if (!inMask) {
                    ASSERT_EQ(v, 30000) << x << "," << y;
                }
            }
        // Inside the mask the rows near the text are darkened.
        EXPECT_LT(picture[((size_t)(oy + 8) * W + ox + 5) * 3], 30000);
    }
}
