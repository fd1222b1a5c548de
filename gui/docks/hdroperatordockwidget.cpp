// Fusion dock: construction, operator catalogue, parameter sliders, built-in presets,
// smoothing combo, resets and the getters of the kernel name and parameter block.

#include "gui/docks/hdroperatordockwidget.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QMetaObject>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrslider.h"
#include "model/hdroperators.h"
#include "runtime/themeicon.h"

// Set at the end of the constructor; the destructor clears it only while it still points to that
// dock, so the most recently built dock is the one it names.
HDROperatorDockWidget* g_pHDROperatorDockWidget = nullptr;

// Column 0: operator row (-1: none); columns 1..5: slots 0..4 normalised.
const float HDROperatorDockWidget::HDRpresets[kPresetCount][6] = {
    {-1, 0, 0, 0, 0, 0},         {0, 0.01f, 0, 0, 0, 0},      {1, 0.5f, 0, 0, 0, 0.1f},
    {1, 0.5f, 0, 0, 0, 0.5f},    {1, 0.5f, 0, 0, 0, 1},       {2, 0.5f, 0, 0, 0, 0.1f},
    {2, 0.5f, 0, 0, 0, 0.5f},    {2, 0.5f, 0, 0, 0, 1},       {3, 0.5f, 0, 0, 0, 0.1f},
    {3, 0.5f, 0, 0, 0, 0.5f},    {3, 0.5f, 0, 0, 0, 1},       {4, 0.5f, 0, 0, 0, 0.1f},
    {4, 0.5f, 0, 0, 0, 0.5f},    {4, 0.5f, 0, 0, 0, 1},       {5, 0.5f, 0.5f, 0, 0, 0.1f},
    {5, 0.5f, 0.5f, 0, 0, 0.5f}, {5, 0.5f, 0.5f, 0, 0, 1},    {6, 0.5f, 0.5f, 0, 0, 0.1f},
    {6, 0.5f, 0.5f, 0, 0, 0.5f}, {6, 0.5f, 0.5f, 0, 0, 1},    {7, 0.5f, 0.5f, 0, 0, 0.1f},
    {7, 0.5f, 0.5f, 0, 0, 0.5f}, {7, 0.5f, 0.5f, 0, 0, 1},    {8, 0.5f, 0.5f, 0, 0, 0.1f},
    {8, 0.5f, 0.5f, 0, 0, 0.5f}, {8, 0.5f, 0.5f, 0, 0, 1},    {9, 0.5f, 0, 0, 0, 0.15f},
    {9, 0.5f, 0, 0, 0, 0.5f},    {9, 0.5f, 0, 0, 0, 1},       {10, 0.5f, 0, 0, 0, 0.15f},
    {10, 0.5f, 0, 0, 0, 0.5f},   {10, 0.5f, 0, 0, 0, 1},
};

// Parallel to HDRpresets row by row. QT_TRANSLATE_NOOP only marks the texts for extraction; they
// are translated by tr() when the preset combo is filled, and each entry stores its table row as
// item data.
const char* const HDROperatorDockWidget::kPresetNames[kPresetCount] = {
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackVar sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMSE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPMCE sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPRGB scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPRGB weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPRGB sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPVAR scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPVAR weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackPVAR sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLin sehr weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum scharf"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum weich"),
    QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset FocusStackLum sehr weich"),
};

// ---- the operator list ------------------------------------------------------------------------

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget* parent) : QListWidget(parent)
{
}

