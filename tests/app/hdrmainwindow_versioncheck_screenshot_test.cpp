// Screenshots of the version check's boxes as the program shows them: the update box with
// its link, the current-version note of "Updateprüfung" and the news box of the publisher
// button (news as plain text). Saved as PNG in NEVKO_SCREENSHOT_DIR in the language of
// NEVKO_SCREENSHOT_QM; without that folder the test reports itself skipped.
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "app/hdrmainwindow.h"
#include "model/versioncheck.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/gui/guitestsupport.h"

using shelltest::GrabNextBox;

class VersionCheckScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void boxes()
    {
        const QString out = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (out.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QVERIFY(QDir().mkpath(out));
        guitest::ScreenshotTranslator translator;
        shelltest::ShellWindow window;

        nevko::SVersionList list;
        list.major = 4;
        list.minor = 43;
        list.build = 12;
        list.address = QStringLiteral("https://downloads.nevko.example/get?v=4.43&os=linux");
        window->m_sUpdateDialogText = nevko::UpdateDialogText(nevko::ProductKey(), list, window->UpdateTexts());
        bool grabbed = false;
        GrabNextBox(out + QStringLiteral("/update_available") + translator.Suffix() + QStringLiteral(".png"), &grabbed);
        window->updateCheckOnMenu();
        QVERIFY(grabbed);

        window->m_sUpdateDialogText.clear();
        grabbed = false;
        GrabNextBox(out + QStringLiteral("/update_current") + translator.Suffix() + QStringLiteral(".png"), &grabbed);
        window->updateCheckOnMenu();
        QVERIFY(grabbed);

        window->m_sNewsText = QStringLiteral("Neu in 4.43: schnellere Fokus-Stapel.\n<b>Markup</b> bleibt Text.");
        grabbed = false;
        GrabNextBox(out + QStringLiteral("/news_box") + translator.Suffix() + QStringLiteral(".png"), &grabbed);
        window->tolvaneLogo();
        QVERIFY(grabbed);
        window->m_sNewsText.clear();
    }
};

NEVKO_REGISTER_QTEST(VersionCheckScreenshotTest)
#include "hdrmainwindow_versioncheck_screenshot_test.moc"
