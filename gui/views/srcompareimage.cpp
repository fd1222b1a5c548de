/*
 * Draws the compare window's picture view. The picture is either one picture wide with a separator
 * (mode type 0) or two pictures side by side, over a checkerboard, with an optional radar
 * thumbnail outlining the shown region and a magnifying zoom frame near the mouse. Update(flags)
 * is the layout pass: it recomputes the frames from the widget size, and each flag selects which
 * buffers are rebuilt. The main view renders only after InitPicTranslation has set m_PicRect and
 * m_ViewRect. Each render writes its bitmap and source window into the window's shared data block,
 * calls the engine, and wraps the buffer as a QImage. Mouse handlers move the placement directly
 * or through the radar and call Update with the flags they need.
 */
#include "gui/views/srcompareimage.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>

#include <algorithm>
#include <cstdio>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/windows/srcomparewindow.h"
#include "kit/helpermath.h"

using Helper::MathClamp;
using Helper::MathRound;

// This is a relative centre, as fractions of one picture's width and height; it is used at start
// and on double-click.
const QPointF CSuRe_Image::fINITIAL_PIC_CENTER_POS(0.5, 0.5);

namespace
{

// Width of the frames around the main view, the radar and the zoom frame.
constexpr int kFrame = 6;

// Rounding half up of a non-negative value.
int RoundUp(double v)
{
    // For example, 2.5 gives 3 and 26.4 gives 26.
    return static_cast<int>(v + 0.5);
}

// An opaque colour of an engine colour 0x00RRGGBB.
QColor EngineColor(int rgb)
{
    // The top byte is forced to 0xFF, so any alpha bits in the engine value are dropped.
    return QColor::fromRgb(0xFF000000u | (static_cast<quint32>(rgb) & 0xFFFFFFu));
}

// A QImage over the buffer's memory (no copy).
QImage WrapBuffer(Helper::CARGB32Buffer& buffer, const QSize& size)
{
    // The stride is 4 * width, so the buffer must hold width * height 32-bit pixels and outlive
    // every image wrapping it.
    return QImage(reinterpret_cast<uchar*>(buffer.GetData()), size.width(), size.height(),
                  4 * size.width(), QImage::Format_ARGB32);
}

QRect Cleared()
{
    return QRect(0, 0, 0, 0);  // (0, 0, -1, -1)
}

}  // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow* window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    // Tracking delivers moves without a pressed button, which is what drives the zoom frame.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSuRe_Image::~CSuRe_Image()
{
    Exit();
}

int CSuRe_Image::ModeType() const
{
    return m_pWindow->m_pTopControls ? m_pWindow->m_pTopControls->GetDisplayModeType() : 0;
}

void CSuRe_Image::Reset()
{
    m_WidgetRect = Cleared();
    m_MainFrame = Cleared();
    m_RadarImageRect = Cleared();
    m_RadarFrame = Cleared();
    m_ZoomSize = Cleared();
    m_ZoomImageRect = Cleared();
    // (-1, -1) lies outside any drawn image (its top-left is never negative), so a zoom update
    // before the first mouse event shows no frame.
    m_LastMousePos = QPoint(-1, -1);
    m_RelCenter = fINITIAL_PIC_CENTER_POS;
    ResetPicTranslation();
    ResetZoom();
}

void CSuRe_Image::ResetPicTranslation()
{
    m_PicRect = Cleared();
    m_TranslatedPic = Cleared();
    m_ViewRect = Cleared();
    m_VisiblePart = Cleared();
    m_RadarViewBox = Cleared();
    m_MainViewRange = SRelRect();
    m_LastDragPos = QPoint(0, 0);
    m_Translation = QPoint(0, 0);
    m_iDragState = 0;
    m_bRadarNeeded = false;
}

void CSuRe_Image::ResetZoom()
{
    m_bZoomFrameVisible = false;
    m_ZoomFrameRect = Cleared();
    // These are side signs for zoom mode 1: +1 places the frame right of or below the mouse, -1
    // left of or above it.
    m_iSx = 1;
    m_iSy = 1;
    m_iZoomSplit = 0;
}

void CSuRe_Image::Exit()
{
    QImage* images[] = {&m_MainChecker, &m_MainView, &m_Radar, &m_ZoomView, &m_ZoomChecker};
    Helper::CARGB32Buffer* buffers[] = {&m_MainCheckerBuffer, &m_MainViewBuffer, &m_RadarBuffer,
                                        &m_ZoomViewBuffer, &m_ZoomCheckerBuffer};
    for (int i = 0; i < 5; ++i) {
        *images[i] = QImage();
        buffers[i]->Destroy();
    }
}

