// The selective painter's smaller panels: the tool row across the top (paint modes, brush
// and pick modes, brush sliders, the paint records of every mask), the mask display
// controls (overlay opacity and colour), the close button and the central area that shows
// the canvas, the texture selector or the colour wheel.
//
// Every panel reports changes with SigUpdate(flags); the window answers by updating all
// panels. GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/painters/sepawindow.h"
#include "model/sepamaskdescription.h"
#include "model/sepapainter.h"
#include "model/sepapaintparams.h"

#include <QColor>
#include <QVector>

class CShortcutHelper;
class CSePa_Image;
class CSePa_Radar;
class CSePa_Selector;
class HDRCollapsible;
class QBoxLayout;
class QButtonGroup;
class QPushButton;
class QShortcut;
class QStackedWidget;

namespace GUI {
class CButtonGroup;
class CPushButton;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
}  // namespace GUI

// A panel base over the Qt widget class T with the window it belongs to. Update() enables the
// panel exactly while the painter does not read mask values and the canvas is shown.
template <class T>
class CSePa_ControlBase : public T
{
public:
    explicit CSePa_ControlBase(ISePa_Window* window, QWidget* parent = nullptr) : T(parent), m_pWindow(window) {}
    void Update()
    {
        const CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
        this->setEnabled(!(painter && painter->IsPickMaskMode()) && (!m_pWindow || m_pWindow->IsImageActive()));
    }

protected:
    ISePa_Window* m_pWindow;
};

// The paint tool row and the paint records of every mask.
class CSePa_PaintControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT

public:
    enum ESlider
    {
        SLIDER_SIZE = 0,
        SLIDER_TOLERANCE,
        SLIDER_OPACITY,
        SLIDER_EDGEDETECT,
        SLIDER_SOFTNESS,
        NUM_SLIDERS
    };

    explicit CSePa_PaintControls(ISePa_Window* window, QWidget* parent = nullptr);
    ~CSePa_PaintControls() override;

    // The painter mode and update bits of edit button id (-1: none checked).
    static CSePa_Painter::EMode ModeOfButton(int id);
    static quint32 UpdateBitsOfButton(int id);

    // The record of a mask; an invalid one gets the fallback, reset.
    CSePa_PaintParam* GetPaintParam(const CSePa_MaskDescription& mask) { return m_Params.GetPaintParam(mask); }
    CSePa_PaintParamSet& ParamSet() { return m_Params; }
    const CSePa_PaintParamSet& ParamSet() const { return m_Params; }

    // Prepares the brush size ranges for the window's picture and unchecks every tool.
    void Init();
    // Every mask record back to its defaults.
    void Clear() { m_Params.Clear(); }
    // Sliders and mode buttons from the selected mask's record, then EnableControls.
    void Update();
    void EnableControls();
    void CreateShortcuts(CShortcutHelper* helper);
    void tSave(QSettings& settings) const { m_Params.tSave(settings); }
    void tLoad(QSettings& settings, QPair<int, int>& version) { m_Params.tLoad(settings, version); }

    GUI::CPushButton* EditButton(int id) const { return m_EditButtons.value(id); }
    GUI::CSlider* Slider(ESlider s) const { return m_pSliders[s]; }
    QPushButton* BrushModeButton(int k) const { return m_pBrushMode[k]; }
    QPushButton* PickModeButton(int k) const { return m_pPickMode[k]; }
    QShortcut* StopShortcut() const { return m_pStopShortcut; }
    // Whether the slider or mode button is the one its capsule shows and enables.
    bool IsShown(ESlider s) const;
    bool IsBrushModeShown() const;
    bool IsPickModeShown() const;

public slots:
    void OnEdit(int id);
    void OnBrushMode(int id);
    void OnPickMode(int id);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();
    void OnStopPainting();

signals:
    void SigUpdate(quint32 flags);

private:
    void CreateEditButtons(QBoxLayout* layout);
    void CreateModeButtons(QBoxLayout* layout);
    void CreateSlider(QBoxLayout* layout);
    int Gap(int wide) const;
    void SetPainterActive(CSePa_Painter::EMode mode, int dataId, bool);
    CSePa_PaintParam* SelectedParam();
    void StoreRel(ESlider s, void (CSePa_PaintParam::*setter)(float));

    ISePa_Window* m_pWindow;
    CSePa_PaintParamSet m_Params;
    GUI::CButtonGroup* m_pEditGroup = nullptr;
    QVector<GUI::CPushButton*> m_EditButtons;
    GUI::CPushButtonHideCapsule* m_pModeCapsule[2] = {};
    QPushButton* m_pBrushMode[2] = {};
    QPushButton* m_pPickMode[2] = {};
    int m_iBrushModeIdx = -1;
    int m_iPickModeIdx = -1;
    GUI::CSliderHideCapsule* m_pSliderCapsule[4] = {};
    GUI::CSlider* m_pSliders[NUM_SLIDERS] = {};
    int m_iSliderIdx[NUM_SLIDERS] = {};
    QShortcut* m_pStopShortcut = nullptr;
};

