/*
 * Runs the batch on a QThread created by Start, which executes Run. Run goes through the snapshot
 * series from last to first and resets the luminance weights, random seed and animation counter
 * for each one. It times ProcessSeries and posts a progress line and a bar value. ProcessSeries
 * holds CalculationLock while it loads and fuses a private series at full size. It then either
 * finishes the picture with a copy of the preset and saves 16-bit data, or saves the float picture
 * built by FuseFloat. Skip reports a series that produced no file; runFinished is always the last
 * signal.
 */
#include "model/batchrun.h"

#include "engine/RZ_calc.h"
#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "engine/fusion/RZ_fusion_outputs.h"
#include "engine/fusion/RZ_hdrdata.h"
#include "model/batchnames.h"
#include "model/exposure.h"
#include "model/postprocessing.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSize>
#include <QThread>

#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr uint32_t kCategoryBatch = 11;  // progress category of the batch run
constexpr int kCategoryFloatFusion = 4;  // progress of the 32-bit fusion

// A nonzero engine flag means the engine was asked to cancel; it is read after each long engine
// step.
bool EngineCancelled()
{
    return RZ_UI_GetIsCalculatingCancelRequest() != 0;
}

QString NoMemoryLine()
{
    return Tr("HDRBatchWindow", "Zu wenig Arbeitsspeicher");
}

