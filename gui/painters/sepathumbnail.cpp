/*
 * Draws icon buttons for the selective painter and the small overlay buttons on texture
 * thumbnails. CSePa_Thumbnail keeps a requested and a shown icon kind (empty, checkerboard,
 * picture, engine texture slot); setters store the parameters and the kind, and SetIcon renders
 * only when the two differ. Rendering uses static scratch buffers shared by all thumbnails, then a
 * pixmap from HDRPixmapCreator. CSePa_ThumbnailButton is drawn and fed mouse events by its owning
 * thumbnail, and can appear after a 500 ms delay. CSePa_TextureThumbnail owns five of them (open,
 * close, load, save, delete), places them at the icon's corners and turns their presses into its
 * own signals.
 */
#include "gui/painters/sepathumbnail.h"

#include "engine/core/RZ_convert.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_zoom.h"
#include "engine/preview/RZ_textureview.h"
#include "gui/kit/GUI_widgetbase.h"
#include "kit/helpermath.h"
#include "model/sepabuffer.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <climits>

// ---- Thumbnail ------------------------------------------------------------------------------

Helper::CRGB48Buffer CSePa_Thumbnail::sRGB48BUFFER;
// Shared by every thumbnail; each render calls tCreate for its size, and the result is copied out
// before another render reuses them.
Helper::CARGB32Buffer CSePa_Thumbnail::sARGB32BUFFER;

CSePa_Thumbnail::CSePa_Thumbnail(bool checkerboard, QWidget* parent)
    : GUI::COpacityPushButton(parent), m_bCheckerboard(checkerboard)
{
    // 20 x 20 is also the smallest size SetFixedSize allows.
    SetFixedSize(Helper::CSize(20, 20));
}

CSePa_Thumbnail::~CSePa_Thumbnail()
{
    // Destroying any thumbnail frees the shared buffers; each render calls tCreate on them again
    // before use.
    sRGB48BUFFER.Destroy();
    sARGB32BUFFER.Destroy();
}

void CSePa_Thumbnail::SetFixedSize(const Helper::CSize& requested)
{
    if (requested.width() < 1 || requested.height() < 1)
        return;
    // Each side is clamped to at least 20, e.g. a request of 12 x 40 becomes 20 x 40.
    const QSize size(std::max(requested.width(), 20), std::max(requested.height(), 20));
    // An unchanged fixed size returns early so the icon is not rendered again.
    if (width() == size.width() && height() == size.height() && minimumSize() == size && maximumSize() == size)
        return;
    QWidget::setFixedSize(size);
    // A 5-pixel margin on each side, which matches the icon rectangle at (5, 5).
    setIconSize(size - QSize(10, 10));
    // Icons are rendered at pixel size, so a new size forces a new render of the requested kind.
    m_iShownKind = KIND_NONE_YET;
    SetIcon();
}

void CSePa_Thumbnail::SetImage(const SIconParam& param)
{
    if (!param.Image.IsValid())
    {
        Clear();
        return;
    }
    m_IconParam = param;
    // The shown kind is reset so a new picture renders even when the kind was already KIND_IMAGE.
    m_iShownKind = KIND_NONE_YET;
    m_iRequestedKind = KIND_IMAGE;
    SetIcon();
}

void CSePa_Thumbnail::SetTexture(const SIconParam& param)
{
    if (param.iTextureIdx < 0)
    {
        Clear();
        return;
    }
    m_IconParam = param;
    m_iShownKind = KIND_NONE_YET;
    m_iRequestedKind = KIND_TEXTURE;
    SetIcon();
}

void CSePa_Thumbnail::Clear()
{
    m_IconParam.Reset();
    // The shown kind is not reset, so clearing a thumbnail that already shows the empty kind does
    // nothing.
    m_iRequestedKind = m_bCheckerboard ? KIND_CHECKERBOARD : KIND_EMPTY;
    SetIcon();
}

QRect CSePa_Thumbnail::GetIconRect() const { return QRect(5, 5, iconSize().width(), iconSize().height()); }

