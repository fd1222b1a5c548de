// Batch window: the preview pass, which computes the fusion and the preset of the
// requested series for their preview labels. The GUI thread goes through the indexes of a
// pass one after the other: an index the pass leaves out, or whose series is gone, only
// moves the progress bar; for a requested series it copies the series and hands the copy
// to the preview worker, which fuses it at preview size and applies the preset under the
// calculation lock, and takes the next index when the picture has come back. What comes
// back for an earlier pass, or for a series widget that has been removed meanwhile, is
// dropped and changes nothing.
#include "gui/windows/hdrbatchwindow.h"

#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>

#include "gui/docks/hdroperatordockwidget.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/batchwindowhost.h"
#include "model/exposure.h"
#include "model/postprocessing.h"

void HDRBatchWindow::startPreviewCalculation(int a, int b, bool withFusion)
{
    emit previewPassRequested(a, b, withFusion);
    // The end of loading starts its own pass.
    if (m_bImageLoadingActive)
        return;
    QMutexLocker lock(&m_Mutex);
    m_bPreviewWithFusion = withFusion;
    const int n = m_BatchExposureWidgets.size();
    if (n == 0) {
        stopPreviewCalculation();
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        m_pProgressBar->setValue(0);
        m_pStartButton->setText(tr("Starten"));
        m_pStartButton->setEnabled(true);
        emit previewPassFinished();
        return;
    }
    m_pAllActiveButton->setEnabled(true);
    m_pAllInactiveButton->setEnabled(true);
    m_pOnePicSeriesButton->setEnabled(true);
    m_pLoadSelectedButton->setEnabled(true);
    stopPreviewCalculation();
    m_pStatusLabel->setText(tr("Previews der gefundenen Bildsequenzen werden erzeugt..."));

    // What every request of the pass computes with, taken now on the GUI thread.
    ReadFusionDock(&m_strPreviewKernel, &m_PreviewParameters, &m_PreviewFusion);
    m_pPreviewPreset = m_iHDRMode == 0 ? Host().PresetChain(m_pPresetsDockWidget, s_uiCurrentPPPresetIdx)
                                       : nullptr;
    m_vecPreviewWidgets.fill(QPointer<HDRBatchExposureWidget>(), n);
    m_PreviewPass.Start(a, b, n);
    DispatchPreviews();
}

void HDRBatchWindow::stopPreviewCalculation()
{
    // A request already with the worker still comes back, and is dropped then (a pass has
    // one request out at a time).
    m_PreviewPass.Stop();
    m_vecPreviewWidgets.clear();
}

bool HDRBatchWindow::IsPreviewPassPending() const
{
    return m_PreviewPass.IsPending();
}

bool HDRBatchWindow::ShowsPreviewSeries(const HDRBatchExposureWidget* widget) const
{
    // A hidden window computes no previews. A removed series is hidden and emptied; one
    // just added is shown by the next turn of the event loop, and counts already.
    const bool removed = widget && widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    return widget && !removed && isVisible() && widget->m_pExposureSeries &&
           widget->m_pExposureSeries->GetCount() > 0;
}

void HDRBatchWindow::EndPreviewWork()
{
    stopPreviewCalculation();
    m_pPreviewWorker.reset();
}

std::shared_ptr<SBatchPreviewJob> HDRBatchWindow::MakePreviewJob(int index)
{
    HDRBatchExposureWidget* widget = m_BatchExposureWidgets.value(index, nullptr);
    if (!ShowsPreviewSeries(widget))
        return nullptr;
    auto job = std::make_shared<SBatchPreviewJob>();
    job->pass = m_PreviewPass.Id();
    job->index = index;
    job->withFusion = m_bPreviewWithFusion;
    job->series = CopyBatchPreviewSeries(*widget->m_pExposureSeries);
    job->fusionKernel = m_strPreviewKernel;
    job->fusionParameters = m_PreviewParameters;
    job->fusion = m_PreviewFusion;
    job->preset = m_pPreviewPreset;
    job->lastFused = widget->m_pFusedPreview;
    if (!job->series) {
        // Short of memory: this series keeps its old preview.
        ComputeBatchPreview(*job);
        return nullptr;
    }
    m_vecPreviewWidgets[index] = widget;
    return job;
}

void HDRBatchWindow::DispatchPreviews()
{
    for (;;) {
        const int index = m_PreviewPass.TakeNext();
        if (index < 0)
            break;
        std::shared_ptr<SBatchPreviewJob> job =
            m_PreviewPass.Wants(index) ? MakePreviewJob(index) : nullptr;
        if (job) {
            if (!m_pPreviewWorker) {
                // The worker hands each job back queued to the GUI thread, where the job and
                // its series copy are freed.
                m_pPreviewWorker = std::make_unique<CBatchPreviewWorker>(
                    [this](std::shared_ptr<SBatchPreviewJob> done) {
                        QMetaObject::invokeMethod(
                            this, [this, done = std::move(done)]() mutable { PreviewJobDone(std::move(done)); },
                            Qt::QueuedConnection);
                    });
            }
            m_PreviewPass.RequestSent();
            m_pPreviewWorker->Post(std::move(job));
            return;
        }
        m_pProgressBar->setValue(BatchPreviewProgress(m_pProgressBar->maximum(), index, m_PreviewPass.Count()));
    }
    FinishPreviewPass();
}

void HDRBatchWindow::PreviewJobDone(std::shared_ptr<SBatchPreviewJob> job)
{
    // A request of an earlier pass changes nothing.
    if (!job || !m_PreviewPass.IsCurrent(job->pass))
        return;
    m_PreviewPass.RequestDone();
    const int index = job->index;
    HDRBatchExposureWidget* widget = m_vecPreviewWidgets.value(index);
    // Only the widget the request was made for, still in its place and still showing a
    // series, takes the picture.
    if (widget && m_BatchExposureWidgets.value(index, nullptr) == widget && ShowsPreviewSeries(widget) &&
        job->failure.isEmpty()) {
        if (job->fused)
            widget->m_pFusedPreview = job->fused;
        SBatchPreviewPicture& picture = job->finished;
        const QPixmap pixmap = IExposure::CreatePixmap(picture.samples.data(), unsigned(picture.width),
                                                       unsigned(picture.height), unsigned(picture.width),
                                                       unsigned(picture.height));
        widget->m_pSeriesPreviewLabel->setPixmap(pixmap);
        emit previewComputed(index, job->fused != nullptr);
    }
    m_pProgressBar->setValue(BatchPreviewProgress(m_pProgressBar->maximum(), index, m_PreviewPass.Count()));
    DispatchPreviews();
}

void HDRBatchWindow::FinishPreviewPass()
{
    if (!m_PreviewPass.TakeFinished())
        return;
    m_pProgressBar->setValue(m_pProgressBar->maximum());
    if (m_iWindowMode == 0)
        m_pStatusLabel->setText(tr("Bildsequenzen anpassen oder Berechnung starten"));
    else if (m_iWindowMode == 1)
        m_pStatusLabel->setText(tr("Bildersuche abgeschlossen"));
    m_vecPreviewWidgets.clear();
    QMutexLocker lock(&m_Mutex);
    emit previewPassFinished();
}
