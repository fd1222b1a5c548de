// The RAW kernel chain on one picture (recording launcher): which kernels run, in which
// order, with which rows and progress; the engine settings around a run; cancel.
#include <gtest/gtest.h>

#include "engine/core/RZ_settings.h"
#include "model/exposureseries.h"
#include "postprocessingtestsupport.h"
#include "rawadjusttestsupport.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using rawtest::AllActive;
using rawtest::Neutral;

// Fixture for single runs of CalcRAWAdjustOnBuffer. SetUp routes every kernel launch to the
// recording launcher and saves the panorama mode, the kernel-output flag and the luminance
// coefficients. TearDown puts those three back and clears the cancel request, so a test may change
// any of them without affecting the next test.
class RawChain : public ::testing::Test
{
protected:
    pptest::RecordingLauncher launcher;
    CExposureSeries series{false};
    // destination starts with 7 in every element, so a test can tell an untouched buffer from one
    // the run wrote.
    std::vector<unsigned short> source, destination;
    int m_panorama = 0, m_output = 0;
    // The red, green and blue luminance coefficients as they were before the test.
    float m_lum[3] = {};

    // 24 x 16 pixels with three channels each gives 1152 values per buffer.
    static constexpr unsigned kW = 24, kH = 16;

    void SetUp() override
    {
        // EnsureApplication comes first, before any engine setting is read.
        modeltest::EnsureApplication();
        CPostProcessing::SetLauncher(&launcher);
        m_panorama = RZ_UI_GetPanoramaMode();
        m_output = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_GetLuminanzConvRGB(&m_lum[0], &m_lum[1], &m_lum[2]);
        // A cancel request left over from elsewhere would stop the first kernel of the test's run.
        RZ_UI_SetIsCalculatingCancelRequest(0);
        series.m_uiWidth = kW * 2;  // the picture is a half-size preview of the series
        series.m_uiHeight = kH * 2;
        source.resize(kW * kH * 3);
        // The values vary: i = 1 gives 1611, and i = 100 gives 1000 + 61100 % 50000 = 12100. All
        // stay between 1000 and 50999, so a plain copy, a changed pixel and an untouched buffer
        // can be told apart.
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = (unsigned short)(1000 + (i * 611) % 50000);
        destination.assign(source.size(), 7);
    }
    void TearDown() override
    {
        // The launcher is unhooked before the fixture member it points to is destroyed.
        CPostProcessing::SetLauncher(nullptr);
        RZ_UI_SetPanoramaMode(m_panorama);
        RZ_UI_SetShowExecuteKernelOutput(m_output);
        RZ_UI_SetLuminanzConvRGB(m_lum[0], m_lum[1], m_lum[2]);
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }

    // Runs the chain on the fixture's buffers with progress category 22. The defaults (offset 0,
    // span factor 1, start divisor 1, default run options) map the chain's progress onto the whole
    // range from 0 to 1.
    int Run(const RZ_RAWADJUST_DATA& r, float offset = 0.0f, float spanFactor = 1.0f,
            float startDivisor = 1.0f, CExposureSeries::SRawAdjustRun run = {})
    {
        // The run prints to stdout; the output is captured and thrown away to keep the test log
        // short.
        testing::internal::CaptureStdout();
        const int result = series.CalcRAWAdjustOnBuffer(r, kW, kH, source.data(), destination.data(),
                                                        22, offset, spanFactor, startDivisor, run);
        testing::internal::GetCapturedStdout();
        return result;
    }
};

// A record with nothing to do must copy source to destination without launching a kernel and
// report progress 1. It must also leave the kernel-output flag and the panorama mode as they were,
// although the record's panorama switch is on.
TEST_F(RawChain, NeutralRecordLaunchesNothingAndCopies)
{
    RZ_UI_SetShowExecuteKernelOutput(1);
    RZ_UI_SetPanoramaMode(0);
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetSwitch(RZ_RAWSWITCH_PANORAMA_MODE, true);
    EXPECT_EQ(Run(r), CExposureSeries::kRawAdjustDone);
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_EQ(destination, source);
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 1.0f);
    EXPECT_EQ(RZ_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_EQ(RZ_UI_GetPanoramaMode(), 0);

    // Values closer than 0.001 to neutral, and equal white-balance channels at any level.
    r.SetValue(RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 0.3485f);
    for (int c = RZ_RAWVALUE_WHITEBALANCE_RED; c <= RZ_RAWVALUE_WHITEBALANCE_BLUE; ++c)
        r.SetValue(c, 0.4f);
    r.SetValue(RZ_RAWVALUE_DISTORTION_VERTICAL, 0.5005f);
    // launches is not cleared, so the check after this run covers both runs.
    Run(r);
    EXPECT_TRUE(launcher.launches.empty());
}

