/*
 * Models the crop rectangle drawn over the image, its nine drag handles, and the label widget that
 * hosts them. CCropLabel receives Qt mouse, leave and shortcut events and forwards them to
 * CCropSelection. While no handle is active the selection passes these events to every handle for
 * hover and press tracking; once one is active it moves or resizes the selection inside the image
 * frame. Coordinates are inclusive pixel positions in the label, and the aspect ratio is read from
 * the shared CCropWindow::s_Cropata record. A frame is accepted only while the selection's frame
 * is empty, so Reset must come before a new frame.
 */
#include "gui/windows/cropselection.h"

#include "gui/kit/GUI_draw.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/windows/cropwindow.h"
#include "kit/helpermath.h"
#include "model/croprecord.h"

#include <QMouseEvent>
#include <QShortcut>
#include <QSignalMapper>
#include <QSizePolicy>

#include <cmath>

using Helper::MathClamp;
using Helper::MathMax;
using Helper::MathMin;
using Helper::MathRound;

namespace
{

// Handle table: alignment of handle i.
constexpr unsigned kHandleAlignment[CCropSelection::kHandleCount] = {
    CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_TOP,
    CCropHandle::eALIGN_TOP | CCropHandle::eALIGN_RIGHT,
    CCropHandle::eALIGN_RIGHT | CCropHandle::eALIGN_BOTTOM,
    CCropHandle::eALIGN_LEFT | CCropHandle::eALIGN_BOTTOM,
    CCropHandle::eALIGN_TOP,
    CCropHandle::eALIGN_BOTTOM,
    CCropHandle::eALIGN_LEFT,
    CCropHandle::eALIGN_RIGHT,
    CCropHandle::eALIGN_CENTER};

// Handles 0 to 3 are the corners, in the order of kHandleAlignment and of the positions set in
// Update.
bool IsCorner(unsigned index) { return index < 4; }

}  // namespace

// ---- handle ----------------------------------------------------------------------------

CCropHandle::CCropHandle(CCropSelection* selection) : m_pSelection(selection) {}

void CCropHandle::Reset()
{
    m_bEnabled = false;
    m_bHovered = false;
    m_bActive = false;
    m_Pos = QPoint(0, 0);
    m_Offset = QPoint(0, 0);
}

// The hit radius is three handle sizes: with a handle size of 3, a point within 9 pixels of the
// handle's position counts.
int CCropHandle::HitDistance() const { return 3 * m_pSelection->HandleSize(); }

bool CCropHandle::IsHitting(const QPoint& pos) const
{
    // The centre handle has no spot of its own. It hits anywhere inside the selection, which
    // requires HasSelection.
    if (m_uAlignment == eALIGN_CENTER)
        return m_pSelection->IsHitting(pos);
    const float dx = static_cast<float>(pos.x() - m_Pos.x());
    const float dy = static_cast<float>(pos.y() - m_Pos.y());
    return std::sqrt(dx * dx + dy * dy) <= static_cast<float>(HitDistance());
}

void CCropHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    // Hover is recomputed only with no button held and no drag running, so it stays frozen for the
    // whole of a drag.
    if (!m_bEnabled || m_bActive || event->buttons() != Qt::NoButton)
        return;
    m_bHovered = IsHitting(event->position().toPoint());
}

void CCropHandle::OnMousePressEvent(const QMouseEvent* event)
{
    if (!m_bEnabled || !m_bHovered || !GUI::IsActionButton(event->button()))
        return;
    // The grab offset is subtracted from later cursor positions so the handle does not jump under
    // the cursor.
    m_Offset = event->position().toPoint() - m_Pos;
    m_bActive = true;
}

void CCropHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!m_bEnabled || !GUI::IsActionButton(event->button()))
        return;
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint(0, 0);
    // After clearing, hover is recomputed at the release position, so a handle still under the
    // cursor lights up again when no other button is held.
    OnMouseMoveEvent(event);
}

