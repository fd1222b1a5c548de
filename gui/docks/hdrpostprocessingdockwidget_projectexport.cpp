// The project keys of the web animation and VRML panels, the stencil records and the two
// painters' switches. A project file is outside input: the stencil count is limited to the
// painter's capacity before the loop, and every relative value of a record to 0..1.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "model/stencildata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

QString Key(const QString& name)
{
    return QStringLiteral("PostProcessingDock/") + name;
}
QString Key(const char* name)
{
    return Key(QLatin1String(name));
}
QString Numbered(const char* name, int number)
{
    return Key(QLatin1String(name) + QString::number(number));
}

void SetSpinBox(const QSettings& settings, const QString& key, QDoubleSpinBox* box)
{
    if (!settings.contains(key))
        return;
    const QSignalBlocker block(box);
    box->setValue(double(settings.value(key).toFloat()));
}

void SetText(const QSettings& settings, const QString& key, QLineEdit* edit)
{
    if (!settings.contains(key))
        return;
    const QSignalBlocker block(edit);
    edit->setText(settings.value(key).toString());
}

}  // namespace

// Key names here must match the Load functions character for character, including the spelling
// "WebAnimAutor"; a renamed key would make older project files load as if the value were missing.
// Spin box and slider values go through WriteFloat, while texts, check states and combo indices
// are stored as they are.
void HDRPostProcessingDockWidget::SaveExportKeys(QSettings& settings) const
{
    settings.setValue(Key("WebAnimAutor"), m_pWebAnimAuthor->text());
    settings.setValue(Key("WebAnimTitle"), m_pWebAnimTitle->text());
    settings.setValue(Key("WebAnimDetails"), m_pWebAnimDetailsButton->isChecked());
    WriteFloat(settings, Key("WebAnimImages"), float(m_pWebAnimFrames->value()));
    WriteFloat(settings, Key("WebAnimWidth"), float(m_pWebAnimWidth->value()));
    // Numbered keys count from 1, so camera 0 is stored as "PostProcessingDock/WebAnimFocus1";
    // LoadWebAnim uses the same i + 1.
    for (int i = 0; i < eCAM_COUNT; ++i)
        settings.setValue(Numbered("WebAnimFocus", i + 1), m_pWebAnimCamera[i]->isChecked());
    for (int i = 0; i < eLIGHT_COUNT; ++i)
        settings.setValue(Numbered("WebAnimLight", i + 1), m_pWebAnimLight[i]->isChecked());
    for (int i = 0; i < eROT_COUNT; ++i)
        settings.setValue(Numbered("WebAnim3D", i + 1), m_pWebAnimRotation[i]->isChecked());
    settings.setValue(Key("WebAnim3DTyp"), m_pWebAnimRelief->currentIndex());
    for (int i = 0; i < eANA_COUNT; ++i)
        settings.setValue(Numbered("WebAnimAnaglyph", i + 1), m_pWebAnimAnaglyph[i]->isChecked());
    WriteFloat(settings, Key("WebAnimJpgQuality"), m_pWebAnimQuality->GetValueF());

    settings.setValue(Key("VrmlTyp"), m_pVrmlType->currentIndex());
    settings.setValue(Key("VrmlBorder"), m_pVrmlEdges->isChecked());
    WriteFloat(settings, Key("VrmlSize"), float(m_pVrmlWidth->value()));
    WriteFloat(settings, Key("VrmlHeight"), float(m_pVrmlHeight->value()));
    WriteFloat(settings, Key("VrmlThickness"), float(m_pVrmlWalls->value()));
    WriteFloat(settings, Key("VrmlQuality"), m_pVrmlQuality->GetValueF());
}

// Writes the stencil count first, then one group of keys per stencil, then the switches of both
// painters. With no stencil store the count is written as 0 and no records follow.
void HDRPostProcessingDockWidget::SaveRetouchKeys(QSettings& settings) const
{
    IStencilStore* store = m_pHost->StencilStore();
    const unsigned count = store ? store->GetNumStencils() : 0u;
    settings.setValue(Key("StencilAmount"), count);
    for (unsigned i = 0; i < count; ++i) {
        const SStencilData data = store->GetStencilData(i);
        // For stencil 2 the keys become "PostProcessingDock/Stencil2/srcx" and so on; LoadStencils
        // builds the same group string.
        const QString group = QStringLiteral("Stencil%1/").arg(i);
        // Positions go in as doubles straight from the QPointF; radius and opacity are floats and
        // go through WriteFloat.
        settings.setValue(Key(group + QLatin1String("srcx")), data.fSrcPosRel.x());
        settings.setValue(Key(group + QLatin1String("srcy")), data.fSrcPosRel.y());
        WriteFloat(settings, Key(group + QLatin1String("radius")), data.fRadiusRel);
        WriteFloat(settings, Key(group + QLatin1String("opacity")), data.fOpacity);
        settings.setValue(Key(group + QLatin1String("dstx")), data.fDstPosRel.x());
        settings.setValue(Key(group + QLatin1String("dsty")), data.fDstPosRel.y());
        settings.setValue(Key(group + QLatin1String("findbestmatch")), data.bFindBestMatch);
    }
    settings.setValue(Key("StencilActive"), m_pStencilActiveButton->isChecked());
    settings.setValue(Key("SelectivePainterActive"), m_pSelectiveActiveButton->isChecked());
    settings.setValue(Key("SelectivePainterOptimize"), m_pSelectiveOptimizeButton->isChecked());
}

