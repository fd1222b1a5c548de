// Chain runner of a post-processing preset, with a recording launcher: which kernels a
// run launches, with which rows, progress and engine modes; pre-pass, black and white
// point, mask confinement, panorama, tone-mapping and de-noise schedules, grain, cancel,
// work buffers.

#include "postprocessingtestsupport.h"

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/mask/RZ_fxmask.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "tests/shared/stdoutcapture.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using pptest::Entry;
using pptest::SLaunch;

namespace {

class Chain : public pptest::PostProcessingTest {};

// The three kernels take the same four rows, so Simple can build an entry for any of them and the
// tests can swap them freely.
const char* const kA = "RZ_calcPixelSharpen";           // slider, curve, layer, geometry
const char* const kB = "RZ_calcPixelColorIntensity";    // slider, curve, layer, geometry
const char* const kC = "RZ_calcPixelColorTemperature";  // slider, curve, layer, geometry

// Builds an active or inactive entry with a slider, curve, blend selector and geometry row, and
// puts value into the slider's first value. The tests read that value back as p[0][0] of the
// launch, which is how they tell the entries apart.
SOperator Simple(const char* name, float value, bool active = true)
{
    SOperator e = Entry(name, {eSLIDER, eSPLINE, eCOMBO, eGEO}, active);
    e.parameters[0].pfValues[0] = value;
    return e;
}

// Two of the three entries are active, so the run's progress is split in two: each launch spans
// 0.5 and the second starts where the first ends. The inactive middle entry gets no launch and no
// share.
TEST_F(Chain, ActiveEntriesShareTheProgressAndCarryTheirRows)
{
    Buffers(300, 260);
    CPostProcessing preset;
    preset.Chain() = {Simple(kA, 0.25f), Simple(kB, 0.5f, false), Simple(kC, 0.75f)};
    preset.SetChanged(true);
    // The work buffer is 300 x 260 while the run is asked for 600 x 520, so the header's scaling
    // factor comes out as 300 / 600 = 0.5.
    preset.Process(600, 520, false);

    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{kA, kC}));
    const SLaunch& a = launcher.launches[0];
    const SLaunch& c = launcher.launches[1];
    EXPECT_EQ(a.category, 5);
    EXPECT_FLOAT_EQ(a.start, 0.0f);
    EXPECT_FLOAT_EQ(a.span, 0.5f);
    EXPECT_EQ(c.category, 5);
    EXPECT_FLOAT_EQ(c.start, 0.5f);
    EXPECT_FLOAT_EQ(c.span, 0.5f);
    EXPECT_FLOAT_EQ(a.params.p[0][0], 0.25f);
    EXPECT_FLOAT_EQ(c.params.p[0][0], 0.75f);
    EXPECT_FLOAT_EQ(a.params.p[2][1], 100.0f);  // the blend selector's opacity
    // Chain kernels work in place: the launch reads from and writes to the work picture.
    EXPECT_TRUE(a.sourceIsDestination);
    // Header: half the full resolution, the engine's weights and settings.
    EXPECT_FLOAT_EQ(a.params.previewscalingfactor, 0.5f);
    // The header copies the engine's current luminance weights, kernel exponent and loop step, so
    // each is compared with what the engine's getters return.
    float r, g, b;
    RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_FLOAT_EQ(a.params.lumr, r);
    EXPECT_FLOAT_EQ(a.params.kernel_exponent, RZ_UI_GetKernelExponent());
    EXPECT_EQ(a.params.loopstep, RZ_UI_GetLoopstep());
    // No series: a 1 x 1 black depth map.
    EXPECT_EQ(a.params.depthmapwidth, 1);
    EXPECT_EQ(a.params.depthmapheight, 1);
    ASSERT_NE(a.params.depthmap, nullptr);
    EXPECT_EQ(a.params.depthmap[0], 0);
    // A completed full run clears the changed flag, counts one full run at the host and leaves the
    // engine's calculating and POI modes at 0.
    EXPECT_FALSE(preset.IsChanged());
    EXPECT_EQ(host.fullRuns, 1);
    EXPECT_EQ(RZ_UI_GetIsCalculatingMode(), 0);
    EXPECT_EQ(RZ_UI_GetPOIAllowMode(), 0);
}

// A preview run reports no progress: category -1 with start and span 0. It also does not clear the
// changed flag and is not counted as a full run.
TEST_F(Chain, PreviewRunHasNoProgressAndKeepsTheChangedFlag)
{
    Buffers(280, 260, true);
    CPostProcessing preset;
    preset.Chain() = {Simple(kA, 0.25f), Simple(kC, 0.75f)};
    preset.SetChanged(true);
    preset.Process(560, 520, true);
    ASSERT_EQ(launcher.launches.size(), 2u);
    for (const SLaunch& l : launcher.launches) {
        EXPECT_EQ(l.category, -1);
        EXPECT_EQ(l.start, 0.0f);
        EXPECT_EQ(l.span, 0.0f);
    }
    EXPECT_TRUE(preset.IsChanged());
    EXPECT_EQ(host.fullRuns, 0);
    // Without a preview buffer a full-size run does nothing.
    launcher.launches.clear();
    // Buffers(..., true) made only a preview buffer, so the full-size run that follows finds
    // nothing to work on and launches no kernel.
    preset.Process(560, 520, false);
    EXPECT_TRUE(launcher.launches.empty());
}

