// Load-options dialog: "rawdev.ini", the defaults and the queries the program reads.

#include "gui/windows/hdrrawdevelopmentwindow.h"
#include "gui/docks/hdroperatordockwidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

#include <cmath>
#include <functional>
#include <vector>

#include "gui/inikeyorder.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrslider.h"
#include "platform/checkedsave.h"

namespace
{

// One stored widget: its key and how its state is written and restored.
struct SKey
{
    // Name of the ini entry: the widget member's name, or "Typ1Button" .. "Typ9Button".
    QString key;
    // Reads the widget's current state for ToSettings.
    std::function<QVariant()> get;
    // Applies a value read from the file in FromSettings.
    std::function<void(const QVariant&)> set;
};

SKey Key(const QString& key, QAbstractButton* button)
{
    // Serves check boxes and push buttons alike, storing a boolean; setChecked does nothing on a
    // button that is not checkable.
    return {key, [button] { return QVariant(button->isChecked()); },
            [button](const QVariant& v) { button->setChecked(v.toBool()); }};
}

SKey Key(const QString& key, QGroupBox* group)
{
    // Stores the checked state; on a group box that is not checkable, the value is written but
    // setting it back has no effect.
    return {key, [group] { return QVariant(group->isChecked()); },
            [group](const QVariant& v) { group->setChecked(v.toBool()); }};
}

// An index outside the list would leave the box without a current entry (index -1), which
// the readers use to index their tables; such a value is ignored like a missing key.
SKey Key(const QString& key, QComboBox* combo)
{
    return {key, [combo] { return QVariant(combo->currentIndex()); },
            [combo](const QVariant& v) {
                const int index = v.toInt();
                // Example: a stored 7 for a box of five entries is skipped, and the current entry
                // stays.
                if (index >= 0 && index < combo->count())
                    combo->setCurrentIndex(index);
            }};
}

SKey Key(const QString& key, QDoubleSpinBox* spin)
{
    // On restore, the spin box clamps the value into its range, so a hand-edited value beyond the
    // maximum ends at the maximum.
    return {key, [spin] { return QVariant(spin->value()); },
            [spin](const QVariant& v) { spin->setValue(v.toDouble()); }};
}

// Sliders keep their relative position as a single-precision float.
SKey Key(const QString& key, HDRSlider* slider)
{
    // Stored through QVariant as a float, so the file holds the relative position rather than a
    // pixel place.
    return {key, [slider] { return QVariant(slider->GetValueF()); },
            [slider](const QVariant& v) {
                // "nan" or "inf" in a hand-edited file has no slider position: ignored.
                const float x = v.toFloat();
                if (std::isfinite(x))
                    slider->SetValueF(x);
            }};
}

}  // namespace

