/*
 * Shows up to kMaxTiles algorithm variants as a zoomable, pannable grid of tiles and lets the user
 * pick one. The view area turns mouse input into drag, wheel, click and double-click signals that
 * change target zoom, centre and reference. A timer started in showEvent calls calcView at an
 * interval chosen from the measured frame cost. Each call eases the shown values toward the
 * targets, redraws every tile into m_Frame and puts the frame on the label. Per-tile weights
 * encode present, flagged and absent states. Picture buffers belong to the caller:
 * SetImageBufferPointer stores them and done clears them.
 */
#include "gui/windows/hdralgorithmbrowser.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/RZ_settings.h"
#include "engine/core/RZ_system.h"
#include "gui/kit/hdrcursor.h"
#include "gui/kit/shortcutshelper.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"

namespace {

// Passed as the group argument of ReplaceStyleSheetCodes when reading colours.
constexpr int kAllStyleGroups = 2147483647;

// One row of a grid table: counts up to `upTo` visible tiles use columns x rows.
struct SGridRow {
    int upTo;
    int columns;
    int rows;
};

// Rows are sorted by upTo. GridFor takes the first row whose upTo reaches the visible count, so 13
// tiles use the 15 row: 5 x 3.
constexpr SGridRow kLandscapeGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},    {15, 5, 3},
    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},    {40, 8, 5},    {45, 9, 5},
    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},   {72, 12, 6},   {84, 12, 7},   {98, 14, 7},
    {105, 15, 7},  {120, 15, 8},  {128, 16, 8},  {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {181, 19, 9},
    {210, 21, 10}, {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12}, {338, 26, 13},
    {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16},
};

// Pictures taller than wide use this table, which has more columns per row: 13 tiles give 7 x 2
// here against 5 x 3 in landscape.
constexpr SGridRow kPortraitGrid[] = {
    {1, 1, 1},     {2, 2, 1},     {3, 3, 1},     {4, 4, 1},     {8, 4, 2},     {10, 5, 2},   {12, 6, 2},   {14, 7, 2},
    {21, 7, 3},    {24, 8, 3},    {27, 9, 3},    {30, 10, 3},   {40, 10, 4},   {48, 12, 4},  {56, 14, 4},  {60, 15, 4},
    {75, 15, 5},   {80, 16, 5},   {90, 18, 5},   {120, 20, 6},  {175, 25, 7},  {200, 25, 8}, {270, 30, 9}, {315, 35, 9},
    {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12}, {512, 42, 13},
};

// Weight 100 means present. From 25 up to just below 100 means flagged for removal. At or below
// 0.5 the tile is absent and takes no grid cell. Opacity is weight / 100.
constexpr float kPresent = 100.0f;
constexpr float kFlaggedFloor = 25.0f;
constexpr float kAbsent = 0.5f;

// A weight counts as flagged while it lies between kFlaggedFloor and just below kPresent.
bool IsFlagged(float weight) { return weight >= kFlaggedFloor && weight < kPresent; }

// Moves a relative view centre by step, kept between the first and the last cell centre.
void MoveCentre(float* centre, float step, float margin) { *centre = qBound(margin, *centre + step, 1.0f - margin); }

// Draws an 8-bit RGB picture scaled (nearest pixel) into target of the 32-bit frame with
// the opacity, mixed with what the frame holds (Source composition). Only the part inside the
// frame is touched; the cost follows the drawn area, not the picture's size.
void DrawScaled(QImage* frame, const unsigned char* picture, int width, int height, const QRect& target,
                float opacity)
{
    const QRect clip = target.intersected(frame->rect());
    if (clip.isEmpty())
        return;
    // Maps opacity to 0..256. At 1.0 the value is 256 and pixels are copied directly; lower values
    // blend with >> 8, so 0.5 gives 128, an even mix.
    const int alpha = std::clamp(int(opacity * 256.0f + 0.5f), 0, 256);
    std::vector<int> columns(size_t(clip.width()));
    // Source byte offsets are computed once per column: picture column (x - target.left) * width /
    // target.width, times 3 bytes. The 64-bit product keeps large pictures from overflowing int.
    for (int x = clip.left(); x <= clip.right(); ++x)
        columns[size_t(x - clip.left())] = int(qint64(x - target.left()) * width / target.width()) * 3;
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        // Each frame row maps to one picture row the same way, so the nearest pixel is taken in
        // both directions.
        const qint64 row = qint64(y - target.top()) * height / target.height();
        const unsigned char* source = picture + row * width * 3;
        QRgb* out = reinterpret_cast<QRgb*>(frame->scanLine(y)) + clip.left();
        for (size_t k = 0; k < columns.size(); ++k) {
            const unsigned char* p = source + columns[k];
            if (alpha == 256) {
                out[k] = qRgb(p[0], p[1], p[2]);
                continue;
            }
            // Blends each channel with the frame's current pixel, weighted by alpha and 256 -
            // alpha.
            const QRgb d = out[k];
            out[k] = qRgb((p[0] * alpha + qRed(d) * (256 - alpha)) >> 8, (p[1] * alpha + qGreen(d) * (256 - alpha)) >> 8,
                          (p[2] * alpha + qBlue(d) * (256 - alpha)) >> 8);
        }
    }
}

