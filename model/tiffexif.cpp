/*
 * Keeps the EXIF data of a FreeImage-encoded little-endian TIFF. Construct CHeldTiffMainTags
 * before encoding: it clones the bitmap's EXIF_MAIN tags and clears them from the bitmap. After
 * encoding, pass its Tags() to AddTiffExif while the holder is still alive, because its destructor
 * puts the clones back and deletes them. AddTiffExif never edits the encoded bytes in place. It
 * appends EXIF and GPS directories and an enlarged copy of the first directory, then repoints the
 * header at that copy.
 */
#include "model/tiffexif.h"

#include "model/tiffbytes.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

constexpr unsigned kExifIfdTag = 0x8769;
constexpr unsigned kGpsIfdTag = 0x8825;
constexpr unsigned kInteropIfdTag = 0xa005;
constexpr unsigned kMakerNoteTag = 0x927c;
constexpr unsigned kPixelXDimension = 0xa002;
constexpr unsigned kPixelYDimension = 0xa003;
constexpr unsigned kTypeLong = 4;

// Descriptive tags of the main directory that say nothing about how the pixels are stored.
constexpr unsigned kMainTags[] = {0x010d, 0x010e, 0x010f, 0x0110, 0x0131,
                                  0x0132, 0x013b, 0x013c, 0x8298};

using tiffbytes::AppendIfd;
using tiffbytes::Append16;
using tiffbytes::Append32;
using tiffbytes::Get16;
using tiffbytes::Get32;
using tiffbytes::SEntry;
using tiffbytes::TypeSize;

// The four little-endian bytes of `v`, used as the value of a count-1 LONG entry.
QByteArray Long(quint32 v)
{
    QByteArray d;
    Append32(d, v);
    return d;
}

// The entry of a tag FreeImage read, when its type and length agree (FreeImage keeps the
// values in the host's byte order, which is the file's here).
bool EntryOf(FITAG* tag, SEntry* entry)
{
    // The tag is rejected unless count times the type's size equals the stored length; for
    // example, SHORT (type 3) with count 2 must have length 4.
    const unsigned type = FreeImage_GetTagType(tag);
    const quint32 count = FreeImage_GetTagCount(tag);
    const void* value = FreeImage_GetTagValue(tag);
    // A sub-directory offset (type 13) points into the file FreeImage read: not copied.
    if (!value || count == 0 || type == 13 || TypeSize(type) == 0 ||
        quint64(count) * TypeSize(type) != FreeImage_GetTagLength(tag))
        return false;
    entry->tag = FreeImage_GetTagID(tag);
    entry->type = type;
    entry->count = count;
    // The value bytes are copied, so the entry stays valid after the tag is deleted.
    entry->value = QByteArray(static_cast<const char*>(value), int(FreeImage_GetTagLength(tag)));
    return true;
}

std::vector<SEntry> ModelEntries(FIBITMAP* bitmap, FREE_IMAGE_MDMODEL model)
{
    std::vector<SEntry> entries;
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(model, bitmap, &tag);
    if (!handle)
        return entries;
    do {
        SEntry entry;
        const unsigned id = FreeImage_GetTagID(tag);
        // These tags hold offsets into the source file, so their entries would point at wrong
        // bytes. Inside do-while, `continue` still runs the condition and fetches the next tag.
        if (id == kExifIfdTag || id == kGpsIfdTag || id == kInteropIfdTag || id == kMakerNoteTag)
            continue;
        if (EntryOf(tag, &entry))
            entries.push_back(entry);
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return entries;
}

// Any earlier entry of `tag` is removed first, so the new value is the only one AppendIfd sees.
void SetLong(std::vector<SEntry>& entries, unsigned tag, quint32 value)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [tag](const SEntry& e) { return e.tag == tag; }),
                  entries.end());
    entries.push_back({tag, kTypeLong, 1, Long(value), {}});
}

} // namespace

CHeldTiffMainTags::CHeldTiffMainTags(FIBITMAP* bitmap) : m_pBitmap(bitmap)
{
    // With a null bitmap nothing is held, and the destructor restores nothing.
    if (!bitmap)
        return;
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(FIMD_EXIF_MAIN, bitmap, &tag);
    if (!handle)
        return;
    do {
        if (FITAG* copy = FreeImage_CloneTag(tag))
            m_Tags.push_back(copy);
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    // With EXIF_MAIN emptied, the encoder has none of these tags to try to write.
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, nullptr, nullptr);
}

