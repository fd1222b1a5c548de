// Pieces of the fusion benchmark: loading a real photo into an RGB16 picture, a
// gradient-energy sharpness measure, and one fusion round timed stage by stage (weight
// kernel per exposure as the kernel launcher completes the record, normalisation in 32
// row bands, box-blur smoothing of every map, weighted fusion in two sweeps of 32 row
// bands), the stages the series fusion driver runs.
//
// For the per-stage timings only: the tests run the series driver itself
// (tests/model/exposureseries_fusion_test.cpp). Header only; needs nothing but the engine
// and FreeImage. The row bands run on the engine task pool where the application uses
// its job threads.
#pragma once

#include "RZ_calc_hdr.h"
#include "RZ_kernels.h"
#include "core/RZ_blur.h"
#include "core/RZ_convert.h"
#include "core/RZ_memory.h"
#include "core/RZ_settings.h"
#include "core/RZ_tasks.h"
#include "core/RZ_zoom.h"
#include "frame/RZ_dispatch.h"
#include "frame/RZ_kernelshape.h"
#include "frame/RZ_lutpasses.h"
#include "frame/RZ_queries.h"

#include <FreeImage.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fusionfixture {

// Folder of the shared test photos (NEVKO_TESTDATA_DIR, set by the build).
inline std::string TestDataDir()
{
    return NEVKO_TESTDATA_DIR;
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> rgb;  // width x height x 3, top row first
};

// Loads an 8-bit colour file (JPEG, PNG, ...) into a 16-bit RGB picture through the engine
// conversion. False when the file cannot be read or converted.
inline bool LoadPicture(const std::string& path, Picture* out)
{
    FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN)
        return false;
    FIBITMAP* bitmap =
        FreeImage_Load(format, path.c_str(), format == FIF_JPEG ? JPEG_ACCURATE : 0);
    if (!bitmap)
        return false;
    FIBITMAP* rgb = FreeImage_GetBPP(bitmap) == 24 && FreeImage_GetImageType(bitmap) == FIT_BITMAP
                        ? bitmap
                        : FreeImage_ConvertTo24Bits(bitmap);
    if (rgb != bitmap)
        FreeImage_Unload(bitmap);
    if (!rgb)
        return false;
    out->width = (int)FreeImage_GetWidth(rgb);
    out->height = (int)FreeImage_GetHeight(rgb);
    out->rgb.assign((size_t)out->width * out->height * 3, 0);
    RZ_own_FreeImage_frombitmap(out->width, out->height, rgb, (int)FreeImage_GetPitch(rgb),
                                out->rgb.data());
    FreeImage_Unload(rgb);
    return out->width > 0 && out->height > 0;
}

// The picture resized to width x height with the engine zoom.
inline Picture Resized(const Picture& in, int width, int height)
{
    Picture out;
    out.width = width;
    out.height = height;
    out.rgb.assign((size_t)width * height * 3, 0);
    RZ_MT_zoomPreviewPicture(in.rgb.data(), out.rgb.data(), (float)width, (float)height,
                             (float)width, (float)in.width, (float)in.height, 0.0f, 0.0f,
                             (float)in.width, (float)in.height);
    return out;
}

// Luminance (Rec. 709 weights) of pixel i, 0..65535.
inline double Luminance(const std::vector<uint16_t>& rgb, size_t i)
{
    return 0.2126 * rgb[3 * i] + 0.7152 * rgb[3 * i + 1] + 0.0722 * rgb[3 * i + 2];
}

// Sharpness of columns [x0, x1) over all rows: the mean squared luminance gradient
// (forward differences to the right and below, pixels whose neighbours lie inside the
// picture), in units of (full scale)^2.
inline double GradientEnergy(const Picture& p, int x0, int x1)
{
    double sum = 0.0;
    size_t count = 0;
    const int xEnd = std::min(x1, p.width - 1);
    for (int y = 0; y + 1 < p.height; ++y)
        for (int x = std::max(0, x0); x < xEnd; ++x) {
            const size_t i = (size_t)y * p.width + x;
            const double c = Luminance(p.rgb, i) / 65535.0;
            const double dx = Luminance(p.rgb, i + 1) / 65535.0 - c;
            const double dy = Luminance(p.rgb, i + p.width) / 65535.0 - c;
            sum += dx * dx + dy * dy;
            ++count;
        }
    return count ? sum / (double)count : 0.0;
}

