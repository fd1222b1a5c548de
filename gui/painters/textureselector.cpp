/*
 * Builds a fixed 5 x 10 grid of hidden buttons once, then on each Show sizes the 17 layouts for
 * the screen area, picks the one for the slider's range and runs the dialog modally. On showing,
 * each visible button gets a thumbnail rendered by the engine preview and the slot number as its
 * button-group id. Pressing a button sends that id to OnTextureSelected, which stores it and
 * closes. SetupGrids must run before SetParameters, because the layout choice reads the layouts
 * sized for the current area.
 */
#include "gui/painters/textureselector.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/preview/RZ_textureview.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/hdrslider.h"
#include "kit/helpermath.h"
#include "runtime/hdrpixmapcreator.h"
#include "runtime/stylesheetcodes.h"

namespace {

// Columns and rows of the 17 layouts, smallest capacity first.
constexpr int kLayoutTable[CTextureSelector::kLayouts][2] = {
    {3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3}, {5, 3}, {6, 3}, {7, 3},
    {6, 4}, {7, 4}, {6, 5}, {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};
// Pixels on each side of a thumbnail; Set subtracts it twice from each cell's width and height.
constexpr int kFrame = 5;

// Without a primary screen, 1024 x 768 is assumed, which gives an area of 716 x 537.
QSize ScreenArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1024, 768);
    return QSize(int(0.7 * size.width()), int(0.7 * size.height()));
}

// Three square outlines around the thumbnail in use: two rings in the interface's
// selection colour (red when it does not read as a number), the third in dark grey.
void Outline(QImage& image)
{
    // The style code is parsed as hex and forced opaque; if it does not parse, red is used.
    bool ok = false;
    const QString code = ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR"), -1);
    const uint rgb = code.toUInt(&ok, 16);
    const QRgb select = ok ? (0xFF000000u | rgb) : qRgb(255, 0, 0);
    const int w = image.width(), h = image.height();
    // Rings stop once twice the ring index reaches the shorter side, so a 4 x 4 image gets only
    // two.
    for (int ring = 0; ring < 3 && ring * 2 < std::min(w, h); ++ring) {
        const QRgb colour = ring < 2 ? select : qRgb(46, 46, 46);
        for (int x = ring; x < w - ring; ++x) {
            image.setPixel(x, ring, colour);
            image.setPixel(x, h - 1 - ring, colour);
        }
        for (int y = ring; y < h - ring; ++y) {
            image.setPixel(ring, y, colour);
            image.setPixel(w - 1 - ring, y, colour);
        }
    }
}

}  // namespace

QSize (*CTextureSelector::s_ScreenSize)() = &ScreenArea;

void CTextureSelector::SGridData::Set(int columns, int rows, int frame, const QSize& area)
{
    // Resetting first means the early return below leaves a zero-capacity layout that GetGridIdx
    // never picks.
    Reset();
    columns = std::min(columns, kColumns);
    rows = std::min(rows, kRows);
    // Example: 716 x 537 with 4 x 3 and frame 5 gives cells of 169 x 169 (716 / 4 - 10 and 537 / 3
    // - 10), so the edge is 169.
    const int cw = std::max(area.width() / columns - 2 * frame, 0);
    const int ch = std::max(area.height() / rows - 2 * frame, 0);
    if (cw == 0 || ch == 0)
        return;
    iNumX = columns;
    iNumY = rows;
    iThumbnailSize = std::min(cw, ch);
    iFrameSize = frame;
}

CTextureSelector::CTextureSelector(QWidget* parent) : QDialog(parent)
{
    // Null first so the array holds no indeterminate pointers before CreateGrid fills every cell.
    for (auto& row : m_pButtons)
        Helper::ArrFill(row, nullptr);
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    auto* layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    CreateGrid(layout);
}

void CTextureSelector::CreateGrid(QVBoxLayout* layout)
{
    auto* grid = new QGridLayout();
    GUI::AdjustLayout(grid);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(grid);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto* button = new QPushButton(this);
            button->hide();
            button->setEnabled(false);
            m_pButtons[row][column] = button;
            grid->addWidget(button, row, column);
            // An id of -1 lets the group assign its own negative id, which OnTextureSelected
            // ignores.
            m_pButtonGroup->addButton(button, -1);
        }
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
}

