// The 64 user textures of selective painting: number u (0..63) lives in registry slot
// 800 + u and in the raw file user folder + "textures/sp_%03d.dat" (1024 x 1024 pixels,
// 16-bit RGB, 6,291,456 bytes). The file is the lasting state; the slot is filled only by
// a reload (8-bit RGB, type 1).
//
// GUI thread only; the engine work runs under the launch guard.
#pragma once

#include <QString>

#include "model/textureloader.h"

constexpr int kUserTextureFirstSlot = 800;
constexpr int kUserTextureCount = 64;
constexpr int kUserTextureSide = 1024;
constexpr qint64 kUserTextureFileBytes = qint64(kUserTextureSide) * kUserTextureSide * 6;

// True for the user slots 800..863.
inline bool IsUserTextureSlot(int slot)
{
    return slot >= kUserTextureFirstSlot && slot < kUserTextureFirstSlot + kUserTextureCount;
}

// Result codes beside 0 and -1.
enum EUserTextureResult {
    USERTEXTURE_OK = 0,
    USERTEXTURE_FAILED = -1,     // no memory, or a file could not be written
    USERTEXTURE_NO_PATH = -8,
    USERTEXTURE_BAD_SLOT = -10,  // a slot outside 800..863
    USERTEXTURE_CANCELLED = -11
};

class CUserTextures
{
public:
    // userFolder ends in "/"; folders: where LoadTexture looks (add-on, user, system).
    CUserTextures(const QString& userFolder, const STextureFolders& folders)
        : m_sUserFolder(userFolder), m_Folders(folders)
    {
    }

    // "sp_%03d.dat" of number u.
    static QString FileName(int number);
    // The file of number u in the user texture folder.
    QString FilePath(int number) const;

    // Whether slot (800..863) has its file; false for any other slot.
    bool SelectivePainterIsUserTexture(int slot) const;
    // Deletes the file of slot (a missing file is no error); the registry stays. -10 for a
    // slot outside 800..863.
    int SelectivePainterRemoveUserTexture(int slot);
    int SelectivePainterRemoveAllUserTextures();
    // Frees the slots 800..863.
    void SelectivePainterFreeTextures();
    // Flags and loads the slots 800..863 from their files (8-bit RGB; zeros without a file).
    void SelectivePainterLoadTextures();
    void SelectivePainterUpdateTextures();
    // Loads the slots when any of them holds no buffer (so that saving or blending never
    // reads an empty slot).
    void EnsureSlotsLoaded();
    // Writes a file for every number without one, blended from the textures that exist
    // (inverse-distance weights on the 8 x 8 grid, the four corners always taking part),
    // then reloads the slots. Files are written atomically; a failed write stops the
    // operation (-1, logged), as does a failed allocation (nothing written).
    int SelectivePainterCreateAllTexturesFromUserTextures();

private:
    QString m_sUserFolder;
    STextureFolders m_Folders;
};
