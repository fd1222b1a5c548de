/*
 * Shows the developed RAW image in the window's large view and handles zooming, panning, colour
 * picking and rotation picking on it. A mode field (idle, drag, pick colour, pick rotate) decides
 * what each mouse event does. The events change state and emit SigUpdate, and the window answers
 * with Update, which starts a calculation or repaints. paintEvent first runs CalcParam to place
 * the zoomed image as m_DrawRect. It then draws the pixmap into the transparent m_Overlay, applies
 * the brightness table, composes the result with grid and rotate guides into m_Frame, and finally
 * copies m_Frame to the widget. Picks start in OnPickColor and OnPickRotate, which disable the
 * window's controls; a finished or cancelled pick emits its pick signal with false, and the mode
 * returns to idle only when those slots receive false.
 */
#include "gui/raw/rawmoduleimage.h"

#include "gui/kit/GUI_draw.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecontrols.h"
#include "kit/helpermath.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

// One static buffer for every instance of the class.
Helper::CGrowingBuffer<unsigned short> CRawModuleImage::g_usImageBuffer;

namespace {

const QColor kShadow(0x2e, 0x2e, 0x2e);
// Tolerance for comparing the zoom with 1 and brightness values with each other.
constexpr float kEps = 1.1920929e-6f;

// log base 1.1 for x >= 1, else 0.
double LogZoom(double x)
{
    return x >= 1.0 ? std::log(x) / std::log(double(CRawModuleImage::fZOOM_DELTA)) : 0.0;
}

void Log(const char* text, int value)
{
    // Flushed at once so each line appears in order with the other console output.
    std::printf("%s%d\n", text, value);
    std::fflush(stdout);
}

}  // namespace

CRawModuleImage::CRawModuleImage(CRawModule* pParent) : CRawModuleLabel(pParent, false), m_pWindow(pParent)
{
    // Move events arrive without a pressed button, which the hover colour, the pick cursor and the
    // rotate line need.
    setAttribute(Qt::WA_MouseTracking);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

// Any of the three may be null. Every use checks its pointer and falls back: preview mode, smooth
// scaling, line width 1, no grid, and the valid span shown.
void CRawModuleImage::SetPanels(CRawModuleControls* controls, CRawModuleOptions* options, CRawModuleTopControls* top)
{
    m_pControls = controls;
    m_pOptions = options;
    m_pTop = top;
}

void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    m_eMode = eIDLE;
    m_bMouseOver = false;
    m_bResetZoom = false;
    m_bGridDrawn = false;
    m_fZoom = 1.0f;
    m_fBrightness = 1.0f;
    m_ZoomCentre = QPointF(0.5, 0.5);
    m_FitScale = QPointF(1.0, 1.0);
    m_DragPos = QPointF(0.0, 0.0);
    m_DrawRect = QRectF();
    m_fTableBrightness = 0.0f;
    // With the table's brightness at 0, the first SetupBrightnessTable8 rebuilds the table.
    m_Table.fill(0);
    InitRotate();
}

void CRawModuleImage::Exit()
{
    m_Frame = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
}

bool CRawModuleImage::IsPreviewMode() const
{
    return !m_pOptions || m_pOptions->IsPreviewMode();
}

void CRawModuleImage::Update(bool calculate, unsigned int index, const SRawModuleData& values)
{
    if (calculate)
        SetNeedsCalc(true);
    // A pending image is calculated with the current preview setting.
    if (NeedsCalc()) {
        SetPreviewPictureMode(IsPreviewMode());
        StartCalc(index, values);
    } else {
        // repaint runs paintEvent at once; if the label is pending afterwards, the calculation
        // starts in this same call.
        repaint();
        if (NeedsCalc()) {
            StartCalc(index, values);
        } else if (m_eMode == ePICK_COLOR || m_eMode == ePICK_ROTATE) {
            // While picking, an existing override cursor becomes the pipette or cross over the
            // image and the forbidden sign elsewhere.
            if (QApplication::overrideCursor())
                QApplication::changeOverrideCursor(
                    m_bMouseOver ? (m_eMode == ePICK_COLOR ? HDRCursor::Pipette : HDRCursor::Cross)
                                 : QCursor(Qt::ForbiddenCursor));
        }
    }
    // Every update reports the colour under the pointer.
    MouseColor();
}

