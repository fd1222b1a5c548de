// One of the geometry painter's 32 shape slots on its canvas (CGeometry) with its eight
// size handles (CSizeControl, CSizeHandle). A slot turns its relative record into canvas
// pixels through the canvas's image frame, follows the mouse from idle over hovered to
// selected, moving and resizing, and draws its overlay: a pulsing centre with a plus or
// minus sign, the dashed bounding box, dotted lines from the centre to the sides and the
// handles. The pixel rules live in gui/painters/geometryrules.h. GUI thread only.
#pragma once

#include "gui/painters/geometryrules.h"
#include "model/geometryshape.h"

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QPoint>

class CGeometry;
class CGeometryLabel;
class CSizeControl;
class HDRPositionPicker;
class QEvent;
class QMouseEvent;

// One size handle: a corner or a side middle of the bounding box. Plain class.
class CSizeHandle
{
public:
    CSizeHandle(CSizeControl* control, unsigned alignment);

    // Hidden, no mouse over, not active, position and drag offset (0, 0).
    void Reset();
    bool IsActive() const { return m_bVisible && m_bActive; }
    bool IsMouseOver() const { return m_bVisible && m_bMouseOver; }
    bool IsVisible() const { return m_bVisible; }
    // The alignment while visible, else 0.
    unsigned GetAlignment() const { return m_bVisible ? m_uAlignment : 0u; }
    // The position while visible, else (0, 0).
    QPoint GetPos() const { return m_bVisible ? m_Pos : QPoint(0, 0); }
    // Places the handle on the shape's box and decides whether it is offered.
    void Update();
    // How far from its position the handle takes the pointer.
    int GetHitDistance() const;
    bool IsHitting(const QPoint& pos) const;

    // Press: starts a drag on a visible handle under the mouse with the left button.
    void OnMousePressEvent(const QMouseEvent* event);
    // Move: while dragged sizes the shape symmetrically about its centre; otherwise, with
    // no button held, updates the mouse over.
    void OnMouseMoveEvent(const QMouseEvent* event);
    // Release with the left button ends the drag and the mouse over.
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);

    void Draw(QPainter& painter) const;
    void DrawCorner(QPainter& painter, int sx, int sy) const;
    void DrawSide(QPainter& painter, bool horizontal) const;

private:
    CSizeControl* m_pControl;
    unsigned m_uAlignment;
    bool m_bVisible = false;
    bool m_bMouseOver = false;
    bool m_bActive = false;
    QPoint m_Pos;
    QPoint m_DragOffset;  // pointer minus position at the press
};

// The eight handles of a slot: corners 3, 6, 12, 9, then side middles 1, 2, 4, 8. Every
// operation goes to the handles in that order. Plain class.
class CSizeControl
{
public:
    static constexpr int kHandleCount = 8;

    explicit CSizeControl(CGeometry* geometry);
    ~CSizeControl();
    CSizeControl(const CSizeControl&) = delete;
    CSizeControl& operator=(const CSizeControl&) = delete;

    CGeometry* Geometry() const { return m_pGeometry; }
    CSizeHandle* Handle(int index) const { return index >= 0 && index < kHandleCount ? m_pHandles[index] : nullptr; }

    void Reset();
    void Update();
    void Draw(QPainter& painter) const;
    void OnMousePressEvent(const QMouseEvent* event);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    bool IsActive() const;
    bool IsMouseOver() const;
    // The nearest distance that constrains the visible handle of the alignment: to the
    // centre and to the other visible handles of its row and column (GeometryRules::
    // MinDistance); the largest int when nothing constrains it or it is hidden.
    int GetMinHandleDistance(unsigned alignment) const;
    int DetermineMinDistane(int current, unsigned a, unsigned b, const QPoint& p, const QPoint& q) const;

private:
    CGeometry* m_pGeometry;
    CSizeHandle* m_pHandles[kHandleCount];
};

class CGeometry : public QObject
{
    Q_OBJECT
public:
    enum EGeometryState
    {
        eIDLE = 0,      // not selected; the centre pulses
        eHOVERED = 1,   // not selected, the pointer reaches the centre
        eSELECTED = 2,  // selected; handles shown
        eMOVING = 3,    // selected, dragged by its centre
        eRESIZING = 4   // selected, sized by a handle
    };

