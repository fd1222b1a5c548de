// The histogram dock: shows the histogram picture the main window draws, with five check
// boxes that choose its curves (luminance, red, green, blue, cumulative). Toggling a box asks
// for a new picture; clicking the picture asks for the large histogram in the image view.
// GUI thread only.
#pragma once

#include "gui/kit/hdrdockwidget.h"

#include <QLabel>

class QCheckBox;
class QCloseEvent;
class QMouseEvent;
class QPixmap;

// A label that reports mouse presses.
class _QLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    // Emitted after the label's own handling of a mouse press.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRHistogramDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    // Closable, movable and floatable (left and right areas); the five check boxes in a row
    // (luminance, R, G, B checked, cumulative not) above the 270 x 160 picture; the dock is
    // as high as its content plus 25.
    HDRHistogramDockWidget(const QString& title, QWidget* parent = nullptr,
                           Qt::WindowFlags flags = Qt::WindowFlags());

    // No help text of its own: leaves text unchanged.
    void GetInfoText(QString& text) override;

    // Shows the picture (the label keeps its fixed size).
    void SetPixmap(const QPixmap& pixmap);

    // The curve switches, read by the main window when it draws the histogram.
    QCheckBox* m_pLuminanceBox = nullptr;
    QCheckBox* m_pRedBox = nullptr;
    QCheckBox* m_pGreenBox = nullptr;
    QCheckBox* m_pBlueBox = nullptr;
    QCheckBox* m_pCumulativeBox = nullptr;
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    // The chosen curves changed: the histogram is to be drawn again.
    void updateHistogram();
    // The picture was clicked: the large histogram is to be shown in the image view.
    void showHistogram();
    // The user closed the dock.
    void closeClicked();

public slots:
    // Emits updateHistogram().
    void checkBoxToggled();
    // Emits showHistogram().
    void labelClicked();

protected:
    // Emits closeClicked(), then the dock's own closing.
    void closeEvent(QCloseEvent* event) override;
};