// ---------------------------------------------------------------------------------------
// Layout pass
// ---------------------------------------------------------------------------------------

void CSuRe_Image::Update(quint32 flags)
{
    bool repaintDue = (flags & CSRCompareWindow::eUPDATE_REPAINT) != 0;
    const RZ_SRCOMPARE_DATA& data = m_pWindow->Data();

    m_WidgetRect = QRect(0, 0, width(), height());
    m_MainFrame = m_WidgetRect.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    const int frameW = m_MainFrame.width();
    const int frameH = m_MainFrame.height();
    // The zoom content is a fifth of the main frame each way; e.g. an 800x600 frame gives 160x120.
    m_ZoomSize = QRect(0, 0, MathRound(static_cast<float>(frameW) * 0.2f),
                       MathRound(static_cast<float>(frameH) * 0.2f));

    if (flags & CSRCompareWindow::eUPDATE_CHECKERBOARDS) {
        CreateCheckerboard(m_MainFrame, 60, m_MainCheckerBuffer, m_MainChecker);
        CreateCheckerboard(m_ZoomSize, 45, m_ZoomCheckerBuffer, m_ZoomChecker);
    }
    if (flags & CSRCompareWindow::eUPDATE_PLACEMENT) {
        // At start, the centre comes from the data's startx/starty. Otherwise the stored relative
        // centre keeps the same picture point at the anchor across resizes and mode changes.
        InitPicTranslation((flags & CSRCompareWindow::eUPDATE_AT_START)
                               ? QPointF(data.startx, data.starty)
                               : m_RelCenter);
    }
    if (flags & CSRCompareWindow::eUPDATE_ZOOM_RESET)
        ResetZoom();

    // The radar sits in the bottom corner over the original picture's side, 42 pixels inside
    // the widget's edges.
    if (!m_MainFrame.isEmpty()) {
        // The radar must fit within a quarter of the frame each way (800x600 gives 200x150),
        // adjusted by MathAdjustAspect to the processed picture's size.
        const QSize box(RoundUp(frameW / 4.0), RoundUp(frameH / 4.0));
        const QSize radar =
            Helper::MathAdjustAspect(box, QSize(data.processedwidth, data.processedheight));
        // For example, a 600-high widget has a 588-high frame, so a 100-high radar starts at 587 -
        // 29 - 100 = 458 and ends at 558, 42 above the widget's bottom.
        const int y1 = (m_MainFrame.bottom() - m_MainFrame.top()) - 29 - radar.height();
        const int mode = m_pWindow->m_pTopControls->m_iDisplayMode;
        const int x1 = (mode == CSuRe_TopControls::eSplitOriginalLeft ||
                        mode == CSuRe_TopControls::eSideOriginalLeft)
                           ? 42
                           : (m_MainFrame.right() - m_MainFrame.left()) - 29 - radar.width();
        m_RadarImageRect = QRect(x1, y1, radar.width(), radar.height());
        m_RadarFrame = m_RadarImageRect.adjusted(-kFrame, -kFrame, kFrame, kFrame);
        // The radar rectangles are recomputed on every pass, but the thumbnail is rebuilt only
        // with the radar flag.
        if ((flags & CSRCompareWindow::eUPDATE_RADAR) && UpdateRadarImage())
            repaintDue = true;
    }

    // Nothing below runs until a placement exists.
    if (!m_PicRect.isEmpty() && !m_ViewRect.isEmpty()) {
        m_TranslatedPic = m_PicRect.translated(m_Translation);
        m_VisiblePart = m_TranslatedPic & m_ViewRect;
        if ((flags & CSRCompareWindow::eUPDATE_MAIN_VIEW) && UpdateImage())
            repaintDue = true;
        // The radar is needed when the picture cannot be seen whole at some placement.
        QPoint lowest, highest;
        // The smallest shown fraction of width or height, taken over the two extreme translations,
        // decides the radar; below 0.95 it is needed.
        PicTranslationLimit(&lowest, &highest);
        const SRelRect a = ViewRange(m_PicRect.translated(lowest), false);
        const SRelRect b = ViewRange(m_PicRect.translated(highest), false);
        const double smallest = std::min(std::min(a.w, a.h), std::min(b.w, b.h));
        m_bRadarNeeded = static_cast<float>(smallest) < 0.95f;
    }

    // UpdateZoom also returns true when it hid a frame that was visible, so the repaint removes
    // the old frame.
    if ((flags & CSRCompareWindow::eUPDATE_ZOOM) && UpdateZoom(m_LastMousePos) &&
        UpdateZoomImage())
        repaintDue = true;

    if (repaintDue)
        repaint();
}

