// Batch window: loading the files the scan kept and grouping them into series. Load
// threads of the image loader only decode (through the separate decoder process, with the
// load-options snapshot of the scan); each thread's end reaches loadThreadFinished queued on
// the GUI thread, which turns the picture into a preview-size record and puts it into a
// series widget, by similarity or in fixed groups. Threads start in waves; a wave starts
// only when every thread of the one before has been handled.
#include "gui/windows/hdrbatchwindow.h"

#include <QGroupBox>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "gui/views/hdrbatchexposurewidget.h"
#include "model/batchgrouping.h"
#include "model/exposure.h"
#include "model/imageloader.h"

namespace
{

// Batch records are preview-size only and grouping compares preview buffers; the user's
// preview mode is put back when the image has been handled.
class CPreviewModeScope
{
public:
    CPreviewModeScope() : m_bSaved(IExposure::sm_Options.bPreviewMode) { IExposure::sm_Options.bPreviewMode = true; }
    ~CPreviewModeScope() { IExposure::sm_Options.bPreviewMode = m_bSaved; }
    CPreviewModeScope(const CPreviewModeScope&) = delete;
    CPreviewModeScope& operator=(const CPreviewModeScope&) = delete;

private:
    bool m_bSaved;
};

}  // namespace

const QVector<CLoadThread*>& HDRBatchWindow::LoadThreads() const
{
    static const QVector<CLoadThread*> none;
    return m_pLoader ? m_pLoader->m_vecThreads : none;
}

bool HDRBatchWindow::startLoadThreads()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_pLoader)
        return false;
    const int wave = BatchLoadWaveSize(m_pMatchModeComboBox->currentData().toInt(), QThread::idealThreadCount());
    int started = 0;
    for (CLoadThread* thread : m_pLoader->m_vecThreads) {
        if (started >= wave)
            break;
        if (!thread || thread->isRunning() || thread->isFinished())
            continue;
        thread->start(QThread::IdlePriority);
        ++started;
    }
    m_iLoadThreadsStarted += started;
    return started > 0;
}

void HDRBatchWindow::loadThreadFinished()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bImageLoadingActive)
        return;
    // A notice is only taken from a thread of this pass that has ended (a stale notice of
    // a deleted thread could carry the address of a new one).
    CLoadThread* thread = nullptr;
    for (CLoadThread* candidate : LoadThreads())
        if (candidate && candidate == sender() && candidate->isFinished())
            thread = candidate;
    if (!thread) {
        if (m_iLoadThreadsStarted == 0)
            LoadWaveEnded();
        return;
    }

    CPreviewModeScope previewMode;
    GroupLoadedImage(thread->m_strFilePath, thread->m_pBitmap, thread->m_fPreviewLuminance);
    for (int i = m_BatchExposureWidgets.size() - 1; i >= 0; --i)
        if (m_BatchExposureWidgets[i] && m_BatchExposureWidgets[i]->m_pExposureSeries)
            m_BatchExposureWidgets[i]->m_pExposureSeries->RemoveFullSizeBuffer();
    if (thread->m_pBitmap)
        FreeImage_Unload(thread->m_pBitmap);
    thread->m_pBitmap = nullptr;

    ++m_iLoadThreadsFinished;
    const float share = float(m_iLoadThreadsFinished) / float(LoadThreads().size());
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f * share));
    if (--m_iLoadThreadsStarted == 0)
        LoadWaveEnded();
}

bool HDRBatchWindow::GroupLoadedImage(const QString& path, FIBITMAP* bitmap, float previewLuminance)
{
    // A failed allocation or a damaged file costs only this image.
    auto record = std::make_unique<CExposureBatch>();
    if (!record->Load(path, bitmap) || !record->Prepare(bitmap, previewLuminance))
        return false;
    const int groupSize = m_pMatchModeComboBox->currentData().toInt();
    if (groupSize == 0)
        record->SetDateTime(bitmap);

    QVector<CExposureSeries*> series;
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        series.append(widget ? widget->m_pExposureSeries : nullptr);
    const int place = BatchPlaceRecord(series, record.get(), groupSize);
    if (place == kBatchDropRecord)
        return false;
    if (place == kBatchNewSeries) {
        addBatchExposureSeries(record.release());
        return true;
    }
    if (!appendToBatchExposureSeries(place, record.get()))
        return false;
    record.release();
    return true;
}

