// Kernel dispatch by name: the kernel table, the matching rule, the progress globals, the
// refusals and the GPU route's work-item size. The drivers that exist are compared with
// direct calls; every other name must run nothing.
#include "core/RZ_launchguard.h"
#include "frame/RZ_dispatch.h"
#include "../testsupport.h"

#include "RZ_kernels.h"
#include "core/RZ_settings.h"
#include "frame/RZ_frame.h"
#include "frame/RZ_internal.h"
#include "frame/RZ_lutpasses.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The kernel table in its fixed order, each name without the common prefix.
const char* const kTableOrder =
    "CombinedPrePass, RAWGeometry, Enhance, ColorEnhance, ArtworkEnhance, Oilpaint, "
    "TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp, TMfattal, TMgradlum, TMconstgradlum, "
    "TMsigmoid, TMlummeangrad, TMintense, TMitercontrast, TMiterbrillance, MaskRemove, "
    "MaskDetail, MaskNonDetail, MaskLuminance, MaskSaturation, MaskColor, MaskHighlights, "
    "MaskMidtones, MaskShadows, MaskChannelR, MaskChannelG, MaskChannelB, MaskMinMax, "
    "MaskGradation, DeNoiseAverage, SubDeNoiseAverage, DeNoiseMedian, DeNoiseGapfill, "
    "DeNoiseVariance, DeNoiseMinMax, DeNoiseIterative, DeNoiseHD, DeNoiseLumHD, "
    "MaskDeNoiseLumHD, DeNoiseLumIterHD, DeNoiseLumUHD, DeNoiseLumU2HD, OriginalBlend, "
    "SyntheticExposePicture, ReExposePicture, LocalWhitebalance, ColorIntensity, "
    "ColorVibrance, ColorMix, ColorTemperature, Daytime, Yeartime, Polfilter, WeighedBW, "
    "HalfWeighedBW, WeighedRGB, ReduceFog, FlattenLuminance, ColorTint, bwpoint, "
    "manualbwpoint, automaticbwpoint, ManualRGBpoint, LightShadow, ColorLightShadow, "
    "BalanceShadowLight, BalanceRGBShadowLight, ChromaticAberration, LightPaint, ComicPaint, "
    "PencilPaint, ColorPencilPaint, ChannelSmooth, ImageSmooth, GaussSmooth, GaussAura, "
    "VeilingGlare, LocalContrast, MaskLocalContrast, LocalContour, ColorContrast, "
    "ColorClouds, BalanceChroma, DeNoiseBanding, DeNoiseColor, DeNoiseFlatten, "
    "DeNoiseRecover, ColorSmooth, SkySmooth, ImageBloom, NeonLight, Sharpen, HDSharpen, "
    "HDLumSharpen, MaskHDLumSharpen, UHDLumSharpen, U2HDLumSharpen, SubSharpen, BasicTools, "
    "HighlightProtect, HighlightRecover, AddGrain, FractalGrain, AnalogGrain, HSL, AdjustHSL, "
    "HueShift, HueExpose, Vignette, CenterLight, LensCorrection, ChromaticMove, Focus, "
    "BokehBlur, BokehLight, TiltShift, TiltFog, Flash, TiltColor, TiltGamma, BWcorrection, "
    "ToneCalibrate, RGBTransform, AutoRGBTransform, Retinex, LumRetinex, HistogramEqualize, "
    "Whitebalance, GradationLagrange, LogGradationLagrange, AdjustLuminance, ColorGradation, "
    "LogColorGradation, DynamicLuminance, DoubleDynamicLuminance, BleachBypass, Posterize, "
    "LightTuner, WaxPaint, GradientHDSharpen, GradientSoften, Kirlian, Fire, Smoke, "
    "SoftKirlian, FluidKirlian, SoftRelief, Oelbild, Paintbrush, AquaPaintbrush, ChalkPaint, "
    "Plastics, AddReflector, UnderWater, ColorSolarize, Greyscale, ColorFilter, Negative, "
    "GammaColor, SigmoidColor, Sepia, ColorBalance, ColorExchange, ColorPalette, "
    "ColorSpectrum, Mandelbrot, C64, Halftone, Painting, Bubble, Airbag, Rotate, "
    "ChromaticZoom, Kaleidoskop, AddFrame, Trapez, Offset, Perspective, Horizon, Pointilize, "
    "Dissolve, HorMirror, VerMirror, Twirl, Magnet, Warp, DirBlur, DirSharpen, "
    "GradientSharpen, KernelSharpen, KernelRGBSharpen, RadialBlur, WaveDistort, Border, "
    "ColorSpaceConversion, SinCity, InvSinCity, Stars, Ornament, Reflection, Moon, "
    "GlasStruct, Cubify, LightBorder, FaultExposure, StructureTone, StructureDust, "
    "StructureLight, StructureGlow, StructureSpot, StructureFirework, StructureDouble, "
    "StructureFilmframe, StructureProjection, StructureVignette, StructureCloth, "
    "StructureLinen, StructureCrack, StructureStone, StructurePaper, StructureMetal, "
    "StructureWave, StructurePuzzle, Flags, Motiv, HWMotiv, BlackWhite, LensFlare, LensGlow, "
    "Rain, Hatching, Snow, AirBubbles, SoapBubbles, Regenbogen, PolarLight, Popart, Psycho, "
    "SoftContrast, LuminanceContrast, SoftDetail, SoftContour, SoftRGBContrast, "
    "SoftBorderlight, RemoveArtifacts, DitherFS, Polygonize, percentbwpoint, Erode, Dilate, "
    "Doppler, RedEyes, StyleIndianSummer, StyleButtercream, StyleHolga, StyleOrton, "
    "StyleLomo, StyleDodude, StyleLithPrint, StyleInfrared, StyleHighKey, StyleLowKey, "
    "FotoMosaik, ThemeMosaik, StyleCross, 3duv, 3dsmooth, 3dshowz, 3dlight, 3draytrace, "
    "3dstereo, 3dfocallength, 3ddof, 3ddepthfog, 3dstructure, 3dsnowcover, 3drotation, "
    "HDRaverage, FastHDRentropy, FastHDRdistance, FastHDRrgrbgb, HDRlumentropy, HDRlumrgb, "
    "HDRlinear, HDRloglinear, HDRquadriclinear, HDRsatlig, FastHDRabsdist, HDRdetail, "
    "HDRrgbdetail, FastHDRrgbabsdist, FastHDRmaxentropy, HDRfocusstacklin, HDRfocusstacklum, "
    "HDRfocusstackrgb, HDRfocusstackvar, HDRfocusstackmse, HDRfocusstackmce, "
    "HDRfocusstackpyramidmse, HDRfocusstackpyramidmce, HDRfocusstackpyramidrgb, "
    "HDRfocusstackpyramidvar, HDRlinBlurHorVer";

