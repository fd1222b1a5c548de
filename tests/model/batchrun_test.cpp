// The batch run on its own thread: the shared focus series fused, finished and saved as the
// main window would, with the user's preview mode on; the collision rule on the name
// written; cancel and engine cancel; the progress line from injected times.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fixtures/mergerun.h"
#include "model/batchrun.h"
#include "model/options.h"
#include "model/postprocessing.h"
#include "modeltestsupport.h"
#include "postprocessingtestsupport.h"
#include "runtime/openclmanager.h"

namespace {

// Shots are loaded at a quarter of their pixels: the comparison needs no full photos.
constexpr double kScalePercent = 25.0;

// Turns the fixture's std::string paths for the set, found under the test data folder, into the
// QStringList a batch series takes.
QStringList SetFiles(mergerun::Set set)
{
    QStringList files;
    for (const std::string& f : mergerun::SetFiles(set, NEVKO_TESTDATA_DIR))
        files << QString::fromStdString(f);
    return files;
}

// A 16-bit RGB TIFF as read back: size and samples.
struct Tiff16 {
    // Both stay 0 when the file cannot be loaded or is not 16-bit RGB, and callers check width for
    // that.
    int width = 0, height = 0;
    std::vector<unsigned short> samples;
};

// Samples are stored as red, green, blue per pixel, scanline by scanline as FreeImage returns
// them. Both images are read the same way, so their order matches for the comparison.
Tiff16 ReadTiff16(const QString& path)
{
    Tiff16 t;
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!bitmap)
        return t;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        t.width = (int)FreeImage_GetWidth(bitmap);
        t.height = (int)FreeImage_GetHeight(bitmap);
        for (int y = 0; y < t.height; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, y));
            for (int x = 0; x < t.width; ++x) {
                t.samples.push_back(row[x].red);
                t.samples.push_back(row[x].green);
                t.samples.push_back(row[x].blue);
            }
        }
    }
    FreeImage_Unload(bitmap);
    return t;
}

// Compares only up to the shorter sample list and returns the largest absolute difference, or 0
// when either list is empty. Callers check the sizes separately.
int MaxDifference(const Tiff16& a, const Tiff16& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.samples.size() && i < b.samples.size(); ++i)
        worst = std::max(worst, std::abs((int)a.samples[i] - (int)b.samples[i]));
    return worst;
}

// What a run reported, recorded on the run's thread as each signal is emitted.
struct Reports {
    // Guards the lists, which the run's thread fills while the test thread may read them.
    QMutex mutex;
    std::vector<int> started, done;
    std::vector<std::pair<int, QString>> saved, skipped;
    QStringList lines;
    std::vector<int> finished;

    // DirectConnection runs each lambda on the emitting thread at emission time. The lists
    // therefore keep the exact order of the signals, e.g. done as {2, 1} when the run starts from
    // the last series.
    explicit Reports(CBatchRun& run)
    {
        const auto direct = Qt::DirectConnection;
        QObject::connect(&run, &CBatchRun::seriesStarted, &run, [this](int i) { Add(started, i); }, direct);
        QObject::connect(&run, &CBatchRun::seriesDone, &run, [this](int i) { Add(done, i); }, direct);
        QObject::connect(&run, &CBatchRun::seriesSaved, &run,
                         [this](int i, const QString& p) { Add(saved, std::make_pair(i, p)); }, direct);
        QObject::connect(&run, &CBatchRun::seriesSkipped, &run,
                         [this](int i, const QString& l) { Add(skipped, std::make_pair(i, l)); }, direct);
        QObject::connect(&run, &CBatchRun::progressLine, &run, [this](const QString& l) { Add(lines, l); }, direct);
        QObject::connect(&run, &CBatchRun::runFinished, &run, [this] { Add(finished, 1); }, direct);
    }
    template <typename List, typename Value>
    void Add(List& list, const Value& value)
    {
        QMutexLocker lock(&mutex);
        list.push_back(value);
    }
};

// Runs to the end; afterwards the reports are complete.
void RunToEnd(CBatchRun& run, Reports& reports)
{
    // Wait must return true and the run must have emitted runFinished exactly once. A failed
    // ASSERT only leaves this helper, so the calling test keeps running.
    run.Start();
    ASSERT_TRUE(run.Wait());
    ASSERT_FALSE(run.IsRunning());
    ASSERT_EQ(reports.finished.size(), 1u);
}

class BatchRun : public ::testing::Test {
protected:
    QTemporaryDir target;