void HDRBatchWindow::LoadWaveEnded()
{
    if (startLoadThreads())
        return;
    refreshBatchExposures();
    m_pProgressBar->setValue(int(float(m_pProgressBar->maximum()) * 0.8f));
    m_bImageLoadingActive = false;
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        SetContextMenuEnabledAndConnect(widget);
    const bool any = !m_BatchExposureWidgets.isEmpty();
    m_pAllActiveButton->setEnabled(any);
    m_pAllInactiveButton->setEnabled(any);
    m_pOnePicSeriesButton->setEnabled(any);
    m_pLoadSelectedButton->setEnabled(any);
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::stopImageLoading()
{
    // Held only while loading runs, as the wave handling holds it.
    std::unique_ptr<QMutexLocker<QRecursiveMutex>> lock;
    if (m_bImageLoadingActive)
        lock = std::make_unique<QMutexLocker<QRecursiveMutex>>(&m_Mutex);
    if (m_pLoader) {
        for (CLoadThread* thread : m_pLoader->m_vecThreads) {
            if (!thread)
                continue;
            // A thread that ends now leaves no notice behind; notices posted before arrive
            // while loading is inactive and are ignored.
            const bool blocked = thread->blockSignals(true);
            thread->wait();
            if (thread->m_pBitmap)
                FreeImage_Unload(thread->m_pBitmap);
            thread->m_pBitmap = nullptr;
            thread->blockSignals(blocked);
        }
        m_pLoader->DestroyThreads();
    }
    m_iLoadThreadsFinished = 0;
    m_iLoadThreadsStarted = 0;
    m_bImageLoadingActive = false;
    m_pProgressBar->setValue(0);
    m_pProgressBar->setEnabled(false);
}

HDRBatchExposureWidget* HDRBatchWindow::addBatchExposureSeries(CExposureBatch* record)
{
    auto* widget = new HDRBatchExposureWidget(m_iWindowMode);
    m_pSeriesAreaLayout->addWidget(widget, 0);
    if (m_BatchExposureWidgets.size() == m_BatchExposureWidgets.capacity())
        m_BatchExposureWidgets.reserve(m_BatchExposureWidgets.capacity() * 2);
    m_BatchExposureWidgets.append(widget);
    appendToBatchExposureSeries(m_BatchExposureWidgets.size() - 1, record);
    m_pSeriesAreaGroupBox->setTitle(m_strSeriesAreaTitle +
                                    QStringLiteral(": %1").arg(getNumVisibleBatchExposures() + 1));
    if (m_BatchExposureWidgets.size() <= 10)
        m_pSeriesAreaContainer->adjustSize();
    clearPreviewLabel();
    return widget;
}

bool HDRBatchWindow::appendToBatchExposureSeries(int index, CExposureBatch* record)
{
    if (index < 0 || index >= m_BatchExposureWidgets.size() || !m_BatchExposureWidgets[index])
        return false;
    return m_BatchExposureWidgets[index]->AddExposureBatch(record);
}

void HDRBatchWindow::refreshBatchExposures()
{
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        if (widget)
            widget->RefreshExposureSeries(true);
}

void HDRBatchWindow::clearBatchExposures()
{
    m_bCancelBatch = false;
    for (int i = m_BatchExposureWidgets.size() - 1; i >= 0; --i) {
        HDRBatchExposureWidget* widget = m_BatchExposureWidgets[i];
        if (!widget)
            continue;
        m_pSeriesAreaLayout->removeWidget(widget);
        delete widget;
    }
    m_BatchExposureWidgets.clear();
    m_pSeriesAreaGroupBox->setTitle(m_strSeriesAreaTitle);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
    clearPreviewLabel();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
    m_pLoadSelectedButton->setEnabled(false);
}

int HDRBatchWindow::getNumVisibleBatchExposures() const
{
    int visible = 0;
    for (const HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        if (widget && widget->isVisibleTo(m_pSeriesAreaContainer))
            ++visible;
    return visible;
}

void HDRBatchWindow::disableBatchExposure(quint32 index)
{
    if (index >= quint32(m_BatchExposureWidgets.size()) || !m_BatchExposureWidgets[int(index)])
        return;
    HDRBatchExposureWidget* widget = m_BatchExposureWidgets[int(index)];
    if (widget == s_pCurrentlyCutBatchExposure) {
        s_pCurrentlyCutBatchExposure = nullptr;
        s_pCurrentlyCutExposureLabel = nullptr;
    }
    clearPreviewLabel();
    widget->setChecked(false);
    widget->hide();
    widget->DeleteExposureSeries();
    m_pSeriesAreaGroupBox->setTitle(m_strSeriesAreaTitle +
                                    QStringLiteral(": %1").arg(getNumVisibleBatchExposures()));
}

void HDRBatchWindow::clearPreviewLabel()
{
    if (s_pPreviewLabel)
        s_pPreviewLabel->setFixedSize(1, 1);
    s_pCurrentExposureLabel = nullptr;
}

void HDRBatchWindow::onepicSeriesClicked()
{
    for (int i = 0; i < m_BatchExposureWidgets.size(); ++i) {
        HDRBatchExposureWidget* widget = m_BatchExposureWidgets[i];
        if (widget && widget->m_pExposureSeries && widget->isEnabled() &&
            widget->m_pExposureSeries->GetCount() == 1)
            disableBatchExposure(quint32(i));
    }
}
