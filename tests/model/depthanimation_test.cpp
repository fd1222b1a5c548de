// Depth-map animation frames through a recording launcher: which kernels run for the
// options, the rows they get at the start and along the path, the anaglyph channels, the
// margin and the frame sizes of the web animation and the movie.
#include "model/depthanimation.h"
#include "postprocessingtestsupport.h"
#include "engine/core/RZ_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace nevko;

namespace {

// The fixture holds a 40 x 30 result whose series is twice as large, a flat depth map of the same
// size, and work and frame buffers of the picture's size. Each test renders through m_Launcher,
// which records every launch.
class DepthAnimationFrames : public ::testing::Test {
protected:
    static constexpr int kW = 40;
    static constexpr int kH = 30;
    void SetUp() override
    {
        modeltest::EnsureApplication();
        // A picture whose every pixel tells its place: red = column, green = row, blue fixed.
        m_Result.resize(kW * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Red is 1000 x column + 1 and green is 1000 x row + 1, at most 39001 and 29001.
                // No channel of the source is therefore 0, so a zero in a frame shows either a
                // cleared channel or a 1 halved by integer division.
                m_Result[(y * kW + x) * 3 + 0] = (unsigned short)(1000 * x + 1);
                m_Result[(y * kW + x) * 3 + 1] = (unsigned short)(1000 * y + 1);
                m_Result[(y * kW + x) * 3 + 2] = 777;
            }
        // A flat depth of 30000 everywhere; the launches are checked only for this buffer's
        // pointer and width.
        m_Depth.assign(kW * kH * 3, 30000);
        m_Work.assign(kW * kH * 3, 0);
        m_Frame.assign(kW * kH * 3, 0);
    }
    SDepthAnimationSource Source()
    {
        SDepthAnimationSource s;
        s.result = m_Result.data();
        s.width = kW;
        s.height = kH;
        // The series is 80 x 60, so the kernels' preview scaling factor comes from 80 x 60 against
        // the 40 x 30 picture.
        s.seriesWidth = kW * 2;
        s.seriesHeight = kH * 2;
        s.depthMap = m_Depth.data();
        s.depthMapWidth = kW;
        s.depthMapHeight = kH;
        return s;
    }
    void Render(int i, int n, SDepthAnimationOptions options, bool margin = false)
    {
        RenderDepthAnimationFrame(i, n, options, Source(), m_Work.data(), m_Frame.data(), kW, kH, margin,
                                  &m_Launcher);
    }
    SDepthAnimationOptions Options(int camera, int light, int rotation, int anaglyph)
    {
        SDepthAnimationOptions o;
        o.camera = camera;
        o.light = light;
        o.rotation = rotation;
        o.anaglyph = anaglyph;
        return o;
    }

