// Job threads: the scheduler's waves and the work of each job kind.

#include "model/alignmentthreads.h"

#include "engine/RZ_calc.h"
#include "engine/RZ_kernels.h"
#include "engine/fusion/RZ_depthmap.h"
#include "engine/fusion/RZ_fusion_outputs.h"
#include "engine/fusion/RZ_normalize.h"
#include "kit/rawbufferfile.h"
#include "model/exposure.h"
#include "model/exposureseries.h"
#include "model/imagefileinput.h"
#include "model/imagefileoutput.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace
{

const int kMaxJobsPerWave = 32;

// ---- project save mode -------------------------------------

// The project save mode (the main window's "SaveMode" project key): the flag word of the
// buffer transform applied to a copy of a colour buffer before it is packed. A
// process-wide model setting (CExposureSeries::SetProjectSaveMode), 0 until set.
int ProjectSaveModeForBuffers()
{
    return CExposureSeries::GetProjectSaveMode();
}

// ---- raw buffer files of jobs 30 and 31 --------------------------------------------------

// Writes `bytes` bytes to `path` in the self-describing raw buffer layout of the widget kit,
// packed while the engine's buffer compression setting is on. 0 when the file was written,
// 1 when it could not be (open or write failure).
int SaveBufferFile(const void* data, size_t bytes, const QString& path)
{
    const bool compress = RZ_UI_GetBufferCompressionMode() != 0;
    const int rc = Helper::SaveRawBufferFile(path, data, bytes, compress,
                                             RZ_UI_GetCompressionLevel());
    return rc == Helper::RAWBUFFER_OK ? 0 : 1;
}

// Reads `bytes` bytes from `path` into `data`; a missing, short or damaged file leaves the
// destination untouched. True on success.
bool LoadBufferFile(void* data, size_t bytes, const QString& path)
{
    return Helper::LoadRawBufferFile(path, data, bytes) == Helper::RAWBUFFER_OK;
}

size_t PictureBytes(int width, int height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0 || bytesPerPixel <= 0)
        return 0;
    return (size_t)width * (size_t)height * (size_t)bytesPerPixel;
}

// Pixel count of an exposure's buffer files; 0 when a side is 0 or beyond INT_MAX.
uint64_t BufferPixels(unsigned w, unsigned h)
{
    const bool sizeValid = w > 0 && h > 0 && w <= (unsigned)INT_MAX && h <= (unsigned)INT_MAX;
    return sizeValid ? (uint64_t)w * h : 0;
}

}  // namespace

// =========================================================================================
// CAlignmentThread
// =========================================================================================

CAlignmentThread::CAlignmentThread(EAlignmentType type)
    : m_eType(type),
      m_iResult(0),
      m_pExposure(nullptr),
      m_pBuffer1(nullptr),
      m_pBuffer2(nullptr),
      m_pBuffer3(nullptr),
      m_pBuffer4(nullptr),
      m_iWidth(0),
      m_iHeight(0),
      m_iWidth2(0),
      m_iHeight2(0),
      m_fValue1(0.f),
      m_fValue2(0.f),
      m_iValue3(0),
      m_fValue4(0.f),
      m_fOut1(0.f),
      m_fOut2(1.f),
      m_iLeft(0),
      m_iTop(0),
      m_iRight(0),
      m_iBottom(0),
      m_pExtra(nullptr),
      m_iIndex(-1),
      m_pBlurParams(nullptr),
      m_pHDRData(nullptr),
      m_iFirstRow(0),
      m_iEndRow(0),
      m_pMap(nullptr),
      m_pMap2(nullptr),
      m_fStrength(0.5f),
      m_fTarget1(0.5f),
      m_fTarget2(0.5f),
      m_fBrushRadius(1.f),
      m_fBrushX(0.f),
      m_fBrushY(0.f),
      m_fBrushStrength(0.f),
      m_iMode(0),
      m_pData(nullptr),
      m_iParam(0),
      m_iLevel(0),
      m_fLuminance(-1.f),
      m_pBitmap(nullptr),
      m_iBytesPerPixel(0)
{
}

CAlignmentThread::~CAlignmentThread()
{
    // A job is deleted only after Process returned; wait in case a caller broke that rule.
    wait();
}

