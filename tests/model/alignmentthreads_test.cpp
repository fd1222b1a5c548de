/*
 * Tests the alignment job scheduler by queueing CAlignmentThread jobs of one kind each with
 * Enqueue, filling their fields, and running them with Process. Process runs the jobs in waves no
 * larger than Limit. Most kinds are checked against the direct engine call the job stands for, on
 * private buffers. EventLog hooks each job's start and finish signals to record order and overlap.
 * The JobThreads fixture restores three global engine modes after every test, because the
 * scheduler, the brush jobs and the raw-buffer jobs read those modes.
 */
#include "model/alignmentthreads.h"

#include "engine/RZ_calc.h"
#include "engine/RZ_kernels.h"
#include "kit/rawbufferfile.h"
#include "model/exposure.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Start and finish events of the jobs of one scheduler, recorded on the job threads.
class EventLog
{
public:
    // One signal as seen by the log: the job's index and whether it was a start or a finish.
    struct Event {
        int job;
        bool start;
    };

    // The direct connections run the lambdas on the job's own thread when it starts and finishes.
    // No event loop is needed, and the order of events matches the real order.
    void Watch(CAlignmentThread* job, int index)
    {
        QObject::connect(job, &QThread::started, job, [this, index] { Add(index, true); },
                         Qt::DirectConnection);
        QObject::connect(job, &QThread::finished, job, [this, index] { Add(index, false); },
                         Qt::DirectConnection);
    }

    // Returns a copy taken under the lock, so the caller can read it while jobs may still add
    // events.
    std::vector<Event> Events() const
    {
        QMutexLocker lock(&m_Mutex);
        return m_Events;
    }
    // Highest number of jobs that were started but not yet finished at any one time, counted from
    // the events.
    int MaxRunning() const { return m_iMaxRunning; }

    // Position of the (first) start or finish event of a job; -1 when there is none.
    static int Position(const std::vector<Event>& events, int job, bool start)
    {
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].job == job && events[i].start == start)
                return (int)i;
        return -1;
    }

private:
    // Appends the event and keeps a running count under one lock, so the count and the maximum
    // stay consistent across threads.
    void Add(int index, bool start)
    {
        QMutexLocker lock(&m_Mutex);
        m_Events.push_back({index, start});
        m_iRunning += start ? 1 : -1;
        if (m_iRunning > m_iMaxRunning)
            m_iMaxRunning = m_iRunning;
    }

    // Mutable so that the const Events method can take the lock.
    mutable QMutex m_Mutex;
    std::vector<Event> m_Events;
    int m_iRunning = 0;
    int m_iMaxRunning = 0;
};

class JobThreads : public ::testing::Test
{
protected:
    // The engine is initialised once for the whole suite.
    static void SetUpTestSuite() { RZ_UI_Init("", 4); }
    void SetUp() override
    {
        // Saves the three global modes that tests change, so TearDown can put them back for later
        // tests.
        m_iMultithreading = RZ_UI_GetUseMultithreadingMode();
        m_iPanorama = RZ_UI_GetPainterPanoramaMode();
        m_iCompression = RZ_UI_GetBufferCompressionMode();
    }
    void TearDown() override
    {
        RZ_UI_SetUseMultithreadingMode(m_iMultithreading);
        RZ_UI_SetPainterPanoramaMode(m_iPanorama);
        RZ_UI_SetBufferCompressionMode(m_iCompression);
    }

    int m_iMultithreading = 1;
    int m_iPanorama = 0;
    int m_iCompression = 0;
};

// Deterministic signed map: entry i is (i*977 mod 60000) - 30000, so entry 1 is -29023. Every call
// gives the same values, so a fresh map serves as an unchanged reference.
std::vector<short> RampMap(int w, int h)
{
    std::vector<short> map((size_t)w * h);
    for (size_t i = 0; i < map.size(); ++i)
        map[i] = (short)((int)(i * 977 % 60000) - 30000);
    return map;
}

}  // namespace

