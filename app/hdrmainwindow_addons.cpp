// Textures and add-ons through the main window: the start-up clean-up and scan, the
// "Addons" menu slots and the drop of a package (forwarded to gui/addoncommands), the
// add-on queries the docks ask, and the system texture catalogue (model/texturecatalogue).
// The window answers the commands' questions through its replaceable dialogs.
// GUI thread only.
#include "app/hdrmainwindow.h"

#include "gui/addoncommands.h"
#include "gui/hdroptionswindow.h"
#include "model/addonfiles.h"
#include "model/texturecatalogue.h"

// The window's part of the add-on commands.
class CMainWindowAddonHost : public IAddonHost
{
public:
    explicit CMainWindowAddonHost(HDRMainWindow* window) : m_pWindow(window) {}

    QString AskOpenFile(const QString& caption, const QString& folder, const QString& filter) override
    {
        return m_pWindow->Dialogs().GetOpenFileName(m_pWindow, caption, folder, filter);
    }
    bool AskYesNo(const QString& title, const QString& text, const QString&, const QString&) override
    {
        return m_pWindow->Dialogs().AskYesNo(m_pWindow, title, text, false);
    }
    void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                 const QString& buttonText) override
    {
        m_pWindow->Dialogs().ShowNotice(m_pWindow, icon, title, text, buttonText, CAddonCommands::BoxStyleSheet());
    }
    void CountStatistic(const QString& name) override { m_pWindow->CountUse(name); }
    QString ImportStartFolder() const override { return m_pWindow->AddonImportStartFolder(); }

private:
    HDRMainWindow* m_pWindow;
};

CAddonCommands& HDRMainWindow::AddonCommands()
{
    if (!m_pAddonCommands) {
        m_pAddonHost = std::make_unique<CMainWindowAddonHost>(this);
        m_pAddonCommands = std::make_unique<CAddonCommands>(m_pAddonHost.get(), &m_AddonTable, m_sUserFolder);
    }
    return *m_pAddonCommands;
}

void HDRMainWindow::AddonCleanupFiles()
{
    ::AddonCleanupFiles(SAddonFolders(m_sUserFolder));
}

void HDRMainWindow::AddonLoadAllInformation()
{
    ::AddonLoadAllInformation(SAddonFolders(m_sUserFolder), &m_AddonTable);
}

QString HDRMainWindow::AddonImportStartFolder() const
{
    // The folder of the last dialog; with a results folder set in the options, the presets
    // folder of the options instead.
    QString folder = pathfromFolderSettings(QString::fromLatin1(pcLAST_DIALOG_PATH_ID));
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::ePathResults).isEmpty())
        folder = m_pOptionsWindow->GetPath(HDROptionsWindow::ePathPresets);
    return folder;
}

void HDRMainWindow::importAddonClicked() { AddonCommands().importAddonClicked(); }
void HDRMainWindow::removeAddonClicked() { AddonCommands().removeAddonClicked(); }
void HDRMainWindow::infoAddonClicked() { AddonCommands().infoAddonClicked(); }
void HDRMainWindow::AddonImport(const QString& path) { AddonCommands().AddonImport(path); }

bool HDRMainWindow::AddonIsValid(int index) const { return m_AddonTable.AddonIsValid(index); }
QString HDRMainWindow::AddonGetXmlName(int index) const { return m_AddonTable.AddonGetXmlName(index); }
QString HDRMainWindow::AddonGetPresetPrefix(int index) const { return m_AddonTable.AddonGetPresetPrefix(index); }

void HDRMainWindow::LoadTexture(QString fileName, int slot, int width, int height, int itemSize, int type,
                                int unused, int convertTo8Bit)
{
    ::LoadTexture(TextureFolders(m_sUserFolder), fileName, slot, width, height, itemSize, type, unused, convertTo8Bit);
}

void HDRMainWindow::LoadAllTexturesIfNeeded()
{
    m_SystemTextures.LoadAllTexturesIfNeeded(TextureFolders(m_sUserFolder), m_AddonTable.TextureGates());
}

void HDRMainWindow::LoadAllTextures()
{
    m_SystemTextures.LoadAllTextures(TextureFolders(m_sUserFolder), m_AddonTable.TextureGates());
}

void HDRMainWindow::FreeAllTextures() { m_SystemTextures.FreeAllTextures(); }
