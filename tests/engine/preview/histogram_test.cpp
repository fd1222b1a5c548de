// Histogram diagram: grid modes, scale, smoothing, cumulative counts, failures, the
// luminance clamp and two real exposures of one room.
#include "RZ_calc.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

constexpr uint32_t kBackground = 0xFF202020u;
constexpr uint32_t kGridDot = 0xFF606060u;

using Display = std::vector<uint32_t>;
using testsupport::Picture16;

class Histogram : public testsupport::ThreadsAndLuminanceTest {
protected:
    void SetUp() override
    {
        ThreadsAndLuminanceTest::SetUp();
        RZ_UI_SetLuminanzConvRGB(0.3333f, 0.3334f, 0.3333f);
    }
};

uint32_t At(const Display& d, int pitch, int x, int y)
{
    return d[(size_t)y * pitch + x];
}

// Pixel of an area: background raised in red only (green still 0x20).
bool RedTinted(uint32_t p)
{
    return ((p >> 16) & 0xFF) > 0x20 && ((p >> 8) & 0xFF) == 0x20;
}

// First row of column x that belongs to the red area (curve pixels skipped); h if none.
int FirstTintedRow(const Display& d, int w, int h, int x)
{
    for (int y = 0; y < h; ++y)
        if (RedTinted(At(d, w, x, y)))
            return y;
    return h;
}

}  // namespace

TEST_F(Histogram, GridModesOnAnEmptyDiagram)
{
    // 256 x 100: row step 20 from row 99 (down to 19), column step 51 (255 = 5 x 51).
    struct Case {
        int mode;
        std::set<int> rows, columns;
    } cases[] = {
        {0, {99}, {0, 255}},
        {2, {99}, {0, 255}},
        {1, {99, 79, 59, 39, 19}, {0, 51, 102, 153, 204, 255}},
    };
    constexpr int w = 256, h = 100, pitch = 260;
    for (const Case& c : cases) {
        Display d((size_t)pitch * h, 7u);
        EXPECT_EQ(RZ_UI_calcHistogram(nullptr, d.data(), pitch, 0, 0, w, h, 1, 1, 1, 1, 0, c.mode),
                  -2);
        std::set<int> rows, columns;
        for (int y = 0; y < h; ++y)
            if (At(d, pitch, 2, y) == kGridDot)  // column 2 is on no grid line
                rows.insert(y);
        for (int x = 0; x < w; ++x)
            if (At(d, pitch, x, 2) == kGridDot)  // nor is row 2
                columns.insert(x);
        EXPECT_EQ(rows, c.rows) << c.mode;
        EXPECT_EQ(columns, c.columns) << c.mode;
        // Dots every second pixel; everything else background; the pitch gap untouched.
        EXPECT_EQ(At(d, pitch, 1, 99), kBackground);
        EXPECT_EQ(At(d, pitch, 0, 1), kBackground);
        EXPECT_EQ(At(d, pitch, 2, 0), kBackground);  // row 0 is off the row steps
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < pitch; ++x) {
                const uint32_t p = At(d, pitch, x, y);
                if (x >= w)
                    ASSERT_EQ(p, 7u);
                else
                    ASSERT_TRUE(p == kBackground || p == kGridDot) << x << "," << y;
            }
    }
}

TEST_F(Histogram, NoChannelDrawsBackgroundAndGridOnly)
{
    constexpr int w = 120, h = 60;
    const Picture16 picture = testsupport::NoisePicture(200, 150, 3);
    Display empty((size_t)w * h), drawn((size_t)w * h);
    RZ_UI_calcHistogram(nullptr, empty.data(), w, 0, 0, w, h, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(RZ_UI_calcHistogram(picture.data(), drawn.data(), w, 200, 150, w, h, 0, 0, 0, 0, 1, 1),
              0);
    EXPECT_EQ(drawn, empty);
}

TEST_F(Histogram, FailuresDrawNothing)
{
    const Picture16 picture = testsupport::FlatPicture(8, 8, 1, 2, 3);
    EXPECT_EQ(RZ_UI_calcHistogram(picture.data(), nullptr, 10, 8, 8, 10, 10, 1, 1, 1, 1, 0, 1), -2);
    const Display untouched(100, 5u);
    for (auto [w, h] : {std::pair{0, 10}, std::pair{10, 0}, std::pair{-3, 10}}) {
        Display d = untouched;
        EXPECT_EQ(RZ_UI_calcHistogram(picture.data(), d.data(), 10, 8, 8, w, h, 1, 1, 1, 1, 0, 1),
                  -2);
        EXPECT_EQ(d, untouched);
    }
    // Below 5 a side the grid steps become 1: drawn, no endless loop.
    Display small(12, 5u);
    EXPECT_EQ(RZ_UI_calcHistogram(picture.data(), small.data(), 4, 8, 8, 4, 3, 1, 1, 1, 1, 0, 1), 0);
}

TEST_F(Histogram, EndBinsDoNotSetTheScale)
{
    // 40 x 40 picture: 10 x 10 samples (every 4th column and row). The first sample row is
    // mid-grey (luminance bin 19), the other 90 samples white (bin 39, outside the scale).
    constexpr int pw = 40, ph = 40, w = 40, h = 100;
    Picture16 picture = testsupport::FlatPicture(pw, ph, 0xFFFF, 0xFFFF, 0xFFFF);
    for (size_t i = 0; i < (size_t)pw * 4 * 3; ++i)
        picture[i] = 0x8000;
    Display d((size_t)w * h);
    ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), d.data(), w, pw, ph, w, h, 1, 0, 0, 0, 0, 0), 0);
    // Scale 10 (bin 19): column 19 is grey from the top row (shade trunc(19 / 40 x 255) =
    // 121; the curve falling to the next column covers the rows below). Had the 90 white
    // samples set the scale, the area would start at row 89.
    EXPECT_EQ(At(d, w, 19, 0), 0xFF797979u);
    EXPECT_EQ(At(d, w, 19, 50), 0xFFFFFFFFu);
    // The last column (90 counts, clipped at the top) is grey all the way: 248.
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(At(d, w, 39, y), 0xFFF8F8F8u) << y;
    EXPECT_EQ(At(d, w, 25, 50), kBackground);
}

