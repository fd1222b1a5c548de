// Parallel image loader (see imageloader.h).
#include "model/imageloader.h"

#include <QCoreApplication>

#include <cstdio>

#include "engine/RZ_calc.h"
#include "model/exposure.h"
#include "model/imagedecoder.h"
#include "model/imagefileinput.h"
#include "runtime/hdrprogresswindow.h"
#include "platform/platform.h"

namespace {

// Progress category under which every loader message and the load progress fraction are posted.
const uint32_t kLoadCategory = 1;

}  // namespace

// ---------------------------------------------------------------------------------------
// CLoadThread
// ---------------------------------------------------------------------------------------

CLoadThread::CLoadThread(const QString& path, bool load, bool autoRotate)
    : QThread(nullptr),
      m_strFilePath(path),
      m_bLoad(load),
      m_bAutoRotate(autoRotate),
      m_pBitmap(nullptr),
      m_fPreviewLuminance(-1.0f),
      m_bRanInline(false)
{
}

CLoadThread::~CLoadThread() = default;

// Runs on its own thread, or on the caller's thread when StartOrRunInline could not start it. A
// file that is not an image posts its reason at level 2 and keeps the null bitmap set in the
// constructor.
void CLoadThread::run()
{
    // Timing is printed only while kernel output is switched on, measured from here to the end of
    // the decode.
    const bool log = RZ_UI_GetShowExecuteKernelOutput() != 0;
    const double start = RZ_UI_GetActualTime();
    // Header and size checks first; a refused file has posted its reason.
    EImageOpen outcome = EImageOpen::Ok;
    FIBITMAP* bitmap = OpenImageFile(m_strFilePath, m_bLoad, &m_fPreviewLuminance, &outcome);
    if (outcome == EImageOpen::NotAnImage) {
        HDRProgressThread::AddMessage(
            kLoadCategory,
            CExposure::ExtractFileName(m_strFilePath) + ": " + tr("Datei ist kein Bild"),
            2);
        return;
    }
    if (!m_bLoad) {
        // In check-only mode the result is the kLoadCheckReadable marker rather than a bitmap, so
        // callers such as ReadableImageFiles compare against it and must not use it as an image.
        m_pBitmap = outcome == EImageOpen::Ok ? kLoadCheckReadable : nullptr;
        return;
    }
    if (log) {
        std::printf("%8.2f ms       Load: %s\n", RZ_UI_CalcTimeDifference(start),
                    m_strFilePath.toUtf8().constData());
        std::fflush(stdout);
    }
    // A JPEG comes back upright with its orientation tag reset, so it is not turned twice.
    m_pBitmap = RotateFreeImageByExifOrientation(bitmap, m_bAutoRotate);
}

// ---------------------------------------------------------------------------------------
// CImageLoader
// ---------------------------------------------------------------------------------------

CImageLoader::CImageLoader(const SLoadOptions& options)
    : m_iParallelThreads(nevko::platform::usableProcessorCount()), m_LoadOptions(options)
{
}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecPreviewLuminance.clear();
}

// Runs the load inline as a fallback, so that a slot never stays unstarted; m_bRanInline records
// that the work happened on the caller's thread.
void CImageLoader::StartOrRunInline(CLoadThread* thread)
{
    thread->start(QThread::InheritPriority);
    // A thread that is neither running nor finished right after start() could not be
    // created (no resources): its file is loaded here instead of being retried forever.
    if (!thread->isRunning() && !thread->isFinished()) {
        thread->run();
        thread->m_bRanInline = true;
    }
}

// The thread is only created here; results are later collected in queue order, so a file's
// position in the queue is its index in m_vecBitmaps.
void CImageLoader::Enqueue(const QString& path, bool load)
{
    m_vecThreads.append(new CLoadThread(path, load, m_LoadOptions.autoRotate));
}

// True while some slot holds a thread that is neither running nor done, i.e. still waiting to be
// started.
bool CImageLoader::HasNext() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread && !thread->isRunning() && !thread->IsDone())
            return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread* thread : m_vecThreads)
        if (thread && !thread->IsDone())
            return false;
    return true;
}

// Slots already emptied by LoadNext count as done, so the fraction never goes down: with 4 slots,
// one emptied and two finished, it posts 0.75.
void CImageLoader::UpdateProgressBar()
{
    if (m_vecThreads.isEmpty())
        return;
    int done = 0;
    for (const CLoadThread* thread : m_vecThreads)
        if (!thread || thread->IsDone())
            ++done;
    HDRProgressThread::AddMessage(kLoadCategory,
                                  static_cast<float>(done) / static_cast<float>(m_vecThreads.size()));
}