CHeldTiffMainTags::~CHeldTiffMainTags()
{
    for (FITAG* tag : m_Tags) {
        // Each clone is put back under its own key before the holder deletes it.
        if (m_pBitmap)
            FreeImage_SetMetadata(FIMD_EXIF_MAIN, m_pBitmap, FreeImage_GetTagKey(tag), tag);
        FreeImage_DeleteTag(tag);
    }
}

QByteArray AddTiffExif(const QByteArray& tiff, FIBITMAP* bitmap, const std::vector<FITAG*>& mainTags)
{
    // FreeImage writes the host's byte order; the tag values are in it too.
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || !bitmap || tiff.size() < 8 || tiff[0] != 'I' ||
        tiff[1] != 'I' || Get16(tiff, 2) != 42)
        return QByteArray();
    const qsizetype ifd0 = Get32(tiff, 4);
    if (ifd0 < 8 || ifd0 + 2 > tiff.size())
        return QByteArray();
    const unsigned count = Get16(tiff, ifd0);
    // The entry table and next-offset must fit; for example, count 10 at offset 8 needs 8+2+120+4
    // = 134 bytes.
    if (ifd0 + 2 + 12 * qsizetype(count) + 4 > tiff.size())
        return QByteArray();

    std::vector<SEntry> picture;
    for (unsigned i = 0; i < count; ++i) {
        SEntry entry;
        // The entry is kept as its raw 12 bytes. Values longer than four bytes keep their old
        // offsets, which stay valid because the result begins as a full copy of `tiff`.
        entry.raw = tiff.mid(ifd0 + 2 + 12 * qsizetype(i), 12);
        entry.tag = Get16(entry.raw, 0);
        if (entry.tag == kExifIfdTag || entry.tag == kGpsIfdTag)
            return QByteArray();  // written already
        picture.push_back(entry);
    }
    const auto holds = [&picture](unsigned tag) {
        return std::any_of(picture.begin(), picture.end(), [tag](const SEntry& e) { return e.tag == tag; });
    };
    std::vector<SEntry> added;
    for (FITAG* tag : mainTags) {
        SEntry entry;
        // Only the listed descriptive tags are taken, and only when the picture directory lacks
        // them, so no tag appears twice.
        if (EntryOf(tag, &entry) && std::find(std::begin(kMainTags), std::end(kMainTags), entry.tag) !=
                                        std::end(kMainTags) && !holds(entry.tag))
            added.push_back(entry);
    }
    std::vector<SEntry> exif = ModelEntries(bitmap, FIMD_EXIF_EXIF);
    if (!exif.empty()) {
        // Both dimensions are set only when an EXIF directory will be written, and they take the
        // encoded bitmap's real size.
        SetLong(exif, kPixelXDimension, FreeImage_GetWidth(bitmap));
        SetLong(exif, kPixelYDimension, FreeImage_GetHeight(bitmap));
    }
    const std::vector<SEntry> gps = ModelEntries(bitmap, FIMD_EXIF_GPS);
    if (added.empty() && exif.empty() && gps.empty())
        return QByteArray();

    QByteArray result = tiff;
    if (!exif.empty()) {
        // Sub-directories are not chained, so their next offset is 0.
        const quint32 at = AppendIfd(result, exif, 0);
        if (!at)
            return QByteArray();
        added.push_back({kExifIfdTag, kTypeLong, 1, Long(at), {}});
    }
    if (!gps.empty()) {
        const quint32 at = AppendIfd(result, gps, 0);
        if (!at)
            return QByteArray();
        added.push_back({kGpsIfdTag, kTypeLong, 1, Long(at), {}});
    }
    // The first directory again, with the new entries; its values stay where they are and
    // the old copy is left unused.
    picture.insert(picture.end(), added.begin(), added.end());
    // The old first directory's next offset (for example, a thumbnail) is reused, so the rest of
    // the chain stays reachable.
    const quint32 next = Get32(tiff, ifd0 + 2 + 12 * qsizetype(count));
    const quint32 at = AppendIfd(result, picture, next);
    if (!at)
        return QByteArray();
    const QByteArray header = Long(at);
    // Header bytes 4..7 now name the appended directory, and readers start there.
    result.replace(4, 4, header);
    return result;
}
