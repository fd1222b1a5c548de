/*
 * Three widgets for the selective painter live here: a radar label, a colour wheel label and the
 * colour wheel that holds it. The radar shows a scaled picture with the current zoom area drawn on
 * it as a white rectangle or cross, and turns presses, drags and wheel turns into signals. The
 * colour wheel label paints one of two prebuilt disc images, continuous or grating, marks the
 * wheel's current colour and reports the colour under a click. The wheel sizes the label as a
 * square, toggles its mode, and forwards a picked colour with its id before asking to close. The
 * label reads the current colour back through its wheel pointer.
 */
#include "gui/painters/separadar.h"

#include "gui/kit/GUI_draw.h"
#include "runtime/themeicon.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcursor.h"
#include "kit/helperexceptions.h"
#include "kit/helpermath.h"
#include "model/sepabuffer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

// ---- Radar ----------------------------------------------------------------------------------

CSePa_Radar::CSePa_Radar(QWidget* parent) : GUI::iCBaseLabel(parent)
{
    setMouseTracking(true);
    iSetBorderSize(3);
    Reset();
}

void CSePa_Radar::Reset()
{
    m_bMousePressed = false;
    // A negative width makes this rect empty, so GetImagePosRel returns (-1, -1) and painting
    // stops until CalcParam has run; the zoom area starts as the whole picture.
    m_rectImage = Helper::CRect(0, 0, -1, -1);
    m_fRectZoomAeraRel = Helper::CRectF(0, 0, 1, 1);
}

void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Exit() { setPixmap(QPixmap()); }

void CSePa_Radar::SetImage(const QImage& image)
{
    const QRect c = iSafeContentsRect();
    // No picture or no room: the radar keeps what it shows.
    if (image.isNull() || c.isEmpty())
        return;
    // The pixmap is fitted to the contents keeping its aspect ratio; CalcParam later centres it
    // inside the contents rect.
    setPixmap(QPixmap::fromImage(image.scaled(c.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    update();
}

void CSePa_Radar::CalcParam()
{
    m_rectImage = Helper::CRect(0, 0, -1, -1);
    const QRect c = iSafeContentsRect();
    const QRect p = iPixmapRect();
    if (c.isEmpty() || p.isEmpty())
        return;
    // The fitted pixmap is centred in the contents: for example, contents 200 wide and fit 150
    // wide give dx = qRound(50 * 0.5) = 25.
    const QSize fit = Helper::MathAdjustAspect(c.size(), p.size());
    const int dx = qRound(std::max(0, c.width() - fit.width()) * 0.5);
    const int dy = qRound(std::max(0, c.height() - fit.height()) * 0.5);
    m_rectImage = Helper::CRect(c.left() + dx, c.top() + dy, fit.width(), fit.height());
}

QPointF CSePa_Radar::GetImagePosRel(const Helper::CPoint& position) const
{
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || m_rectImage.isEmpty())
        return QPointF(-1, -1);
    // The relative mouse position is scaled to contents pixels, shifted by the image offset and
    // divided by the image size. With contents 201 wide, r.x 0.5 lands at 100, and an image at
    // left 25 and 150 wide gives (100 - 25) / 150 = 0.5. Clicks in the side margins give values
    // below 0 or above 1.
    const QPointF r = iMousePosToRel(position);
    return QPointF((r.x() * (c.width() - 1) - m_rectImage.left()) / m_rectImage.width(),
                   (r.y() * (c.height() - 1) - m_rectImage.top()) / m_rectImage.height());
}

QPoint CSePa_Radar::iMapToImageAera(const QPointF& rel) const
{
    if (m_rectImage.width() < 1 || m_rectImage.height() < 1)
        return QPoint();
    // Relative 0..1 coordinates are spread over the span from the image rect's left edge to its
    // right edge, and likewise from top to bottom, rounding to whole pixels.
    return QPoint(m_rectImage.left() + qRound((m_rectImage.right() - m_rectImage.left()) * rel.x()),
                  m_rectImage.top() + qRound((m_rectImage.bottom() - m_rectImage.top()) * rel.y()));
}

QRect CSePa_Radar::iMapToImageAera(const Helper::CRectF& rel) const
{
    // QRect built from two corners includes both of them, so the mapped zoom area is one pixel
    // wider and taller than the span between them.
    return QRect(iMapToImageAera(rel.topLeft()), iMapToImageAera(QPointF(rel.x() + rel.width(), rel.y() + rel.height())));
}

bool CSePa_Radar::IsAreaDrawnAsCross() const
{
    const QRect a = iMapToImageAera(m_fRectZoomAeraRel);
    // Any zoom area under 5 pixels in either direction is drawn as a cross so it stays visible.
    return a.width() < 5 || a.height() < 5;
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    m_bMousePressed = true;
    // A press starts a drag, and each press and each move while pressed emits the picture
    // position, which can lie outside 0..1 or be (-1, -1).
    emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bMousePressed)
        emit SigSetZoomCenter(GetImagePosRel(event->position().toPoint()));
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent*) { m_bMousePressed = false; }

void CSePa_Radar::wheelEvent(QWheelEvent* event) { emit SigWheel(event->angleDelta().y()); }

void CSePa_Radar::paintEvent(QPaintEvent*)
{
    // The image rect is recomputed on every paint because the widget size or the pixmap may have
    // changed since the last one.
    CalcParam();
    const QRect c = iSafeContentsRect();
    if (m_rectImage.isEmpty() || c.isEmpty())
        return;
    QPainter painter(this);
    // Source mode overwrites the pixels, so the background fill replaces whatever was there, alpha
    // included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(c, iBackgroundColor());
    if (!pixmap().isNull())
        painter.drawPixmap(m_rectImage, pixmap(), pixmap().rect());
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1));
    const QRect a = iMapToImageAera(m_fRectZoomAeraRel);
    if (!IsAreaDrawnAsCross())
        painter.drawRect(QRect(a.topLeft(), a.bottomRight() - QPoint(1, 1)));
    else
        GUI::DrawCross(painter, QRectF(a).center(), 6.0f);
}