void CRawModuleImage::SpecialUpdate(const SRawModuleImageParam& param)
{
    // The calculation's parameters feed the top panel's histogram before any pending zoom reset.
    if (m_pTop)
        m_pTop->UpdateHistogramm(param);
    if (!m_bResetZoom)
        return;
    // Preview mode keeps the current centre; otherwise the view is refitted around the middle.
    if (IsPreviewMode())
        SetZoomFactor(1.0f);
    else
        SetZoom(QPointF(0.5, 0.5), 1.0f);
    m_bResetZoom = false;
}

void CRawModuleImage::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    // A null helper, or a shortcut that could not be created, is skipped.
    if (QShortcut* in = helper->CreateShortcut(this, QStringLiteral("zoomIn"), CShortcutHelper::eNone))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut* out = helper->CreateShortcut(this, QStringLiteral("zoomOut"), CShortcutHelper::eNone))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

// ---- Zoom -------------------------------------------------------------------------------

float CRawModuleImage::GetZoomFactorMax() const
{
    // Returns 0 while the view or pixmap is empty. For example, a 4000 x 3000 pixmap in an 800 x
    // 600 view gives 5 * fZOOM_SIZE_MAX on both axes, raised to fZOOM_FACTOR_MIN if smaller.
    const QRectF safe = fSafeContentsRect(), pix = fPixmapRect();
    if (safe.width() <= 0 || safe.height() <= 0 || pix.width() <= 0 || pix.height() <= 0)
        return 0.0f;
    return std::max({float(pix.width() / safe.width() * fZOOM_SIZE_MAX),
                     float(pix.height() / safe.height() * fZOOM_SIZE_MAX), fZOOM_FACTOR_MIN});
}

void CRawModuleImage::SetZoomFactor(float zoom)
{
    const float max = GetZoomFactorMax();
    if (max <= 0.0f)
        return;
    // The upper bound includes fZOOM_FACTOR_MIN, so clamp's bounds are ordered; with no pixmap the
    // zoom is left unchanged.
    m_fZoom = std::clamp(zoom, fZOOM_FACTOR_MIN, max);
}

void CRawModuleImage::SetZoom(const QPointF& centre, float size)
{
    const QRectF safe = fSafeContentsRect(), pix = fPixmapRect();
    if (safe.width() <= 0 || safe.height() <= 0 || pix.width() <= 0 || pix.height() <= 0)
        return;
    // Takes the larger per-axis ratio: a 4000 x 3000 pixmap, an 800 x 800 view and size 0.5 give
    // max(2.5, 1.875) = 2.5. The centre is stored as given, and CalcParam clamps it.
    SetZoomFactor(float(std::max(pix.width() / safe.width() * size, pix.height() / safe.height() * size)));
    m_ZoomCentre = centre;
}

void CRawModuleImage::Zoom(float factor)
{
    SetZoomFactor(factor * m_fZoom);
}

bool CRawModuleImage::IsZoomEnabled() const
{
    const QRectF safe = fSafeContentsRect(), pix = fPixmapRect();
    if (safe.width() <= 0 || safe.height() <= 0 || pix.width() <= 0 || pix.height() <= 0)
        return false;
    // Allowed while the view is less than 7.5 times the pixmap on its tighter axis. An 800 x 600
    // view over 100 x 100 gives min(8, 6) = 6, so zoom is enabled; over 100 x 50 it gives min(8,
    // 12) = 8, so zoom is disabled.
    return std::min(safe.width() / pix.width(), safe.height() / pix.height()) < 7.5;
}

float CRawModuleImage::GetZoomStrengthRel() const
{
    const double top = LogZoom(GetZoomFactorMax());
    if (top <= 0.0)
        return 0.0f;
    // Logarithmic position of the zoom between 1 and the maximum, whatever the base: zoom 2 with
    // maximum 4 gives 0.5. A zoom at or below 1, or a maximum not above 1, gives 0.
    return float(std::clamp(LogZoom(m_fZoom) / top, 0.0, 1.0));
}