// A style colour code read as a hexadecimal RGB number.
bool StyleColour(const char* code, QRgb* colour)
{
    bool ok = false;
    // Reads the code's replacement text as hexadecimal RGB. If it does not parse, the function
    // returns false and leaves colour unchanged.
    const uint value = ReplaceStyleSheetCodes(QLatin1String(code), kAllStyleGroups).trimmed().toUInt(&ok, 16);
    if (ok)
        *colour = qRgb(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
    return ok;
}

} // namespace

// ---- View ------------------------------------------------------------------------------------

algorithmviewQScrollArea::algorithmviewQScrollArea(QWidget* parent) : QScrollArea(parent) {}

void algorithmviewQScrollArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        // The press point is recorded only when a drag starts, so the click test on release
        // measures from the first press.
        m_LastPos = pos;
        if (!m_bDragging) {
            m_PressPos = pos;
            m_bDragging = true;
        }
    } else if (event->button() == Qt::RightButton) {
        // A held right button turns on compare mode. calcView reads it to show the reference
        // picture inside the hovered tile.
        m_bCompare = true;
    }
}

void algorithmviewQScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    // calcView also reads this pointer position for its hover test.
    m_CurrentPos = event->position().toPoint();
    if (m_bDragging)
        emit cursorDrag(m_LastPos.x() - m_CurrentPos.x(), m_LastPos.y() - m_CurrentPos.y());
    m_LastPos = m_CurrentPos;
}

void algorithmviewQScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
        // A release within 4 pixels of the press in both directions counts as a click, which sets
        // the reference.
        if (std::abs(pos.x() - m_PressPos.x()) <= 4 && std::abs(pos.y() - m_PressPos.y()) <= 4)
            emit mouseReferenceReleased(pos.x(), pos.y());
    } else if (event->button() == Qt::RightButton) {
        m_bCompare = false;
    }
}

void algorithmviewQScrollArea::wheelEvent(QWheelEvent* event)
{
    // The wheel is ignored while the left button is held, so zooming and dragging never mix.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void algorithmviewQScrollArea::mouseDoubleClickEvent(QMouseEvent* /*event*/) { emit doubleClick(); }

algorithmviewQLabel::algorithmviewQLabel(QWidget* parent) : QLabel(parent) {}

void algorithmviewQLabel::paintEvent(QPaintEvent* /*event*/)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Source composition replaces the label's contents with the frame, scaled to the label
    // rectangle.
    painter.drawPixmap(rect(), shown);
}

// ---- Browser ---------------------------------------------------------------------------------

QSize HDRAlgorithmBrowser::GridFor(int visible, bool portrait)
{
    const SGridRow* begin = portrait ? std::begin(kPortraitGrid) : std::begin(kLandscapeGrid);
    const SGridRow* end = portrait ? std::end(kPortraitGrid) : std::end(kLandscapeGrid);
    for (const SGridRow* row = begin; row != end; ++row)
        if (visible <= row->upTo)
            return QSize(row->columns, row->rows);
    // More visible tiles than the last row covers fall back to the last row's grid.
    return QSize((end - 1)->columns, (end - 1)->rows);
}

float HDRAlgorithmBrowser::FrameIntervalFor(double t)
{
    // Maps the measured cost t to a timer interval in milliseconds: below 16 gives 16.66, 40 gives
    // 50, and anything from 65 on gives 100.
    if (t < 16.0)
        return 16.66f;
    if (t < 32.0)
        return 33.33f;
    if (t < 49.0)
        return 50.0f;
    if (t < 65.0)
        return 66.66f;
    return 100.0f;
}

