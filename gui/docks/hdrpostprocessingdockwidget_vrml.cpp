// The VRML export panel ("VRML Export"): a relief model of the result's depth map with its
// type, width and relief height in centimetres, wall thickness, edge protection and mesh
// quality, handed to the VRML writer. Also the host export buttons' slots and the
// program's stand-ins for the writers that do not exist yet. GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/core/RZ_settings.h"
#include "gui/docks/hostexportbuttons.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/themeicon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Display order of the relief types: the index chosen in this list is the type number handed to
// ExportVrml, so reordering it changes what the writer receives. The strings are only marked here
// and are translated by tr() when the combo box is filled.
const char* const kVrmlTypes[3] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Vrml-Typ Oberfläche"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Vrml-Typ Skulptur"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Vrml-Typ solide Skulptur"),
};

// Writes one log line naming the skipped method; nothing goes to disk and nothing is returned to
// the caller.
void WriterSkipped(const char* writer)
{
    GUI::KitLog(QStringLiteral("%1: no writer in this program, skipped").arg(QLatin1String(writer)));
}

}  // namespace

// ---- The writers until they exist ------------------------------------------------------

void IPostProcessingDockHost::CalcWebAnim(bool, int, int, int, int, int, int, int, const QString&, const QString&)
{
    // All parameters are ignored; the call only leaves the log line, so the panel's save button
    // finishes without producing a file.
    WriterSkipped("CalcWebAnim");
}

void IPostProcessingDockHost::CalcVideoAnim(bool, int, int, int, int, int, int, int, const QString&,
                                            const QString&)
{
    WriterSkipped("CalcVideoAnim");
}

void IPostProcessingDockHost::ExportVrml(float, float, float, int, bool, float)
{
    // Receives quality, width, height, type, edge protection and wall thickness in the order
    // vrmlExportButtonClicked passes them, and only logs.
    WriterSkipped("ExportVrml");
}

void IPostProcessingDockHost::SendToImportApplication()
{
    // The three host export buttons below all end here and only produce the log line.
    WriterSkipped("SendToImportApplication");
}

// ---- VRML panel ------------------------------------------------------------------------

void HDRPostProcessingDockWidget::InitializeVRMLExportArea()
{
    // AddPanelGroup returns the group box for ePANEL_VRML; every widget below is parented to it,
    // so Qt deletes them together with the group.
    QGroupBox* group = AddPanelGroup(ePANEL_VRML, tr("VRML Export"), tr("tooltip VRML Export"));
    auto* layout = new QVBoxLayout(group);

    auto* typeRow = new QHBoxLayout;
    layout->addLayout(typeRow);
    // The index of this box is what vrmlExportButtonClicked sends as the type and what
    // vrmlResetButtonClicked sets to 1.
    m_pVrmlType = new GUI::CComboBox(group, false);
    for (const char* type : kVrmlTypes)
        m_pVrmlType->addItem(tr(type));
    m_pVrmlType->setStyleSheet(QStringLiteral("font: 10px;"));
    // Three visible items show the whole list without a scroll bar.
    m_pVrmlType->setMaxVisibleItems(3);
    m_pVrmlType->setToolTip(GUI::KitTooltip(tr("Tooltip VRML 3D Type")));
    typeRow->addWidget(m_pVrmlType);
    m_pVrmlResetButton = new QPushButton(NevkoThemeIcon(QStringLiteral("ResetWebAnim")), QString(), group);
    m_pVrmlResetButton->setFixedSize(22, 22);
    m_pVrmlResetButton->setCheckable(false);
    m_pVrmlResetButton->setToolTip(GUI::KitTooltip(tr("Tooltip Vrml Reset")));
    typeRow->addWidget(m_pVrmlResetButton);

    // Builds one caption and centimetre spin box pair and returns the spin box; the range also
    // bounds what can be typed, and the suffix is display only, since value() returns the bare
    // number.
    const auto box = [group](QHBoxLayout* row, const QString& label, int decimals, double min, double max,
                             double step, const QString& tooltip) {
        auto* caption = new QLabel(label, group);
        caption->setFixedWidth(60);
        row->addWidget(caption);
        auto* spin = new GUI::CDoubleSpinBox(group);
        spin->setFixedSize(67, 24);
        spin->setDecimals(decimals);
        spin->setRange(min, max);
        spin->setSingleStep(step);
        spin->setSuffix(QStringLiteral(" cm"));
        spin->setAccelerated(true);
        spin->setContextMenuPolicy(Qt::NoContextMenu);
        spin->setToolTip(GUI::KitTooltip(tooltip));
        row->addWidget(spin);
        return spin;
    };
    auto* sizeRow = new QHBoxLayout;
    layout->addLayout(sizeRow);
    // Width runs from 1 to 20 cm in whole-centimetre steps shown with one decimal; height runs
    // from 0.1 to 20 cm in steps of 0.1.
    m_pVrmlWidth = box(sizeRow, tr("Breite:"), 1, 1.0, 20.0, 1.0, tr("Tooltip VRML Breite"));
    m_pVrmlHeight = box(sizeRow, tr("Höhe:"), 1, 0.1, 20.0, 0.1, tr("Tooltip VRML Höhe"));
    auto* wallRow = new QHBoxLayout;
    layout->addLayout(wallRow);
    // Wall thickness runs from 0.01 to 3 cm; the 0.2 set here is its only initial value, because
    // the reset never touches it.
    m_pVrmlWalls = box(wallRow, tr("Wände:"), 2, 0.01, 3.0, 0.1, tr("Tooltip VRML Thickness"));
    m_pVrmlWalls->setValue(0.2);
    m_pVrmlEdges = new QCheckBox(tr("VRML Kantenschutz"), group);
    m_pVrmlEdges->setChecked(true);
    m_pVrmlEdges->setToolTip(GUI::KitTooltip(tr("Tooltip Vrml Kantenschutz aktivieren")));
    wallRow->addWidget(m_pVrmlEdges);

    m_pVrmlQuality = new HDRSlider(group, tr("Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 0, 100, 10,
                                   1, false,
                                   QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, "
                                                  "stop:0.65 #afaf3f, stop:0.75 #3faf3f, stop:1 #3faf3f"));
    // 50 is both the slider's centre mark and its starting value, and the reset returns to it.
    m_pVrmlQuality->SetCenterValueInt(50);
    m_pVrmlQuality->SetValueInt(50);
    m_pVrmlQuality->setToolTip(GUI::KitTooltip(tr("tooltip Vrml-Qualität")));
    layout->addWidget(m_pVrmlQuality);

    m_pVrmlSaveButton =
        new QPushButton(NevkoThemeIcon(QStringLiteral("VrmlExport")), tr("VRML-Datei (.wrl) speichern"), group);
    m_pVrmlSaveButton->setFixedHeight(40);
    m_pVrmlSaveButton->setCheckable(false);
    m_pVrmlSaveButton->setToolTip(GUI::KitTooltip(tr("tooltip VRML speichern")));
    layout->addWidget(m_pVrmlSaveButton);

    connect(m_pVrmlResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::vrmlResetButtonClicked);
    connect(m_pVrmlSaveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::vrmlExportButtonClicked);
    // Called once here so type, edges, quality, width and height start from the reset values; a
    // spin box would otherwise start at its minimum.
    vrmlResetButtonClicked();
}

