/*
 * Builds a captioned slider control that keeps the authoritative value and range in the
 * QAbstractSlider base. It mirrors them into an inner _QSlider and an optional spin box, with
 * their signals blocked. Every write goes through SetValueInt: it quantises the value, lets the
 * base bound it and copies the result to the children. User input from the slider, the box or the
 * wheel commits through sliderUpdated or spinboxUpdated. Those emit valueUpdated only when the
 * value differs from the last report, followed by controlUpdated or controlFinished. Radius mode
 * rescales the maximum by the calculation quality and publishes the current radius. Label fonts
 * are applied once, on the first show.
 */
#include "gui/kit/hdrslider.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <climits>
#include <cmath>

#include "engine/RZ_calc.h"
#include "gui/kit/GUI_widgetbase.h"
#include "kit/helpermath.h"

namespace
{

// Equal to INT_MAX, this marks "nothing reported yet", so the next EmitValueUpdated always emits.
const int kNoValueReported = 2147483647;
const double kDoublePressInterval = 200.0;  // milliseconds
const int kSliderHeight = 14;
const int kValueBoxWidth = 40;
const int kNameMinimumWidth = 90;
const int kAutomaticStep = 5;

const char* const kValueBoxButtonStyle =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

HDRSlider::TRadiusTextHook s_RadiusTextHook = nullptr;

// v + floor(q / 2) rounded down to a multiple of q.
int Quantise(int value, unsigned int q)
{
    // The check also covers 0, although m_uQuantisation is never stored as 0.
    if (q <= 1)
        return value;
    const long long step = q;
    // The sum is computed in long long so that adding half a step to a value near INT_MAX cannot
    // overflow. For example, q = 5: 7 -> 9 -> 5, 8 -> 10 -> 10, and for q = 4 a tie such as 6 goes
    // up to 8.
    const long long t = static_cast<long long>(value) + step / 2;
    long long n = t / step;
    // Integer division truncates toward zero, so a negative t with a remainder is lowered to make
    // it a floor. For example, q = 5, v = -8: t = -6, n = -1 -> -2, giving -10.
    if (t % step != 0 && t < 0)
        --n;
    const long long result = n * step;
    if (result > INT_MAX)
        return INT_MAX;
    if (result < INT_MIN)
        return INT_MIN;
    return static_cast<int>(result);
}

// (v - min) / (max - min) in float; 0 on an empty range.
float Relative(int v, int min, int max)
{
    // The span is taken in long long so that max - min cannot overflow int.
    const float span = static_cast<float>(static_cast<long long>(max) - min);
    if (span == 0.0f)
        return 0.0f;
    return static_cast<float>(static_cast<long long>(v) - min) / span;
}

float RelativeClamped(int v, int min, int max)
{
    const float span = static_cast<float>(static_cast<long long>(max) - min);
    // A span that is not positive also yields 0.
    if (!(span > 0.0f))
        return 0.0f;
    return Helper::MathClamp(static_cast<float>(static_cast<long long>(v) - min) / span, 0.0f, 1.0f);
}

// trunc(x) kept inside the int range.
int TruncToInt(double x)
{
    // x == x is false only for NaN, which maps to 0. Values beyond the int range saturate.
    if (!(x == x))
        return 0;
    if (x >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (x <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(x);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// _QSlider
// ---------------------------------------------------------------------------------------

_QSlider::_QSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

void _QSlider::keyPressEvent(QKeyEvent* event)
{
    const double now = RZ_UI_GetActualTime();
    // Any key event arriving less than m_dMinKeyInterval after the last handled one is swallowed.
    // Only handled keys move m_dLastKeyTime.
    if (now - m_dLastKeyTime < m_dMinKeyInterval) {
        // Too soon after the last handled key (auto-repeat included): dropped here, so that
        // it does not reach the control underneath either.
        event->accept();
        return;
    }
    m_dLastKeyTime = now;
    QSlider::keyPressEvent(event);
}

void _QSlider::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
}

void _QSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // During a handle drag the slider is still down at this point, because the base release
    // handler runs afterwards, so only groove clicks take this branch.
    if (!isSliderDown() && width() > 0) {
        // A click on the groove: the whole width maps onto min - 1 .. max + 1, so that clicks
        // near either end reach min and max.
        const double x = event->position().x();
        const double span = static_cast<double>(maximum()) - minimum() + 2.0;
        // Traced on 0..100 at width 200: span = 102, and x = 100 gives -1 + 51 = 50. x = 199 gives
        // 100.49 -> 100, and x = 0 gives -1, clamped to 0. The width > 0 test guards the division.
        const int v = TruncToInt((static_cast<double>(minimum()) - 1.0) + span * x / width());
        setValue(Helper::MathClamp(v, minimum(), maximum()));
    }
    QSlider::mouseReleaseEvent(event);
}

void _QSlider::wheelEvent(QWheelEvent* event)
{
    // If KitWheelAllowed refuses, this slider does nothing with the event.
    if (GUI::KitWheelAllowed(this, event))
        QSlider::wheelEvent(event);
}

// ---------------------------------------------------------------------------------------
// HDRSlider: construction
// ---------------------------------------------------------------------------------------

void HDRSlider::SetRadiusTextHook(TRadiusTextHook hook)
{
    s_RadiusTextHook = hook;
}

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right) : QAbstractSlider(parent)
{
    // Default range 0..100 with the mid area hidden; a gradient of one blank character means no
    // groove gradient.
    Construct(QStringLiteral("UNDEFINED"), left, right, QStringLiteral("UNDEFINED"), 0, 100, kAutomaticStep, 1,
              QStringLiteral(" "), false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& left, const QString& right, int min, int max)
    : QAbstractSlider(parent)
{
    Construct(QStringLiteral("UNDEFINED"), left, right, QStringLiteral("UNDEFINED"), min, max, kAutomaticStep, 1,
              QStringLiteral(" "), false, false);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right, bool centred)
    : QAbstractSlider(parent)
{
    // Percent unit on 0..100, with the name, value box and unit shown.
    Construct(name, left, right, tr("%"), 0, 100, kAutomaticStep, 1, QStringLiteral(" "), true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     const QString& unit, int min, int max, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, unit, min, max, kAutomaticStep, 1, QStringLiteral(" "), true, centred);
}

HDRSlider::HDRSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
                     const QString& unit, int min, int max, int step, unsigned int quantisation,
                     bool emitWhileDragging, const QString& gradient, bool centred)
    : QAbstractSlider(parent)
{
    Construct(name, left, right, unit, min, max, step, quantisation, gradient, true, centred);
    // This is set after Construct, so the other constructors keep the member's initial value.
    m_bEmitWhileDragging = emitWhileDragging;
}

HDRSlider::~HDRSlider() = default;

int HDRSlider::CalcAutomaticSingleStep(int min, int max)
{
    const float span = static_cast<float>(static_cast<long long>(max) - min);
    // The span is divided by 20 and truncated, then snapped to the steps 1, 2, 5, 10, 25, 50, 100,
    // 250, 500 or 1000. For example, 0..100 gives 5.1 -> 5 -> 5, 0..1000 gives 50, and 0..10 gives
    // 0 -> 1.
    const int s = TruncToInt(span / 20.0f + 0.1f);
    if (s <= 1)
        return 1;
    if (s == 2)
        return 2;
    if (s <= 7)
        return 5;
    if (s <= 15)
        return 10;
    if (s <= 36)
        return 25;
    if (s <= 74)
        return 50;
    if (s <= 174)
        return 100;
    if (s <= 374)
        return 250;
    if (s <= 749)
        return 500;
    return 1000;
}

void HDRSlider::Construct(const QString& name, const QString& left, const QString& right, const QString& unit,
                          int min, int max, int step, unsigned int quantisation, const QString& gradient,
                          bool showMidArea, bool centred)
{
    // 1. range and state
    setRange(min, max);
    m_bStyleSheetsApplied = false;
    m_dLastPressTime = 0.0;
    // This starts as the sentinel, so the first committed value is always reported.
    m_iLastReported = kNoValueReported;
    m_iBaseMinimum = min;
    m_iBaseMaximum = max;
    m_bIsRadius = false;
    m_iNameSize = 10;
    m_iUnitSize = 11;
    m_iLeftSize = 9;
    m_iRightSize = 9;
    m_Name = name;
    m_Unit = unit;

    // 2. steps
    setSingleStep(step == kAutomaticStep ? CalcAutomaticSingleStep(minimum(), maximum()) : step);
    // With a page step of 0, groove clicks change nothing through paging; _QSlider's release
    // handler sets the value instead.
    setPageStep(0);

    // 3. and 4. centre and quantisation
    SetCenterValueF(0.5f);
    m_uQuantisation = quantisation == 0 ? 1u : quantisation;

    // 5. caption row
    QVBoxLayout* mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignTop);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);

    QHBoxLayout* captionRow = new QHBoxLayout();
    captionRow->setSpacing(0);
    captionRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(captionRow);

    m_pLeftLabel = new QLabel(left, this);
    m_pLeftLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    captionRow->addWidget(m_pLeftLabel);
    // The mid area is built between the two end labels, so the caption row reads left | name,
    // value, unit | right.
    if (centred)
        CreateMidAreaCentered(captionRow);
    else
        CreateMidArea(captionRow);
    m_pRightLabel = new QLabel(right, this);
    m_pRightLabel->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    captionRow->addWidget(m_pRightLabel);
    if (!showMidArea)
        SetMidAreaVisible(false);

    // 6. slider row
    QHBoxLayout* sliderRow = new QHBoxLayout();
    sliderRow->setSpacing(0);
    sliderRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(sliderRow);
    m_pSlider = new _QSlider(this);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setFixedHeight(kSliderHeight);
    m_pSlider->setRange(minimum(), maximum());
    m_pSlider->setSingleStep(singleStep());
    m_pSlider->setPageStep(pageStep());
    m_pSlider->setTracking(true);
    {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(value());
    }
    sliderRow->addWidget(m_pSlider);

    // 7. groove gradient
    if (gradient.length() > 1)
        SetStyleSheet(gradient);

    // 8. connections
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::updateSpinBoxValue);
    connect(m_pSlider, &QSlider::valueChanged, this, &HDRSlider::sliderUpdated);
    // A release commits the final drag value, because valueChanged during the drag happened while
    // the slider was down.
    connect(m_pSlider, &QSlider::sliderReleased, this, &HDRSlider::sliderUpdated);
    connect(m_pSlider, &QSlider::sliderPressed, this, &HDRSlider::sliderClicked);
}