// The kind counts as shown even when the renderer returned early for a small icon; the next
// SetFixedSize resets it and renders again.
void CSePa_Thumbnail::SetIcon()
{
    if (m_iRequestedKind == m_iShownKind)
        return;
    switch (m_iRequestedKind)
    {
    case KIND_EMPTY:
        if (!icon().isNull())
            setIcon(QIcon());
        m_IconImage = QImage();
        break;
    case KIND_CHECKERBOARD: SetCheckerboard(); break;
    case KIND_IMAGE: SetImage(); break;
    case KIND_TEXTURE: SetTexture(); break;
    default: break;
    }
    m_iShownKind = m_iRequestedKind;
}

void CSePa_Thumbnail::TakeIcon(const QImage& image)
{
    // The pixmap is created from a separate handle, and m_IconImage keeps a deep copy; the
    // incoming image may only wrap the shared scratch buffer.
    QImage copy = image;
    HDRPixmapCreator creator(&copy);
    m_IconImage = image.copy();
    setIcon(QIcon(creator.m_Pixmap));
}

void CSePa_Thumbnail::SetCheckerboard()
{
    const QSize size = iconSize();
    if (size.width() < 10 || size.height() < 10)
        return;
    QImage image(size, QImage::Format_ARGB32);
    // Squares of 8 pixels in two greys.
    Helper::DrawCheckerboard(image, 8, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8));
    TakeIcon(image);
}

void CSePa_Thumbnail::SetImage()
{
    const QSize size = iconSize();
    const Helper::SImageMetric& picture = m_IconParam.Image;
    if (size.width() < 10 || size.height() < 10 || !picture.IsValid())
        return;
    // Fits the picture's size into the icon size; the scaled picture is drawn at this size, not at
    // the full icon size.
    const QSize fit = Helper::MathAdjustAspect(size, QSize(picture.size.width(), picture.size.height()));
    // A picture so elongated that one side of the fitted icon vanishes keeps the old icon.
    if (fit.width() < 1 || fit.height() < 1)
        return;
    const Helper::CSize fitSize(fit.width(), fit.height());
    sRGB48BUFFER.tCreate(fitSize);
    sARGB32BUFFER.tCreate(fitSize);
    RZ_MT_zoomPreviewPicture(picture.data, sRGB48BUFFER.GetData(), static_cast<float>(fit.width()),
                             static_cast<float>(fit.height()), static_cast<float>(fit.width()),
                             static_cast<float>(picture.size.width()), static_cast<float>(picture.size.height()), 0.0f,
                             0.0f, static_cast<float>(picture.size.width()), static_cast<float>(picture.size.height()));
    RZ_UI_ConvertRGB48toARGB8888(fit.width(), fit.height(), sRGB48BUFFER.GetData(), sARGB32BUFFER.GetData());
    // This QImage only wraps the shared buffer, with 4 bytes per pixel per row; TakeIcon copies
    // it.
    const QImage image(reinterpret_cast<const uchar*>(sARGB32BUFFER.GetData()), fit.width(), fit.height(),
                       4 * fit.width(), QImage::Format_ARGB32);
    TakeIcon(image);
}

void CSePa_Thumbnail::SetTexture()
{
    const QSize size = iconSize();
    if (size.width() < 10 || size.height() < 10 || m_IconParam.iTextureIdx < 0)
        return;
    const Helper::CSize iconSizeC(size.width(), size.height());
    sARGB32BUFFER.tCreate(iconSizeC);
    // The engine renders the slot into the buffer at the full icon size. Any result other than 1
    // keeps the previous icon.
    if (RZ_UI_previewTextureView(size.width(), size.height(), sARGB32BUFFER.GetData(), m_IconParam.iTextureIdx) != 1)
        return;
    QImage image(reinterpret_cast<uchar*>(sARGB32BUFFER.GetData()), size.width(), size.height(), 4 * size.width(),
                 QImage::Format_ARGB32);
    // Detached from the shared buffer before painting on it.
    image = image.copy();
    if (m_IconParam.bSelected)
    {
        bool ok = false;
        // The selection colour comes from the style code as a hex number; if it does not parse, no
        // frame is drawn.
        const unsigned int colour = ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR"), INT_MAX).toUInt(&ok, 16);
        if (ok)
        {
            QPainter painter(&image);
            // One pixel smaller than the image, because a one-pixel pen draws the rectangle's
            // right and bottom edges on the last pixel. For a 40 x 40 icon the colour rings lie on
            // pixels 0 and 1, and the dark ring on pixel 2.
            const QRect outer(0, 0, size.width() - 1, size.height() - 1);
            painter.setPen(QPen(QColor::fromRgb(colour), 1));
            painter.drawRect(outer);
            painter.drawRect(outer.adjusted(1, 1, -1, -1));
            painter.setPen(QPen(QColor(0x2E, 0x2E, 0x2E), 1));
            painter.drawRect(outer.adjusted(2, 2, -2, -2));
        }
    }
    TakeIcon(image);
}