// The record's panorama switch reaches the launch (panoramaMode 1), and the kernel-output flag
// reads 0 while a kernel runs. Both global settings are back to their earlier values once the run
// ends.
TEST_F(RawChain, SettingsDuringTheRunAndRestoredAfterIt)
{
    RZ_UI_SetShowExecuteKernelOutput(1);
    RZ_UI_SetPanoramaMode(0);
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetSwitch(RZ_RAWSWITCH_PANORAMA_MODE, true);
    r.SetValue(RZ_RAWVALUE_FX_SEPIA, 0.5f);
    int outputDuring = -1;
    // The act callback runs inside each launch, so it sees the settings as they are during the
    // run.
    launcher.act = [&](const std::string&, unsigned short*, unsigned, unsigned) {
        outputDuring = RZ_UI_GetShowExecuteKernelOutput();
    };
    Run(r);
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].panoramaMode, 1);
    EXPECT_EQ(outputDuring, 0);
    EXPECT_EQ(RZ_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(RZ_UI_GetShowExecuteKernelOutput(), 1);
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 1.0f);
}

// Chain order, weights and half spans of a record with every adjustment active.
TEST_F(RawChain, EveryStepInTableOrderWithItsProgress)
{
    // AllActive switches every step on, so the run must launch all 39 kernels in exactly this
    // order.
    RZ_RAWADJUST_DATA r = AllActive();
    const float Q = r.Value(RZ_RAWVALUE_DENOISE_QUALITY);
    // Both noise passes and the sharpen step scale with quality. At Q = 1 the factor 3Q + 0.1 is
    // 3.1, giving wN = 3086.98 and wS = 2103.66.
    const float wN = (3 * Q + 0.1f) * 995.8f, wS = (3 * Q + 0.1f) * 678.6f;
    struct Step {
        const char* name;
        float weight;
        // half: the step's span is only half its weight share, yet the following step still starts
        // after its full weight.
        bool half;
    };
    const Step expected[] = {
        {"DeNoiseColor", 341.2f, false},    {"DeNoiseLumHD", 0.75f * wN, false},
        {"DeNoiseLumHD", 0.25f * wN, false}, {"ColorClouds", 1285.4f, false},
        {"DeNoiseBanding", 1360.8f, false}, {"LocalContrast", 525.05f, false},
        {"LocalContrast", 525.05f, false},  {"DeNoiseMedian", 208.7f, false},
        {"ColorTemperature", 24.7f, false}, {"Whitebalance", 14.5f, false},
        {"ChromaticZoom", 130.0f, false},   {"ChromaticAberration", 660.1f, false},
        {"ColorBalance", 17.7f, false},     {"BWcorrection", 138.6f, false},
        {"WeighedBW", 16.8f, false},        {"HighlightRecover", 131.0f, false},
        {"BasicTools", 72.9f, false},       {"DynamicLuminance", 110.5f, false},
        {"LightShadow", 62.4f, false},      {"BalanceShadowLight", 53.3f, false},
        {"manualbwpoint", 9.4f, false},     {"LocalContrast", 845.1f, false},
        {"LocalContrast", 496.2f, false},   {"ColorVibrance", 65.8f, false},
        {"ColorIntensity", 35.4f, false},   {"ColorPalette", 149.1f, false},
        {"ColorLightShadow", 32.8f, false}, {"Vignette", 68.4f, false},
        {"RAWGeometry", 361.2f, false},     {"ReduceFog", 219.5f, false},
        {"GaussSmooth", 181.7f, true},      {"GaussAura", 211.5f, true},
        {"Sepia", 10.2f, false},            {"AddGrain", 41.9f, true},
        {"TiltGamma", 37.3f, false},        {"TiltGamma", 37.3f, false},
        {"TiltGamma", 37.3f, false},        {"TiltGamma", 37.3f, false},
        {"HDLumSharpen", wS, false},
    };
    // The first step starts at 0.2 + 0/4 = 0.2. Starts are compressed by the divisor and spans by
    // the span factor, independently of each other.
    const float offset = 0.2f, spanFactor = 0.35f, divisor = 4.0f;
    Run(r, offset, spanFactor, divisor);
    ASSERT_EQ(launcher.launches.size(), 39u);
    // W sums the full weights, half steps included, so done / W reaches 1 only after the last
    // step.
    double W = 0;
    for (const Step& s : expected)
        W += s.weight;
    double done = 0;
    for (size_t i = 0; i < 39; ++i) {
        const pptest::SLaunch& l = launcher.launches[i];
        EXPECT_EQ(l.name, std::string("RZ_calcPixel") + expected[i].name) << "step " << i + 1;
        // Step i starts at the offset plus the weight finished before it, as a share of W, divided
        // by the divisor.
        EXPECT_NEAR(l.start, offset + (done / W) / divisor, 1e-5) << "step " << i + 1;
        const double share = expected[i].half ? expected[i].weight / 2 : expected[i].weight;
        EXPECT_NEAR(l.span, spanFactor * share / W, 1e-6) << "step " << i + 1;
        EXPECT_EQ(l.category, 22);
        // Every kernel reads and writes the same buffer.
        EXPECT_TRUE(l.sourceIsDestination);
        // 0.5 is the picture width 24 over the series width 48 set in SetUp.
        EXPECT_NEAR(l.params.previewscalingfactor, 0.5f, 1e-6);
        // Half steps add their full weight here, matching the start formula above.
        done += expected[i].weight;
    }
}

