// The RAW adjustment window's value panel: ten collapsible groups of sliders, spin boxes,
// check boxes and custom controls built once from the value catalogue and the group lists,
// kept in step with the window's working record in both directions, limited at every
// opening to the values the series' image size allows, with per-group reset buttons, the
// one-group view of the group selector and the relay of the preview's pickers. GUI thread.
#pragma once

#include "gui/kit/GUI_labels.h"
#include "gui/raw/rawmodulecontrol.h"
#include "model/rawadjustdata.h"
#include "model/rawadjustgroups.h"

#include <QColor>
#include <QVarLengthArray>

#include <functional>

class CRawModuleGridControl;
class CRawModuleRotatePicker;
class QBoxLayout;
class QShortcut;

namespace GUI {
class CPushButton;
}

class CRawModuleControls : public GUI::CScrollArea
{
    Q_OBJECT
public:
    using EItem = CRawModuleGroupData::EItem;

    // Builds every group, control, spacer and reset button, then prepares one opening.
    // Needs g_pRawModule (its value container, group data and working record).
    explicit CRawModuleControls(QWidget* parent);
    ~CRawModuleControls() override;

    // Prepares an opening of the window: all-groups view, active controls for the current
    // series, every group closed.
    void Init();
    // With true and while visible: the working record into every control, then the groups.
    void Update(bool update);
    // Every slider's and spin box's reset point := the working record.
    void SetResetValues();
    void SetOpenModifiedGroups(bool open) { m_bOpenModifiedGroups = open; }
    void SetUpDefaultData();
    const SRawModuleData& DefaultData() const { return m_DefaultData; }

    void SetValuesActive();
    void InitControls();
    void ActivateControls();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroup();
    void EnableGroupDefaultButtons();

    // Controls made for the custom controls' own use (not registered with a spacer).
    CRawModuleSlider* CreateSlider(EItem item, int groupIndex);
    CRawModuleSpinBox* CreateSpinBox(EItem item, int groupIndex);
    CRawModuleCheckBox* CreateCheckBox(EItem item, int groupIndex);

    // First control (sliders, spin boxes, check boxes, custom controls) of the item / with
    // the id; null when none.
    CRawModuleControlBase* FindControlPrivate(EItem item) const;
    CRawModuleControlBase* FindControlPrivate(int id) const;
    int GetGroupIdx(int groupId) const;
    bool IsGroupModified(int groupId) const;
    // True for a minimum of 0 or less; false without a series; else whether the series'
    // smaller full-size side reaches the minimum.
    bool IsValueUsable(int minimumSide) const;
    bool IsGridEnabled() const;
    float GetGridSizeRel() const;
    float GetGridOpacityRel() const;
    bool IsRotateValidSpanEnabled() const;
    int GetRotateLineThickness() const;

    // Writes one value of the working record when it differs (floats within
    // Helper::MathIsEqualFlt); returns whether it changed.
    bool SetValue(SRawModuleData::EValueFloat value, float v);
    bool SetValue(SRawModuleData::EValueBool value, bool v);

    // What the panel reads of the preview image: its picking mode (2 colour, 3 rotation)
    // and whether its last paint drew the grid. Until the preview is connected both answer
    // "not picking" and "no grid".
    void SetPreviewState(std::function<int()> mode, std::function<bool()> gridDrawn);

    // The panel's lists, in creation order.
    const QVarLengthArray<CRawModuleSlider*, 256>& Sliders() const { return m_Sliders; }
    const QVarLengthArray<CRawModuleSpinBox*, 256>& SpinBoxes() const { return m_SpinBoxes; }
    const QVarLengthArray<CRawModuleCheckBox*, 256>& CheckBoxes() const { return m_CheckBoxes; }
    const QVarLengthArray<CRawModuleCustomControl*, 256>& CustomControls() const { return m_CustomControls; }
    const QVarLengthArray<CRawModuleGroup*, 256>& Groups() const { return m_Groups; }
    const QVarLengthArray<GUI::CPushButton*, 256>& GroupDefaultButtons() const { return m_GroupDefaultButtons; }
    const QVarLengthArray<QWidget*, 256>& GroupSeparators() const { return m_GroupSeparators; }
    const QVarLengthArray<CRawModuleControlSpacer*, 256>& Spacers() const { return m_Spacers; }
    QShortcut* AbortShortcut() const { return m_pAbortShortcut; }
    int SelectedGroup() const { return m_iSelectedGroup; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnControlUpdated();
    void OnPickColor(bool bState);
    void OnSetColor(QColor Color);
    void OnPickRotate(bool bState);
    void OnSetRotate(int iRotate);
    void OnGroupSelected(int iSelectedGroup);
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);
    void OnAbort();

private:
    void CreateGroups(QBoxLayout* layout);
    void CreateGroupItems();
    void CreateSliderItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                          CRawModuleControlSpacer*& spacer, int& spacerHeight);
    void CreateSpinBoxItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                           CRawModuleControlSpacer*& spacer, int& spacerHeight);
    void CreateCheckBoxItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                            CRawModuleControlSpacer*& spacer, int& spacerHeight);
    void CreateCustomItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                          CRawModuleControlSpacer*& spacer, int& spacerHeight);
    CRawModuleControlSpacer* CreateSpacerItem(int groupIndex, CRawModuleControlSpacer* spacer,
                                              int& spacerHeight);
    void ConnectControlWithSpacer(const CRawModuleControlBase* control, int groupIndex,
                                  CRawModuleControlSpacer*& spacer, int& spacerHeight);
    // Places a made control (if any) into its group's layout and hide list after its
    // spacer and connects its change signal to OnControlUpdated.
    template <typename C, typename Signal>
    void PlaceItem(C* control, Signal changed, int groupIndex, CRawModuleControlSpacer*& spacer,
                   int& spacerHeight);
    void CreateGroupDefaultButtons();
    bool IsValidGroupIndex(int index) const { return index >= 0 && index < m_Groups.size(); }
    template <typename F>
    void ForEachValueControl(F f) const;

    bool m_bOpenModifiedGroups = false;
    bool m_bGroupViewPending = true;
    int m_iSelectedGroup = -1;
    QShortcut* m_pAbortShortcut = nullptr;
    SRawModuleData m_DefaultData;
    QVarLengthArray<CRawModuleSlider*, 256> m_Sliders;
    QVarLengthArray<CRawModuleSpinBox*, 256> m_SpinBoxes;
    QVarLengthArray<CRawModuleCheckBox*, 256> m_CheckBoxes;
    QVarLengthArray<CRawModuleCustomControl*, 256> m_CustomControls;
    QVarLengthArray<CRawModuleGroup*, 256> m_Groups;
    QVarLengthArray<GUI::CPushButton*, 256> m_GroupDefaultButtons;
    QVarLengthArray<QWidget*, 256> m_GroupSeparators;
    QVarLengthArray<CRawModuleControlSpacer*, 256> m_Spacers;
    CRawModuleGridControl* m_pGrid = nullptr;      // the first grid control, or null
    CRawModuleRotatePicker* m_pRotate = nullptr;   // the first rotate picker, or null
    std::function<int()> m_PreviewMode;
    std::function<bool()> m_PreviewGridDrawn;
};
