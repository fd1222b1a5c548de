/*
 * Turns the start-up download answers into stored state and the update box's HTML.
 * ProcessWelcomePage keeps an MD5 digest of the welcome page in "welcome.ini" to skip a page seen
 * before. ReadVersionList parses a copy of the stored version list, so the numbers, address and
 * news reflect the file's current bytes. UpdateDialogText and CurrentVersionDialogText build the
 * box from the list, escaping every downloaded value and linking only an https address that
 * SecureDownloadLink accepts.
 */
#include "model/versioncheck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include "model/programversion.h"
#include "platform/checkedsave.h"

namespace nevko {

namespace {

// Both dialog texts start with this centered paragraph and dark green font; each appends its own
// closing tags.
const QString kBoxHead = QStringLiteral("<center>") + QStringLiteral("<p>")
                         + QStringLiteral("<font size=\"4\" color=\"#001f00\">");

}  // namespace

QString ProductKey()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME Nevko"),
                                       QCoreApplication::translate("Program", "Nevko VERSION_PRO"));
}

QString ProductReleaseTitle()
{
    // The build is zero-padded to five digits and the minor to two, so major 4, minor 42, build
    // 2821 gives "R4.42.02821".
    return QStringLiteral("%1 - %2").arg(ProductKey(),
                                         QString::asprintf("R%d.%02d.%05d", kProgramVersionMajor,
                                                           kProgramVersionMinor, kProgramVersionBuild));
}

QString DownloadAnswerText(const QByteArray& body)
{
    // A body without a zero byte is used whole; one starting with a zero byte gives an empty text.
    const int zero = body.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? body : body.left(zero));
}

QString WelcomePageDigest(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

EWelcomePageOutcome ProcessWelcomePage(const QString& text, const QString& folder, bool alwaysShow,
                                       bool late)
{
    // Checked before the INI file is opened, so a skipped late answer leaves "welcome.ini"
    // untouched.
    if (!alwaysShow && late)
        return EWelcomePageOutcome::eSKIPPED_LATE;
    const QString digest = WelcomePageDigest(text);
    QSettings welcome(folder + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    const QString stored = welcome.value(QStringLiteral("Hash")).toString();
    if (!alwaysShow && digest == stored)
        return EWelcomePageOutcome::eSKIPPED_IDENTICAL;
    // With alwaysShow the digest is written even when it matches the stored one; sync() writes it
    // now rather than when the object is destroyed.
    welcome.setValue(QStringLiteral("Hash"), digest);
    welcome.sync();
    return EWelcomePageOutcome::eSTORED;
}

SVersionList ReadVersionList(const QString& path, const QString& product, const QString& locale)
{
    SVersionList list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return list;
    // QSettings keeps one parsed copy of each file for the whole process and parses it again
    // only when the file's size or time stamp changed: a list rewritten with the same length
    // within the same millisecond would read as the one before. The current bytes are parsed
    // from a private copy under a fresh name instead.
    const QByteArray bytes = file.readAll();
    // The directory and its copy are removed when scratch leaves scope, after ini, which is
    // declared later and destroyed first.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return list;
    const QString copy = scratch.filePath(QStringLiteral("versions.ini"));
    {
        QFile out(copy);
        // A failed open or short write of the copy returns the all-zero list, the same as an
        // unreadable source file.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return list;
    }
    QSettings ini(copy, QSettings::IniFormat);
    list.major = ini.value(product + QStringLiteral("_major"), 0).toInt();
    list.minor = ini.value(product + QStringLiteral("_minor"), 0).toInt();
    list.build = ini.value(product + QStringLiteral("_build"), 0).toInt();
    list.address = ini.value(product + QStringLiteral("_mac_url")).toString();
    // Any other locale, an empty one included, reads the English news.
    QString newsKey = QStringLiteral("_en_GB");
    if (locale == QLatin1String("de_DE"))
        newsKey = QStringLiteral("_de_DE");
    else if (locale == QLatin1String("fr_FR"))
        newsKey = QStringLiteral("_fr_FR");
    list.news = ini.value(product + newsKey).toString();
    return list;
}

bool StoreVersionList(const QString& path, const QString& text)
{
    return nevko::platform::SaveFileChecked(path, (text + QLatin1Char('\n')).toUtf8());
}

QString SecureDownloadLink(const QString& address)
{
    const QUrl url(address.trimmed());
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    // Percent-encoding and then HTML escaping keep a quote or ampersand from ending the href
    // attribute early.
    return url.toString(QUrl::FullyEncoded).toHtmlEscaped();
}

QString UpdateDialogText(const QString& product, const SVersionList& list, const SUpdateTexts& texts)
{
    const QString link = SecureDownloadLink(list.address);
    // Major 4, minor 7, build 12 gives " V4.07.00012".
    QString text = kBoxHead + QStringLiteral("<b>") + texts.newVersion.toHtmlEscaped() + QStringLiteral("</b>")
                   + QStringLiteral("<br/>") + product.toHtmlEscaped()
                   + QString::asprintf(" V%d.%02d.%05d", list.major, list.minor, list.build)
                   + QStringLiteral("<br/><br/>");
    // Without an https address the box asks for no click and names no address.
    if (!link.isEmpty())
        text += texts.clickLink.toHtmlEscaped();
    text += QStringLiteral("</font><br/>") + QStringLiteral("<font size=\"4\" color=\"#1f0000\">");
    // The same check guards the click request above, so the request and the link appear together
    // or not at all.
    if (!link.isEmpty())
        text += QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + link + QStringLiteral("</a>");
    text += QStringLiteral("</font><br/>") + QStringLiteral("</p>") + QStringLiteral("</center>");
    return text;
}

QString CurrentVersionDialogText(const SUpdateTexts& texts)
{
    return kBoxHead + texts.currentNote.toHtmlEscaped() + QStringLiteral("</font>") + QStringLiteral("</center>");
}

}  // namespace nevko
