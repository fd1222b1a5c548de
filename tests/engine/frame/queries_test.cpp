// Per-kernel queries: the skip test at and around neutral controls, kernel sizes, the
// sampling factor, the CPU, whole-picture and scaling answers, geometry and curve rows,
// importance and the kinds, each against the documented cases and lists.
#include "frame/RZ_queries.h"

#include "core/RZ_settings.h"
#include "frame/RZ_dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives each test its own heap record with every field zeroed except previewscalingfactor and
// unit_kernel_multiplier, which are set to 1. The size rules below multiply by
// previewscalingfactor, so leaving it at zero would turn many of those sizes into 0.
std::unique_ptr<RZ_Params> ZeroParams()
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    // The memset clears every p row too, so a test only has to set the controls it cares about.
    // Every row and element it leaves alone reads as 0.
    std::memset(p.get(), 0, sizeof(RZ_Params));
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

// "A, B, C" -> {"RZ_calcPixelA", ...}
std::set<std::string> Names(const char* list)
{
    // Builds the expected name sets from one comma-separated list. Because the result is a
    // std::set, a repeated name counts once, and the size checks further down would then come up
    // short.
    std::set<std::string> names;
    std::stringstream in(list);
    std::string word;
    while (std::getline(in, word, ',')) {
        // Strips only leading spaces, so "A, B" gives "A" and "B". A word made only of spaces
        // becomes empty, and the bare prefix "RZ_calcPixel" is inserted for it.
        word.erase(0, word.find_first_not_of(' '));
        names.insert("RZ_calcPixel" + word);
    }
    return names;
}

// The table's names for which query(name) gives `answer`.
template <class Query>
std::set<std::string> NamesAnswering(Query query, int answer)
{
    // Runs the query on every table name from index 0 to RZ_KERNEL_COUNT - 1 and keeps the names
    // whose int answer equals `answer`. Comparing whole sets checks both directions: no listed
    // kernel is missing and no extra one answers.
    std::set<std::string> names;
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i)
        if (query(RZ_KernelTableName(i)) == answer)
            names.insert(RZ_KernelTableName(i));
    return names;
}

// One control to write into the record: p[row][element] = value.
struct Value {
    int row;
    int element;
    float value;
};

// One kernel's skip case. The neutral controls on a zeroed record must make the skip query return
// 0. Each nudge alone must make it return 1.
struct SkipCase {
    const char* kernel;                   // without the prefix
    std::vector<Value> neutral;           // on a zeroed record: the controls that change nothing
    std::vector<Value> nudges;            // each alone, on top of neutral, makes it run
};

// Several cases list kC for every slider that must sit at its midpoint for the kernel to skip.
const float kC = 0.5f;  // centred slider

}  // namespace