TEST_F(JobThreads, WithoutMultithreadingJobsRunOneAfterAnotherInListOrder)
{
    // With multithreading off, the limit is 1 even though 8 is requested.
    RZ_UI_SetUseMultithreadingMode(0);
    CAlignmentScheduler scheduler(8);
    EXPECT_EQ(scheduler.Limit(), 1);
    EventLog log;
    for (int i = 0; i < 5; ++i)
        log.Watch(scheduler.Enqueue(eJobNone), i);
    scheduler.Process();

    const std::vector<EventLog::Event> events = log.Events();
    // Five jobs give ten events, which must alternate as start i, finish i, in the order the jobs
    // were queued.
    ASSERT_EQ(events.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(events[2 * i].job, i);
        EXPECT_TRUE(events[2 * i].start);
        EXPECT_EQ(events[2 * i + 1].job, i);
        EXPECT_FALSE(events[2 * i + 1].start);
    }
    EXPECT_EQ(log.MaxRunning(), 1);
    EXPECT_TRUE(scheduler.AllFinished());
}

TEST_F(JobThreads, FortyJobsRunAsAWaveOf32ThenAWaveOf8)
{
    RZ_UI_SetUseMultithreadingMode(1);
    // A requested limit of 0 with multithreading on gives a limit of 32.
    CAlignmentScheduler scheduler(0);
    EXPECT_EQ(scheduler.Limit(), 32);
    // The setting is read at construction only.
    RZ_UI_SetUseMultithreadingMode(0);
    // Each job blurs its own map, so the jobs of a wave overlap in time.
    RZ_Params params;
    // The parameter record is zeroed and only the radius and passes are set, as in the blur test.
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 8.f;
    params.p[1][0] = 2.f;
    const int w = 160, h = 120;
    std::vector<std::vector<short>> maps(40, RampMap(w, h));
    EventLog log;
    for (int i = 0; i < 40; ++i) {
        CAlignmentThread* job = scheduler.Enqueue(eJobSignedBlur);
        job->m_pMap = maps[i].data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pBlurParams = &params;
        log.Watch(job, i);
    }
    scheduler.Process();

    const std::vector<EventLog::Event> events = log.Events();
    ASSERT_EQ(events.size(), 80u);
    EXPECT_LE(log.MaxRunning(), 32);
    // Every job of the second wave must start after the last job of the first wave has finished.
    // Without that rule, a freed slot could start job 32 early.
    int lastFirstWaveFinish = -1;
    for (int i = 0; i < 32; ++i)
        lastFirstWaveFinish = std::max(lastFirstWaveFinish, EventLog::Position(events, i, false));
    for (int i = 32; i < 40; ++i)
        EXPECT_GT(EventLog::Position(events, i, true), lastFirstWaveFinish) << "job " << i;
    // Each of the 40 jobs must start exactly once.
    for (int i = 0; i < 40; ++i) {
        int starts = 0;
        for (const EventLog::Event& e : events)
            starts += (e.job == i && e.start) ? 1 : 0;
        EXPECT_EQ(starts, 1) << "job " << i;
    }
}

TEST_F(JobThreads, EmptySchedulerAndRepeatedProcessRunEveryJobOnce)
{
    // An empty scheduler counts as finished both before and after Process.
    CAlignmentScheduler empty(4);
    EXPECT_TRUE(empty.AllFinished());
    empty.Process();
    EXPECT_TRUE(empty.AllFinished());

    CAlignmentScheduler scheduler(4);
    EventLog log;
    for (int i = 0; i < 3; ++i)
        log.Watch(scheduler.Enqueue(eJobNone), i);
    EXPECT_FALSE(scheduler.AllFinished());
    scheduler.Process();
    scheduler.Process();
    // Two Process calls on three jobs give six events, so jobs that already ran are not started
    // again.
    EXPECT_EQ(log.Events().size(), 6u);

    // A job queued after a Process runs in the next one; the others do not run again.
    log.Watch(scheduler.Enqueue(eJobNone), 3);
    scheduler.Process();
    const std::vector<EventLog::Event> events = log.Events();
    ASSERT_EQ(events.size(), 8u);
    // Only the new job produces events 6 and 7.
    EXPECT_EQ(events[6].job, 3);
    EXPECT_EQ(events[7].job, 3);

    scheduler.DestroyThreads();
    EXPECT_TRUE(scheduler.Jobs().isEmpty());
}

