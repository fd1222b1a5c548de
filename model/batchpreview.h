// The batch window's preview pass: which series a pass computes and where the progress bar
// stands after each of them (CBatchPreviewPass), and the calculation of one series' preview
// on a worker thread (SBatchPreviewJob, ComputeBatchPreview, CBatchPreviewWorker).
//
// A pass has an id; every request it hands out carries that id, and the window drops what
// comes back for an older pass. A request works on its own copy of the series (made on the
// GUI thread with CopyBatchPreviewSeries), so that the window may edit or remove the series
// meanwhile; the copy is no project participant and never the program's current series.
// The fusion runs its preview-size pass only, whatever the user's preview mode says, and
// leaves the process-wide preview flags alone; the preset runs over the preview work
// picture. Both run under CBatchRun::CalculationLock, so that a batch run never shares the
// engine and the post-processing work pictures with a preview.
#pragma once

#include "model/exposureseries.h"

#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CPostProcessing;

// The bar value after index (0-based) of count series: the pass fills the last fifth of the
// bar, which loading fills up to four fifths (single precision, truncated).
int BatchPreviewProgress(int maximum, int index, int count);

// The bookkeeping of the current pass. Written on the GUI thread; IsPending may be asked
// from any thread.
class CBatchPreviewPass
{
public:
    // Starts a new pass over count series, limited to series a and b (both -1: every
    // series; -1 alone names none); returns its id. An earlier pass is forgotten.
    quint64 Start(int a, int b, int count);
    // Forgets the current pass: nothing pending, no end to report.
    void Stop();
    quint64 Id() const { return m_uiId; }
    int Count() const { return m_iCount; }
    bool IsCurrent(quint64 id) const { return m_bActive && id == m_uiId; }
    // Whether the current pass computes the series at index.
    bool Wants(int index) const;
    // The next index to go through, -1 when every index has been handed out.
    int TakeNext();
    // A request of the current pass went to the worker / came back.
    void RequestSent();
    void RequestDone();
    // True while the current pass has an index not yet handed out or a request not back.
    bool IsPending() const;
    // True once per pass: when nothing is pending any more; the pass then ends.
    bool TakeFinished();

private:
    mutable QMutex m_Mutex;  // guards m_bPending for IsPending
    bool m_bPending = false;
    bool m_bActive = false;
    quint64 m_uiId = 0;
    int m_iA = -1, m_iB = -1;
    int m_iCount = 0;
    int m_iNext = 0;
    int m_iInFlight = 0;
    void UpdatePending();
};

// A 16-bit RGB picture (width x height x 3 samples).
struct SBatchPreviewPicture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned short> samples;
};

// One request: its pass and series, what it computes with, and what it gives back.
struct SBatchPreviewJob
{
    quint64 pass = 0;
    int index = -1;
    bool withFusion = true;
    // The copy of the series (made and deleted on the GUI thread).
    std::unique_ptr<CExposureSeries> series;
    QString fusionKernel;  // empty: the default operator
    FusionParameterBlock fusionParameters{};
    CExposureSeries::SFusionSettings fusion;
    std::shared_ptr<const CPostProcessing> preset;      // null: the fused picture unfinished
    std::shared_ptr<const SBatchPreviewPicture> lastFused;  // taken when not fusing

    // Results.
    std::shared_ptr<const SBatchPreviewPicture> fused;  // set when a fusion ran
    SBatchPreviewPicture finished;                      // empty when failure is set
    QString failure;                                    // posted at level 2, category 11
};

// A series of its own holding copies of the source's preview-size records (pictures, maps,
// flags, weights, master); null when memory is short. GUI thread.
std::unique_ptr<CExposureSeries> CopyBatchPreviewSeries(const CExposureSeries& source);

// Computes the job's preview: the preview-size fusion (with withFusion, or without a last
// fused picture), then the preset over the preview work picture. A failure (no memory, a
// fusion error) leaves finished empty and posts failure at level 2 in category 11. Any
// thread; takes CBatchRun::CalculationLock.
void ComputeBatchPreview(SBatchPreviewJob& job);

// The worker thread of the preview pass: computes the posted jobs one after the other and
// hands each to `done` on its own thread, giving up its own reference first (the receiver
// decides on which thread the job, with its series, is freed).
class CBatchPreviewWorker
{
public:
    using Done = std::function<void(std::shared_ptr<SBatchPreviewJob>)>;
    explicit CBatchPreviewWorker(Done done);
    // Stop().
    ~CBatchPreviewWorker();
    CBatchPreviewWorker(const CBatchPreviewWorker&) = delete;
    CBatchPreviewWorker& operator=(const CBatchPreviewWorker&) = delete;

    // Queues a job; the thread starts with the first one.
    void Post(std::shared_ptr<SBatchPreviewJob> job);
    // Drops the queued jobs, lets the one under way finish and ends the thread.
    void Stop();

private:
    void Run();

    Done m_Done;
    QMutex m_Mutex;
    QWaitCondition m_Wake;
    std::deque<std::shared_ptr<SBatchPreviewJob>> m_Queue;
    bool m_bStop = false;
    std::unique_ptr<QThread> m_pThread;
};
