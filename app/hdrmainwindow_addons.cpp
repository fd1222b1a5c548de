// Textures and add-ons through the main window: the start-up clean-up and scan, the
// "Addons" menu slots and the drop of a package (forwarded to gui/commands/addoncommands), the
// add-on queries the docks ask, the system texture catalogue (model/texturecatalogue), and
// the user textures of selective painting with their commands (gui/commands/usertexturecommands).
// The window answers the commands' questions through its replaceable dialogs.
// GUI thread only.
#include "app/hdrmainwindow.h"

#include "gui/commands/addoncommands.h"
#include "gui/windows/hdroptionswindow.h"
#include "model/addonfiles.h"
#include "model/texturecatalogue.h"
#include "model/texturedatabase.h"

// The window's part of the add-on commands.
class CMainWindowAddonHost : public IAddonHost
{
public:
    // The host only points at the window; the window keeps the host in m_pAddonHost and hands the
    // commands a raw pointer to it, so the host never outlives the window.
    explicit CMainWindowAddonHost(HDRMainWindow* window) : m_pWindow(window) {}

    QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        // Every file question of the add-on commands goes through the window's replaceable dialog
        // set, with the window as parent.
        return m_pWindow->Dialogs().GetOpenFileName(m_pWindow, caption, folder, filter);
    }
    bool AskYesNo(const QString& title, const QString& text, const QString&, const QString&) override
    {
        // Only the title and the text reach the window's yes/no dialog; the two trailing strings
        // of the call are not passed on.
        return m_pWindow->Dialogs().AskYesNo(m_pWindow, title, text, false);
    }
    void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& buttonText) override
    {
        // The notice always takes the add-on commands' own style sheet, so every add-on box looks
        // the same whichever command raises it.
        m_pWindow->Dialogs().ShowNotice(m_pWindow, icon, title, text, buttonText, CAddonCommands::BoxStyleSheet());
    }
    // Use counts are kept by the window under the name the command supplies.
    void CountStatistic(const QString& name) override { m_pWindow->CountUse(name); }
    // The start folder is worked out anew on each call, so a change in the options counts from the
    // next import on.
    QString ImportStartFolder() const override { return m_pWindow->AddonImportStartFolder(); }

private:
    HDRMainWindow* m_pWindow;
};

// Lazy creation on the first menu slot, drop or command use; host and commands are made together
// and kept for the window's lifetime.
CAddonCommands& HDRMainWindow::AddonCommands()
{
    if (!m_pAddonCommands) {
        // The host must exist before the commands because its pointer goes into their constructor,
        // together with the window's add-on table.
        m_pAddonHost = std::make_unique<CMainWindowAddonHost>(this);
        m_pAddonCommands = std::make_unique<CAddonCommands>(m_pAddonHost.get(), &m_AddonTable, m_sUserFolder);
    }
    return *m_pAddonCommands;
}

// The leading :: picks the free function of the same name; without it the member would call
// itself.
void HDRMainWindow::AddonCleanupFiles()
{
    ::AddonCleanupFiles(SAddonFolders(m_sUserFolder));
}

// Fills m_AddonTable, whose texture gates the three texture reads below pass to the catalogue, so
// this has to run before them for the gates to reflect the installed add-ons.
void HDRMainWindow::AddonLoadAllInformation()
{
    ::AddonLoadAllInformation(SAddonFolders(m_sUserFolder), &m_AddonTable);
}

QString HDRMainWindow::AddonImportStartFolder() const
{
    // The folder of the last dialog; with a results folder set in the options, the presets
    // folder of the options instead.
    QString folder = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    // A missing options window or an empty results path keeps the last dialog folder; a set
    // results path switches to the presets path even if that one is empty.
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults).isEmpty())
        folder = m_pOptionsWindow->GetPath(HDROptionsWindow::ePathPresets);
    return folder;
}

// The menu slots and the drop all go through AddonCommands(), so whichever runs first creates the
// commands.
void HDRMainWindow::importAddonClicked() { AddonCommands().importAddonClicked(); }
void HDRMainWindow::removeAddonClicked() { AddonCommands().removeAddonClicked(); }
void HDRMainWindow::infoAddonClicked() { AddonCommands().infoAddonClicked(); }
void HDRMainWindow::AddonImport(const QString& path) { AddonCommands().AddonImport(path); }

