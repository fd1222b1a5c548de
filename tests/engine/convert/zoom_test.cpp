// Resizing of RGB16 pictures and weight maps against plain scalar references, the method
// choice of the dispatchers, and the preview size search.
#include "core/RZ_settings.h"
#include "core/RZ_zoom.h"
#include "../testsupport.h"

#include <gtest/gtest.h>

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using Picture = std::vector<uint16_t>;
using testsupport::AllThreads;
using testsupport::WithThreads;

// A resize: source size and rectangle, destination size (pitch = width).
struct Resize {
    // Source size in pixels. Every buffer here holds interleaved channels, with no padding between
    // rows.
    int sw, sh;
    // Source rectangle in source pixel coordinates. Fractional corners are allowed, and the step
    // per destination pixel is (x1 - x0) / dw.
    float x0, y0, x1, y1;
    // Destination size, which the helpers below also pass as the destination pitch.
    int dw, dh;
};

// Keeps an index inside 0 .. n - 1, so reads past either edge repeat the edge pixel; e.g.
// Clamp(-1, 5) = 0 and Clamp(7, 5) = 4.
int Clamp(int v, int n)
{
    return std::min(std::max(v, 0), n - 1);
}

// Scalar references, written straight from the rules of each method.
Picture RefBilinear(const Picture& s, const Resize& r, int ch)
{
    // Fixed-point bilinear reference with ch interleaved channels. Sample positions start at the
    // rectangle corner (i * sx + x0, not a pixel centre), fractions are truncated to 14 bits
    // (16384 = 1.0), and rows are blended before columns, each blend truncating with >> 14.
    Picture d((size_t)r.dw * r.dh * ch);
    const float sx = (r.x1 - r.x0) / (float)r.dw, sy = (r.y1 - r.y0) / (float)r.dh;
    for (int j = 0; j < r.dh; ++j) {
        const float y = (float)j * sy + r.y0;
        // The second row is clamped, so the bottom row blends with itself instead of reading past
        // the source.
        const int r0 = Clamp((int)y, r.sh), r1 = Clamp(r0 + 1, r.sh);
        // Fraction of y in units of 1/16384, truncated; y = 2.75 gives fy = 12288.
        const int fy = (int)((y - (float)(int)y) * 16384.0f);
        for (int i = 0; i < r.dw; ++i) {
            const float x = (float)i * sx + r.x0;
            const int c0 = Clamp((int)x, r.sw), c1 = Clamp(c0 + 1, r.sw);
            const int fx = (int)((x - (float)(int)x) * 16384.0f);
            for (int c = 0; c < ch; ++c) {
                // Reads channel c of a source pixel, taking the source pitch to be sw.
                auto P = [&](int row, int col) { return (int)s[((size_t)row * r.sw + col) * ch + c]; };
                const int v0 = (P(r1, c0) * fy + P(r0, c0) * (16384 - fy)) >> 14;
                const int v1 = (P(r1, c1) * fy + P(r0, c1) * (16384 - fy)) >> 14;
                // Horizontal blend of the two vertical results. With v0 = 0, v1 = 1 and fx = 8192
                // it gives 8192 >> 14 = 0, the truncation EdgesRepeatAndWeightsTruncate expects.
                d[((size_t)j * r.dw + i) * ch + c] = (uint16_t)((v1 * fx + v0 * (16384 - fx)) >> 14);
            }
        }
    }
    return d;
}

