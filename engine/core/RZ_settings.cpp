// Process-wide engine settings: the globals with their static initial values, their
// setters and getters, and the start-up defaults.
#include "core/RZ_settings.h"

#include <cmath>
#include <cstdio>

// ---------------------------------------------------------------------------------------
// Globals and their values before start-up. Where the start-up default differs, the
// default is set by RZ_SetDefaultSettings (or, for the thread count and the luminance
// weights, by the engine start-up itself).
// ---------------------------------------------------------------------------------------

int RZ_idealThreadCount = 32;
// Only the initial value is set in this file; RZ_SetDefaultSettings never changes it. The quality
// estimates multiply it by the thread count to get their row-band count.
int RZ_idealThreadMultiplier = 1;
int RZ_useMultithreadingMode = 0;
// RZ_UI_SetCalcMode never stores RZ_CALCMODE_NONE, and RZ_SetDefaultSettings does not touch the
// route. The setting therefore stays NONE until a known route is requested, and it cannot go back
// to NONE afterwards.
int RZ_calcmode = RZ_CALCMODE_NONE;
int RZ_calcforcemode = 0;
// Four memory limits, indexed 0..3 through validMemSlot. RZ_UI_SetCalcMode keeps an OpenCL route
// only when its limit is above 0: slot 2 for the OpenCL CPU route and slot 3 for the GPU route.
// All four start at 0, so every OpenCL request first falls back to the CPU route.
double RZ_maxmemallocsize[4] = {0.0, 0.0, 0.0, 0.0};
int RZ_pixelperkernelpack = 8192;

// Raised to at least 0.1 by its setter; there is no upper limit.
float RZ_PreviewSize = 1.0f;
int RZ_PreviewScaleMode = 0;
float RZ_previewscalefactor = 1.0f;
int RZ_imagesizemode = 1;
int RZ_displayqualitymode = 0;
int RZ_limitpixelmode = 0;
int RZ_heatmapmode = 0;
int RZ_radiusdisplaymode = 0;
float RZ_actualradiussize = 1.0f;
int RZ_displayHDRGammaMode = 0;

float RZ_kernel_exponent = 1.0f;
int RZ_loopstep = 1;
float RZ_calculationquality = 0.5f;
float RZ_kernelsamplerate = 0.5f;
// Stored and returned unchanged by its plain setter; no range is enforced in this file.
float RZ_animcount = 0.0f;

int RZ_blurmode = 0;
int RZ_hdrnormalizemode = 0;
int RZ_focusnormalizemode = 1;
float RZ_IntegralHDRMultiplier = 1.0f;
int RZ_IntegralHDRFusionMetric = 0;
int RZ_isHDRLuminanceBalanceNeeded = 0;
float RZ_latitude_optimize_exponent = 1.7f;
int RZ_alignmeshsmooth = 1;
int RZ_alignmultipassmode = 0;
int RZ_deghostlocalmode = 0;
int RZ_deghostlocalmethod = 0;
int RZ_BrushTypeMode = 0;
int RZ_PainterPanoramaMode = 0;
int RZ_panoramamode = 0;
int RZ_DB_size = 50;
int RZ_DB_kerneldivstep = 53;

// Stays 1 until RZ_SetDefaultSettings sets 2.2 through the clamping setter.
float RZ_hdrgammavalue = 1.0f;
int RZ_loadedishdrmode = 1;
int RZ_tm3diterations = 0;
int RZ_TonemappingMultipleMode = 0;
float RZ_TMEdgeProtectExponent = 1.0f;
float RZ_TMEdgeProtectExponentSlider = 0.0f;
int RZ_AdaptiveLumPerPixelMode = 0;
int RZ_ToneMappingStyleMode = 0;
int RZ_ToneMappingStyleIterations = 4;
float RZ_ToneMappingStyleSoftness = 3.0f;
float RZ_ToneMappingStyleSoftpow = 1.0f;
int RZ_ToneMappingStyleDetail = 0;
float RZ_ToneMappingStyleBrightness = 0.0f;
float RZ_ToneMappingStyleBrillance = 0.0f;
float RZ_ToneMappingStyleShadows = 0.0f;
float RZ_ToneMappingStyleLights = 0.0f;
float RZ_ToneMappingStyleNormShadows = 0.0f;
float RZ_ToneMappingStyleNormLights = 0.0f;
float RZ_ToneMappingStyleAura = 0.0f;
float RZ_ToneMappingStyleColor = 0.0f;