// Opacity and colour of the selected mask's overlay.
class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    static constexpr float fMASK_OPACITY_OVERWRITE_MIN = 0.0f;
    static constexpr float fMASK_OPACITY_OVERWRITE_MAX = 1.0f;

    explicit CSePa_MaskDisplayControls(ISePa_Window* window, QWidget* parent = nullptr);

    // Opacity 0.5, no overwrite, yellow.
    void Clear();
    void Update(unsigned int flags);
    float GetMaskOpacity() const;
    QColor GetMaskColor() const { return sMaskColor(m_iColorIdx); }
    // The colour of index 0..7 (white, red, orange, yellow, green, cyan, blue, violet);
    // white outside.
    static QColor sMaskColor(int idx);
    int ColorIndex() const { return m_iColorIdx; }
    bool IsOverwriteActive() const { return m_bOverwriteActive; }
    GUI::CSlider* OpacitySlider() const { return m_pOpacitySlider; }
    QPushButton* ColorButton(int idx) const { return m_pColorButtons[idx]; }
    void ToggleMaskOpacityOverwrite(float value);
    void SetMaskOpacitySliderStyle();
    void CreateShortcuts(CShortcutHelper* helper);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int id);

signals:
    void SigUpdate(quint32 flags);

private:
    void CreateMaskColorControls(QBoxLayout* layout);

    GUI::CSlider* m_pOpacitySlider = nullptr;
    QPushButton* m_pColorButtons[8] = {};
    QButtonGroup* m_pColorGroup = nullptr;
    float m_fMaskOpacity = 0.5f;
    float m_fOverwriteValue = 0.0f;
    bool m_bOverwriteActive = false;
    int m_iColorIdx = 3;
};

// The radar overview with the 1:1 button and the zoom slider, in a collapsible panel whose
// open state is remembered under "SelectivePainter/Radar".
class CSePa_MainControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    CSePa_MainControls(ISePa_Window* window, CSePa_Image* canvas, QWidget* parent = nullptr);

    // Radar emptied, the panel opened or closed as stored (open when nothing is stored).
    void Init();
    // With store set, remembers whether the panel is open; then empties the radar.
    void Exit(bool store);
    // Radar picture (flag 2), zoom slider from the canvas, 1:1 button off at 1:1.
    void Update(unsigned int flags);
    CSePa_Radar* Radar() const { return m_pRadar; }
    HDRCollapsible* Collapsible() const { return m_pCollapsible; }
    GUI::CSlider* ZoomSlider() const { return m_pZoom; }
    QPushButton* OneToOneButton() const { return m_p1To1; }

public slots:
    void OnZoom();

private:
    CSePa_Image* m_pCanvas;
    HDRCollapsible* m_pCollapsible = nullptr;
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_p1To1 = nullptr;
    GUI::CSlider* m_pZoom = nullptr;
};

// The close button of the window.
class CSePa_PageControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame>
{
    Q_OBJECT

public:
    explicit CSePa_PageControls(ISePa_Window* window, QWidget* parent = nullptr);
    QPushButton* CloseButton() const { return m_pClose; }

signals:
    void SigClose();

private:
    QPushButton* m_pClose = nullptr;
};

// The central area: the canvas (0), the texture selector (1) or the colour wheel (2).
class CSePa_CentralControls : public GUI::CLocalSectionFrame
{
    Q_OBJECT

public:
    enum EArea
    {
        AREA_IMAGE = 0,
        AREA_SELECTOR = 1,
        AREA_COLORWHEEL = 2,
    };

    // The selector and colour wheel pages are given by the window (null: an empty page).
    CSePa_CentralControls(ISePa_Window* window, CSePa_Selector* selector, QWidget* colorWheel,
                          QWidget* parent = nullptr);

    CSePa_Image* Image() const { return m_pImage; }
    void ShowArea(EArea area);
    EArea CurrentArea() const;
    bool IsImageActive() const { return CurrentArea() == AREA_IMAGE; }
    QShortcut* CloseShortcut() const { return m_pCloseShortcut; }
    void Init();
    void Exit();
    void Update(unsigned int flags);
    void CreateShortcuts(CShortcutHelper* helper);

public slots:
    void OnCloseCentralControls();
    // Shows the selector or the colour wheel page (initialised by the window before), stops
    // painting, then updates.
    void OnOpenSelector(int textureIdx);
    void OnOpenColorWheel(int colorId, QColor current);
    // Hides the overlay buttons of every texture cell (each time the window is shown).
    void OnResetSelector();

signals:
    void SigUpdate(quint32 flags);
    void SigStopPainting();
    void SigInitSelector(int textureIdx);
    void SigInitColorWheel(int colorId, QColor current);

private:
    QStackedWidget* m_pStack = nullptr;
    CSePa_Image* m_pImage = nullptr;
    CSePa_Selector* m_pSelector = nullptr;
    QShortcut* m_pCloseShortcut = nullptr;
};
