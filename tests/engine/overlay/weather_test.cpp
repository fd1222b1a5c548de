// Rain, stars, snow, dust and moon: the rain driver against a scalar reference of its
// streaks, the stars' table and stamping, the layer and moon tasks through a filled task
// block, and the standing checks of the bound rain kernel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "RZ_kernels.h"
#include "core/RZ_launchguard.h"
#include "core/RZ_math.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "overlay/RZ_overlay.h"
#include "tests/engine/geometry/geometry_fixture.h"

using namespace geomtest;

// Adds nothing to GeomTest; it only gives these tests their own suite name.
class OverlayWeather : public GeomTest {};

namespace {

// C++ % keeps the sign of the dividend, so WrapRef(-1, 5) first gets -1 and adds 5 to return 4;
// for n > 0 the result is always in [0, n).
int WrapRef(int c, int n)
{
    const int m = c % n;
    return m < 0 ? m + n : m;
}

// Pulls each of the three channels toward 52428 with weight q / 16383 in 14-bit fixed point. For p
// = 0 and q = 16383, 16383 x 52428 >> 14 gives 52424. At q = 0 the pixel drops slightly, because
// 16383 x p >> 14 is just under p.
void StreakRef(uint16_t* p, int q)
{
    for (int c = 0; c < 3; ++c)
        p[c] = (uint16_t)((q * 52428 + (16383 - q) * (int)p[c]) >> 14);
}

// The rain at full strength (no layer): C - 1 streaks, three numbers each from the fixed
// seed, drawn one after another with the wrap at all four edges. Returns the streaks drawn.
int RainReference(Picture16* pic, int W, int H, const Rows& rows)
{
    // Base streak length grows as H^0.6, scaled by the second row mapped onto [0.01, 1]. For H =
    // 23 and 0.4 that is about 6.56 x 0.406 = 2.66.
    const float Lb = powf((float)H, 0.6f) * (0.01f + 0.99f * rows[1][0]);
    // Horizontal step per row in [-1, 1]: 0.39 gives -0.22, 1.0 gives +1 and 0.0 gives -1.
    const float s = (rows[2][0] - 0.5f) * 2.0f;
    // Streak opacity is 0.4 when the fourth row is 0 and falls to 0 when it is 1.
    const float strength = 0.4f * (1.0f - rows[3][0]);
    // Defaults: (23 + 31) x 50 x (0.01 + 0.99 x 0.495) = 1350.1, so C = 1350. For 1 x 1 at 0.01 it
    // is 100 x 0.0199 = 1.99, so C = 1 and the loop draws nothing.
    const int C = (int)((float)(H + W) * 50.0f * (0.01f + 0.99f * rows[0][0]));
    // The test expects bit-equal pictures, so this seed and the order of draws below must match
    // the driver's.
    int seed = 305419896;
    int drawn = 0;
    // Only C - 1 streaks are drawn; the streak for k = C - 1 is skipped.
    for (int k = 0; k < C - 1; ++k, ++drawn) {
        // The three draws for one streak come in this order (column, opacity, length), and each
        // one advances the seed.
        float x = (float)(RZ_randStep(&seed) & 0x7fff) * (1.0f / 32768.0f) * (float)W;
        const float a = (float)(RZ_randStep(&seed) & 0x7fff) * (1.0f / 32768.0f) * strength;
        float L = Lb * ((float)(RZ_randStep(&seed) & 0x7fff) * (1.0f / 32768.0f) * 0.5f + 0.5f);
        // Written as !(L >= 1) so NaN is caught too; every streak gets at least one step.
        if (!(L >= 1.0f))
            L = 1.0f;
        // Start rows spread the streaks evenly down the picture by their index.
        int y = (int)((float)k / (float)C * (float)H);
        for (int step = 0; step < (int)L; ++step) {
            const float u = (float)step * (1.0f / L);
            // The fade rises from 0 to 1 over the first 80 % of the streak, then drops back: u =
            // 0.8 gives 1 and u = 0.9 gives 0.5.
            const float f = u < 0.8f ? u * 1.25f : (u - 0.8f) * -5.0f + 1.0f;
            const int ci = (int)x;
            const float t = x - (float)ci;
            // x may have drifted below 0 or past W through the slant; only the column index is
            // wrapped, while t keeps the fraction.
            const int c = WrapRef(ci, W);
            const float w1 = (1.0f - t) * a * f;
            const float w2 = (1.0f - w1) * a * f;
            // The weight becomes StreakRef's q on the 0..16383 scale.
            StreakRef(&(*pic)[((size_t)y * W + c) * 3], (int)(w1 * 16383.0f));
            // The right neighbour wraps, so a streak in column W - 1 also lights column 0.
            StreakRef(&(*pic)[((size_t)y * W + (c + 1) % W) * 3], (int)(w2 * 16383.0f));
            // Rows wrap too, so a streak starting near the bottom continues at the top.
            y = (y + 1) % H;
            x += s;
        }
    }
    return drawn;
}

// A filled overlay block for the tasks of other drivers: head from a w x h picture pair.
void FillBlock(const Picture16& src, Picture16* dst, int w, int h, RZ_Params* rec)
{
    // A fatal assertion in a void helper returns only from the helper, so the calling test carries
    // on after a failure.
    ASSERT_TRUE(RZ_OverlayInit((unsigned)w, (unsigned)h, const_cast<uint16_t*>(src.data()),
                               dst->data(), 6, 6, rec));
}

// Copies the standard task parameters, sets the row span and points pv at RZ_overlayV, the block
// the tests fill before calling a task directly.
TaskFuncParams Rowsrange(int from, int to)
{
    TaskFuncParams tp = RZ_overlayTaskParams;
    tp.yfrom = from;
    tp.yto = to;
    tp.pv = &RZ_overlayV;
    return tp;
}

}  // namespace