    CGeometry(CGeometryLabel* label, unsigned slot);
    ~CGeometry() override;

    unsigned Slot() const { return m_uSlot; }
    CGeometryLabel* Label() const { return m_pLabel; }
    int State() const { return m_iState; }
    QPoint DragOffset() const { return m_DragOffset; }
    CSizeControl* SizeControl() const { return m_pSizeControl; }

    // ---- data ----
    // State idle, no drag offset, record and handles reset.
    void Reset();
    bool IsInUse() const { return m_Data.IsInUse(); }
    const SGeometryData& GetData() const { return m_Data; }
    // Takes type and values; state, drag offset and handles stay.
    void SetData(const SGeometryData& data);
    // Reset, then type and values of other.
    void CopyData(const CGeometry& other);
    // Reset, then a new positive or negative shape (Part of SGeometryData::SetDefaults).
    void SetDefaults(bool positive);
    // The centre of the picture; nothing else changes.
    void SetDefaultPosition();
    // The canvas preview form: the 8 floats at values + 8 x slot, only while the display
    // mode shows all shapes or this one is hovered or selected; nothing for null.
    void GetData(float* values) const;
    // Writes the slot's geometry set into the picker whatever the display; nothing for null.
    void GetData(HDRPositionPicker* picker) const;
    // Reset, then reads the slot's geometry set (a null picker leaves the slot empty).
    void SetData(const HDRPositionPicker* picker);

    // ---- geometry ----
    QPoint GetCenter() const;
    QPoint GetRadius() const;
    Helper::SRangedRect<int> GetDimension() const;
    void SetPos(const QPoint& pos);
    void SetRadius(const QPoint& radius);
    // Moves the centre by delta; only while selected (not while dragged or sized).
    void Move(const QPoint& delta);
    const Helper::SRangedRect<int>& GetFrame() const;
    const Helper::SRangedRect<int>& GetImageFrame() const;
    bool IsHittingFrame(const QPoint& pos) const;
    int GetMinHandleDistance(unsigned alignment) const;

    // ---- hit tests ----
    bool IsCenterHitEnabled() const { return m_iState == eIDLE || m_iState == eHOVERED; }
    bool IsHittingCenter(const QPoint& pos) const;
    bool IsHittingDimension(const QPoint& pos) const;
    bool IsHitting(const QPoint& pos) const;

    // ---- state ----
    // true: selected with SigSelectionChanged; false: idle without a signal.
    void Select(bool select);
    // Selects only an idle slot.
    void Select();
    void Deselect();
    bool IsSelected() const { return m_iState >= eSELECTED; }
    void Resizing(bool on);
    void Drag(bool on, const QPoint& pos = QPoint());

    // ---- events from the canvas ----
    void OnMousePressEvent(const QMouseEvent* event, bool force);
    void OnMouseMoveEvent(const QMouseEvent* event);
    void OnMouseReleaseEvent(const QMouseEvent* event);
    void OnLeaveEvent(const QEvent* event);
    // Places the handles of a slot in use.
    void Update();
    // Draws the overlay of a slot in use while the painter window shows the shapes.
    void OnPaint(QPainter& painter);

    // ---- drawing ----
    void DrawBoundery(QPainter& painter) const;
    void DrawDimension(QPainter& painter) const;
    void DrawCenter(QPainter& painter) const;
    void DrawSizeControls(QPainter& painter) const;
    QColor GetColor() const;
    QColor GetLineColor() const;
    QPainter::CompositionMode GetLineCompositionMode(const QPainter& painter) const;

signals:
    // A move or a resize has ended.
    void SigUpdateGeometry();
    // The shape has become selected.
    void SigSelectionChanged();

private:
    unsigned m_uSlot;
    CGeometryLabel* m_pLabel;
    int m_iState = eIDLE;
    QPoint m_DragOffset;
    CSizeControl* m_pSizeControl;
    SGeometryData m_Data;
};
