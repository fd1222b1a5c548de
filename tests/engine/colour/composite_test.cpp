// Composite colour corrections: the tone-calibration curves and their display, the steps
// and records of tone calibration, the polarising filter and the season kernel (spied
// sub-kernels), the final blend, failed allocations, failing steps and cancel.
#include "colour/RZ_colourcomposites.h"
#include "colour_reference.h"
#include "core/RZ_statistics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace colourtest;
using testsupport::KernelRecord;
using testsupport::RunKernelByName;
using testsupport::SubKernelSpy;

namespace {

using CompositeColourTest = TonalKernelTest;

// Combo row used by the records here: mode 0 at opacity 100. The blend test below lowers the
// opacity to 0 to get the source back, and to 50 to get an even mix.
const std::vector<float> kCombo = {0.0f, 100.0f};

// The records of the three composites with sliders s (ToneCalibrate: the four sliders,
// smoothing 0.3, display off, picked colour c).
RZ_Params ToneRecord(int w, int h, std::vector<float> s, std::vector<float> c = {0, 0, 0.5f, 0.5f, 0.5f},
                     float display = 0.0f)
{
    // Row order of a ToneCalibrate record: rows 0 to 3 hold the sliders, row 4 the smoothing, row
    // 5 the display switch, row 6 the picked colour with its channels at elements 2 to 4, and row
    // 7 the combo (the blend test sets row 7). s must hold four values.
    return KernelRecord(w, h, {{s[0]}, {s[1]}, {s[2]}, {s[3]}, {0.3f}, {display}, c, kCombo});
}

// Six y values of a curve row.
std::vector<float> Ys(const float* row)
{
    // A curve row interleaves six (x, y) points, x at the even elements and y at the odd ones, so
    // the y values sit at elements 1, 3, 5, 7, 9 and 11.
    return {row[1], row[3], row[5], row[7], row[9], row[11]};
}

TEST_F(CompositeColourTest, ToneCalibrateCurvesBendAroundThePickedTone)
{
    float xy[12];
    // At strength 0 every curve is the identity, but its inner x values still follow the picked
    // tone t. Point 1 lies at 0.54 t and point 4 at t + 0.46 (1 - t), so t = 0.5 gives 0.27 and
    // 0.73.
    for (float t : {0.01f, 0.3f, 0.5f, 0.99f}) {
        RZ_ToneCalibrateCurve(0.0f, t, 0.7f, xy);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(xy[2 * i + 1], xy[2 * i]) << "identity at t " << t << " point " << i;
        EXPECT_FLOAT_EQ(xy[2], 0.54f * t);
        EXPECT_FLOAT_EQ(xy[8], t + 0.46f * (1.0f - t));
    }
    // "Rot" 1 at a picked red of exactly 0.5: weight 1, b = 0.5, a = E = (0.4 k + 0.1) / 2.
    RZ_ToneCalibrateCurve(1.0f, 0.5f, 0.5f, xy);
    // The two middle points are lifted halfway toward 1: y = 0.5 x + 0.5.
    for (int i : {2, 3})
        EXPECT_FLOAT_EQ(xy[2 * i + 1], 0.5f * xy[2 * i] + 0.5f) << i;
    // With the third argument at 0.5, a = (0.2 + 0.1) / 2 = 0.15, so points 1 and 4 map to y =
    // 0.85 x + 0.15.
    const float a = (0.4f * 0.5f + 0.1f) * 0.5f;
    for (int i : {1, 4})
        EXPECT_FLOAT_EQ(xy[2 * i + 1], xy[2 * i] * (1.0f - a) + a) << i;
    // 0.49: weight t, b = 0.245.
    RZ_ToneCalibrateCurve(1.0f, 0.49f, 0.5f, xy);
    EXPECT_FLOAT_EQ(xy[5], xy[4] * (1.0f - 0.245f) + 0.245f);
    // Negative strength: scaled toward 0 with weight 1 - t, no offset.
    RZ_ToneCalibrateCurve(-0.6f, 0.2f, 0.0f, xy);
    // For strength -0.6 at t = 0.2 the weight is 0.8. Point 2 is scaled by 1 - 0.24 = 0.76 and
    // point 1 by 1 - 0.024 = 0.976.
    EXPECT_FLOAT_EQ(xy[5], xy[4] * (1.0f - 0.5f * 0.6f * 0.8f));
    EXPECT_FLOAT_EQ(xy[3], xy[2] * (1.0f - 0.05f * 0.6f * 0.8f));
    // The end points stay at 0 and 1 whatever the strength.
    EXPECT_EQ(xy[1], 0.0f);
    EXPECT_EQ(xy[11], 1.0f);
}

TEST_F(CompositeColourTest, ToneCalibrateClearsEveryRowBeforeEachStep)
{
    const int w = 40, h = 30;
    const Picture16 src = TestPicture(w, h, 3);
    RZ_Params p = ToneRecord(w, h, {1.0f, 0.3f, 0.5f, 0.8f}, {0, 0, 0.49f, 0.7f, 0.2f});
    // Rows 9 and 10 lie past the eight rows of a ToneCalibrate record. Any of these values that
    // reached a step would show up in the element-by-element check below.
    p.p[9][3] = 4.0f;  // foreign values the steps must not see
    p.p[10][0] = 2.0f;
    // The spy keeps each sub-kernel call with the record it received, so the record each step sees
    // can be checked.
    SubKernelSpy spy({"RZ_calcPixelColorGradation", "RZ_calcPixelGradationLagrange"});
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelToneCalibrate", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    ASSERT_EQ(spy.calls.size(), 2u);
    EXPECT_EQ(spy.calls[0].name, "RZ_calcPixelColorGradation");
    EXPECT_EQ(spy.calls[1].name, "RZ_calcPixelGradationLagrange");
    // Strengths are 2 s - 1 of the sliders, so 1.0, 0.3, 0.5 and 0.8 give 1, -0.4, 0 and 0.6. The
    // tones are the picked red, green and blue, and for the fourth curve their mean, 1.39 / 3.
    const float s[4] = {1.0f, -0.4f, 0.0f, 0.6f}, t[4] = {0.49f, 0.7f, 0.2f, (0.49f + 0.7f + 0.2f) / 3.0f};
    for (int c = 0; c < 2; ++c) {
        const RZ_Params& q = spy.calls[c].params;
        // The colour step gets three curves in rows 0 to 2 and its combo in row 3; the luminance
        // step gets one curve in row 0 and its combo in row 1. Every other element of every row
        // must be exactly zero.
        const int curves = c == 0 ? 3 : 1, combo = curves;
        for (int r = 0; r < RZ_MAX_PARAMETER; ++r)
            for (int e = 0; e < RZ_MAX_PARAMETERSETS; ++e) {
                float want = 0.0f;
                if (r < curves && e < 12) {
                    float xy[12];
                    // Row r of the colour step comes from slider r and channel r. The luminance
                    // step comes from the fourth slider and the mean tone, with smoothing 0.3 in
                    // both.
                    RZ_ToneCalibrateCurve(s[c == 0 ? r : 3], t[c == 0 ? r : 3], 0.3f, xy);
                    want = xy[e];
                } else if (r == combo && e == 1) {
                    want = 100.0f;
                }
                ASSERT_FLOAT_EQ(q.p[r][e], want) << "step " << c << " row " << r << " element " << e;
            }
    }
}

TEST_F(CompositeColourTest, ToneCalibrateAtNeutralIsTheTwoIdentityGradations)
{
    const int w = 48, h = 36;
    const Picture16 src = TestPicture(w, h, 5);
    // Identity curves through the picked tones' points (the spline's ends lie at -0.01 and
    // 1.01, so the inner x values matter).
    auto identity = [](float t) {
        float xy[12];
        RZ_ToneCalibrateCurve(0.0f, t, 0.3f, xy);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(xy[2 * i + 1], xy[2 * i]);
        return std::vector<float>(xy, xy + 12);
    };
    // Neutral sliders of 0.5 give strength 0, so the composite must equal both gradation steps run
    // by hand with identity curves placed at the picked tones. Both a grey pick and a coloured
    // pick are tried.
    for (const std::vector<float>& colour : {std::vector<float>{0, 0, 0.5f, 0.5f, 0.5f}, {0, 0, 0.9f, 0.1f, 0.3f}}) {
        Picture16 want = RunToFresh("RZ_calcPixelColorGradation", src, w, h,
                                    KernelRecord(w, h, {identity(colour[2]), identity(colour[3]),
                                                        identity(colour[4]), kCombo}));
        // The luminance step runs on the colour step's output, the order the spy test found.
        want = RunToFresh("RZ_calcPixelGradationLagrange", want, w, h,
                          KernelRecord(w, h, {identity((colour[2] + colour[3] + colour[4]) / 3.0f), kCombo}));
        EXPECT_TRUE(RunToFresh("RZ_calcPixelToneCalibrate", src, w, h,
                               ToneRecord(w, h, {0.5f, 0.5f, 0.5f, 0.5f}, colour)) == want);
    }
}

TEST_F(CompositeColourTest, ToneCalibrateDrawsItsCurvesInsideTheBorderFromHalfOn)
{
    const int w = 64, h = 50;
    // A black source makes the drawn curves stand out from the composite's own result.
    const Picture16 black(w * h * 3, 0);
    const Picture16 plain =
        RunToFresh("RZ_calcPixelToneCalibrate", black, w, h, ToneRecord(w, h, {1.0f, 0.5f, 0.5f, 0.5f}));
    // Display 0.49 must still draw nothing, since drawing starts at 0.5.
    EXPECT_TRUE(RunToFresh("RZ_calcPixelToneCalibrate", black, w, h,
                           ToneRecord(w, h, {1.0f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f, 0.5f}, 0.49f)) == plain);
    const Picture16 shown = RunToFresh("RZ_calcPixelToneCalibrate", black, w, h,
                                       ToneRecord(w, h, {1.0f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f, 0.5f}, 0.5f));
    int drawn = 0, redOnly = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = ((size_t)y * w + x) * 3;
            const uint16_t* px = &shown[at];
            // Pixels equal to the undrawn result belong to no curve.
            if (px[0] == plain[at] && px[1] == plain[at + 1] && px[2] == plain[at + 2])
                continue;
            ++drawn;
            // A pixel with only red lit belongs to the red curve, the only curve bent here by
            // slider 1.0.
            redOnly += px[0] > 0 && px[1] == 0 && px[2] == 0;
            // Dot centres stay off the border; only their arms may reach it.
            if (x == 0 || x == w - 1 || y == 0 || y == h - 1) {
                // A border pixel is moved one step inward on each edge it touches. That inner
                // neighbour must be drawn too, as the dot whose arm reached the border.
                const int ix = x == 0 ? 1 : x == w - 1 ? w - 2 : x, iy = y == 0 ? 1 : y == h - 1 ? h - 2 : y;
                const size_t in = ((size_t)iy * w + ix) * 3;
                EXPECT_FALSE(shown[in] == plain[in] && shown[in + 1] == plain[in + 1] && shown[in + 2] == plain[in + 2])
                    << "border pixel " << x << ", " << y << " without its dot";
            }
        }
    EXPECT_GT(drawn, 100);
    EXPECT_GT(redOnly, 10) << "the lifted red curve draws into red alone";
    // The luminance curve (identity) passes through (x, y) = (f, f) with a grey of 0.5 f + 0.5.
    const int i = 32768;
    const float f = (float)i / 65536.0f;
    const int x = (int)(w * f), y = (h - 1) - (int)(h * f);
    const uint16_t grey = (uint16_t)(int)((0.5f * f + 0.5f) * 65535.0f);
    // The tolerance of 1200 levels is about 1.8 % of full scale.
    EXPECT_NEAR(shown[((size_t)y * w + x) * 3 + 1], grey, 1200);
    // Pictures under 3 x 3 draw nothing and still run.
    const Picture16 tiny(2 * 2 * 3, 0);
    EXPECT_TRUE(RunToFresh("RZ_calcPixelToneCalibrate", tiny, 2, 2,
                           ToneRecord(2, 2, {1.0f, 0.5f, 0.5f, 0.5f}, {0, 0, 0.5f, 0.5f, 0.5f}, 1.0f)) ==
                RunToFresh("RZ_calcPixelToneCalibrate", tiny, 2, 2, ToneRecord(2, 2, {1.0f, 0.5f, 0.5f, 0.5f})));
}

