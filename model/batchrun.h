// The batch run: every active series of the batch window fused at full size, finished
// with the chosen preset (or fused into a 32-bit float picture) and saved under its title
// into the target folder, unattended, on a thread of its own.
//
// The run owns what it uses: the GUI thread fills an SBatchRunSnapshot (target folder,
// extension, mode, fusion and load settings, a copy of the preset, luminance weights,
// writer settings, and per active series its files and title) before Start, and the run
// reads no widget and no window member afterwards. It reports by snapshot index through
// signals emitted on its thread (queued to receivers on the GUI thread) and posts the
// progress lines of the run in progress category 11 of the open progress scope.
//
// Series are handled from the last snapshot entry to the first. A cancel request
// (RequestCancel) lets the series under way finish and save, then the run ends; an engine
// cancel request that ends a fusion or the preset chain mid-series writes no file for it
// and ends the run too. A series that cannot be loaded, fused or finished for lack of
// memory is skipped with a level-2 line; the run goes on with the next. Each series is
// calculated under CalculationLock, so that no other calculation (the window's previews)
// uses the engine and the post-processing work buffers meanwhile. The series built here
// are no project participants and never become the program's current series; the user's
// preview mode is left as it is.
#pragma once

#include "model/exposureseries.h"
#include "model/imagefileoutput.h"
#include "model/loadoptions.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>

class CPostProcessing;
class QThread;

// One active series of a run: its files (the order the series loads them in) and its
// output title (file name without folder and extension).
struct SBatchRunSeries
{
    QStringList files;
    QString title;
};

// Everything a run reads, taken on the GUI thread before it starts.
struct SBatchRunSnapshot
{
    QString targetFolder;        // without trailing "/"
    QString extension;           // the chosen format's extension with its dot (".tif32" too)
    int hdrMode = 0;             // 0 finished 16-bit results, else 32-bit float results
    CExposureSeries::SFusionSettings fusion;  // the run fuses full size whatever ePasses says
    QString fusionKernel;        // the fusion dock's kernel name (empty: the default operator)
    FusionParameterBlock fusionParameters{};  // its slider values
    SLoadOptions loadOptions;
    // A copy of the chosen preset; null saves the fused picture unfinished.
    std::shared_ptr<const CPostProcessing> preset;
    float luminanceR = 0.3333f;  // the options dialog's luminance weights
    float luminanceG = 0.3334f;
    float luminanceB = 0.3333f;
    SImageWriteSettings writer;  // the run fills pSeries and bPreviewMode per series
    QVector<SBatchRunSeries> series;
};

class CBatchRun : public QObject
{
    Q_OBJECT
public:
    explicit CBatchRun(SBatchRunSnapshot snapshot, QObject* parent = nullptr);
    // Requests a cancel and waits until the thread has ended (the series under way is
    // finished first).
    ~CBatchRun() override;
    CBatchRun(const CBatchRun&) = delete;
    CBatchRun& operator=(const CBatchRun&) = delete;

    // Starts the thread once; a second call does nothing.
    void Start();
    // Ends the run after the series under way (it is still saved). Any thread.
    void RequestCancel();
    bool IsCancelRequested() const { return m_bCancel.load(); }
    // True between Start and the end of the thread.
    bool IsRunning() const;
    // Waits for the thread; true when it has ended (or never started).
    bool Wait(unsigned long milliseconds = ULONG_MAX);

    // The clock the progress estimate reads, in milliseconds; set before Start (the
    // engine clock by default).
    void SetClock(std::function<double()> clock) { m_Clock = std::move(clock); }

    const SBatchRunSnapshot& Snapshot() const { return m_Snapshot; }

    // Held by the run around the calculation of each series; other users of the engine
    // and the post-processing work buffers during a run (the batch window's previews)
    // take it too.
    static QMutex& CalculationLock();

signals:
    void seriesStarted(int index);
    // The file written for series index (the name actually on disk).
    void seriesSaved(int index, const QString& path);
    // Series index produced no file; line is the reason, also posted in category 11 (level
    // 2, level 1 for a series whose files could not be loaded); empty after a failed
    // write, whose writer has posted its own line.
    void seriesSkipped(int index, const QString& line);
    // Series index has been dealt with (saved or skipped); the window takes it out of its
    // view. Series a cancelled run did not reach are not reported.
    void seriesDone(int index);
    // The line after each handled series ("3/10 abgeschlossen - ...").
    void progressLine(const QString& line);
    // The run has ended (emitted last, on the run's thread).
    void runFinished();

private:
    enum EOutcome { eSaved, eSkipped, eEngineCancelled };
    void Run();
    EOutcome ProcessSeries(int index);
    EOutcome Skip(int index, const QString& line, int level);

    SBatchRunSnapshot m_Snapshot;
    std::function<double()> m_Clock;
    std::atomic<bool> m_bCancel{false};
    QThread* m_pThread = nullptr;
};
