// Process-wide engine settings: configuration and run-time modes of the engine.
//
// Every setting is one global variable (int, float or double) with a setter named
// RZ_UI_Set<Name> and a getter named RZ_UI_Get<Name>. Setters take the value and return
// nothing; none reports an error. Unless a comment names a rule, a setter stores what it
// receives and a getter returns what is stored. Switches (modes) are ints: 0 off, 1 on.
// Colours are ints holding 0xRRGGBB.
//
// The globals are declared here so that kernels and drivers can read them directly
// (RZ_panoramamode, RZ_DB_size, RZ_LuminanzConv, ...). Before start-up they hold their
// static initial values; RZ_UI_Init puts them to their defaults through
// RZ_SetDefaultSettings, the thread-count setter and the luminance preset.
//
// Concurrency: the settings are plain globals without locks or atomics. The application
// serialises engine calls (one driver at a time) and writes settings only from the thread
// that runs them while no driver reads them; worker tasks only read settings.
//
// The random seeds, the derived colour getters (line, fill, border, checker-board and
// changed-control colours) and the luminance presets live with the math helpers.
#pragma once
#include "core/RZ_types.h"

// ---------------------------------------------------------------------------------------
// Threads, memory and calculation route
// ---------------------------------------------------------------------------------------

extern int RZ_idealThreadCount;       // row bands of a threaded driver (static 32)
extern int RZ_idealThreadMultiplier;  // band multiplier of some drivers, always 1
extern int RZ_useMultithreadingMode;  // job threads run in parallel (0: one at a time)
extern int RZ_calcmode;               // calculation route, RZ_CALCMODE_*
extern int RZ_calcforcemode;          // forced route, 0 = none
extern double RZ_maxmemallocsize[4];  // largest single allocation in bytes, per route slot
extern int RZ_pixelperkernelpack;     // pixels per work package of the GPU route

// Thread count; values of 0 or below store 1.
void RZ_UI_SetIdealThreadCount(int count);
int RZ_UI_GetIdealThreadCount();
void RZ_UI_SetUseMultithreadingMode(int mode);
int RZ_UI_GetUseMultithreadingMode();
// Route: 1 stores 1; 2 stores 2 when slot 2 of the allocation limits is above 0, else 1;
// 3 stores 3 when slot 3 is above 0, else 2 when slot 2 is above 0, else 1. Any other
// value leaves the route unchanged.
void RZ_UI_SetCalcMode(int mode);
int RZ_UI_GetCalcMode();
void RZ_UI_SetCalcForceMode(int mode);
int RZ_UI_GetCalcForceMode();
// Allocation limit of route slot 0..3 in bytes; other slots are ignored.
void RZ_UI_SetMaxMemAllocSize(int slot, double bytes);
// Allocation limit of slot 0..3 in bytes; 0 for any other slot.
double RZ_UI_GetMaxMemAllocSize(int slot);
// Largest picture of slot 0..3 in megapixels at 12 bytes per pixel (bytes / 12 / 1e6);
// 0 for any other slot.
double RZ_UI_GetMegapixelMaxMemAllocSize(int slot);
void RZ_UI_SetPixelPerKernelPack(int pixels);
int RZ_UI_GetPixelPerKernelPack();

// ---------------------------------------------------------------------------------------
// Preview, display and image size
// ---------------------------------------------------------------------------------------

extern float RZ_PreviewSize;          // preview picture size in megapixels, at least 0.1
extern int RZ_PreviewScaleMode;
extern float RZ_previewscalefactor;   // working picture / full picture, 0..1
extern int RZ_imagesizemode;          // reduction factor of the last fitted size
extern int RZ_displayqualitymode;
extern int RZ_limitpixelmode;         // show clipped pixels
extern int RZ_heatmapmode;
extern int RZ_radiusdisplaymode;      // preview draws the operator's radius circle
extern float RZ_actualradiussize;     // radius of that circle
extern int RZ_displayHDRGammaMode;

