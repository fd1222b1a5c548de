// Exposure record: construction, destruction, buffer creation and clearing, the shared
// display scratch, the out-of-memory message and the simple setters.
#include "model/exposure.h"

#include "engine/core/RZ_memory.h"
#include "runtime/hdrprogresswindow.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <new>

unsigned IExposure::m_uiInstances = 0;
unsigned char* IExposure::sm_pbRGBA = nullptr;
size_t IExposure::sm_uiRGBAPixels = 0;
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};
SExposureOptions IExposure::sm_Options;

namespace {

// Pixel count of a w x h picture in 64 bits; 0 for the "not loaded" sizes (all bits set).
size_t PixelCount(unsigned w, unsigned h)
{
    if (w == ~0u || h == ~0u)
        return 0;
    return static_cast<size_t>(w) * static_cast<size_t>(h);
}

// A block of count elements of T (released with std::free); null when the byte count
// overflows or memory is short. A zero count allocates one element so that an empty
// picture still owns a block. Pictures and weight maps stay on small pages: they are read
// and written in streaming passes, where huge pages save few TLB misses, while faulting
// them in makes the kernel zero and often compact 2 MB at a time (measured: a third more
// processor time for a merge on a machine under memory pressure).
template <typename T>
T* AllocArray(size_t count)
{
    if (count > SIZE_MAX / sizeof(T))
        return nullptr;
    return static_cast<T*>(std::malloc((count ? count : 1) * sizeof(T)));
}

// Makes the automatic weight map of n pixels anew and the manual one only where none is
// held yet (painted weights survive); *fresh tells whether the manual one was made here.
// A new manual map comes zeroed from calloc: a large block then stays on the system's
// shared zero pages until weights are painted into it, so unpainted maps cost no memory.
// False when either allocation fails.
bool RenewWeightMaps(size_t n, unsigned short*& weight, short*& manual, bool* fresh = nullptr)
{
    if (fresh)
        *fresh = false;
    std::free(weight);
    weight = AllocArray<unsigned short>(n);
    if (!weight)
        return false;
    if (!manual) {
        // Mostly read while still zero (nobody painted it): huge pages keep those reads
        // at one page fault per 2 MB.
        manual = n <= SIZE_MAX / sizeof(short)
                     ? static_cast<short*>(RZ_CallocLarge(n * sizeof(short)))
                     : nullptr;
        if (fresh)
            *fresh = manual != nullptr;
    }
    return manual != nullptr;
}

}  // namespace

// ---- IExposure ---------------------------------------------------------------------------

IExposure::IExposure()
    : m_uiWidth(~0u),
      m_uiHeight(~0u),
      m_pBuffer(nullptr),
      m_uiPreviewWidth(~0u),
      m_uiPreviewHeight(~0u),
      m_pPreviewBuffer(nullptr)
{
    ++m_uiInstances;
}

IExposure::~IExposure()
{
    --m_uiInstances;
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    std::free(m_pPreviewBuffer);
    m_pPreviewBuffer = nullptr;
    if (m_uiInstances == 0) {
        std::free(sm_pbRGBA);
        sm_pbRGBA = nullptr;
        sm_uiRGBAPixels = 0;
    }
}

