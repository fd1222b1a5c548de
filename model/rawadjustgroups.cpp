/*
 * Builds the ten group lists of the RAW adjustment window from a compact table of item numbers and
 * gap heights, maps items to groups and groups to translated names, and keeps the process-wide
 * register of available and active items, values and groups. The constructor fills the lists
 * through InitGroups and only then enters each non-empty group as available. The register setters
 * here add through AddOnce, so they never add a duplicate. sDeactivateContent empties only the
 * four active vectors, so the available entries stay for the next activation pass.
 */
#include "model/rawadjustgroups.h"

#include "kit/helpermath.h"

#include <QCoreApplication>

#include <cstdio>

// ---- Groups ---------------------------------------------------------------------------

CRawModuleGroupData::CRawModuleGroupData(QObject* parent) : QObject(parent)
{
    // Each group needs its list before InitGroups runs, because AppendItem drops entries for a
    // group number at or beyond m_Groups.size().
    for (int g = 0; g < kNumGroups; ++g)
        m_Groups.append(new ItemList());
    InitGroups();
    // Any entry counts, spacers included; with the table below all ten groups are non-empty and
    // become available.
    for (int g = 0; g < kNumGroups; ++g)
        if (!m_Groups[g]->isEmpty())
            CRawModuleContentManagement::sSetGroupAvailable(g);
}

CRawModuleGroupData::~CRawModuleGroupData()
{
    // Flushed at once so the trace appears even if the process ends right after.
    std::printf("CRawModuleGroupData::~CRawModuleGroupData\n");
    std::fflush(stdout);
    // The lists are owned here, so references returned by GetGroup are valid only while this
    // object lives.
    for (ItemList* list : m_Groups)
        delete list;
}

// Appends to whatever the lists already hold, so a second call would repeat every entry.
void CRawModuleGroupData::InitGroups()
{
    // Per group: items as their numbers, a gap as -height.
    static const std::initializer_list<int> groups[kNumGroups] = {
        {0, -15, 4},
        {5, -15, 6, -15, 7, 8, 9, 10, 11, -15, 12},
        {13, 14, 15, -15, 16, 17, 18, 19, -15, 20, 21, 22, 23},
        {24, 25, 26, 27, -15, 28, 29, -15, 30, 31, -15, 32, 33},
        {34, -5, 35, 36, 37, -20, 38, -5, 39, 40, 41},
        {42, 43, 44, 45, -15, 46, 47, 48, 49},
        {50, 51, 52, 53, 54, 55, 56, 57},
        {-10, 58, -15, 59, -15, 60, 62, 63, 64, 65, -15, 66, 67, 68, 69, -15, 70, -15, 71, 72,
         -20, 73},
        {74, 75, -15, 76, 77, -15, 78, 79, -15, 80, 81, 82, 83},
        {-15, 84},
    };
    for (int g = 0; g < kNumGroups; ++g)
        for (int entry : groups[g]) {
            SItem item;
            // A negative entry is a gap: -15 becomes a spacer of height 15, while 4 becomes
            // eITEM_COLOR_PICKER.
            if (entry < 0) {
                item.eItem = eITEM_SPACER;
                item.iSpacerHeight = -entry;
            } else {
                item.eItem = static_cast<EItem>(entry);
            }
            AppendItem(g, item);
        }
}

void CRawModuleGroupData::AppendItem(int group, const SItem& item)
{
    // Out-of-range groups are dropped without growing the list.
    if (group < 0 || group >= m_Groups.size())
        return;
    m_Groups[group]->append(item);
}

const CRawModuleGroupData::ItemList& CRawModuleGroupData::GetGroup(int group) const
{
    // The static empty list lets an invalid number still return a reference, with nothing
    // allocated per call.
    static const ItemList empty;
    return group >= 0 && group < m_Groups.size() ? *m_Groups[group] : empty;
}

int CRawModuleGroupData::sGetItemGroup(EItem item)
{
    // First item of each group, in group order.
    static const int first[kNumGroups] = {0, 5, 13, 24, 34, 42, 50, 58, 74, 84};
    // Spacers (86) and eNUM_ITEMS fall outside 0..84 and give -1.
    if (item < 0 || item >= eNUM_ITEMS)
        return -1;
    int group = 0;
    // Steps forward while the item has reached the next group's first item. For example, item 40
    // passes 5, 13, 24 and 34 but not 42, so it gets group 4. Items listed in no group, such as
    // 1..3, still map by range, here to group 0.
    while (group + 1 < kNumGroups && item >= first[group + 1])
        ++group;
    return group;
}

QString CRawModuleGroupData::sGetGroupName(int group)
{
    static const char* const names[kNumGroups] = {
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Weißabgleich"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Entrauschen / Schärfen"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbbalance"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Belichtung"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Detail"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Farbe"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Palette"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Verzeichnung"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "FX"),
        QT_TRANSLATE_NOOP("CRawModuleGroupData", "Allgemein"),
    };
    if (group < 0 || group >= kNumGroups)
        return QString::fromLatin1(Helper::pcUNKNOWN);
    // QT_TRANSLATE_NOOP only marks the names for extraction; the lookup happens here at call time,
    // so the context string must match the one used in the table.
    return QCoreApplication::translate("CRawModuleGroupData", names[group]);
}

// ---- Register -------------------------------------------------------------------------

QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vAVAILABLE_ITEMS;
QVector<CRawModuleGroupData::EItem> CRawModuleContentManagement::vACTIVE_ITEMS;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vAVAILABLE_FLOAT_VALUES;
QVector<SRawModuleData::EValueFloat> CRawModuleContentManagement::vACTIVE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vAVAILABLE_BOOL_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleContentManagement::vACTIVE_BOOL_VALUES;
QVector<int> CRawModuleContentManagement::vAVAILABLE_GROUPS;
QVector<int> CRawModuleContentManagement::vACTIVE_GROUPS;

namespace {

// Each call scans the whole list, so adding n entries one by one costs on the order of n²
// comparisons.
template <typename T>
void AddOnce(QVector<T>& list, T entry)
{
    if (!list.contains(entry))
        list.append(entry);
}

}  // namespace

// Every query is a linear search of the matching register vector; with nothing entered yet, every
// query gives false.
bool CRawModuleContentManagement::sIsItemAvailable(EItem item) { return vAVAILABLE_ITEMS.contains(item); }
bool CRawModuleContentManagement::sIsItemActive(EItem item) { return vACTIVE_ITEMS.contains(item); }
bool CRawModuleContentManagement::sIsValueAvailable(EValueFloat value)
{
    return vAVAILABLE_FLOAT_VALUES.contains(value);
}
bool CRawModuleContentManagement::sIsValueActive(EValueFloat value)
{
    return vACTIVE_FLOAT_VALUES.contains(value);
}
bool CRawModuleContentManagement::sIsValueAvailable(EValueBool value)
{
    return vAVAILABLE_BOOL_VALUES.contains(value);
}
bool CRawModuleContentManagement::sIsValueActive(EValueBool value)
{
    return vACTIVE_BOOL_VALUES.contains(value);
}
bool CRawModuleContentManagement::sIsGroupAvailable(int group) { return vAVAILABLE_GROUPS.contains(group); }
bool CRawModuleContentManagement::sIsGroupActive(int group) { return vACTIVE_GROUPS.contains(group); }
void CRawModuleContentManagement::sSetItemAvailable(EItem item) { AddOnce(vAVAILABLE_ITEMS, item); }
void CRawModuleContentManagement::sSetItemActive(EItem item) { AddOnce(vACTIVE_ITEMS, item); }
void CRawModuleContentManagement::sSetValueAvailable(EValueFloat value)
{
    AddOnce(vAVAILABLE_FLOAT_VALUES, value);
}
void CRawModuleContentManagement::sSetValueActive(EValueFloat value)
{
    AddOnce(vACTIVE_FLOAT_VALUES, value);
}
void CRawModuleContentManagement::sSetValueAvailable(EValueBool value)
{
    AddOnce(vAVAILABLE_BOOL_VALUES, value);
}
void CRawModuleContentManagement::sSetValueActive(EValueBool value)
{
    AddOnce(vACTIVE_BOOL_VALUES, value);
}
void CRawModuleContentManagement::sSetGroupAvailable(int group) { AddOnce(vAVAILABLE_GROUPS, group); }
void CRawModuleContentManagement::sSetGroupActive(int group) { AddOnce(vACTIVE_GROUPS, group); }

// Only the active lists are cleared. Availability stays, so the next activation pass can enter
// actives again.
void CRawModuleContentManagement::sDeactivateContent()
{
    vACTIVE_ITEMS.clear();
    vACTIVE_FLOAT_VALUES.clear();
    vACTIVE_BOOL_VALUES.clear();
    vACTIVE_GROUPS.clear();
}

void CRawModuleContentManagement::sDBG_ContentStatus()
{
    const char* const prefix = "CRawModuleContentManagement() -> ";
    // Available counts are printed against the enum totals, and active counts against the
    // available counts.
    std::printf("%sAvailable items: %d/%d\n", prefix, (int)vAVAILABLE_ITEMS.size(),
                (int)CRawModuleGroupData::eNUM_ITEMS);
    std::printf("%sActive items: %d/%d\n", prefix, (int)vACTIVE_ITEMS.size(),
                (int)vAVAILABLE_ITEMS.size());
    std::printf("%sAvailable float-values: %d/%d\n", prefix, (int)vAVAILABLE_FLOAT_VALUES.size(),
                (int)SRawModuleData::eNUM_FLOAT_VALUES);
    std::printf("%sActive float-values: %d/%d\n", prefix, (int)vACTIVE_FLOAT_VALUES.size(),
                (int)vAVAILABLE_FLOAT_VALUES.size());
    std::printf("%sAvailable bool-values: %d/%d\n", prefix, (int)vAVAILABLE_BOOL_VALUES.size(),
                (int)SRawModuleData::eNUM_BOOL_VALUES);
    std::printf("%sActive bool-values: %d/%d\n", prefix, (int)vACTIVE_BOOL_VALUES.size(),
                (int)vAVAILABLE_BOOL_VALUES.size());
    std::printf("%sAvailable groups: %d/%d\n", prefix, (int)vAVAILABLE_GROUPS.size(),
                CRawModuleGroupData::kNumGroups);
    std::printf("%sActive groups: %d/%d\n", prefix, (int)vACTIVE_GROUPS.size(),
                (int)vAVAILABLE_GROUPS.size());
    std::fflush(stdout);
}
