// The history browser's strip: one frame of thumbnails on a curved row with the details of
// the hovered entry and the scrub bar, the frame timer, the picture cache, the navigation
// slots and shortcuts, and the strip's two widgets.
#include "gui/views/hdrhistoryview.h"

#include "engine/core/RZ_math.h"
#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/shortcutshelper.h"
#include "gui/windows/toolwindowframe.h"
#include "model/historystore.h"
#include "model/imagefileinput.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"

#include <QApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWheelEvent>

#include <FreeImage.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>

namespace {

// An opaque colour from the hexadecimal digits of a style code ("STYLE_BACKGROUND").
QRgb styleColour(const char* code)
{
    // Keeps the low 24 bits and forces full alpha: digits "1A2B3C" give 0xFF1A2B3C; text that is
    // not hexadecimal converts to 0, which gives opaque black.
    const QString digits = ReplaceStyleSheetCodes(QString::fromLatin1(code), INT_MAX).trimmed();
    return 0xFF000000u | (digits.toUInt(nullptr, 16) & 0xFFFFFFu);
}

// The thumbnail through the program's image input (a damaged file gives a null image).
QImage loadPicture(const QString& path)
{
    EImageOpen outcome = EImageOpen::Ok;
    FIBITMAP* bitmap = OpenImageFile(path, true, nullptr, &outcome);
    if (!bitmap)
        return QImage();
    // Converting to 32 bits makes every row exactly w * 4 bytes, which the row copy below needs.
    FIBITMAP* rgb = FreeImage_ConvertTo32Bits(bitmap);
    // The original bitmap is freed on every path once converted; the converted one is freed below.
    FreeImage_Unload(bitmap);
    if (!rgb)
        return QImage();
    const int w = int(FreeImage_GetWidth(rgb));
    const int h = int(FreeImage_GetHeight(rgb));
    QImage image(w, h, QImage::Format_RGB32);
    if (!image.isNull()) {
        // FreeImage keeps its rows bottom-up in BGRA, which is QImage's RGB32 in memory.
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(y), FreeImage_GetScanLine(rgb, h - 1 - y), size_t(w) * 4);
    }
    FreeImage_Unload(rgb);
    return image;
}

QFont detailFont(int pointSize)
{
    // Antialiasing is off for the detail text drawn into the frame.
    QFont font(QStringLiteral("Arial"), pointSize);
    font.setStyleHint(QFont::SansSerif);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

// ---- Widgets ----

historyviewQScrollArea::historyviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void historyviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    // The press position starts the drag; the same press is also reported so a click on the scrub
    // bar jumps there.
    m_LastMousePos = event->position().toPoint();
    m_iPressScrollH = horizontalScrollBar() ? horizontalScrollBar()->value() : 0;
    m_iPressScrollV = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    m_bPressed = true;
    emit mousePressed(m_LastMousePos.x(), m_LastMousePos.y());
    QScrollArea::mousePressEvent(event);
}

void historyviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Ends the drag; moves then only update the hover position.
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void historyviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void historyviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // The current position is kept even without a button held, because calcView's hover test reads
    // it each frame.
    m_CurrentMousePos = event->position().toPoint();
    if (m_bPressed) {
        // The delta is last minus current, so moving the mouse 70 px left reports dx = 70, which
        // cursorDrag turns into 0.3 entries forward. Reporting a press too lets a drag along the
        // scrub bar scrub.
        emit cursorDrag(m_LastMousePos.x() - m_CurrentMousePos.x(), m_LastMousePos.y() - m_CurrentMousePos.y());
        emit mousePressed(m_CurrentMousePos.x(), m_CurrentMousePos.y());
    }
    // Updated on every move, so each drag report is the step since the previous move, not since
    // the press.
    m_LastMousePos = m_CurrentMousePos;
    QScrollArea::mouseMoveEvent(event);
}

void historyviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The base class is never called, so the wheel never scrolls the area; while the left button
    // is held it is not even reported.
    if (!(QApplication::mouseButtons() & Qt::LeftButton))
        emit wheelZoom(event->angleDelta().y());
}

