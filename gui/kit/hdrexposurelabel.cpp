/*
 * Implements a framed, centred picture label that toggles a checked state on each press and
 * restyles itself to match, plus a narrow variant that only reports presses. mousePressEvent emits
 * clicked() first and then works out the new state from the one held before the signal, applying
 * it through SetChecked, which does nothing unless the label is checkable. Hover and double-click
 * only emit signals on top of the plain widget handling.
 */
#include "gui/kit/hdrexposurelabel.h"

#include <QEnterEvent>
#include <QMouseEvent>

#include "runtime/stylesheetcodes.h"

namespace {
const int kCheckedStyleGroups = 0x8b;
const int kUncheckedStyleGroups = 0x0b;
}  // namespace

HDRExposureLabel::HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    setFixedSize(94, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void HDRExposureLabel::SetChecked(bool checked)
{
    if (!m_bCheckable)
        return;
    // The style is applied before the state is stored, and UpdateStyle reads only its argument.
    UpdateStyle(checked);
    m_bChecked = checked;
}

void HDRExposureLabel::UpdateStyle(bool checked)
{
    QString sheet;
    if (checked)
        sheet = QStringLiteral(
                    "QLabel { border-radius: STYLE_BORDERRADIUS; border-style: outset; border-width: %1px; "
                    "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                    .arg(m_iBorderWidth + 2);
    else
        sheet = QStringLiteral(
                    "QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                    "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                    "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                    .arg(1);
    // The STYLE_ placeholders are resolved by ReplaceStyleSheetCodes with the group constant of
    // the chosen state before the sheet is set.
    setStyleSheet(ReplaceStyleSheetCodes(sheet, checked ? kCheckedStyleGroups : kUncheckedStyleGroups));
}

void HDRExposureLabel::SetFixedSize(int width, int height)
{
    QWidget::setFixedSize(width, height);
}

void HDRExposureLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_bIgnoreMousePress) {
        event->ignore();
        return;
    }
    QLabel::mousePressEvent(event);
    // Traced: an unchecked label becomes checked, and a checked one becomes unchecked, or stays
    // checked when m_bStayChecked is on.
    const bool before = m_bChecked;
    emit clicked();
    // The new state follows the state before clicked(), whatever a receiver did meanwhile.
    SetChecked((before && m_bStayChecked) ? true : !before);
}

void HDRExposureLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void HDRExposureLabel::enterEvent(QEnterEvent* event)
{
    emit entered();
    QWidget::enterEvent(event);
}

void HDRExposureLabel::leaveEvent(QEvent* event)
{
    emit left();
    QWidget::leaveEvent(event);
}

HDRExposureLabelWeightColor::HDRExposureLabelWeightColor(QWidget* parent, Qt::WindowFlags flags)
    : HDRExposureLabel(parent, flags)
{
    setFixedWidth(24);
}

void HDRExposureLabelWeightColor::mousePressEvent(QMouseEvent* event)
{
    // This skips HDRExposureLabel's handling, so m_bIgnoreMousePress and the checked state have no
    // effect here.
    QLabel::mousePressEvent(event);
    emit clicked();
}
