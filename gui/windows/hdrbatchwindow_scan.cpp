// Batch window: the source folder (typed, chosen in the folder dialog or dropped on the
// main window) and the scan that lists it with the kind and name filters. The listing and
// the filters are the model's (model/batchscan.h); the scan runs on the GUI thread.
#include "gui/windows/hdrbatchwindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>

#include <iostream>

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/windows/batchwindowhost.h"
#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "model/batchscan.h"
#include "model/imagedecoder.h"
#include "model/imageloader.h"

void HDRBatchWindow::startImageLoading()
{
    if (RefuseWhileRunning())
        return;
    m_pStatusLabel->setText(tr("Der Quellordner wird nach Dateien durchsucht."));
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool trace = RZ_UI_GetShowExecuteKernelOutput() != 0;
    if (trace)
        std::cout << "LoadPath: " << m_strSourcePath.toLatin1().constData() << std::endl;
    StopAndClear();
    const QStringList listed = BatchListFolder(m_strSourcePath, m_pRecursiveCheckBox->isChecked());
    if (trace)
        std::cout << "Batchfiles before Extension Filter: " << listed.size() << std::endl;
    m_listFoundFiles = BatchFilterFiles(listed, m_pExtensionComboBox->currentData().toInt(),
                                        m_pFilterTextLineEdit->text());
    if (trace)
        std::cout << "Batchfiles after Extension Filter: " << m_listFoundFiles.size() << std::endl;
    if (m_listFoundFiles.isEmpty()) {
        m_pStatusLabel->setText(tr("Der Quellordner enthält keine Bilddateien."));
        return;
    }
    m_pStatusLabel->setText(tr("Order wird nach Bildsequenzen durchsucht..."));

    // One load thread per file, in load order, with the load options of this moment.
    m_pLoader->m_LoadOptions = g_pRAWDevelopment ? g_pRAWDevelopment->GetLoadOptions() : SLoadOptions();
    for (const QString& file : m_listFoundFiles) {
        m_pLoader->Enqueue(file, true);
        connect(m_pLoader->m_vecThreads.last(), &QThread::finished, this, &HDRBatchWindow::loadThreadFinished,
                Qt::QueuedConnection);
    }
    m_pProgressBar->setEnabled(true);
    m_pProgressBar->setValue(0);
    m_iLoadThreadsFinished = 0;
    m_iLoadThreadsStarted = 0;
    m_bImageLoadingActive = startLoadThreads();
}

void HDRBatchWindow::StopAndClear()
{
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
}

void HDRBatchWindow::pathChanged(const QString&)
{
    if (RefuseWhileRunning()) {
        // The series of the run's source folder stay: the field shows that folder again.
        const bool blocked = m_pSourcePathLineEdit->blockSignals(true);
        m_pSourcePathLineEdit->setText(m_strSourcePath);
        m_pSourcePathLineEdit->blockSignals(blocked);
        return;
    }
    const QString text = m_pSourcePathLineEdit->text();
    const QDir folder(text);
    if (!text.isEmpty() && folder.isAbsolute() && folder.exists()) {
        if (text != m_strSourcePath) {
            m_strSourcePath = text;
            startImageLoading();
        }
        return;
    }
    m_strSourcePath = QString();
    m_listFoundFiles.clear();
    StopAndClear();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
}

void HDRBatchWindow::selectSource()
{
    // The series of the folder chosen are decoded next: their decoders start while the
    // user picks it.
    PrestartLoaderDecoders();
    ChooseFolderInto(m_pSourcePathLineEdit, 1, tr("Quellpfad auswählen"));
}

void HDRBatchWindow::ChooseFolderInto(QLineEdit* field, int optionsPath, const QString& title)
{
    IBatchWindowHost& host = Host();
    const QString optionsFolder = host.OptionsPath(optionsPath);
    QString start = field->text();
    if (start.isEmpty()) {
        start = host.PathFromFolderSettings(QStringLiteral("lastDialogPath"));
        if (!optionsFolder.isEmpty())
            start = optionsFolder;
    }
    const QString chosen = host.AskFolder(this, title, start);
    if (chosen.isEmpty())
        return;
    if (optionsFolder.isEmpty())
        host.PathToFolderSettings(QStringLiteral("lastDialogPath"), chosen);
    field->setText(QString());
    field->setText(chosen);
}

void HDRBatchWindow::Rescan()
{
    if (RefuseWhileRunning())
        return;
    m_listFoundFiles.clear();
    startImageLoading();
}

void HDRBatchWindow::recursiveClicked()
{
    Rescan();
}

void HDRBatchWindow::extensionSelected(int)
{
    Rescan();
}

void HDRBatchWindow::reloadClicked()
{
    Rescan();
}

void HDRBatchWindow::filterTextChanged()
{
    if (m_pFilterTextLineEdit->text() == m_strFilterText)
        return;
    m_strFilterText = m_pFilterTextLineEdit->text();
    Rescan();
}

void HDRBatchWindow::matchModeSelected(int)
{
    s_uiNumExposuresPerSeries = unsigned(m_pMatchModeComboBox->currentData().toInt());
    Rescan();
}
