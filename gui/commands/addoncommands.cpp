/*
 * Handles the addon menu commands: importing a package picked in the host's file dialog, removing
 * an installed one after confirmation, and building an HTML report of the installed addons.
 * Dialogs, warnings and usage statistics all go through m_pHost, packages live in the folders of
 * m_Folders, and the addon list is in m_pTable. A successful import or removal notes the package
 * name in the table's imported or removed list. AddonReportHtml then lists those names under a
 * restart heading.
 */
#include "gui/commands/addoncommands.h"

#include "model/programversion.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/translate.h"

namespace {

// Every group of style codes (the groups are not told apart).
constexpr int kAllStyleGroups = 2147483647;
// Gives message-box push buttons a minimum size; BoxStyleSheet passes it through the style-code
// substitution.
const char* const kBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";
// Each opens a font tag that the report closes with </font>: green marks active addons and
// imports, red marks disabled addons and removals, and yellow marks the restart heading.
const char* const kGreen = "<font color=\"#5fbf5f\">";
const char* const kRed = "<font color=\"#bf5f5f\">";
const char* const kYellow = "<font color=\"#bfbf5f\">";

// "<done>", three line breaks, "NEUSTART erforderlich:", two line breaks, "<how>".
QString RestartText(const QString& done, const QString& how)
{
    return done + QStringLiteral("\r\n\r\n\r\n") + Tr("HDRMainWindow", "NEUSTART erforderlich:") +
           QStringLiteral("\r\n\r\n") + how;
}

}  // namespace

// ---- commands ----------------------------------------------------------------------------

QString CAddonCommands::BoxStyleSheet()
{
    return ReplaceStyleSheetCodes(QLatin1String(kBoxStyle), kAllStyleGroups);
}

QString CAddonCommands::PackageFilter() { return QStringLiteral("arvello Addon (*.araddon)"); }

QString CAddonCommands::ProductName()
{
    // Joins two translated strings with a space; used in the incompatibility warning and in the
    // report's version requirement.
    return QStringLiteral("%1 %2").arg(Tr("Program", "VERSION_NAME Nevko"), Tr("Program", "Nevko VERSION_PRO"));
}

void CAddonCommands::ShowWarning(const QString& text)
{
    m_pHost->ShowBox(QMessageBox::Warning, Tr("HDRMainWindow", "Warnung"), text, Tr("HDRMainWindow", "Ok"));
}

void CAddonCommands::importAddonClicked()
{
    // A cancelled dialog gives an empty path, which AddonImport ignores.
    AddonImport(m_pHost->AskOpenFile(Tr("HDRMainWindow", "Addon importieren"), m_pHost->ImportStartFolder(), PackageFilter()));
}

void CAddonCommands::AddonImport(const QString& path)
{
    if (path.isEmpty())
        return;
    // Counted before installing, so refused and failed imports are counted too.
    m_pHost->CountStatistic(QStringLiteral("m_iAddonImported"));
    // The whole result is kept; its outcome picks the message, and its package name is noted on
    // success.
    m_LastImport = AddonInstallPackage(m_Folders, path);
    const sAddon& addon = m_LastImport.addon;
    switch (m_LastImport.outcome) {
    // Refused and unsafe packages get the same incompatibility warning, and nothing is noted.
    case EAddonImport::Refused:
    case EAddonImport::Unsafe:
        ShowWarning(Tr("HDRMainWindow", "Dieses Addon ist nicht kompatibel zu") + QLatin1Char(' ') + ProductName());
        return;
    case EAddonImport::TooNew:
        // Shows the minimum version the package asks for, as V major.minor.build, next to the
        // running version.
        ShowWarning(Tr("HDRMainWindow", "Dieses Addon benötigt mindestens die Programmversion") +
                    QStringLiteral(" V%1.%2.%3").arg(addon.majorversion).arg(addon.minorversion).arg(addon.buildversion) +
                    QStringLiteral("\r\n\r\n") + Tr("HDRMainWindow", "Ihre Programmversion ist") + QLatin1Char(' ') +
                    nevko::ProgramVersionText());
        return;
    case EAddonImport::WriteFailed:
        ShowWarning(Tr("HDRMainWindow", "Das Addon konnte nicht importiert werden: die Installationsliste lässt sich nicht schreiben."));
        return;
    case EAddonImport::Installed:
        break;
    }
    m_pHost->ShowBox(QMessageBox::Information, Tr("HDRMainWindow", "Addon importiert"),
                     RestartText(Tr("HDRMainWindow", "Das Addon wurde erfolgtreich importiert."),
                                 Tr("HDRMainWindow", "Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.")),
                     Tr("HDRMainWindow", "Ok"));
    // Recorded in the imported list, which the report shows under the restart heading.
    CAddonTable::NoteOnce(&m_pTable->m_slImportedAddons, m_LastImport.packageName);
}