// Builds the expected table from kTableOrder. It splits at commas, drops leading blanks and
// prepends the 12-character prefix, so " TMfattal" becomes "RZ_calcPixelTMfattal". The list keeps
// the table's order, so index i is entry i.
std::vector<std::string> ExpectedNames()
{
    std::vector<std::string> names;
    std::stringstream in(kTableOrder);
    std::string word;
    while (std::getline(in, word, ',')) {
        // Removes the blank that follows each comma. The first word has none and is kept whole.
        word.erase(0, word.find_first_not_of(' '));
        names.push_back("RZ_calcPixel" + word);
    }
    return names;
}

// A zeroed record with only a few fields set to non-zero values: a loop step of 1, luminance
// weights that add up to 1.0, and unit scaling factors. The direct and the dispatched call each
// get a record built here, so both start equal.
std::unique_ptr<RZ_Params> ZeroParams()
{
    std::unique_ptr<RZ_Params> p(new RZ_Params);
    std::memset(p.get(), 0, sizeof(RZ_Params));
    p->loopstep = 1;
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    return p;
}

// A 9 × 7 picture with three 16-bit values per pixel, 189 values in all. kFill pre-fills outputs
// so an unwritten buffer can be recognised.
constexpr unsigned kW = 9, kH = 7;
constexpr uint16_t kFill = 0x1234;

// kW · kH · 3 values drawn for the given seed. Each test passes its own seed.
std::vector<uint16_t> RandomPicture(unsigned seed)
{
    return testsupport::MtValues16((size_t)kW * kH * 3, seed);
}

// Sets the progress globals to values no test passes, so that a store is visible.
void ScrambleProgress()
{
    // category, progressstart and progressdelta are the engine globals that RZ_UI_executeKernel
    // writes from its last three arguments.
    category = 12345;
    progressstart = -7.0f;
    progressdelta = -9.0f;
}

// One dispatch case: the name handed to the dispatcher, the driver called directly for comparison,
// and a setup applied to both records before the calls.
struct BoundCase {
    const char* name;
    RZ_KernelDriver driver;
    void (*setup)(RZ_Params*);
};

// Non-zero values in the first two parameter slots. They serve both the full re-exposure name and
// its abbreviation.
void SetupReExpose(RZ_Params* p)
{
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.7f;
}
void SetupSynthetic(RZ_Params* p) { p->p[0][0] = 0.8f; }
// For drivers that run on the zeroed record as it is.
void SetupNothing(RZ_Params*) {}

}  // namespace

