// HDRPositionPicker: the picker of operator pages for positions, lines, six-point curves,
// colours and geometry shapes. For now a stand-in without display: it holds the 256 values
// (128 points as x, y) and their defaults, the mode and the settings the pages give it, and
// reports changes with valueUpdated(); the interactive picker replaces it. GUI thread only.
#pragma once

#include <QString>
#include <QWidget>

class CPostProcessing;

class HDRPositionPicker : public QWidget
{
    Q_OBJECT
public:
    enum EMode { ePOSITION = 0, eLINE = 1, eSPLINE = 3, eCOLOR = 4, eGEOMETRY = 5 };
    enum ESplineMode { eGRADATION = 0, eEFFECT = 1 };

    static constexpr int VALUE_COUNT = 256;
    static constexpr int POINT_COUNT = VALUE_COUNT / 2;
    static constexpr int GEOMETRY_SETS = 32;

    HDRPositionPicker(EMode mode, const QString& title, QWidget* parent,
                      ESplineMode splineMode = eGRADATION);

    EMode Mode() const { return m_eMode; }
    const QString& Title() const { return m_sTitle; }

    // The 256 current or default values.
    void GetValues(float* out) const;
    void GetDefaultValues(float* out) const;
    // Writes the 256 current values (no signal).
    void SetValues(const float* values);

    // Point 0..127 of the current values; in colour mode (x, y) is the picked place.
    void SetPos(float x, float y, unsigned point);
    // Colour mode: the picked colour, channels 0..1, kept in values 2..4.
    void SetColor(float r, float g, float b);
    // Default point 0..127.
    void SetDefaultValue(float x, float y, unsigned point);
    // Colour mode: the default colour.
    void SetDefaultValue(float r, float g, float b);
    // Current values back to the defaults; with notify also redraws and emits valueUpdated().
    void ResetToDefaultValues(bool notify);

    // Geometry set 0..31 as (type, x extent, y extent, exponent, sharpness, intensity,
    // centre x, centre y) in points 4·set .. 4·set + 3; null outputs are skipped.
    void GetGeometry(float* type, float* xExtent, float* yExtent, float* exponent,
                     float* sharpness, float* intensity, float* centreX, float* centreY,
                     unsigned set) const;
    void SetGeometry(float type, float xExtent, float yExtent, float exponent, float sharpness,
                     float intensity, float centreX, float centreY, unsigned set);

    // Curve mode: family and preset entry; the current values become the defaults. The
    // stand-in has no preset lists: every preset is the straight curve.
    void SetSplineMode(ESplineMode family, unsigned entry);
    ESplineMode SplineFamily() const { return m_eSplineMode; }
    unsigned SplineEntry() const { return m_uiSplineEntry; }

    void SetPositionType(unsigned type) { m_uiPositionType = type; }
    unsigned PositionType() const { return m_uiPositionType; }
    void SetDisplayColorMode(unsigned mode) { m_uiDisplayColorMode = mode; }
    unsigned DisplayColorMode() const { return m_uiDisplayColorMode; }
    void SetPostProcessing(CPostProcessing* pp) { m_pPostProcessing = pp; }
    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }

    void ForceValueUpdate() { emit valueUpdated(); }
    void UpdateDisplay() {}
    void UpdateExposureSeries() {}
    void RefreshComboBox() {}

signals:
    void valueUpdated();

private:
    EMode m_eMode;
    ESplineMode m_eSplineMode;
    QString m_sTitle;
    unsigned m_uiSplineEntry = 0;
    unsigned m_uiPositionType = 0;
    unsigned m_uiDisplayColorMode = 0;
    CPostProcessing* m_pPostProcessing = nullptr;
    float m_pfValues[VALUE_COUNT] = {};
    float m_pfDefaults[VALUE_COUNT] = {};
};
