// HDRPositionPicker: the compact editor of one operator parameter that is not a slider or a
// combo: a position, a line, a triangle, a six-point curve, a colour or up to 32 geometry
// shapes. It holds the parameter's 256 floats (128 points as x, y, relative 0..1), shows a
// small display of the current picture with the parameter drawn on it, value spin boxes
// for positions and colours, a preset combo and file buttons for curves, and buttons that
// pick a position or a colour from the central image view through the application-wide
// input grab. User changes emit valueUpdated(); the owners' setters never do.
//
// Split by concern: values and modes (hdrpositionpicker.cpp), curve presets and curve
// files (hdrpositionpicker_spline.cpp), display, mouse and picking
// (hdrpositionpicker_display.cpp). GUI thread only.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <functional>

#include "gui/globalstate.h"

class CPostProcessing;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QMouseEvent;
class QShowEvent;
namespace GUI {
class CComboBox;
}

typedef float f32;

// The picker's display: reports presses, releases and moves in coordinates relative to its
// own size (0..1 each way).
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* parent);

signals:
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Relative(const QMouseEvent* event, float& fx, float& fy) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eTRIANGLE = 2, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eGRADATION = 0, eEFFECT = 1 };

    static constexpr int VALUE_COUNT = 256;
    static constexpr int POINT_COUNT = VALUE_COUNT / 2;
    static constexpr int GEOMETRY_SETS = 32;
    static constexpr int SPLINE_POINTS = 6;
    static constexpr int SPLINE_PRESETS = 11;
    static constexpr int DISPLAY_SIZE = 262;

    // -1 no pick in progress, 0 a position pick, 4 a colour pick; the central view reads it
    // for its magnifier.
    static int s_ePickingMode;
    // [family][preset][point][x, y]; only points 0..5 are non-zero.
    static const float s_ppppfSplineDefaults[2][SPLINE_PRESETS][POINT_COUNT][2];

    // The main window's curve save and open dialogs (path, empty when cancelled). Without
    // them the save and load buttons do nothing.
    static void SetCurveFileDialogs(std::function<QString()> save, std::function<QString()> load);

    // mode is fixed for the picker's life; caption is the text left of the controls;
    // splineMode chooses the preset combo of a curve picker (none for other values).
    HDRPositionPicker(EMode mode, const QString& caption, QWidget* parent,
                      ESplineMode splineMode = eGRADATION);
    // A picker that holds the grab ends it without being called back, pops its cursor and
    // clears the picking mode.
    ~HDRPositionPicker() override;

    EMode Mode() const { return EMode(m_eMode); }

    // ---- Values (point indexes 0..127 are the caller's to keep in range) ----
    // Stores the point unclamped, without redraw or signal; colour mode: the colour position,
    // whose colour becomes floats 2..4 and the spin boxes; position mode: the spin boxes.
    void SetPos(float x, float y, unsigned point);
    // ClampMinDist, SetPos, UpdateDisplay; no signal.
    void setPos(float x, float y, unsigned point);
    // Writes the point into the pointers that are not null.
    void GetPos(float* x, float* y, unsigned point) const;
    // Geometry set 0..31: points 4·set .. 4·set + 3 as eight floats (x0, y0 .. x3, y3);
    // points beyond 127 are skipped, null outputs too.
    void SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                     float y3, unsigned set);
    void GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2,
                     float* x3, float* y3, unsigned set) const;
    void GetValues(float* out) const;
    void GetDefaultValues(float* out) const;
    void SetDefaultValue(float x, float y, unsigned point);
    // Colour mode only: the default colour, channels 0..255 resp. 0..1 (truncated to 255ths).
    void SetDefaultValue(int r, int g, int b);
    void SetDefaultValue(float r, float g, float b);
    // Colour mode only: point 0 from ColorToPos, floats 2..4 = channel / 255, spin boxes;
    // no redraw, no signal. The float form truncates each channel to 255ths.
    void SetColor(int r, int g, int b);
    void SetColor(float r, float g, float b);
    // SetColor, then UpdateDisplay; no signal.
    void setColor(int r, int g, int b);
    // Values back to the mode's defaults; redraws when redraw is true (curve mode reselects
    // its preset instead). No signal.
    void ResetToDefaultValues(bool redraw);
    void ForceValueUpdate() { emit valueUpdated(); }
    // Position and colour mode only: shows or hides the value labels and spin boxes.
    void SetSpinBoxesVisible(bool visible);
    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    unsigned PositionType() const { return m_uiPositionType; }
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned DisplayColorMode() const { return m_uiDisplayColorMode; }
    void SetPostProcessing(CPostProcessing* pp) { m_pPostProcessing = pp; }
    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }
    // The colour circle: position to channels 0..255 and back.
    void PosToColor(float x, float y, int& r, int& g, int& b) const;
    void ColorToPos(int r, int g, int b, float& x, float& y) const;
    // Adjusts a proposed position of point i as the mode demands (colour: onto the circle;
    // line and triangle: refused within 0.05 of another corner; curve: x kept 0.05 from its
    // neighbours, ends at 0 and 1).
    void ClampMinDist(float& x, float& y, unsigned point) const;

    // ---- Curves ----
    // Selects preset (a combo index, 0 custom) in the family's combo, which loads it and
    // emits when the index changes; then stores family and preset and makes the values the
    // defaults.
    void SetSplineMode(ESplineMode family, unsigned preset);
    ESplineMode SplineFamily() const { return ESplineMode(m_eSplineMode); }
    unsigned SplineEntry() const { return m_uiPreset; }
    // Shows the first preset within 0.05 of the curve in every coordinate (custom when
    // none), without loading or emitting.
    void RefreshComboBox();
    // Writes the six points into the INI curve file at path (six lines on standard output);
    // a failed write shows a message and leaves the old file. False on failure.
    bool SplineToSettings(const QString& path);
    // Reads the six points from the curve file (a pair missing or not two finite numbers
    // leaves its point) and sets the combo to its custom entry. No redraw, no signal.
    void SplineFromSettings(const QString& path);

    // ---- Display ----
    // Redraws the display (nothing without one). From another thread the redraw is queued.
    void UpdateDisplay();
    // Spin-box maxima and display height after the current series; nothing without one.
    void UpdateExposureSeries();

    // ---- Input grab ----
    void eventActivate() override;
    void eventDeactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // ---- Parts, for the owners' layout and the tests (null when the mode has none) ----
    QSpinBox* SpinBox(int i) const { return m_pSpinBoxes[i]; }
    QLabel* ValueLabel(int i) const { return m_pValueLabels[i]; }
    QPushButton* PipetteButton() const { return m_pPipetteButton; }
    QPushButton* PositionButton() const { return m_pPositionButton; }
    GUI::CComboBox* PresetCombo() const;
    HDRPositionPickerLabel* Display() const { return m_pDisplay; }
    QStackedWidget* StackedArea() const { return m_pStackedArea; }
    QPushButton* CurveButton(int i) const { return m_pCurveButtons[i]; }
    int ActivePoint() const { return m_iActivePoint; }

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(f32 fx, f32 fy);
    void mouseDrag(f32 fx, f32 fy);
    void mousePress(f32 fx, f32 fy);
    void mouseRelease(f32 fx, f32 fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetMode(EMode mode);
    void BuildSplineControls(ESplineMode family);
    void SetSpinBoxValue(QSpinBox* box, int value);
    // A colour record: position (x, y) and the channels in 255ths at values[0..4].
    static void StoreColor(float* values, float x, float y, int r, int g, int b);
    // The colour spin boxes show r, g, b (signals blocked).
    void ShowColor(int r, int g, int b);
    void HitTest(float fx, float fy);
    void LoadPreset(int family, int preset);
    void SetCombosToCustom();
    // The user's curve clipboard file.
    static QString ClipboardPath();
    // Pick button handling shared by the pipette and the position button.
    void PickButtonClicked(QPushButton* button, bool& cancelled);

    bool m_bSizeAdjusted = false;
    int m_eMode = -1;
    float m_pfValues[VALUE_COUNT] = {};
    float m_pfDefaults[VALUE_COUNT] = {};
    int m_eSplineMode = eGRADATION;
    unsigned m_uiPreset = 1;
    unsigned m_uiDisplayColorMode = 0;
    unsigned m_uiPositionType = 0;
    int m_iActivePoint = -1;
    CPostProcessing* m_pPostProcessing = nullptr;

    QLabel* m_pCaption = nullptr;
    QStackedWidget* m_pStackedArea = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_pValueLabels[3] = {};
    QSpinBox* m_pSpinBoxes[3] = {};
    GUI::CComboBox* m_pGradationCombo = nullptr;
    GUI::CComboBox* m_pEffectCombo = nullptr;
    QPushButton* m_pCurveButtons[4] = {};
    HDRPositionPickerLabel* m_pDisplay = nullptr;
    QWidget* m_pButtonPage = nullptr;

    bool m_bPressConsumed = false;
    bool m_bPipetteCancelled = false;
    bool m_bPositionCancelled = false;
    // Whether this picker holds the grab and pushed an override cursor for it.
    bool m_bGrabbing = false;
    bool m_bCursorPushed = false;
};
