// The stencil view of the stencil window and its overview.
//
// CStencilLabel shows the picture zoomable and holds the 200 stencil slots; each slot is
// a CStencil with two CStencilElement circles (destination, then source). The view
// implements every pointer gesture on stencils (placing, grabbing, dragging, panning,
// zooming) and the automatic source search with its follow-ups (collisions, ordering).
// CStencilPainterRadarLabel shows the whole untouched picture with the visible part framed
// and moves the view when the user drags in it. GUI thread only.
#pragma once

#include <QPen>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

#include "gui/kit/GUI_labels.h"
#include "model/stencildata.h"

class CStencil;
class CStencilLabel;
class CStencilPainter;
class QPainter;

// One circle of a stencil: its destination or its source.
class CStencilElement
{
public:
    enum EType
    {
        eDESTINATION = 1,
        eSOURCE = 2
    };
    static constexpr float fCROSS_SIZE = 6.0f;

    CStencilElement(CStencil* owner, EType type) : m_pOwner(owner), m_eType(type) {}

    void Reset();
    EType Type() const { return m_eType; }
    QPointF PosRel() const;
    QPointF Pos() const;  // on screen
    float Radius() const;
    void SetPosRel(const QPointF& p);
    bool IsMouseOver() const { return m_bMouseOver; }
    void ClrMouseOver() { m_bMouseOver = false; }
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

    void OnMousePress(const QPointF& posRel, bool pressed);
    void OnMouseMove(const QPointF& point, const QPointF& posRel, bool pressed);
    void OnPaint(QPainter& painter, bool editing) const;
    QPen Pen(bool editing) const;

private:
    CStencil* m_pOwner;
    EType m_eType;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    QPointF m_GrabOffset;
};

// One stencil slot.
class CStencil
{
public:
    static constexpr unsigned RGB_IDLE = 0xA0A0A0;
    static constexpr unsigned RGB_MOUSE_OVER = 0xE0E064;
    static constexpr unsigned RGB_SELECTED = 0xFFFFFF;
    static constexpr unsigned RGB_NEW = 0xFFFFFF;

    explicit CStencil(CStencilLabel* owner);

    CStencilLabel* Owner() const { return m_pOwner; }
    void Reset();
    void SetData(const SStencilData& data);
    const SStencilData& GetData() const { return m_Data; }
    SStencilData& Data() { return m_Data; }
    void CopyData(const CStencil& other);
    bool IsValid() const { return m_bValid; }

    void ClrMouseOver();
    // 2 when the source is under the pointer, 1 the destination, 0 neither.
    int MouseOverElement() const;
    bool IsMouseOver() const { return MouseOverElement() != 0; }
    bool Select(bool select);
    bool IsSelected() const;

    void Move(const QPointF& deltaRel);
    void SetDstPosRel(const QPointF& p);
    // A source placed by hand stays where it was put: the automatic search turns off.
    void SetSrcPosRel(const QPointF& p);
    QPointF DstPos() const;
    QPointF SrcPos() const;
    float Radius() const;
    // Keeps the radius in range, the destination on the picture and the whole source
    // circle inside it.
    void Update();
    // Both valid and this stencil's source circle touches other's destination circle.
    bool DetectCollision(const CStencil& other) const;

    void OnMousePress(const QPointF& posRel, bool pressed);
    void OnMouseMove(const QPointF& point, const QPointF& posRel, bool pressed);
    void OnPaint(QPainter& painter, bool editing) const;
    QPen LinePen(bool editing) const;

    CStencilElement& Destination() { return m_Destination; }
    CStencilElement& Source() { return m_Source; }

private:
    CStencilLabel* m_pOwner;
    bool m_bValid = false;
    SStencilData m_Data;
    CStencilElement m_Destination;
    CStencilElement m_Source;
};

class CStencilLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_DELTA = 1.1f;
    static constexpr float fZOOM_MAX = 10.0f;
    static constexpr float fRADIUS_MIN = 6.0f;
    static constexpr unsigned uiNONE = ~0u;

    CStencilLabel(CStencilPainter* owner, QWidget* parent);
    ~CStencilLabel() override;

    CStencilPainter* Owner() const { return m_pOwner; }

    // Zoom 1, centre (0.5, 0.5), pointer state cleared; the stencils stay.
    void Reset();
    // Invalidates all 200 slots.
    void Clear();
    // Geometry, every stencil's clamping, repaint.
    void Update();

    // ---- slots of stencils ----
    bool IsStencilValid(unsigned i) const;
    unsigned GetNumStencils() const;
    SStencilData GetStencilData(unsigned i) const;
    void SetStencilData(unsigned i, const SStencilData& data);
    const SStencilRawData& GetStencilRawData();
    unsigned MouseOverIdx() const;
    bool IsMouseOver() const { return MouseOverIdx() != uiNONE; }
    unsigned SelectedIdx() const;
    bool IsSelected() const { return SelectedIdx() != uiNONE; }
    void Deselect();
    bool Select(unsigned i);
    void SelectOther(unsigned i, bool forward);
    bool ShowSources() const;
    CStencil* Stencil(unsigned i) const { return i < unsigned(STENCIL_MAX) ? m_Stencils[i].get() : nullptr; }

    // ---- geometry ----
    QPointF GetImagePos(const QPointF& rel) const;
    QPointF GetImagePosRel(const QPointF& point) const;
    float RadiusRelToRadius(float radiusRel) const;
    bool IsStencilEditEnabled() const;
    QRectF GetZoomRect() const;
    QRectF TargetRect() const { return m_TargetRect; }
    QPointF ZoomCenter() const { return m_fZoomCenter; }

    // ---- zoom ----
    float GetZoomFactor() const { return m_fZoom; }
    float GetZoomFactorMax() const;
    void SetZoomFactor(float zoom);
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float strength);
    void Zoom(float factor);

    // ---- editing ----
    // Adds the window's new-stencil template at pos (search, collisions, sorting) and
    // returns the slot it stands in after sorting; with 200 stencils nothing happens and
    // 200 is returned.
    unsigned AddStencil(const QPointF& posRel);
    void DeleteSelected();
    // Moves the selected destination by delta picture pixels, then searches.
    void MoveSelected(const QPointF& deltaPixels);
    bool FindBestMatch(unsigned i);
    void DetectCollisions(unsigned i);
    bool UpdateStencilData(unsigned i, bool sort);
    void SortStencils();

signals:
    void SigUpdate();
    void SigSetNewStencil(bool);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(const QPointF& rfPosRel);
    void OnWheel(int iDelta, const QPoint& rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CalcParam();
    QSize PictureSize() const;
    void StorePointer(const QPoint& position);
    void OnMouseMove(const QPointF& point, const QPointF& posRel, bool pressed);
    QPointF PointerInLabel() const;

    CStencilPainter* m_pOwner;
    float m_fZoom = 1.0f;
    bool m_bPanning = false;
    bool m_bMouseInLabel = false;
    QPointF m_fZoomCenter{0.5, 0.5};
    QPointF m_fAspect{1.0, 1.0};
    QPointF m_fMousePosRel;
    QPointF m_fPanAnchor;
    QRectF m_SourceRect;
    QRectF m_TargetRect;
    CImagePosRel m_MousePos;
    std::vector<std::unique_ptr<CStencil>> m_Stencils;
    SStencilRawData m_RawData;
};

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    static constexpr float fCROSS_SIZE = 6.0f;
    static constexpr float fBORDER = 3.0f;
    static constexpr float fZOOM_RECT_MIN_SIZE = 5.0f;

    CStencilPainterRadarLabel(CStencilPainter* owner, QWidget* parent);

    void Update();
    QPointF GetImagePosRel(const QPoint& point) const;
    QPointF MapToImageAera(const QPointF& p) const;
    QRectF MapToImageAera(const QRectF& r) const;
    QRectF TargetRect() const { return m_TargetRect; }

signals:
    void SigUpdate();
    void SigSetZoomCenter(QPointF);
    void SigWheel(int, QPoint);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CalcParam();

    CStencilPainter* m_pOwner;
    bool m_bDragging = false;
    QRectF m_ContentsRect;
    QRectF m_SourceRect;
    QRectF m_TargetRect;
};
