// The picker's display: drawing the parameter over the current picture, the mouse on the
// display with its hit test, the adaptation to a new series, and picking a position or a
// colour from the central image view through the input grab.
#include "gui/windows/hdrpositionpicker.h"

#include "engine/core/RZ_math.h"
#include "engine/preview/RZ_positionbox.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/hdrcursor.h"
#include "gui/views/hdrimagepreview.h"
#include "kit/helpermath.h"
#include "model/exposureseries.h"
#include "runtime/hdrpixmapcreator.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QThread>

#include <utility>
#include <vector>

namespace {

// Background grey of a display without picture (16-bit channels).
constexpr int kBackgroundGrey = 11776;
// Hit-test reach around a point, in display pixels each way.
constexpr float kHitPixels = 6.0f;

}  // namespace

// ---- The display label ----

HDRPositionPickerLabel::HDRPositionPickerLabel(QWidget* parent) : QLabel(parent)
{
    // Tracking is on so that moves without a pressed button also reach mouseMoveEvent and, through
    // mouseMove, the hit test that marks the point under the cursor.
    setMouseTracking(true);
    // The square size is only the starting size; HDRPositionPicker::UpdateExposureSeries later
    // changes just the height to follow the series' aspect.
    setFixedSize(HDRPositionPicker::DISPLAY_SIZE, HDRPositionPicker::DISPLAY_SIZE);
    setScaledContents(false);
}

