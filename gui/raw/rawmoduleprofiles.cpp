/*
 * Shows the RAW window's profile bar. It reads the profile files of the user folder and the camera
 * folder into m_Profiles and adds a profile for the current camera when none exists. It then fills
 * the combo box with sorted user entries, a separator and sorted camera entries, each carrying its
 * profile's SDesc as item data. Choosing an entry copies that profile into m_CurrentProfile and
 * emits SigProfileDataSet, while saving writes the window's working data back into it and its
 * file. Every change to m_Profiles is followed by SetupProfileList, which rebuilds the entries,
 * the auto-profile index and the next free user filename. Questions and inputs go through the
 * installed host, or through the default dialogs when none is set.
 */
#include "gui/raw/rawmoduleprofiles.h"

#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_combobox.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmoduleui.h"
#include "model/exposureseries.h"
#include "runtime/themeicon.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

using Desc = CRawModuleProfile::SDesc;

// Writes to standard output and flushes, so the line appears at once.
void Line(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

// The program's own boxes, used when no host is installed.
class CDialogHost : public IRawModuleProfileHost
{
public:
    bool Question(QWidget* parent, const QString& title, const QString& text) override
    {
        return GUI::SecurityQuery(parent, title, text, CRawModuleProfileControls::tr("Ja"),
                                  CRawModuleProfileControls::tr("Nein"), true, true);
    }
    // Returns false on cancel and leaves *text untouched.
    bool InputText(QWidget* parent, const QString& title, const QString& label, const QString& preset,
                   QString* text) override
    {
        HDRInputDialog dialog(parent, title, label, preset, CRawModuleProfileControls::tr("OK"),
                              CRawModuleProfileControls::tr("Abbrechen"));
        dialog.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        *text = dialog.textValue();
        return true;
    }
    void Information(QWidget* parent, const QString& title, const QString& text) override
    {
        GUI::Information(parent, title, text, CRawModuleProfileControls::tr("Ok"));
    }
};

// Uses "Unknown" when no series is loaded, so the auto profile's name and id fall back to it.
QString CameraName()
{
    CExposureSeries* series = g_pExposureSeries;
    return series ? series->GetProfileName(true) : QStringLiteral("Unknown");
}

}  // namespace

IRawModuleProfileHost& RawModuleDefaultDialogs()
{
    // A function-local static, created on first use and shared by every caller.
    static CDialogHost host;
    return host;
}

