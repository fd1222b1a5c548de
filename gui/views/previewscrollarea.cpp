/*
 * Drags the picture, swaps in the "before" picture and reports resizes for the central view. A
 * press outside paint mode stores the pointer and both scroll-bar values. Each move then emits
 * cursorDrag with the offset from that press and the stored start values, so the view scrolls
 * relative to where the drag began. m_bPressed flips on press and release, and each flip repaints
 * the area and its label, whose navigator depends on that state.
 */
#include "gui/views/previewscrollarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "gui/kit/hdrcursor.h"

_QScrollArea::_QScrollArea(QWidget* parent) : QScrollArea(parent) {}

_QScrollArea::~_QScrollArea() = default;

void _QScrollArea::RepaintAll()
{
    update();
    if (widget())
        widget()->update();
}

void _QScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (!m_bPaintMode) {
        setCursor(HDRCursor::ClosedHand);
        m_PressPos = event->position().toPoint();
        m_iDragDistance2 = 0;
        m_bLeftPress = event->button() == Qt::LeftButton;
        m_uiScrollStartX = horizontalScrollBar()->value();
        m_uiScrollStartY = verticalScrollBar()->value();
        // The repaint happens only on the transition, not on every extra button press.
        if (!m_bPressed) {
            m_bPressed = true;
            RepaintAll();
        }
    }
    // The "before" picture also while painting.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(true);
    QScrollArea::mousePressEvent(event);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // Pickers set an override cursor: the picture stays put while they pick.
    if (!m_bPaintMode && !QApplication::overrideCursor()) {
        const QPoint pos = event->position().toPoint();
        const int dx = m_PressPos.x() - pos.x();
        const int dy = m_PressPos.y() - pos.y();
        // dx and dy are the press position minus the current one, so dragging right gives a
        // negative dx.
        m_iDragDistance2 = dx * dx + dy * dy;
        emit cursorDrag(dx, dy, quint32(m_uiScrollStartX), quint32(m_uiScrollStartY));
    }
    QScrollArea::mouseMoveEvent(event);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bPaintMode)
        setCursor(HDRCursor::OpenHand);
    if (m_bPressed) {
        // The label drops its navigator.
        m_bPressed = false;
        RepaintAll();
    }
    // The right button swaps back on release in every mode, matching the press.
    if (event->button() == Qt::RightButton)
        emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(event);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bPaintMode && event->button() == Qt::LeftButton)
        emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void _QScrollArea::resizeEvent(QResizeEvent* event)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(event);
}
