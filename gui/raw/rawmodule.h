// The RAW adjustment window: the modal dialog in which the user develops the series' RAW
// pictures with the values of the working record, watches the large preview and the strip
// of thumbnails that the preview thread develops, and keeps camera and user profiles.
//
// The window is the hub of its panels: the exposure strip (left), the profile row above the
// large preview (middle), and the options, the top controls, the group selector, the value
// panel and the button row (right). Panels report changes with update flags (bit 0: develop
// the large preview again, bit 1: the thumbnails, bit 2: the value controls take the
// record); the window passes every update on to the panels in one fixed order. While a pick
// or a calculation runs, the window locks the application's input.
//
// One instance lives for the whole process (g_pRawModule); the main window creates it and
// opens it with Show(). Everything here belongs to the GUI thread.
#pragma once

#include "gui/kit/hdrdialogs.h"
#include "gui/raw/rawmoduleprofiles.h"
#include "model/rawadjustdata.h"

class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleGroupData;
class CRawModuleImage;
class CRawModuleLowerControls;
class CRawModuleOptions;
class CRawModuleSelector;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class QShowEvent;

// What the window asks of the program: its questions, the name input and the information
// box (as the profile row), and the application of an accepted record to the series.
class IRawModuleHost : public IRawModuleProfileHost
{
public:
    // Develops every real exposure of the current series with record.
    virtual void UpdateRAWAdjust(RZ_RAWADJUST_DATA record) = 0;
};

class CRawModule : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.9f;

    // Sets g_pRawModule first, then builds every panel (fixed size: 0.9 of the default
    // screen, rawmodule::ScreenSize) and connects them. The destructor joins the preview
    // thread and clears g_pRawModule.
    explicit CRawModule(QWidget* parent = nullptr);
    ~CRawModule() override;

    // The program's dialogs and the series (null: the program's own boxes; an accepted
    // record is then not applied).
    void SetHost(IRawModuleHost* host);

    // Opens the window modally for the current series and hands the engine part of the
    // working record to the host's UpdateRAWAdjust when the user applies it. Returns at
    // once, record untouched, without a series or without exposures.
    void Show();
    // What an opening does before the window shows: the panels prepare for the current
    // series (options, value panel, selector, preview, strip, top controls, profile row).
    void InitParts();
    // Refreshes the panels in the fixed order (flags: see above; 0 only repaints).
    void Update(unsigned int uiUpdateFlags);
    // The profile row's buttons, then the apply button.
    void UpdateControls();
    // Binds the large preview's keys in the shortcut category "RawModule"; nothing without
    // a helper.
    void CreateShortcuts(CShortcutHelper* helper);

    // Locks the application's input for a picker (target) or a calculation (null): false,
    // with nothing changed, when it is locked already. Meanwhile the window filters every
    // event of the application (only the target's own mouse presses, moves and releases
    // pass; keys, wheel, double clicks, focus, tooltips and hovering are swallowed), the
    // forbidden cursor shows, and SigAbort reaches the target's OnAbort slot.
    bool DisableControls(QObject* target);
    // Lifts the lock (also when there was none): no filter, connection or cursor remains.
    void EnableControls();
    bool IsControlsDisabled() const { return m_bDisabled; }

    // The working record every panel reads and writes.
    SRawModuleData& Data() { return m_Data; }
    // The descriptor tables and the group lists, built with the window.
    const CRawModuleValueContainer* ValueContainer() const { return m_pValueContainer; }
    const CRawModuleGroupData* GroupData() const { return m_pGroupData; }

    // The panels.
    CRawModuleExposureSeries* ExposureSeries() const { return m_pExposureSeries; }
    CRawModuleProfileControls* ProfileControls() const { return m_pProfileControls; }
    CRawModuleImage* Image() const { return m_pImage; }
    CRawModuleOptions* Options() const { return m_pOptions; }
    CRawModuleTopControls* TopControls() const { return m_pTopControls; }
    CRawModuleSelector* Selector() const { return m_pSelector; }
    CRawModuleControls* Controls() const { return m_pControls; }
    CRawModuleLowerControls* LowerControls() const { return m_pLowerControls; }

signals:
    void SigAbort();

public slots:
    // Offers to save the changed profile, then closes as accepted.
    void accept() override;
    // Does nothing while the input is locked (a pick or a calculation runs); otherwise
    // offers to save the changed profile, then closes as rejected.
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }
    // After the user's confirmation every value returns to its default (profile name, hash,
    // type and version stay).
    void OnResetToDefaults();
    // The working record := the profile row's current profile.
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnClose() { reject(); }
    void OnFinish() { accept(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    IRawModuleProfileHost& Dialogs() const;
    // Waits until no preview or thumbnail calculation runs.
    static void JoinCalculations();

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bDisabled = false;
    CRawModuleExposureSeries* m_pExposureSeries = nullptr;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleOptions* m_pOptions = nullptr;
    CRawModuleTopControls* m_pTopControls = nullptr;
    CRawModuleSelector* m_pSelector = nullptr;
    CRawModuleProfileControls* m_pProfileControls = nullptr;
    CRawModuleControls* m_pControls = nullptr;
    CRawModuleLowerControls* m_pLowerControls = nullptr;
    CRawModuleImage* m_pImage = nullptr;
    QObject* m_pInputTarget = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_Data;
    bool m_bCursorPushed = false;
    IRawModuleHost* m_pHost = nullptr;
};

// The RAW adjustment window; null until it is created.
extern CRawModule* g_pRawModule;
