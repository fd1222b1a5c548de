// Little-endian fields of a TIFF file held in memory ("II" byte order, the only one the
// program's own TIFFs use): reading, writing in place and appending. Header only.
#pragma once

#include <QByteArray>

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

} // namespace tiffbytes