int RZ_compressionLevel = 0;
int RZ_bufferCompressionMode = 0;
int RZ_showRawDevOnLoad = 0;
int RZ_askForSaveProjectMode = 0;
int RZ_suppressAutoSyntheticsMode = 0;
int RZ_filmTypeAfterPPMode = 0;
int RZ_PPStencilCopyMode = 0;
int RZ_PPSelectiveCalcMode = 0;
int RZ_SaveTimeLineMode = 0;
int RZ_CreateHistoryMode = 1;
int RZ_isBatchMode = 0;
int RZ_show_executeKernel_output = 1;
int RZ_ppFinishedMode = 0;

int RZ_animMode = 0;
float RZ_lastAnimModeTime = 0.0f;
int RZ_blockUserMode = 0;
int RZ_keyPressedMode = 0;
int RZ_isCalculatingMode = 0;
// Cleared again by RZ_SetDefaultSettings. While it is set, the pre-pass drivers' task pool queues
// nothing, so their tables may be left incomplete.
int RZ_isCalculatingCancelRequest = 0;
int RZ_ShowPreviewGenerationMode = 0;
float RZ_PreviewGenerationProgress = 0.0f;
float RZ_PreviewGenerationProgressTime = 0.0f;
int RZ_ShowNoiseAreaMode = 0;
int RZ_ShowSmartNoiseTextMode = 0;
// Only rises through RZ_UI_SetGlobalCalculationProgress. RZ_UI_ResetGlobalCalculationProgress is
// the only function here that lowers it, and RZ_SetDefaultSettings does not reset it.
float RZ_GlobalCalculationProgress = 0.0f;

int RZ_backgroundcolor = 0x2e2e2e;
int RZ_highlightcolor = 0xffffff;
float RZ_highlightopacity = 0.0f;
int RZ_buttonbackgroundcolor = 0x2e2e2e;
int RZ_buttonhovercolor = 0x5e5e5e;
int RZ_sliderischangedcolor = 0xff8528;
int RZ_linecolor = 0x8f8f8f;
int RZ_fillcolor = 0x9f9f9f;
int RZ_bordercolor = 0x3f3f3f;

int RZ_POIAllowMode = 0;
int RZ_POIactive = 0;
float RZ_POIposx = 0.5f;
float RZ_POIposy = 0.5f;
float RZ_POIsize = 0.1f;
// The initial weights add up to exactly 1 (0.2125 + 0.7154 + 0.0721). RZ_UI_SetLuminanzConvRGB
// keeps that sum whenever its inputs sum above 0; RZ_SetDefaultSettings never touches the weights.
float RZ_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

namespace {

// Clamp that also maps NaN to the lower bound, so a clamped setting always ends in range.
float clampf(float v, float lo, float hi)
{
    // Every comparison with NaN is false, so the negated test sends NaN to lo, along with any
    // value below lo. Examples: clampf(NaN, 0, 1) = 0 and clampf(-2, 0, 1) = 0.
    if (!(v >= lo))
        return lo;
    // Only reached with v >= lo, so hi is the one bound left to check. Example: clampf(1.5, 0, 1)
    // = 1.
    return v > hi ? hi : v;
}

// Integer version without the NaN case. Examples: clampi(-3, 0, 5) = 0 and clampi(9, 0, 5) = 5.
int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

// Matches the four entries of RZ_maxmemallocsize. The memory setter ignores any other slot, and
// the getters return 0 for it.
bool validMemSlot(int slot)
{
    return slot >= 0 && slot < 4;
}

}  // namespace

// Setters and getters that store and return the value as it is.
#define RZ_PLAIN_SETTING(type, global, setter, getter) \
    void setter(type value) { global = value; }         \
    type getter() { return global; }

// ---------------------------------------------------------------------------------------
// Threads, memory and calculation route
// ---------------------------------------------------------------------------------------

void RZ_UI_SetIdealThreadCount(int count)
{
    // Zero and negative counts become 1, so drivers that split work into RZ_idealThreadCount
    // ranges always get at least one range. Large counts are stored as given.
    RZ_idealThreadCount = count <= 0 ? 1 : count;
}

int RZ_UI_GetIdealThreadCount()
{
    return RZ_idealThreadCount;
}

RZ_PLAIN_SETTING(int, RZ_useMultithreadingMode, RZ_UI_SetUseMultithreadingMode,
                 RZ_UI_GetUseMultithreadingMode)

