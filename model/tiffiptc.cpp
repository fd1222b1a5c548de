#include "model/tiffiptc.h"

#include "model/tiffbytes.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned kIptcTag = 33723;         // TIFFTAG_RICHTIFFIPTC
constexpr unsigned kRecordVersion = 0x0200;  // IPTC 2:00, written first by the encoder
constexpr unsigned kSupplementalCategories = 0x0214;
constexpr unsigned kKeywords = 0x0219;

void AppendRecord(QByteArray& block, unsigned id, const QByteArray& value)
{
    const int length = std::min<int>(value.size(), 0xffff);
    block.append(char(0x1C));
    block.append(char(0x02));
    block.append(char(id & 0xff));
    block.append(char((length >> 8) & 0xff));
    block.append(char(length & 0xff));
    block.append(value.constData(), length);
}

// The IPTC block FreeImage's encoder builds from the bitmap's IPTC tags: the record
// version 2, then one record per tag (keywords and supplemental categories one per
// ';'-separated entry), padded with zeros to whole 32-bit words.
QByteArray BuildIptcBlock(FIBITMAP* bitmap)
{
    QByteArray block;
    AppendRecord(block, kRecordVersion, QByteArray("\x00\x02", 2));
    FITAG* tag = nullptr;
    FIMETADATA* handle = FreeImage_FindFirstMetadata(FIMD_IPTC, bitmap, &tag);
    if (!handle)
        return QByteArray();
    do {
        const unsigned id = FreeImage_GetTagID(tag);
        if (id == kRecordVersion || !FreeImage_GetTagValue(tag))
            continue;
        const QByteArray value(static_cast<const char*>(FreeImage_GetTagValue(tag)),
                               static_cast<int>(FreeImage_GetTagLength(tag)));
        if (id == kKeywords || id == kSupplementalCategories) {
            for (const QByteArray& part : value.split(';'))
                AppendRecord(block, id, part);
        } else {
            AppendRecord(block, id, value);
        }
    } while (FreeImage_FindNextMetadata(handle, &tag));
    FreeImage_FindCloseMetadata(handle);
    block.append(QByteArray(4 - (block.size() & 3), '\0'));
    return block;
}

using tiffbytes::Get16;
using tiffbytes::Get32;
using tiffbytes::Put32;

} // namespace

namespace {

constexpr unsigned kSubIfdsTag = 0x014a;

// Offsets of every directory of a little-endian TIFF: the main chain and the
// sub-directories (FreeImage writes the thumbnail as one) with their chains. Bounded, so
// a looping file cannot hold us.
std::vector<qsizetype> DirectoryOffsets(const QByteArray& tiff)
{
    std::vector<qsizetype> offsets;
    std::vector<qsizetype> pending{qsizetype(Get32(tiff, 4))};
    while (!pending.empty() && offsets.size() < 64) {
        const qsizetype ifd = pending.back();
        pending.pop_back();
        if (ifd < 8 || ifd + 2 > tiff.size() ||
            std::find(offsets.begin(), offsets.end(), ifd) != offsets.end())
            continue;
        const unsigned count = Get16(tiff, ifd);
        const qsizetype end = ifd + 2 + qsizetype(count) * 12;
        if (end + 4 > tiff.size())
            continue;
        offsets.push_back(ifd);
        for (unsigned i = 0; i < count; ++i) {
            const qsizetype entry = ifd + 2 + qsizetype(i) * 12;
            if (Get16(tiff, entry) != kSubIfdsTag)
                continue;
            const quint32 n = Get32(tiff, entry + 4);
            const qsizetype values = n == 1 ? entry + 8 : qsizetype(Get32(tiff, entry + 8));
            for (quint32 k = 0; k < n && k < 16 && values + 4 * (k + 1) <= tiff.size(); ++k)
                pending.push_back(Get32(tiff, values + 4 * k));
        }
        pending.push_back(Get32(tiff, end));
    }
    return offsets;
}

} // namespace

QByteArray RestoreTiffIptc(const QByteArray& tiff, FIBITMAP* bitmap)
{
    // FreeImage writes little-endian TIFFs here; anything else is left alone.
    if (!bitmap || FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) == 0 || tiff.size() < 8 ||
        tiff[0] != 'I' || tiff[1] != 'I')
        return QByteArray();
    // Every directory carrying the tag (the picture's and the thumbnail's) is pointed at
    // the one whole block appended at the end.
    std::vector<qsizetype> entries;
    for (const qsizetype ifd : DirectoryOffsets(tiff)) {
        const unsigned count = Get16(tiff, ifd);
        for (unsigned i = 0; i < count; ++i) {
            const qsizetype entry = ifd + 2 + qsizetype(i) * 12;
            if (Get16(tiff, entry) == kIptcTag)
                entries.push_back(entry);
        }
    }
    if (entries.empty())
        return QByteArray();
    const QByteArray block = BuildIptcBlock(bitmap);
    if (block.isEmpty() || static_cast<quint64>(tiff.size()) + block.size() + 1 > 0xffffffffu)
        return QByteArray();
    QByteArray result = tiff;
    if (result.size() & 1)
        result.append('\0');  // TIFF values start on a word boundary
    const quint32 at = quint32(result.size());
    result.append(block);
    for (const qsizetype entry : entries) {
        // Type LONG counted in 32-bit words, as TIFF readers declare this tag (the block
        // is padded to whole words).
        result[entry + 2] = char(4);
        result[entry + 3] = char(0);
        Put32(result, entry + 4, quint32(block.size() / 4));
        Put32(result, entry + 8, at);
    }
    return result;
}