// ---------------------------------------------------------------------------------------
// Placement
// ---------------------------------------------------------------------------------------

void CSuRe_Image::InitPicTranslation(const QPointF& centre)
{
    ResetPicTranslation();
    const RZ_SRCOMPARE_DATA& data = m_pWindow->Data();
    const int wP = data.processedwidth;
    const int hP = data.processedheight;
    // Without a processed picture the picture rectangle stays empty: nothing is rendered.
    if (m_MainFrame.isEmpty() || !data.processed || wP < 1 || hP < 1)
        return;
    // In mode type 0 the picture rectangle is one picture wide; otherwise it is two pictures side
    // by side.
    m_PicRect = QRect(0, 0, ModeType() == 0 ? wP : 2 * wP, hP);
    // The view is capped by the frame, by twice the picture's width and by its height.
    m_ViewRect = QRect(0, 0, std::min(2 * wP, m_MainFrame.width()), std::min(hP, m_MainFrame.height()));
    SetPicCenterPos(centre);
}

void CSuRe_Image::PicTranslationLimit(QPoint* lowest, QPoint* highest) const
{
    *lowest = QPoint(0, 0);
    *highest = QPoint(0, 0);
    // Without a placement both limits are (0, 0), so CommitPicTranslation pins the translation
    // there.
    if (m_PicRect.isEmpty() || m_ViewRect.isEmpty())
        return;
    const int PW = m_PicRect.width(), PH = m_PicRect.height();
    const int VW = m_ViewRect.width(), VH = m_ViewRect.height();
    // For example, with VW 1000 and PW 3000, x may range from -2500 to 500. Side by side, with PW
    // 2 * 800 = 1600, x ranges from -300 to 0, since highest stays (0, 0). VH never exceeds PH, so
    // VH - PH is never positive.
    if (ModeType() == 0) {
        // Any picture column can reach the view's centre column, where the separator lies.
        *lowest = QPoint(VW / 2 - PW, VH - PH);
        *highest = QPoint(VW / 2, 0);
    } else {
        // The left half of the view can show any part of one picture.
        *lowest = QPoint(VW / 2 - PW / 2, VH - PH);
    }
}

void CSuRe_Image::CommitPicTranslation(const QPoint& translation)
{
    QPoint lowest, highest;
    PicTranslationLimit(&lowest, &highest);
    m_Translation = MathClamp(translation, lowest, highest);
}

void CSuRe_Image::SetPicCenterPos(const QPointF& centre)
{
    if (m_PicRect.isEmpty() || m_ViewRect.isEmpty())
        return;
    const int PH = m_PicRect.height();
    const bool split = ModeType() == 0;
    // Pc is the width the relative centre refers to: the whole rectangle in mode type 0, one
    // picture side by side.
    const int Pc = split ? m_PicRect.width() : m_PicRect.width() / 2;
    // The anchor is the view's centre in mode type 0 and the centre of the view's left half side
    // by side.
    const QPoint anchor = split ? QPoint(m_ViewRect.width() / 2, m_ViewRect.height() / 2)
                                : QPoint(m_ViewRect.width() / 4, m_ViewRect.height() / 2);
    if (Pc <= 0 || PH <= 0 || (anchor.x() == 0 && anchor.y() == 0))
        return;
    const QPoint last(Pc - 1, PH - 1);
    // For example, with Pc 4000, PH 3000 and centre (0.5, 0.5), p is (2000, 1500); with anchor
    // (500, 400) the requested translation is (-1500, -1100) before the limits apply.
    const QPoint p = MathClamp(QPoint(MathRound(static_cast<float>(Pc * centre.x())),
                                      MathRound(static_cast<float>(PH * centre.y()))),
                               QPoint(0, 0), last);
    CommitPicTranslation(anchor - p);
    // The relative centre names the picture point that really lies at the anchor.
    const QPoint q = MathClamp(anchor - m_Translation, QPoint(0, 0), last);
    m_RelCenter = QPointF(static_cast<float>(q.x()) / static_cast<float>(Pc),
                          static_cast<float>(q.y()) / static_cast<float>(PH));
}

