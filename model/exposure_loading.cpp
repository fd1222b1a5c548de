// Exposure loading and conversion: Load (identity and sizes from an opened bitmap),
// Prepare (buffers, conversion, average luminance), ConvertToExposure (16-bit RGB and the
// load-time preparation chain the user configured in the load options), Reload, the
// image-type presets and the batch window's lighter overrides.
//
// The chain reads the exposure's load-options snapshot m_LoadOptions (filled on the GUI
// thread), never a widget. Kernels run in place on the full buffer through the launcher.
#include "model/exposure.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/RZ_calc.h"
#include "engine/RZ_calccl.h"
#include "model/colourmatrices.inc"
#include "model/imageloader.h"
#include "model/loadoptions.h"
#include "model/loadscaling.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/openclmanager.h"
#include "runtime/translate.h"

namespace {

const uint32_t kCategoryLoad = 1;
const uint32_t kCategoryPrepare = 2;

// Parameter record of a load-time kernel: all zero, loop step 1, the engine's kernel
// exponent, scaling factor 1 and the engine's luminance coefficients.
std::unique_ptr<RZ_Params> NewLoadRecord()
{
    std::unique_ptr<RZ_Params> record(new RZ_Params());
    std::memset(record.get(), 0, sizeof(RZ_Params));
    record->loopstep = 1;
    record->kernel_exponent = RZ_UI_GetKernelExponent();
    record->previewscalingfactor = 1.0f;
    RZ_UI_GetLuminanzConvRGB(&record->lumr, &record->lumg, &record->lumb);
    return record;
}

// Six-point curve row at x = 0, 0.2, ..., 1 with the given y values.
void SetCurveRow(RZ_Params* record, int row, const float* y)
{
    for (int i = 0; i < 6; ++i) {
        record->p[row][2 * i] = 0.2f * static_cast<float>(i);
        record->p[row][2 * i + 1] = y[i];
    }
}

void SetFlatCurveRow(RZ_Params* record, int row)
{
    const float flat[6] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};
    SetCurveRow(record, row, flat);
}

// Layer row: blend mode 0 (normal), opacity 100 %.
void SetLayerRow(RZ_Params* record, int row)
{
    record->p[row][0] = 0.0f;
    record->p[row][1] = 100.0f;
}

// Runs kernel `name` in place over an RGB16 picture; no progress.
int RunInPlace(const char* name, unsigned width, unsigned height, unsigned short* picture,
               RZ_Params* record)
{
    float* pixels = reinterpret_cast<float*>(picture);
    return OpenCLManager::getInstance()->executeKernel(name, width, height, pixels, pixels, 6, 6,
                                                       record, -1, 0.0f, 0.0f, true, true);
}

// True when the 16-bit conversion accepts the bitmap's image type.
bool IsConvertible(FIBITMAP* bitmap)
{
    if (!bitmap || !FreeImage_HasPixels(bitmap))
        return false;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_FLOAT:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_RGBF:
    case FIT_RGBAF:
        return true;
    default:
        return false;
    }
}

// Builds the preview picture from the full picture (whole source into whole preview).
void BuildPreview(CExposure& exposure)
{
    if (!exposure.m_pBuffer || !exposure.m_pPreviewBuffer)
        return;
    const float fw = static_cast<float>(exposure.m_uiWidth);
    const float fh = static_cast<float>(exposure.m_uiHeight);
    const float pw = static_cast<float>(exposure.m_uiPreviewWidth);
    const float ph = static_cast<float>(exposure.m_uiPreviewHeight);
    RZ_MT_zoomPreviewPicture(exposure.m_pBuffer, exposure.m_pPreviewBuffer, pw, ph, pw, fw, fh,
                             0.f, 0.f, fw, fh);
}

// Posts "<file>: <text>" to a progress category.
void PostFileMessage(uint32_t category, const QString& fileName, const char* text, uint32_t level)
{
    HDRProgressThread::AddMessage(category, fileName + ": " + Tr("IExposure", text), level);
}

