// Batch window: the batch run over the active series, started by the start button, and the
// resort-only pass that copies the series' files under numbered names instead.
//
// The GUI thread takes a snapshot of everything the run reads (target folder, extension,
// HDR mode, fusion settings, preset, luminance weights, writer settings and per active
// series its files and title) and hands it to a CBatchRun, which works on its own thread
// and reports by snapshot index through queued signals. The window shows the run in its
// own status line and progress bar; the start button becomes the stop button, which lets
// the series under way finish and save. While a run or a pass goes, closing, resetting, a
// new start and a rescan are refused with a status line; the destructor cancels and joins
// the run before anything else goes.
#include "gui/windows/hdrbatchwindow.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <algorithm>

#include "gui/docks/hdroperatordockwidget.h"
#include "gui/docks/hdrpresetsdockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/batchrun.h"
#include "model/exposure.h"
#include "model/imageloader.h"
#include "model/postprocessing.h"

namespace
{

// The target folder as typed, without a trailing separator.
QString CleanFolder(const QString& text)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(text));
}

}  // namespace

void HDRBatchWindow::ReadFusionDock(QString* kernel, FusionParameterBlock* parameters,
                                    CExposureSeries::SFusionSettings* fusion) const
{
    *kernel = QString();
    *parameters = FusionParameterBlock{};
    *fusion = CExposureSeries::SFusionSettings();
    if (!m_pHDROperatorDock)
        return;
    *kernel = m_pHDROperatorDock->GetKernelName();
    m_pHDROperatorDock->GetParameterValues(&parameters->p[0][0]);
    *fusion = m_pHDROperatorDock->GetFusionSettings();
}

bool HDRBatchWindow::IsRunActive() const
{
    return m_pBatchRun || m_pResortThread;
}

bool HDRBatchWindow::RefuseWhileRunning()
{
    if (!IsRunActive())
        return false;
    m_pStatusLabel->setText(tr("Die Stapelverarbeitung läuft noch. Bitte zuerst stoppen."));
    return true;
}

void HDRBatchWindow::startClicked()
{
    if (m_pBatchRun) {
        StopRun();
        return;
    }
    StartRun();
}

void HDRBatchWindow::StartRun()
{
    if (RefuseWhileRunning())
        return;
    // A start already waiting for the preview pass is started once, by that pass's end.
    if (m_bStartRequested)
        return;
    // While the scan's images still load, the series are on their way: no folder choice.
    if (m_strSourcePath.isEmpty() || (!m_bImageLoadingActive && getNumVisibleBatchExposures() == 0)) {
        selectSource();
        if (m_strSourcePath.isEmpty())
            return;
    }
    const auto targetUsable = [this] {
        const QDir target(m_pTargetPathLineEdit->text());
        return !m_pTargetPathLineEdit->text().isEmpty() && target.isAbsolute() && target.exists();
    };
    if (!targetUsable()) {
        selectTarget();
        if (!targetUsable())
            return;
    }

    if (!m_bRunSignalsConnected) {
        // A start that waits is re-examined after every end of loading (which asks for a
        // preview pass) and every end of a preview pass, once the pass's own slots are done.
        connect(this, &HDRBatchWindow::previewPassRequested, this, &HDRBatchWindow::TryRequestedStart,
                Qt::QueuedConnection);
        connect(this, &HDRBatchWindow::previewPassFinished, this, &HDRBatchWindow::TryRequestedStart,
                Qt::QueuedConnection);
        m_bRunSignalsConnected = true;
    }
    QMutexLocker lock(&m_Mutex);
    m_bStartRequested = true;
    if (m_bImageLoadingActive || IsPreviewPassPending()) {
        m_pStartButton->setEnabled(false);
        m_pStartButton->setText(tr("starte..."));
        return;
    }
    StartBatchProcess();
}

void HDRBatchWindow::TryRequestedStart()
{
    QMutexLocker lock(&m_Mutex);
    if (!m_bStartRequested || IsRunActive() || m_bImageLoadingActive || IsPreviewPassPending())
        return;
    StartBatchProcess();
}