// The table must hold exactly RZ_KERNEL_COUNT unique names. Each starts with RZ_calcPixel and
// equals the entry of the same index in kTableOrder. Indices outside 0 .. count-1 give null rather
// than a name.
TEST(DispatchTable, HoldsTheKernelNamesInTableOrder)
{
    const std::vector<std::string> expected = ExpectedNames();
    // The word count of kTableOrder must match the table size before entries are compared by
    // index.
    ASSERT_EQ(expected.size(), (size_t)RZ_KERNEL_COUNT);
    std::set<std::string> seen;
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i) {
        ASSERT_NE(RZ_KernelTableName(i), nullptr) << i;
        EXPECT_EQ(std::string(RZ_KernelTableName(i)), expected[i]) << "entry " << i;
        // 12 is the length of "RZ_calcPixel".
        EXPECT_EQ(std::strncmp(RZ_KernelTableName(i), "RZ_calcPixel", 12), 0);
        seen.insert(RZ_KernelTableName(i));
    }
    EXPECT_EQ(seen.size(), (size_t)RZ_KERNEL_COUNT) << "names must be unique";
    EXPECT_EQ(RZ_KernelTableName(-1), nullptr);
    EXPECT_EQ(RZ_KernelTableName(RZ_KERNEL_COUNT), nullptr);
}

// The dispatcher accepts an unambiguous beginning of a name. A full name that was also the
// beginning of another entry would therefore be ambiguous. Every ordered pair of distinct entries
// is checked, about count² calls.
TEST(DispatchTable, NoNameIsTheBeginningOfAnother)
{
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i) {
        const char* a = RZ_KernelTableName(i);
        for (int j = 0; j < RZ_KERNEL_COUNT; ++j) {
            if (i == j)
                continue;
            // Asks whether the whole of name i, passed with its length, matches entry j.
            EXPECT_FALSE(RZ_KernelNameMatches(a, std::strlen(a), RZ_KernelTableName(j)))
                << a << " begins " << RZ_KernelTableName(j);
        }
    }
}

