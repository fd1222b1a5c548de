/*
 * Turns the painter's picture into a screen image, places it in the contents rect by a zoom factor
 * and a relative centre, and draws it with the selected mask, the pick overlay and the brush
 * outline. CalcParam must run after every change of picture, zoom or centre, because mapping,
 * drawing, partial repaints and the emitted zoom area all read the painting rect and offsets it
 * sets. Mouse events map widget points to picture pixels, start and end the painter's draw, pick,
 * pick-mask and fill blocks, and pan the view. Changes go out as SigUpdate flags, and the window
 * answers them through Update: 0x01 reloads the picture, 0x04 regenerates the brush, 0x08
 * recomputes the pick preview and 0x20 asks for a partial repaint.
 */
#include "gui/painters/sepaimage.h"

#include "engine/core/RZ_convert.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/painters/sepawindow.h"
#include "kit/helpermath.h"
#include "model/sepabuffer.h"
#include "model/sepamaskcontainer.h"
#include "model/sepapainter.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Logarithm to the base fZOOM_DELTA, so a zoom factor becomes a count of zoom steps; for example a
// factor of fZOOM_DELTA squared gives 2.
double Log11(double v) { return std::log(v) / std::log(static_cast<double>(CSePa_Image::fZOOM_DELTA)); }

}  // namespace

CSePa_Image::CSePa_Image(ISePa_Window* window, QWidget* parent) : GUI::iCBaseLabel(parent), m_pWindow(window)
{
    // Tracking delivers moves with no button held, which drive the brush outline and the pick
    // preview.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    // The QImage only wraps m_Canvas and does not copy it, so it is dropped before the buffer is
    // freed; swapping with an empty vector releases the capacity, which clear() would keep.
    m_imgCanvas = QImage();
    std::vector<uint32_t>().swap(m_Canvas);
}

void CSePa_Image::Reset()
{
    m_bMousePressed = false;
    m_bMoved = false;
    m_bContextDrag = false;
    m_fZoomFactor = 1.0f;
    m_fProjectionScale = 1.0f;
    m_fProjectionScaleFit = 1.0f;
    m_ptBrushPos = Helper::CPoint(-1, -1);
    m_ptPressPos = QPoint(0, 0);
    m_fPntMouseRel = QPointF(0, 0);
    m_fPntZoomCenterRel = QPointF(0.5, 0.5);
    m_fContentsToFitX = m_fContentsToFitY = 1.0;
    m_iOffsetX = m_iOffsetY = 0;
    m_ptLastPressPos = QPoint(-1, -1);
    // CRect(0, 0, -1, -1) is the empty rect used throughout for "no picture placed".
    m_rectPainting = Helper::CRect(0, 0, -1, -1);
    m_fRectZoomAeraRel = Helper::CRectF();
    ClearPartialRepaint();
}

// ---- Canvas picture ---------------------------------------------------------------------

void CSePa_Image::UpdateImage()
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    Helper::SImageMetric picture;
    // While the context button is held, the source picture is shown instead of the painter's
    // result; the press and the release both send 0x01 to switch between them.
    if (m_bContextDrag && m_pWindow)
        picture = m_pWindow->GetSourceImage();
    else if (painter)
        picture = painter->GetDestImage();
    const int w = picture.size.width();
    const int h = picture.size.height();
    // With no data or an empty size, the previous canvas stays.
    if (!picture.data || w < 1 || h < 1)
        return;
    const std::size_t count = static_cast<std::size_t>(w) * h;
    // The buffer only grows; a smaller picture reuses its front part.
    if (m_Canvas.size() < count)
        m_Canvas.resize(count);
    RZ_UI_ConvertRGB48toARGB8888(w, h, picture.data, m_Canvas.data());
    // Each pixel is one uint32, so the stride is w * 4 bytes; m_Canvas must outlive this image.
    m_imgCanvas = QImage(reinterpret_cast<uchar*>(m_Canvas.data()), w, h, w * 4, QImage::Format_RGB32);
    // The picture size may have changed, so the placement is recomputed.
    CalcParam();
}

void CSePa_Image::SetCanvasImage(const QImage& image)
{
    m_imgCanvas = image;
    CalcParam();
}

