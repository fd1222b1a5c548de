// Shared openings of the painterly drivers (see RZ_painterlybegin.h).
#include "painterly/RZ_painterlybegin.h"

#include "core/RZ_memory.h"

// Returns the slot's texture only when it exists, is at least minWidth x minHeight, and has 6-byte
// items (three 16-bit channels). Otherwise it returns nullptr.
const uint16_t* RZ_PainterlySheet(int slot, int minWidth, int minHeight)
{
    const void* sheet = RZ_UI_GetTexturePointer(slot);
    if (sheet == nullptr || RZ_UI_GetTextureSizeX(slot) < minWidth || RZ_UI_GetTextureSizeY(slot) < minHeight ||
        RZ_UI_GetTextureItemsize(slot) != 6)
        return nullptr;
    return static_cast<const uint16_t*>(sheet);
}
