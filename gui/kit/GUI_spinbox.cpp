/*
 * Implements the kit's integer spin box with reset and neutral value. The constructor collapses
 * the arrow buttons through the base style sheet, starts value, reset and neutral value at the
 * mean of the range and routes Qt's valueChanged into ValueChanged. User edits (through
 * ValueChanged) and programmatic SetValue (a silent set followed by an explicit call) both end in
 * EmitSigValueChanged, which reports only a value that differs from m_iLastReported. The style
 * sheet is rebuilt on show and on each change while visible, adding the modified colour when the
 * neutral display is on and the value is off neutral.
 */
#include "gui/kit/GUI_spinbox.h"

#include <QWheelEvent>

#include "kit/helpermath.h"

namespace GUI
{

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : QSpinBox(parent),
      m_iResetValue(KitMathMean(minimum, maximum)),
      m_iNeutralValue(m_iResetValue),
      m_iLastReported(m_iResetValue),
      m_BaseStyleSheet(QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                      "QSpinBox::down-button { width: 0px; height: 0px; }"))
{
    setRange(minimum, maximum);
    setValue(m_iResetValue);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Text that does not parse falls back to the value before the edit.
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    // valueChanged fires once editing finishes, not on every keystroke.
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Connected after the initial setValue, so construction reports nothing.
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::SetValue(int value, bool suppressSignals)
{
    // Signals are blocked so ValueChanged does not run as well; the emitter then runs once with
    // the caller's flag. The value is clamped: SetValue(150) with range 0..100 gives 100.
    KitSetValueSilently(this, value);
    EmitSigValueChanged(suppressSignals);
    if (isVisible())
        UpdateStyleSheet();
}

int CSpinBoxExt::GetValue() const
{
    return value();
}

void CSpinBoxExt::Reset(bool suppressSignals)
{
    // Skips the style refresh when the value already equals the reset value.
    if (value() != m_iResetValue)
        SetValue(m_iResetValue, suppressSignals);
}

bool CSpinBoxExt::HasResetValue() const
{
    return value() == m_iResetValue;
}

void CSpinBoxExt::SetResetValue(int value)
{
    m_iResetValue = Helper::MathClamp(value, minimum(), maximum());
}

void CSpinBoxExt::SetNeutralValue(int value)
{
    m_iNeutralValue = Helper::MathClamp(value, minimum(), maximum());
}

void CSpinBoxExt::SetNeutralValueEnabled(bool enabled)
{
    m_bNeutralValueEnabled = enabled;
}

void CSpinBoxExt::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

bool CSpinBoxExt::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && value() == m_iNeutralValue;
}

void CSpinBoxExt::SetStyleSheet(const QString& style)
{
    m_BaseStyleSheet = style;
}

QString CSpinBoxExt::GetModifiedStyle() const
{
    return KitReplaceColorTag(QStringLiteral("QSpinBox { color: COLOR_TAG; }"), m_ModifiedColor);
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString wanted = m_BaseStyleSheet;
    // With the neutral display off, only the base style applies.
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        wanted += GetModifiedStyle();
    KitApplyStyleSheet(this, wanted);
}

void CSpinBoxExt::EmitSigValueChanged(bool suppress)
{
    // With last reported 50 and value 60, 60 is stored and the signal goes out unless suppressed;
    // a suppressed value still counts as reported.
    if (KitTakeNewValue(value(), m_iLastReported) && !suppress)
        emit SigValueChanged();
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(event);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* event)
{
    // Without focus the event is ignored and travels on to the parent.
    if (KitWheelAllowed(this, event))
        QSpinBox::wheelEvent(event);
}

void CSpinBoxExt::focusInEvent(QFocusEvent* event)
{
    // Wheel focus only while focused; see KitFocusChanged.
    KitFocusChanged(this, true);
    QSpinBox::focusInEvent(event);
}

void CSpinBoxExt::focusOutEvent(QFocusEvent* event)
{
    KitFocusChanged(this, false);
    QSpinBox::focusOutEvent(event);
}

}  // namespace GUI
