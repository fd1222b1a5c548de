// The RAW adjustment window's layout and register: the 85 items (one control per value and
// switch, plus three custom controls), the ten groups with their entries and gaps, and the
// process-wide register of which items, values and groups the built window offers
// (available) and which apply to the current series (active). GUI thread only, no locks.
#pragma once

#include "model/rawadjustdata.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

class CRawModuleGroupData : public QObject
{
    Q_OBJECT
public:
    enum EItem {
        eITEM_WHITEBALANCE_TEMPERATURE = 0,
        eITEM_WHITEBALANCE_RED,
        eITEM_WHITEBALANCE_GREEN,
        eITEM_WHITEBALANCE_BLUE,
        eITEM_COLOR_PICKER,
        eITEM_DENOISE_QUALITY,
        eITEM_DENOISE_NOISE,
        eITEM_DENOISE_COLOR,
        eITEM_DENOISE_COLORCLOUDS,
        eITEM_DENOISE_BANDING,
        eITEM_DENOISE_SMOOTH,
        eITEM_DENOISE_HOTPIXEL,
        eITEM_DENOISE_SHARPEN,
        eITEM_COLORBALANCE_CR,
        eITEM_COLORBALANCE_MG,
        eITEM_COLORBALANCE_YB,
        eITEM_COLORBALANCE_WHITE,
        eITEM_COLORBALANCE_WHITE_CR,
        eITEM_COLORBALANCE_WHITE_MG,
        eITEM_COLORBALANCE_WHITE_YB,
        eITEM_COLORBALANCE_BLACK,
        eITEM_COLORBALANCE_BLACK_CR,
        eITEM_COLORBALANCE_BLACK_MG,
        eITEM_COLORBALANCE_BLACK_YB,
        eITEM_EXPOSE_BRILLIANCE,
        eITEM_EXPOSE_GAMMA,
        eITEM_EXPOSE_DYN_BRIGHTNESS,
        eITEM_EXPOSE_CONTRAST,
        eITEM_EXPOSE_SHADOWS,
        eITEM_EXPOSE_LIGHTS,
        eITEM_EXPOSE_BALANCE_SHADOWS,
        eITEM_EXPOSE_BALANCE_LIGHTS,
        eITEM_EXPOSE_BLACKPOINT,
        eITEM_EXPOSE_WHITEPOINT,
        eITEM_DETAIL_CLARITY,
        eITEM_DETAIL_CLARITY_SHADOWS,
        eITEM_DETAIL_CLARITY_MIDTONES,
        eITEM_DETAIL_CLARITY_LIGHTS,
        eITEM_DETAIL_MICRODETAIL,
        eITEM_DETAIL_MICRODETAIL_SHADOWS,
        eITEM_DETAIL_MICRODETAIL_MIDTONES,
        eITEM_DETAIL_MICRODETAIL_LIGHTS,
        eITEM_COLOR_CA_GREEN,
        eITEM_COLOR_CA_BLUE,
        eITEM_COLOR_CA_RED,
        eITEM_COLOR_ABERRATION,
        eITEM_COLOR_DYNAMIC,
        eITEM_COLOR_INTENSITY,
        eITEM_COLOR_SHADOWS,
        eITEM_COLOR_LIGHTS,
        eITEM_PALETTE_RED,
        eITEM_PALETTE_ORANGE,
        eITEM_PALETTE_YELLOW,
        eITEM_PALETTE_GREEN,
        eITEM_PALETTE_CYAN,
        eITEM_PALETTE_BLUE,
        eITEM_PALETTE_PURPLE,
        eITEM_PALETTE_MAGENTA,
        eITEM_GRID,
        eITEM_DISTORTION_VIGNETTE,
        eITEM_DISTORTION_LENS,
        eITEM_DISTORTION_ROTATE,
        eITEM_ROTATE_PICKER,
        eITEM_DISTORTION_VERTICAL,
        eITEM_DISTORTION_HORIZONTAL,
        eITEM_DISTORTION_ZOOM,
        eITEM_DISTORTION_TRAPEZV,
        eITEM_DISTORTION_TRAPEZH,
        eITEM_DISTORTION_STRETCHH,
        eITEM_DISTORTION_STRETCHV,
        eITEM_DISTORTION_ASPECT,
        eITEM_DISTORTION_SCROLLH,
        eITEM_DISTORTION_SCROLLV,
        eITEM_DISTORTION_AUTOFIT,
        eITEM_FX_FOG,
        eITEM_FX_HIGHLIGHTS,
        eITEM_FX_GAUSS_BLUR,
        eITEM_FX_AURA,
        eITEM_FX_SEPIA,
        eITEM_FX_GRAIN,
        eITEM_FX_ND_TOP,
        eITEM_FX_ND_BOTTOM,
        eITEM_FX_ND_LEFT,
        eITEM_FX_ND_RIGHT,
        eITEM_PANORAMA_MODE,
        eNUM_ITEMS,            // 85, no item
        eITEM_SPACER = 86      // a gap in a group list
    };
    static constexpr int kNumGroups = 10;

