// Reading a written QuickTime movie back atom by atom (tests of the movie writer and of the
// movie export). Framework-neutral: what does not fit goes into an error text the caller
// checks. Header only.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace testshared {

struct SMovieAtom
{
    QByteArray type;
    qint64 offset = 0;  // of the atom's header, from the start of the file
    qint64 size = 0;    // with the 8-byte header
    QByteArray body;
};

// The big-endian 32-bit value at byte `at`.
inline quint32 MovieU32(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8)
           | quint32(quint8(b[at + 3]));
}

// The atoms of one level of data (which starts at file offset base), in order. Every size
// must fit the data exactly; what does not is added to *error and ends the level.
inline std::vector<SMovieAtom> MovieAtoms(const QByteArray& data, qint64 base, QString* error)
{
    std::vector<SMovieAtom> atoms;
    int at = 0;
    while (at < data.size()) {
        if (at + 8 > data.size()) {
            *error += QStringLiteral("a header cut at %1; ").arg(base + at);
            break;
        }
        SMovieAtom atom;
        atom.size = MovieU32(data, at);
        atom.type = data.mid(at + 4, 4);
        atom.offset = base + at;
        if (atom.size < 8 || at + atom.size > data.size()) {
            *error += QStringLiteral("\"%1\" of %2 bytes does not fit at %3; ")
                          .arg(QString::fromLatin1(atom.type))
                          .arg(atom.size)
                          .arg(atom.offset);
            break;
        }
        atom.body = data.mid(at + 8, int(atom.size - 8));
        atoms.push_back(atom);
        at += int(atom.size);
    }
    return atoms;
}

// The first child of the given type (after skip bytes of the parent's own fields); an
// empty atom and a line in *error when there is none.
inline SMovieAtom MovieChild(const SMovieAtom& parent, const char* type, QString* error, int skip = 0)
{
    for (const SMovieAtom& atom : MovieAtoms(parent.body.mid(skip), parent.offset + 8 + skip, error))
        if (atom.type == type)
            return atom;
    *error += QStringLiteral("no \"%1\" in \"%2\"; ").arg(QLatin1String(type), QString::fromLatin1(parent.type));
    return SMovieAtom();
}

// The sample table of a movie's one track ("moov" / "trak" / "mdia" / "minf" / "stbl").
inline SMovieAtom MovieSampleTable(const SMovieAtom& moov, QString* error)
{
    return MovieChild(MovieChild(MovieChild(MovieChild(moov, "trak", error), "mdia", error), "minf", error), "stbl",
                      error);
}

}  // namespace testshared