// One checked parameter. Set value `value` to `set` on a neutral record and run. Then compare
// element `element` of row `row` in the parameter block of the `occurrence`-th launch of `kernel`
// with `expected`.
struct RowCase {
    const char* what;
    int value;          // value to set (with `set`), -1 none
    float set;
    const char* kernel; // launch checked (its `occurrence`-th)
    int occurrence;
    // row and element index params.p of the recorded launch.
    int row, element;
    float expected;
};

// Rows of single steps with non-neutral values.
TEST_F(RawChain, StepRows)
{
    // Worked expected values: vignette 0.75 gives 0.5 + 0.35 x 0.3536 ≈ 0.6237, and sharpen 0.5
    // gives √0.5 x 0.5 ≈ 0.3536. Noise 0.5 gives 0.4353 x 0.7071 ≈ 0.3078 for the first pass, and
    // a third of that, ≈ 0.1026, for the second.
    const RowCase cases[] = {
        {"vignette 1", RZ_RAWVALUE_DISTORTION_VIGNETTE, 1.0f, "Vignette", 0, 0, 0, 0.85f},
        {"vignette 0", RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.0f, "Vignette", 0, 0, 0, 0.15f},
        {"vignette 0.75", RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.75f, "Vignette", 0, 0, 0,
         0.5f + 0.35f * std::pow(0.5f, 1.5f)},
        {"vignette centre", RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.75f, "Vignette", 0, 3, 1, 0.5f},
        {"vignette white", RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.75f, "Vignette", 0, 4, 4, 1.0f},
        {"vignette layer", RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.75f, "Vignette", 0, 5, 1, 100.0f},
        {"dyn 0.75 opacity", RZ_RAWVALUE_EXPOSE_DYN_BRIGHTNESS, 0.75f, "DynamicLuminance", 0, 2, 1, 50.0f},
        {"dyn 0.25 opacity", RZ_RAWVALUE_EXPOSE_DYN_BRIGHTNESS, 0.25f, "DynamicLuminance", 0, 2, 1, 50.0f},
        {"dyn 1 opacity", RZ_RAWVALUE_EXPOSE_DYN_BRIGHTNESS, 1.0f, "DynamicLuminance", 0, 2, 1, 100.0f},
        {"dyn value", RZ_RAWVALUE_EXPOSE_DYN_BRIGHTNESS, 0.25f, "DynamicLuminance", 0, 0, 0, 0.25f},
        {"temperature", RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 0.7f, "ColorTemperature", 0, 0, 0, 0.7f},
        {"temperature curve", RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 0.7f, "ColorTemperature", 0, 1, 11, 1.0f},
        {"temperature layer", RZ_RAWVALUE_WHITEBALANCE_TEMPERATURE, 0.7f, "ColorTemperature", 0, 2, 1, 100.0f},
        {"white balance red", RZ_RAWVALUE_WHITEBALANCE_RED, 0.3f, "Whitebalance", 0, 0, 2, 0.3f},
        {"white balance green", RZ_RAWVALUE_WHITEBALANCE_RED, 0.3f, "Whitebalance", 0, 0, 3, 1.0f},
        {"colour balance cr", RZ_RAWVALUE_COLORBALANCE_CR, 0.9f, "ColorBalance", 0, 0, 0, 0.7f},
        {"colour balance yb", RZ_RAWVALUE_COLORBALANCE_YB, 0.1f, "ColorBalance", 0, 2, 0, 0.3f},
        {"bw black mg", RZ_RAWVALUE_COLORBALANCE_BLACK_MG, 0.8f, "BWcorrection", 0, 6, 0, 0.8f},
        {"bw white", RZ_RAWVALUE_COLORBALANCE_BLACK_MG, 0.8f, "BWcorrection", 0, 0, 0, 0.5f},
        {"palette cyan", RZ_RAWVALUE_PALETTE_CYAN, 0.9f, "ColorPalette", 0, 4, 0, 0.9f},
        {"palette layer", RZ_RAWVALUE_PALETTE_CYAN, 0.9f, "ColorPalette", 0, 8, 1, 100.0f},
        {"basic contrast", RZ_RAWVALUE_EXPOSE_CONTRAST, 0.8f, "BasicTools", 0, 1, 0, 0.8f},
        {"basic gamma", RZ_RAWVALUE_EXPOSE_GAMMA, 0.9f, "BasicTools", 0, 2, 0, 0.7f},
        {"light", RZ_RAWVALUE_EXPOSE_LIGHTS, 0.8f, "LightShadow", 0, 2, 0, 0.8f},
        {"shadow", RZ_RAWVALUE_EXPOSE_SHADOWS, 0.2f, "LightShadow", 0, 3, 0, 0.2f},
        {"white point", RZ_RAWVALUE_EXPOSE_WHITEPOINT, 0.8f, "manualbwpoint", 0, 1, 0, 0.8f},
        {"smooth", RZ_RAWVALUE_DENOISE_SMOOTH, 1.0f, "LocalContrast", 1, 1, 0, 0.0625f},
        {"hot pixel curve", RZ_RAWVALUE_DENOISE_HOTPIXEL, 0.3f, "DeNoiseMedian", 0, 1, 3, 0.8f},
        {"clarity strength", RZ_RAWVALUE_DETAIL_CLARITY, 0.8f, "LocalContrast", 0, 1, 0, 0.8f},
        {"clarity curve y1", RZ_RAWVALUE_DETAIL_CLARITY, 0.8f, "LocalContrast", 0, 2, 3, 0.625f},
        {"micro-detail p0", RZ_RAWVALUE_DETAIL_MICRODETAIL, 0.1f, "LocalContrast", 0, 0, 0, 0.1f},
        {"fog", RZ_RAWVALUE_FX_FOG, 0.4f, "ReduceFog", 0, 0, 0, 0.4f},
        {"blur", RZ_RAWVALUE_FX_GAUSS_BLUR, 0.25f, "GaussSmooth", 0, 0, 0, 0.125f},
        {"blur opacity", RZ_RAWVALUE_FX_GAUSS_BLUR, 0.25f, "GaussSmooth", 0, 1, 1, 25.0f},
        {"aura", RZ_RAWVALUE_FX_AURA, 0.5f, "GaussAura", 0, 2, 0, 0.1f},
        {"sepia curve", RZ_RAWVALUE_FX_SEPIA, 0.7f, "Sepia", 0, 0, 7, 0.7f},
        {"sepia colour", RZ_RAWVALUE_FX_SEPIA, 0.7f, "Sepia", 0, 1, 3, 192.0f / 255.0f},
        {"grain", RZ_RAWVALUE_FX_GRAIN, 0.3f, "AddGrain", 0, 0, 0, 0.3f},
        {"nd bottom value", RZ_RAWVALUE_FX_ND_BOTTOM, 0.9f, "TiltGamma", 0, 0, 0, 0.9f},
        {"nd bottom line", RZ_RAWVALUE_FX_ND_BOTTOM, 0.9f, "TiltGamma", 0, 2, 1, 0.0f},
        {"nd left line", RZ_RAWVALUE_FX_ND_LEFT, 0.9f, "TiltGamma", 0, 2, 0, 1.0f},
        {"nd right line", RZ_RAWVALUE_FX_ND_RIGHT, 0.9f, "TiltGamma", 0, 2, 3, 0.75f},
        {"ca zoom blue", RZ_RAWVALUE_COLOR_CA_BLUE, 0.7f, "ChromaticZoom", 0, 1, 0, 0.7f},
        {"ca zoom centre", RZ_RAWVALUE_COLOR_CA_BLUE, 0.7f, "ChromaticZoom", 0, 4, 1, 0.5f},
        {"geometry lens", RZ_RAWVALUE_DISTORTION_LENS, 0.7f, "RAWGeometry", 0, 0, 0, 0.7f},
        {"geometry zoom", RZ_RAWVALUE_DISTORTION_ZOOM, 0.3f, "RAWGeometry", 0, 4, 0, -0.2f},
        {"geometry scroll v", RZ_RAWVALUE_DISTORTION_SCROLLV, 0.3f, "RAWGeometry", 0, 6, 1, 0.3f},
        {"geometry trapez v", RZ_RAWVALUE_DISTORTION_TRAPEZV, 0.3f, "RAWGeometry", 0, 9, 1, 0.7f},
        {"geometry stretch h", RZ_RAWVALUE_DISTORTION_STRETCHH, 0.2f, "RAWGeometry", 0, 9, 3, 0.8f},
        {"geometry autofit", RZ_RAWVALUE_DISTORTION_ROTATE, 0.6f, "RAWGeometry", 0, 8, 0, 1.0f},
        {"sharpen", RZ_RAWVALUE_DENOISE_SHARPEN, 0.5f, "HDLumSharpen", 0, 0, 0,
         std::sqrt(0.5f) * 0.5f},
        {"noise first pass", RZ_RAWVALUE_DENOISE_NOISE, 0.5f, "DeNoiseLumHD", 0, 0, 0,
         std::pow(0.5f, 1.2f) * std::sqrt(0.5f)},
        {"noise second pass", RZ_RAWVALUE_DENOISE_NOISE, 0.5f, "DeNoiseLumHD", 1, 0, 0,
         std::pow(0.5f, 1.2f) * 0.33333f * std::sqrt(0.5f)},
    };
    for (const RowCase& c : cases) {
        // Each case starts from a fresh neutral record, so only its own value is away from
        // neutral.
        RZ_RAWADJUST_DATA r = Neutral();
        if (c.value >= 0)
            r.SetValue(c.value, c.set);
        // Clearing keeps Of() to the launches of this case's run.
        launcher.launches.clear();
        Run(r);
        const auto of = launcher.Of(std::string("RZ_calcPixel") + c.kernel);
        // Checks that the wanted launch exists before indexing it; "smooth", for example, reads
        // the second LocalContrast launch.
        ASSERT_GT((int)of.size(), c.occurrence) << c.what;
        EXPECT_NEAR(of[c.occurrence].params.p[c.row][c.element], c.expected, 1e-4) << c.what;
    }
}

