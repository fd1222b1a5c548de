// Helpers shared by the animated tool windows (history browser, panorama viewer, sequence
// player): the screen they are fitted to, the size of their picture area for a screen, and
// painting a label's pixmap over the whole label. GUI thread only.
#pragma once

#include <QLabel>
#include <QSize>

// `screen` itself, or the primary screen's size when it is empty (1280 x 800 without any
// screen).
QSize ScreenSizeOr(QSize screen);

// The area for a screen (the primary screen's size when `screen` is empty): with f from 0.9
// down in steps of 0.05 (17 tries at most, the last one taken when none fits), width
// trunc(f x screen width) and height trunc(f x screen width x 0.5), each rounded down to a
// multiple of `multiple`, the first whose height is below the screen's.
QSize FitAreaToScreen(QSize screen, int multiple);

// The label that shows the frames of an animated tool window: paints its pixmap in the
// source composition mode over the whole label and keeps the duration of the last frame.
class CFrameLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CFrameLabel(QWidget* parent);
    float m_fFrameMs = 1000.0f;  // duration of the last frame computation, milliseconds

protected:
    void paintEvent(QPaintEvent* event) override;
};
