// Options singleton: locale choice from language.ini or the system locale with its
// fallbacks, the translator and its probe entry, SetLocale and the work-mode switches.
// Translation files are compiled with lrelease into temporary folders.

#include "model/options.h"

#include "kit/userfolder.h"
#include "modeltestsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// Returns the path of lrelease in Qt's binaries folder, or an empty string when it is not there.
// SetUpTestSuite and SetUp both treat an empty result as the signal to build nothing and skip.
QString LreleasePath()
{
    const QString path = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    return QFile::exists(path) ? path : QString();
}

// Writes folder/sorvane_<locale>.qm; with probe it translates the product name into
// "<locale> product", without it holds only an unrelated entry.
bool MakeTranslation(const QString& folder, const QString& locale, bool probe)
{
    const QString ts = folder + QStringLiteral("/sorvane_") + locale + QStringLiteral(".ts");
    QFile file(ts);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The probe entry sits in context "Program", which init and the tests look up. Without the
    // probe, the same source text goes into context "Other", so a lookup under "Program" finds
    // nothing even though the file loads.
    const QString context = probe ? QStringLiteral("Program") : QStringLiteral("Other");
    file.write(QStringLiteral(
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" language=\"%1\"><context><name>%2</name>"
                   "<message><source>Nevko</source><translation>%1 product</translation></message>"
                   "</context></TS>\n")
                   .arg(locale, context)
                   .toUtf8());
    file.close();
    // Compiles the .ts into the .qm beside it. A run that times out after 30 seconds or exits
    // non-zero gives false, and the caller's ASSERT_TRUE then fails the suite setup.
    QProcess process;
    process.start(LreleasePath(), {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                                   folder + QStringLiteral("/sorvane_") + locale + QStringLiteral(".qm")});
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

class Options : public ::testing::Test {
protected:
    // Builds four folders once for all tests. "all" holds every COptions::LOCALES entry with the
    // probe, "deonly" only de_DE, "noprobe" it_IT without the probe plus de_DE with it, and "none"
    // nothing. Returning early leaves s_pFolders null, which is harmless only because SetUp then
    // skips every test before UseTranslations dereferences it.
    static void SetUpTestSuite()
    {
        modeltest::EnsureQApplication();
        if (LreleasePath().isEmpty())
            return;
        s_pFolders = std::make_unique<QTemporaryDir>();
        const QString root = s_pFolders->path();
        for (const char* sub : {"all", "deonly", "noprobe", "none"})
            QDir(root).mkpath(QLatin1String(sub));
        for (const char* locale : COptions::LOCALES)
            ASSERT_TRUE(MakeTranslation(root + "/all", QLatin1String(locale), true));
        ASSERT_TRUE(MakeTranslation(root + "/deonly", QStringLiteral("de_DE"), true));
        ASSERT_TRUE(MakeTranslation(root + "/noprobe", QStringLiteral("it_IT"), false));
        ASSERT_TRUE(MakeTranslation(root + "/noprobe", QStringLiteral("de_DE"), true));
    }
    static void TearDownTestSuite() { s_pFolders.reset(); }

    // Each test starts with its own empty user folder, the "all" translations and no COptions
    // instance. The destroy makes the next getInstance build a fresh one, so no state from an
    // earlier test carries over.
    void SetUp() override
    {
        if (LreleasePath().isEmpty())
            GTEST_SKIP() << "lrelease (qt6-l10n-tools) not installed";
        ASSERT_TRUE(m_UserDir.isValid());
        Helper::SetUserFolder(m_UserDir.path());
        UseTranslations("all");
        COptions::destroy();
    }
    // Undoes everything SetUp and the tests changed. That includes the default locale, which
    // several tests set with QLocale::setDefault to stand in for the system locale.
    void TearDown() override
    {
        COptions::destroy();
        COptions::SetTranslationFolder(QString());
        Helper::SetUserFolder(QString());
        QLocale::setDefault(QLocale::system());
    }

    // Needs s_pFolders, so it is valid only after SetUpTestSuite has built the folders.
    static void UseTranslations(const char* sub)
    {
        COptions::SetTranslationFolder(s_pFolders->path() + QLatin1Char('/') + QLatin1String(sub));
    }
    // QSettings writes the value out when it goes out of scope at the end of this method, so init
    // sees it afterwards.
    void WriteLanguageIni(const QString& value)
    {
        QSettings settings(COptions::LanguageIniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("locale"), value);
    }
    // Reads back what COptions wrote; when language.ini has no "locale" key, the result is an
    // empty string.
    static QString StoredLocale()
    {
        QSettings settings(COptions::LanguageIniPath(), QSettings::IniFormat);
        return settings.value(QStringLiteral("locale")).toString();
    }
    // Runs init and returns what it printed.
    static std::string InitCapturing(COptions* options)
    {
        // init reports its choice on stdout as "Selected Locale: <name>", and the tests search
        // that text.
        testing::internal::CaptureStdout();
        options->init();
        return testing::internal::GetCapturedStdout();
    }

    // Shared by all tests of the suite; resetting it in TearDownTestSuite deletes the temporary
    // folders.
    static std::unique_ptr<QTemporaryDir> s_pFolders;
    QTemporaryDir m_UserDir;
};
std::unique_ptr<QTemporaryDir> Options::s_pFolders;

TEST_F(Options, InstanceLifecycleAndSwitches)
{
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
    // A second call must still return null; only getInstance creates the instance.
    EXPECT_EQ(COptions::getInstancePtr(), nullptr); // asking creates nothing
    COptions* options = COptions::getInstance();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(COptions::getInstance(), options);
    EXPECT_EQ(COptions::getInstancePtr(), options);
    EXPECT_TRUE(options->m_bPreviewMode);
    EXPECT_TRUE(options->m_bRealTimeMode);
    EXPECT_TRUE(options->m_sLocale.isEmpty());
    EXPECT_TRUE(options->m_Translator.isEmpty());

    // Both switches are cleared first, so the later checks show that init itself sets them back to
    // true.
    options->m_bPreviewMode = false;
    options->m_bRealTimeMode = false;
    InitCapturing(options);
    EXPECT_TRUE(options->m_bPreviewMode);
    EXPECT_TRUE(options->m_bRealTimeMode);

    COptions::destroy();
    EXPECT_EQ(COptions::getInstancePtr(), nullptr);
}

TEST_F(Options, FirstStartFollowsTheSystemLocale)
{
    struct SCase {
        const char* system;
        const char* expected;
    };
    // Each pair is a system locale and the name init must pick. Regional variants map to the
    // listed variant of their language (de_AT to de_DE, en_AU to en_GB, fr_CA to fr_FR), and
    // languages without a variant here (ja_JP, es_MX, pt_BR) end at en_GB.
    const SCase cases[] = {
        {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_DE", "de_DE"}, {"en_AU", "en_GB"},
        {"en_IE", "en_GB"}, {"en_US", "en_US"}, {"fr_CA", "fr_FR"}, {"fr_BE", "fr_FR"},
        {"ru_RU", "ru_RU"}, {"ja_JP", "en_GB"}, {"es_MX", "en_GB"}, {"pt_BR", "en_GB"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.system);
        // Removing language.ini makes each case a first start, so the system locale decides.
        QFile::remove(COptions::LanguageIniPath());
        COptions::destroy();
        QLocale::setDefault(QLocale(QLatin1String(c.system)));
        COptions* options = COptions::getInstance();
        const std::string printed = InitCapturing(options);
        // The trailing newline keeps a longer name starting with the expected one from matching.
        EXPECT_NE(printed.find(std::string("Selected Locale: ") + c.expected + "\n"), std::string::npos) << printed;
        EXPECT_EQ(options->m_sLocale, QLatin1String(c.expected));
        EXPECT_EQ(StoredLocale(), QLatin1String(c.expected));
        // A translated product name proves that the chosen .qm was loaded, not merely named.
        EXPECT_EQ(options->m_Translator.translate("Program", "Nevko"), QLatin1String(c.expected) + " product");
    }
}

TEST_F(Options, SystemLocaleMappingIgnoresCase)
{
    EXPECT_EQ(COptions::MapSystemLocale(QStringLiteral("DE_at")), QStringLiteral("de_DE"));
    EXPECT_EQ(COptions::MapSystemLocale(QStringLiteral("en_za")), QStringLiteral("en_GB"));
    // A name with no mapping comes back unchanged, as es_AR does here.
    EXPECT_EQ(COptions::MapSystemLocale(QStringLiteral("es_AR")), QStringLiteral("es_AR"));
}

TEST_F(Options, StoredChoiceWinsOverTheSystemLocale)
{
    // The system locale says de_DE, so fr_FR can only come from language.ini.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    WriteLanguageIni(QStringLiteral("fr_FR"));
    COptions* options = COptions::getInstance();
    const std::string printed = InitCapturing(options);
    EXPECT_NE(printed.find("Selected Locale: fr_FR\n"), std::string::npos) << printed;
    EXPECT_EQ(options->m_sLocale, QStringLiteral("fr_FR"));
    EXPECT_EQ(options->m_Translator.translate("Program", "Nevko"), QStringLiteral("fr_FR product"));

    // Installed as start-up does, it translates the application's texts.
    ASSERT_TRUE(QCoreApplication::installTranslator(&options->m_Translator));
    EXPECT_EQ(QCoreApplication::translate("Program", "Nevko"), QStringLiteral("fr_FR product"));
    // Removed again so that later tests' QCoreApplication::translate calls are not affected.
    QCoreApplication::removeTranslator(&options->m_Translator);
}

TEST_F(Options, InvalidStoredChoiceBecomesEnglish)
{
    // de_AT would map to de_DE, so en_GB shows that an invalid stored value does not fall back to
    // the system locale. The rejected values are empty, unknown, in the wrong case ("de_de") and
    // unlisted ("ja_JP"), and language.ini is rewritten each time.
    QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
    for (const char* stored : {"", "xx_XX", "de_de", "ja_JP"}) {
        SCOPED_TRACE(stored);
        COptions::destroy();
        WriteLanguageIni(QLatin1String(stored));
        COptions* options = COptions::getInstance();
        InitCapturing(options);
        EXPECT_EQ(options->m_sLocale, QStringLiteral("en_GB"));
        EXPECT_EQ(StoredLocale(), QStringLiteral("en_GB"));
    }
}

TEST_F(Options, MissingOrUnusableTranslationFallsBackToTheFirstUsable)
{
    // "deonly" has no it_IT file, and "noprobe" has one without the probe. In both folders de_DE
    // is the only usable translation, so it is picked and stored.
    for (const char* folder : {"deonly", "noprobe"}) {
        SCOPED_TRACE(folder);
        UseTranslations(folder);
        COptions::destroy();
        WriteLanguageIni(QStringLiteral("it_IT"));
        COptions* options = COptions::getInstance();
        const std::string printed = InitCapturing(options);
        EXPECT_NE(printed.find("No usable translation file for it_IT"), std::string::npos) << printed;
        EXPECT_NE(printed.find("Selected Locale: de_DE\n"), std::string::npos) << printed;
        EXPECT_EQ(options->m_sLocale, QStringLiteral("de_DE"));
        EXPECT_EQ(StoredLocale(), QStringLiteral("de_DE"));
        EXPECT_EQ(options->m_Translator.translate("Program", "Nevko"), QStringLiteral("de_DE product"));
    }
}

TEST_F(Options, NoTranslationAtAllKeepsTheChoiceUntranslated)
{
    // The "none" folder is empty: the stored choice is kept and written back, and the translator
    // stays empty.
    UseTranslations("none");
    WriteLanguageIni(QStringLiteral("ru_RU"));
    COptions* options = COptions::getInstance();
    const std::string printed = InitCapturing(options);
    EXPECT_NE(printed.find("No translation file found"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Selected Locale: ru_RU\n"), std::string::npos) << printed;
    EXPECT_EQ(options->m_sLocale, QStringLiteral("ru_RU"));
    EXPECT_EQ(StoredLocale(), QStringLiteral("ru_RU"));
    EXPECT_TRUE(options->m_Translator.isEmpty());
}

TEST_F(Options, ProbeWithoutProductNameLeavesTheTranslatorEmpty)
{
    // Only a file without the product name: nothing qualifies, and its entries are not used.
    QTemporaryDir only;
    // Copies the probe-less it_IT file built in SetUpTestSuite into a folder of its own, so no
    // other translation can serve as fallback.
    ASSERT_TRUE(QFile::copy(s_pFolders->path() + "/noprobe/sorvane_it_IT.qm", only.path() + "/sorvane_it_IT.qm"));
    COptions::SetTranslationFolder(only.path());
    WriteLanguageIni(QStringLiteral("it_IT"));
    COptions* options = COptions::getInstance();
    InitCapturing(options);
    EXPECT_EQ(options->m_sLocale, QStringLiteral("it_IT"));
    EXPECT_TRUE(options->m_Translator.isEmpty());
}

TEST_F(Options, LocaleAvailabilityNeedsTheProbeEntry)
{
    UseTranslations("noprobe");
    COptions* options = COptions::getInstance();
    EXPECT_TRUE(options->IsLocaleAvailable(QStringLiteral("de_DE")));
    EXPECT_FALSE(options->IsLocaleAvailable(QStringLiteral("it_IT")));
    // en_GB has no file in "noprobe" at all.
    EXPECT_FALSE(options->IsLocaleAvailable(QStringLiteral("en_GB")));
    EXPECT_TRUE(options->m_Translator.isEmpty()); // the probe uses its own translator
}

TEST_F(Options, SetLocaleAcceptsOnlyKnownNames)
{
    COptions* options = COptions::getInstance();
    // es_ES is accepted and written to language.ini at once, without init.
    options->SetLocale(QStringLiteral("es_ES"));
    EXPECT_EQ(options->m_sLocale, QStringLiteral("es_ES"));
    EXPECT_EQ(StoredLocale(), QStringLiteral("es_ES"));
    // Each rejected name, whether in the wrong case, unlisted, empty or with a trailing space,
    // must leave both the field and the stored value at es_ES.
    for (const char* bad : {"es_es", "ja_JP", "", "de_DE "}) {
        options->SetLocale(QLatin1String(bad));
        EXPECT_EQ(options->m_sLocale, QStringLiteral("es_ES")) << bad;
        EXPECT_EQ(StoredLocale(), QStringLiteral("es_ES")) << bad;
    }
    // CheckValidLocale accepts jp_JP yet rejects JP_JP, so case matters here as well.
    EXPECT_TRUE(COptions::CheckValidLocale(QStringLiteral("jp_JP")));
    EXPECT_FALSE(COptions::CheckValidLocale(QStringLiteral("JP_JP")));
}

} // namespace
