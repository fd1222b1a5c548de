// Whole-image assistant sequences of a post-processing run (optimiser, film type, colour
// toning), with a recording launcher: which kernels run, with which rows and progress.

#include "postprocessingtestsupport.h"

#include "engine/core/RZ_estimates.h"
#include "model/filmtypetable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using pptest::SLaunch;

namespace {

class Assistants : public pptest::PostProcessingTest {
protected:
    // A full run of an empty chain over a 260 x 260 picture with the panels.
    void Run(const SPostProcessingPanels& panels, bool preview = false)
    {
        Buffers(260, 260, preview);
        CPostProcessing preset;
        preset.SetPanelSettings(panels);
        preset.Process(260, 260, preview);
    }
};

// y values of the six-point curve in a row.
std::vector<float> CurveY(const RZ_Params& p, int row)
{
    std::vector<float> y;
    for (int i = 0; i < 6; ++i)
        y.push_back(p.p[row][2 * i + 1]);
    return y;
}

TEST_F(Assistants, OptimizerAllOffLaunchesNothing)
{
    SPostProcessingPanels panels;
    panels.iOptimizerType = 3;
    Run(panels);
    EXPECT_TRUE(launcher.launches.empty());
    EXPECT_TRUE(host.optimizerValues.empty());
}

TEST_F(Assistants, SharpnessAloneSpansItsWholeCategory)
{
    SPostProcessingPanels panels;
    panels.bOptimize[eOPT_SHARPEN] = true;
    panels.fOptimizerOpacity = 0.8f;
    panels.fOptimizeTrend[eOPT_SHARPEN] = 0.1f;
    Run(panels);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelMaskHDLumSharpen"}));
    const SLaunch& l = launcher.launches[0];
    EXPECT_EQ(l.category, 13);
    EXPECT_FLOAT_EQ(l.start, 0.0f);
    EXPECT_FLOAT_EQ(l.span, 1.0f);
    ASSERT_EQ(host.optimizerValues.size(), 1u);
    EXPECT_EQ(host.optimizerValues[0].first, eOPT_SHARPEN);
    const float h = host.optimizerValues[0].second;
    EXPECT_FLOAT_EQ(l.params.p[0][0], std::min(1.0f, h + 0.1f));
    EXPECT_FLOAT_EQ(l.params.p[1][0], 0.112f);
    EXPECT_FLOAT_EQ(l.params.p[2][0], 0.75f);
    EXPECT_FLOAT_EQ(l.params.p[3][0], 0.1f);
    EXPECT_FLOAT_EQ(l.params.p[4][0], 0.5f);
    EXPECT_EQ(CurveY(l.params, 7), std::vector<float>(6, 0.8f));
    EXPECT_FLOAT_EQ(l.params.p[8][1], 100.0f);
    // Sharpness never runs in a preview.
    launcher.launches.clear();
    Run(panels, true);
    EXPECT_TRUE(launcher.launches.empty());
}

TEST_F(Assistants, CoolProfileAddsColourTemperatureAfterDynamics)
{
    SPostProcessingPanels panels;
    panels.iOptimizerType = 1;  // "natürlich kühl", profile code 10
    panels.bOptimize[eOPT_COLOR] = true;
    Run(panels);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelColorVibrance",
                                                          "RZ_calcPixelColorTemperature"}));
    const float v = launcher.launches[0].params.p[0][0];
    const float d = host.optimizerValues.at(0).second;
    EXPECT_FLOAT_EQ(v, 0.6f * d + 0.2f);  // code 10 leaves v unchanged
    const SLaunch& t = launcher.launches[1];
    EXPECT_FLOAT_EQ(t.params.p[0][0], 0.35385185f - 0.2f * v);
    EXPECT_EQ(t.category, 13);
    EXPECT_FLOAT_EQ(t.span, 1.0f);
}

