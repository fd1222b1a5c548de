// Frame stacking's flow: chunk by chunk loading, brightness matching, the 180-degree test,
// alignment and accumulation, then the average.
#include "model/framestackingflow.h"

#include <FreeImage.h>

#include <QByteArray>
#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/RZ_calc.h"
#include "engine/align/RZ_alignquality.h"
#include "engine/align/RZ_alignstages.h"
#include "engine/align/RZ_mtb.h"
#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_memory.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_statistics.h"
#include "engine/core/RZ_system.h"
#include "engine/frame/RZ_internal.h"
#include "engine/stack/RZ_calibration.h"
#include "model/alignmentthreads.h"
#include "model/exposure.h"
#include "model/imagefileinput.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

namespace {

// Stopwatch categories of the closing log table.
enum ETimer {
    TIMER_LOAD,
    TIMER_CONVERT,
    TIMER_LUMINANCE,
    TIMER_ROTATION,
    TIMER_ALIGNMENT,
    TIMER_MEMORY,
    TIMER_COUNT
};

// Returns null instead of throwing when memory runs out; every caller tests the pointer and
// reports or skips.
template <typename T>
std::unique_ptr<T[]> TryAllocate(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// A slider value as the stacking's alignment uses it: values below 0.5 are lifted.
float AdjustSliderValue(float v)
{
    // For example, 0.0 gives 0.2 and 0.4 gives 0.44, while 0.5 and above pass unchanged; both
    // branches give 0.5 at 0.5, so the mapping has no jump.
    return v < 0.5f ? v * 0.6f + 0.2f : v;
}

// Re-exposes an RGB16 picture from exposure value e to f (0..1) into `destination`
// (may be the source itself).
void ReExpose(RZ_Params* params, int width, int height, unsigned short* source,
              unsigned short* destination, float e, float f)
{
    // The shared params object carries the source and target exposure into the engine call and is
    // overwritten on every call.
    params->p[0][0] = e;
    params->p[1][0] = f;
    RZ_calcPixelReExposePicture(static_cast<unsigned>(width), static_cast<unsigned>(height),
                                source, destination, 6, 6, params);
}

// Part of a path after the last backslash (the log's name of a frame).
QString LogName(const QString& path)
{
    // With no backslash, lastIndexOf gives -1, so the whole path is returned.
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

// The listener of a flow given none: the progress-scope defaults.
IFrameStackingListener& DefaultListener()
{
    // A function-local static, so every flow created without a listener shares this one instance.
    static IFrameStackingListener listener;
    return listener;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Listener defaults
// ---------------------------------------------------------------------------------------

void IFrameStackingListener::Title(const QString& title)
{
    HDRProgressThread::SetTitle(title);
}

void IFrameStackingListener::Progress(float fraction)
{
    HDRProgressThread::AddMessage(1, fraction);
}

void IFrameStackingListener::Message(const QString& text, uint32_t level)
{
    HDRProgressThread::AddMessage(1, text, level);
}

// ---------------------------------------------------------------------------------------
// State of one run
// ---------------------------------------------------------------------------------------

struct CFrameStackingFlow::SRun {
    int mode = STACK_CANCEL;
    float searchRadius = 0.f;
    float accuracy = 0.f;
    int interpolation = 0;
    int chunkSize = 0;

    // Engine values the run changes and gives back.
    float savedR = 0.f, savedG = 0.f, savedB = 0.f;
    int savedKernelOutput = 0;
    // Makes Restore act once, whether it is called directly, from the destructor, or both.
    bool restored = false;
    double start = 0.0;

    // Per-channel sums of W × H × 3 values; it is allocated when the first frame with a usable
    // size arrives.
    std::unique_ptr<unsigned int[]> accumulator;
    int W = 0;
    int H = 0;
    // Counts frames that passed the size and memory checks; zero means TakeResult gives no master.
    int n = 0;
    QString firstPath;
    // Full-frame average luminance of the first added frame; the target for flat and light
    // brightness matching.
    float L0 = 0.f;
    // Luminance weights adapted to the first light frame (the bitmap conversion of every
    // later frame sets the engine's weights again; its maps must use the first frame's).
    bool lightWeights = false;
    float lightR = 0.f, lightG = 0.f, lightB = 0.f;

    std::unique_ptr<unsigned short[]> searchBuffer;
    // Set after the first allocation attempt, so a failed allocation is not retried for each
    // frame, and matching is then skipped.
    bool searchBufferTried = false;
    // Light frames: six-level reference (alignment), two-level reference (180-degree
    // test), smoothing scratch, the current frame's two-level map.
    std::unique_ptr<unsigned char[]> reference6, reference2, scratch, current2;

    // Allocated once per run and reused by every ReExpose call.
    std::unique_ptr<RZ_Params> params{new RZ_Params()};
    double timers[TIMER_COUNT] = {};

    QStringList messages;
    std::vector<QString> flipped;
};

// ---------------------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------------------

CFrameStackingFlow::CFrameStackingFlow(const SFrameStackingFlowSettings& settings,
                                       IFrameStackingListener* listener)
    : m_pListener(listener ? listener : &DefaultListener()), m_pRun(new SRun())
{
    SRun& run = *m_pRun;
    run.mode = settings.mode;
    // Saves the engine's luminance weights before light frames change them; Restore writes them
    // back.
    RZ_UI_GetLuminanzConvRGB(&run.savedR, &run.savedG, &run.savedB);
    run.searchRadius = AdjustSliderValue(settings.searchRadius);
    run.accuracy = AdjustSliderValue(settings.accuracy);
    run.interpolation = settings.interpolation;
    run.chunkSize = settings.chunkSize;
    // A negative quality is clamped to 0 before the cast to unsigned.
    RZ_UI_SetAlignQualityValues(static_cast<unsigned>(std::max(0, settings.alignQuality)));
    RZ_UI_CalcZoomTable(settings.interpolation);
    run.savedKernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    // Forced on for the run; the previous value, saved just above, is put back by Restore.
    RZ_UI_SetShowExecuteKernelOutput(1);
    run.start = RZ_UI_GetActualTime();
}

CFrameStackingFlow::~CFrameStackingFlow()
{
    // Ensures the engine settings are restored even when TakeResult is never called.
    Restore();
}

SFrameStackingOutcome CFrameStackingFlow::Outcome() const
{
    const SRun& run = *m_pRun;
    SFrameStackingOutcome outcome;
    outcome.width = run.W;
    outcome.height = run.H;
    outcome.added = run.n;
    outcome.firstPath = run.firstPath;
    outcome.messages = run.messages;
    outcome.flipped = run.flipped;
    return outcome;
}

void CFrameStackingFlow::Report(const QString& text, uint32_t level)
{
    m_pRun->messages << text;
    m_pListener->Message(text, level);
}

void CFrameStackingFlow::Stack(const QStringList& files)
{
    m_pListener->Progress(0.f);
    // Files beyond kMaxFiles are ignored.
    const int count = std::min(kMaxFiles, static_cast<int>(files.size()));
    // A chunk size of zero or less falls back to the thread count, and never to less than 1.
    const int chunk = m_pRun->chunkSize > 0 ? m_pRun->chunkSize : std::max(1, RZ_UI_GetIdealThreadCount());

    const QString title = Tr("ProgressWindowTitle", "Bildsequenz Stapeln");
    for (int j = 0; j < count; ++j) {
        m_pListener->Title(title + QString::asprintf(" - %d/%d", j, count));
        m_pListener->Progress(static_cast<float>(j) / count);
        // ProcessChunk runs only at chunk starts: with chunk 4 and 10 files it runs at j = 0, 4
        // and 8, over [0,4), [4,8) and [8,10).
        if (j % chunk == 0)
            ProcessChunk(files, j, std::min(j + chunk, count), count);
        m_pListener->Progress(static_cast<float>(j + 1) / count);
    }
}

std::unique_ptr<unsigned short[]> CFrameStackingFlow::TakeResult()
{
    SRun& run = *m_pRun;
    const double memoryStart = RZ_UI_GetActualTime();
    // The work buffers are freed before the result is allocated, so they are not held alongside
    // it.
    run.searchBuffer.reset();
    run.reference6.reset();
    run.reference2.reset();
    run.scratch.reset();
    run.current2.reset();
    RZ_ClearBuffer();
    run.timers[TIMER_MEMORY] += RZ_UI_CalcTimeDifference(memoryStart);

    // Averaging; no frame added means no master.
    std::unique_ptr<unsigned short[]> result;
    if (run.accumulator && run.n > 0) {
        result = TryAllocate<unsigned short>(static_cast<size_t>(run.W) * run.H * 3);
        // A non-zero return from the averaging discards the result, so the caller gets null just
        // as for no frames or no memory.
        if (result && RZ_UI_calcStackAverage(run.W, run.H, run.accumulator.get(), run.n, result.get()) != 0)
            result.reset();
    }
    // Freed on every path; a second TakeResult finds no accumulator and returns null.
    run.accumulator.reset();
    PrintTimings();
    return result;
}

void CFrameStackingFlow::PrintTimings() const
{
    const SRun& run = *m_pRun;
    static const char* const names[TIMER_COUNT] = {"Load Images", "Convert to 16-Bit",
                                                   "Luminance Correction", "180° Rotation",
                                                   "Alignment", "Memory handling"};
    std::printf("-------------------------------------\n");
    auto line = [](double ms, const char* name) { std::printf("%10.3f sec - %s\n", ms / 1000.0, name); };
    line(run.timers[TIMER_LOAD], names[TIMER_LOAD]);
    line(run.timers[TIMER_CONVERT], names[TIMER_CONVERT]);
    line(run.timers[TIMER_LUMINANCE], names[TIMER_LUMINANCE]);
    // This flow has no calibration, sigma-clipping or temp-file step, so those rows are printed as
    // zero to keep the table's layout.
    line(0.0, "Darkframe Calibration");
    line(0.0, "Flatframe Calibration");
    line(run.timers[TIMER_ROTATION], names[TIMER_ROTATION]);
    line(run.timers[TIMER_ALIGNMENT], names[TIMER_ALIGNMENT]);
    line(0.0, "Sigma-Clipping");
    line(0.0, "Temp-File handling");
    line(run.timers[TIMER_MEMORY], names[TIMER_MEMORY]);
    std::printf("-------------------------------------\n");
    // Measured from the constructor, so it includes time spent between the calls to this object.
    std::printf("%10.3f sec - Full Stacking Time\n", RZ_UI_CalcTimeDifference(run.start) / 1000.0);
    std::fflush(stdout);
}

void CFrameStackingFlow::Restore()
{
    SRun& run = *m_pRun;
    if (run.restored)
        return;
    run.restored = true;
    run.accumulator.reset();
    RZ_UI_SetLuminanzConvRGB(run.savedR, run.savedG, run.savedB);
    // Tells the listener about the restored weights, replacing the ones reported for the first
    // light frame.
    m_pListener->LuminanceCoefficients(run.savedR, run.savedG, run.savedB);
    RZ_UI_SetShowExecuteKernelOutput(run.savedKernelOutput);
}

void CFrameStackingFlow::ProcessChunk(const QStringList& files, int first, int end, int count)
{
    SRun& run = *m_pRun;
    RZ_ClearBuffer();
    std::printf("\n");

    // Load the chunk's files on the job threads, one load job per file.
    struct SLoad {
        QString path;
        FIBITMAP* bitmap = nullptr;
        // Stays negative when the load job gives no brightness; the RAW correction below then
        // skips the frame.
        float brightness = -1.f;
    };
    std::vector<SLoad> loads(static_cast<size_t>(end - first));
    double t = RZ_UI_GetActualTime();
    {
        // Scoped so the scheduler and its jobs go away at the end of the block, after the bitmaps
        // have been taken from them.
        CAlignmentScheduler scheduler;
        for (int i = first; i < end; ++i) {
            loads[static_cast<size_t>(i - first)].path = files[i];
            CAlignmentThread* job = scheduler.Enqueue(eJobLoadBitmap);
            job->m_sFile3 = files[i];
            job->m_fLuminance = -1.f;
        }
        scheduler.Process();
        // Jobs are read back by index, so loads[i] is paired with the i-th file enqueued.
        for (int i = 0; i < scheduler.Jobs().size(); ++i) {
            CAlignmentThread* job = scheduler.Jobs()[i];
            loads[static_cast<size_t>(i)].bitmap = job->m_pBitmap;
            loads[static_cast<size_t>(i)].brightness = job->m_fLuminance;
            // Clearing the job's pointer leaves the bitmap owned by loads, which unloads it.
            job->m_pBitmap = nullptr;  // the chunk unloads it
        }
    }
    run.timers[TIMER_LOAD] += RZ_UI_CalcTimeDifference(t);

    std::vector<std::unique_ptr<unsigned short[]>> images;
    std::vector<unsigned short*> toAlign;
    RZ_Params* params = run.params.get();

    for (SLoad& load : loads) {
        if (!load.bitmap)
            continue;  // unreadable: skipped, not counted
        // The rotation may return a different bitmap, so the pointer is replaced.
        load.bitmap = RotateFreeImageByExifOrientation(load.bitmap);
        const int w = static_cast<int>(FreeImage_GetWidth(load.bitmap));
        const int h = static_cast<int>(FreeImage_GetHeight(load.bitmap));

        // The first decodable frame fixes W, H and firstPath even when the accumulator cannot be
        // allocated; after that every frame is skipped silently.
        if (run.W == 0 && run.H == 0 && w > 0 && h > 0) {
            t = RZ_UI_GetActualTime();
            run.accumulator = TryAllocate<unsigned int>(static_cast<size_t>(w) * h * 3);
            if (run.accumulator)
                std::memset(run.accumulator.get(), 0, static_cast<size_t>(w) * h * 3 * sizeof(unsigned int));
            else
                Report(Tr("HDRMainWindow", "Nicht genug Speicher für das Stacking-Ergebnisbild"), 2);
            run.timers[TIMER_MEMORY] += RZ_UI_CalcTimeDifference(t);
            run.firstPath = load.path;
            run.W = w;
            run.H = h;
        }
        // A frame whose size differs from the first is unloaded and skipped without being counted.
        if (!run.accumulator || w != run.W || h != run.H) {
            if (run.accumulator)
                Report(Tr("HDRMainWindow", "Bild mit abweichender Größe übersprungen (%1 x %2 statt %3 x %4): %5")
                           .arg(w).arg(h).arg(run.W).arg(run.H)
                           .arg(QDir::toNativeSeparators(load.path)), 1);
            FreeImage_Unload(load.bitmap);
            load.bitmap = nullptr;
            continue;
        }

        const size_t pixels = static_cast<size_t>(run.W) * run.H;
        // Each added frame keeps its own 16-bit copy until the chunk's accumulation, so a chunk
        // holds up to chunk × W × H × 3 values.
        std::unique_ptr<unsigned short[]> image = TryAllocate<unsigned short>(pixels * 3);
        if (!image) {
            Report(Tr("HDRMainWindow", "Nicht genug Speicher für die Bildverrechnung"), 2);
            FreeImage_Unload(load.bitmap);
            load.bitmap = nullptr;
            continue;
        }
        unsigned short* picture = image.get();

        // Conversion and the RAW brightness correction towards the embedded preview.
        t = RZ_UI_GetActualTime();
        CExposure::own_FreeImage_ConvertToRGB16(load.bitmap, picture, false);
        // Converting a bitmap sets the engine's weights again, so the first light frame's weights
        // are applied again before any luminance is measured.
        if (run.lightWeights)
            RZ_UI_SetLuminanzConvRGB(run.lightR, run.lightG, run.lightB);
        if (load.brightness >= 0.f) {
            const float a = RZ_UI_GetAverageLuminance(picture, static_cast<float>(run.W),
                                                      static_cast<float>(run.H));
            const float d = load.brightness - a;
            const float sign = d > 0.f ? 1.f : (d < 0.f ? -1.f : 0.f);
            // Maps the brightness gap d to a target exposure in [0.01, 1]: d = 0.1 gives 0.5 + 0.5
            // × 0.1^0.175 ≈ 0.834, d = −0.1 gives about 0.166, and d = 0 gives 0.5, the source
            // exposure.
            const float z = std::min(1.0f, std::max(0.01f, 0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f)));
            ReExpose(params, run.W, run.H, picture, picture, 0.5f, z);
        }
        run.timers[TIMER_CONVERT] += RZ_UI_CalcTimeDifference(t);

        // Brightness matching of flat and light frames to the first one.
        if (run.mode == STACK_FLAT || run.mode == STACK_LIGHT) {
            t = RZ_UI_GetActualTime();
            const QByteArray name = LogName(load.path).toLocal8Bit();
            // The first frame only sets the target L0 and is never re-exposed here.
            if (run.n == 0) {
                run.L0 = RZ_UI_GetAverageLuminanceFull(picture, static_cast<float>(run.W),
                                                       static_cast<float>(run.H));
                std::printf("%s - %f", name.constData(), run.L0);
            } else {
                std::printf("%s - %f ", name.constData(),
                            RZ_MT_GetAverageLuminanceFull(picture, static_cast<float>(run.W),
                                                          static_cast<float>(run.H)));
                if (!run.searchBuffer && !run.searchBufferTried) {
                    run.searchBufferTried = true;
                    run.searchBuffer = TryAllocate<unsigned short>(pixels * 3);
                }
                if (run.searchBuffer) {
                    float v = 0.5f;
                    float step = 0.25f;
                    float L = 0.f;
                    // Halving search over the target exposure: v starts at 0.5 and moves by 0.25,
                    // 0.125 and so on, lowered when the result is too bright. After 10 trials the
                    // total move is below 0.5, so v stays inside (0, 1).
                    for (int trial = 0; trial < 10; ++trial) {
                        ReExpose(params, run.W, run.H, picture, run.searchBuffer.get(), 0.5f, v);
                        L = RZ_MT_GetAverageLuminanceFull(run.searchBuffer.get(),
                                                          static_cast<float>(run.W),
                                                          static_cast<float>(run.H));
                        std::printf(" %f ", L);
                        if (std::fabs(L - run.L0) < 0.001f)
                            break;
                        v += L > run.L0 ? -step : step;
                        step *= 0.5f;
                    }
                    // The last v is applied to the frame itself; the search buffer only held the
                    // trials.
                    ReExpose(params, run.W, run.H, picture, picture, 0.5f, v);
                    std::printf("-> %f (changed)", L);
                }
            }
            std::printf(" -> %f ms \r\n", RZ_UI_CalcTimeDifference(t));
            run.timers[TIMER_LUMINANCE] += RZ_UI_CalcTimeDifference(t);
        }

        // Light frames: references from the first frame, the 180-degree test and the
        // alignment of every later one.
        if (run.mode == STACK_LIGHT) {
            if (run.n == 0) {
                run.reference6 = TryAllocate<unsigned char>(pixels);
                run.reference2 = TryAllocate<unsigned char>(pixels);
                run.scratch = TryAllocate<unsigned char>(pixels);
                run.current2 = TryAllocate<unsigned char>(pixels);
                // Adapts the engine's weights to the first light frame, then reads them back to
                // report them and to reapply them for later frames.
                RZ_UI_SetLuminanceRGBFromBuffer(picture, run.W, run.H, 1);
                float r = 0.f, g = 0.f, b = 0.f;
                RZ_UI_GetLuminanzConvRGB(&r, &g, &b);
                m_pListener->LuminanceCoefficients(r, g, b);
                run.lightWeights = true;
                run.lightR = r;
                run.lightG = g;
                run.lightB = b;
                // The two-level map is built from the picture before any re-exposure below.
                if (run.scratch && run.reference2) {
                    RZ_convertToMTB2(picture, run.reference2.get(), run.W, run.H, nullptr, nullptr, nullptr);
                    RZ_smoothMTB(2, run.W, run.H, run.reference2.get(), run.scratch.get());
                }
                const float a = RZ_UI_GetAverageLuminance(picture, static_cast<float>(run.W),
                                                          static_cast<float>(run.H));
                // Re-exposes from 0.5 to 1 − a for the six-level map (a = 0.3 gives 0.7); the next
                // re-exposure goes from 1 − a back to 0.5 before the frame is added.
                ReExpose(params, run.W, run.H, picture, picture, 0.5f, 1.f - a);
                if (run.scratch && run.reference6) {
                    RZ_convertToMTB(picture, run.reference6.get(), run.W, run.H, nullptr, nullptr, nullptr);
                    RZ_smoothMTB(2, run.W, run.H, run.reference6.get(), run.scratch.get());
                }
                ReExpose(params, run.W, run.H, picture, picture, 1.f - a, 0.5f);
            } else if (run.reference6) {
                if (run.reference2 && run.scratch && run.current2) {
                    t = RZ_UI_GetActualTime();
                    unsigned char* map = run.current2.get();
                    RZ_convertToMTB2(picture, map, run.W, run.H, nullptr, nullptr, nullptr);
                    RZ_smoothMTB(2, run.W, run.H, map, run.scratch.get());
                    // Congruence of the frame's map with the first frame's map, first as loaded,
                    // then after a mirror and a flip, which together turn it by 180 degrees.
                    const float c0 = RZ_MT_calcMTBcongruenceFull(run.reference2.get(), map, run.W, run.H);
                    RZ_MT_MirrorImageBuffer_uchar(map, run.W, run.H);
                    RZ_MT_FlipImageBuffer_uchar(map, run.W, run.H);
                    const float c180 = RZ_MT_calcMTBcongruenceFull(run.reference2.get(), map, run.W, run.H);
                    // The picture itself is turned only when the turned map matches better.
                    if (c180 > c0) {
                        RZ_MT_MirrorImageBuffer_ushort3(picture, run.W, run.H);
                        RZ_MT_FlipImageBuffer_ushort3(picture, run.W, run.H);
                        run.flipped.push_back(load.path);
                    }
                    std::printf("%s: 180 Congruence: %f - %f%s\n",
                                LogName(load.path).toLocal8Bit().constData(), c0, c180,
                                c0 > c180 ? " - not flipped" : " - flipped");
                    run.timers[TIMER_ROTATION] += RZ_UI_CalcTimeDifference(t);
                }
                // Queued even when the turn test's buffers are missing; only the six-level
                // reference is needed for alignment.
                toAlign.push_back(picture);
            }
        }

        ++run.n;
        images.push_back(std::move(image));
        FreeImage_Unload(load.bitmap);
        load.bitmap = nullptr;
    }

    // Alignment of the chunk's light frames on the job threads: one shift, rotation and
    // zoom job per frame against the first frame's level map, moving the frame in place.
    // Result codes are not examined: a frame whose alignment failed is stacked unaligned.
    if (!toAlign.empty()) {
        t = RZ_UI_GetActualTime();
        CAlignmentScheduler scheduler;
        for (unsigned short* picture : toAlign) {
            CAlignmentThread* job = scheduler.Enqueue(eJobShiftThenRotate);
            job->m_pBuffer1 = picture;  // the frame to move
            // The same buffer serves as both inputs, so the job moves the frame in place.
            job->m_pBuffer2 = picture;  // and its own reference picture
            job->m_iWidth = run.W;
            job->m_iHeight = run.H;
            job->m_fValue1 = run.accuracy;
            job->m_fValue2 = run.searchRadius;
            job->m_fValue4 = 0.9f;  // match fraction
            job->m_iValue3 = 64;    // mesh spacing
            job->m_pExtra = run.reference6.get();
            job->m_iParam = run.interpolation;
            job->m_iLevel = 1;
            job->m_pData = nullptr;  // each stage allocates its work buffer
        }
        scheduler.Process();
        run.timers[TIMER_ALIGNMENT] += RZ_UI_CalcTimeDifference(t);
    }

    // Accumulation.
    if (run.accumulator) {
        const QString title = Tr("ProgressWindowTitle", "Bildsequenz Stapeln");
        // Accumulation waits until after the alignment jobs, which move the pictures in place.
        for (size_t i = 0; i < images.size(); ++i) {
            t = RZ_UI_GetActualTime();
            RZ_UI_calcAddToStack(run.W, run.H, run.accumulator.get(), images[i].get());
            std::printf("Add to Stack: %f ms\n", RZ_UI_CalcTimeDifference(t));
            // k counts images added in this chunk from first, not file positions, so skipped files
            // make it lag behind the file index.
            const int k = first + static_cast<int>(i) + 1;
            m_pListener->Title(title + QString::asprintf(" - %d/%d", k, count));
            m_pListener->Progress(static_cast<float>(k) / count);
        }
    }
    std::fflush(stdout);

    t = RZ_UI_GetActualTime();
    // Frees the chunk's 16-bit copies before the next chunk loads its files.
    images.clear();
    // Unloads any bitmap the loop above left in place.
    for (SLoad& load : loads)
        if (load.bitmap)
            FreeImage_Unload(load.bitmap);
    run.timers[TIMER_MEMORY] += RZ_UI_CalcTimeDifference(t);
}