// For each kernel, applies the neutral controls to a fresh zeroed record and expects a skip. Then
// it applies each nudge, one at a time, to a copy and expects the kernel to run. Several nudges
// sit just past a bound. For example, LightShadow skips at p0 = 0.999 and runs at 0.998.
TEST(QueriesSkip, NeutralControlsSkipAndEveryNudgeRuns)
{
    // Rows left out of a case stay 0. For Sharpen, an all-zero record is already neutral, and
    // raising p0 or p2 to 0.0011 is enough to make it run.
    const SkipCase cases[] = {
        {"Sharpen", {}, {{0, 0, 0.0011f}, {2, 0, 0.0011f}}},
        {"DeNoiseAverage", {}, {{0, 0, 0.01f}, {2, 0, 0.01f}}},
        {"DeNoiseMedian", {{0, 0, 0.001f}, {2, 0, 0.001f}}, {{0, 0, 0.002f}}},
        {"DeNoiseMinMax", {}, {{2, 0, 0.5f}}},
        {"ColorTint", {{1, 0, 0.7f}}, {{0, 0, 0.5f}, {2, 0, 0.5f}}},
        {"AddGrain", {{2, 0, 0.9f}}, {{0, 0, 0.5f}, {3, 0, 0.5f}}},
        {"LightShadow",
         {{0, 0, 0.999f}, {2, 0, 0.499f}, {3, 0, 0.501f}},
         {{0, 0, 0.998f}, {1, 0, 0.002f}, {2, 0, 0.4985f}, {3, 0, 0.5015f}, {4, 0, 0.01f}}},
        {"manualbwpoint", {{1, 0, 1.0f}}, {{0, 0, 0.01f}, {1, 0, 0.99f}, {2, 0, 0.01f}}},
        {"RedEyes", {}, {{0, 0, 0.01f}, {1, 0, 0.01f}}},
        {"LocalWhitebalance", {{0, 0, 0.8f}}, {{1, 0, 0.01f}, {2, 0, 0.01f}}},
        {"ColorBalance",
         {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}},
         {{0, 0, 0.6f}, {1, 0, 0.4f}, {2, 0, 0.6f}, {3, 0, 0.01f}}},
        {"ColorMix", {{1, 0, 0.7f}}, {{0, 0, 0.0005f}, {2, 0, 0.01f}}},
        {"ColorPalette",
         {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}, {3, 0, kC}, {4, 0, kC}, {5, 0, kC}, {6, 0, kC},
          {7, 0, kC}},
         {{0, 0, 0.6f}, {7, 0, 0.6f}, {8, 0, 0.01f}}},
        {"ColorSpectrum",
         {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}, {3, 0, kC}, {4, 0, kC}, {5, 0, kC}, {6, 0, kC},
          {7, 0, kC}},
         {{4, 0, 0.3f}, {8, 0, 0.5f}}},
        {"HSL", {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}, {3, 0, 1.0f}},
         {{0, 0, 0.6f}, {2, 0, 0.4f}, {4, 0, 0.01f}}},
        {"BasicTools", {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}}, {{1, 0, 0.6f}, {4, 0, 0.01f}}},
        {"HueShift",
         {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}, {3, 0, kC}, {4, 0, kC}, {5, 0, kC}},
         {{5, 0, 0.6f}, {6, 0, 0.01f}}},
        {"HueExpose",
         {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}, {3, 0, kC}, {4, 0, kC}, {5, 0, kC}},
         {{0, 0, 0.4f}, {6, 0, 0.01f}}},
        {"ColorLightShadow", {{0, 0, kC}, {1, 0, kC}}, {{1, 0, 0.6f}, {2, 0, 0.01f}}},
        {"Whitebalance",
         {{0, 2, 0.5f}, {0, 3, 0.5f}, {0, 4, 0.5005f}},
         {{0, 4, 0.502f}, {0, 2, 0.498f}, {1, 0, 0.01f}}},
        {"ImageBloom", {{0, 0, 0.7f}}, {{1, 0, 0.01f}, {4, 0, 0.01f}}},
        {"RadialBlur", {{1, 0, kC}}, {{0, 0, 0.01f}, {1, 0, 0.6f}, {2, 0, 0.01f}}},
        {"ColorTemperature", {{0, 0, 0.35385185f}}, {{0, 0, 0.36f}, {2, 0, 0.01f}}},
        {"ImageSmooth", {{0, 0, 0.7f}}, {{1, 0, 0.01f}, {3, 0, 0.01f}}},
        {"GradationLagrange",
         {{0, 0, 0.0f}, {0, 1, 0.0f}, {0, 2, 0.2f}, {0, 3, 0.2005f}, {0, 10, 1.0f},
          {0, 11, 1.0f}},
         {{0, 3, 0.25f}, {0, 11, 0.9f}, {1, 0, 0.01f}}},
        {"LogGradationLagrange", {}, {{0, 5, 0.5f}, {1, 0, 0.01f}}},
        {"BWcorrection",
         {{0, 0, kC}, {1, 0, kC}, {2, 0, kC}, {3, 0, kC}, {4, 0, kC}, {5, 0, kC}, {6, 0, kC},
          {7, 0, kC}},
         // The band here is 0.4999..0.5001, narrower than "centred".
         {{3, 0, 0.5005f}, {8, 0, 0.01f}}},
        {"SoftContrast", {{1, 0, 0.5f}}, {{1, 0, 0.502f}, {3, 0, 0.01f}}},
        {"SoftDetail", {{1, 0, 0.4995f}}, {{1, 0, 0.498f}, {3, 0, 0.01f}}},
        {"LocalContour", {{1, 0, 0.5f}}, {{1, 0, 0.0f}, {3, 0, 0.01f}}},
        {"SoftRGBContrast", {{1, 0, 0.0005f}}, {{1, 0, 0.5f}, {1, 0, -0.002f}, {3, 0, 0.01f}}},
        {"LocalContrast", {{1, 0, 0.25f}}, {{1, 0, 0.5f}, {3, 0, 0.01f}}},
        {"ColorContrast", {{1, 0, 0.2505f}}, {{1, 0, 0.26f}, {3, 0, 0.01f}}},
    };
    // Catches a case being added to or dropped from the table without the expected count being
    // updated.
    EXPECT_EQ(sizeof(cases) / sizeof(cases[0]), 33u) << "every kernel with a skip rule";
    for (const SkipCase& c : cases) {
        // The cases omit the prefix, so it is added back here before the query.
        const std::string name = std::string("RZ_calcPixel") + c.kernel;
        // A fresh record for each kernel keeps one case's neutral values out of the next case.
        auto p = ZeroParams();
        for (const Value& v : c.neutral)
            p->p[v.row][v.element] = v.value;
        EXPECT_EQ(RZ_UI_isKernelExecutionNeeded(name.c_str(), p.get()), 0) << name;
        for (const Value& n : c.nudges) {
            // Copies the neutral record so each nudge is tested alone. Nudges never add up, so
            // each one must be enough to make the kernel run on its own.
            RZ_Params q = *p;
            q.p[n.row][n.element] = n.value;
            // The message names the row, element and value, so a failing nudge can be identified
            // in the output.
            EXPECT_EQ(RZ_UI_isKernelExecutionNeeded(name.c_str(), &q), 1)
                << name << " row " << n.row << "[" << n.element << "] = " << n.value;
        }
    }
}

