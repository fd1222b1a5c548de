/*
 * Holds one CSePa_PaintParam per mask slot plus a fallback. The constructor builds each record
 * from the record kind and slot that KindOf and SlotOf derive from its position, and from the
 * defaults of sDefaults. IndexOf maps a mask description to a position, and any invalid or
 * out-of-range mask goes to IDX_FALLBACK. Init and Clear cover positions 0..34 only, and saving
 * and loading visit only the positions whose slot the mask catalogue enables.
 */
#include "model/sepapaintparams.h"

#include "engine/paint/RZ_spbrush.h"
#include "model/sepabuffer.h"

#include <QSettings>

namespace {

using Desc = CSePa_MaskDescription;
using Set = CSePa_PaintParamSet;

// Arguments are slider percents; the setters divide and clamp them into 0..1. Ray casting and
// luminance picking start off for every record.
SSePa_PaintParamDefaults MakeDefaults(float size, float opacity, float edge, float softness, float tolerance)
{
    SSePa_PaintParamDefaults d;
    d.SetRayCastEnabled(false);
    d.SetPickLuminanceEnabled(false);
    d.SetBrushSizeRel(size);
    d.SetOpacityRel(opacity);
    d.SetEdgedetectRrel(edge);
    d.SetSoftnessRel(softness);
    d.SetToleranceRel(tolerance);
    return d;
}

// The record kind and slot index of position idx.
SSePa_ParamBase::EType KindOf(int idx)
{
    if (idx < Set::IDX_COMPOSITE)
        return SSePa_ParamBase::PB_PAINTPARAM_STANDARD;
    if (idx < Set::IDX_TEXTURE)
        return SSePa_ParamBase::PB_PAINTPARAM_COMPOSITE;
    if (idx < Set::IDX_3D)
        return SSePa_ParamBase::PB_PAINTPARAM_TEXTURE;
    if (idx == Set::IDX_3D)
        return SSePa_ParamBase::PB_PAINTPARAM_3D;
    return SSePa_ParamBase::PB_NONE;
}

// The position minus the start of its group: 20 gives texture slot 20 - 18 = 2, and 34 gives 0.
// The fallback gets unsigned -1, which GroupName writes as a group name without an index.
unsigned int SlotOf(int idx)
{
    if (idx < Set::IDX_COMPOSITE)
        return static_cast<unsigned int>(idx);
    if (idx < Set::IDX_TEXTURE)
        return static_cast<unsigned int>(idx - Set::IDX_COMPOSITE);
    if (idx < Set::IDX_3D)
        return static_cast<unsigned int>(idx - Set::IDX_TEXTURE);
    if (idx == Set::IDX_3D)
        return 0u;
    return static_cast<unsigned int>(-1);
}

}  // namespace

// The subtype constants are compared with the position itself, and standard positions 0..13 equal
// their slots.
SSePa_PaintParamDefaults CSePa_PaintParamSet::sDefaults(int idx)
{
    if (idx == Desc::SUBTYPE_REDEYES)
        return MakeDefaults(15.0f, 75.0f, 0.0f, 50.0f, 50.5f);
    if (idx == Desc::SUBTYPE_BEAUTY)
        return MakeDefaults(75.0f, 50.0f, 65.0f, 100.0f, 50.0f);
    if (idx >= IDX_COMPOSITE && idx < IDX_TEXTURE)
        return MakeDefaults(100.0f, 100.0f, 50.0f, 75.0f, 50.0f);
    return MakeDefaults(50.0f, 50.0f, 50.0f, 50.0f, 50.0f);
}

CSePa_PaintParamSet::CSePa_PaintParamSet()
{
    // NUM_RECORDS counts the fallback too, so 36 records are built.
    for (int i = 0; i < NUM_RECORDS; ++i)
        m_pRecords[static_cast<std::size_t>(i)] = std::make_unique<CSePa_PaintParam>(KindOf(i), SlotOf(i), sDefaults(i));
}

