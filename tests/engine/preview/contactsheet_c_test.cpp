// Contact sheet of the special preview views: each renderer's output for the focus-ring
// photographs (step0.jpg, step1.jpg where two pictures are needed, the whole series for
// the film strip) written as PNG files into the contact-sheet folder for a visual check.
// A probe or two per picture checks that the renderer drew what the picture should show.
#include "RZ_calc.h"
#include "frame/RZ_lutpasses.h"
#include "views_testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Photo {
    std::vector<uint16_t> p;
    int w = 0, h = 0;
};

bool Load(const std::string& name, Photo* photo, int maxSide = 800)
{
    return testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/" + name), &photo->p,
                                       &photo->w, &photo->h, maxSide);
}

void Write(const std::string& name, const std::vector<uint32_t>& words, int w, int h)
{
    EXPECT_FALSE(testsupport::WriteContactSheetPng(name, words.data(), w, h).empty()) << name;
}

class ContactSheetViews : public viewtest::ViewColoursTest {
protected:
    void SetUp() override
    {
        viewtest::ViewColoursTest::SetUp();
        if (!Load("step0.jpg", &a_) || !Load("step1.jpg", &b_))
            GTEST_SKIP() << "focus-ring photographs missing";
    }
    Photo a_, b_;
};

}  // namespace

TEST_F(ContactSheetViews, RadarMagnifier)
{
    const int w = 262, h = 196;
    std::vector<uint32_t> view((size_t)w * h);
    ASSERT_EQ(RZ_UI_argb_clearRadarCompare(view.data(), w, h, w), 0);
    Write("c_radar_clear.png", view, w, h);
    EXPECT_EQ(view[(size_t)50 * w + 50], viewtest::Opaque(viewtest::kBackground));
    ASSERT_EQ(RZ_UI_argb_paintRadarCompare(view.data(), w, h, w, a_.w, a_.h, 0.5f, 0.45f,
                                           a_.p.data(), b_.p.data(), 0, 0),
              0);
    Write("c_radar_mode0.png", view, w, h);
    {
        const int left = (int)((float)a_.w * 0.5f - (float)w * 0.5f);
        const int top = (int)((float)a_.h * 0.45f - (float)h * 0.5f);
        EXPECT_EQ(view[(size_t)10 * w + 10],
                  viewtest::Word16(&a_.p[((size_t)(top + 10) * a_.w + left + 10) * 3]));
    }
    ASSERT_EQ(RZ_UI_argb_paintRadarCompare(view.data(), w, h, w, a_.w, a_.h, 0.5f, 0.45f,
                                           a_.p.data(), b_.p.data(), 1, 1),
              0);
    Write("c_radar_mode1_frame.png", view, w, h);
}

TEST_F(ContactSheetViews, CropViewAndCaptionShadow)
{
    const int vw = 400, vh = 300;
    std::vector<uint32_t> view((size_t)vw * vh);
    ASSERT_EQ(RZ_UI_previewCropView(vw, vh, view.data(), a_.w, a_.h, a_.p.data(), 0.2f, 0.15f,
                                    0.8f, 0.85f, nullptr, nullptr, nullptr, nullptr),
              1);
    Write("c_cropview.png", view, vw, vh);
    // 800 x 600 fills the 400 x 300 view: its centre is in colour, its corner grey.
    EXPECT_EQ(view[(size_t)150 * vw + 200], viewtest::Word16(&a_.p[((size_t)300 * a_.w + 400) * 3]));
    const uint32_t corner = view[0];
    EXPECT_TRUE((corner & 0xff) == (corner >> 8 & 0xff) && (corner & 0xff) == (corner >> 16 & 0xff));

    // A caption of block letters in the lower part of the picture: the shadow darkens the
    // picture around them, then the letters are burned in white.
    Photo shot = a_;
    const int mw = 360, mh = 60, ox = (shot.w - mw) / 2, oy = shot.h - mh - 40;
    std::vector<uint16_t> mask((size_t)mw * mh * 3, 0);
    auto bar = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                mask[((size_t)y * mw + x) * 3] = 0xffff;
    };
    for (int k = 0; k < 6; ++k) {  // six letters of two strokes each
        const int x = 20 + k * 55;
        bar(x, 10, x + 8, 50);
        bar(x, (k % 2) ? 10 : 26, x + 36, (k % 2) ? 18 : 34);
    }
    RZ_UI_calcCropViewShadowedText(shot.p.data(), mask.data(), shot.w, mw, mh, ox + 20,
                                   ox + 340, oy + 10, oy + 50, ox, ox + mw, oy, oy + mh);
    const size_t beside = ((size_t)(oy + 30) * shot.w + ox + 17) * 3;  // left of a stroke
    EXPECT_LT(shot.p[beside + 1], a_.p[beside + 1]);
    EXPECT_EQ(shot.p[3], a_.p[3]) << "far from the caption";
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x)
            if (mask[((size_t)y * mw + x) * 3])
                for (int c = 0; c < 3; ++c)
                    shot.p[((size_t)(oy + y) * shot.w + ox + x) * 3 + c] = 0xffff;
    std::vector<uint32_t> words((size_t)shot.w * shot.h);
    RZ_UI_ConvertRGB48toARGB8888(shot.w, shot.h, shot.p.data(), words.data());
    Write("c_caption_shadow.png", words, shot.w, shot.h);
}

