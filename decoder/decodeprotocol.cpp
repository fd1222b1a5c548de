// The decoder's protocol (see decodeprotocol.h).
#include "decoder/decodeprotocol.h"

#include <algorithm>
#include <cstring>

namespace nevko::decode {

namespace {

// ---- writing ------------------------------------------------------------------------------

class CWriter
{
public:
    // Appends the object representation of `value`, so T must be trivially copyable and its size
    // fixes the field's width: Put<std::uint16_t> adds 2 bytes, Put<std::uint64_t> adds 8.
    template <typename T> void Put(T value)
    {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));  // little-endian machine
        m_Data.append(bytes, sizeof(T));
    }
    // A byte block is a 4-byte count followed by that many bytes, the shape GetBytes reads back.
    // With size 0 only the count is written, so callers may pass a null `data` then, as PutTag and
    // EncodeBitmap do.
    void PutBytes(const void* data, std::uint32_t size)
    {
        Put<std::uint32_t>(size);
        if (size > 0)
            m_Data.append(static_cast<const char*>(data), size);
    }
    // The string's bytes go without a terminating null; the count alone marks its end.
    void PutString(const std::string& text)
    {
        PutBytes(text.data(), static_cast<std::uint32_t>(text.size()));
    }
    const std::string& Data() const { return m_Data; }

private:
    // The whole message grows here; Data's reference stays valid only while this writer lives.
    std::string m_Data;
};

// ---- reading: every read checks the bytes left -----------------------------------------------

class CReader
{
public:
    // Keeps a reference, not a copy, so `data` must outlive the reader.
    explicit CReader(const std::string& data) : m_Data(data) {}
    template <typename T> bool Get(T* value)
    {
        // Subtracting from the size, instead of adding to m_Pos, cannot overflow, and m_Pos never
        // passes the size, so the difference cannot wrap. A short read leaves m_Pos unchanged.
        if (m_Data.size() - m_Pos < sizeof(T))
            return false;
        std::memcpy(value, m_Data.data() + m_Pos, sizeof(T));
        m_Pos += sizeof(T);
        return true;
    }
    // The count is checked against `maxSize` and against the bytes left before anything is copied:
    // a count of 10 with 6 bytes left gives false. A failure after the count was read leaves m_Pos
    // past it; every caller abandons the reader on false.
    bool GetBytes(std::string* out, std::uint32_t maxSize)
    {
        std::uint32_t size = 0;
        if (!Get(&size) || size > maxSize || m_Data.size() - m_Pos < size)
            return false;
        out->assign(m_Data.data() + m_Pos, size);
        m_Pos += size;
        return true;
    }
    // Decoders end with this so that trailing bytes refuse the whole message.
    bool AtEnd() const { return m_Pos == m_Data.size(); }

private:
    const std::string& m_Data;
    std::size_t m_Pos = 0;
};

constexpr std::uint32_t kRequestMagic = 0x5144564e;  // "NVDQ"
constexpr std::uint32_t kAnswerMagic = 0x4144564e;   // "NVDA"
constexpr std::uint32_t kBitmapMagic = 0x4244564e;   // "NVDB"
// Limits checked by the readers, each also an upper bound the encoders keep.
constexpr std::uint32_t kMaxPath = 1u << 16;
// EncodeAnswer sends at most this many warnings and DecodeAnswer refuses a larger count.
constexpr std::uint32_t kMaxWarnings = 256;
// EncodeBitmap sends at most this many tags and Rebuild refuses a larger count.
constexpr std::uint32_t kMaxTags = 1u << 16;
// Metadata models FreeImage knows (FIMD_COMMENTS .. FIMD_EXIF_RAW).
constexpr int kFirstModel = FIMD_COMMENTS;
// The tag loops walk every value from kFirstModel to kLastModel inclusive.
constexpr int kLastModel = FIMD_EXIF_RAW;
// Largest side a rebuilt bitmap may have: far above every size the loader accepts.
constexpr std::uint32_t kMaxRebuildSide = 1u << 20;

