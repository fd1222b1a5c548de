/*
 * Turns the values of an INI file into Qt key sequences and records every non-empty sequence it
 * hands out. SetCategory picks the INI section. GetShortcut then reads "section/key" and accepts
 * three forms of value: a "QKeySequence::" standard-key name, a "Qt::" name from a short key
 * table, or portable key text. The caller's modifier is combined with the last two forms only.
 * Each result passes through AddShortcutToList, which files it by category and key, creates the
 * entries on first use and skips repeats. The const lookups, the dump and the teardown then walk
 * this two-level list of heap entries, which the helper owns.
 */
#include "gui/kit/shortcutshelper.h"

#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <array>
#include <cstdio>

#include "kit/helpermath.h"

namespace
{

// Qt's standard-key enumerators in their order, HelpContents = 1 up to Quit = 65.
constexpr std::array<const char*, 65> kStandardKeyNames = {
    "HelpContents",       "WhatsThis",           "Open",
    "Close",              "Save",                "New",
    "Delete",             "Cut",                 "Copy",
    "Paste",              "Undo",                "Redo",
    "Back",               "Forward",             "Refresh",
    "ZoomIn",             "ZoomOut",             "Print",
    "AddTab",             "NextChild",           "PreviousChild",
    "Find",               "FindNext",            "FindPrevious",
    "Replace",            "SelectAll",           "Bold",
    "Italic",             "Underline",           "MoveToNextChar",
    "MoveToPreviousChar", "MoveToNextWord",      "MoveToPreviousWord",
    "MoveToNextLine",     "MoveToPreviousLine",  "MoveToNextPage",
    "MoveToPreviousPage", "MoveToStartOfLine",   "MoveToEndOfLine",
    "MoveToStartOfBlock", "MoveToEndOfBlock",    "MoveToStartOfDocument",
    "MoveToEndOfDocument", "SelectNextChar",     "SelectPreviousChar",
    "SelectNextWord",     "SelectPreviousWord",  "SelectNextLine",
    "SelectPreviousLine", "SelectNextPage",      "SelectPreviousPage",
    "SelectStartOfLine",  "SelectEndOfLine",     "SelectStartOfBlock",
    "SelectEndOfBlock",   "SelectStartOfDocument", "SelectEndOfDocument",
    "DeleteStartOfWord",  "DeleteEndOfWord",     "DeleteEndOfLine",
    "InsertParagraphSeparator", "InsertLineSeparator", "SaveAs",
    "Preferences",        "Quit",
};
// Only the two end values are checked. TranslateStandardKey maps table position i to enumerator i
// + 1, so "Save" at position 4 becomes 5.
static_assert(QKeySequence::HelpContents == 1 && QKeySequence::Quit == 65,
              "the standard-key names follow Qt's enumerator values");

// One row of the "Qt::" key table: the name that follows the prefix, and its key.
struct SNamedKey
{
    const char* m_Name;
    Qt::Key m_Key;
};

// Only these eight keys can be named in the "Qt::" form; any other name translates to 0.
constexpr std::array<SNamedKey, 8> kNamedKeys = {{
    {"Key_Left", Qt::Key_Left},
    {"Key_Right", Qt::Key_Right},
    {"Key_Up", Qt::Key_Up},
    {"Key_Down", Qt::Key_Down},
    {"Key_Plus", Qt::Key_Plus},
    {"Key_Minus", Qt::Key_Minus},
    {"Key_Space", Qt::Key_Space},
    {"Key_Enter", Qt::Key_Enter},
}};

// The prefixes are matched case-sensitively and cut off before the table lookup, so
// "QKeySequence::Copy" looks up "Copy".
const QString kStandardPrefix = QStringLiteral("QKeySequence::");
const QString kKeyPrefix = QStringLiteral("Qt::");

// eNone, and any value outside the enum, give no modifier.
Qt::KeyboardModifiers ModifiersOf(CShortcutHelper::EModifier modifier)
{
    switch (modifier) {
    case CShortcutHelper::eShift:
        return Qt::ShiftModifier;
    case CShortcutHelper::eCtrl:
        return Qt::ControlModifier;
    default:
        return Qt::NoModifier;
    }
}

}  // namespace

CShortcutHelper::CShortcutHelper(const QString& path)
    : m_pSettings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

CShortcutHelper::~CShortcutHelper()
{
    // The entries are raw heap pointers owned by the helper, so they must be freed here.
    DestroyShortcutList();
}

void CShortcutHelper::SetCategory(const QString& category)
{
    m_Category = category;
}

QKeySequence CShortcutHelper::GetShortcut(const QString& key, EModifier modifier)
{
    QKeySequence sequence;
    // Without a current category no key is read and nothing is registered.
    if (m_Category.isEmpty() || !m_pSettings)
        return sequence;
    // The category is the INI section: key "save" in category "Main" is read as "Main/save".
    const QString settingsKey = QStringLiteral("%1/%2").arg(m_Category, key);
    if (!m_pSettings->contains(settingsKey))
        return sequence;
    const QString value = m_pSettings->value(settingsKey).toString();
    if (value.isEmpty())
        return sequence;

    // A standard key ignores the requested modifier; the platform's binding for it is used as it
    // is.
    if (value.startsWith(kStandardPrefix)) {
        const int standard = TranslateStandardKey(value.mid(kStandardPrefix.size()));
        if (standard != 0)
            sequence = QKeySequence(static_cast<QKeySequence::StandardKey>(standard));
    } else if (value.startsWith(kKeyPrefix)) {
        // A key name outside the table gives no shortcut for any modifier: a lone
        // modifier is no shortcut.
        const int code = TranslateKey(value.mid(kKeyPrefix.size()));
        if (code != 0)
            sequence = QKeySequence(QKeyCombination(ModifiersOf(modifier), static_cast<Qt::Key>(code)));
    } else {
        // Plain text gets the modifier put in front, so value "S" with eCtrl becomes "Ctrl+S".
        const Qt::KeyboardModifiers modifiers = ModifiersOf(modifier);
        QString text = value;
        if (modifiers != Qt::NoModifier) {
            // The portable text of a modifier alone: the modifier word and a plus sign ("Ctrl+").
            const QString prefix = QKeySequence(QKeyCombination::fromCombined(modifiers.toInt()))
                                       .toString(QKeySequence::PortableText);
            text = QStringLiteral("%1%2").arg(prefix, value);
        }
        // PortableText parses the English modifier names whatever the locale is.
        sequence = QKeySequence(text, QKeySequence::PortableText);
    }

    // Every non-empty result is registered. Looking up the same key again adds nothing, but the
    // same key with another modifier adds a second sequence under that key.
    AddShortcutToList(key, sequence);
    return sequence;
}