CSuRe_Image::SRelRect CSuRe_Image::ViewRange(const QRect& rect, bool inclusive) const
{
    SRelRect range;
    if (rect.isEmpty() || m_PicRect.isEmpty())
        return range;
    // When inclusive is false, offsets are capped at PW - 1 and the end is one pixel shorter. For
    // example, with PW 2000, a rect left of -500, a visible width of 1000 and inclusive false:
    // xOff 500, xEnd 1499, x 0.25, w 0.4995.
    const int k = inclusive ? 0 : -1;
    const int PW = m_PicRect.width(), PH = m_PicRect.height();
    // Only a negative left or top counts as an offset; a rectangle starting at or right of the
    // origin gives 0.
    const int xOff = MathClamp(-std::min(rect.left(), 0), 0, PW + k);
    const int yOff = MathClamp(-std::min(rect.top(), 0), 0, PH + k);
    const int xEnd = MathClamp(m_VisiblePart.width() + k + xOff, 0, PW + k);
    const int yEnd = MathClamp(m_VisiblePart.height() + k + yOff, 0, PH + k);
    const float x0 = MathClamp(static_cast<float>(xOff) / static_cast<float>(PW), 0.0f, 1.0f);
    const float y0 = MathClamp(static_cast<float>(yOff) / static_cast<float>(PH), 0.0f, 1.0f);
    const float x1 = MathClamp(static_cast<float>(xEnd) / static_cast<float>(PW), 0.0f, 1.0f);
    const float y1 = MathClamp(static_cast<float>(yEnd) / static_cast<float>(PH), 0.0f, 1.0f);
    range.x = x0;
    range.y = y0;
    range.w = x1 - x0;
    range.h = y1 - y0;
    return range;
}

QPoint CSuRe_Image::ImageDrawTranslation() const
{
    if (m_MainFrame.isEmpty() || m_ViewRect.isEmpty())
        return QPoint(0, 0);
    // This centres the view in the main frame and adds the frame width. For example, a frame 788
    // wide and a view 600 wide give dx 94 and a final x of 100. The result is never negative.
    const int dx = ((m_MainFrame.right() - m_MainFrame.left()) - (m_ViewRect.right() - m_ViewRect.left())) / 2;
    const int dy = ((m_MainFrame.bottom() - m_MainFrame.top()) - (m_ViewRect.bottom() - m_ViewRect.top())) / 2;
    return QPoint(std::max(0, dx + kFrame), std::max(0, dy + kFrame));
}

void CSuRe_Image::SetRadarPicTranslation(const QPoint& position)
{
    if (m_RadarImageRect.isEmpty())
        return;
    // The click's place in the radar becomes the relative centre; e.g. a radar at x 42 that is 200
    // wide, clicked at x 142, gives 0.5.
    SetPicCenterPos(QPointF(static_cast<float>(position.x() - m_RadarImageRect.left()) /
                                static_cast<float>(m_RadarImageRect.width()),
                            static_cast<float>(position.y() - m_RadarImageRect.top()) /
                                static_cast<float>(m_RadarImageRect.height())));
}

void CSuRe_Image::SetDragPicTranslation(const QPoint& position)
{
    const QPoint d = m_LastDragPos - position;
    // The last drag position is updated before the early returns, so ignored moves are not added
    // to later ones.
    m_LastDragPos = position;
    if (d.isNull() || m_PicRect.isEmpty())
        return;
    const int Pc = ModeType() == 0 ? m_PicRect.width() : m_PicRect.width() / 2;
    const int PH = m_PicRect.height();
    if (Pc <= 0 || PH <= 0)
        return;
    // The picture follows the mouse.
    SetPicCenterPos(QPointF(m_RelCenter.x() + static_cast<double>(d.x()) / Pc,
                            m_RelCenter.y() + static_cast<double>(d.y()) / PH));
}

// ---------------------------------------------------------------------------------------
// Rendering
// ---------------------------------------------------------------------------------------

bool CSuRe_Image::Render(Helper::CARGB32Buffer& buffer, QImage& image, const QSize& size, int split,
                         const SRelRect& range)
{
    // The buffer is recreated at the target size on every render. Every field set below stays in
    // the shared data block after the call.
    buffer.tCreate(Helper::CSize(size.width(), size.height()));
    RZ_SRCOMPARE_DATA& data = m_pWindow->Data();
    const CSuRe_TopControls* controls = m_pWindow->m_pTopControls;
    data.bitmap = buffer.GetData();
    data.bitmapwidth = size.width();
    data.bitmapheight = size.height();
    data.split = split;
    data.top = static_cast<float>(range.y);
    data.left = static_cast<float>(range.x);
    data.bottom = static_cast<float>(range.y + range.h);
    data.right = static_cast<float>(range.x + range.w);
    const int mode = controls->m_iDisplayMode;
    // Display modes 1 to 3 pass through; any other value is sent as 0, and interpolation is sent
    // only as 0 or 1.
    data.displaymode = (mode >= 1 && mode <= 3) ? mode : 0;
    data.interpolation = controls->m_iInterpolation == 1 ? 1 : 0;
    // A non-zero engine result counts as failure, and image is then not rewrapped.
    if (RZ_UI_CalcSRCompareViewBitmap(&data) != 0)
        return false;
    image = WrapBuffer(buffer, size);
    return true;
}