TEST_F(OverlayWeather, RainEqualsTheScalarStreakReference)
{
    struct Case {
        const char* what;
        int w, h;
        Rows rows;
    } cases[] = {
        {"defaults", 31, 23, {{0.495f}, {0.4f}, {0.39f}, {0.5f}, {0, 100}}},
        {"vertical streaks", 17, 29, {{0.2f}, {1.0f}, {0.5f}, {0.0f}, {0, 100}}},
        {"steepest slant crosses the right edge", 9, 40, {{1.0f}, {1.0f}, {1.0f}, {0.0f}, {0, 100}}},
        {"slant to the left crosses the left edge", 9, 40, {{0.6f}, {1.0f}, {0.0f}, {0.2f}, {0, 100}}},
        {"one streak of C = 1 is none", 1, 1, {{0.01f}, {0.4f}, {0.4f}, {0.5f}, {0, 100}}},
    };
    // Each case runs the driver on a check picture and needs an exact match with the scalar
    // reference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture16 src = CheckPicture(c.w, c.h);
        Picture16 ref = src;
        RainReference(&ref, c.w, c.h, c.rows);
        RZ_Params rec = testsupport::KernelRecord(c.w, c.h, c.rows);
        // Starts as -9, so a run that never stores a result code fails the check below.
        int rc = -9;
        EXPECT_EQ(RunGeom("RZ_calcPixelRain", src, c.w, c.h, rec, &rc), ref);
        EXPECT_EQ(rc, 0);
    }
}

TEST_F(OverlayWeather, RainDrawsCMinusOneStreaksAndWrapsSideways)
{
    // Streaks of a narrow picture at the steepest slant: 2 x 50 x 1 = 100 for 1 x 1 ...
    // C = (H + W) x 50 at full density; C - 1 are drawn (the reference counts them).
    const int w = 6, h = 60;
    // Full density, full length, steepest right slant and full opacity.
    Rows rows = {{1.0f}, {1.0f}, {1.0f}, {0.0f}, {0, 100}};
    Picture16 ref = testsupport::FlatPicture(w, h, 0, 0, 0);
    // (6 + 60) x 50 = 3300 gives C, of which 3299 are drawn.
    EXPECT_EQ(RainReference(&ref, w, h, rows), (w + h) * 50 - 1);
    // Every column is reached although each streak starts at one column and runs right.
    for (int x = 0; x < w; ++x) {
        // With a slant of +1 per row each streak moves right one column per row and wraps, so
        // every column should get some light.
        bool lit = false;
        for (int y = 0; y < h; ++y)
            lit = lit || At(ref, w, x, y, 0) > 0;
        EXPECT_TRUE(lit) << x;
    }
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    // The driver must reproduce the reference exactly on the same black picture.
    EXPECT_EQ(RunGeom("RZ_calcPixelRain", testsupport::FlatPicture(w, h, 0, 0, 0), w, h, rec), ref);
}