// ---- Colour wheel label ---------------------------------------------------------------------

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel, QWidget* parent)
    : GUI::iCBaseLabel(parent), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
}

void CSePa_ColorWheelLabel::EnableMode(EMode mode)
{
    // Any mode other than grating counts as continuous, and an unchanged mode skips the costly
    // image rebuild.
    const int m = mode == MODE_GRATING ? MODE_GRATING : MODE_CONTINUOUS;
    if (m == m_iMode)
        return;
    m_iMode = m;
    CreateImages();
    update();
}

QColor CSePa_ColorWheelLabel::sColorAt(float j, float angle)
{
    // The hue circle runs through three 120-degree sectors: red to blue, blue to green, then green
    // to red. For example, angle 60 gives k 0.5, halfway between red and blue. The result is
    // blended toward white by j, which CreateImages sets to 1 at the centre and 0 at the rim.
    const float k = angle / 120.0f;
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    QColor hue;
    if (k < 1.0f)
        hue = Helper::MathLerp(red, blue, k);
    else if (k < 2.0f)
        hue = Helper::MathLerp(blue, green, k - 1.0f);
    else
        hue = Helper::MathLerp(green, red, k - 2.0f);
    hue = Helper::MathNormalizeColorMax(hue);
    return Helper::MathLerp(hue, QColor(255, 255, 255), j);
}

