// Options dialog: applying the widgets (rewrite "options.ini", push the calculation values into
// the engine, hand the language to COptions), and the OK, cancel and close paths.
#include "gui/windows/hdroptionswindow.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSettings>

#include <cmath>

#include "engine/core/RZ_settings.h"
#include "gui/inikeyorder.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/hdrslider.h"
#include "model/options.h"
#include "platform/checkedsave.h"

namespace {

// Check state as the settings file keeps it for "OpenCL/activated" and "ToolTips/enabled".
int CheckState(const QCheckBox* box)
{
    return static_cast<int>(box->checkState());
}

}  // namespace

void HDROptionsWindow::applyClicked()
{
    m_bApplied = true;

    // The keys in the order they are written, for PutIniInKeyOrder.
    QStringList keyOrder;
    // The options file is replaced as a whole or not at all.
    nevko::platform::CCheckedSettingsFile file(OptionsFilePath(), false);
    QSettings& ini = file.Settings();
    struct SRecorder
    {
        QSettings& ini;
        QStringList& keys;
        void setValue(const QString& key, const QVariant& value)
        {
            ini.setValue(key, value);
            keys << key;
        }
    } settings{ini, keyOrder};

    for (int row = 0; row < kPathCount; ++row)
        settings.setValue(QLatin1String(s_PathKeys[row]), m_pPathLineEdit[row]->text());

    settings.setValue(QStringLiteral("external/useoriginalpath"), m_pUseOriginalPathCheckBox->isChecked());
    settings.setValue(QStringLiteral("external/saveformat"), m_pExportFormatComboBox->currentIndex());
    for (int editor = 0; editor < kExternalCount; ++editor)
        settings.setValue(QLatin1String(s_ExternalKeys[editor]), m_pExternalLineEdit[editor]->text());
    settings.setValue(QStringLiteral("external/index"), m_iExternalIndex);
    settings.setValue(QStringLiteral("external/exportprefix"), m_pExportPrefixLineEdit->text());
    settings.setValue(QStringLiteral("external/exportsuffix"), m_pExportSuffixLineEdit->text());

    settings.setValue(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
    RZ_UI_SetHDRGammaValue(static_cast<float>(m_pGammaSpinBox->value()));
    settings.setValue(QStringLiteral("gamma/view"), m_pGammaViewCheckBox->isChecked());

    // The language takes effect at the next start; COptions ignores an unknown code.
    if (m_pLanguageComboBox->currentIndex() >= 0)
        COptions::getInstance()->SetLocale(m_pLanguageComboBox->currentData().toString());

    RZ_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? 0 : 1);
    settings.setValue(QStringLiteral("OpenCL/activated"), CheckState(m_pOpenCLCheckBox));

    const float compression = m_pCompressionLevelSlider->GetValueF();
    RZ_UI_SetCompressionLevel(static_cast<int>(std::trunc(compression * 5.0f)));
    settings.setValue(QStringLiteral("compression/level"), compression);

    settings.setValue(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
    UndoSaveChanged();

    settings.setValue(QStringLiteral("compression/undoamountindex"), m_pUndoMaxAmount->currentIndex());
    settings.setValue(QStringLiteral("compression/undosafetymem"), m_pUndoSafetyMemSpinBox->value());

    settings.setValue(QStringLiteral("previewsize/value"), m_pPreviewSizeSpinBox->value());
    RZ_UI_SetPreviewSize(static_cast<float>(m_pPreviewSizeSpinBox->value()));
    int previewMode = 0;
    if (m_pPreviewSizeFastButton->isChecked())
        previewMode = 2;
    else if (m_pPreviewSize1to1Button->isChecked())
        previewMode = 1;
    settings.setValue(QStringLiteral("previewsize/mode"), previewMode);
    RZ_UI_SetPreviewScaleMode(previewMode);

    settings.setValue(QStringLiteral("ToolTips/enabled"), CheckState(m_pToolTipsCheckBox));
    settings.setValue(QStringLiteral("ProgressBar/m_pProgressBarComboBox"),
                      m_pProgressBarComboBox->currentIndex());

    const float quality = m_pQualitySlider->GetValueF();
    RZ_UI_SetCalculationQuality(std::pow(quality * 0.75f + 0.25f, 1.464f));
    settings.setValue(QStringLiteral("quality/quality"), quality);

    const float kernel = m_pSuperquadricSlider->GetValueF();
    RZ_UI_SetKernelExponent((1.0f - kernel) * 7.0f);
    settings.setValue(QStringLiteral("quality/kernelexp"), kernel);

    // The last checked button wins; none checked means "normal".
    float sampleRate = s_SampleRates[1];
    for (int k = 0; k < kSampleRateCount; ++k)
        if (m_pSampleRateButton[k]->isChecked())
            sampleRate = s_SampleRates[k];
    RZ_UI_SetKernelSampleRate(sampleRate);
    settings.setValue(QStringLiteral("quality/samplerate"), sampleRate);

    RZ_UI_SetBlurMode(m_pBlurModeComboBox->currentData().toInt());
    settings.setValue(QStringLiteral("hdr/blurmode"), m_pBlurModeComboBox->currentIndex());

    const float optimize = m_pOptimizeSlider->GetValueF();
    RZ_UI_SetLatitudeOptimizeExponent(0.25f + (1.0f - optimize) * 3.75f);
    settings.setValue(QStringLiteral("hdr/optimize"), optimize);

    settings.setValue(QStringLiteral("luminance/auto"), m_pLuminanceAutoCheckBox->isChecked());
    settings.setValue(QStringLiteral("luminance/perpixel"), m_pLuminancePerPixelCheckBox->isChecked());
    settings.setValue(QStringLiteral("luminance/preset"), m_pLuminancePresetsComboBox->currentIndex());

    // The engine normalises the weights to sum 1; the sliders and the file take the result.
    SetLuminanceRGBBySliderValues();
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    RZ_UI_GetLuminanzConvRGB(&red, &green, &blue);
    m_pLuminanceRSlider->SetValueF(red);
    m_pLuminanceGSlider->SetValueF(green);
    m_pLuminanceBSlider->SetValueF(blue);
    settings.setValue(QStringLiteral("luminance/r"), red);
    settings.setValue(QStringLiteral("luminance/g"), green);
    settings.setValue(QStringLiteral("luminance/b"), blue);

    const QString fileFormat = QStringLiteral("fileformat/");
    settings.setValue(fileFormat + "m_pFFjpgQualitySlider", m_pFFjpgQualitySlider->GetValueF());
    settings.setValue(fileFormat + "m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox->isChecked());
    settings.setValue(fileFormat + "m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox->isChecked());
    settings.setValue(fileFormat + "m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox->currentIndex());
    settings.setValue(fileFormat + "m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox->currentIndex());
    settings.setValue(fileFormat + "m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox->isChecked());

    settings.setValue(QStringLiteral("automatics/m_pAutoFirstImageComboBox"),
                      m_pAutoFirstImageComboBox->currentIndex());
    for (const SAutomaticsBox& entry : s_AutomaticsBoxes)
        settings.setValue(QLatin1String(entry.key), (this->*entry.member)->isChecked());

    m_pApplyButton->setEnabled(false);

    // A file that cannot be written is not reported: the engine and COptions hold the
    // values anyway.
    if (file.Commit())
        PutIniInKeyOrder(OptionsFilePath(), keyOrder);
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    // Back to the last written state; FromSettings also restores the engine values it
    // touches (compression level, timeline mode, preview scale mode, per-pixel luminance).
    FromSettings();
    close();
}

void HDROptionsWindow::CloseControlled()
{
    close();
}

void HDROptionsWindow::done(int result)
{
    // The info dock gets back the text it showed before the dialog.
    if (Host().updateInfoDock)
        Host().updateInfoDock(m_sParkedInfoText);
    HDRInfoDialog::done(result);
}