void HDRSlider::CreateSpinBox()
{
    m_pSpinBox = new GUI::CSpinBox(this);
    m_pSpinBox->setFixedWidth(kValueBoxWidth);
    m_pSpinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_pSpinBox->setRange(minimum(), maximum());
    {
        const QSignalBlocker blocker(m_pSpinBox);
        m_pSpinBox->setValue(value());
    }
    m_pSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    // Without keyboard tracking, valueChanged (and so spinboxUpdated) fires only on Enter or focus
    // loss, not on each typed digit. Invalid text reverts to the previous value.
    m_pSpinBox->setKeyboardTracking(false);
    m_pSpinBox->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    m_pSpinBox->setFocusPolicy(Qt::StrongFocus);
    connect(m_pSpinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &HDRSlider::spinboxUpdated);
}

void HDRSlider::CreateMidArea(QHBoxLayout* row)
{
    m_pNameLabel = new QLabel(m_Name, this);
    m_pNameLabel->setMinimumWidth(kNameMinimumWidth);
    m_pNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_pNameLabel);
    // These fixed 2-pixel gaps do not shrink when the value is hidden; only the centred layout has
    // the spacers that SetValueVisible resizes.
    row->addSpacing(2);
    CreateSpinBox();
    row->addWidget(m_pSpinBox);
    row->addSpacing(2);
    m_pUnitLabel = new QLabel(m_Unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_pUnitLabel);
}