    void SetUp() override
    {
        modeltest::EnsureApplication();
        ASSERT_TRUE(target.isValid());
        // The tests change these globals; they are saved here and restored in TearDown so one
        // test's settings do not carry into the next.
        m_SavedOptions = IExposure::sm_Options;
        m_SavedBatch = RZ_UI_GetIsBatchMode();
        m_SavedOutput = RZ_UI_GetShowExecuteKernelOutput();
        RZ_UI_SetIsBatchMode(1);
        RZ_UI_SetShowExecuteKernelOutput(0);
        // A cancel request left set would stop the run at once.
        RZ_UI_SetIsCalculatingCancelRequest(0);
        CPostProcessing::SetLauncher(nullptr);
        CPostProcessing::SetHost(nullptr);
    }
    void TearDown() override
    {
        // Drops the static post-processing buffer that FuseAndFinishDirectly initialises.
        CPostProcessing::DeleteBuffer();
        IExposure::sm_Options = m_SavedOptions;
        RZ_UI_SetIsBatchMode(m_SavedBatch);
        RZ_UI_SetShowExecuteKernelOutput(m_SavedOutput);
        // Cleared again because the engine-cancel test sets it from the run's thread.
        RZ_UI_SetIsCalculatingCancelRequest(0);
    }

    SBatchRunSnapshot Snapshot(const QString& extension) const
    {
        SBatchRunSnapshot s;
        s.targetFolder = target.path();
        s.extension = extension;
        // Each batch series here loads as an alignment group at 25 percent, with the Brighten
        // preset and the current luminance weights, the same way FuseAndFinishDirectly loads its
        // set.
        s.loadOptions.alignmentGroup = true;
        s.loadOptions.scalePercent = kScalePercent;
        s.preset = pptest::Brighten();
        s.luminanceR = IExposure::sm_Options.fLuminanceR;
        s.luminanceG = IExposure::sm_Options.fLuminanceG;
        s.luminanceB = IExposure::sm_Options.fLuminanceB;
        return s;
    }

    // The set fused and finished on this thread as the main window does, saved as 16-bit
    // TIFF at path.
    static bool FuseAndFinishDirectly(mergerun::Set set, const QString& path)
    {
        // Runs the main window's steps on the test's thread. It loads the set into a series and
        // builds a CPostProcessing from the Brighten preset bound to that series. It then
        // initialises the shared buffer from the series' pixels at full width and height,
        // processes it, and writes the result via SaveImageFile with the master shot's path.
        std::unique_ptr<CExposureSeries> series = mergerun::NewSeries(set, kScalePercent);
        mergerun::AddSet(set, NEVKO_TESTDATA_DIR, *series);
        const int w = (int)series->m_uiWidth, h = (int)series->m_uiHeight;
        // A failed load leaves no buffer or a zero size. Returning false makes the caller's ASSERT
        // fail instead of processing nothing.
        if (!series->m_pBuffer || w <= 0 || h <= 0)
            return false;
        CPostProcessing preset(*pptest::Brighten());
        preset.SetAccordingExposureSeries(series.get());
        if (!CPostProcessing::InitBuffer(series->m_pBuffer, QSize(w, h), QSize(w, h), false))
            return false;
        preset.Process((unsigned)w, (unsigned)h, false);
        SImageWriteSettings writer;
        writer.pSeries = series.get();
        return SaveImageFile(path, CPostProcessing::GetBuffer(), 100, false, w, h,
                             series->m_pMaster->m_strFilePath, nullptr, writer);
    }

private:
    SExposureOptions m_SavedOptions;
    int m_SavedBatch = 0, m_SavedOutput = 0;
};

// Launches on another thread than the test's that saw the preview flag off.
std::atomic<int> s_WorkerLaunches{0};
// These are atomics because the observer runs on the run's thread while the test reads them.
std::atomic<int> s_FlagOffOnWorker{0};
// Set before each run so the observers can tell launches on the test thread from those on the
// run's thread.
Qt::HANDLE s_TestThread = nullptr;

void WatchPreviewFlag(const char*, const RZ_Params*, void*)
{
    // Launches on the test's own thread are not counted.
    if (QThread::currentThreadId() == s_TestThread)
        return;
    ++s_WorkerLaunches;
    const COptions* options = COptions::getInstancePtr();
    // The flag counts as off if either the exposure options or the options instance, when present,
    // has it off.
    if (!IExposure::sm_Options.bPreviewMode || (options && !options->m_bPreviewMode.load()))
        ++s_FlagOffOnWorker;
}