void CRawModuleImage::SetZoomStrengthRel(float strength)
{
    const double top = LogZoom(GetZoomFactorMax());
    // Inverse of GetZoomStrengthRel: maximum 4 and strength 0.5 give zoom 2. std::max keeps the
    // clamp bounds ordered when the top is 0.
    SetZoomFactor(float(std::pow(double(fZOOM_DELTA), std::clamp(double(strength) * top, 0.0, std::max(top, 0.0)))));
}

void CRawModuleImage::OnWheel(int iDelta)
{
    if (m_eMode != eIDLE)
        return;
    // 0.9090909 is 1/1.1, so one step out undoes one step in, and a zero delta counts as in.
    // Ignored outside idle mode.
    Zoom(iDelta >= 0 ? 1.1f : 0.9090909f);
    emit SigUpdate(4);
}

void CRawModuleImage::CalcParam()
{
    // Cleared first so that with an empty view or pixmap, GetImagePosRel reports off-image.
    m_DrawRect = QRectF();
    const QRectF safe = fSafeContentsRect(), pix = fPixmapRect();
    if (safe.width() <= 0 || safe.height() <= 0 || pix.width() <= 0 || pix.height() <= 0 || m_fZoom <= 0.0f)
        return;
    const double W = safe.width(), H = safe.height();
    const QSizeF fitted = Helper::MathAdjustAspect(QSizeF(W, H), pix.size());
    // Ratio of the view to the fitted image per axis, used to turn pointer movement into centre
    // movement while dragging.
    m_FitScale = QPointF(W / fitted.width(), H / fitted.height());
    const double w = fitted.width() * m_fZoom, h = fitted.height() * m_fZoom;
    QRectF rect(safe.topLeft(), QSizeF(w, h));
    // Offset of the image on one axis: (d - view / 2) + size * (1 - centre) equals view / 2 - size
    // * centre, which puts the image point at centre in the middle of the view. When the image is
    // larger than the view, the centre is clamped so no edge comes inside. For example, view 800,
    // size 1600 and centre 0.9 clamp to 0.75, giving offset 400 - 1200 = -800 with the right edge
    // flush. Otherwise the image is centred.
    auto axis = [](double view, double size, double& centre) {
        const double d = view - size;
        if (d < 0)
            centre = std::clamp(centre, view / (2 * size), 1 - view / (2 * size));
        else
            centre = 0.5;
        return (d - view / 2) + size * (1 - centre);
    };
    double cx = m_ZoomCentre.x(), cy = m_ZoomCentre.y();
    rect.translate(axis(W, w, cx), axis(H, h, cy));
    // The clamped centre is written back so dragging past an edge does not build up.
    m_ZoomCentre = QPointF(cx, cy);
    m_DrawRect = rect;
}

QPointF CRawModuleImage::GetImagePosRel(const QPoint& pt) const
{
    const QRectF safe = fSafeContentsRect();
    if (safe.isEmpty() || m_DrawRect.isEmpty())
        return QPointF(-1, -1);
    const QPointF r = MousePosToRel(pt);
    // The relative pointer position is scaled back over the safe area plus both borders and
    // measured against the drawn rectangle; values outside [0, 1) are off the image.
    const double x = (-m_DrawRect.x() + r.x() * (safe.width() + 2 * fBORDER_SIZE)) / m_DrawRect.width();
    const double y = (-m_DrawRect.y() + r.y() * (safe.height() + 2 * fBORDER_SIZE)) / m_DrawRect.height();
    return QPointF(x, y);
}

bool CRawModuleImage::IsOnImage(const QPoint& pt) const
{
    const QRectF contents = fContentsRect();
    // The point must lie strictly inside the contents first, then inside the drawn image.
    if (!(pt.x() > contents.left() && pt.x() < contents.right() && pt.y() > contents.top() &&
          pt.y() < contents.bottom()))
        return false;
    const QPointF p = GetImagePosRel(pt);
    return p.x() >= 0 && p.x() < 1 && p.y() >= 0 && p.y() < 1;
}

