/*
 * Computes preview pictures of batch series off the GUI thread. A worker thread takes posted jobs
 * in order, runs each under the batch run's calculation lock (a preview-size fusion of a detached
 * series copy when needed, then the job's post-processing preset) and hands the job to the Done
 * callback on the worker thread. CBatchPreviewPass counts which indices of a preview pass are
 * still to be taken or awaiting an answer; of its state only the pending flag is guarded by its
 * mutex, so IsPending may be polled from another thread. CopyBatchPreviewSeries builds the
 * detached copies the jobs fuse.
 */
#include "model/batchpreview.h"

#include "model/batchrun.h"
#include "model/exposure.h"
#include "model/postprocessing.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

#include <QMutexLocker>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr uint32_t kPreviewCategory = 11;  // progress category of the batch window

QString PreviewNoMemoryLine()
{
    return Tr("HDRBatchWindow", "Zu wenig Arbeitsspeicher");
}

// A malloc'ed copy of n values of source (null source: null, no failure).
template <typename T>
bool CopyBlock(const T* source, size_t n, T*& target)
{
    // The target is set on every path, so a null target after true means "no source", never a
    // stale pointer.
    target = nullptr;
    if (!source)
        return true;
    // At least one element is allocated, so a zero-pixel copy is not mistaken for a failed malloc
    // returning null.
    target = static_cast<T*>(std::malloc(std::max<size_t>(n, 1) * sizeof(T)));
    if (!target)
        return false;
    std::memcpy(target, source, n * sizeof(T));
    return true;
}

// A copy of a preview-size record: pictures and maps of the preview size, and what the
// fusion reads of the record. Null when memory is short.
CExposureBatch* CopyRecord(const CExposure& source)
{
    // The unique_ptr deletes the record when a block copy fails; nothrow new yields null instead
    // of throwing.
    std::unique_ptr<CExposureBatch> copy(new (std::nothrow) CExposureBatch());
    if (!copy)
        return nullptr;
    copy->m_uiWidth = source.m_uiWidth;
    copy->m_uiHeight = source.m_uiHeight;
    copy->m_uiPreviewWidth = source.m_uiPreviewWidth;
    copy->m_uiPreviewHeight = source.m_uiPreviewHeight;
    // Pictures hold 3 samples per pixel, the weight maps one.
    const size_t pixels = size_t(source.m_uiPreviewWidth) * size_t(source.m_uiPreviewHeight);
    if (!CopyBlock(source.m_pPreviewBuffer, pixels * 3, copy->m_pPreviewBuffer) ||
        !CopyBlock(source.m_pPreviewWeightMap, pixels, copy->m_pPreviewWeightMap) ||
        !CopyBlock(source.m_pPreviewManualWeightMap, pixels, copy->m_pPreviewManualWeightMap))
        return nullptr;
    copy->m_strFilePath = source.m_strFilePath;
    copy->m_strFileName = source.m_strFileName;
    copy->m_bMetadataRead = true;  // the copy never reads the file
    copy->m_fAverageLuminance = source.m_fAverageLuminance;
    copy->m_fGlobalWeight = source.m_fGlobalWeight;
    copy->m_iCaptureTime = source.m_iCaptureTime;
    copy->m_bManualMapsInitialised = source.m_bManualMapsInitialised;
    copy->m_bMaster = source.m_bMaster;
    copy->m_bDarkFrame = source.m_bDarkFrame;
    copy->m_bFlatFrame = source.m_bFlatFrame;
    copy->m_bActive = source.m_bActive;
    copy->m_bSynthetic = source.m_bSynthetic;
    copy->m_fExposureValue = source.m_fExposureValue;
    copy->m_bSyntheticPreviewMode = source.m_bSyntheticPreviewMode;
    copy->m_LoadOptions = source.m_LoadOptions;
    return copy.release();
}

bool CopyPicture(const unsigned short* samples, int width, int height, SBatchPreviewPicture& target)
{
    if (!samples || width <= 0 || height <= 0)
        return false;
    target.width = width;
    target.height = height;
    // Three samples per pixel: a 4 x 2 picture copies 24 values.
    target.samples.assign(samples, samples + size_t(width) * size_t(height) * 3u);
    return true;
}

