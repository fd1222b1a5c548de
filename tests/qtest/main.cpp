// Runs every registered QtTest class and returns the number of failed test functions.
// NEVKO_TEST_SHARD="i/n" runs every n-th class from the i-th on (see ReadTestShard).
#include <QApplication>
#include <QtTest>

#include "test_registry.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // NEVKO_QTEST_CLASS=<class name> runs that test class alone.
    const QByteArray only = qgetenv("NEVKO_QTEST_CLASS");
    int shard = 0, shards = 1;
    if (!ReadTestShard(&shard, &shards))
        return 1;
    int failures = 0;
    int index = 0;
    for (const auto& [file, factory] : RegisteredQTests()) {
        if (index++ % shards != shard)
            continue;
        std::unique_ptr<QObject> test = factory();
        if (!only.isEmpty() && only != test->metaObject()->className())
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
