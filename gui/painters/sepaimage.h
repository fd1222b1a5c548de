// The selective painter's canvas: shows the picture being edited with the selected mask as a
// coloured overlay and the brush under the pointer, zooms and pans, maps pointer positions
// to picture positions and asks the painter to paint, pick or fill.
//
// Zoom z is relative to the fitted picture (1 = the whole picture fits); at most 10 canvas
// pixels per picture pixel. Changes are reported with SigUpdate(flags) (0x01 rebuild the
// canvas image, 0x04 brush at the cursor, 0x08 pick preview, 0x20 repaint only the brush
// area); the window answers by calling Update(flags). GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "kit/helpertypes.h"

#include <QImage>
#include <QPointF>
#include <QRegion>

#include <vector>

class CShortcutHelper;
class ISePa_Window;

class CSePa_Image : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_FACTOR_MIN = 1.0f;
    static constexpr float fZOOM_SIZE_MAX = 10.0f;
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;

    explicit CSePa_Image(ISePa_Window* window, QWidget* parent = nullptr);

    // Init: Exit, then Reset. Exit frees the canvas picture.
    void Init();
    void Exit();
    void Reset();

    // Rebuilds the canvas picture from the painter's result (the source picture while the
    // context button is held) and recomputes the projection.
    void UpdateImage();
    // Shows the given picture (an RGB32 copy is kept) and recomputes the projection.
    void SetCanvasImage(const QImage& image);
    const QImage& CanvasImage() const { return m_imgCanvas; }
    // The window's answer to SigUpdate: brush (4), pick preview (8), canvas picture (1),
    // cursor, then a repaint of the brush area (0x20 without 1) or of everything.
    void Update(quint32 flags);

    // ---- Zoom --------------------------------------------------------------------------
    float GetZoomFactor() const { return m_fZoomFactor; }
    // SizeToZoomFactor(10): the zoom at which a picture pixel covers 10 canvas pixels.
    float GetZoomFactorMax() const;
    // The zoom at which one picture pixel covers s canvas pixels (at least 1).
    float SizeToZoomFactor(float s) const;
    bool Is1To1Zoom() const;
    // Centre (relative to the picture) and zoom, clamped to [1, GetZoomFactorMax()].
    void SetZoomParam(const QPointF& centre, float zoom);
    void SetZoom(const QPointF& centre, float size) { SetZoomParam(centre, SizeToZoomFactor(size)); }
    // The zoom as a slider position: log(z) / log(zmax), 0..1.
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float t);
    void CalcParam();
    // Mean of the canvas-to-picture ratios of both sides.
    float CalcProjectionScale(const QSize& size) const;
    float ProjectionScale() const { return m_fProjectionScale; }
    const QPointF& ZoomCenterRel() const { return m_fPntZoomCenterRel; }
    const Helper::CRectF& ZoomAeraRel() const { return m_fRectZoomAeraRel; }

    // ---- Mapping -----------------------------------------------------------------------
    // Where the zoomed picture lies, cut to the contents; invalid when either is empty.
    Helper::CRect iPaintingRect() const;
    const Helper::CRect& PaintingRect() const { return m_rectPainting; }
    QPointF GetImagePosRel(const Helper::CPoint& position) const;
    Helper::CPoint GetImagePos(const Helper::CPoint& position) const;
    static bool IsOnImage(const QPointF& rel);
    // The brush follows the pointer on the picture; outside it the brush is removed, but
    // during a draw block it sticks to the picture's border.
    void SetBrushPosition(const Helper::CPoint& position);
    const Helper::CPoint& BrushPos() const { return m_ptBrushPos; }

    // ---- Repaint and cursor --------------------------------------------------------------
    void UpdatePartialRepaint();
    QRegion GetPartialRepaintRegion() const;
    void ClearPartialRepaint();
    void SetCursor(const QCursor& cursor);
    void UpdateCursor();

    void CreateShortcuts(CShortcutHelper* helper);

    // On-mask controls: none are offered on this canvas.
    bool IsHittingOnMaskControls(const QPoint&) const { return false; }
    void SetOnMaskControlsVisible(bool visible);

public slots:
    void OnSetZoomCenter(QPointF centre);
    void OnDoubleClick(QPointF imageRel);
    void OnWheel(int delta);
    void OnZoomIn() { OnWheel(1); }
    void OnZoomOut() { OnWheel(-1); }
    void OnZoom1To1();
    void OnHideOnMaskControls() {}
    void OnShowOnMaskControls() {}

signals:
    void SigImageEntered();
    void SigUpdate(quint32 flags);
    void SigSetZoomAera(Helper::CRectF area);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void DrawImage(QPainter& painter);
    void DrawBrush(QPainter& painter);
    // The flags SigUpdate carries for a view change in the painter's mode.
    quint32 ModeUpdateFlags() const;
    static void RestoreCursor();

    ISePa_Window* m_pWindow;
    bool m_bMousePressed = false;
    bool m_bMoved = false;
    bool m_bContextDrag = false;
    float m_fZoomFactor = 1.0f;
    float m_fProjectionScale = 1.0f;
    float m_fProjectionScaleFit = 1.0f;
    Helper::CPoint m_ptBrushPos = Helper::CPoint(-1, -1);
    QPoint m_ptPressPos;
    QPointF m_fPntMouseRel;
    QPointF m_fPntZoomCenterRel = QPointF(0.5, 0.5);
    double m_fContentsToFitX = 1.0;
    double m_fContentsToFitY = 1.0;
    int m_iOffsetX = 0;
    int m_iOffsetY = 0;
    QPoint m_ptLastPressPos = QPoint(-1, -1);
    Helper::CRect m_rectPainting = Helper::CRect(0, 0, -1, -1);
    Helper::CRectF m_fRectZoomAeraRel;
    Helper::CRect m_rectPartialRepaint[2];
    QImage m_imgCanvas;
    std::vector<uint32_t> m_Canvas;  // backing store of m_imgCanvas
};