// Counts the entries with a built driver and checks the count against RZ_KernelTableBoundCount.
// The short names go to the console and the count goes to the report property BoundKernels.
TEST(DispatchTable, ReportsHowManyDriversAreBound)
{
    int bound = 0;
    std::string names;
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i) {
        if (RZ_KernelTableIsBound(i)) {
            ++bound;
            // Adding 12 skips the prefix, so the log lists short names such as Mandelbrot.
            names += std::string(" ") + (RZ_KernelTableName(i) + 12);
        }
        // A name runs something exactly when its driver is built.
        EXPECT_EQ(RZ_UI_isKernelKnown(RZ_KernelTableName(i)), RZ_KernelTableIsBound(i))
            << RZ_KernelTableName(i);
    }
    EXPECT_EQ(bound, RZ_KernelTableBoundCount());
    // Printed in the gtest console style so the count shows in a plain test run.
    std::printf("[ bound    ] %d of %d kernel drivers bound:%s\n", bound, RZ_KERNEL_COUNT,
                names.c_str());
    ::testing::Test::RecordProperty("BoundKernels", bound);
    // The drivers that exist so far: the internal kernels, the start-up Mandelbrot, the
    // fourteen mask kernels, the nine sharpening kernels, the tonal kernels and the
    // non-local-means de-noising kernels.
    EXPECT_GE(bound, 28);
    // Every name listed here is a full table name and must be known.
    for (const char* n : {"RZ_calcPixelCombinedPrePass", "RZ_calcPixelSyntheticExposePicture",
                          "RZ_calcPixelReExposePicture", "RZ_calcPixelColorSpaceConversion",
                          "RZ_calcPixelMandelbrot", "RZ_calcPixelMaskRemove",
                          "RZ_calcPixelMaskDetail", "RZ_calcPixelMaskNonDetail",
                          "RZ_calcPixelMaskLuminance", "RZ_calcPixelMaskSaturation",
                          "RZ_calcPixelMaskColor", "RZ_calcPixelMaskHighlights",
                          "RZ_calcPixelMaskMidtones", "RZ_calcPixelMaskShadows",
                          "RZ_calcPixelMaskChannelR", "RZ_calcPixelMaskChannelG",
                          "RZ_calcPixelMaskChannelB", "RZ_calcPixelMaskMinMax",
                          "RZ_calcPixelMaskGradation",
                          // Sharpening
                          "RZ_calcPixelSharpen", "RZ_calcPixelSubSharpen", "RZ_calcPixelHDLumSharpen",
                          "RZ_calcPixelUHDLumSharpen", "RZ_calcPixelU2HDLumSharpen", "RZ_calcPixelHDSharpen",
                          "RZ_calcPixelKernelSharpen", "RZ_calcPixelKernelRGBSharpen",
                          "RZ_calcPixelMaskHDLumSharpen", "RZ_calcPixelEnhance", "RZ_calcPixelColorEnhance",
                          "RZ_calcPixelArtworkEnhance", "RZ_calcPixelGradientSharpen", "RZ_calcPixelErode",
                          "RZ_calcPixelDilate", "RZ_calcPixelDoppler", "RZ_calcPixelDitherFS",
                          "RZ_calcPixelDirSharpen", "RZ_calcPixelGradientSoften", "RZ_calcPixelGradientHDSharpen",
                          // Local-mean tone mapping
                          "RZ_calcPixelTMfattal", "RZ_calcPixelTMlummeangrad", "RZ_calcPixelTMsigmoid",
                          "RZ_calcPixelTMconstgradlum", "RZ_calcPixelTMgradlum", "RZ_calcPixelTMintense",
                          "RZ_calcPixelTMmeanexp", "RZ_calcPixelTMmeanlin", "RZ_calcPixelTMmeanlog",
                          "RZ_calcPixelTMmeandiff",
                          // Multi-scale Retinex
                          "RZ_calcPixelRetinex", "RZ_calcPixelLumRetinex",
                          // Non-local-means de-noising
                          "RZ_calcPixelDeNoiseLumHD", "RZ_calcPixelDeNoiseLumIterHD",
                          "RZ_calcPixelDeNoiseLumUHD", "RZ_calcPixelDeNoiseLumU2HD",
                          "RZ_calcPixelMaskDeNoiseLumHD", "RZ_calcPixelDeNoiseHD",
                          // Small-neighbourhood de-noising and artefact removal
                          "RZ_calcPixelDeNoiseMinMax", "RZ_calcPixelDeNoiseMedian",
                          "RZ_calcPixelSubDeNoiseAverage", "RZ_calcPixelDeNoiseAverage",
                          "RZ_calcPixelDeNoiseGapfill", "RZ_calcPixelRemoveArtifacts",
                          // Wide bilateral de-noising
                          "RZ_calcPixelColorClouds", "RZ_calcPixelDeNoiseBanding", "RZ_calcPixelSkySmooth",
                          "RZ_calcPixelDeNoiseVariance", "RZ_calcPixelDeNoiseIterative", "RZ_calcPixelDeNoiseColor",
                          "RZ_calcPixelDeNoiseFlatten", "RZ_calcPixelDeNoiseRecover",
                          // Soft contrast and detail layers
                          "RZ_calcPixelSoftContrast", "RZ_calcPixelSoftDetail",
                          "RZ_calcPixelLuminanceContrast", "RZ_calcPixelSoftContour",
                          "RZ_calcPixelSoftBorderlight",
                          // Grain
                          "RZ_calcPixelAddGrain", "RZ_calcPixelFractalGrain", "RZ_calcPixelAnalogGrain",
                          // Gradient, vignette and centre light
                          "RZ_calcPixelTiltGamma", "RZ_calcPixelVignette", "RZ_calcPixelCenterLight",
                          // Veiling glare and light tuner
                          "RZ_calcPixelVeilingGlare", "RZ_calcPixelLightTuner",
                          // Composite tonal corrections
                          "RZ_calcPixelBleachBypass", "RZ_calcPixelHistogramEqualize",
                          "RZ_calcPixelBWcorrection", "RZ_calcPixelFlattenLuminance",
                          "RZ_calcPixelReduceFog",
                          // Geometry and depth kernels II
                          "RZ_calcPixelHorMirror", "RZ_calcPixelVerMirror", "RZ_calcPixelKaleidoskop",
                          "RZ_calcPixelReflection", "RZ_calcPixel3draytrace", "RZ_calcPixel3dsnowcover",
                          "RZ_calcPixel3dstructure", "RZ_calcPixelMagnet", "RZ_calcPixelTwirl",
                          "RZ_calcPixelAirbag", "RZ_calcPixelPerspective", "RZ_calcPixelTrapez",
                          "RZ_calcPixelWaveDistort", "RZ_calcPixelDissolve", "RZ_calcPixelGlasStruct",
                          // Smoothing and glow
                          "RZ_calcPixelImageSmooth", "RZ_calcPixelChannelSmooth", "RZ_calcPixelColorSmooth",
                          "RZ_calcPixelGaussSmooth", "RZ_calcPixelGaussAura", "RZ_calcPixelImageBloom",
                          "RZ_calcPixelNeonLight", "RZ_calcPixelSoftRGBContrast", "RZ_calcPixelFocus",
                          "RZ_calcPixelBokehBlur", "RZ_calcPixelBokehLight", "RZ_calcPixelRadialBlur",
                          "RZ_calcPixelDirBlur", "RZ_calcPixelWarp", "RZ_calcPixelKirlian",
                          "RZ_calcPixelSoftKirlian", "RZ_calcPixelFluidKirlian", "RZ_calcPixelSmoke",
                          "RZ_calcPixelFire",
                          // Painterly kernels
                          "RZ_calcPixelPencilPaint", "RZ_calcPixelColorPencilPaint", "RZ_calcPixelWaxPaint",
                          "RZ_calcPixelPlastics", "RZ_calcPixelSoftRelief", "RZ_calcPixelComicPaint",
                          "RZ_calcPixelPosterize", "RZ_calcPixelColorSolarize", "RZ_calcPixelHalftone",
                          "RZ_calcPixelUnderWater", "RZ_calcPixelPsycho", "RZ_calcPixelPopart",
                          "RZ_calcPixelSinCity", "RZ_calcPixelInvSinCity", "RZ_calcPixelOilpaint",
                          // Painterly kernels II
                          "RZ_calcPixelPainting", "RZ_calcPixelOelbild",
                          "RZ_calcPixelPolygonize", "RZ_calcPixelChalkPaint", "RZ_calcPixelPaintbrush",
                          "RZ_calcPixelAquaPaintbrush",
                          // Painterly kernels II: light drawing, hatching, cubes, mosaics, dots
                          "RZ_calcPixelLightPaint", "RZ_calcPixelHatching", "RZ_calcPixelCubify",
                          "RZ_calcPixelThemeMosaik", "RZ_calcPixelFotoMosaik", "RZ_calcPixelPointilize",
                          "RZ_calcPixelOrnament",
                          // Scene overlays
                          "RZ_calcPixelRain", "RZ_calcPixelPolarLight",
                          // Scene overlays: light leaks, light frames, tone and light structures
                          "RZ_calcPixelFaultExposure", "RZ_calcPixelLightBorder",
                          "RZ_calcPixelStructureTone", "RZ_calcPixelStructureLight",
                          // Lens lights and rainbow
                          "RZ_calcPixelLensGlow", "RZ_calcPixelLensFlare", "RZ_calcPixelRegenbogen",
                          // Moon and starry sky
                          "RZ_calcPixelMoon", "RZ_calcPixelStars",
                          // Dust structure
                          "RZ_calcPixelStructureDust",
                          // Tilt shift, fog and frame border
                          "RZ_calcPixelTiltShift", "RZ_calcPixelTiltFog", "RZ_calcPixelBorder",
                          // Scene overlays: bubbles
                          "RZ_calcPixelSoapBubbles", "RZ_calcPixelAirBubbles",
                          // Scene overlays: snow, bubble tea, lightning
                          "RZ_calcPixelSnow", "RZ_calcPixelBubble", "RZ_calcPixelFlash",
                          // Scene overlays: spot, firework, glow
                          "RZ_calcPixelStructureSpot", "RZ_calcPixelStructureFirework",
                          "RZ_calcPixelStructureGlow",
                          // Texture overlays
                          "RZ_calcPixelHWMotiv", "RZ_calcPixelMotiv", "RZ_calcPixelFlags",
                          "RZ_calcPixelStructurePuzzle", "RZ_calcPixelStructureWave",
                          "RZ_calcPixelStructureMetal", "RZ_calcPixelStructurePaper",
                          "RZ_calcPixelStructureCrack", "RZ_calcPixelStructureLinen",
                          "RZ_calcPixelStructureCloth", "RZ_calcPixelStructureStone",
                          "RZ_calcPixelStructureVignette", "RZ_calcPixelStructureProjection",
                          "RZ_calcPixelStructureFilmframe", "RZ_calcPixelStructureDouble"})
        EXPECT_EQ(RZ_UI_isKernelKnown(n), 1) << n;
}

