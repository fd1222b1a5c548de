#include "model/tiffiptc.h"

#include <algorithm>
#include <cstring>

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

unsigned Get16(const QByteArray& d, qsizetype at)
{
    return uchar(d[at]) | (uchar(d[at + 1]) << 8);
}

quint32 Get32(const QByteArray& d, qsizetype at)
{
    return Get16(d, at) | (quint32(Get16(d, at + 2)) << 16);
}

void Put32(QByteArray& d, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[at + i] = char((v >> (8 * i)) & 0xff);
}

} // namespace

QByteArray RestoreTiffIptc(const QByteArray& tiff, FIBITMAP* bitmap)
{
    // FreeImage writes little-endian TIFFs here; anything else is left alone.
    if (!bitmap || FreeImage_GetMetadataCount(FIMD_IPTC, bitmap) == 0 || tiff.size() < 8 ||
        tiff[0] != 'I' || tiff[1] != 'I')
        return QByteArray();
    const qsizetype ifd = Get32(tiff, 4);
    if (ifd + 2 > tiff.size())
        return QByteArray();
    const unsigned count = Get16(tiff, ifd);
    for (unsigned i = 0; i < count; ++i) {
        const qsizetype entry = ifd + 2 + qsizetype(i) * 12;
        if (entry + 12 > tiff.size())
            return QByteArray();
        if (Get16(tiff, entry) != kIptcTag)
            continue;
        const QByteArray block = BuildIptcBlock(bitmap);
        if (block.isEmpty() || static_cast<quint64>(tiff.size()) + block.size() + 1 > 0xffffffffu)
            return QByteArray();
        QByteArray result = tiff;
        if (result.size() & 1)
            result.append('\0');  // TIFF values start on a word boundary
        const quint32 at = quint32(result.size());
        result.append(block);
        // Type LONG counted in 32-bit words, as TIFF readers declare this tag (the block
        // is padded to whole words), pointing at the whole block.
        result[entry + 2] = char(4);
        result[entry + 3] = char(0);
        Put32(result, entry + 4, quint32(block.size() / 4));
        Put32(result, entry + 8, at);
        return result;
    }
    return QByteArray();
}
