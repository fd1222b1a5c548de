// The dock's share of a project file: every key lives under "PostProcessingDock/". Saving is
// one straight pass over the panels; loading restores the panels in a fixed order of steps
// with their signals blocked (or through setters that emit nothing), so that no panel
// handler asks for a recomputation: the main window recomputes once after every project
// participant has loaded. Only the category filter clicks of steps 3 and 4 run handlers.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

QString Key(const char* name)
{
    return QStringLiteral("PostProcessingDock/") + QLatin1String(name);
}

// The category filter buttons of the catalogue types 1..6, in the order of their keys.
struct SCategoryKey {
    const char* key;
    int type;
};
constexpr SCategoryKey kCategoryKeys[] = {
    {"EnhanceButton", 1}, {"GeometryButton", 2}, {"ExposureButton", 3},
    {"ColorizeButton", 4}, {"SmoothButton", 5},  {"ArtisticButton", 6},
};
constexpr int kMaskType = 7;

}  // namespace

// ---- Value encodings -------------------------------------------------------------------

void HDRPostProcessingDockWidget::WriteFloat(QSettings& settings, const QString& key, float value)
{
    settings.setValue(key, QVariant::fromValue(value));
}

bool HDRPostProcessingDockWidget::ReadFloat(const QSettings& settings, const QString& key, float* value)
{
    if (!settings.contains(key))
        return false;
    // Older files hold the serialised variant form (read back as a float), newer ones a
    // plain number (read back as text); text that is no number reads as 0.
    *value = settings.value(key).toFloat();
    return true;
}

bool HDRPostProcessingDockWidget::ReadUnitDouble(const QSettings& settings, const QString& key, double* value)
{
    if (!settings.contains(key))
        return false;
    const double read = settings.value(key).toDouble();
    if (std::isnan(read))
        return false;
    *value = std::clamp(read, 0.0, 1.0);
    return true;
}

bool HDRPostProcessingDockWidget::ReadUnitFloat(const QSettings& settings, const QString& key, float* value)
{
    double read = 0.0;
    if (!ReadUnitDouble(settings, key, &read))
        return false;
    *value = float(read);
    return true;
}

bool HDRPostProcessingDockWidget::RestoreComboIndex(const QSettings& settings, const QString& key,
                                                    QComboBox* combo)
{
    if (!settings.contains(key))
        return false;
    // An index outside the combo would leave it without a current entry, and its readers
    // index their tables with it: such a value counts as missing.
    const int index = settings.value(key).toInt();
    if (index < 0 || index >= combo->count())
        return false;
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(index);
    return true;
}

void HDRPostProcessingDockWidget::RestoreSlider(const QSettings& settings, const QString& key,
                                                HDRSlider* slider)
{
    float value = 0.0f;
    if (ReadFloat(settings, key, &value))
        slider->SetValueF(value);
}

void HDRPostProcessingDockWidget::RestoreCenter(const QSettings& settings, const QString& key,
                                                HDRSlider* slider)
{
    float value = 0.0f;
    if (ReadFloat(settings, key, &value))
        slider->SetCenterValueF(value);
}

void HDRPostProcessingDockWidget::RestoreChecked(const QSettings& settings, const QString& key,
                                                 QAbstractButton* button)
{
    if (!settings.contains(key))
        return;
    const QSignalBlocker block(button);
    button->setChecked(settings.value(key).toBool());
}

// ---- Saving ----------------------------------------------------------------------------

void HDRPostProcessingDockWidget::SaveProject(QSettings& settings, const QString& dataPath) const
{
    Q_UNUSED(dataPath);
    SaveGeneralKeys(settings);
    SaveAssistantKeys(settings);
}

void HDRPostProcessingDockWidget::SaveGeneralKeys(QSettings& settings) const
{
    settings.setValue(Key("ToneMapping"), m_pTonemappingGroupBox->IsOpened());
    settings.setValue(Key("PostProcess"), m_pPostProcessGroupBox->IsOpened());
    settings.setValue(Key("Radar"), m_pRadarGroup->IsOpened());
    settings.setValue(Key("FusionProfileName"), m_pFusionProfileComboBox->currentText());
    for (const SCategoryKey& category : kCategoryKeys)
        settings.setValue(Key(category.key), m_pFilterButtons[category.type]->isChecked());
    settings.setValue(Key("MaskButton"), m_pFilterButtons[kMaskType]->isChecked());
    settings.setValue(Key("PanoramaButton"), m_pFilterButtons[kFilterPanorama]->isChecked());
    settings.setValue(Key("ParnoramaMode"), m_pPanoramaCheckBox->isChecked());
    settings.setValue(Key("RadiusDisplay"), m_pRadiusDisplayButton->isChecked());
    // The editing mode is not part of the project files this dock writes.
}

// ---- Loading ---------------------------------------------------------------------------