void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    // Flag 0x04 rebuilds and commits the brush at the cursor, in draw mode only; flag 0x08
    // recomputes the pick preview with true, while the final pick on release passes false.
    if (painter && (flags & 0x04) && painter->IsDrawMode())
    {
        painter->GenerateBrush(m_ptBrushPos, GetImagePos(m_ptBrushPos));
        painter->CommitBrush();
    }
    if (painter && (flags & 0x08) && painter->IsPickMode())
        painter->Pick(GetImagePos(m_ptBrushPos), true);
    if (flags & 0x01)
        UpdateImage();
    UpdateCursor();
    UpdatePartialRepaint();
    // Only a brush move without a reloaded picture repaints just the old and new brush squares;
    // everything else repaints the whole widget.
    if ((flags & 0x20) && !(flags & 0x01))
        update(GetPartialRepaintRegion());
    else
        update();
}

// ---- Zoom -------------------------------------------------------------------------------

float CSePa_Image::SizeToZoomFactor(float s) const
{
    // The zoom at which one picture pixel covers s widget pixels. For example, with a 4000x3000
    // picture in 1000x500 contents and s = 1, the result is max(6, 4, min) = 6, and a fit 500
    // pixels high zoomed 6 times is 3000 pixels high.
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || m_imgCanvas.isNull())
        return fZOOM_FACTOR_MIN;
    return std::max({s * m_imgCanvas.height() / static_cast<float>(c.height()),
                     s * m_imgCanvas.width() / static_cast<float>(c.width()), fZOOM_FACTOR_MIN});
}

float CSePa_Image::GetZoomFactorMax() const
{
    // With no contents or no picture this is 0, and SetZoomParam then clamps every zoom to
    // fZOOM_FACTOR_MIN.
    if (iSafeContentsRect().isEmpty() || m_imgCanvas.isNull())
        return 0.0f;
    return SizeToZoomFactor(fZOOM_SIZE_MAX);
}

bool CSePa_Image::Is1To1Zoom() const { return Helper::MathIsEqualFlt(m_fZoomFactor, SizeToZoomFactor(fZOOM_SIZE_1TO1)); }

// After a zoom or a pan the brush or pick preview sits over a different picture pixel, so the
// mode's own flag is requested.
quint32 CSePa_Image::ModeUpdateFlags() const
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    if (painter && painter->IsDrawMode())
        return 0x04;
    if (painter && painter->IsPickMode())
        return 0x08;
    return 0;
}

void CSePa_Image::SetZoomParam(const QPointF& centre, float zoom)
{
    m_fPntZoomCenterRel = centre;
    // The upper bound is raised to the minimum, so the clamp range stays valid when the maximum is
    // 0 or smaller than the minimum.
    m_fZoomFactor = Helper::MathClamp(zoom, fZOOM_FACTOR_MIN, std::max(fZOOM_FACTOR_MIN, GetZoomFactorMax()));
    CalcParam();
    emit SigSetZoomAera(m_fRectZoomAeraRel);
    emit SigUpdate(ModeUpdateFlags());
}

float CSePa_Image::GetZoomStrengthRel() const
{
    const float zmax = GetZoomFactorMax();
    // The result is log(z) / log(zmax): 0 at zoom 1 and 1 at zmax. SetZoomStrengthRel inverts it
    // as zmax to the power t, so zmax 16 and t 0.5 give zoom 4.
    if (zmax <= 1.0f || m_fZoomFactor <= 0.0f)
        return 0.0f;
    return static_cast<float>(Log11(m_fZoomFactor) / Log11(zmax));
}

void CSePa_Image::SetZoomStrengthRel(float t)
{
    const float zmax = GetZoomFactorMax();
    if (zmax <= 0.0f)
        return;
    SetZoomParam(m_fPntZoomCenterRel, static_cast<float>(std::pow(static_cast<double>(fZOOM_DELTA), t * Log11(zmax))));
}