void CCropHandle::OnLeaveEvent(const QEvent* /*event*/)
{
    if (!m_bEnabled)
        return;
    m_bHovered = false;
    m_bActive = false;
    m_Offset = QPoint(0, 0);
}

// ---- selection -------------------------------------------------------------------------

CCropSelection::CCropSelection(CCropLabel* label) : m_pLabel(label)
{
    for (unsigned i = 0; i < kHandleCount; ++i) {
        m_pHandles[i] = new CCropHandle(this);
        m_pHandles[i]->SetAlignment(kHandleAlignment[i]);
    }
}

CCropSelection::~CCropSelection()
{
    for (CCropHandle* handle : m_pHandles)
        delete handle;
}

int CCropSelection::HandleSize() const { return m_pLabel->HandleSize(); }

const SCropData& CCropSelection::Data() const { return *m_pLabel->GetCropData(); }

void CCropSelection::Reset()
{
    // Both ratio bounds go back to 1.0 and all rectangles become empty. FrameEmpty is then true,
    // so SetFrame accepts the next frame.
    m_fSmallestRatio = 1.0f;
    m_fLargestRatio = 1.0f;
    m_iSpiralOrientation = -1;
    m_Frame = Helper::SRangedRect<int>();
    m_DefaultSelection = Helper::SRangedRect<int>();
    m_Selection = Helper::SRangedRect<int>();
    m_HorizontalLines.clear();
    m_VerticalLines.clear();
    for (CCropHandle* handle : m_pHandles) {
        handle->Reset();
    }
}

void CCropSelection::SetFrame(const Helper::SRangedRect<int>& frame)
{
    // Ignored while a frame is set. Right and bottom are moved in by one to become inclusive pixel
    // positions, and the selection starts as the default one for the current aspect.
    if (!FrameEmpty())
        return;
    m_Frame = frame;
    m_Frame.SetRight(frame.Right() - 1);
    m_Frame.SetBottom(frame.Bottom() - 1);
    m_Frame.InheritRange();

    m_DefaultSelection = GetDefaultSelection(m_Frame);
    m_Selection.CopyRange(m_DefaultSelection);
    m_Selection.Set(m_DefaultSelection.Left(), m_DefaultSelection.Top(), m_DefaultSelection.Right(),
                    m_DefaultSelection.Bottom());

    // Ratio bounds for the A:B fields come from the minimum selection size. For an 800 x 600 frame
    // and SizeMin 30, smallest = 30/600 = 0.05 and largest = 800/30 ≈ 26.7. Both use the frame as
    // passed in, before the one-pixel reduction.
    const float sizeMin = static_cast<float>(SizeMin());
    m_fSmallestRatio = frame.Height() > 0 ? sizeMin / static_cast<float>(frame.Height()) : 1.0f;
    m_fLargestRatio = static_cast<float>(frame.Width()) / sizeMin;
}

// Returns the largest rectangle of the stored ratio r that fits the frame, centred in it; r <= 0
// returns the whole frame. For W 800, H 600 and r 1, W/H = 1.33 >= 1, so w = h = 600 and the
// rectangle starts 100 pixels right of the frame's left edge.
Helper::SRangedRect<int> CCropSelection::GetDefaultSelection(const Helper::SRangedRect<int>& frame) const
{
    const float r = Data().fAspectRatio;
    if (r <= 0.0f)
        return frame;
    const float W = static_cast<float>(frame.Width());
    const float H = static_cast<float>(frame.Height());
    float w, h;
    if (H > 0.0f && W / H >= r) {
        w = H * r;
        h = H;
    } else {
        w = W;
        h = W / r;
    }
    const float offX = MathMax<float>((W - w) * 0.5f, 0.0f);
    const float offY = MathMax<float>((H - h) * 0.5f, 0.0f);
    Helper::SRangedRect<int> result;
    result.CopyRange(frame);
    const float left = static_cast<float>(frame.Left());
    const float top = static_cast<float>(frame.Top());
    result.Set(MathRound(left + offX), MathRound(top + offY), MathRound(left + w + offX),
               MathRound(top + h + offY));
    return result;
}

