/*
 * Shows a panorama picture in a dialog as a turnable, zoomable view. Dragging sets turning speeds
 * and the wheel sets a target zoom. A timer started on show calls calcView, which advances the
 * angles, damps the speeds, eases the zoom and renders one frame through the renderer into the
 * label. The picture source, the renderer and the screen size are process-wide statics shared by
 * every view. The screen size is read only when a view is constructed. The automatic tour takes
 * over the angles each frame until a drag, a wheel step, a reset or unchecking its button stops
 * it. The mouse inversion flags are loaded from an ini file in the user folder on each show and
 * written back on each toggle.
 */
#include "gui/views/hdrpanoramaview.h"

#include "engine/core/RZ_system.h"
#include "engine/preview/RZ_panorama.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/hdrcursor.h"
#include "gui/windows/toolwindowframe.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/themeicon.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <new>

namespace {

// The vertical angle is clamped to plus or minus this value in calcView.
constexpr float kHalfPi = 1.5707963f;
// The view is drawn in blocks of 32 rows and columns.
constexpr int kViewMultiple = 32;

// Function-local statics are built on first use and shared by all views. An empty source makes
// calcView skip rendering.
HDRPanoramaView::PictureSource& pictureSource()
{
    static HDRPanoramaView::PictureSource source;
    return source;
}

// SetRenderer with null restores this default.
HDRPanoramaView::Renderer& renderer()
{
    static HDRPanoramaView::Renderer r = &RZ_MT_CalcPanoramaView;
    return r;
}

QSize& screenSize()
{
    static QSize size;
    return size;
}

// Key names inside panorama.ini.
const QString kVerticalKey = QStringLiteral("mousevertikalinvert");
const QString kHorizontalKey = QStringLiteral("mousehorizontalinvert");

}  // namespace

// ---- Widgets ----

panoviewQScrollArea::panoviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

// Remembers the press point, which mouseMoveEvent measures drag offsets from.
void panoviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_PressPos = event->position().toPoint();
    m_iPressScrollH = horizontalScrollBar() ? horizontalScrollBar()->value() : 0;
    m_iPressScrollV = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    m_bPressed = true;
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // The offset is positive when the cursor moved left or up from the press point.
    emit cursorDrag(m_PressPos.x() - at.x(), m_PressPos.y() - at.y());
    QScrollArea::mouseMoveEvent(event);
}

// Wheel steps zoom only while the left button is up. The event is not passed on, so the scroll
// area never scrolls by wheel.
void panoviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
}

// ---- Window ----

