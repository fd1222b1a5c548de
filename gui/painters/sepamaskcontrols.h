// The selective painter's mask panel: the mask type row (standard, composite, texture, 3D;
// only types with enabled masks), the mask selector, the switch, intensity and layer blend
// effect of the selected mask, the whole-mask operations (undo, invert, clear, erode,
// dilate, smooth, copy, paste, save, load) and a page of type-specific controls below.
//
// The panel builds its widgets and forwards their signals; the mask operations go to the
// window's mask container and painter. GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/painters/sepacontrols.h"
#include "gui/painters/sepathumbnail.h"
#include "model/sepamaskcontainer.h"
#include "model/sepamaskdescription.h"

#include <QIcon>
#include <QPair>
#include <QStackedWidget>
#include <QVector>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

// A bordered scroll area that keeps its vertical position while it is disabled and enabled
// again, unless its content height changed in between.
class CSePa_ScrollArea : public GUI::CScrollArea
{
    Q_OBJECT

public:
    explicit CSePa_ScrollArea(QWidget* parent = nullptr);
    void StoreVisibleRegion();
    void RestoreVisibleRegion();
    void ClearVisibleRegion() { m_iVerticalPos = -1; }
    bool IsVisibleRegionAvailable() const { return m_iVerticalPos >= 0; }
    void setEnabled(bool enabled);

public slots:
    void VerticalRangeChanged(int minimum, int maximum);

private:
    int m_iVerticalPos = -1;
};

// The pages of type-specific controls: page 0 is empty, page i + 1 belongs to type index i.
class CSePa_TypeControlStack : public QStackedWidget
{
    Q_OBJECT

public:
    // A page that continues the vertical gradient of the group box it sits in, a little
    // darker, so the page reads as one piece with the panel.
    class CNestedTypeControl : public QWidget
    {
    public:
        CNestedTypeControl(QGroupBox* box, QWidget* parent);
        void SetBackground();
        // The two gradient colours for a page spanning top..top + height of a box of
        // boxHeight between the colours topColour and bottomColour (RGB numbers).
        static QPair<QColor, QColor> sGradient(int top, int height, int boxHeight, unsigned int topColour,
                                               unsigned int bottomColour);

    protected:
        void resizeEvent(QResizeEvent* event) override;
        void showEvent(QShowEvent* event) override;

    private:
        QGroupBox* m_pBox;
    };

    explicit CSePa_TypeControlStack(QWidget* parent = nullptr);
    void SetCurrentIndex(int typeIdx) { m_iTypeIdx = typeIdx; }
    int CurrentIndex() const { return m_iTypeIdx; }
    // Shows the current type's page when enabled, else the empty page.
    void ShowCurrentIndex(bool enabled);

signals:
    void SigEnter();
    void SigLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_iTypeIdx = -1;
};

class CSePa_MaskControls : public CSePa_ControlBase<CSePa_ScrollArea>
{
    Q_OBJECT

public:
    static const CSePa_MaskDescription::EType s_pType[4];

    explicit CSePa_MaskControls(ISePa_Window* window, QWidget* parent = nullptr);

    // The translated name of a sub-type; "___UNKNOWN___" for an unknown one.
    QString SubTypeName(int typeIdx, int subTypeIdx) const;
    static bool IsTypeIdxValid(int typeIdx) { return typeIdx >= 0 && typeIdx <= 3; }
    // The slot shown at a combo position: the standard display order, else the position.
    int MapToSubTypeIdx(int typeIdx, int position) const;
    int InitialType() const { return m_iInitialType; }
    int NumUsableTypes() const { return m_iNumTypes; }

    void Init() {}
    void Update(unsigned int flags);
    void UpdateControls();
    void UpdateSubTypeSelector();
    bool IsMaskAvailable(const CSePa_MaskDescription& mask) const;
    bool AreControlsEnabled() const;
    void CreateShortcuts(CShortcutHelper* helper);

