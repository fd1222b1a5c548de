// The three composite controls of the RAW window's value panel: the white-balance colour
// picker (three spin boxes, a swatch, pick and reset buttons), the grid control (switch,
// spacing and opacity of the preview's guide grid) and the rotate picker (the rotation
// slider, a pick button and the valid-span switch). The spin boxes and the slider are
// ordinary controls of the panel, made through it; the grid and span settings are view
// settings reset at every opening. GUI thread only.
#pragma once

#include "gui/raw/rawmodulecontrol.h"

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <functional>

class CRawModuleControls;
class CRawModuleColorField;

namespace rawmodule {

// Size of the default screen's geometry; tests install their own source (null restores
// the primary screen).
QSize ScreenSize();
void SetScreenSizeSource(std::function<QSize()> source);

}  // namespace rawmodule

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* panel, int groupIndex, const SRawModuleCustomControlDesc& desc);
    void Init() override {}
    // Swatch := the three spin boxes; reset button enabled while one is off its reset point.
    void Update() override;
    // Shows colour in the swatch when it differs from the one shown or force is true.
    void SetColorField(const QColor& colour, bool force);

    GUI::CPushButton* PickButton() const { return m_pPickButton; }
    GUI::CPushButton* ResetButton() const { return m_pResetButton; }
    QColor Color() const;

signals:
    void SigControlUpdate();
    void SigPickColor(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnResetColor();

private:
    CRawModuleSpinBox* Channel(int i) const;

    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    CRawModuleColorField* m_pColorField = nullptr;
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls* panel, int groupIndex, const SRawModuleCustomControlDesc& desc);
    // Off, size 0.5, opacity 0.5.
    void Init() override;
    // Button and sliders := the state; the sliders are usable only while the grid is on.
    void Update() override;

    bool IsGridOn() const { return m_bGrid; }
    float GetSize() const { return m_fSize; }
    float GetOpacity() const { return m_fOpacity; }
    GUI::CPushButton* GridButton() const { return m_pGridButton; }
    GUI::CSlider* SizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider* OpacitySlider() const { return m_pOpacitySlider; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnGridEnable(bool bState);
    void OnGridSize();
    void OnGridOpacity();

private:
    GUI::CSlider* MakeSlider(const QString& name, const QString& toolTip);

    bool m_bGrid = false;
    float m_fSize = 0.5f;
    float m_fOpacity = 0.5f;
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pGridButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* panel, int groupIndex, const SRawModuleCustomControlDesc& desc);
    // Valid span shown; line 1 pixel, 3 on a screen larger than 1920 x 1080.
    void Init() override;
    void Update() override;

    bool IsValidSpanShown() const { return m_bValidSpan; }
    int GetLineThickness() const { return m_iLineThickness; }
    GUI::CPushButton* PickButton() const { return m_pPickButton; }
    GUI::CPushButton* ValidSpanButton() const { return m_pValidSpanButton; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bState);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnRotateCircle(bool bState);

private:
    bool m_bValidSpan = true;
    int m_iLineThickness = 1;
    CRawModuleControls* m_pPanel;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pValidSpanButton = nullptr;
};
