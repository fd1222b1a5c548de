// Runs every registered QtTest class of the application layer under the program's own
// application object (its event filter and guarded dispatch are part of what is tested),
// with a temporary user folder. Returns the number of failed test functions.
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
    int failures = 0;
    for (const QTestFactory& factory : RegisteredQTests()) {
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures;
}