void CRawModuleImage::StartDragging(const QPoint& pos)
{
    m_eMode = eDRAG;
    m_DragPos = MousePosToRel(pos);
}

// ---- Brightness -------------------------------------------------------------------------

float CRawModuleImage::SetBrightness(float brightness)
{
    m_fBrightness = brightness;
    return m_fBrightness;
}

void CRawModuleImage::SetBrignessRel(float rel)
{
    // rel maps linearly onto [fBRIGHTNESS_STRENGTH_MIN, fBRIGHTNESS_STRENGTH_MAX]; the result is
    // raised to the upper or lower exponent depending on whether it is at least 1.
    const float a = std::clamp(fBRIGHTNESS_STRENGTH_MIN + (fBRIGHTNESS_STRENGTH_MAX - fBRIGHTNESS_STRENGTH_MIN) * rel,
                               fBRIGHTNESS_STRENGTH_MIN, fBRIGHTNESS_STRENGTH_MAX);
    SetBrightness(std::pow(a, a >= 1.0f ? fUPPER_BRIGHTNESS_EXPONENT : fLOWER_BRIGHTNESS_EXPONENT));
}

float CRawModuleImage::GetBrightnessRel() const
{
    // Undoes SetBrignessRel with the reciprocal exponents and clamps the result to [0, 1].
    const float b = std::pow(m_fBrightness, m_fBrightness >= 1.0f ? 1.0f / fUPPER_BRIGHTNESS_EXPONENT
                                                                  : 1.0f / fLOWER_BRIGHTNESS_EXPONENT);
    return std::clamp((b - fBRIGHTNESS_STRENGTH_MIN) / (fBRIGHTNESS_STRENGTH_MAX - fBRIGHTNESS_STRENGTH_MIN), 0.0f,
                      1.0f);
}

void CRawModuleImage::SetupBrightnessTable8()
{
    // Rebuilt only when the brightness has moved by kEps or more since the last build.
    if (std::fabs(m_fBrightness - m_fTableBrightness) < kEps)
        return;
    for (int i = 0; i < 256; ++i)
        m_Table[i] = uint8_t(std::clamp(int(std::pow(i / 255.0f, 1.0f / m_fBrightness) * 255.0f), 0, 255));
    m_fTableBrightness = m_fBrightness;
}

void CRawModuleImage::AdjustBrightness()
{
    // Brightness 1 is the identity, so the pass is skipped.
    if (std::fabs(m_fBrightness - 1.0f) < kEps || m_Overlay.isNull())
        return;
    SetupBrightnessTable8();
    for (int y = 0; y < m_Overlay.height(); ++y) {
        // ARGB32 scan lines are QRgb arrays; alpha is kept so transparent parts stay transparent.
        QRgb* line = reinterpret_cast<QRgb*>(m_Overlay.scanLine(y));
        for (int x = 0; x < m_Overlay.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(m_Table[qRed(p)], m_Table[qGreen(p)], m_Table[qBlue(p)], qAlpha(p));
        }
    }
}

// ---- Painting ---------------------------------------------------------------------------