TEST_F(OverlayWeather, RainLayerPassBlendsTheUntouchedPictureAndNeverWritesTheSource)
{
    const int w = 21, h = 15;
    const Picture16 src = CheckPicture(w, h);
    Rows rows = {{0.6f}, {0.5f}, {0.3f}, {0.0f}, {0, 100}};
    // The streaks are drawn at full strength on a copy; the layer pass should blend this copy into
    // the source.
    Picture16 streaks = src;
    RainReference(&streaks, w, h, rows);
    rows[4] = {0, 40};  // normal blend at 40 %
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    // The destination is filled with 7 so any pixel the kernel skips shows up.
    Picture16 srcCopy = src, dst(src.size(), 7);
    {
        // Each run gets its own copy of the record, so rec is still as built for the in-place run.
        RZ_Params q = rec;
        ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixelRain", w, h, srcCopy.data(), dst.data(), 6, 6, &q), 0);
    }
    EXPECT_EQ(srcCopy, src) << "the source is never written";
    for (size_t i = 0; i < src.size(); ++i) {
        const float s = src[i] * RZ_FRAME_TOFLOAT, e = streaks[i] * RZ_FRAME_TOFLOAT;
        // The expected value is 40 % streak picture plus 60 % source, allowing an error of one
        // unit.
        ASSERT_NEAR(dst[i], (int)(65535.0f * (e * 0.4f + s * 0.6f)), 1) << i;
    }
    // In place with the layer pass: the same picture.
    Picture16 inPlace = src;
    RZ_Params q = rec;
    // Source and destination are the same buffer here, yet the result must equal dst. The blend
    // therefore cannot read pixels the pass has already overwritten.
    ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixelRain", w, h, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
    EXPECT_EQ(inPlace, dst);
}

TEST_F(OverlayWeather, RainWithoutScratchDrawsFullStrengthOrRefusesTheLayerPass)
{
    const int w = 13, h = 11;
    const Picture16 src = CheckPicture(w, h);
    Rows rows = {{0.5f}, {0.5f}, {0.4f}, {0.3f}, {0, 100}};
    Picture16 ref = src;
    RainReference(&ref, w, h, rows);
    RZ_Params rec = testsupport::KernelRecord(w, h, rows);
    Picture16 srcCopy = src, dst(src.size(), 7);
    // The next allocation fails. At opacity 100 the driver still draws straight into the
    // destination and returns 0.
    RZ_FrameFailNextAllocations(1);
    ASSERT_EQ(testsupport::RunKernelByName("RZ_calcPixelRain", w, h, srcCopy.data(), dst.data(), 6, 6, &rec), 0);
    // Reset so later allocations in the test succeed.
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(dst, ref);
    EXPECT_EQ(srcCopy, src);
    rows[4] = {0, 50};
    RZ_Params layered = testsupport::KernelRecord(w, h, rows);
    Picture16 untouched(src.size(), 7);
    RZ_FrameFailNextAllocations(1);
    // With a 50 % layer the same failure must return RZ_ERR_NOMEMORY and leave the destination at
    // 7 everywhere.
    EXPECT_EQ(testsupport::RunKernelByName("RZ_calcPixelRain", w, h, srcCopy.data(), untouched.data(), 6, 6,
                                           &layered),
              RZ_ERR_NOMEMORY);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(untouched, Picture16(src.size(), 7));
}

TEST_F(OverlayWeather, RainStandingChecks)
{
    Standing s{"RZ_calcPixelRain", {{0.7f}, {0.6f}, {0.3f}, {0.1f}, {0, 80}}, 5};
    ExpectStandingChecks(s);
    // Several streak batches: 2 x 700 x 50 > 65536 at full density.
    Standing tall = s;
    // Full density, together with the taller picture, raises the streak count.
    tall.rows[0] = {1.0f};
    tall.w = 16;
    tall.h = 700;
    ExpectStandingChecks(tall);
}