// Preview size in megapixels; values below 0.1 store 0.1.
void RZ_UI_SetPreviewSize(float megapixels);
float RZ_UI_GetPreviewSize();
void RZ_UI_SetPreviewScaleMode(int mode);
int RZ_UI_GetPreviewScaleMode();
// Working-to-full picture ratio, clamped to 0..1.
void RZ_UI_SetPreviewScalingFactor(float factor);
float RZ_UI_GetPreviewScalingFactor();
void RZ_UI_SetImageSizeMode(int mode);
int RZ_UI_GetImageSizeMode();
void RZ_UI_SetDisplayQualityMode(int mode);
int RZ_UI_GetDisplayQualityMode();
void RZ_UI_SetLimitPixelMode(int mode);
int RZ_UI_GetLimitPixelMode();
void RZ_UI_SetHeatmapMode(int mode);
int RZ_UI_GetHeatmapMode();
void RZ_UI_SetRadiusDisplayMode(int mode);
int RZ_UI_GetRadiusDisplayMode();
void RZ_UI_SetActualRadiusSize(float radius);
float RZ_UI_GetActualRadiusSize();
void RZ_UI_SetDisplayGammaHDRMode(int mode);
int RZ_UI_GetDisplayGammaHDRMode();

// ---------------------------------------------------------------------------------------
// Kernel shape and sampling
// ---------------------------------------------------------------------------------------

extern float RZ_kernel_exponent;      // superquadric window exponent
extern int RZ_loopstep;               // sampling step, 1 = every pixel
extern float RZ_calculationquality;   // kernel-size unit
extern float RZ_kernelsamplerate;     // source of the loopstep multipliers
extern float RZ_animcount;            // animation counter of batch processing

void RZ_UI_SetKernelExponent(float exponent);
float RZ_UI_GetKernelExponent();
void RZ_UI_SetLoopstep(int step);
int RZ_UI_GetLoopstep();
void RZ_UI_SetCalculationQuality(float quality);
float RZ_UI_GetCalculationQuality();
void RZ_UI_SetKernelSampleRate(float rate);
float RZ_UI_GetKernelSampleRate();
void RZ_UI_SetAnimCount(float count);
float RZ_UI_GetAnimCount();

// ---------------------------------------------------------------------------------------
// Fusion, alignment, de-ghosting and brushes
// ---------------------------------------------------------------------------------------

extern int RZ_blurmode;               // 0..3: weight maps get blur mode + 1 box-blur passes
extern int RZ_hdrnormalizemode;
extern int RZ_focusnormalizemode;
extern float RZ_IntegralHDRMultiplier;  // 0..31
extern int RZ_IntegralHDRFusionMetric;
extern int RZ_isHDRLuminanceBalanceNeeded;
extern float RZ_latitude_optimize_exponent;
extern int RZ_alignmeshsmooth;
extern int RZ_alignmultipassmode;
extern int RZ_deghostlocalmode;       // 1 block-wise, 0 whole picture
extern int RZ_deghostlocalmethod;
extern int RZ_BrushTypeMode;
extern int RZ_PainterPanoramaMode;
extern int RZ_panoramamode;           // 1: columns wrap at the left and right edges
extern int RZ_DB_size;                // de-blur kernel size, 1..16383
extern int RZ_DB_kerneldivstep;       // de-blur kernel division step, at least 1