// The item under the cursor is recorded before the menu opens, because contextClick runs while
// exec() is still open and reads it. No menu appears over empty space or before the dock has
// created the action.
void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent* e)
{
    // The event reaches the list through its viewport: the position is in viewport
    // coordinates, as itemAt expects.
    m_pContextItem = itemAt(e->pos());
    if (m_pContextItem && m_pResetAction) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(e->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(e);
}

// Checking the sender means a direct call (no sender) emits nothing. The item passed is whatever
// the last context click found.
void _QListWidgetWithContextMenu::contextClick()
{
    if (sender() == m_pResetAction)
        emit itemContextResetClicked(m_pContextItem);
}

// ---- construction -----------------------------------------------------------------------------

HDROperatorDockWidget::HDROperatorDockWidget(const QString& title, QWidget* parent,
                                             Qt::WindowFlags flags, IHDROperatorDockHost* host,
                                             const QString& definitions)
    : HDRDockWidget(title, parent, flags), IProject()
{
    // The host is set before any group is built, so the builders can already use it. A null host
    // makes the dock create and own its default host.
    SetHost(host);

    // 2. The operator definitions (a damaged file leaves the list empty).
    CHDROperatorDefinitions reader;
    // An empty path loads the built-in definitions; any other value is read as a file path.
    if (definitions.isEmpty())
        reader.Load();
    else
        reader.Load(definitions);

    // 3. Content layout.
    QVBoxLayout* layout = ContentLayout();
    // SetFixedSize makes the content widget take exactly its layout's size hint. That is why a
    // wide child widens the whole content (see the smoothing group below).
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(14);
    layout->setContentsMargins(9, 11, 7, 11);

    // The builders run in the dock's top-to-bottom order. CreateOperatorCatalogue places the
    // preset box, list, smoothing group and parameter pages at the point where it is called.
    InitializeExportArea();
    layout->addSpacing(12);
    CreateProfileGroup();
    layout->addSpacing(12);
    CreateFusionModeGroup();
    layout->addSpacing(12);
    layout->addSpacing(6);
    CreateFusionSumGroup();
    CreateOperatorCatalogue(reader.Operators());
    // Must follow the catalogue, because the stacked widget exists only after
    // CreateOperatorCatalogue.
    SetOperatorStackedWidgetStylesheet();
    layout->addSpacing(7);
    CreateBWGroup();
    CreateDeGhostGroup();
    CreateDepthmapGroup();
    layout->addSpacing(7);
    CreateSigmoidGroup();

    // Runs after every builder, so each signal it connects already has its emitters.
    ConnectToParent(parent);
    // Only the box is hidden. Its combo keeps its entries, and PresetCheck, IsChangedToPreset and
    // SetOperatorByIndex still use it.
    m_pPresetGroupBox->hide();

    // Only the dock's own signals are blocked. The list still emits currentRowChanged, so
    // operatorSelected runs and hands the settings to the series, but operatorUpdated never
    // reaches the main window during construction.
    const bool blocked = blockSignals(true);
    ResetAllValues();
    blockSignals(blocked);

    // Published only once every group exists.
    g_pHDROperatorDockWidget = this;
    // Lets the content widget take the size its fixed-size layout now asks for.
    ContentWidget()->adjustSize();
}

// Only the row arrays and the table are freed here. The sliders are children of their pages and
// are deleted by Qt. Exactly m_iOperatorCount rows were given slot arrays, which is why the loop
// bound matches.
HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (m_pppParameterSliders) {
        for (int i = 0; i < m_iOperatorCount; ++i)
            delete[] m_pppParameterSliders[i];
        delete[] m_pppParameterSliders;
        m_pppParameterSliders = nullptr;
    }
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
    // Only the host this dock created itself is deleted; a host handed in from outside is left
    // alone.
    delete m_pOwnHost;
}

// Repeated null calls reuse the same own host. Passing a real host replaces m_pHost, but the own
// host stays alive until destruction.
void HDROperatorDockWidget::SetHost(IHDROperatorDockHost* host)
{
    if (!host) {
        if (!m_pOwnHost)
            m_pOwnHost = new CHDROperatorDockDefaultHost(this);
        host = m_pOwnHost;
    }
    m_pHost = host;
}

