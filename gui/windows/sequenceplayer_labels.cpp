// The sequence player's picture and timeline: placing and rendering their frames through
// the engine's sequence renderers, painting them, the file name over the picture and the
// position line and dragging on the timeline.
#include "gui/windows/sequenceplayer.h"

#include "engine/core/RZ_system.h"
#include "engine/preview/RZ_sequence.h"
#include "gui/kit/GUI_draw.h"
#include "kit/helpermath.h"
#include "model/exposureseries.h"
#include "runtime/hdrpixmapcreator.h"

#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

// Rounds position and size separately, so the right edge can be a pixel off the rounded float
// edge. For example, x 0.4 and width 10.4 give x 0 and width 10, while the float right edge is
// 10.8.
QRect Rounded(const QRectF& rect)
{
    return QRect(qRound(rect.x()), qRound(rect.y()), qRound(rect.width()), qRound(rect.height()));
}

}  // namespace

// ---- Shared frame ------------------------------------------------------------------------

CSequenceFrameLabel::CSequenceFrameLabel(CSequencePlayer* player, float borderSize)
    : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderSize(borderSize);
}

bool CSequenceFrameLabel::PlaceFrame(const QSize& source, int* w, int* h)
{
    // The rectangle is cleared first, so every false return leaves it empty, which painting, the
    // position line and RelativePosition treat as having no frame.
    m_DrawingRect = QRectF();
    const QRectF safe = fSafeContentsRect();
    // The negated test also rejects NaN sizes.
    if (!(safe.width() > 0.0 && safe.height() > 0.0))
        return false;
    const QSizeF fitted = Helper::MathAdjustAspect(safe.size(), QSizeF(source));
    // Centres the fitted size in the safe rectangle; the max keeps it from starting before the
    // safe rectangle. Example: a fitted 400 x 225 in a 400 x 300 safe rectangle at (3, 3) starts
    // at (3, 40.5).
    const QRectF placed(safe.x() + std::max(0.0, (safe.width() - fitted.width()) * 0.5),
                        safe.y() + std::max(0.0, (safe.height() - fitted.height()) * 0.5), fitted.width(),
                        fitted.height());
    *w = qRound(placed.width());
    *h = qRound(placed.height());
    // A fitted side below half a pixel rounds to 0 and gives no frame.
    if (*w <= 0 || *h <= 0)
        return false;
    try {
        // The product is taken in size_t so large sizes cannot overflow int. An allocation failure
        // reported as bad_alloc returns false with the rectangle still empty.
        m_Buffer.tCreate(size_t(*w) * size_t(*h));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_DrawingRect = placed;
    return true;
}

void CSequenceFrameLabel::ShowFrame(int w, int h)
{
    // The image views the buffer in place, 4 bytes per ARGB32 pixel and rows of w * 4 bytes, so w
    // and h must be the values PlaceFrame last returned.
    QImage frame(reinterpret_cast<uchar*>(m_Buffer.GetData()), w, h, w * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&frame);
    setPixmap(creator.m_Pixmap);
    // Counts only renderings that reached the pixmap.
    ++m_iRenderCount;
}

bool CSequenceFrameLabel::PaintFrame(QPainter& painter)
{
    const QPixmap shown = pixmap();
    if (!GUI::IsPixmapValid(&shown))
        return false;
    // Source mode replaces the pixels underneath instead of blending them with the frame's alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    // The pixmap is scaled from its own size to the rounded drawing rectangle, so after a resize
    // without a new rendering the old frame is stretched into the new place.
    if (!m_DrawingRect.isEmpty())
        painter.drawPixmap(Rounded(m_DrawingRect), shown, shown.rect());
    return true;
}

// ---- Picture -----------------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer* player) : CSequenceFrameLabel(player, fBORDER_SIZE)
{
    setMouseTracking(true);
}

void CSequenceImageLabel::Update()
{
    // Timing starts before placing, so RenderMs includes placement and buffer growth.
    const double start = RZ_UI_GetActualTime();
    const QSize source = CSequencePlayer::SourceSize();
    int w = 0, h = 0;
    // The frame is placed even when nothing is rendered afterwards, and the old pixmap then shows
    // in the new rectangle.
    if (!PlaceFrame(source, &w, &h))
        return;
    const CSequencePlayer::SSequenceMetric& metric = m_pPlayer->GetMetric();
    const CExposureSeries* series = CSequencePlayer::Series();
    if (!metric.IsValid() || !series)
        return;
    const int a = int(metric.uiFirst), b = int(metric.uiSecond);
    const unsigned short* pictureA = series->GetExposureBuffer(a);
    const unsigned short* weightsA = series->GetAWeightBuffer(a);
    const short* manualA = series->GetMWeightBuffer(a);
    const unsigned short* pictureB = series->GetExposureBuffer(b);
    const unsigned short* weightsB = series->GetAWeightBuffer(b);
    const short* manualB = series->GetMWeightBuffer(b);
    // All six buffers of both images must exist; otherwise nothing is rendered.
    if (!pictureA || !weightsA || !manualA || !pictureB || !weightsB || !manualB)
        return;
    const CSequencePlayer::SPlayParam& param = m_pPlayer->GetPlayParam();
    // A non-zero return counts as failure: the previous pixmap stays, and RenderMs keeps its old
    // value.
    if (RZ_UI_previewSequenceBlend(source.width(), source.height(), pictureA, weightsA, manualA, pictureB,
                                   metric.fBlend, param.fWeightBlendRel, weightsB, manualB, w, h,
                                   m_Buffer.GetData(), 1, param.bImageBlend ? 1 : 0) != 0)
        return;
    ShowFrame(w, h);
    m_fRenderMs = float(RZ_UI_CalcTimeDifference(start));
}

QString CSequenceImageLabel::FileNameShown() const
{
    const CSequencePlayer::SSequenceMetric& metric = m_pPlayer->GetMetric();
    const CExposureSeries* series = CSequencePlayer::Series();
    if (!metric.IsValid() || !series)
        return QString();
    // The name switches at blend 0.5: with blend 0.80 between images 0 and 1, the second image's
    // name shows. At the end, where the blend is 1, the last image's name shows.
    return series->GetFileName(int(metric.fBlend < 0.5f ? metric.uiFirst : metric.uiSecond));
}

void CSequenceImageLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A false result from PaintFrame means there is no pixmap, so there is no picture to name.
    if (!PaintFrame(painter) || !m_bShowFileName)
        return;
    const QRect contents = contentsRect();
    const QString name = FileNameShown();
    if (!contents.isValid() || name.isEmpty())
        return;
    QFont font(QStringLiteral("Arial"), 16);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    // PaintFrame left Source mode on; SourceOver lets the anti-aliased text blend over the
    // picture.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The text area is inset 16 pixels from the contents, so the name sits centred near the bottom
    // edge.
    const QRect text = contents.adjusted(16, 16, -16, -16);
    const int flags = Qt::AlignBottom | Qt::AlignHCenter;
    // A shadow one pixel right and down, then the name in white.
    painter.setPen(QColor(46, 46, 46));
    painter.drawText(text.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(text, flags, name);
}

void CSequenceImageLabel::OnShowFileName(bool show)
{
    // Repeated enter or leave signals cause no repaint.
    if (show == m_bShowFileName)
        return;
    m_bShowFileName = show;
    // repaint paints at once instead of queueing an update.
    repaint();
}

void CSequenceImageLabel::enterEvent(QEnterEvent* event)
{
    // Entering the picture shows the name; the timeline emits SigShowFileName to do the same while
    // the mouse is over the strip.
    OnShowFileName(true);
    CSequenceFrameLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent* event)
{
    OnShowFileName(false);
    CSequenceFrameLabel::leaveEvent(event);
}

// ---- Timeline ----------------------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer* player)
    : CSequenceFrameLabel(player, fBORDER_SIZE)
{
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    std::printf("CSequenceTimelineLabel::OnUpdateTimeline:\n");
    std::fflush(stdout);
    // Only sets the flag; the strip is rendered at the next Update, so several requests between
    // updates lead to one rendering.
    m_bNeedsRendering = true;
}

void CSequenceTimelineLabel::Update()
{
    int w = 0, h = 0;
    // The whole safe rectangle: no aspect to keep. Without room the strip stays flagged.
    if (!PlaceFrame(QSize(), &w, &h))
        return;
    if (m_bNeedsRendering) {
        const double start = RZ_UI_GetActualTime();
        const CExposureSeries* series = CSequencePlayer::Series();
        // Capped at kMaxExposures because the pointer array below has that fixed size.
        const int n = std::min(CSequencePlayer::ImageCount(), CExposureSeries::kMaxExposures);
        if (series && n > 1) {
            const unsigned short* pictures[CExposureSeries::kMaxExposures] = {};
            for (int i = 0; i < n; ++i)
                pictures[i] = series->GetExposureBuffer(i);
            const QSize source = CSequencePlayer::SourceSize();
            // The strip is rendered into the whole placed rectangle, and the image-blend flag also
            // goes to the renderer.
            if (RZ_UI_previewSequenceTimeline(source.width(), source.height(), w, h, n, pictures,
                                              m_Buffer.GetData(), m_pPlayer->GetPlayParam().bImageBlend ? 1 : 0) == 0) {
                ShowFrame(w, h);
                m_fRenderMs = float(RZ_UI_CalcTimeDifference(start));
            }
        }
        // The flag is cleared even when the series is missing or the renderer failed, so a failed
        // strip waits for the next OnUpdateTimeline.
        m_bNeedsRendering = false;
    }
    // Repaints on every call so the position line follows playback even without a new strip.
    repaint();
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!PaintFrame(painter) || m_DrawingRect.isEmpty())
        return;
    const QRectF& r = m_DrawingRect;
    // Example: a drawing rectangle at x 3 with width 400 and position 0.25 puts the line at x 103.
    // The clamp keeps the line inside the rectangle for positions outside 0..1.
    const double x = std::clamp(r.x() + double(m_pPlayer->GetPlayParam().fSequencePosRel) * r.width(), r.left(),
                                r.right());
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
}