// Full size from the bitmap and the preview size for the given preview setting.
void TakeSizes(CExposure& exposure, FIBITMAP* bitmap, float previewSize)
{
    exposure.m_uiWidth = FreeImage_GetWidth(bitmap);
    exposure.m_uiHeight = FreeImage_GetHeight(bitmap);
    float previewWidth = 0.f, previewHeight = 0.f;
    RZ_UI_calcPreviewResolution(&previewWidth, &previewHeight, nullptr,
                                static_cast<float>(exposure.m_uiWidth),
                                static_cast<float>(exposure.m_uiHeight), previewSize);
    exposure.m_uiPreviewWidth = static_cast<unsigned>(previewWidth);
    exposure.m_uiPreviewHeight = static_cast<unsigned>(previewHeight);
}

// Frees the full and preview pixel buffers and the automatic maps; the manual maps stay.
void FreePixelBuffers(CExposure& exposure)
{
    std::free(exposure.m_pBuffer);
    exposure.m_pBuffer = nullptr;
    std::free(exposure.m_pPreviewBuffer);
    exposure.m_pPreviewBuffer = nullptr;
    std::free(exposure.m_pWeightMap);
    exposure.m_pWeightMap = nullptr;
    std::free(exposure.m_pPreviewWeightMap);
    exposure.m_pPreviewWeightMap = nullptr;
}

// Converts bitmap into the exposure's full buffer (threaded). A colour type that
// FreeImage cannot turn into 24 bits would leave the buffer unwritten, so such bitmaps
// start from black.
void ConvertIntoBuffer(CExposure& exposure, FIBITMAP* bitmap)
{
    if (FreeImage_GetImageType(bitmap) == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE colourType = FreeImage_GetColorType(bitmap);
        if (colourType != FIC_RGB && colourType != FIC_RGBALPHA)
            std::memset(exposure.m_pBuffer, 0,
                        static_cast<size_t>(exposure.m_uiWidth) * exposure.m_uiHeight * 6u);
    }
    CExposure::own_FreeImage_ConvertToRGB16(bitmap, exposure.m_pBuffer, true);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Helpers declared with the load options
// ---------------------------------------------------------------------------------------

float LoadWhiteBalanceTemperature(float kelvin)
{
    if (kelvin < 0.0f)
        return -1.0f;  // "automatisch": measure the picture
    const float c = 0.35385185f;  // (6484.7 K - 1000) / 15500
    const float t = (kelvin - 1000.0f) / 15500.0f;
    float mirrored;
    if (t < c)
        mirrored = (c - t) / c * (1.0f - c) + c;
    else
        mirrored = (t - c) / (1.0f - c) * (-c) + c;
    return mirrored * 15500.0f + 1000.0f;
}

// ---------------------------------------------------------------------------------------
// CExposure
// ---------------------------------------------------------------------------------------

void CExposure::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

bool CExposure::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap) {
        PostFileMessage(kCategoryLoad, ExtractFileName(path), "Datei konnte nicht geladen werden.", 2);
        return false;
    }
    SetFilePath(path);
    TakeSizes(*this, bitmap, RZ_UI_GetPreviewSize());
    return true;
}

bool CExposure::Prepare(FIBITMAP* bitmap, float rawPreviewLuminance)
{
    const double start = RZ_UI_GetActualTime();
    if (!CreateBuffer()) {
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, rawPreviewLuminance))
        return false;
    m_fAverageLuminance = RZ_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_uiWidth),
                                                    static_cast<float>(m_uiHeight));
    std::printf("%11.4f ms - Prepare Exposure \r\n", RZ_UI_CalcTimeDifference(start));
    std::fflush(stdout);
    return true;
}