void RZ_UI_SetCalcMode(int mode)
{
    // Both limits are read once, before the route is chosen. A route whose limit is 0 or less (or
    // NaN, since the comparison is false) is treated as unavailable.
    const bool slot2 = RZ_maxmemallocsize[2] > 0.0;
    const bool slot3 = RZ_maxmemallocsize[3] > 0.0;
    switch (mode) {
    case RZ_CALCMODE_CPU:
        RZ_calcmode = RZ_CALCMODE_CPU;
        break;
    case RZ_CALCMODE_OCL_CPU:
        // Example: requesting OCL_CPU with slot 2 at 0 stores the CPU route instead.
        RZ_calcmode = slot2 ? RZ_CALCMODE_OCL_CPU : RZ_CALCMODE_CPU;
        break;
    case RZ_CALCMODE_OCL_GPU:
        // The GPU request falls back one step at a time. Example: slot 3 = 0 and slot 2 = 2e9
        // gives OCL_CPU; both at 0 gives CPU.
        RZ_calcmode = slot3 ? RZ_CALCMODE_OCL_GPU : (slot2 ? RZ_CALCMODE_OCL_CPU : RZ_CALCMODE_CPU);
        break;
    default:
        break;  // unknown routes leave the setting unchanged
    }
}

int RZ_UI_GetCalcMode()
{
    return RZ_calcmode;
}

RZ_PLAIN_SETTING(int, RZ_calcforcemode, RZ_UI_SetCalcForceMode, RZ_UI_GetCalcForceMode)

void RZ_UI_SetMaxMemAllocSize(int slot, double bytes)
{
    // Writes to a slot outside 0..3 are dropped silently. Any double, including a negative one, is
    // stored as given.
    if (validMemSlot(slot))
        RZ_maxmemallocsize[slot] = bytes;
}

double RZ_UI_GetMaxMemAllocSize(int slot)
{
    // An invalid slot reads as 0.0, the same as an unset limit, so a caller cannot tell the two
    // apart.
    return validMemSlot(slot) ? RZ_maxmemallocsize[slot] : 0.0;
}

double RZ_UI_GetMegapixelMaxMemAllocSize(int slot)
{
    // Divides the slot's limit by 12 and then by one million. Example: 1.2e9 gives 100.0. An
    // invalid or unset slot gives 0.
    return RZ_UI_GetMaxMemAllocSize(slot) / 12.0 / 1000000.0;
}

RZ_PLAIN_SETTING(int, RZ_pixelperkernelpack, RZ_UI_SetPixelPerKernelPack,
                 RZ_UI_GetPixelPerKernelPack)

// ---------------------------------------------------------------------------------------
// Preview, display and image size
// ---------------------------------------------------------------------------------------

void RZ_UI_SetPreviewSize(float megapixels)
{
    // The negated test also turns NaN into 0.1. Example: 0.05 becomes 0.1, while 24 is kept.
    RZ_PreviewSize = !(megapixels >= 0.1f) ? 0.1f : megapixels;
}

float RZ_UI_GetPreviewSize()
{
    return RZ_PreviewSize;
}

RZ_PLAIN_SETTING(int, RZ_PreviewScaleMode, RZ_UI_SetPreviewScaleMode, RZ_UI_GetPreviewScaleMode)

void RZ_UI_SetPreviewScalingFactor(float factor)
{
    // Kept within 0..1, with NaN becoming 0. RZ_SetDefaultSettings does not reset this factor.
    RZ_previewscalefactor = clampf(factor, 0.0f, 1.0f);
}

float RZ_UI_GetPreviewScalingFactor()
{
    return RZ_previewscalefactor;
}

RZ_PLAIN_SETTING(int, RZ_imagesizemode, RZ_UI_SetImageSizeMode, RZ_UI_GetImageSizeMode)
RZ_PLAIN_SETTING(int, RZ_displayqualitymode, RZ_UI_SetDisplayQualityMode,
                 RZ_UI_GetDisplayQualityMode)
RZ_PLAIN_SETTING(int, RZ_limitpixelmode, RZ_UI_SetLimitPixelMode, RZ_UI_GetLimitPixelMode)
RZ_PLAIN_SETTING(int, RZ_heatmapmode, RZ_UI_SetHeatmapMode, RZ_UI_GetHeatmapMode)
RZ_PLAIN_SETTING(int, RZ_radiusdisplaymode, RZ_UI_SetRadiusDisplayMode,
                 RZ_UI_GetRadiusDisplayMode)
RZ_PLAIN_SETTING(float, RZ_actualradiussize, RZ_UI_SetActualRadiusSize,
                 RZ_UI_GetActualRadiusSize)
RZ_PLAIN_SETTING(int, RZ_displayHDRGammaMode, RZ_UI_SetDisplayGammaHDRMode,
                 RZ_UI_GetDisplayGammaHDRMode)

// ---------------------------------------------------------------------------------------
// Kernel shape and sampling
// ---------------------------------------------------------------------------------------

