/*
 * Builds and runs the value panel of the RAW adjustment window: a fixed-width scroll area of
 * collapsible groups filled with sliders, spin boxes, check boxes and custom controls, made from
 * the value container's descriptors and arranged by the group data. The constructor runs in a
 * fixed order (default record, groups, items with their spacers, per-group default buttons, then
 * Init) and needs g_pRawModule, its value container and its group data to exist already. Each
 * opening's Init works out through the content management which values, items and groups are
 * active, and activates controls and spacers to match. Changes flow into the window's working
 * record through OnControlUpdated and back into the controls through Update, and SigUpdate flags
 * pass everything else to the window.
 */
#include "gui/raw/rawmodulecontrols.h"

#include "gui/raw/rawmoduleui.h"
#include "engine/core/RZ_math.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_draw.h"
#include "gui/kit/hdrdialogs.h"
#include "gui/raw/rawmodule.h"
#include "gui/raw/rawmodulecustom.h"
#include "kit/helpermath.h"
#include "model/exposureseries.h"
#include "model/rawadjustdesc.h"
#include "runtime/themeicon.h"

#include <QHBoxLayout>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

namespace {

using CM = CRawModuleContentManagement;

// Both helpers dereference g_pRawModule and its value container without a check, so they need the
// window to exist.
const CRawModuleValueContainer& Values()
{
    return *g_pRawModule->ValueContainer();
}

SRawModuleData& Record()
{
    return g_pRawModule->Data();
}

using rawmodule::ToolTip;

QColor ModifiedColor()
{
    // The theme's value for a changed slider, taken as an RGB colour.
    return QColor::fromRgb(static_cast<QRgb>(RZ_UI_GetSliderIsChangedColor()));
}

// The common end of making a value control: modified colour, tooltip, the panel's list,
// and the content management learns that the value and the item are available.
template <typename C, typename D, typename L>
C* Register(C* control, const D& desc, CRawModuleGroupData::EItem item, L& list)
{
    // Marking the value and item available here is what lets SetValuesActive consider them later;
    // an item whose descriptor is missing never gets this far and stays unavailable.
    control->SetModifiedColor(ModifiedColor());
    control->setToolTip(ToolTip(desc.strToolTip));
    list.append(control);
    CM::sSetValueAvailable(desc.Value());
    CM::sSetItemAvailable(item);
    return control;
}

void Line(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

}  // namespace

// The preview callbacks start as stubs (mode 0, no grid) until the window calls SetPreviewState,
// so OnAbort and OnCollapseGroup can run before the preview exists.
CRawModuleControls::CRawModuleControls(QWidget* parent)
    : GUI::CScrollArea(parent, true), m_PreviewMode([] { return 0; }),
      m_PreviewGridDrawn([] { return false; })
{
    // Inside this 440-pixel area the groups are 404 wide, next to a vertical scroll bar that
    // always shows.
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(0);
    // The content widget takes its layout's size hint, so collapsing or hiding groups shrinks the
    // scroll range.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);

    // Escape stays disabled until OnPickColor or OnPickRotate starts a pick; its window context
    // lets it fire from any widget of the window.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setContext(Qt::WindowShortcut);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);

    // Groups must exist before the items are placed in them, and the default buttons go after the
    // items so they end each group.
    SetUpDefaultData();
    CreateGroups(layout);
    CreateGroupItems();
    CreateGroupDefaultButtons();
    Init();
}

CRawModuleControls::~CRawModuleControls() = default;

void CRawModuleControls::SetPreviewState(std::function<int()> mode, std::function<bool()> gridDrawn)
{
    // Called by the window once the preview exists; the new callbacks replace the stubs.
    m_PreviewMode = std::move(mode);
    m_PreviewGridDrawn = std::move(gridDrawn);
}

// ---- Building ---------------------------------------------------------------------------

void CRawModuleControls::SetUpDefaultData()
{
    // A copy of the container's defaults, used by the group resets and handed to the button row
    // and the profile row.
    m_DefaultData = Values().DefaultData();
}

void CRawModuleControls::CreateGroups(QBoxLayout* layout)
{
    // m_Groups[i] gets group id i, so a group index from the group data can index m_Groups
    // directly.
    for (int id = 0; id < CRawModuleGroupData::kNumGroups; ++id) {
        auto* group = new CRawModuleGroup(this);
        group->setFixedWidth(404);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetHeader(CRawModuleGroupData::sGetGroupName(id));
        group->m_iGroupId = id;
        m_Groups.append(group);
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);

        auto* separator = new QWidget(this);
        // The gap before each group: none before the first, 16 before group 9, 6 before the rest;
        // EnableGroup hides the gaps in the single-group view.
        separator->setFixedSize(0, id == 0 ? 0 : id == 9 ? 16 : 6);
        m_GroupSeparators.append(separator);

        layout->addWidget(separator);
        layout->addWidget(group);
    }
}

