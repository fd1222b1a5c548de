// The texture database ".tdb": one file that holds a whole set of user textures.
//
// Layout, little-endian, without signature or trailer: a signed 32-bit count (the writer
// writes 64), count presence bytes (the writer writes 1 or 0, the reader takes anything
// but 0 as present), then one block of 1024 x 1024 8-bit RGB pixels (3,145,728 bytes, rows
// top first) per present number in ascending order. Writing takes each block from the
// user slot unchanged; reading turns every 8-bit value v into v x 257 and writes the
// number's 16-bit user texture file.
//
// GUI thread only; both run inside a progress scope of their own.
#pragma once

#include <QString>

class CUserTextures;

constexpr qint64 kTextureDatabaseBlockBytes = qint64(1024) * 1024 * 3;
constexpr int kTextureDatabaseMaxCount = 64;

// Writes every user texture that has its file and a slot buffer (the slots are loaded
// first when any holds none). -8 for an empty path; -1 when the file cannot be written
// (an existing file stays as it was; logged); else 0. Progress in category 29.
int SaveTextureDatabase(CUserTextures& textures, const QString& path);

// Replaces the set from the database: numbers present in it get their file, all others
// lose theirs; the user slots are reloaded in every case. -8 for an empty path; -1 (the
// set unchanged, logged) when the file cannot be read, holds a count outside 0..64 or is
// not exactly 4 + count + present x 3,145,728 bytes long, or when memory runs out; -1 also
// when a texture file cannot be written (that number keeps its old file, the others go
// on). Else 0. Progress in category 30.
int LoadTextureDatabase(CUserTextures& textures, const QString& path);

// path with ".tdb" appended unless it already ends so in any letter case.
QString TextureDatabasePath(const QString& path);