// Each case runs its driver once directly and once by name, on separate copies of one picture.
// Return value and output must agree, and the output must differ from the fill. The dispatcher
// must also leave its source untouched and store its last three arguments in category,
// progressstart and progressdelta.
TEST(DispatchRun, RunsTheDriverOfThatNameAndStoresTheProgressSpan)
{
    RZ_LaunchGuard launchGuard;  // engine passes called directly
    // The last two entries are abbreviations, each the beginning of a single table entry.
    const BoundCase cases[] = {
        {"RZ_calcPixelCombinedPrePass", &RZ_calcPixelCombinedPrePass, SetupNothing},
        {"RZ_calcPixelSyntheticExposePicture", &RZ_calcPixelSyntheticExposePicture,
         SetupSynthetic},
        {"RZ_calcPixelReExposePicture", &RZ_calcPixelReExposePicture, SetupReExpose},
        {"RZ_calcPixelColorSpaceConversion", &RZ_calcPixelColorSpaceConversion, SetupNothing},
        {"RZ_calcPixelMandelbrot", &RZ_calcPixelMandelbrot, SetupNothing},
        {"RZ_calcPixelRotate", &RZ_calcPixelRotate, SetupNothing},
        {"RZ_calcPixelHorizon", &RZ_calcPixelHorizon, SetupNothing},
        {"RZ_calcPixelAddFrame", &RZ_calcPixelAddFrame, SetupNothing},
        {"RZ_calcPixelOffset", &RZ_calcPixelOffset, SetupNothing},
        {"RZ_calcPixel3duv", &RZ_calcPixel3duv, SetupNothing},
        {"RZ_calcPixel3dsmooth", &RZ_calcPixel3dsmooth, SetupNothing},
        {"RZ_calcPixelLensCorrection", &RZ_calcPixelLensCorrection, SetupNothing},
        {"RZ_calcPixelRain", &RZ_calcPixelRain, SetupNothing},
        {"RZ_calcPixelPolarLight", &RZ_calcPixelPolarLight, SetupNothing},
        {"RZ_calcPixelChromaticMove", &RZ_calcPixelChromaticMove, SetupNothing},
        {"RZ_calcPixelRAWGeometry", &RZ_calcPixelRAWGeometry, SetupNothing},
        // A beginning of exactly one entry runs that entry.
        {"RZ_calcPixelReExpose", &RZ_calcPixelReExposePicture, SetupReExpose},
        {"RZ_calcPixelMandel", &RZ_calcPixelMandelbrot, SetupNothing},
    };
    const std::vector<uint16_t> src = RandomPicture(7);
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pDirect = ZeroParams();
        auto pDispatch = ZeroParams();
        // Both records get the same setup, so any difference in output comes from the dispatch
        // path.
        c.setup(pDirect.get());
        c.setup(pDispatch.get());
        // Separate source copies keep one call from seeing anything the other wrote into its
        // source.
        std::vector<uint16_t> srcA = src, srcB = src;
        std::vector<uint16_t> direct(src.size(), kFill), viaName(src.size(), kFill);
        const int rcDirect =
            c.driver(kW, kH, srcA.data(), direct.data(), 6, 6, pDirect.get());
        // Scrambled after the direct call, so the values checked below can only come from the
        // dispatcher.
        ScrambleProgress();
        // 2, 0.25 and 0.5 are the category, start and span that the dispatcher must store.
        const int rc = RZ_UI_executeKernel(c.name, kW, kH, srcB.data(), viaName.data(), 6, 6,
                                           pDispatch.get(), 2, 0.25f, 0.5f);
        EXPECT_EQ(rc, rcDirect);
        EXPECT_EQ(viaName, direct);
        EXPECT_NE(viaName, std::vector<uint16_t>(src.size(), kFill)) << "the driver ran";
        EXPECT_EQ(srcB, src);
        // Exact comparisons hold because the arguments are expected to be stored unchanged.
        EXPECT_EQ(category, 2);
        EXPECT_EQ(progressstart, 0.25f);
        EXPECT_EQ(progressdelta, 0.5f);
    }
}