bool CSuRe_Image::UpdateImage()
{
    if (m_ViewRect.isEmpty() || m_VisiblePart.isEmpty() || m_PicRect.isEmpty())
        return false;
    const int PW = m_PicRect.width();
    // The split is the view's centre column in visible-part coordinates, kept inside the picture;
    // e.g. a view spanning 0..999 with a visible left of 0 gives 499.
    const int split =
        MathClamp((m_ViewRect.left() + m_ViewRect.right()) / 2 - m_VisiblePart.left(), 0, PW - 1);
    m_MainViewRange = ViewRange(m_TranslatedPic, false);
    // Side by side, the ranges are fractions of the double-width rectangle, so f = 2 turns
    // horizontal fractions into fractions of one picture for the radar box and the engine window.
    const int f = ModeType() == 0 ? 1 : 2;

    // The radar's outline of what the main view shows.
    const SRelRect shown = ViewRange(m_TranslatedPic, true);
    const int rw = m_RadarImageRect.width(), rh = m_RadarImageRect.height();
    m_RadarViewBox = m_RadarImageRect;
    m_RadarViewBox.setWidth(MathRound(static_cast<float>(rw * shown.w)));
    m_RadarViewBox.setHeight(MathRound(static_cast<float>(rh * shown.h)));
    // The radar box is kept wholly inside the radar image.
    const int dx = MathClamp(MathRound(static_cast<float>(rw * shown.x * f)), 0, rw - m_RadarViewBox.width());
    const int dy = MathClamp(MathRound(static_cast<float>(rh * shown.y)), 0, rh - m_RadarViewBox.height());
    m_RadarViewBox.translate(dx, dy);

    SRelRect range = m_MainViewRange;
    range.x *= f;
    range.w *= f;
    return Render(m_MainViewBuffer, m_MainView, m_VisiblePart.size(), split, range);
}

bool CSuRe_Image::UpdateZoomImage()
{
    if (m_ZoomSize.isEmpty() || m_ZoomImageRect.isEmpty())
        return false;
    // This relies on UpdateZoom having set m_ZoomImageRect, m_ZoomRange and m_iZoomSplit.
    return Render(m_ZoomViewBuffer, m_ZoomView, m_ZoomImageRect.size(), m_iZoomSplit, m_ZoomRange);
}

bool CSuRe_Image::UpdateRadarImage()
{
    const RZ_SRCOMPARE_DATA& data = m_pWindow->Data();
    const int wP = data.processedwidth, hP = data.processedheight;
    if (m_RadarImageRect.isEmpty() || !data.processed || wP < 1 || hP < 1)
        return false;
    const int rw = m_RadarImageRect.width(), rh = m_RadarImageRect.height();
    Helper::CRGB48Buffer shrunk;
    shrunk.tCreate(Helper::CSize(rw, rh));
    // The whole processed picture, from (0, 0) to (wP, hP), is passed as the source window for the
    // radar-sized 48-bit copy, which is then converted to ARGB32.
    RZ_MT_zoomPreviewPicture(data.processed, shrunk.GetData(), static_cast<float>(rw),
                             static_cast<float>(rh), static_cast<float>(rw), static_cast<float>(wP),
                             static_cast<float>(hP), 0.0f, 0.0f, static_cast<float>(wP),
                             static_cast<float>(hP));
    m_RadarBuffer.tCreate(Helper::CSize(rw, rh));
    RZ_UI_ConvertRGB48toARGB8888(rw, rh, shrunk.GetData(), m_RadarBuffer.GetData());
    m_Radar = WrapBuffer(m_RadarBuffer, QSize(rw, rh));
    return true;
}

