// The web animation and video panel ("Web-Animationen"): the options of an animation of
// the result seen in 3D from its depth map (frames, frame width, camera, light and rotation
// moves with a relief type, an anaglyph rendering, the JPEG quality, title and author),
// handed as ten values to the page writer or the video writer. The panel renders nothing
// and keeps no state beyond its controls; title and author reach the writers as typed.
// GUI thread only.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "runtime/themeicon.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One button of a move row: the theme icon name and the untranslated tooltip, which buttonRow
// translates with tr() when it creates the button. The table position is the button index, and the
// first entry of each row with an off button is that off button.
struct SMoveButton {
    const char* icon;
    const char* tooltip;
};

// Camera row: entry 0 is off, and each later entry becomes one mask bit in SaveWebAnim, counting
// from bit 0.
const SMoveButton kCameraButtons[HDRPostProcessingDockWidget::eCAM_COUNT] = {
    {"CameraMove_off", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Focus aus")},
    {"CameraMove_LR", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Focus LR")},
    {"CameraMove_UD", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Focus UD")},
    {"CameraMove_Z", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Focus Tiefe")},
};
// Light row, with the same off-first rule and bit layout as the camera row: one bit for each entry
// after the first.
const SMoveButton kLightButtons[HDRPostProcessingDockWidget::eLIGHT_COUNT] = {
    {"LightMove_off", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Light aus")},
    {"LightMove_LR", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Light LR")},
    {"LightMove_UD", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Light UD")},
    {"LightMove_Z", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Light Tiefe")},
    {"LightMove_shadow", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Light Schatten")},
};
// Rotation row: its mask fills the low bits of the rotation value, and any set bit makes the
// relief combo box visible.
const SMoveButton kRotationButtons[HDRPostProcessingDockWidget::eROT_COUNT] = {
    {"Rot3DAus", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim 3D aus")},
    {"Rot3DXachse", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim 3D Xachse")},
    {"Rot3DYachse", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim 3D Yachse")},
    {"Rot3DZachse", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim 3D Zachse")},
    {"Rot3DPerspektive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim 3D Perspektive")},
};
// The anaglyph row has no off entry: if none is checked, no anaglyph is sent, otherwise the number
// sent is the checked index plus one.
const SMoveButton kAnaglyphButtons[HDRPostProcessingDockWidget::eANA_COUNT] = {
    {"anaglyph_RC", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Anaglyph rot-cyan")},
    {"anaglyph_RB", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Anaglyph rot-blau")},
    {"anaglyph_RG", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip WebAnim Anaglyph rot-grün")},
};
// Index modulo 3 gives the relief shape, and indices 3 to 5 are the lit forms of 0 to 2;
// SaveWebAnim packs exactly this split into the rotation value, so the order must stay aligned
// with it.
const char* const kReliefTypes[6] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Oberfläche"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aus einem Block geschnitten"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Dupliziert"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "beleuchtete Oberfläche"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "beleuchtet aus einem Block geschnitten"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "beleuchtet Dupliziert"),
};
// Relief type "beleuchtete Oberfläche" after a reset.
constexpr int kDefaultRelief = 3;

// A group where button 0 is "off": off excludes the others, the others combine, and one
// button is always checked.
void ApplyMoveGroupRule(QPushButton* const* buttons, int count, const QObject* clicked)
{
    // Qt has already toggled a checkable button when clicked is emitted, so the states read here
    // are the new ones; inGroup is true only when the sender is one of buttons 1 to count-1.
    bool inGroup = false;
    for (int i = 1; i < count; ++i)
        inGroup = inGroup || clicked == buttons[i];
    // A click on off, whether it was checked or not, forces it back on and clears the rest; with
    // LR and UD on, a click on off leaves only off.
    if (clicked == buttons[0]) {
        buttons[0]->setChecked(true);
        for (int i = 1; i < count; ++i)
            buttons[i]->setChecked(false);
    } else if (inGroup) {
        buttons[0]->setChecked(false);
    }
    // This catches the case where the last non-off button was just unchecked: off comes back, so
    // one button is always checked. With LR alone on, clicking LR again leaves only off on.
    bool any = false;
    for (int i = 1; i < count; ++i)
        any = any || buttons[i]->isChecked();
    if (!any)
        buttons[0]->setChecked(true);
}

// Bits 0.. of the checked buttons 1..count-1.
int MoveMask(QPushButton* const* buttons, int count)
{
    // Only buttons 1 to count-1 count, button i giving bit i-1: the second and fourth buttons
    // checked give 0b101 = 5, and off alone gives 0.
    int mask = 0;
    for (int i = 1; i < count; ++i)
        if (buttons[i]->isChecked())
            mask |= 1 << (i - 1);
    return mask;
}

// Shared setup for the panel's numeric boxes, with callers adding any suffix; the range also
// bounds what can be typed.
QDoubleSpinBox* WebAnimSpinBox(QWidget* parent, int width, int decimals, double min, double max, double step,
                               const QString& tooltip)
{
    auto* box = new GUI::CDoubleSpinBox(parent);
    box->setFixedSize(width, 24);
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setAccelerated(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setToolTip(GUI::KitTooltip(tooltip));
    return box;
}

}  // namespace

void HDRPostProcessingDockWidget::InitializeWebAnimArea()
{
    QGroupBox* group = AddPanelGroup(ePANEL_WEBANIM, tr("Web-Animationen"), tr("tooltip Web-Animationen"));
    auto* layout = new QVBoxLayout(group);
    // Adds a caption and a line edit with a clear button as a row of its own and returns the edit;
    // title and author are read only when saving.
    const auto textRow = [group, layout](const QString& label, const QString& tooltip) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        auto* caption = new QLabel(label, group);
        caption->setFixedWidth(70);
        row->addWidget(caption);
        auto* edit = new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON, QString(), group);
        edit->setFixedHeight(22);
        edit->setToolTip(GUI::KitTooltip(tooltip));
        row->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitle = textRow(tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAuthor = textRow(tr("Autor:"), tr("Tooltip WebAnim Autor"));

    auto* detailsRow = new QHBoxLayout;
    layout->addLayout(detailsRow);
    m_pWebAnimDetailsButton = new QPushButton(tr("Animation konfigurieren"), group);
    m_pWebAnimDetailsButton->setCheckable(true);
    m_pWebAnimDetailsButton->setChecked(false);
    m_pWebAnimDetailsButton->setFixedHeight(22);
    m_pWebAnimDetailsButton->setToolTip(GUI::KitTooltip(tr("Tooltip WebAnim Details")));
    detailsRow->addWidget(m_pWebAnimDetailsButton);
    m_pWebAnimResetButton = new QPushButton(NevkoThemeIcon(QStringLiteral("ResetWebAnim")), QString(), group);
    m_pWebAnimResetButton->setFixedSize(22, 22);
    m_pWebAnimResetButton->setCheckable(false);
    m_pWebAnimResetButton->setToolTip(GUI::KitTooltip(tr("Tooltip WebAnim Details Reset")));
    detailsRow->addWidget(m_pWebAnimResetButton);

    auto* sizeRow = new QHBoxLayout;
    layout->addLayout(sizeRow);
    auto* framesLabel = new QLabel(tr("Bilder:"), group);
    framesLabel->setFixedWidth(70);
    sizeRow->addWidget(framesLabel);
    // Frames run from 1 to 300 in steps of 5 with no decimals; the video writer gets at most 200,
    // as SaveWebAnim clamps it.
    m_pWebAnimFrames = WebAnimSpinBox(group, 50, 0, 1, 300, 5, tr("Tooltip WebAnim Images"));
    sizeRow->addWidget(m_pWebAnimFrames);
    auto* widthLabel = new QLabel(tr("Breite:"), group);
    sizeRow->addWidget(widthLabel);
    // Frame width runs from 200 to 1500 px in steps of 50.
    m_pWebAnimWidth = WebAnimSpinBox(group, 70, 0, 200, 1500, 50, tr("Tooltip WebAnim Breite"));
    m_pWebAnimWidth->setSuffix(QStringLiteral(" px"));
    sizeRow->addWidget(m_pWebAnimWidth);
    // The two captions are kept so SetWebAnimDetailsByButtonsState can hide them together with
    // their spin boxes.
    m_pWebAnimDetailLabels[0] = framesLabel;
    m_pWebAnimDetailLabels[1] = widthLabel;

    // Builds one row of flat, checkable icon buttons from a table and stores them in
    // buttons[0..count-1], so count must not exceed the table or the array. All buttons of a row
    // share one slot, which tells them apart by sender().
    const auto buttonRow = [this, group, layout](const SMoveButton* table, int count, QPushButton** buttons,
                                                 int height, void (HDRPostProcessingDockWidget::*slot)()) {
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        for (int i = 0; i < count; ++i) {
            auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(table[i].icon)), QString(), group);
            button->setFlat(true);
            button->setCheckable(true);
            button->setFixedHeight(height);
            button->setToolTip(GUI::KitTooltip(tr(table[i].tooltip)));
            row->addWidget(button);
            connect(button, &QPushButton::clicked, this, slot);
            buttons[i] = button;
        }
    };
    buttonRow(kCameraButtons, eCAM_COUNT, m_pWebAnimCamera, 34, &HDRPostProcessingDockWidget::webAnimFocusButtonClicked);
    buttonRow(kLightButtons, eLIGHT_COUNT, m_pWebAnimLight, 34, &HDRPostProcessingDockWidget::webAnimLightButtonClicked);
    buttonRow(kRotationButtons, eROT_COUNT, m_pWebAnimRotation, 34,
              &HDRPostProcessingDockWidget::webAnim3DButtonClicked);

    // The relief type list is shown only while the details are open and a rotation axis is
    // checked.
    m_pWebAnimRelief = new GUI::CComboBox(group, false);
    for (const char* type : kReliefTypes)
        m_pWebAnimRelief->addItem(tr(type));
    m_pWebAnimRelief->setStyleSheet(QStringLiteral("font: 10px;"));
    m_pWebAnimRelief->setMaxVisibleItems(6);
    m_pWebAnimRelief->setToolTip(GUI::KitTooltip(tr("Tooltip Webanim 3D Type")));
    layout->addWidget(m_pWebAnimRelief);

    buttonRow(kAnaglyphButtons, eANA_COUNT, m_pWebAnimAnaglyph, 33,
              &HDRPostProcessingDockWidget::webAnimAnaglyphButtonClicked);

    m_pWebAnimQuality = new HDRSlider(group, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10,
                                      100, 10, 1, false,
                                      QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, "
                                                     "stop:0.65 #afaf3f, stop:0.75 #3faf3f, stop:1 #3faf3f"));
    // The slider starts and is centred at 80; SaveWebAnim clamps its reading to 1..100.
    m_pWebAnimQuality->SetCenterValueInt(80);
    m_pWebAnimQuality->SetValueInt(80);
    m_pWebAnimQuality->setToolTip(GUI::KitTooltip(tr("tooltip Jpg-Qualität")));
    layout->addWidget(m_pWebAnimQuality);

    // Adds a large labelled save button to the panel; both save buttons end in SaveWebAnim and
    // differ only in the video flag.
    const auto saveButton = [group, layout](const QString& text, const char* icon, const QString& tooltip) {
        auto* button = new QPushButton(NevkoThemeIcon(QLatin1String(icon)), text, group);
        button->setFixedHeight(40);
        button->setCheckable(false);
        button->setToolTip(GUI::KitTooltip(tooltip));
        layout->addWidget(button);
        return button;
    };
    m_pWebAnimSaveButton = saveButton(tr("Web-Animation speichern"), "AnimWeb", tr("tooltip Web-Animation speichern"));
    m_pWebAnimVideoButton = saveButton(tr("Video speichern"), "AnimVideo", tr("tooltip Video speichern"));

    connect(m_pWebAnimDetailsButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimDetailsButtonClicked);
    connect(m_pWebAnimResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimResetButtonClicked);
    connect(m_pWebAnimSaveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    connect(m_pWebAnimVideoButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked);
    // The reset sets sizes and move rows, and the details call applies the unchecked details
    // button, so the panel opens with the detail controls hidden and the reset button disabled.
    webAnimResetButtonClicked();
    webAnimDetailsButtonClicked();
}

void HDRPostProcessingDockWidget::SetWebAnimDetailsByButtonsState()
{
    // Every detail control follows the details button, and the reset button can be used only while
    // the details are open.
    const bool details = m_pWebAnimDetailsButton->isChecked();
    m_pWebAnimResetButton->setEnabled(details);
    for (QWidget* w : {m_pWebAnimDetailLabels[0], m_pWebAnimDetailLabels[1],
                       static_cast<QWidget*>(m_pWebAnimFrames), static_cast<QWidget*>(m_pWebAnimWidth)})
        w->setVisible(details);
    for (QPushButton* b : m_pWebAnimCamera)
        b->setVisible(details);
    for (QPushButton* b : m_pWebAnimLight)
        b->setVisible(details);
    for (QPushButton* b : m_pWebAnimRotation)
        b->setVisible(details);
    for (QPushButton* b : m_pWebAnimAnaglyph)
        b->setVisible(details);
    // The relief list needs both open details and at least one checked rotation axis; with only
    // the off button checked the mask is 0 and the list stays hidden.
    m_pWebAnimRelief->setVisible(details && MoveMask(m_pWebAnimRotation, eROT_COUNT) != 0);
}

void HDRPostProcessingDockWidget::webAnimDetailsButtonClicked()
{
    SetWebAnimDetailsByButtonsState();
}

void HDRPostProcessingDockWidget::webAnimResetButtonClicked()
{
    // The values lie inside the box ranges, so nothing is clamped. setChecked does not emit
    // clicked, so the group rules do not run here and each row is set straight to a valid state.
    m_pWebAnimFrames->setValue(100);
    m_pWebAnimWidth->setValue(800);
    for (int i = 0; i < eCAM_COUNT; ++i)
        m_pWebAnimCamera[i]->setChecked(i == eCAM_OFF);
    for (int i = 0; i < eLIGHT_COUNT; ++i)
        m_pWebAnimLight[i]->setChecked(i == eLIGHT_OFF);
    // Rotation resets to the Y axis, so with the default relief the relief list appears as soon as
    // the details are opened.
    for (int i = 0; i < eROT_COUNT; ++i)
        m_pWebAnimRotation[i]->setChecked(i == eROT_Y);
    for (QPushButton* b : m_pWebAnimAnaglyph)
        b->setChecked(false);
    m_pWebAnimRelief->setCurrentIndex(kDefaultRelief);
    // Title, author, quality and the details switch stay as they are.
    SetWebAnimDetailsByButtonsState();
}

void HDRPostProcessingDockWidget::webAnimFocusButtonClicked()
{
    // sender() is the clicked button; if the slot is called directly, the sender is in no group
    // and only the rule that keeps one button checked applies.
    ApplyMoveGroupRule(m_pWebAnimCamera, eCAM_COUNT, sender());
}

void HDRPostProcessingDockWidget::webAnimLightButtonClicked()
{
    ApplyMoveGroupRule(m_pWebAnimLight, eLIGHT_COUNT, sender());
}

void HDRPostProcessingDockWidget::webAnim3DButtonClicked()
{
    ApplyMoveGroupRule(m_pWebAnimRotation, eROT_COUNT, sender());
    // Refreshed after the rule, because the relief list's visibility depends on the new rotation
    // mask.
    SetWebAnimDetailsByButtonsState();
}

// Clicking the checked button unchecks it and leaves none checked, which SaveWebAnim sends as
// anaglyph 0.
void HDRPostProcessingDockWidget::webAnimAnaglyphButtonClicked()
{
    // The clicked button keeps what its click gave it; the other two go off.
    for (QPushButton* b : m_pWebAnimAnaglyph)
        if (b != sender())
            b->setChecked(false);
}

void HDRPostProcessingDockWidget::webAnimSaveButtonClicked()
{
    SaveWebAnim(false);
}

void HDRPostProcessingDockWidget::webAnimVideoSaveButtonClicked()
{
    SaveWebAnim(true);
}

void HDRPostProcessingDockWidget::SaveWebAnim(bool video)
{
    // Clamped again even though the box already limits input; the video writer takes at most 200
    // frames, so 250 becomes 200 for video and stays 250 for the web page.
    const int frames = int(std::clamp(m_pWebAnimFrames->value(), 1.0, video ? 200.0 : 300.0));
    const int width = int(std::clamp(m_pWebAnimWidth->value(), 200.0, 1500.0));
    // 10 + 90 x the relative value is the slider's own value.
    const int quality = std::clamp(m_pWebAnimQuality->GetValueInt(), 1, 100);
    const int camera = MoveMask(m_pWebAnimCamera, eCAM_COUNT);
    const int light = MoveMask(m_pWebAnimLight, eLIGHT_COUNT);
    int anaglyph = 0;
    // If several were checked the last one would win; the anaglyph slot keeps at most one checked.
    for (int i = 0; i < eANA_COUNT; ++i)
        if (m_pWebAnimAnaglyph[i]->isChecked())
            anaglyph = i + 1;
    // Rotation axes in bits 0..3; the relief shape in bit 4, 5 or 6 and the lit forms in
    // bit 7, whether or not an axis is chosen.
    int rotation = MoveMask(m_pWebAnimRotation, eROT_COUNT);
    // currentIndex() is -1 only when nothing is selected, and then no relief bits are added.
    const int relief = m_pWebAnimRelief->currentIndex();
    if (relief >= 0) {
        // Relief 4 gives 0x10 << 1 = 0x20 plus 0x80; with only the second rotation button checked
        // (bit 0) the value is 0x01 | 0x20 | 0x80 = 0xA1, while the default relief 3 alone gives
        // 0x90.
        rotation |= 0x10 << (relief % 3);
        if (relief >= 3)
            rotation |= 0x80;
    }
    const QString author = m_pWebAnimAuthor->text();
    const QString title = m_pWebAnimTitle->text();
    // Both writers get the leading false and the same argument order, with author before title.
    if (video)
        m_pHost->CalcVideoAnim(false, frames, quality, width, camera, light, rotation, anaglyph, author, title);
    else
        m_pHost->CalcWebAnim(false, frames, quality, width, camera, light, rotation, anaglyph, author, title);
}