TEST_F(JobThreads, EnqueuedJobHasTheDefaultFields)
{
    CAlignmentScheduler scheduler(1);
    CAlignmentThread* job = scheduler.Enqueue(eJobBrushPaint);
    EXPECT_EQ(job->m_eType, eJobBrushPaint);
    EXPECT_EQ(job->m_iResult, 0);
    EXPECT_EQ(job->m_iIndex, -1);
    EXPECT_FLOAT_EQ(job->m_fOut2, 1.f);
    EXPECT_FLOAT_EQ(job->m_fStrength, 0.5f);
    EXPECT_FLOAT_EQ(job->m_fTarget1, 0.5f);
    EXPECT_FLOAT_EQ(job->m_fTarget2, 0.5f);
    EXPECT_FLOAT_EQ(job->m_fBrushRadius, 1.f);
    EXPECT_FLOAT_EQ(job->m_fBrushStrength, 0.f);
    EXPECT_EQ(job->m_pExposure, nullptr);
    EXPECT_EQ(job->m_pMap, nullptr);
}

// None of these kinds may touch the map or overwrite the preset result 7.
TEST_F(JobThreads, UnknownAndEmptyKindsFinishWithoutEffect)
{
    CAlignmentScheduler scheduler(1);
    std::vector<short> map = RampMap(16, 16);
    const std::vector<short> before = map;
    for (int kind : {0, 33, 100, -1}) {
        CAlignmentThread* job = scheduler.Enqueue((EAlignmentType)kind);
        job->m_pMap = map.data();
        job->m_iWidth = job->m_iHeight = 16;
        job->m_iResult = 7;
    }
    scheduler.Process();
    EXPECT_TRUE(scheduler.AllFinished());
    for (CAlignmentThread* job : scheduler.Jobs())
        EXPECT_EQ(job->m_iResult, 7);
    EXPECT_EQ(map, before);
}

// Brush jobs on several maps at once paint exactly what the direct calls paint, also in
// panorama mode (the dab is repeated one map width to the left and to the right).
TEST_F(JobThreads, BrushJobsMatchTheDirectCalls)
{
    const int w = 40, h = 30;
    for (int panorama : {0, 1}) {
        RZ_UI_SetPainterPanoramaMode(panorama);
        RZ_UI_SetUseMultithreadingMode(1);
        CAlignmentScheduler scheduler(0);
        std::vector<std::vector<short>> viaJobs, direct;
        for (int i = 0; i < 6; ++i) {
            viaJobs.push_back(RampMap(w, h));
            direct.push_back(RampMap(w, h));
        }
        for (int i = 0; i < 6; ++i) {
            // Odd maps get a smoothing dab and even maps a paint dab. Each map gets its own
            // centre, from (2.5, 3) on map 0 up to (32.5, 23) on map 5.
            const bool smooth = (i % 2) == 1;
            const float x = 2.5f + 6.f * i, y = 3.f + 4.f * i, radius = 5.5f, strength = 0.4f;
            CAlignmentThread* job = scheduler.Enqueue(smooth ? eJobBrushSmooth : eJobBrushPaint);
            job->m_pMap = viaJobs[i].data();
            job->m_iWidth = w;
            job->m_iHeight = h;
            job->m_fBrushX = x;
            job->m_fBrushY = y;
            job->m_fBrushRadius = radius;
            job->m_fBrushStrength = strength;

            short* m = direct[i].data();
            if (smooth) {
                RZ_UI_BrushSmooth(w, h, m, x, y, radius);
                if (panorama) {
                    RZ_UI_BrushSmooth(w, h, m, x - w, y, radius);
                    RZ_UI_BrushSmooth(w, h, m, x + w, y, radius);
                }
            } else {
                RZ_UI_BrushPaint(w, h, m, x, y, radius, strength);
                if (panorama) {
                    RZ_UI_BrushPaint(w, h, m, x - w, y, radius, strength);
                    RZ_UI_BrushPaint(w, h, m, x + w, y, radius, strength);
                }
            }
        }
        scheduler.Process();
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(viaJobs[i], direct[i]) << "map " << i << ", panorama " << panorama;
            // Each dab must change its map, so the equality above does not hold just because
            // nothing happened.
            EXPECT_NE(viaJobs[i], RampMap(w, h)) << "map " << i;
        }
    }
}

