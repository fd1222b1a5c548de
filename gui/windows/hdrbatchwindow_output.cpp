// Batch window: the format list of the HDR mode, the target folder and the controls of
// the resort-only mode. The format entries and the mask rules are the model's
// (model/batchnames.h, model/batchresort.h).
#include "gui/windows/hdrbatchwindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/windows/batchwindowhost.h"
#include "model/batchnames.h"
#include "model/batchresort.h"

// Rebuilds the list from the model's entries for the current HDR mode. Each item shows the
// translated label and carries the extension as item data, which the run snapshot reads through
// currentData. The first entry is selected, so refilling after a mode change resets the choice.
void HDRBatchWindow::FillFormatComboBox()
{
    m_pFormatComboBox->clear();
    for (const SBatchFormatEntry& entry : BatchFormatEntries(m_iHDRMode))
        m_pFormatComboBox->addItem(tr(entry.label), QString::fromLatin1(entry.extension));
    m_pFormatComboBox->setCurrentIndex(0);
}

void HDRBatchWindow::selectTarget()
{
    // The chosen folder lands in the target field. ChooseFolderInto starts the dialog at the
    // field's text, or else at the options folder or the last dialog path.
    ChooseFolderInto(m_pTargetPathLineEdit, 3, tr("Zielpfad auswählen"));
}

void HDRBatchWindow::SetResortOptionsVisible()
{
    // Resort-only shows the mask, the default button and the copy options, and hides the format
    // choice, because that pass copies files and writes no format.
    const bool on = m_pResortOnlyCheckBox->isChecked();
    m_pResortMaskLabel->setVisible(on);
    m_pResortMaskLineEdit->setVisible(on);
    m_pResortMaskDefaultButton->setVisible(on);
    m_pResortSpacerLabel1->setVisible(on);
    m_pDeleteOriginalsCheckBox->setVisible(on);
    m_pResortSpacerLabel2->setVisible(on);
    m_pSubfolderPerSequenceCheckBox->setVisible(on);
    m_pFormatLabel->setVisible(!on);
    m_pFormatComboBox->setVisible(!on);
}

void HDRBatchWindow::resortOnlyClicked()
{
    // The warning comes only when the mode is switched on; switching it off just updates what is
    // visible.
    if (m_pResortOnlyCheckBox->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Batch Dateisortierung wurde aktiviert."), QString(), tr("Ok"));
        box.exec();
    }
    SetResortOptionsVisible();
}

void HDRBatchWindow::resortMaskLineEditTextChanged()
{
    // Signals are blocked while the filtered mask is written back, so this setText emits nothing
    // of the field's. The earlier blocking state is restored rather than forced off.
    const bool blocked = m_pResortMaskLineEdit->blockSignals(true);
    m_pResortMaskLineEdit->setText(BatchFilterResortMask(m_pResortMaskLineEdit->text()));
    m_pResortMaskLineEdit->blockSignals(blocked);
}

void HDRBatchWindow::resortMaskDefaultButtonClicked()
{
    // This setText is not blocked, so anything connected to the field's text signals still runs.
    m_pResortMaskLineEdit->setText(QString::fromLatin1(kBatchResortDefaultMask));
}
