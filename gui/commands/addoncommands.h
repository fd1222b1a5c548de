// The "Addons" menu's commands: import a package, remove one, and the report of every
// installed add-on. The main window owns one CAddonCommands and forwards its menu slots
// and its drop handler here. Everything asked of the user or the main window goes through
// IAddonHost, so the commands run without real dialogs in tests.
//
// GUI thread only. An import or a removal changes files only; the add-on table and all
// that was loaded from it change at the next start.
#pragma once

#include <QMessageBox>
#include <QString>

#include "model/addoninstall.h"

// The main window implements it on its replaceable dialogs (HDRMessageBox, the file
// dialog); tests answer with a fake.
class IAddonHost
{
public:
    virtual ~IAddonHost() = default;
    // Single-file open dialog; empty when cancelled.
    virtual QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) = 0;
    // A question with Yes and No (No the default); true for Yes.
    virtual bool AskYesNo(const QString& title, const QString& text, const QString& yesText,
                          const QString& noText) = 0;
    // A message box with one button, styled with CAddonCommands::BoxStyleSheet().
    virtual void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                         const QString& buttonText) = 0;
    // Counts a usage event ("m_iAddonImported", "m_iAddonDeleted") when statistics exist.
    virtual void CountStatistic(const QString& name) {}
    // Start folder of the import dialog ("lastDialogPath", or the presets folder).
    virtual QString ImportStartFolder() const { return QString(); }
};

class CAddonCommands
{
public:
    CAddonCommands(IAddonHost* host, CAddonTable* table, const QString& userFolder)
        : m_pHost(host), m_pTable(table), m_Folders(userFolder)
    {
    }

    // The import dialog, then AddonImport with the chosen path.
    void importAddonClicked();
    // Installs the package at path (nothing for an empty path): counts the import, refuses
    // a package for another program, a newer version or with unsafe names (box), else
    // installs it, tells the user to restart and notes its name.
    void AddonImport(const QString& path);
    // Chooses an installed package, asks, deletes its package copy, operator file and list.
    void removeAddonClicked();
    // Shows the report of the installed add-ons and the changes since start-up.
    void infoAddonClicked();

    // The report's HTML (names escaped).
    QString AddonReportHtml() const;
    // "arvello Addon (*.araddon)".
    static QString PackageFilter();
    // The style sheet of every box and question.
    static QString BoxStyleSheet();
    // "<name> <edition>" of the program, as the boxes name it.
    static QString ProductName();

    const SAddonImportResult& LastImport() const { return m_LastImport; }

private:
    void ShowWarning(const QString& text);

    IAddonHost* m_pHost;
    CAddonTable* m_pTable;
    SAddonFolders m_Folders;
    SAddonImportResult m_LastImport;
};
