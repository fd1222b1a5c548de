// Runs every registered QtTest class of the application layer under the program's own
// application object (its event filter and guarded dispatch are part of what is tested),
// with a temporary user folder. Returns the number of failed test functions.
// NEVKO_TEST_SHARD="i/n" runs only the classes whose registration index is i modulo n, so
// that the classes can run as n processes at once. NEVKO_TEST_CLASS=Name runs only the
// class of that name (for profiling or rerunning one class).
#include <QTemporaryDir>
#include <QtTest>

#include "app/hdrapplication.h"
#include "gui/kit/hdrcollapsible.h"
#include "runtime/hdrprogresswindow.h"
#include "test_registry.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userFolder;
    qputenv("NEVKO_USER_DIR", userFolder.path().toLocal8Bit());
    HDRCollapsible::SetUserFolder(userFolder.path());
    HDRApplication app(argc, argv, QStringLiteral("NEVKO_TEST"));
    // No progress window in a headless run: a scope that reported an unreadable file then
    // waits for nobody's "Fortfahren".
    HDRProgressThread::SetDisplayChoiceSource([] { return 0; });
    int shard = 0, shards = 1;
    const QList<QByteArray> shardText = qgetenv("NEVKO_TEST_SHARD").split('/');
    if (shardText.size() == 2) {
        bool shardOk = false, shardsOk = false;
        shard = shardText[0].toInt(&shardOk);
        shards = shardText[1].toInt(&shardsOk);
        if (!shardOk || !shardsOk || shards < 1 || shard < 0 || shard >= shards) {
            qWarning("NEVKO_TEST_SHARD must be i/n with 0 <= i < n");
            return 1;
        }
    }
    const QByteArray onlyClass = qgetenv("NEVKO_TEST_CLASS");
    int failures = 0;
    int index = 0;
    for (const auto& [file, factory] : RegisteredQTests()) {
        if (index++ % shards != shard)
            continue;
        std::unique_ptr<QObject> test = factory();
        if (!onlyClass.isEmpty() && onlyClass != test->metaObject()->className())
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
