/*
 * Provides COpacitySlider, a QSlider painted at an adjustable opacity, and CSlider, which combines
 * it with name and range labels and an optional spin box. COpacitySlider colours its handle when
 * the value leaves a neutral value, resets on a double-click of the handle, and throttles held
 * navigation keys with a timer. It emits SigValueChanged only when KitTakeNewValue accepts the
 * value against the last reported one. CSlider holds the committed value in m_iValue; CommitValue
 * snaps it to the grating, clamps it and writes it silently into both children. The Emit helpers
 * then send SigValueChanged and, once per pending change, SigControlFinished; a drag reports its
 * finish only on release.
 */
#include "gui/kit/GUI_slider.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "gui/kit/GUI_spinbox.h"
#include "kit/helpermath.h"

namespace GUI
{

// ---- COpacitySlider -------------------------------------------------------------------

COpacitySlider::COpacitySlider(int minimum, int maximum, QWidget* parent)
    : COpacityBase<QSlider>(parent),
      m_iResetValue(KitMathMean(minimum, maximum)),
      m_iNeutralValue(m_iResetValue),
      m_iLastReported(m_iResetValue),
      m_pInputDelayTimer(new QTimer(this))
{
    // Reset, neutral and last reported values all start at the mean of the range, so a fresh
    // slider sits on its neutral value with nothing new to report.
    setRange(minimum, maximum);
    setValue(m_iResetValue);  // before any connection: nothing is reported
    setOrientation(Qt::Horizontal);
    setSingleStep(1);
    // A page step of 0 makes page-step actions move the value by nothing.
    setPageStep(0);
    // WA_Hover makes Qt send the hover events that event() uses to track whether the pointer is
    // over the handle.
    setAttribute(Qt::WA_Hover);
    m_pInputDelayTimer->setSingleShot(true);
    // Default input delay; SetInputDelay accepts 0..1000 milliseconds.
    m_pInputDelayTimer->setInterval(100);
    connect(this, &QAbstractSlider::valueChanged, this, &COpacitySlider::ValueChanged);
    connect(this, &QAbstractSlider::sliderReleased, this, &COpacitySlider::SliderReleased);
}

void COpacitySlider::SetValue(int value, bool suppressSignals)
{
    // The value is written through KitSetValueSilently and then reported by EmitSigValueChanged,
    // which compares against m_iLastReported instead of relying on valueChanged.
    KitSetValueSilently(this, value);
    EmitSigValueChanged(suppressSignals);
    // A hidden slider gets its sheet in showEvent instead.
    if (isVisible())
        UpdateStyleSheet();
}

int COpacitySlider::GetValue() const
{
    return value();
}

void COpacitySlider::SetQuantisationEnabled(bool enabled)
{
    m_bQuantisationEnabled = enabled;
}

void COpacitySlider::SetNeutralValueEnabled(bool enabled)
{
    m_bNeutralValueEnabled = enabled;
}

void COpacitySlider::SetModifiedColor(const QColor& color)
{
    m_ModifiedColor = color;
}

void COpacitySlider::SetNeutralValue(int value)
{
    // Clamped to the slider's current range.
    m_iNeutralValue = Helper::MathClamp(value, minimum(), maximum());
}

void COpacitySlider::SetResetValue(int value)
{
    m_iResetValue = Helper::MathClamp(value, minimum(), maximum());
}

bool COpacitySlider::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && value() == m_iNeutralValue;
}

void COpacitySlider::SetInputDelay(int milliseconds)
{
    m_pInputDelayTimer->setInterval(Helper::MathClamp(milliseconds, 0, 1000));
}

void COpacitySlider::SetStyleSheet(const QString& stops)
{
    // An empty stops string removes the groove gradient; otherwise the stops are placed inside a
    // qlineargradient running from left to right across the horizontal groove.
    if (stops.isEmpty())
        m_BaseStyleSheet.clear();
    else
        m_BaseStyleSheet = QStringLiteral("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, ")
                           + stops + QStringLiteral("); }");
    if (isVisible())
        UpdateStyleSheet();
}

