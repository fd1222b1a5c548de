/*
 * Builds the exposure strip from g_pExposureSeries. The strip's Init adds one box for each
 * non-null, non-synthetic exposure and tags it with that exposure's index in the series. Each box
 * holds a thumbnail label that develops that source index into the one static buffer all
 * thumbnails share. A click travels through the signal mapper as the entry's position in the
 * strip, selects it and asks the window for an update. Scrolling asks again while thumbnails are
 * pending, because Update leaves thumbnails that are out of view pending. Strip positions and
 * source indices differ whenever an exposure was skipped.
 */
#include "gui/raw/rawmoduleexposures.h"

#include "gui/kit/GUI_draw.h"
#include "gui/raw/rawmoduleui.h"
#include "kit/helpermath.h"
#include "model/exposureseries.h"
#include "runtime/stylesheetcodes.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// One buffer for every thumbnail, handed out through GetCalcBuffer.
Helper::CGrowingBuffer<unsigned short> CRawModuleExposureLabel::g_usImageBuffer;

// ---- Thumbnail --------------------------------------------------------------------------

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* pParent)
    : CRawModuleLabel(pParent, true), m_pEntry(pParent)
{
    // The box's layout centres this fixed area; paintEvent letterboxes the pixmap inside it.
    setFixedSize(160, 120);
}