// The 49 stored widgets in file order.
static std::vector<SKey> StoredKeys(HDRRAWDevelopmentWindow* w)
{
    // Built anew on each call from the current widget pointers, so the constructor must have
    // created them first; the order here is the order of keys in the file.
    std::vector<SKey> keys;
    keys.reserve(49);
    // The image-type buttons come first and are counted from 1: index 0 is "Typ1Button" and index
    // 8 is "Typ9Button".
    for (int i = 0; i < HDRRAWDevelopmentWindow::kImageTypeCount; ++i)
        keys.push_back(Key(QStringLiteral("Typ%1Button").arg(i + 1), w->m_pTypButton[i]));
    keys.push_back(Key(QStringLiteral("m_pColorspaceGroupBox"), w->m_pColorspaceGroupBox));
    keys.push_back(Key(QStringLiteral("m_pColorspaceComboBox"), w->m_pColorspaceComboBox));
    keys.push_back(Key(QStringLiteral("m_pOrientationCheckBox"), w->m_pOrientationCheckBox));
    keys.push_back(Key(QStringLiteral("m_pRAWOptimizeCheckBox"), w->m_pRAWOptimizeCheckBox));
    keys.push_back(Key(QStringLiteral("m_pRAWNormalizeCheckBox"), w->m_pRAWNormalizeCheckBox));
    keys.push_back(Key(QStringLiteral("m_pScaleSpinBox"), w->m_pScaleSpinBox));
    keys.push_back(Key(QStringLiteral("m_pScaleComboBox"), w->m_pScaleComboBox));
    keys.push_back(Key(QStringLiteral("m_pWhiteBalanceGroupBox"), w->m_pWhiteBalanceGroupBox));
    keys.push_back(Key(QStringLiteral("m_pDenoiseGroupBox"), w->m_pDenoiseGroupBox));
    keys.push_back(Key(QStringLiteral("m_pDenoiseQualityButton1"), w->m_pDenoiseQualityButton1));
    keys.push_back(Key(QStringLiteral("m_pDenoiseQualityButton2"), w->m_pDenoiseQualityButton2));
    keys.push_back(Key(QStringLiteral("m_pDenoiseQualityButton3"), w->m_pDenoiseQualityButton3));
    keys.push_back(Key(QStringLiteral("m_pDenoiseSlider"), w->m_pDenoiseSlider));
    keys.push_back(Key(QStringLiteral("m_pDenoiseDarkCheckBox"), w->m_pDenoiseDarkCheckBox));
    keys.push_back(Key(QStringLiteral("m_pDenoiseHotPixelCheckBox"), w->m_pDenoiseHotPixelCheckBox));
    keys.push_back(Key(QStringLiteral("m_pOptimizeGroupBox"), w->m_pOptimizeGroupBox));
    keys.push_back(Key(QStringLiteral("m_pOptimizeExposureCheckBox"), w->m_pOptimizeExposureCheckBox));
    keys.push_back(Key(QStringLiteral("m_pOptimizeDarkGreyCheckBox"), w->m_pOptimizeDarkGreyCheckBox));
    keys.push_back(Key(QStringLiteral("m_pOptimizeLightsCheckBox"), w->m_pOptimizeLightsCheckBox));
    keys.push_back(Key(QStringLiteral("m_pOptimizeUseSensorDataCheckBox"), w->m_pOptimizeUseSensorDataCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentGroupBox"), w->m_pAlignmentGroupBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentQualityButton1"), w->m_pAlignmentQualityButton1));
    keys.push_back(Key(QStringLiteral("m_pAlignmentQualityButton2"), w->m_pAlignmentQualityButton2));
    keys.push_back(Key(QStringLiteral("m_pAlignmentQualityButton3"), w->m_pAlignmentQualityButton3));
    keys.push_back(Key(QStringLiteral("m_pAlignmentQualityButton4"), w->m_pAlignmentQualityButton4));
    keys.push_back(Key(QStringLiteral("m_pAlignmentAutoCropCheckBox"), w->m_pAlignmentAutoCropCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentReduceArtifactsComboBox"), w->m_pAlignmentReduceArtifactsComboBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentDisplacementCheckBox"), w->m_pAlignmentDisplacementCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentRotateCheckBox"), w->m_pAlignmentRotateCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentZoomCheckBox"), w->m_pAlignmentZoomCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentDetailCheckBox"), w->m_pAlignmentDetailCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentMicroDetailsCheckBox"), w->m_pAlignmentMicroDetailsCheckBox));
    keys.push_back(Key(QStringLiteral("m_pAlignmentAlignGeneticCheckBox"), w->m_pAlignmentAlignGeneticCheckBox));
    keys.push_back(Key(QStringLiteral("m_pDeGhostGroupBox"), w->m_pDeGhostGroupBox));
    keys.push_back(Key(QStringLiteral("m_pDeGhostLocalCheckBox"), w->m_pDeGhostLocalCheckBox));
    keys.push_back(Key(QStringLiteral("m_pDeGhostLocalComboBox"), w->m_pDeGhostLocalComboBox));
    keys.push_back(Key(QStringLiteral("m_pDeGhostBlendSlider"), w->m_pDeGhostBlendSlider));
    keys.push_back(Key(QStringLiteral("m_pDeGhostSlider"), w->m_pDeGhostSlider));
    keys.push_back(Key(QStringLiteral("m_pDeGhostPanoramaCheckBox"), w->m_pDeGhostPanoramaCheckBox));
    keys.push_back(Key(QStringLiteral("m_pShowAgainCheckBox"), w->m_pShowAgainCheckBox));
    return keys;
}