TEST_F(OverlayWeather, StarsTableAndStamping)
{
    RZ_LaunchGuard guard;
    for (float sharp : {0.0f, 0.5f, 1.0f}) {
        const int w = 12, h = 10;
        Picture16 src = CheckPicture(w, h), dst(src.size(), 7);
        RZ_Params rec = testsupport::KernelRecord(w, h, {{0.1f}, {0.3f}, {sharp}, {0.5f, 0.4f}, {0, 0, 0.2f, 0.3f, 0.5f}, {0, 100}});
        ASSERT_EQ(RZ_calcPixelStars(w, h, src.data(), dst.data(), 6, 6, &rec), 0);
        // Exponent of the table: sharpness 0 gives 1 (linear), 0.5 gives 24 and 1 gives 47.
        const double e = 1.0 + 46.0 * sharp;
        for (int i : {0, 1, 1000, 40000, 65535})
            EXPECT_NEAR(RZ_temp2_table[i], std::pow(i / 65535.0, e), 2e-6 + 1e-5 * RZ_temp2_table[i]) << i;
        // The block takes 0.4 from the fourth row and 0.5 from the fifth.
        EXPECT_FLOAT_EQ(RZ_overlayV.centre[1], 0.4f);
        EXPECT_FLOAT_EQ(RZ_overlayV.sky[2], 0.5f);
    }
    // Density 0 stamps nothing, 1 stamps 10000; the same seed gives the same sky.
    const int w = 40, h = 30;
    Picture16 a((size_t)w * h * 3, 0), b((size_t)w * h * 3, 0);
    // Density 0 returns a count of 0 and leaves the picture black.
    EXPECT_EQ(RZ_OverlayStampStars(a.data(), w, h, 0.0f, 0.3f), 0);
    EXPECT_EQ(a, Picture16(a.size(), 0));
    // On this 40 x 30 picture, density 1 stamps 10000 stars. A second call on b gives the same
    // picture, because each call starts from the same seed.
    EXPECT_EQ(RZ_OverlayStampStars(a.data(), w, h, 1.0f, 0.3f), 10000);
    EXPECT_EQ(RZ_OverlayStampStars(b.data(), w, h, 1.0f, 0.3f), 10000);
    EXPECT_EQ(a, b);
    // Stars centred near the edges spread over them: both edge columns are lit.
    bool left = false, right = false;
    for (int y = 0; y < h; ++y) {
        left = left || At(a, w, 0, y, 1) > 0;
        right = right || At(a, w, w - 1, y, 1) > 0;
    }
    EXPECT_TRUE(left && right);
    // No scratch: -1 and the destination untouched.
    Picture16 src = CheckPicture(w, h), dst(src.size(), 7);
    RZ_Params rec = testsupport::KernelRecord(w, h, {{0.5f}, {0.3f}, {0.5f}, {0.5f, 0.4f}, {0, 0, 0.2f, 0.3f, 0.5f}, {0, 100}});
    RZ_FrameFailNextAllocations(1);
    // The failed scratch allocation surfaces as RZ_ERR_NOMEMORY.
    EXPECT_EQ(RZ_calcPixelStars(w, h, src.data(), dst.data(), 6, 6, &rec), RZ_ERR_NOMEMORY);
    RZ_FrameFailNextAllocations(0);
    EXPECT_EQ(dst, Picture16(src.size(), 7));
}