float CSequenceTimelineLabel::RelativePosition(double x) const
{
    if (m_DrawingRect.isEmpty())
        return 0.0f;
    // This is the inverse of the line's mapping: x 103 in that example gives 0.25. The empty check
    // avoids dividing by a zero width.
    return std::clamp(float((x - m_DrawingRect.x()) / m_DrawingRect.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent* event)
{
    emit SigShowFileName(true);
    CSequenceFrameLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent* event)
{
    emit SigShowFileName(false);
    CSequenceFrameLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent* event)
{
    const QRect r = Rounded(m_DrawingRect);
    const QPointF at = event->position();
    // The test excludes the last column and row of the rounded rectangle. An empty rectangle
    // rounds to zero size, so it never starts a drag.
    if (at.x() >= r.left() && at.x() < r.left() + r.width() - 1 && at.y() >= r.top() &&
        at.y() < r.top() + r.height() - 1) {
        m_bDragging = true;
        // A press alone already moves the position, without waiting for a move.
        emit SigSequencePosRel(RelativePosition(at.x()));
    }
    CSequenceFrameLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent* event)
{
    // While dragging, an x outside the strip clamps to 0 or 1, so dragging past an end holds that
    // end.
    if (m_bDragging)
        emit SigSequencePosRel(RelativePosition(event->position().x()));
    CSequenceFrameLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of any button ends the drag.
    m_bDragging = false;
    CSequenceFrameLabel::mouseReleaseEvent(event);
}
