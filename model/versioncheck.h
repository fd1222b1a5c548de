// What the start-up downloads become, without any network: the text of an answer, the
// age rule, the welcome page's digest in "welcome.ini", the version list stored as
// "versiondownload.ini" and read back, the packed version numbers and the update and
// current-version texts of the update box. The main window feeds it the answers its
// downloaders received. GUI thread (plain files and values).
#pragma once

#include <QByteArray>
#include <QString>

namespace nevko {

// An answer arriving more than this many milliseconds after the main window's
// construction ended is late (exactly the limit still counts as in time).
constexpr double kDownloadAnswerLimitMs = 2000.0;
// Larger answers are not used.
constexpr qint64 kDownloadAnswerMaxBytes = 1024 * 1024;

// build + minor x 100000 + major x 100000000, in 64 bits (a minor of 1000 or more carries
// into the major place).
constexpr qint64 PackedVersion(qint64 major, qint64 minor, qint64 build)
{
    return build + minor * 100000 + major * 100000000;
}

// Whether an answer that came elapsedMs after the reference time is late.
inline bool IsDownloadAnswerLate(double elapsedMs)
{
    return elapsedMs > kDownloadAnswerLimitMs;
}

// The product key of the version list and the usage ping: the translations of
// "VERSION_NAME Nevko" and "Nevko VERSION_PRO" (context "Program") joined by a blank.
QString ProductKey();
// The title the written pages and scenes carry: the product key, " - " and the release
// text "R4.42.02821".
QString ProductReleaseTitle();

// The text of an answer body: its bytes up to the first zero byte, read as UTF-8.
QString DownloadAnswerText(const QByteArray& body);

// Lower-case hexadecimal MD5 digest (32 characters) of the UTF-8 bytes of text.
QString WelcomePageDigest(const QString& text);

enum class EWelcomePageOutcome { eSKIPPED_LATE, eSKIPPED_IDENTICAL, eSTORED };

// The welcome page's answer: with alwaysShow off a late answer is skipped, and so is a page
// whose digest equals "Hash" in folder + "welcome.ini"; otherwise "Hash" becomes the
// page's digest. The page's text serves nothing else.
EWelcomePageOutcome ProcessWelcomePage(const QString& text, const QString& folder, bool alwaysShow,
                                       bool late);

// The version list as read from its local copy. Missing keys give 0 and empty texts.
struct SVersionList
{
    int major = 0;
    int minor = 0;
    int build = 0;
    QString address;  // download page of the new version
    QString news;     // news for the locale
    qint64 Packed() const { return PackedVersion(major, minor, build); }
};

// Reads the INI file at path: product + "_major", "_minor", "_build", "_mac_url" and the
// news under "_de_DE" for the locale "de_DE", "_fr_FR" for "fr_FR", else "_en_GB".
SVersionList ReadVersionList(const QString& path, const QString& product, const QString& locale);

// Replaces the file at path by text and one line end, in one step (the old file stays
// when the new one cannot be written). False when nothing was written.
bool StoreVersionList(const QString& path, const QString& text);

// The texts of the update box made by this program itself.
struct SUpdateTexts
{
    QString newVersion;    // "Eine neue Version ist verfügbar"
    QString clickLink;     // "Zum Download bitte den Link anklicken"
    QString currentNote;   // "Sie benutze die aktuelle Version"
};

// The download address as an escaped link target, or empty when it is no https address.
QString SecureDownloadLink(const QString& address);

// The update box's text for a listed version: the product, " V%d.%02d.%05d" and, only
// for an https address, the request to click and the link. Every downloaded value is
// written as plain text (escaped), so nothing downloaded can add markup.
QString UpdateDialogText(const QString& product, const SVersionList& list, const SUpdateTexts& texts);

// The box's text when no newer version is known.
QString CurrentVersionDialogText(const SUpdateTexts& texts);

}  // namespace nevko
