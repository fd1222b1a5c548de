// Options dialog: the settings file "options.ini" in the user folder, loading it into the
// widgets (FromSettings) and the defaults of the five pages.
//
// The file is written only by applyClicked() (hdroptionswindow_apply.cpp), always complete and
// in one fixed key order. Loading is tolerant: a key that is missing leaves its widget alone
// or falls back as noted at each step, so an old or hand-edited file still loads.
#include "gui/windows/hdroptionswindow.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

#include <cmath>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"

// Row i of the path line edits is loaded from key i of this table, so the order of the keys has to
// follow the order of the rows.
const char* const HDROptionsWindow::s_PathKeys[5] = {
    "paths/projects", "paths/series", "paths/single", "paths/results", "paths/presets"};
// Indexed like m_pExternalLineEdit and the stored "external/index". Editor 0's key is the only one
// read without a presence check.
const char* const HDROptionsWindow::s_ExternalKeys[4] = {
    "external/editor", "external/editor_cs6", "external/editor_lr4", "external/editor_ele11"};
// The rate each sample-rate button stands for, in button order. Loading matches a stored rate to
// an entry within 0.01, so a stored 1.69999 still checks button 3 (1.7).
const float HDROptionsWindow::s_SampleRates[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};
// Pairs each automatics check box, as a pointer to member, with its key. This lets FromSettings
// load all fifteen boxes in one loop. The automatics combo box is not a check box, so it is loaded
// on its own.
const HDROptionsWindow::SAutomaticsBox HDROptionsWindow::s_AutomaticsBoxes[15] = {
    {&HDROptionsWindow::m_pResetHDRAlgorithmCheckBox, "automatics/m_pResetHDRAlgorithmCheckBox"},
    {&HDROptionsWindow::m_pResetGrainEngineCheckBox, "automatics/m_pResetGrainEngineCheckBox"},
    {&HDROptionsWindow::m_pAutoSafeBoxCheckBox, "automatics/m_pAutoSafeBoxCheckBox"},
    {&HDROptionsWindow::m_pAutoInfoBoxCheckBox, "automatics/m_pAutoInfoBoxCheckBox"},
    {&HDROptionsWindow::m_pAutoUndoRAWCheckBox, "automatics/m_pAutoUndoRAWCheckBox"},
    {&HDROptionsWindow::m_pAutoUndoHDRpaintCheckBox, "automatics/m_pAutoUndoHDRpaintCheckBox"},
    {&HDROptionsWindow::m_pAutoUndoStencilCheckBox, "automatics/m_pAutoUndoStencilCheckBox"},
    {&HDROptionsWindow::m_pAutoUndoSelectivePaintCheckBox, "automatics/m_pAutoUndoSelectivePaintCheckBox"},
    {&HDROptionsWindow::m_pAutoRawDevOnImportCheckBox, "automatics/m_pAutoRawDevOnImportCheckBox"},
    {&HDROptionsWindow::m_pAutoSaveImagePreviewModeCheckBox, "automatics/m_pAutoSaveImagePreviewModeCheckBox"},
    {&HDROptionsWindow::m_pAutoSaveImageCropWindowCheckBox, "automatics/m_pAutoSaveImageCropWindowCheckBox"},
    {&HDROptionsWindow::m_pAutoPOIFullsizeCheckBox, "automatics/m_pAutoPOIFullsizeCheckBox"},
    {&HDROptionsWindow::m_pBatchRecsursiveCheckBox, "automatics/m_pBatchRecsursiveCheckBox"},
    {&HDROptionsWindow::m_pBatchAutoLoadCheckBox, "automatics/m_pBatchAutoLoadCheckBox"},
    {&HDROptionsWindow::m_pBatchAutoAddExtensionCheckBox, "automatics/m_pBatchAutoAddExtensionCheckBox"},
};

namespace {

// Per-pixel luminance mode value the engine expects for "on".
constexpr int kLumPerPixelOn = 8737;  // 0x2221

// Reads a key with an invalid default, so a missing key is distinguishable.
QVariant Read(const QSettings& settings, const char* key)
{
    // Because the default is an invalid QVariant, a missing key converts to an empty string, false
    // or 0. The reads that skip Has() rely on this.
    return settings.value(QLatin1String(key), QVariant());
}

// Guards every widget that should keep its current value when the file lacks the key.
bool Has(const QSettings& settings, const char* key)
{
    return settings.contains(QLatin1String(key));
}

}  // namespace

