// The shortcut window's list: how a key sequence reads, and the size of the list.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "gui/windows/hdrshortcutwindow.h"
#include "gui/kit/hdrcollapsible.h"
#include "gui/kit/shortcutshelper.h"
#include "platform/desktop.h"
#include "tests/gui/guitestsupport.h"
#include "test_registry.h"

namespace
{

// The window in its own user folder with a recorder in place of the desktop's browser.
struct BrowserFixture
{
    // The temporary folder is declared first, so it exists before the constructor makes it the
    // user folder.
    QTemporaryDir user;
    // Read while the members are built, before the constructor changes the folder, so the
    // destructor can restore it.
    QString oldUser = HDRCollapsible::UserFolder();
    QStringList opened;
    // The window is built while the old folder is still set; the tests find the page in the new
    // one, so the folder is read when the button is clicked.
    HDRShortcutWindow window;

    BrowserFixture()
    {
        HDRCollapsible::SetUserFolder(user.path());
        // Opened URLs are collected in opened instead of reaching the desktop.
        nevko::platform::setOpenUrlRecorder([this](const QString& address) {
            opened << address;
            return true;
        });
    }
    // Runs before the members are destroyed, so the window is still alive when the recorder is
    // removed and the folder restored.
    ~BrowserFixture()
    {
        nevko::platform::setOpenUrlRecorder(nullptr);
        HDRCollapsible::SetUserFolder(oldUser);
    }
};

}  // namespace

class HDRShortcutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutOnThePrimaryScreen()
    {
        HDRShortcutWindow window;
        // The expected size comes from BrowserSize for the actual primary screen, so the test
        // holds on any display.
        const QSize expected = HDRShortcutWindow::BrowserSize(QGuiApplication::primaryScreen()->geometry().size());
        QCOMPARE(window.m_pTextBrowser->size(), expected);
        QVERIFY(window.m_pTextBrowser->isReadOnly());
        // Both buttons share the fixed size 156 x 34.
        QCOMPARE(window.m_pBrowserButton->size(), QSize(156, 34));
        QCOMPARE(window.m_pCloseButton->size(), QSize(156, 34));
        QVERIFY(window.m_pCloseButton->toolTip().startsWith(QStringLiteral("<H3><p>")));
    }

    void pageRowsFromTheRegisteredShortcuts()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("shortcuts.ini"));
        // Three categories are written, but only SelectivePainter and CropWindow are asked for
        // below; Menu stays unasked.
        QVERIFY(guitest::WriteFile(path, "[SelectivePainter]\ntoggleMaskOpacity=M\nbrushSizePlusA=Qt::Key_Plus\n"
                                         "[CropWindow]\nmoveLeft=Qt::Key_Left\n[Menu]\nhelpAct=F1\n"));
        CShortcutHelper helper(path);
        helper.SetCategory(QStringLiteral("SelectivePainter"));
        // Each GetShortcut call registers the action with one modifier; the page joins the forms
        // of one action with commas in the order they were asked.
        helper.GetShortcut(QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eNone);
        helper.GetShortcut(QStringLiteral("toggleMaskOpacity"), CShortcutHelper::eShift);
        helper.GetShortcut(QStringLiteral("brushSizePlusA"), CShortcutHelper::eNone);
        helper.SetCategory(QStringLiteral("CropWindow"));
        // moveLeft asked with no modifier, Shift and Ctrl gives "KEY_Left, KEY_Shift KEY_Left,
        // KEY_Ctrl KEY_Left".
        for (auto modifier : {CShortcutHelper::eNone, CShortcutHelper::eShift, CShortcutHelper::eCtrl})
            helper.GetShortcut(QStringLiteral("moveLeft"), modifier);

        HDRShortcutWindow window;
        // CreateText builds the page from the helper's registered shortcuts and shows it in the
        // browser.
        window.CreateText(&helper);
        const QString& page = window.m_sText;
        // Each row is the category in brackets, the action name, a line break and the bold key
        // forms.
        QVERIFY(page.contains(QStringLiteral("[SelectivePainter]toggleMaskOpacity</font><br><font size=4><b>"
                                             "M, KEY_Shift M</b>")));
        QVERIFY(page.contains(QStringLiteral("[CropWindow]moveLeft</font><br><font size=4><b>"
                                             "KEY_Left, KEY_Shift KEY_Left, KEY_Ctrl KEY_Left</b>")));
        // Asked for but not in the list; named in the file but asked by no window.
        QVERIFY(!page.contains(QStringLiteral("brushSizePlusA")));
        QVERIFY(!page.contains(QStringLiteral("[Menu]helpAct")));
        QCOMPARE(page.count(QStringLiteral("<u>")), 10);
        // A category's heading comes before its entries.
        QVERIFY(page.indexOf(QStringLiteral("Category [SelectivePainter]")) <
                page.indexOf(QStringLiteral("toggleMaskOpacity")));
        QVERIFY(!window.m_pTextBrowser->toPlainText().isEmpty());

        // With no helper the text is emptied.
        window.CreateText(nullptr);
        QVERIFY(window.m_sText.isEmpty());
    }

    void browserButtonWritesThePageAndOpensIt()
    {
        BrowserFixture f;
        // Set directly, bypassing CreateText; the non-ASCII letters show the page is written as
        // UTF-8.
        f.window.m_sText = QStringLiteral("<p>Größe</p>");
        QTest::mouseClick(f.window.m_pBrowserButton, Qt::LeftButton);
        const QString path = f.user.filePath(QStringLiteral("shortcuts.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file begins with the UTF-8 byte order mark, then the font tag, the text and one
        // newline.
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF") + QStringLiteral("<font face=Arial,Verdana><p>Größe</p>\n").toUtf8());
        // Exactly one URL, the written file's, is handed on.
        QCOMPARE(f.opened, QStringList{QUrl::fromLocalFile(path).toString()});
    }

    void unwritableFolderGivesAMessageAndNoUrl()
    {
        BrowserFixture f;
        // A folder in the place of the file: the page cannot be written.
        QVERIFY(QDir(f.user.path()).mkdir(QStringLiteral("shortcuts.html")));
        int boxes = 0;
        // browserClicked shows a modal message box and waits in its event loop; the timer fires
        // inside that loop every 5 ms and closes whatever modal widget is active, counting it.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&boxes] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++boxes;
                modal->close();
            }
        });
        closer.start(5);
        // Called directly rather than through a click; it returns only after the box is closed.
        f.window.browserClicked();
        // One message box, and no URL, since nothing was written.
        QCOMPARE(boxes, 1);
        QVERIFY(f.opened.isEmpty());
    }

    void readableSequence_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<QString>("text");
        // No translation is loaded: the key names show as their translation keys.
        QTest::newRow("modifiers and arrow") << QKeySequence(QStringLiteral("Ctrl+Shift+Left"))
                                             << QStringLiteral("KEY_Ctrl KEY_Shift KEY_Left");
        // PageDown and PageUp get names of their own, KEY_PgD and KEY_PgU.
        QTest::newRow("page down is not the down arrow")
            << QKeySequence(Qt::Key_PageDown) << QStringLiteral("KEY_PgD");
        QTest::newRow("page up") << QKeySequence(Qt::Key_PageUp) << QStringLiteral("KEY_PgU");
        // The plus key is written as the sign itself, while the joining "+" between keys becomes a
        // space.
        QTest::newRow("plus key keeps its sign") << QKeySequence(QStringLiteral("Ctrl++"))
                                                 << QStringLiteral("KEY_Ctrl +");
        QTest::newRow("letter") << QKeySequence(QStringLiteral("Shift+A")) << QStringLiteral("KEY_Shift A");
        QTest::newRow("named keys") << QKeySequence(QStringLiteral("Alt+Del"))
                                    << QStringLiteral("KEY_Alt KEY_Del");
        // Keys without a name of their own, like F4 or a letter, pass through unchanged.
        QTest::newRow("function key untouched") << QKeySequence(Qt::Key_F4) << QStringLiteral("F4");
        // Several chords in one sequence are joined with a comma and a space.
        QTest::newRow("home end space") << QKeySequence(QStringLiteral("Home, End, Space"))
                                        << QStringLiteral("KEY_Home, KEY_End, KEY_Space");
    }

    void readableSequence()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(QString, text);
        QCOMPARE(HDRShortcutWindow::ReadableSequence(sequence), text);
    }

    void browserSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("size");
        // Width is 70 % of the screen width, truncated, and height half the width: 1024 gives
        // 716.8, so 716 and 358.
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
