// Fusion dock: fusion profiles, named snapshots of the dock's settings as ".pfp" files in
// the profile folder of the user folder. Listing, applying, saving, deleting, importing and
// exporting. A failed write, removal or copy is reported and leaves the old file as it was.

#include "gui/docks/hdroperatordockwidget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>

#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "runtime/themeicon.h"
#include "platform/checkedsave.h"

namespace
{

// Profiles are found, named and filtered by this suffix. Display names in the combo box are shown
// without it.
const QString kSuffix = QStringLiteral(".pfp");
const QString kFilter = QStringLiteral("pfp (*.pfp)");
// Profile numbers at or above this come from a newer program version.
constexpr qint64 kFirstNewerVersion = 404202822;

// Folds the three parts into one comparable number; a missing key counts as 0. For example, major
// 3, minor 12, build 7 gives 300000000 + 1200000 + 7 = 301200007. The order holds only while minor
// stays below 1000 and build below 100000.
qint64 VersionNumber(const QSettings& s)
{
    return s.value(QStringLiteral("VersionMajor"), 0).toLongLong() * 100000000LL +
           s.value(QStringLiteral("VersionMinor"), 0).toLongLong() * 100000LL +
           s.value(QStringLiteral("VersionBuild"), 0).toLongLong();
}

// Creates the profile folder (one level) when it is missing.
void MakeProfileFolder()
{
    // mkdir creates only the last level, so the user folder itself must already exist. The result
    // is not checked; a save into a missing folder then fails and is reported by SaveProfile.
    const QString folder = HDROperatorDockWidget::ProfileFolder();
    if (!QFileInfo::exists(folder))
        QDir().mkdir(folder);
}

}  // namespace

QString HDROperatorDockWidget::ProfileFolder()
{
    // The path ends in a slash, so callers append the file name directly.
    return HDRCollapsible::UserFolder() + QStringLiteral("profiles/");
}

// Every character outside the list becomes an underscore; the length is kept and an empty name
// stays empty. For example, "Mein/Profil.1" becomes "Mein_Profil_1". Dots, slashes, backslashes
// and umlauts are all replaced, so a sanitised name cannot point outside the profile folder.
QString HDROperatorDockWidget::SanitiseProfileName(const QString& name)
{
    static const QString allowed = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    QString out = name;
    for (QChar& c : out) {
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    }
    return out;
}

void HDROperatorDockWidget::CreateProfileGroup()
{
    m_pFusionProfileGroupBox = new QGroupBox(tr("Focus-Fusions Profile"), this);
    auto* column = new QVBoxLayout(m_pFusionProfileGroupBox);
    auto* first = new QHBoxLayout();
    m_pFusionProfileComboBox = new GUI::CComboBox(this, false);
    m_pFusionProfileComboBox->setFixedSize(188, 26);
    m_pFusionProfileComboBox->setMaxVisibleItems(30);
    m_pFusionProfileComboBox->setToolTip(GUI::KitTooltip(tr("tooltip Fusion Profile Combobox")));
    m_pFusionProfileSaveButton = new QPushButton(this);
    m_pFusionProfileSaveButton->setIcon(NevkoThemeIcon(QStringLiteral("HDRProfileSave")));
    m_pFusionProfileSaveButton->setFixedSize(26, 26);
    m_pFusionProfileSaveButton->setToolTip(
        GUI::KitTooltip(tr("tooltip Fusion Profile Save Button")));
    m_pFusionProfileDeleteButton = new QPushButton(this);
    m_pFusionProfileDeleteButton->setIcon(NevkoThemeIcon(QStringLiteral("HDRProfileDelete")));
    m_pFusionProfileDeleteButton->setFixedSize(26, 26);
    m_pFusionProfileDeleteButton->setToolTip(
        GUI::KitTooltip(tr("tooltip Fusion Profile Delete Button")));
    first->addWidget(m_pFusionProfileComboBox);
    first->addWidget(m_pFusionProfileSaveButton);
    first->addWidget(m_pFusionProfileDeleteButton);
    column->addLayout(first);

    auto* second = new QHBoxLayout();
    m_pFusionProfileImportButton = new QPushButton(tr("Profil importieren"), this);
    m_pFusionProfileImportButton->setFixedHeight(26);
    m_pFusionProfileImportButton->setToolTip(
        GUI::KitTooltip(tr("tooltip Fusion Profile Import Button")));
    m_pFusionProfileExportButton = new QPushButton(tr("Profil exportieren"), this);
    m_pFusionProfileExportButton->setFixedHeight(26);
    m_pFusionProfileExportButton->setToolTip(
        GUI::KitTooltip(tr("tooltip Fusion Profile Export Button")));
    second->addWidget(m_pFusionProfileImportButton);
    second->addWidget(m_pFusionProfileExportButton);
    column->addLayout(second);
    ContentLayout()->addWidget(m_pFusionProfileGroupBox);

    // The list is filled before the signal is connected, so filling at creation loads no profile.
    FillFusionProfileComboBox();
    connect(m_pFusionProfileComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &HDROperatorDockWidget::fusionProfileComboBoxIndexChanged);
    connect(m_pFusionProfileSaveButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileSaveButtonClicked);
    connect(m_pFusionProfileDeleteButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::fusionProfileDeleteButtonClicked);
    connect(m_pFusionProfileImportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::importFusionProfileClicked);
    connect(m_pFusionProfileExportButton, &QPushButton::clicked, this,
            &HDROperatorDockWidget::exportFusionProfileClicked);
}