unsigned CAlignmentThread::WorkBytesPerPixel() const
{
    switch (m_eType) {
    case eJobShift:
    case eJobDetail:
    case eJobMicroDetail:
    case eJobRotation:
    case eJobZoom:
    case eJobRotateThenShift:
    case eJobShiftThenRotate:
        // Without a caller's work buffer every stage allocates one of 8 bytes per pixel.
        return m_pData ? 0u : 8u;
    case eJobWeightBlur:
    case eJobSignedBlur:
        return 2u;  // scratch map of the blur
    case eJobDeGhost:
        return 2u;  // per-call de-ghost maps and values
    case eJobRotateLeft:
    case eJobRotateRight:
        return 10u;  // turned copies of the colour buffer and the weight maps
    case eJobSaveBuffers:
        // Packed saving holds the copy of the picture, the transform's working copy and
        // then the packed stream at once; raw saving at most one copy.
        return RZ_UI_GetBufferCompressionMode() != 0 ? 12u : 6u;
    case eJobLoadBuffers:
        return 6u;  // packed-file buffer, then the transform's working copy
    case eJobSaveRaw:
    case eJobLoadRaw:
        return m_iBytesPerPixel > 0 ? (unsigned)m_iBytesPerPixel : 0u;
    default:
        return 0u;
    }
}

void CAlignmentThread::WorkPictureSize(unsigned& width, unsigned& height) const
{
    width = m_iWidth > 0 ? (unsigned)m_iWidth : 0u;
    height = m_iHeight > 0 ? (unsigned)m_iHeight : 0u;
    switch (m_eType) {
    case eJobRotateLeft:
    case eJobRotateRight:
    case eJobSaveBuffers:
    case eJobLoadBuffers:
        if (m_pExposure && m_pExposure->m_pBuffer) {
            width = m_pExposure->m_uiWidth;
            height = m_pExposure->m_uiHeight;
        } else {
            width = height = 0;
        }
        break;
    default:
        break;
    }
}

int CAlignmentThread::RunShift()
{
    // The shift stage sets the rectangle to the full picture itself.
    return RZ_UI_buildAlignmentScroll(m_pData, m_pBuffer2, m_pBuffer1, m_iWidth, m_iHeight,
                                      &m_fOut1, m_fValue1, m_fValue2, &m_fOut2, &m_iLeft,
                                      &m_iTop, &m_iRight, &m_iBottom, m_pExtra);
}

int CAlignmentThread::RunRotation(int level)
{
    return RZ_UI_buildAlignmentRotate(level, m_pData, m_pBuffer2, m_pBuffer1, m_iWidth,
                                      m_iHeight, m_fValue1, 0.1f, m_fValue4, m_iParam,
                                      &m_fOut1, &m_fOut2, &m_iLeft, &m_iTop, &m_iRight,
                                      &m_iBottom, m_pExtra);
}

int CAlignmentThread::RunZoom(int level)
{
    return RZ_UI_buildAlignmentZoom(level, m_pData, m_pBuffer2, m_pBuffer1, m_iWidth,
                                    m_iHeight, m_fValue1, 0.1f, m_fValue4, m_iParam, &m_fOut1,
                                    &m_fOut2, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                                    m_pExtra);
}

void CAlignmentThread::RunWeightPreview()
{
    CExposure* e = m_pExposure;
    if (!e || !e->m_pManualWeightMap || !e->m_pPreviewManualWeightMap)
        return;
    const float w = (float)e->m_uiWidth, h = (float)e->m_uiHeight;
    const float pw = (float)e->m_uiPreviewWidth, ph = (float)e->m_uiPreviewHeight;
    RZ_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_pManualWeightMap,
                                                     e->m_pPreviewManualWeightMap, pw, ph, pw,
                                                     w, h, 0.f, 0.f, w, h);
}

void CAlignmentThread::RunPreview()
{
    CExposure* e = m_pExposure;
    if (!e)
        return;
    if (e->m_pBuffer && e->m_pPreviewBuffer) {
        const float w = (float)e->m_uiWidth, h = (float)e->m_uiHeight;
        const float pw = (float)e->m_uiPreviewWidth, ph = (float)e->m_uiPreviewHeight;
        RZ_UI_zoomPreviewPicture(e->m_pBuffer, e->m_pPreviewBuffer, pw, ph, pw, w, h, 0.f, 0.f,
                                 w, h);
    }
    RunWeightPreview();
}

