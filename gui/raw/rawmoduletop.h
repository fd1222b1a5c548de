// The head of the RAW window's control column: the options (preview mode, smooth scaling,
// zoom and view brightness of the large preview) and the top controls (the histogram of the
// picture the preview shows and the colour under the mouse as swatch, RGB and HSL).
// GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/raw/rawmodulelabel.h"
#include "kit/imagebuffer.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QSize>

#include <cstdint>

class QBoxLayout;

namespace GUI {
class CPushButton;
class CSlider;
}  // namespace GUI

// What the options read and set of the large preview's view.
class IRawModuleView
{
public:
    virtual ~IRawModuleView() = default;
    virtual float GetZoomStrengthRel() const = 0;
    virtual bool IsZoomEnabled() const = 0;
    virtual float GetBrightnessRel() const = 0;
    virtual void SetZoomStrengthRel(float zoom) = 0;
    virtual void SetBrignessRel(float brightness) = 0;
};

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    CRawModuleHistogramm(const QSize& size, QWidget* pParent);
    // An empty diagram (background and frame).
    void Init();
    // The diagram of the picture (luminance, red, green, blue); an invalid picture or a
    // failed calculation keeps the one shown.
    void Update(const SRawModuleImageParam& param);

private:
    uint32_t* Buffer();
    void Show();

    QSize m_Size;
    Helper::CGrowingBuffer<uint32_t> m_Buffer;
};

class CRawModuleTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleTopControls(QWidget* pParent);
    void Init();
    void Update() {}
    void UpdateHistogramm(const SRawModuleImageParam& param);
    // Shows colour in the swatch when it differs from the one shown or force is true.
    void SetColorField(const QColor& colour, bool force);

    CRawModuleHistogramm* Histogramm() const { return m_pHistogramm; }
    GUI::CColorElement* RgbElement() const { return m_pRgb; }
    GUI::CColorElement* HslElement() const { return m_pHsl; }
    QLabel* ColorField() const { return m_pColorField; }
    QColor ShownColor() const;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnSetMouseColor(bool bVisible, QColor Color);

private:
    void CreateColorField(QBoxLayout* layout);

    CRawModuleHistogramm* m_pHistogramm = nullptr;
    GUI::CColorElement* m_pRgb = nullptr;
    GUI::CColorElement* m_pHsl = nullptr;
    QLabel* m_pColorField = nullptr;
};

class CRawModuleOptions : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CRawModuleOptions(QWidget* pParent);
    // The preview whose view the sliders follow and set; none until it is connected.
    void SetView(IRawModuleView* view) { m_pView = view; }
    // Preview mode and smooth scaling on (every opening).
    void Init();
    void Update() { UpdateControls(); }
    void UpdateControls();

    bool IsPreviewMode() const { return m_bPreviewMode; }
    bool IsSmoothTransform() const { return m_bSmoothTransform; }
    GUI::CPushButton* PreviewModeButton() const { return m_pPreviewModeButton; }
    GUI::CPushButton* SmoothTransformButton() const { return m_pSmoothButton; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }
    GUI::CSlider* BrightnessSlider() const { return m_pBrightnessSlider; }

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnPreviewModeEnable(bool bState);
    void OnSmoothTransformEnable(bool bState);
    void OnZoom();
    void OnBrightness();

private:
    GUI::CSlider* MakeSlider(const QString& name, const char* gradient, float reset, const QString& toolTip);

    bool m_bPreviewMode = false;
    GUI::CPushButton* m_pPreviewModeButton = nullptr;
    bool m_bSmoothTransform = false;
    GUI::CPushButton* m_pSmoothButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pBrightnessSlider = nullptr;
    IRawModuleView* m_pView = nullptr;
};