// ---- list, apply, save ------------------------------------------------------------------------

void HDROperatorDockWidget::FillFusionProfileComboBox()
{
    // Entry 0 is the placeholder and entry 1 the separator, so real profiles start at index 2,
    // sorted by file name. Clearing and the first addItem fire the index handler with -1 and then
    // 0 each time the list is refilled.
    m_pFusionProfileComboBox->clear();
    m_pFusionProfileComboBox->addItem(tr("Profil auswählen"));
    m_pFusionProfileComboBox->insertSeparator(1);
    const QStringList files = QDir(ProfileFolder())
                                  .entryList(QStringList() << QStringLiteral("*") + kSuffix,
                                             QDir::Files, QDir::Name);
    for (QString name : files)
        m_pFusionProfileComboBox->addItem(name.remove(kSuffix));
}

// Only indices above 0 load a file; the name is rebuilt from the display text plus the suffix.
// Every index is passed to the host, including 0 and the -1 of a cleared list.
void HDROperatorDockWidget::fusionProfileComboBoxIndexChanged(int index)
{
    if (index > 0) {
        LoadProfile(ProfileFolder() + m_pFusionProfileComboBox->itemText(index) + kSuffix);
        EmitOperatorUpdatedForced();
    }
    m_pHost->MirrorProfileIndex(index);
}

// Reads the file as INI and applies it through ReadState. It returns the operator list's row after
// reading, so callers see the operator the profile selected.
int HDROperatorDockWidget::LoadProfile(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    ReadState(settings, false);
    return m_pOperatorListWidget->currentRow();
}

// Writes the five version keys before the state, so IsProfileCompatible can check any saved file.
// On failure the error goes to stdout and the user gets the path in a message; the return value
// tells callers to stop.
bool HDROperatorDockWidget::SaveProfile(const QString& path) const
{
    nevko::platform::CCheckedSettingsFile file(path);
    QSettings& settings = file.Settings();
    settings.setValue(QStringLiteral("VersionMajor"), kProfileVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kProfileVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kProfileVersionBuild);
    settings.setValue(QStringLiteral("VersionFamily"), kProfileVersionFamily);
    settings.setValue(QStringLiteral("VersionVersion"), kProfileVersionVersion);
    WriteState(settings, false);
    // The file is replaced as a whole or not at all.
    if (file.Commit())
        return true;
    std::printf("SaveProfile: %s\n", qPrintable(file.ErrorString()));
    m_pHost->ShowInformation(tr("Profil speichern"),
                             tr("Das Profil konnte nicht geschrieben werden:") +
                                 QStringLiteral("<br/>") + path);
    return false;
}