bool CCropSelection::HasDefaultSelection() const
{
    return !FrameEmpty() && m_Selection == m_DefaultSelection;
}

bool CCropSelection::HasSelection() const
{
    if (FrameEmpty())
        return false;
    // With the fixed A:B ratio, a selection counts only when it differs from the default one.
    // Otherwise it counts only when it differs from the whole frame.
    if (Data().aspectRatio.Get() == CAspectRatio::eRATIO_FREE_AB_FIXED)
        return m_Selection != m_DefaultSelection;
    return m_Selection != m_Frame;
}

bool CCropSelection::IsHitting(const QPoint& p) const
{
    return HasSelection() && m_Selection.Left() <= p.x() && p.x() <= m_Selection.Right() &&
           m_Selection.Top() <= p.y() && p.y() <= m_Selection.Bottom();
}

// Returns kNoHandle when nothing is being dragged; callers test the result against kHandleCount.
unsigned CCropSelection::GetActiveHandle() const
{
    for (unsigned i = 0; i < kHandleCount; ++i) {
        if (m_pHandles[i]->IsActive())
            return i;
    }
    return kNoHandle;
}

// A positive fAspectRatio locks the aspect.
bool CCropSelection::KeepAspect() const { return Data().fAspectRatio > 0.0f; }

// Places the handles at the corners, edge midpoints and centre, matching kHandleAlignment. Corners
// are enabled only in free mode and only when both sides reach SizeMin. Top and bottom need enough
// height, left and right need enough width, and the centre handle is always enabled.
void CCropSelection::Update()
{
    if (FrameEmpty())
        return;
    const int l = m_Selection.Left(), t = m_Selection.Top();
    const int r = m_Selection.Right(), b = m_Selection.Bottom();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const QPoint positions[kHandleCount] = {QPoint(l, t),  QPoint(r, t),  QPoint(r, b),
                                            QPoint(l, b),  QPoint(cx, t), QPoint(cx, b),
                                            QPoint(l, cy), QPoint(r, cy), QPoint(cx, cy)};
    const int w = m_Selection.Width(), h = m_Selection.Height();
    const int min = SizeMin();
    const bool lock = KeepAspect();
    const bool wide = w >= min, high = h >= min;
    for (unsigned i = 0; i < kHandleCount; ++i)
        m_pHandles[i]->SetPos(positions[i]);
    for (unsigned i = 0; i < 4; ++i)
        m_pHandles[i]->SetEnable(wide && high && !lock);
    m_pHandles[4]->SetEnable(high);
    m_pHandles[5]->SetEnable(high);
    m_pHandles[6]->SetEnable(wide);
    m_pHandles[7]->SetEnable(wide);
    m_pHandles[8]->SetEnable(true);
}