// Skipping every chain entry does not skip the panel steps: colour toning mode 1 still launches
// its one sepia pass.
TEST_F(Chain, EmptyOrInactiveChainStillRunsTheFixedSteps)
{
    Buffers(260, 260);
    CPostProcessing preset;
    preset.Chain() = {Simple(kA, 0.3f, false)};
    SPostProcessingPanels panels;
    panels.iColorTonesMode = 1;
    panels.fColorTonesIntensity = 0.5f;
    preset.SetPanelSettings(panels);
    preset.Process(260, 260, false);
    EXPECT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelSepia"}));
}

// With iprecalcSmooth set, a local contrast pass runs before the entry's kernel and takes half of
// the entry's progress share. Two entries give 0.5 each, so the pre-pass gets 0 to 0.25, the
// entry's kernel 0.25 to 0.5, and kC keeps 0.5 to 1.
TEST_F(Chain, PrePassSmoothsWithTheEntrysBlendAndGeometry)
{
    Buffers(260, 260);
    CPostProcessing preset;
    SOperator e = Simple(kA, 0.4f);  // geometry row 3, blend selector row 2
    e.iprecalcSmooth = 1;
    // An opacity of 60 in the blend selector, which the pre-pass must take over in its own
    // selector row p[3].
    e.parameters[2].pfValues[1] = 60.0f;
    e.parameters[3].pfValues[0] = 1.0f;   // one geometry set in use
    e.parameters[3].pfValues[6] = 0.25f;
    preset.Chain() = {e, Simple(kC, 0.6f)};
    preset.Process(260, 260, false);

    ASSERT_EQ(launcher.Names(),
              (std::vector<std::string>{"RZ_calcPixelLocalContrast", kA, kC}));
    const SLaunch& pre = launcher.launches[0];
    // The pre-pass has fixed rows of its own: strength 0.05, a second value of 0, and a curve
    // given as x, y pairs that stays at 1 except for a dip to 0.8 at x = 0.8. The entry's blend
    // row and geometry row follow as p[3] and p[4].
    EXPECT_FLOAT_EQ(pre.params.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(pre.params.p[1][0], 0.0f);
    const float curve[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 1};
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(pre.params.p[2][i], curve[i]) << i;
    EXPECT_FLOAT_EQ(pre.params.p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(pre.params.p[3][1], 60.0f);
    EXPECT_FLOAT_EQ(pre.params.p[4][0], 1.0f);
    EXPECT_FLOAT_EQ(pre.params.p[4][6], 0.25f);
    EXPECT_FLOAT_EQ(pre.start, 0.0f);
    EXPECT_FLOAT_EQ(pre.span, 0.25f);
    // The entry's kernel gets its own rows back and the rest of its share.
    const SLaunch& main = launcher.launches[1];
    EXPECT_FLOAT_EQ(main.params.p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(main.params.p[2][1], 60.0f);
    // The entry has only rows 0 to 3, so its own launch has nothing in row 4. Its geometry stays
    // in row 3, unlike in the pre-pass.
    EXPECT_FLOAT_EQ(main.params.p[4][0], 0.0f);
    EXPECT_FLOAT_EQ(main.start, 0.25f);
    EXPECT_FLOAT_EQ(main.span, 0.25f);
    EXPECT_FLOAT_EQ(launcher.launches[2].start, 0.5f);
    EXPECT_FLOAT_EQ(launcher.launches[2].span, 0.5f);
}

// bReadBWPoint hands the luminance range of the picture before the kernel to the kernel's launch.
// bCalcBW then adds a bwpoint launch after it, measured on the kernel's result, with every
// parameter value zero and no progress of its own.
TEST_F(Chain, BlackWhitePointReadAndApplied)
{
    Buffers(260, 260);
    // The kernel darkens the picture, so the point measured after it differs.
    launcher.act = [](const std::string& name, unsigned short* d, unsigned w, unsigned h) {
        if (name == kA)
            for (size_t i = 0; i < (size_t)w * h * 3; ++i)
                d[i] /= 2;
    };
    CPostProcessing preset;
    SOperator e = Simple(kA, 0.4f);
    e.bReadBWPoint = true;
    e.bCalcBW = true;
    preset.Chain() = {e};
    float before[2], after[2];
    RZ_UI_GetMinMaxLuminance(CPostProcessing::GetBuffer(), &before[0], &before[1], 260, 260);
    preset.Process(260, 260, false);
    RZ_UI_GetMinMaxLuminance(CPostProcessing::GetBuffer(), &after[0], &after[1], 260, 260);

    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{kA, "RZ_calcPixelbwpoint"}));
    EXPECT_FLOAT_EQ(launcher.launches[0].params.lummin, before[0]);
    EXPECT_FLOAT_EQ(launcher.launches[0].params.lummax, before[1]);
    const SLaunch& bw = launcher.launches[1];
    EXPECT_EQ(bw.category, -1);
    EXPECT_FLOAT_EQ(bw.params.lummax, after[1]);
    for (int row = 0; row < RZ_MAX_PARAMETER; ++row)
        for (int i = 0; i < RZ_MAX_PARAMETERSETS; ++i)
            ASSERT_EQ(bw.params.p[row][i], 0.0f) << row << "," << i;
}

// A mask entry confines the entries after it: the mask kernel sets the left half of the mask to
// full, and the next kernel's flat 40000 must appear only there, blended by the mask. The right
// half must keep its input value.
TEST_F(Chain, EntriesAfterAMaskChangeOnlyWhereTheMaskIsSet)
{
    const int w = 260, h = 260;
    Buffers(w, h);
    const std::vector<unsigned short> input(CPostProcessing::GetBuffer(),
                                            CPostProcessing::GetBuffer() + w * h * 3);
    // The mask kernel keeps the left half; the next kernel paints the picture flat.
    launcher.act = [](const std::string& name, unsigned short* d, unsigned width,
                      unsigned height) {
        if (name == "RZ_calcPixelMaskLuminance") {
            uint16_t* mask = RZ_FXMaskBufferGetMask();
            ASSERT_NE(mask, nullptr);
            for (unsigned y = 0; y < height; ++y)
                for (unsigned x = 0; x < width; ++x)
                    mask[y * width + x] = x < width / 2 ? 65535 : 0;
        } else {
            for (size_t i = 0; i < (size_t)width * height * 3; ++i)
                d[i] = 40000;
        }
    };
    // Any force mode other than 1 is set first, so the test can see that the mask launch runs with
    // mode 1 and that the run puts the previous mode back.
    const int force = RZ_UI_GetCalcForceMode();
    RZ_UI_SetCalcForceMode(force == 1 ? 0 : force);
    const int forceBefore = RZ_UI_GetCalcForceMode();
    CPostProcessing preset;
    preset.Chain() = {Entry("RZ_calcPixelMaskLuminance", {eSLIDER, eCOMBO, eGEO}),
                      Simple(kA, 0.5f)};
    preset.Process(w, h, false);

    ASSERT_EQ(launcher.launches.size(), 2u);
    EXPECT_EQ(launcher.launches[0].forceMode, 1);
    EXPECT_EQ(RZ_UI_GetCalcForceMode(), forceBefore);
    // The run frees the mask image when it ends, so the mask getter returns null afterwards.
    EXPECT_EQ(RZ_FXMaskBufferGetImage(), nullptr);  // freed at the end of the run
    const unsigned short* out = CPostProcessing::GetBuffer();
    for (int y = 0; y < h; y += 37) {
        for (int x = 0; x < w; x += 13) {
            const size_t i = ((size_t)y * w + x) * 3;
            // With the mask at 65535 the two weights are 1 and 16383, which sum to 2^14. For an
            // input of 0 this gives 40000 * 16383 >> 14 = 39997, just under the kernel's value.
            const int blended = (input[i] * 1 + 40000 * 16383) >> 14;
            if (x < w / 2)
                EXPECT_EQ(out[i], blended) << x << "," << y;
            else
                EXPECT_EQ(out[i], input[i]) << x << "," << y;
        }
    }
}

// Panorama mode is set globally, but a picture with either side under 250 runs with mode 0. Only
// the 250 x 250 case keeps mode 1, and the global mode is 1 again after every run.
TEST_F(Chain, SmallPictureRunsWithoutPanorama)
{
    RZ_UI_SetPanoramaMode(1);
    struct Case { int w, h, expected; } cases[] = {{249, 300, 0}, {300, 249, 0}, {250, 250, 1}};
    for (const Case& c : cases) {
        launcher.launches.clear();
        Buffers(c.w, c.h);
        CPostProcessing preset;
        preset.Chain() = {Simple(kA, 0.5f)};
        preset.Process(c.w, c.h, false);
        ASSERT_EQ(launcher.launches.size(), 1u);
        EXPECT_EQ(launcher.launches[0].panoramaMode, c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(RZ_UI_GetPanoramaMode(), 1);
    }
}

TEST_F(Chain, ToneMappingSchedules)
{
    Buffers(260, 260);
    CPostProcessing preset;
    // The tone-mapping entry takes five sliders. The test uses slider 1 for the intensity, slider
    // 3 and slider 4 for detail values and row 7 for the geometry.
    SOperator tm = Entry("RZ_calcPixelTMfattal",
                         {eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO});
    tm.parameters[1].pfValues[0] = 0.6f;
    tm.parameters[3].pfValues[0] = 0.3f;
    tm.parameters[4].pfValues[0] = 0.45f;
    tm.parameters[7].pfValues[0] = 1.0f;
    preset.Chain() = {tm};

    // M = I = 0: one launch over 20 of 21 steps.
    preset.Process(260, 260, false);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelTMfattal"}));
    EXPECT_FLOAT_EQ(launcher.launches[0].span, 20.0f / 21.0f);
    EXPECT_FLOAT_EQ(launcher.launches[0].params.p[1][0], 0.6f);

    // I = 2: sharpen and de-noise steps alternate, ending with a sharpen step.
    launcher.launches.clear();
    // Two iterations add five sub-steps, which makes 25 steps of 1/25 in all. The main launch
    // keeps 20 of them and each sub-step fills one, so the last one starts at 24/25 and ends the
    // run.
    RZ_UI_SetTM3dIterations(2);
    preset.Process(260, 260, false);
    const std::vector<std::string> expected = {
        "RZ_calcPixelTMfattal", "RZ_calcPixelSubSharpen", "RZ_calcPixelSubDeNoiseAverage",
        "RZ_calcPixelSubSharpen", "RZ_calcPixelSubDeNoiseAverage", "RZ_calcPixelSubSharpen"};
    ASSERT_EQ(launcher.Names(), expected);
    const float step = 1.0f / 25.0f;
    const float d = 2.0f * 1.7f;  // I (1.7 + (I - 2) / -18) with I = 2
    // Each sub-sharpen pass takes its first value from slider 4 and its geometry from row 7. Its
    // second value grows with the pass: 1/d in the first and 2/d in the second, with d = 3.4.
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[0][0], 0.45f);  // larger detail row
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[1][0], 1.0f / d);
    EXPECT_FLOAT_EQ(launcher.launches[3].params.p[1][0], 2.0f / d);
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[2][0], 1.0f);  // geometry row 7
    EXPECT_NEAR(launcher.launches[1].start, 20 * step, 1e-6);
    EXPECT_NEAR(launcher.launches[2].start, 21 * step, 1e-6);
    EXPECT_NEAR(launcher.launches[5].start, 24 * step, 1e-6);
    EXPECT_NEAR(launcher.launches[5].span, step, 1e-6);

    // M = 1: the intensity is reshaped, one extra pass without adaptive luminance.
    launcher.launches.clear();
    RZ_UI_SetTM3dIterations(0);
    RZ_UI_SetTonemappingMultipleMode(1);
    RZ_UI_SetAdaptiveLumPerPixelMode(1);
    // The multiple mode reshapes the intensity: 0.6 * 0.6^2.71 + 0.6 * 0.4 is about 0.150 + 0.240
    // = 0.390. The extra pass takes 0.5 * 0.390 + 0.25, about 0.445. It has its p[3][0] at 0, runs
    // without the adaptive per-pixel luminance, and leaves the first launch 19 of the 21 steps.
    preset.Process(260, 260, false);
    ASSERT_EQ(launcher.launches.size(), 2u);
    const float v = 0.6f;
    const float reshaped = v * std::pow(v, 2.71f) + v * (1.0f - v);
    EXPECT_FLOAT_EQ(launcher.launches[0].params.p[1][0], reshaped);
    EXPECT_FLOAT_EQ(launcher.launches[0].span, 19.0f / 21.0f);
    EXPECT_EQ(launcher.launches[0].adaptiveMode, 1);
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[1][0], 0.5f * reshaped + 0.25f);
    EXPECT_FLOAT_EQ(launcher.launches[1].params.p[3][0], 0.0f);
    EXPECT_EQ(launcher.launches[1].adaptiveMode, 0);
    // The run switches adaptive luminance off only for the extra pass. The global mode is still 1
    // afterwards.
    EXPECT_EQ(RZ_UI_GetAdaptiveLumPerPixelMode(), 1);
}