void CTextureSelector::SetupGrids(const QSize& area)
{
    m_iAreaWidth = area.width();
    m_iAreaHeight = area.height();
    for (int i = 0; i < kLayouts; ++i)
        m_GridData[i].Set(kLayoutTable[i][0], kLayoutTable[i][1], kFrame, area);
}

unsigned int CTextureSelector::GetGridIdx(int count) const
{
    // Capacities run 3, 4, 6, 8, 10, 12, 15 and so on up to 50; a count of 10 picks index 4 (5 x
    // 2). Above 50, the last layout shows only the first 50 slots.
    for (unsigned int i = 0; i < unsigned(kLayouts); ++i)
        if (m_GridData[i].MaxThumbnails() >= count)
            return i;
    return kLayouts - 1;
}

const CTextureSelector::SGridData& CTextureSelector::GetGridData() const
{
    return m_GridData[std::min(m_uiGridIdx, unsigned(kLayouts - 1))];
}

bool CTextureSelector::ParameterValid() const
{
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iValue >= 0 && m_iCount > 0 && m_uiGridIdx < unsigned(kLayouts);
}

void CTextureSelector::SetParameters(int minimum, int maximum, int value)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    // Inclusive range: a minimum of 2 and a maximum of 11 give 10 slots.
    m_iCount = maximum - minimum + 1;
    m_iValue = value;
    m_uiGridIdx = GetGridIdx(m_iCount);
}

int CTextureSelector::Show(const HDRSlider* slider)
{
    if (!slider)
        return -1;
    return Show(slider->minimum(), slider->maximum(), slider->GetValueInt());
}

int CTextureSelector::Show(int minimum, int maximum, int value)
{
    SetupGrids(s_ScreenSize());
    SetParameters(minimum, maximum, value);
    // With an invalid range the dialog does not open, and the value passed in comes straight back.
    if (ParameterValid())
        exec();
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int id)
{
    if (id < 0)
        return;
    // The id is the slot number that SetThumbnails gave this button.
    m_iValue = id;
    accept();
}

void CTextureSelector::showEvent(QShowEvent* event)
{
    // Thumbnails are rebuilt on every show, because the range and value may have changed since the
    // last one.
    SetThumbnails();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void CTextureSelector::RemoveThumbnails()
{
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            QPushButton* button = m_pButtons[row][column];
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            // Back to an id of the group's own (negative): no slot.
            m_pButtonGroup->removeButton(button);
            m_pButtonGroup->addButton(button, -1);
        }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid())
        return;
    RemoveThumbnails();
    const SGridData& grid = GetGridData();
    const int edge = grid.iThumbnailSize;
    if (edge <= 0)
        return;
    // One unsigned int per pixel, matching the 4-byte ARGB32 stride used for the image below.
    m_Thumbnail.tCreate(size_t(edge) * size_t(edge));
    // Slots are numbered row by row, starting at the range minimum.
    int slot = m_iMinimum;
    for (int row = 0; row < grid.GetNumY(); ++row)
        for (int column = 0; column < grid.GetNumX(); ++column, ++slot) {
            QPushButton* button = m_pButtons[row][column];
            // Ten pixels larger than the icon, which is twice kFrame.
            button->setFixedSize(edge + 10, edge + 10);
            button->setIconSize(QSize(edge, edge));
            button->show();
            // Buttons past the maximum, or whose preview does not return 1, stay visible but empty
            // and disabled, keeping a negative id.
            if (slot > m_iMaximum || RZ_UI_previewTextureView(edge, edge, m_Thumbnail.GetData(), slot) != 1)
                continue;
            QImage image(reinterpret_cast<const uchar*>(m_Thumbnail.GetData()), edge, edge, edge * 4,
                         QImage::Format_ARGB32);
            // The copy detaches the image from m_Thumbnail, which the next slot overwrites.
            image = image.copy();
            if (slot == m_iValue)
                Outline(image);
            const HDRPixmapCreator pixmap(&image);
            button->setIcon(QIcon(pixmap.m_Pixmap));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, slot);
        }
    adjustSize();
    // Centres the resized dialog on the primary screen.
    QRect frame = frameGeometry();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}