// Box reference for three channels. Each destination pixel averages the half-open window [centre -
// hx, centre + hx) on each axis, clipped to the source, where centre = trunc(x0) + trunc(i * sx)
// and hx = trunc(sx / 2). With sx = 3 that is columns 3i - 1 and 3i, two columns rather than
// three.
Picture RefBox(const Picture& s, const Resize& r)
{
    Picture d((size_t)r.dw * r.dh * 3);
    const float sx = (r.x1 - r.x0) / (float)r.dw, sy = (r.y1 - r.y0) / (float)r.dh;
    // A factor below 2 gives hx = 0 and an empty window that writes 0. That is why this reference
    // is only the expected picture for box cases.
    const int hx = (int)(sx * 0.5f), hy = (int)(sy * 0.5f);
    for (int j = 0; j < r.dh; ++j)
        for (int i = 0; i < r.dw; ++i) {
            const int xa = std::max(0, (int)r.x0 - hx + (int)((float)i * sx));
            const int xb = std::min(r.sw, (int)r.x0 + hx + (int)((float)i * sx));
            const int ya = std::max(0, (int)r.y0 - hy + (int)((float)j * sy));
            const int yb = std::min(r.sh, (int)r.y0 + hy + (int)((float)j * sy));
            for (int c = 0; c < 3; ++c) {
                // 64-bit sum, because a 200 x 200 window of 65535 totals about 2.6e9, past the
                // signed 32-bit range.
                long long sum = 0;
                for (int y = ya; y < yb; ++y)
                    for (int x = xa; x < xb; ++x)
                        sum += s[((size_t)y * r.sw + x) * 3 + c];
                // Window area. It is zero when clipping or hx = 0 empties the window, and that
                // case writes 0 instead of dividing.
                const long long count = (long long)(xb - xa) * (yb - ya);
                // Divides by multiplying with a float reciprocal and truncating, as the exact
                // comparisons below require. The product can fall one unit below the exact
                // quotient.
                d[((size_t)j * r.dw + i) * 3 + c] =
                    count > 0 ? (uint16_t)(int)((float)sum * (1.0f / (float)count)) : 0;
            }
        }
    return d;
}

// Copy reference: takes a dw x dh block, unscaled, from the truncated rectangle corner. The block
// must lie inside the source; e.g. corner (10, 5) plus 80 x 60 ends at (90, 65), within 100 x 70.
Picture RefCopy(const Picture& s, const Resize& r)
{
    Picture d((size_t)r.dw * r.dh * 3);
    for (int j = 0; j < r.dh; ++j)
        for (int i = 0; i < r.dw; ++i)
            for (int c = 0; c < 3; ++c)
                d[((size_t)j * r.dw + i) * 3 + c] =
                    s[((size_t)((int)r.y0 + j) * r.sw + (int)r.x0 + i) * 3 + c];
    return d;
}

// Runs the multithreaded dispatcher into a tightly packed destination. The 0xabcd fill makes any
// pixel the routine fails to write show up as a mismatch.
Picture RunMT(const Picture& s, const Resize& r)
{
    Picture d((size_t)r.dw * r.dh * 3, 0xabcd);
    RZ_MT_zoomPreviewPicture(s.data(), d.data(), 0, 0, 0, 0, (float)r.dw, (float)r.dh,
                             (float)r.dw, (float)r.sw, (float)r.sh, r.x0, r.y0, r.x1, r.y1);
    return d;
}

// Same as RunMT, for the UI dispatcher and its shorter argument list.
Picture RunUI(const Picture& s, const Resize& r)
{
    Picture d((size_t)r.dw * r.dh * 3, 0xabcd);
    RZ_UI_zoomPreviewPicture(s.data(), d.data(), (float)r.dw, (float)r.dh, (float)r.dw,
                             (float)r.sw, (float)r.sh, r.x0, r.y0, r.x1, r.y1);
    return d;
}

enum Method { kCopy, kBilinear, kBox };

}  // namespace