// Each slot is set to null before the list is cleared, so no deleted thread can be reached through
// the list.
void CImageLoader::DestroyThreads()
{
    for (CLoadThread*& thread : m_vecThreads) {
        if (thread) {
            thread->wait();  // a started thread must end before it is deleted
            delete thread;
            thread = nullptr;
        }
    }
    m_vecThreads.clear();
}

// Starts the queued threads in waves and blocks until all are done, then collects their bitmaps
// and luminances in slot order.
void CImageLoader::Load()
{
    HDRProgressThread::OpenCategory(kLoadCategory, false);
    HDRProgressThread::AddMessage(kLoadCategory, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    for (;;) {
        // This check also ends the loop when the queue is empty or holds only emptied slots;
        // nothing is appended then.
        if (AllFinished()) {
            // Slots LoadNext already emptied had their results collected there.
            for (const CLoadThread* thread : m_vecThreads) {
                if (!thread)
                    continue;
                m_vecBitmaps.append(thread->m_pBitmap);
                m_vecPreviewLuminance.append(thread->m_fPreviewLuminance);
            }
            DestroyThreads();
            // The decoder's idle memory is released only once no load thread is left.
            ReleaseIdleDecoderMemory();
            return;
        }

        // One wave: at most m_iParallelThreads threads start together.
        QVector<CLoadThread*> wave;
        for (CLoadThread* thread : m_vecThreads) {
            if (!thread || thread->isRunning() || thread->IsDone())
                continue;
            const QString verb = thread->m_bLoad
                                     ? QCoreApplication::translate("CImageLoader", "Lade Bild")
                                     : QCoreApplication::translate("CImageLoader", "Prüfe Datei");
            HDRProgressThread::AddMessage(
                kLoadCategory, verb + ": " + CExposure::ExtractFileName(thread->m_strFilePath), 0);
            StartOrRunInline(thread);
            wave.append(thread);
            // With m_iParallelThreads of 0 or less a wave is unbounded; with 4, ten files start as
            // waves of 4, 4 and 2.
            if (m_iParallelThreads > 0 && wave.size() >= m_iParallelThreads)
                break;
        }

        // Wait for the whole wave before the next one starts; every file of the wave
        // reports progress, also one that ended before its turn to be waited for.
        for (CLoadThread* thread : wave) {
            // QThread::wait returns at once for a thread that ran inline and was never started.
            thread->wait();
            UpdateProgressBar();
        }
    }
}

// Loads exactly one file, the first slot not yet started, synchronously on the caller's thread.
// Its result is appended at once, and its slot is nulled so that Load and DestroyThreads skip it.
// The "Ladevorgang" header is posted only for the first slot.
void CImageLoader::LoadNext()
{
    RZ_UI_SetTime();
    HDRProgressThread::OpenCategory(kLoadCategory, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    int index = -1;
    for (int i = 0; i < m_vecThreads.size(); ++i) {
        const CLoadThread* thread = m_vecThreads[i];
        if (thread && !thread->isRunning() && !thread->IsDone()) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;

    CLoadThread* thread = m_vecThreads[index];
    if (index == 0)
        HDRProgressThread::AddMessage(kLoadCategory, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    HDRProgressThread::AddMessage(kLoadCategory,
                                  QCoreApplication::translate("CImageLoader", "Lade Bild") + ": " +
                                      CExposure::ExtractFileName(thread->m_strFilePath),
                                  0);
    StartOrRunInline(thread);
    thread->wait();
    m_vecBitmaps.append(thread->m_pBitmap);
    m_vecPreviewLuminance.append(thread->m_fPreviewLuminance);
    UpdateProgressBar();
    delete thread;
    m_vecThreads[index] = nullptr;
}

// Only checks the files without decoding them; each input file maps to one result by index,
// because Load collects results in the order they were enqueued.
QStringList ReadableImageFiles(const QStringList& files, const SLoadOptions& options)
{
    CImageLoader loader(options);
    for (const QString& file : files)
        loader.Enqueue(file, false);
    loader.Load();
    QStringList readable;
    // Bounded by both sizes so that a shorter result list can never index past m_vecBitmaps.
    for (int i = 0; i < files.size() && i < loader.m_vecBitmaps.size(); ++i)
        if (loader.m_vecBitmaps[i] == kLoadCheckReadable)
            readable << files[i];
    return readable;
}