// ---- Overlay button -------------------------------------------------------------------------

CSePa_ThumbnailButton::CSePa_ThumbnailButton(CSePa_TextureThumbnail* owner, bool delayed)
    : m_pOwner(owner), m_bDelayed(delayed)
{
    // Only buttons created as delayed use it: they appear 500 ms after SetVisible(true).
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(500);
    connect(&m_Timer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::SetSize(int size)
{
    m_OuterRect = QRect(0, 0, size, size);
    // Centres a 20-pixel icon when the button is at least 20 pixels: size 24 gives margin 2, size
    // 16 gives margin 0 and a 16-pixel icon.
    m_iInnerMargin = std::max(0, (size - 20) / 2);
    m_IconRect = m_OuterRect.adjusted(m_iInnerMargin, m_iInnerMargin, -m_iInnerMargin, -m_iInnerMargin);
}

void CSePa_ThumbnailButton::SetPosition(const QPoint& position)
{
    // Shifts relative to the current rectangles, so SetSize, which resets them to the origin, must
    // run first; SetControls keeps that order.
    m_OuterRect.translate(position);
    m_IconRect.translate(position);
}

void CSePa_ThumbnailButton::SetVisible(bool visible)
{
    if (visible)
    {
        if (m_bVisible)
            return;
        if (m_bDelayed)
        {
            // A running timer is not restarted, so repeated mouse moves do not postpone a delayed
            // button.
            if (!m_Timer.isActive())
                m_Timer.start();
            return;
        }
        m_bVisible = true;
        Repaint();
        return;
    }
    // Hiding also cancels a delayed show that is still pending.
    m_Timer.stop();
    if (m_bVisible)
    {
        m_bVisible = false;
        Repaint();
    }
}

void CSePa_ThumbnailButton::Repaint()
{
    if (m_pOwner)
        m_pOwner->update(m_OuterRect);
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    // A button disabled during the delay does not appear.
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    if (m_pOwner)
        HandleMousePosition(m_pOwner->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::SetState(int state)
{
    if (state == m_iState)
        return;
    m_iState = state;
    Repaint();
}

void CSePa_ThumbnailButton::HandleMousePosition(const QPoint& point)
{
    const bool hit = IsHitting(point);
    // Only normal and hovered change here; a pressed button stays pressed through moves until
    // MouseRelease.
    if (m_iState == STATE_NORMAL && hit)
    {
        SetState(STATE_HOVERED);
        ShowToolTip(true);
    }
    else if (m_iState == STATE_HOVERED && !hit)
    {
        SetState(STATE_NORMAL);
        ShowToolTip(false);
    }
}

void CSePa_ThumbnailButton::ShowToolTip(bool show)
{
    if (show == m_bToolTipShown)
        return;
    m_bToolTipShown = show;
    // Empty text hides the tooltip; the flag avoids calling QToolTip on every move.
    QToolTip::showText(QCursor::pos(), show ? m_strToolTip : QString(), m_pOwner);
}

void CSePa_ThumbnailButton::MousePress(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    if (m_iState == STATE_HOVERED && IsHitting(event->position().toPoint()))
    {
        SetState(STATE_PRESSED);
        // Accepting tells the texture thumbnail that this button took the press, so no other
        // button and not the base button receive it.
        event->accept();
    }
}

void CSePa_ThumbnailButton::MouseMove(QMouseEvent* event)
{
    if (m_bEnabled && m_bVisible)
        HandleMousePosition(event->position().toPoint());
}

void CSePa_ThumbnailButton::MouseRelease(QMouseEvent* event)
{
    if (!m_bEnabled || !m_bVisible || m_iState != STATE_PRESSED)
        return;
    const QPoint point = event->position().toPoint();
    // Returns to normal, then hovers again from the release point. SigPressed fires only when the
    // release is inside the button as well.
    SetState(STATE_NORMAL);
    HandleMousePosition(point);
    if (IsHitting(point))
        emit SigPressed();
}

void CSePa_ThumbnailButton::Leave()
{
    if (!m_bEnabled)
        return;
    ShowToolTip(false);
    SetState(STATE_NORMAL);
}

void CSePa_ThumbnailButton::Paint(QPainter& painter) const
{
    if (!m_bEnabled || !m_bVisible)
        return;
    // The UI colours are plain RGB ints; alpha is forced opaque.
    const int rgb = m_iState == STATE_NORMAL ? RZ_UI_GetButtonBackgroundColor() : RZ_UI_GetButtonHoverColor();
    painter.fillRect(m_OuterRect, QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u));
    // One-pixel bevel: light top and left over dark bottom and right when raised, swapped
    // when pressed.
    const QColor light = QColor(Qt::darkGray);
    // darker(200) gives half the brightness of the light edge.
    const QColor dark = light.darker(200);
    const bool sunken = m_iState == STATE_PRESSED;
    const QRect r = m_OuterRect.adjusted(0, 0, -1, -1);
    painter.setPen(sunken ? dark : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : dark);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    const QIcon::Mode mode = m_iState == STATE_NORMAL    ? QIcon::Normal
                             : m_iState == STATE_HOVERED ? QIcon::Active
                                                         : QIcon::Selected;
    painter.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode));
}

// ---- Texture thumbnail ----------------------------------------------------------------------

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool checkerboard, QWidget* parent) : CSePa_Thumbnail(checkerboard, parent)
{
    // Mouse tracking delivers moves without a pressed button, which is how mouseMoveEvent brings
    // up the open button.
    setAttribute(Qt::WA_MouseTracking, true);
    struct SDesc
    {
        const char* icon;
        bool delayed;
        const char* tip;
        void (CSePa_TextureThumbnail::*slot)();
    };
    // The order must match the BUTTON_ indices used below: open and close first, both delayed,
    // then load, save and delete, which appear at once.
    static const SDesc descs[] = {
        {"SP_texture_additional", true,
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Open Additional"),
         &CSePa_TextureThumbnail::OnOpenPresssed},
        {"SP_texture_hide", true,
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Close Additional"),
         &CSePa_TextureThumbnail::OnClosePresssed},
        {"SP_texture_Load", false, QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load"),
         &CSePa_TextureThumbnail::OnLoadPresssed},
        {"SP_texture_Save", false, QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save"),
         &CSePa_TextureThumbnail::OnSavePressed},
        {"SP_texture_Delete", false,
         QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete"),
         &CSePa_TextureThumbnail::OnDeletePresssed},
    };
    for (const SDesc& d : descs)
    {
        auto* button = new CSePa_ThumbnailButton(this, d.delayed);
        button->SetIcon(NevkoThemeIcon(QLatin1String(d.icon)));
        button->SetToolTip(GUI::KitTooltip(QCoreApplication::translate("CSePa_TextureThumbnail", d.tip)));
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, d.slot);
        m_Buttons.append(button);
    }
}

