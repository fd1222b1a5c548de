// The operator catalogue of the dock: the tone-mapping and post-processing groups with
// their lists, importance buttons, search field and type switches; filling, sorting and
// filtering the lists; the group headers; the chain activation buttons; the two catalogue
// list classes.
#include "gui/docks/hdrpostprocessingdockwidget.h"

#include "engine/frame/RZ_queries.h"
#include "gui/kit/GUI_lineedit.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/postprocessing.h"
#include "runtime/themeicon.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// The group width is set as both the minimum and the maximum, so the panel layout can never
// stretch or squeeze a catalogue group.
constexpr int kGroupWidth = 285;
// Both lists and the search field use this width, so they line up inside the 285-pixel group.
constexpr int kListWidth = 256;

// Each call adds its group to the end of the panel layout, so the call order decides the order on
// screen; the tooltip is moved onto the title bar so that it shows over the header.
HDRCollapsible* catalogueGroup(QWidget* dock, QVBoxLayout* panelLayout, const QString& header,
                               const QString& tooltip)
{
    auto* group = new HDRCollapsible(dock);
    group->SetHeader(header);
    group->setMinimumWidth(kGroupWidth);
    group->setMaximumWidth(kGroupWidth);
    panelLayout->addWidget(group);
    group->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    group->setToolTip(GUI::KitTooltip(tooltip));
    group->TransferTooltipToTitle();
    return group;
}

// A height of 0 or less leaves the height free; the tone-mapping list passes 0 because
// updateFilterTMList sets its height from the number of visible rows.
void setupCatalogueList(QListWidget* list, int height)
{
    list->setFixedWidth(kListWidth);
    if (height > 0)
        list->setFixedHeight(height);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This turns off the scroll bar's own context menu, so a right click there opens no menu.
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

// The " (shown/all)" suffix of a group header.
QString counts(int shown, int all)
{
    // For example, counts(3, 10) gives " (3/10)", which updateListHeader appends to a header.
    return QStringLiteral(" (%1/%2)").arg(shown).arg(all);
}

// This counts the rows whose hidden flag is clear, which is the flag the filters set; it does not
// check whether the group is collapsed or scrolled.
int shownItems(const QListWidget* list)
{
    int shown = 0;
    for (int i = 0; i < list->count(); ++i)
        shown += list->item(i)->isHidden() ? 0 : 1;
    return shown;
}

// This hook is shared by every instance of both list classes. While it is null, RunMenu opens a
// real QMenu; once set, the hook receives the actions in place of the menu.
HDRTonemappingListWidget::MenuRunner s_MenuRunner = nullptr;

}  // namespace