float CSePa_Image::CalcProjectionScale(const QSize& size) const
{
    // A non-positive side is returned as the scale itself, so it is zero or negative.
    if (size.width() <= 0)
        return static_cast<float>(size.width());
    if (size.height() <= 0)
        return static_cast<float>(size.height());
    // The mean of the horizontal and vertical widget pixels per picture pixel; a 2000x1000 picture
    // drawn at 1000x500 gives 0.5.
    return 0.5f * (static_cast<float>(size.width()) / m_imgCanvas.width() +
                   static_cast<float>(size.height()) / m_imgCanvas.height());
}

void CSePa_Image::CalcParam()
{
    // Defaults come first, so each early return leaves an empty painting rect, unit scales and an
    // empty zoom area.
    m_rectPainting = Helper::CRect(0, 0, -1, -1);
    m_fProjectionScale = m_fProjectionScaleFit = 1.0f;
    m_fContentsToFitX = m_fContentsToFitY = 1.0;
    m_fRectZoomAeraRel = Helper::CRectF();
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || m_fZoomFactor <= 0.0f || m_imgCanvas.isNull())
        return;

    const QSize fit = Helper::MathAdjustAspect(c.size(), m_imgCanvas.size());
    if (fit.isEmpty())
        return;
    // These ratios turn contents-relative mouse motion into fit-relative motion when panning.
    m_fContentsToFitX = static_cast<double>(c.width()) / fit.width();
    m_fContentsToFitY = static_cast<double>(c.height()) / fit.height();
    const QSize zoomed(qRound(fit.width() * m_fZoomFactor), qRound(fit.height() * m_fZoomFactor));

    // Per direction: a picture larger than the contents keeps covering them; a smaller one
    // is centred. The offset puts the picture point at the centre into the middle.
    auto place = [](int contents, int size, double& centre) {
        // Example: contents 1000 and zoomed 4000 give margin 0.125, so the centre stays in
        // 0.125..0.875; centre 0.5 gives offset 500 - 2000 = -1500, and centre 0.05 is raised to
        // 0.125, giving offset 0 with the left edge flush.
        if (size > contents)
        {
            const double margin = contents / (2.0 * size);
            centre = Helper::MathClamp(centre, margin, 1.0 - margin);
        }
        else
            centre = 0.5;
        return static_cast<int>(std::lround(contents / 2.0 - centre * size));
    };
    double cx = m_fPntZoomCenterRel.x();
    double cy = m_fPntZoomCenterRel.y();
    m_iOffsetX = place(c.width(), zoomed.width(), cx);
    m_iOffsetY = place(c.height(), zoomed.height(), cy);
    // The clamped centre is stored back, so a later pan starts from a reachable value instead of
    // one that must first be undone.
    m_fPntZoomCenterRel = QPointF(cx, cy);
    m_rectPainting = Helper::CRect(c.left() + m_iOffsetX, c.top() + m_iOffsetY, zoomed.width(), zoomed.height());

    // The visible part of the zoomed picture, relative to its size. With contents 1000, zoomed
    // 4000 and offset -1500, the left edge is at 1500/4000 = 0.375 and the width is 1000/4000 =
    // 0.25.
    const double left = std::max(0, -m_iOffsetX);
    const double top = std::max(0, -m_iOffsetY);
    const double right = std::min(c.width(), m_iOffsetX + zoomed.width());
    const double bottom = std::min(c.height(), m_iOffsetY + zoomed.height());
    m_fRectZoomAeraRel = Helper::CRectF(left / zoomed.width(), top / zoomed.height(),
                                        (right - std::max(0, m_iOffsetX)) / zoomed.width(),
                                        (bottom - std::max(0, m_iOffsetY)) / zoomed.height());
    m_fProjectionScale = CalcProjectionScale(zoomed);
    m_fProjectionScaleFit = CalcProjectionScale(fit);
}

void CSePa_Image::OnSetZoomCenter(QPointF centre)
{
    // A hidden canvas ignores zoom requests, and so do the other zoom slots below.
    if (isVisible())
        SetZoomParam(centre, m_fZoomFactor);
}

void CSePa_Image::OnWheel(int delta)
{
    if (!isVisible())
        return;
    // A negative delta zooms out by the factor 0.9090909; any other delta zooms in by fZOOM_DELTA.
    SetZoomParam(m_fPntZoomCenterRel, m_fZoomFactor * (delta < 0 ? 0.9090909f : fZOOM_DELTA));
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    // The current centre is kept when it lies on the picture; otherwise the zoom is centred.
    SetZoom(IsOnImage(m_fPntZoomCenterRel) ? m_fPntZoomCenterRel : QPointF(0.5, 0.5), fZOOM_SIZE_1TO1);
}