TEST(ZoomPicture, MethodChoiceMatchesScalarReferences)
{
    struct Case {
        const char* name;
        Resize r;
        Method method;
    };
    // The factors show where the choice falls. 400 / 201 ≈ 1.99 across stays bilinear, while 400 /
    // 200 = 2 with 30 / 10 = 3 gives a box. 400 / 200 across with 300 / 200 = 1.5 down stays
    // bilinear, so a box needs both factors at 2 or more. Equal rectangle and destination sizes
    // copy. The last case, about 1.40 by 1.60, also exercises fractional corners.
    const Case cases[] = {
        {"equal size copies", {80, 60, 0, 0, 80, 60, 80, 60}, kCopy},
        {"offset rectangle copies from its corner", {100, 70, 10, 5, 90, 65, 80, 60}, kCopy},
        {"factor 1.99 across is bilinear", {400, 30, 0, 0, 400, 30, 201, 10}, kBilinear},
        {"factor 2 on both axes is a box", {400, 30, 0, 0, 400, 30, 200, 10}, kBox},
        {"rows shrinking by 1.5 keep bilinear", {400, 300, 0, 0, 400, 300, 200, 200}, kBilinear},
        {"enlarging is bilinear", {30, 20, 0, 0, 30, 20, 71, 53}, kBilinear},
        {"factor 3.75 x 3.33 is a box", {600, 400, 0, 0, 600, 400, 160, 120}, kBox},
        {"sub-rectangle shrink", {300, 200, 40, 30, 280, 190, 60, 40}, kBox},
        {"offset rectangle shrinking by 1.4 is bilinear", {300, 200, 40.5f, 30.25f, 250, 190, 150, 100}, kBilinear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Noise makes the box, bilinear and copy pictures differ, so matching one reference pins
        // down the choice.
        const Picture src = testsupport::NoisePicture(c.r.sw, c.r.sh);
        const Picture bil = RefBilinear(src, c.r, 3);
        const Picture box = RefBox(src, c.r);
        const Picture expected = c.method == kCopy ? RefCopy(src, c.r) : (c.method == kBox ? box : bil);
        Picture one, all;
        // Getting the same result with one thread and with all threads shows that splitting the
        // work changes no value.
        WithThreads(1, [&] { one = RunMT(src, c.r); });
        WithThreads(AllThreads(), [&] { all = RunMT(src, c.r); });
        EXPECT_EQ(one, expected);
        EXPECT_EQ(all, expected);
        EXPECT_EQ(RunUI(src, c.r), expected);
        // Without these checks, a case whose two references coincided would pass whichever method
        // the dispatcher picked.
        if (c.method == kBox) {
            EXPECT_NE(expected, bil);
        }
        if (c.method == kBilinear) {
            EXPECT_NE(expected, box);
        }
        // The named single-thread routes give the dispatcher's picture for its choice.
        if (c.method != kCopy) {
            Picture named((size_t)c.r.dw * c.r.dh * 3, 0xabcd);
            // Both named routes share one signature, so the conditional picks a function pointer
            // for the box or the bilinear route.
            auto route = c.method == kBox ? RZ_UI_zoomPreviewPictureInterpolateLowQuantize
                                          : RZ_UI_zoomPreviewPictureInterpolate;
            route(src.data(), named.data(), (float)c.r.dw, (float)c.r.dh, (float)c.r.dw,
                  (float)c.r.sw, (float)c.r.sh, c.r.x0, c.r.y0, c.r.x1, c.r.y1);
            EXPECT_EQ(named, expected);
        }
    }
}

TEST(ZoomPicture, NamedBilinearRouteEnlargesAndChecksItsArguments)
{
    const Resize r{30, 20, 0, 0, 30, 20, 71, 53};  // enlarging: only the bilinear route
    const Picture src = testsupport::NoisePicture(r.sw, r.sh, 5);
    Picture d((size_t)r.dw * r.dh * 3, 0xabcd);
    // The arguments are destination width, height and pitch, source width and height, then the
    // corners x0, y0, x1, y1.
    RZ_UI_zoomPreviewPictureInterpolate(src.data(), d.data(), 71, 53, 71, 30, 20, 0, 0, 30, 20);
    EXPECT_EQ(d, RefBilinear(src, r, 3));
    // Twelve values of 9 form a 2 x 2 RGB picture that neither call below may write to.
    Picture untouched(12, 9);
    // A destination width of zero must make the call return without writing.
    RZ_UI_zoomPreviewPictureInterpolate(src.data(), untouched.data(), 0, 2, 2, 30, 20, 0, 0, 30, 20);
    // A null source must do the same, here on the box route.
    RZ_UI_zoomPreviewPictureInterpolateLowQuantize(nullptr, untouched.data(), 2, 2, 2, 30, 20, 0, 0,
                                                   30, 20);
    EXPECT_EQ(untouched, Picture(12, 9));
}

TEST(ZoomPicture, FloatSupersamplingAveragesItsSubSamples)
{
    // Horizontal ramp value = column. Factor 4: hx = 2, spacing 1/2, so destination pixel i
    // averages the samples at 4i - 2 .. 4i + 2 (positions left of 0 read column 0).
    const int sw = 16, sh = 4;
    std::vector<float> src((size_t)sw * sh * 3);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * sw + x) * 3 + c] = (float)x * (c + 1);
    std::vector<float> d(4 * 1 * 3, -1.0f);
    RZ_UI_zoomPreviewPictureInterpolateQuantize(src.data(), d.data(), 4, 1, 4, sw, sh, 0, 0, 16, 4);
    // For pixel 0, the samples at -2 and -1 clamp to column 0, so three zeros plus 1 and 2 give
    // 0.6 rather than the centre value 0.
    EXPECT_FLOAT_EQ(d[0], (0 + 0 + 0 + 1 + 2) / 5.0f);
    EXPECT_FLOAT_EQ(d[3], 4.0f);
    EXPECT_FLOAT_EQ(d[4], 8.0f);    // green channel, doubled ramp
    EXPECT_FLOAT_EQ(d[6], 8.0f);
    EXPECT_FLOAT_EQ(d[9], (10 + 11 + 12 + 13 + 14) / 5.0f);
    // Factor below 2: one bilinear sample per pixel, between columns.
    std::vector<float> e(10 * 3, -1.0f);
    // A rectangle 15 wide into 10 pixels is sx = 1.5, so pixel 1 at x = 1.5 blends columns 1 and 2
    // equally.
    RZ_UI_zoomPreviewPictureInterpolateQuantize(src.data(), e.data(), 10, 1, 10, sw, sh, 0, 0, 15, 4);
    EXPECT_FLOAT_EQ(e[3], 1.5f);      // x = 1.5
    EXPECT_FLOAT_EQ(e[9 * 3], 13.5f);  // x = 13.5
    // Null buffers: nothing.
    RZ_UI_zoomPreviewPictureInterpolateQuantize(src.data(), nullptr, 4, 1, 4, sw, sh, 0, 0, 16, 4);
}