TEST_F(OverlayWeather, StarStampMatchesOneStarReference)
{
    // One star (density 0.01: 1 star): recompute its disc from the same seven numbers.
    const int w = 16, h = 12;
    Picture16 pic((size_t)w * h * 3, 0);
    // Density 0.01 gives exactly one star, so the first seven draws of the fixed seed describe it.
    ASSERT_EQ(RZ_OverlayStampStars(pic.data(), w, h, 0.01f, 0.2f), 1);
    int seed = 305419896;
    int r[7];
    for (int& v : r)
        v = RZ_randStep(&seed);
    // Star size from the low 14 bits of r[5], scaled by 0.2 x 40. The 0.001 keeps D above zero for
    // d / D below.
    const double D = (r[5] & 0x3fff) / 16384.0 * 0.2 * 40 + 0.001;
    // t lies in [0, 2). Above 1 it folds back to 2 - t, and the first and third colour weights
    // swap.
    double t = (r[6] & 0x3fff) / 16383.0 * 2;
    double wgt[3] = {0.2, 0.3, 0.5};
    if (t >= 1) {
        t = 2 - t;
        wgt[0] = 0.5;
        wgt[2] = 0.2;
    }
    // Example: r[0] = 16383 with w = 16 gives 7.99, so cx = 7.
    const int cx = (int)(r[0] / 32767.0 * w), cy = (int)(r[1] / 32767.0 * h);
    const double fx = r[2] / 32767.0, fy = r[3] / 32767.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double best = 0;
            // Brute force: every offset that wraps onto (x, y) is tried, and the brightest falloff
            // (1 - d/D)^3 inside the star's bounding box wins.
            for (int k = -h; k <= h; ++k)
                for (int m = -w; m <= w; ++m) {
                    if (WrapRef(cx + m, w) != x || WrapRef(cy + k, h) != y)
                        continue;
                    const double d = std::hypot(m + fx, k + fy);
                    if (d < D && std::abs(m) <= (int)(D + 1) && std::abs(k) <= (int)(D + 1))
                        best = std::max(best, std::pow(1 - d / D, 3));
                }
            for (int c = 0; c < 3; ++c) {
                // Per-channel peak, blended toward full by t and capped at 65535. Weight 0.2 at t
                // = 0 gives 26214; t = 1 gives 131070, capped to 65535.
                const double A = std::min(65535.0, (wgt[c] * (1 - t) + t) * 131070);
                EXPECT_NEAR(At(pic, w, x, y, c), A * best, 2.0) << x << "," << y;
            }
        }
}

TEST_F(OverlayWeather, LayerTasksOfSnowAndDustBlendByOpacityAndGeometry)
{
    RZ_LaunchGuard guard;
    const int w = 10, h = 8;
    const Picture16 base = CheckPicture(w, h);
    const Picture16 drawn = testsupport::FlatPicture(w, h, 60000, 30000, 0);
    // The snow, dust and rain layer tasks must all produce the same opacity blend.
    for (auto task : {&RZ_TaskLayer_calcPixelSnow, &RZ_TaskLayer_calcPixelDust, &RZ_TaskLayer_calcPixelRain}) {
        Picture16 dst(base.size(), 7);
        RZ_Params rec = testsupport::KernelRecord(w, h, {});
        FillBlock(base, &dst, w, h, &rec);
        // Set after FillBlock, so these are the values the task reads.
        RZ_overlayV.layer = drawn.data();
        RZ_overlayV.base = base.data();
        RZ_overlayV.opacity = 0.25f;
        task(Rowsrange(0, h));
        for (size_t i = 0; i < base.size(); ++i) {
            const float s = base[i] * RZ_FRAME_TOFLOAT, e = drawn[i] * RZ_FRAME_TOFLOAT;
            // 25 % layer plus 75 % base, allowing an error of one unit.
            ASSERT_NEAR(dst[i], (int)(65535.0f * (e * 0.25f + s * 0.75f)), 1) << i;
        }
    }
}