    QPushButton* TypeButton(int idx) const { return m_pTypeButtons[idx]; }
    GUI::CComboBox* SubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CPushButton* ActivateButton() const { return m_pActivate; }
    GUI::CSlider* IntensitySlider() const { return m_pIntensity; }
    GUI::CComboBox* LayerFXSelector() const { return m_pLayerFX; }
    CSePa_TypeControlStack* TypeStack() const { return m_pTypeStack; }
    GUI::CPushButton* OperationButton(int idx) const { return m_pOperations[idx]; }
    GUI::CPushButton* RemoveButton() const { return m_pRemove; }
    GUI::CPushButton* UndoButton() const { return m_pUndo; }
    GUI::CPushButton* InvertButton() const { return m_pInvert; }
    GUI::CPushButton* ClearButton() const { return m_pClear; }
    GUI::CPushButton* CopyButton() const { return m_pCopy; }
    GUI::CPushButton* SaveButton() const { return m_pSave; }
    GUI::CPushButton* LoadButton() const { return m_pLoad; }
    GUI::CPushButton* PasteButton() const { return m_PasteButtons.value(0); }
    // Composite page.
    enum ECompositeSlider
    {
        COM_ASPECT = 0,
        COM_ZOOM,
        COM_SCROLL_H,
        COM_SCROLL_V,
        COM_LUMINANCE,
        NUM_COM_SLIDERS
    };
    CSePa_Thumbnail* CompositeThumbnail() const { return m_pCOM_Thumbnail; }
    GUI::CSlider* CompositeSlider(int idx) const { return m_pCOM_Sliders[idx]; }
    GUI::CPushButton* TilingButton() const { return m_pCOM_Tiling; }
    GUI::CPushButton* AutoAspectButton() const { return m_pCOM_AutoAspect; }
    GUI::CPushButton* FlipXButton() const { return m_pCOM_FlipX; }
    GUI::CPushButton* FlipYButton() const { return m_pCOM_FlipY; }
    // Texture page: the fifteen sliders in page order.
    static constexpr int NUM_TXT_SLIDERS = 15;
    CSePa_Thumbnail* TextureThumbnail() const { return m_pTXT_Thumbnail; }
    GUI::CSlider* TextureSlider(int idx) const { return m_pTXT_Sliders[idx]; }
    GUI::CPushButton* DefaultsButton(int page) const { return m_pDefaults[page]; }

