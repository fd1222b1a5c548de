/*
 * Implements the screen-fitting helpers and the frame label. ScreenSizeOr supplies the screen that
 * FitAreaToScreen shrinks a 2:1 area against, and CFrameLabel stretches its pixmap over its whole
 * rectangle.
 */
#include "gui/windows/toolwindowframe.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

QSize ScreenSizeOr(QSize screen)
{
    if (!screen.isEmpty())
        return screen;
    if (QScreen* primary = QGuiApplication::primaryScreen())
        return primary->geometry().size();
    return QSize(1280, 800);
}

QSize FitAreaToScreen(QSize screen, int multiple)
{
    screen = ScreenSizeOr(screen);
    const int m = multiple > 0 ? multiple : 1;
    QSize area;
    for (int i = 0; i < 17; ++i) {
        const double f = double(90 - 5 * i) / 100.0;  // 0.9 down to 0.1 in steps of 0.05
        // With a 1920 x 1080 screen and multiple 16, the first try f = 0.9 gives 1728 x 864: both
        // are already multiples of 16, and 864 < 1080, so that area is taken.
        area = QSize(int(f * screen.width()) / m * m, int(f * screen.width() * 0.5) / m * m);
        if (area.height() < screen.height())
            break;
    }
    return area;
}

CFrameLabel::CFrameLabel(QWidget* parent) : QLabel(parent) {}

void CFrameLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode replaces the label's pixels, alpha included, instead of blending the frame over
    // what was painted before.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        painter.drawPixmap(rect(), shown, shown.rect());
}