HDRPanoramaView::HDRPanoramaView(QWidget* parent) : HDRInfoDialog(parent)
{
    // The view size is derived from the size set with SetScreenSize, with kViewMultiple as the
    // block size. The area and label are fixed to it, so a frame maps onto the label one to one.
    const QSize view = FitAreaToScreen(screenSize(), kViewMultiple);
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("Panorama Viewer"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MainLayout()->addLayout(column);

    m_pViewArea = new panoviewQScrollArea(this);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setCursor(HDRCursor::DragDirection);
    // Panning happens by turning the rendered view, not by scrolling, so no scroll bars are
    // needed.
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setMouseTracking(true);
    connect(m_pViewArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pViewArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);
    m_pViewLabel = new panoviewQLabel(m_pViewArea);
    m_pViewLabel->setMouseTracking(false);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewArea->setWidget(m_pViewLabel);
    column->addWidget(m_pViewArea);

    auto* row = new QHBoxLayout;
    const auto button = [this](const QString& text, int width, bool checkable) {
        auto* b = new QPushButton(text, this);
        b->setFixedSize(width, 34);
        b->setCheckable(checkable);
        return b;
    };
    m_pResetButton = button(tr("Panorama Reset"), 106, false);
    m_pVerticalInvertButton = button(QString(), 34, true);
    m_pVerticalInvertButton->setIcon(NevkoThemeIcon(QStringLiteral("MouseInvertVertikal")));
    m_pHorizontalInvertButton = button(QString(), 34, true);
    m_pHorizontalInvertButton->setIcon(NevkoThemeIcon(QStringLiteral("MouseInvertHorizontal")));
    m_pAutomaticButton = button(tr("Panorama Automatic"), 106, true);
    m_pExitButton = button(tr("Panorama Exit"), 106, false);
    row->addWidget(m_pResetButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pVerticalInvertButton, 0, Qt::AlignRight | Qt::AlignBottom);
    row->addWidget(m_pHorizontalInvertButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pAutomaticButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);

    m_pResetButton->setToolTip(GUI::KitTooltip(tr("tooltip Panoramaview reset")));
    m_pVerticalInvertButton->setToolTip(GUI::KitTooltip(tr("tooltip Panoramaview MouseVertikalInvert")));
    m_pHorizontalInvertButton->setToolTip(GUI::KitTooltip(tr("tooltip Panoramaview MouseHorizontalInvert")));
    m_pAutomaticButton->setToolTip(GUI::KitTooltip(tr("tooltip Panoramaview automatic")));
    m_pExitButton->setToolTip(GUI::KitTooltip(tr("tooltip Panoramaview verlassen")));

    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pVerticalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pHorizontalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutomaticButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // Sets the starting view and unchecks the tour; it needs m_pAutomaticButton, so it runs after
    // the buttons are built.
    resetClicked();
    m_iTourCounter = 0;
}

void HDRPanoramaView::SetPictureSource(PictureSource source)
{
    pictureSource() = std::move(source);
}

void HDRPanoramaView::SetRenderer(Renderer r)
{
    // A null renderer falls back to the default rather than being stored.
    renderer() = r ? r : &RZ_MT_CalcPanoramaView;
}

void HDRPanoramaView::SetScreenSize(const QSize& size)
{
    // Affects only views constructed afterwards, since the constructor reads it.
    screenSize() = size;
}

void HDRPanoramaView::SetView(float horizontal, float vertical, float hSpeed, float vSpeed, float zoom,
                              float targetZoom)
{
    m_fHorizontalAngle = horizontal;
    m_fVerticalAngle = vertical;
    m_fHorizontalSpeed = hSpeed;
    m_fVerticalSpeed = vSpeed;
    m_fZoom = zoom;
    m_fTargetZoom = targetZoom;
}

void HDRPanoramaView::CloseControlled()
{
    reject();
}

void HDRPanoramaView::done(int result)
{
    // Deleting the timer stops further calcView calls once the dialog closes. Nulling it keeps
    // showEvent's delete harmless on a later show.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    HDRInfoDialog::done(result);
}

void HDRPanoramaView::SetPixmap(const QPixmap& pixmap)
{
    m_pViewLabel->setPixmap(pixmap);
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    // Forces one frame even when nothing moves, so the frame time below comes from a real
    // rendering.
    m_bRedraw = true;
    calcView();
    // The timer period leaves room over the measured frame time, e.g. a 20 ms frame gives 31 ms
    // (truncated to int).
    m_fFramePeriod = 1.5f * m_pViewLabel->m_fFrameMs + 1.0f;
    // Replaces any earlier timer, so repeated shows do not run several timers.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pFrameTimer->start(int(m_fFramePeriod));
    MouseInvertFromSettings();
    HDRInfoDialog::showEvent(event);
}

void HDRPanoramaView::resetClicked()
{
    m_bRedraw = true;
    // Starts facing -1.57 rad with a slight spin and a zoom of 1.3 easing to 1.0, so the view
    // drifts while slowly zooming out.
    m_fHorizontalAngle = -1.57f;
    m_fVerticalAngle = 0.0f;
    m_fHorizontalSpeed = 0.003f;
    m_fVerticalSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fTargetZoom = 1.0f;
    m_bAutomatic = false;
    m_pAutomaticButton->setChecked(false);
}

void HDRPanoramaView::autoClicked()
{
    // Starting the tour clears the speeds and the zoom target; stopping it leaves the angles where
    // the tour put them.
    if (m_pAutomaticButton->isChecked()) {
        m_bAutomatic = true;
        m_fHorizontalSpeed = 0.0f;
        m_fVerticalSpeed = 0.0f;
        m_fTargetZoom = 1.0f;
    } else {
        m_bAutomatic = false;
    }
}

void HDRPanoramaView::exitClicked()
{
    close();
}

void HDRPanoramaView::StopTour()
{
    m_bAutomatic = false;
    m_pAutomaticButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 dx, qint32 dy)
{
    // Speeds are divided by the square root of the zoom, so the same drag turns slower when zoomed
    // in. The value is radians per 30 ms, e.g. dx = 150 at zoom 1 gives 0.02. The vertical divisor
    // is half the horizontal one and its sign is flipped.
    const float r = std::sqrt(m_fZoom);
    m_fHorizontalSpeed = 2.0f * float(dx) / 15000.0f / r * (m_bHorizontalInvert ? -1.0f : 1.0f);
    m_fVerticalSpeed = -2.0f * float(dy) / 7500.0f / r * (m_bVerticalInvert ? -1.0f : 1.0f);
    StopTour();
}

void HDRPanoramaView::wheelZoom(qint32 delta)
{
    // One wheel notch of 120 multiplies the zoom by 1.48 and -120 by 0.52. The target stays within
    // 0.5 to 5.
    m_fTargetZoom = m_fZoom * (1.0f + 0.004f * float(delta));
    if (m_fTargetZoom < 0.5f)
        m_fTargetZoom = 0.5f;
    if (m_fTargetZoom > 5.0f)
        m_fTargetZoom = 5.0f;
    StopTour();
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bVerticalInvert = m_pVerticalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bHorizontalInvert = m_pHorizontalInvertButton->isChecked();
    MouseInvertToSettings();
}

QString HDRPanoramaView::SettingsPath()
{
    return HDRCollapsible::UserFolder() + QStringLiteral("panorama.ini");
}

// Without the file, the current flags and button states are kept.
void HDRPanoramaView::MouseInvertFromSettings()
{
    const QString path = SettingsPath();
    if (!QFileInfo::exists(path))
        return;
    QSettings settings(path, QSettings::IniFormat);
    m_bVerticalInvert = settings.value(kVerticalKey, false).toBool();
    m_bHorizontalInvert = settings.value(kHorizontalKey, false).toBool();
    m_pVerticalInvertButton->setChecked(m_bVerticalInvert);
    m_pHorizontalInvertButton->setChecked(m_bHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings()
{
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.setValue(kVerticalKey, m_bVerticalInvert);
    settings.setValue(kHorizontalKey, m_bHorizontalInvert);
    // Sync flushes the file now, so status reports a failed write for the warning below.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Panorama Viewer"),
                          tr("Die Einstellungen konnten nicht gespeichert werden:") + QLatin1Char('\n') +
                              SettingsPath(),
                          QString(), tr("Ok"));
        box.exec();
    }
}

void HDRPanoramaView::calcView()
{
    const double start = RZ_UI_GetActualTime();
    // Every change below scales with p / 30, so motion per second is the same whatever the timer
    // period.
    const float p = m_fFramePeriod;
    // Nothing moves: no frame.
    if (std::fabs(m_fZoom - m_fTargetZoom) < 0.01f && std::fabs(m_fHorizontalSpeed) < 0.0001f &&
        std::fabs(m_fVerticalSpeed) < 0.0001f && !m_bRedraw && !m_bAutomatic)
        return;
    // The buffer is sized for one frame each call. If allocation fails, the state still advances
    // but nothing is drawn.
    uint32_t* pixels = nullptr;
    try {
        m_FrameBuffer.tCreate(size_t(m_iViewWidth) * size_t(m_iViewHeight));
        pixels = m_FrameBuffer.GetData();
    } catch (const std::bad_alloc&) {
        pixels = nullptr;
    }

    m_fHorizontalAngle += m_fHorizontalSpeed * p / 30.0f;
    m_fVerticalAngle += m_fVerticalSpeed * p / 30.0f;
    // The negated test also catches a NaN angle. At either pole the vertical turning stops, while
    // the horizontal angle is never wrapped.
    if (!(m_fVerticalAngle > -kHalfPi)) {
        m_fVerticalAngle = -kHalfPi;
        m_fVerticalSpeed = 0.0f;
    } else if (m_fVerticalAngle >= kHalfPi) {
        m_fVerticalAngle = kHalfPi;
        m_fVerticalSpeed = 0.0f;
    }
    // The tour overwrites both angles from its counter. Sums of sines and cosines of unrelated
    // frequencies keep the path from repeating soon, and the vertical angle stays within plus or
    // minus 0.24 rad.
    if (m_bAutomatic) {
        m_iTourCounter += 4;
        const float a = 1.3f * float(m_iTourCounter);
        m_fHorizontalAngle = float(M_PI * std::sin(double(a * 0.000473f * p / 30.0f)) +
                                   0.7721 * M_PI * std::cos(double(a * 0.000179f * p / 30.0f)));
        const float b = 1.2f * float(m_iTourCounter);
        m_fVerticalAngle = float(0.12 * std::cos(double(b * 0.0037f * p / 30.0f)) +
                                 0.12 * std::sin(double(b * 0.0017f * p / 30.0f)));
    } else {
        // Friction: at p = 30 each frame keeps 95% of the speed, so about 10% remains after 45
        // frames.
        m_fHorizontalSpeed *= 1.0f - 0.05f * p / 30.0f;
        m_fVerticalSpeed *= 1.0f - 0.05f * p / 30.0f;
    }
    // The zoom closes 10% of its gap per 30 ms, e.g. from 1.3 toward 1.0 it reaches 1.27 after one
    // 30 ms frame.
    m_fZoom += (m_fTargetZoom - m_fZoom) * 0.1f * p / 30.0f;

    int w = 0, h = 0;
    // The source returns 16-bit picture data and fills in its size. A null result or a
    // non-positive size skips rendering.
    const unsigned short* picture = pictureSource() ? pictureSource()(&w, &h) : nullptr;
    if (pixels && picture && w > 0 && h > 0) {
        renderer()(m_iViewWidth, m_iViewHeight, m_iViewWidth, w, h, picture, m_fHorizontalAngle,
                   m_fVerticalAngle, m_fZoom, pixels);
        // The QImage only wraps m_FrameBuffer's memory, 4 bytes per pixel, so it is turned into a
        // pixmap before the buffer is reused.
        QImage frame(reinterpret_cast<uchar*>(pixels), m_iViewWidth, m_iViewHeight, m_iViewWidth * 4,
                     QImage::Format_RGB32);
        HDRPixmapCreator creator(&frame);
        m_pViewLabel->setPixmap(creator.m_Pixmap);
    }
    // showEvent reads this frame time to set the timer period.
    m_pViewLabel->m_fFrameMs = float(RZ_UI_CalcTimeDifference(start));
    m_bRedraw = false;
}
