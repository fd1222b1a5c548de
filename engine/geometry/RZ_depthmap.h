// The depth picture that every depth effect reads: RZ_Params::depthmap, depthmapwidth x
// depthmapheight pixels of three 16-bit channels (owned by the caller, only read here):
// green the depth 0..1 (nearest 0 .. farthest 1 as the preparation stretches it), red
// and blue the horizontal and vertical slope codes 0.5 + slope (0.5 flat). The effect's
// picture may be smaller than the depth picture (a preview): pixel (x, y) reads the depth
// pixel above and to the left of its scaled position, never interpolated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/RZ_types.h"

// True when the record carries a depth picture with pixels.
inline bool RZ_DepthPresent(const RZ_Params* p)
{
    return p != nullptr && p->depthmap != nullptr && p->depthmapwidth > 0 && p->depthmapheight > 0;
}

// The depth pixel of effect pixel (x, y) of a width x height picture: column
// (int)(x x depthmapwidth / width), row (int)(y x depthmapheight / height) in single
// precision, limited to the depth picture. Requires RZ_DepthPresent.
inline const uint16_t* RZ_DepthPixel(const RZ_Params* p, int x, int y, int width, int height)
{
    int c = (int)((float)x * (float)p->depthmapwidth / (float)width);
    int r = (int)((float)y * (float)p->depthmapheight / (float)height);
    c = c < 0 ? 0 : (c >= p->depthmapwidth ? p->depthmapwidth - 1 : c);
    r = r < 0 ? 0 : (r >= p->depthmapheight ? p->depthmapheight - 1 : r);
    return p->depthmap + ((size_t)r * (size_t)p->depthmapwidth + (size_t)c) * 3;
}