RZ_PLAIN_SETTING(float, RZ_kernel_exponent, RZ_UI_SetKernelExponent, RZ_UI_GetKernelExponent)
RZ_PLAIN_SETTING(int, RZ_loopstep, RZ_UI_SetLoopstep, RZ_UI_GetLoopstep)
RZ_PLAIN_SETTING(float, RZ_calculationquality, RZ_UI_SetCalculationQuality,
                 RZ_UI_GetCalculationQuality)
RZ_PLAIN_SETTING(float, RZ_kernelsamplerate, RZ_UI_SetKernelSampleRate,
                 RZ_UI_GetKernelSampleRate)
RZ_PLAIN_SETTING(float, RZ_animcount, RZ_UI_SetAnimCount, RZ_UI_GetAnimCount)

// ---------------------------------------------------------------------------------------
// Fusion, alignment, de-ghosting and brushes
// ---------------------------------------------------------------------------------------

RZ_PLAIN_SETTING(int, RZ_blurmode, RZ_UI_SetBlurMode, RZ_UI_GetBlurMode)
RZ_PLAIN_SETTING(int, RZ_hdrnormalizemode, RZ_UI_SetHDRNormalizeMode, RZ_UI_GetHDRNormalizeMode)
RZ_PLAIN_SETTING(int, RZ_focusnormalizemode, RZ_UI_SetFocusNormalizeMode,
                 RZ_UI_GetFocusNormalizeMode)

void RZ_UI_SetIntegralHDRMultiplier(float multiplier)
{
    // Kept within 0..31, with NaN becoming 0. RZ_SetDefaultSettings does not reset this
    // multiplier, so it keeps its static 1 or the last value set.
    RZ_IntegralHDRMultiplier = clampf(multiplier, 0.0f, 31.0f);
}

float RZ_UI_GetIntegralHDRMultiplier()
{
    return RZ_IntegralHDRMultiplier;
}

RZ_PLAIN_SETTING(int, RZ_IntegralHDRFusionMetric, RZ_UI_SetIntegralHDRFusionMetric,
                 RZ_UI_GetIntegralHDRFusionMetric)
RZ_PLAIN_SETTING(int, RZ_isHDRLuminanceBalanceNeeded, RZ_UI_SetIsHDRLuminanceBalanceNeeded,
                 RZ_UI_GetIsHDRLuminanceBalanceNeeded)
RZ_PLAIN_SETTING(float, RZ_latitude_optimize_exponent, RZ_UI_SetLatitudeOptimizeExponent,
                 RZ_UI_GetLatitudeOptimizeExponent)
RZ_PLAIN_SETTING(int, RZ_alignmeshsmooth, RZ_UI_SetAlignMeshSmooth, RZ_UI_GetAlignMeshSmooth)
RZ_PLAIN_SETTING(int, RZ_alignmultipassmode, RZ_UI_SetAlignMultiPassMode,
                 RZ_UI_GetAlignMultiPassMode)
RZ_PLAIN_SETTING(int, RZ_deghostlocalmode, RZ_UI_SetDeGhostLocalMode, RZ_UI_GetDeGhostLocalMode)

void RZ_UI_SetDeGhostLocalMethod(int method)
{
    RZ_deghostlocalmethod = method;
    // The only setter in this file that prints, and it prints on every call. RZ_SetDefaultSettings
    // never calls it, so the method stays 0 until someone sets it.
    printf("DeGhostLocalMethod: %d\n", method);
}

int RZ_UI_GetDeGhostLocalMethod()
{
    return RZ_deghostlocalmethod;
}

RZ_PLAIN_SETTING(int, RZ_BrushTypeMode, RZ_UI_SetBrushTypeMode, RZ_UI_GetBrushTypeMode)
RZ_PLAIN_SETTING(int, RZ_PainterPanoramaMode, RZ_UI_SetPainterPanoramaMode,
                 RZ_UI_GetPainterPanoramaMode)
RZ_PLAIN_SETTING(int, RZ_panoramamode, RZ_UI_SetPanoramaMode, RZ_UI_GetPanoramaMode)

void RZ_UI_SetDeBlurSize(int size)
{
    // Example: 0 becomes 1, and 20000 becomes 16383. The default of 50 passes through unchanged.
    RZ_DB_size = clampi(size, 1, 16383);
}

int RZ_UI_GetDeBlurSize()
{
    return RZ_DB_size;
}

void RZ_UI_SetDeBlurKernelDivStep(int step)
{
    // Only a lower bound of 1 applies; any larger step is stored as given.
    RZ_DB_kerneldivstep = step < 1 ? 1 : step;
}

int RZ_UI_GetDeBlurKernelDivStep()
{
    return RZ_DB_kerneldivstep;
}

// ---------------------------------------------------------------------------------------
// Image type and tone mapping
// ---------------------------------------------------------------------------------------