// Field order is model, key, description flag, description, ID, type, count, value block, length;
// Rebuild reads them in exactly this order, so the two must change together.
void PutTag(CWriter& w, int model, FITAG* tag)
{
    w.Put<std::int32_t>(model);
    const char* key = FreeImage_GetTagKey(tag);
    // A null key is sent as an empty string.
    w.PutString(key ? key : "");
    const char* description = FreeImage_GetTagDescription(tag);
    // The flag keeps a missing description apart from an empty one, so Rebuild sets a description
    // only where the tag had one.
    w.Put<std::uint8_t>(description ? 1 : 0);
    w.PutString(description ? description : "");
    w.Put<std::uint16_t>(FreeImage_GetTagID(tag));
    w.Put<std::uint16_t>(static_cast<std::uint16_t>(FreeImage_GetTagType(tag)));
    w.Put<std::uint32_t>(FreeImage_GetTagCount(tag));
    const std::uint32_t length = FreeImage_GetTagLength(tag);
    const void* value = FreeImage_GetTagValue(tag);
    w.PutBytes(value, value ? length : 0);
    w.Put<std::uint32_t>(length);
}

}  // namespace

// ---- requests and answers -------------------------------------------------------------------

std::string EncodeRequest(const SRequest& r)
{
    // The field order and widths are those DecodeRequest reads; both sides compare
    // kProtocolVersion, so a layout change needs a new version number.
    CWriter w;
    w.Put(kRequestMagic);
    w.Put(kProtocolVersion);
    w.Put(r.kind);
    w.Put(r.format);
    w.Put(r.flags);
    w.Put(r.memoryBytes);
    w.Put(r.wholeBytes);
    w.Put(r.cpuSeconds);
    w.Put(r.testHook);
    // The path is the only variable-length field and goes last.
    w.PutString(r.path);
    return w.Data();
}

// False on a wrong magic or version, a short message, a path longer than kMaxPath or trailing
// bytes; `r` may be partly filled then.
bool DecodeRequest(const std::string& message, SRequest* r)
{
    CReader in(message);
    std::uint32_t magic = 0, version = 0;
    return in.Get(&magic) && magic == kRequestMagic && in.Get(&version) &&
           version == kProtocolVersion && in.Get(&r->kind) && in.Get(&r->format) &&
           in.Get(&r->flags) && in.Get(&r->memoryBytes) && in.Get(&r->wholeBytes) && in.Get(&r->cpuSeconds) &&
           in.Get(&r->testHook) && in.GetBytes(&r->path, kMaxPath) && in.AtEnd();
}

std::string EncodeAnswer(const SAnswer& a)
{
    CWriter w;
    w.Put(kAnswerMagic);
    w.Put(kProtocolVersion);
    w.Put(a.status);
    w.Put(a.format);
    w.Put(a.problem);
    // Caps the list at kMaxWarnings: of 300 warnings the first 256 are sent.
    const std::uint32_t warnings =
        static_cast<std::uint32_t>(std::min<std::size_t>(a.warnings.size(), kMaxWarnings));
    w.Put(warnings);
    for (std::uint32_t i = 0; i < warnings; ++i)
        w.PutString(a.warnings[i].substr(0, 4096));
    w.PutString(a.bitmap);
    w.Put(a.pixelBytes);
    return w.Data();
}

bool DecodeAnswer(const std::string& message, SAnswer* a)
{
    CReader in(message);
    std::uint32_t magic = 0, version = 0, warnings = 0;
    // The warning count is checked before the resize, so a damaged count cannot make a huge
    // vector.
    if (!in.Get(&magic) || magic != kAnswerMagic || !in.Get(&version) ||
        version != kProtocolVersion || !in.Get(&a->status) || !in.Get(&a->format) ||
        !in.Get(&a->problem) || !in.Get(&warnings) || warnings > kMaxWarnings)
        return false;
    a->warnings.resize(warnings);
    for (std::string& text : a->warnings)
        if (!in.GetBytes(&text, 4096))
            return false;
    // The description may be empty; it is capped at kMaxMessageBytes.
    return in.GetBytes(&a->bitmap, kMaxMessageBytes) && in.Get(&a->pixelBytes) && in.AtEnd();
}

// ---- bitmaps --------------------------------------------------------------------------------