TEST_F(Chain, DeNoiseSchedules)
{
    Buffers(260, 260);
    // The de-noise entries have two sliders, so the blend selector is row 3 and its opacity
    // p[3][1].
    const std::vector<int> kinds = {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    struct Case {
        const char* kernel;
        const char* second;
        float firstShare;
        float secondP1;  // of p[1][0] = 0.6
    } cases[] = {
        {"RZ_calcPixelDeNoiseLumHD", "RZ_calcPixelDeNoiseLumHD", 0.75f, 0.3f},
        {"RZ_calcPixelDeNoiseLumUHD", "RZ_calcPixelDeNoiseLumHD", 0.75f, 0.68f},
        {"RZ_calcPixelDeNoiseLumU2HD", "RZ_calcPixelDeNoiseLumHD", 0.85f, 0.68f},
    };
    // Each full de-noise run adds a second, plain HD pass at a third of the strength. The first
    // launch blends at full opacity and only the second one uses the entry's 40. HD halves the 0.6
    // of p[1][0] for the second pass, while UHD and U2HD give it 0.68. U2HD also takes a larger
    // first share, 0.85 against 0.75.
    for (const Case& c : cases) {
        launcher.launches.clear();
        CPostProcessing preset;
        SOperator e = Entry(c.kernel, kinds);
        e.parameters[0].pfValues[0] = 0.9f;
        e.parameters[1].pfValues[0] = 0.6f;
        e.parameters[3].pfValues[1] = 40.0f;
        preset.Chain() = {e};
        preset.Process(260, 260, false);
        ASSERT_EQ(launcher.Names(), (std::vector<std::string>{c.kernel, c.second})) << c.kernel;
        const SLaunch& a = launcher.launches[0];
        const SLaunch& b = launcher.launches[1];
        EXPECT_FLOAT_EQ(a.params.p[3][1], 100.0f) << c.kernel;
        EXPECT_FLOAT_EQ(a.span, c.firstShare) << c.kernel;
        EXPECT_FLOAT_EQ(b.start, c.firstShare) << c.kernel;
        EXPECT_FLOAT_EQ(b.params.p[0][0], 0.9f * 0.33333f) << c.kernel;
        EXPECT_FLOAT_EQ(b.params.p[1][0], c.secondP1) << c.kernel;
        EXPECT_FLOAT_EQ(b.params.p[3][1], 40.0f) << c.kernel;

        // A preview run launches the entry's kernel once.
        launcher.launches.clear();
        Buffers(260, 260, true);
        preset.Process(260, 260, true);
        EXPECT_EQ(launcher.Names(), (std::vector<std::string>{c.kernel}));
    }

    // Iterative: the pass count follows the strength and the iteration slider.
    const std::vector<int> iterKinds = {eSLIDER, eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO};
    // Iterative de-noise: a strength of 0.5 with no iterations gives one pass, and so does a
    // strength of 0.0005 even at full iterations. A strength of 0.5 with iterations 0.02 gives
    // four passes.
    struct IterCase { float strength, iterations; size_t passes; } iter[] = {
        {0.5f, 0.0f, 1}, {0.0005f, 1.0f, 1}, {0.5f, 0.02f, 4}};
    for (const IterCase& c : iter) {
        launcher.launches.clear();
        CPostProcessing preset;
        SOperator e = Entry("RZ_calcPixelDeNoiseLumIterHD", iterKinds);
        e.parameters[0].pfValues[0] = c.strength;
        e.parameters[1].pfValues[0] = 0.8f;
        e.parameters[2].pfValues[0] = c.iterations;
        e.parameters[4].pfValues[1] = 30.0f;
        preset.Chain() = {e};
        preset.Process(260, 260, false);
        ASSERT_EQ(launcher.launches.size(), c.passes) << c.strength << " " << c.iterations;
        // Each pass multiplies the strength by 0.9659 and halves p[1][0]. Only the last pass
        // blends with the entry's opacity of 30; the passes before it blend at 100. Pass i starts
        // at (i + 1) / (passes + 1), so four passes start at 0.2, 0.4, 0.6 and 0.8.
        for (size_t i = 0; i < c.passes; ++i) {
            const SLaunch& l = launcher.launches[i];
            EXPECT_FLOAT_EQ(l.params.p[0][0], c.strength * std::pow(0.9659f, (float)i));
            EXPECT_FLOAT_EQ(l.params.p[1][0], 0.8f * std::pow(0.5f, (float)i));
            EXPECT_FLOAT_EQ(l.params.p[4][1], i + 1 < c.passes ? 100.0f : 30.0f);
            EXPECT_FLOAT_EQ(l.start, (float)(i + 1) / (float)(c.passes + 1));
        }
    }
}

// Analog and fractal grain are panel steps that run only in full runs. When both are on, analog
// runs before fractal, each launch with its panel values in fixed rows.
TEST_F(Chain, GrainOnlyInFullRuns)
{
    SPostProcessingPanels panels;
    panels.bAnalogGrain = true;
    panels.iAnalogGrainForm = 5;
    panels.iAnalogGrainMask = 2;
    panels.fAnalogGrainIso = 0.3f;
    panels.fAnalogGrainSize = 0.4f;
    panels.bFractalGrain = true;
    panels.fFractalGrainIso = 0.7f;
    panels.fFractalGrainIterations = 0.2f;
    CPostProcessing preset;
    preset.SetPanelSettings(panels);

    Buffers(260, 260, true);
    preset.Process(260, 260, true);
    EXPECT_TRUE(launcher.launches.empty());

    Buffers(260, 260);
    preset.Process(260, 260, false);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{"RZ_calcPixelAnalogGrain",
                                                          "RZ_calcPixelFractalGrain"}));
    const SLaunch& analog = launcher.launches[0];
    EXPECT_NEAR(analog.params.p[0][0], 0.8823539f, 1e-6);
    EXPECT_FLOAT_EQ(analog.params.p[1][0], 0.3f);
    EXPECT_FLOAT_EQ(analog.params.p[2][0], 0.4f);
    EXPECT_FLOAT_EQ(analog.params.p[3][0], 0.5f);
    const float shadows[6] = {1, 0.85f, 0.4f, 0.15f, 0.05f, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(analog.params.p[4][2 * i + 1], shadows[i]);
    EXPECT_FLOAT_EQ(analog.params.p[5][2], 1.0f);
    EXPECT_FLOAT_EQ(analog.params.p[6][1], 100.0f);
    EXPECT_EQ(analog.category, 5);
    EXPECT_FLOAT_EQ(analog.start, 0.25f);
    EXPECT_FLOAT_EQ(analog.span, 0.25f);
    const SLaunch& fractal = launcher.launches[1];
    EXPECT_FLOAT_EQ(fractal.params.p[0][0], 0.7f);
    EXPECT_FLOAT_EQ(fractal.params.p[2][0], 0.2f);
    EXPECT_FLOAT_EQ(fractal.params.p[3][11], 1.0f);
    EXPECT_FLOAT_EQ(fractal.params.p[4][1], 100.0f);
}