void HDROperatorDockWidget::ConnectToParent(QWidget* parent)
{
    // The main window's calculation slots; a parent without them (tests, a bare window)
    // simply gets no connection.
    if (!parent)
        return;
    // Each pair holds the signal in SIGNAL() form and the bare slot signature that
    // QMetaObject::indexOfSlot expects.
    static const char* const pairs[][2] = {
        {SIGNAL(operatorUpdated()), "operatorUpdated()"},
        {SIGNAL(operatorUpdatedForced()), "operatorUpdatedForced()"},
        {SIGNAL(DeGhostHDROnly()), "DeGhostHDROnly()"},
        {SIGNAL(DeGhostFull(bool)), "DeGhostFull(bool)"},
        {SIGNAL(DeGhostErase(bool)), "DeGhostErase(bool)"},
    };
    const QMetaObject* meta = parent->metaObject();
    for (const auto& pair : pairs) {
        // Slots the parent lacks are skipped, so connect() is never asked to join a slot that does
        // not exist.
        if (meta->indexOfSlot(pair[1]) < 0)
            continue;
        const QByteArray slot = QByteArray("1") + pair[1];  // the SLOT() form
        connect(this, pair[0], parent, slot.constData());
    }
}

void HDROperatorDockWidget::CreateOperatorCatalogue(const QVector<SHDROperator>& operators)
{
    QVBoxLayout* layout = ContentLayout();
    // Taken from the content widget's width at build time. The list and the preset combo both use
    // this width.
    const int width = ContentWidget()->width() - 20;

    // 8. The list.
    m_pOperatorListWidget = new _QListWidgetWithContextMenu(this);
    // Parented to the list, so the action is destroyed with it.
    m_pOperatorListWidget->m_pResetAction =
        new QAction(NevkoThemeIcon(QStringLiteral("KontextMenuToDefault")),
                    _QListWidgetWithContextMenu::tr("zurücksetzen"), m_pOperatorListWidget);
    connect(m_pOperatorListWidget->m_pResetAction, &QAction::triggered, m_pOperatorListWidget,
            &_QListWidgetWithContextMenu::contextClick);
    m_pOperatorListWidget->setFixedWidth(width);

    // 9. One row per accepted operator.
    for (const SHDROperator& op : operators) {
        // Counted per operator, so list row r, page r and slider-table row r all refer to
        // operators[r].
        ++m_iOperatorCount;
        auto* item = new QListWidgetItem();
        m_pOperatorListWidget->insertItem(m_pOperatorListWidget->count(), item);
        item->setText(CHDROperatorDefinitions::Translate(op.sName));
        // The kernel name stays in UserRole, where GetKernelName and listItemEntered read it back.
        item->setData(Qt::UserRole, op.sKernel);
        item->setBackground(QColor(255, 255, 255, op.iWhiteOpacity));
        // The first row is selected while the list is being filled. Its signals are connected
        // further down, so no slot runs here.
        if (m_iOperatorCount == 1)
            m_pOperatorListWidget->setCurrentItem(item);
    }

    // 10. Every operator visible plus one empty row.
    m_pOperatorListWidget->setFixedHeight(qMax(8, m_pOperatorListWidget->sizeHintForRow(0)) *
                                          (m_iOperatorCount + 1));

    // 11. Slider table, 11 null slots per row.
    m_pppParameterSliders = new HDRSlider**[qMax(1, m_iOperatorCount)];
    // The table itself holds at least one row pointer, but only real operator rows get slot
    // arrays.
    for (int r = 0; r < m_iOperatorCount; ++r) {
        m_pppParameterSliders[r] = new HDRSlider*[HDR_OPERATOR_MAX_SLOTS];
        // Null slots are how Slider() and every loop over the table skip parameters an operator
        // does not define.
        std::memset(m_pppParameterSliders[r], 0, sizeof(HDRSlider*) * HDR_OPERATOR_MAX_SLOTS);
    }

    // 12. Presets (hidden at the end of construction) above the list.
    m_pPresetGroupBox = new QGroupBox(tr("HDR Presets"), this);
    // Added before the list, so the preset box sits above it.
    layout->addWidget(m_pPresetGroupBox);
    layout->addWidget(m_pOperatorListWidget);
    m_pPresetGroupBox->setFixedHeight(50);
    m_pPresetGroupBox->setToolTip(GUI::KitTooltip(tr("tooltip HDRPreset Groupbox")));
    auto* presetLayout = new QVBoxLayout(m_pPresetGroupBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(this, false);
    m_pPresetComboBox->setFixedWidth(width);
    presetLayout->addWidget(m_pPresetComboBox);
    // Entry 0 is always kept. Because each entry carries its table row as data, combo index and
    // table row differ once rows are left out. With 5 operators, table rows 0 to 13 (operators -1
    // to 4) are added and the rest are dropped.
    for (int r = 0; r < kPresetCount; ++r) {
        // Entries whose operator is missing are left out; the entry then remembers its row.
        if (r == 0 || static_cast<int>(HDRpresets[r][0]) < m_pOperatorListWidget->count())
            m_pPresetComboBox->addItem(tr(kPresetNames[r]), r);
    }
    // 41 exceeds the 32 table rows, so every kept entry shows without scrolling.
    m_pPresetComboBox->setMaxVisibleItems(41);
    // Runs before currentIndexChanged is connected, so choosing the start entry does not apply any
    // slider values.
    ResetPreset();
    connect(m_pPresetComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDROperatorDockWidget::comboBoxIndexChanged);

    // 13, 14. Smoothing.
    layout->addSpacing(-5);
    layout->addSpacing(10);
    // Starts without a title; updateSmoothingComboBox writes it for the current operator.
    m_pSmoothingGroupBox = new QGroupBox(QString(), this);
    m_pSmoothingGroupBox->setFixedHeight(50);
    // Its title names the operator ("Focus Stacking Pyramid MCE Focus Glättung"): without a
    // limit the fixed-size content layout would widen the whole dock content to the longest
    // title, past the dock, and cut every caption on the right.
    const QMargins margins = layout->contentsMargins();
    // The limit is the dock width minus kContentMargin minus the layout's left and right margins
    // (9 + 7 from above).
    m_pSmoothingGroupBox->setMaximumWidth(kDockWidth - kContentMargin - margins.left() - margins.right());
    m_pSmoothingGroupBox->setToolTip(GUI::KitTooltip(tr("tooltip HDRSmoothing Groupbox")));
    auto* smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(this, false);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    layout->addWidget(m_pSmoothingGroupBox);
    connect(m_pSmoothingComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDROperatorDockWidget::smoothingSelected);

    // 15. Parameter pages.
    layout->addSpacing(7);
    m_pParameterGroupBox = new QGroupBox(this);
    auto* parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    // Pages are added in row order below, so page index equals list row. That lets
    // currentRowChanged drive setCurrentIndex directly.
    m_pOperatorStackedWidget = new QStackedWidget();
    parameterLayout->addWidget(m_pOperatorStackedWidget);
    layout->addWidget(m_pParameterGroupBox);

    // 16. List connections.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, m_pOperatorStackedWidget,
            &QStackedWidget::setCurrentIndex);
    // Connected after the page switch, so Qt calls this slot once the matching page is already
    // shown.
    connect(m_pOperatorListWidget, &QListWidget::currentRowChanged, this,
            &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorListWidget, &QListWidget::itemDoubleClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // A double click and the context entry "zurücksetzen" end in the same reset slot.
    connect(m_pOperatorListWidget, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Mouse tracking is what makes itemEntered fire while no button is held.
    m_pOperatorListWidget->setAttribute(Qt::WA_MouseTracking);
    m_pOperatorListWidget->setMouseTracking(true);
    connect(m_pOperatorListWidget, &QListWidget::itemEntered, this,
            &HDROperatorDockWidget::listItemEntered);

    // 17. One slider page per operator.
    for (int r = 0; r < m_iOperatorCount; ++r)
        CreateSliderPage(operators[r], r);
    // Called once every page exists, so Slider(row, 4) can find the current row's slider.
    updateSmoothingComboBox();
}

void HDROperatorDockWidget::CreateSliderPage(const SHDROperator& op, int row)
{
    auto* page = new QWidget(this);
    m_pOperatorStackedWidget->addWidget(page);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // Sliders are laid out in display order but stored under their slot, so table index and
    // position on the page can differ.
    for (int slot : CHDROperatorDefinitions::SliderSlotsInDisplayOrder(op)) {
        const SHDROperatorParameter& p = op.parameters[slot];
        auto* slider = new HDRSlider(page, CHDROperatorDefinitions::Translate(p.sName),
                                     CHDROperatorDefinitions::Translate(p.sLow),
                                     CHDROperatorDefinitions::Translate(p.sHigh), p.sUnit, p.iMin,
                                     p.iMax, 5, static_cast<unsigned>(p.iGrating), false,
                                     CHDROperatorDefinitions::Translate(p.sStyle), false);
        m_pppParameterSliders[row][slot] = slider;
        pageLayout->addWidget(slider);
        slider->setToolTip(GUI::KitTooltip(CHDROperatorDefinitions::Translate(p.sTooltip)));
        // Value and centre both start at the default. ResetValues later returns to it through
        // SetToCenterValue.
        slider->SetValueF(p.fDefault);
        slider->SetCenterValueF(p.fDefault);
        // Connected after the default is set, so building the page requests no fusion.
        connect(slider, &HDRSlider::valueUpdated, this,
                &HDROperatorDockWidget::parameterSliderValueChanged);
    }
}

void HDROperatorDockWidget::GetInfoText(QString& text)
{
    text = tr("HDROperatorDockWidget nevko");
}

// ---- queries ----------------------------------------------------------------------------------

HDRSlider* HDROperatorDockWidget::Slider(int row, int slot) const
{
    // The bounds check lets callers pass currentRow() unchecked, including -1 when nothing is
    // selected.
    if (!m_pppParameterSliders || row < 0 || row >= m_iOperatorCount || slot < 0 ||
        slot >= HDR_OPERATOR_MAX_SLOTS)
        return nullptr;
    return m_pppParameterSliders[row][slot];
}

QString HDROperatorDockWidget::GetKernelName() const
{
    const QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->currentItem() : nullptr;
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetParameterValues(float* block) const
{
    // The block must hold HDR_OPERATOR_MAX_SLOTS × 256 floats. Each slot gets a 256-float stride,
    // of which only the first value is written; for example, slot 3 lands at block[768].
    std::memset(block, 0, sizeof(float) * HDR_OPERATOR_MAX_SLOTS * 256);
    // With no selection this is row 0, not -1.
    const int row = GetCurrentHDRAlgorithmIndex();
    for (int slot = 0; slot < HDR_OPERATOR_MAX_SLOTS; ++slot) {
        if (HDRSlider* slider = Slider(row, slot))
            block[slot * 256] = slider->GetValueF();
    }
}

QString HDROperatorDockWidget::GetOperatorName(int row) const
{
    return GetHDRAlgorithmText(row);
}

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const
{
    const QListWidgetItem* item = m_pOperatorListWidget ? m_pOperatorListWidget->item(row) : nullptr;
    return item ? item->text() : QString();
}

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const
{
    return m_pOperatorListWidget ? m_pOperatorListWidget->count() : 0;
}

int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const
{
    // Maps "no current row" (-1) to 0.
    return m_pOperatorListWidget ? qMax(0, m_pOperatorListWidget->currentRow()) : 0;
}

// The table row of a preset entry (entries carry it as item data); -1 for none.
static int PresetRow(const GUI::CComboBox* combo, int entry)
{
    // Rejects a null combo, an index out of range, and data that is not a valid table row, so
    // callers can index HDRpresets with the result after checking for -1.
    if (!combo || entry < 0 || entry >= combo->count())
        return -1;
    bool ok = false;
    const int row = combo->itemData(entry).toInt(&ok);
    return ok && row >= 0 && row < HDROperatorDockWidget::kPresetCount ? row : -1;
}

bool HDROperatorDockWidget::IsChangedToPreset() const
{
    const int presetRow = PresetRow(m_pPresetComboBox, m_pPresetComboBox->currentIndex());
    const int op = presetRow < 0 ? -1 : static_cast<int>(HDRpresets[presetRow][0]);
    bool changed = false;
    if (op >= 0) {
        for (int s = 0; s < 5; ++s) {
            HDRSlider* slider = Slider(op, s);
            // "!(a == b)": an unordered comparison counts as a difference.
            if (slider && !(slider->GetValueF() == HDRpresets[presetRow][1 + s]))
                changed = true;
        }
    }
    return op == m_pOperatorListWidget->currentRow() ? changed : true;
}

// ---- commands ---------------------------------------------------------------------------------

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    // Rows out of range are ignored, with no change at all.
    if (row < 0 || row >= GetHDRAlgorithmAmount())
        return;
    // With the list's signals blocked, neither operatorSelected nor the page connection fires,
    // which is why the page is set by hand below.
    const bool blocked = m_pOperatorListWidget->blockSignals(true);
    m_pOperatorListWidget->setCurrentRow(row);
    m_pOperatorListWidget->blockSignals(blocked);
    m_pOperatorStackedWidget->setCurrentIndex(row);
    // The preset entry follows silently: a preset of another operator would otherwise be
    // stored with the new row and, when read back, select its own operator again.
    if (IsChangedToPreset())
        m_pPresetComboBox->SetCurrentIndex(0, true);
    updateSmoothingComboBox();
    m_pParameterGroupBox->setTitle(GetHDRAlgorithmText(row));
}

void HDROperatorDockWidget::ResetValues(unsigned row)
{
    // The unsigned comparison also rejects a row of -1 from QListWidget::row(), which becomes a
    // huge value.
    if (!m_pppParameterSliders || row >= static_cast<unsigned>(m_iOperatorCount))
        return;
    for (int slot = 0; slot < HDR_OPERATOR_MAX_SLOTS; ++slot) {
        if (HDRSlider* slider = m_pppParameterSliders[row][slot]) {
            const bool blocked = slider->blockSignals(true);
            // Silent per slider; callers emit a single update afterwards.
            slider->SetToCenterValue();
            slider->blockSignals(blocked);
        }
    }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (int r = 0; r < m_iOperatorCount; ++r)
        ResetValues(static_cast<unsigned>(r));
    // Row 1 when there are at least two operators, else row 0. This goes through the list's
    // signals, so operatorSelected runs when the row actually changes.
    if (m_iOperatorCount > 0)
        m_pOperatorListWidget->setCurrentRow(m_iOperatorCount > 1 ? 1 : 0);
    ResetSigmoidValue();
}

void HDROperatorDockWidget::ResetPreset()
{
    // Entry 2, or the last entry when fewer exist. Entry 0 is always present, so the index is
    // never negative.
    m_pPresetComboBox->setCurrentIndex(qMin(2, m_pPresetComboBox->count() - 1));
}

// The combo is rebuilt on every call. Entry 0 "individuell" carries -1, and its four level entries
// carry slot-4 values.
void HDROperatorDockWidget::updateSmoothingComboBox()
{
    const QListWidgetItem* item = m_pOperatorListWidget->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() : QString()) + QLatin1Char(' ') +
                                   tr("Focus Glättung"));
    const bool blocked = m_pSmoothingComboBox->blockSignals(true);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    const int row = m_pOperatorListWidget->currentRow();
    // Row 0, or no row at all, leaves only "individuell", disabled.
    if (row <= 0) {
        m_pSmoothingComboBox->setEnabled(false);
    } else {
        m_pSmoothingComboBox->setEnabled(true);
        // Level values for slot 4: rows 1 to 8 use 0.1/0.25/0.5/1, rows 9 and 10 use
        // 0.15/0.25/0.5/1, and any other row uses 0/0.25/0.5/0.75. The "scharf", "weich" and "sehr
        // weich" values match the preset table's last column.
        float values[4] = {0.0f, 0.25f, 0.5f, 0.75f};
        if (row >= 1 && row <= 8) {
            const float v[4] = {0.1f, 0.25f, 0.5f, 1.0f};
            std::memcpy(values, v, sizeof(values));
        } else if (row == 9 || row == 10) {
            const float v[4] = {0.15f, 0.25f, 0.5f, 1.0f};
            std::memcpy(values, v, sizeof(values));
        }
        const char* const names[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"),
                                      QT_TR_NOOP("weich"), QT_TR_NOOP("sehr weich")};
        for (int k = 0; k < 4; ++k)
            m_pSmoothingComboBox->addItem(tr(names[k]), values[k]);
        if (HDRSlider* slider = Slider(row, 4)) {
            const float v = slider->GetValueF();
            for (int k = 0; k < 4; ++k) {
                // Matches within 0.01; for example, a slot-4 value of 0.5 selects entry 3,
                // "weich". With no match the combo stays on entry 0, "individuell".
                if (qAbs(values[k] - v) < 0.01f) {
                    m_pSmoothingComboBox->setCurrentIndex(k + 1);
                    break;
                }
            }
        }
    }
    // Restores the previous block state rather than forcing signals on.
    m_pSmoothingComboBox->blockSignals(blocked);
}