// These queries read the table directly and never create the commands.
bool HDRMainWindow::AddonIsValid(int index) const { return m_AddonTable.AddonIsValid(index); }
QString HDRMainWindow::AddonGetXmlName(int index) const { return m_AddonTable.AddonGetXmlName(index); }
QString HDRMainWindow::AddonGetPresetPrefix(int index) const { return m_AddonTable.AddonGetPresetPrefix(index); }

// The texture is loaded from the folders derived from the user folder; every other argument is
// forwarded as given.
void HDRMainWindow::LoadTexture(QString fileName, int slot, int width, int height, int itemSize, int type,
                                int unused, int convertTo8Bit)
{
    ::LoadTexture(TextureFolders(m_sUserFolder), fileName, slot, width, height, itemSize, type, unused, convertTo8Bit);
}

void HDRMainWindow::StartReadingTextures()
{
    // Start, load-if-needed and full load all build the same folders and take the same gates from
    // the add-on table, so the three stay consistent with each other.
    m_SystemTextures.StartReading(TextureFolders(m_sUserFolder), m_AddonTable.TextureGates());
}

void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    m_SystemTextures.LoadAllTexturesIfNeeded(TextureFolders(m_sUserFolder), m_AddonTable.TextureGates());
}

void HDRMainWindow::LoadAllTextures()
{
    m_SystemTextures.LoadAllTextures(TextureFolders(m_sUserFolder), m_AddonTable.TextureGates());
}

// Freeing needs neither folders nor gates.
void HDRMainWindow::FreeAllTextures() { m_SystemTextures.FreeAllTextures(); }

// ---- User textures ----------------------------------------------------------------------

// The window's part of the user texture commands.
class CMainWindowUserTextureHost : public IUserTextureHost
{
public:
    // Like the add-on host: a non-owning pointer to the window, which keeps this host in
    // m_pUserTextureHost.
    explicit CMainWindowUserTextureHost(HDRMainWindow* window) : m_pWindow(window) {}

    QString AskImageFile() override
    {
        // The dialog starts in the last dialog folder, the same one LastDialogFolder and
        // RememberDialogFolder use.
        const QString start = m_pWindow->pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
        // The selected-filter out-value goes into this local copy, leaving the window's own filter
        // string untouched.
        QString filter = m_pWindow->m_sOpenImageFilter;
        const QStringList chosen = m_pWindow->Dialogs().GetOpenImageFiles(
            m_pWindow, HDRMainWindow::tr("nevko arvello Einzelbild laden"), start, m_pWindow->m_sOpenImageFilter,
            &filter, false);
        // A cancelled dialog gives an empty list and so an empty path; of several chosen files
        // only the first is returned.
        return chosen.isEmpty() ? QString() : chosen.first();
    }
    int AskChoice(const QString& text, const QString& informative, const QStringList& actions,
                  const QString& cancelText, const QString& styleSheet) override
    {
        // Unlike the other questions, the choice box gets no parent widget.
        return m_pWindow->Dialogs().AskChoice(nullptr, text, informative, actions, cancelText, styleSheet);
    }
    QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        return m_pWindow->Dialogs().GetOpenFileName(m_pWindow, caption, folder, filter);
    }
    QString AskSaveFile(const QString& caption, const QString& proposed, const QString& filter,
                        const QString& selectedFilter) override
    {
        return m_pWindow->Dialogs().GetSaveFileName(m_pWindow, caption, proposed, filter, selectedFilter);
    }
    QString OptionsFolder(int kind) const override
    {
        // The int kind is cast to the options window's path enum; with no options window the
        // answer is an empty string, the same as an unset path.
        return m_pWindow->m_pOptionsWindow ? m_pWindow->m_pOptionsWindow->GetPath(static_cast<HDROptionsWindow::EPaths>(kind)) : QString();
    }
    QString LastDialogFolder() const override
    {
        return m_pWindow->pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    }
    void RememberDialogFolder(const QString& chosenFile) override
    {
        // Stores the folder of the chosen file under the key read back at 140, so the next dialog
        // opens there.
        m_pWindow->pathToFolderSettings(chosenFile, QString::fromLatin1(pcLAST_DIALOG_PATH_ID), true);
    }
    bool SaveImage(const QString& path, const uint16_t* picture, int width, int height) override
    {
        // Saves through the window's own image writer at the texture's size and returns its
        // success flag to the command.
        return m_pWindow->SaveImageFile(path, const_cast<unsigned short*>(picture), 100, false, width, height,
                                        QString(), nullptr);
    }
    void ShowError(const QString& title, const QString& text) override
    {
        // Errors go through the replaceable dialogs with the window as parent.
        m_pWindow->Dialogs().ShowError(m_pWindow, title, text);
    }

