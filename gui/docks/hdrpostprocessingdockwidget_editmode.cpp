// The two editing-mode buttons and the "gewählte Filter" group: the chain list with its
// hidden activation buttons, the panorama switch, the radius display and copy-to-original
// buttons, and the page stack below the group.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "runtime/themeicon.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

// Builds the row of the two mode buttons. Both are checkable, Finalisieren starting checked and
// Experte unchecked, and both clicks go to the same modeButtonClicked slot. No button group is
// made here, so Qt does not keep their checked states exclusive; whatever keeps one of them on is
// done by that slot.
void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    // The row is added to the content layout before its buttons exist. Its place among the dock's
    // rows is set by this call, so anything InitializeFilterStack adds lands below it only if this
    // method runs first.
    ContentLayout()->addLayout(row);
    m_pModeFinishButton = new QPushButton(tr("Finalisieren"), this);
    m_pModeFinishButton->setCheckable(true);
    m_pModeFinishButton->setChecked(true);
    m_pModeFinishButton->setFixedHeight(24);
    m_pModeFinishButton->setToolTip(GUI::KitTooltip(tr("tooltip Finalisieren Button")));
    m_pModeExpertButton = new QPushButton(tr("Experte"), this);
    m_pModeExpertButton->setCheckable(true);
    m_pModeExpertButton->setChecked(false);
    m_pModeExpertButton->setFixedHeight(24);
    m_pModeExpertButton->setToolTip(GUI::KitTooltip(tr("tooltip Expertenmodus Button")));
    row->addWidget(m_pModeFinishButton);
    row->addWidget(m_pModeExpertButton);
    connect(m_pModeFinishButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::modeButtonClicked);
    connect(m_pModeExpertButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::modeButtonClicked);
}

