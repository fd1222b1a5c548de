/*
 * Implements the kit's buttons and the containers that switch among controls. CPushButton keeps
 * its own icon pair and tooltip and wheel switches and applies them in event(). CButtonGroup holds
 * (button, id) pairs, listens to each button's clicked signal and keeps at most one button checked
 * by unchecking all of them silently before checking one. The hide capsules only say what "active"
 * means for their control type; the stacking and page choice come from CHideCapsuleBase.
 */
#include "gui/kit/GUI_button.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWheelEvent>

namespace GUI
{

// ---- CPushButton ----------------------------------------------------------------------

CPushButton::CPushButton(QWidget* parent, bool wheelPassThrough) : QPushButton(parent)
{
    Construct(wheelPassThrough);
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool wheelPassThrough) : QPushButton(text, parent)
{
    Construct(wheelPassThrough);
}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent, bool wheelPassThrough)
    : QPushButton(icon, text, parent)
{
    Construct(wheelPassThrough);
}

// Shared by the three constructors, so each of them starts with the same switches, the same
// modified colour and no default-button role.
void CPushButton::Construct(bool wheelPassThrough)
{
    m_bWheelPassThrough = wheelPassThrough;
    m_bTooltipsEnabled = true;
    m_ModifiedColor = QColor(Qt::red);
    // Return in a dialog never presses a kit button.
    setDefault(false);
    setAutoDefault(false);
}

void CPushButton::SetIcon(const QIcon& icon, const QIcon& disabledIcon)
{
    m_Icon = icon;
    m_DisabledIcon = disabledIcon;
}

// Called on every show and change of the enabled state. When SetIcon was never given an icon, the
// button keeps whatever icon Qt holds, for example the one from the constructor. A disabled button
// with a null disabled icon shows m_Icon.
void CPushButton::UtilizeIcon()
{
    if (m_Icon.isNull())
        return;
    setIcon(!isEnabled() && !m_DisabledIcon.isNull() ? m_DisabledIcon : m_Icon);
}

void CPushButton::SetTooltipEnabled(bool enabled)
{
    m_bTooltipsEnabled = enabled;
}

void CPushButton::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

void CPushButton::SetModified(bool modified)
{
    // The template with COLOR_TAG goes with m_ModifiedColor through KitReplaceColorTag; when not
    // modified an empty string is passed to KitApplyStyleSheet instead.
    const QString wanted =
        modified ? KitReplaceColorTag(QStringLiteral("QPushButton { border: 2px solid COLOR_TAG; }"), m_ModifiedColor)
                 : QString();
    KitApplyStyleSheet(this, wanted);
}

void CPushButton::SetChecked(bool checked, bool suppressSignals)
{
    if (suppressSignals)
        blockSignals(true);
    setChecked(checked);
    blockSignals(false);
}

bool CPushButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::EnabledChange:
        UtilizeIcon();
        break;
    case QEvent::Wheel:
        if (m_bWheelPassThrough && !isEnabled()) {
            // The default handler ignores the wheel, so it travels on to the parents (a
            // scroll area behind a disabled button keeps scrolling).
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        break;
    // Showing an empty tooltip text hides any tooltip that is up, and accepting and returning here
    // keeps QPushButton from showing the button's own tooltip.
    case QEvent::ToolTip:
        if (!m_bTooltipsEnabled) {
            QToolTip::showText(QPoint(0, 0), QString());
            event->accept();
            return true;
        }
        break;
    // The hover signals are only sent for an enabled button, so a listener never reacts to a
    // disabled one.
    case QEvent::HoverEnter:
        if (isEnabled())
            emit SigEnter();
        break;
    case QEvent::HoverLeave:
        if (isEnabled())
            emit SigLeave();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

// ---- CContextMenuPushButton -----------------------------------------------------------

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent) : QPushButton(parent)
{
}

void CContextMenuPushButton::SetContextMenuId(int id)
{
    m_iContextMenuId = id;
}

void CContextMenuPushButton::SetCheckedOnly(bool checkedOnly)
{
    m_bCheckedOnly = checkedOnly;
}

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    // The id -1 means no menu. With m_bCheckedOnly set, an unchecked button sends nothing. The
    // base handler still runs either way.
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    QPushButton::contextMenuEvent(event);
}

// ---- COpacityPushButton ---------------------------------------------------------------

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent)
{
}

// Replaces the whole push-button paint: the button is drawn through the style once, with the
// painter's opacity taken from m_fOpacity.
void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

// ---- CButtonGroup ---------------------------------------------------------------------

CButtonGroup::CButtonGroup(bool allowUncheck, QObject* parent) : QObject(parent), m_bAllowUncheck(allowUncheck)
{
}

