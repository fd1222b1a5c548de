// The picker's construction, its values and their setters, the modes and the spin boxes.
#include "gui/windows/hdrpositionpicker.h"

#include "engine/preview/RZ_colorcircle.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

// The shared picking mode starts at -1, meaning no pick is in progress; a destroyed picker that
// held the grab puts it back to -1.
int HDRPositionPicker::s_ePickingMode = -1;

namespace {

// Shrinks the spin-box arrows to zero size. Position and colour modes append it to every spin
// box's style, on top of NoButtons.
const char* const kNoButtons =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
// Style for the caption and the value labels.
const char* const kSmallFont = "font-size: 11px;";
// Distance below which two corners of a line or triangle may not come (inclusive).
constexpr float kMinCornerDistance = 0.05f;

// Builds a checkable 22×22 icon button that starts hidden. SetMode shows only the one its mode
// uses: the position button in position mode, the pipette in colour mode.
QPushButton* pickButton(QWidget* parent, const char* icon, const QString& tooltip)
{
    auto* button = new QPushButton(parent);
    button->setCheckable(true);
    button->setFixedSize(22, 22);
    button->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
    button->setToolTip(GUI::KitTooltip(tooltip));
    button->hide();
    return button;
}

// Euclidean distance in relative display coordinates. ClampMinDist compares it against
// kMinCornerDistance.
float distance(float x0, float y0, float x1, float y1)
{
    return std::hypot(x1 - x0, y1 - y0);
}

}  // namespace