// The file name is appended directly to UserFolder(), so that folder string has to end in a
// separator for the result to name a file inside it.
QString HDROptionsWindow::OptionsFilePath()
{
    // The user folder combined with "options.ini" gives the path of the settings file.
    return HDRCollapsible::UserFolder() + QStringLiteral("options.ini");
}

// ---------------------------------------------------------------------------------------
// loading
// ---------------------------------------------------------------------------------------

void HDROptionsWindow::FromSettings()
{
    // Opened read-only. If the file is missing, every Has() is false. The unguarded reads then
    // give their fallbacks: paths and editor 0 empty, gamma view off, OpenCL off, per-pixel
    // luminance off.
    const QSettings settings(OptionsFilePath(), QSettings::IniFormat);

    // Paths: a missing key empties the row.
    for (int row = 0; row < kPathCount; ++row)
        m_pPathLineEdit[row]->setText(Read(settings, s_PathKeys[row]).toString());

    if (Has(settings, "external/useoriginalpath"))
        m_pUseOriginalPathCheckBox->setChecked(Read(settings, "external/useoriginalpath").toBool());
    if (Has(settings, "external/saveformat"))
        m_pExportFormatComboBox->setCurrentIndex(Read(settings, "external/saveformat").toInt());

    // Editors: editor 0 is emptied when missing, the others stay; the index falls back to 0.
    m_iExternalIndex = 0;
    // Read without Has(), so a file lacking the key empties editor 0. The other editors keep
    // whatever they hold.
    m_pExternalLineEdit[0]->setText(Read(settings, s_ExternalKeys[0]).toString());
    for (int editor = 1; editor < kExternalCount; ++editor)
        if (Has(settings, s_ExternalKeys[editor]))
            m_pExternalLineEdit[editor]->setText(Read(settings, s_ExternalKeys[editor]).toString());
    if (Has(settings, "external/index"))
        m_iExternalIndex = Read(settings, "external/index").toInt();
    // An index outside the editors, from a hand-edited file for example, falls back to editor 0.
    // The loop below can then always check exactly one box.
    if (m_iExternalIndex < 0 || m_iExternalIndex >= kExternalCount)
        m_iExternalIndex = 0;
    // Checks only the chosen editor's box, the same rule SetExternalCheckboxByIndex() keeps.
    for (int editor = 0; editor < kExternalCount; ++editor)
        m_pExternalCheckBox[editor]->setChecked(editor == m_iExternalIndex);

    if (Has(settings, "external/exportprefix"))
        m_pExportPrefixLineEdit->setText(Read(settings, "external/exportprefix").toString());
    if (Has(settings, "external/exportsuffix"))
        m_pExportSuffixLineEdit->setText(Read(settings, "external/exportsuffix").toString());

    if (Has(settings, "gamma/value"))
        m_pGammaSpinBox->setValue(Read(settings, "gamma/value").toFloat());
    // Unguarded, so a missing key turns the gamma view off rather than leaving it as it was.
    m_pGammaViewCheckBox->setChecked(Read(settings, "gamma/view").toBool());

    FromLocale();

    // OpenCL: a disabled box stays unchecked whatever the file says.
    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        m_pOpenCLCheckBox->setChecked(Read(settings, "OpenCL/activated").toBool());
    // This runs after the file and the enabled check. When the engine's force mode is 0, the box
    // ends up checked even if it is disabled or the file said off.
    if (RZ_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    // The change handler is called by hand and only when the key exists. Without the key, the
    // slider and whatever the handler derives from it stay as they are.
    if (Has(settings, "compression/level")) {
        m_pCompressionLevelSlider->SetValueF(Read(settings, "compression/level").toFloat());
        CompressionLevelChanged();
    }
    // Set and handled before the undo amount and safety memory below are restored.
    if (Has(settings, "compression/undosave")) {
        m_pUndoSaveCheckBox->setChecked(Read(settings, "compression/undosave").toBool());
        UndoSaveChanged();
    }
    if (Has(settings, "compression/undoamountindex"))
        m_pUndoMaxAmount->setCurrentIndex(Read(settings, "compression/undoamountindex").toInt());
    if (Has(settings, "compression/undosafetymem"))
        m_pUndoSafetyMemSpinBox->setValue(Read(settings, "compression/undosafetymem").toDouble());

    if (Has(settings, "previewsize/value"))
        m_pPreviewSizeSpinBox->setValue(Read(settings, "previewsize/value").toFloat());
    if (Has(settings, "previewsize/mode")) {
        int mode = Read(settings, "previewsize/mode").toInt();
        // Both buttons are cleared and the spin box enabled first, so only the chosen mode's
        // button is left checked. For example, mode 2 checks the fast button and disables the size
        // spin box.
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSize1to1Button->setChecked(false);
        m_pPreviewSizeFastButton->setChecked(false);
        if (mode == 1) {
            m_pPreviewSize1to1Button->setChecked(true);
            m_pPreviewSizeSpinBox->setEnabled(false);
        } else if (mode == 2) {
            m_pPreviewSizeFastButton->setChecked(true);
            m_pPreviewSizeSpinBox->setEnabled(false);
        } else {
            // An unknown mode shows as "neither button"; the engine gets the same mode 0, so
            // the preview size follows what the page shows.
            mode = 0;
        }
        // The engine always gets 0, 1 or 2, matching the buttons just set.
        RZ_UI_SetPreviewScaleMode(mode);
    }

    if (Has(settings, "ToolTips/enabled"))
        m_pToolTipsCheckBox->setChecked(Read(settings, "ToolTips/enabled").toBool());

    // A missing key gives index 3, the same value the program-page defaults use.
    m_pProgressBarComboBox->SetCurrentIndex(
        Has(settings, "ProgressBar/m_pProgressBarComboBox")
            ? Read(settings, "ProgressBar/m_pProgressBarComboBox").toInt()
            : 3,
        true);

    if (Has(settings, "quality/quality"))
        m_pQualitySlider->SetValueF(Read(settings, "quality/quality").toFloat());
    if (Has(settings, "quality/kernelexp"))
        m_pSuperquadricSlider->SetValueF(Read(settings, "quality/kernelexp").toFloat());
    if (Has(settings, "quality/samplerate")) {
        const float rate = Read(settings, "quality/samplerate").toFloat();
        // Tracks whether any button matched the stored rate. A stored 2.0 matches no entry, so
        // button 1 (0.65) is checked, the same as the defaults.
        bool any = false;
        for (int k = 0; k < kSampleRateCount; ++k) {
            const bool match = std::fabs(rate - s_SampleRates[k]) < 0.01f;
            m_pSampleRateButton[k]->setChecked(match);
            any = any || match;
        }
        if (!any)
            m_pSampleRateButton[1]->setChecked(true);
    }
    // Runs even when no quality key was present, so whatever depends on the quality widgets is
    // recomputed from what they now hold.
    qualityChanged();

    if (Has(settings, "hdr/blurmode"))
        m_pBlurModeComboBox->setCurrentIndex(Read(settings, "hdr/blurmode").toInt());
    if (Has(settings, "hdr/optimize")) {
        m_pOptimizeSlider->SetValueF(Read(settings, "hdr/optimize").toFloat());
        optimizeChanged();
    }

    if (Has(settings, "luminance/auto"))
        m_pLuminanceAutoCheckBox->setChecked(Read(settings, "luminance/auto").toBool());
    // Unguarded: a missing key turns per-pixel mode off. The engine mode is then set from the box,
    // so the engine and the page agree.
    m_pLuminancePerPixelCheckBox->setChecked(Read(settings, "luminance/perpixel").toBool());
    RZ_UI_SetAdaptiveLumPerPixelMode(m_pLuminancePerPixelCheckBox->isChecked() ? kLumPerPixelOn : 0);
    // Called after both luminance boxes are set, so the enabled state follows their final values.
    SetLuminanceElementsEnabled();

    // The weights belong to a preset choice: without a stored preset they are not restored.
    if (Has(settings, "luminance/preset")) {
        // The preset index is set before the sliders, so the stored weights are what the sliders
        // hold when luminanceUpdated() runs.
        m_pLuminancePresetsComboBox->setCurrentIndex(Read(settings, "luminance/preset").toInt());
        if (Has(settings, "luminance/r"))
            m_pLuminanceRSlider->SetValueF(Read(settings, "luminance/r").toFloat());
        if (Has(settings, "luminance/g"))
            m_pLuminanceGSlider->SetValueF(Read(settings, "luminance/g").toFloat());
        if (Has(settings, "luminance/b"))
            m_pLuminanceBSlider->SetValueF(Read(settings, "luminance/b").toFloat());
        luminanceUpdated();
    }

    if (Has(settings, "fileformat/m_pFFjpgQualitySlider"))
        m_pFFjpgQualitySlider->SetValueF(Read(settings, "fileformat/m_pFFjpgQualitySlider").toFloat());
    if (Has(settings, "fileformat/m_pFFjpgProgressiveCheckBox"))
        m_pFFjpgProgressiveCheckBox->setChecked(Read(settings, "fileformat/m_pFFjpgProgressiveCheckBox").toBool());
    if (Has(settings, "fileformat/m_pFFjpgOptimizeCheckBox"))
        m_pFFjpgOptimizeCheckBox->setChecked(Read(settings, "fileformat/m_pFFjpgOptimizeCheckBox").toBool());
    if (Has(settings, "fileformat/m_pFFtifCompressionComboBox"))
        m_pFFtifCompressionComboBox->setCurrentIndex(
            Read(settings, "fileformat/m_pFFtifCompressionComboBox").toInt());
    if (Has(settings, "fileformat/m_pFFpngCompressionComboBox"))
        m_pFFpngCompressionComboBox->setCurrentIndex(
            Read(settings, "fileformat/m_pFFpngCompressionComboBox").toInt());
    if (Has(settings, "fileformat/m_pFFpngInterlaceCheckBox"))
        m_pFFpngInterlaceCheckBox->setChecked(Read(settings, "fileformat/m_pFFpngInterlaceCheckBox").toBool());

    if (Has(settings, "automatics/m_pAutoFirstImageComboBox"))
        m_pAutoFirstImageComboBox->setCurrentIndex(Read(settings, "automatics/m_pAutoFirstImageComboBox").toInt());
    // A missing key leaves a box as it is, except the info box, which is turned on.
    for (const SAutomaticsBox& box : s_AutomaticsBoxes) {
        // Resolves the table's pointer to member against this dialog to get the actual check box.
        QCheckBox* checkBox = this->*box.member;
        if (Has(settings, box.key))
            checkBox->setChecked(Read(settings, box.key).toBool());
        else if (checkBox == m_pAutoInfoBoxCheckBox)
            checkBox->setChecked(true);
    }
}

// ---------------------------------------------------------------------------------------
// defaults
// ---------------------------------------------------------------------------------------

void HDROptionsWindow::defaultClickedSelective(bool program, bool exportPage, bool calculation,
                                               bool fileFormats, bool automatics)
{
    // Program page. Paths are emptied, which GetPath() returns as empty so callers can tell.
    if (program) {
        for (GUI::CLineEdit* lineEdit : m_pPathLineEdit)
            lineEdit->setText(QString());
        // OpenCL is on by default only where the box is enabled.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionLevelSlider->SetValueF(0.2f);
        m_pUndoSaveCheckBox->setChecked(true);
        // The negative sizes mark "no answer". If the query leaves totalGB at -1 or reports 0, the
        // safety spin box keeps its value.
        double totalGB = -1.0;
        double freeGB = -1.0;
        const QByteArray folder = HDRCollapsible::UserFolder().toLocal8Bit();
        RZ_UI_GetDiskSpaceInformationInGB(folder.constData(), &totalGB, &freeGB);
        // One tenth of the disk, truncated: a 476.9 GB disk gives 47.
        if (totalGB > 0.0)
            m_pUndoSafetyMemSpinBox->setValue(std::trunc(totalGB / 10.0));
        // The last undo choice, which GetUndoMaxAmount() maps to 134217727.
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSize1to1Button->setChecked(false);
        m_pPreviewSizeFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        // Same index 3 that FromSettings uses when the key is missing.
        m_pProgressBarComboBox->SetCurrentIndex(3, true);
    }

    if (exportPage) {
        // Index 2 falls to the default branch of GetExportExtension(), so exports get ".tiff".
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        // No editor is preset: an editor is a desktop-file id or a program path of this
        // machine, chosen by the user.
        for (int editor = 0; editor < kExternalCount; ++editor)
            m_pExternalLineEdit[editor]->setText(QString());
        // The chosen editor is the first one that names a program.
        m_iExternalIndex = 0;
        // Every line was just emptied, so this search finds nothing and editor 0 stays chosen.
        for (int editor = 0; editor < kExternalCount; ++editor) {
            if (!m_pExternalLineEdit[editor]->text().isEmpty()) {
                m_iExternalIndex = editor;
                break;
            }
        }
        for (int editor = 0; editor < kExternalCount; ++editor)
            m_pExternalCheckBox[editor]->setChecked(editor == m_iExternalIndex);
        m_pExportPrefixLineEdit->setText(QString());
        m_pExportSuffixLineEdit->setText(QStringLiteral("NEVKO arvello"));
        // The check box was just set on, so the prefix and suffix rows are all shown.
        const bool showNames = m_pUseOriginalPathCheckBox->isChecked();
        m_pExportPrefixLabel->setVisible(showNames);
        m_pExportPrefixLineEdit->setVisible(showNames);
        m_pExportSuffixLabel->setVisible(showNames);
        m_pExportSuffixLineEdit->setVisible(showNames);
        m_pExportSuffixNoteLabel->setVisible(showNames);
    }

    if (calculation) {
        m_pQualitySlider->SetToCenterValue();
        m_pSuperquadricSlider->SetToCenterValue();
        for (int k = 0; k < kSampleRateCount; ++k)
            m_pSampleRateButton[k]->setChecked(k == 1);
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->SetToCenterValue();
        optimizeChanged();
        m_pTM3dRSlider->SetValueF(0.0f);
        m_pLuminancePresetsComboBox->setCurrentIndex(1);
        m_pLuminanceAutoCheckBox->setChecked(true);
        m_pLuminancePerPixelCheckBox->setChecked(false);
        // Keeps the engine's per-pixel mode in line with the box just cleared.
        RZ_UI_SetAdaptiveLumPerPixelMode(0);
        SetLuminanceElementsEnabled();
    }

    if (fileFormats) {
        m_pFFjpgQualitySlider->SetToCenterValue();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        // Index 3 falls to the default branch of GetTiffSaveFlags(), which is TIFF_LZW.
        m_pFFtifCompressionComboBox->setCurrentIndex(3);
        // Index 2 has no case in GetPngSaveFlags(), so it keeps PNG_Z_DEFAULT_COMPRESSION.
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }

    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pResetHDRAlgorithmCheckBox->setChecked(true);
        m_pResetGrainEngineCheckBox->setChecked(true);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        m_pAutoUndoRAWCheckBox->setChecked(false);
        m_pAutoUndoHDRpaintCheckBox->setChecked(false);
        m_pAutoUndoStencilCheckBox->setChecked(false);
        m_pAutoUndoSelectivePaintCheckBox->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pAutoSaveImagePreviewModeCheckBox->setChecked(true);
        m_pAutoSaveImageCropWindowCheckBox->setChecked(true);
        m_pAutoPOIFullsizeCheckBox->setChecked(false);
        m_pBatchRecsursiveCheckBox->setChecked(false);
        m_pBatchAutoLoadCheckBox->setChecked(false);
        m_pBatchAutoAddExtensionCheckBox->setChecked(true);
    }
}

void HDROptionsWindow::defaultClicked()
{
    // Only the page of the current tab is visible (also judged before the dialog is shown),
    // so exactly that page is reset. Nothing is applied or written.
    QWidget* const pages[kPageCount] = {m_pProgramPage, m_pExportPage, m_pCalculationPage,
                                        m_pFileFormatPage, m_pAutomaticsPage};
    for (int page = 0; page < kPageCount; ++page) {
        // Skips pages that do not exist and pages hidden behind another tab.
        if (!pages[page] || !pages[page]->isVisibleTo(this))
            continue;
        // The page index picks the one flag set to true. For example, page 3 resets only the file
        // formats.
        defaultClickedSelective(page == 0, page == 1, page == 2, page == 3, page == 4);
    }
}

void HDROptionsWindow::ResetToDefaults(bool program, bool exportPage, bool calculation,
                                       bool fileFormats, bool automatics)
{
    defaultClickedSelective(program, exportPage, calculation, fileFormats, automatics);
    // Unlike defaultClicked(), this applies the result at once. applyClicked() writes the complete
    // file, so the reset pages are saved.
    applyClicked();
}
