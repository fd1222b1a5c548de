// The image area of the accept-or-discard compare window: the original and the processed
// picture of the window's compare record at one picture pixel per screen pixel, split by a
// separator at the centre, with a radar overview (the shrunk processed picture with the
// visible part outlined) and a zoom frame that magnifies the mouse's neighbourhood three
// times. Everything visible is rendered on demand by the engine's compare renderer into
// pixel buffers the area owns, over a checkerboard.
//
// Rectangles are QRects with inclusive corners (x1, y1, x2, y2); an empty one is (0, 0, -1,
// -1). The window drives the area through Update with the update flags of the window
// (CSRCompareWindow::EUpdate), and through Init and Exit around each showing; the area reads
// the record copy and the view settings through its window. GUI thread only.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QtGlobal>

#include "gui/kit/GUI_labels.h"
#include "kit/imagebuffer.h"

class CSRCompareWindow;
class QPainter;

class CSuRe_Image : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    // The relative picture point a double click returns to: (0.5, 0.5).
    static const QPointF fINITIAL_PIC_CENTER_POS;

    // A relative rectangle of the picture (x, y, width, height).
    struct SRelRect
    {
        double x = 0.0, y = 0.0, w = 0.0, h = 0.0;
    };

    explicit CSuRe_Image(CSRCompareWindow* window);
    ~CSuRe_Image() override;

    // Init = Reset: every rectangle cleared, the relative centre (0.5, 0.5), no drag, no zoom
    // frame.
    void Init() { Reset(); }
    void Reset();
    // Releases the five images and their pixel buffers (after a showing).
    void Exit();

    // The layout pass for the update flags; repaints at once when something shown changed.
    void Update(quint32 flags);

    // ---- rendering (each true when its image or frame changed) ----
    bool UpdateImage();
    bool UpdateZoomImage();
    bool UpdateRadarImage();
    bool UpdateZoom(const QPoint& mouse);
    // Fills buffer and image with the checkerboard of 10-pixel cells over rect's size: the
    // engine's checkerboard colour of shade - 10 with cells of shade where column + row is
    // odd. False for an empty rectangle.
    static bool CreateCheckerboard(const QRect& rect, int shade, Helper::CARGB32Buffer& buffer,
                                   QImage& image);
    // The separator down the centre column of rect: 3 pixels in line colour 1 under 1 pixel in
    // line colour 2.
    static void DrawSeparator(QPainter& painter, const QRect& rect);

    // ---- placement ----
    void ResetPicTranslation();
    void ResetZoom();
    void InitPicTranslation(const QPointF& centre);
    void SetPicCenterPos(const QPointF& centre);
    void CommitPicTranslation(const QPoint& translation);
    // (lowest, highest) translation; both (0, 0) without a picture or view.
    void PicTranslationLimit(QPoint* lowest, QPoint* highest) const;
    SRelRect ViewRange(const QRect& rect, bool inclusive) const;
    void SetRadarPicTranslation(const QPoint& position);
    void SetDragPicTranslation(const QPoint& position);
    // Widget position of the view's top-left, which centres the view in the main frame.
    QPoint ImageDrawTranslation() const;

    // ---- queries (strictly inside: edge pixels do not count) ----
    bool IsHittingMainFrame(const QPoint& p) const;
    bool IsHittingImage(const QPoint& p) const;
    bool IsHittingRadar(const QPoint& p) const;
    bool IsHittingRadarImage(const QPoint& p) const;
    bool ShowRadar() const;
    bool ShowZoom() const;
    // Clears the zoom-frame-visible flag; returns whether it was set.
    bool HideZoomFrame();

    CSRCompareWindow* m_pWindow = nullptr;

    // Widget coordinates.
    QRect m_WidgetRect;
    QRect m_MainFrame;       // the widget inset by 6
    QRect m_ZoomSize;        // (0, 0, zw - 1, zh - 1), a fifth of the main frame
    QRect m_RadarImageRect;
    QRect m_RadarFrame;      // the radar image grown by 6
    QRect m_RadarViewBox;    // the part of the radar image visible in the main view
    QRect m_ZoomFrameRect;
    QRect m_ZoomImageRect;   // where the zoom image goes, before the frame's 6-pixel offset
    QPoint m_LastMousePos = QPoint(-1, -1);
    QPoint m_LastDragPos;

    // Picture and view coordinates.
    QRect m_PicRect;         // (0, 0, PW - 1, PH - 1): PW = wP split, 2 wP side by side
    QRect m_ViewRect;        // (0, 0, VW - 1, VH - 1)
    QRect m_TranslatedPic;
    QRect m_VisiblePart;     // translated picture within the view
    QPoint m_Translation;
    QPointF m_RelCenter = QPointF(0.5, 0.5);  // picture point at the view's anchor
    SRelRect m_MainViewRange;
    SRelRect m_ZoomRange;
    int m_iDragState = 0;    // 0 none, 1 the picture, 2 in the radar
    bool m_bRadarNeeded = false;
    bool m_bZoomFrameVisible = false;
    int m_iSx = 1;           // side of the zoom frame in zoom mode 1
    int m_iSy = 1;
    int m_iZoomSplit = 0;

    // Pixel storage: each image wraps its buffer's memory.
    Helper::CARGB32Buffer m_MainCheckerBuffer;
    Helper::CARGB32Buffer m_MainViewBuffer;
    Helper::CARGB32Buffer m_RadarBuffer;
    Helper::CARGB32Buffer m_ZoomViewBuffer;
    Helper::CARGB32Buffer m_ZoomCheckerBuffer;
    QImage m_MainChecker;
    QImage m_MainView;
    QImage m_Radar;
    QImage m_ZoomView;
    QImage m_ZoomChecker;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int ModeType() const;
    // Renders the record copy with the working fields set; false when the engine refused.
    bool Render(Helper::CARGB32Buffer& buffer, QImage& image, const QSize& size, int split,
                const SRelRect& range);
};
