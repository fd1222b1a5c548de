// The shortcut helper: value forms of "shortcuts.ini", modifiers, and the registered list.
#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include "gui/kit/shortcutshelper.h"
#include "test_registry.h"

namespace
{

QString Portable(const QKeySequence& sequence)
{
    // PortableText spells keys the same on every platform, so the expected strings can be written
    // literally.
    return sequence.toString(QKeySequence::PortableText);
}

// Writes an INI file with the given text into the folder and returns its path.
QString WriteIni(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
    QFile file(path);
    // Returns an empty path on failure, so the helper is then given no usable file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(text);
    return path;
}

}  // namespace

class ShortcutsHelperTest : public QObject
{
    Q_OBJECT

private slots:
    // Columns: the INI value, the modifiers asked in turn, the string expected for each request,
    // and the list registered in the end.
    void valueForms_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QList<int>>("modifiers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("registered");

        const QString quit = Portable(QKeySequence(QKeySequence::Quit));
        // Standard keys resolve through QKeySequence and ignore the modifier; Quit can be empty on
        // some platforms, and then nothing is registered.
        QTest::newRow("standard key ignores the modifier")
            << QByteArray("QKeySequence::Quit") << QList<int>{0, 1, 2} << QStringList{quit, quit, quit}
            << (quit.isEmpty() ? QStringList() : QStringList{quit});
        // Quit has no binding on every platform (none offscreen); Copy has one everywhere.
        QTest::newRow("bound standard key ignores the modifier")
            << QByteArray("QKeySequence::Copy") << QList<int>{0, 1, 2}
            << QStringList{"Ctrl+C", "Ctrl+C", "Ctrl+C"} << QStringList{"Ctrl+C"};
        // The rows show 1 adding Shift and 2 adding Ctrl; each distinct result is registered
        // separately.
        QTest::newRow("named key with each modifier")
            << QByteArray("Qt::Key_Left") << QList<int>{0, 1, 2}
            << QStringList{"Left", "Shift+Left", "Ctrl+Left"} << QStringList{"Left", "Shift+Left", "Ctrl+Left"};
        QTest::newRow("keypad enter is not return")
            << QByteArray("Qt::Key_Enter") << QList<int>{0} << QStringList{"Enter"}
            << QStringList{"Enter"};
        QTest::newRow("one letter with Ctrl")
            << QByteArray("E") << QList<int>{2} << QStringList{"Ctrl+E"} << QStringList{"Ctrl+E"};
        QTest::newRow("text with Shift") << QByteArray("F5") << QList<int>{1} << QStringList{"Shift+F5"}
                                         << QStringList{"Shift+F5"};
        // Names match case-sensitively, so the wrong letter case gives an empty sequence and
        // registers nothing.
        QTest::newRow("named key in other letter case")
            << QByteArray("Qt::key_left") << QList<int>{0} << QStringList{""} << QStringList();
        // A Qt::Key_ name outside the helper's table yields an empty sequence with any modifier.
        QTest::newRow("named key outside the table with modifiers")
            << QByteArray("Qt::Key_Home") << QList<int>{0, 1, 2} << QStringList{"", "", ""} << QStringList();
        QTest::newRow("unknown standard name")
            << QByteArray("QKeySequence::Leave") << QList<int>{0, 2} << QStringList{"", ""} << QStringList();
        QTest::newRow("standard name in other letter case")
            << QByteArray("QKeySequence::quit") << QList<int>{0} << QStringList{""} << QStringList();
        QTest::newRow("empty value") << QByteArray("") << QList<int>{0} << QStringList{""} << QStringList();
        // Asking for the same key with the same modifier twice registers it only once.
        QTest::newRow("repeated ask registers once")
            << QByteArray("Ctrl+Shift+S") << QList<int>{0, 0} << QStringList{"Ctrl+Shift+S", "Ctrl+Shift+S"}
            << QStringList{"Ctrl+Shift+S"};
    }

