// Texture files into the engine's texture registry: the three texture folders and the
// loader that fills one slot from a raw ".dat", ".tif" or ".jpg" file.
//
// A raw texture file is the slot's pixels byte for byte: width x height pixels, rows from
// the top, red, green, blue as unsigned 16-bit little-endian values (item size 6), no
// header. Width and height are the caller's.
//
// LoadTexture and InstallTextureBlock: GUI thread only (the loader pumps the event loop
// without user input after each slot). FindTextureFile and ReadTextureFile: any thread.
#pragma once

#include <QString>

// The folders a texture is looked for in, in the order they are preferred; each ends in "/".
struct STextureFolders {
    QString addon;   // user folder + "Addons/textures/"
    QString user;    // user folder + "textures/"
    QString system;  // the program-wide "textures/" folder
};

// The program-wide texture folder, ending in "/": "textures/" beside the program-wide
// settings folder (nevko::platform::programSettingsFolder()); with NEVKO_TEXTURES_DIR set,
// that folder.
QString SystemTextureFolder();

// The three folders for a user folder (ending in "/") and SystemTextureFolder().
STextureFolders TextureFolders(const QString& userFolder);

// The file LoadTexture reads for `fileName` ("gr_grain01.dat"): the first folder of
// `folders` in which the raw file, base + ".jpg" or base + ".tif" exists (base: the name
// with every ".dat" removed), and in it ".tif", then ".jpg", then the raw file. Empty when
// no folder holds any of them. `isRaw` (when given) tells whether it is the raw file.
QString FindTextureFile(const STextureFolders& folders, const QString& fileName,
                        bool* isRaw = nullptr);

// A texture read into memory of its own (malloc), not yet in the registry.
struct STextureBlock {
    void* data = nullptr;  // null when the memory could not be had
    int width = 0;
    int height = 0;
    int itemSize = 0;      // 6: 16-bit RGB, 3: 8-bit RGB
};

// Reads the file FindTextureFile names into a new zero-filled block of width x height x
// itemSize bytes: an image file scaled to exactly width x height (16-bit RGB; only for
// item size 6), a raw file copied as far as it reaches. With `convertTo8Bit` and item size
// 6 the block becomes 8-bit RGB (each channel the high byte), or stays 16-bit when that
// memory cannot be had. A missing or unreadable file gives a zeroed block. Touches no
// engine state: safe on any thread, several at once (image files go through the decoder
// pool, one decoder per calling thread).
STextureBlock ReadTextureFile(const STextureFolders& folders, const QString& fileName, int width,
                              int height, int itemSize, bool convertTo8Bit);

// Puts a block into registry slot `slot` with type code `type`; the registry owns it from
// then on. The slot's previous buffer is freed first; a block without data leaves the slot
// empty. The caller holds the engine's launch guard.
void InstallTextureBlock(int slot, int type, const STextureBlock& block);

// Fills registry slot `slot` from the file FindTextureFile names. Does nothing at all when
// the slot's needed flag is clear. Otherwise the slot is (re)allocated with width x height
// x itemSize bytes and type `type` and zero-filled; an image file is read scaled to exactly
// width x height (16-bit RGB), a raw file is copied as far as it reaches. `unused` is
// accepted and ignored. With `convertTo8Bit` the slot becomes 8-bit RGB (item size 3, each
// channel the high byte); when that buffer cannot be allocated the slot stays 16-bit.
// Then reports TextureProgressRatio() in category 1 of the open progress scope and pumps
// the event loop (user input excluded). A missing or unreadable file leaves the slot
// zeroed; nothing is logged. The slot is written under the engine's launch guard; a call
// nested inside a running engine launch is refused with a log line.
void LoadTexture(const STextureFolders& folders, const QString& fileName, int slot, int width,
                 int height, int itemSize, int type, int unused, int convertTo8Bit);

// Slots that hold a buffer divided by the slots whose needed flag is set (at least 1).
float TextureProgressRatio();
