// The interface colour window and the labels of its colour field and swatch.
#include "gui/windows/hdrstyleselectwindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_widgetbase.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"

namespace {

// Fractions of a pick are kept off the field's very edges.
constexpr float kPickMin = 0.001f;
constexpr float kPickMax = 0.999f;

// The reverse search runs over a grid of this size, whatever the field's size.
constexpr int kSearchWidth = 400;
// showEvent searches on this grid; the pick fractions it returns are then used on the 350 x 150
// field, because fractions do not depend on size.
constexpr int kSearchHeight = 100;

// R + G + B above this shows the field in its bright form (the light scheme's threshold).
constexpr int kBrightSum = 383;

const char* const kLabelFrame = "QLabel { border-style: solid; border-width: 1px; border-color: black; }";

// The creator builds the pixmap from the image; its m_Pixmap member is returned by value before
// the creator is destroyed.
QPixmap PixmapOf(QImage* image)
{
    HDRPixmapCreator creator(image);
    return creator.m_Pixmap;
}

}  // namespace

// ---- HDRStyleColorLabel -------------------------------------------------------------------

void HDRStyleColorLabel::mousePressEvent(QMouseEvent* event)
{
    // Every press reports, whichever button is used.
    Report(event->position());
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Moves only report while some button is held, so a drag updates the pick continuously.
    if (event->buttons() != Qt::NoButton)
        Report(event->position());
}

void HDRStyleColorLabel::Report(const QPointF& position)
{
    const float w = static_cast<float>(width());
    const float h = static_cast<float>(height());
    // A zero-sized label would divide by zero; nothing is emitted then.
    if (w <= 0.0f || h <= 0.0f)
        return;
    // Example on the 350 x 150 field: x = 175 gives 0.5; x = -20 gives about -0.057, clamped to
    // 0.001; x = 400 gives about 1.14, clamped to 0.999. A drag outside the label keeps the pick
    // on the edge.
    emit valueSelected(RZ_clamp(static_cast<float>(position.x()) / w, kPickMin, kPickMax),
                       RZ_clamp(static_cast<float>(position.y()) / h, kPickMin, kPickMax));
}

// ---- HDRStyleSelectWindow -----------------------------------------------------------------

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* parent)
    : HDRInfoDialog(parent),
      m_FieldPixels(static_cast<size_t>(kFieldWidth) * kFieldHeight, 0xFF000000u)
{
    // m_FieldPixels starts as 350 x 150 opaque black words until the first showing paints the
    // field.
    setWindowTitle(tr("Interface Stil anpassen"));

    auto* contentLayout = new QVBoxLayout();
    contentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(contentLayout);

    auto* group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    auto* groupLayout = new QVBoxLayout(group);
    contentLayout->addWidget(group);

    auto* colorRow = new QHBoxLayout();
    groupLayout->addLayout(colorRow);
    // Field and swatch: fixed size, scaled picture, thin black frame.
    const auto makeLabel = [group](int w, int h, const QString& tooltip) {
        auto* label = new HDRStyleColorLabel(group);
        label->setFixedSize(w, h);
        label->setScaledContents(true);
        label->setStyleSheet(QString::fromLatin1(kLabelFrame));
        label->setToolTip(GUI::KitTooltip(tooltip));
        return label;
    };
    m_pColorSelectLabel = makeLabel(kFieldWidth, kFieldHeight, tr("Tooltip ColorSelectLabel"));
    colorRow->addWidget(m_pColorSelectLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pColorLabel = makeLabel(kSwatchSide, kSwatchSide, tr("Tooltip ColorLabel"));
    colorRow->addWidget(m_pColorLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Only the field is connected; presses on the swatch are reported but reach no slot.
    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this,
            &HDRStyleSelectWindow::styleColorSelected);

    auto* checkRow = new QHBoxLayout();
    groupLayout->addLayout(checkRow);
    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), group);
    m_pBrightCheckBox->setToolTip(GUI::KitTooltip(tr("Tooltip helles Design")));
    // This initial state is replaced at every showing by the brightness derived from the confirmed
    // colour.
    m_pBrightCheckBox->setChecked(true);
    checkRow->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), group);
    m_pBorderCheckBox->setToolTip(GUI::KitTooltip(tr("Tooltip rundes Design")));
    // SetData overwrites this with the stored round flag.
    m_pBorderCheckBox->setChecked(true);
    checkRow->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto* buttonRow = new QHBoxLayout();
    contentLayout->addLayout(buttonRow);
    // The expanding spacer pushes both buttons to the right edge.
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(GUI::KitTooltip(tr("tooltip Übernehmen")));
    buttonRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    m_pDiscardButton->setFixedSize(106, 34);
    SetButtonStyleCancel(m_pDiscardButton);
    m_pDiscardButton->setToolTip(GUI::KitTooltip(tr("tooltip Verwerfen")));
    buttonRow->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