void HDRSlider::CreateMidAreaCentered(QHBoxLayout* row)
{
    m_pMidLayout = new QHBoxLayout();
    m_pMidLayout->setSpacing(0);
    m_pMidLayout->setContentsMargins(0, 0, 0, 0);
    row->addLayout(m_pMidLayout);
    // The equal stretches on both sides keep the name, value and unit group centred between the
    // end labels.
    m_pMidLayout->addStretch(8);
    m_pNameLabel = new QLabel(m_Name, this);
    m_pNameLabel->setAlignment(Qt::AlignVCenter);
    m_pMidLayout->addWidget(m_pNameLabel);
    m_pSpacer1 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pMidLayout->addSpacerItem(m_pSpacer1);
    CreateSpinBox();
    m_pSpinBox->setAlignment(Qt::AlignVCenter);
    m_pMidLayout->addWidget(m_pSpinBox);
    m_pSpacer2 = new QSpacerItem(4, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pMidLayout->addSpacerItem(m_pSpacer2);
    m_pUnitLabel = new QLabel(m_Unit, this);
    m_pUnitLabel->setAlignment(Qt::AlignVCenter);
    m_pMidLayout->addWidget(m_pUnitLabel);
    m_pMidLayout->addStretch(8);
}

// ---------------------------------------------------------------------------------------
// reading
// ---------------------------------------------------------------------------------------

int HDRSlider::GetValueInt() const
{
    return value();
}

float HDRSlider::GetValueF() const
{
    // This is unclamped, for example 50 on 0..200 gives 0.25. GetValueFloat gives the same result
    // for values in range and also returns 0 when the range is empty.
    return Relative(value(), minimum(), maximum());
}

float HDRSlider::GetValueFloat() const
{
    return RelativeClamped(value(), minimum(), maximum());
}

int HDRSlider::GetCenterValueInt() const
{
    return m_iCenterValue;
}

float HDRSlider::GetCenterValueF() const
{
    return Relative(m_iCenterValue, minimum(), maximum());
}

float HDRSlider::GetCenterValueFloat() const
{
    return RelativeClamped(m_iCenterValue, minimum(), maximum());
}

// ---------------------------------------------------------------------------------------
// setting
// ---------------------------------------------------------------------------------------

void HDRSlider::SetValueInt(int v)
{
    // Quantising comes before bounding, so the stored value may fall off the grid at the ends. For
    // example, with q = 5 on 0..102, 103 -> 105 -> 102.
    const int quantised = Quantise(v, m_uQuantisation);
    {
        // Blocking the signals here and on each child means no valueChanged, sliderUpdated,
        // spinboxUpdated or valueUpdated comes from a programmatic set.
        const QSignalBlocker blocker(this);
        setValue(quantised);
    }
    const int bounded = value();
    if (m_pSpinBox) {
        const QSignalBlocker blocker(m_pSpinBox);
        m_pSpinBox->setValue(bounded);
    }
    if (m_pSlider) {
        const QSignalBlocker blocker(m_pSlider);
        m_pSlider->setValue(bounded);
    }
    // The radius is published only while the control is visible; showEvent publishes it on the
    // next show.
    if (m_bIsRadius && isVisible())
        PublishRadius();
}

void HDRSlider::SetValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    const int min = minimum();
    // The span is max - min + 1, so each integer gets an equal share of 0..1. For example, on
    // 0..100, x = 0.5 gives 50.5 -> 50, and x = 1 gives 101, which the base bounds to 100.
    const float span = static_cast<float>(static_cast<long long>(maximum()) - min + 1);
    SetValueInt(TruncToInt(static_cast<double>(min) + std::trunc(static_cast<double>(span * x))));
}