void historyviewQScrollArea::resizeEvent(QResizeEvent* event)
{
    // Only the base behaviour; the strip's size is fixed elsewhere.
    QScrollArea::resizeEvent(event);
}

// ---- Construction and start ----

void HDRHistoryView::BuildStrip(QLayout* layout)
{
    m_pStripArea = new historyviewQScrollArea(this);
    m_pStripArea->setAlignment(Qt::AlignCenter);
    m_pStripArea->setCursor(HDRCursor::OpenHand);
    // With both bars off and the label the same fixed size as the area, the area never scrolls; it
    // serves only as the mouse surface.
    m_pStripArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStripArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStripArea->setFixedSize(m_iStripWidth, m_iStripHeight);
    // Tracking delivers moves with no button held, which the hover test depends on.
    m_pStripArea->setMouseTracking(true);
    layout->addWidget(m_pStripArea);
    connect(m_pStripArea, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pStripArea, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pStripArea, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pStripArea, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);

    m_pStripLabel = new historyviewQLabel(m_pStripArea);
    m_pStripLabel->setMouseTracking(true);
    // The label scales its pixmap to its fixed strip size.
    m_pStripLabel->setScaledContents(true);
    m_pStripLabel->setFixedSize(m_iStripWidth, m_iStripHeight);
    m_pStripArea->setWidget(m_pStripLabel);
}

float HDRHistoryView::StepFramePeriod(float measured)
{
    // Rounds up to the next step: a measured 20 ms gives 33.33 and anything from 65 ms gives 100.
    if (measured < 16.0f)
        return 16.66f;
    if (measured < 32.0f)
        return 33.33f;
    if (measured < 49.0f)
        return 50.0f;
    if (measured < 65.0f)
        return 66.66f;
    return 100.0f;
}

void HDRHistoryView::showEvent(QShowEvent* event)
{
    // Lists must be filled before the trial frames so they draw real pictures.
    resetData();
    // The frame period follows the measured render time of this machine.
    calcView();
    // The first call above is left out of the sum; it fills the picture cache for the starting
    // view. This call and the four in the loop make the five frames averaged.
    calcView();
    float sum = m_pStripLabel->m_fFrameMs;
    for (int i = 0; i < 4; ++i) {
        calcView();
        sum += m_pStripLabel->m_fFrameMs;
    }
    // Mean frame time with a 1.5 margin: five frames of 12 ms give 18, which StepFramePeriod turns
    // into a 33.33 ms period.
    const float measured = sum / 5.0f * 1.5f;
    m_fFramePeriod = StepFramePeriod(measured);
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::cout << "Synctime " << measured << " to " << m_fFramePeriod << std::endl;
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    // The interval is truncated to whole milliseconds, 33.33 becoming 33.
    m_pFrameTimer->start(int(m_fFramePeriod));
    // Focus goes to Exit so no navigation key lands in the search field.
    m_pExitButton->setFocus();
    HDRInfoDialog::showEvent(event);
}

// ---- Picture cache ----

int HDRHistoryView::GetImageCacheIndex(const QString& path) const
{
    // Linear search over all 500 keys, newest slot numbers first; -1 when the path is not cached.
    for (int slot = CACHE_SLOTS - 1; slot >= 0; --slot)
        if (m_CacheKeys[slot] == path)
            return slot;
    return -1;
}

int HDRHistoryView::AddImageToCache(const QString& path)
{
    const int found = GetImageCacheIndex(path);
    if (found >= 0)
        return found;
    // The first slot with an empty key is used while any is free.
    int slot = -1;
    for (int i = 0; i < CACHE_SLOTS && slot < 0; ++i)
        if (m_CacheKeys[i].isEmpty())
            slot = i;
    // With every slot taken, slots are overwritten in turn from the cursor, so the 501st distinct
    // picture replaces slot 0, the next slot 1, and so on.
    if (slot < 0) {
        slot = m_iCacheCursor;
        m_iCacheCursor = (m_iCacheCursor + 1) % CACHE_SLOTS;
    }
    // A picture that fails to load is stored as a null image under its key, so it is not read
    // again until the cache is cleared.
    m_CacheImages[slot] = loadPicture(path);
    m_CacheKeys[slot] = path;
    return slot;
}

