// Mouse, wheel, enter and leave handling of the central view's label: brush strokes, the
// pointed picture point and colour, wheel zoom and the colour-picking magnifier.
#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include "engine/preview/RZ_weightpreview.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "model/exposureseries.h"
#include "runtime/hdrpixmapcreator.h"

namespace {

// The position picker's picking mode; colour picking is mode 4.
int (*s_pPickingModeSource)() = nullptr;
// IsPickingColour treats the picker as picking a colour only when a source is registered and it
// returns this value.
const int kPickingModeColour = 4;

}  // namespace

// Registers the function IsPickingColour asks for the picking mode; while none is registered,
// colour picking never counts as active.
void SetPickingModeSource(int (*source)())
{
    s_pPickingModeSource = source;
}

bool _QPreviewLabel::IsPickingColour()
{
    // The override cursor is tested first, so the source is only called while some picker has set
    // one.
    return QApplication::overrideCursor() && s_pPickingModeSource &&
           s_pPickingModeSource() == kPickingModeColour;
}

void _QPreviewLabel::mousePressEvent(QMouseEvent* event)
{
    // Only a left-button press in paint mode starts a stroke; its label position becomes the first
    // point of m_PointList, and the repaint shows the stamp at once.
    if (m_bPaintMode && (event->buttons() & Qt::LeftButton)) {
        m_PointList.append(event->position().toPoint());
        repaint();
    }
    // Ignored, so the scroll area sees the press too.
    QLabel::mousePressEvent(event);
}

void _QPreviewLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        const QPoint pos = event->position().toPoint();
        const QPoint point = PicturePoint(pos);
        // The colour comes from a 1x1 copy of the pixmap at the picture point, so PicturePoint
        // must give pixmap coordinates.
        const QRgb colour = picture.copy(point.x(), point.y(), 1, 1).toImage().pixel(0, 0);
        emit moveSignal(point, colour);
        // In paint mode, points are collected only while the left button is held, but every move
        // repaints so the brush follows the pointer. Outside paint mode the magnifier follows the
        // pointer while a colour is picked, and is hidden otherwise.
        if (m_bPaintMode) {
            if (event->buttons() & Qt::LeftButton)
                m_PointList.append(pos);
            repaint();
        } else if (IsPickingColour()) {
            UpdateMagnifier(point.x(), point.y(), event->globalPosition().toPoint());
        } else {
            m_pMagnifier->hide();
        }
    }
    QLabel::mouseMoveEvent(event);
}

void _QPreviewLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPaintMode) {
        if (!m_PointList.isEmpty()) {
            float size = 0.0f;
            if (g_pExposureSeries)
                size = float(std::max(g_pExposureSeries->m_uiWidth, g_pExposureSeries->m_uiHeight)) * 0.1f *
                       0.5f * m_fBrushSize;
            // The stroke is copied into a default-capacity array for the signal, then emptied for
            // the next stroke.
            emit drawEnded(QVarLengthArray<QPoint>(m_PointList.begin(), m_PointList.end()), size,
                           m_fBrushOpacity);
            m_PointList.resize(0);
        }
        repaint();
    }
    QLabel::mouseReleaseEvent(event);
}

void _QPreviewLabel::wheelEvent(QWheelEvent* event)
{
    // Not passed on: the wheel zooms and never scrolls.
    if (pixmap().isNull())
        return;
    // A wheel turn while a stroke is drawn is dropped, so the zoom cannot change under the brush.
    if (m_bPaintMode && (event->buttons() & Qt::LeftButton))
        return;
    emit wheelZoom(event->angleDelta().y(), PicturePoint(event->position().toPoint()));
}

void _QPreviewLabel::enterEvent(QEnterEvent* event)
{
    m_bMouseOver = true;
    // On enter outside paint mode, the magnifier's visibility follows the picking state; in paint
    // mode it is left as it is.
    if (!m_bPaintMode)
        m_pMagnifier->setVisible(IsPickingColour());
    QLabel::enterEvent(event);
}

void _QPreviewLabel::leaveEvent(QEvent* event)
{
    m_bMouseOver = false;
    emit leaveSignal();
    if (!m_bPaintMode)
        m_pMagnifier->hide();
    QLabel::leaveEvent(event);
}

void _QPreviewLabel::UpdateMagnifier(int x, int y, const QPoint& global)
{
    const QPixmap picture = pixmap();
    if (picture.width() >= 7 && picture.height() >= 7) {
        // The 7x7 block's centre is kept 3 pixels inside the edges, so near a border the pointed
        // pixel is no longer the centre; e.g. width 100 and x 99 give cx 96 and columns 93..99.
        // Pixmaps under 7 pixels keep the old magnifier image, which is still moved and shown.
        const int cx = std::clamp(x, 3, picture.width() - 4);
        const int cy = std::clamp(y, 3, picture.height() - 4);
        const QImage block = picture.copy(cx - 3, cy - 3, 7, 7).toImage().convertToFormat(QImage::Format_ARGB32);
        uint32_t colours[49];
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                colours[row * 7 + col] = block.pixel(col, row);
        // The grid output is 105x105, 15 times the block's side, and is zero-filled before
        // RZ_UI_previewPixelGrid writes into its bits.
        QImage output(105, 105, QImage::Format_ARGB32);
        output.fill(0);
        RZ_UI_previewPixelGrid(105, 105, 7, 7, colours, reinterpret_cast<uint32_t*>(output.bits()));
        HDRPixmapCreator creator(&output);
        m_pMagnifier->setPixmap(creator.m_Pixmap);
    }
    // Tool-tip windows need a transient parent to be placed on Wayland.
    if (window() && window()->windowHandle() && m_pMagnifier->windowHandle() == nullptr)
        m_pMagnifier->winId();
    if (m_pMagnifier->windowHandle() && window()->windowHandle())
        m_pMagnifier->windowHandle()->setTransientParent(window()->windowHandle());
    m_pMagnifier->move(global + QPoint(10, 10));
    m_pMagnifier->show();
}