QShortcut* CShortcutHelper::CreateShortcut(QWidget* parent, const QString& key, EModifier modifier)
{
    const QKeySequence sequence = GetShortcut(key, modifier);
    // When nothing is configured, no QShortcut object is created; callers get null and must skip
    // it.
    if (sequence.isEmpty())
        return nullptr;
    // WindowShortcut makes it fire while the parent's window is active. The caller connects
    // activated, because no receiver is connected here.
    return new QShortcut(sequence, parent, nullptr, nullptr, Qt::WindowShortcut);
}

QKeySequence CShortcutHelper::GetShortcut(const QString& category, const QString& key, int index) const
{
    const SKeyEntry* entry = FindKey(FindCategory(category), key);
    // A missing category makes FindKey return null, so both kinds of miss end in an empty
    // sequence.
    if (!entry || !Helper::MathIsIndexValid(index, static_cast<int>(entry->m_Sequences.size())))
        return QKeySequence();
    return entry->m_Sequences[static_cast<size_t>(index)];
}

int CShortcutHelper::GetNumberOfShortcuts(const QString& category, const QString& key) const
{
    const SKeyEntry* entry = FindKey(FindCategory(category), key);
    return entry ? static_cast<int>(entry->m_Sequences.size()) : 0;
}

void CShortcutHelper::AddShortcutToList(const QString& key, const QKeySequence& sequence)
{
    // Empty sequences never enter the list, so each registered key holds at least one sequence.
    if (m_Category.isEmpty() || key.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry* category = FindCategory(m_Category);
    // Entries are appended on first registration, which keeps first-registration order for
    // Categories() and for the dump.
    if (!category) {
        category = new SCategoryEntry{m_Category, {}};
        m_Categories.push_back(category);
    }
    SKeyEntry* entry = FindKey(category, key);
    if (!entry) {
        entry = new SKeyEntry{key, {}};
        category->m_Keys.push_back(entry);
    }
    // Linear duplicate check: one sequence is stored once under a key, but may be stored again
    // under another key.
    for (const QKeySequence& known : entry->m_Sequences) {
        if (known == sequence)
            return;
    }
    entry->m_Sequences.push_back(sequence);
}

CShortcutHelper::SCategoryEntry* CShortcutHelper::FindCategory(const QString& name) const
{
    // Linear search with an exact, case-sensitive name match; the first match wins.
    for (SCategoryEntry* category : m_Categories) {
        if (category->m_Name == name)
            return category;
    }
    return nullptr;
}

CShortcutHelper::SKeyEntry* CShortcutHelper::FindKey(const SCategoryEntry* category, const QString& name) const
{
    // A null category is accepted, so the result of FindCategory can be passed straight in.
    if (!category)
        return nullptr;
    for (SKeyEntry* entry : category->m_Keys) {
        if (entry->m_Name == name)
            return entry;
    }
    return nullptr;
}

int CShortcutHelper::TranslateStandardKey(const QString& name) const
{
    // Returns the table position plus one, the enumerator value; 0 means the name is unknown.
    for (size_t i = 0; i < kStandardKeyNames.size(); ++i) {
        if (name == QLatin1String(kStandardKeyNames[i]))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

int CShortcutHelper::TranslateKey(const QString& name) const
{
    for (const SNamedKey& named : kNamedKeys) {
        // Returns the key's enum value. Every table key is nonzero, so 0 can only mean an unknown
        // name.
        if (name == QLatin1String(named.m_Name))
            return static_cast<int>(named.m_Key);
    }
    return 0;
}

void CShortcutHelper::PrintShortcutList() const
{
    std::printf("\nList of registered shortcuts\n");
    for (const SCategoryEntry* category : m_Categories) {
        // toLatin1 turns characters outside Latin-1 into question marks in the dump.
        std::printf("\n%s\n", category->m_Name.toLatin1().constData());
        for (const SKeyEntry* entry : category->m_Keys) {
            std::printf("  %s\n", entry->m_Name.toLatin1().constData());
            for (const QKeySequence& sequence : entry->m_Sequences)
                std::printf("    %s\n", sequence.toString(QKeySequence::PortableText).toLatin1().constData());
        }
    }
    std::printf("\n");
    // Flushing makes the dump appear at once, even when standard output is buffered.
    std::fflush(stdout);
}

void CShortcutHelper::DestroyShortcutList()
{
    // Each category's keys are deleted before the category itself. The outer vector is cleared
    // last, so a second call finds nothing to delete.
    for (SCategoryEntry* category : m_Categories) {
        for (SKeyEntry* entry : category->m_Keys)
            delete entry;
        category->m_Keys.clear();
        delete category;
    }
    m_Categories.clear();
}
