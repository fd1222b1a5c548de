// The shipped translations: the compiled files of the build load through COptions and
// translate the product name and dialog texts; the checked-in sources leave no message of
// the German and English files unfinished.

#include "model/options.h"

#include "kit/userfolder.h"
#include "modeltestsupport.h"
#include "tests/shared/buildpaths.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// "<source>/translations/" of the checked-in translation sources.
QString SourceTranslationFolder()
{
    return buildpaths::InSource("/translations/");
}

// The build's "translations/" folder: one level above the test program's folder, or beside it.
QString BuildTranslationFolder()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // applicationDirPath ends without a slash, so cutting at the last slash drops the program's
    // own folder: for a program in /build/tests this gives /build/translations/.
    const QString above = appDir.left(appDir.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/translations/");
    // Only the compiled German file marks a folder as the right one; the other locales are not
    // checked here.
    if (QFileInfo::exists(above + QStringLiteral("sorvane_de_DE.qm")))
        return above;
    const QString beside = appDir + QStringLiteral("/translations/");
    if (QFileInfo::exists(beside + QStringLiteral("sorvane_de_DE.qm")))
        return beside;
    // An empty result makes SetUp skip every test of the fixture instead of failing it.
    return QString();
}

class Translations : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An application object has to exist before applicationDirPath is asked.
        modeltest::EnsureQApplication();
        m_Folder = BuildTranslationFolder();
        if (m_Folder.isEmpty())
            GTEST_SKIP() << "no compiled translations beside the test program";
        ASSERT_TRUE(m_UserDir.isValid());
        // The user folder points at a temporary directory, which QTemporaryDir deletes when the
        // fixture object goes away after TearDown.
        Helper::SetUserFolder(m_UserDir.path());
        COptions::SetTranslationFolder(m_Folder);
        // The folder is set first and the singleton dropped after it, so the next getInstance
        // builds options that use this folder and not what an earlier test left.
        COptions::destroy();
    }
    void TearDown() override
    {
        // The instance goes before the folder is cleared, so no options object outlives the test
        // still holding the test folders.
        COptions::destroy();
        COptions::SetTranslationFolder(QString());
        Helper::SetUserFolder(QString());
    }

    QString m_Folder;
    QTemporaryDir m_UserDir;
};

struct SExpected {
    const char* context;
    const char* source;
    const char* german;
    const char* english;
};

// Each row is the context and source looked up, then the text the German and the English file must
// return. The source equals the German text except for the statistic keys.
const SExpected kExpected[] = {
    {"Program", "Nevko", "Nevko", "Nevko"},
    {"HDROptionsWindow", "Einstellungen", "Einstellungen", "Settings"},
    {"HDROptionsWindow", "Übernehmen", "Übernehmen", "Apply"},
    {"HDROptionsWindow", "Speicherformate", "Speicherformate", "File formats"},
    {"HDRRAWDevelopmentWindow", "Weißabgleich", "Weißabgleich", "White balance"},
    {"HDRRAWDevelopmentWindow", "Geisterbildkorrektur", "Geisterbildkorrektur", "Ghost removal"},
    {"HDRStatisticWindow", "Statistic Window Title", "Nutzungsstatistik", "Usage statistics"},
    {"HDRStatisticWindow", "Statistic Exit", "Schließen", "Close"},
    {"Statistic", "Programmstarts", "Programmstarts", "Program starts"},
};

} // namespace

TEST_F(Translations, CompiledFilesLoadThroughOptions)
{
    for (const char* locale : {"de_DE", "en_GB"}) {
        SCOPED_TRACE(locale);
        // Availability is asked of the instance left by SetUp or by the previous locale, before it
        // is rebuilt.
        EXPECT_TRUE(COptions::getInstance()->IsLocaleAvailable(QLatin1String(locale)));

        // The instance is rebuilt so that init runs with SetLocale already applied.
        COptions::destroy();
        COptions* options = COptions::getInstance();
        options->SetLocale(QLatin1String(locale));
        // init prints the chosen locale, and the captured output shows it took the requested one.
        testing::internal::CaptureStdout();
        options->init();
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find(std::string("Selected Locale: ") + locale), std::string::npos) << printed;
        ASSERT_EQ(options->m_sLocale, QLatin1String(locale));

        const bool german = QLatin1String(locale) == QLatin1String("de_DE");
        for (const SExpected& e : kExpected) {
            // A message missing from the file translates to an empty string, so it fails this
            // comparison.
            EXPECT_EQ(options->m_Translator.translate(e.context, e.source),
                      QString::fromUtf8(german ? e.german : e.english))
                << e.context << " / " << e.source;
        }
    }
    // French is shipped too and passes the probe.
    EXPECT_TRUE(COptions::getInstance()->IsLocaleAvailable(QStringLiteral("fr_FR")));
}

namespace {

struct STsProblem {
    QString context;
    QString source;
    QString why;
};

// Reads a Linguist source and lists every message whose translation is unfinished, empty
// or obsolete. Returns false when the file cannot be read or parsed.
bool CheckTsFile(const QString& path, std::vector<STsProblem>* problems, int* messages,
                 bool* probeTranslated)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The context name is read from a name element outside any message and carries over to each
    // message until the next context.
    QXmlStreamReader xml(&file);
    QString context, source, translation, type;
    bool inMessage = false;
    *messages = 0;
    *probeTranslated = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Every message start clears the last message's texts, so a message without a
                // translation element counts as empty.
                inMessage = true;
                source.clear();
                translation.clear();
                type.clear();
            } else if (inMessage && name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                // Any type attribute, such as unfinished or obsolete, is reported with the type
                // itself as the reason.
                type = xml.attributes().value(QLatin1String("type")).toString();
                // IncludeChildElements lets plural translations, whose text sits in child
                // elements, be read without raising a parse error.
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            ++*messages;
            // A typed message is reported once, by its type, even when its text is also empty. An
            // empty source is never reported as empty.
            if (!type.isEmpty())
                problems->push_back({context, source, type});
            else if (translation.trimmed().isEmpty() && !source.trimmed().isEmpty())
                problems->push_back({context, source, QStringLiteral("empty")});
            // The probe counts only when the product name message is finished and has text.
            if (context == QLatin1String(COptions::kProgramContext)
                && source == QLatin1String(COptions::kProductNameKey) && type.isEmpty()
                && !translation.trimmed().isEmpty())
                *probeTranslated = true;
        }
    }
    // A file that opens but is not well-formed XML returns false here.
    return !xml.hasError();
}

} // namespace

TEST(TranslationSources, GermanAndEnglishAreCompleteAndEveryFileHasTheProbe)
{
    const QString folder = SourceTranslationFolder();
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        const QString path = folder + QStringLiteral("sorvane_") + QLatin1String(locale) + QStringLiteral(".ts");
        std::vector<STsProblem> problems;
        int messages = 0;
        bool probe = false;
        ASSERT_TRUE(CheckTsFile(path, &problems, &messages, &probe)) << path.toStdString();
        // More than 100 messages shows the whole file was read.
        EXPECT_GT(messages, 100);
        EXPECT_TRUE(probe) << "the product name is not translated";
        // French must still parse and translate the product name; only its list of unfinished
        // messages is not enforced.
        if (QLatin1String(locale) == QLatin1String("fr_FR"))
            continue;  // French may still lag behind
        for (const STsProblem& p : problems)
            ADD_FAILURE() << p.why.toStdString() << ": " << p.context.toStdString() << " | "
                          << p.source.toStdString();
    }
}
