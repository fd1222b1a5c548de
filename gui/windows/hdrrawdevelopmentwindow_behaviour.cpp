// Load-options dialog: show and close handling, white balance, the single-choice button
// groups, the enabling rules, the remembered group states and the de-ghosting mirror.

#include "gui/windows/hdrrawdevelopmentwindow.h"

#include "gui/docks/hdroperatordockwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>

#include <cstdio>
#include <vector>

#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_diagrams.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"

namespace
{

// Style while the row "automatisch" is chosen: the box's text is transparent, so the -1 behind it
// is not seen, and both arrow buttons have zero size.
const char* const kSpinBoxStyleAutomatic =
    "QSpinBox { color: transparent; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); }";
// Style for every other list row: the same zero-size arrows, with the text in the style's text
// colour; the #STYLE_ codes are replaced before use.
const char* const kSpinBoxStyleRow =
    "QSpinBox { color: #STYLE_TEXTCOLOR; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; } QToolTip { background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); }";
// Style once the user edits the box: black text and no tooltip rule, set as it stands without code
// replacement.
const char* const kSpinBoxStyleEdited =
    "QSpinBox { color: black; } QSpinBox::up-button { width: 0px; height: 0px; } "
    "QSpinBox::down-button { width: 0px; height: 0px; }";

}  // namespace

// ---- show and close ------------------------------------------------------------------------

QString HDRRAWDevelopmentWindow::InfoText() const
{
    // The four translated texts are joined without separators, in this order, into one help text.
    return tr("HDRRAWDevelopmentWindow nevko Topic") + tr("HDRRAWDevelopmentWindow nevko") +
           tr("HDRRAWDevelopmentWindow AllowScaling") + tr("HDRRAWDevelopmentWindow Exif-Orientation");
}

// Each showing starts unconfirmed, so m_bConfirmed only reflects a Continue pressed during this
// showing. The panorama box is re-read from the painter's panorama mode (1 means on) every time,
// so a change made while the dialog was hidden shows up.
void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    // The info dock's text is kept for done(); meanwhile it shows this dialog's help.
    m_sParkedInfoText = Host().infoDockHtml ? Host().infoDockHtml() : QString();
    m_bConfirmed = false;
    if (Host().updateInfoDock)
        Host().updateInfoDock(InfoText());
    m_pDeGhostPanoramaCheckBox->setChecked(RZ_UI_GetPainterPanoramaMode() == 1);
    HDRInfoDialog::showEvent(event);
}