TEST_F(OverlayWeather, MoonGlowByPhaseLightAndPanorama)
{
    const int w = 20, h = 16;
    const Picture16 src = testsupport::FlatPicture(w, h, 0, 0, 0);
    auto glow = [&](float phase, float cx, int panorama) {
        // Each call starts from a black canvas, so results of different calls do not mix.
        Picture16 moon(src.size(), 0);
        RZ_Params rec = testsupport::KernelRecord(w, h, {});
        Picture16 dst(src.size(), 0);
        FillBlock(src, &dst, w, h, &rec);
        RZ_overlayV.canvas = moon.data();
        RZ_overlayV.moonradius = 5.0f;
        RZ_overlayV.centre[0] = cx;
        RZ_overlayV.centre[1] = 0.5f;
        RZ_overlayV.light[0] = 0;
        RZ_overlayV.light[1] = 0;
        RZ_overlayV.light[2] = -2;
        RZ_overlayV.colour[0] = 1;
        RZ_overlayV.colour[1] = 0.5f;
        RZ_overlayV.colour[2] = 0.25f;
        RZ_overlayV.phase = phase;
        RZ_overlayV.glow = 1;
        // The panorama mode is global; it is restored so later tests see the former value.
        const int saved = RZ_UI_GetPanoramaMode();
        RZ_UI_SetPanoramaMode(panorama);
        // Rows -6 to 6 form a band wider than the radius of 5.
        RZ_Task_calcPixelMoonGlow(Rowsrange(-6, 6));
        RZ_UI_SetPanoramaMode(saved);
        return moon;
    };
    // Phases 0 and 1 must leave the canvas black.
    EXPECT_EQ(glow(0.0f, 0.5f, 0), Picture16(src.size(), 0)) << "phase 0";
    EXPECT_EQ(glow(1.0f, 0.5f, 0), Picture16(src.size(), 0)) << "phase 1";
    const Picture16 full = glow(0.5f, 0.5f, 0);
    // Probe pixels against the dome: K = s x 1.5 x (2 h / sqrt((xn^2 + yn^2 + h^2) x 4) x h
    // x 0.99 + 0.01), N = -2 h < 0 everywhere on the disc.
    for (auto [m, i] : {std::pair{0, 0}, {2, 1}, {-3, 2}, {4, -2}, {0, -4}}) {
        // Example m = 2, i = 1: dist 0.447, s 0.553, h 0.744, giving K of about 0.532 and channel
        // 0 near 65535 x 0.25 x 0.532 = 8717.
        const double R = 5, dist = std::sqrt(double(m * m + i * i)) / R, s = 1 - dist, hh = std::sqrt(s);
        const double xn = m / R, yn = i / R, N = -2 * hh;
        const double K = s * 1.5 * (-N / std::sqrt((xn * xn + yn * yn + hh * hh) * 4) * hh * 0.99 + 0.01);
        // The centre 0.5 x 20, 0.5 x 16 is pixel (10, 8).
        EXPECT_NEAR(At(full, w, 10 + m, 8 + i, 0), 65535 * 0.25 * K, 1.5) << m << "," << i;
        EXPECT_NEAR(At(full, w, 10 + m, 8 + i, 2), 65535 * 0.25 * 0.25 * K, 1.5);
    }
    // At the left edge: without panorama nothing reaches the last columns, with it the glow wraps.
    const Picture16 edge = glow(0.5f, 0.0f, 0), wrapped = glow(0.5f, 0.0f, 1);
    // Centred on column 0, column 18 stays dark without panorama but lights with it. Column 2, on
    // the near side, is the same either way.
    EXPECT_EQ(At(edge, w, w - 2, 8, 0), 0);
    EXPECT_GT(At(wrapped, w, w - 2, 8, 0), 0);
    EXPECT_EQ(At(wrapped, w, 2, 8, 0), At(edge, w, 2, 8, 0));
}

TEST_F(OverlayWeather, MoonBlendsReducedAndFull)
{
    RZ_LaunchGuard guard;
    const int w = 6, h = 4;
    const Picture16 src = CheckPicture(w, h);
    const Picture16 moon = testsupport::FlatPicture(w, h, 40000, 20000, 100);
    // Intensities 0, 0.5 and 1 give q = 0, 8192 and 16384 below.
    for (float c : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(c);
        Picture16 red(src.size(), 7), fullOut(src.size(), 7);
        RZ_Params rec = testsupport::KernelRecord(w, h, {});
        FillBlock(src, &red, w, h, &rec);
        RZ_overlayV.layer = moon.data();
        RZ_overlayV.intensity = c;
        // The reduced task writes into red, the destination given to FillBlock. The full task
        // writes to the destination set next.
        RZ_Task_calcPixelMoonReduced(Rowsrange(0, h));
        RZ_overlayV.destination = fullOut.data();
        RZ_Task_calcPixelMoon(Rowsrange(0, h));
        const int q = (int)(16384 * c);
        for (size_t i = 0; i < src.size(); ++i) {
            // Fixed-point blend of src and src + moon, capped at 65535. For src 30000, moon 40000
            // and c = 0.5: (8192 x 30000 + 8192 x 70000) >> 14 = 50000.
            const int64_t want = std::min<int64_t>(65535, ((16384 - q) * (int64_t)src[i] + q * (int64_t)(src[i] + moon[i])) >> 14);
            ASSERT_EQ(red[i], want) << i;
            // The full task is checked against the same blend in floats, clamped at 1.
            const double e = std::min(1.0, (moon[i] + src[i]) / 65535.0 * c + src[i] / 65535.0 * (1 - c));
            ASSERT_NEAR(fullOut[i], 65535 * e, 1.5) << i;
        }
        // At q = 0, 16384 x src >> 14 gives src back exactly.
        if (c == 0.0f) {
            EXPECT_EQ(red, src);
        }
    }
}