void CAddonCommands::removeAddonClicked()
{
    // If the table has no installed addon or the addon folder has no package file, the method
    // warns before any dialog opens.
    if (AddonCountInstalled(*m_pTable) == 0 || AddonPackageFiles(m_Folders).isEmpty()) {
        ShowWarning(Tr("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    QString path = m_pHost->AskOpenFile(Tr("HDRMainWindow", "Addon entfernen"), m_Folders.addons, PackageFilter());
    if (path.isEmpty())
        return;
    // Counted once a file is chosen but before the confirmation, so declined removals count too.
    m_pHost->CountStatistic(QStringLiteral("m_iAddonDeleted"));
    // Backslashes become slashes so that the name after the last slash is found; with no slash,
    // lastIndexOf gives -1 and the whole path is kept. Example: C:\x\a.araddon gives a.araddon.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (!m_pHost->AskYesNo(Tr("HDRMainWindow", "Addon entfernen"),
                           name + QStringLiteral("\r\n\r\n") + Tr("HDRMainWindow", "Wollen Sie das Addon wirklich entfernen?"),
                           Tr("HDRMainWindow", "Ja"), Tr("HDRMainWindow", "Nein")))
        return;
    AddonRemovePackage(m_Folders, name);
    m_pHost->ShowBox(QMessageBox::Information, Tr("HDRMainWindow", "Addon entfernt"),
                     RestartText(Tr("HDRMainWindow", "Das Addon wurde erfolgtreich entfernt."),
                                 Tr("HDRMainWindow", "Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.")),
                     Tr("HDRMainWindow", "Ok"));
    CAddonTable::NoteOnce(&m_pTable->m_slRemovedAddons, name);
}

QString CAddonCommands::AddonReportHtml() const
{
    const bool changes = !m_pTable->m_slImportedAddons.isEmpty() || !m_pTable->m_slRemovedAddons.isEmpty();
    // With nothing installed and no pending change, the result is a plain message rather than
    // HTML.
    if (AddonCountInstalled(*m_pTable) == 0 && !changes)
        return Tr("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden.");
    QString html;
    for (const sAddon& addon : m_pTable->m_Addons) {
        // Invalid entries are hidden only while their status is 0; with any other status they are
        // still shown, in red.
        if (!addon.valid && addon.status == 0)
            continue;
        html += QLatin1String(addon.valid && addon.status == 0 ? kGreen : kRed);
        // Names are HTML-escaped because they are placed inside HTML tags.
        html += Tr("HDRMainWindow", "Addon") + QStringLiteral(" -> ") + addon.name.toHtmlEscaped() + QStringLiteral(" - ");
        // Status 0 is active, 1 is disabled for a version requirement, and 2 is disabled for
        // changed files; any other status leaves only the name line.
        if (addon.status == 0)
            html += QLatin1Char(' ') + Tr("HDRMainWindow", "aktiv");
        else if (addon.status == 1)
            html += QLatin1Char(' ') + Tr("HDRMainWindow", "deaktiviert") + QStringLiteral(" - ") + Tr("HDRMainWindow", "erfordert") + QLatin1Char(' ') +
                    ProductName() + QLatin1Char(' ') + nevko::ProgramVersionText();
        else if (addon.status == 2)
            html += QLatin1Char(' ') + Tr("HDRMainWindow", "deaktiviert") + QStringLiteral(" - ") + Tr("HDRMainWindow", "veränderte Dateien wurden festgestellt.");
        html += QStringLiteral("</font><br/><br/>");
    }
    // The restart section lists each noted import in green and each noted removal in red.
    if (changes) {
        html += QStringLiteral("<br/>") + QLatin1String(kYellow) + Tr("HDRMainWindow", "NEUSTART erforderlich") + QStringLiteral("</font><br/><br/>");
        for (const QString& name : m_pTable->m_slImportedAddons)
            html += QLatin1String(kGreen) + name.toHtmlEscaped() + QStringLiteral(" - ") + Tr("HDRMainWindow", "Aktivierung") +
                    QStringLiteral("</font><br/><br/>");
        for (const QString& name : m_pTable->m_slRemovedAddons)
            html += QLatin1String(kRed) + name.toHtmlEscaped() + QStringLiteral(" - ") + Tr("HDRMainWindow", "Deaktivierung") +
                    QStringLiteral("</font><br/><br/>");
    }
    return html;
}

void CAddonCommands::infoAddonClicked()
{
    m_pHost->ShowBox(QMessageBox::Information, Tr("HDRMainWindow", "Addon Information"), AddonReportHtml(), Tr("HDRMainWindow", "Ok"));
}