// Probes the bounds exactly. A value equal to a bound counts as neutral, and a value just past it
// makes the kernel run.
TEST(QueriesSkip, InclusiveBoundsAndKernelsWithoutRule)
{
    auto p = ZeroParams();
    // Sharpen stays skipped with p0 = 0.0005 and p2 = 0.001 (exactly at its bound), and it runs
    // once p2 reaches 0.0011.
    p->p[0][0] = 0.0005f;
    p->p[2][0] = 0.001f;
    EXPECT_EQ(RZ_UI_isKernelExecutionNeeded("RZ_calcPixelSharpen", p.get()), 0);
    p->p[2][0] = 0.0011f;
    EXPECT_EQ(RZ_UI_isKernelExecutionNeeded("RZ_calcPixelSharpen", p.get()), 1);
    // ColorMix wants p0 at most 0, not 0.001.
    p->p[2][0] = 0.0f;
    EXPECT_EQ(RZ_UI_isKernelExecutionNeeded("RZ_calcPixelColorMix", p.get()), 1);
    // Centred bounds 0.499 and 0.501 are inside.
    auto c = ZeroParams();
    // p0 and p1 sit exactly on the centred band's two ends, and ColorLightShadow's row 2 is left
    // at 0.
    c->p[0][0] = 0.499f;
    c->p[1][0] = 0.501f;
    EXPECT_EQ(RZ_UI_isKernelExecutionNeeded("RZ_calcPixelColorLightShadow", c.get()), 0);
    // Kernels without a rule and unknown names always run, even on a zeroed record.
    auto z = ZeroParams();
    // A case-changed name ("sharpen") and a longer one ("SharpenX") get no skip rule, just like
    // kernels that have none.
    for (const char* n : {"RZ_calcPixelSepia", "RZ_calcPixelTMfattal", "RZ_calcPixelWarp",
                          "RZ_calcPixelsharpen", "RZ_calcPixelSharpenX", "nothing"})
        EXPECT_EQ(RZ_UI_isKernelExecutionNeeded(n, z.get()), 1) << n;
    // A null name is treated like an unknown one: the kernel runs.
    EXPECT_EQ(RZ_UI_isKernelExecutionNeeded(nullptr, z.get()), 1);
}

