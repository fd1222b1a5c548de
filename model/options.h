// Process-wide options: the preview and real-time work-mode switches, the user-interface
// locale and the one translator that start-up installs in the application.
//
// The locale choice is stored in "language.ini" (key "locale") in the user folder; the
// translation files are "sorvane_" + locale in the program's translations folder.
// Creation, init, SetLocale and destroy run on the GUI thread.
#pragma once

#include <QString>
#include <QTranslator>

#include <atomic>

class COptions
{
public:
    // The supported locale names; the order decides the fallback search. The options
    // dialog keeps the same list.
    static constexpr int kLocaleCount = 8;
    static const char* const LOCALES[kLocaleCount];

    // Translation context and keys of the product and edition names. A translation file is
    // usable only when it translates the product name into a non-empty text.
    static constexpr const char* kProgramContext = "Program";
    static constexpr const char* kProductNameKey = "Nevko";
    static constexpr const char* kEditionNameKey = "Arvello";
    // File-name prefix of the translation files.
    static constexpr const char* kTranslationPrefix = "sorvane_";

    // The single object, created on the first call (both switches on, no locale, empty
    // translator).
    static COptions* getInstance();
    // The stored pointer; null before the first getInstance. Creates nothing.
    static COptions* getInstancePtr();
    // Deletes the object if there is one.
    static void destroy();

    // Switches both modes on, chooses the locale (language.ini, else the system locale,
    // with fallbacks), loads m_Translator and stores the choice. Prints
    // "Selected Locale: <name>" to standard output. Does not install the translator.
    void init();
    // Writes locale to language.ini and m_sLocale; does nothing for a name outside
    // LOCALES. Does not reload the translator.
    void SetLocale(const QString& locale);
    // True when locale is one of LOCALES (case-sensitive).
    static bool CheckValidLocale(const QString& locale);
    // True when the translation file of locale loads and translates the product name into
    // a non-empty text. m_Translator is not touched.
    bool IsLocaleAvailable(const QString& locale) const;

    // Candidate locale for a system locale name: the regional variants of German, English
    // and French map to de_DE, en_GB and fr_FR (case-insensitive); other names unchanged.
    static QString MapSystemLocale(const QString& systemName);

    // Folder of the translation files, ending in "/": the folder set with
    // SetTranslationFolder; else the program's folder cut at its last "/" + "/translations/"
    // (so "<build>/translations/" for programs in a build sub-folder and
    // "<prefix>/translations/" for "<prefix>/bin"); when that folder does not exist and
    // "translations/" beside the program does, that one.
    static QString TranslationFolder();
    // Overrides the translation folder (empty: back to the rule above). For tests and
    // packaging.
    static void SetTranslationFolder(const QString& folder);
    // Full path of language.ini in the user folder.
    static QString LanguageIniPath();

    // Read and written by the whole application; the batch thread writes the preview
    // switch too, so both are atomic.
    std::atomic<bool> m_bPreviewMode{true};
    std::atomic<bool> m_bRealTimeMode{true};
    QString m_sLocale;
    QTranslator m_Translator;

private:
    COptions() = default;
    ~COptions() = default;
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    // True when translator translates the product-name entry into a non-empty text.
    static bool TranslatesProbe(const QTranslator& translator);
    // Loads translator from the translation file of locale; false when nothing was loaded.
    static bool LoadTranslation(QTranslator& translator, const QString& locale);

    static COptions* m_pInstance;
};