// Wrong case, an extra character, a missing prefix or a leading blank all fail the match. Such
// names must return 0, write nothing and count as unknown, yet their progress arguments are still
// stored.
TEST(DispatchRun, NamesOutsideTheTableRunNothing)
{
    std::vector<const char*> names = {
        "RZ_calcPixelmandelbrot",      // case differs
        "RZ_calcPixelMandelbrotX",     // one character more
        "RZ_calcPixelReExposePictures",
        "RZ_calcPixelGaussAura_Calc",  // helper carrying a kernel-like name
        "RZ_calcPixelHDRDetailMedian", // fusion detail mode, not a table entry
        "calcPixelMandelbrot",
        "Mandelbrot",
        " RZ_calcPixelMandelbrot",
    };
    // In the table, driver not built yet: the first such entry while there is one.
    for (int i = 0; i < RZ_KERNEL_COUNT; ++i)
        if (!RZ_KernelTableIsBound(i)) {
            // Only the first unbound entry is added. Once every driver is built, none is added and
            // only the listed names are checked.
            names.push_back(RZ_KernelTableName(i));
            break;
        }
    const std::vector<uint16_t> src = RandomPicture(11);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // A fresh record and fresh buffers for each name, so one refusal cannot affect the next.
        auto p = ZeroParams();
        std::vector<uint16_t> s = src, d(src.size(), kFill);
        ScrambleProgress();
        // -1 and 1.0 must be stored although no driver runs. The store does not depend on the
        // lookup succeeding.
        EXPECT_EQ(RZ_UI_executeKernel(name, kW, kH, s.data(), d.data(), 6, 6, p.get(), -1,
                                      0.0f, 1.0f),
                  0);
        EXPECT_EQ(d, std::vector<uint16_t>(src.size(), kFill));
        EXPECT_EQ(RZ_UI_isKernelKnown(name), 0);
        EXPECT_EQ(category, -1);
        EXPECT_EQ(progressdelta, 1.0f);
    }
}

