// Engine memory shared by the kernels: the texture registry (a fixed table of 1024
// slots that effect kernels read by slot number) and the grow-only scratch buffer
// that drivers borrow for intermediate pictures.
#pragma once
#include "core/RZ_types.h"

#include <cstddef>
#include <cstdint>

#define RZ_TEXTURE_SLOTS 1024

// ---------------------------------------------------------------------------
// Texture registry
// ---------------------------------------------------------------------------

// Parallel per-slot tables. A slot is occupied when its pointer is not null; the
// registry owns the block (allocated with malloc, freed with free). No locks: the
// GUI thread writes the registry while no kernel task reads it.
extern void* RZ_texturePointer[RZ_TEXTURE_SLOTS];
extern int RZ_textureSizeX[RZ_TEXTURE_SLOTS];     // width in pixels, -1 when empty
extern int RZ_textureSizeY[RZ_TEXTURE_SLOTS];     // height in pixels, -1 when empty
extern int RZ_textureTyp[RZ_TEXTURE_SLOTS];       // caller's type code
extern int RZ_textureItemsize[RZ_TEXTURE_SLOTS];  // bytes per pixel
extern int RZ_textureNeeded[RZ_TEXTURE_SLOTS];    // 1 when the current chain needs the slot
extern int RZ_TextureOverrideIndexMode;           // initially -1; stored only

// Empties the table without freeing: every pointer null, needed 0, width and height
// -1; type and item size are left as they are. Called once at engine start-up.
void RZ_UI_InitTexturesData();

// Stores / returns the needed flag of a slot; a slot outside 0..1023 is ignored (getter: 0).
void RZ_UI_SetTextureNeeded(int slot, int needed);
int RZ_UI_GetTextureNeeded(int slot);

// Frees what the slot holds, then allocates width x height x itemSize bytes (contents
// undefined, the product taken in 64 bits). On success stores width, height, type and
// item size; when the allocation fails (or a size is not above 0) the slot stays empty,
// which the caller sees through RZ_UI_GetTexturePointer. A slot outside 0..1023 is ignored.
void RZ_UI_AllocTextureData(int slot, int width, int height, int itemSize, int type);

// Registers a block the caller allocated with malloc: stores pointer, width, height and
// item size; the type stays. The registry owns the block from then on. The previous block
// of the slot is NOT freed (the caller frees or re-uses it first). Slot outside 0..1023: ignored.
void RZ_UI_SetTextureData(int slot, int width, int height, void* data, int itemSize);

// Frees an occupied slot: pointer null, width and height -1, type -1, item size 0.
// An empty slot or a slot outside 0..1023 is left unchanged.
void RZ_UI_FreeTextureData(int slot);

// Frees every occupied slot: pointer null, width and height -1 (type, item size and
// needed flag stay). Called at engine release.
void RZ_UI_FreeTexturesData();

// Slot getters: the pointer (null outside 0..1023), the stored values (-1 outside 0..1023).
void* RZ_UI_GetTexturePointer(int slot);
int RZ_UI_GetTextureSizeX(int slot);
int RZ_UI_GetTextureSizeY(int slot);
int RZ_UI_GetTextureTyp(int slot);
int RZ_UI_GetTextureItemsize(int slot);

// Sum of width x height x item size over every occupied slot, in bytes.
double RZ_UI_GetTextureMemory();

// Stores / returns RZ_TextureOverrideIndexMode.
void RZ_UI_SetTextureOverrideIndexMode(int mode);
int RZ_UI_GetTextureOverrideIndexMode();

// ---------------------------------------------------------------------------
// Scratch buffer
// ---------------------------------------------------------------------------

// The held block (null when none) and its capacity in bytes (0 with a null block).
extern void* RZ_buffer;
extern uint64_t RZ_buffer_size;

// Returns a block of at least `size` bytes with undefined contents. The block only
// grows: a request not larger than the capacity returns the held block unchanged;
// a larger one frees it and allocates `size` bytes. Returns null (capacity 0) when
// the allocation fails, so the next request tries again. One borrower at a time:
// the running driver takes it on its calling thread and hands it to its own tasks.
void* RZ_UpdateBuffer(uint64_t size);

// Frees the held block, if any; pointer null, capacity 0.
void RZ_ClearBuffer();

// ---------------------------------------------------------------------------
// Large picture blocks
// ---------------------------------------------------------------------------

// A block of `bytes` with undefined contents, or null when it cannot be allocated. In
// blocks of 4 MB and more the whole 2 MB pages are marked for huge pages where the system
// offers them, so that first touching a fresh block costs a few hundred page faults
// instead of tens of thousands (and passes over it fewer TLB misses). The block comes
// from std::malloc: free it with RZ_FreeLarge or std::free. Any thread.
void* RZ_AllocLarge(size_t bytes);
// A zero-filled block of `bytes` (std::calloc; at least one byte), its whole 2 MB pages
// marked as RZ_AllocLarge marks them. Meant for blocks that are mostly read while still
// zero: reading an untouched huge page maps the system's shared zero page once per 2 MB
// instead of once per 4 KB, and holds no memory. Free with RZ_FreeLarge or std::free.
// Any thread.
void* RZ_CallocLarge(size_t bytes);
void RZ_FreeLarge(void* block);