void RZ_UI_SetBlurMode(int mode);
int RZ_UI_GetBlurMode();
void RZ_UI_SetHDRNormalizeMode(int mode);
int RZ_UI_GetHDRNormalizeMode();
void RZ_UI_SetFocusNormalizeMode(int mode);
int RZ_UI_GetFocusNormalizeMode();
// Integral fusion multiplier, clamped to 0..31.
void RZ_UI_SetIntegralHDRMultiplier(float multiplier);
float RZ_UI_GetIntegralHDRMultiplier();
void RZ_UI_SetIntegralHDRFusionMetric(int metric);
int RZ_UI_GetIntegralHDRFusionMetric();
void RZ_UI_SetIsHDRLuminanceBalanceNeeded(int needed);
int RZ_UI_GetIsHDRLuminanceBalanceNeeded();
void RZ_UI_SetLatitudeOptimizeExponent(float exponent);
float RZ_UI_GetLatitudeOptimizeExponent();
void RZ_UI_SetAlignMeshSmooth(int mode);
int RZ_UI_GetAlignMeshSmooth();
void RZ_UI_SetAlignMultiPassMode(int mode);
int RZ_UI_GetAlignMultiPassMode();
void RZ_UI_SetDeGhostLocalMode(int mode);
int RZ_UI_GetDeGhostLocalMode();
// Block-wise de-ghosting method; also prints "DeGhostLocalMethod: <value>" to stdout.
void RZ_UI_SetDeGhostLocalMethod(int method);
int RZ_UI_GetDeGhostLocalMethod();
void RZ_UI_SetBrushTypeMode(int mode);
int RZ_UI_GetBrushTypeMode();
void RZ_UI_SetPainterPanoramaMode(int mode);
int RZ_UI_GetPainterPanoramaMode();
void RZ_UI_SetPanoramaMode(int mode);
int RZ_UI_GetPanoramaMode();
// De-blur kernel size, clamped to 1..16383.
void RZ_UI_SetDeBlurSize(int size);
int RZ_UI_GetDeBlurSize();
// De-blur kernel division step; values below 1 store 1.
void RZ_UI_SetDeBlurKernelDivStep(int step);
int RZ_UI_GetDeBlurKernelDivStep();

// ---------------------------------------------------------------------------------------
// Image type and tone mapping
// ---------------------------------------------------------------------------------------

extern float RZ_hdrgammavalue;        // gamma between float and 16-bit pictures, 0.01..9.99
extern int RZ_loadedishdrmode;
extern int RZ_tm3diterations;         // at least 0
extern int RZ_TonemappingMultipleMode;
extern float RZ_TMEdgeProtectExponent;
extern float RZ_TMEdgeProtectExponentSlider;
extern int RZ_AdaptiveLumPerPixelMode;
extern int RZ_ToneMappingStyleMode;
extern int RZ_ToneMappingStyleIterations;
extern float RZ_ToneMappingStyleSoftness;
extern float RZ_ToneMappingStyleSoftpow;
extern int RZ_ToneMappingStyleDetail;
extern float RZ_ToneMappingStyleBrightness;
extern float RZ_ToneMappingStyleBrillance;
extern float RZ_ToneMappingStyleShadows;
extern float RZ_ToneMappingStyleLights;
extern float RZ_ToneMappingStyleNormShadows;
extern float RZ_ToneMappingStyleNormLights;
extern float RZ_ToneMappingStyleAura;
extern float RZ_ToneMappingStyleColor;

// HDR gamma; values below 0.01 store 0.01, values above 9.99 store 9.99.
void RZ_UI_SetHDRGammaValue(float gamma);
float RZ_UI_GetHDRGammaValue();
void RZ_UI_SetLoadedIsHDRMode(int mode);
int RZ_UI_GetLoadedIsHDRMode();
// Iterations of the 3D tone mapping; negative values store 0.
void RZ_UI_SetTM3dIterations(int iterations);
int RZ_UI_GetTM3dIterations();
void RZ_UI_SetTonemappingMultipleMode(int mode);
int RZ_UI_GetTonemappingMultipleMode();
void RZ_UI_SetTMEdgeProtectExponent(float exponent);
float RZ_UI_GetTMEdgeProtectExponent();
void RZ_UI_SetTMEdgeProtectExponentSliderValue(float value);
float RZ_UI_GetTMEdgeProtectExponentSlider();
// Edge-protection slider of the post-processing dock: stores s as the slider value (the
// launcher's tmedgeprotectmul), then the exponent 1 - 0.7 x s^0.4 (single precision).
// s = 0 gives exponent 1 and switches edge protection off; s = 1 gives 0.3.
void RZ_UI_SetTMEdgeProtectExponentBySliderValue(float s);
void RZ_UI_SetAdaptiveLumPerPixelMode(int mode);
int RZ_UI_GetAdaptiveLumPerPixelMode();
void RZ_UI_SetToneMappingStyleMode(int mode);
int RZ_UI_GetToneMappingStyleMode();
// The twelve parameters of the iterative tone mapper, stored as given.
void RZ_UI_SetToneMappingStyleModeParameters(int iterations, float softness, float softpow,
                                             int detail, float brightness, float brillance,
                                             float shadows, float lights, float normshadows,
                                             float normlights, float aura, float color);