TEST(ZoomPicture, BoxOfFactorThreeTakesTheCentreAndTheColumnLeftOfIt)
{
    // 9 x 3 source into 3 x 1: hx = hy = 1, so pixel i averages columns 3i - 1 and 3i of
    // rows 0 (and -1, outside).
    Picture src(9 * 3 * 3, 0);
    // Only the red channel is set, so green and blue stay 0 in the source and must come out 0.
    for (int x = 0; x < 9; ++x)
        src[(size_t)x * 3] = (uint16_t)(1000 * (x + 1));
    Picture dst(3 * 3, 7);
    RZ_MT_zoomPreviewPicture(src.data(), dst.data(), 3, 1, 3, 9, 3, 0, 0, 9, 3);
    // Centre 0: the window -1 .. 0 clips to column 0, and the row window likewise clips to row 0.
    EXPECT_EQ(dst[0], 1000);                   // column 0 only
    // Centre 3: columns 2 and 3 average to 3500, while column 4 lies outside the half-open window.
    EXPECT_EQ(dst[3], (3000 + 4000) / 2);      // columns 2 and 3
    EXPECT_EQ(dst[6], (6000 + 7000) / 2);      // columns 5 and 6
}

TEST(ZoomPicture, EdgesRepeatAndWeightsTruncate)
{
    // Enlarging a single pixel gives a constant picture.
    const Picture one = {100, 200, 300};
    Picture big(5 * 4 * 3, 0);
    // Enlarging 1 x 1 to 5 x 4: every position truncates to 0 and both neighbours clamp back to 0,
    // so each blend mixes the pixel with itself.
    RZ_MT_zoomPreviewPicture(one.data(), big.data(), 5, 4, 5, 1, 1, 0, 0, 1, 1);
    for (size_t i = 0; i < big.size(); ++i)
        EXPECT_EQ(big[i], one[i % 3]);
    // Halfway (fx = 8192) between 0 and 1 gives 0.
    const Picture two = {0, 0, 0, 1, 1, 1};
    Picture four(4 * 3, 9);
    // Two pixels into four gives sx = 0.5, so pixel 1 sits at x = 0.5 and pixel 2 at x = 1.0.
    RZ_MT_zoomPreviewPicture(two.data(), four.data(), 4, 1, 4, 2, 1, 0, 0, 2, 1);
    EXPECT_EQ(four[3], 0);
    // Pixel 2 lands exactly on column 1 with fx = 0, and its clamped neighbour is column 1 again.
    EXPECT_EQ(four[6], 1);
}

