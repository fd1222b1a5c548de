// Drawing-surface labels, colour read-out, scroll area and section frames of the GUI kit.
//
// iCBaseLabel (integer geometry) and CBaseLabel (floating geometry) are the surfaces on which
// the preview, radar, histogram, curve and picker views draw: they paint nothing themselves,
// derived views paint in their own handler and use the geometry, mouse mapping and border
// helpers here. Colours come from the interface style (ReplaceStyleSheetCodes).
// Everything here belongs to the GUI thread.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QPainter;
class QPixmap;

namespace GUI
{

class CSpinBoxExt;

// Label with integer geometry.
class iCBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* parent);

    void iSetBorderSize(int size);  // negative sizes store 0
    int iBorderSize() const { return m_iBorderSize; }

    QRect iContentsRect() const;
    // The pixmap's rectangle at the origin; a null rectangle without a valid pixmap.
    QRect iPixmapRect() const;
    // The contents shrunk by the border on every side; a null rectangle when the contents
    // are not wider and higher than twice the border.
    QRect iSafeContentsRect() const;
    // Position in widget coordinates divided by the contents' size, clamped to [0, 1];
    // (0, 0) for contents without area.
    QPointF iMousePosToRel(const QPoint& position) const;

    // The style's background colour; opaque black when the style code does not parse.
    QColor iBackgroundColor() const;
    // One-pixel outline in the style's border colour on the contents' edges (inclusive).
    void iDrawBorder(QPainter& painter);

private:
    int m_iBorderSize = 0;
};

// Label with floating geometry.
class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* parent);

    void SetBorderSize(float size);  // negative sizes store 0
    float BorderSize() const { return m_fBorderSize; }

    QRectF fContentsRect() const;
    // The pixmap's rectangle at the origin; (0, 0, 0, 0) without a valid pixmap.
    QRectF fPixmapRect() const;
    // The drawing area inside the border; (0, 0, 0, 0) when the contents are not wider and
    // higher than twice the border.
    QRectF fSafeContentsRect() const;
    QPointF MousePosToRel(const QPoint& position) const;

    QColor BackgroundColor() const;
    void DrawBorder(QPainter& painter);

private:
    float m_fBorderSize = 0.0f;
};

// Three number fields showing a colour as RGB or HSL, optionally with a colour swatch.
class CColorElement : public QWidget
{
    Q_OBJECT
public:
    enum EMode
    {
        eRGB = 0,
        eHSL = 1
    };

    CColorElement(EMode mode, bool withColourField, QWidget* parent);
    ~CColorElement() override;

    // Stores the colour and shows its components without any signal (HSL mode: QColor's
    // hue and saturation, which are the HSV values, and its HSL lightness).
    void Set(const QColor& color, bool suppressSignals);
    QColor Get() const { return m_Color; }
    EMode Mode() const { return m_eMode; }

    void SetEnabled(bool enabled);
    void SetReadOnly(bool readOnly);

    CSpinBoxExt* Component(int index) const;  // 0..2, null outside
    QLabel* Swatch() const { return m_pSwatch; }
    QColor SwatchColor() const { return m_SwatchColor; }

signals:
    void SigValueChanged();

public slots:
    void OnComponentChanged();

protected:
    void changeEvent(QEvent* event) override;

    void CreateRGBElements(QHBoxLayout* layout);
    void CreateHSLElements(QHBoxLayout* layout);
    void CreateElements(QHBoxLayout* layout, const int* maxima, const QString& commonStyle,
                        const QString* borderStyles);
    CSpinBoxExt* CreateElement(int maximum, const QString& commonStyle, const QString& borderStyle);
    void CreateColorField(QHBoxLayout* layout);
    void SetColorField(bool force);

private:
    EMode m_eMode;
    QColor m_Color = QColor(0, 0, 0);
    QColor m_SwatchColor = QColor(0, 0, 0);
    CSpinBoxExt* m_pComponents[3] = {nullptr, nullptr, nullptr};
    QLabel* m_pSwatch = nullptr;
    QPixmap* m_pSwatchPixmap = nullptr;
};

// Scroll area, optionally with a one-pixel border in the style's border colour.
class CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    CScrollArea(QWidget* parent, bool withBorder);
};

// Top-level control panel of a window ("GlobalFrame", styled by the application sheet).
class CGlobalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CGlobalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

// Group of controls inside a window ("LocalFrame"); its border follows the interface style
// each time it is shown.
class CLocalSectionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit CLocalSectionFrame(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};

}  // namespace GUI