// The steps run in this order: the tone-mapping group, then the post-processing group with its
// importance row, the hidden type switches, the search field and the list. mainWindow may lack the
// highlight slot or be null, which ConnectHighlight checks.
void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget* mainWindow)
{
    QVBoxLayout* panelLayout = ContentLayout();

    // Tone-mapping group: built, but hidden in every layout.
    m_pTonemappingGroupBox = catalogueGroup(this, panelLayout, tr("Tonemapping"),
                                            tr("tooltip Tonemapping groupBox"));
    auto* tmRow = new QHBoxLayout;
    m_pTonemappingGroupBox->InsertLayout(tmRow, true);
    // The tone-mapping row starts with level 1 on and "all" off, unlike the post-processing row,
    // which starts on "all".
    const SImportanceButton tmButtons[3] = {
        {"FilterListTM_ImportanceAll", QT_TR_NOOP("Tooltip gewählteTM priority 0 aktivieren"), false},
        {"FilterListTM_Importance1", QT_TR_NOOP("Tooltip gewählteTM priority 1 aktivieren"), true},
        {"FilterListTM_Importance2", QT_TR_NOOP("Tooltip gewählteTM priority 2 aktivieren"), false},
    };
    for (int i = 0; i < 3; ++i)
        m_pTMImportanceButtons[i] = AddImportanceButton(tmButtons[i], QSize(74, 20), tmRow,
                                                        m_pTonemappingGroupBox,
                                                        &HDRPostProcessingDockWidget::filterTMImportanceButtonClicked);
    m_pTonemappingListWidget = new HDRTonemappingListWidget(this);
    setupCatalogueList(m_pTonemappingListWidget, 0);
    m_pTonemappingGroupBox->AddWidget(m_pTonemappingListWidget, true, true);
    m_pTonemappingGroupBox->hide();

    // Post-processing group.
    m_pPostProcessGroupBox = catalogueGroup(this, panelLayout, tr("Post-Processing Filter"),
                                            tr("tooltip Post-Processing Filter groupBox"));
    m_pFilterButtonLayout = new QHBoxLayout;
    m_pPostProcessGroupBox->InsertLayout(m_pFilterButtonLayout, true);
    // The post-processing row starts on "all", so updateFilterList applies no importance filter
    // until another level is clicked.
    const SImportanceButton ppButtons[4] = {
        {"FilterList_ImportanceAll", QT_TR_NOOP("Tooltip gewählteFilter priority 0 aktivieren"), true},
        {"FilterList_Importance1", QT_TR_NOOP("Tooltip gewählteFilter priority 1 aktivieren"), false},
        {"FilterList_Importance2", QT_TR_NOOP("Tooltip gewählteFilter priority 2 aktivieren"), false},
        {"FilterList_Importance3", QT_TR_NOOP("Tooltip gewählteFilter priority 3 aktivieren"), false},
    };
    for (int i = 0; i < 4; ++i)
        m_pImportanceButtons[i] = AddImportanceButton(ppButtons[i], QSize(56, 20), m_pFilterButtonLayout,
                                                      m_pPostProcessGroupBox,
                                                      &HDRPostProcessingDockWidget::filterImportanceButtonClicked);

    // The type switches hold the type filter; they are never shown. Order of creation:
    // all on, types 7, 1..6, 8, all off.
    const int creationOrder[kFilterButtons] = {kFilterAll, 7, 1, 2, 3, 4, 5, 6, kFilterPanorama,
                                               kFilterNone};
    // Each button is stored at the slot of its type number, not at its place in the creation
    // order, so m_pFilterButtons[type] finds the switch of that type.
    for (int index : creationOrder) {
        auto* button = new QPushButton(this);
        // "All" and "none" are plain command buttons, so isChecked on them stays false; only types
        // 1 to 7 and panorama hold a state.
        button->setCheckable(index != kFilterAll && index != kFilterNone);
        // Every switch starts off. Any updateFilterList run before the switches are turned on
        // hides each item whose background matches one of the type colours.
        button->setChecked(false);
        button->hide();
        m_pFilterButtons[index] = button;
        connect(button, &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::filterButtonClicked);
        // This uses the string form of connect because ConnectHighlight takes the signal as a
        // SIGNAL() string.
        ConnectHighlight(button, SIGNAL(clicked()), mainWindow);
    }

    m_pSearchLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eFLAG_CLEARBUTTON,
                                           QStringLiteral("LineeditSearch"), this);
    m_pPostProcessGroupBox->AddWidget(m_pSearchLineEdit, true, true);
    m_pSearchLineEdit->setToolTip(GUI::KitTooltip(tr("Tooltip PP Effekt Suchfilter")));
    // The search text is capped at 100 characters.
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedSize(kListWidth, 24);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    // Each keystroke reruns the whole filter pass over the post-processing list.
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this,
            &HDRPostProcessingDockWidget::updateFilterList);

    // The dock pointer lets the list's context menu read the state of the type switches when it
    // draws its icons.
    m_pPostProcessListWidget = new HDRPostProcessListWidget(this, this);
    setupCatalogueList(m_pPostProcessListWidget, 207);
    m_pPostProcessGroupBox->AddWidget(m_pPostProcessListWidget, true, false);
}

