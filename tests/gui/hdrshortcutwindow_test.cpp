// The shortcut window's list: how a key sequence reads, and the size of the list.
#include <QKeySequence>
#include <QtTest>

#include "gui/hdrshortcutwindow.h"
#include "test_registry.h"

class HDRShortcutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a key sequence with the text ReadableSequence must return. Modifiers and
    // named keys turn into KEY_ names joined by single spaces, while letters, the plus sign and
    // function keys stay as typed.
    void readableSequence_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<QString>("text");
        // No translation is loaded: the key names show as their translation keys.
        QTest::newRow("modifiers and arrow") << QKeySequence(QStringLiteral("Ctrl+Shift+Left"))
                                             << QStringLiteral("KEY_Ctrl KEY_Shift KEY_Left");
        QTest::newRow("page down is not the down arrow")
            << QKeySequence(Qt::Key_PageDown) << QStringLiteral("KEY_PgD");
        QTest::newRow("page up") << QKeySequence(Qt::Key_PageUp) << QStringLiteral("KEY_PgU");
        // "Ctrl++" is Ctrl with the plus key, and the second plus must come out as the key itself,
        // not be taken as a separator.
        QTest::newRow("plus key keeps its sign") << QKeySequence(QStringLiteral("Ctrl++"))
                                                 << QStringLiteral("KEY_Ctrl +");
        QTest::newRow("letter") << QKeySequence(QStringLiteral("Shift+A")) << QStringLiteral("KEY_Shift A");
        QTest::newRow("named keys") << QKeySequence(QStringLiteral("Alt+Del"))
                                    << QStringLiteral("KEY_Alt KEY_Del");
        QTest::newRow("function key untouched") << QKeySequence(Qt::Key_F4) << QStringLiteral("F4");
        // In a sequence of several chords, the ", " between them is kept and each chord is
        // translated on its own.
        QTest::newRow("home end space") << QKeySequence(QStringLiteral("Home, End, Space"))
                                        << QStringLiteral("KEY_Home, KEY_End, KEY_Space");
    }

    void readableSequence()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(QString, text);
        QCOMPARE(HDRShortcutWindow::ReadableSequence(sequence), text);
    }

    // The first two rows give a width of 70 % of the screen width, truncated (1024 × 0.7 = 716.8
    // gives 716), and a height of half that width. On a 3000 x 1000 screen, 70 % would give 2100 x
    // 1050, which is too high.
    void browserSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QSize(1344, 672);
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(716, 358);
        // A very flat screen shrinks the factor until the height fits: about 65 %, truncated.
        QTest::newRow("3000 x 1000") << QSize(3000, 1000) << QSize(1949, 974);
    }

    void browserSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, size);
        QCOMPARE(HDRShortcutWindow::BrowserSize(screen), size);
    }
};

NEVKO_REGISTER_QTEST(HDRShortcutWindowTest)
#include "hdrshortcutwindow_test.moc"
