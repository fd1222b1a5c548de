// The start-up downloads' answers through a fake network and a set clock: the version list
// (stored, read, the update box and the menu's current-version note), the age rule, error
// pages, hostile news and addresses, the welcome page's digest; and the links: homepage,
// publisher button with and without news, the statistic hooks.
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include "app/filedownloader.h"
#include "apptestsupport.h"
#include "../gui/guitestsupport.h"
#include "model/options.h"
#include "model/versioncheck.h"
#include "gui/windows/hdrwelcomewindow.h"
#include "platform/desktop.h"
#include "shellwindowsupport.h"
#include "test_registry.h"

namespace {

// Every fake request is checked against this https base. An empty or http base makes
// StartVersionDownloads create no downloader, as noBaseAddressSendsNothing shows.
const QString kBase = QStringLiteral("https://downloads.example.org/arvello/int/");

// Builds the fake reply a download receives. The defaults give a status-200 answer with no network
// error.
SDownloadAnswer Answer(const QByteArray& body, int status = 200, bool error = false)
{
    SDownloadAnswer answer;
    answer.body = body;
    answer.httpStatus = status;
    answer.networkError = error;
    return answer;
}

// Builds the INI text of a version list: a [General] group with the product key as the prefix of
// each key. With key P, VersionList(4, 43, 0) gives
// "[General]\nP_major=4\nP_minor=43\nP_build=0\n", followed by the raw lines of extra.
QByteArray VersionList(int major, int minor, int build, const QByteArray& extra = QByteArray())
{
    const QByteArray p = nevko::ProductKey().toUtf8();
    return "[General]\n" + p + "_major=" + QByteArray::number(major) + "\n" + p + "_minor="
           + QByteArray::number(minor) + "\n" + p + "_build=" + QByteArray::number(build) + "\n" + extra;
}

}  // namespace

class HDRMainWindowVersionCheckTest : public QObject
{
    Q_OBJECT

private:
    // One window serves every test; init calls Fresh on it so each test starts from a new state.
    shelltest::SharedShellWindow m_Window;
    // Holds every URL the fake answer source receives, in order; init clears it.
    QList<QUrl> m_Requests;
    HDRMainWindow* w() const { return m_Window.get(); }
    shelltest::FakeDialogs* dialogs() const { return m_Window.Dialogs(); }
    // The file where a received version list is stored; init deletes it so no row sees a list from
    // an earlier row.
    QString VersionFile() const { return m_Window.User() + QStringLiteral("versiondownload.ini"); }

    // Requests the version list with the answer and the clock given; waits for the slot.
    void RunVersionCheck(const SDownloadAnswer& answer, double age)
    {
        // The lambda copies answer, so the reply outlives this call; it records each URL before
        // answering.
        FileDownloader::SetAnswerSource([this, answer](const QUrl& url) {
            m_Requests << url;
            return answer;
        });
        // The clock ignores its argument and reports age milliseconds. The rows show the limit:
        // 2000 is still accepted, 2000.5 is not.
        w()->m_DownloadClock = [age](double) { return age; };
        w()->m_sDownloadBase = kBase;
        w()->StartVersionDownloads();
        QVERIFY(w()->m_pVersionDownloader);
        // The spy is made after the start, so the answer must come through the event loop; wait
        // gives it up to 2000 ms.
        QSignalSpy spy(w()->m_pVersionDownloader, &FileDownloader::downloaded);
        QVERIFY(spy.wait(2000));
    }

private slots:
    void initTestCase()
    {
        apptest::ClearPendingQuit();
        // The German locale makes the compared texts German and makes the news key ending in
        // _de_DE the one that is read.
        COptions::getInstance()->m_sLocale = QStringLiteral("de_DE");
    }
    void init()
    {
        m_Window.Fresh();
        COptions::getInstance()->m_sLocale = QStringLiteral("de_DE");
        m_Requests.clear();
        QFile::remove(VersionFile());
        w()->m_sUpdateDialogText.clear();
        w()->m_sNewsText.clear();
    }
    void cleanup()
    {
        // Clears the hooks a test installed, so none of them reaches the next test.
        FileDownloader::SetAnswerSource({});
        nevko::platform::setOpenUrlRecorder({});
        w()->m_DownloadClock = nullptr;
    }
    void cleanupTestCase() { m_Window.Close(); }