QString COpacitySlider::GetModifiedStyle() const
{
    QString style = QStringLiteral("QSlider::handle:horizontal { background: COLOR_TAG0; }"
                                   "QSlider::handle:horizontal:hover { background: COLOR_TAG1; }");
    style.replace(QStringLiteral("COLOR_TAG0"), m_ModifiedColor.name());
    // lighter(130) gives a colour about 30 percent brighter for the hover state.
    style.replace(QStringLiteral("COLOR_TAG1"), m_ModifiedColor.lighter(130).name());
    return style;
}

void COpacitySlider::UpdateStyleSheet()
{
    QString wanted = m_BaseStyleSheet;
    // The handle colours are added only while a neutral value is enabled and the slider is away
    // from it, so returning to the neutral value restores the plain handle.
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        wanted += GetModifiedStyle();
    KitApplyStyleSheet(this, wanted);
}

bool COpacitySlider::IsOnHandle(const QPoint& point) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Uses the same style option that painting uses, so the hit test matches the drawn handle.
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this).contains(point);
}

void COpacitySlider::UpdateActiveSubconstrols(const QPoint& point)
{
    // Kept as an int; paintEvent converts it back to SubControls.
    const int active = IsOnHandle(point) ? int(QStyle::SC_SliderHandle) : int(QStyle::SC_None);
    if (active == m_iActiveSubControls)
        return;
    m_iActiveSubControls = active;
    // repaint draws at once rather than waiting for the event loop, so the hover highlight follows
    // the pointer immediately.
    repaint();
}

void COpacitySlider::EmitSigValueChanged(bool suppress)
{
    // KitTakeNewValue is evaluated before suppress is checked, so it runs for silent writes as
    // well.
    if (KitTakeNewValue(value(), m_iLastReported) && !suppress)
        emit SigValueChanged();
}

void COpacitySlider::EmitSigSliderReleased(bool suppress)
{
    if (!suppress)
        emit SigSliderReleased();
}

void COpacitySlider::ValueChanged()
{
    // Runs for every valueChanged from Qt's own paths, such as dragging, keys and the wheel,
    // refreshing the handle colour before listeners are told.
    UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void COpacitySlider::SliderReleased()
{
    UpdateStyleSheet();
    EmitSigSliderReleased(false);
}

void COpacitySlider::SingleStepMinus()
{
    if (!isEnabled())
        return;
    KitLog(QStringLiteral("GUI::COpacitySlider::SingleStepMinus()"));
    // SetValue with false reports the step; the enabled check above keeps a disabled slider from
    // being moved from outside.
    SetValue(value() - singleStep(), false);
}

void COpacitySlider::SingleStepPlus()
{
    if (!isEnabled())
        return;
    KitLog(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> Quantisation: %1")
               .arg(m_bQuantisationEnabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled")));
    const int step = singleStep();
    int next = value() + step;
    // The first step up from the minimum lands on a multiple of the step.
    if (m_bQuantisationEnabled && step != 0 && value() == minimum() && next % step != 0) {
        // Example: minimum 3 and step 5 give next 8, and 8 % 5 is 3, so next becomes 5 * (8 / 5) =
        // 5 instead of 8.
        next = step * (next / step);
        KitLog(QStringLiteral("GUI::COpacitySlider::SingleStepPlus() -> New value has been quantised."));
    }
    SetValue(next, false);
}

bool COpacitySlider::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        // position() is local to the widget, the same coordinates as the subcontrol rectangle.
        UpdateActiveSubconstrols(static_cast<QHoverEvent*>(event)->position().toPoint());
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void COpacitySlider::paintEvent(QPaintEvent*)
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Only the groove and the handle are drawn; tick marks are left out.
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    option.activeSubControls = QStyle::SubControls(m_iActiveSubControls);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void COpacitySlider::showEvent(QShowEvent* event)
{
    // The sheet is built on show because SetValue and SetStyleSheet skip it while the slider is
    // hidden.
    UpdateStyleSheet();
    QSlider::showEvent(event);
}

void COpacitySlider::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        // Left and Right bypass QSlider, so the enabled check and the quantisation of
        // SingleStepPlus apply to them.
        SingleStepMinus();
        event->accept();
        return;
    case Qt::Key_Right:
        SingleStepPlus();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // A held key moves the slider at most once per input delay.
        if (m_pInputDelayTimer->isActive()) {
            event->accept();
            return;
        }
        QSlider::keyPressEvent(event);
        // Started after the base handler has moved the slider; with the default 100 ms,
        // auto-repeated presses arriving inside that window are swallowed.
        m_pInputDelayTimer->start();
        return;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
}

void COpacitySlider::wheelEvent(QWheelEvent* event)
{
    // When KitWheelAllowed refuses, QSlider never sees the event.
    if (KitWheelAllowed(this, event))
        QSlider::wheelEvent(event);
}

void COpacitySlider::focusInEvent(QFocusEvent* event)
{
    KitFocusChanged(this, true);
    QSlider::focusInEvent(event);
}

void COpacitySlider::focusOutEvent(QFocusEvent* event)
{
    KitFocusChanged(this, false);
    QSlider::focusOutEvent(event);
}

void COpacitySlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (IsOnHandle(position)) {
        setValue(m_iResetValue);  // the ordinary Qt path: the change is reported
        // The handle has moved under the pointer, so the hover state is refreshed.
        UpdateActiveSubconstrols(position);
        // The synthetic press of the default double-click handling must not grab the handle.
        m_bPressLock = true;
    }
    QSlider::mouseDoubleClickEvent(event);
}

void COpacitySlider::mousePressEvent(QMouseEvent* event)
{
    // While locked, presses are dropped entirely, so the handle cannot be grabbed until the next
    // release clears the lock.
    if (m_bPressLock)
        return;
    QSlider::mousePressEvent(event);
}

void COpacitySlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the base handler, so the lock ends with the release that closes the
    // double-click.
    m_bPressLock = false;
    QSlider::mouseReleaseEvent(event);
}