// At quality 1, the first noise pass and the sharpen step carry strength 1 in p[1][0], and the
// second noise pass carries 0.5.
TEST_F(RawChain, QualityOneCapsTheStrengths)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_DENOISE_QUALITY, 1.0f);
    r.SetValue(RZ_RAWVALUE_DENOISE_NOISE, 0.5f);
    r.SetValue(RZ_RAWVALUE_DENOISE_SHARPEN, 0.5f);
    Run(r);
    const auto noise = launcher.Of("RZ_calcPixelDeNoiseLumHD");
    ASSERT_EQ(noise.size(), 2u);
    EXPECT_EQ(noise[0].params.p[1][0], 1.0f);
    EXPECT_EQ(noise[1].params.p[1][0], 0.5f);
    const auto sharpen = launcher.Of("RZ_calcPixelHDLumSharpen");
    ASSERT_EQ(sharpen.size(), 1u);
    EXPECT_EQ(sharpen[0].params.p[1][0], 1.0f);
    // Weights: 0.75 wN, 0.25 wN and wS with wN = 3.1 x 995.8, wS = 3.1 x 678.6.
    const float wN = 3.1f * 995.8f, wS = 3.1f * 678.6f;
    // The spans assume the two noise passes and the sharpen step make up the whole chain, so W =
    // 3086.98 + 2103.66 = 5190.64. The first noise span is then 2315.24 / 5190.64 ≈ 0.4460, and
    // the sharpen span is ≈ 0.4053.
    EXPECT_NEAR(noise[0].span, 0.75f * wN / (wN + wS), 1e-5);
    EXPECT_NEAR(sharpen[0].span, wS / (wN + wS), 1e-5);
}