void CButtonGroup::AddButton(CPushButton* button, int id)
{
    // Rejecting a button or id already in the group keeps both unique and keeps each button
    // connected to OnButtonClicked only once. Negative ids are refused so that -1 can mean "no
    // button".
    if (!button || id < 0 || FindButtonByPtr(button) >= 0 || FindButtonById(id) >= 0)
        return;
    SButtonDesc desc;
    desc.pButton = button;
    desc.iId = id;
    m_Buttons.append(desc);
    connect(button, &QAbstractButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetEnabledButtonById(int id, bool suppressSignals)
{
    // An id that is not in the group unchecks every button, and SigButtonPressed still carries
    // that id.
    UpdateButtonStatesById(id);
    if (!suppressSignals)
        emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabledButtonByIdx(int index, bool suppressSignals)
{
    // Unlike the id variant, an invalid index changes nothing and sends no signal.
    if (!IsIndexValid(index))
        return;
    UpdateButtonStatesByIdx(index);
    if (!suppressSignals)
        emit SigButtonPressed(m_Buttons[index].iId);
}

// The first checked button in insertion order is returned.
int CButtonGroup::GetEnabledIdx() const
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].pButton->isChecked())
            return i;
    return -1;
}

int CButtonGroup::GetEnabledId() const
{
    const int index = GetEnabledIdx();
    return index >= 0 ? m_Buttons[index].iId : -1;
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SButtonDesc& desc : m_Buttons)
        desc.pButton->setEnabled(enabled);
}

void CButtonGroup::SetVisible(bool visible)
{
    for (const SButtonDesc& desc : m_Buttons)
        desc.pButton->setVisible(visible);
}

int CButtonGroup::FindButtonById(int id) const
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].iId == id)
            return i;
    return -1;
}

int CButtonGroup::FindButtonByPtr(CPushButton* button) const
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].pButton == button)
            return i;
    return -1;
}

bool CButtonGroup::IsIndexValid(int index) const
{
    return index >= 0 && index < m_Buttons.size();
}

// Every button is unchecked with its signals suppressed, then at most the one at index is checked.
// An invalid index leaves the whole group unchecked.
void CButtonGroup::UpdateButtonStatesByIdx(int index)
{
    for (const SButtonDesc& desc : m_Buttons)
        desc.pButton->SetChecked(false, true);
    if (IsIndexValid(index))
        m_Buttons[index].pButton->SetChecked(true, true);
}

void CButtonGroup::UpdateButtonStatesById(int id)
{
    UpdateButtonStatesByIdx(FindButtonById(id));
}

void CButtonGroup::OnButtonClicked()
{
    // A sender that is not a CPushButton casts to null, and FindButtonByPtr finds no null entry,
    // so the click is ignored.
    CPushButton* button = qobject_cast<CPushButton*>(sender());
    const int index = FindButtonByPtr(button);
    if (index < 0)
        return;
    // The button has already toggled when clicked is emitted, so an unchecked state means the user
    // clicked the checked button. With allowUncheck off, clicking the checked button A gives id
    // -1; A is then rechecked silently and no signal is sent. With allowUncheck on, every button
    // ends unchecked and SigButtonPressed(-1) is emitted.
    const int id = button->isChecked() ? m_Buttons[index].iId : -1;
    KitLog(QStringLiteral("CButtonGroup::OnButtonClicked(): %1").arg(id));
    if (m_bAllowUncheck || id != -1) {
        UpdateButtonStatesById(id);
        emit SigButtonPressed(id);
    } else {
        // The group must keep one button checked.
        KitLog(QStringLiteral("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."));
        button->SetChecked(true, true);
    }
}

// ---- Hide capsules --------------------------------------------------------------------

CSliderHideCapsule::CSliderHideCapsule(QWidget* parent) : CHideCapsuleBase<CSlider>(parent)
{
}

// An index outside the capsule finds no slider and does nothing. Activation is the slider's own
// SetEnabled.
void CSliderHideCapsule::ActivateObject(int index, bool active)
{
    if (CSlider* slider = GetObject(index))
        slider->SetEnabled(active);
}

// An index outside the capsule counts as inactive.
bool CSliderHideCapsule::IsObjectActive(int index) const
{
    const CSlider* slider = GetObject(index);
    return slider && slider->IsEnabled();
}

CPushButtonHideCapsule::CPushButtonHideCapsule(QWidget* parent) : CHideCapsuleBase<QPushButton>(parent)
{
}

// Activation is the button's enabled state. An index outside the capsule does nothing, and
// IsObjectActive reports false for it.
void CPushButtonHideCapsule::ActivateObject(int index, bool active)
{
    if (QPushButton* button = GetObject(index))
        button->setEnabled(active);
}

bool CPushButtonHideCapsule::IsObjectActive(int index) const
{
    const QPushButton* button = GetObject(index);
    return button && button->isEnabled();
}

}  // namespace GUI
