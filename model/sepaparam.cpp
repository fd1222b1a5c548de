/*
 * Saves and restores the selective painter's parameter records in QSettings. Each record opens a
 * group named from its record kind, type and slot, writes or reads keys named after its fields,
 * and then closes the group. Mask records keep slider values as relative 0..1 numbers, which the
 * accessors map into each field's MIN..MAX range. Buffer records hold occupancy, activity,
 * intensity and a layer effect, and can read version-1 data from the older group. Paint records
 * keep the user's slider values apart from the internal ranges that Init sets up. A read whose key
 * is missing or does not convert returns the current value.
 */
#include "model/sepaparam.h"

#include "kit/helpermath.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <cstdio>

namespace {

const char* KindWord(SSePa_ParamBase::EType type)
{
    // Maps each range of record types to its settings word. Any other type gives nullptr, and
    // OpenGroup then refuses to open a group.
    if (type >= SSePa_ParamBase::PB_TYPE_STANDARD && type <= SSePa_ParamBase::PB_TYPE_3D)
        return "Type";
    if (type >= SSePa_ParamBase::PB_PAINTPARAM_STANDARD && type <= SSePa_ParamBase::PB_PAINTPARAM_3D)
        return "PaintParam";
    if (type >= SSePa_ParamBase::PB_MASK_STANDARD && type <= SSePa_ParamBase::PB_MASK_3D)
        return "Mask";
    if (type == SSePa_ParamBase::PB_IMAGE_COMPOSITE)
        return "Image";
    return nullptr;
}

const char* TypeWord(SSePa_ParamBase::EType type)
{
    static const char* const words[] = {"Standard", "Composite", "Texture", "3D"};
    if (type == SSePa_ParamBase::PB_IMAGE_COMPOSITE)
        return "Composite";
    // The word is picked by (type - 1) mod 4, so within each kind the four types must follow in
    // standard, composite, texture, 3D order. For example, a type of value 6 gives index 1,
    // "Composite". PB_IMAGE_COMPOSITE does not follow this pattern, so it is handled first.
    return words[(static_cast<int>(type) - 1) % 4];
}

// Relative values travel as the settings library's single-precision float.
void WriteFloat(QSettings& settings, const char* key, float value)
{
    settings.setValue(QLatin1String(key), QVariant::fromValue<float>(value));
}

float ReadFloat(const QSettings& settings, const char* key, float fallback)
{
    const QVariant v = settings.value(QLatin1String(key));
    // A missing key or a value that does not convert to float keeps the fallback.
    if (!v.isValid())
        return fallback;
    bool ok = false;
    const float f = v.toFloat(&ok);
    return ok ? f : fallback;
}

bool ReadBool(const QSettings& settings, const char* key, bool fallback)
{
    // No conversion check here: a present value that is not boolean converts by QVariant's rules
    // instead of falling back.
    return settings.value(QLatin1String(key), fallback).toBool();
}

int ReadInt(const QSettings& settings, const char* key, int fallback)
{
    bool ok = false;
    const int v = settings.value(QLatin1String(key), fallback).toInt(&ok);
    return ok ? v : fallback;
}

float Clamp01(float v) { return Helper::MathClamp(v, 0.0f, 1.0f); }

}  // namespace

// ---- SSePa_ParamBase ------------------------------------------------------------------

QString SSePa_ParamBase::GroupName(const QString& kind, const QString& type) const
{
    // The index is written as two decimal digits, so a texture paint record with slot 2 gives
    // "PaintParam_Texture_02". An index of unsigned -1 leaves out the third part.
    if (m_uiIndex == static_cast<unsigned int>(-1))
        return QStringLiteral("%1_%2").arg(kind, type);
    return QStringLiteral("%1_%2_%3").arg(kind, type).arg(m_uiIndex, 2, 10, QLatin1Char('0'));
}

