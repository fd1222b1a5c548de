// The RAW adjustment parameter set: the engine record RZ_RAWADJUST_DATA (80 relative values
// and two switches, handed by value to the series and the preview thread) followed by the
// identity of the profile the set came from. The enumerator names are also the keys of the
// values in a profile file.
//
// A value type without locks: every thread works on its own copy.
#pragma once

#include "engine/core/RZ_rawadjust.h"

#include <QString>

class QSettings;

// The value list, one row per value in enumerator order: X(enumerator).
#define RZ_RAWMODULE_FLOAT_VALUES(X)                                                           \
    X(eWHITEBALANCE_TEMPERATURE) X(eWHITEBALANCE_RED) X(eWHITEBALANCE_GREEN)                   \
    X(eWHITEBALANCE_BLUE) X(eDENOISE_QUALITY) X(eDENOISE_NOISE) X(eDENOISE_COLOR)              \
    X(eDENOISE_COLORCLOUDS) X(eDENOISE_BANDING) X(eDENOISE_SMOOTH) X(eDENOISE_HOTPIXEL)        \
    X(eDENOISE_SHARPEN) X(eCOLORBALANCE_CR) X(eCOLORBALANCE_MG) X(eCOLORBALANCE_YB)            \
    X(eCOLORBALANCE_WHITE) X(eCOLORBALANCE_WHITE_CR) X(eCOLORBALANCE_WHITE_MG)                 \
    X(eCOLORBALANCE_WHITE_YB) X(eCOLORBALANCE_BLACK) X(eCOLORBALANCE_BLACK_CR)                 \
    X(eCOLORBALANCE_BLACK_MG) X(eCOLORBALANCE_BLACK_YB) X(eEXPOSE_BRILLIANCE)                  \
    X(eEXPOSE_GAMMA) X(eEXPOSE_DYN_BRIGHTNESS) X(eEXPOSE_CONTRAST) X(eEXPOSE_SHADOWS)          \
    X(eEXPOSE_LIGHTS) X(eEXPOSE_BALANCE_SHADOWS) X(eEXPOSE_BALANCE_LIGHTS)                     \
    X(eEXPOSE_BLACKPOINT) X(eEXPOSE_WHITEPOINT) X(eDETAIL_CLARITY)                             \
    X(eDETAIL_CLARITY_SHADOWS) X(eDETAIL_CLARITY_MIDTONES) X(eDETAIL_CLARITY_LIGHTS)           \
    X(eDETAIL_MICRODETAIL) X(eDETAIL_MICRODETAIL_SHADOWS) X(eDETAIL_MICRODETAIL_MIDTONES)      \
    X(eDETAIL_MICRODETAIL_LIGHTS) X(eCOLOR_CA_GREEN) X(eCOLOR_CA_BLUE) X(eCOLOR_CA_RED)        \
    X(eCOLOR_ABERRATION) X(eCOLOR_DYNAMIC) X(eCOLOR_INTENSITY) X(eCOLOR_SHADOWS)               \
    X(eCOLOR_LIGHTS) X(ePALETTE_RED) X(ePALETTE_ORANGE) X(ePALETTE_YELLOW) X(ePALETTE_GREEN)   \
    X(ePALETTE_CYAN) X(ePALETTE_BLUE) X(ePALETTE_PURPLE) X(ePALETTE_MAGENTA)                   \
    X(eDISTORTION_VIGNETTE) X(eDISTORTION_LENS) X(eDISTORTION_ROTATE) X(eDISTORTION_VERTICAL)  \
    X(eDISTORTION_HORIZONTAL) X(eDISTORTION_ZOOM) X(eDISTORTION_TRAPEZH)                       \
    X(eDISTORTION_TRAPEZV) X(eDISTORTION_STRETCHV) X(eDISTORTION_STRETCHH)                     \
    X(eDISTORTION_ASPECT) X(eDISTORTION_SCROLLH) X(eDISTORTION_SCROLLV) X(eFX_FOG)             \
    X(eFX_HIGHLIGHTS) X(eFX_GAUSS_BLUR) X(eFX_AURA) X(eFX_SEPIA) X(eFX_GRAIN) X(eFX_ND_TOP)    \
    X(eFX_ND_BOTTOM) X(eFX_ND_LEFT) X(eFX_ND_RIGHT)

