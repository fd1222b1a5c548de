// Two small widgets of the selective painter: the radar, which shows the whole picture
// small with the part the canvas shows outlined and moves or zooms the canvas by clicks,
// drags and the wheel; and the colour wheel, a hue circle (white in the middle, optionally
// quantised into rings and 12-degree steps) that reports the clicked colour. GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "kit/helpertypes.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class QPushButton;
class QVBoxLayout;

class CSePa_Radar : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    explicit CSePa_Radar(QWidget* parent = nullptr);

    void Reset();
    void Init();
    void Exit();
    // Shows a picture (the radar keeps a copy scaled to its size); a null picture or an
    // empty contents rectangle leaves the shown picture as it is.
    void SetImage(const QImage& image);
    void CalcParam();
    const Helper::CRect& ImageRect() const { return m_rectImage; }
    QPointF GetImagePosRel(const Helper::CPoint& position) const;
    QPoint iMapToImageAera(const QPointF& rel) const;
    QRect iMapToImageAera(const Helper::CRectF& rel) const;
    // Whether the visible area is drawn as a cross (smaller than 5 x 5 radar pixels).
    bool IsAreaDrawnAsCross() const;

public slots:
    void OnSetZoomAera(Helper::CRectF area) { m_fRectZoomAeraRel = area; update(); }

signals:
    void SigUpdate(quint32 flags);
    void SigSetZoomCenter(QPointF centre);
    void SigWheel(int delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bMousePressed = false;
    Helper::CRect m_rectImage = Helper::CRect(0, 0, -1, -1);
    Helper::CRectF m_fRectZoomAeraRel = Helper::CRectF(0, 0, 1, 1);
};

class CSePa_ColorWheel;

// The drawn wheel: continuous (mode 0) or quantised into six rings and 12-degree steps (1).
class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT

public:
    enum EMode
    {
        MODE_CONTINUOUS = 0,
        MODE_GRATING = 1,
    };

    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel, QWidget* parent = nullptr);

    void EnableMode(EMode mode);
    EMode Mode() const { return static_cast<EMode>(m_iMode); }
    // Draws both wheels at the label's size; throws Helper::CExceptionInvalidParameter for a
    // side below 1.
    void CreateImages();
    void SetCurrentColorPos();
    QColor GetColor(const QPoint& position) const;
    bool IsHittingImage(const QPoint& position) const { return GetColor(position).alpha() > 0; }
    const QPoint& IndicatorPos() const { return m_ptIndicator; }
    int Radius() const { return m_iRadius; }
    QPoint Centre() const { return QPoint(m_iCentreX, m_iCentreY); }
    // The wheel's colour at distance fraction j from the rim (1 = centre) and angle a in
    // degrees, before quantisation.
    static QColor sColorAt(float j, float angle);

signals:
    void SigColorSelect(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateCursor();
    const QImage& Image() const { return m_Images[m_iMode == MODE_GRATING ? 1 : 0]; }

    CSePa_ColorWheel* m_pWheel;
    QPoint m_ptIndicator;
    int m_iRadius = 0;
    int m_iMode = MODE_CONTINUOUS;
    bool m_bHover = false;
    QImage m_Images[2];
    int m_iCentreX = 0;
    int m_iCentreY = 0;
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT

public:
    static constexpr float fIMAGE_SCALE = 0.75f;

    explicit CSePa_ColorWheel(QWidget* parent = nullptr);

    void Init(int colorId, const QColor& colour);
    int ColorId() const { return m_iColorId; }
    const QColor& CurrentColor() const { return m_Current; }
    void EnableMode(CSePa_ColorWheelLabel::EMode mode) { m_pLabel->EnableMode(mode); }
    CSePa_ColorWheelLabel* Label() const { return m_pLabel; }
    QPushButton* GratingButton() const { return m_pGrating; }
    QPushButton* CloseButton() const { return m_pClose; }
    void AdjustImageSize();

public slots:
    void OnClose() { emit SigClose(); }
    void OnGrating();
    void OnColorSelect(QColor colour);

signals:
    void SigColorSelect(int colorId, QColor colour);
    void SigClose();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateMainControls(QVBoxLayout* layout);
    void CreateBottomControls(QVBoxLayout* layout);

    int m_iColorId = 0;
    QColor m_Current = QColor(0, 0, 0, 0);
    CSePa_ColorWheelLabel* m_pLabel = nullptr;
    QPushButton* m_pGrating = nullptr;
    QPushButton* m_pClose = nullptr;
};