    // One entry of a group list: an item, or a spacer with the gap's height in pixels.
    struct SItem
    {
        EItem eItem = eITEM_SPACER;
        int iSpacerHeight = -1;
    };
    using ItemList = QVector<SItem>;

    // Builds the ten lists and enters every non-empty group as available.
    explicit CRawModuleGroupData(QObject* parent = nullptr);
    ~CRawModuleGroupData() override;

    void InitGroups();
    // Appends to group 0..9; other numbers are ignored.
    void AppendItem(int group, const SItem& item);
    int GetNumGroups() const { return m_Groups.size(); }
    // The entries of a group; an empty list for a number outside 0..9.
    const ItemList& GetGroup(int group) const;
    // The group an item's control stands in (also for the controls inside the pickers);
    // -1 for no item.
    static int sGetItemGroup(EItem item);
    // Translated group name; "___UNKNOWN___" outside 0..9.
    static QString sGetGroupName(int group);

private:
    QVarLengthArray<ItemList*, 256> m_Groups;
};

class CRawModuleContentManagement
{
public:
    using EItem = CRawModuleGroupData::EItem;
    using EValueFloat = SRawModuleData::EValueFloat;
    using EValueBool = SRawModuleData::EValueBool;

    static bool sIsItemAvailable(EItem item);
    static bool sIsItemActive(EItem item);
    static bool sIsValueAvailable(EValueFloat value);
    static bool sIsValueActive(EValueFloat value);
    static bool sIsValueAvailable(EValueBool value);
    static bool sIsValueActive(EValueBool value);
    static bool sIsGroupAvailable(int group);
    static bool sIsGroupActive(int group);
    static void sSetItemAvailable(EItem item);
    static void sSetItemActive(EItem item);
    static void sSetValueAvailable(EValueFloat value);
    static void sSetValueActive(EValueFloat value);
    static void sSetValueAvailable(EValueBool value);
    static void sSetValueActive(EValueBool value);
    static void sSetGroupAvailable(int group);
    static void sSetGroupActive(int group);
    // Empties the four active lists.
    static void sDeactivateContent();
    // The eight status lines on standard output.
    static void sDBG_ContentStatus();

    static QVector<EItem> vAVAILABLE_ITEMS;
    static QVector<EItem> vACTIVE_ITEMS;
    static QVector<EValueFloat> vAVAILABLE_FLOAT_VALUES;
    static QVector<EValueFloat> vACTIVE_FLOAT_VALUES;
    static QVector<EValueBool> vAVAILABLE_BOOL_VALUES;
    static QVector<EValueBool> vACTIVE_BOOL_VALUES;
    static QVector<int> vAVAILABLE_GROUPS;
    static QVector<int> vACTIVE_GROUPS;
};