void RZ_UI_SetHDRGammaValue(float gamma)
{
    // Kept within 0.01..9.99, with NaN becoming 0.01. Example: the default 2.2 is kept, and 12
    // becomes 9.99.
    RZ_hdrgammavalue = clampf(gamma, 0.01f, 9.99f);
}

float RZ_UI_GetHDRGammaValue()
{
    return RZ_hdrgammavalue;
}

RZ_PLAIN_SETTING(int, RZ_loadedishdrmode, RZ_UI_SetLoadedIsHDRMode, RZ_UI_GetLoadedIsHDRMode)

void RZ_UI_SetTM3dIterations(int iterations)
{
    // Negative counts become 0; there is no upper limit.
    RZ_tm3diterations = iterations < 0 ? 0 : iterations;
}

int RZ_UI_GetTM3dIterations()
{
    return RZ_tm3diterations;
}

RZ_PLAIN_SETTING(int, RZ_TonemappingMultipleMode, RZ_UI_SetTonemappingMultipleMode,
                 RZ_UI_GetTonemappingMultipleMode)
RZ_PLAIN_SETTING(float, RZ_TMEdgeProtectExponent, RZ_UI_SetTMEdgeProtectExponent,
                 RZ_UI_GetTMEdgeProtectExponent)
RZ_PLAIN_SETTING(float, RZ_TMEdgeProtectExponentSlider, RZ_UI_SetTMEdgeProtectExponentSliderValue,
                 RZ_UI_GetTMEdgeProtectExponentSlider)
void RZ_UI_SetTMEdgeProtectExponentBySliderValue(float s)
{
    // Stores the raw slider value first, then the exponent 1 - 0.7 s^0.4. Neither value is
    // clamped. Examples: s = 0 gives 1, s = 0.5 gives about 0.469, and s = 1 gives 0.3.
    RZ_UI_SetTMEdgeProtectExponentSliderValue(s);
    RZ_UI_SetTMEdgeProtectExponent(1.0f - 0.7f * powf(s, 0.4f));
}

RZ_PLAIN_SETTING(int, RZ_AdaptiveLumPerPixelMode, RZ_UI_SetAdaptiveLumPerPixelMode,
                 RZ_UI_GetAdaptiveLumPerPixelMode)
RZ_PLAIN_SETTING(int, RZ_ToneMappingStyleMode, RZ_UI_SetToneMappingStyleMode,
                 RZ_UI_GetToneMappingStyleMode)

void RZ_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow,
                                             int detail, float brightness, float brillance,
                                             float shadows, float lights, float normshadows,
                                             float normlights, float aura, float color)
{
    // All twelve values are stored as given, without ranges. The argument order must match the
    // getter's pointer order below.
    RZ_ToneMappingStyleIterations = iterations;
    RZ_ToneMappingStyleSoftness = softness;
    RZ_ToneMappingStyleSoftpow = softpow;
    RZ_ToneMappingStyleDetail = detail;
    RZ_ToneMappingStyleBrightness = brightness;
    RZ_ToneMappingStyleBrillance = brillance;
    RZ_ToneMappingStyleShadows = shadows;
    RZ_ToneMappingStyleLights = lights;
    RZ_ToneMappingStyleNormShadows = normshadows;
    RZ_ToneMappingStyleNormLights = normlights;
    RZ_ToneMappingStyleAura = aura;
    RZ_ToneMappingStyleColor = color;
}

void RZ_UI_GetToneMappingStyleModeParameters(int* iterations, float* softness,
                                             float* softpow, int* detail, float* brightness,
                                             float* brillance, float* shadows, float* lights,
                                             float* normshadows, float* normlights,
                                             float* aura, float* color)
{
    // Each output is written only when its pointer is non-null, so a caller can fetch any subset
    // of the parameters.
    if (iterations) *iterations = RZ_ToneMappingStyleIterations;
    if (softness) *softness = RZ_ToneMappingStyleSoftness;
    if (softpow) *softpow = RZ_ToneMappingStyleSoftpow;
    if (detail) *detail = RZ_ToneMappingStyleDetail;
    if (brightness) *brightness = RZ_ToneMappingStyleBrightness;
    if (brillance) *brillance = RZ_ToneMappingStyleBrillance;
    if (shadows) *shadows = RZ_ToneMappingStyleShadows;
    if (lights) *lights = RZ_ToneMappingStyleLights;
    if (normshadows) *normshadows = RZ_ToneMappingStyleNormShadows;
    if (normlights) *normlights = RZ_ToneMappingStyleNormLights;
    if (aura) *aura = RZ_ToneMappingStyleAura;
    if (color) *color = RZ_ToneMappingStyleColor;
}