void HDROperatorDockWidget::PresetCheck()
{
    // Not silent: comboBoxIndexChanged runs with entry 0, whose operator -1 makes it return at
    // once.
    if (IsChangedToPreset())
        m_pPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::EmitOperatorUpdated()
{
    // The snapshot goes to the series before the signal, so the receiving slot already fuses with
    // the current settings.
    ApplyFusionSettings();
    emit operatorUpdated();
}

void HDROperatorDockWidget::EmitOperatorUpdatedForced()
{
    ApplyFusionSettings();
    emit operatorUpdatedForced();
}

// ---- slots ------------------------------------------------------------------------------------

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    // The combo index is mapped to the table row through the entry's data.
    const int presetRow = PresetRow(m_pPresetComboBox, index);
    const int op = presetRow < 0 ? -1 : static_cast<int>(HDRpresets[presetRow][0]);
    // The custom entry and presets of missing operators change nothing.
    if (op < 0 || op >= m_iOperatorCount)
        return;
    for (int s = 0; s < 5; ++s) {
        if (HDRSlider* slider = Slider(op, s))
            slider->SetValueF(HDRpresets[presetRow][1 + s]);
    }
    // When the row changes, operatorSelected also runs through currentRowChanged before the
    // emission below.
    m_pOperatorListWidget->setCurrentRow(op);
    updateSmoothingComboBox();
    EmitOperatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int row)
{
    // The row is read back from the list instead.
    Q_UNUSED(row);
    // No current item exists after the list is cleared or before a row is chosen.
    if (!m_pOperatorListWidget->currentItem())
        return;
    PresetCheck();
    updateSmoothingComboBox();
    m_pParameterGroupBox->setTitle(m_pOperatorListWidget->currentItem()->text());
    EmitOperatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // Resets the clicked row, which need not be the current one. The update below still fuses with
    // the current row.
    ResetValues(static_cast<unsigned>(m_pOperatorListWidget->row(item)));
    PresetCheck();
    updateSmoothingComboBox();
    EmitOperatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    PresetCheck();
    updateSmoothingComboBox();
    // Unlike the other slots, slider changes ask for the fusion through the coalesced call instead
    // of emitting directly.
    m_SliderFusion.Request();
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Entry 0 "individuell" has no value to apply; -1 comes only from clearing, which happens with
    // signals blocked.
    if (index < 1)
        return;
    // The float stored when updateSmoothingComboBox filled the entry.
    const float v = m_pSmoothingComboBox->itemData(index).toFloat();
    if (HDRSlider* slider = Slider(m_pOperatorListWidget->currentRow(), 4))
        slider->SetValueF(v);
    // A chosen level no longer matches any preset, so the preset entry drops silently to custom.
    m_pPresetComboBox->SetCurrentIndex(0, true);
    EmitOperatorUpdated();
}

// The tooltip belongs to the whole list and is replaced with the hovered row's kernel tooltip on
// each entry.
void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString key =
        CHDROperatorDefinitions::KernelTooltipKey(item->data(Qt::UserRole).toString());
    m_pOperatorListWidget->setToolTip(GUI::KitTooltip(CHDROperatorDefinitions::Translate(key)));
}