std::uint64_t PixelBytes(FIBITMAP* bitmap)
{
    // A header-only bitmap (FIF_LOAD_NOPIXELS) gives 0, the answer's mark for no pixels.
    if (!bitmap || !FreeImage_HasPixels(bitmap))
        return 0;
    // The product is taken in 64 bits.
    return static_cast<std::uint64_t>(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
}

// `out` must hold PixelBytes bytes. Row y is copied to offset y × pitch in FreeImage's bottom-up
// order, the layout Rebuild expects. The bitmap must have pixels.
void CopyPixelsOut(FIBITMAP* bitmap, unsigned char* out)
{
    const unsigned pitch = FreeImage_GetPitch(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < height; ++y)
        std::memcpy(out + static_cast<std::size_t>(y) * pitch,
                    FreeImage_GetScanLine(bitmap, static_cast<int>(y)), pitch);
}

// Every field here is read back by Rebuild in the same order.
std::string EncodeBitmap(FIBITMAP* b)
{
    CWriter w;
    w.Put(kBitmapMagic);
    w.Put<std::int32_t>(FreeImage_GetImageType(b));
    w.Put<std::uint32_t>(FreeImage_GetWidth(b));
    w.Put<std::uint32_t>(FreeImage_GetHeight(b));
    w.Put<std::uint32_t>(FreeImage_GetBPP(b));
    w.Put<std::uint32_t>(FreeImage_GetRedMask(b));
    w.Put<std::uint32_t>(FreeImage_GetGreenMask(b));
    w.Put<std::uint32_t>(FreeImage_GetBlueMask(b));
    w.Put<std::uint32_t>(FreeImage_GetDotsPerMeterX(b));
    w.Put<std::uint32_t>(FreeImage_GetDotsPerMeterY(b));

    const RGBQUAD* palette = FreeImage_GetPalette(b);
    // Without a palette an empty block is sent; Rebuild compares the block with the rebuilt
    // bitmap's own colour count.
    const std::uint32_t colours = palette ? FreeImage_GetColorsUsed(b) : 0;
    w.PutBytes(palette, colours * static_cast<std::uint32_t>(sizeof(RGBQUAD)));

    const std::uint32_t transparent = FreeImage_GetTransparencyCount(b);
    w.PutBytes(FreeImage_GetTransparencyTable(b), transparent);
    w.Put<std::uint8_t>(FreeImage_IsTransparent(b) ? 1 : 0);

    RGBQUAD background{};
    const bool hasBackground = FreeImage_GetBackgroundColor(b, &background) != FALSE;
    w.Put<std::uint8_t>(hasBackground ? 1 : 0);
    // The background is always sent as a full RGBQUAD, because Rebuild requires exactly that size;
    // the flag before it says whether to apply it.
    w.PutBytes(&background, sizeof(background));

    FIICCPROFILE* icc = FreeImage_GetICCProfile(b);
    // The flags travel even without profile data so Rebuild can restore them on a profile with no
    // data.
    w.Put<std::uint16_t>(icc ? icc->flags : 0);
    w.PutBytes(icc ? icc->data : nullptr, icc && icc->data ? icc->size : 0);

    // Tags in FreeImage's order per model.
    CWriter tags;
    // The count precedes the tags in the message but is known only after the walk, which is why
    // the tags go to their own writer.
    std::uint32_t count = 0;
    for (int model = kFirstModel; model <= kLastModel; ++model) {
        FITAG* tag = nullptr;
        FIMETADATA* search =
            FreeImage_FindFirstMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), b, &tag);
        if (!search)
            continue;
        do {
            // Null tags and tags past kMaxTags are skipped, but the walk still runs to the end so
            // the search is closed.
            if (tag && count < kMaxTags) {
                PutTag(tags, model, tag);
                ++count;
            }
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
    }
    w.Put(count);
    // The fixed fields and the tag count come first, followed by the tag records.
    std::string data = w.Data();
    data += tags.Data();
    return data;
}

