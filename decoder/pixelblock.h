// Pictures whose pixels stay in the memory the decoder wrote them to: the loader rebuilds a
// decoded bitmap over its share of the decoder's pixel memory (a memfd, see
// decodeprotocol.h) instead of copying the rows into a bitmap of its own. The memory is
// mapped privately and writable: reads share the decoder's pages, a caller that writes
// into the picture gets its own copy of the pages it writes, and nothing writes back into
// the memfd.
//
// A block lives exactly as long as its bitmap: every FreeImage_Unload of the bitmap, by
// any caller, unmaps it (this file defines FreeImage_Unload for the program and passes
// each call on to FreeImage's own). A copy made by FreeImage_Clone owns its pixels.
// Safe to call from several threads at once.
#pragma once

#include <FreeImage.h>

#include <cstdint>
#include <string>

namespace nevko::decode {

// The bitmap of `description` over the first `pixelBytes` bytes of the memfd `block`
// (which must hold that many and never shrink; the caller keeps its descriptor). Null,
// with the reason in `error`, when the description does not fit or the mapping fails.
FIBITMAP* RebuildBitmapOverBlock(const std::string& description, int block,
                                 std::uint64_t pixelBytes, std::string* error);

// Blocks held by bitmaps now, and their bytes (for tests and the memory figures).
int PixelBlocksHeld();
std::uint64_t PixelBlockBytesHeld();
// True when `bitmap` has its pixels in a block.
bool HasPixelBlock(FIBITMAP* bitmap);

}  // namespace nevko::decode
