// Construction and painting of the central view's label: the picture and its overlays.
#include "gui/views/previewlabel.h"

#include <algorithm>
#include <cmath>

#include <QCursor>
#include <QPainter>
#include <QPushButton>
#include <QPaintEvent>

#include "engine/core/RZ_settings.h"
#include "engine/preview/RZ_brushcursor.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/guiresources.h"
#include "gui/views/previewscrollarea.h"
#include "model/exposureseries.h"
#include "model/options.h"

// Points at the most recently constructed label; the destructor clears it only while it still
// points at that label.
_QPreviewLabel* g_pPreviewImage = nullptr;

namespace {

QFont ArialFont(int pointSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

// m_pParentArea supplies the viewport size and the origin for every mapFromParent below.
_QPreviewLabel::_QPreviewLabel(QWidget* parent) : QLabel(parent), m_pParentArea(parent)
{
    g_pPreviewImage = this;
    // A tool-tip window that follows the pointer; it places itself on every desktop,
    // Wayland included, as long as it has a transient parent.
    m_pMagnifier = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pMagnifier->setFixedSize(105, 105);
    m_pMagnifier->hide();
    m_PointList.reserve(1000);
    InitGuiResources();
    m_FilmStrip.load(QStringLiteral(":/images/Filmstreifen.png"));
    setMouseTracking(true);
}

_QPreviewLabel::~_QPreviewLabel()
{
    // The magnifier was created without a Qt parent, so it has to be deleted here.
    delete m_pMagnifier;
    if (g_pPreviewImage == this)
        g_pPreviewImage = nullptr;
}

QString _QPreviewLabel::PreviewGenerationLine1(int mode, float progress)
{
    QString text;
    if (mode == 1)
        text = tr("Vorschaubilder werden erzeugt");
    else if (mode == 2)
        text = tr("Galerie wird erstellt");
    else
        return QString();
    // Progress is a fraction shown as a percentage: 0.42 gives " ... 42%". Any mode other than 1
    // or 2 gives an empty line.
    return text + QString::asprintf(" ... %3.0f%%", double(progress * 100.0f));
}

QString _QPreviewLabel::PreviewGenerationLine2(int mode, float progress)
{
    QString text;
    if (mode == 1)
        text = tr("Bitte einen Moment Geduld");
    else if (mode == 2)
        text = tr("ESC zum abbrechen");
    // Each tenth of progress wraps the text in one more ". " and " ." pair: 0.35 gives three
    // pairs. An unknown mode gives dots only.
    const int dots = int(progress * 10.0f);
    for (int i = 0; i < dots; ++i)
        text = QStringLiteral(". ") + text + QStringLiteral(" .");
    return text;
}

QString _QPreviewLabel::RemainingTimeText(float progress, float elapsedMs)
{
    // No estimate before there is progress and elapsed time, which also avoids dividing by zero.
    if (progress <= 0.0f || elapsedMs <= 0.0f)
        return QString();
    // Linear extrapolation of the elapsed time, padded by 10% and rounded up by 1. For example,
    // 20000 ms at 0.25 gives 22 * 0.75 / 0.25 = 66, so n is 67: 1 minute and 7 seconds.
    const int n = int(elapsedMs * 1.1f / 1000.0f * (1.0f - progress) / progress) + 1;
    const int m = n / 60;
    const int s = n % 60;
    const QString blank = QStringLiteral(" ");
    const QString seconds = QString::asprintf("%d", s) + blank + tr("Sekunden");
    QString time;
    if (m >= 2)
        time = QString::asprintf("%d", m) + blank + tr("Minuten") + blank + seconds;
    else if (m == 1)
        time = QStringLiteral("1") + blank + tr("Minute") + blank + seconds;
    else
        time = seconds;
    return tr("verbleibende Berechnungszeit") + QStringLiteral(": ") + time;
}

QString _QPreviewLabel::BlockUserText(int mode)
{
    return mode == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString();
}

QVector<QPoint> _QPreviewLabel::StampPoints(const QVarLengthArray<QPoint, 256>& points)
{
    QVector<QPoint> stamps;
    QPoint last(-10, -10);
    for (const QPoint& point : points) {
        // Thins the stroke. A point is dropped while both coordinates are within 2 px of the last
        // kept point. Comparing with the kept point rather than the previous one still yields a
        // stamp every 3 px on slow moves. The start value keeps the first point unless it lies
        // within 2 px of (-10, -10).
        if (std::abs(point.x() - last.x()) < 3 && std::abs(point.y() - last.y()) < 3)
            continue;
        stamps.append(point);
        last = point;
    }
    return stamps;
}

float _QPreviewLabel::BrushDiameter() const
{
    const QPixmap picture = pixmap();
    // Zero diameter without a series, a picture or a label width.
    if (!g_pExposureSeries || picture.isNull() || width() < 1)
        return 0.0f;
    const CExposureSeries* series = g_pExposureSeries;
    // The base diameter is 5% of the source's longer side: 4000 px gives 200.
    float d = float(std::max(series->m_uiWidth, series->m_uiHeight)) * 0.1f * 0.5f;
    const COptions* options = COptions::getInstancePtr();
    if (options && options->m_bPreviewMode)
        d *= RZ_UI_GetPreviewScalingFactor();
    // scale is picture pixels per label pixel, so dividing converts to label pixels. A 2000 px
    // picture in a 1000 px label halves 200 to 100, which is then scaled by m_fBrushSize and
    // divided by the size mode (at least 1).
    const float scale = float(picture.width()) / float(width());
    return d / scale * m_fBrushSize / float(std::max(1, RZ_UI_GetImageSizeMode()));
}

QPoint _QPreviewLabel::PicturePoint(const QPoint& pos) const
{
    // Only the width ratio is used for both axes; max guards against a zero width.
    const float s = float(pixmap().width()) / float(std::max(1, width()));
    return QPoint(int(float(pos.x()) * s), int(float(pos.y()) * s));
}

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    QPainter painter(this);
    // The picture overwrites the label area; smooth scaling is used only in display quality mode
    // 1.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, RZ_UI_GetDisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), picture, picture.rect());

    PaintRadius(painter);
    PaintNavigator(painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    PaintMessages(painter);
    if (m_bPaintMode)
        PaintBrush(painter);
}

void _QPreviewLabel::PaintRadius(QPainter& painter)
{
    const float radius = RZ_UI_GetActualRadiusSize();
    // Nothing is drawn in radius display mode 0 or for a radius below one.
    if (RZ_UI_GetRadiusDisplayMode() == 0 || radius < 1.0f)
        return;
    HDRImagePreview* view = g_pHDRImagePreview;
    if (!view || !view->IsPostProcessingDockVisible())
        return;
    const float s = float(pixmap().width()) / float(width());
    // Centre of the visible viewport in label coordinates, so the circle stays centred while the
    // picture scrolls.
    const QPoint c = mapFromParent(QPoint(m_pParentArea->width() / 2, m_pParentArea->height() / 2));
    const float cx = float(c.x()), cy = float(c.y());
    // Converts the radius from picture pixels to label pixels. The value is then used as the drawn
    // circle's width, and the scale bar below spans that width.
    float r = radius / s;
    if (view->m_pPreviewModeButton && view->m_pPreviewModeButton->isChecked())
        r *= RZ_UI_GetPreviewScalingFactor();

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Dashed line toward the upper right at 45 degrees; each axis moves r / 2.02 / sqrt 2, so the
    // line is just under half the circle's width. For example, r 202 gives h 70.
    const int h = int(r / 2.02f / 1.4142135f);
    QPen dashed(QColor(32, 32, 32), 2, Qt::DashLine);
    painter.setPen(dashed);
    // Each element is drawn twice: a dark copy offset by 1 px as a shadow, then the light one.
    painter.drawLine(QPointF(cx, cy + 1), QPointF(cx + h, cy + 1 - h));
    dashed.setColor(QColor(255, 255, 192));
    painter.setPen(dashed);
    painter.drawLine(QPointF(cx, cy), QPointF(cx + h, cy - h));

    const int side = int(r);
    painter.setPen(QPen(QColor(32, 32, 32), 2));
    painter.drawEllipse(QRect(int(cx + 1 - r / 2), int(cy + 1 - r / 2), side, side));
    painter.setPen(QPen(QColor(224, 224, 224), 2));
    painter.drawEllipse(QRect(int(cx - r / 2), int(cy - r / 2), side, side));

    painter.setPen(QPen(Qt::white, 1));
    // Scale bar 4 px below the circle, with 5 px end ticks and a 3 px centre tick.
    const int y = int(cy + r / 2 + 4);
    const int left = int(cx - r / 2), right = int(cx + r / 2);
    painter.drawLine(left, y, right, y);
    painter.drawLine(left, y, left, y - 5);
    painter.drawLine(int(cx), y, int(cx), y - 3);
    painter.drawLine(right, y, right, y - 5);

    const auto shadowed = [&painter](const QRect& box, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
        painter.setPen(QColor(255, 255, 192));
        painter.drawText(box, Qt::AlignCenter, text);
    };
    painter.setFont(ArialFont(10));
    // Labels "0" and the whole radius are centred on the bar's ends, with the radius text under
    // the bar.
    shadowed(QRect(int(cx - r / 2 - 20), int(cy + r / 2 - 17), 40, 20), QStringLiteral("0"));
    shadowed(QRect(int(cx + r / 2 - 20), int(cy + r / 2 - 17), 40, 20), QString::asprintf("%i", int(radius)));
    painter.setFont(ArialFont(14));
    shadowed(QRect(int(cx) - 50, int(cy + r / 2 + 3), 100, 20), view->m_strRadiusText);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void _QPreviewLabel::PaintNavigator(QPainter& painter)
{
    const _QScrollArea* area = qobject_cast<const _QScrollArea*>(m_pParentArea);
    const int lW = width(), lH = height();
    const int pW = m_pParentArea->width(), pH = m_pParentArea->height();
    // Once shown, the navigator stays up for the rest of the press. It starts on a left press or
    // once m_iDragDistance2 exceeds 24.
    const bool flag = m_bOverviewShown || (area && (area->m_bLeftPress || area->m_iDragDistance2 > 24));
    // Shown only while pressed, and only when the label is larger than the viewport in some
    // direction.
    const bool show = area && area->m_bPressed && (lW > pW || lH > pH) && flag;
    m_bOverviewShown = show;
    if (!show)
        return;
    const QPixmap picture = pixmap();
    const int pw = picture.width(), ph = picture.height();
    // The thumbnail is aimed at 30% of the viewport, capped at the picture's size.
    int tw = std::clamp(int(0.3f * float(pW)), 0, pw);
    int th = std::clamp(int(0.3f * float(pH)), 0, ph);
    IExposure::GetScaledSize(tw, th, unsigned(pw), unsigned(ph));
    if (tw < 1 || th < 1)
        return;

    // Placed 25 px in from the viewport's lower-left corner. x falls back to 25 when negative, and
    // y is pulled up when the box would run past the label's bottom.
    QPoint origin = mapFromParent(QPoint(25, pH - th - 25));
    const int x0 = origin.x() < 0 ? 25 : origin.x();
    int y0 = origin.y();
    if (y0 > lH - th - 22)
        y0 = lH - th - 25;

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPen pen(QColor(Qt::gray), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x0 - 6, y0 - 6), QPoint(x0 + tw + 4, y0 + th + 4)));
    const QRect inner(QPoint(x0 - 5, y0 - 5), QPoint(x0 + tw + 4, y0 + th + 4));
    pen.setColor(QColor(Qt::darkGray));
    painter.setPen(pen);
    painter.setBrush(QColor::fromRgb(QRgb(RZ_UI_GetBackgroundColor())).darker(300));
    painter.drawRect(inner);
    painter.setBrush(Qt::NoBrush);

    // Fast scaling to double size, then smooth scaling down to the thumbnail.
    const QPixmap thumb = picture.scaled(2 * tw, 2 * th, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(tw, th, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x0, y0, thumb);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Half-transparent black dims the whole thumbnail; the visible part is then redrawn undimmed
    // and outlined.
    painter.fillRect(QRect(QPoint(x0, y0), QPoint(x0 + tw - 1, y0 + th - 1)), QColor(0, 0, 0, 128));

    const QPoint topLeft = mapFromParent(QPoint(0, 0));
    const QPoint bottomRight = mapFromParent(QPoint(pW, pH));
    // The viewport corners are clipped to the label and scaled into the thumbnail. For example,
    // left 500 in a 2000 px label with a 300 px thumbnail gives sx0 75.
    const float left = float(std::max(0, topLeft.x())), top = float(std::max(0, topLeft.y()));
    const float right = float(std::min(lW, bottomRight.x())), bottom = float(std::min(lH, bottomRight.y()));
    const int sx0 = int(left / float(lW) * float(tw)), sy0 = int(top / float(lH) * float(th));
    const int sx1 = int(right / float(lW) * float(tw)), sy1 = int(bottom / float(lH) * float(th));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(x0 + sx0, y0 + sy0, sx1 - sx0, sy1 - sy0), thumb,
                       QRect(sx0, sy0, sx1 - sx0, sy1 - sy0));
    painter.setPen(QPen(QColor(224, 224, 255), 2));
    painter.drawRect(QRect(QPoint(x0 + sx0, y0 + sy0), QPoint(x0 + sx1 - 1, y0 + sy1 - 1)));
}

void _QPreviewLabel::DrawMessage(QPainter& painter, const QString& text, int pointSize, int boxHeight,
                                 const QColor& colour)
{
    const int pW = m_pParentArea->width();
    painter.setFont(ArialFont(pointSize));
    painter.setPen(Qt::black);
    // Shadow offset by 2 px, then the text. The boxes start at viewport y 30, so messages stay put
    // while scrolling.
    painter.drawText(QRect(mapFromParent(QPoint(2, 32)), QSize(pW, boxHeight)), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(QRect(mapFromParent(QPoint(0, 30)), QSize(pW, boxHeight)), Qt::AlignCenter, text);
}

void _QPreviewLabel::PaintMessages(QPainter& painter)
{
    // Grows the message boxes by however much the viewport is taller than the label.
    const int d = std::max(0, m_pParentArea->height() - height());
    const QColor cream(255, 255, 192);
    if (RZ_UI_GetAnimMode() != 0) {
        if (!m_FilmStrip.isNull()) {
            const int fw = m_FilmStrip.width(), fh = m_FilmStrip.height();
            // The film strip scrolls one pixel per paint and wraps every image width; the loop
            // adds one tile past the label's width.
            const int shift = m_iAnimFrame % fw;
            for (int k = 0; k * fw < width() + fw; ++k) {
                painter.drawImage(k * fw - shift, 0, m_FilmStrip);
                painter.drawImage(k * fw - shift, height() - fh, m_FilmStrip);
            }
        }
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const HDRImagePreview* view = g_pHDRImagePreview;
        DrawMessage(painter, view ? view->m_strDisplayText : QString(), 18, 30 + d, Qt::white);
        DrawMessage(painter, tr("Leertaste zum stoppen"), 12, 72 + d, cream);
        // The frame counter advances once per paint only while animating, and is reset otherwise.
        ++m_iAnimFrame;
    } else {
        m_iAnimFrame = 0;
    }
    const int block = RZ_UI_GetBlockUserMode();
    if (block > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawMessage(painter, BlockUserText(block), 18, 30 + d, Qt::white);
    }
    const int generation = RZ_UI_GetShowPreviewGenerationMode();
    if (generation > 0) {
        const float p = RZ_UI_GetPreviewGenerationProgress();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        DrawMessage(painter, PreviewGenerationLine1(generation, p), 18, 30 + d, Qt::white);
        DrawMessage(painter, PreviewGenerationLine2(generation, p), 12, 72 + d, cream);
        const QString remaining = RemainingTimeText(p, RZ_UI_GetPreviewGenerationProgressTime());
        if (!remaining.isEmpty())
            DrawMessage(painter, remaining, 11, 114 + d, Qt::white);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void _QPreviewLabel::Stamp(QPainter& painter, float x, float y, float diameter)
{
    // Uses the last 128 of the brush buffer's 129 rows, all 129 columns wide.
    const QRect source(0, 1, 129, 128);
    const int side = int(diameter);
    painter.drawImage(QRect(int(x - diameter / 2), int(y - diameter / 2), side, side), m_BrushImage, source);
    // In painter panorama mode, two extra copies one label width to the left and right let the
    // brush wrap across the picture's edges.
    if (RZ_UI_GetPainterPanoramaMode() == 1) {
        const float w = float(width());
        painter.drawImage(QRect(int(x + w - diameter / 2), int(y - diameter / 2), side, side), m_BrushImage, source);
        painter.drawImage(QRect(int(x - w - diameter / 2), int(y - diameter / 2), side, side), m_BrushImage, source);
    }
}

void _QPreviewLabel::PaintBrush(QPainter& painter)
{
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The engine fills RZ_Brush_buffer with a 129 x 129 brush in the current colour and opacity.
    // The row pitch is 129 * 4 = 516 bytes, and copy() detaches the image from the engine's
    // buffer.
    RZ_UI_BrushGenerateToBuffer(129, 129, int(m_uiBrushRed), int(m_uiBrushGreen), int(m_uiBrushBlue),
                                m_fBrushOpacity);
    if (!RZ_Brush_buffer)
        return;
    m_BrushImage = QImage(reinterpret_cast<const uchar*>(RZ_Brush_buffer), 129, 129, 516,
                          QImage::Format_ARGB32)
                       .copy();
    const float diameter = BrushDiameter();
    // Each thinned stroke point gets a stamp. Without a stroke, three stamps at the pointer build
    // up its opacity under SourceOver.
    if (!m_PointList.isEmpty()) {
        for (const QPoint& point : StampPoints(m_PointList))
            Stamp(painter, float(point.x()), float(point.y()), diameter);
    } else {
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        for (int i = 0; i < 3; ++i)
            Stamp(painter, float(pointer.x()), float(pointer.y()), diameter);
    }
}