void CRawModuleImage::paintEvent(QPaintEvent* event)
{
    // Places m_DrawRect for this paint before anything uses it.
    CalcParam();
    const QRectF contents = fContentsRect();
    const QSize frameSize = contents.size().toSize();
    // Frame and overlay are recreated only when their sizes change: the frame covers the contents,
    // the overlay only the safe area.
    if (m_Frame.isNull() || m_Frame.size() != frameSize) {
        m_Frame = QImage(frameSize, QImage::Format_RGB32);
        m_Frame.fill(BackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Image created ( %d x %d )\n", frameSize.width(), frameSize.height());
    }
    const QSize overlaySize = fSafeContentsRect().size().toSize();
    if (m_Overlay.isNull() || m_Overlay.size() != overlaySize) {
        m_Overlay = QImage(overlaySize, QImage::Format_ARGB32);
        m_Overlay.fill(BackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Overlay image created ( %d x %d )\n", overlaySize.width(),
                    overlaySize.height());
    }
    std::fflush(stdout);
    m_bGridDrawn = false;
    m_bCenterDrawn = false;
    if (!m_Frame.isNull() && m_Frame.width() > 0 && m_Frame.height() > 0) {
        QPainter painter(&m_Frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While a calculation is pending the old frame stays, so the last image remains on screen
        // until the new one arrives.
        if (!NeedsCalc()) {
            m_Frame.fill(BackgroundColor());
            DrawBorder(painter);
            DrawImage(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        // The rotate guides are drawn even while a calculation is pending, clipped to the image.
        if (m_eMode == ePICK_ROTATE) {
            painter.setClipRect(m_DrawRect);
            // Only in state 2 (anchor set) and while the pointer is over the image.
            if (m_iRotateState == 2 && m_bMouseOver && !m_RotateLine.isNull()) {
                DrawRotateValidSpan(painter);
                DrawRotateLine(painter);
            }
        }
    }
    {
        // This painter ends before the base class paints the widget.
        QPainter widget(this);
        widget.drawImage(contents, m_Frame);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawImage(QPainter& painter)
{
    const QRectF safe = fSafeContentsRect();
    if (safe.isEmpty() || pixmap().isNull() || fPixmapRect().isEmpty() || m_Overlay.isNull())
        return;
    // Cleared to transparent so only the image area carries colour.
    m_Overlay.fill(Qt::transparent);
    {
        QPainter overlay(&m_Overlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, !m_pOptions || m_pOptions->IsSmoothTransform());
        // The draw rectangle is shifted into the overlay's own coordinates, which start at the
        // safe area's top left.
        overlay.drawPixmap(m_DrawRect.translated(-safe.topLeft()), pixmap(), fPixmapRect());
    }
    AdjustBrightness();
    // On the opaque RGB32 frame, SourceAtop draws the overlay on top, and its transparent parts
    // leave background and border showing.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(safe.topLeft(), m_Overlay);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
}

bool CRawModuleImage::DrawGrid(QPainter& painter)
{
    const QRectF contents = fContentsRect();
    if (!contents.isValid() || contents.isEmpty() || !m_pControls || !m_pControls->IsGridEnabled())
        return false;
    // Spacing grows with the square of r, which lies in [0.15, 1], between lo and hi. A 600-pixel
    // short side gives lo 10 and hi 120, so size 0 gives about 12 and size 1 gives 120.
    const float r = 0.15f + 0.85f * std::clamp(m_pControls->GetGridSizeRel(), 0.0f, 1.0f);
    const int m = int(std::min(contents.width(), contents.height()));
    const int lo = std::max(m / 60, 3), hi = std::max(m / 5, 3);
    const int spacing = std::clamp(Helper::MathRound(lo + (hi - lo) * r * r), lo, hi);
    painter.save();
    painter.setClipRect(fSafeContentsRect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(std::clamp(m_pControls->GetGridOpacityRel(), 0.0f, 1.0f));
    DrawCenter(painter, Qt::white);
    // The dark pass, offset by one pixel under the white pass, gives each line a shadow.
    DrawGrid(painter, kShadow, QPoint(1, 1), spacing);
    DrawGrid(painter, Qt::white, QPoint(0, 0), spacing);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawGrid(QPainter& painter, const QColor& colour, const QPoint& offset, int s)
{
    const QRectF c = fContentsRect();
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    const double cx = c.center().x(), cy = c.center().y();
    for (int k = 0;; ++k) {
        // Lines sit at half a spacing plus whole spacings from the centre, so none passes through
        // it. The loop stops at the first ring where none of the four lines falls inside: spacing
        // 100 on an 800-wide area gives vertical lines at 50, 150, 250 and 350 on either side.
        const double d = s / 2.0 + k * s;
        bool any = false;
        for (double x : {cx - d, cx + d})
            if (c.contains(QPointF(x, cy))) {
                painter.drawLine(QPointF(x, c.top()) + offset, QPointF(x, c.bottom()) + offset);
                any = true;
            }
        for (double y : {cy - d, cy + d})
            if (c.contains(QPointF(cx, y))) {
                painter.drawLine(QPointF(c.left(), y) + offset, QPointF(c.right(), y) + offset);
                any = true;
            }
        if (!any)
            break;
    }
}

void CRawModuleImage::DrawCenter(QPainter& painter, const QColor& colour)
{
    // The dotted centre cross appears only at zoom 1.
    if (std::fabs(m_fZoom - 1.0f) >= kEps)
        return;
    const QRect c = fContentsRect().toRect();
    const QPoint m = c.center();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    GUI::DrawShadowedLine(painter, QLine(c.left(), m.y(), c.right(), m.y()), 1);
    GUI::DrawShadowedLine(painter, QLine(m.x(), c.top(), m.x(), c.bottom()), 1);
    m_bCenterDrawn = true;
}

void CRawModuleImage::DrawRotateLine(QPainter& painter)
{
    const int t = m_pControls ? m_pControls->GetRotateLineThickness() : 1;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A dark line two pixels wider goes underneath. The top line is white for an angle in range
    // and red outside it.
    painter.setPen(QPen(kShadow, t + 2));
    painter.drawLine(m_RotateLine);
    painter.setPen(QPen(m_bRotateInRange ? QColor(Qt::white) : QColor(Qt::red), t));
    painter.drawLine(m_RotateLine);
}

void CRawModuleImage::DrawRotateValidSpan(QPainter& painter)
{
    // Hidden when switched off or when the line is shorter than the minimum radius.
    if ((m_pControls && !m_pControls->IsRotateValidSpanEnabled()) ||
        m_RotateLine.length() < fMIN_ROTATE_VALID_SPAN_RADIUS)
        return;
    // The arc radius grows by a fifth of the length beyond the minimum, so 100 pixels beyond give
    // 20 more.
    const double radius = fMIN_ROTATE_VALID_SPAN_RADIUS + (m_RotateLine.length() - fMIN_ROTATE_VALID_SPAN_RADIUS) * 0.2;
    // Rotate values are in sixtieths of a degree, as CalcRotate shows, so the 40-degree pie spans
    // ±20 degrees around the orientation's axis less the current rotation. Orientation 1 and base
    // 600 start at 90 - 20 - 10 = 60. drawPie takes sixteenths of a degree.
    const double start = m_iOrientation * 90 - 20 - Helper::MathRound(m_iRotateBase / 60.0f);
    const QRectF box(m_RotateLine.p1() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShadow, 3));
    painter.drawPie(box, int(start * 16), 40 * 16);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPie(box, int(start * 16), 40 * 16);
}

// ---- Colour -----------------------------------------------------------------------------

bool CRawModuleImage::PickColor(QColor& colour, const QPointF& rel) const
{
    // Fails with opaque black when there is no pixmap.
    colour = QColor(0, 0, 0, 255);
    const QPixmap& pix = pixmap();
    if (pix.isNull() || pix.width() <= 0 || pix.height() <= 0)
        return false;
    // rel is clamped to the last pixel: with width 400, x 0.5 reads column 200 and x 1.0 reads
    // column 399.
    const int x = std::clamp(int(pix.width() * rel.x()), 0, pix.width() - 1);
    const int y = std::clamp(int(pix.height() * rel.y()), 0, pix.height() - 1);
    colour = pix.copy(x, y, 1, 1).toImage().pixelColor(0, 0);
    return true;
}

void CRawModuleImage::PickColor(const QPointF& rel)
{
    QColor colour;
    if (!PickColor(colour, rel))
        return;
    // The pick ends before the colour is sent; the mode itself changes only when
    // OnPickColor(false) arrives.
    emit SigPickColor(false);
    emit SigSetColor(colour);
}

void CRawModuleImage::MouseColor()
{
    QColor colour(0, 0, 0, 255);
    // Reports a hover colour only while idle or picking a colour and over the image; otherwise the
    // flag is false with black.
    if ((m_eMode == eIDLE || m_eMode == ePICK_COLOR) && m_bMouseOver &&
        PickColor(colour, GetImagePosRel(mapFromGlobal(QCursor::pos())))) {
        emit SigMouseColor(true, colour);
        return;
    }
    emit SigMouseColor(false, QColor(0, 0, 0, 255));
}

void CRawModuleImage::OnPickColor(bool bState)
{
    Log("CRawModuleImage::OnPickColor: ", bState ? 1 : 0);
    // Starts only from idle and stops only a colour pick, so repeated or mismatched calls do
    // nothing.
    if (bState && m_eMode == eIDLE)
        StartPickingColor();
    else if (!bState && m_eMode == ePICK_COLOR) {
        StopPickingColor();
        update();
    }
}

void CRawModuleImage::StartPickingColor()
{
    m_eMode = ePICK_COLOR;
    // The window's controls are disabled, with this view passed along.
    if (m_pWindow)
        m_pWindow->DisableControls(this);
}

void CRawModuleImage::StopPickingColor()
{
    m_eMode = eIDLE;
    if (m_pWindow)
        m_pWindow->EnableControls();
}

// ---- Rotation ---------------------------------------------------------------------------

void CRawModuleImage::InitRotate()
{
    // State 1 waits for the anchor, state 2 follows the pointer with the line, and state 0 is
    // finished.
    m_iRotateState = 1;
    m_iRotateBase = m_iRotatePicked = m_iRotateMax = m_iOrientation = 0;
    m_bRotateInRange = false;
    m_RotateLine = QLineF();
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    Log("CRawModuleImage::OnPickRotate: ", bState ? 1 : 0);
    if (bState && m_eMode == eIDLE)
        StartPickingRotate();
    else if (!bState && m_eMode == ePICK_ROTATE) {
        StopPickingRotate();
        update();
    }
}

void CRawModuleImage::StartPickingRotate()
{
    InitRotate();
    m_eMode = ePICK_ROTATE;
    if (m_pWindow)
        m_pWindow->DisableControls(this);
    if (!m_pControls)
        return;
    // Base and limit come from the rotate slider; without that slider both stay 0. The limit is
    // the smaller bound magnitude, so a range of -1200 to 900 gives 900.
    for (CRawModuleSlider* slider : m_pControls->Sliders())
        if (slider->GetDesc().eItem == CRawModuleGroupData::eITEM_DISTORTION_ROTATE) {
            m_iRotateBase = slider->GetValue();
            m_iRotateMax = std::min(std::abs(slider->GetMinimum()), std::abs(slider->GetMaximum()));
            Log("CRawModuleImage::StartPickingRotate() -> Max rotate: +-", m_iRotateMax);
            break;
        }
}

void CRawModuleImage::StopPickingRotate()
{
    // State 0, so a later PickRotate only ends the pick.
    m_iRotateState = 0;
    m_eMode = eIDLE;
    if (m_pWindow)
        m_pWindow->EnableControls();
}

void CRawModuleImage::PickRotate(const QPoint& pt)
{
    // Without a pixmap the pick ends at once.
    if (pixmap().isNull() || pixmap().width() <= 0 || pixmap().height() <= 0) {
        emit SigPickRotate(false);
        return;
    }
    // A press sets the anchor and the matching release in mouseReleaseEvent finishes, so the line
    // is drawn with the button held.
    if (m_iRotateState == 1) {
        m_iRotateState = 2;
        m_RotateLine = QLineF(pt, pt);
        return;
    }
    if (m_iRotateState == 2) {
        m_iRotateState = 0;
        // Out-of-range angles are dropped; either way the pick then ends.
        if (IsRotateInRange(m_iRotatePicked))
            emit SigSetRotate(m_iRotatePicked);
        else {
            std::printf("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.\n");
            std::fflush(stdout);
        }
    }
    emit SigPickRotate(false);
}

int CRawModuleImage::CalcRotate() const
{
    // QLineF::angle gives counter-clockwise degrees in [0, 360). q is the quadrant, and c, the
    // angle plus the current rotation, picks the orientation.
    const double a = m_RotateLine.angle();
    const int q = a < 90 ? 1 : a < 180 ? 2 : a < 270 ? 3 : a < 360 ? 4 : 0;
    const double c = m_iRotateBase / 60.0 + a;
    m_iOrientation = c < 45 ? 0 : c < 135 ? 1 : c < 225 ? 2 : c < 315 ? 3 : 0;
    double e = 0;
    // e is the line's deviation from the nearest axis in sixtieths of a degree, signed so that
    // base - e follows the line. With base 0, a = 10 gives e = -600 and a result of 600; a = 80
    // gives e = 600 and a result of -600.
    switch (q) {
    case 1: e = a < 45 ? -a * 60 : (90 - a) * 60; break;
    case 2: e = a >= 135 ? (180 - a) * 60 : (90 - a) * 60; break;
    case 3: e = a < 225 ? (180 - a) * 60 : (270 - a) * 60; break;
    case 4: e = a >= 315 ? (360 - a) * 60 : (270 - a) * 60; break;
    default: break;
    }
    return m_iRotateBase - int(std::lround(e));
}

void CRawModuleImage::OnAbort()
{
    Log("CRawModuleImage::OnAbort - m_eMode: ", m_eMode);
    // Drag and idle modes are left as they are.
    if (m_eMode == ePICK_COLOR)
        emit SigPickColor(false);
    else if (m_eMode == ePICK_ROTATE)
        emit SigPickRotate(false);
}

// ---- Mouse ------------------------------------------------------------------------------

void CRawModuleImage::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // A left press on the image acts according to the mode. A right press shows the source image
    // while held in idle mode, and cancels a rotate pick.
    if (event->button() == Qt::LeftButton && IsOnImage(pos)) {
        if (m_eMode == ePICK_COLOR)
            PickColor(GetImagePosRel(pos));
        else if (m_eMode == ePICK_ROTATE)
            PickRotate(pos);
        else if (m_eMode == eIDLE)
            StartDragging(pos);
    } else if (event->button() == Qt::RightButton) {
        if (m_eMode == eIDLE)
            ShowSourceImage();
        else if (m_eMode == ePICK_ROTATE)
            emit SigPickRotate(false);
    }
    // Every press asks for an update, whether it was handled or not.
    emit SigUpdate(4);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_eMode == eDRAG)
            StopDragging();
        else if (m_eMode == ePICK_ROTATE) {
            // Releasing off the image cancels the rotate pick.
            if (IsOnImage(pos))
                PickRotate(pos);
            else
                emit SigPickRotate(false);
        }
    } else if (event->button() == Qt::RightButton && m_eMode == eIDLE) {
        ShowCalcImage();
    }
    emit SigUpdate(4);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint pos = event->position().toPoint();
        // Toggles between fit and a zoom of fDOUBLE_CLICK_ZOOM_SIZE around the clicked point.
        if (std::fabs(m_fZoom - 1.0f) >= kEps)
            SetZoomFactor(1.0f);
        else if (IsOnImage(pos))
            SetZoom(GetImagePosRel(pos), fDOUBLE_CLICK_ZOOM_SIZE);
        emit SigUpdate(4);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // Recomputed on every move; Update and MouseColor use it.
    m_bMouseOver = IsOnImage(pos);
    if (m_eMode == eDRAG && m_fZoom > 0.0f) {
        const QPointF now = MousePosToRel(pos);
        const QPointF delta = now - m_DragPos;
        m_DragPos = now;
        if (m_bMouseOver)
            m_ZoomCentre -= QPointF(delta.x() * m_FitScale.x() / m_fZoom, delta.y() * m_FitScale.y() / m_fZoom);
    } else if (m_eMode == ePICK_ROTATE && m_iRotateState == 2) {
        // The line end follows the pointer; the picked value and its range flag are refreshed for
        // the line colour.
        m_RotateLine.setP2(pos);
        m_iRotatePicked = CalcRotate();
        m_bRotateInRange = IsRotateInRange(m_iRotatePicked);
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent* event)
{
    // Only the sign of the vertical delta matters.
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent* event)
{
    // Leaving clears the hover flag, so the colour report and the pick cursor reset.
    m_bMouseOver = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}