QSize HDRAlgorithmBrowser::ViewSizeFor(QSize screen)
{
    // Starts at 0.9 of the screen width with a 2:1 view, so a 1920-wide screen starts near 1728 x
    // 864. While the height still reaches the screen height, the factor shrinks by 0.05, at most
    // 17 times.
    float f = 0.9f;
    int width = int(f * float(screen.width()));
    int height = int(f * float(screen.width()) * 0.5f);
    for (int round = 0; round < 17 && height >= screen.height(); ++round) {
        f -= 0.05f;
        width = int(f * float(screen.width()));
        height = int(f * float(screen.width()) * 0.5f);
    }
    // Never returns a zero-sized view.
    return QSize(std::max(1, width), std::max(1, height));
}

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* parent, QSize screen) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Varianten-Browser"));
    if (!screen.isValid()) {
        const QScreen* primary = QGuiApplication::primaryScreen();
        // Without a valid size and without a primary screen, the browser sizes itself for 1280 x
        // 720.
        screen = primary ? primary->geometry().size() : QSize(1280, 720);
    }
    const QSize view = ViewSizeFor(screen);
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    // Every tile starts absent until SetImageAmount marks the first n as present.
    for (float& weight : m_fWeights)
        weight = kAbsent;
    // Tiles start at 5% of their size and grow in over the first frames.
    std::fill(std::begin(m_fAppearFactors), std::end(m_fAppearFactors), 0.05f);

    QVBoxLayout* layout = new QVBoxLayout();
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainLayout()->addLayout(layout);

    m_pViewArea = new algorithmviewQScrollArea(this);
    m_pViewArea->setAlignment(Qt::AlignCenter);
    m_pViewArea->setCursor(HDRCursor::OpenHand);
    m_pViewArea->setFrameShape(QFrame::NoFrame);
    // Scroll bars are off and the label matches the area's size, so the area never scrolls.
    // Panning and zooming happen by redrawing the frame.
    m_pViewArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    // Tracking delivers moves without a pressed button, which the hover test needs.
    m_pViewArea->setMouseTracking(true);
    m_pViewArea->viewport()->setMouseTracking(true);
    m_pViewLabel = new algorithmviewQLabel();
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setMouseTracking(true);
    m_pViewArea->setWidget(m_pViewLabel);
    layout->addWidget(m_pViewArea);

    QHBoxLayout* row = new QHBoxLayout();
    QLabel* hint = new QLabel(tr("Taste [Entf] zum Entfernen einer Variante"), this);
    row->addWidget(hint, 0, Qt::AlignBottom | Qt::AlignLeft);
    const auto button = [this, row](const QString& text, const QString& tip, Qt::Alignment alignment) {
        QPushButton* pushButton = new QPushButton(text, this);
        pushButton->setFixedSize(136, 34);
        pushButton->setToolTip(tip);
        // With autoDefault off, Return does not click these buttons.
        pushButton->setAutoDefault(false);
        row->addWidget(pushButton, 0, alignment);
        return pushButton;
    };
    m_pCompressButton =
        button(tr("Komprimieren"), tr("tooltip VariantenBrowser komprimieren"), Qt::AlignBottom | Qt::AlignRight);
    m_pResetButton =
        button(tr("Zurücksetzen"), tr("tooltip VariantenBrowser zurücksetzen"), Qt::AlignBottom | Qt::AlignLeft);
    m_pCloseButton =
        button(tr("Browser schließen"), tr("tooltip VariantenBrowser schließen"), Qt::AlignBottom | Qt::AlignRight);
    // calcView enables the compress button once any tile is flagged.
    m_pCompressButton->setEnabled(false);
    layout->addLayout(row);

    connect(m_pCompressButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::compressClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::resetClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRAlgorithmBrowser::exitClicked);
    connect(m_pViewArea, &algorithmviewQScrollArea::doubleClick, this, &HDRAlgorithmBrowser::doubleClick);
    connect(m_pViewArea, &algorithmviewQScrollArea::wheelZoom, this, &HDRAlgorithmBrowser::wheelZoom);
    connect(m_pViewArea, &algorithmviewQScrollArea::cursorDrag, this, &HDRAlgorithmBrowser::cursorDrag);
    connect(m_pViewArea, &algorithmviewQScrollArea::mouseReferenceReleased, this,
            &HDRAlgorithmBrowser::mouseReferenceReleased);
}

