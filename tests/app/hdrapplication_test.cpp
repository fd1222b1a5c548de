// The application object: the input filter while the engine blocks the user, the file-open
// hand-over before the main window exists, and the guarded dispatch with its recovery save.
#include <QEventLoop>
#include <QFile>
#include <QFileOpenEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QtTest>

#include <new>
#include <stdexcept>

#include "app/hdrapplication.h"
#include "app/hdrmainwindow.h"
#include "apptestsupport.h"
#include "shellwindowsupport.h"
#include "engine/RZ_calc.h"
#include "test_registry.h"

namespace {

// qobject_cast gives null unless the application object is an HDRApplication, as the test main
// creates.
HDRApplication* App()
{
    return qobject_cast<HDRApplication*>(QCoreApplication::instance());
}

// Throws the given exception from its timer slot, inside the application's dispatch.
class Thrower : public QObject
{
public:
    // The object name reappears in the crash message that the bad_alloc rows check.
    explicit Thrower(int kind) : m_iKind(kind) { setObjectName(QStringLiteral("thrower")); }
    bool event(QEvent* event) override
    {
        // Only QEvent::User throws: kind 0 throws std::bad_alloc, any other kind
        // std::runtime_error.
        if (event->type() == QEvent::User) {
            if (m_iKind == 0)
                throw std::bad_alloc();
            throw std::runtime_error("broken");
        }
        return QObject::event(event);
    }

private:
    int m_iKind;
};

}  // namespace

class HDRApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test function and data row, so the engine modes and both hooks
    // are idle again for the next one.
    void cleanup()
    {
        RZ_UI_SetBlockUserMode(0);
        RZ_UI_SetAnimMode(0);
        RZ_UI_SetShowPreviewGenerationMode(0);
        RZ_UI_SetKeyPressedMode(0);
        App()->SetCrashMessageSink({});
        App()->SetRecoverySaver({});
    }

    void filterSwallowsInputWhileTheEngineBlocks_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("anim");
        QTest::addColumn<int>("previews");
        QTest::addColumn<bool>("active");
        QTest::newRow("idle") << 0 << 0 << 0 << false;
        QTest::newRow("block-user") << 1 << 0 << 0 << true;
        QTest::newRow("animation") << 0 << 1 << 0 << true;
        // Animation mode 2 does not turn the filter on, although mode 1 does.
        QTest::newRow("animation mode 2") << 0 << 2 << 0 << false;
        QTest::newRow("preview generation") << 0 << 0 << 2 << true;
        // A negative preview-generation mode does not count, although mode 2 does.
        QTest::newRow("negative preview generation") << 0 << 0 << -1 << false;
    }

    void filterSwallowsInputWhileTheEngineBlocks()
    {
        QFETCH(int, block);
        QFETCH(int, anim);
        QFETCH(int, previews);
        QFETCH(bool, active);
        RZ_UI_SetBlockUserMode(block);
        RZ_UI_SetAnimMode(anim);
        RZ_UI_SetShowPreviewGenerationMode(previews);

        QObject target;
        QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
        QKeyEvent otherKey(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QPaintEvent paint(QRect(0, 0, 1, 1));
        QResizeEvent resize(QSize(2, 2), QSize(1, 1));
        QEvent leave(QEvent::Leave);
        QEvent close(QEvent::Close);

        // While the filter is active, mouse presses and key releases are swallowed; a plain key
        // press and the paint, resize, leave and close events always pass.
        QCOMPARE(App()->eventFilter(&target, &click), active);
        QCOMPARE(App()->eventFilter(&target, &release), active);
        QCOMPARE(App()->eventFilter(&target, &otherKey), false);
        QCOMPARE(App()->eventFilter(&target, &paint), false);
        QCOMPARE(App()->eventFilter(&target, &resize), false);
        QCOMPARE(App()->eventFilter(&target, &leave), false);
        QCOMPARE(App()->eventFilter(&target, &close), false);
        // Resetting the key-pressed mode first makes the check after the escape press see only
        // what that press set: 1 when the filter is active.
        RZ_UI_SetKeyPressedMode(0);
        QCOMPARE(App()->eventFilter(&target, &escape), active);
        QCOMPARE(RZ_UI_GetKeyPressedMode(), active ? 1 : 0);
    }

    // Before the main window exists the last request is kept for it.
    void fileOpenBeforeTheWindowKeepsTheLastPath()
    {
        // Precondition: no main window exists, so file-open requests are held instead of
        // delivered.
        QVERIFY(!g_pHDRMainWindow);
        App()->m_sPendingFile.clear();
        QFileOpenEvent first(QStringLiteral("/photos/one.tif"));
        QFileOpenEvent second(QStringLiteral("/photos/two.tif"));
        // The application reports both events as handled; the second request overwrites the first.
        QVERIFY(QCoreApplication::sendEvent(App(), &first));
        QVERIFY(QCoreApplication::sendEvent(App(), &second));
        QCOMPARE(App()->m_sPendingFile, QStringLiteral("/photos/two.tif"));
        App()->m_sPendingFile.clear();
    }

    // Once the main window exists a request goes straight to it, marked as not at start-up.
    void fileOpenWithTheWindowGoesStraightToIt()
    {
        shelltest::ShellWindow window;
        // The message count is taken before sending, so exactly one delivery must follow.
        const int before = window->m_iReceivedMessages;
        App()->m_sPendingFile.clear();
        QFileOpenEvent open(QStringLiteral("/photos/three.tif"));
        QVERIFY(QCoreApplication::sendEvent(App(), &open));
        QCOMPARE(window->m_iReceivedMessages, before + 1);
        QCOMPARE(window->m_sReceivedMessage, QStringLiteral("/photos/three.tif"));
        // A request made while the program runs is flagged as not made at start-up.
        QCOMPARE(window->m_bReceivedAtStartup, false);
        // Nothing is kept pending once the window has taken the request.
        QVERIFY(App()->m_sPendingFile.isEmpty());
    }

    void crashSavesRecoveryShowsMessageAndEndsTheLoop_data()
    {
        QTest::addColumn<int>("kind");       // 0 bad_alloc, 1 another exception
        QTest::addColumn<int>("saver");      // 0 saves, 1 saves nothing, 2 throws
        QTest::newRow("memory, saved") << 0 << 0;
        QTest::newRow("memory, save throws") << 0 << 2;
        QTest::newRow("other, nothing to save") << 1 << 1;
    }

    void crashSavesRecoveryShowsMessageAndEndsTheLoop()
    {
        QFETCH(int, kind);
        QFETCH(int, saver);
        // Any recovery file left from a previous row is removed, so the existence check reflects
        // this row only.
        const QString recovery = HDRApplication::RecoveryProjectPath();
        QFile::remove(recovery);
        QString message;
        // The sink takes the crash message in place of showing it.
        App()->SetCrashMessageSink([&](const QString& text) { message = text; });
        App()->SetRecoverySaver([saver](const QString& path) -> bool {
            if (saver == 2)
                throw std::runtime_error("save failed");
            if (saver == 1)
                return false;
            QFile file(path);
            // Reports success only when the file opened and a byte was written.
            return file.open(QIODevice::WriteOnly) && file.write("[General]\n") > 0;
        });

        // A pending quit would make loop.exec() below return at once.
        apptest::ClearPendingQuit();
        Thrower thrower(kind);
        QEventLoop loop;
        // The posted event reaches the thrower inside this loop's dispatch, where the application
        // catches the exception.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        // If the crash is not handled, this timer ends the loop with -99 after five seconds, so
        // the test does not hang.
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(-99); });
        const int rc = loop.exec();

        // The guarded dispatch ends the running loop with the application's crash exit code.
        QCOMPARE(rc, HDRApplication::kCrashExitCode);
        QVERIFY(message.startsWith(QStringLiteral("Client Version: ")));
        QVERIFY(message.contains(QStringLiteral(" (64-Bit)\r\n")));
        QVERIFY(message.contains(App()->m_sOSText));
        const bool memory = kind == 0;
        // The memory wording appears only for std::bad_alloc, the general wording only for other
        // exceptions.
        QCOMPARE(message.contains(QStringLiteral("Ein schwerwiegender Speicherfehler ist aufgetreten")), memory);
        QCOMPARE(message.contains(QStringLiteral("Ein schwerwiegender Fehler ist aufgetreten")), !memory);
        // The saved-project notice and the file appear only when the saver wrote it; a saver that
        // throws counts as not saved.
        QCOMPARE(message.contains(QStringLiteral("Eine Projektdatei wurde gespeichert")), saver == 0);
        QCOMPARE(QFile::exists(recovery), saver == 0);
        // The exception name and the receiving object's name are checked in the bad_alloc rows
        // only.
        QCOMPARE(message.contains(QStringLiteral("Error std::bad_alloc sending event")), memory);
        if (memory)
            QVERIFY(message.contains(QStringLiteral("to object thrower")));
        QFile::remove(recovery);
        // The crash's exit leaves later loops ending at once, so the pending quit is cleared again
        // for the next row.
        apptest::ClearPendingQuit();
    }
};

// Registers the class so the test main runs it, subject to sharding and the class filters.
NEVKO_REGISTER_QTEST(HDRApplicationTest)
#include "hdrapplication_test.moc"
