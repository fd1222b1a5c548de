/*
 * A shape slot keeps its record relative to the picture and turns it into canvas pixels on every
 * query through the canvas's current image frame, so the same record follows the canvas when that
 * frame changes. The canvas forwards mouse events to CGeometry, which moves between idle, hovered,
 * selected, moving and resizing and passes presses, moves and releases on to its CSizeControl; the
 * control hands each call to its eight CSizeHandle objects in kAlignments order. Handles read the
 * shape back through the control's geometry pointer, and a handle's reach depends on the positions
 * its siblings got in their last Update.
 */
#include "gui/painters/geometryslot.h"

#include "gui/kit/GUI_draw.h"
#include "gui/painters/geometryhandover.h"
#include "gui/views/geometrylabel.h"

#include <QMouseEvent>

#include <climits>

namespace
{

// The handles in array order: the corners clockwise from top-left, then the side middles.
constexpr unsigned kAlignments[CSizeControl::kHandleCount] = {3, 6, 12, 9, 1, 2, 4, 8};

}  // namespace

// ---- size handle -------------------------------------------------------------------------

CSizeHandle::CSizeHandle(CSizeControl* control, unsigned alignment) : m_pControl(control), m_uAlignment(alignment)
{
    // Starts hidden, so GetMinHandleDistance skips this handle until the first Update places it.
    Reset();
}

void CSizeHandle::Reset()
{
    m_bVisible = false;
    m_bMouseOver = false;
    m_bActive = false;
    m_Pos = QPoint(0, 0);
    m_DragOffset = QPoint(0, 0);
}

void CSizeHandle::Update()
{
    const CGeometry* g = m_pControl->Geometry();
    // Cleared first so a handle that PlaceHandle no longer offers goes hidden; m_Pos then keeps
    // its old value, which GetPos hides by returning (0, 0).
    m_bVisible = false;
    QPoint pos;
    if (GeometryRules::PlaceHandle(m_uAlignment, GeometryRules::Inclusive(g->GetDimension()),
                                   GeometryRules::Inclusive(g->GetImageFrame()), g->GetCenter(), &pos)) {
        m_Pos = pos;
        m_bVisible = true;
    }
}

int CSizeHandle::GetHitDistance() const
{
    // The reach shrinks as handles crowd together: a constraining distance of 50 gives 50 / 2 - 1
    // = 24, one of 8 gives 3 and is raised to 10, and INT_MAX from an unconstrained handle gives
    // 30.
    return GeometryRules::HitDistance(m_pControl->GetMinHandleDistance(m_uAlignment));
}

bool CSizeHandle::IsHitting(const QPoint& pos) const
{
    // A pointer 3 px right of and 4 px below the handle is at distance 5 and hits with any reach
    // of 5 or more.
    return GeometryRules::TruncatedDistance(pos, m_Pos) <= GetHitDistance();
}

void CSizeHandle::OnMousePressEvent(const QMouseEvent* event)
{
    // The mouse-over flag comes from an earlier move with no button held, so a press only grabs a
    // handle the pointer was already resting on.
    if (!m_bVisible || !m_bMouseOver || !GUI::IsActionButton(event->button()))
        return;
    // Pressing at (105, 50) on a handle at (100, 50) stores (5, 0); later moves subtract it, so
    // the handle position, not the pointer, defines the new radius.
    m_DragOffset = event->position().toPoint() - m_Pos;
    m_bActive = true;
}

void CSizeHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    CGeometry* g = m_pControl->Geometry();
    // Radii are relative to the image frame, so an empty frame leaves nothing to convert.
    if (!m_bVisible || g->GetImageFrame().IsEmpty())
        return;
    const QPoint p = event->position().toPoint() - m_DragOffset;
    // While dragged the radius follows the handle position; otherwise hover is refreshed only with
    // no button held, so a drag elsewhere lights no handle, and it needs the point inside the
    // canvas's frame margin as well as within reach.
    if (m_bActive)
        g->SetRadius(GeometryRules::DragRadius(m_uAlignment, g->GetCenter(), p, g->GetRadius()));
    else if (event->buttons() == Qt::NoButton)
        m_bMouseOver = g->IsHittingFrame(p) && IsHitting(p);
}

void CSizeHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!m_bVisible || !GUI::IsActionButton(event->button()))
        return;
    // Clearing the hover here lets the move the slot replays after a release decide it afresh.
    m_bMouseOver = false;
    m_bActive = false;
    m_DragOffset = QPoint(0, 0);
}

void CSizeHandle::OnLeaveEvent(const QEvent* /*event*/) { m_bMouseOver = false; }

// ---- size control ------------------------------------------------------------------------

CSizeControl::CSizeControl(CGeometry* geometry) : m_pGeometry(geometry)
{
    // The control owns the handles it creates here and deletes them in its destructor; copying is
    // disabled so no two controls share them.
    for (int i = 0; i < kHandleCount; ++i)
        m_pHandles[i] = new CSizeHandle(this, kAlignments[i]);
}

CSizeControl::~CSizeControl()
{
    for (CSizeHandle* handle : m_pHandles)
        delete handle;
}

void CSizeControl::Reset()
{
    for (CSizeHandle* handle : m_pHandles)
        handle->Reset();
}

void CSizeControl::Update()
{
    for (CSizeHandle* handle : m_pHandles)
        handle->Update();
}

void CSizeControl::Draw(QPainter& painter) const
{
    for (const CSizeHandle* handle : m_pHandles)
        handle->Draw(painter);
}

void CSizeControl::OnMousePressEvent(const QMouseEvent* event)
{
    // Every visible handle that was hovered starts its own drag; IsActive then reports whether any
    // of them did.
    for (CSizeHandle* handle : m_pHandles)
        handle->OnMousePressEvent(event);
}

void CSizeControl::OnMouseMoveEvent(const QMouseEvent* event)
{
    for (CSizeHandle* handle : m_pHandles)
        handle->OnMouseMoveEvent(event);
}

void CSizeControl::OnMouseReleaseEvent(const QMouseEvent* event)
{
    for (CSizeHandle* handle : m_pHandles)
        handle->OnMouseReleaseEvent(event);
}

void CSizeControl::OnLeaveEvent(const QEvent* event)
{
    for (CSizeHandle* handle : m_pHandles)
        handle->OnLeaveEvent(event);
}

bool CSizeControl::IsActive() const
{
    for (const CSizeHandle* handle : m_pHandles)
        if (handle->IsActive())
            return true;
    return false;
}

bool CSizeControl::IsMouseOver() const
{
    for (const CSizeHandle* handle : m_pHandles)
        if (handle->IsMouseOver())
            return true;
    return false;
}

int CSizeControl::DetermineMinDistane(int current, unsigned a, unsigned b, const QPoint& p, const QPoint& q) const
{
    return GeometryRules::MinDistance(current, a, b, p, q);
}

int CSizeControl::GetMinHandleDistance(unsigned alignment) const
{
    // INT_MAX stands for no constraint, which HitDistance turns into kHIT_DISTANCE_MAX.
    int minimum = INT_MAX;
    const CSizeHandle* own = nullptr;
    for (const CSizeHandle* handle : m_pHandles)
        if (handle->IsVisible() && handle->GetAlignment() == alignment)
            own = handle;
    if (!own)
        return minimum;
    // The centre carries alignment 0, so it narrows only side middles: left and right by x
    // distance, top and bottom by y; a corner shares neither bit pattern and stays unchanged. A
    // left middle at (100, 200) with the centre at (160, 200) gets 60.
    minimum = DetermineMinDistane(minimum, alignment, 0u, own->GetPos(), m_pGeometry->GetCenter());
    // Each other visible handle narrows the minimum only when it shares this one's row or column
    // bits, e.g. the top-left and top-right corners by their x distance.
    for (const CSizeHandle* other : m_pHandles)
        if (other != own && other->IsVisible())
            minimum = DetermineMinDistane(minimum, alignment, other->GetAlignment(), own->GetPos(), other->GetPos());
    return minimum;
}