// Each case sets p0 and previewscalingfactor (s) on a zeroed record and checks the size. Some
// rules scale with p0 and s, some with s only, some use p0 alone, and some are fixed. Names that
// match no rule fall back to 500.
TEST(QueriesSize, KernelSizesByRule)
{
    // p0 and s are the only inputs; everything else in the record stays zero.
    struct Case {
        const char* kernel;
        float p0;
        float s;
        int expected;
    } cases[] = {
        {"TMfattal", 0.3f, 0.25f, 37},         // int(500 x 0.3 x 0.25) = int(37.5)
        {"DeNoiseColor", 0.6f, 1.0f, 10},      // int(50 x 0.6 / 3 x 1)
        {"GradationLagrange", 0.9f, 1.0f, 500}, // the one kernel on the default
        {"ManualRGBpoint", 0.9f, 1.0f, 0},
        {"manualbwpoint", 0.9f, 1.0f, 0},
        {"Sepia", 0.9f, 1.0f, 0},
        {"MaskDetail", 0.9f, 1.0f, 1},
        {"CombinedPrePass", 0.9f, 1.0f, 2},
        {"Erode", 0.9f, 0.1f, 10},
        {"KernelRGBSharpen", 0.9f, 0.1f, 25},
        {"MaskHDLumSharpen", 0.9f, 0.1f, 80},
        {"U2HDLumSharpen", 0.9f, 0.1f, 100},
        {"BokehLight", 0.9f, 0.1f, 256},
        {"3dsmooth", 0.5f, 0.5f, 125},
        {"RadialBlur", 0.5f, 0.5f, 50},       // int(200 p0 s)
        {"HDRfocusstackpyramidvar", 0.5f, 0.5f, 12},  // int(50 p0 s) = int(12.5)
        {"ChromaticAberration", 0.5f, 1.0f, 15},      // int(30 p0 s)
        {"HDRlinBlurHorVer", 7.9f, 0.5f, 7},          // int(p0)
        {"DirBlur", 0.1f, 0.5f, 250},                 // int(500 s)
        {"StyleLomo", 0.1f, 0.5f, 50},                // int(100 s)
        {"StyleHolga", 0.1f, 0.5f, 40},               // int(80 s)
        {"StyleButtercream", 0.1f, 0.5f, 25},         // int(50 s)
        {"AddReflector", 0.1f, 0.5f, 12},             // int(25 s)
        {"AquaPaintbrush", 0.1f, 1.0f, 5},            // int(5 s)
        {"NotAKernel", 0.1f, 1.0f, 500},
    };
    // Each case gets its own fresh record, so s from one case never carries into the next.
    for (const auto& c : cases) {
        auto p = ZeroParams();
        p->p[0][0] = c.p0;
        p->previewscalingfactor = c.s;
        const std::string name = std::string("RZ_calcPixel") + c.kernel;
        // Streams the full name so a failing line shows which kernel broke.
        EXPECT_EQ(RZ_UI_getKernelSize(name.c_str(), p.get()), c.expected) << name;
    }
    // Every kernel but GradationLagrange has an entry: count the ones on the default with a
    // record that makes every rule give something other than 500.
    auto p = ZeroParams();
    p->p[0][0] = 0.1f;
    p->previewscalingfactor = 0.5f;
    // NotAKernel also answers 500, but it is not in the table, so it cannot appear in this set.
    EXPECT_EQ(NamesAnswering([&p](const char* n) { return RZ_UI_getKernelSize(n, p.get()); }, 500),
              Names("GradationLagrange"));
}