// Brilliance launches only WeighedBW and blends its output into the picture with weight √B. At B =
// 0.25 the weight is 0.5, so 20000 and the kernel's 40000 give 20000 + 0.5 x 20000 = 30000. At B =
// 1 the kernel's value is kept as it is.
TEST_F(RawChain, BrillianceBlendsWithTheSquareRootWeight)
{
    for (float b : {0.25f, 1.0f}) {
        RZ_RAWADJUST_DATA r = Neutral();
        r.SetValue(RZ_RAWVALUE_EXPOSE_BRILLIANCE, b);
        // source is refilled flat on each pass, so both the blend and the average luminance are
        // known numbers.
        std::fill(source.begin(), source.end(), (unsigned short)20000);
        launcher.launches.clear();
        // The fake kernel writes 40000 into every value of the buffer it receives.
        launcher.act = [](const std::string&, unsigned short* d, unsigned w, unsigned h) {
            std::fill(d, d + (size_t)w * h * 3, (unsigned short)40000);
        };
        Run(r);
        ASSERT_EQ(launcher.Names(), std::vector<std::string>{"RZ_calcPixelWeighedBW"});
        EXPECT_EQ(destination[0], b == 1.0f ? 40000 : 30000) << b;
        EXPECT_EQ(destination.back(), b == 1.0f ? 40000 : 30000) << b;
        // p[0] = L^1.5 x B with the picture's average luminance (flat 20000 / 65535).
        EXPECT_NEAR(launcher.launches[0].params.p[0][0], std::pow(20000.0f / 65535.0f, 1.5f) * b, 2e-3);
    }
}