void CCropSelection::OnMouseMoveEvent(const QMouseEvent* event)
{
    if (FrameEmpty())
        return;
    const unsigned k = GetActiveHandle();
    // With no handle active, the event only updates hover on every handle.
    if (k >= kHandleCount) {
        for (CCropHandle* handle : m_pHandles)
            handle->OnMouseMoveEvent(event);
        return;
    }
    const CCropHandle* handle = m_pHandles[k];
    // The cursor position minus the grab offset, kept inside the frame.
    QPoint p = event->position().toPoint() - handle->GetOffset();
    p.setX(MathClamp(p.x(), m_Frame.Left(), m_Frame.Right()));
    p.setY(MathClamp(p.y(), m_Frame.Top(), m_Frame.Bottom()));

    const unsigned align = handle->GetAlignment();
    if (align & CCropHandle::eALIGN_CENTER) {
        // For the centre handle, the selection moves by the handle's displacement.
        OnMoveSelection(p - handle->GetPos());
        return;
    }

    const int min = SizeMin();
    // These limits keep the selection at least SizeMin wide and high: with right at 500 and
    // SizeMin 30, the left edge can go no further than 470.
    const int maxLeft = MathClamp(m_Selection.Right() - min, m_Frame.Left(), m_Frame.Right());
    const int maxTop = MathClamp(m_Selection.Bottom() - min, m_Frame.Top(), m_Frame.Bottom());
    const int minRight = MathClamp(m_Selection.Left() + min, m_Frame.Left(), m_Frame.Right());
    const int minBottom = MathClamp(m_Selection.Top() + min, m_Frame.Top(), m_Frame.Bottom());

    // Free mode: each side named in the handle's alignment follows the cursor, so a corner moves
    // two sides.
    if (!KeepAspect()) {
        if (align & CCropHandle::eALIGN_LEFT)
            m_Selection.SetLeft(MathClamp(p.x(), m_Frame.Left(), maxLeft));
        if (align & CCropHandle::eALIGN_TOP)
            m_Selection.SetTop(MathClamp(p.y(), m_Frame.Top(), maxTop));
        if (align & CCropHandle::eALIGN_RIGHT)
            m_Selection.SetRight(MathClamp(p.x(), minRight, m_Frame.Right()));
        if (align & CCropHandle::eALIGN_BOTTOM)
            m_Selection.SetBottom(MathClamp(p.y(), minBottom, m_Frame.Bottom()));
        return;
    }

    // Locked mode ignores corner handles, which Update also disables in that mode.
    if (IsCorner(k))
        return;
    QRect rect = m_Selection;
    const auto side = static_cast<CCropHandle::EAlignment>(align);
    switch (side) {
    case CCropHandle::eALIGN_LEFT:
        rect.setLeft(p.x());
        break;
    case CCropHandle::eALIGN_TOP:
        rect.setTop(p.y());
        break;
    case CCropHandle::eALIGN_RIGHT:
        rect.setRight(p.x());
        break;
    case CCropHandle::eALIGN_BOTTOM:
        rect.setBottom(p.y());
        break;
    default:
        return;
    }
    // The moved edge fixes one dimension, AdjustAspectOnEdge derives the other around the
    // selection's centre, and then every side is clamped by the same limits.
    if (AdjustAspectOnEdge(side, rect)) {
        m_Selection.SetLeft(MathClamp(rect.left(), m_Frame.Left(), maxLeft));
        m_Selection.SetTop(MathClamp(rect.top(), m_Frame.Top(), maxTop));
        m_Selection.SetRight(MathClamp(rect.right(), minRight, m_Frame.Right()));
        m_Selection.SetBottom(MathClamp(rect.bottom(), minBottom, m_Frame.Bottom()));
    }
}

void CCropSelection::OnMousePressEvent(const QMouseEvent* event)
{
    if (FrameEmpty())
        return;
    for (CCropHandle* handle : m_pHandles)
        handle->OnMousePressEvent(event);
}

void CCropSelection::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (FrameEmpty())
        return;
    for (CCropHandle* handle : m_pHandles)
        handle->OnMouseReleaseEvent(event);
}

void CCropSelection::OnLeaveEvent(const QEvent* event)
{
    if (FrameEmpty())
        return;
    for (CCropHandle* handle : m_pHandles)
        handle->OnLeaveEvent(event);
}