// ---- CSlider --------------------------------------------------------------------------

CSlider::CSlider(QWidget* parent) : QWidget(parent)
{
    // The default constructor uses placeholder texts, the range 0..100 and no spin box.
    Construct(QStringLiteral("Name"), QStringLiteral("Weak"), QStringLiteral("Strong"), QStringLiteral("Unit"), 0, 100,
              false, 0);
}

CSlider::CSlider(QWidget* parent, const QString& name, const QString& weak, const QString& strong) : QWidget(parent)
{
    // Without a unit or spin box, over the range 0..100.
    Construct(name, weak, strong, QString(), 0, 100, false, 0);
}

CSlider::CSlider(QWidget* parent, const QString& name, const QString& weak, const QString& strong,
                 const QString& unit, int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent)
{
    Construct(name, weak, strong, unit, minimum, maximum, true, spinBoxWidth);
}

void CSlider::Construct(const QString& name, const QString& weak, const QString& strong, const QString& unit,
                        int minimum, int maximum, bool withSpinBox, int spinBoxWidth)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iGrating = 1;
    // The start value is the mean of the range, as in COpacitySlider, so the children and m_iValue
    // agree from the start.
    m_iValue = KitMathMean(minimum, maximum);
    m_iLastReported = m_iValue;
    m_bWithSpinBox = withSpinBox;
    m_bSmoothUpdate = false;
    // Set by EmitSigValueChanged and cleared by EmitSigControlFinished; it pairs each new value
    // with exactly one finish.
    m_bFinishPending = false;

    QVBoxLayout* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    QGridLayout* grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    QHBoxLayout* leftCell = new QHBoxLayout();
    QHBoxLayout* middleCell = new QHBoxLayout();
    QHBoxLayout* rightCell = new QHBoxLayout();
    QHBoxLayout* sliderRow = new QHBoxLayout();
    // All four boxes get zero margins and spacing.
    for (QHBoxLayout* box : {leftCell, middleCell, rightCell, sliderRow}) {
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
    }
    grid->addLayout(leftCell, 0, 0);
    grid->addLayout(middleCell, 0, 1);
    grid->addLayout(rightCell, 0, 2);
    outer->addSpacing(4);
    outer->addLayout(grid);
    outer->addLayout(sliderRow);

    m_pWeakLabel = new COpacityLabel(weak, this);
    m_pNameLabel = new COpacityLabel(name, this);
    m_pStrongLabel = new COpacityLabel(strong, this);
    m_pWeakLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pStrongLabel->SetStyleSheet(QStringLiteral("font: 9px;"));
    m_pNameLabel->SetStyleSheet(QStringLiteral("font: 10px;"));

    leftCell->addWidget(m_pWeakLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    leftCell->addStretch();

    // With a spin box, the name joins the weak label in the left cell and the spin box and unit
    // sit in the right cell; without one, the name is centred in the middle cell.
    if (withSpinBox) {
        middleCell->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet(QStringLiteral("font: 10px;"));
        leftCell->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, minimum, maximum);
        if (spinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(spinBoxWidth);
        m_pSpinBox->SetValue(m_iValue, true);
        rightCell->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        rightCell->addSpacing(2);
        rightCell->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
        // Spin box edits commit through SpinBoxUpdated.
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
    } else {
        middleCell->addWidget(m_pNameLabel, 0, Qt::AlignCenter);
    }

    rightCell->addStretch();
    rightCell->addWidget(m_pStrongLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(minimum, maximum, this);
    // Written silently; the slider's last reported value already equals this mean.
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    // Both signals go to SliderUpdated; the call made on release finds the slider no longer down
    // and sends the finish.
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    // -1 makes the step come from CalcSingleStep; the default range 0..100 has a span of 100 and
    // gives a step of 5.
    SetSingleStep(-1);
    // Applied after every label exists, so each one receives it.
    SetOpacity(1.0f);
}

void CSlider::SetValue(int value, bool suppressSignals)
{
    // The value is committed first so the Emit helpers see the new m_iValue; with suppressSignals
    // both signals stay silent, but the pending finish is still consumed.
    CommitValue(value);
    EmitSigValueChanged(suppressSignals);
    EmitSigControlFinished(suppressSignals);
}

void CSlider::SetValueFloat(float t, bool suppressSignals)
{
    // t is mapped through MathLerp between the minimum and the maximum, then SetValue grates and
    // clamps the result.
    SetValue(Helper::MathLerp(m_iMinimum, m_iMaximum, t), suppressSignals);
}

float CSlider::GetValueFloat() const
{
    // Reports m_iValue through Helper::MathPos over the range.
    return Helper::MathPos(static_cast<float>(m_iMinimum), static_cast<float>(m_iMaximum),
                           static_cast<float>(m_iValue));
}

void CSlider::SetNeutralValue(int value)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValue(value);
}