bool CExposure::ConvertToExposure(FIBITMAP*& bitmapRef, float rawPreviewLuminance)
{
    FIBITMAP* bitmap = bitmapRef;
    const SLoadOptions& o = m_LoadOptions;

    // A picture the 16-bit conversion cannot take, or one of another size than this
    // exposure, is refused before anything changes: the old pixels stay.
    if (!IsConvertible(bitmap) || FreeImage_GetWidth(bitmap) != m_uiWidth ||
        FreeImage_GetHeight(bitmap) != m_uiHeight) {
        PostFileMessage(kCategoryLoad, m_strFileName, "Datei konnte nicht geladen werden.", 2);
        if (bitmap)
            FreeImage_Unload(bitmap);
        return false;
    }

    // 1. New pixel buffers and automatic maps; the manual maps stay.
    FreePixelBuffers(*this);
    if (!CreateBuffer()) {
        FreeImage_Unload(bitmap);
        return false;
    }

    const unsigned w = m_uiWidth;
    const unsigned h = m_uiHeight;
    const float fw = static_cast<float>(w);
    const float fh = static_cast<float>(h);

    // 2. Convert.
    ConvertIntoBuffer(*this, bitmap);
    FreeImage_Unload(bitmap);

    // 3. Brightness of RAW files.
    ReExposeRAWPrv(rawPreviewLuminance);

    // 4. HD de-noising (quality high or ultra).
    if (o.denoiseGroup && (o.denoiseQuality == 1 || o.denoiseQuality == 2)) {
        std::unique_ptr<RZ_Params> hd = NewLoadRecord();
        const float sigma = RZ_UI_CalcOptimizeDeNoiseValue(static_cast<int>(w), static_cast<int>(h), m_pBuffer, 2);
        const float luminance = RZ_UI_GetAverageLuminance(m_pBuffer, fw, fh);
        const float e = o.denoiseDark ? 0.57f - 0.04f * (1.0f - luminance) : 0.55f;
        const float strength = std::min(1.0f, std::max(0.0f, std::pow(o.denoiseStrength, e) *
                                                                 std::pow(sigma, 0.75f)));
        hd->p[0][0] = strength;
        hd->p[1][0] = o.denoiseQuality == 1 ? 0.112f : 0.445f;
        SetFlatCurveRow(hd.get(), 2);
        SetLayerRow(hd.get(), 3);
        if (RZ_UI_GetShowExecuteKernelOutput())
            std::printf("DeNoiseLumHD -> sigma: %f -> %f\n", static_cast<double>(sigma),
                        static_cast<double>(strength));
        if (RunInPlace("RZ_calcPixelDeNoiseLumHD", w, h, m_pBuffer, hd.get()) == RZ_ERR_NOMEMORY)
            SendOutOfMemMessage();
    }

    // 5. Details in the lights.
    if (RZ_UI_GetRawDevOnLoadMode() != 0 && o.optimizeGroup && o.optimizeLights)
        PrepareOptimizeLights();

    // 6. The pre-pass record and its step mask.
    std::unique_ptr<RZ_Params> record = NewLoadRecord();
    int steps = 0;

    // 7. Hot pixels.
    if (o.denoiseGroup && o.denoiseHotPixel) {
        PostFileMessage(kCategoryPrepare, m_strFileName, "Hotpixel werden entfernt", 0);
        record->p[0][0] = 1.0f;
        SetFlatCurveRow(record.get(), 1);
        SetLayerRow(record.get(), 2);
        record->p[3][0] = 0.0f;
        const int panorama = RZ_UI_GetPanoramaMode();
        RZ_UI_SetPanoramaMode(1);
        const int result = RunInPlace("RZ_calcPixelDeNoiseMedian", w, h, m_pBuffer, record.get());
        RZ_UI_SetPanoramaMode(panorama);
        if (result == RZ_ERR_NOMEMORY)
            SendOutOfMemMessage();
    }

    // 8. Dark areas.
    record->p[1][0] = 0.0f;
    if (o.optimizeGroup && o.optimizeDarkGrey) {
        PostFileMessage(kCategoryPrepare, m_strFileName, "dunkle Bereiche werden optimiert", 0);
        record->p[1][0] = 1.0f;
        steps += 1;
    }

    // 9. White balance.
    record->p[2][0] = record->p[2][1] = record->p[2][2] = 1.0f;
    if (o.whiteBalanceGroup) {
        PostFileMessage(kCategoryPrepare, m_strFileName, "Weißabgleich wird berechnet", 0);
        RZ_UI_SetTime();
        const float target = LoadWhiteBalanceTemperature(o.whiteBalanceKelvin);
        RZ_UI_GetWhiteValue(m_pBuffer, &record->p[2][0], &record->p[2][1], &record->p[2][2], target,
                            fw, fh);
        std::printf("%11.4f ms RZ_GetWhiteValue r:%f g:%f b:%f\n", RZ_UI_GetTimeDifference(),
                    static_cast<double>(record->p[2][0]), static_cast<double>(record->p[2][1]),
                    static_cast<double>(record->p[2][2]));
        steps += 2;
    }

    // 10. Standard de-noising (quality normal), inside the combined pass.
    record->p[0][0] = -1.0f;
    if (o.denoiseGroup && o.denoiseQuality == 0) {
        PostFileMessage(kCategoryPrepare, m_strFileName, "Entrauschen wird berechnet", 0);
        steps += 4;
        float strength = std::sqrt(o.denoiseStrength);
        if (o.denoiseDark) {
            RZ_UI_SetTime();
            const float luminance = RZ_UI_GetAverageLuminance(m_pBuffer, fw, fh);
            strength = strength + (1.0f - luminance) * (1.0f - strength);
            std::printf("%11.4f ms RZ_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n",
                        RZ_UI_GetTimeDifference(), static_cast<double>(luminance),
                        static_cast<double>(strength));
        }
        record->p[0][0] = strength;
    }

    // 11. Colour space: the chosen space's RGB-to-XYZ, then XYZ to sRGB (D50).
    std::memcpy(record->p[3], ColorSpacesRGBXYZ[0], 9 * sizeof(float));
    std::memcpy(record->p[4], ColorSpacesXYZRGB[0], 9 * sizeof(float));
    if (o.colorspaceGroup && o.colorspaceIndex > 0 && o.colorspaceIndex < kColorSpaceCount) {
        std::memcpy(record->p[3], ColorSpacesRGBXYZ[o.colorspaceIndex], 9 * sizeof(float));
        steps += 8;
    }

    // 12. One pass for steps 8 to 11; the colour space alone has its own kernel.
    std::fflush(stdout);
    int result = 0;
    if (steps == 8) {
        result = RunInPlace("RZ_calcPixelColorSpaceConversion", w, h, m_pBuffer, record.get());
    } else if (steps > 0) {
        const int panorama = RZ_UI_GetPanoramaMode();
        RZ_UI_SetPanoramaMode(1);
        result = RunInPlace("RZ_calcPixelCombinedPrePass", w, h, m_pBuffer, record.get());
        RZ_UI_SetPanoramaMode(panorama);
    }
    if (result == RZ_ERR_NOMEMORY)
        SendOutOfMemMessage();

    // 13. Preview, unless the alignment that follows rebuilds it.
    if (o.AlignmentRebuildsPreview())
        return true;
    BuildPreview(*this);
    return true;
}