void CRawModuleExposureLabel::Init()
{
    // The old pixmap is dropped before the base state is reset, so the thumbnail shows nothing
    // until it is developed again.
    Exit();
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Update(bool calculate, const SRawModuleData& values)
{
    if (calculate)
        SetNeedsCalc(true);
    // Nothing pending: only the stored pixmap is redrawn.
    if (!NeedsCalc()) {
        repaint();
        return;
    }
    // A pending thumbnail scrolled out of view stays pending; OnSliderValueChanged asks for
    // another update once the strip scrolls.
    if (visibleRegion().isEmpty())
        return;
    StartCalc(m_pEntry->GetSourceIdx(), values);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const QRect contents = contentsRect();
        painter.fillRect(contents, BackgroundColor());
        const QPixmap& pix = pixmap();
        if (!pix.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            // Centres the size from MathAdjustAspect. For example, a 160 x 53 result in a 160 x
            // 120 area gives x = 0 and y = lround(33.5) = 34, and std::max keeps a larger result
            // anchored at the top left.
            const QSize size = Helper::MathAdjustAspect(contents.size(), pix.size());
            const int x = std::max(0, int(std::lround((contents.width() - size.width()) / 2.0)));
            const int y = std::max(0, int(std::lround((contents.height() - size.height()) / 2.0)));
            painter.drawPixmap(QRect(contents.topLeft() + QPoint(x, y), size), pix);
        }
        // Drawn after the pixmap so the frame lies over its edges.
        if (m_pEntry->IsSelected())
            DrawSelectedFrame(painter);
    }
    // The braces end this painter before the base class paints the same widget, so the two
    // painters are never active together.
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleExposureLabel::DrawSelectedFrame(QPainter& painter)
{
    bool ok = false;
    // The style code resolves to a hex RGB string; if it does not parse, no frame is drawn.
    const uint rgb = ReplaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR"), 0).toUInt(&ok, 16);
    if (!ok)
        return;
    const QColor dark(0x2e, 0x2e, 0x2e), select = QColor::fromRgb(rgb);
    const QRect c = contentsRect();
    // Four nested one-pixel outlines: insets 0 and 3 are dark and 1 and 2 use the selection
    // colour, giving a two-pixel band edged dark on both sides. The extra -1 keeps each outline
    // inside the rectangle, since a one-pixel QRect outline reaches one pixel past its right and
    // bottom.
    for (int inset = 0; inset < 4; ++inset) {
        painter.setPen(QPen(inset == 0 || inset == 3 ? dark : select, 1, Qt::SolidLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(c.adjusted(inset, inset, -inset - 1, -inset - 1));
    }
}

// ---- Entry ------------------------------------------------------------------------------

CRawModuleExposure::CRawModuleExposure(QWidget* pParent) : QGroupBox(pParent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    m_pLabel = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    // Leaves room above the box for its title.
    setStyleSheet(QStringLiteral("QGroupBox { margin-top: 8px; }"));
    // Starts unselected, not master and without a source index.
    Init();
}

void CRawModuleExposure::Init()
{
    Exit();
    m_bSelected = false;
    m_bMaster = false;
    // The largest unsigned value, which UpdateTitle's bounds check rejects until SetSourceIdx is
    // called.
    m_uiSourceIdx = static_cast<unsigned int>(-1);
    m_pLabel->Init();
    m_pMasterLabel->setVisible(false);
    setTitle(QString::fromLatin1(Helper::pcEMPTY));
}

void CRawModuleExposure::UpdateTitle()
{
    const CExposureSeries* series = g_pExposureSeries;
    // No series, an index past the end (including the unset value) or a null exposure leaves title
    // and tooltip as they are.
    if (!series || m_uiSourceIdx >= series->m_vecExposures.size() || !series->m_vecExposures[m_uiSourceIdx])
        return;
    const QString name = series->m_vecExposures[m_uiSourceIdx]->m_strFileName;
    setTitle(GUI::TruncateString(name, QStringLiteral("..."), font(), width()));
    setToolTip(rawmodule::ToolTip(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* event)
{
    if (GUI::IsActionButton(event->button()))
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* event)
{
    // The shortened title depends on the box width, so it is redone on each resize.
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent* event)
{
    // SetMaster only stores the flag and Init hid the label, so visibility is applied here.
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

// ---- Strip ------------------------------------------------------------------------------

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* pParent) : GUI::CScrollArea(pParent, true)
{
    setFixedWidth(222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always shown, so the room left for entries stays the same whether or not the list
    // overflows.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    GUI::AdjustLayout(m_pLayout);
    m_pLayout->setSpacing(4);
    // The inner widget takes the layout's size, so the scroll range covers every entry.
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pMapper = new QSignalMapper(this);
    // The mapper turns each entry's parameterless SigClicked into its position in m_Entries.
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

void CRawModuleExposureSeries::Init()
{
    // Entries of a previous series are removed first.
    Exit();
    const CExposureSeries* series = g_pExposureSeries;
    if (series) {
        for (size_t i = 0; i < series->m_vecExposures.size(); ++i) {
            const CExposure* e = series->m_vecExposures[i];
            if (!e || e->m_bSynthetic)
                continue;
            auto* entry = new CRawModuleExposure(widget());
            entry->SetSourceIdx(static_cast<unsigned int>(i));
            entry->SetMaster(e->m_bMaster);
            m_pLayout->addWidget(entry);
            m_Entries.append(entry);
            // A finished thumbnail asks the window for the next update through the strip.
            connect(entry->Label(), &CRawModuleLabel::SigUpdate, this, &CRawModuleExposureSeries::SigUpdate);
        }
    }
    // Positions are mapped, not source indices. With several masters the last one wins, because
    // SelectExposure deselects the rest; with none, nothing is selected.
    for (int i = 0; i < m_Entries.size(); ++i) {
        m_pMapper->setMapping(m_Entries[i], i);
        // qOverload<> chooses the parameterless map(), which looks up the sender's mapping.
        connect(m_Entries[i], &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        if (m_Entries[i]->IsMaster())
            SelectExposure(i);
    }
    // With one entry or none the strip is hidden, and Update then does nothing.
    setVisible(m_Entries.size() > 1);
}

void CRawModuleExposureSeries::Exit()
{
    while (!m_Entries.isEmpty()) {
        CRawModuleExposure* entry = m_Entries.takeFirst();
        // The mapping is removed before the entry is deleted.
        m_pMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        delete entry;
    }
}

void CRawModuleExposureSeries::Update(bool calculate, const SRawModuleData& values)
{
    if (!isVisible())
        return;
    for (CRawModuleExposure* entry : m_Entries)
        entry->Update(calculate, values);
}

void CRawModuleExposureSeries::SelectExposure(int index)
{
    // An index outside the strip leaves the current selection unchanged.
    if (index < 0 || index >= m_Entries.size())
        return;
    DeselectAll();
    m_Entries[index]->Select(true);
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure* entry : m_Entries)
        entry->Select(false);
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i]->IsSelected())
            return i;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int i = GetSelectedExposureIdx();
    // The entry's index in the series, or -1 when nothing is selected.
    return i < 0 ? -1 : static_cast<int>(m_Entries[i]->GetSourceIdx());
}

int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    return static_cast<int>(std::count_if(m_Entries.begin(), m_Entries.end(),
                                          [](const CRawModuleExposure* e) { return e->NeedsCalc(); }));
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    SelectExposure(iIdx);
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Only while some thumbnail is pending, so that thumbnails scrolled into view get started.
    if (GetNumNeedsCalc() > 0)
        emit SigUpdate(4);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* event)
{
    AdjustScrollAera();
    GUI::CScrollArea::showEvent(event);
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int selected = GetSelectedExposureIdx();
    if (selected >= 0) {
        // Starting from the bottom, ensureWidgetVisible scrolls up only as far as needed, which
        // puts an entry above the last screenful 50 pixels below the top edge.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_Entries[selected], 50, 50);
    } else {
        // With nothing selected the strip shows its top.
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}