// The button is flat and checkable and starts in the state given by b.on. b.tooltip is a
// QT_TR_NOOP key, and tr() translates it here in this class's context. The slot is a pointer to a
// member, connected to clicked, so filterImportanceButtonClicked or
// filterTMImportanceButtonClicked runs on each click.
QPushButton* HDRPostProcessingDockWidget::AddImportanceButton(const SImportanceButton& b, QSize size,
                                                              QHBoxLayout* row, HDRCollapsible* group,
                                                              void (HDRPostProcessingDockWidget::*slot)())
{
    auto* button = new QPushButton(this);
    button->setFlat(true);
    button->setCheckable(true);
    button->setChecked(b.on);
    button->setFixedSize(size);
    button->setIcon(NevkoThemeIcon(QLatin1String(b.icon)));
    button->setToolTip(GUI::KitTooltip(tr(b.tooltip)));
    row->addWidget(button);
    group->AddWidgetToHideList(button);
    connect(button, &QPushButton::clicked, this, slot);
    return button;
}

// The indexOfSlot check runs before the string-based connect, so a window without the slot gets no
// connection and Qt prints no "no such slot" warning.
void HDRPostProcessingDockWidget::ConnectHighlight(QObject* sender, const char* signal,
                                                   QWidget* mainWindow)
{
    // The main window brings the dock to the front; a parent without that slot (a test's
    // window) gets no connection.
    if (mainWindow &&
        mainWindow->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        connect(sender, signal, mainWindow, SLOT(highlightPostProcessingDockWidget()));
}

// This compares lowercased copies of both strings. Strings that are equal once lowercased are not
// less than each other in either order, so stable_sort keeps their insertion order.
bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

// The types are handled in m_TypeList order. The key "tonemapping" goes to the tone-mapping list
// and every other key goes to the post-processing list, so that list is grouped by type and sorted
// by name within each type. value() returns a copy, so sorting it leaves m_TypeMap unchanged, and
// a key with no entry adds nothing. The items are appended, so a second call adds them again.
void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (const QString& key : m_TypeList) {
        QList<QListWidgetItem*> items = m_TypeMap.value(key);
        std::stable_sort(items.begin(), items.end(), [](QListWidgetItem* a, QListWidgetItem* b) {
            return caseInsensitiveLessThan(a->text(), b->text());
        });
        QListWidget* list = key == QLatin1String("tonemapping")
                                ? static_cast<QListWidget*>(m_pTonemappingListWidget)
                                : m_pPostProcessListWidget;
        for (QListWidgetItem* item : items)
            list->addItem(item);
    }
}

// Both catalogue headers are refreshed first. The chain part is skipped while no chain list
// exists, so the headers stay correct during setup.
void HDRPostProcessingDockWidget::updateListHeader()
{
    m_pTonemappingGroupBox->SetHeader(
        tr("Tonemapping") +
        counts(shownItems(m_pTonemappingListWidget), m_pTonemappingListWidget->count()));
    m_pPostProcessGroupBox->SetHeader(
        tr("Post-Processing Filter") +
        counts(shownItems(m_pPostProcessListWidget), m_pPostProcessListWidget->count()));
    if (!m_pChainListWidget)
        return;
    int checked = 0;
    const int rows = m_pChainListWidget->count();
    for (int i = 0; i < rows; ++i)
        checked += m_pChainListWidget->item(i)->checkState() == Qt::Checked ? 1 : 0;
    m_pChainGroupBox->setTitle(tr("gewählte Filter") + counts(checked, rows));
    // The chain list shows one spare row, clamped between 1 and m_iMaxChainRows. With 3 rows and a
    // maximum of 8, this gives 4 rows and int(4 × 20.9) + 2 = 85 pixels; an empty chain gives 1
    // row and 22 pixels.
    const float shownRows = float(std::max(1, std::min(rows + 1, m_iMaxChainRows)));
    m_pChainListWidget->setFixedHeight(int(shownRows * 20.9f) + 2);
}