void CSePa_Image::OnDoubleClick(QPointF imageRel)
{
    if (!isVisible())
        return;
    // A double click toggles: any zoom other than the fit (1.0) returns to the fit, and the fit
    // goes to 1:1 around the clicked point if it is on the picture.
    if (!Helper::MathIsEqualFlt(m_fZoomFactor, 1.0f))
        SetZoomParam(m_fPntZoomCenterRel, 1.0f);
    else if (IsOnImage(imageRel))
        SetZoom(imageRel, fZOOM_SIZE_1TO1);
}

// ---- Mapping ----------------------------------------------------------------------------

Helper::CRect CSePa_Image::iPaintingRect() const
{
    const QRect c = iSafeContentsRect();
    // The placed picture clipped to the contents; the empty marker is returned when none of it is
    // visible.
    if (c.isEmpty() || m_rectPainting.isEmpty())
        return Helper::CRect(0, 0, -1, -1);
    const QRect r = m_rectPainting.intersected(c);
    return r.isEmpty() ? Helper::CRect(0, 0, -1, -1) : Helper::CRect(r);
}

QPointF CSePa_Image::GetImagePosRel(const Helper::CPoint& position) const
{
    const QRect c = iSafeContentsRect();
    if (position.x() < 0 || position.y() < 0 || c.isEmpty() || m_rectPainting.isEmpty())
        return QPointF(-1, -1);
    const QPointF r = iMousePosToRel(position);
    // The result lies outside 0..1 when the point is off the picture, which IsOnImage tests.
    return QPointF((r.x() * (c.width() - 1) - m_rectPainting.left()) / m_rectPainting.width(),
                   (r.y() * (c.height() - 1) - m_rectPainting.top()) / m_rectPainting.height());
}

Helper::CPoint CSePa_Image::GetImagePos(const Helper::CPoint& position) const
{
    const int w = m_imgCanvas.width();
    const int h = m_imgCanvas.height();
    if (position.x() < 0 || position.y() < 0 || m_imgCanvas.isNull() || m_rectPainting.isEmpty())
        return Helper::CPoint(-1, -1);
    const QPointF rel = GetImagePosRel(position);
    // Rounded and clamped, so points off the picture snap to the nearest edge pixel; rel 0.5 on a
    // width of 4000 gives column 2000.
    return Helper::CPoint(Helper::MathClamp(static_cast<int>(std::lround(w * rel.x())), 0, w - 1),
                          Helper::MathClamp(static_cast<int>(std::lround(h * rel.y())), 0, h - 1));
}

bool CSePa_Image::IsOnImage(const QPointF& rel)
{
    return rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0;
}

void CSePa_Image::SetBrushPosition(const Helper::CPoint& position)
{
    m_ptBrushPos = Helper::CPoint(-1, -1);
    // Forgetting the last press point lets a press after any move or wheel start a new pick or
    // fill, even at the same point.
    m_ptLastPressPos = QPoint(-1, -1);
    const Helper::CRect rect = iPaintingRect();
    if (rect.isEmpty())
        return;
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    // During a running draw stroke the brush follows the cursor outside the picture, clamped to
    // its edge; otherwise a point outside leaves no brush (-1, -1).
    const bool drawBlock = painter && painter->IsDrawMode() && painter->Block() == CSePa_Painter::BLOCK_DRAW;
    if (!drawBlock && !rect.contains(position))
        return;
    m_ptBrushPos = Helper::CPoint(Helper::MathClamp(position.x(), rect.left(), rect.right()),
                                  Helper::MathClamp(position.y(), rect.top(), rect.bottom()));
}

// ---- Repaint and cursor -------------------------------------------------------------------