// Builds the layout top-down, with the caption and the stacked controls in one row, then the
// display, then the curve-button row. SetMode runs last because it reads the spin boxes, labels,
// buttons and stacked area created here.
HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& caption, QWidget* parent,
                                     ESplineMode splineMode)
    : QWidget(parent)
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With SetFixedSize, the picker's size follows its layout's size hint and cannot be resized by
    // the owner.
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSizeConstraint(QLayout::SetFixedSize);
    main->addLayout(top);

    // Geometry mode gets no caption and no display, so m_pDisplay stays null and the display calls
    // do nothing for it.
    if (mode != eGEOMETRY) {
        m_pCaption = new QLabel(caption, this);
        m_pCaption->setStyleSheet(QString::fromLatin1(kSmallFont));
        top->addWidget(m_pCaption, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_pStackedArea = new QStackedWidget(this);
    m_pStackedArea->setMaximumWidth(160);
    top->addWidget(m_pStackedArea, 2);
    m_pButtonPage = new QWidget(m_pStackedArea);
    auto* buttons = new QHBoxLayout(m_pButtonPage);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);
    m_pStackedArea->addWidget(m_pButtonPage);

    // Line and triangle pickers also get both pick buttons, but SetMode hides their whole stacked
    // area.
    if (mode != eSPLINE && mode != eGEOMETRY) {
        m_pPipetteButton = pickButton(m_pButtonPage, "Pipette", tr("Pipette"));
        m_pPositionButton = pickButton(m_pButtonPage, "PositionPicker",
                                       tr("tooltip Position Picker Position Pick Button"));
        buttons->addWidget(m_pPipetteButton);
        buttons->addWidget(m_pPositionButton);
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }

    // Only position and colour modes get spin boxes. Other modes leave the arrays null, which
    // SetSpinBoxValue tolerates.
    if (mode == ePOSITION || mode == eCOLOR) {
        for (int i = 0; i < 3; ++i) {
            m_pValueLabels[i] = new QLabel(QStringLiteral("#:"), m_pButtonPage);
            m_pValueLabels[i]->setFixedWidth(20);
            m_pValueLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pSpinBoxes[i] = new QSpinBox(m_pButtonPage);
            m_pSpinBoxes[i]->setFixedWidth(45);
            m_pSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            m_pSpinBoxes[i]->setRange(0, 255);
            m_pSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Without keyboard tracking, valueChanged fires when an edit is committed (Enter or
            // focus loss), not on every keystroke. So each committed edit emits valueUpdated once.
            m_pSpinBoxes[i]->setKeyboardTracking(false);
            buttons->addWidget(m_pValueLabels[i]);
            buttons->addWidget(m_pSpinBoxes[i]);
            // Only user edits reach this slot, because programmatic updates go through
            // SetSpinBoxValue, which blocks the box's signals.
            connect(m_pSpinBoxes[i], qOverload<int>(&QSpinBox::valueChanged), this,
                    &HDRPositionPicker::spinboxEditingFinished);
        }
    }

    if (mode == eSPLINE)
        BuildSplineControls(splineMode);

    // The display reports mouse positions relative to its own size. The picker's mouse handlers
    // turn them into point edits.
    if (mode != eGEOMETRY) {
        m_pDisplay = new HDRPositionPickerLabel(this);
        main->addWidget(m_pDisplay);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pDisplay, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }

    // The four curve buttons are split into two pairs, one aligned left and one aligned right.
    if (mode == eSPLINE) {
        auto* row = new QHBoxLayout;
        auto* left = new QHBoxLayout;
        auto* right = new QHBoxLayout;
        left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        left->addWidget(m_pCurveButtons[0]);
        left->addSpacing(8);
        left->addWidget(m_pCurveButtons[1]);
        right->addWidget(m_pCurveButtons[2]);
        right->addSpacing(8);
        right->addWidget(m_pCurveButtons[3]);
        row->addLayout(left);
        row->addLayout(right);
        main->addLayout(row);
    }

    SetMode(mode);
    // The first showEvent sees this flag false and adjusts the size once.
    m_bSizeAdjusted = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // No dangling grab: the grab object must not call back into a destroyed picker.
    CGlobalState::Forget(this);
    // Only a picker that holds the grab restores state. It pops the override cursor only if it
    // pushed one, and clears the picking mode so the central view stops reacting to a pick.
    if (m_bGrabbing) {
        if (m_bCursorPushed)
            QApplication::restoreOverrideCursor();
        s_ePickingMode = -1;
    }
}

// Configures visibility and labels for the mode and stores it. It is called once, from the
// constructor, after all the widgets the mode needs exist.
void HDRPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    // Position uses spin boxes 0 and 1 as X and Y and hides the third pair. Only the position
    // button is shown; the pipette stays hidden.
    case ePOSITION:
        for (int i = 0; i < 3; ++i) {
            m_pSpinBoxes[i]->setStyleSheet(QString::fromLatin1(kNoButtons));
            m_pValueLabels[i]->setStyleSheet(QString::fromLatin1(kSmallFont));
        }
        m_pStackedArea->setCurrentWidget(m_pButtonPage);
        m_pValueLabels[0]->setText(QStringLiteral(" X:"));
        m_pValueLabels[1]->setText(QStringLiteral(" Y:"));
        m_pValueLabels[2]->hide();
        m_pSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    // These modes show no buttons or spin boxes, so the whole stacked area is hidden.
    case eLINE:
    case eTRIANGLE:
    case eGEOMETRY:
        m_pStackedArea->hide();
        break;
    case eSPLINE:
        m_pStackedArea->setCurrentIndex(1);
        break;
    // Colour keeps all three spin boxes, each with a coloured border for its channel. It blanks
    // the first label and hides the other two.
    case eCOLOR: {
        m_pStackedArea->setCurrentWidget(m_pButtonPage);
        m_pStackedArea->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_pValueLabels[0]->setText(QStringLiteral(" "));
        m_pValueLabels[0]->setStyleSheet(QString::fromLatin1(kSmallFont));
        m_pValueLabels[1]->hide();
        m_pValueLabels[2]->hide();
        const char* const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_pSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i])) +
                QString::fromLatin1(kNoButtons));
        break;
    }
    default:
        break;
    }
    // Stored last; every setter and slot below branches on m_eMode.
    m_eMode = mode;
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // The button-page background is restyled on every show, not only the first.
    m_pButtonPage->setStyleSheet(ReplaceStyleSheetCodes(
        QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"), INT_MAX));
    if (!m_bSizeAdjusted) {
        adjustSize();
        m_bSizeAdjusted = true;
    }
    QWidget::showEvent(event);
}

// ---- Values ----

void HDRPositionPicker::SetSpinBoxValue(QSpinBox* box, int value)
{
    // Modes without spin boxes pass null entries here, for example SetPos in line mode.
    if (!box)
        return;
    // The blocker keeps programmatic values from reaching spinboxEditingFinished, so setters never
    // emit valueUpdated.
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

// Channels are stored as fractions, e.g. r = 255 → 1.0 and r = 128 → about 0.502.
void HDRPositionPicker::StoreColor(float* values, float x, float y, int r, int g, int b)
{
    values[0] = x;
    values[1] = y;
    values[2] = float(r) / 255.0f;
    values[3] = float(g) / 255.0f;
    values[4] = float(b) / 255.0f;
}

void HDRPositionPicker::ShowColor(int r, int g, int b)
{
    SetSpinBoxValue(m_pSpinBoxes[0], r);
    SetSpinBoxValue(m_pSpinBoxes[1], g);
    SetSpinBoxValue(m_pSpinBoxes[2], b);
}

void HDRPositionPicker::SetPos(float x, float y, unsigned point)
{
    // Colour mode ignores point. It stores point 0 and recomputes the three channels from the
    // position.
    if (m_eMode == eCOLOR) {
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        StoreColor(m_pfValues, x, y, r, g, b);
        ShowColor(r, g, b);
        return;
    }
    // Out-of-range points are ignored silently; points 0..127 map to floats 0..255.
    if (point >= unsigned(POINT_COUNT))
        return;
    m_pfValues[2 * point] = x;
    m_pfValues[2 * point + 1] = y;
    if (m_eMode == ePOSITION) {
        // The spin box shows (max + 1)·x. With max 255, x = 0.5 gives 128, and x = 1.0 gives 256,
        // which QSpinBox clamps to 255.
        SetSpinBoxValue(m_pSpinBoxes[0], int((m_pSpinBoxes[0]->maximum() + 1) * x));
        SetSpinBoxValue(m_pSpinBoxes[1], int((m_pSpinBoxes[1]->maximum() + 1) * y));
    }
}

void HDRPositionPicker::setPos(float x, float y, unsigned point)
{
    // The clamp compares against the stored values before SetPos overwrites them, so a rejected
    // move keeps the old point.
    ClampMinDist(x, y, point);
    SetPos(x, y, point);
    UpdateDisplay();
}

void HDRPositionPicker::GetPos(float* x, float* y, unsigned point) const
{
    if (point >= unsigned(POINT_COUNT))
        return;
    if (x)
        *x = m_pfValues[2 * point];
    if (y)
        *y = m_pfValues[2 * point + 1];
}

void HDRPositionPicker::SetGeometry(float x0, float y0, float x1, float y1, float x2, float y2,
                                    float x3, float y3, unsigned set)
{
    const float in[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    // Set s covers points 4s..4s+3. For example, set 5 is points 20..23, which are floats 40..47.
    // Sets 32 and above are skipped entirely.
    for (unsigned k = 0; k < 4; ++k)
        if (4 * set + k < unsigned(POINT_COUNT))
            SetPos(in[2 * k], in[2 * k + 1], 4 * set + k);
}

void HDRPositionPicker::GetGeometry(float* x0, float* y0, float* x1, float* y1, float* x2,
                                    float* y2, float* x3, float* y3, unsigned set) const
{
    float* const out[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    for (unsigned k = 0; k < 4; ++k)
        GetPos(out[2 * k], out[2 * k + 1], 4 * set + k);
}

void HDRPositionPicker::GetValues(float* out) const
{
    // out must hold VALUE_COUNT floats.
    std::copy(m_pfValues, m_pfValues + VALUE_COUNT, out);
}

void HDRPositionPicker::GetDefaultValues(float* out) const
{
    std::copy(m_pfDefaults, m_pfDefaults + VALUE_COUNT, out);
}

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned point)
{
    if (point >= unsigned(POINT_COUNT))
        return;
    m_pfDefaults[2 * point] = x;
    m_pfDefaults[2 * point + 1] = y;
}

void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    float x = 0.0f, y = 0.0f;
    ColorToPos(r, g, b, x, y);
    StoreColor(m_pfDefaults, x, y, r, g, b);
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    // The float channel is truncated, e.g. 0.5 → 127.
    SetDefaultValue(int(255.0f * r), int(255.0f * g), int(255.0f * b));
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    float x = 0.0f, y = 0.0f;
    ColorToPos(r, g, b, x, y);
    StoreColor(m_pfValues, x, y, r, g, b);
    ShowColor(r, g, b);
}

void HDRPositionPicker::SetColor(float r, float g, float b)
{
    SetColor(int(255.0f * r), int(255.0f * g), int(255.0f * b));
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    if (m_eMode != eCOLOR)
        return;
    SetColor(r, g, b);
    UpdateDisplay();
}

void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    // The number of points restored depends on the mode. A colour reset restores only the default
    // position, and SetPos derives the channels from it again.
    int points = 0;
    switch (m_eMode) {
    case ePOSITION:
    case eCOLOR: points = 1; break;
    case eLINE: points = 2; break;
    case eTRIANGLE: points = 3; break;
    case eGEOMETRY: points = POINT_COUNT; break;
    // Curve mode reloads its current family and preset instead. The redraw argument plays no part
    // on that path.
    case eSPLINE: SetSplineMode(SplineFamily(), m_uiPreset); return;
    default: break;
    }
    for (int i = 0; i < points; ++i)
        SetPos(m_pfDefaults[2 * i], m_pfDefaults[2 * i + 1], unsigned(i));
    if (redraw)
        UpdateDisplay();
}

void HDRPositionPicker::SetSpinBoxesVisible(bool visible)
{
    if (m_eMode != ePOSITION && m_eMode != eCOLOR)
        return;
    for (int i = 0; i < 3; ++i) {
        m_pValueLabels[i]->setVisible(visible);
        m_pSpinBoxes[i]->setVisible(visible);
    }
}

void HDRPositionPicker::PosToColor(float x, float y, int& r, int& g, int& b) const
{
    float fr = 0.0f, fg = 0.0f, fb = 0.0f;
    RZ_UI_PostoRGB(&fr, &fg, &fb, x, y);
    // Each channel is truncated to an integer 0..255.
    r = int(255.0f * fr);
    g = int(255.0f * fg);
    b = int(255.0f * fb);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float& x, float& y) const
{
    RZ_UI_RGBtoPos(&x, &y, float(r) / 255.0f, float(g) / 255.0f, float(b) / 255.0f);
}

void HDRPositionPicker::ClampMinDist(float& x, float& y, unsigned point) const
{
    const float* v = m_pfValues;
    switch (m_eMode) {
    // Points outside the circle of radius 0.5 around (0.5, 0.5) are projected onto its rim. For
    // example, (1, 1) has d ≈ 0.707 and becomes about (0.854, 0.854).
    case eCOLOR: {
        const float dx = x - 0.5f;
        const float dy = y - 0.5f;
        const float d = std::hypot(dx, dy);
        if (d > 0.5f) {
            x = dx / d * 0.5f + 0.5f;
            y = dy / d * 0.5f + 0.5f;
        }
        break;
    }
    // A move to within 0.05 (inclusive) of the other end is refused by restoring the point's
    // current position.
    case eLINE: {
        const unsigned other = point == 0 ? 1 : 0;
        if (distance(x, y, v[2 * other], v[2 * other + 1]) <= kMinCornerDistance) {
            x = v[2 * point];
            y = v[2 * point + 1];
        }
        break;
    }
    case eTRIANGLE:
        if (point >= 3)
            break;
        // The same refusal as for a line, checked against both other corners.
        for (unsigned other = 0; other < 3; ++other) {
            if (other != point && distance(x, y, v[2 * other], v[2 * other + 1]) <= kMinCornerDistance) {
                x = v[2 * point];
                y = v[2 * point + 1];
                break;
            }
        }
        break;
    case eSPLINE:
        if (point >= unsigned(SPLINE_POINTS))
            break;
        // Only x is constrained; y moves freely. With neighbours at x 0.2 and 0.4, a move to 0.22
        // fails the first test (0.22 < 0.25) and reverts.
        if (point >= 1 && x < v[2 * (point - 1)] + kMinCornerDistance)
            x = v[2 * point];
        if (point <= 4 && x > v[2 * (point + 1)] - kMinCornerDistance)
            x = v[2 * point];
        // The end points are pinned to x = 0 and x = 1 whatever the neighbour tests decided.
        if (point == 0)
            x = 0.0f;
        if (point == 5)
            x = 1.0f;
        break;
    default:
        break;
    }
}

void HDRPositionPicker::spinboxEditingFinished()
{
    // sender() identifies which spin box committed the edit, so only that coordinate changes.
    QObject* from = sender();
    if (m_eMode == ePOSITION) {
        for (int i = 0; i < 2; ++i) {
            if (from != m_pSpinBoxes[i])
                continue;
            // The relative value divides by max, e.g. 51 / 255 = 0.2. SetPos then shows int(256 ·
            // 0.2) = 51, so the box keeps its value.
            const float value = float(m_pSpinBoxes[i]->value()) / float(m_pSpinBoxes[i]->maximum());
            if (i == 0)
                setPos(value, m_pfValues[1], 0);
            else
                setPos(m_pfValues[0], value, 0);
        }
        // Emitted even when the sender was not one of these boxes.
        emit valueUpdated();
    } else if (m_eMode == eCOLOR) {
        // All three boxes are read, so a single-channel edit rebuilds the whole colour. setColor
        // then moves point 0 to that colour's position.
        if (from == m_pSpinBoxes[0] || from == m_pSpinBoxes[1] || from == m_pSpinBoxes[2])
            setColor(m_pSpinBoxes[0]->value(), m_pSpinBoxes[1]->value(), m_pSpinBoxes[2]->value());
        emit valueUpdated();
    }
}
