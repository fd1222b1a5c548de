// The RAW adjustment window. For now the modal tool window with its title that registers
// itself as g_pRawModule, owns the working record, the descriptor tables and the group
// lists, and locks the application's input during picks and calculations; its panels are
// not yet assembled into it (the value panel, selector, options and top controls exist on
// their own), and the preview, the exposure strip and the profiles are still to come.
// GUI thread only.
#pragma once

#include "gui/kit/hdrdialogs.h"
#include "model/rawadjustdata.h"

class CRawModuleGroupData;
class CRawModuleValueContainer;
class CShortcutHelper;

class CRawModule : public GUI::CDialog
{
    Q_OBJECT
public:
    // Window title "Raw Adjust Window"; sets g_pRawModule to the new window; the destructor
    // clears it.
    explicit CRawModule(QWidget* parent = nullptr);
    ~CRawModule() override;
    // Records the modal run (Show runs it); shows nothing and accepts nothing until the
    // window's own work arrives, so UpdateRAWAdjust is not called yet.
    int exec() override;
    // Binds the window's keys of the "RawModule" group of the shortcuts file. For now only
    // records the call; the keys arrive with the window's controls.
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

signals:
    void SigAbort();

public slots:
    // Does nothing while the input is locked (a pick or a calculation runs).
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_bCursorPushed = false;
    CRawModuleValueContainer* m_pValueContainer = nullptr;
    CRawModuleGroupData* m_pGroupData = nullptr;
    SRawModuleData m_Data;
    bool m_bDisabled = false;
    QObject* m_pInputTarget = nullptr;
};

// The RAW adjustment window; null until it is created.
extern CRawModule* g_pRawModule;