void CSePa_ColorWheelLabel::CreateImages()
{
    SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::CreateImage()"));
    const int s = std::min(width(), height());
    // Callers check for a positive size first, since a zero size throws here.
    if (s < 1)
        throw Helper::CExceptionInvalidParameter();
    // The centre comes from the widget size while the image is s by s; the square fixed size set
    // by AdjustImageSize keeps the two in step.
    m_iRadius = s / 2 - 16;
    m_iCentreX = width() / 2;
    m_iCentreY = height() / 2;
    for (int mode = 0; mode < 2; ++mode)
    {
        QImage image(s, s, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // When the radius is not positive the loop does no work, and both images stay fully
        // transparent.
        for (int y = 0; y < s && m_iRadius > 0; ++y)
        {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < s; ++x)
            {
                const float d = std::hypot(static_cast<float>(x - m_iCentreX), static_cast<float>(y - m_iCentreY));
                // j falls from 1 at the centre to 0 at the rim, and pixels beyond the rim stay
                // transparent.
                float j = 1.0f - d / m_iRadius;
                if (j < 0.0f)
                    continue;
                float a = Helper::MathNormalizeAngleDeg(
                    Helper::MathAngle(QPointF(m_iCentreX, m_iCentreY), QPointF(x, y)) - 90.0f);
                if (mode == MODE_GRATING)
                {
                    // Grating mode snaps j down into fifths: j 0.5 gives int(2.75) = 2, so 0.4.
                    // The angle snaps to the nearest multiple of 12 degrees: 357 gives
                    // round(29.75) = 30, so 360, which wraps to 0.
                    j = static_cast<int>(5.5f * j) / 5.0f;
                    a = std::round(static_cast<int>(a) / 12.0f) * 12.0f;
                    if (a >= 360.0f)
                        a -= 360.0f;
                }
                line[x] = sColorAt(j, a).rgba();
            }
        }
        m_Images[mode] = image;
    }
    // The indicator is searched again because the pixels it was found on have just been replaced.
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    // (0, 0) means no indicator, and paintEvent skips it; a missing wheel or a black current
    // colour leaves it there.
    m_ptIndicator = QPoint(0, 0);
    QColor colour = m_pWheel ? m_pWheel->CurrentColor() : QColor(0, 0, 0, 0);
    if (colour.red() < 1 && colour.green() < 1 && colour.blue() < 1)
        return;
    if (m_iMode == MODE_GRATING)
        colour = Helper::MathNormalizeColorMax(colour);
    const QImage& image = Image();
    int best = std::numeric_limits<int>::max();
    qint64 sx = 0, sy = 0, n = 0;
    // Every opaque pixel is compared with the target. A strictly closer pixel restarts the sums,
    // and pixels at the same best distance are added, so the indicator sits at the mean position
    // of all best matches. Each call scans the whole image.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            if (c.alpha() == 0)
                continue;
            const int dist = Helper::MathDist(c, colour);
            if (dist < best)
            {
                best = dist;
                sx = sy = n = 0;
            }
            if (dist == best)
            {
                sx += x;
                sy += y;
                ++n;
            }
        }
    if (n == 0)
        return;
    // floor(value + 0.5) rounds halves up: a mean of 10.5 gives 11.
    m_ptIndicator = QPoint(static_cast<int>(std::floor(static_cast<double>(sx) / n + 0.5)),
                           static_cast<int>(std::floor(static_cast<double>(sy) / n + 0.5)));
    SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1").arg(best));
}

QColor CSePa_ColorWheelLabel::GetColor(const QPoint& position) const
{
    const QImage& image = Image();
    // A position outside the image yields transparent black.
    if (!image.valid(position))
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(image.pixel(position));
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(0, 0), Image());
    if (m_ptIndicator != QPoint(0, 0))
        GUI::DrawShadowedCross2(painter, m_ptIndicator, 16.0f, -1);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event)
{
    SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::mousePressEvent()"));
    const QPoint pos = event->position().toPoint();
    // A click counts only when the last move flagged hover, so a press without a preceding move
    // does nothing.
    if (m_bHover && IsHittingImage(pos))
        emit SigColorSelect(GetColor(pos));
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* event)
{
    m_bHover = IsHittingImage(event->position().toPoint());
    UpdateCursor();
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent*)
{
    SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::leaveEvent()"));
    m_bHover = false;
    UpdateCursor();
}

