// Generated textures of the texture overlay tests, put straight into registry slots.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/RZ_memory.h"
#include "core/RZ_types.h"

namespace overlaytest {

using Driver = int (*)(unsigned, unsigned, unsigned short*, unsigned short*, unsigned, unsigned,
                       RZ_Params*);

// A tw x th 8-bit RGB texture in registry slot s for the object's lifetime (freed at the
// end): red rises along x, green along y, blue a checker of 4-texel squares (200 and 40);
// fn, when given, may then change each texel. `texels` keeps a copy for references.
struct SlotTexture {
    int slot, w, h;
    std::vector<uint8_t> texels;
    SlotTexture(int s, int tw, int th, const std::function<void(int, int, uint8_t*)>& fn = {})
        : slot(s), w(tw), h(th), texels((size_t)tw * th * 3)
    {
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                uint8_t* p = &texels[((size_t)y * tw + x) * 3];
                p[0] = (uint8_t)(x * 255 / (tw - 1));
                p[1] = (uint8_t)(y * 255 / (th - 1));
                p[2] = (uint8_t)(((x / 4 + y / 4) & 1) ? 200 : 40);
                if (fn)
                    fn(x, y, p);
            }
        RZ_UI_AllocTextureData(slot, tw, th, 3, 0);
        std::copy(texels.begin(), texels.end(), static_cast<uint8_t*>(RZ_UI_GetTexturePointer(slot)));
    }
    ~SlotTexture() { RZ_UI_FreeTextureData(slot); }
    SlotTexture(const SlotTexture&) = delete;
    SlotTexture& operator=(const SlotTexture&) = delete;
    const void* data() const { return RZ_UI_GetTexturePointer(slot); }
};

}  // namespace overlaytest
