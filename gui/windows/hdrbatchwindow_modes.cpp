// Batch window: window and HDR modes, the showing and leaving of the window with the
// engine and dock settings it switches for its time, the reset, and the slots that pass
// the processing choices on to the engine and the docks.
#include "gui/windows/hdrbatchwindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/core/RZ_settings.h"
#include "gui/docks/hdroperatordockwidget.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/windows/batchwindowhost.h"
#include "runtime/stylesheetcodes.h"

namespace
{

// Style-sheet group mask that selects every group.
const int kAllStyleGroups = 0xFFFF;

// The banner shows only while kernel output is switched on. DoShowBatchWindowActions prints it
// before switching that output off, and DoLeaveBatchWindowActions prints it before restoring it.
void PrintBanner(const char* what)
{
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::cout << std::string(62, '-') << std::endl << what << std::endl;
}

// Makes the fusion dock's preset entry with exactly text current, its signals blocked.
void SelectFusionPreset(HDROperatorDockWidget* dock, const QString& text)
{
    if (!dock || !dock->m_pPresetComboBox)
        return;
    const int index = dock->m_pPresetComboBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    // Both the dock and its combo box are blocked so that the change runs none of their change
    // handling. Each block state is put back as it was, not set to false, so a caller that had
    // already blocked them stays blocked.
    const bool blocked = dock->blockSignals(true);
    const bool comboBlocked = dock->m_pPresetComboBox->blockSignals(true);
    dock->m_pPresetComboBox->setCurrentIndex(index);
    dock->m_pPresetComboBox->blockSignals(comboBlocked);
    dock->blockSignals(blocked);
}

}  // namespace

// Mode 0 is the batch layout and any other value the browser layout. The window is resized after
// the visibility changes so the new height takes the changed controls into account.
void HDRBatchWindow::setWindowMode(int mode)
{
    m_iWindowMode = mode;
    setWindowTitle(mode == 0 ? tr("Stapelverarbeitung") : tr("Bildsequenz-Browser"));
    const bool batch = mode == 0;
    m_pSourcePathLineEdit->setFixedWidth(batch ? 200 : 627);
    m_pProcessingGroupBox->setVisible(batch);
    m_pTargetGroupBox->setVisible(batch);
    m_pAllActiveButton->setVisible(batch);
    m_pAllInactiveButton->setVisible(batch);
    m_pOnePicSeriesButton->setVisible(batch);
    m_pLoadSelectedButton->setVisible(!batch);
    m_pStatusLabel->setVisible(true);
    m_pDefaultButton->setVisible(batch);
    m_pCancelButton->setVisible(batch);
    m_pStartButton->setVisible(batch);
    m_pExitButton->setVisible(!batch);
    setWindowSize(false);
    m_pSeriesAreaLayout->setSpacing(batch ? 12 : 19);
}

// The scroll area height follows the main window height minus a fixed margin, with a floor. At a
// height of 1000 the browser gets max(265, 500) = 500 and the batch layout max(120, 360) = 360.
// Without a parent, the height is 0 and the floor applies. The argument is unused.
void HDRBatchWindow::setWindowSize(bool)
{
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const int height = main ? main->geometry().height() : 0;
    if (m_iWindowMode == 1)
        m_pSeriesScrollArea->setFixedHeight(std::max(265, height - 500));
    else
        m_pSeriesScrollArea->setFixedHeight(std::max(120, height - 640));
}

// Mode 0 shows the resort, preset and optimizer controls. SetResortOptionsVisible then settles the
// resort options on their own.
void HDRBatchWindow::setHDRMode(int mode)
{
    m_iHDRMode = mode;
    const bool finished = mode == 0;
    m_pResortOnlySpacerLabel->setVisible(finished);
    m_pResortOnlyCheckBox->setVisible(finished);
    m_pPresetLabel->setVisible(finished);
    m_pPresetComboBox->setVisible(finished);
    m_pOptimizerCheckBox->setVisible(finished);
    SetResortOptionsVisible();
}

void HDRBatchWindow::setDragDropFolder(const QString& folder)
{
    m_strDragDropFolder = folder;
}

void HDRBatchWindow::showEvent(QShowEvent* event)
{
    DoShowBatchWindowActions();
    HDRInfoDialog::showEvent(event);
}