TEST(ZoomPicture, HugeBoxesAreSummedWithoutOverflow)
{
    // 400 x 400 white into one pixel: a 200 x 200 box of 65535 exceeds 32-bit sums.
    const Picture white((size_t)400 * 400 * 3, 65535);
    Picture dst(3, 0);
    // At a factor of 400, hx = 200, so the single window covers columns and rows 0 .. 199: 40,000
    // pixels summing to 2,621,400,000.
    RZ_MT_zoomPreviewPicture(white.data(), dst.data(), 1, 1, 1, 400, 400, 0, 0, 400, 400);
    // (A 32-bit sum would wrap negative; the float reciprocal may cost the last unit.)
    EXPECT_NEAR(dst[0], 65535, 1);
    EXPECT_NEAR(dst[2], 65535, 1);
}

TEST(ZoomPicture, NearestSampleAndPitches)
{
    const Resize r{10, 8, 0, 0, 10, 8, 4, 3};
    const Picture src = testsupport::NoisePicture(r.sw, r.sh);
    // Destination rows 6 pixels apart; the gap stays untouched.
    Picture dst(6 * 3 * 3, 0x5555);
    RZ_UI_zoomPreviewPictureSimple(src.data(), dst.data(), 4, 3, 6, 10, 8, 0, 0, 10, 8);
    // Steps are 2.5 across and about 2.67 down. Pixel (3, 2) reads source (7, 5) because 7.5 and
    // 5.33 truncate.
    const float sx = 10.0f / 4.0f, sy = 8.0f / 3.0f;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 6; ++i)
            for (int c = 0; c < 3; ++c) {
                const uint16_t got = dst[((size_t)j * 6 + i) * 3 + c];
                if (i >= 4) {
                    EXPECT_EQ(got, 0x5555);
                    continue;
                }
                const int x = (int)((float)i * sx), y = (int)((float)j * sy);
                EXPECT_EQ(got, src[((size_t)y * 10 + x) * 3 + c]);
            }
}

TEST(ZoomPicture, NullBuffersAndEmptySizesWriteNothing)
{
    const Picture src = testsupport::NoisePicture(8, 8);
    Picture dst(4 * 4 * 3, 0x1234);
    // Each call has one bad argument: null source, zero width, negative height, zero source width,
    // or a null weight destination. None may touch dst.
    RZ_MT_zoomPreviewPicture(nullptr, dst.data(), 4, 4, 4, 8, 8, 0, 0, 8, 8);
    RZ_MT_zoomPreviewPicture(src.data(), dst.data(), 0, 4, 4, 8, 8, 0, 0, 8, 8);
    RZ_MT_zoomPreviewPicture(src.data(), dst.data(), 4, -1, 4, 8, 8, 0, 0, 8, 8);
    RZ_UI_zoomPreviewPicture(src.data(), dst.data(), 4, 4, 4, 0, 8, 0, 0, 8, 8);
    RZ_MT_zoomWeightBufferInterpolate(src.data(), nullptr, 4, 4, 4, 8, 8, 0, 0, 8, 8);
    for (uint16_t v : dst)
        EXPECT_EQ(v, 0x1234);
}

TEST(ZoomWeights, BilinearWeightBufferMatchesReference)
{
    // An enlargement, and a sub-rectangle shrinking by 4 across and about 4.85 down. The weight
    // routine matches the bilinear reference for both, so at these factors it takes no box.
    for (Resize r : {Resize{50, 40, 0, 0, 50, 40, 123, 97}, Resize{300, 200, 10, 20, 290, 180, 70, 33}}) {
        const Picture src = testsupport::NoisePicture(r.sw, r.sh, 5, 1);
        // Weight buffers have one channel, hence ch = 1.
        const Picture expected = RefBilinear(src, r, 1);
        for (int threads : {1, AllThreads()}) {
            Picture dst((size_t)r.dw * r.dh, 0);
            WithThreads(threads, [&] {
                RZ_MT_zoomWeightBufferInterpolate(src.data(), dst.data(), 0, 0, 0, 0, (float)r.dw,
                                                  (float)r.dh, (float)r.dw, (float)r.sw,
                                                  (float)r.sh, r.x0, r.y0, r.x1, r.y1);
            });
            EXPECT_EQ(dst, expected) << "threads " << threads;
        }
    }
}