// Every kernel writes into the picture, and kB raises a cancel request while it runs. kC and the
// grain step must then not run, and the run must put the input picture back. It also keeps the
// changed flag, reports one cancel to the host and resets the cancel request and the calculating
// mode.
TEST_F(Chain, CancelLeavesTheInputPictureAndStops)
{
    const int w = 260, h = 260;
    Buffers(w, h);
    const std::vector<unsigned short> input(CPostProcessing::GetBuffer(),
                                            CPostProcessing::GetBuffer() + w * h * 3);
    launcher.act = [](const std::string& name, unsigned short* d, unsigned width,
                      unsigned height) {
        for (size_t i = 0; i < (size_t)width * height * 3; ++i)
            d[i] = (unsigned short)(d[i] / 3);
        if (name == kB)
            RZ_UI_SetIsCalculatingCancelRequest(1);
    };
    SPostProcessingPanels panels;
    panels.bAnalogGrain = true;
    CPostProcessing preset;
    preset.SetPanelSettings(panels);
    preset.Chain() = {Simple(kA, 0.5f), Simple(kB, 0.5f), Simple(kC, 0.5f)};
    preset.SetChanged(true);
    preset.Process(w, h, false);

    EXPECT_EQ(launcher.Names(), (std::vector<std::string>{kA, kB}));
    EXPECT_EQ(0, std::memcmp(CPostProcessing::GetBuffer(), input.data(), input.size() * 2));
    EXPECT_TRUE(preset.IsChanged());
    EXPECT_EQ(host.cancelled, 1);
    EXPECT_EQ(RZ_UI_GetIsCalculatingCancelRequest(), 0);
    EXPECT_EQ(RZ_UI_GetIsCalculatingMode(), 0);

    // A completed run, then a second one on its result without InitBuffer: the cancelled
    // second run restores the first one's result.
    CPostProcessing single;
    single.Chain() = {Simple(kA, 0.5f)};
    single.Process(w, h, false);
    const std::vector<unsigned short> first(CPostProcessing::GetBuffer(),
                                            CPostProcessing::GetBuffer() + w * h * 3);
    // The first run must really change the picture, or the restore check below could not tell its
    // result apart from the original input.
    ASSERT_NE(first, input);
    preset.Process(w, h, false);
    EXPECT_EQ(0, std::memcmp(CPostProcessing::GetBuffer(), first.data(), first.size() * 2));
}

