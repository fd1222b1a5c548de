// Small pieces shared by the fusion files (internal).
#pragma once

#include <cstdint>

#include "frame/RZ_lutpasses.h"

// Step of the fusion's curve input: u = t x 5 x 2^-28 - 5 for a channel sum t in 2^29 units
// (about 1.8626e-8; exact in single precision).
#define RZ_FUSION_U_STEP (5.0f / 268435456.0f)

// Integer weight of one participant at one pixel: the automatic weight plus twice the
// shaped manual weight, at least 32.
inline int32_t RZ_FusionWeight(unsigned short weight, short manual)
{
    const int32_t v = (int32_t)weight + 2 * (int32_t)RZ_mwtemp_table[(int)manual + 32768];
    return v <= 31 ? 32 : v;
}

// The manual-weight bonus 2 x RZ_mwtemp_table[manual + 32768].
inline int32_t RZ_FusionBonus(short manual)
{
    return 2 * (int32_t)RZ_mwtemp_table[(int)manual + 32768];
}