// Weight-map blur jobs (one per map, sharing one parameter record) and signed in-place
// blur jobs give the direct calls' result and code.
TEST_F(JobThreads, BlurJobsMatchTheDirectCalls)
{
    const int w = 37, h = 23;
    RZ_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 6.f;  // radius
    params.p[1][0] = 2.f;  // passes

    std::vector<unsigned short> source((size_t)w * h);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (unsigned short)(i * 7919 % 65536);
    std::vector<unsigned short> expected(source.size());
    // The direct call supplies both the expected pixels and the expected return code for every
    // weight-blur job.
    const int expectedCode = RZ_calcPixelHDRlinBlurHorVer(w, h, source.data(), expected.data(),
                                                          2, 2, &params);

    CAlignmentScheduler scheduler(0);
    std::vector<std::vector<unsigned short>> targets(4, std::vector<unsigned short>(source.size()));
    for (auto& target : targets) {
        CAlignmentThread* job = scheduler.Enqueue(eJobWeightBlur);
        job->m_pBuffer1 = source.data();
        job->m_pBuffer2 = target.data();
        job->m_iWidth = w;
        job->m_iHeight = h;
        job->m_pBlurParams = &params;
        // The preset 99 must be replaced by the engine's code.
        job->m_iResult = 99;
    }
    std::vector<short> signedMap = RampMap(w, h), signedExpected = RampMap(w, h);
    // The reference signed blur runs in place, with source and destination the same buffer, just
    // as the job is expected to do.
    RZ_BlurSignedShortBuffer(w, h, signedExpected.data(), signedExpected.data(), 2, 2, &params);
    CAlignmentThread* signedJob = scheduler.Enqueue(eJobSignedBlur);
    signedJob->m_pMap = signedMap.data();
    signedJob->m_iWidth = w;
    signedJob->m_iHeight = h;
    signedJob->m_pBlurParams = &params;

    // A missing record reports the engine's code.
    CAlignmentThread* noParams = scheduler.Enqueue(eJobWeightBlur);
    noParams->m_pBuffer1 = source.data();
    noParams->m_pBuffer2 = targets[0].data();
    noParams->m_iWidth = w;
    noParams->m_iHeight = h;

    scheduler.Process();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(targets[i], expected) << "map " << i;
        // Jobs() keeps the order of enqueueing, so indices 0 to 3 are the four weight-blur jobs.
        EXPECT_EQ(scheduler.Jobs()[i]->m_iResult, expectedCode);
    }
    EXPECT_EQ(signedMap, signedExpected);
    EXPECT_EQ(noParams->m_iResult, RZ_ERR_NOBUFFER);
}

TEST_F(JobThreads, SaveBuffersOfASyntheticExposureWritesOnlyTheManualMap)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    RZ_UI_SetBufferCompressionMode(0);
    const int w = 5, h = 4;
    CExposure exposure;
    exposure.m_uiWidth = w;
    exposure.m_uiHeight = h;
    exposure.m_bSynthetic = true;
    // The exposure's own manual map buffer is replaced with one of w*h shorts that holds known
    // values.
    std::free(exposure.m_pManualWeightMap);
    exposure.m_pManualWeightMap = (short*)std::malloc((size_t)w * h * sizeof(short));
    const std::vector<short> manual = RampMap(w, h);
    std::memcpy(exposure.m_pManualWeightMap, manual.data(), manual.size() * sizeof(short));

    const QString colour = dir.filePath("CMap0000.dat"), map = dir.filePath("MWMap0000.dat");
    CAlignmentScheduler scheduler(1);
    CAlignmentThread* save = scheduler.Enqueue(eJobSaveBuffers);
    save->m_pExposure = &exposure;
    save->m_sFile1 = colour;
    save->m_sFile2 = map;
    CAlignmentThread* failing = scheduler.Enqueue(eJobSaveBuffers);
    failing->m_pExposure = &exposure;
    // The folder "missing" is never created, so this save cannot open its files and must report 1.
    failing->m_sFile1 = dir.filePath("missing/CMap0001.dat");
    failing->m_sFile2 = dir.filePath("missing/MWMap0001.dat");
    scheduler.Process();
    EXPECT_EQ(save->m_iResult, 0);
    EXPECT_FALSE(QFile::exists(colour));
    EXPECT_TRUE(QFile::exists(map));
    EXPECT_EQ(failing->m_iResult, 1);

    // Loading it back restores the manual map.
    std::memset(exposure.m_pManualWeightMap, 0, manual.size() * sizeof(short));
    CAlignmentScheduler loader(1);
    CAlignmentThread* load = loader.Enqueue(eJobLoadBuffers);
    load->m_pExposure = &exposure;
    load->m_sFile1 = colour;
    load->m_sFile2 = map;
    loader.Process();
    EXPECT_EQ(0, std::memcmp(exposure.m_pManualWeightMap, manual.data(),
                             manual.size() * sizeof(short)));
}