TEST_F(Chain, OriginalBlendReadsTheRunsInput)
{
    const int w = 260, h = 260;
    Buffers(w, h);
    launcher.act = [](const std::string& name, unsigned short* d, unsigned width,
                      unsigned height) {
        if (name == kA)
            for (size_t i = 0; i < (size_t)width * height * 3; ++i)
                d[i] = 7;
    };
    CPostProcessing preset;
    preset.Chain() = {Simple(kA, 0.5f), Entry("RZ_calcPixelOriginalBlend",
                                              {eSLIDER, eSPLINE, eCOMBO, eGEO})};
    // This copy is taken after Buffers and before Process, so it holds the picture the run starts
    // from.
    const std::vector<unsigned short> input(CPostProcessing::GetBuffer(),
                                            CPostProcessing::GetBuffer() + w * h * 3);
    preset.Process(w, h, false);
    ASSERT_EQ(launcher.launches.size(), 2u);
    const SLaunch& blend = launcher.launches[1];
    // Unlike the other chain kernels, the blend kernel gets a separate source picture.
    EXPECT_FALSE(blend.sourceIsDestination);
    ASSERT_NE(blend.source, nullptr);
    // The source is the picture before the chain, not the work picture (all 7 by then).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(blend.sourceFirst[i], input[i]);
}

