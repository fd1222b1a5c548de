/*
 * Supplies two drawing-surface label bases, a three-field colour editor, a bordered scroll area
 * and two section frames, all coloured from the interface style. Style colours are obtained by
 * passing placeholder codes through ReplaceStyleSheetCodes and parsing the result as hexadecimal
 * RGB. When that parse fails, the border is not drawn and the background falls back to black. The
 * label bases only answer geometry, mouse-mapping and border questions, so derived views do all
 * their own painting. CColorElement keeps its colour in m_Color and mirrors it into its spin boxes
 * on Set. It rebuilds the colour from the spin boxes when one of them changes, and repaints its
 * optional swatch only when the colour differs from the last one drawn.
 */
#include "gui/kit/GUI_labels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QShowEvent>

#include "gui/kit/GUI_draw.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "kit/helpermath.h"
#include "kit/helpertypes.h"
#include "runtime/stylesheetcodes.h"

namespace GUI
{

namespace
{

// Group mask passed to every ReplaceStyleSheetCodes call in this file.
const int kAllStyleGroups = 0x7fffffff;
const int kComponentWidth = 40;
const int kSwatchSize = 20;
// The swatch pixmap is only 4 by 4 pixels; it is filled with a single colour and scaled to
// kSwatchSize when shown, so its own size does not change what appears.
const int kSwatchPixmapSize = 4;

// Colour of a bare colour placeholder of the interface style ("STYLE_BACKGROUND" gives six
// hexadecimal digits); false when the result does not parse.
bool StyleColor(const char* code, QColor& color)
{
    bool ok = false;
    // A result that is not purely hexadecimal digits after trimming sets ok to false, and color is
    // then left untouched.
    const uint rgb = ReplaceStyleSheetCodes(QString::fromLatin1(code), kAllStyleGroups).trimmed().toUInt(&ok, 16);
    if (ok)
        color = QColor::fromRgb(static_cast<QRgb>(0xff000000u | (rgb & 0xffffffu)));
    return ok;
}

QColor StyleColorOrBlack(const char* code)
{
    QColor color(0, 0, 0);
    if (!StyleColor(code, color))
        color = QColor(0, 0, 0);
    return color;
}

// Divides a widget position by the given size and clamps each part with MathClamp into 0..1; for
// example (50, 10) in a 200 by 40 area gives (0.25, 0.25). A non-positive size returns (0, 0)
// before any division can happen.
QPointF RelativePosition(const QPoint& position, qreal width, qreal height)
{
    if (width <= 0 || height <= 0)
        return QPointF(0.0, 0.0);
    return QPointF(Helper::MathClamp(static_cast<qreal>(position.x()) / width, 0.0, 1.0),
                   Helper::MathClamp(static_cast<qreal>(position.y()) / height, 0.0, 1.0));
}

// Bottom, right, top and left edge of rect (right and bottom inclusive) in the style's
// border colour; nothing when the colour does not parse.
void BorderLines(QPainter& painter, const QRect& rect)
{
    QColor color;
    if (!StyleColor("STYLE_BORDERCOLOR", color))
        return;
    // The pen is set on the caller's painter; both callers in this file wrap the call in save and
    // restore.
    QPen pen(Qt::SolidLine);
    pen.setWidth(1);
    pen.setColor(color);
    painter.setPen(pen);
    // QRect's right() is left + width - 1 and bottom() is top + height - 1, so for (0, 0, 10, 5)
    // the lines run along x 0 and 9 and y 0 and 4, inside the rectangle.
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    painter.drawLine(QPoint(r, b), QPoint(l, b));
    painter.drawLine(QPoint(r, b), QPoint(r, t));
    painter.drawLine(QPoint(l, t), QPoint(r, t));
    painter.drawLine(QPoint(l, t), QPoint(l, b));
}

const char* const kComponentCommonStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; }"
    "QSpinBox::down-button { width: 0px; height: 0px; }"
    "QSpinBox { border-style: solid; border-width: 2px; }";

const char* const kHSLBorderStyles[3] = {
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #2f2faf, "
    "stop: 0.50 #2faf2f, stop: 1.00 #af2f2f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.0, x2: 0.0, y2: 1.0, stop: 0.00 #3f3f3f, "
    "stop: 0.33 #3f3f7f, stop: 0.66 #3f7f3f, stop:1.00 #7f1f1f); }",
    "QSpinBox:enabled { border-color: qlineargradient(x1: 0.0, y1: 0.5, x2: 0.5, y2: 1.0, stop: 0.00 #3f3f3f, "
    "stop: 1.00 #bfbfbf); }"};

}  // namespace