void CRawModuleControls::CreateGroupItems()
{
    const CRawModuleGroupData& groups = *g_pRawModule->GroupData();
    for (int g = 0; g < groups.GetNumGroups(); ++g) {
        // The spacer state is per group: a pending height does not carry into the next group.
        int spacerHeight = -1;
        CRawModuleControlSpacer* spacer = nullptr;
        for (const CRawModuleGroupData::SItem& item : groups.GetGroup(g)) {
            // A spacer entry only records its height; the spacer widget is made when the next real
            // control arrives, so a spacer entry at the end of a group produces no widget.
            // Controls before a group's first spacer entry join no spacer; after it, each one
            // joins the most recent spacer.
            if (item.eItem == CRawModuleGroupData::eITEM_SPACER) {
                spacerHeight = item.iSpacerHeight;
                continue;
            }
            // All four creators are tried; each one makes nothing unless its descriptor table, or
            // the custom kind, holds the item.
            CreateSliderItem(item, g, spacer, spacerHeight);
            CreateSpinBoxItem(item, g, spacer, spacerHeight);
            CreateCheckBoxItem(item, g, spacer, spacerHeight);
            CreateCustomItem(item, g, spacer, spacerHeight);
        }
    }
}

template <typename C, typename Signal>
void CRawModuleControls::PlaceItem(C* control, Signal changed, int groupIndex,
                                   CRawModuleControlSpacer*& spacer, int& spacerHeight)
{
    // A missing control leaves the pending spacer height alone, so the height waits for the next
    // control that is made.
    if (!control)
        return;
    ConnectControlWithSpacer(control, groupIndex, spacer, spacerHeight);
    m_Groups[groupIndex]->AddWidget(control, true, true);
    // Every change signal goes to OnControlUpdated, which rereads all controls, not just the
    // sender.
    connect(control, changed, this, &CRawModuleControls::OnControlUpdated);
}

// A slider reports when its handle is released or its edit finished, not while dragged.
void CRawModuleControls::CreateSliderItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                                          CRawModuleControlSpacer*& spacer, int& spacerHeight)
{
    if (IsValidGroupIndex(groupIndex))
        PlaceItem(CreateSlider(item.eItem, groupIndex), &GUI::CSlider::SigControlFinished,
                  groupIndex, spacer, spacerHeight);
}

void CRawModuleControls::CreateSpinBoxItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                                           CRawModuleControlSpacer*& spacer, int& spacerHeight)
{
    if (IsValidGroupIndex(groupIndex))
        PlaceItem(CreateSpinBox(item.eItem, groupIndex), &GUI::CSpinBoxExt::SigValueChanged,
                  groupIndex, spacer, spacerHeight);
}

void CRawModuleControls::CreateCheckBoxItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                                            CRawModuleControlSpacer*& spacer, int& spacerHeight)
{
    if (IsValidGroupIndex(groupIndex))
        PlaceItem(CreateCheckBox(item.eItem, groupIndex), &GUI::CCheckBox::SigValueChanged,
                  groupIndex, spacer, spacerHeight);
}

