// The texture database file: writer and checked reader.
#include "model/texturedatabase.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <iostream>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/RZ_memory.h"
#include "model/usertextures.h"
#include "runtime/hdrprogresswindow.h"
#include "runtime/translate.h"
#include "platform/checkedsave.h"

namespace {

constexpr int kCategorySave = 29;
constexpr int kCategoryLoad = 30;

// Writes one line to standard output in the form "who -> why: path".
void Log(const char* who, const QString& path, const char* why)
{
    std::cout << who << " -> " << why << ": " << path.toStdString() << std::endl;
}

// A number counts as present when its file exists and its slot holds a buffer.
bool Present(const CUserTextures& textures, int number)
{
    // Besides an existing file and a buffer, the slot must hold 8-bit RGB (item size 3) of
    // kUserTextureSide by kUserTextureSide, because the save copies a fixed
    // kTextureDatabaseBlockBytes from that buffer; a slot of any other shape is written as absent.
    const int slot = kUserTextureFirstSlot + number;
    return textures.SelectivePainterIsUserTexture(slot) && RZ_UI_GetTexturePointer(slot) &&
           RZ_UI_GetTextureItemsize(slot) == 3 && RZ_UI_GetTextureSizeX(slot) == kUserTextureSide &&
           RZ_UI_GetTextureSizeY(slot) == kUserTextureSide;
}

}  // namespace

QString TextureDatabasePath(const QString& path)
{
    return path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".tdb");
}

int SaveTextureDatabase(CUserTextures& textures, const QString& path)
{
    if (path.isEmpty())
        return USERTEXTURE_NO_PATH;
    // Before the first reload the slots hold nothing: load them, so that no texture is
    // left out of the file.
    textures.EnsureSlotsLoaded();

    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(kCategorySave, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Texturdatenbank speichern"));
    HDRProgressThread::AddMessage(kCategorySave, 0.f);

    nevko::platform::CCheckedSaveFile file(path);
    bool ok = file.Open();
    if (ok) {
        // The presence of each number is decided once, so the header bytes and the blocks written
        // after them always agree; the header is the 4-byte count followed by 64 presence bytes,
        // 68 bytes in all.
        bool present[kTextureDatabaseMaxCount];
        char header[4 + kTextureDatabaseMaxCount];
        qToLittleEndian<qint32>(kTextureDatabaseMaxCount, header);
        for (int u = 0; u < kTextureDatabaseMaxCount; ++u) {
            present[u] = Present(textures, u);
            header[4 + u] = present[u] ? 1 : 0;
        }
        ok = file.Write(header, sizeof(header));
        // Writing stops at the first failed write, and Commit is then skipped. Progress is counted
        // over all 64 numbers, absent ones included: after number 31, it stands at 32 / 64 = 0.5.
        for (int u = 0; u < kTextureDatabaseMaxCount && ok; ++u) {
            if (present[u])
                ok = file.Write(RZ_UI_GetTexturePointer(kUserTextureFirstSlot + u),
                                kTextureDatabaseBlockBytes);
            HDRProgressThread::AddMessage(kCategorySave, float(u + 1) / 64.f);
        }
        ok = ok && file.Commit();
    }
    if (!ok)
        Log("SaveTextureDatabase", path, "cannot write the database, an existing file is kept");
    HDRProgressThread::AddMessage(kCategorySave, 1.f);
    return ok ? USERTEXTURE_OK : USERTEXTURE_FAILED;
}

int LoadTextureDatabase(CUserTextures& textures, const QString& path)
{
    if (path.isEmpty())
        return USERTEXTURE_NO_PATH;
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(kCategoryLoad, false);
    HDRProgressThread::SetTitle(Tr("ProgressWindowTitle", "Texturdatenbank einladen"));
    HDRProgressThread::AddMessage(kCategoryLoad, 0.f);

    // Every return after the progress scope opens goes through this, so even a failed load ends
    // the progress at 1 and reloads the user slots.
    auto finish = [&](int result) {
        HDRProgressThread::AddMessage(kCategoryLoad, 1.f);
        textures.SelectivePainterUpdateTextures();
        return result;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Log("LoadTextureDatabase", path, "cannot open the database");
        return finish(USERTEXTURE_FAILED);
    }
    // The whole file is checked before any texture file changes.
    char countBytes[4];
    QByteArray presence;
    qint32 count = -1;
    // A short read leaves the count at -1, and the presence bytes are read only for a count in
    // 0..64, so a bad count fails the check below without reading further.
    if (file.read(countBytes, 4) == 4)
        count = qFromLittleEndian<qint32>(countBytes);
    if (count >= 0 && count <= kTextureDatabaseMaxCount)
        presence = file.read(count);
    qint64 present = 0;
    for (char p : presence)
        present += p != 0;
    // The length must match exactly, e.g. count 64 with 2 numbers present needs 4 + 64 + 2 x
    // 3,145,728 = 6,291,524 bytes; a file that is longer or shorter is refused before any texture
    // file is touched.
    if (count < 0 || count > kTextureDatabaseMaxCount || presence.size() != count ||
        file.size() != 4 + count + present * kTextureDatabaseBlockBytes) {
        Log("LoadTextureDatabase", path, "not a texture database (count or length wrong), nothing changed");
        return finish(USERTEXTURE_FAILED);
    }
    // Both buffers are allocated before the first texture file is written, so running out of
    // memory still leaves the whole set unchanged.
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[kTextureDatabaseBlockBytes]);
    std::unique_ptr<uint16_t[]> wide(new (std::nothrow) uint16_t[kTextureDatabaseBlockBytes]);
    if (!block || !wide) {
        Log("LoadTextureDatabase", path, "no memory, nothing changed");
        return finish(USERTEXTURE_FAILED);
    }

    // Creates the folder of the first user texture file.
    QDir().mkpath(QFileInfo(textures.FilePath(0)).path());
    int result = USERTEXTURE_OK;
    // The loop runs over every user texture number, not just the count. Blocks are read in
    // ascending order of the present numbers, which is the order the writer stores them in.
    for (int u = 0; u < kUserTextureCount; ++u) {
        if (u < count && presence[u] != 0) {
            // Each file is replaced only by its complete new content.
            bool ok = file.read(reinterpret_cast<char*>(block.get()), kTextureDatabaseBlockBytes) ==
                      kTextureDatabaseBlockBytes;
            for (qint64 i = 0; ok && i < kTextureDatabaseBlockBytes; ++i)
                wide[i] = uint16_t(block[i] * 257);
            ok = ok && nevko::platform::SaveFileChecked(textures.FilePath(u),
                                                        reinterpret_cast<const char*>(wide.get()),
                                                        kUserTextureFileBytes);
            // A failed write does not stop the loop: this block has already been read, so the
            // blocks that follow stay in line with their numbers.
            if (!ok) {
                Log("LoadTextureDatabase", textures.FilePath(u), "cannot write the texture file, the old one stays");
                result = USERTEXTURE_FAILED;
            }
        } else {
            textures.SelectivePainterRemoveUserTexture(kUserTextureFirstSlot + u);
        }
        // Progress moves only for numbers below the count, so a count of 0 never divides by zero.
        if (u < count)
            HDRProgressThread::AddMessage(kCategoryLoad, float(u + 1) / float(count));
    }
    return finish(result);
}