// Exactly the ten listed tone mappers answer 0.9. Every other table name, and any unknown name,
// answers 1.0.
TEST(QueriesLaunch, SamplingFactorOfTheToneMappers)
{
    const std::set<std::string> tenth = Names(
        "TMfattal, TMgradlum, TMconstgradlum, TMmeanlog, TMmeanexp, TMlummeangrad, TMmeanlin, "
        "TMmeandiff, TMitercontrast, TMiterbrillance");
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i) {
        const char* n = RZ_KernelTableName(i);
        // Exact float equality is expected here, because each answer must come back as the
        // constant 0.9f or 1.0f.
        EXPECT_EQ(RZ_UI_getSpecificKernelMultiplier(n), tenth.count(n) ? 0.9f : 1.0f) << n;
    }
    // TMsigmoid and TMintense are tone mappers too, but they do not get the reduced factor.
    EXPECT_EQ(RZ_UI_getSpecificKernelMultiplier("RZ_calcPixelTMsigmoid"), 1.0f);
    EXPECT_EQ(RZ_UI_getSpecificKernelMultiplier("RZ_calcPixelTMintense"), 1.0f);
    EXPECT_EQ(RZ_UI_getSpecificKernelMultiplier("other"), 1.0f);
}

// The adaptive luminance mode and the forceCPU_ flags are globals shared with other tests. The
// test saves the mode first and puts every flag and the mode back at the end. It uses EXPECT
// rather than ASSERT, so those restores still run when a check fails.
TEST(QueriesLaunch, ForcesCpu)
{
    const int savedMode = RZ_UI_GetAdaptiveLumPerPixelMode();
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    // The twenty table names expected to answer 0 while the mode is 0 and every flag is clear.
    const std::set<std::string> zero = Names(
        "DeNoiseLumUHD, DeNoiseLumU2HD, ChromaticAberration, PencilPaint, ColorClouds, "
        "DeNoiseBanding, Warp, TMintense, "
        // the flags, all 0 until the GPU route's speed settings set them
        "DeNoiseMedian, ReExposePicture, SyntheticExposePicture, ColorSpaceConversion, "
        "DeNoiseLumHD, HDLumSharpen, HDRlumentropy, HDRlumrgb, HDRlinear, HDRloglinear, "
        "HDRquadriclinear, HDRsatlig");
    // Equality of the whole set pins exactly which table names answer 0.
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelForcesCPU, 0), zero);
    // The 306 table names minus the 20 above leave 286 that must answer 1. Together with the line
    // before, this means every table name answers 0 or 1.
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelForcesCPU, 1).size(), 306u - zero.size());
    // An unknown name answers 0 here, the opposite of the skip query, which runs unknown names.
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelUnknown"), 0);

    // TMintense follows the adaptive luminance mode; TMfattal always forces the CPU.
    RZ_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelTMintense"), 1);
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelTMfattal"), 1);
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelTMfattal"), 1);

    // A set flag is read at the moment of the call; ColorIntensity and Sharpen answer 1
    // whatever their flag, DeNoiseLumIterHD does not follow the DeNoiseLumHD flag.
    forceCPU_RZ_calcPixelDeNoiseMedian = 1;
    forceCPU_RZ_calcPixelHDRsatlig = 1;
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelDeNoiseMedian"), 1);
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelHDRsatlig"), 1);
    // Clears the flags again so later checks and other tests see the default of 0.
    forceCPU_RZ_calcPixelDeNoiseMedian = 0;
    forceCPU_RZ_calcPixelHDRsatlig = 0;
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelDeNoiseMedian"), 0);
    // The ColorIntensity flag is still 0, yet the next check expects 1, so that kernel's answer
    // does not depend on its flag.
    EXPECT_EQ(forceCPU_RZ_calcPixelColorIntensity, 0);
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelColorIntensity"), 1);
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelSharpen"), 1);
    // DeNoiseLumHD's flag is 0 at this point, and DeNoiseLumIterHD still answers 1.
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelDeNoiseLumIterHD"), 1);
    RZ_UI_SetAdaptiveLumPerPixelMode(savedMode);
}

