/*
 * Implements the kit combo box. A filter on the popup list's viewport catches the list's mouse
 * releases, and a custom context-menu policy turns right-clicks on the list into SigContextMenu
 * with the entry's row. showPopup and hidePopup share m_bPopupOpen, so SigListClosed follows only
 * a list this box opened. Entry selectability is read and changed through the item flags of a
 * QStandardItemModel.
 */
#include "gui/kit/GUI_combobox.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QWheelEvent>

#include "gui/kit/GUI_widgetbase.h"

namespace GUI
{

CComboBox::CComboBox(QWidget* parent, bool flag) : QComboBox(parent), m_bFlag(flag)
{
    // With StrongFocus the box takes focus by tab or click but not by wheel, so wheelEvent's focus
    // test keeps a scrolling pointer from changing the entry.
    setFocusPolicy(Qt::StrongFocus);
    QAbstractItemView* list = view();
    // Mouse events in the open list reach the viewport, not the view itself, so the filter is
    // installed there.
    list->viewport()->installEventFilter(this);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, &CComboBox::OnContextMenu);
}

void CComboBox::SetCurrentIndex(int index, bool suppressSignals)
{
    // Blocking covers all of the box's signals, so currentIndexChanged is not emitted for this
    // change.
    if (suppressSignals)
        blockSignals(true);
    setCurrentIndex(index);
    if (suppressSignals)
        blockSignals(false);
}

void CComboBox::SetCurrentIndexByData(const QVariant& value, bool suppressSignals)
{
    // The match is exact and case sensitive on the user-role data. For example, entries with data
    // 1, 2 and 3 and a value of 2 select index 1.
    const int index = findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        SetCurrentIndex(index, suppressSignals);
}

bool CComboBox::IsItemSelectable(int index) const
{
    if (index < 0 || index >= count())
        return false;
    // With any other model no entry counts as selectable, so NumSelectableItems returns 0.
    const QStandardItemModel* standard = qobject_cast<const QStandardItemModel*>(model());
    if (!standard)
        return false;
    const QStandardItem* item = standard->item(index);
    return item && (item->flags() & Qt::ItemIsSelectable);
}

int CComboBox::NumSelectableItems() const
{
    int selectable = 0;
    for (int i = 0; i < count(); ++i)
        if (IsItemSelectable(i))
            ++selectable;
    return selectable;
}

void CComboBox::EnableEntry(int index, bool selectable)
{
    if (index < 0 || index >= count())
        return;
    QStandardItemModel* standard = qobject_cast<QStandardItemModel*>(model());
    if (!standard)
        return;
    QStandardItem* item = standard->item(index);
    // Nothing changes and nothing is repainted when the flag already has the wanted state.
    if (!item || bool(item->flags() & Qt::ItemIsSelectable) == selectable)
        return;
    item->setFlags(selectable ? (item->flags() | Qt::ItemIsSelectable)
                              : (item->flags() & ~Qt::ItemIsSelectable));
    repaint();
}

void CComboBox::showPopup()
{
    m_bPopupOpen = true;
    // A listener of the highlight sees the current entry as the list opens.
    if (currentIndex() >= 0)
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // hidePopup can run when the list is not open; the flag makes SigListClosed follow only an
    // opening.
    if (m_bPopupOpen)
        emit SigListClosed();
    m_bPopupOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        KitLog(QStringLiteral("GUI::CComboBox::wheelEvent -> Proceed."));
        QComboBox::wheelEvent(event);
    } else {
        KitLog(QStringLiteral("GUI::CComboBox::wheelEvent -> Ignored."));
        // The ignored event travels on to the parents, so a scroll area around an unfocused box
        // keeps scrolling.
        event->ignore();
    }
}

void CComboBox::OnContextMenu(const QPoint& position)
{
    // The list view reports the request in the coordinates of its viewport.
    QAbstractItemView* list = view();
    const int row = list->indexAt(position).row();
    // A click below the last entry gives an invalid index with row -1 and sends nothing.
    if (row < 0 || row >= count())
        return;
    KitLog(QStringLiteral("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(row));
    emit SigContextMenu(row, list->viewport()->mapToGlobal(position));
}

bool CComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        KitLog(QStringLiteral("GUI::CComboBox::eventFilter() -> MouseButtonRelease."));
        const QMouseEvent* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // A right click neither chooses an entry nor closes the list.
            KitLog(QStringLiteral("GUI::CComboBox::eventFilter() -> RightButton."));
            return true;
        }
        if (mouse->button() == Qt::LeftButton)
            KitLog(QStringLiteral("GUI::CComboBox::eventFilter() -> LeftButton."));
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace GUI