void HDRBatchWindow::StartBatchProcess()
{
    // Every series as its sorted list of files, the moment the run starts.
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        if (widget)
            widget->RememberFilePaths();
    m_listRunProblems.clear();
    m_strLastProgressLine.clear();
    m_iRunDone = 0;
    m_vecRunWidgets.clear();
    m_bCancelBatch = false;
    SetRunControlsEnabled(false);
    m_pProgressBar->setEnabled(true);
    m_pProgressBar->setValue(0);
    if (m_pResortOnlyCheckBox->isChecked() && m_iHDRMode == 0) {
        StartResortPass();
        return;
    }

    SBatchRunSnapshot snapshot;
    snapshot.targetFolder = CleanFolder(m_pTargetPathLineEdit->text());
    snapshot.extension = m_pFormatComboBox->currentData().toString();
    snapshot.hdrMode = m_iHDRMode;
    ReadFusionDock(&snapshot.fusionKernel, &snapshot.fusionParameters, &snapshot.fusion);
    snapshot.loadOptions = m_pLoader ? m_pLoader->m_LoadOptions : SLoadOptions();
    if (m_iHDRMode == 0)
        snapshot.preset = Host().PresetChain(m_pPresetsDockWidget, s_uiCurrentPPPresetIdx);
    if (g_pOptionsWindow) {
        const HDROptionsWindow::SLuminanceWeights weights = g_pOptionsWindow->GetLuminanceWeights();
        snapshot.luminanceR = weights.r;
        snapshot.luminanceG = weights.g;
        snapshot.luminanceB = weights.b;
        snapshot.writer = g_pOptionsWindow->GetImageWriteSettings();
    } else {
        snapshot.luminanceR = IExposure::sm_Options.fLuminanceR;
        snapshot.luminanceG = IExposure::sm_Options.fLuminanceG;
        snapshot.luminanceB = IExposure::sm_Options.fLuminanceB;
    }
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets) {
        if (!widget || !widget->isChecked() || widget->m_vecFiles.isEmpty())
            continue;
        SBatchRunSeries series;
        series.title = widget->title();
        for (const SExposure& file : widget->m_vecFiles)
            series.files << file.m_strFilePath;
        snapshot.series.append(series);
        m_vecRunWidgets.append(widget);
    }

    m_pBatchRun = std::make_unique<CBatchRun>(std::move(snapshot));
    CBatchRun* run = m_pBatchRun.get();
    connect(run, &CBatchRun::seriesStarted, this, [this](int index) {
        HDRBatchExposureWidget* widget = m_vecRunWidgets.value(index);
        if (widget)
            widget->setTitle(widget->title() + QStringLiteral(" - ") + tr("wird berechnet..."));
    }, Qt::QueuedConnection);
    connect(run, &CBatchRun::seriesSkipped, this, [this](int, const QString& line) {
        if (!line.isEmpty())
            m_listRunProblems << line;
    }, Qt::QueuedConnection);
    connect(run, &CBatchRun::progressLine, this, [this](const QString& line) {
        m_strLastProgressLine = line;
        m_pStatusLabel->setText(m_bCancelBatch ? line + QStringLiteral(" - ") + tr("Wird abgebrochen") : line);
    }, Qt::QueuedConnection);
    connect(run, &CBatchRun::seriesDone, this, &HDRBatchWindow::RunSeriesDone, Qt::QueuedConnection);
    connect(run, &CBatchRun::runFinished, this, &HDRBatchWindow::BatchProcessFinished, Qt::QueuedConnection);

    m_pStartButton->setText(tr("Stopp"));
    m_pStartButton->setEnabled(true);
    m_pStatusLabel->setText(tr("Progress Stapelverarbeitung starten"));
    run->Start();
}

void HDRBatchWindow::StopRun()
{
    if (!m_pBatchRun || m_bCancelBatch)
        return;
    m_bCancelBatch = true;
    m_pBatchRun->RequestCancel();
    m_pStartButton->setEnabled(false);
    m_pStatusLabel->setText(tr("Wird abgebrochen"));
}