void CSePa_Image::UpdatePartialRepaint()
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    if (!painter || !painter->IsDrawMode() || !painter->GetBrush().IsValid())
    {
        ClearPartialRepaint();
        return;
    }
    const SSePa_Brush& brush = painter->GetBrush();
    // A square around the brush with a 40 picture pixel margin, scaled to widget pixels; size 100
    // at scale 0.5 gives a 70 pixel side with half 35. The previous square is kept in [0], so one
    // repaint erases the old outline and draws the new one.
    const float extent = (brush.iSize + 40) * m_fProjectionScale;
    const int a = qRound(extent);
    const int half = qRound(0.5f * extent);
    m_rectPartialRepaint[0] = m_rectPartialRepaint[1];
    m_rectPartialRepaint[1] = Helper::CRect(brush.ViewPos.x() - half, brush.ViewPos.y() - half, a, a);
}

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion region;
    for (const Helper::CRect& r : m_rectPartialRepaint)
        if (!r.isEmpty())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::ClearPartialRepaint()
{
    m_rectPartialRepaint[0] = m_rectPartialRepaint[1] = Helper::CRect(0, 0, -1, -1);
}

void CSePa_Image::SetCursor(const QCursor& cursor)
{
    // Only one override level is pushed, and it is changed only when the shape or pixmap differs;
    // RestoreCursor pops every level, so the stack ends empty.
    QCursor* current = QApplication::overrideCursor();
    if (!current)
        QApplication::setOverrideCursor(cursor);
    else if (current->shape() != cursor.shape() || current->pixmap().cacheKey() != cursor.pixmap().cacheKey())
        QApplication::changeOverrideCursor(cursor);
}

void CSePa_Image::RestoreCursor()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void CSePa_Image::UpdateCursor()
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    // The global cursor position is read, so the check also works when Update runs outside a mouse
    // event.
    const bool inside = iPaintingRect().contains(mapFromGlobal(QCursor::pos()));
    if (painter && inside && (painter->IsPickMode() || painter->IsPickMaskMode()))
        SetCursor(HDRCursor::Pipette);
    else if (painter && inside && painter->IsFillMode())
        SetCursor(HDRCursor::Fill);
    else
        RestoreCursor();
}

void CSePa_Image::SetOnMaskControlsVisible(bool visible)
{
    // Only logs the request; the on-mask controls are not touched here.
    SePa_Log(QStringLiteral("CSePa_Image::SetOnMaskControlsVisible(): %1").arg(visible ? 1 : 0));
}

