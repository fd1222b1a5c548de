// Spin boxes of the widget kit: the integer spin box with neutral and reset value
// (CSpinBoxExt, the number field of the kit's slider) and the plain spin boxes CSpinBox
// and CDoubleSpinBox. None has a context menu; the value changes when editing is finished
// (Return or focus loss) or by a step; the wheel acts only with focus.
#pragma once

#include <QColor>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "gui/kit/GUI_widgetbase.h"

namespace GUI
{

class CSpinBoxExt : public QSpinBox
{
    Q_OBJECT
public:
    // Range [minimum, maximum]; value, reset and neutral value start at the mean.
    CSpinBoxExt(QWidget* parent, int minimum, int maximum);

    void SetValue(int value, bool suppressSignals);
    int GetValue() const;

    // Back to the reset value when the value differs from it.
    void Reset(bool suppressSignals);
    bool HasResetValue() const;
    void SetResetValue(int value);    // clamped into the range
    void SetNeutralValue(int value);  // clamped into the range
    void SetNeutralValueEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);
    bool HasNeutralValue() const;

    // Replaces the base style sheet (including the collapsed arrow buttons); it takes
    // effect at the next refresh (show, or change while visible).
    void SetStyleSheet(const QString& style);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();
    void EmitSigValueChanged(bool suppress);

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastReported;
    bool m_bNeutralValueEnabled = false;
    QColor m_ModifiedColor = QColor(Qt::red);
    QString m_BaseStyleSheet;
};

// Plain spin box base over QSpinBox or QDoubleSpinBox: no context menu, falls back to the
// previous value on invalid input, no keyboard tracking, strong focus, wheel only with focus.
template <typename T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget* parent) : T(parent)
    {
        this->setContextMenuPolicy(Qt::NoContextMenu);
        this->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        this->setKeyboardTracking(false);
        this->setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (KitWheelAllowed(this, event))
            T::wheelEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        KitFocusChanged(this, true);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        KitFocusChanged(this, false);
        T::focusOutEvent(event);
    }
};

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* parent) : CSpinBoxBase<QSpinBox>(parent) {}
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget* parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};

}  // namespace GUI