// Writes the twelve parameters in the setter's order; null pointers are skipped.
void RZ_UI_GetToneMappingStyleModeParameters(int* iterations, float* softness,
                                             float* softpow, int* detail, float* brightness,
                                             float* brillance, float* shadows, float* lights,
                                             float* normshadows, float* normlights,
                                             float* aura, float* color);

// ---------------------------------------------------------------------------------------
// Workflow switches of the application
// ---------------------------------------------------------------------------------------

extern int RZ_compressionLevel;       // 0..5
extern int RZ_bufferCompressionMode;
extern int RZ_showRawDevOnLoad;
extern int RZ_askForSaveProjectMode;
extern int RZ_suppressAutoSyntheticsMode;
extern int RZ_filmTypeAfterPPMode;
extern int RZ_PPStencilCopyMode;
extern int RZ_PPSelectiveCalcMode;
extern int RZ_SaveTimeLineMode;
extern int RZ_CreateHistoryMode;
extern int RZ_isBatchMode;
extern int RZ_show_executeKernel_output;  // timing and diagnostic lines on stdout
extern int RZ_ppFinishedMode;

// Compression level of series buffer files; below 0 stores 0, 6 or more stores 5.
void RZ_UI_SetCompressionLevel(int level);
int RZ_UI_GetCompressionLevel();
void RZ_UI_SetBufferCompressionMode(int mode);
int RZ_UI_GetBufferCompressionMode();
void RZ_UI_SetRawDevOnLoadMode(int mode);
int RZ_UI_GetRawDevOnLoadMode();
void RZ_UI_SetAskForSaveProjectMode(int mode);
int RZ_UI_GetAskForSaveProjectMode();
void RZ_UI_SetSuppressAutoSyntheticsMode(int mode);
int RZ_UI_GetSuppressAutoSyntheticsMode();
void RZ_UI_SetFilmTypeAfterPPMode(int mode);
int RZ_UI_GetFilmTypeAfterPPMode();
void RZ_UI_SetPPStencilCopyMode(int mode);
int RZ_UI_GetPPStencilCopyMode();
void RZ_UI_SetPPSelectiveCalcMode(int mode);
int RZ_UI_GetPPSelectiveCalcMode();
void RZ_UI_SetSaveTimeLineMode(int mode);
int RZ_UI_GetSaveTimeLineMode();
void RZ_UI_SetCreateHistoryMode(int mode);
int RZ_UI_GetCreateHistoryMode();
void RZ_UI_SetIsBatchMode(int mode);
int RZ_UI_GetIsBatchMode();
void RZ_UI_SetShowExecuteKernelOutput(int mode);
int RZ_UI_GetShowExecuteKernelOutput();
void RZ_UI_SetPPFinishedMode(int mode);
int RZ_UI_GetPPFinishedMode();

// ---------------------------------------------------------------------------------------
// Interaction and progress
// ---------------------------------------------------------------------------------------

extern int RZ_animMode;               // live animation while a slider is held
extern float RZ_lastAnimModeTime;     // duration of the last animation frame
extern int RZ_blockUserMode;          // the event filter swallows user input
extern int RZ_keyPressedMode;         // Escape was pressed
extern int RZ_isCalculatingMode;
extern int RZ_isCalculatingCancelRequest;  // engine cancel request
extern int RZ_ShowPreviewGenerationMode;
extern float RZ_PreviewGenerationProgress;
extern float RZ_PreviewGenerationProgressTime;
extern int RZ_ShowNoiseAreaMode;
extern int RZ_ShowSmartNoiseTextMode;
extern float RZ_GlobalCalculationProgress;  // 0..1, never falls until reset

