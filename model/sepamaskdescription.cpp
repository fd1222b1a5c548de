/*
 * Builds the mask catalogue once, on first use, from a function-local static, then answers slot
 * and sub-type questions from it. Standard masks need no list lookup: their slot number is their
 * sub-type value. Composite masks map slots through their list. The enabled list is each type's
 * list cut to that type's slot count. Texture and 3D lists are empty, so none of their slots is
 * ever enabled.
 */
#include "model/sepamaskdescription.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace {

using ESubType = CSePa_MaskDescription::ESubType;
using EType = CSePa_MaskDescription::EType;

// The four sub-type lists and the enabled values, built once on first use.
struct SCatalogue
{
    std::vector<ESubType> standard;
    std::vector<ESubType> composite;
    std::vector<ESubType> texture;
    std::vector<ESubType> threeD;
    // Each type's first sMaxSubTypes entries, joined; sIsEnabled searches it for the sub-type
    // alone.
    std::vector<ESubType> enabled;

    SCatalogue()
    {
        // Sub-types 5, 6, 7, 12 and 13 are left out, so those standard slots exist but are never
        // enabled.
        for (int v : {0, 1, 2, 3, 4, 8, 9, 10, 11})
            standard.push_back(static_cast<ESubType>(v));
        for (int v : {100, 101, 102, 103})
            composite.push_back(static_cast<ESubType>(v));
        // The cap keeps 9 of 14 standard and 4 of 4 composite entries; the empty texture and 3D
        // lists add nothing.
        const std::vector<ESubType>* lists[] = {&standard, &composite, &texture, &threeD};
        for (int t = 0; t < 4; ++t)
        {
            const std::size_t n = std::min<std::size_t>(
                lists[t]->size(), static_cast<std::size_t>(CSePa_MaskDescription::sMaxSubTypes(static_cast<EType>(t))));
            enabled.insert(enabled.end(), lists[t]->begin(), lists[t]->begin() + static_cast<std::ptrdiff_t>(n));
        }
    }

    const std::vector<ESubType>* List(EType type) const
    {
        switch (type)
        {
        case CSePa_MaskDescription::TYPE_STANDARD: return &standard;
        case CSePa_MaskDescription::TYPE_COMPOSITE: return &composite;
        case CSePa_MaskDescription::TYPE_TEXTURE: return &texture;
        case CSePa_MaskDescription::TYPE_3D: return &threeD;
        // A type outside 0..3 gives null, which every caller treats as having no slots.
        default: return nullptr;
        }
    }
};

const SCatalogue& Catalogue()
{
    // Initialised on the first call; the lists never change afterwards.
    static const SCatalogue catalogue;
    return catalogue;
}

}  // namespace

int CSePa_MaskDescription::sMaxSubTypes(EType type)
{
    switch (type)
    {
    case TYPE_STANDARD: return 14;
    case TYPE_COMPOSITE: return 4;
    case TYPE_TEXTURE: return 16;
    case TYPE_3D: return 1;
    default: return 0;
    }
}

CSePa_MaskDescription::ESubType CSePa_MaskDescription::sSubType(EType type, unsigned int idx)
{
    // The list is bypassed here, so slot 5 answers SUBTYPE_HUESHIFT even though that mask is not
    // enabled.
    if (type == TYPE_STANDARD)
        return idx < 14u ? static_cast<ESubType>(idx) : SUBTYPE_NONE;
    const std::vector<ESubType>* list = Catalogue().List(type);
    if (!list || idx >= list->size())
        return SUBTYPE_NONE;
    return (*list)[idx];
}

unsigned int CSePa_MaskDescription::sSubTypeIdx(EType type, ESubType subType)
{
    // -1 as unsigned is the largest unsigned value, which is above every slot count, so IsValid
    // fails for it.
    if (type == TYPE_STANDARD)
        return (subType >= 0 && subType <= 13) ? static_cast<unsigned int>(subType) : static_cast<unsigned int>(-1);
    const std::vector<ESubType>* list = Catalogue().List(type);
    if (!list)
        return static_cast<unsigned int>(-1);
    const auto it = std::find(list->begin(), list->end(), subType);
    return it == list->end() ? static_cast<unsigned int>(-1) : static_cast<unsigned int>(it - list->begin());
}

bool CSePa_MaskDescription::sIsEnabled(EType type, ESubType subType)
{
    const std::vector<ESubType>& enabled = Catalogue().enabled;
    // The type is only range-checked; membership is tested on the sub-type value alone.
    if (type >= TYPE_STANDARD && type <= TYPE_3D &&
        std::find(enabled.begin(), enabled.end(), subType) != enabled.end())
        return true;
    std::printf("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %d / %d\n", static_cast<int>(type),
                static_cast<int>(subType));
    std::fflush(stdout);
    return false;
}

int CSePa_MaskDescription::sNumEnabled(EType type)
{
    int count = 0;
    // Standard counts 9 of its 14 slots; texture counts 0 and prints 16 refusals.
    for (int idx = 0; idx < sMaxSubTypes(type); ++idx)
        if (sIsEnabled(type, static_cast<unsigned int>(idx)))
            ++count;
    return count;
}

bool CSePa_MaskDescription::Set(EType type, ESubType subType)
{
    // Reset comes first, so a refused call leaves the description invalid rather than holding its
    // old value.
    Reset();
    if (!sIsEnabled(type, subType))
        return false;
    m_eType = type;
    m_eSubType = subType;
    return true;
}

bool CSePa_MaskDescription::IsValid() const
{
    // std::max turns the count of 0 for TYPE_INVALID into a bound that no slot can pass.
    return m_eType != TYPE_INVALID && m_eSubType != SUBTYPE_NONE &&
           SubTypeIdx() < static_cast<unsigned int>(std::max(0, MaxSubTypes()));
}

int CSePa_MaskDescription::NumSubTypes() const
{
    const std::vector<ESubType>* list = Catalogue().List(m_eType);
    return list ? static_cast<int>(list->size()) : 0;
}