// Raw buffer jobs write and read back a buffer, packed or not; a failed write sets bit 0
// of the result on top of what the caller put there.
TEST_F(JobThreads, RawBufferJobsRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int w = 9, h = 7, bpp = 6;
    std::vector<unsigned char> data((size_t)w * h * bpp);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (unsigned char)(i * 31 + 5);

    for (int compression : {0, 1}) {
        // The compression mode is global and read by the jobs, so each pass writes its file in a
        // different form.
        RZ_UI_SetBufferCompressionMode(compression);
        const QString path = dir.filePath(QString("raw%1.dat").arg(compression));
        CAlignmentScheduler saver(0);
        CAlignmentThread* save = saver.Enqueue(eJobSaveRaw);
        save->m_pData = data.data();
        save->m_iWidth = w;
        save->m_iHeight = h;
        save->m_iBytesPerPixel = bpp;
        save->m_sFile3 = path;
        CAlignmentThread* bad = saver.Enqueue(eJobSaveRaw);
        bad->m_pData = data.data();
        bad->m_iWidth = w;
        bad->m_iHeight = h;
        bad->m_iBytesPerPixel = bpp;
        bad->m_sFile3 = dir.filePath("missing/raw.dat");
        // A preset of 4 plus the failure bit gives the expected 5.
        bad->m_iResult = 4;
        saver.Process();
        EXPECT_EQ(save->m_iResult, 0);
        // The good save must report 0. The bad save has the failure bit added to its preset 4.
        EXPECT_EQ(bad->m_iResult, 5);

        std::vector<unsigned char> back(data.size(), 0);
        CAlignmentScheduler loader(0);
        CAlignmentThread* load = loader.Enqueue(eJobLoadRaw);
        load->m_pData = back.data();
        load->m_iWidth = w;
        load->m_iHeight = h;
        load->m_iBytesPerPixel = bpp;
        load->m_sFile3 = path;
        loader.Process();
        EXPECT_EQ(back, data) << "compression " << compression;
    }
}

// Band jobs without a record and alignment jobs without buffers finish with the engine's
// codes and leave the rectangle at the full picture.
TEST_F(JobThreads, AlignmentJobsWithoutBuffersReportTheStageCode)
{
    CAlignmentScheduler scheduler(0);
    for (EAlignmentType kind : {eJobShift, eJobRotation, eJobZoom, eJobRotateThenShift,
                                eJobShiftThenRotate, eJobDetail, eJobMicroDetail}) {
        CAlignmentThread* job = scheduler.Enqueue(kind);
        job->m_iWidth = 20;
        job->m_iHeight = 10;
        // A rectangle of -3 on every side shows whether the job resets it to the full 20x10
        // picture.
        job->m_iLeft = job->m_iTop = job->m_iRight = job->m_iBottom = -3;
    }
    for (EAlignmentType kind : {eJobFusionBand, eJobNormaliseBand, eJobLuminanceBand,
                                eJobDepthBand}) {
        CAlignmentThread* job = scheduler.Enqueue(kind);
        // Band jobs get only a row range, 0 to 10, and are expected to finish with result 0.
        job->m_iFirstRow = 0;
        job->m_iEndRow = 10;
    }
    scheduler.Process();
    for (CAlignmentThread* job : scheduler.Jobs()) {
        switch (job->m_eType) {
        case eJobShift:
        case eJobRotation:
        case eJobZoom:
        case eJobRotateThenShift:
        case eJobShiftThenRotate:
            EXPECT_NE(job->m_iResult, 0) << "kind " << job->m_eType;
            EXPECT_EQ(job->m_iLeft, 0) << "kind " << job->m_eType;
            EXPECT_EQ(job->m_iTop, 0);
            EXPECT_EQ(job->m_iRight, 20);
            EXPECT_EQ(job->m_iBottom, 10);
            break;
        case eJobDetail:
        case eJobMicroDetail:
            EXPECT_NE(job->m_iResult, 0) << "kind " << job->m_eType;
            break;
        default:
            EXPECT_EQ(job->m_iResult, 0) << "kind " << job->m_eType;
            break;
        }
    }
}

