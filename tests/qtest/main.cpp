// Runs every registered QtTest class and returns the number of failed test functions.
// NEVKO_TEST_SHARD="i/n" runs every n-th class from the i-th on (see ReadTestShard).
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include "test_registry.h"

namespace {

// A class that pressed a mouse button and never let it go leaves it held in the
// application's button state, and the next class's clicks and drags then carry it: let
// every held button go before the next class.
void ReleaseHeldMouseButtons()
{
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held == Qt::NoButton)
        return;
    QWidget target;
    target.resize(16, 16);
    target.show();
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held & button)
            QTest::mouseRelease(&target, button, Qt::NoModifier, QPoint(8, 8));
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process gets its own user folder: the shards run at once, and settings,
    // presets or remembered states one of them writes must not reach another's checks.
    QTemporaryDir userFolder;
    qputenv("NEVKO_USER_DIR", QFile::encodeName(userFolder.path()));
    QApplication app(argc, argv);
    // NEVKO_QTEST_CLASS=<class name>[,<class name>...] runs those test classes alone, in
    // their registered order (a comma list finds which class leaves state behind).
    const QList<QByteArray> only = qgetenv("NEVKO_QTEST_CLASS").split(',');
    int shard = 0, shards = 1;
    if (!ReadTestShard(&shard, &shards))
        return 1;
    int failures = 0;
    int index = 0;
    for (const auto& [file, factory] : RegisteredQTests()) {
        if (index++ % shards != shard)
            continue;
        std::unique_ptr<QObject> test = factory();
        if (!only.first().isEmpty() && !only.contains(test->metaObject()->className()))
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
        ReleaseHeldMouseButtons();
    }
    return failures;
}