// Turns the event position into fractions of the label size, clamped to 0..1, so a drag that
// leaves the label pins the point to the nearest edge; qMax(1, …) keeps a zero-sized label from
// dividing by zero. Example: x 150 on a 300-wide label gives 0.5, x -10 gives 0.
void HDRPositionPickerLabel::Relative(const QMouseEvent* event, float& fx, float& fy) const
{
    const QPointF p = event->position();
    fx = RZ_clamp(float(p.x()) / float(qMax(1, width())), 0.0f, 1.0f);
    fy = RZ_clamp(float(p.y()) / float(qMax(1, height())), 0.0f, 1.0f);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    float fx = 0.0f, fy = 0.0f;
    Relative(event, fx, fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    float fx = 0.0f, fy = 0.0f;
    Relative(event, fx, fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    float fx = 0.0f, fy = 0.0f;
    Relative(event, fx, fy);
    // A move with the left button held drags the active point; any other move, including one with
    // only another button held, is a hover that reruns the hit test.
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

// ---- Drawing ----

void HDRPositionPicker::UpdateDisplay()
{
    // A picker without a display has nothing to draw into.
    if (!m_pDisplay)
        return;
    // Widgets are drawn on the GUI thread only; a chain run that finishes elsewhere queues it.
    if (QThread::currentThread() != thread()) {
        // Queued, the call runs later on the picker's own thread, which for a widget is the GUI
        // thread; this thread returns at once without drawing.
        QMetaObject::invokeMethod(this, [this] { UpdateDisplay(); }, Qt::QueuedConnection);
        return;
    }
    const int w = m_pDisplay->width();
    const int h = m_pDisplay->height();
    if (w <= 0 || h <= 0)
        return;
    int pictureWidth = 0, pictureHeight = 0;
    const unsigned short* picture = nullptr;
    // Only modes whose enum value lies from ePOSITION to eSPLINE draw over the preview picture;
    // ~0u in either preview size marks a preview without a size yet, and then the box is drawn on
    // the plain grey background.
    if (m_eMode >= ePOSITION && m_eMode <= eSPLINE && g_pExposureSeries &&
        g_pExposureSeries->m_pPreviewBuffer && g_pExposureSeries->m_uiPreviewWidth != ~0u &&
        g_pExposureSeries->m_uiPreviewHeight != ~0u) {
        pictureWidth = int(g_pExposureSeries->m_uiPreviewWidth);
        pictureHeight = int(g_pExposureSeries->m_uiPreviewHeight);
        picture = g_pExposureSeries->m_pPreviewBuffer;
    }
    // withPicture gates every picture argument below, so a picture with a zero side is treated as
    // no picture at all.
    const int withPicture = picture && pictureWidth > 0 && pictureHeight > 0 ? 1 : 0;
    // One 32-bit ARGB value per display pixel, zeroed before the box routine fills it.
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0u);
    RZ_UI_positionBox(withPicture ? pictureWidth : 0, withPicture ? pictureHeight : 0,
                      withPicture ? picture : nullptr, w, h, pixels.data(), m_pfValues, kBackgroundGrey,
                      kBackgroundGrey, kBackgroundGrey, withPicture ? 0 : 1, withPicture,
                      m_eMode == ePOSITION, m_eMode == eLINE, m_eMode == eTRIANGLE, m_eMode == eSPLINE,
                      m_eMode == eCOLOR, int(m_uiPositionType), int(m_uiDisplayColorMode),
                      m_eSplineMode == eGRADATION ? 1 : 0);
    // The QImage only borrows pixels without copying them, so it is turned into a pixmap here
    // while the vector is still alive; the stride is w * 4 bytes, one row of 32-bit pixels.
    QImage image(reinterpret_cast<const uchar*>(pixels.data()), w, h, w * 4, QImage::Format_ARGB32);
    HDRPixmapCreator creator(&image);
    m_pDisplay->setPixmap(creator.m_Pixmap);
}

void HDRPositionPicker::UpdateExposureSeries()
{
    // Without a series (or before its first picture) there is no size to adapt to.
    if (!g_pExposureSeries)
        return;
    const unsigned width = g_pExposureSeries->m_uiWidth;
    const unsigned height = g_pExposureSeries->m_uiHeight;
    if (width == 0 || height == 0 || width == ~0u || height == ~0u)
        return;
    // Spin boxes 0 and 1 hold the pixel position only in position mode, so only there are their
    // maxima tied to the series width and height.
    if (m_eMode == ePOSITION) {
        m_pSpinBoxes[0]->setMaximum(int(width));
        m_pSpinBoxes[1]->setMaximum(int(height));
    }
    if (m_pDisplay) {
        // The height follows the series aspect at the fixed width, then is clamped between 196.5
        // and DISPLAY_SIZE. Example: a 6000 × 4000 series gives two thirds of DISPLAY_SIZE; a
        // portrait series would exceed DISPLAY_SIZE and is cut to it, so the display is at most
        // square.
        const int scaled = int(double(DISPLAY_SIZE) * double(height) / double(width));
        m_pDisplay->setFixedHeight(int(RZ_clamp(float(scaled), 196.5f, float(DISPLAY_SIZE))));
    }
}

// ---- Mouse on the display ----

void HDRPositionPicker::HitTest(float fx, float fy)
{
    // Cleared first, so a miss or a mode without points leaves no point active and a later drag
    // does nothing.
    m_iActivePoint = -1;
    int candidates = 0;
    switch (m_eMode) {
    case ePOSITION:
    case eCOLOR: candidates = 1; break;
    case eLINE: candidates = 2; break;
    case eTRIANGLE: candidates = 3; break;
    case eSPLINE: candidates = SPLINE_POINTS; break;
    default: return;
    }
    // The reach is kHitPixels turned into display fractions per axis. Example: on a 300-pixel-wide
    // display tx is 0.02, so a point at x 0.5 is hit for 0.48 < fx < 0.52, borders excluded.
    const float tx = kHitPixels / float(qMax(1, m_pDisplay->width()));
    const float ty = kHitPixels / float(qMax(1, m_pDisplay->height()));
    // Points are tried in index order and the first within reach wins, so where points overlap the
    // lower index is taken.
    for (int i = 0; i < candidates; ++i) {
        const float px = m_pfValues[2 * i];
        // A curve's y is its value, drawn upwards.
        const float py = m_eMode == eSPLINE ? 1.0f - m_pfValues[2 * i + 1] : m_pfValues[2 * i + 1];
        if (px - tx < fx && fx < px + tx && py - ty < fy && fy < py + ty) {
            m_iActivePoint = i;
            return;
        }
    }
}

// Hovering only updates m_iActivePoint; nothing is redrawn or emitted.
void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    if (m_pDisplay)
        HitTest(fx, fy);
}

void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    // Only the single-point modes place a point on a bare click; in the other modes a press relies
    // on the point a previous hover found.
    if (m_eMode != ePOSITION && m_eMode != eCOLOR)
        return;
    // The point jumps to the click before the hit test, so the test runs against its new place.
    setPos(fx, fy, 0);
    HitTest(fx, fy);
    // In colour mode the point is made active whatever the hit test found, so the following drag
    // always moves it.
    if (m_eMode == eCOLOR)
        m_iActivePoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iActivePoint < 0)
        return;
    const unsigned point = unsigned(m_iActivePoint);
    float oldX = 0.0f, oldY = 0.0f;
    GetPos(&oldX, &oldY, point);
    // The curve is drawn upwards, so the screen fraction is flipped back into the value before
    // storing, the reverse of the flip in HitTest.
    if (m_eMode == eSPLINE)
        fy = 1.0f - fy;
    setPos(fx, fy, point);
    // Only a real change leaves the preset, so a drag that ends where it began keeps the combo's
    // preset shown.
    if (m_eMode == eSPLINE && (fx != oldX || fy != oldY))
        SetCombosToCustom();
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    // One valueUpdated per drag, sent on release rather than on every move; m_iActivePoint stays
    // as it is until the next hit test.
    if (m_iActivePoint != -1)
        emit valueUpdated();
}

