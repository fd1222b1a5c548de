// Small helpers shared by the widget-kit tests.
#pragma once

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

namespace KitTest
{

// Sends one wheel notch (angle delta 120 up, or down with a negative notches) to the
// widget's centre; returns whether the widget accepted the event.
inline bool SendWheel(QWidget* widget, int notches = 1)
{
    const QPointF local(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// Shows the top-level window and waits until it is active (needed for keyboard focus).
inline bool ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Largest alpha value of the widget drawn onto a transparent image.
inline int MaxAlpha(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    int maxAlpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            maxAlpha = qMax(maxAlpha, qAlpha(image.pixel(x, y)));
    return maxAlpha;
}

}  // namespace KitTest