bool CExposure::Reload()
{
    HDRProgressThread::OpenCategory(kCategoryLoad, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));

    FIBITMAP* bitmap = nullptr;
    float luminance = -1.0f;
    {
        CImageLoader loader(m_LoadOptions);
        loader.Enqueue(m_strFilePath, true);
        loader.Load();
        bitmap = loader.m_vecBitmaps.value(0, nullptr);
        luminance = loader.m_vecPreviewLuminance.value(0, -1.0f);
    }
    bitmap = RescaleFreeImage(bitmap, -1.0f, -1, -1, m_LoadOptions);
    m_bMetadataRead = false;

    if (!bitmap) {
        PostFileMessage(kCategoryLoad, m_strFileName, "Die Bilddatei konnte nicht neu geladen werden", 2);
        return false;
    }
    if (FreeImage_GetWidth(bitmap) != m_uiWidth || FreeImage_GetHeight(bitmap) != m_uiHeight) {
        PostFileMessage(kCategoryLoad, m_strFileName,
                        "Die neu geladene Bilddatei hat nicht die passene Auflösung", 2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, luminance))
        return false;
    // No alignment follows a reload: a preview the chain left to it is built here.
    if (m_LoadOptions.AlignmentRebuildsPreview())
        BuildPreview(*this);

    RZ_UI_SetTime();
    m_fAverageLuminance = RZ_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_uiWidth),
                                                    static_cast<float>(m_uiHeight));
    std::printf("%11.4f ms RZ_UI_GetAverageLuminance\n", RZ_UI_GetTimeDifference());
    std::fflush(stdout);
    m_fExposureValue = 0.5f;
    return true;
}