// InitBuffer fits the picture into the requested box and keeps its aspect: 400 x 300 into 200 x
// 200 gives 200 x 150, and into 100 x 100 gives 100 x 75. A second call with the same sizes keeps
// the same buffer, and a run without a preview leaves the preview size at -1 x -1.
TEST_F(Chain, InitBufferReusesOrReallocates)
{
    std::vector<unsigned short> picture(400 * 300 * 3, 1000);
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), QSize(400, 300), QSize(200, 200),
                                            false));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(200, 150));
    const unsigned short* first = CPostProcessing::GetBuffer();
    EXPECT_EQ(first[0], 1000);
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), QSize(400, 300), QSize(200, 200),
                                            false));
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), QSize(400, 300), QSize(100, 100),
                                            false));
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(100, 75));
    EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(-1, -1));

    // CreatePixmap without the border colour puts the grey background back.
    IExposure::sm_pbBackgroundColor[0] = 1;
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, false);
    EXPECT_EQ(pixmap.size(), QSize(100, 75));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 46);
}

TEST_F(Chain, InitBufferWithoutMemoryKeepsTheOldBuffer)
{
    std::vector<unsigned short> picture(300 * 300 * 3, 500);
    ASSERT_TRUE(CPostProcessing::InitBuffer(picture.data(), QSize(300, 300), QSize(300, 300),
                                            false));
    const unsigned short* old = CPostProcessing::GetBuffer();
    // A size no allocation can serve: the source is claimed to be that large.
    const QSize huge(1 << 30, 1 << 30);
    // When the allocation fails, InitBuffer returns false, keeps the old buffer and its size, and
    // hands the host a message containing the word checked below.
    EXPECT_FALSE(CPostProcessing::InitBuffer(picture.data(), huge, huge, false));
    EXPECT_EQ(CPostProcessing::GetBuffer(), old);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(300, 300));
    EXPECT_TRUE(host.lastMessage.contains(QStringLiteral("Arbeitsspeicher")));
}