bool SSePa_ParamBase::OpenGroup(QSettings& settings, EType type) const
{
    // A type given by the caller overrides the record's own type; the version-1 conversion uses
    // this to read from another group.
    const EType kind = type == PB_NONE ? m_eType : type;
    const char* word = KindWord(kind);
    if (!word)
        return false;
    // Each successful open must be matched by CloseGroup. Callers close only when this returned
    // true.
    settings.beginGroup(GroupName(QLatin1String(word), QLatin1String(TypeWord(kind))));
    return true;
}

void SSePa_ParamBase::CloseGroup(QSettings& settings) const { settings.endGroup(); }

// ---- SSePa_MaskParam ------------------------------------------------------------------

SSePa_MaskParam::SSePa_MaskParam(EType type, unsigned int index) : SSePa_ParamBase(type, index) { Reset(); }

void SSePa_MaskParam::Reset()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

void SSePa_MaskParam::SetParamDefaults()
{
// Each relative field gets the relative position of its default within its MIN..MAX range.
#define SEPA_DEFAULT(P, F, A, C, MIN, MAX, DEF) f##P##_##F##Rel = sf##P##_Default##F##Rel();
    SEPA_COM_FIELDS(SEPA_DEFAULT)
    iTXT_TextureQuality = 0;
    SEPA_TXT_FIELDS(SEPA_DEFAULT)
#undef SEPA_DEFAULT
}