// An item stays visible only if it passes every test: its display name must contain the search
// text (an empty search matches every name), its type switch must be on, it must be a panorama
// operator when that switch is on, and its importance level must be selected. Each item is looked
// up through the operator id in its user-role data.
void HDRPostProcessingDockWidget::updateFilterList()
{
    const QString search = m_pSearchLineEdit->text();
    const bool panoramaOnly = m_pFilterButtons[kFilterPanorama]->isChecked();
    const bool allLevels = m_pImportanceButtons[0]->isChecked();
    for (int i = 0; i < m_pPostProcessListWidget->count(); ++i) {
        QListWidgetItem* item = m_pPostProcessListWidget->item(i);
        const SOperator& op = m_vOperators[FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())];
        bool hidden = !op.sDisplayName.contains(search, Qt::CaseInsensitive);
        if (!hidden) {
            // The type is recovered from the background colour. An item whose colour matches none
            // of types 1 to 7 is never hidden by a type switch.
            const QColor colour = item->background().color();
            for (int type = 1; type <= 7; ++type)
                if (colour == s_PPOperatorColors[type] && !m_pFilterButtons[type]->isChecked()) {
                    hidden = true;
                    break;
                }
            // The panorama switch only narrows the list; while it is off, it hides nothing.
            if (panoramaOnly && !op.bPanorama)
                hidden = true;
            // The importance test runs only while "all" is off. After a click only that level is
            // on, so operators of the other levels from 1 to 3 are hidden, and a kernel whose
            // importance lies outside 1 to 3 is never hidden by this test.
            if (!allLevels) {
                const int importance = RZ_UI_getKernelImportance(op.sKernelName.toLatin1().constData());
                for (int level = 1; level <= 3; ++level)
                    if (importance == level && !m_pImportanceButtons[level]->isChecked())
                        hidden = true;
            }
        }
        item->setHidden(hidden);
    }
    updateListHeader();
}

// Every pass first clears each item's hidden flag, and only levels 1 and 2 can hide an item.
// Unlike the post-processing list, this list has no search or type filter.
void HDRPostProcessingDockWidget::updateFilterTMList()
{
    const bool allLevels = m_pTMImportanceButtons[0]->isChecked();
    int shown = 0;
    for (int i = 0; i < m_pTonemappingListWidget->count(); ++i) {
        QListWidgetItem* item = m_pTonemappingListWidget->item(i);
        item->setHidden(false);
        if (!allLevels) {
            const SOperator& op = m_vOperators[FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())];
            const int importance = RZ_UI_getKernelImportance(op.sKernelName.toLatin1().constData());
            if ((importance == 1 && !m_pTMImportanceButtons[1]->isChecked()) ||
                (importance == 2 && !m_pTMImportanceButtons[2]->isChecked()))
                item->setHidden(true);
        }
        shown += item->isHidden() ? 0 : 1;
    }
    // At 18 pixels per visible row less 3, 5 rows give 87 and 4 rows give exactly 69. Any count
    // that would give 68 or less is raised to 69, so the list never shrinks below about four rows.
    const int height = 18 * shown - 3;
    m_pTonemappingListWidget->setFixedHeight(height <= 68 ? 69 : height);
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    // A type switch toggles itself; the two command buttons set types 1..7 and leave the
    // panorama switch alone.
    QObject* button = sender();
    if (button == m_pFilterButtons[kFilterAll] || button == m_pFilterButtons[kFilterNone]) {
        const bool on = button == m_pFilterButtons[kFilterAll];
        // setChecked emits toggled, not clicked, so switching types 1 to 7 here does not call
        // filterButtonClicked again.
        for (int type = 1; type <= 7; ++type)
            m_pFilterButtons[type]->setChecked(on);
    }
    updateFilterList();
}