CSePa_TextureThumbnail::~CSePa_TextureThumbnail()
{
    // The buttons have no parent, so the thumbnail deletes them.
    qDeleteAll(m_Buttons);
    m_Buttons.clear();
}

int CSePa_TextureThumbnail::sButtonSize(const QSize& icon)
{
    // A third of the shorter icon side, clamped to 10..24 and rounded down to even: a 51-pixel
    // icon gives 16, a 100-pixel icon 24, a 20-pixel icon 10.
    return 2 * (std::clamp(std::min(icon.width(), icon.height()) / 3, 10, 24) / 2);
}

void CSePa_TextureThumbnail::SetControls()
{
    const int s = sButtonSize(iconSize());
    const QRect r = GetIconRect();
    const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
    // Each button sits 5 pixels inside the icon rectangle, because right() is the last pixel. Open
    // and close share the top-right corner, load is top-left, save bottom-left, delete
    // bottom-right.
    const QPoint positions[] = {{x2 - s - 4, y1 + 5}, {x2 - s - 4, y1 + 5}, {x1 + 5, y1 + 5}, {x1 + 5, y2 - s - 4},
                                {x2 - s - 4, y2 - s - 4}};
    for (int i = 0; i < m_Buttons.size(); ++i)
    {
        m_Buttons[i]->SetSize(s);
        m_Buttons[i]->SetPosition(positions[i]);
    }
}