// ---------------------------------------------------------------------------------------
// Workflow switches of the application
// ---------------------------------------------------------------------------------------

void RZ_UI_SetCompressionLevel(int level)
{
    // Kept within 0..5. RZ_SetDefaultSettings sets 1, which differs from the static 0.
    RZ_compressionLevel = clampi(level, 0, 5);
}

int RZ_UI_GetCompressionLevel()
{
    return RZ_compressionLevel;
}

RZ_PLAIN_SETTING(int, RZ_bufferCompressionMode, RZ_UI_SetBufferCompressionMode,
                 RZ_UI_GetBufferCompressionMode)
RZ_PLAIN_SETTING(int, RZ_showRawDevOnLoad, RZ_UI_SetRawDevOnLoadMode, RZ_UI_GetRawDevOnLoadMode)
RZ_PLAIN_SETTING(int, RZ_askForSaveProjectMode, RZ_UI_SetAskForSaveProjectMode,
                 RZ_UI_GetAskForSaveProjectMode)
RZ_PLAIN_SETTING(int, RZ_suppressAutoSyntheticsMode, RZ_UI_SetSuppressAutoSyntheticsMode,
                 RZ_UI_GetSuppressAutoSyntheticsMode)
RZ_PLAIN_SETTING(int, RZ_filmTypeAfterPPMode, RZ_UI_SetFilmTypeAfterPPMode,
                 RZ_UI_GetFilmTypeAfterPPMode)
RZ_PLAIN_SETTING(int, RZ_PPStencilCopyMode, RZ_UI_SetPPStencilCopyMode, RZ_UI_GetPPStencilCopyMode)
RZ_PLAIN_SETTING(int, RZ_PPSelectiveCalcMode, RZ_UI_SetPPSelectiveCalcMode,
                 RZ_UI_GetPPSelectiveCalcMode)
RZ_PLAIN_SETTING(int, RZ_SaveTimeLineMode, RZ_UI_SetSaveTimeLineMode, RZ_UI_GetSaveTimeLineMode)
RZ_PLAIN_SETTING(int, RZ_CreateHistoryMode, RZ_UI_SetCreateHistoryMode, RZ_UI_GetCreateHistoryMode)
RZ_PLAIN_SETTING(int, RZ_isBatchMode, RZ_UI_SetIsBatchMode, RZ_UI_GetIsBatchMode)
RZ_PLAIN_SETTING(int, RZ_show_executeKernel_output, RZ_UI_SetShowExecuteKernelOutput,
                 RZ_UI_GetShowExecuteKernelOutput)
RZ_PLAIN_SETTING(int, RZ_ppFinishedMode, RZ_UI_SetPPFinishedMode, RZ_UI_GetPPFinishedMode)

// ---------------------------------------------------------------------------------------
// Interaction and progress
// ---------------------------------------------------------------------------------------

RZ_PLAIN_SETTING(int, RZ_animMode, RZ_UI_SetAnimMode, RZ_UI_GetAnimMode)
RZ_PLAIN_SETTING(float, RZ_lastAnimModeTime, RZ_UI_SetAnimModeFrameTime,
                 RZ_UI_GetAnimModeFrameTime)
RZ_PLAIN_SETTING(int, RZ_blockUserMode, RZ_UI_SetBlockUserMode, RZ_UI_GetBlockUserMode)
RZ_PLAIN_SETTING(int, RZ_keyPressedMode, RZ_UI_SetKeyPressedMode, RZ_UI_GetKeyPressedMode)
RZ_PLAIN_SETTING(int, RZ_isCalculatingMode, RZ_UI_SetIsCalculatingMode, RZ_UI_GetIsCalculatingMode)
RZ_PLAIN_SETTING(int, RZ_isCalculatingCancelRequest, RZ_UI_SetIsCalculatingCancelRequest,
                 RZ_UI_GetIsCalculatingCancelRequest)
RZ_PLAIN_SETTING(int, RZ_ShowPreviewGenerationMode, RZ_UI_SetShowPreviewGenerationMode,
                 RZ_UI_GetShowPreviewGenerationMode)
RZ_PLAIN_SETTING(float, RZ_PreviewGenerationProgress, RZ_UI_SetPreviewGenerationProgress,
                 RZ_UI_GetPreviewGenerationProgress)
RZ_PLAIN_SETTING(float, RZ_PreviewGenerationProgressTime, RZ_UI_SetPreviewGenerationProgressTime,
                 RZ_UI_GetPreviewGenerationProgressTime)