void CRawModuleControls::CreateCustomItem(const CRawModuleGroupData::SItem& item, int groupIndex,
                                          CRawModuleControlSpacer*& spacer, int& spacerHeight)
{
    if (!IsValidGroupIndex(groupIndex))
        return;
    // Custom controls take no table entry; their descriptor is built from the item alone.
    const SRawModuleCustomControlDesc desc(item.eItem, -1);
    CRawModuleCustomControl* control = nullptr;
    if (item.eItem == CRawModuleGroupData::eITEM_COLOR_PICKER) {
        auto* picker = new CRawModuleColorPicker(this, groupIndex, desc);
        connect(picker, &CRawModuleColorPicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(picker, &CRawModuleColorPicker::SigPickColor, this, &CRawModuleControls::OnPickColor);
        connect(this, &CRawModuleControls::SigSetColor, picker, &CRawModuleColorPicker::OnSetColor);
        connect(this, &CRawModuleControls::SigPickColor, picker, &CRawModuleColorPicker::OnPickColor);
        control = picker;
    } else if (item.eItem == CRawModuleGroupData::eITEM_GRID) {
        auto* grid = new CRawModuleGridControl(this, groupIndex, desc);
        connect(grid, &CRawModuleGridControl::SigUpdate, this, &CRawModuleControls::OnUpdate);
        // The panel keeps the last grid and the last rotate picker made, for the preview's queries
        // below.
        m_pGrid = grid;
        control = grid;
    } else if (item.eItem == CRawModuleGroupData::eITEM_ROTATE_PICKER) {
        auto* rotate = new CRawModuleRotatePicker(this, groupIndex, desc);
        connect(rotate, &CRawModuleRotatePicker::SigControlUpdate, this, &CRawModuleControls::OnControlUpdated);
        connect(rotate, &CRawModuleRotatePicker::SigPickRotate, this, &CRawModuleControls::OnPickRotate);
        connect(rotate, &CRawModuleRotatePicker::SigUpdate, this, &CRawModuleControls::OnUpdate);
        connect(this, &CRawModuleControls::SigSetRotate, rotate, &CRawModuleRotatePicker::OnSetRotate);
        connect(this, &CRawModuleControls::SigPickRotate, rotate, &CRawModuleRotatePicker::OnPickRotate);
        m_pRotate = rotate;
        control = rotate;
    }
    if (!control)
        return;
    // Custom controls skip Register: they get no modified colour or tooltip and mark no value
    // available, only their item.
    m_CustomControls.append(control);
    CM::sSetItemAvailable(item.eItem);
    ConnectControlWithSpacer(control, groupIndex, spacer, spacerHeight);
    m_Groups[groupIndex]->AddWidget(control, true, true);
}

CRawModuleSlider* CRawModuleControls::CreateSlider(EItem item, int groupIndex)
{
    const SRawModuleSliderDesc* desc = Values().m_Sliders.Find(item);
    if (!desc)
        return nullptr;
    auto* slider = new CRawModuleSlider(this, groupIndex, *desc);
    slider->SetStyleSheet(desc->strGradient);
    slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The value starts at 0 with reset 0; the real values arrive with the first Update(true) and
    // SetResetValues.
    slider->SetValueFloat(0.0f, true);
    slider->SetResetValueFloat(0.0f);
    slider->SetNeutralValueEnabled(true);
    // The neutral value is the descriptor's default as a relative position; HasNeutralValue later
    // decides whether the slider's group counts as modified.
    slider->SetNeutralValueFloat(desc->GetDefaultRel());
    return Register(slider, *desc, item, m_Sliders);
}

CRawModuleSpinBox* CRawModuleControls::CreateSpinBox(EItem item, int groupIndex)
{
    const SRawModuleSpinBoxDesc* desc = Values().m_SpinBoxes.Find(item);
    if (!desc)
        return nullptr;
    auto* spin = new CRawModuleSpinBox(this, groupIndex, *desc);
    // Zero-size arrow buttons hide the up and down buttons, leaving a plain 40-pixel number field.
    spin->SetStyleSheet(desc->strStyleSheet +
                        QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                       "QSpinBox::down-button { width: 0px; height: 0px; }"));
    spin->setFixedWidth(40);
    spin->SetValue(desc->iMin, true);
    spin->SetNeutralValueEnabled(true);
    spin->SetNeutralValue(desc->GetDefault());
    return Register(spin, *desc, item, m_SpinBoxes);
}

CRawModuleCheckBox* CRawModuleControls::CreateCheckBox(EItem item, int groupIndex)
{
    const SRawModuleCheckBoxDesc* desc = Values().m_CheckBoxes.Find(item);
    if (!desc)
        return nullptr;
    auto* check = new CRawModuleCheckBox(this, groupIndex, *desc);
    check->SetNeutralValueEnabled(true);
    check->SetNeutralValue(desc->GetDefault());
    return Register(check, *desc, item, m_CheckBoxes);
}