// ---- iCBaseLabel ------------------------------------------------------------------------

iCBaseLabel::iCBaseLabel(QWidget* parent) : QLabel(parent) {}

void iCBaseLabel::iSetBorderSize(int size)
{
    m_iBorderSize = Helper::MathMax(size, 0);
}

QRect iCBaseLabel::iContentsRect() const
{
    return contentsRect();
}

QRect iCBaseLabel::iPixmapRect() const
{
    const QPixmap current = pixmap();
    // Callers can test the result with isNull() to tell that no pixmap is set.
    if (!IsPixmapValid(&current))
        return QRect();
    return QRect(QPoint(0, 0), current.size());
}

QRect iCBaseLabel::iSafeContentsRect() const
{
    const Helper::CRect contents(contentsRect());
    const int b = m_iBorderSize;
    if (!contents.IsGreater(Helper::CSize(2 * b, 2 * b)))
        return QRect();
    // adjusted moves each edge inward by the border: contents (0, 0, 100, 60) with a border of 5
    // become (5, 5, 90, 50).
    return contents.adjusted(b, b, -b, -b);
}

QPointF iCBaseLabel::iMousePosToRel(const QPoint& position) const
{
    const QRect contents = contentsRect();
    return RelativePosition(position, contents.width(), contents.height());
}

QColor iCBaseLabel::iBackgroundColor() const
{
    return StyleColorOrBlack("STYLE_BACKGROUND");
}

void iCBaseLabel::iDrawBorder(QPainter& painter)
{
    // save and restore keep the border pen from leaking into the caller's later drawing.
    painter.save();
    const QRect contents = contentsRect();
    if (contents.width() > 0 && contents.height() > 0)
        BorderLines(painter, contents);
    painter.restore();
}

// ---- CBaseLabel -------------------------------------------------------------------------

CBaseLabel::CBaseLabel(QWidget* parent) : QLabel(parent) {}

void CBaseLabel::SetBorderSize(float size)
{
    m_fBorderSize = Helper::MathMax(size, 0.0f);
}

QRectF CBaseLabel::fContentsRect() const
{
    // Width and height are copied as they are, so the floating right edge is left + width, one
    // pixel beyond QRect's inclusive right().
    const QRect contents = contentsRect();
    return QRectF(contents.left(), contents.top(), contents.width(), contents.height());
}

QRectF CBaseLabel::fPixmapRect() const
{
    const QPixmap current = pixmap();
    if (!IsPixmapValid(&current))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    return QRectF(0.0, 0.0, current.width(), current.height());
}

QRectF CBaseLabel::fSafeContentsRect() const
{
    const QRectF contents = fContentsRect();
    const qreal b = m_fBorderSize;
    // Both sides must exceed twice the border strictly: a 10-pixel-wide area with a border of 5
    // already fails, since nothing would remain inside.
    if (!(contents.width() > 2 * b && contents.height() > 2 * b))
        return QRectF(0.0, 0.0, 0.0, 0.0);
    // Example: contents (0, 0, 100, 60) with a border of 2.5 give (2.5, 2.5, 95, 55).
    return QRectF(contents.left() + b, contents.top() + b, contents.width() - 2 * b, contents.height() - 2 * b);
}

QPointF CBaseLabel::MousePosToRel(const QPoint& position) const
{
    const QRectF contents = fContentsRect();
    return RelativePosition(position, contents.width(), contents.height());
}

QColor CBaseLabel::BackgroundColor() const
{
    return StyleColorOrBlack("STYLE_BACKGROUND");
}

void CBaseLabel::DrawBorder(QPainter& painter)
{
    painter.save();
    const QRect contents = contentsRect();
    // QRect::isEmpty is true for a non-positive width or height, the same test the integer variant
    // spells out.
    if (!contents.isEmpty())
        BorderLines(painter, contents);
    painter.restore();
}

// ---- CColorElement ----------------------------------------------------------------------

