// Combo box of the widget kit: entries that can be made non-selectable, a context menu on
// the entries of the open list, a signal when the list it opened closes, and the wheel
// only with focus.
#pragma once

#include <QComboBox>
#include <QPoint>
#include <QVariant>

namespace GUI
{

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    CComboBox(QWidget* parent, bool flag);

    // Sets the current entry, with the combo box's Qt signals blocked when asked.
    void SetCurrentIndex(int index, bool suppressSignals);
    // Entry whose user-role data equals value exactly; nothing changes when none does.
    void SetCurrentIndexByData(const QVariant& value, bool suppressSignals);

    // Selectable entries exist only in a QStandardItemModel (the default model).
    bool IsItemSelectable(int index) const;
    int NumSelectableItems() const;
    void EnableEntry(int index, bool selectable);

    void showPopup() override;
    void hidePopup() override;

signals:
    void SigListClosed();
    void SigContextMenu(int index, QPoint globalPosition);

public slots:
    void OnContextMenu(const QPoint& position);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_bFlag;
    bool m_bPopupOpen = false;
};

}  // namespace GUI