// Checks which table kernels need the whole picture and which refuse scaling. The two lists
// overlap, but neither contains the other. The DeNoise kernels refuse scaling without needing the
// whole picture, and Vignette needs the whole picture but allows scaling.
TEST(QueriesLaunch, WholePictureAndScalingLists)
{
    const std::set<std::string> full = Names(
        "RAWGeometry, Rotate, ChromaticZoom, Kaleidoskop, AddFrame, Trapez, Offset, "
        "Perspective, Horizon, Pointilize, Dissolve, HorMirror, VerMirror, Twirl, Vignette, "
        "Magnet, Warp, DirBlur, DirSharpen, GradientSharpen, KernelSharpen, KernelRGBSharpen, "
        "Airbag, Focus, Border, RadialBlur, LensCorrection, ChromaticMove, UnderWater, "
        "WaveDistort, CenterLight, TiltFog, Flash, TiltColor, TiltGamma, TiltShift, Mandelbrot, "
        "Popart, Oelbild, Paintbrush, AquaPaintbrush, ChalkPaint, Kirlian, Fire, Smoke, "
        "SoftKirlian, FluidKirlian, GaussSmooth, GaussAura, FotoMosaik, ThemeMosaik, "
        "LightPaint");
    const std::set<std::string> noScaling = Names(
        "RAWGeometry, DeNoiseAverage, SubDeNoiseAverage, DeNoiseMedian, DeNoiseGapfill, "
        "DeNoiseMinMax, Rotate, ChromaticZoom, Kaleidoskop, AddFrame, Trapez, Offset, "
        "Perspective, Horizon, Pointilize, Dissolve, HorMirror, VerMirror, Twirl, Magnet, Warp, "
        "DirBlur, DirSharpen, GradientSharpen, KernelSharpen, KernelRGBSharpen, Airbag, "
        "RadialBlur");
    // Guards the hand-written lists. A duplicate or a mistyped name that merged with another would
    // shrink the set below these counts.
    EXPECT_EQ(full.size(), 52u);
    EXPECT_EQ(noScaling.size(), 28u);
    // Every table name must answer 1 for the whole picture exactly when it is in `full`.
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelNeedFullSize, 1), full);
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelAllowsScaling, 0), noScaling);
    // The two worked kernels, answered as the launcher sees them.
    EXPECT_EQ(RZ_UI_checkKernelForcesCPU("RZ_calcPixelWarp"), 0);
    EXPECT_EQ(RZ_UI_checkKernelNeedFullSize("RZ_calcPixelWarp"), 1);
    EXPECT_EQ(RZ_UI_checkKernelAllowsScaling("RZ_calcPixelWarp"), 0);
    EXPECT_EQ(RZ_UI_checkKernelNeedFullSize("RZ_calcPixelAddFrame"), 1);
    EXPECT_EQ(RZ_UI_checkKernelAllowsScaling("RZ_calcPixelAddFrame"), 0);
    // Unknown names get the defaults: no whole picture, and scaling allowed.
    EXPECT_EQ(RZ_UI_checkKernelNeedFullSize("unknown"), 0);
    EXPECT_EQ(RZ_UI_checkKernelAllowsScaling("unknown"), 1);
}

