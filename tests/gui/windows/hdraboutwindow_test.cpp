// The about window: the version line from the program's version source with the legal text
// behind it, the groups, and where its links and its button go.
#include <QCoreApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "tests/gui/guitestsupport.h"
#include "gui/windows/hdraboutwindow.h"
#include "model/hdrstatistic.h"
#include "platform/desktop.h"
#include "test_registry.h"

namespace
{

const QString kHomepage = QStringLiteral("https://nevko.example/de/");

}  // namespace

class HDRAboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // "<H4>name edition - V<major>.<minor>.<build> - ", then the legal text with every
    // homepage placeholder replaced by the address the window was given.
    void versionLineAndLegalText()
    {
        const QString version = HDRStatistic::VersionText();
        QVERIFY(version.startsWith(QStringLiteral("V%1.").arg(HDRStatistic::kVersionMajor)));
        guitest::TableTranslator translator({
            {QStringLiteral("Program|VERSION_NAME Nevko"), QStringLiteral("Nevko")},
            {QStringLiteral("Program|Nevko VERSION_PRO"), QStringLiteral("Arvello")},
            {QStringLiteral("HDRAboutWindow|NEVKO About copyright text & links"),
             QStringLiteral("Rechte<br><a href=\"CODE_HOMEPAGEURL\">CODE_HOMEPAGEURL</a>")},
        });
        const QString expected = QStringLiteral("<H4>Nevko Arvello - ") + version +
                                 QStringLiteral(" - Rechte<br><a href=\"") + kHomepage + QStringLiteral("\">") +
                                 kHomepage + QStringLiteral("</a>");
        QCOMPARE(HDRAboutWindow::VersionHtml(kHomepage), expected);

        HDRAboutWindow window(nullptr, kHomepage);
        QCOMPARE(window.m_pVersionBrowser->toPlainText(),
                 QStringLiteral("Nevko Arvello - ") + version + QStringLiteral(" - Rechte\n") + kHomepage);
    }

    // Without translation files the keys show, the version number still does, and a legal
    // text without the placeholder stays as it is.
    void keysShowWithoutTranslations()
    {
        HDRAboutWindow window(nullptr, kHomepage);
        QCOMPARE(window.windowTitle(), QStringLiteral("Über Nevko Arvello"));
        QCOMPARE(HDRAboutWindow::VersionHtml(kHomepage),
                 QStringLiteral("<H4>VERSION_NAME Nevko Nevko VERSION_PRO - ") + HDRStatistic::VersionText() +
                     QStringLiteral(" - NEVKO About copyright text & links"));
        QCOMPARE(window.m_pCreditsBrowser->toPlainText(), QStringLiteral("About credits Liste"));
        QCOMPARE(window.m_pLicenseBrowser->toPlainText(), QStringLiteral("About License Liste"));
    }

    void groupsAndButton()
    {
        HDRAboutWindow window;
        const QList<QGroupBox*> groups = window.findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 3);
        QStringList titles;
        for (QGroupBox* group : groups) {
            titles << group->title();
            QCOMPARE(group->maximumWidth(), 520);
            QCOMPARE(group->minimumWidth(), 520);
        }
        QCOMPARE(titles, (QStringList{"About Groupbox Version", "About Groupbox Credits", "About Groupbox License"}));
        QCOMPARE(window.m_pVersionBrowser->height(), 80);
        QCOMPARE(window.m_pCreditsBrowser->height(), 120);
        QCOMPARE(window.m_pLicenseBrowser->height(), 80);
        QCOMPARE(window.m_pConfirmButton->size(), QSize(106, 34));
        QCOMPARE(window.m_pConfirmButton->toolTip(), QStringLiteral("<H3><p>About verlassen</p></H3><p></p>"));
    }

    // Links of every group open in the desktop's browser; OK and a controlled close hide the
    // window, a running exec ends as rejected.
    void linksAndClosing()
    {
        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& address) {
            opened << address;
            return true;
        });
        HDRAboutWindow window;
        for (_QTextBrowser* browser : {window.m_pVersionBrowser, window.m_pCreditsBrowser, window.m_pLicenseBrowser})
            emit browser->anchorClicked(QUrl(QStringLiteral("https://www.gnu.org/licenses/lgpl-3.0.html")));
        nevko::platform::setOpenUrlRecorder(nullptr);
        QCOMPARE(opened.size(), 3);

        const guitest::InfoHostRecorder host;
        window.show();
        window.m_pConfirmButton->click();
        QVERIFY(!window.isVisible());
        QCOMPARE(host.Calls(), 0);  // a plain dialog: the info dock is left alone

        QTimer::singleShot(0, &window, [&window] { window.CloseControlled(); });
        QCOMPARE(window.exec(), int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        window.CloseControlled();  // hidden: nothing happens
        QVERIFY(!window.isVisible());
    }
};

NEVKO_REGISTER_QTEST(HDRAboutWindowTest)
#include "hdraboutwindow_test.moc"