#define RZ_RAWMODULE_BOOL_VALUES(X) X(eDISTORTION_AUTOFIT) X(ePANORAMA_MODE)

struct SRawModuleData : RZ_RAWADJUST_DATA
{
#define RZ_RAWMODULE_ENUM(name) name,
    enum EValueFloat { RZ_RAWMODULE_FLOAT_VALUES(RZ_RAWMODULE_ENUM) eNUM_FLOAT_VALUES };
    enum EValueBool { RZ_RAWMODULE_BOOL_VALUES(RZ_RAWMODULE_ENUM) eNUM_BOOL_VALUES };
#undef RZ_RAWMODULE_ENUM

    // Group names of a profile file.
    static const char* const pcHEADER_SECTION;  // "Header"
    static const char* const pcPARAM_SECTION;   // "Param"

    QString strName;        // profile name
    QString strHash;        // integrity value of the profile's file name
    int iType = 0;          // profile type (0 camera, 1 user)
    int iVersionMajor = 1;  // format version
    int iVersionMinor = 0;

    SRawModuleData() { Clr(); }

    // Version 1.0, null name and hash, type 0, every value 0 and both switches off.
    void Clr();

    // Slot of a value, or null for a number outside its range.
    float* GetValuePtr(EValueFloat value);
    int32_t* GetValuePtr(EValueBool value);

    float GetValue(EValueFloat value) const { return Value(value); }
    void SetValue(EValueFloat value, float v) { RZ_RAWADJUST_DATA::SetValue(value, v); }
    bool GetValue(EValueBool value) const { return Switch(value); }
    void SetValue(EValueBool value, bool on) { SetSwitch(value, on); }

    // The enumerator's name; "___UNKNOWN___" outside the range.
    static QString GetValueName(EValueFloat value);
    static QString GetValueName(EValueBool value);

    // The engine part of the record (the 82 slots).
    const RZ_RAWADJUST_DATA& Engine() const { return *this; }

    // Copies the 82 slots of `other`; name, hash, type and version stay.
    void CopySettings(const SRawModuleData& other);
    // True when the 80 clamped values agree within Helper::MathIsEqualFlt and both
    // switches agree; the identity is not compared.
    bool AreSettingsEqual(const SRawModuleData& other) const;
    // Compares the identity only: major and minor version, name, hash and type.
    bool operator==(const SRawModuleData& other) const;
    bool operator!=(const SRawModuleData& other) const { return !(*this == other); }
    // The profile validity test against the hash expected for the file and the expected
    // type; each failure writes one line to standard output.
    bool IsValid(const QString& expectedHash, int expectedType) const;

    // Profile file writing and reading (rawadjustprofile.cpp): the header keys, then every
    // value that is active in the window's register; inactive values get no key and read
    // the defaults record's value.
    void Store(QSettings& settings) const;
    void Restore(const QSettings& settings, const SRawModuleData& defaults);
    // One value of the "Param" group (E: EValueFloat or EValueBool).
    template <typename E>
    void WriteToSettings(E value, QSettings& settings) const;
    template <typename E>
    void ReadFromSettings(E value, const QSettings& settings, const SRawModuleData& defaults);

    // One settings value with a fallback, converted.
    static bool ReadFromSettings(const QSettings& settings, const QString& key, bool fallback);
    static float ReadFromSettings(const QSettings& settings, const QString& key, float fallback);
};

template <>
void SRawModuleData::WriteToSettings<SRawModuleData::EValueFloat>(EValueFloat value,
                                                                  QSettings& settings) const;
template <>
void SRawModuleData::WriteToSettings<SRawModuleData::EValueBool>(EValueBool value,
                                                                 QSettings& settings) const;
template <>
void SRawModuleData::ReadFromSettings<SRawModuleData::EValueFloat>(EValueFloat value,
                                                                   const QSettings& settings,
                                                                   const SRawModuleData& defaults);
template <>
void SRawModuleData::ReadFromSettings<SRawModuleData::EValueBool>(EValueBool value,
                                                                  const QSettings& settings,
                                                                  const SRawModuleData& defaults);