void HDRSlider::SetValueFloat(float x)
{
    const int min = minimum();
    const int max = maximum();
    const float span = static_cast<float>(static_cast<long long>(max) - min);
    // x is not clamped first; the product is rounded and clamped instead, for example x = 1.2 on
    // 0..100 gives 120 -> 100.
    const long long v = static_cast<long long>(min) + Helper::MathRound(span * x);
    SetValueInt(static_cast<int>(Helper::MathClamp(v, static_cast<long long>(min), static_cast<long long>(max))));
}

void HDRSlider::SetResetToValueF(float x)
{
    SetValueF(x);
    if (m_pSlider)
        m_iLastReported = m_pSlider->value();
}

void HDRSlider::SetCenterValueInt(int centre)
{
    m_iCenterValue = Helper::MathClamp(centre, minimum(), maximum());
}

void HDRSlider::SetCenterValueF(float x)
{
    x = Helper::MathClamp(x, 0.0f, 1.0f);
    const int min = minimum();
    const float span = static_cast<float>(static_cast<long long>(maximum()) - min);
    // Unlike SetValueF, the span is max - min here, so x = 1 lands exactly on max and 0.5 on
    // 0..100 gives 50.
    SetCenterValueInt(TruncToInt(static_cast<double>(min) + std::trunc(static_cast<double>(span * x))));
}

