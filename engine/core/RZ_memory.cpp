// Texture registry and scratch buffer.
#include "core/RZ_memory.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Static storage starts this table null before any code runs, so the registry reads as empty even
// before start-up has called RZ_UI_InitTexturesData.
void* RZ_texturePointer[RZ_TEXTURE_SLOTS] = {};
// No initializer here: static storage gives 0, and s_texturesEmptyAtStart below sets each width
// and height to -1 during this file's dynamic initialization.
int RZ_textureSizeX[RZ_TEXTURE_SLOTS];
int RZ_textureSizeY[RZ_TEXTURE_SLOTS];
int RZ_textureTyp[RZ_TEXTURE_SLOTS] = {};
int RZ_textureItemsize[RZ_TEXTURE_SLOTS] = {};
int RZ_textureNeeded[RZ_TEXTURE_SLOTS] = {};
int RZ_TextureOverrideIndexMode = -1;

void* RZ_buffer = nullptr;
uint64_t RZ_buffer_size = 0;

namespace {

// Every public accessor guards its index with this check, so a slot outside 0..RZ_TEXTURE_SLOTS-1
// is never indexed.
inline bool validSlot(int slot) { return slot >= 0 && slot < RZ_TEXTURE_SLOTS; }

// The table reads as empty (sizes -1) even before the engine start-up runs.
const bool s_texturesEmptyAtStart = (RZ_UI_InitTexturesData(), true);

}  // namespace

// ---------------------------------------------------------------------------
// Texture registry
// ---------------------------------------------------------------------------

void RZ_UI_InitTexturesData() {
    for (int i = 0; i < RZ_TEXTURE_SLOTS; ++i) {
        RZ_texturePointer[i] = nullptr;
        RZ_textureNeeded[i] = 0;
        RZ_textureSizeX[i] = -1;
        RZ_textureSizeY[i] = -1;
    }
}

void RZ_UI_SetTextureNeeded(int slot, int needed) {
    if (validSlot(slot)) RZ_textureNeeded[slot] = needed;
}

int RZ_UI_GetTextureNeeded(int slot) { return validSlot(slot) ? RZ_textureNeeded[slot] : 0; }

void RZ_UI_AllocTextureData(int slot, int width, int height, int itemSize, int type) {
    if (!validSlot(slot)) return;
    // An occupied slot is freed and reset first, so each early return below leaves it empty rather
    // than holding a stale block.
    RZ_UI_FreeTextureData(slot);
    // A size that is not above 0 cannot describe a picture: treat it as a failed allocation.
    if (width <= 0 || height <= 0 || itemSize <= 0) return;
    // For example, 20000 x 20000 x 8 gives 3,200,000,000 bytes, which overflows a 32-bit int but
    // fits here.
    const uint64_t bytes = (uint64_t)width * (uint64_t)height * (uint64_t)itemSize;
    void* block = std::malloc((size_t)bytes);
    if (!block) return;
    RZ_texturePointer[slot] = block;
    RZ_textureSizeX[slot] = width;
    RZ_textureSizeY[slot] = height;
    RZ_textureTyp[slot] = type;
    RZ_textureItemsize[slot] = itemSize;
}

// The old pointer is overwritten without being freed, and the type code is not touched.
void RZ_UI_SetTextureData(int slot, int width, int height, void* data, int itemSize) {
    if (!validSlot(slot)) return;
    RZ_texturePointer[slot] = data;
    RZ_textureSizeX[slot] = width;
    RZ_textureSizeY[slot] = height;
    RZ_textureItemsize[slot] = itemSize;
}

void RZ_UI_FreeTextureData(int slot) {
    // Returning early on a null pointer keeps an empty slot's stored values as they are.
    if (!validSlot(slot) || !RZ_texturePointer[slot]) return;
    std::free(RZ_texturePointer[slot]);
    RZ_texturePointer[slot] = nullptr;
    RZ_textureSizeX[slot] = -1;
    RZ_textureSizeY[slot] = -1;
    RZ_textureTyp[slot] = -1;
    RZ_textureItemsize[slot] = 0;
}

void RZ_UI_FreeTexturesData() {
    for (int i = 0; i < RZ_TEXTURE_SLOTS; ++i) {
        // Only the pointer, width and height are reset; type, item size and the needed flag keep
        // their values.
        if (RZ_texturePointer[i]) std::free(RZ_texturePointer[i]);
        RZ_texturePointer[i] = nullptr;
        RZ_textureSizeX[i] = -1;
        RZ_textureSizeY[i] = -1;
    }
}

