// The RAW adjustment window's controls: a widget of the widget kit joined with a copy of its
// descriptor. Every control carries a process-unique id, its group index and an active flag,
// and refuses to become visible while it is not active. GUI thread only.
#pragma once

#include "gui/kit/GUI_slider.h"
#include "gui/kit/GUI_spinbox.h"
#include "gui/kit/GUI_widgetbase.h"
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

namespace rawmodule {

// Builds a widget of the kit from its descriptor.
template <typename W, typename D>
struct WidgetFrom {
    static W* Make(W* w, const D&) { return w; }
};

inline GUI::CSlider* BuildSlider(GUI::CSlider* s, const SRawModuleSliderDesc& d)
{
    s->Construct(d.strLabel, d.strTextLow, d.strTextHigh, d.strUnit, d.iMin, d.iMax, true, 40);
    return s;
}

}  // namespace rawmodule

template <typename W, typename D>
class CRawModuleControl : public W, public CRawModuleControlBase
{
public:
    CRawModuleControl(QWidget* parent, int groupIndex, const D& desc)
        : W(parent), m_Desc(desc)
    {
        Build();
        Construct(groupIndex, false);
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

template <>
inline void CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc>::Build()
{
    rawmodule::BuildSlider(this, m_Desc);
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
    Construct(groupIndex, false);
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

class CRawModuleControlSpacer : public CRawModuleControl<QWidget, SRawModuleSpacerDesc>
{
public:
    CRawModuleControlSpacer(QWidget* parent, int groupIndex, QWidget* area)
        : CRawModuleControl(parent, groupIndex, SRawModuleSpacerDesc()), m_pArea(area)
    {
    }
    QWidget* GetArea() const { return m_pArea; }
    QVarLengthArray<int, 256>& Ids() { return m_Ids; }

private:
    QWidget* m_pArea;
    QVarLengthArray<int, 256> m_Ids;
};