TEST_F(ContactSheetViews, GeometryView)
{
    const int vw = 262, vh = 196;
    // An additive soft ellipse left of centre and a subtractive rectangle cutting into it.
    const std::vector<float> shapes = {1.0f, 0.25f, 0.3f, 0.3f, 0.5f, 1.0f, 0.4f, 0.5f,
                                       2.0f, 0.1f, 0.1f, 0.9f, 1.0f, 1.0f, 0.5f, 0.5f};
    std::vector<uint32_t> view((size_t)vw * vh);
    ASSERT_EQ(RZ_UI_previewGeometryViewGeometries(vw, vh, view.data(), a_.w, a_.h, a_.p.data(),
                                                  0.5f, shapes.data(), (int)shapes.size()),
              1);
    Write("c_geometryview.png", view, vw, vh);
    // 800 x 600 in 262 x 196: 261 columns high and wide enough, column 261 is background.
    EXPECT_EQ(view[261], viewtest::Opaque(viewtest::kBackground));
    EXPECT_NE(view[260], viewtest::Opaque(viewtest::kBackground));
}

TEST_F(ContactSheetViews, TextureThumbnails)
{
    const int slot = 1018, tw = 128, th = 96;
    Photo small;
    ASSERT_TRUE(Load("step0.jpg", &small, 200));
    for (int type = 0; type < 4; ++type) {
        RZ_UI_AllocTextureData(slot, small.w, small.h, 6, type);
        auto* p = static_cast<uint16_t*>(RZ_UI_GetTexturePointer(slot));
        ASSERT_NE(p, nullptr);
        std::copy(small.p.begin(), small.p.end(), p);
        if (type == 1)  // a magenta corner shows the checker board
            for (int y = 0; y < small.h / 3; ++y)
                for (int x = 0; x < small.w / 3; ++x) {
                    uint16_t* q = p + ((size_t)y * small.w + x) * 3;
                    q[0] = 0xffff, q[1] = 0, q[2] = 0xffff;
                }
        std::vector<uint32_t> view((size_t)tw * th);
        ASSERT_EQ(RZ_UI_previewTextureView(tw, th, view.data(), slot), 1);
        Write("c_texture_type" + std::to_string(type) + ".png", view, tw, th);
        if (type == 1) {
            EXPECT_EQ(view[0], viewtest::Grey(0x2f)) << "checker board in the magenta corner";
        }
        RZ_UI_FreeTextureData(slot);
    }
}

TEST_F(ContactSheetViews, SequenceFrameAndStrip)
{
    // Weights: A counts on the left, B on the right (a horizontal ramp each), no manual
    // weights.
    const size_t n = (size_t)a_.w * a_.h;
    std::vector<uint16_t> wa(n), wb(n);
    std::vector<int16_t> none(n, 0);
    for (int y = 0; y < a_.h; ++y)
        for (int x = 0; x < a_.w; ++x) {
            const uint16_t ramp = (uint16_t)(65535.0 * x / (a_.w - 1));
            wa[(size_t)y * a_.w + x] = (uint16_t)(65535 - ramp);
            wb[(size_t)y * a_.w + x] = ramp;
        }
    const int16_t savedZero = RZ_mwtemp_table[32768];
    RZ_mwtemp_table[32768] = 0;
    const int vw = 400, vh = 300;
    for (int mode = 0; mode < 3; ++mode) {
        std::vector<uint32_t> view((size_t)vw * vh);
        ASSERT_EQ(RZ_UI_previewSequenceBlend(a_.w, a_.h, a_.p.data(), wa.data(), none.data(),
                                             b_.p.data(), 0.5f, 0.8f, wb.data(), none.data(), vw,
                                             vh, view.data(), mode, 1),
                  0);
        Write("c_sequence_mode" + std::to_string(mode) + ".png", view, vw, vh);
    }
    RZ_mwtemp_table[32768] = savedZero;

    std::vector<Photo> series(6);
    std::vector<const unsigned short*> pointers;
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(Load("step" + std::to_string(i) + ".jpg", &series[(size_t)i], 400));
        pointers.push_back(series[(size_t)i].p.data());
    }
    const int sw = 800, sh = 64;
    for (int interpolate = 0; interpolate < 2; ++interpolate) {
        std::vector<uint32_t> strip((size_t)sw * sh);
        ASSERT_EQ(RZ_UI_previewSequenceTimeline(series[0].w, series[0].h, sw, sh, 6,
                                                pointers.data(), strip.data(), interpolate),
                  0);
        Write(interpolate ? "c_timeline_interpolated.png" : "c_timeline.png", strip, sw, sh);
        EXPECT_EQ(strip[0], 0xff2e2e2eu) << "film edge";
        EXPECT_NE(strip[(size_t)4 * sw + 2], 0xff2e2e2eu) << "sprocket hole";
    }
}

TEST_F(ContactSheetViews, PanoramaView)
{
    const int vw = 640, vh = 384;
    const float front = -1.5707964f;  // longitude 0: the photo's middle column
    struct Camera {
        const char* name;
        float pan, tilt, zoom;
    };
    const Camera cameras[] = {{"c_panorama_front.png", front, 0.0f, 1.0f},
                              {"c_panorama_wide_up.png", front + 0.5f, -0.7f, 0.6f}};
    for (const Camera& c : cameras) {
        std::vector<uint32_t> view((size_t)vw * vh);
        RZ_MT_CalcPanoramaView(vw, vh, vw, a_.w, a_.h, a_.p.data(), c.pan, c.tilt, c.zoom,
                               view.data());
        for (uint32_t& v : view)
            v |= 0xff000000u;  // the top byte carries no meaning; the PNG shows it opaque
        Write(c.name, view, vw, vh);
        if (c.pan == front) {
            // The view's centre shows the photo's centre (nearest pixel, one either way).
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    found = found || view[(size_t)(vh / 2) * vw + vw / 2] ==
                                         viewtest::Word16(&a_.p[((size_t)(a_.h / 2 + dy) * a_.w +
                                                                 a_.w / 2 + dx) * 3]);
            EXPECT_TRUE(found);
        }
    }
}
