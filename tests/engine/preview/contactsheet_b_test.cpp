// Contact sheet of the diagrams and the picker box: each renderer's output for the focus-ring
// photo written as PNG files into the contact-sheet folder, for a person to look at. Every
// renderer must succeed and every file must be written.
#include "RZ_calc.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Display = std::vector<uint32_t>;

// Fixture for the single contact-sheet test; it inherits its per-test setup from the support base
// class and adds suite initialisation and a file-writing check.
class ContactSheetB : public testsupport::ThreadsAndLuminanceTest {
protected:
    // Runs once before any test of the suite, so the UI engine is initialised before the first
    // renderer call.
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }

    // Writes one w x h picture under the given name; the vector must hold at least w * h words.
    void Write(const std::string& name, const Display& d, int w, int h)
    {
        // An empty result from the writer counts as failure; EXPECT keeps the test going so every
        // other file is still written, and the name is printed with the failure.
        EXPECT_FALSE(testsupport::WriteContactSheetPng(name, d.data(), w, h).empty()) << name;
    }
};

}  // namespace

TEST_F(ContactSheetB, DiagramsAndPickerBox)
{
    testsupport::Picture16 photo;
    int pw = 0, ph = 0;
    // ASSERT stops the test here if the photo cannot be loaded, because every histogram and
    // picker-box call below reads photo, pw and ph.
    ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath("focus-ring/step0.jpg"),
                                            &photo, &pw, &ph));

    // Histograms: the dock's (all channels, full grid) and the RAW window's (frame only).
    {
        constexpr int w = 300, h = 150;
        // One buffer is reused by all three histograms, so each file shows only the call just
        // before it.
        Display d((size_t)w * h);
        // The three calls differ only in their trailing flag arguments; the file names label each
        // combination.
        ASSERT_EQ(RZ_UI_calcHistogram(photo.data(), d.data(), w, pw, ph, w, h, 1, 1, 1, 1, 0, 1), 0);
        Write("histogram_step0.png", d, w, h);
        ASSERT_EQ(RZ_UI_calcHistogram(photo.data(), d.data(), w, pw, ph, w, h, 1, 1, 1, 1, 1, 0), 0);
        Write("histogram_step0_cumulative.png", d, w, h);
        ASSERT_EQ(RZ_UI_calcHistogram(photo.data(), d.data(), w, pw, ph, w, h, 1, 0, 0, 0, 0, 1), 0);
        Write("histogram_step0_luminance.png", d, w, h);
    }

    // Setting pictures at their callers' sizes.
    {
        constexpr int w = 255, h = 150;
        Display d((size_t)w * h);
        for (float s : {0.2f, 0.5f, 0.9f}) {
            // Width is passed again as the pitch, so rows lie back to back in d.
            ASSERT_EQ(RZ_UI_argb_paintHDRsigmoidCurve(d.data(), w, h, w, s), 0);
            // The suffix is the setting times 100, truncated: 0.5 gives diagram_sigmoid_50.png.
            Write("diagram_sigmoid_" + std::to_string((int)(s * 100)) + ".png", d, w, h);
        }
    }
    {
        constexpr int w = 120, h = 80;
        Display d((size_t)w * h);
        for (float v : {0.0f, 0.5f, 0.9f}) {  // option value v: exponent (1 - v) 3.75 + 0.25
            // The values 0, 0.5 and 0.9 give exponents 4.0, 2.125 and 0.625.
            ASSERT_EQ(RZ_UI_argb_paintOptimizeLatitudeExponent(d.data(), w, h, w,
                                                               (1.0f - v) * 3.75f + 0.25f),
                      0);
            Write("diagram_latitude_" + std::to_string((int)(v * 100)) + ".png", d, w, h);
        }
    }
    {
        constexpr int w = 95, h = 95;
        Display d((size_t)w * h);
        for (float e : {0.3f, 1.0f, 2.0f, 5.0f}) {
            ASSERT_EQ(RZ_UI_argb_paintSuperquadricKernel(d.data(), w, h, w, e), 0);
            // The suffix is the exponent times 10: 0.3, 1, 2 and 5 give 3, 10, 20 and 50.
            Write("diagram_kernel_" + std::to_string((int)(e * 10)) + ".png", d, w, h);
        }
    }
    {
        constexpr int w = 100, h = 30;
        Display d((size_t)w * h);
        for (float kelvin : {1000.0f, 5500.0f, 16500.0f}) {
            // Maps kelvin linearly onto 0..1 over 1000..16500 K. For example, 5500 K gives 4500 /
            // 15500, about 0.29.
            const float position = (kelvin - 1000.0f) / 15500.0f;
            // The renderer returns the temperature it marks, so it must give back the kelvin value
            // the position came from.
            EXPECT_FLOAT_EQ(
                RZ_UI_paintColorTemperatur(d.data(), w, h, w, 1000.0f, 16500.0f, position), kelvin);
            Write("diagram_temperature_" + std::to_string((int)kelvin) + ".png", d, w, h);
        }
    }

    // The picker box's five layers (and the point types) over the photo, 200 x 150.
    {
        constexpr int w = 200, h = 150;
        Display d((size_t)w * h);
        // An ASSERT failure inside this lambda returns only from the lambda. It skips that
        // picture's file, and the test goes on with the next box.
        auto box = [&](const char* name, const std::vector<float>& values, int picture, int point,
                       int line, int triangle, int curve, int colour, int pointType, int kind,
                       int diagonal) {
            ASSERT_EQ(RZ_UI_positionBox(pw, ph, photo.data(), w, h, d.data(), values.data(), 0x3000,
                                        0x3000, 0x3000, 1, picture, point, line, triangle, curve,
                                        colour, pointType, kind, diagonal),
                      0)
                << name;
            Write(name, d, w, h);
        };
        // Each value list holds twelve floats and is passed by pointer, so all three are kept the
        // same length.
        const std::vector<float> point = {0.62f, 0.4f, 0.2f, 0.8f, 0.85f, 0.75f,
                                          0, 0, 0, 0, 0, 0};
        const std::vector<float> sCurve = {0.0f, 0.05f, 0.2f, 0.1f, 0.4f, 0.4f,
                                           0.6f, 0.7f, 0.8f, 0.95f, 1.0f, 1.0f};
        const std::vector<float> colour = {0.3f, 0.35f, 1.0f, 0.55f, 0.1f, 0,
                                           0, 0, 0, 0, 0, 0};
        box("positionbox_point.png", point, 1, 1, 0, 0, 0, 0, 0, 0, 0);
        box("positionbox_point_sun.png", point, 1, 1, 0, 0, 0, 0, 1, 0, 0);
        box("positionbox_point_testpicture.png", point, 1, 1, 0, 0, 0, 0, 2, 0, 0);
        box("positionbox_point_level.png", point, 1, 1, 0, 0, 0, 0, 3, 0, 0);
        box("positionbox_line.png", point, 1, 0, 1, 0, 0, 0, 0, 0, 0);
        box("positionbox_triangle.png", point, 1, 0, 0, 1, 0, 0, 0, 0, 0);
        // Only the curve call sets the last argument to 1, and only the next call sets the kind to
        // 5.
        box("positionbox_curve.png", sCurve, 1, 0, 0, 0, 1, 0, 0, 0, 1);
        box("positionbox_curve_red_quadratic.png", sCurve, 1, 0, 0, 0, 1, 0, 0, 5, 0);
        box("positionbox_colour.png", colour, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    }
}