// Mean absolute difference of all samples of columns [x0, x1), in 16-bit units.
inline double MeanAbsDifference(const Picture& a, const Picture& b, int x0, int x1)
{
    double sum = 0.0;
    size_t count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = std::max(0, x0); x < std::min(x1, a.width); ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = ((size_t)y * a.width + x) * 3 + c;
                sum += std::abs((int)a.rgb[i] - (int)b.rgb[i]);
                ++count;
            }
    return count ? sum / (double)count : 0.0;
}

// ---------------------------------------------------------------------------------------
// One fusion round
// ---------------------------------------------------------------------------------------

// Wall-clock milliseconds of the stages of the last round.
struct StageTimes {
    double weights = 0.0;
    double normalise = 0.0;
    double smooth = 0.0;
    double fuse = 0.0;
    double Total() const { return weights + normalise + smooth + fuse; }
};

// A series in the shape the driver hands to the engine: pictures, one automatic and one
// (neutral) manual weight map per exposure, the result picture, and the record pointing
// at them. The pictures are borrowed; they must outlive the series.
struct Series {
    int width = 0;
    int height = 0;
    std::vector<std::vector<uint16_t>> weightmaps;
    std::vector<int16_t> manual;  // one neutral manual map shared by every exposure
    Picture result;
    std::unique_ptr<RZ_HDR_DATA> record{new RZ_HDR_DATA};

    Series(const std::vector<const Picture*>& pictures, float sigmoid = 0.5f)
    {
        std::memset(record.get(), 0, sizeof(RZ_HDR_DATA));
        if (pictures.empty())
            return;
        width = pictures[0]->width;
        height = pictures[0]->height;
        const size_t pixels = (size_t)width * height;
        manual.assign(pixels, 0);
        result.width = width;
        result.height = height;
        result.rgb.assign(pixels * 3, 0);
        record->width = width;
        record->height = height;
        record->previewscale = 1.0f;
        record->sigmoid = sigmoid;
        record->result = result.rgb.data();
        weightmaps.resize(pictures.size());
        for (size_t i = 0; i < pictures.size() && i < RZ_HDR_MAX_EXPOSURES; ++i) {
            weightmaps[i].assign(pixels, 0);
            record->exposure[i] = const_cast<uint16_t*>(pictures[i]->rgb.data());
            record->weightmap[i] = weightmaps[i].data();
            record->manualweightmap[i] = manual.data();
            record->globalweight[i] = 1.0f;
            record->averageluminance[i] = 0.5f;
        }
        record->master = record->exposure[pictures.size() / 2];
    }
};

// The operator's default sliders of the ten focus-stacking operators: radius 0.5, halo 0
// (0.5 for the pyramid ones), de-noise 0, contrast limit 0, smoothing 0.1.
inline FusionParameterBlock DefaultFocusBlock(float halo = 0.0f, float smoothing = 0.1f)
{
    FusionParameterBlock block;
    std::memset(&block, 0, sizeof(block));
    block.p[RZ_FUSION_SLOT_RADIUS][0] = 0.5f;
    block.p[RZ_FUSION_SLOT_HALO][0] = halo;
    block.p[RZ_FUSION_SLOT_SMOOTHING][0] = smoothing;
    return block;
}

namespace detail {

inline std::atomic<int>& BandFailures()
{
    static std::atomic<int> failures{0};
    return failures;
}

inline void NormaliseBand(TaskFuncParams p)
{
    if (RZ_UI_normalizeWeightmaps(static_cast<RZ_HDR_DATA*>(p.pdata1), p.yfrom, p.yto,
                                  p.taskidx) != 0)
        ++BandFailures();
}

inline void FuseBand(TaskFuncParams p)
{
    if (RZ_UI_calcHDRfusion(static_cast<RZ_HDR_DATA*>(p.pdata1), p.yfrom, p.yto) != 0)
        ++BandFailures();
}

inline double Ms(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since)
        .count();
}

}  // namespace detail

