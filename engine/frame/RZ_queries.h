// Per-kernel queries: what the kernel launcher and the post-processing chain ask about a
// kernel by its name before running it. Every answer comes from the kernel's row in
// RZ_kernellist.def; names are matched as by the dispatcher (RZ_dispatch.h): the name
// matches every entry it equals or is a beginning of, and when several match the last
// one (in table order) decides. A name that matches no entry gets the query's default.
// A null name gets the default too. None of the queries fails or allocates; they read
// only constant tables, the name, the record and the settings named below, so any thread
// may ask them. The queries that take a record read it and need a valid one.
#pragma once

#include "core/RZ_types.h"

// ---- launch queries ---------------------------------------------------------------------
// pK below is the first value of parameter row K (params->p[K][0]); "centred" means
// 0.499 <= value <= 0.501; all bounds inclusive, arithmetic in single precision.

// 0 when the operator's controls leave the picture unchanged, so that the run can be
// skipped; 1 to run it (default). Rules per kernel, e.g. Sharpen: p0 <= 0.001 and
// p2 <= 0.001; the full list is in RZ_queries.cpp.
int RZ_UI_isKernelExecutionNeeded(const char* name, const RZ_Params* params);

// The kernel's reach around a pixel in pixels (default 500): a constant, or a product of
// p0 and / or previewscalingfactor truncated toward zero (e.g. TMfattal int(500 p0 s)).
int RZ_UI_getKernelSize(const char* name, const RZ_Params* params);

// Factor of the sampling step: 0.9 for ten tone-mapping kernels, else 1.0.
float RZ_UI_getSpecificKernelMultiplier(const char* name);

// 1 when the kernel must run on the CPU route: most kernels; the ones with a force-CPU
// flag below answer their flag; TMintense only while RZ_UI_GetAdaptiveLumPerPixelMode()
// is above 0. Default 0. Reads the flags and the mode at the moment of the call.
int RZ_UI_checkKernelForcesCPU(const char* name);

// 1 when the kernel must see the whole picture at once (never cut into stripes);
// default 0.
int RZ_UI_checkKernelNeedFullSize(const char* name);

// 0 when the kernel must not run on a scaled picture; default 1.
int RZ_UI_checkKernelAllowsScaling(const char* name);

// ---- parameter-row and kind queries -----------------------------------------------------

// Parameter row (0..10) of the kernel's geometry sets; -1 (default) none.
int RZ_UI_getKernelGeometryIndex(const char* name);

// Parameter row of the kernel's six-point curve; -1 (default) none.
int RZ_UI_getKernelSplineIndex(const char* name);

// Display importance 1, 2 or 3 (default 3).
int RZ_UI_getKernelImportance(const char* name);

// 1 for the ten pixel-stack detail mode names of the fusion
// (RZ_calcPixelDetailMedian ... RZ_calcPixelDetailCreateSaturationMaximum), which are not
// kernels of the table; else 0.
int RZ_UI_checkKernelIsDetailRemove(const char* name);

// 1 for the ten focus-stacking fusion kernels (HDRfocusstack...); else 0.
int RZ_UI_checkKernelIsFocusStacking(const char* name);

// 1 for the kernels that work with the effect chain's input picture (OriginalBlend,
// DeNoiseRecover); else 0.
int RZ_UI_checkKernelIsOriginalBlend(const char* name);

// 1 for the fourteen tone-mapping kernels (TM..., Retinex, LumRetinex); else 0.
int RZ_UI_checkKernelIsTonemapping(const char* name);

// 1 for the fourteen mask kernels (Mask...; not MaskDeNoiseLumHD, MaskLocalContrast or
// MaskHDLumSharpen, which only build a detail mask for themselves); else 0.
int RZ_UI_checkKernelIsMask(const char* name);

// ---- force-CPU settings of the GPU route ------------------------------------------------
// Process-wide, 0 until the GPU route's speed settings set them: 1 = run that kernel on the
// CPU. RZ_UI_checkKernelForcesCPU reads the flags of the kernels marked FLAG in the list;
// ColorIntensity and Sharpen always answer 1 whatever their flag. forceCPU_RZ_loaded
// counts the loads of the speed settings (0..19).
extern unsigned forceCPU_RZ_loaded;
extern int forceCPU_RZ_calcPixelReExposePicture;
extern int forceCPU_RZ_calcPixelSyntheticExposePicture;
extern int forceCPU_RZ_calcPixelColorIntensity;
extern int forceCPU_RZ_calcPixelDeNoiseMedian;
extern int forceCPU_RZ_calcPixelSharpen;
extern int forceCPU_RZ_calcPixelColorSpaceConversion;
extern int forceCPU_RZ_calcPixelDeNoiseLumHD;
extern int forceCPU_RZ_calcPixelHDLumSharpen;
extern int forceCPU_RZ_calcPixelHDRlumentropy;
extern int forceCPU_RZ_calcPixelHDRlumrgb;
extern int forceCPU_RZ_calcPixelHDRlinear;
extern int forceCPU_RZ_calcPixelHDRloglinear;
extern int forceCPU_RZ_calcPixelHDRquadriclinear;
extern int forceCPU_RZ_calcPixelHDRsatlig;