CRawModuleControlSpacer* CRawModuleControls::CreateSpacerItem(int groupIndex,
                                                              CRawModuleControlSpacer* spacer,
                                                              int& spacerHeight)
{
    // With no pending height the current spacer (possibly null) is kept.
    if (spacerHeight <= 0)
        return spacer;
    // With an invalid group index the height is still used up, but no spacer is made and the
    // previous one stays current.
    if (IsValidGroupIndex(groupIndex)) {
        spacer = new CRawModuleControlSpacer(this, groupIndex, this);
        spacer->setFixedSize(0, spacerHeight);
        m_Groups[groupIndex]->AddWidget(spacer, true, true);
        m_Spacers.append(spacer);
    }
    spacerHeight = -1;
    return spacer;
}

void CRawModuleControls::ConnectControlWithSpacer(const CRawModuleControlBase* control,
                                                  int groupIndex, CRawModuleControlSpacer*& spacer,
                                                  int& spacerHeight)
{
    spacer = CreateSpacerItem(groupIndex, spacer, spacerHeight);
    if (spacer && control)
        spacer->AddControl(control->GetId());
}

void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup* group : m_Groups) {
        auto* gap = new QWidget(this);
        // A gap before the button row that closes each group.
        gap->setFixedSize(0, GUI::AdjustHeight(20));
        group->AddWidget(gap, true, true);

        auto* row = new QHBoxLayout();
        group->InsertLayout(row, true);

        // One mapper per group turns the button's click into that group's id for OnGroupDefaults.
        auto* mapper = new QSignalMapper(this);
        connect(mapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);

        auto* button = new GUI::CPushButton(this, false);
        button->setFixedSize(30, 30);
        button->setFlat(true);
        button->setIcon(NevkoThemeIcon(QStringLiteral("RAWToDefault")));
        button->setToolTip(ToolTip(tr("tooltip Raw Adjust Window Group Defaults")));
        row->addWidget(button, 0, Qt::AlignLeft);
        m_GroupDefaultButtons.append(button);
        group->AddWidgetToHideList(button);
        mapper->setMapping(button, group->m_iGroupId);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
}

// ---- One opening ------------------------------------------------------------------------

void CRawModuleControls::Init()
{
    // Each opening starts in the all-groups view, with no pending auto-open and a group view
    // refresh pending for the next Update.
    m_bOpenModifiedGroups = false;
    m_bGroupViewPending = true;
    m_iSelectedGroup = -1;
    // Activity is decided before the custom controls initialise and before the controls and
    // spacers take their flags.
    SetValuesActive();
    InitControls();
    ActivateControls();
    for (CRawModuleGroup* group : m_Groups)
        group->Collapse(false);
}

template <typename F>
void CRawModuleControls::ForEachValueControl(F f) const
{
    // The order is sliders, spin boxes, check boxes, then custom controls; the lookups below
    // return the first match in this order.
    for (CRawModuleSlider* c : m_Sliders)
        f(c, c->GetDesc());
    for (CRawModuleSpinBox* c : m_SpinBoxes)
        f(c, c->GetDesc());
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        f(c, c->GetDesc());
    for (CRawModuleCustomControl* c : m_CustomControls)
        f(c, c->GetDesc());
}

void CRawModuleControls::SetValuesActive()
{
    // All activity is cleared and rebuilt from the available items whose minimum image side the
    // current series meets.
    CM::sDeactivateContent();
    ForEachValueControl([this](CRawModuleControlBase* control, const SRawModuleValueDescBase& desc) {
        const auto item = static_cast<EItem>(desc.eItem);
        if (!CM::sIsItemAvailable(item) || !IsValueUsable(desc.iMinImageSize))
            return;
        CM::sSetItemActive(item);
        CM::sSetGroupActive(control->GetGroupIdx());
        desc.SetValueActive();
    });
    CM::sDBG_ContentStatus();
}

void CRawModuleControls::InitControls()
{
    for (CRawModuleCustomControl* c : m_CustomControls)
        c->Init();
}