// Saves each engine and host setting it overrides (structure type, kernel output, tonemapping
// multiple mode, optimizers, panorama) so that DoLeaveBatchWindowActions can restore them. The
// batch-mode flag set here is what lets that restore run.
void HDRBatchWindow::DoShowBatchWindowActions()
{
    PrintBanner("HDRBatchWindow::DoShowBatchWindowActions()");
    RZ_UI_SetIsBatchMode(1);
    emit texturesNeeded();
    IBatchWindowHost& host = Host();
    m_iSavedStructureType = host.StructureType();
    host.SetStructureType(0);
    m_iSavedKernelOutput = RZ_UI_GetShowExecuteKernelOutput();
    RZ_UI_SetShowExecuteKernelOutput(0);
    m_iSavedTonemappingMultipleMode = RZ_UI_GetTonemappingMultipleMode();
    RZ_UI_SetTonemappingMultipleMode(0);
    // The optimizer state must be remembered before SetAllOptimizers overwrites it, or
    // RecoverOptimizer would have nothing to return to.
    host.RememberOptimizer();
    host.SetAllOptimizers(m_pOptimizerCheckBox->isChecked());
    setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(".QScrollArea { background-color: #STYLE_BACKGROUND; }"), kAllStyleGroups));
    if (s_pPreviewLabel)
        s_pPreviewLabel->setStyleSheet(ReplaceStyleSheetCodes(
            QStringLiteral(".QLabel { border: 2px outset; border-color: #STYLE_MAINCOLOR-2; "
                           "border-radius: 0px; }"),
            kAllStyleGroups));
    host.ShowInfoText(m_iWindowMode == 1 ? tr("HDRBatchWindowBrowser Infotext nevko")
                                         : tr("HDRBatchWindow Infotext nevko"));

    // Preset list: every readable tile, its item data the tile's own index.
    {
        // Signals are blocked so that clearing and refilling does not run presetSelected on every
        // change. Unreadable tiles are skipped, so a row and its data can differ: if tiles 0 and 2
        // are readable, rows 0 and 1 carry data 0 and 2.
        const bool blocked = m_pPresetComboBox->blockSignals(true);
        m_pPresetComboBox->clear();
        const QVector<SBatchPresetTile> tiles = host.PresetTiles(m_pPresetsDockWidget);
        for (int i = 0; i < tiles.size(); ++i)
            if (tiles[i].readable)
                m_pPresetComboBox->addItem(QIcon(), tiles[i].title, i);
        m_pPresetComboBox->blockSignals(blocked);
    }

    // defaultClicked empties the source path, so the start folder has to be set after it.
    defaultClicked();

    QString start;
    // In the browser, the last dialog folder is used, replaced by the series options path when
    // that is not empty. A drag-and-drop folder overrides both and is used only once.
    if (host.BrowserStartsInLastFolder() && m_iWindowMode == 1) {
        start = host.PathFromFolderSettings(QStringLiteral("lastDialogPath"));
        const QString series = host.OptionsPath(1);
        if (!series.isEmpty())
            start = series;
    }
    if (!m_strDragDropFolder.isEmpty()) {
        start = m_strDragDropFolder;
        m_strDragDropFolder.clear();
    }
    if (!start.isEmpty())
        m_pSourcePathLineEdit->setText(start);

    // Results of an earlier showing are dropped so they are not read again.
    m_vecOpenSeries.clear();
    m_listSelectedFiles.clear();
    m_iSavedPanoramaMode = RZ_UI_GetPanoramaMode();
    m_pPanoramaCheckBox->setChecked(false);
    RZ_UI_SetPanoramaMode(0);
    FillFormatComboBox();
    SetResortOptionsVisible();
}

// The batch-mode flag is cleared last, so a second call, from closeEvent or reject, returns at
// once and settings are restored only once.
void HDRBatchWindow::DoLeaveBatchWindowActions()
{
    if (RZ_UI_GetIsBatchMode() == 0)
        return;
    PrintBanner("HDRBatchWindow::DoLeaveBatchWindowActions()");
    RZ_UI_SetShowExecuteKernelOutput(m_iSavedKernelOutput);
    RZ_UI_SetPanoramaMode(m_iSavedPanoramaMode);
    IBatchWindowHost& host = Host();
    host.SetStructureType(m_iSavedStructureType);
    RZ_UI_SetTonemappingMultipleMode(m_iSavedTonemappingMultipleMode);
    host.RecoverOptimizer();
    RZ_UI_SetIsBatchMode(0);
}

void HDRBatchWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the window open while work is running.
    if (RefuseWhileRunning()) {
        event->ignore();
        return;
    }
    DoLeaveBatchWindowActions();
    QDialog::closeEvent(event);
}

void HDRBatchWindow::reject()
{
    if (RefuseWhileRunning())
        return;
    DoLeaveBatchWindowActions();
    QDialog::reject();
}

// Resets the fields and the animation count before the base class finishes the dialog, then ends
// preview work. Unlike close and reject, it does not call DoLeaveBatchWindowActions itself.
void HDRBatchWindow::done(int result)
{
    if (RefuseWhileRunning())
        return;
    Host().RestoreInfoText();
    defaultClicked();
    RZ_UI_SetAnimCount(0.0f);
    HDRInfoDialog::done(result);
    // No preview calculation outlasts the window's showing.
    EndPreviewWork();
}

void HDRBatchWindow::cancelClicked()
{
    // Going through close means closeEvent's running check and restore steps apply.
    close();
}

void HDRBatchWindow::defaultClicked()
{
    if (RefuseWhileRunning())
        return;
    IBatchWindowHost& host = Host();
    m_pSourcePathLineEdit->setText(QString());
    m_pRecursiveCheckBox->setChecked(host.RecursiveByDefault());
    m_pMatchModeComboBox->setCurrentIndex(0);
    m_pTargetPathLineEdit->setText(QString());
    m_pFormatComboBox->setCurrentIndex(1);
    m_pOperatorComboBox->setCurrentIndex(1);
    // The fusion preset follows the operator only when the host asks for it.
    if (host.ResetFusionPresetOnDefault())
        SelectFusionPreset(m_pHDROperatorDock, m_pOperatorComboBox->currentText());
    SelectPresetOfSelectedTile();
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortOnlyCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    if (s_pPreviewLabel)
        s_pPreviewLabel->clear();
    m_pAllActiveButton->setEnabled(false);
    m_pAllInactiveButton->setEnabled(false);
    m_pOnePicSeriesButton->setEnabled(false);
    m_pLoadSelectedButton->setEnabled(false);
    SetResortOptionsVisible();
    m_bStartRequested = false;
}

// Counts only readable tiles, the same way the combo box rows were filled, so entry is a row
// number. For tiles readable, unreadable, readable-and-selected, index becomes 1. With no tile
// selected, row 0 is used; if several are selected, the last one wins.
void HDRBatchWindow::SelectPresetOfSelectedTile()
{
    const QVector<SBatchPresetTile> tiles = Host().PresetTiles(m_pPresetsDockWidget);
    int entry = 0, index = 0;
    for (const SBatchPresetTile& tile : tiles) {
        if (!tile.readable)
            continue;
        if (tile.selected)
            index = entry;
        ++entry;
    }
    if (m_pPresetComboBox->count() > 0)
        m_pPresetComboBox->setCurrentIndex(index);
}

void HDRBatchWindow::operatorSelected(int)
{
    // Takes the same recursive mutex that the loading code holds.
    QMutexLocker lock(&m_Mutex);
    SelectFusionPreset(m_pHDROperatorDock, m_pOperatorComboBox->currentText());
    // Another operator: every series is fused and finished again.
    startPreviewCalculation(-1, -1, true);
}

void HDRBatchWindow::presetSelected(int)
{
    QMutexLocker lock(&m_Mutex);
    // Stores the tile index from the item data, not the row, and 0 when the list is empty.
    s_uiCurrentPPPresetIdx =
        m_pPresetComboBox->count() > 0 ? unsigned(m_pPresetComboBox->currentData().toInt()) : 0u;
    // Another preset: the fused pictures stay, only the preset runs again.
    startPreviewCalculation(-1, -1, false);
}

void HDRBatchWindow::optimizerModeClicked()
{
    Host().SetAllOptimizers(m_pOptimizerCheckBox->isChecked());
}

void HDRBatchWindow::panoramaModeClicked()
{
    RZ_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
}