// Completes the record for kernel `name` as the kernel launcher's CPU route does (quality
// multiplier, loop-step multiplier, window outline) and runs it by name.
inline int LaunchKernel(const char* name, int width, int height, unsigned short* source,
                        unsigned short* destination, RZ_Params* params)
{
    params->width = width;
    params->height = height;
    params->unit_kernel_multiplier = RZ_UI_GetCalculationQuality();
    const float loopstepMultiplier =
        RZ_UI_getSpecificKernelMultiplier(name) * RZ_UI_GetKernelSampleRate() * 17.5f;
    params->cpu_loopstep_mulitplier = loopstepMultiplier;
    params->gpu_loopstep_mulitplier = loopstepMultiplier;
    int size = RZ_UI_getKernelSize(name, params);
    if (size <= 0)
        size = 1;
    const int radius = std::max(1, (int)((float)size * params->unit_kernel_multiplier));
    RZ_setKernelSuperquadricTable(radius, params);
    return RZ_UI_executeKernel(name, (unsigned)width, (unsigned)height, source, destination, 6,
                               2, params, -1, 0.0f, 0.0f);
}

// One fusion round of the series driver on `series` with weight kernel `kernel` and the
// operator's sliders `block`, without de-noise, black-and-white point, sharpening and depth
// map: weight maps, normalisation (HDR normalise mode 1 for a focus kernel, focus
// normalise mode winner takes all, background flag `background`), smoothing with radius
// max(0, floor(sqrt(smoothing) x min(width, height) x 0.48 - 1)) x 0.2 (focus kernels;
// 1.5 for others) in blur mode + 1 passes, weighted fusion into series.result.
// Changes the engine settings the driver changes (normalise modes, luminance-balance
// flag, manual-weight table, fusion statistics). Returns 0, or the first failure code.
inline int RunFusionRound(Series& series, const char* kernel, const FusionParameterBlock& block,
                          int background = 0, StageTimes* times = nullptr)
{
    using clock = std::chrono::steady_clock;
    RZ_HDR_DATA* data = series.record.get();
    const int width = data->width, height = data->height;
    StageTimes local;
    if (!times)
        times = &local;
    *times = StageTimes();

    int n = 0;
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i)
        if (data->exposure[i] && data->weightmap[i])
            ++n;
    if (n == 0 || width <= 0 || height <= 0)
        return -2;

    RZ_Pre_calcPixelMWtable(1.0f);  // de-ghosting off: intensity 1
    RZ_UI_SetFocusNormalizeMode(1);

    // Kernel record: preview scale, loop step, exponent, luminance weights, sliders.
    std::unique_ptr<RZ_Params> params(new RZ_Params);
    std::memset(params.get(), 0, sizeof(RZ_Params));
    params->previewscalingfactor = data->previewscale;
    params->loopstep = RZ_UI_GetLoopstep();
    params->kernel_exponent = RZ_UI_GetKernelExponent();
    RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    for (int row = 0; row < RZ_FUSION_PARAMETER_ROWS; ++row)
        std::memcpy(params->p[row], block.p[row], sizeof(block.p[row]));
    const float radiusSlider = block.p[RZ_FUSION_SLOT_RADIUS][0];
    const float haloSlider = block.p[RZ_FUSION_SLOT_HALO][0];

    // Weight maps, one kernel run per exposure (no master flag in the series: Lm = 1).
    const char* name = n <= 1 ? "RZ_calcPixelHDRaverage" : kernel;
    auto start = clock::now();
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i) {
        if (!data->exposure[i] || !data->weightmap[i])
            continue;
        params->p[0][0] = radiusSlider;
        params->p[1][0] = haloSlider;
        params->p[2][0] = 0.75f * data->globalweight[i] + 0.25f;
        params->p[5][0] = std::max(0.1f, 1.0f / ((1.0f + data->averageluminance[i]) * 0.5f));
        const int rc = LaunchKernel(name, width, height, data->exposure[i], data->weightmap[i],
                                    params.get());
        if (rc != 0)
            return rc;
    }
    times->weights = detail::Ms(start);

    // Normalisation in 32 row bands.
    start = clock::now();
    RZ_UI_SetHDRNormalizeMode(RZ_UI_checkKernelIsFocusStacking(kernel) ? 1 : 0);
    RZ_ClearBuffer();
    detail::BandFailures() = 0;
    int first = 0;
    for (int j = 1; j <= 32; ++j) {
        const int end = std::min(height, (int)((float)j * (float)height * 0.03125f));
        if (end <= first)
            continue;
        TaskFuncParams p{};
        p.yfrom = first;
        p.yto = end;
        p.taskidx = background;
        p.pdata1 = data;
        C_AddTask(detail::NormaliseBand, p);
        first = end;
    }
    C_WaitTasks();
    times->normalise = detail::Ms(start);
    if (detail::BandFailures() != 0 || first != height)
        return -1;

    // Smoothing of every map in place.
    start = clock::now();
    const float smoothing = block.p[RZ_FUSION_SLOT_SMOOTHING][0];
    float r = std::max(0.0f, std::floor(std::sqrt(std::max(0.0f, smoothing)) *
                                            (float)std::min(width, height) * 0.48f -
                                        1.0f));
    if (RZ_UI_checkKernelIsFocusStacking(kernel))
        r *= 0.2f;
    else if (RZ_UI_checkKernelIsDetailRemove(kernel))
        r *= 0.1f;
    else
        r *= 1.5f;
    const int mode = RZ_UI_GetBlurMode();
    float m = (mode >= 0 && mode <= 3) ? (float)(mode + 1) : 0.0f;
    m = std::max(1.0f, std::min(m, r));
    RZ_ClearBuffer();
    for (int i = 0; i < RZ_HDR_MAX_EXPOSURES; ++i) {
        if (!data->weightmap[i])
            continue;
        const int rc = RZ_MT_BlurUnsignedShortBufferKernelSizeRZBuffer_linear(
            (int)r, (int)m, width, height, data->weightmap[i], data->weightmap[i], 2, 2);
        if (rc != 0)
            return rc;
    }
    times->smooth = detail::Ms(start);

    // Weighted fusion: two sweeps of 32 bands, the upper and the lower half.
    start = clock::now();
    RZ_ClearBuffer();
    RZ_UI_SetIsHDRLuminanceBalanceNeeded(0);
    RZ_UI_ResetHDRFusionStatistics();
    first = 0;
    for (int half = 0; half < 2; ++half) {
        for (int l = 1; l <= 32; ++l) {
            const int end = std::min(
                height, (int)(0.5f * (float)half * (float)height + (float)height * (float)l *
                                                                       0.015625f));
            if (end <= first)
                continue;
            TaskFuncParams p{};
            p.yfrom = first;
            p.yto = end;
            p.pdata1 = data;
            C_AddTask(detail::FuseBand, p);
            first = end;
        }
        C_WaitTasks();
    }
    RZ_UI_MergeHDRFusionStatistics();
    times->fuse = detail::Ms(start);
    if (detail::BandFailures() != 0 || first != height)
        return -1;
    return 0;
}