// A() maps the stored relative value into MIN..MAX with MathLerp. The default relative value
// places DEF within the same range with MathPos.
#define SEPA_ACCESSORS(P, F, A, C, MIN, MAX, DEF)                                         \
    float SSePa_MaskParam::A() const                                                      \
    {                                                                                     \
        return Helper::MathLerp(f##P##_##C##_MIN, f##P##_##C##_MAX, f##P##_##F##Rel);     \
    }                                                                                     \
    float SSePa_MaskParam::sf##P##_Default##F##Rel()                                      \
    {                                                                                     \
        return Helper::MathPos(f##P##_##C##_MIN, f##P##_##C##_MAX, f##P##_##C##_DEF);     \
    }
SEPA_COM_FIELDS(SEPA_ACCESSORS)
SEPA_TXT_FIELDS(SEPA_ACCESSORS)
#undef SEPA_ACCESSORS

bool SSePa_MaskParam::AreParamModified(const SSePa_MaskParam& other) const
{
    // "!(a == b)" so that a NaN on either side counts as modified.
#define SEPA_DIFFERS(P, F, A, C, MIN, MAX, DEF) \
    if (!(f##P##_##F##Rel == other.f##P##_##F##Rel)) \
        return true;
    // Composite fields are compared first, then texture fields. The first difference returns true,
    // and texture quality is compared last.
    SEPA_COM_FIELDS(SEPA_DIFFERS)
    SEPA_TXT_FIELDS(SEPA_DIFFERS)
#undef SEPA_DIFFERS
    return iTXT_TextureQuality != other.iTXT_TextureQuality;
}

void SSePa_MaskParam::Load(QSettings& settings, QPair<int, int>& /*version*/)
{
    // Resets first, so a record whose group cannot be opened ends at its defaults. The fields of
    // the other type also stay at their defaults.
    Reset();
    if (!OpenGroup(settings))
        return;
#define SEPA_READ(P, F, A, C, MIN, MAX, DEF) \
    f##P##_##F##Rel = ReadFloat(settings, "f" #P "_" #F "Rel", f##P##_##F##Rel);
    // Only composite and texture types read fields; every other type keeps what Reset gave it.
    if (m_eType == PB_TYPE_COMPOSITE)
    {
        strCOM_ImagePath = settings.value(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath).toString();
        bCOM_Tiling = ReadBool(settings, "bCOM_Tiling", bCOM_Tiling);
        bCOM_AutoAspect = ReadBool(settings, "bCOM_AutoAspect", bCOM_AutoAspect);
        iCOM_OriginalWidth = ReadInt(settings, "iCOM_OriginalWidth", iCOM_OriginalWidth);
        iCOM_OriginalHeight = ReadInt(settings, "iCOM_OriginalHeight", iCOM_OriginalHeight);
        SEPA_COM_FIELDS(SEPA_READ)
    }
    else if (m_eType == PB_TYPE_TEXTURE)
    {
        iTXT_TextureIdx = ReadInt(settings, "iTXT_TextureIdx", iTXT_TextureIdx);
        iTXT_TextureQuality = ReadInt(settings, "iTXT_TextureQuality", iTXT_TextureQuality);
        SEPA_TXT_FIELDS(SEPA_READ)
    }
#undef SEPA_READ
    CloseGroup(settings);
}

void SSePa_MaskParam::Save(QSettings& settings) const
{
    // Unlike Load this does not reset. When the group cannot be opened, nothing is written.
    if (!OpenGroup(settings))
        return;
#define SEPA_WRITE(P, F, A, C, MIN, MAX, DEF) WriteFloat(settings, "f" #P "_" #F "Rel", f##P##_##F##Rel);
    if (m_eType == PB_TYPE_COMPOSITE)
    {
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        SEPA_COM_FIELDS(SEPA_WRITE)
    }
    else if (m_eType == PB_TYPE_TEXTURE)
    {
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        settings.setValue(QStringLiteral("iTXT_TextureQuality"), iTXT_TextureQuality);
        SEPA_TXT_FIELDS(SEPA_WRITE)
    }
#undef SEPA_WRITE
    CloseGroup(settings);
}

// ---- Buffer records -------------------------------------------------------------------

SSePa_BufferParam::SSePa_BufferParam(EType type, unsigned int index) : SSePa_ParamBase(type, index)
{
    // The mask-buffer constructor then runs its own Reset, which calls this one again.
    SSePa_BufferParam::Reset();
}

void SSePa_BufferParam::Reset() { bOccupied = false; }

void SSePa_BufferParam::SaveData(QSettings& settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings& settings, QPair<int, int>& /*version*/)
{
    bOccupied = ReadBool(settings, "bOccupied", bOccupied);
}

void SSePa_BufferParam::Load(QSettings& settings, QPair<int, int>& version)
{
    // Resets before reading, so keys missing from the group leave defaults.
    Reset();
    if (!OpenGroup(settings))
        return;
    LoadData(settings, version);
    CloseGroup(settings);
}

void SSePa_BufferParam::Save(QSettings& settings) const
{
    if (!OpenGroup(settings))
        return;
    SaveData(settings);
    CloseGroup(settings);
}

SSePa_MaskBufferParam::SSePa_MaskBufferParam(EType type, unsigned int index) : SSePa_BufferParam(type, index)
{
    SSePa_MaskBufferParam::Reset();
}

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    fIntensityRel = sDefaultIntensityRel();
    iLayerFX = 0;
}

void SSePa_MaskBufferParam::SaveData(QSettings& settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    WriteFloat(settings, "fIntensityRel", fIntensityRel);
    settings.setValue(QStringLiteral("iLayerFX"), iLayerFX);
}

void SSePa_MaskBufferParam::LoadData(QSettings& settings, QPair<int, int>& version)
{
    SSePa_BufferParam::LoadData(settings, version);
    // Version-1 data of standard, composite and texture mask buffers kept these values in the
    // matching type record's group. Occupancy has already been read from the record's own group.
    const bool convert = version.first == 1 &&
                         (m_eType == PB_MASK_STANDARD || m_eType == PB_MASK_COMPOSITE || m_eType == PB_MASK_TEXTURE);
    if (convert)
    {
        std::printf("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...\n");
        std::fflush(stdout);
        CloseGroup(settings);
        // Shifts the type by the same offset from one range to the other, for example
        // PB_MASK_TEXTURE to PB_TYPE_TEXTURE. Both ranges must list their types in the same order.
        OpenGroup(settings, static_cast<EType>(m_eType - PB_MASK_STANDARD + PB_TYPE_STANDARD));
    }
    bActive = ReadBool(settings, "bActive", bActive);
    fIntensityRel = ReadFloat(settings, "fIntensityRel", fIntensityRel);
    iLayerFX = ReadInt(settings, "iLayerFX", iLayerFX);
    if (convert)
    {
        // Reopens the record's own group, so the caller's CloseGroup closes a group this code
        // opened.
        CloseGroup(settings);
        OpenGroup(settings);
    }
}

float SSePa_MaskBufferParam::Intensity() const
{
    // Maps the stored relative intensity into fINTENSITY_MIN..fINTENSITY_MAX.
    return Helper::MathLerp(fINTENSITY_MIN, fINTENSITY_MAX, fIntensityRel);
}

float SSePa_MaskBufferParam::sDefaultIntensityRel()
{
    return Helper::MathPos(fINTENSITY_MIN, fINTENSITY_MAX, fINTENSITY_DEF);
}

// ---- Paint records --------------------------------------------------------------------

void SSePa_PaintParamDefaults::SetToleranceRel(float percent) { m_fToleranceRel = Clamp01(percent / 100.0f); }
// The defaults setters divide the percent by 100 and clamp, so a tolerance of 50.5 becomes 0.505.
void SSePa_PaintParamDefaults::SetSoftnessRel(float percent) { m_fSoftnessRel = Clamp01(percent / 100.0f); }
void SSePa_PaintParamDefaults::SetEdgedetectRrel(float percent) { m_fEdgeDetectRel = Clamp01(percent / 100.0f); }
void SSePa_PaintParamDefaults::SetOpacityRel(float percent) { m_fOpacityRel = Clamp01(percent / 100.0f); }
// The brush size maps percent / 99 - 0.01, clamped. For example, 50 gives about 0.495, 15 gives
// about 0.142, and 100 gives about 1.0001, which is clamped to 1.
void SSePa_PaintParamDefaults::SetBrushSizeRel(float percent) { m_fBrushSizeRel = Clamp01(percent / 99.0f - 0.01f); }

void CSePa_PaintParam::SInternalParam::Init(float x)
{
    Reset();
    // Sets the brush size range to 2..round(x * 1024), with the maximum clamped to 2..1024. For
    // example, x = 0.5 gives 2..512, and x = 0.001 rounds to 1, so the maximum is raised to 2.
    m_BrushSize.Set(2, Helper::MathClamp(Helper::MathRound(x * 1024.0f), 2, 1024));
    m_bInitialised = true;
}

void CSePa_PaintParam::SUserParam::Load(QSettings& settings, QPair<int, int>& /*version*/)
{
    // Values read here are kept as they are; a missing key leaves the current value.
    m_bRayCastEnabled = ReadBool(settings, "m_bRayCastEnabled", m_bRayCastEnabled);
    m_bPickLuminanceEnabled = ReadBool(settings, "m_bPickLuminanceEnabled", m_bPickLuminanceEnabled);
    m_fBrushSizeRel = ReadFloat(settings, "m_fBrushSizeRel", m_fBrushSizeRel);
    m_fOpacityRel = ReadFloat(settings, "m_fOpacityRel", m_fOpacityRel);
    m_fEdgeDetectRel = ReadFloat(settings, "m_fEdgeDetectRel", m_fEdgeDetectRel);
    m_fSoftnessRel = ReadFloat(settings, "m_fSoftnessRel", m_fSoftnessRel);
    m_fToleranceRel = ReadFloat(settings, "m_fToleranceRel", m_fToleranceRel);
}

void CSePa_PaintParam::SUserParam::Save(QSettings& settings) const
{
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_bPickLuminanceEnabled"), m_bPickLuminanceEnabled);
    WriteFloat(settings, "m_fBrushSizeRel", m_fBrushSizeRel);
    WriteFloat(settings, "m_fOpacityRel", m_fOpacityRel);
    WriteFloat(settings, "m_fEdgeDetectRel", m_fEdgeDetectRel);
    WriteFloat(settings, "m_fSoftnessRel", m_fSoftnessRel);
    WriteFloat(settings, "m_fToleranceRel", m_fToleranceRel);
}

CSePa_PaintParam::CSePa_PaintParam(EType type, unsigned int index, const SSePa_PaintParamDefaults& defaults)
    : SSePa_ParamBase(type, index)
{
    m_User.SetDefaults(defaults);
    Reset();
}

void CSePa_PaintParam::Reset()
{
    m_Internal.Reset();
    m_User.Reset();
}

void CSePa_PaintParam::Init(float x)
{
    m_Internal.Init(x);
    std::printf("CSePa_PaintParam::Init() -> Brush size: %d - %d\n", m_Internal.m_BrushSize.min,
                m_Internal.m_BrushSize.max);
    std::fflush(stdout);
}

void CSePa_PaintParam::SetToleranceRel(float rel) { m_User.m_fToleranceRel = Clamp01(rel); }
void CSePa_PaintParam::SetSoftnessRel(float rel) { m_User.m_fSoftnessRel = Clamp01(rel); }
void CSePa_PaintParam::SetEdgeDetectRel(float rel) { m_User.m_fEdgeDetectRel = Clamp01(rel); }
void CSePa_PaintParam::SetOpacityRel(float rel) { m_User.m_fOpacityRel = Clamp01(rel); }

void CSePa_PaintParam::SetBrushSizeRel(float rel)
{
    std::printf("CSePa_PaintParam::SetBrushSizeRel() -> %g\n", static_cast<double>(rel));
    std::fflush(stdout);
    m_User.m_fBrushSizeRel = Clamp01(rel);
}

int CSePa_PaintParam::GetBrushSize() const
{
    // Maps the relative size into the brush size range. With 2..512 and a relative size of 0.495,
    // this gives about 2 + 0.495 * 510 ≈ 254.
    return Helper::MathLerp(m_Internal.m_BrushSize.min, m_Internal.m_BrushSize.max, m_User.m_fBrushSizeRel);
}

CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    // Brush type 1 means ray casting and 2 otherwise. Pick mode 2 means luminance and 1 otherwise.
    p.iBrushType = m_User.m_bRayCastEnabled ? 1 : 2;
    p.iBrushSize = GetBrushSize();
    p.iPickMode = m_User.m_bPickLuminanceEnabled ? 2 : 1;
    // The brush size as a fraction of 1024, clamped: 256 gives 0.25.
    p.fBrushFraction = Clamp01(static_cast<float>(GetBrushSize()) / 1024.0f);
    p.fOpacity = Helper::MathLerp(m_Internal.m_Opacity.min, m_Internal.m_Opacity.max, m_User.m_fOpacityRel);
    p.fEdgeDetect = Helper::MathLerp(m_Internal.m_EdgeDetect.min, m_Internal.m_EdgeDetect.max, m_User.m_fEdgeDetectRel);
    p.fSoftness = Helper::MathLerp(m_Internal.m_Softness.min, m_Internal.m_Softness.max, m_User.m_fSoftnessRel);
    p.fTolerance = Helper::MathLerp(m_Internal.m_Tolerance.min, m_Internal.m_Tolerance.max, m_User.m_fToleranceRel);
    return p;
}

void CSePa_PaintParam::Load(QSettings& settings, QPair<int, int>& version)
{
    // There is no reset here, so keys missing from the group keep the record's current user
    // values.
    if (!OpenGroup(settings))
        return;
    m_User.Load(settings, version);
    CloseGroup(settings);
}

void CSePa_PaintParam::Save(QSettings& settings) const
{
    // Records not yet initialised by Init write nothing. This covers the fallback, and every
    // record before the picture is set.
    if (!m_Internal.m_bInitialised || !OpenGroup(settings))
        return;
    m_User.Save(settings);
    CloseGroup(settings);
}
