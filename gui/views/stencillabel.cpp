/*
 * Lets the user place circular stencils over a picture, where each stencil pairs a destination
 * circle with a source circle, kept as positions relative to the picture and a radius relative to
 * its shorter side. CStencilLabel owns a fixed set of CStencil slots, each with a destination and
 * a source CStencilElement that read and write the stencil's data. The label maps relative
 * positions to widget pixels through m_TargetRect, which CalcParam derives from the zoom factor
 * and zoom centre, so CalcParam must run before any mapping. Mouse events pass from the label to
 * the stencils for hover, selection and dragging; after an edit the label has the engine search
 * place sources marked for best match and re-place sources that now overlap a destination.
 * CStencilPainterRadarLabel shows the whole picture small, outlines the painter's zoom rectangle,
 * and reports clicks and drags as new zoom centres.
 */
#include "gui/views/stencillabel.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "gui/kit/GUI_draw.h"
#include "gui/painters/stencilpainter.h"
#include "kit/helpermath.h"

namespace {

// Builds the one-pixel solid pen for a QRgb value; QColor::fromRgb ignores the alpha byte, so the
// pen is opaque.
QPen SolidPen(unsigned rgb)
{
    return QPen(QBrush(QColor::fromRgb(QRgb(rgb))), 1.0, Qt::SolidLine);
}

// Euclidean distance, used for hover tests against a circle's radius and for the overlap test
// between stencils.
double Distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

// ---- CStencilElement ----------------------------------------------------------------------

void CStencilElement::Reset()
{
    // Clears hover, activity and the grab offset; the position itself lives in the owning
    // stencil's data and is not touched.
    m_bMouseOver = false;
    m_bActive = false;
    m_GrabOffset = QPointF(0.0, 0.0);
}

QPointF CStencilElement::PosRel() const
{
    // Both element kinds read the owning stencil's data; an unknown type gives the origin.
    switch (m_eType) {
    case eDESTINATION:
        return m_pOwner->GetData().fDstPosRel;
    case eSOURCE:
        return m_pOwner->GetData().fSrcPosRel;
    }
    return QPointF(0.0, 0.0);
}

QPointF CStencilElement::Pos() const
{
    // Widget pixels of the element centre, mapped through the label's current target rectangle;
    // (0, 0) while the label has no target.
    return m_pOwner->Owner()->GetImagePos(PosRel());
}

float CStencilElement::Radius() const
{
    // Both elements share the stencil's radius, so the source and destination circles are the same
    // size.
    return m_pOwner->Radius();
}

void CStencilElement::SetPosRel(const QPointF& p)
{
    // Writing the source through the stencil also clears its best-match flag, so dragging a source
    // by hand turns off automatic placement.
    if (m_eType == eDESTINATION)
        m_pOwner->SetDstPosRel(p);
    else if (m_eType == eSOURCE)
        m_pOwner->SetSrcPosRel(p);
}

void CStencilElement::OnMousePress(const QPointF& posRel, bool pressed)
{
    // A press away from the element ends any drag; a press on it with the action button starts a
    // drag and keeps the pointer's offset from the centre, so the element does not jump to the
    // pointer. A press on it without the action button changes nothing.
    if (!m_bMouseOver) {
        m_bActive = false;
        m_GrabOffset = QPointF(0.0, 0.0);
    } else if (pressed) {
        m_bActive = true;
        m_GrabOffset = posRel - PosRel();
    }
}

void CStencilElement::OnMouseMove(const QPointF& point, const QPointF& posRel, bool pressed)
{
    const CStencilLabel* view = m_pOwner->Owner();
    // Hover is tested only where the element can be seen: a destination over the picture, or
    // either element while sources are shown or the stencil is selected; otherwise the flag keeps
    // the value the label cleared before the move.
    const bool onPicture = CImagePosRel(posRel.x(), posRel.y()).IsHittingImage();
    if ((m_eType == eDESTINATION && onPicture) || view->ShowSources() || m_pOwner->IsSelected())
        m_bMouseOver = Distance(point, Pos()) <= Radius();
    // While dragging, the new centre is the pointer minus the grab offset: grabbed 0.01 right of
    // centre, a pointer at 0.40 puts the centre at 0.39. No clamping happens here.
    if (m_bActive && pressed)
        SetPosRel(posRel - m_GrabOffset);
}

QPen CStencilElement::Pen(bool editing) const
{
    return m_pOwner->LinePen(editing);
}

void CStencilElement::OnPaint(QPainter& painter, bool editing) const
{
    painter.setPen(Pen(editing));
    const QPointF centre = Pos();
    // Outside editing, each element is a plain cross at its centre, whatever its type.
    if (!editing) {
        GUI::DrawShadowedCross(painter, centre, fCROSS_SIZE, 2);
        return;
    }
    const QPoint c = centre.toPoint();
    const int r = int(std::lround(Radius()));
    // The destination is a solid circle with the stencil radius rounded to whole pixels.
    if (m_eType == eDESTINATION) {
        GUI::DrawShadowedEllipse(painter, c, r, 2);
        return;
    }
    // The source ring is eight short arcs spaced 45 apart, each spanning 22 and starting 11 before
    // its mark, so the ring is drawn dashed.
    for (int k = 0; k < 8; ++k)
        GUI::DrawShadowedArc(painter, c, r, -11 + 45 * k, 22, 2);
    if (!m_pOwner->GetData().bFindBestMatch) {
        // A source placed by hand: four strokes from the corners halfway to the centre.
        for (const QPoint corner : {QPoint(r, r), QPoint(-r, r), QPoint(r, -r), QPoint(-r, -r)})
            GUI::DrawShadowedLine(painter, QLine(c + corner, c + corner / 2), 2);
    }
}

// ---- CStencil -----------------------------------------------------------------------------

CStencil::CStencil(CStencilLabel* owner)
    : m_pOwner(owner), m_Destination(this, CStencilElement::eDESTINATION),
      m_Source(this, CStencilElement::eSOURCE)
{
    // A slot starts invalid and becomes a stencil only through SetData.
    Reset();
}

// Returns the slot to empty: invalid, default data, and both elements neither hovered nor active.
void CStencil::Reset()
{
    m_bValid = false;
    m_Data.Reset();
    m_Destination.Reset();
    m_Source.Reset();
}

void CStencil::SetData(const SStencilData& data)
{
    // Any data makes the slot valid; clamping is left to Update.
    m_Data = data;
    m_bValid = true;
}

void CStencil::CopyData(const CStencil& other)
{
    // Reset first drops hover and drag state, so a stencil copied into another slot arrives
    // unselected and carries only its data and validity.
    Reset();
    m_Data = other.m_Data;
    m_bValid = other.m_bValid;
}

void CStencil::ClrMouseOver()
{
    m_Destination.ClrMouseOver();
    m_Source.ClrMouseOver();
}

int CStencil::MouseOverElement() const
{
    // The source is reported first, so where both circles are hovered a double click counts as on
    // the source (2); 1 is the destination, 0 neither.
    if (m_Source.IsMouseOver())
        return 2;
    return m_Destination.IsMouseOver() ? 1 : 0;
}

bool CStencil::Select(bool select)
{
    // Invalid slots refuse selection. Selection activates only the destination, and the source is
    // always deactivated, so only a press on the source can make it active.
    if (!m_bValid)
        return false;
    m_Destination.SetActive(select);
    m_Source.SetActive(false);
    return true;
}

bool CStencil::IsSelected() const
{
    return m_bValid && (m_Destination.IsActive() || m_Source.IsActive());
}

void CStencil::Move(const QPointF& deltaRel)
{
    // Shifts only the destination; the source stays put, and the caller clamps with Update
    // afterwards.
    m_Data.fDstPosRel += deltaRel;
}

void CStencil::SetDstPosRel(const QPointF& p)
{
    m_Data.fDstPosRel = p;
}

void CStencil::SetSrcPosRel(const QPointF& p)
{
    m_Data.fSrcPosRel = p;
    // Setting a source position marks it as placed by hand, and from then on FindBestMatch leaves
    // it alone.
    m_Data.bFindBestMatch = false;
}

QPointF CStencil::DstPos() const
{
    return m_pOwner->GetImagePos(m_Data.fDstPosRel);
}

QPointF CStencil::SrcPos() const
{
    return m_pOwner->GetImagePos(m_Data.fSrcPosRel);
}

float CStencil::Radius() const
{
    return m_pOwner->RadiusRelToRadius(m_Data.fRadiusRel);
}

void CStencil::Update()
{
    const CStencilPainter* window = m_pOwner->Owner();
    // The picture size comes from the painter, at least 1 per side, so the divisions below never
    // see zero.
    const double W = std::max(1, window ? window->PictureSize().width() : 0);
    const double H = std::max(1, window ? window->PictureSize().height() : 0);
    // The radius is brought into its allowed range first because the source bounds below depend on
    // it.
    m_Data.fRadiusRel = std::clamp(m_Data.fRadiusRel, SStencilData::fRADIUS_REL_MIN, SStencilData::fRADIUS_REL_MAX);
    const double r = m_Data.fRadiusRel;
    // The destination stays on a picture pixel: for W = 200 the x range is [0, 0.995], the left
    // edge of the last column.
    m_Data.fDstPosRel.setX(std::clamp(m_Data.fDstPosRel.x(), 0.0, (W - 1.0) / W));
    m_Data.fDstPosRel.setY(std::clamp(m_Data.fDstPosRel.y(), 0.0, (H - 1.0) / H));
    // The radius is relative to the shorter side: the source circle stays wholly inside.
    const double rx = H > W ? r : r * H / W;
    // Example: W = 200, H = 100, r = 0.1. The shorter side is 100, so the radius is 10 pixels, rx
    // = 0.05 and ry = 0.1, and the source x lies in [0.05, 0.95] and y in [0.1, 0.9].
    const double ry = H > W ? r * W / H : r;
    m_Data.fSrcPosRel.setX(std::clamp(m_Data.fSrcPosRel.x(), rx, 1.0 - rx));
    m_Data.fSrcPosRel.setY(std::clamp(m_Data.fSrcPosRel.y(), ry, 1.0 - ry));
}

bool CStencil::DetectCollision(const CStencil& other) const
{
    // A collision means this stencil's source circle touches or overlaps the other's destination
    // circle, measured in widget pixels; both slots must be valid.
    return m_bValid && other.m_bValid && Distance(SrcPos(), other.DstPos()) <= double(Radius() + other.Radius());
}

void CStencil::OnMousePress(const QPointF& posRel, bool pressed)
{
    // Each element gets the press only while the label's IsSelected is false, tested separately
    // before each one.
    if (!m_pOwner->IsSelected())
        m_Destination.OnMousePress(posRel, pressed);
    if (!m_pOwner->IsSelected())
        m_Source.OnMousePress(posRel, pressed);
}

void CStencil::OnMouseMove(const QPointF& point, const QPointF& posRel, bool pressed)
{
    // Both elements are hover-tested and both see the drag, but only an active element moves.
    m_Destination.OnMouseMove(point, posRel, pressed);
    m_Source.OnMouseMove(point, posRel, pressed);
}

QPen CStencil::LinePen(bool editing) const
{
    // Highlight colours apply only while editing; outside editing every stencil uses the idle
    // colour.
    if (editing && IsSelected())
        return SolidPen(RGB_SELECTED);
    if (editing && IsMouseOver())
        return SolidPen(RGB_MOUSE_OVER);
    return SolidPen(RGB_IDLE);
}

void CStencil::OnPaint(QPainter& painter, bool editing) const
{
    if (!m_bValid)
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF src = SrcPos(), dst = DstPos();
    // The link line and the source appear only when sources are shown or this stencil is hovered
    // or selected; the destination is always drawn.
    if (m_pOwner->ShowSources() || IsMouseOver() || IsSelected()) {
        QLineF line(src, dst);
        if (editing) {
            // While editing, the link is cut back to the gap between the circles: src (0, 0), dst
            // (100, 0), r = 10 gives (10, 0) to (90, 0). When the circles overlap, span is 0 and
            // the line shrinks to a point on the source rim; coincident centres keep the
            // zero-length line.
            const double r = Radius(), length = line.length();
            if (length > 0.0) {
                const QPointF unit = (dst - src) / length;
                const double span = std::max(0.0, length - 2.0 * r);
                line = QLineF(src + unit * r, src + unit * (r + span));
            }
        }
        painter.setPen(LinePen(editing));
        GUI::DrawShadowedLine(painter, line.toLine(), 2);
        m_Source.OnPaint(painter, editing);
    }
    m_Destination.OnPaint(painter, editing);
}

// ---- CStencilLabel ------------------------------------------------------------------------

CStencilLabel::CStencilLabel(CStencilPainter* owner, QWidget* parent) : GUI::CBaseLabel(parent), m_pOwner(owner)
{
    // Mouse tracking delivers moves without a pressed button, which hover highlighting needs.
    SetBorderSize(fBORDER_SIZE);
    setMouseTracking(true);
    // All STENCIL_MAX slots are created once and reused; validity, not existence, marks a stencil.
    m_Stencils.reserve(STENCIL_MAX);
    for (int i = 0; i < STENCIL_MAX; ++i)
        m_Stencils.push_back(std::make_unique<CStencil>(this));
    Reset();
}

CStencilLabel::~CStencilLabel() = default;

void CStencilLabel::Reset()
{
    // Returns the view to the fitted picture and forgets pointer, pan and raw data; stencils are
    // kept, and Clear empties them.
    m_fZoom = 1.0f;
    m_fZoomCenter = QPointF(0.5, 0.5);
    m_fAspect = QPointF(1.0, 1.0);
    m_fMousePosRel = QPointF();
    m_fPanAnchor = QPointF();
    m_SourceRect = QRectF();
    m_TargetRect = QRectF();
    m_MousePos.Reset();
    m_RawData.Reset();
    m_bPanning = false;
    m_bMouseInLabel = false;
}

void CStencilLabel::Clear()
{
    for (auto& s : m_Stencils)
        s->Reset();
}

void CStencilLabel::Update()
{
    // Geometry comes first, so that drawing and later mapping use the new target rectangle.
    CalcParam();
    for (auto& s : m_Stencils)
        if (s->IsValid())
            s->Update();
    update();
}

QSize CStencilLabel::PictureSize() const
{
    return m_pOwner ? m_pOwner->PictureSize() : QSize();
}

bool CStencilLabel::IsStencilValid(unsigned i) const
{
    return i < unsigned(STENCIL_MAX) && m_Stencils[i]->IsValid();
}

unsigned CStencilLabel::GetNumStencils() const
{
    // Counts valid slots wherever they are.
    return unsigned(std::count_if(m_Stencils.begin(), m_Stencils.end(), [](const auto& s) { return s->IsValid(); }));
}

SStencilData CStencilLabel::GetStencilData(unsigned i) const
{
    if (!IsStencilValid(i))
        return SStencilData();
    return m_Stencils[i]->GetData();
}

void CStencilLabel::SetStencilData(unsigned i, const SStencilData& data)
{
    if (i < unsigned(STENCIL_MAX))
        m_Stencils[i]->SetData(data);
}

const SStencilRawData& CStencilLabel::GetStencilRawData()
{
    // Rebuilt from scratch on each call into the member it returns, so a held reference sees the
    // next call's contents. Valid stencils are packed in slot order with gaps closed, and
    // positions are narrowed to float.
    m_RawData.Reset();
    for (const auto& s : m_Stencils) {
        if (!s->IsValid())
            continue;
        const SStencilData& d = s->GetData();
        const unsigned n = m_RawData.uiCount++;
        m_RawData.fDstX[n] = float(d.fDstPosRel.x());
        m_RawData.fDstY[n] = float(d.fDstPosRel.y());
        m_RawData.fSrcX[n] = float(d.fSrcPosRel.x());
        m_RawData.fSrcY[n] = float(d.fSrcPosRel.y());
        m_RawData.fRadius[n] = d.fRadiusRel;
    }
    return m_RawData;
}

unsigned CStencilLabel::MouseOverIdx() const
{
    // First valid hovered slot, lowest index first; uiNONE when there is none.
    for (unsigned i = 0; i < unsigned(STENCIL_MAX); ++i)
        if (m_Stencils[i]->IsValid() && m_Stencils[i]->IsMouseOver())
            return i;
    return uiNONE;
}

unsigned CStencilLabel::SelectedIdx() const
{
    // Only valid stencils can report selected, so no validity test is needed here.
    for (unsigned i = 0; i < unsigned(STENCIL_MAX); ++i)
        if (m_Stencils[i]->IsSelected())
            return i;
    return uiNONE;
}

void CStencilLabel::Deselect()
{
    for (auto& s : m_Stencils)
        s->Select(false);
}

bool CStencilLabel::Select(unsigned i)
{
    // Everything is deselected first, so this way at most one stencil is selected. A failed select
    // (slot out of range or invalid) leaves none selected.
    Deselect();
    return i < unsigned(STENCIL_MAX) && m_Stencils[i]->Select(true);
}

void CStencilLabel::SelectOther(unsigned i, bool forward)
{
    // Steps from i in the chosen direction with wrap-around, trying each slot once and selecting
    // the first valid one. Starting from uiNONE (as -1), forward begins at slot 0, and i = 0
    // backward tries STENCIL_MAX - 1 first. If no slot is valid, nothing ends up selected.
    int next = int(i == uiNONE ? -1 : int(i));
    for (int step = 0; step < STENCIL_MAX; ++step) {
        next += forward ? 1 : -1;
        if (next > STENCIL_MAX - 1)
            next = 0;
        if (next < 0)
            next = STENCIL_MAX - 1;
        if (Select(unsigned(next)))
            return;
    }
}

bool CStencilLabel::ShowSources() const
{
    return m_pOwner && m_pOwner->ShowSources();
}

// ---- geometry -----------------------------------------------------------------------------

void CStencilLabel::CalcParam()
{
    // Both rectangles stay empty unless contents, picture and zoom are all usable; other methods
    // treat an empty target as nothing shown.
    m_SourceRect = QRectF();
    m_TargetRect = QRectF();
    const QRectF C = fSafeContentsRect();
    const QSize picture = PictureSize();
    if (C.isEmpty() || picture.isEmpty() || !(m_fZoom > 0.0f))
        return;
    m_SourceRect = QRectF(0.0, 0.0, picture.width(), picture.height());
    // fitted is the picture scaled to the contents by Helper::MathAdjustAspect; m_fAspect holds
    // contents over fitted per axis and scales pan distances in mouseMoveEvent.
    const QSizeF fitted = Helper::MathAdjustAspect(C.size(), QSizeF(picture));
    m_fAspect = QPointF(C.width() / fitted.width(), C.height() / fitted.height());
    const QSizeF target = fitted * double(m_fZoom);
    // On an axis where the zoomed picture is larger than the contents, the centre is clamped so
    // the picture still covers the contents; otherwise it is centred. Example: contents 400,
    // target 800 give half = 0.25, so the centre stays in [0.25, 0.75], and at 0.25 the picture's
    // left edge meets the contents' left edge.
    auto range = [](double contents, double target, double* centre) {
        if (contents - target < 0.0) {
            const double half = 0.5 * contents / target;
            *centre = std::clamp(*centre, half, 1.0 - half);
        } else {
            *centre = 0.5;
        }
    };
    double cx = m_fZoomCenter.x(), cy = m_fZoomCenter.y();
    range(C.width(), target.width(), &cx);
    range(C.height(), target.height(), &cy);
    m_fZoomCenter = QPointF(cx, cy);
    // The relative point at the zoom centre lands at the middle of the contents: x = C.x + C.w / 2
    // - target.w * cx.
    m_TargetRect = QRectF(C.x() + 0.5 * C.width() - target.width() * cx,
                          C.y() + 0.5 * C.height() - target.height() * cy, target.width(), target.height());
}

QPointF CStencilLabel::GetImagePos(const QPointF& rel) const
{
    // Relative picture coordinates to widget pixels through the target rectangle; (0, 0) when
    // nothing is shown.
    if (m_TargetRect.isEmpty())
        return QPointF(0.0, 0.0);
    return QPointF(float(m_TargetRect.x() + m_TargetRect.width() * rel.x()),
                   float(m_TargetRect.y() + m_TargetRect.height() * rel.y()));
}

QPointF CStencilLabel::GetImagePosRel(const QPointF& point) const
{
    // The inverse mapping; (-1, -1) when nothing is shown, which lies off the picture. The point
    // is first clamped to the contents size, and results outside [0, 1] mean the point is beside
    // the picture.
    if (fSafeContentsRect().isEmpty() || m_TargetRect.isEmpty())
        return QPointF(-1.0, -1.0);
    const QRectF contents = fContentsRect();
    const double x = std::clamp(point.x(), 0.0, contents.width());
    const double y = std::clamp(point.y(), 0.0, contents.height());
    return QPointF((x - m_TargetRect.x()) / m_TargetRect.width(), (y - m_TargetRect.y()) / m_TargetRect.height());
}

float CStencilLabel::RadiusRelToRadius(float radiusRel) const
{
    if (m_TargetRect.isEmpty())
        return 0.0f;
    // Radii are relative to the shorter side of the shown picture: r = 0.05 on an 800 x 600 target
    // gives 30 pixels.
    return radiusRel * float(std::min(m_TargetRect.width(), m_TargetRect.height()));
}

bool CStencilLabel::IsStencilEditEnabled() const
{
    // Editing is allowed only when even the smallest permitted stencil is at least fRADIUS_MIN
    // pixels on screen, so at low zoom on a large picture only viewing remains.
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

QRectF CStencilLabel::GetZoomRect() const
{
    const QRectF C = fSafeContentsRect();
    if (C.isEmpty() || m_TargetRect.isEmpty())
        return QRectF();
    // Per axis, a non-negative offset d means the picture is centred inside the contents, so the
    // whole axis is visible and the span works out to 1. A negative offset gives the hidden part
    // as the start. Example: contents 400, target 800 at offset -200 give start 0.25 and span 0.5.
    auto axis = [](double d, double contents, double target, double* start, double* span) {
        if (d >= 0.0) {
            *start = 0.0;
            *span = (contents - 2.0 * d) / target;
        } else {
            *start = -d / target;
            *span = contents / target;
        }
    };
    double x, w, y, h;
    axis(m_TargetRect.x() - C.x(), C.width(), m_TargetRect.width(), &x, &w);
    axis(m_TargetRect.y() - C.y(), C.height(), m_TargetRect.height(), &y, &h);
    return QRectF(x, y, w, h);
}

// ---- zoom ---------------------------------------------------------------------------------

float CStencilLabel::GetZoomFactorMax() const
{
    const QRectF C = fSafeContentsRect();
    const QSize picture = PictureSize();
    if (picture.isEmpty() || C.isEmpty())
        return 1.0f;
    // The cap is fZOOM_MAX times the picture-to-contents ratio on the larger axis, and never below
    // 1.
    return std::max({1.0f, float(fZOOM_MAX * picture.width() / C.width()), float(fZOOM_MAX * picture.height() / C.height())});
}

void CStencilLabel::SetZoomFactor(float zoom)
{
    // Zoom stays between the fitted view (1) and that cap; CalcParam must run afterwards for the
    // new factor to take effect.
    m_fZoom = std::clamp(zoom, 1.0f, GetZoomFactorMax());
}

float CStencilLabel::CalcEnableZoomFactor() const
{
    const QRectF C = fSafeContentsRect();
    const QSize picture = PictureSize();
    if (picture.isEmpty() || C.isEmpty())
        return 1.0f;
    const QSizeF fitted = Helper::MathAdjustAspect(C.size(), QSizeF(picture));
    // The zoom at which the smallest stencil reaches fRADIUS_MIN pixels (6 / 0.009).
    return std::max(1.0f, float(666.6667 / std::min(fitted.width(), fitted.height())));
}

void CStencilLabel::SetInitialZoom()
{
    const float e = CalcEnableZoomFactor();
    // Starts 10% past the editing threshold so editing is already possible, or at the fitted view
    // when no zoom is needed.
    SetZoomFactor(e > 1.0f ? e * 1.1f : 1.0f);
    CalcParam();
}

float CStencilLabel::GetZoomStrengthRel() const
{
    const float maximum = GetZoomFactorMax();
    if (!(maximum > 1.0f))
        return 0.0f;
    const float base = std::log(fZOOM_DELTA);
    // The logarithm base cancels, so this is log(zoom) / log(max): max 16 with zoom 4 gives 0.5.
    // It is 0 when no zoom is possible.
    return std::clamp((std::log(m_fZoom) / base) / (std::log(maximum) / base), 0.0f, 1.0f);
}

void CStencilLabel::SetZoomStrengthRel(float strength)
{
    const float base = std::log(fZOOM_DELTA);
    // The inverse: fZOOM_DELTA raised to strength * log(max) / log(fZOOM_DELTA) equals
    // max^strength, so 0.5 with max 16 asks for zoom 4 before the clamp.
    SetZoomFactor(std::pow(fZOOM_DELTA, strength * std::log(GetZoomFactorMax()) / base));
    CalcParam();
}

void CStencilLabel::Zoom(float factor)
{
    SetZoomFactor(factor * m_fZoom);
    CalcParam();
}

void CStencilLabel::OnWheel(int iDelta, const QPoint& rPos)
{
    // A zero delta counts as zooming in. The pointer is stored after zooming so the picture
    // position under it uses the new geometry, and falling below the editing threshold ends
    // new-stencil mode.
    Zoom(iDelta >= 0 ? fZOOM_DELTA : 0.9090909f);
    StorePointer(rPos);
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn()
{
    // Button or key zoom uses the cursor's current position in this label.
    OnWheel(1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnZoomOut()
{
    OnWheel(-1, mapFromGlobal(QCursor::pos()));
}

void CStencilLabel::OnSetZoomCenter(const QPointF& rfPosRel)
{
    // Taken as given; CalcParam clamps it the next time it runs.
    m_fZoomCenter = rfPosRel;
    emit SigUpdate();
}

// ---- automatic source ---------------------------------------------------------------------

bool CStencilLabel::FindBestMatch(unsigned i)
{
    if (!IsStencilValid(i) || !m_pOwner)
        return false;
    CStencil& s = *m_Stencils[i];
    // Only sources marked for best match are searched; a hand-placed source is left alone and
    // reports false.
    if (!s.GetData().bFindBestMatch)
        return false;
    const QSize picture = PictureSize();
    const unsigned short* untouched = m_pOwner->Picture();
    const SStencilRawData& raw = GetStencilRawData();
    // The raw list holds the valid stencils in slot order: slot i is entry i while the
    // slots have no gaps.
    if (!untouched || i >= raw.uiCount)
        return false;
    // The search writes into this stencil's own data, given all valid stencils, this one's index
    // and the untouched picture. A new pixmap is requested whatever the result, and only return
    // code 0 counts as success.
    const int rc = StencilSearchSource(&s.Data(), raw, i, picture.width(), picture.height(), untouched);
    emit SigCreatePixmap();
    return rc == 0;
}

void CStencilLabel::DetectCollisions(unsigned i)
{
    if (!IsStencilValid(i))
        return;
    // Each other stencil whose source now overlaps stencil i's destination has its source searched
    // again; hand-placed ones stay put because FindBestMatch ignores them.
    for (unsigned j = 0; j < unsigned(STENCIL_MAX); ++j)
        if (j != i && m_Stencils[j]->DetectCollision(*m_Stencils[i]))
            FindBestMatch(j);
}

bool CStencilLabel::UpdateStencilData(unsigned i, bool sort)
{
    if (!IsStencilValid(i))
        return false;
    // Own source first, then the sources it displaced, then the optional reorder that can move
    // stencils between slots.
    FindBestMatch(i);
    DetectCollisions(i);
    if (sort)
        SortStencils();
    return true;
}

void CStencilLabel::SortStencils()
{
    // A selection-style pass moves larger radii toward lower slots by swapping the owning
    // pointers, so each CStencil keeps its hover and selection state as it changes slot; invalid
    // slots are neither moved nor filled. Example: radii 0.02, 0.05, 0.03 end as 0.05, 0.03, 0.02.
    for (int i = 0; i < STENCIL_MAX - 1; ++i) {
        if (!m_Stencils[i]->IsValid())
            continue;
        for (int j = i + 1; j < STENCIL_MAX; ++j)
            if (m_Stencils[j]->IsValid() &&
                m_Stencils[j]->GetData().fRadiusRel > m_Stencils[i]->GetData().fRadiusRel)
                std::swap(m_Stencils[i], m_Stencils[j]);
    }
}

// ---- editing ------------------------------------------------------------------------------

unsigned CStencilLabel::AddStencil(const QPointF& posRel)
{
    // With n valid stencils the new one goes into slot n; when all slots are taken the returned
    // count is not below STENCIL_MAX.
    const unsigned n = GetNumStencils();
    if (n >= unsigned(STENCIL_MAX) || !m_pOwner)
        return n;
    SStencilData data = m_pOwner->NewStencilTemplate();
    data.fDstPosRel = posRel;
    CStencil* added = m_Stencils[n].get();
    added->Reset();
    added->SetData(data);
    // Clamping comes before the search, so the engine sees a permitted radius and positions.
    added->Update();
    UpdateStencilData(n, true);
    // Sorting may have moved the new stencil, so its slot is found again by pointer.
    for (unsigned i = 0; i < unsigned(STENCIL_MAX); ++i)
        if (m_Stencils[i].get() == added)
            return i;
    return n;
}

void CStencilLabel::DeleteSelected()
{
    const unsigned s = SelectedIdx();
    if (s == uiNONE)
        return;
    // Later stencils shift down one slot by copying data, which closes the gap and clears their
    // hover and drag state. The last slot is then emptied, and the previous stencil, or by
    // wrap-around the last valid one, is selected.
    for (unsigned i = s; i + 1 < unsigned(STENCIL_MAX); ++i)
        m_Stencils[i]->CopyData(*m_Stencils[i + 1]);
    m_Stencils[STENCIL_MAX - 1]->Reset();
    SelectOther(s, false);
    emit SigCreatePixmap();
}

void CStencilLabel::MoveSelected(const QPointF& deltaPixels)
{
    const unsigned s = SelectedIdx();
    const QSize picture = PictureSize();
    if (s == uiNONE || picture.isEmpty())
        return;
    // Pixels become relative by picture size: 10 pixels on a 200-wide picture is 0.05.
    m_Stencils[s]->Move(QPointF(deltaPixels.x() / picture.width(), deltaPixels.y() / picture.height()));
    m_Stencils[s]->Update();
    // Re-searched without sorting, so the selected stencil keeps its slot.
    UpdateStencilData(s, false);
}

// ---- pointer ------------------------------------------------------------------------------

QPointF CStencilLabel::PointerInLabel() const
{
    const QRectF contents = fContentsRect();
    // m_fMousePosRel is relative to the label contents, so this gives contents pixels.
    return QPointF(m_fMousePosRel.x() * contents.width(), m_fMousePosRel.y() * contents.height());
}

void CStencilLabel::StorePointer(const QPoint& position)
{
    // Both forms are kept: relative to the label for panning, and relative to the picture for
    // stencils.
    m_fMousePosRel = MousePosToRel(position);
    m_MousePos = GetImagePosRel(PointerInLabel());
}

void CStencilLabel::OnMouseMove(const QPointF& point, const QPointF& posRel, bool pressed)
{
    // Hover is rebuilt on each move. The selected stencil goes first so its drag follows the
    // pointer. Slots are then tested from the last down, and testing stops at the first hovered
    // one, so at most one unselected stencil is hovered. After sorting, smaller stencils sit in
    // higher slots and win over larger ones around them.
    for (auto& s : m_Stencils)
        s->ClrMouseOver();
    const unsigned selected = SelectedIdx();
    if (selected != uiNONE)
        m_Stencils[selected]->OnMouseMove(point, posRel, pressed);
    for (int i = STENCIL_MAX - 1; i >= 0; --i) {
        CStencil& s = *m_Stencils[i];
        if (!s.IsValid())
            continue;
        if (unsigned(i) != selected)
            s.OnMouseMove(point, posRel, pressed);
        if (s.IsMouseOver())
            break;
    }
}

void CStencilLabel::mousePressEvent(QMouseEvent* event)
{
    StorePointer(event->pos());
    const bool action = GUI::IsActionButton(event->button());
    const QPointF point = PointerInLabel();
    const QPointF pos = m_MousePos.ToPointF();
    // Each press starts with no selection; a press on a stencil then activates it again through
    // its elements.
    Deselect();
    const unsigned over = MouseOverIdx();
    // In new-stencil mode, a click on the picture leaves that mode. With editing possible and the
    // action button, it adds a stencil and replays a move and a press at once, so the new stencil
    // is hovered and can be dragged straight away.
    if (m_MousePos.IsHittingImage() && m_pOwner && m_pOwner->IsNewStencilMode()) {
        emit SigSetNewStencil(false);
        if (IsStencilEditEnabled() && action) {
            const unsigned slot = AddStencil(pos);
            if (slot < unsigned(STENCIL_MAX)) {
                OnMouseMove(point, pos, true);
                m_Stencils[slot]->OnMousePress(pos, true);
            }
        }
    } else if (over != uiNONE && IsStencilEditEnabled()) {
        // A press on a hovered stencil goes to its elements; the action flag decides whether it
        // starts a drag.
        m_Stencils[over]->OnMousePress(pos, action);
    } else if (action) {
        // Anywhere else, the action button starts panning from the current label-relative pointer.
        m_bPanning = true;
        m_fPanAnchor = m_fMousePosRel;
    }
    emit SigUpdate();
}

void CStencilLabel::mouseMoveEvent(QMouseEvent* event)
{
    StorePointer(event->pos());
    if (m_bPanning && m_fZoom > 0.0f) {
        // The centre moves against the pointer by its label-relative distance times aspect over
        // zoom. At zoom 2 with aspect 1, moving 0.1 of the label to the right moves the centre
        // 0.05 left, so the picture follows the pointer. The anchor then moves along, so each step
        // uses only the new delta.
        m_fZoomCenter -= QPointF((m_fMousePosRel.x() - m_fPanAnchor.x()) * m_fAspect.x() / m_fZoom,
                                 (m_fMousePosRel.y() - m_fPanAnchor.y()) * m_fAspect.y() / m_fZoom);
        m_fPanAnchor = m_fMousePosRel;
    } else if (IsStencilEditEnabled()) {
        OnMouseMove(PointerInLabel(), m_MousePos.ToPointF(), GUI::IsActionButtonPressed(event->buttons()));
    }
    emit SigUpdate();
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent*)
{
    // Ending an edit, as opposed to a pan, re-searches the selected stencil's source and asks for
    // a new pixmap.
    if (!m_bPanning) {
        const unsigned selected = SelectedIdx();
        if (selected != uiNONE)
            UpdateStencilData(selected, false);
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_fPanAnchor = QPointF(0.0, 0.0);
    emit SigUpdate();
}

void CStencilLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    const unsigned over = MouseOverIdx();
    // Away from stencils, or with editing off, a double click returns to the fitted view. On a
    // source element it asks the painter to toggle best match; on a destination it does nothing.
    if (!IsStencilEditEnabled() || over == uiNONE) {
        SetZoomFactor(1.0f);
        CalcParam();
        emit SigUpdate();
        return;
    }
    if (m_Stencils[over]->MouseOverElement() == 2)
        emit SigToggleBestMatch();
}

void CStencilLabel::wheelEvent(QWheelEvent* event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
}

void CStencilLabel::enterEvent(QEnterEvent*)
{
    m_bMouseInLabel = true;
    emit SigUpdate();
}

void CStencilLabel::leaveEvent(QEvent*)
{
    m_bMouseInLabel = false;
    emit SigUpdate();
}

void CStencilLabel::paintEvent(QPaintEvent*)
{
    const QRectF C = fSafeContentsRect();
    const QPixmap pixmap = m_pOwner ? m_pOwner->GetPixmap(0) : QPixmap();
    if (pixmap.isNull() || C.isEmpty() || m_TargetRect.isEmpty() || m_SourceRect.isEmpty())
        return;
    QPainter painter(this);
    // Source composition makes the background fill replace the pixels; SourceOver is restored
    // before the overlays.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(fContentsRect(), BackgroundColor());
    DrawBorder(painter);
    painter.setClipRect(C);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(m_TargetRect, pixmap, m_SourceRect);
    // Stencils and the preview appear only while the painter reports the mouse inside.
    if (!m_pOwner->IsMouseInside())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(C.intersected(m_TargetRect));
    const bool editing = IsStencilEditEnabled();
    // Three passes draw idle stencils, then hovered ones, then selected ones, so the highlighted
    // stencils end up on top.
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& s : m_Stencils) {
            if (!s->IsValid())
                continue;
            const int kind = s->IsSelected() ? 2 : s->IsMouseOver() ? 1 : 0;
            if (kind == pass)
                s->OnPaint(painter, editing);
        }
    // In new-stencil mode, a preview circle with the template radius follows the pointer while it
    // is over the picture.
    if (m_pOwner->IsNewStencilMode() && m_bMouseInLabel && m_MousePos.IsHittingImage()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(SolidPen(CStencil::RGB_NEW));
        const QPointF centre = GetImagePos(m_MousePos.ToPointF());
        GUI::DrawShadowedEllipse(painter, centre.toPoint(),
                                 int(std::lround(RadiusRelToRadius(m_pOwner->NewStencilTemplate().fRadiusRel))), 2);
    }
}

// ---- CStencilPainterRadarLabel ------------------------------------------------------------

CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter* owner, QWidget* parent)
    : GUI::CBaseLabel(parent), m_pOwner(owner)
{
    setMouseTracking(true);
}

void CStencilPainterRadarLabel::Update()
{
    CalcParam();
    update();
}

void CStencilPainterRadarLabel::CalcParam()
{
    // The picture is fitted into the contents less fBORDER on every side and then centred; an
    // empty room leaves the target empty, and nothing is drawn.
    m_ContentsRect = fContentsRect();
    m_SourceRect = QRectF();
    m_TargetRect = QRectF();
    const QSize picture = m_pOwner ? m_pOwner->PictureSize() : QSize();
    if (picture.isEmpty() || m_ContentsRect.isEmpty())
        return;
    m_SourceRect = QRectF(0.0, 0.0, picture.width(), picture.height());
    const QSizeF room = m_ContentsRect.size() - QSizeF(2.0 * fBORDER, 2.0 * fBORDER);
    if (room.isEmpty())
        return;
    const QSizeF target = Helper::MathAdjustAspect(room, QSizeF(picture));
    m_TargetRect = QRectF(0.5 * std::max(0.0, m_ContentsRect.width() - target.width()),
                          0.5 * std::max(0.0, m_ContentsRect.height() - target.height()), target.width(),
                          target.height());
}

QPointF CStencilPainterRadarLabel::GetImagePosRel(const QPoint& point) const
{
    // The same clamped inverse mapping as in the main label, here against the radar's fitted
    // picture; (-1, -1) without one.
    if (m_TargetRect.isEmpty())
        return QPointF(-1.0, -1.0);
    const double x = std::clamp(double(point.x()), 0.0, m_ContentsRect.width());
    const double y = std::clamp(double(point.y()), 0.0, m_ContentsRect.height());
    return QPointF((x - m_TargetRect.x()) / m_TargetRect.width(), (y - m_TargetRect.y()) / m_TargetRect.height());
}

QPointF CStencilPainterRadarLabel::MapToImageAera(const QPointF& p) const
{
    // Relative picture coordinates to radar widget pixels.
    return QPointF(m_TargetRect.x() + m_TargetRect.width() * p.x(), m_TargetRect.y() + m_TargetRect.height() * p.y());
}

QRectF CStencilPainterRadarLabel::MapToImageAera(const QRectF& r) const
{
    // A relative rectangle, such as the zoom rectangle, mapped through its two corners.
    return QRectF(MapToImageAera(r.topLeft()), MapToImageAera(r.bottomRight()));
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent* event)
{
    // Press and drag both send the picture point under the pointer as the new zoom centre; a
    // pointer beside the picture gives values outside [0, 1].
    m_bDragging = true;
    emit SigSetZoomCenter(GetImagePosRel(event->pos()));
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging)
        emit SigSetZoomCenter(GetImagePosRel(event->pos()));
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent* event)
{
    // Wheel turns are forwarded with their position in this label's coordinates.
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pixmap = m_pOwner ? m_pOwner->GetPixmap(1) : QPixmap();
    if (pixmap.isNull() || m_ContentsRect.isEmpty() || m_TargetRect.isEmpty() || m_SourceRect.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_ContentsRect, BackgroundColor());
    painter.drawPixmap(m_TargetRect, pixmap, m_SourceRect);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(Qt::white, 1.0, Qt::SolidLine));
    QRectF zoom = MapToImageAera(m_pOwner->GetZoomRect());
    zoom.setWidth(zoom.width() - 1.0);
    zoom.setHeight(zoom.height() - 1.0);
    // An outline too small to read is replaced by a cross at its centre; at the fitted view the
    // outline covers the whole radar picture.
    if (zoom.width() >= fZOOM_RECT_MIN_SIZE && zoom.height() >= fZOOM_RECT_MIN_SIZE)
        painter.drawRect(zoom);
    else
        GUI::DrawCross(painter, zoom.center(), fCROSS_SIZE);
}
