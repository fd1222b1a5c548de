// The selective painter's mask catalogue: every mask the painter window can address, by
// type and sub-type, which of them are offered, and the slot of each within its type.
//
// A description (type, sub-type) is the key by which the containers, the records, the
// controls and the engine record address one mask. The lists are built once, on first use,
// on the GUI thread, and never change. Nothing here throws; a refused or unknown mask
// answers -1, false or 0 and prints "Mask not enabled" on standard output.
#pragma once

#include <QMetaType>

class CSePa_MaskDescription
{
public:
    enum EType : int
    {
        TYPE_INVALID = -1,
        TYPE_STANDARD = 0,
        TYPE_COMPOSITE = 1,
        TYPE_TEXTURE = 2,
        TYPE_3D = 3,
    };

    enum ESubType : int
    {
        SUBTYPE_NONE = -1,
        SUBTYPE_ORIGINALBLEND = 0,
        SUBTYPE_EXPOSE_POS = 1,
        SUBTYPE_EXPOSE_NEG = 2,
        SUBTYPE_COLORIZE_POS = 3,
        SUBTYPE_COLORIZE_NEG = 4,
        SUBTYPE_HUESHIFT = 5,
        SUBTYPE_SHARPEN = 6,
        SUBTYPE_BLUR = 7,
        SUBTYPE_DETAILS_POS = 8,
        SUBTYPE_DETAILS_NEG = 9,
        SUBTYPE_CONTRAST_POS = 10,
        SUBTYPE_CONTRAST_NEG = 11,
        SUBTYPE_REDEYES = 12,
        SUBTYPE_BEAUTY = 13,
        SUBTYPE_COMPOSITE_1 = 100,
        SUBTYPE_COMPOSITE_2 = 101,
        SUBTYPE_COMPOSITE_3 = 102,
        SUBTYPE_COMPOSITE_4 = 103,
        SUBTYPE_3D_DEPTH_MAP = 300,
    };

    CSePa_MaskDescription() { Reset(); }
    // The sub-type at slot idx of the type (see sSubType); invalid unless enabled.
    CSePa_MaskDescription(EType type, unsigned int idx) { Set(type, sSubType(type, idx)); }
    CSePa_MaskDescription(EType type, ESubType subType) { Set(type, subType); }

    // Stores both values when the mask is enabled (true); otherwise stays at -1, -1.
    bool Set(EType type, ESubType subType);
    void Reset()
    {
        m_eType = TYPE_INVALID;
        m_eSubType = SUBTYPE_NONE;
    }
    // Type and sub-type set and the slot below the type's slot count.
    bool IsValid() const;
    EType Type() const { return m_eType; }
    ESubType SubType() const { return m_eSubType; }
    // The slot of the mask within its type.
    unsigned int SubTypeIdx() const { return sSubTypeIdx(m_eType, m_eSubType); }
    int MaxSubTypes() const { return sMaxSubTypes(m_eType); }
    // Size of the type's sub-type list: 9, 4, 0, 0.
    int NumSubTypes() const;

    bool operator==(const CSePa_MaskDescription& other) const
    {
        return m_eType == other.m_eType && m_eSubType == other.m_eSubType;
    }
    bool operator!=(const CSePa_MaskDescription& other) const { return !(*this == other); }

    // Slots per type: 14, 4, 16, 1; 0 for any other value.
    static int sMaxSubTypes(EType type);
    // Standard: idx itself for 0..13; other types: the list entry at idx; else -1.
    static ESubType sSubType(EType type, unsigned int idx);
    // Standard: the value for 0..13; other types: the position in the list; else -1
    // (as unsigned).
    static unsigned int sSubTypeIdx(EType type, ESubType subType);
    // Type 0..3 and the sub-type in the enabled list; otherwise prints
    // "CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: <type> / <sub-type>".
    static bool sIsEnabled(EType type, ESubType subType);
    static bool sIsEnabled(EType type, unsigned int idx) { return sIsEnabled(type, sSubType(type, idx)); }
    // Number of enabled slots of the type (9, 4, 0, 0); prints the refusal of every other slot.
    static int sNumEnabled(EType type);

private:
    EType m_eType;
    ESubType m_eSubType;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)