// The mask has half the picture's resolution, so mask columns 16 to 31 cover picture columns 32 to
// 63. The check asks only that the right half rises by more than 1000 per sample on average, and
// that the left half stays exactly the same.
TEST_F(Chain, SelectivePaintingRendersItsMasksIntoTheWorkPicture)
{
    // A brighten mask over the right half of a mask of half the picture's size: the
    // engine renders it into the work picture after the chain; the left half stays.
    const int w = 64, h = 48;
    Buffers(w, h);
    const std::vector<unsigned short> before(CPostProcessing::GetBuffer(),
                                             CPostProcessing::GetBuffer() + (size_t)w * h * 3);
    std::vector<unsigned short> mask(32 * 24, 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 16; x < 32; ++x)
            mask[(size_t)y * 32 + x] = 65535;
    std::vector<unsigned short> hdr((size_t)w * h * 3, 30000);
    SPostProcessingPanels panels;
    panels.bSelectivePainter = true;
    panels.selectivePainter.SetMaskResolution(QSize(32, 24));
    panels.selectivePainter.pStandardMask[2] = mask.data();
    panels.selectivePainter.iStandardActive[2] = 1;
    panels.selectivePainter.fStandardIntensity[2] = 1.0f;
    panels.pActualHDRBuffer = hdr.data();
    CPostProcessing preset;
    preset.SetPanelSettings(panels);
    // The recording launcher renders the selective masks itself only when renderSelective is set.
    // Batch mode is switched off for this run and put back afterwards, so later tests see the mode
    // they had before.
    launcher.renderSelective = true;
    RZ_UI_SetPPSelectiveCalcMode(1);
    const int batch = RZ_UI_GetIsBatchMode();
    RZ_UI_SetIsBatchMode(0);
    preset.Process(w, h, false);
    RZ_UI_SetIsBatchMode(batch);

    ASSERT_EQ(launcher.selective.size(), 1u);
    const unsigned short* after = CPostProcessing::GetBuffer();
    double raised = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * w + x) * 3 + c;
                if (x < w / 2)
                    ASSERT_EQ(after[i], before[i]) << x << "," << y;
                else
                    raised += (double)after[i] - before[i];
            }
    EXPECT_GT(raised / (w / 2 * h * 3), 1000.0);
}

// The selective painting call gets brush position -1 x -1 instead of the panel's 12 x 34, the work
// picture's size and the panel's HDR buffer. Its source and destination are both the work picture.
// The stencil copy runs once with the panel's count of 3, also on the work picture.
TEST_F(Chain, StencilsAndSelectivePaintingUseTheWorkPicture)
{
    Buffers(260, 260);
    SPostProcessingPanels panels;
    panels.bSelectivePainter = true;
    panels.selectivePainter.iBrushX = 12;
    panels.selectivePainter.iBrushY = 34;
    unsigned short hdr[3] = {1, 2, 3};
    panels.pActualHDRBuffer = hdr;
    panels.stencils.uiCount = 3;
    CPostProcessing preset;
    preset.SetPanelSettings(panels);
    RZ_UI_SetPPSelectiveCalcMode(1);
    RZ_UI_SetPPStencilCopyMode(1);
    const int batch = RZ_UI_GetIsBatchMode();
    RZ_UI_SetIsBatchMode(0);
    preset.Process(260, 260, false);
    RZ_UI_SetIsBatchMode(batch);

    ASSERT_EQ(launcher.selective.size(), 1u);
    const SSePa_Data& r = launcher.selective[0];
    EXPECT_EQ(r.iBrushX, -1);
    EXPECT_EQ(r.iBrushY, -1);
    EXPECT_EQ(r.iImageWidth, 260);
    EXPECT_EQ(r.iImageHeight, 260);
    EXPECT_EQ(r.pHDRImage, hdr);
    EXPECT_EQ(r.pSourceImage, CPostProcessing::GetBuffer());
    EXPECT_EQ(r.pDestImage, CPostProcessing::GetBuffer());
    EXPECT_EQ(launcher.stencilCalls, 1);
    EXPECT_EQ(launcher.stencilCount, 3);
    EXPECT_EQ(launcher.stencilDestination, CPostProcessing::GetBuffer());
    EXPECT_EQ(launcher.stencilSource, CPostProcessing::GetBuffer());

    // Preview runs leave both out of the selective painting (stencils stay).
    launcher.selective.clear();
    Buffers(260, 260, true);
    preset.Process(260, 260, true);
    EXPECT_TRUE(launcher.selective.empty());
}

