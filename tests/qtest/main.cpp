// Runs every registered QtTest class and returns the number of failed test functions.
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
    int failures = 0;
    for (const auto& [file, factory] : RegisteredQTests()) {
        std::unique_ptr<QObject> test = factory();
        if (!only.isEmpty() && only != test->metaObject()->className())
            continue;
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
