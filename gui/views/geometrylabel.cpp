/*
 * Implements the geometry canvas as a label that owns kGeometrySlots CGeometry objects, places the
 * picture's frames inside a margin of kMargin, asks the engine for a shaded view of the current
 * picture and hands mouse, leave and paint events to every slot in index order. Update drives the
 * chain: it checks the picture against the working size, gets the fitted rectangle from the
 * engine, places both frames, updates each slot, gathers the slots' display floats and renders
 * under the launch guard into m_ViewBuffer, which becomes the label's pixmap. The selection
 * operations deselect every slot before selecting one.
 */
#include "gui/views/geometrylabel.h"

#include "engine/core/RZ_launchguard.h"
#include "engine/preview/RZ_geometryview.h"
#include "gui/painters/geometrypainter.h"
#include "gui/painters/geometryhandover.h"
#include "gui/painters/geometryslot.h"
#include "gui/kit/GUI_draw.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace
{

// The gap on each side between the contents rectangle and the view; PlaceFrames, Update and
// paintEvent all use it, so the rendered view, the frames and the painted pixmap line up.
constexpr int kMargin = GeometryRules::kFRAME_MARGIN;

}  // namespace

CGeometryLabel::CGeometryLabel(CGeometryPainter* window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    // Reset below sets it to (0, 0); either way Update renders nothing until SetWorkingSize gives
    // a positive size.
    m_WorkingSize = QSize(-1, -1);
    for (unsigned i = 0; i < unsigned(kGeometrySlots); ++i) {
        // Each slot is created with this label and its index; the destructor deletes all of them.
        m_pSlots[i] = new CGeometry(this, i);
        // Without a window the slots still work, but their signals reach nobody.
        if (m_pWindow) {
            connect(m_pSlots[i], &CGeometry::SigUpdateGeometry, m_pWindow, &CGeometryPainter::OnUpdateGeometry);
            connect(m_pSlots[i], &CGeometry::SigSelectionChanged, m_pWindow, &CGeometryPainter::OnSelectionChanged);
        }
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Tracking delivers move events with no button pressed, which the slots need to follow the
    // mouse between clicks.
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry* slot : m_pSlots)
        delete slot;
}

void CGeometryLabel::Reset()
{
    m_fBlinkPhase = 0.0f;
    m_WorkingSize = QSize(0, 0);
    m_Frame.Clr();
    m_ImageFrame.Clr();
    for (CGeometry* slot : m_pSlots)
        slot->Reset();
    std::fill(m_fDisplay, m_fDisplay + kGeometryFloats, 0.0f);
}

void CGeometryLabel::PlaceFrames(int cw, int ch, const Helper::SRangedRectRel& rel)
{
    // With margin m the view gets cw - 2m by ch - 2m pixels; with m = 6, contents of 200 x 160
    // give a view of 188 x 148.
    const int vw = cw - 2 * kMargin;
    const int vh = ch - 2 * kMargin;
    // The outer frame first spans the whole contents, right and bottom inclusive, as its allowed
    // range.
    m_Frame.SetRange(Helper::SRange<int>(0, cw - 1), Helper::SRange<int>(0, ch - 1));
    // The image frame's range is the view area, offset by the margin; Maximise fills it, and
    // CombineRects then places rel inside it.
    m_ImageFrame.SetRange(Helper::SRange<int>(kMargin, vw + kMargin - 1), Helper::SRange<int>(kMargin, vh + kMargin - 1));
    m_ImageFrame.Maximise();
    m_ImageFrame = Helper::CombineRects(m_ImageFrame, rel);
    // The placed rectangle's own edges become its range, and the outer frame is the same rectangle
    // grown by the margin on every side, with its edges as its range too.
    m_ImageFrame.InheritRange();
    m_Frame.Set(m_ImageFrame.Left() - kMargin, m_ImageFrame.Top() - kMargin, m_ImageFrame.Right() + kMargin,
                m_ImageFrame.Bottom() + kMargin);
    m_Frame.InheritRange();
}