void HDRAlgorithmBrowser::CreateShortcuts(CShortcutHelper* helper)
{
    // Without a helper, no shortcuts are created.
    if (!helper)
        return;
    helper->SetCategory(QStringLiteral("HDRAlgorithmBrowser"));
    using Slot = void (HDRAlgorithmBrowser::*)();
    const struct {
        const char* name;
        Slot slot;
    } table[12] = {
        {"zoomIn", &HDRAlgorithmBrowser::shortcutZoomIn},     {"zoomOut", &HDRAlgorithmBrowser::shortcutZoomOut},
        {"moveLeft", &HDRAlgorithmBrowser::shortcutMoveLeft}, {"moveRight", &HDRAlgorithmBrowser::shortcutMoveRight},
        {"moveUp", &HDRAlgorithmBrowser::shortcutMoveUp},     {"moveDown", &HDRAlgorithmBrowser::shortcutMoveDown},
        {"toStart", &HDRAlgorithmBrowser::shortcutToStart},   {"toCenter", &HDRAlgorithmBrowser::shortcutToCenter},
        {"select", &HDRAlgorithmBrowser::shortcutSelect},     {"delete", &HDRAlgorithmBrowser::shortcutDelete},
        {"compress", &HDRAlgorithmBrowser::compressClicked},  {"reset", &HDRAlgorithmBrowser::resetClicked},
    };
    // Shortcuts from an earlier call are deleted first, so calling again rebinds without
    // duplicates. A null shortcut from the helper leaves that action unbound.
    for (int k = 0; k < 12; ++k) {
        delete m_pShortcuts[k];
        m_pShortcuts[k] = helper->CreateShortcut(this, QLatin1String(table[k].name), CShortcutHelper::eNone);
        if (m_pShortcuts[k])
            connect(m_pShortcuts[k], &QShortcut::activated, this, table[k].slot);
    }
}

void HDRAlgorithmBrowser::SetImageBufferPointer(const unsigned char* image, int i, int width, int height)
{
    // Indices outside 0..kMaxTiles-1 are ignored.
    if (i < 0 || i >= kMaxTiles)
        return;
    // A null picture clears the tile: it must never draw the previous run's freed
    // buffer.
    const bool usable = image && width > 0 && height > 0;
    m_pImages[i] = usable ? image : nullptr;
    m_iWidths[i] = usable ? width : 0;
    m_iHeights[i] = usable ? height : 0;
    // A new picture restarts the grow-in animation and drops the cached quarter-size copy built
    // from the old one.
    m_fAppearFactors[i] = 0.05f;
    m_Reduced[size_t(i)] = SReduced();
}

// On first use, builds a quarter-size copy by averaging each 4 x 4 block per channel, rounded by
// (sum + 8) / 16. Later calls return the cache until SetImageBufferPointer or done clears it.
// Pictures under 4 pixels on a side get an empty copy.
const HDRAlgorithmBrowser::SReduced& HDRAlgorithmBrowser::Reduced(int i)
{
    SReduced& reduced = m_Reduced[size_t(i)];
    // Trailing columns and rows beyond a multiple of 4 are left out: a width of 1001 gives 250.
    const int width = m_iWidths[i] / 4;
    const int height = m_iHeights[i] / 4;
    if (!reduced.rgb.empty() || width < 1 || height < 1)
        return reduced;
    reduced.rgb.resize(size_t(width) * size_t(height) * 3);
    reduced.width = width;
    reduced.height = height;
    const unsigned char* picture = m_pImages[i];
    const size_t stride = size_t(m_iWidths[i]) * 3;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy) {
                    const unsigned char* row = picture + size_t(4 * y + dy) * stride + size_t(4 * x) * 3 + c;
                    // Offsets 0, 3, 6 and 9 read the same channel of four neighbouring pixels in
                    // one row.
                    sum += row[0] + row[3] + row[6] + row[9];
                }
                reduced.rgb[(size_t(y) * width + x) * 3 + c] = (unsigned char)((sum + 8) / 16);
            }
    return reduced;
}

void HDRAlgorithmBrowser::SetImageAmount(int n)
{
    // The count is clamped to 0..kMaxTiles. Tiles below it become present and the rest absent,
    // which also undoes earlier flags.
    m_iTileCount = std::clamp(n, 0, kMaxTiles);
    for (int i = 0; i < kMaxTiles; ++i)
        m_fWeights[i] = i < m_iTileCount ? kPresent : kAbsent;
}

int HDRAlgorithmBrowser::GetVisibleImageAmount() const
{
    int visible = 0;
    // Flagged and fading tiles still count as visible until their weight falls to 0.5.
    for (int i = 0; i < m_iTileCount; ++i)
        if (m_fWeights[i] > kAbsent)
            ++visible;
    return visible;
}

void HDRAlgorithmBrowser::CloseControlled()
{
    // -2 marks a controlled close, distinct from -1, which means nothing was chosen.
    m_iSelectedIndex = -2;
    reject();
}