// Job 15: the series' buffer files of one exposure (CExposureSeries::SaveDataBuffer, form
// of the current compression setting). The live picture is never changed: while
// compression is on, the transform of the project save mode is made into a copy, and the
// copy is written. A transform that cannot run (no memory) writes nothing and counts as a
// failed file. A missing manual map is stored as an all-zero map. Result: the previous
// value ORed with 1 for each failed file.
void CAlignmentThread::RunSaveBuffers()
{
    CExposure* e = m_pExposure;
    if (!e)
        return;
    const unsigned w = e->m_uiWidth, h = e->m_uiHeight;
    const uint64_t pixels = BufferPixels(w, h);
    int result = m_iResult;
    if (!e->m_bSynthetic) {
        const bool compress = RZ_UI_GetBufferCompressionMode() != 0;
        const int mode = ProjectSaveModeForBuffers();
        if (!e->m_pBuffer || pixels == 0 || pixels > SIZE_MAX / 6) {
            result |= 1;
        } else if (compress && mode != 0) {
            std::unique_ptr<unsigned short[]> copy(new (std::nothrow)
                                                       unsigned short[(size_t)pixels * 3]);
            if (!copy || RZ_UI_ConvertToCompress(e->m_pBuffer, copy.get(), (int)w, (int)h,
                                                 mode) != RZ_OK)
                result |= 1;
            else
                result |= CExposureSeries::SaveDataBuffer((const char*)copy.get(), pixels * 6,
                                                          m_sFile1, &m_uCrc1) != 0;
        } else {
            result |= CExposureSeries::SaveDataBuffer((const char*)e->m_pBuffer, pixels * 6,
                                                      m_sFile1, &m_uCrc1) != 0;
        }
    }
    if (pixels == 0 || pixels > SIZE_MAX / 2) {
        result |= 1;
    } else if (e->m_pManualWeightMap) {
        result |= CExposureSeries::SaveDataBuffer((const char*)e->m_pManualWeightMap,
                                                  pixels * 2, m_sFile2, &m_uCrc2) != 0;
    } else {
        std::unique_ptr<short[]> zeros(new (std::nothrow) short[(size_t)pixels]());
        result |= !zeros || CExposureSeries::SaveDataBuffer((const char*)zeros.get(),
                                                            pixels * 2, m_sFile2, &m_uCrc2) != 0;
    }
    m_iResult = result;
}

// Job 16: reads the buffer files back (form of the current compression setting and
// project save mode). A synthetic exposure reads only its manual map. Result: the previous
// value ORed with the CExposureSeries::EBufferJobResult bits of the files that failed (a
// missing, short or damaged file, a failed back-transform) or held more data than needed.
void CAlignmentThread::RunLoadBuffers()
{
    CExposure* e = m_pExposure;
    if (!e)
        return;
    const unsigned w = e->m_uiWidth, h = e->m_uiHeight;
    const uint64_t pixels = BufferPixels(w, h);
    int bits = 0;
    if (!e->m_bSynthetic) {
        int rc = CExposureSeries::kDataBufferInvalid;
        if (e->m_pBuffer && pixels > 0)
            rc = CExposureSeries::LoadDataBuffer((char*)e->m_pBuffer, pixels * 6, m_sFile1,
                                                 &m_uCrc1);
        bits |= CExposureSeries::ReadResultBits(rc, CExposureSeries::kBufferJobColourOversize,
                               CExposureSeries::kBufferJobColourFailed);
        const int mode = ProjectSaveModeForBuffers();
        if (!(bits & CExposureSeries::kBufferJobColourFailed) &&
            RZ_UI_GetBufferCompressionMode() != 0 && mode != 0 &&
            RZ_UI_ConvertFromCompress(e->m_pBuffer, (int)w, (int)h, mode) != RZ_OK)
            bits |= CExposureSeries::kBufferJobColourFailed;
    }
    if (e->m_pManualWeightMap && pixels > 0) {
        const int rc =
            CExposureSeries::LoadDataBuffer((char*)e->m_pManualWeightMap, pixels * 2, m_sFile2,
                                            &m_uCrc2);
        bits |= CExposureSeries::ReadResultBits(rc, CExposureSeries::kBufferJobMapOversize,
                               CExposureSeries::kBufferJobMapFailed);
    }
    m_iResult |= bits;
}

