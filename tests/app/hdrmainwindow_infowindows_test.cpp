// The welcome and about windows as the main window makes them: the start page with the
// homepage address, the about window's homepage address, and their screenshots.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QtTest>

#include "../gui/guitestsupport.h"
#include "app/hdrmainwindow.h"
#include "gui/windows/hdraboutwindow.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "model/hdrstatistic.h"
#include "shellwindowsupport.h"
#include "test_registry.h"
#include "tests/shared/buildpaths.h"

namespace
{

// The visible texts of a window: its title, group titles, buttons, check boxes and pages.
QStringList VisibleTexts(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        texts << group->title();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text() << button->toolTip();
    for (QTextBrowser* page : window->findChildren<QTextBrowser*>())
        texts << page->toPlainText();
    return texts;
}

}  // namespace

class HDRMainWindowInfoWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    // The main window hands its user folder to the welcome window and its homepage address
    // to the about window.
    void mainWindowHandsFolderAndHomepage()
    {
        const guitest::TableTranslator translator({
            {QStringLiteral("HDRMainWindow|HomepageURL Nevko PRO"), QStringLiteral("https://nevko.example/t/")},
            {QStringLiteral("HDRAboutWindow|NEVKO About copyright text & links"),
             QStringLiteral("</H4><p>CODE_HOMEPAGEURL</p>")},
        });
        shelltest::ShellWindow window;
        QCOMPARE(window->m_pWelcomeWindow->SettingsFolder(), window.User());
        QCOMPARE(window->m_pWelcomeWindow->Text(), window->m_sCurrentWelcomeText);
        QVERIFY(window->m_pWelcomeWindow->ShowAlways());
        QCOMPARE(window->m_pAboutWindow->m_pVersionBrowser->toPlainText(),
                 QStringLiteral("VERSION_NAME Nevko Nevko VERSION_PRO - ") + HDRStatistic::VersionText() +
                     QStringLiteral(" - \nhttps://nevko.example/t/"));

        // The layout reset stores "show always" in the user folder.
        window->m_pWelcomeWindow->m_pShowAlwaysCheckBox->click();
        window->resetWindowState();
        QVERIFY(window->m_pWelcomeWindow->ShowAlways());
        QCOMPARE(guitest::ReadIni(window.User() + QStringLiteral("welcome.ini")).value(QStringLiteral("ShowAlways")),
                 QVariant(true));
    }

    // With NEVKO_SCREENSHOT_DIR set: the welcome and about windows of a main window. With a
    // translation file installed (NEVKO_SCREENSHOT_QM), no key and no placeholder shows.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("NEVKO_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("NEVKO_SCREENSHOT_DIR is not set: no screenshots taken");
        QDir().mkpath(folder);
        const guitest::ScreenshotTranslator translator;
        // The start page finds its picture from the program's folder, as at a real start.
        const QString oldCurrent = QDir::currentPath();
        QDir::setCurrent(buildpaths::InBuild("/app"));
        shelltest::ShellWindow window;
        const QList<QPair<QWidget*, QString>> shots = {{window->m_pWelcomeWindow, QStringLiteral("welcome")},
                                                       {window->m_pAboutWindow, QStringLiteral("about")}};
        for (const auto& shot : shots) {
            QWidget* dialog = shot.first;
            if (translator.Installed()) {
                for (const QString& text : VisibleTexts(dialog)) {
                    for (const char* raw : {"CODE_", "VERSION_", "About Groupbox", "About credits", "About License", "Nevko Arvello Start", "tooltip ",
                                            "verlassen", "HomepageURL"})
                        QVERIFY2(!text.contains(QLatin1String(raw)), qPrintable(shot.second + ": " + text));
                }
            }
            dialog->show();
            QCoreApplication::processEvents();
            QVERIFY(dialog->grab().save(QDir(folder).filePath(shot.second + translator.Suffix() + QStringLiteral(".png"))));
            dialog->hide();
        }
        QDir::setCurrent(oldCurrent);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowInfoWindowsTest)
#include "hdrmainwindow_infowindows_test.moc"
