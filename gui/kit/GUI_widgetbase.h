// Foundations of the GUI widget kit.
//
// Conventions every value widget of the kit follows:
// - signals carry no value and begin with Sig; a receiver reads the value back through
//   the widget's getter;
// - a widget remembers the last value it reported; its emitter reports only a value that
//   differs from it, and a value set silently counts as reported;
// - setters take a trailing flag that suppresses signals;
// - with the neutral display on, a value that differs from the neutral value shows the
//   modified style: "COLOR_TAG" in the widget's style fragment becomes the modified colour;
// - sliders, spin boxes and combo boxes take the wheel only while they have the focus,
//   otherwise the wheel travels on to the enclosing scroll area;
// - widgets derived from COpacityBase paint with a painter opacity (faded controls).
// Everything here belongs to the GUI thread.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QString>

#include "kit/helpermath.h"

class QFocusEvent;
class QWheelEvent;

namespace GUI
{

// Diagnostic line on standard output ("Class::Method() -> message").
void KitLog(const QString& text);

// A tooltip text in the kit's tooltip form: "<H3><p>" + text + "</p></H3><p></p>".
QString KitTooltip(const QString& text);

// style with every "COLOR_TAG" (case-sensitive) replaced by the colour's name (#rrggbb).
QString KitReplaceColorTag(const QString& style, const QColor& color);

// Sets style as the widget's style sheet only when it differs from the current one.
void KitApplyStyleSheet(QWidget* widget, const QString& style);

// Sets the value of a slider or spin box, clamped to its range, without any of the
// widget's signals (signals are unblocked afterwards).
template <typename W>
void KitSetValueSilently(W* widget, int value)
{
    widget->blockSignals(true);
    widget->setValue(Helper::MathClamp(value, widget->minimum(), widget->maximum()));
    widget->blockSignals(false);
}

// Emitter test: false when current equals lastReported; otherwise stores current in
// lastReported and returns true (the value is to be reported).
inline bool KitTakeNewValue(int current, int& lastReported)
{
    if (current == lastReported)
        return false;
    lastReported = current;
    return true;
}

// Wheel only with focus: returns true when the widget has the keyboard focus (the caller
// runs its standard wheel handling); otherwise ignores the event so that it travels on.
bool KitWheelAllowed(QWidget* widget, QWheelEvent* event);
// Focus in switches the focus policy to wheel focus, focus out back to strong focus.
void KitFocusChanged(QWidget* widget, bool focusIn);

// ---------------------------------------------------------------------------------------
// Opacity base: a Qt widget class T that paints with a painter opacity.
// ---------------------------------------------------------------------------------------
template <typename T>
class COpacityBase : public T
{
public:
    explicit COpacityBase(QWidget* parent) : T(parent) {}
    COpacityBase(const QString& text, QWidget* parent) : T(text, parent) {}

    // Stores a new opacity (0 invisible .. 1 opaque) and repaints at once; a value equal to
    // the stored one (float tolerance) changes nothing.
    void SetOpacity(float opacity)
    {
        if (Helper::MathIsEqualFlt(opacity, m_fOpacity))
            return;
        m_fOpacity = opacity;
        this->repaint();
    }
    float GetOpacity() const { return m_fOpacity; }

protected:
    float m_fOpacity = 1.0f;
};

// ---------------------------------------------------------------------------------------
// Label that paints its text with the opacity.
// ---------------------------------------------------------------------------------------
class COpacityLabel : public COpacityBase<QLabel>
{
    Q_OBJECT
public:
    COpacityLabel(const QString& text, QWidget* parent);

    // Stores a style sheet that takes effect at the next show.
    void SetStyleSheet(const QString& style);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_StyleSheet;
};

// ---------------------------------------------------------------------------------------
// Group box painted (frame and title) with the opacity.
// ---------------------------------------------------------------------------------------
class COpacityGroupBox : public COpacityBase<QGroupBox>
{
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// ---------------------------------------------------------------------------------------
// Check box with the kit's value signal and modified style.
// ---------------------------------------------------------------------------------------
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent);

    void SetValue(bool value, bool suppressSignals);
    bool GetValue() const;

    // These store only; the style follows at the next SetValue or toggle.
    void SetNeutralValueEnabled(bool enabled);
    void SetNeutralValue(bool value);
    void SetModifiedColor(const QColor& color);

    // Neutral display on and the state equal to the neutral value.
    bool HasNeutralValue() const;
    QString GetModifiedStyle() const;
    void Update();
    void EmitSigValueChanged(bool suppress);

signals:
    void SigValueChanged();

public slots:
    void Toggled(bool checked);

private:
    bool m_bNeutralValueEnabled = false;
    bool m_bNeutralValue = false;
    bool m_bLastReported = false;
    QColor m_ModifiedColor = QColor(Qt::red);
};

}  // namespace GUI
