// Crop arithmetic: pixel edges of a record with and without an aspect ratio, and the
// series minimum of 250 pixels.
#include "model/croparithmetic.h"

#include "model/croprecord.h"

#include <gtest/gtest.h>

namespace {

SCropData Record(float l, float t, float r, float b, float ratio)
{
    SCropData d;
    d.rRectCropRel.Set(l, t, r, b);
    d.fAspectRatio = ratio;
    return d;
}

TEST(CropArithmetic, EdgesOfRecords)
{
    struct SCase { float l, t, r, b, q; int W, H; int L, R, T, B; };
    const SCase cases[] = {
        {0.f, 0.f, 1.f, 1.f, -1.f, 1000, 800, 0, 1000, 0, 800},         // whole picture
        {0.25f, 0.25f, 0.75f, 0.75f, -1.f, 1000, 800, 250, 750, 200, 600},
        {0.25f, 0.25f, 0.75f, 0.75f, 1.0005f, 1000, 800, 300, 700, 200, 600},  // square
        {0.f, 0.f, 1.f, 1.f, 16.f / 9.f, 1000, 800, 0, 1000, 118, 681},   // too tall
        {0.f, 0.f, 1.f, 1.f, 0.5f, 900, 600, 300, 600, 0, 600},           // too wide
        {0.f, 0.f, 0.f, 0.f, -1.f, 1000, 800, 0, 1, 0, 1},                // right 0 -> 1
        {1.f, 1.f, 1.f, 1.f, -1.f, 1000, 800, 999, 1000, 799, 800},       // left 1 -> W - 1
        {0.9f, 0.f, 0.1f, 1.f, -1.f, 1000, 800, 900, 100, 0, 800},        // reversed
    };
    for (const SCase& c : cases) {
        const SCropData d = Record(c.l, c.t, c.r, c.b, c.q);
        int L = -7, R = -7, T = -7, B = -7, W = -7, H = -7;
        CreateCropLRTBvaluesFromData(&d, c.W, c.H, &L, &R, &T, &B, &W, &H);
        EXPECT_EQ(L, c.L) << c.l << " " << c.q;
        EXPECT_EQ(R, c.R) << c.l << " " << c.q;
        EXPECT_EQ(T, c.T) << c.l << " " << c.q;
        EXPECT_EQ(B, c.B) << c.l << " " << c.q;
        EXPECT_EQ(W, c.R - c.L);
        EXPECT_EQ(H, c.B - c.T);
    }
    // A shrunk rectangle near an edge is moved back inside without changing its size.
    const SCropData d = Record(0.8f, 0.f, 1.f, 1.f, 1.f);
    int L = 0, R = 0, T = 0, B = 0;
    CreateCropLRTBvaluesFromData(&d, 1000, 800, &L, &R, &T, &B, nullptr, nullptr);
    EXPECT_EQ(R - L, 200);
    EXPECT_EQ(B - T, 200);
    EXPECT_LE(R, 1000);
}

TEST(CropArithmetic, SeriesMinimum)
{
    // l 10, r 110, t 80, b 680 on 1000 x 800: widened to 0..250, height kept.
    const SCropData narrow = Record(0.01f, 0.1f, 0.11f, 0.85f, -1.f);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    EXPECT_EQ(CalcCropRectCoordsFromCropData(&narrow, 1000, 800, &x1, &x2, &y1, &y2), -9);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 250);
    EXPECT_EQ(y1, 80);
    EXPECT_EQ(y2, 680);

    const SCropData big = Record(0.2f, 0.125f, 0.8f, 0.875f, -1.f);  // 600 x 600
    EXPECT_EQ(CalcCropRectCoordsFromCropData(&big, 1000, 800, &x1, &x2, &y1, &y2), 0);
    EXPECT_EQ(x2 - x1, 600);
    EXPECT_EQ(y2 - y1, 600);

    // Grows about its middle.
    const SCropData middle = Record(0.5f, 0.5f, 0.6f, 0.6f, -1.f);
    EXPECT_EQ(CalcCropRectCoordsFromCropData(&middle, 1000, 1000, &x1, &x2, &y1, &y2), -9);
    EXPECT_EQ(x1, 425);
    EXPECT_EQ(x2, 675);

    EXPECT_EQ(CalcCropRectCoordsFromCropData(nullptr, 1000, 800, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 250);
    EXPECT_EQ(y2, 250);
}

// A crop lower than the minimum grows by one row above and one below per step until it
// meets an edge, then only on the other side, and stops at the series' own height; the
// columns stay as they are, and the low height alone makes the result -9.
TEST(CropArithmetic, LowCropGrowsVerticallyToTheSeriesMinimum)
{
    struct SCase { const char* name; int W, H; float t, b; int T, B; };
    const SCase cases[] = {
        {"about its middle", 600, 1000, 0.5f, 0.546875f, 398, 648},   // rows 500..546
        {"from the bottom edge up", 1000, 800, 0.875f, 0.9375f, 550, 800},  // rows 700..750
        {"from the top edge down", 1000, 800, 0.0125f, 0.0625f, 0, 250},    // rows 10..50
        {"series lower than the minimum", 1000, 200, 0.25f, 0.5f, 0, 200},   // rows 50..100
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SCropData d = Record(0.125f, c.t, 0.875f, c.b, -1.f);
        int x1 = -7, x2 = -7, y1 = -7, y2 = -7;
        EXPECT_EQ(CalcCropRectCoordsFromCropData(&d, c.W, c.H, &x1, &x2, &y1, &y2), -9);
        EXPECT_EQ(x1, c.W / 8);
        EXPECT_EQ(x2, c.W * 7 / 8);
        EXPECT_EQ(y1, c.T);
        EXPECT_EQ(y2, c.B);
    }
}

} // namespace