TEST_F(Assistants, ToneAndClarityFollowTheProfile)
{
    // Profile "fein" (code 2): tonal value adds light and shadow, clarity runs two kernels.
    SPostProcessingPanels panels;
    panels.iOptimizerType = 4;
    panels.bOptimize[eOPT_GAMMA] = true;
    panels.bOptimize[eOPT_CONTRAST] = true;
    panels.fOptimizerOpacity = 0.5f;
    Run(panels);
    const std::vector<std::string> names = launcher.Names();
    ASSERT_GE(names.size(), 5u);
    EXPECT_EQ(names[0], "RZ_calcPixelautomaticbwpoint");
    EXPECT_FLOAT_EQ(launcher.launches[0].params.p[0][1], 50.0f);
    EXPECT_TRUE(names[1] == "RZ_calcPixelBasicTools" ||
                names[1] == "RZ_calcPixelDynamicLuminance");
    EXPECT_EQ(names[2], "RZ_calcPixelLightShadow");
    EXPECT_EQ(names[3], "RZ_calcPixelLocalContrast");
    EXPECT_EQ(names[4], "RZ_calcPixelSoftDetail");
    const float W = 0.3f;
    EXPECT_FLOAT_EQ(launcher.launches[1].span, 0.1f / W);
    EXPECT_FLOAT_EQ(launcher.launches[3].start, 0.1f / W);
    EXPECT_FLOAT_EQ(launcher.launches[3].span, 0.2f / W);
    // Bell curve for local contrast, falling curve for soft detail, scaled by opacity.
    EXPECT_EQ(CurveY(launcher.launches[3].params, 2),
              (std::vector<float>{0, 0.69f * 0.5f, 0.95f * 0.5f, 0.95f * 0.5f, 0.69f * 0.5f, 0}));
    EXPECT_EQ(CurveY(launcher.launches[4].params, 2),
              (std::vector<float>{0.5f, 0.9f * 0.5f, 0.65f * 0.5f, 0.35f * 0.5f, 0.1f * 0.5f, 0}));
}

TEST_F(Assistants, DeNoisePassRunsOnlyInFullRuns)
{
    SPostProcessingPanels panels;
    panels.bOptimize[eOPT_DENOISE] = true;
    Run(panels, true);
    EXPECT_TRUE(launcher.launches.empty());
    Run(panels);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelDeNoiseLumHD",
                                                          "RZ_calcPixelColorClouds"}));
    const float q = launcher.launches[0].params.p[0][0];
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[1][0], std::pow(q, 0.25f));
    EXPECT_EQ(launcher.launches[0].category, 12);
    EXPECT_FLOAT_EQ(launcher.launches[0].span, 1.0f);
}

// A film type whose every column moves something.
SFilmTypeRow BusyFilm()
{
    SFilmTypeRow r;
    r.fill(0.7f);
    r[eFT_DENOISESHARP] = -0.4f;
    r[eFT_BLACKPOINT] = 0.05f;
    r[eFT_WHITEPOINT] = 0.9f;
    r[eFT_GRAINSIZE] = 0.33f;
    return r;
}

TEST_F(Assistants, FilmType)
{
    SPostProcessingPanels panels;
    panels.filmTypeRow = BusyFilm();
    panels.fFilmIntensity = 1.0f;
    panels.fFilmGraining = 0.3f;

    // Film type 0: nothing, whatever the intensity.
    Run(panels);
    EXPECT_TRUE(launcher.launches.empty());

    // Intensity 0: only the unscaled black and white point and the graining slider.
    panels.iFilmType = 1;
    panels.fFilmIntensity = 0.0f;
    launcher.launches.clear();
    Run(panels);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelAddGrain",
                                                          "RZ_calcPixelmanualbwpoint"}));
    EXPECT_FLOAT_EQ(launcher.launches[0].params.p[0][0], 0.3f);
    EXPECT_FLOAT_EQ(launcher.launches[0].params.p[1][0], 0.33f);
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[1][0], 0.9f);

    // Full intensity: every step, in order; a negative de-noise/sharpen value de-noises.
    panels.fFilmIntensity = 1.0f;
    launcher.launches.clear();
    Run(panels);
    const std::vector<std::string> all = {
        "RZ_calcPixelHueExpose",        "RZ_calcPixelColorPalette",
        "RZ_calcPixelColorMix",         "RZ_calcPixelVignette",
        "RZ_calcPixelGradationLagrange", "RZ_calcPixelBasicTools",
        "RZ_calcPixelDeNoiseAverage",   "RZ_calcPixelColorIntensity",
        "RZ_calcPixelColorTemperature", "RZ_calcPixelAddGrain",
        "RZ_calcPixelGaussAura",        "RZ_calcPixelmanualbwpoint"};
    ASSERT_EQ(launcher.Names(), all);
    const float e = 0.2f;  // a (0.7 - 0.5)
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[0][0], 0.5f + std::pow(e, 0.75f));
    EXPECT_FLOAT_EQ(launcher.launches[6].params.p[0][0], 0.4f);
    for (const SLaunch& l : launcher.launches)
        EXPECT_EQ(l.category, -1) << l.name;
}

