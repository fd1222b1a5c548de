/*
 * Checks the engine's settings globals and their UI setters and getters: plain store-through,
 * clamping and refused values, the calculation-mode fallback, memory slots, progress that only
 * rises, luminance-weight normalisation, POI clamping, null-skipping multi-value getters, the
 * defaults routine and the values the globals hold at start-up. A table of addresses and sizes
 * lets the fixture snapshot every global's raw bytes in SetUp and write them back in TearDown, so
 * each test may change process-wide state freely. Accessor tables pair a setter, a getter and the
 * address of the global they should touch, so one loop can check many settings and still name the
 * one that fails. The start-up check runs in a freshly started copy of the program through a death
 * test, because every other test here changes the globals.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "RZ_calc.h"

namespace {

// Every settings global, so that a test can put the process-wide state back as it found it.
struct GlobalRef {
    // Address of the global; its bytes are copied as raw memory, so any type can be saved the same
    // way.
    void* addr;
    // Taken with sizeof, so an array global such as RZ_maxmemallocsize or RZ_LuminanzConv is saved
    // and restored whole.
    size_t size;
};

// Address and size come from the same expression, so the argument must be an lvalue; for an array
// sizeof covers all of its elements.
#define G(x) GlobalRef{static_cast<void*>(&(x)), sizeof(x)}
// TearDown restores by index into saved_, which SetUp fills in this same order; a global left out
// of the table keeps whatever a test wrote into it for the tests that follow.
const GlobalRef kAllGlobals[] = {
    G(RZ_idealThreadCount), G(RZ_idealThreadMultiplier), G(RZ_useMultithreadingMode),
    G(RZ_calcmode), G(RZ_calcforcemode), G(RZ_maxmemallocsize), G(RZ_pixelperkernelpack),
    G(RZ_PreviewSize), G(RZ_PreviewScaleMode), G(RZ_previewscalefactor), G(RZ_imagesizemode),
    G(RZ_displayqualitymode), G(RZ_limitpixelmode), G(RZ_heatmapmode), G(RZ_radiusdisplaymode),
    G(RZ_actualradiussize), G(RZ_displayHDRGammaMode), G(RZ_kernel_exponent), G(RZ_loopstep),
    G(RZ_calculationquality), G(RZ_kernelsamplerate), G(RZ_animcount), G(RZ_blurmode),
    G(RZ_hdrnormalizemode), G(RZ_focusnormalizemode), G(RZ_IntegralHDRMultiplier),
    G(RZ_IntegralHDRFusionMetric), G(RZ_isHDRLuminanceBalanceNeeded),
    G(RZ_latitude_optimize_exponent), G(RZ_alignmeshsmooth), G(RZ_alignmultipassmode),
    G(RZ_deghostlocalmode), G(RZ_deghostlocalmethod), G(RZ_BrushTypeMode),
    G(RZ_PainterPanoramaMode), G(RZ_panoramamode), G(RZ_DB_size), G(RZ_DB_kerneldivstep),
    G(RZ_hdrgammavalue), G(RZ_loadedishdrmode), G(RZ_tm3diterations),
    G(RZ_TonemappingMultipleMode), G(RZ_TMEdgeProtectExponent),
    G(RZ_TMEdgeProtectExponentSlider), G(RZ_AdaptiveLumPerPixelMode),
    G(RZ_ToneMappingStyleMode), G(RZ_ToneMappingStyleIterations),
    G(RZ_ToneMappingStyleSoftness), G(RZ_ToneMappingStyleSoftpow), G(RZ_ToneMappingStyleDetail),
    G(RZ_ToneMappingStyleBrightness), G(RZ_ToneMappingStyleBrillance),
    G(RZ_ToneMappingStyleShadows), G(RZ_ToneMappingStyleLights),
    G(RZ_ToneMappingStyleNormShadows), G(RZ_ToneMappingStyleNormLights),
    G(RZ_ToneMappingStyleAura), G(RZ_ToneMappingStyleColor), G(RZ_compressionLevel),
    G(RZ_bufferCompressionMode), G(RZ_showRawDevOnLoad), G(RZ_askForSaveProjectMode),
    G(RZ_suppressAutoSyntheticsMode), G(RZ_filmTypeAfterPPMode), G(RZ_PPStencilCopyMode),
    G(RZ_PPSelectiveCalcMode), G(RZ_SaveTimeLineMode), G(RZ_CreateHistoryMode),
    G(RZ_isBatchMode), G(RZ_show_executeKernel_output), G(RZ_ppFinishedMode), G(RZ_animMode),
    G(RZ_lastAnimModeTime), G(RZ_blockUserMode), G(RZ_keyPressedMode), G(RZ_isCalculatingMode),
    G(RZ_isCalculatingCancelRequest), G(RZ_ShowPreviewGenerationMode),
    G(RZ_PreviewGenerationProgress), G(RZ_PreviewGenerationProgressTime),
    G(RZ_ShowNoiseAreaMode), G(RZ_ShowSmartNoiseTextMode), G(RZ_GlobalCalculationProgress),
    G(RZ_backgroundcolor), G(RZ_highlightcolor), G(RZ_highlightopacity),
    G(RZ_buttonbackgroundcolor), G(RZ_buttonhovercolor), G(RZ_sliderischangedcolor),
    G(RZ_linecolor), G(RZ_fillcolor), G(RZ_bordercolor), G(RZ_POIAllowMode), G(RZ_POIactive),
    G(RZ_POIposx), G(RZ_POIposy), G(RZ_POIsize), G(RZ_LuminanzConv),
};
#undef G

// Saves every setting before a test and restores it afterwards, so these tests leave
// the process-wide state as other engine tests expect it.
class SettingsTest : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so saved_ starts empty here and ends
    // with exactly one entry per kAllGlobals row.
    void SetUp() override
    {
        for (const GlobalRef& g : kAllGlobals) {
            // One byte vector per global, sized from the table, so no type information is needed
            // to copy it back.
            std::vector<unsigned char> bytes(g.size);
            std::memcpy(bytes.data(), g.addr, g.size);
            saved_.push_back(std::move(bytes));
        }
    }
    // Writes each snapshot back over its global, which undoes any setter call or direct write the
    // test made, including ones to globals it never read.
    void TearDown() override
    {
        for (size_t i = 0; i < saved_.size(); ++i)
            std::memcpy(kAllGlobals[i].addr, saved_[i].data(), kAllGlobals[i].size);
    }

private:
    // Holds the bytes of row i of kAllGlobals at index i.
    std::vector<std::vector<unsigned char>> saved_;
};

// One setting under test: the setter's name for failure messages, the setter and getter, and the
// global both should use.
struct IntAccessor {
    const char* name;
    void (*set)(int);
    int (*get)();
    // Compared directly after the setter runs, so a setter that writes a different global, or a
    // getter that reads one, is caught.
    int* global;
};

// Float twin of IntAccessor, used for settings stored as float.
struct FloatAccessor {
    const char* name;
    void (*set)(float);
    float (*get)();
    float* global;
};

// #s turns the setter's identifier into the name string; &(g) only compiles if g is a global of
// the matching type.
#define IA(g, s, r) IntAccessor{#s, s, r, &(g)}
#define FA(g, s, r) FloatAccessor{#s, s, r, &(g)}

// Settings whose setter stores what it gets.
const IntAccessor kPlainInt[] = {
    IA(RZ_useMultithreadingMode, RZ_UI_SetUseMultithreadingMode, RZ_UI_GetUseMultithreadingMode),
    IA(RZ_calcforcemode, RZ_UI_SetCalcForceMode, RZ_UI_GetCalcForceMode),
    IA(RZ_pixelperkernelpack, RZ_UI_SetPixelPerKernelPack, RZ_UI_GetPixelPerKernelPack),
    IA(RZ_PreviewScaleMode, RZ_UI_SetPreviewScaleMode, RZ_UI_GetPreviewScaleMode),
    IA(RZ_imagesizemode, RZ_UI_SetImageSizeMode, RZ_UI_GetImageSizeMode),
    IA(RZ_displayqualitymode, RZ_UI_SetDisplayQualityMode, RZ_UI_GetDisplayQualityMode),
    IA(RZ_limitpixelmode, RZ_UI_SetLimitPixelMode, RZ_UI_GetLimitPixelMode),
    IA(RZ_heatmapmode, RZ_UI_SetHeatmapMode, RZ_UI_GetHeatmapMode),
    IA(RZ_radiusdisplaymode, RZ_UI_SetRadiusDisplayMode, RZ_UI_GetRadiusDisplayMode),
    IA(RZ_displayHDRGammaMode, RZ_UI_SetDisplayGammaHDRMode, RZ_UI_GetDisplayGammaHDRMode),
    IA(RZ_loopstep, RZ_UI_SetLoopstep, RZ_UI_GetLoopstep),
    IA(RZ_blurmode, RZ_UI_SetBlurMode, RZ_UI_GetBlurMode),
    IA(RZ_hdrnormalizemode, RZ_UI_SetHDRNormalizeMode, RZ_UI_GetHDRNormalizeMode),
    IA(RZ_focusnormalizemode, RZ_UI_SetFocusNormalizeMode, RZ_UI_GetFocusNormalizeMode),
    IA(RZ_IntegralHDRFusionMetric, RZ_UI_SetIntegralHDRFusionMetric,
       RZ_UI_GetIntegralHDRFusionMetric),
    IA(RZ_isHDRLuminanceBalanceNeeded, RZ_UI_SetIsHDRLuminanceBalanceNeeded,
       RZ_UI_GetIsHDRLuminanceBalanceNeeded),
    IA(RZ_alignmeshsmooth, RZ_UI_SetAlignMeshSmooth, RZ_UI_GetAlignMeshSmooth),
    IA(RZ_alignmultipassmode, RZ_UI_SetAlignMultiPassMode, RZ_UI_GetAlignMultiPassMode),
    IA(RZ_deghostlocalmode, RZ_UI_SetDeGhostLocalMode, RZ_UI_GetDeGhostLocalMode),
    IA(RZ_BrushTypeMode, RZ_UI_SetBrushTypeMode, RZ_UI_GetBrushTypeMode),
    IA(RZ_PainterPanoramaMode, RZ_UI_SetPainterPanoramaMode, RZ_UI_GetPainterPanoramaMode),
    IA(RZ_panoramamode, RZ_UI_SetPanoramaMode, RZ_UI_GetPanoramaMode),
    IA(RZ_loadedishdrmode, RZ_UI_SetLoadedIsHDRMode, RZ_UI_GetLoadedIsHDRMode),
    IA(RZ_TonemappingMultipleMode, RZ_UI_SetTonemappingMultipleMode,
       RZ_UI_GetTonemappingMultipleMode),
    IA(RZ_AdaptiveLumPerPixelMode, RZ_UI_SetAdaptiveLumPerPixelMode,
       RZ_UI_GetAdaptiveLumPerPixelMode),
    IA(RZ_ToneMappingStyleMode, RZ_UI_SetToneMappingStyleMode, RZ_UI_GetToneMappingStyleMode),
    IA(RZ_bufferCompressionMode, RZ_UI_SetBufferCompressionMode, RZ_UI_GetBufferCompressionMode),
    IA(RZ_showRawDevOnLoad, RZ_UI_SetRawDevOnLoadMode, RZ_UI_GetRawDevOnLoadMode),
    IA(RZ_askForSaveProjectMode, RZ_UI_SetAskForSaveProjectMode, RZ_UI_GetAskForSaveProjectMode),
    IA(RZ_suppressAutoSyntheticsMode, RZ_UI_SetSuppressAutoSyntheticsMode,
       RZ_UI_GetSuppressAutoSyntheticsMode),
    IA(RZ_filmTypeAfterPPMode, RZ_UI_SetFilmTypeAfterPPMode, RZ_UI_GetFilmTypeAfterPPMode),
    IA(RZ_PPStencilCopyMode, RZ_UI_SetPPStencilCopyMode, RZ_UI_GetPPStencilCopyMode),
    IA(RZ_PPSelectiveCalcMode, RZ_UI_SetPPSelectiveCalcMode, RZ_UI_GetPPSelectiveCalcMode),
    IA(RZ_SaveTimeLineMode, RZ_UI_SetSaveTimeLineMode, RZ_UI_GetSaveTimeLineMode),
    IA(RZ_CreateHistoryMode, RZ_UI_SetCreateHistoryMode, RZ_UI_GetCreateHistoryMode),
    IA(RZ_isBatchMode, RZ_UI_SetIsBatchMode, RZ_UI_GetIsBatchMode),
    IA(RZ_show_executeKernel_output, RZ_UI_SetShowExecuteKernelOutput,
       RZ_UI_GetShowExecuteKernelOutput),
    IA(RZ_ppFinishedMode, RZ_UI_SetPPFinishedMode, RZ_UI_GetPPFinishedMode),
    IA(RZ_animMode, RZ_UI_SetAnimMode, RZ_UI_GetAnimMode),
    IA(RZ_blockUserMode, RZ_UI_SetBlockUserMode, RZ_UI_GetBlockUserMode),
    IA(RZ_keyPressedMode, RZ_UI_SetKeyPressedMode, RZ_UI_GetKeyPressedMode),
    IA(RZ_isCalculatingMode, RZ_UI_SetIsCalculatingMode, RZ_UI_GetIsCalculatingMode),
    IA(RZ_isCalculatingCancelRequest, RZ_UI_SetIsCalculatingCancelRequest,
       RZ_UI_GetIsCalculatingCancelRequest),
    IA(RZ_ShowPreviewGenerationMode, RZ_UI_SetShowPreviewGenerationMode,
       RZ_UI_GetShowPreviewGenerationMode),
    IA(RZ_ShowNoiseAreaMode, RZ_UI_SetShowNoiseAreaMode, RZ_UI_GetShowNoiseAreaMode),
    IA(RZ_ShowSmartNoiseTextMode, RZ_UI_SetShowSmartNoiseTextMode,
       RZ_UI_GetShowSmartNoiseTextMode),
    IA(RZ_backgroundcolor, RZ_UI_SetBackgroundColor, RZ_UI_GetBackgroundColor),
    IA(RZ_highlightcolor, RZ_UI_SetHighlightColor, RZ_UI_GetHighlightColor),
    IA(RZ_buttonbackgroundcolor, RZ_UI_SetButtonBackgroundColor, RZ_UI_GetButtonBackgroundColor),
    IA(RZ_buttonhovercolor, RZ_UI_SetButtonHoverColor, RZ_UI_GetButtonHoverColor),
    IA(RZ_POIAllowMode, RZ_UI_SetPOIAllowMode, RZ_UI_GetPOIAllowMode),
};

// Float settings whose setter stores its argument unchanged.
const FloatAccessor kPlainFloat[] = {
    FA(RZ_actualradiussize, RZ_UI_SetActualRadiusSize, RZ_UI_GetActualRadiusSize),
    FA(RZ_kernel_exponent, RZ_UI_SetKernelExponent, RZ_UI_GetKernelExponent),
    FA(RZ_calculationquality, RZ_UI_SetCalculationQuality, RZ_UI_GetCalculationQuality),
    FA(RZ_kernelsamplerate, RZ_UI_SetKernelSampleRate, RZ_UI_GetKernelSampleRate),
    FA(RZ_animcount, RZ_UI_SetAnimCount, RZ_UI_GetAnimCount),
    FA(RZ_latitude_optimize_exponent, RZ_UI_SetLatitudeOptimizeExponent,
       RZ_UI_GetLatitudeOptimizeExponent),
    FA(RZ_TMEdgeProtectExponent, RZ_UI_SetTMEdgeProtectExponent, RZ_UI_GetTMEdgeProtectExponent),
    FA(RZ_TMEdgeProtectExponentSlider, RZ_UI_SetTMEdgeProtectExponentSliderValue,
       RZ_UI_GetTMEdgeProtectExponentSlider),
    FA(RZ_lastAnimModeTime, RZ_UI_SetAnimModeFrameTime, RZ_UI_GetAnimModeFrameTime),
    FA(RZ_PreviewGenerationProgress, RZ_UI_SetPreviewGenerationProgress,
       RZ_UI_GetPreviewGenerationProgress),
    FA(RZ_PreviewGenerationProgressTime, RZ_UI_SetPreviewGenerationProgressTime,
       RZ_UI_GetPreviewGenerationProgressTime),
    FA(RZ_highlightopacity, RZ_UI_SetHighlightOpacity, RZ_UI_GetHighlightOpacity),
};

// Each row gets its own value, checked right after its set and again after all rows are set.
TEST_F(SettingsTest, PlainSettersStoreIntoTheirOwnGlobal)
{
    // Distinct values per row catch a setter or getter wired to the wrong global.
    int n = 0;
    for (const IntAccessor& a : kPlainInt) {
        // Rows get -1000, -1017, -1034 and so on: all distinct, so two rows sharing one global
        // cannot both match.
        const int v = -1000 - 17 * n++;
        a.set(v);
        EXPECT_EQ(*a.global, v) << a.name;
        EXPECT_EQ(a.get(), v) << a.name;
    }
    n = 0;
    // A later setter that also writes an earlier row's global shows up here as that earlier row
    // holding the later row's value.
    for (const IntAccessor& a : kPlainInt)
        EXPECT_EQ(a.get(), -1000 - 17 * n++) << a.name << " overwritten by another setter";

    n = 0;
    for (const FloatAccessor& a : kPlainFloat) {
        // Values 123.25, 130.25, 137.25 and on are exact in float, so exact equality holds with no
        // tolerance.
        const float v = 123.25f + 7.0f * n++;
        a.set(v);
        EXPECT_EQ(*a.global, v) << a.name;
        EXPECT_EQ(a.get(), v) << a.name;
    }
    n = 0;
    for (const FloatAccessor& a : kPlainFloat)
        EXPECT_EQ(a.get(), 123.25f + 7.0f * n++) << a.name << " overwritten by another setter";

    // These three colours are checked through their globals only; no getter for them is called
    // here.
    RZ_UI_SetLineColor(0x123456);
    RZ_UI_SetFillColor(0x234567);
    RZ_UI_SetBorderColor(0x345678);
    EXPECT_EQ(RZ_linecolor, 0x123456);
    EXPECT_EQ(RZ_fillcolor, 0x234567);
    EXPECT_EQ(RZ_bordercolor, 0x345678);
}

// A value passed to a setter and the value the getter and the global must then hold.
struct IntRule {
    IntAccessor acc;
    int in;
    int out;
};

struct FloatRule {
    FloatAccessor acc;
    float in;
    float out;
};

TEST_F(SettingsTest, SetterClampsAndRefusals)
{
    // Settings whose setters clamp or refuse input, built locally because they are not in the
    // plain tables.
    const IntAccessor threads =
        IA(RZ_idealThreadCount, RZ_UI_SetIdealThreadCount, RZ_UI_GetIdealThreadCount);
    const IntAccessor level =
        IA(RZ_compressionLevel, RZ_UI_SetCompressionLevel, RZ_UI_GetCompressionLevel);
    const IntAccessor deblur = IA(RZ_DB_size, RZ_UI_SetDeBlurSize, RZ_UI_GetDeBlurSize);
    const IntAccessor divstep =
        IA(RZ_DB_kerneldivstep, RZ_UI_SetDeBlurKernelDivStep, RZ_UI_GetDeBlurKernelDivStep);
    const IntAccessor tm3d =
        IA(RZ_tm3diterations, RZ_UI_SetTM3dIterations, RZ_UI_GetTM3dIterations);
    // From the rows: thread count is raised to at least 1, compression level held to 0..5, deblur
    // size to 1..16383, kernel div step raised to at least 1 and tm3d iterations to at least 0;
    // in-range values pass unchanged.
    const IntRule intRules[] = {
        {threads, 0, 1},         {threads, -5, 1},        {threads, 1, 1},
        {threads, 12, 12},       {level, 9, 5},           {level, 6, 5},
        {level, 5, 5},           {level, 0, 0},           {level, -1, 0},
        {deblur, 20000, 16383},  {deblur, 16383, 16383},  {deblur, 0, 1},
        {deblur, -7, 1},         {deblur, 1, 1},          {deblur, 77, 77},
        {divstep, 0, 1},         {divstep, -3, 1},        {divstep, 1, 1},
        {divstep, 90, 90},       {tm3d, -3, 0},           {tm3d, 0, 0},
        {tm3d, 7, 7},
    };
    for (const IntRule& r : intRules) {
        r.acc.set(r.in);
        // Both the getter and the global are checked, so clamping that only happens on read would
        // fail the second check.
        EXPECT_EQ(r.acc.get(), r.out) << r.acc.name << "(" << r.in << ")";
        EXPECT_EQ(*r.acc.global, r.out) << r.acc.name << "(" << r.in << ")";
    }

    // A NaN input must not be stored: per the rows below it ends at 0.1 for preview size, 0.0 for
    // the scale factor and 0.01 for gamma.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const FloatAccessor preview = FA(RZ_PreviewSize, RZ_UI_SetPreviewSize, RZ_UI_GetPreviewSize);
    const FloatAccessor factor =
        FA(RZ_previewscalefactor, RZ_UI_SetPreviewScalingFactor, RZ_UI_GetPreviewScalingFactor);
    const FloatAccessor gamma = FA(RZ_hdrgammavalue, RZ_UI_SetHDRGammaValue, RZ_UI_GetHDRGammaValue);
    const FloatAccessor integral = FA(RZ_IntegralHDRMultiplier, RZ_UI_SetIntegralHDRMultiplier,
                                      RZ_UI_GetIntegralHDRMultiplier);
    // Ranges shown by the rows: preview size at least 0.1, scale factor 0..1, HDR gamma 0.01..9.99
    // and the integral multiplier 0..31.
    const FloatRule floatRules[] = {
        {preview, 0.05f, 0.1f},  {preview, -2.0f, 0.1f},  {preview, 0.1f, 0.1f},
        {preview, 24.0f, 24.0f}, {preview, nan, 0.1f},    {factor, 1.5f, 1.0f},
        {factor, -0.2f, 0.0f},   {factor, 0.25f, 0.25f},  {factor, nan, 0.0f},
        {gamma, 0.0f, 0.01f},    {gamma, 12.0f, 9.99f},   {gamma, 0.01f, 0.01f},
        {gamma, 9.99f, 9.99f},   {gamma, 1.8f, 1.8f},     {gamma, nan, 0.01f},
        {integral, 40.0f, 31.0f}, {integral, -1.0f, 0.0f}, {integral, 2.5f, 2.5f},
    };
    for (const FloatRule& r : floatRules) {
        r.acc.set(r.in);
        EXPECT_EQ(r.acc.get(), r.out) << r.acc.name << "(" << r.in << ")";
        EXPECT_EQ(*r.acc.global, r.out) << r.acc.name << "(" << r.in << ")";
    }
}

TEST_F(SettingsTest, CalcModeFallsBackToTheAvailableRoute)
{
    // slot2 and slot3 are the sizes written to allocation slots 2 and 3, before is the mode set
    // directly, request goes to the setter and expected is what the getter must then return.
    struct Case {
        double slot2, slot3;
        int before, request, expected;
    };
    // Read from the rows: request 1 is always taken; 2 needs slot 2 above 0, else 1; 3 needs slot
    // 3 above 0, else 2 if slot 2 is available, else 1; negative sizes count as unavailable. A
    // request outside 1..3, as 0, 4 or -1, leaves the previous mode in place.
    const Case cases[] = {
        {0, 0, 0, 1, 1},       {0, 0, 0, 2, 1},       {0, 0, 0, 3, 1},
        {1e9, 0, 0, 2, 2},     {1e9, 0, 0, 3, 2},     {0, 1e9, 0, 2, 1},
        {0, 1e9, 0, 3, 3},     {1e9, 1e9, 0, 3, 3},   {1e9, 1e9, 0, 1, 1},
        {-5, -5, 0, 3, 1},     {1e9, 1e9, 2, 0, 2},   {1e9, 1e9, 3, 4, 3},
        {0, 0, 1, -1, 1},      {0, 0, 0, 0, 0},
    };
    // RZ_calcmode is written directly rather than through the setter, so the starting mode is not
    // itself subject to the fallback.
    for (const Case& c : cases) {
        RZ_UI_SetMaxMemAllocSize(2, c.slot2);
        RZ_UI_SetMaxMemAllocSize(3, c.slot3);
        RZ_calcmode = c.before;
        RZ_UI_SetCalcMode(c.request);
        EXPECT_EQ(RZ_UI_GetCalcMode(), c.expected)
            << "slots " << c.slot2 << "/" << c.slot3 << ", mode " << c.before << " -> "
            << c.request;
    }
}

// Only slots 0 to 3 exist; a setter call for any other index writes nothing, and a getter call
// returns 0.
TEST_F(SettingsTest, AllocationSlotsOutsideZeroToThreeAreIgnored)
{
    // Slots 0 to 3 receive 1000, 2000, 3000 and 4000, so a stray write from the out-of-range calls
    // below would change one of them.
    for (int slot = 0; slot < 4; ++slot)
        RZ_UI_SetMaxMemAllocSize(slot, 1000.0 * (slot + 1));
    RZ_UI_SetMaxMemAllocSize(-1, 5.0);
    RZ_UI_SetMaxMemAllocSize(4, 5.0);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(RZ_UI_GetMaxMemAllocSize(slot), 1000.0 * (slot + 1)) << slot;
    // Out-of-range reads return 0.0 from the byte getter and from the megapixel getter alike.
    EXPECT_EQ(RZ_UI_GetMaxMemAllocSize(-1), 0.0);
    EXPECT_EQ(RZ_UI_GetMaxMemAllocSize(4), 0.0);
    EXPECT_EQ(RZ_UI_GetMegapixelMaxMemAllocSize(4), 0.0);

    // The megapixel getter divides by 12 and then by 1e6: 1073741824 / 12 = 89478485.33, giving
    // about 89.478.
    RZ_UI_SetMaxMemAllocSize(1, 1073741824.0);
    EXPECT_DOUBLE_EQ(RZ_UI_GetMegapixelMaxMemAllocSize(1), 1073741824.0 / 12.0 / 1e6);
    EXPECT_NEAR(RZ_UI_GetMegapixelMaxMemAllocSize(1), 89.478, 0.001);
}

TEST_F(SettingsTest, GlobalProgressNeverFallsUntilReset)
{
    // Reset is the only way the stored progress falls.
    RZ_UI_ResetGlobalCalculationProgress();
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 0.0f);
    RZ_UI_SetGlobalCalculationProgress(0.5f);
    // A value below the stored 0.5 is ignored, so progress from several sources never goes back.
    RZ_UI_SetGlobalCalculationProgress(0.3f);
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 0.5f);
    RZ_UI_SetGlobalCalculationProgress(-2.0f);
    // A negative value and NaN are both ignored rather than stored.
    RZ_UI_SetGlobalCalculationProgress(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 0.5f);
    // A value above 1 is stored as 1, as the direct read of the global shows, not clamped only on
    // read.
    RZ_UI_SetGlobalCalculationProgress(1.7f);
    EXPECT_EQ(RZ_GlobalCalculationProgress, 1.0f);
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 1.0f);

    RZ_UI_ResetGlobalCalculationProgress();
    // After a reset a smaller value is accepted again.
    RZ_UI_SetGlobalCalculationProgress(0.3f);
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 0.3f);

    // The getter clamps whatever a direct write left in the global.
    RZ_GlobalCalculationProgress = 3.0f;
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 1.0f);
    // A direct negative write is read back as 0, the lower end of the getter's clamp.
    RZ_GlobalCalculationProgress = -1.0f;
    EXPECT_EQ(RZ_UI_GetGlobalCalculationProgress(), 0.0f);
}

TEST_F(SettingsTest, LuminanceWeightsAreNormalisedToSumOne)
{
    // r, g and b go to the setter; er, eg and eb are the weights expected back.
    struct Case {
        float r, g, b, er, eg, eb;
    };
    // Worked rows: 2,1,1 sums to 4 and gives 0.5, 0.25, 0.25; 0.299, 0.587 and 0.114 already sum
    // to 1; a zero sum is stored as zeros with no division; -1, 0.5, 0.25 sums to -0.25 and stays
    // as given; 0, 0, 5 gives 0, 0, 1.
    const Case cases[] = {
        {2, 1, 1, 0.5f, 0.25f, 0.25f},
        {0.299f, 0.587f, 0.114f, 0.299f, 0.587f, 0.114f},
        {3, 3, 3, 1 / 3.0f, 1 / 3.0f, 1 / 3.0f},
        {0, 0, 0, 0, 0, 0},
        {-1, 0.5f, 0.25f, -1, 0.5f, 0.25f},  // sum below 0: stored as given
        {0, 0, 5, 0, 0, 1},
    };
    for (const Case& c : cases) {
        RZ_UI_SetLuminanzConvRGB(c.r, c.g, c.b);
        // Sentinel -9 makes an out-parameter the getter never wrote fail the check.
        float r = -9, g = -9, b = -9;
        RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, c.er) << c.r << "," << c.g << "," << c.b;
        EXPECT_FLOAT_EQ(g, c.eg) << c.r << "," << c.g << "," << c.b;
        EXPECT_FLOAT_EQ(b, c.eb) << c.r << "," << c.g << "," << c.b;
        // Exact comparison with the getter's results shows the getter returns the stored array as
        // it is, with no further scaling.
        EXPECT_EQ(RZ_LuminanzConv[0], r);
        EXPECT_EQ(RZ_LuminanzConv[1], g);
        EXPECT_EQ(RZ_LuminanzConv[2], b);
    }
}

TEST_F(SettingsTest, PointOfInterestIsClampedToThePicture)
{
    // What the setter receives and the x, y and size expected back; active must come back as
    // given.
    struct Case {
        int active;
        float x, y, size;
        float ex, ey, esize;
    };
    // x, y and size are each clamped to 0..1; active is stored unchanged, including 0 and 7, and
    // clamping applies whether or not it is set.
    const Case cases[] = {
        {1, 1.5f, -0.2f, 0.1f, 1.0f, 0.0f, 0.1f},
        {0, 0.25f, 0.75f, 2.0f, 0.25f, 0.75f, 1.0f},
        {7, -3.0f, 3.0f, -0.5f, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        RZ_UI_SetPOIData(c.active, c.x, c.y, c.size);
        int active = -1;
        // Sentinels of -1 catch an out-parameter left unwritten.
        float x = -1, y = -1, size = -1;
        RZ_UI_GetPOIData(&active, &x, &y, &size);
        EXPECT_EQ(active, c.active);
        EXPECT_EQ(x, c.ex);
        EXPECT_EQ(y, c.ey);
        EXPECT_EQ(size, c.esize);
    }
}

TEST_F(SettingsTest, MultiValueGettersSkipNullPointers)
{
    RZ_UI_SetPOIData(1, 0.2f, 0.4f, 0.6f);
    float y = 0;
    // Only y is requested; the getter must write through the one non-null pointer and skip the
    // rest.
    RZ_UI_GetPOIData(nullptr, nullptr, &y, nullptr);
    EXPECT_EQ(y, 0.4f);
    // All pointers null: the check is that the call returns without writing anywhere.
    RZ_UI_GetPOIData(nullptr, nullptr, nullptr, nullptr);

    // 1, 2, 1 sums to 4, so green is normalised to 0.5.
    RZ_UI_SetLuminanzConvRGB(1, 2, 1);
    float g = 0;
    RZ_UI_GetLuminanzConvRGB(nullptr, &g, nullptr);
    EXPECT_FLOAT_EQ(g, 0.5f);
    RZ_UI_GetLuminanzConvRGB(nullptr, nullptr, nullptr);

    // The fourth argument, 3, is the integer detail and the last, 11, the colour; only those two
    // are read back below.
    RZ_UI_SetToneMappingStyleModeParameters(9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    int detail = 0;
    float color = 0;
    RZ_UI_GetToneMappingStyleModeParameters(nullptr, nullptr, nullptr, &detail, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, &color);
    EXPECT_EQ(detail, 3);
    EXPECT_EQ(color, 11.0f);
}

TEST_F(SettingsTest, ToneMappingStyleParametersKeepTheirOrder)
{
    // The fourth parameter is an int, so the float array skips that position: v[0] and v[1] take
    // the second and third, v[2] to v[9] the fifth to twelfth.
    RZ_UI_SetToneMappingStyleModeParameters(9, 1.5f, 2.5f, 3, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f,
                                            9.5f, 10.5f, 11.5f);
    int it = 0, detail = 0;
    float v[10] = {};
    RZ_UI_GetToneMappingStyleModeParameters(&it, &v[0], &v[1], &detail, &v[2], &v[3], &v[4],
                                            &v[5], &v[6], &v[7], &v[8], &v[9]);
    EXPECT_EQ(it, 9);
    EXPECT_EQ(detail, 3);
    const float expected[10] = {1.5f, 2.5f, 4.5f, 5.5f, 6.5f, 7.5f, 8.5f, 9.5f, 10.5f, 11.5f};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(v[i], expected[i]) << i;
    // Brillance is the sixth argument, 5.5, and Aura the eleventh, 10.5, which ties those
    // positions to the named globals.
    EXPECT_EQ(RZ_ToneMappingStyleBrillance, 5.5f);
    EXPECT_EQ(RZ_ToneMappingStyleAura, 10.5f);
}

TEST_F(SettingsTest, DeGhostLocalMethodSetterPrintsTheValue)
{
    ::testing::internal::CaptureStdout();
    RZ_UI_SetDeGhostLocalMethod(3);
    // The setter prints through C stdio; flushing pushes any buffered text to the captured stream
    // before it is read.
    fflush(stdout);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The expected text includes the label, the value and the trailing newline.
    EXPECT_EQ(out, "DeGhostLocalMethod: 3\n");
    EXPECT_EQ(RZ_UI_GetDeGhostLocalMethod(), 3);
}

// Getter/expected pairs of every start-up default.
struct IntDefault {
    // Name of the getter, used in failure messages.
    const char* name;
    int (*get)();
    // Value the getter must return after RZ_SetDefaultSettings.
    int expected;
};
struct FloatDefault {
    const char* name;
    float (*get)();
    float expected;
};
// #g turns the getter's identifier into the name string.
#define ID(g, v) IntDefault{#g, g, v}
#define FD(g, v) FloatDefault{#g, g, v}

// Several of these differ from the static initial values checked further below, for example
// multithreading 1 against 0, compression level 1 against 0 and blur mode 1 against 0.
const IntDefault kIntDefaults[] = {
    ID(RZ_UI_GetUseMultithreadingMode, 1), ID(RZ_UI_GetPreviewScaleMode, 0),
    ID(RZ_UI_GetImageSizeMode, 1),         ID(RZ_UI_GetDisplayQualityMode, 0),
    ID(RZ_UI_GetLimitPixelMode, 0),        ID(RZ_UI_GetHeatmapMode, 0),
    ID(RZ_UI_GetRadiusDisplayMode, 0),     ID(RZ_UI_GetDisplayGammaHDRMode, 0),
    ID(RZ_UI_GetLoopstep, 1),              ID(RZ_UI_GetBlurMode, 1),
    ID(RZ_UI_GetHDRNormalizeMode, 0),      ID(RZ_UI_GetFocusNormalizeMode, 1),
    ID(RZ_UI_GetAlignMeshSmooth, 1),       ID(RZ_UI_GetDeGhostLocalMode, 1),
    ID(RZ_UI_GetBrushTypeMode, 0),         ID(RZ_UI_GetPainterPanoramaMode, 0),
    ID(RZ_UI_GetPanoramaMode, 0),          ID(RZ_UI_GetDeBlurSize, 50),
    ID(RZ_UI_GetDeBlurKernelDivStep, 53),  ID(RZ_UI_GetLoadedIsHDRMode, 0),
    ID(RZ_UI_GetTM3dIterations, 0),        ID(RZ_UI_GetTonemappingMultipleMode, 0),
    ID(RZ_UI_GetAdaptiveLumPerPixelMode, 0), ID(RZ_UI_GetToneMappingStyleMode, 0),
    ID(RZ_UI_GetCompressionLevel, 1),      ID(RZ_UI_GetBufferCompressionMode, 1),
    ID(RZ_UI_GetRawDevOnLoadMode, 1),      ID(RZ_UI_GetAskForSaveProjectMode, 1),
    ID(RZ_UI_GetSuppressAutoSyntheticsMode, 0), ID(RZ_UI_GetFilmTypeAfterPPMode, 1),
    ID(RZ_UI_GetPPStencilCopyMode, 1),     ID(RZ_UI_GetPPSelectiveCalcMode, 0),
    ID(RZ_UI_GetSaveTimeLineMode, 1),      ID(RZ_UI_GetCreateHistoryMode, 1),
    ID(RZ_UI_GetIsBatchMode, 0),           ID(RZ_UI_GetShowExecuteKernelOutput, 1),
    ID(RZ_UI_GetAnimMode, 0),              ID(RZ_UI_GetBlockUserMode, 0),
    ID(RZ_UI_GetIsCalculatingMode, 0),     ID(RZ_UI_GetIsCalculatingCancelRequest, 0),
    ID(RZ_UI_GetShowPreviewGenerationMode, 0), ID(RZ_UI_GetShowNoiseAreaMode, 0),
    ID(RZ_UI_GetShowSmartNoiseTextMode, 0), ID(RZ_UI_GetBackgroundColor, 0x2e2e2e),
    ID(RZ_UI_GetHighlightColor, 0xffffff),
};

const FloatDefault kFloatDefaults[] = {
    FD(RZ_UI_GetPreviewSize, 1.0f),         FD(RZ_UI_GetKernelExponent, 4.0f),
    FD(RZ_UI_GetCalculationQuality, 0.5f),  FD(RZ_UI_GetKernelSampleRate, 0.65f),
    FD(RZ_UI_GetLatitudeOptimizeExponent, 1.7f), FD(RZ_UI_GetHDRGammaValue, 2.2f),
    FD(RZ_UI_GetHighlightOpacity, 0.0f),
};

TEST_F(SettingsTest, DefaultsOverwriteEveryDefaultedSetting)
{
    // Scramble everything first, so each default has to be written.
    for (const IntAccessor& a : kPlainInt)
        a.set(77);
    for (const FloatAccessor& a : kPlainFloat)
        a.set(7.5f);
    // Settings with clamping setters are moved to values unlike their defaults, so a default that
    // is never written shows up below.
    RZ_UI_SetPreviewSize(33.0f);
    RZ_UI_SetHDRGammaValue(5.0f);
    RZ_UI_SetCompressionLevel(4);
    RZ_UI_SetDeBlurSize(9);
    RZ_UI_SetDeBlurKernelDivStep(9);
    RZ_UI_SetTM3dIterations(9);
    // All four slots get 123; the defaults must put each back to 0.
    for (int slot = 0; slot < 4; ++slot)
        RZ_UI_SetMaxMemAllocSize(slot, 123.0);
    RZ_UI_SetToneMappingStyleModeParameters(9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    // Thread count and luminance weights are changed too, to show the defaults routine leaves them
    // as they are.
    RZ_UI_SetIdealThreadCount(7);
    RZ_UI_SetLuminanzConvRGB(0.1f, 0.2f, 0.7f);

    RZ_SetDefaultSettings();

    for (const IntDefault& d : kIntDefaults)
        EXPECT_EQ(d.get(), d.expected) << d.name;
    for (const FloatDefault& d : kFloatDefaults)
        EXPECT_EQ(d.get(), d.expected) << d.name;
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(RZ_UI_GetMaxMemAllocSize(slot), 0.0) << slot;

    // Sentinels unlike the expected defaults, so unwritten out-parameters fail.
    int it = 0, detail = -1;
    float v[10];
    RZ_UI_GetToneMappingStyleModeParameters(&it, &v[0], &v[1], &detail, &v[2], &v[3], &v[4],
                                            &v[5], &v[6], &v[7], &v[8], &v[9]);
    // Tone-mapping defaults: iterations 4, the first two floats 3 and 1, detail 0 and the eight
    // remaining floats 0.
    EXPECT_EQ(it, 4);
    EXPECT_EQ(v[0], 3.0f);
    EXPECT_EQ(v[1], 1.0f);
    EXPECT_EQ(detail, 0);
    for (int i = 2; i < 10; ++i)
        EXPECT_EQ(v[i], 0.0f) << i;

    // Left alone: the thread count, the luminance weights and the settings that only
    // have a static initial value.
    EXPECT_EQ(RZ_UI_GetIdealThreadCount(), 7);
    // The weights keep 0.1, 0.2, 0.7 as set, not the start-up weights.
    EXPECT_FLOAT_EQ(RZ_LuminanzConv[0], 0.1f);
    EXPECT_FLOAT_EQ(RZ_LuminanzConv[2], 0.7f);
    // These were all set to 77 by the scramble loop; still reading 77 shows RZ_SetDefaultSettings
    // does not write them.
    const IntDefault keptInt[] = {
        ID(RZ_UI_GetCalcForceMode, 77),          ID(RZ_UI_GetPixelPerKernelPack, 77),
        ID(RZ_UI_GetIntegralHDRFusionMetric, 77), ID(RZ_UI_GetIsHDRLuminanceBalanceNeeded, 77),
        ID(RZ_UI_GetAlignMultiPassMode, 77),     ID(RZ_UI_GetPPFinishedMode, 77),
        ID(RZ_UI_GetKeyPressedMode, 77),         ID(RZ_UI_GetButtonBackgroundColor, 77),
        ID(RZ_UI_GetButtonHoverColor, 77),       ID(RZ_UI_GetPOIAllowMode, 77),
    };
    for (const IntDefault& d : keptInt)
        EXPECT_EQ(d.get(), d.expected) << d.name << " is not reset at start-up";
    // Likewise still 7.5 from the scramble loop.
    const FloatDefault keptFloat[] = {
        FD(RZ_UI_GetActualRadiusSize, 7.5f),     FD(RZ_UI_GetAnimCount, 7.5f),
        FD(RZ_UI_GetTMEdgeProtectExponent, 7.5f), FD(RZ_UI_GetTMEdgeProtectExponentSlider, 7.5f),
        FD(RZ_UI_GetAnimModeFrameTime, 7.5f),    FD(RZ_UI_GetPreviewGenerationProgress, 7.5f),
        FD(RZ_UI_GetPreviewGenerationProgressTime, 7.5f),
    };
    for (const FloatDefault& d : keptFloat)
        EXPECT_EQ(d.get(), d.expected) << d.name << " is not reset at start-up";
}

// Checks the values every global holds before start-up and ends the process with 0 when
// all match. Runs in a freshly started copy of the test program (see below).
[[noreturn]] void checkStaticValuesAndExit()
{
    // Counts mismatches; any value other than 0 gives exit code 1.
    int bad = 0;
    // Both sides are compared as double, so a float global and a float literal cast the same way
    // match exactly, as 1.7f against 1.7f does; a double literal such as 1.7 would not.
    auto chk = [&bad](const char* name, double got, double want) {
        if (got != want) {
            fprintf(stderr, "%s = %g, expected %g\n", name, got, want);
            ++bad;
        }
    };
// #g prints the global's name with its value when a check fails.
#define CHK(g, v) chk(#g, static_cast<double>(g), static_cast<double>(v))
    CHK(RZ_idealThreadCount, 32);
    CHK(RZ_idealThreadMultiplier, 1);
    CHK(RZ_useMultithreadingMode, 0);
    CHK(RZ_calcmode, 0);
    CHK(RZ_calcforcemode, 0);
    // Every allocation slot must start at 0.
    for (double slot : RZ_maxmemallocsize)
        CHK(slot, 0);
    CHK(RZ_pixelperkernelpack, 8192);
    CHK(RZ_PreviewSize, 1.0f);
    CHK(RZ_previewscalefactor, 1.0f);
    CHK(RZ_imagesizemode, 1);
    CHK(RZ_actualradiussize, 1.0f);
    CHK(RZ_kernel_exponent, 1.0f);
    CHK(RZ_loopstep, 1);
    CHK(RZ_calculationquality, 0.5f);
    CHK(RZ_kernelsamplerate, 0.5f);
    CHK(RZ_blurmode, 0);
    CHK(RZ_focusnormalizemode, 1);
    CHK(RZ_IntegralHDRMultiplier, 1.0f);
    CHK(RZ_latitude_optimize_exponent, 1.7f);
    CHK(RZ_alignmeshsmooth, 1);
    CHK(RZ_deghostlocalmode, 0);
    CHK(RZ_DB_size, 50);
    CHK(RZ_DB_kerneldivstep, 53);
    CHK(RZ_hdrgammavalue, 1.0f);
    CHK(RZ_loadedishdrmode, 1);
    CHK(RZ_TMEdgeProtectExponent, 1.0f);
    CHK(RZ_ToneMappingStyleIterations, 4);
    CHK(RZ_ToneMappingStyleSoftness, 3.0f);
    CHK(RZ_ToneMappingStyleSoftpow, 1.0f);
    CHK(RZ_compressionLevel, 0);
    CHK(RZ_bufferCompressionMode, 0);
    CHK(RZ_showRawDevOnLoad, 0);
    CHK(RZ_askForSaveProjectMode, 0);
    CHK(RZ_filmTypeAfterPPMode, 0);
    CHK(RZ_PPStencilCopyMode, 0);
    CHK(RZ_SaveTimeLineMode, 0);
    CHK(RZ_CreateHistoryMode, 1);
    CHK(RZ_show_executeKernel_output, 1);
    CHK(RZ_GlobalCalculationProgress, 0);
    CHK(RZ_backgroundcolor, 0x2e2e2e);
    CHK(RZ_highlightcolor, 0xffffff);
    CHK(RZ_buttonbackgroundcolor, 0x2e2e2e);
    CHK(RZ_buttonhovercolor, 0x5e5e5e);
    CHK(RZ_sliderischangedcolor, 0xff8528);
    CHK(RZ_linecolor, 0x8f8f8f);
    CHK(RZ_fillcolor, 0x9f9f9f);
    CHK(RZ_bordercolor, 0x3f3f3f);
    CHK(RZ_POIactive, 0);
    CHK(RZ_POIposx, 0.5f);
    CHK(RZ_POIposy, 0.5f);
    CHK(RZ_POIsize, 0.1f);
    CHK(RZ_LuminanzConv[0], 0.2125f);
    CHK(RZ_LuminanzConv[1], 0.7154f);
    CHK(RZ_LuminanzConv[2], 0.0721f);
#undef CHK
    // std::_Exit is not required to flush stdio buffers, so the mismatch lines are flushed first.
    fflush(stderr);
    // _Exit ends the child at once, without atexit handlers or static destructors.
    std::_Exit(bad == 0 ? 0 : 1);
}

// Other tests of this program change settings; the "threadsafe" death-test style runs the
// check in a newly started copy of the program, where nothing has touched the globals yet.
TEST(SettingsStartUpDeathTest, GlobalsHoldTheirStaticValuesBeforeStartUp)
{
    // The current style is saved and put back afterwards, so other death tests in this program
    // keep theirs.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // With the threadsafe style googletest starts the test program again and runs only this test,
    // so no other test has touched the globals.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The empty pattern accepts any stderr text; only exit code 0 passes, and the mismatch lines
    // appear in the failure output.
    EXPECT_EXIT(checkStaticValuesAndExit(), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
