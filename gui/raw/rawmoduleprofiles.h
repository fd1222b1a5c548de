// The RAW window's profile row: the list of accepted camera and user profiles (users first,
// each group sorted by lower-cased name), the series' automatic camera profile created on
// first use, and adding, renaming, saving, deleting and reselecting profiles. Selecting a
// profile hands its record to the window (SigProfileDataSet). Questions, the name input
// and the information box go through an exchangeable host, so tests answer them without a
// modal loop. GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "model/rawadjustprofile.h"

#include <QPair>
#include <QPoint>
#include <QVarLengthArray>

class QLabel;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The dialogs the profile row asks through.
class IRawModuleProfileHost
{
public:
    virtual ~IRawModuleProfileHost() = default;
    // A yes/no safety question; true for yes.
    virtual bool Question(QWidget* parent, const QString& title, const QString& text) = 0;
    // A text input; false when cancelled.
    virtual bool InputText(QWidget* parent, const QString& title, const QString& label, const QString& preset,
                           QString* text) = 0;
    virtual void Information(QWidget* parent, const QString& title, const QString& text) = 0;
};

// The program's own question, input and information boxes (the questions respect the
// options' switch for safety questions).
IRawModuleProfileHost& RawModuleDefaultDialogs();

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    using SPair = QPair<QString, QString>;  // display name, id

    explicit CRawModuleProfileControls(QWidget* pParent);
    // The dialogs (null: the program's question, input and information boxes).
    void SetHost(IRawModuleProfileHost* host) { m_pHost = host; }
    // The record of every value at its default (the value panel's).
    void SetDefaultRecord(const SRawModuleData& defaults) { m_Defaults = defaults; }

    // Scans both folders, creates the series' camera profile when missing, rebuilds the list.
    void Init();
    void UpdateControls();
    // Offers to save the current profile when the working record differs from it.
    void SaveProfileQuestion();
    const SRawModuleData& GetCurrentProfileData() const { return m_CurrentProfile.m_Data; }
    int FindProfile(const CRawModuleProfile::SDesc& desc) const;
    void SetupProfileList();
    void SaveProfile();
    void AddUserProfile();
    void RenameProfile(int iCBIdx);
    void RemoveProfile(int iCBIdx);
    // Which of "Auswählen", "Umbennen", "Löschen" the context menu of an entry offers.
    QVector<bool> ContextActionsEnabled(int iCBIdx) const;
    static bool qSortComperator(const SPair& a, const SPair& b);

    const QVarLengthArray<CRawModuleProfile, 256>& Profiles() const { return m_Profiles; }
    const CRawModuleProfile& CurrentProfile() const { return m_CurrentProfile; }
    int AutoProfileIdx() const { return m_iAutoProfileIdx; }
    QString NextUserFilename() const { return m_strNextUserFilename; }
    GUI::CComboBox* ProfileList() const { return m_pList; }
    QLabel* CountLabel() const { return m_pCountLabel; }
    GUI::CPushButton* ResetToDefaultsButton() const { return m_pDefaultsButton; }
    GUI::CPushButton* ResetToProfileButton() const { return m_pResetButton; }
    GUI::CPushButton* SaveButton() const { return m_pSaveButton; }
    GUI::CPushButton* AutoProfileButton() const { return m_pAutoButton; }

signals:
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void SigUpdate(quint32 uiUpdateFlags);
    // The reset-to-defaults button (the window resets its record).
    void SigResetToDefaults();

public slots:
    void OnAddUserProfile();
    void OnResetToProfile();
    void OnProfileSelected(int iCBIdx);
    void OnProfileContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnSaveProfile();
    void OnSetAutoProfile();

private:
    void AddProfileToCB(const SPair& pair, int type);
    CRawModuleProfile::SDesc EntryDesc(int iCBIdx) const;
    int EntryOf(const CRawModuleProfile::SDesc& desc) const;
    CRawModuleProfile::SDesc AutoDesc() const;
    // Selects the entry with desc without reloading the working record.
    void SelectQuietly(const CRawModuleProfile::SDesc& desc);
    bool Ask(const QString& title, const QString& text);
    SRawModuleData& Working() const;

    QVarLengthArray<CRawModuleProfile, 256> m_Profiles;
    CRawModuleProfile m_CurrentProfile;
    int m_iAutoProfileIdx = -1;
    QString m_strNextUserFilename;
    SRawModuleData m_Defaults;
    IRawModuleProfileHost* m_pHost = nullptr;
    QLabel* m_pCountLabel = nullptr;
    GUI::CPushButton* m_pAddButton = nullptr;
    GUI::CPushButton* m_pDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAutoButton = nullptr;
    GUI::CComboBox* m_pList = nullptr;
};