void CRawModuleControls::ActivateControls()
{
    // Custom controls take their active flag here as well.
    ForEachValueControl([](CRawModuleControlBase* control, const SRawModuleValueDescBase& desc) {
        control->SetActive(CM::sIsItemActive(static_cast<EItem>(desc.eItem)));
    });
    std::printf("CRawModuleControls::EnableControls() -> Number of control spacers: %d\n",
                static_cast<int>(m_Spacers.size()));
    std::fflush(stdout);
    // Spacers come after the controls because their state is read from the controls' flags.
    for (CRawModuleControlSpacer* spacer : m_Spacers)
        spacer->SetActive();
}

bool CRawModuleControls::IsValueUsable(int minimumSide) const
{
    // Example: a minimum of 0 or less is always usable; a 6000x4000 series with a minimum of 4500
    // is not, since 4000 < 4500. Without a series, or with a zero side, no value that has a
    // minimum is usable.
    if (minimumSide <= 0)
        return true;
    const CExposureSeries* series = g_pExposureSeries;
    if (!series || series->m_uiWidth == 0 || series->m_uiHeight == 0)
        return false;
    return static_cast<int>(std::min(series->m_uiWidth, series->m_uiHeight)) >= minimumSide;
}

// ---- Record and controls ----------------------------------------------------------------

bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat value, float v)
{
    // Compared with a tolerance; the return value tells whether the record changed.
    if (Helper::MathIsEqualFlt(Record().GetValue(value), v))
        return false;
    Record().SetValue(value, v);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool value, bool v)
{
    if (Record().GetValue(value) == v)
        return false;
    Record().SetValue(value, v);
    return true;
}

void CRawModuleControls::OnControlUpdated()
{
    Line("CRawModuleControls::OnControlUpdated");
    // Once a control has changed an item's value, later controls with the same item are skipped in
    // this pass, so they cannot overwrite it; controls that changed nothing do not block others.
    bool changed = false;
    QVarLengthArray<int, 256> handled;
    auto take = [&](int item, bool valueChanged) {
        if (valueChanged) {
            handled.append(item);
            changed = true;
        }
    };
    auto done = [&](int item) { return std::find(handled.begin(), handled.end(), item) != handled.end(); };
    for (CRawModuleSlider* s : m_Sliders)
        if (!done(s->GetDesc().eItem))
            take(s->GetDesc().eItem, SetValue(s->GetDesc().Value(), s->GetValueFloat()));
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc& d = s->GetDesc();
        if (!done(d.eItem))
            take(d.eItem, SetValue(d.Value(), Helper::MathPos(static_cast<float>(d.iMin),
                                                              static_cast<float>(d.iMax),
                                                              static_cast<float>(s->GetValue()))));
    }
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        if (!done(c->GetDesc().eItem))
            take(c->GetDesc().eItem, SetValue(c->GetDesc().Value(), c->GetValue()));
    // Only a real change sends 7; releasing a slider at its old value develops nothing.
    if (changed)
        emit SigUpdate(7);
}

void CRawModuleControls::Update(bool update)
{
    // When flag bit 2 is clear or the panel is hidden, nothing happens, including the group view.
    if (!update || !isVisible())
        return;
    const SRawModuleData& record = Record();
    for (CRawModuleSlider* s : m_Sliders)
        s->SetValueFloat(record.GetValue(s->GetDesc().Value()), true);
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc& d = s->GetDesc();
        s->SetValue(Helper::MathLerp(d.iMin, d.iMax, record.GetValue(d.Value())), true);
    }
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        c->SetValue(record.GetValue(c->GetDesc().Value()), true);
    // Blocking the custom controls' signals keeps their refresh from reporting back as a user
    // change.
    for (CRawModuleCustomControl* c : m_CustomControls) {
        const QSignalBlocker block(c);
        c->Update();
    }
    // The group view goes first; opening groups and enabling default buttons both read the marks
    // set by MarkModifiedGroups, so they follow it.
    EnableGroup();
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
}

// Check boxes and custom controls get no reset value here.
void CRawModuleControls::SetResetValues()
{
    const SRawModuleData& record = Record();
    for (CRawModuleSlider* s : m_Sliders)
        s->SetResetValueFloat(record.GetValue(s->GetDesc().Value()));
    for (CRawModuleSpinBox* s : m_SpinBoxes) {
        const SRawModuleSpinBoxDesc& d = s->GetDesc();
        s->SetResetValue(Helper::MathLerp(d.iMin, d.iMax, record.GetValue(d.Value())));
    }
}

