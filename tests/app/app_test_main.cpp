// Runs every registered QtTest class of the application layer under the program's own
// application object (its event filter and guarded dispatch are part of what is tested),
// with a temporary user folder. Returns the number of failed test functions.
// NEVKO_TEST_SHARD="i/n" runs only the classes whose registration index is i modulo n, so
// that the classes can run as n processes at once. NEVKO_TEST_CLASS=Name runs only the
// class of that name (for profiling or rerunning one class).
// NEVKO_TEST_CASES="Class,Class::function,Class::function:data row,..." runs only the classes
// named there: a bare class whole, else the listed test functions (or data rows) of it, in
// the class's own order.
#include <QTemporaryDir>
#include <QtTest>

#include <map>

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
    if (!ReadTestShard(&shard, &shards))
        return 1;
    const QByteArray onlyClass = qgetenv("NEVKO_TEST_CLASS");
    // Class name -> the test functions to run (none listed: all of them).
    std::map<QString, QStringList> onlyCases;
    for (const QString& entry :
         qEnvironmentVariable("NEVKO_TEST_CASES").split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int colons = entry.indexOf(QLatin1String("::"));
        QStringList& functions = onlyCases[colons < 0 ? entry : entry.left(colons)];
        if (colons >= 0)
            functions << entry.mid(colons + 2);
    }
    const QStringList arguments = QCoreApplication::arguments();
    int failures = 0;
    int index = 0;
    for (const auto& [file, factory] : RegisteredQTests()) {
        if (index++ % shards != shard)
            continue;
        std::unique_ptr<QObject> test = factory();
        const QString className = QString::fromLatin1(test->metaObject()->className());
        if (!onlyClass.isEmpty() && QString::fromLatin1(onlyClass) != className)
            continue;
        if (onlyCases.empty()) {
            failures += QTest::qExec(test.get(), argc, argv);
            continue;
        }
        const auto listed = onlyCases.find(className);
        if (listed != onlyCases.end())
            failures += QTest::qExec(test.get(), arguments + listed->second);
    }
    return failures;
}
