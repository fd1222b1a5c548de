// The RAW window's large preview: the selected exposure developed on the preview thread,
// fitted, zoomed (1 to 10 screen pixels per picture pixel) and panned, brightened for
// display only, with the guide grid, the centre cross, the colour under the mouse and the
// two pickers (a white-balance colour, a line that sets the rotation). GUI thread only.
#pragma once

#include "gui/raw/rawmodulelabel.h"
#include "gui/raw/rawmoduletop.h"

#include <QImage>
#include <QLineF>

#include <array>
#include <cstdint>

class CRawModule;
class CRawModuleControls;
class CShortcutHelper;

class CRawModuleImage : public CRawModuleLabel, public IRawModuleView
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;
    static constexpr float fMIN_ROTATE_VALID_SPAN_RADIUS = 50.0f;
    static constexpr float fBRIGHTNESS_STRENGTH_MIN = 0.6f;
    static constexpr float fBRIGHTNESS_STRENGTH_MAX = 1.4f;
    static constexpr float fLOWER_BRIGHTNESS_EXPONENT = 2.0f;
    static constexpr float fUPPER_BRIGHTNESS_EXPONENT = 4.0f;

    enum EMode { eIDLE = 0, eDRAG = 1, ePICK_COLOR = 2, ePICK_ROTATE = 3 };

    explicit CRawModuleImage(CRawModule* pParent);
    // The panels it reads (grid, rotation slider, options) and feeds (histogram).
    void SetPanels(CRawModuleControls* controls, CRawModuleOptions* options, CRawModuleTopControls* top);

    void Init();
    void Exit();
    // bit 0 of the window's flags, the exposure chosen in the strip (-1 none), the values.
    void Update(bool calculate, unsigned int index, const SRawModuleData& values);
    void CreateShortcuts(CShortcutHelper* helper);

    // Zoom and view.
    float GetZoomFactorMax() const;
    void SetZoomFactor(float zoom);
    void SetZoom(const QPointF& centre, float size);
    void Zoom(float factor);
    bool IsZoomEnabled() const override;
    float GetZoomStrengthRel() const override;
    void SetZoomStrengthRel(float strength) override;
    float GetZoomFactor() const { return m_fZoom; }
    QPointF GetZoomCentre() const { return m_ZoomCentre; }
    QPointF GetImagePosRel(const QPoint& pt) const;
    bool IsOnImage(const QPoint& pt) const;
    void CalcParam();
    QRectF DrawRect() const { return m_DrawRect; }

    // Display brightness.
    float SetBrightness(float brightness);
    float GetBrightness() const { return m_fBrightness; }
    float GetBrightnessRel() const override;
    void SetBrignessRel(float rel) override;
    void SetupBrightnessTable8();
    void AdjustBrightness();
    const std::array<uint8_t, 256>& BrightnessTable() const { return m_Table; }
    QImage& OverlayImage() { return m_Overlay; }

    // Pickers.
    bool PickColor(QColor& colour, const QPointF& rel) const;
    void PickColor(const QPointF& rel);
    void MouseColor();
    void InitRotate();
    void PickRotate(const QPoint& pt);
    int CalcRotate() const;
    bool IsRotateInRange(int value) const { return std::abs(value) <= m_iRotateMax; }
    void SetRotateLine(const QLineF& line) { m_RotateLine = line; }
    void SetRotateBase(int base, int maximum)
    {
        m_iRotateBase = base;
        m_iRotateMax = maximum;
    }

    int m_eMode = eIDLE;
    bool m_bGridDrawn = false;
    bool m_bCenterDrawn = false;  // the last paint drew the centre cross
    int RotatePickState() const { return m_iRotateState; }
    int PickedRotate() const { return m_iRotatePicked; }

    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnResetZoom() { m_bResetZoom = true; }
    void OnAbort();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam& param) override;

private:
    void DrawImage(QPainter& painter);
    bool DrawGrid(QPainter& painter);
    void DrawGrid(QPainter& painter, const QColor& colour, const QPoint& offset, int spacing);
    void DrawCenter(QPainter& painter, const QColor& colour);
    void DrawRotateLine(QPainter& painter);
    void DrawRotateValidSpan(QPainter& painter);
    void StartDragging(const QPoint& pos);
    void StopDragging() { m_eMode = eIDLE; }
    void StartPickingColor();
    void StopPickingColor();
    void StartPickingRotate();
    void StopPickingRotate();
    bool IsPreviewMode() const;

    CRawModule* m_pWindow;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    CRawModuleTopControls* m_pTop = nullptr;
    bool m_bMouseOver = false;
    bool m_bResetZoom = false;
    float m_fZoom = 1.0f;
    float m_fBrightness = 1.0f;
    QPointF m_ZoomCentre{0.5, 0.5};
    QPointF m_FitScale{1.0, 1.0};
    QPointF m_DragPos{0.0, 0.0};
    QRectF m_DrawRect;
    QImage m_Frame;
    QImage m_Overlay;
    int m_iRotateState = 1;
    int m_iRotateBase = 0;
    int m_iRotatePicked = 0;
    int m_iRotateMax = 0;
    mutable int m_iOrientation = 0;
    bool m_bRotateInRange = false;
    QLineF m_RotateLine;
    float m_fTableBrightness = 0.0f;
    std::array<uint8_t, 256> m_Table{};
};