// Builds the chain group and the page stack under the content layout, and wires the catalogue
// lists, the chain list and its hidden buttons to the dock's slots. It connects and hides
// m_pTonemappingListWidget, m_pPostProcessListWidget, m_pPostProcessGroupBox and every
// m_pFilterButtons entry, so those must exist before this runs. mainWindow is used only as the
// target of ConnectHighlight.
void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget* mainWindow)
{
    // 1. The group.
    m_pChainGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    // Equal minimum and maximum pin the group at 285 pixels, which leaves room for the 256-pixel
    // list plus the 11-pixel side margins.
    m_pChainGroupBox->setMinimumWidth(285);
    m_pChainGroupBox->setMaximumWidth(285);
    ContentLayout()->addWidget(m_pChainGroupBox);
    auto* groupLayout = new QVBoxLayout(m_pChainGroupBox);
    groupLayout->setContentsMargins(11, 5, 11, 11);
    m_pChainGroupBox->setToolTip(GUI::KitTooltip(tr("tooltip gewählte Filter groupBox")));

    // 2. The chain activation buttons: targets of the chain list's context commands only.
    const struct {
        const char* icon;
        const char* tooltip;
    } chainButtons[4] = {
        {"StacklistAllActive", QT_TR_NOOP("alle gewählten Filter aktivieren")},
        {"StacklistUptothis", QT_TR_NOOP("alle bis zum selektierten Filter einschalten")},
        {"StacklistOnlythis", QT_TR_NOOP("nur selektierten Filter einschalten")},
        {"StacklistAllInActive", QT_TR_NOOP("alle gewählten Filter deaktivieren")},
    };
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(3);
    // The count 4 must match both tables and the size of m_pChainButtons.
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(this);
        button->setFixedSize(18, 18);
        button->setCheckable(false);
        button->setIcon(NevkoThemeIcon(QLatin1String(chainButtons[i].icon)));
        button->setToolTip(GUI::KitTooltip(tr(chainButtons[i].tooltip)));
        buttonRow->addWidget(button);
        m_pChainButtons[i] = button;
    }
    // The row is placed nowhere; the dock owns it.
    buttonRow->setParent(this);

    // 3. The chain list.
    m_pChainListWidget = new _QListWidget(this);
    groupLayout->addWidget(m_pChainListWidget);
    // InternalMove lets rows be dragged within the list. _QListWidget::dropEvent then works out
    // the old positions and emits orderChanged, which reorders the preset's chain.
    m_pChainListWidget->setDragEnabled(true);
    m_pChainListWidget->setDragDropMode(QAbstractItemView::InternalMove);
    m_iMaxChainRows = 200;
    m_pChainListWidget->setFixedHeight(4182);
    m_pChainListWidget->setFixedWidth(256);
    // The list is fixed at 256 pixels wide, so long operator names are cut off rather than
    // scrolled sideways.
    m_pChainListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With NoContextMenu, a right-click on the scroll bar is passed on to its parent instead of
    // opening Qt's built-in scroll menu.
    m_pChainListWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // 4. Catalogue connections.
    for (HDRTonemappingListWidget* list :
         {m_pTonemappingListWidget, static_cast<HDRTonemappingListWidget*>(m_pPostProcessListWidget)}) {
        connect(list, &QListWidget::itemDoubleClicked, this,
                &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this,
                &HDRPostProcessingDockWidget::addNewOperator);
    }
    // When the post-process group collapses, the dock removes the filter buttons' margins.
    connect(m_pPostProcessGroupBox, &HDRCollapsible::collapse, this,
            &HDRPostProcessingDockWidget::removeFilterButtonMargins);
    HDRPostProcessListWidget* pp = m_pPostProcessListWidget;
    // Each context filter signal of the post-process list is mapped to the filter button it
    // presses. The numbered entries sit between kFilterAll and kFilterPanorama, and the table has
    // exactly kFilterButtons entries.
    const struct {
        void (HDRPostProcessListWidget::*signal)();
        int button;
    } filterSignals[kFilterButtons] = {
        {&HDRPostProcessListWidget::contextFilterAll, kFilterAll},
        {&HDRPostProcessListWidget::contextFilterEnhance, 1},
        {&HDRPostProcessListWidget::contextFilterGeometry, 2},
        {&HDRPostProcessListWidget::contextFilterExposure, 3},
        {&HDRPostProcessListWidget::contextFilterColorize, 4},
        {&HDRPostProcessListWidget::contextFilterSmooth, 5},
        {&HDRPostProcessListWidget::contextFilterArtistic, 6},
        {&HDRPostProcessListWidget::contextFilterMask, 7},
        {&HDRPostProcessListWidget::contextFilterPanorama, kFilterPanorama},
        {&HDRPostProcessListWidget::contextFilterNone, kFilterNone},
    };
    for (const auto& f : filterSignals) {
        connect(pp, f.signal, m_pFilterButtons[f.button], &QPushButton::click);
        // The filter buttons are hidden yet still reached through click(). The category filters
        // therefore work only from the list's context menu, while keeping whatever the buttons'
        // own connections do.
        m_pFilterButtons[f.button]->hide();
    }

    // 5. Chain list and activation connections.
    _QListWidget* chain = m_pChainListWidget;
    // Direct connections run each slot synchronously inside the emit. For orderChanged this means
    // operatorOrderChanged reads _QListWidget::OldIndexList before any later reorder can overwrite
    // it.
    connect(chain, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators, Qt::DirectConnection);
    // In the chain list a double-click removes the row, unlike the catalogue lists, where it adds
    // one.
    connect(chain, &QListWidget::itemDoubleClicked, this,
            &HDRPostProcessingDockWidget::removeOperator, Qt::DirectConnection);
    connect(chain, &_QListWidget::itemContextRemoveClicked, this,
            &HDRPostProcessingDockWidget::removeOperator, Qt::DirectConnection);
    connect(chain, &_QListWidget::itemContextCopyClicked, this,
            &HDRPostProcessingDockWidget::copyOperator, Qt::DirectConnection);
    connect(chain, &_QListWidget::itemContextResetClicked, this,
            &HDRPostProcessingDockWidget::resetOperator, Qt::DirectConnection);
    // itemChanged is emitted for check-box toggles but also for other data changes.
    // operatorItemChanged filters these by comparing the row with m_vActiveStates.
    connect(chain, &QListWidget::itemChanged, this,
            &HDRPostProcessingDockWidget::operatorItemChanged, Qt::DirectConnection);
    // When the list is cleared, the list emits -1 here, and selectOperator ignores that value from
    // this sender.
    connect(chain, &QListWidget::currentRowChanged, this,
            &HDRPostProcessingDockWidget::selectOperator, Qt::DirectConnection);
    connect(chain, &_QListWidget::orderChanged, this,
            &HDRPostProcessingDockWidget::operatorOrderChanged, Qt::DirectConnection);
    // Index-aligned with chainButtons and m_pChainButtons: a context command clicks the button
    // with the same index.
    void (_QListWidget::*activation[4])() = {
        &_QListWidget::contextFilterAllActivate, &_QListWidget::contextFilterAllToggle,
        &_QListWidget::contextFilterAllSingle, &_QListWidget::contextFilterAllDeactivate};
    for (int i = 0; i < 4; ++i) {
        connect(m_pChainButtons[i], &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        ConnectHighlight(m_pChainButtons[i], SIGNAL(clicked()), mainWindow);
        // QAbstractButton::click() emits the usual signals for hidden buttons too; it is skipped
        // only for disabled ones. A context command therefore goes through
        // choosenFilterButtonClicked and the highlight exactly like a real click.
        connect(chain, activation[i], m_pChainButtons[i], &QPushButton::click);
        m_pChainButtons[i]->hide();
    }

    // 6. Highlight requests and operator tooltips of the three lists.
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingListWidget),
                              static_cast<QListWidget*>(m_pPostProcessListWidget),
                              static_cast<QListWidget*>(chain)}) {
        ConnectHighlight(list, SIGNAL(itemClicked(QListWidgetItem*)), mainWindow);
        // itemEntered is emitted only when the mouse moves without a pressed button if mouse
        // tracking is on. Without tracking, listItemEntered would not show operator tooltips on
        // hover.
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
    }

    // 7. Panorama switch (kept hidden) and radius display.
    auto* row = new QHBoxLayout;
    groupLayout->addLayout(row);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(GUI::KitTooltip(tr("tooltip 360 Grad Panorama mode")));
    row->addWidget(m_pPanoramaCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaCheckBox->hide();
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this,
            &HDRPostProcessingDockWidget::panoramaModeClicked);
    m_pRadiusDisplayButton = new QPushButton(this);
    m_pRadiusDisplayButton->setIcon(NevkoThemeIcon(QStringLiteral("RadiusDisplay")));
    m_pRadiusDisplayButton->setToolTip(GUI::KitTooltip(tr("Tooltip Radiusanzeige ein/aus")));
    // The radius button starts unchecked. It is enabled here, but selectOperator re-enables it
    // only when the loaded entry has a radius slider.
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    row->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::radiusDisplayClicked);

    // 8. Copy to original.
    m_pCopyToOriginalButton =
        new QPushButton(NevkoThemeIcon(QStringLiteral("Copy2Original")),
                        QStringLiteral("  ") + tr("copy2original"), this);
    m_pCopyToOriginalButton->setToolTip(GUI::KitTooltip(tr("Tooltip CopyToOriginalButton")));
    // A flat 26-pixel button spans the bottom of the group, below the list and the panorama/radius
    // row.
    m_pCopyToOriginalButton->setFlat(true);
    m_pCopyToOriginalButton->setCheckable(false);
    m_pCopyToOriginalButton->setFixedHeight(26);
    groupLayout->addWidget(m_pCopyToOriginalButton);
    connect(m_pCopyToOriginalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::copyToOriginalClicked);

    // 9. The page stack.
    ContentLayout()->addSpacing(-14);
    // Pages are addressed by their operator page index, because selectOperator calls
    // setCurrentIndex(page) after BuildPage(page).
    m_pStackedWidget = new QStackedWidget(this);
    // Hidden until the mode layout shows it: pages are added as placeholders only while
    // the stack is hidden.
    m_pStackedWidget->hide();
    ContentLayout()->addWidget(m_pStackedWidget);
}