// ---------------------------------------------------------------------------------------
// Image-type presets (no operation of the program invokes them)
// ---------------------------------------------------------------------------------------

namespace {

// One kernel of a preset chain: up to two slider rows, then a curve row when the kernel
// has one (the given y values, or flat), then the layer row.
struct SPresetStep {
    const char* kernel;
    int sliders;
    float slider[2];
    bool curve;
    float curveY[6];
};

const float kFlat[6] = {1.f, 1.f, 1.f, 1.f, 1.f, 1.f};

SPresetStep Sliders(const char* kernel, int count, float a, float b, bool curve)
{
    SPresetStep s{kernel, count, {a, b}, curve, {}};
    std::copy(kFlat, kFlat + 6, s.curveY);
    return s;
}

SPresetStep Curve(const char* kernel, std::initializer_list<float> y)
{
    SPresetStep s{kernel, 0, {0.f, 0.f}, true, {}};
    std::copy(y.begin(), y.end(), s.curveY);
    return s;
}

std::vector<SPresetStep> PresetChain(int type)
{
    const char* cc = "RZ_calcPixelColorContrast";
    const char* lc = "RZ_calcPixelLocalContrast";
    const char* sh = "RZ_calcPixelSharpen";
    const char* gl = "RZ_calcPixelGradationLagrange";
    switch (type) {
    case 1: return {Sliders(cc, 2, 1.0f, 0.5f, true)};
    case 2: return {Sliders("RZ_calcPixelHistogramEqualize", 1, 0.25f, 0.f, false),
                    Sliders(lc, 2, 1.0f, 0.5f, true), Sliders(sh, 1, 0.25f, 0.f, true)};
    case 3: {
        SPresetStep variance = Sliders("RZ_calcPixelDeNoiseVariance", 2, 0.25f, 0.5f, true);
        const float mask[6] = {1.f, 0.6f, 0.1f, 0.f, 0.f, 0.f};
        std::copy(mask, mask + 6, variance.curveY);
        return {Curve(gl, {0.f, 0.23f, 0.42f, 0.6f, 0.8f, 1.f}), variance};
    }
    case 4: return {Sliders(lc, 2, 1.0f, 0.1f, true)};
    case 5: return {Curve(gl, {0.f, 0.23f, 0.42f, 0.61f, 0.8f, 1.f}), Sliders(lc, 2, 1.0f, 0.75f, true)};
    case 6: return {Curve(gl, {0.f, 0.16f, 0.36f, 0.55f, 0.75f, 1.f}), Sliders(cc, 2, 0.5f, 0.4f, true)};
    case 7: return {Sliders(cc, 2, 1.0f, 0.6f, true), Sliders(lc, 2, 0.25f, 0.1f, true),
                    Sliders(sh, 1, 0.3f, 0.f, true)};
    case 8: return {Curve(gl, {0.f, 0.22f, 0.41f, 0.6f, 0.8f, 1.f}), Sliders(cc, 2, 1.0f, 0.4f, true)};
    case 9: return {Curve(gl, {0.f, 0.22f, 0.41f, 0.6f, 0.8f, 1.f}), Sliders(cc, 2, 1.0f, 0.3f, true),
                    Sliders(sh, 1, 0.5f, 0.f, true)};
    default: return {};
    }
}

const char* const kPresetLabels[10] = {
    "", "ImageType=1 - Landschaft", "ImageType=2 - Architektur", "ImageType=3 - Nachtaufnahme",
    "ImageType=4 - Portrait", "ImageType=5 - Alte Gewölbe", "ImageType=6 - Innenaufnahmen",
    "ImageType=7 - Botanik", "ImageType=8 - Gewaesser", "ImageType=9 - Makroaufnahme"};

}  // namespace