void RZ_UI_SetAnimMode(int mode);
int RZ_UI_GetAnimMode();
void RZ_UI_SetAnimModeFrameTime(float time);
float RZ_UI_GetAnimModeFrameTime();
void RZ_UI_SetBlockUserMode(int mode);
int RZ_UI_GetBlockUserMode();
void RZ_UI_SetKeyPressedMode(int mode);
int RZ_UI_GetKeyPressedMode();
void RZ_UI_SetIsCalculatingMode(int mode);
int RZ_UI_GetIsCalculatingMode();
void RZ_UI_SetIsCalculatingCancelRequest(int request);
int RZ_UI_GetIsCalculatingCancelRequest();
void RZ_UI_SetShowPreviewGenerationMode(int mode);
int RZ_UI_GetShowPreviewGenerationMode();
void RZ_UI_SetPreviewGenerationProgress(float progress);
float RZ_UI_GetPreviewGenerationProgress();
void RZ_UI_SetPreviewGenerationProgressTime(float time);
float RZ_UI_GetPreviewGenerationProgressTime();
void RZ_UI_SetShowNoiseAreaMode(int mode);
int RZ_UI_GetShowNoiseAreaMode();
void RZ_UI_SetShowSmartNoiseTextMode(int mode);
int RZ_UI_GetShowSmartNoiseTextMode();
// Overall progress: stores the larger of the stored value and the value clamped to 0..1,
// so later phases never move it backwards.
void RZ_UI_SetGlobalCalculationProgress(float progress);
// The stored progress clamped to 0..1.
float RZ_UI_GetGlobalCalculationProgress();
// Puts the overall progress back to 0.
void RZ_UI_ResetGlobalCalculationProgress();

// ---------------------------------------------------------------------------------------
// Display colours (0xRRGGBB)
// ---------------------------------------------------------------------------------------

extern int RZ_backgroundcolor;
extern int RZ_highlightcolor;
extern float RZ_highlightopacity;
extern int RZ_buttonbackgroundcolor;
extern int RZ_buttonhovercolor;
extern int RZ_sliderischangedcolor;   // no setter; read through the derived getter
extern int RZ_linecolor;              // read through the derived getters
extern int RZ_fillcolor;
extern int RZ_bordercolor;

void RZ_UI_SetBackgroundColor(int color);
int RZ_UI_GetBackgroundColor();
void RZ_UI_SetHighlightColor(int color);
int RZ_UI_GetHighlightColor();
void RZ_UI_SetHighlightOpacity(float opacity);
float RZ_UI_GetHighlightOpacity();
void RZ_UI_SetButtonBackgroundColor(int color);
int RZ_UI_GetButtonBackgroundColor();
void RZ_UI_SetButtonHoverColor(int color);
int RZ_UI_GetButtonHoverColor();
void RZ_UI_SetLineColor(int color);
void RZ_UI_SetFillColor(int color);
void RZ_UI_SetBorderColor(int color);

// ---------------------------------------------------------------------------------------
// Point of interest and luminance coefficients
// ---------------------------------------------------------------------------------------

extern int RZ_POIAllowMode;           // the point-of-interest frame steers the kernels
extern int RZ_POIactive;
extern float RZ_POIposx, RZ_POIposy;  // frame centre relative to the picture, 0..1
extern float RZ_POIsize;              // frame size relative to the picture, 0..1
extern float RZ_LuminanzConv[3];      // red, green and blue luminance weights

void RZ_UI_SetPOIAllowMode(int mode);
int RZ_UI_GetPOIAllowMode();
// Point-of-interest frame: active stored as given; x, y and size each clamped to 0..1.
void RZ_UI_SetPOIData(int active, float x, float y, float size);
// Writes the frame; null pointers are skipped.
void RZ_UI_GetPOIData(int* active, float* x, float* y, float* size);
// Luminance weights: when r + g + b > 0 each is divided by the sum, otherwise the three
// values are stored unchanged.
void RZ_UI_SetLuminanzConvRGB(float r, float g, float b);
// Writes the three weights; null pointers are skipped.
void RZ_UI_GetLuminanzConvRGB(float* r, float* g, float* b);

// ---------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------

// Puts every setting that has a start-up default to that default through its setter,
// the tone-mapping style parameters included. Leaves alone the thread count (the caller
// of start-up passes it), the luminance weights (set by preset at start-up) and every
// setting whose value is fixed by its static initialiser only. Allocates nothing; call
// only while no engine driver runs.
void RZ_SetDefaultSettings();
