// The RAW adjustment record: the values the RAW adjustment window hands by value to the
// series when the user accepts it. 82 consecutive four-byte slots without gaps: 80
// relative values (floats, 0..1) and two switches (32-bit integers, 1 on, 0 off) at
// slots 70 (distortion auto-fit) and 81 (panorama mode). The slot meanings, accessors
// and the kernel chain that reads them arrive with the RAW adjustment work.
#pragma once

#include <cstdint>

#define RZ_RAWADJUST_SLOTS 82

union RZ_RAWADJUST_SLOT {
    float f;      // a relative value
    int32_t i;    // a switch
};

struct RZ_RAWADJUST_DATA {
    RZ_RAWADJUST_SLOT slot[RZ_RAWADJUST_SLOTS];
};

static_assert(sizeof(RZ_RAWADJUST_DATA) == 328, "the RAW adjustment record is 82 four-byte slots");