// Computes the job under the calculation lock; false with job.failure set on a failure.
bool Compute(SBatchPreviewJob& job)
{
    CExposureSeries& series = *job.series;
    const SBatchPreviewPicture* source = job.lastFused.get();
    // The fusion is redone when the job asks for it or when there is no earlier fused picture to
    // reuse; otherwise only the preset is applied to lastFused.
    if (job.withFusion || !source || source->samples.empty()) {
        series.m_strFusionKernel = job.fusionKernel;
        series.m_FusionParameters = job.fusionParameters;
        CExposureSeries::SFusionSettings fusion = job.fusion;
        // The passes are forced to preview size whatever the job's settings say.
        fusion.ePasses = CExposureSeries::SFusionSettings::ePassesPreviewSize;
        series.SetFusionSettings(fusion);
        series.HDR(true, true);
        // The fusion reports failure only through the series' error text, not a return value.
        if (!series.GetFusionError().isEmpty()) {
            job.failure = series.GetFusionError();
            return false;
        }
        auto fused = std::make_shared<SBatchPreviewPicture>();
        if (!CopyPicture(series.m_pPreviewBuffer, int(series.m_uiPreviewWidth),
                         int(series.m_uiPreviewHeight), *fused)) {
            job.failure = PreviewNoMemoryLine();
            return false;
        }
        job.fused = fused;
        source = fused.get();
    }
    // Without a preset the finished picture is the fused one itself.
    if (!job.preset) {
        job.finished = *source;
        return true;
    }
    // The preset is copied, so SetAccordingExposureSeries changes only the local copy, not the
    // job's preset.
    CPostProcessing preset(*job.preset);
    preset.SetAccordingExposureSeries(&series);
    const QSize size(source->width, source->height);
    // InitBuffer and GetPreviewBuffer are static, so the post-processing buffers are class-wide;
    // this runs under the calculation lock taken in ComputeBatchPreview.
    if (!CPostProcessing::InitBuffer(source->samples.data(), size, size, true)) {
        job.failure = PreviewNoMemoryLine();
        return false;
    }
    // The full series size is passed while the preview-size buffer is processed.
    preset.Process(series.m_uiWidth, series.m_uiHeight, true);
    const QSize done = CPostProcessing::GetPreviewBufferSize();
    if (!CopyPicture(CPostProcessing::GetPreviewBuffer(), done.width(), done.height(), job.finished)) {
        job.failure = PreviewNoMemoryLine();
        return false;
    }
    return true;
}

}  // namespace

int BatchPreviewProgress(int maximum, int index, int count)
{
    // Example: maximum 100 and count 4 give 85 for index 0 and 100 for index 3; the first 80
    // percent stays for the work before the previews.
    if (count <= 0)
        return maximum;
    const float max = float(maximum);
    const float a = max * 0.8f;
    const float b = max * (1.0f - 0.8f) * (float(index + 1) / float(count));
    return int(a + b);
}

// ---- the pass ---------------------------------------------------------------------------

quint64 CBatchPreviewPass::Start(int a, int b, int count)
{
    // Each Start and Stop changes the id, so an id returned by an earlier Start no longer matches
    // the current pass.
    ++m_uiId;
    m_bActive = true;
    m_iA = a;
    m_iB = b;
    m_iCount = std::max(0, count);
    m_iNext = 0;
    m_iInFlight = 0;
    UpdatePending();
    return m_uiId;
}

void CBatchPreviewPass::Stop()
{
    ++m_uiId;
    m_bActive = false;
    m_iCount = m_iNext = m_iInFlight = 0;
    m_iA = m_iB = -1;
    UpdatePending();
}

bool CBatchPreviewPass::Wants(int index) const
{
    if (!m_bActive || index < 0 || index >= m_iCount)
        return false;
    // Both indices -1 means every index of the pass is wanted; otherwise only a and b.
    if (m_iA == -1 && m_iB == -1)
        return true;
    return index == m_iA || index == m_iB;
}

int CBatchPreviewPass::TakeNext()
{
    if (!m_bActive || m_iNext >= m_iCount)
        return -1;
    // The index stays pending until its request has been sent or the pass has ended.
    return m_iNext++;
}

void CBatchPreviewPass::RequestSent()
{
    ++m_iInFlight;
    UpdatePending();
}

void CBatchPreviewPass::RequestDone()
{
    // An unmatched RequestDone cannot drive the count below zero.
    if (m_iInFlight > 0)
        --m_iInFlight;
    UpdatePending();
}

bool CBatchPreviewPass::IsPending() const
{
    QMutexLocker lock(&m_Mutex);
    return m_bPending;
}

bool CBatchPreviewPass::TakeFinished()
{
    // A pass finishes once every index has been taken and no request is outstanding; clearing
    // m_bActive makes this return true only once per pass.
    if (!m_bActive || m_iNext < m_iCount || m_iInFlight > 0)
        return false;
    m_bActive = false;
    m_iA = m_iB = -1;
    UpdatePending();
    return true;
}

void CBatchPreviewPass::UpdatePending()
{
    QMutexLocker lock(&m_Mutex);
    m_bPending = m_bActive && (m_iNext < m_iCount || m_iInFlight > 0);
}