void HDRAlgorithmBrowser::showEvent(QShowEvent* event)
{
    // Hover, selection, compare mode, zoom and centre start fresh at every showing.
    m_iHoverIndex = -1;
    m_iSelectedIndex = -1;
    m_pViewArea->m_bCompare = false;
    m_fMaximumZoom = 2.2f;
    m_fTargetZoom = m_fShownZoom = 1.0f;
    m_fTargetCentreX = m_fTargetCentreY = m_fShownCentreX = m_fShownCentreY = 0.5f;

    // One untimed call warms up, then five calls are timed. Their mean times 1.5 sets the
    // interval: an average of 20 gives t = 30 and a 33.33 ms timer.
    calcView();
    double total = 0.0;
    for (int k = 0; k < 5; ++k) {
        const double start = RZ_UI_GetActualTime();
        calcView();
        total += RZ_UI_CalcTimeDifference(start);
    }
    const double t = 1.5 * total / 5.0;
    m_fFrameInterval = FrameIntervalFor(t);
    if (RZ_UI_GetShowExecuteKernelOutput())
        std::printf("Synctime %g to %g\n", t, double(m_fFrameInterval));

    // Any timer from an earlier showing is deleted before a new one is created.
    delete m_pFrameTimer;
    m_pFrameTimer = new QTimer(this);
    connect(m_pFrameTimer, &QTimer::timeout, this, &HDRAlgorithmBrowser::calcView);
    // The interval is truncated to whole milliseconds, so 16.66 becomes 16.
    m_pFrameTimer->start(int(m_fFrameInterval));
    HDRInfoDialog::showEvent(event);
}

void HDRAlgorithmBrowser::done(int result)
{
    // Deleting the timer first stops calcView before the picture pointers are cleared.
    delete m_pFrameTimer;
    m_pFrameTimer = nullptr;
    // The pictures are the caller's and may be freed once the run is over.
    std::fill(std::begin(m_pImages), std::end(m_pImages), nullptr);
    std::fill(std::begin(m_iWidths), std::end(m_iWidths), 0);
    std::fill(std::begin(m_iHeights), std::end(m_iHeights), 0);
    std::fill(m_Reduced.begin(), m_Reduced.end(), SReduced());
    HDRInfoDialog::done(result);
}

// ---- Buttons, view input and shortcuts --------------------------------------------------------

void HDRAlgorithmBrowser::compressClicked()
{
    // The shortcut can reach this slot while the button is disabled, hence the check.
    if (!m_pCompressButton->isEnabled())
        return;
    bool referenceGone = false;
    for (int i = 0; i < kMaxTiles; ++i)
        if (IsFlagged(m_fWeights[i])) {
            // Flagged tiles drop just below 25. From there calcView multiplies the weight by 0.9
            // each frame until it reaches 0.5 and the tile leaves the grid.
            m_fWeights[i] = 24.999f;
            referenceGone = referenceGone || i == m_iReferenceIndex;
        }
    // If the reference was compressed away, it moves to the first present tile. With none present,
    // it stays unchanged.
    if (referenceGone)
        for (int i = 0; i < m_iTileCount; ++i)
            if (m_fWeights[i] == kPresent) {
                m_iReferenceIndex = i;
                break;
            }
}

void HDRAlgorithmBrowser::resetClicked()
{
    // Every tile comes back, also those beyond the count (the grid walks only the
    // count).
    std::fill(std::begin(m_fWeights), std::end(m_fWeights), kPresent);
    // After the reset, zoom and centre also return to the start view.
    shortcutToStart();
}

void HDRAlgorithmBrowser::exitClicked() { reject(); }

void HDRAlgorithmBrowser::doubleClick()
{
    // Accepts only when the pointer was over a tile in the last frame; otherwise the dialog stays
    // open.
    m_iSelectedIndex = m_iHoverIndex;
    if (m_iSelectedIndex >= 0)
        accept();
}

void HDRAlgorithmBrowser::wheelZoom(int delta)
{
    // The step scales with the frame interval: one notch of 120 at 16.66 adds about 0.2. The
    // result is clamped between 1 and the current maximum zoom.
    m_fTargetZoom = qBound(1.0f, m_fTargetZoom + float(delta) * m_fFrameInterval * 0.0001f, m_fMaximumZoom);
}

void HDRAlgorithmBrowser::cursorDrag(int dx, int dy)
{
    // The centre moves opposite to dx in view fractions, divided by the shown zoom. Content
    // therefore follows the pointer pixel for pixel at any zoom.
    MoveCentre(&m_fTargetCentreX, -float(dx) / float(m_iViewWidth) / m_fShownZoom, m_fCentreMarginX);
    MoveCentre(&m_fTargetCentreY, -float(dy) / float(m_iViewHeight) / m_fShownZoom, m_fCentreMarginY);
}

