/*
 * Builds the RAW window's group selector and its lower button row. The selector makes one
 * checkable button for all groups plus one per available group, all in an exclusive QButtonGroup
 * whose button ids are the group ids, so pressing a button emits SigGroupSelected with -1 or the
 * group id. Init must run after construction to check the all-groups button and hide inactive
 * groups, and Update marks buttons from the value panel. The lower row wires its two buttons to
 * the callbacks it is given.
 */
#include "gui/raw/rawmoduleselector.h"

#include "engine/core/RZ_math.h"
#include "gui/kit/GUI_button.h"
#include "gui/kit/GUI_draw.h"
#include "gui/raw/rawmodulecontrols.h"
#include "gui/raw/rawmoduleui.h"
#include "model/rawadjustgroups.h"
#include "runtime/stylesheetcodes.h"
#include "runtime/themeicon.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include <cstdio>

namespace {

using rawmodule::ToolTip;

// Icons by group id (-1: all groups); the effects group (8) and the general group (9)
// carry the numbers 10 and 9 in their icon names.
const char* const kIcons[] = {"Raw_Cat00_All",         "Raw_Cat01_WhiteBalance", "Raw_Cat02_DeNoise",
                              "Raw_Cat03_ColorBalance", "Raw_Cat04_Luminance",   "Raw_Cat05_Detail",
                              "Raw_Cat06_Color",       "Raw_Cat07_Palette",     "Raw_Cat08_Verzeichnung",
                              "Raw_Cat10_FX",          "Raw_Cat09_General"};

// True only for a real group id; -1 (all groups) and ids past the last group never count as
// modified.
bool IsGroup(int id)
{
    return id >= 0 && id < CRawModuleGroupData::kNumGroups;
}

}  // namespace

CRawModuleSelector::CRawModuleSelector(QWidget* parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(6);
    // Exclusive, so only one button stays checked; the ids passed to addButton are group ids, and
    // idPressed hands them to OnSelection.
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    connect(m_pGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    // Position 0 is the all-groups button (id -1) and position p is group p-1, so kIcons, indexed
    // by position, needs one entry more than there are groups; e.g. position 3 gives group 2 and
    // kIcons[3].
    for (int position = 0; position <= CRawModuleGroupData::kNumGroups; ++position) {
        const int id = position - 1;
        // Unavailable groups get no button at all, unlike inactive ones, which EnableSelectors
        // only hides.
        if (id >= 0 && !CRawModuleContentManagement::sIsGroupAvailable(id))
            continue;
        auto* button = new CRawModuleGroupButton(nullptr);
        button->setFixedSize(26, 26);
        button->setIcon(NevkoThemeIcon(QString::fromLatin1(kIcons[position])));
        button->setCheckable(true);
        button->SetModifiedColor(QColor::fromRgb(static_cast<QRgb>(RZ_UI_GetSliderIsChangedColor())));
        button->setToolTip(ToolTip(
            id < 0 ? tr("tooltip Raw Adjust Window Category Selector All")
                   : tr("tooltip Raw Adjust Window Category Selector %1")
                         .arg(CRawModuleGroupData::sGetGroupName(id), 0, QLatin1Char(' '))));
        button->m_iGroupId = id;
        m_Buttons.append(button);
        m_pGroup->addButton(button, id);
        // The all-groups button sits at the left; the button at position 1 (group 0), when
        // present, takes stretch 1 and right alignment, which pushes it and the following buttons
        // to the right edge.
        if (position == 0)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, position == 1 ? 1 : 0, Qt::AlignRight);
    }
    layout->addSpacing(6);
}

void CRawModuleSelector::Init()
{
    // The constructor never skips id -1, so this loop finds the all-groups button.
    for (CRawModuleGroupButton* button : m_Buttons)
        if (button->m_iGroupId == -1) {
            button->setChecked(true);
            break;
        }
    // setChecked does not emit idPressed, so the all-groups selection is sent explicitly.
    OnSelection(-1);
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton* button : m_Buttons) {
        const int id = button->m_iGroupId;
        // The all-groups button is always shown; a group button is hidden while its group is
        // inactive and shown again once it is active, so repeated calls follow the current series.
        // Each hidden group is also printed to stdout.
        if (id >= 0 && !CRawModuleContentManagement::sIsGroupActive(id)) {
            std::printf("CRawModuleSelector::EnableSelectors() -> Disable selector: %d\n", id);
            std::fflush(stdout);
            button->setVisible(false);
        } else {
            button->setVisible(true);
        }
    }
}

void CRawModuleSelector::Update(const CRawModuleControls* panel)
{
    for (CRawModuleGroupButton* button : m_Buttons)
        button->SetModified(IsGroup(button->m_iGroupId) && panel && panel->IsGroupModified(button->m_iGroupId));
}

void CRawModuleSelector::OnSelection(int iGroup)
{
    emit SigGroupSelected(iGroup);
}

// ---- Lower controls ---------------------------------------------------------------------

CRawModuleLowerControls::CRawModuleLowerControls(QWidget* window, std::function<void()> apply,
                                                 std::function<void()> close)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this, false);
    SetButtonStyleApply(m_pApplyButton);
    m_pApplyButton->setFixedSize(212, 34);
    m_pApplyButton->setToolTip(ToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    // An empty callback leaves the button unconnected, so clicking it then does nothing.
    if (apply)
        connect(m_pApplyButton, &QPushButton::clicked, this, apply);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this, false);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(ToolTip(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    if (close)
        connect(m_pCloseButton, &QPushButton::clicked, this, close);
}

void CRawModuleLowerControls::UpdateControls(const SRawModuleData& record, const SRawModuleData& defaults)
{
    // Close stays enabled in every state.
    m_pApplyButton->setEnabled(!record.AreSettingsEqual(defaults));
    m_pCloseButton->setEnabled(true);
}