void CSePa_ColorWheelLabel::UpdateCursor()
{
    // The override cursor is used as a stack. Hovering pushes the pipette when the stack is empty,
    // or replaces the top entry when its shape or pixmap differs. Leaving pops every override
    // cursor on the stack, not only the one this label set.
    QCursor* current = QApplication::overrideCursor();
    if (m_bHover)
    {
        if (!current)
        {
            QApplication::setOverrideCursor(HDRCursor::Pipette);
            SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
        }
        else if (current->shape() != HDRCursor::Pipette.shape() ||
                 current->pixmap().cacheKey() != HDRCursor::Pipette.pixmap().cacheKey())
        {
            QApplication::changeOverrideCursor(HDRCursor::Pipette);
            SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
        }
        return;
    }
    if (current)
    {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event)
{
    SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::resizeEvent()"));
    GUI::iCBaseLabel::resizeEvent(event);
    // Images are rebuilt only at a positive size, since CreateImages throws otherwise.
    if (width() > 0 && height() > 0)
        CreateImages();
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* event)
{
    SePa_Log(QStringLiteral("CSePa_ColorWheelLabel::showEvent()"));
    GUI::iCBaseLabel::showEvent(event);
    if (width() > 0 && height() > 0)
        CreateImages();
}

// ---- Colour wheel ---------------------------------------------------------------------------

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    CreateMainControls(layout);
    CreateBottomControls(layout);
}

void CSePa_ColorWheel::CreateMainControls(QVBoxLayout* layout)
{
    layout->addStretch();
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    // The wheel is passed as the label's wheel, so the label can read the current colour when
    // placing its indicator.
    m_pLabel = new CSePa_ColorWheelLabel(this, this);
    row->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    layout->addLayout(row);
    layout->addStretch();
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

void CSePa_ColorWheel::CreateBottomControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pGrating = new QPushButton(this);
    m_pGrating->setCheckable(true);
    m_pGrating->setFixedSize(34, 34);
    m_pGrating->setIcon(NevkoThemeIcon(QStringLiteral("SP_3D_ColorCircle")));
    m_pGrating->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    row->addWidget(m_pGrating, 0, Qt::AlignLeft);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(212, 34);
    m_pClose->setToolTip(GUI::KitTooltip(tr("tooltip Selective Painter Window Close Color Wheel")));
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    row->addWidget(m_pClose, 0, Qt::AlignRight);
    layout->addLayout(row);
}

void CSePa_ColorWheel::Init(int colorId, const QColor& colour)
{
    m_iColorId = colorId;
    m_Current = colour;
    // Before the label is sized and shown, the indicator is left alone; CreateImages places it on
    // the next show or resize.
    if (m_pLabel->width() > 0 && m_pLabel->height() > 0 && isVisible())
        m_pLabel->SetCurrentColorPos();
}

void CSePa_ColorWheel::AdjustImageSize()
{
    // The label side is the smaller wheel dimension times fIMAGE_SCALE, and a zero result leaves
    // the label's size unchanged.
    const int side = static_cast<int>(std::round(std::min(width(), height()) * fIMAGE_SCALE));
    if (side > 0)
        m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::OnGrating()
{
    m_pLabel->EnableMode(m_pGrating->isChecked() ? CSePa_ColorWheelLabel::MODE_GRATING
                                                 : CSePa_ColorWheelLabel::MODE_CONTINUOUS);
}

void CSePa_ColorWheel::OnColorSelect(QColor colour)
{
    // The id given to Init goes out with the colour, and the close request always follows a pick.
    emit SigColorSelect(m_iColorId, colour);
    emit SigClose();
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    AdjustImageSize();
}

void CSePa_ColorWheel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    AdjustImageSize();
}
