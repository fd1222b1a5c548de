// The RAW adjustment window's controls: a widget of the widget kit joined with a copy of its
// descriptor. Every control carries a process-unique id, its group index and an active flag,
// and refuses to become visible while it is not active. GUI thread only.
#pragma once

#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
#include "gui/kit/hdrcollapsible.h"
#include "model/rawadjustdesc.h"

#include <QVarLengthArray>
#include <QWidget>

#include <cstdio>

class CRawModuleControlBase
{
public:
    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }
    int GetId() const { return m_iId; }
    int GetGroupIdx() const { return m_iGroupIdx; }
    // Takes the next id of the process-wide counter (0 first, never reused) and stores the
    // group index and the active flag.
    void Construct(int groupIndex, bool active);

    static int g_iId;

private:
    bool m_bActive = false;
    int m_iId = -1;
    int m_iGroupIdx = -1;
};


template <typename W, typename D>
class CRawModuleControl : public W, public CRawModuleControlBase
{
public:
    CRawModuleControl(QWidget* parent, int groupIndex, const D& desc)
        : W(parent), m_Desc(desc)
    {
        Build();
        CRawModuleControlBase::Construct(groupIndex, false);
    }
    const D& GetDesc() const { return m_Desc; }

    // Hiding always hides; showing shows only an active control, an inactive one stays
    // hidden with a line on standard output.
    void setVisible(bool visible) override
    {
        if (visible && !IsActive()) {
            std::printf("CRawModuleControl::setVisible() -> Hide control %d since it's not active.\n",
                        GetId());
            std::fflush(stdout);
            visible = false;
        }
        QWidget::setVisible(visible);
    }

private:
    void Build();
    D m_Desc;
};

// The slider takes its texts and range, with its own spin box 40 pixels wide, at
// construction.
template <>
inline CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>::CRawModuleControl(
    QWidget* parent, int groupIndex, const SRawModuleSliderDesc& desc)
    : GUI::CSlider(parent, desc.strLabel, desc.strTextLow, desc.strTextHigh, desc.strUnit, desc.iMin,
                   desc.iMax, 40),
      m_Desc(desc)
{
    CRawModuleControlBase::Construct(groupIndex, false);
}

template <>
inline void CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>::Build()
{
    setText(m_Desc.strLabel);
}

template <typename W, typename D>
inline void CRawModuleControl<W, D>::Build()
{
}

// The spin box takes its range at construction.
template <>
inline CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>::CRawModuleControl(
    QWidget* parent, int groupIndex, const SRawModuleSpinBoxDesc& desc)
    : GUI::CSpinBoxExt(parent, desc.iMin, desc.iMax), m_Desc(desc)
{
    CRawModuleControlBase::Construct(groupIndex, false);
}

using CRawModuleSlider = CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>;
using CRawModuleSpinBox = CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc>;
using CRawModuleCheckBox = CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc>;

// A custom control (colour picker, grid, rotate picker).
class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
public:
    using CRawModuleControl::CRawModuleControl;
    virtual void Init() = 0;
    virtual void Update() = 0;
};

class CRawModuleControls;

// The gap before a run of controls of a group. It knows the controls standing after it by
// id and is needed (active) only while none of them is inactive.
class CRawModuleControlSpacer : public CRawModuleControl<QWidget, SRawModuleSpacerDesc>
{
public:
    CRawModuleControlSpacer(QWidget* parent, int groupIndex, CRawModuleControls* owner)
        : CRawModuleControl(parent, groupIndex, SRawModuleSpacerDesc()), m_pOwner(owner)
    {
    }
    void AddControl(int id) { m_Ids.append(id); }
    const QVarLengthArray<int, 256>& Ids() const { return m_Ids; }
    // Active unless one of the registered controls the owner knows is inactive; ids the
    // owner does not know are skipped.
    void SetActive();

private:
    CRawModuleControls* m_pOwner;
    QVarLengthArray<int, 256> m_Ids;
};

// A collapsible group of the value panel; the panel sets its id once.
class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleGroup(QWidget* parent) : HDRCollapsible(parent) {}
    int m_iGroupId = -1;
};

// A button of the group selector; the selector sets its group id once.
class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget* parent) : GUI::CPushButton(parent, false) {}
    int m_iGroupId = -1;
};