// Fills the destination with a left half of 10000 and a right half of 40000 (all channels).
int HalvesStep(unsigned w, unsigned h, unsigned short*, unsigned short* dst, unsigned, unsigned db, RZ_Params*)
{
    // db counts bytes per pixel, so db / 2 is the number of 16-bit values per pixel: 3 for db = 6.
    // The source and the record are ignored.
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x)
            for (unsigned c = 0; c < 3; ++c)
                dst[((size_t)y * w + x) * (db / 2) + c] = x < w / 2 ? 10000 : 40000;
    return 0;
}

TEST_F(CompositeColourTest, PolfilterRunsItsStepsOnOneNeverRefreshedCopy)
{
    const int w = 48, h = 40;
    const Picture16 src = TestPicture(w, h, 7);
    // The six steps, in the order the composite must call them.
    const std::vector<std::string> names = {"RZ_calcPixelLocalContrast",   "RZ_calcPixelSoftContrast",
                                            "RZ_calcPixelLightShadow",     "RZ_calcPixelColorLightShadow",
                                            "RZ_calcPixelGradationLagrange", "RZ_calcPixelautomaticbwpoint"};
    // Expected y values of the local-contrast curve: 0 at both ends and 1 in the middle.
    const float M[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    for (const std::vector<float>& s : {std::vector<float>{0.5f, 0.75f, 0.75f}, {0.9f, 0.0f, 0.2f}, {0.2f, 1.0f, 0.6f}}) {
        SCOPED_TRACE(s[1]);
        // LaunchedRecord carries the launcher's kernel shape (lx, lx_max), which the first step
        // must receive unchanged.
        RZ_Params p = LaunchedRecord("RZ_calcPixelPolfilter", w, h, {{s[0]}, {s[1]}, {s[2]}, kCombo});
        // Geometry set in row 4, after the combo in row 3.
        AddGeometrySet(&p, 4);
        // Row 8 holds a foreign value that must reach all six steps. This shows the steps share
        // one copy of the record that is not reset between them.
        p.p[8][0] = 3.0f;
        SubKernelSpy spy(names);
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelPolfilter", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        ASSERT_EQ(spy.calls.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(spy.calls[i].name, names[i]);
            EXPECT_EQ(spy.calls[i].params.p[8][0], 3.0f) << "foreign row kept, step " << i;
        }
        const RZ_Params& lc = spy.calls[0].params;
        EXPECT_EQ(Ys(lc.p[2]), std::vector<float>(M, M + 6));
        EXPECT_EQ(lc.p[0][0], 1.0f);
        // Local contrast strength is 0.25 + 0.75 s0, which is 0.625 for s0 = 0.5.
        EXPECT_FLOAT_EQ(lc.p[1][0], 0.25f + 0.75f * s[0]);
        EXPECT_EQ(lc.p[3][1], 100.0f);
        // The caller's geometry row reaches this step empty.
        EXPECT_EQ(lc.p[4][0], 0.0f) << "geometry row emptied";
        EXPECT_EQ(lc.lx_max, p.lx_max) << "the launcher's kernel shape";
        EXPECT_EQ(std::memcmp(lc.lx, p.lx, sizeof(p.lx)), 0);
        // Soft contrast strength is 0.5 - 0.15 s0, which is 0.425 for s0 = 0.5.
        EXPECT_FLOAT_EQ(spy.calls[1].params.p[1][0], 0.5f - 0.15f * s[0]);
        const RZ_Params& ls = spy.calls[2].params;
        EXPECT_EQ(std::vector<float>({ls.p[0][0], ls.p[1][0], ls.p[2][0], ls.p[3][0]}),
                  std::vector<float>({1.0f, 0.0f, s[1], 0.5f}));
        const RZ_Params& cls = spy.calls[3].params;
        EXPECT_EQ(cls.p[0][0], s[2]);
        EXPECT_EQ(cls.p[1][0], 0.5f);
        EXPECT_EQ(cls.p[4][1], 100.0f) << "row 4 still holds the light-shadow combo (no refresh)";
        // q = 1 - 0.4 s1 flattens the gradation. For s1 = 0.75, q = 0.7, so point 2 maps to 0.28
        // instead of 0.4.
        const float q = 1.0f - 0.4f * s[1];
        const RZ_Params& g = spy.calls[4].params;
        for (int i = 1; i < 5; ++i)
            EXPECT_FLOAT_EQ(g.p[0][2 * i + 1], 0.2f * (float)i * q) << i;
        // At s1 = 0, q is 1 and every y equals its x.
        if (s[1] == 0.0f) {
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(g.p[0][2 * i + 1], g.p[0][2 * i]) << "identity at Lichter 0";
        }
    }
    // The black and white point step gets the luminance extremes of the picture before it.
    RZ_Params p = LaunchedRecord("RZ_calcPixelPolfilter", w, h, {{0.5f}, {0.75f}, {0.75f}, kCombo});
    SubKernelSpy spy({"RZ_calcPixelautomaticbwpoint"});
    // Replacing the gradation step with HalvesStep fixes the picture the black and white point
    // step follows, so its extremes can be computed here.
    RZ_SetSubKernel("RZ_calcPixelGradationLagrange", HalvesStep);
    Picture16 dst(src.size(), 7);
    ASSERT_EQ(RunKernelByName("RZ_calcPixelPolfilter", w, h, src.data(), dst.data(), 6, 6, &p), 0);
    // Passing nullptr drops the HalvesStep override again.
    RZ_SetSubKernel("RZ_calcPixelGradationLagrange", nullptr);
    ASSERT_EQ(spy.calls.size(), 1u);
    float lo, hi;
    const Picture16 halves = [&] {
        Picture16 pic(src.size());
        // The same halves drawn into a fresh picture give the extremes the step should have
        // received.
        HalvesStep(w, h, nullptr, pic.data(), 6, 6, nullptr);
        return pic;
    }();
    RZ_UI_GetMinMaxLuminance(halves.data(), &lo, &hi, (float)w, (float)h);
    EXPECT_EQ(spy.calls[0].params.lummin, lo);
    EXPECT_EQ(spy.calls[0].params.lummax, hi);
    // The darker half sets the minimum: 10000 levels, about 0.1526.
    EXPECT_NEAR(lo, 10000.0f / 65535.0f, 0.001f);
}

