// The stencil (clone retouch) window: the finished picture large in the stencil view with
// an overview, and a column of controls for zoom, the variation view, the stencil
// switches, new stencils and their size, the selected stencil's size, automatic source
// search and deletion. The window holds the stencil list for the rest of the program: it
// survives closing and reopening and is emptied only by Clear(). GUI thread only.
#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <memory>

#include "gui/kit/hdrdialogs.h"
#include "kit/helpertypes.h"
#include "kit/imagebuffer.h"
#include "model/stencildata.h"
#include "runtime/hdrpixmapcreator.h"

class CShortcutHelper;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class QEnterEvent;
class QPushButton;
class QShortcut;
namespace GUI
{
class COpacityGroupBox;
class COpacityPushButton;
class CSlider;
}  // namespace GUI

class CStencilPainter : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;

    // Window title "Stencil Painter", 85 % of the screen.
    explicit CStencilPainter(QWidget* parent = nullptr);
    ~CStencilPainter() override;

    // Shows the picture (width x height RGB16, read only, valid while the window is open)
    // modally. False at once for a null picture or an empty size, and when the window was
    // closed under program control; true otherwise (every change is already in the list).
    bool Show(unsigned short* picture, int width, int height);

    // Pixmap 0: the picture as it will look (stencils applied, or the variation view);
    // pixmap 1: the untouched picture. Null for another index or without a picture.
    QPixmap GetPixmap(int index);
    QRectF GetZoomRect() const;
    void Update();
    // Empties every slot and resets the switches and the new-stencil template.
    void Clear();
    // Resets the view and leaves new-stencil mode; the stencils stay.
    void Reset();
    // Binds the keys of the "StencilPainter" group of the shortcuts file.
    void CreateShortcuts(CShortcutHelper* helper);

    // ---- the stencil list ----
    unsigned GetNumStencils() const;
    SStencilData GetStencilData(unsigned index) const;
    void SetStencilData(unsigned index, const SStencilData& data);
    // The valid stencils in slot order; valid until the next call.
    const SStencilRawData& GetStencilRawData();

    // ---- what the view reads ----
    const unsigned short* Picture() const { return m_Picture.data; }
    QSize PictureSize() const { return m_Picture.size; }
    bool ShowSources() const { return m_bShowSources; }
    bool IsNewStencilMode() const { return m_bNewStencil; }
    bool IsMouseInside() const { return m_bMouseInside; }
    const SStencilData& NewStencilTemplate() const { return m_NewStencil; }
    CStencilLabel* View() const { return m_pView; }
    CStencilPainterRadarLabel* Radar() const { return m_pRadar; }

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool);
    void OnShowSources(bool);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateLayout();
    bool CreateResources(int width, int height);
    void FreeResources();
    void RebuildPixmaps();
    void UpdateControls();
    void UpdateShortcuts();
    void SetSelectedRadius(bool search);

    int m_iWidth = 0;
    int m_iHeight = 0;
    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bRecreatePixmaps = true;
    bool m_bMouseInside = false;
    bool m_bNewStencil = false;
    bool m_bVariation = false;
    bool m_bStencilsOn = true;
    bool m_bShowSources = false;
    Helper::SImageMetric m_Picture;
    SStencilData m_NewStencil;
    Helper::CRGB48Buffer m_WorkBuffer;
    Helper::CARGB32Buffer m_DisplayBuffer;
    std::unique_ptr<HDRPixmapCreator> m_pPixmaps[2];
    bool m_bResources = false;

    CStencilLabel* m_pView = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pVariationButton = nullptr;
    HDRSlider* m_pIntensitySlider = nullptr;
    QPushButton* m_pStencilsOnButton = nullptr;
    QPushButton* m_pShowSourcesButton = nullptr;
    GUI::COpacityGroupBox* m_pStencilGroup = nullptr;
    GUI::COpacityPushButton* m_pNewButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pRecalcAllButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pSelectedGroup = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pFinishButton = nullptr;
    struct SShortcut {
        QShortcut* shortcut;
        int kind;  // 0 always, 1 mouse inside, 2 mouse inside and editing
    };
    std::vector<SShortcut> m_Shortcuts;
};
