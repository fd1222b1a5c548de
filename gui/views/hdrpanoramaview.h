// The panorama viewer: the modal "Panorama Viewer" that takes the main window's result
// picture as a view of all directions (its width the full circle, its height from straight
// up to straight down) and shows a perspective view into it, turned by dragging, zoomed by
// the wheel, run through by an automatic tour or reset. The view is rendered by the
// engine's panorama renderer into the window's own frame buffer; the two mouse-invert
// switches are kept in "panorama.ini" of the user folder. GUI thread only.
#pragma once

#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QSize>

#include <cstdint>
#include <functional>

#include "gui/kit/hdrdialogs.h"
#include "gui/windows/toolwindowframe.h"
#include "kit/imagebuffer.h"

class QPushButton;
class QTimer;

// The view's scroll area: reports drags (press point minus mouse) and the wheel.
class panoviewQScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit panoviewQScrollArea(QWidget* parent);

    QPoint m_PressPos;
    int m_iPressScrollH = 0;  // scroll-bar values at the last press
    int m_iPressScrollV = 0;
    bool m_bPressed = false;

signals:
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The label that shows each rendered frame.
class panoviewQLabel : public CFrameLabel
{
    Q_OBJECT
public:
    using CFrameLabel::CFrameLabel;
};

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    // The picture to show: its RGB16 pixels and size, null when there is none.
    using PictureSource = std::function<const unsigned short*(int* width, int* height)>;
    // The renderer's signature (the engine's panorama renderer by default).
    using Renderer = void (*)(int viewWidth, int viewHeight, int viewPitch, int sourceWidth,
                              int sourceHeight, const unsigned short* source, float pan, float tilt,
                              float zoom, uint32_t* view);

    explicit HDRPanoramaView(QWidget* parent = nullptr);

    // The main window's current result picture; without a source nothing is rendered.
    static void SetPictureSource(PictureSource source);
    // Another renderer (tests count frames with it); null restores the engine's.
    static void SetRenderer(Renderer renderer);
    // The screen size the view is fitted to; empty (the default) takes the primary screen.
    static void SetScreenSize(const QSize& size);

    void CloseControlled();
    void done(int result) override;
    void SetPixmap(const QPixmap& pixmap);
    void MouseInvertFromSettings();
    void MouseInvertToSettings();
    // The settings file: the user folder's "panorama.ini".
    static QString SettingsPath();

    // ---- View state, for the tests ----
    QSize ViewSize() const { return QSize(m_iViewWidth, m_iViewHeight); }
    float HorizontalAngle() const { return m_fHorizontalAngle; }
    float VerticalAngle() const { return m_fVerticalAngle; }
    float HorizontalSpeed() const { return m_fHorizontalSpeed; }
    float VerticalSpeed() const { return m_fVerticalSpeed; }
    float Zoom() const { return m_fZoom; }
    float TargetZoom() const { return m_fTargetZoom; }
    bool Automatic() const { return m_bAutomatic; }
    int TourCounter() const { return m_iTourCounter; }
    bool VerticalInvert() const { return m_bVerticalInvert; }
    bool HorizontalInvert() const { return m_bHorizontalInvert; }
    float FramePeriod() const { return m_fFramePeriod; }
    void SetFramePeriod(float ms) { m_fFramePeriod = ms; }
    void SetView(float horizontal, float vertical, float hSpeed, float vSpeed, float zoom, float targetZoom);
    QPushButton* ResetButton() const { return m_pResetButton; }
    QPushButton* VerticalInvertButton() const { return m_pVerticalInvertButton; }
    QPushButton* HorizontalInvertButton() const { return m_pHorizontalInvertButton; }
    QPushButton* AutomaticButton() const { return m_pAutomaticButton; }
    QPushButton* ExitButton() const { return m_pExitButton; }
    panoviewQScrollArea* ViewArea() const { return m_pViewArea; }
    panoviewQLabel* ViewLabel() const { return m_pViewLabel; }
    QTimer* FrameTimer() const { return m_pFrameTimer; }

public slots:
    void calcView();
    void resetClicked();
    void autoClicked();
    void exitClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StopTour();

    panoviewQScrollArea* m_pViewArea = nullptr;
    panoviewQLabel* m_pViewLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVerticalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutomaticButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pFrameTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fHorizontalAngle = 0.0f;
    float m_fVerticalAngle = 0.0f;
    float m_fHorizontalSpeed = 0.0f;
    float m_fVerticalSpeed = 0.0f;
    float m_fZoom = 1.0f;
    float m_fTargetZoom = 1.0f;
    bool m_bRedraw = false;
    bool m_bAutomatic = false;
    int m_iTourCounter = 0;
    bool m_bVerticalInvert = false;
    bool m_bHorizontalInvert = false;
    float m_fFramePeriod = 1.0f;
    // The frame's pixels: the window's own buffer, never the engine's scratch buffer, which
    // a batch kernel may be using.
    Helper::CGrowingBuffer<uint32_t> m_FrameBuffer;
};