const QVector<HDRPostProcessingDockWidget::SProjectStep>& HDRPostProcessingDockWidget::ProjectSteps()
{
    static const QVector<SProjectStep> steps = {
        {&HDRPostProcessingDockWidget::LoadGroupStates, "groups"},
        {&HDRPostProcessingDockWidget::LoadFusionProfile, "fusion profile"},
        {&HDRPostProcessingDockWidget::LoadCategoryButtons, "category buttons"},
        {&HDRPostProcessingDockWidget::LoadPanoramaCategory, "panorama category"},
        {&HDRPostProcessingDockWidget::LoadPanoramaAndRadius, "panorama and radius display"},
        {&HDRPostProcessingDockWidget::LoadGreyScale, "grey conversion"},
        {&HDRPostProcessingDockWidget::LoadFilmTypeReset, "film type reset"},
        {&HDRPostProcessingDockWidget::LoadLightModeReset, "light modes reset"},
        {&HDRPostProcessingDockWidget::LoadFilmTypePlacement, "film type placement"},
        {&HDRPostProcessingDockWidget::LoadStructureReset, "structure reset"},
        {&HDRPostProcessingDockWidget::LoadOptimizer, "optimiser"},
        {&HDRPostProcessingDockWidget::LoadPOI, "point of interest"},
        {&HDRPostProcessingDockWidget::LoadEditingMode, "editing mode"},
        {&HDRPostProcessingDockWidget::LoadWebAnim, "web animation"},
        {&HDRPostProcessingDockWidget::LoadVrml, "VRML"},
        {&HDRPostProcessingDockWidget::LoadColorTones, "colour toning"},
        {&HDRPostProcessingDockWidget::LoadStencils, "stencils"},
        {&HDRPostProcessingDockWidget::LoadSelectivePainter, "selective painting"},
        {&HDRPostProcessingDockWidget::LoadColorSpace, "colour space"},
        {&HDRPostProcessingDockWidget::LoadGrain, "grain"},
        {&HDRPostProcessingDockWidget::LoadInfoArea, "information panel"},
    };
    return steps;
}

void HDRPostProcessingDockWidget::LoadProject(QSettings& settings, const QString& dataPath)
{
    Q_UNUSED(dataPath);
    for (const SProjectStep& step : ProjectSteps()) {
        if (m_ProjectStepObserver)
            m_ProjectStepObserver(QLatin1String(step.name));
        (this->*step.load)(settings);
    }
}

void HDRPostProcessingDockWidget::LoadGroupStates(const QSettings& settings)
{
    // A missing key collapses its group. The magnifier's group keeps its state.
    m_pTonemappingGroupBox->Collapse(settings.value(Key("ToneMapping"), false).toBool());
    m_pPostProcessGroupBox->Collapse(settings.value(Key("PostProcess"), false).toBool());
}

void HDRPostProcessingDockWidget::LoadFusionProfile(const QSettings& settings)
{
    if (!settings.contains(Key("FusionProfileName")))
        return;
    const QString name = settings.value(Key("FusionProfileName")).toString();
    int index = 0;
    for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i)
        if (m_pFusionProfileComboBox->itemText(i) == name)
            index = i;
    const QSignalBlocker block(m_pFusionProfileComboBox);
    m_pFusionProfileComboBox->setCurrentIndex(index);
}

void HDRPostProcessingDockWidget::LoadCategoryButtons(const QSettings& settings)
{
    // The dock comes fresh or reset: the seven categories are on, and a stored (or missing)
    // off turns a category off by one click, which filters the list anew.
    for (const SCategoryKey& category : kCategoryKeys)
        if (!settings.value(Key(category.key), false).toBool())
            m_pFilterButtons[category.type]->click();
    if (settings.contains(Key("MaskButton")) && !settings.value(Key("MaskButton")).toBool())
        m_pFilterButtons[kMaskType]->click();
}

void HDRPostProcessingDockWidget::LoadPanoramaCategory(const QSettings& settings)
{
    m_pFilterButtons[kFilterPanorama]->setChecked(false);
    if (settings.value(Key("PanoramaButton"), false).toBool())
        m_pFilterButtons[kFilterPanorama]->click();
}

void HDRPostProcessingDockWidget::LoadPanoramaAndRadius(const QSettings& settings)
{
    {
        const QSignalBlocker block(m_pPanoramaCheckBox);
        m_pPanoramaCheckBox->setChecked(settings.value(Key("ParnoramaMode"), false).toBool());
    }
    RZ_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0);
    {
        const QSignalBlocker block(m_pRadiusDisplayButton);
        m_pRadiusDisplayButton->setChecked(settings.value(Key("RadiusDisplay"), false).toBool());
    }
    RZ_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
}

void HDRPostProcessingDockWidget::LoadEditingMode(const QSettings& settings)
{
    // Written by older projects only; read when present.
    RestoreChecked(settings, Key("SplittedModeExpertChecked"), m_pModeExpertButton);
    RestoreChecked(settings, Key("SplittedModeFinishChecked"), m_pModeFinishButton);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::LoadInfoArea(const QSettings& settings)
{
    Q_UNUSED(settings);
    RecalcExpertInfoArea();
}

QStringList HDRPostProcessingDockWidget::ProjectStepNames()
{
    QStringList names;
    for (const SProjectStep& step : ProjectSteps())
        names << QLatin1String(step.name);
    return names;
}