CColorElement::CColorElement(EMode mode, bool withColourField, QWidget* parent)
    : QWidget(parent), m_eMode(mode)
{
    // The widget never grows wider than its size hint and keeps a fixed height.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    // Zero spacing and margins put the three fields edge to edge; only the swatch gets a gap.
    layout->setContentsMargins(0, 0, 0, 0);
    // The mode is fixed at construction; it chooses the field maxima and border colours here, and
    // which components Set shows.
    if (m_eMode == eHSL)
        CreateHSLElements(layout);
    else
        CreateRGBElements(layout);
    // Created after the fields, so the swatch sits at the right end of the row.
    if (withColourField)
        CreateColorField(layout);
}

CColorElement::~CColorElement()
{
    // The swatch pixmap is a plain heap object without a Qt parent, so it is deleted here; the
    // spin boxes and the swatch label are children of this widget and Qt deletes them.
    delete m_pSwatchPixmap;
}

void CColorElement::Set(const QColor& color, bool suppressSignals)
{
    Q_UNUSED(suppressSignals);  // the fields are always written silently
    m_Color = color;
    int values[3];
    if (m_eMode == eHSL) {
        // QColor::hue() gives -1 for achromatic colours such as grey; the clamp turns that into 0,
        // so the hue field, whose range starts at 0, still gets a value inside its range.
        values[0] = Helper::MathClamp(color.hue(), 0, 359);
        values[1] = color.saturation();
        values[2] = color.lightness();
    } else {
        values[0] = color.red();
        values[1] = color.green();
        values[2] = color.blue();
    }
    // Fields not yet created are skipped; each existing one receives SetValue with true as its
    // second argument.
    for (int i = 0; i < 3; ++i) {
        if (m_pComponents[i])
            m_pComponents[i]->SetValue(values[i], true);
    }
    // Unforced, so the swatch is redrawn only when m_Color differs from the colour last painted
    // into it.
    SetColorField(false);
    update();
}

void CColorElement::SetEnabled(bool enabled)
{
    // Disabling the container reaches the fields and the swatch through changeEvent.
    setEnabled(enabled);
}

void CColorElement::SetReadOnly(bool readOnly)
{
    // Read-only applies to the fields only; the swatch is a plain label.
    for (CSpinBoxExt* component : m_pComponents) {
        if (component)
            component->setReadOnly(readOnly);
    }
}

CSpinBoxExt* CColorElement::Component(int index) const
{
    return Helper::MathIsIndexValid(index, 3) ? m_pComponents[index] : nullptr;
}

void CColorElement::changeEvent(QEvent* event)
{
    // Qt sends EnabledChange after the widget's own state has changed, so isEnabled() already
    // holds the new state; each field and the swatch then follow it explicitly.
    if (event->type() == QEvent::EnabledChange) {
        const bool enabled = isEnabled();
        for (CSpinBoxExt* component : m_pComponents) {
            if (component)
                component->setEnabled(enabled);
        }
        if (m_pSwatch)
            m_pSwatch->setEnabled(enabled);
    }
    QWidget::changeEvent(event);
}

void CColorElement::CreateRGBElements(QHBoxLayout* layout)
{
    // Every RGB channel runs 0..255; the three border colours mark the red, green and blue fields.
    static const int maxima[3] = {255, 255, 255};
    const QString borders[3] = {
        QStringLiteral("QSpinBox:enabled { border-color: %1; }").arg(QColor(0xbf, 0x2f, 0x2f).name()),
        QStringLiteral("QSpinBox:enabled { border-color: %1; }").arg(QColor(0x1f, 0x6f, 0x1f).name()),
        QStringLiteral("QSpinBox:enabled { border-color: %1; }").arg(QColor(0x3f, 0x3f, 0xdf).name())};
    CreateElements(layout, maxima, QString::fromLatin1(kComponentCommonStyle), borders);
}

void CColorElement::CreateHSLElements(QHBoxLayout* layout)
{
    // The first HSL field is the hue, 0..359; the other two run 0..255, as QColor reports
    // saturation and lightness.
    static const int maxima[3] = {359, 255, 255};
    const QString borders[3] = {QString::fromLatin1(kHSLBorderStyles[0]), QString::fromLatin1(kHSLBorderStyles[1]),
                                QString::fromLatin1(kHSLBorderStyles[2])};
    CreateElements(layout, maxima, QString::fromLatin1(kComponentCommonStyle), borders);
}