void CSePa_TextureThumbnail::UpdateControls()
{
    for (int i = 0; i < m_Buttons.size(); ++i)
        m_Buttons[i]->SetEnable(i < BUTTON_DELETE || IconParam().bUserTexture);
}

void CSePa_TextureThumbnail::SetButtonsVisible(bool visible)
{
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->SetVisible(visible);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent* event)
{
    UpdateControls();
    CSePa_Thumbnail::paintEvent(event);
    QPainter painter(this);
    // Painted after the base button, so the overlay buttons cover the icon.
    for (const CSePa_ThumbnailButton* b : m_Buttons)
        b->Paint(painter);
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent* event)
{
    UpdateControls();
    // The event starts ignored, so an accepted event shows that a button took the press. If none
    // did, the base button handles it and a click selects the texture.
    event->ignore();
    for (CSePa_ThumbnailButton* b : m_Buttons)
    {
        b->MousePress(event);
        if (event->isAccepted())
            return;
    }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent* event)
{
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->MouseRelease(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent* event)
{
    CSePa_ThumbnailButton* close = m_Buttons[BUTTON_CLOSE];
    // While the close button is neither shown nor waiting, the extra buttons are folded. Moving
    // the pointer then brings up the open button, after its delay.
    if (!close->IsVisible() && !close->IsWaiting())
    {
        m_Buttons[BUTTON_OPEN]->SetVisible(true);
        close->SetVisible(false);
    }
    for (CSePa_ThumbnailButton* b : m_Buttons)
        b->MouseMove(event);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent* event)
{
    CSePa_ThumbnailButton* close = m_Buttons[BUTTON_CLOSE];
    // An unfolded panel stays open when the pointer leaves; CSePa_Selector::Reset hides it.
    if (!close->IsVisible() && !close->IsWaiting())
        for (CSePa_ThumbnailButton* b : m_Buttons)
        {
            b->SetVisible(false);
            b->Leave();
        }
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent* event)
{
    CSePa_Thumbnail::resizeEvent(event);
    // Called after the base handler so the buttons use the current icon rectangle.
    SetControls();
}

void CSePa_TextureThumbnail::showEvent(QShowEvent* event)
{
    CSePa_Thumbnail::showEvent(event);
    SetControls();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    SePa_Log(QStringLiteral("CSePa_TextureThumbnail::OnOpenPresssed()"));
    m_Buttons[BUTTON_OPEN]->SetVisible(false);
    // Close is delayed, so it appears 500 ms after load, save and delete.
    for (int i = BUTTON_CLOSE; i <= BUTTON_DELETE; ++i)
        m_Buttons[i]->SetVisible(true);
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    SePa_Log(QStringLiteral("CSePa_TextureThumbnail::OnClosePresssed()"));
    m_Buttons[BUTTON_OPEN]->SetVisible(true);
    for (int i = BUTTON_CLOSE; i <= BUTTON_DELETE; ++i)
        m_Buttons[i]->SetVisible(false);
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    SePa_Log(QStringLiteral("CSePa_TextureThumbnail::OnLoadPresssed()"));
    // These signals reach the selector through lambdas that carry this cell's index.
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    SePa_Log(QStringLiteral("CSePa_TextureThumbnail::OnSavePressed()"));
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    SePa_Log(QStringLiteral("CSePa_TextureThumbnail::OnDeletePresssed()"));
    emit SigDelete();
}