// ---- Groups -----------------------------------------------------------------------------

void CRawModuleControls::MarkModifiedGroups()
{
    // Marks are rebuilt on every update, and only sliders, spin boxes and check boxes can mark a
    // group; custom controls never do.
    for (CRawModuleGroup* group : m_Groups)
        group->SetModified(false);
    auto mark = [this](const CRawModuleControlBase* control, bool neutral) {
        if (!neutral && IsValidGroupIndex(control->GetGroupIdx()))
            m_Groups[control->GetGroupIdx()]->SetModified(true);
    };
    for (CRawModuleSlider* s : m_Sliders)
        mark(s, s->HasNeutralValue());
    for (CRawModuleSpinBox* s : m_SpinBoxes)
        mark(s, s->HasNeutralValue());
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        mark(c, c->HasNeutralValue());
}

// Linear search by group id; -1 when no group has it.
int CRawModuleControls::GetGroupIdx(int groupId) const
{
    for (int i = 0; i < m_Groups.size(); ++i)
        if (m_Groups[i]->m_iGroupId == groupId)
            return i;
    return -1;
}

bool CRawModuleControls::IsGroupModified(int groupId) const
{
    const int i = GetGroupIdx(groupId);
    return i >= 0 && m_Groups[i]->IsModified();
}

void CRawModuleControls::OpenModifiedGroups()
{
    // A one-shot request: once used it is cleared, so later updates keep the user's collapse
    // state.
    if (!m_bOpenModifiedGroups)
        return;
    for (CRawModuleGroup* group : m_Groups)
        group->Collapse(IsGroupModified(group->m_iGroupId));
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    // Without a button for each group nothing is enabled or disabled.
    if (m_GroupDefaultButtons.isEmpty() || m_GroupDefaultButtons.size() != m_Groups.size())
        return;
    for (int i = 0; i < m_Groups.size(); ++i) {
        // Focus is cleared first, so a disabled button does not keep focus.
        m_GroupDefaultButtons[i]->clearFocus();
        m_GroupDefaultButtons[i]->setEnabled(m_Groups[i]->IsModified());
    }
}

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    // Leaving a group for the all-groups view (any id outside 0..kNumGroups-1, such as -1) also
    // asks for the modified groups to open.
    if (!m_Groups.isEmpty() && (iSelectedGroup < 0 || iSelectedGroup >= CRawModuleGroupData::kNumGroups))
        m_bOpenModifiedGroups = true;
    m_bGroupViewPending = true;
    m_iSelectedGroup = iSelectedGroup;
    // 4 makes the window refresh the value panel, which applies the pending view.
    emit SigUpdate(4);
}

void CRawModuleControls::EnableGroup()
{
    if (!m_bGroupViewPending)
        return;
    // Example: with group 3 selected only group 3 shows (if active), without gaps and without
    // collapsing; with -1, k is -1 and every active group shows with its gap and can collapse.
    const int k = GetGroupIdx(m_iSelectedGroup);
    for (int i = 0; i < m_Groups.size(); ++i) {
        CRawModuleGroup* group = m_Groups[i];
        const bool active = CM::sIsGroupActive(group->m_iGroupId);
        if (k >= 0) {
            m_GroupSeparators[i]->setVisible(false);
            group->setVisible(i == k && active);
            group->EnableCollapse(false);
        } else {
            m_GroupSeparators[i]->setVisible(active);
            group->setVisible(active);
            group->EnableCollapse(active);
        }
    }
    m_bGroupViewPending = false;
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    std::printf("CRawModuleControls::OnGroupDefaults: %d\n", iGroup);
    std::fflush(stdout);
    // Invalid ids are dropped before the question is asked.
    if (iGroup < 0 || iGroup >= CRawModuleGroupData::kNumGroups)
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte "
                               "zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SRawModuleData& record = Record();
    // The control's group index is compared with the id, since both use the same numbering here.
    for (CRawModuleSlider* s : m_Sliders)
        if (s->GetGroupIdx() == iGroup)
            record.SetValue(s->GetDesc().Value(), m_DefaultData.GetValue(s->GetDesc().Value()));
    for (CRawModuleSpinBox* s : m_SpinBoxes)
        if (s->GetGroupIdx() == iGroup)
            record.SetValue(s->GetDesc().Value(), m_DefaultData.GetValue(s->GetDesc().Value()));
    for (CRawModuleCheckBox* c : m_CheckBoxes)
        if (c->GetGroupIdx() == iGroup)
            record.SetValue(c->GetDesc().Value(), m_DefaultData.GetValue(c->GetDesc().Value()));
    // The reset values follow the defaults just written, and 7 develops the preview and the
    // thumbnails again.
    SetResetValues();
    emit SigUpdate(7);
}