void* RZ_UI_GetTexturePointer(int slot) { return validSlot(slot) ? RZ_texturePointer[slot] : nullptr; }

int RZ_UI_GetTextureSizeX(int slot) { return validSlot(slot) ? RZ_textureSizeX[slot] : -1; }

int RZ_UI_GetTextureSizeY(int slot) { return validSlot(slot) ? RZ_textureSizeY[slot] : -1; }

int RZ_UI_GetTextureTyp(int slot) { return validSlot(slot) ? RZ_textureTyp[slot] : -1; }

int RZ_UI_GetTextureItemsize(int slot) { return validSlot(slot) ? RZ_textureItemsize[slot] : -1; }

double RZ_UI_GetTextureMemory() {
    double total = 0.0;
    for (int i = 0; i < RZ_TEXTURE_SLOTS; ++i) {
        if (!RZ_texturePointer[i]) continue;
        // The product is taken in 64 bits before converting to double, so large slots add up
        // without int overflow.
        total += (double)((int64_t)RZ_textureSizeX[i] * (int64_t)RZ_textureSizeY[i] *
                          (int64_t)RZ_textureItemsize[i]);
    }
    return total;
}

void RZ_UI_SetTextureOverrideIndexMode(int mode) { RZ_TextureOverrideIndexMode = mode; }

int RZ_UI_GetTextureOverrideIndexMode() { return RZ_TextureOverrideIndexMode; }

// ---------------------------------------------------------------------------
// Scratch buffer
// ---------------------------------------------------------------------------

void* RZ_UpdateBuffer(uint64_t size) {
    // The buffer only grows: equal or smaller requests get the held block back with its contents.
    if (size <= RZ_buffer_size) return RZ_buffer;
    // The old block is freed before the new one is allocated, so its contents are not kept and two
    // blocks are never held at once.
    std::free(RZ_buffer);
    RZ_buffer = nullptr;
    RZ_buffer_size = 0;
    // A size beyond the address space cannot be allocated; malloc would see it truncated.
    if (size > (uint64_t)SIZE_MAX) return nullptr;
    RZ_buffer = std::malloc((size_t)size);
    // Capacity is recorded only on success, so after a failure the capacity is 0 and the next
    // request retries.
    if (RZ_buffer) RZ_buffer_size = size;
    return RZ_buffer;
}

void RZ_ClearBuffer() {
    std::free(RZ_buffer);
    RZ_buffer = nullptr;
    RZ_buffer_size = 0;
}

// ---------------------------------------------------------------------------
// Large picture blocks
// ---------------------------------------------------------------------------

namespace {

// Marks the whole 2 MB pages inside the block for huge pages; its head and tail keep small
// pages, so the block never holds resident memory beyond its own bytes, and it needs no
// alignment slack from the allocator.
void RZ_AdviseHugePages(void* block, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHugePage = (uintptr_t)2 << 20;
    // A block of at least 4 MB always contains at least one whole aligned 2 MB page, whatever its
    // start address.
    if (block && bytes >= 2 * kHugePage) {
        // The start is rounded up and the end rounded down to 2 MB boundaries. For example, a
        // block at 0x200100 of 0x500000 bytes gives first 0x400000 and end 0x600000, so exactly
        // one page is advised.
        const uintptr_t first = ((uintptr_t)block + kHugePage - 1) & ~(kHugePage - 1);
        const uintptr_t end = ((uintptr_t)block + bytes) & ~(kHugePage - 1);
        if (end > first) madvise((void*)first, end - first, MADV_HUGEPAGE);
    }
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace

void* RZ_AllocLarge(size_t bytes) {
    void* block = std::malloc(bytes);
    RZ_AdviseHugePages(block, bytes);
    return block;
}

void* RZ_CallocLarge(size_t bytes) {
    // A request of 0 bytes asks calloc for 1 byte, so a null result means failure; the original
    // size is still passed to the advice, which then does nothing.
    void* block = std::calloc(bytes ? bytes : 1, 1);
    RZ_AdviseHugePages(block, bytes);
    return block;
}

void RZ_FreeLarge(void* block) {
    std::free(block);
}