// The 32-bit float fusion of a loaded series at full size; null when the bitmap cannot be
// had or the fusion fails. The caller owns the bitmap.
FIBITMAP* FuseFloat(const CExposureSeries& series)
{
    // The nothrow allocation and the null checks turn a memory shortage into a null result instead
    // of an exception. Every failure path unloads the bitmap, so only a successful fusion hands it
    // to the caller.
    const int width = (int)series.m_uiWidth, height = (int)series.m_uiHeight;
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGBF, width, height, 8, 0, 0, 0);
    if (!bitmap)
        return nullptr;
    std::unique_ptr<RZ_HDR_DATA> record(new (std::nothrow) RZ_HDR_DATA());
    if (!record) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    // Zeroing the record first leaves every field not set below at zero for the fusion.
    std::memset(record.get(), 0, sizeof(RZ_HDR_DATA));
    record->width = width;
    record->height = height;
    series.FillFusionParticipants(*record, false);
    record->sigmoid = 0.5f;
    record->floatoutput = bitmap;
    // A nonzero return counts as failure; the fusion covers rows 0 to height.
    if (RZ_UI_calcHDRfusionIntegralf32toFiBitmap(record.get(), 0, height, kCategoryFloatFusion) != 0) {
        FreeImage_Unload(bitmap);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

CBatchRun::CBatchRun(SBatchRunSnapshot snapshot, QObject* parent)
    : QObject(parent), m_Snapshot(std::move(snapshot)), m_Clock([] { return RZ_UI_GetActualTime(); })
{
}

CBatchRun::~CBatchRun()
{
    // Cancel comes before wait, so the thread ends after its current series and no longer touches
    // this object when it is deleted.
    RequestCancel();
    if (m_pThread) {
        m_pThread->wait();
        delete m_pThread;
    }
}

QMutex& CBatchRun::CalculationLock()
{
    // A function-local static: one mutex for the whole process, created on first use.
    static QMutex lock;
    return lock;
}

void CBatchRun::Start()
{
    // A second call finds the thread and returns, so the run starts only once.
    if (m_pThread)
        return;
    m_pThread = QThread::create([this] { Run(); });
    m_pThread->start();
}

void CBatchRun::RequestCancel()
{
    m_bCancel.store(true);
}

bool CBatchRun::IsRunning() const
{
    return m_pThread && m_pThread->isRunning();
}

bool CBatchRun::Wait(unsigned long milliseconds)
{
    // Returns true when the run never started, so callers can wait without checking first.
    return !m_pThread || m_pThread->wait(milliseconds);
}

void CBatchRun::Run()
{
    const int n = m_Snapshot.series.size();
    // Starts at 0 so that the increment below gives the first series the count 1.
    RZ_UI_SetAnimCount(0.0f);
    int handled = 0;
    double summedMs = 0.0;
    // Cancel is checked only between series; the series under way is finished and saved.
    for (int i = n - 1; i >= 0 && !m_bCancel.load(); --i) {
        // Every series with its own seed and animation counter, the first with 1.
        RZ_UI_SetLuminanzConvRGB(m_Snapshot.luminanceR, m_Snapshot.luminanceG,
                                 m_Snapshot.luminanceB);
        RZ_UI_SetNewRandomSeed();
        RZ_UI_SetAnimCount(RZ_UI_GetAnimCount() + 1.0f);
        // Only the time of handled series adds to summedMs; an engine-cancelled series breaks out
        // before it is counted.
        const double start = m_Clock();
        emit seriesStarted(i);
        const EOutcome outcome = ProcessSeries(i);
        if (outcome == eEngineCancelled) {
            // The fusion or the chain was ended early: its picture is incomplete and no
            // file is written; the run ends as on a cancel.
            m_bCancel.store(true);
            emit seriesDone(i);
            break;
        }
        ++handled;
        summedMs += m_Clock() - start;
        const QString line = BatchProgressLine(handled, n, summedMs);
        HDRProgressThread::AddMessage(kCategoryBatch, line, 1);
        emit progressLine(line);
        emit seriesDone(i);
        // Bar fraction after series i of n: with n = 4, i = 3 gives 0.25 and i = 0 gives 1.0.
        HDRProgressThread::AddMessage(kCategoryBatch, 1.0f - float(i) / float(n));
    }
    emit runFinished();
}

CBatchRun::EOutcome CBatchRun::Skip(int index, const QString& line, int level)
{
    HDRProgressThread::AddMessage(kCategoryBatch, line, (uint32_t)level);
    emit seriesSkipped(index, line);
    return eSkipped;
}

CBatchRun::EOutcome CBatchRun::ProcessSeries(int index)
{
    const SBatchRunSeries& job = m_Snapshot.series[index];
    // The lock is held through loading, finishing and saving, and the locker releases it on every
    // return and on the bad_alloc path.
    QMutexLocker lock(&CalculationLock());
    try {
        // Not the main series: no project participant, g_pExposureSeries untouched.
        std::unique_ptr<CExposureSeries> series(new CExposureSeries(false));
        series->m_LoadOptions = m_Snapshot.loadOptions;
        series->m_strFusionKernel = m_Snapshot.fusionKernel;
        series->m_FusionParameters = m_Snapshot.fusionParameters;
        CExposureSeries::SFusionSettings fusion = m_Snapshot.fusion;
        // The full-size pass is forced whatever ePasses says in the snapshot.
        fusion.ePasses = CExposureSeries::SFusionSettings::ePassesFullSize;
        series->SetFusionSettings(fusion);

        HDRProgressThread::AddMessage(
            kCategoryBatch, Tr("HDRBatchExposureWidget", "Focus Berechnung") + ": " + job.title, 0);
        QVector<SExposure> records;
        for (const QString& file : job.files) {
            SExposure record;
            record.m_strFilePath = file;
            records.push_back(record);
        }
        // Loads, aligns and fuses (full-size pass only).
        series->AddSeries(records);
        // Checked before the load results, so a cancelled fusion is never reported as a skipped
        // series.
        if (EngineCancelled())
            return eEngineCancelled;
        if (series->GetCount() == 0)
            return Skip(index,
                        Tr("HDRBatchExposureWidget", "Belichtungsreihe konnte nicht geladen werden."),
                        1);
        if (!series->GetFusionError().isEmpty())
            return Skip(index, series->GetFusionError(), 2);
        const int width = (int)series->m_uiWidth, height = (int)series->m_uiHeight;
        if (!series->m_pBuffer || width <= 0 || height <= 0)
            return Skip(index, NoMemoryLine(), 2);
        const QString master = series->m_pMaster ? series->m_pMaster->m_strFilePath : QString();
        const QString path = BatchOutputPath(m_Snapshot.targetFolder, job.title, m_Snapshot.extension);
        // The name actually written can differ from path; it is used for the saving line and for
        // seriesSaved, while the writer is given path.
        const QString written = ImageWriteTargetPath(path);
        const QString saving = Tr("HDRBatchWindow", "Speichere") + " " + QFileInfo(written).fileName();

        bool saved = false;
        if (m_Snapshot.hdrMode == 0) {
            const unsigned short* result = series->m_pBuffer;
            if (m_Snapshot.preset) {
                HDRProgressThread::AddMessage(
                    kCategoryBatch, Tr("HDRBatchExposureWidget", "Post Processing") + ": " + job.title, 0);
                // A local copy of the preset is tied to this series, so the shared snapshot preset
                // is never changed.
                CPostProcessing preset(*m_Snapshot.preset);
                preset.SetAccordingExposureSeries(series.get());
                const QSize size(width, height);
                if (!CPostProcessing::InitBuffer(series->m_pBuffer, size, size, false))
                    return Skip(index, NoMemoryLine(), 2);
                preset.Process((unsigned)width, (unsigned)height, false);
                if (EngineCancelled())
                    return eEngineCancelled;
                result = CPostProcessing::GetBuffer();
                // The finished buffer must exist and have the fused picture's size before it is
                // saved.
                if (!result || CPostProcessing::GetBufferSize() != size)
                    return Skip(index, NoMemoryLine(), 2);
            }
            HDRProgressThread::AddMessage(kCategoryBatch, saving, 0);
            SImageWriteSettings writer = m_Snapshot.writer;
            writer.pSeries = series.get();
            writer.bPreviewMode = false;
            saved = SaveImageFile(path, result, 100, false, width, height, master, nullptr, writer);
        } else {
            FIBITMAP* bitmap = FuseFloat(*series);
            // The bitmap is freed on the cancel path as well, since FuseFloat leaves it to the
            // caller.
            if (EngineCancelled()) {
                if (bitmap)
                    FreeImage_Unload(bitmap);
                return eEngineCancelled;
            }
            if (!bitmap)
                return Skip(index, NoMemoryLine(), 2);
            HDRProgressThread::AddMessage(kCategoryBatch, saving, 0);
            saved = SaveImageFileFromFiBitmap(path, width, height, bitmap);
            FreeImage_Unload(bitmap);
        }
        // A failed write has posted its own line (category 4).
        if (!saved) {
            // The line is empty because the writer posted its own reason.
            emit seriesSkipped(index, QString());
            return eSkipped;
        }
        emit seriesSaved(index, written);
        return eSaved;
    } catch (const std::bad_alloc&) {
        return Skip(index, NoMemoryLine(), 2);
    }
}