// A null source, a null destination or both give -2. The category, start and span are checked
// after the refusal, so the dispatcher stores them before it tests the pointers.
TEST(DispatchRun, NullPictureGivesMinusTwoAfterTheProgressSpanIsStored)
{
    auto p = ZeroParams();
    std::vector<uint16_t> pic((size_t)kW * kH * 3, kFill);
    struct {
        uint16_t* src;
        uint16_t* dst;
    } cases[] = {{nullptr, pic.data()}, {pic.data(), nullptr}, {nullptr, nullptr}};
    for (auto& c : cases) {
        ScrambleProgress();
        // Mandelbrot is a bound name, so the -2 comes from the pointer check and not from the
        // lookup.
        EXPECT_EQ(RZ_UI_executeKernel("RZ_calcPixelMandelbrot", kW, kH, c.src, c.dst, 6, 6,
                                      p.get(), 9, 0.125f, 0.375f),
                  -2);
        EXPECT_EQ(category, 9);
        EXPECT_EQ(progressstart, 0.125f);
        EXPECT_EQ(progressdelta, 0.375f);
    }
    // pic was the non-null side in the first two cases and must still hold the fill.
    EXPECT_EQ(pic, std::vector<uint16_t>(pic.size(), kFill)) << "nothing ran";
    // A missing name is refused the same way.
    EXPECT_EQ(RZ_UI_executeKernel(nullptr, kW, kH, pic.data(), pic.data(), 6, 6, p.get(), -1,
                                  0.0f, 1.0f),
              -2);
    // A null name is also unknown.
    EXPECT_EQ(RZ_UI_isKernelKnown(nullptr), 0);
}

TEST(DispatchRun, NameLongerThan255CharactersIsRefused)
{
    auto p = ZeroParams();
    std::vector<uint16_t> src = RandomPicture(3), d(src.size(), kFill);
    // Longest accepted length: an unknown name of 255 characters runs nothing, result 0.
    const std::string at255(255, 'x');
    EXPECT_EQ(RZ_UI_executeKernel(at255.c_str(), kW, kH, src.data(), d.data(), 6, 6, p.get(),
                                  -1, 0.0f, 1.0f),
              0);
    // One more character: refused with -2, even when it starts like a kernel name.
    std::string longName = "RZ_calcPixelMandelbrot";
    // resize pads the 22-character kernel name with x up to 256 characters, so the text still
    // begins with a full kernel name.
    longName.resize(256, 'x');
    ScrambleProgress();
    EXPECT_EQ(RZ_UI_executeKernel(longName.c_str(), kW, kH, src.data(), d.data(), 6, 6,
                                  p.get(), 3, 0.5f, 0.25f),
              -2);
    // The category is stored even though the name is refused.
    EXPECT_EQ(category, 3);
    // d still holds the fill from its construction, so neither call wrote it.
    EXPECT_EQ(d, std::vector<uint16_t>(src.size(), kFill));
    EXPECT_EQ(RZ_UI_isKernelKnown(longName.c_str()), 0);
}

// The dispatcher passes the driver's own result through unchanged: -1 from a failed allocation,
// and -2 from a driver given no record.
TEST(DispatchRun, DriverFailuresAreReturnedUnchanged)
{
    std::vector<uint16_t> src = RandomPicture(5), d(src.size(), kFill);
    // -1: the re-exposure cannot allocate its curve.
    auto p = ZeroParams();
    SetupReExpose(p.get());
    // Makes the next allocation of the frame code fail. The count is reset to 0 straight after the
    // call so later calls allocate normally.
    RZ_FrameFailNextAllocations(1);
    EXPECT_EQ(RZ_UI_executeKernel("RZ_calcPixelReExposePicture", kW, kH, src.data(), d.data(),
                                  6, 6, p.get(), -1, 0.0f, 1.0f),
              -1);
    RZ_FrameFailNextAllocations(0);
    // The failed run leaves the output unwritten. In the next call the record is null, and because
    // the dispatcher checks only the pictures, the call reaches the driver, which returns -2.
    EXPECT_EQ(d, std::vector<uint16_t>(src.size(), kFill));
    // -2 from the driver itself (no record): the dispatcher tests nothing but the pictures.
    EXPECT_EQ(RZ_UI_executeKernel("RZ_calcPixelColorSpaceConversion", kW, kH, src.data(),
                                  d.data(), 6, 6, nullptr, -1, 0.0f, 1.0f),
              -2);
}