// This makes the row act like radio buttons: only the sender stays checked. Clicking the checked
// button again toggles it off, and this loop checks it again, so one level is always on.
void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    for (QPushButton* button : m_pImportanceButtons)
        button->setChecked(button == sender());
    updateFilterList();
}

// This uses the same exclusive rule as the post-processing importance row, and then refilters the
// tone-mapping list.
void HDRPostProcessingDockWidget::filterTMImportanceButtonClicked()
{
    for (QPushButton* button : m_pTMImportanceButtons)
        button->setChecked(button == sender());
    updateFilterTMList();
}

// Chain button 0 activates every row, button 1 activates the rows from the top through the last
// selected row, and button 2 activates only the selected rows. Any other sender turns every row
// off. With no selection, lastSelected stays 0, so button 1 activates only the first row.
void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    QObject* button = sender();
    const int rows = m_pChainListWidget->count();
    int lastSelected = 0;
    for (int row = 0; row < rows; ++row)
        if (m_pChainListWidget->item(row)->isSelected())
            lastSelected = row;
    {
        // The blocker stops a change signal for each row while the check states change. It ends
        // with this scope, before the states are read back.
        const QSignalBlocker blocker(m_pChainListWidget);
        for (int row = 0; row < rows; ++row) {
            QListWidgetItem* item = m_pChainListWidget->item(row);
            bool on = false;
            if (button == m_pChainButtons[0])
                on = true;
            else if (button == m_pChainButtons[1])
                on = row <= lastSelected;
            else if (button == m_pChainButtons[2])
                on = item->isSelected();
            item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        }
    }
    // m_vActiveStates is rebuilt from the list, so it always has one entry per row.
    m_vActiveStates.clear();
    for (int row = 0; row < rows; ++row) {
        const bool on = m_pChainListWidget->item(row)->checkState() == Qt::Checked;
        m_vActiveStates.append(on);
        // The row < size check keeps a list longer than the chain from indexing past the end of
        // the chain.
        if (m_pCurrentPostProcessing && row < m_pCurrentPostProcessing->Chain().size())
            m_pCurrentPostProcessing->Chain()[row].bActive = on;
    }
    // Only one recompute runs, after every row has changed.
    UpdatePostProcessing(true, false);
    updateListHeader();
}

// ---- HDRTonemappingListWidget ---------------------------------------------------------------

void HDRTonemappingListWidget::SetMenuRunner(MenuRunner runner)
{
    // This is static, so it changes the menu of every list of both classes; passing nullptr
    // restores the real QMenu.
    s_MenuRunner = runner;
}

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(NevkoThemeIcon(QStringLiteral("KontextMenuTMadd")), tr("hinzufügen"), this);
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

HDRTonemappingListWidget::~HDRTonemappingListWidget() = default;

// The signal carries the item recorded by the last contextMenuEvent.
void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

// "Add" is offered only when the right click landed on an item.
QList<QAction*> HDRTonemappingListWidget::ContextActions()
{
    QList<QAction*> actions;
    if (m_pContextItem)
        actions << m_pAddAct;
    return actions;
}

// A null entry becomes a separator, and an empty list opens no menu. The hook receives the same
// actions but no position.
void HDRTonemappingListWidget::RunMenu(const QList<QAction*>& actions, const QPoint& globalPos)
{
    if (actions.isEmpty())
        return;
    if (s_MenuRunner) {
        s_MenuRunner(actions);
        return;
    }
    QMenu menu(this);
    for (QAction* action : actions) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    // exec() blocks until the menu closes and fires the chosen action's triggered signal while it
    // is open, so contextClick runs before the next right click replaces m_pContextItem.
    menu.exec(globalPos);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The item must be recorded before ContextActions runs, because both it and contextClick read
    // m_pContextItem. itemAt returns null off any item.
    m_pContextItem = itemAt(event->pos());
    RunMenu(ContextActions(), event->globalPos());
    QListWidget::contextMenuEvent(event);
}