TEST_F(CompositeColourTest, YeartimeInterpolatesTheSeasonAndHandsEachStepTheCallersGeometry)
{
    const int w = 40, h = 32;
    const Picture16 src = TestPicture(w, h, 9);
    // Expected values at days 0, 0.5 and 1: eight palette rows, then the temperature, then the
    // light-shadow strength. Days 0 and 1 share one set.
    const float anchors[3][10] = {{0.25f, 0.28f, 0.3f, 0.4f, 0.5f, 0.5f, 0.46f, 0.4f, 0.28f, 0.1f},
                                  {0.5f, 0.57f, 0.62f, 0.58f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
                                  {0.25f, 0.28f, 0.3f, 0.4f, 0.5f, 0.5f, 0.46f, 0.4f, 0.28f, 0.1f}};
    // Day 0 must match exactly; days 0.5 and 1 get small tolerances.
    const float days[3] = {0.0f, 0.5f, 1.0f}, tolerance[3] = {0.0f, 0.0002f, 0.0012f};
    for (int d = 0; d < 3; ++d) {
        SCOPED_TRACE(days[d]);
        RZ_Params p = KernelRecord(w, h, {{days[d]}, kCombo});
        // The caller's geometry set goes in row 2, after the day row and the combo.
        AddGeometrySet(&p, 2);
        // The copy is taken before the run, because the run changes p's geometry row.
        const RZ_Params before = p;
        SubKernelSpy spy({"RZ_calcPixelColorPalette", "RZ_calcPixelColorTemperature", "RZ_calcPixelLightShadow"});
        Picture16 dst(src.size(), 7);
        ASSERT_EQ(RunKernelByName("RZ_calcPixelYeartime", w, h, src.data(), dst.data(), 6, 6, &p), 0);
        ASSERT_EQ(spy.calls.size(), 3u);
        const RZ_Params &pal = spy.calls[0].params, &temp = spy.calls[1].params, &ls = spy.calls[2].params;
        for (int r = 0; r < 8; ++r)
            EXPECT_NEAR(pal.p[r][0], anchors[d][r], tolerance[d]) << "palette row " << r;
        EXPECT_NEAR(temp.p[0][0], anchors[d][8], tolerance[d]);
        // The temperature's mask curve is flat: every y is 1.
        EXPECT_EQ(Ys(temp.p[1]), std::vector<float>(6, 1.0f));
        EXPECT_NEAR(ls.p[2][0], anchors[d][9], tolerance[d]);
        EXPECT_EQ(ls.p[0][0], 1.0f);
        EXPECT_EQ(ls.p[3][0], 0.5f);
        // Each step gets the caller's geometry bytes as saved before the run.
        EXPECT_EQ(std::memcmp(pal.p[9], before.p[2], sizeof(before.p[2])), 0);
        EXPECT_EQ(std::memcmp(temp.p[3], before.p[2], sizeof(before.p[2])), 0);
        EXPECT_EQ(std::memcmp(ls.p[5], before.p[2], sizeof(before.p[2])), 0);
        // The caller's row is prepared once.
        RZ_Params once = before;
        RZ_calcPrepareGeometry(w, h, 2, &once);
        // Preparing the saved record once gives exactly the row and flag the run left in p.
        EXPECT_EQ(std::memcmp(p.p[2], once.p[2], sizeof(once.p[2])), 0);
        EXPECT_EQ(p.geometry_needed, once.geometry_needed);
    }
}

TEST_F(CompositeColourTest, CompositesBlendTheirScratchPictureWithTheSource)
{
    const int w = 36, h = 30;
    const Picture16 src = TestPicture(w, h, 11);
    const std::vector<std::pair<const char*, RZ_Params>> cases = {
        {"RZ_calcPixelToneCalibrate", ToneRecord(w, h, {0.9f, 0.2f, 0.6f, 0.7f})},
        {"RZ_calcPixelPolfilter", LaunchedRecord("RZ_calcPixelPolfilter", w, h, {{0.5f}, {0.75f}, {0.75f}, kCombo})},
        {"RZ_calcPixelYeartime", KernelRecord(w, h, {{0.3f}, kCombo})}};
    // Combo row of each composite: ToneCalibrate 7, Polfilter 3, Yeartime 1.
    const int comboRows[3] = {7, 3, 1};
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        const Picture16 effect = RunToFresh(cases[i].first, src, w, h, cases[i].second);
        // The settings must change the picture, or the blend checks below prove nothing.
        EXPECT_FALSE(effect == src);
        RZ_Params zero = cases[i].second;
        SetCombo(&zero, comboRows[i], 0, 0.0f);
        // Opacity 0 must return the source, apart from the level round trip.
        const Picture16 back = RunToFresh(cases[i].first, src, w, h, zero);
        for (size_t k = 0; k < src.size(); ++k)
            ASSERT_EQ(back[k], RoundTrip(src[k])) << k;
        RZ_Params half = cases[i].second;
        SetCombo(&half, comboRows[i], 0, 50.0f);
        // Opacity 50 must equal source and effect composed at 0.5; every seventh value is checked.
        const Picture16 mixed = RunToFresh(cases[i].first, src, w, h, half);
        for (size_t k = 0; k < src.size(); k += 7)
            ASSERT_EQ(mixed[k], Compose(src[k], effect[k] * K, 0, 0.5f, 1.0f)) << k;
        // 1 and 8 threads, in place and into a separate picture, with a blend and geometry.
        RZ_Params full = cases[i].second;
        SetCombo(&full, comboRows[i], 1, 70.0f);
        // The geometry set goes in the row after the combo.
        AddGeometrySet(&full, comboRows[i] + 1);
        RZ_Params prepared;
        RunEverywhere(cases[i].first, w, h, src, full, &prepared);
    }
}