QString HDRRAWDevelopmentWindow::SettingsFilePath(const QString& name)
{
    QString folder = HDRCollapsible::UserFolder();
    // The separator is added only when the user folder lacks a trailing slash, so both forms give
    // "<folder>/rawdev.ini" for the name "rawdev".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + name + QStringLiteral(".ini");
}

void HDRRAWDevelopmentWindow::ToSettings(QString name)
{
    const QString path = SettingsFilePath(name);
    const std::vector<SKey> keys = StoredKeys(this);
    {
        // The inner scope destroys the file object before the path is reopened for key ordering.
        // Nothing after this point runs unless Commit() succeeded.
        nevko::platform::CCheckedSettingsFile file(path);
        for (const SKey& key : keys)
            file.Settings().setValue(key.key, key.get());
        if (!file.Commit())
            return;  // the old file stays whole
    }
    // The order handed over is the StoredKeys order, applied to the file just committed.
    QStringList keyOrder;
    for (const SKey& key : keys)
        keyOrder << key.key;
    PutIniInKeyOrder(path, keyOrder);
    // A file that cannot be written is not reported: the next start reads what it holds.
}

void HDRRAWDevelopmentWindow::FromSettings(QString name)
{
    const QString path = SettingsFilePath(name);
    // With no file, every widget keeps its constructed state, and only the de-ghosting rule below
    // runs.
    if (QFile::exists(path)) {
        QSettings settings(path, QSettings::IniFormat);
        // Keys are applied one by one in list order. Each setter can emit its widget's signals, so
        // connected slots see a partly restored dialog.
        for (const SKey& key : StoredKeys(this)) {
            // Keys missing from the file leave their widget alone, and entries whose key is not in
            // the list are never read.
            if (settings.contains(key.key))
                key.set(settings.value(key.key));
        }
    }
    // Applied after all keys, so the method box's enabled state matches the restored group and
    // local boxes, whatever order they arrived in.
    deGhostLocalClicked();
}

void HDRRAWDevelopmentWindow::defaultClicked()
{
    // Fixed defaults for each widget set here. The two de-ghosting sliders, the de-noising slider
    // and the two hidden alignment sliders go to their centre value.
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox->setCurrentIndex(4);
    m_pDeGhostBlendSlider->SetToCenterValue();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(false);
    m_pRAWNormalizeCheckBox->setChecked(true);
    // No image type is chosen by default, so getImageTypeIndex gives 0.
    for (QPushButton* button : m_pTypButton)
        button->setChecked(false);
    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);
    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Applied explicitly: the row "automatisch" may already have been current.
    whiteBalanceSelected(0);
    m_pDenoiseQualityButton1->setChecked(false);
    // By default only the middle de-noising button is checked, which reads as quality 1.
    m_pDenoiseQualityButton2->setChecked(true);
    m_pDenoiseQualityButton3->setChecked(false);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->SetToCenterValue();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);
    m_pOptimizeGroupBox->setChecked(true);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);
    m_pAlignmentGroupBox->setChecked(true);
    m_pAlignmentQualityButton1->setChecked(false);
    // By default only the second alignment button is checked, which also reads as quality 1.
    m_pAlignmentQualityButton2->setChecked(true);
    m_pAlignmentQualityButton3->setChecked(false);
    m_pAlignmentQualityButton4->setChecked(false);
    m_pAlignmentDisplacementCheckBox->setChecked(true);
    m_pAlignmentRotateCheckBox->setChecked(false);
    m_pAlignmentZoomCheckBox->setChecked(true);
    m_pAlignmentDetailCheckBox->setChecked(false);
    m_pAlignmentMicroDetailsCheckBox->setChecked(false);
    m_pAlignmentAccuracySlider->SetToCenterValue();
    m_pAlignmentSearchRadiusSlider->SetToCenterValue();
    m_pAlignmentAlignGeneticCheckBox->setChecked(true);
    m_pAlignmentAutoCropCheckBox->setChecked(true);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(6);
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->SetToCenterValue();
    // With the de-ghosting group unchecked by default, this disables the method box.
    deGhostLocalClicked();
}

void HDRRAWDevelopmentWindow::ResetToDefaultValues()
{
    // Defaults first, then the file is written so the next start restores them, then the fusion
    // dock copies the de-ghosting defaults.
    defaultClicked();
    ToSettings(QStringLiteral("rawdev"));
    if (g_pHDROperatorDockWidget)
        g_pHDROperatorDockWidget->SetDeGhostValuesFromRAWDevelopment();
}