bool CSuRe_Image::UpdateZoom(const QPoint& p)
{
    // The frame is hidden up front. The result is true when a frame was placed, or when a visible
    // one was just hidden, which tells the caller a repaint is due.
    const bool shown = HideZoomFrame();
    if (m_WidgetRect.isEmpty() || m_ZoomSize.isEmpty() || !IsHittingImage(p) ||
        (ShowRadar() && IsHittingRadarImage(p)))
        return shown;
    const RZ_SRCOMPARE_DATA& data = m_pWindow->Data();
    const int wP = data.processedwidth, hP = data.processedheight;
    const int zw = m_ZoomSize.width(), zh = m_ZoomSize.height();
    // v is the widget position of the drawn visible part's top-left corner.
    const QPoint v = m_VisiblePart.topLeft() + ImageDrawTranslation();

    // Side by side, a mouse over the right half is mapped onto the same column of the left
    // half, and the source window may slide over both pictures.
    const bool split = ModeType() == 0;
    const bool edgeShift = split;
    const int m = split ? 1 : 2;
    int xshift = 0, extra = 0;
    // For example, zw 160 gives q 13: the source window shifts 13 pixels left and may extend 26
    // pixels past one picture's width.
    if (!split) {
        const int q = zw / 12;
        const int centre = (m_WidgetRect.left() + m_WidgetRect.right()) / 2;
        xshift = (p.x() >= centre ? centre - v.x() : 0) - q;
        extra = 2 * q;
    }
    const int rowTop = MathRound(static_cast<float>(hP * m_MainViewRange.y));
    const int colLeft = MathRound(static_cast<float>(m * wP * m_MainViewRange.x));

    // The source window in picture pixels, a third of the zoom size.
    const int sh = RoundUp(zh / 3.0), sw = RoundUp(zw / 3.0);
    const int hh = RoundUp(sh / 2.0), hw = RoundUp(sw / 2.0);
    int srcY = p.y() - v.y() + rowTop - hh;
    int srcX = p.x() - v.x() + colLeft - hw - xshift;
    const int picW = wP + extra;
    int srcH = std::min(sh, hP);
    int srcW = std::min(sw, picW);
    int srcX2 = srcX + sw - 1;
    int offX = 0, offY = 0;
    // At the left and top edges the magnified part keeps the mouse's neighbourhood under the
    // frame's centre (the image moves inward); at the right and bottom it is cut short.
    if (srcX < 0) {
        // In mode type 0, b cut-off columns narrow the window and shift the image 3 * b pixels
        // right (3 is the magnification). Side by side, the window instead starts at 0 with its
        // width kept.
        if (edgeShift) {
            const int b = -srcX;
            srcW = std::min(sw - b, picW);
            offX = 3 * b;
        }
        srcX2 = srcW - 1;
        srcX = 0;
    }
    if (srcX2 > picW) {
        if (edgeShift)
            srcW = std::min(sw - (srcX2 - picW), picW);
        srcX = picW - srcW;
        srcX2 = srcX + srcW - 1;
    }
    int srcY2 = srcY + sh - 1;
    // At the top the window shrinks in both modes, and the image moves down by three times the
    // cut-off rows.
    if (srcY < 0) {
        const int b = -srcY;
        srcH = std::min(sh - b, hP);
        offY = 3 * b;
        srcY2 = srcH - 1;
        srcY = 0;
    }
    if (srcY2 > hP) {
        srcH = std::min(sh - (srcY2 - hP), hP);
        srcY = hP - srcH;
        srcY2 = srcY + srcH - 1;
    }
    m_ZoomImageRect = QRect(0, 0, RoundUp(3.0 * srcW), RoundUp(3.0 * srcH));
    // In mode type 0 the zoom's separator is the frame's centre column less the left offset. Side
    // by side, a narrower image is centred in the frame and split at its middle.
    if (split) {
        m_iZoomSplit = (zw - 1) / 2 - offX;
    } else {
        const int g = RoundUp(3.0 * srcW);
        if (g < zw)
            offX = (zw - g) / 2;
        m_iZoomSplit = g / 2;
    }
    const float fwP = static_cast<float>(wP), fhP = static_cast<float>(hP);
    // These fractions are of one picture's width and height, whatever the mode.
    m_ZoomRange.x = static_cast<float>(srcX) / fwP;
    m_ZoomRange.y = static_cast<float>(srcY) / fhP;
    m_ZoomRange.w = static_cast<float>(srcX2) / fwP - static_cast<float>(srcX) / fwP;
    m_ZoomRange.h = static_cast<float>(srcY2) / fhP - static_cast<float>(srcY) / fhP;

    // The frame, (zw + 12) x (zh + 12) pixels.
    QPoint topLeft = p;
    const int zoomMode = m_pWindow->m_pTopControls->m_iZoomMode;
    // Zoom mode 0 centres the frame on the mouse; any mode other than 0 or 1 leaves its top-left
    // at the mouse.
    if (zoomMode == 0) {
        topLeft = p - QPoint((zw + 12) / 2, (zh + 12) / 2);
    } else if (zoomMode == 1) {
        // Beside the mouse, changing sides when fewer than the frame plus 50 pixels remain.
        if (m_iSx > 0 && zw + 62 > m_WidgetRect.right() - p.x())
            m_iSx = -1;
        else if (m_iSx <= 0 && zw + 62 > p.x() - m_WidgetRect.left())
            m_iSx = 1;
        if (m_iSy > 0 && zh + 62 > m_WidgetRect.bottom() - p.y())
            m_iSy = -1;
        else if (m_iSy <= 0 && zh + 62 > p.y() - m_WidgetRect.top())
            m_iSy = 1;
        topLeft = p + QPoint((m_iSx > 0 ? 0 : -(zw + 12)) + 20 * m_iSx,
                             (m_iSy > 0 ? 0 : -(zh + 12)) + 20 * m_iSy);
    }
    m_ZoomFrameRect = QRect(topLeft, topLeft + QPoint(zw + 11, zh + 11));
    // The image rectangle now holds the frame's corner plus offsets; paintEvent adds kFrame.
    m_ZoomImageRect.translate(topLeft + QPoint(offX, offY));
    m_bZoomFrameVisible = true;
    return true;
}