// Each distortion value has its own threshold. Lens at 0.5005 and rotate at 0.5002 already count
// as active, while vertical at 0.5005 does not and at 0.502 does. Vignette, even at 0.9, does not
// make the distortion active.
TEST_F(RawChain, GeometryThresholds)
{
    struct Case {
        int value;
        float v;
        bool active;
    } cases[] = {
        {RZ_RAWVALUE_DISTORTION_LENS, 0.5005f, true},
        {RZ_RAWVALUE_DISTORTION_ROTATE, 0.5002f, true},
        {RZ_RAWVALUE_DISTORTION_VERTICAL, 0.5005f, false},
        {RZ_RAWVALUE_DISTORTION_VERTICAL, 0.502f, true},
        {RZ_RAWVALUE_DISTORTION_STRETCHV, 0.498f, true},
        {RZ_RAWVALUE_DISTORTION_VIGNETTE, 0.9f, false},
        {RZ_RAWVALUE_DISTORTION_SCROLLV, 0.1f, true},
    };
    for (const Case& c : cases) {
        RZ_RAWADJUST_DATA r = Neutral();
        r.SetValue(c.value, c.v);
        EXPECT_EQ(CExposureSeries::IsRAWAdjustDistortionActive(r), c.active) << c.value << " " << c.v;
    }
    // Turning autofit off while every value is neutral leaves the distortion inactive.
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetSwitch(RZ_RAWSWITCH_DISTORTION_AUTOFIT, false);
    EXPECT_FALSE(CExposureSeries::IsRAWAdjustDistortionActive(r));
}

// 1200 x 800 shrinks to about 180 x 120, keeping the ratio 1.5, and 1600 x 1200 shrinks to 160 x
// 120. 160 x 900 and 100 x 100 come back unchanged.
TEST_F(RawChain, MinimumSize)
{
    unsigned w = 0, h = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(1200, 800, &w, &h);
    EXPECT_NEAR((int)w, 180, 1);
    EXPECT_NEAR((int)h, 120, 1);
    CExposureSeries::CalcRAWAdjustMinimumSize(1600, 1200, &w, &h);
    EXPECT_EQ(w, 160u);
    EXPECT_EQ(h, 120u);
    CExposureSeries::CalcRAWAdjustMinimumSize(160, 900, &w, &h);
    EXPECT_EQ(w, 160u);
    EXPECT_EQ(h, 900u);
    // A null height pointer is accepted; only the width is written.
    CExposureSeries::CalcRAWAdjustMinimumSize(100, 100, &w, nullptr);
    EXPECT_EQ(w, 100u);
}