CRawModuleProfileControls::CRawModuleProfileControls(QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    // Registers SDesc so that QVariant can carry it as combo-box item data.
    qRegisterMetaType<Desc>();
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    GUI::AdjustLayout(outer);
    QMargins m = outer->contentsMargins();
    // Shrinks the top and bottom margins by 7 pixels each, never below 0.
    m.setTop(std::max(0, m.top() - 7));
    m.setBottom(std::max(0, m.bottom() - 7));
    outer->setContentsMargins(m);
    auto* row = new QHBoxLayout();
    GUI::AdjustLayout(row);
    outer->addLayout(row);

    // Every button is 30 by 30 pixels with a themed icon and a tooltip.
    auto button = [this](const char* icon, const QString& toolTip) {
        auto* b = new GUI::CPushButton(this, false);
        b->setFixedSize(30, 30);
        b->setIcon(NevkoThemeIcon(QString::fromLatin1(icon)));
        b->setToolTip(rawmodule::ToolTip(toolTip));
        return b;
    };
    // The spacers placed at both ends keep the row centred.
    auto spacer = [row] { row->addItem(new QSpacerItem(10, 30, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)); };
    spacer();
    m_pAddButton = button("RawProfileNew", tr("tooltip Raw Adjust Window Add User Profile"));
    row->addWidget(m_pAddButton);
    connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pCountLabel = new QLabel(tr("Profile (%1):").arg(0), this);
    row->addWidget(m_pCountLabel);
    row->addSpacing(GUI::AdjustWidth(15));
    m_pDefaultsButton = button("RAWunbearbeitet", tr("tooltip Raw Adjust Window Reset To Defaults"));
    row->addWidget(m_pDefaultsButton);
    // This button is wired straight to the signal and does no work of its own.
    connect(m_pDefaultsButton, &QPushButton::clicked, this, &CRawModuleProfileControls::SigResetToDefaults);
    m_pResetButton = button("RAWreset", tr("tooltip Raw Adjust Window Reset To Profile"));
    row->addWidget(m_pResetButton);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    m_pList = new GUI::CComboBox(this, false);
    m_pList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pList->setMaxVisibleItems(30);
    m_pList->setToolTip(rawmodule::ToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    row->addWidget(m_pList);
    connect(m_pList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pList, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
    m_pSaveButton = button("RAWsave", tr("tooltip Raw Adjust Window Save Profile"));
    row->addWidget(m_pSaveButton);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addSpacing(GUI::AdjustWidth(60));
    m_pAutoButton = button("AutoProfile", tr("tooltip Raw Adjust Window Set Auto Profile"));
    row->addWidget(m_pAutoButton);
    connect(m_pAutoButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    spacer();
}

// Requires g_pRawModule. It returns the window's live record, so edits through it change the
// window's values.
SRawModuleData& CRawModuleProfileControls::Working() const
{
    return g_pRawModule->Data();
}

bool CRawModuleProfileControls::Ask(const QString& title, const QString& text)
{
    return (m_pHost ? *m_pHost : RawModuleDefaultDialogs()).Question(this, title, text);
}

// ---- Scanning and the list --------------------------------------------------------------

void CRawModuleProfileControls::Init()
{
    m_CurrentProfile.Clr();
    m_Profiles.clear();
    // User profiles, type 1, are loaded first, then camera profiles, type 0. The file order does
    // not matter, because SetupProfileList sorts by name.
    const QPair<QString, int> folders[] = {{CRawModuleProfile::sUserDirName(), 1}, {CRawModuleProfile::sDirName(), 0}};
    for (const auto& folder : folders) {
        const QDir dir(folder.first);
        const QStringList files =
            dir.entryList({QStringLiteral("*") + QLatin1String(CRawModuleProfile::pcPROFILE_EXTENSION)},
                          QDir::Files, QDir::Unsorted);
        for (const QString& name : files) {
            CRawModuleProfile profile;
            // Each file is loaded against m_Defaults. A file that fails is only logged and left
            // out.
            if (CRawModuleProfile::sLoad(dir.filePath(name), folder.second, m_Defaults, &profile))
                m_Profiles.append(profile);
            else
                Line(QStringLiteral("Profile isn't valid: ") + name);
        }
    }
    // The current camera's profile is looked up by an id built from the camera name with type 0.
    // If none was loaded, one is made from the defaults, written to disk and added.
    if (FindProfile(AutoDesc()) < 0) {
        const QString camera = CameraName();
        CRawModuleProfile profile;
        profile.SetFilename(camera);
        profile.m_Data = m_Defaults;
        profile.m_Data.strName = camera;
        profile.m_Data.strHash = CRawModuleProfile::sHashFilename(camera + QLatin1String(CRawModuleProfile::pcPROFILE_EXTENSION));
        profile.m_Data.iType = 0;
        profile.Store();
        m_Profiles.append(profile);
    }
    SetupProfileList();
}

Desc CRawModuleProfileControls::AutoDesc() const
{
    return Desc{CRawModuleProfile::sCreateId(CameraName()), 0};
}

// Linear search; with duplicate descriptors the first match wins.
int CRawModuleProfileControls::FindProfile(const Desc& desc) const
{
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].GetDesc() == desc)
            return i;
    return -1;
}

bool CRawModuleProfileControls::qSortComperator(const SPair& a, const SPair& b)
{
    // Compares names case-insensitively. Because the sorts are stable, equal names keep the order
    // in which they were loaded.
    return a.first.toLower() < b.first.toLower();
}

void CRawModuleProfileControls::AddProfileToCB(const SPair& pair, int type)
{
    const Desc desc{pair.second, type};
    // Skips any pair that matches no loaded profile.
    if (FindProfile(desc) >= 0)
        m_pList->addItem(pair.first, QVariant::fromValue(desc));
}

void CRawModuleProfileControls::SetupProfileList()
{
    m_iAutoProfileIdx = -1;
    m_strNextUserFilename.clear();
    QVector<SPair> users, cameras;
    QStringList usedUserFiles;
    for (const CRawModuleProfile& p : m_Profiles) {
        if (p.m_Data.iType == 1) {
            users.append({p.GetName(), p.GetId()});
            usedUserFiles << p.GetFullFilename();
        } else {
            cameras.append({p.GetName(), p.GetId()});
        }
    }
    std::stable_sort(users.begin(), users.end(), qSortComperator);
    std::stable_sort(cameras.begin(), cameras.end(), qSortComperator);
    // Takes the first of 250 numbered user filenames that no user profile uses. When all are
    // taken, m_strNextUserFilename stays empty and AddUserProfile refuses.
    for (int n = 0; n < 250; ++n) {
        const QString name = CRawModuleProfile::sCreateUserFullFilename(n);
        if (!usedUserFiles.contains(name)) {
            m_strNextUserFilename = name;
            break;
        }
    }
    {
        // Blocking keeps clear, addItem and setCurrentIndex(-1) from calling OnProfileSelected.
        // The list ends with no entry selected.
        const QSignalBlocker block(m_pList);
        m_pList->clear();
        for (const SPair& pair : users)
            AddProfileToCB(pair, 1);
        // The separator has no SDesc data, which is why EntryDesc and EntryOf check the user type.
        if (!users.isEmpty() && !cameras.isEmpty())
            m_pList->insertSeparator(m_pList->count());
        for (const SPair& pair : cameras)
            AddProfileToCB(pair, 0);
        m_pList->setCurrentIndex(-1);
    }
    // Computed after the rebuild, since the indices shift. It is -1 when the camera's profile has
    // no entry.
    m_iAutoProfileIdx = EntryOf(AutoDesc());
    m_pCountLabel->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

Desc CRawModuleProfileControls::EntryDesc(int iCBIdx) const
{
    const QVariant data = m_pList->itemData(iCBIdx);
    // The separator and any entry without an SDesc give a default SDesc, which FindProfile does
    // not match.
    return data.canConvert<Desc>() && data.userType() == qMetaTypeId<Desc>() ? data.value<Desc>() : Desc();
}

int CRawModuleProfileControls::EntryOf(const Desc& desc) const
{
    for (int i = 0; i < m_pList->count(); ++i)
        if (m_pList->itemData(i).userType() == qMetaTypeId<Desc>() && EntryDesc(i) == desc)
            return i;
    return -1;
}

void CRawModuleProfileControls::SelectQuietly(const Desc& desc)
{
    const QSignalBlocker block(m_pList);
    // An SDesc with no entry gives -1, which clears the selection without firing
    // OnProfileSelected.
    m_pList->setCurrentIndex(EntryOf(desc));
}

// ---- Selection and buttons --------------------------------------------------------------

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx)
{
    m_CurrentProfile.Clr();
    // Starts from the defaults, so an index of -1, the separator or an unknown entry leaves
    // m_CurrentProfile unset with default data. The signal is emitted in every case.
    m_CurrentProfile.m_Data = m_Defaults;
    if (iCBIdx >= 0 && iCBIdx < m_pList->count()) {
        const int found = FindProfile(EntryDesc(iCBIdx));
        if (found >= 0)
            m_CurrentProfile = m_Profiles[found];
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    // When the auto entry is already current, Qt emits no change, so nothing is reloaded.
    if (m_iAutoProfileIdx >= 0 && m_iAutoProfileIdx < m_pList->count())
        m_pList->setCurrentIndex(m_iAutoProfileIdx);
}

void CRawModuleProfileControls::UpdateControls()
{
    const int current = m_pList->currentIndex();
    const bool selected = current >= 0;
    const SRawModuleData& working = Working();
    // For example, working values that equal the selected profile but not the defaults enable
    // Defaults and disable Reset and Save. With no entry selected, only Add is enabled.
    m_pDefaultsButton->setEnabled(selected && !working.AreSettingsEqual(m_Defaults));
    const bool changed = !working.AreSettingsEqual(m_CurrentProfile.m_Data);
    m_pResetButton->setEnabled(selected && changed);
    m_pSaveButton->setEnabled(selected && changed);
    m_pAutoButton->setEnabled(selected && m_iAutoProfileIdx >= 0 && m_iAutoProfileIdx < m_pList->count() &&
                              m_iAutoProfileIdx != current);
    m_pAddButton->setEnabled(true);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    // Nothing changes here: after confirmation only the signal is emitted, with m_CurrentProfile
    // as it stands.
    if (Ask(tr("Einstellungen zurücksetzen"),
            tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?")))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::SaveProfile()
{
    // The file is written first. The copy in m_Profiles is updated only when an entry with the
    // same SDesc exists.
    m_CurrentProfile.m_Data = Working();
    m_CurrentProfile.Store();
    const int found = FindProfile(m_CurrentProfile.GetDesc());
    if (found >= 0)
        m_Profiles[found] = m_CurrentProfile;
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!Ask(tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?")))
        return;
    SaveProfile();
    // Unlike selection or reset, which emit true, true, saving emits false, false.
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::SaveProfileQuestion()
{
    // Asks only when a profile is set and the working values differ from it.
    if (!m_CurrentProfile.IsSet() || Working().AreSettingsEqual(m_CurrentProfile.m_Data))
        return;
    if (Ask(tr("Profil speichern"), tr("Soll das Profil gespeichert werden?")))
        SaveProfile();
}

// ---- Adding, renaming, deleting ---------------------------------------------------------

void CRawModuleProfileControls::OnAddUserProfile()
{
    Line(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
    AddUserProfile();
}

void CRawModuleProfileControls::AddUserProfile()
{
    IRawModuleProfileHost& host = m_pHost ? *m_pHost : RawModuleDefaultDialogs();
    if (m_strNextUserFilename.isEmpty()) {
        host.Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."));
        return;
    }
    QString name;
    if (!host.InputText(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"), tr("Mein Profil"), &name))
        return;
    // A blank name would make a profile that the next opening rejects: refused.
    if (name.trimmed().isEmpty())
        return;
    CRawModuleProfile profile;
    // A new user profile starts from the defaults, not from the working values. Its hash is made
    // from its own filename.
    profile.SetFilename(m_strNextUserFilename);
    profile.m_Data = m_Defaults;
    profile.m_Data.strName = name;
    profile.m_Data.strHash = CRawModuleProfile::sHashFilename(profile.GetFullFilename());
    profile.m_Data.iType = 1;
    profile.Store();
    m_Profiles.append(profile);
    SetupProfileList();
    // Selecting the new entry is not blocked, so OnProfileSelected loads its default data into the
    // window. If the entry is not found, the previous current entry is reselected, and -1 clears
    // the selection.
    int entry = EntryOf(profile.GetDesc());
    if (entry < 0 && m_CurrentProfile.IsSet())
        entry = EntryOf(m_CurrentProfile.GetDesc());
    m_pList->setCurrentIndex(entry);
    emit SigUpdate(4);
}

void CRawModuleProfileControls::RenameProfile(int iCBIdx)
{
    if (iCBIdx < 0 || iCBIdx >= m_pList->count())
        return;
    const int found = FindProfile(EntryDesc(iCBIdx));
    if (found < 0)
        return;
    QString name;
    IRawModuleProfileHost& host = m_pHost ? *m_pHost : RawModuleDefaultDialogs();
    // The existing name is offered as the preset. Cancel or a blank name leaves everything
    // unchanged.
    if (!host.InputText(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"), m_Profiles[found].GetName(),
                        &name) ||
        name.trimmed().isEmpty())
        return;
    CRawModuleProfile profile = m_Profiles[found];
    profile.SetName(name);
    profile.Store();
    m_Profiles[found] = profile;
    // Only the name of m_CurrentProfile is updated, so its data and the working record stay as
    // they are.
    if (m_CurrentProfile.IsSet() && m_CurrentProfile.GetDesc() == profile.GetDesc())
        m_CurrentProfile.SetName(name);
    SetupProfileList();
    // The current entry is selected again around the unsaved working record.
    if (m_CurrentProfile.IsSet())
        SelectQuietly(m_CurrentProfile.GetDesc());
}

void CRawModuleProfileControls::RemoveProfile(int iCBIdx)
{
    if (iCBIdx < 0 || iCBIdx >= m_pList->count())
        return;
    // Confirmation comes before the lookup, so a separator index still asks and then changes
    // nothing.
    if (!Ask(tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?")))
        return;
    const int found = FindProfile(EntryDesc(iCBIdx));
    if (found >= 0 && m_Profiles[found].IsSet()) {
        const CRawModuleProfile& p = m_Profiles[found];
        // The entry leaves m_Profiles only when the file was actually deleted.
        if (QFile::remove(p.GetDirName() + QLatin1Char('/') + p.GetFullFilename()))
            m_Profiles.remove(found);
    }
    SetupProfileList();
    // If the deleted profile was the current one, EntryOf gives -1 and the selection is cleared
    // quietly, while m_CurrentProfile stays set.
    if (m_CurrentProfile.IsSet())
        SelectQuietly(m_CurrentProfile.GetDesc());
}

QVector<bool> CRawModuleProfileControls::ContextActionsEnabled(int iCBIdx) const
{
    // The three values follow the menu order of Select, Rename and Delete. Select and Delete are
    // disabled for the current entry, and Rename is always enabled.
    const bool other = iCBIdx != m_pList->currentIndex();
    return {other, true, other};
}

void CRawModuleProfileControls::OnProfileContextMenu(int iCBIdx, QPoint GlobalPos)
{
    if (iCBIdx < 0 || iCBIdx >= m_pList->count())
        return;
    QMenu menu(this);
    const QVector<bool> enabled = ContextActionsEnabled(iCBIdx);
    const QPair<const char*, QString> actions[] = {{"RAWProfileActivate", tr("Auswählen")},
                                                   {"RAWProfileRename", tr("Umbennen")},
                                                   {"RAWProfileDelete", tr("Löschen")}};
    for (int i = 0; i < 3; ++i) {
        QAction* a = menu.addAction(NevkoThemeIcon(QString::fromLatin1(actions[i].first)), actions[i].second);
        // The action's index is what the switch below dispatches on.
        a->setData(i);
        a->setEnabled(enabled[i]);
    }
    menu.adjustSize();
    // Places the menu so that its right edge is at the cursor.
    QAction* chosen = menu.exec(QPoint(GlobalPos.x() - menu.width(), GlobalPos.y()));
    if (!chosen)
        return;
    // Closes the open combo-box list before acting on the chosen entry.
    m_pList->hidePopup();
    switch (chosen->data().toInt()) {
    // Not blocked, so OnProfileSelected loads the chosen profile.
    case 0: m_pList->setCurrentIndex(iCBIdx); break;
    case 1: RenameProfile(iCBIdx); break;
    case 2: RemoveProfile(iCBIdx); break;
    default: break;
    }
}
