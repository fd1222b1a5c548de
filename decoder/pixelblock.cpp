// Pictures over the decoder's pixel memory (see pixelblock.h).
#include "decoder/pixelblock.h"

#include "decoder/decodeprotocol.h"

#include <mutex>
#include <unordered_map>

#include <dlfcn.h>
#include <sys/mman.h>

namespace nevko::decode {

namespace {

struct SBlock {
    void* map = nullptr;
    std::size_t bytes = 0;
};

using UnloadFunction = void(DLL_CALLCONV*)(FIBITMAP*);

// FreeImage's own FreeImage_Unload, the next definition after this program's.
UnloadFunction FindFreeImageUnload()
{
    return reinterpret_cast<UnloadFunction>(dlsym(RTLD_NEXT, "FreeImage_Unload"));
}

class CBlocks
{
public:
    void Add(FIBITMAP* bitmap, const SBlock& block)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Blocks[bitmap] = block;
        m_uBytes += block.bytes;
    }
    // The block of `bitmap`, taken out of the list; false when it has none.
    bool Take(FIBITMAP* bitmap, SBlock* block)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        auto it = m_Blocks.find(bitmap);
        if (it == m_Blocks.end())
            return false;
        *block = it->second;
        m_uBytes -= block->bytes;
        m_Blocks.erase(it);
        return true;
    }
    bool Has(FIBITMAP* bitmap)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Blocks.count(bitmap) != 0;
    }
    int Count()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return static_cast<int>(m_Blocks.size());
    }
    std::uint64_t Bytes()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_uBytes;
    }

private:
    std::mutex m_Mutex;
    std::unordered_map<FIBITMAP*, SBlock> m_Blocks;
    std::uint64_t m_uBytes = 0;
};

// Never destroyed: bitmaps may be unloaded by other objects' destructors at exit.
CBlocks& Blocks()
{
    static CBlocks* blocks = new CBlocks();
    return *blocks;
}

// Found at start-up, before the decoder confines itself.
const UnloadFunction g_FreeImageUnload = FindFreeImageUnload();

}  // namespace

FIBITMAP* RebuildBitmapOverBlock(const std::string& description, int block, std::uint64_t pixelBytes,
                                 std::string* error)
{
    if (pixelBytes == 0 || pixelBytes > SIZE_MAX) {
        if (error)
            *error = "pixel data of the wrong size";
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(pixelBytes);
    void* map = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE, block, 0);
    if (map == MAP_FAILED) {
        if (error)
            *error = "no memory for the picture";
        return nullptr;
    }
    FIBITMAP* bitmap = RebuildBitmapOver(description, static_cast<unsigned char*>(map), pixelBytes, error);
    if (!bitmap) {
        munmap(map, bytes);
        return nullptr;
    }
    Blocks().Add(bitmap, SBlock{map, bytes});
    return bitmap;
}

int PixelBlocksHeld() { return Blocks().Count(); }
std::uint64_t PixelBlockBytesHeld() { return Blocks().Bytes(); }
bool HasPixelBlock(FIBITMAP* bitmap) { return bitmap && Blocks().Has(bitmap); }

}  // namespace nevko::decode

// Every unload of a bitmap in this program comes here: the bitmap goes first (it never
// touches its borrowed rows), then the block its rows lie in.
extern "C" DLL_API void DLL_CALLCONV FreeImage_Unload(FIBITMAP* dib)
{
    using namespace nevko::decode;
    static const UnloadFunction freeImageUnload = g_FreeImageUnload ? g_FreeImageUnload : FindFreeImageUnload();
    if (!dib)
        return;
    SBlock block;
    const bool borrowed = Blocks().Take(dib, &block);
    freeImageUnload(dib);
    if (borrowed)
        munmap(block.map, block.bytes);
}
