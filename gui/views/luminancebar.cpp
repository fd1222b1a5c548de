/*
 * Implements the luminance threshold bar. Each handle stores a relative position and turns it into
 * a pixel x through its owner's gradient rectangle. The label owns both handles and passes mouse
 * events to them only once a ramp pixmap is shown; after each one it emits SigUpdate so listeners
 * can repaint or re-read the thresholds. Update renders the ramp into the label's own buffer
 * through the engine call and installs it as the pixmap; paintEvent then draws the ramp, the two
 * default-position marker lines, a frame and, while enabled, the handles.
 */
#include "gui/views/luminancebar.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <cstdlib>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_draw.h"
#include "gui/views/comparedivider.h"
#include "kit/helpermath.h"
#include "runtime/hdrpixmapcreator.h"

namespace
{

// Hatch phase of the ramp.
constexpr int kHatchPhase = 2;

}  // namespace

// ---- CLuminanceHandle -------------------------------------------------------------------

CLuminanceHandle::CLuminanceHandle(CLuminanceLabel* owner) : m_pOwner(owner)
{
    Reset();
}

void CLuminanceHandle::Reset()
{
    m_bHover = false;
    m_bDrag = false;
    m_iDragOffset = 0;
    m_Position = 0.0f;
}

int CLuminanceHandle::GetPos() const
{
    return m_pOwner->GetPos(m_Position);
}

bool CLuminanceHandle::IsHitting(int x) const
{
    return std::abs(x - GetPos()) <= kHitDistance;
}

// Hover is frozen during a drag, so a fast drag that leaves the hit distance keeps the handle
// highlighted.
void CLuminanceHandle::OnMouseMove(int x, bool updateHover)
{
    if (!m_bDrag && updateHover)
        m_bHover = IsHitting(x);
}

void CLuminanceHandle::OnMouseMoveEvent(const QMouseEvent* event)
{
    // updateHover is true only when no button is held, so moving with a pressed button never
    // starts hovering the other handle.
    OnMouseMove(event->position().toPoint().x(), event->buttons() == Qt::NoButton);
}

void CLuminanceHandle::OnMousePressEvent(const QMouseEvent* event)
{
    // A press grabs the handle only if it was already hovered. The offset keeps the grip at the
    // same point under the pointer instead of jumping to it: handle at x 50, press at 46, offset
    // 4.
    if (!m_bHover || !GUI::IsActionButton(event->button()))
        return;
    m_iDragOffset = GetPos() - event->position().toPoint().x();
    m_bDrag = true;
}

void CLuminanceHandle::OnMouseReleaseEvent(const QMouseEvent* event)
{
    if (!GUI::IsActionButton(event->button()))
        return;
    // State is cleared first, then hover is recomputed at the release x, so the handle stays
    // highlighted if the pointer is still on it.
    m_bHover = false;
    m_bDrag = false;
    m_iDragOffset = 0;
    OnMouseMove(event->position().toPoint().x(), true);
}

void CLuminanceHandle::OnLeaveEvent(const QEvent*)
{
    m_bHover = false;
    m_bDrag = false;
    m_iDragOffset = 0;
}