// The route hints look only at active entries. From entry 0 the next active one is the UHD entry,
// so IsNextKernelCPU(0) is false. From entry 2 the next one is kC, and from entry 3 nothing
// follows, so both are true. Before entry 3 comes the UHD entry, so IsLastKernelCPU(3) is false,
// and with nothing before entry 0, IsLastKernelCPU(0) is true.
TEST_F(Chain, RouteHintsFollowTheNeighbouringActiveEntries)
{
    // De-noise UHD may leave the CPU; every other kernel here must stay on it.
    const char* uhd = "RZ_calcPixelDeNoiseLumUHD";
    CPostProcessing preset;
    preset.Chain() = {Simple(kA, 0.5f), Simple(kB, 0.5f, false),
                      Entry(uhd, {eSLIDER, eSLIDER, eSPLINE, eCOMBO, eGEO}), Simple(kC, 0.5f)};
    EXPECT_FALSE(preset.IsNextKernelCPU(0));  // the inactive entry is passed over
    EXPECT_TRUE(preset.IsNextKernelCPU(2));
    EXPECT_TRUE(preset.IsNextKernelCPU(3));   // nothing after: true
    EXPECT_FALSE(preset.IsLastKernelCPU(3));
    EXPECT_TRUE(preset.IsLastKernelCPU(0));   // nothing before: true
    // A pre-pass decides for its entry: local contrast must run on the CPU.
    preset.Chain()[2].iprecalcSmooth = 1;
    EXPECT_TRUE(preset.IsNextKernelCPU(0));

    // With the pre-pass off again, the launches of a preview run carry the same hints: kA is told
    // that the next kernel may leave the CPU, and kC is told that the previous one did.
    Buffers(260, 260, true);
    preset.Chain()[2].iprecalcSmooth = 0;
    preset.Process(260, 260, true);
    ASSERT_EQ(launcher.Names(), (std::vector<std::string>{kA, uhd, kC}));
    EXPECT_FALSE(launcher.launches[0].nextOnCpu);
    EXPECT_FALSE(launcher.launches[2].previousOnCpu);
}

// With a series set, its depth map pointer and its size are passed on as they are, in place of the
// 1 x 1 black map.
TEST_F(Chain, DepthMapOfTheSeries)
{
    Buffers(260, 260);
    CExposureSeries series(false);
    series.m_iDepthMapWidth = 2;
    series.m_iDepthMapHeight = 3;
    // The zeroed map has 2 x 3 pixels of three 2-byte channels each.
    series.m_pDepthMap = static_cast<unsigned short*>(std::calloc(2 * 3 * 3, 2));
    CPostProcessing preset;
    preset.SetAccordingExposureSeries(&series);
    preset.Chain() = {Simple(kA, 0.5f)};
    preset.Process(260, 260, false);
    ASSERT_EQ(launcher.launches.size(), 1u);
    EXPECT_EQ(launcher.launches[0].params.depthmapwidth, 2);
    EXPECT_EQ(launcher.launches[0].params.depthmapheight, 3);
    EXPECT_EQ(launcher.launches[0].params.depthmap, series.m_pDepthMap);
}

// Calling Process on a second preset while a run is launching kernels is refused. A note goes to
// stdout and the inner chain's kC never launches, while the outer run still ends normally.
TEST_F(Chain, RunInsideARunIsRefused)
{
    Buffers(260, 260);
    CPostProcessing inner;
    inner.Chain() = {Simple(kC, 0.5f)};
    launcher.act = [&inner](const std::string& name, unsigned short*, unsigned, unsigned) {
        if (name == kA)
            inner.Process(260, 260, false);
    };
    CPostProcessing outer;
    outer.Chain() = {Simple(kA, 0.5f)};
    testshared::StdoutCapture out;
    outer.Process(260, 260, false);
    EXPECT_TRUE(out.text().contains(QStringLiteral("refused a run inside a running one")));
    EXPECT_EQ(launcher.Names(), (std::vector<std::string>{kA}));
}

// The colour space view fills the picture with the luminance weights, each scaled by 65555 and
// truncated. For example 0.25 gives 16388.75, stored as 16388, and 0.5 gives 32777.5, stored as
// 32777. Adaptive per-pixel luminance is off for this run, and every 997th pixel is checked.
TEST_F(Chain, ColourSpaceViewShowsTheLuminanceWeights)
{
    Buffers(260, 260);
    SPostProcessingPanels panels;
    panels.bColorSpaceView = true;
    panels.fLuminanceR = 0.25f;
    panels.fLuminanceG = 0.5f;
    panels.fLuminanceB = 0.25f;
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    CPostProcessing preset;
    preset.SetPanelSettings(panels);
    preset.Process(260, 260, false);
    const unsigned short* out = CPostProcessing::GetBuffer();
    for (size_t i = 0; i < (size_t)260 * 260 * 3; i += 3 * 997) {
        ASSERT_EQ(out[i], (unsigned short)(int)(0.25f * 65555.0f));
        ASSERT_EQ(out[i + 1], (unsigned short)(int)(0.5f * 65555.0f));
        ASSERT_EQ(out[i + 2], (unsigned short)(int)(0.25f * 65555.0f));
    }
}

}  // namespace
