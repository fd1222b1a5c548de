// Options singleton: work-mode switches, locale choice and translator.

#include "model/options.h"

#include "kit/userfolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>

// The order matters beyond validation: when the chosen locale has no usable translation, init
// tries these names in this order and takes the first that loads, so de_DE is the first fallback.
const char* const COptions::LOCALES[COptions::kLocaleCount] = {
    "de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU",
};

// Null until the first getInstance and again after destroy, so getInstance after destroy builds a
// fresh object with default switches and an empty translator.
COptions* COptions::m_pInstance = nullptr;

namespace {

// Empty means TranslationFolder computes the folder from the program's location; a non-empty value
// always ends in "/" because it is set only through WithSlash.
QString s_TranslationFolder;

// Leaves an empty folder empty, so SetTranslationFolder("") returns to the computed rule; "a/b"
// becomes "a/b/" and "a/b/" stays as it is.
QString WithSlash(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// Regional variants that share the translation of one supported locale.
struct SLocaleMapping {
    const char* from;
    const char* to;
};
const SLocaleMapping kLocaleMappings[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"},
    {"en_AU", "en_GB"}, {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"},
    {"en_IN", "en_GB"}, {"en_IE", "en_GB"}, {"en_JM", "en_GB"}, {"en_NZ", "en_GB"},
    {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
    {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};

// Flushes after each line so the message reaches a pipe or log at once rather than when the buffer
// fills.
void PrintLine(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

COptions* COptions::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new COptions();
    return m_pInstance;
}

COptions* COptions::getInstancePtr()
{
    return m_pInstance;
}

void COptions::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

// Each mapping is a case-insensitive substring replacement over the whole name, applied in table
// order; for example "fr_ch" becomes "fr_FR", while a name such as "pt_BR" matches nothing and
// comes back unchanged.
QString COptions::MapSystemLocale(const QString& systemName)
{
    QString name = systemName;
    for (const SLocaleMapping& mapping : kLocaleMappings)
        name.replace(QLatin1String(mapping.from), QLatin1String(mapping.to), Qt::CaseInsensitive);
    return name;
}

bool COptions::CheckValidLocale(const QString& locale)
{
    for (const char* name : LOCALES)
        if (locale == QLatin1String(name))
            return true;
    return false;
}

// The override wins when set. Otherwise, with the program in "/opt/x/bin", "/opt/x/translations/"
// is used when it exists, then "/opt/x/bin/translations/". When neither exists, the first is still
// returned.
QString COptions::TranslationFolder()
{
    if (!s_TranslationFolder.isEmpty())
        return s_TranslationFolder;
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString beside = appDir.left(appDir.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/translations/");
    if (!QFileInfo(beside).isDir()) {
        const QString inside = appDir + QStringLiteral("/translations/");
        if (QFileInfo(inside).isDir())
            return inside;
    }
    return beside;
}

void COptions::SetTranslationFolder(const QString& folder)
{
    s_TranslationFolder = WithSlash(folder);
}

QString COptions::LanguageIniPath()
{
    return Helper::UserFolder() + QStringLiteral("language.ini");
}

bool COptions::TranslatesProbe(const QTranslator& translator)
{
    return !translator.translate(kProgramContext, kProductNameKey).isEmpty();
}

bool COptions::LoadTranslation(QTranslator& translator, const QString& locale)
{
    // Default suffix and search: "sorvane_de_DE.qm", then the shorter forms.
    return translator.load(QLatin1String(kTranslationPrefix) + locale, TranslationFolder());
}

bool COptions::IsLocaleAvailable(const QString& locale) const
{
    // A separate translator is used so that probing a fallback never disturbs m_Translator; the
    // load result is ignored because isEmpty and the probe check decide.
    QTranslator probe;
    LoadTranslation(probe, locale);
    return !probe.isEmpty() && TranslatesProbe(probe);
}

void COptions::SetLocale(const QString& locale)
{
    if (!CheckValidLocale(locale))
        return;
    {
        QSettings settings(LanguageIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("locale"), locale);
    }
    m_sLocale = locale;
}

void COptions::init()
{
    // The switches are reset on every init, whatever they held before.
    m_bPreviewMode = true;
    m_bRealTimeMode = true;

    // The stored choice wins; the system locale is consulted only without language.ini.
    QString candidate;
    const QString iniPath = LanguageIniPath();
    if (QFileInfo::exists(iniPath)) {
        QSettings settings(iniPath, QSettings::IniFormat);
        candidate = settings.value(QStringLiteral("locale")).toString();
    } else {
        // The default locale is the system locale unless the application has set another.
        candidate = MapSystemLocale(QLocale().name());
    }
    // A missing, empty or unsupported stored or system value falls back to en_GB before any file
    // is loaded.
    if (!CheckValidLocale(candidate))
        candidate = QStringLiteral("en_GB");

    LoadTranslation(m_Translator, candidate);
    // The probe is checked even when load failed, because an empty translator translates nothing
    // and so also fails the probe.
    if (!TranslatesProbe(m_Translator)) {
        PrintLine(("No usable translation file for " + candidate + " in " + TranslationFolder()).toLocal8Bit());
        bool found = false;
        for (const char* name : LOCALES) {
            const QString fallback = QLatin1String(name);
            if (IsLocaleAvailable(fallback)) {
                candidate = fallback;
                // Only a locale that passed IsLocaleAvailable is loaded into m_Translator, so
                // after this reload the probe holds.
                LoadTranslation(m_Translator, candidate);
                found = true;
                break;
            }
        }
        if (!found) {
            // Leave the translator empty: the interface shows its German source texts.
            (void)m_Translator.load(QString()); // a failed load leaves the translator empty
            PrintLine("No translation file found; the interface stays untranslated");
        }
    }

    PrintLine("Selected Locale: " + candidate.toLatin1());
    // When no translation was found, the candidate stored here is still the validated one from
    // before the fallback search, so the next start tries it again.
    SetLocale(candidate);
}