void CSePa_Image::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // Shortcut names paired with their slots; a name for which the helper returns no shortcut is
    // skipped.
    const struct
    {
        const char* name;
        void (CSePa_Image::*slot)();
    } keys[] = {{"zoomIn", &CSePa_Image::OnZoomIn}, {"zoomOut", &CSePa_Image::OnZoomOut}, {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (const auto& k : keys)
        if (QShortcut* s = helper->CreateShortcut(this, QLatin1String(k.name), CShortcutHelper::eNone))
            connect(s, &QShortcut::activated, this, k.slot);
}

// ---- Drawing ----------------------------------------------------------------------------

void CSePa_Image::paintEvent(QPaintEvent*)
{
    if (iSafeContentsRect().isEmpty())
        return;
    QPainter painter(this);
    DrawImage(painter);
    CSePa_Painter* sp = m_pWindow ? m_pWindow->Painter() : nullptr;
    // The outline is hidden once a drag has moved past the threshold in mouseMoveEvent.
    if (sp && sp->IsDrawMode() && !m_bMoved)
        DrawBrush(painter);
}

void CSePa_Image::DrawImage(QPainter& painter)
{
    if (m_rectPainting.isEmpty() || m_imgCanvas.isNull())
        return;
    painter.save();
    painter.setClipRect(iSafeContentsRect());
    // Source mode copies the canvas pixels without blending; the mask and the overlay are then
    // blended over it, each only when its size matches the canvas.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setOpacity(1.0);
    painter.drawImage(m_rectPainting, m_imgCanvas);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    CSePa_MaskContainer* masks = m_pWindow ? m_pWindow->MaskContainer() : nullptr;
    if (masks)
    {
        const QImage& mask = masks->GetSelectedMaskImage();
        if (!mask.isNull() && mask.size() == m_imgCanvas.size())
        {
            painter.setOpacity(m_pWindow->GetMaskOpacity());
            painter.drawImage(m_rectPainting, mask);
        }
        CSePa_Painter* sp = m_pWindow->Painter();
        const QImage& overlay = masks->GetOverlayMaskImage();
        // The pick overlay shows in pick mode only, at full opacity.
        if (sp && sp->IsPickMode() && !overlay.isNull() && overlay.size() == m_imgCanvas.size())
        {
            painter.setOpacity(1.0);
            painter.drawImage(m_rectPainting, overlay);
        }
    }
    painter.restore();
}

void CSePa_Image::DrawBrush(QPainter& painter)
{
    CSePa_Painter* sp = m_pWindow ? m_pWindow->Painter() : nullptr;
    if (!sp || m_rectPainting.isEmpty() || m_imgCanvas.isNull() || !sp->GetBrush().IsValid())
        return;
    const SSePa_Brush& brush = sp->GetBrush();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(iPaintingRect());
    // d is half the brush diameter in widget pixels; the ellipse runs from centre - d to centre +
    // d - 1, a box 2d pixels wide.
    const int d = qRound(brush.iSize * 0.5f * m_fProjectionScale);
    const QPoint centre = brush.ViewPos;
    painter.setOpacity(0.25);
    painter.setPen(QColor(210, 210, 210, 255));
    painter.setBrush(QColor(0x2E, 0x2E, 0x2E));
    painter.drawEllipse(QRect(centre - QPoint(d, d), centre + QPoint(d - 1, d - 1)));
    painter.setOpacity(1.0);
    // The brush image is drawn into a square of 1024 picture pixels scaled to the view and centred
    // on the brush.
    const int side = qRound(1024 * m_fProjectionScale);
    const int half = qRound(512 * m_fProjectionScale);
    painter.drawImage(QRect(centre.x() - half, centre.y() - half, side, side), brush.Image);
    painter.restore();
}

// ---- Pointer ----------------------------------------------------------------------------

void CSePa_Image::mousePressEvent(QMouseEvent* event)
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    const QPoint pos = event->position().toPoint();
    quint32 flags = 0;
    const bool action = GUI::IsActionButton(event->button());
    const bool context = GUI::IsContextButton(event->button());
    const bool inside = iPaintingRect().contains(pos);
    // A press on the picture in draw mode starts a stroke and asks for a new brush and a partial
    // repaint (0x24).
    if (painter && inside && action && painter->IsDrawMode())
    {
        SetBrushPosition(pos);
        painter->BeginDrawBlock();
        flags |= 0x24;
    }
    else if (painter && inside && action && pos != m_ptLastPressPos &&
             (painter->IsPickMode() || painter->IsPickMaskMode() || painter->IsFillMode()))
    {
        // Pick, pick-mask and fill start only when the press differs from the last press point, so
        // a repeated press at the same spot does nothing.
        if (painter->IsPickMode())
            painter->BeginPickBlock();
        else if (painter->IsPickMaskMode())
            painter->BeginPickMaskBlock();
        else
            painter->BeginFillBlock();
    }
    else if (context || (action && (!painter || !painter->IsActive())))
    {
        // A context press, or an action press with an inactive painter, starts a pan; a context
        // press also switches to the source picture.
        m_bMousePressed = true;
        m_ptPressPos = pos;
        m_fPntMouseRel = iMousePosToRel(pos);
        if (context)
        {
            m_bContextDrag = true;
            flags |= 0x01;
        }
    }
    // Remembered even when no block or pan starts.
    m_ptLastPressPos = pos;
    emit SigUpdate(flags);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent* event)
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    const QPoint pos = event->position().toPoint();
    const bool inside = iPaintingRect().contains(pos);
    quint32 flags = 0;
    if (m_bMousePressed)
    {
        // A pan ends here; clearing m_bMoved lets the brush outline show again, and 0x04 rebuilds
        // the brush at the new mapping.
        m_bMousePressed = false;
        m_bMoved = false;
        flags |= 0x04;
    }
    else if (painter)
    {
        // The picture is reloaded only when ending the block reports a change, and the same holds
        // for the pick, pick-mask and fill branches.
        if (painter->IsDrawMode() && painter->EndDrawBlock())
            flags |= 0x01;
        else if (painter->IsPickMode() && painter->Block() == CSePa_Painter::BLOCK_PICK)
        {
            if (inside)
                painter->Pick(GetImagePos(pos), false);
            // A recalculation stopped by a cancel request kept the old preview: nothing to show.
            if (painter->EndPickBlock())
                flags |= 0x01;
        }
        else if (painter->IsPickMaskMode() && painter->EndPickMaskBlock())
            flags |= 0x01;
        else if (painter->IsFillMode() && painter->Block() == CSePa_Painter::BLOCK_FILL)
        {
            // The fill is applied only on release and only when the pointer is still on the
            // picture.
            if (inside)
                painter->Fill(GetImagePos(pos));
            if (painter->EndFillBlock())
                flags |= 0x01;
        }
    }
    // Ending the context drag reloads the painter's result in place of the source picture.
    if (m_bContextDrag)
    {
        m_bContextDrag = false;
        flags |= 0x01;
    }
    emit SigUpdate(flags);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    SetBrushPosition(pos);
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    if (!m_bMousePressed)
    {
        // Hovering updates the previews: the brush in draw mode, the pick in pick mode, and
        // otherwise a plain update that refreshes the cursor.
        if (painter && painter->IsDrawMode())
            emit SigUpdate(0x24);
        else if (painter && painter->IsPickMode())
            emit SigUpdate(0x08);
        else
            emit SigUpdate(0);
        return;
    }
    // The pan below divides by the zoom factor.
    if (m_fZoomFactor <= 0.0f)
        return;
    if (painter && painter->IsDrawMode())
    {
        const QPoint d = pos - m_ptPressPos;
        // Moving more than sqrt(8) pixels from the press marks the drag as moved, which hides the
        // brush outline while panning.
        if (d.x() * d.x() + d.y() * d.y() > 8)
            m_bMoved = true;
    }
    const QPointF m = iMousePosToRel(pos);
    // The picture follows the pointer: with a fit ratio of 1 and zoom 4, a move of 0.1 of the
    // width to the right shifts the centre 0.025 to the left.
    const QPointF centre(m_fPntZoomCenterRel.x() - (m.x() - m_fPntMouseRel.x()) * m_fContentsToFitX / m_fZoomFactor,
                         m_fPntZoomCenterRel.y() - (m.y() - m_fPntMouseRel.y()) * m_fContentsToFitY / m_fZoomFactor);
    m_fPntMouseRel = m;
    SetZoomParam(centre, m_fZoomFactor);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    // In draw, pick and pick-mask modes only the context button zooms on a double click, since
    // action clicks belong to painting.
    const bool strict = painter && (painter->IsDrawMode() || painter->IsPickMode() || painter->IsPickMaskMode());
    const bool counted = GUI::IsContextButton(event->button()) || (!strict && GUI::IsActionButton(event->button()));
    if (counted)
        OnDoubleClick(GetImagePosRel(event->position().toPoint()));
}