void CLuminanceHandle::OnPaint(QPainter& painter) const
{
    painter.save();
    const QRect gradient = m_pOwner->GetGradientRect();
    const int x = GetPos();
    painter.setPen(QPen(m_bHover ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
    painter.drawLine(x, gradient.top(), x, gradient.bottom());
    DrawGrip(painter, QPoint(x, gradient.bottom()));
    painter.restore();
}

void CLuminanceHandle::DrawGrip(QPainter& painter, const QPoint& p) const
{
    painter.save();
    painter.setPen(QPen(CompareLineColor(m_bHover ? 1 : 0), 1, Qt::SolidLine));
    painter.setBrush(QBrush(CompareLineColor(m_bHover ? 2 : 1), Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Apex at p, base 8 px below and 8 px wide; this fits in the 11 px strip that GetGradientRect
    // leaves under the ramp.
    const QPoint left(p.x() - 4, p.y() + 8), right(p.x() + 4, p.y() + 8);
    QPolygon triangle;
    triangle << p << left << right;
    painter.drawPolygon(triangle, Qt::OddEvenFill);
    painter.drawLine(p, left);
    painter.drawLine(p, right);
    painter.drawLine(right, left);
    painter.restore();
}

// ---- CLuminanceLabel --------------------------------------------------------------------

const float CLuminanceLabel::pfHANDLE_DEFAULT_POS[2] = {1.0f / 22.0f, 21.0f / 22.0f};

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    m_pHandles[0] = new CLuminanceHandle(this);
    m_pHandles[1] = new CLuminanceHandle(this);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAttribute(Qt::WA_MouseTracking, true);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel()
{
    delete m_pHandles[0];
    delete m_pHandles[1];
    m_Buffer.Destroy();
}

void CLuminanceLabel::Reset()
{
    for (unsigned int i = 0; i < 2; ++i)
    {
        m_pHandles[i]->Reset();
        m_pHandles[i]->SetPosRel(pfHANDLE_DEFAULT_POS[i]);
    }
}

void CLuminanceLabel::Update(unsigned int modeIndex)
{
    const QRect gradient = GetGradientRect();
    const int w = gradient.width(), h = gradient.height();
    if (w <= 0 || h <= 0)
        return;
    // One 32-bit word per ramp pixel. If the engine call fails, the previous pixmap stays.
    m_Buffer.tCreate(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (!RZ_UI_previewCompareViewBarLumMode(w, h, m_Buffer.GetData(), static_cast<int>(modeIndex), kHatchPhase,
                                            GetPosRel(0), GetPosRel(1)))
        return;
    // The image points into m_Buffer with a row pitch of 4 * w bytes, so m_Buffer must stay
    // unchanged while the image is in use.
    QImage image(reinterpret_cast<const uchar*>(m_Buffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

float CLuminanceLabel::GetPosRel(unsigned int index) const
{
    return index < 2 ? m_pHandles[index]->GetPosRel() : 0.0f;
}

void CLuminanceLabel::SetHandlePos(unsigned int index, float value)
{
    if (!m_pHandles[0] || !m_pHandles[1] || index > 1)
        return;
    value = Helper::MathClamp(value, 0.0f, 1.0f);
    CLuminanceHandle* moved = m_pHandles[index];
    CLuminanceHandle* other = m_pHandles[1 - index];
    moved->SetPosRel(value);
    // Moving handle 0 pushes handle 1 up to at least value + 0.05, capped at 1. For example,
    // handle 0 at 0.93 with handle 1 at 0.95 makes handle 1 0.98. Moving handle 1 pushes handle 0
    // down the same way.
    if (index == 0)
        other->SetPosRel(Helper::MathMax(other->GetPosRel(), Helper::MathMin(value + fHANDLE_MIN_DIST_REL, 1.0f)));
    else
        other->SetPosRel(Helper::MathMin(other->GetPosRel(), Helper::MathMax(value - fHANDLE_MIN_DIST_REL, 0.0f)));
}

int CLuminanceLabel::GetPos(Helper::SRangedValueRel value) const
{
    const QRect gradient = GetGradientRect();
    const int l = gradient.left(), r = gradient.right();
    // Maps 0..1 onto l..r + 1, then clamps so that 1 lands on r. With l 4 and r 95 (92 columns),
    // 0.5 gives 4 + 46 = 50.
    const int x = Helper::MathRound(static_cast<float>(l) + static_cast<float>(r + 1 - l) * value);
    return Helper::MathClamp(x, l, r);
}

Helper::SRangedValueRel CLuminanceLabel::GetXPosRel(int x) const
{
    const QRect gradient = GetGradientRect();
    const int l = gradient.left(), r = gradient.right();
    // An empty rectangle gives 0 instead of dividing by zero.
    if (r + 1 - l <= 0)
        return Helper::SRangedValueRel(0.0f);
    // Inverse of GetPos: x 50 with l 4 and r 95 gives 46 / 92 = 0.5.
    return Helper::SRangedValueRel(static_cast<float>(Helper::MathClamp(x, l, r) - l) / static_cast<float>(r + 1 - l));
}

QRect CLuminanceLabel::GetGradientRect() const
{
    return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12));
}

unsigned int CLuminanceLabel::GetMouseOverHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_pHandles[i]->IsHovered())
            return i;
    // -1 as unsigned is the largest value, which callers reject with their "<= 1" test.
    return static_cast<unsigned int>(-1);
}

unsigned int CLuminanceLabel::GetActiveHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_pHandles[i]->IsDragging())
            return i;
    return static_cast<unsigned int>(-1);
}

QColor CLuminanceLabel::AdjustColor(const QColor& color) const
{
    return isEnabled() ? color : color.darker(255);
}

bool CLuminanceLabel::HasPixmap() const
{
    const QPixmap current = pixmap();
    return GUI::IsPixmapValid(&current);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    // Without a ramp the handles ignore the mouse; the base handler runs in either case.
    if (HasPixmap())
    {
        // Both handles see the press; only a hovered one starts dragging.
        m_pHandles[0]->OnMousePressEvent(event);
        m_pHandles[1]->OnMousePressEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        m_pHandles[0]->OnMouseReleaseEvent(event);
        m_pHandles[1]->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        const unsigned int h = GetMouseOverHandle();
        if (h <= 1)
        {
            // A double click sends the hovered handle back to its default, which may push the
            // other one through SetHandlePos.
            SetHandlePos(h, pfHANDLE_DEFAULT_POS[h]);
            emit SigUpdate();
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap())
    {
        const unsigned int a = GetActiveHandle();
        if (a <= 1)
        {
            // Adding the drag offset keeps the grip under the pointer. The clamp leaves room for
            // the other handle: handle 0 stays at or below 0.95, handle 1 at or above 0.05.
            const float value = GetXPosRel(event->position().toPoint().x() + m_pHandles[a]->GetDragOffset());
            if (a == 0)
                SetHandlePos(0, Helper::MathClamp(value, 0.0f, 1.0f - fHANDLE_MIN_DIST_REL));
            else
                SetHandlePos(1, Helper::MathClamp(value, fHANDLE_MIN_DIST_REL, 1.0f));
        }
        else
        {
            // Without a drag both handles update hover. Both can be hovered when they are within 8
            // px of the pointer; GetMouseOverHandle then picks handle 0.
            m_pHandles[0]->OnMouseMoveEvent(event);
            m_pHandles[1]->OnMouseMoveEvent(event);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap())
    {
        m_pHandles[0]->OnLeaveEvent(event);
        m_pHandles[1]->OnLeaveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    // Source mode replaces the pixels instead of blending with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect gradient = GetGradientRect();
    painter.drawPixmap(gradient, pixmap());
    if (isEnabled())
    {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        // Reference lines at the default thresholds; they do not move with the handles.
        const int low = GetPos(pfHANDLE_DEFAULT_POS[0]);
        painter.drawLine(low, gradient.top(), low, gradient.bottom());
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        const int high = GetPos(pfHANDLE_DEFAULT_POS[1]);
        painter.drawLine(high, gradient.top(), high, gradient.bottom());
    }
    painter.setPen(QPen(AdjustColor(CompareLineColor(1)), 1));
    painter.setBrush(Qt::NoBrush);
    // A 1 px outline extends one pixel past its rectangle's right and bottom, so shrinking by one
    // keeps the frame on the ramp's last column and row.
    painter.drawRect(QRect(gradient.topLeft(), QPoint(gradient.right() - 1, gradient.bottom() - 1)));
    if (isEnabled())
    {
        // Handles are drawn last so they lie over the frame.
        m_pHandles[0]->OnPaint(painter);
        m_pHandles[1]->OnPaint(painter);
    }
}