void IExposure::SendOutOfMemMessage()
{
    HDRProgressThread::AddMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

bool IExposure::EnsureRGBA(size_t pixels)
{
    if (sm_pbRGBA && sm_uiRGBAPixels >= pixels)
        return true;
    return ReallocRGBA(pixels);
}

bool IExposure::ReallocRGBA(size_t pixels)
{
    unsigned char* block = AllocArray<unsigned char>(pixels > SIZE_MAX / 4 ? SIZE_MAX : pixels * 4);
    if (!block)
        return false;  // the old scratch stays usable at its old size
    std::free(sm_pbRGBA);
    sm_pbRGBA = block;
    sm_uiRGBAPixels = pixels;
    return true;
}

void IExposure::SetLoadOptions(const SLoadOptions& options)
{
    SExposureOptions& o = sm_Options;
    o.bRAWNormalize = options.rawNormalize;
    o.bRAWOptimize = options.rawOptimize;
    o.bDenoiseGroup = options.denoiseGroup;
    o.iDenoiseQuality = options.denoiseQuality;
    o.fDenoiseSlider = options.denoiseStrength;
    o.bDenoiseDark = options.denoiseDark;
    o.bDenoiseHotPixel = options.denoiseHotPixel;
    o.bOptimizeGroup = options.optimizeGroup;
    o.bOptimizeDarkGrey = options.optimizeDarkGrey;
    o.bOptimizeLights = options.optimizeLights;
    o.bWhiteBalanceGroup = options.whiteBalanceGroup;
    o.fColorTemperature = options.whiteBalanceKelvin;
    o.bColorspaceGroup = options.colorspaceGroup;
    o.iColorspaceIndex = options.colorspaceIndex;
    o.bAlignmentGroup = options.alignmentGroup;
    o.bAlignmentDisplacement = options.alignmentDisplacement;
    o.bAlignmentRotate = options.alignmentRotate;
    o.bAlignmentZoom = options.alignmentZoom;
    o.bAlignmentDetail = options.alignmentDetail;
    o.bAlignmentMicroDetails = options.alignmentMicroDetails;
    o.bAutoRotate = options.autoRotate;
}

bool IExposure::CreateBuffer()
{
    const size_t full = PixelCount(m_uiWidth, m_uiHeight);
    const size_t preview = PixelCount(m_uiPreviewWidth, m_uiPreviewHeight);

    // Callers release the pixel buffers before a new creation; a block still present is
    // freed here rather than leaked.
    std::free(m_pBuffer);
    m_pBuffer = AllocArray<unsigned short>(full > SIZE_MAX / 3 ? SIZE_MAX : full * 3);
    if (!m_pBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    std::free(m_pPreviewBuffer);
    m_pPreviewBuffer = AllocArray<unsigned short>(preview > SIZE_MAX / 3 ? SIZE_MAX : preview * 3);
    if (!m_pPreviewBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    // The scratch is sized by the first holder; a later, larger holder grows it so that
    // its full picture always fits (views guard their boxes themselves).
    if (!EnsureRGBA(full)) {
        SendOutOfMemMessage();
        return false;
    }
    ClearBuffer();
    return true;
}

void IExposure::ClearBuffer()
{
}

// ---- CExposure ---------------------------------------------------------------------------

CExposure::CExposure()
    : m_bMetadataRead(false),
      m_fAverageLuminance(0.f),
      m_fGlobalWeight(1.f),
      m_iCaptureTime(-1),
      m_iISO(-1),
      m_iSourceDPI(0),
      m_iDestDPI(0),
      m_fExposureTime(0.f),
      m_pWeightMap(nullptr),
      m_pManualWeightMap(nullptr),
      m_pPreviewWeightMap(nullptr),
      m_pPreviewManualWeightMap(nullptr),
      m_bManualMapsInitialised(false),
      m_bMaster(false),
      m_bDarkFrame(false),
      m_bFlatFrame(false),
      m_bActive(true),
      m_bSynthetic(false),
      m_fExposureValue(0.5f),
      m_bSyntheticPreviewMode(false)
{
}

CExposure::~CExposure()
{
    ReleaseCropReserve();
    std::free(m_pWeightMap);
    std::free(m_pManualWeightMap);
    std::free(m_pPreviewWeightMap);
    std::free(m_pPreviewManualWeightMap);
    m_pWeightMap = nullptr;
    m_pManualWeightMap = nullptr;
    m_pPreviewWeightMap = nullptr;
    m_pPreviewManualWeightMap = nullptr;
}

bool CExposure::CreateBuffer()
{
    const size_t full = PixelCount(m_uiWidth, m_uiHeight);
    const size_t preview = PixelCount(m_uiPreviewWidth, m_uiPreviewHeight);

    bool freshFull = false, freshPreview = false;
    if (!RenewWeightMaps(full, m_pWeightMap, m_pManualWeightMap, &freshFull)) {
        SendOutOfMemMessage();
        return false;
    }
    if (!RenewWeightMaps(preview, m_pPreviewWeightMap, m_pPreviewManualWeightMap, &freshPreview)) {
        SendOutOfMemMessage();
        return false;
    }
    // Both manual maps new: they are zero already, ClearBuffer need not write them.
    if (freshFull && freshPreview)
        m_bManualMapsInitialised = true;
    return IExposure::CreateBuffer();
}

void CExposure::ClearBuffer()
{
    if (m_bManualMapsInitialised)
        return;
    if (m_pManualWeightMap)
        std::memset(m_pManualWeightMap, 0, PixelCount(m_uiWidth, m_uiHeight) * sizeof(short));
    if (m_pPreviewManualWeightMap)
        std::memset(m_pPreviewManualWeightMap, 0,
                    PixelCount(m_uiPreviewWidth, m_uiPreviewHeight) * sizeof(short));
    m_bManualMapsInitialised = true;
}

void CExposure::SetISOSpeedRatings(int iso) { m_iISO = iso; }
void CExposure::SetSourceDPIValue(int dpi) { m_iSourceDPI = dpi; }
void CExposure::SetDestDPIValue(int dpi) { m_iDestDPI = dpi; }
void CExposure::SetExposureTime(float seconds) { m_fExposureTime = seconds; }
void CExposure::SetExposureTimeString(const QString& text) { m_strExposureTime = text; }
void CExposure::SetFNumber(const QString& text) { m_strFNumber = text; }
void CExposure::SetCameraMaker(const QString& text) { m_strCameraMaker = text; }
void CExposure::SetCameraModel(const QString& text) { m_strCameraModel = text; }
void CExposure::SetFocalLength(const QString& text) { m_strFocalLength = text; }
void CExposure::SetDateTimeString(const QString& text) { m_strDateTime = text; }
void CExposure::SetDateTimeOriginalString(const QString& text) { m_strDateTimeOriginal = text; }

void CExposure::SetGPSData(const QString& latitudeRef, const QString& longitudeRef,
                           const QString& latitude, const QString& longitude)
{
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}

// ---- CExposureBatch ----------------------------------------------------------------------

CExposureBatch::CExposureBatch() = default;

CExposureBatch::~CExposureBatch() = default;

bool CExposureBatch::CreateBuffer()
{
    if (sm_Options.bPreviewMode) {
        const size_t preview = PixelCount(m_uiPreviewWidth, m_uiPreviewHeight);
        if (!RenewWeightMaps(preview, m_pPreviewWeightMap, m_pPreviewManualWeightMap)) {
            SendOutOfMemMessage();
            return false;
        }
    } else {
        const size_t full = PixelCount(m_uiWidth, m_uiHeight);
        if (!RenewWeightMaps(full, m_pWeightMap, m_pManualWeightMap)) {
            SendOutOfMemMessage();
            return false;
        }
    }
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer()
{
    if (sm_Options.bPreviewMode) {
        const size_t preview = PixelCount(m_uiPreviewWidth, m_uiPreviewHeight);
        if (m_pPreviewWeightMap)
            std::memset(m_pPreviewWeightMap, 0, preview * sizeof(unsigned short));
        if (m_pPreviewManualWeightMap)
            std::memset(m_pPreviewManualWeightMap, 0, preview * sizeof(short));
    } else {
        const size_t full = PixelCount(m_uiWidth, m_uiHeight);
        if (m_pWeightMap)
            std::memset(m_pWeightMap, 0, full * sizeof(unsigned short));
        if (m_pManualWeightMap)
            std::memset(m_pManualWeightMap, 0, full * sizeof(short));
    }
}