bool CGeometryLabel::IsHittingFrame(const QPoint& pos) const
{
    // Edges count as inside, so a point on the outer frame's border is a hit.
    return GeometryRules::ContainsInclusive(GeometryRules::Inclusive(m_Frame), pos);
}

QSize CGeometryLabel::PictureSize() const
{
    int width = 0, height = 0;
    // A missing source and a source that returns null both give the empty size.
    if (!m_PictureSource || !m_PictureSource(&width, &height))
        return QSize(0, 0);
    return QSize(width, height);
}

bool CGeometryLabel::ShowGeometries() const { return m_pWindow && m_pWindow->ShowGeometries(); }

int CGeometryLabel::DisplayMode() const { return m_pWindow ? m_pWindow->DisplayMode() : 0; }

float CGeometryLabel::DisplayStrength() const { return m_pWindow ? m_pWindow->DisplayStrength() : 0.5f; }

// ---- counting ----------------------------------------------------------------------------

unsigned CGeometryLabel::GetNumGeometries() const
{
    // Counts used slots wherever they sit, so gaps between used slots do not matter.
    return unsigned(std::count_if(m_pSlots, m_pSlots + kGeometrySlots, [](const CGeometry* g) { return g->IsInUse(); }));
}

unsigned CGeometryLabel::GetUnusedGeometry() const
{
    // Returns the lowest free index; kNO_SLOT when every slot is used, which makes AddGeometry and
    // DuplicateSelectedGeometry do nothing.
    for (unsigned i = 0; i < unsigned(kGeometrySlots); ++i)
        if (!m_pSlots[i]->IsInUse())
            return i;
    return GeometryRules::kNO_SLOT;
}

unsigned CGeometryLabel::GetHighestUsedGeometry() const
{
    // The post-decrement keeps the unsigned counter from wrapping: the body sees kGeometrySlots -
    // 1 down to 0, then the loop ends.
    for (unsigned i = unsigned(kGeometrySlots); i-- > 0;)
        if (m_pSlots[i]->IsInUse())
            return i;
    return GeometryRules::kNO_SLOT;
}

unsigned CGeometryLabel::GetSelectedGeometry() const
{
    // The lowest selected index wins.
    for (unsigned i = 0; i < unsigned(kGeometrySlots); ++i)
        if (m_pSlots[i]->IsSelected())
            return i;
    return GeometryRules::kNO_SLOT;
}

// ---- selection and editing ---------------------------------------------------------------

void CGeometryLabel::DeselectGeometries()
{
    for (CGeometry* slot : m_pSlots)
        slot->Deselect();
}

void CGeometryLabel::SelectGeometry(unsigned slot)
{
    // An index out of range or a free slot is ignored, and the current selection stays.
    if (slot >= unsigned(kGeometrySlots) || !m_pSlots[slot]->IsInUse())
        return;
    // Clearing all first leaves exactly the target selected.
    DeselectGeometries();
    m_pSlots[slot]->Select();
}

void CGeometryLabel::SelectOther(bool next)
{
    if (!IsGeometryInUse())
        return;
    // OtherSlot gets the current selection, possibly kNO_SLOT, and the highest used index; a free
    // index it returns is dropped by SelectGeometry.
    SelectGeometry(GeometryRules::OtherSlot(GetSelectedGeometry(), GetHighestUsedGeometry(), next));
}

void CGeometryLabel::AddGeometry(bool positive)
{
    const unsigned slot = GetUnusedGeometry();
    if (slot == GeometryRules::kNO_SLOT)
        return;
    DeselectGeometries();
    // The new shape takes the defaults of its type and becomes the only selection.
    m_pSlots[slot]->SetDefaults(positive);
    m_pSlots[slot]->Select();
}

void CGeometryLabel::DuplicateSelectedGeometry()
{
    const unsigned source = GetSelectedGeometry();
    const unsigned target = GetUnusedGeometry();
    if (source == GeometryRules::kNO_SLOT || target == GeometryRules::kNO_SLOT)
        return;
    DeselectGeometries();
    // The copy takes the source's data and is then moved to the default position before it is
    // selected.
    m_pSlots[target]->CopyData(*m_pSlots[source]);
    m_pSlots[target]->SetDefaultPosition();
    m_pSlots[target]->Select();
}