// The work-item size is the per-kernel count times the pack size. The pack is set to 8192 so the
// products are predictable, and the previous value is restored at the end.
TEST(DispatchWorkItem, SizeFollowsKernelSizeExponentAndOverride)
{
    const int savedPack = RZ_UI_GetPixelPerKernelPack();
    RZ_UI_SetPixelPerKernelPack(8192);
    auto p = ZeroParams();

    // Kernel size 0, multiplier 0.5: r = 0, n = 128.
    p->unit_kernel_multiplier = 0.5f;
    // 128 · 8192 = 1048576.
    EXPECT_EQ(RZ_UI_getMaxPixelPerKernel("RZ_calcPixelSepia", p.get()), 1048576);
    // Kernel size 500 (the default), multiplier 1, exponent 2: n = int(32 x 1.5) = 48.
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    // 48 · 8192 = 393216.
    EXPECT_EQ(RZ_UI_getMaxPixelPerKernel("RZ_calcPixelGradationLagrange", p.get()), 48 * 8192);
    // Erode: size 10 -> r 10 -> 112, x 1.5 = 168.
    EXPECT_EQ(RZ_UI_getMaxPixelPerKernel("RZ_calcPixelErode", p.get()), 168 * 8192);
    // A large exponent is capped at 256, a negative one raised to 2.
    p->kernel_exponent = 10.0f;
    // An exponent of 10 would exceed the cap, so the count is held at 256, giving 256 · 8192.
    EXPECT_EQ(RZ_UI_getMaxPixelPerKernel("RZ_calcPixelErode", p.get()), 256 * 8192);
    p->kernel_exponent = -3.0f;
    EXPECT_EQ(RZ_UI_getMaxPixelPerKernel("RZ_calcPixelErode", p.get()), 2 * 8192);
    // The override wins whatever the kernel size: U2HD with p1 = 0.5 gives k = 25 -> 8.
    p->kernel_exponent = 2.0f;
    p->p[1][0] = 0.5f;
    EXPECT_EQ(RZ_UI_getMaxPixelPerKernel("RZ_calcPixelDeNoiseLumU2HD", p.get()), 8 * 8192);
    // Only EXPECT checks come before this line, so the pack size is restored even when one of them
    // fails.
    RZ_UI_SetPixelPerKernelPack(savedPack);
}

// checkKernelForcesSlowGPUExecution returns a per-kernel count chosen by p[1][0], or 0 when the
// kernel has no override. The HD kernels step down 64, 32, 16, 8, 4 as p1 rises from 0 to 0.9. The
// UHD kernels give 4 at both ends, and the U2HD kernels drop from 16 to 8 between 0.27 and 0.3.
// MaskDeNoiseLumHD gives 0, so containing an overriding name is not enough.
TEST(DispatchWorkItem, SlowKernelOverrides)
{
    struct Case {
        const char* name;
        float p1;
        int expected;
    } cases[] = {
        {"RZ_calcPixelDeNoiseHD", 0.0f, 64},       {"RZ_calcPixelDeNoiseLumHD", 0.25f, 32},
        {"RZ_calcPixelDeNoiseLumIterHD", 0.45f, 16}, {"RZ_calcPixelHDSharpen", 0.7f, 8},
        {"RZ_calcPixelHDLumSharpen", 0.9f, 4},     {"RZ_calcPixelHDLumSharpen", 1.0f, 4},
        {"RZ_calcPixelDeNoiseLumUHD", 0.0f, 4},    {"RZ_calcPixelUHDLumSharpen", 1.0f, 4},
        {"RZ_calcPixelDeNoiseLumU2HD", 0.0f, 16},  {"RZ_calcPixelU2HDLumSharpen", 0.27f, 16},
        {"RZ_calcPixelU2HDLumSharpen", 0.3f, 8},   {"RZ_calcPixelDeNoiseLumU2HD", 1.0f, 8},
        {"RZ_calcPixelSharpen", 0.5f, 0},          {"RZ_calcPixelMaskDeNoiseLumHD", 0.5f, 0},
        {"RZ_calcPixelSepia", 0.5f, 0},            {"unknown", 0.5f, 0},
    };
    // A fresh record for each case, so only p[1][0] differs between calls.
    for (const Case& c : cases) {
        auto p = ZeroParams();
        p->p[1][0] = c.p1;
        EXPECT_EQ(RZ_UI_checkKernelForcesSlowGPUExecution(c.name, p.get()), c.expected)
            << c.name << " p1=" << c.p1;
    }
}
