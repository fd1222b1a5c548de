// Combo box of the widget kit: silent setters, selectable entries, popup signals and the
// context menu on the open list.
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include "gui/kit/GUI_combobox.h"
#include "kit_test_helpers.h"
#include "test_registry.h"

namespace
{

// Adds three entries whose display texts differ from their one-letter data strings ("z", "o",
// "t"), so the tests can tell a match on data from a match on text; they become rows 0, 1 and 2.
void Fill(GUI::CComboBox& combo)
{
    combo.addItem(QStringLiteral("zero"), QStringLiteral("z"));
    combo.addItem(QStringLiteral("one"), QStringLiteral("o"));
    combo.addItem(QStringLiteral("two"), QStringLiteral("t"));
}

}  // namespace

class KitComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void setCurrentIndexBlocksSignalsOnlyWhenAsked()
    {
        GUI::CComboBox combo(nullptr, false);
        Fill(combo);
        QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
        // With the second argument true, the move to row 1 emits no currentIndexChanged, and the
        // following check shows the blocking is undone afterwards rather than left on.
        combo.SetCurrentIndex(1, true);
        QCOMPARE(combo.currentIndex(), 1);
        QCOMPARE(spy.count(), 0);
        QVERIFY(!combo.signalsBlocked());
        // With false, the same setter emits normally, which raises the count to exactly 1.
        combo.SetCurrentIndex(2, false);
        QCOMPARE(spy.count(), 1);
    }

    void setCurrentIndexByDataMatchesExactly()
    {
        GUI::CComboBox combo(nullptr, false);
        Fill(combo);
        QSignalSpy spy(&combo, &QComboBox::currentIndexChanged);
        // The data lookup is exact: "O" differs from "o" only in case and still matches nothing,
        // "x" matches nothing either, and neither miss changes the row or emits.
        combo.SetCurrentIndexByData(QStringLiteral("O"), false);  // case-sensitive: no entry
        combo.SetCurrentIndexByData(QStringLiteral("x"), false);
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(spy.count(), 0);
        // "t" is the data of row 2, so the row changes and exactly one signal fires.
        combo.SetCurrentIndexByData(QStringLiteral("t"), false);
        QCOMPARE(combo.currentIndex(), 2);
        QCOMPARE(spy.count(), 1);
    }

    void selectableEntries()
    {
        GUI::CComboBox combo(nullptr, false);
        Fill(combo);
        // With a filled standard model every entry starts selectable, and indices below 0 or at
        // the entry count are reported as not selectable.
        QCOMPARE(combo.NumSelectableItems(), 3);
        QVERIFY(!combo.IsItemSelectable(-1));
        QVERIFY(!combo.IsItemSelectable(3));
        combo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&combo));
        // Counts paint events on the shown combo box, so the test can see whether a second
        // identical EnableEntry call repaints.
        KitTest::PaintCounter counter;
        combo.installEventFilter(&counter);
        combo.EnableEntry(1, false);
        // Repeating the same disable must leave the paint count at 1, so only a real change of
        // state repaints.
        combo.EnableEntry(1, false);
        QCOMPARE(counter.paints, 1);
        QVERIFY(!combo.IsItemSelectable(1));
        QCOMPARE(combo.NumSelectableItems(), 2);
        // Index 7 is past the three entries; the call must neither fail nor touch entry 1, which
        // the next line re-enables.
        combo.EnableEntry(7, false);  // invalid: ignored
        combo.EnableEntry(1, true);
        QVERIFY(combo.IsItemSelectable(1));

        GUI::CComboBox other(nullptr, false);
        QStringListModel model({QStringLiteral("a"), QStringLiteral("b")});
        // QStringListModel is not a QStandardItemModel; against it the selectable queries answer
        // false and 0, and EnableEntry does nothing.
        other.setModel(&model);
        QVERIFY(!other.IsItemSelectable(0));
        QCOMPARE(other.NumSelectableItems(), 0);
        other.EnableEntry(0, false);  // not a standard item model: nothing
    }

    void popupSignalsAndContextMenu()
    {
        GUI::CComboBox combo(nullptr, false);
        Fill(combo);
        // Row 1 is chosen silently so that the popup opens with a known current row.
        combo.SetCurrentIndex(1, true);
        QVERIFY(KitTest::ShowActive(&combo));
        QSignalSpy closed(&combo, &GUI::CComboBox::SigListClosed);
        QSignalSpy context(&combo, &GUI::CComboBox::SigContextMenu);
        QSignalSpy highlighted(&combo, &QComboBox::highlighted);

        // Closing a list that showPopup never opened must not emit SigListClosed.
        combo.hidePopup();  // not opened by the combo box: no report
        QCOMPARE(closed.count(), 0);

        combo.showPopup();
        QAbstractItemView* list = combo.view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Opening the list highlights the current row 1; the signal may fire more than once, so
        // only the first report is checked.
        QVERIFY(highlighted.count() >= 1);
        QCOMPARE(highlighted.first().at(0).toInt(), 1);

        // Right button on entry 2: context menu with its row; the list stays open.
        const QPoint onTwo(5, list->visualRect(combo.model()->index(2, 0)).center().y());
        // The context-menu event is sent straight to the viewport at entry 2, and SigContextMenu
        // must carry that row and the global point.
        QContextMenuEvent request(QContextMenuEvent::Mouse, onTwo, list->viewport()->mapToGlobal(onTwo));
        QApplication::sendEvent(list->viewport(), &request);
        QCOMPARE(context.count(), 1);
        QCOMPARE(context.first().at(0).toInt(), 2);
        QCOMPARE(context.first().at(1).toPoint(), list->viewport()->mapToGlobal(onTwo));
        // A real right click must neither choose the entry nor close the list.
        QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, onTwo);
        QVERIFY(list->isVisible());
        QCOMPARE(closed.count(), 0);
        QCOMPARE(combo.currentIndex(), 1);

        // Left click chooses the entry and closes the list.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Waiting past the double-click interval keeps the earlier right click and this left click
        // from counting as one double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onTwo);
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(combo.currentIndex(), 2);
        QVERIFY(!list->isVisible());

        // A non-selectable entry stays in the list but cannot be chosen.
        combo.EnableEntry(0, false);
        // Entry 0 was disabled just before this; the list reopens with that entry still shown.
        combo.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QPoint onZero(5, list->visualRect(combo.model()->index(0, 0)).center().y());
        // Clicking the disabled row leaves the list open and the current row at 2.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onZero);
        QVERIFY(list->isVisible());
        QCOMPARE(combo.currentIndex(), 2);
        combo.hidePopup();
        // This close follows a showPopup, so it is reported, bringing SigListClosed to 2.
        QCOMPARE(closed.count(), 2);
    }
};

NEVKO_REGISTER_QTEST(KitComboBoxTest)
#include "combobox_test.moc"