void CGeometryLabel::DeleteSelectedGeometry()
{
    const unsigned selected = GetSelectedGeometry();
    if (selected == GeometryRules::kNO_SLOT)
        return;
    DeselectGeometries();
    // Every later slot moves down one place; deleting slot 3 copies 4 to 3, 5 to 4 and so on, and
    // the last slot is reset so its shape does not appear twice.
    for (unsigned j = selected + 1; j < unsigned(kGeometrySlots); ++j)
        m_pSlots[j - 1]->CopyData(*m_pSlots[j]);
    m_pSlots[kGeometrySlots - 1]->Reset();
    // The highest used slot gets the selection, so a shape stays selected while any remain.
    const unsigned highest = GetHighestUsedGeometry();
    if (highest != GeometryRules::kNO_SLOT)
        SelectGeometry(highest);
}

void CGeometryLabel::InvertGeometry(unsigned slot)
{
    if (slot >= unsigned(kGeometrySlots) || !m_pSlots[slot]->IsInUse())
        return;
    SGeometryData data = m_pSlots[slot]->GetData();
    // Only positive and negative swap; any other type leaves the slot unchanged.
    if (data.eType == SGeometryData::ePOSITIVE)
        data.eType = SGeometryData::eNEGATIVE;
    else if (data.eType == SGeometryData::eNEGATIVE)
        data.eType = SGeometryData::ePOSITIVE;
    else
        return;
    m_pSlots[slot]->SetData(data);
}

void CGeometryLabel::InvertAll()
{
    // InvertGeometry skips free slots by itself.
    for (unsigned i = 0; i < unsigned(kGeometrySlots); ++i)
        InvertGeometry(i);
}

void CGeometryLabel::InvertSelectedGeometry()
{
    const unsigned selected = GetSelectedGeometry();
    if (selected != GeometryRules::kNO_SLOT)
        InvertGeometry(selected);
}

void CGeometryLabel::MoveSelectedGeometry(const QPoint& delta)
{
    const unsigned selected = GetSelectedGeometry();
    if (selected != GeometryRules::kNO_SLOT)
        m_pSlots[selected]->Move(delta);
}

SGeometryData CGeometryLabel::GetSelectedData() const
{
    const unsigned selected = GetSelectedGeometry();
    // Default-constructed data when nothing is selected.
    return selected == GeometryRules::kNO_SLOT ? SGeometryData() : m_pSlots[selected]->GetData();
}

void CGeometryLabel::SetSelectedData(const SGeometryData& data)
{
    const unsigned selected = GetSelectedGeometry();
    if (selected != GeometryRules::kNO_SLOT)
        m_pSlots[selected]->SetData(data);
}

// ---- hand-over ---------------------------------------------------------------------------

void CGeometryLabel::GetGeometries(HDRPositionPicker* picker) const
{
    // All slots, used or free, go into the picker through one array.
    SGeometryData shapes[kGeometrySlots];
    for (unsigned i = 0; i < unsigned(kGeometrySlots); ++i)
        shapes[i] = m_pSlots[i]->GetData();
    WriteGeometries(picker, shapes);
}

void CGeometryLabel::SetGeometries(const HDRPositionPicker* picker)
{
    if (!picker)
        return;
    // Each slot reads its own part of the picker.
    for (CGeometry* slot : m_pSlots)
        slot->SetData(picker);
}

// ---- pulse and view ----------------------------------------------------------------------

bool CGeometryLabel::HasPixmap() const
{
    const QPixmap shown = pixmap();
    return GUI::IsPixmapValid(&shown);
}

void CGeometryLabel::OnTimer(float ms)
{
    // The phase advances only while a view is shown.
    if (HasPixmap())
        m_fBlinkPhase = GeometryRules::AdvanceBlinkPhase(m_fBlinkPhase, ms);
}