void HDRSlider::SetCenterValueFloat(float x)
{
    const int min = minimum();
    const int max = maximum();
    const float span = static_cast<float>(static_cast<long long>(max) - min);
    const long long v = static_cast<long long>(min) + Helper::MathRound(span * x);
    SetCenterValueInt(static_cast<int>(Helper::MathClamp(v, static_cast<long long>(min), static_cast<long long>(max))));
}

void HDRSlider::SetToCenterValue()
{
    SetValueInt(m_iCenterValue);
    // The report memory is reset, so the next commit reports the centre even if it equals the
    // previous report.
    m_iLastReported = kNoValueReported;
}

// ---------------------------------------------------------------------------------------
// appearance
// ---------------------------------------------------------------------------------------

void HDRSlider::SetName(const QString& name)
{
    m_Name = name;
    if (m_pNameLabel)
        m_pNameLabel->setText(name);
}

void HDRSlider::SetStyleSheet(const QString& stops)
{
    // The same length rule as in Construct applies, so the blank default is ignored.
    if (!m_pSlider || stops.length() <= 1)
        return;
    m_pSlider->setStyleSheet(
        QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ") + stops +
        QStringLiteral("); }"));
}

void HDRSlider::SetValueWidth(int width)
{
    if (m_pSpinBox)
        m_pSpinBox->setFixedWidth(width);
}

void HDRSlider::SetValueVisible(bool visible)
{
    // Both widgets exist only when a mid area was built.
    if (m_pSpinBox && m_pUnitLabel) {
        m_pSpinBox->setVisible(visible);
        m_pUnitLabel->setVisible(visible);
    }
    if (m_pSpacer1 && m_pSpacer2) {
        const int w = visible ? 4 : 0;
        m_pSpacer1->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_pSpacer2->changeSize(w, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The layout is invalidated so that the changed spacer widths (4 or 0) are used in the
        // next layout pass.
        if (m_pMidLayout)
            m_pMidLayout->invalidate();
    }
}

void HDRSlider::SetMidAreaVisible(bool visible)
{
    if (m_pNameLabel)
        m_pNameLabel->setVisible(visible);
    SetValueVisible(visible);
}

void HDRSlider::SetTextPixelSizes(int name, int unit, int left, int right)
{
    if (!m_pSlider)
        return;
    // Values of 0 or less keep the current size. The sizes take effect only in
    // SetConstantStyleSheets, which showEvent runs once, so calls after the first show do not
    // restyle.
    if (name > 0)
        m_iNameSize = name;
    if (unit > 0)
        m_iUnitSize = unit;
    if (left > 0)
        m_iLeftSize = left;
    if (right > 0)
        m_iRightSize = right;
}

void HDRSlider::SetEnabled(bool enabled)
{
    {
        // The control's own signals are blocked while its enabled state changes (QWidget passes
        // the change on to the child widgets). The value box is then restyled.
        const QSignalBlocker blocker(this);
        setEnabled(enabled);
    }
    SetValueFontStyle();
}

void HDRSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (!isEnabled() || !m_pSlider)
        return;
    // The inner slider emits valueChanged, so the step is committed and reported through
    // sliderUpdated like a key press.
    m_pSlider->triggerAction(action);
}

