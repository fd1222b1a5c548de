// The scroll area of the central image view: drags the picture with the open-hand cursor,
// reports double clicks, holds the "before" picture while the right button is down and
// re-fits on resize. The view connects its signals. GUI thread only.
#pragma once

#include <QPoint>
#include <QScrollArea>

class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* parent);
    ~_QScrollArea() override;

    QPoint m_PressPos;             // pointer at the last press (viewport coordinates)
    int m_uiScrollStartX = 0;      // scroll values at the last press
    int m_uiScrollStartY = 0;
    bool m_bPaintMode = false;     // weight painting: no dragging
    bool m_bPressed = false;       // a button is down
    int m_iDragDistance2 = 0;      // squared distance from m_PressPos during the drag
    bool m_bLeftPress = false;     // the last press was with the left button

signals:
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void sizeUpdated();
    // Declared for the main window's weightDrawQuit; never emitted.
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The area and the label inside it, whose navigator follows the pressed state.
    void RepaintAll();
};
