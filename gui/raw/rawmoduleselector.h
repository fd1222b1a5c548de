// The RAW window's group selector (one button for all groups, one per available group,
// marked while the group holds changed values, hidden while the group is not active for the
// series) and its lower button row ("Anwenden", usable only while the working record differs
// from the defaults, and "Schließen"). GUI thread only.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/raw/rawmodulecontrol.h"

#include <QVarLengthArray>

#include <functional>

class CRawModuleControls;
class QButtonGroup;

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // The row of buttons, made once; only available groups get a button.
    explicit CRawModuleSelector(QWidget* parent);

    // Selects all groups and shows the buttons of the groups active for the series.
    void Init();
    // Marks the buttons of the groups the value panel reports modified.
    void Update(const CRawModuleControls* panel);
    void EnableSelectors();

    const QVarLengthArray<CRawModuleGroupButton*, 256>& Buttons() const { return m_Buttons; }

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);

private:
    QButtonGroup* m_pGroup = nullptr;
    QVarLengthArray<CRawModuleGroupButton*, 256> m_Buttons;
};

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    // "Anwenden" goes to apply, "Schließen" to close (the window's OnFinish and OnClose).
    CRawModuleLowerControls(QWidget* window, std::function<void()> apply, std::function<void()> close);

    // "Anwenden" is usable exactly while record differs from defaults.
    void UpdateControls(const SRawModuleData& record, const SRawModuleData& defaults);

    GUI::CPushButton* ApplyButton() const { return m_pApplyButton; }
    GUI::CPushButton* CloseButton() const { return m_pCloseButton; }

private:
    QWidget* m_pWindow;
    GUI::CPushButton* m_pApplyButton = nullptr;
    GUI::CPushButton* m_pCloseButton = nullptr;
};
