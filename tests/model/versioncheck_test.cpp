// Version check without a network: packing, the age rule, the answer text, the welcome
// page's digest, the committed version list and the update box's text with hostile values.
#include "model/versioncheck.h"
#include "modeltestsupport.h"
#include "tests/shared/buildpaths.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

using namespace nevko;

namespace {

// Product name that prefixes every key of the version list, as in "Nevko Arvello_major";
// ReadVersionList and UpdateDialogText both take it.
const QString kProduct = QStringLiteral("Nevko Arvello");

// Three texts in order: the new-version heading, the download prompt shown only with a link, and
// the up-to-date message used by CurrentVersionDialogText.
SUpdateTexts Texts()
{
    return {QStringLiteral("Eine neue Version ist verfügbar"), QStringLiteral("Zum Download bitte den Link anklicken"),
            QStringLiteral("Sie benutze die aktuelle Version")};
}

TEST(VersionCheck, PacksAndComparesVersions)
{
    // Packing is major * 100000000 + minor * 100000 + build: 4 * 100000000 + 42 * 100000 + 2821 =
    // 404202821.
    const qint64 own = PackedVersion(4, 42, 2821);
    EXPECT_EQ(own, 404202821);
    // Each case gives a list version, its expected packed value and whether it counts as newer
    // than the own version 4.42.2821.
    struct Case { int major, minor, build; qint64 packed; bool newer; };
    const Case cases[] = {
        {4, 42, 2821, 404202821, false},
        {4, 43, 0, 404300000, true},
        {3, 1100, 0, 410000000, true},     // the minor carries into the major place
        {22, 0, 0, 2200000000LL, true},    // past 32 bits, no overflow
        {0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SVersionList list;
        list.major = c.major;
        list.minor = c.minor;
        list.build = c.build;
        EXPECT_EQ(list.Packed(), c.packed) << c.major << "." << c.minor;
        EXPECT_EQ(list.Packed() > own, c.newer) << c.major << "." << c.minor;
    }
}

TEST(VersionCheck, AgeRuleAndAnswerText)
{
    // The lateness limit lies between 2000.0 and 2000.5; exactly 2000.0 still counts as on time.
    EXPECT_FALSE(IsDownloadAnswerLate(2000.0));
    EXPECT_TRUE(IsDownloadAnswerLate(2000.5));
    // The answer text ends at the first NUL byte, so "cd" after it is dropped.
    EXPECT_EQ(DownloadAnswerText(QByteArray("ab\0cd", 5)), QStringLiteral("ab"));
    // The answer bytes are decoded as UTF-8, so the two-byte sequences become "ü" and "ß".
    EXPECT_EQ(DownloadAnswerText(QByteArray("Gr\xc3\xbc\xc3\x9f")), QStringLiteral("Grüß"));
    EXPECT_EQ(WelcomePageDigest(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(VersionCheck, WelcomePageOnlyChangesTheHash)
{
    modeltest::EnsureQApplication();
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    const QString page = QStringLiteral("<h1>Willkommen</h1>");
    // A fresh QSettings on each call reads what is on disk at that moment, not a cached copy.
    auto hash = [&] {
        return QSettings(folder + QStringLiteral("welcome.ini"), QSettings::IniFormat).value("Hash").toString();
    };
    // Late and unchecked: nothing stored.
    EXPECT_EQ(ProcessWelcomePage(page, folder, false, true), EWelcomePageOutcome::eSKIPPED_LATE);
    EXPECT_TRUE(hash().isEmpty());
    // Checked: the age does not matter.
    EXPECT_EQ(ProcessWelcomePage(page, folder, true, true), EWelcomePageOutcome::eSTORED);
    EXPECT_EQ(hash(), WelcomePageDigest(page));
    // The stored digest is a 32-character string.
    EXPECT_EQ(hash().size(), 32);
    // Unchecked and on time, an unchanged page is skipped because its digest matches the stored
    // one.
    EXPECT_EQ(ProcessWelcomePage(page, folder, false, false), EWelcomePageOutcome::eSKIPPED_IDENTICAL);
    // Checked, the page is stored again even though its digest is unchanged.
    EXPECT_EQ(ProcessWelcomePage(page, folder, true, false), EWelcomePageOutcome::eSTORED);
    // A changed page is stored without the check flag, replacing the digest.
    EXPECT_EQ(ProcessWelcomePage(page + QLatin1Char('!'), folder, false, false), EWelcomePageOutcome::eSTORED);
    EXPECT_EQ(hash(), WelcomePageDigest(page + QLatin1Char('!')));
}

// The committed list, as a server would send it.
TEST(VersionCheck, ReadsTheCommittedListByLocale)
{
    modeltest::EnsureQApplication();
    const QString path = buildpaths::InSource("/tests/data/output/versiondownload.ini");
    struct Case { const char* locale; const char* news; };
    // de_DE and fr_FR have news of their own; en_GB and it_IT both get the English text, so a
    // locale without its own entry falls back to it.
    const Case cases[] = {{"de_DE", "Neu: Fokus-Stapel schneller"},
                          {"fr_FR", "Nouveau : empilement plus rapide"},
                          {"en_GB", "New: faster focus stacking"},
                          {"it_IT", "New: faster focus stacking"}};
    for (const Case& c : cases) {
        const SVersionList list = ReadVersionList(path, kProduct, QString::fromLatin1(c.locale));
        EXPECT_EQ(list.major, 4);
        EXPECT_EQ(list.minor, 43);
        EXPECT_EQ(list.build, 7);
        EXPECT_EQ(list.address, QStringLiteral("https://downloads.example.org/nevko/?v=4.43&os=linux"));
        EXPECT_EQ(list.news, QString::fromUtf8(c.news)) << c.locale;
    }
    // Another product's keys count as missing.
    const SVersionList other = ReadVersionList(path, QStringLiteral("Other"), QStringLiteral("de_DE"));
    EXPECT_EQ(other.Packed(), 0);
    EXPECT_TRUE(other.news.isEmpty());
}

TEST(VersionCheck, StoresTheListInOneStep)
{
    modeltest::EnsureQApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("versiondownload.ini"));
    ASSERT_TRUE(StoreVersionList(path, QStringLiteral("[General]\nNevko Arvello_major=5")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored file gains a final line end that the given text lacked.
    EXPECT_EQ(file.readAll(), QByteArray("[General]\nNevko Arvello_major=5\n"));
    EXPECT_EQ(ReadVersionList(path, kProduct, QStringLiteral("de_DE")).major, 5);
    // A folder that does not exist: nothing written, reported.
    EXPECT_FALSE(StoreVersionList(dir.filePath(QStringLiteral("missing/versiondownload.ini")), QStringLiteral("x")));
}

// A list rewritten at once with the same length reads as the new one (a cached parse of the
// earlier file must not answer).
TEST(VersionCheck, ARewrittenListOfTheSameLengthReadsNew)
{
    modeltest::EnsureQApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("versiondownload.ini"));
    // The two lists have the same length, 22/0 against 4/43, so size alone cannot tell them apart.
    ASSERT_TRUE(StoreVersionList(path, QStringLiteral("[General]\nNevko Arvello_major=22\nNevko Arvello_minor=0")));
    EXPECT_EQ(ReadVersionList(path, kProduct, QStringLiteral("de_DE")).major, 22);
    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(StoreVersionList(path, QStringLiteral("[General]\nNevko Arvello_major=4\nNevko Arvello_minor=43")));
    // Within the same millisecond as the first write.
    QFile rewritten(path);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    // Setting the first write's modification time back makes size and time both match the earlier
    // file; the read must still return 4.43.
    ASSERT_TRUE(rewritten.setFileTime(written, QFileDevice::FileModificationTime));
    rewritten.close();
    const SVersionList list = ReadVersionList(path, kProduct, QStringLiteral("de_DE"));
    EXPECT_EQ(list.major, 4);
    EXPECT_EQ(list.minor, 43);
}

TEST(VersionCheck, UpdateTextWithItsPiecesAndNumbers)
{
    SVersionList list;
    list.major = 4;
    list.minor = 43;
    list.build = 0;
    list.address = QStringLiteral("https://example.org/get");
    // The build is padded to five digits, so 4.43.0 shows as "V4.43.00000".
    EXPECT_EQ(UpdateDialogText(kProduct, list, Texts()),
              QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\"><b>Eine neue Version ist verfügbar</b>"
                             "<br/>Nevko Arvello V4.43.00000<br/><br/>Zum Download bitte den Link anklicken"
                             "</font><br/><font size=\"4\" color=\"#1f0000\"><a href=\"https://example.org/get\">"
                             "https://example.org/get</a></font><br/></p></center>"));
    EXPECT_EQ(CurrentVersionDialogText(Texts()),
              QStringLiteral("<center><p><font size=\"4\" color=\"#001f00\">Sie benutze die aktuelle Version</font>"
                             "</center>"));
}

TEST(VersionCheck, DownloadedAddressesBecomeLinksOnlyWhenHttps)
{
    struct Case { const char* address; const char* link; };
    // Only https addresses with more than the bare scheme give a link; '&' becomes "&amp;" and
    // '"', '<' and '>' are percent-encoded so they cannot close the attribute or open a tag.
    const Case cases[] = {
        {"javascript:alert(1)", ""},
        {"http://x", ""},
        {"", ""},
        {"https://", ""},
        {"https://example.org/a?b=1&c=\"", "https://example.org/a?b=1&amp;c=%22"},
        {"https://example.org/\"><script>x</script>", "https://example.org/%22%3E%3Cscript%3Ex%3C/script%3E"},
    };
    for (const Case& c : cases) {
        SVersionList list;
        list.major = 9;
        list.address = QString::fromUtf8(c.address);
        const QString link = QString::fromUtf8(c.link);
        EXPECT_EQ(SecureDownloadLink(list.address), link) << c.address;
        const QString text = UpdateDialogText(kProduct, list, Texts());
        EXPECT_FALSE(text.contains(QStringLiteral("<script"))) << c.address;
        EXPECT_FALSE(text.contains(QStringLiteral("javascript"))) << c.address;
        EXPECT_EQ(text.contains(QStringLiteral("<a href")), !link.isEmpty()) << c.address;
        // Without a link the download prompt is left out as well as the anchor.
        EXPECT_EQ(text.contains(QStringLiteral("Zum Download")), !link.isEmpty()) << c.address;
        if (!link.isEmpty())
            EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + link + "</a>"));
    }
    // A product name with markup is shown as text.
    SVersionList list;
    list.major = 9;
    // Markup in the product name is escaped, so "<b>" shows as "&lt;b&gt;".
    EXPECT_TRUE(UpdateDialogText(QStringLiteral("<b>P</b>"), list, Texts()).contains(QStringLiteral("&lt;b&gt;P")));
}

}  // namespace