// Rebuilds rect around the current selection centre for ratio r, keeping the side opposite the
// moved edge. For a left or right edge with r 2 and width 401, half = round(401/4) = 100. The
// height then spans cy-100 to cy+100 (201 rows), and the width becomes round(201*2) = 402,
// measured from the fixed side. half is clamped between half of SizeMin and the room from the
// centre to the nearer frame edge.
bool CCropSelection::AdjustAspectOnEdge(CCropHandle::EAlignment side, QRect& rect) const
{
    const float r = Data().fAspectRatio;
    if (r <= 0.0f)
        return false;
    const int cx = (m_Selection.Left() + m_Selection.Right()) / 2;
    const int cy = (m_Selection.Top() + m_Selection.Bottom()) / 2;
    const int halfMin = SizeMin() / 2;
    switch (side) {
    case CCropHandle::eALIGN_LEFT:
    case CCropHandle::eALIGN_RIGHT: {
        const int width = rect.right() - rect.left() + 1;
        const int half = MathClamp(MathRound(static_cast<float>(width) / (2.0f * r)), halfMin,
                                   MathMin(m_Frame.Bottom() - cy, cy - m_Frame.Top()));
        rect.setTop(cy - half);
        rect.setBottom(cy + half);
        const int g = MathRound(static_cast<float>(2 * half + 1) * r);
        if (side == CCropHandle::eALIGN_LEFT)
            rect.setLeft(rect.right() - g);
        else
            rect.setRight(rect.left() + g);
        return true;
    }
    case CCropHandle::eALIGN_TOP:
    case CCropHandle::eALIGN_BOTTOM: {
        const int height = rect.bottom() - rect.top() + 1;
        const int half = MathClamp(MathRound(0.5f * r * static_cast<float>(height)), halfMin,
                                   MathMin(m_Frame.Right() - cx, cx - m_Frame.Left()));
        rect.setLeft(cx - half);
        rect.setRight(cx + half);
        const int g = MathRound(static_cast<float>(2 * half + 1) / r);
        if (side == CCropHandle::eALIGN_TOP)
            rect.setTop(rect.bottom() - g);
        else
            rect.setBottom(rect.top() + g);
        return true;
    }
    default:
        return false;
    }
}

// Moves the selection without resizing it. Left and top are clamped first and right and bottom
// after, so the latter win when both apply. Example: frame right at 799, selection 700..780 and
// delta +50. Right would become 830, so it is set to 799 and left to 719.
void CCropSelection::OnMoveSelection(const QPoint& delta)
{
    if (delta.isNull() || m_Selection.IsEmpty() || FrameEmpty())
        return;
    const int width = m_Selection.Right() - m_Selection.Left();
    const int height = m_Selection.Bottom() - m_Selection.Top();
    int left = m_Selection.Left() + delta.x();
    int right;
    if (left < m_Frame.Left()) {
        left = m_Frame.Left();
        right = left + width;
    } else {
        right = m_Selection.Right() + delta.x();
    }
    int top = m_Selection.Top() + delta.y();
    int bottom;
    if (top < m_Frame.Top()) {
        top = m_Frame.Top();
        bottom = top + height;
    } else {
        bottom = m_Selection.Bottom() + delta.y();
    }
    if (right > m_Frame.Right()) {
        right = m_Frame.Right();
        left = right - width;
    }
    if (bottom > m_Frame.Bottom()) {
        bottom = m_Frame.Bottom();
        top = bottom - height;
    }
    m_Selection.Set(left, top, right, bottom);
}

// Returns the selection as fractions of the frame size: a left edge at 200 in an 800-wide frame
// starting at 0 gives 0.25. Without a selection the result is the whole 0..1 square.
Helper::SRangedRectRel CCropSelection::GetRel() const
{
    Helper::SRangedRectRel rel;
    rel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const int W = m_Frame.Width(), H = m_Frame.Height();
    if (!HasSelection() || W <= 0 || H <= 0)
        return rel;
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    rel.Set(static_cast<float>(MathMax(m_Selection.Left() - m_Frame.Left(), 0)) / fw,
            static_cast<float>(MathMax(m_Selection.Top() - m_Frame.Top(), 0)) / fh,
            static_cast<float>(MathMax(m_Selection.Right() - m_Frame.Left(), 0)) / fw,
            static_cast<float>(MathMax(m_Selection.Bottom() - m_Frame.Top(), 0)) / fh);
    return rel;
}

// Inverse of GetRel, rounding to whole pixels. It does nothing while the frame has no area.
void CCropSelection::SetRel(const Helper::SRangedRectRel& rel)
{
    const int W = m_Frame.Width(), H = m_Frame.Height();
    if (W <= 0 || H <= 0)
        return;
    const float fw = static_cast<float>(W), fh = static_cast<float>(H);
    m_Selection.Set(m_Frame.Left() + MathRound(rel.Left() * fw), m_Frame.Top() + MathRound(rel.Top() * fh),
                    m_Frame.Left() + MathRound(rel.Right() * fw),
                    m_Frame.Top() + MathRound(rel.Bottom() * fh));
}