void HDRSlider::SetConstantStyleSheets()
{
    const struct {
        QLabel* label;
        int size;
    } fonts[4] = {{m_pNameLabel, m_iNameSize}, {m_pUnitLabel, m_iUnitSize}, {m_pLeftLabel, m_iLeftSize},
                  {m_pRightLabel, m_iRightSize}};
    for (const auto& font : fonts) {
        // A label that was never created, or a size of 0 or less, is skipped.
        if (font.label && font.size > 0)
            font.label->setStyleSheet(QStringLiteral("font: %1px;").arg(font.size));
    }
    // The value box keeps the disabled look when the control was disabled before its
    // first show.
    SetValueFontStyle();
}

void HDRSlider::SetValueFontStyle()
{
    if (!m_pSpinBox)
        return;
    QString style = QString::fromLatin1(kValueBoxButtonStyle);
    if (!isEnabled()) {
        // When disabled, the value text takes the box's background colour, which hides the number.
        const QColor c = m_pSpinBox->palette().color(m_pSpinBox->backgroundRole());
        style += QStringLiteral(" ");
        style += QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", c.red(), c.green(), c.blue(),
                                   c.alpha());
    }
    m_pSpinBox->setStyleSheet(style);
}

// ---------------------------------------------------------------------------------------
// radius mode
// ---------------------------------------------------------------------------------------

void HDRSlider::SetRadiusMode(bool radius)
{
    // The calculation quality is read afresh on each call.
    SetRadiusMode(radius, RZ_UI_GetCalculationQuality());
}

void HDRSlider::SetRadiusMode(bool radius, float quality)
{
    m_bIsRadius = radius;
    if (m_bIsRadius)
        UpdateRadiusRange(quality);
}

void HDRSlider::UpdateRadiusRange()
{
    UpdateRadiusRange(RZ_UI_GetCalculationQuality());
}

void HDRSlider::UpdateRadiusRange(float quality)
{
    if (!m_bIsRadius)
        return;
    // The base maximum is scaled by quality × 2 and rounded up at .5. For example, a base of 50 at
    // quality 1 gives 100.5 -> 100, and at quality 0.5 gives 50 with no change.
    const int newMaximum = TruncToInt(static_cast<double>(static_cast<float>(m_iBaseMaximum) * quality * 2.0f + 0.5f));
    const int oldMaximum = maximum();
    if (newMaximum == oldMaximum)
        return;
    GUI::KitLog(QStringLiteral("SliderMax from %1 to %2").arg(oldMaximum).arg(newMaximum));
    const QSignalBlocker blockSelf(this);
    const QSignalBlocker blockSlider(m_pSlider);
    const QSignalBlocker blockBox(m_pSpinBox);
    // The relative position is read before setRange, which would otherwise clamp the value into
    // the new range.
    const float relative = GetValueF();
    const int centre = m_iCenterValue;
    setRange(m_iBaseMinimum, newMaximum);
    if (oldMaximum > 0) {
        // The centre is scaled by the same ratio relative to the base minimum. For example, base 0
        // and centre 25 with a maximum going from 50 to 100 gives 50.5 -> 50.
        const float ratio = static_cast<float>(newMaximum) / static_cast<float>(oldMaximum);
        SetCenterValueInt(TruncToInt(static_cast<double>(
            static_cast<float>(centre - m_iBaseMinimum) * ratio + static_cast<float>(m_iBaseMinimum) + 0.5f)));
    }
    // The children get the new range before SetValueF, so they can hold the rescaled value. For
    // example, 50 on 0..100 gives 0.5, and then on 0..200 gives 201 × 0.5 = 100.5 -> 100.
    SetChildRanges();
    SetValueF(relative);
}

