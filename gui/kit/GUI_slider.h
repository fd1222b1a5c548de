// Sliders of the widget kit.
//
// COpacitySlider: a horizontal QSlider with the kit's value signal, neutral and reset value,
// modified handle colour, double click on the handle to reset, Left/Right single steps with
// an optional quantised first step up from the minimum, other keys throttled to one step
// per input delay, and the wheel only with focus.
//
// CSlider: the composite control built from it: captions (weak, name, strong), an optional
// spin box with a unit, a grating that snaps values to a grid starting at the minimum, an
// automatic single step, and two signals: SigValueChanged() for a changed value and
// SigControlFinished() for the end of the interaction that changed it.
#pragma once

#include <QAbstractSlider>
#include <QColor>
#include <QSlider>
#include <QTimer>

#include "gui/kit/GUI_widgetbase.h"

namespace GUI
{

class CSpinBoxExt;

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    // Range [minimum, maximum]; value, reset and neutral value start at the mean.
    COpacitySlider(int minimum, int maximum, QWidget* parent);

    void SetValue(int value, bool suppressSignals);
    int GetValue() const;

    // These store only.
    void SetQuantisationEnabled(bool enabled);
    void SetNeutralValueEnabled(bool enabled);
    void SetModifiedColor(const QColor& color);

    void SetNeutralValue(int value);  // clamped into the range
    void SetResetValue(int value);    // clamped into the range
    int GetResetValue() const { return m_iResetValue; }
    bool HasNeutralValue() const;

    // Throttle of the keys other than Left and Right, clamped to [0, 1000] ms.
    void SetInputDelay(int milliseconds);

    // Groove gradient from a list of gradient stops; empty gives no base style.
    void SetStyleSheet(const QString& stops);
    QString GetModifiedStyle() const;
    void UpdateStyleSheet();

    bool IsOnHandle(const QPoint& point) const;
    void UpdateActiveSubconstrols(const QPoint& point);

    void EmitSigValueChanged(bool suppress);
    void EmitSigSliderReleased(bool suppress);

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void ValueChanged();
    void SliderReleased();
    void SingleStepMinus();
    void SingleStepPlus();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_bQuantisationEnabled = false;
    bool m_bPressLock = false;
    bool m_bNeutralValueEnabled = false;
    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastReported;
    QTimer* m_pInputDelayTimer;
    int m_iActiveSubControls = 0;
    QColor m_ModifiedColor = QColor(Qt::red);
    QString m_BaseStyleSheet;
};

class CSlider : public QWidget
{
    Q_OBJECT
public:
    // Name "Name", captions "Weak" and "Strong", unit "Unit", range 0..100, no spin box.
    explicit CSlider(QWidget* parent);
    // Range 0..100, no spin box, no unit.
    CSlider(QWidget* parent, const QString& name, const QString& weak, const QString& strong);
    // With a spin box; spinBoxWidth <= 0 keeps the spin box's natural width.
    CSlider(QWidget* parent, const QString& name, const QString& weak, const QString& strong,
            const QString& unit, int minimum, int maximum, int spinBoxWidth);

    void Construct(const QString& name, const QString& weak, const QString& strong, const QString& unit,
                   int minimum, int maximum, bool withSpinBox, int spinBoxWidth);

    void SetValue(int value, bool suppressSignals);
    int GetValue() const { return m_iValue; }
    // Value at the relative position t (0 = minimum, 1 = maximum), rounded.
    void SetValueFloat(float t, bool suppressSignals);
    // Relative position of the value in [0, 1]; 0 for an empty range.
    float GetValueFloat() const;

    // Forwarded to the inner slider.
    void SetNeutralValue(int value);
    void SetNeutralValueFloat(float t);
    void SetResetValue(int value);
    void SetResetValueFloat(float t);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetModifiedColor(const QColor& color);
    void SetQuantisationEnabled(bool enabled);
    void SetStyleSheet(const QString& stops);

    // Report values already while the handle is dragged.
    void SetSmoothUpdate(bool smooth);

    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    // A composite with a spin box always stays opaque.
    void SetOpacity(float opacity);

    void SetGrating(int grating);
    // Single step of the slider; 0 or less gives the automatic step. Clears the grating.
    void SetSingleStep(int step);
    int CalcSingleStep() const;
    int ApplyGrating(int value) const;

    void TriggerAction(QAbstractSlider::SliderAction action);

    void CommitValue(int value);
    void EmitSigValueChanged(bool suppress);
    void EmitSigControlFinished(bool suppress);

    COpacitySlider* GetSlider() const { return m_pSlider; }
    CSpinBoxExt* GetSpinBox() const { return m_pSpinBox; }
    int GetMinimum() const { return m_iMinimum; }
    int GetMaximum() const { return m_iMaximum; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iGrating = 1;
    int m_iValue = 50;
    int m_iLastReported = 50;
    bool m_bWithSpinBox = false;
    bool m_bSmoothUpdate = false;
    bool m_bFinishPending = false;
    COpacitySlider* m_pSlider = nullptr;
    CSpinBoxExt* m_pSpinBox = nullptr;
    COpacityLabel* m_pWeakLabel = nullptr;
    COpacityLabel* m_pNameLabel = nullptr;
    COpacityLabel* m_pStrongLabel = nullptr;
    COpacityLabel* m_pUnitLabel = nullptr;
};

}  // namespace GUI
