// Exposure series: record and lifecycle, accessors, buffer operations, change snapshot,
// membership and the choice of the master.
#include "model/exposureseries.h"

#include "model/options.h"

#include "engine/RZ_calc.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

#include <QCoreApplication>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Points to the current main series. Only a series built with mainSeries set assigns this pointer,
// and that series' destructor clears it.
CExposureSeries* g_pExposureSeries = nullptr;

namespace {

// These are the category numbers passed as the first argument of HDRProgressThread::AddMessage.
constexpr uint32_t kCategoryMessages = 0;  // messages of single images
constexpr uint32_t kCategoryLoad = 1;      // loading files
constexpr uint32_t kCategoryPrepare = 2;   // preparing pictures

void PostNotEnoughMemory()
{
    // The message goes to the prepare category, whatever step ran out of memory.
    HDRProgressThread::AddMessage(
        kCategoryPrepare, Tr("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung."), 2);
}

// Exact float equality; a NaN on either side counts as a difference.
bool SameFloat(float a, float b)
{
    return a == b;
}

}  // namespace

// ---- Change snapshot ------------------------------------------------------------------

CExposureSeries::SState::SState()
{
    Clear();
}

// Clearing the snapshot nulls every stored pointer, so Compare reports a change for any non-empty
// series until Remember runs again.
void CExposureSeries::SState::Clear()
{
    for (int i = 0; i < kMaxExposures; ++i) {
        m_pExposures[i] = nullptr;
        m_fAverageLuminance[i] = 0.0f;
        m_fGlobalWeight[i] = 0.0f;
        m_bActive[i] = false;
        m_bMaster[i] = false;
        m_bSynthetic[i] = false;
        m_fExposureValue[i] = 0.0f;
    }
    m_strFusionKernel.clear();
    // All bits zero is 0.0f for every float in the parameter table.
    std::memset(&m_FusionParameters, 0, sizeof(m_FusionParameters));
}

void CExposureSeries::SState::Remember(CExposureSeries* series)
{
    // Positions beyond the current count keep what an earlier Remember or Clear left in them.
    const int count = std::min(series->GetCount(), static_cast<int>(kMaxExposures));
    for (int i = 0; i < count; ++i) {
        CExposure* e = series->m_vecExposures[i];
        m_pExposures[i] = e;
        m_fAverageLuminance[i] = e->m_fAverageLuminance;
        m_fGlobalWeight[i] = e->m_fGlobalWeight;
        m_bActive[i] = e->m_bActive;
        m_bMaster[i] = e->m_bMaster;
        m_bSynthetic[i] = e->m_bSynthetic;
        m_fExposureValue[i] = e->m_fExposureValue;
    }
    m_strFusionKernel = series->m_strFusionKernel;
    m_FusionParameters = series->m_FusionParameters;
}

bool CExposureSeries::SState::Compare(CExposureSeries* series) const
{
    // Only the positions up to the series' current count are compared, together with the kernel
    // name and the parameter table.
    const int count = std::min(series->GetCount(), static_cast<int>(kMaxExposures));
    for (int i = 0; i < count; ++i) {
        const CExposure* e = series->m_vecExposures[i];
        if (m_pExposures[i] != e || !SameFloat(m_fAverageLuminance[i], e->m_fAverageLuminance) ||
            !SameFloat(m_fGlobalWeight[i], e->m_fGlobalWeight) || m_bActive[i] != e->m_bActive ||
            m_bMaster[i] != e->m_bMaster || m_bSynthetic[i] != e->m_bSynthetic ||
            !SameFloat(m_fExposureValue[i], e->m_fExposureValue))
            return false;
    }
    if (m_strFusionKernel != series->m_strFusionKernel)
        return false;
    // The parameters are compared value by value rather than byte by byte, so +0 and -0 count as
    // equal and a NaN always counts as changed.
    for (int row = 0; row < RZ_FUSION_PARAMETER_ROWS; ++row) {
        for (int column = 0; column < RZ_FUSION_PARAMETER_COLUMNS; ++column) {
            if (!SameFloat(m_FusionParameters.p[row][column], series->m_FusionParameters.p[row][column]))
                return false;
        }
    }
    return true;
}