// Sepia and grain are both active, and the fake kernel requests a cancel during the first launch,
// so the second kernel never runs. destination keeps its 7s even though the kernel wrote 123 into
// the buffer it was given.
TEST_F(RawChain, CancelLeavesTheDestinationAlone)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_FX_SEPIA, 0.5f);
    r.SetValue(RZ_RAWVALUE_FX_GRAIN, 0.5f);
    launcher.act = [](const std::string&, unsigned short* d, unsigned w, unsigned h) {
        std::fill(d, d + (size_t)w * h * 3, (unsigned short)123);
        RZ_UI_SetIsCalculatingCancelRequest(1);
    };
    std::vector<unsigned short> before = source;
    EXPECT_EQ(Run(r), CExposureSeries::kRawAdjustCancelled);
    EXPECT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(destination, std::vector<unsigned short>(source.size(), 7));
    // In place: the picture keeps its pixels.
    RZ_UI_SetIsCalculatingCancelRequest(0);
    launcher.launches.clear();
    testing::internal::CaptureStdout();
    series.CalcRAWAdjustOnBuffer(r, kW, kH, source.data(), source.data(), 22, 0, 1, 1, {});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(source, before);
    // After a cancelled run, the panorama mode is back to the value saved in SetUp.
    EXPECT_EQ(RZ_UI_GetPanoramaMode(), m_panorama);
}

// The fake kernel maps each value v to v / 2 + 5. A run with source as destination must give the
// same values as a run into a separate buffer, and those values must differ from the source.
TEST_F(RawChain, InPlaceEqualsSeparateBuffers)
{
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_FX_SEPIA, 0.5f);
    launcher.act = [](const std::string&, unsigned short* d, unsigned w, unsigned h) {
        for (size_t i = 0; i < (size_t)w * h * 3; ++i)
            d[i] = (unsigned short)(d[i] / 2 + 5);
    };
    Run(r);
    std::vector<unsigned short> inPlace = source;
    testing::internal::CaptureStdout();
    series.CalcRAWAdjustOnBuffer(r, kW, kH, inPlace.data(), inPlace.data(), 22, 0, 1, 1, {});
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(inPlace, destination);
    EXPECT_NE(inPlace, source);
}

TEST_F(RawChain, PreviewRunRestoresTheLuminanceCoefficients)
{
    // These coefficients differ from what the picture would give automatically.
    RZ_UI_SetLuminanzConvRGB(0.2f, 0.7f, 0.1f);
    for (size_t i = 0; i < source.size(); i += 3)
        source[i] = 60000;  // a red picture: automatic coefficients differ from the ones set
    RZ_RAWADJUST_DATA r = Neutral();
    r.SetValue(RZ_RAWVALUE_FX_SEPIA, 0.5f);
    // First run: automatic luminance with restore on. The coefficients set before the run must be
    // back afterwards.
    CExposureSeries::SRawAdjustRun run;
    run.bAutoLuminance = true;
    run.bRestoreLuminance = true;
    Run(r, 0, 1, 1, run);
    float l[3];
    RZ_UI_GetLuminanzConvRGB(&l[0], &l[1], &l[2]);
    EXPECT_FLOAT_EQ(l[0], 0.2f);
    EXPECT_FLOAT_EQ(l[1], 0.7f);
    EXPECT_FLOAT_EQ(l[2], 0.1f);
    // The series run leaves them as refreshed last (here the option's weights).
    run.bAutoLuminance = false;
    run.bRestoreLuminance = false;
    run.fLuminanceR = 0.5f;
    run.fLuminanceG = 0.25f;
    run.fLuminanceB = 0.25f;
    Run(r, 0, 1, 1, run);
    RZ_UI_GetLuminanzConvRGB(&l[0], &l[1], &l[2]);
    EXPECT_NEAR(l[0], 0.5f, 1e-6);
    EXPECT_NEAR(l[2], 0.25f, 1e-6);
    // The run's record carries the coefficients found at its start.
    EXPECT_NEAR(launcher.launches.back().params.lumr, 0.2f, 1e-6);
}

}  // namespace