// Every restore is skipped when its key is missing, so an older project keeps the panel's current
// value for that control.
void HDRPostProcessingDockWidget::LoadWebAnim(const QSettings& settings)
{
    SetText(settings, Key("WebAnimAutor"), m_pWebAnimAuthor);
    SetText(settings, Key("WebAnimTitle"), m_pWebAnimTitle);
    RestoreChecked(settings, Key("WebAnimDetails"), m_pWebAnimDetailsButton);
    SetSpinBox(settings, Key("WebAnimImages"), m_pWebAnimFrames);
    SetSpinBox(settings, Key("WebAnimWidth"), m_pWebAnimWidth);
    for (int i = 0; i < eCAM_COUNT; ++i)
        RestoreChecked(settings, Numbered("WebAnimFocus", i + 1), m_pWebAnimCamera[i]);
    for (int i = 0; i < eLIGHT_COUNT; ++i)
        RestoreChecked(settings, Numbered("WebAnimLight", i + 1), m_pWebAnimLight[i]);
    for (int i = 0; i < eROT_COUNT; ++i)
        RestoreChecked(settings, Numbered("WebAnim3D", i + 1), m_pWebAnimRotation[i]);
    RestoreComboIndex(settings, Key("WebAnim3DTyp"), m_pWebAnimRelief);
    for (int i = 0; i < eANA_COUNT; ++i)
        RestoreChecked(settings, Numbered("WebAnimAnaglyph", i + 1), m_pWebAnimAnaglyph[i]);
    // Called after all the buttons are restored, so it works from their loaded check states.
    SetWebAnimDetailsByButtonsState();
    RestoreSlider(settings, Key("WebAnimJpgQuality"), m_pWebAnimQuality);
}

void HDRPostProcessingDockWidget::LoadVrml(const QSettings& settings)
{
    RestoreComboIndex(settings, Key("VrmlTyp"), m_pVrmlType);
    RestoreChecked(settings, Key("VrmlBorder"), m_pVrmlEdges);
    SetSpinBox(settings, Key("VrmlSize"), m_pVrmlWidth);
    SetSpinBox(settings, Key("VrmlHeight"), m_pVrmlHeight);
    SetSpinBox(settings, Key("VrmlThickness"), m_pVrmlWalls);
    RestoreSlider(settings, Key("VrmlQuality"), m_pVrmlQuality);
}

// The store is emptied before reading, so the file's records replace the stencils already there.
// When there is no store, no records are read, but the active switch is still restored.
void HDRPostProcessingDockWidget::LoadStencils(const QSettings& settings)
{
    if (IStencilStore* store = m_pHost->StencilStore()) {
        store->Clear();
        // The painter keeps at most STENCIL_MAX stencils: a larger count stops there rather
        // than running on (up to 2^31 - 1 times) over slots it would ignore.
        const int count = std::clamp(settings.value(Key("StencilAmount"), 0).toInt(), 0, int(STENCIL_MAX));
        for (int i = 0; i < count; ++i) {
            const QString group = QStringLiteral("Stencil%1/").arg(i);
            const auto field = [&](const char* name) { return Key(group + QLatin1String(name)); };
            SStencilData data;
            // Defaults for a record with missing fields: best match on, radius 0.025, full
            // opacity, and both points at the centre (0.5, 0.5).
            data.bFindBestMatch = true;
            data.fRadiusRel = 0.025f;
            data.fOpacity = 1.0f;
            double srcX = 0.5, srcY = 0.5, dstX = 0.5, dstY = 0.5;
            ReadUnitDouble(settings, field("srcx"), &srcX);
            ReadUnitDouble(settings, field("srcy"), &srcY);
            ReadUnitFloat(settings, field("radius"), &data.fRadiusRel);
            ReadUnitFloat(settings, field("opacity"), &data.fOpacity);
            // The best-match flag is a plain bool, so it is only read when present, without a
            // range limit.
            if (settings.contains(field("findbestmatch")))
                data.bFindBestMatch = settings.value(field("findbestmatch")).toBool();
            ReadUnitDouble(settings, field("dstx"), &dstX);
            ReadUnitDouble(settings, field("dsty"), &dstY);
            data.fSrcPosRel = QPointF(srcX, srcY);
            data.fDstPosRel = QPointF(dstX, dstY);
            // Records are stored in file order at slots 0..count-1.
            store->SetStencilData(unsigned(i), data);
        }
    }
    RestoreChecked(settings, Key("StencilActive"), m_pStencilActiveButton);
    // Run after the button is restored so the painter mode follows the loaded state.
    SetStencilActiveModefromButton();
}

void HDRPostProcessingDockWidget::LoadSelectivePainter(const QSettings& settings)
{
    RestoreChecked(settings, Key("SelectivePainterActive"), m_pSelectiveActiveButton);
    RestoreChecked(settings, Key("SelectivePainterOptimize"), m_pSelectiveOptimizeButton);
    // Applies the calculation mode only after both buttons hold their loaded states.
    SetSelectiveCalcModefromButton();
}