// ---- HDRPostProcessListWidget ---------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* parent, HDRPostProcessingDockWidget* dock)
    : HDRTonemappingListWidget(parent), m_pDock(dock)
{
    // Each action's text key is the member's own name, so one loop can create and connect all ten
    // actions.
    const struct {
        QAction** action;
        const char* text;
    } actions[] = {
        {&m_pFilterAllAct, QT_TR_NOOP("m_pFilterAllAct")},
        {&m_pFilterEnhanceAct, QT_TR_NOOP("m_pFilterEnhanceAct")},
        {&m_pFilterGeometryAct, QT_TR_NOOP("m_pFilterGeometryAct")},
        {&m_pFilterExposureAct, QT_TR_NOOP("m_pFilterExposureAct")},
        {&m_pFilterColorizeAct, QT_TR_NOOP("m_pFilterColorizeAct")},
        {&m_pFilterSmoothAct, QT_TR_NOOP("m_pFilterSmoothAct")},
        {&m_pFilterArtisticAct, QT_TR_NOOP("m_pFilterArtisticAct")},
        {&m_pFilterMaskAct, QT_TR_NOOP("m_pFilterMaskAct")},
        {&m_pFilterPanoramaAct, QT_TR_NOOP("m_pFilterPanoramaAct")},
        {&m_pFilterNoneAct, QT_TR_NOOP("m_pFilterNoneAct")},
    };
    for (const auto& a : actions) {
        *a.action = new QAction(tr(a.text), this);
        connect(*a.action, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
    // Only "all" and "none" keep fixed icons; the seven type actions get their icons each time the
    // menu opens.
    m_pFilterAllAct->setIcon(NevkoThemeIcon(QStringLiteral("FilterListAllActive")));
    m_pFilterNoneAct->setIcon(NevkoThemeIcon(QStringLiteral("FilterListAllInActive")));
}

HDRPostProcessListWidget::~HDRPostProcessListWidget() = default;

// The menu has "add" and a separator when the click landed on an item, then "all", "none" and a
// separator, then the seven type actions in the same order as the hidden switches (mask, then
// types 1 to 6).
QList<QAction*> HDRPostProcessListWidget::ContextActions()
{
    const struct {
        QAction* action;
        int type;
        const char* icon;
    } typeActions[] = {
        {m_pFilterMaskAct, 7, "FilterListMask"},
        {m_pFilterEnhanceAct, 1, "FilterListEnhance"},
        {m_pFilterGeometryAct, 2, "FilterListGeometry"},
        {m_pFilterExposureAct, 3, "FilterListLuminance"},
        {m_pFilterColorizeAct, 4, "FilterListColor"},
        {m_pFilterSmoothAct, 5, "FilterListSmooth"},
        {m_pFilterArtisticAct, 6, "FilterListArtistic"},
    };
    // A null entry stands for a separator.
    QList<QAction*> actions;
    if (m_pContextItem)
        actions << m_pAddAct << nullptr;
    actions << m_pFilterAllAct << m_pFilterNoneAct << nullptr;
    for (const auto& t : typeActions) {
        // The switch state is read each time the menu opens, so each icon takes its "Active" or
        // "InActive" form from the current filter.
        const bool on = m_pDock->FilterButton(t.type)->isChecked();
        t.action->setIcon(NevkoThemeIcon(QLatin1String(t.icon) +
                                         (on ? QStringLiteral("Active") : QStringLiteral("InActive"))));
        actions << t.action;
    }
    return actions;
}

// Each action maps to its own signal, and a sender that matches no action emits nothing.
void HDRPostProcessListWidget::contextClick()
{
    QObject* action = sender();
    if (action == m_pFilterAllAct)
        emit contextFilterAll();
    else if (action == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (action == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (action == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (action == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (action == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (action == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (action == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (action == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (action == m_pFilterNoneAct)
        emit contextFilterNone();
}