void CColorElement::CreateElements(QHBoxLayout* layout, const int* maxima, const QString& commonStyle,
                                   const QString* borderStyles)
{
    // Fields are created, added left to right and connected in index order, so index 0 is always
    // the leftmost field.
    for (int i = 0; i < 3; ++i) {
        m_pComponents[i] = CreateElement(maxima[i], commonStyle, borderStyles[i]);
        layout->addWidget(m_pComponents[i]);
        // Any single field change rebuilds the whole colour from all three fields.
        connect(m_pComponents[i], &CSpinBoxExt::SigValueChanged, this, &CColorElement::OnComponentChanged);
    }
}

CSpinBoxExt* CColorElement::CreateElement(int maximum, const QString& commonStyle, const QString& borderStyle)
{
    CSpinBoxExt* element = new CSpinBoxExt(this, 0, maximum);
    element->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    element->setFixedWidth(kComponentWidth);
    element->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The common part hides the up and down buttons by giving them zero size and sets a 2-pixel
    // solid border; the per-field part supplies that border's colour in the enabled state.
    element->SetStyleSheet(commonStyle + borderStyle);
    element->UpdateStyleSheet();
    // Every field starts at 0 and is written the same way Set writes it.
    element->SetValue(0, true);
    return element;
}

void CColorElement::CreateColorField(QHBoxLayout* layout)
{
    layout->addSpacing(5);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(kSwatchSize, kSwatchSize);
    m_pSwatch->setScaledContents(true);
    // The style codes in the swatch's border are resolved when the swatch is created.
    m_pSwatch->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;"), kAllStyleGroups));
    layout->addWidget(m_pSwatch);
    m_pSwatchPixmap = new QPixmap(kSwatchPixmapSize, kSwatchPixmapSize);
    // Reset together with the forced call below, so the first paint happens even though m_Color
    // may already equal black.
    m_SwatchColor = QColor(0, 0, 0);
    SetColorField(true);
}

void CColorElement::SetColorField(bool force)
{
    if (!m_pSwatch || !m_pSwatchPixmap)
        return;
    // Skipping an unchanged colour avoids refilling and rescaling the pixmap on edits that leave
    // the colour as it was.
    if (!force && m_Color == m_SwatchColor)
        return;
    m_pSwatchPixmap->fill(m_Color);
    // The pixmap holds one colour, so scaling it from 4 by 4 to 20 by 20 still gives a uniform
    // swatch.
    m_pSwatch->setPixmap(m_pSwatchPixmap->scaled(kSwatchSize, kSwatchSize));
    m_SwatchColor = m_Color;
}

void CColorElement::OnComponentChanged()
{
    KitLog(QStringLiteral("GUI::CColorElement::OnComponentChanged()"));
    // A field that does not exist contributes 0.
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (m_pComponents[i])
            values[i] = m_pComponents[i]->value();
    }
    m_Color = QColor(Helper::MathClamp(values[0], 0, 255), values[1], values[2]);
    SetColorField(false);
    // Emitted on every field change, even when m_Color ends up equal to the previous colour.
    emit SigValueChanged();
}

// ---- CScrollArea ------------------------------------------------------------------------

CScrollArea::CScrollArea(QWidget* parent, bool withBorder) : QScrollArea(parent)
{
    // The border's colour code is replaced once, here at construction.
    if (withBorder) {
        setStyleSheet(ReplaceStyleSheetCodes(
            QStringLiteral("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"), kAllStyleGroups));
    }
}

// ---- section frames ---------------------------------------------------------------------

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    // The object name lets the application style sheet select this frame as #GlobalFrame.
    setObjectName(QStringLiteral("GlobalFrame"));
}

void CGlobalSectionFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The frame rectangle is taken from the widget's rectangle as it stands at construction.
    setFrameRect(rect());
    setObjectName(QStringLiteral("LocalFrame"));
}

void CLocalSectionFrame::showEvent(QShowEvent* event)
{
    // Applied on every show, so the border colour is the one the style gives at the moment the
    // frame appears.
    KitApplyStyleSheet(this, ReplaceStyleSheetCodes(
                                 QStringLiteral("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"),
                                 kAllStyleGroups));
    QFrame::showEvent(event);
}

}  // namespace GUI
