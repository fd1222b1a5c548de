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

// Bytes of one value of the TIFF field types 1..12; 0 for any other type.
unsigned TypeSize(unsigned type)
{
    static const unsigned kSizes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};
    return type < 13 ? kSizes[type] : 0;
}

// One directory entry: its tag, type and count with the value bytes, or (raw not empty)
// the 12 bytes of an entry copied from the file as they are.
struct SEntry {
    unsigned tag = 0;
    unsigned type = 0;
    quint32 count = 0;
    QByteArray value;
    QByteArray raw;
};

using tiffbytes::Append16;
using tiffbytes::Append32;
using tiffbytes::Get16;
using tiffbytes::Get32;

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
    const unsigned type = FreeImage_GetTagType(tag);
    const quint32 count = FreeImage_GetTagCount(tag);
    const void* value = FreeImage_GetTagValue(tag);
    if (!value || count == 0 || TypeSize(type) == 0 ||
        quint64(count) * TypeSize(type) != FreeImage_GetTagLength(tag))
        return false;
    entry->tag = FreeImage_GetTagID(tag);
    entry->type = type;
    entry->count = count;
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
        if (id == kExifIfdTag || id == kGpsIfdTag || id == kInteropIfdTag || id == kMakerNoteTag)
            continue;
        if (EntryOf(tag, &entry))
            entries.push_back(entry);
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    return entries;
}

void SetLong(std::vector<SEntry>& entries, unsigned tag, quint32 value)
{
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [tag](const SEntry& e) { return e.tag == tag; }),
                  entries.end());
    entries.push_back({tag, kTypeLong, 1, Long(value), {}});
}

// Appends one directory of `entries` at the end of `file` (word-aligned, entries in
// ascending tag order as TIFF asks, values longer than four bytes after it) and returns
// its offset; 0 when the file would pass 4 GB.
quint32 AppendIfd(QByteArray& file, std::vector<SEntry> entries, quint32 next)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SEntry& a, const SEntry& b) { return a.tag < b.tag; });
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const SEntry& a, const SEntry& b) { return a.tag == b.tag; }),
                  entries.end());
    if (file.size() & 1)
        file.append('\0');
    const quint64 at = quint64(file.size());
    const quint64 valuesAt = at + 2 + 12 * quint64(entries.size()) + 4;
    QByteArray ifd;
    QByteArray values;
    Append16(ifd, unsigned(entries.size()));
    for (const SEntry& e : entries) {
        if (!e.raw.isEmpty()) {
            ifd.append(e.raw);
            continue;
        }
        Append16(ifd, e.tag);
        Append16(ifd, e.type);
        Append32(ifd, e.count);
        if (e.value.size() <= 4) {
            ifd.append(e.value);
            ifd.append(QByteArray(4 - e.value.size(), '\0'));
        } else {
            Append32(ifd, quint32(valuesAt + quint64(values.size())));
            values.append(e.value);
            if (values.size() & 1)
                values.append('\0');
        }
    }
    Append32(ifd, next);
    if (valuesAt + quint64(values.size()) > 0xffffffffu)
        return 0;
    file.append(ifd);
    file.append(values);
    return quint32(at);
}

} // namespace

CHeldTiffMainTags::CHeldTiffMainTags(FIBITMAP* bitmap) : m_pBitmap(bitmap)
{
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
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, nullptr, nullptr);
}

CHeldTiffMainTags::~CHeldTiffMainTags()
{
    for (FITAG* tag : m_Tags) {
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
    if (ifd0 + 2 + 12 * qsizetype(count) + 4 > tiff.size())
        return QByteArray();

    std::vector<SEntry> picture;
    for (unsigned i = 0; i < count; ++i) {
        SEntry entry;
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
        if (EntryOf(tag, &entry) && std::find(std::begin(kMainTags), std::end(kMainTags), entry.tag) !=
                                        std::end(kMainTags) && !holds(entry.tag))
            added.push_back(entry);
    }
    std::vector<SEntry> exif = ModelEntries(bitmap, FIMD_EXIF_EXIF);
    if (!exif.empty()) {
        SetLong(exif, kPixelXDimension, FreeImage_GetWidth(bitmap));
        SetLong(exif, kPixelYDimension, FreeImage_GetHeight(bitmap));
    }
    const std::vector<SEntry> gps = ModelEntries(bitmap, FIMD_EXIF_GPS);
    if (added.empty() && exif.empty() && gps.empty())
        return QByteArray();

    QByteArray result = tiff;
    if (!exif.empty()) {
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
    const quint32 next = Get32(tiff, ifd0 + 2 + 12 * qsizetype(count));
    const quint32 at = AppendIfd(result, picture, next);
    if (!at)
        return QByteArray();
    const QByteArray header = Long(at);
    result.replace(4, 4, header);
    return result;
}