namespace {

// RebuildBitmap and RebuildBitmapOver: `borrow` makes the bitmap's rows the given bytes.
FIBITMAP* Rebuild(const std::string& description, const unsigned char* pixels,
                  std::uint64_t pixelBytes, bool borrow, std::string* error)
{
    // Stores the reason when `error` is given and returns null, so each check ends in one call.
    auto fail = [error](const char* why) -> FIBITMAP* {
        if (error)
            *error = why;
        return nullptr;
    };
    CReader in(description);
    std::uint32_t magic = 0, width = 0, height = 0, bpp = 0, red = 0, green = 0, blue = 0;
    std::uint32_t dpmX = 0, dpmY = 0;
    std::int32_t type = 0;
    if (!in.Get(&magic) || magic != kBitmapMagic || !in.Get(&type) || !in.Get(&width) ||
        !in.Get(&height) || !in.Get(&bpp) || !in.Get(&red) || !in.Get(&green) ||
        !in.Get(&blue) || !in.Get(&dpmX) || !in.Get(&dpmY))
        return fail("damaged description");
    // Accepts types FIT_BITMAP to FIT_RGBAF, sides 1 to 2^20 and 1 to 128 bits per pixel.
    if (type < FIT_BITMAP || type > FIT_RGBAF || width < 1 || height < 1 ||
        width > kMaxRebuildSide || height > kMaxRebuildSide || bpp < 1 || bpp > 128)
        return fail("impossible picture size or type");

    std::string palette, transparency, background, iccData;
    std::uint8_t transparent = 0, hasBackground = 0;
    std::uint16_t iccFlags = 0;
    std::uint32_t tagCount = 0;
    // At most 256 palette entries (1024 bytes), at most 256 transparency bytes, and a background
    // of exactly 4 bytes.
    if (!in.GetBytes(&palette, 256 * sizeof(RGBQUAD)) || !in.GetBytes(&transparency, 256) ||
        !in.Get(&transparent) || !in.Get(&hasBackground) ||
        !in.GetBytes(&background, sizeof(RGBQUAD)) || background.size() != sizeof(RGBQUAD) ||
        !in.Get(&iccFlags) || !in.GetBytes(&iccData, kMaxMessageBytes) || !in.Get(&tagCount) ||
        tagCount > kMaxTags)
        return fail("damaged description");

    // With null pixels `pixelBytes` is ignored and the header bitmap is the result.
    const bool headerOnly = pixels == nullptr;
    // The rows' size is checked on a header before any picture memory is taken.
    FIBITMAP* b = FreeImage_AllocateHeaderT(TRUE, static_cast<FREE_IMAGE_TYPE>(type),
                                            static_cast<int>(width), static_cast<int>(height),
                                            static_cast<int>(bpp), red, green, blue);
    if (!b)
        return fail("impossible picture type");
    // The pitch of a bitmap FreeImage allocates: rows padded to 4 bytes.
    const unsigned pitch = (FreeImage_GetLine(b) + 3u) & ~3u;
    if (!headerOnly) {
        FreeImage_Unload(b);
        // For that 3 × 2 picture only 24 bytes are accepted; the header is already unloaded, so
        // this failure frees nothing.
        if (static_cast<std::uint64_t>(pitch) * height != pixelBytes)
            return fail("pixel data of the wrong size");
        // Borrowing wraps the caller's rows without a copy; the last FALSE keeps them bottom-up,
        // the order CopyPixelsOut wrote, and the pitch passed is the one checked above.
        b = borrow ? FreeImage_ConvertFromRawBitsEx(FALSE, const_cast<unsigned char*>(pixels),
                                                    static_cast<FREE_IMAGE_TYPE>(type),
                                                    static_cast<int>(width), static_cast<int>(height),
                                                    static_cast<int>(pitch), bpp, red, green, blue, FALSE)
                   : FreeImage_AllocateT(static_cast<FREE_IMAGE_TYPE>(type), static_cast<int>(width),
                                         static_cast<int>(height), static_cast<int>(bpp), red, green, blue);
        if (!b)
            return fail("no memory for the picture");
        // One copy moves every row because the allocated pitch equals the computed one.
        if (!borrow)
            std::memcpy(FreeImage_GetBits(b), pixels, pixelBytes);
    }
    // From here every failure must unload `b`, header-only bitmaps included.
    auto failFree = [&](const char* why) {
        FreeImage_Unload(b);
        return fail(why);
    };

    RGBQUAD* ownPalette = FreeImage_GetPalette(b);
    const std::uint32_t colours = ownPalette ? FreeImage_GetColorsUsed(b) : 0;
    // The block must match the bitmap's own colour count: an 8-bpp bitmap takes 256 entries (1024
    // bytes), a 24-bpp one only an empty block.
    if (palette.size() != colours * sizeof(RGBQUAD))
        return failFree("palette of the wrong size");
    if (colours > 0)
        std::memcpy(ownPalette, palette.data(), palette.size());
    if (!transparency.empty())
        FreeImage_SetTransparencyTable(
            b, reinterpret_cast<BYTE*>(const_cast<char*>(transparency.data())),
            static_cast<int>(transparency.size()));
    // Set after the table, so the sent flag gives the bitmap's final transparent state.
    FreeImage_SetTransparent(b, transparent ? TRUE : FALSE);
    if (hasBackground) {
        RGBQUAD colour;
        std::memcpy(&colour, background.data(), sizeof(colour));
        FreeImage_SetBackgroundColor(b, &colour);
    }
    FreeImage_SetDotsPerMeterX(b, dpmX);
    FreeImage_SetDotsPerMeterY(b, dpmY);
    if (!iccData.empty()) {
        FIICCPROFILE* icc = FreeImage_CreateICCProfile(
            b, const_cast<char*>(iccData.data()), static_cast<long>(iccData.size()));
        if (!icc)
            return failFree("no memory for the ICC profile");
        icc->flags = iccFlags;
    } else if (iccFlags != 0) {
        FreeImage_GetICCProfile(b)->flags = iccFlags;
    }

    for (std::uint32_t i = 0; i < tagCount; ++i) {
        std::int32_t model = 0;
        std::uint8_t hasDescription = 0;
        std::string key, tagDescription, value;
        std::uint16_t id = 0, tagType = 0;
        std::uint32_t count = 0, length = 0;
        // Each record is read in PutTag's order; the model must be in range and the value block's
        // size must equal the stated length.
        if (!in.Get(&model) || model < kFirstModel || model > kLastModel ||
            !in.GetBytes(&key, 4096) || !in.Get(&hasDescription) ||
            !in.GetBytes(&tagDescription, 4096) || !in.Get(&id) || !in.Get(&tagType) ||
            !in.Get(&count) || !in.GetBytes(&value, kMaxMessageBytes) || !in.Get(&length) ||
            value.size() != length)
            return failFree("damaged metadata");
        FITAG* tag = FreeImage_CreateTag();
        if (!tag)
            return failFree("no memory for the metadata");
        FreeImage_SetTagKey(tag, key.c_str());
        if (hasDescription)
            FreeImage_SetTagDescription(tag, tagDescription.c_str());
        FreeImage_SetTagID(tag, id);
        FreeImage_SetTagType(tag, static_cast<FREE_IMAGE_MDTYPE>(tagType));
        FreeImage_SetTagCount(tag, count);
        FreeImage_SetTagLength(tag, length);
        // Zero-length tags skip SetTagValue and are still attached.
        const bool valueSet = length == 0 || FreeImage_SetTagValue(tag, value.data());
        if (valueSet)
            FreeImage_SetMetadata(static_cast<FREE_IMAGE_MDMODEL>(model), b, key.c_str(), tag);
        // The bitmap keeps its own copy of the tag, so the temporary tag is deleted whether or not
        // it was attached.
        FreeImage_DeleteTag(tag);
        if (!valueSet)
            return failFree("damaged metadata");
    }
    // Bytes left after the last tag refuse the description.
    if (!in.AtEnd())
        return failFree("damaged description");
    return b;
}

}  // namespace

FIBITMAP* RebuildBitmap(const std::string& description, const unsigned char* pixels,
                        std::uint64_t pixelBytes, std::string* error)
{
    return Rebuild(description, pixels, pixelBytes, false, error);
}

FIBITMAP* RebuildBitmapOver(const std::string& description, unsigned char* pixels,
                            std::uint64_t pixelBytes, std::string* error)
{
    return Rebuild(description, pixels, pixelBytes, true, error);
}

}  // namespace nevko::decode