void HDRAlgorithmBrowser::mouseReferenceReleased(int /*x*/, int /*y*/)
{
    // Clicking a tile makes it the reference; a click beside all tiles changes nothing.
    if (m_iHoverIndex >= 0)
        m_iReferenceIndex = m_iHoverIndex;
}

void HDRAlgorithmBrowser::ZoomStep(float sign)
{
    // The step is a fraction of the zoom range: with a maximum of 2.2 and at most 150 tiles, each
    // step is 0.6; with more tiles it is 0.3.
    const float step = m_iTileCount <= 150 ? 0.5f : 0.25f;
    m_fTargetZoom = qBound(1.0f, m_fTargetZoom + sign * (m_fMaximumZoom - 1.0f) * step, m_fMaximumZoom);
}

void HDRAlgorithmBrowser::shortcutZoomIn() { ZoomStep(1.0f); }

void HDRAlgorithmBrowser::shortcutZoomOut() { ZoomStep(-1.0f); }

void HDRAlgorithmBrowser::shortcutMoveLeft()
{
    // Moves by one cell width. Raising the centre shifts the tiles right, bringing those on the
    // left into view.
    MoveCentre(&m_fTargetCentreX, 1.0f / float(std::max(1, m_iColumns)), m_fCentreMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveRight()
{
    MoveCentre(&m_fTargetCentreX, -1.0f / float(std::max(1, m_iColumns)), m_fCentreMarginX);
}

void HDRAlgorithmBrowser::shortcutMoveUp()
{
    // Moves by one cell height; the same sign rule applies vertically.
    MoveCentre(&m_fTargetCentreY, 1.0f / float(std::max(1, m_iRows)), m_fCentreMarginY);
}

void HDRAlgorithmBrowser::shortcutMoveDown()
{
    MoveCentre(&m_fTargetCentreY, -1.0f / float(std::max(1, m_iRows)), m_fCentreMarginY);
}

void HDRAlgorithmBrowser::shortcutToStart()
{
    m_fTargetZoom = 1.0f;
    shortcutToCenter();
}

void HDRAlgorithmBrowser::shortcutToCenter() { m_fTargetCentreX = m_fTargetCentreY = 0.5f; }

void HDRAlgorithmBrowser::shortcutSelect() { doubleClick(); }

void HDRAlgorithmBrowser::shortcutDelete()
{
    // Acts on the tile under the pointer in the last frame.
    const int i = m_iHoverIndex;
    if (i < 0 || i >= kMaxTiles)
        return;
    int present = 0;
    for (int k = 0; k < m_iTileCount; ++k)
        if (m_fWeights[k] == kPresent)
            ++present;
    // Toggles between present and 99.999, just under 100, from which calcView fades the tile
    // toward 25. When only one tile is present, flagging is refused, but a flagged or fading tile
    // can still be restored.
    if (present > 1)
        m_fWeights[i] = m_fWeights[i] == kPresent ? 99.999f : kPresent;
    else if (m_fWeights[i] < kPresent)
        m_fWeights[i] = kPresent; // the last present tile cannot be flagged
}

// ---- One frame ---------------------------------------------------------------------------------

void HDRAlgorithmBrowser::DrawName(QPainter& painter, int i, bool hovered, bool showsReference, float x, float y,
                                   int tw, int th)
{
    // In compare mode, the hovered tile shows the reference picture and takes its name too.
    const int index = showsReference ? m_iReferenceIndex : i;
    if (index < 0 || index >= m_TileNames.size())
        return; // a missing name draws nothing
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    // The size is W / 240 plus up to 12 points (14 when hovered), capped by tile width / 70. With
    // W = 1728 and a 350-pixel tile: 7.2 + 5 = 12.
    const float addition = std::min(hovered ? 14.0f : 12.0f, float(tw) / 70.0f);
    const int pointSize = std::max(1, int(float(W) / 240.0f + addition));
    // The laid-out name is kept per tile: laying out 512 names each frame would cost more
    // than drawing the pictures.
    SNameText& cached = m_NameTexts[size_t(index)];
    const QString& name = m_TileNames[index];
    // The layout is rebuilt only when the point size or the text changes.
    if (cached.pointSize != pointSize || cached.text != name) {
        cached.pointSize = pointSize;
        cached.text = name;
        cached.font = QApplication::font();
        cached.font.setPointSize(pointSize);
        cached.font.setStyleStrategy(QFont::NoAntialias);
        cached.staticText.setText(name);
        cached.staticText.setTextFormat(Qt::PlainText);
        cached.staticText.prepare(QTransform(), cached.font);
    }
    painter.setFont(cached.font);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Centred in a box of 0.8 W by 0.1 H above the picture's centre.
    const QRect box(int(x) - int(0.4f * float(W)), int(y - 0.45f * float(th)) - int(0.05f * float(H)),
                    int(0.8f * float(W)), int(0.1f * float(H)));
    const QSizeF size = cached.staticText.size();
    const QPointF at(box.center().x() + 1 - size.width() / 2.0, box.center().y() + 1 - size.height() / 2.0);
    // A dark copy offset by 2 pixels is drawn first as a shadow under the text.
    painter.setPen(QColor(16, 16, 16));
    painter.drawStaticText(at + QPointF(2, 2), cached.staticText);
    // Green marks the shown reference, white the hovered tile, grey the others.
    painter.setPen(showsReference ? QColor(128, 255, 128) : hovered ? QColor(Qt::white) : QColor(176, 176, 176));
    painter.drawStaticText(at, cached.staticText);
}

void HDRAlgorithmBrowser::calcView()
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    // Each frame closes a share of the gap proportional to the interval: at 16.66 the zoom moves
    // about 17% of the way and the centre about 27%.
    m_fShownZoom += (m_fTargetZoom - m_fShownZoom) * m_fFrameInterval * 0.01f;
    m_fShownCentreX += (m_fTargetCentreX - m_fShownCentreX) * m_fFrameInterval * 0.016f;
    m_fShownCentreY += (m_fTargetCentreY - m_fShownCentreY) * m_fFrameInterval * 0.016f;

    // The frame buffer is reallocated only when the view size changes.
    if (m_Frame.size() != QSize(W, H))
        m_Frame = QImage(W, H, QImage::Format_RGB32);
    if (m_Frame.isNull())
        return; // no memory for this frame: the view still moves, the tiles wait

    QRgb background = qRgb(46, 46, 46);
    QRgb border = qRgb(46, 46, 46);
    // Colours are read from style codes each frame. If either lookup fails, the background falls
    // back to 46, 46, 46.
    if (!StyleColour("STYLE_BORDERCOLOR", &border) || !StyleColour("STYLE_BACKGROUND+1", &background))
        background = qRgb(46, 46, 46);
    m_Frame.fill(background);

    // The first tile with a picture decides the orientation.
    bool portrait = false;
    for (int i = 0; i < m_iTileCount; ++i)
        if (m_pImages[i]) {
            portrait = m_iWidths[i] < m_iHeights[i];
            break;
        }
    // The grid is sized by visible tiles only, so absent tiles free their cells.
    const QSize grid = GridFor(GetVisibleImageAmount(), portrait);
    m_iColumns = grid.width();
    m_iRows = grid.height();
    // A margin of half a cell keeps the centre between the first and last cell centres.
    m_fCentreMarginX = 0.5f / float(std::max(1, m_iColumns));
    m_fCentreMarginY = 0.5f / float(std::max(1, m_iRows));

    // The reference can be shown only when it is in range and has a picture.
    const bool referenceUsable =
        m_iReferenceIndex >= 0 && m_iReferenceIndex < m_iTileCount && m_pImages[m_iReferenceIndex];
    const int cellWidth = W / m_iColumns;
    const int cellHeight = H / m_iRows;
    // The size of the tile drawn last, for the placeholders; before any tile a cell's share.
    int lastWidth = int(float(cellWidth) * 0.95f * m_fShownZoom);
    int lastHeight = int(float(cellHeight) * 0.95f * m_fShownZoom);

    QPainter painter(&m_Frame);
    int hoverCandidate = -1;
    const QPoint pointer = m_pViewArea->m_CurrentPos;
    int k = 0;
    for (int i = 0; i < m_iTileCount; ++i) {
        float& weight = m_fWeights[i];
        if (weight <= kAbsent)
            continue;
        // k counts only drawn tiles, so absent tiles leave no gap in the grid.
        const int column = k % m_iColumns;
        const int row = k / m_iColumns;
        ++k;
        // A flagged weight closes 10% of its distance to 25 each frame, so it fades toward opacity
        // 0.25 but never reaches 25. It stays flagged until compress.
        if (weight >= kFlaggedFloor && weight < kPresent)
            weight = kFlaggedFloor + 0.9f * (weight - kFlaggedFloor);
        if (weight < kFlaggedFloor)
            weight *= 0.9f;
        const float opacity = weight / 100.0f;
        // The grid point at fraction 1 - centre lands on the view centre, and zoom scales
        // distances from there. At centre 0.5 and zoom 1, each cell sits at its plain grid
        // position.
        const float x =
            float(W) * (0.5f + m_fShownZoom * ((float(column) + 0.5f) / float(m_iColumns) - (1.0f - m_fShownCentreX)));
        const float y =
            float(H) * (0.5f + m_fShownZoom * ((float(row) + 0.5f) / float(m_iRows) - (1.0f - m_fShownCentreY)));

        // A tile without a picture is drawn as a faint box with a border.
        if (!m_pImages[i]) {
            const QRect cell(int(x - float(lastWidth) / 2.0f), int(y - float(lastHeight) / 2.0f), lastWidth,
                             lastHeight);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(0.1);
            painter.fillRect(cell, Qt::black);
            painter.setOpacity(1.0);
            painter.setPen(QPen(QColor(border), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            continue;
        }
        const float imageWidth = float(m_iWidths[i]);
        const float imageHeight = float(m_iHeights[i]);
        // fit is the scale that fits the picture into a cell. The maximum zoom is set so the
        // picture reaches 1:1 there; each tile overwrites it, so the last drawn picture decides.
        const float fit = std::min(float(cellHeight) / imageHeight, float(cellWidth) / imageWidth);
        m_fMaximumZoom = 1.0f / (fit * 0.95f);
        // Never enlarges a picture beyond its own pixels.
        const float scale = std::clamp(fit * 0.95f * m_fShownZoom, 0.0f, 1.0f);
        // Growth is faster for earlier tiles, because (count - i) / count is raised to 0.2. Tile 0
        // grows fastest, so tiles appear in order.
        const float growth =
            0.002f * m_fFrameInterval * 1.5f * std::pow(float(m_iTileCount - i) / float(m_iTileCount), 0.2f);
        m_fAppearFactors[i] = std::clamp(m_fAppearFactors[i] + growth, 0.05f, 1.0f);
        const int tw = int(imageWidth * scale * m_fAppearFactors[i]);
        const int th = int(imageHeight * scale * m_fAppearFactors[i]);
        lastWidth = tw;
        lastHeight = th;
        const int left = int(x - float(tw) / 2.0f);
        const int top = int(y - float(th) / 2.0f);
        const int right = int(x + float(tw) / 2.0f);
        const int bottom = int(y + float(th) / 2.0f);
        // The hover test runs before culling, and a later tile under the pointer replaces an
        // earlier one.
        if (left <= pointer.x() && pointer.x() < right && top <= pointer.y() && pointer.y() < bottom)
            hoverCandidate = i;
        // Tiles entirely outside the view are skipped after the hover test.
        if (right < 0 || left > W || bottom < 0 || top > H)
            continue;

        const QRect target(left, top, tw, th);
        // Holding the right button over a tile other than the reference shows the reference
        // picture in its place.
        const bool showsReference =
            m_pViewArea->m_bCompare && i == m_iHoverIndex && m_iReferenceIndex != i && referenceUsable;
        const int shown = showsReference ? m_iReferenceIndex : i;
        // Drawn at a quarter or less of its size, a tile is sampled from the reduced copy.
        const SReduced* reduced =
            tw * 4 <= m_iWidths[shown] && th * 4 <= m_iHeights[shown] ? &Reduced(shown) : nullptr;
        if (reduced && !reduced->rgb.empty())
            DrawScaled(&m_Frame, reduced->rgb.data(), reduced->width, reduced->height, target, opacity);
        else
            DrawScaled(&m_Frame, m_pImages[shown], m_iWidths[shown], m_iHeights[shown], target, opacity);

        // The reference tile gets a dashed green frame 4 pixels outside it.
        if (i == m_iReferenceIndex) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(0.5);
            painter.setPen(QPen(QColor(128, 255, 128), 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target.adjusted(-4, -4, 4, 4));
        }
        const bool hovered = i == hoverCandidate;
        if (hovered) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(0.75);
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(target.adjusted(1, 1, -1, -1));
        }
        painter.setOpacity(opacity);
        DrawName(painter, i, hovered, showsReference, x, y, tw, th);
    }
    painter.end();

    // Hover is updated after the loop, so compare mode and deletion use the tile found in the last
    // frame.
    m_iHoverIndex = hoverCandidate;
    // The label keeps its previous pixmap when conversion yields none.
    HDRPixmapCreator creator(&m_Frame);
    if (!creator.m_Pixmap.isNull())
        m_pViewLabel->setPixmap(creator.m_Pixmap);
    bool flagged = false;
    for (int i = 0; i < kMaxTiles && !flagged; ++i)
        flagged = IsFlagged(m_fWeights[i]);
    // The button follows whether any tile is still flagged, counting tiles beyond the current
    // count too.
    m_pCompressButton->setEnabled(flagged);
}