// Continue writes the panorama box back as painter mode 1 or 0, marks the showing confirmed and
// mirrors de-ghosting into the fusion dock. close() on a visible QDialog ends in done(), which
// then saves the settings and mirrors the dock again.
void HDRRAWDevelopmentWindow::confirmClicked()
{
    RZ_UI_SetPainterPanoramaMode(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    // The main window's SetPaintPanoramaActionByMode() is empty: nothing to call.
    m_bConfirmed = true;
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetDeGhostValuesFromRAWDevelopment();
    close();
}

// Runs for every way the dialog ends: Continue, Escape or the window's close button. The base
// done() hides the dialog and ends exec() first. Only then are the widgets saved to "rawdev.ini",
// copied into the fusion dock and closed() emitted, so receivers of closed() find the file and the
// dock already updated.
void HDRRAWDevelopmentWindow::done(int r)
{
    // The info dock shows its text from before the dialog again.
    if (Host().updateInfoDock)
        Host().updateInfoDock(m_sParkedInfoText);
    HDRInfoDialog::done(r);
    ToSettings(QStringLiteral("rawdev"));
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetDeGhostValuesFromRAWDevelopment();
    emit closed();
}

void HDRRAWDevelopmentWindow::RunModal()
{
    // Blocks until done(). Continue ends through close(), so the exec result does not tell
    // Continue from cancel; m_bConfirmed does.
    exec();
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("rawDevelopment: %d\n", m_bConfirmed ? 1 : 0);
}

bool HDRRAWDevelopmentWindow::ConfirmBeforeNewSeries()
{
    // Example: mode 1 with the box checked shows the dialog, and closing it without Continue
    // returns false. Any other mode, or the box unchecked, skips the dialog and returns true at
    // once.
    if (RZ_UI_GetRawDevOnLoadMode() == 1 && m_pShowAgainCheckBox->isChecked()) {
        RunModal();
        return m_bConfirmed;
    }
    return true;
}

// ---- white balance -------------------------------------------------------------------------

void HDRRAWDevelopmentWindow::updateWhiteBalanceColorLabel(float kelvin)
{
    // A 100 x 30 bar: an ARGB32 row of 100 pixels is 400 bytes, already 4-byte aligned, so the
    // width also serves as the row stride in pixels.
    const int width = 100;
    const int height = 30;
    QImage image(width, height, QImage::Format_ARGB32);
    // Relative place of kelvin on the scale, e.g. 6500 K gives (6500 - 1000) / 15500 ≈ 0.355,
    // while the automatic -1 gives about -0.0646, left of the edge.
    const double position = (static_cast<double>(kelvin) - kWhiteBalanceMinKelvin) /
                            (kWhiteBalanceMaxKelvin - kWhiteBalanceMinKelvin);
    RZ_UI_paintColorTemperatur(reinterpret_cast<uint32_t*>(image.bits()), width, height, width,
                               static_cast<float>(kWhiteBalanceMinKelvin),
                               static_cast<float>(kWhiteBalanceMaxKelvin), static_cast<float>(position));
    // The bar returns the temperature at the position, which is `kelvin`; kept as handed in,
    // since the single-precision position would turn -1 (the automatic choice) into -0.99994.
    m_fWhiteBalanceKelvin = kelvin;
    HDRPixmapCreator creator(&image);
    m_pWhiteBalanceLabel->setPixmap(creator.m_Pixmap);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // The hidden last row (a temperature set by hand) and anything beyond is not a choice.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1)
        return;
    // The row's temperature is its Qt::UserRole data, as createListWidgetItem stores it.
    const float kelvin = static_cast<float>(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toInt());
    updateWhiteBalanceColorLabel(kelvin);
    // The box follows the stored temperature. For the automatic -1, QSpinBox clamps to its
    // minimum, which the transparent style then hides.
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalanceKelvin));
    // Row 0 gets the automatic style and any other row the row style; ReplaceStyleSheetCodes fills
    // in the #STYLE_ codes.
    m_pWhiteBalanceSpinBox->setStyleSheet(ReplaceStyleSheetCodes(
        QString::fromLatin1(row == 0 ? kSpinBoxStyleAutomatic : kSpinBoxStyleRow), 0x7fffffff));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 fValue)
{
    // Values such as those of HDRWhiteBalanceLabel::valueSelected can lie off the scale and are
    // clamped first, e.g. a drag to 17000 K gives 16500 K and -200 K gives 1000 K.
    float kelvin = fValue;
    if (kelvin < kWhiteBalanceMinKelvin)
        kelvin = kWhiteBalanceMinKelvin;
    if (kelvin > kWhiteBalanceMaxKelvin)
        kelvin = kWhiteBalanceMaxKelvin;
    updateWhiteBalanceColorLabel(kelvin);
    // A picked temperature shows as the hidden last row, the one whiteBalanceSelected(int)
    // ignores, so no preset row stays marked as chosen.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(static_cast<int>(m_fWhiteBalanceKelvin));
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    // The typed value becomes the current temperature, and the list moves to the hidden last row,
    // as for a pick on the scale.
    updateWhiteBalanceColorLabel(static_cast<float>(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged()
{
    // Only the look changes here: the text turns black, replacing the automatic or row style.
    m_pWhiteBalanceSpinBox->setStyleSheet(QString::fromLatin1(kSpinBoxStyleEdited));
}

// ---- button groups and enabling rules ------------------------------------------------------

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    // qobject_cast gives null when the slot is called directly or by a sender that is not a push
    // button. All three then stay unchecked, and GetDenoiseQualityByCheckdState falls back to 1.
    auto* sender = qobject_cast<QPushButton*>(QObject::sender());
    m_pDenoiseQualityButton1->setChecked(false);
    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    if (sender)
        sender->setChecked(true);
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    // As for de-noising, but with four buttons; a null sender leaves none checked, which reads as
    // quality 1.
    auto* sender = qobject_cast<QPushButton*>(QObject::sender());
    m_pAlignmentQualityButton1->setChecked(false);
    m_pAlignmentQualityButton2->setChecked(false);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    if (sender)
        sender->setChecked(true);
}

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    QObject* sender = QObject::sender();
    // Every image-type button except the sender is unchecked, and the sender keeps the state the
    // click gave it. At most one stays checked and possibly none, which getImageTypeIndex reports
    // as 0.
    for (QPushButton* button : m_pTypButton) {
        if (button != sender)
            button->setChecked(false);
    }
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked()
{
    // The method box is usable only while both the de-ghosting group and its local box are
    // checked; e.g. group on and local off disables it.
    m_pDeGhostLocalComboBox->setDisabled(!(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked()));
}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    // Genetic alignment can be switched only while at least one of the five alignment kinds is
    // checked. Disabling the box does not change whether it is checked.
    const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                     m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                     m_pAlignmentMicroDetailsCheckBox->isChecked();
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

// ---- remembered group states ---------------------------------------------------------------

void HDRRAWDevelopmentWindow::rememberGroupboxStates()
{
    // Must run before disableAllGroupboxStates, since recoverGroupboxStates writes back whatever
    // these fields last held.
    m_bColorspaceGroupBoxState = m_pColorspaceGroupBox->isChecked();
    m_bWhiteBalanceGroupBoxState = m_pWhiteBalanceGroupBox->isChecked();
    m_bRAWGroupBoxState = m_pRAWGroupBox->isChecked();
    m_bDenoiseGroupBoxState = m_pDenoiseGroupBox->isChecked();
    m_bOptimizeGroupBoxState = m_pOptimizeGroupBox->isChecked();
    m_bAlignmentGroupBoxState = m_pAlignmentGroupBox->isChecked();
    m_bDeGhostGroupBoxState = m_pDeGhostGroupBox->isChecked();
}

void HDRRAWDevelopmentWindow::disableAllGroupboxStates()
{
    // "RAW-Optionen" is not checkable: setChecked has no effect on it.
    m_pColorspaceGroupBox->setChecked(false);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pRAWGroupBox->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(false);
    m_pAlignmentGroupBox->setChecked(false);
    m_pDeGhostGroupBox->setChecked(false);
}

void HDRRAWDevelopmentWindow::recoverGroupboxStates()
{
    // Writes back the states from the last rememberGroupboxStates. Without an earlier call every
    // field is still false, and all groups end up unchecked.
    m_pColorspaceGroupBox->setChecked(m_bColorspaceGroupBoxState);
    m_pWhiteBalanceGroupBox->setChecked(m_bWhiteBalanceGroupBoxState);
    m_pRAWGroupBox->setChecked(m_bRAWGroupBoxState);
    m_pDenoiseGroupBox->setChecked(m_bDenoiseGroupBoxState);
    m_pOptimizeGroupBox->setChecked(m_bOptimizeGroupBoxState);
    m_pAlignmentGroupBox->setChecked(m_bAlignmentGroupBoxState);
    m_pDeGhostGroupBox->setChecked(m_bDeGhostGroupBoxState);
}

// ---- de-ghosting mirror --------------------------------------------------------------------

void HDRRAWDevelopmentWindow::SetDeGhostValuesFromHDROperator()
{
    const HDROperatorDockWidget* dock = g_pHDROperatorDockWidget;
    // Without a fusion dock there is nothing to copy, and the dialog keeps its current values.
    if (!dock)
        return;
    SetDeGhostValues(dock->m_pDeGhostGroupBox->isChecked(), dock->m_pDeGhostLocalCheckBox->isChecked(),
                     dock->m_pDeGhostLocalComboBox->currentIndex(), dock->m_pDeGhostBlendSlider->GetValueF(),
                     dock->m_pDeGhostSlider->GetValueF(), dock->m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::SetDeGhostValues(bool group, bool local, int method, float blend, float strength,
                                               bool panorama)
{
    // Set one after another without blocking signals, so connected slots may run in between. The
    // method box's enabled state is then set from the parameters, by the same rule as
    // deGhostLocalClicked.
    m_pDeGhostGroupBox->setChecked(group);
    m_pDeGhostLocalCheckBox->setChecked(local);
    m_pDeGhostLocalComboBox->setCurrentIndex(method);
    m_pDeGhostLocalComboBox->setDisabled(!(local && group));
    m_pDeGhostBlendSlider->SetValueF(blend);
    m_pDeGhostSlider->SetValueF(strength);
    m_pDeGhostPanoramaCheckBox->setChecked(panorama);
    // The main window's SetPaintPanoramaButtonState(panorama) is empty: nothing to call.
}