void CExposureSeries::RememberState()
{
    m_State.Remember(this);
}

bool CExposureSeries::HasStateChanged(bool clear)
{
    const bool equal = m_State.Compare(this);
    // With clear set, the snapshot is emptied after the comparison, so the next call reports a
    // change until RememberState runs again.
    if (clear)
        m_State.Clear();
    return !equal;
}

// ---- Lifecycle ------------------------------------------------------------------------

CExposureSeries::CExposureSeries(bool mainSeries)
    : IProject(mainSeries ? IProject::eMainSeriesSlot : IProject::eUnregistered),
      m_pMaster(nullptr),
      m_pDummyBuffer(nullptr),
      m_iDummyCount(0),
      m_fDynamicRange(1.0f),
      m_iDepthMapWidth(0),
      m_iDepthMapHeight(0),
      m_iDepthMapCapacity(0),
      m_pDepthMap(nullptr),
      m_bMainSeries(mainSeries)
{
    std::memset(&m_FusionParameters, 0, sizeof(m_FusionParameters));
    // Reserving room for the maximum count means append never reallocates, as long as the limit
    // checks hold.
    m_vecExposures.reserve(kMaxExposures);
    m_State.Clear();
    // A newer main series replaces the pointer to an older one.
    if (m_bMainSeries)
        g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    // The series owns its exposures and deletes them here.
    for (CExposure* e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;
    // The depth map and the reserve come from malloc, so they are released with free.
    std::free(m_pDepthMap);
    m_pDepthMap = nullptr;
    std::free(m_pDummyBuffer);
    m_pDummyBuffer = nullptr;
    // A batch window's series, or a main series already replaced by a newer one, never
    // clears the pointer to the current main series.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

// ---- Accessors ------------------------------------------------------------------------

int CExposureSeries::ClampIndex(int i) const
{
    // An index past either end is moved to the nearest end, and -1 is returned only for an empty
    // series. For example, with 3 exposures, 7 gives 2 and -4 gives 0.
    const int count = GetCount();
    if (count == 0)
        return -1;
    if (i < 0)
        return 0;
    if (i >= count)
        return count - 1;
    return i;
}

int CExposureSeries::GetNumActive() const
{
    int active = 0;
    for (const CExposure* e : m_vecExposures)
        active += e->m_bActive ? 1 : 0;
    return active;
}

bool CExposureSeries::Exists(CExposure* exposure) const
{
    return m_vecExposures.contains(exposure);
}

QString CExposureSeries::GetFileName(int i) const
{
    const int k = ClampIndex(i);
    return k < 0 ? QString() : m_vecExposures[k]->m_strFileName;
}

unsigned short* CExposureSeries::GetExposureBuffer(int i) const
{
    const int k = ClampIndex(i);
    if (k < 0)
        return nullptr;
    const CExposure* e = m_vecExposures[k];
    // The preview option decides between the preview buffer and the full-size buffer, and the
    // weight-map getters below follow the same rule.
    return sm_Options.bPreviewMode ? e->m_pPreviewBuffer : e->m_pBuffer;
}

unsigned short* CExposureSeries::GetAWeightBuffer(int i) const
{
    const int k = ClampIndex(i);
    if (k < 0)
        return nullptr;
    const CExposure* e = m_vecExposures[k];
    return sm_Options.bPreviewMode ? e->m_pPreviewWeightMap : e->m_pWeightMap;
}

short* CExposureSeries::GetMWeightBuffer(int i) const
{
    const int k = ClampIndex(i);
    if (k < 0)
        return nullptr;
    const CExposure* e = m_vecExposures[k];
    return sm_Options.bPreviewMode ? e->m_pPreviewManualWeightMap : e->m_pManualWeightMap;
}

CExposure* CExposureSeries::GetDarkFrame() const
{
    // When several exposures carry the flag, the last one in list order is returned.
    CExposure* found = nullptr;
    for (CExposure* e : m_vecExposures) {
        if (e->m_bDarkFrame)
            found = e;
    }
    return found;
}

CExposure* CExposureSeries::GetFlatFrame() const
{
    CExposure* found = nullptr;
    for (CExposure* e : m_vecExposures) {
        if (e->m_bFlatFrame)
            found = e;
    }
    return found;
}

// ---- Buffers --------------------------------------------------------------------------

bool CExposureSeries::CreateDummyBuffer()
{
    // The reserve is counted per call. The count rises even when malloc fails, so every call needs
    // a matching ClearDummyBuffer, as AddSynthetic does on both paths.
    if (!m_pDummyBuffer)
        m_pDummyBuffer = std::malloc(kReserveBytes);
    ++m_iDummyCount;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    // A clear without a matching create is ignored, so the count never drops below zero.
    if (m_iDummyCount <= 0)
        return;
    if (--m_iDummyCount == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    // The full-size buffer is freed only in preview mode, where the views read from the preview
    // buffer.
    if (!sm_Options.bPreviewMode)
        return;
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
}

void CExposureSeries::RecalcPreview()
{
    RZ_ClearBuffer();
    for (CExposure* e : m_vecExposures)
        e->RecalcPreview();
    // A series without a size yet (nothing added or loaded) has no preview size either.
    if (m_uiWidth == ~0u || m_uiHeight == ~0u)
        return;
    float previewWidth = 0.0f, previewHeight = 0.0f;
    RZ_UI_calcPreviewResolution(&previewWidth, &previewHeight, nullptr, static_cast<float>(m_uiWidth),
                                static_cast<float>(m_uiHeight), RZ_UI_GetPreviewSize());
    m_uiPreviewWidth = static_cast<unsigned>(previewWidth);
    m_uiPreviewHeight = static_cast<unsigned>(previewHeight);
    // A preview buffer is replaced only if one already exists. It uses 6 bytes per pixel, and a
    // zero size still gets 6 bytes.
    if (m_pPreviewBuffer) {
        std::free(m_pPreviewBuffer);
        const size_t bytes = static_cast<size_t>(m_uiPreviewWidth) * m_uiPreviewHeight * 6u;
        m_pPreviewBuffer = static_cast<unsigned short*>(std::malloc(bytes ? bytes : 6u));
    }
}

// ---- Membership -----------------------------------------------------------------------

bool CExposureSeries::Add(const SExposure& file)
{
    FIBITMAP* bitmap = file.m_pBitmap;
    // The return value means "series full": it is true here and after any add that fills the last
    // place, and false when a file is rejected.
    const bool full = GetCount() >= kMaxExposures;
    if (full) {
        HDRProgressThread::AddMessage(
            kCategoryMessages,
            Tr("CExposureSeries", "Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        // The record's picture was handed over: release it, nobody else will.
        if (bitmap)
            FreeImage_Unload(bitmap);
        return true;
    }

    CExposure* exposure = new CExposure();
    exposure->m_LoadOptions = m_LoadOptions;
    // The memory message is sent only when a bitmap was handed in; the bitmap is then freed here.
    if (!exposure->Load(file.m_strFilePath, bitmap)) {
        if (bitmap) {
            PostNotEnoughMemory();
            FreeImage_Unload(bitmap);
        }
        delete exposure;
        return GetCount() >= kMaxExposures;
    }

    if (m_vecExposures.isEmpty()) {
        // The first exposure sets the series size and the preview size, provided neither side is
        // below kMinFirstSide.
        if (exposure->m_uiWidth < kMinFirstSide || exposure->m_uiHeight < kMinFirstSide) {
            HDRProgressThread::AddMessage(
                kCategoryLoad,
                exposure->m_strFileName + ": " +
                    Tr("CExposureSeries", "Die geladene Bilddatei hat eine zu geringe Auflösung."),
                2);
            if (bitmap)
                FreeImage_Unload(bitmap);
            delete exposure;
            return false;
        }
        m_uiWidth = exposure->m_uiWidth;
        m_uiHeight = exposure->m_uiHeight;
        m_uiPreviewWidth = exposure->m_uiPreviewWidth;
        m_uiPreviewHeight = exposure->m_uiPreviewHeight;
    } else {
        if (RZ_UI_GetShowExecuteKernelOutput())
            std::printf("  Size Match (Series - New Image): %u,%u - %u,%u\n", m_uiWidth, m_uiHeight,
                        exposure->m_uiWidth, exposure->m_uiHeight);
        // Every later exposure must match the series size exactly.
        if (exposure->m_uiWidth != m_uiWidth || exposure->m_uiHeight != m_uiHeight) {
            HDRProgressThread::AddMessage(
                kCategoryLoad,
                exposure->m_strFileName + ": " +
                    Tr("CExposureSeries", "Die geladene Bilddatei hat nicht die passene Auflösung."),
                2);
            if (bitmap)
                FreeImage_Unload(bitmap);
            delete exposure;
            return false;
        }
    }

    // Prepare takes the bitmap over, whatever its result.
    if (exposure->Prepare(bitmap, file.m_fPreviewLuminance)) {
        m_vecExposures.append(exposure);
    } else {
        if (bitmap)
            PostNotEnoughMemory();
        delete exposure;
    }
    // A failed Prepare still returns the full flag rather than false.
    return GetCount() >= kMaxExposures;
}

void CExposureSeries::AddExposure(CExposure* exposure)
{
    if (!exposure)
        return;
    // As in Add, the first exposure sets the sizes, but no size check is made here.
    if (m_vecExposures.isEmpty()) {
        m_uiWidth = exposure->m_uiWidth;
        m_uiHeight = exposure->m_uiHeight;
        m_uiPreviewWidth = exposure->m_uiPreviewWidth;
        m_uiPreviewHeight = exposure->m_uiPreviewHeight;
    }
    // When the series is full, the exposure is not appended and stays the caller's to free.
    if (GetCount() < kMaxExposures)
        m_vecExposures.append(exposure);
}

bool CExposureSeries::RemoveEntry(CExposure* exposure, bool deleteIt, bool force)
{
    // The master can be removed only when force is set.
    if (!force && exposure == m_pMaster)
        return false;
    const int index = m_vecExposures.indexOf(exposure);
    if (index < 0)
        return false;
    // Without deleteIt, the exposure only leaves the list and belongs to the caller afterwards.
    if (deleteIt) {
        // A deleted master must never be touched again, not even by UpdateMaster.
        if (exposure == m_pMaster)
            m_pMaster = nullptr;
        delete exposure;
    }
    m_vecExposures.remove(index);
    return true;
}

void CExposureSeries::Remove(CExposure* exposure, bool deleteIt, bool force)
{
    if (!RemoveEntry(exposure, deleteIt, force))
        return;
    // A new master is chosen and the fusion rerun only while exposures remain.
    if (!m_vecExposures.isEmpty()) {
        UpdateMaster();
        FuseAfterChange();
    }
}

void CExposureSeries::RemoveNoCalcHDR(CExposure* exposure, bool deleteIt, bool force)
{
    if (!RemoveEntry(exposure, deleteIt, force))
        return;
    // Only a forced removal can take out the master, so only then is a new one chosen.
    if (force && !m_vecExposures.isEmpty())
        UpdateMaster();
}

void CExposureSeries::RemoveDarkFrames()
{
    // After a removal the walk goes on at the next position: an exposure that moved into
    // the freed position is left for a later pass.
    for (int i = 0; i < GetCount(); ++i) {
        CExposure* e = m_vecExposures[i];
        // Remove is called without force, which is why the master is excluded from the test.
        if (e != m_pMaster && e->m_bDarkFrame)
            Remove(e, true, false);
    }
}

void CExposureSeries::RemoveFlatFrames()
{
    for (int i = 0; i < GetCount(); ++i) {
        CExposure* e = m_vecExposures[i];
        if (e != m_pMaster && e->m_bFlatFrame)
            Remove(e, true, false);
    }
}

bool CExposureSeries::AddSynthetic(CExposure* exposure, float ev, bool append, bool calc)
{
    // With an exposure, the call switches it between real and synthetic. Without one, it creates a
    // new synthetic exposure at ev.
    if (exposure) {
        // Without a master there is nothing to copy from.
        if (exposure == m_pMaster || !Exists(exposure) || !m_pMaster)
            return GetCount() >= kMaxExposures;
        if (!exposure->m_bSynthetic) {
            // If the exposure cannot become synthetic, it is removed from the series and deleted.
            if (!exposure->Synthetic(m_pMaster, -1.0f)) {
                Remove(exposure, true, false);
                return GetCount() >= kMaxExposures;
            }
        } else {
            // Back to the real picture: reloads the file (impossible without a path).
            if (!exposure->Synthetic(nullptr, -1.0f)) {
                Remove(exposure, true, false);
                return GetCount() >= kMaxExposures;
            }
            // A real exposure rejoins the set the master is chosen from, which can move the middle
            // choice.
            UpdateMaster();
        }
    } else {
        if (GetCount() >= kMaxExposures)
            return true;
        // The reserve is held only while Synthetic runs. On failure the count is handed back
        // straight away.
        if (!CreateDummyBuffer()) {
            PostNotEnoughMemory();
            ClearDummyBuffer();
            return false;
        }
        CExposure* created = new CExposure();
        // Without a master, Synthetic is never called and the new exposure is discarded.
        const bool made = m_pMaster && created->Synthetic(m_pMaster, ev);
        ClearDummyBuffer();
        if (!made) {
            delete created;
            return GetCount() >= kMaxExposures;
        }
        if (append)
            m_vecExposures.append(created);
        else
            m_vecExposures.insert(std::min(1, GetCount()), created);
    }
    const COptions* options = COptions::getInstancePtr();
    // Fusion runs only when the caller asks for it and real-time mode is switched on.
    if (calc && options && options->m_bRealTimeMode)
        FuseAfterChange();
    return GetCount() >= kMaxExposures;
}

void CExposureSeries::UpdateSynthetics()
{
    // Without a master a synthetic exposure has no source (and a null source would turn
    // it back into its file).
    if (!m_pMaster)
        return;
    for (CExposure* e : m_vecExposures) {
        // Each synthetic exposure is rebuilt from the master at its own stored exposure value.
        if (e->m_bSynthetic && e != m_pMaster)
            e->Synthetic(m_pMaster, e->m_fExposureValue);
    }
}

void CExposureSeries::SetMaster(CExposure* exposure)
{
    if (!exposure)
        return;
    CExposure* old = m_pMaster;
    if (old)
        old->m_bMaster = false;
    m_pMaster = exposure;
    exposure->m_bMaster = true;
    // Synthetics are rebuilt and the metadata read only when the master actually changes. Setting
    // the same master again only restores its flag.
    if (exposure != old) {
        UpdateSynthetics();
        if (!exposure->m_bMetadataRead)
            exposure->GetExif();
    }
}

void CExposureSeries::UpdateMaster()
{
    QVector<CExposure*> real;
    real.reserve(GetCount());
    // Only real exposures take part, and only their master flags are cleared here.
    for (CExposure* e : m_vecExposures) {
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            real.append(e);
        }
    }
    // With no real exposure left, the previous master pointer stays as it was.
    if (real.isEmpty())
        return;
    // The middle real exposure in list order becomes master. Both 4 and 5 real exposures give
    // index 2.
    const int index = real.size() / 2;
    SetMaster(real[index]);
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("Masterindex: %d - Lum: %f\n", index,
                    static_cast<double>(real[index]->m_fAverageLuminance));
}

void CExposureSeries::ExchangeExposures(int i, int j)
{
    if (i < 0 || j < 0 || i >= GetCount() || j >= GetCount())
        return;
    // The master pointer is unaffected by the swap, since the entries are pointers.
    std::swap(m_vecExposures[i], m_vecExposures[j]);
}