void CSePa_Image::wheelEvent(QWheelEvent* event)
{
    // The brush position is set before the zoom, so the brush is regenerated under the cursor at
    // the new mapping.
    SetBrushPosition(event->position().toPoint());
    OnWheel(event->angleDelta().y());
}

void CSePa_Image::enterEvent(QEnterEvent*)
{
    OnShowOnMaskControls();
    emit SigImageEntered();
}

void CSePa_Image::leaveEvent(QEvent*)
{
    OnHideOnMaskControls();
    CSePa_Painter* painter = m_pWindow ? m_pWindow->Painter() : nullptr;
    CSePa_MaskContainer* masks = m_pWindow ? m_pWindow->MaskContainer() : nullptr;
    // Leaving clears the pick overlay, and it hides the brush unless a stroke is running.
    if (painter && masks && painter->IsPickMode())
        masks->ClearOverlayMask();
    if (!(painter && painter->Block() == CSePa_Painter::BLOCK_DRAW))
    {
        m_ptBrushPos = Helper::CPoint(-1, -1);
        emit SigUpdate(0x04);
    }
    RestoreCursor();
}

void CSePa_Image::hideEvent(QHideEvent* event)
{
    // The override cursor would otherwise stay over other widgets after the canvas is hidden.
    RestoreCursor();
    GUI::iCBaseLabel::hideEvent(event);
}