void CAlignmentThread::run()
{
    switch ((int)m_eType) {
    case eJobShift:
        m_iResult = RunShift();
        break;
    case eJobDetail:
        m_iResult = RZ_UI_buildAlignmentDetail(m_pData, m_pBuffer2, m_pBuffer1, m_iWidth,
                                               m_iHeight, m_iParam, m_fValue1, m_fValue2,
                                               m_fValue4, m_iValue3, &m_fOut1, &m_fOut2,
                                               m_pExtra);
        break;
    case eJobMicroDetail:
        m_iResult = RZ_UI_buildAlignmentMicroDetail(m_pData, m_pBuffer2, m_pBuffer1, m_iWidth,
                                                    m_iHeight, m_iParam, &m_fOut1, &m_fOut2,
                                                    m_pExtra);
        break;
    case eJobCrop:
    case eJobCropFlagged:
        if (m_pExposure)
            m_pExposure->Resize(m_iLeft, m_iTop, m_iRight, m_iBottom, m_eType == eJobCropFlagged);
        break;
    case eJobPreview:
    case eJobProjectPreview:
        RunPreview();
        break;
    case eJobWeightBlur:
        m_iResult = RZ_calcPixelHDRlinBlurHorVer((unsigned)std::max(0, m_iWidth),
                                                 (unsigned)std::max(0, m_iHeight), m_pBuffer1,
                                                 m_pBuffer2, 2, 2, m_pBlurParams);
        break;
    case eJobFusionBand:
        RZ_UI_calcHDRfusion(m_pHDRData, m_iFirstRow, m_iEndRow);
        break;
    case eJobNormaliseBand:
        RZ_UI_normalizeWeightmaps(m_pHDRData, m_iFirstRow, m_iEndRow, m_iMode);
        break;
    case eJobSignedBlur:
        if (RZ_UI_GetPainterPanoramaMode() == 1)
            RZ_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2,
                                           m_pBlurParams);
        else
            RZ_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pBlurParams);
        break;
    case eJobDeGhost:
        m_iResult = RZ_CalcDeGhost(m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pBuffer2,
                                   m_pExtra, m_fStrength, m_pMap2, m_pMap);
        break;
    case eJobOptimiseExposure:
        m_iResult = RZ_UI_OptimizeSingleExpose(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2,
                                               m_fTarget1, m_fTarget2, m_pBuffer1, m_pBuffer2,
                                               m_pBuffer3, m_pBuffer4);
        break;
    case eJobBrushSmooth:
    case eJobBrushPaint: {
        // The dab, and in panorama painting its copies one map width to either side; the
        // result is the first failing code (smoothing may find no memory), else RZ_OK.
        const bool panorama = RZ_UI_GetPainterPanoramaMode() == 1;
        const float offsets[3] = {0.0f, -(float)m_iWidth, (float)m_iWidth};
        for (int i = 0; i < (panorama ? 3 : 1); ++i) {
            const float x = m_fBrushX + offsets[i];
            const int r = m_eType == eJobBrushSmooth
                              ? RZ_UI_BrushSmooth(m_iWidth, m_iHeight, m_pMap, x, m_fBrushY, m_fBrushRadius)
                              : RZ_UI_BrushPaint(m_iWidth, m_iHeight, m_pMap, x, m_fBrushY, m_fBrushRadius,
                                                 m_fBrushStrength);
            if (m_iResult == RZ_OK)
                m_iResult = r;
        }
        break;
    }
    case eJobWeightPreview:
        RunWeightPreview();
        break;
    case eJobSaveBuffers:
        RunSaveBuffers();
        break;
    case eJobLoadBuffers:
        RunLoadBuffers();
        break;
    case eJobRotateLeft:
        if (m_pExposure)
            m_pExposure->RotateLeft();
        break;
    case eJobRotateRight:
        if (m_pExposure)
            m_pExposure->RotateRight();
        break;
    case eJobMirror:
        if (m_pExposure)
            m_pExposure->Mirror();
        break;
    case eJobFlip:
        if (m_pExposure)
            m_pExposure->Flip();
        break;
    case eJobLuminanceBand:
        RZ_UI_calcHDRLuminanceMap(m_pHDRData, m_iFirstRow, m_iEndRow);
        break;
    case eJobRotation:
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        m_iResult = RunRotation(m_iLevel);
        break;
    case eJobZoom:
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        m_iResult = RunZoom(m_iLevel);
        break;
    case eJobDepthBand:
        RZ_UI_calcDepthMapFusion(m_pHDRData, m_iFirstRow, m_iEndRow, m_iMode);
        break;
    case eJobLoadBitmap:
        m_pBitmap = LoadImageToFiBitmap(m_sFile3, &m_fLuminance);
        break;
    case eJobRotateThenShift: {
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        int r = RunRotation(m_iLevel);
        m_iResult = r;
        for (int step = 1; step <= 2 && r != RZ_ALIGN_ERR_NOIMPROVEMENT; ++step)
            m_iResult = r = RunRotation(m_iLevel + step);
        m_iResult = r = RunShift();
        if (r != RZ_ALIGN_ERR_NOIMPROVEMENT)
            m_iResult = RunShift();
        m_iResult = RunZoom(m_iLevel);
        break;
    }
    case eJobShiftThenRotate: {
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        int r = RunShift();
        m_iResult = r;
        for (int step = 1; step <= 2 && r != RZ_ALIGN_ERR_NOIMPROVEMENT; ++step)
            m_iResult = r = RunShift();
        m_iResult = RunRotation(m_iLevel);
        m_iResult = RunZoom(m_iLevel);
        break;
    }
    case eJobSaveRaw:
        m_iResult |= SaveBufferFile(m_pData, PictureBytes(m_iWidth, m_iHeight, m_iBytesPerPixel),
                                    m_sFile3);
        break;
    case eJobLoadRaw:
        // A missing, short or damaged file leaves the buffer as it was and is reported, so a
        // project never opens with pictures it did not read.
        if (m_pData &&
            !LoadBufferFile(m_pData, PictureBytes(m_iWidth, m_iHeight, m_iBytesPerPixel),
                            m_sFile3))
            m_iResult |= 1;
        break;
    case eJobSaveJpeg:
        // The caller checks m_iResult: a JPEG that was not written is 1.
        if (!SaveJpgImageFileSimple(m_sFile1, m_pBuffer1, 90, m_iWidth, m_iHeight))
            m_iResult |= 1;
        break;
    default:  // eJobNone and unknown kinds: nothing
        break;
    }
}

