// The shortcut helper: reads the read-only "shortcuts.ini" of the program settings folder,
// turns its values into key sequences and shortcuts for the windows, and records every
// sequence it handed out, by category and key, for the shortcut overview.
#pragma once

#include <QKeySequence>
#include <QString>
#include <memory>
#include <vector>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper
{
public:
    // The modifier a caller asks for together with a key.
    enum EModifier
    {
        eNone = 0,
        eShift = 1,
        eCtrl = 2,
    };

    struct SKeyEntry
    {
        QString m_Name;
        std::vector<QKeySequence> m_Sequences;
    };

    struct SCategoryEntry
    {
        QString m_Name;
        std::vector<SKeyEntry*> m_Keys;
    };

    // Opens the file as an INI file. A missing or unreadable file is no error: every lookup
    // then finds nothing. The helper never writes a value, so the file is never changed.
    explicit CShortcutHelper(const QString& path);
    ~CShortcutHelper();

    CShortcutHelper(const CShortcutHelper&) = delete;
    CShortcutHelper& operator=(const CShortcutHelper&) = delete;

    // Makes the category (INI section) current for the following lookups.
    void SetCategory(const QString& category);

    // The sequence the file gives the key of the current category with the modifier; a
    // non-empty result is registered. Empty when nothing is configured or no category is set.
    QKeySequence GetShortcut(const QString& key, EModifier modifier);

    // A new window shortcut on the parent (which owns it) for GetShortcut's sequence, with no
    // receiver connected; null when the sequence is empty.
    QShortcut* CreateShortcut(QWidget* parent, const QString& key, EModifier modifier);

    // The index-th registered sequence of the category and key; empty when either is not
    // registered or the index is out of range.
    QKeySequence GetShortcut(const QString& category, const QString& key, int index) const;
    // How many sequences are registered for the category and key (0 when not registered).
    int GetNumberOfShortcuts(const QString& category, const QString& key) const;

    // Registers a sequence under the current category; ignores empty names and sequences
    // and sequences the key already holds.
    void AddShortcutToList(const QString& key, const QKeySequence& sequence);

    SCategoryEntry* FindCategory(const QString& name) const;
    SKeyEntry* FindKey(const SCategoryEntry* category, const QString& name) const;

    // The standard key (1..65) of a "QKeySequence::" name, or 0.
    int TranslateStandardKey(const QString& name) const;
    // The key code of a "Qt::" key name, or 0.
    int TranslateKey(const QString& name) const;

    // The registered categories, in the order of first registration.
    const std::vector<SCategoryEntry*>& Categories() const { return m_Categories; }

    // Diagnostic dump of the registered list to standard output.
    void PrintShortcutList() const;
    // Deletes every registered entry and leaves the list empty.
    void DestroyShortcutList();

private:
    std::unique_ptr<QSettings> m_pSettings;
    QString m_Category;
    std::vector<SCategoryEntry*> m_Categories;
};