// Pins every row and kind answer for a handful of kernels. Kinds must answer 1 only where the
// kernel belongs. A case-changed name such as "RZ_calcPixelsepia" matches nothing, so it gets the
// defaults -1, -1 and 3, unlike Sepia's 3, 0 and 1.
TEST(QueriesRows, WorkedKernels)
{
    struct Case {
        const char* name;
        // The geometry row, curve row and importance, then 0/1 answers for tone mapping, mask,
        // focus stacking and detail removal.
        int geometry, curve, importance, tm, mask, focus, detail;
    } cases[] = {
        {"RZ_calcPixelTMfattal", 7, 5, 2, 1, 0, 0, 0},
        {"RZ_calcPixelSepia", 3, 0, 1, 0, 0, 0, 0},
        {"RZ_calcPixelRGBTransform", 10, -1, 1, 0, 0, 0, 0},
        {"RZ_calcPixelbwpoint", -1, -1, 2, 0, 0, 0, 0},
        {"RZ_calcPixelHDRfocusstacklin", -1, -1, 3, 0, 0, 1, 0},
        {"RZ_calcPixelMaskLocalContrast", 9, 2, 1, 0, 0, 0, 0},
        {"RZ_calcPixelMaskRemove", 1, -1, 1, 0, 1, 0, 0},
        {"RZ_calcPixelDetailSigma", -1, -1, 3, 0, 0, 0, 1},
        {"RZ_calcPixelCombinedPrePass", -1, -1, 3, 0, 0, 0, 0},
        {"RZ_calcPixelWarp", 5, 3, 3, 0, 0, 0, 0},
        {"RZ_calcPixelGradientSoften", 6, 4, 3, 0, 0, 0, 0},
        {"RZ_calcPixelStructureTone", 9, 7, 3, 0, 0, 0, 0},
        {"RZ_calcPixelsepia", -1, -1, 3, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE adds the kernel name to every failure inside this iteration.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RZ_UI_getKernelGeometryIndex(c.name), c.geometry);
        EXPECT_EQ(RZ_UI_getKernelSplineIndex(c.name), c.curve);
        EXPECT_EQ(RZ_UI_getKernelImportance(c.name), c.importance);
        EXPECT_EQ(RZ_UI_checkKernelIsTonemapping(c.name), c.tm);
        EXPECT_EQ(RZ_UI_checkKernelIsMask(c.name), c.mask);
        EXPECT_EQ(RZ_UI_checkKernelIsFocusStacking(c.name), c.focus);
        EXPECT_EQ(RZ_UI_checkKernelIsDetailRemove(c.name), c.detail);
        // None of the sample kernels is an original-blend kernel.
        EXPECT_EQ(RZ_UI_checkKernelIsOriginalBlend(c.name), 0);
    }
    // Null names get the defaults.
    EXPECT_EQ(RZ_UI_getKernelGeometryIndex(nullptr), -1);
    EXPECT_EQ(RZ_UI_getKernelImportance(nullptr), 3);
    EXPECT_EQ(RZ_UI_checkKernelIsMask(nullptr), 0);
}

// Counts how often each row value and importance occurs over the whole table. Each expected map
// totals 306, one entry per table name. Comparing whole maps also fails if a new value appears,
// such as a geometry row 0 or a curve row 6.
TEST(QueriesRows, RowAndImportanceCountsOverTheTable)
{
    // std::map starts each new key at 0, so ++ counts the first occurrence as 1.
    std::map<int, int> geometry, curve, importance;
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i) {
        const char* n = RZ_KernelTableName(i);
        ++geometry[RZ_UI_getKernelGeometryIndex(n)];
        ++curve[RZ_UI_getKernelSplineIndex(n)];
        ++importance[RZ_UI_getKernelImportance(n)];
    }
    const std::map<int, int> geometryExpected = {{-1, 35}, {1, 3},  {2, 17}, {3, 37},
                                                 {4, 70},  {5, 44}, {6, 30}, {7, 39},
                                                 {8, 9},   {9, 21}, {10, 1}};
    const std::map<int, int> curveExpected = {{-1, 222}, {0, 5}, {1, 10}, {2, 34},
                                              {3, 10},   {4, 2}, {5, 17}, {7, 6}};
    const std::map<int, int> importanceExpected = {{1, 52}, {2, 77}, {3, 177}};
    EXPECT_EQ(geometry, geometryExpected);
    EXPECT_EQ(curve, curveExpected);
    EXPECT_EQ(importance, importanceExpected);
    // The 35 names here must match the {-1, 35} count in geometryExpected above.
    EXPECT_EQ(NamesAnswering(RZ_UI_getKernelGeometryIndex, -1),
              Names("CombinedPrePass, RAWGeometry, SubDeNoiseAverage, SyntheticExposePicture, "
                    "ReExposePicture, bwpoint, SubSharpen, ColorSpaceConversion, 3duv, "
                    "HDRaverage, FastHDRentropy, FastHDRdistance, FastHDRrgrbgb, HDRlumentropy, "
                    "HDRlumrgb, HDRlinear, HDRloglinear, HDRquadriclinear, HDRsatlig, "
                    "FastHDRabsdist, HDRdetail, HDRrgbdetail, FastHDRrgbabsdist, "
                    "FastHDRmaxentropy, HDRfocusstacklin, HDRfocusstacklum, HDRfocusstackrgb, "
                    "HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, "
                    "HDRfocusstackpyramidmse, HDRfocusstackpyramidmce, "
                    "HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar, HDRlinBlurHorVer"));
}

