// Fusion dock: its keys in project files ("OperatorDock/"), shared with fusion profiles.
// Writing and reading emit no dock signal and start no fusion.

#include "gui/docks/hdroperatordockwidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrslider.h"
#include "model/hdroperators.h"

namespace
{

const QString kGroup = QStringLiteral("OperatorDock/");

QString Key(const char* name)
{
    return kGroup + QLatin1String(name);
}

QString ParameterKey(int row, int slot)
{
    return kGroup + QString::asprintf("Operator%04i/Parameter%04i", row, slot);
}

// Present: the stored value; absent: the slider's centre.
void ReadSliderOrCentre(QSettings& settings, const QString& key, HDRSlider* slider)
{
    if (settings.contains(key))
        slider->SetValueF(settings.value(key).toFloat());
    else
        slider->SetToCenterValue();
}

// Only when present.
template <typename W>
void ReadChecked(QSettings& settings, const QString& key, W* button)
{
    if (settings.contains(key))
        button->setChecked(settings.value(key).toBool());
}

}  // namespace

void HDROperatorDockWidget::SaveProject(QSettings& settings, const QString& dataPath) const
{
    Q_UNUSED(dataPath);
    WriteState(settings, true);
}

void HDROperatorDockWidget::LoadProject(QSettings& settings, const QString& dataPath)
{
    Q_UNUSED(dataPath);
    ReadState(settings, true);
}

void HDROperatorDockWidget::WriteState(QSettings& settings, bool withProfileName) const
{
    settings.setValue(Key("Preset"), m_pPresetComboBox->currentIndex());
    settings.setValue(Key("Operator"), m_pOperatorListWidget->currentRow());
    for (int row = 0; row < m_iOperatorCount; ++row) {
        for (int slot = 0; slot < HDR_OPERATOR_MAX_SLOTS; ++slot) {
            if (HDRSlider* slider = Slider(row, slot))
                settings.setValue(ParameterKey(row, slot), QVariant(slider->GetValueF()));
        }
    }
    if (withProfileName)
        settings.setValue(Key("FusionProfileName"), m_pFusionProfileComboBox->currentText());
    settings.setValue(Key("Sigmoid"), QVariant(m_pSigmoidSlider->GetValueF()));
    settings.setValue(Key("DepthSmooth"), QVariant(m_pDepthmapSmoothSlider->GetValueF()));
    settings.setValue(Key("DepthErode"), QVariant(m_pDepthmapErodeSlider->GetValueF()));
    settings.setValue(Key("DepthInverted"), m_pDepthmapInvertButton->isChecked());
    settings.setValue(Key("BWMode"), m_pBWCheckBox->isChecked());
    settings.setValue(Key("m_pHDRFusionSumButton1"), m_pHDRFusionSumButton1->isChecked());
    settings.setValue(Key("m_pHDRFusionSumButton2"), m_pHDRFusionSumButton2->isChecked());
    settings.setValue(Key("m_pHDRFusionSumButton3"), m_pHDRFusionSumButton3->isChecked());
    settings.setValue(Key("m_pHDRFusionSumButtonSharpen"),
                      m_pHDRFusionSumButtonSharpen->isChecked());
    settings.setValue(Key("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings.setValue(Key("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings.setValue(Key("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings.setValue(Key("m_pDeGhostBlendSlider"), QVariant(m_pDeGhostBlendSlider->GetValueF()));
    settings.setValue(Key("m_pDeGhostSlider"), QVariant(m_pDeGhostSlider->GetValueF()));
    settings.setValue(Key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::ReadState(QSettings& settings, bool withProfileName)
{
    // 1. No dock signal until the end.
    const bool blocked = blockSignals(true);

    // 2. Parameters; a missing key puts the slider on its minimum.
    for (int row = 0; row < m_iOperatorCount; ++row) {
        for (int slot = 0; slot < HDR_OPERATOR_MAX_SLOTS; ++slot) {
            if (HDRSlider* slider = Slider(row, slot))
                slider->SetValueF(settings.value(ParameterKey(row, slot), 0.0f).toFloat());
        }
    }

    // 3, 4. Operator row, then preset entry (a preset entry applies its sliders).
    const int row = settings.value(Key("Operator"), 0).toInt();
    if (row >= 0 && row < GetHDRAlgorithmAmount())
        m_pOperatorListWidget->setCurrentRow(row);
    const int preset = settings.value(Key("Preset"), 0).toInt();
    if (preset >= 0 && preset < m_pPresetComboBox->count())
        m_pPresetComboBox->setCurrentIndex(preset);

    // 5. Profile name, sigmoid, depth map.
    if (withProfileName && settings.contains(Key("FusionProfileName"))) {
        const QString name = settings.value(Key("FusionProfileName")).toString();
        int entry = 0;
        for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i) {
            if (m_pFusionProfileComboBox->itemText(i) == name)
                entry = i;
        }
        m_pFusionProfileComboBox->SetCurrentIndex(entry, true);
    }
    ReadSliderOrCentre(settings, Key("Sigmoid"), m_pSigmoidSlider);
    UpdateHDRSigmoidLabel();
    ReadSliderOrCentre(settings, Key("DepthSmooth"), m_pDepthmapSmoothSlider);
    ReadSliderOrCentre(settings, Key("DepthErode"), m_pDepthmapErodeSlider);
    m_pDepthmapInvertButton->setChecked(settings.value(Key("DepthInverted"), false).toBool());

    // 6. Black-and-white box.
    {
        const bool bwBlocked = m_pBWCheckBox->blockSignals(true);
        ReadChecked(settings, Key("BWMode"), m_pBWCheckBox);
        m_pBWCheckBox->blockSignals(bwBlocked);
    }

    // 7, 8, 9. Metric, sums, mode.
    m_pFusionMetricComboBox->SetCurrentIndex(0, true);
    ReadChecked(settings, Key("m_pHDRFusionSumButton1"), m_pHDRFusionSumButton1);
    ReadChecked(settings, Key("m_pHDRFusionSumButton2"), m_pHDRFusionSumButton2);
    ReadChecked(settings, Key("m_pHDRFusionSumButton3"), m_pHDRFusionSumButton3);
    ReadChecked(settings, Key("m_pHDRFusionSumButtonSharpen"), m_pHDRFusionSumButtonSharpen);
    m_pFusionComboBox->SetCurrentIndex(0, true);
    SetHdrFusionButtonState();

    // 10. De-ghosting: defaults, then the keys present.
    BlockDeGhostControls(true);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pDeGhostSlider->SetToCenterValue();
    ReadChecked(settings, Key("m_pDeGhostGroupBox"), m_pDeGhostGroupBox);
    ReadChecked(settings, Key("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox);
    if (settings.contains(Key("m_pDeGhostLocalComboBox")))
        m_pDeGhostLocalComboBox->setCurrentIndex(
            qBound(0, settings.value(Key("m_pDeGhostLocalComboBox")).toInt(),
                   m_pDeGhostLocalComboBox->count() - 1));
    ReadSliderOrCentre(settings, Key("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider);
    ReadSliderOrCentre(settings, Key("m_pDeGhostSlider"), m_pDeGhostSlider);
    ReadChecked(settings, Key("m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox);

    // 11. Into the load-options window.
    MirrorOut();
    SetDeGhostComboBoxTypeDisabledState();

    // 12.
    BlockDeGhostControls(false);
    blockSignals(blocked);
}
