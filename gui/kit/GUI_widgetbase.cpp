/*
 * Implements the kit's shared helpers together with the opacity label, the opacity group box and
 * the check box. The check box follows the same reporting pattern as the other value widgets: a
 * toggle reaches Toggled, which restyles the box and then calls the emitter. The emitter compares
 * the state with m_bLastReported and signals only on a difference.
 */
#include "gui/kit/GUI_widgetbase.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTextOption>
#include <QWheelEvent>

#include <cstdio>

namespace GUI
{

void KitLog(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Flushed so the line appears at once even when stdout is buffered.
    std::fflush(stdout);
}

QString KitTooltip(const QString& text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QString KitReplaceColorTag(const QString& style, const QColor& color)
{
    QString result = style;
    // color.name() gives the #rrggbb form, so Qt::red becomes "#ff0000".
    result.replace(QStringLiteral("COLOR_TAG"), color.name(), Qt::CaseSensitive);
    return result;
}

void KitApplyStyleSheet(QWidget* widget, const QString& style)
{
    // A null widget is ignored; an identical sheet is not set again.
    if (widget && widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

bool KitWheelAllowed(QWidget* widget, QWheelEvent* event)
{
    if (widget->hasFocus())
        return true;
    // An ignored wheel event propagates to the parent widget, such as an enclosing scroll area.
    event->ignore();
    return false;
}

void KitFocusChanged(QWidget* widget, bool focusIn)
{
    // Qt::WheelFocus also lets the wheel take focus; dropping back to StrongFocus on focus out
    // stops a wheel over an unfocused widget from grabbing it.
    widget->setFocusPolicy(focusIn ? Qt::WheelFocus : Qt::StrongFocus);
}

// ---- COpacityLabel --------------------------------------------------------------------

COpacityLabel::COpacityLabel(const QString& text, QWidget* parent)
    : COpacityBase<QLabel>(text, parent)
{
}

void COpacityLabel::SetStyleSheet(const QString& style)
{
    m_StyleSheet = style;
}

void COpacityLabel::showEvent(QShowEvent* event)
{
    // An empty stored sheet leaves the current one untouched.
    if (!m_StyleSheet.isEmpty() && m_StyleSheet != styleSheet())
        setStyleSheet(m_StyleSheet);
    QLabel::showEvent(event);
}

void COpacityLabel::paintEvent(QPaintEvent*)
{
    // Text only, in the contents rectangle: alignment, indent, pixmap and frame are not
    // drawn, so that the label fades as a whole.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    const QRect r = contentsRect();
    painter.drawText(QRectF(r.left(), r.top(), r.width(), r.height()), text(), QTextOption());
    painter.end();
}

// ---- COpacityGroupBox -----------------------------------------------------------------

COpacityGroupBox::COpacityGroupBox(QWidget* parent) : COpacityBase<QGroupBox>(parent)
{
}

void COpacityGroupBox::paintEvent(QPaintEvent*)
{
    QStyleOptionGroupBox option;
    // initStyleOption fills in the title, frame and state, so the style draws the usual group box,
    // only under the opacity.
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

// ---- CCheckBox ------------------------------------------------------------------------

CCheckBox::CCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    // Applies the initial style; with the neutral display off by default, this gives an empty
    // sheet.
    Update();
}

void CCheckBox::SetValue(bool value, bool suppressSignals)
{
    // Blocked so that toggled does not reach Toggled; the emitter then runs once with the caller's
    // flag.
    blockSignals(true);
    setChecked(value);
    blockSignals(false);
    EmitSigValueChanged(suppressSignals);
    Update();
}

bool CCheckBox::GetValue() const
{
    return isChecked();
}

void CCheckBox::SetNeutralValueEnabled(bool enabled)
{
    m_bNeutralValueEnabled = enabled;
}

void CCheckBox::SetNeutralValue(bool value)
{
    m_bNeutralValue = value;
}

void CCheckBox::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

bool CCheckBox::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && isChecked() == m_bNeutralValue;
}

QString CCheckBox::GetModifiedStyle() const
{
    // Both indicator states get the colour, so the marking shows whichever way the state is off
    // neutral.
    return KitReplaceColorTag(QStringLiteral("QCheckBox::indicator:checked { background: COLOR_TAG; }"
                                             "QCheckBox::indicator:unchecked { background: COLOR_TAG; }"),
                              m_ModifiedColor);
}

void CCheckBox::Update()
{
    const bool modified = m_bNeutralValueEnabled && !HasNeutralValue();
    KitApplyStyleSheet(this, modified ? GetModifiedStyle() : QString());
}

void CCheckBox::EmitSigValueChanged(bool suppress)
{
    const bool value = isChecked();
    // m_bLastReported starts false to match an unchecked box; SetValue(true, true) stores true
    // without a signal.
    if (value == m_bLastReported)
        return;
    m_bLastReported = value;
    if (!suppress)
        emit SigValueChanged();
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

}  // namespace GUI