private:
    HDRMainWindow* m_pWindow;
};

// The texture store is made lazily on first use from the user folder and the texture folders built
// from it.
CUserTextures& HDRMainWindow::UserTextures()
{
    if (!m_pUserTextures)
        m_pUserTextures = std::make_unique<CUserTextures>(m_sUserFolder, TextureFolders(m_sUserFolder));
    return *m_pUserTextures;
}

CUserTextureCommands& HDRMainWindow::UserTextureCommands()
{
    if (!m_pUserTextureCommands) {
        m_pUserTextureHost = std::make_unique<CMainWindowUserTextureHost>(this);
        // UserTextures() may create the store right here, so the store and the commands can be
        // asked for in either order; the host is made first because the commands take its pointer.
        m_pUserTextureCommands = std::make_unique<CUserTextureCommands>(m_pUserTextureHost.get(), &UserTextures());
    }
    return *m_pUserTextureCommands;
}

// These store operations need no dialog, so they go to the store directly and never create the
// commands or the host.
bool HDRMainWindow::SelectivePainterIsUserTexture(int slot) { return UserTextures().SelectivePainterIsUserTexture(slot); }
int HDRMainWindow::SelectivePainterRemoveUserTexture(int slot) { return UserTextures().SelectivePainterRemoveUserTexture(slot); }
int HDRMainWindow::SelectivePainterRemoveAllUserTextures() { return UserTextures().SelectivePainterRemoveAllUserTextures(); }
void HDRMainWindow::SelectivePainterFreeTextures() { UserTextures().SelectivePainterFreeTextures(); }
void HDRMainWindow::SelectivePainterLoadTextures() { UserTextures().SelectivePainterLoadTextures(); }
void HDRMainWindow::SelectivePainterUpdateTextures() { UserTextures().SelectivePainterUpdateTextures(); }
int HDRMainWindow::SelectivePainterCreateAllTexturesFromUserTextures()
{
    return UserTextures().SelectivePainterCreateAllTexturesFromUserTextures();
}
// Loading and saving a single texture go through the commands, which may ask the user through the
// host.
int HDRMainWindow::SelectivePainterLoadAndCreateUserTexture(QString path, int slot)
{
    return UserTextureCommands().SelectivePainterLoadAndCreateUserTexture(path, slot);
}
int HDRMainWindow::SelectivePainterSaveUserTextureAsImage(QString path, int slot)
{
    return UserTextureCommands().SelectivePainterSaveUserTextureAsImage(path, slot);
}
// The database files are read and written by free functions on the store without dialogs; the
// SelectivePainter variants at 198 and 202 go through the commands instead.
int HDRMainWindow::SaveTextureDatabase(QString path) { return ::SaveTextureDatabase(UserTextures(), path); }
int HDRMainWindow::LoadTextureDatabase(QString path) { return ::LoadTextureDatabase(UserTextures(), path); }
// The file dialogs for the database only return a path; reading or writing it is a separate call.
QString HDRMainWindow::TextureDatabaseLoadFileDialog() { return UserTextureCommands().TextureDatabaseLoadFileDialog(); }
QString HDRMainWindow::TextureDatabaseSaveFileDialog() { return UserTextureCommands().TextureDatabaseSaveFileDialog(); }
int HDRMainWindow::SelectivePainterLoadTextureDatabase(QString path)
{
    return UserTextureCommands().SelectivePainterLoadTextureDatabase(path);
}
int HDRMainWindow::SelectivePainterSaveTextureDatabase(QString path)
{
    return UserTextureCommands().SelectivePainterSaveTextureDatabase(path);
}
