/*
 * Implements the non-template parts of SRawModuleData: reset, slot access through the engine's
 * slot mapping, enumerator names, copying and comparing settings, the profile identity check and
 * two typed settings reads. The name tables come from the same X-macro lists as the enums, so a
 * value's enumerator, index and profile key name stay in step. The asserts tie that list to the
 * engine's count and numbering.
 */
#include "model/rawadjustdata.h"

#include "kit/helpermath.h"

#include <QSettings>
#include <QVariant>

#include <cstdio>

const char* const SRawModuleData::pcHEADER_SECTION = "Header";
const char* const SRawModuleData::pcPARAM_SECTION = "Param";

namespace {

// Turns X(eFX_FOG) into the string "eFX_FOG" followed by a comma.
#define RZ_RAWMODULE_NAME(name) #name,
const char* const kFloatNames[] = {RZ_RAWMODULE_FLOAT_VALUES(RZ_RAWMODULE_NAME)};
const char* const kBoolNames[] = {RZ_RAWMODULE_BOOL_VALUES(RZ_RAWMODULE_NAME)};
#undef RZ_RAWMODULE_NAME

// A float value added to or removed from the list without the engine count changing stops the
// build here; the switch list is not checked.
static_assert(sizeof(kFloatNames) / sizeof(kFloatNames[0]) == RZ_RAWADJUST_VALUES,
              "one name per relative value");
static_assert((int)SRawModuleData::eFX_ND_RIGHT == (int)RZ_RAWVALUE_FX_ND_RIGHT &&
                  (int)SRawModuleData::eFX_SEPIA == (int)RZ_RAWVALUE_FX_SEPIA,
              "the model's and the engine's value numbers agree");

}  // namespace

void SRawModuleData::Clr()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    // Null name and hash, which IsValid treats as empty.
    strName = QString();
    strHash = QString();
    iType = 0;
    for (int v = 0; v < eNUM_FLOAT_VALUES; ++v)
        SetValue(static_cast<EValueFloat>(v), 0.0f);
    SetValue(eDISTORTION_AUTOFIT, false);
    SetValue(ePANORAMA_MODE, false);
}

float* SRawModuleData::GetValuePtr(EValueFloat value)
{
    // A negative slot from the engine's mapping means the number has none; null is returned
    // instead of indexing slot[-1].
    const int s = RZ_RawAdjustValueSlot(value);
    return s < 0 ? nullptr : &slot[s].f;
}

int32_t* SRawModuleData::GetValuePtr(EValueBool value)
{
    const int s = RZ_RawAdjustSwitchSlot(value);
    return s < 0 ? nullptr : &slot[s].i;
}

QString SRawModuleData::GetValueName(EValueFloat value)
{
    if ((int)value < 0 || (int)value >= eNUM_FLOAT_VALUES)
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return QString::fromLatin1(kFloatNames[value]);
}

QString SRawModuleData::GetValueName(EValueBool value)
{
    if ((int)value < 0 || (int)value >= eNUM_BOOL_VALUES)
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return QString::fromLatin1(kBoolNames[value]);
}

void SRawModuleData::CopySettings(const SRawModuleData& other)
{
    // Assigns only the RZ_RAWADJUST_DATA base subobject, which is why the identity fields here are
    // untouched.
    static_cast<RZ_RAWADJUST_DATA&>(*this) = other.Engine();
}

bool SRawModuleData::AreSettingsEqual(const SRawModuleData& other) const
{
    // Floats are compared with tolerance and switches exactly; the first difference ends the test.
    for (int v = 0; v < eNUM_FLOAT_VALUES; ++v) {
        const EValueFloat e = static_cast<EValueFloat>(v);
        if (!Helper::MathIsEqualFlt(GetValue(e), other.GetValue(e)))
            return false;
    }
    for (int b = 0; b < eNUM_BOOL_VALUES; ++b) {
        const EValueBool e = static_cast<EValueBool>(b);
        if (GetValue(e) != other.GetValue(e))
            return false;
    }
    return true;
}

bool SRawModuleData::operator==(const SRawModuleData& other) const
{
    return iVersionMajor == other.iVersionMajor && iVersionMinor == other.iVersionMinor &&
           strName == other.strName && strHash == other.strHash && iType == other.iType;
}

bool SRawModuleData::IsValid(const QString& expectedHash, int expectedType) const
{
    // Only the first failure is reported, in the order empty name or hash, type, hash, then major
    // version. A profile with both a wrong type and a wrong hash prints only the type line.
    if (strName.isEmpty() || strHash.isEmpty()) {
        std::printf("strName isn't valid: %s\n", strName.toLatin1().constData());
    } else if (iType != expectedType) {
        std::printf("iType isn't valid: %d - Expected: %d\n", iType, expectedType);
    } else if (strHash == expectedHash) {
        if (iVersionMajor > 0)
            return true;
        std::printf("iVersionMajor isn't valid: %d\n", iVersionMajor);
    } else {
        std::printf("strHash isn't valid: %s\n", strHash.toLatin1().constData());
    }
    // Reached only on failure; the success path returns without flushing.
    std::fflush(stdout);
    return false;
}

bool SRawModuleData::ReadFromSettings(const QSettings& settings, const QString& key, bool fallback)
{
    // An absent key yields the fallback wrapped as a QVariant, so it comes back unchanged.
    return settings.value(key, QVariant(fallback)).toBool();
}

float SRawModuleData::ReadFromSettings(const QSettings& settings, const QString& key, float fallback)
{
    // Profiles hold plain decimal text; Qt's own float variant is read as well. A text
    // that is no number reads as 0.
    return settings.value(key, QVariant(fallback)).toFloat();
}