// ---- Pickers and grid -------------------------------------------------------------------

void CRawModuleControls::OnUpdate(quint32 uiUpdateFlags)
{
    emit SigUpdate(uiUpdateFlags);
}

void CRawModuleControls::OnPickColor(bool bState)
{
    // Escape works only while a pick runs.
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickColor(bState);
}

void CRawModuleControls::OnPickRotate(bool bState)
{
    m_pAbortShortcut->setEnabled(bState);
    emit SigPickRotate(bState);
}

void CRawModuleControls::OnSetColor(QColor Color)
{
    emit SigSetColor(Color);
}

void CRawModuleControls::OnSetRotate(int iRotate)
{
    emit SigSetRotate(iRotate);
}

void CRawModuleControls::OnAbort()
{
    // Escape ends a colour pick in mode 2 and a rotate pick in mode 3; in any other mode it does
    // nothing.
    const int mode = m_PreviewMode();
    if (mode == 2)
        emit SigPickColor(false);
    else if (mode == 3)
        emit SigPickRotate(false);
}

bool CRawModuleControls::IsGridEnabled() const
{
    if (!m_pGrid || !m_pGrid->IsGridOn())
        return false;
    // With a group selected, the grid counts only when its control sits in that group; otherwise
    // the grid's group must be open.
    if (m_iSelectedGroup >= 0 && m_iSelectedGroup < CRawModuleGroupData::kNumGroups)
        return m_pGrid->GetGroupIdx() == m_iSelectedGroup;
    return IsValidGroupIndex(m_pGrid->GetGroupIdx()) && m_Groups[m_pGrid->GetGroupIdx()]->IsOpened();
}

float CRawModuleControls::GetGridSizeRel() const
{
    return m_pGrid ? m_pGrid->GetSize() : 0.0f;
}

float CRawModuleControls::GetGridOpacityRel() const
{
    return m_pGrid ? m_pGrid->GetOpacity() : 0.0f;
}

bool CRawModuleControls::IsRotateValidSpanEnabled() const
{
    // Without a rotate picker the valid span is shown and lines are 1 thick.
    return m_pRotate ? m_pRotate->IsValidSpanShown() : true;
}

int CRawModuleControls::GetRotateLineThickness() const
{
    return m_pRotate ? m_pRotate->GetLineThickness() : 1;
}

void CRawModuleControls::OnCollapseGroup()
{
    // A repaint (flags 0) is sent only when the grid state differs from what the preview last
    // drew, so collapsing unrelated groups redraws nothing.
    if (IsGridEnabled() == m_PreviewGridDrawn())
        return;
    Line("CRawModuleControls::OnCollapseGroup -> Redraw grid.");
    emit SigUpdate(0);
}

// ---- Lookups ----------------------------------------------------------------------------

CRawModuleControlBase* CRawModuleControls::FindControlPrivate(EItem item) const
{
    // Returns null when no value control has the item.
    CRawModuleControlBase* found = nullptr;
    ForEachValueControl([&](CRawModuleControlBase* control, const SRawModuleValueDescBase& desc) {
        if (!found && desc.eItem == item)
            found = control;
    });
    return found;
}

CRawModuleControlBase* CRawModuleControls::FindControlPrivate(int id) const
{
    // The spacers look their controls up through this id overload; null when the id is unknown.
    CRawModuleControlBase* found = nullptr;
    ForEachValueControl([&](CRawModuleControlBase* control, const SRawModuleValueDescBase&) {
        if (!found && control->GetId() == id)
            found = control;
    });
    return found;
}