RZ_PLAIN_SETTING(int, RZ_ShowNoiseAreaMode, RZ_UI_SetShowNoiseAreaMode, RZ_UI_GetShowNoiseAreaMode)
RZ_PLAIN_SETTING(int, RZ_ShowSmartNoiseTextMode, RZ_UI_SetShowSmartNoiseTextMode,
                 RZ_UI_GetShowSmartNoiseTextMode)

void RZ_UI_SetGlobalCalculationProgress(float progress)
{
    // The clamped value replaces the stored one only when it is larger, so progress never falls
    // between resets. Examples: stored 0.6 with report 0.4 stays 0.6; report 1.3 stores 1.0; NaN
    // clamps to 0 and never raises it.
    const float v = clampf(progress, 0.0f, 1.0f);
    if (v > RZ_GlobalCalculationProgress)
        RZ_GlobalCalculationProgress = v;
}

float RZ_UI_GetGlobalCalculationProgress()
{
    // The returned value is clamped to 0..1 again on every read.
    return clampf(RZ_GlobalCalculationProgress, 0.0f, 1.0f);
}

void RZ_UI_ResetGlobalCalculationProgress()
{
    // The only way to lower the progress. It must run before a new operation, or that operation's
    // smaller reports are ignored.
    RZ_GlobalCalculationProgress = 0.0f;
}

// ---------------------------------------------------------------------------------------
// Display colours
// ---------------------------------------------------------------------------------------

RZ_PLAIN_SETTING(int, RZ_backgroundcolor, RZ_UI_SetBackgroundColor, RZ_UI_GetBackgroundColor)
RZ_PLAIN_SETTING(int, RZ_highlightcolor, RZ_UI_SetHighlightColor, RZ_UI_GetHighlightColor)
RZ_PLAIN_SETTING(float, RZ_highlightopacity, RZ_UI_SetHighlightOpacity, RZ_UI_GetHighlightOpacity)
RZ_PLAIN_SETTING(int, RZ_buttonbackgroundcolor, RZ_UI_SetButtonBackgroundColor,
                 RZ_UI_GetButtonBackgroundColor)
RZ_PLAIN_SETTING(int, RZ_buttonhovercolor, RZ_UI_SetButtonHoverColor, RZ_UI_GetButtonHoverColor)

void RZ_UI_SetLineColor(int color)
{
    // The line, fill and border colours are stored as given. RZ_SetDefaultSettings does not reset
    // them.
    RZ_linecolor = color;
}

void RZ_UI_SetFillColor(int color)
{
    RZ_fillcolor = color;
}

void RZ_UI_SetBorderColor(int color)
{
    RZ_bordercolor = color;
}

// ---------------------------------------------------------------------------------------
// Point of interest and luminance coefficients
// ---------------------------------------------------------------------------------------

RZ_PLAIN_SETTING(int, RZ_POIAllowMode, RZ_UI_SetPOIAllowMode, RZ_UI_GetPOIAllowMode)

void RZ_UI_SetPOIData(int active, float x, float y, float size)
{
    // The active flag is stored as given. Position and size are each kept within 0..1, with NaN
    // becoming 0.
    RZ_POIactive = active;
    RZ_POIposx = clampf(x, 0.0f, 1.0f);
    RZ_POIposy = clampf(y, 0.0f, 1.0f);
    RZ_POIsize = clampf(size, 0.0f, 1.0f);
}

void RZ_UI_GetPOIData(int* active, float* x, float* y, float* size)
{
    // Null outputs are skipped.
    if (active) *active = RZ_POIactive;
    if (x) *x = RZ_POIposx;
    if (y) *y = RZ_POIposy;
    if (size) *size = RZ_POIsize;
}

void RZ_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    // Weights are divided by their sum only when it is above 0. Example: (1, 2, 1) becomes (0.25,
    // 0.5, 0.25). With a sum of 0 or less, or NaN (the comparison fails), the three values are
    // stored unscaled.
    const float sum = r + g + b;
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    RZ_LuminanzConv[0] = r;
    RZ_LuminanzConv[1] = g;
    RZ_LuminanzConv[2] = b;
}

void RZ_UI_GetLuminanzConvRGB(float* r, float* g, float* b)
{
    if (r) *r = RZ_LuminanzConv[0];
    if (g) *g = RZ_LuminanzConv[1];
    if (b) *b = RZ_LuminanzConv[2];
}

#undef RZ_PLAIN_SETTING

// ---------------------------------------------------------------------------------------
// Start-up defaults
// ---------------------------------------------------------------------------------------

