// The welcome window: the show-always choice in "welcome.ini", the page with its links, and
// the text appended to it.
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "../app/apptestsupport.h"
#include "tests/gui/guitestsupport.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "platform/desktop.h"
#include "test_registry.h"

namespace
{

// A settings folder of its own and the window's stored choice in it.
struct WelcomeFolder
{
    QTemporaryDir dir;
    QString Folder() const { return dir.path() + QLatin1Char('/'); }
    QString Ini() const { return Folder() + QStringLiteral("welcome.ini"); }
    QVariant Stored() const { return QSettings(Ini(), QSettings::IniFormat).value(QStringLiteral("ShowAlways")); }
    void Store(bool value) const { QSettings(Ini(), QSettings::IniFormat).setValue(QStringLiteral("ShowAlways"), value); }
};

const QString kPage = QStringLiteral("<p>Willkommen bei <a href=\"https://nevko.example/\">Nevko</a></p>");

}  // namespace

class HDRWelcomeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartChecksTheBoxAndLogsNothing()
    {
        WelcomeFolder folder;
        apptest::CoutCapture log;
        HDRWelcomeWindow window(kPage, folder.Folder(), nullptr);
        QVERIFY(window.m_pShowAlwaysCheckBox->isChecked());
        QVERIFY(window.ShowAlways());
        QCOMPARE(log.Text(), QString());
        QVERIFY(!QFile::exists(folder.Ini()));  // reading writes nothing
    }

    void storedChoiceIsReadAndLogged_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("line");
        QTest::newRow("off") << false << QStringLiteral("WelcomeShowAlways 0\n");
        QTest::newRow("on") << true << QStringLiteral("WelcomeShowAlways 1\n");
    }

    void storedChoiceIsReadAndLogged()
    {
        QFETCH(bool, stored);
        QFETCH(QString, line);
        WelcomeFolder folder;
        folder.Store(stored);
        apptest::CoutCapture log;
        HDRWelcomeWindow window(kPage, folder.Folder(), nullptr);
        QCOMPARE(window.m_pShowAlwaysCheckBox->isChecked(), stored);
        QCOMPARE(log.Text(), line);
    }

    // Every click is stored at once, without closing the window; the layout reset stores
    // "show always" again.
    void clicksAreStoredAtOnceAndResetRestores()
    {
        WelcomeFolder folder;
        HDRWelcomeWindow window(kPage, folder.Folder(), nullptr);
        window.show();
        QTest::mouseClick(window.m_pShowAlwaysCheckBox, Qt::LeftButton, {},
                          window.m_pShowAlwaysCheckBox->rect().center());
        QVERIFY(!window.m_pShowAlwaysCheckBox->isChecked());
        QCOMPARE(folder.Stored(), QVariant(false));
        QVERIFY(window.isVisible());

        window.Reset();
        QVERIFY(window.m_pShowAlwaysCheckBox->isChecked());
        QCOMPARE(folder.Stored(), QVariant(true));

        // A later window reads what was stored.
        window.m_pShowAlwaysCheckBox->click();
        HDRWelcomeWindow again(kPage, folder.Folder(), nullptr);
        QVERIFY(!again.ShowAlways());
    }

    // Hidden, the box still carries the stored choice.
    void hiddenBoxKeepsTheStoredChoice()
    {
        WelcomeFolder folder;
        folder.Store(false);
        HDRWelcomeWindow window(kPage, folder.Folder(), false, nullptr);
        window.show();
        QVERIFY(!window.m_pShowAlwaysCheckBox->isVisible());
        QVERIFY(!window.m_pShowAlwaysCheckBox->isChecked());
        QVERIFY(!window.ShowCheckBox());
        window.Reset();
        QCOMPARE(folder.Stored(), QVariant(true));
    }

    // A moved settings folder takes the next write; an unwritable one loses it silently.
    void settingsFolderCanMove()
    {
        WelcomeFolder first;
        WelcomeFolder second;
        HDRWelcomeWindow window(kPage, first.Folder(), nullptr);
        window.SetIniPath(second.Folder());
        QCOMPARE(window.SettingsFolder(), second.Folder());
        window.m_pShowAlwaysCheckBox->click();
        QCOMPARE(second.Stored(), QVariant(false));
        QVERIFY(!QFile::exists(first.Ini()));

        window.SetIniPath(QStringLiteral("/proc/nevko-no-such-folder/"));
        window.Reset();
        QVERIFY(window.ShowAlways());
    }

    // The page is the program's own HTML; appended text arrives escaped, markup and links
    // included, and the whole page is shown again.
    void pageIsRichTextAndAppendedTextIsEscaped()
    {
        WelcomeFolder folder;
        HDRWelcomeWindow window(kPage, folder.Folder(), nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Willkommen"));
        QCOMPARE(window.m_pTextBrowser->toPlainText(), QStringLiteral("Willkommen bei Nevko"));
        QCOMPARE(window.m_pTextBrowser->size(), QSize(640, 670));
        QCOMPARE(window.m_pCloseButton->size(), QSize(106, 34));
        QVERIFY(window.m_pShowAlwaysCheckBox->toolTip().startsWith(QStringLiteral("<H3><p>")));
        QVERIFY(window.m_pCloseButton->toolTip().endsWith(QStringLiteral("</p></H3><p></p>")));

        window.AppendText(QStringLiteral("Neu: <a href=\"file:///etc/passwd\">hier</a> & <b>mehr</b>"));
        QVERIFY(window.Text().startsWith(kPage));
        QVERIFY(!window.Text().mid(kPage.size()).contains(QStringLiteral("<a ")));
        QCOMPARE(window.m_pTextBrowser->toPlainText(),
                 QStringLiteral("Willkommen bei Nevko\nNeu: <a href=\"file:///etc/passwd\">hier</a> & <b>mehr</b>"));
    }

    // Links open in the desktop's browser, never inside the window; the button only hides it,
    // without the info area's hand-over to the main window.
    void linksGoToTheOpenerAndCloseHides()
    {
        WelcomeFolder folder;
        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& address) {
            opened << address;
            return true;
        });
        const guitest::InfoHostRecorder host;
        HDRWelcomeWindow window(kPage, folder.Folder(), nullptr);
        window.show();
        emit window.m_pTextBrowser->anchorClicked(QUrl(QStringLiteral("https://nevko.example/")));
        nevko::platform::setOpenUrlRecorder(nullptr);
        QCOMPARE(opened, QStringList{QStringLiteral("https://nevko.example/")});
        QCOMPARE(window.m_pTextBrowser->toPlainText(), QStringLiteral("Willkommen bei Nevko"));

        window.m_pCloseButton->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(window.m_pTextBrowser->toPlainText(), QStringLiteral("Willkommen bei Nevko"));
        // A plain dialog: the info dock is neither hidden nor told anything.
        QCOMPARE(host.Calls(), 0);
    }
};

NEVKO_REGISTER_QTEST(HDRWelcomeWindowTest)
#include "hdrwelcomewindow_test.moc"