// =========================================================================================
// CAlignmentScheduler
// =========================================================================================

CAlignmentScheduler::CAlignmentScheduler(int threads)
    : m_iLimit(RZ_UI_GetUseMultithreadingMode() ? kMaxJobsPerWave : 1)
{
    (void)threads;
}

CAlignmentScheduler::~CAlignmentScheduler()
{
    DestroyThreads();
}

CAlignmentThread* CAlignmentScheduler::Enqueue(EAlignmentType type)
{
    CAlignmentThread* job = new CAlignmentThread(type);
    m_Jobs.append(job);
    return job;
}

bool CAlignmentScheduler::AllFinished() const
{
    for (const CAlignmentThread* job : m_Jobs)
        if (!job->isFinished())
            return false;
    return true;
}

void CAlignmentScheduler::Process()
{
    while (!AllFinished()) {
        // Jobs of this wave, in list order: those that have neither run nor are running.
        QList<CAlignmentThread*> wave;
        for (CAlignmentThread* job : m_Jobs) {
            if (job->isRunning() || job->isFinished())
                continue;
            wave.append(job);
            if (m_iLimit > 0 && wave.size() >= m_iLimit)
                break;
        }

        // Memory cap: the largest picture-scaled work buffer of the wave decides how many
        // such buffers fit into the available memory at once.
        int count = (int)wave.size();
        uint64_t largest = 0;
        unsigned lw = 0, lh = 0, lbpp = 0;
        for (const CAlignmentThread* job : wave) {
            const unsigned bpp = job->WorkBytesPerPixel();
            unsigned w = 0, h = 0;
            job->WorkPictureSize(w, h);
            const uint64_t bytes = (uint64_t)w * h * bpp;
            if (bytes > largest) {
                largest = bytes;
                lw = w;
                lh = h;
                lbpp = bpp;
            }
        }
        if (largest > 0 && count > 1)
            count = std::min(count, std::max(1, RZ_UI_getPossibleThreadsFromMemorySize(lw, lh, lbpp)));

        for (int i = 0; i < count; ++i)
            wave[i]->start(QThread::InheritPriority);
        for (int i = 0; i < count; ++i)
            wave[i]->wait();
    }
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread* job : m_Jobs)
        delete job;
    m_Jobs.clear();
}