void HDRStyleSelectWindow::SetData(int color, bool round)
{
    m_iConfirmedColor = color;
    m_iWorkingColor = color;
    m_bConfirmedRound = round;
    m_bWorkingRound = round;
    // The bright check box is left alone here because showEvent derives it from the colour.
    // SetData therefore has to run before the window is shown.
    m_pBorderCheckBox->setChecked(round);
}

void HDRStyleSelectWindow::showEvent(QShowEvent* event)
{
    // Example: 0x8080C0 gives 128 + 128 + 192 = 448 > 383, so the field is bright; 0x404040 gives
    // 192, so it is dark.
    const int sum = ((m_iConfirmedColor >> 16) & 0xFF) + ((m_iConfirmedColor >> 8) & 0xFF) +
                    (m_iConfirmedColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum > kBrightSum);
    // The bright box is set first, so the search uses the same field form that the following paint
    // uses. Masking to 0xFFFFFF drops any top byte, and the found fractions land in the stored
    // pick point.
    RZ_UI_getStyleColorSelectPos(kSearchWidth, kSearchHeight, static_cast<uint32_t>(m_iConfirmedColor) & 0xFFFFFFu,
                                 m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPickX, &m_fPickY);
    // The working colour becomes the colour painted at the found point.
    updateColorSelectLabel(m_fPickX, m_fPickY);
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    // The engine paints the field into the buffer and returns the colour under (x, y), which
    // becomes the working colour.
    m_iWorkingColor = static_cast<int>(RZ_UI_paintStyleColorSelect(
        m_FieldPixels.data(), kFieldWidth, kFieldHeight, kFieldWidth, m_pBrightCheckBox->isChecked() ? 1 : 0, x, y));
    // The QImage wraps the buffer without copying, with a stride of 350 * 4 = 1400 bytes. The
    // pixmap is therefore made while the buffer is unchanged and the image is still in scope.
    QImage field(reinterpret_cast<const uchar*>(m_FieldPixels.data()), kFieldWidth, kFieldHeight,
                 static_cast<qsizetype>(kFieldWidth) * 4, QImage::Format_ARGB32);
    m_pColorSelectLabel->setPixmap(PixmapOf(&field));

    QImage swatch(kSwatchSide, kSwatchSide, QImage::Format_ARGB32);
    // The alpha byte is forced to 0xFF, so the swatch is always opaque.
    swatch.fill(QColor::fromRgb(0xFF000000u | static_cast<QRgb>(m_iWorkingColor)));
    m_pColorLabel->setPixmap(PixmapOf(&swatch));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    // The point is stored so that toggling the bright form repaints at the same place.
    m_fPickX = x;
    m_fPickY = y;
    updateColorSelectLabel(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked()
{
    // The field is repainted in the other form at the same point; the working colour changes to
    // the colour found there.
    updateColorSelectLabel(m_fPickX, m_fPickY);
}

void HDRStyleSelectWindow::borderCheckBoxClicked()
{
    // This only changes the working flag; it reaches the confirmed flag only through
    // confirmClicked.
    m_bWorkingRound = m_pBorderCheckBox->isChecked();
}

void HDRStyleSelectWindow::confirmClicked()
{
    // Only confirming copies the working values; closing any other way leaves the values from
    // SetData.
    m_iConfirmedColor = m_iWorkingColor;
    m_bConfirmedRound = m_bWorkingRound;
    close();
}

void HDRStyleSelectWindow::discardClicked()
{
    // The working values stay readable, but the confirmed ones keep their SetData values.
    close();
}

void HDRStyleSelectWindow::done(int result)
{
    QDialog::done(result);
}