void HDRSlider::PublishRadius()
{
    if (s_RadiusTextHook)
        s_RadiusTextHook(m_Name);
    const float min = static_cast<float>(minimum());
    const float max = static_cast<float>(maximum());
    // For a value in range this is the value itself, and on an empty range it is min.
    RZ_UI_SetActualRadiusSize(min + GetValueF() * (max - min));
}

void HDRSlider::SetChildRanges()
{
    if (m_pSlider)
        m_pSlider->setRange(minimum(), maximum());
    if (m_pSpinBox)
        m_pSpinBox->setRange(minimum(), maximum());
}

// ---------------------------------------------------------------------------------------
// user input
// ---------------------------------------------------------------------------------------

void HDRSlider::sliderClicked()
{
    if (!m_bDoubleClickReset)
        return;
    const double now = RZ_UI_GetActualTime();
    // Two presses within 200 apart reset to the centre. The press time is updated on every press,
    // so a third quick press resets again.
    if (now - m_dLastPressTime <= kDoublePressInterval)
        SetToCenterValue();
    m_dLastPressTime = now;
}

void HDRSlider::updateSpinBoxValue(int v)
{
    if (!m_pSpinBox)
        return;
    // The box is mirrored during drags with its signal blocked, so spinboxUpdated does not commit
    // the value.
    const QSignalBlocker blocker(m_pSpinBox);
    m_pSpinBox->setValue(v);
}

void HDRSlider::sliderUpdated()
{
    if (!m_pSlider)
        return;
    const bool down = m_pSlider->isSliderDown();
    // During a drag without m_bEmitWhileDragging nothing is committed or reported until release.
    // When it is on, each move commits, and the release commits again but reports nothing new
    // because the value is unchanged.
    if (!down || m_bEmitWhileDragging) {
        SetValueInt(m_pSlider->value());
        EmitValueUpdated();
        if (m_bIsRadius)
            PublishRadius();
    }
    if (down) {
        if (m_bEmitWhileDragging)
            emit controlUpdated();
    } else {
        // Key steps, groove clicks and releases all end here with the slider up.
        emit controlFinished();
    }
}

void HDRSlider::EmitValueUpdated()
{
    if (!m_pSlider)
        return;
    const int current = m_pSlider->value();
    // Repeats of the last reported value are suppressed; SetResetToValueF and SetToCenterValue set
    // this memory.
    if (current == m_iLastReported)
        return;
    m_iLastReported = current;
    emit valueUpdated();
}

void HDRSlider::spinboxUpdated()
{
    if (!m_pSpinBox)
        return;
    SetValueInt(m_pSpinBox->value());
    // While receivers of valueUpdated run, the box's own valueChanged is blocked, so a receiver
    // that changes the value does not re-enter here. controlFinished follows even when nothing was
    // reported.
    const QSignalBlocker blocker(m_pSpinBox);
    EmitValueUpdated();
    if (m_bIsRadius)
        PublishRadius();
    emit controlFinished();
}

void HDRSlider::wheelEvent(QWheelEvent* event)
{
    if (!GUI::KitWheelAllowed(this, event))
        return;
    const int before = value();
    // The base wheel handling moves this control's own value. It is then copied to the inner
    // slider, whose signal commits and reports it.
    QAbstractSlider::wheelEvent(event);
    if (value() != before && m_pSlider)
        m_pSlider->setValue(value());  // reports through sliderUpdated like a key step
}

void HDRSlider::showEvent(QShowEvent* event)
{
    if (!m_bStyleSheetsApplied) {
        // This runs only once, so the fonts from SetTextPixelSizes and the disabled look of the
        // value box apply from the first show.
        SetConstantStyleSheets();
        m_bStyleSheetsApplied = true;
    }
    if (m_bIsRadius) {
        // The quality is re-read on every show, and the current radius is republished, because
        // SetValueInt skips publishing while hidden.
        UpdateRadiusRange();
        PublishRadius();
    }
    QAbstractSlider::showEvent(event);
}
