// Batch window: what the user asks of the found series once loading has ended. The series
// widgets' context-menu commands (cut, paste, move to a new series, remove an image or a
// series, open as project), the buttons that activate or deactivate every series and, in
// the browser, "Selektierte Bilder einladen". Every change goes through the series
// widget's own operations; previews of the changed series are asked for afterwards.
#include "gui/windows/hdrbatchwindow.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "gui/kit/hdrdialogs.h"
#include "gui/views/hdrbatchexposurewidget.h"
#include "model/exposure.h"

// Returns the index of the series widget that sent the signal now being handled, or -1 when the
// call did not come from a listed widget. Every context-menu slot starts here and does nothing on
// -1.
int HDRBatchWindow::SenderSeriesIndex() const
{
    const QObject* source = sender();
    for (int i = 0; i < m_BatchExposureWidgets.size(); ++i)
        if (source && m_BatchExposureWidgets[i] == source)
            return i;
    return -1;
}

// Re-enables the greyed label of the pending cut, if there is one, and forgets both cut pointers,
// so no paste can follow.
void HDRBatchWindow::EndCut()
{
    if (s_pCurrentlyCutExposureLabel)
        s_pCurrentlyCutExposureLabel->setEnabled(true);
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

// Qt::UniqueConnection lets this run again for a widget that is already connected without any slot
// firing twice. That happens when a wave ends and for a series made from the menu. A null widget
// is skipped.
void HDRBatchWindow::SetContextMenuEnabledAndConnect(HDRBatchExposureWidget* widget)
{
    if (!widget)
        return;
    const auto once = Qt::UniqueConnection;
    using W = HDRBatchExposureWidget;
    connect(widget, &W::openSeriesAsProject, this, &HDRBatchWindow::contextMenuOpenSeriesAsProject, once);
    connect(widget, &W::removeSeries, this, &HDRBatchWindow::contextMenuRemoveSeries, once);
    connect(widget, &W::createNewSeries, this, &HDRBatchWindow::contextCreateNewSeries, once);
    connect(widget, &W::cutExposure, this, &HDRBatchWindow::contextMenuCutExposure, once);
    connect(widget, &W::pasteExposure, this, &HDRBatchWindow::contextMenuPasteExposure, once);
    connect(widget, &W::removeExposure, this, &HDRBatchWindow::contextMenuRemoveExposure, once);
    widget->m_bContextMenuEnabled = true;
}

// Only one cut is pending at a time: EndCut re-enables any earlier cut label before this one is
// greyed. The image stays in its series until a paste moves it.
void HDRBatchWindow::contextMenuCutExposure(HDRExposureLabel* label)
{
    const int i = SenderSeriesIndex();
    if (i < 0 || !label)
        return;
    EndCut();
    label->setEnabled(false);
    s_pCurrentlyCutBatchExposure = m_BatchExposureWidgets[i];
    s_pCurrentlyCutExposureLabel = label;
}

void HDRBatchWindow::contextMenuPasteExposure()
{
    const int i = SenderSeriesIndex();
    if (i < 0)
        return;
    HDRBatchExposureWidget* cut = s_pCurrentlyCutBatchExposure;
    HDRExposureLabel* cutLabel = s_pCurrentlyCutExposureLabel;
    // An incomplete cut state is cleared and nothing moves.
    if (!cut || !cutLabel) {
        s_pCurrentlyCutBatchExposure = nullptr;
        s_pCurrentlyCutExposureLabel = nullptr;
        return;
    }
    cutLabel->setEnabled(true);
    // With false, the record is handed back here instead of being deleted, so it must end up in a
    // series or be freed below.
    CExposureBatch* image = cut->RemoveExposureBatch(cutLabel, false);
    if (!image) {
        EndCut();
        return;
    }
    HDRBatchExposureWidget* target = m_BatchExposureWidgets[i];
    if (!target->AddExposureBatch(image)) {
        // The menu offers paste only into a series with room; should it be full after all,
        // the image goes back where it came from rather than being lost.
        if (!cut->AddExposureBatch(image))
            delete image;
    }
    target->RefreshExposureSeries(true);
    // The source series is found by pointer because only the widget was stored at cut time. s
    // stays -1 if that widget is no longer listed.
    int s = -1;
    for (int k = 0; k < m_BatchExposureWidgets.size(); ++k)
        if (m_BatchExposureWidgets[k] == cut)
            s = k;
    // A source series that still has images is redrawn. One that was emptied is hidden and its
    // series deleted, so it no longer counts in the group box title.
    if (cut->m_pExposureSeries && cut->m_pExposureSeries->GetCount() > 0)
        cut->RefreshExposureSeries(true);
    else if (s >= 0)
        disableBatchExposure(quint32(s));
    // The pass leaves out a series that was just emptied and hidden.
    startPreviewCalculation(s, i, true);
    // The label was already re-enabled above, so the pointers are cleared directly instead of
    // through EndCut.
    s_pCurrentlyCutBatchExposure = nullptr;
    s_pCurrentlyCutExposureLabel = nullptr;
}

void HDRBatchWindow::contextMenuRemoveExposure(HDRExposureLabel* label)
{
    const int i = SenderSeriesIndex();
    if (i < 0)
        return;
    HDRBatchExposureWidget* widget = m_BatchExposureWidgets[i];
    // A cut that points at the label about to be deleted is ended first, so no later paste can
    // reach it.
    if (widget == s_pCurrentlyCutBatchExposure && label == s_pCurrentlyCutExposureLabel)
        EndCut();
    widget->RemoveExposureBatch(label, true);
    // A series emptied by this removal is hidden instead of redrawn, and no preview is asked for.
    if (!widget->m_pExposureSeries || widget->m_pExposureSeries->GetCount() == 0) {
        disableBatchExposure(quint32(i));
        return;
    }
    widget->RefreshExposureSeries(true);
    startPreviewCalculation(i, -1, true);
}

// The new series is appended at the end of the list, so its index is size() - 1 when previews are
// asked for.
void HDRBatchWindow::contextCreateNewSeries(HDRExposureLabel* label)
{
    const int i = SenderSeriesIndex();
    if (i < 0 || !label)
        return;
    HDRBatchExposureWidget* widget = m_BatchExposureWidgets[i];
    label->setEnabled(true);
    // Only the label is compared, and EndCut is not needed because the label was re-enabled just
    // above.
    if (label == s_pCurrentlyCutExposureLabel) {
        s_pCurrentlyCutBatchExposure = nullptr;
        s_pCurrentlyCutExposureLabel = nullptr;
    }
    CExposureBatch* image = widget->RemoveExposureBatch(label, false);
    if (!image)
        return;
    widget->RefreshExposureSeries(true);
    HDRBatchExposureWidget* added = addBatchExposureSeries(image);
    SetContextMenuEnabledAndConnect(added);
    m_pSeriesScrollArea->verticalScrollBar()->setValue(0);
    startPreviewCalculation(m_BatchExposureWidgets.size() - 1, -1, true);
}

// The widget stays in the list, hidden and empty, so the indexes of the other series do not shift.
void HDRBatchWindow::contextMenuRemoveSeries()
{
    const int i = SenderSeriesIndex();
    if (i >= 0)
        disableBatchExposure(quint32(i));
}

// The close runs 5 ms later, after this slot has returned. It also happens when the sender is
// unknown, and then m_vecOpenSeries keeps its earlier contents.
void HDRBatchWindow::contextMenuOpenSeriesAsProject()
{
    const int i = SenderSeriesIndex();
    if (i >= 0) {
        m_BatchExposureWidgets[i]->RememberFilePaths();
        m_vecOpenSeries = m_BatchExposureWidgets[i]->m_vecFiles;
    }
    QTimer::singleShot(5, this, &QWidget::close);
}

void HDRBatchWindow::allActiveClicked()
{
    // A removed series is hidden without images: it stays inactive.
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        if (widget && widget->isEnabled() && !widget->isHidden())
            widget->setChecked(true);
}

// Unlike allActiveClicked, hidden series are included, but disableBatchExposure has already
// unchecked them.
void HDRBatchWindow::allInactiveClicked()
{
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets)
        if (widget && widget->isEnabled())
            widget->setChecked(false);
}

void HDRBatchWindow::loadSelectedClicked()
{
    // Cleared first so that files from an earlier click are not carried over. Checked label j is
    // matched with exposure j of the same series.
    m_listSelectedFiles.clear();
    for (HDRBatchExposureWidget* widget : m_BatchExposureWidgets) {
        if (!widget || !widget->m_pExposureSeries)
            continue;
        const CExposureSeries* series = widget->m_pExposureSeries;
        for (int j = 0; j < series->GetCount(); ++j)
            if (widget->ExposureLabelIsChecked(j))
                m_listSelectedFiles << series->m_vecExposures[j]->m_strFilePath;
    }
    // With nothing checked, the window stays open behind a warning.
    if (!m_listSelectedFiles.isEmpty()) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte wählen Sie eine oder mehrere Dateien aus."),
                      QString(), tr("Ok"));
    box.exec();
}