int CSePa_PaintParamSet::IndexOf(const CSePa_MaskDescription& mask)
{
    if (!mask.IsValid())
        return IDX_FALLBACK;
    const unsigned int slot = mask.SubTypeIdx();
    // Example: composite slot 2 gives 14 + 2 = 16, while composite slot 4 is past NUM_COMPOSITE
    // and gives IDX_FALLBACK.
    switch (mask.Type())
    {
    case Desc::TYPE_STANDARD:
        return slot < NUM_STANDARD ? static_cast<int>(slot) : IDX_FALLBACK;
    case Desc::TYPE_COMPOSITE:
        return slot < NUM_COMPOSITE ? IDX_COMPOSITE + static_cast<int>(slot) : IDX_FALLBACK;
    case Desc::TYPE_TEXTURE:
        return slot < NUM_TEXTURE ? IDX_TEXTURE + static_cast<int>(slot) : IDX_FALLBACK;
    case Desc::TYPE_3D:
        return slot == 0 ? IDX_3D : IDX_FALLBACK;
    default:
        return IDX_FALLBACK;
    }
}

CSePa_PaintParam* CSePa_PaintParamSet::GetPaintParam(const CSePa_MaskDescription& mask)
{
    const int idx = IndexOf(mask);
    // The fallback is reset on each fetch, so edits made through one invalid mask never reach the
    // next.
    if (idx == IDX_FALLBACK)
        Record(idx)->Reset();
    return Record(idx);
}

const CSePa_PaintParam* CSePa_PaintParamSet::GetPaintParam(const CSePa_MaskDescription& mask) const
{
    // Forwards to the non-const overload, so a const fetch also resets the fallback.
    return const_cast<CSePa_PaintParamSet*>(this)->GetPaintParam(mask);
}

void CSePa_PaintParamSet::Init(const Helper::SImageMetric& source)
{
    const bool valid = source.data != nullptr && source.size.width() > 0 && source.size.height() > 0;
    // x is the brush size the engine matches to the picture's size for a factor of 1.0. Each
    // record turns x into a brush size maximum of round(x * 1024) clamped to 2..1024, so the 0.5
    // default gives 512.
    const float x = valid ? RZ_UI_MatchSPBrushSizeToReferenceSize(source.size.width(), source.size.height(), 1.0f) : 0.5f;
    // Stops before IDX_FALLBACK, so the fallback never becomes initialised, and
    // CSePa_PaintParam::Save writes nothing for it.
    for (int i = 0; i < IDX_FALLBACK; ++i)
        Record(i)->Init(x);
}

void CSePa_PaintParamSet::Clear()
{
    for (int i = 0; i < IDX_FALLBACK; ++i)
        Record(i)->Reset();
}

template <class Visit>
void CSePa_PaintParamSet::ForEachEnabled(Visit visit)
{
    static const Desc::EType types[] = {Desc::TYPE_STANDARD, Desc::TYPE_COMPOSITE, Desc::TYPE_TEXTURE, Desc::TYPE_3D};
    for (int i = 0; i < IDX_FALLBACK; ++i)
    {
        // Picks the type for the catalogue check from the position's group (0..13 standard, 14..17
        // composite, 18..33 texture, 34 3D), and SlotOf gives the slot within that group.
        const int group = i < IDX_COMPOSITE ? 0 : i < IDX_TEXTURE ? 1 : i < IDX_3D ? 2 : 3;
        if (Desc::sIsEnabled(types[group], SlotOf(i)))
            visit(i);
    }
}

void CSePa_PaintParamSet::tSave(QSettings& settings) const
{
    SePa_Log(QStringLiteral("CSePa_PaintControls::tSave()"));
    // A record is written only once Init has initialised it.
    ForEachEnabled([&](int i) { Record(i)->Save(settings); });
}

void CSePa_PaintParamSet::tLoad(QSettings& settings, QPair<int, int>& version)
{
    SePa_Log(QStringLiteral("CSePa_PaintControls::tLoad()"));
    // Keys missing from the settings leave that record's current values in place.
    ForEachEnabled([&](int i) { Record(i)->Load(settings, version); });
}