    // Clears both thumbnail flags and icon parameters and empties both thumbnails.
    void Reset();
    // Lets the user choose a picture for the selected composite mask and loads it into the
    // mask's picture; true when loaded.
    bool LoadImage();
    // The selected composite mask's picture becomes the grey checkerboard.
    void RemoveImage();
    void UpdateImageParam();
    void UpdateTextureParam();

public slots:
    void OnTypeSelected(int typeIdx, bool force = false);
    void OnSubTypeSelected(int comboIdx);
    void OnImageEntered() {}
    void OnActivate();
    void OnIntensity();
    void OnLayerFXSelected(int idx);
    void OnRemove();
    void OnUndo();
    void OnOperation(int idx);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste(int mode);
    void OnSave();
    void OnLoad();
    void Common_OnDefaults();
    void COM_OnImageClicked();
    void COM_OnZoom();
    void COM_OnScrollH();
    void COM_OnScrollV();
    void COM_OnLuminance();
    void COM_OnAspect();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void COM_OnImageFlipX();
    void COM_OnImageFlipY();
    void TXT_OnTextureClicked();
    void TXT_OnSelect(int textureIdx);
    void TXT_OnScale();
    void TXT_OnScaleH();
    void TXT_OnScaleV();
    void TXT_OnOffsetH();
    void TXT_OnOffsetV();
    void TXT_OnLuminance();
    void TXT_OnContrast();
    void TXT_OnGammaR();
    void TXT_OnGammaG();
    void TXT_OnGammaB();
    void TXT_OnColorSource();
    void TXT_OnSpecularity();
    void TXT_OnImageStructure();
    void TXT_OnDistortH();
    void TXT_OnDistortV();

signals:
    void SigSelected(CSePa_MaskDescription mask);
    void SigSelectTexture(int textureIdx);
    void SigOpenColorWheel(int colorId, QColor current);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateTypeSelector(QGroupBox* box, QVBoxLayout* layout);
    void CreateMaskSelector(QVBoxLayout* layout);
    void CreateMaskControls(QVBoxLayout* layout);
    void CreateGeneralControls(QVBoxLayout* layout);
    void CreateTypeControls(QGroupBox* box, QVBoxLayout* layout);
    void CreateCommonControls(QVBoxLayout* layout, GUI::CPushButton** button);
    void CreateCompositeControls(QVBoxLayout* layout);
    void CreateTextureControls(QVBoxLayout* layout);
    void InitTypeControls();
    void UpdateCompositeControls();
    void UpdateTextureControls();
    // The selected mask's record when it is of the type, else null.
    SSePa_MaskParam* SelectedParamOf(CSePa_MaskDescription::EType type) const;
    // Stores a slider's relative value into a field of the selected record, recomputes and
    // reports a new picture.
    void StoreRel(CSePa_MaskDescription::EType type, float SSePa_MaskParam::*field, const GUI::CSlider* slider);
    void FlipImage(bool horizontal);
    // Stores texture slider idx (page order) into its field of the selected record.
    void TXT_Store(int idx);
    void InitSubTypeSelector();
    void ShowLayerMethodControls(bool show);
    // Recomputes the preview over the whole picture and reports with the flags.
    void Recalculate(quint32 flags);
    CSePa_MaskContainer* Masks() const { return m_pWindow ? m_pWindow->MaskContainer() : nullptr; }

    int m_iNumTypes = 0;
    int m_iInitialType = -1;
    QVector<int> m_StandardOrder;
    QIcon m_IconNone;
    QIcon m_IconActive;
    QPushButton* m_pTypeButtons[4] = {};
    QButtonGroup* m_pTypeGroup = nullptr;
    GUI::CPushButton* m_pActivate = nullptr;
    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
    GUI::CComboBox* m_pLayerFX = nullptr;
    GUI::CPushButton* m_pUndo = nullptr;
    GUI::CPushButton* m_pInvert = nullptr;
    GUI::CPushButton* m_pClear = nullptr;
    GUI::CPushButton* m_pOperations[6] = {};
    GUI::CPushButton* m_pCopy = nullptr;
    GUI::CPushButton* m_pSave = nullptr;
    GUI::CPushButton* m_pLoad = nullptr;
    QVector<GUI::CPushButton*> m_PasteButtons;
    GUI::CPushButton* m_pDefaults[2] = {};
    CSePa_Thumbnail* m_pCOM_Thumbnail = nullptr;
    GUI::CSlider* m_pCOM_Sliders[NUM_COM_SLIDERS] = {};
    GUI::CPushButton* m_pCOM_Tiling = nullptr;
    GUI::CPushButton* m_pCOM_AutoAspect = nullptr;
    GUI::CPushButton* m_pCOM_FlipX = nullptr;
    GUI::CPushButton* m_pCOM_FlipY = nullptr;
    CSePa_Thumbnail* m_pTXT_Thumbnail = nullptr;
    GUI::CSlider* m_pTXT_Sliders[NUM_TXT_SLIDERS] = {};
    CSePa_Thumbnail::SIconParam m_COM_IconParam;
    CSePa_Thumbnail::SIconParam m_TXT_IconParam;
    bool m_bCOM_ThumbnailUpToDate = false;
    bool m_bTXT_ThumbnailUpToDate = false;
    CSePa_TypeControlStack* m_pTypeStack = nullptr;
};