// ---- slot --------------------------------------------------------------------------------

CGeometry::CGeometry(CGeometryLabel* label, unsigned slot)
    : QObject(nullptr), m_uSlot(slot), m_pLabel(label), m_pSizeControl(new CSizeControl(this))
{
    Reset();
}

CGeometry::~CGeometry() { delete m_pSizeControl; }

void CGeometry::Reset()
{
    m_iState = eIDLE;
    m_DragOffset = QPoint(0, 0);
    m_Data.Reset();
    m_pSizeControl->Reset();
}

void CGeometry::SetData(const SGeometryData& data) { m_Data = data; }

void CGeometry::CopyData(const CGeometry& other)
{
    // Reset first so the copy starts idle with hidden handles whatever this slot was doing.
    Reset();
    m_Data = other.m_Data;
}

void CGeometry::SetDefaults(bool positive)
{
    Reset();
    m_Data.SetDefaults(positive);
}

void CGeometry::SetDefaultPosition() { m_Data.SetDefaultPosition(); }

void CGeometry::GetData(float* values) const
{
    if (!values)
        return;
    // Unless DisplayMode() is 2 or the slot is not idle, the buffer is left as it was; otherwise
    // the floats go at offset kGeometryFloatsPerSlot × slot, so slot 3 starts at 3 ×
    // kGeometryFloatsPerSlot.
    if (m_pLabel->DisplayMode() != 2 && m_iState == eIDLE)
        return;
    m_Data.ToFloats(values + kGeometryFloatsPerSlot * m_uSlot);
}

void CGeometry::GetData(HDRPositionPicker* picker) const { WriteGeometrySet(picker, m_uSlot, m_Data); }

void CGeometry::SetData(const HDRPositionPicker* picker)
{
    // Reset before reading so no state, drag offset or handle of the previous record survives.
    Reset();
    ReadGeometrySet(picker, m_uSlot, &m_Data);
}

QPoint CGeometry::GetCenter() const { return GeometryRules::Center(m_Data, GetImageFrame()); }

QPoint CGeometry::GetRadius() const { return GeometryRules::Radius(m_Data, GetImageFrame()); }

Helper::SRangedRect<int> CGeometry::GetDimension() const
{
    return GeometryRules::Dimension(m_Data, GetImageFrame());
}

void CGeometry::SetPos(const QPoint& pos) { GeometryRules::SetPos(&m_Data, pos, GetImageFrame()); }

void CGeometry::SetRadius(const QPoint& radius) { GeometryRules::SetRadius(&m_Data, radius, GetImageFrame()); }

void CGeometry::Move(const QPoint& delta)
{
    // Only a plain selection moves; the centre goes through pixels, so the round trip quantises
    // the relative position to the pixel grid.
    if (m_iState == eSELECTED)
        SetPos(GetCenter() + delta);
}

const Helper::SRangedRect<int>& CGeometry::GetFrame() const { return m_pLabel->GetFrame(); }

const Helper::SRangedRect<int>& CGeometry::GetImageFrame() const { return m_pLabel->GetImageFrame(); }

bool CGeometry::IsHittingFrame(const QPoint& pos) const { return m_pLabel->IsHittingFrame(pos); }

int CGeometry::GetMinHandleDistance(unsigned alignment) const
{
    return m_pSizeControl->GetMinHandleDistance(alignment);
}

bool CGeometry::IsHittingCenter(const QPoint& pos) const
{
    // The centre counts only while idle or hovered, so a selected slot's centre never turns it
    // hovered.
    return IsHittingFrame(pos) && IsCenterHitEnabled() && GeometryRules::ReachesCenter(pos, GetCenter());
}

bool CGeometry::IsHittingDimension(const QPoint& pos) const
{
    return GeometryRules::ContainsInclusive(GeometryRules::Inclusive(GetDimension()), pos);
}