// Checks run in order, and the first one that fails picks the code. A different family gives -1,
// and a file without the family key reads as -1 and normally fails here. A different version gives
// -2, and a newer build gives -3. Only 1 means compatible.
int HDROperatorDockWidget::IsProfileCompatible(const QString& path)
{
    const QSettings s(path, QSettings::IniFormat);
    const int family = s.value(QStringLiteral("VersionFamily"), -1).toInt();
    const int version = s.value(QStringLiteral("VersionVersion"), 0).toInt();
    if (family != kProfileVersionFamily)
        return -1;
    if (version != kProfileVersionVersion)
        return -2;
    if (VersionNumber(s) >= kFirstNewerVersion)
        return -3;
    return 1;
}

void HDROperatorDockWidget::FusionProfileComboBoxSetToIndexZero()
{
    // This moves to the placeholder, which changes the index and so runs the index handler, which
    // mirrors 0 to the host.
    m_pFusionProfileComboBox->setCurrentIndex(0);
}

// Rebuilds both profile lists and selects the last entry whose text equals name. An empty name or
// no match selects the placeholder. The index is mirrored to the host explicitly after the
// selection.
void HDROperatorDockWidget::RefillProfilesAndSelect(const QString& name)
{
    FillFusionProfileComboBox();
    m_pHost->RefillPostProcessingProfiles();
    int entry = 0;
    if (!name.isEmpty()) {
        for (int i = 0; i < m_pFusionProfileComboBox->count(); ++i) {
            if (m_pFusionProfileComboBox->itemText(i) == name)
                entry = i;
        }
    }
    m_pFusionProfileComboBox->SetCurrentIndex(entry, true);
    m_pHost->MirrorProfileIndex(entry);
}

// ---- buttons ----------------------------------------------------------------------------------

void HDROperatorDockWidget::fusionProfileSaveButtonClicked()
{
    const int index = m_pFusionProfileComboBox->currentIndex();
    // The chosen profile's name is suggested only for a real entry; the placeholder gets a default
    // name.
    const QString suggestion =
        index > 0 ? m_pFusionProfileComboBox->currentText() : tr("Neues Profil");
    QString text;
    // Cancelling or entering nothing stops here. A name that matches an existing profile
    // overwrites it without a question, because SaveProfile does not check whether the file
    // exists.
    if (!m_pHost->AskText(tr("Profilme benennen"), tr("Vergeben Sie einen Profil-Namen:"),
                          suggestion, &text) ||
        text.isEmpty())
        return;
    const QString name = SanitiseProfileName(text);
    MakeProfileFolder();
    if (!SaveProfile(ProfileFolder() + name + kSuffix))
        return;
    // The list is refilled with the sanitised name, which can differ from what the user typed.
    RefillProfilesAndSelect(name);
}

void HDROperatorDockWidget::fusionProfileDeleteButtonClicked()
{
    const int index = m_pFusionProfileComboBox->currentIndex();
    // Index 0 is the placeholder and 1 the separator, so anything below 2 is not a profile.
    if (index < 2) {
        m_pHost->ShowInformation(tr("Keine Profile aktiv"),
                                 tr("Es ist kein Profil zum Löschen aktiviert."));
        return;
    }
    const QString name = m_pFusionProfileComboBox->currentText();
    // Confirmation is asked only when the host's security questions are on; otherwise the file is
    // deleted at once.
    if (m_pHost->SecurityQuestions() &&
        !m_pHost->AskYesNo(tr("Löschen eines Profiles"),
                           tr("Wollen Sie das Profil '%1' löschen?").arg(name)))
        return;
    const QString path = ProfileFolder() + name + kSuffix;
    if (!QFile::remove(path)) {
        m_pHost->ShowInformation(tr("Löschen eines Profiles"),
                                 tr("Das Profil konnte nicht gelöscht werden:") +
                                     QStringLiteral("<br/>") + path);
        return;
    }
    // After deletion the selection returns to the placeholder.
    RefillProfilesAndSelect(QString());
}