void CExposure::PrepareByImageType(int type)
{
    if (type < 1)
        return;
    const int panorama = RZ_UI_GetPanoramaMode();
    const int iterations = RZ_UI_GetTM3dIterations();
    const float sampleRate = RZ_UI_GetKernelSampleRate();
    const float exponent = RZ_UI_GetKernelExponent();
    RZ_UI_SetKernelSampleRate(0.45f);
    if (exponent < 3.5f)
        RZ_UI_SetKernelExponent(3.5f);
    RZ_UI_SetPanoramaMode(1);
    RZ_UI_SetTM3dIterations(0);

    if (type <= 9 && m_pBuffer) {
        std::unique_ptr<RZ_Params> record = NewLoadRecord();
        record->loopstep = RZ_UI_GetLoopstep();
        std::printf("%s\n", kPresetLabels[type]);
        RZ_UI_GetMinMaxLuminance(m_pBuffer, &record->lummin, &record->lummax,
                                 static_cast<float>(m_uiWidth), static_cast<float>(m_uiHeight));
        bool outOfMemory = RunInPlace("RZ_calcPixelbwpoint", m_uiWidth, m_uiHeight, m_pBuffer,
                                      record.get()) == RZ_ERR_NOMEMORY;
        for (const SPresetStep& step : PresetChain(type)) {
            std::memset(record->p, 0, sizeof(record->p));
            int row = 0;
            for (int i = 0; i < step.sliders; ++i)
                record->p[row++][0] = step.slider[i];
            if (step.curve)
                SetCurveRow(record.get(), row++, step.curveY);
            SetLayerRow(record.get(), row);
            outOfMemory |= RunInPlace(step.kernel, m_uiWidth, m_uiHeight, m_pBuffer, record.get()) ==
                           RZ_ERR_NOMEMORY;
        }
        if (outOfMemory)
            SendOutOfMemMessage();
    }

    RZ_UI_SetPanoramaMode(panorama);
    RZ_UI_SetTM3dIterations(iterations);
    RZ_UI_SetKernelSampleRate(sampleRate);
    RZ_UI_SetKernelExponent(exponent);
}

// ---------------------------------------------------------------------------------------
// CExposureBatch: no preparation chain; the picture is kept at one size
// ---------------------------------------------------------------------------------------

bool CExposureBatch::Load(const QString& path, FIBITMAP* bitmap)
{
    if (!bitmap)
        return false;
    SetFilePath(path);
    TakeSizes(*this, bitmap, 0.0625f);
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP*& bitmap, float rawPreviewLuminance)
{
    FreePixelBuffers(*this);

    // The bitmap stays with the caller in every case.
    if (!IsConvertible(bitmap) || FreeImage_GetWidth(bitmap) < 250 || FreeImage_GetHeight(bitmap) < 250)
        return false;
    if (FreeImage_GetWidth(bitmap) != m_uiWidth || FreeImage_GetHeight(bitmap) != m_uiHeight)
        return false;
    if (!CreateBuffer())
        return false;

    ConvertIntoBuffer(*this, bitmap);
    ReExposeRAWPrv(rawPreviewLuminance);

    if (sm_Options.bPreviewMode) {
        const float fw = static_cast<float>(m_uiWidth);
        const float fh = static_cast<float>(m_uiHeight);
        const float pw = static_cast<float>(m_uiPreviewWidth);
        const float ph = static_cast<float>(m_uiPreviewHeight);
        RZ_UI_zoomPreviewPicture(m_pBuffer, m_pPreviewBuffer, pw, ph, pw, fw, fh, 0.f, 0.f, fw, fh);
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* bitmap, float rawPreviewLuminance)
{
    if (!ConvertToExposure(bitmap, rawPreviewLuminance))
        return false;
    if (sm_Options.bPreviewMode)
        m_fAverageLuminance = RZ_UI_GetAverageLuminance(m_pPreviewBuffer, static_cast<float>(m_uiPreviewWidth),
                                                        static_cast<float>(m_uiPreviewHeight));
    else
        m_fAverageLuminance = RZ_UI_GetAverageLuminance(m_pBuffer, static_cast<float>(m_uiWidth),
                                                        static_cast<float>(m_uiHeight));
    return true;
}