bool CGeometry::IsHitting(const QPoint& pos) const
{
    // A hovered handle counts even outside the box, since a handle's reach can extend beyond the
    // box edge.
    return m_pSizeControl->IsMouseOver() || IsHittingDimension(pos);
}

void CGeometry::Select(bool select)
{
    // Only selecting emits SigSelectionChanged; deselecting goes to idle silently.
    if (select) {
        m_iState = eSELECTED;
        emit SigSelectionChanged();
    } else {
        m_iState = eIDLE;
    }
}

void CGeometry::Select()
{
    if (m_iState == eIDLE)
        Select(true);
}

void CGeometry::Deselect()
{
    if (m_iState != eIDLE)
        Select(false);
}

void CGeometry::Resizing(bool on) { m_iState = on ? eRESIZING : eSELECTED; }

void CGeometry::Drag(bool on, const QPoint& pos)
{
    if (on) {
        m_iState = eMOVING;
        // Pressing at (110, 95) on a centre at (100, 100) stores (10, -5); a move to (130, 95)
        // then puts the centre at (120, 100).
        m_DragOffset = pos - GetCenter();
    } else {
        m_iState = eSELECTED;
        m_DragOffset = QPoint(0, 0);
    }
}

void CGeometry::OnMousePressEvent(const QMouseEvent* event, bool force)
{
    if (!IsInUse() || !GUI::IsActionButton(event->button()))
        return;
    const QPoint pos = event->position().toPoint();
    if (m_iState == eHOVERED) {
        // A press on a hovered centre deselects every slot through the canvas, selects this one,
        // then replays the press with force so the same click starts a drag or resize at once,
        // even off the box.
        m_pLabel->DeselectGeometries();
        Select(true);
        OnMousePressEvent(event, true);
    } else if (m_iState == eSELECTED) {
        if (IsHitting(pos) || force) {
            // The handles see the press first; if one became active the slot resizes, otherwise it
            // is dragged by its centre.
            m_pSizeControl->OnMousePressEvent(event);
            if (m_pSizeControl->IsActive())
                Resizing(true);
            else
                Drag(true, pos);
        } else {
            // A press outside the box and the handles drops the selection without a signal.
            Select(false);
        }
    }
}

void CGeometry::OnMouseMoveEvent(const QMouseEvent* event)
{
    if (!IsInUse())
        return;
    const QPoint pos = event->position().toPoint();
    switch (m_iState) {
    case eIDLE:
    case eHOVERED:
        // Hover follows the centre reach only while no button is held, so a drag passing over a
        // centre does not hover it.
        if (event->buttons() == Qt::NoButton)
            m_iState = IsHittingCenter(pos) ? eHOVERED : eIDLE;
        break;
    case eSELECTED:
    case eRESIZING:
        // In both states the handles refresh their hover or, while one is active, resize the
        // shape.
        m_pSizeControl->OnMouseMoveEvent(event);
        break;
    case eMOVING:
        SetPos(pos - m_DragOffset);
        break;
    default:
        break;
    }
}

void CGeometry::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!IsInUse())
        return;
    // Handles go first so their drag ends before the slot's state changes.
    m_pSizeControl->OnMouseReleaseEvent(event);
    const bool left = GUI::IsActionButton(event->button());
    if (left && m_iState == eMOVING) {
        // The state returns to selected before the move is replayed at the release position to
        // refresh hover; the signal comes last so listeners see the finished shape.
        Drag(false);
        OnMouseMoveEvent(event);
        emit SigUpdateGeometry();
    } else if (left && m_iState == eRESIZING) {
        Resizing(false);
        OnMouseMoveEvent(event);
        emit SigUpdateGeometry();
    } else {
        // A release that ends nothing still refreshes hover from its position.
        OnMouseMoveEvent(event);
    }
}

void CGeometry::OnLeaveEvent(const QEvent* event) { m_pSizeControl->OnLeaveEvent(event); }

void CGeometry::Update()
{
    if (IsInUse())
        m_pSizeControl->Update();
}