void CGeometryLabel::Update()
{
    int width = 0, height = 0;
    const unsigned short* picture = m_PictureSource ? m_PictureSource(&width, &height) : nullptr;
    // Renders only when the picture is exactly the working size; a working size of 4000 x 3000
    // with a 2000 x 1500 picture keeps the previous pixmap.
    if (m_WorkingSize.width() <= 0 || m_WorkingSize.height() <= 0 || !picture ||
        QSize(width, height) != m_WorkingSize)
        return;
    const QRect contents = contentsRect();
    const int cw = contents.width();
    const int ch = contents.height();
    // The contents must exceed two margins on each axis, or the view would have no pixels.
    if (cw <= 2 * kMargin || ch <= 2 * kMargin)
        return;
    const int vw = cw - 2 * kMargin;
    const int vh = ch - 2 * kMargin;
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
    // The engine writes the picture's fitted placement inside the view as fractions; 0, 0, 1, 1
    // stay if it writes none.
    RZ_UI_previewGeometryViewCalcValues(vw, vh, width, height, &left, &top, &right, &bottom);
    Helper::SRangedRectRel rel;
    rel.Set(left, top, right, bottom);
    PlaceFrames(cw, ch, rel);
    for (CGeometry* slot : m_pSlots)
        slot->Update();

    const float* display = nullptr;
    int count = 0;
    // Shading data goes to the engine only when the window shows geometries with a non-zero mode;
    // otherwise it gets null and a count of 0.
    if (ShowGeometries() && DisplayMode() != 0) {
        // Zeroed first so that whatever the slots do not write stays 0.
        std::fill(m_fDisplay, m_fDisplay + kGeometryFloats, 0.0f);
        for (const CGeometry* slot : m_pSlots)
            slot->GetData(m_fDisplay);
        display = m_fDisplay;
        count = kGeometryFloats;
    }
    // One 32-bit pixel per view pixel; a 188 x 148 view needs 27824 entries.
    m_ViewBuffer.tCreate(std::size_t(vw) * std::size_t(vh));
    int rendered = 0;
    {
        // The view prepares the engine's process-wide geometry tables: no kernel may run
        // meanwhile, so the render waits for a launch on another thread to finish.
        RZ_LaunchGuard guard;
        // Without the guard the render is skipped and the previous pixmap stays.
        if (!guard.acquired()) {
            RZ_LaunchGuardRefuse("CGeometryLabel::Update", "geometry view");
            return;
        }
        rendered = RZ_UI_previewGeometryViewGeometries(vw, vh, m_ViewBuffer.GetData(), width, height, picture,
                                                       DisplayStrength(), display, count);
    }
    // Only a result of 1 counts as a finished render.
    if (rendered != 1)
        return;
    // QImage wraps the buffer without copying, 4 bytes per pixel per row; QPixmap::fromImage makes
    // its own copy, so the buffer can be reused on the next update.
    const QImage view(reinterpret_cast<const uchar*>(m_ViewBuffer.GetData()), vw, vh, 4 * vw, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(view));
}

// ---- events ------------------------------------------------------------------------------

void CGeometryLabel::mousePressEvent(QMouseEvent* event)
{
    // Slots see the mouse only once a view is shown; each slot gets the event in index order,
    // SigUpdate follows, and the base label always gets the event.
    if (HasPixmap()) {
        for (CGeometry* slot : m_pSlots)
            slot->OnMousePressEvent(event, false);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (CGeometry* slot : m_pSlots)
            slot->OnMouseReleaseEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (CGeometry* slot : m_pSlots)
            slot->OnMouseMoveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        for (CGeometry* slot : m_pSlots)
            slot->OnLeaveEvent(event);
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CGeometryLabel::paintEvent(QPaintEvent* event)
{
    const QPixmap shown = pixmap();
    // Without a view the base label paints as usual.
    if (!GUI::IsPixmapValid(&shown)) {
        GUI::CBaseLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Source mode writes the view's pixels, alpha included, instead of blending them over the
    // background.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Drawn at the margin offset, where PlaceFrames put the view area.
    painter.drawPixmap(QRect(kMargin, kMargin, shown.width(), shown.height()), shown);
    // Slots paint in index order, so a higher slot draws over a lower one.
    for (CGeometry* slot : m_pSlots)
        slot->OnPaint(painter);
}
