// Exposure re-exposure, tone passes, synthetic copies and geometry (flip, mirror, rotate,
// crop, preview resize).
//
// Every kernel runs through the launcher with 6 bytes per pixel on both sides, no progress
// category and a record that starts all zero. Geometry changes the full and preview RGB
// buffers and the full and preview manual weight maps; the automatic weight maps are
// left alone (the next fusion recomputes them). A geometry operation that cannot get its
// working memory posts the out-of-memory message and leaves the exposure as it was.
#include "model/exposure.h"

#include "engine/RZ_calc.h"
#include "engine/core/RZ_memory.h"
#include "runtime/openclmanager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Pixel count of a w x h picture in 64 bits; 0 for the "not loaded" sizes (all bits set).
size_t Pixels(unsigned w, unsigned h)
{
    if (w == ~0u || h == ~0u)
        return 0;
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

template <typename T>
T* AllocElements(size_t count)
{
    if (count > SIZE_MAX / sizeof(T))
        return nullptr;
    return static_cast<T*>(std::malloc((count ? count : 1) * sizeof(T)));
}

// A parameter record with every field 0 (too large for the stacks of job threads to be
// taken lightly, so it lives on the heap).
std::unique_ptr<RZ_Params> NewRecord()
{
    return std::unique_ptr<RZ_Params>(new RZ_Params());
}

// Layer row: blend mode 0 (normal) at 100 % opacity.
void SetLayerRow(RZ_Params* params, int row)
{
    params->p[row][0] = 0.f;
    params->p[row][1] = 100.f;
}

// Loop step, luminance coefficients and kernel exponent from the engine.
void SetEngineFields(RZ_Params* params)
{
    params->loopstep = RZ_UI_GetLoopstep();
    RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = RZ_UI_GetKernelExponent();
}

// Runs `name` in place on an RGB16 picture of w x h; 0 for a missing picture.
int RunInPlace(const char* name, unsigned w, unsigned h, unsigned short* picture,
               RZ_Params* params)
{
    if (!picture || w == 0 || h == 0 || w == ~0u || h == ~0u)
        return 0;
    float* data = reinterpret_cast<float*>(picture);
    return OpenCLManager::getInstance()->executeKernel(name, w, h, data, data, 6, 6, params, -1,
                                                       0.f, 0.f, true, true);
}

// A zeroed record with the engine fields and the given preview scaling factor.
std::unique_ptr<RZ_Params> NewToneRecord(float previewScalingFactor)
{
    std::unique_ptr<RZ_Params> params = NewRecord();
    SetEngineFields(params.get());
    params->previewscalingfactor = previewScalingFactor;
    return params;
}

// RunInPlace that posts the out-of-memory message when the kernel has no memory.
void RunInPlaceReporting(const char* name, unsigned w, unsigned h, unsigned short* picture,
                         RZ_Params* params)
{
    if (RunInPlace(name, w, h, picture, params) == RZ_ERR_NOMEMORY)
        IExposure::SendOutOfMemMessage();
}

// Black and white point on a w x h RGB16 picture from its own luminance range.
int RunBlackWhitePoint(unsigned w, unsigned h, unsigned short* picture, RZ_Params* params)
{
    RZ_UI_GetMinMaxLuminance(picture, &params->lummin, &params->lummax, (float)w, (float)h);
    return RunInPlace("RZ_calcPixelbwpoint", w, h, picture, params);
}

// ---- pixel re-ordering -----------------------------------------------------------------
// C: values per pixel (3 for RGB16, 1 for weight maps).

template <typename T, int C>
void FlipRows(T* data, size_t w, size_t h)
{
    if (!data)
        return;
    const size_t line = w * C;
    for (size_t y = 0; y < h / 2; ++y)
        std::swap_ranges(data + y * line, data + (y + 1) * line, data + (h - 1 - y) * line);
}

template <typename T, int C>
void MirrorRows(T* data, size_t w, size_t h)
{
    if (!data)
        return;
    for (size_t y = 0; y < h; ++y) {
        T* row = data + y * w * C;
        for (size_t x = 0; x < w / 2; ++x)
            std::swap_ranges(row + x * C, row + (x + 1) * C, row + (w - 1 - x) * C);
    }
}

// Turns a w x h picture by 90 degrees into an h x w picture, through `scratch` (at least
// w x h x C values). Clockwise: old (x, y) goes to column h - 1 - y, row x;
// anticlockwise: old (x, y) goes to column y, row w - 1 - x.
template <typename T, int C>
void RotateThrough(T* data, size_t w, size_t h, void* scratch, bool clockwise)
{
    if (!data)
        return;
    T* copy = static_cast<T*>(scratch);
    std::memcpy(copy, data, w * h * C * sizeof(T));
    const size_t newWidth = h;
    for (size_t y = 0; y < h; ++y) {
        const T* src = copy + y * w * C;
        for (size_t x = 0; x < w; ++x) {
            const size_t col = clockwise ? h - 1 - y : y;
            const size_t row = clockwise ? x : w - 1 - x;
            T* dst = data + (row * newWidth + col) * C;
            for (int c = 0; c < C; ++c)
                dst[c] = src[x * C + c];
        }
    }
}

// Moves the w x h block at (left, top) of a picture with line length `stride` to the
// start of the same buffer with line length w. A destination row never lies behind its
// source row, so moving rows in increasing order works in place. A row that already holds
// what it would receive is not written: a manual weight map nobody painted is all zero
// and mostly still untouched memory, and writing its zeros again would make the system
// hand out every page of it (a crop of all exposures at once then waits on page faults).
template <typename T, int C>
void CropInPlace(T* data, size_t stride, size_t left, size_t top, size_t w, size_t h)
{
    if (!data)
        return;
    const size_t bytes = w * C * sizeof(T);
    for (size_t k = 0; k < h; ++k) {
        T* to = data + k * w * C;
        const T* from = data + ((top + k) * stride + left) * C;
        if (to != from && std::memcmp(to, from, bytes) != 0)
            std::memmove(to, from, bytes);
    }
}

// Allocates a replacement block into `target` when `keep` says the old one exists.
template <typename T>
bool AllocIfPresent(const T* existing, size_t count, T*& target)
{
    target = nullptr;
    if (!existing)
        return true;
    target = AllocElements<T>(count);
    return target != nullptr;
}

// Replacement preview blocks: the RGB buffer always, each weight map only where the
// exposure has one.
struct PreviewBlocks {
    unsigned short* buffer = nullptr;
    unsigned short* weights = nullptr;
    short* manual = nullptr;
};

// Takes every replacement block for `count` preview pixels or none; on failure posts the
// out-of-memory message and returns false.
bool TakePreviewBlocks(const CExposure& e, size_t count, PreviewBlocks& blocks)
{
    // The RGB block is written whole by the next preview rebuild; a large block takes huge
    // pages, so that first touch costs a few page faults instead of one per 4 KB.
    blocks.buffer = count <= SIZE_MAX / 6
                        ? static_cast<unsigned short*>(RZ_AllocLarge(count ? count * 6 : 6))
                        : nullptr;
    const bool ok = blocks.buffer &&
                    AllocIfPresent(e.m_pPreviewWeightMap, count, blocks.weights) &&
                    AllocIfPresent(e.m_pPreviewManualWeightMap, count, blocks.manual);
    if (!ok) {
        std::free(blocks.buffer);
        std::free(blocks.weights);
        std::free(blocks.manual);
        blocks = PreviewBlocks();
        IExposure::SendOutOfMemMessage();
    }
    return ok;
}

// Frees the preview blocks the taken ones replace and puts the taken ones in their place.
void InstallPreviewBlocks(CExposure& e, const PreviewBlocks& blocks)
{
    std::free(e.m_pPreviewBuffer);
    e.m_pPreviewBuffer = blocks.buffer;
    if (blocks.weights) {
        std::free(e.m_pPreviewWeightMap);
        e.m_pPreviewWeightMap = blocks.weights;
    }
    if (blocks.manual) {
        std::free(e.m_pPreviewManualWeightMap);
        e.m_pPreviewManualWeightMap = blocks.manual;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Re-exposure
// ---------------------------------------------------------------------------------------

void CExposure::ReExpose(float value)
{
    std::unique_ptr<RZ_Params> params = NewRecord();
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = value;

    const int previewResult = RunInPlace("RZ_calcPixelReExposePicture", m_uiPreviewWidth,
                                         m_uiPreviewHeight, m_pPreviewBuffer, params.get());
    if (previewResult != RZ_OK) {
        if (previewResult == RZ_ERR_NOMEMORY)
            SendOutOfMemMessage();
        return;  // nothing changed yet
    }
    const int fullResult = RunInPlace("RZ_calcPixelReExposePicture", m_uiWidth, m_uiHeight,
                                      m_pBuffer, params.get());
    if (fullResult == RZ_ERR_NOMEMORY)
        SendOutOfMemMessage();

    m_fExposureValue = value;
    if (m_pBuffer)
        m_fAverageLuminance = RZ_UI_GetAverageLuminance(m_pBuffer, (float)m_uiWidth,
                                                        (float)m_uiHeight);
}

void CExposure::ReExposeRAWPrv(float rawPreviewLuminance)
{
    // CPU route and no kernel log lines for the duration; both settings are process-wide.
    const int forcedMode = RZ_UI_GetCalcForceMode();
    const int kernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetCalcForceMode(RZ_CALCMODE_CPU);
    RZ_UI_SetShowExecuteKernelOutput(0);

    if (rawPreviewLuminance >= 0.f && m_pBuffer) {
        m_fExposureValue = 0.5f;
        const float luminance =
            RZ_UI_GetAverageLuminanceFull(m_pBuffer, (float)m_uiWidth, (float)m_uiHeight);
        const float d = rawPreviewLuminance - luminance;
        const float value =
            RZ_clamp(0.5f + RZ_sign(d) * 0.5f * RZ_pow(RZ_fabs(d), 0.175f), 0.01f, 1.0f);
        ReExpose(value);
        m_fExposureValue = 0.5f;  // the corrected picture counts as unchanged
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", rawPreviewLuminance, luminance,
                    m_fAverageLuminance, value);

        if (sm_Options.bRAWNormalize)
            BalanceLightShadow(0.4f);
        if (sm_Options.bRAWOptimize) {
            std::unique_ptr<RZ_Params> params =
                NewToneRecord(RZ_UI_GetPreviewScalingFactorFromResolution(
                    (int)m_uiWidth, (int)m_uiHeight, (int)m_uiPreviewWidth, (int)m_uiPreviewHeight));
            params->p[0][0] = 0.f;
            SetLayerRow(params.get(), 1);
            params->p[2][0] = 0.f;
            RunInPlaceReporting("RZ_calcPixelWeighedBW", m_uiWidth, m_uiHeight, m_pBuffer,
                                params.get());
        }
    } else if (sm_Options.bRAWNormalize) {
        BalanceLightShadow(0.25f);
    }

    RZ_UI_SetShowExecuteKernelOutput(kernelOutput);
    RZ_UI_SetCalcForceMode(forcedMode);
}

void CExposure::BalanceLightShadow(float amount)
{
    if (!m_pBuffer)
        return;
    std::unique_ptr<RZ_Params> params = NewToneRecord(RZ_UI_GetPreviewScalingFactorFromResolution(
        (int)m_uiWidth, (int)m_uiHeight, (int)m_uiPreviewWidth, (int)m_uiPreviewHeight));
    params->p[0][0] = amount;
    params->p[1][0] = amount;
    SetLayerRow(params.get(), 2);
    params->p[3][0] = 0.f;
    RunInPlaceReporting("RZ_calcPixelBalanceShadowLight", m_uiWidth, m_uiHeight, m_pBuffer,
                        params.get());
}

void CExposure::PrepareOptimizeLights()
{
    if (!m_pBuffer)
        return;
    std::unique_ptr<RZ_Params> params = NewToneRecord(1.f);

    auto blackWhitePoint = [&]() {
        return RunBlackWhitePoint(m_uiWidth, m_uiHeight, m_pBuffer, params.get());
    };
    auto lightShadow = [&]() {
        const float luminance =
            RZ_UI_GetAverageLuminanceFull(m_pBuffer, (float)m_uiWidth, (float)m_uiHeight);
        params->p[0][0] = 1.f;
        params->p[1][0] = 0.f;
        params->p[2][0] = 0.5f - 0.5f * luminance;
        params->p[3][0] = 0.5f;
        SetLayerRow(params.get(), 4);
        params->p[5][0] = 0.f;
        return RunInPlace("RZ_calcPixelLightShadow", m_uiWidth, m_uiHeight, m_pBuffer,
                          params.get());
    };

    const int results[] = {blackWhitePoint(), lightShadow(), lightShadow(), blackWhitePoint()};
    if (std::find(std::begin(results), std::end(results), RZ_ERR_NOMEMORY) != std::end(results))
        SendOutOfMemMessage();
}

void CExposure::PrepareAutomaticBW()
{
    if (!m_pBuffer)
        return;
    std::unique_ptr<RZ_Params> params = NewToneRecord(1.f);
    if (RunBlackWhitePoint(m_uiWidth, m_uiHeight, m_pBuffer, params.get()) == RZ_ERR_NOMEMORY)
        SendOutOfMemMessage();
}

bool CExposure::Synthetic(const CExposure* source, float value)
{
    return Synthetic(source, value, sm_Options.bPreviewMode);
}

bool CExposure::Synthetic(const CExposure* source, float value, bool preview)
{
    if (!source) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }

    if (!m_pBuffer) {
        m_uiWidth = source->m_uiWidth;
        m_uiHeight = source->m_uiHeight;
        m_uiPreviewWidth = source->m_uiPreviewWidth;
        m_uiPreviewHeight = source->m_uiPreviewHeight;
        if (!CreateBuffer())
            return false;
    }

    const bool previewMode = preview;
    const unsigned w = previewMode ? m_uiPreviewWidth : m_uiWidth;
    const unsigned h = previewMode ? m_uiPreviewHeight : m_uiHeight;
    unsigned short* target = previewMode ? m_pPreviewBuffer : m_pBuffer;
    const unsigned short* from = previewMode ? source->m_pPreviewBuffer : source->m_pBuffer;
    // The copy is made pixel for pixel: a source of another size (or without the buffer
    // of the current mode) would be read out of bounds.
    const unsigned sw = previewMode ? source->m_uiPreviewWidth : source->m_uiWidth;
    const unsigned sh = previewMode ? source->m_uiPreviewHeight : source->m_uiHeight;
    if (!target || !from || sw != w || sh != h)
        return false;

    const float exposureValue = value < 0.f ? 0.5f : value;
    std::unique_ptr<RZ_Params> params = NewRecord();
    RZ_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->p[0][0] = 0.5f;
    params->p[1][0] = exposureValue;

    const int result = OpenCLManager::getInstance()->executeKernel(
        "RZ_calcPixelReExposePicture", w, h,
        reinterpret_cast<float*>(const_cast<unsigned short*>(from)),
        reinterpret_cast<float*>(target), 6, 6, params.get(), -1, 0.f, 0.f, true, true);
    if (result == RZ_ERR_NOMEMORY) {
        SendOutOfMemMessage();
        return false;
    }
    if (result != RZ_OK)
        return false;

    m_bSynthetic = true;
    m_fExposureValue = exposureValue;
    m_bSyntheticPreviewMode = previewMode;
    m_fAverageLuminance = RZ_UI_GetAverageLuminance(target, (float)w, (float)h);
    return true;
}

// ---------------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------------

void CExposure::Flip()
{
    const size_t w = Pixels(m_uiWidth, 1), h = Pixels(m_uiHeight, 1);
    const size_t pw = Pixels(m_uiPreviewWidth, 1), ph = Pixels(m_uiPreviewHeight, 1);
    // Rows are exchanged pairwise in place, so no working block is needed.
    FlipRows<unsigned short, 3>(m_pBuffer, w, h);
    FlipRows<short, 1>(m_pManualWeightMap, w, h);
    FlipRows<unsigned short, 3>(m_pPreviewBuffer, pw, ph);
    FlipRows<short, 1>(m_pPreviewManualWeightMap, pw, ph);
}

void CExposure::Mirror()
{
    const size_t w = Pixels(m_uiWidth, 1), h = Pixels(m_uiHeight, 1);
    const size_t pw = Pixels(m_uiPreviewWidth, 1), ph = Pixels(m_uiPreviewHeight, 1);
    MirrorRows<unsigned short, 3>(m_pBuffer, w, h);
    MirrorRows<short, 1>(m_pManualWeightMap, w, h);
    MirrorRows<unsigned short, 3>(m_pPreviewBuffer, pw, ph);
    MirrorRows<short, 1>(m_pPreviewManualWeightMap, pw, ph);
}

namespace {

void RotateExposure(CExposure& e, bool clockwise)
{
    const size_t full = Pixels(e.m_uiWidth, e.m_uiHeight);
    const size_t preview = Pixels(e.m_uiPreviewWidth, e.m_uiPreviewHeight);
    if (full == 0 && preview == 0)
        return;

    // One working block for all four pictures, taken before anything changes.
    void* scratch = AllocElements<unsigned short>(std::max(full, preview) * 3);
    if (!scratch) {
        IExposure::SendOutOfMemMessage();
        return;
    }
    const size_t w = e.m_uiWidth, h = e.m_uiHeight;
    const size_t pw = e.m_uiPreviewWidth, ph = e.m_uiPreviewHeight;
    if (full) {
        RotateThrough<unsigned short, 3>(e.m_pBuffer, w, h, scratch, clockwise);
        RotateThrough<short, 1>(e.m_pManualWeightMap, w, h, scratch, clockwise);
    }
    if (preview) {
        RotateThrough<unsigned short, 3>(e.m_pPreviewBuffer, pw, ph, scratch, clockwise);
        RotateThrough<short, 1>(e.m_pPreviewManualWeightMap, pw, ph, scratch, clockwise);
    }
    std::free(scratch);

    std::swap(e.m_uiWidth, e.m_uiHeight);
    std::swap(e.m_uiPreviewWidth, e.m_uiPreviewHeight);
}

}  // namespace

void CExposure::RotateRight()
{
    RotateExposure(*this, true);
}

void CExposure::RotateLeft()
{
    RotateExposure(*this, false);
}

void CExposure::Resize(int left, int top, int right, int bottom, bool rebuildPreview)
{
    if (!m_pBuffer || Pixels(m_uiWidth, m_uiHeight) == 0)
        return;
    // The callers pass a rectangle inside the picture; anything reaching outside is cut to
    // the picture, and an empty rectangle changes nothing.
    const long long W = m_uiWidth, H = m_uiHeight;
    const long long l = std::max(0LL, (long long)left), t = std::max(0LL, (long long)top);
    const long long r = std::min(W, (long long)right), b = std::min(H, (long long)bottom);
    if (r <= l || b <= t)
        return;
    const size_t w = (size_t)(r - l), h = (size_t)(b - t);

    float fpw = 0.f, fph = 0.f;
    RZ_UI_calcPreviewResolution(&fpw, &fph, nullptr, (float)w, (float)h, RZ_UI_GetPreviewSize());
    const unsigned pw = (unsigned)fpw, ph = (unsigned)fph;
    const size_t newPreview = (size_t)pw * ph;

    // A larger preview needs new blocks; all of them are taken (or were reserved) before
    // anything changes.
    PreviewBlocks blocks;
    const bool grow = newPreview > Pixels(m_uiPreviewWidth, m_uiPreviewHeight);
    if (grow && m_pReservedPreview && m_uiReservedPixels == newPreview) {
        blocks.buffer = m_pReservedPreview;
        blocks.weights = m_pReservedWeights;
        blocks.manual = m_pReservedManual;
        m_pReservedPreview = m_pReservedWeights = nullptr;
        m_pReservedManual = nullptr;
        m_uiReservedPixels = 0;
    } else if (grow && !TakePreviewBlocks(*this, newPreview, blocks)) {
        return;
    }
    ReleaseCropReserve();

    CropInPlace<unsigned short, 3>(m_pBuffer, m_uiWidth, (size_t)l, (size_t)t, w, h);
    CropInPlace<short, 1>(m_pManualWeightMap, m_uiWidth, (size_t)l, (size_t)t, w, h);
    m_uiWidth = (unsigned)w;
    m_uiHeight = (unsigned)h;

    if (grow)
        InstallPreviewBlocks(*this, blocks);
    m_uiPreviewWidth = pw;
    m_uiPreviewHeight = ph;

    if (m_pPreviewManualWeightMap)
        std::memset(m_pPreviewManualWeightMap, 0, newPreview * sizeof(short));

    if (rebuildPreview) {
        if (m_pBuffer && m_pPreviewBuffer)
            RZ_UI_zoomPreviewPicture(m_pBuffer, m_pPreviewBuffer, (float)pw, (float)ph,
                                     (float)pw, (float)w, (float)h, 0.f, 0.f, (float)w,
                                     (float)h);
        if (m_pManualWeightMap && m_pPreviewManualWeightMap)
            RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(
                m_pManualWeightMap, m_pPreviewManualWeightMap, (float)pw, (float)ph, (float)pw,
                (float)w, (float)h, 0.f, 0.f, (float)w, (float)h);
    }
}

bool CExposure::ReserveCrop(unsigned width, unsigned height)
{
    ReleaseCropReserve();
    if (!m_pBuffer || Pixels(m_uiWidth, m_uiHeight) == 0 || width == 0 || height == 0)
        return true;  // Resize leaves such an exposure alone
    float fpw = 0.f, fph = 0.f;
    RZ_UI_calcPreviewResolution(&fpw, &fph, nullptr, (float)width, (float)height,
                                RZ_UI_GetPreviewSize());
    const size_t preview = (size_t)(unsigned)fpw * (unsigned)fph;
    if (preview <= Pixels(m_uiPreviewWidth, m_uiPreviewHeight))
        return true;
    PreviewBlocks blocks;
    if (!TakePreviewBlocks(*this, preview, blocks))
        return false;
    m_pReservedPreview = blocks.buffer;
    m_pReservedWeights = blocks.weights;
    m_pReservedManual = blocks.manual;
    m_uiReservedPixels = preview;
    return true;
}

void CExposure::ReleaseCropReserve()
{
    std::free(m_pReservedPreview);
    std::free(m_pReservedWeights);
    std::free(m_pReservedManual);
    m_pReservedPreview = m_pReservedWeights = nullptr;
    m_pReservedManual = nullptr;
    m_uiReservedPixels = 0;
}

void CExposure::RecalcPreview()
{
    if (Pixels(m_uiWidth, m_uiHeight) == 0)
        return;
    float fpw = 0.f, fph = 0.f;
    RZ_UI_calcPreviewResolution(&fpw, &fph, nullptr, (float)m_uiWidth, (float)m_uiHeight,
                                RZ_UI_GetPreviewSize());
    const unsigned pw = (unsigned)fpw, ph = (unsigned)fph;
    const size_t preview = (size_t)pw * ph;

    // New blocks first: on failure the old preview stays as it was.
    PreviewBlocks blocks;
    if (!TakePreviewBlocks(*this, preview, blocks))
        return;
    InstallPreviewBlocks(*this, blocks);
    if (blocks.manual)
        std::memset(m_pPreviewManualWeightMap, 0, preview * sizeof(short));
    m_uiPreviewWidth = pw;
    m_uiPreviewHeight = ph;
}