TEST_F(Histogram, WideDiagramsAreSmoothed)
{
    // All red samples at 0x8000: bin w / 2. Unsmoothed (40 or 49 columns) the curve rises in
    // the column before the bin and falls in the bin's column; smoothed with radius
    // 300 / 150 = 2 the peak spreads over the five bins 148..152 (rising in 147).
    const Picture16 picture = testsupport::FlatPicture(160, 160, 0x8000, 0, 0);
    struct Case {
        int w;
        std::set<int> columns;
    } cases[] = {{40, {19, 20}}, {49, {23, 24}}, {300, {147, 148, 149, 150, 151, 152}}};
    constexpr int h = 60;
    for (const Case& c : cases) {
        Display d((size_t)c.w * h);
        ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), d.data(), c.w, 160, 160, c.w, h, 0, 1, 0, 0,
                                      0, 0),
                  0);
        std::set<int> columns;
        for (int x = 0; x < c.w; ++x)
            for (int y = 0; y < h; ++y)
                if (At(d, c.w, x, y) != kBackground && At(d, c.w, x, y) != kGridDot)
                    columns.insert(x);
        EXPECT_EQ(columns, c.columns) << c.w;
    }
}

TEST_F(Histogram, CumulativeCountsRiseToTheTotal)
{
    // 160 x 4 picture, red = 410 x: the 40 samples of the one sampled row fill the bins
    // 0..39 once each. Plain: every bin 1, scale 1, the red area starts below the curve at
    // row 1. Cumulative: bin x holds x + 1, the last bin all 40 samples; scale 39 (bin 38),
    // so column x's area starts below row 78 - trunc((x + 1) / 39 x 78) = 76 - 2x.
    constexpr int pw = 160, ph = 4, w = 40, h = 78;
    Picture16 picture((size_t)pw * ph * 3, 0);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            picture[((size_t)y * pw + x) * 3] = (uint16_t)(x * 410);
    Display plain((size_t)w * h), cumulative((size_t)w * h);
    ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), plain.data(), w, pw, ph, w, h, 0, 1, 0, 0, 0, 0),
              0);
    ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), cumulative.data(), w, pw, ph, w, h, 0, 1, 0, 0,
                                  1, 0),
              0);
    for (int x : {3, 9, 20, 30}) {
        EXPECT_EQ(FirstTintedRow(plain, w, h, x), 2) << x;
        EXPECT_EQ(FirstTintedRow(cumulative, w, h, x), 77 - 2 * x) << x;
    }
    // The last bin (the total) leaves the scale: its column is tinted up to row 0.
    EXPECT_TRUE(RedTinted(At(cumulative, w, 39, 0)));
}

TEST_F(Histogram, LuminanceBeyondWhiteCountsInTheLastBin)
{
    // Weights -1, 1, 1 (they sum to 1, so the setter keeps them) give cyan a luminance of
    // twice white; it must land in the last bin, not past the count arrays.
    RZ_UI_SetLuminanzConvRGB(-1.0f, 1.0f, 1.0f);
    const Picture16 picture = testsupport::FlatPicture(40, 40, 0, 0xFFFF, 0xFFFF);
    constexpr int w = 40, h = 30;
    Display d((size_t)w * h);
    ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), d.data(), w, 40, 40, w, h, 1, 0, 0, 0, 0, 0), 0);
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(At(d, w, 39, y), 0xFFF8F8F8u) << y;
}

TEST_F(Histogram, LongExposureLiesRightOfTheShortOne)
{
    // The 2 s and the 1/4000 s shot of the room: the centre of the luminance area (grey
    // ramp) of the long exposure lies further right.
    constexpr int w = 256, h = 100;
    double centre[2] = {0, 0};
    const char* files[2] = {"exposure-room/stack_room_exp_0.jpg",
                            "exposure-room/stack_room_exp_6.jpg"};
    for (int k = 0; k < 2; ++k) {
        Picture16 picture;
        int pw = 0, ph = 0;
        ASSERT_TRUE(testsupport::LoadPhotoRGB16(testsupport::TestDataPath(files[k]), &picture, &pw,
                                                &ph));
        Display d((size_t)w * h);
        ASSERT_EQ(RZ_UI_calcHistogram(picture.data(), d.data(), w, pw, ph, w, h, 1, 0, 0, 0, 0, 1),
                  0);
        double mass = 0, moment = 0;
        for (int x = 0; x < w; ++x) {
            const uint32_t grey = 0xFF000000u + (uint32_t)(int)((float)x / w * 255.0f) * 0x010101u;
            int rows = 0;
            for (int y = 0; y < h; ++y)
                rows += At(d, w, x, y) == grey;
            mass += rows;
            moment += (double)rows * x;
        }
        ASSERT_GT(mass, 0) << files[k];
        centre[k] = moment / mass;
    }
    EXPECT_GT(centre[0], centre[1] + 40) << centre[0] << " vs " << centre[1];
}