void CSlider::SetNeutralValueFloat(float t)
{
    SetNeutralValue(Helper::MathLerp(m_iMinimum, m_iMaximum, t));
}

void CSlider::SetResetValue(int value)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(value);
}

void CSlider::SetResetValueFloat(float t)
{
    SetResetValue(Helper::MathLerp(m_iMinimum, m_iMaximum, t));
}

void CSlider::SetNeutralValueEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValueEnabled(enabled);
}

bool CSlider::HasNeutralValue() const
{
    return m_pSlider && m_pSlider->HasNeutralValue();
}

void CSlider::SetModifiedColor(const QColor& color)
{
    if (m_pSlider)
        m_pSlider->SetModifiedColor(color);
}

void CSlider::SetQuantisationEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetQuantisationEnabled(enabled);
}

void CSlider::SetStyleSheet(const QString& stops)
{
    if (m_pSlider)
        m_pSlider->SetStyleSheet(stops);
}

void CSlider::SetSmoothUpdate(bool smooth)
{
    m_bSmoothUpdate = smooth;
}

void CSlider::SetEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->setEnabled(enabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    // True when either child is enabled; without a spin box only the slider counts.
    return (m_pSpinBox && m_pSpinBox->isEnabled()) || (m_pSlider && m_pSlider->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // With a spin box, everything stays fully opaque whatever opacity is asked for.
    const float used = m_bWithSpinBox ? 1.0f : opacity;
    for (COpacityLabel* label : {m_pWeakLabel, m_pStrongLabel, m_pNameLabel, m_pUnitLabel})
        if (label)
            label->SetOpacity(used);
    if (m_pSlider)
        m_pSlider->SetOpacity(used);
}

void CSlider::SetGrating(int grating)
{
    m_iGrating = Helper::MathClamp(grating, 1, 1000);
    if (m_pSlider) {
        // The step follows the grating and is never smaller than it, then clamped to 1..1000.
        const int step = Helper::MathMax(KitMathQuantise(CalcSingleStep(), m_iGrating), m_iGrating);
        m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
    }
}

void CSlider::SetSingleStep(int step)
{
    if (m_pSlider) {
        if (step <= 0)
            step = CalcSingleStep();
        m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
    }
    // Any explicit step discards the grating, so SetGrating must be called after SetSingleStep to
    // take effect.
    m_iGrating = 1;
}

int CSlider::CalcSingleStep() const
{
    const long long d = static_cast<long long>(m_iMaximum) - m_iMinimum;
    // Thresholds on the span pick a step that grows with the range: 0..255 (span 255) gives 10,
    // and 0..20 gives 1.
    if (d >= 15000)
        return 1000;
    if (d >= 7500)
        return 500;
    if (d >= 3000)
        return 250;
    if (d >= 1500)
        return 100;
    if (d >= 750)
        return 50;
    if (d >= 300)
        return 25;
    if (d >= 150)
        return 10;
    if (d >= 60)
        return 5;
    if (d >= 30)
        return 2;
    return 1;
}

int CSlider::ApplyGrating(int value) const
{
    // A grating of 1 leaves values unchanged.
    if (m_iGrating < 2)
        return value;
    // Nearest point of the grid minimum + k * grating.
    const int offset = KitMathQuantise(m_iMinimum, m_iGrating) - m_iMinimum;
    // The offset shifts values so the grid counts from m_iMinimum rather than from 0, then shifts
    // the result back.
    return KitMathQuantise(value + offset, m_iGrating) - offset;
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

void CSlider::CommitValue(int value)
{
    // Grating first, then clamping, so a value snapped past either end is pulled back into range.
    const int committed = Helper::MathClamp(ApplyGrating(value), m_iMinimum, m_iMaximum);
    if (m_pSlider)
        m_pSlider->SetValue(committed, true);
    if (m_pSpinBox)
        m_pSpinBox->SetValue(committed, true);
    m_iValue = committed;
}

void CSlider::EmitSigValueChanged(bool suppress)
{
    // Nothing happens unless KitTakeNewValue accepts m_iValue against m_iLastReported.
    if (!KitTakeNewValue(m_iValue, m_iLastReported))
        return;
    // Set even when suppressed, so a silent change still owes a finish that the next
    // EmitSigControlFinished consumes.
    m_bFinishPending = true;
    if (!suppress)
        emit SigValueChanged();
}

void CSlider::EmitSigControlFinished(bool suppress)
{
    if (!m_bFinishPending)
        return;
    m_bFinishPending = false;
    if (!suppress)
        emit SigControlFinished();
}

void CSlider::SliderUpdated()
{
    if (!m_pSlider)
        return;
    CommitValue(m_pSlider->GetValue());
    if (m_pSlider->isSliderDown()) {
        // A drag is in progress: the interaction finishes with the release.
        if (m_bSmoothUpdate)
            EmitSigValueChanged(false);
        return;
    }
    // Keyboard, wheel and click changes, and the release at the end of a drag, report the value
    // and the finish together.
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

void CSlider::SpinBoxUpdated()
{
    if (!m_pSpinBox)
        return;
    // Spin box edits finish at once, since they have no drag phase.
    CommitValue(m_pSpinBox->GetValue());
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

bool CSlider::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The spin box has taken its value; Return goes no further (no default button).
            event->accept();
            // The focus moves from the spin box to the slider, so the spin box gives up the focus
            // after Return.
            if (m_pSpinBox && m_pSpinBox->hasFocus() && m_pSlider) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                KitLog(QStringLiteral("GUI::CSlider::event() -> Focus of spinbox removed."));
            }
            return true;
        }
        // Other keys are ignored and returned as unhandled, so they propagate to the parent
        // instead of reaching QWidget's key handling.
        event->ignore();
        return false;
    }
    return QWidget::event(event);
}

}  // namespace GUI
