// The project keys of the whole-image assistant panels. The film type, the light modes and
// the structure assistant are written but not read: loading puts them on fixed starting
// values, as the panels' own resets would.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "gui/windows/hdrpositionpicker.h"

#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

namespace {

// Both overloads put every key under "PostProcessingDock/", so the saver and the loaders build the
// same strings: Key("POISize") gives "PostProcessingDock/POISize". The char overload only wraps
// the literal in QLatin1String.
QString Key(const QString& name)
{
    return QStringLiteral("PostProcessingDock/") + name;
}
QString Key(const char* name)
{
    return Key(QLatin1String(name));
}

// Entry k names optimiser kind k in both the "Optimizer<name>Checked" and the
// "Optimizer<name>Trend" keys. Kind 1, for example, writes "OptimizerGammaChecked" and
// "OptimizerGammaTrend". Moving an entry makes stored files restore into another kind.
const char* const kOptimizerKindNames[HDRPostProcessingDockWidget::kOptimizerKinds] = {
    "DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

}  // namespace

void HDRPostProcessingDockWidget::SaveAssistantKeys(QSettings& settings) const
{
    WriteFloat(settings, Key("GreyScaleColor"), m_pGreyScaleColorSlider->GetValueF());
    WriteFloat(settings, Key("GreyScaleSaturation"), m_pGreyScaleIntensitySlider->GetValueF());

    // The film type is stored as the combo's index. The placement is stored as the engine's own
    // mode, which LoadFilmTypePlacement reads back with 1 as its default.
    settings.setValue(Key("FilmTyp"), m_pFilmTypComboBox->currentIndex());
    settings.setValue(Key("FilmTypPrePost"), RZ_UI_GetFilmTypeAfterPPMode());
    WriteFloat(settings, Key("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider->GetValueF());
    WriteFloat(settings, Key("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider->GetValueF());

    settings.setValue(Key("TonemappingMultipleMode"), RZ_UI_GetTonemappingMultipleMode());
    WriteFloat(settings, Key("TonemappingEdgeProtectExponent"), m_pTonemappingEdgeProtectSlider->GetValueF());

    settings.setValue(Key("StructureDetectionTyp"), getStructureType());
    WriteFloat(settings, Key("StructureDetectionValueSmooth"), m_pStructureSmoothSlider->GetValueF());
    // Key numbers start at 1 while the array starts at 0, so slider 0 is written as
    // "StructureDetectionValue1".
    for (int i = 0; i < 4; ++i)
        WriteFloat(settings, Key(QStringLiteral("StructureDetectionValue%1").arg(i + 1)),
                   m_pStructureSliders[i]->GetValueF());
    // One block of four values per structure type. The type number starts at 0 and the value
    // number at 1, so type 2, slider 0 becomes "StructureDetectionRecoverTyp2/Value1". The slash
    // puts each type in its own QSettings subgroup.
    for (int type = 0; type < kStructureTypes; ++type)
        for (int i = 0; i < 4; ++i)
            WriteFloat(settings, Key(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(i + 1)),
                       m_fStructureValues[type][i]);

    WriteFloat(settings, Key("m_pOptimizeOpacitySlider"), m_pOptimizeOpacitySlider->GetValueF());
    for (int kind = 0; kind < kOptimizerKinds; ++kind)
        settings.setValue(Key(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerKindNames[kind]))),
                          m_pOptimizeButtons[kind]->isChecked());
    for (int kind = 0; kind < kOptimizerKinds; ++kind)
        WriteFloat(settings, Key(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerKindNames[kind]))),
                   m_fOptimizeUserTrend[kind]);
    settings.setValue(Key("OptimizeType"), m_pOptimizeTypComboBox->currentIndex());

    // GetPos overwrites these starting values. LoadPOI reads the pair back clamped to 0..1.
    float x = 0.5f;
    float y = 0.5f;
    m_pPOIPicker->GetPos(&x, &y, 0);
    settings.setValue(Key("POIActive"), m_pPOIActivateButton->isChecked());
    WriteFloat(settings, Key("POIPositionX"), x);
    WriteFloat(settings, Key("POIPositionY"), y);
    WriteFloat(settings, Key("POISize"), m_pPOISizeSlider->GetValueF());
    settings.setValue(Key("POIOnSaveActive"), m_pPOIOnSaveButton->isChecked());

    SaveExportKeys(settings);

    // The eight colour-tone buttons are written as ColorTonesTyp1 to ColorTonesTyp8.
    for (int t = 0; t < 8; ++t)
        settings.setValue(Key(QStringLiteral("ColorTonesTyp%1").arg(t + 1)), m_pColorTonesButtons[t]->isChecked());
    WriteFloat(settings, Key("ColorTonesSlider1"), m_pColorTonesIntensitySlider->GetValueF());
    WriteFloat(settings, Key("ColorTonesSlider2"), m_pColorTonesSaturationSlider->GetValueF());
    WriteFloat(settings, Key("ColorTonesSlider3"), m_pColorTonesAngleSlider->GetValueF());

    SaveRetouchKeys(settings);

    WriteFloat(settings, Key("RadarActualX"), m_fRadarX);
    WriteFloat(settings, Key("RadarActualY"), m_fRadarY);
    settings.setValue(Key("RadarMode"), m_iRadarView);
    WriteFloat(settings, Key("RadarLastX"), m_fRadarLastX);
    WriteFloat(settings, Key("RadarLastY"), m_fRadarLastY);
    settings.setValue(Key("RadarLocked"), m_bRadarLock);

    settings.setValue(Key("ScaSelectIndex"), m_pSCAComboBox->currentIndex());

    settings.setValue(Key("m_pGrainAnalogResetButton"), m_pGrainAnalogResetButton->isChecked());
    settings.setValue(Key("m_pGrainAnalogButton"), m_pGrainAnalogButton->isChecked());
    settings.setValue(Key("m_pGrainAnalogRandomButton"), m_pGrainAnalogRandomButton->isChecked());
    WriteFloat(settings, Key("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    for (int i = 0; i < 6; ++i)
        settings.setValue(Key(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1)),
                          m_pGrainAnalogFormButtons[i]->isChecked());
    // The ISO slider's centre is stored next to its value. LoadGrain restores the centre first.
    WriteFloat(settings, Key("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider->GetCenterValueF());
    WriteFloat(settings, Key("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider->GetValueF());
    WriteFloat(settings, Key("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider->GetValueF());
    for (int i = 0; i < 4; ++i)
        settings.setValue(Key(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1)),
                          m_pGrainAnalogMaskButtons[i]->isChecked());
    settings.setValue(Key("m_pGrainFraktalResetButton"), m_pGrainFraktalResetButton->isChecked());
    settings.setValue(Key("m_pGrainFraktalButton"), m_pGrainFraktalButton->isChecked());
    settings.setValue(Key("m_pGrainFraktalRandomButton"), m_pGrainFraktalRandomButton->isChecked());
    WriteFloat(settings, Key("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    WriteFloat(settings, Key("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider->GetValueF());
    WriteFloat(settings, Key("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider->GetCenterValueF());
    WriteFloat(settings, Key("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider->GetValueF());
}

// The blockers last for the whole function, so neither SetValueF reaches a slider handler. The
// host then receives both values once, through SetAllGreyScale.
void HDRPostProcessingDockWidget::LoadGreyScale(const QSettings& settings)
{
    const QSignalBlocker blockHue(m_pGreyScaleColorSlider);
    const QSignalBlocker blockStrength(m_pGreyScaleIntensitySlider);
    float hue = 0.0f;
    float strength = 0.0f;
    // Both values or neither: one key alone restores the defaults.
    if (ReadFloat(settings, Key("GreyScaleColor"), &hue) &&
        ReadFloat(settings, Key("GreyScaleSaturation"), &strength)) {
        m_pGreyScaleColorSlider->SetValueF(hue);
        m_pGreyScaleIntensitySlider->SetValueF(strength);
    } else {
        // A file holding only GreyScaleColor = 0.8 lands here: the first read succeeds and the
        // second fails. The result is hue 0.5 and strength 0, not 0.8.
        m_pGreyScaleColorSlider->SetValueF(0.5f);
        m_pGreyScaleIntensitySlider->SetValueF(0.0f);
    }
    // The reset button's state is derived from the values just restored.
    SetGreyScaleResetEnabled();
    m_pHost->SetAllGreyScale(m_pGreyScaleColorSlider->GetValueF(), m_pGreyScaleIntensitySlider->GetValueF());
}

// The stored film type is ignored. The combo goes to entry 0, and the host gets the row held in
// that entry's item data, not the index. The reset button is enabled only when that row is not 0.
void HDRPostProcessingDockWidget::LoadFilmTypeReset(const QSettings& settings)
{
    Q_UNUSED(settings);
    int row = 0;
    {
        // The blocker's scope ends before the graining slider is touched. So only the combo's
        // signal is suppressed.
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        row = m_pFilmTypComboBox->itemData(0).toInt();
        m_pHost->SetAllFilmTypes(row);
        m_pFilmTypResetButton->setEnabled(row != 0);
    }
    // The graining centre comes from the film table's row for that type, and the slider is then
    // moved onto it.
    m_pFilmTypGrainingSlider->SetCenterValueF(m_FilmTypeTable.Row(row)[eFT_GRAINSTRENGTH]);
    m_pFilmTypGrainingSlider->SetToCenterValue();
}

void HDRPostProcessingDockWidget::LoadLightModeReset(const QSettings& settings)
{
    Q_UNUSED(settings);
    // The engine mode must be set first, because the multiple buttons are laid out from the
    // engine's mode. The engine's exponent is then taken from the slider after it returns to its
    // centre.
    RZ_UI_SetTonemappingMultipleMode(0);
    m_pTonemappingEdgeProtectSlider->SetToCenterValue();
    setTonemappingMultipleButtonStateByMode();
    RZ_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
}

void HDRPostProcessingDockWidget::LoadFilmTypePlacement(const QSettings& settings)
{
    // A missing key gives 1. The buttons follow what the engine reports back, not the raw stored
    // number. A stored 0, if the engine keeps it, checks Pre and unchecks Post.
    RZ_UI_SetFilmTypeAfterPPMode(settings.value(Key("FilmTypPrePost"), 1).toInt());
    const bool before = RZ_UI_GetFilmTypeAfterPPMode() == 0;
    // Both buttons stay blocked until the function returns, so neither toggle runs a handler.
    const QSignalBlocker blockPre(m_pFilmTypPreButton);
    const QSignalBlocker blockPost(m_pFilmTypPostButton);
    m_pFilmTypPreButton->setChecked(before);
    m_pFilmTypPostButton->setChecked(!before);
}

void HDRPostProcessingDockWidget::LoadStructureReset(const QSettings& settings)
{
    Q_UNUSED(settings);
    // The stored structure keys are not read: the type goes to 0 and the sliders take fixed
    // values.
    setStructureType(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
}

void HDRPostProcessingDockWidget::LoadOptimizer(const QSettings& settings)
{
    float opacity = 0.0f;
    // A missing opacity key puts the slider on its centre, not on 0.
    if (ReadFloat(settings, Key("m_pOptimizeOpacitySlider"), &opacity))
        m_pOptimizeOpacitySlider->SetValueF(opacity);
    else
        m_pOptimizeOpacitySlider->SetToCenterValue();
    // ReadFloat writes only when the key exists, so a missing trend keeps the value the member
    // already holds.
    for (int kind = 0; kind < kOptimizerKinds; ++kind)
        ReadFloat(settings, Key(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerKindNames[kind]))),
                  &m_fOptimizeUserTrend[kind]);
    for (int kind = 0; kind < kOptimizerKinds; ++kind)
        RestoreChecked(settings, Key(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerKindNames[kind]))),
                       m_pOptimizeButtons[kind]);
    // An index outside the combo counts as missing and leaves the current entry. The two calls
    // after it then derive the sliders and the button states from the restored buttons.
    RestoreComboIndex(settings, Key("OptimizeType"), m_pOptimizeTypComboBox);
    SetupOptimizeSlidersByButtons();
    SetAllActiveInactiveButtonState();
}

void HDRPostProcessingDockWidget::LoadPOI(const QSettings& settings)
{
    // RestoreChecked blocks the button's signals, so POIButtonClicked does not run and the view is
    // not moved.
    RestoreChecked(settings, Key("POIActive"), m_pPOIActivateButton);
    float x = 0.5f;
    float y = 0.5f;
    // A missing or NaN coordinate keeps 0.5. A stored 1.4 is clamped to 1.0.
    ReadUnitFloat(settings, Key("POIPositionX"), &x);
    ReadUnitFloat(settings, Key("POIPositionY"), &y);
    m_pPOIPicker->SetPos(x, y, 0);
    RestoreSlider(settings, Key("POISize"), m_pPOISizeSlider);
    RestoreChecked(settings, Key("POIOnSaveActive"), m_pPOIOnSaveButton);
    // Position, size and the on switch reach the engine here, in one call. The same call sets the
    // picker's and slider's visibility and the reset button.
    UpdatePOIArea();
}

void HDRPostProcessingDockWidget::LoadColorTones(const QSettings& settings)
{
    // Buttons with no stored key keep their current state.
    for (int t = 0; t < 8; ++t)
        RestoreChecked(settings, Key(QStringLiteral("ColorTonesTyp%1").arg(t + 1)), m_pColorTonesButtons[t]);
    RestoreSlider(settings, Key("ColorTonesSlider1"), m_pColorTonesIntensitySlider);
    RestoreSlider(settings, Key("ColorTonesSlider2"), m_pColorTonesSaturationSlider);
    RestoreSlider(settings, Key("ColorTonesSlider3"), m_pColorTonesAngleSlider);
    // The restored buttons and sliders are applied once, after all of them are in place.
    UpdateColorTonesArea();
}

void HDRPostProcessingDockWidget::LoadColorSpace(const QSettings& settings)
{
    // The engine's colour space changes only when a stored index inside the combo was restored.
    // Otherwise the combo and the engine are left as they were.
    if (RestoreComboIndex(settings, Key("ScaSelectIndex"), m_pSCAComboBox))
        SetSCAByComboBoxIndex();
}

void HDRPostProcessingDockWidget::LoadGrain(const QSettings& settings)
{
    RestoreChecked(settings, Key("m_pGrainAnalogResetButton"), m_pGrainAnalogResetButton);
    RestoreChecked(settings, Key("m_pGrainAnalogButton"), m_pGrainAnalogButton);
    RestoreChecked(settings, Key("m_pGrainAnalogRandomButton"), m_pGrainAnalogRandomButton);
    // The random value is read straight into the member. A missing key leaves it unchanged.
    ReadFloat(settings, Key("m_pGrainAnalogRandomValue"), &m_pGrainAnalogRandomValue);
    for (int i = 0; i < 6; ++i)
        RestoreChecked(settings, Key(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1)),
                       m_pGrainAnalogFormButtons[i]);
    // The centre first: setting it does not move the slider.
    RestoreCenter(settings, Key("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider);
    // The value follows the centre just restored, so it is not replaced by a later centre move.
    RestoreSlider(settings, Key("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    RestoreSlider(settings, Key("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    for (int i = 0; i < 4; ++i)
        RestoreChecked(settings, Key(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1)),
                       m_pGrainAnalogMaskButtons[i]);
    RestoreChecked(settings, Key("m_pGrainFraktalResetButton"), m_pGrainFraktalResetButton);
    RestoreChecked(settings, Key("m_pGrainFraktalButton"), m_pGrainFraktalButton);
    RestoreChecked(settings, Key("m_pGrainFraktalRandomButton"), m_pGrainFraktalRandomButton);
    ReadFloat(settings, Key("m_pGrainFraktalRandomValue"), &m_pGrainFraktalRandomValue);
    RestoreCenter(settings, Key("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider);
    RestoreSlider(settings, Key("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    RestoreSlider(settings, Key("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);
    // The grain panel is brought up to date once, after every grain key has been read.
    GrainAreaUpdate();
}