// ---- Picking from the central view ----

void HDRPositionPicker::PickButtonClicked(QPushButton* button, bool& cancelled)
{
    if (!button)
        return;
    // eventDeactivate sets the flag when the grab ends while the pointer is over this button, so
    // the click that ended the grab is absorbed here instead of opening a new grab.
    if (cancelled) {
        // This click ended a pick; it starts none.
        cancelled = false;
        button->setChecked(false);
        return;
    }
    // A click that unchecks the button starts nothing.
    if (button->isChecked())
        CGlobalState::Activate(this);
}

void HDRPositionPicker::pipetteButtonClicked()
{
    PickButtonClicked(m_pPipetteButton, m_bPipetteCancelled);
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    PickButtonClicked(m_pPositionButton, m_bPositionCancelled);
}

void HDRPositionPicker::eventActivate()
{
    // Both flags start fresh: no press has been taken yet, and the grab counts as on until
    // eventDeactivate.
    m_bPressConsumed = false;
    m_bGrabbing = true;
    // The pipette wins if both buttons are checked; each branch sets an override cursor and
    // records that it did, and the shared s_ePickingMode tells which kind of pick runs.
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        m_bCursorPushed = true;
        s_ePickingMode = eCOLOR;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        m_bCursorPushed = true;
        s_ePickingMode = ePOSITION;
    }
}

void HDRPositionPicker::eventDeactivate()
{
    // Structured bindings copy each pair, but the bool pointer writes through to the member flag
    // that PickButtonClicked reads on the click that follows.
    for (auto [button, cancelled] : {std::pair<QPushButton*, bool*>(m_pPipetteButton, &m_bPipetteCancelled),
                                     std::pair<QPushButton*, bool*>(m_pPositionButton, &m_bPositionCancelled)}) {
        if (!button)
            continue;
        *cancelled = button->underMouse();
        if (button->isChecked())
            button->setChecked(false);
    }
    // -1 marks that no pick is running.
    s_ePickingMode = -1;
    // Only the cursor this pick pushed is taken away.
    if (m_bCursorPushed)
        QApplication::restoreOverrideCursor();
    m_bCursorPushed = false;
    m_bGrabbing = false;
}

bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event)
{
    // Returns true to swallow every event except a left press on the central preview label and the
    // release that follows it, so nothing else reacts to input during the grab.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QLabel* label = g_pPreviewImage;
        // buttons() on a press includes the pressed button, so a press of any other button, or on
        // any other widget, is swallowed.
        if (!(mouse->buttons() & Qt::LeftButton) || !label || watched != label)
            return true;
        // Remembered so that exactly the matching release is let through.
        m_bPressConsumed = true;
        // m_eMode, not s_ePickingMode, decides what the press picks.
        if (m_eMode == ePOSITION) {
            const int w = label->width();
            const int h = label->height();
            if (w > 0 && h > 0) {
                const QPointF p = mouse->position();
                // The click is stored as label fractions clamped to 0..1, the same form as a click
                // on the picker's own display.
                const float fx = Helper::MathClamp(float(p.x()) / float(w), 0.0f, 1.0f);
                const float fy = Helper::MathClamp(float(p.y()) / float(h), 0.0f, 1.0f);
                setPos(fx, fy, 0);
                emit valueUpdated();
            }
        } else if (m_eMode == eCOLOR) {
            const QPixmap pixmap = label->pixmap();
            // A click outside the picture, or on a view without one, picks nothing.
            if (!pixmap.isNull() && label->width() > 0) {
                // One scale taken from the widths is used for both axes. Example: a 1200-wide
                // pixmap in a 600-wide label gives s = 2, so a click at (100, 50) reads pixel
                // (200, 100); a result outside the pixmap picks nothing.
                const float s = float(pixmap.width()) / float(label->width());
                const QPoint p = mouse->position().toPoint();
                const int px = int(float(p.x()) * s);
                const int py = int(float(p.y()) * s);
                if (px >= 0 && py >= 0 && px < pixmap.width() && py < pixmap.height()) {
                    // Only the one pixel is copied and converted to an image, not the whole
                    // pixmap.
                    const QRgb rgb = pixmap.copy(px, py, 1, 1).toImage().pixel(0, 0);
                    setColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
                    emit valueUpdated();
                }
            }
        }
        // false lets the press reach the label as well.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // Without a taken press the release is swallowed too, so the view never sees a release
        // whose press it did not get.
        if (m_bPressConsumed) {
            m_bPressConsumed = false;
            return false;
        }
        return true;
    }
    return true;
}