bool CSuRe_Image::CreateCheckerboard(const QRect& rect, int shade, Helper::CARGB32Buffer& buffer,
                                     QImage& image)
{
    // The dark cells use a shade 10 below the light ones.
    const QColor dark = EngineColor(RZ_UI_GetCheckerBoardColor(shade - 10));
    const QColor light = EngineColor(RZ_UI_GetCheckerBoardColor(shade));
    if (rect.isEmpty())
        return false;
    const int w = rect.width(), h = rect.height();
    buffer.tCreate(Helper::CSize(w, h));
    std::fill(buffer.GetData(), buffer.GetData() + static_cast<size_t>(w) * h, 0u);
    image = WrapBuffer(buffer, QSize(w, h));
    if (image.isNull())
        return false;
    QPainter painter(&image);
    // Source composition writes the colours unblended over the zeroed buffer.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, w, h, dark);
    // Cell (column, row) is light where column + row is odd.
    for (int r = 0; 10 * r < h; ++r) {
        for (int k = 0;; ++k) {
            const int x = (2 * k + (1 - r % 2)) * 10;
            if (x >= w)
                break;
            painter.fillRect(x, 10 * r, 10, 10, light);
        }
    }
    return true;
}

void CSuRe_Image::DrawSeparator(QPainter& painter, const QRect& rect)
{
    if (rect.isEmpty())
        return;
    const int xm = rect.left() + rect.width() / 2;
    // The line runs one pixel past bottom() to cover the full height. It is drawn 3 pixels wide in
    // one line colour, then 1 pixel in another on top.
    const QLine line(xm, rect.top(), xm, rect.bottom() + 1);
    painter.setPen(QPen(EngineColor(RZ_UI_GetLineColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(EngineColor(RZ_UI_GetLineColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

// ---------------------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------------------

bool CSuRe_Image::IsHittingMainFrame(const QPoint& p) const
{
    // The proper test rejects points on the rectangle's edges, here and in the other hit tests.
    return !m_MainFrame.isEmpty() && m_MainFrame.contains(p, true);
}

bool CSuRe_Image::IsHittingImage(const QPoint& p) const
{
    const QRect drawn = m_VisiblePart.translated(ImageDrawTranslation());
    return !drawn.isEmpty() && drawn.contains(p, true);
}

bool CSuRe_Image::IsHittingRadar(const QPoint& p) const
{
    return !m_RadarFrame.isEmpty() && m_RadarFrame.contains(p, true);
}

bool CSuRe_Image::IsHittingRadarImage(const QPoint& p) const
{
    return !m_RadarImageRect.isEmpty() && m_RadarImageRect.contains(p, true);
}

bool CSuRe_Image::ShowRadar() const
{
    return m_bRadarNeeded && m_pWindow->m_pTopControls->m_bRadar;
}

bool CSuRe_Image::ShowZoom() const
{
    return m_pWindow->m_pTopControls->m_bZoom;
}

bool CSuRe_Image::HideZoomFrame()
{
    const bool was = m_bZoomFrameVisible;
    m_bZoomFrameVisible = false;
    return was;
}

// ---------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------

void CSuRe_Image::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor background = EngineColor(RZ_UI_GetBackgroundColor()).darker(300);
    painter.fillRect(m_WidgetRect, background);
    if (!m_MainChecker.isNull() && !m_MainFrame.isEmpty())
        painter.drawImage(m_MainFrame, m_MainChecker);

    if (!m_VisiblePart.isEmpty() && !m_WidgetRect.isEmpty() && !m_MainView.isNull()) {
        // The separator is drawn at the widget's centre whenever the main image is drawn.
        painter.drawImage(m_VisiblePart.translated(ImageDrawTranslation()).topLeft(), m_MainView);
        DrawSeparator(painter, m_WidgetRect);
        GUI::DrawRectangle(painter, m_WidgetRect, Qt::gray, Qt::darkGray);
    }

    if (!m_RadarImageRect.isEmpty() && !m_RadarViewBox.isEmpty() && !m_Radar.isNull() && ShowRadar()) {
        painter.fillRect(m_RadarFrame, background);
        painter.drawImage(m_RadarImageRect, m_Radar);
        // Everything outside the view box darkened to about half.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setClipRegion(QRegion(m_RadarFrame).subtracted(QRegion(m_RadarViewBox)));
        painter.fillRect(m_RadarFrame, QColor(128, 128, 128, 255));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipping(false);
        GUI::DrawRectangle(painter, m_RadarViewBox, Qt::white);
        GUI::DrawRectangle(painter, m_RadarFrame, Qt::gray, Qt::darkGray);
    }

    // The zoom frame is not drawn while the picture is dragged.
    if (!m_ZoomFrameRect.isEmpty() && !m_ZoomImageRect.isEmpty() && !m_ZoomView.isNull() && ShowZoom() &&
        m_bZoomFrameVisible && m_iDragState == 0) {
        // Clipping to the main frame cuts off the part of a zoom frame that overhangs the widget's
        // border.
        painter.setClipRect(m_MainFrame);
        painter.fillRect(m_ZoomFrameRect, background);
        if (!m_ZoomChecker.isNull())
            painter.drawImage(QRect(m_ZoomFrameRect.left() + kFrame, m_ZoomFrameRect.top() + kFrame,
                                    m_ZoomFrameRect.right() - m_ZoomFrameRect.left() - 11,
                                    m_ZoomFrameRect.bottom() - m_ZoomFrameRect.top() - 11),
                              m_ZoomChecker);
        painter.drawImage(m_ZoomImageRect.translated(kFrame, kFrame).topLeft(), m_ZoomView);
        DrawSeparator(painter, m_ZoomFrameRect);
        GUI::DrawRectangle(painter, m_ZoomFrameRect, Qt::gray, Qt::darkGray);
    }
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_LastMousePos = p;
    if (IsHittingMainFrame(p)) {
        // A press on the radar image jumps there at once; drag state 2 keeps moving the centre
        // with the mouse. A press on the image starts a plain drag (state 1).
        if (ShowRadar() && IsHittingRadar(p)) {
            // A press on the radar's border does nothing.
            if (IsHittingRadarImage(p)) {
                SetRadarPicTranslation(p);
                Update(CSRCompareWindow::eUPDATE_MAIN_VIEW);
                m_iDragState = 2;
            }
        } else if (IsHittingImage(p)) {
            m_LastDragPos = p;
            m_iDragState = 1;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_LastMousePos = p;
    quint32 flags = 0;
    if (m_iDragState == 1) {
        SetDragPicTranslation(p);
        flags = CSRCompareWindow::eUPDATE_MAIN_VIEW;
    } else if (m_iDragState == 2) {
        SetRadarPicTranslation(p);
        flags = CSRCompareWindow::eUPDATE_MAIN_VIEW;
    }
    // The zoom follows the mouse only while no drag is under way.
    if (ShowZoom() && m_iDragState == 0)
        flags |= CSRCompareWindow::eUPDATE_ZOOM;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_LastMousePos = event->position().toPoint();
    quint32 flags = 0;
    // Release ends any drag and re-renders the main view. Update runs even with no flags set,
    // recomputing the layout rectangles.
    if (m_iDragState != 0) {
        m_iDragState = 0;
        flags = CSRCompareWindow::eUPDATE_MAIN_VIEW;
    }
    if (ShowZoom())
        flags |= CSRCompareWindow::eUPDATE_ZOOM;
    Update(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    m_LastMousePos = p;
    // A double-click anywhere in the main frame except the shown radar recentres the picture.
    if (IsHittingMainFrame(p) && !(ShowRadar() && IsHittingRadar(p))) {
        SetPicCenterPos(fINITIAL_PIC_CENTER_POS);
        Update(CSRCompareWindow::eUPDATE_MAIN_VIEW);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    GUI::KitLog(QStringLiteral("CSuRe_Image::leaveEvent()"));
    // The repaint happens only when a zoom frame was actually visible.
    if (ShowZoom() && HideZoomFrame())
        Update(CSRCompareWindow::eUPDATE_REPAINT);
    GUI::CBaseLabel::leaveEvent(event);
}
