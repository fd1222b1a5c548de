// Options dialog: the change slots that keep the pages consistent, the small pictures of the
// calculation page, the help text of the current tab and the warnings about risky choices.
#include "gui/windows/hdroptionswindow.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrslider.h"
#include "model/options.h"
#include "platform/externalapps.h"
#include "runtime/hdrpixmapcreator.h"

// The characters that anythingChanged() keeps in the export prefix and suffix; every other
// character is replaced by '_'. '_' is in the set itself, so a replaced text passes the next check
// unchanged.
const char* const HDROptionsWindow::kAllowedNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #";

namespace {

// Optional replacements for the folder dialog, the file dialog and the warning box, set by
// SetDialogHooks(); while one is null the matching QFileDialog or HDRMessageBox call is used
// instead.
HDROptionsWindow::TFolderChooser s_FolderChooser = nullptr;
HDROptionsWindow::TFileChooser s_FileChooser = nullptr;
HDROptionsWindow::TWarningSink s_WarningSink = nullptr;

// Per-pixel luminance mode of the engine while "luminance/perpixel" is checked.
constexpr int kLumPerPixelOn = 8737;  // 0x2221

// Folder in which the program chooser opens.
const char* const kApplicationsFolder = "/usr/share/applications";

// ---- pictures of the calculation page (32-bit ARGB, rows of `pitch` pixels) ----

QPixmap PixmapFromPixels(const int* pixels, int width, int height)
{
    // The image reads the caller's buffer directly, with a row stride of width * 4 bytes, so the
    // buffer must hold width * height ints laid out row after row.
    QImage image(reinterpret_cast<const uchar*>(pixels), width, height,
                 static_cast<qsizetype>(width) * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    return creator.m_Pixmap;
}

// Finds the sender in a fixed array of widget pointers and returns its index, or -1 for a null
// sender or one not in the array. For example, with the third entry as sender the result is 2.
template <typename T, size_t N>
int IndexOfSender(QObject* sender, T* const (&widgets)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (sender && widgets[i] == sender)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

void HDROptionsWindow::SetDialogHooks(TFolderChooser folder, TFileChooser file,
                                      TWarningSink warning)
{
    // All three hooks are replaced together; passing nullptr for one restores its default dialog.
    s_FolderChooser = folder;
    s_FileChooser = file;
    s_WarningSink = warning;
}

void HDROptionsWindow::ShowWarning(const QString& title, const QString& text)
{
    // A registered sink takes the place of the modal box, and the early return makes sure only one
    // of the two is used.
    if (s_WarningSink)
    {
        s_WarningSink(this, title, text);
        return;
    }
    HDRMessageBox box(this, QMessageBox::Warning, title, text, QString(), tr("Ok"));
    box.exec();
}

QString HDROptionsWindow::HelpText(int index) const
{
    // Tabs 0 and 1 share one help text built from five translated pieces; any index outside 0 to 4
    // gives an empty string.
    switch (index)
    {
    case 0:
    case 1:
        return tr("HDROptionsWindow Programm nevko") + tr("HDROptionsWindow ToolTips") +
               tr("HDROptionsWindow Compression") + tr("HDROptionsWindow Undo") +
               tr("HDROptionsWindow Previewsize");
    case 2:
        return tr("HDROptionsWindow Berechnung nevko");
    case 3:
        return tr("HDROptionsWindow Fileformat");
    case 4:
        return tr("HDROptionsWindow Automatics");
    default:
        return QString();
    }
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    // The dialog opens on tab 0. setCurrentIndex() emits currentChanged only when the index really
    // changes, so when tab 0 is already current, tabChanged(0) is called directly.
    m_bApplied = false;
    // The info dock's text is kept for done().
    m_sParkedInfoText = Host().infoDockHtml ? Host().infoDockHtml() : QString();
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);  // runs tabChanged(0)
    else
        tabChanged(0);
    // Apply is disabled after the tab switch, because the dialog starts with nothing to apply.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
    // Without an info dock the dialog's own info area shows the help text directly.
    if (!Host().infoDockHtml && InfoBrowser())
        InfoBrowser()->setHtml(HelpText(0));
}

void HDROptionsWindow::tabChanged(int index)
{
    const QString help = HelpText(index);
    // The info dock gets the help text only for a valid page index. When the dock exists, the
    // dialog's own browser then mirrors the dock's HTML instead of the raw help text.
    if (Host().updateInfoDock && index >= 0 && index < kPageCount)
        Host().updateInfoDock(help);
    if (!InfoBrowser())
        return;
    if (Host().infoDockHtml)
        InfoBrowser()->setHtml(Host().infoDockHtml());
    else if (index >= 0 && index < kPageCount)
        InfoBrowser()->setHtml(help);
}

// Builds the bold example file name shown next to the suffix field. With prefix "Export", an empty
// suffix and format index 2, the result is "-> <b>Export_" + tr("Dateiname") + ".tiff</b>". The
// extension order must match the items of the export format combo box, and an index outside 0 to 2
// adds no extension.
QString HDROptionsWindow::ExportExampleText() const
{
    const QString prefix = m_pExportPrefixLineEdit ? m_pExportPrefixLineEdit->text() : QString();
    const QString suffix = m_pExportSuffixLineEdit ? m_pExportSuffixLineEdit->text() : QString();
    QString text = QStringLiteral("-> <b>");
    if (!prefix.isEmpty())
        text += prefix + QStringLiteral("_");
    text += tr("Dateiname");
    if (!suffix.isEmpty())
        text += QStringLiteral("_") + suffix;
    static const char* const extensions[] = {".tif", ".jpg", ".tiff"};
    const int format = m_pExportFormatComboBox ? m_pExportFormatComboBox->currentIndex() : -1;
    if (format >= 0 && format < 3)
        text += QLatin1String(extensions[format]);
    return text + QStringLiteral("</b>");
}

// Shared change slot of every control on every page. It also runs when other slots call it
// directly, and then sender() is not one of the checked widgets.
void HDROptionsWindow::anythingChanged()
{
    QObject* origin = sender();
    if (origin && origin == m_pLanguageComboBox)
        ShowWarning(QString(), tr("Messagebox Erfordert einen Neustart des Programms."));
    // The warning for turning off the safety prompts is given only while the dialog is visible, so
    // a value set from code while the dialog is hidden stays silent.
    if (origin && origin == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() &&
        isVisible())
        ShowWarning(QString(), tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));

    // The prefix and suffix widgets and the example label are shown only while the original-path
    // box is checked.
    if (m_pUseOriginalPathCheckBox)
    {
        const bool naming = m_pUseOriginalPathCheckBox->isChecked();
        for (QWidget* widget :
             {static_cast<QWidget*>(m_pExportPrefixLabel), static_cast<QWidget*>(m_pExportPrefixLineEdit),
              static_cast<QWidget*>(m_pExportSuffixLabel), static_cast<QWidget*>(m_pExportSuffixLineEdit),
              static_cast<QWidget*>(m_pExportSuffixNoteLabel)})
            if (widget)
                widget->setVisible(naming);
    }

    // Only the allowed characters may form the prefix and the suffix; others become "_".
    const QString allowed = QLatin1String(kAllowedNameChars);
    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit})
    {
        if (!edit)
            continue;
        QString text = edit->text();
        bool changed = false;
        for (QChar& c : text)
        {
            if (!allowed.contains(c))
            {
                c = QLatin1Char('_');
                changed = true;
            }
        }
        // setText() emits textChanged, which runs this slot again; by then every character is
        // allowed, so the recursion stops after one pass.
        if (changed)
            edit->setText(text);  // reports once more, with nothing left to replace
    }

    if (m_pExportSuffixNoteLabel)
        m_pExportSuffixNoteLabel->setText(ExportExampleText());
    // Any reported change makes Apply available again after showEvent() disabled it.
    if (m_pApplyButton)
        m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::selectPathClicked()
{
    // A call without a matching path button falls back to row 0. An empty folder, as from a
    // cancelled dialog, leaves the path unchanged.
    int row = IndexOfSender(sender(), m_pPathButton);
    if (row < 0)
        row = 0;
    const QString title = tr("Pfad auswählen");
    const QString start = m_pPathLineEdit[row]->text();
    const QString folder =
        s_FolderChooser ? s_FolderChooser(this, title, start)
                        : QFileDialog::getExistingDirectory(this, title, start,
                                                            QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        m_pPathLineEdit[row]->setText(folder);
}

// Makes the external editor check boxes act as a single choice. setChecked() does not emit
// clicked, so unchecking the others here does not re-enter this slot.
void HDROptionsWindow::selectExternalCheckboxClicked()
{
    int editor = IndexOfSender(sender(), m_pExternalCheckBox);
    if (editor < 0)
        editor = 0;
    m_iExternalIndex = editor;
    for (int i = 0; i < kExternalCount; ++i)
        if (i != editor)
            m_pExternalCheckBox[i]->setChecked(false);
    // A click on the box that is already chosen keeps it chosen, so that the checked box and
    // the editor index always name the same editor.
    if (!m_pExternalCheckBox[editor]->isChecked())
        m_pExternalCheckBox[editor]->setChecked(true);
    anythingChanged();
}

// Returns false, and changes nothing, for an editor index out of range, an empty path, or a path
// for which no application id is found.
bool HDROptionsWindow::SetExternalFromChosenPath(int editor, const QString& path)
{
    if (editor < 0 || editor >= kExternalCount || path.isEmpty())
        return false;
    const QString id = nevko::platform::externalAppIdFromPath(path);
    if (id.isEmpty())
        return false;
    m_pExternalLineEdit[editor]->setText(id);  // its textChanged reaches anythingChanged()
    return true;
}

void HDROptionsWindow::selectExternalClicked()
{
    // Without a known button as sender, the editor of the first checked box is used, or editor 0
    // when none is checked.
    int editor = IndexOfSender(sender(), m_pExternalButton);
    if (editor < 0)
    {
        editor = 0;
        for (int i = 0; i < kExternalCount; ++i)
        {
            if (m_pExternalCheckBox[i]->isChecked())
            {
                editor = i;
                break;
            }
        }
    }
    const QString title = tr("Programm auswählen");
    const QString start = QLatin1String(kApplicationsFolder);
    const QString filter = tr("Programme (*.desktop);;Alle Dateien (*)");
    const QString chosen = s_FileChooser ? s_FileChooser(this, title, start, filter)
                                         : QFileDialog::getOpenFileName(this, title, start, filter);
    // A cancelled chooser returns an empty path and ends here without a warning; only a chosen
    // path that yields no id is reported.
    if (chosen.isEmpty())
        return;
    if (!SetExternalFromChosenPath(editor, chosen))
        ShowWarning(tr("Warnung"), tr("BundleIndentifier nicht gefuneden"));
}

// Selects the language entry whose item data equals the stored locale; when no entry matches, the
// current selection stays.
void HDROptionsWindow::FromLocale()
{
    if (!m_pLanguageComboBox)
        return;
    const QString locale = COptions::getInstance()->m_sLocale;
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i)
    {
        if (m_pLanguageComboBox->itemData(i).toString() == locale)
        {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

// Subtracting the slider minimum makes the first step level 0 whatever the slider's lowest value
// is.
void HDROptionsWindow::CompressionLevelChanged()
{
    // The slider's steps are the levels 0 to 5.
    RZ_UI_SetCompressionLevel(m_pCompressionLevelSlider->GetValueInt() -
                              m_pCompressionLevelSlider->minimum());
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    RZ_UI_SetSaveTimeLineMode(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    anythingChanged();
}

// The two preview-size buttons exclude each other but may both be off. The size spin box is usable
// only in that case.
void HDROptionsWindow::previewSizeClicked()
{
    QObject* origin = sender();
    if (origin && origin == m_pPreviewSize1to1Button)
        m_pPreviewSizeFastButton->setChecked(false);
    else if (origin && origin == m_pPreviewSizeFastButton)
        m_pPreviewSize1to1Button->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewSize1to1Button->isChecked() &&
                                      !m_pPreviewSizeFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    // Re-checking the clicked button keeps it checked even when the click just unchecked it, so
    // exactly one known rate stays chosen.
    const int clicked = IndexOfSender(sender(), m_pSampleRateButton);
    if (clicked >= 0)
    {
        for (int i = 0; i < kSampleRateCount; ++i)
            m_pSampleRateButton[i]->setChecked(i == clicked);
    }
    // Indexes 4 and 5 are the two highest rates and get a warning on top of the change report.
    if (clicked == 4)
        ShowWarning(QString(), tr("Achtung: Abtastdichte Stufe 5"));
    else if (clicked == 5)
        ShowWarning(QString(), tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    // Size of the kernel picture. With q = 1.0 the scale is 0.95, so a 101-pixel label gives a
    // 95-pixel picture. The clamp keeps the size at least 5 pixels, or the full label size when
    // that is smaller, and never larger than the label. The exponent is (1 - k) * 7, which is 3.5
    // at k = 0.5.
    const float q = m_pQualitySlider->GetValueF();
    const float k = m_pSuperquadricSlider->GetValueF();
    const float scale = q * 0.55f + 0.4f;
    const int fullWidth = m_pQualityLabel->width();
    const int fullHeight = m_pQualityLabel->height();
    const int width = std::clamp(static_cast<int>(fullWidth * scale), std::min(5, fullWidth), fullWidth);
    const int height =
        std::clamp(static_cast<int>(fullHeight * scale), std::min(5, fullHeight), fullHeight);
    if (width > 0 && height > 0)
    {
        // The buffer is tightly packed, so the pitch passed to the painter equals the width.
        std::vector<int> pixels(static_cast<size_t>(width) * height);
        RZ_UI_argb_paintSuperquadricKernel(reinterpret_cast<uint32_t*>(pixels.data()), width,
                                           height, width, (1.0f - k) * 7.0f);
        m_pQualityLabel->setPixmap(PixmapFromPixels(pixels.data(), width, height));
    }
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    // Curve exponent (1 - v) * 3.75 + 0.25: 0.25 at v = 1, 4.0 at v = 0 and 7.75 at v = -1. The
    // picture is redrawn even while the label is hidden.
    const float v = m_pOptimizeSlider->GetValueF();
    const int width = m_pOptimizeLabel->width();
    const int height = m_pOptimizeLabel->height();
    if (width > 0 && height > 0)
    {
        std::vector<int> pixels(static_cast<size_t>(width) * height);
        RZ_UI_argb_paintOptimizeLatitudeExponent(reinterpret_cast<uint32_t*>(pixels.data()),
                                                 width, height, width, (1.0f - v) * 3.75f + 0.25f);
        m_pOptimizeLabel->setPixmap(PixmapFromPixels(pixels.data(), width, height));
    }
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // The slider's steps are the iteration counts 0 to 20.
    RZ_UI_SetTM3dIterations(m_pTM3dRSlider->GetValueInt() - m_pTM3dRSlider->minimum());
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoCheckBoxClicked()
{
    // Turning the automatic mode off also clears supersampling, both in the check box and in the
    // engine.
    if (!m_pLuminanceAutoCheckBox->isChecked())
    {
        m_pLuminancePerPixelCheckBox->setChecked(false);
        RZ_UI_SetAdaptiveLumPerPixelMode(0);
    }
    SetLuminanceElementsEnabled();
    anythingChanged();
}

void HDROptionsWindow::luminanceAutoPerPixelCheckBoxClicked()
{
    RZ_UI_SetAdaptiveLumPerPixelMode(m_pLuminancePerPixelCheckBox->isChecked() ? kLumPerPixelOn : 0);
    anythingChanged();
}

// In automatic mode the weights come from the Linear preset and the manual controls are locked.
// Otherwise the presets, sliders and both pictures are editable and supersampling is locked.
void HDROptionsWindow::SetLuminanceElementsEnabled()
{
    const bool automatic = m_pLuminanceAutoCheckBox->isChecked();
    if (automatic)
    {
        // "Linear", set without a second run of the preset slot.
        m_pLuminancePresetsComboBox->SetCurrentIndex(1, true);
        luminancePresetSelected();
    }
    m_pLuminancePerPixelCheckBox->setEnabled(automatic);
    m_pLuminancePresetsComboBox->setEnabled(!automatic);
    m_pLuminanceRSlider->SetEnabled(!automatic);
    m_pLuminanceGSlider->SetEnabled(!automatic);
    m_pLuminanceBSlider->SetEnabled(!automatic);
    m_pLuminanceColorLabel->setEnabled(!automatic);
    m_pLuminanceGrayLabel->setEnabled(!automatic);
}

void HDROptionsWindow::luminancePresetSelected()
{
    // Index 0 means user weights, and -1 means no entry at all; neither of them changes the
    // sliders.
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    if (index <= 0)
        return;  // "Benutzer": the weights stay as they are
    // The current weights go in as the starting values of the engine call, which writes the
    // preset's weights back through the same pointers.
    float r = m_pLuminanceRSlider->GetValueF();
    float g = m_pLuminanceGSlider->GetValueF();
    float b = m_pLuminanceBSlider->GetValueF();
    RZ_UI_GetLuminanzConvFromType(m_pLuminancePresetsComboBox->itemData(index).toInt(), &r, &g, &b);
    m_pLuminanceRSlider->SetValueF(r);
    m_pLuminanceGSlider->SetValueF(g);
    m_pLuminanceBSlider->SetValueF(b);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    // Moving a weight by hand switches the presets to "Benutzer"; the preset slot this emits
    // returns at index 0 without touching the sliders.
    m_pLuminancePresetsComboBox->setCurrentIndex(0);  // "Benutzer"

    HDRSlider* moved = qobject_cast<HDRSlider*>(sender());
    HDRSlider* first = nullptr;
    HDRSlider* second = nullptr;
    if (moved == m_pLuminanceRSlider)
    {
        first = m_pLuminanceGSlider;
        second = m_pLuminanceBSlider;
    }
    else if (moved == m_pLuminanceGSlider)
    {
        first = m_pLuminanceRSlider;
        second = m_pLuminanceBSlider;
    }
    else if (moved == m_pLuminanceBSlider)
    {
        first = m_pLuminanceRSlider;
        second = m_pLuminanceGSlider;
    }

    // For example, with R moved to 0.5 and G = 0.3, B = 0.1, rest is 0.4 and the shares are 0.75
    // and 0.25, so G becomes 0.375, B becomes 0.125 and R stays 0.5. When rest is 0.01 or less,
    // both others get half of 1 - a. The moved slider is set last so that it absorbs the sliders'
    // rounding.
    if (moved && first && second)
    {
        // The other two share what is left in their old proportion, so that the three
        // weights sum to 1 within one slider step.
        const float a = moved->GetValueF();
        const float rest = first->GetValueF() + second->GetValueF();
        float shareFirst = 0.5f;
        float shareSecond = 0.5f;
        if (rest > 0.01f)
        {
            shareFirst = first->GetValueF() / rest;
            shareSecond = second->GetValueF() / rest;
        }
        first->SetValueF((1.0f - a) * shareFirst);
        second->SetValueF((1.0f - a) * shareSecond);
        moved->SetValueF(1.0f - (first->GetValueF() + second->GetValueF()));
    }
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const float weights[3] = {m_pLuminanceRSlider->GetValueF(), m_pLuminanceGSlider->GetValueF(),
                              m_pLuminanceBSlider->GetValueF()};
    const int width = m_pLuminanceColorLabel->width();
    const int height = m_pLuminanceColorLabel->height();
    if (width > 0 && height > 0)
    {
        // The colour circle never changes: drawn once per dialog.
        if (!m_pLuminancePixels)
        {
            m_pLuminancePixels = new int[static_cast<size_t>(width) * height];
            RZ_UI_argb_paintColorCircle(reinterpret_cast<uint32_t*>(m_pLuminancePixels), width,
                                        height, width);
            m_pLuminanceColorLabel->setPixmap(PixmapFromPixels(m_pLuminancePixels, width, height));
        }
        // The greyscale picture depends on the weights and is redrawn on each call, with the same
        // size as the colour circle.
        std::vector<int> grey(static_cast<size_t>(width) * height);
        RZ_UI_argb_paintColorCircleGreyscale(reinterpret_cast<uint32_t*>(grey.data()), width, height,
                                             width, weights[0], weights[1], weights[2]);
        m_pLuminanceGrayLabel->setPixmap(PixmapFromPixels(grey.data(), width, height));
    }
    anythingChanged();
}
