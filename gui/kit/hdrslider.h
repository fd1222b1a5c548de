// HDRSlider: the slider control of the operator pages, assistant panels, tool windows and
// dialogs. A caption row (left caption, an optional middle area with name, value box and
// unit, right caption) above a thin horizontal slider.
//
// The control's own QAbstractSlider state (range, value, single step) is the authoritative
// value. Callers keep their parameters normalised to 0..1 and move them in and out with the
// F forms (SetValueF / GetValueF). Setters never emit; the control reports user actions
// only:
// - valueUpdated(): the user changed the value (a value reports once);
// - controlUpdated(): during a drag, after each applied change, while m_bEmitWhileDragging;
// - controlFinished(): after every release of the handle, every committed value-box entry
//   and every change made while the handle is up, changed or not.
// Everything here belongs to the GUI thread.
#pragma once

#include <QAbstractSlider>
#include <QSlider>
#include <QString>

#include "gui/kit/GUI_spinbox.h"

class QHBoxLayout;
class QLabel;
class QSpacerItem;

// Inner slider of HDRSlider: key presses throttled to one per 100 ms, a click on the groove
// jumps to the clicked value, the wheel only with focus.
class _QSlider : public QSlider
{
    Q_OBJECT
public:
    explicit _QSlider(QWidget* parent);
    // The shortest time between two handled key presses, in milliseconds.
    void SetMinKeyInterval(double milliseconds) { m_dMinKeyInterval = milliseconds; }
    double MinKeyInterval() const { return m_dMinKeyInterval; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double m_dMinKeyInterval = 100.0;  // milliseconds between handled key presses
    double m_dLastKeyTime = 0.0;       // RZ_UI_GetActualTime of the last handled press
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    // Receiver of the radius text (the central image preview's SetRadiusText); the text is
    // the radius slider's name. Without a receiver the text goes nowhere.
    typedef void (*TRadiusTextHook)(const QString& text);
    static void SetRadiusTextHook(TRadiusTextHook hook);

    // Range 0..100, middle area hidden.
    HDRSlider(QWidget* parent, const QString& left, const QString& right);
    // Range min..max, middle area hidden.
    HDRSlider(QWidget* parent, const QString& left, const QString& right, int min, int max);
    // Range 0..100, unit "%", middle area shown.
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
              bool centred = false);
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
              const QString& unit, int min, int max, bool centred = false);
    // step 5 asks for the automatic single step; quantisation 0 means 1; a gradient of more
    // than one character becomes the groove's gradient stops.
    HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
              const QString& unit, int min, int max, int step, unsigned int quantisation,
              bool emitWhileDragging, const QString& gradient, bool centred = false);
    ~HDRSlider() override;

    // ---- reading (nothing emits) ----
    int GetValueInt() const;
    float GetValueF() const;      // (value - min) / (max - min); 0 on an empty range
    float GetValueFloat() const;  // the same, clamped to [0, 1]
    int GetCenterValueInt() const;
    float GetCenterValueF() const;
    float GetCenterValueFloat() const;

    // ---- setting (nothing emits) ----
    // Quantised, then bounded to the range; control, value box and inner slider together.
    void SetValueInt(int value);
    // Every integer owns an equal share of [0, 1]: min + trunc((max - min + 1) * x).
    void SetValueF(float x);
    // min + MathRound((max - min) * x), clamped to the range.
    void SetValueFloat(float x);
    // SetValueF(x), and x counts as reported (no valueUpdated follows for it).
    void SetResetToValueF(float x);
    void SetCenterValueInt(int centre);  // clamped to the range; the value is not changed
    void SetCenterValueF(float x);       // min + trunc((max - min) * x)
    void SetCenterValueFloat(float x);   // min + MathRound((max - min) * x)
    // Back to the centre; the next user update reports valueUpdated even when unchanged.
    void SetToCenterValue();

    // ---- appearance ----
    void SetName(const QString& name);
    QString GetName() const { return m_Name; }
    void SetStyleSheet(const QString& stops);  // groove gradient stops
    void SetValueWidth(int width);
    void SetValueVisible(bool visible);
    void SetMidAreaVisible(bool visible);
    // Font pixel sizes of the four labels (values <= 0 keep the size); applied at first show.
    void SetTextPixelSizes(int name, int unit, int left, int right);
    void SetEnabled(bool enabled);
    void TriggerAction(QAbstractSlider::SliderAction action);

    // ---- radius mode ----
    // Radius mode scales the maximum with the engine's calculation quality (maximum =
    // base maximum * quality * 2) and publishes the radius (engine radius size, radius text)
    // when the value changes by the user and when the control is shown. SetRadiusMode and
    // UpdateRadiusRange apply the current quality at once; call UpdateRadiusRange after the
    // calculation quality changed. The forms with a quality apply that one instead.
    void SetRadiusMode(bool radius);
    void SetRadiusMode(bool radius, float quality);
    void UpdateRadiusRange();
    void UpdateRadiusRange(float quality);
    void PublishRadius();

    // ---- parts (tests and callers that style them) ----
    GUI::CSpinBox* GetSpinBox() const { return m_pSpinBox; }
    _QSlider* GetSlider() const { return m_pSlider; }
    QLabel* GetNameLabel() const { return m_pNameLabel; }
    QLabel* GetUnitLabel() const { return m_pUnitLabel; }
    QLabel* GetLeftLabel() const { return m_pLeftLabel; }
    QLabel* GetRightLabel() const { return m_pRightLabel; }
    unsigned int GetQuantisation() const { return m_uQuantisation; }

    bool m_bEmitWhileDragging = false;
    bool m_bDoubleClickReset = true;
    bool m_bIsRadius = false;

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    void Construct(const QString& name, const QString& left, const QString& right, const QString& unit, int min,
                   int max, int step, unsigned int quantisation, const QString& gradient, bool showMidArea,
                   bool centred);
    void CreateMidArea(QHBoxLayout* row);
    void CreateMidAreaCentered(QHBoxLayout* row);
    void CreateSpinBox();
    void EmitValueUpdated();
    void SetConstantStyleSheets();
    void SetValueFontStyle();
    static int CalcAutomaticSingleStep(int min, int max);

    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetChildRanges();

    GUI::CSpinBox* m_pSpinBox = nullptr;
    _QSlider* m_pSlider = nullptr;
    bool m_bStyleSheetsApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iCenterValue = 0;
    unsigned int m_uQuantisation = 1;
    QLabel* m_pLeftLabel = nullptr;
    QLabel* m_pRightLabel = nullptr;
    QLabel* m_pNameLabel = nullptr;
    QLabel* m_pUnitLabel = nullptr;
    QString m_Name;
    QString m_Unit;
    QSpacerItem* m_pSpacer1 = nullptr;
    QSpacerItem* m_pSpacer2 = nullptr;
    QHBoxLayout* m_pMidLayout = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 100;
    int m_iLastReported = 2147483647;
    int m_iNameSize = 10;
    int m_iUnitSize = 11;
    int m_iLeftSize = 9;
    int m_iRightSize = 9;
};