// Engine settings a fusion round reads or changes, saved on construction and put back on
// destruction; the constructor sets the start-up defaults the round relies on.
struct SettingsGuard {
    int hdrMode = RZ_UI_GetHDRNormalizeMode();
    int focusMode = RZ_UI_GetFocusNormalizeMode();
    int blurMode = RZ_UI_GetBlurMode();
    int loopstep = RZ_UI_GetLoopstep();
    int panorama = RZ_UI_GetPanoramaMode();
    int balance = RZ_UI_GetIsHDRLuminanceBalanceNeeded();
    int threads = RZ_UI_GetIdealThreadCount();
    float exponent = RZ_UI_GetKernelExponent();
    float quality = RZ_UI_GetCalculationQuality();
    float sampleRate = RZ_UI_GetKernelSampleRate();
    float lum[3];

    SettingsGuard()
    {
        RZ_UI_GetLuminanzConvRGB(&lum[0], &lum[1], &lum[2]);
        RZ_UI_SetKernelExponent(4.0f);
        RZ_UI_SetLoopstep(1);
        RZ_UI_SetCalculationQuality(0.5f);
        RZ_UI_SetKernelSampleRate(0.65f);
        RZ_UI_SetBlurMode(1);
        RZ_UI_SetPanoramaMode(0);
    }
    ~SettingsGuard()
    {
        RZ_UI_SetHDRNormalizeMode(hdrMode);
        RZ_UI_SetFocusNormalizeMode(focusMode);
        RZ_UI_SetBlurMode(blurMode);
        RZ_UI_SetLoopstep(loopstep);
        RZ_UI_SetPanoramaMode(panorama);
        RZ_UI_SetIsHDRLuminanceBalanceNeeded(balance);
        RZ_UI_SetIdealThreadCount(threads);
        RZ_UI_SetKernelExponent(exponent);
        RZ_UI_SetCalculationQuality(quality);
        RZ_UI_SetKernelSampleRate(sampleRate);
        RZ_UI_SetLuminanzConvRGB(lum[0], lum[1], lum[2]);
        RZ_UI_ResetHDRFusionStatistics();
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;
};

}  // namespace fusionfixture
