// The label inside the central view's scroll area: shows the picture stretched to the
// label's size and paints the overlays the engine's modes ask for (radius circle,
// navigator while dragging, film strip and wait messages, the brush while weights are
// painted). Its mouse handlers collect brush strokes, report the pointed picture point and
// colour, zoom with the wheel and drive the colour-picking magnifier. GUI thread only.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRgb>
#include <QVarLengthArray>
#include <QVector>

typedef float f32;

class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    // parent is the scroll area; its size and drag state are read while painting. Sets
    // g_pPreviewImage to the new label; the destructor clears it.
    explicit _QPreviewLabel(QWidget* parent);
    ~_QPreviewLabel() override;

    // ---- Texts of the overlays (translated, context "_QPreviewLabel") ----
    // Line 1 of the preview-generation message for mode and progress p (0..1).
    static QString PreviewGenerationLine1(int mode, float progress);
    // Line 2: the mode's hint wrapped in one dot pair per tenth of progress.
    static QString PreviewGenerationLine2(int mode, float progress);
    // The remaining time for progress p and elapsed milliseconds; empty when p <= 0 or
    // nothing has elapsed yet.
    static QString RemainingTimeText(float progress, float elapsedMs);
    // The block-user message of mode (only mode 1 has a text).
    static QString BlockUserText(int mode);
    // The stroke points that get a brush stamp: each at least 3 pixels (in x or y) from the
    // last stamped one, the first always.
    static QVector<QPoint> StampPoints(const QVarLengthArray<QPoint, 256>& points);
    // Brush diameter in label pixels for the current series, zoom and brush size; 0
    // without a series or pixmap.
    float BrushDiameter() const;
    // The picture point under label position pos (pixmap pixels).
    QPoint PicturePoint(const QPoint& pos) const;
    // Updates the magnifier for picture point (x, y) and places it at global + (10, 10).
    void UpdateMagnifier(int x, int y, const QPoint& global);

    QWidget* m_pParentArea = nullptr;
    QLabel* m_pMagnifier = nullptr;   // colour-picking magnifier window, owned
    bool m_bPaintMode = false;
    bool m_bOverviewShown = false;    // the navigator was drawn by the last paint
    bool m_bMouseOver = false;        // the pointer is over the label (enter to leave)
    float m_fBrushSize = 1.0f;
    float m_fBrushOpacity = 1.0f;
    QImage m_BrushImage;
    unsigned m_uiBrushRed = 0;
    unsigned m_uiBrushGreen = 0;
    unsigned m_uiBrushBlue = 0;
    QVarLengthArray<QPoint, 256> m_PointList;  // stroke in progress, label pixels
    int m_iAnimFrame = 0;
    QImage m_FilmStrip;

signals:
    void drawEnded(QVarLengthArray<QPoint> PointList, f32 fBrushSize, f32 fBrushOpacity);
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // True while the position picker picks a colour (override cursor and colour mode).
    static bool IsPickingColour();
    void PaintRadius(class QPainter& painter);
    void PaintNavigator(QPainter& painter);
    void PaintMessages(QPainter& painter);
    void PaintBrush(QPainter& painter);
    // A centred line in the message box at height boxHeight, black shadow first.
    void DrawMessage(QPainter& painter, const QString& text, int pointSize, int boxHeight,
                     const QColor& colour);
    void Stamp(QPainter& painter, float x, float y, float diameter);
};