    std::vector<unsigned short> m_Result, m_Depth, m_Work, m_Frame;
    pptest::RecordingLauncher m_Launcher;
};

using Names = std::vector<std::string>;

// Light 8 and 12 choose the shadow ray-tracer instead of the plain light kernel. Rotation bit 0x20
// launches nothing without an axis or an anaglyph. In the combined case the order is shadow,
// camera, rotation.
TEST_F(DepthAnimationFrames, KernelsChosenByTheOptions)
{
    struct Case { int camera, light, rotation, anaglyph; Names names; };
    const Case cases[] = {
        {0, 0, 0, 0, {}},
        {1, 0, 0, 0, {"RZ_calcPixel3dfocallength"}},
        {0, 1, 0, 0, {"RZ_calcPixel3dlight"}},
        {0, 8, 0, 0, {"RZ_calcPixel3draytrace"}},
        {0, 0, 0x20, 0, {}},  // a 3D type without an axis turns nothing
        {0, 0, 0x20, 1, {"RZ_calcPixel3dstereo"}},
        {0, 0, 8, 0, {"RZ_calcPixel3drotation"}},
        {0, 0, 0, 2, {"RZ_calcPixel3dstereo"}},
        {4, 12, 0x81, 3, {"RZ_calcPixel3draytrace", "RZ_calcPixel3dfocallength", "RZ_calcPixel3drotation"}},
    };
    for (const Case& c : cases) {
        m_Launcher.launches.clear();
        Render(0, 10, Options(c.camera, c.light, c.rotation, c.anaglyph));
        EXPECT_EQ(m_Launcher.Names(), c.names) << c.camera << " " << c.light << " " << c.rotation << " " << c.anaglyph;
        // Every launch works in place (source is destination), with category -1 and with the depth
        // map, preview scale and loop step passed through.
        for (const pptest::SLaunch& l : m_Launcher.launches) {
            EXPECT_TRUE(l.sourceIsDestination);
            EXPECT_EQ(l.category, -1);
            EXPECT_EQ(l.params.depthmap, m_Depth.data());
            EXPECT_EQ(l.params.depthmapwidth, kW);
            EXPECT_FLOAT_EQ(l.params.previewscalingfactor,
                            RZ_UI_GetPreviewScalingFactorFromResolution(kW * 2, kH * 2, kW, kH));
            EXPECT_EQ(l.params.loopstep, RZ_UI_GetLoopstep());
        }
    }
}

// n = 1: every path at its start value.
TEST_F(DepthAnimationFrames, FirstFrameStartValues)
{
    // Camera, light and rotation options 7, 7 and 0x0f with a single frame, so each path is read
    // at i = 0.
    Render(0, 1, Options(7, 7, 0x0f, 0));
    const pptest::SLaunch light = m_Launcher.Of("RZ_calcPixel3dlight").at(0);
    EXPECT_FLOAT_EQ(light.params.p[0][0], 1.0f);
    EXPECT_NEAR(light.params.p[1][0], 0.0f, 1e-6);  // depth starts at 0
    EXPECT_FLOAT_EQ(light.params.p[2][0], 0.5f);
    EXPECT_FLOAT_EQ(light.params.p[3][0], 0.75f);   // sin 0
    EXPECT_FLOAT_EQ(light.params.p[3][1], 1.5f);    // cos 0
    EXPECT_FLOAT_EQ(light.params.p[4][2], 1.0f);
    EXPECT_FLOAT_EQ(light.params.p[5][1], 100.0f);
    const pptest::SLaunch camera = m_Launcher.Of("RZ_calcPixel3dfocallength").at(0);
    EXPECT_FLOAT_EQ(camera.params.p[0][0], 1.0f);   // focal length starts at 1
    EXPECT_FLOAT_EQ(camera.params.p[1][0], 1.0f);
    EXPECT_FLOAT_EQ(camera.params.p[2][0], 0.6f);
    EXPECT_FLOAT_EQ(camera.params.p[2][1], 1.2f);
    EXPECT_FLOAT_EQ(camera.params.p[3][1], 100.0f);
    const pptest::SLaunch rotation = m_Launcher.Of("RZ_calcPixel3drotation").at(0);
    for (int row = 0; row < 3; ++row)
        EXPECT_FLOAT_EQ(rotation.params.p[row][0], 0.5f);
    EXPECT_FLOAT_EQ(rotation.params.p[3][0], 0.5f);  // perspective path
    EXPECT_FLOAT_EQ(rotation.params.p[4][0], 0.4f);
    EXPECT_FLOAT_EQ(rotation.params.p[5][0], 0.0f);
    EXPECT_FLOAT_EQ(rotation.params.p[8][1], 100.0f);

    // Light 12 alone launches only the ray-tracer, read here at its start values.
    m_Launcher.launches.clear();
    Render(0, 1, Options(0, 12, 0, 0));
    const pptest::SLaunch shadow = m_Launcher.Of("RZ_calcPixel3draytrace").at(0);
    EXPECT_FLOAT_EQ(shadow.params.p[1][0], -0.5f);
    EXPECT_FLOAT_EQ(shadow.params.p[4][0], 0.3f);
    EXPECT_FLOAT_EQ(shadow.params.p[5][0], 0.75f);
    EXPECT_FLOAT_EQ(shadow.params.p[7][3], 1.0f);
    EXPECT_FLOAT_EQ(shadow.params.p[8][1], 100.0f);
}

TEST_F(DepthAnimationFrames, PathsAlongTheSequence)
{
    // Light option 8 alone: shadows with the light fixed at the centre.
    Render(3, 8, Options(0, 8, 0, 0));
    const pptest::SLaunch shadow = m_Launcher.Of("RZ_calcPixel3draytrace").at(0);
    EXPECT_FLOAT_EQ(shadow.params.p[6][0], 0.5f);
    EXPECT_FLOAT_EQ(shadow.params.p[6][1], 0.5f);
    EXPECT_FLOAT_EQ(shadow.params.p[1][0], 0.0f);
    // Plain light left-right at a quarter: x = 1.5, outside the picture.
    m_Launcher.launches.clear();
    Render(2, 8, Options(0, 1, 0, 0));
    EXPECT_NEAR(m_Launcher.Of("RZ_calcPixel3dlight").at(0).params.p[3][0], 1.5f, 1e-6);
    EXPECT_FLOAT_EQ(m_Launcher.Of("RZ_calcPixel3dlight").at(0).params.p[3][1], 0.5f);
    // Rotation about X, Y and Z: 0.5 - i / n; the type row by its bits, the lit switch.
    m_Launcher.launches.clear();
    // At frame 3 of 4, rows 0 and 2, whose bits 0x01 and 0x04 are set, take 0.5 - 3/4 = -0.25,
    // while row 1 stays at 0.5.
    Render(3, 4, Options(0, 0, 0x01 | 0x04 | 0x20 | 0x40 | 0x80, 0));
    const pptest::SLaunch rotation = m_Launcher.Of("RZ_calcPixel3drotation").at(0);
    EXPECT_FLOAT_EQ(rotation.params.p[0][0], -0.25f);
    EXPECT_FLOAT_EQ(rotation.params.p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(rotation.params.p[2][0], -0.25f);
    EXPECT_FLOAT_EQ(rotation.params.p[3][0], 0.1f);
    EXPECT_FLOAT_EQ(rotation.params.p[6][0], 1.0f);  // duplicated wins over block
    EXPECT_FLOAT_EQ(rotation.params.p[7][0], 1.0f);
    m_Launcher.launches.clear();
    // Frame 1 of 4 with camera 3: the focal-length row is 0, and row 2 follows 0.6 sin + 0.6 at a
    // quarter of the way.
    Render(1, 4, Options(3, 0, 0x28, 0));
    const pptest::SLaunch camera = m_Launcher.Of("RZ_calcPixel3dfocallength").at(0);
    EXPECT_FLOAT_EQ(camera.params.p[0][0], 0.0f);
    EXPECT_NEAR(camera.params.p[2][0], 0.0f, 1e-6);  // 0.6 sin(-pi/2) + 0.6
    EXPECT_NEAR(camera.params.p[2][1], 0.6f, 1e-6);
    EXPECT_FLOAT_EQ(m_Launcher.Of("RZ_calcPixel3drotation").at(0).params.p[6][0], 0.5f);
}

// Anaglyph 1 clears no channel, 2 clears green and 3 clears blue. With a rotation, the rotation
// kernel carries the anaglyph in row 5 instead of a separate stereo launch; without one, the
// stereo kernel's row 3 is 0.25.
TEST_F(DepthAnimationFrames, AnaglyphChannels)
{
    struct Case { int rotation, anaglyph; const char* kernel; int zeroChannel; float anaglyphRow; };
    const Case cases[] = {
        {0, 1, "RZ_calcPixel3dstereo", -1, 0},
        {0, 2, "RZ_calcPixel3dstereo", 1, 0},
        {0, 3, "RZ_calcPixel3dstereo", 2, 0},
        {2, 2, "RZ_calcPixel3drotation", 1, 1.0f},
    };
    for (const Case& c : cases) {
        m_Launcher.launches.clear();
        Render(0, 5, Options(0, 0, c.rotation, c.anaglyph));
        ASSERT_EQ(m_Launcher.Names(), Names{c.kernel});
        if (c.rotation)
            EXPECT_FLOAT_EQ(m_Launcher.launches[0].params.p[5][0], c.anaglyphRow);
        else
            EXPECT_FLOAT_EQ(m_Launcher.launches[0].params.p[3][0], 0.25f);
        for (int channel = 0; channel < 3; ++channel) {
            bool zero = true;
            // The source has no zero channel, so a channel that is zero across the whole frame was
            // cleared by the anaglyph.
            for (int k = 0; k < kW * kH; ++k)
                zero = zero && m_Frame[k * 3 + channel] == 0;
            EXPECT_EQ(zero, channel == c.zeroChannel) << c.anaglyph << " channel " << channel;
        }
    }
}

// Without options a frame is the resized result; frames never build on each other; the
// margin cuts 3 % per side.
TEST_F(DepthAnimationFrames, FramesAndMargin)
{
    m_Launcher.act = [](const std::string&, unsigned short* picture, unsigned w, unsigned h) {
        for (unsigned k = 0; k < w * h * 3; ++k)
            picture[k] = (unsigned short)(picture[k] / 2);
    };
    Render(0, 3, Options(1, 0, 0, 0));
    const std::vector<unsigned short> first = m_Frame;
    Render(1, 3, Options(1, 0, 0, 0));
    EXPECT_EQ(m_Frame, first);  // halved once, not twice
    EXPECT_EQ(m_Frame[0], 0);   // (1 / 2)
    m_Launcher.act = nullptr;

    Render(0, 3, Options(0, 0, 0, 0));
    // With no options and equal sizes, the frame is an exact copy of the result.
    EXPECT_EQ(m_Frame, m_Result);
    Render(0, 3, Options(0, 0, 0, 0), true);
    // The frame's first pixel samples the source at (1.2, 0.9) bilinearly: no longer column 0.
    EXPECT_GT(m_Frame[0], m_Result[0] + 1000);
    // With the margin, the bottom row still has green above 0, and the bottom-right red stays
    // below the source's last column, since the sampled area ends 3 % short of each edge.
    EXPECT_GT(m_Frame[((kH - 1) * kW) * 3 + 1], 0);
    EXPECT_LT(m_Frame[((kH - 1) * kW + kW - 1) * 3 + 0], m_Result[((kH - 1) * kW + kW - 1) * 3 + 0]);
}

TEST(DepthAnimationSizes, WebAndMovieFrames)
{
    // Limit 0 fits the picture into 1280 x 1024 without enlarging. 4000 x 3000 scales by 0.32 to
    // 1280 x 960, 3000 x 4000 by 0.256 to 768 x 1024, and 1000 x 500 already fits.
    EXPECT_EQ(WebAnimationFrameSize(4000, 3000, 800), QSize(800, 600));
    EXPECT_EQ(WebAnimationFrameSize(3000, 4000, 0), QSize(768, 1024));
    EXPECT_EQ(WebAnimationFrameSize(1000, 500, 0), QSize(1000, 500));
    EXPECT_EQ(WebAnimationFrameSize(4000, 3000, 0), QSize(1280, 960));
    // Movie frames fit an 800 x 600 box whatever the limit, so 1500 still gives 800 x 600. 3000 x
    // 4000 scales by 0.15 to 450 x 600, and 1000 x 500 with limit 0 shrinks by 0.8 to 800 x 400.
    EXPECT_EQ(MovieFrameSize(4000, 3000, 800), QSize(800, 600));
    EXPECT_EQ(MovieFrameSize(4000, 3000, 1500), QSize(800, 600));
    EXPECT_EQ(MovieFrameSize(3000, 4000, 800), QSize(450, 600));
    EXPECT_EQ(MovieFrameSize(1000, 500, 0), QSize(800, 400));
}

// A portrait frame stands in the middle of the black movie canvas: 450 x 600 at column 175,
// with 175 black columns on either side; a landscape 800 x 400 frame at row 100.
TEST(DepthAnimationSizes, MovieCanvasPlacement)
{
    struct SCase {
        int w, h;
        QPoint at;
    };
    for (const SCase& c : {SCase{3000, 4000, QPoint(175, 0)}, SCase{1000, 500, QPoint(0, 100)}}) {
        const QSize out = MovieFrameSize(c.w, c.h, 800);
        std::vector<unsigned short> frame((size_t)out.width() * out.height() * 3);
        // Each channel holds 1 + x + 7 y + channel, at most 4995, never 0 and different between
        // neighbours, so a pixel left black or shifted by one shows up as a mismatch.
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                for (int k = 0; k < 3; ++k)
                    frame[((size_t)y * out.width() + x) * 3 + k] = (unsigned short)(1 + x + 7 * y + k);
        // Filled with 65535 so that the check proves the black border is written, not left over in
        // the buffer.
        std::vector<unsigned short> canvas((size_t)kMovieCanvasWidth * kMovieCanvasHeight * 3, 65535);
        // The returned point is where the frame's top-left corner lands: (800 - 450) / 2 = 175
        // columns in for the portrait, and (600 - 400) / 2 = 100 rows down for the landscape.
        EXPECT_EQ(PlaceOnMovieCanvas(frame.data(), out.width(), out.height(), canvas.data()), c.at);
        int mismatches = 0;
        for (int y = 0; y < kMovieCanvasHeight; ++y)
            for (int x = 0; x < kMovieCanvasWidth; ++x) {
                const int fx = x - c.at.x(), fy = y - c.at.y();
                const bool inside = fx >= 0 && fx < out.width() && fy >= 0 && fy < out.height();
                for (int k = 0; k < 3; ++k) {
                    const unsigned short want =
                        inside ? frame[((size_t)fy * out.width() + fx) * 3 + k] : (unsigned short)0;
                    mismatches += canvas[((size_t)y * kMovieCanvasWidth + x) * 3 + k] != want;
                }
            }
        EXPECT_EQ(mismatches, 0) << c.w << " x " << c.h;
    }
}

}  // namespace