    void valueForms()
    {
        QFETCH(QByteArray, value);
        QFETCH(QList<int>, modifiers);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, registered);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Each row becomes the value of one key in one section, in the form
        // "[Test]\nkey=<value>\n".
        CShortcutHelper helper(WriteIni(dir, "[Test]\nkey=" + value + "\n"));
        helper.SetCategory(QStringLiteral("Test"));
        for (int i = 0; i < modifiers.size(); ++i) {
            // The integer rows are cast straight to EModifier.
            const auto modifier = static_cast<CShortcutHelper::EModifier>(modifiers[i]);
            QCOMPARE(Portable(helper.GetShortcut(QStringLiteral("key"), modifier)), expected[i]);
        }
        // Counts the distinct shortcuts registered for the key; nothing is registered when a
        // lookup comes back empty.
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("Test"), QStringLiteral("key")), registered.size());
        for (int i = 0; i < registered.size(); ++i)
            QCOMPARE(Portable(helper.GetShortcut(QStringLiteral("Test"), QStringLiteral("key"), i)), registered[i]);
        // The category appears in the list only once a shortcut has been registered under it.
        QCOMPARE(helper.Categories().size(), registered.isEmpty() ? size_t(0) : size_t(1));
    }

    void nothingBeforeSetCategory()
    {
        QTemporaryDir dir;
        CShortcutHelper helper(WriteIni(dir, "[Menu]\nexitAct=Ctrl+Q\n"));
        QWidget parent;
        // Before SetCategory, lookups give an empty sequence and CreateShortcut returns null, and
        // neither registers anything.
        QVERIFY(helper.GetShortcut(QStringLiteral("exitAct"), CShortcutHelper::eNone).isEmpty());
        QVERIFY(helper.CreateShortcut(&parent, QStringLiteral("exitAct"), CShortcutHelper::eNone) == nullptr);
        QVERIFY(helper.Categories().empty());
        helper.SetCategory(QStringLiteral("Menu"));
        QCOMPARE(Portable(helper.GetShortcut(QStringLiteral("exitAct"), CShortcutHelper::eNone)),
                 QStringLiteral("Ctrl+Q"));
    }

    void registeredListOrderAndIndexRange()
    {
        QTemporaryDir dir;
        // Two sections; "unasked" is in the file but is never requested.
        CShortcutHelper helper(WriteIni(dir, "[B]\nsecond=X\nfirst=Y\nunasked=Z\n[A]\nonly=Qt::Key_Up\n"));
        helper.SetCategory(QStringLiteral("B"));
        // Requests: B/second plain, B/first with Ctrl, A/only with Shift, then B/second again,
        // which is a duplicate, and B/first plain, which is a new variant.
        helper.GetShortcut(QStringLiteral("second"), CShortcutHelper::eNone);
        helper.GetShortcut(QStringLiteral("first"), CShortcutHelper::eCtrl);
        helper.SetCategory(QStringLiteral("A"));
        helper.GetShortcut(QStringLiteral("only"), CShortcutHelper::eShift);
        helper.SetCategory(QStringLiteral("B"));
        helper.GetShortcut(QStringLiteral("second"), CShortcutHelper::eNone);
        helper.GetShortcut(QStringLiteral("first"), CShortcutHelper::eNone);

        QStringList order;
        for (const CShortcutHelper::SCategoryEntry* category : helper.Categories()) {
            order << category->m_Name;
            for (const CShortcutHelper::SKeyEntry* key : category->m_Keys)
                order << key->m_Name;
        }
        // Categories and keys are listed in the order first requested; the repeated requests for B
        // add no new category or key entries.
        QCOMPARE(order, (QStringList{"B", "second", "first", "A", "only"}));
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("B"), QStringLiteral("second")), 1);
        // "first" has two entries in registration order: Ctrl+Y from its first request at index 0
        // and plain Y at index 1.
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("B"), QStringLiteral("first")), 2);
        QCOMPARE(Portable(helper.GetShortcut(QStringLiteral("B"), QStringLiteral("first"), 0)),
                 QStringLiteral("Ctrl+Y"));
        QCOMPARE(Portable(helper.GetShortcut(QStringLiteral("B"), QStringLiteral("first"), 1)), QStringLiteral("Y"));
        // An index of -1 or 2, or an unknown category, gives an empty sequence.
        QVERIFY(helper.GetShortcut(QStringLiteral("B"), QStringLiteral("first"), -1).isEmpty());
        QVERIFY(helper.GetShortcut(QStringLiteral("B"), QStringLiteral("first"), 2).isEmpty());
        QVERIFY(helper.GetShortcut(QStringLiteral("C"), QStringLiteral("first"), 0).isEmpty());
        // Named in the file, but no window asked for it.
        QCOMPARE(helper.GetNumberOfShortcuts(QStringLiteral("B"), QStringLiteral("unasked")), 0);

        helper.DestroyShortcutList();
        // DestroyShortcutList empties the registered list.
        QVERIFY(helper.Categories().empty());
    }

    void createShortcutOnTheParent()
    {
        QTemporaryDir dir;
        CShortcutHelper helper(WriteIni(dir, "[Other]\nzoomIn=Qt::Key_Plus\n"));
        helper.SetCategory(QStringLiteral("Other"));
        QWidget parent;
        // The shortcut becomes a child of the parent, with window context and Ctrl+Plus built from
        // the table key.
        QShortcut* shortcut = helper.CreateShortcut(&parent, QStringLiteral("zoomIn"), CShortcutHelper::eCtrl);
        QVERIFY(shortcut != nullptr);
        QCOMPARE(shortcut->parent(), &parent);
        QCOMPARE(shortcut->context(), Qt::WindowShortcut);
        QCOMPARE(shortcut->key(), QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key_Plus)));
        // A key missing from the section returns null and creates no QShortcut, so the parent
        // keeps exactly one.
        QVERIFY(helper.CreateShortcut(&parent, QStringLiteral("zoomOut"), CShortcutHelper::eNone) == nullptr);
        QCOMPARE(parent.findChildren<QShortcut*>().size(), 1);
    }

    void missingFileFindsNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.ini"));
        {
            // Scoped, so the helper is destroyed before the existence check below.
            CShortcutHelper helper(path);
            helper.SetCategory(QStringLiteral("Menu"));
            QVERIFY(helper.GetShortcut(QStringLiteral("exitAct"), CShortcutHelper::eNone).isEmpty());
            QVERIFY(helper.Categories().empty());
        }
        // The helper never writes, so no file appears.
        QVERIFY(!QFile::exists(path));
    }
};

NEVKO_REGISTER_QTEST(ShortcutsHelperTest)
#include "shortcutshelper_test.moc"