// Each kind must be answered 1 by exactly the listed table names: ten focus stackers, two
// original-blend kernels, fourteen tone mappers and fourteen masks.
TEST(QueriesKinds, ExactlyTheListedKernels)
{
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelIsFocusStacking, 1),
              Names("HDRfocusstacklin, HDRfocusstacklum, HDRfocusstackrgb, HDRfocusstackvar, "
                    "HDRfocusstackmse, HDRfocusstackmce, HDRfocusstackpyramidmse, "
                    "HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, HDRfocusstackpyramidvar"));
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelIsOriginalBlend, 1),
              Names("OriginalBlend, DeNoiseRecover"));
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelIsTonemapping, 1),
              Names("TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, TMgradlum, "
                    "TMconstgradlum, TMsigmoid, TMlummeangrad, TMintense, TMitercontrast, "
                    "TMiterbrillance, Retinex, LumRetinex"));
    EXPECT_EQ(NamesAnswering(RZ_UI_checkKernelIsMask, 1),
              Names("MaskRemove, MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, "
                    "MaskColor, MaskHighlights, MaskMidtones, MaskShadows, MaskChannelR, "
                    "MaskChannelG, MaskChannelB, MaskMinMax, MaskGradation"));
    // The detail modes are not kernels of the table: no table name answers 1.
    EXPECT_TRUE(NamesAnswering(RZ_UI_checkKernelIsDetailRemove, 1).empty());
    // The detail-removal names are checked one at a time, since they cannot be reached through the
    // table.
    for (const std::string& n :
         Names("DetailMedian, DetailRGBMedian, DetailMultiMedian, DetailLumBubble, "
               "DetailSigma, DetailSimpleMedian, DetailCreateLUM, DetailCreateDark, "
               "DetailCreateBright, DetailCreateSaturationMaximum"))
        EXPECT_EQ(RZ_UI_checkKernelIsDetailRemove(n.c_str()), 1) << n;
    // A case change ("Detailsigma") is enough to get 0.
    EXPECT_EQ(RZ_UI_checkKernelIsDetailRemove("RZ_calcPixelDetailsigma"), 0);
    // HDRdetail contains "detail" but is not a detail-removal kernel.
    EXPECT_EQ(RZ_UI_checkKernelIsDetailRemove("RZ_calcPixelHDRdetail"), 0);
}

// For the row and kind queries, a name that is the start of one or more table entries matches
// those entries. Here both entries agree on every answer checked.
TEST(QueriesRows, BeginningOfSeveralNamesMatchesThemAll)
{
    // "RZ_calcPixelTMiter" begins TMitercontrast and TMiterbrillance (rows 7 and 5, both).
    EXPECT_EQ(RZ_UI_getKernelGeometryIndex("RZ_calcPixelTMiter"), 7);
    // Both TMiter entries share curve row 5.
    EXPECT_EQ(RZ_UI_getKernelSplineIndex("RZ_calcPixelTMiter"), 5);
    EXPECT_EQ(RZ_UI_checkKernelIsTonemapping("RZ_calcPixelTMiter"), 1);
    // A name longer than every entry it begins with matches nothing.
    EXPECT_EQ(RZ_UI_getKernelGeometryIndex("RZ_calcPixelTMfattal2"), -1);
}