// One column moved from the neutral row at full intensity and no graining: which steps
// run, and the first value of the step that shows the column.
TEST_F(Assistants, FilmTypeStepsRunFromTheirThresholdsOn)
{
    struct SCase {
        int column;
        float value;
        std::vector<std::string> steps;
        float p00;  // p[0][0] of the first step (ignored without steps)
    };
    const SCase cases[] = {
        {eFT_DENOISESHARP, -0.5f, {"RZ_calcPixelDeNoiseAverage"}, 0.5f},
        {eFT_DENOISESHARP, 0.5f, {"RZ_calcPixelSharpen"}, 0.5f},
        {eFT_DENOISESHARP, 0.0005f, {}, 0.0f},
        {eFT_WHITEPOINT, 0.9995f, {}, 0.0f},
        {eFT_WHITEPOINT, 0.99f, {"RZ_calcPixelmanualbwpoint"}, 0.0f},
        {eFT_PAL_RED, 0.5f, {}, 0.0f},
        {eFT_PAL_RED, 0.501f, {"RZ_calcPixelColorPalette"}, 0.5f + std::pow(0.001f, 0.75f)},
        {eFT_INFRARED, 0.005f, {}, 0.0f},
        {eFT_INFRARED, 0.4f, {"RZ_calcPixelHueExpose"}, 0.3f},
        {eFT_TEMPERATURE, 0.3605f, {}, 0.0f},
        {eFT_TEMPERATURE, 0.5f, {"RZ_calcPixelColorTemperature"}, 0.5f},
    };
    for (const SCase& c : cases) {
        SPostProcessingPanels panels;
        panels.iFilmType = 3;
        panels.fFilmIntensity = 1.0f;
        panels.fFilmGraining = 0.0f;
        panels.filmTypeRow = CFilmTypeTable::NeutralRow();
        panels.filmTypeRow[c.column] = c.value;
        launcher.launches.clear();
        Run(panels);
        EXPECT_EQ(launcher.Names(), c.steps) << c.column << " = " << c.value;
        if (!c.steps.empty() && c.column != eFT_WHITEPOINT)
            EXPECT_NEAR(launcher.launches[0].params.p[0][0], c.p00, 1e-5f) << c.column;
    }
    // The neutral row with a film type chosen changes nothing either.
    SPostProcessingPanels neutral;
    neutral.iFilmType = 1;
    neutral.fFilmIntensity = 1.0f;
    neutral.filmTypeRow = CFilmTypeTable::NeutralRow();
    launcher.launches.clear();
    Run(neutral);
    EXPECT_TRUE(launcher.launches.empty());
}

// A cancel request raised by a film-type step: no later step runs and the run leaves the
// picture as it found it, although the step had written into it.
TEST_F(Assistants, CancelDuringAFilmTypeStepRunsNoFurtherStep)
{
    SPostProcessingPanels panels;
    panels.iFilmType = 1;
    panels.fFilmIntensity = 1.0f;
    panels.fFilmGraining = 0.3f;
    panels.filmTypeRow = BusyFilm();
    launcher.act = [](const std::string& name, unsigned short* picture, unsigned w, unsigned h) {
        std::fill(picture, picture + (size_t)w * h * 3, (unsigned short)7);
        if (name == "RZ_calcPixelVignette")
            RZ_UI_SetIsCalculatingCancelRequest(1);
    };
    Run(panels);
    EXPECT_EQ(launcher.Names(),
              (std::vector<std::string>{"RZ_calcPixelHueExpose", "RZ_calcPixelColorPalette",
                                        "RZ_calcPixelColorMix", "RZ_calcPixelVignette"}));
    const unsigned short* result = CPostProcessing::GetBuffer();
    EXPECT_TRUE(std::equal(source.begin(), source.end(), result));
}

TEST_F(Assistants, ColourToningPasses)
{
    SPostProcessingPanels panels;
    panels.iColorTonesMode = 5;
    panels.fColorTonesIntensity = 0.5f;
    const float c1[3] = {0.9f, 0.6f, 0.3f};
    const float c2[3] = {0.3f, 0.6f, 0.9f};
    std::copy(c1, c1 + 3, panels.fColorTone1);
    std::copy(c2, c2 + 3, panels.fColorTone2);
    Run(panels);
    ASSERT_EQ(launcher.Names(),
              (std::vector<std::string>{"RZ_calcPixelSepia", "RZ_calcPixelSepia"}));
    const RZ_Params& first = launcher.launches[0].params;
    const RZ_Params& second = launcher.launches[1].params;
    EXPECT_FLOAT_EQ(first.p[1][2], c2[0]);
    EXPECT_FLOAT_EQ(first.p[1][4], c2[2]);
    EXPECT_EQ(CurveY(first, 0), (std::vector<float>{0.5f, 0.45f, 0.35f, 0.15f, 0.05f, 0}));
    EXPECT_FLOAT_EQ(second.p[1][2], c1[0]);
    EXPECT_EQ(CurveY(second, 0),
              (std::vector<float>{0, 0.35f * 0.5f, 0.6f * 0.5f, 0.75f * 0.5f, 0.9f * 0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(second.p[2][1], 100.0f);

    // One pass for modes 1..4, none for other modes; toning also runs in previews.
    for (int mode : {3, 9}) {
        panels.iColorTonesMode = mode;
        launcher.launches.clear();
        Run(panels, true);
        EXPECT_EQ(launcher.launches.size(), mode == 3 ? 1u : 0u) << mode;
    }
}

}  // namespace