namespace {

// A picture of soft blobs (enough structure for the level maps), RGB16.
std::vector<unsigned short> BlobPicture(int w, int h)
{
    std::vector<float> v((size_t)w * h, 0.3f);
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (float)((seed >> 8) & 0xffff) / 65535.f;
    };
    for (int b = 0; b < 40; ++b) {
        const float cx = next() * w, cy = next() * h, r = 4.f + next() * 12.f;
        const float a = next() - 0.5f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (r * r);
                if (d2 < 9.f)
                    v[(size_t)y * w + x] += a * std::exp(-d2);
            }
    }
    std::vector<unsigned short> p((size_t)w * h * 3);
    for (size_t i = 0; i < v.size(); ++i) {
        const float c = std::min(0.98f, std::max(0.02f, v[i])) * 65535.f;
        p[i * 3] = (unsigned short)c;
        p[i * 3 + 1] = (unsigned short)(c * 0.9f);
        p[i * 3 + 2] = (unsigned short)(c * 0.8f);
    }
    return p;
}

}  // namespace

// A shift job aligns its image (m_pBuffer1) to the reference (m_pBuffer2) exactly as the
// direct stage call does: same code, congruences, rectangle and pixels.
TEST_F(JobThreads, ShiftJobMatchesTheDirectStage)
{
    const int w = 160, h = 120;
    const std::vector<unsigned short> master = BlobPicture(w, h);
    std::vector<unsigned short> image(master.size());
    // Each image pixel (x, y) copies the master pixel at (x-3, y+2), clamped to the border, so the
    // image is a shifted copy of the master.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[((size_t)y * w + x) * 3 + c] =
                    master[((size_t)std::min(h - 1, std::max(0, y + 2)) * w +
                            std::min(w - 1, std::max(0, x - 3))) * 3 + c];
    std::vector<unsigned char> ref((size_t)w * h), temp((size_t)w * h);
    // The reference bitmap is built from the master and smoothed once. The direct call and the job
    // both receive this same buffer.
    RZ_convertToMTB(master.data(), ref.data(), w, h, nullptr, nullptr, nullptr);
    RZ_smoothMTB(2, w, h, ref.data(), temp.data());

    std::vector<unsigned short> direct = image;
    float before = 0.f, after = 1.f;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const int code = RZ_UI_buildAlignmentScroll(nullptr, master.data(), direct.data(), w, h,
                                                &before, 0.5f, 1.f, &after, &x0, &y0, &x1, &y1,
                                                ref.data());
    ASSERT_EQ(code, 0);
    // The direct alignment must change the pixels, so matching them later shows that the job
    // really moved the image.
    ASSERT_NE(direct, image);

    std::vector<unsigned short> viaJob = image;
    // The job needs a work buffer whose size comes from the engine for this picture size.
    std::vector<unsigned char> work(RZ_AlignWorkBufferSize(w, h));
    CAlignmentScheduler scheduler(0);
    CAlignmentThread* job = scheduler.Enqueue(eJobShift);
    job->m_pData = work.data();
    job->m_pBuffer1 = viaJob.data();
    // The job field takes a non-const pointer, but the master is only read as the reference.
    job->m_pBuffer2 = const_cast<unsigned short*>(master.data());
    job->m_pExtra = ref.data();
    job->m_iWidth = w;
    job->m_iHeight = h;
    // These values are the same 0.5 and 1 passed to the direct call. The job must return its
    // before and after figures in m_fOut1 and m_fOut2.
    job->m_fValue1 = 0.5f;
    job->m_fValue2 = 1.f;
    scheduler.Process();
    EXPECT_EQ(job->m_iResult, code);
    EXPECT_FLOAT_EQ(job->m_fOut1, before);
    EXPECT_FLOAT_EQ(job->m_fOut2, after);
    EXPECT_EQ(job->m_iLeft, x0);
    EXPECT_EQ(job->m_iTop, y0);
    EXPECT_EQ(job->m_iRight, x1);
    EXPECT_EQ(job->m_iBottom, y1);
    EXPECT_EQ(viaJob, direct);
}