// ---- label -----------------------------------------------------------------------------

CCropLabel::CCropLabel(CCropWindow* window)
    : GUI::CBaseLabel(window), m_pWindow(window), m_pSelection(new CCropSelection(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse tracking delivers moves without a button held, which hover detection needs.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    Reset();
}

CCropLabel::~CCropLabel() { delete m_pSelection; }

// Every label reads the single shared record.
const SCropData* CCropLabel::GetCropData() const { return &CCropWindow::s_Cropata; }

const CAspectRatio& CCropLabel::AspectRatio() const { return CCropWindow::s_Cropata.aspectRatio; }

// Falls back to a handle size of 3 when there is no window.
int CCropLabel::HandleSize() const { return m_pWindow ? m_pWindow->HandleSize() : 3; }

bool CCropLabel::HasSelection() const { return m_pSelection->HasSelection(); }

bool CCropLabel::HasDefaultSelection() const { return m_pSelection->HasDefaultSelection(); }

void CCropLabel::Update() { m_pSelection->Update(); }

// Empties the selection and the image frame, so SetImageFrameRel can set a new frame.
void CCropLabel::Reset()
{
    m_pSelection->Reset();
    m_ImageFrame = Helper::SRangedRect<int>();
}

// The frame is rel applied to the label area inside the border. SetFrame ignores it unless the
// selection was reset first.
void CCropLabel::SetImageFrameRel(const Helper::SRangedRectRel& rel)
{
    const int b = BorderSize();
    Helper::SRangedRect<int> area;
    area.SetRange(Helper::SRange<int>(b, width() - b), Helper::SRange<int>(b, height() - b));
    area.Maximise();
    m_ImageFrame = Helper::CombineRects(area, rel);
    m_pSelection->SetFrame(m_ImageFrame);
}

bool CCropLabel::HasPixmap() const { return !pixmap().isNull(); }

// Events reach the selection only while an image is shown, but the base class still receives every
// event.
void CCropLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->OnMousePressEvent(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->OnMouseReleaseEvent(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click inside the selection resets it, which also empties its frame. Mouse input is
    // then ignored until a new frame is set.
    if (HasPixmap() && m_pSelection->IsHitting(event->position().toPoint())) {
        m_pSelection->Reset();
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->OnMouseMoveEvent(event);
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        m_pSelection->OnLeaveEvent(event);
        emit SigUpdate(3);
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCropLabel::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("CropWindow"));
    auto* mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CCropLabel::OnMoveSelection);
    static const char* const kNames[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // Three modifier levels times four directions give codes 4*m+j, from 0 to 11. Shortcuts the
    // helper does not create are skipped, and auto-repeat is off, so each press moves once.
    for (int m = 0; m < 3; ++m) {
        for (int j = 0; j < 4; ++j) {
            QShortcut* shortcut = helper->CreateShortcut(
                this, QString::fromLatin1(kNames[j]), static_cast<CShortcutHelper::EModifier>(m));
            if (!shortcut)
                continue;
            shortcut->setContext(Qt::WindowShortcut);
            shortcut->setAutoRepeat(false);
            mapper->setMapping(shortcut, 4 * m + j);
            connect(shortcut, &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
    }
}

// The modifier level picks a step of 1, 5 or 10, and code % 4 picks the direction. Code 6 is level
// 1 with moveUp, which moves the selection by (0, -5).
void CCropLabel::OnMoveSelection(int code)
{
    static const int kStep[3] = {1, 5, 10};
    if (code < 0 || code > 11)
        return;
    if (HasPixmap()) {
        const int step = kStep[code / 4];
        static const QPoint kDirection[4] = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)};
        m_pSelection->OnMoveSelection(kDirection[code % 4] * step);
    }
    // An update is requested even when no image is shown.
    emit SigUpdate(0);
}