    void versionAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("error");
        QTest::addColumn<double>("age");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("version");  // "" when no newer version is announced
        QTest::newRow("same version") << VersionList(4, 42, 2821) << 200 << false << 100.0 << true << "";
        // The announced version is formatted as V<major>.<two-digit minor>.<five-digit build>:
        // 4.43.0 becomes V4.43.00000.
        QTest::newRow("newer minor") << VersionList(4, 43, 0) << 200 << false << 100.0 << true << "V4.43.00000";
        // 3.1100 is announced as newer than the running 4.42, and the minor is printed in full as
        // 1100.
        QTest::newRow("minor carry") << VersionList(3, 1100, 0) << 200 << false << 100.0 << true << "V3.1100.00000";
        QTest::newRow("major 22") << VersionList(22, 0, 0) << 200 << false << 100.0 << true << "V22.00.00000";
        // The age rule: an answer at exactly 2000 ms is stored and announced, while the 2000.5 ms
        // row is neither.
        QTest::newRow("at 2000 ms") << VersionList(4, 43, 0) << 200 << false << 2000.0 << true << "V4.43.00000";
        QTest::newRow("at 2000.5 ms") << VersionList(4, 43, 0) << 200 << false << 2000.5 << false << "";
        // Only the text before the zero byte is kept, so the 9.0.0 list after it is never seen.
        QTest::newRow("zero byte") << QByteArray(VersionList(4, 42, 2821) + '\0' + "x=1\n" + VersionList(9, 0, 0))
                                   << 200 << false << 100.0 << true << "";
        // An error status, a network error or a body over one MiB leaves no file and no notice.
        QTest::newRow("404 page") << VersionList(9, 0, 0) << 404 << false << 100.0 << false << "";
        QTest::newRow("network error") << VersionList(9, 0, 0) << 200 << true << 100.0 << false << "";
        QTest::newRow("too large") << QByteArray(VersionList(9, 0, 0) + QByteArray(1024 * 1024, ' '))
                                   << 200 << false << 100.0 << false << "";
    }
    void versionAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(bool, error);
        QFETCH(double, age);
        QFETCH(bool, stored);
        QFETCH(QString, version);
        RunVersionCheck(Answer(body, status, error), age);
        // Exactly one request is sent, to versions.ini under the base.
        QCOMPARE(m_Requests, QList<QUrl>{QUrl(kBase + QStringLiteral("versions.ini"))});
        QCOMPARE(QFile::exists(VersionFile()), stored);
        if (stored) {
            QFile file(VersionFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const int zero = body.indexOf('\0');
            // The stored file holds the body cut at its first zero byte, plus one newline.
            QCOMPARE(file.readAll(), (zero < 0 ? body : body.left(zero)) + "\n");
        }
        if (version.isEmpty()) {
            QVERIFY(dialogs()->notices.isEmpty());
            QVERIFY(w()->m_sUpdateDialogText.isEmpty());
        } else {
            QCOMPARE(dialogs()->notices.size(), 1);
            // The fake dialogs record a notice as "title|text".
            QVERIFY(dialogs()->notices.first().startsWith(QStringLiteral("Update-Information|")));
            QVERIFY(dialogs()->notices.first().contains(nevko::ProductKey() + QLatin1Char(' ') + version));
        }
        // The menu entry shows the stored text again, or the current-version note.
        dialogs()->notices.clear();
        // The menu entry shows m_sUpdateDialogText again when it is set. Otherwise it shows the
        // German current-version note, so exactly one notice appears either way.
        w()->updateCheckOnMenu();
        QCOMPARE(dialogs()->notices.size(), 1);
        QCOMPARE(dialogs()->notices.first().contains(QStringLiteral("Sie benutze die aktuelle Version")),
                 version.isEmpty());
    }

    // A late answer leaves the file of an earlier start, which is still read.
    void lateAnswerReadsTheEarlierList()
    {
        // A 5.0.0 list from an earlier start is in place. The answer at 2500 ms is past the limit,
        // so the file stays unchanged and its V5.00.00000 is still announced.
        QVERIFY(nevko::StoreVersionList(VersionFile(), QString::fromUtf8(VersionList(5, 0, 0))));
        RunVersionCheck(Answer(VersionList(4, 42, 2821)), 2500.0);
        QFile file(VersionFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), VersionList(5, 0, 0) + "\n");
        QCOMPARE(dialogs()->notices.size(), 1);
        QVERIFY(dialogs()->notices.first().contains(QStringLiteral("V5.00.00000")));
    }

    void noBaseAddressSendsNothing()
    {
        FileDownloader::SetAnswerSource([this](const QUrl& url) {
            m_Requests << url;
            return Answer("x");
        });
        for (const QString& base : {QString(), QStringLiteral("http://downloads.example.org/arvello/int/")}) {
            // The pointer is reset so the check below only passes if StartVersionDownloads makes
            // no new downloader.
            w()->m_pVersionDownloader = nullptr;
            w()->m_sDownloadBase = base;
            w()->StartVersionDownloads();
            QVERIFY(!w()->m_pVersionDownloader);
        }
        QVERIFY(m_Requests.isEmpty());
    }

    // Hostile news and address: news become plain text in the publisher's box, the address
    // no link; the icon announces the news.
    void hostileNewsAndAddress()
    {
        const QByteArray news = "<a href=\"javascript:x()\">A</a><img src=y>";
        // As the INI file carries it: quotes escaped.
        const QByteArray stored = QByteArray(news).replace("\"", "\\\"");
        const QByteArray p = nevko::ProductKey().toUtf8();
        // The javascript address under the _mac_url key must not appear as a link in the notice.
        RunVersionCheck(Answer(VersionList(4, 43, 0, p + "_mac_url=javascript:alert(1)\n" + p + "_de_DE=" + stored
                                                         + "\n")),
                        10.0);
        QCOMPARE(w()->m_sNewsText, QString::fromUtf8(news));
        QCOMPARE(dialogs()->notices.size(), 1);
        QVERIFY(!dialogs()->notices.first().contains(QStringLiteral("<a ")));
        QVERIFY(!dialogs()->notices.first().contains(QStringLiteral("javascript")));
        // While news are held, the publisher button carries the TolvaneNews icon.
        QCOMPARE(w()->logoButton->icon().name(), QStringLiteral("TolvaneNews"));

        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& url) {
            opened << url;
            return true;
        });
        // With news, the button opens nothing and shows the markup unchanged as a plain-text
        // "Neuigkeiten" notice.
        w()->tolvaneLogo();
        QVERIFY(opened.isEmpty());
        QCOMPARE(dialogs()->textNotices, QStringList{QStringLiteral("Neuigkeiten|") + QString::fromUtf8(news)});

        // Without news the button opens the publisher's site and shows nothing.
        RunVersionCheck(Answer(VersionList(4, 42, 2821)), 10.0);
        QVERIFY(w()->m_sNewsText.isEmpty());
        QCOMPARE(w()->logoButton->icon().name(), QStringLiteral("Tolvane"));
        {
            // The translation supplies the publisher address the button opens. The text-notice
            // count stays at 1, so nothing new is shown.
            guitest::TableTranslator translator(
                {{QStringLiteral("HDRMainWindow|TolvaneURL"), QStringLiteral("https://tolvane.example/")}});
            w()->tolvaneLogo();
        }
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().startsWith(QStringLiteral("http")));
        QCOMPARE(dialogs()->textNotices.size(), 1);
    }

    void welcomePageOnlyChangesTheHash()
    {
        const QString iniPath = m_Window.User() + QStringLiteral("welcome.ini");
        // Opens the INI file again on each call, so every read sees what was last written.
        auto hash = [&] { return QSettings(iniPath, QSettings::IniFormat).value("Hash").toString(); };
        // Builds a welcome downloader, waits for its answer and calls getDownloadedWelcomeText. It
        // returns what that call wrote to standard output, or "no answer" after 2000 ms.
        auto deliver = [&](const SDownloadAnswer& answer, double age) -> QString {
            FileDownloader::SetAnswerSource([answer](const QUrl&) { return answer; });
            w()->m_DownloadClock = [age](double) { return age; };
            w()->m_pWelcomeDownloader = new FileDownloader(QUrl(kBase + QStringLiteral("welcome.html")), w());
            QSignalSpy spy(w()->m_pWelcomeDownloader, &FileDownloader::downloaded);
            if (!spy.wait(2000))
                return QStringLiteral("no answer");
            apptest::CoutCapture out;
            w()->getDownloadedWelcomeText();
            return out.Text();
        };
        QCheckBox* box = w()->m_pWelcomeWindow->m_pShowAlwaysCheckBox;
        // With the box unchecked, a late page is skipped and writes no hash. A page at 10 ms
        // stores its digest, and the same page again is skipped as identical.
        box->setChecked(false);
        QSettings(iniPath, QSettings::IniFormat).remove(QStringLiteral("Hash"));
        QVERIFY(deliver(Answer("<p>Hallo</p>"), 2000.5).contains(QStringLiteral("skipped (2000ms elapsed)")));
        QVERIFY(hash().isEmpty());
        deliver(Answer("<p>Hallo</p>"), 10.0);
        QCOMPARE(hash(), nevko::WelcomePageDigest(QStringLiteral("<p>Hallo</p>")));
        QVERIFY(deliver(Answer("<p>Hallo</p>"), 10.0).contains(QStringLiteral("skipped (hash identical)")));
        // An error page changes nothing.
        deliver(Answer("<p>Not found</p>", 404), 10.0);
        QCOMPARE(hash(), nevko::WelcomePageDigest(QStringLiteral("<p>Hallo</p>")));
        // Checked: late or identical, the hash is written again.
        box->setChecked(true);
        // With the box checked, the stale "old" hash is replaced even at 5000 ms, and nothing is
        // reported as skipped.
        QSettings(iniPath, QSettings::IniFormat).setValue(QStringLiteral("Hash"), QStringLiteral("old"));
        QVERIFY(!deliver(Answer("<p>Hallo</p>"), 5000.0).contains(QStringLiteral("skipped")));
        QCOMPARE(hash(), nevko::WelcomePageDigest(QStringLiteral("<p>Hallo</p>")));
    }

    void homepageAndHooks()
    {
        QStringList opened;
        nevko::platform::setOpenUrlRecorder([&opened](const QString& url) {
            opened << url;
            return true;
        });
        w()->m_sHomepageAddress = QStringLiteral("https://nevko.example/");
        {
            guitest::TableTranslator translator(
                {{QStringLiteral("HDRMainWindow|Homepage URL"), QStringLiteral("CODE_HOMEPAGEURL?from=app")}});
            w()->homepage();
        }
        QCOMPARE(opened, QStringList{QStringLiteral("https://nevko.example/?from=app")});
        // A translation naming no web address opens nothing.
        {
            guitest::TableTranslator translator(
                {{QStringLiteral("HDRMainWindow|Homepage URL"), QStringLiteral("file:///etc/passwd")}});
            w()->homepage();
        }
        QCOMPARE(opened.size(), 1);
        // Neither a counted call nor SetStatisticCallState(true) makes GetStatisticCallState
        // report true in this window.
        w()->OnlineStatisticCallCounter(QStringLiteral("0508_Homepage"));
        QCOMPARE(w()->GetStatisticCallState(), false);
        w()->SetStatisticCallState(true);
        QCOMPARE(w()->GetStatisticCallState(), false);
    }
};

NEVKO_REGISTER_QTEST(HDRMainWindowVersionCheckTest)

#include "hdrmainwindow_versioncheck_test.moc"