TEST(ZoomWeights, WeightMapBoxHasInclusiveBoundsAndSignedValues)
{
    // 10 x 10 into 5 x 5: hx = hy = 1, so pixel (i, j) averages columns and rows
    // 2i - 1 .. 2i + 1 (clipped to the map), three by three inside.
    const int n = 10;
    std::vector<short> src((size_t)n * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            src[(size_t)y * n + x] = (short)((x - 5) * 1000 + (y - 5) * 7);
    std::vector<short> dst(25, 1);
    RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), dst.data(), 5, 5, 5, 10, 10, 0, 0,
                                                     10, 10);
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) {
            // Bounds are clipped at both ends, so pixel 0 covers columns 0 .. 1 only and pixel 4
            // covers columns 7 .. 9.
            const int xa = std::max(0, 2 * i - 1), xb = std::min(n - 1, 2 * i + 1);
            const int ya = std::max(0, 2 * j - 1), yb = std::min(n - 1, 2 * j + 1);
            long long sum = 0;
            for (int y = ya; y <= yb; ++y)
                for (int x = xa; x <= xb; ++x)
                    sum += src[(size_t)y * n + x];
            const float inv = 1.0f / (float)((xb - xa + 1) * (yb - ya + 1));
            // The cast chain truncates toward zero; e.g. a mean of -2.7 becomes -2.
            EXPECT_EQ(dst[(size_t)j * 5 + i], (short)(int)((float)sum * inv)) << i << "," << j;
        }
    EXPECT_LT(dst[0], 0);  // negative weights stay negative

    // Enlarging degrades to a truncating nearest sample.
    std::vector<short> big(20 * 20, 0);
    RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(src.data(), big.data(), 20, 20, 20, 10, 10, 0,
                                                     0, 10, 10);
    // Destination (13, 7) maps to source (6, 3) because 6.5 and 3.5 truncate, with no blend toward
    // column 7 or row 4.
    EXPECT_EQ(big[(size_t)7 * 20 + 13], src[(size_t)3 * n + 6]);
}

TEST(ZoomPreviewSize, BudgetSearch)
{
    // The search stores its factor in a global setting, so the old factor is saved here and
    // restored at the end.
    const float saved = RZ_UI_GetPreviewScalingFactor();
    float w = 0, h = 0, f = 0;
    RZ_UI_calcPreviewResolution(&w, &h, &f, 4000, 3000, 1.0f);
    // 4000 * 0.28864 = 1154.56 and 3000 * 0.28864 = 865.92 truncate to 1154 x 865. That is 998,210
    // pixels, under the one-million bound checked below.
    EXPECT_EQ(w, 1154.0f);
    EXPECT_EQ(h, 865.0f);
    EXPECT_NEAR(f, 0.28864f, 2e-5f);
    EXPECT_FLOAT_EQ(RZ_UI_GetPreviewScalingFactor(), f);
    EXPECT_LE(w * h, 1e6f);

    // A null factor pointer is accepted. The global factor is still updated, to 1 for a picture
    // already within the budget.
    RZ_UI_calcPreviewResolution(&w, &h, nullptr, 800, 600, 1.0f);  // within the budget
    EXPECT_EQ(w, 800.0f);
    EXPECT_EQ(h, 600.0f);
    EXPECT_EQ(RZ_UI_GetPreviewScalingFactor(), 1.0f);

    // A budget too small for any factor stops at the smallest step, 0.0002.
    RZ_UI_calcPreviewResolution(&w, &h, &f, 4000, 3000, 0.0f);
    EXPECT_NEAR(f, 0.0002f, 2e-4f);
    // 4000 * 0.0002 = 0.8, so the width truncates to 0.
    EXPECT_EQ(w, 0.0f);
    RZ_UI_SetPreviewScalingFactor(saved);
}