TEST_F(BatchRun, SeriesMatchTheDirectFusionAtFullSizeWithPreviewModeOnAndNoNameIsReused)
{
    // An earlier result under the pcb series' title keeps its name and content.
    {
        QFile f(target.path() + "/pcb.tiff");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier");
    }
    // Preview mode is turned on in both places the observer checks.
    IExposure::sm_Options.bPreviewMode = true;
    COptions* options = COptions::getInstancePtr();
    if (options)
        options->m_bPreviewMode = true;

    SBatchRunSnapshot snapshot = Snapshot(".tiff");
    snapshot.series = {{SetFiles(mergerun::Set::FocusPcbAligned), "pcb"},
                       {SetFiles(mergerun::Set::FocusRingAligned), "ring"}};
    CBatchRun run(snapshot);
    Reports reports(run);
    s_TestThread = QThread::currentThreadId();
    s_WorkerLaunches = 0;
    s_FlagOffOnWorker = 0;
    // Installed only for this run and removed right after, so later launches are not observed.
    OpenCLManager::SetLaunchObserver(&WatchPreviewFlag, nullptr);
    RunToEnd(run, reports);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);

    // The user's preview mode stayed on throughout the run and afterwards.
    EXPECT_GT(s_WorkerLaunches.load(), 0);
    // At least one launch happened on the run's thread, and none of them saw preview mode off.
    EXPECT_EQ(s_FlagOffOnWorker.load(), 0);
    EXPECT_TRUE(IExposure::sm_Options.bPreviewMode);
    if (options) {
        EXPECT_TRUE(options->m_bPreviewMode.load());
    }

    EXPECT_TRUE(reports.skipped.empty());
    // The last series first; pcb beside the name already taken.
    const std::vector<std::pair<int, QString>> expectedSaves = {
        {1, target.path() + "/ring.tiff"}, {0, target.path() + "/pcb_0.tiff"}};
    // Index 1, the ring series, is saved first under its free name. pcb.tiff is taken, so the pcb
    // series gets pcb_0.tiff and the earlier file keeps its content.
    EXPECT_EQ(reports.saved, expectedSaves);
    QFile earlier(target.path() + "/pcb.tiff");
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));

    const struct {
        mergerun::Set set;
        const char* batchFile;
    } cases[] = {{mergerun::Set::FocusPcbAligned, "pcb_0.tiff"},
                 {mergerun::Set::FocusRingAligned, "ring.tiff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batchFile);
        const QString direct = target.path() + "/direct.tiff";
        // Removed so each case's direct save starts with no file at that path.
        QFile::remove(direct);
        ASSERT_TRUE(FuseAndFinishDirectly(c.set, direct));
        const Tiff16 expected = ReadTiff16(direct);
        const Tiff16 actual = ReadTiff16(target.path() + "/" + c.batchFile);
        ASSERT_GT(expected.width, 0);
        // Full size: the direct fusion ran with the preview flag off.
        EXPECT_EQ(actual.width, expected.width);
        EXPECT_EQ(actual.height, expected.height);
        ASSERT_EQ(actual.samples.size(), expected.samples.size());
        // Allows a difference of at most 1 in any 16-bit sample between the batch result and the
        // direct result.
        EXPECT_LE(MaxDifference(actual, expected), 1);
    }
}

TEST_F(BatchRun, CancelDuringTheSecondOfThreeSavesItAndStops)
{
    SBatchRunSnapshot snapshot = Snapshot(".tiff");
    const QStringList ring = SetFiles(mergerun::Set::FocusRingAligned);
    // Three series of the same files; the run takes them in the order 2, 1, 0.
    snapshot.series = {{ring, "a"}, {ring, "b"}, {ring, "c"}};
    CBatchRun run(snapshot);
    // Pressed while the second series (index 1: the run starts at the last) is under way.
    QObject::connect(
        &run, &CBatchRun::seriesStarted, &run,
        [&run](int index) {
            // Requested on the run's thread when series 1 starts, so the cancel arrives while that
            // series is under way.
            if (index == 1)
                run.RequestCancel();
        },
        Qt::DirectConnection);
    Reports reports(run);
    RunToEnd(run, reports);

    // Series 1 is finished and saved despite the cancel, and then the run stops: a.tiff is never
    // written and only two progress lines appear.
    EXPECT_EQ(reports.done, (std::vector<int>{2, 1}));
    EXPECT_TRUE(QFile::exists(target.path() + "/c.tiff"));
    EXPECT_TRUE(QFile::exists(target.path() + "/b.tiff"));
    EXPECT_FALSE(QFile::exists(target.path() + "/a.tiff"));
    ASSERT_EQ(reports.lines.size(), 2);
    EXPECT_TRUE(reports.lines.at(1).startsWith("2/3 abgeschlossen"));
}