void HDRHistoryView::ClearImageCache()
{
    // Only keys are cleared; old images stay in their slots until overwritten.
    for (QString& key : m_CacheKeys)
        key.clear();
    m_iCacheCursor = 0;
}

QString HDRHistoryView::PicturePath(const QString& entryFile)
{
    return CHistoryStore::ThumbnailFile(entryFile);
}

QString HDRHistoryView::ShortenCaption(const QString& caption, int stripWidth)
{
    // For a strip 1400 wide, captions up to 100 characters stay whole; longer ones keep 48
    // characters at each end around " ... ".
    if (caption.size() <= stripWidth / 14)
        return caption;
    const int n = RZ_imax(3, stripWidth / 28 - 2);
    return caption.left(n) + QStringLiteral(" ... ") + caption.right(n);
}

// ---- One frame ----

void HDRHistoryView::calcView()
{
    // The start time feeds m_fFrameMs at the end, which showEvent's measurement and the caption
    // fade read.
    const double start = RZ_UI_GetActualTime();
    const int W = m_iStripWidth;
    const int H = m_iStripHeight;
    uint32_t* pixels = nullptr;
    try {
        // The buffer only grows; if it cannot, nothing is drawn this frame but the position still
        // moves.
        m_FrameBuffer.tCreate(size_t(W) * size_t(H));
        pixels = m_FrameBuffer.GetData();
    } catch (const std::bad_alloc&) {
        pixels = nullptr;
    }
    const EList list = CurrentList();
    const float last = m_fLastIndex[list];
    if (m_pAutomaticButton->isChecked()) {
        // The target swings between the newest entry (phase 0 and 1) and the first (phase 0.5).
        m_fTarget[list] = last * (std::cos(2.0f * float(M_PI) * m_fAutomaticPhase) + 1.0f) / 2.0f;
        // The step shrinks with the list length so the glide speed per entry stays even: at 33.33
        // ms and ten entries (last 9) the phase grows by about 0.00086 per frame, about 38 s for a
        // full swing.
        m_fAutomaticPhase += (m_fFramePeriod / 30.0f * 0.007f) / std::max(1.0f, last);
        if (m_fAutomaticPhase > 1.0f)
            m_fAutomaticPhase -= 1.0f;
    }
    // Each frame closes a share of the gap to the target, 0.1 per 30 ms of period: at 33.33 ms a
    // position 0 with target 10 moves to about 1.11.
    m_fPosition[list] += (m_fPosition[list] - m_fTarget[list]) * m_fFramePeriod / 30.0f * -0.1f;
    m_fPosition[list] = RZ_clamp(m_fPosition[list], 0.0f, last);

    const QStringList entries = m_ShownEntries[list];
    const int count = entries.size();
    const float p = m_fPosition[list];
    QString hoveredKey;
    int hoveredIndex = -1;

    // The background fill has its top half in the first colour and its bottom half ramps linearly
    // toward the second, reaching it at the last row.
    if (pixels && W > 0 && H > 0) {
        const QRgb c1 = styleColour("STYLE_BACKGROUND");
        const QRgb c2 = styleColour("STYLE_BACKGROUND+6");
        const int half = H / 2;
        for (int y = 0; y < H; ++y) {
            int r = qRed(c1), g = qGreen(c1), b = qBlue(c1);
            if (y >= half && half > 0) {
                r += (y - half) * (qRed(c2) - qRed(c1)) / half;
                g += (y - half) * (qGreen(c2) - qGreen(c1)) / half;
                b += (y - half) * (qBlue(c2) - qBlue(c1)) / half;
            }
            const uint32_t colour = 0xFF000000u + uint32_t(r) * 65536u + uint32_t(g) * 256u + uint32_t(b);
            std::fill(pixels + size_t(y) * W, pixels + size_t(y + 1) * W, colour);
        }
        // The image paints straight into the frame buffer; the buffer must not change before the
        // pixmap is made below.
        QImage frame(reinterpret_cast<uchar*>(pixels), W, H, W * 4, QImage::Format_RGB32);
        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QPoint mouse = m_pStripArea->m_CurrentMousePos;
        const float frac = std::fmod(p, 1.0f);
        // Eleven pictures around the position are drawn, indices int(p) - 5 to int(p) + 5, those
        // outside the list skipped.
        for (int k = 0; k <= 10; ++k) {
            const int i = int(p) - 5 + k;
            const int j = k - 5;
            if (i < 0 || i >= count)
                continue;
            const int slot = AddImageToCache(PicturePath(entries[i]));
            if (slot < 0 || m_CacheImages[slot].isNull())
                continue;
            const QImage& picture = m_CacheImages[slot];
            // The offset from the centre in sixths of the strip width; subtracting the fraction
            // makes pictures glide smoothly between whole positions.
            const float u = (float(j) - frac) / 6.0f;
            const float E = u * float(W);
            // s equals 1 - 4u²: 1 at the centre, 0.75 at u = 0.25, 0 at half the width from the
            // centre and negative beyond, where scale clamps to 0.001 and the picture vanishes.
            const float s = 1.0f + E * E / (-0.5f * float(W) * 0.5f * float(W));
            const float cx = float(W) / 2.0f + E + 0.5f * E * s;
            // The baseline is lowest (0.65 H) at the centre and rises toward the sides, which
            // curves the row.
            const float by = 0.5f * float(H) + 0.15f * float(H) * s;
            const float a = float(picture.width()) / float(picture.height());
            // Leans the size by aspect: 4:3 gives 1, a 3:4 portrait about 1.15, kept within 0.5 to
            // 1.5.
            const float k1 = RZ_clamp(std::pow(1.3333334f / a, 0.25f), 0.5f, 1.5f);
            const float scale = RZ_clamp(float(W) / 3000.0f * 2.59f * k1 * s, 0.001f, 999.0f);
            const int sw = int(float(picture.width()) * scale);
            const int sh = int(float(picture.height()) * scale);
            const QImage scaled = sw > 0 && sh > 0
                                      ? picture.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                      : QImage();
            // 0.75 at the centre falling to 0.05 where s is 0; a hovered picture is drawn fully
            // opaque.
            float opacity = 0.75f - 0.7f * (1.0f - s);
            const int left = int(cx - float(sw) / 2.0f);
            const int right = int(cx + float(sw) / 2.0f);
            const int top = int(by - float(sh));
            // When rectangles overlap, the later picture in the loop wins the hover.
            if (left <= mouse.x() && mouse.x() < right && top <= mouse.y() && mouse.y() < int(by)) {
                hoveredKey = entries[i];
                hoveredIndex = i;
                opacity = 1.0f;
            }
            if (scaled.isNull())
                continue;
            painter.setOpacity(opacity);
            painter.drawImage(left, top, scaled);
            // A faint reflection at half height is drawn 40·s pixels below the baseline, flipped
            // top to bottom.
            painter.setOpacity(0.09f - 0.085f * (1.0f - s));
            const int mh = int(float(sh) * 0.5f);
            if (mh > 0)
                painter.drawImage(left, int(by + 40.0f * s),
                                  scaled.scaled(sw, mh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                      .mirrored(false, true));
        }
        painter.setOpacity(1.0);

        // Without a hovered entry the caption is reset, so the next hovered entry fades in from
        // zero.
        if (hoveredIndex >= 0 && hoveredIndex < count)
            DrawDetails(painter, entries[hoveredIndex], hoveredIndex, count);
        else {
            m_strCaption.clear();
            m_fCaptionOpacity = 0.0f;
        }

        if (count < 1) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.setFont(detailFont(24));
            painter.setPen(QColor(255, 255, 255, 240));
            painter.drawText(QRect(0, int(0.45f * float(H)), W, int(0.1f * float(H))), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
        }

        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setBrush(QColor(255, 255, 255, 240));
        painter.setPen(QColor(255, 255, 255, 240));
        const int yb = int(0.98f * float(H));
        painter.setOpacity(0.5);
        painter.drawLine(0, yb, W, yb);
        painter.setOpacity(1.0);
        if (count > 1) {
            // The knob marks the position along the bar: width 1400, eleven entries and position 5
            // put it at 694.
            const int knob = int(float(W - 11) * p / float(count - 1));
            painter.drawEllipse(QRect(QPoint(knob + 1, yb - 3), QPoint(knob + 6, yb + 2)));
        }
        // The stored band, 10 px above the bar area to 10 px below the strip, is what mousePressed
        // tests.
        m_iScrubX0 = 0;
        m_iScrubY0 = int(0.96f * float(H)) - 10;
        m_iScrubX1 = W;
        m_iScrubY1 = H + 10;
        painter.end();
        // Made only after painter.end, so the pixmap holds the finished frame.
        HDRPixmapCreator creator(&frame);
        m_pStripLabel->setPixmap(creator.m_Pixmap);
    }
    // Empty when nothing is under the mouse, so a double-click then chooses nothing.
    m_strHoveredEntry = hoveredKey;
    m_pStripLabel->m_fFrameMs = float(RZ_UI_CalcTimeDifference(start));
}

QString HDRHistoryView::EntryCaption(const QString& entry) const
{
    // A project entry shows its project path; otherwise the first image path, with " (+4)" for
    // five images.
    QString caption = CHistoryStore::EntryProjectPath(entry);
    if (caption.isEmpty()) {
        const QStringList paths = CHistoryStore::EntryFilePaths(entry);
        caption = paths.isEmpty() ? QString() : paths.first();
        const int images = CHistoryStore::EntryImages(entry);
        if (images > 1)
            caption += QStringLiteral(" (+%1)").arg(images - 1);
    }
    return ShortenCaption(caption, m_iStripWidth);
}

QVector<QPair<float, QString>> HDRHistoryView::DetailLines(const QString& entry, int index, int count) const
{
    QVector<QPair<float, QString>> lines;
    // Each line's first value is its top as a fraction of the strip height.
    lines.append({0.03f, tr("Eintrag") + QStringLiteral(" %1 / %2").arg(index + 1).arg(count)});
    lines.append({0.08f, EntryCaption(entry)});
    const int width = CHistoryStore::EntryWidth(entry);
    const int height = CHistoryStore::EntryHeight(entry);
    if (width > 0 && height > 0)
        lines.append({0.13f, tr("Auflösung") + QStringLiteral(": %1 x %2 ").arg(width).arg(height) +
                                 QStringLiteral(" - %1 ").arg(double(width) * double(height) / 1000000.0, 0, 'f', 2) +
                                 tr("Megapixel")});
    const int images = CHistoryStore::EntryImages(entry);
    if (images > 1)
        lines.append({0.18f, tr("Focus-Stack mit %1 Bildern").arg(images)});
    const QString camera = CHistoryStore::EntryCameraData(entry);
    if (!camera.isEmpty() && !camera.contains(QStringLiteral("unknown"), Qt::CaseInsensitive))
        lines.append({0.85f, tr("Kameradaten") + QStringLiteral(": ") + camera});
    lines.append({0.9f, tr("Hinzugefügt") + QStringLiteral(": ") + CHistoryStore::EntryTimeDate(entry)});
    return lines;
}

void HDRHistoryView::DrawDetails(QPainter& painter, const QString& entry, int index, int count)
{
    const int W = m_iStripWidth;
    const int H = m_iStripHeight;
    const QVector<QPair<float, QString>> lines = DetailLines(entry, index, count);
    const QString& caption = lines[1].second;
    if (caption == m_strCaption) {
        // The same caption fades in at 0.005 per millisecond of frame time: at 33 ms a frame,
        // about seven frames to full; a new caption restarts at 0.
        m_fCaptionOpacity = RZ_clamp(m_fCaptionOpacity + 0.005f * m_pStripLabel->m_fFrameMs, 0.0f, 1.0f);
    } else {
        m_strCaption = caption;
        m_fCaptionOpacity = 0.0f;
    }
    painter.setOpacity(m_fCaptionOpacity);
    // Font size grows with the strip: 1440 wide gives 18 points.
    painter.setFont(detailFont(W / 240 + 12));
    painter.setPen(QColor(255, 255, 255, 240));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Plain text, whatever characters the paths hold.
    for (const auto& line : lines)
        painter.drawText(QRect(0, int(line.first * float(H)), W, int(0.05f * float(H))), Qt::AlignCenter,
                         line.second);
    painter.setOpacity(1.0);
}

// ---- Navigation ----

void HDRHistoryView::MoveTarget(float target, bool clamp)
{
    m_fTarget[CurrentList()] = target;
    if (clamp)
        ClampTargets();
}

void HDRHistoryView::toNext()
{
    // Steps to the next whole entry: a target 3.6 becomes 4.
    MoveTarget(std::trunc(m_fTarget[CurrentList()] + 1.0f), true);
}

void HDRHistoryView::toPrev()
{
    // A whole target 4 becomes trunc(3.49) = 3, a target 3.6 becomes 3; at 0 the clamp keeps 0.
    MoveTarget(std::trunc(m_fTarget[CurrentList()] - 0.51f), true);
}

void HDRHistoryView::nextPage()
{
    MoveTarget(std::trunc(m_fTarget[CurrentList()] + 3.0f), true);
}

void HDRHistoryView::previousPage()
{
    // From a whole target 4 this gives trunc(1.49) = 1, three entries back, matching nextPage's
    // three forward.
    MoveTarget(std::trunc(m_fTarget[CurrentList()] - 2.51f), true);
}

void HDRHistoryView::toStart()
{
    // No clamp: 0 and the last index are the range's own ends.
    MoveTarget(0.0f, false);
}

void HDRHistoryView::toEnd()
{
    MoveTarget(m_fLastIndex[CurrentList()], false);
}

void HDRHistoryView::cursorDrag(qint32 dx, qint32)
{
    m_pAutomaticButton->setChecked(false);
    // 350 px of drag moves the target 1.5 entries.
    MoveTarget(m_fTarget[CurrentList()] + float(dx) / 350.0f * 1.5f, true);
}

void HDRHistoryView::mousePressed(qint32 x, qint32 y)
{
    // Only presses within the scrub band stored by the last frame move the target.
    if (y < m_iScrubY0 || y > m_iScrubY1)
        return;
    m_pAutomaticButton->setChecked(false);
    const int count = m_ShownEntries[CurrentList()].size();
    const float span = float(m_iScrubX1 - m_iScrubX0);
    // x as a fraction of the bar: halfway on a list of eleven entries gives target 5.
    const float at = span > 0.0f ? RZ_clamp(float(x - m_iScrubX0) / span, 0.0f, 1.0f) : 0.0f;
    MoveTarget(float(count - 1) * at, false);
}

// The wheel is received but moves nothing.
void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::doubleClick()
{
    // The entry hovered in the last drawn frame is chosen; close ends exec, and RunBrowser then
    // returns it.
    m_strChosenEntry = m_strHoveredEntry;
    if (m_strChosenEntry.isEmpty())
        return;
    m_pAutomaticButton->setChecked(false);
    close();
}

void HDRHistoryView::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("HistoryViewer"));
    // Names and handlers pair up by index, so both arrays must keep the same order.
    const char* const names[6] = {"previousPage", "nextPage", "toStart", "toEnd", "toPrev", "toNext"};
    void (HDRHistoryView::*const handlers[6])() = {&HDRHistoryView::previousPage, &HDRHistoryView::nextPage,
                                                &HDRHistoryView::toStart,      &HDRHistoryView::toEnd,
                                                &HDRHistoryView::toPrev,       &HDRHistoryView::toNext};
    for (int i = 0; i < 6; ++i) {
        m_pShortcuts[i] = helper->CreateShortcut(this, QString::fromLatin1(names[i]), CShortcutHelper::eNone);
        // Only shortcuts the helper actually made are connected.
        if (m_pShortcuts[i])
            connect(m_pShortcuts[i], &QShortcut::activated, this, handlers[i]);
    }
}