void RZ_SetDefaultSettings()
{
    // Threads, memory and calculation route.
    RZ_UI_SetUseMultithreadingMode(1);
    // Zeroing all four limits means any later OpenCL request in RZ_UI_SetCalcMode falls back to
    // the CPU route until the limits are set again. RZ_calcmode itself is not changed here.
    for (int slot = 0; slot < 4; ++slot)
        RZ_UI_SetMaxMemAllocSize(slot, 0.0);

    // Preview, display and image size.
    RZ_UI_SetPreviewSize(1.0f);
    // Not reset here: the preview scaling factor, the actual radius size and the thread values.
    // The setters above leave them at their static values or at the last value set.
    RZ_UI_SetPreviewScaleMode(0);
    RZ_UI_SetImageSizeMode(1);
    RZ_UI_SetDisplayQualityMode(0);
    RZ_UI_SetLimitPixelMode(0);
    RZ_UI_SetHeatmapMode(0);
    RZ_UI_SetRadiusDisplayMode(0);
    RZ_UI_SetDisplayGammaHDRMode(0);

    // Kernel shape and sampling.
    RZ_UI_SetKernelExponent(4.0f);
    // The kernel exponent default of 4 and the sample rate of 0.65 below replace the static values
    // 1 and 0.5.
    RZ_UI_SetLoopstep(1);
    RZ_UI_SetCalculationQuality(0.5f);
    RZ_UI_SetKernelSampleRate(0.65f);

    // Fusion, alignment, de-ghosting and brushes.
    RZ_UI_SetBlurMode(1);
    RZ_UI_SetHDRNormalizeMode(0);
    // Blur mode 1 and de-ghost local mode 1 differ from their static 0. The de-ghost method, the
    // integral HDR values and the multi-pass alignment mode are left untouched.
    RZ_UI_SetFocusNormalizeMode(1);
    RZ_UI_SetLatitudeOptimizeExponent(1.7f);
    RZ_UI_SetAlignMeshSmooth(1);
    RZ_UI_SetDeGhostLocalMode(1);
    RZ_UI_SetBrushTypeMode(0);
    RZ_UI_SetPainterPanoramaMode(0);
    RZ_UI_SetPanoramaMode(0);
    RZ_UI_SetDeBlurSize(50);
    RZ_UI_SetDeBlurKernelDivStep(53);

    // Image type and tone mapping.
    RZ_UI_SetHDRGammaValue(2.2f);
    // The default 0 replaces the static 1.
    RZ_UI_SetLoadedIsHDRMode(0);
    RZ_UI_SetTM3dIterations(0);
    RZ_UI_SetTonemappingMultipleMode(0);
    RZ_UI_SetAdaptiveLumPerPixelMode(0);
    RZ_UI_SetToneMappingStyleMode(0);
    // Order is iterations 4, softness 3, softpow 1, detail 0, then brightness, brilliance,
    // shadows, lights, normalised shadows, normalised lights, aura and colour at 0. This equals
    // the static values.
    RZ_UI_SetToneMappingStyleModeParameters(4, 3.0f, 1.0f, 0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                            0.0f, 0.0f, 0.0f);

    // Workflow switches.
    RZ_UI_SetCompressionLevel(1);
    RZ_UI_SetBufferCompressionMode(1);
    // These workflow defaults (raw development on load, asking to save, film type, stencil copy,
    // timeline) turn on modes that start at 0.
    RZ_UI_SetRawDevOnLoadMode(1);
    RZ_UI_SetAskForSaveProjectMode(1);
    RZ_UI_SetSuppressAutoSyntheticsMode(0);
    RZ_UI_SetFilmTypeAfterPPMode(1);
    RZ_UI_SetPPStencilCopyMode(1);
    RZ_UI_SetPPSelectiveCalcMode(0);
    RZ_UI_SetSaveTimeLineMode(1);
    RZ_UI_SetCreateHistoryMode(1);
    RZ_UI_SetIsBatchMode(0);
    // While this stays on, and the animation mode is not 1, each quality estimate prints its
    // timing line.
    RZ_UI_SetShowExecuteKernelOutput(1);

    // Interaction and progress.
    RZ_UI_SetAnimMode(0);
    RZ_UI_SetBlockUserMode(0);
    RZ_UI_SetIsCalculatingMode(0);
    // Clearing the cancel request lets the task pool queue work again.
    RZ_UI_SetIsCalculatingCancelRequest(0);
    RZ_UI_SetShowPreviewGenerationMode(0);
    RZ_UI_SetShowNoiseAreaMode(0);
    RZ_UI_SetShowSmartNoiseTextMode(0);

    // Display colours.
    RZ_UI_SetBackgroundColor(0x2e2e2e);
    RZ_UI_SetHighlightColor(0xffffff);
    // The last default set. The button colours, the point-of-interest data and the calculation
    // progress keep their current values.
    RZ_UI_SetHighlightOpacity(0.0f);
}
