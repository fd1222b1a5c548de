// Little-endian fields of a TIFF file held in memory ("II" byte order, the only one the
// program's own TIFFs use): reading, writing in place and appending, and directories
// appended at the end of a file. Header only.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <vector>

namespace tiffbytes {

inline unsigned Get16(const QByteArray& d, qsizetype at)
{
    return uchar(d[at]) | (uchar(d[at + 1]) << 8);
}

inline quint32 Get32(const QByteArray& d, qsizetype at)
{
    return Get16(d, at) | (quint32(Get16(d, at + 2)) << 16);
}

inline void Put32(QByteArray& d, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        d[at + i] = char((v >> (8 * i)) & 0xff);
}

inline void Append16(QByteArray& d, unsigned v)
{
    d.append(char(v & 0xff));
    d.append(char((v >> 8) & 0xff));
}

inline void Append32(QByteArray& d, quint32 v)
{
    Append16(d, v & 0xffff);
    Append16(d, v >> 16);
}

// Bytes of one value of the TIFF field types 1..13 (13: a sub-directory offset, as LONG);
// 0 for any other type.
inline unsigned TypeSize(unsigned type)
{
    static const unsigned kSizes[14] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    return type < 14 ? kSizes[type] : 0;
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

// Appends one directory of `entries` at the end of `file` (word-aligned, entries in
// ascending tag order as TIFF asks, one entry per tag, values longer than four bytes after
// it) and returns its offset; 0 when the file would pass 4 GB.
inline quint32 AppendIfd(QByteArray& file, std::vector<SEntry> entries, quint32 next)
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

} // namespace tiffbytes