// ---- one preview ------------------------------------------------------------------------

std::unique_ptr<CExposureSeries> CopyBatchPreviewSeries(const CExposureSeries& source)
{
    // Allocation failures in new or in the record list surface as bad_alloc and give null; the
    // unique_ptr frees a partly built copy.
    try {
        // Not the main series: no project participant, g_pExposureSeries untouched.
        std::unique_ptr<CExposureSeries> copy(new CExposureSeries(false));
        for (const CExposure* record : source.m_vecExposures) {
            if (!record)
                continue;
            CExposureBatch* image = CopyRecord(*record);
            if (!image)
                return nullptr;
            copy->AddExposure(image);
            // When AddExposure did not append the image as the last record, the image is deleted
            // here and copying stops, so the copy may hold fewer records.
            if (copy->m_vecExposures.isEmpty() || copy->m_vecExposures.last() != image) {
                delete image;
                break;
            }
            // The master is found by pointer identity with the source record.
            if (record == source.m_pMaster)
                copy->m_pMaster = image;
        }
        copy->m_uiWidth = source.m_uiWidth;
        copy->m_uiHeight = source.m_uiHeight;
        copy->m_uiPreviewWidth = source.m_uiPreviewWidth;
        copy->m_uiPreviewHeight = source.m_uiPreviewHeight;
        // The series' own preview picture exists from the start: a fusion into a series
        // without any picture would first grow the display scratch, which the GUI thread
        // draws with, from the worker.
        const size_t pixels = size_t(source.m_uiPreviewWidth) * size_t(source.m_uiPreviewHeight);
        // calloc gives a zeroed picture of at least one pixel.
        copy->m_pPreviewBuffer = static_cast<unsigned short*>(std::calloc(std::max<size_t>(pixels, 1) * 3u, sizeof(unsigned short)));
        if (!copy->m_pPreviewBuffer)
            return nullptr;
        return copy;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void ComputeBatchPreview(SBatchPreviewJob& job)
{
    // Outputs are reset first, so a reused job never carries an earlier result or failure.
    job.finished = SBatchPreviewPicture();
    job.failure.clear();
    // A job without a series is reported as a memory shortage.
    if (!job.series) {
        job.failure = PreviewNoMemoryLine();
    } else {
        QMutexLocker lock(&CBatchRun::CalculationLock());
        try {
            if (!Compute(job))
                job.finished = SBatchPreviewPicture();
        } catch (const std::bad_alloc&) {
            job.finished = SBatchPreviewPicture();
            job.failure = PreviewNoMemoryLine();
        }
    }
    if (!job.failure.isEmpty())
        HDRProgressThread::AddMessage(kPreviewCategory, job.failure, 2);
}

// ---- the worker -------------------------------------------------------------------------

CBatchPreviewWorker::CBatchPreviewWorker(Done done) : m_Done(std::move(done)) {}

CBatchPreviewWorker::~CBatchPreviewWorker()
{
    Stop();
}

void CBatchPreviewWorker::Post(std::shared_ptr<SBatchPreviewJob> job)
{
    if (!job)
        return;
    QMutexLocker lock(&m_Mutex);
    // After Stop every post is dropped, and the thread is never restarted because m_bStop stays
    // set.
    if (m_bStop)
        return;
    m_Queue.push_back(std::move(job));
    if (!m_pThread) {
        // The thread is created on the first post only.
        m_pThread.reset(QThread::create([this] { Run(); }));
        m_pThread->start();
    }
    m_Wake.wakeOne();
}

void CBatchPreviewWorker::Stop()
{
    std::deque<std::shared_ptr<SBatchPreviewJob>> dropped;
    {
        QMutexLocker lock(&m_Mutex);
        m_bStop = true;
        // Queued jobs are swapped out under the lock and released after it, without m_Done being
        // called for them.
        dropped.swap(m_Queue);
        m_Wake.wakeAll();
    }
    if (m_pThread) {
        // The wait runs outside m_Mutex, so the worker can finish a job in progress and call
        // m_Done for it before Stop returns.
        m_pThread->wait();
        m_pThread.reset();
    }
}

void CBatchPreviewWorker::Run()
{
    for (;;) {
        std::shared_ptr<SBatchPreviewJob> job;
        {
            QMutexLocker lock(&m_Mutex);
            // The loop guards against spurious wakeups.
            while (!m_bStop && m_Queue.empty())
                m_Wake.wait(&m_Mutex);
            if (m_bStop)
                return;
            job = std::move(m_Queue.front());
            m_Queue.pop_front();
        }
        // The computation runs outside m_Mutex, so Post never blocks during a long fusion.
        ComputeBatchPreview(*job);
        m_Done(std::move(job));
    }
}