// ---- queries -------------------------------------------------------------------------------

int HDRRAWDevelopmentWindow::GetAlignQualityByCheckdState() const
{
    // Tested from the highest button down, so several checked buttons yield the highest; e.g.
    // buttons 2 and 4 checked give 3.
    if (m_pAlignmentQualityButton4->isChecked())
        return 3;
    if (m_pAlignmentQualityButton3->isChecked())
        return 2;
    if (m_pAlignmentQualityButton2->isChecked())
        return 1;
    if (m_pAlignmentQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::GetDenoiseQualityByCheckdState() const
{
    // Same order as for alignment: buttons 1 and 3 checked give 2, and none checked gives 1.
    if (m_pDenoiseQualityButton3->isChecked())
        return 2;
    if (m_pDenoiseQualityButton2->isChecked())
        return 1;
    if (m_pDenoiseQualityButton1->isChecked())
        return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::getImageTypeIndex() const
{
    // The first checked button wins; e.g. buttons 3 and 5 checked give 3.
    for (int i = 0; i < kImageTypeCount; ++i) {
        if (m_pTypButton[i]->isChecked())
            return i + 1;
    }
    return 0;
}

float HDRRAWDevelopmentWindow::GetAlignSearchRadius() const
{
    // The raw relative value; the adjustment of values below 0.5 is left to the readers.
    return m_pAlignmentSearchRadiusSlider->GetValueF();
}

float HDRRAWDevelopmentWindow::GetAlignAccuracy() const
{
    return m_pAlignmentAccuracySlider->GetValueF();
}

SLoadOptions HDRRAWDevelopmentWindow::GetLoadOptions() const
{
    // Each field comes from its widget as it stands, enabled or not. Group flags travel alongside
    // their members, so the reader decides whether a group applies.
    SLoadOptions o;
    o.scalePercent = m_pScaleSpinBox->value();
    o.scaleFilterIndex = m_pScaleComboBox->currentIndex();
    o.autoRotate = m_pOrientationCheckBox->isChecked();
    o.rawNormalize = m_pRAWNormalizeCheckBox->isChecked();
    o.rawOptimize = m_pRAWOptimizeCheckBox->isChecked();
    o.colorspaceGroup = m_pColorspaceGroupBox->isChecked();
    o.colorspaceIndex = m_pColorspaceComboBox->currentIndex();
    o.whiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
    // The stored temperature, not the spin box: -1 while "automatisch" is chosen, otherwise the
    // last value taken from the list, the scale or the spin box.
    o.whiteBalanceKelvin = m_fWhiteBalanceKelvin;
    o.denoiseGroup = m_pDenoiseGroupBox->isChecked();
    o.denoiseQuality = GetDenoiseQualityByCheckdState();
    o.denoiseStrength = m_pDenoiseSlider->GetValueF();
    o.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    o.denoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    o.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    o.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    o.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    o.optimizeLights = m_pOptimizeLightsCheckBox->isChecked();
    o.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    o.alignmentDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    o.alignmentRotate = m_pAlignmentRotateCheckBox->isChecked();
    o.alignmentZoom = m_pAlignmentZoomCheckBox->isChecked();
    o.alignmentDetail = m_pAlignmentDetailCheckBox->isChecked();
    o.alignmentMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    o.alignmentAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    o.alignmentQuality = GetAlignQualityByCheckdState();
    // The index of the artifact-reduction box is passed on as the interpolation choice.
    o.alignmentInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    o.alignmentGenetic = m_pAlignmentAlignGeneticCheckBox->isChecked();
    o.alignmentSearchRadius = GetAlignSearchRadius();
    o.alignmentAccuracy = GetAlignAccuracy();
    o.deGhostGroup = m_pDeGhostGroupBox->isChecked();
    o.deGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    o.deGhostBlend = m_pDeGhostBlendSlider->GetValueF();
    o.deGhostStrength = m_pDeGhostSlider->GetValueF();
    // 0 when no image type is chosen.
    o.imageTypeIndex = getImageTypeIndex();
    return o;
}