void HDRBatchWindow::RunSeriesDone(int index)
{
    HDRBatchExposureWidget* widget = m_vecRunWidgets.value(index);
    const int slot = widget ? int(m_BatchExposureWidgets.indexOf(widget)) : -1;
    if (slot >= 0)
        disableBatchExposure(quint32(slot));
    ++m_iRunDone;
    const int total = std::max(1, int(m_vecRunWidgets.size()));
    m_pProgressBar->setValue(m_pProgressBar->maximum() * m_iRunDone / total);
}

void HDRBatchWindow::BatchProcessFinished()
{
    if (!m_pBatchRun)
        return;
    // runFinished is the thread's last report: the join returns at once.
    m_pBatchRun.reset();
    m_vecRunWidgets.clear();
    SetRunControlsEnabled(true);
    // Back to the defaults: no folders, no series (those a cancel left are deleted too).
    defaultClicked();
    QStringList closing;
    if (!m_strLastProgressLine.isEmpty())
        closing << m_strLastProgressLine;
    closing << m_listRunProblems;
    if (!closing.isEmpty())
        m_pStatusLabel->setText(closing.join(QStringLiteral(" - ")));
    m_pProgressBar->setValue(m_pProgressBar->maximum());
}

void HDRBatchWindow::StartResortPass()
{
    QVector<SBatchResortSeries> series;
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets) {
        if (!widget)
            continue;
        SBatchResortSeries entry;
        entry.title = widget->title();
        entry.active = widget->isChecked();
        for (const SExposure& file : widget->m_vecFiles)
            entry.files << file.m_strFilePath;
        series.append(entry);
        m_vecRunWidgets.append(widget);
    }
    SBatchResortOptions options;
    options.targetFolder = CleanFolder(m_pTargetPathLineEdit->text());
    // The filter runs when editing ends; a start straight from the field still gets the
    // filtered mask, so no separator of the mask leaves the target folder.
    options.mask = BatchFilterResortMask(m_pResortMaskLineEdit->text());
    options.subfolderPerSeries = m_pSubfolderPerSequenceCheckBox->isChecked();
    options.deleteOriginals = m_pDeleteOriginalsCheckBox->isChecked();

    m_ResortResult = SBatchResortResult();
    m_pStartButton->setEnabled(false);
    m_pStatusLabel->setText(tr("Dateien werden umsortiert..."));
    // Copying large folders takes a while: the pass runs on a thread of its own and each
    // handled series reaches the window queued. It cannot be cancelled.
    m_pResortThread.reset(QThread::create([this, series, options] {
        m_ResortResult = BatchResortPass(series, options, [this](int index) {
            QMetaObject::invokeMethod(this, [this, index] { RunSeriesDone(index); }, Qt::QueuedConnection);
        });
    }));
    connect(m_pResortThread.get(), &QThread::finished, this, &HDRBatchWindow::ResortPassFinished,
            Qt::QueuedConnection);
    m_pResortThread->start();
}

void HDRBatchWindow::ResortPassFinished()
{
    if (!m_pResortThread)
        return;
    m_pResortThread->wait();
    m_pResortThread.reset();
    m_vecRunWidgets.clear();
    SetRunControlsEnabled(true);
    defaultClicked();
    m_pStatusLabel->setText(BatchResortClosingLine(m_ResortResult));
    m_pProgressBar->setValue(m_pProgressBar->maximum());
}

void HDRBatchWindow::SetRunControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(m_pSourcePathLineEdit), static_cast<QWidget*>(m_pSourceBrowseButton),
                             static_cast<QWidget*>(m_pRecursiveCheckBox), static_cast<QWidget*>(m_pMatchModeComboBox),
                             static_cast<QWidget*>(m_pFilterGroupBox), static_cast<QWidget*>(m_pProcessingGroupBox),
                             static_cast<QWidget*>(m_pTargetGroupBox)})
        control->setEnabled(enabled);
}

void HDRBatchWindow::EndRunForDestruction()
{
    if (m_pBatchRun) {
        // The series under way is finished (and saved); its thread reports to nothing.
        m_pBatchRun->RequestCancel();
        m_pBatchRun->disconnect(this);
        m_pBatchRun.reset();
    }
    if (m_pResortThread) {
        m_pResortThread->disconnect(this);
        m_pResortThread->wait();
        m_pResortThread.reset();
    }
}