TEST_F(CompositeColourTest, FailuresAndCancelLeaveTheDestination)
{
    const int w = 32, h = 28;
    const Picture16 src = TestPicture(w, h, 13);
    ExpectFailuresLeaveDestination("RZ_calcPixelToneCalibrate", w, h, src, ToneRecord(w, h, {0.9f, 0.2f, 0.6f, 0.7f}),
                                   {"RZ_calcPixelColorGradation", "RZ_calcPixelGradationLagrange"}, 2);
    // Polfilter here blends with mode 1 at opacity 80.
    ExpectFailuresLeaveDestination(
        "RZ_calcPixelPolfilter", w, h, src,
        LaunchedRecord("RZ_calcPixelPolfilter", w, h, {{0.5f}, {0.75f}, {0.75f}, {1.0f, 80.0f}}),
        {"RZ_calcPixelLocalContrast", "RZ_calcPixelSoftContrast", "RZ_calcPixelLightShadow",
         "RZ_calcPixelColorLightShadow", "RZ_calcPixelGradationLagrange", "RZ_calcPixelautomaticbwpoint"},
        2);
    ExpectFailuresLeaveDestination("RZ_calcPixelYeartime", w, h, src, KernelRecord(w, h, {{0.3f}, kCombo}),
                                   {"RZ_calcPixelColorPalette", "RZ_calcPixelColorTemperature",
                                    "RZ_calcPixelLightShadow"},
                                   1);
    // ToneCalibrate reports its whole span also when its buffers cannot be had.
    testsupport::ProgressRecorder recorder;
    // The next allocation fails, so ToneCalibrate cannot get its buffers and must return
    // RZ_ERR_NOMEMORY.
    RZ_FrameFailNextAllocations(1);
    Picture16 dst(src.size(), 7);
    RZ_Params p = ToneRecord(w, h, {0.9f, 0.2f, 0.6f, 0.7f});
    EXPECT_EQ(RunReporting("RZ_calcPixelToneCalibrate", w, h, src.data(), dst.data(), &p), RZ_ERR_NOMEMORY);
    // 0 switches the failure injection off again.
    RZ_FrameFailNextAllocations(0);
    ASSERT_FALSE(recorder.Reports().empty());
    // The last progress report still reaches 1.0.
    EXPECT_EQ(recorder.Reports().back().second, 1.0f);
    // The destination keeps its fill of 7 everywhere.
    EXPECT_TRUE(dst == Picture16(src.size(), 7));
}

}  // namespace