// Index 1 is the second entry of kVrmlTypes; every value set here lies inside the ranges set in
// InitializeVRMLExportArea, so none is clamped.
void HDRPostProcessingDockWidget::vrmlResetButtonClicked()
{
    // The wall thickness is kept.
    m_pVrmlType->setCurrentIndex(1);
    m_pVrmlEdges->setChecked(true);
    m_pVrmlQuality->SetValueInt(50);
    m_pVrmlWidth->setValue(10.0);
    m_pVrmlHeight->setValue(4.0);
}

void HDRPostProcessingDockWidget::vrmlExportButtonClicked()
{
    // The slider reading is halved and floored at 0.01, so the writer never gets a quality of zero
    // or below; a reading of 0 gives 0.01 and a reading of 1 gives 0.5.
    const float quality = std::max(0.5f * m_pVrmlQuality->GetValueF(), 0.01f);
    const float width = float(m_pVrmlWidth->value());
    const float height = float(m_pVrmlHeight->value());
    const int type = m_pVrmlType->currentIndex();
    const bool edges = m_pVrmlEdges->isChecked();
    // Floored at 0.01, matching the spin box minimum, so the thickness handed on is always
    // positive.
    const float walls = std::max(float(m_pVrmlWalls->value()), 0.01f);
    // The argument order must follow ExportVrml(quality, width, height, type, edges, walls).
    m_pHost->ExportVrml(quality, width, height, type, edges, walls);
}

// ---- Host export buttons ---------------------------------------------------------------

void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(const QString& application,
                                                                   const QString& pluginType)
{
    // Passes the four host buttons in the order LR, PS, PSE, cancel; HostExport::ApplyToButtons
    // sets them up from the application and plugin type.
    QWidget* const buttons[HostExport::eBUTTON_COUNT] = {m_pExportButtons[eEXPORT_LR], m_pExportButtons[eEXPORT_PS],
                                                         m_pExportButtons[eEXPORT_PSE],
                                                         m_pExportButtons[eEXPORT_CANCEL]};
    HostExport::ApplyToButtons(buttons, application, pluginType);
}

void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    // LR, PS and PSE all end in the same call, so which button was pressed is not passed on.
    m_pHost->SendToImportApplication();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked()
{
    m_pHost->SendToImportApplication();
}

void HDRPostProcessingDockWidget::exportPSEButtonClicked()
{
    m_pHost->SendToImportApplication();
}

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The host keeps nothing of this session: no save question on the way out.
    RZ_UI_SetAskForSaveProjectMode(0);
    // The mode is set before Exit so the exit path already sees it switched off.
    m_pHost->Exit();
}