// Sets the engine's cancel request at the first launch on the run's thread.
void CancelEngineOnWorker(const char*, const RZ_Params*, void*)
{
    // Every launch on the run's thread sets the request; after the first launch it is already set.
    if (QThread::currentThreadId() != s_TestThread)
        RZ_UI_SetIsCalculatingCancelRequest(1);
}

TEST_F(BatchRun, EngineCancelMidFusionWritesNoFileAndEndsTheRun)
{
    SBatchRunSnapshot snapshot = Snapshot(".tiff");
    const QStringList ring = SetFiles(mergerun::Set::FocusRingAligned);
    snapshot.series = {{ring, "first"}, {ring, "second"}};
    CBatchRun run(snapshot);
    Reports reports(run);
    s_TestThread = QThread::currentThreadId();
    OpenCLManager::SetLaunchObserver(&CancelEngineOnWorker, nullptr);
    RunToEnd(run, reports);
    OpenCLManager::SetLaunchObserver(nullptr, nullptr);

    // Only series 1, the first the run takes, ever starts. It reports done but saves nothing, and
    // the target folder stays empty, so the cancel ended the whole run rather than just that
    // series.
    EXPECT_EQ(reports.started, (std::vector<int>{1}));
    EXPECT_EQ(reports.done, (std::vector<int>{1}));
    EXPECT_TRUE(reports.saved.empty());
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(BatchRun, ProgressLineEstimatesFromInjectedTimes)
{
    // Series whose files are missing are handled at once; the injected clock makes each
    // take `step` milliseconds.
    const struct {
        int series;
        double step;
        int line;  // which progress line, from 0
        const char* text;
    } cases[] = {
        {10, 30000.0, 2, "3/10 abgeschlossen - geschätze Restzeit: 3 Minuten 30 Sekunden"},
        {2, 60000.0, 0, "1/2 abgeschlossen - geschätze Restzeit: 1 Minute "},
        {2, 59900.0, 0, "1/2 abgeschlossen - geschätze Restzeit: 59 Sekunden"},
        {2, 59900.0, 1, "2/2 abgeschlossen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SBatchRunSnapshot snapshot = Snapshot(".tiff");
        // Every series points at the same absent file, so each one is skipped at once but still
        // yields a progress line.
        for (int i = 0; i < c.series; ++i)
            snapshot.series.push_back({{target.path() + "/missing.jpg"}, QString("s%1").arg(i)});
        CBatchRun run(snapshot);
        // Each reading advances by the step: the start and the end of a series lie one
        // step apart.
        double now = 0.0;
        const double step = c.step;
        // With 10 series at 30000 ms, the third line follows 3 finished series; 7 remain, and 7 ×
        // 30 s gives 3 minutes 30 seconds. With 59900 ms, the one remaining series takes 59.9 s
        // and is shown as 59 seconds, so seconds are cut off, not rounded. The last line carries
        // no estimate.
        run.SetClock([&now, step] { return now += step; });
        Reports reports(run);
        RunToEnd(run, reports);
        // One progress line and one skip report per series.
        ASSERT_EQ(reports.lines.size(), c.series);
        EXPECT_EQ(reports.lines.at(c.line), QString::fromUtf8(c.text));
        ASSERT_EQ((int)reports.skipped.size(), c.series);
        EXPECT_EQ(reports.skipped.front().second,
                  QString::fromUtf8("Belichtungsreihe konnte nicht geladen werden."));
    }
}

TEST_F(BatchRun, FloatResultIsWrittenAsTifBesideAnEarlierOne)
{
    QFile earlier(target.path() + "/r.tif");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    // Closed so the same object can reopen the file for reading after the run.
    earlier.close();
    // With hdrMode 1 and the .tif32 choice, the file is written with the .tif ending, so the taken
    // r.tif leads to r_0.tif.
    SBatchRunSnapshot snapshot = Snapshot(".tif32");
    snapshot.hdrMode = 1;
    snapshot.series = {{SetFiles(mergerun::Set::FocusRingAligned), "r"}};
    CBatchRun run(snapshot);
    Reports reports(run);
    RunToEnd(run, reports);

    const QString path = target.path() + "/r_0.tif";
    EXPECT_EQ(reports.saved, (std::vector<std::pair<int, QString>>{{0, path}}));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    // FIT_RGBF means the saved samples are float RGB rather than 16-bit.
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
    FreeImage_Unload(bitmap);
}

}  // namespace