QString HDROperatorDockWidget::ProfileDialogFolder() const
{
    // Starts from the remembered dialog path. A non-empty options path of kind 3 replaces it with
    // the options path of kind 4.
    QString folder = m_pHost->PathFromFolderSettings(QStringLiteral("lastDialogPath"));
    if (!m_pHost->OptionsPath(3).isEmpty())
        folder = m_pHost->OptionsPath(4);
    return folder;
}

void HDROperatorDockWidget::importFusionProfileClicked()
{
    const QStringList files =
        m_pHost->AskOpenFiles(tr("Profile importieren"), ProfileDialogFolder(), kFilter);
    if (files.isEmpty())
        return;
    MakeProfileFolder();
    QString imported;
    QString refused;
    for (QString path : files) {
        // The path is a copy, so the replacement stays local. Backslashes become slashes so the
        // last slash-separated section is the file name on every platform.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // The copy's name follows the profile name rule, so it stays in the profile folder.
        QString fileName = path.section(QLatin1Char('/'), -1);
        if (fileName.endsWith(kSuffix))
            fileName.chop(kSuffix.size());
        fileName = SanitiseProfileName(fileName) + kSuffix;
        // Only code 1 may be copied. The code is printed to stdout for every file.
        const int code = IsProfileCompatible(path);
        std::printf("%s -> %d\n", path.toLocal8Bit().constData(), code);
        std::fflush(stdout);
        const QString target = ProfileFolder() + fileName;
        // Each file ends up in exactly one list: refused with its code, refused because the target
        // exists (an existing profile is never overwritten), refused because the copy failed, or
        // imported.
        if (code != 1) {
            refused += QStringLiteral("- ") + fileName + QStringLiteral(" (") + tr("Fehlercode") +
                       QStringLiteral(": ") + QString::number(code) + QStringLiteral(")<br/>");
        } else if (QFileInfo::exists(target)) {
            refused += QStringLiteral("- ") + fileName + QStringLiteral(" (") +
                       tr("Profil existiert bereits") + QStringLiteral(")<br/>");
        } else if (!QFile::copy(path, target)) {
            refused += QStringLiteral("- ") + fileName + QStringLiteral(" (") +
                       tr("Kopieren fehlgeschlagen") + QStringLiteral(")<br/>");
        } else {
            imported += QStringLiteral("- ") + fileName + QStringLiteral("<br/>");
        }
    }
    // The files list is not empty, and each file lands in one list, so the message always has at
    // least one section.
    QString text;
    if (!imported.isEmpty())
        text += QStringLiteral("<u>") + tr("Importierte Profile") + QStringLiteral("</u><br/>") +
                imported;
    if (!refused.isEmpty())
        text += QStringLiteral("<br/><u>") + tr("Nicht importierte Profile") +
                QStringLiteral("</u><br/>") + refused;
    m_pHost->ShowInformation(tr("FusionProfile Import Messagetitle"), text);
    // The list is refilled so the new profiles appear, with the placeholder selected.
    RefillProfilesAndSelect(QString());
}

void HDROperatorDockWidget::exportFusionProfileClicked()
{
    // The same index rule as deleting applies: only entries from index 2 on are profiles.
    if (m_pFusionProfileComboBox->currentIndex() < 2) {
        m_pHost->ShowInformation(tr("Keine Profil aktiv"),
                                 tr("Es ist kein Profil zum Export aktiviert."));
        return;
    }
    QString name = m_pFusionProfileComboBox->currentText();
    if (name.isEmpty())
        name = QStringLiteral("MyProfile");
    // The suggested file name has no suffix; the dialog offers only the profile filter.
    const QString file = m_pHost->AskSaveFile(tr("FusionProfile exportieren"),
                                              ProfileDialogFolder() + QLatin1Char('/') + name,
                                              kFilter);
    if (!file.isEmpty())
        SaveProfile(file);
}
